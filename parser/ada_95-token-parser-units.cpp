// Package Ada_95.Token.Parser: the rules of program structure (chapter 10 of
// the Ada reference manual): compilation units.
#include "parser/ada_95-token-parser.hpp"

#include "declarations/ada_95-token-data-library.hpp"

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
// Compilation units
//
//   compilation_unit ::= context_clause library_item { pragma }
//
// Not built yet: after the start of the parse, NOT_IMPLEMENTED at the first
// token.

void Rules::Parse_Compilation_Unit() {
  Begin_Unit();
  Not_Implemented("Parse_Compilation_Unit");
}

}  // namespace Ada_95::Token::Parser
