#include "server/command.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/termination.hpp"
#include "platform/text.hpp"
#include "platform/windows-pipe.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"

namespace Command {

namespace {

constexpr std::int32_t Default_Buffer_Size = 1024;
constexpr std::int64_t Longest_Timeout = INT32_MAX;  // in units of 1/16384 s

// The replies of the loop's requests: the client's pipe, each message waiting
// for room at most the time-out in force.
class Pipe_Channel final : public Server::Reply_Channel {
 public:
  Pipe_Channel(Windows::Pipe::Handle& Pipe, Duration& Timeout) : Pipe_(Pipe), Timeout_(Timeout) {}
  void Write(std::string_view Message) override {
    Windows::Pipe::Write(Pipe_, Message.data(), Message.size(), Timeout_);
  }

 private:
  Windows::Pipe::Handle& Pipe_;
  Duration& Timeout_;
};

// One run of the request loop: the pipe of the client being served, the
// request buffer and the time-out, which carries over from client to client.
class Loop {
 public:
  Loop(std::string_view Pipe_Name, std::int32_t Buffer_Size, Duration Timeout)
      : Pipe_Name_(Pipe_Name), Buffer_Size_(Buffer_Size), Buffer_(new char[Buffer_Size]), Timeout_(Timeout) {}
  ~Loop() { Close_Pipe(); }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  void Run();

 private:
  void Serve_Client();
  // Closes the client's pipe.
  void Close_Pipe() noexcept;

  std::string_view Pipe_Name_;
  std::int32_t Buffer_Size_;
  std::unique_ptr<char[]> Buffer_;
  Windows::Pipe::Handle Pipe_ = nullptr;
  Duration Timeout_;
  Pipe_Channel Channel_{Pipe_, Timeout_};
};

void Loop::Run() {
  try {
    while (Timeout_ != Client_Only_Timeout) {
      Windows::Pipe::Open(Pipe_, Pipe_Name_, true, Windows::Pipe::Direction::Duplex,
                          static_cast<std::size_t>(Buffer_Size_), Timeout_, nullptr);
      Serve_Client();
      Close_Pipe();
    }
    Log::Write("End");
  } catch (const Windows::Pipe::Timeout&) {
    // A termination request ends the waits as a time-out does; the log
    // says which it was.
    if (Termination::Requested()) {
      Log::Write("Terminated by signal " + std::string(Termination::Name_Of_Request()));
    } else {
      Log::Write("Timeout");
    }
  }
}

void Loop::Close_Pipe() noexcept { Windows::Pipe::Close(Pipe_); }

void Loop::Serve_Client() {
  for (;;) {
    std::size_t Last = 0;
    try {
      Windows::Pipe::Read(Pipe_, Buffer_.get(), Last, Timeout_);
    } catch (const Windows::Pipe::Timeout&) {
      throw;
    } catch (const Windows::Pipe::Broken&) {
      Log::Write("Pipe broken");
      return;
    } catch (const std::exception& X) {
      Log::Write_Exception("Read", X);
      return;
    }
    if (!Answer(std::string_view(Buffer_.get(), Last), Timeout_, Channel_)) return;
  }
}

// The replies of one request on their way to its channel. A client that
// has gone, or took no message within the time-out, is gone for the rest of
// the request: that write raises Client_Disconnected, and so does every
// later one at once, without touching the channel. Whatever a handler does
// with the failure, the client holds the server for one time-out at most.
class Client_Replies final : public Server::Reply_Channel {
 public:
  explicit Client_Replies(Server::Reply_Channel& Replies) : Replies_(Replies) {}

  void Write(std::string_view Message) override {
    if (Gone_) throw Client_Disconnected("the client took no earlier reply");
    try {
      Replies_.Write(Message);
    } catch (const Windows::Pipe::No_Data&) {
      Lose_Client();
    } catch (const Windows::Pipe::Broken&) {
      Lose_Client();
    } catch (const Windows::Pipe::Timeout&) {
      Lose_Client();
    }
  }
  bool Gone() const { return Gone_; }

 private:
  [[noreturn]] void Lose_Client() {
    Gone_ = true;
    throw Client_Disconnected();
  }

  Server::Reply_Channel& Replies_;
  bool Gone_ = false;
};

// The answering of one request: dispatch, the handlers' replies and the
// end marker, written to the request's channel.
class Request {
 public:
  Request(Duration& Timeout, Server::Reply_Channel& Replies) : Timeout_(Timeout), Replies_(Replies) {}

  bool Answer(std::string_view Message);

 private:
  void Dispatch(char Letter, std::string_view Argument, bool& Close_Connection);
  void Set_Timeout(std::string_view Argument);

  void Send(std::string_view Text);
  void Send_Error(std::string_view Text);
  void Send_End() { Send("."); }
  // The error lines left of the current selection, up to the limit.
  void Send_Errors();
  // Sends an error reply that ends a failed request; false (after logging
  // the failure) when it could not be sent.
  bool Send_Final_Error(std::string_view Text);

  Duration& Timeout_;
  Client_Replies Replies_;
};

// The handlers write to the request's channel for its length only.
class Channel_Scope {
 public:
  explicit Channel_Scope(Server::Reply_Channel& Replies) : Previous_(Server::Client_Channel) {
    Server::Client_Channel = &Replies;
  }
  ~Channel_Scope() { Server::Client_Channel = Previous_; }
  Channel_Scope(const Channel_Scope&) = delete;
  Channel_Scope& operator=(const Channel_Scope&) = delete;

 private:
  Server::Reply_Channel* Previous_;
};

bool Request::Answer(std::string_view Message) {
  const Channel_Scope Scope(Replies_);
  // A message of zero bytes has no command letter: it is answered as an
  // unknown command, never as the letter of an earlier request.
  const char Letter = Message.empty() ? '\0' : Message[0];
  const std::string_view Argument =
      Message.size() > 1 ? Text::Trimmed_View(Message.substr(1)) : std::string_view();
  bool Close_Connection = false;
  try {
    std::string Record = "<-";
    if (!Message.empty()) Record += Letter;
    Record += ' ';
    Record += Argument;
    Log::Write(Record);
    const char Command = Text::To_Upper(Letter);
    // Only the commands that analyse begin a request of the library: N and
    // the settings leave its units as they are, so a token stream goes on.
    if (Command == 'S' || Command == 'R' || Command == 'L' || Command == 'A' || Command == 'O') {
      Library::Begin_Request();
    }
    Dispatch(Command, Argument, Close_Connection);
  } catch (const Next&) {
  } catch (const std::exception& X) {
    // A client that has gone ends the request, however the failure came
    // out of the handler: nothing more is written to it.
    if (Replies_.Gone() || dynamic_cast<const Client_Disconnected*>(&X) != nullptr) {
      Log::Write("Client unexpectedly disconnected");
      return false;
    }
    if (dynamic_cast<const Server::Syntax_Error*>(&X) != nullptr) return Send_Final_Error("Command syntax error");
    Log::Write_Exception("Command failed ", X);
    return Send_Final_Error("Unexpected internal error");
  }
  return !Close_Connection;
}

void Request::Dispatch(char Letter, std::string_view Argument, bool& Close_Connection) {
  switch (Letter) {
    case 'T':
      Set_Timeout(Argument);
      break;
    case 'P':
      Server::Set_Source_Path(Argument);
      break;
    case 'E':
      Server::Set_Maximum_Errors(Argument);
      break;
    case 'F':
      Server::Set_Format(Argument);
      break;
    case 'X':
      Server::Set_Mode(Argument);
      break;
    case 'U':
      Server::Check_Matching(Argument);
      break;
    case 'I':
      Server::Set_Index_Argument(Argument);
      break;
    case 'S':
      // A file that is not found is no clean file: the answer O gives.
      if (!Server::Select_Errors(Argument)) {
        Send("<File Unknown");
        break;
      }
      if (Server::More_Errors()) {
        Send_Errors();
      } else {
        Send("No errors found");
      }
      if (!Server::Standard_On_Path()) Send(Server::No_Standard_Line);
      break;
    case 'R':
      Send(Server::Reference_Of(Argument));
      Send_Errors();
      break;
    case 'O':
      Send(Server::Open_Token_Stream(Argument));
      break;
    case 'N':
      Send(Server::Next_Token());
      return;
    case 'D':
      Send(Server::Zero_Reply(Argument));
      return;
    case 'L':
      Send(Server::Locations_Of_Usage(Argument));
      Send_Errors();
      break;
    case 'A':
      Send(Server::Show_Unused(Argument));
      Send_Errors();
      break;
    case 'C':
      Log::Write("Close");
      Close_Connection = true;
      return;
    default:
      Send_Error("Unknown command");
      break;
  }
  Send_End();
}

void Request::Set_Timeout(std::string_view Argument) {
  if (Argument.empty()) {
    Timeout_ = Duration();
    Log::Write("Timeout: forever");
    return;
  }
  try {
    const std::int64_t Seconds = std::int64_t{Server::Integer_Of(Argument)} * 60;
    if (Seconds < 0 || Seconds * Duration::Small_Per_Second > Longest_Timeout) {
      throw Constraint_Error("time-out out of range");
    }
    Timeout_ = Duration::From_Count(static_cast<std::int32_t>(Seconds * Duration::Small_Per_Second));
    Log::Write("Timeout: " + std::to_string(Seconds) + " seconds");
    // A time-out of zero serves this client only: each request must then
    // come within a second, and the loop ends when the connection closes.
    if (Seconds == 0) Timeout_ = Client_Only_Timeout;
  } catch (const Constraint_Error&) {
    Send("Incorrect Timeout (maximum 2184 minutes)");
  }
}

void Request::Send_Errors() {
  while (Server::More_Errors()) Send(Server::Next_Error_Line());
}

void Request::Send_Error(std::string_view Text) {
  std::string Reply(1, '<');
  Reply.append(Text);
  Send(Reply);
}

void Request::Send(std::string_view Text) {
  if (Text.empty()) return;
  std::string Record("->");
  Record.append(Text);
  Log::Write(Record);
  // A client that stops reading is treated as gone once the time-out in
  // force has passed: it cannot hold the server for the others.
  Replies_.Write(Text);
}

bool Request::Send_Final_Error(std::string_view Text) {
  // A client that cannot take the error reply has its connection closed;
  // the server goes on with the next client.
  try {
    Send_Error(Text);
    return true;
  } catch (const std::exception& X) {
    Log::Write_Exception("Command failed ", X);
    return false;
  }
}

}  // namespace

void Initialize(std::string_view Pipe_Name) { Log::Open(false, Pipe_Name); }

void Report_Failure(std::string_view Reason) noexcept {
  Log::Write(Reason);
  std::fprintf(stderr, "ada95-server: %.*s\n", static_cast<int>(Reason.size()), Reason.data());
}

namespace {

constexpr const char* Usage_Line = "usage: ada95-server NAME [SIZE]   (SIZE: 1 .. 2147483647, default 1024)\n";

// A wrong command line: the reason and the usage line, exit status 1.
int Wrong_Command_Line(std::string_view Reason) {
  Report_Failure(Reason);
  std::fputs(Usage_Line, stderr);
  return 1;
}

}  // namespace

std::string Help_Text() {
  std::string Help = Usage_Line;
  Help +=
      "Serves the Ada analysis requests of one client after another on the pipe NAME\n"
      "until a time-out that a client sets (request T) expires, or until SIGINT,\n"
      "SIGTERM or SIGHUP.\n"
      "  NAME  the pipe's name, case ignored: the socket DIR/name, where DIR is\n"
      "        $QUILLMOOR_PIPE_DIR, else $XDG_RUNTIME_DIR/quillmoor-pipe, else\n"
      "        /tmp/quillmoor-pipe-UID (here: " +
      Windows::Pipe::Directory() +
      ")\n"
      "  SIZE  the longest request in bytes (Ada integer syntax: 4_096, 16#1000#); a\n"
      "        longer request closes the connection without a reply. A P request\n"
      "        holds the whole search path: give 65536 for long paths.\n"
      "  -h, --help  print this and end\n"
      "Exit status 0 when serving ended, 1 for a wrong command line or a pipe that\n"
      "cannot be served. A log is written only when the registry names one (see\n"
      "README.md, \"The log\").\n";
  return Help;
}

int Execute(std::span<const std::string_view> Arguments) {
  try {
    if (Arguments.empty()) return Wrong_Command_Line("Pipe name missing");
    if (Arguments.size() > 2) return Wrong_Command_Line("Too many parameters");
    Log::Write("Pipe_Name=" + std::string(Arguments[0]));
    std::int32_t Size = Default_Buffer_Size;
    if (Arguments.size() == 2) {
      Log::Write("Max_Data_Buffer_Size=" + std::string(Arguments[1]));
      try {
        Size = Server::Integer_Of(Arguments[1]);
        if (Size < 1) throw Constraint_Error("buffer size below 1");
      } catch (const std::exception& X) {
        Log::Write_Exception("Execute", X);
        return Wrong_Command_Line("Bad SIZE \"" + std::string(Arguments[1]) +
                                  "\": an integer of 1 .. 2147483647 expected");
      }
    }
    Serve(Arguments[0], Size);
    return 0;
  } catch (const Windows::Pipe::Name_In_Use& X) {
    Log::Write_Exception("Execute", X);
    const std::string Name(Arguments[0]);
    Report_Failure("Cannot serve the pipe \"" + Name + "\": another ada95-server serves pipe " + Name + " in " +
                   Windows::Pipe::Directory() + " already: stop that one, or start this one with another name");
    return 1;
  } catch (const std::exception& X) {
    Log::Write_Exception("Execute", X);
    Report_Failure("Cannot serve the pipe \"" + std::string(Arguments[0]) + "\": " + Windows::Pipe::Words_Of(X));
    return 1;
  } catch (...) {
    Log::Write_Exception("Execute", Program_Error("unknown exception"));
    Report_Failure("Cannot serve the pipe \"" + std::string(Arguments[0]) + "\": unknown exception");
    return 1;
  }
}

bool Answer(std::string_view Message, Duration& Timeout, Server::Reply_Channel& Replies) {
  return Request(Timeout, Replies).Answer(Message);
}

void Serve(std::string_view Pipe_Name, std::int32_t Max_Data_Buffer_Size, Duration Timeout) {
  if (Max_Data_Buffer_Size < 1) throw Constraint_Error("buffer size below 1");
  Loop(Pipe_Name, Max_Data_Buffer_Size, Timeout).Run();
}

}  // namespace Command
