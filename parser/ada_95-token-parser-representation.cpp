// Package Ada_95.Token.Parser: the rules of representation clauses (chapter
// 13 of the Ada reference manual).
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Representation clauses
//
//   representation_clause ::= attribute_definition_clause
//     | enumeration_representation_clause | record_representation_clause
//     | at_clause
//   attribute_definition_clause ::= "for" local_name "'" attribute "use" expression ";"
//   enumeration_representation_clause ::= "for" local_name "use" array_aggregate ";"
//   at_clause ::= "for" direct_name "use" "at" expression ";"
//   record_representation_clause ::= "for" local_name "use" "record" [ mod_clause ]
//       { component_clause } "end" "record" ";"
//   mod_clause ::= "at" "mod" expression ";"
//   component_clause ::= component_local_name "at" position "range" first_bit ".." last_bit ";"
//
// Declares nothing and stores nothing: the clause is read for its names.
// Pragmas may stand before the mod clause and before, between and after
// the component clauses.
// Every name is read in Region (the caller's: a clause among a record's
// components resolves in the enclosing declarative part). The entity's name
// takes an attribute after it as part of it; the expression after "use" is
// read with what the entity name denotes as its expected type (so an
// enumeration aggregate's choices are that type's literals). A component
// name is linked to the component and marked used only when the entity is a
// record type or derived from one (Data::Derivation_Root_Of); the last bit
// is read with the first bit's type expected.
// Every expression's type goes to Last_Operand_Type.
//
// Errors: SYNTAX_ERROR at a missing "use", at "at" not followed by "mod",
// at a component clause without "at", "range" or "..", at a missing ";"
// (after the alignment, a component clause or the clause), at anything but
// an identifier, "pragma" or "end" where a component clause could begin,
// at "end" not followed by "record"; END_OF_FILE_ERROR when no token is
// left (also right after "use" and in front of a component clause); the
// names', expressions' and pragmas' errors. A component the record does
// not have, or an entity name that denotes nothing, is no error.

void Rules::Parse_Representation_Clause(Data::Unit_Type* Region) {
  using Kind = Lexeme_Kind;
  Data_Type* const Entity = Parse_Next_Name(Region);
  Expect_And_Advance(Kind::IS_USE);
  Expression_Context Context{Region, nullptr};
  switch (Direct_Kind()) {
    case Kind::IS_RECORD: {
      // A derived type's components are its parent's.
      Data_Type* const Record = Data::Derivation_Root_Of(Entity);
      Advance();
      Parse_Pragmas(Region);
      if (Current_Is(Kind::IS_AT)) {
        Advance();
        Expect_And_Advance(Kind::IS_MOD);
        Last_Operand_Type = Parse_Expression(Context);
        Expect_And_Advance(Kind::SEMICOLON);
      }
      for (Parse_Pragmas(Region); Direct_Kind() == Kind::IDENTIFIER; Parse_Pragmas(Region)) {
        Identifier* const Component = Expect_Identifier();
        if (Data::Is<Data::Record_Type>(Record)) {
          Last_Operand_Type = Data::Resolve_Component(Component, Record);
        }
        Expect_And_Advance(Kind::IS_AT);
        Last_Operand_Type = Parse_Expression(Context);
        Expect_And_Advance(Kind::IS_RANGE);
        Last_Operand_Type = Parse_Simple_Expression(Context);
        Expect_And_Advance(Kind::RANGE_DELIMITER);
        Expression_Context Last_Bit{Region, Last_Operand_Type};
        Last_Operand_Type = Parse_Simple_Expression(Last_Bit);
        Expect_And_Advance(Kind::SEMICOLON);
      }
      Expect_And_Advance(Kind::IS_END);
      Expect_And_Advance(Kind::IS_RECORD);
      break;
    }
    case Kind::IS_AT:
      Advance();
      Last_Operand_Type = Parse_Expression(Context);
      break;
    default: {
      Expression_Context Value{Region, Entity};
      Last_Operand_Type = Parse_Expression(Value);
    }
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

}  // namespace Ada_95::Token::Parser
