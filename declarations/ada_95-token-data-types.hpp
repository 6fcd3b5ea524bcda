// Type compatibility and full types of the declaration model.
//
// The model has no type system of its own: a type is a declaration object
// (a Type_Declaration, a root singleton, an instance view, a formal type).
// Is_Compatible decides whether two such objects denote the same type for
// resolution; Full_Type_Of reduces incomplete types to their completions and
// subtypes (and derived enumeration types) to the types they constrain;
// Derivation_Root_Of reduces every derived type as well.
//
// Everything here only reads the model: no Used mark, no allocation, no error
// in the analysed source. The walks along type links are guarded against
// cycles that mistakes in the source can make (a subtype or derived type of
// an incomplete type of the same name): a walk that meets a type twice
// answers "no type" and writes one log record per outermost call,
// "??? <operation> - type cycle at <full name of that type>".
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// The compatibility test. With Right null it is True exactly when Left is
// null too (the model's null test of type references).
bool Is_Compatible(const Data_Type* Left, const Data_Type* Right);

// Whether Type is one of the successive abstract ancestors of the designated
// type of Class_Access (see Abstract_Ancestor_Of). Used by Is_Compatible.
bool Covers(const Data_Type* Type, const Data_Type* Class_Access);

// The nearest abstract tagged type above Type (starting at its Parent_Type),
// else the top of its derivation chain; null when the chain is broken.
Data_Type* Abstract_Ancestor_Of(const Data_Type* Type);

// The full type: incomplete types replaced by their completions, subtypes and
// derived enumeration types by their parents; null in, null out.
Data_Type* Full_Type_Of(const Data_Type* Type);

// As Full_Type_Of, but every derived type (private extensions included) is
// replaced by its parent.
Data_Type* Derivation_Root_Of(const Data_Type* Type);

// The full declaration, in the package body, of an incomplete type declared
// in a private part; null when not found.
Data_Type* Body_Completion_Of(const Data_Type* Incomplete);

// The guard of the walks along type links.
namespace Cycle_Guard {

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
// a record was written already within the outermost Scope.
void Report(const char* Operation, const Data_Type* At);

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

}  // namespace Cycle_Guard

}  // namespace Ada_95::Token::Data
