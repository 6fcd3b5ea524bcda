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
  // Only the file's own error keeps its stream from starting: the errors of
  // other loaded units are not the file's. An O that starts no stream ends
  // the one before, which is not this file's.
  Select_Errors(File_Name);
  if (Ada_95::Server::Selected_Own_Error() && More_Errors()) {
    Token_Stream::End_Stream();
    return Next_Error_Line();
  }
  Ada_95::Token::Data::Unit_Type* Unit = Library::Added(*Ada_95::Source::File::Create(File_Name));
  if (Unit == nullptr) {
    Token_Stream::End_Stream();
    return "<File Unknown";
  }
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
