// The request loop in this process, so that the state it leaves behind can be
// looked at: the settings that one client gives are found by the next one.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "test_client.hpp"

namespace {

using Replies = std::vector<std::string>;

// Command::Serve on a thread of its own, with a private pipe directory. On
// the way out a loop that still runs is ended through its own protocol.
class Serving {
 public:
  explicit Serving(const std::string& Pipe_Name, Duration Timeout = Duration()) : Name_(Pipe_Name) {
    char Template[] = "/tmp/ada95-serve-XXXXXX";
    Directory_ = mkdtemp(Template);
    std::filesystem::create_directory(Directory_ / "Source");
    setenv("QUILLMOOR_PIPE_DIR", (Directory_ / "pipes").c_str(), 1);
    Thread_ = std::thread([this, Timeout] {
      try {
        Command::Serve(Name_, 1024, Timeout);
      } catch (...) {
      }
      Done_ = true;
    });
  }
  ~Serving() {
    if (Thread_.joinable()) {
      if (!Done_) {
        try {
          Testing::Client Last(Name_);
          Last.Request("T 0");
        } catch (...) {
        }
      }
      Thread_.join();
    }
    std::error_code Ignored;
    std::filesystem::remove_all(Directory_, Ignored);
  }
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

  std::string Source() const { return (Directory_ / "Source").string(); }
  // Waits for the end of the loop.
  void Join() { Thread_.join(); }

 private:
  std::string Name_;
  std::filesystem::path Directory_;
  std::atomic<bool> Done_{false};
  std::thread Thread_;
};

TEST(Serve, TheNextClientFindsTheSettingsThePreviousOneLeft) {
  Pools::Initialize();
  Server::Initialize();
  Ada_95::Server::Clear_Library();
  Library::Mode = 0;
  {
    Serving Loop("Carried");
    {
      Testing::Client First("Carried");
      for (const std::string& Request :
           std::vector<std::string>{"E 7", "F %r:%c", "I -x", "X Gnat_05", "P " + Loop.Source()}) {
        EXPECT_EQ(First.Request(Request), Replies{"."}) << Request;
      }
      First.Send("C");
      EXPECT_TRUE(First.Closed_By_Server());
    }
    {
      Testing::Client Second("Carried");
      EXPECT_EQ(Second.Request("E -1"), Replies{"<Command syntax error"});
      EXPECT_EQ(Second.Request("X"), Replies{"."});
      EXPECT_EQ(Second.Request("T 0"), Replies{"."});
    }
    Loop.Join();
    EXPECT_EQ(Server::Max_Errors, 7);
    EXPECT_EQ(Server::Location_Format, "%r:%c");
    EXPECT_EQ(Server::Index_Argument, "-x");
    EXPECT_EQ(Server::Source_Path, Loop.Source());
    EXPECT_EQ(Server::Mode, 0);
    EXPECT_EQ(Library::Mode, 2);
    // The handlers see no client once the connection is closed.
    EXPECT_EQ(Server::Client_Channel, nullptr);
  }
  Ada_95::Server::Clear_Library();
  Server::Initialize();
}

// A client that sends requests and never reads their replies fills the
// socket's buffers until the server's reply write blocks. The write waits no
// longer than the time-out in force (here 1.5 s from the start); the
// connection is then closed as one whose client vanished, and the next
// client is served.
TEST(Serve, AClientThatStopsReadingIsDisconnectedAfterTheTimeout) {
  Pools::Initialize();
  Server::Initialize();
  Kit::Log_Capture Log;
  Serving Loop("Stalled", Duration::From_Count(Duration::Small_Per_Second * 3 / 2));
  bool Disconnected = false;
  {
    Testing::Client Stalled("Stalled");
    // The first sends that block wait for the server, which stops reading
    // while its write waits; its closing the connection ends them.
    for (int Sent = 0; Sent < 10'000'000 && !Disconnected; ++Sent) {
      try {
        Stalled.Send("Z");
      } catch (const std::exception&) {
        Disconnected = true;
      }
    }
  }
  EXPECT_TRUE(Disconnected);
  {
    Testing::Client Next("Stalled");
    EXPECT_EQ(Next.Request("Z"), (Replies{"<Unknown command", "."}));
    EXPECT_EQ(Next.Request("T 0"), Replies{"."});
  }
  Loop.Join();
  const auto Records = Log.Records();
  EXPECT_EQ(std::count(Records.begin(), Records.end(), "Client unexpectedly disconnected"), 1);
  EXPECT_EQ(std::count(Records.begin(), Records.end(), "End"), 1);
}

// A client that asks for a report and stops reading: the report's location
// lines fill the pipe until a write waits. After that one time-out (here
// half a second) the connection is dropped and nothing more is written to
// it: no "Internal Error" in place of the report, no second wait. The next
// client, waiting meanwhile, is served.
TEST(Serve, AStalledReaderOfAReportIsReleasedAfterOneTimeout) {
  Pools::Initialize();
  Server::Initialize();
  Ada_95::Server::Clear_Library();
  Kit::Log_Capture Log;
  Serving Loop("Report", Duration::From_Count(Duration::Small_Per_Second / 2));
  std::string Text = "package Many is\n";
  for (int I = 0; I < 5'000; ++I) Text += "   X" + std::to_string(I) + " : Integer;\n";
  Text += "end Many;\n";
  const std::string File = Loop.Source() + "/many.ads";
  std::ofstream(File) << Text;
  {
    Testing::Client Stalled("Report");
    EXPECT_EQ(Stalled.Request("P " + Loop.Source() + ";" ADA95_SOURCE_DIR "/predefined"), Replies{"."});
    Stalled.Send("A " + File);
    Testing::Client Next("Report");
    EXPECT_EQ(Next.Request("T 0"), Replies{"."});
  }
  Loop.Join();
  const auto Records = Log.Records();
  const auto Count = [&](std::string_view Prefix) {
    return std::count_if(Records.begin(), Records.end(),
                         [&](const std::string& R) { return R.starts_with(Prefix); });
  };
  EXPECT_EQ(Count("Client unexpectedly disconnected"), 1);
  EXPECT_EQ(Count("->Internal Error"), 0);
  EXPECT_EQ(Count("!!! Server.Show_Unused"), 0);
  EXPECT_EQ(Count("Command failed"), 0);
  EXPECT_EQ(Count("End"), 1);
  Ada_95::Server::Clear_Library();
  Server::Initialize();
}

}  // namespace
