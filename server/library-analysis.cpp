/*
 * Forwards the pre-parse and parse of a library entry to the chain that Install set, if one is
 * set. Without a chain, Pre_Parse returns a default result, and Parse marks the unit as not
 * implemented at its first lexical token.
 */
#include "server/library-analysis.hpp"

#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "server/library.hpp"
#include "tokens/ada_95-token.hpp"

namespace Library::Analysis {

namespace {

// Pre_Parse and Parse forward to this chain; it is null until Install sets one.
Chain* Installed = nullptr;

// Null when no lexical token follows T.
Ada_95::Token::Object* First_Lexical_Token(Ada_95::Token::Object* T) {
  while (T != nullptr && !Ada_95::Token::Is_Lexical(T)) T = T->Next;
  return T;
}

}  // namespace

Chain* Install(Chain* New_Chain) {
  // The previous chain is returned so that the caller can install it again later.
  Chain* Previous = Installed;
  Installed = New_Chain;
  return Previous;
}

Pre_Parse_Result Pre_Parse(Library_Entry& Entry) {
  if (Installed != nullptr) return Installed->Pre_Parse(Entry);
  return {};
}

void Parse(Ada_95::Token::Data::Unit_Type* Unit, Language_Mode Mode) {
  if (Installed != nullptr) {
    Installed->Parse(Unit, Mode);
    return;
  }
  namespace Data = Ada_95::Token::Data;
  Data::Prepare_Context(Unit);
  Library_Entry& Entry = *Data::Library_Entry_Of(Unit);
  Ada_95::Token::Token_List List{Entry.First_Token, Entry.Last_Token, Entry.Last_Line, Entry.Error};
  Log::Write("!!! Parser.Process");
  Ada_95::Token::Report_Error(Ada_95::Token::Error_Kind::NOT_IMPLEMENTED,
                              First_Lexical_Token(Entry.First_Token), List);
  // Report_Error works on the list's copies of the entry's ends and first error, so they are
  // written back here.
  Entry.First_Token = List.First;
  Entry.Last_Token = List.Last;
  Entry.Error = List.First_Error;
}

void Forget_Operand_Type() {}

}  // namespace Library::Analysis
