// ada95-client NAME COMMAND...: sends each COMMAND to the analysis server on
// the pipe NAME as one request and prints every reply message on its own
// line, as it arrives. Waits up to 5 s for the server to offer the pipe
// (between two clients there is none for a moment) and connects again when a
// request follows C.
//
// Exit status: 0 when every request was answered; 1 when the pipe failed,
// with what happened and what to do on standard error, for instance:
//   "no server serves pipe NAME in DIR: start ada95-server NAME"
//   "the server of pipe NAME in DIR stayed busy with another client ..."
//   "the server closed the connection without a reply: the request is
//    longer than the server's SIZE (...), or the server ended"
//   "the pipe folder DIR is a symbolic link: remove the link ..."
// (a folder or a name that no pipe can use: Windows::Pipe::Words_Of);
// 2 for a wrong command line.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/command_line.hpp"
#include "platform/standard.hpp"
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
    return Fail("no server serves pipe " + Name + " in " + Pipe::Directory() + ": start ada95-server " + Name);
  } catch (const Pipe::Name_In_Use&) {
    return Fail("the server of pipe " + Name + " in " + Pipe::Directory() +
                " stayed busy with another client for 5 s (it serves one at a time): ask again when that "
                "client is done");
  } catch (const Pipe::Broken&) {
    return Fail(Replied ? "the server closed the connection during a reply: it ended (its log tells why, when the "
                          "registry names one); start ada95-server " + Name + " again"
                        : "the server closed the connection without a reply: the request is longer than the "
                          "server's SIZE (start it with a larger one: ada95-server " + Name +
                              " 65536), or the server ended");
  } catch (const Pipe::No_Data&) {
    return Fail("the server closed the connection before the request was sent: it ended; start ada95-server " +
                Name + " again");
  } catch (const std::exception& Failure) {
    return Fail(Pipe::Words_Of(Failure));
  }
  return 0;
}
