// Package Server: the error lines of S and the location lines.
#include <string>

#include "declarations/ada_95-token-data.hpp"
#include "platform/strings.hpp"
#include "platform/text.hpp"
#include "platform/windows-files.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/compound_names.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

// Points the error cursor at the first error of File_Name and resets Errors_Sent, so More_Errors
// counts this file's lines from zero.
bool Select_Errors(std::string_view File_Name) {
  Ada_95::Server::First_Error_Of(File_Name);
  Errors_Sent = 0;
  return Ada_95::Server::Selected_File_Found();
}

bool More_Errors() { return Errors_Sent < Max_Errors && Ada_95::Server::Current_Error() != nullptr; }

std::string Error_Kind_Text() {
  return Strings::Words_Of(
      Ada_95::Token::Image_Of(Ada_95::Server::Error_Kind_Of(Ada_95::Server::Current_Error())));
}

// Location_Of must read Current_Error before Next_Error moves the cursor, so the line describes
// the error it names.
std::string Next_Error_Line() {
  std::string Line(1, '<');
  Line += Error_Kind_Text();
  Line += Location_Of(Ada_95::Server::Current_Error());
  Ada_95::Server::Next_Error();
  ++Errors_Sent;
  return Line;
}

std::string Location_Image(std::string_view File_Name, const Ada_95::Token::Object* Token) {
  const std::string_view Format = Location_Format;
  struct Field {
    std::string_view Mark;
    std::string Value;
    std::size_t At;
  };
  Field Fields[] = {
      {"%f", std::string(Text::Trimmed_View(Windows::Files::Real_Path(File_Name))), 0},
      {"%r", std::to_string(Ada_95::Token::Line_Of(Token)), 0},
      {"%c", std::to_string(Ada_95::Token::Column_Of(Token)), 0},
  };
  // Only the first occurrence of each mark is found; a mark missing from the format gets npos,
  // which no index matches, and a repeated mark is copied as plain text.
  for (Field& F : Fields) F.At = Format.find(F.Mark);
  std::string Line = "> ";
  for (std::size_t I = 0; I < Format.size();) {
    const Field* Here = nullptr;
    for (const Field& F : Fields) {
      if (F.At == I) Here = &F;
    }
    if (Here != nullptr) {
      Line += Here->Value;
      I += 2;
    } else {
      Line += Format[I++];
    }
  }
  return Line;
}

std::string Location_Of(const Ada_95::Token::Object* Token) {
  return Location_Image(Ada_95::Token::File_Name_Of(Token), Token);
}

void Send_Location(const Ada_95::Token::Data::Unit_Type* Unit, const Ada_95::Token::Object* Token) {
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  // The file comes from the unit's library entry, not from the token, so a unit with no entry or
  // file raises instead of sending a line.
  if (Entry == nullptr || Entry->File == nullptr) throw Constraint_Error("Send_Location: no file of the unit");
  Send_To_Client(Location_Image(Entry->File->Name(), Token));
}

bool Standard_On_Path() {
  return File_Search::Locate_Unit(Compound_Names::Names_Of("Standard", '.'), File_Search::File_Kind::Spec_Kind)
      .Is_Found();
}

void Send_To_Client(std::string_view Text) {
  if (Client_Channel == nullptr) throw Program_Error("Server.Send_To_Client: no request in hand to reply to");
  Client_Channel->Write(Text);
}

}  // namespace Server
