// Calls in names at the level of single rules: actual parameter parts read
// against a profile, overload resolution over hand-made homographs, attribute
// suffixes and their arguments, formal selectors, and the guards of the
// walks (overload cycles, chained attributes past the nesting limit).
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;
using Ada_95::Token::Data_Type;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Calls : public Fixture {
 protected:
  using Expression_Context = Parser::Expression_Context;

  void SetUp() override {
    Fixture::SetUp();
    Data::Reset_Predefined();
  }

  // A subprogram declaration named by a new token, in the unit.
  Data::Subprogram_Declaration* Subprogram(std::string_view Name, Data::Profile* Profile) {
    auto* S = Kit::Make<Data::Subprogram_Declaration>(Name, Unit);
    S->Profile = Profile;
    return S;
  }

  // Runs Step over the loaded text with the suffix loop's working values of
  // a name whose identifier is the text's first token and whose lookup
  // found First; Current is after the identifier.
  std::vector<std::string> Name(std::string_view, Data_Type* First, Data_Type* Expected, bool In_Statement,
                                const std::function<void(Rules&, Rules::Name_State&)>& Step, bool Quiet = false) {
    return Run([&](Rules& P) {
      Expression_Context Context{Unit, Expected};
      Rules::Name_State Work(Context, In_Statement, Quiet);
      Work.Result = First;
      Work.Suffix.Region = Unit;
      Work.Suffix.Expected_Type = Expected;
      P.Advance();
      Step(P, Work);
      Result = Work.Result;
      Is_Value = Work.Is_Value;
      At = P.Current == nullptr ? "" : P.Current->Image();
      P.Current = nullptr;
    });
  }

  Data_Type* Result = nullptr;
  bool Is_Value = false;
  std::string At;
};

// -- Actual parameter parts ---------------------------------------------------

TEST_F(Calls, ACallWithoutParenthesesFitsWhenEveryFormalHasADefault) {
  struct Case {
    Data::Profile* Profile;
    bool Fits;
  };
  Data_Type* const Integer = Data::Root_Integer_Type();
  const Case Cases[] = {
      {Kit::Profile_Of({}), true},
      {Kit::Profile_Of({Kit::Param("A", Integer, true), Kit::Param("B", Integer, true)}), true},
      {Kit::Profile_Of({Kit::Param("A", Integer, true), Kit::Param("B", Integer, false)}), false},
  };
  for (const Case& C : Cases) {
    bool Fits = !C.Fits;
    std::string Image;
    Parse("F ;", [&](Rules& P) {
      P.Advance();
      for (bool Lenient : {false, true}) {
        Fits = P.Parse_Actual_Parameter_Part(Unit, C.Profile, nullptr, nullptr, Lenient);
        EXPECT_EQ(Fits, C.Fits);
      }
      Image = P.Current->Image();
      P.Current = nullptr;
    });
    EXPECT_EQ(Image, ";");
  }
  EXPECT_EQ(First_Error(), "none");
}

TEST_F(Calls, ANullProfileIsAnInternalFailure) {
  const auto Records = Parse("F ;", [&](Rules& P) {
    P.Advance();
    P.Parse_Actual_Parameter_Part(Unit, nullptr, nullptr, nullptr, false);
  });
  EXPECT_THAT(Records, ElementsAre(HasSubstr("!!! PARSER EXCEPTION")));
  EXPECT_EQ(First_Error(), "none");
}

// -- Formal selectors -----------------------------------------------------------

TEST_F(Calls, FormalSelectorsByKind) {
  struct Case {
    const char* Text;
    const char* Selector;  // "" for none
    const char* Error;
  };
  const Case Cases[] = {
      {"Item => 1", "Item", "none"},
      {"\"+\" => 1", "\"+\"", "none"},
      {"'x' => 1", "", "none"},
      {"\"xyz\" => 1", "", "none"},
      {"12 => 1", "", "SYNTAX_ERROR '12' 1:1"},
  };
  for (const Case& C : Cases) {
    std::string Selector = "", Last = "", Current = "";
    Parse(C.Text, [&](Rules& P) {
      Identifier* S = P.Parse_Formal_Selector();
      Selector = S == nullptr ? "" : S->Image();
      Last = P.Last_Identifier == nullptr ? "" : P.Last_Identifier->Image();
      Current = P.Current->Image();
      P.Current = nullptr;
    });
    EXPECT_EQ(First_Error(), C.Error) << C.Text;
    if (std::string(C.Error) == "none") {
      EXPECT_EQ(Selector, C.Selector) << C.Text;
      EXPECT_EQ(Last, C.Selector) << C.Text;
      EXPECT_EQ(Current, "=>") << C.Text;
    }
  }
}

// -- Overload resolution ---------------------------------------------------------

TEST_F(Calls, TheResultTypeExpectedChoosesAmongHomographsAndAMisfitIsTheFallback) {
  Load("F ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Boolean = Kit::Make<Data::Enumeration_Type>("Boolean", Unit);
  // The newest returns Integer, the older Boolean; neither needs actuals.
  auto* Older = Subprogram("F", Kit::Profile_Of({}, Boolean));
  auto* Newer = Subprogram("F", Kit::Profile_Of({}, Integer));
  Newer->Overload = Older;
  Name("F ;", Newer, Boolean, false, [](Rules& P, Rules::Name_State& Name) { EXPECT_EQ(P.Subprogram_Arm(Name), Rules::Name_Step::Continue); });
  EXPECT_EQ(Result, Boolean);
  EXPECT_TRUE(Is_Value);
  EXPECT_EQ(At, ";");
  Identifier* F = Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F");
  EXPECT_EQ(F->Data, Older);
  EXPECT_TRUE(Older->Used);
  EXPECT_FALSE(Newer->Used);

  // Only the Integer one fits (the Boolean one needs an actual): it is the
  // fallback.
  Older->Profile = Kit::Profile_Of({Kit::Param("X", Integer)}, Boolean);
  Name("F ;", Newer, Boolean, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Result, Integer);
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Newer);
  EXPECT_EQ(First_Error(), "none");
}

TEST_F(Calls, AProcedureIsEligibleOnlyAtAStatementsStart) {
  Load("P ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Function = Subprogram("P", Kit::Profile_Of({}, Integer));
  auto* Procedure = Subprogram("P", Kit::Profile_Of({}));
  Procedure->Overload = Function;
  for (bool In_Statement : {true, false}) {
    Name("P ;", Procedure, nullptr, In_Statement, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
    Identifier* Token = Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "P");
    EXPECT_EQ(Token->Data, In_Statement ? static_cast<Data_Type*>(Procedure) : Function);
    EXPECT_EQ(Result, In_Statement ? nullptr : Integer);
  }
}

TEST_F(Calls, ADirectHomographBeatsAUseClauseViewWhereverItStands) {
  Load("F ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Elsewhere = Kit::Make<Data::Subprogram_Declaration>("F", Unit);
  Elsewhere->Profile = Kit::Profile_Of({}, Integer);
  auto* View = Kit::Make<Data::Used_Subprogram>("F", Unit);
  View->Profile = Kit::Profile_Of({}, Integer);
  View->Name = Elsewhere->Name;
  auto* Direct = Subprogram("F", Kit::Profile_Of({}, Integer));
  // The view is newer than the direct homograph.
  View->Overload = Direct;
  Name("F ;", View, Integer, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Direct);

  // Without a direct homograph that fits, the view is chosen and the
  // subprogram it shows is marked used.
  Direct->Profile = Kit::Profile_Of({Kit::Param("X", Integer)}, Integer);
  Name("F ;", View, Integer, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, View);
  EXPECT_EQ(Result, Integer);
  EXPECT_TRUE(Elsewhere->Used);
}

TEST_F(Calls, ASingleHomographIsBoundWhateverFollowsAndTheExpectedTypeIsDropped) {
  Load("F ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Boolean = Kit::Make<Data::Enumeration_Type>("Boolean", Unit);
  auto* F = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  Data_Type* Expected_After = Boolean;
  Name("F ;", F, Boolean, false, [&](Rules& P, Rules::Name_State& Name) {
    P.Subprogram_Arm(Name);
    Expected_After = Name.Suffix.Expected_Type;
  });
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, F);
  EXPECT_TRUE(F->Used);
  EXPECT_EQ(Result, Integer);
  EXPECT_EQ(Expected_After, nullptr);
}

TEST_F(Calls, NothingFitsLeavesNoResultAndTheCursorAfterTheName) {
  Load("F ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Older = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  auto* Newer = Subprogram("F", Kit::Profile_Of({Kit::Param("Y", Integer)}, Integer));
  Newer->Overload = Older;
  Name("F ;", Newer, nullptr, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Result, nullptr);
  EXPECT_EQ(At, ";");
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, nullptr);
}

TEST_F(Calls, AnOverloadCycleEndsTheWalkWithOneRecord) {
  Load("F ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Older = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  auto* Newer = Subprogram("F", Kit::Profile_Of({Kit::Param("Y", Integer)}, Integer));
  Newer->Overload = Older;
  Older->Overload = Newer;
  const Kit::Log_Capture Log;
  Parser::Testing::Run(Unit, 0, [&](Rules& P) {
    P.Begin_Unit();
    Expression_Context Context{Unit, nullptr};
    Rules::Name_State Work(Context, false, false);
    Work.Result = Newer;
    Work.Suffix.Region = Unit;
    P.Advance();
    P.Subprogram_Arm(Work);
    Result = Work.Result;
    P.Current = nullptr;
  });
  EXPECT_EQ(Result, nullptr);
  EXPECT_THAT(Log.Starting_With("???"), ElementsAre("??? Resolve_Overloaded_Call - overload cycle at F"));
}

TEST_F(Calls, AQuietNameRewindsOntoTheSubprogramsIdentifier) {
  Load("P ;");
  auto* Procedure = Subprogram("P", Kit::Profile_Of({}));
  Rules::Name_Step End = Rules::Name_Step::Continue;
  Name(
      "P ;", Procedure, nullptr, true, [&](Rules& P, Rules::Name_State& Name) { End = P.Subprogram_Arm(Name); }, true);
  EXPECT_EQ(End, Rules::Name_Step::Return);
  EXPECT_EQ(Result, Procedure);
  EXPECT_EQ(At, "P");
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "P")->Data, nullptr);
  EXPECT_FALSE(Procedure->Used);
}

TEST_F(Calls, ASubprogramGivenAsAnActualMatchesTheFormalsProfile) {
  Load("F )");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Wanted = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}));
  auto* Other = Subprogram("F", Kit::Profile_Of({}));
  Other->Overload = Wanted;
  auto* Formal = Kit::Make<Data::Formal_Subprogram>("Action", Unit);
  Formal->Profile = Kit::Profile_Of({Kit::Param("Y", Integer)});
  Rules::Name_Step End = Rules::Name_Step::Continue;
  Name("F )", Other, Formal, false, [&](Rules& P, Rules::Name_State& Name) { End = P.Subprogram_Arm(Name); });
  EXPECT_EQ(End, Rules::Name_Step::End);
  EXPECT_EQ(Result, Wanted);
  EXPECT_TRUE(Wanted->Used);
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Wanted);
}

// -- Attributes -----------------------------------------------------------------

TEST_F(Calls, AttributesDecideTheResultByTheirDesignator) {
  struct Case {
    const char* Text;
    const char* Result;  // "prefix", "before", "integer", "string", "access", "null"
    bool Is_Value;
  };
  const Case Cases[] = {
      {"X'First ;", "prefix", true},   {"X'Last ;", "prefix", true},      {"X'Length ;", "integer", true},
      {"X'Size ;", "integer", true},   {"X'Image ;", "string", false},    {"X'Access ;", "access", false},
      {"X'Succ ;", "before", false},   {"X'Base'First ;", "integer", true}, {"X'Tag ;", "null", false},
      {"X'Address ;", "null", false},  {"X'Range ;", "before", false},
  };
  for (const Case& C : Cases) {
    Load(C.Text);
    auto* Before = Kit::Make<Data::Record_Type>("R", Unit);
    auto* Prefix = Kit::Make<Data::Signed_Integer_Type>("T", Unit);
    Run([&](Rules& P) {
      Expression_Context Context{Unit, nullptr};
      Rules::Name_State Work(Context, false, false);
      Work.Result = Before;
      Work.Suffix.Region = Unit;
      P.Advance();
      P.Advance();  // the attribute
      P.Parse_Attribute_Reference(Work, Context, Prefix);
      Result = Work.Result;
      Is_Value = Work.Is_Value;
      At = P.Current->Image();
      P.Current = nullptr;
    });
    const std::string Expected = C.Result;
    Data_Type* Want = Expected == "prefix"    ? static_cast<Data_Type*>(Prefix)
                      : Expected == "before"  ? Before
                      : Expected == "integer" ? Data::Root_Integer_Type()
                      : Expected == "string"  ? Data::Root_String_Type()
                      : Expected == "access"  ? Data::Root_Access_Type()
                                              : nullptr;
    EXPECT_EQ(Result, Want) << C.Text;
    EXPECT_EQ(Is_Value, C.Is_Value) << C.Text;
    EXPECT_EQ(At, ";") << C.Text;
    EXPECT_EQ(First_Error(), "none") << C.Text;
  }
}

TEST_F(Calls, AttributeArgumentsAreReadUpToTheirParenthesis) {
  // Without an expression rule the argument itself is not readable; a
  // missing ")" is reported where it is expected.
  Parse("X'First ;", [&](Rules& P) {
    Skip(P, 2);
    Expression_Context Context{Unit, nullptr};
    EXPECT_EQ(P.Parse_Attribute_Arguments(Context), Attribute_Kind::IS_FIRST);
    EXPECT_EQ(P.Current->Image(), ";");
    P.Current = nullptr;
  });
  EXPECT_EQ(First_Error(), "none");
}

TEST_F(Calls, AChainOfAttributesPastTheNestingLimitEndsTheParse) {
  std::string Text = "X";
  for (int I = 0; I < 100'000; ++I) {
    Text += (I % 50 == 0) ? "\n'Base" : "'Base";
  }
  Text += " ;";
  const auto Records = Parse(Text, [&](Rules& P) {
    Expression_Context Context{Unit, nullptr};
    Rules::Name_State Work(Context, false, false);
    Work.Result = Data::Root_Integer_Type();
    Work.Suffix.Region = Unit;
    Skip(P, 2);
    P.Parse_Attribute_Reference(Work, Context, Data::Root_Integer_Type());
  });
  EXPECT_THAT(Records, testing::Contains("!!! Nesting limit"));
  EXPECT_THAT(First_Error(), testing::StartsWith("NOT_IMPLEMENTED"));
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

TEST_F(Calls, SubprogramAccessChoosesTheHomographOfTheExpectedProfile) {
  Load("F'Access ;");
  auto* Integer = Kit::Make<Data::Signed_Integer_Type>("Integer", Unit);
  auto* Wanted = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}));
  auto* Other = Subprogram("F", Kit::Profile_Of({}));
  Other->Overload = Wanted;
  auto* Callback = Kit::Make<Data::Subprogram_Access_Type>("Callback", Unit);
  Callback->Profile = Kit::Profile_Of({Kit::Param("Y", Integer)});
  for (Data_Type* Expected : {static_cast<Data_Type*>(Callback), static_cast<Data_Type*>(nullptr)}) {
    Wanted->Used = false;
    Name("F'Access ;", Other, Expected, false, [](Rules& P, Rules::Name_State& Name) {
      EXPECT_EQ(P.Subprogram_Arm(Name), Rules::Name_Step::Continue);
    });
    EXPECT_EQ(Result, Expected == nullptr ? nullptr : Data::Root_Access_Type());
    EXPECT_EQ(Wanted->Used, Expected != nullptr);
    EXPECT_FALSE(Other->Used);
  }
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Wanted);
}

}  // namespace
}  // namespace Parse_Test
