/*
 * Sends each pre-parse and parse to the chain installed by Install, or, while none is installed,
 * straight to the program's own pre-parser and parser.
 */
#include "server/library/library-analysis.hpp"

#include "parser/ada_95-token-parser.hpp"
#include "parser/ada_95-token-pre_parser.hpp"

namespace Library::Analysis {

namespace {

Chain* Installed = nullptr;

}  // namespace

Chain* Install(Chain* New_Chain) {
  Chain* Previous = Installed;
  Installed = New_Chain;
  return Previous;
}

Pre_Parse_Result Pre_Parse(Library_Entry& Entry) {
  if (Installed != nullptr) return Installed->Pre_Parse(Entry);
  // Without a chain the pre-parse never reports a failure of its own: Failed is always false here.
  return {Ada_95::Token::Pre_Parser::Process(&Entry), false};
}

void Parse(Ada_95::Token::Data::Unit_Type* Unit, Language_Mode Mode) {
  if (Installed != nullptr) {
    Installed->Parse(Unit, Mode);
    return;
  }
  Ada_95::Token::Parser::Process(Unit, Mode);
}

// Does not depend on the installed chain: it always reaches the program's own parser.
void Forget_Operand_Type() { Ada_95::Token::Parser::Forget_Operand_Type(); }

}  // namespace Library::Analysis
