// Package Ada_95.Token.Parser: the rules of declarations and types (chapter 3
// of the Ada reference manual). So far: identifier lists and defining names.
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

}  // namespace Ada_95::Token::Parser
