// The parts of declarations that other rules share: parameter specifications
// and profiles, discriminant parts, record and protected components, access
// and array type definitions, and pragmas, each rule run alone over a small
// fixture: first what needs no declaration, then over a model of types made
// by hand in the fixture's unit (what each rule makes, links and marks
// used).
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;
using Ada_95::Token::Data_Type;

class Definitions : public Fresh_Predefined_Fixture {
 protected:

  // The identifier spelt Spelling in the loaded text, the Nth one.
  Identifier* Token(std::string_view Spelling, int Nth = 1) const {
    // Searches the token list of the loaded Entry, so it is only meaningful after Load; Nth counts
    // tokens of the same spelling, 1 being the first.
    return Kit::Find_Identifier(Library::Tokens_Of(*Entry), Spelling, Nth);
  }
};

// -- Errors --------------------------------------------------------------------

struct Error_Case {
  const char* Name;
  const char* Text;
  // A plain callable, so rules needing more than the Rules object read the file-level Context
  // instead of fixture members.
  std::function<void(Rules&)> Rule;
  Language_Mode Mode;
  std::string Error;
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const Error_Case& C, std::ostream* Out) { *Out << C.Name; }

class Errors : public Definitions, public ::testing::WithParamInterface<Error_Case> {};

// Shared by Access and the component case, which have no fixture to reach; each Errors test resets
// it to the newly loaded unit before running the rule.
Parser::Expression_Context Context;

// Each rule ends the parse at the token it names, never by an internal
// failure, a cut-off file included.
TEST_P(Errors, AtTheToken) {
  const Error_Case& C = GetParam();
  Load(C.Text);
  // Must come after Load, which makes the Unit this context names; the second field stays null
  // because no case here parses inside a record.
  Context = {Unit, nullptr};
  // Run hands back the records written during the parse; they are scanned below as well as the
  // first error being compared.
  const auto Records = Run(C.Rule, C.Mode);
  EXPECT_EQ(First_Error(), C.Error);
  for (const std::string& Record : Records) {
    // A record mentioning "EXCEPTION" fails the case even when the first error matched, so a right
    // error reached the wrong way still shows.
    EXPECT_EQ(Record.find("EXCEPTION"), std::string::npos) << Record;
  }
}

// Parses as a procedure profile: false is the Is_Function flag, so no result part is looked for.
void Profile(Rules& P) { P.Parse_Parameter_And_Result_Profile(P.Unit, false); }
// No type name token is given, so the access type is made nameless, in whatever region the shared
// Context holds.
void Access(Rules& P) { P.Parse_Access_Type_Definition(nullptr, Context); }

// Cut-off texts report END_OF_FILE_ERROR with the image ' ' at the last character of the text,
// e.g. "access" ends at column 6, "access protected" at 16. AccessNotNull fails at 'not' in mode
// 2, while NotWithoutNull in mode 2 gets past 'not' and fails at '5'.
const Error_Case Error_Cases[] = {
    {"PragmaNameNoIdentifier", "pragma 1;", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0, "SYNTAX_ERROR '1' 1:8"},
    {"PragmaWithoutSemicolon", "pragma Pure end", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR 'end' 1:13"},
    {"PragmaStringBeforeArrow", "pragma X (\"abc\" => 1);", [](Rules& P) { P.Parse_Pragma(P.Unit); }, 0,
     "SYNTAX_ERROR '\"abc\"' 1:11"},
    {"PragmaParenthesisedOperandThenNoOperator", "pragma X ((1 + 2) 3);", [](Rules& P) { P.Parse_Pragma(P.Unit); },
     0, "SYNTAX_ERROR '3' 1:19"},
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

// Names each instance after the case's Name, so those names must stay unique and made of letters,
// digits and underscores only.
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
    // A newline after every hundredth parenthesis spreads the 100,000 levels over 1,000 lines, so
    // the line is not one enormous token run.
    Text += I % 100 == 0 ? "(\n" : "(";
  }
  Text += "1";
  for (int I = 1; I <= 100'000; ++I) {
    Text += I % 100 == 0 ? ")\n" : ")";
  }
  Text += ";";
  // Exactly two records are expected: the nesting limit message, then the one for the parenthesis
  // where parsing gave up.
  EXPECT_EQ(Parse(Text, [](Rules& P) { P.Parse_Pragma(P.Unit); }),
            (std::vector<std::string>{"!!! Nesting limit", "!!! NOT_IMPLEMENTED: MARK -> ("}));
  // rfind with position 0 checks a prefix only, since the rest of the error holds a position not
  // fixed here.
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED '(' ", 0), 0u) << First_Error();
  // After the limit is hit, every level taken must have been given back, leaving the depth counter
  // at zero.
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

// -- Access-to-subprogram types without parameters ---------------------------------

TEST_F(Definitions, AccessToSubprogramWithoutFormalPart) {
  // Each text pairs with the class tag the access type must get; only the word protected differs
  // between them.
  struct {
    const char* Text;
    Data::Class_Id Class;
  } const Cases[] = {
      {"type A is access procedure;", Data::Subprogram_Access_Type::Class_Tag},
      {"type A is access protected procedure;", Data::Protected_Subprogram_Access_Type::Class_Tag},
  };
  for (const auto& C : Cases) {
    Load(C.Text);
    Data_Type* Made = nullptr;
    Run([&](Rules& P) {
      // Skips "type A is" so the rule starts on "access", as it would inside a full type
      // declaration.
      Skip(P, 3);
      Parser::Expression_Context In_Unit{P.Unit, nullptr};
      Made = P.Parse_Access_Type_Definition(Token("A"), In_Unit);
      // Consuming the semicolon makes any token the rule left unread show up as an error.
      P.Expect_And_Advance(Kind::SEMICOLON);
    });
    EXPECT_EQ(First_Error(), "none") << C.Text;
    ASSERT_NE(Made, nullptr) << C.Text;
    EXPECT_EQ(Data::Class_Of(Made), C.Class) << C.Text;
    EXPECT_EQ(Token("A")->Data, Made) << C.Text;
    // The rule itself declares the type in the unit under A's name, besides linking the token to
    // it.
    EXPECT_EQ(Unit->Find_Inside(Token("A")->Name), Made) << C.Text;
    ASSERT_NE(Data::Profile_Of(Made), nullptr) << C.Text;
    // With no formal part the type still gets a profile, holding zero parameters rather than none.
    EXPECT_EQ(Data::Profile_Of(Made)->Count, 0) << C.Text;
  }
}

// -- Discriminant parts without discriminants ----------------------------------------

TEST_F(Definitions, UnknownDiscriminantsAndNoneGiveTheEmptyList) {
  // Unknown discriminants "(<>)" and no discriminant part at all must both give an empty list and
  // stop on "is" without consuming it.
  for (const char* Text : {"(<>) is", "is"}) {
    std::string Left;
    // Starts at -1 so a rule that never returned cannot pass as a count of 0.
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

// == Over a model of types made by hand ==================================================


// The type's name; "none"; or, for a nameless type, its class (and for an
// access type what it designates: "Access_Type(T)").
std::string Type_Image(const Data_Type* T) {
  if (T == nullptr) {
    return "none";
  }
  if (T->Name != nullptr) {
    return T->Name->Image();
  }
  // As gives null for a type that is not an access type, so only access types get a parenthesised
  // designated type.
  const auto* Access = Data::As<Data::Access_Type>(T);
  // Recurses on the designated type, e.g. a nameless access to T gives "Access_Type(T)", and one
  // designating no type gives "Access_Type(none)".
  return std::string(Data::Class_Name_Of(T)) + (Access != nullptr ? "(" + Type_Image(Access->Parent_Type) + ")" : "");
}

// "Name:Type" with ":used", ":default" and ":class" as they hold, one per
// object of the list, blank-joined.
std::string Objects_Image(const std::vector<Data_Type*>& Objects) {
  std::string Text;
  for (const Data_Type* Item : Objects) {
    // Every item must be an object; the list images below assume the rules make nothing else.
    const auto& O = Data::To<Data::Object>(Item);
    Text += (Text.empty() ? "" : " ") + O.Name->Image() + ":" + Type_Image(O.Type) + (O.Used ? ":used" : "") +
            (O.Has_Default ? ":default" : "") + (O.Is_Class_Wide ? ":class" : "");
    // An object whose name token does not point back at it is marked ":unlinked"; no expected
    // image contains it, so each case also checks the links.
    if (O.Name->Data != Item) {
      Text += ":unlinked";
    }
  }
  return Text;
}

std::vector<Data_Type*> Parameters_Of(const Data::Profile* P) {
  // Copies the Count pointers starting at Parameters; a count of zero gives an empty vector.
  return {P->Parameters, P->Parameters + P->Count};
}

class Model : public Definitions {
 protected:

  // Load, then the fixture's types in the unit: Integer, its subtypes
  // Natural and Positive, Boolean (True, False), Character, Color (Red,
  // Blue), a record T, an incomplete type Inc, a class-wide access type CA,
  // a package Pkg and an object Foo.
  void Load_With_Types(std::string_view Text) {
    Load(Text);
    // Declared in the fresh unit after Load, so each call starts from a new model and the types of
    // an earlier load are gone.
    Integer = Kit::Declare<Data::Signed_Integer_Type>("Integer", Unit);
    for (const char* Name : {"Natural", "Positive"}) {
      // Natural and Positive name Integer as parent, which is why cases expect "Integer" where
      // these marks are used as a result or an index.
      Kit::Declare<Data::Sub_Type>(Name, Unit)->Parent_Type = Integer;
    }
    Boolean = Kit::Declare<Data::Enumeration_Type>("Boolean", Unit);
    Data::New_Enumeration_Value(Kit::Ident("False"), Unit, Boolean);
    Data::New_Enumeration_Value(Kit::Ident("True"), Unit, Boolean);
    Character = Kit::Declare<Data::Character_Type>("Character", Unit);
    Color = Kit::Declare<Data::Enumeration_Type>("Color", Unit);
    Data::New_Enumeration_Value(Kit::Ident("Red"), Unit, Color);
    Data::New_Enumeration_Value(Kit::Ident("Blue"), Unit, Color);
    T = Kit::Declare<Data::Record_Type>("T", Unit);
    // Inc exists only as an incomplete type, for checking that Inc'Class is accepted.
    Kit::Declare<Data::Incomplete_Type>("Inc", Unit);
    // CA designates the record T, so an access to CA can be told apart from an access to T.
    Kit::Declare<Data::Class_Access_Type>("CA", Unit)->Parent_Type = T;
    // Pkg is a package, not a type, so a parameter of subtype Pkg gets no type ("X:none") without
    // an error.
    Data::New_Package_Specification(Kit::Ident("Pkg"), Unit);
    // Foo is an object, so naming it where a type is wanted gives "none" in the images.
    Foo = Kit::Declare<Data::Object>("Foo", Unit);
  }

  // Runs Rule over Text; Rule's text is read to its end ("left" gives the
  // image of the token where it stopped).
  std::string Run_To_End(std::string_view Text, const std::function<void(Rules&)>& Rule, Language_Mode Mode = 0) {
    Load_With_Types(Text);
    // Stays "end" when the rule leaves no current token, i.e. it read the text to the end.
    std::string Left = "end";
    Run(
        [&](Rules& P) {
          Rule(P);
          if (P.Current != nullptr) {
            Left = P.Current->Image();
            P.Current = nullptr;
          }
        },
        Mode);
    return Left;
  }

  // Set by Load_With_Types and null before it; tests compare what the rules made against these
  // pointers.
  Data_Type* Integer = nullptr;
  Data_Type* Boolean = nullptr;
  Data_Type* Character = nullptr;
  Data_Type* Color = nullptr;
  Data_Type* T = nullptr;
  Data_Type* Foo = nullptr;
};

// -- Profiles ----------------------------------------------------------------------

struct Profile_Case {
  const char* Name;
  const char* Text;
  bool Is_Function;
  Language_Mode Mode;
  // Left empty in error cases, where parameters and result are not compared.
  std::string Parameters;  // as Objects_Image gives them
  std::string Result;      // Type_Image of the result
  std::string Error;
};

void PrintTo(const Profile_Case& C, std::ostream* Out) { *Out << C.Name; }

class Profiles : public Model, public ::testing::WithParamInterface<Profile_Case> {};

TEST_P(Profiles, ParametersAndResult) {
  const Profile_Case& C = GetParam();
  Data::Profile* Made = nullptr;
  Run_To_End(C.Text, [&](Rules& P) {
    Made = P.Parse_Parameter_And_Result_Profile(P.Unit, C.Is_Function);
    // Consuming the semicolon after the profile makes a rule that stops early report an error at
    // its position.
    P.Expect_And_Advance(Kind::SEMICOLON);
  }, C.Mode);
  EXPECT_EQ(First_Error(), C.Error);
  if (C.Error == "none") {
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Objects_Image(Parameters_Of(Made)), C.Parameters);
    EXPECT_EQ(Type_Image(Made->Result), C.Result);
  }
}

// In these profiles only a parameter with a default is marked used, e.g. Z but not A or B.
// "ResultSubtypeReduced" expects the result of "return Natural" as Integer, and "ResultMissing"
// fails at the ';' in column 12.
const Profile_Case Profile_Cases[] = {
    {"NoFormalPart", ";", false, 0, "", "none", "none"},
    {"InOrderDefaultAloneUsed", "(A, B : in out T; Z : Integer := 0);", false, 0,
     "A:T B:T Z:Integer:used:default", "none", "none"},
    {"Modes", "(A : in T; B : out T; C : T);", false, 0, "A:T B:T C:T", "none", "none"},
    {"AccessParameter", "(X : access T);", false, 0, "X:Access_Type(T)", "none", "none"},
    {"NullExclusionInMode2", "(X : not null access T; Y : not null T);", false, 2, "X:Access_Type(T) Y:T", "none",
     "none"},
    {"NullExclusionBeforeMode2", "(X : not null T);", false, 0, "", "", "SYNTAX_ERROR 'not' 1:6"},
    {"NullExclusionAfterMode", "(X : in not null T);", false, 2, "", "", "SYNTAX_ERROR 'not' 1:9"},
    {"Aliased", "(X : aliased T);", false, 0, "", "", "SYNTAX_ERROR 'aliased' 1:6"},
    {"AccessConstant", "(X : access constant T);", false, 0, "", "", "SYNTAX_ERROR 'constant' 1:13"},
    {"AccessProcedure", "(X : access procedure);", false, 0, "", "", "SYNTAX_ERROR 'procedure' 1:13"},
    {"PackageGivesNoType", "(X : Pkg);", false, 0, "X:none", "none", "none"},
    {"ResultSubtypeReduced", "return Natural;", true, 0, "", "Integer", "none"},
    {"FunctionWithParameters", "(C : Color) return Boolean;", true, 0, "C:Color", "Boolean", "none"},
    {"ResultMissing", "(C : Color);", true, 0, "", "", "SYNTAX_ERROR ';' 1:12"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Profiles, ::testing::ValuesIn(Profile_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// An access parameter's type is nameless and in no region.
TEST_F(Model, AccessParameterTypeIsInNoRegion) {
  Data::Profile* Made = nullptr;
  Run_To_End("(X : access T);", [&](Rules& P) { Made = P.Parse_Parameter_And_Result_Profile(P.Unit, false); });
  ASSERT_NE(Made, nullptr);
  // Parameter numbers start at 1, as the index loop of the array test also shows.
  const auto& X = Data::To<Data::Object>(Made->Parameter(1));
  ASSERT_TRUE(Data::Is<Data::Access_Type>(X.Type));
  // The nameless access type still has the unit as its parent, though neither it nor X is declared
  // in the unit.
  EXPECT_EQ(Data::To<Data::Access_Type>(X.Type).Parent, Unit);
  EXPECT_EQ(Unit->Find_Inside(Token("X")->Name), nullptr);
}

// -- Access type definitions ---------------------------------------------------------

struct Access_Case {
  const char* Name;
  const char* Text;  // "type A is access ...;"
  std::string Class;
  // For an access-to-subprogram type this is the profile's result, so procedures expect "none".
  std::string Designated;
  std::string Parameters;  // of an access-to-subprogram profile
  std::string Error;
};

void PrintTo(const Access_Case& C, std::ostream* Out) { *Out << C.Name; }

class Access_Types : public Model, public ::testing::WithParamInterface<Access_Case> {};

TEST_P(Access_Types, MadeAndDeclared) {
  const Access_Case& C = GetParam();
  Data_Type* Made = nullptr;
  Run_To_End(C.Text, [&](Rules& P) {
    Skip(P, 3);
    Parser::Expression_Context In_Unit{P.Unit, nullptr};
    Made = P.Parse_Access_Type_Definition(Token("A"), In_Unit);
    P.Expect_And_Advance(Kind::SEMICOLON);
  });
  EXPECT_EQ(First_Error(), C.Error);
  if (C.Error != "none") {
    return;
  }
  ASSERT_NE(Made, nullptr);
  EXPECT_EQ(Data::Class_Name_Of(Made), C.Class);
  EXPECT_EQ(Token("A")->Data, Made);
  EXPECT_EQ(Unit->Find_Inside(Token("A")->Name), Made);
  // Subprogram access types carry a profile; all others are checked through the designated type
  // kept as their parent type.
  if (Data::Profile* Profile = Data::Profile_Of(Made); Profile != nullptr) {
    EXPECT_EQ(Objects_Image(Parameters_Of(Profile)), C.Parameters);
    EXPECT_EQ(Type_Image(Profile->Result), C.Designated);
  } else {
    EXPECT_EQ(Type_Image(Data::To<Data::Type_Declaration>(Made).Parent_Type), C.Designated);
  }
}

// "AllWithoutMark" gives an access type designating no type, without an error. The plain
// procedure's parameter is marked used but the protected one's is not, and an access to CA is a
// Class_Access_Type like Inc'Class.
const Access_Case Access_Cases[] = {
    {"ToObject", "type A is access T;", "Access_Type", "T", "", "none"},
    {"General", "type A is access all T;", "Access_Type", "T", "", "none"},
    {"ToConstant", "type A is access constant T;", "Access_Type", "T", "", "none"},
    {"AllWithoutMark", "type A is access all;", "Access_Type", "none", "", "none"},
    {"ToClassWideAccess", "type A is access CA;", "Class_Access_Type", "CA", "", "none"},
    {"IncompleteClassWide", "type A is access Inc'Class;", "Class_Access_Type", "Inc", "", "none"},
    {"Procedure", "type A is access procedure (X : Integer);", "Subprogram_Access_Type", "none", "X:Integer:used",
     "none"},
    {"Function", "type A is access function return Boolean;", "Subprogram_Access_Type", "Boolean", "", "none"},
    {"ProtectedProcedure", "type A is access protected procedure (X : Integer);",
     "Protected_Subprogram_Access_Type", "none", "X:Integer", "none"},
    {"NotNull", "type A is access not null T;", "", "", "", "SYNTAX_ERROR 'not' 1:18"},
    {"ProtectedEntry", "type A is access protected entry;", "", "", "", "SYNTAX_ERROR 'entry' 1:28"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Access_Types, ::testing::ValuesIn(Access_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// -- Array type definitions ------------------------------------------------------------

struct Array_Case {
  const char* Name;
  const char* Text;
  // Filled from Parameter(1) to Parameter(Count), the index types being held as the definition's
  // parameters and the component type as its result.
  std::string Indexes;  // Type_Image of each, blank-joined
  std::string Component;
  std::string Error;
};

void PrintTo(const Array_Case& C, std::ostream* Out) { *Out << C.Name; }

class Arrays : public Model, public ::testing::WithParamInterface<Array_Case> {};

TEST_P(Arrays, Definition) {
  const Array_Case& C = GetParam();
  Data::Array_Definition* Made = nullptr;
  Run_To_End(C.Text, [&](Rules& P) {
    Made = P.Parse_Array_Type_Definition(P.Unit);
    P.Expect_And_Advance(Kind::SEMICOLON);
  });
  EXPECT_EQ(First_Error(), C.Error);
  if (C.Error != "none") {
    return;
  }
  ASSERT_NE(Made, nullptr);
  std::string Indexes;
  for (std::int32_t I = 1; I <= Made->Count; ++I) {
    Indexes += (I == 1 ? "" : " ") + Type_Image(Made->Parameter(I));
  }
  EXPECT_EQ(Indexes, C.Indexes);
  EXPECT_EQ(Type_Image(Made->Result), C.Component);
}

// A range of literals such as "1 .. 10" gives the nameless Root_Integer type. An index naming Foo
// still takes its position as "none", so the count stays 2, and an aliased component is accepted.
const Array_Case Array_Cases[] = {
    {"Unconstrained", "array (Positive range <>) of Character;", "Integer", "Character", "none"},
    {"MarkAndRange", "array (Color range Red .. Blue) of Boolean;", "Color", "Boolean", "none"},
    {"Mark", "array (Color) of T;", "Color", "T", "none"},
    {"TwoMarks", "array (Color, Boolean) of T;", "Color Boolean", "T", "none"},
    {"RangeAndMark", "array (1 .. 10, Color) of aliased T;", "Root_Integer Color", "T", "none"},
    {"PositionOfNoType", "array (Foo, Color) of T;", "none Color", "T", "none"},
    {"BoxWithoutRange", "array (Integer X <>) of T;", "", "", "SYNTAX_ERROR 'X' 1:16"},
    {"OfMissing", "array (Color) T;", "", "", "SYNTAX_ERROR 'T' 1:15"},
    {"RightParenthesisMissing", "array (Color of T;", "", "", "SYNTAX_ERROR 'of' 1:14"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Arrays, ::testing::ValuesIn(Array_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// -- Discriminants -------------------------------------------------------------------------

TEST_F(Model, DiscriminantsInOrderDefaultAloneUsed) {
  std::vector<Data_Type*> Made;
  EXPECT_EQ(Run_To_End("(A, B : Integer; K : Boolean := True) is",
                       [&](Rules& P) { Made = Data::List::To_Array(P.Parse_Discriminant_Part(P.Unit)); }),
            "is");
  EXPECT_EQ(First_Error(), "none");
  EXPECT_EQ(Objects_Image(Made), "A:Integer B:Integer K:Boolean:used:default");
  // Discriminants are linked to their tokens but not declared in the unit, so looking up K there
  // finds nothing.
  EXPECT_EQ(Unit->Find_Inside(Token("K")->Name), nullptr);
}

TEST_F(Model, AccessDiscriminantIsNamelessAndInNoRegion) {
  std::vector<Data_Type*> Made;
  Run_To_End("(D : access T) is", [&](Rules& P) { Made = Data::List::To_Array(P.Parse_Discriminant_Part(P.Unit)); });
  EXPECT_EQ(First_Error(), "none");
  EXPECT_EQ(Objects_Image(Made), "D:Access_Type(T)");
  EXPECT_EQ(Unit->Find_Inside(Token("D")->Name), nullptr);
}

TEST_F(Model, DiscriminantTakesNoConstraint) {
  Run_To_End("(D : Integer range 1 .. 10) is", [&](Rules& P) { P.Parse_Discriminant_Part(P.Unit); });
  EXPECT_EQ(First_Error(), "SYNTAX_ERROR 'range' 1:14");
  // The object for D is made and linked before the error at 'range', so the token keeps its
  // object.
  EXPECT_TRUE(Data::Is<Data::Object>(Token("D")->Data));
}

// -- Components ----------------------------------------------------------------------------

TEST_F(Model, RecordComponentsInOneListDefaultsUsed) {
  std::vector<Data_Type*> Made;
  EXPECT_EQ(Run_To_End("A, B : Integer := 0; C : aliased Integer; X",
                       [&](Rules& P) {
                         // The second field names T as the record being built, unlike the null
                         // used for declarations in the unit.
                         Parser::Expression_Context Record{P.Unit, T};
                         Data::List Components = P.Parse_Component_Declaration(Record);
                         // Appends the second declaration's list onto the first, keeping A and B
                         // ahead of C in the result.
                         Data::List::Append_List(P.Parse_Component_Declaration(Record), Components);
                         Made = Data::List::To_Array(Components);
                       }),
            "X");
  EXPECT_EQ(First_Error(), "none");
  EXPECT_EQ(Objects_Image(Made), "A:Integer:used:default B:Integer:used:default C:Integer");
  // Record components are not declared in the unit, even when the parse succeeds.
  EXPECT_EQ(Unit->Find_Inside(Token("C")->Name), nullptr);
}

TEST_F(Model, RecordComponentWithoutSemicolonIsNotMade) {
  Run_To_End("C : Integer end", [&](Rules& P) {
    Parser::Expression_Context Record{P.Unit, T};
    P.Parse_Component_Declaration(Record);
  });
  EXPECT_EQ(First_Error(), "SYNTAX_ERROR 'end' 1:13");
  // Without the semicolon no component is made, so C is left without data.
  EXPECT_EQ(Token("C")->Data, nullptr);
}

TEST_F(Model, ProtectedComponentStaysInItsRegionWithoutSemicolon) {
  // Unlike record components, protected components are declared in the region and linked even
  // though the semicolon is missing.
  Run_To_End("X, Y : Integer := 0 end", [&](Rules& P) { P.Parse_Protected_Component_Declaration(P.Unit); });
  EXPECT_EQ(First_Error(), "SYNTAX_ERROR 'end' 1:21");
  Data_Type* const X = Unit->Find_Inside(Token("X")->Name);
  ASSERT_NE(X, nullptr);
  EXPECT_EQ(Token("X")->Data, X);
  // Both names share one default, so each object carries ":default", but neither is marked used.
  EXPECT_EQ(Objects_Image({X, Unit->Find_Inside(Token("Y")->Name)}), "X:Integer:default Y:Integer:default");
}

// -- Pragmas ---------------------------------------------------------------------------------

TEST_F(Model, PragmaNamedArgumentsAndUnresolvedNames) {
  EXPECT_EQ(Run_To_End("pragma Import (Convention => C, Entity => Foo);", [](Rules& P) { P.Parse_Pragma(P.Unit); }),
            "end");
  EXPECT_EQ(First_Error(), "none");
  for (const char* Name : {"Import", "Convention", "C", "Entity"}) {
    EXPECT_EQ(Token(Name)->Data, Data::Pragma_Object()) << Name;
  }
  EXPECT_EQ(Token("Foo")->Data, Foo);
}

// A subprogram named alone: linked to it when it is the only one, to the
// nearest (the one declared last) when the name is overloaded.
TEST_F(Model, PragmaInlineOfOneAndOfTwoSubprograms) {
  for (const bool Overloaded : {false, true}) {
    // Reloading in each round gives a fresh unit, so the second round's two declarations do not
    // add to the first round's one.
    Load_With_Types("pragma Inline (Sub);");
    Data::New_Subprogram_Declaration(Kit::Ident("Sub"), Unit, Kit::Profile_Of({Kit::Param("X", Integer)}));
    if (Overloaded) {
      Data::New_Subprogram_Declaration(Kit::Ident("Sub"), Unit, Kit::Profile_Of({Kit::Param("X", Boolean)}));
    }
    Data_Type* const Newest = Unit->Find_Inside(Kit::Ident("Sub")->Name);
    Run([](Rules& P) { P.Parse_Pragma(P.Unit); });
    EXPECT_EQ(First_Error(), "none") << Overloaded;
    EXPECT_EQ(Token("Sub")->Data, Newest) << Overloaded;
  }
}

// Every argument is an expression, one that begins with "(" too: an
// aggregate, a parenthesised operand of an operator.
TEST_F(Model, PragmaArgumentsInParenthesesAndErrors) {
  struct {
    const char* Text;
    std::string Error;
  } const Cases[] = {
      {"pragma X ((A, B), C);", "none"},
      {"pragma X ((1 + 2) * 3);", "none"},
      {"pragma X ((1) < 3, (2 - 1) = 1);", "none"},
      {"pragma X (A,);", "SYNTAX_ERROR ')' 1:13"},
  };
  for (const auto& C : Cases) {
    Run_To_End(C.Text, [](Rules& P) { P.Parse_Pragma(P.Unit); });
    EXPECT_EQ(First_Error(), C.Error) << C.Text;
  }
}

}  // namespace
}  // namespace Parse_Test
