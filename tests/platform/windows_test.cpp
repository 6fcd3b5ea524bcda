/*
 * Tests the Windows platform layer as it runs on a POSIX system: time images and fields, thread
 * ids, module lookup, the program's own paths, argument splitting, process creation and running
 * code on a stack of its own. The Process fixture gives each test a fresh temporary directory; a
 * child is started as the probe program with an environment block that points its report at a file
 * there. Report polls that file until the closing "end" line has arrived, and Field then picks
 * values out of the report by their line prefix.
 */
#include "platform/windows.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------------ time

class Environment_Variable {
 public:
  // Remembers whether the variable existed and its old value, so the destructor can restore it
  // exactly or unset it again.
  Environment_Variable(const char* Name, const char* Value) : name_(Name) {
    if (const char* old = std::getenv(Name)) {
      old_ = old;
      had_ = true;
    }
    setenv(Name, Value, 1);
  }
  ~Environment_Variable() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Keeps the caller's pointer, not a copy, so Name must outlive the object; the literals passed
  // here do.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(Windows, ImageUsesTheUsersTimeLocaleWithoutChangingTheGlobalOne) {
  // Saved first so the last check can show that Image read the user's locale without switching the
  // process's global one.
  const std::string global = std::setlocale(LC_ALL, nullptr);
  // With the C formats the image is month/day/two-digit year then hour:minute:second, so here
  // 12/14/26 18:03:09; the 1 and the 250 leave no trace in it.
  const Windows::Time t{2026, 12, 1, 14, 18, 3, 9, 250};
  {
    Environment_Variable all("LC_ALL", "C");
    EXPECT_EQ(Windows::Image(t), "12/14/26 18:03:09");
  }
  {
    // A locale that is not installed: the C formats, not an error.
    Environment_Variable all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(Windows::Image(t), "12/14/26 18:03:09");
  }
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), global);
}

TEST(Windows, LocalAndSystemTimesAreWellFormed) {
  for (const Windows::Time& t : {Windows::Local_Time(), Windows::System_Time()}) {
    EXPECT_GE(t.Year, 2024);
    EXPECT_TRUE(t.Month >= 1 && t.Month <= 12);
    EXPECT_TRUE(t.Day >= 1 && t.Day <= 31);
    EXPECT_LE(t.Day_Of_Week, 6);
    EXPECT_LE(t.Hour, 23);
    EXPECT_LE(t.Minute, 59);
    // 60 allows for a leap second.
    EXPECT_LE(t.Second, 60);
    EXPECT_LE(t.Milliseconds, 999);
  }
}

TEST(Windows, ThreadIdsAreTheKernelsThreadIds) {
  // The main thread's id is the process id; another thread has its own.
  EXPECT_EQ(Windows::Thread_Id(), static_cast<std::uint32_t>(getpid()));
  std::uint32_t other = 0;
  // Joined before the comparison, so other is read only after the thread has written it.
  std::thread([&] { other = Windows::Thread_Id(); }).join();
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, Windows::Thread_Id());
}

// --------------------------------------------------------------- modules

int Some_Data = 0;

TEST(Windows, ModulesOfTheOwnProcess) {
  // A global of this test binary lies inside the executable's own mapping, so its module is the
  // program file.
  const Windows::Module_Entry own = Windows::Module_Of(&Some_Data);
  EXPECT_EQ(own.Path, Windows::Program_File());
  EXPECT_EQ(own.Name, "test-platform");
  EXPECT_EQ(Windows::Module_Name(own), "test-platform");
  EXPECT_EQ(Windows::Module_Path(own), own.Path);
  EXPECT_LE(own.Base_Address, reinterpret_cast<std::uintptr_t>(&Some_Data));
  EXPECT_GT(own.Base_Address + own.Size, reinterpret_cast<std::uintptr_t>(&Some_Data));

  // The FILE object stdout points to lives in the C library, so that module's name starts with
  // libc and its path is absolute.
  const Windows::Module_Entry libc = Windows::Module_Of(stdout);
  EXPECT_EQ(libc.Name.rfind("libc", 0), 0u) << libc.Name;
  EXPECT_EQ(libc.Path.front(), '/');

  EXPECT_THROW(Windows::Module_Of(nullptr), Windows::No_Module_Information);

  Windows::Module_Entry named;
  // Only the last dot-suffix goes: "app.server.exe" gives "app.server", a name without a dot stays
  // whole, and ".hidden" gives "" because its only dot starts it.
  for (auto [name, expected] : {std::pair{"app.server.exe", "app.server"}, {"ada95-server", "ada95-server"},
                                {".hidden", ""}}) {
    named.Name = name;
    EXPECT_EQ(Windows::Module_Name(named), expected) << name;
  }
}

TEST(Windows, ProgramDirectoryEndsInASlash) {
  const std::string directory = Windows::Program_Directory();
  // The trailing slash means the program file is the directory with the bare name appended.
  EXPECT_EQ(directory, std::string(ADA95_BINARY_DIR) + "/tests/");
  EXPECT_EQ(fs::path(Windows::Program_File()), fs::path(directory) / "test-platform");
}

// ------------------------------------------------------------- processes

TEST(Windows, ArgumentsSplitAtBlanksWithQuotedRuns) {
  using Args = std::vector<std::string>;
  // Only blanks separate, so a tab stays inside its argument; quotes group and vanish, joining
  // neighbours ("x\"y z\"w" gives "xy zw"); an unmatched quote runs to the end with its blanks;
  // shell characters and single quotes pass through as text.
  const std::pair<std::string_view, Args> cases[] = {
      {"", {}},
      {"   ", {}},
      {"a b", {"a", "b"}},
      {"  a   b  ", {"a", "b"}},
      {"\"a b\" c", {"a b", "c"}},
      {"\"\"", {""}},
      {"x \"\" y", {"x", "", "y"}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"unmatched rest  ", {"unmatched rest  "}},
      {"; $(id) 'q r' a\\b * ?", {";", "$(id)", "'q", "r'", "a\\b", "*", "?"}},
      {"a\tb", {"a\tb"}},
  };
  for (const auto& [arguments, expected] : cases) {
    EXPECT_EQ(Windows::Split_Arguments(arguments), expected) << arguments;
  }
}

const std::string Probe = std::string(ADA95_BINARY_DIR) + "/process-probe";

class Process : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and test name keep concurrent runs and separate tests out of each other's
    // directories; remove_all clears leftovers from an earlier run.
    directory_ = fs::temp_directory_path() /
                 ("ada95-process-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    output_ = (directory_ / "report").string();
  }
  void TearDown() override { fs::remove_all(directory_); }

  // The environment block that sends the probe's report to output_.
  std::string Environment(std::string_view Value = "given") const {
    std::string block = "PROBE_OUTPUT=" + output_;
    // Entries are separated by a NUL that the std::string keeps inside it; the last entry gets no
    // terminator here.
    block += '\0';
    block += "PROBE_VALUE=";
    block += Value;
    return block;
  }

  // Waits for a complete report in File and returns its lines.
  static std::vector<std::string> Report(const std::string& File) {
    // Polls every 10 ms for up to 30 s; a report still being written fails the "end\n" check, so a
    // partial one is never parsed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream in(File);
      std::stringstream text;
      text << in.rdbuf();
      if (text.str().size() >= 4 && text.str().ends_with("end\n")) {
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
          lines.push_back(line);
        }
        return lines;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "no report in " << File;
    return {};
  }

  static std::vector<std::string> Field(const std::vector<std::string>& Lines, std::string_view Key) {
    std::vector<std::string> values;
    for (const std::string& line : Lines) {
      // Key carries its colon, so "arg:one" yields "one".
      if (line.starts_with(Key)) {
        values.push_back(line.substr(Key.size()));
      }
    }
    return values;
  }

  fs::path directory_;
  std::string output_;
};

TEST_F(Process, TheChildSeesExactlyTheArgumentsGiven) {
  // The expected argv shows every quote rule applied and every shell character delivered
  // literally, with the probe path as argv[0].
  Windows::Create_Process(Probe, "one \"two words\" \"\" \"; $(id)\" ; $(id) `id` * $HOME", Environment());
  const auto lines = Report(output_);
  EXPECT_EQ(Field(lines, "arg:"), (std::vector<std::string>{Probe, "one", "two words", "", "; $(id)", ";",
                                                             "$(id)", "`id`", "*", "$HOME"}));
  EXPECT_EQ(Field(lines, "value:"), std::vector<std::string>{"given"});

  // No arguments: argv holds the command alone.
  fs::remove(output_);
  Windows::Create_Process(Probe, "", Environment());
  EXPECT_EQ(Field(Report(output_), "arg:"), std::vector<std::string>{Probe});
}

TEST_F(Process, TheCommandIsNeverSplitNorSearched) {
  // A program whose directory and name hold blanks.
  const fs::path spaced = directory_ / "dir with blank" / "probe copy";
  fs::create_directories(spaced.parent_path());
  // The symlink gives the probe a path with blanks in both directory and name.
  fs::create_symlink(Probe, spaced);
  Windows::Create_Process(spaced.string(), "x", Environment());
  EXPECT_EQ(Field(Report(output_), "arg:"), (std::vector<std::string>{spaced.string(), "x"}));

  // Found on PATH only: not started.
  Environment_Variable path("PATH", ADA95_BINARY_DIR);
  EXPECT_THROW(Windows::Create_Process("process-probe", "", Environment()), Windows::Process_Creation_Failure);
  EXPECT_THROW(Windows::Create_Process((directory_ / "missing").string(), "a", Environment()),
               Windows::Process_Creation_Failure);
  EXPECT_THROW(Windows::Create_Process(directory_.string(), "", Environment()),
               Windows::Process_Creation_Failure);
  // The fourth argument is the working directory (the cwd check below shows it), and a missing one
  // fails the start.
  EXPECT_THROW(Windows::Create_Process(Probe, "", Environment(), (directory_ / "missing").string()),
               Windows::Process_Creation_Failure);
  EXPECT_THROW(Windows::Create_Process("", "", Environment()), Windows::Process_Creation_Failure);
}

TEST_F(Process, TheChildInheritsOnlyTheStandardDescriptorsAndNoSignalState) {
  // A descriptor opened without close-on-exec, a blocked and an ignored signal.
  const int stray = open("/dev/null", O_RDONLY);
  ASSERT_GE(stray, 3);
  sigset_t blocked, previous;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &blocked, &previous);
  struct sigaction ignore {}, old_action {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGUSR2, &ignore, &old_action);

  Windows::Create_Process(Probe, "", Environment(), directory_.string());

  // Restored at once: the child took its state at creation, and the rest of the process must not
  // run with SIGUSR1 blocked or SIGUSR2 ignored.
  sigaction(SIGUSR2, &old_action, nullptr);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  close(stray);

  const auto lines = Report(output_);
  EXPECT_EQ(Field(lines, "fd:"), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(Field(lines, "SigBlk:"), std::vector<std::string>{"\t0000000000000000"});
  // Signals 32 and 33 belong to the C library's threads, which starts
  // every child with them ignored; every signal a program can use has its
  // default action.
  const auto ignored = Field(lines, "SigIgn:");
  ASSERT_EQ(ignored.size(), 1u);
  // 0x180000000 has bits 31 and 32 set, the bits of signals 32 and 33 (signal n is bit n-1); any
  // other set bit, such as SIGUSR2's, fails.
  EXPECT_EQ(std::stoull(ignored[0], nullptr, 16) & ~0x180000000ull, 0u) << ignored[0];
  EXPECT_EQ(Field(lines, "cwd:"), std::vector<std::string>{directory_.string()});
}

TEST_F(Process, GivenHandlesBecomeTheChildsStandardOnes) {
  const std::string out = (directory_ / "stdout").string();
  // Close-on-exec here, yet the report below lands in this file, so the handle given reaches the
  // child as its standard output.
  const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(file, 3);
  // No PROBE_OUTPUT: the report goes to standard output, here the file.
  Windows::Create_Process(Probe, "to-file", "PROBE_VALUE=piped", "", Windows::No_Handle, file);
  close(file);
  const auto lines = Report(out);
  EXPECT_EQ(Field(lines, "arg:"), (std::vector<std::string>{Probe, "to-file"}));
  EXPECT_EQ(Field(lines, "value:"), std::vector<std::string>{"piped"});
  EXPECT_EQ(Field(lines, "fd:"), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(Process, AnEmptyEnvironmentIsTheCallers) {
  Environment_Variable output("PROBE_OUTPUT", output_.c_str());
  Environment_Variable value("PROBE_VALUE", "inherited");
  // An empty block leaves the child the caller's environment, whose two variables are set only for
  // this call.
  Windows::Create_Process(Probe, "", "");
  EXPECT_EQ(Field(Report(output_), "value:"), std::vector<std::string>{"inherited"});
}

TEST_F(Process, FinishedChildrenLeaveNoZombie) {
  std::vector<std::string> pids;
  for (int i = 0; i < 3; ++i) {
    const std::string file = output_ + std::to_string(i);
    std::string block = "PROBE_OUTPUT=" + file;
    // The last argument is true only for the second child; whichever way it goes, every child must
    // be reaped.
    Windows::Create_Process(Probe, "", block, "", Windows::No_Handle, Windows::No_Handle, Windows::No_Handle,
                            i == 1);
    const auto pid = Field(Report(file), "pid:");
    ASSERT_EQ(pid.size(), 1u);
    pids.push_back(pid[0]);
  }
  // Once a child has ended it is reaped: its process entry goes away.
  for (const std::string& pid : pids) {
    const fs::path entry = fs::path("/proc") / pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::exists(entry) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string state;
    // The third field of the stat file is the state letter, read only for the failure message;
    // once the entry is gone the stream fails and state stays empty.
    std::ifstream(entry / "stat") >> state >> state >> state;
    EXPECT_FALSE(fs::exists(entry)) << "child " << pid << " still there, state " << state;
  }
}

}  // namespace

namespace {

// Recursion that needs about Depth KiB of stack, far beyond a default
// thread's stack for the depths used below.
int Deep(int Depth) {
  // volatile keeps each frame's kilobyte from being optimised away.
  volatile char Frame[1024];
  Frame[0] = static_cast<char>(Depth);
  // Adding and subtracting Frame[0] after the call keeps it from being a tail call, so frames pile
  // up; the result is depth 0's Frame[0], which is 0.
  return Depth == 0 ? Frame[0] : Deep(Depth - 1) + Frame[0] - Frame[0];
}

}  // namespace

TEST(Own_Stack, RunsDeepRecursionAndRaisesWhatTheProcedureRaises) {
  int Result = -1;
  // 512 << 20 is 512 MiB, room for the roughly 98 MiB that 100,000 one-KiB frames need.
  Windows::Run_On_Own_Stack(std::size_t{512} << 20, [&] { Result = Deep(100'000); });
  EXPECT_EQ(Result, 0);

  // An exception thrown on the other stack must reach the caller with its own type.
  EXPECT_THROW(Windows::Run_On_Own_Stack(1 << 20, [] { throw Constraint_Error("inside"); }),
               Constraint_Error);
  // A size the system cannot give is refused before anything runs.
  bool Ran = false;
  // 1 << 62 bytes is 4 EiB, more than any address space, so the thread cannot be made and the
  // procedure never runs.
  EXPECT_THROW(Windows::Run_On_Own_Stack(std::size_t{1} << 62, [&] { Ran = true; }),
               Windows::Thread_Creation_Failure);
  EXPECT_FALSE(Ran);
}
