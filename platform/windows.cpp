/*
 * Host-system services under Windows-style names: wall-clock time and its localized image, thread
 * and process ids, the file and load span of the module holding an address, process creation, and
 * running a procedure on a thread with a given stack size. Module lookups walk the loaded objects
 * with dl_iterate_phdr through Visit_Module. Create_Process builds argv, envp and descriptor
 * actions for posix_spawn, then hands the child to a reaper thread. When that thread cannot start,
 * the child goes to the Unreaped list, which the next Create_Process polls; that list and its
 * mutex are the only state kept between calls.
 */
#include "platform/windows.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <link.h>
#include <locale.h>
#include <mutex>
#include <pthread.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <fcntl.h>

extern char** environ;

namespace Windows {

namespace {

Time Time_Of(const std::tm& tm, long nanoseconds) {
  Time t;
  // std::tm counts years from 1900 and months from 0, Time from year 0 and month 1; Day_Of_Week
  // keeps tm's 0 for Sunday.
  t.Year = static_cast<std::uint16_t>(tm.tm_year + 1900);
  t.Month = static_cast<std::uint16_t>(tm.tm_mon + 1);
  t.Day_Of_Week = static_cast<std::uint16_t>(tm.tm_wday);
  t.Day = static_cast<std::uint16_t>(tm.tm_mday);
  t.Hour = static_cast<std::uint16_t>(tm.tm_hour);
  t.Minute = static_cast<std::uint16_t>(tm.tm_min);
  t.Second = static_cast<std::uint16_t>(tm.tm_sec);
  // Truncated, so 999999999 ns gives 999 ms.
  t.Milliseconds = static_cast<std::uint16_t>(nanoseconds / 1000000);
  return t;
}

Time Now(bool Local) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm tm{};
  // A conversion failure gives a default Time instead of raising.
  const bool ok = Local ? localtime_r(&now.tv_sec, &tm) != nullptr : gmtime_r(&now.tv_sec, &tm) != nullptr;
  return ok ? Time_Of(tm, now.tv_nsec) : Time{};
}

// One part of an image: at most 49 characters, as the 50-byte buffer allows;
// empty when the text cannot be made.
std::string Formatted(const char* Format, const std::tm& tm, locale_t Locale) {
  char buffer[50];
  // strftime_l returns 0 when the text does not fit, so such a part comes back empty rather than
  // cut.
  const std::size_t length = strftime_l(buffer, sizeof buffer, Format, &tm, Locale);
  return std::string(buffer, length);
}

}  // namespace

Time Local_Time() { return Now(true); }

Time System_Time() { return Now(false); }

std::string Image(const Time& T) {
  std::tm tm{};
  tm.tm_year = T.Year - 1900;
  tm.tm_mon = T.Month - 1;
  tm.tm_mday = T.Day;
  tm.tm_wday = T.Day_Of_Week;
  tm.tm_hour = T.Hour;
  tm.tm_min = T.Minute;
  tm.tm_sec = T.Second;
  // -1 leaves daylight saving unknown; nothing here normalizes the fields, so they are formatted
  // as T holds them.
  tm.tm_isdst = -1;
  // The user's LC_TIME as the environment names it, in an object of its own:
  // the global locale stays as it is. A locale that is not installed gives
  // the C locale's formats.
  locale_t locale = newlocale(LC_TIME_MASK, "", locale_t(nullptr));
  if (locale == locale_t(nullptr)) {
    locale = newlocale(LC_TIME_MASK, "C", locale_t(nullptr));
  }
  if (locale == locale_t(nullptr)) {
    // With not even the C locale available, a single blank stands for the image.
    return " ";
  }
  // Date and time in the locale's own formats, joined by one blank.
  std::string result = Formatted("%x", tm, locale);
  result += ' ';
  result += Formatted("%X", tm, locale);
  freelocale(locale);
  return result;
}

// The kernel's id of the calling thread, not a pthread_t.
std::uint32_t Thread_Id() { return static_cast<std::uint32_t>(gettid()); }

std::uint32_t Process_Id() { return static_cast<std::uint32_t>(getpid()); }

// ---------------------------------------------------------------- Modules

std::string Program_File() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // The link cannot be read: empty path.
    if (length < 0) {
      return {};
    }
    // readlink adds no NUL and cuts the path silently; only a length shorter than the buffer shows
    // the whole path was read.
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);  // possibly cut: try again with more room
  }
}

namespace {

// The address looked up, and the entry of the first loaded object whose span holds it.
struct Module_Search {
  std::uintptr_t Address = 0;
  bool Found = false;
  Module_Entry Entry;
};

int Visit_Module(dl_phdr_info* Info, std::size_t, void* Data) {
  auto* search = static_cast<Module_Search*>(Data);
  std::uintptr_t low = UINTPTR_MAX;
  std::uintptr_t high = 0;
  // The object's span runs from its lowest loadable segment start to its highest segment end, both
  // shifted by the load base dlpi_addr.
  for (int i = 0; i < Info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = Info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) {
      continue;
    }
    low = std::min<std::uintptr_t>(low, Info->dlpi_addr + segment.p_vaddr);
    high = std::max<std::uintptr_t>(high, Info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
  }
  // An object without loadable segments, or one whose span misses the address, lets the walk go
  // on.
  if (low >= high || search->Address < low || search->Address >= high) {
    return 0;
  }
  search->Found = true;
  search->Entry.Base_Address = low;
  search->Entry.Size = high - low;
  // The program itself has no name in the list of loaded objects.
  const bool is_program = Info->dlpi_name == nullptr || Info->dlpi_name[0] == '\0';
  search->Entry.Path = is_program ? Program_File() : std::string(Info->dlpi_name);
  const std::size_t slash = search->Entry.Path.rfind('/');
  search->Entry.Name =
      slash == std::string::npos ? search->Entry.Path : search->Entry.Path.substr(slash + 1);
  // A nonzero result stops dl_iterate_phdr at this object.
  return 1;
}

}  // namespace

Module_Entry Module_Of(const void* Address) {
  Module_Search search;
  search.Address = reinterpret_cast<std::uintptr_t>(Address);
  dl_iterate_phdr(Visit_Module, &search);
  if (!search.Found) {
    throw No_Module_Information("no module holds the address");
  }
  return search.Entry;
}

std::string Module_Name(const Module_Entry& Module) {
  // Drops only the last extension: libfoo.so.1 gives libfoo.so, and a name without a dot stays
  // whole.
  const std::size_t dot = Module.Name.rfind('.');
  return dot == std::string::npos ? Module.Name : Module.Name.substr(0, dot);
}

std::string Module_Path(const Module_Entry& Module) { return Module.Path; }

namespace {
// An address inside the code's own module.
const char Own_Module_Marker = 0;
}  // namespace

std::string Program_Directory() {
  std::string path;
  try {
    path = Module_Of(&Own_Module_Marker).Path;
  } catch (const No_Module_Information&) {
    return {};
  }
  const std::size_t slash = path.rfind('/');
  // Keeps the trailing slash: /usr/lib/x.so gives /usr/lib/; a path without a slash, or no module,
  // gives empty.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// ---------------------------------------------------------------- Processes

std::vector<std::string> Split_Arguments(std::string_view Arguments) {
  // Splits at spaces only. Double quotes group text with spaces and are dropped, also inside a
  // word: a"b c"d gives one argument ab cd, and "" an empty argument. An unclosed quote runs to
  // the end.
  std::vector<std::string> result;
  std::size_t i = 0;
  const std::size_t n = Arguments.size();
  while (i < n) {
    if (Arguments[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    while (i < n && Arguments[i] != ' ') {
      if (Arguments[i] == '"') {
        ++i;
        while (i < n && Arguments[i] != '"') {
          argument += Arguments[i++];
        }
        if (i < n) {
          ++i;  // the closing quote
        }
      } else {
        argument += Arguments[i++];
      }
    }
    result.push_back(std::move(argument));
  }
  return result;
}

namespace {

// Children whose reaper thread could not be started; reaped when possible.
std::mutex Unreaped_Lock;
std::vector<pid_t> Unreaped;

void Reap_Finished() {
  std::lock_guard<std::mutex> guard(Unreaped_Lock);
  for (std::size_t i = 0; i < Unreaped.size();) {
    int status;
    // Polls without blocking: 0 means still running; any other result, reaped or an error, drops
    // the pid.
    const pid_t done = waitpid(Unreaped[i], &status, WNOHANG);
    if (done == 0) {
      ++i;
    } else {
      // Moves the last pid into this slot; order does not matter, and i stays so the moved pid is
      // checked too.
      Unreaped[i] = Unreaped.back();
      Unreaped.pop_back();
    }
  }
}

// Waits for the child in a thread of its own, so it never stays a zombie,
// without touching the disposition of SIGCHLD (which children would inherit)
// and without reaping any child that is not ours.
void Reap_When_Done(pid_t Child) {
  try {
    std::thread([Child] {
      int status;
      // Retries when a signal interrupts the wait; any other error ends the thread.
      while (waitpid(Child, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    std::lock_guard<std::mutex> guard(Unreaped_Lock);
    Unreaped.push_back(Child);
  }
}

bool Holds_Nul(std::string_view Text) { return Text.find('\0') != std::string_view::npos; }

// Owns the spawn actions, the attributes and this process's duplicated descriptors for one
// Create_Process. The destructor closes the duplicates after posix_spawn, and also when a Fail
// throws midway; copying is deleted so each member is released once.
class Spawn_Setup {
 public:
  Spawn_Setup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~Spawn_Setup() {
    for (int fd : duplicates) {
      close(fd);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  Spawn_Setup(const Spawn_Setup&) = delete;
  Spawn_Setup& operator=(const Spawn_Setup&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  std::vector<int> duplicates;
};

[[noreturn]] void Fail(std::string_view Command, const std::string& Why) {
  throw Process_Creation_Failure(std::string(Command) + ": " + Why);
}

}  // namespace

void Create_Process(std::string_view Command, std::string_view Arguments, std::string_view Environment,
                    std::string_view Current_Directory, Handle Std_Input, Handle Std_Output,
                    Handle Std_Error, bool Detached) {
  // Reaps children whose reaper thread could not start before adding a new one.
  Reap_Finished();
  // posix_spawn takes C strings, which would end at the first NUL; Environment is exempt because
  // NUL separates its variables.
  if (Holds_Nul(Command) || Holds_Nul(Arguments) || Holds_Nul(Current_Directory)) {
    Fail(Command, "a NUL character in the command, its arguments or its directory");
  }

  // argv: Command itself, then the split arguments.
  std::string command(Command);
  std::vector<std::string> arguments = Split_Arguments(Arguments);
  std::vector<char*> argv;
  // argv[0] is Command as given, before any directory is put in front.
  argv.push_back(command.data());
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  // envp: the caller's, or the NUL-separated variables given.
  std::string environment(Environment);
  std::vector<char*> envp;
  char** child_environment = environ;
  if (!environment.empty()) {
    for (std::size_t start = 0; start < environment.size();) {
      std::size_t end = environment.find('\0', start);
      if (end == std::string::npos) {
        end = environment.size();
      }
      // Empty entries from doubled or trailing NULs are skipped: "A=1", NUL, NUL, "B=2" gives two
      // variables.
      if (end > start) {
        envp.push_back(environment.data() + start);
      }
      start = end + 1;
    }
    envp.push_back(nullptr);
    // envp points into the local copy environment, which lives until posix_spawn has returned.
    child_environment = envp.data();
  }

  // The program is found from the caller's directory, also when the child
  // starts in another one.
  std::string program = command;
  // posix_spawn does not search PATH, and the chdir action runs before the program is loaded, so a
  // relative command gets the caller's directory put in front: bin/tool called from /work becomes
  // /work/bin/tool.
  if (!Current_Directory.empty() && !command.empty() && command.front() != '/') {
    std::string here(256, '\0');
    // getcwd fails with ERANGE when the buffer is too small; the buffer then doubles until the
    // path fits.
    while (getcwd(here.data(), here.size()) == nullptr) {
      if (errno != ERANGE) {
        Fail(Command, "no current directory");
      }
      here.resize(here.size() * 2);
    }
    // Cuts the buffer at the NUL that getcwd wrote.
    here.resize(std::strlen(here.c_str()));
    program = here + "/" + command;
  }

  Spawn_Setup setup;
  // The given handles take the places 0, 1 and 2 in the child; they are
  // first copied above 2 so that no copy overwrites another handle still
  // to be placed.
  const Handle standard[3] = {Std_Input, Std_Output, Std_Error};
  for (int target = 0; target < 3; ++target) {
    // No_Handle, or a handle already in its place, adds no action for that place.
    if (standard[target] == No_Handle || standard[target] == target) {
      continue;
    }
    // With Std_Input 1 and Std_Output 0, a direct dup2 of 1 onto 0 would destroy the 0 still to be
    // placed; copies at 3 or above avoid that.
    const int copy = fcntl(standard[target], F_DUPFD_CLOEXEC, 3);
    if (copy < 0) {
      Fail(Command, std::string("standard handle: ") + std::strerror(errno));
    }
    // Recorded at once, so the destructor closes the copy even if a later step fails.
    setup.duplicates.push_back(copy);
    posix_spawn_file_actions_adddup2(&setup.actions, copy, target);
  }
  std::string directory(Current_Directory);
  if (!directory.empty()) {
    posix_spawn_file_actions_addchdir_np(&setup.actions, directory.c_str());
  }
  // Descriptors of ours are close-on-exec; this makes sure of it.
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);

  sigset_t empty;
  sigemptyset(&empty);
  // The child starts with no blocked signals and every signal that can be changed at its default
  // action, whatever this process blocks or ignores.
  posix_spawnattr_setsigmask(&setup.attributes, &empty);
  sigset_t every;
  sigfillset(&every);
  sigdelset(&every, SIGKILL);
  sigdelset(&every, SIGSTOP);
  posix_spawnattr_setsigdefault(&setup.attributes, &every);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (Detached) {
    // A new session: the detached child has no controlling terminal and leaves this process's
    // group.
    flags |= POSIX_SPAWN_SETSID;
  }
  posix_spawnattr_setflags(&setup.attributes, flags);

  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &setup.actions, &setup.attributes,
                                argv.data(), child_environment);
  // posix_spawn reports failure as its result, not in errno.
  if (error != 0) {
    Fail(Command, std::strerror(error));
  }
  // Only a child that was started is handed to a reaper.
  Reap_When_Done(child);
}

namespace {

// Shared by the caller and the new thread: the procedure to run, and the exception it raised, if
// any.
struct Own_Stack_Call {
  const std::function<void()>* Procedure;
  std::exception_ptr Failure;
};

void* Run_Own_Stack_Call(void* Argument) {
  auto* Call = static_cast<Own_Stack_Call*>(Argument);
  try {
    (*Call->Procedure)();
  } catch (...) {
    // Kept for the caller, since an exception must not leave the thread's start routine.
    Call->Failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void Run_On_Own_Stack(std::size_t Stack_Bytes, const std::function<void()>& Procedure) {
  const auto Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounded up to whole pages and at least PTHREAD_STACK_MIN: with 4096-byte pages, 10000 bytes
  // give 12288.
  const std::size_t Size =
      std::max<std::size_t>(PTHREAD_STACK_MIN, (Stack_Bytes + Page - 1) / Page * Page);
  pthread_attr_t Attributes;
  if (pthread_attr_init(&Attributes) != 0) {
    throw Thread_Creation_Failure("thread attributes");
  }
  const int Sized = pthread_attr_setstacksize(&Attributes, Size);
  Own_Stack_Call Call{&Procedure, nullptr};
  pthread_t Thread;
  // A failed size setting is reported like a failed creation, with its own error number.
  const int Made = Sized == 0 ? pthread_create(&Thread, &Attributes, Run_Own_Stack_Call, &Call) : Sized;
  pthread_attr_destroy(&Attributes);
  if (Made != 0) {
    throw Thread_Creation_Failure("a thread with a stack of " + std::to_string(Size) +
                                  " bytes: " + std::strerror(Made));
  }
  // Waits for the procedure to end, so Call and Procedure on the caller's stack outlive the
  // thread's use of them.
  pthread_join(Thread, nullptr);
  if (Call.Failure) {
    // The procedure's exception reaches the caller as if raised here.
    std::rethrow_exception(Call.Failure);
  }
}

}  // namespace Windows
