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

// The guarded operations running, and whether a cycle record was written
// within the outermost one (Report reads and sets it).
inline int Depth = 0;
inline bool Reported = false;

// Marks one guarded operation for as long as it runs; the outermost one
// allows one cycle record.
class Scope {
 public:
  Scope() { ++Depth; }
  ~Scope() {
    if (--Depth == 0) {
      Reported = false;
    }
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// Writes "??? " & Operation & " - " & Noun & " cycle at " & Full_Name_Of (At)
// unless a record was written already within the outermost Scope. A call
// outside any Scope always writes and leaves no mark behind.
void Report(const char* Operation, const Data_Type* At, const char* Noun = "type");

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

// For walks that do other work at each state (reading a call's actuals once
// per homograph): the number of distinct states of State := Next (State)
// from Start (null ends the walk; a null Start has none) before it ends or
// meets a state again. Repeated := the first state met twice, or null when
// the walk ends. Such a walk visits at most that many states, then reports
// Repeated when it is not null. Next must be a pure reduction.
template <class Next_Of>
std::int64_t Distinct_Length(const Data_Type* Start, Next_Of Next, const Data_Type*& Repeated) {
  Repeated = nullptr;
  // A walk that ends within a few states meets no state twice: counted
  // once, without the two runners.
  constexpr std::int64_t Short = 32;
  const Data_Type* Along = Start;
  for (std::int64_t Counted = 0; Counted < Short; ++Counted, Along = Next(Along)) {
    if (Along == nullptr) {
      return Counted;
    }
  }
  if (Along == nullptr) {
    return Short;
  }
  const Data_Type* Tortoise = Start;
  const Data_Type* Hare = Start;
  while (Hare != nullptr) {
    Hare = Next(Hare);
    if (Hare == nullptr) {
      break;
    }
    Hare = Next(Hare);
    Tortoise = Next(Tortoise);
    if (Hare == Tortoise) {
      // A cycle: its entry is as far from Start as from the meeting point.
      const Data_Type* Entry = Start;
      std::int64_t Length = 0;
      while (Entry != Hare) {
        Entry = Next(Entry);
        Hare = Next(Hare);
        ++Length;
      }
      const Data_Type* Around = Entry;
      do {
        Around = Next(Around);
        ++Length;
      } while (Around != Entry);
      Repeated = Entry;
      return Length;
    }
  }
  std::int64_t Length = 0;
  for (const Data_Type* Each = Start; Each != nullptr; Each = Next(Each)) {
    ++Length;
  }
  return Length;
}

// The first state of the walk State := Next (State) from First for which
// Stop answers True, visiting each distinct state once; null when the walk
// ends first. A walk that comes back on itself ends there as at its end,
// with the record Report (Operation, the state met twice, Noun).
template <class Next_Of, class Stop_At>
Data_Type* First_Along(const char* Operation, const char* Noun, const Data_Type* First, Next_Of Next,
                       Stop_At Stop) {
  const Data_Type* Repeated = nullptr;
  const std::int64_t Length = Distinct_Length(First, Next, Repeated);
  const Data_Type* Each = First;
  for (std::int64_t Visited = 0; Visited < Length && Each != nullptr; ++Visited, Each = Next(Each)) {
    if (Stop(const_cast<Data_Type*>(Each))) {
      return const_cast<Data_Type*>(Each);
    }
  }
  if (Repeated != nullptr) {
    Report(Operation, Repeated, Noun);
  }
  return nullptr;
}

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
