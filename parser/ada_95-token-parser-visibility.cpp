// Package Ada_95.Token.Parser: the rules of visibility (chapter 8 of the Ada
// reference manual): use clauses.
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
// there) as soon as it is read, in the order written; in a context clause
// the names are looked up in the unit's context. A name that denotes no
// package, or nothing, uses nothing and is no error. The type form links its
// marks and declares nothing: the last mark's type goes to Last_Operand_Type,
// its class-wide flag to Is_Class_Wide.
//
// Errors: SYNTAX_ERROR at a token after "use" that is neither an identifier
// nor "type", at a token after a name that is neither "," nor ";" (in the
// type form an apostrophe not followed by an attribute is reported there);
// END_OF_FILE_ERROR when no token is left; the names' errors.

void Rules::Parse_Use_Clause(Data::Unit_Type* Region, bool In_Context_Clause) {
  Advance();
  switch (Direct_Kind()) {
    case Lexeme_Kind::IDENTIFIER:
      Parse_Use_Package_Clause(Region, In_Context_Clause);
      return;
    case Lexeme_Kind::IS_TYPE:
      Advance();
      Parse_Use_Type_Clause(Region);
      return;
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Use_Package_Clause(Data::Unit_Type* Region, bool In_Context_Clause) {
  for (;;) {
    Data::Use_Package(Parse_Used_Package_Name(Region, In_Context_Clause), Region);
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

}  // namespace Ada_95::Token::Parser
