// Package Server: the settings that clients give with one-letter commands and
// the handlers of the commands. The package has one header and one source
// per command group: server.cpp the settings (P, E, F, X, U, I),
// server-errors.cpp the error lines of S with the location lines,
// server-reference.cpp R, server-stream.cpp O, N and D.
//
// The settings are package state: one set for the whole program. They outlive
// every connection; the next client finds them as the last one left them.
// Handlers take the request's argument, already trimmed of blanks, and report
// a malformed argument by raising Server::Syntax_Error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/standard.hpp"
#include "platform/windows-pipe.hpp"
#include "source/keywords.hpp"

namespace Ada_95::Token {
class Object;
namespace Data {
class Unit_Type;
}
}  // namespace Ada_95::Token

namespace Server {

ADA95_EXCEPTION(Syntax_Error, "SERVER.SYNTAX_ERROR");

// The search-path text of the last P that changed it, as written.
inline std::string Source_Path;
// The language mode chosen by X; put into force by the next P with a new path.
inline Language_Mode Mode = 0;
// The number of error lines sent after a request (not negative).
inline std::int32_t Max_Errors = 3;
// The format of location lines; "%f", "%r" and "%c" stand for file, line, column.
inline std::string Location_Format;
// The index-server argument; empty: reports go to the client.
inline std::string Index_Argument;
// The pipe of the client being served; set by the command loop after each read.
inline Windows::Pipe::Handle Client_Pipe = nullptr;

// Gives every setting its initial value. Called once at start-up, before the
// first request (and by tests that need a fresh state).
void Initialize();

// Text read as an integer: an optional sign, then the syntax of an Ada
// integer literal (underscores between digits, based notation with "#" or
// ":", an exponent without minus sign), blanks around it ignored. The value
// must lie in -2**31 .. 2**31 - 1. Constraint_Error otherwise.
std::int32_t Integer_Of(std::string_view Text);

// P: sets the first search-path list and starts the library afresh when Path
// differs, without regard to case, from the current path. A path text that
// the search paths refuse changes nothing and raises.
void Set_Source_Path(std::string_view Path);
// E: Max_Errors := Argument read as an integer; Syntax_Error when it is not
// one or is negative.
void Set_Maximum_Errors(std::string_view Argument);
// F: Location_Format := Format, unchecked.
void Set_Format(std::string_view Format);
// True when Argument is Name or Name & ";", without regard to case.
bool Is_Mode_Name(std::string_view Argument, std::string_view Name);
// X: "Gnat" and "Gnat_95" choose mode 1, "Gnat_05" mode 2, anything else 0.
void Set_Mode(std::string_view Argument);
// U: Argument must be "matching" (any case); Syntax_Error otherwise.
void Check_Matching(std::string_view Argument);
// I: Index_Argument := Argument.
void Set_Index_Argument(std::string_view Argument);
void Set_Client_Pipe(Windows::Pipe::Handle Pipe) noexcept;

// -- Error lines (S) ------------------------------------------------------------

// The error lines sent since the last selection.
inline std::int32_t Errors_Sent = 0;

// Selects the errors for File_Name (analysed first when new or changed) and
// starts counting the lines sent.
void Select_Errors(std::string_view File_Name);
// Fewer than Max_Errors lines sent and a selected error left.
bool More_Errors();
// The line of the current error ("<", its kind in words, its location),
// then the cursor moves on. Only while More_Errors.
std::string Next_Error_Line();
// The kind of the current error in words ("Syntax Error").
std::string Error_Kind_Text();

// -- Location lines -----------------------------------------------------------------

// "> " and Location_Format with the first "%f", "%r" and "%c" of the format
// replaced by the on-disk path of File_Name, Token's line and its column.
// Nothing else is replaced, not even in the inserted values.
std::string Location_Image(std::string_view File_Name, const Ada_95::Token::Object* Token);
// Location_Image of the file whose list holds Token.
std::string Location_Of(const Ada_95::Token::Object* Token);
// Location_Image of Token in the file of Unit (a library unit), written to
// the client. Constraint_Error when Unit records no file.
void Send_Location(const Ada_95::Token::Data::Unit_Type* Unit, const Ada_95::Token::Object* Token);
// Writes Text as one message to the client's pipe, unlogged, empty or not.
void Send_To_Client(std::string_view Text);

// -- R ------------------------------------------------------------------------------

// R: "file<line,column>" (the last character is not read): the location of
// the declaration referenced there, "" (or "NO REFERENCE" with an index
// argument) when none; the file's errors are selected. Syntax_Error for a
// malformed argument or a position past the end of the file.
std::string Reference_Of(std::string_view Argument);

// -- O, N, D -------------------------------------------------------------------------

// O: the file's errors are selected; the first error line when there is one
// (the stream stays as it was), "<File Unknown" for a file not found, else
// the stream starts on the file and the answer is its style.
std::string Open_Token_Stream(std::string_view File_Name);
// N: the next element of the stream: "class,column,text", or "class" alone
// at the end of the file. Program_Error before any stream was started.
std::string Next_Token();
// D: "0".
std::string Zero_Reply(std::string_view Argument);
// The decimal image of N without a leading blank.
std::string Trimmed_Image(std::int64_t N);

}  // namespace Server
