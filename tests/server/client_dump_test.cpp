// The analysis seen two ways over the same small files: lexer-dump's parse
// mode tells what each identifier denotes and each file's first error;
// ada95-client, talking to ada95-server, must answer R on each identifier
// with the same declaration and S with the same first error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "platform/strings.hpp"
#include "platform/text.hpp"
#include "server_process.hpp"

namespace {

namespace fs = std::filesystem;

struct Fixture_File {
  const char* Name;
  const char* Text;
};

// Declarations that need few names: types and their completions, literals,
// exceptions, Standard's Boolean and Character, records with a variant part,
// derived and private types, and errors (the files without errors first:
// S on a file without errors answers the errors of the other loaded units).
const Fixture_File Files[] = {
    {"standard.ads",
     "package Standard is\n   type Boolean is (False, True);\n   type Character;\nend Standard;\n"},
    {"p.ads", "package P is\n   type T;\n   type T is (A, B);\n   X, Y : exception;\nend P;\n"},
    {"t.ads",
     "package T is\n   type P is private;\n   type R (D : Boolean) is record\n      case D is\n"
     "         when True => A : Boolean;\n         when False => B, C : Boolean := D;\n      end case;\n"
     "   end record;\n   type N is new R;\n   X : R;\n   Y : Boolean := X.B;\nprivate\n"
     "   type P is new R with null record;\nend T;\n"},
    {"q.ads", "--> Style : Quillmoor\npackage Q is\n   type Color is (Red, 'x', Green);\n   type E is (Ok, bad);\nend Q;\n"},
    {"r.ads", "package R is\n   A, B : exception renames E;\nend R;\n"},
    {"s.ads", "package S is\n   type E is ();\nend S;\n"},
};

// One identifier line of the dump: its place and the place of what it
// denotes ("-" for none).
struct Link {
  std::string Place;  // LINE:COLUMN
  std::string Image;
  std::string Declaration;  // FILE:LINE:COLUMN or "-"
};

struct Dumped_File {
  std::vector<Link> Links;
  std::string Error;  // "LINE:COLUMN KIND TEXT" or "none"
};

// The dump's sections by file.
std::map<std::string, Dumped_File> Read_Dump(const std::string& Output) {
  std::map<std::string, Dumped_File> Result;
  Dumped_File* Current = nullptr;
  std::istringstream In(Output);
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("== ")) {
      Current = &Result[Line.substr(3)];
    } else if (Current != nullptr && Line.starts_with("error ")) {
      Current->Error = Line.substr(6);
    } else if (Current != nullptr && !Line.empty() && Line[0] >= '0' && Line[0] <= '9') {
      std::istringstream Fields(Line);
      Link L;
      std::string Class, Kind;
      Fields >> L.Place >> L.Image >> Class >> Kind >> L.Declaration;
      Current->Links.push_back(L);
    }
  }
  return Result;
}

TEST(Client_And_Dump, AgreeOnEachIdentifierAndTheFirstError) {
  Testing::Server_Process Server({"Dumped"});
  Server.Use_Pipe_Directory();
  const fs::path Root = fs::path(Server.Directory()) / "src";
  fs::create_directories(Root);
  std::string Named;
  for (const Fixture_File& F : Files) {
    std::ofstream(Root / F.Name) << F.Text;
    Named += " " + (Root / F.Name).string();
  }
  int Status = -1;
  const std::string Dump =
      Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/lexer-dump -p '" + Root.string() + "'" + Named, &Status);
  ASSERT_EQ(Status, 0) << Dump;
  const auto Dumped = Read_Dump(Dump);

  // One client run: the settings, then S and R for every file.
  std::string Requests = " 'P " + Root.string() + "' 'F %f:%r:%c' 'E 1'";
  std::vector<std::string> Expected{".", ".", "."};
  int Identifiers = 0;
  for (const Fixture_File& F : Files) {
    const std::string Path = (Root / F.Name).string();
    ASSERT_TRUE(Dumped.contains(Path)) << Dump;
    const Dumped_File& D = Dumped.at(Path);
    Requests += " 'S " + Path + "'";
    // The first error line, which S answers and R's error lines repeat.
    std::string Error_Line;
    if (D.Error != "none") {
      std::istringstream Fields(D.Error);
      std::string Place, Kind;
      Fields >> Place >> Kind;
      Error_Line = "<" + Strings::Words_Of(Kind) + "> " + Path + ":" + Place;
    }
    Expected.push_back(Error_Line.empty() ? "No errors found" : Error_Line);
    Expected.push_back(".");
    for (const Link& L : D.Links) {
      const std::size_t Colon = L.Place.find(':');
      Requests += " 'R " + Path + "<" + L.Place.substr(0, Colon) + "," + L.Place.substr(Colon + 1) + ">'";
      if (L.Declaration != "-") {
        Expected.push_back("> " + L.Declaration);
        ++Identifiers;
      }
      if (!Error_Line.empty()) Expected.push_back(Error_Line);
      Expected.push_back(".");
    }
  }
  EXPECT_GE(Identifiers, 20);
  const std::string Replies = Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/ada95-client Dumped" + Requests, &Status);
  EXPECT_EQ(Status, 0);
  std::vector<std::string> Lines;
  std::istringstream In(Replies);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  // The dump names a unit loaded from the search path by the lower-case
  // name it was looked up by, the server by its spelling on disk.
  for (auto* List : {&Lines, &Expected}) {
    for (std::string& Line : *List) Line = Text::To_Lower(Line);
  }
  EXPECT_EQ(Lines.size(), Expected.size()) << Dump;
  for (std::size_t I = 0; I < Lines.size() && I < Expected.size(); ++I) {
    EXPECT_EQ(Lines[I], Expected[I]) << "reply line " << I;
  }
  Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/ada95-client Dumped 'T 0'");
  EXPECT_EQ(Server.Wait(), 0);
}

}  // namespace
