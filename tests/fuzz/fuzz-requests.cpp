// Fuzzing target: a client's requests. The input is a sequence of requests,
// each a 2-byte little-endian length and that many bytes (a last request
// cut short keeps the bytes there are), answered by the command loop's own
// step (Command::Answer) in the fixture tree, the harness's working
// directory. As in the loop, a request over SIZE (1024 bytes) and C end the
// connection; the next request starts the next one, the settings carried
// over. P entries that are absolute or hold ".." become the tree's root, so
// no input walks the machine's disk. No index server lies beside the
// harness: index mode fails at once.
//
// Each input starts with the default settings on the path ".;predefined";
// the library is kept from input to input (cleared every 1,000 inputs and
// whenever an input left another path or mode). Checked: the replies of
// each request end as the loop says (".", exactly one message after N and
// D, none after C, or a terminal error reply) with nothing after their end;
// then the token lists of the library.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "entry.hpp"
#include "harness.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"

namespace {

constexpr std::size_t Buffer_Size = 1024;
constexpr int Inputs_Per_Library = 1000;
const std::string Default_Path = ".;predefined";

class Collector final : public Server::Reply_Channel {
 public:
  void Write(std::string_view Message) override { Messages.emplace_back(Message); }
  std::vector<std::string> Messages;
};

// P's argument with every entry that is absolute or holds ".." replaced by
// the tree's root, "*" kept.
std::string Inside_The_Tree(std::string_view Path) {
  std::string Result;
  for (std::size_t Start = 0;;) {
    const std::size_t End = std::min(Path.find(';', Start), Path.size());
    std::string Entry(Path.substr(Start, End - Start));
    std::string Plain = Entry;
    for (char& C : Plain) {
      if (C == '\\') C = '/';
    }
    const std::string_view Trimmed = Text::Trimmed_View(Plain);
    if ((!Trimmed.empty() && Trimmed.front() == '/') || Plain.find("..") != std::string::npos) {
      Entry = !Trimmed.empty() && Trimmed.back() == '*' ? ".*" : ".";
    }
    Result += Entry;
    if (End == Path.size()) break;
    Result += ';';
    Start = End + 1;
  }
  return Result;
}

bool Is_Terminal(std::string_view Message) {
  return Message == "." || Message == "<Command syntax error" || Message == "<Unexpected internal error";
}

void Check_Replies(std::string_view Request, const std::vector<std::string>& Replies, bool Goes_On) {
  const char Letter = Request.empty() ? '\0' : static_cast<char>(Text::To_Upper(Request[0]));
  const std::string Shown = "request \"" + std::string(Request.substr(0, 80)) + "\": ";
  if (Letter == 'C') {
    if (Goes_On || !Replies.empty()) Fuzz::Finding(Shown + "C must close the connection without a reply");
    return;
  }
  if (!Goes_On) Fuzz::Finding(Shown + "the connection was closed");
  if (Letter == 'N' || Letter == 'D') {
    if (Replies.size() != 1) Fuzz::Finding(Shown + std::to_string(Replies.size()) + " messages where one is due");
    return;
  }
  if (Replies.empty() || !Is_Terminal(Replies.back())) Fuzz::Finding(Shown + "the reply does not end");
  for (std::size_t I = 0; I + 1 < Replies.size(); ++I) {
    if (Is_Terminal(Replies[I])) Fuzz::Finding(Shown + "a message after the end of the reply");
  }
}

void Start_Input() {
  static int Inputs = 0;
  const std::string Kept_Path = Server::Source_Path;
  Server::Initialize();
  Server::Source_Path = Kept_Path;
  if (++Inputs >= Inputs_Per_Library || Kept_Path != Default_Path || Library::Mode != 0) {
    Ada_95::Server::Clear_Library();
    Ada_95::Server::Set_Up(Default_Path, "", "", 0);
    Server::Source_Path = Default_Path;
    Inputs = 0;
  }
}

void Serve(const std::uint8_t* Data, std::size_t Size) {
  Start_Input();
  Duration Timeout;
  for (std::size_t At = 0; At < Size;) {
    std::size_t Length = Data[At];
    if (At + 1 < Size) Length |= std::size_t{Data[At + 1]} << 8;
    At += 2;
    Length = std::min(Length, At < Size ? Size - At : 0);
    std::string Request(reinterpret_cast<const char*>(Data) + std::min(At, Size), Length);
    At += Length;
    if (Request.size() > Buffer_Size) {
      // The loop reads a longer request to its end and closes the connection.
      Log::Write("Read: request longer than the buffer");
      continue;
    }
    if (!Request.empty() && Text::To_Upper(Request[0]) == 'P') {
      Request = Request.substr(0, 1) + " " + Inside_The_Tree(Request.substr(1));
    }
    Collector Replies;
    const bool Goes_On = Command::Answer(Request, Timeout, Replies);
    Check_Replies(Request, Replies.Messages, Goes_On);
    // A closed connection: the next request is the next client's, after
    // "T 0" that of a new run of the loop.
    if (!Goes_On && Timeout == Command::Client_Only_Timeout) Timeout = Duration();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  Fuzz::Initialize(Argc, Argv);
  std::error_code Error;
  std::filesystem::current_path(Fuzz::Tree_Directory(), Error);
  if (Error) Fuzz::Finding("cannot work in the fixture tree");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  Fuzz::On_Analysis_Stack([&] { Serve(Data, Size); });
  Fuzz::Check_Token_Lists();
  return 0;
}
