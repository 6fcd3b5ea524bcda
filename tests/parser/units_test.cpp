// Compilation units, the frames of packages and subprogram bodies, and
// declarative parts, parsed through the real unit library over small files
// of the test's own (with a small standard.ads).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "library-fixture.hpp"

namespace {

using namespace Library_Test;

struct Unit_Case {
  const char* Name;
  std::vector<File> Files;  // the last one is loaded
  Language_Mode Mode;
  std::string Error;
};

void PrintTo(const Unit_Case& C, std::ostream* Out) { *Out << C.Name; }

const File P_Spec{"p.ads", "package P is\n   procedure A;\nend P;\n"};
// A specification whose pre-parse stops at a construct it does not read:
// its file holds no unit.
const File Unread_Q{"q.ads", "package Q with Pure is\nend Q;\n"};

const Unit_Case Unit_Cases[] = {
    {"PackageSpecification", {{"p.ads", "with Q;\npackage P is\n   procedure A;\nprivate\n   procedure B;\nend P;\n"}},
     0, "none"},
    {"PrivatePackageBody", {P_Spec, {"p.adb", "private package body P is\nend P;\n"}}, 0, "SYNTAX_ERROR 'body' 1:17"},
    {"PrivateProcedureBody", {{"m.adb", "private procedure M is\nbegin\n   null;\nend M;\n"}}, 0, "none"},
    {"StyleOfTheUnitName", {{"p.ads", Quillmoor + "with Q;\npackage p is\nend p;\n"}}, 0, "STYLE_ERROR 'p' 3:9"},
    {"IsNullInMode2", {{"p.ads", "package P is\n   procedure A is null;\n   overriding procedure B;\nend P;\n"}}, 2,
     "none"},
    {"IsNullInASpecification", {{"p.ads", "package P is\n   procedure A is null;\nend P;\n"}}, 0,
     "SYNTAX_ERROR 'is' 2:16"},
    {"IsNullInABody", {P_Spec, {"p.adb", "package body P is\n   procedure A is null;\nend P;\n"}}, 0,
     "SYNTAX_ERROR 'null' 2:19"},
    // Before mode 2 "overriding" is a name: an object declaration's.
    {"OverridingInMode0", {{"p.ads", "package P is\n   overriding procedure B;\nend P;\n"}}, 0,
     "SYNTAX_ERROR 'procedure' 2:15"},
    {"BodyInAVisiblePart", {{"p.ads", "package P is\n   package body Q is\n   end Q;\nend P;\n"}}, 0, "none"},
    {"BodyInAPrivatePart", {{"p.ads", "package P is\nprivate\n   package body Q is\n   end Q;\nend P;\n"}}, 0,
     "SYNTAX_ERROR 'body' 3:12"},
    {"SubprogramBodyStub", {P_Spec, {"p.adb", "package body P is\n   procedure A is separate;\nend P;\n"}}, 0, "none"},
    {"EndOfAChild", {{"p.ads", "package P is\nend P;\n"}, {"p-x.ads", "package P.X is\nend P.Y;\n"}}, 0,
     "DESIGNATOR_EXPECTED 'Y' 2:7"},
    {"NestedDottedEnd", {{"o.ads", "package O is\n   package P is\n   end P.X;\nend O;\n"}}, 0,
     "SYNTAX_ERROR '.' 3:9"},
    {"NestedOtherEnd", {{"o.ads", "package O is\n   package P is\n   end Q;\nend O;\n"}}, 0,
     "DESIGNATOR_EXPECTED 'Q' 3:8"},
    {"Subunit", {{"p-a.adb", "separate (P)\nprocedure A is\nbegin\nend A;\n"}}, 0, "NOT_IMPLEMENTED 'separate' 1:1"},
    {"StatementAmongDeclarations", {{"p.ads", "package P is\n   null;\nend P;\n"}}, 0,
     "SYNTAX_ERROR 'null' 2:4"},
    {"UnreadItem", {{"p.ads", "package P is\n   protected T;\nend P;\n"}}, 0, "NOT_IMPLEMENTED ';' 2:15"},
    // A unit needing a unit that could not be read (its file holds no unit,
    // or its analysis stopped before its context): the error is at the name
    // that needs it.
    {"ChildOfAnUnreadUnit", {Unread_Q, {"q-c.ads", "package Q.C is\nend Q.C;\n"}}, 0, "UNIT_NAME_ERROR 'Q' 1:9"},
    {"GrandchildOfAnUnreadUnit",
     {P_Spec, {"p-q.ads", "package P.Q with Pure is\nend P.Q;\n"}, {"p-q-r.adb", "package body P.Q.R is\nend P.Q.R;\n"}},
     0, "UNIT_NAME_ERROR 'Q' 1:16"},
    {"BodyOfAnUnreadUnit", {Unread_Q, {"q.adb", "package body Q is\nend Q;\n"}}, 0, "UNIT_NAME_ERROR 'Q' 1:14"},
    {"ChildOfAUnitStoppedBeforeItsContext",
     {{"p.ads", Quillmoor + "package p is\nend p;\n"}, {"p-c.ads", "package p.C is\nend p.C;\n"}}, 0,
     "UNIT_NAME_ERROR 'p' 1:9"},
    {"UnitOfAnUnreadStandard",
     {{"standard.ads", "package Standard with Pure is\nend Standard;\n"}, {"m.adb", "procedure M is\nbegin\n   null;\nend M;\n"}},
     0, "UNIT_NAME_ERROR 'M' 1:11"},
};

class Unit_Forms : public Units, public ::testing::WithParamInterface<Unit_Case> {};

TEST_P(Unit_Forms, FirstError) {
  const Unit_Case& C = GetParam();
  const auto Records = Load(C.Files, C.Mode);
  EXPECT_EQ(First_Error(), C.Error);
  for (const auto& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << R;
}

INSTANTIATE_TEST_SUITE_P(Parser, Unit_Forms, ::testing::ValuesIn(Unit_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A STYLE_ERROR at the unit's name comes before the context clause: the
// with-ed unit, whose parse would leave a record, is not loaded; without the
// error it is.
TEST_F(Units, StyleErrorLoadsNoWithedUnit) {
  Write("q.ads", "package Q is\n   protected T;\nend Q;\n");
  const std::vector<std::string> Loaded{"!!! Incomplete protected definition", "!!! NOT_IMPLEMENTED: MARK -> ;"};
  EXPECT_EQ(Load({{"p.ads", "with Q;\npackage P is\nend P;\n"}}), Loaded);
  EXPECT_EQ(First_Error(), "none");
  EXPECT_EQ(Load({{"p.ads", Quillmoor + "with Q;\npackage p is\nend p;\n"}}),
            std::vector<std::string>{"!!! STYLE_ERROR: MARK -> p"});
  EXPECT_EQ(First_Error(), "STYLE_ERROR 'p' 3:9");
}

// Each component of the name after "end" of a library unit is linked to the
// unit it names; a shorter name matches the last components.
TEST_F(Units, EndNameLinksEachComponent) {
  const std::vector<File> Parents{{"p.ads", "package P is\nend P;\n"}, {"p-q.ads", "package P.Q is\nend P.Q;\n"}};
  for (const char* End : {"P.Q.R", "Q.R"}) {
    std::vector<File> Files = Parents;
    Files.push_back({"p-q-r.ads", std::string("package P.Q.R is\nend ") + End + ";\n"});
    Load(Files);
    ASSERT_EQ(First_Error(), "none") << End;
    std::vector<Token::Data_Type*> Chain;
    for (Token::Data_Type* D = Unit; D != nullptr; D = static_cast<Data::Declaration_Type*>(D)->Parent) Chain.push_back(D);
    for (const char* Component : {"P", "Q", "R"}) {
      const auto Tokens = Identifiers(Component);
      if (std::string(End) == "Q.R" && std::string(Component) == "P") continue;
      ASSERT_FALSE(Tokens.empty());
      auto* Linked = dynamic_cast<Data::End_Identifier*>(Tokens.back()->Data.Get());
      ASSERT_NE(Linked, nullptr) << End << " " << Component;
      const std::size_t Depth = Component[0] == 'R' ? 0 : Component[0] == 'Q' ? 1 : 2;
      EXPECT_EQ(Linked->Name, Chain.at(Depth)->Name) << End << " " << Component;
    }
  }
  std::vector<File> Files = Parents;
  Files.push_back({"p-q-r.ads", "package P.Q.R is\nend P.X.R;\n"});
  Load(Files);
  EXPECT_EQ(First_Error(), "DESIGNATOR_EXPECTED 'X' 2:7");
}

// A second unit in the file: END_OF_FILE_EXPECTED at its first token; the
// first keeps its declarations.
TEST_F(Units, SecondUnit) {
  Load({{"p.ads", "package P is\n   procedure A;\nend P;\nprocedure Q;\n"}});
  EXPECT_EQ(First_Error(), "END_OF_FILE_EXPECTED 'procedure' 4:1");
  const auto A = Identifiers("A");
  ASSERT_EQ(A.size(), 1u);
  EXPECT_NE(A[0]->Data, nullptr);
}

// Deeply nested package specifications end at the nesting limit, with no
// exception record.
TEST_F(Units, NestingLimit) {
  constexpr int Levels = 100'000;
  std::string Text = "package P is\n";
  for (int I = 0; I < Levels; ++I) Text += "package Q is\n";
  for (int I = 0; I < Levels; ++I) Text += "end Q;\n";
  Text += "end P;\n";
  const auto Records = Load({{"p.ads", Text}});
  ASSERT_EQ(Records.size(), 2u);
  EXPECT_EQ(Records[0], "!!! Nesting limit");
  EXPECT_EQ(Records[1], "!!! NOT_IMPLEMENTED: MARK -> package");
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED 'package' ", 0), 0u) << First_Error();
  EXPECT_EQ(Ada_95::Token::Parser::Testing::Nesting_Depth(), 0);
}

// Every prefix of the fixtures, cut after each character: no crash, no
// hang, no exception record, at most one error token.
TEST_F(Units, EveryPrefix) {
  const std::vector<std::string> Texts = {
      "with Q, R.S;\npackage P is\n   procedure A;\n   package Q is\n   end Q;\nprivate\n   package R is\n"
      "   end R;\nend P;\n",
      "package body P is\n   procedure A is separate;\n   package body B is\n   end B;\nbegin\nend P;\n",
  };
  for (const std::string& Text : Texts) {
    const char* Name = Text.rfind("package body", 0) == 0 ? "p.adb" : "p.ads";
    for (std::size_t Cut = 1; Cut <= Text.size(); ++Cut) {
      const auto Records = Load({{Name, Text.substr(0, Cut)}});
      for (const auto& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << Cut << ": " << R;
      if (Unit != nullptr) {
        EXPECT_LE(Error_Tokens(), 1) << Cut;
      }
    }
  }
}

}  // namespace
