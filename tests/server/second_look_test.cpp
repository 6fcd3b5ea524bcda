// A file named through a symbolic link while another program replaces the
// file it points to: the request's file and the file the path finds are
// looked at one after the other, so a replacement between the two looks
// shows two identities, and one more look tells the truth. Answered in the
// test's own process, whose seam replaces the file between the looks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "served_tree.hpp"
#include "source/file_search.hpp"

namespace {

namespace fs = std::filesystem;
using Replies = std::vector<std::string>;

TEST(Second_Look_In_Process, AFileReplacedBetweenTheLooksIsNoOtherFile) {
  class Collector final : public Server::Reply_Channel {
   public:
    void Write(std::string_view Message) override { Messages.emplace_back(Message); }
    Replies Messages;
  };
  Pools::Initialize();
  Server::Initialize();
  Ada_95::Server::Clear_Library();
  Library::Unit_Lookup* const Previous = Library::Install(&Library::Loader());
  const fs::path Root = fs::temp_directory_path() / ("ada95-second-look-" + std::to_string(::getpid()));
  fs::remove_all(Root);
  fs::create_directories(Root / "src");
  fs::create_directories(Root / "other");
  std::ofstream(Root / "src/standard.ads") << Testing::Boolean_And_Integer_Standard;
  std::ofstream(Root / "src/p.ads") << "package P is\n   X : Integer;\nend P;\n";
  // other/p.ads is the file on the path, by a link from another folder.
  fs::create_symlink(Root / "src/p.ads", Root / "other/p.ads");
  int Replaced = 0;
  File_Search::Between_Looks([&Root, &Replaced] {
    const fs::path New = Root / "src/p.new";
    std::ofstream(New) << "package P is\n   X : Integer;\nend P;\n-- " << ++Replaced << "\n";
    fs::rename(New, Root / "src/p.ads");
  });
  Duration Timeout;
  const auto Ask = [&Timeout](const std::string& Request) {
    Collector Channel;
    EXPECT_TRUE(Command::Answer(Request, Timeout, Channel)) << Request;
    return Channel.Messages;
  };
  const std::string Linked = (Root / "other/p.ads").string();
  EXPECT_EQ(Ask("P " + (Root / "src").string()), Replies{"."});
  EXPECT_EQ(Ask("S " + Linked), Replies({"No errors found", "."}));
  EXPECT_EQ(Ask("O " + Linked), Replies({"NONE", "."}));
  EXPECT_EQ(Ask("R " + Linked + "<2,4>"), Replies({"> " + (Root / "src/p.ads").string() + "/2/4", "."}));
  EXPECT_GE(Replaced, 3);
  File_Search::Between_Looks({});
  Ada_95::Server::Clear_Library();
  Library::Install(Previous);
  Server::Initialize();
  fs::remove_all(Root);
}

}  // namespace
