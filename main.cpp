// The main procedure of the analysis server: ada95-server NAME [SIZE].
//
// Start-up order is explicit here: the platform services first, then the
// packages of the server, then the command unit, whose initialisation opens
// the log (nothing before it writes to the log), then the command loop. The
// log is closed, its records flushed, on every way out.
#include <string_view>
#include <vector>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/termination.hpp"
#include "server/command.hpp"
#include "server/server.hpp"

int main(int argc, char** argv) {
  int Status = 1;
  try {
    Termination::Install();
    Pools::Initialize();
    Server::Initialize();
    Command::Initialize();

    std::vector<std::string_view> Arguments;
    for (int I = 1; I < argc; ++I) Arguments.emplace_back(argv[I]);
    Status = Command::Execute(Arguments);
  } catch (...) {
    Status = 1;
  }
  Log::Close();
  Pools::Finalize();
  return Status;
}
