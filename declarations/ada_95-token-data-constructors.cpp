// The declaration model (Ada_95::Token::Data), part of its source:
// Constructors: every model object the parser makes.

#include "declarations/ada_95-token-data.hpp"

#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-cycle_guard.hpp"
#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Constructors: every model object the parser makes
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace {

// The names of the formal subprograms ever declared, never cleared
// (May_Name_Formal_Subprogram).
Names_Seen Formal_Subprogram_Names_Seen;

// Constraint_Error when Item is null: the constructors check every reference
// they store into before they change anything.
template <class T>
T* Required(T* Item, const char* What) {
  if (Item == nullptr) {
    throw Constraint_Error(std::string("null ") + What);
  }
  return Item;
}

void Require_Names(Name_Array Names) {
  for (Identifier* Name : Names) {
    Required(Name, "name in a list of names");
  }
}

}  // namespace

// ===================================================================================
// Instance actuals

std::int32_t Instance_Actuals::Length() const {
  const std::int64_t N = static_cast<std::int64_t>(Last) - First + 1;
  return N <= 0 ? 0 : static_cast<std::int32_t>(N);
}

Data_Type* Instance_Actuals::Element(std::int32_t Index) const {
  if (Index < First || Index > Last || Elements == nullptr) {
    throw Constraint_Error("index outside the actuals of an instance");
  }
  return Elements[static_cast<std::int64_t>(Index) - First];
}

Instance_Actuals* New_Instance_Actuals(const Instance_Actuals& Temporary) {
  const std::int32_t Length = Temporary.Length();
  if (Length > 0 && Temporary.Elements == nullptr) {
    throw Constraint_Error("actuals without elements");
  }
  Instance_Actuals* Copy = Storage::New<Instance_Actuals>(Pools::Object_Pool);
  if (Length > 0) {
    Copy->Elements = Storage::New_Array<Data_Type*>(Pools::Object_Pool, static_cast<std::size_t>(Length));
    for (std::int32_t I = 0; I < Length; ++I) {
      Copy->Elements[I] = Temporary.Elements[I];
    }
  }
  Copy->First = Temporary.First;
  Copy->Last = Temporary.Last;
  return Copy;
}

// ===================================================================================
// Program units

void New_Subprogram_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile) {
  Required(Name, "subprogram name");
  Required(Parent, "region");
  auto* Item = Make<Subprogram_Declaration>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Add_Overloadable(Name, Parent, Item);
  Note_Primitive(Parent, Item);
}

void New_Generic_Subprogram_Declaration(Identifier* Name, Unit_Type* Parent,
                                        Formal_Block* Formal_Part, Profile* Profile) {
  Required(Name, "generic subprogram name");
  Required(Parent, "region");
  auto* Item = Make<Generic_Subprogram_Declaration>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Item->Formal_Part = Formal_Part;
  Add_Overloadable(Name, Parent, Item);
}

Subprogram_Body* New_Subprogram_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile) {
  Required(Name, "subprogram name");
  Required(Parent, "region");
  return Add_Generic_Subprogram_Body(Make<Subprogram_Body>(Name, Parent), Profile);
}

Subprogram_Body* New_Generic_Subprogram_Body(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "subprogram name");
  Required(Parent, "region");
  auto* const Generic = As<Generic_Subprogram_Declaration>(Find_Visible(Name, Parent));
  if (Generic == nullptr) {
    return nullptr;
  }
  auto* Item = Make<Subprogram_Body>(Name, Parent);
  Item->Specification = Generic;
  return Item;
}

Subprogram_Body* Add_Generic_Subprogram_Body(Subprogram_Body* Body, Profile* Profile) {
  Required(Body, "subprogram body");
  Body->Profile = Profile;
  Add_Overloadable(Body->Name, Body->Parent, Body);
  return Body;
}

void New_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Profile* Profile, Data_Type* Target,
                             Identifier* Target_Name, const Data_Type* Instance, const Data_Type* Selected_From) {
  Required(Name, "renaming name");
  Required(Parent, "region");
  if (Target_Name != nullptr && !Resolve_Renamed(Target, Profile, Target_Name, Instance, Selected_From) &&
      Link_Renamed_Literal(Profile, Target_Name)) {
    Target = nullptr;
  }
  auto* Item = Make<Subprogram_Renaming>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Item->Renamed = Target;
  Add_Overloadable(Name, Parent, Item);
}

void New_Generic_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Data_Type* Renamed) {
  Required(Name, "renaming name");
  Required(Parent, "region");
  Required(Renamed, "renamed generic unit");
  auto* Item = Make<Generic_Subprogram_Renaming>(Name, Parent);
  Item->Renamed = Renamed;
  Declare(Name, Parent, Item);
}

void New_Entry_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family, bool Is_Family) {
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Entry_Declaration>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Item->Family = Family;
  Item->Is_Family = Is_Family || Family != nullptr;
  Add_Overloadable(Name, Parent, Item);
}

Entry_Body* New_Entry_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family, bool Is_Family) {
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Entry_Body>(Name, Parent);
  Item->Profile = Profile;
  Item->Family = Family;
  Item->Is_Family = Is_Family || Family != nullptr;
  Add_Overloadable(Name, Parent, Item);
  return Item;
}

void New_Package_Instantiation(Identifier* Name, Unit_Type* Parent, Data_Type* Generic,
                               Data_Type* Through, const Instance_Actuals& Actuals) {
  Required(Name, "instantiation name");
  Required(Parent, "region");
  auto* Item = Make<Package_Instantiation>(Name, Parent);
  Item->Generic = Generic;
  Item->Through = Through;
  Item->Actuals = New_Instance_Actuals(Actuals);
  Declare(Name, Parent, Item);
}

void New_Package_Renaming(Identifier* Name, Unit_Type* Parent, Data_Type* Target) {
  Required(Name, "renaming name");
  Required(Parent, "region");
  Set_Used(Target);  // a declaration only: an instance view stays unmarked
  auto* Item = Make<Package_Renaming>(Name, Parent);
  Item->Renamed = Target;
  Declare(Name, Parent, Item);
}

Protected_Declaration* New_Protected_Declaration(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "protected unit name");
  Required(Parent, "region");
  auto* Item = Make<Protected_Declaration>(Name, Parent);
  Declare(Name, Parent, Item);
  return Item;
}

Task_Declaration* New_Task_Declaration(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "task unit name");
  Required(Parent, "region");
  auto* Item = Make<Task_Declaration>(Name, Parent);
  // A single task runs from its activation (RM 9.2): its declaration is
  // its use.
  Item->Used = true;
  Declare(Name, Parent, Item);
  return Item;
}

Unit_Body* New_Protected_Body(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "protected body name");
  Required(Parent, "region");
  return Link_Body(Name, Parent, Make<Protected_Body>(Name, Parent));
}

Unit_Body* New_Task_Body(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "task body name");
  Required(Parent, "region");
  return Link_Body(Name, Parent, Make<Task_Body>(Name, Parent));
}

Accept_Declaration* New_Accept_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile) {
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Accept_Declaration>(Name, Parent);
  Item->Profile = Profile;
  return Item;
}

void New_Used_Subprogram(Data_Type* Item, Unit_Type* Scope, Data_Type* Instance) {
  Required(Item, "used subprogram");
  Required(Scope, "region");
  Identifier* Name = Required(Item->Name, "name of a used subprogram");
  // A direct declaration of the name that is not overloadable hides every
  // use-clause view of it: Scope's own, one Scope sees from inside (a body's
  // specification, a subprogram's parameters, a generic's formals) or the
  // nearest one outside (an enclosing region, a child unit's parent, a
  // library package that a with clause names: Scan.Scan beside with Scan;
  // use Scan;). The two are homographs, and Scope lies in the immediate
  // scope of the one not overloadable (RM 8.3(8), 8.4(10)). The view stays
  // out.
  Data_Type* Direct = Find_Inside(Name, Scope);
  if (Direct == nullptr) {
    Direct = Declaration_Outside(Name, Scope);
  }
  if (Direct != nullptr && !Is_Overloadable(Direct)) {
    return;
  }
  // A package used again where it is used already (twice in one region, in
  // a body and in its specification, in an enclosing region) makes nothing
  // more visible (RM 8.4(8)): a second view of Item would be a homograph of
  // the first, and a call could not choose between the two.
  if (Direct != nullptr && Is_Subprogram_Like(Direct) &&
      Cycle_Guard::First_Along("New_Used_Subprogram", "overload", Direct, Overload_Of, [&](Data_Type* Each) {
        const auto* const Other = As<Used_Subprogram>(Each);
        return Other != nullptr && Other->Name == Name && Other->Instance == Instance;
      }) != nullptr) {
    return;
  }
  Used_Subprogram* View;
  if (const auto* Generic = As<Generic_Subprogram_Declaration>(Item)) {
    auto* G = Storage::New<Used_Generic_Subprogram>(Pools::Object_Pool);
    G->Formal_Part = Generic->Formal_Part;
    View = G;
  } else {
    View = Storage::New<Used_Subprogram>(Pools::Object_Pool);
  }
  // The view stands for Item: same name token (not relinked), same parent.
  View->Name = Name;
  View->Parent = To<Declaration_Type>(Item).Parent;
  View->Profile = Profile_Of(Item);
  View->Instance = Instance;

  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(Scope, View, Node);
  Data_Type* Entry = Node->Declaration;
  if (!Is_Subprogram_Like(Entry)) {
    return;  // an object, type or package holds the name: the view stays out
  }
  if (Entry != View) {
    Set_Overload(View, Entry);  // heads Scope's chain for the name
    Node->Declaration = View;
    return;
  }

  // The name is new in Scope: chain to the nearest homograph outside it.
  if (Data_Type* Outer = Homograph_Outside(Name, Scope, Item)) {
    Set_Overload(View, Outer);
  }
}

// ===================================================================================
// Types

namespace {

// The declaring step of every named type: enters New in Scope and makes Name
// denote it, then completes a partial view of the name.
void Common_Type_Tail(Identifier* Name, Unit_Type* Scope, Data_Type* New) {
  if (Name == nullptr) {
    return;  // anonymous
  }
  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(Scope, New, Node);
  Name->Data = New;
  if (!Is_Compatible(Node->Declaration, New)) {
    // The region held another declaration of the name.
    Complete_Incomplete_Type(Name, New, Node);
    return;
  }
  if (Is_Exactly<Private_Block>(Scope)) {
    Complete_Private_Type(Name, static_cast<Private_Block*>(Scope), New);
  } else if (Is<Record_Type>(New)) {
    Complete_Spec_Incomplete_Type(Name, Scope);
  }
}

// A new type of class C named Name in Scope, with Parent_Type. A named type
// needs a region; an anonymous one is only returned.
template <class C>
C* Make_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Parent_Type) {
  if (Name != nullptr) {
    Required(Scope, "region of a type");
  }
  C* T = Make<C>(Name, Scope);
  T->Parent_Type = Parent_Type;
  return T;
}

template <class C>
C* New_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Parent_Type) {
  C* T = Make_Type<C>(Name, Scope, Parent_Type);
  Common_Type_Tail(Name, Scope, T);
  return T;
}


bool Is_String_Like(const Array_Definition* Definition) {
  return Definition != nullptr && Definition->Result != nullptr && Definition->Count == 1 &&
         Chain_End_Of(Definition->Result) == Root_Character_Type();
}

// A partial view's discriminant part is completed by the full view's,
// which conforms to it (RM 3.7(7), 3.10.1(4), 7.3(4)): they declare one
// discriminant each, and names resolve to the full view's, so the partial
// view's count as used, as the partial view itself does. A private type
// keeps its list; an incomplete type and a private extension keep none, and
// theirs are the defining names of the parenthesized part after the name.
void Set_Discriminants_Used(const Data_Type* Partial) {
  if (const auto* Private = As<Private_Type>(Partial)) {
    Set_Used_All(Private->Discriminants);
    return;
  }
  const Lexical_Object* T = Next_Lexical(Partial->Name);
  if (T == nullptr || T->Kind != Lexeme_Kind::LEFT_PARENTHESIS) {
    return;
  }
  for (int Depth = 0; T != nullptr; T = Next_Lexical(T)) {
    if (T->Kind == Lexeme_Kind::LEFT_PARENTHESIS) {
      ++Depth;
    } else if (T->Kind == Lexeme_Kind::RIGHT_PARENTHESIS) {
      if (--Depth == 0) return;
    } else if (const auto* Id = Token::As<Identifier>(T);
               Id != nullptr && Id->Data != nullptr && Id->Data->Name == Id && Is<Object>(Id->Data)) {
      Set_Used(Id->Data);
    }
  }
}

// The token of Partial's defining name denotes Full, Name (Full's) denotes
// Partial, and both are used, with Partial's discriminants.
void Cross_Link(Identifier* Name, Data_Type* Partial, Data_Type* Full) {
  if (Partial->Name != nullptr) {
    Partial->Name->Data = Full;
  }
  Set_Used(Full);
  Name->Data = Partial;
  Set_Used(Partial);
  Set_Discriminants_Used(Partial);
}

void Insert_Discriminants(const List& Discriminants, Declaration_Trees::Tree& Region) {
  for (Data_Type* D : List::To_Array(Discriminants)) {
    Declaration_Trees::Insert(D, Region);
  }
}

template <class Declaration, class Type>
Declaration* New_Active_Type(Identifier* Name, Unit_Type* Scope, const List& Discriminants) {
  Required(Name, "type name");
  Required(Scope, "region of a type");
  auto* D = Make<Declaration>(Name, Scope);  // in no region; Name not linked
  Insert_Discriminants(Discriminants, D->Declarations);
  auto* T = Make_Type<Type>(Name, Scope, nullptr);
  T->Declaration = D;
  Common_Type_Tail(Name, Scope, T);
  return D;
}

}  // namespace

void New_Sub_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Subtype_Mark, bool Is_Class_Wide) {
  Required(Name, "subtype name");
  auto* T = Make_Type<Sub_Type>(Name, Scope, Subtype_Mark);
  T->Is_Class_Wide = Is_Class_Wide;
  Common_Type_Tail(Name, Scope, T);
}

Enumeration_Type* New_Enumeration_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Enumeration_Type>(Name, Scope, nullptr);
}

Character_Type* New_Character_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Character_Type>(Name, Scope, Root_Character_Type());
}

Signed_Integer_Type* New_Signed_Integer_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Signed_Integer_Type>(Name, Scope, Root_Integer_Type());
}

Modular_Integer_Type* New_Modular_Integer_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Modular_Integer_Type>(Name, Scope, Root_Integer_Type());
}

Floating_Point_Type* New_Floating_Point_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Floating_Point_Type>(Name, Scope, Root_Real_Type());
}

Fixed_Point_Type* New_Fixed_Point_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Fixed_Point_Type>(Name, Scope, Root_Real_Type());
}

Record_Type* New_Record_Type(Identifier* Name, bool Is_Abstract, bool Is_Tagged, Unit_Type* Scope,
                             Data_Type* Parent_Type, const List& Discriminants) {
  const bool Tagged = Is_Tagged || Is<Tagged_Record_Type>(Parent_Type) ||
                      Is<Tagged_Private_Type>(Parent_Type) ||
                      Is<Private_Extension_Type>(Parent_Type);
  Record_Type* T;
  if (Is_Abstract && Tagged) {
    T = Make_Type<Abstract_Tagged_Record_Type>(Name, Scope, Parent_Type);
  } else if (Is_Abstract) {
    T = Make_Type<Abstract_Record_Type>(Name, Scope, Parent_Type);
  } else if (Tagged) {
    T = Make_Type<Tagged_Record_Type>(Name, Scope, Parent_Type);
  } else {
    T = Make_Type<Record_Type>(Name, Scope, Parent_Type);
  }
  T->Discriminants = Discriminants;
  Common_Type_Tail(Name, Scope, T);
  if (Name != nullptr && Parent_Type != nullptr) {
    Declare_Inherited_Subprograms(Scope, T);
  }
  return T;
}

Array_Type* New_Array_Type(Identifier* Name, Unit_Type* Scope, Array_Definition* Definition) {
  auto* T = Make_Type<Array_Type>(Name, Scope,
                                  Is_String_Like(Definition) ? Root_String_Type() : nullptr);
  T->Definition = Definition;
  Common_Type_Tail(Name, Scope, T);
  return T;
}

Subprogram_Access_Type* New_Subprogram_Access_Type(Identifier* Name, Unit_Type* Scope,
                                                   Profile* Profile) {
  auto* T = Make_Type<Subprogram_Access_Type>(Name, Scope, nullptr);
  T->Profile = Profile;
  Common_Type_Tail(Name, Scope, T);
  return T;
}

Protected_Subprogram_Access_Type* New_Protected_Subprogram_Access_Type(Identifier* Name,
                                                                       Unit_Type* Scope,
                                                                       Profile* Profile) {
  auto* T = Make_Type<Protected_Subprogram_Access_Type>(Name, Scope, nullptr);
  T->Profile = Profile;
  Common_Type_Tail(Name, Scope, T);
  return T;
}

Access_Type* New_Access_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Designated) {
  return New_Type<Access_Type>(Name, Scope, Designated);
}

Class_Access_Type* New_Class_Access_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Designated) {
  return New_Type<Class_Access_Type>(Name, Scope, Designated);
}

Derived_Type* New_Derived_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Parent_Type) {
  if (Parent_Type == nullptr) {
    // The parent's unit is not on the path: the type is still declared, as
    // a subtype or an extension of an unknown name is, so that its name, its
    // operations and its objects resolve.
    Trace("%%% new Derived_Type (FROM NULL)" + (Name == nullptr ? std::string() : Name->Image()));
  }
  // A type derived from an enumeration type, at any depth of derivation and
  // through subtypes, is an enumeration type with its parent's literals (RM
  // 3.4(7)).
  Derived_Type* const T = Is<Enumeration_Type>(Full_Type_Of(Parent_Type))
                              ? New_Type<Derived_Enumeration_Type>(Name, Scope, Parent_Type)
                              : New_Type<Derived_Type>(Name, Scope, Parent_Type);
  if (Name != nullptr) {
    Declare_Inherited_Subprograms(Scope, T);
  }
  return T;
}

Private_Extension_Type* New_Private_Extension_Type(Identifier* Name, bool Is_Abstract,
                                                   Unit_Type* Scope, Data_Type* Parent_Type) {
  Private_Extension_Type* const T = Is_Abstract
                                        ? New_Type<Abstract_Private_Extension_Type>(Name, Scope, Parent_Type)
                                        : New_Type<Private_Extension_Type>(Name, Scope, Parent_Type);
  if (Name != nullptr) {
    Declare_Inherited_Subprograms(Scope, T);
  }
  return T;
}

Incomplete_Type* New_Incomplete_Type(Identifier* Name, Unit_Type* Scope) {
  return New_Type<Incomplete_Type>(Name, Scope, nullptr);
}

Private_Type* New_Private_Type(Identifier* Name, bool Is_Tagged, Unit_Type* Scope,
                               const List& Discriminants) {
  Private_Type* T = Is_Tagged ? Make_Type<Tagged_Private_Type>(Name, Scope, nullptr)
                              : Make_Type<Private_Type>(Name, Scope, nullptr);
  T->Discriminants = Discriminants;
  Common_Type_Tail(Name, Scope, T);
  return T;
}

Protected_Declaration* New_Protected_Type(Identifier* Name, Unit_Type* Scope,
                                          const List& Discriminants) {
  return New_Active_Type<Protected_Declaration, Protected_Type>(Name, Scope, Discriminants);
}

Task_Declaration* New_Task_Type(Identifier* Name, Unit_Type* Scope, const List& Discriminants) {
  return New_Active_Type<Task_Declaration, Task_Type>(Name, Scope, Discriminants);
}

void Complete_Incomplete_Type(Identifier* Name, Data_Type* Full, Declaration_Trees::Node* Node) {
  Required(Node, "region node");
  Data_Type* Partial = Node->Declaration;
  if (!Is<Incomplete_Type>(Partial)) {
    return;  // the earlier declaration keeps the name; Name keeps denoting Full
  }
  Node->Declaration = Full;
  Cross_Link(Required(Name, "type name"), Partial, Full);
}

void Complete_Private_Type(Identifier* Name, Private_Block* Private_Part, Data_Type* Full) {
  Required(Private_Part, "private part");
  const Unit_Type* Package = Private_Part->Parent;
  if (Package == nullptr) {
    return;
  }
  Data_Type* Partial = Find_Visible(Name, Package);
  if (Partial != nullptr && Partial != Full &&
      (Is<Private_Type>(Partial) || Is<Private_Extension_Type>(Partial))) {
    Cross_Link(Name, Partial, Full);
  }
}

void Complete_Spec_Incomplete_Type(Identifier* Name, Unit_Type* Scope) {
  const auto* Body = As<Package_Body>(Scope);
  if (Body == nullptr || Body->Specification == nullptr) {
    return;
  }
  Data_Type* Partial = Find_Inside(Name, Body->Specification);
  if (Is<Incomplete_Type>(Partial)) {
    Name->Data = Partial;
    Set_Used(Partial);
    Set_Discriminants_Used(Partial);
  }
}

// ===================================================================================
// Objects, literals, end names, views

namespace {

template <class C>
List New_Listed(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                Unit_Type* Parent) {
  Require_Names(Names);
  List Result;
  for (Identifier* Name : Names) {
    C* Item = Make<C>(Name, Parent);
    Item->Used = Has_Default;
    Item->Type = Type;
    Item->Is_Class_Wide = Is_Class_Wide;
    Item->Has_Default = Has_Default;
    Name->Data = Item;
    Note_Object_Named_Like_Literal(Name, Type);
    List::Append(Item, Result);
  }
  return Result;
}

// An object of a task type (through subtypes, derivations and a partial
// view's completion), or an array of them (its component subtype so read,
// at any depth of arrays), runs its tasks from their activation (RM 9.2,
// 9.3): its declaration is its use. A quiet walk of a bounded number of
// steps: a faulty source's type cycle is reported by the walks that read the
// type.
bool Activates_Tasks(const Data_Type* Type) {
  constexpr int Longest_Walk = 64;
  for (int Step = 0; Type != nullptr && Step < Longest_Walk; ++Step) {
    if (Is<Task_Type>(Type)) {
      return true;
    }
    if (Is<Private_Type>(Type) || Is<Incomplete_Type>(Type)) {
      const Data_Type* const Full = Denoted_By_Name(Type);
      if (Full == Type) {
        return false;
      }
      Type = Full;
    } else if (const auto* const Array = As<Array_Type>(Type); Array != nullptr && Array->Definition != nullptr) {
      Type = Array->Definition->Result;
    } else if (Is<Sub_Type>(Type) || Is<Derived_Type>(Type)) {
      Type = static_cast<const Type_Declaration*>(Type)->Parent_Type;
    } else {
      return false;
    }
  }
  return false;
}

template <class C>
C* Make_Object(Identifier* Name, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
               Unit_Type* Scope) {
  C* Item = Make<C>(Name, Scope);
  Item->Type = Type;
  Item->Is_Class_Wide = Is_Class_Wide;
  Item->Has_Default = Has_Default;
  Note_Object_Named_Like_Literal(Name, Type);
  return Item;
}

// The deferred constant that a full constant named Name completes: declared
// in the visible part of the package whose private part Scope is.
Incomplete_Object* Deferred_Constant(Identifier* Name, Unit_Type* Scope) {
  if (!Is<Private_Block>(Scope) || Scope->Parent == nullptr) {
    return nullptr;
  }
  return As<Incomplete_Object>(Find_Visible(Name, Scope->Parent));
}

}  // namespace

List New_Components(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                    Unit_Type* Parent) {
  return New_Listed<Object>(Names, Type, Is_Class_Wide, Has_Default, Parent);
}

List New_Parameters(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                    Unit_Type* Parent) {
  return New_Listed<Parameter>(Names, Type, Is_Class_Wide, Has_Default, Parent);
}

void New_Object(Identifier* Name, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                Unit_Type* Scope) {
  Required(Name, "object name");
  Required(Scope, "region");
  Declare(Name, Scope, Make_Object<Object>(Name, Type, Is_Class_Wide, Has_Default, Scope));
}

void New_Objects(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                 Unit_Type* Scope) {
  Require_Names(Names);
  Required(Scope, "region");
  const bool Active = Activates_Tasks(Type);
  for (Identifier* Name : Names) {
    auto* const Item = Make_Object<Object>(Name, Type, Is_Class_Wide, Has_Default, Scope);
    Item->Used = Active;
    Declare(Name, Scope, Item);
  }
}

void New_Constants(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                   Unit_Type* Scope) {
  Require_Names(Names);
  Required(Scope, "region");
  for (Identifier* Name : Names) {
    if (!Has_Default) {
      Declare(Name, Scope, Make_Object<Incomplete_Object>(Name, Type, Is_Class_Wide, false, Scope));
      continue;
    }
    auto* Full = Make_Object<Complete_Object>(Name, Type, Is_Class_Wide, true, Scope);
    Incomplete_Object* Partial = Deferred_Constant(Name, Scope);
    Full->Partial = Partial;
    Declare(Name, Scope, Full);
    if (Partial != nullptr) {
      Full->Used = true;
      Partial->Completion = Full;
    }
  }
}

void New_Exceptions(Name_Array Names, Unit_Type* Scope) {
  Require_Names(Names);
  Required(Scope, "region");
  for (Identifier* Name : Names) {
    Declare(Name, Scope, Make<Exception_Object>(Name, Scope));
  }
}

void New_Enumeration_Value(Identifier* Name, Unit_Type* Parent, Data_Type* Type) {
  Required(Name, "literal name");
  Enumeration_Type& Enumeration = To<Enumeration_Type>(Type);
  const std::int32_t Position = Enumeration.Literal_Count + 1;
  auto* Literal = Make<Enumeration_Value>(Name, Parent);
  Literal->Type = &Enumeration;
  Literal->Position = Position;
  Name->Data = Literal;
  Declaration_Trees::Insert(Literal, Enumeration.Literals);
  Note_Literal_Name(Name->Name);
  Enumeration.Literal_Count = Position;
  Enumeration.Has_Character_Literal = Enumeration.Has_Character_Literal || Token::Is<Character_Literal>(Name);
}

void New_End_Identifier(Identifier* Token, Data_Type* Declaration) {
  Required(Token, "end name");
  Required(Declaration, "declaration of an end name");
  auto* End = Storage::New<End_Identifier>(Pools::Object_Pool);
  End->Name = Declaration->Name;
  Token->Data = End;
}

Instantiated_Item* New_Instantiated_Item(Data_Type* Item, Data_Type* Instance) {
  Required(Item, "item of an instance view");
  Instantiated_Item* View;
  if (Is<Type_Declaration>(Item) || Is<Formal_Type>(Item) || Is<Instantiated_Type>(Item)) {
    View = Storage::New<Instantiated_Type>(Pools::Object_Pool);
  } else {
    View = Storage::New<Instantiated_Item>(Pools::Object_Pool);
  }
  View->Name = Item->Name;
  View->Item = Item;
  View->Instance = Instance;
  return View;
}

Block* New_Handler_Block(Identifier* Choice_Name, Unit_Type* Parent) {
  Required(Choice_Name, "choice parameter name");
  Required(Parent, "enclosing unit");
  // A library without Ada.Exceptions (not on the search paths, or no package
  // specification there) must not end the analysis of the file: the choice
  // parameter is then declared without a type.
  Data_Type* Occurrence = nullptr;
  try {
    Occurrence = Exception_Occurrence_Type();
  } catch (const Constraint_Error&) {
    Log::Write("??? New_Handler_Block - Ada.Exceptions unavailable");
  }
  Block* Handler = New_Block(nullptr, Parent);
  New_Object(Choice_Name, Occurrence, false, false, Handler);
  return Handler;
}

// ===================================================================================
// Profiles

Profile* To_Profile(const List& Parameters) { return To_Function_Profile(Parameters, nullptr); }

Profile* To_Function_Profile(const List& Parameters, Data_Type* Result) {
  const auto Elements = List::To_Array(Parameters);
  Profile* P = New_Profile(static_cast<std::int32_t>(Elements.size()), Result);
  for (std::size_t I = 0; I < Elements.size(); ++I) {
    P->Parameters[I] = Elements[I];
  }
  return P;
}

std::int32_t Parameter_Position_Of(const Profile* Profile, Identifier* Name) {
  if (Profile == nullptr || Name == nullptr || Name->Name == nullptr) {
    return 0;
  }
  for (std::int32_t I = 1; I <= Profile->Count; ++I) {
    Data_Type* P = Profile->Parameter(I);
    if (!Is<Object>(P) || P->Name == nullptr || P->Name->Name == nullptr) {
      return 0;  // a profile that cannot be read ends the search
    }
    if (P->Name->Name->Id == Name->Name->Id) {
      Name->Data = P;
      return I;
    }
  }
  return 0;
}

bool Has_Default_At(const Profile* Profile, std::int32_t Position) {
  if (Profile == nullptr) {
    return false;
  }
  const auto* P = As<Object>(Profile->Parameter(Position));
  return P != nullptr && P->Has_Default;
}

bool Is_Class_Wide_At(const Profile* Profile, std::int32_t Position) {
  if (Profile == nullptr) {
    return false;
  }
  const auto* P = As<Object>(Profile->Parameter(Position));
  return P != nullptr && P->Is_Class_Wide;
}

Object* Parameter_At(const Profile* Profile, std::int32_t Position) {
  if (Profile == nullptr || Position < 1 || Position > Profile->Count) {
    return nullptr;
  }
  Data_Type* P = Profile->Parameter(Position);
  if (P == nullptr) {
    return nullptr;
  }
  if (auto* O = As<Object>(P)) {
    return O;
  }
  Trace("%%% Parameter type: " + std::string(Full_Class_Name_Of(P)));
  return nullptr;
}

Data_Type* Actual_Type_Of(const Data_Type* Formal, const Data_Type* Instance) {
  const std::int32_t Position = To<Formal_Declaration>(Formal).Position;
  try {
    const Instance_Actuals* Actuals = Required(Actuals_Giving(Formal, To<Package_Instantiation>(Instance)),
                                               "actuals of an instance");
    if (Position > Actuals->Length()) {
      return nullptr;
    }
    return Actuals->Element(Position);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("!!! Data.Actual_Type_Of ", X);
    return nullptr;
  }
}

// ===================================================================================
// Generic formals

namespace {

void Number(Formal_Declaration& Formal, Formal_Block& Block) {
  Block.Count = Block.Count + 1;
  Formal.Position = Block.Count;
}

// Numbers Formal, declares it in Block (the name's first formal stays) and
// makes Name denote it.
void Declare_Formal(Identifier* Name, Formal_Declaration* Formal, Formal_Block* Block) {
  Number(*Formal, *Block);
  Declare(Name, Block, Formal);
}

// The type object (class C) of a new formal type, which is what Name denotes.
template <class C>
C* New_Formal_Type(Identifier* Name, Formal_Block* Block, Data_Type* Parent_Type = nullptr) {
  Required(Name, "formal type name");
  Required(Block, "formal part");
  auto* T = Make<C>(Name, Block);  // in no region; Name does not denote it
  T->Parent_Type = Parent_Type;
  auto* F = Make<Formal_Type>(Name, Block);
  F->Entity = T;
  Declare_Formal(Name, F, Block);
  return T;
}

}  // namespace

void New_Formal_Discrete_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Discrete_Type>(Name, Block);
}

void New_Formal_Signed_Integer_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Signed_Integer_Type>(Name, Block);
}

void New_Formal_Modular_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Modular_Integer_Type>(Name, Block);
}

void New_Formal_Floating_Point_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Floating_Point_Type>(Name, Block);
}

void New_Formal_Fixed_Point_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Fixed_Point_Type>(Name, Block);
}

void New_Formal_Decimal_Fixed_Point_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Fixed_Point_Type>(Name, Block);
}

void New_Formal_Private_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Private_Type>(Name, Block);
}

void New_Formal_Tagged_Or_Limited_Private_Type(Identifier* Name, Formal_Block* Block) {
  New_Formal_Type<Private_Type>(Name, Block);
}

void New_Formal_Access_Type(Identifier* Name, Data_Type* Designated, Formal_Block* Block) {
  New_Formal_Type<Access_Type>(Name, Block, Designated);
}

void New_Formal_Derived_Type(Identifier* Name, Data_Type* Ancestor, Formal_Block* Block) {
  New_Formal_Type<Derived_Type>(Name, Block, Ancestor);
}

void New_Formal_Array_Type(Identifier* Name, Array_Definition* Definition, Formal_Block* Block) {
  New_Formal_Type<Array_Type>(Name, Block)->Definition = Definition;
}

void New_Formal_Objects(Name_Array Names, Data_Type* Type, bool Has_Default, Formal_Block* Block) {
  Require_Names(Names);
  Required(Block, "formal part");
  for (Identifier* Name : Names) {
    auto* F = Make<Formal_Object>(Name, Block);
    F->Entity = Type;
    F->Has_Default = Has_Default;
    Note_Object_Named_Like_Literal(Name, Type);
    Declare_Formal(Name, F, Block);
  }
}

void New_Formal_Subprogram(Identifier* Name, Identifier* Default, Profile* Profile, Formal_Block* Block,
                           bool Box_Default) {
  Required(Name, "formal subprogram name");
  Required(Block, "formal part");
  auto* F = Make<Formal_Subprogram>(Name, Block);
  if (Name->Name != nullptr) {
    Formal_Subprogram_Names_Seen.Add(Name->Name);
  }
  F->Entity = F;
  F->Default = Default;
  F->Box_Default = Box_Default;
  F->Profile = Profile;
  if (Default != nullptr && Default->Data == nullptr) {
    Default->Data = F;  // an unresolved default denotes the formal itself
  }
  Number(*F, *Block);
  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(Block, F, Node);
  Name->Data = F;
  Data_Type* Entry = Node->Declaration;
  if (Entry != F && Is<Formal_Subprogram>(Entry)) {
    Node->Declaration = F;
    F->Overload = Entry;
  }
}

bool May_Name_Formal_Subprogram(Compound_Names::Name Name) {
  return Name != nullptr && Formal_Subprogram_Names_Seen.May_Hold(Name);
}

void New_Formal_Package(Identifier* Name, Data_Type* Generic, const Instance_Actuals* Actual_Part,
                        Formal_Block* Block) {
  Required(Name, "formal package name");
  Required(Block, "formal part");
  auto* F = Make<Formal_Package>(Name, Block);
  F->Entity = F;
  F->Generic = Generic;
  F->Actual_Part = Actual_Part == nullptr ? nullptr : New_Instance_Actuals(*Actual_Part);
  Declare_Formal(Name, F, Block);
}

}  // namespace Ada_95::Token::Data
