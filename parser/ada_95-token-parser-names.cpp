// Package Ada_95.Token.Parser: names (chapter 4 of the Ada reference
// manual): the lookup of a name's leading identifier and expanded prefix,
// the skipping of unresolved names, and name primaries. The suffixes are in
// ada_95-token-parser-suffixes.cpp.
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-cycle_guard.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

// The enclosing unit of a declaration; null for anything else.
Data_Type* Parent_Of(const Data_Type* Item) {
  const auto* D = Data::As<Data::Declaration_Type>(Item);
  return D == nullptr ? nullptr : D->Parent;
}

// Token and Region's name token have the same name.
bool Has_Name_Of(const Data_Type* Region, const Identifier* Token) {
  return Region != nullptr && Region->Name != nullptr && Region->Name->Name != nullptr &&
         Token->Name != nullptr && Region->Name->Name->Id == Token->Name->Id;
}

// Found, what a region holds for a name, stands for subprograms that use
// clauses make visible there and for nothing else: its chain of homographs
// holds use-clause views only.
bool Only_Use_Visible(const Data_Type* Found) {
  if (!Data::Is<Data::Used_Subprogram>(Found)) {
    return false;
  }
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(Found);
  for (const Data_Type* Member = Data::Overload_Of(Found); Member != nullptr; Member = Data::Overload_Of(Member)) {
    if (!Data::Is<Data::Used_Subprogram>(Member) || !Guard.Step(Member)) {
      return false;
    }
  }
  return true;
}

// A region from Region outward, other than a subprogram or an accept
// statement, is named like Token: a unit, its parent or another ancestor,
// an enclosing package. Its name is directly visible at Region, so it hides
// the subprograms of that name that use clauses make visible there.
bool Enclosing_Name_Hides_Used(const Identifier* Token, const Data_Type* Region) {
  for (const Data_Type* R = Region; R != nullptr; R = Parent_Of(R)) {
    if (Has_Name_Of(R, Token) && !Data::Is_Subprogram_Like(R) && !Data::Is<Data::Accept_Declaration>(R)) {
      return true;
    }
  }
  return false;
}

// The type of an object declaration (an object, a constant, a renaming, a
// parameter, a component, a formal object); null for any other declaration
// and for an object of a type the model does not know.
Data_Type* Object_Type_Of(const Data_Type* Declaration) {
  if (const auto* O = Data::As<Data::Object>(Declaration)) {
    return O->Type;
  }
  if (const auto* F = Data::As<Data::Formal_Object>(Declaration)) {
    return F->Entity;
  }
  return nullptr;
}

// The type of which Type is a subtype (not a class-wide one), through
// subtypes; null for null and for a class-wide subtype.
const Data_Type* Base_Type_Of(const Data_Type* Type) {
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(Type);
  while (const auto* const Subtype = Data::As<Data::Sub_Type>(Type)) {
    if (Subtype->Is_Class_Wide || Subtype->Parent_Type == nullptr || !Guard.Step(Subtype->Parent_Type)) {
      return nullptr;
    }
    Type = Subtype->Parent_Type;
  }
  return Type;
}

// The region that declares the literals of Type's enumeration type: where
// that type is declared (a derived one's own, RM 3.4(7)), through subtypes
// and a private type's full view; null for any other type.
const Data_Type* Literals_Home(const Data_Type* Type) {
  if (Type == nullptr) {
    return nullptr;
  }
  for (const Data_Type* T : {Type, static_cast<const Data_Type*>(Data::Full_Type_Of(Type))}) {
    if (Data::Is<Data::Enumeration_Type>(T) || Data::Is<Data::Derived_Enumeration_Type>(T)) {
      return Parent_Of(T);
    }
  }
  return nullptr;
}

// Whether the declarations of region Home (a literals' home, or null) are
// those of region R: R itself, the package whose private part either is, or
// the specification that R completes.
bool Declares_Literals_Of(const Data_Type* R, const Data_Type* Home) {
  if (Home == nullptr || R == nullptr) {
    return false;
  }
  const auto Own = [](const Data_Type* X) {
    if (Data::Is<Data::Private_Block>(X)) {
      X = Parent_Of(X);
    }
    if (const auto* Body = Data::As<Data::Unit_Body>(X); Body != nullptr && Body->Specification != nullptr) {
      X = Body->Specification;
    }
    return X;
  };
  return Own(R) == Own(Home);
}

// A generic library package's formal part is linked to the package once
// its formals are read: while they are, the selector of the package's name
// (Stacks.Element among the formals of Stacks) is looked for in the formal
// part being read, Below, when the region reached, Region, is that package.
// A nested generic's formal part has the enclosing region as its parent,
// whose own formal part is linked already, so it is never taken for that
// region's.
Data_Type* Find_In_Own_Formal_Part(const Identifier* Token, const Data_Type* Region, const Data_Type* Below) {
  const auto* const Formal_Part = Data::As<Data::Formal_Block>(Below);
  const auto* const Generic = Data::As<Data::Generic_Package_Declaration>(Region);
  if (Formal_Part == nullptr || Generic == nullptr || Generic->Formal_Part != nullptr ||
      Formal_Part->Parent != Generic) {
    return nullptr;
  }
  return Data::Find_Visible(Token, Formal_Part);
}

// The unit's context table: Constraint_Error when the parse has none.
const Data::Context* Context_Of(const Data::Library::Library_Entry* Entry) {
  return Entry == nullptr ? nullptr : Entry->Context;
}

}  // namespace

// ---------------------------------------------------------------------------
// Names
//
//   name ::= direct_name | explicit_dereference | indexed_component | slice
//          | selected_component | attribute_reference | type_conversion
//          | function_call | character_literal
//   direct_name ::= identifier | operator_symbol
//
// Errors: END_OF_FILE_ERROR when no token is left at the name or where a
// lookup step looks at the token after it; SYNTAX_ERROR at a first token
// that is no identifier; the errors of Name_Of and of the rules it calls.
// A name that nothing resolves is not an error: it is skipped and the result
// is null.
//
// The lookup, for a name seen in region R0: inside a record's definition,
// the record's own discriminants (they hide every outer declaration of
// their names); R0's own lookup (private part, formal part, the
// specification of a body); an enumeration literal of the expected type,
// or the object named like it that hides it
// (Resolve_Object_Named_Like_Literal); region by region outward, the own
// name of the region left and the lookup of the next one (Standard last; a
// private part's name is its package's, found one step out; a lookup that
// finds only
// subprograms that use clauses make visible is passed over when a package
// from there outward has the name, and a selector of an enclosing region's
// name is looked for in that region alone, a generic library package's
// also in its formal part while that is read); the with-ed units, the
// unit's own level first; the packages of use clauses, innermost first (a
// declaration of an instance's generic package read through the instance). The
// components of an expanded name are read here while they name enclosing
// regions, ancestor units or with-ed units; Name_Of reads the rest. A name
// still unresolved after Name_Of may be an enumeration literal where no type
// is expected (Resolve_Untyped_Literal); so may a subprogram's name that no
// homograph can be without actuals (Resolve_Literal_Beside_Subprogram, in
// the subprogram arm of Name_Of). A name that denotes an object of a type
// the model does not know is resolved, with no type: the rest of it is
// skipped, and no other declaration of its name is looked for.

Data_Type* Rules::Parse_Name(Expression_Context& Context, bool In_Statement, bool Quiet) {
  const Nesting Level(*this);
  const Lexical_Object* const Name_First = Current;
  Name_State Name(Context, In_Statement, Quiet);
  Name.First = Name_First;
  Name.Pragma_Argument = Current != nullptr && Current == Pragma_Argument;
  Name.Name_Token = Expect_Identifier();
  if (Name.Region == nullptr) {
    if (!Resolve_Library_Name(Name)) {
      Name.Result = nullptr;
    }
  } else if (Data_Type* const Discriminant = Resolve_Own_Discriminant(Name.Name_Token)) {
    Name.Result = Discriminant;
  } else {
    Data_Type* const Found = Data::Find_Inside(Name.Name_Token, Name.Region);
    if (Found != nullptr) {
      Bind_Found_Declaration(Name.Name_Token, Found);
    }
    Name.Result = Found;
    if (Data::Is<Data::Used_Subprogram>(Found)) {
      // The region's chain holds the views of every package used there,
      // whatever the order of the use clauses (RM 8.4(8)): the call, with
      // or without actuals, chooses among them all. A unit or an enclosing
      // package named like them hides them (RM 8.3(16)).
      if (Direct_Kind() != Kind::LEFT_PARENTHESIS && Only_Use_Visible(Found) &&
          Enclosing_Name_Hides_Used(Name.Name_Token, Name.Region)) {
        Name.Result = nullptr;
      }
    } else if (Data::Is<Data::Subprogram_Declaration>(Found)) {
      Data::Add_Overload(Found);
    }
    Identifier* const First = Name.Name_Token;
    if (Name.Result == nullptr && !Resolve_Literal_Or_Component(Name) &&
        !Resolve_In_Enclosing_Regions(Name) && !Resolve_Through_Use_Clauses(Name)) {
      Name.Result = nullptr;
      Name.Unknown_Direct_Name = Name.Name_Token == First;
      Name.Denotes_Nothing = true;
    }
  }
  if (Name.Result != nullptr) {
    Name_Of(Name, Name.Expected_Type);
  }
  if (Name.Of_Unknown_Type) {
    // An object of a type the model does not know is still that object
    // (RM 4.1): its name followed by "(" is an indexed component or a
    // slice, read as values, never a call of a subprogram named like it
    // that the object hides (RM 8.3, 8.4(10)).
    if (!Quiet) {
      Skip_Name(Context.Region);
    }
  } else if (Name.Result == nullptr && !Resolve_Literal_Or_Component(Name) && !Resolve_Untyped_Literal(Name)) {
    // A function without actuals that a type inherits is called as one
    // with actuals is (the model declares it); where none of those fits,
    // the types' regions are searched (Resolve_Inherited_Operation).
    const bool Direct_Name = Name.Unknown_Direct_Name;
    const bool Without_Actuals = Direct_Kind() != Kind::LEFT_PARENTHESIS;
    const bool Inherited = Resolve_Inherited_Homographs(Name);
    if (Inherited) {
      Name_Of(Name, Name.Expected_Type);
    }
    if (Inherited && !(Without_Actuals && Name.Name_Token->Data == nullptr)) {
      // The call yields the expected subtype of the type that inherits it,
      // as the search of the types' regions does.
      if (Without_Actuals && Name.Result != nullptr && Name.Result != Name.Expected_Type &&
          Base_Type_Of(Name.Expected_Type) == Name.Result) {
        Name.Result = Name.Expected_Type;
      }
      if (Name.Result == nullptr && Direct_Kind() == Kind::LEFT_PARENTHESIS) {
        // None of the inherited subprograms takes these actuals: the name
        // denotes nothing, and its actuals are read as such a name's.
        Name.Denotes_Nothing = true;
        Name.Unknown_Direct_Name = Direct_Name;
        if (!Quiet) {
          Skip_Name(Context.Region);
        }
      }
    } else if (!Resolve_Inherited_Operation(Name)) {
      if (!Quiet) {
        Skip_Name(Context.Region);
      }
      Name.Result = nullptr;
    } else if (Name.Result != nullptr && Continues_Name(Current)) {
      // The name goes on after the inherited function's call: a selector,
      // ".all" or an index read in its result.
      Name.Use_Instance = nullptr;
      Name_Of(Name, Name.Expected_Type);
    }
  }
  if (Direct_Kind() == Kind::PERIOD) {
    Skip_Name(Context.Region);
  }
  if (Name.Result == nullptr && Name.Denotes_Nothing && !Quiet) {
    Unknown_Name_First = Name_First;
    Unknown_Name_End = Current;
  }
  if (Name.Result == nullptr && !Quiet) {
    Untyped_Name_First = Name_First;
    Untyped_Name_End = Current;
  }
  No_Name_Seen = Name.Is_Value;
  return Name.Result;
}

Data_Type* Rules::Resolve_Own_Discriminant(Identifier* Token) const {
  const Data::List* const Own =
      Current_Record != nullptr ? &Current_Record->Discriminants : Own_Discriminants;
  if (Own == nullptr || Token->Name == nullptr) {
    return nullptr;
  }
  Data_Type* const Discriminant = Data::Find_In_List(Token->Name, *Own);
  if (Discriminant != nullptr) {
    Token->Data = Discriminant;
    Data::Set_Used(Discriminant);
  }
  return Discriminant;
}

void Rules::Bind_Found_Declaration(Identifier* Token, Data_Type* Found) {
  if (Found == nullptr) {
    return;
  }
  switch (Data::Kind_Of(Found)) {
    case Data::Kinds::Subprogram_Body:
    case Data::Kinds::Subprogram_Declaration:
    case Data::Kinds::Generic_Subprogram_Declaration:
    case Data::Kinds::Subprogram_Renaming:
    case Data::Kinds::Used_Subprogram:
    case Data::Kinds::Entry_Declaration:
    case Data::Kinds::Entry_Body:
      return;  // overloadable: linked when the call is resolved
    default:
      Token->Data = Found;
      Data::Set_Used(Found);
  }
}

// "." and an identifier: the identifier becomes the name token. A "." before
// a character literal is left to the unit's suffixes (P.'A'); one followed by
// anything else is consumed alone.
bool Rules::Next_Component(Name_State& Name) {
  if (Direct_Kind() != Kind::PERIOD) {
    return false;
  }
  Lexical_Object* const Period = Current;
  Advance();
  if (Direct_Kind() == Kind::CHARACTER_LITERAL) {
    Current = Period;
    return false;
  }
  if (Direct_Kind() != Kind::IDENTIFIER) {
    return false;
  }
  Name.Name_Token = Expect_Identifier();
  return true;
}

bool Rules::Resolve_With_At_Any_Level(Name_State& Name) {
  const Data::Context* const Table = Context_Of(Entry);
  if (Table != nullptr) {
    for (std::int32_t L = Table->Depth; L >= 1; --L) {
      Name.Result = Data::Resolve_With(Table, L, Name.Name_Token);
      if (Name.Result != nullptr) {
        return true;
      }
    }
  }
  Name.Result = nullptr;
  return false;
}

// The component after an ancestor unit's name, among the with-ed units whose
// names continue that ancestor's.
bool Rules::Resolve_With_At_Region_Level(Name_State& Name) {
  if (!Data::Is<Data::Unit_Type>(Name.Region)) {
    return false;
  }
  const Data::Library::Library_Entry* const Region_Entry = Data::Library_Entry_Of(Name.Region);
  if (Region_Entry == nullptr || Region_Entry->Context == nullptr) {
    return false;
  }
  Name.Result = Data::Resolve_With(Context_Of(Entry), Region_Entry->Context->Depth, Name.Name_Token);
  return Name.Result != nullptr;
}

// With no region (a use clause among the context clauses): the with-ed
// units, then the ancestor units by the levels of the context (level 1,
// Standard, never matches; an ancestor's name alone gives nothing).
bool Rules::Resolve_Library_Name(Name_State& Name) {
  if (Resolve_With_At_Any_Level(Name)) {
    return true;
  }
  if (const Data::Context* const Table = Context_Of(Entry)) {
    for (std::int32_t L = 2; L <= Table->Depth; ++L) {
      Data::Unit_Type* const Ancestor = Table->Level(L).Unit;
      if (!Has_Name_Of(Ancestor, Name.Name_Token)) {
        break;
      }
      Name.Region = Ancestor;
      Name.Name_Token->Data = Ancestor;
      if (!Next_Component(Name)) {
        return false;
      }
      if (L == Table->Depth) {
        break;
      }
    }
  }
  if (Name.Region == nullptr) {
    return false;
  }
  return Resolve_With_At_Region_Level(Name);
}

// A name like an enumeration literal may denote an object instead: an
// object is not overloadable (RM 8.3(8)), so one named like a literal hides
// it, and is hidden by it, as any two homographs do (RM 8.3(15-17), 8.4(8-
// 11)). The object (an object, a constant, a renaming, a parameter, a loop
// parameter, a discriminant or a protected unit's component where it is
// directly visible, a formal object) that the direct name Name.Name_Token
// denotes is, from the name's region outward: the first declaration of the
// name that a region declares, when it is such an object and no region
// passed on the way declares the literals of its type or of Literal_Type
// (those literals are the nearer homographs); the subprograms that use
// clauses make visible there are passed over, the object hides them (RM
// 8.4(8)); another declaration found first leaves the name to it. Then,
// when no region out to Standard declares those literals, an object that a
// use clause makes visible, innermost first (RM 8.4: Left renaming
// Ada.Strings.Left in a used package Edit is Edit.Left, where the literal
// itself is not visible). The object is linked and marked used, and the
// result is its type (read through the instance whose use clause made it
// visible). Only a name that some object named like a literal of its type
// bears is looked for (Data::May_Name_Object_Like_Literal); a selector
// never is. Asked by every rule that takes a name for a literal:
// Resolve_Typed_Literal, Resolve_Untyped_Literal and, before a homograph is
// called, Resolve_Literal_Beside_Subprogram.
bool Rules::Resolve_Object_Named_Like_Literal(Name_State& Name, const Data_Type* Literal_Type) {
  Identifier* const Token = Name.Name_Token;
  if (Token == nullptr || !Data::May_Name_Object_Like_Literal(Token->Name)) {
    return false;
  }
  const Lexical_Object* const Before = Previous_Lexical(Token);
  if (Before != nullptr && Before->Kind == Kind::PERIOD) {
    return false;
  }
  const Data_Type* const Home = Literal_Type != nullptr && Data::Literal_Of_Type(Token->Name, Literal_Type) != nullptr
                                     ? Literals_Home(Literal_Type)
                                     : nullptr;
  // Whether a region from the name's outward, up to Last (null: all),
  // declares the literals of Home or of the object's own type.
  const auto Literal_Nearer = [&Name, Home](const Data_Type* Object_Home, const Data_Type* Last) {
    for (const Data_Type* R = Name.Context.Region; R != nullptr; R = Parent_Of(R)) {
      if (Declares_Literals_Of(R, Home) || Declares_Literals_Of(R, Object_Home)) {
        return true;
      }
      if (R == Last) {
        break;
      }
    }
    return false;
  };
  Data_Type* Found = nullptr;
  Data_Type* Through = nullptr;
  // From a public child's visible part its parent is looked in as far as
  // its visible part (RM 8.2(4)), as Resolve_In_Enclosing_Regions does.
  bool Public = true;
  for (Data_Type *R = Name.Context.Region, *Inner = nullptr; R != nullptr; Inner = R, R = Parent_Of(R)) {
    if (Declares_Literals_Of(R, Home)) {
      return false;
    }
    bool Visible_Part_Only = false;
    if (Inner != nullptr) {
      Public = Public && Data::Keeps_Public_View(Inner);
      Visible_Part_Only =
          Public && Data::Library_Entry_Of(Inner) != nullptr && Data::Is<Data::Package_Specification>(R);
    }
    if (Data::Is<Data::Package_Instantiation>(R)) {
      continue;
    }
    Data_Type* const Declared = Visible_Part_Only ? Data::Find_Visible(Token, R) : Data::Find_Inside(Token, R);
    if (Declared == nullptr || Only_Use_Visible(Declared)) {
      continue;
    }
    if (Object_Type_Of(Declared) == nullptr || Literal_Nearer(Literals_Home(Object_Type_Of(Declared)), R)) {
      return false;
    }
    Found = Declared;
    break;
  }
  for (Data_Type* R = Name.Context.Region; R != nullptr && Found == nullptr; R = Parent_Of(R)) {
    const auto* const Unit = Data::As<Data::Unit_Type>(R);
    if (Unit == nullptr || Unit->Uses == nullptr) {
      continue;
    }
    const Data::List_Node* Node = Unit->Uses->First;
    for (std::int32_t I = 0; I < Unit->Uses->Count && Node != nullptr && Found == nullptr; ++I, Node = Node->Next) {
      const Data_Type* Package = Node->Element;
      Data_Type* Instance = nullptr;
      if (const auto* View = Data::As<Data::Instantiated_Item>(Package)) {
        Package = View->Item;
        Instance = View->Instance;
      }
      Data_Type* const Declared = Data::Is<Data::Unit_Type>(Package) ? Data::Find_Visible(Token, Package) : nullptr;
      if (Object_Type_Of(Declared) != nullptr) {
        if (Literal_Nearer(Literals_Home(Object_Type_Of(Declared)), nullptr)) {
          return false;  // a literal directly visible hides it (RM 8.4(8))
        }
        Found = Declared;
        Through = Instance;
      }
    }
  }
  if (Found == nullptr) {
    return false;
  }
  Token->Data = Found;
  Data::Set_Used(Found);
  Data_Type* const Type = Object_Type_Of(Found);
  Name.Result = Through == nullptr ? Type : Data::New_Instantiated_Item(Type, Through);
  Name.Is_Value = true;
  return true;
}

// An enumeration literal of the expected type (a derived enumeration type's
// literals are its parent's); else a component of the record being read,
// linked but counted as nothing found. A literal is never followed by "(":
// such a name is a call (of an operation that the type inherits, named like
// the literal), looked for further on.
bool Rules::Resolve_Literal_Or_Component(Name_State& Name) {
  if (Resolve_Typed_Literal(Name)) {
    return true;
  }
  if (Current_Record != nullptr) {
    Data::Resolve_Component(Name.Name_Token, Current_Record);
  }
  return false;
}

// The enumeration literal of the expected type named like the name token,
// not before "(": linked and marked used, the result the expected type;
// unless the name denotes an object instead
// (Resolve_Object_Named_Like_Literal). An expanded name denotes only what
// its prefix declares (RM 4.1.3(10-15)): a selector (Pa.Green) is the
// literal of the expected type only where the prefix's region declares
// that type's literals, so the call whose formal is of another package's
// type named like it is no fit.
bool Rules::Resolve_Typed_Literal(Name_State& Name) {
  const Data_Type* const T = Name.Expected_Type;
  if (T == nullptr || Current_Is(Kind::LEFT_PARENTHESIS)) {
    return false;
  }
  Data_Type* const Literal = Data::Literal_Of_Type(Name.Name_Token->Name, T);
  if (Literal == nullptr) {
    return false;
  }
  if (const Data_Type* const Home = Literals_Home(T);
      Name.Unknown_Selector_Of != nullptr && Home != nullptr && !Declares_Literals_Of(Name.Unknown_Selector_Of, Home)) {
    return false;
  }
  if (Resolve_Object_Named_Like_Literal(Name, T)) {
    return true;
  }
  Name.Name_Token->Data = Literal;
  Data::Set_Used(Literal);
  Name.Result = Name.Expected_Type;
  Name.Is_Value = true;
  return true;
}

// An enumeration literal where no type is expected (a loop over Mon .. Fri,
// an index range, a bound read before the other one): when nothing else of
// that name is visible, the literal of the one enumeration type that
// declares one among the declarations that the name can see: those of the
// enclosing regions and of the packages of their use clauses for a direct
// name, the unit's visible declarations for a selector (P.Mon). The literal
// and its type are marked used; the result is the type. Two types that
// declare one give nothing: the other bound, or the context, may settle it.
// A direct name may denote an object instead
// (Resolve_Object_Named_Like_Literal).
bool Rules::Resolve_Untyped_Literal(Name_State& Name) {
  const bool Selected = Name.Unknown_Selector_Of != nullptr;
  if (Name.Expected_Type != nullptr || !(Name.Unknown_Direct_Name || Selected) ||
      Current_Is(Kind::LEFT_PARENTHESIS) || Direct_Kind() == Kind::PERIOD) {
    return false;
  }
  Data::Literal_Search Search;
  if (Selected) {
    Search.Allowance = Literal_Walk_;
    Find_Kept_Literal(Name.Name_Token, Name.Unknown_Selector_Of, false, Name.Suffix.Instance, Search);
    Literal_Walk_ = Search.Allowance;
  } else {
    // The enclosing regions' own declarations are walked whatever the
    // allowance: it cuts the walks of the used packages only, and a cut
    // walk of those adds nothing to what the regions declare.
    for (Data_Type* R = Name.Context.Region; R != nullptr && !Search.Ambiguous && !Search.Exhausted;
         R = Parent_Of(R)) {
      if (const auto* const Instance = Data::As<Data::Package_Instantiation>(R)) {
        Find_Kept_Literal(Name.Name_Token, Instance->Generic, true, R, Search);
      } else {
        Find_Kept_Literal(Name.Name_Token, R, true, nullptr, Search);
      }
    }
    const Data::Literal_Search Enclosing = Search;
    Search.Allowance = Literal_Walk_;
    for (Data_Type* R = Name.Context.Region; R != nullptr && !Search.Ambiguous && !Search.Exhausted;
         R = Parent_Of(R)) {
      const auto* const Unit = Data::As<Data::Unit_Type>(R);
      if (Unit == nullptr || Unit->Uses == nullptr) {
        continue;
      }
      const Data::List_Node* Node = Unit->Uses->First;
      for (std::int32_t I = 0; I < Unit->Uses->Count && Node != nullptr; ++I, Node = Node->Next) {
        if (const auto* View = Data::As<Data::Instantiated_Item>(Node->Element)) {
          Find_Kept_Literal(Name.Name_Token, View->Item, false, View->Instance, Search);
        } else {
          Find_Kept_Literal(Name.Name_Token, Node->Element, false, nullptr, Search);
        }
      }
    }
    Literal_Walk_ = Search.Allowance;
    if (Search.Exhausted) Search = Enclosing;
  }
  if (Search.Literal == nullptr || Search.Ambiguous || Search.Exhausted) {
    return false;
  }
  if (!Selected && Resolve_Object_Named_Like_Literal(Name, Search.Instance == nullptr ? Search.Type : nullptr)) {
    return true;
  }
  Name.Name_Token->Data = Search.Literal;
  Data::Set_Used(Search.Literal);
  Data::Set_Used(Search.Type);
  Name.Result = Search.Instance == nullptr ? Search.Type : Data::New_Instantiated_Item(Search.Type, Search.Instance);
  Name.Is_Value = true;
  return true;
}

// A character literal that stands for a value is a name (RM 4.1): of the
// expected type, which must be a character type declaring it (RM 4.2(3-4)),
// so of two types that both declare it the expected one decides (RM 8.6).
// It denotes the literal of that name that the expected type declares, the
// type seen through subtypes, derivations and an instance's view
// (Data::Literal_Of_Type, as for an identifier literal): the token is
// linked to it and the literal marked used, and the answer is Expected.
// Where Expected declares no such literal (none is expected, or it is
// Character or Wide_Character, whose literals the model does not declare,
// or no character type) the token is linked to nothing: the answer is null
// and the caller's reading of a literal stands.
Data_Type* Rules::Resolve_Character_Literal(Character_Literal* Token, Data_Type* Expected) {
  Data_Type* const Literal = Expected == nullptr ? nullptr : Data::Literal_Of_Type(Token->Name, Expected);
  Token->Data = Literal;
  if (Literal == nullptr) {
    return nullptr;
  }
  Data::Set_Used(Literal);
  return Expected;
}

// Data::Find_Literal through the walks kept for the parse: a walk met
// before, while no literal or type that may declare one has been declared
// since, adds what it found then and costs nothing of the allowance; a new
// walk of Kept_Literal_Walk declarations or more is kept, unless the
// allowance ran out in it.
void Rules::Find_Kept_Literal(const Identifier* Name, const Data_Type* Unit, bool Inside, Data_Type* Instance,
                              Data::Literal_Search& Search) {
  if (Search.Ambiguous || Search.Exhausted) {
    return;
  }
  if (Kept_At_ != Data::Literal_Declarations()) {
    Kept_Walks_.clear();
    Kept_At_ = Data::Literal_Declarations();
  }
  const Walk_Key Key{Name != nullptr && Name->Name != nullptr ? Name->Name->Id : -1, Unit, Instance, Inside};
  Data::Literal_Search Walk;
  if (const auto Kept = Kept_Walks_.find(Key); Kept != Kept_Walks_.end()) {
    Walk = Kept->second;
  } else {
    Walk.Allowance = Search.Allowance;
    Data::Find_Literal(Name, Unit, Inside, Instance, Walk);
    const std::int64_t Looked_At = Search.Allowance - Walk.Allowance;
    Search.Allowance = Walk.Allowance;
    if (Walk.Exhausted) {
      Search.Exhausted = true;
      return;
    }
    if (Looked_At >= Kept_Literal_Walk) {
      Kept_Walks_.emplace(Key, Walk);
    }
  }
  // As if Search had walked on: the first literal met, and another type's
  // makes the search ambiguous.
  if (Walk.Literal != nullptr) {
    if (Search.Literal == nullptr) {
      Search.Literal = Walk.Literal;
      Search.Type = Walk.Type;
      Search.Instance = Walk.Instance;
    } else if (Search.Type != Walk.Type || Search.Instance != Walk.Instance) {
      Search.Ambiguous = true;
    }
  }
  Search.Ambiguous = Search.Ambiguous || Walk.Ambiguous;
}

bool Rules::Region_Has_Own_Name(Name_State& Name, Data_Type* R) {
  // A private part bears its package's name but stands for nothing of its
  // own: the name is the package's, found one step out, where a selector
  // sees the visible part as well as the private one, and where a
  // declaration of the visible part named like the package (a type
  // Impostor in Root.Impostor) is found first and hides it.
  if (!Has_Name_Of(R, Name.Name_Token) || Data::Is<Data::Private_Block>(R)) {
    return false;
  }
  if (Direct_Kind() != Kind::PERIOD) {
    if (Data::Is_Subprogram_Like(R)) {
      return true;  // the call is resolved by Name_Of
    }
    if (Data::Is<Data::Accept_Declaration>(R)) {
      return false;  // the entry is found further out
    }
  }
  Name.Name_Token->Data = R;
  Data::Set_Used(R);
  return true;
}

Data_Type* Rules::Find_In_Region(Name_State& Name, Data_Type* Region) {
  const auto* const Instance = Data::As<Data::Package_Instantiation>(Region);
  if (Instance == nullptr) {
    return Data::Find_Inside(Name.Name_Token, Region);
  }
  if (!Data::Is<Data::Unit_Type>(Instance->Generic)) {
    return nullptr;
  }
  Data_Type* const Found = Data::Find_Inside(Name.Name_Token, Instance->Generic);
  if (Found != nullptr) {
    Name.Use_Instance = Region;
  }
  return Found;
}

bool Rules::Resolve_In_Enclosing_Regions(Name_State& Name) {
  Data_Type* const Start = Name.Region;
  std::int32_t Depth = 1;
  Data_Type* R = nullptr;
  // Whether the walk is still in a public child's visible part: from
  // there its parent unit is looked in as far as its visible part.
  bool Public = true;
  // Outward until a region has the name, or a region's lookup finds it.
  for (;;) {
    R = Name.Region;
    // Most regions are named otherwise: the names are compared here first.
    if (Has_Name_Of(R, Name.Name_Token) && Region_Has_Own_Name(Name, R)) {
      break;
    }
    Public = Public && Data::Keeps_Public_View(R);
    Name.Region = Parent_Of(R);
    if (Name.Region == nullptr) {
      Name.Region = Start;
      Name.Result = nullptr;
      return Resolve_With_At_Any_Level(Name);
    }
    ++Depth;
    Data_Type* const Found = Public && Data::Is<Data::Package_Specification>(Name.Region) &&
                                     Data::Library_Entry_Of(R) != nullptr
                                 ? Data::Find_Visible(Name.Name_Token, Name.Region)
                                 : Find_In_Region(Name, Name.Region);
    if (Only_Use_Visible(Found) && Enclosing_Name_Hides_Used(Name.Name_Token, Name.Region)) {
      Name.Use_Instance = nullptr;
      continue;  // the enclosing unit's name is found on the way out
    }
    Bind_Found_Declaration(Name.Name_Token, Found);
    Name.Result = Found;
    if (Found != nullptr) {
      if (Data::Is<Data::Subprogram_Declaration>(Found)) {
        Data::Add_Overload(Found);
      }
      return true;
    }
  }
  // The name is R's own: an expanded name may go on down the chain of
  // regions from R back to Start.
  if (!Next_Component(Name)) {
    Data_Type* const Found = Find_In_Region(Name, R);
    Bind_Found_Declaration(Name.Name_Token, Found);
    Name.Result = Found != nullptr ? Found : R;
    return true;
  }
  Data_Type* Below = nullptr;  // the region of the chain just inside the one reached
  if (Depth > 1) {
    std::vector<Data_Type*> Chain;  // Chain[I - 1] is the region I - 1 steps out of Start
    Chain.reserve(static_cast<std::size_t>(Depth));
    for (Data_Type* Each = Start; Each != R; Each = Parent_Of(Each)) {
      Chain.push_back(Each);
    }
    Chain.push_back(R);
    Name.Region = Start;
    for (std::int32_t I = Depth - 1; I >= 1; --I) {
      Data_Type* const Inner = Chain[static_cast<std::size_t>(I - 1)];
      Name.Region = Inner;
      if (!Region_Has_Own_Name(Name, Inner)) {
        Name.Region = Chain[static_cast<std::size_t>(I)];
        Below = Inner;
        break;
      }
      if (!Next_Component(Name)) {
        Name.Result = Inner;
        return true;
      }
    }
  } else {
    Name.Region = R;
  }
  // The component, in the region reached. One that names nothing there
  // names nothing that a use clause makes visible either: only a literal of
  // an enumeration type the region declares may still give it
  // (Resolve_Literal_Or_Component, Resolve_Untyped_Literal).
  Data_Type* Found = Find_In_Region(Name, Name.Region);
  if (Found == nullptr) {
    Found = Find_In_Own_Formal_Part(Name.Name_Token, Name.Region, Below);
  }
  Bind_Found_Declaration(Name.Name_Token, Found);
  Name.Result = Found;
  if (Found == nullptr && !Resolve_With_At_Region_Level(Name) && !Resolve_Generic_Child_Of_Instance(Name)) {
    Name.Result = nullptr;
    Name.Unknown_Selector_Of = Name.Region;
  }
  return true;
}

// A child of a generic package is, in each instance of it, a generic child
// of that instance (RM 10.1.1(19), 12.3(13)): a selector that names nothing
// in the instance Name.Region (a library unit's parent instance, its own
// name) names the with-ed generic child of the instance's generic, seen
// through the instance, as a selector after a nested instance's name does
// (Name_Of). False: none.
bool Rules::Resolve_Generic_Child_Of_Instance(Name_State& Name) {
  Data_Type* const Instance = Name.Region;
  const auto* const Instantiation = Data::As<Data::Package_Instantiation>(Instance);
  if (Instantiation == nullptr || !Data::Is<Data::Unit_Type>(Instantiation->Generic)) {
    return false;
  }
  Name.Result = Data::Resolve_Withed_Child(Context_Of(Entry), Data::To<Data::Unit_Type>(Instantiation->Generic),
                                           Name.Name_Token);
  if (Name.Result == nullptr) {
    return false;
  }
  Name.Use_Instance = Instance;
  return true;
}

bool Rules::Resolve_Through_Use_Clauses(Name_State& Name) {
  for (Name.Region = Name.Context.Region; Name.Region != nullptr; Name.Region = Parent_Of(Name.Region)) {
    auto* const Unit = Data::As<Data::Unit_Type>(Name.Region);
    if (Unit != nullptr && Unit->Uses != nullptr) {
      if (Data_Type* const Found = Data::Resolve_Selected_Name(*Unit->Uses, Context_Of(Entry), Name.Name_Token)) {
        // The list's cursor is on the package found in: an instance's
        // declarations are read through the instance, as after its name.
        if (const auto* View = Data::As<Data::Instantiated_Item>(Data::List::Current(*Unit->Uses))) {
          Name.Use_Instance = View->Instance;
        }
        Name.Result = Found;
        return true;
      }
    }
  }
  Name.Region = Name.Context.Region;
  Name.Result = nullptr;
  return false;
}

Data_Type* Rules::Visible_Declaration(Data_Type* Region, Identifier& Symbol) {
  for (Data_Type* R = Region; R != nullptr; R = Parent_Of(R)) {
    if (Data::Is<Data::Unit_Type>(R)) {
      if (Data_Type* const Found = Data::Find_Inside(&Symbol, R)) {
        return Found;
      }
    }
  }
  for (Data_Type* R = Region; R != nullptr; R = Parent_Of(R)) {
    auto* const Unit = Data::As<Data::Unit_Type>(R);
    if (Unit != nullptr && Unit->Uses != nullptr) {
      if (Data_Type* const Found = Data::Resolve_Selected_Name(*Unit->Uses, Context_Of(Entry), &Symbol)) {
        return Found;
      }
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Skipping unresolved names
//
// Consumes what still belongs to a name nothing resolved: selectors and
// attributes are skipped; each parenthesised list after them (the actuals
// of a call of an unknown subprogram, the index of an unknown array, the
// operand of a conversion to an unknown type) is read as values without
// expected types (Parse_Value_List, in Region), so that the caller's own
// names in it resolve and count as used; a box, "(<>)" (a formal package's
// actual part), is skipped; an operator after the name is the caller's, as
// the operand after it. A small machine over the token kinds: State 0
// (nothing skipped yet), 1 (after an operand, a list or an attribute), 2
// (an operand is awaited). Each skipped token is traced "%%% SKIP TOKEN " &
// its text; a skip that begins with "." or "(" is announced by
// "%%% START SKIP".
//
// Errors: those of the values read; END_OF_FILE_ERROR when the list ends
// inside the name.

void Rules::Skip_Name(Data_Type* Region) {
  int State = 0;
  auto Skip_Token = [this] {
    Trace("%%% SKIP TOKEN " + Current->Image());
    Advance();
  };
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IDENTIFIER:
      case Kind::CHARACTER_LITERAL:
      case Kind::INTEGER_LITERAL:
      case Kind::REAL_LITERAL:
      case Kind::STRING_LITERAL:
      case Kind::IS_NULL:
      case Kind::IS_ALL:
        if (State != 2) {
          return;
        }
        State = 1;
        break;
      case Kind::PERIOD:
        if (State == 2) {
          return;
        }
        if (State == 0) {
          Trace("%%% START SKIP");
        }
        State = 2;
        break;
      case Kind::LEFT_PARENTHESIS: {
        if (State == 2) {
          return;
        }
        if (State == 0) {
          Trace("%%% START SKIP");
        }
        State = 1;
        const Lexical_Object* const Inside = Next_Lexical(Current);
        if (Inside != nullptr && Inside->Kind == Kind::UNCONSTRAINED) {
          Skip_Token();
          Skip_Token();
          if (Direct_Kind() != Kind::RIGHT_PARENTHESIS) {
            return;
          }
          break;
        }
        // The values of an unresolved name: the value list that the caller
        // may be reading keeps its Value_List_Result.
        const Scoped_Value<bool> Unknown(In_Unknown_Call, true);
        const Scoped_Value<Data_Type*> Values(Value_List_Result, Value_List_Result);
        Parse_Value_List(Region);
        continue;
      }
      case Kind::APOSTROPHE:
        if (State == 2 || !Look_Ahead_For(Kind::ATTRIBUTE)) {
          return;  // a qualified expression is the caller's
        }
        State = 1;  // the apostrophe passed untraced; the attribute is skipped
        break;
      default:
        return;
    }
    Skip_Token();
  }
}

// ---------------------------------------------------------------------------
// Name primaries
//
//   primary ::= name | qualified_expression | name ' identifier [ ( expression { , expression } ) ]
//   qualified_expression ::= subtype_mark ' ( expression ) | subtype_mark ' aggregate
//
// Errors: after "'", SYNTAX_ERROR at a token other than "(" or an
// identifier; in an identifier attribute's arguments, SYNTAX_ERROR at a
// token other than "," or ")" after an argument; END_OF_FILE_ERROR when no
// token is left after "'" or at the expected ")". The identifier of an
// identifier attribute (a designator the lexer did not take for an
// attribute) is passed over unresolved.

Data_Type* Rules::Parse_Name_Primary(Expression_Context& Context, bool In_Statement) {
  Data_Type* const Result = Parse_Name(Context, In_Statement, false);
  if (Current_Is(Kind::APOSTROPHE)) {
    Advance();
    switch (Direct_Kind()) {
      case Kind::LEFT_PARENTHESIS: {
        Expression_Context Qualified{Context.Region, Result};
        Last_Operand_Type = Parse_Parenthesized_Primary(Qualified);
        break;
      }
      case Kind::IDENTIFIER:
        Advance();
        if (Current_Is(Kind::LEFT_PARENTHESIS)) {
          do {
            Advance();
            Last_Operand_Type = Parse_Expression(Context);
          } while (Current_Is(Kind::COMMA));
          Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
        }
        break;
      default:
        Syntax_Error();
    }
  }
  return Result;
}

Data_Type* Rules::Parse_Next_Name(Data_Type* Region) {
  Advance();
  Expression_Context Context{Region, nullptr};
  return Parse_Name(Context, false, false);
}

}  // namespace Ada_95::Token::Parser
