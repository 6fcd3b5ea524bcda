#include "declarations/ada_95-token-data-context.hpp"

#include <vector>

#include "declarations/ada_95-token-data-constructors.hpp"
#include "declarations/ada_95-token-data-overloading.hpp"
#include "server/library.hpp"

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
  With_Declaration* Copy = Storage::New<With_Declaration>(Pools::Object_Pool);
  Copy->Name = W.Name;
  Copy->Parent = Unit;
  Copy->Unit = W.Unit;
  Copy->Children = Copy_With_Tree(W.Children, Unit);
  Copy->Copied_From = const_cast<With_Declaration*>(&W);
  return Copy;
}

// The copy has the source's shape: the same names in the same order as if
// each copy were inserted in the order of the source's walk, without the
// degenerate tree (and quadratic time) that inserting them in key order
// would make of every inherited context.
Declaration_Trees::Tree Copy_With_Tree(Declaration_Trees::Tree Source, Unit_Type* Unit) {
  Declaration_Trees::Tree Target = nullptr;
  std::vector<std::pair<const Declaration_Trees::Node*, Declaration_Trees::Node**>> Pending;
  Pending.emplace_back(Source, &Target);
  while (!Pending.empty()) {
    const auto [From, Slot] = Pending.back();
    Pending.pop_back();
    if (From == nullptr) {
      continue;
    }
    Declaration_Trees::Node* Copy =
        Declaration_Trees::New_Node(Copy_With(To<With_Declaration>(From->Declaration), Unit));
    *Slot = Copy;
    Pending.emplace_back(From->Right, &Copy->Right);
    Pending.emplace_back(From->Left, &Copy->Left);
  }
  return Target;
}

// Levels 1 .. Depth - 1 from the parent's table, the last level Unit itself.
void Inherit_Context(Context& Table, Unit_Type* Unit) {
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
  if (Unit->Parent == nullptr) {
    return 1;
  }
  const Context* Parent_Table = Context_Of(Unit->Parent);
  if (Parent_Table == nullptr) {
    throw Constraint_Error("parent unit without a context");
  }
  return Parent_Table->Depth + 1;
}

// Target's Uses := Target's Uses followed by a copy of Source.
void Append_Uses(const List* Source, Unit_Type* Target) {
  if (Source == nullptr) {
    return;
  }
  if (Target->Uses == nullptr) {
    Target->Uses = Storage::New<List>(Pools::Object_Pool);
  }
  List::Append_List(List::Copy(*Source), *Target->Uses);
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
Identifier* Component(Token_Array Names, std::size_t I) {
  auto* N = dynamic_cast<Identifier*>(Names[I - 1]);
  if (N == nullptr || N->Name == nullptr) {
    throw Constraint_Error("a component of a with'ed name is no identifier");
  }
  return N;
}

Unit_Type* Unit_For(Token_Array Names, std::size_t Count) {
  std::vector<Compound_Names::Name> Components;
  for (std::size_t I = 1; I <= Count; ++I) {
    Components.push_back(Component(Names, I)->Name);
  }
  return Library::Unit_For(Compound_Names::Name_Array(Compound_Names::Name_Span(Components)));
}

// A With_Declaration of Unit for the unit named by Names (1 .. Count), N
// being its last token, which then denotes it.
With_Declaration* New_With(Token_Array Names, std::size_t Count, Unit_Type* Unit) {
  Unit_Type* U = Unit_For(Names, Count);
  if (U == nullptr) {
    throw No_Library();
  }
  Identifier* N = Component(Names, Count);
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
    Unit_Declaration& Spec = To<Unit_Declaration>(S);
    Node.Unit = &Spec;
    Prepare_Body(*Table, B, &Spec);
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
  try {
    for (std::size_t I = 1; I <= Names.size(); ++I) {
      Identifier* N = Component(Names, I);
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
  if (Package == nullptr ||
      !(Is<Package_Specification>(Package) || Is<Instantiated_Item>(Package))) {
    return;
  }
  if (Unit == nullptr) {
    throw Constraint_Error("use clause of no unit");
  }
  if (Unit->Uses == nullptr) {
    Unit->Uses = Storage::New<List>(Pools::Object_Pool);
  }
  List::Append(Package, *Unit->Uses);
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
  const Library_Node& Node = Node_Of(Entry_Of(Imported));
  Unit_Trees::Insert(Node, Entry_Of(Into).Depends_On);
}

void Add_Imports_Of(const Data_Type* From, Data_Type* Into) {
  Unit_Trees::Merge(Entry_Of(From).Depends_On, Entry_Of(Into).Depends_On);
}

}  // namespace Ada_95::Token::Data
