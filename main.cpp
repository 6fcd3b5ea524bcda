// The main procedure of the analysis server. Start-up order is explicit here:
// the platform services first, then the command unit (which opens the log),
// then the command loop. The log is closed on every way out.
#include <cstdio>
#include <cstdlib>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"

namespace {

struct Log_Closer {
  ~Log_Closer() { Log::Close(); }
};

}  // namespace

int main(int argc, char** argv) {
  (void)argv;
  Pools::Initialize();
  Windows::Registry::Initialize();
  Windows::Version::Initialize();
  Log::Open(false);
  std::atexit(Log::Close);  // after Open: an exit() elsewhere still closes the log
  const Log_Closer closer;
  if (argc < 2) {
    std::fputs("usage: ada95-server NAME [SIZE]\n", stderr);
    return 1;
  }
  if (argc > 3) {
    std::fputs("ada95-server: too many parameters\n", stderr);
    return 1;
  }
  std::fputs("ada95-server: the command loop is not built yet\n", stderr);
  return 1;
}
