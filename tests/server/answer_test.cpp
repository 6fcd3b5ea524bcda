// The command loop's step for one request, without a pipe: the replies it
// writes to a channel, whether the connection goes on, and the time-out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "platform/storage.hpp"
#include "platform/windows-pipe.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"

// The heap's live bytes as the sanitizers' allocator counts them; absent
// (null) in a build without it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using Replies = std::vector<std::string>;

class Collector final : public Server::Reply_Channel {
 public:
  void Write(std::string_view Message) override { Messages.emplace_back(Message); }
  Replies Messages;
};

// A client that has gone: every write fails as the pipe would.
class Vanished final : public Server::Reply_Channel {
 public:
  void Write(std::string_view) override { throw Windows::Pipe::Broken("gone"); }
};

class Answer : public ::testing::Test {
 protected:
  void SetUp() override {
    Pools::Initialize();
    Server::Initialize();
    Ada_95::Server::Clear_Library();
  }
  void TearDown() override { Server::Initialize(); }
};

TEST_F(Answer, RepliesEndAsTheLoopSendsThem) {
  struct Case {
    std::string Request;
    Replies Expected;
    bool Goes_On;
  };
  const Case Cases[] = {
      {"E 5", {"."}, true},
      {"e -1", {"<Command syntax error"}, true},
      {"T 2185", {"Incorrect Timeout (maximum 2184 minutes)", "."}, true},
      {"N", {"0"}, true},
      {"D x", {"0"}, true},
      {"", {"<Unknown command", "."}, true},
      {"Q", {"<Unknown command", "."}, true},
      {"C", {}, false},
  };
  for (const Case& C : Cases) {
    Collector Channel;
    Duration Timeout;
    EXPECT_EQ(Command::Answer(C.Request, Timeout, Channel), C.Goes_On) << C.Request;
    EXPECT_EQ(Channel.Messages, C.Expected) << C.Request;
    EXPECT_EQ(Server::Client_Channel, nullptr) << C.Request;
  }
  EXPECT_EQ(Server::Max_Errors, 5);
}

TEST_F(Answer, TheTimeoutAndAVanishedClient) {
  Collector Channel;
  Duration Timeout;
  EXPECT_TRUE(Command::Answer("T 0", Timeout, Channel));
  EXPECT_EQ(Timeout, Command::Client_Only_Timeout);
  EXPECT_TRUE(Command::Answer("T", Timeout, Channel));
  EXPECT_EQ(Timeout, Duration());
  // A client that cannot take the reply ends the connection, and so does one
  // that cannot take the error reply of a failed request.
  Vanished Gone;
  EXPECT_FALSE(Command::Answer("E 1", Timeout, Gone));
  EXPECT_FALSE(Command::Answer("E x", Timeout, Gone));
  EXPECT_EQ(Server::Max_Errors, 1);
}

// A report writes its location lines to the channel of the request in hand;
// with none there is no client to write to, and the write says so instead of
// going nowhere.
TEST_F(Answer, LinesOfAReportGoToTheRequestsChannelOnly) {
  EXPECT_THROW(Server::Send_To_Client("> a.adb/1/1"), Program_Error);
  Collector Channel;
  Server::Client_Channel = &Channel;
  Server::Send_To_Client("> a.adb/1/1");
  Server::Send_To_Client("");
  Server::Client_Channel = nullptr;
  EXPECT_EQ(Channel.Messages, (Replies{"> a.adb/1/1", ""}));
}

// A client that never sends P again: the same requests over the same files,
// two of them changing before each round, keep the name pool, the object
// pool's buckets and blocks, and the heap where it is counted, as they were
// after the first round. The files: a user of a package and of an instance,
// a unit that stops at its name (read again at every request) and a file
// without a unit (read again whenever it changed).
TEST_F(Answer, RequestsWithoutANewPathKeepMemoryFlat) {
  namespace fs = std::filesystem;
  // The search path is kept folded: a tree spelt in lower case is found as
  // written, so no probe needs the listing of /tmp, which the file resolver
  // keeps once /tmp stands still (in whichever round that happens). Its own
  // listing is dated back, so the resolver keeps it from the first round.
  const fs::path Root = "/tmp/ada95-answer-" + std::to_string(getpid());
  fs::remove_all(Root);
  fs::create_directory(Root);
  const std::vector<std::pair<std::string, std::string>> Files{
      {"standard.ads", "package Standard is\n   type Integer is range 0 .. 10;\nend Standard;\n"},
      {"p.ads", "package P is\n   X : Integer;\nend P;\n"},
      {"g.ads", "generic\n   type T is private;\npackage G is\n   X : T;\nend G;\n"},
      {"i.ads", "with G;\npackage I is new G (Integer);\n"},
      {"m.adb", "with P, I;\nprocedure M is\nbegin\n   P.X := 1;\n   I.X := 2;\nend M;\n"},
      {"stop.ads", "--> Style : Quillmoor\npackage stop is\n   X : Integer;\nend stop;\n"},
      {"none.ads", "--  nothing here\n"}};
  for (const auto& [Name, Text] : Files) std::ofstream(Root / Name) << Text;
  fs::last_write_time(Root, fs::file_time_type::clock::now() - std::chrono::minutes(1));
  const auto At = [&](const char* Name) { return (Root / Name).string(); };
  const std::vector<std::string> Requests{"S " + At("p.ads"),
                                          "S " + At("m.adb"),
                                          "R " + At("m.adb") + "<4,6>",
                                          "R " + At("m.adb") + "<5,6>",
                                          "O " + At("m.adb"),
                                          "N",
                                          "L " + At("p.ads") + "<2,4>",
                                          "A " + At("m.adb"),
                                          "S " + At("stop.ads"),
                                          "R " + At("stop.ads") + "<3,4>",
                                          "S " + At("none.ads"),
                                          "S " + At("i.ads")};
  Library::Unit_Lookup* const Previous = Library::Install(&Library::Loader());
  // Released blocks serve the next loads at once, as in the release build
  // (the sanitizer build's quarantine holds them back for a while).
  for (Storage::Pool* Pool : {&Pools::Object_Pool, &Pools::Name_Pool}) Storage::Set_Quarantine(*Pool, 0);
  Duration Timeout;
  Collector Setting;
  ASSERT_TRUE(Command::Answer("P " + Root.string(), Timeout, Setting));
  ASSERT_TRUE(Command::Answer("X gnat_95", Timeout, Setting));
  ASSERT_TRUE(Command::Answer("P " + Root.string() + ";", Timeout, Setting));
  ASSERT_EQ(Setting.Messages, (Replies{".", ".", "."}));

  struct Figures {
    std::size_t Name_Bytes = 0, Object_Bytes = 0, Buckets = 0, Heap = 0;
  };
  const auto Pool_Bytes = [](const Storage::Pool& Pool) {
    std::size_t Bytes = 0;
    for (Storage::Bucket B = Storage::First_Bucket(Pool); B != nullptr; B = B->Next) Bytes += Storage::Block_Bytes(B);
    return Bytes;
  };
  std::vector<Figures> Rounds;
  Replies First_Replies;
  for (int Round = 0; Round < 6; ++Round) {
    for (int Repeat = 0; Repeat < 10; ++Repeat) {
      fs::last_write_time(Root / "p.ads", fs::last_write_time(Root / "p.ads") + std::chrono::seconds(1));
      fs::last_write_time(Root / "none.ads", fs::last_write_time(Root / "none.ads") + std::chrono::seconds(1));
      Collector Channel;
      for (const std::string& Request : Requests) ASSERT_TRUE(Command::Answer(Request, Timeout, Channel)) << Request;
      if (First_Replies.empty()) First_Replies = Channel.Messages;
      ASSERT_EQ(Channel.Messages, First_Replies) << "round " << Round;
    }
    Rounds.push_back({Pool_Bytes(Pools::Name_Pool), Pool_Bytes(Pools::Object_Pool),
                      Storage::Bucket_Count(Pools::Object_Pool),
                      __sanitizer_get_current_allocated_bytes == nullptr ? 0 : __sanitizer_get_current_allocated_bytes()});
  }
  Library::Install(Previous);
  for (Storage::Pool* Pool : {&Pools::Object_Pool, &Pools::Name_Pool}) {
    Storage::Set_Quarantine(*Pool, Storage::Quarantine_Bytes);
  }
  fs::remove_all(Root);

  // What the requests answer: M analysed, R into P and the instance's
  // generic, L at P's X.
  EXPECT_EQ(First_Replies.at(2), "No errors found");
  EXPECT_EQ(First_Replies.at(4), "> " + At("p.ads") + "/2/4");
  EXPECT_EQ(First_Replies.at(6), "> " + At("g.ads") + "/4/4");
  EXPECT_EQ(First_Replies.at(11), "> " + At("m.adb") + "/4/6");
  for (std::size_t Round = 1; Round < Rounds.size(); ++Round) {
    EXPECT_LE(Rounds[Round].Name_Bytes, Rounds[0].Name_Bytes) << "round " << Round;
    EXPECT_LE(Rounds[Round].Object_Bytes, Rounds[0].Object_Bytes) << "round " << Round;
    EXPECT_LE(Rounds[Round].Buckets, Rounds[0].Buckets) << "round " << Round;
  }
  // The heap holds passing things (replies, the log's texts): the least of
  // the last rounds is compared, with room for less than a byte per request.
  const std::size_t Late_Heap = std::min(Rounds[4].Heap, Rounds[5].Heap);
  EXPECT_LE(Late_Heap, Rounds[0].Heap + 256) << "from " << Rounds[0].Heap;
}

// A pipe whose client stopped reading: it takes messages until Capacity
// bytes are in it, then every write waits out the time-out. Every write
// that reaches it is counted.
class Stalled_Pipe final : public Server::Reply_Channel {
 public:
  explicit Stalled_Pipe(std::size_t Capacity) : Capacity_(Capacity) {}
  void Write(std::string_view Message) override {
    if (Timeouts > 0) ++Writes_After_Timeout;
    if (Held_ + Message.size() > Capacity_) {
      ++Timeouts;
      throw Windows::Pipe::Timeout("the reader took no more within the time-out");
    }
    Held_ += Message.size();
    ++Taken;
  }
  int Taken = 0;
  int Timeouts = 0;
  int Writes_After_Timeout = 0;

 private:
  std::size_t Capacity_;
  std::size_t Held_ = 0;
};

// The program's own analysis, after which the parse writes a report of
// location lines to the request's client and goes on past every failure,
// as a careless handler would.
class Reporting_Chain final : public Library::Analysis::Chain {
 public:
  explicit Reporting_Chain(int Lines) : Lines_(Lines) {}
  Library::Analysis::Pre_Parse_Result Pre_Parse(Library::Library_Entry& Entry) override {
    const Own_Analysis Own(this);
    return Library::Analysis::Pre_Parse(Entry);
  }
  void Parse(Ada_95::Token::Data::Unit_Type* Unit, Language_Mode Mode) override {
    {
      const Own_Analysis Own(this);
      Library::Analysis::Parse(Unit, Mode);
    }
    for (int Line = 1; Line <= Lines_; ++Line) {
      try {
        Server::Send_To_Client("> /a/file/of/the/report.adb/" + std::to_string(Line) + "/4");
      } catch (const std::exception&) {
        ++Failures;
      }
    }
  }
  int Failures = 0;

 private:
  // The program's own chain installed for the length of one call.
  class Own_Analysis {
   public:
    explicit Own_Analysis(Reporting_Chain* Self) : Self_(Self) { Library::Analysis::Install(nullptr); }
    ~Own_Analysis() { Library::Analysis::Install(Self_); }
    Own_Analysis(const Own_Analysis&) = delete;
    Own_Analysis& operator=(const Own_Analysis&) = delete;

   private:
    Reporting_Chain* Self_;
  };
  int Lines_;
};

// A stalled client of a report longer than the pipe's buffer: once a write
// has waited out the time-out the client is gone, and nothing more is sent
// to its pipe, whatever the handler writes after (a second wait per line
// would hold the server for the others), not even the request's error reply
// or its end marker.
TEST_F(Answer, NothingMoreIsSentToAStalledClientAfterATimeout) {
  namespace fs = std::filesystem;
  const fs::path Root = "/tmp/ada95-stalled-" + std::to_string(getpid());
  fs::remove_all(Root);
  fs::create_directory(Root);
  std::ofstream(Root / "standard.ads") << "package Standard is\nend Standard;\n";
  std::ofstream(Root / "m.adb") << "procedure M is\nbegin\n   null;\nend M;\n";
  Library::Unit_Lookup* const Previous = Library::Install(&Library::Loader());
  Reporting_Chain Chain(1'000);
  Library::Analysis::Chain* const Previous_Chain = Library::Analysis::Install(&Chain);
  Duration Timeout = Duration::From_Count(Duration::Small_Per_Second);
  Collector Setting;
  ASSERT_TRUE(Command::Answer("P " + Root.string(), Timeout, Setting));
  Stalled_Pipe Pipe(4'096);
  EXPECT_FALSE(Command::Answer("S " + (Root / "m.adb").string(), Timeout, Pipe));
  Library::Analysis::Install(Previous_Chain);
  Library::Install(Previous);
  fs::remove_all(Root);
  EXPECT_GT(Pipe.Taken, 50);  // the report's first lines
  EXPECT_EQ(Pipe.Timeouts, 1);
  EXPECT_EQ(Pipe.Writes_After_Timeout, 0);
  EXPECT_EQ(Chain.Failures, 1'000 - Pipe.Taken);
}

}  // namespace
