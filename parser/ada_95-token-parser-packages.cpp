// Package Ada_95.Token.Parser: the rules of packages (chapter 7 of the Ada
// reference manual): the frames of package specifications and bodies, and
// the name repeated after "end" that all unit frames share.
#include <cstddef>
#include <vector>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Package specifications
//
//   package_specification ::= "is" { basic_declarative_item }
//                             [ "private" { basic_declarative_item } ]
//                             "end" [ [ parent_unit_name "." ] identifier ] ";"
//
// The private part's items go to a private block made only when "private"
// is there.
//
// Errors: SYNTAX_ERROR at a missing "is" or "end"; the end name's errors;
// END_OF_FILE_ERROR where no token is left.

void Rules::Parse_Package_Specification_Part(Data::Unit_Type* Spec) {
  Expect_And_Advance(Lexeme_Kind::IS_IS);
  Parse_Declarative_Part(Spec, true);
  if (Current_Is(Lexeme_Kind::IS_PRIVATE)) {
    Advance();
    Parse_Declarative_Part(Data::New_Private_Block(Spec), true);
  }
  Expect_And_Advance(Lexeme_Kind::IS_END);
  Parse_End_Name(Spec);
}

// ---------------------------------------------------------------------------
// Package bodies
//
//   package_body ::= ... "is" declarative_part
//                    [ "begin" handled_sequence_of_statements ]
//                    "end" [ [ parent_unit_name "." ] identifier ] ";"
//
// Errors: SYNTAX_ERROR at a missing "is" or "end"; the end name's errors;
// END_OF_FILE_ERROR where no token is left.

void Rules::Parse_Package_Body_Part(Data::Unit_Type* Body) {
  if (!Parse_Body_Declarations(Body)) {
    return;
  }
  if (Current_Is(Lexeme_Kind::IS_BEGIN)) {
    Advance();
    Parse_Handled_Statements(Body);
  }
  Expect_And_Advance(Lexeme_Kind::IS_END);
  Parse_End_Name(Body);
}

// ---------------------------------------------------------------------------
// The name after "end"
//
//   [ designator ] ";"
//     a nested unit: its own identifier only;
//     a library unit: a dotted name matched against the last components of
//     the unit's expanded name (a longer one is neither checked nor linked)
//
// Each matching identifier is linked to the declaration it repeats.
//
// Errors: DESIGNATOR_EXPECTED at the first identifier that names another
// declaration; SYNTAX_ERROR at a token that is neither ";" nor an
// identifier, and at a "." after a nested unit's name; END_OF_FILE_ERROR
// where no token is left.

void Rules::Parse_End_Name(Data::Unit_Type* Unit) {
  switch (Direct_Kind()) {
    case Lexeme_Kind::SEMICOLON:
      Advance();
      return;
    case Lexeme_Kind::IDENTIFIER:
      break;
    default:
      Syntax_Error();
  }
  if (!Data::Is_Library_Unit(Unit)) {
    Identifier* const Name = Expect_Identifier();
    if (!Data::Same_Name(Name->Name, Unit)) {
      Error(Error_Kind::DESIGNATOR_EXPECTED, Name);
    }
    Data::New_End_Identifier(Name, Unit);
  } else {
    // The declarations of the unit's parent chain, innermost (the unit)
    // first.
    std::vector<Data_Type*> Chain;
    for (Data_Type* D = Unit; D != nullptr;) {
      Chain.push_back(D);
      D = Data::Is<Data::Declaration_Type>(D) ? static_cast<Data::Declaration_Type*>(D)->Parent : nullptr;
    }
    const Identifier_Array Given = Parse_Identifier_List(Lexeme_Kind::PERIOD, false);
    if (Given.size() <= Chain.size()) {
      // Chain runs innermost first: Given's last names Chain (0).
      for (std::size_t I = 0; I < Given.size(); ++I) {
        Data_Type* const Expected = Chain[Given.size() - 1 - I];
        if (Expected->Name == nullptr || !Data::Same_Name(Given[I]->Name, Expected)) {
          Error(Error_Kind::DESIGNATOR_EXPECTED, Given[I]);
        }
        Data::New_End_Identifier(Given[I], Expected);
      }
    }
  }
  Expect_And_Advance(Lexeme_Kind::SEMICOLON);
}

}  // namespace Ada_95::Token::Parser
