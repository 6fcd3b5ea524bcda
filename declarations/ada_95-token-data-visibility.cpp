#include "declarations/ada_95-token-data-visibility.hpp"

#include "server/library.hpp"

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

Compound_Names::Name Key_Of_Token(const Identifier* Name) {
  if (Name == nullptr || Name->Name == nullptr) {
    throw Constraint_Error("null name token");
  }
  return Name->Name;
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
  const Declaration_Trees::Tree* Withs = Withs_At(Context, Level);
  return Withs == nullptr ? nullptr : Mark(*Withs, Key_Of_Token(Name), Name);
}

With_Declaration* Resolve_Child_With(const With_Declaration* With, Identifier* Name) {
  return With == nullptr ? nullptr : Mark(With->Children, Key_Of_Token(Name), Name);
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
  const Compound_Names::Name Key = Key_Of_Token(Name);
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
    if (const Library_Package_Specification* Package = As<Library_Package_Specification>(P)) {
      // Keyed by the defining names of the package and its parent, which
      // lie in other units: mark, link no token.
      const Declaration_Trees::Tree* Roots = Withs_At(Context, 1);
      With_Declaration* W = nullptr;
      if (Roots != nullptr && Package->Name != nullptr) {
        W = Mark(*Roots, Key_Of_Token(Package->Name), nullptr);
        if (W == nullptr && Package->Parent != nullptr && Package->Parent->Name != nullptr) {
          W = Mark(*Roots, Key_Of_Token(Package->Parent->Name), nullptr);
          if (W != nullptr) {
            W = Mark(W->Children, Key_Of_Token(Package->Name), nullptr);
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
  std::vector<Token::Object*> Names;
  for (const Data_Type* D = Declaration; D != nullptr;) {
    Names.push_back(D->Name);
    const Declaration_Type* Item = As<Declaration_Type>(D);
    D = Item == nullptr ? nullptr : Item->Parent;
  }
  return {Names.rbegin(), Names.rend()};
}

bool Is_Imported(const Data_Type* Unit, const Data_Type* By) {
  if (To<Declaration_Type>(By).Parent == Unit) {
    return true;
  }
  const Library::Library_Entry* E = Library_Entry_Of(By);
  if (E == nullptr) {
    throw Constraint_Error("dependencies of a unit that is no library unit");
  }
  return Visit_In_Order(E->Depends_On,
                        [Unit](const Unit_Trees::Node& N) { return N.Element.Unit == Unit; }) != nullptr;
}

}  // namespace Ada_95::Token::Data
