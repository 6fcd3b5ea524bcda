// Names end to end: ada95-server over small units of the test's own, R at a
// name and S for the first error, the log read back after the server ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "server_process.hpp"
#include "test_client.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Testing::Server_Process;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Names_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Server.emplace(std::vector<std::string>{"Names"});
    Server->Use_Pipe_Directory();
    Root = fs::path(Server->Directory()) / "src";
    fs::create_directories(Root);
    Write("standard.ads", "package Standard is\nend Standard;\n");
  }
  void TearDown() override {
    if (!Stopped) Stop();
  }
  void Stop() {
    Stopped = true;
    {
      Client Last("Names");
      EXPECT_EQ(Last.Request("T 0"), End);
    }
    EXPECT_EQ(Server->Wait(), 0);
  }
  void Write(const std::string& Name, const std::string& Text) const { std::ofstream(Root / Name) << Text; }
  std::string Path(const std::string& Name) const { return (Root / Name).string(); }

  std::optional<Server_Process> Server;
  fs::path Root;
  bool Stopped = false;
};

// A procedure calling itself by its own name (its body's region counts for
// the name without a link, the call links it), and a name found nowhere,
// skipped with its traces; then a file cut off right after a name.
TEST_F(Names_Test, OwnNamesSkippedNamesAndACutOffName) {
  Write("p.adb", "procedure P is\nbegin\n   P;\n   Foo.Bar.Baz;\nend P;\n");
  Write("q.adb", "procedure Q is\nbegin\n   Q");
  {
    Client C("Names");
    EXPECT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("S " + Path("p.adb")), (Replies{"No errors found", "."}));
    EXPECT_EQ(C.Request("R " + Path("p.adb") + "<3,4>"), (Replies{"> " + Path("p.adb") + "/1/11", "."}));
    EXPECT_EQ(C.Request("R " + Path("p.adb") + "<4,4>"), End);  // Foo: nothing
    EXPECT_EQ(C.Request("S " + Path("q.adb")),
              (Replies{"<End Of File Error> " + Path("q.adb") + "/3/4", "."}));
    // Served on: p.adb's first error is still none, q.adb's follows.
    EXPECT_EQ(C.Request("S " + Path("p.adb")),
              (Replies{"<End Of File Error> " + Path("q.adb") + "/3/4", "."}));
    EXPECT_EQ(C.Request("R " + Path("p.adb") + "<3,4>").front(), "> " + Path("p.adb") + "/1/11");
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("%%% START SKIP"), 1);
  EXPECT_EQ(Server->Count_Starting("%%% SKIP TOKEN "), 4);
  EXPECT_TRUE(Server->Logged("%%% SKIP TOKEN Baz"));
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace
