// The rules that later work builds: each reports NOT_IMPLEMENTED with its own
// name at Current; the cases in which a rule reads nothing are built already.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

struct Stub_Case {
  const char* Name;
  const char* Text;
  std::function<void(Rules&)> Rule;
  std::vector<std::string> Records;  // none: the rule read nothing
};

void PrintTo(const Stub_Case& C, std::ostream* Out) { *Out << C.Name; }

class Stub : public Fixture, public ::testing::WithParamInterface<Stub_Case> {};

TEST_P(Stub, ReportsItsName) {
  const Stub_Case& C = GetParam();
  std::string Left;
  EXPECT_EQ(Parse(C.Text,
                  [&](Rules& P) {
                    C.Rule(P);
                    Left = P.Current->Image();
                    P.Current = nullptr;
                  }),
            C.Records);
  if (C.Records.empty()) {
    EXPECT_EQ(Left, std::string(C.Text).substr(0, Left.size())) << "a token was read";
    EXPECT_EQ(First_Error(), "none");
  } else {
    EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED", 0), 0u);
  }
}

Parser::Expression_Context Context;

const Stub_Case Stub_Cases[] = {
    {"NoConstraint", "; X", [](Rules& P) { P.Conditional_Constraint(Context); }, {}},
    {"NoDiscriminantPart", "is record", [](Rules& P) { EXPECT_EQ(P.Parse_Discriminant_Part(P.Unit).Count, 0); }, {}},
    {"NoFormalPart", "; X",
     [](Rules& P) { EXPECT_EQ(P.Parse_Parameter_And_Result_Profile(P.Unit, false)->Count, 0); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Parser, Stub, ::testing::ValuesIn(Stub_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace Parse_Test
