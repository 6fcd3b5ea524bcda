// Package Ada_95.Token.Parser: the statements of tasks (chapter 9 of the Ada
// reference manual): accept statements and every form of the select
// statement.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Accept statements
//
//   accept_statement ::= "accept" entry_direct_name [ "(" entry_index ")" ]
//       parameter_profile [ "do" handled_sequence_of_statements
//       "end" [ entry_identifier ] ] ";"
//
// The entry name (no defining name: no style check) is looked up in the
// specification of the nearest body around Region; a name found there that
// is no unit, or not found, stays unlinked and no family index is read. The
// index of a family is read expecting the family's type. The parameters
// (Parent Region, in no region) make the accept's profile, which chooses
// among homograph entries; the entry chosen is the one marked used. A "do"
// part is read in an Accept_Declaration that finds only those parameters.
//
// Errors: SYNTAX_ERROR at a token after "accept" that is no identifier, at
// a missing "(" or ")" of a family index, at a missing ")" of the formal
// part, at a missing ";" or "end", at a token after "end" that is neither an
// identifier nor ";"; DESIGNATOR_EXPECTED at a name after "end" other than
// the entry's; END_OF_FILE_ERROR when no token is left; the parts' errors.

void Rules::Parse_Accept_Statement(Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Expect_Identifier();
  Data::Unit_Type* const Entry = Data::Resolve_In_Specification(Name, Region);
  if (Entry != nullptr) {
    if (Data::Is_Entry_Family(Entry)) {
      Expect_And_Advance(Kind::LEFT_PARENTHESIS);
      Expression_Context Index{Region, Data::Entry_Family_Of(Entry)};
      Last_Operand_Type = Parse_Expression(Index);
      Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
    }
  }
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Region, false);
  if (Entry != nullptr) {
    Data::Resolve_Entry_Overload(Name, Entry, Profile);
    Data::Set_Used(Name->Data);
  }
  if (!Current_Is(Kind::IS_DO)) {
    Expect_And_Advance(Kind::SEMICOLON);
    return;
  }
  Advance();
  Data::Accept_Declaration* const Accept = Data::New_Accept_Declaration(Name, Region, Profile);
  Parse_Handled_Statements(Accept);
  Expect_And_Advance(Kind::IS_END);
  Parse_End_Name(Accept);
}

// ---------------------------------------------------------------------------
// Select statements
//
//   select_statement ::= selective_accept | timed_entry_call
//                      | conditional_entry_call | asynchronous_select
//   selective_accept ::= "select" [ guard ] select_alternative
//       { "or" [ guard ] select_alternative }
//       [ "else" sequence_of_statements ] "end" "select" ";"
//   guard ::= "when" condition "=>"
//   select_alternative ::= accept_statement [ sequence_of_statements ]
//       | delay_statement [ sequence_of_statements ] | "terminate" ";"
//   timed_entry_call ::= "select" entry_call_statement [ sequence_of_statements ]
//       "or" delay_statement [ sequence_of_statements ] "end" "select" ";"
//   conditional_entry_call ::= "select" entry_call_statement [ sequence_of_statements ]
//       "else" sequence_of_statements "end" "select" ";"
//   asynchronous_select ::= "select" ( delay_statement | entry_call_statement )
//       "then" "abort" sequence_of_statements "end" "select" ";"
//
// The statement opens no region: every part is read in Region. What is
// accepted follows from the first token after "select": alternatives of
// every kind mix and repeat freely after an accept, a guard, "terminate" or
// a delay; an entry call (any simple statement) takes exactly one "else"
// part or "or" delay alternative, or "then abort". "then abort" follows the
// triggering delay or entry call, directly or after the statements of the
// triggering alternative (an unguarded first delay or an entry call). A
// guard's condition and a delay's expression may be of any type. Pragmas
// may stand before every alternative but not before a guard (after it),
// and after "terminate" ";"; the others are statements of an alternative.
//
// Errors: SYNTAX_ERROR at a token after "select" that begins no form, at
// "when" of a guard after a pragma, after "or" (and its guard) that is no
// alternative (so at "when" after "or" and a pragma), after "then" that is
// not "abort", at the first token of a required statement sequence that
// begins no statement, where "=>", "end", "select" or ";" is expected;
// END_OF_FILE_ERROR when no token is left; the parts' errors.

void Rules::Parse_Select_Statement(Data::Unit_Type* Region) {
  Advance();
  if (Parse_Pragmas(Region) && Direct_Kind() == Kind::IS_WHEN) {
    Syntax_Error();
  }
  switch (Direct_Kind()) {
    case Kind::IS_ACCEPT:
      Parse_Accept_Alternatives(Region);
      break;
    case Kind::IS_WHEN:
      Parse_Guard(Region);
      Parse_Select_Alternative(Region);
      Parse_Or_Alternatives(Region);
      break;
    case Kind::IS_TERMINATE:
      Parse_Select_Alternative(Region);
      Parse_Or_Alternatives(Region);
      break;
    case Kind::IS_DELAY:
      Parse_Delay_Statement(Region);
      switch (Direct_Kind()) {
        case Kind::IS_OR:
          Parse_Or_Alternatives(Region);
          break;
        case Kind::IS_THEN:
          Parse_Abortable_Part(Region);
          break;
        default:
          Parse_Sequence_Of_Statements(Region, true);
          if (Current_Is(Kind::IS_THEN)) {
            Parse_Abortable_Part(Region);
          } else {
            Parse_Or_Alternatives(Region);
          }
      }
      break;
    case Kind::IDENTIFIER:
      Parse_Entry_Call_Alternative(Region);
      break;
    default:
      Syntax_Error();
  }
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_SELECT);
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Parse_Guard(Data::Unit_Type* Region) {
  Advance();
  Parse_Condition(Region);
  Expect_And_Advance(Kind::ASSOCIATION);
}

void Rules::Parse_Select_Alternative(Data::Unit_Type* Region) {
  Parse_Pragmas(Region);
  switch (Direct_Kind()) {
    case Kind::IS_ACCEPT:
      Parse_Accept_Statement(Region);
      Parse_Sequence_Of_Statements(Region, true);
      return;
    case Kind::IS_DELAY:
      Parse_Delay_Statement(Region);
      Parse_Sequence_Of_Statements(Region, true);
      return;
    case Kind::IS_TERMINATE:
      Advance();
      Expect_And_Advance(Kind::SEMICOLON);
      Parse_Pragmas(Region);
      return;
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Or_Alternatives(Data::Unit_Type* Region) {
  while (Current_Is(Kind::IS_OR)) {
    Advance();
    if (Direct_Kind() == Kind::IS_WHEN) {
      Parse_Guard(Region);
    }
    Parse_Select_Alternative(Region);
  }
  if (Current_Is(Kind::IS_ELSE)) {
    Advance();
    Parse_Sequence_Of_Statements(Region, false);
  }
}

void Rules::Parse_Accept_Alternatives(Data::Unit_Type* Region) {
  Parse_Accept_Statement(Region);
  Parse_Sequence_Of_Statements(Region, true);
  Parse_Or_Alternatives(Region);
}

// From "then": "abort" and the abortable part.
void Rules::Parse_Abortable_Part(Data::Unit_Type* Region) {
  Advance();
  Expect_And_Advance(Kind::IS_ABORT);
  Parse_Sequence_Of_Statements(Region, false);
}

// The entry call, then what may follow it: "else" and statements, "or" and
// a delay alternative, "then abort" and the abortable part, or statements
// and then one of these three.
void Rules::Parse_Entry_Call_Alternative(Data::Unit_Type* Region) {
  Parse_Simple_Statement(Region);
  switch (Direct_Kind()) {
    case Kind::IS_THEN:
      Parse_Abortable_Part(Region);
      return;
    case Kind::IS_ELSE:
    case Kind::IS_OR:
      break;
    default:
      Parse_Sequence_Of_Statements(Region, false);
  }
  switch (Direct_Kind()) {
    case Kind::IS_ELSE:
      Advance();
      Parse_Sequence_Of_Statements(Region, false);
      return;
    case Kind::IS_OR:
      Advance();
      Parse_Pragmas(Region);
      Expect(Kind::IS_DELAY);
      Parse_Delay_Statement(Region);
      Parse_Sequence_Of_Statements(Region, true);
      return;
    case Kind::IS_THEN:
      Parse_Abortable_Part(Region);
      return;
    default:
      Syntax_Error();
  }
}

}  // namespace Ada_95::Token::Parser
