// A server process for the tests: ada95-server started as a child with its
// pipe directory and its registry (which names the log file) in a temporary
// directory of its own, and the records of its log read back after it ended.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

class Server_Process {
 public:
  // Starts ada95-server with Arguments (after the program name), with the
  // variables of Environment ("NAME=value") added to the test's own (a
  // QUILLMOOR_PIPE_DIR there replaces the server's own pipe directory, a
  // QUILLMOOR_REGISTRY_DIR another server's Directory() + "/registry" its
  // registry, and with it the log file that the log queries read); Program
  // is the server's file (empty: the one of the build). In_Own_Directory:
  // the server's working directory is its private directory (Directory),
  // else the test's. File_Size_Limit: when not 0, the server runs under that
  // limit of the bytes a file may have (RLIMIT_FSIZE, as "ulimit -f" sets
  // it), set by the child process before it becomes the server.
  explicit Server_Process(std::vector<std::string> Arguments, std::vector<std::string> Environment = {},
                          std::string Program = {}, bool In_Own_Directory = false,
                          unsigned long File_Size_Limit = 0);
  // Kills a server that is still running and removes the directory.
  ~Server_Process();
  Server_Process(const Server_Process&) = delete;
  Server_Process& operator=(const Server_Process&) = delete;

  // The server's private directory (pipes, registry, log file).
  const std::string& Directory() const { return Directory_; }
  // The directory of the pipe sockets; the tests' clients use it too.
  const std::string& Pipe_Directory() const { return Pipe_Directory_; }
  // Points this process's own clients at the server's pipe directory.
  void Use_Pipe_Directory() const;

  // Waits for the end of the server, at most Seconds; returns its exit
  // status, or -1 when it had to be killed (or ended by a signal).
  int Wait(double Seconds = 20.0);
  bool Running();
  // Sends the signal Number; SIGSTOP returns once the server is stopped.
  void Signal(int Number);

  // What the server wrote on standard error so far.
  std::string Standard_Error();

  // The texts of the log records (what follows ") => "), header included.
  std::vector<std::string> Log_Records() const;
  // Whether a record equals Text exactly.
  bool Logged(const std::string& Text) const;
  // The number of records that begin with Prefix.
  long Count_Starting(const std::string& Prefix) const;

 private:
  std::string Directory_;
  std::string Pipe_Directory_;
  std::string Log_File_;
  std::string Error_File_;
  bool Error_Read_ = false;
  pid_t Pid_ = -1;
  int Status_ = -1;
};

}  // namespace Testing
