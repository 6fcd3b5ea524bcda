#include "platform/windows-pipe-client.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/command_output.hpp"
#include "kit/pipe-folder.hpp"
#include "pipe_support.hpp"

namespace {

using namespace Pipe_Support;
namespace Client = Windows::Pipe::Client;
using Lines = std::vector<std::string>;
using Script = std::map<std::string, Lines>;

// Serves Clients connections one after the other as the server's command
// loop does (a small request buffer, C or a broken pipe ends a connection),
// answering each request with the messages Script gives it.
void Serve_Script(const std::string& name, int clients, const Script& script, Lines& heard) {
  for (int client = 0; client < clients; ++client) {
    Pipe::Handle pipe = nullptr;
    Pipe::Open(pipe, name, true, Pipe::Direction::Duplex, 64, Seconds(10));
    for (;;) {
      std::string request;
      try {
        request = Take(pipe, 64, Seconds(10));
      } catch (const Pipe::Broken&) {
        break;
      }
      heard.push_back(request);
      if (!request.empty() && (request[0] == 'C' || request[0] == 'c')) break;
      for (const std::string& message : script.at(request)) Send(pipe, message);
    }
    Pipe::Close(pipe);
  }
}

const Script Replies = {
    {"S a.adb", {"<a.adb/3/1: missing ;", "<b.adb/1/1: error", "."}},
    {"n", {"i 3 Foo"}},
    {"D x", {"."}},
    {"E -1", {"<Command syntax error"}},
    {"R a.adb/1/2", {"> a.adb/1/1", "<Unexpected internal error"}},
    {"T 9999", {"Incorrect Timeout (maximum 2184 minutes)", "."}},
    {"z", {"<Unknown command", "."}},
    {"L big", {std::string(40000, 'l'), "."}},
    {"P /src", {"."}},
};

class ClientTest : public ::testing::Test {
 protected:
  Kit::Pipe_Folder folder;
};

TEST(ClientReplies, OnlyTheMarkerAndTheTwoTerminalErrorsEndAReply) {
  for (const char* end : {".", "<Command syntax error", "<Unexpected internal error"}) {
    EXPECT_TRUE(Client::Ends_Reply(end)) << end;
  }
  for (const char* line : {"..", " .", "", "<Unknown command", "<Command syntax error ", "<a.adb/1/1: error"}) {
    EXPECT_FALSE(Client::Ends_Reply(line)) << line;
  }
}

TEST_F(ClientTest, EachReplyIsReadToItsEnd) {
  Lines heard;
  Background server([&] { Serve_Script("Script", 2, Replies, heard); });
  Client::Session session("SCRIPT");
  const char* const requests[] = {"S a.adb", "n", "D x", "E -1", "R a.adb/1/2", "T 9999", "z", "L big"};
  for (const char* request : requests) {
    EXPECT_EQ(session.Ask(request), Replies.at(request)) << request;
  }
  // C is answered with nothing and ends the connection; the next request
  // finds the next instance.
  EXPECT_EQ(session.Ask("c"), Lines());
  EXPECT_FALSE(session.Is_Open());
  EXPECT_EQ(session.Ask("P /src"), Replies.at("P /src"));
  session.Close();
  server.Join();
  Lines expected(std::begin(requests), std::end(requests));
  expected.push_back("c");
  expected.push_back("P /src");
  EXPECT_EQ(heard, expected);
}

TEST_F(ClientTest, ConnectWaitsForTheNextInstance) {
  // The server is not there yet, then busy with another client: the
  // session waits for it either way.
  Lines heard;
  Background server([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Serve_Script("Busy", 2, Replies, heard);
  });
  Client::Session first("busy");
  EXPECT_EQ(first.Ask("n"), Replies.at("n"));
  Background second([&] {
    Client::Session later("busy");
    EXPECT_EQ(later.Ask("P /src"), Replies.at("P /src"));
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  first.Close();
  second.Join();
  server.Join();
  EXPECT_EQ(heard, (Lines{"n", "P /src"}));

  // Nobody ever serves: No_Server once the patience is spent.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(Client::Connect("never", Seconds(0.2)), Pipe::No_Server);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(ClientTest, EveryClientThatConnectsIsServed) {
  // Clients race for one instance after another: the one that connects is
  // the one served, the others wait for a later instance.
  constexpr int Clients = 4;
  constexpr int Rounds = 10;
  Background server([&] {
    for (int session = 0; session < Clients * Rounds; ++session) {
      Pipe::Handle pipe = nullptr;
      Pipe::Open(pipe, "Race", true, Pipe::Direction::Duplex, 64, Seconds(10));
      try {
        Send(pipe, Take(pipe, 64, Seconds(10)));
      } catch (const Pipe::Broken&) {
      }
      Pipe::Close(pipe);
    }
  });
  std::vector<std::unique_ptr<Background>> clients;
  for (int client = 0; client < Clients; ++client) {
    clients.push_back(std::make_unique<Background>([client] {
      for (int round = 0; round < Rounds; ++round) {
        Pipe::Handle pipe = Client::Connect("race", Seconds(30));
        const std::string request = std::to_string(client) + "/" + std::to_string(round);
        try {
          Send(pipe, request);
          EXPECT_EQ(Take(pipe, Client::Reply_Buffer_Size), request);
        } catch (...) {
          Pipe::Close(pipe);
          throw;
        }
        Pipe::Close(pipe);
      }
    }));
  }
  for (auto& client : clients) EXPECT_NO_THROW(client->Join());
  server.Join();
}

TEST_F(ClientTest, ToolPrintsEveryReplyMessageOnItsOwnLine) {
  Lines heard;
  Background server([&] { Serve_Script("Tool", 2, Replies, heard); });
  const std::string command = std::string(ADA95_BINARY_DIR) + "/ada95-client Tool 'S a.adb' n 'E -1' c 'P /src'";
  std::FILE* output = ::popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string printed;
  char chunk[256];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, output)) > 0;) printed.append(chunk, got);
  const int status = ::pclose(output);
  server.Join();
  EXPECT_EQ(printed, "<a.adb/3/1: missing ;\n<b.adb/1/1: error\n.\ni 3 Foo\n<Command syntax error\n.\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(heard, (Lines{"S a.adb", "n", "E -1", "c", "P /src"}));
}

// The tool's failures name their cause in words, with exit status 1.
struct Tool_Run {
  std::string Printed;
  std::string Said;  // on standard error
  int Status = -1;
};

Tool_Run Run_Tool(const std::string& folder, const std::string& arguments) {
  Tool_Run run;
  static std::atomic<int> runs{0};
  const std::string errors = folder + "/errors-of-run-" + std::to_string(++runs);
  run.Printed =
      Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/ada95-client " + arguments + " 2>" + errors, &run.Status);
  std::ifstream said(errors, std::ios::binary);
  run.Said.assign(std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>());
  return run;
}

TEST_F(ClientTest, ToolNamesTheCauseOfAFailure) {
  // A request longer than the server's buffer: the server reads it to its
  // end and closes the connection without a reply.
  Background small([&] {
    Pipe::Handle pipe = nullptr;
    Pipe::Open(pipe, "Small", true, Pipe::Direction::Duplex, 8, Seconds(10));
    EXPECT_EQ(Take(pipe, 8, Seconds(10)), "T");
    Send(pipe, ".");
    EXPECT_THROW(Take(pipe, 8, Seconds(10)), Pipe::More_Data);
    Pipe::Close(pipe);
  });
  const Tool_Run too_long = Run_Tool(folder.Path(), "Small T 'P /a/rather/long/path'");
  small.Join();
  EXPECT_EQ(too_long.Printed, ".\n");
  EXPECT_EQ(too_long.Said,
            "ada95-client: the server closed the connection without a reply: the request is longer than the "
            "server's SIZE (start it with a larger one: ada95-server Small 65536), or the server ended\n");
  EXPECT_EQ(too_long.Status, 1);

  // Nobody serves the name, or the server serves another client: the tool
  // waits its 5 s for each, side by side.
  Pipe::Handle busy = nullptr;
  Background waiting([&] { Pipe::Open(busy, "Busy", true, Pipe::Direction::Duplex, 64, Seconds(10)); });
  ASSERT_TRUE(folder.Wait_For("busy"));
  Pipe::Handle served = Client::Connect("Busy", Seconds(5));
  waiting.Join();
  Tool_Run nobody;
  Background asking_nobody([&] { nobody = Run_Tool(folder.Path(), "NoBody T"); });
  const Tool_Run occupied = Run_Tool(folder.Path(), "BUSY T");
  asking_nobody.Join();
  Pipe::Close(served);
  Pipe::Close(busy);
  EXPECT_EQ(nobody.Said,
            "ada95-client: no server serves pipe NoBody in " + folder.Path() + ": start ada95-server NoBody\n");
  EXPECT_EQ(nobody.Status, 1);
  EXPECT_EQ(occupied.Said, "ada95-client: the server of pipe BUSY in " + folder.Path() +
                               " stayed busy with another client for 5 s (it serves one at a time): ask again when "
                               "that client is done\n");
  EXPECT_EQ(occupied.Status, 1);
  // A wrong command line.
  EXPECT_EQ(Run_Tool(folder.Path(), "OnlyAName").Status, 2);
}

// A pipe folder that no pipe may use, and a name that names no pipe: what is
// wrong, in words, and what to do.
TEST_F(ClientTest, ToolSaysWhatIsWrongWithTheFolderOrTheName) {
  const std::string advice = "set QUILLMOOR_PIPE_DIR to a directory of your own that nobody else may enter";
  const std::string link = folder.Path() + "/link";
  const std::string shared = folder.Path() + "/shared";
  ASSERT_EQ(::symlink(folder.Path().c_str(), link.c_str()), 0);
  ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
  struct Case {
    std::string Pipe_Folder;  // empty: the test's own
    std::string Arguments;
    std::string Said;
  };
  const Case cases[] = {
      {link, "Link T",
       "the pipe folder " + link + " is a symbolic link: remove the link (the server makes the folder), or " + advice},
      {shared, "Shared T",
       "the pipe folder " + shared + " is open to other users (mode 0755): chmod 700 " + shared + ", or " + advice},
      {"", "'a/b' T", "\"a/b\" names no pipe: a pipe name has no \"/\" and no NUL, and is not \".\" or \"..\""},
      {"", "'' T", "an empty name names no pipe"},
  };
  for (const Case& c : cases) {
    if (!c.Pipe_Folder.empty()) ::setenv("QUILLMOOR_PIPE_DIR", c.Pipe_Folder.c_str(), 1);
    const Tool_Run run = Run_Tool(folder.Path(), c.Arguments);
    ::setenv("QUILLMOOR_PIPE_DIR", folder.Path().c_str(), 1);
    EXPECT_EQ(run.Said, "ada95-client: " + c.Said + "\n") << c.Arguments;
    EXPECT_EQ(run.Status, 1) << c.Arguments;
  }
}

}  // namespace
