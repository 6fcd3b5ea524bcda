// lexer-dump's parse mode on a small tree: the unit, the identifiers' links,
// the first error and the log records of each file, and the units loaded
// from the search path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "kit/task_fixtures.hpp"
#include "platform/text.hpp"

namespace {

// The tool's output, then "exit STATUS".
std::string Output_Of(const std::string& Command) {
  int Status = 0;
  std::string Output = Kit::Output_Of(Command, &Status);
  return Output + "exit " + std::to_string(Status) + "\n";
}

class Parse_Dump : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-parse-dump-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Root = Pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Root); }

  void Write(const std::string& Name, const std::string& Text) { std::ofstream(Root + "/" + Name) << Text; }

  const std::string Tool = ADA95_BINARY_DIR "/lexer-dump";
  std::string Root;
};

// The lines of each of Output's sections "== Heading" (a file named twice
// has two), each up to the next section.
std::vector<std::vector<std::string>> Sections_Of(const std::string& Output, const std::string& Heading) {
  std::vector<std::vector<std::string>> Sections;
  std::istringstream In(Output);
  bool Inside = false;
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("== ") || Line.starts_with("exit ")) {
      Inside = Line == "== " + Heading;
      if (Inside) Sections.emplace_back();
    } else if (Inside) {
      Sections.back().push_back(Line);
    }
  }
  return Sections;
}

// The lines of Output's sections "== Heading", one after the other.
std::vector<std::string> Section_Of(const std::string& Output, const std::string& Heading) {
  std::vector<std::string> Lines;
  for (const auto& Section : Sections_Of(Output, Heading)) {
    Lines.insert(Lines.end(), Section.begin(), Section.end());
  }
  return Lines;
}

// Whether Wanted are lines of Lines, in that order.
bool Has_In_Order(const std::vector<std::string>& Lines, const std::vector<std::string>& Wanted) {
  std::size_t Next = 0;
  for (const std::string& Line : Lines) {
    if (Next < Wanted.size() && Line == Wanted[Next]) {
      ++Next;
    }
  }
  return Next == Wanted.size();
}

std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) {
    Text += Line + "\n";
  }
  return Text;
}

TEST_F(Parse_Dump, LinksErrorsRecordsAndLoadedUnits) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("a.ads", "package A is end A;\n");
  Write("a-b.ads", "with A;\npackage A.B is\nend A.B;\n");
  Write("a-c.adb", "package A.C is end;\n");
  Write("p.adb", "-- cut off\nprocedure P (X : Integer");
  Write("q.ads", "-- nothing but a comment\n");
  // Units loaded from the search path carry the name they were looked up
  // by: the folder as the path spells it, the file's name in lower case.
  const std::string Loaded = Root;
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' -u " + Root + "/a-b.ads " + Root +
                                       "/a-c.adb " + Root + "/p.adb " + Root + "/q.ads " + Root + "/a.ads");
  struct Row {
    std::string Heading;
    std::vector<std::string> Lines;  // among the section's lines, in this order
  };
  const Row Rows[] = {
      // The parent is loaded by the constructor, Standard by the parent's;
      // the prefix is linked to the parent's defining name, which it uses.
      {Root + "/a-b.ads",
       {"unit Library_Package_Specification 2 A.B", "1:6 A Library_Package_Specification 2 " + Loaded + "/a.ads:1:9 used",
        "2:9 A Library_Package_Specification 2 " + Loaded + "/a.ads:1:9 used",
        "2:11 B Library_Package_Specification 2 " + Root + "/a-b.ads:2:11 unused",
        "log *** new Library_Package_Specification A.B", "log *** new Library_Package_Specification A",
        "log *** new Library_Package_Specification Standard"}},
      // The pre-parser's error: no unit, so no parse.
      {Root + "/a-c.adb",
       {"unit none", "1:9 A - - - -", "error 1:11 UNIT_KIND_ERROR C", "log !!! UNIT_KIND_ERROR: MARK -> C"}},
      // A file cut off inside the unit's first words: one error at its end.
      {Root + "/p.adb",
       {"unit none", "2:11 P - - - -", "2:18 Integer - - - -", "error 2:24 NOT_IMPLEMENTED  ",
        "log !!! NOT_IMPLEMENTED"}},
      {Root + "/q.ads", {"unit none", "error none"}},
      // Analysed once, for a-b.ads: named later, it is shown, not analysed
      // again.
      {Root + "/a.ads", {"unit Library_Package_Specification 2 A", "1:18 A End_Identifier 0 " + Loaded + "/a.ads:1:9 unused"}},
      {Loaded + "/standard.ads (loaded)", {"unit Library_Package_Specification 2 Standard"}},
  };
  for (const Row& R : Rows) {
    const auto Lines = Section_Of(Output, R.Heading);
    EXPECT_TRUE(Has_In_Order(Lines, R.Lines)) << R.Heading << ":\n" << Joined(Lines);
  }
  EXPECT_EQ(Section_Of(Output, Root + "/q.ads"),
            (std::vector<std::string>{"unit none", "error none", "log +++ add File - " + Root + "/q.ads"}));
  for (const std::string& Line : Section_Of(Output, Root + "/a.ads")) {
    EXPECT_FALSE(Line.starts_with("log ")) << Line;
  }
  EXPECT_EQ(Output.find("== " + Loaded + "/a.ads (loaded)"), std::string::npos);
  EXPECT_TRUE(Output.ends_with("exit 0\n")) << Output;
}

// A subprogram named through a use clause is denoted through the clause's
// view of it, which has no mark of its own: the line shows the subprogram's
// mark, as at a name that denotes the subprogram itself.
TEST_F(Parse_Dump, ANameThroughAUseClauseShowsTheMarkOfItsSubprogram) {
  Write("standard.ads", "package Standard is\n   type Integer is range -2147483648 .. 2147483647;\nend Standard;\n");
  Write("lib.ads",
        "package Lib is\n   procedure Called;\n   procedure Called (X : Integer);\n"
        "   function F (X : Integer) return Integer;\n   function F return Integer;\nend Lib;\n");
  Write("main.adb",
        "with Lib; use Lib;\nprocedure Main is\n   Y : Integer := F (1);\nbegin\n   Called;\n   Called (Y);\n"
        "end Main;\n");
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' -u " + Root + "/main.adb");
  const std::string Lib = Root + "/lib.ads:";
  const auto Main = Section_Of(Output, Root + "/main.adb");
  EXPECT_TRUE(Has_In_Order(Main, {"3:19 F Used_Subprogram 12 " + Lib + "4:13 used",
                                  "5:4 Called Used_Subprogram 12 " + Lib + "2:14 used",
                                  "6:4 Called Used_Subprogram 12 " + Lib + "3:14 used"}))
      << Joined(Main);
  const auto Loaded = Section_Of(Output, Root + "/lib.ads (loaded)");
  EXPECT_TRUE(Has_In_Order(Loaded, {"3:14 Called Subprogram_Declaration 8 " + Lib + "3:14 used",
                                    "4:13 F Subprogram_Declaration 8 " + Lib + "4:13 used",
                                    "5:13 F Subprogram_Declaration 8 " + Lib + "5:13 unused"}))
      << Joined(Loaded);
}

// A file that the library reads again at each request (a body whose parse
// stops before its context: its specification has no unit) shows its
// records in each of its sections, though a read may take the storage, and
// so the addresses, of a read that an earlier request released (at once,
// with -r, in the sanitizers' build too); its error line names the
// specification's error, which S answers in its place.
TEST_F(Parse_Dump, AFileReadAtEachRequestShowsItsRecordsEachTime) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("b.ads", "package B\n  with Pure\nis\nend B;\n");
  Write("b.adb", "package body B is\nend B;\n");
  const std::string File = " " + Root + "/b.adb";
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' -r" + File + File + File + File);
  const auto Sections = Sections_Of(Output, Root + "/b.adb");
  ASSERT_EQ(Sections.size(), 4U) << Output;
  const std::string Blocked = " blocked " + Root + "/b.ads:2:3 SYNTAX_ERROR";
  for (const auto& Lines : Sections) {
    EXPECT_TRUE(Has_In_Order(Lines, {"unit Library_Package_Body 1 B", "error 1:14 UNIT_NAME_ERROR B" + Blocked,
                                     "log +++ add File - " + Root + "/b.adb", "log *** new Library_Package_Body B",
                                     "log !!! UNIT_NAME_ERROR: MARK -> B"}))
        << Joined(Lines);
  }
  EXPECT_TRUE(Output.ends_with("exit 0\n")) << Output;
}

// A body's statements: a spec and its body share one library node (the body
// completes the spec); a for loop's parameter and a handler's choice
// parameter are objects with their type and the blocks they lie in.
TEST_F(Parse_Dump, ObjectsShowTheirTypeAndBlocksTheirRegion) {
  Write("standard.ads", "package Standard is end Standard;\n");
  Write("p.ads", "package P is\nend P;\n");
  Write("p.adb",
        "package body P is\nbegin\n   Outer : loop\n      for I in 1 .. 2 loop\n         null;\n"
        "      end loop;\n   end loop Outer;\nexception\n   when E : others => null;\nend P;\n");
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' " + Root + "/p.adb");
  const auto Lines = Section_Of(Output, Root + "/p.adb");
  EXPECT_TRUE(Has_In_Order(
      Lines, {"unit Library_Package_Body 1 P",
              "1:14 P Library_Package_Body 1 " + Root + "/p.ads:1:9 used",
              "3:4 Outer Block 17 " + Root + "/p.adb:3:4 unused parent P",
              "4:11 I Object 33 " + Root + "/p.adb:4:11 unused type - parent block@block:Outer@P",
              "7:13 Outer End_Identifier 0 " + Root + "/p.adb:3:4 unused",
              "9:9 E Object 33 " + Root + "/p.adb:9:9 unused type - parent block@P", "error none",
              "log ??? New_Handler_Block - Ada.Exceptions unavailable"}))
      << Joined(Lines);
}

// Profiles, access and array types and pragmas: what each name denotes,
// parameters with their type and used mark; errors at their tokens, a cut-off
// pragma included; 100,000 nested pragma parentheses end at the nesting
// limit and the next file is analysed as usual.
TEST_F(Parse_Dump, DefinitionsAndPragmas) {
  Write("standard.ads",
        "package Standard is\n   type Boolean is (False, True);\n   type Integer is range -2147483648 .. 2147483647;\n"
        "   subtype Natural is Integer range 0 .. 2147483647;\n"
        "   subtype Positive is Integer range 1 .. 2147483647;\n   type Character is ('A', 'B');\nend Standard;\n");
  Write("defs.ads",
        "package Defs is\n   type T is range 0 .. 100;\n   procedure Q (A, B : in out T; Z : T := 0);\n"
        "   function F return Natural;\n   type Inc;\n   type CA is access Inc'Class;\n   type Inc is range 0 .. 1;\n"
        "   type A1 is access T;\n   type A2 is access all T;\n   type A3 is access constant T;\n"
        "   type A4 is access all;\n   type P1 is access procedure (X : Integer);\n"
        "   type P2 is access protected procedure (Y : Integer);\n"
        "   type S is array (Positive range <>) of Character;\n   type M is array (1 .. 10, Boolean) of T;\n"
        "   Foo : T;\n   pragma Import (Convention => C, Entity => Foo);\n   type CB is access Inc'Class;\nend Defs;\n");
  Write("defs.adb",
        "package body Defs is\n   procedure Q (A, B : in out T; Z : T := 0) is\n   begin\n      null;\n   end Q;\n"
        "   function F return Natural is\n   begin\n      return 0;\n   end F;\nend Defs;\n");
  Write("m2.ads", "package M2 is\n   type T is range 0 .. 1;\n   procedure N (X : not null access T);\nend M2;\n");
  Write("e1.ads", "package E1 is\n   type T is range 0 .. 1;\n   type A is access not null T;\nend E1;\n");
  Write("e2.ads", "package E2 is\n   type A is access protected entry;\nend E2;\n");
  Write("e3.ads", "package E3 is\n   type A is array (Integer X <>) of Integer;\nend E3;\n");
  Write("e4.ads", "package E4 is\n   pragma X ((1 + 2) * 3);\nend E4;\n");
  Write("e5.ads", "package E5 is\n   A : Integer;\n   pragma X (A,);\nend E5;\n");
  Write("e6.ads", "package E6 is\n   pragma X (");
  std::string Nested = "package E7 is\n   pragma X\n";
  for (int I = 1; I <= 100'000; ++I) {
    Nested += I % 100 == 0 ? "(\n" : "(";
  }
  Nested += "1";
  for (int I = 1; I <= 100'000; ++I) {
    Nested += I % 100 == 0 ? ")\n" : ")";
  }
  Write("e7.ads", Nested + ";\nend E7;\n");
  std::string Files;
  for (const char* Name : {"defs.ads", "defs.adb", "m2.ads", "e1.ads", "e2.ads", "e3.ads", "e7.ads", "e4.ads",
                           "e5.ads", "e6.ads"}) {
    Files += " " + Root + "/" + Name;
  }
  const std::string Output = Output_Of(Tool + " -p '" + Root + "'" + Files);
  const std::string Loaded = Root;
  const std::string Spec = Root + "/defs.ads:";
  struct Row {
    std::string File;
    std::vector<std::string> Lines;  // among the section's lines, in this order
  };
  const Row Rows[] = {
      // A class-wide mark gives a class-wide access type (before the
      // completion; after it the name reads 'Class itself); "all" and
      // "constant" are not recorded; a protected profile's parameters are
      // not marked used.
      {"defs.ads",
       {"6:9 CA Class_Access_Type 15 " + Spec + "6:9 unused", "6:22 Inc Incomplete_Type 30 " + Spec + "5:9 used",
        "8:9 A1 Access_Type 15 " + Spec + "8:9 unused", "9:9 A2 Access_Type 15 " + Spec + "9:9 unused",
        "10:9 A3 Access_Type 15 " + Spec + "10:9 unused", "11:9 A4 Access_Type 15 " + Spec + "11:9 unused",
        "12:9 P1 Subprogram_Access_Type 43 " + Spec + "12:9 unused",
        "12:33 X Parameter 33 " + Spec + "12:33 used type Integer parent Defs",
        "13:9 P2 Protected_Subprogram_Access_Type 43 " + Spec + "13:9 unused",
        "13:43 Y Parameter 33 " + Spec + "13:43 unused type Integer parent Defs",
        "14:9 S Array_Type 16 " + Spec + "14:9 unused",
        "14:21 Positive Sub_Type 44 " + Loaded + "/standard.ads:5:12 used",
        "15:30 Boolean Enumeration_Type 28 " + Loaded + "/standard.ads:2:9 used",
        "17:11 Import Pragma_Type 34 - unused", "17:19 Convention Pragma_Type 34 - unused",
        "17:33 C Pragma_Type 34 - unused", "17:36 Entity Pragma_Type 34 - unused",
        "17:46 Foo Object 33 " + Spec + "16:4 used type Defs.T parent Defs",
        "18:9 CB Access_Type 15 " + Spec + "18:9 unused", "error none"}},
      // In a body the parameters keep their marks: Z alone, with a default,
      // is used.
      {"defs.adb",
       {"2:17 A Parameter 33 " + Root + "/defs.adb:2:17 unused type Defs.T parent Defs",
        "2:20 B Parameter 33 " + Root + "/defs.adb:2:20 unused type Defs.T parent Defs",
        "2:34 Z Parameter 33 " + Root + "/defs.adb:2:34 used type Defs.T parent Defs", "error none"}},
      // No null exclusion before mode 2 (see below for mode 2).
      {"m2.ads", {"error 3:21 SYNTAX_ERROR not"}},
      {"e1.ads", {"error 3:21 SYNTAX_ERROR not"}},
      {"e2.ads", {"error 2:31 SYNTAX_ERROR entry"}},
      {"e3.ads", {"2:21 Integer Signed_Integer_Type 32 " + Loaded + "/standard.ads:3:9 used", "error 2:29 SYNTAX_ERROR X"}},
      {"e7.ads", {"2:11 X Pragma_Type 34 - unused", "error 6:35 NOT_IMPLEMENTED (", "log !!! Nesting limit"}},
      {"e4.ads", {"2:11 X Pragma_Type 34 - unused", "error none"}},
      {"e5.ads", {"3:14 A Object 33 " + Root + "/e5.ads:2:4 used type Integer parent E5", "error 3:16 SYNTAX_ERROR )"}},
      {"e6.ads", {"2:11 X Pragma_Type 34 - unused", "error 2:13 END_OF_FILE_ERROR  ", "log !!! END_OF_FILE_ERROR"}},
  };
  for (const Row& R : Rows) {
    const auto Lines = Section_Of(Output, Root + "/" + R.File);
    EXPECT_TRUE(Has_In_Order(Lines, R.Lines)) << R.File << ":\n" << Joined(Lines);
    for (const std::string& Line : Lines) {
      EXPECT_EQ(Line.find("EXCEPTION"), std::string::npos) << R.File << ": " << Line;
    }
  }
  EXPECT_TRUE(Output.ends_with("exit 0\n")) << Output.substr(Output.size() - std::min<std::size_t>(Output.size(), 500));
  const auto Mode_2 = Section_Of(Output_Of(Tool + " -p '" + Root + "' -m 2 " + Root + "/m2.ads"), Root + "/m2.ads");
  EXPECT_TRUE(Has_In_Order(Mode_2, {"3:17 X Parameter 33 " + Root + "/m2.ads:3:17 used type - parent M2",
                                    "error none"}))
      << Joined(Mode_2);
}

// The class each type definition makes, with its parent type, the
// discriminants it keeps and its components: one flat list in source order
// across the variants, a nested variant's included; a private type and
// the record extension that completes it.
TEST_F(Parse_Dump, TypeClassesParentsDiscriminantsAndComponents) {
  Write("types.ads",
        "package Types is\n"
        "   type TP is tagged private;\n"
        "   type P is private;\n"
        "   type LP is limited private;\n"
        "   type ATLP is abstract tagged limited private;\n"
        "   type TN is tagged null record;\n"
        "   type ATL is abstract tagged limited record X : Integer; end record;\n"
        "   type U is record C : Integer; end record;\n"
        "   type NU is new U with null record;\n"
        "   type APE is abstract new TN with private;\n"
        "   type Color is (Red, Green);\n"
        "   type DE is new Color;\n"
        "   type DE2 is new DE;\n"
        "   type DI is new Integer range 1 .. 10;\n"
        "   type PD (D : Integer) is private;\n"
        "   type RE is new TN with record Z : Integer; end record;\n"
        "   type R (D : Boolean; K : Natural) is record\n"
        "      case D is\n"
        "         when True =>\n"
        "            A : Integer;\n"
        "         when False =>\n"
        "            B, E : Float;\n"
        "            case K is\n"
        "               when 0 => F : Integer;\n"
        "               when others => G : Integer;\n"
        "            end case;\n"
        "      end case;\n"
        "   end record;\n"
        "   type PV is private;\n"
        "private\n"
        "   type PV is new TN with record V : Integer; end record;\n"
        "end Types;\n");
  const std::string Output = Output_Of(Tool + " -p '" + Root + ";" ADA95_SOURCE_DIR "/predefined' " + Root + "/types.ads");
  const std::string Spec = Root + "/types.ads:";
  const auto Line = [&Spec](const std::string& Place, const std::string& Name, const std::string& Class,
                            const std::string& Used, const std::string& Fields) {
    return Place + " " + Name + " " + Class + " " + Spec + Place + " " + Used + " " + Fields;
  };
  const auto Lines = Section_Of(Output, Root + "/types.ads");
  EXPECT_TRUE(Has_In_Order(
      Lines,
      {Line("2:9", "TP", "Tagged_Private_Type 37", "unused", "parent_type - discriminants - components -"),
       Line("3:9", "P", "Private_Type 37", "unused", "parent_type - discriminants - components -"),
       Line("4:9", "LP", "Private_Type 37", "unused", "parent_type - discriminants - components -"),
       Line("5:9", "ATLP", "Tagged_Private_Type 37", "unused", "parent_type - discriminants - components -"),
       Line("6:9", "TN", "Tagged_Record_Type 42", "used", "parent_type - discriminants - components -"),
       Line("7:9", "ATL", "Abstract_Tagged_Record_Type 42", "unused", "parent_type - discriminants - components X"),
       Line("8:9", "U", "Record_Type 42", "used", "parent_type - discriminants - components C"),
       Line("9:9", "NU", "Tagged_Record_Type 42", "unused", "parent_type Types.U discriminants - components -"),
       Line("10:9", "APE", "Abstract_Private_Extension_Type 35", "unused",
            "parent_type Types.TN discriminants - components -"),
       Line("12:9", "DE", "Derived_Enumeration_Type 18", "used",
            "parent_type Types.Color discriminants - components -"),
       Line("13:9", "DE2", "Derived_Enumeration_Type 18", "unused",
            "parent_type Types.DE discriminants - components -"),
       Line("14:9", "DI", "Derived_Type 18", "unused", "parent_type Integer discriminants - components -"),
       Line("15:9", "PD", "Private_Type 37", "unused", "parent_type - discriminants D components -"),
       Line("16:9", "RE", "Tagged_Record_Type 42", "unused", "parent_type Types.TN discriminants - components Z"),
       Line("17:9", "R", "Record_Type 42", "unused", "parent_type - discriminants D,K components A,B,E,F,G"),
       "18:12 D Object 33 " + Spec + "17:12 used type Boolean parent Types",
       "23:18 K Object 33 " + Spec + "17:25 used type Integer parent Types",
       // A completion's name denotes the partial view, and the partial
       // view's name the full type; each shows the type it declares.
       "29:9 PV Tagged_Record_Type 42 " + Spec + "31:9 used parent_type - discriminants - components -",
       "31:9 PV Private_Type 37 " + Spec + "29:9 used parent_type Types.TN discriminants - components V",
       "error none"}))
      << Joined(Lines);
  EXPECT_TRUE(Output.ends_with("exit 0\n")) << Output;
}

TEST_F(Parse_Dump, RefusesWrongCommandLines) {
  Write("a.ads", "package A is end A;\n");
  const std::string File = " " + Root + "/a.ads";
  EXPECT_EQ(Output_Of(Tool + " -u" + File + " 2>/dev/null"), "exit 2\n") << "-u needs the parse mode";
  EXPECT_EQ(Output_Of(Tool + " -r" + File + " 2>/dev/null"), "exit 2\n") << "-r needs the parse mode";
  EXPECT_EQ(Output_Of(Tool + " -p '" + Root + "' -m 3" + File + " 2>/dev/null"), "exit 2\n");
  EXPECT_EQ(Output_Of(Tool + " -p ';'" + File + " 2>/dev/null"), "exit 1\n") << "an empty path entry";
  // The file must lie on the search path, as for the server.
  std::filesystem::create_directory(Root + "/elsewhere");
  EXPECT_EQ(Output_Of(Tool + " -p '" + Root + "/elsewhere'" + File + " 2>/dev/null"), "exit 1\n");
}

// Task and protected units: the type in the region and its declaration out
// of it, holding the discriminant (seen in the body only) and the entries;
// homographs chained; the families by their types; a body with its
// specification and type; a protected type completing an incomplete one.
TEST_F(Parse_Dump, TasksShowTheirTwoObjectsEntriesAndBodies) {
  Write("standard.ads",
        "package Standard is\n   type Integer is range -2147483648 .. 2147483647;\n   type Float is digits 6;\n"
        "end Standard;\n");
  // The task fixture of the task tests, with a protected type completing
  // an incomplete one before its "begin".
  std::string Text = Kit::Task_Two_Objects;
  Text.insert(Text.rfind("begin\n"), "   type P;\n   protected type P is entry E; end P;\n");
  Write("m.adb", Text);
  const std::string M = Root + "/m.adb:";
  const std::string Output = Output_Of(Tool + " -p '" + Root + "' " + Root + "/m.adb");
  const std::string Type = "Task_Type 47 " + M + "11:14 used region in declaration Task_Declaration@" + M +
                           "3:14 region out holds D,E,F,G body Task_Body@" + M + "11:14";
  const std::vector<std::string> Wanted = {
      "3:14 T " + Type,
      "3:17 D Object 33 " + M + "3:17 used type Integer parent M",
      "4:13 E Entry_Declaration 25 " + M + "4:13 used family - profile (Integer) overload - body -",
      "5:13 E Entry_Declaration 25 " + M + "5:13 unused family - profile (Float) overload Entry_Declaration@" + M +
          "4:13 body -",
      "6:13 F Entry_Declaration 25 " + M + "6:13 used family Root_Integer profile (Integer) overload - body -",
      "7:13 G Entry_Declaration 25 " + M + "7:13 used family M.Index profile () overload - body -",
      "9:8 T " + Type,
      "10:19 D - - - -",
      "11:14 T Task_Body 45 " + M + "3:14 used specification Task_Declaration@" + M + "3:14 type Task_Type@" + M +
          "11:14",
      "13:14 E Entry_Declaration 25 " + M + "4:13 used family - profile (Integer) overload - body -",
      "13:42 D Object 33 " + M + "3:17 used type Integer parent M",
      "17:9 P Protected_Type 40 " + M + "18:19 used region in declaration Protected_Declaration@" + M +
          "18:19 region out holds E body -",
      "18:19 P Incomplete_Type 30 " + M + "17:9 used",
      "error none",
  };
  const auto Lines = Section_Of(Output, Root + "/m.adb");
  EXPECT_TRUE(Has_In_Order(Lines, Wanted)) << Joined(Lines);
}

}  // namespace
