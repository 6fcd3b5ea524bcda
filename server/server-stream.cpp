// Package Server: commands O, N and D.
#include <string>

#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "server/token_stream.hpp"
#include "source/ada_95-source-file.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

std::string Open_Token_Stream(std::string_view File_Name) {
  Select_Errors(File_Name);
  if (More_Errors()) return Next_Error_Line();
  Ada_95::Token::Data::Unit_Type* Unit = Library::Added(*Ada_95::Source::File::Create(File_Name));
  if (Unit == nullptr) return "<File Unknown";
  const Library::Library_Entry& Entry = *Library::Entry_Of(Unit);
  Token_Stream::Start_Tokens(Entry.First_Token, Library::Stamp_Of(Entry));
  return std::string(Ada_95::Token::Image_Of(Ada_95::Token::Style_Of(Entry.First_Token)));
}

std::string Next_Token() {
  Token_Stream::Advance();
  const std::string Class = Trimmed_Image(Token_Stream::Current_Class());
  if (Token_Stream::Current_Column() == 0) return Class;
  return Class + "," + Trimmed_Image(Token_Stream::Current_Column()) + "," + Token_Stream::Current_Text();
}

std::string Zero_Reply(std::string_view) { return "0"; }

std::string Trimmed_Image(std::int64_t N) { return std::to_string(N); }

}  // namespace Server
