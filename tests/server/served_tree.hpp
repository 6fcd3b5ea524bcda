// A test fixture around one ada95-server child process: started before each
// test on the pipe Pipe, ended through its protocol after it (or earlier by
// Stop, after which its log can be read).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server_process.hpp"
#include "test_client.hpp"

namespace Testing {

class Served_Tree : public ::testing::Test {
 protected:
  explicit Served_Tree(std::string Pipe) : Pipe_(std::move(Pipe)) {}

  void SetUp() override {
    Server.emplace(std::vector<std::string>{Pipe_});
    Server->Use_Pipe_Directory();
  }
  void TearDown() override {
    if (!Stopped) Stop();
  }
  // Ends the server with "T 0" from a client of its own (no other client
  // may be connected then).
  void Stop() {
    Stopped = true;
    {
      Client Last(Pipe_);
      EXPECT_EQ(Last.Request("T 0"), std::vector<std::string>{"."});
    }
    EXPECT_EQ(Server->Wait(), 0);
  }
  static void Write(const std::filesystem::path& File, const std::string& Text) { std::ofstream(File) << Text; }

  std::optional<Server_Process> Server;
  bool Stopped = false;

 private:
  std::string Pipe_;
};

}  // namespace Testing
