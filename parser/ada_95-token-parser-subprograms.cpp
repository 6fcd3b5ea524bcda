// Package Ada_95.Token.Parser: the rules of subprograms (chapter 6 of the
// Ada reference manual). So far: the frame of a subprogram body.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// The start of a body (subprograms and packages)
//
//   "is" ( "separate" ";" | declarative_part )
//
// Errors: SYNTAX_ERROR at a missing "is", at a missing ";" after
// "separate"; END_OF_FILE_ERROR when no token is left.

bool Rules::Parse_Body_Declarations(Data::Unit_Type* Body) {
  Expect_And_Advance(Lexeme_Kind::IS_IS);
  if (Current_Is(Lexeme_Kind::IS_SEPARATE)) {
    Advance();
    Expect_And_Advance(Lexeme_Kind::SEMICOLON);
    return false;
  }
  Parse_Declarative_Part(Body, false);
  return true;
}

// ---------------------------------------------------------------------------
// Subprogram bodies
//
//   subprogram_body ::= ... "is" declarative_part "begin"
//                       handled_sequence_of_statements "end" [ designator ] ";"
//   subprogram_body_stub ::= ... "is" "separate" ";"
//
// Errors: SYNTAX_ERROR at a missing "is", "begin" or "end" (so at "null" of
// "is null" outside mode 2); the end name's errors; END_OF_FILE_ERROR where
// no token is left.

void Rules::Parse_Body_Part(Data::Unit_Type* Body) {
  if (!Parse_Body_Declarations(Body)) {
    return;
  }
  Expect_And_Advance(Lexeme_Kind::IS_BEGIN);
  Parse_Handled_Statements(Body);
  Expect_And_Advance(Lexeme_Kind::IS_END);
  Parse_End_Name(Body);
}

}  // namespace Ada_95::Token::Parser
