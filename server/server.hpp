// Package Server: the settings that clients give with one-letter commands and
// the handlers of the commands. The package has one header and one source
// per command group: server.cpp the settings (P, E, F, X, U, I),
// server-errors.cpp the error lines of S with the location lines,
// server-reference.cpp R, server-stream.cpp O, N and D, server-index.cpp
// the client of the index server, server-usage.cpp L, server-unused.cpp A.
//
// The settings are package state: one set for the whole program. They outlive
// every connection; the next client finds them as the last one left them.
// Handlers take the request's argument, already trimmed of blanks, and report
// a malformed argument by raising Server::Syntax_Error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/standard.hpp"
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

// Raised by the command loop's writing of a reply when the client has gone
// or took nothing within the time-out: the request ends there, nothing more
// is written to that client, and its connection is closed.
ADA95_EXCEPTION(Client_Disconnected, "COMMAND.SERVE.CLIENT_DISCONNECTED");

// Where the reply messages of the request in hand go: the client's pipe in
// the command loop, a collector where requests are answered without a pipe.
// Write sends one message; a client that has gone raises as the pipe does
// (Windows::Pipe::Broken, No_Data, or Timeout when it takes nothing). In the
// loop's step (Command::Answer) the handlers write through a guard that
// turns these into Client_Disconnected, and raises it at once, without
// writing, for every message after the first that failed.
class Reply_Channel {
 public:
  virtual void Write(std::string_view Message) = 0;

 protected:
  ~Reply_Channel() = default;
};
// The channel of the request in hand (set by the command loop's step for
// the length of one request); null between requests. It is the handlers'
// only way to the client: the channel of the loop bounds each write by the
// loop's time-out in force, so a client that stops reading cannot hold the
// server while a report writes its location lines.
inline Reply_Channel* Client_Channel = nullptr;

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
// the search paths cannot list changes nothing and raises; entries that name
// no folder are skipped (File_Search::Path_List_Of).
void Set_Source_Path(std::string_view Path);
// E: Max_Errors := Argument read as an integer; Syntax_Error when it is not
// one or is negative.
void Set_Maximum_Errors(std::string_view Argument);
// F: Location_Format := Format, unchecked.
void Set_Format(std::string_view Format);
// True when Argument is Name or Name & ";", without regard to case.
bool Is_Mode_Name(std::string_view Argument, std::string_view Name);
// The language mode that Argument names, by its number or its word (any
// case, a trailing ";" allowed): 0 or "Ada_95"; 1, "Gnat" or "Gnat_95" (the
// implementation-defined attributes too); 2 or "Gnat_05" (the reserved words
// interface, overriding and synchronized too). Nothing for anything else.
// The numbers are those of lexer-dump's -m.
std::optional<Language_Mode> Mode_Named(std::string_view Argument);
// X: Mode_Named (Argument), anything else 0.
void Set_Mode(std::string_view Argument);
// U: Argument must be "matching" (any case); Syntax_Error otherwise.
void Check_Matching(std::string_view Argument);
// I: Index_Argument := Argument.
void Set_Index_Argument(std::string_view Argument);

// -- Error lines (S) ------------------------------------------------------------

// The error lines sent since the last selection.
inline std::int32_t Errors_Sent = 0;

// Selects the errors for File_Name (analysed first when new or changed) and
// starts counting the lines sent. False when the file is not found (nothing
// selected then).
bool Select_Errors(std::string_view File_Name);
// Fewer than Max_Errors lines sent and a selected error left.
bool More_Errors();
// The line of the current error ("<", its kind in words, its location),
// then the cursor moves on. Only while More_Errors.
std::string Next_Error_Line();
// The kind of the current error in words ("Syntax Error").
std::string Error_Kind_Text();

// Whether the search path holds a file of the unit Standard. Without one
// nothing of Standard resolves, and a construct that needs its names to be
// read (an index subtype: `array (Natural range <>)`) stops at a syntax
// error; S then adds No_Standard_Line after its error lines, so that no one
// hunts that error in the file.
bool Standard_On_Path();
inline constexpr std::string_view No_Standard_Line =
    "Standard not found on the path: put the predefined folder last on it (see P)";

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
// Writes Text as one message to the client, unlogged, empty or not: to the
// request's Client_Channel, raising as it raises. Program_Error when no
// request is in hand (no channel): a report runs only inside a request.
void Send_To_Client(std::string_view Text);

// -- Positions in files (R, L) ---------------------------------------------------------

struct Position {
  std::string_view File;
  std::int32_t Line = 0;    // 1 .. Integer'Last
  std::int32_t Column = 0;  // 0 .. Integer'Last
};
// "file<line,column>": the file before the first "<", the line up to the
// next ",", the column up to the last character but one (the last one, ">"
// as a rule, is not read); each number as Integer_Of reads it.
// Constraint_Error for a missing "<" or "," and a number that is none or
// out of its range.
Position Position_Of(std::string_view Argument);

// -- R ------------------------------------------------------------------------------

// R: "file<line,column>" (the last character is not read): the location of
// the declaration referenced there, "" (or "NO REFERENCE" with an index
// argument) when none, also past the end of the file or past the place
// where its scan stopped; the file's errors are selected. Syntax_Error for
// a malformed argument.
std::string Reference_Of(std::string_view Argument);

// -- The index server -------------------------------------------------------------------
//
// With an index argument set (I), the reports of L and A go to the index
// server instead of the client: the program "Lorvex" beside the server's
// own, started for each report that has a finding, reached as a client of
// the pipe Index_Pipe_Name (the index pipe, open only while a report talks
// to it). Every message but the last of a report waits for the index
// server's acknowledgement, at most 10 seconds. README.md ("Writing an
// index server") is the contract for index-server authors. The client's
// state and its timings live in server-index.cpp; what is declared here is
// what the reports and the tests use.

ADA95_EXCEPTION(Protocol_Error, "SERVER.PROTOCOL_ERROR");
ADA95_EXCEPTION(No_Index_Server, "SERVER.NO_INDEX_SERVER");

inline constexpr std::string_view Index_Pipe_Name = "Lorvex_V1.1";
// The longest text message, and the room for an acknowledgement.
inline constexpr std::size_t Index_Buffer_Size = 1024;

// Starts the index server (the program directory & "Lorvex", no shell; its
// arguments Index_Pipe_Name, a blank and Index_Argument, split as
// Windows::Create_Process splits them) and, after a pause of 0.2 seconds,
// opens the index pipe (Open_Index_Pipe), trying 4 times a second apart
// while nobody serves the pipe ("    No Index Server - retry N" logged after
// each failed attempt). No_Index_Server when the program directory is
// unknown, the program cannot be started, the attempts fail, or the pipe
// fails otherwise (a busy pipe, a peer of another user): at once, without
// retry. An allocation failure propagates.
void Start_Index_Server();
// One attempt to open the index pipe as a client of Index_Pipe_Name, with
// a buffer of Index_Buffer_Size bytes; raises as Windows::Pipe::Open does
// (No_Server while nobody serves the pipe).
void Open_Index_Pipe();
// Whether the index pipe is open.
bool Index_Pipe_Is_Open() noexcept;
// One text message (Protocol_Error for more than Index_Buffer_Size bytes,
// before anything is written); then, unless No_Acknowledge, Wait_Acknowledge.
void Send_Text(std::string_view Text, bool No_Acknowledge);
// One 1-byte message, acknowledged.
void Send_Byte(std::uint8_t B);
// One 4-byte message, N little-endian, acknowledged.
void Send_Integer(std::int32_t N);
// The file's path as spelt on disk (a text), then Flag (a byte).
void Send_File(std::string_view File_Name, std::uint8_t Flag);
// A finding: its line's text cut to its first Index_Buffer_Size bytes, then
// Line and Column (integers).
void Send_Reference(std::string_view Text, std::int32_t Line, std::int32_t Column);
// The empty text after a file's findings, acknowledged.
void Send_End_Of_File();
// The empty text that ends a report; no acknowledgement is awaited.
void Send_End_Of_Session();
// Reads the index server's answer: one byte of any value, or any message
// whose first byte is 6 (ACK), is an acknowledgement; an empty message,
// another answer, or none within 10 seconds is Protocol_Error. The index
// server gone: Windows::Pipe::Broken. Program_Error, as for every message,
// when the index pipe is not open.
void Wait_Acknowledge();
// Closes the index pipe (nothing when it is not open).
void Close_Index_Pipe() noexcept;

// The findings of one report (L or A), to the client as location lines or,
// in index mode, to the index server: started at the first finding, the
// title sent then; per unit with findings its file and Flag, its findings,
// the end of its file; at the end of the report the end of the session.
class Report {
 public:
  // Index mode when an index argument is set.
  Report(std::string Title, std::uint8_t Flag);
  // Closes the index pipe when the report did not end.
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  bool Index_Mode() const { return Index_Mode_; }
  // Whether a finding was reported.
  bool Found() const { return !First_; }
  // The findings of Unit (a library unit) follow.
  void Begin_Unit(const Ada_95::Token::Data::Unit_Type* Unit);
  void Finding(const Ada_95::Token::Object* Token);
  void End_Unit();
  // Index mode with findings: the end of the session, the pipe closed.
  void End();

 private:
  std::string Title_;
  std::uint8_t Flag_;
  bool Index_Mode_;
  bool First_ = true;
  const Ada_95::Token::Data::Unit_Type* Unit_ = nullptr;
  bool First_In_Unit_ = true;
};

// The reply of a report that failed with Failure (the exception in hand),
// after Where's log record: Protocol_Error "Protocol Error." and
// No_Index_Server "No Index Server Available" (logged Where & " - Protocol
// Error" or " - No Index Server", the index pipe closed); any other
// "Internal Error" (logged with Log::Write_Exception (Where, ...)). A
// client that has gone (Client_Disconnected) gets no reply: the failure is
// raised again, and the request ends.
std::string Report_Failure(std::string_view Where, const std::exception& Failure);

// -- L ---------------------------------------------------------------------------------

// L: "file<line,column>" as R reads it; the file's errors are selected.
// Every use of the declaration whose defining name stands at the position,
// in the loaded units (or in its library body, for a declaration local to
// one), is reported. The reply: "" in client mode; in index mode
// "Declaration used", or "Declaration not used" without findings. A
// position on no declaration: "Declaration not used". Every failure (a
// malformed argument, column 0, the index server) gives its reply as
// Report_Failure makes it, except an allocation failure, which propagates
// (Pass_Allocation_Failure): the request fails.
std::string Locations_Of_Usage(std::string_view Argument);

// -- A ---------------------------------------------------------------------------------

// A: the declarations that nothing uses, in the file's unit and the units it
// depends on, after the bodies of those units were loaded (so that their
// uses count). Identifiers linked to no declaration are counted and logged
// (a character literal linked to none, one of Character's, is no unresolved
// name)
// ("___ No Reference in File ", at most 9,999 records a request). The
// reply: "" in client mode; in index mode "Found Unused Declarations" or
// "No Unused Declarations", with " (Number of unresolved references: N)"
// when there are any, and ".". Every failure gives its reply as
// Report_Failure makes it, except an allocation failure, which propagates.
std::string Show_Unused(std::string_view File_Name);

// -- O, N, D -------------------------------------------------------------------------

// O: the file's errors are selected; the line of the file's own first error
// when there is one (or of the unit it needs and could not use), "<File
// Unknown" for a file not found: then no stream starts and the one before
// ends (N answers "0"); else the stream starts on the file and the answer
// is its style. Other units' errors do not keep the stream from starting.
std::string Open_Token_Stream(std::string_view File_Name);
// N: the next element of the stream: "class,column,text", or "class" alone
// at the end of the file ("0" too when no stream was started yet).
std::string Next_Token();
// D: "0".
std::string Zero_Reply(std::string_view Argument);
// The decimal image of N without a leading blank.
std::string Trimmed_Image(std::int64_t N);

}  // namespace Server
