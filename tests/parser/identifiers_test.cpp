// Identifier lists and defining names, with the casing check of the style
// QUILLMOOR.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

constexpr const char* Quillmoor = "--> Style : Quillmoor\n";

// One row of the Reads test; Skip, Separator and Is_Defining are passed to the rule, the four
// strings are what the test expects to see afterwards.
struct List_Case {
  const char* Name;
  std::string Text;
  int Skip;               // tokens passed before the list
  Kind Separator;
  bool Is_Defining;
  bool Next;              // read through Parse_Next_Defining_Identifier_List
  std::string Names;      // the list read, or "-" when an error ended the parse
  std::string Current;    // the image of Current after it ("" for none)
  std::string Last;       // the image of Last_Identifier
  std::string Error;      // First_Error ()
};

void PrintTo(const List_Case& C, std::ostream* Out) { *Out << C.Name; }

class Identifier_List : public Fixture, public ::testing::WithParamInterface<List_Case> {};

TEST_P(Identifier_List, Reads) {
  const List_Case& C = GetParam();
  std::string Names = "-", Current, Last;
  const auto Records = Parse(C.Text, [&](Rules& P) {
    Skip(P, C.Skip);
    // The destructor records Last_Identifier however the lambda is left, so a row whose parse ends
    // before Names is assigned still checks it: StyleBreakInTheMiddle keeps Names "-" but Last
    // "A".
    struct Seen {
      Rules& P;
      std::string& Last;
      ~Seen() { Last = P.Last_Identifier == nullptr ? "" : P.Last_Identifier->Image(); }
    } Watch{P, Last};
    Names = Images(C.Next ? P.Parse_Next_Defining_Identifier_List()
                          : P.Parse_Identifier_List(C.Separator, C.Is_Defining));
    Current = P.Current == nullptr ? "" : P.Current->Image();
    P.Current = nullptr;  // the rest of the text is not the test's
  });
  EXPECT_EQ(Names, C.Names);
  EXPECT_EQ(Current, C.Current);
  EXPECT_EQ(Last, C.Last);
  EXPECT_EQ(First_Error(), C.Error);
  // An error in the text has to come out as an error token, never as an internal failure of the
  // parser.
  for (const std::string& Record : Records) {
    EXPECT_EQ(Record.find("PARSER EXCEPTION"), std::string::npos) << Record;
  }
}

// Worked rows: in TrailingSeparatorLeft the list stops at B and leaves the comma after it as
// Current; in NothingLeft one skipped token passes X, so the list meets the end at 1:1.
const List_Case List_Cases[] = {
    {"Defining", "X, Y, Z : Integer;", 0, Kind::COMMA, true, false, "X Y Z", ":", "Z", "none"},
    {"Dotted", "Ada.Text_IO ;", 0, Kind::PERIOD, false, false, "Ada Text_IO", ";", "Text_IO", "none"},
    {"DottedWithoutStyleCheck", std::string(Quillmoor) + "ada.text_IO ;", 0, Kind::PERIOD, false, false,
     "ada text_IO", ";", "text_IO", "none"},
    {"One", "A : T", 0, Kind::COMMA, true, false, "A", ":", "A", "none"},
    {"OneBeforeAnother", "A B", 0, Kind::COMMA, true, false, "A", "B", "A", "none"},
    {"TrailingSeparatorLeft", "A, B, : T", 0, Kind::COMMA, true, false, "A B", ",", "B", "none"},
    {"AfterParenthesis", "(X, Y : T", 0, Kind::COMMA, true, true, "X Y", ":", "Y", "none"},
    {"NoIdentifierFirst", "1, B", 0, Kind::COMMA, true, false, "-", "", "", "SYNTAX_ERROR '1' 1:1"},
    {"NothingLeft", "X", 1, Kind::COMMA, true, false, "-", "", "", "END_OF_FILE_ERROR ' ' 1:1"},
    // A cut-off file after a separator: reported, not an internal failure.
    {"CutAfterSeparator", "A, B,\n-- cut\n", 0, Kind::COMMA, true, false, "-", "", "",
     "END_OF_FILE_ERROR ' ' 1:5"},
    {"StyleBreakInTheMiddle", std::string(Quillmoor) + "A, b, C", 0, Kind::COMMA, true, false, "-", "", "A",
     "STYLE_ERROR 'b' 2:4"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Identifier_List, ::testing::ValuesIn(List_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct Style_Case {
  const char* Name;
  const char* Style;   // the directive line, "" for none
  const char* Text;    // the defining name is its last token but one
  bool Passes;
};

void PrintTo(const Style_Case& C, std::ostream* Out) { *Out << C.Name; }

class Defining_Name : public Fixture, public ::testing::WithParamInterface<Style_Case> {};

// The loop stops with the semicolon next, so the defining name read is the text's last token;
// under a style break the rule does not return and Read stays "".
TEST_P(Defining_Name, Style) {
  const Style_Case& C = GetParam();
  std::string Read;
  Parse(std::string(C.Style) + C.Text + " ;", [&](Rules& P) {
    while (!P.Next_Is(Kind::SEMICOLON)) {
      P.Advance();
    }
    const Identifier* T = P.Parse_Defining_Identifier();
    Read = T->Image();
    EXPECT_EQ(P.Last_Identifier, T);
    P.Advance();
  });
  // The expected name is the text after its last space: "X : max_size" gives "max_size", "function
  // \"and\"" gives "\"and\"" with its quotes.
  const std::string Name = std::string(C.Text).substr(std::string(C.Text).rfind(' ') + 1);
  EXPECT_EQ(Read, C.Passes ? Name : "");
  // An rfind at position 0 is a prefix test, so only the error kind and its text are compared, not
  // its place.
  EXPECT_EQ(First_Error().rfind(C.Passes ? "none" : "STYLE_ERROR '" + Name + "'", 0), 0u) << First_Error();
}

// The same spellings pass or fail by style: "maxSize" and "\"AND\"" fail under Quillmoor but pass
// with no directive or under the Tavish styles.
const Style_Case Style_Cases[] = {
    {"LowerCase", Quillmoor, "X : max_size", false},
    {"MixedCaseWord", Quillmoor, "X : maxSize", false},
    {"LowerCaseLiteral", Quillmoor, "type E is ( red", false},
    {"Capitalized", Quillmoor, "X : Max_Size", true},
    {"UpperCase", Quillmoor, "X : MAX_SIZE", true},
    {"OneLetter", Quillmoor, "X : X", true},
    {"WithDigit", Quillmoor, "X : A2", true},
    {"OperatorLowerCase", Quillmoor, "function \"and\"", true},
    {"OperatorUpperCase", Quillmoor, "function \"AND\"", false},
    {"NoStyle", "", "X : max_size", true},
    {"Tavish", "--> Style : Tavish\n", "X : maxSize", true},
    {"Tavish95", "--> Style : Tavish_95\n", "function \"AND\"", true},
};

INSTANTIATE_TEST_SUITE_P(Parser, Defining_Name, ::testing::ValuesIn(Style_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using Unit_Name = Fixture;

// The unit's own name is checked before anything else is read.
TEST_F(Unit_Name, StyleBreakStopsTheParseFirst) {
  Load(std::string(Quillmoor) + "with Q;\npackage my_Pack is\nend my_Pack;\n", "my_Pack");
  const Kit::Log_Capture Capture;
  Parser::Process(Unit, 0);
  EXPECT_EQ(Capture.Starting_With("!!! "), std::vector<std::string>{"!!! STYLE_ERROR: MARK -> my_Pack"});
  EXPECT_EQ(First_Error(), "STYLE_ERROR 'my_Pack' 3:9");
  // No library call is made, so the with clause naming Q has not led to a lookup before the parse
  // stopped.
  EXPECT_EQ(Library.Calls(), 0);
}

}  // namespace
}  // namespace Parse_Test
