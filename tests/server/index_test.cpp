// The messages of the index-server client in this process, against a pipe
// end that the test holds: the peer's answers are written before each
// message, so no thread is needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/pipe-folder.hpp"
#include "platform/pipe_support.hpp"
#include "server/server.hpp"

namespace {

namespace Pipe = Windows::Pipe;
using Pipe_Support::Seconds;

class Index_Client : public ::testing::Test {
 protected:
  void SetUp() override {
    Pipe_Support::Background Waiting(
        [&] { Pipe::Open(Peer, Server::Index_Pipe_Name, true, Pipe::Direction::Duplex, 4096, Seconds(10)); });
    // The client end as the server opens it: its buffer holds 1024 bytes.
    ASSERT_TRUE(Folder.Wait_For("lorvex_v1.1"));
    Server::Open_Index_Pipe();
    Waiting.Join();
  }
  void TearDown() override {
    Server::Close_Index_Pipe();
    Pipe::Close(Peer);
  }
  void Answer(const std::string& Bytes) { Pipe_Support::Send(Peer, Bytes); }
  std::string Received() { return Pipe_Support::Take(Peer, 4096, Seconds(10)); }

  Kit::Pipe_Folder Folder;
  Pipe::Handle Peer = nullptr;
};

TEST_F(Index_Client, AnswersThatAcknowledgeAndAnswersThatDoNot) {
  struct Case {
    std::string Answer;
    bool Acknowledges;
  };
  const Case Cases[] = {
      {"\x06", true},
      {std::string(1, '\0'), true},
      {"A", true},
      {"\x06\x41", true},
      {"\x06" + std::string(5000, 'x'), true},  // longer than the buffer: its first byte decides
      {"\x41\x42", false},
      {"", false},
      {"A" + std::string(5000, 'x'), false},
  };
  for (const Case& C : Cases) {
    Answer(C.Answer);
    if (C.Acknowledges) {
      EXPECT_NO_THROW(Server::Send_Byte(7)) << C.Answer.size();
    } else {
      EXPECT_THROW(Server::Send_Byte(7), Server::Protocol_Error) << C.Answer.size();
    }
    EXPECT_EQ(Received(), "\x07");
  }
}

TEST_F(Index_Client, TextsUpToTheBufferAndTheOtherKinds) {
  const std::string Longest(Server::Index_Buffer_Size, 't');
  Answer("\x06");
  Server::Send_Text(Longest, false);
  EXPECT_EQ(Received(), Longest);
  // One byte more: refused before anything is written.
  EXPECT_THROW(Server::Send_Text(Longest + "t", false), Server::Protocol_Error);

  Answer("\x06");
  Answer("\x06");
  Answer("\x06");
  Server::Send_Reference(std::string(1100, 'r'), 1'048'575, 4095);
  EXPECT_EQ(Received(), std::string(1024, 'r'));
  EXPECT_EQ(Received(), std::string("\xff\xff\x0f\x00", 4));
  EXPECT_EQ(Received(), std::string("\xff\x0f\x00\x00", 4));

  Answer("\x06");
  Server::Send_Integer(-2);
  EXPECT_EQ(Received(), std::string("\xfe\xff\xff\xff", 4));

  Answer("\x06");
  Server::Send_End_Of_File();
  EXPECT_EQ(Received(), "");
  // The end of the session waits for nothing.
  Server::Send_End_Of_Session();
  EXPECT_EQ(Received(), "");
  Server::Close_Index_Pipe();
  EXPECT_FALSE(Server::Index_Pipe_Is_Open());
  EXPECT_THROW(Received(), Pipe::Broken);
}

}  // namespace
