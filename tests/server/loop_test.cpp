// The server program end to end: ada95-server started as a child process,
// driven by a real client on the real pipe, its log read back after it ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/log_capture.hpp"
#include "platform/windows-files-io.hpp"
#include "server_process.hpp"
#include "test_client.hpp"

namespace {

using Testing::Client;
using Testing::Server_Process;
using Replies = std::vector<std::string>;

const Replies End{"."};
const Replies Syntax_Error{"<Command syntax error"};
const Replies Unknown{"<Unknown command", "."};
const Replies Incorrect_Timeout{"Incorrect Timeout (maximum 2184 minutes)", "."};

struct Exchange {
  std::string Request;
  Replies Expected;
};

// A running server with its own pipe directory, on the pipe "Quillmoor".
class Server_Test : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> Arguments = {"Quillmoor"}) {
    Server.emplace(std::move(Arguments));
    Server->Use_Pipe_Directory();
  }
  // Ends the server through its own protocol: T 0, then close.
  void Stop() {
    {
      Client Last("Quillmoor");
      EXPECT_EQ(Last.Request("T 0"), End);
    }
    EXPECT_EQ(Server->Wait(), 0);
    EXPECT_TRUE(Server->Logged("End"));
  }
  void Check(Client& C, const std::vector<Exchange>& Exchanges) {
    for (const auto& X : Exchanges) {
      EXPECT_EQ(C.Request(X.Request), X.Expected) << X.Request;
    }
  }
  std::optional<Server_Process> Server;
};

TEST_F(Server_Test, TimeoutCommand) {
  Start();
  {
    Client C("Quillmoor");
    Check(C, {{"T 10", End},
              {"t 10", End},
              {"T    ", End},
              {"T 2184", End},
              {"T 2185", Incorrect_Timeout},
              {"T word", Incorrect_Timeout},
              {"T -1", Incorrect_Timeout},
              {"T 16#A#", End},
              {"T", End}});
  }
  Stop();
  const auto Records = Server->Log_Records();
  auto Count = [&](const std::string& Text) {
    return std::count(Records.begin(), Records.end(), Text);
  };
  EXPECT_EQ(Count("Timeout: 600 seconds"), 3);
  EXPECT_EQ(Count("Timeout: forever"), 2);
  EXPECT_EQ(Count("Timeout: 131040 seconds"), 1);
  EXPECT_EQ(Count("<-T 2185"), 1);
  EXPECT_EQ(Count("->Incorrect Timeout (maximum 2184 minutes)"), 3);
}

// After T 0 the server serves this client only: it ends when the client
// closes or sends C ("End"), or when no request comes within a second
// ("Timeout"). A refused time-out leaves the one-second time-out in force.
TEST_F(Server_Test, TimeoutZeroEndsTheServerAfterThisClient) {
  enum class Ending { Close_Pipe, Send_C, Stay_Silent };
  for (const Ending How : {Ending::Close_Pipe, Ending::Send_C, Ending::Stay_Silent}) {
    Start();
    {
      Client C("Quillmoor");
      Check(C, {{"T 0", End}, {"T 2185", Incorrect_Timeout}, {"T word", Incorrect_Timeout}});
      if (How == Ending::Send_C) C.Send("C");
      if (How == Ending::Stay_Silent) {
        EXPECT_EQ(Server->Wait(10.0), 0);
      }
    }
    EXPECT_EQ(Server->Wait(), 0);
    EXPECT_TRUE(Server->Logged("Timeout: 0 seconds"));
    EXPECT_TRUE(Server->Logged(How == Ending::Stay_Silent ? "Timeout" : "End"));
    EXPECT_FALSE(std::filesystem::exists(Server->Pipe_Directory() + "/quillmoor"));
  }
}

TEST_F(Server_Test, CloseAnswersNothingAndTheNextClientIsServed) {
  Start();
  {
    Client C("Quillmoor");
    C.Send("C");
    EXPECT_TRUE(C.Closed_By_Server());
  }
  {
    Client C("Quillmoor");
    C.Send("c  ");
    EXPECT_TRUE(C.Closed_By_Server());
  }
  Stop();
  EXPECT_TRUE(Server->Logged("<-C "));
  EXPECT_TRUE(Server->Logged("<-c "));
  EXPECT_TRUE(Server->Logged("Close"));
}

TEST_F(Server_Test, SettingsCommands) {
  Start();
  {
    Client C("Quillmoor");
    Check(C, {{"E 0", End},
              {"E +5", End},
              {"e 2_0", End},
              {"E -1", Syntax_Error},
              {"E word", Syntax_Error},
              {"E\t5", Syntax_Error},
              {"E", Syntax_Error},
              {"U MATCHING", End},
              {"u matching", End},
              {"U", Syntax_Error},
              {"F %f:%r:%c", End},
              {"F", End},
              {"I", End},
              {"X gnat_95;", End},
              {"X Gnat95", End},
              {"T", End}});
    // Source paths: set, the same in other letter case, entries that name no
    // folder (skipped), emptied.
    std::string Upper = Server->Directory();
    for (char& Ch : Upper) Ch = static_cast<char>(std::toupper(static_cast<unsigned char>(Ch)));
    Check(C, {{"P " + Server->Directory(), End},
              {"p " + Upper, End},
              {"P a;;b", End},
              {"P *", End},
              {"P", End},
              {"P", End}});
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("Command failed "), 0);
  // The log writes the tab of the argument escaped.
  EXPECT_TRUE(Server->Logged("<-E \\x095"));
}

TEST_F(Server_Test, UnknownCommandsAndFailingRequests) {
  Start();
  {
    Client C("Quillmoor");
    Check(C, {{"y", Unknown},
              {"Z 1", Unknown},
              {"?", Unknown},
              {std::string("\0T", 2), Unknown},
              {"\xC9", Unknown},
              {"u matching", End},
              {"", Unknown},
              {"N", {"0"}},
              {"S a.adb", {"<File Unknown", "."}},
              {"R a.adb 1 1", Syntax_Error},
              {"L a.adb 1 1", {"Internal Error", "."}},
              {"A a.adb", End},
              {"O a.adb", {"<File Unknown", "."}},
              {"N", {"0"}},
              {"d", {"0"}},
              {"T 10", End}});
  }
  Stop();
  EXPECT_TRUE(Server->Logged("<- "));
  // N before any O, as after an O that started no stream, answers "0".
  EXPECT_EQ(Server->Count_Starting("Command failed : Exception = PROGRAM_ERROR"), 0);
  EXPECT_EQ(Server->Count_Starting("Locations_Of_Usage: Exception = CONSTRAINT_ERROR"), 1);
}

TEST_F(Server_Test, RequestsOfExactlyTheBufferSize) {
  Start({"Quillmoor", " 2#1000# "});
  {
    Client C("Quillmoor");
    Check(C, {{"T 000010", End}, {"T   0010", End}});
    C.Send("T 0000010");
    EXPECT_TRUE(C.Closed_By_Server());
  }
  {
    Client C("Quillmoor");
    Check(C, {{"U matchi", Syntax_Error}});
  }
  Stop();
  EXPECT_TRUE(Server->Logged("Max_Data_Buffer_Size= 2#1000# "));
  EXPECT_EQ(Server->Count_Starting("Read: Exception = WINDOWS.PIPE.MORE_DATA"), 1);
}

// A wrong command line or a pipe that cannot be made ends the program with
// status 1 and the reason in the log and on standard error (a user without a
// log sees it too); a wrong command line adds the usage line.
TEST(Command_Line, WrongCommandLinesEndTheProgram) {
  const std::string Usage = "usage: ada95-server NAME [SIZE]   (SIZE: 1 .. 2147483647, default 1024)\n";
  struct Case {
    std::vector<std::string> Arguments;
    std::vector<std::string> Records;
    std::string Exception;
    std::string Error_Line;  // the first line on standard error
    bool With_Usage;
  };
  const Case Cases[] = {
      {{}, {"Pipe name missing"}, "", "ada95-server: Pipe name missing", true},
      {{"a", "1", "b"}, {"Too many parameters"}, "", "ada95-server: Too many parameters", true},
      {{"Quillmoor", "0"},
       {"Pipe_Name=Quillmoor", "Max_Data_Buffer_Size=0"},
       "Execute: Exception = CONSTRAINT_ERROR",
       "ada95-server: Bad SIZE \"0\": an integer of 1 .. 2147483647 expected", true},
      {{"Quillmoor", "ten"}, {"Pipe_Name=Quillmoor"}, "Execute: Exception = CONSTRAINT_ERROR",
       "ada95-server: Bad SIZE \"ten\": an integer of 1 .. 2147483647 expected", true},
      {{"Quillmoor", "2147483648"}, {}, "Execute: Exception = CONSTRAINT_ERROR",
       "ada95-server: Bad SIZE \"2147483648\": an integer of 1 .. 2147483647 expected", true},
      {{"a/b"}, {"Pipe_Name=a/b"}, "Execute: Exception = WINDOWS.PIPE.INVALID_NAME",
       "ada95-server: Cannot serve the pipe \"a/b\": \"a/b\" names no pipe: a pipe name has no \"/\" and no NUL, "
       "and is not \".\" or \"..\"",
       false},
      {{""}, {"Pipe_Name="}, "Execute: Exception = CONSTRAINT_ERROR",
       "ada95-server: Cannot serve the pipe \"\": an empty name names no pipe", false},
  };
  for (const auto& C : Cases) {
    Server_Process Server(C.Arguments);
    EXPECT_EQ(Server.Wait(), 1) << C.Error_Line;
    for (const auto& R : C.Records) EXPECT_TRUE(Server.Logged(R)) << R;
    if (!C.Exception.empty()) {
      EXPECT_EQ(Server.Count_Starting(C.Exception), 1) << C.Exception;
    }
    const std::string Error = Server.Standard_Error();
    const std::string First_Line = Error.substr(0, Error.find('\n'));
    EXPECT_EQ(First_Line.substr(0, C.Error_Line.size()), C.Error_Line);
    // The reason is in the log as well.
    EXPECT_EQ(Server.Count_Starting(First_Line.substr(std::string("ada95-server: ").size())), 1) << First_Line;
    EXPECT_EQ(Error.substr(First_Line.size() + 1), C.With_Usage ? Usage : "") << Error;
  }
}

// A pipe that cannot be served says why in words and what to do: a name that
// another server serves, a pipe folder that is no private directory.
TEST(Command_Line, PipesThatCannotBeServedSayWhatToDo) {
  Server_Process First({"Busy"});
  const std::string Folder = First.Pipe_Directory();
  for (int Waited = 0; Waited < 1000 && !std::filesystem::exists(Folder + "/busy"); ++Waited) ::usleep(10'000);
  ASSERT_TRUE(std::filesystem::exists(Folder + "/busy"));
  const std::string Link = First.Directory() + "/link";
  std::filesystem::create_directory_symlink(Folder, Link);
  const std::string Advice = "set QUILLMOOR_PIPE_DIR to a directory of your own that nobody else may enter";
  struct Case {
    std::string Pipe_Folder;
    std::string Error_Line;
  };
  const Case Cases[] = {
      {Folder, "ada95-server: Cannot serve the pipe \"BUSY\": another ada95-server serves pipe BUSY in " + Folder +
                   " already: stop that one, or start this one with another name"},
      {Link, "ada95-server: Cannot serve the pipe \"BUSY\": the pipe folder " + Link +
                 " is a symbolic link: remove the link (the server makes the folder), or " + Advice},
      {First.Directory() + "/registry/user.reg",
       "ada95-server: Cannot serve the pipe \"BUSY\": the pipe folder " + First.Directory() +
           "/registry/user.reg is not a directory: remove that file (the server makes the folder), or " + Advice},
      {First.Directory() + "/no/such",
       "ada95-server: Cannot serve the pipe \"BUSY\": the pipe folder " + First.Directory() +
           "/no/such cannot be made (No such file or directory): make its parent, or " + Advice},
  };
  for (const auto& C : Cases) {
    Server_Process Second({"BUSY"}, {"QUILLMOOR_PIPE_DIR=" + C.Pipe_Folder});
    EXPECT_EQ(Second.Wait(), 1) << C.Pipe_Folder;
    EXPECT_EQ(Second.Standard_Error(), C.Error_Line + "\n");
  }
  // The first server goes on serving.
  EXPECT_TRUE(First.Running());
  EXPECT_TRUE(std::filesystem::exists(Folder + "/busy"));
}

// Two servers of one registry: the second finds the log written by the first
// and writes the file beside it named after its pipe; the first server's
// records stay whole, with no hole before them. A server started once both
// have ended takes the log anew.
TEST(Two_Servers, OneRegistrysLogIsNeverWreckedByASecondServer) {
  const auto Bytes_Of = [](const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  };
  const auto Count = [](const std::vector<std::string>& Records, const std::string& Text) {
    return std::count(Records.begin(), Records.end(), Text);
  };
  Server_Process One({"One"});
  One.Use_Pipe_Directory();
  const std::vector<std::string> Beside{"QUILLMOOR_PIPE_DIR=" + One.Pipe_Directory(),
                                        "QUILLMOOR_REGISTRY_DIR=" + One.Directory() + "/registry"};
  const std::string Log = One.Directory() + "/server.log";
  const std::string Log_Of_Two = One.Directory() + "/server-Two.log";
  {
    Client C("One");
    for (int I = 0; I < 300; ++I) ASSERT_EQ(C.Request("E 3"), End);
  }
  Server_Process Two({"Two"}, Beside);
  {
    Client C("Two");
    EXPECT_EQ(C.Request("E 4"), End);
    EXPECT_EQ(C.Request("T 0"), End);
  }
  {
    Client C("One");
    EXPECT_EQ(C.Request("E 5"), End);
    EXPECT_EQ(C.Request("T 0"), End);
  }
  EXPECT_EQ(Two.Wait(), 0);
  EXPECT_EQ(One.Wait(), 0);

  const std::string Text = Bytes_Of(Log);
  EXPECT_EQ(Text.find('\0'), std::string::npos) << "a hole in the first server's log";
  const std::vector<std::string> Records = One.Log_Records();
  ASSERT_GE(Records.size(), 2u);
  EXPECT_EQ(Records[0].rfind("Ada95 Server version ", 0), 0u) << Records[0];
  EXPECT_EQ(Count(Records, "<-E 3"), 300);
  EXPECT_EQ(Count(Records, "<-E 5"), 1);
  EXPECT_EQ(Count(Records, "<-E 4"), 0);
  EXPECT_EQ(Count(Records, "Pipe_Name=One"), 1);
  EXPECT_EQ(Count(Records, "Pipe_Name=Two"), 0);
  const std::vector<std::string> Of_Two = Kit::Record_Texts(Log_Of_Two);
  EXPECT_EQ(Count(Of_Two, "The log file " + Log + " is written by another process: this one writes here"), 1);
  EXPECT_EQ(Count(Of_Two, "Pipe_Name=Two"), 1);
  EXPECT_EQ(Count(Of_Two, "<-E 4"), 1);
  EXPECT_EQ(Count(Of_Two, "<-E 3"), 0);

  Server_Process Three({"Three"}, Beside);
  {
    Client C("Three");
    EXPECT_EQ(C.Request("T 0"), End);
  }
  EXPECT_EQ(Three.Wait(), 0);
  const std::vector<std::string> Anew = Three.Log_Records();
  EXPECT_EQ(Count(Anew, "Pipe_Name=Three"), 1);
  EXPECT_EQ(Count(Anew, "<-E 3"), 0);
  EXPECT_FALSE(std::filesystem::exists(One.Directory() + "/server-Three.log"));
}

// A log deleted under a running server, its name then taken by a second
// server of the same registry: at a roll-over each server moves only the
// file it holds. With a 20-record limit the newest records of both stay in
// their files (the first goes on in the file beside, named after its pipe).
TEST(Two_Servers, ALogDeletedUnderARunningServerLosesNoRecordOfEither) {
  char Template[] = "/tmp/ada95-two-logs-XXXXXX";
  ASSERT_NE(::mkdtemp(Template), nullptr);
  const std::string Folder = Template;
  std::filesystem::create_directory(Folder + "/registry");
  {
    std::ofstream Reg(Folder + "/registry/user.reg", std::ios::binary);
    Reg << "Windows Registry Editor Version 5.00\r\n";
    for (const char* Key : {"Ada95 Server", "ada95-server"}) {
      Reg << "\r\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\" << Key << "]\r\n"
          << "\"Log\"=\"" << Folder << "/server.log\"\r\n\"Log Limit\"=dword:00000014\r\n";
    }
  }
  const std::string Registry = "QUILLMOOR_REGISTRY_DIR=" + Folder + "/registry";
  {
    Server_Process One({"One"}, {Registry});
    One.Use_Pipe_Directory();
    Client To_One("One");
    ASSERT_EQ(To_One.Request("Zone-start"), Unknown);
    std::filesystem::remove(Folder + "/server.log");
    Server_Process Two({"Two"}, {Registry, "QUILLMOOR_PIPE_DIR=" + One.Pipe_Directory()});
    Client To_Two("Two");
    // Each request logs the request and the lines of its reply: a
    // roll-over every seven requests of a server.
    for (int I = 0; I < 40; ++I) {
      ASSERT_EQ(To_One.Request("Zone-" + std::to_string(I)), Unknown);
      ASSERT_EQ(To_Two.Request("Ztwo-" + std::to_string(I)), Unknown);
    }
    EXPECT_EQ(To_One.Request("T 0"), End);
    EXPECT_EQ(To_Two.Request("T 0"), End);
    To_One.Close();
    To_Two.Close();
    EXPECT_EQ(One.Wait(), 0);
    EXPECT_EQ(Two.Wait(), 0);
  }
  // Every file the two logs left; the last five requests of each server are
  // in them, once.
  std::vector<std::string> Records;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    if (Entry.path().extension() != ".log") continue;
    for (auto& R : Kit::Record_Texts(Entry.path().string())) Records.push_back(std::move(R));
  }
  for (const char* Server : {"one", "two"}) {
    for (int I = 35; I < 40; ++I) {
      const std::string Request = std::string("<-Z ") + Server + "-" + std::to_string(I);
      EXPECT_EQ(std::count(Records.begin(), Records.end(), Request), 1) << Request;
    }
  }
  std::filesystem::remove_all(Folder);
}

// Under a file-size limit (ulimit -f) the log stops at the write that the
// limit refuses; the server answers every request and ends as asked.
TEST(File_Size_Limit, TheLogStopsAndEveryRequestIsAnswered) {
  constexpr unsigned long Limit = 4096;
  Server_Process Server({"Limited"}, {}, {}, false, Limit);
  Server.Use_Pipe_Directory();
  {
    Client C("Limited");
    try {
      for (int I = 0; I < 300; ++I) ASSERT_EQ(C.Request("Zrequest-" + std::to_string(I)), Unknown) << I;
      EXPECT_EQ(C.Request("T 0"), End);
    } catch (const std::exception& X) {
      FAIL() << "the server went away: " << X.what() << "; exit status " << Server.Wait();
    }
  }
  EXPECT_EQ(Server.Wait(), 0);
  const auto Size = std::filesystem::file_size(Server.Directory() + "/server.log");
  EXPECT_GT(Size, Limit - Windows::Files::IO::Buffer_Size);
  EXPECT_LE(Size, Limit);
  EXPECT_EQ(Server.Standard_Error(), "");
}

// A client that goes away before its reply is sent, or that sends bytes that
// are no message, costs only its own connection. The server is stopped while
// the client sends and leaves, so that it meets the closed connection when it
// replies.
TEST_F(Server_Test, VanishedAndGarbageClientsLeaveTheServerServing) {
  Start();
  for (const char* Request : {"T 2185", "E -1", "S a.adb"}) {
    {
      Client C("Quillmoor");
      EXPECT_EQ(C.Request("T"), End);
      Server->Signal(SIGSTOP);
      C.Send(Request);
    }
    Server->Signal(SIGCONT);
    Client Next("Quillmoor");
    EXPECT_EQ(Next.Request("T"), End) << Request;
  }
  for (const std::string& Garbage : {std::string("GARBAGE BYTES"), std::string("\x03\x00", 2),
                                     std::string("\xFF\xFF\xFF\xFF\x01", 5)}) {
    Testing::Send_Raw(Server->Pipe_Directory() + "/quillmoor", Garbage);
    Client Next("Quillmoor");
    EXPECT_EQ(Next.Request("T"), End);
  }
  Stop();
  const auto Records = Server->Log_Records();
  auto Count = [&](const std::string& Text) {
    return std::count(Records.begin(), Records.end(), Text);
  };
  // T 2185 and S answer with ordinary replies, E -1 with an error reply.
  EXPECT_EQ(Count("Client unexpectedly disconnected"), 2);
  EXPECT_EQ(Count("Command failed : Exception = COMMAND.SERVE.CLIENT_DISCONNECTED"), 1);
  EXPECT_EQ(Count("Pipe broken"), 10);
}

// The server ends as after a time-out, and its last record names the signal.
TEST_F(Server_Test, TerminationSignalEndsTheServerAsATimeout) {
  for (const auto& [Number, Name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"},
                                     std::pair{SIGHUP, "SIGHUP"}}) {
    Start();
    {
      Client C("Quillmoor");
      EXPECT_EQ(C.Request("T 10"), End);
      Server->Signal(Number);
      EXPECT_EQ(Server->Wait(), 0);
    }
    const auto Records = Server->Log_Records();
    ASSERT_FALSE(Records.empty());
    EXPECT_EQ(Records.back(), std::string("Terminated by signal ") + Name);
    EXPECT_FALSE(Server->Logged("Timeout")) << Name;
    EXPECT_FALSE(std::filesystem::exists(Server->Pipe_Directory() + "/quillmoor")) << Name;
  }
}

}  // namespace
