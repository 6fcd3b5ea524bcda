// Package Ada_95.Token.Parser: pragmas (chapter 2 of the Ada reference
// manual). No pragma is known by name and none changes the model: the
// pragma's name, the names of its named arguments and the identifiers of its
// arguments that resolve to nothing are linked to the model's one pragma
// object; the argument expressions are resolved like any other expression,
// but that a subprogram's name standing alone as an argument names the
// subprogram.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Pragmas
//
//   pragma ::= "pragma" identifier [ "(" pragma_argument_association
//                                    { "," pragma_argument_association } ")" ] ";"
//
// Current is "pragma" on entry (not tested); the token after ";" on return.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing ";";
// the arguments' errors; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Pragma(Data_Type* Region) {
  Advance();
  Expect_Identifier()->Data = Data::Pragma_Object();
  if (Current_Is(Kind::LEFT_PARENTHESIS)) {
    Advance();
    Parse_Pragma_Arguments(Region);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Pragma arguments
//
//   pragma_argument_association ::= [ identifier "=>" ] name
//                                 | [ identifier "=>" ] expression
//
// Read after the "("; ends after the matching ")". Every argument is an
// expression (RM 2.8), also one that begins with "(": (A - B) < 3 is a
// relation whose left operand is parenthesised, (A, B) an aggregate.
// An argument that is a subprogram's name alone (pragma Inline (P),
// Convention (C, P)) denotes the declaration the name sees, also where the
// name is overloaded (see Subprogram_Arm). After each argument, the
// identifier accepted last is linked to the pragma object when the
// expression left it linked to nothing.
//
// Errors: SYNTAX_ERROR at a token before "=>" that is no identifier, at a
// missing ")"; the expressions' errors; END_OF_FILE_ERROR when no token is
// left (the look-ahead for "=>" included).

void Rules::Parse_Pragma_Arguments(Data_Type* Region) {
  for (;;) {
    if (Next_Is(Kind::ASSOCIATION)) {
      Expect_Identifier()->Data = Data::Pragma_Object();
      Expect_And_Advance(Kind::ASSOCIATION);
    }
    Expression_Context Context{Region, nullptr};
    Pragma_Argument = Current;
    Last_Operand_Type = Parse_Expression(Context);
    Pragma_Argument = nullptr;
    if (Last_Identifier != nullptr && Last_Identifier->Data == nullptr) {
      Last_Identifier->Data = Data::Pragma_Object();
    }
    if (!Current_Is(Kind::COMMA)) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
}

// ---------------------------------------------------------------------------
// A run of pragmas
//
//   { pragma }
//
// The pragmas that stand outside the lists of items and statements that
// read a pragma as one of theirs: before the first variant, case
// alternative or handler, before a select alternative and after
// "terminate" ";", around a record representation clause's mod and
// component clauses, after "null" ";" of a component list. Current is the
// run's first token on entry (it may be no pragma); the first token after
// the run on return. Whether a pragma was read.
//
// Errors: the pragmas' errors; END_OF_FILE_ERROR when no token is left.

bool Rules::Parse_Pragmas(Data_Type* Region) {
  bool Seen = false;
  while (Direct_Kind() == Kind::IS_PRAGMA) {
    Parse_Pragma(Region);
    Seen = true;
  }
  return Seen;
}

}  // namespace Ada_95::Token::Parser
