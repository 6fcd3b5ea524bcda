// The declaration model (Ada_95::Token::Data), part of its source:
// Types and matching: walks along type links, records and their
// components, and the matching of types and profiles.

#include "declarations/ada_95-token-data.hpp"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Types: walks along type links and the cycle guard
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace Cycle_Guard {

void Report(const char* Operation, const Data_Type* At, const char* Noun) {
  if (Reported) {
    return;
  }
  // Outside a guarded operation the call is a walk of its own: nothing
  // would clear the mark, so it is not set.
  Reported = Depth > 0;
  Log::Write(std::string("??? ") + Operation + " - " + Noun + " cycle at " + Full_Name_Of(At));
}

}  // namespace Cycle_Guard

namespace {

bool Is_Other_Root(const Data_Type* X) {
  return (Is<Root_Type>(X) && !Is_Exactly<Root_Access>(X)) || Is_Exactly<Root_String>(X);
}

bool Is_Partial_View(const Data_Type* X) { return Is<Private_Type>(X) || Is<Private_Extension_Type>(X); }

bool Is_Abstract_Tagged(const Data_Type* X) {
  return Is<Abstract_Tagged_Record_Type>(X) || Is<Abstract_Private_Extension_Type>(X);
}

// Full_Type_Of and Derivation_Root_Of differ only in which types they
// replace by their parents.
template <bool Every_Derived_Type>
bool Is_Replaced(const Data_Type* X) {
  return Is<Sub_Type>(X) || (Every_Derived_Type ? Is<Derived_Type>(X) : Is<Derived_Enumeration_Type>(X));
}

// The walk from a type that is replaced (the callers answer the others).
template <bool Every_Derived_Type>
Data_Type* Reduce(const char* Operation, const Data_Type* Type) {
  return Cycle_Guard::Walk(Operation, Type, [](const Data_Type* X) {
    if (Is<Incomplete_Type>(X)) {
      X = Completion_Of(X);
      if (X == nullptr) {
        return Cycle_Guard::Answer(nullptr);
      }
    }
    if (!Is_Replaced<Every_Derived_Type>(X)) {
      return Cycle_Guard::Answer(X);
    }
    const Data_Type* Parent = Parent_Type_Of(X);
    return Parent == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Parent);
  });
}

}  // namespace

Data_Type* Full_Type_Walk(const Data_Type* Type) { return Reduce<false>("Full_Type_Of", Type); }

Data_Type* Derivation_Root_Walk(const Data_Type* Type) { return Reduce<true>("Derivation_Root_Of", Type); }

Data_Type* Completion_Of(const Data_Type* Incomplete) {
  Data_Type* const Denoted = Denoted_By_Name(Incomplete);
  return Is<Incomplete_Type>(Denoted) ? Body_Completion_Of(Denoted) : Denoted;
}

Data_Type* Body_Completion_Of(const Data_Type* Incomplete) {
  if (!Is<Incomplete_Type>(Incomplete)) {
    throw Constraint_Error("Body_Completion_Of: not an incomplete type");
  }
  const auto* I = static_cast<const Incomplete_Type*>(Incomplete);
  if (!Is<Private_Block>(I->Parent) || I->Name == nullptr) {
    return nullptr;
  }
  const Unit_Type* Spec = I->Parent->Parent;
  if (!Is<Unit_Declaration>(Spec)) {
    return nullptr;
  }
  const auto* P = static_cast<const Unit_Declaration*>(Spec);
  if (P->Body != nullptr) {
    return Find_Visible(I->Name, P->Body);
  }
  const Unit_Type* Q = P->Parent;
  if (Q == nullptr || P->Name == nullptr || !Is<Unit_Declaration>(Q)) {
    return nullptr;
  }
  const Unit_Type* Q_Body = static_cast<const Unit_Declaration*>(Q)->Body;
  if (Q_Body == nullptr) {
    return nullptr;
  }
  const Data_Type* B = Find_Visible(P->Name, Q_Body);
  if (!Is<Unit_Body>(B)) {
    return nullptr;
  }
  return Find_Visible(I->Name, static_cast<const Unit_Body*>(B));
}

Data_Type* Abstract_Ancestor_Of(const Data_Type* Type) {
  if (!Is<Type_Declaration>(Type)) {
    throw Constraint_Error("Abstract_Ancestor_Of: not a type declaration");
  }
  const Data_Type* Start = Parent_Type_Of(Type);
  if (!Is<Type_Declaration>(Start)) {
    return nullptr;
  }
  return Cycle_Guard::Walk("Abstract_Ancestor_Of", Start, [](const Data_Type* X) {
    if (Is_Abstract_Tagged(X)) {
      return Cycle_Guard::Answer(X);
    }
    if (Is<Incomplete_Type>(X)) {
      X = Completion_Of(X);
      if (X == nullptr) {
        return Cycle_Guard::Answer(nullptr);
      }
      if (Is_Abstract_Tagged(X)) {
        return Cycle_Guard::Answer(X);
      }
      if (!Is<Type_Declaration>(X)) {
        return Cycle_Guard::Answer(nullptr);
      }
    }
    const Data_Type* Parent = Parent_Type_Of(X);
    if (Parent == nullptr) {
      return Cycle_Guard::Answer(X);
    }
    return Is<Type_Declaration>(Parent) ? Cycle_Guard::Next(Parent) : Cycle_Guard::Answer(nullptr);
  });
}

Data_Type* Inherited_Parent_Of(const Data_Type* Type, const char* Operation, Data_Type** Instance) {
  if (Type == nullptr) {
    return nullptr;
  }
  const Cycle_Guard::Scope Scope;
  Chain_Guard Guard(Type);
  const Data_Type* T = Type;
  for (;;) {
    if (Is<Incomplete_Type>(T)) {
      T = Completion_Of(T);
    }
    const Type_Declaration* Declared = As<Type_Declaration>(T);
    Data_Type* P = Declared == nullptr ? nullptr : Declared->Parent_Type;
    // A type of a generic seen through an instance: the generic's type,
    // its primitives read through the innermost instance it is seen in.
    for (std::int32_t Depth = 0; Instance != nullptr && Depth < 64; ++Depth) {
      const auto* const View = As<Instantiated_Type>(P);
      if (View == nullptr) {
        break;
      }
      *Instance = View->Instance;
      P = View->Item;
    }
    if (P == nullptr) {
      return nullptr;
    }
    if (!Is<Sub_Type>(P)) {
      const bool Inherits = Is<Type_Declaration>(P) && !Is<Root_Type>(P) && !Is_Exactly<Root_String>(P);
      return Inherits ? P : nullptr;
    }
    if (!Guard.Step(P)) {
      if (Operation != nullptr) {
        Cycle_Guard::Report(Operation, P);
      }
      return nullptr;
    }
    T = P;
  }
}

bool Covers(const Data_Type* Type, const Data_Type* Class_Access) {
  Cycle_Guard::Scope Guard;
  const Data_Type* First = Abstract_Ancestor_Of(Class_Access);
  if (First == nullptr) {
    return false;
  }
  // The walk answers Type when met, null when the ancestors run out.
  return Cycle_Guard::Walk("Covers", First, [Type](const Data_Type* X) {
    if (X == Type) {
      return Cycle_Guard::Answer(X);
    }
    const Data_Type* Above = Abstract_Ancestor_Of(X);
    return Above == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Above);
  }) != nullptr;
}

namespace {

// The universal type that covers X (RM 3.4.1(6-7)): the end of a type's
// chain of parents; for a formal signed integer or modular type,
// root_integer, for a formal floating or fixed point type, root_real: the
// formal is a type of that class (RM 12.5.2), so a numeric literal is one
// of its values in the generic (RM 8.6(24)); not a formal discrete type's,
// which may be an enumeration. X itself for anything else.
const Data_Type* Covering_Root_Of(const Data_Type* X) {
  if (const auto* const Formal = As<Formal_Type>(X)) {
    if (Is<Integer_Type>(Formal->Entity)) {
      return Root_Integer_Type();
    }
    if (Is<Real_Type>(Formal->Entity)) {
      return Root_Real_Type();
    }
    return X;
  }
  return Chain_End_Of(X);
}

// The classes whose members Is_Compatible can find compatible with another
// object: the universal types, the access types (a class-wide one covers),
// the partial views and the instances' views. Two objects of other classes
// are compatible only when they are one.
constexpr std::array<bool, Classes::Count> Compared_Beyond_Identity = [] {
  std::array<bool, Classes::Count> Table{};
  for (int I = 0; I < Classes::Count; ++I) {
    const auto C = static_cast<Class_Id>(I);
    Table[static_cast<std::size_t>(I)] =
        Classes::Is_Within(C, Class_Id::Root_Type) || C == Class_Id::Root_String || C == Class_Id::Access_Type ||
        Classes::Is_Within(C, Class_Id::Class_Access_Type) || Classes::Is_Within(C, Class_Id::Private_Type) ||
        Classes::Is_Within(C, Class_Id::Private_Extension_Type) || Classes::Is_Within(C, Class_Id::Instantiated_Item);
  }
  return Table;
}();

bool Compared_Beyond_Identity_Of(const Data_Type* Item) {
  return Compared_Beyond_Identity[static_cast<std::size_t>(Class_Of(Item))];
}

}  // namespace

bool Are_Compatible_Apart(const Data_Type* Left, const Data_Type* Right) {
  if (Left == Right) {
    return true;
  }
  if (Left == nullptr || Right == nullptr) {
    return false;
  }
  if (!Compared_Beyond_Identity_Of(Left) && !Compared_Beyond_Identity_Of(Right)) {
    return false;
  }
  if (Is_Exactly<Root_Access>(Right)) {
    return Is<Access_Type>(Left);
  }
  if (Is_Other_Root(Right)) {
    return Covering_Root_Of(Left) == Right;
  }
  if (Is_Exactly<Root_Access>(Left)) {
    return Is<Access_Type>(Right);
  }
  if (Is_Other_Root(Left)) {
    return Covering_Root_Of(Right) == Left;
  }
  if (Is<Class_Access_Type>(Left) && Is<Type_Declaration>(Right)) {
    return Covers(Right, Left);
  }
  if (Is<Class_Access_Type>(Right) && Is<Type_Declaration>(Left)) {
    return Covers(Left, Right);
  }
  // A partial view is its full view's type too; an instance's view of
  // either is compared by its item below.
  const bool Left_View = Is<Instantiated_Item>(Left);
  const bool Right_View = Is<Instantiated_Item>(Right);
  if (Is_Partial_View(Left) && !Right_View) {
    return Right == Denoted_By_Name(Left);
  }
  if (Is_Partial_View(Right) && !Left_View) {
    return Left == Denoted_By_Name(Right);
  }
  if (Is_Exactly<Access_Type>(Left) && Is_Exactly<Access_Type>(Right)) {
    if (Left->Name != nullptr && Right->Name != nullptr) {
      return false;
    }
    return Is_Compatible(Parent_Type_Of(Left), Parent_Type_Of(Right));
  }
  if (Left_View && Right_View) {
    const auto* L = static_cast<const Instantiated_Item*>(Left);
    const auto* R = static_cast<const Instantiated_Item*>(Right);
    return L->Item == R->Item && Same_Instance(L->Instance, R->Instance);
  }
  if (Left_View) {
    return Is_Compatible(static_cast<const Instantiated_Item*>(Left)->Item, Right);
  }
  if (Right_View) {
    return Is_Compatible(Left, static_cast<const Instantiated_Item*>(Right)->Item);
  }
  return false;
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Records: components, discriminants and entries
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

// The discriminants of a record or private type; null for any other.
const List* Discriminants_Of(const Data_Type* Type) {
  if (const Record_Type* R = As<Record_Type>(Type)) {
    return &R->Discriminants;
  }
  if (const Private_Type* P = As<Private_Type>(Type)) {
    return &P->Discriminants;
  }
  return nullptr;
}

// The record that R's parent type names: through subtypes of it, from a
// formal derived type to its ancestor and from a partial view to its full
// view (type C is new Parent_Subtype with ...,
// subtype Parent_Subtype is Widget, Widget's full view a record).
const Data_Type* Parent_Record_Of(const Record_Type* R) {
  const Data_Type* Parent = Full_Type_Of(R->Parent_Type);
  // A formal derived type (a formal private extension too) has the
  // components of its ancestor (RM 12.5.1(5), 3.4(10)).
  if (const auto* const Formal = As<Formal_Type>(Parent)) {
    const auto* const Derived = As<Derived_Type>(Formal->Entity);
    Parent = Derived == nullptr ? nullptr : Full_Type_Of(Derived->Parent_Type);
  }
  return Is_Partial_View(Parent) ? Denoted_By_Name(Parent) : Parent;
}

}  // namespace

Data_Type* Resolve_Component(Identifier* Name, const Data_Type* Record) {
  if (Name == nullptr) {
    return nullptr;
  }
  const Compound_Names::Name Key = Name_Of_Token(Name);
  // Each step goes to a parent record; a chain that comes back to a record
  // already searched (a cycle made by a mistake in the source) ends the
  // search.
  const Record_Type* R = As<Record_Type>(Record);
  Chain_Guard Guard(R);
  while (R != nullptr) {
    Data_Type* D = Find_In_List(Key, R->Components);
    if (D == nullptr) {
      D = Find_In_List(Key, R->Discriminants);
    }
    if (D != nullptr) {
      Name->Data = D;
      Set_Used(D);
      return Type_Of(D);
    }
    R = As<Record_Type>(Parent_Record_Of(R));
    if (R != nullptr && !Guard.Step(R)) {
      return nullptr;
    }
  }
  return nullptr;
}

Data_Type* Component_Type_At(std::int32_t Position, const Data_Type* Record) {
  const Record_Type* R = As<Record_Type>(Record);
  if (R == nullptr || Position < 1) {
    return nullptr;
  }
  const std::int32_t Discriminant_Count = R->Discriminants.Count;
  Data_Type* Element = Position <= Discriminant_Count
                           ? List::Element_At(Position, R->Discriminants)
                           : List::Element_At(Position - Discriminant_Count, R->Components);
  return Type_Of(Element);
}

Data_Type* Resolve_Discriminant(Identifier* Name, const Data_Type* Type) {
  if (Name == nullptr) {
    return nullptr;
  }
  if (const List* Discriminants = Discriminants_Of(Type)) {
    Name->Data = Find_In_List(Name_Of_Token(Name), *Discriminants);
  }
  return Name->Data;
}

Data_Type* Discriminant_Type_At(std::int32_t Position, const Data_Type* Type) {
  const List* Discriminants = Discriminants_Of(Type);
  if (Discriminants == nullptr) {
    return nullptr;
  }
  Data_Type* D = List::Element_At(Position, *Discriminants);
  Set_Used(D);
  return Type_Of(D);
}

Data_Type* Index_Type_At(std::int32_t Position, const Data_Type* Type) {
  const auto* const Array = As<Array_Type>(Derivation_Root_Of(Type));
  if (Array == nullptr || Array->Definition == nullptr || Position < 1 || Position > Array->Definition->Count) {
    return nullptr;
  }
  return Array->Definition->Parameter(Position);
}

namespace {

// Type past its subtypes (a subtype's type is its parent's), or null.
const Data_Type* Type_Of_Subtype(const Data_Type* Type) {
  // A type that is no subtype is its own answer: no walk, so no guard.
  if (!Is<Sub_Type>(Type)) {
    return Type;
  }
  return Cycle_Guard::Walk("Type_Of_Subtype", Type, [](const Data_Type* X) {
    if (!Is<Sub_Type>(X)) {
      return Cycle_Guard::Answer(X);
    }
    const Data_Type* const Parent = Parent_Type_Of(X);
    return Parent == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Parent);
  });
}

bool Is_Enumeration_Declaration(const Data_Type* Type) {
  return Is<Enumeration_Type>(Type) || Is<Derived_Enumeration_Type>(Type);
}

}  // namespace

Data_Type* Result_Type_Of(const Data_Type* Mark) {
  const Data_Type* const Type = Type_Of_Subtype(Mark);
  return Is<Derived_Enumeration_Type>(Type) ? const_cast<Data_Type*>(Type) : Full_Type_Of(Mark);
}

bool Are_Distinct_Enumerations(const Data_Type* Left, const Data_Type* Right) {
  const Data_Type* const L = Type_Of_Subtype(Left);
  const Data_Type* const R = Type_Of_Subtype(Right);
  return L != R && Is_Enumeration_Declaration(L) && Is_Enumeration_Declaration(R) &&
         (Is<Derived_Enumeration_Type>(L) || Is<Derived_Enumeration_Type>(R));
}

Data_Type* Find_In_Specification(const Identifier* Name, const Data_Type* Body) {
  const Unit_Body* B = As<Unit_Body>(Body);
  if (B == nullptr || B->Specification == nullptr) {
    return nullptr;
  }
  const Data_Type* S = B->Specification;
  if (Is<Unit_Declaration>(S)) {
    return Find_Visible(Name, S);
  }
  if (const Active_Type* T = As<Active_Type>(S)) {
    if (T->Declaration == nullptr) {
      throw Constraint_Error("task or protected type without its declaration");
    }
    return Find_Visible(Name, T->Declaration);
  }
  return nullptr;
}

Unit_Type* Resolve_In_Specification(Identifier* Name, const Data_Type* Scope) {
  const Data_Type* B = Scope;
  while (B != nullptr && !Is<Unit_Body>(B)) {
    B = Parent_Of(B);
  }
  if (B == nullptr) {
    return nullptr;
  }
  auto* U = As<Unit_Type>(Find_In_Specification(Name, B));
  if (U == nullptr) {
    return nullptr;
  }
  Name->Data = U;
  return U;
}

Data_Type* Entry_Family_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("entry family of a null declaration");
  }
  if (const Entry_Body* B = As<Entry_Body>(Item)) {
    return B->Family;
  }
  if (const Entry_Declaration* D = As<Entry_Declaration>(Item)) {
    return D->Family;
  }
  return nullptr;
}

bool Is_Entry_Family(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("entry family of a null declaration");
  }
  if (const Entry_Body* B = As<Entry_Body>(Item)) {
    return B->Is_Family || B->Family != nullptr;
  }
  if (const Entry_Declaration* D = As<Entry_Declaration>(Item)) {
    return D->Is_Family || D->Family != nullptr;
  }
  return false;
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Matching: types and profiles for calls and accepts
// =============================================================================

namespace Ada_95::Token::Data {

bool Is_Tagged(const Data_Type* Type) {
  return Is<Tagged_Record_Type>(Type) || Is<Tagged_Private_Type>(Type) ||
         Is<Private_Extension_Type>(Type);
}

namespace {

// Any non-null value: the answer True of a guarded walk.
const Data_Type* Yes(const Data_Type* Item) { return Item; }

}  // namespace

bool Is_Associated(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance) {
  try {
    const std::int32_t Position = To<Formal_Declaration>(Formal).Position;
    for (const Data_Type* I = Instance; I != nullptr;) {
      const Package_Instantiation& Each = To<Package_Instantiation>(I);
      const Instance_Actuals* const Actuals = Actuals_Giving(Formal, Each);
      if (Actuals == nullptr) {
        throw Constraint_Error("instance without actuals");
      }
      if (Position <= Actuals->Length() &&
          Is_Compatible(Full_Type_Of(Type), Full_Type_Of(Actuals->Element(Position)))) {
        return true;
      }
      I = Each.Through;
    }
    return false;
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("!!! Data.Is_Associated ", X);
    return false;
  }
}

namespace {

// The full type of Type, a view of Instance's generic's type through
// Instance (Inst.Box, also through a subtype) seen as that type.
const Data_Type* Full_Type_Under(const Data_Type* Type, const Data_Type* Instance) {
  const Data_Type* Full = Full_Type_Of(Type);
  if (const auto* View = As<Instantiated_Item>(Full); View != nullptr && Same_Instance(View->Instance, Instance)) {
    return Full_Type_Of(View->Item);
  }
  return Full;
}

}  // namespace

bool Types_Match(const Data_Type* Left, const Data_Type* Right, const Data_Type* Instance) {
  if (Is_Compatible(Full_Type_Of(Left), Full_Type_Of(Right))) {
    return true;
  }
  if (Instance == nullptr) {
    return false;
  }
  const Data_Type* const Full_Left = Full_Type_Under(Left, Instance);
  const Data_Type* const Full_Right = Full_Type_Under(Right, Instance);
  if (Is_Compatible(Full_Left, Full_Right)) {
    return true;
  }
  // An anonymous access type (an access parameter's) designates, in the
  // instance, the actual of a formal it names (RM 3.10(12), 12.3): two
  // access-to-object types one of which is anonymous match when their
  // designated types do, so a subprogram's profile matches the profile of an
  // access-to-subprogram type with access parameters (RM 3.10.2(32)).
  if (Is_Exactly<Access_Type>(Full_Left) && Is_Exactly<Access_Type>(Full_Right) &&
      (Full_Left->Name == nullptr || Full_Right->Name == nullptr)) {
    return Types_Match(Parent_Type_Of(Full_Left), Parent_Type_Of(Full_Right), Instance);
  }
  // A type of an instance made inside Instance's generic, named there
  // through that instance and by the client through Instance's copy of it.
  if (const auto* L = As<Instantiated_Item>(Full_Left), *R = As<Instantiated_Item>(Full_Right);
      L != nullptr && R != nullptr && L->Item == R->Item &&
      Same_Instance_Within(L->Instance, R->Instance, Instance)) {
    return true;
  }
  // Either side may be the formal: a renaming inside a generic body over an
  // instance of another generic pairs a formal type of each.
  return (Is<Formal_Type>(Left) && Is_Associated(Right, Left, Instance)) ||
         (Is<Formal_Type>(Right) && Is_Associated(Left, Right, Instance));
}

namespace {

// The declared type of a parameter; Constraint_Error for one that is no
// object (profiles hold parameter objects only).
const Data_Type* Parameter_Type(const Profile& P, std::int32_t Index) {
  return To<Object>(P.Parameter(Index)).Type;
}

// Both null, or the same count with results and parameter types in order
// that Pair (Left's type, Right's type, Index) accepts: Index 0 for the
// results, I for the parameters I.
template <class Pairing>
bool Profiles_Pair(const Profile* Left, const Profile* Right, Pairing&& Pair) {
  if (Left == nullptr || Right == nullptr) {
    return Left == nullptr && Right == nullptr;
  }
  if (Left->Count != Right->Count || !Pair(Left->Result, Right->Result, 0)) {
    return false;
  }
  for (std::int32_t I = 1; I <= Left->Count; ++I) {
    if (!Pair(Parameter_Type(*Left, I), Parameter_Type(*Right, I), I)) {
      return false;
    }
  }
  return true;
}

// The actual that Through, or an instance along its chain of Through links,
// gives for T, a formal type of its generic; null when none of them is an
// instance of T's generic, or gives nothing for it.
const Data_Type* Actual_Through(const Formal_Type& T, const Data_Type* Through) {
  return Cycle_Guard::Walk("Actual_Through", Through, [&T](const Data_Type* I) {
    const auto* Each = As<Package_Instantiation>(I);
    if (Each == nullptr) {
      return Cycle_Guard::Answer(nullptr);
    }
    const Instance_Actuals* const Actuals = Each->Actuals;
    if (Generic_Declaration_Of(Each->Generic) == T.Parent && Actuals != nullptr && T.Position >= Actuals->First &&
        T.Position <= Actuals->Last) {
      return Cycle_Guard::Answer(Actuals->Element(T.Position));
    }
    return Cycle_Guard::Next(Each->Through);
  });
}

}  // namespace

bool Profiles_Match(const Profile* Left, const Profile* Right, const Data_Type* Instance) {
  return Profiles_Pair(Left, Right, [Instance](const Data_Type* L, const Data_Type* R, std::int32_t) {
    return Types_Match(L, R, Instance);
  });
}

namespace {
bool Derives_From(const Data_Type* Ancestor, const Data_Type* Type);
}  // namespace

bool Fits_Formal(const Formal_Subprogram& Formal, const Profile* Candidate, const Instance_Actuals& Actuals,
                 const Data_Type* Instance, Formal_Fit How, const Data_Type* Through) {
  return Profiles_Pair(Formal.Profile, Candidate, [&](const Data_Type* F, const Data_Type* C, std::int32_t Index) {
    if (F == nullptr && Index > 0) {
      return How == Formal_Fit::Unread;
    }
    if (const auto* T = As<Formal_Type>(F)) {
      const Data_Type* Actual = nullptr;
      if (T->Parent == Formal.Parent) {
        if (T->Position >= Actuals.First && T->Position <= Actuals.Last) {
          Actual = Actuals.Element(T->Position);
        }
      } else if (Through != nullptr) {
        Actual = Actual_Through(*T, Through);
      }
      if (Actual != nullptr) {
        if (How == Formal_Fit::Inherited && C != nullptr && Derives_From(C, Actual)) {
          return true;
        }
        F = Actual;
      }
    }
    return Types_Match(F, C, Instance);
  });
}

namespace {

// Whether Type, a view of a type declared in a generic package through one
// instance, is seen through another instance Instance of the same generic:
// each instance declares types of its own (RM 12.3(13)), so the two views
// are of two types. A view of a formal type (the actual's type) is none.
// Instance is seen in Seen_In, the instance the call names (an instance made
// inside Seen_In's generic is its copy there: Same_Instance_Within).
bool Of_Another_Instance(const Data_Type* Type, const Data_Type* Full, const Data_Type* Instance,
                         const Data_Type* Seen_In) {
  const auto* const View = As<Instantiated_Type>(Type);
  if (View == nullptr || Instance == nullptr || Same_Instance_Within(View->Instance, Instance, Seen_In) ||
      Is<Formal_Type>(Full)) {
    return false;
  }
  const auto* const Own = As<Package_Instantiation>(View->Instance);
  const auto* const Other = As<Package_Instantiation>(Instance);
  if (Own == nullptr || Other == nullptr || Own->Generic == nullptr || Own->Generic != Other->Generic) {
    return false;
  }
  const auto* Declared = As<Declaration_Type>(Full);
  for (const Data_Type* Region = Declared == nullptr ? nullptr : Declared->Parent; Region != nullptr;
       Region = Is<Declaration_Type>(Region) ? static_cast<const Declaration_Type*>(Region)->Parent : nullptr) {
    if (Region == Own->Generic) {
      return true;
    }
  }
  return false;
}

// An access parameter "X : access D" (D: Designated; written D'Class when
// Class_Wide) is of an anonymous access type designating D (RM 3.10(12),
// 6.1(24)); in an instance, a D that is a formal type of its generic stands
// for its actual (RM 12.3). An actual of an access-to-object type, named or
// anonymous (Y'Access read for it: Y's type), fits it when its designated
// type is D (0) or, for a tagged or class-wide D, a type derived from D, so
// covered by D'Class (RM 8.6(25), 3.9.2): the steps up to D, as an actual
// of a tagged formal's type counts them (an operation a type inherits is
// read as its parent's, its own ancestor the nearest). -1 when it does not
// fit. Access_Actual is a full type.
std::int32_t Access_Parameter_Distance(const Data_Type* Access_Actual, const Data_Type* Designated, bool Class_Wide,
                                       const Data_Type* Instance) {
  if (!Is<Access_Type>(Access_Actual) || Is<Subprogram_Access_Type>(Access_Actual)) {
    return -1;
  }
  const Data_Type* const Actual_Designated = static_cast<const Access_Type*>(Access_Actual)->Parent_Type;
  if (Actual_Designated == nullptr) {
    return -1;
  }
  const Data_Type* const Full_Designated = Full_Type_Of(Designated);
  if (Instance != nullptr && Is<Formal_Type>(Full_Designated)) {
    const Data_Type* const Target = Full_Type_Of(Actual_Designated);
    if (Is_Associated(Target, Full_Designated, Instance)) {
      return 0;
    }
    const Data_Type* const Given = Class_Wide ? Actual_Handle_Of(Full_Designated, Instance) : nullptr;
    return Given == nullptr ? -1 : Ancestor_Distance(Full_Type_Of(Given), Target);
  }
  if (Types_Match(Actual_Designated, Designated, Instance)) {
    return 0;
  }
  if (Class_Wide || Is_Tagged(Full_Designated)) {
    return Ancestor_Distance(Full_Designated, Actual_Designated);
  }
  return -1;
}

}  // namespace

std::int32_t Acceptance_Distance(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance) {
  if (Type == nullptr) {
    return -1;
  }
  const Object& Parameter = To<Object>(Formal);
  const Data_Type* A = Type;
  if (const Instantiated_Type* View = As<Instantiated_Type>(A)) {
    A = View->Item;
  }
  const Data_Type* F = Parameter.Type;
  const Data_Type* I = Instance;
  if (const Instantiated_Type* View = As<Instantiated_Type>(F)) {
    I = View->Instance;
    F = View->Item;
  }
  const Data_Type* Full_Formal = Full_Type_Of(F);
  const Data_Type* Full_Actual = Full_Type_Of(A);
  if (Full_Formal == nullptr) {
    return -1;
  }
  if (Is_Compatible(Full_Actual, Full_Formal)) {
    if (Of_Another_Instance(Type, Full_Actual, I, Instance)) {
      return -1;
    }
    // Two enumeration types derived from one parent are two types (RM
    // 3.4(1)) that the full types take as one: an actual of the other one
    // fits only after a formal of its own type.
    return Are_Distinct_Enumerations(A, F) ? 1 : 0;
  }
  if (I != nullptr && Is<Formal_Type>(Full_Formal)) {
    return Is_Associated(Full_Actual, Full_Formal, I) ? 0 : -1;
  }
  if (const Data_Type* const Designated = Designated_By_Access_Parameter(Full_Formal)) {
    return Access_Parameter_Distance(Full_Actual, Designated, Parameter.Is_Class_Wide, I);
  }
  if (Parameter.Is_Class_Wide || (Is_Tagged(Full_Actual) && Is_Tagged(Full_Formal))) {
    return Ancestor_Distance(Full_Formal, Type);
  }
  return -1;
}

bool Is_Acceptable(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance) {
  return Acceptance_Distance(Type, Formal, Instance) >= 0;
}

namespace {

// The type X is derived from, or a subtype of, as the walk up to an
// ancestor takes it: a type declaration's parent; a view of a type of an
// instance, its item's; a formal derived type's ancestor (RM 12.5.1(5)),
// which its entity records. Null for any other.
const Data_Type* Derived_From(const Data_Type* X) {
  if (const auto* const View = As<Instantiated_Type>(X)) {
    X = View->Item;
  }
  if (const auto* const Formal = As<Formal_Type>(X)) {
    X = As<Derived_Type>(Formal->Entity);
  }
  const Type_Declaration* const T = As<Type_Declaration>(X);
  return T == nullptr ? nullptr : T->Parent_Type;
}

// One step of the walk from a type up to Ancestor, from X: the answer, or
// the next type up. A state is the type before its incomplete view is
// resolved, so a completion that leads back to its own incomplete view is a
// repeated state for the guard.
Cycle_Guard::Step Ancestor_Step(const Data_Type* Ancestor, const Data_Type* X) {
  if (X == nullptr) {
    return Cycle_Guard::Answer(nullptr);
  }
  if (Is<Incomplete_Type>(X)) {
    X = Completion_Of(X);
    if (X == nullptr) {
      return Cycle_Guard::Answer(nullptr);
    }
  }
  if (Is_Compatible(X, Ancestor)) {
    return Cycle_Guard::Answer(Yes(X));
  }
  const Data_Type* const Parent = Derived_From(X);
  return Parent == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Parent);
}

// Type is Ancestor or leads to it along Parent_Type links that are no
// access type's designated type: subtypes and derivations, whose operations
// Type inherits.
bool Derives_From(const Data_Type* Ancestor, const Data_Type* Type) {
  return Cycle_Guard::Walk("Derives_From", Type, [Ancestor](const Data_Type* X) {
           if (Is<Access_Type>(X) && !Is_Compatible(X, Ancestor)) {
             return Cycle_Guard::Answer(nullptr);
           }
           return Ancestor_Step(Ancestor, X);
         }) != nullptr;
}

}  // namespace

bool Is_Ancestor_Of(const Data_Type* Ancestor, const Data_Type* Type) {
  if (Type == nullptr) {
    return false;
  }
  const Data_Type* Found = Cycle_Guard::Walk("Is_Ancestor_Of", Type,
                                             [Ancestor](const Data_Type* X) { return Ancestor_Step(Ancestor, X); });
  return Found != nullptr;
}

std::int32_t Ancestor_Distance(const Data_Type* Ancestor, const Data_Type* Type) {
  if (!Is_Ancestor_Of(Ancestor, Type)) {
    return -1;
  }
  // The walk reaches Ancestor: no type repeats before it.
  std::int32_t Steps = 0;
  for (Cycle_Guard::Step S = Ancestor_Step(Ancestor, Type); !S.Done; S = Ancestor_Step(Ancestor, S.Value)) {
    ++Steps;
  }
  return Steps;
}

void Resolve_Entry_Overload(Identifier* Name, const Data_Type* Entry, const Profile* Profile) {
  if (!Is_Exactly<Entry_Declaration>(Entry) || Overload_Of(Entry) == nullptr) {
    return;
  }
  for (const Data_Type* X = Entry; X != nullptr; X = Overload_Of(X)) {
    if (Profiles_Match(Profile_Of(X), Profile, nullptr)) {
      Name->Data = const_cast<Data_Type*>(X);
      return;
    }
  }
}

}  // namespace Ada_95::Token::Data
