// ada95-client NAME COMMAND...: sends each COMMAND to the analysis server on
// the pipe NAME as one request and prints every reply message on its own
// line, as it arrives. Waits up to 5 s for the server to offer the pipe
// (between two clients there is none for a moment) and connects again when a
// request follows C.
//
// Exit status: 0 when every request was answered; 1 when the pipe failed,
// with the cause in words on standard error:
//   "no server at DIR/name"            nobody serves the pipe
//   "server busy"                      it serves another client
//   "request longer than the server's SIZE"
//                                      the server closed the connection
//                                      without a reply (it does so after a
//                                      request longer than its SIZE; also
//                                      when it ended meanwhile)
//   "the server closed the connection during a reply"
//   "the server closed the connection before the request was sent"
//   "the pipe belongs to another user" the directory or the server is not ours
//   and the failure's own text for anything else;
// 2 for a wrong command line.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/command_line.hpp"
#include "platform/standard.hpp"
#include "platform/text.hpp"
#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"

namespace {

namespace Pipe = Windows::Pipe;

int Fail(const std::string& Cause) {
  std::fflush(stdout);
  std::fprintf(stderr, "ada95-client: %s\n", Cause.c_str());
  return 1;
}

void Print(const std::string& Message) {
  std::fwrite(Message.data(), 1, Message.size(), stdout);
  std::fputc('\n', stdout);
}

// Sends Request and prints its reply; Replied tells whether a message of it
// came before a failure.
void Ask(Pipe::Client::Session& Session, std::string_view Request, bool& Replied) {
  Replied = false;
  Session.Send(Request);
  switch (Pipe::Client::Reply_End_Of(Request)) {
    case Pipe::Client::Reply_End::Nothing:
      Session.Close();
      return;
    case Pipe::Client::Reply_End::One_Message:
      Print(Session.Receive());
      Replied = true;
      return;
    case Pipe::Client::Reply_End::End_Marker:
      for (;;) {
        const std::string Message = Session.Receive();
        Print(Message);
        Replied = true;
        if (Pipe::Client::Ends_Reply(Message)) return;
      }
  }
}

constexpr const char* Usage_Line = "usage: ada95-client NAME REQUEST...\n";

void Print_Help() {
  std::fputs(Usage_Line, stdout);
  std::fputs(
      "Sends each REQUEST, in order, to the analysis server on the pipe NAME and\n"
      "prints every message of its reply on its own line. Waits up to 5 s for the\n"
      "server to take the connection; a request after C connects again.\n"
      "  NAME     the pipe's name, as given to ada95-server\n"
      "  REQUEST  a command letter and its argument: \"P /src;/lib*\" \"S /src/main.adb\"\n"
      "           \"R /src/main.adb<12,7>\" (see README.md for every command)\n"
      "  -h, --help  print this and end\n"
      "Exit status 0 when every request was answered, 1 when the pipe failed (what\n"
      "happened and what to do on standard error), 2 for a wrong command line.\n",
      stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    Print_Help();
    return 0;
  }
  if (argc < 3) {
    std::fputs(Usage_Line, stderr);
    return 2;
  }
  const std::string Name = argv[1];
  bool Replied = false;
  try {
    Pipe::Client::Session Session(Name);
    for (int Index = 2; Index < argc; ++Index) {
      Ask(Session, argv[Index], Replied);
      std::fflush(stdout);
    }
  } catch (const Pipe::No_Server&) {
    return Fail("no server at " + Pipe::Directory() + "/" + Text::To_Lower(Name));
  } catch (const Pipe::Name_In_Use&) {
    return Fail("server busy");
  } catch (const Pipe::Access_Denied&) {
    return Fail("the pipe belongs to another user");
  } catch (const Pipe::Broken&) {
    return Fail(Replied ? "the server closed the connection during a reply"
                        : "request longer than the server's SIZE (the server closed the connection without "
                          "a reply)");
  } catch (const Pipe::No_Data&) {
    return Fail("the server closed the connection before the request was sent");
  } catch (const std::exception& Failure) {
    return Fail(Standard::Information_Of(Failure));
  }
  return 0;
}
