// The guards of a parse: the depth counter against deep nesting, the reading
// budget against endless re-reading, and the program-wide operand type.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

// Depth opening parentheses, then as many closing ones, 100 to a line.
std::string Nested(int Depth) {
  std::string Text;
  for (int I = 1; I <= Depth; ++I) {
    Text += I % 100 == 0 ? "(\n" : "(";
  }
  for (int I = 1; I <= Depth; ++I) {
    Text += I % 100 == 0 ? ")\n" : ")";
  }
  return Text;
}

// A self-re-entering test rule: "(" [ nested ] ")".
void Parenthesised(Rules& P) {
  const Rules::Nesting Level(P);
  P.Expect_And_Advance(Kind::LEFT_PARENTHESIS);
  if (P.Current_Is(Kind::LEFT_PARENTHESIS)) {
    Parenthesised(P);
  }
  P.Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
}

// The same depth through the restoring look-ahead: each level scans one
// token on.
bool Scan_Nested(Rules& P) {
  P.Advance();
  return !P.Current_Is(Kind::LEFT_PARENTHESIS) || P.Restoring_Look_Ahead([&] { return Scan_Nested(P); });
}

struct Depth_Case {
  const char* Name;
  int Depth;
  std::function<void(Rules&)> Rule;
  std::string Error;
  std::vector<std::string> Records;
};

void PrintTo(const Depth_Case& C, std::ostream* Out) { *Out << C.Name; }

class Depth : public Fixture, public ::testing::WithParamInterface<Depth_Case> {};

// At the limit the parse reads to the end; one level more is NOT_IMPLEMENTED
// at the parenthesis past the limit (line 11, column 1 with 100 a line).
TEST_P(Depth, Limit) {
  const Depth_Case& C = GetParam();
  EXPECT_EQ(Parse(Nested(C.Depth), C.Rule), C.Records);
  EXPECT_EQ(First_Error(), C.Error);
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

const std::vector<std::string> Limit_Records = {"!!! Nesting limit", "!!! NOT_IMPLEMENTED: MARK -> ("};

const Depth_Case Depth_Cases[] = {
    {"RuleAtTheLimit", Parser::Nesting_Limit, Parenthesised, "none", {}},
    {"RulePastTheLimit", Parser::Nesting_Limit + 1, Parenthesised, "NOT_IMPLEMENTED '(' 11:1", Limit_Records},
    {"RuleFarPastTheLimit", 100'000, Parenthesised, "NOT_IMPLEMENTED '(' 11:1", Limit_Records},
    {"LookAheadFarPastTheLimit", 100'000,
     [](Rules& P) {
       P.Restoring_Look_Ahead([&] { return Scan_Nested(P); });
       P.Current = nullptr;
     },
     "NOT_IMPLEMENTED '(' 11:1", Limit_Records},
};

INSTANTIATE_TEST_SUITE_P(Parser, Depth, ::testing::ValuesIn(Depth_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The counter is the thread's: a parse nested in another (a with-ed unit)
// starts at the outer level. Its limit ends that parse only; the outer parse
// goes on.
TEST_F(Depth, NestedParseEndsAloneAtTheLimit) {
  Load(Nested(Parser::Nesting_Limit));
  Library::Library_Entry* const Inner_Entry = Entry;
  Data::Library_Package_Specification* const Inner = Unit;
  Load("(((( ))))");
  int Levels_Inside = -1;
  const auto Records = Run([&](Rules& P) {
    const Rules::Nesting First(P), Second(P);
    Parser::Testing::Run(Inner, 0, [](Rules& Q) {
      Q.Begin_Unit();
      Parenthesised(Q);
    });
    Levels_Inside = Parser::Testing::Nesting_Depth();
    Parenthesised(P);
  });
  EXPECT_EQ(Levels_Inside, 2);
  EXPECT_EQ(Records, Limit_Records);
  EXPECT_EQ(First_Error(), "none");
  Entry = Inner_Entry;
  EXPECT_EQ(First_Error(), "NOT_IMPLEMENTED '(' 10:99");
}

using Budget = Fixture;

// A rule that reads the same tokens again and again ends where the budget
// runs out.
TEST_F(Budget, LoweredBudgetEndsTheParse) {
  Parser::Testing::Limit_Reading_Budget(5);
  const auto Records = Parse("A B C D", [](Rules& P) {
    EXPECT_EQ(P.Reading_Budget(), 5);
    Ada_95::Token::Lexical_Object* const Start = P.Current;
    for (;;) {
      P.Current = Start;
      Skip(P, 2);
    }
  });
  EXPECT_EQ(Records, (std::vector<std::string>{"!!! Reading budget", "!!! NOT_IMPLEMENTED: MARK -> B"}));
  EXPECT_EQ(First_Error(), "NOT_IMPLEMENTED 'B' 1:3");
}

// The real budget: max (10,000,000, 1,000 x the lexical tokens).
TEST_F(Budget, RealBudget) {
  std::int64_t Small = 0, Large = 0;
  Parse("A B C", [&](Rules& P) { Small = P.Reading_Budget(); P.Current = nullptr; });
  std::string Text;
  for (int I = 1; I <= 20'000; ++I) {
    Text += I % 100 == 0 ? "X\n" : "X ";
  }
  Parse(Text, [&](Rules& P) { Large = P.Reading_Budget(); P.Current = nullptr; });
  EXPECT_EQ(Small, Parser::Minimum_Reading_Budget);
  EXPECT_EQ(Large, 20'000 * Parser::Readings_Per_Token);
}

using Operand_Type = Fixture;

TEST_F(Operand_Type, ForgottenByTheLibrary) {
  Load("X");
  Parser::Last_Operand_Type = Unit;
  Parser::Forget_Operand_Type();
  EXPECT_EQ(Parser::Last_Operand_Type, nullptr);
  Parser::Last_Operand_Type = Unit;
  Library::Clear();
  EXPECT_EQ(Parser::Last_Operand_Type, nullptr);
}

}  // namespace
}  // namespace Parse_Test
