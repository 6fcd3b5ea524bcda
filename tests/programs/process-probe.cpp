// A child for the process-creation tests: reports what it was started with
// (its pid, arguments, open descriptors, blocked and ignored signals, working
// directory and one environment variable) to the file that the environment
// variable PROBE_OUTPUT names, written whole under a temporary name first.
// Without PROBE_OUTPUT it writes the report to standard output. "-h" or
// "--help" prints the usage and ends, as every program of the project does.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/command_line.hpp"

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    std::cout << "usage: process-probe [ARGUMENT]...\n"
                 "A child for the process-creation tests: reports its pid, arguments, open\n"
                 "descriptors, blocked and ignored signals, working directory and the variable\n"
                 "PROBE_VALUE to the file that PROBE_OUTPUT names (standard output without it).\n"
                 "  -h, --help  print this and end\n";
    return 0;
  }
  std::ostringstream report;
  // Descriptors first, before this program opens any of its own.
  if (DIR* fds = opendir("/proc/self/fd")) {
    while (dirent* entry = readdir(fds)) {
      const std::string name = entry->d_name;
      if (name != "." && name != ".." && std::atoi(name.c_str()) != dirfd(fds)) {
        report << "fd:" << name << "\n";
      }
    }
    closedir(fds);
  }
  report << "pid:" << getpid() << "\n";
  for (int i = 0; i < argc; ++i) {
    report << "arg:" << argv[i] << "\n";
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0) {
      report << line << "\n";
    }
  }
  char directory[4096];
  if (getcwd(directory, sizeof directory) != nullptr) {
    report << "cwd:" << directory << "\n";
  }
  const char* value = std::getenv("PROBE_VALUE");
  report << "value:" << (value != nullptr ? value : "(none)") << "\n";
  report << "end\n";

  const char* output = std::getenv("PROBE_OUTPUT");
  if (output == nullptr || *output == '\0') {
    std::cout << report.str();
    return 0;
  }
  const std::string temporary = std::string(output) + ".part";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << report.str();
  }
  return std::rename(temporary.c_str(), output) == 0 ? 0 : 1;
}
