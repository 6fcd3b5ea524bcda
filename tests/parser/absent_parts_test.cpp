// Optional parts that are absent: the rule reads no token and reports nothing,
// leaving Current where it was.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

struct Absent_Case {
  const char* Name;
  const char* Text;
  std::function<void(Rules&)> Rule;
};

// gtest prints a parameter through PrintTo, so a failing case shows its Name.
void PrintTo(const Absent_Case& C, std::ostream* Out) { *Out << C.Name; }

class Absent_Part : public Fixture, public ::testing::WithParamInterface<Absent_Case> {};

TEST_P(Absent_Part, ReadsNothing) {
  const Absent_Case& C = GetParam();
  std::string Left;
  EXPECT_EQ(Parse(C.Text,
                  [&](Rules& P) {
                    C.Rule(P);
                    // Current is read straight after the rule, so Left is the image of the first
                    // token the rule left unread.
                    Left = P.Current->Image();
                    P.Current = nullptr;
                  }),
            std::vector<std::string>{});
  // If the rule read nothing, Left is the start of Text, e.g. ";" for "; X"; a read token leaves a
  // later image that fails this check.
  EXPECT_EQ(Left, std::string(C.Text).substr(0, Left.size())) << "a token was read";
  EXPECT_EQ(First_Error(), "none");
}

// Kept at namespace scope so that the captureless case lambdas can use it.
Parser::Expression_Context Context;

const Absent_Case Absent_Cases[] = {
    {"NoConstraint", "; X", [](Rules& P) { P.Conditional_Constraint(Context); }},
    {"NoDiscriminantPart", "is record", [](Rules& P) { EXPECT_EQ(P.Parse_Discriminant_Part(P.Unit).Count, 0); }},
    {"NoFormalPart", "; X",
     [](Rules& P) { EXPECT_EQ(P.Parse_Parameter_And_Result_Profile(P.Unit, false)->Count, 0); }},
};

// Each case's Name ends its test name, e.g. Parser/Absent_Part.ReadsNothing/NoConstraint.
INSTANTIATE_TEST_SUITE_P(Parser, Absent_Part, ::testing::ValuesIn(Absent_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace Parse_Test
