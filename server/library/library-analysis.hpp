// Package Library.Analysis: what the library runs on a file once the lexer
// has made its token list: the pre-parser, which finds the file's library
// unit, and the parser, which fills the declaration model.
//
// Pre_Parse is the pre-parser's Process, Parse the parser's. Tests install
// a chain of their own (Install).
#pragma once

#include "server/library/library.hpp"
#include "source/keywords.hpp"

namespace Library::Analysis {

// What the pre-parse of one file gave: the library unit (null when none was
// found) and whether it is known to have failed otherwise than by an error
// of the source. (The library also counts a pre-parse that asked it for a
// unit as one that may depend on other units.)
struct Pre_Parse_Result {
  Ada_95::Token::Data::Unit_Type* Unit = nullptr;
  bool Failed = false;
};

// The pre-parser and the parser of one load.
class Chain {
 public:
  virtual ~Chain() = default;
  virtual Pre_Parse_Result Pre_Parse(Library_Entry& Entry) = 0;
  virtual void Parse(Ada_95::Token::Data::Unit_Type* Unit, Language_Mode Mode) = 0;
};

// Makes Chain (null: the program's own) the one that Pre_Parse and Parse
// run; returns the one it replaces.
Chain* Install(Chain* Chain);

// The pre-parse of the file of Entry (its token fields filled by the lexer).
Pre_Parse_Result Pre_Parse(Library_Entry& Entry);

// The parse of Unit, made by the pre-parse, in Mode.
void Parse(Ada_95::Token::Data::Unit_Type* Unit, Language_Mode Mode);

// Forgets what the parser keeps between parses that may lie in storage being
// released: called before every release of a unit and when the library is
// cleared.
void Forget_Operand_Type();

}  // namespace Library::Analysis
