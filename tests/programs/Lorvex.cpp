// A stand-in index server for the tests of the server's reports: it serves
// the pipe "Lorvex_V1.1" with the pipes layer, reads the messages of one
// report by their position (the title; then a file's path or the end of the
// session; the flag byte; a line's text or the end of the file; line and
// column) and answers each but the end of the session as LORVEX_MODE says (an
// argument "mode=MODE" overrides it):
//   ack (default) 0x06     zero   0x00        ack-more 0x06 0x41
//   nak           0x41 0x42   empty  an empty message
//   silent  never answers (reads on until the server closes)
//   close   closes as soon as the server connected
//   no-pipe never creates the pipe
// It appends what it sees to the file LORVEX_RECORD names, one line each:
// "arg TEXT" per argument (argv[0] first), "message HEX" per message (its
// bytes in hexadecimal, "message" alone for an empty one), and "connected",
// "end of session", "closed" (the server closed the pipe), "failed TEXT".
// "-h" or "--help" prints the usage and ends, as every program of the
// project does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/command_line.hpp"
#include "platform/standard.hpp"
#include "platform/windows-pipe.hpp"

namespace {

namespace Pipe = Windows::Pipe;

std::FILE* Record_File = nullptr;

void Record(std::string_view Line) {
  if (Record_File == nullptr) return;
  std::string Text(Line);
  Text += '\n';
  std::fwrite(Text.data(), 1, Text.size(), Record_File);
  std::fflush(Record_File);
}

std::string Hex_Of(std::string_view Bytes) {
  static const char Digits[] = "0123456789abcdef";
  std::string Text;
  for (const char C : Bytes) {
    const auto U = static_cast<unsigned char>(C);
    Text += Digits[U >> 4];
    Text += Digits[U & 15];
  }
  return Text;
}

class Session {
 public:
  Session(Pipe::Handle Pipe, std::string Mode) : Pipe_(Pipe), Mode_(std::move(Mode)) {}

  std::string Take() {
    std::string Buffer(Size, '\0');
    std::size_t Last = 0;
    Pipe::Read(Pipe_, Buffer.data(), Last, Duration::From_Count(60 * Duration::Small_Per_Second));
    Buffer.resize(Last);
    Record(Last == 0 ? std::string("message") : "message " + Hex_Of(Buffer));
    return Buffer;
  }

  void Answer() {
    if (Mode_ == "silent") return;
    std::string Reply("\x06", 1);
    if (Mode_ == "zero") Reply = std::string("\0", 1);
    if (Mode_ == "ack-more") Reply = "\x06\x41";
    if (Mode_ == "nak") Reply = "\x41\x42";
    if (Mode_ == "empty") Reply.clear();
    Pipe::Write(Pipe_, Reply.data(), Reply.size());
  }

  // Title, files, their findings, the end of the session.
  void Run() {
    Take();
    Answer();
    for (;;) {
      if (Take().empty()) {
        Record("end of session");
        return;
      }
      Answer();
      Take();  // the flag
      Answer();
      for (;;) {
        const bool End_Of_File = Take().empty();
        Answer();
        if (End_Of_File) break;
        Take();  // line
        Answer();
        Take();  // column
        Answer();
      }
    }
  }

 private:
  static constexpr std::size_t Size = 4096;
  Pipe::Handle Pipe_;
  std::string Mode_;
};

void Print_Help() {
  std::fputs(
      "usage: Lorvex [mode=MODE] [ARGUMENT]...\n"
      "A stand-in index server for the server's tests: serves the pipe Lorvex_V1.1\n"
      "for one report and answers each of its messages as MODE says (default: the\n"
      "environment variable LORVEX_MODE, else ack):\n"
      "  ack       0x06            nak      0x41 0x42\n"
      "  ack-more  0x06 0x41       zero     0x00\n"
      "  empty     an empty message\n"
      "  silent    never answers   close    closes as soon as the server connected\n"
      "  no-pipe   never creates the pipe\n"
      "Appends its arguments, each message (in hexadecimal) and what happened to the\n"
      "file that LORVEX_RECORD names, one line each. Other arguments are recorded only.\n"
      "  -h, --help  print this and end\n",
      stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    Print_Help();
    return 0;
  }
  if (const char* Name = std::getenv("LORVEX_RECORD"); Name != nullptr && *Name != '\0') {
    Record_File = std::fopen(Name, "ab");
  }
  const char* Chosen = std::getenv("LORVEX_MODE");
  std::string Mode = Chosen == nullptr || *Chosen == '\0' ? "ack" : Chosen;
  for (int I = 0; I < argc; ++I) {
    const std::string Argument = argv[I];
    Record("arg " + Argument);
    if (I > 0 && Argument.rfind("mode=", 0) == 0) Mode = Argument.substr(5);
  }
  if (Mode == "no-pipe") return 0;

  Pipe::Handle Pipe = nullptr;
  try {
    // A stand-in that ended a moment ago may still hold the name.
    for (int Attempt = 0;; ++Attempt) {
      try {
        Pipe::Open(Pipe, "Lorvex_V1.1", true, Pipe::Direction::Duplex, 4096,
                   Duration::From_Count(30 * Duration::Small_Per_Second));
        break;
      } catch (const Pipe::Name_In_Use&) {
        if (Attempt == 40) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    Record("connected");
    if (Mode != "close") Session(Pipe, Mode).Run();
  } catch (const Pipe::Broken&) {
    Record("closed");
  } catch (const std::exception& X) {
    Record(std::string("failed ") + Standard::Information_Of(X));
  }
  Pipe::Close(Pipe);
  if (Record_File != nullptr) std::fclose(Record_File);
  return 0;
}
