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

// Fixture over a fresh predefined environment. The helpers build hand-made types and subprograms
// in Unit. Name drives one step of the suffix loop and copies its outcome into Result, Is_Value
// and At, which the test checks after the run.
class Calls : public Fresh_Predefined_Fixture {
 protected:
  using Expression_Context = Parser::Expression_Context;

  // An integer type of the unit, as "type Name is range ..." makes it.
  Data::Signed_Integer_Type* Integer_Type(std::string_view Name) {
    auto* T = Kit::Make<Data::Signed_Integer_Type>(Name, Unit);
    // With the root integer type as its parent, the type is derived the way a declared integer
    // type is.
    T->Parent_Type = Data::Root_Integer_Type();
    return T;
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
    // The text parameter is unnamed and never read. The caller must Load the same text first, and
    // Run parses that loaded text.
    return Run([&](Rules& P) {
      Expression_Context Context{Unit, Expected};
      Rules::Name_State Work(Context, In_Statement, Quiet);
      Work.Result = First;
      Work.Suffix.Region = Unit;
      Work.Suffix.Expected_Type = Expected;
      // Current starts on the first token. One Advance steps past the callee's identifier, which
      // is where the suffix loop would stand.
      P.Advance();
      Step(P, Work);
      Result = Work.Result;
      Is_Value = Work.Is_Value;
      // An empty At means the step consumed every token.
      At = P.Current == nullptr ? "" : P.Current->Image();
      // Clearing Current ends the run without the leftover tokens being reported as
      // END_OF_FILE_EXPECTED, which is what tokens after the unit would give.
      P.Current = nullptr;
    });
  }

  // These hold the outcome of the latest Name call and are overwritten by each call.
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
  // The three profiles are: no formals, all formals defaulted, and one formal without a default.
  // Only the last rejects a bare call.
  const Case Cases[] = {
      {Kit::Profile_Of({}), true},
      {Kit::Profile_Of({Kit::Param("A", Integer, true), Kit::Param("B", Integer, true)}), true},
      {Kit::Profile_Of({Kit::Param("A", Integer, true), Kit::Param("B", Integer, false)}), false},
  };
  for (const Case& C : Cases) {
    // Fits starts as the opposite of the expected answer, so a rule that never assigns it fails
    // the check.
    bool Fits = !C.Fits;
    std::string Image;
    Parse("F ;", [&](Rules& P) {
      P.Advance();
      // With no "(" after the name, strict and lenient reading must agree.
      for (bool Lenient : {false, true}) {
        Fits = P.Parse_Actual_Parameter_Part(Unit, C.Profile, nullptr, nullptr, Lenient);
        EXPECT_EQ(Fits, C.Fits);
      }
      // The ";" must still be Current: a call without actuals consumes nothing.
      Image = P.Current->Image();
      P.Current = nullptr;
    });
    EXPECT_EQ(Image, ";");
  }
  EXPECT_EQ(First_Error(), "none");
}

// One call's actuals read against the fixed profile, with the verdict, the cursor and the first
// error.
struct Actuals_Case {
  const char* Name;
  const char* Text;  // after the callee's name: its actuals and what follows
  bool Lenient;
  const char* Fits;     // "yes", "no", or "-" when an error ends the parse
  const char* Current;  // the image of Current afterwards ("" for none)
  const char* Error;
};

// PrintTo lets gtest show the case name instead of a byte dump of the struct.
void PrintTo(const Actuals_Case& C, std::ostream* Out) { *Out << C.Name; }

class Actual_Parts : public Calls, public ::testing::WithParamInterface<Actuals_Case> {};

// Against (A : Integer; B : Integer := default; C : Integer := default).
TEST_P(Actual_Parts, ReadAgainstOneProfile) {
  const Actuals_Case& C = GetParam();
  // Prefixing "F " makes the callee's identifier the first token, which the single Advance below
  // steps past.
  Load(std::string("F ") + C.Text);
  auto* Integer = Integer_Type("Integer");
  auto* Profile = Kit::Profile_Of({Kit::Param("A", Integer), Kit::Param("B", Integer, true), Kit::Param("C", Integer, true)});
  // Fits keeps "-" when an error ends the run before the assignment.
  std::string Fits = "-", Current;
  Run([&](Rules& P) {
    P.Advance();
    Fits = P.Parse_Actual_Parameter_Part(Unit, Profile, nullptr, nullptr, C.Lenient) ? "yes" : "no";
    Current = P.Current == nullptr ? "" : P.Current->Image();
    P.Current = nullptr;
  });
  EXPECT_EQ(Fits, C.Fits);
  EXPECT_EQ(Current, C.Current);
  EXPECT_EQ(First_Error(), C.Error);
}

// Strict reading stops on the offending token ("=>", "4", ","), while lenient reading skips to the
// closing parenthesis and leaves ";". In "F (A => 1, 2) ;" the positional 2 after a named actual
// is at column 12: F is column 1, "(" is 3, "=>" is 6 and 7, the comma is 10. A formal named twice
// still fits.
const Actuals_Case Actuals_Cases[] = {
    {"Positional", "(1, 2) ;", false, "yes", ";", "none"},
    {"NamedInAnyOrder", "(C => 2, A => 1) ;", false, "yes", ";", "none"},
    {"AFormalGivenTwice", "(A => 1, A => 2) ;", false, "yes", ";", "none"},
    {"AFormalWithoutDefaultMissing", "(B => 1) ;", false, "no", ";", "none"},
    {"NoParenthesesAndAFormalWithoutDefault", ";", false, "no", ";", "none"},
    {"PositionalAfterNamed", "(A => 1, 2) ;", false, "-", "", "SYNTAX_ERROR '2' 1:12"},
    {"UnknownSelectorStrict", "(Y => 1) ;", false, "no", "=>", "none"},
    {"UnknownSelectorLenient", "(Y => 1) ;", true, "no", ";", "none"},
    {"TooManyStrict", "(1, 2, 3, 4) ;", false, "no", "4", "none"},
    {"TooManyLenientWithARange", "(1, 2, 3, 4 .. 5) ;", true, "no", ";", "none"},
    {"ARangeWhereAFormalIs", "(1 .. 2) ;", true, "-", "", "SYNTAX_ERROR '..' 1:6"},
    {"AMisfitStrict", "('x', 2) ;", false, "no", ",", "none"},
    {"AMisfitLenient", "('x', 2) ;", true, "no", ";", "none"},
    {"ListCutOff", "(1,", false, "-", "", "END_OF_FILE_ERROR ' ' 1:5"},
};

// The generator turns each case's Name into its test name.
INSTANTIATE_TEST_SUITE_P(Calls, Actual_Parts, ::testing::ValuesIn(Actuals_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Calls, NamedSelectorsAreLinkedToTheFormalsTheyName) {
  Load("F (B => 2, A => 1) ;");
  auto* Integer = Integer_Type("Integer");
  auto* A = Kit::Param("A", Integer);
  auto* B = Kit::Param("B", Integer);
  Run([&](Rules& P) {
    P.Advance();
    // The order B, A is the reverse of the profile, so the links must come from the selectors'
    // names, not from their positions.
    EXPECT_TRUE(P.Parse_Actual_Parameter_Part(Unit, Kit::Profile_Of({A, B}), nullptr, nullptr, false));
    P.Current = nullptr;
  });
  // The tokens are scanned after the run. The first A and B identifiers found are the selectors,
  // since the callee is F.
  const auto List = Data::Library::Tokens_Of(*Entry);
  EXPECT_EQ(Kit::Find_Identifier(List, "A")->Data, A);
  EXPECT_EQ(Kit::Find_Identifier(List, "B")->Data, B);
}

TEST_F(Calls, ValueListsGiveNoTypeForUniversalValuesAndKeepTheLastKnownType) {
  struct Case {
    const char* Text;
    const char* Error;
    bool Last_Is_Real;  // Value_List_Result
  };
  // Value_List_Result follows the last element. In "(1.0 .. 2, 3)" the last element is 3, so the
  // result is root integer even though the list began with a real. In "(X => 1.0, 2)" the
  // positional 2 after a named element fails at column 12.
  const Case Cases[] = {
      {"(1, 2.0) ;", "none", true},
      {"(X => 1.0, 2) ;", "SYNTAX_ERROR '2' 1:12", false},
      {"(1.0 .. 2, 3) ;", "none", false},
  };
  for (const Case& C : Cases) {
    // Found starts as a non-null root type, so the check that it is null proves Parse_Value_List
    // returned null.
    Data_Type* Found = Data::Root_Access_Type();
    Data_Type* Last = nullptr;
    Parse(C.Text, [&](Rules& P) {
      Found = P.Parse_Value_List(Unit);
      Last = P.Value_List_Result;
      P.Current = nullptr;
    });
    EXPECT_EQ(First_Error(), C.Error) << C.Text;
    if (std::string(C.Error) == "none") {
      EXPECT_EQ(Found, nullptr) << C.Text;
      EXPECT_EQ(Last, C.Last_Is_Real ? Data::Root_Real_Type() : Data::Root_Integer_Type()) << C.Text;
    }
  }
  // Without "(" nothing is read.
  Parse("X ;", [&](Rules& P) {
    // This prior value must be cleared: with no "(" the result is reset to null, not kept.
    P.Value_List_Result = Data::Root_Integer_Type();
    EXPECT_EQ(P.Parse_Value_List(Unit), nullptr);
    EXPECT_EQ(P.Value_List_Result, nullptr);
    EXPECT_EQ(P.Current->Image(), "X");
    P.Current = nullptr;
  });
}

TEST_F(Calls, ANullProfileIsAnInternalFailure) {
  const auto Records = Parse("F ;", [&](Rules& P) {
    P.Advance();
    P.Parse_Actual_Parameter_Part(Unit, nullptr, nullptr, nullptr, false);
  });
  // The null profile gives exactly one exception record and no error token, so an internal failure
  // does not become an error in the source.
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
  // Identifiers and operator symbols are selectors. A character literal or another string is
  // consumed without error but gives no selector. A numeric literal is a syntax error at its own
  // position.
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
      // Last_Identifier must equal the selector, and it is null where no selector was found.
      Last = P.Last_Identifier == nullptr ? "" : P.Last_Identifier->Image();
      Current = P.Current->Image();
      P.Current = nullptr;
    });
    EXPECT_EQ(First_Error(), C.Error) << C.Text;
    if (std::string(C.Error) == "none") {
      EXPECT_EQ(Selector, C.Selector) << C.Text;
      EXPECT_EQ(Last, C.Selector) << C.Text;
      // Even the non-selector forms leave Current on "=>", so the token before the arrow was
      // consumed.
      EXPECT_EQ(Current, "=>") << C.Text;
    }
  }
}

// -- Overload resolution ---------------------------------------------------------

TEST_F(Calls, TheResultTypeExpectedChoosesAmongHomographsAndAMisfitIsTheFallback) {
  Load("F ;");
  auto* Integer = Integer_Type("Integer");
  auto* Boolean = Kit::Make<Data::Enumeration_Type>("Boolean", Unit);
  // The newest returns Integer, the older Boolean; neither needs actuals.
  auto* Older = Subprogram("F", Kit::Profile_Of({}, Boolean));
  auto* Newer = Subprogram("F", Kit::Profile_Of({}, Integer));
  // Overload chains each homograph to the next older one. The walk starts at Newer, the newest.
  Newer->Overload = Older;
  // The "F ;" argument is not read: the Load above supplies the text.
  Name("F ;", Newer, Boolean, false, [](Rules& P, Rules::Name_State& Name) { EXPECT_EQ(P.Subprogram_Arm(Name), Rules::Name_Step::Continue); });
  EXPECT_EQ(Result, Boolean);
  EXPECT_TRUE(Is_Value);
  EXPECT_EQ(At, ";");
  Identifier* F = Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F");
  // Resolution binds the identifier to the chosen homograph and marks only that one Used.
  EXPECT_EQ(F->Data, Older);
  EXPECT_TRUE(Older->Used);
  EXPECT_FALSE(Newer->Used);

  // Only the Integer one fits (the Boolean one needs an actual): it is the
  // fallback.
  Older->Profile = Kit::Profile_Of({Kit::Param("X", Integer)}, Boolean);
  // With Boolean expected and the Boolean homograph needing an actual, Newer is bound even though
  // its result, Integer, is not the type expected.
  Name("F ;", Newer, Boolean, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Result, Integer);
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Newer);
  EXPECT_EQ(First_Error(), "none");
}

TEST_F(Calls, AProcedureIsEligibleOnlyAtAStatementsStart) {
  Load("P ;");
  auto* Integer = Integer_Type("Integer");
  auto* Function = Subprogram("P", Kit::Profile_Of({}, Integer));
  auto* Procedure = Subprogram("P", Kit::Profile_Of({}));
  Procedure->Overload = Function;
  for (bool In_Statement : {true, false}) {
    Name("P ;", Procedure, nullptr, In_Statement, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
    Identifier* Token = Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "P");
    // The cast gives both arms of the conditional one pointer type.
    EXPECT_EQ(Token->Data, In_Statement ? static_cast<Data_Type*>(Procedure) : Function);
    // A procedure has no result type, so the bound procedure leaves Result null.
    EXPECT_EQ(Result, In_Statement ? nullptr : Integer);
  }
}

TEST_F(Calls, ADirectHomographBeatsAUseClauseViewWhereverItStands) {
  Load("F ;");
  auto* Integer = Integer_Type("Integer");
  auto* Elsewhere = Kit::Make<Data::Subprogram_Declaration>("F", Unit);
  Elsewhere->Profile = Kit::Profile_Of({}, Integer);
  auto* View = Kit::Make<Data::Used_Subprogram>("F", Unit);
  View->Profile = Kit::Profile_Of({}, Integer);
  // Sharing Elsewhere's Name is the view's only link here to the declaration it shows.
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
  auto* Integer = Integer_Type("Integer");
  auto* Boolean = Kit::Make<Data::Enumeration_Type>("Boolean", Unit);
  auto* F = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  // Expected_After starts as Boolean, so the final check proves the arm cleared the expected type.
  Data_Type* Expected_After = Boolean;
  // F needs an actual and returns Integer, not the Boolean expected. As the only homograph it is
  // bound all the same.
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
  auto* Integer = Integer_Type("Integer");
  auto* Older = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  auto* Newer = Subprogram("F", Kit::Profile_Of({Kit::Param("Y", Integer)}, Integer));
  Newer->Overload = Older;
  // Both homographs need an actual and none follows, so nothing is bound and Result is null.
  Name("F ;", Newer, nullptr, false, [](Rules& P, Rules::Name_State& Name) { P.Subprogram_Arm(Name); });
  EXPECT_EQ(Result, nullptr);
  EXPECT_EQ(At, ";");
  // The identifier's Data stays null when no homograph is chosen.
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, nullptr);
}

TEST_F(Calls, AnOverloadCycleEndsTheWalkWithOneRecord) {
  Load("F ;");
  auto* Integer = Integer_Type("Integer");
  auto* Older = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}, Integer));
  auto* Newer = Subprogram("F", Kit::Profile_Of({Kit::Param("Y", Integer)}, Integer));
  Newer->Overload = Older;
  Older->Overload = Newer;
  // The capture keeps the records logged while it lives, so the run must happen inside its scope.
  const Kit::Log_Capture Log;
  // The rule is run directly under the capture instead of through Name. Begin_Unit comes first in
  // this run.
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
  // End starts as Continue, so Return proves the arm set it.
  Rules::Name_Step End = Rules::Name_Step::Continue;
  Name(
      "P ;", Procedure, nullptr, true, [&](Rules& P, Rules::Name_State& Name) { End = P.Subprogram_Arm(Name); }, true);
  // In quiet mode the arm returns at once. Result keeps the procedure, the cursor goes back onto
  // "P", and nothing is bound or marked Used.
  EXPECT_EQ(End, Rules::Name_Step::Return);
  EXPECT_EQ(Result, Procedure);
  EXPECT_EQ(At, "P");
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "P")->Data, nullptr);
  EXPECT_FALSE(Procedure->Used);
}

TEST_F(Calls, ASubprogramGivenAsAnActualMatchesTheFormalsProfile) {
  Load("F )");
  auto* Integer = Integer_Type("Integer");
  auto* Wanted = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}));
  auto* Other = Subprogram("F", Kit::Profile_Of({}));
  Other->Overload = Wanted;
  auto* Formal = Kit::Make<Data::Formal_Subprogram>("Action", Unit);
  Formal->Profile = Kit::Profile_Of({Kit::Param("Y", Integer)});
  Rules::Name_Step End = Rules::Name_Step::Continue;
  // A Formal_Subprogram as the expected type makes the arm pick the homograph whose profile
  // matches the formal's.
  Name("F )", Other, Formal, false, [&](Rules& P, Rules::Name_State& Name) { End = P.Subprogram_Arm(Name); });
  // The ")" after the name ends the name, so the arm returns End.
  EXPECT_EQ(End, Rules::Name_Step::End);
  // Wanted's formal is X and the expected formal is Y. The different names do not prevent the
  // match, while Other, with no formals, is passed over.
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
      {"X'Succ ;", "before", false},   {"X'Base'First ;", "before", true}, {"X'Tag ;", "null", false},
      {"X'Address ;", "null", false},  {"X'Range ;", "before", false},
      // A chained attribute's prefix is what the one before it denotes:
      // X'Base is what X denoted, and First of it is that.
      // The string attributes without arguments are values (the universal
      // string while Standard declares no String); widths are integers.
      {"X'External_Tag ;", "string", true}, {"X'Version ;", "string", true},
      {"X'Body_Version ;", "string", true}, {"X'Wide_Width ;", "integer", true},
      {"X'Width ;", "integer", true},
  };
  for (const Case& C : Cases) {
    Load(C.Text);
    // Before sits as the name's current result and Prefix is passed as the attribute's prefix.
    // They are two different types, so each outcome code maps to one distinct pointer.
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
    // "null" maps to a null pointer.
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
  struct Case {
    const char* Text;
    Attribute_Kind Designator;
    Data_Type* Last_Operand;
    const char* Error;
    // Most cases end on ";". Only the string attributes below stop at "(".
    const char* At = ";";  // Current afterwards
  };
  const Case Cases[] = {
      {"X'First ;", Attribute_Kind::IS_FIRST, nullptr, "none"},
      {"X'Image (1, 2.0) ;", Attribute_Kind::IS_IMAGE, Data::Root_Real_Type(), "none"},
      {"X'Length (2 ;", Attribute_Kind::IS_LENGTH, nullptr, "SYNTAX_ERROR ';' 1:13"},
      // No arguments: the "(" is the string's index or slice.
      {"X'External_Tag (1 .. 2) ;", Attribute_Kind::IS_EXTERNAL_TAG, nullptr, "none", "("},
      {"X'Version (1) ;", Attribute_Kind::IS_VERSION, nullptr, "none", "("},
      {"X'Body_Version (1) ;", Attribute_Kind::IS_BODY_VERSION, nullptr, "none", "("},
  };
  for (const Case& C : Cases) {
    // This global is reset before each case, so a value left by an earlier case cannot satisfy the
    // check.
    Parser::Last_Operand_Type = nullptr;
    Parse(C.Text, [&](Rules& P) {
      // Skipping the prefix and the apostrophe leaves Current on the designator, which the call
      // consumes and returns as a kind.
      Skip(P, 2);
      Expression_Context Context{Unit, nullptr};
      EXPECT_EQ(P.Parse_Attribute_Arguments(Context), C.Designator) << C.Text;
      EXPECT_EQ(P.Current->Image(), C.At) << C.Text;
      P.Current = nullptr;
    });
    EXPECT_EQ(First_Error(), C.Error) << C.Text;
    if (std::string(C.Error) == "none") {
      EXPECT_EQ(Parser::Last_Operand_Type, C.Last_Operand) << C.Text;
    }
  }
}

TEST_F(Calls, AChainOfAttributesPastTheNestingLimitEndsTheParse) {
  std::string Text = "X";
  // The chain is 100,000 'Base attributes on 2,000 lines of 50 each.
  for (int I = 0; I < 100'000; ++I) {
    Text += (I % 50 == 0) ? "\n'Base" : "'Base";
  }
  Text += " ;";
  const auto Records = Parse(Text, [&](Rules& P) {
    Expression_Context Context{Unit, nullptr};
    Rules::Name_State Work(Context, false, false);
    Work.Result = Data::Root_Integer_Type();
    Work.Suffix.Region = Unit;
    // This leaves Current on the first Base.
    Skip(P, 2);
    P.Parse_Attribute_Reference(Work, Context, Data::Root_Integer_Type());
  });
  EXPECT_THAT(Records, testing::Contains("!!! Nesting limit"));
  EXPECT_THAT(First_Error(), testing::StartsWith("NOT_IMPLEMENTED"));
  // The depth counter is back to zero after the parse ended deep inside the chain.
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

TEST_F(Calls, SubprogramAccessChoosesTheHomographOfTheExpectedProfile) {
  Load("F'Access ;");
  auto* Integer = Integer_Type("Integer");
  auto* Wanted = Subprogram("F", Kit::Profile_Of({Kit::Param("X", Integer)}));
  auto* Other = Subprogram("F", Kit::Profile_Of({}));
  Other->Overload = Wanted;
  auto* Callback = Kit::Make<Data::Subprogram_Access_Type>("Callback", Unit);
  Callback->Profile = Kit::Profile_Of({Kit::Param("Y", Integer)});
  // One pass expects the Callback access type and one expects nothing. Only the first marks Wanted
  // used and gives the root access type.
  for (Data_Type* Expected : {static_cast<Data_Type*>(Callback), static_cast<Data_Type*>(nullptr)}) {
    // Used is reset so each pass sees only its own effect.
    Wanted->Used = false;
    Name("F'Access ;", Other, Expected, false, [](Rules& P, Rules::Name_State& Name) {
      EXPECT_EQ(P.Subprogram_Arm(Name), Rules::Name_Step::Continue);
    });
    EXPECT_EQ(Result, Expected == nullptr ? nullptr : Data::Root_Access_Type());
    EXPECT_EQ(Wanted->Used, Expected != nullptr);
    // Other, which the walk meets first, is never marked used in either pass.
    EXPECT_FALSE(Other->Used);
  }
  // The binding is checked once, after both passes.
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "F")->Data, Wanted);
}

}  // namespace
}  // namespace Parse_Test
