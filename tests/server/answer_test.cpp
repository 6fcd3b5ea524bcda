// The command loop's step for one request, without a pipe: the replies it
// writes to a channel, whether the connection goes on, and the time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "platform/windows-pipe.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/server.hpp"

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
      {"N", {"<Unexpected internal error"}, true},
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

}  // namespace
