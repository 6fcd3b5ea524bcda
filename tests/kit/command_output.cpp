/*
 * Runs a command through popen, reads its standard output in 4096-byte chunks until fread gives
 * nothing, and reads the exit status from pclose.
 */
#include "kit/command_output.hpp"

#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace Kit {

std::string Output_Of(const std::string& Command, int* Status) {
  std::string Output;
  if (Status != nullptr) {
    *Status = -1;
  }
  FILE* Pipe = ::popen(Command.c_str(), "r");
  if (Pipe == nullptr) {
    // The marker text tells a failed popen from a command that printed nothing; Status stays -1.
    return "<no pipe>";
  }
  std::array<char, 4096> Buffer;
  std::size_t Count;
  while ((Count = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0) {
    Output.append(Buffer.data(), Count);
  }
  const int Ended = ::pclose(Pipe);
  // A status is reported only when the child exited normally, so a signal-killed command leaves
  // -1.
  if (Status != nullptr && Ended != -1 && WIFEXITED(Ended)) {
    *Status = WEXITSTATUS(Ended);
  }
  return Output;
}

}  // namespace Kit
