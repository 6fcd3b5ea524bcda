// The integer reader shared by T, E and the command line, and the settings
// commands E, F, X, U and I.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "declarations/ada_95-token-data.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/compound_names.hpp"
#include "source/file_search.hpp"
#include "source/keywords.hpp"
#include "source/names.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace {

struct Integer_Case {
  const char* Text;
  std::int32_t Value;
};

TEST(Integer_Of, ReadsTheSyntaxOfAnAdaIntegerLiteral) {
  const Integer_Case Cases[] = {
      {"0", 0},           {"10", 10},         {"+5", 5},          {"-1", -1},
      {"2_0", 20},        {"1_000_000", 1000000},
      {"  42  ", 42},     {"16#FF#", 255},    {"16#ff#", 255},    {"2#1010#", 10},
      {"16:1F:", 31},     {"1E3", 1000},      {"1e+2", 100},      {"2#1#E4", 16},
      {"0E99999999999", 0},                   {"-16#10#", -16},
      {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},
      {"00_12", 12},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Server::Integer_Of(C.Text), C.Value) << C.Text;
  }
}

TEST(Integer_Of, RefusesEverythingElse) {
  const char* Cases[] = {
      "",        " ",        "word",      "1_",       "_1",       "1__0",    "- 5",
      "+-5",     "\t5",      "5\t",       "1.0",      "1E-1",     "1E",      "16#FF",
      "17#1#",   "1#1#",     "2#2#",      "16#FF:",   "16##",     "1 2",     "2147483648",
      "-2147483649",         "9E9",       "2#1#E99999999999",     "12a",      "0x10",
  };
  for (const char* Text : Cases) {
    EXPECT_THROW(Server::Integer_Of(Text), Constraint_Error) << '"' << Text << '"';
  }
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { Server::Initialize(); }
};

TEST_F(Settings, StartWithTheirInitialValues) {
  EXPECT_EQ(Server::Source_Path, "");
  EXPECT_EQ(Server::Mode, 0);
  EXPECT_EQ(Server::Max_Errors, 3);
  EXPECT_EQ(Server::Location_Format, "%f/%r/%c");
  EXPECT_EQ(Server::Index_Argument, "");
  EXPECT_EQ(Server::Client_Channel, nullptr);
}

TEST_F(Settings, MaximumErrorsAcceptsNaturalNumbersOnly) {
  const Integer_Case Accepted[] = {{"0", 0}, {"+5", 5}, {"2_0", 20}, {"16#10#", 16}};
  for (const auto& C : Accepted) {
    Server::Set_Maximum_Errors(C.Text);
    EXPECT_EQ(Server::Max_Errors, C.Value) << C.Text;
  }
  for (const char* Text : {"-1", "word", "\t7", "", "99999999999"}) {
    EXPECT_THROW(Server::Set_Maximum_Errors(Text), Server::Syntax_Error) << Text;
    EXPECT_EQ(Server::Max_Errors, 16) << Text;
  }
}

TEST_F(Settings, ModeNames) {
  struct Case {
    const char* Argument;
    Language_Mode Mode;
  };
  const Case Cases[] = {
      {"gnat_95;", 1}, {"GNAT_95", 1}, {"Gnat", 1},     {"gnat;", 1},   {"Gnat_05", 2},
      {"gnat_05;", 2}, {"Gnat95", 0},  {"", 0},         {"gnat;;", 0},  {"gnat_95 ;", 0},
      {"Ada", 0},
  };
  for (const auto& C : Cases) {
    Server::Mode = 7;
    Server::Set_Mode(C.Argument);
    EXPECT_EQ(Server::Mode, C.Mode) << C.Argument;
  }
}

TEST_F(Settings, MatchingCheck) {
  EXPECT_NO_THROW(Server::Check_Matching("MATCHING"));
  EXPECT_NO_THROW(Server::Check_Matching("matching"));
  for (const char* Text : {"", "match", "matching;", "matchingx"}) {
    EXPECT_THROW(Server::Check_Matching(Text), Server::Syntax_Error) << Text;
  }
}

TEST_F(Settings, FormatAndIndexArgumentAreTakenAsGiven) {
  Server::Set_Format("");
  EXPECT_EQ(Server::Location_Format, "");
  Server::Set_Format("%c:%r %f");
  EXPECT_EQ(Server::Location_Format, "%c:%r %f");
  Server::Set_Index_Argument("-x \"a b\"");
  EXPECT_EQ(Server::Index_Argument, "-x \"a b\"");
  Server::Set_Index_Argument("");
  EXPECT_EQ(Server::Index_Argument, "");
}

// P and X against the library: the mode in force, and whether the library
// was cleared, seen through the name table (a cleared table issues the first
// source identity again, 320).
namespace Library_State {

constexpr std::int32_t First_Source_Id = 320;

class Source_Path : public ::testing::Test {
 protected:
  void SetUp() override {
    Pools::Initialize();
    Server::Initialize();
    Ada_95::Server::Clear_Library();
    Library::Mode = 0;
    char Template[] = "/tmp/ada95-server-settings-XXXXXX";
    Directory = mkdtemp(Template);
    std::filesystem::create_directories(Directory / "Sub");
  }
  void TearDown() override {
    Ada_95::Server::Clear_Library();
    std::filesystem::remove_all(Directory);
  }
  std::filesystem::path Directory;
};

TEST_F(Source_Path, FirstPathClearsANameTableThatIsNotEmpty) {
  Names::Enter_Word("Early");
  Server::Set_Source_Path(Directory.string());
  EXPECT_EQ(Names::Id_Of("begin"), Keywords::Id_Of(Lexeme_Kind::IS_BEGIN));
  EXPECT_EQ(Names::Id_Of("Quillmoor_Word"), First_Source_Id);
  EXPECT_EQ(Server::Source_Path, Directory.string());
  // The predefined environment is made by the set-up and forgotten by a clear.
  EXPECT_NE(Ada_95::Token::Data::Root_Integer_Type(), nullptr);
  Ada_95::Server::Clear_Library();
  EXPECT_THROW(Ada_95::Token::Data::Root_Integer_Type(), Constraint_Error);
}

TEST_F(Source_Path, ModeTakesEffectAtTheNextNewPath) {
  Server::Set_Mode("gnat_95;");
  EXPECT_EQ(Server::Mode, 1);
  EXPECT_EQ(Library::Mode, 0);
  Server::Set_Source_Path(Directory.string());
  EXPECT_EQ(Library::Mode, 1);
  const std::int32_t Kept = Names::Id_Of("Kept");
  Ada_95::Token::Data::Library_Node* Loaded = nullptr;
  Ada_95::Token::Data::Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("Kept.Unit", '.'),
                                                  Library::Unit_Tree, Loaded);

  // The same path changes nothing, whatever the mode.
  Server::Set_Mode("Gnat_05");
  Server::Set_Source_Path(Directory.string());
  EXPECT_EQ(Library::Mode, 1);
  EXPECT_EQ(Server::Source_Path, Directory.string());
  EXPECT_EQ(Names::Id_Of("kept"), Kept);
  EXPECT_NE(Names::Id_Of("Another"), First_Source_Id);
  EXPECT_NE(Library::Unit_Tree, nullptr);

  // A new path clears the library (units and names) and puts the chosen
  // mode in force.
  Server::Set_Source_Path((Directory / "Sub").string());
  EXPECT_EQ(Library::Mode, 2);
  EXPECT_EQ(Names::Id_Of("Another"), First_Source_Id);
  EXPECT_EQ(Library::Unit_Tree, nullptr);

  // Gnat95 is no mode name: mode 0 at the next new path.
  Server::Set_Mode("Gnat95");
  Server::Set_Source_Path(Directory.string() + "*");
  EXPECT_EQ(Library::Mode, 0);
  EXPECT_EQ(File_Search::List(1).size(), 2u);

  // A path in other letter case is another path: its folders may be
  // siblings of these that differ only in case.
  Server::Set_Mode("Gnat_05");
  std::string Upper = Directory.string() + "*";
  for (char& C : Upper) C = Text::To_Upper(C);
  Server::Set_Source_Path(Upper);
  EXPECT_EQ(Library::Mode, 2);
  EXPECT_EQ(Server::Source_Path, Upper);
}

TEST_F(Source_Path, EmptyPath) {
  // Equal to the initial path: nothing at all happens.
  Names::Enter_Word("Early");
  Server::Set_Source_Path("");
  EXPECT_NE(Names::Id_Of("Quillmoor_Word"), First_Source_Id);

  // After a path was set: the library is cleared, and no list is left.
  Server::Set_Source_Path(Directory.string());
  Names::Enter_Word("Loaded");
  Server::Set_Source_Path("");
  EXPECT_EQ(Server::Source_Path, "");
  EXPECT_EQ(Names::Id_Of("Quillmoor_Word"), First_Source_Id);
  EXPECT_TRUE(File_Search::List(1).empty());

  // The stored path is empty again: the next path clears the library once
  // more, so the reserved words do not meet a table that is not empty.
  Names::Enter_Word("Between");
  Server::Set_Source_Path(Directory.string());
  EXPECT_EQ(Names::Id_Of("Quillmoor_Word"), First_Source_Id);
  EXPECT_EQ(Names::Id_Of("begin"), Keywords::Id_Of(Lexeme_Kind::IS_BEGIN));
}

// A clear leaves the vocabulary of the mode in force entered: the library
// lexes at once, reserved words as reserved words, source words from 320.
TEST_F(Source_Path, TheLibraryLexesAfterAClear) {
  for (Language_Mode Mode : {0, 2}) {
    Library::Mode = Mode;
    Ada_95::Server::Clear_Library();
    Ada_95::Source::Buffer::Set_Text("begin Quillmoor interface");
    const auto Source = Ada_95::Source::Buffer::Create("clear.adb");
    const Ada_95::Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
    const auto* Begin = dynamic_cast<const Ada_95::Token::Reserved_Word*>(List.First->Next);
    ASSERT_NE(Begin, nullptr);
    EXPECT_EQ(Begin->Kind, Lexeme_Kind::IS_BEGIN);
    const auto* Word = dynamic_cast<const Ada_95::Token::Identifier*>(Begin->Next);
    ASSERT_NE(Word, nullptr);
    EXPECT_EQ(Word->Name->Id, First_Source_Id);
    const auto* Interface = dynamic_cast<const Ada_95::Token::Lexical_Object*>(Word->Next);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->Kind, Mode == 2 ? Lexeme_Kind::IS_INTERFACE : Lexeme_Kind::IDENTIFIER);
  }
  Library::Mode = 0;
}

}  // namespace Library_State

}  // namespace
