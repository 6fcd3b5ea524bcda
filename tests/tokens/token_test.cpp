// Token classes (spans, images, class codes, range checks) and the list
// operations: the lexer's error tokens and their log records, and the
// parsers' Report_Error on a finished list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "lexing.hpp"
#include "kit/log_capture.hpp"
#include "platform/pools.hpp"

namespace {

using namespace Ada_95::Token;

using Lexing::Compact;
using Lexing::Lex;

// The token after the first Skip ones after File_Begin in the list of Text.
const Object* Token_Of(std::string_view Text, int Skip) {
  const Object* T = Lex(Text).First->Next;
  for (int I = 0; I < Skip; ++I) {
    T = T->Next;
  }
  return T;
}

class Tokens : public Lexing::Test {};

TEST_F(Tokens, SpansAndImagesFollowTheText) {
  struct Row {
    const char* Source;
    int Skip;
    Token_Span Span;
    const char* Image;
    Token_Class Class;
  };
  const Row Rows[] = {
      {"   --", 0, {4, 5, 0}, "", 1},                   // a block of one empty comment
      {"X; --", 2, {4, 5, 0}, "--", 1},                // an empty comment after code
      {"--> x", 0, {1, 5, 0}, "--> x", 2},             // special comment
      {"-- a\n-- bb\n-- ccc", 0, {1, 6, 2}, "", 1},    // a block of three lines
      {"  '''", 0, {3, 5, 0}, "'''", 3},               // the apostrophe's literal
      {" \"a\"\"b\"", 0, {2, 7, 0}, "\"a\"\"b\"", 10},  // doubled quotation marks stay
      {"Text_IO", 0, {1, 7, 0}, "Text_IO", 6},
      {"begin", 0, {1, 5, 0}, "begin", 8},
      {"X'Size", 2, {3, 6, 0}, "Size", 0},
      {" 16#F.F#E+2", 0, {2, 11, 0}, "16#F.F#E+2", 9},
      {"/=", 0, {1, 2, 0}, "/=", 4},
      {"@", 0, {1, 1, 0}, "@", 5},
      {"\n\n", 0, {1, 0, 2}, "", 7},                   // two blank lines
  };
  for (const Row& R : Rows) {
    Lexing::Start(0);
    const Object* T = Token_Of(R.Source, R.Skip);
    EXPECT_EQ(T->Span(), R.Span) << R.Source;
    EXPECT_EQ(T->Image(), R.Image) << R.Source;
    EXPECT_EQ(T->Class(), R.Class) << R.Source;
  }
  const Token_List List = Lex("X; -->a\nY");
  EXPECT_EQ(List.First->Span(), Token_Span{});
  EXPECT_EQ(List.First->Image(), "");
  EXPECT_EQ(List.Last->Span(), Token_Span{});
  EXPECT_EQ(List.Last->Class(), 7);
  EXPECT_EQ(List.Last->Previous->Span(), (Token_Span{2, 0, 1}));  // the Line_End after Y
  EXPECT_EQ(List.Last->Previous->Image(), "");
  EXPECT_EQ(List.Last_Line, List.Last->Previous);
  EXPECT_EQ(List.Last_Line->Previous_Line->Class(), 2);  // the special line-end comment
  EXPECT_EQ(dynamic_cast<const File_Begin*>(List.First)->Name, "buffer.adb");
}

TEST_F(Tokens, RangesAndMissingTextsRaise) {
  auto& Pool = Pools::Object_Pool;
  EXPECT_THROW(Storage::New<Integer_Literal>(Pool, "1", 4096), Constraint_Error);
  EXPECT_THROW(Storage::New<Line_End>(Pool, 4096), Constraint_Error);
  EXPECT_THROW(Storage::New<Lines>(Pool, Last_Line_Count + 1, 1), Constraint_Error);
  // A literal that would end beyond column 4095.
  EXPECT_THROW(Storage::New<String_Literal>(Pool, New_Text("0123456789"), 4090)->Span(),
               Constraint_Error);
  const auto* Empty = Storage::New<Comment_Lines>(Pool, 0, nullptr, 1);
  EXPECT_THROW(Empty->Span(), Constraint_Error);
  const auto* No_Text = Storage::New<Error_Object>(Pool, Error_Kind::SYNTAX_ERROR, std::string_view{}, 1);
  EXPECT_THROW(No_Text->Span(), Constraint_Error);
  EXPECT_THROW(No_Text->Image(), Constraint_Error);
  EXPECT_THROW(Storage::New<Line_End_Comment>(Pool, std::string_view{}, 1)->Image(), Constraint_Error);
  EXPECT_THROW(Delimiter_Text(Lexeme_Kind::IDENTIFIER), Constraint_Error);
  EXPECT_EQ(Image_Of(Error_Kind::NOT_IMPLEMENTED), "NOT_IMPLEMENTED");
  EXPECT_EQ(Image_Of(Style_Kind::TAVISH_95), "TAVISH_95");
}

TEST_F(Tokens, LexicalErrorsAreLoggedAndTheFirstIsKept) {
  Kit::Log_Capture Log;
  const Token_List List = Lex("-- a\n-- b\n   @ ]");
  EXPECT_EQ(Compact(List),
            "1:1 Comment_Lines 2 -- a | -- b\n"
            "3:4 Error_Object ERROR UNKNOWN_CHARACTER @\n"
            "3:6 Error_Object ERROR UNKNOWN_CHARACTER ]\n"
            "3:7 Line_End\n");
  ASSERT_NE(List.First_Error, nullptr);
  EXPECT_EQ(List.First_Error->Text, "@");
  const std::vector<std::string> Records = Log.Starting_With("!!! ");
  const std::vector<std::string> Places = Log.Starting_With("    at");
  EXPECT_EQ(Records, (std::vector<std::string>{"!!! UNKNOWN_CHARACTER: @", "!!! UNKNOWN_CHARACTER: ]"}));
  EXPECT_EQ(Places, (std::vector<std::string>{"    at 4", "    at 6"}));
}

TEST_F(Tokens, ReportErrorReplacesOrInsertsOnce) {
  Kit::Log_Capture Log;
  // No token: an error with the text of one blank right after the last
  // lexical token, at its last column.
  Token_List List = Lex("X := 10;\n");
  Report_Error(Error_Kind::END_OF_FILE_ERROR, nullptr, List);
  EXPECT_EQ(Compact(List),
            "1:1 Identifier IDENTIFIER X\n"
            "1:3 Delimiter ASSIGNMENT :=\n"
            "1:6 Integer_Literal INTEGER_LITERAL 10\n"
            "1:8 Delimiter SEMICOLON ;\n"
            "1:8 Error_Object ERROR END_OF_FILE_ERROR  \n"
            "1:9 Line_End\n");
  Error_Object* const First = List.First_Error;
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->Next->Previous, First);
  EXPECT_EQ(First->Previous->Next, First);

  // A lexical token: replaced by an error token with its column and image;
  // the first error of the list stays the first.
  Object* Foo = First->Previous->Previous->Previous->Previous;  // X
  Report_Error(Error_Kind::SYNTAX_ERROR, Foo, List);
  const auto* Replaced = dynamic_cast<const Error_Object*>(List.First->Next);
  ASSERT_NE(Replaced, nullptr);
  EXPECT_EQ(Replaced->Column, 1);
  EXPECT_EQ(Replaced->Text, "X");
  EXPECT_EQ(Replaced->Next->Previous, Replaced);
  EXPECT_EQ(List.First->Next, Replaced);
  EXPECT_EQ(List.First_Error, First);

  // An error token: nothing happens, even with no first error recorded.
  List.First_Error = nullptr;
  const std::string Before = Compact(List);
  Report_Error(Error_Kind::SYNTAX_ERROR, List.First->Next, List);
  EXPECT_EQ(Compact(List), Before);
  EXPECT_EQ(List.First_Error, nullptr);

  EXPECT_EQ(Log.Starting_With("!!! "),
            (std::vector<std::string>{"!!! END_OF_FILE_ERROR", "!!! SYNTAX_ERROR: MARK -> X"}));

  // A list without any lexical token stays as it is.
  Token_List Comments = Lex("-- only\n");
  Report_Error(Error_Kind::END_OF_FILE_ERROR, nullptr, Comments);
  EXPECT_EQ(Compact(Comments), "1:1 Comment_Lines 1 -- only\n");
  EXPECT_EQ(Comments.First_Error, nullptr);
}

// Class tests by tag answer as the class tree does: for one object of every
// class that has objects, Is<C> and As<C> of every class against the C++
// class relation.
TEST_F(Tokens, ClassTestsByTagFollowTheClassTree) {
  const Compound_Names::Name Name = Compound_Names::Name_Of("X");
  const std::string_view Texts[] = {"a"};
  File_Begin Begin("f");
  File_End End;
  Line_End Line_End_Token(1);
  Lines Blank(2, 1);
  Line_End_Comment Comment("c", 1);
  Special_Comment Special(">c", 1);
  Special_Line_End_Comment Special_After(">c", 1);
  Comment_Lines Block(1, Texts, 1);
  Delimiter Semicolon(Lexeme_Kind::SEMICOLON, 1);
  Error_Object Error(Error_Kind::SYNTAX_ERROR, "e", 1);
  Character_Literal Character('c', 1);
  String_Literal String("s", 1);
  Integer_Literal Integer("1", 1);
  Real_Literal Real("1.0", 1);
  Reserved_Word Word(Lexeme_Kind{}, Name, 1);
  Attribute Designator(Attribute_Kind{}, Name, 1);
  Identifier Id(Name, 1);
  Operator_Symbol Operator(Name, 1);
  const Object* const Objects[] = {&Begin, &End, &Line_End_Token, &Blank, &Comment, &Special,
                                   &Special_After, &Block, &Semicolon, &Error, &Character, &String,
                                   &Integer, &Real, &Word, &Designator, &Id, &Operator};
  const auto Check = [&]<class C>(C*) {
    for (const Object* T : Objects) {
      SCOPED_TRACE(std::string(Dump::Class_Name_Of(*T)) + " against " +
                   std::to_string(static_cast<int>(C::First_Tag)));
      const bool Expected = dynamic_cast<const C*>(T) != nullptr;
      EXPECT_EQ(Is<C>(T), Expected);
      EXPECT_EQ(As<C>(T), dynamic_cast<const C*>(T));
      EXPECT_EQ(Is_Exactly<C>(T), Expected && T->Tag() == C::First_Tag);
    }
    EXPECT_FALSE(Is<C>(nullptr));
  };
  std::apply([&](auto... Tags) { (Check(Tags), ...); },
             std::tuple<Object*, File_Begin*, File_End*, Line_Object*, Line_End*, Lines*, Comment_Object*,
                        Line_End_Comment*, Special_Comment*, Special_Line_End_Comment*, Comment_Lines*,
                        Lexical_Object*, Delimiter*, Error_Object*, Character_Literal*, String_Literal*,
                        Numeric_Literal*, Integer_Literal*, Real_Literal*, Name_Object*, Reserved_Word*,
                        Attribute*, Identifier*, Operator_Symbol*>{});
}

// The line index of a list, built by the first line query and kept in the
// line tokens, answers as the sum along the line chain, also after error
// tokens are inserted, after a line count changes, and for a list lexed
// after the pools were released.
TEST_F(Tokens, LineQueriesAgreeWithTheLineChainAfterTheListChanges) {
  const auto Expect_Lines = [](const Token_List& List) {
    std::int32_t Line = 1;
    for (const Object* T = List.First; T != nullptr; T = T->Next) {
      SCOPED_TRACE(std::string(Dump::Class_Name_Of(*T)) + " " + T->Image());
      const auto* L = As<Line_Object>(T);
      ASSERT_EQ(Line_Of(T), Line);
      if (L != nullptr) {
        Line += L->Line_Count();
        ASSERT_EQ(Lines_Through(L), Line - 1);
      }
    }
    EXPECT_EQ(Line_Count_Of(List), Line - 1);
  };
  const char* const Text = "A := 1;\n\n\n-- c\n-- d\nB := 2; -- e\n  C;\nD";
  Token_List List = Lex(Text);
  Expect_Lines(List);
  // Error tokens inserted and replacing a token.
  Report_Error(Error_Kind::END_OF_FILE_ERROR, nullptr, List);
  Object* B = Token_At(List, 6, 1);
  ASSERT_EQ(B->Image(), "B");
  Report_Error(Error_Kind::SYNTAX_ERROR, B, List);
  Expect_Lines(List);
  // A line count changed after the index was built: the lines after it move.
  Line_Object* Blank = List.Last_Line;
  while (!Is<Lines>(Blank)) {
    Blank = Blank->Previous_Line;
  }
  Blank->Set_Line_Count(5);
  Expect_Lines(List);
  EXPECT_EQ(Line_Of(Token_At(List, 9, 1)), 9);
  // Released and lexed again: the new tokens have an index of their own.
  Lexing::Start(0);
  Token_List Again = Lex("X;\n\nY;\n");
  Expect_Lines(Again);
  EXPECT_EQ(Line_Of(Token_At(Again, 3, 1)), 3);
}

}  // namespace
