#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.hpp"
#include "platform/unsigned.hpp"
#include "platform/windows-files-io.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"
#include "platform/windows.hpp"

namespace fs = std::filesystem;

namespace {

// Run once, by the next flock of this program, before it locks: the seam
// that puts another process's step between two of Create_Held's.
std::function<void()> Before_Next_Lock;

}  // namespace

// Every flock of this program, the platform's included, comes here (a
// definition of the program's own comes before the C library's) and takes
// the lock through the system call.
extern "C" int flock(int fd, int operation) noexcept {
  if (Before_Next_Lock) {
    const std::function<void()> step = std::move(Before_Next_Lock);
    Before_Next_Lock = nullptr;
    step();
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

const std::string Header = "Windows Registry Editor Version 5.00\r\n";
const std::string Server_Key = "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server]\r\n";

std::string Quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') result += '\\';
    result += c;
  }
  return result + "\"";
}

// A registry directory and a log directory of their own; the program's
// version record is the server's.
class Log_File : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ada95-log-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::setenv("QUILLMOOR_REGISTRY_DIR", dir_.c_str(), 1);
    Windows::Registry::Initialize();
    Windows::Version::Initialize(ADA95_BINARY_DIR "/ada95-server");
  }
  void TearDown() override {
    Log::Close();
    ::unsetenv("QUILLMOOR_REGISTRY_DIR");
    fs::remove_all(dir_);
  }

  // user.reg (or system.reg) naming the log file Path under Key, with an
  // optional "Log Limit" line.
  void Configure(const std::string& path, const std::string& limit_line = "", bool machine = false,
                 const std::string& key = Server_Key) {
    std::string section = key;
    if (machine) section.replace(section.find("HKEY_CURRENT_USER"), 17, "HKEY_LOCAL_MACHINE");
    Write_File(machine ? "system.reg" : "user.reg",
               Header + section + "\"Log\"=" + Quoted(path) + "\r\n" + limit_line);
  }
  void Write_File(const std::string& name, const std::string& content) const {
    std::ofstream(fs::path(dir_) / name, std::ios::binary) << content;
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // The lines of a log file without their CR LF; every line must end in one.
  std::vector<std::string> Lines(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
      const std::size_t end = content.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "unterminated line in " << name;
      if (end == std::string::npos) break;
      lines.push_back(content.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  // The record texts of lines, after checking each record's prefix.
  static std::vector<std::string> Texts(const std::vector<std::string>& lines) {
    static const std::regex prefix(R"(^ (\d+)\.\d{4} \(([0-9A-F]{4})\) => )");
    std::vector<std::string> texts;
    for (const std::string& line : lines) {
      std::smatch match;
      if (std::regex_search(line, match, prefix)) {
        texts.push_back(match.suffix());
      } else {
        texts.push_back("<notice> " + line);
      }
    }
    return texts;
  }

  std::string dir_;
};

}  // namespace

TEST_F(Log_File, RecordsHaveTheTimeThreadAndEscapedText) {
  Configure(Path("server.log"));
  Log::Open(false);
  Log::Write("plain");
  Log::Write(std::string("tab\there\x7F nul\0 line\r\nforged ", 28) + "\xE9");
  Log::Write_Exception("Library.Add", Constraint_Error("index 7"));
  Log::Close();
  Log::Write("after close");

  const std::vector<std::string> lines = Lines("server.log");
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<std::string> texts = Texts(lines);
  EXPECT_EQ(texts[0], "Ada95 Server version 0.1.0");
  EXPECT_EQ(texts[1].rfind("Log created ", 0), 0u) << texts[1];
  EXPECT_GT(texts[1].size(), std::string("Log created ").size());
  EXPECT_EQ(texts[2], "plain");
  EXPECT_EQ(texts[3], "tab\\x09here\\x7F nul\\x00 line\\x0D\\x0Aforged \xE9");
  EXPECT_EQ(texts[4], "Library.Add: Exception = CONSTRAINT_ERROR: index 7");

  // The thread field is the low 16 bits of this thread's id; the seconds are
  // those since local midnight.
  const std::string thread = Unsigned::Hex_Image(static_cast<std::uint16_t>(Windows::Thread_Id() & 0xFFFF));
  const Windows::Time now = Windows::Local_Time();
  const long seconds_now = now.Hour * 3600L + now.Minute * 60L + now.Second;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.substr(line.find(" (") + 2, 4), thread) << line;
    const long seconds = std::stol(line.substr(1));
    EXPECT_TRUE(seconds <= seconds_now && (seconds_now - seconds < 5 || seconds_now < 5)) << line;
  }
  EXPECT_EQ(fs::status(Path("server.log")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Log_File, RollsOverAtTheLimitWithTwoNoticeLines) {
  fs::create_directories(Path("logs.d"));
  const std::string log = Path("logs.d/x.log");
  const std::string overflow = Path("logs.d/x_2.log");
  std::ofstream(overflow) << "left by an earlier run\r\n";
  Configure(log, "\"Log Limit\"=dword:00000003\r\n");
  Log::Open(false);
  EXPECT_FALSE(fs::exists(overflow)) << "an earlier overflow file is deleted at open";
  Log::Write("r1");  // header 2 + 1: the file is full
  Log::Write("r2");
  Log::Close();
  const std::vector<std::string> notices = {"<notice> The log file reached it's maximum size of 3 records",
                                            "<notice> These records are now stored in the file " + overflow};
  const std::vector<std::string> first = Texts(Lines("logs.d/x_2.log"));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2], "r1");
  EXPECT_EQ(Texts(Lines("logs.d/x.log")), (std::vector<std::string>{notices[0], notices[1], "r2"}));

  Log::Open(false);
  for (const char* text : {"s1", "s2", "s3"}) Log::Write(text);
  Log::Close();
  EXPECT_EQ(Texts(Lines("logs.d/x_2.log")), (std::vector<std::string>{notices[0], notices[1], "s2"}))
      << "the second roll-over replaces the overflow file";
  EXPECT_EQ(Texts(Lines("logs.d/x.log")), (std::vector<std::string>{notices[0], notices[1], "s3"}));
}

// A roll-over moves only the file the log holds. Its name deleted under it
// and taken by another holder: that file is left whole and the log goes on
// beside it; deleted and left free: the log takes the name anew.
TEST_F(Log_File, ARollOverMovesOnlyTheFileTheLogHolds) {
  Configure(Path("x.log"), "\"Log Limit\"=dword:00000003\r\n");
  Log::Open(false, "two");
  Log::Write("r1");  // header 2 + 1: the file is full
  fs::remove(Path("x.log"));
  Windows::Files::IO::Handle other = Windows::Files::IO::Create_Held(Path("x.log"));
  ASSERT_TRUE(other.Is_Open());
  Windows::Files::IO::Put_Line(other, "the other's record");
  Windows::Files::IO::Flush(other);
  Log::Write("r2");
  Log::Write("r3");
  Log::Write("r4");  // the file beside is full: it moves to its own overflow name
  Log::Close();
  EXPECT_EQ(Lines("x.log"), std::vector<std::string>{"the other's record"});
  EXPECT_FALSE(fs::exists(Path("x_2.log")));
  EXPECT_EQ(Texts(Lines("x_2-two.log")),
            (std::vector<std::string>{"The log file " + Path("x.log") + " is written by another process: this one writes here",
                                      "r2", "r3"}));
  EXPECT_EQ(Texts(Lines("x-two.log")).back(), "r4");
  Windows::Files::IO::Close(other);

  fs::remove(Path("x.log"));
  Log::Open(false, "two");
  Log::Write("s1");
  fs::remove(Path("x.log"));
  Log::Write("s2");
  Log::Close();
  EXPECT_EQ(Texts(Lines("x.log")), std::vector<std::string>{"s2"});
  EXPECT_FALSE(fs::exists(Path("x_2.log")));
}

TEST_F(Log_File, BackslashesInTheLogPathAreSeparators) {
  fs::create_directories(Path("sub.d"));
  std::string log = Path("sub.d\\y.log");
  Configure(log, "\"Log Limit\"=dword:00000002\r\n");
  Log::Open(false);
  Log::Write("r");
  Log::Close();
  EXPECT_EQ(Texts(Lines("sub.d/y.log")),
            (std::vector<std::string>{"<notice> The log file reached it's maximum size of 2 records",
                                      "<notice> These records are now stored in the file " + Path("sub.d/y_2.log"), "r"}));
}

TEST_F(Log_File, LimitZeroNeverRollsOverAndKeepsAnOldOverflowFile) {
  std::ofstream(Path("x_2.log")) << "old\r\n";
  Configure(Path("x.log"), "\"Log Limit\"=dword:00000000\r\n");
  Log::Open(false);
  for (int i = 0; i < 10; ++i) Log::Write("record");
  Log::Close();
  EXPECT_EQ(Lines("x.log").size(), 12u);
  EXPECT_EQ(Lines("x_2.log"), std::vector<std::string>{"old"});
}

TEST(Log_Names, OverflowNameGoesBeforeTheLastDotOfTheFileName) {
  struct Case {
    const char* file;
    const char* overflow;
  } cases[] = {
      {"/var/log/x.log", "/var/log/x_2.log"},
      {"/home/u/.cache/srv/log", "/home/u/.cache/srv/log_2"},
      {"/home/u/.srvlog", "/home/u/.srvlog_2"},
      {"/logs.d/server", "/logs.d/server_2"},
      {"C:\\logs.d\\server", "C:\\logs.d\\server_2"},
      {"C:\\temp\\server.log", "C:\\temp\\server_2.log"},
      {"a.b.c", "a.b_2.c"},
      {"log", "log_2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Overflow_Name_Of(c.file), c.overflow) << c.file;
}

TEST(Log_Names, FilesBesideTakeTheTagWhereTheOverflowMarkGoes) {
  struct Case {
    const char* file;
    const char* tag;
    const char* beside;
  } cases[] = {
      {"/var/log/x.log", "one", "/var/log/x-one.log"},
      {"/var/log/x_2.log", "one", "/var/log/x_2-one.log"},
      {"/home/u/.srvlog", "Two", "/home/u/.srvlog-Two"},
      {"/logs.d/server", "a.b", "/logs.d/server-a.b"},
      {"x.log", "a/b\\c", "x-a_b_c.log"},
      {"x.log", "one-4242", "x-one-4242.log"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Beside_Name_Of(c.file, c.tag), c.beside) << c.file << " " << c.tag;
}

// Another live process's log (held here as that process holds it) is never
// emptied, written or moved: this one writes the file beside it named after
// its instance, then the one named after its instance and process, each with
// an overflow file of its own; a file that nobody holds is taken anew.
TEST_F(Log_File, AFileThatAnotherProcessHoldsIsLeftToIt) {
  std::ofstream(Path("x_2.log")) << "the other's overflow\r\n";
  std::ofstream(Path("x-two.log")) << "left by an earlier run\r\n";
  Windows::Files::IO::Handle other = Windows::Files::IO::Create_Held(Path("x.log"));
  ASSERT_TRUE(other.Is_Open());
  Windows::Files::IO::Put_Line(other, "the other's record");
  Windows::Files::IO::Flush(other);
  Configure(Path("x.log"), "\"Log Limit\"=dword:00000004\r\n");
  Log::Open(false, "two");
  for (const char* text : {"r1", "r2"}) Log::Write(text);
  Log::Close();
  EXPECT_EQ(Lines("x.log"), std::vector<std::string>{"the other's record"});
  EXPECT_EQ(Lines("x_2.log"), std::vector<std::string>{"the other's overflow"});
  const std::vector<std::string> full = Texts(Lines("x_2-two.log"));
  ASSERT_EQ(full.size(), 4u);
  EXPECT_EQ(full[2], "The log file " + Path("x.log") + " is written by another process: this one writes here");
  EXPECT_EQ(full[3], "r1");
  EXPECT_EQ(Texts(Lines("x-two.log")),
            (std::vector<std::string>{"<notice> The log file reached it's maximum size of 4 records",
                                      "<notice> These records are now stored in the file " + Path("x_2-two.log"),
                                      "r2"}));

  // Both held: the instance's and this process's file.
  Windows::Files::IO::Handle same_name = Windows::Files::IO::Create_Held(Path("x-two.log"));
  ASSERT_TRUE(same_name.Is_Open());
  Log::Open(false, "two");
  Log::Write("r3");
  Log::Close();
  const std::string own = "x-two-" + std::to_string(::getpid()) + ".log";
  EXPECT_EQ(Texts(Lines(own)).back(), "r3");
  Windows::Files::IO::Close(same_name);

  // Once the other process is gone, the file is taken anew; an overflow
  // file that a live process holds is not deleted.
  Windows::Files::IO::Close(other);
  Windows::Files::IO::Handle held_overflow = Windows::Files::IO::Create_Held(Path("x_2.log"));
  ASSERT_TRUE(held_overflow.Is_Open());
  Log::Open(false, "two");
  Log::Write("r4");
  Log::Close();
  EXPECT_EQ(Texts(Lines("x.log")).back(), "r4");
  EXPECT_EQ(Lines("x.log").size(), 3u);
  EXPECT_TRUE(fs::exists(Path("x_2.log")));
}

// A file is taken only while its name still denotes it. Another process
// rolls its log over: it holds the file, renames it to its overflow name and
// lets it go. A file opened by the name before such a rename and locked
// after it is that process's overflow file: taken, it would be emptied and
// written where no name leads, and the next roll-over would replace it (both
// logs' records lost). The roll-over is made to fall exactly between
// Create_Held's open and its lock (Before_Next_Lock), so the case is met at
// every run, whatever the machine's load.
TEST_F(Log_File, AFileRenamedAwayBeforeItIsLockedIsNotTaken) {
  namespace IO = Windows::Files::IO;
  const std::string name = Path("x.log");
  const std::string overflow = Path("x_2.log");
  IO::Handle other = IO::Create_Held(name);
  ASSERT_TRUE(other.Is_Open());
  IO::Put_Line(other, "the other's record");
  IO::Flush(other);
  Before_Next_Lock = [&] {
    fs::rename(name, overflow);
    IO::Close(other);
  };
  IO::Handle file = IO::Create_Held(name);
  EXPECT_EQ(Before_Next_Lock, nullptr) << "Create_Held took no lock";
  EXPECT_FALSE(file.Is_Open()) << "the other's overflow file was taken";
  EXPECT_EQ(Lines("x_2.log"), std::vector<std::string>{"the other's record"});
  // The name, free now, gives a file of its own.
  IO::Handle fresh = IO::Create_Held(name);
  ASSERT_TRUE(fresh.Is_Open());
  EXPECT_TRUE(IO::Denotes(name, fresh));
  IO::Close(fresh);
  EXPECT_EQ(Lines("x_2.log"), std::vector<std::string>{"the other's record"});
}

// Only a regular file is deleted as a stale overflow file: whatever else
// sits on the name is neither opened nor removed.
TEST_F(Log_File, DeletingAnOverflowFileLeavesAnythingButARegularFile) {
  ASSERT_EQ(::mkfifo(Path("fifo_2.log").c_str(), 0600), 0);
  ASSERT_TRUE(fs::create_directory(Path("folder_2.log")));
  for (const char* name : {"fifo_2.log", "folder_2.log"}) {
    EXPECT_FALSE(Windows::Files::IO::Delete_Unless_Held(Path(name))) << name;
    EXPECT_TRUE(fs::exists(Path(name))) << name;
  }
  std::ofstream(Path("plain_2.log")) << "stale\r\n";
  EXPECT_TRUE(Windows::Files::IO::Delete_Unless_Held(Path("plain_2.log")));
  EXPECT_FALSE(fs::exists(Path("plain_2.log")));
  EXPECT_TRUE(Windows::Files::IO::Delete_Unless_Held(Path("missing_2.log")));
}

// A file of another user on the log's name is refused untouched, even where
// this process may write it.
TEST_F(Log_File, AnotherUsersFileIsRefusedBeforeItIsEmptied) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give a file to another user";
  std::ofstream(Path("x.log")) << "another user's record\r\n";
  ASSERT_EQ(::chown(Path("x.log").c_str(), 4242, 4242), 0);
  ASSERT_EQ(::chmod(Path("x.log").c_str(), 0666), 0);
  EXPECT_THROW(Windows::Files::IO::Create_Held(Path("x.log")), Windows::Files::IO::Creation_Failure);
  EXPECT_EQ(Lines("x.log"), std::vector<std::string>{"another user's record"});
  struct stat st {};
  ASSERT_EQ(::stat(Path("x.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u);
}

// Every record goes to the end of the file, wherever the file's end is now:
// a file emptied under the log gets no hole of NUL bytes before the next
// record.
TEST_F(Log_File, RecordsAreAppendedAtTheFilesEnd) {
  Configure(Path("append.log"));
  Log::Open(true);
  Log::Write(std::string(2000, 'a'));
  fs::resize_file(Path("append.log"), 0);
  Log::Write("after");
  Log::Close();
  EXPECT_EQ(Texts(Lines("append.log")), std::vector<std::string>{"after"});
}

TEST_F(Log_File, IsSilentWhenNothingIsConfigured) {
  Log::Write("before open");
  const std::string log = Path("silent.log");
  const std::string configurations[] = {
      "",                                                        // no registry file
      Header,                                                    // no key
      Header + Server_Key + "\"Other\"=\"x\"\r\n",               // no "Log" value
      Header + Server_Key + "\"Log\"=hex(2):2f,00,74,00\r\n",    // another type
      Header + Server_Key + "\"Log\"=" + Quoted("/" + std::string(249, 'l')) + "\r\n",  // too long
      Header + "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Other]\r\n\"Log\"=" + Quoted(log) + "\r\n",
  };
  for (const std::string& registry : configurations) {
    if (registry.empty()) {
      fs::remove(Path("user.reg"));
    } else {
      Write_File("user.reg", registry);
    }
    Log::Open(false);
    Log::Write("nothing");
    Log::Write_Exception("Here", Program_Error());
    Log::Close();
    EXPECT_FALSE(fs::exists(log)) << registry;
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"user.reg"});
}

TEST_F(Log_File, IsFoundUnderTheLocalMachineAndRestoresTheRegistryState) {
  Configure(Path("machine.log"), "", true);
  Write_File("user.reg", Header + "[HKEY_CURRENT_USER\\Software\\Saved]\r\n");
  Windows::Registry::Open_Key("software\\saved");
  Log::Open(false);
  Log::Close();
  EXPECT_EQ(Lines("machine.log").size(), 2u);
  EXPECT_FALSE(Windows::Registry::Root_Is_Machine());
  EXPECT_EQ(Windows::Registry::Key_Name(), u"Software\\Saved");
}

TEST_F(Log_File, WithoutAVersionRecordTheKeyIsTheProgramName) {
  Windows::Version::Initialize(Path("no-such-program"));
  Configure(Path("own.log"), "", false, "[HKEY_CURRENT_USER\\Software\\Quillmoor\\test-platform]\r\n");
  Log::Open(false);
  Log::Close();
  const std::vector<std::string> texts = Texts(Lines("own.log"));
  ASSERT_EQ(texts.size(), 1u) << "no version record";
  EXPECT_EQ(texts[0].rfind("Log created ", 0), 0u);
}

TEST_F(Log_File, NeverRaisesWhenTheFileCannotBeMade) {
  fs::create_directories(Path("a-directory"));
  std::ofstream(Path("target")) << "keep";
  fs::create_symlink(Path("target"), Path("link.log"));
  for (const std::string& log : {Path("a-directory"), Path("missing/dir/x.log"), Path("link.log")}) {
    Configure(log);
    Log::Open(false);
    Log::Write("x");
    Log::Close();
  }
  EXPECT_TRUE(fs::is_directory(Path("a-directory")));
  EXPECT_FALSE(fs::exists(Path("missing")));
  std::ifstream target(Path("target"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "keep") << "the link is never followed";
}

TEST_F(Log_File, StopsQuietlyWhenTheDiskRefuses) {
  // The file-size limit makes every write past 2000 bytes fail (EFBIG).
  Configure(Path("full.log"));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 2000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Log::Open(true);  // flush each record: the refusal shows at once
  for (int i = 0; i < 100; ++i) Log::Write(std::string(60, 'r'));
  Log::Write_Exception("Here", Program_Error());
  Log::Close();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_LE(fs::file_size(Path("full.log")), 2000u);

  // A roll-over whose move fails (the overflow name is a directory that is
  // not empty) stops the log too.
  fs::create_directories(Path("busy_2.log/inside"));
  Configure(Path("busy.log"), "\"Log Limit\"=dword:00000003\r\n");
  Log::Open(false);
  for (int i = 0; i < 5; ++i) Log::Write("r");
  Log::Close();
  EXPECT_EQ(Lines("busy.log").size(), 3u);
  EXPECT_TRUE(fs::is_directory(Path("busy_2.log/inside")));
}

TEST_F(Log_File, RecordsOfSeveralThreadsNeverInterleave) {
  Configure(Path("threads.log"), "\"Log Limit\"=dword:00000050\r\n");
  Log::Open(false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) Log::Write("thread " + std::to_string(t) + " record " + std::string(40, 'x'));
    });
  }
  for (auto& thread : threads) thread.join();
  Log::Close();
  for (const char* file : {"threads.log", "threads_2.log"}) {
    for (const std::string& text : Texts(Lines(file))) {
      EXPECT_TRUE(std::regex_match(text, std::regex("thread \\d record x{40}|<notice> .*"))) << text;
    }
  }
}

namespace {
std::vector<std::string> Echoed;
void Echo_Into_Vector(std::string_view Text) noexcept { Echoed.emplace_back(Text); }
}  // namespace

TEST_F(Log_File, EchoSeesEveryRecordTextOpenOrNot) {
  Echoed.clear();
  const Log::Echo_Procedure Previous = Log::Set_Echo(Echo_Into_Vector);
  Log::Write("closed");
  Configure(Path("echo.log"), "", false);
  Log::Open(false);
  Log::Write("open\x01");
  Log::Write_Exception("Here", Program_Error());
  Log::Close();
  EXPECT_EQ(Log::Set_Echo(Previous), &Echo_Into_Vector);
  Log::Write("after");
  ASSERT_GE(Echoed.size(), 4u);
  EXPECT_EQ(Echoed.front(), "closed");
  EXPECT_EQ(Echoed[Echoed.size() - 2], "open\x01") << "the echo gets the text unescaped";
  EXPECT_EQ(Echoed.back(), "Here: Exception = PROGRAM_ERROR");
}
