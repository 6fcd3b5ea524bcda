// Seeded streams of random requests against the server program, through the
// real client on the real pipe: every command letter in both cases and any
// other byte, arguments of random bytes (control bytes and NUL included),
// integers at the edges of the reader, arguments around and far over the
// request size, empty requests, C in the middle of the stream, and search
// paths into a small tree (tree entries, a directory met again through a
// link, a locked directory, letter case, entries that name no directory). Every reply must
// be well formed and, for the commands whose replies are fixed, the right
// one; clients also leave without their replies, and others write bytes that
// are no messages. Afterwards the server still
// answers and ends cleanly on T 0.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/seeded_random.hpp"
#include "platform/windows-pipe-client.hpp"
#include "server/server.hpp"
#include "server_process.hpp"
#include "test_client.hpp"

namespace {

using Kit::Seeded_Random;
using Replies = std::vector<std::string>;

constexpr std::size_t Size = 256;  // the server's request size in these runs

// A small source tree: nested directories, upper case and blanks in names, a
// chain of 40 levels, a link back to the top and a directory nobody may read.
class Source_Tree {
 public:
  Source_Tree() {
    char Template[] = "/tmp/ada95-robust-tree-XXXXXX";
    Top_ = mkdtemp(Template);
    namespace fs = std::filesystem;
    for (const char* Sub : {"src", "src/a", "src/a/b", "src/UPPER", "src/with blank", "lib", "locked"}) {
      fs::create_directories(Top_ / Sub);
    }
    fs::path Deep = Top_ / "deep";
    for (int I = 0; I < 40; ++I) Deep /= "d" + std::to_string(I);
    fs::create_directories(Deep);
    fs::create_directory_symlink(Top_ / "src", Top_ / "src/a/b/loop");
    fs::create_directory_symlink(Top_ / "missing", Top_ / "src/dangling");
    std::ofstream(Top_ / "src/a/p.ads") << "package P is end P;\n";
    std::ofstream(Top_ / "src/file.adb") << "procedure F is begin null; end F;\n";
    ::chmod((Top_ / "locked").c_str(), 0);
  }
  ~Source_Tree() {
    ::chmod((Top_ / "locked").c_str(), 0700);
    std::error_code Ignored;
    std::filesystem::remove_all(Top_, Ignored);
  }
  Source_Tree(const Source_Tree&) = delete;
  Source_Tree& operator=(const Source_Tree&) = delete;

  // One entry of a path list: a directory of the tree (some spelt in other
  // letter case or with "\"), a tree entry ("dir*"), a file, a missing
  // directory, random bytes without "*", or entries that name no directory
  // (skipped).
  std::string Entry(Seeded_Random& R) const {
    const std::string Top = Top_.string();
    const std::vector<std::string> Directories = {
        Top + "/src", Top + "/SRC/A", Top + "/src/upper", Top + "/src/with blank", Top + "/lib",
        Top + "/locked", Top + "/deep", Top + "/src/a/b/loop", Top + "/src/dangling", Top + "/src/file.adb",
        Top + "/nowhere", Top + "\\src\\a", Top + "/src/./a/..", Top + "/src/"};
    switch (R.Below(8)) {
      case 0:
      case 1:
        return R.Pick(Directories);
      case 2:
      case 3:
        return R.Pick(Directories) + "*";
      case 4: {
        std::string Junk;
        for (std::size_t I = R.Below(12); I > 0; --I) {
          const char C = R.Byte();
          Junk += C == '*' ? '?' : C;
        }
        return Junk;
      }
      case 5:
        return R.Pick(std::vector<std::string>{"", " ", "*", " * ", "**"});
      default:
        return "  " + R.Pick(Directories) + (R.Percent(50) ? "*  " : "  ");
    }
  }

  std::string Path_List(Seeded_Random& R) const {
    std::string List = Entry(R);
    for (std::size_t I = R.Below(4); I > 0; --I) List += ";" + Entry(R);
    return List;
  }

 private:
  std::filesystem::path Top_;
};

const std::vector<std::string> Integers = {
    "0",           "-0",          "+5",         "7",            " 7 ",         "\t7",       "7\t",
    "2184",        "2185",        "-1",         "2147483647",   "-2147483648", "2147483648",
    "99999999999999999999", "16#7FFFFFFF#", "16#80000000#", "2#1#E31", "2#1#E30", "1E9", "1E10",
    "1e99999",     "10E-1",       "16#",        "#",            "_1",          "1_",        "1__0",
    "2#2#",        "17#1#",       "1#1#",       "0x10",         "1.5",         "--1",       "+-1",
    "16:FF:",      "16#ff#",      "36#Z#",      "0E5",          "16#0#",       "0_0",       "",
    "ten",         "1 1",         "1;",         std::string("1\0", 2)};

std::string Random_Bytes(Seeded_Random& R, std::size_t Length) {
  std::string Text;
  for (std::size_t I = 0; I < Length; ++I) Text += R.Byte();
  return Text;
}

// T with a value that sets no time-out of zero (that would end the server
// after this client): the reader gives 0, or another value, or fails.
std::string Timeout_Argument(Seeded_Random& R) {
  for (;;) {
    const std::string Argument = R.Percent(80) ? R.Pick(Integers) : Random_Bytes(R, R.Below(6));
    try {
      if (Server::Integer_Of(Argument) == 0 && !Argument.empty()) continue;
    } catch (const std::exception&) {
    }
    // Blanks around the argument do not count; blanks only are "forever".
    return Argument;
  }
}

std::string Request(Seeded_Random& R, const Source_Tree& Tree) {
  static const std::string Letters = "TtPpXxEeFfIiUuCcSsRrLlAaOoNnDdPpPpXx";
  if (R.Percent(4)) return "";
  char Letter = R.Percent(75) ? Letters[R.Below(Letters.size())] : R.Byte();
  const char Upper = (Letter >= 'a' && Letter <= 'z') ? static_cast<char>(Letter - 32) : Letter;
  // C closes the connection: keep it rarer than the rest.
  if (Upper == 'C' && R.Percent(70)) Letter = 'E';
  std::string Argument;
  switch (Upper) {
    case 'T':
      Argument = Timeout_Argument(R);
      break;
    case 'P':
      Argument = R.Percent(90) ? Tree.Path_List(R) : "";
      break;
    case 'E':
      Argument = R.Pick(Integers);
      break;
    case 'X':
      Argument = R.Pick(std::vector<std::string>{"Gnat", "gnat_95", "GNAT_05;", "Gnat_05;;", "", "Gnat 95",
                                                 "Gnat_95\t", Random_Bytes(R, 8)});
      break;
    case 'F':
      Argument = R.Pick(std::vector<std::string>{"%f/%r/%c", "%", "%%", "%q", "%c%c%c%c", std::string(200, '%'),
                                                 Random_Bytes(R, 20)});
      break;
    case 'U':
      Argument = R.Pick(std::vector<std::string>{"matching", "MATCHING", " Matching ", "match", "", "matching;"});
      break;
    default:
      Argument = Random_Bytes(R, R.Below(30));
      break;
  }
  // Any command but T and P (whose arguments are chosen above, so that no
  // time-out of zero and no walk of a foreign tree is asked) may get junk,
  // an argument near the request size, or one far beyond it.
  if (Upper != 'T' && Upper != 'P') {
    if (R.Percent(8)) Argument = Random_Bytes(R, R.Below(40));
    if (R.Percent(6)) Argument.resize(R.Percent(80) ? Size - 4 + R.Below(6) : Size * (2 + R.Below(300)), 'a');
  }
  const std::string Gap = R.Pick(std::vector<std::string>{"", " ", "  "});
  return std::string(1, Letter) + Gap + Argument;
}

// The first fault of Reply to Request; "" when none. The commands whose
// replies are fixed by their argument alone must give one of their replies;
// the others must end as the protocol says.
std::string Fault_Of(const std::string& Request, const Replies& Reply) {
  const char Letter = Request.empty() ? '\0' : Request[0];
  const char Upper = (Letter >= 'a' && Letter <= 'z') ? static_cast<char>(Letter - 32) : Letter;
  for (const std::string& Message : Reply) {
    if (Message.empty()) return "an empty message";
  }
  const Replies Done{"."};
  const Replies Syntax{"<Command syntax error"};
  const auto One_Of = [&](std::initializer_list<Replies> Allowed) {
    for (const Replies& A : Allowed) {
      if (Reply == A) return true;
    }
    return false;
  };
  bool Right = true;
  switch (Upper) {
    case 'C':
      Right = Reply.empty();
      break;
    case 'T':
      Right = One_Of({Done, {"Incorrect Timeout (maximum 2184 minutes)", "."}});
      break;
    case 'E':
    case 'U':
      Right = One_Of({Done, Syntax});
      break;
    case 'X':
    case 'P':
    case 'F':
    case 'I':
      Right = One_Of({Done});
      break;
    case 'N':
    case 'D':
      Right = Reply.size() == 1;
      break;
    case 'S':
    case 'R':
    case 'L':
    case 'A':
    case 'O':
      Right = !Reply.empty() && Windows::Pipe::Client::Ends_Reply(Reply.back());
      break;
    default:
      Right = One_Of({{"<Unknown command", "."}});
      break;
  }
  if (Right) return {};
  std::string Fault = "reply";
  for (const std::string& Message : Reply) Fault += " \"" + Message + "\"";
  return Fault;
}

std::string Escaped(const std::string& Text) {
  std::string Shown;
  for (const char C : Text.substr(0, 100)) {
    const auto U = static_cast<unsigned char>(C);
    if (U < 32 || U >= 127) {
      char Hex[8];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", U);
      Shown += Hex;
    } else {
      Shown += C;
    }
  }
  return Text.size() > 100 ? Shown + "... (" + std::to_string(Text.size()) + " bytes)" : Shown;
}

TEST(Server_Robustness, RandomRequestsLeaveTheServerServing) {
  const Source_Tree Tree;
  Testing::Server_Process Server({"Robust", std::to_string(Size)});
  Server.Use_Pipe_Directory();
  Windows::Pipe::Client::Session Client("Robust");
  int Closed = 0;
  long Answered = 0;
  for (std::uint64_t Seed = 1; Seed <= 6; ++Seed) {
    Seeded_Random R(5000 + Seed);
    for (int Step = 1; Step <= 200; ++Step) {
      const std::string Text = Request(R, Tree);
      const std::string Where = "seed " + std::to_string(5000 + Seed) + ", request " + std::to_string(Step) +
                                " \"" + Escaped(Text) + "\": ";
      try {
        if (R.Percent(2)) {
          // A client that sends and leaves without its reply.
          Client.Send(Text);
          Client.Close();
          continue;
        }
        if (Text.size() > Size) {
          // Read to its end, then the connection is closed.
          Client.Send(Text);
          EXPECT_THROW(Client.Receive(), Windows::Pipe::Broken) << Where;
          Client.Close();
          ++Closed;
          continue;
        }
        const Replies Reply = Client.Ask(Text);
        ++Answered;
        const std::string Fault = Fault_Of(Text, Reply);
        ASSERT_EQ(Fault, "") << Where;
      } catch (const std::exception& X) {
        FAIL() << Where << X.what();
      }
    }
  }
  EXPECT_GT(Closed, 0);
  // Clients that write bytes which are no messages: lengths of any value
  // (huge ones too), messages cut short, valid messages and then junk. No T
  // (whose value could be zero) and no "*" (a tree walk) can be formed.
  Client.Close();
  for (std::uint64_t Seed = 1; Seed <= 30; ++Seed) {
    Seeded_Random R(7000 + Seed);
    std::string Bytes;
    for (std::size_t Part = 1 + R.Below(4); Part > 0; --Part) {
      const std::uint32_t Length = R.Percent(30)   ? static_cast<std::uint32_t>(R.Next())
                                   : R.Percent(50) ? static_cast<std::uint32_t>(R.Below(Size + 8))
                                                   : static_cast<std::uint32_t>(R.Below(8));
      for (int Shift = 0; Shift < 32; Shift += 8) Bytes += static_cast<char>(Length >> Shift);
      Bytes += Random_Bytes(R, std::min<std::size_t>(Length, R.Below(2 * Size)));
    }
    for (char& C : Bytes) {
      if (C == 'T' || C == 't' || C == '*') C = '?';
    }
    Testing::Send_Raw(Server.Pipe_Directory() + "/robust", Bytes);
    EXPECT_EQ(Client.Ask("E 3"), Replies{"."}) << "raw seed " << 7000 + Seed;
    Client.Close();
  }
  EXPECT_EQ(Client.Ask("T 10"), Replies{"."});
  EXPECT_EQ(Client.Ask("C"), Replies{});
  EXPECT_EQ(Client.Ask("T 0"), Replies{"."});
  Client.Close();
  EXPECT_EQ(Server.Wait(), 0);
  EXPECT_TRUE(Server.Logged("End"));
  EXPECT_EQ(Server.Count_Starting("Execute"), 0);
  // Every request answered was logged, and every one over the size was
  // refused.
  EXPECT_GE(Server.Count_Starting("<-"), Answered + 3);
  EXPECT_GE(Server.Count_Starting("Read: Exception = WINDOWS.PIPE.MORE_DATA"), Closed);
}

}  // namespace
