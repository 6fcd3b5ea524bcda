// ada95-client NAME COMMAND...: sends each COMMAND to the analysis server on
// the pipe NAME as one request and prints every reply message on its own
// line. Waits up to 5 s for the server to offer the pipe. Ends with status 1
// when the pipe fails.
#include <cstdio>
#include <exception>

#include "platform/standard.hpp"
#include "platform/windows-pipe-client.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: ada95-client NAME COMMAND...\n", stderr);
    return 2;
  }
  try {
    Windows::Pipe::Client::Session session(argv[1]);
    for (int index = 2; index < argc; ++index) {
      for (const std::string& message : session.Ask(argv[index])) {
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fputc('\n', stdout);
      }
      std::fflush(stdout);
    }
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    std::fprintf(stderr, "ada95-client: %s\n", Standard::Information_Of(failure).c_str());
    return 1;
  }
  return 0;
}
