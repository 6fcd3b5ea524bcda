// A after edits, end to end (ada95-server as a child process): the uses
// that a unit's reading found count only while that reading stands. A unit
// read again after an edit (a main body, a body that A loaded, a
// specification whose dependants go with it) takes back the uses its old
// reading found in other units, so A answers as a server started afresh on
// the same files would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

// One save of the day: the files written (with a new write time each), and
// the declarations A must list or not list afterwards.
struct Save {
  std::string What;
  std::vector<std::pair<std::string, std::string>> Files;
  std::vector<Place> Listed;
  std::vector<Place> Unlisted;
};

const std::string Helper_Ads =
    "package Helper is\n"
    "   Count : Integer := 0;\n"
    "   Limit : Integer := 10;\n"
    "end Helper;\n";
const std::string Tools_Ads =
    "with Helper;\n"
    "package Tools is\n"
    "   procedure Used_Once;\n"
    "   procedure Kept;\n"
    "   procedure Inner;\n"
    "end Tools;\n";
const std::string Tools_Adb =
    "package body Tools is\n"
    "   procedure Inner is\n"
    "   begin\n"
    "      Helper.Count := Helper.Count + 1;\n"
    "   end Inner;\n"
    "   procedure Used_Once is\n"
    "   begin\n"
    "      Inner;\n"
    "   end Used_Once;\n"
    "   procedure Kept is\n"
    "   begin\n"
    "      Helper.Limit := 0;\n"
    "   end Kept;\n"
    "end Tools;\n";
const std::string App_Adb =
    "with Tools; use Tools;\n"
    "procedure App is\n"
    "begin\n"
    "   Tools.Used_Once;\n"
    "   Kept;\n"
    "end App;\n";

const std::vector<std::string> Files{"helper.ads", "tools.ads", "tools.adb", "app.adb"};

class Edited_Uses_Test : public Testing::Placed_Tree {
 protected:
  Edited_Uses_Test() : Placed_Tree("Edited_Uses") {}

  // Writes Text as File with a write time after every earlier one.
  void Save_File(const std::string& File, const std::string& Text) {
    Put(File, Text);
    Touch(Root / File);
  }

  // A on every file, from C, after S on every file.
  std::vector<Replies> Unused_Everywhere(Client& C) const {
    for (const std::string& File : Files) C.Request("S " + Path(File));
    std::vector<Replies> Found;
    for (const std::string& File : Files) Found.push_back(Unused(C, File));
    return Found;
  }

  // The same of a server started now, on the same files.
  std::vector<Replies> Unused_Everywhere_Afresh() const {
    const std::string Pipe = "Edited_Uses_Afresh_" + std::to_string(++Fresh_Servers);
    Testing::Server_Process Fresh({Pipe}, {"QUILLMOOR_PIPE_DIR=" + Server->Pipe_Directory()});
    std::vector<Replies> Found;
    {
      Client C(Pipe);
      Connect(C);
      Found = Unused_Everywhere(C);
      EXPECT_EQ(C.Request("T 0"), Replies{"."});
    }
    EXPECT_EQ(Fresh.Wait(), 0);
    return Found;
  }

  // A's List names P.
  bool Lists(const Replies& List, const Place& P) const {
    return std::find(List.begin(), List.end(), Location(P)) != List.end();
  }

  mutable int Fresh_Servers = 0;
};

// A day of saves between requests: a main body that stops calling one
// procedure (through an expanded name) and calls another through a use
// clause; a body that A's closure loaded and that stops using what its
// specification and another package declare; a specification read again,
// which drops its body and its importers. After each save, A on every file
// answers as a fresh server's, and lists what the save left unused.
TEST_F(Edited_Uses_Test, AnEditTakesBackTheUsesOfTheReadingItReplaced) {
  Put("helper.ads", Helper_Ads);
  Put("tools.ads", Tools_Ads);
  Put("tools.adb", Tools_Adb);
  Put("app.adb", App_Adb);
  Client C("Edited_Uses");
  Connect(C, {"app.adb"});
  const Place Used_Once{"tools.ads", 3, "Used_Once"};
  EXPECT_FALSE(Lists(Unused(C, "tools.ads"), Used_Once)) << "App calls both";
  Save_File("app.adb", "with Tools; use Tools;\nprocedure App is\nbegin\n   Kept;\nend App;\n");
  EXPECT_EQ(C.Request("S " + Path("app.adb")), (Replies{"No errors found", "."}));
  EXPECT_TRUE(Lists(Unused(C, "tools.ads"), Used_Once)) << "App calls only Kept";
  Save_File("app.adb", App_Adb);
  EXPECT_FALSE(Lists(Unused(C, "app.adb"), Used_Once)) << "App calls both again";

  const std::vector<Save> Day{
      {"App stops calling Used_Once",
       {{"app.adb", "with Tools; use Tools;\nprocedure App is\nbegin\n   Kept;\nend App;\n"}},
       {{"tools.ads", 3, "Used_Once"}},
       {{"tools.ads", 4, "Kept"}, {"tools.ads", 5, "Inner"}, {"helper.ads", 2, "Count"}}},
      {"Tools' body stops using Inner and Helper.Count",
       {{"tools.adb",
         "package body Tools is\n   procedure Inner is\n   begin\n      null;\n   end Inner;\n"
         "   procedure Used_Once is\n   begin\n      null;\n   end Used_Once;\n"
         "   procedure Kept is\n   begin\n      Helper.Limit := 0;\n   end Kept;\nend Tools;\n"}},
       {{"tools.ads", 3, "Used_Once"}, {"tools.ads", 5, "Inner"}, {"helper.ads", 2, "Count"}},
       {{"tools.ads", 4, "Kept"}, {"helper.ads", 3, "Limit"}}},
      {"App calls Used_Once through the use clause, Kept's body stops using Helper.Limit",
       {{"app.adb", "with Tools; use Tools;\nprocedure App is\nbegin\n   Used_Once;\nend App;\n"},
        {"tools.adb",
         "package body Tools is\n   procedure Inner is\n   begin\n      null;\n   end Inner;\n"
         "   procedure Used_Once is\n   begin\n      null;\n   end Used_Once;\n"
         "   procedure Kept is\n   begin\n      null;\n   end Kept;\nend Tools;\n"}},
       {{"tools.ads", 4, "Kept"}, {"helper.ads", 3, "Limit"}},
       {{"tools.ads", 3, "Used_Once"}}},
      {"Tools' specification read again, with Extra, whose body calls Inner",
       {{"tools.ads", "with Helper;\npackage Tools is\n   procedure Used_Once;\n   procedure Kept;\n"
                      "   procedure Inner;\n   procedure Extra;\nend Tools;\n"},
        {"tools.adb",
         "package body Tools is\n   procedure Inner is\n   begin\n      null;\n   end Inner;\n"
         "   procedure Used_Once is\n   begin\n      null;\n   end Used_Once;\n"
         "   procedure Kept is\n   begin\n      null;\n   end Kept;\n"
         "   procedure Extra is\n   begin\n      Inner;\n   end Extra;\nend Tools;\n"}},
       {{"tools.ads", 4, "Kept"}, {"tools.ads", 6, "Extra"}},
       {{"tools.ads", 3, "Used_Once"}, {"tools.ads", 5, "Inner"}}},
      {"App as in the morning",
       {{"app.adb", App_Adb}},
       {{"tools.ads", 6, "Extra"}},
       {{"tools.ads", 3, "Used_Once"}, {"tools.ads", 4, "Kept"}}},
  };
  for (const Save& Each : Day) {
    for (const auto& [File, Text] : Each.Files) Save_File(File, Text);
    const std::vector<Replies> Everywhere = Unused_Everywhere(C);
    EXPECT_EQ(Everywhere, Unused_Everywhere_Afresh()) << Each.What << ": A on " << Files.size() << " files";
    const auto Of = [&Everywhere](const Place& P) -> const Replies& {
      return Everywhere[static_cast<std::size_t>(std::find(Files.begin(), Files.end(), P.File) - Files.begin())];
    };
    for (const Place& P : Each.Listed) EXPECT_TRUE(Lists(Of(P), P)) << Each.What << ": " << P.Word << " listed";
    for (const Place& P : Each.Unlisted) EXPECT_FALSE(Lists(Of(P), P)) << Each.What << ": " << P.Word << " unlisted";
  }
}

}  // namespace
