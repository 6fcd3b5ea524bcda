// Helpers shared by the benchmarks that run ada95-server as a child process
// and talk to it over the real pipe.
#pragma once

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace Bench {

// A private folder whose "pipes" subfolder is named in QUILLMOOR_PIPE_DIR
// while it lives; removed with everything in it at the end.
struct Pipe_Directory {
  Pipe_Directory() {
    char Template[] = "/tmp/ada95-server-bench-XXXXXX";
    Path = mkdtemp(Template);
    setenv("QUILLMOOR_PIPE_DIR", (Path + "/pipes").c_str(), 1);
  }
  ~Pipe_Directory() {
    std::error_code Ignored;
    std::filesystem::remove_all(Path, Ignored);
  }
  Pipe_Directory(const Pipe_Directory&) = delete;
  Pipe_Directory& operator=(const Pipe_Directory&) = delete;
  std::string Path;
};

// Starts the release ada95-server beside the benchmarks on the pipe Name;
// -1 when it cannot be started.
inline pid_t Start_Server(const char* Name = "Bench") {
  const std::string Program = std::string(ADA95_BINARY_DIR) + "/ada95-server";
  std::string Pipe(Name);
  char* Argv[] = {const_cast<char*>(Program.c_str()), Pipe.data(), nullptr};
  pid_t Pid = -1;
  if (posix_spawn(&Pid, Program.c_str(), nullptr, nullptr, Argv, environ) != 0) return -1;
  return Pid;
}

// Waits for the server's end (after the client's "T 0").
inline void Await_Server(pid_t Pid) {
  int Status = 0;
  waitpid(Pid, &Status, 0);
}

}  // namespace Bench
