// The unit library through the real server: which files are parsed again
// (told by the log's "*** new" traces), the order of other units' error
// lines, the guards on long chains, and references between a unit's
// specification, its body and its users.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};
const Replies No_Errors{"No errors found", "."};

class Unit_Library : public Testing::Rooted_Tree {
 protected:
  Unit_Library() : Rooted_Tree("Units") {}
};

// What is parsed again: nothing unchanged; after a specification changes,
// its users, its children and their users; a body that alone depends on it
// loses only itself; a changed body alone is replaced; a unit whose file
// changed goes with its users at the next request, whichever file it names.
TEST_F(Unit_Library, WhatIsParsedAgain) {
  Put("p.ads", "package P is\n   X : Integer;\nend P;\n");
  Put("p-c.ads", "package P.C is\n   Y : Integer := X;\nend P.C;\n");
  Put("u.ads", "with P;\npackage U is\n   Z : Integer := P.X;\nend U;\n");
  Put("w.ads", "with U;\npackage W is\n   V : Integer := U.Z;\nend W;\n");
  Put("k.ads", "package K is\n   V : Integer;\nend K;\n");
  Put("k.adb", "with P;\npackage body K is\n   T : Integer := P.X;\nend K;\n");
  const std::string Spec = "Library_Package_Specification";
  const std::string Body = "Library_Package_Body";
  {
    Client C("Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    for (const char* File : {"p.ads", "p.ads", "p-c.ads", "w.ads", "k.adb", "k.ads", "w.ads"}) {
      EXPECT_EQ(C.Request("S " + At(File)), No_Errors) << File;
    }
    EXPECT_EQ(R(C, "p-c.ads", 2, 19), Place("p.ads", 2, 4));
    Touch(Root / "p.ads");
    for (const char* File : {"p.ads", "k.ads", "p-c.ads", "w.ads"}) EXPECT_EQ(C.Request("S " + At(File)), No_Errors);
    EXPECT_EQ(R(C, "w.ads", 3, 21), Place("u.ads", 3, 4));
    EXPECT_EQ(C.Request("S " + At("k.adb")), No_Errors);
    // A changed body alone is replaced.
    Touch(Root / "k.adb");
    EXPECT_EQ(C.Request("S " + At("k.adb")), No_Errors);
    // U's file changes: W's request reads both again, U's own none.
    Touch(Root / "u.ads");
    EXPECT_EQ(C.Request("S " + At("w.ads")), No_Errors);
    EXPECT_EQ(R(C, "w.ads", 3, 21), Place("u.ads", 3, 4));
    EXPECT_EQ(C.Request("S " + At("u.ads")), No_Errors);
    EXPECT_EQ(C.Request("S " + At("w.ads")), No_Errors);
  }
  Stop();
  EXPECT_EQ(Parses(Spec, "P"), 2);
  EXPECT_EQ(Parses(Spec, "P.C"), 2);
  EXPECT_EQ(Parses(Spec, "U"), 3);
  EXPECT_EQ(Parses(Spec, "W"), 3);
  EXPECT_EQ(Parses(Spec, "K"), 1);
  EXPECT_EQ(Parses(Body, "K"), 3);
}

// A library-level instance and its user: the user of a touched instance is
// parsed again; a touched generic drops its instance and, in turn, the
// instance's users, and R through the instance answers the generic's
// declaration where the file on disk now has it.
TEST_F(Unit_Library, InstancesOfATouchedGenericAndUsersOfATouchedInstance) {
  Put("g.ads", "generic\n   type T is private;\npackage G is\n   X : T;\nend G;\n");
  Put("i.ads", "with G;\npackage I is new G (Integer);\n");
  Put("u.adb", "with I;\nprocedure U is\nbegin\n   I.X := 1;\nend U;\n");
  {
    Client C("Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("S " + At("u.adb")), No_Errors);
    EXPECT_EQ(R(C, "u.adb", 4, 6), Place("g.ads", 4, 4));
    EXPECT_EQ(R(C, "u.adb", 4, 4), Place("i.ads", 2, 9));
    // The instance's file changes: its user is read again with it.
    Touch(Root / "i.ads");
    EXPECT_EQ(C.Request("S " + At("i.ads")), No_Errors);
    EXPECT_EQ(C.Request("S " + At("u.adb")), No_Errors);
    EXPECT_EQ(R(C, "u.adb", 4, 6), Place("g.ads", 4, 4));
    // The generic changes (X moves a line down): the instance and its user
    // go with it, and R answers X's new place.
    Put("g.ads", "generic\n   type T is private;\npackage G is\n   Y : T;\n   X : T;\nend G;\n");
    Touch(Root / "g.ads");
    EXPECT_EQ(C.Request("S " + At("g.ads")), No_Errors);
    EXPECT_EQ(C.Request("S " + At("u.adb")), No_Errors);
    EXPECT_EQ(R(C, "u.adb", 4, 6), Place("g.ads", 5, 4));
    EXPECT_EQ(R(C, "u.adb", 4, 4), Place("i.ads", 2, 9));
    EXPECT_EQ(R(C, "i.ads", 2, 18), Place("g.ads", 3, 9));
  }
  Stop();
  EXPECT_EQ(Parses("Generic_Library_Package_Declaration", "G"), 2);
  EXPECT_EQ(Parses("Library_Package_Instantiation", "I"), 3);
  EXPECT_EQ(Parses("Library_Subprogram_Body", "U"), 3);
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// A with of a body-only unit, and of a missing one, through the log; the
// main body goes when a specification file for it appears, and its user
// with it; a body re-read into a changed main unit re-reads its user.
TEST_F(Unit_Library, MainBodiesAndMissingUnits) {
  Put("util.adb", "procedure Util is\nbegin\n   null;\nend Util;\n");
  Put("m.adb", "with Util;\nwith Missing;\nprocedure M is\nbegin\n   Util;\nend M;\n");
  {
    Client C("Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("S " + At("m.adb")), No_Errors);
    EXPECT_EQ(R(C, "m.adb", 5, 4), Place("util.adb", 1, 11));
    // Util's file changes and is analysed again: M, its user, is read again.
    Touch(Root / "util.adb");
    EXPECT_EQ(C.Request("S " + At("util.adb")), No_Errors);
    EXPECT_EQ(R(C, "m.adb", 5, 4), Place("util.adb", 1, 11));
    // A specification appears: the main body and its user go.
    Put("util.ads", "procedure Util;\n");
    EXPECT_EQ(C.Request("S " + At("util.ads")), No_Errors);
    EXPECT_EQ(R(C, "m.adb", 5, 4), Place("util.ads", 1, 11));
  }
  Stop();
  EXPECT_GE(Server->Count_Starting("+++ add Main Body - Util"), 1);
  EXPECT_GE(Server->Count_Starting("### add Library Unit - Missing not found"), 1);
  EXPECT_EQ(Parses("Library_Subprogram_Body", "M"), 3);
}

// Other units' error lines follow the file's own in the order of unit
// names, one per unit, up to E lines: here T, X, Y, Z, though Z was read
// first (neither the order of loading nor the names' identities count); O
// answers only its own file's error, so on a clean file it starts the
// stream again while the others are in error.
TEST_F(Unit_Library, OtherUnitsErrorsInUnitNameOrder) {
  Put("z.ads", "package Z is\n   A :$ 1;\n   B :$ 2;\nend Z;\n");
  Put("y.ads", "package Y is\n   A :$ 1;\nend Y;\n");
  Put("x.ads", "package X is\n   A :$ 1;\nend X;\n");
  Put("t.ads", "package T is\n   A : Integer;\n   B :$ 1;\nend T;\n");
  Put("c.ads", "package C is\nend C;\n");
  const auto Line = [&](const std::string& File, int Row) {
    return "<Unknown Character> " + At(File) + "/" + std::to_string(Row) + "/7";
  };
  Client C("Units");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  ASSERT_EQ(C.Request("E 3"), End);
  EXPECT_EQ(C.Request("O " + At("c.ads")), (Replies{"NONE", "."}));
  EXPECT_EQ(C.Request("N"), Replies{"22,1,package"});
  EXPECT_EQ(C.Request("S " + At("z.ads")), (Replies{Line("z.ads", 2), "."}));
  EXPECT_EQ(C.Request("S " + At("y.ads")), (Replies{Line("y.ads", 2), Line("z.ads", 2), "."}));
  EXPECT_EQ(C.Request("S " + At("x.ads")), (Replies{Line("x.ads", 2), Line("y.ads", 2), Line("z.ads", 2), "."}));
  EXPECT_EQ(C.Request("S " + At("t.ads")), (Replies{Line("t.ads", 3), Line("x.ads", 2), Line("y.ads", 2), "."}));
  EXPECT_EQ(C.Request("S " + At("c.ads")), (Replies{Line("t.ads", 3), Line("x.ads", 2), Line("y.ads", 2), "."}));
  EXPECT_EQ(C.Request("O " + At("c.ads")), (Replies{"NONE", "."}));
  EXPECT_EQ(C.Request("N"), Replies{"22,1,package"});
}

// A chain of 10,000 units, each withing the next: the load past 256 nested
// ones fails alone. The unit at depth 256, which lacks the next one, is not
// kept as if complete: the next analysing request drops it with its
// importers, and a request that reaches it analyses it again. So S on the
// first unit and R at the deep unit's use of the next one answer alike in
// either order (one test per order, each with a fresh server).
class Unit_Chain : public Unit_Library {
 protected:
  static constexpr int Units = 10'000;
  static std::string Name(int N) {
    std::string Digits = std::to_string(N);
    return "U" + std::string(5 - Digits.size(), '0') + Digits;
  }
  static std::string File(int N) {
    std::string Lower = Name(N);
    Lower[0] = 'u';
    return Lower + ".ads";
  }
  void SetUp() override {
    Unit_Library::SetUp();
    for (int N = 1; N < Units; ++N) {
      Put(File(N), "with " + Name(N + 1) + ";\npackage " + Name(N) + " is\n   X : Integer := " + Name(N + 1) +
                       ".X;\nend " + Name(N) + ";\n");
    }
    Put(File(Units), "package " + Name(Units) + " is\n   X : Integer;\nend " + Name(Units) + ";\n");
  }
  Replies S(Client& C) const { return C.Request("S " + At(File(1))); }
  std::string R_Deep(Client& C) const { return R(C, File(256), 3, 26); }
  // Only the bound's failures are logged.
  void Expect_Only_The_Bound() {
    Stop();
    for (const std::string& Record : Server->Log_Records()) {
      if (Record.rfind("??? Library.Add", 0) == 0) {
        EXPECT_NE(Record.find("loads nested too deeply"), std::string::npos) << Record;
      }
    }
  }
};

TEST_F(Unit_Chain, SThenRAnswerAsAFreshServer) {
  {
    Client C("Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(S(C), No_Errors);
    EXPECT_EQ(R_Deep(C), Place(File(257), 3, 4));
    EXPECT_EQ(R(C, File(255), 3, 26), Place(File(256), 3, 4));
    // N begins no request of the library: the stream of the first unit,
    // whose chain the bound cut short, goes on.
    ASSERT_EQ(C.Request("O " + At(File(1))), (Replies{"NONE", "."}));
    EXPECT_EQ(C.Request("N"), Replies{"17,1,with"});
    EXPECT_EQ(C.Request("N"), Replies{"104,6,U00002"});
  }
  Expect_Only_The_Bound();
}

TEST_F(Unit_Chain, RThenSAnswerAsAFreshServer) {
  {
    Client C("Units");
    ASSERT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(R_Deep(C), Place(File(257), 3, 4));
    EXPECT_EQ(S(C), No_Errors);
    EXPECT_EQ(R(C, File(1), 3, 26), Place(File(2), 3, 4));
  }
  Expect_Only_The_Bound();
}

// A child whose parent's file holds no unit is analysed once that file is
// mended.
TEST_F(Unit_Library, AChildAfterItsParentIsMended) {
  Put("a.ads", "package A is\nend A;\n");
  Put("a-b.ads", "--  nothing yet\n");
  Put("a-b-c.ads", "package A.B.C is\n   X : Integer := Y;\nend A.B.C;\n");
  Client C("Units");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  const Replies Before = C.Request("S " + At("a-b-c.ads"));
  EXPECT_EQ(R(C, "a-b-c.ads", 2, 19), ".");
  Put("a-b.ads", "package A.B is\n   Y : Integer;\nend A.B;\n");
  Touch(Root / "a-b.ads");
  EXPECT_EQ(C.Request("S " + At("a-b.ads")), No_Errors);
  EXPECT_EQ(C.Request("S " + At("a-b-c.ads")), No_Errors) << "before: " << Before.front();
  EXPECT_EQ(R(C, "a-b-c.ads", 2, 19), Place("a-b.ads", 2, 4));
}

// R between a specification, its body and a user; N spells a used
// identifier as its declaration does; a body emptied leaves its
// specification's names answering themselves.
TEST_F(Unit_Library, ReferencesBetweenSpecificationBodyAndUser) {
  Put("p.ads", "package P is\n   X : Integer;\n   procedure Q;\nend P;\n");
  Put("p.adb", "package body P is\n   procedure Q is\n   begin\n      null;\n   end Q;\nend P;\n");
  Put("m.adb", "with P;\nprocedure M is\nbegin\n   P.X := 1;\n   P.Q;\n   p.x := 2;\nend M;\n");
  Client C("Units");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  EXPECT_EQ(C.Request("S " + At("m.adb")), No_Errors);
  EXPECT_EQ(R(C, "m.adb", 4, 6), Place("p.ads", 2, 4));
  EXPECT_EQ(R(C, "m.adb", 4, 7), Place("p.ads", 2, 4)) << "one column after the name";
  EXPECT_EQ(R(C, "m.adb", 5, 6), Place("p.ads", 3, 14)) << "a use of Q: its declaration";
  EXPECT_EQ(R(C, "p.ads", 3, 14), Place("p.adb", 2, 14));
  EXPECT_EQ(R(C, "p.adb", 2, 14), Place("p.ads", 3, 14));
  EXPECT_EQ(R(C, "p.ads", 1, 9), Place("p.adb", 1, 14));
  EXPECT_EQ(R(C, "p.ads", 2, 4), Place("p.ads", 2, 4));
  EXPECT_EQ(C.Request("O " + At("m.adb")), (Replies{"NONE", "."}));
  Replies Line_6;
  for (int Lines = 1; Lines < 6;) {
    const Replies Element = C.Request("N");
    ASSERT_EQ(Element.size(), 1u);
    ASSERT_NE(Element[0], "0");
    Lines += Element[0].rfind("3,", 0) == 0;
  }
  for (int I = 0; I < 3; ++I) Line_6.push_back(C.Request("N").at(0));
  EXPECT_EQ(Line_6, (Replies{"104,4,P", "77,5,.", "104,6,X"}));
  // A name of p.ads that the body does not complete: the body's first
  // error, when it has one.
  Put("p.adb", "package body P is\n   procedure Q is\n   begin\n      null;$\n   end Q;\nend P;\n");
  Touch(Root / "p.adb");
  EXPECT_EQ(C.Request("S " + At("p.adb")).front(), "<Unknown Character> " + At("p.adb") + "/4/12");
  EXPECT_EQ(C.Request("R " + At("p.ads") + "<2,4>"),
            (Replies{Place("p.adb", 4, 12), "."}));
  // The body emptied: P and Q in p.ads answer themselves.
  Put("p.adb", "");
  Touch(Root / "p.adb");
  C.Request("S " + At("p.adb"));
  EXPECT_EQ(R(C, "p.ads", 3, 14), Place("p.ads", 3, 14));
  EXPECT_EQ(R(C, "p.ads", 1, 9), Place("p.ads", 1, 9));
}

// Standard and System (copies of predefined/'s) touched and analysed again:
// every unit goes with Standard, and R over a user answers as before.
TEST_F(Unit_Library, StandardAndSystemAnalysedAgain) {
  for (const char* File : {"standard.ads", "system.ads"}) {
    fs::copy_file(fs::path(ADA95_SOURCE_DIR "/predefined") / File, Root / File, fs::copy_options::overwrite_existing);
  }
  Put("f.adb", "with System;\nprocedure F is\n   N : Integer := System.Max_Digits;\nbegin\n   N := N + 1;\nend F;\n");
  Client C("Units");
  ASSERT_EQ(C.Request("P " + Root.string()), End);
  ASSERT_EQ(C.Request("E 0"), End);
  EXPECT_EQ(C.Request("S " + At("f.adb")), No_Errors);
  const std::vector<std::pair<int, int>> Names{{3, 8}, {3, 26}, {5, 4}};
  std::vector<std::string> Before;
  for (const auto& [Line, Column] : Names) Before.push_back(R(C, "f.adb", Line, Column));
  EXPECT_EQ(Before[2], Place("f.adb", 3, 4));
  EXPECT_EQ(Before[0].rfind("> " + At("standard.ads") + "/", 0), 0u) << Before[0];
  EXPECT_EQ(Before[1].rfind("> " + At("system.ads") + "/", 0), 0u) << Before[1];
  for (const char* File : {"standard.ads", "system.ads"}) {
    Touch(Root / File);
    C.Request("S " + At(File));
  }
  EXPECT_EQ(C.Request("S " + At("f.adb")), No_Errors);
  for (std::size_t I = 0; I < Names.size(); ++I) {
    EXPECT_EQ(R(C, "f.adb", Names[I].first, Names[I].second), Before[I]);
  }
  C.Close();
  Stop();
  EXPECT_EQ(Server->Count_Starting("*** new Library_Subprogram_Body F"), 2);
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace

// A unit that lent the model one of its predefined declarations (Tag of
// Ada.Tags, Exception_Occurrence of Ada.Exceptions, Address of System) may
// be linked from units that do not with it: read again, it takes every unit
// with it. The lenders are copies of predefined/'s in the tree, before
// predefined/ on the path; the user withs none of them, and its links into
// them are the choice parameter's type, the type of 'Tag and the "=" of
// 'Address. Each lender in turn is touched and read again; then the user's
// answers are those of its first analysis (a user kept would answer from
// released storage), and it is parsed again.
TEST_F(Unit_Library, ALenderOfAPredefinedDeclarationTakesEveryUnitWithIt) {
  fs::remove(Root / "standard.ads");
  const std::vector<std::string> Lenders{"ada-tags.ads", "ada-exceptions.ads", "system.ads"};
  for (const std::string& File : Lenders) {
    fs::copy_file(fs::path(ADA95_SOURCE_DIR "/predefined") / File, Root / File, fs::copy_options::overwrite_existing);
  }
  const std::string User =
      "procedure U is\n"
      "   type T is tagged null record;\n"
      "   X : T;\n"
      "   Same_Tag : Boolean := X'Tag = X'Tag;\n"
      "   Same_Address : Boolean := X'Address = X'Address;\n"
      "begin\n"
      "   null;\n"
      "exception\n"
      "   when E : others =>\n"
      "      Same_Tag := E'Address = X'Address;\n"
      "end U;\n";
  Put("u.adb", User);
  // The names on the user's links into the lenders, and the objects whose
  // types are the lenders'.
  std::vector<std::pair<int, int>> Places;
  for (const auto& [Line, Word, Nth] : std::vector<std::tuple<int, std::string, int>>{
           {4, "X", 1}, {4, "Tag", 1}, {4, "=", 2}, {4, "X", 2}, {5, "X", 1}, {5, "Address", 1},
           {9, "E", 1}, {10, "Same_Tag", 1}, {10, "E", 1}, {10, "Address", 2}, {10, "=", 2}, {5, "=", 2}}) {
    Places.emplace_back(Line, Word_Column(User, Line, Word, Nth));
  }
  Client C("Units");
  Use_Root_And_Predefined(C, Root);
  ASSERT_EQ(C.Request("E 0"), End);
  ASSERT_EQ(C.Request("S " + At("u.adb")), No_Errors);
  std::vector<std::string> Before;
  for (const auto& [Line, Column] : Places) Before.push_back(R(C, "u.adb", Line, Column));
  EXPECT_EQ(R(C, "u.adb", 9, 9), Place("u.adb", 9, 9)) << "the choice parameter";
  for (const std::string& Lender : Lenders) {
    Touch(Root / Lender);
    EXPECT_EQ(C.Request("S " + At(Lender)), No_Errors) << Lender;
    for (std::size_t I = 0; I < Places.size(); ++I) {
      EXPECT_EQ(R(C, "u.adb", Places[I].first, Places[I].second), Before[I])
          << "after " << Lender << ", at " << Places[I].first << "," << Places[I].second;
    }
    EXPECT_EQ(C.Request("L " + At("u.adb") + "<9,9>").back(), ".");
    EXPECT_EQ(C.Request("S " + At("u.adb")), No_Errors) << Lender;
  }
  C.Close();
  Stop();
  EXPECT_EQ(Parses("Library_Subprogram_Body", "U"), 1 + static_cast<long>(Lenders.size()));
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}
