// The declaration model (Ada_95::Token::Data), part of its source:
// Context and visibility: with clauses, imports, use clauses and
// expanded names.

#include "declarations/ada_95-token-data.hpp"

#include <cstdint>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "declarations/ada_95-token-data-cycle_guard.hpp"
#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Context: with clauses, imports and use clauses of a unit
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace {

// The library has no unit for a component of a with'ed name; handled inside
// Import.
ADA95_EXCEPTION(No_Library, "ADA_95.TOKEN.DATA.IMPORT.NO_LIBRARY");

// The names a with clause has ever named a unit by (each component), never
// cleared: a name not among them is the key of no With_Declaration of any
// context (a copy keeps its original's key, and a later with clause takes
// over a key already there), so it names no with'ed unit.
Names_Seen Withed_Names_Seen;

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

// Level From of another unit's table, for Unit: its with clauses copied.
Context_Level Copy_Level(const Context_Level& From, Unit_Type* Unit) {
  return {From.Unit, Copy_With_Tree(From.Withs, Unit),
          Declaration_Trees::Copy(From.Renamed_Parents, [](Data_Type* Parent) { return Parent; })};
}

// Levels 1 .. Depth - 1 from the parent's table, the last level Unit itself.
void Inherit_Context(Context& Table, Unit_Type* Unit) {
  if (Table.Depth > 1) {
    const Context* Parent_Table = Context_Of(Unit->Parent);
    for (std::int32_t I = 1; I < Table.Depth; ++I) {
      Table.Level(I) = Copy_Level(Parent_Table->Level(I), Unit);
    }
  }
  Table.Level(Table.Depth) = {Unit, nullptr, nullptr};
}

// The token of Unit's dotted name that names its parent (the component
// before the last, linked to the parent when the unit was made), else
// Unit's own name (a unit whose parent, Standard, is named nowhere).
Token::Object* Parent_Name_Of(const Unit_Type* Unit) {
  Lexical_Object* Dot = Unit->Name == nullptr ? nullptr : Previous_Lexical(Unit->Name);
  if (Dot != nullptr && Dot->Kind == Lexeme_Kind::PERIOD) {
    auto* Component = Token::As<Identifier>(Previous_Lexical(Dot));
    if (Component != nullptr && Component->Data == Unit->Parent) {
      return Component;
    }
  }
  return Unit->Name;
}

// Depth of Unit's table: 1 without a parent, else one more than the parent's.
std::int32_t Context_Depth(const Unit_Type* Unit) {
  if (Unit->Parent == nullptr) {
    return 1;
  }
  const Context* Parent_Table = Library_Entry_Of(Unit->Parent) == nullptr ? nullptr : Context_Of(Unit->Parent);
  if (Parent_Table == nullptr) {
    // A placeholder, or a unit whose analysis ended before its context.
    throw Unusable_Unit(Parent_Name_Of(Unit), Unit->Parent, "parent unit without a context");
  }
  return Parent_Table->Depth + 1;
}

// The list Slot holds (a unit's Uses or Used_Types), made empty on first need.
List& List_In(List*& Slot) {
  if (Slot == nullptr) {
    Slot = Storage::New<List>(Pools::Object_Pool);
  }
  return *Slot;
}

// Target := Target followed by a copy of Source (a unit's Uses or Used_Types).
void Append_Copy(const List* Source, List*& Target) {
  if (Source == nullptr) {
    return;
  }
  List::Append_List(List::Copy(*Source), List_In(Target));
}

// A body and its specification S (not null, a unit declaration).
void Prepare_Body(Context& Table, Unit_Body* Unit, Unit_Declaration* S) {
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
      Table.Level(I) = Copy_Level(Spec_Table->Level(I), Unit);
    }
    Table.Level(Table.Depth).Unit = Unit;
  }
  Inherit_Uses(Unit, S);
}

// Component I (1-based) of a with'ed name; Constraint_Error for a token that
// is no identifier.
Identifier* With_Component(Token_Array Names, std::size_t I) {
  auto* N = Token::As<Identifier>(Names[I - 1]);
  if (N == nullptr || N->Name == nullptr) {
    throw Constraint_Error("a component of a with'ed name is no identifier");
  }
  return N;
}

// The library unit that a with'ed name's prefix stands for: Unit itself, or
// the unit a library package renaming denotes, through renamings of
// renamings; null when a renaming denotes no library unit (a package
// declared inside another, a target not read), whose children a with clause
// cannot name.
const Unit_Type* Parent_Named_By(const Unit_Type* Unit) {
  // A chain of renamings longer than the bound is a cycle.
  constexpr int Longest_Chain = 64;
  for (int Step = 0; Step < Longest_Chain && Unit != nullptr; ++Step) {
    const auto* Renaming = As<Package_Renaming>(Unit);
    if (Renaming == nullptr) {
      return Library_Entry_Of(Unit) == nullptr ? nullptr : Unit;
    }
    Unit = As<Unit_Type>(Renaming->Renamed);
  }
  return nullptr;
}

// The unit named by Names (1 .. Count). Prefix, when not null, is the with
// of components 1 .. Count - 1: the last component names a child of the
// unit it stands for, under that unit's own name (a child named through a
// renaming of its parent: with GUI.Button, where GUI renames Lib, names
// Lib.Button).
Unit_Type* Unit_For(Token_Array Names, std::size_t Count, const With_Declaration* Prefix) {
  std::vector<Compound_Names::Name> Components;
  if (Prefix != nullptr) {
    const Unit_Type* Parent = Parent_Named_By(Prefix->Unit);
    const Library::Library_Entry* E = Parent == nullptr ? nullptr : Library_Entry_Of(Parent);
    if (E == nullptr || E->Node == nullptr) {
      return nullptr;
    }
    Components.assign(E->Node->Unit_Name.begin(), E->Node->Unit_Name.end());
  } else {
    for (std::size_t I = 1; I < Count; ++I) {
      Components.push_back(With_Component(Names, I)->Name);
    }
  }
  Components.push_back(With_Component(Names, Count)->Name);
  return Library::Unit_For(Compound_Names::Name_Array(Compound_Names::Name_Span(Components)));
}

// A With_Declaration of Unit for the unit named by Names (1 .. Count), N
// being its last token, which then denotes it; Prefix as for Unit_For.
With_Declaration* New_With(Token_Array Names, std::size_t Count, Unit_Type* Unit,
                           const With_Declaration* Prefix) {
  Unit_Type* U = Unit_For(Names, Count, Prefix);
  if (U == nullptr) {
    throw No_Library();
  }
  Identifier* N = With_Component(Names, Count);
  With_Declaration* W = Storage::New<With_Declaration>(Pools::Object_Pool);
  W->Name = N;
  W->Parent = Unit;
  W->Unit = U;
  N->Data = W;
  Withed_Names_Seen.Add(Name_Of_Token(N));
  Add_Import(U, Unit);
  return W;
}

// X, found again by a later with clause, now belongs to that clause's token.
With_Declaration* Take_Over(Data_Type* Found, Identifier* N) {
  With_Declaration& X = To<With_Declaration>(Found);
  X.Name = N;
  X.Copied_From = nullptr;
  N->Data = X.Unit;
  return &X;
}

// Units with a region of their own, where use-clause views can be declared.
bool Has_Region(const Data_Type* Unit) {
  return Is<Block_Type>(Unit) || Is<Package_Specification>(Unit) ||
         Is<Active_Declaration>(Unit);
}

}  // namespace

Context_Level& Context::Level(std::int32_t I) const {
  if (I < 1 || I > Depth) {
    throw Constraint_Error("context level out of range");
  }
  return Levels[I - 1];
}

Context* Context_Of(const Data_Type* Unit) { return Entry_Of(Unit).Context; }

void Prepare_Context(Unit_Type* Unit) {
  Library::Library_Entry& E = Entry_Of(Unit);
  Library_Node& Node = Node_Of(E);
  const std::int32_t Depth = Context_Depth(Unit);
  Context* Table = Storage::New<Context>(Pools::Object_Pool);
  Table->Levels = Storage::New_Array<Context_Level>(Pools::Object_Pool, static_cast<std::size_t>(Depth));
  Table->Depth = Depth;
  E.Context = Table;

  if (Unit_Body* B = As<Unit_Body>(Unit)) {
    Unit_Type* S = Node.Unit;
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
    auto* Spec = As<Unit_Declaration>(S);
    if (Spec == nullptr) {
      // A placeholder: the specification's file held no unit that could be
      // read.
      throw Unusable_Unit(Unit->Name, S, "the specification of a body is no unit declaration");
    }
    Node.Unit = Spec;
    Prepare_Body(*Table, B, Spec);
  } else if (Is<Package_Instantiation>(Unit)) {
    Inherit_Context(*Table, Unit);
    Node.Unit = Unit;
  } else {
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
  // Whether a component so far names a library renaming: the units whose
  // children the components after it name are recorded for the use clauses.
  bool Through_Renaming = false;
  try {
    for (std::size_t I = 1; I <= Names.size(); ++I) {
      Identifier* N = With_Component(Names, I);
      const Compound_Names::Name Key = N->Name;
      if (W != nullptr) {
        // A library renaming written before a child's name (with GUI.Button)
        // is used by that name, as L finds it there.
        if (Is<Package_Renaming>(W->Unit)) {
          Set_Used(W->Unit);
        }
        Through_Renaming = Through_Renaming || Is<Package_Renaming>(W->Unit);
        const Unit_Type* Parent = Through_Renaming ? Parent_Named_By(W->Unit) : nullptr;
        if (Declaration_Trees::Node* X = Declaration_Trees::Find(Key, W->Children)) {
          W = Take_Over(X->Declaration, N);
        } else {
          With_Declaration* New = New_With(Names, I, Unit, W);
          Declaration_Trees::Insert(New, W->Children);
          W = New;
        }
        if (Parent != nullptr) {
          Declaration_Trees::Insert(const_cast<Unit_Type*>(Parent), Table->Level(Level).Renamed_Parents);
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
      Declaration_Trees::Node* X = I == Names.size() ? nullptr : Declaration_Trees::Find(Key, Withs);
      if (X != nullptr) {
        W = Take_Over(X->Declaration, N);
      } else {
        W = New_With(Names, I, Unit, nullptr);
        Declaration_Trees::Insert(W, Withs);
      }
    }
  } catch (const No_Library&) {
    // Logged by the library; the components before are recorded.
  }
}

void Use_Package(Data_Type* Package, Unit_Type* Unit) {
  if (Package == nullptr ||
      !(Is<Package_Specification>(Package) || Is<Instantiated_Item>(Package))) {
    return;
  }
  if (Unit == nullptr) {
    throw Constraint_Error("use clause of no unit");
  }
  List::Append(Package, List_In(Unit->Uses));
  const Package_Specification* P = As<Package_Specification>(Package);
  Data_Type* Instance = nullptr;
  if (const Instantiated_Item* View = As<Instantiated_Item>(Package)) {
    P = As<Package_Specification>(View->Item);
    Instance = View->Instance;
  }
  if (P == nullptr || !Has_Region(Unit)) {
    return;
  }
  // Only what P declares is made visible: a name's chain in P's visible part
  // also holds the views of P's own use clauses (its context clause's
  // included) and runs on into the homographs around P, none of which a use
  // of P reaches.
  Visit_In_Order(P->Visible_Part, [P, Unit, Instance](const Declaration_Trees::Node& N) {
    if (Is_Subprogram_Like(N.Declaration)) {
      for (Data_Type* Member = N.Declaration; Member != nullptr; Member = Overload_Of(Member)) {
        if (!Is<Used_Subprogram>(Member) && Parent_Of(Member) == P) {
          New_Used_Subprogram(Member, Unit, Instance);
        }
      }
    }
    return false;
  });
}

void Use_Type(Data_Type* Type, Unit_Type* Unit) {
  if (Type == nullptr) {
    return;
  }
  if (Unit == nullptr) {
    throw Constraint_Error("use type clause of no unit");
  }
  List::Append(Type, List_In(Unit->Used_Types));
}

void Inherit_Uses(Unit_Body* Body, const Unit_Type* Specification) {
  if (Body == nullptr || Specification == nullptr) {
    throw Constraint_Error("Inherit_Uses: null argument");
  }
  Append_Copy(Specification->Uses, Body->Uses);
  Append_Copy(Specification->Used_Types, Body->Used_Types);
  if (const Package_Specification* P = As<Package_Specification>(Specification)) {
    if (P->Private_Part != nullptr) {
      Append_Copy(P->Private_Part->Uses, Body->Uses);
      Append_Copy(P->Private_Part->Used_Types, Body->Used_Types);
    }
  }
}

void Add_Import(const Data_Type* Imported, Data_Type* Into) {
  // The copy names the unit imported, not what the node holds now: a unit
  // the node does not hold (a file read into no unit, a parse that ended
  // before its context) is found by Is_Imported all the same, so the units
  // that import it are dropped before its storage goes.
  Library_Node Copy = Node_Of(Entry_Of(Imported));
  Copy.Unit = const_cast<Unit_Type*>(static_cast<const Unit_Type*>(Imported));
  Unit_Trees::Insert(Copy, Entry_Of(Into).Depends_On);
}

void Add_Imports_Of(const Data_Type* From, Data_Type* Into) {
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

// The original of what Tree holds for Key, or null.
With_Declaration* Find_With(Declaration_Trees::Tree Tree, Compound_Names::Name Key) {
  Data_Type* Found = Declaration_Trees::Find_Declaration(Key, Tree);
  return Found == nullptr ? nullptr : Original_Of(Found);
}

// The original of what Tree holds for Key, marked used; Name (when not null)
// is linked to it.
With_Declaration* Mark(Declaration_Trees::Tree Tree, Compound_Names::Name Key, Identifier* Name) {
  With_Declaration* W = Find_With(Tree, Key);
  if (W == nullptr) {
    return nullptr;
  }
  Mark_Used(W);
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

// The first With_Declaration in Tree of Unit (of Unit itself, or of a
// library renaming that denotes it: with Lib.Button and with GUI.Button
// both name Lib's child) whose children hold Child, in order: left
// subtree, the node, the node's children, right subtree. Null when there is
// none. The nesting of children is bounded by the components of a with'ed
// name; the trees themselves are walked without recursion.
const With_Declaration* Search_In(Declaration_Trees::Tree Tree, const Data_Type* Unit,
                                  Compound_Names::Name Child) {
  const With_Declaration* Found = nullptr;
  Visit_In_Order(Tree, [Unit, Child, &Found](const Declaration_Trees::Node& N) {
    const With_Declaration& W = To<With_Declaration>(N.Declaration);
    const bool Names_Unit = W.Unit == Unit || (Is<Package_Renaming>(W.Unit) && Parent_Named_By(W.Unit) == Unit);
    Found = Names_Unit && Declaration_Trees::Find_Declaration(Child, W.Children) != nullptr
                ? &W
                : Search_In(W.Children, Unit, Child);
    return Found != nullptr;
  });
  return Found;
}

// The with clause of the child Name of the library package (or library
// package instance, RM 10.1.1, 12.3) Package, where
// a with clause of the unit names that child: a child unit is declared
// immediately within its parent's region and is visible where a with clause
// names it (RM 10.1.1, 10.1.6), so a use clause of the parent makes it
// directly visible (RM 8.4(8)), in a unit of the parent's family too. At each level of Context, from the root, the
// components of Package's name below the level's unit are followed down the
// level's tree (a unit of Package's family keeps the with clauses below its
// ancestors at their levels). Found: the child linked and marked used, and
// so is every with clause along the way (the child is named through them).
With_Declaration* Withed_Child_Of(const Context* Context, const Unit_Type& Package, Identifier* Name) {
  // Most names asked (those of the packages used, operators) were never
  // named by a with clause.
  if (!Withed_Names_Seen.May_Hold(Name_Of_Token(Name))) {
    return nullptr;
  }
  // Package and its ancestors, Package first: library names are short, and
  // a longer chain finds nothing.
  constexpr int Longest = 64;
  const Unit_Type* Chain[Longest];
  int Length = 0;
  for (const Unit_Type* Each = &Package; Each != nullptr && Length < Longest; Each = Each->Parent) {
    Chain[Length++] = Each;
  }
  for (std::int32_t L = 1; L <= Context->Depth; ++L) {
    const Context_Level& Level = Context->Levels[L - 1];
    if (Level.Withs == nullptr) {
      continue;  // a level without with clauses names no child
    }
    int Below = 0;  // Chain[Below] is the level's unit
    while (Below < Length && Chain[Below] != Level.Unit) {
      ++Below;
    }
    if (Below == Length) {
      continue;
    }
    if (Below == 0) {
      if (With_Declaration* Child = Resolve_With(Context, L, Name)) {
        return Child;
      }
      continue;
    }
    With_Declaration* Path[Longest];
    int Found = 0;
    Declaration_Trees::Tree Tree = Level.Withs;
    for (int I = Below - 1; I >= 0 && Chain[I]->Name != nullptr; --I) {
      With_Declaration* const W = Find_With(Tree, Name_Of_Token(Chain[I]->Name));
      if (W == nullptr) {
        break;
      }
      Path[Found++] = W;
      Tree = W->Children;
    }
    if (Found != Below) {
      continue;
    }
    if (With_Declaration* Child = Resolve_Child_With(Path[Found - 1], Name)) {
      for (int I = 0; I < Found; ++I) {
        Mark_Used(Path[I]);
      }
      return Child;
    }
  }
  return nullptr;
}

// Kinds returned unlinked: the caller chooses among the homographs.
bool Is_Overloadable_Kind(Declaration_Kind K) {
  switch (K) {
    case Kinds::Subprogram_Body:
    case Kinds::Subprogram_Declaration:
    case Kinds::Generic_Subprogram_Declaration:
    case Kinds::Subprogram_Renaming:
    case Kinds::Used_Subprogram:
    case Kinds::Entry_Declaration:
    case Kinds::Entry_Body:
      return true;
    default:
      return false;
  }
}

}  // namespace

With_Declaration* Resolve_With(const Context* Context, std::int32_t Level, Identifier* Name) {
  const Declaration_Trees::Tree* Withs = Withs_At(Context, Level);
  return Withs == nullptr ? nullptr : Mark(*Withs, Name_Of_Token(Name), Name);
}

With_Declaration* Resolve_Child_With(const With_Declaration* With, Identifier* Name) {
  return With == nullptr ? nullptr : Mark(With->Children, Name_Of_Token(Name), Name);
}

With_Declaration* Declaration_From(const Context* Context, const Data_Type* Unit, Identifier* Name) {
  if (Context == nullptr) {
    return nullptr;
  }
  for (std::int32_t I = 1; I <= Context->Depth; ++I) {
    const Context_Level& Level = Context->Level(I);
    With_Declaration* Result = nullptr;
    if (Level.Unit == Unit) {
      Result = Resolve_With(Context, I, Name);
    } else if (const With_Declaration* W = Search_In(Level.Withs, Unit, Name_Of_Token(Name))) {
      Result = Resolve_Child_With(W, Name);
    }
    if (Result != nullptr) {
      return Result;
    }
  }
  return nullptr;
}

namespace {

// Withed_Unit_Named past its gate: the with clauses of the context of
// Scope's compilation unit, from the unit's own level outward. Kept out of
// line so that the names stopped at the gate, most of those asked, cost no
// prologue for the walk.
[[gnu::noinline]] Unit_Type* Withed_Unit_In_Context(const Identifier* Name, const Data_Type* Scope) {
  const Unit_Type* const Unit = Enclosing_Library_Unit_Of(Scope);
  const Library::Library_Entry* const Entry = Unit == nullptr ? nullptr : Library_Entry_Of(Unit);
  const Context* const Table = Entry == nullptr ? nullptr : Entry->Context;
  if (Table == nullptr) {
    return nullptr;
  }
  for (std::int32_t L = Table->Depth; L >= 1; --L) {
    if (const With_Declaration* W = Find_With(Table->Level(L).Withs, Name_Of_Token(Name))) {
      return W->Unit;
    }
  }
  return nullptr;
}

}  // namespace

Unit_Type* Withed_Unit_Named(const Identifier* Name, const Data_Type* Scope) {
  if (Name == nullptr || Name->Name == nullptr || Scope == nullptr || !Withed_Names_Seen.May_Hold(Name->Name)) {
    return nullptr;
  }
  return Withed_Unit_In_Context(Name, Scope);
}

namespace {

// Whether the chain of homographs found in Package's visible part holds a
// subprogram that Package declares. The chain may hold only the views of
// Package's own use clauses (its context clause's too) and the homographs
// around it, none of which a use of Package makes visible.
bool Declares_Along(const Data_Type* Found, const Data_Type* Package) {
  return Cycle_Guard::First_Along("Resolve_Selected_Name", "overload", Found, Overload_Of, [Package](Data_Type* Each) {
           return !Is<Used_Subprogram>(Each) && Parent_Of(Each) == Package;
         }) != nullptr;
}

}  // namespace

With_Declaration* Resolve_Withed_Child(const Context* Context, const Unit_Type& Package, Identifier* Name) {
  return Context == nullptr ? nullptr : Withed_Child_Of(Context, Package, Name);
}

Data_Type* Resolve_Selected_Name(List& Prefixes, const Context* Context, Identifier* Name) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  List::Reset(Prefixes);
  for (std::int32_t Index = 0; Index < Prefixes.Count && Prefixes.Cursor != nullptr; ++Index) {
    Data_Type* P = List::Current(Prefixes);
    const Data_Type* Unit = P;
    // A library package instance has children as a library package has
    // (RM 10.1.1): its with-ed children are found as the package's are.
    const Library_Package_Instantiation* Library_Instance = nullptr;
    if (const Instantiated_Item* View = As<Instantiated_Item>(P)) {
      Unit = View->Item;
      if (!Is<Package_Specification>(Unit)) {
        return nullptr;
      }
      Library_Instance = As<Library_Package_Instantiation>(View->Instance);
    }
    Data_Type* R = To<Unit_Type>(Unit).Find_Visible(Key);
    if (Is<Used_Subprogram>(R) && !Declares_Along(R, Unit)) {
      R = nullptr;
    }
    if (R != nullptr) {
      if (Is_Overloadable_Kind(Kind_Of(R))) {
        return R;
      }
      Set_Used(&To<Declaration_Type>(R));
      Name->Data = R;
      return R;
    }
    if (Library_Instance != nullptr && Context != nullptr) {
      if (With_Declaration* Child = Withed_Child_Of(Context, *Library_Instance, Name)) {
        return Child;
      }
    }
    if (const Library_Package_Specification* Package = As<Library_Package_Specification>(P)) {
      // A child unit of the package, with'ed by the unit. The with clauses
      // that name the package are used only when the child is found: a
      // package used through another unit's renaming of it is no use of the
      // unit's own with clause of it.
      if (Context != nullptr) {
        if (With_Declaration* Child = Withed_Child_Of(Context, *Package, Name)) {
          return Child;
        }
      }
      const Declaration_Trees::Tree* Roots = Withs_At(Context, 1);
      // A child named through a renaming of the package (with GUI.Button,
      // GUI renaming it): looked for only when a with clause names a child
      // through a renaming of a unit of the package's name (the record keeps
      // one unit a name; Search_In tells the units apart).
      if (Roots != nullptr && Package->Name != nullptr &&
          Declaration_Trees::Find(Name_Of_Token(Package->Name), Context->Level(1).Renamed_Parents) != nullptr) {
        if (const With_Declaration* Through = Search_In(*Roots, Package, Key)) {
          if (With_Declaration* Child = Resolve_Child_With(Through, Name)) {
            Mark_Used(Original_Of(const_cast<With_Declaration*>(Through)));
            return Child;
          }
        }
      }
    }
    if (Index + 1 < Prefixes.Count) {
      List::Next(Prefixes);
    }
  }
  return nullptr;
}

namespace {

// The literal named Name of the enumeration type Declaration declares, or
// null: a derived enumeration type has its parent's literals at any depth
// of derivation (RM 3.4(7)), through the subtypes it is derived from and the
// generic's type of an instance view.
Data_Type* Literal_Declared_By(Compound_Names::Name Name, const Data_Type* Declaration) {
  const Data_Type* Type = Declaration;
  if (Is<Instantiated_Type>(Type) || Is<Derived_Enumeration_Type>(Type)) {
    Type = Cycle_Guard::Walk("Literal_Declared_By", Type, [](const Data_Type* X) {
      if (const auto* View = As<Instantiated_Type>(X)) {
        return View->Item == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(View->Item);
      }
      if (Is<Derived_Enumeration_Type>(X)) {
        const Data_Type* const Root = Full_Type_Of(X);
        return Root == nullptr ? Cycle_Guard::Answer(nullptr) : Cycle_Guard::Next(Root);
      }
      return Cycle_Guard::Answer(X);
    });
  }
  const auto* Enumeration = As<Enumeration_Type>(Type);
  return Enumeration == nullptr ? nullptr : Declaration_Trees::Find_Declaration(Name, Enumeration->Literals);
}

// Internal::Note_Literal_Name's table (the general heap: it outlives no
// clear of the library, and no pool object holds it).
std::unordered_set<std::int32_t>& Literal_Names() {
  static std::unordered_set<std::int32_t> Names;
  return Names;
}

// Note_Object_Named_Like_Literal's table (the general heap, as
// Literal_Names, and forgotten with it).
std::unordered_set<std::int32_t>& Object_Literal_Names() {
  static std::unordered_set<std::int32_t> Names;
  return Names;
}

// Internal::Note_Literal_Name's and Note_Literal_Declaration's count.
std::uint64_t& Literal_Declarations_Count() {
  static std::uint64_t Count = 0;
  return Count;
}

void Find_Literal_In(Compound_Names::Name Name, Declaration_Trees::Tree Tree, Data_Type* Instance,
                     Literal_Search& Search) {
  Visit_In_Order(Tree, [&](const Declaration_Trees::Node& N) {
    if (Search.Allowance <= 0) {
      Search.Exhausted = true;
      return true;
    }
    --Search.Allowance;
    if (Data_Type* Literal = Literal_Declared_By(Name, N.Declaration)) {
      if (Search.Literal == nullptr) {
        Search.Literal = Literal;
        Search.Type = N.Declaration;
        Search.Instance = Instance;
      } else if (Search.Type != N.Declaration || Search.Instance != Instance) {
        Search.Ambiguous = true;
      }
    }
    return Search.Ambiguous;
  });
}

}  // namespace

Data_Type* Literal_Of_Type(Compound_Names::Name Name, const Data_Type* Type) {
  if (Data_Type* Literal = Literal_Declared_By(Name, Type)) {
    return Literal;
  }
  const Data_Type* const Full = Full_Type_Of(Type);
  return Full == Type ? nullptr : Literal_Declared_By(Name, Full);
}

void Note_Object_Named_Like_Literal(const Identifier* Name, const Data_Type* Type) {
  if (Name == nullptr || Name->Name == nullptr || Type == nullptr || !Literal_Names().contains(Name->Name->Id)) {
    return;
  }
  if (Literal_Of_Type(Name->Name, Type) != nullptr) {
    Object_Literal_Names().insert(Name->Name->Id);
  }
}

bool May_Name_Object_Like_Literal(Compound_Names::Name Name) {
  return Name != nullptr && !Object_Literal_Names().empty() && Object_Literal_Names().contains(Name->Id);
}

bool Link_Renamed_Literal(const Profile* Profile, Identifier* Token) {
  if (Profile == nullptr || Profile->Count != 0 || Token == nullptr || Token->Name == nullptr) {
    return false;
  }
  Data_Type* Literal = Literal_Of_Type(Token->Name, Profile->Result);
  if (Literal == nullptr) {
    return false;
  }
  Token->Data = Literal;
  Set_Used(Literal);
  return true;
}

void Internal::Note_Literal_Name(Compound_Names::Name Name) {
  Literal_Names().insert(Name->Id);
  ++Literal_Declarations_Count();
}

void Internal::Note_Literal_Declaration(const Data_Type* Declaration) {
  if (Is<Enumeration_Type>(Declaration) || Is<Derived_Enumeration_Type>(Declaration) ||
      Is<Instantiated_Type>(Declaration)) {
    ++Literal_Declarations_Count();
  }
}

std::uint64_t Literal_Declarations() { return Literal_Declarations_Count(); }

void Internal::Forget_Literal_Names() {
  Literal_Names().clear();
  Object_Literal_Names().clear();
}

void Find_Literal(const Identifier* Name, const Data_Type* Unit, bool Inside, Data_Type* Instance,
                  Literal_Search& Search) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  if (!Literal_Names().contains(Key->Id)) {
    return;
  }
  if (const auto* Renaming = As<Package_Renaming>(Unit)) {
    Unit = As<Unit_Declaration>(Renaming->Renamed);
  }
  if (const auto* Body = As<Unit_Body>(Unit)) {
    Find_Literal_In(Key, Body->Declarations, Instance, Search);
    if (Body->Specification != nullptr && !Is<Unit_Body>(Body->Specification)) {
      Find_Literal(Name, Body->Specification, true, Instance, Search);
    }
  } else if (const auto* Block = As<Block_Type>(Unit)) {
    if (!Is<Accept_Declaration>(Block)) {
      Find_Literal_In(Key, Block->Declarations, Instance, Search);
    }
  } else if (const auto* Package = As<Package_Specification>(Unit)) {
    Find_Literal_In(Key, Package->Visible_Part, Instance, Search);
    if (Inside && Package->Private_Part != nullptr) {
      Find_Literal_In(Key, Package->Private_Part->Declarations, Instance, Search);
    }
  }
}

std::vector<Token::Object*> Expanded_Name_Of(const Data_Type* Declaration) {
  std::vector<Token::Object*> Names;
  for (const Data_Type* D = Declaration; D != nullptr;) {
    Names.push_back(D->Name);
    D = Parent_Of(D);
  }
  return {Names.rbegin(), Names.rend()};
}

bool Is_Imported(const Data_Type* Unit, const Data_Type* By) {
  if (To<Declaration_Type>(By).Parent == Unit) {
    return true;
  }
  return Visit_In_Order(Entry_Of(By).Depends_On,
                        [Unit](const Unit_Trees::Node& N) { return N.Element.Unit == Unit; }) != nullptr;
}

}  // namespace Ada_95::Token::Data
