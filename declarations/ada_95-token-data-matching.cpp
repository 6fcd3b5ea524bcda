/*
 * Decides whether types, parameter profiles and actual parameters match while calls, conversions
 * and accept statements are resolved. Types_Match tries compatible full types first; only under an
 * instance does it fall back to Is_Associated, which finds the formal's position and walks the
 * instance's Through chain, comparing against the actual at that position. Profiles_Match applies
 * Types_Match to the result and then to each parameter. Is_Acceptable unwraps instance views and,
 * for class-wide or tagged pairs, falls back to Is_Ancestor_Of, which climbs Parent_Type links
 * under a cycle guard. Resolve_Entry_Overload uses Profiles_Match without an instance to relink a
 * name.
 */
#include "declarations/ada_95-token-data-matching.hpp"

#include <exception>

#include "declarations/ada_95-token-data-constructors.hpp"
#include "declarations/ada_95-token-data-overloading.hpp"
#include "declarations/ada_95-token-data-types.hpp"
#include "platform/log.hpp"

namespace Ada_95::Token::Data {

namespace {

// Tagged record types, tagged private types and private extensions, abstract
// or not.
bool Is_Tagged(const Data_Type* Type) {
  return Is<Tagged_Record_Type>(Type) || Is<Tagged_Private_Type>(Type) ||
         Is<Private_Extension_Type>(Type);
}

// Any non-null value: the answer True of a guarded walk.
const Data_Type* Yes(const Data_Type* Item) { return Item; }

}  // namespace

bool Is_Associated(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance) {
  try {
    const std::int32_t Position = To<Formal_Declaration>(Formal).Position;
    for (const Data_Type* I = Instance; I != nullptr;) {
      // A link that is no package instantiation throws here; like the missing actuals below, it
      // ends in the catch, which turns every failure into false.
      const Package_Instantiation& Each = To<Package_Instantiation>(I);
      if (Each.Actuals == nullptr) {
        throw Constraint_Error("instance without actuals");
      }
      // An instance whose actual list is shorter than Position is skipped, not failed.
      if (Position <= Each.Actuals->Length() &&
          Is_Compatible(Full_Type_Of(Type), Full_Type_Of(Each.Actuals->Element(Position)))) {
        return true;
      }
      // For example, if instance A was named through B, A's actual is tried first and then B's.
      I = Each.Through;
    }
    return false;
  } catch (const std::exception& X) {
    Log::Write_Exception("!!! Data.Is_Associated ", X);
    return false;
  }
}

bool Types_Match(const Data_Type* Left, const Data_Type* Right, const Data_Type* Instance) {
  if (Is_Compatible(Full_Type_Of(Left), Full_Type_Of(Right))) {
    return true;
  }
  if (Instance == nullptr) {
    return false;
  }
  // Left is tested first, so when both sides are formal types, Left's position is the one looked
  // up.
  if (Is<Formal_Type>(Left)) {
    return Is_Associated(Right, Left, Instance);
  }
  if (Is<Formal_Type>(Right)) {
    return Is_Associated(Left, Right, Instance);
  }
  return false;
}

namespace {

// The declared type of a parameter; Constraint_Error for one that is no
// object (profiles hold parameter objects only).
const Data_Type* Parameter_Type(const Profile& P, std::int32_t Index) {
  return To<Object>(P.Parameter(Index)).Type;
}

}  // namespace

bool Profiles_Match(const Profile* Left, const Profile* Right, const Data_Type* Instance) {
  if (Left == nullptr || Right == nullptr) {
    return Left == nullptr && Right == nullptr;
  }
  // Counts and result are compared before any parameter is read, so the loop may read Right's
  // parameters up to Left->Count.
  if (Left->Count != Right->Count || !Types_Match(Left->Result, Right->Result, Instance)) {
    return false;
  }
  for (std::int32_t I = 1; I <= Left->Count; ++I) {
    if (!Types_Match(Parameter_Type(*Left, I), Parameter_Type(*Right, I), Instance)) {
      return false;
    }
  }
  return true;
}

bool Is_Acceptable(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance) {
  if (Type == nullptr) {
    return false;
  }
  const Object& Parameter = To<Object>(Formal);
  const Data_Type* A = Type;
  // The actual's own instance is dropped here; only the formal's view at 162 can supply one.
  if (const Instantiated_Type* View = As<Instantiated_Type>(A)) {
    A = View->Item;
  }
  const Data_Type* F = Parameter.Type;
  const Data_Type* I = Instance;
  // The formal's view overrides the Instance argument, even a null one.
  if (const Instantiated_Type* View = As<Instantiated_Type>(F)) {
    I = View->Instance;
    F = View->Item;
  }
  const Data_Type* Full_Formal = Full_Type_Of(F);
  const Data_Type* Full_Actual = Full_Type_Of(A);
  if (Full_Formal == nullptr) {
    return false;
  }
  if (Is_Compatible(Full_Actual, Full_Formal)) {
    return true;
  }
  if (I != nullptr && Is<Formal_Type>(Full_Formal)) {
    return Is_Associated(Full_Actual, Full_Formal, I);
  }
  // The original Type, still in its instance view if it had one, is what is passed on; A is not.
  if (Parameter.Is_Class_Wide || (Is_Tagged(Full_Actual) && Is_Tagged(Full_Formal))) {
    return Is_Ancestor_Of(Full_Formal, Type);
  }
  return false;
}

bool Is_Ancestor_Of(const Data_Type* Ancestor, const Data_Type* Type) {
  if (Type == nullptr) {
    return false;
  }
  // One step from X: the answer, or the next type up. A state is the type
  // before its incomplete view is resolved, so a completion that leads back
  // to its own incomplete view is a repeated state for the guard.
  const Data_Type* Found = Cycle_Guard::Walk("Is_Ancestor_Of", Type, [Ancestor](const Data_Type* X) {
    if (X == nullptr) {
      return Cycle_Guard::Answer(nullptr);
    }
    // First try the name's Data, which may already be the full view; only if that is still
    // incomplete is the body completion asked for.
    if (Is<Incomplete_Type>(X)) {
      X = X->Name == nullptr ? nullptr : X->Name->Data;
      if (Is<Incomplete_Type>(X)) {
        X = Body_Completion_Of(X);
      }
      if (X == nullptr) {
        return Cycle_Guard::Answer(nullptr);
      }
    }
    // The starting type is tested too, so every type counts as its own ancestor.
    if (Is_Compatible(X, Ancestor)) {
      return Cycle_Guard::Answer(Yes(X));
    }
    const Type_Declaration* T = As<Type_Declaration>(X);
    if (T == nullptr) {
      return Cycle_Guard::Answer(nullptr);
    }
    // A null Parent_Type ends the walk at the next step with the null answer.
    return Cycle_Guard::Next(T->Parent_Type);
  });
  return Found != nullptr;
}

void Resolve_Entry_Overload(Identifier* Name, const Data_Type* Entry, const Profile* Profile) {
  if (!Is_Exactly<Entry_Declaration>(Entry) || Overload_Of(Entry) == nullptr) {
    return;
  }
  // The walk starts at Entry itself and follows Overload_Of. Any homograph on the chain whose
  // profile matches can be chosen, not only entries.
  for (const Data_Type* X = Entry; X != nullptr; X = Overload_Of(X)) {
    if (Profiles_Match(Profile_Of(X), Profile, nullptr)) {
      // The chain is read through const pointers; the model object found is written into the
      // token.
      Name->Data = const_cast<Data_Type*>(X);
      return;
    }
  }
}

}  // namespace Ada_95::Token::Data
