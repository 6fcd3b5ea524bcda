// The main procedure of the analysis server: ada95-server NAME [SIZE]
// (ada95-server --help prints the usage and starts nothing).
//
// Start-up order is explicit here: the platform services first (termination
// requests, pools, registry and version stand-ins), then the packages of the
// server (the unit library's own lookup installed first), then the command
// unit, whose initialisation opens the log (nothing before it writes to the
// log), then the command loop, on a thread whose stack fits the deepest
// analysis the program's own limits allow. The log is closed, its records flushed, on
// every way out. A start-up failure (the termination service without its
// wake-up descriptor, a wrong command line, a pipe that cannot be made) ends
// the program with status 1 and its reason on standard error and, where it
// is open, in the log.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/termination.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"
#include "platform/windows.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"

namespace {

struct Log_Closer {
  ~Log_Closer() { Log::Close(); }
};

}  // namespace

int main(int argc, char** argv) {
  // "-h" or "--help" anywhere: the usage, and nothing started (no log made).
  if (Command_Line::Asks_For_Help(argc, argv)) {
    std::fputs(Command::Help_Text().c_str(), stdout);
    return 0;
  }
  const Log_Closer Closer;
  int Status = 1;
  // A failure before the log is open is reported once it is (or on standard
  // error alone when it cannot be opened).
  std::string Early_Failure;
  try {
    try {
      Termination::Install();
    } catch (const std::exception& X) {
      Early_Failure = Standard::Information_Of(X);
    }
    Pools::Initialize();
    Windows::Registry::Initialize();
    Windows::Version::Initialize();
    Library::Install(&Library::Loader());
    Server::Initialize();
    Command::Initialize(argc > 1 ? std::string_view(argv[1]) : std::string_view());
    std::atexit(Log::Close);  // after Open: an exit() elsewhere still closes the log
    if (!Early_Failure.empty()) {
      Command::Report_Failure(Early_Failure);
      return 1;
    }

    std::vector<std::string_view> Arguments;
    for (int I = 1; I < argc; ++I) Arguments.emplace_back(argv[I]);
    Windows::Run_On_Own_Stack(Command::Analysis_Stack_Bytes,
                              [&] { Status = Command::Execute(Arguments); });
  } catch (const std::exception& X) {
    if (!Early_Failure.empty()) Command::Report_Failure(Early_Failure);
    Command::Report_Failure(Standard::Information_Of(X));
    Status = 1;
  } catch (...) {
    if (!Early_Failure.empty()) Command::Report_Failure(Early_Failure);
    Command::Report_Failure("Start-up failed");
    Status = 1;
  }
  return Status;
}
