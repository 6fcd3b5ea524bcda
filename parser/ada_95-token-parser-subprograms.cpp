// Package Ada_95.Token.Parser: the rules of subprograms (chapter 6 of the
// Ada reference manual). So far: the frame of a subprogram body.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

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
  Expect_And_Advance(Lexeme_Kind::IS_IS);
  if (Current_Is(Lexeme_Kind::IS_SEPARATE)) {
    Advance();
    Expect_And_Advance(Lexeme_Kind::SEMICOLON);
    return;
  }
  Parse_Declarative_Part(Body, false);
  Expect_And_Advance(Lexeme_Kind::IS_BEGIN);
  Parse_Handled_Statements(Body);
  Expect_And_Advance(Lexeme_Kind::IS_END);
  Parse_End_Name(Body);
}

}  // namespace Ada_95::Token::Parser
