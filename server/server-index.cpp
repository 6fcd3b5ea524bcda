// Package Server: the client of the index server, and the reports that L and
// A hand to it or to the client.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/delay.hpp"
#include "platform/log.hpp"
#include "platform/windows-files.hpp"
#include "platform/windows-pipe.hpp"
#include "platform/windows.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

namespace {

// The index server's program, beside the server's own.
constexpr std::string_view Index_Program = "Lorvex";
// How long a message to the index server, and its acknowledgement, may take.
constexpr Duration Index_Acknowledge_Timeout = Duration::From_Count(10 * Duration::Small_Per_Second);
// The pause between the start of the index server and the first attempt to
// reach it, and between attempts; the attempts.
constexpr Duration Index_Start_Pause = Duration::From_Count(3277);
constexpr Duration Index_Retry_Pause = Duration::From_Count(Duration::Small_Per_Second);
constexpr int Index_Attempts = 4;

constexpr std::uint8_t Acknowledge = 6;

// The client end of the pipe to the index server; none between reports.
Windows::Pipe::Handle Index_Pipe = nullptr;

void Write_Message(const void* Bytes, std::size_t Count) {
  if (Index_Pipe == nullptr) throw Program_Error("Server: no index server to write to");
  try {
    Windows::Pipe::Write(Index_Pipe, Bytes, Count, Index_Acknowledge_Timeout);
  } catch (const Windows::Pipe::Timeout&) {
    throw Protocol_Error("the index server takes no message");
  }
}

}  // namespace

void Start_Index_Server() {
  try {
    const std::string Directory = Windows::Program_Directory();
    // Never a program of the working directory.
    if (Directory.empty()) throw No_Index_Server("the program's directory is unknown");
    std::string Arguments(Index_Pipe_Name);
    Arguments += ' ';
    Arguments += Index_Argument;
    Windows::Create_Process(Directory + std::string(Index_Program), Arguments);
    Delay(Index_Start_Pause);
    for (int Attempt = 1;; ++Attempt) {
      try {
        Open_Index_Pipe();
        return;
      } catch (const Windows::Pipe::No_Server&) {
        Log::Write("    No Index Server - retry " + std::to_string(Attempt));
        Delay(Index_Retry_Pause);
        if (Attempt == Index_Attempts) throw;
      }
    }
  } catch (const No_Index_Server&) {
    throw;
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    throw No_Index_Server(Standard::Information_Of(X));
  }
}

void Open_Index_Pipe() {
  Windows::Pipe::Open(Index_Pipe, Index_Pipe_Name, false, Windows::Pipe::Direction::Duplex, Index_Buffer_Size,
                      Duration());
}

bool Index_Pipe_Is_Open() noexcept { return Index_Pipe != nullptr; }

void Send_Text(std::string_view Text, bool No_Acknowledge) {
  if (Text.size() > Index_Buffer_Size) {
    throw Protocol_Error("a text of " + std::to_string(Text.size()) + " bytes for the index server");
  }
  Write_Message(Text.data(), Text.size());
  if (!No_Acknowledge) Wait_Acknowledge();
}

void Send_Byte(std::uint8_t B) {
  Write_Message(&B, 1);
  Wait_Acknowledge();
}

void Send_Integer(std::int32_t N) {
  const auto U = static_cast<std::uint32_t>(N);
  const unsigned char Bytes[4] = {static_cast<unsigned char>(U), static_cast<unsigned char>(U >> 8),
                                  static_cast<unsigned char>(U >> 16), static_cast<unsigned char>(U >> 24)};
  Write_Message(Bytes, sizeof Bytes);
  Wait_Acknowledge();
}

void Send_File(std::string_view File_Name, std::uint8_t Flag) {
  Send_Text(Windows::Files::Real_Path(File_Name), false);
  Send_Byte(Flag);
}

void Send_Reference(std::string_view Text, std::int32_t Line, std::int32_t Column) {
  // A longer line would fail the whole report after part of it was sent: its
  // text is cut (the index server's buffer); line and column stay.
  Send_Text(Text.substr(0, Index_Buffer_Size), false);
  Send_Integer(Line);
  Send_Integer(Column);
}

void Send_End_Of_File() { Send_Text("", false); }

void Send_End_Of_Session() { Send_Text("", true); }

void Wait_Acknowledge() {
  if (Index_Pipe == nullptr) throw Program_Error("Server: no index server to hear from");
  unsigned char Answer[Index_Buffer_Size];
  std::size_t Last = 0;
  try {
    Windows::Pipe::Read(Index_Pipe, Answer, Last, Index_Acknowledge_Timeout);
  } catch (const Windows::Pipe::Timeout&) {
    throw Protocol_Error("no acknowledgement from the index server");
  } catch (const Windows::Pipe::More_Data&) {
    // A long answer is judged by its first byte like any other.
  }
  if (Last == 1 || (Last > 1 && Answer[0] == Acknowledge)) return;
  throw Protocol_Error("no acknowledgement: an answer of " + std::to_string(Last) + " bytes");
}

void Close_Index_Pipe() noexcept { Windows::Pipe::Close(Index_Pipe); }

// -- Reports -------------------------------------------------------------------------

Report::Report(std::string Title, std::uint8_t Flag)
    : Title_(std::move(Title)), Flag_(Flag), Index_Mode_(!Index_Argument.empty()) {}

Report::~Report() { Close_Index_Pipe(); }

void Report::Begin_Unit(const Ada_95::Token::Data::Unit_Type* Unit) {
  Unit_ = Unit;
  First_In_Unit_ = true;
}

void Report::Finding(const Ada_95::Token::Object* Token) {
  if (!Index_Mode_) {
    First_ = false;
    Send_Location(Unit_, Token);
    return;
  }
  if (First_In_Unit_) {
    const Library::Library_Entry* Entry = Library::Entry_Of(Unit_);
    if (Entry == nullptr || Entry->File == nullptr) throw Constraint_Error("Report: no file of the unit");
    if (First_) {
      First_ = false;
      Start_Index_Server();
      Send_Text(Title_, false);
    }
    First_In_Unit_ = false;
    Send_File(Entry->File->Name(), Flag_);
  }
  Send_Reference(Ada_95::Token::Comment_Of(Token), Ada_95::Token::Line_Of(Token), Ada_95::Token::Column_Of(Token));
}

void Report::End_Unit() {
  if (Index_Mode_ && !First_In_Unit_) Send_End_Of_File();
  First_In_Unit_ = true;
}

void Report::End() {
  if (Index_Mode_ && !First_) {
    Send_End_Of_Session();
    Close_Index_Pipe();
  }
}

std::string Report_Failure(std::string_view Where, const std::exception& Failure) {
  if (dynamic_cast<const Client_Disconnected*>(&Failure) != nullptr) throw;
  std::string Record(Where);
  if (dynamic_cast<const Protocol_Error*>(&Failure) != nullptr) {
    Log::Write(Record + " - Protocol Error");
    Close_Index_Pipe();
    return "Protocol Error.";
  }
  if (dynamic_cast<const No_Index_Server*>(&Failure) != nullptr) {
    Log::Write(Record + " - No Index Server");
    Close_Index_Pipe();
    return "No Index Server Available";
  }
  Log::Write_Exception(Where, Failure);
  return "Internal Error";
}

}  // namespace Server
