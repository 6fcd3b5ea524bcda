#include "platform/windows-pipe.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/log_capture.hpp"
#include "kit/pipe-folder.hpp"
#include "pipe_support.hpp"
#include "platform/termination.hpp"

namespace {

using namespace Pipe_Support;
using Pipe::Direction;
using Clock = std::chrono::steady_clock;
constexpr std::size_t Client_Size = Windows::Pipe::Client::Reply_Buffer_Size;

double Seconds_Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Open_Server(Pipe::Handle& pipe, std::string_view name, Duration timeout, std::size_t size = 1024) {
  Pipe::Open(pipe, name, true, Direction::Duplex, size, timeout);
}

void Open_Client(Pipe::Handle& pipe, std::string_view name) {
  Pipe::Open(pipe, name, false, Direction::Duplex, Client_Size, Duration());
}

// The address of the socket file Path, for raw clients and servers.
struct Raw_Address {
  sockaddr_un address{};
  explicit Raw_Address(const std::string& path) {
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
  }
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }
  static constexpr socklen_t Size = sizeof(sockaddr_un);
};

// A socket file as a server killed outright leaves it: bound, nobody behind.
void Leave_Dead_Socket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const Raw_Address address(path);
  ASSERT_EQ(::bind(fd, address.Get(), address.Size), 0);
  ::close(fd);
}

int Raw_Connect(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const Raw_Address address(path);
  if (::connect(fd, address.Get(), address.Size) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

class PipeTest : public ::testing::Test {
 protected:
  Kit::Pipe_Folder folder;
};

TEST(PipeTimeout, ConvertsDurationsToMilliseconds) {
  struct Case {
    std::int32_t count;
    std::uint32_t milliseconds;
  };
  const Case cases[] = {
      {0, Pipe::Infinite},  {16384, 1000}, {4096, 250}, {1638, 100}, {1, 0}, {8, 0}, {9, 1},
      {INT32_MAX, 131072000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pipe::Milliseconds_Of(Duration::From_Count(c.count)), c.milliseconds) << c.count;
  }
  EXPECT_THROW(Pipe::Milliseconds_Of(Duration::From_Count(-1)), Constraint_Error);
  EXPECT_THROW(Pipe::Milliseconds_Of(Duration::First()), Constraint_Error);
}

TEST_F(PipeTest, ServerWithoutClientTimesOutAndLeavesNothing) {
  Pipe::Handle server = nullptr;
  const auto start = Clock::now();
  EXPECT_THROW(Open_Server(server, "Lonely", Seconds(2.0)), Pipe::Timeout);
  const double waited = Seconds_Since(start);
  EXPECT_GE(waited, 1.95);
  EXPECT_LT(waited, 10.0);  // about 2 s, with room for a loaded machine
  EXPECT_EQ(server, nullptr);
  EXPECT_FALSE(folder.Has("lonely"));
  // The lock went with it: the name can be served again at once.
  EXPECT_THROW(Open_Server(server, "Lonely", Duration::From_Count(1)), Pipe::Timeout);
}

TEST_F(PipeTest, MessagesKeepTheirBoundaries) {
  const std::size_t size = 16;
  Pair pair("Messages", size);
  Send(pair.Client, "abc");
  Send(pair.Client, "de");
  Send(pair.Client, "");
  Send(pair.Client, std::string(size, 'x'));
  Send(pair.Client, std::string("0123456789abcdef+"));
  Send(pair.Client, "after");
  EXPECT_EQ(Take(pair.Server, size), "abc");
  EXPECT_EQ(Take(pair.Server, size), "de");
  EXPECT_EQ(Take(pair.Server, size), "");
  EXPECT_EQ(Take(pair.Server, size), std::string(size, 'x'));
  std::string buffer(size, '\0');
  std::size_t last = 0;
  EXPECT_THROW(Pipe::Read(pair.Server, buffer.data(), last, Duration()), Pipe::More_Data);
  EXPECT_EQ(buffer, "0123456789abcdef");
  EXPECT_EQ(last, size);
  // The longer message was read to its end: the stream is still in step.
  EXPECT_EQ(Take(pair.Server, size), "after");
}

TEST_F(PipeTest, BigMessagesCrossInPieces) {
  // Both ways more than a socket holds at once; replies may exceed the
  // server's own buffer size.
  const std::size_t size = 512 * 1024;
  Pair pair("Big", size);
  std::string request(300 * 1024, 'q');
  for (std::size_t i = 0; i < request.size(); i += 4093) request[i] = static_cast<char>('a' + i % 26);
  Background reader([&] { EXPECT_EQ(Take(pair.Server, size), request); });
  Send(pair.Client, request);
  reader.Join();
  const std::string reply(Client_Size, 'r');
  Background replier([&] { Send(pair.Server, reply); });
  EXPECT_EQ(Take(pair.Client, Client_Size), reply);
  replier.Join();
}

TEST_F(PipeTest, ReadTimeOutBoundsTheWholeMessage) {
  Pair pair("Slow", 64);
  EXPECT_THROW(Take(pair.Server, 64, Seconds(0.05)), Pipe::Timeout);
  Send(pair.Client, "ok");
  EXPECT_EQ(Take(pair.Server, 64, Seconds(1.0)), "ok");

  // A raw client that sends a length and only part of the bytes: the
  // time-out still ends the read, and the rest is never taken for a message.
  Pipe::Close(pair.Server);
  Pipe::Close(pair.Client);
  Pipe::Handle server = nullptr;
  Background waiting([&] { Open_Server(server, "Slow", Seconds(10), 64); });
  ASSERT_TRUE(folder.Wait_For("slow"));
  const int raw = Raw_Connect(folder.Path() + "/slow");
  waiting.Join();
  const unsigned char partial[] = {10, 0, 0, 0, 'a', 'b', 'c'};
  ASSERT_EQ(::write(raw, partial, sizeof partial), static_cast<ssize_t>(sizeof partial));
  const auto start = Clock::now();
  EXPECT_THROW(Take(server, 64, Seconds(0.2)), Pipe::Timeout);
  EXPECT_GE(Seconds_Since(start), 0.19);
  ASSERT_EQ(::write(raw, "defghij", 7), 7);
  EXPECT_THROW(Take(server, 64, Seconds(0.2)), Pipe::Broken);
  ::close(raw);
  Pipe::Close(server);
}

TEST_F(PipeTest, OtherSignalsNeitherEndNorStretchAWait) {
  // A handler installed without SA_RESTART interrupts the wait again and
  // again: each time it goes on with the time that remains, so it ends
  // after its half second, though the signals keep coming.
  struct sigaction quiet {};
  quiet.sa_handler = [](int) {};
  sigemptyset(&quiet.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR2, &quiet, nullptr), 0);
  Pair pair("Interrupted", 64);
  std::atomic<bool> started{false};
  std::atomic<bool> done{false};
  pthread_t waiter{};
  double waited = 0.0;
  Background waiting([&] {
    waiter = ::pthread_self();
    started = true;
    const auto start = Clock::now();
    try {
      Take(pair.Server, 64, Seconds(0.5));
    } catch (...) {
      waited = Seconds_Since(start);
      done = true;
      throw;
    }
    done = true;
  });
  while (!started) std::this_thread::yield();
  const auto start = Clock::now();
  while (!done && Seconds_Since(start) < 5.0) {
    ::pthread_kill(waiter, SIGUSR2);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_THROW(waiting.Join(), Pipe::Timeout);
  EXPECT_GE(waited, 0.45);
  EXPECT_LT(waited, 4.0);
  ::signal(SIGUSR2, SIG_DFL);
}

TEST_F(PipeTest, ClientGoneBreaksReadAndWrite) {
  // A client that read all it was sent ends the stream; one that leaves a
  // reply unread resets the connection. Either way the same exceptions.
  for (const bool reply_unread : {false, true}) {
    Pair pair("Gone", 64);
    if (reply_unread) Send(pair.Server, "never read");
    Pipe::Close(pair.Client);
    EXPECT_THROW(Take(pair.Server, 64, Seconds(5)), Pipe::Broken) << reply_unread;
    EXPECT_THROW(Send(pair.Server, "anyone?"), Pipe::No_Data) << reply_unread;
    EXPECT_THROW(Send(pair.Server, "still nobody"), Pipe::No_Data) << reply_unread;
    Pipe::Close(pair.Server);
    EXPECT_FALSE(folder.Has("gone"));
  }
}

// A writer that breaks off in mid-message: the reader sees the message
// incomplete once the writer closes, and the writer's end writes no more.
TEST_F(PipeTest, AMessageBrokenOffIsNeverAMessage) {
  Pair pair("Cut", 64);
  Pipe::Write_Cut(pair.Client, "abcdef", 6, 2);
  EXPECT_THROW(Send(pair.Client, "x"), Pipe::No_Data);
  EXPECT_THROW(Pipe::Write_Cut(pair.Client, "abc", 3, 3), Constraint_Error);
  Pipe::Close(pair.Client);
  EXPECT_THROW(Take(pair.Server, 64, Seconds(5)), Pipe::Broken);
  Pipe::Close(pair.Server);
}

TEST_F(PipeTest, ServerGoneBreaksTheClient) {
  Pair pair("Vanishing", 64);
  Pipe::Close(pair.Server);
  EXPECT_THROW(Take(pair.Client, Client_Size), Pipe::Broken);
  EXPECT_THROW(Send(pair.Client, "x"), Pipe::No_Data);
}

TEST_F(PipeTest, OneServerPerName) {
  Pipe::Handle first = nullptr;
  Pipe::Handle second = nullptr;
  Pipe::Handle client = nullptr;
  EXPECT_FALSE(folder.Has("single"));
  Background waiting([&] { Open_Server(first, "Single", Seconds(10)); });
  ASSERT_TRUE(folder.Wait_For("single"));
  // A second server while the first waits: refused, the first untouched.
  EXPECT_THROW(Open_Server(second, "SINGLE", Seconds(1)), Pipe::Name_In_Use);
  EXPECT_EQ(second, nullptr);
  Open_Client(client, "single");
  waiting.Join();
  ASSERT_NE(first, nullptr);
  Send(client, "hello");
  EXPECT_EQ(Take(first, 1024), "hello");

  // While one client is served the file stays, and a second client is told
  // the name is in use; a second server still is too.
  Pipe::Handle other = nullptr;
  EXPECT_TRUE(folder.Has("single"));
  EXPECT_THROW(Open_Client(other, "Single"), Pipe::Name_In_Use);
  EXPECT_EQ(other, nullptr);
  EXPECT_THROW(Open_Server(second, "single", Seconds(1)), Pipe::Name_In_Use);

  // After Close there is no server: the file is gone.
  Pipe::Close(first);
  EXPECT_FALSE(folder.Has("single"));
  EXPECT_THROW(Open_Client(other, "single"), Pipe::No_Server);
  Pipe::Close(client);
}

// Resumes the traced Child from one system call stop to the next until
// Reached says it is where the test wants it; false when it ended first.
template <class Reached>
bool Trace_Until(pid_t child, Reached reached) {
  int signal = 0;
  for (;;) {
    if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0) return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    signal = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info call{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0) return false;
    if (reached(call)) return true;
  }
}

TEST_F(PipeTest, OnlyTheClientServedEverConnects) {
  // The server end runs in a child traced from system call to system call,
  // so that clients come at the two moments that matter: while it listens
  // with one client waiting to be taken, and just after it took that one.
  // Only the client taken gets through; the others are refused (a raw
  // client too), never left connected to an instance that serves another.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(77);
    ::raise(SIGSTOP);
    Pipe::Handle pipe = nullptr;
    int code = 1;
    try {
      Open_Server(pipe, "Crowded", Seconds(10));
      Send(pipe, Take(pipe, 1024, Seconds(10)) + " served");
      code = 0;
    } catch (...) {
    }
    Pipe::Close(pipe);
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status)) GTEST_SKIP() << "cannot trace a child here";
  ASSERT_EQ(::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);

  ASSERT_TRUE(Trace_Until(child, [&](const __ptrace_syscall_info&) { return folder.Has("crowded"); }));
  Pipe::Handle first = nullptr;
  Pipe::Handle other = nullptr;
  Open_Client(first, "crowded");
  EXPECT_THROW(Open_Client(other, "Crowded"), Pipe::Name_In_Use);

  long entered = -1;
  ASSERT_TRUE(Trace_Until(child, [&](const __ptrace_syscall_info& call) {
    if (call.op == PTRACE_SYSCALL_INFO_ENTRY) entered = static_cast<long>(call.entry.nr);
    return call.op == PTRACE_SYSCALL_INFO_EXIT && entered == SYS_accept4 && call.exit.rval >= 0;
  }));
  EXPECT_THROW(Open_Client(other, "crowded"), Pipe::Name_In_Use);
  EXPECT_EQ(other, nullptr);
  const int raw = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  const Raw_Address crowded(folder.Path() + "/crowded");
  EXPECT_NE(::connect(raw, crowded.Get(), crowded.Size), 0);
  EXPECT_EQ(errno, ECONNREFUSED);
  ::close(raw);

  ASSERT_EQ(::ptrace(PTRACE_DETACH, child, nullptr, 0), 0);
  Send(first, "first");
  EXPECT_EQ(Take(first, Client_Size), "first served");
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  Pipe::Close(first);
  Pipe::Close(other);
}

TEST_F(PipeTest, DeadServerLeavesAFileTheNextServerReuses) {
  // A server killed outright: its socket file stays, its lock does not.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Pipe::Handle pipe = nullptr;
    try {
      Open_Server(pipe, "Phoenix", Duration());
    } catch (...) {
    }
    ::_exit(3);
  }
  ASSERT_TRUE(folder.Wait_For("phoenix"));
  // While it lives, another process's server is refused the name.
  Pipe::Handle rival = nullptr;
  EXPECT_THROW(Open_Server(rival, "Phoenix", Seconds(1)), Pipe::Name_In_Use);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(folder.Has("phoenix"));

  Pipe::Handle client = nullptr;
  EXPECT_THROW(Open_Client(client, "phoenix"), Pipe::No_Server);
  Pair pair("Phoenix", 64);
  Send(pair.Client, "reborn");
  EXPECT_EQ(Take(pair.Server, 64), "reborn");

  // A file nobody listens on without any lock file at all: the same.
  Leave_Dead_Socket(folder.Path() + "/orphan");
  EXPECT_THROW(Open_Client(client, "orphan"), Pipe::No_Server);
  Pair again("Orphan", 64);
  Send(again.Server, "found");
  EXPECT_EQ(Take(again.Client, Client_Size), "found");
}

TEST_F(PipeTest, OpenRefusesBadRequestsBeforeMakingAnything) {
  Pipe::Handle pipe = nullptr;
  const std::string missing = folder.Path() + "/not-made";
  ::setenv("QUILLMOOR_PIPE_DIR", missing.c_str(), 1);
  EXPECT_THROW(Pipe::Open(pipe, "x", false, Direction::Duplex, 64, Seconds(1.0)), Pipe::Not_Server);
  EXPECT_THROW(Pipe::Open(pipe, "x", false, Direction::Duplex, 64, Duration(), [] {}), Pipe::Not_Server);
  EXPECT_THROW(Open_Client(pipe, "Nobody_Serves_This"), Pipe::No_Server);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(pipe, nullptr);
  ::setenv("QUILLMOOR_PIPE_DIR", folder.Path().c_str(), 1);
  EXPECT_THROW(Open_Client(pipe, "Nobody_Serves_This"), Pipe::No_Server);

  std::size_t last = 0;
  char buffer[4];
  EXPECT_THROW(Pipe::Read(pipe, buffer, last, Duration()), Pipe::No_Handle);
  EXPECT_THROW(Pipe::Write(pipe, buffer, 1), Pipe::No_Handle);
  Pipe::Close(pipe);
  Pipe::Close(pipe);
  EXPECT_EQ(pipe, nullptr);

  // Refused before anything else: the end the handle holds stays open.
  Pair pair("Kept", 64);
  EXPECT_THROW(Pipe::Open(pair.Client, "x", false, Direction::Duplex, 64, Seconds(1.0)), Pipe::Not_Server);
  Send(pair.Client, "still here");
  EXPECT_EQ(Take(pair.Server, 64), "still here");
}

TEST_F(PipeTest, AClientReadWaitsAtMostItsTimeout) {
  // The same wait as a server end's read (whose cut messages the test above
  // shows): nothing comes within the time-out, and the end stays in step.
  Pair pair("Answers", 64);
  const auto start = Clock::now();
  EXPECT_THROW(Take(pair.Client, Client_Size, Seconds(0.2)), Pipe::Timeout);
  EXPECT_GE(Seconds_Since(start), 0.19);
  Send(pair.Server, "late");
  EXPECT_EQ(Take(pair.Client, Client_Size, Seconds(10.0)), "late");
  Send(pair.Server, "waited for");
  EXPECT_EQ(Take(pair.Client, Client_Size, Duration()), "waited for");
  EXPECT_THROW(Take(pair.Client, Client_Size, Duration::From_Count(-1)), Constraint_Error);
}

TEST_F(PipeTest, NamesFollowTheRulesOfWindowsPipes) {
  Pipe::Handle pipe = nullptr;
  EXPECT_THROW(Open_Server(pipe, "", Seconds(1)), Constraint_Error);
  EXPECT_THROW(Open_Client(pipe, ""), Constraint_Error);
  const std::string too_long(sizeof(sockaddr_un{}.sun_path) - folder.Path().size() - 1, 'n');
  for (const std::string& name : {std::string("a/b"), std::string("."), std::string(".."),
                                  std::string("nul\0byte", 8), too_long}) {
    EXPECT_THROW(Open_Server(pipe, name, Seconds(1)), Pipe::Invalid_Name) << name;
    EXPECT_THROW(Open_Client(pipe, name), Pipe::Invalid_Name) << name;
    EXPECT_EQ(pipe, nullptr);
  }
  // The longest name that fits is served; case is ignored, Latin-1 included.
  EXPECT_THROW(Open_Server(pipe, too_long.substr(1), Duration::From_Count(1)), Pipe::Timeout);
  Pair pair("Caf\xC9_Pipe", 64);
  Pipe::Handle other = nullptr;
  EXPECT_THROW(Open_Client(other, "caf\xE9_pipe"), Pipe::Name_In_Use);
  EXPECT_TRUE(folder.Has("caf\xE9_pipe"));

  // A directory whose path leaves room for short names only: they are served.
  const std::string deep = folder.Path() + "/" + std::string(sizeof(sockaddr_un{}.sun_path) - folder.Path().size() - 4, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  ::setenv("QUILLMOOR_PIPE_DIR", deep.c_str(), 1);
  EXPECT_THROW(Open_Client(pipe, "pq"), Pipe::Invalid_Name);
  Pair deep_pair("p", 64);
  Send(deep_pair.Client, "deep");
  EXPECT_EQ(Take(deep_pair.Server, 64), "deep");
  EXPECT_TRUE(std::filesystem::exists(deep + "/p"));
}

TEST_F(PipeTest, DirectoryMustBePrivate) {
  Pipe::Handle pipe = nullptr;
  // Made with mode 0700 when missing.
  const std::string fresh = folder.Path() + "/fresh";
  ::setenv("QUILLMOOR_PIPE_DIR", (fresh + "//").c_str(), 1);
  EXPECT_THROW(Open_Server(pipe, "p", Duration::From_Count(1)), Pipe::Timeout);
  struct stat status {};
  ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  const std::string open_to_others = folder.Path() + "/shared";
  ::mkdir(open_to_others.c_str(), 0700);
  ::chmod(open_to_others.c_str(), 0710);
  const std::string link = folder.Path() + "/link";
  ASSERT_EQ(::symlink(fresh.c_str(), link.c_str()), 0);
  const std::string foreign = folder.Path() + "/foreign";
  ::mkdir(foreign.c_str(), 0700);
  const bool can_chown = ::chown(foreign.c_str(), 65534, 65534) == 0;
  const std::string plain_file = folder.Path() + "/file";
  std::FILE* file = std::fopen(plain_file.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  for (const std::string& dir : {open_to_others, link, plain_file, can_chown ? foreign : link}) {
    ::setenv("QUILLMOOR_PIPE_DIR", dir.c_str(), 1);
    EXPECT_THROW(Open_Server(pipe, "p", Seconds(1)), Pipe::Access_Denied) << dir;
    EXPECT_THROW(Open_Client(pipe, "p"), Pipe::Access_Denied) << dir;
    EXPECT_EQ(pipe, nullptr);
  }
}

TEST_F(PipeTest, UnexpectedFailuresAreLoggedWithTheirCode) {
  Kit::Log_Capture log;
  Pipe::Handle pipe = nullptr;
  ::setenv("QUILLMOOR_PIPE_DIR", (folder.Path() + "/no/such/parent").c_str(), 1);
  EXPECT_THROW(Open_Server(pipe, "p", Seconds(1)), Pipe::Unknown_Error);
  EXPECT_EQ(log.Starting_With("Windows.Pipe"),
            std::vector<std::string>{"Windows.Pipe - Unknown_Error: " + std::to_string(ENOENT)});
}

// Connections between two users need root to arrange; elsewhere they skip.
TEST_F(PipeTest, PeersOfAnotherUserAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  constexpr uid_t nobody = 65534;
  Kit::Log_Capture log;

  // A client of another user is disconnected; the wait goes on.
  Pipe::Handle server = nullptr;
  Background waiting([&] { Open_Server(server, "Guarded", Seconds(10)); });
  ASSERT_TRUE(folder.Wait_For("guarded"));
  ::chmod(folder.Path().c_str(), 0711);
  ::chmod((folder.Path() + "/guarded").c_str(), 0777);
  const pid_t intruder = ::fork();
  ASSERT_GE(intruder, 0);
  if (intruder == 0) {
    if (::setresuid(nobody, nobody, nobody) != 0) ::_exit(2);
    const int fd = Raw_Connect(folder.Path() + "/guarded");
    if (fd < 0) ::_exit(3);
    const timeval patience{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char byte;
    // Refused: the server closes the connection without a word.
    ::_exit(::read(fd, &byte, 1) == 0 ? 0 : 4);
  }
  int status = 0;
  ::waitpid(intruder, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
    ::chmod(folder.Path().c_str(), 0700);
    Pipe::Handle client = nullptr;
    Open_Client(client, "guarded");
    waiting.Join();
    Pipe::Close(client);
    Pipe::Close(server);
    GTEST_SKIP() << "cannot change user here";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(log.Starting_With("Windows.Pipe"), std::vector<std::string>{"Windows.Pipe - Client refused: uid 65534"});
  ::chmod(folder.Path().c_str(), 0700);
  Pipe::Handle client = nullptr;
  Open_Client(client, "guarded");
  waiting.Join();
  Send(client, "mine");
  EXPECT_EQ(Take(server, 1024), "mine");
  Pipe::Close(client);
  Pipe::Close(server);

  // A server of another user is not trusted by a client.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t stranger = ::fork();
  ASSERT_GE(stranger, 0);
  if (stranger == 0) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const Raw_Address stranger_address(folder.Path() + "/stranger");
    if (::bind(fd, stranger_address.Get(), stranger_address.Size) != 0) ::_exit(2);
    if (::setresuid(nobody, nobody, nobody) != 0 || ::listen(fd, 1) != 0) ::_exit(3);
    [[maybe_unused]] auto written = ::write(ready[1], "r", 1);
    const int peer = ::accept(fd, nullptr, nullptr);
    char byte;
    [[maybe_unused]] auto got = ::read(peer, &byte, 1);
    ::_exit(0);
  }
  char byte;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_THROW(Open_Client(client, "stranger"), Pipe::Access_Denied);
  EXPECT_EQ(client, nullptr);
  ::waitpid(stranger, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(PipeTest, EveryDescriptorIsCloseOnExec) {
  Termination::Install();
  Pipe::Handle server = nullptr;
  // The sockets, the lock file, the directory and the termination eventfd.
  auto check_all = [&] {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      const int fd = std::stoi(entry.path().filename().string());
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      if (target.rfind("socket:", 0) == 0 || target.rfind(folder.Path(), 0) == 0 ||
          target.find("eventfd") != std::string::npos) {
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << target;
        ++checked;
      }
    }
    return checked;
  };
  Background waiting([&] { Open_Server(server, "Private", Seconds(10)); });
  ASSERT_TRUE(folder.Wait_For("private"));
  EXPECT_GE(check_all(), 4);  // the listener while the server waits
  Pipe::Handle client = nullptr;
  Open_Client(client, "private");
  waiting.Join();
  EXPECT_GE(check_all(), 6);
  Pipe::Close(client);
  Pipe::Close(server);
}

// A reader that takes nothing holds a write no longer than its time-out;
// the message is then cut, so nothing may follow it on that connection.
TEST_F(PipeTest, AWriteWaitsAtMostItsTimeout) {
  Pair stalled("Stalled", 64);
  const std::string flood(8 * 1024 * 1024, 'f');
  EXPECT_THROW(Pipe::Write(stalled.Server, flood.data(), flood.size(), Duration::From_Count(1638)),
               Pipe::Timeout);
  EXPECT_THROW(Pipe::Write(stalled.Server, "x", 1, Duration()), Pipe::No_Data);
  // A write that finds room in time is untouched by its time-out.
  Pair quiet("Quiet", 64);
  Pipe::Write(quiet.Server, "x", 1, Duration::From_Count(1638));
  EXPECT_EQ(Take(quiet.Client, Client_Size), "x");
}

TEST_F(PipeTest, DirectionsAreEnforced) {
  {
    Pair inbound("OneWay", 64, Direction::Inbound);
    EXPECT_THROW(Send(inbound.Server, "back"), Pipe::Access_Denied);
    Send(inbound.Client, "in");
    EXPECT_EQ(Take(inbound.Server, 64), "in");
  }
  Pair outbound("OneWay", 64, Direction::Outbound);
  EXPECT_THROW(Take(outbound.Server, 64, Seconds(1)), Pipe::Access_Denied);
  Send(outbound.Server, "out");
  EXPECT_EQ(Take(outbound.Client, Client_Size), "out");
}

// Without its wake-up descriptor a request could be lost between a check and
// a wait: Install refuses to run so and installs nothing. The child process
// may make no descriptor at all.
TEST(Termination_Install, FailsLoudlyWithoutAWakeUpDescriptor) {
  if (Termination::Wake_Up_Descriptor() >= 0) GTEST_SKIP() << "installed by an earlier test in this process";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The sanitizers check an exception object's class through a pipe of
    // their own the first time they meet it: meet it while they can.
    try {
      throw Termination::No_Wake_Up("first");
    } catch (const std::exception& X) {
      if (X.what() == nullptr) ::_exit(5);
    }
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NOFILE, &none) != 0) ::_exit(4);
    int code = 2;
    try {
      Termination::Install();
    } catch (const Termination::No_Wake_Up&) {
      struct sigaction current {};
      ::sigaction(SIGTERM, nullptr, &current);
      code = Termination::Wake_Up_Descriptor() == -1 && current.sa_handler == SIG_DFL ? 0 : 3;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

class TerminationTest : public PipeTest {
 protected:
  void SetUp() override { Termination::Install(); }
  void TearDown() override { Termination::Clear(); }
};

TEST_F(TerminationTest, RequestEndsEveryWait) {
  // A request that came before the wait: the wait for a client ends at once.
  Pipe::Handle server = nullptr;
  ::raise(SIGHUP);
  EXPECT_TRUE(Termination::Requested());
  EXPECT_EQ(Termination::Signal_Of_Request(), SIGHUP);
  auto start = Clock::now();
  EXPECT_THROW(Open_Server(server, "Stop", Duration()), Pipe::Timeout);
  EXPECT_LT(Seconds_Since(start), 5.0);
  EXPECT_FALSE(folder.Has("stop"));
  Termination::Clear();

  // A signal during the wait for a client.
  Background waiting([&] { Open_Server(server, "Stop", Duration()); });
  ASSERT_TRUE(folder.Wait_For("stop"));
  ::kill(::getpid(), SIGTERM);
  EXPECT_THROW(waiting.Join(), Pipe::Timeout);
  EXPECT_FALSE(folder.Has("stop"));
  Termination::Clear();

  // The wait for a request, a client's read and a write blocked by a peer
  // that does not read.
  Pair quiet("Stop", 64);
  Pair flooded("Flood", 64);
  Background reading([&] { Take(quiet.Server, 64); });
  Background client_reading([&] { Take(quiet.Client, Client_Size); });
  const std::string flood(8 * 1024 * 1024, 'f');
  Background writing([&] { Send(flooded.Client, flood); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(::getpid(), SIGINT);
  EXPECT_THROW(writing.Join(), Pipe::No_Data);
  EXPECT_THROW(client_reading.Join(), Pipe::Broken);
  EXPECT_THROW(reading.Join(), Pipe::Timeout);
  // The flood was cut: nothing more may follow it on that connection, even
  // when the reader makes room again.
  Termination::Clear();
  Background draining([&] { Take(flooded.Server, 64, Seconds(1)); });
  EXPECT_THROW(Send(flooded.Client, "next"), Pipe::No_Data);
  EXPECT_THROW(draining.Join(), Pipe::Timeout);
  EXPECT_NO_THROW(Send(quiet.Client, "next"));
}

// The socket file goes on every way the program ends.
TEST_F(TerminationTest, AbnormalAndNormalEndsRemoveTheFile) {
  // 0: exit while the pipe is open; else the signal that ends the child.
  for (const int ending : {0, SIGABRT, SIGQUIT, SIGUSR1}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      static Pair* kept = nullptr;
      kept = new Pair("Ending", 64);
      Send(kept->Client, "x");
      if (ending == SIGABRT) std::abort();
      if (ending != 0) ::raise(ending);
      std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (ending == 0) {
      EXPECT_TRUE(WIFEXITED(status)) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << status;
    }
    EXPECT_FALSE(folder.Has("ending")) << ending;
  }
}

}  // namespace
