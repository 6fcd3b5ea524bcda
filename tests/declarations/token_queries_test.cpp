// Token queries over lexed fixtures: positions, lines, source lines, the
// identifier queries of the reference and usage reports, and the style
// directive.
#include <algorithm>
#include <filesystem>

#include "kit/model_kit.hpp"

namespace {

namespace Token = Ada_95::Token;
namespace Data = Ada_95::Token::Data;
using Token::Object;
using Token::Token_List;

// Adds nothing to Kit::Model_Test. It groups the token tests, and Identifier_Queries_Test derives
// from it.
class Token_Queries_Test : public Kit::Model_Test {};

// Gives a short text for a token so that expectations can compare strings. No token gives "null"
// and a token with an image gives that image. A token with an empty image gives its typeid name,
// cut after the last digit; that result depends on the compiler's name format.
std::string Image(const Object* T) {
  if (T == nullptr) return "null";
  std::string Class = typeid(*T).name();
  const std::string Text = T->Image();
  // If the name holds no digit, find_last_of returns npos and npos + 1 wraps to 0, so the whole
  // name is kept.
  return Text.empty() ? Class.substr(Class.find_last_of("0123456789") + 1) : Text;
}

TEST_F(Token_Queries_Test, TokenAtFollowsColumnsAcrossALine) {
  const Token_List List = Kit::Lex("X := Y;\n   Z;\n");
  const std::tuple<int, int, std::string> Cases[] = {
      {1, 1, "X"},  {1, 2, "X"},  {1, 3, ":="}, {1, 4, ":="}, {1, 5, ":="},
      {1, 6, "Y"},  {1, 7, ";"},  {1, 20, ";"}, {2, 4, "Z"},  {2, 9, ";"},
  };
  for (const auto& [Line, Column, Expected] : Cases) {
    SCOPED_TRACE(std::to_string(Line) + ":" + std::to_string(Column));
    EXPECT_EQ(Image(Token::Token_At(List, Line, Column)), Expected);
  }
  // Before the first token of an indented line: the previous line token.
  const Object* Before = Token::Token_At(List, 2, 2);
  EXPECT_NE(dynamic_cast<const Token::Line_End*>(Before), nullptr);
  EXPECT_EQ(Token::Line_Of(Before), 1);
}

TEST_F(Token_Queries_Test, LineStartOfBlankRun) {
  const Token_List List = Kit::Lex("A : Integer;\n\n\nB : Integer;\n");
  EXPECT_EQ(Token::Line_Count_Of(List), 4);
  EXPECT_EQ(Token::Line_Start_Of(List, 1), List.First);
  for (int Line : {2, 3}) {
    const auto* Run = dynamic_cast<const Token::Lines*>(Token::Line_Start_Of(List, Line));
    ASSERT_NE(Run, nullptr);
    EXPECT_EQ(Run->Line_Count(), 2);
  }
  EXPECT_EQ(Image(Token::Line_Start_Of(List, 4)), "B");
  EXPECT_THROW(Token::Line_Start_Of(List, 0), Constraint_Error);
}

TEST_F(Token_Queries_Test, CommentAndBlankLinesAnswerThemselvesWhereverTheyLie) {
  const Token_List List = Kit::Lex(
      "-- top one\n"        // 1
      "-- top two\n"        // 2
      "package P is\n"      // 3
      "\n"                  // 4
      "   -- middle\n"      // 5
      "   X : Integer;\n"   // 6
      "-->special\n"        // 7
      "end P;\n"            // 8
      "-- the end\n");      // 9
  ASSERT_EQ(Token::Line_Count_Of(List), 9);
  // Names the kind of the token found and the line it starts on. The multi-line and
  // special-comment kinds are tested in this order, the first match wins, and other tokens are
  // shown by their image.
  auto Class_At = [&](int Line, int Column) -> std::string {
    const Object* T = Token::Token_At(List, Line, Column);
    if (T == nullptr) return "null";
    if (dynamic_cast<const Token::Comment_Lines*>(T)) return "Comment_Lines@" + std::to_string(Token::Line_Of(T));
    if (dynamic_cast<const Token::Lines*>(T)) return "Lines@" + std::to_string(Token::Line_Of(T));
    if (dynamic_cast<const Token::Special_Comment*>(T)) return "Special_Comment@" + std::to_string(Token::Line_Of(T));
    return Image(T) + "@" + std::to_string(Token::Line_Of(T));
  };
  const std::tuple<int, int, std::string> Cases[] = {
      {1, 1, "Comment_Lines@1"}, {2, 40, "Comment_Lines@1"},  // top
      {4, 1, "Lines@4"},                                        // blank line
      {5, 1, "Comment_Lines@5"}, {5, 10, "Comment_Lines@5"},  // middle, not X of line 6
      {7, 5, "Special_Comment@7"},                              // whole-line special comment
      {9, 5, "Comment_Lines@9"},                                // end
      {6, 4, "X@6"},             {8, 1, "end@8"},
      {10, 1, "null"},           {11, 1, "null"},               // past the last line
  };
  for (const auto& [Line, Column, Expected] : Cases) {
    SCOPED_TRACE(std::to_string(Line) + ":" + std::to_string(Column));
    EXPECT_EQ(Class_At(Line, Column), Expected);
  }
}

TEST_F(Token_Queries_Test, LineAndColumnOfTokens) {
  const Token_List List = Kit::Lex("-- a\n-- b\n-- c\n  Next : Integer;\n");
  const Object* First = List.First->Next;  // the comment block
  EXPECT_EQ(Token::Line_Of(First), 1);
  EXPECT_EQ(Token::Line_Of(List.First), 1);
  const Object* Next = Kit::Find_Identifier(List, "Next");
  EXPECT_EQ(Token::Line_Of(Next), 4);
  // Next follows two spaces of indentation, so its 1-based column is 3.
  EXPECT_EQ(Token::Column_Of(Next), 3);
  EXPECT_EQ(Token::Line_Of(List.Last_Line), 4);  // a Line_End is on the line it ends
  EXPECT_EQ(Token::Line_Of(List.Last), 5);
  EXPECT_EQ(Token::File_Name_Of(Next), "fixture.adb");
  EXPECT_EQ(Token::File_Name_Of(List.Last), "fixture.adb");
  EXPECT_EQ(Token::File_Name_Of(List.First), "fixture.adb");
  EXPECT_THROW(Token::Line_Of(nullptr), Constraint_Error);
  EXPECT_THROW(Token::Column_Of(nullptr), Constraint_Error);
}

// Comment_Of rebuilds the full source text of the token's line, trailing comment included, from
// any token on that line.
TEST_F(Token_Queries_Test, CommentOfRebuildsTheSourceLine) {
  const std::string Line = "   X := Y;  -- note";
  const Token_List List = Kit::Lex("package P is\n" + Line + "\n-->special\nend P;\n");
  EXPECT_EQ(Token::Comment_Of(Kit::Find_Identifier(List, "Y")), Line);
  EXPECT_EQ(Token::Comment_Of(Kit::Find_Identifier(List, "X")), Line);
  EXPECT_EQ(Token::Comment_Of(Token::Token_At(List, 3, 1)), "-->special");
  // The second P is the one after "end", on the last line. It gives that line without its line
  // break.
  EXPECT_EQ(Token::Comment_Of(Kit::Find_Identifier(List, "P", 2)), "end P;");
  EXPECT_EQ(Token::Comment_Of(nullptr), "");
  // The text from Y's column on is kept, and everything before it is blanked. The prefix is
  // written over the start: Y is at column 9, so ">>" plus six blanks fills columns 1 to 8.
  EXPECT_EQ(Token::Line_Text(">>", Kit::Find_Identifier(List, "Y")), ">>      Y;  -- note");
}

TEST_F(Token_Queries_Test, NamesAndImagesOfNameTokens) {
  const Token_List List = Kit::Lex("with Ada.Text_IO;\n");
  // The search for "text_io" finds the token spelled Text_IO, and both images below keep the
  // source spelling.
  Object* Parts[] = {Kit::Find_Identifier(List, "Ada"), Kit::Find_Identifier(List, "text_io")};
  const Compound_Names::Name_Array Names = Token::Names_Of(Parts);
  ASSERT_EQ(Names.size(), 2u);
  EXPECT_EQ(Compound_Names::Expanded_Image_Of(Names, '.'), "Ada.Text_IO");
  EXPECT_EQ(Token::Image_Of(Parts, '.'), "Ada.Text_IO");
  EXPECT_EQ(Token::Image_Of({}, '.'), "");
  EXPECT_TRUE(Token::Names_Of({}).empty());
  // The token after Ada is the period. An array holding a token that is not an identifier raises
  // Constraint_Error.
  Object* Period[] = {Parts[0]->Next};
  EXPECT_THROW(Token::Names_Of(Period), Constraint_Error);
}

// A body and its specification, linked by hand the way the model links them.
class Identifier_Queries_Test : public Token_Queries_Test {
 protected:
  // Lexes a specification, a body and a with'd unit under separate file names, and attaches
  // entities to their tokens by hand. The deferred C of the spec and the full C of the body are
  // linked both ways. The use of C in V's initial value points at the full C. The body of S names
  // S_Spec as its specification, and the end name of S carries the body's name token. Only Full is
  // marked used.
  void SetUp() override {
    Token_Queries_Test::SetUp();
    Spec_List = Kit::Lex(
        "package P is\n"
        "   C : constant Integer;\n"
        "   procedure S;\n"
        "end P;\n",
        "p.ads");
    Body_List = Kit::Lex(
        "with Ada.Text_IO;\n"
        "package body P is\n"
        "   C : constant Integer := 1;\n"
        "   V : Integer := C;\n"
        "   procedure S is begin null; end S;\n"
        "end P;\n",
        "p.adb");
    Text_IO_List = Kit::Lex("package Ada.Text_IO is end Ada.Text_IO;\n", "a-textio.ads");

    Text_IO = Kit::Define<Data::Library_Package_Specification>(Kit::Find_Identifier(Text_IO_List, "Text_IO"));
    With = Kit::Define<Data::With_Declaration>(Kit::Find_Identifier(Body_List, "Text_IO"));
    With->Unit = Text_IO;

    Spec = Kit::Define<Data::Library_Package_Specification>(Kit::Find_Identifier(Spec_List, "P"));
    Deferred = Kit::Define<Data::Incomplete_Object>(Kit::Find_Identifier(Spec_List, "C"));
    S_Spec = Kit::Define<Data::Subprogram_Declaration>(Kit::Find_Identifier(Spec_List, "S"));
    Full = Kit::Define<Data::Complete_Object>(Kit::Find_Identifier(Body_List, "C"));
    Full->Partial = Deferred;
    Full->Used = true;
    Deferred->Completion = Full;
    V = Kit::Define<Data::Object>(Kit::Find_Identifier(Body_List, "V"));
    // The second C of the body is the one in V's initial value.
    Use_Of_C = Kit::Find_Identifier(Body_List, "C", 2);
    Use_Of_C->Data = Full;
    S_Body = Kit::Define<Data::Subprogram_Body>(Kit::Find_Identifier(Body_List, "S"));
    S_Body->Specification = S_Spec;
    // The second S of the body is the one after "end".
    End_S = Kit::Find_Identifier(Body_List, "S", 2);
    auto* End_Name = Storage::New<Data::End_Identifier>(Pools::Object_Pool);
    End_Name->Name = S_Body->Name;
    End_S->Data = End_Name;
  }

  Token_List Spec_List, Body_List, Text_IO_List;
  Data::Library_Package_Specification *Text_IO = nullptr, *Spec = nullptr;
  Data::With_Declaration* With = nullptr;
  Data::Incomplete_Object* Deferred = nullptr;
  Data::Complete_Object* Full = nullptr;
  Data::Object* V = nullptr;
  Data::Subprogram_Declaration* S_Spec = nullptr;
  Data::Subprogram_Body* S_Body = nullptr;
  Token::Identifier *Use_Of_C = nullptr, *End_S = nullptr;
};

TEST_F(Identifier_Queries_Test, DefiningAndDeclarationTokens) {
  // A use gives the defining name; an end name gives nothing.
  EXPECT_EQ(Token::Defining_Token_Of(Use_Of_C), Full->Name);
  EXPECT_EQ(Token::Defining_Token_Of(End_S), nullptr);
  // A defining name is not a use, so it leads to no defining token.
  EXPECT_EQ(Token::Defining_Token_Of(Full->Name), nullptr);
  // The unit name of a with clause leads to the unit's own name token.
  EXPECT_EQ(Token::Defining_Token_Of(With->Name), Text_IO->Name);
  EXPECT_EQ(Token::Declaration_Token_Of(With->Name), Text_IO->Name);
  EXPECT_EQ(Token::File_Name_Of(Token::Declaration_Token_Of(With->Name)), "a-textio.ads");
  // Defining names lead to the other part of their declaration.
  EXPECT_EQ(Token::Declaration_Token_Of(S_Body->Name), S_Spec->Name);
  EXPECT_EQ(Token::Declaration_Token_Of(Deferred->Name), Full->Name);
  EXPECT_EQ(Token::Declaration_Token_Of(Full->Name), Deferred->Name);
  EXPECT_EQ(Token::Line_Of(Token::Declaration_Token_Of(Deferred->Name)), 3);
  // Without another part, the defining name itself; a use, its declaration.
  EXPECT_EQ(Token::Declaration_Token_Of(V->Name), V->Name);
  EXPECT_EQ(Token::Declaration_Token_Of(Use_Of_C), Full->Name);
  EXPECT_EQ(Token::Declaration_Token_Of(End_S), S_Body->Name);
  // Once the specification records its body, its own name leads to the body's name.
  S_Spec->Body = S_Body;
  EXPECT_EQ(Token::Declaration_Token_Of(S_Spec->Name), S_Body->Name);
  // Tokens that are no identifier, or denote nothing.
  const Object* Semicolon = Use_Of_C->Next;
  // The Integer token has no entity attached in this fixture. Like the semicolon and null, it
  // denotes nothing, so all four queries give their empty answers.
  for (const Object* T : {Semicolon, static_cast<const Object*>(nullptr),
                          static_cast<const Object*>(Kit::Find_Identifier(Body_List, "Integer"))}) {
    EXPECT_EQ(Token::Defining_Token_Of(T), nullptr);
    EXPECT_EQ(Token::Declaration_Token_Of(T), nullptr);
    EXPECT_FALSE(Token::Is_Used(T));
    EXPECT_FALSE(Token::Is_Unused_Declaration(T));
  }
}

TEST_F(Identifier_Queries_Test, UsedAndUnusedMarks) {
  // A use reports the mark of the declaration it denotes, which SetUp set on Full.
  EXPECT_TRUE(Token::Is_Used(Use_Of_C));
  EXPECT_TRUE(Token::Is_Used(Full->Name));
  EXPECT_FALSE(Token::Is_Unused_Declaration(Full->Name));
  // V is declared and never used; only its defining name reports it.
  EXPECT_TRUE(Token::Is_Unused_Declaration(V->Name));
  // With the mark cleared, only the defining name of the full C reports an unused declaration. The
  // use of C does not, because it is not a defining name.
  Full->Used = false;
  EXPECT_FALSE(Token::Is_Unused_Declaration(Use_Of_C));
  EXPECT_TRUE(Token::Is_Unused_Declaration(Full->Name));
  // End names denote no declaration.
  EXPECT_FALSE(Token::Is_Used(End_S));
  EXPECT_FALSE(Token::Is_Unused_Declaration(End_S));
}

// The directive is read from a special comment among the leading comment and blank lines. After
// "package" it does not count, and an earlier special comment of another kind stops the search.
// Keyword and value match without regard to case, spaces around the colon and a trailing carriage
// return are allowed, and a missing colon, an empty value or an unknown value gives NONE. A
// recognised "None" still marks its comment.
TEST_F(Token_Queries_Test, StyleDirective) {
  struct Case {
    const char* Text;
    Token::Style_Kind Style;
    bool Marked;
  };
  const Case Cases[] = {
      {"-->  Style :  Tavish_95  \npackage P is end P;\n", Token::Style_Kind::TAVISH_95, true},
      {"-->STYLE:\npackage P is end P;\n", Token::Style_Kind::NONE, false},
      {"-->STYLE:quillmoor\n", Token::Style_Kind::QUILLMOOR, true},
      {"-- > Style : Tavish\npackage P is end P;\n", Token::Style_Kind::NONE, false},
      {"package P is\n--> Style : Tavish\nend P;\n", Token::Style_Kind::NONE, false},
      {"--> style : quillmoor\r\npackage P is end P;\r\n", Token::Style_Kind::QUILLMOOR, true},
      {"--> Style : Tavish_95 \r\n", Token::Style_Kind::TAVISH_95, true},
      {"--> Style : Unknown\n", Token::Style_Kind::NONE, false},
      {"--> Style Tavish\n", Token::Style_Kind::NONE, false},
      {"-- header\n\n--> Style : tavish\n", Token::Style_Kind::TAVISH, true},
      {"--> Other : Tavish\n--> Style : Tavish\n", Token::Style_Kind::NONE, false},
      {"--> Style : None\n", Token::Style_Kind::NONE, true},
      {"", Token::Style_Kind::NONE, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Text);
    const Token_List List = Kit::Lex(C.Text);
    EXPECT_EQ(Token::Style_Of(List.First), C.Style);
    // Records separately whether the lexer flagged any special comment as the style directive,
    // apart from the value Style_Of returns.
    bool Marked = false;
    for (const Object* T = List.First; T != nullptr; T = T->Next) {
      if (const auto* S = dynamic_cast<const Token::Special_Comment*>(T)) Marked |= S->Is_Style_Directive;
    }
    EXPECT_EQ(Marked, C.Marked);
  }
  // Style_Of refuses a null token, while Directive_Value answers a null token with an empty
  // string.
  EXPECT_THROW(Token::Style_Of(nullptr), Constraint_Error);
  EXPECT_EQ(Token::Directive_Value("STYLE", nullptr), "");
}

// The computed lines and columns agree with a walk that counts line tokens,
// over real Ada source.
TEST_F(Token_Queries_Test, LinesAndColumnsOverTheRuntimeSources) {
  // The directory comes from the build. A directory error is stored in Error instead of being
  // thrown, so the list stays empty and the size assertion reports it.
  const std::filesystem::path Directory = ADA95_ADAINCLUDE_DIR;
  std::vector<std::string> Files;
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(Directory, Error)) {
    const std::string Ext = Entry.path().extension().string();
    if (Entry.is_regular_file() && (Ext == ".ads" || Ext == ".adb")) Files.push_back(Entry.path().string());
  }
  // directory_iterator gives no fixed order, so sorting makes the file order, and the first
  // failure, the same on each run.
  std::sort(Files.begin(), Files.end());
  ASSERT_GT(Files.size(), 1000u) << "no Ada runtime sources in " << ADA95_ADAINCLUDE_DIR;
  long Checked = 0;
  for (const std::string& File : Files) {
    SCOPED_TRACE(File);
    // Each file is lexed into a freshly reset model.
    Kit::Reset_Model();
    const Token_List List = Kit::Lex_File(File);
    // Every 50th token and every token of the last line, with the running
    // count of the walk; Line_Of sums the whole line chain, so checking every
    // token would be quadratic.
    int Line = 1;
    int Index = 0;
    for (const Object* T = List.First; T != nullptr; T = T->Next, ++Index) {
      // Besides every 50th token, the last line token and the final token are always checked,
      // because a miscount shows up there.
      if (Index % 50 == 0 || T->Next == nullptr || T == List.Last_Line) {
        ASSERT_EQ(Token::Line_Of(T), Line);
        // Column_Of must agree with the first column of the span the lexer recorded.
        ASSERT_EQ(Token::Column_Of(T), T->Span().First_Column);
        // The reference request: a lexical token is the token at its own
        // place; a blank run or comment block answers for its last line too.
        if (dynamic_cast<const Token::Lexical_Object*>(T) != nullptr) {
          ASSERT_EQ(Token::Token_At(List, Line, Token::Column_Of(T)), T);
        } else if (dynamic_cast<const Token::Lines*>(T) != nullptr ||
                   dynamic_cast<const Token::Comment_Lines*>(T) != nullptr) {
          const int Last = Line + dynamic_cast<const Token::Line_Object*>(T)->Line_Count() - 1;
          ASSERT_EQ(Token::Token_At(List, Last, 1), T);
        }
        ++Checked;
      }
      // Only line tokens advance the count, each by as many lines as it spans. The count is raised
      // after the checks, so each token is checked against the line it starts on.
      if (const auto* L = dynamic_cast<const Token::Line_Object*>(T)) Line += L->Line_Count();
    }
    // After the walk, Line is one past the last line.
    ASSERT_EQ(Token::Line_Count_Of(List), Line - 1);
  }
  EXPECT_GT(Checked, 10000);
}

}  // namespace
namespace {

// A scan that stopped inside a line (a word of 65 characters) leaves that
// line's tokens after the last line token: the line past the count holds them.
TEST_F(Token_Queries_Test, TokensOfAnUnendedLastLine) {
  const Token_List List = Kit::Lex("X : Integer;\nY := Z + " + std::string(65, 'W') + ";\n");
  ASSERT_EQ(Token::Line_Count_Of(List), 1);
  EXPECT_EQ(Image(Token::Token_At(List, 2, 3)), ":=");
  EXPECT_EQ(Image(Token::Token_At(List, 2, 7)), "Z");
  EXPECT_EQ(Image(Token::Token_At(List, 1, 40)), ";");
  EXPECT_EQ(Token::Token_At(List, 3, 1), nullptr);
  EXPECT_EQ(Token::Line_Of(Kit::Find_Identifier(List, "Z")), 2);
}

}  // namespace
