// The main procedure of the analysis server. Start-up order is explicit here:
// the platform services first, then the command unit (which opens the log),
// then the command loop.
#include <cstdio>

#include "platform/pools.hpp"

int main(int argc, char** argv) {
  (void)argv;
  Pools::Initialize();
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
