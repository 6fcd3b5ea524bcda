// The parts of declarations that other rules share: parameter specifications
// and profiles, discriminant parts, record and protected components, access
// and array type definitions, and pragmas, each rule run alone over a small
// fixture (names resolved in the fixture's unit).
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

class Definitions : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Data::Reset_Predefined();
  }
  void TearDown() override {
    Data::Release_Predefined();
    Fixture::TearDown();
  }

  // The identifier spelt Spelling in the loaded text, the Nth one.
  Identifier* Token(std::string_view Spelling, int Nth = 1) const {
    return Kit::Find_Identifier(Library::Tokens_Of(*Entry), Spelling, Nth);
  }
};

// -- Errors --------------------------------------------------------------------

struct Error_Case {
  const char* Name;
  const char* Text;
  std::function<void(Rules&)> Rule;
  Language_Mode Mode;
  std::string Error;
};

void PrintTo(const Error_Case& C, std::ostream* Out) { *Out << C.Name; }

class Errors : public Definitions, public ::testing::WithParamInterface<Error_Case> {};

Parser::Expression_Context Context;

// Each rule ends the parse at the token it names, never by an internal
// failure, a cut-off file included.
TEST_P(Errors, AtTheToken) {
  const Error_Case& C = GetParam();
  Load(C.Text);
  Context = {Unit, nullptr};
  const auto Records = Run(C.Rule, C.Mode);
  EXPECT_EQ(First_Error(), C.Error);
  for (const std::string& Record : Records) {
    EXPECT_EQ(Record.find("EXCEPTION"), std::string::npos) << Record;
  }
}

void Profile(Rules& P) { P.Parse_Parameter_And_Result_Profile(P.Unit, false); }
void Access(Rules& P) { P.Parse_Access_Type_Definition(nullptr, Context); }

const Error_Case Error_Cases[] = {
    {"PragmaNameNoIdentifier", "pragma 1;", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0, "SYNTAX_ERROR '1' 1:8"},
    {"PragmaWithoutSemicolon", "pragma Pure end", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR 'end' 1:13"},
    {"PragmaStringBeforeArrow", "pragma X (\"abc\" => 1);", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR '\"abc\"' 1:11"},
    {"PragmaNestedListThenOperator", "pragma X ((1 + 2) * 3);", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR '*' 1:19"},
    {"PragmaEmptyArgument", "pragma X (1,);", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR ')' 1:13"},
    {"PragmaCutAfterParenthesis", "pragma X (", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "END_OF_FILE_ERROR ' ' 1:10"},
    {"PragmaCutAfterName", "pragma X", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0, "END_OF_FILE_ERROR ' ' 1:8"},
    {"AccessNotNull", "access not null T;", Access, 2, "SYNTAX_ERROR 'not' 1:8"},
    {"AccessProtectedEntry", "access protected entry;", Access, 0, "SYNTAX_ERROR 'entry' 1:18"},
    {"AccessCutOff", "access", Access, 0, "END_OF_FILE_ERROR ' ' 1:6"},
    {"AccessProtectedCutOff", "access protected", Access, 0, "END_OF_FILE_ERROR ' ' 1:16"},
    {"ParameterWithoutColon", "(A B : T)", Profile, 0, "SYNTAX_ERROR 'B' 1:4"},
    {"NotWithoutNull", "(A : not 5)", Profile, 2, "SYNTAX_ERROR '5' 1:10"},
    {"FormalPartCutOff", "(A, B :", Profile, 0, "END_OF_FILE_ERROR ' ' 1:7"},
    {"DiscriminantWithoutColon", "(A B) is", [](Rules& P) { P.Parse_Discriminant_Part(P.Unit); }, 0,
     "SYNTAX_ERROR 'B' 1:4"},
    {"ComponentWithoutColon", "A B;", [](Rules& P) { P.Parse_Component_Declaration(Context); }, 0,
     "SYNTAX_ERROR 'B' 1:3"},
    {"ProtectedComponentWithoutColon", "A B;", [](Rules& P) { P.Parse_Protected_Component_Declaration(P.Unit); }, 0,
     "SYNTAX_ERROR 'B' 1:3"},
    {"ArrayWithoutParenthesis", "array X", [](Rules& P) { P.Parse_Array_Type_Definition(P.Unit); }, 0,
     "SYNTAX_ERROR 'X' 1:7"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Errors, ::testing::ValuesIn(Error_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// -- Pragmas ---------------------------------------------------------------------

TEST_F(Definitions, PragmaNameLinkedToThePragmaObject) {
  std::string Left;
  Parse("pragma Pure; X", [&](Rules& P) {
    P.Parse_Pragma(P.Unit);
    Left = P.Current->Image();
    P.Current = nullptr;
  });
  EXPECT_EQ(First_Error(), "none");
  EXPECT_EQ(Left, "X");
  EXPECT_EQ(Token("Pure")->Data, Data::Pragma_Object());
  EXPECT_EQ(Token("X")->Data, nullptr);
}

// Each nested argument list takes a nesting level: 100,000 parentheses over
// many lines end with the limit, not with the stack.
TEST_F(Definitions, NestedPragmaArgumentsEndAtTheNestingLimit) {
  std::string Text = "pragma X\n";
  for (int I = 1; I <= 100'000; ++I) {
    Text += I % 100 == 0 ? "(\n" : "(";
  }
  Text += "1";
  for (int I = 1; I <= 100'000; ++I) {
    Text += I % 100 == 0 ? ")\n" : ")";
  }
  Text += ";";
  EXPECT_EQ(Parse(Text, [](Rules& P) { P.Parse_Pragma(P.Unit); }),
            (std::vector<std::string>{"!!! Nesting limit", "!!! NOT_IMPLEMENTED: MARK -> ("}));
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED '(' ", 0), 0u) << First_Error();
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

// -- Access-to-subprogram types without parameters ---------------------------------

TEST_F(Definitions, AccessToSubprogramWithoutFormalPart) {
  struct {
    const char* Text;
    Data::Class_Id Class;
  } const Cases[] = {
      {"type A is access procedure;", Data::Subprogram_Access_Type::Class_Tag},
      {"type A is access protected procedure;", Data::Protected_Subprogram_Access_Type::Class_Tag},
  };
  for (const auto& C : Cases) {
    Load(C.Text);
    Ada_95::Token::Data_Type* Made = nullptr;
    Run([&](Rules& P) {
      Skip(P, 3);
      Parser::Expression_Context In_Unit{P.Unit, nullptr};
      Made = P.Parse_Access_Type_Definition(Token("A"), In_Unit);
      P.Expect_And_Advance(Kind::SEMICOLON);
    });
    EXPECT_EQ(First_Error(), "none") << C.Text;
    ASSERT_NE(Made, nullptr) << C.Text;
    EXPECT_EQ(Data::Class_Of(Made), C.Class) << C.Text;
    EXPECT_EQ(Token("A")->Data, Made) << C.Text;
    EXPECT_EQ(Unit->Find_Inside(Token("A")->Name), Made) << C.Text;
    ASSERT_NE(Data::Profile_Of(Made), nullptr) << C.Text;
    EXPECT_EQ(Data::Profile_Of(Made)->Count, 0) << C.Text;
  }
}

// -- Discriminant parts without discriminants ----------------------------------------

TEST_F(Definitions, UnknownDiscriminantsAndNoneGiveTheEmptyList) {
  for (const char* Text : {"(<>) is", "is"}) {
    std::string Left;
    int Count = -1;
    Parse(Text, [&](Rules& P) {
      Count = P.Parse_Discriminant_Part(P.Unit).Count;
      Left = P.Current->Image();
      P.Current = nullptr;
    });
    EXPECT_EQ(First_Error(), "none") << Text;
    EXPECT_EQ(Count, 0) << Text;
    EXPECT_EQ(Left, "is") << Text;
  }
}

}  // namespace
}  // namespace Parse_Test
