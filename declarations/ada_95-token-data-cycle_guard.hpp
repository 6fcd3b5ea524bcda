// Package Ada_95.Token.Data.Cycle_Guard: the guard of the walks along links
// of the declaration model that mistakes in the source can close into a
// cycle (a subtype or derived type of an incomplete type of the same name, a
// private type completed by a derivation of itself).
//
// Two forms. Walk runs a pure step function from a start state and answers
// null on a cycle. Chain_Guard serves loops that act as they go (a parser
// rule that reads tokens between steps): the loop hands it each new state and
// stops when the guard says the state was met before. Both use no bound on
// the length of a legal chain, so nothing legal is ever cut; both cost O(1)
// storage. A cycle is reported with one log record per outermost Scope,
// "??? <operation> - type cycle at <full name of the declaration>".
#pragma once

#include <cstdint>

#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token::Data::Cycle_Guard {

// One step of a walk: either the walk's answer (Done) or the next state.
struct Step {
  Data_Type* Value;
  bool Done;
};
inline Step Answer(const Data_Type* Value) { return {const_cast<Data_Type*>(Value), true}; }
inline Step Next(const Data_Type* Value) { return {const_cast<Data_Type*>(Value), false}; }

// Marks one guarded operation for as long as it runs; the outermost one
// allows one cycle record.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// Writes "??? " & Operation & " - type cycle at " & Full_Name_Of (At) unless
// a record was written already within the outermost Scope. A call outside
// any Scope always writes and leaves no mark behind.
void Report(const char* Operation, const Data_Type* At);

// Brent's repeat test over the states of a loop (any State with ==): Step
// (S) is False when S equals a state met before, which happens within at
// most twice the length of the loop's prefix and cycle once the states
// repeat. A chain that never repeats passes for ever.
template <class State>
class Chain_Guard {
 public:
  explicit Chain_Guard(const State& Start) : Mark_(Start) {}
  // False when Next closes a cycle.
  bool Step(const State& Next) {
    if (Next == Mark_) {
      return false;
    }
    if (++Steps_ == Limit_) {
      Mark_ = Next;
      Steps_ = 0;
      Limit_ *= 2;
    }
    return true;
  }

 private:
  State Mark_;
  std::int64_t Steps_ = 0;
  std::int64_t Limit_ = 1;
};

// Runs the walk State := Advance (State) from Start (not null) until a step
// is Done and answers its Value. A state met twice (tortoise and hare, no
// bound on the length of a legal chain) is reported for Operation at the
// first state of the cycle, and the answer is null.
template <class Advance>
Data_Type* Walk(const char* Operation, const Data_Type* Start, Advance Step_Of) {
  Scope Guard;
  const Data_Type* Tortoise = Start;
  const Data_Type* Hare = Start;
  for (;;) {
    for (int Twice = 0; Twice < 2; ++Twice) {
      const Step S = Step_Of(Hare);
      if (S.Done) {
        return S.Value;
      }
      Hare = S.Value;
    }
    Tortoise = Step_Of(Tortoise).Value;
    if (Tortoise == Hare) {
      // The first state of the cycle: the one that the walk meets twice first.
      const Data_Type* First = Start;
      while (First != Hare) {
        First = Step_Of(First).Value;
        Hare = Step_Of(Hare).Value;
      }
      Report(Operation, First);
      return nullptr;
    }
  }
}

}  // namespace Ada_95::Token::Data::Cycle_Guard
