// Package Ada_95.Token.Parser: the rules of visibility (chapter 8 of the Ada
// reference manual): use clauses, package and subprogram renamings, and the
// homographs a call sees.
#include <algorithm>
#include <array>
#include <vector>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

namespace {

const Data_Type* Parent_Of(const Data_Type* Item) {
  const auto* const Declared = Data::As<Data::Declaration_Type>(Item);
  return Declared == nullptr ? nullptr : Declared->Parent;
}

}  // namespace

// ---------------------------------------------------------------------------
// Use clauses
//
//   use_clause ::= use_package_clause | use_type_clause
//   use_package_clause ::= "use" package_name { "," package_name } ";"
//   use_type_clause ::= "use" "type" subtype_mark { "," subtype_mark } ";"
//
// Each package named is used in Region (its use list; its subprograms seen
// there) as soon as it is read, in the order written. The names are looked
// up in Names_Region (Region unless given: a generic formal part gives
// itself, so that a formal package declared before the clause is seen); in
// a context clause they are looked up in the unit's context. A name that
// denotes no package, or nothing, uses nothing and is no error. The type
// form links its marks and records each mark's type in Region
// (Data::Use_Type: its primitive operators become use-visible, RM 8.4(8),
// which the operator lookup applies); it declares nothing: the last mark's
// type goes to Last_Operand_Type, its class-wide flag to Is_Class_Wide.
//
// Errors: SYNTAX_ERROR at a token after "use" that is neither an identifier
// nor "type", at a token after a name that is neither "," nor ";" (in the
// type form an apostrophe not followed by an attribute is reported there);
// END_OF_FILE_ERROR when no token is left; the names' errors.

void Rules::Parse_Use_Clause(Data::Unit_Type* Region, bool In_Context_Clause, Data::Unit_Type* Names_Region) {
  Data::Unit_Type* const Names = Names_Region != nullptr ? Names_Region : Region;
  Advance();
  switch (Direct_Kind()) {
    case Lexeme_Kind::IDENTIFIER:
      Parse_Use_Package_Clause(Region, In_Context_Clause, Names);
      return;
    case Lexeme_Kind::IS_TYPE:
      Advance();
      Parse_Use_Type_Clause(Region, Names);
      return;
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Use_Package_Clause(Data::Unit_Type* Region, bool In_Context_Clause,
                                     Data::Unit_Type* Names_Region) {
  for (;;) {
    Data::Use_Package(Parse_Used_Package_Name(Names_Region, In_Context_Clause), Region);
    if (Direct_Kind() != Lexeme_Kind::COMMA) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Lexeme_Kind::SEMICOLON);
}

// The package a use clause names, or what else the name denotes, or null.
Data_Type* Rules::Parse_Used_Package_Name(Data::Unit_Type* Region, bool In_Context_Clause) {
  Expression_Context Context{In_Context_Clause ? nullptr : Region, nullptr};
  return Parse_Name(Context, false, false);
}

void Rules::Parse_Use_Type_Clause(Data::Unit_Type* Region, Data::Unit_Type* Names_Region) {
  for (;;) {
    Last_Operand_Type = Parse_Subtype_Mark(Names_Region);
    Data::Use_Type(Last_Operand_Type, Region);
    if (!Current_Is(Lexeme_Kind::COMMA)) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Lexeme_Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Package renamings
//
//   package_renaming_declaration ::=
//       "package" defining_program_unit_name "renames" package_name ";"
//     from "renames"; the caller has read and style-checked the new name
//
// The renamed name is read and linked by the name rules (an unresolved one
// skipped with its trace); the renaming is declared in Region whatever it
// denotes (nothing: a null Renamed), and what it denotes is marked used.
// No check that it is a package.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token is
// left; the name's errors.

void Rules::Parse_Package_Renaming(Identifier* Name, Data::Unit_Type* Region) {
  Data_Type* const Renamed = Parse_Next_Name(Region);
  Data::New_Package_Renaming(Name, Region, Renamed);
  Expect_And_Advance(Lexeme_Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Subprogram renamings
//
//   subprogram_renaming_declaration ::= subprogram_specification "renames" callable_entity_name ";"
//     from "renames"; Profile is the specification's, its parameters used
//
// The renamed name is read quietly: a name of a subprogram stops in front of
// its last designator, which is then linked to the homograph whose profile
// is equivalent to Profile (marked used; a subprogram of an instance, to
// the one whose profile matches under the instance's actuals; with none, a
// function without parameters to the literal of that name of its result
// type, as New_Subprogram_Renaming says) and the
// renaming is declared in Region among the overloads of its name. A character literal (a function
// of its type) is renamed by a renaming with no Renamed. When the name
// resolves to nothing:
//   - an operator symbol renames a predefined operator: the symbol denotes
//     the model's predefined operator object, and a renaming with no
//     Renamed is declared;
//   - otherwise the name is read a second time in the region that declares
//     the parent type of the profile's first specific type (the operations
//     that type inherits), when there is one.
// A name that denotes no unit (an attribute such as Integer'Image, an
// enumeration literal, an object), and a name found nowhere (of a unit not
// on the path, say), declare a renaming with no Renamed: the renaming is a
// subprogram of its own profile, which calls choose and a renaming-as-body
// completes a declaration with; a direct name found nowhere is linked to
// the literal of that name of the result type of a function without
// parameters, when it has one (Data::Link_Renamed_Literal), and so is a
// character literal (renames '+'). The ";" after
// such a name is the one that ends the declaration.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token is
// left, also right after an unresolved name; the name's errors.

// The operation that a type of Profile inherits, renamed by the name at
// Start: for each type of the profile (the parameters', then the result's;
// an access parameter's designated type, a view through an instance seen
// as its generic's type), in the region of each of its ancestors (the
// parent type, Parent_Type_Of, or a view of an instance's type that it is
// derived from), the name's last identifier read quietly; the first
// homograph found there whose profile is the renaming's with the ancestor
// for that type (Data::Is_Inherited_Profile) is renamed, its name linked
// and marked used, and the declaration read to its ";". False, Current as
// it was: the name is not a list of identifiers and periods before ";", or
// no such homograph.
bool Rules::Parse_Inherited_Renamed(Identifier* Name, Data::Unit_Type* Region, Data::Profile* Profile,
                                    Lexical_Object* Start) {
  using Kind = Lexeme_Kind;
  if (Profile == nullptr) {
    return false;
  }
  Lexical_Object* Designator = nullptr;
  for (Lexical_Object* Each = Start; Each != nullptr; Each = Next_Lexical(Each)) {
    if (Each->Kind == Kind::SEMICOLON) {
      break;
    }
    if (Each->Kind != Kind::IDENTIFIER && Each->Kind != Kind::PERIOD) {
      return false;
    }
    Designator = Each;
  }
  auto* const Last = Token::As<Identifier>(static_cast<Token::Object*>(Designator));
  if (Last == nullptr) {
    return false;
  }
  Lexical_Object* const Left_At = Current;
  Data_Type* Renamed = nullptr;
  // The homograph of the name in the region of Ancestor that Derived
  // inherits (a view of an instance's type: in its generic's region, the
  // instance's actuals standing for the generic's formal types).
  auto Inherited_From = [&](const Data_Type* Derived, Data_Type* Ancestor) {
    const Data_Type* Instance = nullptr;
    if (const auto* View = Data::As<Data::Instantiated_Item>(Ancestor)) {
      Ancestor = View->Item;
      Instance = View->Instance;
    }
    const auto* const Declared = Data::As<Data::Declaration_Type>(Ancestor);
    if (Declared == nullptr || Declared->Parent == nullptr) {
      return false;
    }
    Current = Last;
    Expression_Context Context{Declared->Parent, nullptr};
    Data_Type* const Found = Parse_Name(Context, false, true);
    if (!Data::Is_Subprogram_Like(Found)) {
      return false;
    }
    Renamed = Data::Cycle_Guard::First_Along(
        "Parse_Inherited_Renamed", "overload", Found, Data::Overload_Of, [&](Data_Type* Candidate) {
          return Data::Is_Inherited_Profile(Profile, Data::Profile_Of(Candidate), Derived, Ancestor, Instance);
        });
    return Renamed != nullptr;
  };
  // The type an operation is inherited from: the parent type
  // (Parent_Type_Of), or a view of an instance's type that the type is
  // derived from.
  auto Ancestor_Of = [](const Data_Type* Type) -> Data_Type* {
    if (const auto* View = Data::As<Data::Instantiated_Item>(Type)) {
      Type = View->Item;
    }
    if (Data_Type* const Parent = Parent_Type_Of(Type)) {
      return Parent;
    }
    const auto* const Declared = Data::As<Data::Type_Declaration>(Type);
    Data_Type* const Parent = Declared == nullptr ? nullptr : Declared->Parent_Type;
    const auto* const View = Data::As<Data::Instantiated_Item>(Parent);
    return View != nullptr && Data::Is<Data::Type_Declaration>(View->Item) ? Parent : nullptr;
  };
  auto Inherited_By = [&](const Data_Type* Type) {
    if (Data::Is_Exactly<Data::Access_Type>(Type) && Type->Name == nullptr) {
      Type = static_cast<const Data::Access_Type*>(Type)->Parent_Type;  // an access parameter's
    }
    if (const auto* View = Data::As<Data::Instantiated_Item>(Type)) {
      Type = View->Item;
    }
    return Type != nullptr &&
           Data::Cycle_Guard::First_Along("Parse_Inherited_Renamed", "type", Ancestor_Of(Type), Ancestor_Of,
                                          [&](Data_Type* Ancestor) { return Inherited_From(Type, Ancestor); }) !=
               nullptr;
  };
  bool Found = false;
  for (std::int32_t I = 1; I <= Profile->Count && !Found; ++I) {
    const auto* const Parameter = Data::As<Data::Object>(Profile->Parameter(I));
    Found = Parameter != nullptr && Inherited_By(Parameter->Type);
  }
  if (!Found && !Inherited_By(Profile->Result)) {
    Current = Left_At;
    return false;
  }
  Last->Data = Renamed;
  Data::Set_Used(Data::Denoted_By_Name(Renamed));
  Data::New_Subprogram_Renaming(Name, Region, Profile, Renamed, nullptr);
  Current = Next_Lexical(Last);
  Expect_And_Advance(Kind::SEMICOLON);
  return true;
}

void Rules::Parse_Subprogram_Renaming(Identifier* Name, Data::Unit_Type* Region, Data::Profile* Profile) {
  using Kind = Lexeme_Kind;
  Advance();
  if (Current_Is(Kind::CHARACTER_LITERAL)) {
    // A character literal is a function without parameters of its type
    // (RM 3.5.1(6), 8.5.4): the literal of the result type.
    Data::Link_Renamed_Literal(Profile, static_cast<Character_Literal*>(Current));
    Advance();
    Data::New_Subprogram_Renaming(Name, Region, Profile, nullptr, nullptr);
    Expect_And_Advance(Kind::SEMICOLON);
    return;
  }
  Lexical_Object* const Start = Current;
  Expression_Context Context{Region, nullptr};
  Data_Type* Renamed = Parse_Name(Context, false, true);
  // A direct name (an operator symbol too) that names a formal subprogram
  // of an enclosing generic whose profile is the renaming's, where no
  // homograph of the name nearer in has it: the renaming renames that
  // formal, and the name denotes it (RM 8.5.4, 12.6; a formal is hidden
  // only by its homographs, RM 8.3).
  const auto Renames_Formal = [&] {
    auto* const Designator = Token::As<Identifier>(static_cast<Token::Object*>(Start));
    const Lexical_Object* const After = Next_Lexical(Start);
    if (Designator == nullptr || After == nullptr || After->Kind != Kind::SEMICOLON) {
      return false;
    }
    Data_Type* Formals = Renamed;
    if (!Data::Is<Data::Formal_Subprogram>(Renamed)) {
      if ((Renamed != nullptr && !Data::Is_Subprogram_Like(Renamed)) ||
          (Renamed != nullptr && Data::Cycle_Guard::First_Along("Parse_Subprogram_Renaming", "overload", Renamed,
                                                                Data::Overload_Of, [&](Data_Type* Candidate) {
                                                                  return Data::Is_Equivalent(
                                                                      Profile, Data::Profile_Of(Candidate));
                                                                }) != nullptr)) {
        return false;
      }
      Formals = Enclosing_Formal_Subprograms(Renamed, Designator, Region);
    }
    Data_Type* const Formal = Data::Cycle_Guard::First_Along(
        "Parse_Subprogram_Renaming", "overload", Formals, Formal_Overload_Of, [&](Data_Type* Candidate) {
          const auto* const Each = Data::As<Data::Formal_Subprogram>(Candidate);
          return Each != nullptr && Data::Is_Equivalent(Profile, Each->Profile);
        });
    if (Formal == nullptr) {
      return false;
    }
    Designator->Data = Formal;
    Data::Set_Used(Data::Denoted_By_Name(Formal));
    Data::New_Subprogram_Renaming(Name, Region, Profile, nullptr, nullptr);
    Current = const_cast<Lexical_Object*>(After);
    Expect_And_Advance(Kind::SEMICOLON);
    return true;
  };
  if (Renames_Formal()) {
    return;
  }
  if (Renamed == nullptr) {
    if (auto* Symbol = Token::As<Operator_Symbol>(Previous_Lexical(Current))) {
      Symbol->Data = Data::Predefined_Operator();
      Data::New_Subprogram_Renaming(Name, Region, Profile, nullptr, nullptr);
      Expect_And_Advance(Kind::SEMICOLON);
      return;
    }
    if (Parse_Inherited_Renamed(Name, Region, Profile, Start)) {
      return;
    }
  }
  if (Data::Is<Data::Unit_Type>(Renamed) && Current_Is(Kind::IDENTIFIER)) {
    // The name rules leave in the designator the instance it is selected
    // from (Inst.Phi), whose actuals stand for the formal types of Phi.
    auto* const Designator = static_cast<Identifier*>(Current);
    const Data_Type* const Instance =
        Data::Is<Data::Package_Instantiation>(Designator->Data.Get()) ? Designator->Data.Get() : nullptr;
    // An expanded name denotes a declaration of the unit it is selected from
    // (RM 4.1.3(13)): that unit's own declarations come first along the
    // chain found in its visible part, before the homographs around it, so
    // the first that is no use-clause view is one of them.
    const Data_Type* Selected_From = nullptr;
    if (const Lexical_Object* const Before = Previous_Lexical(Designator);
        Before != nullptr && Before->Kind == Kind::PERIOD) {
      if (const Data_Type* const Own = Data::Cycle_Guard::First_Along(
              "Parse_Subprogram_Renaming", "overload", Renamed, Data::Overload_Of,
              [](Data_Type* Each) { return !Data::Is<Data::Used_Subprogram>(Each); })) {
        Selected_From = Data::Declarative_Home(Parent_Of(Own));
      }
    }
    // Homographs of the name none of which has the profile: the operation
    // that a type of the profile inherits is another homograph.
    auto Has_Profile = [&](Data_Type* Candidate) {
      return (Selected_From == nullptr || Data::Declared_By(Candidate, Selected_From)) &&
             (Data::Is_Equivalent(Profile, Data::Profile_Of(Candidate)) ||
              Data::Matches_Through_Instance(Profile, Candidate, Instance));
    };
    if (Token::As<Operator_Symbol>(Designator) == nullptr &&
        Data::Cycle_Guard::First_Along("Parse_Subprogram_Renaming", "overload", Renamed, Data::Overload_Of,
                                       Has_Profile) == nullptr &&
        Parse_Inherited_Renamed(Name, Region, Profile, Start)) {
      return;
    }
    Data::New_Subprogram_Renaming(Name, Region, Profile, Renamed, Designator, Instance, Selected_From);
    Advance();
  } else {
    // An attribute (Integer'Image), an enumeration literal, a name of a
    // unit the server cannot read: a subprogram of the renaming's own
    // profile all the same. A direct name found nowhere may be a literal
    // that the result type settles (two types declare it: a derived type's
    // beside its parent's).
    if (Renamed == nullptr && Current_Is(Kind::SEMICOLON) && Previous_Lexical(Current) == Start) {
      if (auto* const Literal_Name = Token::As<Identifier>(Start); Literal_Name != nullptr && Literal_Name->Data == nullptr) {
        Data::Link_Renamed_Literal(Profile, Literal_Name);
      }
    }
    Data::New_Subprogram_Renaming(Name, Region, Profile, nullptr, nullptr);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}


// ---------------------------------------------------------------------------
// The homographs a call sees (RM 8.3, 8.4(10), 12.6, 3.4(17-18))
//
// Which declarations of a called name are candidates of its overload
// resolution (the overloads' rules, Resolve_Overloaded_Call): a declaration
// hides only its homographs, so subprograms of other profiles further out
// stay visible (Homographs_Beyond); a generic's formal subprogram hides the
// outer subprograms of its profile (Hidden_By_Formal); a name selected from
// a package sees none that the package overrides (Hidden_By_Overriding);
// and the subprograms that derived types inherit are declarations of their
// own, found where the derived type is declared (Inherited_Homographs_Of).
// A name selected from a package (Token after a period) sees only the
// package's own declarations and the operations its types inherit: a
// homograph along the chain from an enclosing package that a declaration of
// the package overrides is no candidate (Data::Overridden_Along; the
// parser's header tests the period, in line).

// A generic's formal subprograms are declared in its region (RM 12.1,
// 12.6), so each hides, wherever the generic's region encloses the call,
// the homographs of its profile declared outside that region and those
// that use clauses make visible (RM 8.3(8), 8.4(10)): Candidate, a direct
// name's homograph (read through Instance), is none when a formal along
// the chain of one of Formals (each generic's first formal so named, the
// generics around the call) has its profile. One declared inside that
// generic (a local subprogram of its body) hides the formal instead.
bool Hidden_By_Formal(const Data_Type* Candidate, const Data_Type* Instance,
                      const std::vector<Data::Formal_Subprogram*>& Formals) {
  if (Formals.empty()) {
    return false;  // no generic around the call declares a formal of the name
  }
  const Data::Profile* const P = Data::Profile_Of(Candidate);
  const bool Use_Visible = Data::Is<Data::Used_Subprogram>(Candidate);
  return std::any_of(Formals.begin(), Formals.end(), [&](Data::Formal_Subprogram* First_Formal) {
    const Data_Type* const Generic = First_Formal->Parent;
    if (!Use_Visible) {
      for (const Data_Type* R = Candidate; R != nullptr; R = Parent_Of(R)) {
        if (R == Generic || Data::Generic_Declaration_Of(R) == Generic) {
          return false;
        }
      }
    }
    return Data::Cycle_Guard::First_Along(
               "Hidden_By_Formal", "overload", First_Formal, Formal_Overload_Of, [&](Data_Type* Each) {
                 const auto* const Formal = Data::As<Data::Formal_Subprogram>(Each);
                 return Formal != nullptr && Data::Profiles_Match(Formal->Profile, P, Instance);
               }) != nullptr;
  });
}

// The subprograms implicitly declared for derived types (RM 3.4(17-18),
// Data::Declare_Inherited_Subprograms) that a call of Token sees: those of
// each region a direct name is looked up in (the regions around the call, a
// body's specification and its private part, and the visible parts of the
// packages used there, RM 8.3, 8.4(8)), or those of the package an
// expanded name is selected from (RM 4.1.3). A function whose result is of
// the type that inherits it can be the answer only where that type is
// expected (RM 8.6): it is taken from the expected type's own inherited
// subprograms, which keeps the call's cost apart from how many types its
// name is inherited by. Each explicit declaration is taken once (the types
// that inherit it alike read it alike); none that a homograph the name
// found overrides (its profile is the inherited one; RM 8.3(9-13)) and none
// that the name found itself, but a function of that result, read as
// returning the derived type.
bool Has_Controlling_Result(const Data::Inherited_Subprogram* Each) {
  const Data::Profile* const P = Data::Profile_Of(Each->Copied);
  return P != nullptr && P->Result != nullptr && Data::Types_Match(P->Result, Each->Ancestor, nullptr);
}

Inherited_Homographs Inherited_Homographs_Of(const Identifier* Token, bool Direct, const Data_Type* First,
                                             const Data_Type* Expected, const Data_Type* Region) {
  Inherited_Homographs Found;
  if (!Data::May_Be_Inherited(Token->Name)) {
    return Found;  // most names: none of that name was ever inherited
  }
  // The expected type, its subtypes passed over; not a class-wide one.
  const Data_Type* Derived = Expected;
  if (const auto* const View = Data::As<Data::Instantiated_Type>(Derived)) {
    Derived = View->Item;  // a type of a generic seen through an instance
  }
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(Derived);
  while (const auto* const Subtype = Data::As<Data::Sub_Type>(Derived)) {
    Derived = Subtype->Parent_Type;
    if (Subtype->Is_Class_Wide || Derived == nullptr || !Guard.Step(Derived)) {
      Derived = nullptr;
      break;
    }
  }
  const auto* const Type = Data::As<Data::Type_Declaration>(Derived);
  bool Type_Seen = false;  // the type is declared in a region looked in
  // The homographs the name found, walked once for all the candidates: a
  // walk that ends within the buffer meets none twice, so it needs no
  // guard; a chain longer than the buffer, or one that comes back on
  // itself, is walked for each (Length -1), as the guard reports it there.
  constexpr std::int64_t Buffered = 32;
  std::array<Data_Type*, Buffered> Homographs;
  std::int64_t Homographs_Length = -2;  // not walked yet
  auto Walk_Homographs = [&] {
    Data_Type* Each = const_cast<Data_Type*>(First);
    std::int64_t Length = 0;
    for (; Each != nullptr && Length < Buffered; ++Length, Each = Data::Overload_Of(Each)) {
      Homographs[static_cast<std::size_t>(Length)] = Each;
    }
    Homographs_Length = Each == nullptr ? Length : -1;
  };
  // Hidden by a homograph of the inherited profile, or found by the name.
  auto Hidden = [&](const Data::Inherited_Subprogram* Each) {
    const Data::Profile* const Inherited_Profile = Data::Profile_Of(Each->Copied);
    auto Hides = [&](Data_Type* Homograph) {
      const Data_Type* const Declared = Data::Denoted_By_Name(Homograph);
      if (Declared == Each->Copied) {
        return !Has_Controlling_Result(Each);
      }
      // A use-clause view hides nothing directly visible (RM 8.4(10)), but
      // one declared beside the derived type overrides there.
      const bool Overriding = !Data::Is<Data::Used_Subprogram>(Homograph) ||
                              Data::Declarative_Home(Parent_Of(Declared)) == Data::Declarative_Home(Parent_Of(Each->Derived));
      return Overriding && Data::Is_Inherited_Profile(Data::Profile_Of(Homograph), Inherited_Profile, Each->Derived,
                                                      Each->Ancestor, Each->Instance);
    };
    if (Homographs_Length == -2) {
      Walk_Homographs();
    }
    if (Homographs_Length >= 0) {
      return std::any_of(Homographs.begin(), Homographs.begin() + Homographs_Length, Hides);
    }
    return Data::Cycle_Guard::First_Along("Inherited_Homographs_Of", "overload", const_cast<Data_Type*>(First),
                                          Data::Overload_Of, Hides) != nullptr;
  };
  auto Take = [&](const Data::Inherited_Subprogram* Each) {
    if (std::none_of(Found.begin(), Found.end(),
                     [&](const Data::Inherited_Subprogram* Taken) { return Taken->Copied == Each->Copied; }) &&
        !Hidden(Each)) {
      Found.push_back(Each);
    }
  };
  // The regions are looked in as they are met, without a list of them: one
  // met again adds nothing (each explicit declaration is taken once).
  auto Look_In = [&](const Data_Type* Each_Region) {
    if (Each_Region == nullptr) {
      return;
    }
    if (Type != nullptr && Each_Region == Type->Parent) {
      Type_Seen = true;
    }
    for (const Data::Inherited_Subprogram* Each = Data::Inherited_Subprograms_Of(Each_Region, Token->Name);
         Each != nullptr; Each = Each->Next_Homograph) {
      Take(Each);
    }
  };
  // A package renaming's package; an instance's generic, whose
  // declarations the instance copies (RM 12.3(13)), also where a use
  // clause names the instance's view.
  auto Package_Of = [](const Data_Type* Package) {
    if (const auto* const Renaming = Data::As<Data::Package_Renaming>(Package)) {
      Package = Renaming->Renamed;
    }
    if (const auto* const View = Data::As<Data::Instantiated_Item>(Package)) {
      Package = View->Item;
    }
    if (const auto* const Instance = Data::As<Data::Package_Instantiation>(Package)) {
      Package = Instance->Generic;
    }
    return Package;
  };
  auto Look_In_Package = [&](const Data_Type* Package, bool With_Private_Part) {
    Package = Package_Of(Package);
    Look_In(Package);
    const auto* const Specification = Data::As<Data::Package_Specification>(Package);
    if (With_Private_Part && Specification != nullptr) {
      Look_In(Specification->Private_Part);
    }
  };
  if (Direct) {
    for (const Data_Type* Around = Region; Around != nullptr; Around = Parent_Of(Around)) {
      Look_In(Around);
      if (const auto* const Body = Data::As<Data::Unit_Body>(Around)) {
        Look_In_Package(Body->Specification, true);
      } else if (const auto* const Private_Part = Data::As<Data::Private_Block>(Around)) {
        Look_In(Private_Part->Parent);
      }
      const auto* const Unit = Data::As<Data::Unit_Type>(Around);
      if (Unit != nullptr && Unit->Uses != nullptr) {
        const Data::List_Node* Used = Unit->Uses->First;
        for (std::int32_t I = 0; I < Unit->Uses->Count && Used != nullptr; ++I, Used = Used->Next) {
          Look_In_Package(Used->Element, false);
        }
      }
    }
  } else {
    // The package selected from (for a selector that found nothing there,
    // what it is selected from): a type declared in its body, where the
    // name is selected inside the body, inherits there (RM 4.1.3(13)).
    const Data_Type* const Package = First != nullptr ? Data::Declarative_Home(Parent_Of(First)) : Package_Of(Region);
    Look_In(Package);
    Type_Seen = Type_Seen || (Type != nullptr && Package != nullptr && Data::Declarative_Home(Type->Parent) == Package);
  }
  if (Type_Seen) {
    const Data::List_Node* Node = Type->Inherited.First;
    for (std::int32_t I = 0; I < Type->Inherited.Count && Node != nullptr; ++I, Node = Node->Next) {
      const auto* const Each = Data::As<Data::Inherited_Subprogram>(Node->Element);
      if (Each != nullptr && Each->Name != nullptr &&
          Compound_Names::Compare(Each->Name->Name, Token->Name) == Relation::Equal &&
          Has_Controlling_Result(Each)) {
        Take(Each);
      }
    }
  }
  return Found;
}

// The homographs of a direct name visible at Region that the chain from
// First, the first region's, does not reach (RM 8.3(8-15), 8.4(10)): a
// declaration hides only its homographs, those of the same name and
// profile, so the subprograms of that name declared further out, or made
// visible there by use clauses, stay visible beside the nearer ones when
// their profiles differ (a protected operation beside a used package's
// procedure of more parameters, a nested package body's function beside
// one of its enclosing body). Region by region outward, each region's
// chain up to where it joins one already walked: a member is hidden by a
// homograph met before it that is declared directly (a use-clause view
// hides nothing); a region that declares the name as no subprogram hides
// everything further out. A formal subprogram is weighed among the
// generics' formals, not here; what it hides, Hidden_By_Formal tells.
// Nearest first.
std::vector<Data_Type*> Homographs_Beyond(const Identifier* Token, const Data_Type* Region, Data_Type* First) {
  std::vector<Data_Type*> Seen;
  Data::Cycle_Guard::First_Along("Homographs_Beyond", "overload", First, Data::Overload_Of, [&](Data_Type* Each) {
    Seen.push_back(Each);
    return false;
  });
  std::vector<Data_Type*> Found;
  for (const Data_Type* R = Region; R != nullptr; R = Parent_Of(R)) {
    if (!Data::Is<Data::Unit_Type>(R)) {
      continue;
    }
    Data_Type* const Head = Data::Find_Inside(Token, R);
    if (Head == nullptr || Data::Is<Data::Formal_Subprogram>(Head)) {
      continue;
    }
    if (!Data::Is_Subprogram_Like(Head)) {
      break;
    }
    Data::Cycle_Guard::First_Along("Homographs_Beyond", "overload", Head, Data::Overload_Of, [&](Data_Type* Each) {
      if (std::find(Seen.begin(), Seen.end(), Each) != Seen.end()) {
        return true;
      }
      const Data::Profile* const P = Data::Profile_Of(Each);
      const bool Hidden = P == nullptr || std::any_of(Seen.begin(), Seen.end(), [&](const Data_Type* Nearer) {
                            return !Data::Is<Data::Used_Subprogram>(Nearer) &&
                                   Data::Profiles_Match(Data::Profile_Of(Nearer), P, nullptr);
                          });
      Seen.push_back(Each);
      if (!Hidden) {
        Found.push_back(Each);
      }
      return false;
    });
  }
  return Found;
}

}  // namespace Ada_95::Token::Parser
