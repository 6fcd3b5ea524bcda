#include "server_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

#include "kit/log_capture.hpp"

extern char** environ;

namespace Testing {

namespace {

void Write_File(const std::string& Path, const std::string& Text) {
  std::ofstream Out(Path, std::ios::binary);
  Out << Text;
}

}  // namespace

Server_Process::Server_Process(std::vector<std::string> Arguments, std::vector<std::string> Extra,
                               std::string Program, bool In_Own_Directory, unsigned long File_Size_Limit) {
  char Template[] = "/tmp/ada95-server-test-XXXXXX";
  if (mkdtemp(Template) == nullptr) throw std::runtime_error("mkdtemp failed");
  Directory_ = Template;
  Pipe_Directory_ = Directory_ + "/pipes";
  Log_File_ = Directory_ + "/server.log";
  std::string Registry = Directory_ + "/registry";
  std::filesystem::create_directory(Registry);
  // The log's key is named after the product, or after the executable when
  // it carries no version information: configure both.
  std::string Reg = "Windows Registry Editor Version 5.00\r\n";
  for (const char* Key : {"Ada95 Server", "ada95-server"}) {
    Reg += std::string("\r\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\") + Key + "]\r\n";
    Reg += "\"Log\"=\"" + Log_File_ + "\"\r\n";
    Reg += "\"Log Limit\"=dword:00000000\r\n";
  }
  Write_File(Registry + "/user.reg", Reg);

  std::vector<std::string> Environment;
  for (char** E = environ; *E != nullptr; ++E) {
    const std::string Entry = *E;
    if (Entry.rfind("QUILLMOOR_", 0) == 0) continue;
    Environment.push_back(Entry);
  }
  // A pipe directory in Extra (a second server beside a first) takes the
  // place of the server's own; so does a registry directory, another
  // server's ("DIR/registry"), whose log "DIR/server.log" is then the one
  // that the log queries read.
  const auto Is_Folder = [](const std::string& E) {
    return E.rfind("QUILLMOOR_PIPE_DIR=", 0) == 0 || E.rfind("QUILLMOOR_REGISTRY_DIR=", 0) == 0;
  };
  for (const auto& E : Extra) {
    if (E.rfind("QUILLMOOR_PIPE_DIR=", 0) == 0) Pipe_Directory_ = E.substr(E.find('=') + 1);
    if (E.rfind("QUILLMOOR_REGISTRY_DIR=", 0) == 0) {
      Registry = E.substr(E.find('=') + 1);
      Log_File_ = std::filesystem::path(Registry).parent_path().string() + "/server.log";
    }
  }
  Environment.push_back("QUILLMOOR_PIPE_DIR=" + Pipe_Directory_);
  Environment.push_back("QUILLMOOR_REGISTRY_DIR=" + Registry);
  for (auto& E : Extra) {
    if (!Is_Folder(E)) Environment.push_back(std::move(E));
  }

  if (Program.empty()) Program = std::string(ADA95_BINARY_DIR) + "/ada95-server";
  std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
  for (auto& A : Arguments) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  std::vector<char*> Envp;
  for (auto& E : Environment) Envp.push_back(E.data());
  Envp.push_back(nullptr);
  // Standard error goes to a file of the directory, so that tests can read
  // what the server says there.
  Error_File_ = Directory_ + "/stderr.txt";
  if (File_Size_Limit != 0) {
    // A limit of the child's own: no spawn attribute sets one, so the child
    // sets it between fork and exec (only system calls there).
    const rlimit Limit{File_Size_Limit, File_Size_Limit};
    Pid_ = fork();
    if (Pid_ < 0) throw std::runtime_error("cannot fork for " + Program);
    if (Pid_ == 0) {
      const int Error = open(Error_File_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (Error < 0 || dup2(Error, 2) < 0) _exit(126);
      if (In_Own_Directory && chdir(Directory_.c_str()) != 0) _exit(126);
      if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) _exit(126);
      execve(Program.c_str(), Argv.data(), Envp.data());
      _exit(127);
    }
    return;
  }
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 2, Error_File_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (In_Own_Directory) posix_spawn_file_actions_addchdir_np(&Actions, Directory_.c_str());
  const int Spawned = posix_spawn(&Pid_, Program.c_str(), &Actions, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) {
    Pid_ = -1;
    throw std::runtime_error("cannot start " + Program);
  }
}

Server_Process::~Server_Process() {
  if (Running()) {
    kill(Pid_, SIGKILL);
    Wait(5.0);
  }
  // What the server wrote there and no test looked at (a sanitizer's
  // report, say) is shown with the test's own output.
  if (!Error_Read_) {
    const std::string Text = Standard_Error();
    if (!Text.empty()) std::fprintf(stderr, "ada95-server stderr:\n%s", Text.c_str());
  }
  std::error_code Ignored;
  std::filesystem::remove_all(Directory_, Ignored);
}

void Server_Process::Use_Pipe_Directory() const {
  setenv("QUILLMOOR_PIPE_DIR", Pipe_Directory_.c_str(), 1);
}

bool Server_Process::Running() {
  if (Pid_ < 0) return false;
  int Status = 0;
  const pid_t Done = waitpid(Pid_, &Status, WNOHANG);
  if (Done == 0) return true;
  if (Done == Pid_) Status_ = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  Pid_ = -1;
  return false;
}

int Server_Process::Wait(double Seconds) {
  const auto Deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() > Deadline) {
      kill(Pid_, SIGKILL);
      int Ignored = 0;
      waitpid(Pid_, &Ignored, 0);
      Pid_ = -1;
      Status_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return Status_;
}

void Server_Process::Signal(int Number) {
  if (Pid_ <= 0) return;
  kill(Pid_, Number);
  // A stop takes effect a moment later: wait until it has, so that what the
  // test does next happens while the server is really held.
  if (Number == SIGSTOP) {
    int Status = 0;
    if (waitpid(Pid_, &Status, WUNTRACED) == Pid_ && !WIFSTOPPED(Status)) {
      Status_ = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
      Pid_ = -1;
    }
  }
}

std::string Server_Process::Standard_Error() {
  Error_Read_ = true;
  std::ifstream In(Error_File_, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Server_Process::Log_Records() const { return Kit::Record_Texts(Log_File_); }

bool Server_Process::Logged(const std::string& Text) const {
  for (const auto& R : Log_Records()) {
    if (R == Text) return true;
  }
  return false;
}

long Server_Process::Count_Starting(const std::string& Prefix) const {
  long Count = 0;
  for (const auto& R : Log_Records()) {
    if (R.rfind(Prefix, 0) == 0) ++Count;
  }
  return Count;
}

}  // namespace Testing
