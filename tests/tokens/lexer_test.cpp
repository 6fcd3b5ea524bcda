// The lexer on small texts: the token table of each case, lexical errors at
// their columns, the end of a line after a malformed name or number, and the
// limits that end the scan of a file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lexing.hpp"
#include "source/ada_95-source-file.hpp"

namespace {

using namespace Ada_95::Token;
using Lexing::Compact;
using Lexing::Lex;

struct Case {
  int Mode;
  const char* Source;
  const char* Expected;  // Compact dump of the tokens between File_Begin and File_End
};

const Case Cases[] = {
    // Reserved words in any letter case; the three later words by mode.
    {0, "BEGIN Begin begin",
     "1:1 Reserved_Word IS_BEGIN BEGIN\n"
     "1:7 Reserved_Word IS_BEGIN Begin\n"
     "1:13 Reserved_Word IS_BEGIN begin\n"
     "1:18 Line_End\n"},
    {1, "interface overriding Synchronized",
     "1:1 Identifier IDENTIFIER interface\n"
     "1:11 Identifier IDENTIFIER overriding\n"
     "1:22 Identifier IDENTIFIER Synchronized\n"
     "1:34 Line_End\n"},
    {2, "Interface INTERFACE overriding synchronized",
     "1:1 Reserved_Word IS_INTERFACE Interface\n"
     "1:11 Reserved_Word IS_INTERFACE INTERFACE\n"
     "1:21 Reserved_Word IS_OVERRIDING overriding\n"
     "1:32 Reserved_Word IS_SYNCHRONIZED synchronized\n"
     "1:44 Line_End\n"},
    // Attributes only right after an apostrophe; range and access are
    // reserved words elsewhere.
    {0, "X'Range range X'Access",
     "1:1 Identifier IDENTIFIER X\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Attribute ATTRIBUTE/0 Range\n"
     "1:9 Reserved_Word IS_RANGE range\n"
     "1:15 Identifier IDENTIFIER X\n"
     "1:16 Delimiter APOSTROPHE '\n"
     "1:17 Attribute ATTRIBUTE/1 Access\n"
     "1:23 Line_End\n"},
    // Mode 0 knows no implementation-defined designators: they and unknown
    // names are identifiers, a reserved word stays one.
    {0, "X'Img X'Image X'Address_Size X'Max_Size_In_Storage_Elements X'Foo X'Mod",
     "1:1 Identifier IDENTIFIER X\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Identifier IDENTIFIER Img\n"
     "1:7 Identifier IDENTIFIER X\n"
     "1:8 Delimiter APOSTROPHE '\n"
     "1:9 Attribute ATTRIBUTE/4 Image\n"
     "1:15 Identifier IDENTIFIER X\n"
     "1:16 Delimiter APOSTROPHE '\n"
     "1:17 Identifier IDENTIFIER Address_Size\n"
     "1:30 Identifier IDENTIFIER X\n"
     "1:31 Delimiter APOSTROPHE '\n"
     "1:32 Attribute ATTRIBUTE/117 Max_Size_In_Storage_Elements\n"
     "1:61 Identifier IDENTIFIER X\n"
     "1:62 Delimiter APOSTROPHE '\n"
     "1:63 Identifier IDENTIFIER Foo\n"
     "1:67 Identifier IDENTIFIER X\n"
     "1:68 Delimiter APOSTROPHE '\n"
     "1:69 Reserved_Word IS_MOD Mod\n"
     "1:72 Line_End\n"},
    {1, "X'Img X'address_size",
     "1:1 Identifier IDENTIFIER X\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Attribute ATTRIBUTE/56 Img\n"
     "1:7 Identifier IDENTIFIER X\n"
     "1:8 Delimiter APOSTROPHE '\n"
     "1:9 Attribute ATTRIBUTE/63 address_size\n"
     "1:21 Line_End\n"},
    // Wide_Width is Ada 95's: an attribute in every mode.
    {0, "X'Wide_Width",
     "1:1 Identifier IDENTIFIER X\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Attribute ATTRIBUTE/129 Wide_Width\n"
     "1:13 Line_End\n"},
    // Decimal and based literals; only a radix point makes a literal real.
    {0, "16#FF# 16#ff#E2 16#F.F#E+2 2#1_0_1# 2#19# 1E5 1.0E-5 1E+ 1..10",
     "1:1 Integer_Literal INTEGER_LITERAL 16#FF#\n"
     "1:8 Integer_Literal INTEGER_LITERAL 16#ff#E2\n"
     "1:17 Real_Literal REAL_LITERAL 16#F.F#E+2\n"
     "1:28 Integer_Literal INTEGER_LITERAL 2#1_0_1#\n"
     "1:37 Integer_Literal INTEGER_LITERAL 2#19#\n"
     "1:43 Integer_Literal INTEGER_LITERAL 1E5\n"
     "1:47 Real_Literal REAL_LITERAL 1.0E-5\n"
     "1:54 Integer_Literal INTEGER_LITERAL 1E+\n"
     "1:58 Integer_Literal INTEGER_LITERAL 1\n"
     "1:59 Delimiter RANGE_DELIMITER ..\n"
     "1:61 Integer_Literal INTEGER_LITERAL 10\n"
     "1:63 Line_End\n"},
    // Single underscores between the digits of an exponent.
    {0, "1.0E1_0 16#D#E0_1 2E1_0 1.0E-1_2_3",
     "1:1 Real_Literal REAL_LITERAL 1.0E1_0\n"
     "1:9 Integer_Literal INTEGER_LITERAL 16#D#E0_1\n"
     "1:19 Integer_Literal INTEGER_LITERAL 2E1_0\n"
     "1:25 Real_Literal REAL_LITERAL 1.0E-1_2_3\n"
     "1:35 Line_End\n"},
    // A period after the closing number sign makes the literal real and is
    // then read as a delimiter; a letter beyond F ends a literal.
    {0, "16#F#. 12xyz",
     "1:1 Real_Literal REAL_LITERAL 16#F#\n"
     "1:6 Delimiter PERIOD .\n"
     "1:8 Integer_Literal INTEGER_LITERAL 12\n"
     "1:10 Identifier IDENTIFIER xyz\n"
     "1:13 Line_End\n"},
    // An error found past the end of the line has an empty text.
    {0, "X := 1.",
     "1:1 Identifier IDENTIFIER X\n"
     "1:3 Delimiter ASSIGNMENT :=\n"
     "1:8 Error_Object ERROR DIGIT_EXPECTED\n"
     "1:8 Line_End\n"},
    // A leading underscore stays in the name that follows it.
    {0, "_Alpha",
     "1:1 Error_Object ERROR IDENTIFIER_STARTS_WITH_UNDERSCORE _\n"
     "1:2 Identifier IDENTIFIER _Alpha\n"
     "1:7 Line_End\n"},
    {0, "\"ab x",
     "1:1 Error_Object ERROR STRING_NOT_TERMINATED \"\n"
     "1:6 Line_End\n"},
    {0, "@",
     "1:1 Error_Object ERROR UNKNOWN_CHARACTER @\n"
     "1:2 Line_End\n"},
    // Character literals, the apostrophe of a qualified expression, and
    // strings with doubled quotation marks.
    {0, "T'('a') & '''",
     "1:1 Identifier IDENTIFIER T\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Delimiter LEFT_PARENTHESIS (\n"
     "1:4 Character_Literal CHARACTER_LITERAL 'a'\n"
     "1:7 Delimiter RIGHT_PARENTHESIS )\n"
     "1:9 Delimiter AMPERSAND &\n"
     "1:11 Character_Literal CHARACTER_LITERAL '''\n"
     "1:14 Line_End\n"},
    // After a name, an attribute, ")" or "all" an apostrophe is a tick;
    // elsewhere (a delimiter, a reserved word) it begins a character
    // literal, even one that another follows with no blank between.
    {0, "('(','x')'Last in'a'",
     "1:1 Delimiter LEFT_PARENTHESIS (\n"
     "1:2 Character_Literal CHARACTER_LITERAL '('\n"
     "1:5 Delimiter COMMA ,\n"
     "1:6 Character_Literal CHARACTER_LITERAL 'x'\n"
     "1:9 Delimiter RIGHT_PARENTHESIS )\n"
     "1:10 Delimiter APOSTROPHE '\n"
     "1:11 Attribute ATTRIBUTE/6 Last\n"
     "1:16 Reserved_Word IS_IN in\n"
     "1:18 Character_Literal CHARACTER_LITERAL 'a'\n"
     "1:21 Line_End\n"},
    {0, "T'Base'('b') P.all'Size (''','(')",
     "1:1 Identifier IDENTIFIER T\n"
     "1:2 Delimiter APOSTROPHE '\n"
     "1:3 Attribute ATTRIBUTE/28 Base\n"
     "1:7 Delimiter APOSTROPHE '\n"
     "1:8 Delimiter LEFT_PARENTHESIS (\n"
     "1:9 Character_Literal CHARACTER_LITERAL 'b'\n"
     "1:12 Delimiter RIGHT_PARENTHESIS )\n"
     "1:14 Identifier IDENTIFIER P\n"
     "1:15 Delimiter PERIOD .\n"
     "1:16 Reserved_Word IS_ALL all\n"
     "1:19 Delimiter APOSTROPHE '\n"
     "1:20 Attribute ATTRIBUTE/13 Size\n"
     "1:25 Delimiter LEFT_PARENTHESIS (\n"
     "1:26 Character_Literal CHARACTER_LITERAL '''\n"
     "1:29 Delimiter COMMA ,\n"
     "1:30 Character_Literal CHARACTER_LITERAL '('\n"
     "1:33 Delimiter RIGHT_PARENTHESIS )\n"
     "1:34 Line_End\n"},
    {0, "\"a\"\"b\" \"\"",
     "1:1 String_Literal STRING_LITERAL \"a\"\"b\"\n"
     "1:8 String_Literal STRING_LITERAL \"\"\n"
     "1:10 Line_End\n"},
    // Operator symbols: at once after function, end, a period or "=>" that
    // followed one; later when "(" or "=>" follows; never for other texts.
    {0, "function \"+\" function \"file.txt\"",
     "1:1 Reserved_Word IS_FUNCTION function\n"
     "1:10 Operator_Symbol IDENTIFIER \"+\"\n"
     "1:14 Reserved_Word IS_FUNCTION function\n"
     "1:23 String_Literal STRING_LITERAL \"file.txt\"\n"
     "1:33 Line_End\n"},
    {0, "\"and\" (A) F (\"+\") \"+\" => \"-\"",
     "1:1 Operator_Symbol IDENTIFIER \"and\"\n"
     "1:7 Delimiter LEFT_PARENTHESIS (\n"
     "1:8 Identifier IDENTIFIER A\n"
     "1:9 Delimiter RIGHT_PARENTHESIS )\n"
     "1:11 Identifier IDENTIFIER F\n"
     "1:13 Delimiter LEFT_PARENTHESIS (\n"
     "1:14 String_Literal STRING_LITERAL \"+\"\n"
     "1:17 Delimiter RIGHT_PARENTHESIS )\n"
     "1:19 Operator_Symbol IDENTIFIER \"+\"\n"
     "1:23 Delimiter ASSOCIATION =>\n"
     "1:26 Operator_Symbol IDENTIFIER \"-\"\n"
     "1:29 Line_End\n"},
    {0, "pragma Inline (\"and\", \"xyz\"); F (\"or\")",
     "1:1 Reserved_Word IS_PRAGMA pragma\n"
     "1:8 Identifier IDENTIFIER Inline\n"
     "1:15 Delimiter LEFT_PARENTHESIS (\n"
     "1:16 Operator_Symbol IDENTIFIER \"and\"\n"
     "1:21 Delimiter COMMA ,\n"
     "1:23 String_Literal STRING_LITERAL \"xyz\"\n"
     "1:28 Delimiter RIGHT_PARENTHESIS )\n"
     "1:29 Delimiter SEMICOLON ;\n"
     "1:31 Identifier IDENTIFIER F\n"
     "1:33 Delimiter LEFT_PARENTHESIS (\n"
     "1:34 String_Literal STRING_LITERAL \"or\"\n"
     "1:38 Delimiter RIGHT_PARENTHESIS )\n"
     "1:39 Line_End\n"},
    {0, "Standard.\"*\" end \"Abs\"",
     "1:1 Identifier IDENTIFIER Standard\n"
     "1:9 Delimiter PERIOD .\n"
     "1:10 Operator_Symbol IDENTIFIER \"*\"\n"
     "1:14 Reserved_Word IS_END end\n"
     "1:18 Operator_Symbol IDENTIFIER \"Abs\"\n"
     "1:23 Line_End\n"},
    // Every delimiter; a "<" that ends a line.
    {0, "<= < >= > => = /= ** * := : .. . <> << >> | & ; , ( ) + - /\nX <",
     "1:1 Delimiter LESS_OR_EQUAL <=\n"
     "1:4 Delimiter LESS <\n"
     "1:6 Delimiter GREATER_OR_EQUAL >=\n"
     "1:9 Delimiter GREATER >\n"
     "1:11 Delimiter ASSOCIATION =>\n"
     "1:14 Delimiter EQUAL =\n"
     "1:16 Delimiter NOT_EQUAL /=\n"
     "1:19 Delimiter EXPONENTIATION **\n"
     "1:22 Delimiter ASTERISK *\n"
     "1:24 Delimiter ASSIGNMENT :=\n"
     "1:27 Delimiter COLON :\n"
     "1:29 Delimiter RANGE_DELIMITER ..\n"
     "1:32 Delimiter PERIOD .\n"
     "1:34 Delimiter UNCONSTRAINED <>\n"
     "1:37 Delimiter START_LABEL <<\n"
     "1:40 Delimiter END_LABEL >>\n"
     "1:43 Delimiter VERTICAL_LINE |\n"
     "1:45 Delimiter AMPERSAND &\n"
     "1:47 Delimiter SEMICOLON ;\n"
     "1:49 Delimiter COMMA ,\n"
     "1:51 Delimiter LEFT_PARENTHESIS (\n"
     "1:53 Delimiter RIGHT_PARENTHESIS )\n"
     "1:55 Delimiter PLUS +\n"
     "1:57 Delimiter MINUS -\n"
     "1:59 Delimiter SLASH /\n"
     "1:60 Line_End\n"
     "2:1 Identifier IDENTIFIER X\n"
     "2:3 Delimiter LESS <\n"
     "2:4 Line_End\n"},
    // A comment after code ends the line in place of a Line_End.
    {0, "X : constant := 1; -- one",
     "1:1 Identifier IDENTIFIER X\n"
     "1:3 Delimiter COLON :\n"
     "1:5 Reserved_Word IS_CONSTANT constant\n"
     "1:14 Delimiter ASSIGNMENT :=\n"
     "1:17 Integer_Literal INTEGER_LITERAL 1\n"
     "1:18 Delimiter SEMICOLON ;\n"
     "1:20 Line_End_Comment -- one\n"},
    // Comment blocks group by column; blank runs by length; "-->" comments
    // are special and stand alone.
    {0, "-- a\n-- b\n   -- c\n\n    \nX; -->s\n-->Style\n--\n",
     "1:1 Comment_Lines 2 -- a | -- b\n"
     "3:4 Comment_Lines 1 -- c\n"
     "4:1 Lines 1\n"
     "5:5 Lines 1\n"
     "6:1 Identifier IDENTIFIER X\n"
     "6:2 Delimiter SEMICOLON ;\n"
     "6:4 Special_Line_End_Comment -->s\n"
     "7:1 Special_Comment -->Style\n"
     "8:1 Comment_Lines 1 --\n"},
    {0, "-- a\n-->x", "1:1 Comment_Lines 1 -- a\n2:1 Special_Comment -->x\n"},
    {0, "\n\n\n", "1:1 Lines 3\n"},
    {0, "", ""},
    // An error after pending comment lines comes after their token.
    {0, "-- a\n-- b\n@",
     "1:1 Comment_Lines 2 -- a | -- b\n"
     "3:1 Error_Object ERROR UNKNOWN_CHARACTER @\n"
     "3:2 Line_End\n"},
    // The replacement characters: ":" for "#" in a based literal (after the
    // base, when a letter or digit follows; ":=" and a colon stay), "!" for
    // "|", "%" for a string's quotation marks when the string holds no '"'
    // (its text kept as written, a doubled "%" too; an operator symbol where
    // one is expected); a "%" that opens no such string is unknown.
    {0, "A := 16:FF: + 2:1.1:E1;\nB := 16:=1; C:16:\nwhen 1 ! 2 => F (%ab%%c%, %+% (X), %%);\n%a\"b%",
     "1:1 Identifier IDENTIFIER A\n"
     "1:3 Delimiter ASSIGNMENT :=\n"
     "1:6 Integer_Literal INTEGER_LITERAL 16:FF:\n"
     "1:13 Delimiter PLUS +\n"
     "1:15 Real_Literal REAL_LITERAL 2:1.1:E1\n"
     "1:23 Delimiter SEMICOLON ;\n"
     "1:24 Line_End\n"
     "2:1 Identifier IDENTIFIER B\n"
     "2:3 Delimiter ASSIGNMENT :=\n"
     "2:6 Integer_Literal INTEGER_LITERAL 16\n"
     "2:8 Delimiter ASSIGNMENT :=\n"
     "2:10 Integer_Literal INTEGER_LITERAL 1\n"
     "2:11 Delimiter SEMICOLON ;\n"
     "2:13 Identifier IDENTIFIER C\n"
     "2:14 Delimiter COLON :\n"
     "2:15 Integer_Literal INTEGER_LITERAL 16\n"
     "2:17 Delimiter COLON :\n"
     "2:18 Line_End\n"
     "3:1 Reserved_Word IS_WHEN when\n"
     "3:6 Integer_Literal INTEGER_LITERAL 1\n"
     "3:8 Delimiter VERTICAL_LINE |\n"
     "3:10 Integer_Literal INTEGER_LITERAL 2\n"
     "3:12 Delimiter ASSOCIATION =>\n"
     "3:15 Identifier IDENTIFIER F\n"
     "3:17 Delimiter LEFT_PARENTHESIS (\n"
     "3:18 String_Literal STRING_LITERAL \"ab%%c\"\n"
     "3:25 Delimiter COMMA ,\n"
     "3:27 Operator_Symbol IDENTIFIER \"+\"\n"
     "3:31 Delimiter LEFT_PARENTHESIS (\n"
     "3:32 Identifier IDENTIFIER X\n"
     "3:33 Delimiter RIGHT_PARENTHESIS )\n"
     "3:34 Delimiter COMMA ,\n"
     "3:36 String_Literal STRING_LITERAL \"\"\n"
     "3:38 Delimiter RIGHT_PARENTHESIS )\n"
     "3:39 Delimiter SEMICOLON ;\n"
     "3:40 Line_End\n"
     "4:1 Error_Object ERROR UNKNOWN_CHARACTER %\n"
     "4:2 Identifier IDENTIFIER a\n"
     "4:3 Error_Object ERROR STRING_NOT_TERMINATED \"\n"
     "4:6 Line_End\n"},
};

TEST(Lexer, GivesTheTokensOfEachCase) {
  for (const Case& C : Cases) {
    Lexing::Start(static_cast<Language_Mode>(C.Mode));
    EXPECT_EQ(Compact(Lex(C.Source)), C.Expected) << "mode " << C.Mode << ": " << C.Source;
  }
}

// One malformed name or number followed by the identifier x: exactly one
// error token, of its kind at its column with its text, and then x.
struct Error_Case {
  const char* Source;
  Error_Kind Kind;
  int Column;
  const char* Text;
  int X_Column;
};

const Error_Case Error_Cases[] = {
    {"1.5#FF# x", Error_Kind::REAL_BASE_NOT_ALLOWED, 4, "#", 9},
    {"1.2.3 x", Error_Kind::DUPLICATE_RADIX_POINT, 4, ".", 7},
    {"1__0 x", Error_Kind::NUMBER_WITH_DOUBLE_UNDERSCORE, 3, "_", 6},
    {"1_ x", Error_Kind::NUMBER_ENDS_WITH_UNDERSCORE, 3, " ", 4},
    {"1_. x", Error_Kind::NUMBER_ENDS_WITH_UNDERSCORE, 2, "_", 5},
    {"1E-5 x", Error_Kind::NEGATIVE_EXPONENT_NOT_ALLOWED, 3, "-", 6},
    {"12abc x", Error_Kind::DIGIT_EXPECTED, 3, "a", 7},
    {"1.# x", Error_Kind::BASE_DELIMITER_NOT_EXPECTED, 3, "#", 5},
    {"1.E x", Error_Kind::EXPONENT_DIGIT_NOT_EXPECTED, 3, "E", 5},
    {"1.A x", Error_Kind::EXTENDED_DIGIT_NOT_EXPECTED, 3, "A", 5},
    {"1._5 x", Error_Kind::DIGIT_EXPECTED, 3, "_", 6},
    {"16#_F# x", Error_Kind::BASED_NUMBER_STARTS_WITH_UNDERSCORE, 4, "_", 8},
    {"16#.F# x", Error_Kind::BASED_NUMBER_STARTS_WITH_RADIX_POINT, 4, ".", 8},
    {"16## x", Error_Kind::EXTENDED_DIGIT_EXPECTED, 4, "#", 6},
    {"16#F x", Error_Kind::BASED_NUMBER_NOT_TERMINATED, 5, " ", 6},
    {"16#F_# x", Error_Kind::BASED_NUMBER_ENDS_WITH_UNDERSCORE, 5, "_", 8},
    {"16#F__F# x", Error_Kind::BASED_NUMBER_WITH_DOUBLE_UNDERSCORE, 6, "_", 10},
    {"16#F#1 x", Error_Kind::DIGIT_NOT_EXPECTED, 6, "1", 8},
    {"16#F#A x", Error_Kind::EXTENDED_DIGIT_NOT_EXPECTED, 6, "A", 8},
    {"16#F#_ x", Error_Kind::UNDERSCORE_NOT_EXPECTED, 6, "_", 8},
    {"1E# x", Error_Kind::EXPONENT_VALUE_EXPECTED, 3, "#", 5},
    {"1E5# x", Error_Kind::EXPONENT_DIGIT_EXPECTED, 4, "#", 6},
    // Underscores in an exponent: one between digits only.
    {"1E_1 x", Error_Kind::EXPONENT_VALUE_EXPECTED, 3, "_", 6},
    {"1.0E+_1 x", Error_Kind::EXPONENT_DIGIT_EXPECTED, 6, "_", 9},
    {"2E1_ x", Error_Kind::NUMBER_ENDS_WITH_UNDERSCORE, 5, " ", 6},
    {"2E1__0 x", Error_Kind::NUMBER_WITH_DOUBLE_UNDERSCORE, 5, "_", 8},
    {"16#D#E0_ x", Error_Kind::NUMBER_ENDS_WITH_UNDERSCORE, 9, " ", 10},
    {"Alpha__Beta x", Error_Kind::IDENTIFIER_WITH_DOUBLE_UNDERSCORE, 7, "_", 13},
    {"Alpha_Beta__Gamma x", Error_Kind::IDENTIFIER_WITH_DOUBLE_UNDERSCORE, 12, "_", 19},
    {"Alpha_ x", Error_Kind::IDENTIFIER_ENDS_WITH_UNDERSCORE, 6, "_", 8},
    {"# x", Error_Kind::BASE_MISSING, 1, "#", 3},
    {"_ x", Error_Kind::UNDERSCORE_NOT_EXPECTED, 1, "_", 3},
    {"_1 x", Error_Kind::DIGIT_EXPECTED, 1, "_", 4},
    {"[ x", Error_Kind::UNKNOWN_CHARACTER, 1, "[", 3},
    // A based literal's two delimiters are the same: "#" or ":".
    {"16:FF# x", Error_Kind::BASED_NUMBER_NOT_TERMINATED, 6, "#", 8},
    {"16#FF: x", Error_Kind::BASED_NUMBER_NOT_TERMINATED, 6, ":", 8},
    {"16:F_: x", Error_Kind::BASED_NUMBER_ENDS_WITH_UNDERSCORE, 5, "_", 8},
    {"2:1.5:1 x", Error_Kind::DIGIT_NOT_EXPECTED, 7, "1", 9},
    {"% x", Error_Kind::UNKNOWN_CHARACTER, 1, "%", 3},
};

TEST(Lexer, ReportsEachErrorAtItsColumnAndGoesOn) {
  for (const Error_Case& C : Error_Cases) {
    Lexing::Start(0);
    const Token_List List = Lex(C.Source);
    std::vector<const Lexical_Object*> Lexical;
    for (const Object* T = List.First; T != nullptr; T = T->Next) {
      if (const auto* L = dynamic_cast<const Lexical_Object*>(T)) {
        Lexical.push_back(L);
      }
    }
    ASSERT_EQ(Lexical.size(), 2u) << C.Source << "\n" << Compact(List);
    const auto* Error = dynamic_cast<const Error_Object*>(Lexical[0]);
    ASSERT_NE(Error, nullptr) << C.Source;
    EXPECT_EQ(Error->Error, C.Kind) << C.Source;
    EXPECT_EQ(Error->Column, C.Column) << C.Source;
    EXPECT_EQ(Error->Text, C.Text) << C.Source;
    EXPECT_EQ(List.First_Error, Error) << C.Source;
    // The next name starts afresh: no word of the abandoned one reaches it.
    EXPECT_EQ(Lexical[1]->Image(), "x") << C.Source;
    EXPECT_EQ(Lexical[1]->Column, C.X_Column) << C.Source;
  }
}

// The numeric-literal state machine, cell by cell: each row reaches one
// state with its prefix, each column adds one character of a class (# . E
// A - 5 _ + and a blank for the other characters), and the line ends there.
// A cell shows the first token: "KIND@COLUMN" for an error token, "I:" or
// "R:" and the text for an integer or real literal. A move to another state
// shows through that state's answer to what follows (the end of the line).
TEST(Lexer, NumericLiteralsFollowTheStateMachineCellByCell) {
  const char Classes[] = {'#', '.', 'E', 'A', '-', '5', '_', '+', ' '};
  struct Row {
    const char* Prefix;
    const char* Cells[9];
  };
  const Row Rows[] = {
      // S0, after a decimal point (a second period there ends the literal).
      {"1.",
       {"BASE_DELIMITER_NOT_EXPECTED@3", "I:1", "EXPONENT_DIGIT_NOT_EXPECTED@3",
        "EXTENDED_DIGIT_NOT_EXPECTED@3", "DIGIT_EXPECTED@3", "R:1.5", "DIGIT_EXPECTED@3",
        "DIGIT_EXPECTED@3", "DIGIT_EXPECTED@3"}},
      // S1, without and with a radix point.
      {"1",
       {"EXTENDED_DIGIT_EXPECTED@3", "DIGIT_EXPECTED@3", "EXPONENT_VALUE_EXPECTED@3",
        "DIGIT_EXPECTED@2", "I:1", "I:15", "NUMBER_ENDS_WITH_UNDERSCORE@3", "I:1", "I:1"}},
      {"1.5",
       {"REAL_BASE_NOT_ALLOWED@4", "DUPLICATE_RADIX_POINT@4", "EXPONENT_VALUE_EXPECTED@5",
        "DIGIT_EXPECTED@4", "R:1.5", "R:1.55", "NUMBER_ENDS_WITH_UNDERSCORE@5", "R:1.5", "R:1.5"}},
      // S2.
      {"1_",
       {"NUMBER_ENDS_WITH_UNDERSCORE@2", "NUMBER_ENDS_WITH_UNDERSCORE@2",
        "NUMBER_ENDS_WITH_UNDERSCORE@2", "DIGIT_EXPECTED@3", "NUMBER_ENDS_WITH_UNDERSCORE@2", "I:1_5",
        "NUMBER_WITH_DOUBLE_UNDERSCORE@3", "NUMBER_ENDS_WITH_UNDERSCORE@2",
        "NUMBER_ENDS_WITH_UNDERSCORE@3"}},
      // S3.
      {"1#",
       {"EXTENDED_DIGIT_EXPECTED@3", "BASED_NUMBER_STARTS_WITH_RADIX_POINT@3",
        "BASED_NUMBER_NOT_TERMINATED@4", "BASED_NUMBER_NOT_TERMINATED@4", "EXTENDED_DIGIT_EXPECTED@3",
        "BASED_NUMBER_NOT_TERMINATED@4", "BASED_NUMBER_STARTS_WITH_UNDERSCORE@3",
        "EXTENDED_DIGIT_EXPECTED@3", "EXTENDED_DIGIT_EXPECTED@3"}},
      // S4.
      {"1#1",
       {"I:1#1#", "EXTENDED_DIGIT_EXPECTED@5", "BASED_NUMBER_NOT_TERMINATED@5",
        "BASED_NUMBER_NOT_TERMINATED@5", "BASED_NUMBER_NOT_TERMINATED@4",
        "BASED_NUMBER_NOT_TERMINATED@5", "BASED_NUMBER_NOT_TERMINATED@5",
        "BASED_NUMBER_NOT_TERMINATED@4", "BASED_NUMBER_NOT_TERMINATED@4"}},
      // S5.
      {"1#1_",
       {"BASED_NUMBER_ENDS_WITH_UNDERSCORE@4", "BASED_NUMBER_ENDS_WITH_UNDERSCORE@4",
        "BASED_NUMBER_NOT_TERMINATED@6", "BASED_NUMBER_NOT_TERMINATED@6",
        "BASED_NUMBER_NOT_TERMINATED@5", "BASED_NUMBER_NOT_TERMINATED@6",
        "BASED_NUMBER_WITH_DOUBLE_UNDERSCORE@5", "BASED_NUMBER_NOT_TERMINATED@5",
        "BASED_NUMBER_NOT_TERMINATED@5"}},
      // S6: a period makes the literal real and ends it.
      {"1#1#",
       {"I:1#1#", "R:1#1#", "EXPONENT_VALUE_EXPECTED@6", "EXTENDED_DIGIT_NOT_EXPECTED@5", "I:1#1#",
        "DIGIT_NOT_EXPECTED@5", "UNDERSCORE_NOT_EXPECTED@5", "I:1#1#", "I:1#1#"}},
      // S7, without and with a radix point: a sign alone is an exponent.
      {"1E",
       {"EXPONENT_VALUE_EXPECTED@3", "EXPONENT_VALUE_EXPECTED@3", "EXPONENT_VALUE_EXPECTED@3",
        "EXPONENT_VALUE_EXPECTED@3", "NEGATIVE_EXPONENT_NOT_ALLOWED@3", "I:1E5",
        "EXPONENT_VALUE_EXPECTED@3", "I:1E+", "EXPONENT_VALUE_EXPECTED@3"}},
      {"1.0E",
       {"EXPONENT_VALUE_EXPECTED@5", "DUPLICATE_RADIX_POINT@5", "EXPONENT_VALUE_EXPECTED@5",
        "EXPONENT_VALUE_EXPECTED@5", "R:1.0E-", "R:1.0E5", "EXPONENT_VALUE_EXPECTED@5", "R:1.0E+",
        "EXPONENT_VALUE_EXPECTED@5"}},
      // S8: after the exponent's sign an underscore is still an error.
      {"1E+",
       {"EXPONENT_DIGIT_EXPECTED@4", "EXPONENT_DIGIT_EXPECTED@4", "EXPONENT_DIGIT_EXPECTED@4",
        "EXPONENT_DIGIT_EXPECTED@4", "I:1E+", "I:1E+5", "EXPONENT_DIGIT_EXPECTED@4", "I:1E+",
        "I:1E+"}},
      // S9: an underscore between exponent digits is legal.
      {"1E1",
       {"EXPONENT_DIGIT_EXPECTED@4", "EXPONENT_DIGIT_EXPECTED@4", "EXPONENT_DIGIT_EXPECTED@4",
        "EXPONENT_DIGIT_EXPECTED@4", "I:1E1", "I:1E15", "NUMBER_ENDS_WITH_UNDERSCORE@5", "I:1E1",
        "I:1E1"}},
      // S10, after an exponent's underscore: like S2.
      {"1E1_",
       {"NUMBER_ENDS_WITH_UNDERSCORE@4", "NUMBER_ENDS_WITH_UNDERSCORE@4",
        "NUMBER_ENDS_WITH_UNDERSCORE@4", "DIGIT_EXPECTED@5", "NUMBER_ENDS_WITH_UNDERSCORE@4",
        "I:1E1_5", "NUMBER_WITH_DOUBLE_UNDERSCORE@5", "NUMBER_ENDS_WITH_UNDERSCORE@4",
        "NUMBER_ENDS_WITH_UNDERSCORE@5"}},
  };
  const auto First_Token = [](const Token_List& List) -> std::string {
    const Object* T = List.First->Next;
    if (const auto* E = dynamic_cast<const Error_Object*>(T)) {
      return std::string(Image_Of(E->Error)) + "@" + std::to_string(E->Column);
    }
    if (const auto* I = dynamic_cast<const Integer_Literal*>(T)) {
      return "I:" + std::string(I->Text);
    }
    if (const auto* R = dynamic_cast<const Real_Literal*>(T)) {
      return "R:" + std::string(R->Text);
    }
    return "?" + T->Image();
  };
  for (const Row& R : Rows) {
    for (int C = 0; C < 9; ++C) {
      Lexing::Start(0);
      const std::string Text = R.Prefix + std::string(1, Classes[C]);
      EXPECT_EQ(First_Token(Lex(Text)), R.Cells[C]) << "\"" << Text << "\"";
    }
  }
}

// A malformed name or number at the end of a line gives exactly the tokens
// it gives in the middle of one: its last character is not scanned again.
TEST(Lexer, MalformedTextAtTheEndOfALineLeavesNothingBehind) {
  Lexing::Start(0);
  EXPECT_EQ(Compact(Lex("X := 12a")),
            "1:1 Identifier IDENTIFIER X\n"
            "1:3 Delimiter ASSIGNMENT :=\n"
            "1:8 Error_Object ERROR DIGIT_EXPECTED a\n"
            "1:9 Line_End\n");
  const auto Without_Line_End = [](const std::string& Text) {
    return Text.substr(0, Text.rfind('\n', Text.size() - 2) + 1);
  };
  for (const char* Text : {"12a", "1E-5", "Alpha__Beta", "Alpha_", "1_;", "_1", "1__0"}) {
    const std::string At_End = Compact(Lex(std::string("X := ") + Text));
    const std::string In_Middle = Compact(Lex(std::string("X := ") + Text + " "));
    EXPECT_EQ(Without_Line_End(At_End), Without_Line_End(In_Middle)) << Text;
  }
}

// A UTF-8 byte-order mark that an editor put first is no source text: the
// file lexes as the same file without it, columns and all.
TEST(Lexer, AByteOrderMarkAtTheStartOfAFileIsNoSourceText) {
  Lexing::Start(0);
  std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-bom-XXXXXX").string();
  ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
  const std::string File = Pattern + "/unit.adb";
  const auto Dump_Of = [&File](const std::string& Bytes) {
    std::ofstream(File, std::ios::binary) << Bytes;
    auto Source = Ada_95::Source::File::Create(File);
    return Lexing::Full(Ada_95::Lexer::Tokens_For(*Source));
  };
  for (const std::string Text : {"package P is\n   X : Integer;\nend P;\n", "-- c\nX;", "\fX;"}) {
    EXPECT_EQ(Dump_Of("\xEF\xBB\xBF" + Text), Dump_Of(Text)) << Text;
  }
  std::filesystem::remove_all(Pattern);
}

// Operator designators share one identity whatever their letter case, and
// never that of the identifier of the same letters.
TEST(Lexer, OperatorSymbolsHaveTheirOwnIdentities) {
  Lexing::Start(0);
  const Token_List List = Lex("function \"AND\" function \"and\" And");
  const auto* Upper = dynamic_cast<const Operator_Symbol*>(List.First->Next->Next);
  const auto* Lower = dynamic_cast<const Operator_Symbol*>(List.First->Next->Next->Next->Next);
  const auto* Word = dynamic_cast<const Reserved_Word*>(Lower->Next);
  ASSERT_NE(Upper, nullptr);
  ASSERT_NE(Lower, nullptr);
  ASSERT_NE(Word, nullptr);
  EXPECT_EQ(Upper->Image(), "\"AND\"");
  EXPECT_EQ(Upper->Span(), (Token_Span{10, 14, 0}));
  EXPECT_EQ(Upper->Name->Id, Lower->Name->Id);
  EXPECT_NE(Upper->Name->Id, Word->Name->Id);
}

}  // namespace
