/*
 * Builds and queries the declaration model that name resolution runs on: region lookups for each
 * unit class, the parser's constructors for declarations, types, formals and library units, body
 * completion and overload chains, type compatibility walks, predefined singletons, and each unit's
 * with-clause context. A declaration is entered in its region's name-keyed tree, where the first
 * declaration of a name keeps the entry, and its defining token is pointed at it through
 * Identifier::Data; subprogram homographs hang off that entry through Overload links. Model
 * objects come from Pools::Object_Pool and are not freed here. Namespace-level state is shared by
 * every caller: the cycle guard's depth and report flag, the root singletons that
 * Create_Predefined must make before the Root_*_Type accessors answer, and the cached Boolean,
 * Tag, Exception_Occurrence and Address declarations.
 */
#include "declarations/ada_95-token-data.hpp"

#include <exception>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "server/library.hpp"

namespace Ada_95::Token::Data {

// Fails the build when the class table changes its number of classes or the last class under
// Data_Type or Subprogram_Body, so any change to the table has to be met here first.
static_assert(Classes::Count == 97, "the model has 97 classes");
static_assert(Classes::Last_Of(Class_Id::Data_Type) == Class_Id::Task_Declaration);
static_assert(Classes::Last_Of(Class_Id::Subprogram_Body) ==
              Class_Id::Library_Subprogram_Renaming);

namespace {

// Counted at compile time over Classes::Table: an entry whose Kind is No_Kind has no objects, so
// of the 97 classes checked above, 82 must carry a kind.
constexpr int Concrete_Count() {
  int N = 0;
  for (const auto& I : Classes::Table) {
    N += I.Kind == No_Kind ? 0 : 1;
  }
  return N;
}
static_assert(Concrete_Count() == 82, "82 classes have objects");

// Two failures with distinct messages, a missing token and a token not yet given a name, both
// raised before any key can reach a tree lookup.
Compound_Names::Name Name_Of_Token(const Identifier* Token) {
  if (Token == nullptr) {
    throw Constraint_Error("null name token");
  }
  if (Token->Name == nullptr) {
    throw Constraint_Error("name token without a name");
  }
  return Token->Name;
}

const Unit_Type& Unit_Of(const Data_Type* Unit) { return To<Unit_Type>(Unit); }

// The enclosing unit of a declaration; null for anything else.
Unit_Type* Parent_Of(const Data_Type* Item) {
  // Is is False for null (Abstract_Ancestor_Of relies on that too), so a null item or any object
  // that is no Declaration_Type gives null without a cast.
  return Is<Declaration_Type>(Item) ? static_cast<const Declaration_Type*>(Item)->Parent : nullptr;
}

// A new object of class C in the current bucket, named Name, in Parent.
template <class C>
C* Make(Identifier* Name, Unit_Type* Parent) {
  // Only stores Name and Parent: the object is neither entered in Parent's region nor linked from
  // Name. Callers do that through Declare, Add_Overloadable or Common_Type_Tail, or leave it out,
  // as New_Active_Type does for its declaration.
  C* Item = Storage::New<C>(Pools::Object_Pool);
  Item->Name = Name;
  Item->Parent = Parent;
  return Item;
}

// Enters Item in Parent's region (the name's first declaration stays) and
// makes Name denote it.
void Declare(Identifier* Name, Unit_Type* Parent, Data_Type* Item) {
  // Add_Declaration checks the key first and leaves an earlier declaration of the name in the
  // tree, yet Name is linked to Item regardless: a second declaration of a name is then reachable
  // through its token but not by lookup in Parent.
  Add_Declaration(Parent, Item);
  Name->Data = Item;
}

// The first parameter of the profile with that name, or null.
Data_Type* Find_Parameter(Compound_Names::Name Name, const Profile* P) {
  // Names are compared by Id, so two name objects with the same Id match; entries without a name
  // are skipped rather than failing, and a null profile reads as one without parameters.
  if (Name == nullptr) {
    throw Constraint_Error("name sought among parameters is null");
  }
  if (P == nullptr) {
    return nullptr;
  }
  for (std::int32_t I = 0; I < P->Count; ++I) {
    Data_Type* Item = P->Parameters[I];
    if (Item != nullptr && Item->Name != nullptr && Item->Name->Name != nullptr &&
        Item->Name->Name->Id == Name->Id) {
      return Item;
    }
  }
  return nullptr;
}

// Inserts Declaration in Tree unless its name is there; the node that holds
// the name afterwards.
Declaration_Trees::Node* Insert_In(Data_Type* Declaration, Declaration_Trees::Tree& Tree) {
  // Node receives the node holding the name afterwards, either the new one or an older
  // declaration; callers compare Node->Declaration with what they passed to tell whether the name
  // was new.
  Declaration_Trees::Node* Node = nullptr;
  Declaration_Trees::Insert_Or_Find(Declaration, Tree, Node);
  return Node;
}

// Own tree, then what the specification sees from inside.
Data_Type* Find_In_Body(Compound_Names::Name Name, const Unit_Body& B) {
  // The body's own declarations hide the specification's; Find_Inside on the specification also
  // searches its private part, which is visible from the body.
  if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, B.Declarations)) {
    return Found;
  }
  return B.Specification == nullptr ? nullptr : B.Specification->Find_Inside(Name);
}

}  // namespace

// The Parameters slots are allocated here but filled by the callers (To_Function_Profile,
// Create_Predefined) before the profile is read; Count zero leaves Parameters null, so readers
// must go by Count and not by the pointer.
Profile* New_Profile(std::int32_t Count, Data_Type* Result) {
  if (Count < 0) {
    throw Constraint_Error("negative parameter count");
  }
  Profile* P = Storage::New<Profile>(Pools::Object_Pool);
  P->Count = Count;
  P->Result = Result;
  P->Parameters = Count == 0 ? nullptr
                             : Storage::New_Array<Data_Type*>(Pools::Object_Pool,
                                                              static_cast<std::size_t>(Count));
  return P;
}

// -- Region operations -----------------------------------------------------------

Declaration_Trees::Node* Unit_Type::Insert_Declaration(Data_Type*) {
  // The default for unit classes without a region: declaring into one is a Program_Error naming
  // the class, since there is no tree to hold the declaration.
  throw Program_Error(std::string("insertion into a unit without a region: ") +
                      std::string(Classes::Of(Tag).Simple_Name));
}

// Defaults: nothing is visible, and Find_Inside falls back to Find_Visible, so a class that
// overrides only Find_Visible answers the same from inside and from outside.
Data_Type* Unit_Type::Find_Visible(Compound_Names::Name) const { return nullptr; }
Data_Type* Unit_Type::Find_Inside(Compound_Names::Name Name) const { return Find_Visible(Name); }

// Both lookups go through to the renamed unit when it is a Unit_Declaration; a renamed instance
// view or anything else answers null for every name.
Data_Type* Package_Renaming::Find_Visible(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Visible(Name);
}

Data_Type* Package_Renaming::Find_Inside(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Inside(Name);
}

Declaration_Trees::Node* Block_Type::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Declarations);
}

Data_Type* Block_Type::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

// An accept statement's region is its entry's parameters only; nothing declared around it is
// searched here.
Data_Type* Accept_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Find_Parameter(Name, Profile);
}

Data_Type* Package_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Active_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

// Local declarations hide parameters, which hide the formals of a generic specification; a body
// whose specification is not generic, or has no formal part, adds nothing after the parameters.
Data_Type* Subprogram_Body::Find_Visible(Compound_Names::Name Name) const {
  if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, Declarations)) {
    return Found;
  }
  if (Data_Type* Found = Find_Parameter(Name, Profile)) {
    return Found;
  }
  const auto* Generic = As<Generic_Subprogram_Declaration>(Specification);
  if (Generic != nullptr && Generic->Formal_Part != nullptr) {
    return Declaration_Trees::Find_Declaration(Name, Generic->Formal_Part->Declarations);
  }
  return nullptr;
}

Declaration_Trees::Node* Package_Specification::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Visible_Part);
}

Data_Type* Package_Specification::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Visible_Part);
}

// Private part first, so a full declaration there is found before a partial view of the same name
// in the visible part; a specification without a private part answers as Find_Visible does.
Data_Type* Package_Specification::Find_Inside(Compound_Names::Name Name) const {
  if (Private_Part != nullptr) {
    if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, Private_Part->Declarations)) {
      return Found;
    }
  }
  return Declaration_Trees::Find_Declaration(Name, Visible_Part);
}

// The formal part is searched last, so a declaration of the package hides a formal of the same
// name; Find_Inside below does the same after the private part.
Data_Type* Generic_Package_Declaration::Find_Visible(Compound_Names::Name Name) const {
  if (Data_Type* Found = Package_Specification::Find_Visible(Name)) {
    return Found;
  }
  return Formal_Part == nullptr ? nullptr : Formal_Part->Find_Visible(Name);
}

Data_Type* Generic_Package_Declaration::Find_Inside(Compound_Names::Name Name) const {
  if (Data_Type* Found = Package_Specification::Find_Inside(Name)) {
    return Found;
  }
  return Formal_Part == nullptr ? nullptr : Formal_Part->Find_Visible(Name);
}

Declaration_Trees::Node* Active_Declaration::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Declarations);
}

Data_Type* Active_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

// -- Checked entry points -----------------------------------------------------------

Declaration_Kind Kind_Of(const Data_Type* Item) {
  // The checked form of the virtual Kind_Of; the switches further down call Item->Kind_Of()
  // directly, after null tests of their own.
  if (Item == nullptr) {
    throw Constraint_Error("kind of a null model object");
  }
  return Item->Kind_Of();
}

Library::Library_Entry* Library_Entry_Of(const Data_Type* Unit) {
  return Unit_Of(Unit).Library_Entry_Of();
}

bool Is_Library_Unit(const Data_Type* Unit) { return Library_Entry_Of(Unit) != nullptr; }

// Key_Of runs first and throws for a declaration without a name token or name, so a region tree
// never receives an entry without a key; the resulting node is dropped here, while
// Insert_Declaration below hands it back.
void Add_Declaration(Data_Type* Unit, Data_Type* Declaration) {
  Unit_Type& U = To<Unit_Type>(Unit);
  Key_Of(Declaration);
  U.Insert_Declaration(Declaration);
}

void Insert_Declaration(Data_Type* Unit, Data_Type* Declaration, Declaration_Trees::Node*& Node) {
  Unit_Type& U = To<Unit_Type>(Unit);
  Key_Of(Declaration);
  Node = U.Insert_Declaration(Declaration);
}

// Both lookups take the key from the token, failing for a null or unnamed token, and dispatch on
// the unit's class, so the region rules above (body before specification, private before visible,
// formals last) apply.
Data_Type* Find_Visible(const Identifier* Name, const Data_Type* Unit) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  return Unit_Of(Unit).Find_Visible(Key);
}

Data_Type* Find_Inside(const Identifier* Name, const Data_Type* Unit) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  return Unit_Of(Unit).Find_Inside(Key);
}

Compound_Names::Name Key_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("null declaration");
  }
  return Name_Of_Token(Item->Name);
}

// -- Regions made here ------------------------------------------------------------------

Block* New_Block(Identifier* Name, Unit_Type* Parent) {
  // A labelled block is linked from its label but entered in no region, so it is reached through
  // the token only; an unlabelled block is reachable only through the returned pointer.
  Block* B = Make<Block>(Name, Parent);
  if (Name != nullptr) {
    Name->Data = B;
  }
  return B;
}

// The private part shares the package's name token and has the package as Parent; once
// Private_Part is set, Find_Inside of the package searches it first.
Private_Block* New_Private_Block(Data_Type* Spec) {
  Package_Specification& S = To<Package_Specification>(Spec);
  Private_Block* B = Make<Private_Block>(S.Name, &S);
  S.Private_Part = B;
  return B;
}

// A formal part has no name; Number gives each formal declared in it its position.
Formal_Block* New_Formal_Block(Unit_Type* Parent) {
  return Make<Formal_Block>(nullptr, Parent);
}

// -- Marks and names -------------------------------------------------------------------

void Set_Used(Data_Type* Item) {
  // Anything that is no Declaration_Type, null included, is left unmarked, so callers may pass
  // whatever a token denotes.
  if (Declaration_Type* D = As<Declaration_Type>(Item)) {
    D->Used = true;
  }
}

// At most Count nodes are visited and a null link ends the walk early, so a list whose Count and
// links disagree stops at the shorter of the two.
void Set_Used_All(const List& Items) {
  const List_Node* N = Items.First;
  for (std::int32_t I = 0; I < Items.Count && N != nullptr; ++I, N = N->Next) {
    Set_Used(N->Element);
  }
}

// Key_Of throws for an unnamed declaration, so every element that Find_In_List reaches must be
// named.
bool Same_Name(Compound_Names::Name Name, const Data_Type* Declaration) {
  if (Name == nullptr) {
    throw Constraint_Error("null name");
  }
  return Key_Of(Declaration)->Id == Name->Id;
}

Data_Type* Find_In_List(Compound_Names::Name Name, const List& Items) {
  const List_Node* N = Items.First;
  for (std::int32_t I = 0; I < Items.Count && N != nullptr; ++I, N = N->Next) {
    if (Same_Name(Name, N->Element)) {
      return N->Element;
    }
  }
  return nullptr;
}

// Example: for X declared in package P, nested in library package Q whose parent is Standard, the
// loop pushes P, then Q, and skips Standard, which has no parent, giving "Q.P." followed by
// Suffix. Nameless regions such as unlabelled blocks and formal parts add nothing.
std::string Full_Name(std::string_view Suffix, const Data_Type* Declaration) {
  // Iterative form of the recursion: each named enclosing unit that has a
  // parent of its own prefixes its name.
  std::vector<const Identifier*> Prefixes;
  const Data_Type* D = Declaration;
  while (const Declaration_Type* Decl = As<Declaration_Type>(D)) {
    const Unit_Type* P = Decl->Parent;
    if (P == nullptr) {
      break;
    }
    if (P->Name != nullptr && P->Parent != nullptr) {
      Prefixes.push_back(P->Name);
    }
    D = P;
  }
  std::string Result;
  for (auto I = Prefixes.rbegin(); I != Prefixes.rend(); ++I) {
    Result += (*I)->Image();
    Result += '.';
  }
  Result += Suffix;
  return Result;
}

// Empty for null or a nameless object, which is what Report then prints after "type cycle at" for
// an anonymous type.
std::string Full_Name_Of(const Data_Type* Declaration) {
  if (Declaration == nullptr || Declaration->Name == nullptr) {
    return "";
  }
  return Full_Name(Declaration->Name->Image(), Declaration);
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Types: walks along type links and the cycle guard
// =============================================================================

namespace Ada_95::Token::Data {

namespace Cycle_Guard {

namespace {
// Plain namespace-scope state shared by every guarded walk, nested ones included: Covers runs
// Abstract_Ancestor_Of walks inside its own walk.
int Depth = 0;         // guarded operations running
bool Reported = false;  // a cycle record written within the outermost one
}  // namespace

// Only the outermost Scope clears Reported on exit, so one outermost call writes at most one cycle
// record however many nested walks meet cycles, and the next outermost call may write again.
Scope::Scope() { ++Depth; }

Scope::~Scope() {
  if (--Depth == 0) {
    Reported = false;
  }
}

void Report(const char* Operation, const Data_Type* At) {
  if (Reported) {
    return;
  }
  Reported = true;
  Log::Write(std::string("??? ") + Operation + " - type cycle at " + Full_Name_Of(At));
}

}  // namespace Cycle_Guard

namespace {

// The declaration that a type's name token denotes now (the full type once
// a completion has redirected the token); the type itself when nameless.
const Data_Type* Denoted_By_Name(const Data_Type* Type) {
  // Cross_Link points a completed partial view's own token at the full type, so reading the token
  // gives the full type while the partial object is unchanged; an uncompleted view's token still
  // denotes the view itself.
  return Type->Name == nullptr ? Type : Type->Name->Data;
}

const Data_Type* Parent_Type_Of(const Data_Type* Type) {
  // Unchecked cast: each caller tests the object's class first (a type declaration, subtype,
  // derived type or access type).
  return static_cast<const Type_Declaration*>(Type)->Parent_Type;
}

// An incomplete type resolved through its name token, then through the
// package body when the token still denotes an incomplete type.
const Data_Type* Completion_Of(const Data_Type* Incomplete) {
  // Null when no body completes the name yet; a body lookup that falls back to the private part
  // may also answer the incomplete view itself, which then ends a reducing walk as its answer.
  const Data_Type* X = Denoted_By_Name(Incomplete);
  if (Is<Incomplete_Type>(X)) {
    X = Body_Completion_Of(X);
  }
  return X;
}

// Brent's test for the walks that end silently on a cycle (no record): a
// chain of links that comes back ends.
class Chain_Guard {
 public:
  // Brent's scheme: mark_ is a saved position moved forward after 1, 2, 4, … steps, so a chain
  // that comes back meets the mark within a bounded number of steps and no set of seen types is
  // kept. Example for A → B → A: Step (B) moves the mark to B, Step (A) counts one, Step (B) meets
  // the mark and answers False.
  explicit Chain_Guard(const Data_Type* Start) : mark_(Start) {}
  // False when Next was met before.
  bool Step(const Data_Type* Next) {
    if (Next == mark_) {
      return false;
    }
    if (++steps_ == limit_) {
      mark_ = Next;
      steps_ = 0;
      limit_ *= 2;
    }
    return true;
  }

 private:
  const Data_Type* mark_;
  std::int64_t steps_ = 0;
  std::int64_t limit_ = 1;
};

// The end of X's chain of Parent_Type links, X itself when the chain leaves
// the type declarations (a formal type, an instance view). Parent types are
// set to older objects, so the chain is finite; a repeat is taken as no end.
const Data_Type* Chain_End_Of(const Data_Type* X) {
  // X itself, not the last type reached, comes back when the chain leaves the type declarations or
  // repeats. Example: T → S → R with R's Parent_Type null gives R, while T whose Parent_Type is a
  // formal type gives T; Is_Compatible compares this end with a root singleton.
  if (!Is<Type_Declaration>(X)) {
    return X;
  }
  const Data_Type* Current = X;
  Chain_Guard Guard(X);
  for (;;) {
    const Data_Type* Next = Parent_Type_Of(Current);
    if (Next == nullptr) {
      return Current;
    }
    if (!Is<Type_Declaration>(Next) || !Guard.Step(Next)) {
      return X;
    }
    Current = Next;
  }
}

// Root_Access is excluded because Is_Compatible tests it first, against any access type;
// Root_String is named apart, as Is_Specific also tests it apart from Root_Type.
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
Data_Type* Reduce(const char* Operation, const Data_Type* Type) {
  // Example: a subtype S of a derived enumeration type D of enumeration type E reduces S → D → E
  // under both instances. For a type R derived from record P, Full_Type_Of answers R and
  // Derivation_Root_Of answers P. A missing completion, or a replaced type without Parent_Type,
  // gives null.
  if (Type == nullptr) {
    return nullptr;
  }
  return Cycle_Guard::Walk(Operation, Type, [](const Data_Type* X) {
    if (Is<Incomplete_Type>(X)) {
      X = Completion_Of(X);
      if (X == nullptr) {
        return Cycle_Guard::Answer(nullptr);
      }
    }
    const bool Replace = Is<Sub_Type>(X) || (Every_Derived_Type ? Is<Derived_Type>(X)
                                                                : Is<Derived_Enumeration_Type>(X));
    if (!Replace) {
      return Cycle_Guard::Answer(X);
    }
    const Data_Type* Parent = Parent_Type_Of(X);
    return Parent == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Parent);
  });
}

}  // namespace

Data_Type* Full_Type_Of(const Data_Type* Type) { return Reduce<false>("Full_Type_Of", Type); }

Data_Type* Derivation_Root_Of(const Data_Type* Type) { return Reduce<true>("Derivation_Root_Of", Type); }

// Two places can hold the completion. With a body for the package P of the private part, the name
// is looked up there. Without one, P must be a package nested in a unit Q that has a body: P's
// body is found by P's name in Q's body, and the name is sought in it. A package body's lookup
// falls back to its specification from inside, so the answer may be the incomplete view itself.
Data_Type* Body_Completion_Of(const Data_Type* Incomplete) {
  const auto* I = static_cast<const Declaration_Type*>(Incomplete);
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

// The walk starts at Type's Parent_Type, not at Type. Example: C derived from B derived from
// abstract tagged A: B is not abstract, its parent A is, so the answer is A. When nothing above is
// abstract the top of the chain is the answer; null when Type has no Parent_Type that is a type
// declaration, or an incomplete view cannot be completed.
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

bool Covers(const Data_Type* Type, const Data_Type* Class_Access) {
  // This Scope makes Covers the outermost guarded operation, so its own walk and the
  // Abstract_Ancestor_Of walks inside it write at most one cycle record together.
  Cycle_Guard::Scope Guard;
  // Example: designated type D derived from abstract A, itself derived from a record R that is not
  // abstract: the walk visits A, then R (the top), then ends, so Covers is True for A or R and
  // False for other types, D included unless D is itself abstract tagged.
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

// The order of the tests decides: root types first, then class-wide access, partial views, access
// types and instance views. Example: with Left a signed integer type T and Right Root_Integer, the
// chain of T ends at Root_Integer, so they are compatible. Identical pointers, both null included,
// are compatible; one null is not.
bool Is_Compatible(const Data_Type* Left, const Data_Type* Right) {
  if (Left == Right) {
    return true;
  }
  if (Left == nullptr || Right == nullptr) {
    return false;
  }
  // Any access type matches Root_Access, on either side.
  if (Is_Exactly<Root_Access>(Right)) {
    return Is<Access_Type>(Left);
  }
  if (Is_Other_Root(Right)) {
    return Chain_End_Of(Left) == Right;
  }
  if (Is_Exactly<Root_Access>(Left)) {
    return Is<Access_Type>(Right);
  }
  if (Is_Other_Root(Left)) {
    return Chain_End_Of(Right) == Left;
  }
  if (Is<Class_Access_Type>(Left) && Is<Type_Declaration>(Right)) {
    return Covers(Right, Left);
  }
  if (Is<Class_Access_Type>(Right) && Is<Type_Declaration>(Left)) {
    return Covers(Left, Right);
  }
  // A partial view matches only what its own token now denotes: its full type once Cross_Link has
  // redirected the token, else nothing beyond the identity tested above.
  if (Is_Partial_View(Left)) {
    return Right == Denoted_By_Name(Left);
  }
  if (Is_Partial_View(Right)) {
    return Left == Denoted_By_Name(Right);
  }
  // Two named access types are distinct even when they designate the same type; when either is
  // anonymous their designated types decide, recursively.
  if (Is_Exactly<Access_Type>(Left) && Is_Exactly<Access_Type>(Right)) {
    if (Left->Name != nullptr && Right->Name != nullptr) {
      return false;
    }
    return Is_Compatible(Parent_Type_Of(Left), Parent_Type_Of(Right));
  }
  // Two views are one type only for the same item through the same instance; a view against
  // anything else compares the item it stands for.
  const bool Left_View = Is<Instantiated_Item>(Left);
  const bool Right_View = Is<Instantiated_Item>(Right);
  if (Left_View && Right_View) {
    const auto* L = static_cast<const Instantiated_Item*>(Left);
    const auto* R = static_cast<const Instantiated_Item*>(Right);
    return L->Item == R->Item && L->Instance == R->Instance;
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
// Predefined environment: singletons and cached declarations
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

// A cached declaration and the unit it was taken from.
struct Cache {
  // Unit records where the declaration was taken from, so Forget_Unit can drop exactly the entries
  // of one unit.
  Data_Type* Declaration = nullptr;
  const Unit_Type* Unit = nullptr;

  void Forget() { *this = Cache{}; }
};

// Boolean is set eagerly by Set_Standard; Tag, Exception_Occurrence and Address are looked up on
// first use by Lazily.
Cache Boolean;
Cache Tag;
Cache Exception_Occurrence;
Cache Address;

// Made by Create_Predefined and null before that or after Release_Predefined; the accessors go
// through Made, which throws for null.
Data_Type* The_Pragma = nullptr;
Data_Type* The_Operator = nullptr;
Data_Type* The_Root_Character = nullptr;
Data_Type* The_Root_Access = nullptr;
Data_Type* The_Root_Integer = nullptr;
Data_Type* The_Root_Real = nullptr;
Data_Type* The_Root_String = nullptr;

template <class T>
T* Make_Singleton() {
  return Storage::New<T>(Pools::Object_Pool);
}

Data_Type* Made(Data_Type* Singleton) {
  if (Singleton == nullptr) {
    throw Constraint_Error("the predefined environment is not made");
  }
  return Singleton;
}

// The declaration of Text in the visible part of Unit (a package
// specification), or null.
Data_Type* Visible_Declaration_Of(const Unit_Type* Unit, std::string_view Text) {
  // Unchecked cast: both callers test Is<Package_Specification> first.
  return Declaration_Trees::Find_Declaration(Compound_Names::Name_Of(Text),
                                             static_cast<const Package_Specification*>(Unit)->Visible_Part);
}

// A miss is not cached, so a later call looks again; Unit_Of is called only on a miss, and a unit
// that is no package specification is a Constraint_Error naming the declaration sought.
Data_Type* Lazily(Cache& Entry, Unit_Type* (*Unit_Of)(), std::string_view Text) {
  if (Entry.Declaration != nullptr) {
    return Entry.Declaration;
  }
  const Unit_Type* Unit = Unit_Of();
  if (!Is<Package_Specification>(Unit)) {
    throw Constraint_Error(std::string("no package specification holds ") + std::string(Text));
  }
  Data_Type* Found = Visible_Declaration_Of(Unit, Text);
  if (Found != nullptr) {
    Entry = Cache{Found, Unit};
  }
  return Found;
}

}  // namespace

// Boolean is kept: it is not looked up lazily and would only come back through Set_Standard.
void Clear_Predefined_Cache() {
  Tag.Forget();
  Exception_Occurrence.Forget();
  Address.Forget();
}

void Create_Predefined() {
  // Each call makes new singletons; objects built from earlier ones keep pointing at those, so the
  // pointer identity that Is_Compatible compares holds only among objects of one generation.
  The_Pragma = Make_Singleton<Pragma_Type>();
  The_Operator = Make_Singleton<Predefined_Operator_Type>();
  The_Root_Character = Make_Singleton<Root_Character>();
  The_Root_Access = Make_Singleton<Root_Access>();
  The_Root_Integer = Make_Singleton<Root_Integer>();
  The_Root_Real = Make_Singleton<Root_Real>();
  // Root_String's definition reads as a one-parameter profile: Parameters[0] is the index type
  // Root_Integer and Result the component type Root_Character, which is the shape Is_String_Like
  // tests for.
  Array_Definition* Definition = New_Profile(1, The_Root_Character);
  Definition->Parameters[0] = The_Root_Integer;
  auto* String = Make_Singleton<Root_String>();
  String->Definition = Definition;
  The_Root_String = String;
}

// Boolean is dropped here too, so Boolean_Type stays null until Set_Standard runs with the new
// Standard.
void Reset_Predefined() {
  Boolean.Forget();
  Clear_Predefined_Cache();
  Create_Predefined();
}

void Forget_Unit(const Unit_Type* Unit) {
  // Only entries taken from Unit are forgotten; the root singletons are tied to no unit.
  for (Cache* Entry : {&Boolean, &Tag, &Exception_Occurrence, &Address}) {
    if (Entry->Unit == Unit) {
      Entry->Forget();
    }
  }
}

void Release_Predefined() {
  Boolean.Forget();
  Clear_Predefined_Cache();
  // The root accessors throw from here on until Create_Predefined runs again.
  The_Pragma = The_Operator = nullptr;
  The_Root_Character = The_Root_Access = The_Root_Integer = The_Root_Real = The_Root_String = nullptr;
}

void Set_Standard(Unit_Type* Standard) {
  if (!Is<Package_Specification>(Standard)) {
    throw Constraint_Error("Set_Standard: not a package specification");
  }
  Data_Type* Found = Visible_Declaration_Of(Standard, "Boolean");
  // A Standard without Boolean empties the entry, so Boolean_Type answers null rather than an
  // earlier Standard's type.
  Boolean = Found == nullptr ? Cache{} : Cache{Found, Standard};
}

// No check: null until Set_Standard has found Boolean.
Data_Type* Boolean_Type() { return Boolean.Declaration; }

Data_Type* Tag_Type() { return Lazily(Tag, Library::Ada_Tags_Unit, "Tag"); }

Data_Type* Exception_Occurrence_Type() {
  return Lazily(Exception_Occurrence, Library::Ada_Exceptions_Unit, "Exception_Occurrence");
}

Data_Type* Address_Type() { return Lazily(Address, Library::System_Unit, "Address"); }

Data_Type* Root_Integer_Type() { return Made(The_Root_Integer); }
Data_Type* Root_Real_Type() { return Made(The_Root_Real); }
Data_Type* Root_Character_Type() { return Made(The_Root_Character); }
Data_Type* Root_Access_Type() { return Made(The_Root_Access); }
Data_Type* Root_String_Type() { return Made(The_Root_String); }
Data_Type* Pragma_Object() { return Made(The_Pragma); }
Data_Type* Predefined_Operator() { return Made(The_Operator); }

}  // namespace Ada_95::Token::Data

// =============================================================================
// Bodies: nested packages and the linking of bodies
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

template <class Package>
Package* New_Package(Identifier* Name, Unit_Type* Parent) {
  // Declare keeps an earlier declaration of the name in Parent's region, yet Name is linked to the
  // new package either way.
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
  // A body is not entered by Declare: Link_Body looks up the specification by name first and only
  // then adds the body to Parent's region.
  if (Name == nullptr || Parent == nullptr) {
    throw Constraint_Error("a nested package body needs a name and a region");
  }
  auto* Body = Make<Package_Body>(Name, Parent);  // born used
  Link_Body(Name, Parent, Body);
  return Body;
}

const Unit_Type* Enclosing_Library_Unit_Of(const Data_Type* X) {
  // A unit starts the climb itself; any other declaration starts at its Parent. Null when no
  // enclosing unit has a library entry; comparing two results tells whether two objects lie in one
  // library unit.
  const Unit_Type* U = Is<Unit_Type>(X) ? static_cast<const Unit_Type*>(X) : Parent_Of(X);
  while (U != nullptr && !Is_Library_Unit(U)) {
    U = U->Parent;
  }
  return U;
}

Unit_Body* Link_Body(Identifier* Name, Unit_Type* Scope, Unit_Body* Body) {
  // The lookup runs before Add_Declaration, so it finds the earlier declaration and not the new
  // body. A task or protected type stands for its declaration: the body is tied to the type, then
  // to the type's Declaration. Back links from the declaration side are written only when both lie
  // in one library unit, so no object of another unit is made to point at this body.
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

// False when either token is null; otherwise compares the ids of the tokens' names.
bool Same_Identity(const Identifier* Left, const Identifier* Right) {
  return Left != nullptr && Right != nullptr && Left->Name->Id == Right->Name->Id;
}

// The type of an object; null for anything else.
Data_Type* Type_Of(const Data_Type* Parameter) {
  return Is<Object>(Parameter) ? static_cast<const Object*>(Parameter)->Type : nullptr;
}

// The next token after T that is a lexical token; Constraint_Error at the
// end of the list.
Lexical_Object* Next_Lexical(const Token::Object* T) {
  // Tokens that are no Lexical_Object are passed over.
  if (T == nullptr) {
    throw Constraint_Error("scan from no token");
  }
  for (Token::Object* Next = T->Next; Next != nullptr; Next = Next->Next) {
    if (auto* Lexical = dynamic_cast<Lexical_Object*>(Next)) {
      return Lexical;
    }
  }
  throw Constraint_Error("scan ran off the token list");
}

// No bound of its own: a missing Kind ends in Next_Lexical's Constraint_Error at the end of the
// list.
Lexical_Object* Next_Of_Kind(const Token::Object* T, Lexeme_Kind Kind) {
  Lexical_Object* Next = Next_Lexical(T);
  while (Next->Kind != Kind) {
    Next = Next_Lexical(Next);
  }
  return Next;
}

// The conformance of a body's profile with a declaration's: counts equal,
// result types and parameter types compatible after Full_Type_Of, the body's
// side first.
bool Conforms(const Profile* Left, const Profile* Right) {
  // Example: a declaration F (X : T) return Integer and a body F (X : S) return Integer, S a
  // subtype of T: both sides reduce to T and Integer, so they conform. Only counts and types are
  // compared.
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
  // A generic declaration whose profile does not conform gets a second test by Generic_Body_Check,
  // which reads the body's tokens and may adjust its parameters. On success Body always gets
  // Specification, while the declaration's Body is set only within one library unit.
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
  // The first completed declaration ends the walk; when none on the chain conforms, nothing is
  // linked.
  for (Data_Type* Current = Start; Current != nullptr; Current = Overload_Of(Current)) {
    if (Is<Subprogram_Declaration>(Current) && Completes(Body, Current)) {
      return;
    }
  }
}

}  // namespace

// True for exactly the kinds whose Overload link Overload_Field knows, so every item it accepts
// can be chained.
bool Is_Subprogram_Like(const Data_Type* Item) {
  if (Item == nullptr) {
    return false;
  }
  switch (Item->Kind_Of()) {
    case 7: case 8: case 9: case 10: case 12: case 13: case 25: case 26:
      return true;
    default:
      return false;
  }
}

namespace {

// The field that holds Item's Overload link, chosen by Item's kind; null for
// a kind without one.
Data_Type** Overload_Field(const Data_Type* Item) {
  // Chosen by kind, each group of kinds sharing one class that holds the Overload field.
  auto* X = const_cast<Data_Type*>(Item);
  switch (Item->Kind_Of()) {
    case 8: case 9: case 25:
      return &static_cast<Subprogram_Declaration*>(X)->Overload;
    case 7: case 10: case 26:
      return &static_cast<Subprogram_Body*>(X)->Overload;
    case 12: case 13:
      return &static_cast<Used_Subprogram*>(X)->Overload;
    default:
      return nullptr;
  }
}

}  // namespace

// Null for null or for a kind without a link, which is where every chain walk ends.
Data_Type* Overload_Of(const Data_Type* Item) {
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
  // A self link is refused with a trace record: a walk along Overload from such an item would
  // never end.
  if (Item == Next) {
    Trace("%%% Overload Self");
    return;
  }
  *Field = Next;
}

void Add_Overload(Data_Type* Item) {
  // Applies to a declaration in a unit declaration U that lies in a unit body: H is what that body
  // sees for the name, through its own declarations and then its specification. The walk follows
  // Item's chain through the members still in U and links the last of them to H; nothing changes
  // when H is already among them or is no subprogram.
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
    // H already links to Next: H is spliced in front of Next, so the chain stays one line.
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
  // Example: Item → F2 (in U) → G (outside U): the walk passes F2 and stops at G, so F2 is then
  // linked to H in place of G.
  Set_Overload(Current, H);
}

Profile* Profile_Of(const Data_Type* Declaration) {
  // Declarations without a profile of their own take their Parent's: a walk
  // up the region tree.
  for (const Data_Type* X = Declaration; Is<Declaration_Type>(X); X = Parent_Of(X)) {
    // Other declarations, a package or a block for instance, pass on to their Parent, so a
    // declaration inside a subprogram body answers with the body's profile; null once the walk
    // leaves the declarations.
    switch (X->Kind_Of()) {
      case 8: case 9: case 25:
        return static_cast<const Subprogram_Declaration*>(X)->Profile;
      case 7: case 10: case 26:
        return static_cast<const Subprogram_Body*>(X)->Profile;
      case 12: case 13:
        return static_cast<const Used_Subprogram*>(X)->Profile;
      case 14:
        return static_cast<const Accept_Declaration*>(X)->Profile;
      case 43:
        return static_cast<const Subprogram_Access_Type*>(X)->Profile;
      default:
        break;
    }
  }
  return nullptr;
}

// Called by the constructors of declarations, renamings and entry declarations; bodies, entry
// bodies and accept statements store their profiles without it.
Profile* Profile_Used(Profile* P) {
  if (P != nullptr) {
    for (int I = 1; I <= P->Count; ++I) {
      Set_Used(P->Parameter(I));
    }
  }
  return P;
}

// Like Conforms, but through Derivation_Root_Of, so a profile using a type derived from T matches
// one using T; Resolve_Renamed uses it to find the subprogram a renaming names.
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

// Each round moves one step out: from a package or protected body to its specification, searched
// from inside, and from any other unit to its parent. A subprogram-like unit named Name is itself
// the answer. A declaration of the name that is no subprogram does not stop the search, which goes
// on outward; finding Exclude gives null, so an item never becomes its own homograph.
Unit_Type* Outer_Homograph(const Identifier* Name, const Unit_Type* Start, const Data_Type* Exclude) {
  const Unit_Type* S = Start;
  for (;;) {
    if (S == nullptr) {
      return nullptr;
    }
    Data_Type* Found = nullptr;
    if (Is<Package_Body>(S) || Is<Protected_Body>(S)) {
      S = static_cast<const Unit_Body*>(S)->Specification;
      if (S == nullptr) {
        return nullptr;
      }
      Found = Find_Inside(Name, S);
    } else if (Is_Subprogram_Like(S) && Same_Identity(S->Name, Name)) {
      Found = const_cast<Unit_Type*>(S);
    } else {
      S = S->Parent;
      if (S == nullptr) {
        return nullptr;
      }
      Found = Find_Inside(Name, S);
    }
    if (Is_Subprogram_Like(Found)) {
      return Found == Exclude ? nullptr : static_cast<Unit_Type*>(Found);
    }
  }
}

void Add_Overloadable(Identifier* Name, Unit_Type* Scope, Unit_Type* Item) {
  if (Name == nullptr || Scope == nullptr || Item == nullptr) {
    throw Constraint_Error("Add_Overloadable: null argument");
  }
  // A declaration named by an operator symbol is marked used as soon as it is made.
  if (dynamic_cast<Operator_Symbol*>(Name) != nullptr) {
    Item->Used = true;
  }
  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(Scope, Item, Node);
  // E is the region's entry for the name afterwards: Item itself when the name was new in Scope,
  // else the earlier declaration, which the tree keeps.
  Name->Data = Item;
  Data_Type* const E = Node->Declaration;
  // A declaration that is no subprogram holds the name: Item stays out of any chain and is reached
  // through Name only.
  if (!Is_Subprogram_Like(E)) {
    return;
  }
  if (Is<Subprogram_Body>(Item)) {
    // The name has an entry: the entry, then the rest of its chain, is tried as the specification.
    // Example: F (Integer) then F (Float) declared, entry F (Float); a body F (Integer) fails on
    // the entry, Complete_Along finds F (Integer), and the chain becomes body → F (Float) → F
    // (Integer) with the body as entry. A body completing the entry directly stays out of the
    // chain.
    if (E != Item) {
      if (Is<Subprogram_Declaration>(E) && Completes(Item, E)) {
        return;
      }
      Complete_Along(Item, E);
      Set_Overload(Item, E);
      Node->Declaration = Item;
      return;
    }
    // The name is new in Scope: the specification may be the nearest homograph outside. A
    // completed H gets its own chain extended by Add_Overload, and the body links to H only when H
    // then has a chain, so a body completing a lone declaration stays unchained.
    Unit_Type* H = Outer_Homograph(Name, Scope, Item);
    if (H == nullptr) {
      return;
    }
    if (Completes(Item, H)) {
      Add_Overload(H);
      if (Overload_Of(H) != nullptr) {
        Set_Overload(Item, H);
      }
      return;
    }
    // Not completed: the body heads H's chain as a further homograph and is still tried against
    // the chain's later members.
    Add_Overload(H);
    Set_Overload(Item, H);
    Complete_Along(Item, H);
    return;
  }
  // An earlier homograph holds the entry in Scope: Item takes the entry and heads the chain, so
  // chains run newest first.
  if (E != Item) {
    Set_Overload(Item, E);
    Node->Declaration = Item;
    return;
  }
  // A new name in a private part chains to a subprogram of the same name in the package's visible
  // part before any outer homograph is sought.
  if (Is<Private_Block>(Scope)) {
    Data_Type* X = Find_Visible(Name, Scope->Parent);
    if (Is_Subprogram_Like(X)) {
      Set_Overload(Item, X);
      return;
    }
  }
  if (Unit_Type* H = Outer_Homograph(Name, Scope, Item)) {
    Set_Overload(Item, H);
  }
}

bool Generic_Body_Check(Unit_Type* Body, const Unit_Type* Generic) {
  // The textual fallback of Completes for generics. A parameter whose type differs but whose name
  // agrees is checked against the body's type mark, read as the first identifier after the first
  // colon after the parameter's name. When that mark names the generic's formal type, or for an
  // access formal its designated type, the body's parameter takes the generic's type and the mark
  // denotes that type. T keeps the last mark read, where the scan for is or return begins.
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
    auto* Mark = dynamic_cast<Identifier*>(Next_Of_Kind(Next_Of_Kind(PB.Name, Lexeme_Kind::COLON),
                                                         Lexeme_Kind::IDENTIFIER));
    if (Mark == nullptr) {
      throw Constraint_Error("Generic_Body_Check: a type mark that is no identifier");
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
  // Only a body profile without a Result goes on; the tokens then decide. Example: a procedure
  // body P (X : Item) is, Item a formal type of the generic: the scan from X finds the colon, then
  // Item, which names the formal, so X takes the generic's type, and IS_IS follows, which
  // succeeds.
  if (BP->Result != nullptr) {
    return false;
  }
  for (const Lexical_Object* Next = Next_Lexical(T);; Next = Next_Lexical(Next)) {
    if (Next->Kind == Lexeme_Kind::IS_IS) {
      return true;
    }
    // After IS_RETURN the next token must be the result mark; it is accepted when the generic's
    // result is anonymous or has that name, and then denotes the generic's result.
    if (Next->Kind == Lexeme_Kind::IS_RETURN) {
      auto* R = dynamic_cast<Identifier*>(Next_Lexical(Next));
      if (R == nullptr) {
        throw Constraint_Error("Generic_Body_Check: no type mark after return");
      }
      Data_Type* Result = GP->Result;
      if (Result != nullptr && (Result->Name == nullptr || Same_Identity(Result->Name, R))) {
        R->Data = Result;
        return true;
      }
      return false;
    }
  }
}

void Resolve_Renamed(Data_Type* Candidate, const Profile* Wanted, Identifier* Token) {
  // The target token is linked to the first member of the candidate's chain whose profile is
  // equivalent, and that member is marked used. An operator symbol with no match is taken as a
  // predefined operator; any other unmatched target is left unchanged.
  for (Data_Type* X = Candidate; X != nullptr; X = Overload_Of(X)) {
    if (Is_Equivalent(Wanted, Profile_Of(X))) {
      Token->Data = X;
      Set_Used(X);
      return;
    }
  }
  if (dynamic_cast<Operator_Symbol*>(Token) != nullptr) {
    Token->Data = Predefined_Operator();
  }
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Constructors: every model object the parser makes
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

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
  // Computed in 64 bits, so Last - First + 1 cannot overflow; Last below First gives 0, e.g. First
  // 1 and Last 0.
  const std::int64_t N = static_cast<std::int64_t>(Last) - First + 1;
  return N <= 0 ? 0 : static_cast<std::int32_t>(N);
}

Data_Type* Instance_Actuals::Element(std::int32_t Index) const {
  // Element (Index) is stored at Index - First: with First 1, Element (3) is Elements[2]. The
  // 64-bit subtraction keeps the offset exact for any bounds.
  if (Index < First || Index > Last || Elements == nullptr) {
    throw Constraint_Error("index outside the actuals of an instance");
  }
  return Elements[static_cast<std::int64_t>(Index) - First];
}

Instance_Actuals* New_Instance_Actuals(const Instance_Actuals& Temporary) {
  // The elements are copied into a new pool array, so the copy does not depend on the temporary's
  // storage; an empty range leaves Elements as the new object has it.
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
  auto* Item = Make<Subprogram_Body>(Name, Parent);
  Item->Profile = Profile;
  Add_Overloadable(Name, Parent, Item);
  return Item;
}

void New_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                             Data_Type* Target, Identifier* Target_Name) {
  Required(Name, "renaming name");
  Required(Parent, "region");
  // The target is resolved before the renaming is made and entered, so the renaming itself cannot
  // be chosen as its own target when it shares the target's name.
  if (Target_Name != nullptr) {
    Resolve_Renamed(Target, Profile, Target_Name);
  }
  auto* Item = Make<Subprogram_Renaming>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Item->Renamed = Target;
  Add_Overloadable(Name, Parent, Item);
}

void New_Entry_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family) {
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Entry_Declaration>(Name, Parent);
  Item->Profile = Profile_Used(Profile);
  Item->Family = Family;
  Add_Overloadable(Name, Parent, Item);
}

Entry_Body* New_Entry_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family) {
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Entry_Body>(Name, Parent);
  Item->Profile = Profile;
  Item->Family = Family;
  Add_Overloadable(Name, Parent, Item);
  return Item;
}

void New_Package_Instantiation(Identifier* Name, Unit_Type* Parent, Data_Type* Generic,
                               Data_Type* Through, const Instance_Actuals& Actuals) {
  // Through names the instance through which the generic was reached; Actual_Handle_Of and
  // Is_Associated follow it from instance to instance.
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
  Declare(Name, Parent, Item);
  return Item;
}

Unit_Body* New_Protected_Body(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "protected body name");
  Required(Parent, "region");
  // Link_Body ties the body to a task or protected type or unit declaration of the name in Parent,
  // then enters it.
  return Link_Body(Name, Parent, Make<Protected_Body>(Name, Parent));
}

Unit_Body* New_Task_Body(Identifier* Name, Unit_Type* Parent) {
  Required(Name, "task body name");
  Required(Parent, "region");
  return Link_Body(Name, Parent, Make<Task_Body>(Name, Parent));
}

Accept_Declaration* New_Accept_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile) {
  // Neither entered in Parent's region nor linked from Name; its only lookups are its parameters,
  // through Accept_Declaration::Find_Visible.
  Required(Name, "entry name");
  Required(Parent, "region");
  auto* Item = Make<Accept_Declaration>(Name, Parent);
  Item->Profile = Profile;
  return Item;
}

void New_Used_Subprogram(Data_Type* Item, Unit_Type* Scope) {
  // Makes a use-clause view of Item in Scope: a new object with Item's name token, parent and
  // profile, so Item itself and its token are left unchanged.
  Required(Item, "used subprogram");
  Required(Scope, "region");
  Identifier* Name = Required(Item->Name, "name of a used subprogram");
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
  // Profile_Of also climbs to an enclosing declaration's profile when Item has none of its own.
  View->Profile = Profile_Of(Item);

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
  const Unit_Type* Start = Scope;
  // In a private part, the package's visible declaration of the name decides first: a subprogram
  // other than Item becomes the next link, and any visible declaration ends the search.
  if (Is<Private_Block>(Scope)) {
    const Unit_Type* Package = Scope->Parent;
    Data_Type* Visible = Package == nullptr ? nullptr : Find_Visible(Name, Package);
    if (Visible != nullptr) {
      if (Is_Subprogram_Like(Visible) && Visible != Item) {
        Set_Overload(View, Visible);
      }
      return;
    }
    if (Package == nullptr) {
      return;
    }
    Start = Package;
  }
  // Outer_Homograph excludes Item, so a view of an outer subprogram never links to that subprogram
  // itself.
  if (Unit_Type* Outer = Outer_Homograph(Name, Start, Item)) {
    Set_Overload(View, Outer);
  }
}

// ===================================================================================
// Types

namespace {

// The declaring step of every named type: enters New in Scope and makes Name
// denote it, then completes a partial view of the name.
void Common_Type_Tail(Identifier* Name, Unit_Type* Scope, Data_Type* New) {
  // Identical pointers are compatible, so a name new in Scope always goes past the first test; an
  // earlier declaration of the name that is not compatible with New goes to
  // Complete_Incomplete_Type, which changes nothing unless it is an incomplete view.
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
  // Only an exact Private_Block, a package's private part, can complete a private type of the
  // visible part; a record type made in a package body may complete an incomplete type of its
  // specification.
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
  // An anonymous type may have a null Scope; it is returned without being entered anywhere.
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


// Example: an array with one index whose component type was made by New_Character_Type, which gets
// Root_Character as Parent_Type: the chain ends at Root_Character, so the array's Parent_Type
// becomes Root_String and Is_Compatible then matches it with Root_String.
bool Is_String_Like(const Array_Definition* Definition) {
  return Definition != nullptr && Definition->Result != nullptr && Definition->Count == 1 &&
         Chain_End_Of(Definition->Result) == Root_Character_Type();
}

// The token of Partial's defining name denotes Full, Name (Full's) denotes
// Partial, and both are used.
void Cross_Link(Identifier* Name, Data_Type* Partial, Data_Type* Full) {
  if (Partial->Name != nullptr) {
    Partial->Name->Data = Full;
  }
  Set_Used(Full);
  Name->Data = Partial;
  Set_Used(Partial);
}

// Straight into the tree, bypassing Add_Declaration: discriminants become visible inside the task
// or protected region without a key check.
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
  // Tagged without the word when the parent is a tagged record, a tagged private type or a private
  // extension. Abstract with tagged gives Abstract_Tagged_Record_Type, the class
  // Abstract_Ancestor_Of stops at.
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
  return T;
}

Array_Type* New_Array_Type(Identifier* Name, Unit_Type* Scope, Array_Definition* Definition) {
  // Parent_Type is Root_String for a string-like array and null for any other.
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
  // Without a parent type nothing is made or declared and Name stays unlinked; the trace names the
  // type. An enumeration parent makes a Derived_Enumeration_Type, which Full_Type_Of reduces to
  // its parent, while other derived types keep their identity there.
  if (Parent_Type == nullptr) {
    Trace("%%% new Derived_Type (FROM NULL)" + (Name == nullptr ? std::string() : Name->Image()));
    return nullptr;
  }
  if (Is<Enumeration_Type>(Parent_Type)) {
    return New_Type<Derived_Enumeration_Type>(Name, Scope, Parent_Type);
  }
  return New_Type<Derived_Type>(Name, Scope, Parent_Type);
}

Private_Extension_Type* New_Private_Extension_Type(Identifier* Name, bool Is_Abstract,
                                                   Unit_Type* Scope, Data_Type* Parent_Type) {
  if (Is_Abstract) {
    return New_Type<Abstract_Private_Extension_Type>(Name, Scope, Parent_Type);
  }
  return New_Type<Private_Extension_Type>(Name, Scope, Parent_Type);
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
  // The full type takes the incomplete view's place in the region tree, so later lookups find it;
  // Cross_Link sends the view's token to the full type and Name to the view, and marks both used.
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
  // Private_Part->Parent is the package; its visible declaration of Name is linked only when it is
  // a private type or private extension, and never when it is Full itself.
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
  // The body's record type stays in the body's region; only its name token is turned to the
  // specification's incomplete view, which is marked used. Body_Completion_Of later finds the
  // record through the body's lookup.
  const auto* Body = As<Package_Body>(Scope);
  if (Body == nullptr || Body->Specification == nullptr) {
    return;
  }
  Data_Type* Partial = Find_Inside(Name, Body->Specification);
  if (Is<Incomplete_Type>(Partial)) {
    Name->Data = Partial;
    Set_Used(Partial);
  }
}

// ===================================================================================
// Objects, literals, end names, views

namespace {

template <class C>
List New_Listed(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                Unit_Type* Parent) {
  // The objects go into the returned list and no region; each Name is linked, and Used starts
  // equal to Has_Default.
  Require_Names(Names);
  List Result;
  for (Identifier* Name : Names) {
    C* Item = Make<C>(Name, Parent);
    Item->Used = Has_Default;
    Item->Type = Type;
    Item->Is_Class_Wide = Is_Class_Wide;
    Item->Has_Default = Has_Default;
    Name->Data = Item;
    List::Append(Item, Result);
  }
  return Result;
}

template <class C>
C* Make_Object(Identifier* Name, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
               Unit_Type* Scope) {
  C* Item = Make<C>(Name, Scope);
  Item->Type = Type;
  Item->Is_Class_Wide = Is_Class_Wide;
  Item->Has_Default = Has_Default;
  return Item;
}

// The deferred constant that a full constant named Name completes: declared
// in the visible part of the package whose private part Scope is.
Incomplete_Object* Deferred_Constant(Identifier* Name, Unit_Type* Scope) {
  // Only a full constant declared in a package's private part can complete one; the visible
  // declaration must be an Incomplete_Object, else null.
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
  for (Identifier* Name : Names) {
    Declare(Name, Scope, Make_Object<Object>(Name, Type, Is_Class_Wide, Has_Default, Scope));
  }
}

void New_Constants(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                   Unit_Type* Scope) {
  // Without a default a constant is deferred, an Incomplete_Object. With one it is complete and,
  // in a private part, paired with the visible deferred constant of that name: Full->Partial and
  // Partial->Completion point at each other and the full constant counts as used.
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
  // Positions count on from Literal_Count: the third literal declared gets 3. Literals go into the
  // type's own Literals tree, not into Parent's region, though Name still denotes the literal.
  Required(Name, "literal name");
  Enumeration_Type& Enumeration = To<Enumeration_Type>(Type);
  const std::int32_t Position = Enumeration.Literal_Count + 1;
  auto* Literal = Make<Enumeration_Value>(Name, Parent);
  Literal->Type = &Enumeration;
  Literal->Position = Position;
  Name->Data = Literal;
  Declaration_Trees::Insert(Literal, Enumeration.Literals);
  Enumeration.Literal_Count = Position;
}

void New_End_Identifier(Identifier* Token, Data_Type* Declaration) {
  // The end token denotes a fresh End_Identifier holding the declaration's defining token, not the
  // declaration, and nothing is marked used.
  Required(Token, "end name");
  Required(Declaration, "declaration of an end name");
  auto* End = Storage::New<End_Identifier>(Pools::Object_Pool);
  End->Name = Declaration->Name;
  Token->Data = End;
}

Instantiated_Item* New_Instantiated_Item(Data_Type* Item, Data_Type* Instance) {
  // Types, formal types and type views get an Instantiated_Type, which Is_Acceptable unwraps;
  // anything else gets a plain Instantiated_Item. The view shares the item's name token without
  // relinking it.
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
  // Exception_Occurrence_Type runs first, so its Constraint_Error comes before the block is made;
  // a type it cannot find leaves the choice parameter untyped in the new anonymous block.
  Data_Type* Occurrence = Exception_Occurrence_Type();
  Block* Handler = New_Block(nullptr, Parent);
  New_Object(Choice_Name, Occurrence, false, false, Handler);
  return Handler;
}

// ===================================================================================
// Profiles

Profile* To_Profile(const List& Parameters) { return To_Function_Profile(Parameters, nullptr); }

Profile* To_Function_Profile(const List& Parameters, Data_Type* Result) {
  // Slots are filled in list order, slot 0 holding parameter 1.
  const auto Elements = List::To_Array(Parameters);
  Profile* P = New_Profile(static_cast<std::int32_t>(Elements.size()), Result);
  for (std::size_t I = 0; I < Elements.size(); ++I) {
    P->Parameters[I] = Elements[I];
  }
  return P;
}

std::int32_t Parameter_Position_Of(const Profile* Profile, Identifier* Name) {
  // Example: for a profile (A, B, C), a named association for B gives 2 and links the token to B's
  // parameter. Any slot that is no named object ends the search with 0.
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

Object* Parameter_At(const Profile* Profile, std::int32_t Position) {
  // Bounds 1 .. Count are checked here; a slot holding something other than an object is traced
  // and answered as null.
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
  // Errors from the conversions or from the actual's index are logged and answered as null; a
  // position past the actuals is null without a log record.
  const std::int32_t Position = To<Formal_Declaration>(Formal).Position;
  try {
    const Instance_Actuals* Actuals = Required(To<Package_Instantiation>(Instance).Actuals,
                                               "actuals of an instance");
    if (Position > Actuals->Length()) {
      return nullptr;
    }
    return Actuals->Element(Position);
  } catch (const std::exception& X) {
    Log::Write_Exception("!!! Data.Actual_Type_Of ", X);
    return nullptr;
  }
}

// ===================================================================================
// Generic formals

namespace {

void Number(Formal_Declaration& Formal, Formal_Block& Block) {
  // Positions run 1, 2, … over the formals of one block in declaration order, whatever their kind,
  // matching the indices of Instance_Actuals.
  Block.Count = Block.Count + 1;
  Formal.Position = Block.Count;
}

// Numbers Formal, declares it in Block (the name's first formal stays) and
// makes Name denote it.
void Declare_Formal(Identifier* Name, Formal_Declaration* Formal, Formal_Block* Block) {
  // Numbered even when the name is already declared in Block, so a duplicate still uses up a
  // position.
  Number(*Formal, *Block);
  Declare(Name, Block, Formal);
}

// The type object (class C) of a new formal type, which is what Name denotes.
template <class C>
C* New_Formal_Type(Identifier* Name, Formal_Block* Block, Data_Type* Parent_Type = nullptr) {
  // Two objects: the Formal_Type, numbered and declared in Block so that Declare links Name to it,
  // and the type of class C kept in its Entity, which Formal_Type_At hands out.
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
    Declare_Formal(Name, F, Block);
  }
}

void New_Formal_Subprogram(Identifier* Name, Identifier* Default, Profile* Profile,
                           Formal_Block* Block) {
  // Entity is the formal itself, and numbering comes before insertion. Formal subprograms chain
  // through Overload as subprograms do, the newest taking the entry; a name held by another kind
  // of formal leaves F out of the tree, reached through Name only.
  Required(Name, "formal subprogram name");
  Required(Block, "formal part");
  auto* F = Make<Formal_Subprogram>(Name, Block);
  F->Entity = F;
  F->Default = Default;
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

void New_Formal_Package(Identifier* Name, Data_Type* Generic, const Instance_Actuals* Actual_Part,
                        Formal_Block* Block) {
  // Entity is the formal package itself; its actual part, when given, is copied as an instance's
  // is.
  Required(Name, "formal package name");
  Required(Block, "formal part");
  auto* F = Make<Formal_Package>(Name, Block);
  F->Entity = F;
  F->Generic = Generic;
  F->Actual_Part = Actual_Part == nullptr ? nullptr : New_Instance_Actuals(*Actual_Part);
  Declare_Formal(Name, F, Block);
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

}  // namespace

Data_Type* Resolve_Component(Identifier* Name, const Data_Type* Record) {
  // Searches the record, then each parent record along Parent_Type, components before
  // discriminants at each level, and answers the found component's type after linking and marking
  // it. A parent that is no Record_Type ends the search with null.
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
    R = As<Record_Type>(R->Parent_Type);
    if (R != nullptr && !Guard.Step(R)) {
      return nullptr;
    }
  }
  return nullptr;
}

Data_Type* Component_Type_At(std::int32_t Position, const Data_Type* Record) {
  // Discriminants come first in the numbering: with two discriminants, Position 3 is the first
  // component. Only the record's own lists are counted, not a parent's components.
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
  // When Type has discriminants, Name->Data is overwritten by the search result, null included;
  // otherwise the token's current denotation is answered unchanged.
  if (Name == nullptr) {
    return nullptr;
  }
  if (const List* Discriminants = Discriminants_Of(Type)) {
    Name->Data = Find_In_List(Name_Of_Token(Name), *Discriminants);
  }
  return Name->Data;
}

Data_Type* Discriminant_Type_At(std::int32_t Position, const Data_Type* Type) {
  // Marks the discriminant found used; List::Element_At decides what an out-of-range position
  // gives.
  const List* Discriminants = Discriminants_Of(Type);
  if (Discriminants == nullptr) {
    return nullptr;
  }
  Data_Type* D = List::Element_At(Position, *Discriminants);
  Set_Used(D);
  return Type_Of(D);
}

Data_Type* Find_In_Specification(const Identifier* Name, const Data_Type* Body) {
  // A task or protected body's Specification is the Active_Type that Link_Body set, and its
  // entries live in the type's Declaration.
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
  // Climbs from Scope to the nearest enclosing body; the name found in its specification is
  // converted by To<Unit_Type>, then linked and marked used.
  const Data_Type* B = Scope;
  while (B != nullptr && !Is<Unit_Body>(B)) {
    B = Parent_Of(B);
  }
  if (B == nullptr) {
    return nullptr;
  }
  Data_Type* D = Find_In_Specification(Name, B);
  if (D == nullptr) {
    return nullptr;
  }
  Unit_Type& U = To<Unit_Type>(D);
  Name->Data = &U;
  U.Used = true;
  return &U;
}

Data_Type* Entry_Family_Of(const Data_Type* Item) {
  // Entry bodies and entry declarations carry a family; anything else answers null.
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

}  // namespace Ada_95::Token::Data

// =============================================================================
// Matching: types and profiles for calls and accepts
// =============================================================================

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
  // Follows Through from Instance to each instance it was made through, comparing Type with the
  // actual at Formal's position in each; an instance with fewer actuals is passed over. Example:
  // Formal at position 2, instance I1 with actuals (A, B) made through I0: B is compared, then
  // I0's second actual. Errors are logged and answered False.
  try {
    const std::int32_t Position = To<Formal_Declaration>(Formal).Position;
    for (const Data_Type* I = Instance; I != nullptr;) {
      const Package_Instantiation& Each = To<Package_Instantiation>(I);
      if (Each.Actuals == nullptr) {
        throw Constraint_Error("instance without actuals");
      }
      if (Position <= Each.Actuals->Length() &&
          Is_Compatible(Full_Type_Of(Type), Full_Type_Of(Each.Actuals->Element(Position)))) {
        return true;
      }
      I = Each.Through;
    }
    return false;
  } catch (const std::exception& X) {
    Log::Write_Exception("!!! Data.Is_Associated ", X);
    return false;
  }
}

bool Types_Match(const Data_Type* Left, const Data_Type* Right, const Data_Type* Instance) {
  // Full types first; only with an instance can a formal type on either side match the actual
  // given for it.
  if (Is_Compatible(Full_Type_Of(Left), Full_Type_Of(Right))) {
    return true;
  }
  if (Instance == nullptr) {
    return false;
  }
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
  // Both null match, one null does not; counts, result types and each parameter's type go through
  // Types_Match with the same instance.
  if (Left == nullptr || Right == nullptr) {
    return Left == nullptr && Right == nullptr;
  }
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
  // Instance views are unwrapped on both sides, a formal's view also supplying the instance to
  // search. After exact and associated matches, a class-wide formal, or a tagged actual for a
  // tagged formal, accepts any type below the formal through Is_Ancestor_Of, which is given the
  // actual as passed.
  if (Type == nullptr) {
    return false;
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
    return false;
  }
  if (Is_Compatible(Full_Actual, Full_Formal)) {
    return true;
  }
  if (I != nullptr && Is<Formal_Type>(Full_Formal)) {
    return Is_Associated(Full_Actual, Full_Formal, I);
  }
  if (Parameter.Is_Class_Wide || (Is_Tagged(Full_Actual) && Is_Tagged(Full_Formal))) {
    return Is_Ancestor_Of(Full_Formal, Type);
  }
  return false;
}

bool Is_Ancestor_Of(const Data_Type* Ancestor, const Data_Type* Type) {
  // Example: C derived from B derived from A, with Ancestor A: the walk compares C, then B, then
  // A, and answers True; a type with no Parent_Type ends it with False.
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
    if (Is<Incomplete_Type>(X)) {
      X = X->Name == nullptr ? nullptr : X->Name->Data;
      if (Is<Incomplete_Type>(X)) {
        X = Body_Completion_Of(X);
      }
      if (X == nullptr) {
        return Cycle_Guard::Answer(nullptr);
      }
    }
    if (Is_Compatible(X, Ancestor)) {
      return Cycle_Guard::Answer(Yes(X));
    }
    const Type_Declaration* T = As<Type_Declaration>(X);
    if (T == nullptr) {
      return Cycle_Guard::Answer(nullptr);
    }
    return Cycle_Guard::Next(T->Parent_Type);
  });
  return Found != nullptr;
}

void Resolve_Entry_Overload(Identifier* Name, const Data_Type* Entry, const Profile* Profile) {
  // Only an entry declaration with homographs is relinked: the token goes to the first member
  // whose profile matches Profile with no instance; when none matches it stays as it was.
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

// =============================================================================
// Generics: formals, actuals and instance profiles
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

std::string Image_Of_Name(const Data_Type* Item) {
  return Item == nullptr || Item->Name == nullptr ? std::string() : Item->Name->Image();
}

// The actual at Position; Constraint_Error for an instance without actuals
// or a position outside them.
Data_Type* Actual_At(const Instance_Actuals* Actuals, std::int32_t Position) {
  if (Actuals == nullptr) {
    throw Constraint_Error("an instance without actuals");
  }
  return Actuals->Element(Position);
}

std::int32_t Length_Of(const Instance_Actuals* Actuals) {
  if (Actuals == nullptr) {
    throw Constraint_Error("an instance without actuals");
  }
  return Actuals->Length();
}

// The profile of Generic, or of the nearest enclosing declaration that has
// one; Constraint_Error when there is none.
const Profile& Profile_Along_Parents(const Data_Type* Generic) {
  const Profile* P = Profile_Of(Generic);
  if (P == nullptr) {
    throw Constraint_Error("instance of a generic without a profile");
  }
  return *P;
}

// The actual for formal type F: from Actuals when F is a formal of this
// generic's part, else from Through when there is one. Found is False when
// neither applies (the caller keeps the generic's own type).
Data_Type* Actual_For(const Formal_Type& F, const Formal_Block* Formal_Part,
                      const Instance_Actuals& Actuals, const Data_Type* Through, bool& Found) {
  Found = true;
  // A formal of this generic's part reads its actual from Actuals at its position; any other
  // formal is read from Through's actuals at its own position, which throws when Through has none
  // or too few.
  if (F.Parent != nullptr && F.Parent == Formal_Part) {
    return Actuals.Element(F.Position);
  }
  if (Through != nullptr) {
    return Actual_At(To<Package_Instantiation>(Through).Actuals, F.Position);
  }
  Found = false;
  return nullptr;
}

// D qualifies for First_Specific_Type_Of.
bool Is_Specific(const Data_Type* D) {
  // Follows subtypes upward until a parent that is no subtype; D qualifies when that parent is a
  // declared type other than a root type or Root_String. Example: type T is range 1 .. 10, made
  // with Parent_Type Root_Integer, does not qualify; type U is new T does, and so does a subtype
  // of U.
  const Data_Type* T = D;
  Chain_Guard Guard(T);
  for (;;) {
    if (Is<Incomplete_Type>(T)) {
      T = T->Name == nullptr ? nullptr : T->Name->Data;
      if (Is<Incomplete_Type>(T)) {
        T = Body_Completion_Of(T);
      }
    }
    const Type_Declaration* Declared = As<Type_Declaration>(T);
    if (Declared == nullptr || Declared->Parent_Type == nullptr) {
      return false;
    }
    const Data_Type* Q = Declared->Parent_Type;
    if (!Is<Sub_Type>(Q)) {
      return Is<Type_Declaration>(Q) && !Is<Root_Type>(Q) && !Is<Root_String>(Q);
    }
    if (!Guard.Step(Q)) {
      return false;
    }
    T = Q;
  }
}

}  // namespace

std::int32_t Resolve_Formal(Identifier* Name, const Formal_Block* Formal_Part) {
  // Takes the tree node's entry directly, so among formal subprograms of one name the newest is
  // found; 0 when the name is no formal of Formal_Part.
  if (Name == nullptr || Formal_Part == nullptr || Name->Name == nullptr) {
    return 0;
  }
  const Declaration_Trees::Node* N = Declaration_Trees::Find(Name->Name, Formal_Part->Declarations);
  Formal_Declaration* F = N == nullptr ? nullptr : As<Formal_Declaration>(N->Declaration);
  if (F == nullptr) {
    return 0;
  }
  Name->Data = F;
  F->Used = true;
  return F->Position;
}

Data_Type* Formal_Type_At(std::int32_t Position, const Formal_Block* Formal_Part) {
  if (Formal_Part == nullptr) {
    return nullptr;
  }
  Data_Type* Result = nullptr;
  // Every node is visited, and for formal subprograms each homograph along Overload, since
  // homographs share one node and only the newest is its entry. The visitor's True ends
  // Visit_In_Order. The answer is the Entity: the type object of a formal type, the formal itself
  // for a subprogram or package, the declared type for an object.
  Visit_In_Order(Formal_Part->Declarations, [Position, &Result](const Declaration_Trees::Node& N) {
    for (Data_Type* Member = N.Declaration; Member != nullptr;) {
      Formal_Declaration* F = As<Formal_Declaration>(Member);
      if (F == nullptr) {
        break;
      }
      if (F->Position == Position) {
        F->Used = true;
        Result = F->Entity;
        return true;
      }
      const Formal_Subprogram* S = As<Formal_Subprogram>(F);
      Member = S == nullptr ? nullptr : S->Overload;
    }
    return false;
  });
  return Result;
}

Formal_Block* Generic_Declaration_Of(const Data_Type* Unit) {
  // For a body, the formal part of its generic specification; null for a unit that is no generic
  // or has no generic specification linked.
  if (Unit == nullptr) {
    return nullptr;
  }
  switch (Unit->Kind_Of()) {
    case 3:
      return To<Generic_Package_Declaration>(Unit).Formal_Part;
    case 9:
      return To<Generic_Subprogram_Declaration>(Unit).Formal_Part;
    case 13:
      return To<Used_Generic_Subprogram>(Unit).Formal_Part;
    case 1:
      if (const auto* S = As<Generic_Package_Declaration>(To<Unit_Body>(Unit).Specification)) {
        return S->Formal_Part;
      }
      return nullptr;
    case 7:
      if (const auto* S = As<Generic_Subprogram_Declaration>(To<Unit_Body>(Unit).Specification)) {
        return S->Formal_Part;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

Formal_Block* Enclosing_Generic_Package(const Data_Type* Unit) {
  // The climb stops at the first body of a generic package, not at a generic declaration itself.
  for (const Data_Type* X = Unit; X != nullptr;) {
    if (const Unit_Body* B = As<Unit_Body>(X)) {
      if (const auto* S = As<Generic_Package_Declaration>(B->Specification)) {
        return S->Formal_Part;
      }
    }
    X = Parent_Of(X);
  }
  return nullptr;
}

Data_Type* Actual_Handle_Of(const Data_Type* Formal, const Data_Type* Instance) {
  // Walks from Instance along Through. An actual found at position P is taken when its instance
  // has no Through, when Through has fewer than P actuals, or when the actual is named; an
  // anonymous actual of an instance whose Through covers P is passed over for the outer
  // instance's. Errors are logged and answered as null.
  try {
    const std::int32_t P = To<Formal_Declaration>(Formal).Position;
    for (const Data_Type* I = Instance; I != nullptr;) {
      const Package_Instantiation& Each = To<Package_Instantiation>(I);
      if (P <= Length_Of(Each.Actuals)) {
        if (Data_Type* X = Actual_At(Each.Actuals, P)) {
          if (Each.Through == nullptr ||
              P > Length_Of(To<Package_Instantiation>(Each.Through).Actuals)) {
            return X;
          }
          if (X->Name != nullptr) {
            return X;
          }
        }
      }
      I = Each.Through;
    }
    return nullptr;
  } catch (const std::exception& X) {
    Log::Write_Exception("!!! Data.Actual_Handle_Of", X);
    return nullptr;
  }
}

Profile* Instance_Profile_Of(Data_Type* Generic, Identifier* Name, const Instance_Actuals& Actuals) {
  // Copies the generic's profile: each object parameter whose type is a formal type becomes a new
  // object of the actual type with the same name and flags, and a formal result type becomes the
  // full type of its actual. Parameters that are no objects are left out; a formal whose actual
  // cannot be read is traced and keeps its formal type.
  const Profile& P = Profile_Along_Parents(Generic);
  const Data_Type* Through = nullptr;
  // Name is relinked to the generic; when it denoted a package instantiation before, that instance
  // supplies actuals for formals outside this generic's part.
  if (Name != nullptr) {
    if (Is<Package_Instantiation>(Name->Data)) {
      Through = Name->Data;
    }
    Name->Data = Generic;
    Set_Used(Generic);
  }
  const Formal_Block* Formal_Part = Generic_Declaration_Of(Generic);
  List Parameters;
  for (std::int32_t I = 1; I <= P.Count; ++I) {
    Data_Type* Param = P.Parameter(I);
    const Object* O = As<Object>(Param);
    if (O == nullptr) {
      continue;  // not an object: left out
    }
    const Formal_Type* F = As<Formal_Type>(O->Type);
    Data_Type* Item = Param;
    if (F != nullptr) {
      try {
        bool Found = false;
        Data_Type* Actual = Actual_For(*F, Formal_Part, Actuals, Through, Found);
        if (Found) {
          Object* New = Storage::New<Object>(Pools::Object_Pool);
          New->Name = O->Name;
          New->Type = Actual;
          New->Is_Class_Wide = O->Is_Class_Wide;
          New->Has_Default = O->Has_Default;
          Item = New;
        }
      } catch (const std::exception&) {
        Trace("*** new Actual Component " + Image_Of_Name(O) + " for " + Image_Of_Name(F));
        Trace("%%% Formal parameter type not found");
      }
    }
    List::Append(Item, Parameters);
  }
  Profile* Result = To_Profile(Parameters);
  Result->Result = P.Result;
  if (const Formal_Type* F = As<Formal_Type>(P.Result)) {
    try {
      bool Found = false;
      Data_Type* Actual = Actual_For(*F, Formal_Part, Actuals, Through, Found);
      if (Found) {
        Result->Result = Full_Type_Of(Actual);
      }
    } catch (const std::exception&) {
      Trace("*** new Actual Result for " + Image_Of_Name(F));
      Trace("%%% Formal result type not found");
    }
  }
  return Result;
}

Data_Type* First_Specific_Type_Of(const Profile* Profile) {
  // Parameters in order, then the result; any conversion failure is answered as null.
  try {
    if (Profile == nullptr) {
      return nullptr;
    }
    for (std::int32_t I = 1; I <= Profile->Count; ++I) {
      Data_Type* D = To<Object>(Profile->Parameter(I)).Type;
      if (Is_Specific(D)) {
        return D;
      }
    }
    return Is_Specific(Profile->Result) ? Profile->Result : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Context: with clauses, imports and use clauses of a unit
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

// The library has no unit for a component of a with'ed name; handled inside
// Import.
ADA95_EXCEPTION(No_Library, "ADA_95.TOKEN.DATA.IMPORT.NO_LIBRARY");

Library::Library_Entry& Entry_Of(const Data_Type* Unit) {
  Library::Library_Entry* E = Library_Entry_Of(Unit);
  if (E == nullptr) {
    throw Constraint_Error("not a library unit");
  }
  return *E;
}

Library_Node& Node_Of(const Library::Library_Entry& E) {
  if (E.Node == nullptr) {
    throw Constraint_Error("library entry without a node");
  }
  return *E.Node;
}

Declaration_Trees::Tree Copy_With_Tree(Declaration_Trees::Tree Source, Unit_Type* Unit);

// A copy of W for Unit, with copies of its children.
With_Declaration* Copy_With(const With_Declaration& W, Unit_Type* Unit) {
  // Copied_From points at W, which may itself be a copy; Original_Of follows these links back to
  // the clause written in the source.
  With_Declaration* Copy = Storage::New<With_Declaration>(Pools::Object_Pool);
  Copy->Name = W.Name;
  Copy->Parent = Unit;
  Copy->Unit = W.Unit;
  Copy->Children = Copy_With_Tree(W.Children, Unit);
  Copy->Copied_From = const_cast<With_Declaration*>(&W);
  return Copy;
}

// The copy has the source's shape: the same tree as inserting the copies one
// by one would give, made in linear time for every inherited context.
Declaration_Trees::Tree Copy_With_Tree(Declaration_Trees::Tree Source, Unit_Type* Unit) {
  return Declaration_Trees::Copy(
      Source, [Unit](Data_Type* W) -> Data_Type* { return Copy_With(To<With_Declaration>(W), Unit); });
}

// Levels 1 .. Depth - 1 from the parent's table, the last level Unit itself.
void Inherit_Context(Context& Table, Unit_Type* Unit) {
  // Example: A.B.C has depth 4 (Standard 1, A 2, A.B 3): levels 1 to 3 are the parent's, with
  // their with-trees copied for Unit, and level 4 holds Unit and no withs yet.
  if (Table.Depth > 1) {
    const Context* Parent_Table = Context_Of(Unit->Parent);
    for (std::int32_t I = 1; I < Table.Depth; ++I) {
      const Context_Level& From = Parent_Table->Level(I);
      Table.Level(I) = {From.Unit, Copy_With_Tree(From.Withs, Unit)};
    }
  }
  Table.Level(Table.Depth) = {Unit, nullptr};
}

// Depth of Unit's table: 1 without a parent, else one more than the parent's.
std::int32_t Context_Depth(const Unit_Type* Unit) {
  // Needs the parent's context prepared first; a parent without one is a Constraint_Error.
  if (Unit->Parent == nullptr) {
    return 1;
  }
  const Context* Parent_Table = Context_Of(Unit->Parent);
  if (Parent_Table == nullptr) {
    throw Constraint_Error("parent unit without a context");
  }
  return Parent_Table->Depth + 1;
}

// Unit's list of used packages, made empty on first need.
List& Uses_Of(Unit_Type* Unit) {
  if (Unit->Uses == nullptr) {
    Unit->Uses = Storage::New<List>(Pools::Object_Pool);
  }
  return *Unit->Uses;
}

// Target's Uses := Target's Uses followed by a copy of Source.
void Append_Uses(const List* Source, Unit_Type* Target) {
  // The list is copied, so growing the body's uses later leaves the specification's unchanged.
  if (Source == nullptr) {
    return;
  }
  List::Append_List(List::Copy(*Source), Uses_Of(Target));
}

// A body and its specification S (not null, a unit declaration).
void Prepare_Body(Context& Table, Unit_Body* Unit, Unit_Declaration* S) {
  // Links both ways first, then gives the body the dependencies of its specification and of each
  // unit above it. The specification's levels are copied up to the shorter depth and the last
  // level takes the body; its use clauses follow, those of the private part last.
  Unit->Specification = S;
  S->Body = Unit;
  for (const Unit_Type* P = S; P != nullptr; P = P->Parent) {
    Add_Imports_Of(P, Unit);
  }
  const Context* Spec_Table = Context_Of(S);
  if (Spec_Table == nullptr) {
    // The specification's analysis ended before its context was prepared.
    Inherit_Context(Table, Unit);
  } else {
    for (std::int32_t I = 1; I <= Table.Depth && I <= Spec_Table->Depth; ++I) {
      const Context_Level& From = Spec_Table->Level(I);
      Table.Level(I) = {From.Unit, Copy_With_Tree(From.Withs, Unit)};
    }
    Table.Level(Table.Depth).Unit = Unit;
  }
  Append_Uses(S->Uses, Unit);
  if (const Package_Specification* P = As<Package_Specification>(S)) {
    if (P->Private_Part != nullptr) {
      Append_Uses(P->Private_Part->Uses, Unit);
    }
  }
}

// Component I (1-based) of a with'ed name; Constraint_Error for a token that
// is no identifier.
Identifier* With_Component(Token_Array Names, std::size_t I) {
  // Components count from 1 here, from 0 in Unit_Name_Component.
  auto* N = dynamic_cast<Identifier*>(Names[I - 1]);
  if (N == nullptr || N->Name == nullptr) {
    throw Constraint_Error("a component of a with'ed name is no identifier");
  }
  return N;
}

Unit_Type* Unit_For(Token_Array Names, std::size_t Count) {
  std::vector<Compound_Names::Name> Components;
  for (std::size_t I = 1; I <= Count; ++I) {
    Components.push_back(With_Component(Names, I)->Name);
  }
  return Library::Unit_For(Compound_Names::Name_Array(Compound_Names::Name_Span(Components)));
}

// A With_Declaration of Unit for the unit named by Names (1 .. Count), N
// being its last token, which then denotes it.
With_Declaration* New_With(Token_Array Names, std::size_t Count, Unit_Type* Unit) {
  // No_Library leaves before anything is made; the new clause is not inserted here, as the caller
  // puts it in a level tree or under a parent clause's Children.
  Unit_Type* U = Unit_For(Names, Count);
  if (U == nullptr) {
    throw No_Library();
  }
  Identifier* N = With_Component(Names, Count);
  With_Declaration* W = Storage::New<With_Declaration>(Pools::Object_Pool);
  W->Name = N;
  W->Parent = Unit;
  W->Unit = U;
  N->Data = W;
  Add_Import(U, Unit);
  return W;
}

// X, found again by a later with clause, now belongs to that clause's token.
With_Declaration* Take_Over(Data_Type* Found, Identifier* N) {
  // The clause now belongs to the later with clause: it takes that token, stops being a copy so
  // marks land on it, and the token denotes the unit rather than the clause.
  With_Declaration& X = To<With_Declaration>(Found);
  X.Name = N;
  X.Copied_From = nullptr;
  N->Data = X.Unit;
  return &X;
}

// Units with a region of their own, where use-clause views can be declared.
bool Has_Region(const Data_Type* Unit) {
  // Use-clause views are declared only in these regions; Use_Package checks it.
  return Is<Block_Type>(Unit) || Is<Package_Specification>(Unit) ||
         Is<Active_Declaration>(Unit);
}

}  // namespace

Context_Level& Context::Level(std::int32_t I) const {
  // Levels are numbered 1 .. Depth and stored from 0.
  if (I < 1 || I > Depth) {
    throw Constraint_Error("context level out of range");
  }
  return Levels[I - 1];
}

// Null while the context is not prepared; Entry_Of throws for a unit without a library entry.
Context* Context_Of(const Data_Type* Unit) { return Entry_Of(Unit).Context; }

void Prepare_Context(Unit_Type* Unit) {
  // The table is made and stored in the entry before any level is filled. The rest links the
  // unit's library node: a specification takes the node and picks up a body met before it; a body
  // finds its specification in the node or, failing that, from the library by name.
  Library::Library_Entry& E = Entry_Of(Unit);
  Library_Node& Node = Node_Of(E);
  const std::int32_t Depth = Context_Depth(Unit);
  Context* Table = Storage::New<Context>(Pools::Object_Pool);
  Table->Levels = Storage::New_Array<Context_Level>(Pools::Object_Pool, static_cast<std::size_t>(Depth));
  Table->Depth = Depth;
  E.Context = Table;

  if (Unit_Body* B = As<Unit_Body>(Unit)) {
    Unit_Type* S = Node.Unit;
    // The node holds no other object: a subprogram renaming, or a body whose specification the
    // library cannot supply, inherits a context as a specification does and takes the node.
    if (S == nullptr || S == Unit) {
      if (Is<Subprogram_Renaming>(Unit)) {
        Inherit_Context(*Table, Unit);
        Node.Unit = Unit;
        return;
      }
      S = Library::Spec_Unit_For(Compound_Names::Name_Array(Node.Unit_Name));
      if (S == nullptr) {
        Inherit_Context(*Table, Unit);
        Node.Unit = Unit;
        return;
      }
    }
    Unit_Declaration& Spec = To<Unit_Declaration>(S);
    Node.Unit = &Spec;
    Prepare_Body(*Table, B, &Spec);
  } else if (Is<Package_Instantiation>(Unit)) {
    Inherit_Context(*Table, Unit);
    Node.Unit = Unit;
  } else {
    // The node may hold a body met before this specification; it is linked to the specification
    // both ways. Anything else there is a Constraint_Error.
    Unit_Type* Other = Node.Unit;
    if (Other == Unit) {
      Other = nullptr;
    }
    if (Other != nullptr && !Is<Unit_Body>(Other)) {
      throw Constraint_Error("the library node of a specification holds no body");
    }
    Inherit_Context(*Table, Unit);
    if (Other != nullptr) {
      if (Unit_Declaration* D = As<Unit_Declaration>(Unit)) {
        static_cast<Unit_Body*>(Other)->Specification = D;
        D->Body = Other;
      }
    }
    Node.Unit = Unit;
  }
}

void Import(Token_Array Names, Unit_Type* Unit) {
  Context* Table = Context_Of(Unit);
  if (Table == nullptr) {
    throw Constraint_Error("with clause before the context is prepared");
  }
  With_Declaration* W = nullptr;
  std::int32_t Level = 1;
  try {
    for (std::size_t I = 1; I <= Names.size(); ++I) {
      Identifier* N = With_Component(Names, I);
      const Compound_Names::Name Key = N->Name;
      if (W != nullptr) {
        if (Declaration_Trees::Node* X = Declaration_Trees::Find(Key, W->Children)) {
          W = Take_Over(X->Declaration, N);
        } else {
          With_Declaration* New = New_With(Names, I, Unit);
          Declaration_Trees::Insert(New, W->Children);
          W = New;
        }
        continue;
      }
      const auto Next_Level = static_cast<std::int32_t>(I) + 1;
      if (Next_Level <= Table->Depth) {
        Unit_Type* Ancestor = Table->Level(Next_Level).Unit;
        if (Ancestor != nullptr && Ancestor->Name != nullptr && Ancestor->Name->Name != nullptr &&
            Ancestor->Name->Name->Id == Key->Id) {
          N->Data = Ancestor;
          Level = Next_Level;
          Add_Import(Ancestor, Unit);
          continue;
        }
      }
      Declaration_Trees::Tree& Withs = Table->Level(Level).Withs;
      // The last component of the name is not looked up at level scope: New_With makes a new
      // clause for it.
      Declaration_Trees::Node* X = I == Names.size() ? nullptr : Declaration_Trees::Find(Key, Withs);
      if (X != nullptr) {
        W = Take_Over(X->Declaration, N);
      } else {
        W = New_With(Names, I, Unit);
        Declaration_Trees::Insert(W, Withs);
      }
    }
  } catch (const No_Library&) {
    // Logged by the library; the components before are recorded.
  }
}

void Use_Package(Data_Type* Package, Unit_Type* Unit) {
  // Any package specification or instance view is added to Unit's Uses; for a package
  // specification used in a unit with a region, each subprogram homograph of its visible part also
  // gets a Used_Subprogram view there, existing views passed over. Other arguments are ignored.
  if (Package == nullptr ||
      !(Is<Package_Specification>(Package) || Is<Instantiated_Item>(Package))) {
    return;
  }
  if (Unit == nullptr) {
    throw Constraint_Error("use clause of no unit");
  }
  List::Append(Package, Uses_Of(Unit));
  const Package_Specification* P = As<Package_Specification>(Package);
  if (P == nullptr || !Has_Region(Unit)) {
    return;
  }
  Visit_In_Order(P->Visible_Part, [Unit](const Declaration_Trees::Node& N) {
    if (Is_Subprogram_Like(N.Declaration)) {
      for (Data_Type* Member = N.Declaration; Member != nullptr; Member = Overload_Of(Member)) {
        if (!Is<Used_Subprogram>(Member)) {
          New_Used_Subprogram(Member, Unit);
        }
      }
    }
    return false;
  });
}

void Add_Import(const Data_Type* Imported, Data_Type* Into) {
  // Unit_Trees::Insert copies the node, so Into's dependency holds Unit as it is now; an existing
  // dependency of that name is kept.
  const Library_Node& Node = Node_Of(Entry_Of(Imported));
  Unit_Trees::Insert(Node, Entry_Of(Into).Depends_On);
}

void Add_Imports_Of(const Data_Type* From, Data_Type* Into) {
  // Every dependency of From becomes one of Into; names Into already has keep their nodes.
  Unit_Trees::Merge(Entry_Of(From).Depends_On, Entry_Of(Into).Depends_On);
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Visibility: with clauses and expanded names
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

// The With_Declaration written in the source that W stands for.
With_Declaration* Original_Of(Data_Type* Found) {
  With_Declaration* W = &To<With_Declaration>(Found);
  while (W->Copied_From != nullptr) {
    W = W->Copied_From;
  }
  return W;
}

// The original of what Tree holds for Key, marked used; Name (when not null)
// is linked to it.
With_Declaration* Mark(Declaration_Trees::Tree Tree, Compound_Names::Name Key, Identifier* Name) {
  Data_Type* Found = Declaration_Trees::Find_Declaration(Key, Tree);
  if (Found == nullptr) {
    return nullptr;
  }
  With_Declaration* W = Original_Of(Found);
  W->Used = true;
  if (Name != nullptr) {
    Name->Data = W;
  }
  return W;
}

// The level's with-tree, null for a level outside the table.
const Declaration_Trees::Tree* Withs_At(const Context* Table, std::int32_t Level) {
  if (Table == nullptr || Level < 1 || Level > Table->Depth) {
    return nullptr;
  }
  return &Table->Level(Level).Withs;
}

// The first With_Declaration of Unit in Tree, in order: left subtree, the
// node, the node's children, right subtree. Null when there is none. The
// nesting of children is bounded by the components of a with'ed name; the
// trees themselves are walked without recursion.
const With_Declaration* Search_In(Declaration_Trees::Tree Tree, const Data_Type* Unit) {
  const With_Declaration* Found = nullptr;
  Visit_In_Order(Tree, [Unit, &Found](const Declaration_Trees::Node& N) {
    const With_Declaration& W = To<With_Declaration>(N.Declaration);
    Found = W.Unit == Unit ? &W : Search_In(W.Children, Unit);
    return Found != nullptr;
  });
  return Found;
}

// Kinds returned unlinked: the caller chooses among the homographs.
bool Is_Overloadable_Kind(Declaration_Kind K) {
  switch (K) {
    case 7: case 8: case 9: case 10: case 12: case 25: case 26:
      return true;
    default:
      return false;
  }
}

}  // namespace

With_Declaration* Resolve_With(const Context* Context, std::int32_t Level, Identifier* Name) {
  // Name_Of_Token throws for a null or unnamed token, but only when the level exists.
  const Declaration_Trees::Tree* Withs = Withs_At(Context, Level);
  return Withs == nullptr ? nullptr : Mark(*Withs, Name_Of_Token(Name), Name);
}

With_Declaration* Resolve_Child_With(const With_Declaration* With, Identifier* Name) {
  return With == nullptr ? nullptr : Mark(With->Children, Name_Of_Token(Name), Name);
}

With_Declaration* Declaration_From(const Context* Context, const Data_Type* Unit, Identifier* Name) {
  // Example: at a level whose unit is Unit, the selector is looked up in that level's tree; at any
  // other, among the children of the first clause naming Unit, levels taken from 1 up.
  if (Context == nullptr) {
    return nullptr;
  }
  for (std::int32_t I = 1; I <= Context->Depth; ++I) {
    const Context_Level& Level = Context->Level(I);
    With_Declaration* Result = nullptr;
    if (Level.Unit == Unit) {
      Result = Resolve_With(Context, I, Name);
    } else if (const With_Declaration* W = Search_In(Level.Withs, Unit)) {
      Result = Resolve_Child_With(W, Name);
    }
    if (Result != nullptr) {
      return Result;
    }
  }
  return nullptr;
}

Data_Type* Resolve_Selected_Name(List& Prefixes, const Context* Context, Identifier* Name) {
  // Each prefix is tried in turn until one yields something; the cursor advances only while
  // another prefix remains, so it is left on the last one tried.
  const Compound_Names::Name Key = Name_Of_Token(Name);
  List::Reset(Prefixes);
  for (std::int32_t Index = 0; Index < Prefixes.Count && Prefixes.Cursor != nullptr; ++Index) {
    Data_Type* P = List::Current(Prefixes);
    const Data_Type* Unit = P;
    if (const Instantiated_Item* View = As<Instantiated_Item>(P)) {
      Unit = View->Item;
      if (!Is<Package_Specification>(Unit)) {
        return nullptr;
      }
    }
    if (Data_Type* R = To<Unit_Type>(Unit).Find_Visible(Key)) {
      if (Is_Overloadable_Kind(Kind_Of(R))) {
        return R;
      }
      To<Declaration_Type>(R).Used = true;
      Name->Data = R;
      return R;
    }
    // Example: with A.B.C; makes level 1 hold A with child B with child C. For the prefix package
    // B, child of A, and selector C: B is no root there, so A is found and marked, then B under
    // it, and C is resolved among B's children and linked.
    if (const Library_Package_Specification* Package = As<Library_Package_Specification>(P)) {
      // Keyed by the defining names of the package and its parent, which
      // lie in other units: mark, link no token.
      const Declaration_Trees::Tree* Roots = Withs_At(Context, 1);
      With_Declaration* W = nullptr;
      if (Roots != nullptr && Package->Name != nullptr) {
        W = Mark(*Roots, Name_Of_Token(Package->Name), nullptr);
        if (W == nullptr && Package->Parent != nullptr && Package->Parent->Name != nullptr) {
          W = Mark(*Roots, Name_Of_Token(Package->Parent->Name), nullptr);
          if (W != nullptr) {
            W = Mark(W->Children, Name_Of_Token(Package->Name), nullptr);
          }
        }
      }
      if (W != nullptr) {
        if (With_Declaration* Child = Resolve_Child_With(W, Name)) {
          return Child;
        }
      }
    }
    if (Index + 1 < Prefixes.Count) {
      List::Next(Prefixes);
    }
  }
  return nullptr;
}

std::vector<Token::Object*> Expanded_Name_Of(const Data_Type* Declaration) {
  // Climbs through Parent_Of, so the chain ends at the first object that is no Declaration_Type; a
  // nameless region contributes a null entry.
  std::vector<Token::Object*> Names;
  for (const Data_Type* D = Declaration; D != nullptr;) {
    Names.push_back(D->Name);
    D = Parent_Of(D);
  }
  return {Names.rbegin(), Names.rend()};
}

bool Is_Imported(const Data_Type* Unit, const Data_Type* By) {
  // By's direct parent counts without a look at dependencies; otherwise each node of Depends_On is
  // checked in order, with the Unit that copy held when the dependency was recorded.
  if (To<Declaration_Type>(By).Parent == Unit) {
    return true;
  }
  return Visit_In_Order(Entry_Of(By).Depends_On,
                        [Unit](const Unit_Trees::Node& N) { return N.Element.Unit == Unit; }) != nullptr;
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Libraries: library-unit objects in two steps
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

Identifier* Unit_Name_Component(Token_Array Name, std::size_t I) {
  // Components count from 0 here.
  auto* N = dynamic_cast<Identifier*>(Name[I]);
  if (N == nullptr || N->Name == nullptr) {
    throw Constraint_Error("a component of a unit name is no identifier");
  }
  return N;
}

std::string Dotted_Image(Token_Array Name) {
  std::string Image;
  for (Token::Object* T : Name) {
    if (!Image.empty()) {
      Image += '.';
    }
    Image += T == nullptr ? std::string() : T->Image();
  }
  return Image;
}

// The constructor of every library-unit class.
template <class C>
C* New_Unit(Token_Array Name, Library::Library_Entry* Entry) {
  // The parent is resolved from the name when the unit is made, linking the prefix tokens; the
  // unit's own token is linked only by the matching Add_ operation.
  Trace("*** new " + std::string(Classes::Of(C::Class_Tag).Simple_Name) + " " + Dotted_Image(Name));
  if (Name.empty()) {
    throw Constraint_Error("a library unit without a name");
  }
  Identifier* Simple_Name = Unit_Name_Component(Name, Name.size() - 1);
  C* Unit = Storage::New<C>(Pools::Object_Pool);  // bodies are born used
  Unit->Name = Simple_Name;
  Unit->Parent = Parent_Unit_Of(Name);
  Unit->Library_Entry = Entry;
  return Unit;
}

// The first step of every completing operation: the trace record, then the
// unit as a C.
template <class C>
C& Unit_As(Data_Type* Unit) {
  // The trace record comes first, so it is written even when the conversion fails.
  Trace("*** add " + std::string(Classes::Of(C::Class_Tag).Simple_Name) + " " + Image_Of_Name(Unit));
  return To<C>(Unit);
}

// The last step: the defining name denotes the unit.
void Link_Name(Data_Type& Unit) {
  if (Unit.Name != nullptr) {
    Unit.Name->Data = &Unit;
  }
}

}  // namespace

Unit_Type* Parent_Unit_Of(Token_Array Name) {
  // One component: Standard has no parent and every other root unit has Standard. Longer names:
  // the parent is the prefix's unit from the library, and each prefix token is linked to the unit
  // met going up Parent links. Example: A.B.C gives A.B, linking B to A.B and A to A; null when
  // the library has no A.B.
  if (Name.empty()) {
    throw Constraint_Error("a library unit without a name");
  }
  if (Name.size() == 1) {
    return Unit_Name_Component(Name, 0)->Image() == "Standard" ? nullptr : Library::Standard_Unit();
  }
  std::vector<Compound_Names::Name> Prefix;
  for (std::size_t I = 0; I + 1 < Name.size(); ++I) {
    Prefix.push_back(Unit_Name_Component(Name, I)->Name);
  }
  Unit_Type* Parent = Library::Unit_For(Compound_Names::Name_Array(Compound_Names::Name_Span(Prefix)));
  if (Parent == nullptr) {
    return nullptr;
  }
  Unit_Type* Each = Parent;
  for (std::size_t I = Name.size() - 1; I-- > 0;) {
    if (Each == nullptr) {
      throw Constraint_Error("the parent chain of " + Dotted_Image(Name) + " ends too soon");
    }
    Unit_Name_Component(Name, I)->Data = Each;
    Each = Each->Parent;
  }
  return Parent;
}

Library_Package_Specification* New_Library_Package_Specification(Token_Array Name,
                                                                  Library::Library_Entry* Entry,
                                                                  bool Is_Private) {
  auto* Unit = New_Unit<Library_Package_Specification>(Name, Entry);
  Unit->Is_Private = Is_Private;
  return Unit;
}

Generic_Library_Package_Declaration* New_Generic_Library_Package_Declaration(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Package_Declaration>(Name, Entry);
}

Library_Package_Body* New_Library_Package_Body(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Body>(Name, Entry);
}

Library_Subprogram_Declaration* New_Library_Subprogram_Declaration(Token_Array Name,
                                                                   Library::Library_Entry* Entry) {
  return New_Unit<Library_Subprogram_Declaration>(Name, Entry);
}

Generic_Library_Subprogram_Declaration* New_Generic_Library_Subprogram_Declaration(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Subprogram_Declaration>(Name, Entry);
}

Library_Subprogram_Body* New_Library_Subprogram_Body(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Subprogram_Body>(Name, Entry);
}

Library_Package_Instantiation* New_Library_Package_Instantiation(Token_Array Name,
                                                                 Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Instantiation>(Name, Entry);
}

Library_Package_Renaming* New_Library_Package_Renaming(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Renaming>(Name, Entry);
}

Generic_Library_Package_Renaming* New_Generic_Library_Package_Renaming(Token_Array Name,
                                                                       Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Package_Renaming>(Name, Entry);
}

Generic_Library_Subprogram_Renaming* New_Generic_Library_Subprogram_Renaming(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Subprogram_Renaming>(Name, Entry);
}

Unknown_Library* New_Unknown_Library(Library::Library_Entry* Entry) {
  // An unknown library has no name and no parent, only its entry.
  auto* Unit = Storage::New<Unknown_Library>(Pools::Object_Pool);
  Unit->Library_Entry = Entry;
  return Unit;
}

void Add_Library_Package_Specification(Data_Type* Unit) {
  Link_Name(Unit_As<Library_Package_Specification>(Unit));
}

void Add_Generic_Library_Package_Declaration(Data_Type* Unit, Formal_Block* Formal_Part) {
  auto& U = Unit_As<Generic_Library_Package_Declaration>(Unit);
  U.Formal_Part = Formal_Part;
  Link_Name(U);
}

void Add_Library_Package_Body(Data_Type* Unit) { Link_Name(Unit_As<Library_Package_Body>(Unit)); }

void Add_Library_Subprogram_Declaration(Data_Type* Unit, Profile* Profile) {
  auto& U = Unit_As<Library_Subprogram_Declaration>(Unit);
  U.Profile = Profile;
  Link_Name(U);
}

void Add_Generic_Library_Subprogram_Declaration(Data_Type* Unit, Formal_Block* Formal_Part,
                                                Profile* Profile) {
  auto& U = Unit_As<Generic_Library_Subprogram_Declaration>(Unit);
  U.Formal_Part = Formal_Part;
  U.Profile = Profile;
  Link_Name(U);
}

void Add_Library_Subprogram_Body(Data_Type* Unit, Profile* Profile) {
  auto& U = Unit_As<Library_Subprogram_Body>(Unit);
  U.Profile = Profile;
  Link_Name(U);
  // Only when Prepare_Context already linked a generic specification; the check's answer is not
  // kept, as it runs for what it sets on the body's parameters and mark tokens.
  if (Is<Generic_Subprogram_Declaration>(U.Specification)) {
    Generic_Body_Check(&U, U.Specification);
  }
}

void Add_Library_Package_Instantiation(Data_Type* Unit, Data_Type* Generic, Data_Type* Through,
                                       const Instance_Actuals& Actuals) {
  // Converted by To rather than Unit_As, so this trace record is written here, with a second line
  // for Through.
  Trace("*** add Library_Package_Instantiation " + Image_Of_Name(Unit));
  if (Through != nullptr) {
    Trace("        Parent Instantiation: " + Full_Name_Of(Through));
  }
  auto& U = To<Library_Package_Instantiation>(Unit);
  U.Generic = Generic;
  U.Through = Through;
  U.Actuals = New_Instance_Actuals(Actuals);
  Link_Name(U);
}

void Add_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Library_Package_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

void Add_Generic_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Generic_Library_Package_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

void Add_Generic_Library_Subprogram_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Generic_Library_Subprogram_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

}  // namespace Ada_95::Token::Data
