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
    if (const auto* T = Data::As<Data::Type_Declaration>(Data::First_Specific_Type_Of(Profile));
        T != nullptr && T->Parent_Type != nullptr) {
      const auto* Parent = Data::As<Data::Declaration_Type>(T->Parent_Type);
      Current = Start;
      Expression_Context Inherited{Parent == nullptr ? nullptr : Parent->Parent, nullptr};
      Renamed = Parse_Name(Inherited, false, true);
    }
  }
  if (Data::Is<Data::Unit_Type>(Renamed) && Current_Is(Kind::IDENTIFIER)) {
    // The name rules leave in the designator the instance it is selected
    // from (Inst.Phi), whose actuals stand for the formal types of Phi.
    auto* const Designator = static_cast<Identifier*>(Current);
    const Data_Type* const Instance =
        Data::Is<Data::Package_Instantiation>(Designator->Data) ? Designator->Data : nullptr;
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
