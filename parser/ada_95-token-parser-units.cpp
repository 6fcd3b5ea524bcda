// Package Ada_95.Token.Parser: the rules of program structure (chapter 10 of
// the Ada reference manual): compilation units.
#include "parser/ada_95-token-parser.hpp"

#include <vector>

#include "declarations/ada_95-token-data-library.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// The start of a parse
//
// The file's style from its style directive; the unit's own name (the last
// component of its dotted name) checked as a defining name; Current on the
// first lexical token of the file.
//
// Errors: STYLE_ERROR at the unit's name under QUILLMOOR.

void Rules::Begin_Unit() {
  Style = Style_Of(Entry->First_Token);
  Check_Name_Style(Unit->Name);
  Current = Next_Lexical(Entry->First_Token);
}

// ---------------------------------------------------------------------------
// The unit's context
//
// The context table before the context clause is read; for a body it loads
// the specification.
//
// Errors: UNIT_NAME_ERROR at the component of the unit's name that names a
// parent without a context (a unit whose analysis stopped before it; at the
// unit's own name for Standard), and at a body's name when its
// specification's file holds no unit declaration that could be read; the
// unit that cannot be used is recorded as the one the unit is blocked by
// (the error lines name its failure in the place of this error).

void Rules::Prepare_Unit_Context() {
  try {
    Data::Prepare_Context(Unit);
  } catch (const Data::Unusable_Unit& X) {
    Entry->Blocked_By = X.Cause;
    Error(Error_Kind::UNIT_NAME_ERROR, X.Where);
  }
}

// ---------------------------------------------------------------------------
// Compilation units
//
//   compilation_unit ::= context_clause library_item { pragma }
//   context_clause ::= { with_clause | use_clause | pragma }
//   with_clause ::= "with" library_unit_name { "," library_unit_name } ";"
//   library_item ::= [ "private" ] library_unit_declaration | library_unit_body
//                  | generic_declaration | subunit
//
// Each with-ed name is imported as it is read; Standard's unit is made the
// model's Standard once its parse has ended without error.
//
// Errors: STYLE_ERROR at the unit's name (before any with clause is read);
// the context's UNIT_NAME_ERROR (before it too); SYNTAX_ERROR at a with
// clause's name not followed by "," or ";", at a token that begins no
// library unit and at the token after "private" that is neither
// "procedure", "function", "package" nor "generic" (so at "body" of
// "private package body"); NOT_IMPLEMENTED "Subunit" at "separate";
// END_OF_FILE_ERROR where no token is left.

void Rules::Parse_Compilation_Unit() {
  using Kind = Lexeme_Kind;
  Begin_Unit();
  Prepare_Unit_Context();
  for (bool In_Context = true; In_Context;) {
    switch (Direct_Kind()) {
      case Kind::IS_WITH:
        do {
          Advance();
          const Identifier_Array Names = Parse_Identifier_List(Lexeme_Kind::PERIOD, false);
          const std::vector<Token::Object*> Tokens(Names.begin(), Names.end());
          Data::Import(Tokens, Unit);
        } while (Direct_Kind() == Kind::COMMA);
        Expect_And_Advance(Kind::SEMICOLON);
        break;
      case Kind::IS_USE:
        Parse_Use_Clause(Unit, true);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(Unit);
        break;
      default:
        In_Context = false;
    }
  }
  Parse_Library_Item(false);
  while (Current_Is(Kind::IS_PRAGMA)) {
    Parse_Pragma(Unit);
  }
  if (Is_Standard_Unit()) {
    Data::Set_Standard(Unit);
  }
}

bool Rules::Is_Standard_Unit() const {
  const Data::Library_Node* const Node = Entry->Node;
  return Node != nullptr && Node->Is_Standard;
}

// The library unit by its first word; after "private" (Is_Private) the forms
// that may follow it.
void Rules::Parse_Library_Item(bool Is_Private) {
  using Kind = Lexeme_Kind;
  switch (Direct_Kind()) {
    case Kind::IS_PROCEDURE:
    case Kind::IS_FUNCTION:
      Parse_Library_Subprogram(Current->Kind == Kind::IS_FUNCTION);
      break;
    case Kind::IS_PACKAGE:
      Parse_Library_Package(Is_Private);
      break;
    case Kind::IS_GENERIC:
      Parse_Generic_Library_Unit();
      break;
    case Kind::IS_PRIVATE:
      if (Is_Private) {
        Syntax_Error();
      }
      Advance();
      Parse_Library_Item(true);
      break;
    case Kind::IS_SEPARATE:
      if (!Is_Private) {
        Not_Implemented("Subunit");
      }
      Syntax_Error();
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Library subprograms
//
//   subprogram_declaration ::= subprogram_specification ";"
//   subprogram_body ::= subprogram_specification "is" declarative_part
//                       "begin" handled_sequence_of_statements "end" [ designator ] ";"
//
// Errors: SYNTAX_ERROR at the token after the profile that is neither "is"
// nor ";" nor "renames"; NOT_IMPLEMENTED "Library_Subprogram (new)" at "new",
// "Library_Subprogram (renames)" at "renames"; the frame's errors.

void Rules::Parse_Library_Subprogram(bool Is_Function) {
  Advance();
  Parse_Identifier_List(Lexeme_Kind::PERIOD, false);
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Unit, Is_Function);
  switch (Direct_Kind()) {
    case Lexeme_Kind::IS_IS:
      if (Look_Ahead_For(Lexeme_Kind::IS_NEW)) {
        Not_Implemented("Library_Subprogram (new)");
      }
      Data::Add_Library_Subprogram_Body(Unit, Profile);
      Parse_Body_Part(Unit);
      break;
    case Lexeme_Kind::SEMICOLON:
      Data::Add_Library_Subprogram_Declaration(Unit, Profile);
      Advance();
      break;
    case Lexeme_Kind::IS_RENAMES:
      Not_Implemented("Library_Subprogram (renames)");
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Library packages
//
//   package_declaration ::= "package" defining_program_unit_name "is" ... ";"
//   package_body ::= "package" "body" defining_program_unit_name "is" ... ";"
//   generic_instantiation ::= "package" defining_program_unit_name "is"
//                             "new" generic_package_name [ generic_actual_part ] ";"
//   package_renaming_declaration ::= "package" defining_program_unit_name
//                                    "renames" package_name ";"
//
// After "private" no "body" is looked for: "private package body" fails at
// "body", which is no name.
//
// Errors: SYNTAX_ERROR at the token after the name that is neither "is" nor
// "renames", at a missing ";"; the frames' errors.

void Rules::Parse_Library_Package(bool Is_Private) {
  if (!Is_Private && Look_Ahead_For(Lexeme_Kind::IS_BODY)) {
    Advance();
    Parse_Identifier_List(Lexeme_Kind::PERIOD, false);
    Data::Add_Library_Package_Body(Unit);
    Parse_Package_Body_Part(Unit);
    return;
  }
  Advance();
  Parse_Identifier_List(Lexeme_Kind::PERIOD, false);
  switch (Direct_Kind()) {
    case Lexeme_Kind::IS_IS:
      if (Look_Ahead_For(Lexeme_Kind::IS_NEW)) {
        Data_Type* Generic = nullptr;
        Data_Type* Through = nullptr;
        Parse_Generic_Unit_Reference(Unit, Generic, Through);
        Generic_Actuals Actuals = Parse_Instance_Actual_Part(Unit->Name, Generic, Unit, nullptr);
        Data::Add_Library_Package_Instantiation(Unit, Generic, Through, Actuals.View());
        Expect_And_Advance(Lexeme_Kind::SEMICOLON);
        return;
      }
      Data::Add_Library_Package_Specification(Unit);
      Parse_Package_Specification_Part(Unit);
      break;
    case Lexeme_Kind::IS_RENAMES:
      Data::Add_Library_Package_Renaming(Unit, Parse_Next_Name(Unit));
      Expect_And_Advance(Lexeme_Kind::SEMICOLON);
      break;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Generic library units
//
//   generic_declaration ::= generic_formal_part ( subprogram_specification | package_specification ) ";"
//
// Errors: SYNTAX_ERROR at the token after the formal part that is neither
// "procedure", "function" nor "package".

void Rules::Parse_Generic_Library_Unit() {
  Data::Formal_Block* const Formal_Part = Parse_Generic_Formal_Part(Unit);
  switch (Direct_Kind()) {
    case Lexeme_Kind::IS_PROCEDURE:
    case Lexeme_Kind::IS_FUNCTION:
      Parse_Generic_Library_Subprogram(Current->Kind == Lexeme_Kind::IS_FUNCTION, Formal_Part);
      break;
    case Lexeme_Kind::IS_PACKAGE:
      Parse_Generic_Library_Package(Formal_Part);
      break;
    default:
      Syntax_Error();
  }
}

}  // namespace Ada_95::Token::Parser
