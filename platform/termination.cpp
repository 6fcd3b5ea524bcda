#include "platform/termination.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/eventfd.h>
#include <unistd.h>

namespace Termination {
namespace {

std::atomic<int> Request_Signal{0};
std::atomic<int> Wake_Up{-1};
bool Installed = false;

// Slots of the files to remove at an abnormal end. A slot is Free, being
// filled (Claimed) or Ready; the signal handler reads Ready slots only.
enum Slot_State : int { Free = 0, Claimed = 1, Ready = 2 };
constexpr int Slot_Count = 32;
constexpr std::size_t Path_Capacity = 256;
struct Slot {
  std::atomic<int> State{Free};
  char Path[Path_Capacity];
};
Slot Slots[Slot_Count];

constexpr int Request_Signals[] = {SIGINT, SIGTERM, SIGHUP};
// The signals whose default action ends the process (besides the requests
// and SIGKILL/SIGSTOP, which cannot be caught).
constexpr int Ending_Signals[] = {SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGQUIT, SIGTRAP,
                                  SIGSYS,  SIGXCPU, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};
// A write past the file-size limit (RLIMIT_FSIZE) is a failed write (EFBIG)
// that its writer handles, not the end of the program: the signal the
// system sends with it is ignored.
constexpr int Ignored_Signals[] = {SIGXFSZ};

void Wake() noexcept {
  const int fd = Wake_Up.load();
  if (fd >= 0) {
    const std::uint64_t one = 1;
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
    errno = saved;
  }
}

extern "C" void On_Request(int signal) {
  Request(signal);
}

// Removes the registered files, then lets the signal take its default
// effect: the handler was reset on entry (SA_RESETHAND), so a fault recurs
// on return and raise covers the rest.
extern "C" void On_Ending(int signal) {
  for (Slot& slot : Slots) {
    if (slot.State.load() == Ready) ::unlink(slot.Path);
  }
  ::raise(signal);
}

}  // namespace

void Install() {
  if (Installed) return;
  // Without the wake-up descriptor a request that arrives while a wait is
  // about to begin would be lost: nothing is installed then.
  const int wake_up = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_up < 0) {
    throw No_Wake_Up(std::string("Termination.Install: no wake-up descriptor: ") + std::strerror(errno));
  }
  Installed = true;
  Wake_Up.store(wake_up);

  struct sigaction request {};
  request.sa_handler = On_Request;
  sigemptyset(&request.sa_mask);
  request.sa_flags = SA_RESTART;
  for (int signal : Request_Signals) ::sigaction(signal, &request, nullptr);

  // Only where the default action is in force: a signal the program ignores
  // or handles itself does not end it, and stays as it is.
  const auto at_default = [](int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_DFL;
  };
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  sigemptyset(&ignored.sa_mask);
  for (int signal : Ignored_Signals) {
    if (at_default(signal)) ::sigaction(signal, &ignored, nullptr);
  }
  struct sigaction ending {};
  ending.sa_handler = On_Ending;
  sigemptyset(&ending.sa_mask);
  ending.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int signal : Ending_Signals) {
    if (at_default(signal)) ::sigaction(signal, &ending, nullptr);
  }
}

bool Requested() noexcept { return Request_Signal.load() != 0; }

int Signal_Of_Request() noexcept { return Request_Signal.load(); }

std::string_view Name_Of_Request() noexcept {
  switch (Request_Signal.load()) {
    case 0:
      return "";
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

int Wake_Up_Descriptor() noexcept { return Wake_Up.load(); }

void Request(int Signal) noexcept {
  int none = 0;
  Request_Signal.compare_exchange_strong(none, Signal == 0 ? SIGTERM : Signal);
  Wake();
}

void Clear() noexcept {
  Request_Signal.store(0);
  const int fd = Wake_Up.load();
  if (fd >= 0) {
    std::uint64_t count;
    const int saved = errno;
    [[maybe_unused]] const ssize_t got = ::read(fd, &count, sizeof count);
    errno = saved;
  }
}

int Remove_At_End(std::string_view Path) noexcept {
  if (Path.empty() || Path.size() >= Path_Capacity || Path.find('\0') != Path.npos) return -1;
  for (int index = 0; index < Slot_Count; ++index) {
    int expected = Free;
    if (Slots[index].State.compare_exchange_strong(expected, Claimed)) {
      std::memcpy(Slots[index].Path, Path.data(), Path.size());
      Slots[index].Path[Path.size()] = '\0';
      Slots[index].State.store(Ready);
      return index;
    }
  }
  return -1;
}

void Release(int Slot) noexcept {
  if (Slot >= 0 && Slot < Slot_Count) Slots[Slot].State.store(Free);
}

}  // namespace Termination
