// The token cursor and the error procedures: where each error lands, what it
// logs, and how a parse ends.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;

// A rule run on a parse of Text, with the first error expected and the exact "!!! " records in
// order.
struct Cursor_Case {
  const char* Name;
  const char* Text;
  std::function<void(Rules&)> Rule;
  std::string Error;                  // First_Error ()
  std::vector<std::string> Records;  // the "!!! " records
};

// PrintTo shows the case name in gtest output.
void PrintTo(const Cursor_Case& C, std::ostream* Out) { *Out << C.Name; }

class Cursor : public Fixture, public ::testing::WithParamInterface<Cursor_Case> {};

TEST_P(Cursor, Reports) {
  const Cursor_Case& C = GetParam();
  EXPECT_EQ(Parse(C.Text, C.Rule), C.Records);
  EXPECT_EQ(First_Error(), C.Error);
}

// Positions give a line and a column. "is" in "package P is" is at 1:11. An end-of-file error
// takes the column where the last token ends: 1:1 after "X" and 1:12 after "is". After a lexer
// error, a later Syntax_Error adds no record. Internal failures log a PARSER EXCEPTION only,
// citing Current's position, or "after the last token" once Current is past the end.
const Cursor_Case Cursor_Cases[] = {
    {"ExpectAtIs", "package P is\n", [](Rules& P) { Skip(P, 2); P.Expect(Kind::SEMICOLON); },
     "SYNTAX_ERROR 'is' 1:11", {"!!! SYNTAX_ERROR: MARK -> is"}},
    {"EndOfFileAfterTrailingComments", "X\n-- one\n\n-- two\n",
     [](Rules& P) { P.Advance(); P.Expect(Kind::SEMICOLON); },
     "END_OF_FILE_ERROR ' ' 1:1", {"!!! END_OF_FILE_ERROR"}},
    {"SyntaxErrorWithNoTokenLeft", "A B\n-- end\n", [](Rules& P) { Skip(P, 2); P.Syntax_Error(); },
     "SYNTAX_ERROR ' ' 1:3", {"!!! SYNTAX_ERROR"}},
    {"AtLexerErrorNothingRecorded", "X @ Y;\n", [](Rules& P) { P.Advance(); P.Syntax_Error(); },
     "UNKNOWN_CHARACTER '@' 1:3", {}},
    {"NotImplementedRecordsFirst", "separate (P) procedure Q is begin null; end;",
     [](Rules& P) { P.Not_Implemented("Subunit"); },
     "NOT_IMPLEMENTED 'separate' 1:1", {"!!! Subunit", "!!! NOT_IMPLEMENTED: MARK -> separate"}},
    {"ExpectIdentifierAtKeyword", "X is", [](Rules& P) { P.Expect_Identifier(); P.Expect_Identifier(); },
     "SYNTAX_ERROR 'is' 1:3", {"!!! SYNTAX_ERROR: MARK -> is"}},
    // A cut-off file at a direct read: reported as a checked read, no
    // exception record.
    {"DirectReadAtTheEnd", "package P is\n-- cut here\n", [](Rules& P) { Skip(P, 3); P.Direct_Kind(); },
     "END_OF_FILE_ERROR ' ' 1:12", {"!!! END_OF_FILE_ERROR"}},
    {"TokensAfterTheUnit", "package P is end; procedure Q;", [](Rules& P) { Skip(P, 5); },
     "END_OF_FILE_EXPECTED 'procedure' 1:19", {"!!! END_OF_FILE_EXPECTED: MARK -> procedure"}},
    {"OptionalTestsAtTheEnd", "X",
     [](Rules& P) {
       // At the last token both look-aheads answer false and leave Current in place.
       EXPECT_FALSE(P.Look_Ahead_For(Kind::SEMICOLON));
       EXPECT_FALSE(P.Next_Is(Kind::SEMICOLON));
       EXPECT_EQ(P.Current->Image(), "X");
       // Advancing past the last token sets Current to null without an error.
       P.Advance();
       EXPECT_FALSE(P.Current_Is(Kind::IDENTIFIER));
       EXPECT_EQ(P.Current, nullptr);
     },
     "none", {}},
    {"AnInternalFailureIsLoggedOnly", "X Y",
     [](Rules& P) { P.Advance(); P.Needed<Data::Record_Type>(nullptr, "Parse_Record"); },
     "none", {"!!! PARSER EXCEPTION: Exception = CONSTRAINT_ERROR: Parse_Record: no object at line 1, column 3"}},
    {"AnIndexOutsideItsRange", "X",
     [](Rules& P) { P.Checked_Index(3, 1, 2, "Parse_Actuals"); },
     "none",
     {"!!! PARSER EXCEPTION: Exception = CONSTRAINT_ERROR: Parse_Actuals: index 3 outside 1 .. 2 at line 1, "
      "column 1"}},
    {"AWrongClassNamesTheEnd", "X",
     [](Rules& P) {
       P.Advance();
       // An Object is passed where a Record_Type is needed, after Current has left the text.
       P.Needed<Data::Record_Type>(Kit::Make<Data::Object>("O"), "Parse_Record");
     },
     "none",
     {"!!! PARSER EXCEPTION: Exception = CONSTRAINT_ERROR: Parse_Record: an object of a wrong class after the "
      "last token"}},
};

INSTANTIATE_TEST_SUITE_P(Parser, Cursor, ::testing::ValuesIn(Cursor_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using Moves = Fixture;

// Line and comment tokens are invisible; the look-aheads move or restore as
// their contracts say.
TEST_F(Moves, AdvanceAndLookAheads) {
  // Comment and line tokens are skipped, so one Advance from A lands on B.
  const auto Records = Parse("A -- note\n\n  -- block\nB is new C;", [](Rules& P) {
    P.Advance();
    EXPECT_EQ(P.Current->Image(), "B");
    // From B the next token is "is", not "new", so this fails and Current stays on B. Next_Is only
    // peeks. From "is" the match succeeds and moves Current onto "new".
    EXPECT_FALSE(P.Look_Ahead_For(Kind::IS_NEW));
    EXPECT_EQ(P.Current->Image(), "B");
    EXPECT_TRUE(P.Next_Is(Kind::IS_IS));
    EXPECT_EQ(P.Current->Image(), "B");
    P.Advance();
    EXPECT_TRUE(P.Look_Ahead_For(Kind::IS_NEW));
    EXPECT_EQ(P.Current->Image(), "new");
    // This error is what gives the single record that marks "new".
    P.Expect_Identifier();  // "new" is no identifier
  });
  EXPECT_EQ(Records, std::vector<std::string>{"!!! SYNTAX_ERROR: MARK -> new"});
}

// The restoring look-ahead puts Current back also when its scan ends the
// parse.
TEST_F(Moves, RestoringLookAheadRestoresOnError) {
  Ada_95::Token::Lexical_Object* Seen = nullptr;
  Load("A B");
  const auto Records = Run([&](Rules& P) {
    struct Watch {
      Rules& P;
      Ada_95::Token::Lexical_Object*& Seen;
      // The destructor reads Current as the run unwinds, including when the error ends it early.
      ~Watch() { Seen = P.Current; }
    } W{P, Seen};
    P.Restoring_Look_Ahead([&] {
      Skip(P, 2);
      // The third Advance goes past B and ends the parse inside the look-ahead.
      P.Advance();  // none left
      return true;
    });
  });
  EXPECT_EQ(Records, std::vector<std::string>{"!!! END_OF_FILE_ERROR"});
  ASSERT_NE(Seen, nullptr);
  // Current is back on A, where the look-ahead began.
  EXPECT_EQ(Seen->Image(), "A");
}

using Entry_Point = Fixture;

// Process on a unit not built yet: the compilation-unit rule's record, then
// NOT_IMPLEMENTED at the first token.
TEST_F(Entry_Point, ProcessReachesTheCompilationUnitRule) {
  Load("-- a unit\nwith Q;\npackage P is\nend P;\n");
  const Kit::Log_Capture Capture;
  Parser::Process(Unit, 0);
  EXPECT_EQ(Capture.Starting_With("!!! "),
            (std::vector<std::string>{"!!! Parse_Compilation_Unit", "!!! NOT_IMPLEMENTED: MARK -> with"}));
  EXPECT_EQ(First_Error(), "NOT_IMPLEMENTED 'with' 2:1");
  // Process never called the unit library.
  EXPECT_EQ(Library.Calls(), 0);
}

// A unit without a library entry cannot be parsed: an exception record, no
// error anywhere.
TEST_F(Entry_Point, UnitWithoutEntry) {
  Load("package P is end P;");
  // The unit is cut from its library entry before the parse.
  Unit->Library_Entry = nullptr;
  const Kit::Log_Capture Capture;
  Parser::Process(Unit, 0);
  const auto Records = Capture.Starting_With("!!! ");
  ASSERT_EQ(Records.size(), 1u);
  // An rfind at position 0 that returns 0 tests only that the record starts with this prefix.
  EXPECT_EQ(Records[0].rfind("!!! PARSER EXCEPTION: Exception = CONSTRAINT_ERROR", 0), 0u) << Records[0];
  EXPECT_EQ(First_Error(), "none");
}

}  // namespace
}  // namespace Parse_Test
