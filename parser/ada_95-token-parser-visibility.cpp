// Package Ada_95.Token.Parser: the rules of visibility (chapter 8 of the Ada
// reference manual): use clauses, package and subprogram renamings.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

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
// form links its marks and declares nothing: the last mark's type goes to
// Last_Operand_Type, its class-wide flag to Is_Class_Wide.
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
      Parse_Use_Type_Clause(Names);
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

void Rules::Parse_Use_Type_Clause(Data::Unit_Type* Region) {
  Last_Operand_Type = Parse_Subtype_Mark(Region);
  while (Current_Is(Lexeme_Kind::COMMA)) {
    Advance();
    Last_Operand_Type = Parse_Subtype_Mark(Region);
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
// parameters, when it has one (Data::Link_Renamed_Literal). The ";" after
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
    Advance();
    Data::New_Subprogram_Renaming(Name, Region, Profile, nullptr, nullptr);
    Expect_And_Advance(Kind::SEMICOLON);
    return;
  }
  Lexical_Object* const Start = Current;
  Expression_Context Context{Region, nullptr};
  Data_Type* Renamed = Parse_Name(Context, false, true);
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
        Data::Is<Data::Package_Instantiation>(Designator->Data) ? Designator->Data : nullptr;
    // Homographs of the name none of which has the profile: the operation
    // that a type of the profile inherits is another homograph.
    auto Has_Profile = [&](Data_Type* Candidate) {
      return Data::Is_Equivalent(Profile, Data::Profile_Of(Candidate)) ||
             Data::Matches_Through_Instance(Profile, Candidate, Instance);
    };
    if (Token::As<Operator_Symbol>(Designator) == nullptr &&
        Data::Cycle_Guard::First_Along("Parse_Subprogram_Renaming", "overload", Renamed, Data::Overload_Of,
                                       Has_Profile) == nullptr &&
        Parse_Inherited_Renamed(Name, Region, Profile, Start)) {
      return;
    }
    Data::New_Subprogram_Renaming(Name, Region, Profile, Renamed, Designator, Instance);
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

}  // namespace Ada_95::Token::Parser
