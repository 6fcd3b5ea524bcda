// The declaration model (Ada_95::Token::Data), part of its source:
// Bodies and overloading: nested packages, the linking of bodies,
// overload chains, homographs and body conformance.

#include "declarations/ada_95-token-data.hpp"

#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Bodies: nested packages and the linking of bodies
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace {

template <class Package>
Package* New_Package(Identifier* Name, Unit_Type* Parent) {
  if (Name == nullptr || Parent == nullptr) {
    throw Constraint_Error("a nested package needs a name and a region");
  }
  auto* Unit = Make<Package>(Name, Parent);
  Declare(Name, Parent, Unit);
  return Unit;
}

}  // namespace

Generic_Package_Declaration* New_Generic_Package_Declaration(Identifier* Name, Unit_Type* Parent,
                                                             Formal_Block* Formal_Part) {
  auto* Unit = New_Package<Generic_Package_Declaration>(Name, Parent);
  Unit->Formal_Part = Formal_Part;
  return Unit;
}

Package_Specification* New_Package_Specification(Identifier* Name, Unit_Type* Parent) {
  return New_Package<Package_Specification>(Name, Parent);
}

Package_Body* New_Package_Body(Identifier* Name, Unit_Type* Parent) {
  if (Name == nullptr || Parent == nullptr) {
    throw Constraint_Error("a nested package body needs a name and a region");
  }
  auto* Body = Make<Package_Body>(Name, Parent);  // born used
  Link_Body(Name, Parent, Body);
  if (Body->Specification != nullptr) {
    Inherit_Uses(Body, Body->Specification);
  }
  return Body;
}

const Unit_Type* Enclosing_Library_Unit_Of(const Data_Type* X) {
  const Unit_Type* U = Is<Unit_Type>(X) ? static_cast<const Unit_Type*>(X) : Parent_Of(X);
  while (U != nullptr && !Is_Library_Unit(U)) {
    U = U->Parent;
  }
  return U;
}

Unit_Body* Link_Body(Identifier* Name, Unit_Type* Scope, Unit_Body* Body) {
  if (Name == nullptr || Scope == nullptr || Body == nullptr) {
    throw Constraint_Error("Link_Body: null argument");
  }
  Data_Type* D = Find_Visible(Name, Scope);
  Name->Data = Body;
  if (Is<Active_Type>(D)) {
    auto* Type = static_cast<Active_Type*>(D);
    if (Is<Active_Body>(Body)) {
      static_cast<Active_Body*>(Body)->Type = Type;
    }
    if (Enclosing_Library_Unit_Of(Type) == Enclosing_Library_Unit_Of(Body)) {
      Type->Name = Body->Name;
    }
    D = Type->Declaration;
  }
  if (Is<Unit_Declaration>(D)) {
    auto* Declaration = static_cast<Unit_Declaration*>(D);
    Body->Specification = Declaration;
    if (Enclosing_Library_Unit_Of(Declaration) == Enclosing_Library_Unit_Of(Body)) {
      Declaration->Body = Body;
      Body->Used = true;
    }
    // The name goes on denoting the declaration after the body, also where
    // the declaration stands in another region (a package body's item
    // declared in its specification): the body is not entered, so lookups
    // in Scope reach the declaration through the specification.
    return Body;
  }
  Add_Declaration(Scope, Body);
  return Body;
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Overloading: chains, homographs and body conformance
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

bool Same_Identity(const Identifier* Left, const Identifier* Right) {
  return Left != nullptr && Right != nullptr && Left->Name->Id == Right->Name->Id;
}

// The first token of kind Kind after T; null when the list ends first.
Lexical_Object* Next_Of_Kind(const Token::Object* T, Lexeme_Kind Kind) {
  Lexical_Object* Next = Token::Next_Lexical(T);
  while (Next != nullptr && Next->Kind != Kind) {
    Next = Token::Next_Lexical(Next);
  }
  return Next;
}

// The conformance of a body's profile with a declaration's: counts equal,
// result types and parameter types compatible after Full_Type_Of, the body's
// side first.
bool Conforms(const Profile* Left, const Profile* Right) {
  if (Left == nullptr || Right == nullptr) {
    return Left == Right;
  }
  if (Left->Count != Right->Count) {
    return false;
  }
  if (!Is_Compatible(Full_Type_Of(Left->Result), Full_Type_Of(Right->Result))) {
    return false;
  }
  for (int I = 1; I <= Left->Count; ++I) {
    if (!Is_Compatible(Full_Type_Of(Type_Of(Left->Parameter(I))), Full_Type_Of(Type_Of(Right->Parameter(I))))) {
      return false;
    }
  }
  return true;
}

// The completion test of Body against the candidate D; on success links
// Body to D (and back when both lie in one library unit) and marks Body used.
bool Completes(Unit_Type* Body, Data_Type* D) {
  if (!Is<Subprogram_Declaration>(D)) {
    return false;
  }
  auto* Declaration = static_cast<Subprogram_Declaration*>(D);
  bool Success = Conforms(Profile_Of(Body), Profile_Of(Declaration));
  if (!Success && Is<Generic_Subprogram_Declaration>(Declaration)) {
    Success = Generic_Body_Check(Body, Declaration);
  }
  if (Success) {
    auto* B = static_cast<Unit_Body*>(Body);
    B->Specification = Declaration;
    B->Used = true;
    if (Enclosing_Library_Unit_Of(Declaration) == Enclosing_Library_Unit_Of(Body)) {
      Declaration->Body = Body;
    }
  }
  return Success;
}

// Walks the chain from Start until a declaration that Body completes.
void Complete_Along(Unit_Type* Body, Data_Type* Start) {
  for (Data_Type* Current = Start; Current != nullptr; Current = Overload_Of(Current)) {
    if (Is<Subprogram_Declaration>(Current) && Completes(Body, Current)) {
      return;
    }
  }
}

}  // namespace

bool Is_Subprogram_Like(const Data_Type* Item) {
  if (Item == nullptr) {
    return false;
  }
  switch (Class_Kind_Of(Item)) {
    case Kinds::Subprogram_Body:
    case Kinds::Subprogram_Declaration:
    case Kinds::Generic_Subprogram_Declaration:
    case Kinds::Subprogram_Renaming:
    case Kinds::Used_Subprogram:
    case Kinds::Used_Generic_Subprogram:
    case Kinds::Entry_Declaration:
    case Kinds::Entry_Body:
      return true;
    default:
      return false;
  }
}

bool Is_Overloadable(const Data_Type* Item) {
  return Is_Subprogram_Like(Item) || Is<Formal_Subprogram>(Item);
}

namespace {

// The field that holds Item's Overload link, chosen by Item's kind; null for
// a kind without one.
Data_Type** Overload_Field(const Data_Type* Item) {
  auto* X = const_cast<Data_Type*>(Item);
  switch (Class_Kind_Of(Item)) {
    case Kinds::Subprogram_Declaration:
    case Kinds::Generic_Subprogram_Declaration:
    case Kinds::Entry_Declaration:
      return &static_cast<Subprogram_Declaration*>(X)->Overload;
    case Kinds::Subprogram_Body:
    case Kinds::Subprogram_Renaming:
    case Kinds::Entry_Body:
      return &static_cast<Subprogram_Body*>(X)->Overload;
    case Kinds::Used_Subprogram:
    case Kinds::Used_Generic_Subprogram:
      return &static_cast<Used_Subprogram*>(X)->Overload;
    default:
      return nullptr;
  }
}

}  // namespace

Data_Type* Overload_By_Kind(const Data_Type* Item) {
  Data_Type** Field = Item == nullptr ? nullptr : Overload_Field(Item);
  return Field == nullptr ? nullptr : *Field;
}

void Set_Overload(Data_Type* Item, Data_Type* Next) {
  if (Item == nullptr) {
    throw Constraint_Error("Set_Overload: no item");
  }
  Data_Type** Field = Overload_Field(Item);
  if (Field == nullptr) {
    throw Program_Error("Set_Overload: no overload link in this class");
  }
  if (Item == Next) {
    Trace("%%% Overload Self");
    return;
  }
  *Field = Next;
}

void Add_Overload(Data_Type* Item) {
  const Unit_Type* U = Parent_Of(Item);
  if (!Is<Unit_Declaration>(U) || !Is<Unit_Body>(U->Parent) || Item->Name == nullptr) {
    return;
  }
  Data_Type* H = Find_Visible(Item->Name, U->Parent);
  Data_Type* Next = Overload_Of(Item);
  if (!Is_Subprogram_Like(H)) {
    return;
  }
  Data_Type* Current = Item;
  while (Next != nullptr && Parent_Of(Next) == U) {
    if (Next == H) {
      return;
    }
    if (Overload_Of(H) == Next) {
      break;
    }
    Current = Next;
    Next = Overload_Of(Next);
  }
  if (Current == H) {
    Trace("%%% Overload Self");
    return;
  }
  Set_Overload(Current, H);
}

Profile* Profile_Along(const Data_Type* Declaration) {
  // Declarations without a profile of their own take their Parent's: a walk
  // up the region tree.
  for (const Data_Type* X = Declaration; Is<Declaration_Type>(X); X = Parent_Of(X)) {
    switch (Class_Kind_Of(X)) {
      case Kinds::Subprogram_Declaration:
      case Kinds::Generic_Subprogram_Declaration:
      case Kinds::Entry_Declaration:
        return static_cast<const Subprogram_Declaration*>(X)->Profile;
      case Kinds::Subprogram_Body:
      case Kinds::Subprogram_Renaming:
      case Kinds::Entry_Body:
        return static_cast<const Subprogram_Body*>(X)->Profile;
      case Kinds::Used_Subprogram:
      case Kinds::Used_Generic_Subprogram:
        return static_cast<const Used_Subprogram*>(X)->Profile;
      case Kinds::Accept_Declaration:
        return static_cast<const Accept_Declaration*>(X)->Profile;
      case Kinds::Subprogram_Access_Type:
        return static_cast<const Subprogram_Access_Type*>(X)->Profile;
      default:
        break;
    }
  }
  return nullptr;
}

Profile* Profile_Used(Profile* P) {
  if (P != nullptr) {
    for (int I = 1; I <= P->Count; ++I) {
      Set_Used(P->Parameter(I));
    }
  }
  return P;
}

bool Is_Equivalent(const Profile* Left, const Profile* Right) {
  if (Left == nullptr || Right == nullptr) {
    return Left == Right;
  }
  if (Left->Count != Right->Count) {
    return false;
  }
  if (!Is_Compatible(Derivation_Root_Of(Left->Result), Derivation_Root_Of(Right->Result))) {
    return false;
  }
  for (int I = 1; I <= Left->Count; ++I) {
    if (!Is_Compatible(Derivation_Root_Of(Type_Of(Left->Parameter(I))),
                       Derivation_Root_Of(Type_Of(Right->Parameter(I))))) {
      return false;
    }
  }
  return true;
}

namespace {

// A pair of types of Is_Inherited_Profile: Declared's type Ancestor (an
// anonymous access type's designated type too) stands for Derived.
bool Inherited_Types_Pair(const Data_Type* Inherited, const Data_Type* Declared, const Data_Type* Derived,
                          const Data_Type* Ancestor, const Data_Type* Instance) {
  if (Is_Exactly<Access_Type>(Inherited) && Is_Exactly<Access_Type>(Declared) && Inherited->Name == nullptr &&
      Declared->Name == nullptr) {
    Inherited = static_cast<const Access_Type*>(Inherited)->Parent_Type;
    Declared = static_cast<const Access_Type*>(Declared)->Parent_Type;
  }
  if (Declared != nullptr && Is_Compatible(Full_Type_Of(Declared), Full_Type_Of(Ancestor))) {
    return Is_Compatible(Full_Type_Of(Inherited), Full_Type_Of(Derived));
  }
  return Is_Compatible(Derivation_Root_Of(Inherited), Derivation_Root_Of(Declared)) ||
         (Instance != nullptr && Types_Match(Inherited, Declared, Instance));
}

}  // namespace

bool Is_Inherited_Profile(const Profile* Inherited, const Profile* Declared, const Data_Type* Derived,
                          const Data_Type* Ancestor, const Data_Type* Instance) {
  if (Inherited == nullptr || Declared == nullptr || Inherited->Count != Declared->Count) {
    return false;
  }
  if ((Inherited->Result == nullptr) != (Declared->Result == nullptr) ||
      (Declared->Result != nullptr &&
       !Inherited_Types_Pair(Inherited->Result, Declared->Result, Derived, Ancestor, Instance))) {
    return false;
  }
  for (int I = 1; I <= Inherited->Count; ++I) {
    if (!Inherited_Types_Pair(Type_Of(Inherited->Parameter(I)), Type_Of(Declared->Parameter(I)), Derived, Ancestor,
                              Instance)) {
      return false;
    }
  }
  return true;
}

namespace {

// The package a declaration is declared in, its private part counting as
// the package.
const Data_Type* Package_Region_Of(const Data_Type* Item) {
  const auto* const Declaration = As<Declaration_Type>(Item);
  const Unit_Type* const Region = Declaration == nullptr ? nullptr : Declaration->Parent;
  if (const auto* const Private_Part = As<Private_Block>(Region)) {
    return Private_Part->Parent;
  }
  return Region;
}

// The type a private type's full declaration completes it with, else Type.
const Data_Type* Full_View_Of(const Data_Type* Type) {
  const Data_Type* const Full = Full_Type_Of(Type);
  if (Is<Private_Type>(Full) || Is<Private_Extension_Type>(Full)) {
    if (const Data_Type* const Completed = Denoted_By_Name(Full); Is<Type_Declaration>(Completed)) {
      return Completed;
    }
  }
  return Full;
}

}  // namespace

bool Overrides(const Data_Type* Explicit, const Data_Type* Inherited) {
  const Profile* const Own = Profile_Of(Explicit);
  const Profile* const Parents = Profile_Of(Inherited);
  const Data_Type* const Region = Package_Region_Of(Explicit);
  const Data_Type* const Ancestors_Region = Package_Region_Of(Inherited);
  if (Own == nullptr || Parents == nullptr || Own->Count != Parents->Count || !Is<Unit_Type>(Region) ||
      Region == Ancestors_Region || Ancestors_Region == nullptr) {
    return false;
  }
  for (int I = 0; I <= Own->Count; ++I) {
    const Data_Type* Derived = I == 0 ? Own->Result : Type_Of(Own->Parameter(I));
    if (Is_Exactly<Access_Type>(Derived) && Derived->Name == nullptr) {
      Derived = static_cast<const Access_Type*>(Derived)->Parent_Type;  // an access parameter's
    }
    // A type declared beside Explicit: Explicit is its primitive.
    if (Derived == nullptr || Package_Region_Of(Full_Type_Of(Derived)) != Region) {
      continue;
    }
    const Data_Type* Ancestor = Inherited_Parent_Of(Full_View_Of(Derived), nullptr);
    Chain_Guard Guard(Ancestor);
    while (Ancestor != nullptr) {
      // Inherited is a primitive of Ancestor that Derived inherits.
      if (Package_Region_Of(Full_Type_Of(Ancestor)) == Ancestors_Region &&
          Is_Inherited_Profile(Own, Parents, Derived, Ancestor)) {
        return true;
      }
      Ancestor = Inherited_Parent_Of(Full_View_Of(Ancestor), nullptr);
      if (Ancestor != nullptr && !Guard.Step(Ancestor)) {
        break;
      }
    }
  }
  return false;
}

bool Overridden_Along(const Data_Type* First, const Data_Type* Candidate) {
  const Data_Type* const Region = Package_Region_Of(First);
  if (Candidate == First || Region == nullptr || Package_Region_Of(Candidate) == Region) {
    return false;
  }
  Chain_Guard Guard(First);
  for (const Data_Type* Each = First; Each != nullptr && Each != Candidate; Each = Overload_Of(Each)) {
    if (Package_Region_Of(Each) == Region && Overrides(Each, Candidate)) {
      return true;
    }
    if (Each != First && !Guard.Step(Each)) {
      break;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Inherited subprograms (RM 3.2.3, 3.4(17-18), 8.3(9-13)): a type declared
// in a package specification notes each subprogram declared after it there
// that operates on it (Note_Primitive); a derived type declares, where it
// is declared, a copy of each primitive its parent has at that place,
// made once from the parent's own and the parent's inherited ones, so no
// chain of derivation is walked again.

namespace {

// The package specification whose visible or private part Region is; null
// for any other region.
const Data_Type* Specification_Around(const Data_Type* Region) {
  if (const auto* const Private_Part = As<Private_Block>(Region)) {
    Region = Private_Part->Parent;
  }
  return Is<Package_Specification>(Region) ? Region : nullptr;
}

// The type a subprogram with Type in its profile is a primitive of: a
// subtype's type, an access parameter's designated type; null for a
// class-wide subtype and for what is no type declaration.
Type_Declaration* Operated_Type(const Data_Type* Type) {
  if (Is_Exactly<Access_Type>(Type) && Type->Name == nullptr) {
    Type = static_cast<const Access_Type*>(Type)->Parent_Type;
  }
  Chain_Guard Guard(Type);
  while (const auto* const Subtype = As<Sub_Type>(Type)) {
    if (Subtype->Is_Class_Wide || !Guard.Step(Subtype->Parent_Type)) {
      return nullptr;
    }
    Type = Subtype->Parent_Type;
  }
  return const_cast<Type_Declaration*>(As<Type_Declaration>(Type));
}

}  // namespace

void Note_Primitive(const Unit_Type* Region, Data_Type* Subprogram) {
  const Data_Type* const Package = Specification_Around(Region);
  const Profile* const P = Profile_Of(Subprogram);
  if (Package == nullptr || P == nullptr) {
    return;
  }
  for (std::int32_t I = 0; I <= P->Count; ++I) {
    const auto* const Formal = I == 0 ? nullptr : As<Object>(P->Parameter(I));
    if (I > 0 && (Formal == nullptr || Formal->Is_Class_Wide)) {
      continue;
    }
    Type_Declaration* const Type = Operated_Type(I == 0 ? P->Result : Formal->Type);
    if (Type == nullptr || Specification_Around(Type->Parent) != Package ||
        (Type->Primitives.Last != nullptr && Type->Primitives.Last->Element == Subprogram)) {
      continue;
    }
    List::Append(Subprogram, Type->Primitives);
  }
}

namespace {

// The names of the subprograms ever declared inherited, never cleared.
Names_Seen Inherited_Names_Seen;

const Data_Type* Enclosing_Region(const Data_Type* Item) {
  const auto* const Declaration = As<Declaration_Type>(Item);
  return Declaration == nullptr ? nullptr : Declaration->Parent;
}

// Whether the declarations of Part, a part of the region that declares a
// derived type's parent, are visible at Region, where the derived type is
// declared (RM 7.3.1(6), 8.2, 8.3): a package's visible part is wherever
// the parent can be named; a private part within itself, the package's
// body and the private parts and bodies of the package's children; any
// other part (a body, a declarative part) within itself.
bool Part_Visible_At(const Data_Type* Part, const Data_Type* Region) {
  if (Is<Package_Specification>(Part)) {
    return true;
  }
  const auto* const Private_Part = As<Private_Block>(Part);
  bool Private_View = false;  // Region is in a private part or a body
  Chain_Guard Guard(Region);
  for (const Data_Type* Each = Region; Each != nullptr; Each = Enclosing_Region(Each)) {
    if (Each == Part) {
      return true;
    }
    const auto* const Body = As<Unit_Body>(Each);
    Private_View = Private_View || Body != nullptr || Is<Private_Block>(Each);
    if (Private_Part != nullptr && Private_View &&
        (Each == Private_Part->Parent || (Body != nullptr && Body->Specification == Private_Part->Parent))) {
      return true;
    }
    if (Each != Region && !Guard.Step(Each)) {
      break;
    }
  }
  return false;
}

// The explicit declaration of Part that overrides Item, a subprogram that
// Parent inherits (RM 8.3(9-13)): a homograph of Item declared there (a
// subprogram's declaration or body, a renaming, an instance), its profile
// Item's with Parent for Item's ancestor; null when none.
Data_Type* Overriding_In(const Data_Type* Part, const Inherited_Subprogram* Item, const Type_Declaration* Parent) {
  if (!Is<Unit_Type>(Part)) {
    return nullptr;
  }
  const Profile* const Inherited_Profile = Profile_Of(Item->Copied);
  Data_Type* const First = Find_Inside(Item->Name, Part);
  Chain_Guard Guard(First);
  for (Data_Type* Each = First; Each != nullptr; Each = Overload_Of(Each)) {
    if (Enclosing_Region(Each) == Part && !Is<Used_Subprogram>(Each) && Each != Item->Copied &&
        Is_Inherited_Profile(Profile_Of(Each), Inherited_Profile, Parent, Item->Ancestor)) {
      return Each;
    }
    if (Each != First && !Guard.Step(Each)) {
      break;
    }
  }
  return nullptr;
}

// The declaration that overrides Item, a subprogram that Parent inherits,
// where it is visible at Region (RM 3.4(17-18), 7.3.1(6), 8.3(9-13)): one
// declared in the region that declares Parent, in a part of it visible at
// Region (a package's visible part, then its private part, then its body);
// null when none is visible there.
Data_Type* Visible_Overriding(const Inherited_Subprogram* Item, const Type_Declaration* Parent,
                              const Data_Type* Region) {
  const Data_Type* const Home = Parent->Parent;
  const Data_Type* const Package = Specification_Around(Home);
  if (Package == nullptr) {
    // A type of a body or a declarative part: overridden within it.
    return Part_Visible_At(Home, Region) ? Overriding_In(Home, Item, Parent) : nullptr;
  }
  if (Data_Type* const Found = Overriding_In(Package, Item, Parent)) {
    return Found;
  }
  const Data_Type* const Private_Part = static_cast<const Package_Specification*>(Package)->Private_Part;
  if (Private_Part != nullptr && Part_Visible_At(Private_Part, Region)) {
    if (Data_Type* const Found = Overriding_In(Private_Part, Item, Parent)) {
      return Found;
    }
  }
  Chain_Guard Guard(Region);
  for (const Data_Type* Each = Region; Each != nullptr; Each = Enclosing_Region(Each)) {
    if (const auto* const Body = As<Unit_Body>(Each); Body != nullptr && Body->Specification == Package) {
      return Overriding_In(Body, Item, Parent);
    }
    if (Each != Region && !Guard.Step(Each)) {
      break;
    }
  }
  return nullptr;
}

bool Listed(const Data_Type* Item, const List& Items) {
  const List_Node* Each = Items.First;
  for (std::int32_t I = 0; I < Items.Count && Each != nullptr; ++I, Each = Each->Next) {
    if (Each->Element == Item) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Declare_Inherited_Subprograms(Unit_Type* Region, Type_Declaration* Derived) {
  // The parent, whatever declared it: a package, or a generic package
  // whose type it is seen through an instance of (the instance's copies of
  // the generic's primitives, RM 12.3(16)).
  Data_Type* Instance = nullptr;
  auto* const Parent =
      const_cast<Type_Declaration*>(As<Type_Declaration>(Inherited_Parent_Of(Derived, nullptr, &Instance)));
  if (Region == nullptr || Parent == nullptr || Parent == Derived) {
    return;
  }
  auto Declare = [&](Data_Type* Copied, Data_Type* Ancestor, Data_Type* Through) {
    auto* const Item = Storage::New<Inherited_Subprogram>(Pools::Object_Pool);
    Item->Name = Copied->Name;
    if (Item->Name != nullptr && Item->Name->Name != nullptr) {
      Inherited_Names_Seen.Add(Item->Name->Name);
    }
    Item->Copied = Copied;
    Item->Ancestor = Ancestor;
    Item->Derived = Derived;
    Item->Instance = Through;
    List::Append(Item, Derived->Inherited);
    // A function returning the derived type is found through the type
    // expected of its call (RM 8.6), in Derived's own list only.
    const Profile* const P = Profile_Of(Copied);
    if (P != nullptr && P->Result != nullptr && Types_Match(P->Result, Ancestor, nullptr)) {
      return;
    }
    Declaration_Trees::Node* Node = nullptr;
    Declaration_Trees::Insert_Or_Find(Item, Region->Inherited_Subprograms, Node);
    if (Node->Declaration != Item) {
      Item->Next_Homograph = As<Inherited_Subprogram>(Node->Declaration);
      Node->Declaration = Item;
    }
  };
  // Walks bounded by each list's Count: Derived's own list may be its
  // parent's in a cycle of faulty type links.
  const List Inherited = Parent->Inherited;
  const List Own = Parent->Primitives;
  // Each the parent inherits, as overridden where it is visible here: the
  // overriding is the parent's own, declared below with the others, or
  // one Note_Primitive does not list (a renaming, an instance, a body's).
  const List_Node* Each = Inherited.First;
  for (std::int32_t I = 0; I < Inherited.Count && Each != nullptr; ++I, Each = Each->Next) {
    const auto* const Item = As<Inherited_Subprogram>(Each->Element);
    if (Item == nullptr || Item->Name == nullptr) {
      continue;
    }
    Data_Type* const Overriding = Visible_Overriding(Item, Parent, Region);
    if (Overriding == nullptr) {
      Declare(Item->Copied, Item->Ancestor, Item->Instance != nullptr ? Item->Instance : Instance);
    } else if (!Listed(Overriding, Own)) {
      Declare(Overriding, Parent, Instance);
    }
  }
  // The parent's own, those visible here.
  const List_Node* Explicit = Own.First;
  for (std::int32_t J = 0; J < Own.Count && Explicit != nullptr; ++J, Explicit = Explicit->Next) {
    if (Explicit->Element->Name != nullptr && Part_Visible_At(Enclosing_Region(Explicit->Element), Region)) {
      Declare(Explicit->Element, Parent, Instance);
    }
  }
}

bool May_Be_Inherited(Compound_Names::Name Name) { return Name != nullptr && Inherited_Names_Seen.May_Hold(Name); }

Inherited_Subprogram* Inherited_Subprograms_Of(const Data_Type* Region, Compound_Names::Name Name) {
  const auto* const Unit = As<Unit_Type>(Region);
  if (Unit == nullptr || Name == nullptr || Unit->Inherited_Subprograms == nullptr) {
    return nullptr;
  }
  return As<Inherited_Subprogram>(Declaration_Trees::Find_Declaration(Name, Unit->Inherited_Subprograms));
}

namespace {

// The walk of Outer_Homograph: the first declaration of Name outside the
// region Start that is subprogram-like, or of any kind when Any_Kind. With
// Public, Start lies in a public child's visible part (or a region in it):
// a parent unit is looked into as far as its visible part, until the walk
// leaves a body or a private part.
Data_Type* Walk_Outward(const Identifier* Name, const Unit_Type* Start, bool Any_Kind, bool Public = false) {
  const Unit_Type* S = Start;
  for (;;) {
    if (S == nullptr) {
      return nullptr;
    }
    Data_Type* Found = nullptr;
    if (Is<Package_Body>(S) || Is<Protected_Body>(S)) {
      Public = false;
      S = static_cast<const Unit_Body*>(S)->Specification;
      if (S == nullptr) {
        return nullptr;
      }
      Found = Find_Inside(Name, S);
    } else if (Is_Subprogram_Like(S) && Same_Identity(S->Name, Name)) {
      Found = const_cast<Unit_Type*>(S);
    } else {
      const Unit_Type* const From = S;
      Public = Public && Keeps_Public_View(From);
      S = S->Parent;
      if (S == nullptr) {
        return nullptr;
      }
      Found = Public && From->Library_Entry_Of() != nullptr ? Find_Visible(Name, S) : Find_Inside(Name, S);
    }
    if (Found != nullptr && (Any_Kind || Is_Subprogram_Like(Found))) {
      return Found;
    }
  }
}

// The walk of Homograph_Outside, Walk_Outward's Any_Kind and Public as
// there: a private part's name is looked for in the package's visible part
// first, whatever its kind.
Data_Type* Nearest_Outside(const Identifier* Name, const Unit_Type* Scope, bool Any_Kind, bool Public) {
  const Unit_Type* Start = Scope;
  if (Is<Private_Block>(Scope)) {
    Public = false;
    const Unit_Type* const Package = Scope->Parent;
    if (Package == nullptr) {
      return nullptr;
    }
    if (Data_Type* const Visible = Find_Visible(Name, Package)) {
      return Visible;
    }
    Start = Package;
  }
  return Walk_Outward(Name, Start, Any_Kind, Public);
}

}  // namespace

Unit_Type* Outer_Homograph(const Identifier* Name, const Unit_Type* Start, const Data_Type* Exclude) {
  Data_Type* const Found = Walk_Outward(Name, Start, false);
  return Found == Exclude ? nullptr : static_cast<Unit_Type*>(Found);
}

Data_Type* Homograph_Outside(const Identifier* Name, const Unit_Type* Scope, const Data_Type* Exclude) {
  Data_Type* const Found = Nearest_Outside(Name, Scope, false, false);
  return Is_Subprogram_Like(Found) && Found != Exclude ? Found : nullptr;
}

Data_Type* Declaration_Outside(const Identifier* Name, const Unit_Type* Scope) {
  if (Data_Type* const Found = Nearest_Outside(Name, Scope, true, true)) {
    return Found;
  }
  return Withed_Unit_Named(Name, Scope);
}

void Add_Overloadable(Identifier* Name, Unit_Type* Scope, Unit_Type* Item) {
  if (Name == nullptr || Scope == nullptr || Item == nullptr) {
    throw Constraint_Error("Add_Overloadable: null argument");
  }
  if (Token::As<Operator_Symbol>(Name) != nullptr) {
    Item->Used = true;
  }
  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(Scope, Item, Node);
  Name->Data = Item;
  Data_Type* const E = Node->Declaration;
  if (!Is_Subprogram_Like(E)) {
    return;
  }
  if (Is<Subprogram_Body>(Item)) {
    if (E != Item) {
      if (Is<Subprogram_Declaration>(E) && Completes(Item, E)) {
        return;
      }
      Complete_Along(Item, E);
      Set_Overload(Item, E);
      Node->Declaration = Item;
      return;
    }
    // A renaming-as-body in a private part completes a declaration of the
    // visible part, whether or not its target was read.
    Data_Type* const Outside = Homograph_Outside(Name, Scope, Item);
    if (Outside == nullptr) {
      return;
    }
    Unit_Type* const H = static_cast<Unit_Type*>(Outside);
    if (Completes(Item, H)) {
      Add_Overload(H);
      if (Overload_Of(H) != nullptr) {
        Set_Overload(Item, H);
      }
      return;
    }
    Add_Overload(H);
    Set_Overload(Item, H);
    Complete_Along(Item, H);
    return;
  }
  if (E != Item) {
    Set_Overload(Item, E);
    Node->Declaration = Item;
    return;
  }
  if (Data_Type* H = Homograph_Outside(Name, Scope, Item)) {
    Set_Overload(Item, H);
  }
}

bool Generic_Body_Check(Unit_Type* Body, const Unit_Type* Generic) {
  const Profile* BP = Profile_Of(Body);
  const Profile* GP = Profile_Of(Generic);
  if (BP == nullptr || GP == nullptr || BP->Count != GP->Count) {
    return false;
  }
  const Token::Object* T = Body->Name;
  for (int I = 1; I <= BP->Count; ++I) {
    auto& PB = To<Object>(BP->Parameter(I));
    const auto& PG = To<Object>(GP->Parameter(I));
    if (Is_Compatible(PB.Type, PG.Type)) {
      continue;
    }
    if (!Same_Identity(PB.Name, PG.Name)) {
      return false;
    }
    auto* Mark = Token::As<Identifier>(Next_Of_Kind(Next_Of_Kind(PB.Name, Lexeme_Kind::COLON),
                                                         Lexeme_Kind::IDENTIFIER));
    if (Mark == nullptr) {
      return false;
    }
    T = Mark;
    Data_Type* TG = PG.Type;
    if (TG == nullptr) {
      continue;
    }
    if (Is<Access_Type>(TG)) {
      TG = static_cast<Type_Declaration*>(TG)->Parent_Type;
    }
    if (TG != nullptr && Same_Identity(TG->Name, Mark)) {
      PB.Type = PG.Type;
      Mark->Data = TG;
    }
  }
  if (BP->Result != nullptr) {
    return false;
  }
  for (const Lexical_Object* Next = Token::Next_Lexical(T); Next != nullptr; Next = Token::Next_Lexical(Next)) {
    if (Next->Kind == Lexeme_Kind::IS_IS) {
      return true;
    }
    if (Next->Kind == Lexeme_Kind::IS_RETURN) {
      auto* R = Token::As<Identifier>(Token::Next_Lexical(Next));
      if (R == nullptr) {
        return false;
      }
      Data_Type* Result = GP->Result;
      if (Result != nullptr && (Result->Name == nullptr || Same_Identity(Result->Name, R))) {
        R->Data = Result;
        return true;
      }
      return false;
    }
  }
  return false;
}

namespace {

// Token := the first declaration along Candidate's overload chain whose
// profile Fits, marked used; False when there is none.
template <class Test>
bool Link_First_Fitting(Data_Type* Candidate, Identifier* Token, Test&& Fits) {
  for (Data_Type* X = Candidate; X != nullptr; X = Overload_Of(X)) {
    if (Fits(X)) {
      Token->Data = X;
      Set_Used(X);
      return true;
    }
  }
  return false;
}

}  // namespace

bool Matches_Through_Instance(const Profile* Wanted, const Data_Type* Candidate, const Data_Type* Instance) {
  Instance = Instance_Of_View(Candidate, Instance);
  return Instance != nullptr && Profiles_Match(Wanted, Profile_Of(Candidate), Instance);
}

void Resolve_Default(Data_Type* Candidate, const Profile* Wanted, Identifier* Token) {
  if (!Link_First_Fitting(Candidate, Token, [Wanted](const Data_Type* X) { return Conforms(Wanted, Profile_Of(X)); })) {
    Resolve_Renamed(Candidate, Wanted, Token);
  }
}

const Data_Type* Declarative_Home(const Data_Type* Region) {
  if (const auto* const Private_Part = As<Private_Block>(Region)) {
    return Private_Part->Parent;
  }
  if (const auto* const Body = As<Unit_Body>(Region); Body != nullptr && Body->Specification != nullptr) {
    return Body->Specification;
  }
  return Region;
}

bool Declared_By(const Data_Type* Candidate, const Data_Type* Unit) {
  return !Is<Used_Subprogram>(Candidate) && Declarative_Home(Parent_Of(Candidate)) == Unit;
}

bool Resolve_Renamed(Data_Type* Candidate, const Profile* Wanted, Identifier* Token, const Data_Type* Instance,
                     const Data_Type* Selected_From) {
  const auto Denotable = [Selected_From](const Data_Type* X) {
    return Selected_From == nullptr || Declared_By(X, Selected_From);
  };
  if (Link_First_Fitting(Candidate, Token, [&](const Data_Type* X) {
        return Denotable(X) && Is_Equivalent(Wanted, Profile_Of(X));
      })) {
    return true;
  }
  if (Link_First_Fitting(Candidate, Token, [&](const Data_Type* X) {
        return Denotable(X) && Matches_Through_Instance(Wanted, X, Instance);
      })) {
    return true;
  }
  if (Token::As<Operator_Symbol>(Token) != nullptr) {
    Token->Data = Predefined_Operator();
    return true;
  }
  return false;
}

}  // namespace Ada_95::Token::Data
