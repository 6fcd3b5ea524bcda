// The pre-parser: which library unit a file's first words make, the errors
// of the unit check and of the forms, and files cut off anywhere.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/fake_library.hpp"
#include "kit/log_capture.hpp"
#include "kit/model_kit.hpp"
#include "parser/ada_95-token-pre_parser.hpp"
#include "platform/pools.hpp"
#include "server/library/library.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace Token = Ada_95::Token;
namespace Data = Ada_95::Token::Data;

// A library entry holding List, as the library makes it before the pre-parse.
Library::Library_Entry* Entry_Of(const Token::Token_List& List) {
  auto* E = Storage::New<Library::Library_Entry>(Pools::Object_Pool);
  Library::Set_Tokens(*E, List);
  return E;
}

// The error tokens of the entry's list.
std::vector<const Token::Error_Object*> Errors_Of(const Library::Library_Entry& E) {
  std::vector<const Token::Error_Object*> Found;
  for (const Token::Object* T = E.First_Token; T != nullptr; T = T->Next) {
    if (const auto* X = dynamic_cast<const Token::Error_Object*>(T)) {
      Found.push_back(X);
    }
  }
  return Found;
}

// What one pre-parse did, in one line:
//   "new CLASS A.B [private]"          a unit (its "*** new" record)
//   "KIND at LINE:COLUMN TEXT [after X]" the file's first error; X the text of
//                                      a "!!! PREPARSER: " record just before
//   "KIND at end [after X]"            the same, placed after the last token
//   "none"                             no unit, no error
//   "exception"                        a "!!! PRE-PARSER EXCEPTION" record
// Every outcome also requires one error token at most, and none with a unit.
std::string Outcome_Of(Data::Unit_Type* Unit, const Library::Library_Entry& E,
                       const std::vector<std::string>& Records) {
  const auto Errors = Errors_Of(E);
  EXPECT_LE(Errors.size(), 1u);
  for (const std::string& R : Records) {
    if (R.starts_with("!!! PRE-PARSER EXCEPTION")) {
      EXPECT_EQ(Unit, nullptr);
      EXPECT_TRUE(Errors.empty()) << "an internal failure makes no error token";
      return "exception";
    }
  }
  if (Unit != nullptr) {
    EXPECT_TRUE(Errors.empty());
    for (const std::string& R : Records) {
      if (R.starts_with("*** new ")) {
        std::string Outcome = R.substr(4);
        return Data::Is_Private_Child(Unit) ? Outcome + " private" : Outcome;
      }
    }
    return "a unit without its record";
  }
  if (E.Error == nullptr) {
    EXPECT_TRUE(Errors.empty());
    return "none";
  }
  EXPECT_EQ(Errors.size(), 1u);
  const std::string Kind(Token::Image_Of(E.Error->Error));
  std::string Outcome = Kind + " at ";
  if (E.Error->Text == " ") {
    Outcome += "end";
    const auto* Before = dynamic_cast<const Token::Lexical_Object*>(E.Error->Previous);
    EXPECT_NE(Before, nullptr) << "the error follows the last lexical token";
    for (const Token::Object* T = E.Error->Next; T != nullptr; T = T->Next) {
      EXPECT_FALSE(Token::Is_Lexical(T)) << "no lexical token after the end";
    }
  } else {
    Outcome += std::to_string(Token::Line_Of(E.Error)) + ":" + std::to_string(E.Error->Column) + " " +
               std::string(E.Error->Text);
  }
  for (std::size_t I = 0; I < Records.size(); ++I) {
    if (Records[I].starts_with("!!! " + Kind) && I > 0 && Records[I - 1].starts_with("!!! PREPARSER: ")) {
      Outcome += " after " + Records[I - 1].substr(15);
    }
  }
  return Outcome;
}

class Pre_Parser : public Kit::Model_Test {
 protected:
  // The outcome of pre-parsing Text as the file File.
  std::string Outcome(std::string_view Text, std::string_view File) {
    const std::size_t Before = Log.Records().size();
    Library::Library_Entry* E = Entry_Of(Kit::Lex(Text, File));
    Data::Unit_Type* Unit = Token::Pre_Parser::Process(E);
    const auto All = Log.Records();
    return Outcome_Of(Unit, *E, {All.begin() + static_cast<std::ptrdiff_t>(Before), All.end()});
  }

  Kit::Fake_Library Library;
  Kit::Log_Capture Log;
};

struct Row {
  const char* File;
  const char* Text;
  const char* Expected;
};

// The forms, the unit check and the errors, file by file.
const Row Rows[] = {
    // Package forms.
    {"a-b.ads", "with X; use X; package A.B is end A.B;", "new Library_Package_Specification A.B"},
    {"a-b.ads", "private package A.B is end A.B;", "new Library_Package_Specification A.B private"},
    {"a-b.ads", "pragma Pure; with A.X, A.Y;\nuse A.X;\npackage A.B is end;",
     "new Library_Package_Specification A.B"},
    {"a-b.adb", "package body A.B is end A.B;", "new Library_Package_Body A.B"},
    {"a-b.adb", "private package body A.B is end A.B;", "new Library_Package_Body A.B"},
    {"a-b.ads", "package X.Y is new G;", "new Library_Package_Instantiation X.Y"},
    {"a-b.adb", "package X.Y is new G;", "new Library_Package_Instantiation X.Y"},
    {"x-y.ads", "private package X.Y is new G;", "new Library_Package_Instantiation X.Y private"},
    {"a-b.ads", "package A.B renames C;", "new Library_Package_Renaming A.B"},
    {"ada-text_io.ads", "package ADA.TEXT_IO is end;", "new Library_Package_Specification ADA.TEXT_IO"},
    {"Ada-Text_IO.ads", "package ada.text_io is end;", "new Library_Package_Specification ada.text_io"},
    {"a.ads", "package A is end A; package B is end B;", "new Library_Package_Specification A"},
    // Subprogram forms: the ";" between parameters is inside parentheses.
    {"p.ads", "procedure P (A : T; B : T);", "new Library_Subprogram_Declaration P"},
    {"p.adb", "procedure P (A : T) is begin null; end P;", "new Library_Subprogram_Body P"},
    {"f.ads", "function F (A : T; B : T) return T;", "new Library_Subprogram_Declaration F"},
    {"f.adb", "function F return T is separate;", "new Library_Subprogram_Body F"},
    {"a-p.ads", "private procedure A.P;", "new Library_Subprogram_Declaration A.P private"},
    // Generic forms: formal items skipped, a ";" inside parentheses too.
    {"g.ads", "generic type T is private; with procedure Q (X : T; Y : T); package G is end G;",
     "new Generic_Library_Package_Declaration G"},
    {"g.ads", "generic type T (D : Integer; E : Integer) is private; X : T; use P;\npragma Elaborate_Body;\n"
              "with package I is new H (<>); procedure G (A : T);",
     "new Generic_Library_Subprogram_Declaration G"},
    {"g.ads", "generic package G renames H;", "new Generic_Library_Package_Renaming G"},
    {"g.ads", "generic function G renames H;", "new Generic_Library_Subprogram_Renaming G"},
    {"a-g.ads", "private generic package A.G is end;", "new Generic_Library_Package_Declaration A.G private"},
    // The unit check: kind first, then the components.
    {"a-b.adb", "package A.B is end;", "UNIT_KIND_ERROR at 1:11 B"},
    {"a.ads", "package body A is", "UNIT_KIND_ERROR at 1:14 A"},
    {"p.adb", "procedure P;", "UNIT_KIND_ERROR at 1:11 P"},
    {"readme.txt", "package A is end;", "UNIT_KIND_ERROR at 1:9 A"},
    {"a-b.ads", "package A.X is end;", "UNIT_NAME_ERROR at 1:11 X"},
    {"a-b.ads", "package A is X : T;", "UNIT_NAME_ERROR at 1:14 X"},
    {"a-b.ads", "package A renames Y;", "UNIT_NAME_ERROR at 1:11 renames"},
    {"a-b.ads", "package A.B.D is end;", "UNIT_NAME_ERROR at 1:13 D"},
    {"a-b.ads", "procedure A;", "UNIT_NAME_ERROR at 1:12 ;"},
    {"a-b.ads", "generic package A is", "UNIT_NAME_ERROR at 1:19 is"},
    // Syntax errors where a form is decided.
    {"p.adb", "procedure P ) is", "SYNTAX_ERROR at 1:13 )"},
    {"p.adb", "procedure P (A : T is", "SYNTAX_ERROR at 1:20 is"},
    {"a.ads", "begin", "SYNTAX_ERROR at 1:1 begin"},
    {"a.ads", "task T;", "SYNTAX_ERROR at 1:1 task"},
    {"a.ads", "private with X;", "SYNTAX_ERROR at 1:9 with"},
    {"a.ads", "package A.7 is", "SYNTAX_ERROR at 1:11 7"},
    {"a.ads", "package A;", "SYNTAX_ERROR at 1:10 ;"},
    {"g.ads", "generic begin", "SYNTAX_ERROR at 1:9 begin"},
    {"g.ads", "generic package G;", "SYNTAX_ERROR at 1:18 ;"},
    // Constructs not supported, each after its record.
    {"f.ads", "function F return T renames G;",
     "NOT_IMPLEMENTED at 1:21 renames after Library_Subprogram (renames)"},
    {"p.adb", "procedure P is new G;", "NOT_IMPLEMENTED at 1:20 G after Library_Subprogram (new)"},
    {"b.adb", "separate (A) procedure B is", "NOT_IMPLEMENTED at 1:1 separate after Subunit"},
    // No unit: only comments, only context items.
    {"a.ads", "", "none"},
    {"a.ads", "-- a comment\n\n   -- and another\n", "none"},
    {"a.ads", "with X;", "none"},
    {"a.ads", "with X; use X; pragma Elaborate_All (X); -- and nothing else\n", "none"},
    // Cut-off files: the list ends inside the context clause or the unit's
    // first words. Reported as the end-of-list check reports, never as a
    // failure.
    {"a.ads", "with X", "NOT_IMPLEMENTED at end"},
    {"a.ads", "with X -- no semicolon\n-- before the end\n", "NOT_IMPLEMENTED at end"},
    {"a.ads", "package A.", "NOT_IMPLEMENTED at end"},
    {"a.ads", "package A", "NOT_IMPLEMENTED at end"},
    {"a.ads", "package A is", "NOT_IMPLEMENTED at end"},
    {"p.adb", "procedure P (A : T", "NOT_IMPLEMENTED at end"},
    {"p.adb", "procedure P is new", "NOT_IMPLEMENTED at end after Library_Subprogram (new)"},
    {"a.ads", "private", "NOT_IMPLEMENTED at end"},
    {"g.ads", "generic type T is", "NOT_IMPLEMENTED at end"},
    {"g.ads", "generic procedure G", "NOT_IMPLEMENTED at end"},
};

TEST_F(Pre_Parser, FormsChecksAndErrors) {
  for (const Row& R : Rows) {
    EXPECT_EQ(Outcome(R.Text, R.File), R.Expected) << R.File << ": " << R.Text;
  }
}

// A lexical error where the pre-parser stops records nothing more: the
// lexer's error stays the file's first and only one.
TEST_F(Pre_Parser, StopsQuietlyAtALexicalError) {
  EXPECT_EQ(Outcome("# package A is end;", "a.ads"), "BASE_MISSING at 1:1 #");
  EXPECT_TRUE(Log.Starting_With("!!! SYNTAX_ERROR").empty());
}

// The constructor loads the parent through the library and links the
// prefix's tokens to it, backwards along the parent chain.
TEST_F(Pre_Parser, ChildUnitLinksItsPrefixToTheParentChain) {
  auto* Standard = Kit::Make<Data::Library_Package_Specification>("Standard");
  auto* A = Kit::Make<Data::Library_Package_Specification>("A", Standard);
  auto* B = Kit::Make<Data::Library_Package_Specification>("B", A);
  Library.Add("Standard", Standard);
  Library.Add("A", A);
  Library.Add("A.B", B);
  const Token::Token_List List = Kit::Lex("package A.B.C is end;", "a-b-c.ads");
  Library::Library_Entry* E = Entry_Of(List);
  auto* Unit = dynamic_cast<Data::Library_Package_Specification*>(Token::Pre_Parser::Process(E));
  ASSERT_NE(Unit, nullptr);
  EXPECT_EQ(Unit->Parent, B);
  EXPECT_EQ(Data::Library_Entry_Of(Unit), E);
  EXPECT_EQ(Unit->Name, Kit::Find_Identifier(List, "C"));
  EXPECT_EQ(Kit::Find_Identifier(List, "A")->Data, A);
  EXPECT_EQ(Kit::Find_Identifier(List, "B")->Data, B);
  EXPECT_EQ(Unit->Name->Data, nullptr) << "the parser links the defining name";
  EXPECT_EQ(Library.Calls("A.B"), 1);
}

// Parent chains that cannot be followed: a unit on it whose file held no
// unit (a placeholder) is UNIT_NAME_ERROR at the component naming it; an
// ancestor the library has none of (A.B made without its parent A) ends the
// chain quietly, as a missing parent does.
TEST_F(Pre_Parser, ParentChainsThatCannotBeFollowed) {
  Library.Add("A.B", Kit::Make<Data::Library_Package_Specification>("B"));
  EXPECT_EQ(Outcome("package A.B.C is end;", "a-b-c.ads"), "new Library_Package_Specification A.B.C");
  Library.Add("X", Data::New_Unknown_Library(Entry_Of(Kit::Lex("package X with Pure is end;", "x.ads"))));
  EXPECT_EQ(Outcome("package body X.Y is end;", "x-y.adb"), "UNIT_NAME_ERROR at 1:14 X");
  EXPECT_TRUE(Log.Starting_With("!!! PRE-PARSER EXCEPTION").empty());
}


// Failures before the walk propagate.
TEST_F(Pre_Parser, RefusesAnEntryWithoutItsList) {
  EXPECT_THROW(Token::Pre_Parser::Process(nullptr), Constraint_Error);
  auto* E = Storage::New<Library::Library_Entry>(Pools::Object_Pool);
  EXPECT_THROW(Token::Pre_Parser::Process(E), Constraint_Error);
  const Token::Token_List List = Kit::Lex("package A is end;", "a.ads");
  E->First_Token = List.First->Next;
  EXPECT_THROW(Token::Pre_Parser::Process(E), Constraint_Error);
}

// Every fixture cut after each of its lexical tokens: no failure; a cut
// inside a unit's first words or a context item gives exactly one error token
// and no unit; a unit comes with no error; neither only after a complete
// context item (or nothing).
TEST_F(Pre_Parser, EveryPrefixOfTheFixtures) {
  int Cuts = 0;
  for (const Row& R : Rows) {
    const std::string Text = R.Text;
    const Token::Token_List Full = Kit::Lex(Text, R.File);
    if (Full.First_Error != nullptr) {
      continue;
    }
    std::vector<std::size_t> Line_Starts{0};
    for (std::size_t I = 0; I < Text.size(); ++I) {
      if (Text[I] == '\n') {
        Line_Starts.push_back(I + 1);
      }
    }
    for (const Token::Object* T = Full.First; T != nullptr; T = T->Next) {
      const auto* L = dynamic_cast<const Token::Lexical_Object*>(T);
      if (L == nullptr) {
        continue;
      }
      const std::size_t Cut = Line_Starts[static_cast<std::size_t>(Token::Line_Of(L) - 1)] +
                              static_cast<std::size_t>(L->Span().Last_Column);
      const std::string Prefix = Text.substr(0, Cut);
      ASSERT_TRUE(Prefix.ends_with(L->Image())) << Prefix;
      const std::string Got = Outcome(Prefix, R.File);
      ++Cuts;
      EXPECT_NE(Got, "exception") << Prefix;
      if (Got == "none") {
        EXPECT_EQ(L->Kind, Lexeme_Kind::SEMICOLON) << Prefix;
      }
    }
  }
  EXPECT_GT(Cuts, 300);
  EXPECT_TRUE(Log.Starting_With("!!! PRE-PARSER EXCEPTION").empty());
}

}  // namespace
