// Package Ada_95.Token.Parser: the rules of declarations and types (chapter 3
// of the Ada reference manual). So far: identifier lists, defining names and
// declarative parts.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Identifier lists
//
//   identifier_list ::= identifier { separator identifier }
//     separator: "," for defining_identifier_list, "." for the dotted names
//     compared after "end" and the unit names of context clauses and units
//
// Errors: END_OF_FILE_ERROR when no token is left at the start or after a
// separator; SYNTAX_ERROR at a first element that is no identifier;
// STYLE_ERROR at the first defining name that breaks the file's style. A
// separator not followed by an identifier is left for the caller.
//
// Two passes: the first counts the elements without checking the first one,
// the second reads them into an array of that size.

Identifier_Array Rules::Parse_Identifier_List(Lexeme_Kind Separator, bool Is_Defining) {
  Lexical_Object* const Start = Current;
  std::size_t Count = 1;
  for (;;) {
    Advance();
    if (!Current_Is(Separator)) {
      break;
    }
    Advance();
    if (Direct_Kind() != Lexeme_Kind::IDENTIFIER) {
      break;
    }
    ++Count;
  }
  Current = Start;
  Identifier_Array Names;
  Names.reserve(Count);
  for (std::size_t I = 1; I <= Count; ++I) {
    Names.push_back(Is_Defining ? Parse_Defining_Identifier() : Expect_Identifier());
    if (I < Count) {
      Advance();
    }
  }
  return Names;
}

Identifier_Array Rules::Parse_Defining_Identifier_List() {
  return Parse_Identifier_List(Lexeme_Kind::COMMA, true);
}

Identifier_Array Rules::Parse_Next_Defining_Identifier_List() {
  Advance();
  return Parse_Defining_Identifier_List();
}

// ---------------------------------------------------------------------------
// Defining names
//
//   defining_identifier ::= identifier
//   defining_operator_symbol ::= operator_symbol
//
// Errors: END_OF_FILE_ERROR when no token is left; SYNTAX_ERROR at a token
// that is no identifier; under the style QUILLMOOR, STYLE_ERROR at a name
// with a word in lower or mixed case (every word Upper_Case, Capitalized or
// without case), or at an operator symbol with a letter in upper case.

void Rules::Check_Name_Style(Identifier* T) {
  if (Style != Style_Kind::QUILLMOOR) {
    return;
  }
  if (T == nullptr) {
    Internal_Failure("Check_Name_Style", "no name");
  }
  const bool Passes = Token::As<Operator_Symbol>(T) != nullptr
                          ? Compound_Names::Is_Operator_Style(T->Name)
                          : Compound_Names::Is_Identifier_Style(T->Name);
  if (!Passes) {
    Error(Error_Kind::STYLE_ERROR, T);
  }
}

Identifier* Rules::Parse_Defining_Identifier() {
  Expect(Lexeme_Kind::IDENTIFIER);
  auto* const T = static_cast<Identifier*>(Current);
  Check_Name_Style(T);
  Last_Identifier = T;
  Advance();
  return T;
}

// ---------------------------------------------------------------------------
// Declarative parts
//
//   declarative_part ::= { declarative_item }
//   declarative_item ::= basic_declarative_item | body
//     dispatched on its first token; subprogram and package items are read
//     here, every other item by its own rule
//
// Ends, consuming nothing, at the first token that begins no item ("begin",
// "end", "private", a statement, ...). Holds one nesting level: nested
// packages re-enter it.
//
// Errors: SYNTAX_ERROR at "overriding" outside mode 2 and at a token after it
// that is neither "procedure" nor "function", at "body" of a task or
// protected body in a specification; END_OF_FILE_ERROR when no token is
// left; the items' errors.

void Rules::Parse_Declarative_Part(Data::Unit_Type* Region, bool In_Specification) {
  using Kind = Lexeme_Kind;
  const Nesting Level(*this);
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IS_TYPE:
        Parse_Type_Declaration(Region, In_Specification);
        break;
      case Kind::IS_SUBTYPE:
        Parse_Subtype_Declaration(Region);
        break;
      case Kind::IDENTIFIER:
        Parse_Object_Declaration(Region);
        break;
      case Kind::IS_PROCEDURE:
      case Kind::IS_FUNCTION:
        Parse_Subprogram_Item(Region, In_Specification, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_OVERRIDING:
        if (Mode != 2) {
          Syntax_Error();
        }
        Advance();
        if (Direct_Kind() != Kind::IS_PROCEDURE && Current->Kind != Kind::IS_FUNCTION) {
          Syntax_Error();
        }
        Parse_Subprogram_Item(Region, In_Specification, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_PACKAGE:
        Parse_Package_Item(Region);
        break;
      case Kind::IS_PROTECTED:
      case Kind::IS_TASK: {
        const bool Is_Task = Current->Kind == Kind::IS_TASK;
        Advance();
        switch (Direct_Kind()) {
          case Kind::IS_BODY:
            if (In_Specification) {
              Syntax_Error();
            }
            Is_Task ? Parse_Task_Body(Region) : Parse_Protected_Body(Region);
            break;
          case Kind::IS_TYPE:
            Is_Task ? Parse_Task_Type_Declaration(Region) : Parse_Protected_Type_Declaration(Region);
            break;
          default:
            Is_Task ? Parse_Single_Task_Declaration(Region) : Parse_Single_Protected_Declaration(Region);
        }
        break;
      }
      case Kind::IS_GENERIC:
        Parse_Generic_Declaration(Region);
        break;
      case Kind::IS_FOR:
        Parse_Representation_Clause(Region);
        break;
      case Kind::IS_USE:
        Parse_Use_Clause(Region, false);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(Region);
        break;
      default:
        return;
    }
  }
}

// ---------------------------------------------------------------------------
// Subprogram items
//
//   subprogram_declaration ::= subprogram_specification ";"
//   abstract_subprogram_declaration ::= subprogram_specification "is" "abstract" ";"
//   null_procedure_declaration ::= subprogram_specification "is" "null" ";"   -- mode 2
//   subprogram_body | subprogram_body_stub | generic_instantiation
//   subprogram_renaming_declaration
//
// The declaration after "abstract" or "null" is made before its ";" is
// checked.
//
// Errors: SYNTAX_ERROR at a designator that is no identifier or operator
// symbol, at a token after the profile that is neither "is", ";" nor
// "renames", at a missing ";" after "abstract" or "null", at "is" of a body
// in a specification (so at "is" of "is null" there outside mode 2);
// STYLE_ERROR at the designator; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Subprogram_Item(Data::Unit_Type* Region, bool In_Specification, bool Is_Function) {
  using Kind = Lexeme_Kind;
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  if (Direct_Kind() == Kind::IS_IS && Look_Ahead_For(Kind::IS_NEW)) {
    Parse_Subprogram_Instantiation(Name, Region);
    return;
  }
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Region, Is_Function);
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      if (Look_Ahead_For(Kind::IS_ABSTRACT) || (Mode == 2 && Look_Ahead_For(Kind::IS_NULL))) {
        Data::New_Subprogram_Declaration(Name, Region, Profile);
        Advance();
        Expect_And_Advance(Kind::SEMICOLON);
        return;
      }
      if (In_Specification) {
        Syntax_Error();
      }
      Parse_Body_Part(Data::New_Subprogram_Body(Name, Region, Profile));
      return;
    case Kind::SEMICOLON:
      Data::New_Subprogram_Declaration(Name, Region, Profile);
      Advance();
      return;
    case Kind::IS_RENAMES:
      Parse_Subprogram_Renaming(Name, Region, Data::Profile_Used(Profile));
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Package items
//
//   package_declaration | package_body | package_body_stub
//   generic_instantiation | package_renaming_declaration
//
// In a private part no "body" is looked for: "package body" there fails at
// "body". A package body in a visible part is read like one in a body.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at the token after
// the name that is neither "is" nor "renames"; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the frames' errors.

void Rules::Parse_Package_Item(Data::Unit_Type* Region) {
  using Kind = Lexeme_Kind;
  if (!Data::Is<Data::Private_Block>(Region) && Look_Ahead_For(Kind::IS_BODY)) {
    Advance();
    Identifier* const Name = Parse_Defining_Identifier();
    Parse_Package_Body_Part(Data::New_Package_Body(Name, Region));
    return;
  }
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      if (Look_Ahead_For(Kind::IS_NEW)) {
        Parse_Package_Instantiation(Name, Region);
        return;
      }
      Parse_Package_Specification_Part(Data::New_Package_Specification(Name, Region));
      return;
    case Kind::IS_RENAMES:
      Parse_Package_Renaming(Name, Region);
      return;
    default:
      Syntax_Error();
  }
}

}  // namespace Ada_95::Token::Parser
