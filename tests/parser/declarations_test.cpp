// Object, number and exception declarations, type declarations with the
// scalar definitions, subtype declarations and use clauses, parsed through
// the real unit library over small files of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "library-fixture.hpp"

namespace {

using namespace Library_Test;

struct Declaration_Case {
  const char* Name;
  std::string Declarations;  // the items of package P's visible part
  Language_Mode Mode;
  std::string Error;         // the first error: P's items begin on line 2 (3 after a style directive)
  std::vector<std::string> Records = {};  // the "!!! " records, when the case names them
};

void PrintTo(const Declaration_Case& C, std::ostream* Out) { *Out << C.Name; }

class Declaration_Forms : public Units, public ::testing::WithParamInterface<Declaration_Case> {};

// Each case: P's first error and, where named, its records; never an
// exception record.
TEST_P(Declaration_Forms, FirstError) {
  const Declaration_Case& C = GetParam();
  // A style directive comes first, before the unit.
  std::string Directive;
  std::string Items = C.Declarations;
  if (Items.starts_with("-->")) {
    Directive = Items.substr(0, Items.find('\n') + 1);
    Items.erase(0, Directive.size());
  }
  const auto Records = Load({{"p.ads", Directive + "package P is\n" + Items + "end P;\n"}}, C.Mode);
  EXPECT_EQ(First_Error(), C.Error);
  if (!C.Records.empty()) {
    EXPECT_EQ(Records, C.Records);
  }
  for (const auto& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << R;
}

const Declaration_Case Declaration_Cases[] = {
    {"Exceptions", "   A, B : exception;\n", 0, "none"},
    {"NumberWithoutConstant", "   X : := 5;\n", 0, "SYNTAX_ERROR ':=' 2:8"},
    {"AliasedNumberWithoutConstant", "   X : aliased := 5;\n", 0, "SYNTAX_ERROR ':=' 2:16"},
    {"NoColon", "   X, Y exception;\n", 0, "SYNTAX_ERROR 'exception' 2:9"},
    {"RenamingOfTwoExceptions", "   A, B : exception renames E;\n", 0, "SYNTAX_ERROR 'renames' 2:21"},
    {"ExceptionWithoutSemicolon", "   A : exception\nend P;\n", 0, "SYNTAX_ERROR 'end' 3:1"},
    {"ExceptionRenaming", "   A : exception renames E;\n", 0, "none"},
    {"ObjectOfANamedType", "   X : Integer;\n", 0, "none"},
    {"Enumeration", "   type Color is (Red, 'x', Green);\n", 0, "none"},
    {"EmptyEnumeration", "   type E is ();\n", 0, "SYNTAX_ERROR ')' 2:15"},
    {"EnumerationWithoutParenthesis", "   type E is (A, B;\n", 0, "SYNTAX_ERROR ';' 2:19"},
    {"NumberAsLiteral", "   type E is (A, 1);\n", 0, "SYNTAX_ERROR '1' 2:18"},
    {"Interface", "   type T is interface;\n", 2, "SYNTAX_ERROR 'interface' 2:14"},
    {"Synchronized", "   type T is synchronized;\n", 2, "SYNTAX_ERROR 'synchronized' 2:14"},
    {"NoTypeName", "   type is (A);\n", 0, "SYNTAX_ERROR 'is' 2:9"},
    {"DiscriminantWithoutColon", "   type T (A);\n", 0, "SYNTAX_ERROR ')' 2:13"},
    {"IncompleteWithUnknownDiscriminants", "   type T (<>);\n", 0, "none"},
    {"TypeWithoutIs", "   type T range 1 .. 2;\n", 0, "SYNTAX_ERROR 'range' 2:11"},
    {"IntegerBounds", "   type Int is range 1 .. 10;\n", 0, "none"},
    {"IntegerWithoutRangeDelimiter", "   type Int is range 1 10;\n", 0, "SYNTAX_ERROR '10' 2:24"},
    {"Modulus", "   type T is mod 8;\n", 0, "none"},
    {"FixedWithRange", "   type T is delta 0.1 range 0.0 .. 1.0;\n", 0, "none"},
    {"FixedWithoutRange", "   type Fixed is delta 0.01;\n", 0, "SYNTAX_ERROR ';' 2:28"},
    {"Decimal", "   type Money is delta 0.01 digits 12;\n", 0, "none"},
    {"DecimalWithRange", "   type Money is delta 0.01 digits 12 range 0.0 .. 1.0;\n", 0, "none"},
    {"Floating", "   type Real is digits 8;\n", 0, "none"},
    {"FloatingWithRange", "   type Real is digits 8 range 0.0 .. 1.0;\n", 0, "none"},
    {"Numbers", "   X : constant := 5;\n   Y, Z : aliased constant := 2.5;\n", 0, "none"},
    // The other definitions, each from its first word; unknown names are
    // skipped.
    {"Array", "   type T is array (1 .. 2) of Integer;\n", 0, "none"},
    {"ObjectOfAnAnonymousArray", "   X : array (1 .. 2) of Integer;\n", 0, "none"},
    {"Access", "   type T is access Integer;\n", 0, "none"},
    {"Record", "   type T is record null; end record;\n", 0, "none"},
    {"NullRecord", "   type T is null record;\n", 0, "none"},
    {"Derived", "   type T is new Integer;\n", 0, "none"},
    {"Private", "   type T is private;\n", 0, "none"},
    {"Limited", "   type T is limited private;\n", 0, "none"},
    {"Tagged", "   type T is tagged null record;\n", 0, "none"},
    {"Abstract", "   type T is abstract tagged null record;\n", 0, "none"},
    {"SubtypeOfANamedType", "   subtype S is Integer range 0 .. 9;\n", 0, "none"},
    {"SubtypeWithoutIs", "   subtype S Integer;\n", 0, "SYNTAX_ERROR 'Integer' 2:14"},
    {"SubtypeWithoutName", "   subtype is Integer;\n", 0, "SYNTAX_ERROR 'is' 2:12"},
    // No mark at all reads nothing: a subtype of no type, no error.
    {"SubtypeWithoutMark", "   subtype S is;\n", 0, "none"},
    {"UseString", "   use \"+\";\n", 0, "SYNTAX_ERROR '\"+\"' 2:8"},
    {"UseAll", "   use all;\n", 0, "SYNTAX_ERROR 'all' 2:8"},
    {"UsePackage", "   use Q;\n", 0, "none"},
    {"UseTypeWithoutMark", "   use type;\n", 0, "none"},
    {"UseTypeWithoutSemicolon", "   use type\nend P;\n", 0, "SYNTAX_ERROR 'end' 3:1"},
    // Under QUILLMOOR the casing of every defining name is checked.
    {"QuillmoorLowerCase", Quillmoor + "   max_size : exception;\n", 0, "STYLE_ERROR 'max_size' 3:4"},
    {"QuillmoorMixedCase", Quillmoor + "   A, maxSize : exception;\n", 0, "STYLE_ERROR 'maxSize' 3:7"},
    {"QuillmoorLiteral", Quillmoor + "   type E is (Red, green);\n", 0, "STYLE_ERROR 'green' 3:20"},
    {"QuillmoorTypeName", Quillmoor + "   type my_Type is (A);\n", 0, "STYLE_ERROR 'my_Type' 3:9"},
    {"QuillmoorSubtypeName", Quillmoor + "   subtype small is Integer;\n", 0, "STYLE_ERROR 'small' 3:12"},
    {"QuillmoorAccepted", Quillmoor + "   Max_Size, MAX_SIZE_2, X, A2 : exception;\n   type E is (Red, GREEN);\n", 0,
     "none"},
};

INSTANTIATE_TEST_SUITE_P(Parser, Declaration_Forms, ::testing::ValuesIn(Declaration_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// An incomplete type and its completion: one type, whose two names lead to
// each other.
TEST_F(Units, IncompleteTypeAndItsCompletion) {
  Load({{"p.ads", "package P is\n   type T;\n   type T is (A, B);\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  const auto T = Identifiers("T");
  ASSERT_EQ(T.size(), 2u);
  // The completion takes the first name's place: each name denotes the
  // other's declaration.
  EXPECT_EQ(Classes("T"), (std::vector<std::string>{"Enumeration_Type", "Incomplete_Type"}));
  EXPECT_EQ(Token::Declaration_Token_Of(T[0]), T[1]);
  EXPECT_EQ(Token::Declaration_Token_Of(T[1]), T[0]);
  EXPECT_TRUE(Token::Is_Used(T[0]));
  EXPECT_TRUE(Token::Is_Used(T[1]));
}

// Enumeration literals, identifiers and character literals alike, are
// numbered in the order written and kept by their type, in no region.
TEST_F(Units, EnumerationLiterals) {
  Load({{"p.ads", "package P is\n   type Color is (Red, 'x', Green);\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  auto* Color = dynamic_cast<Data::Enumeration_Type*>(Identifiers("Color").at(0)->Data.Get());
  ASSERT_NE(Color, nullptr);
  EXPECT_EQ(Color->Literal_Count, 3);
  int Position = 0;
  for (const char* Literal : {"Red", "'x'", "Green"}) {
    auto* Value = dynamic_cast<Data::Enumeration_Value*>(Identifiers(Literal).at(0)->Data.Get());
    ASSERT_NE(Value, nullptr) << Literal;
    EXPECT_EQ(Value->Position, ++Position) << Literal;
    EXPECT_EQ(Value->Type, Color) << Literal;
    EXPECT_EQ(Data::Find_Visible(Identifiers(Literal).at(0), Unit), nullptr) << Literal;
  }
}

// A style error at a literal ends the parse after the type and the earlier
// literals were made; at the type's name nothing is declared.
TEST_F(Units, StyleErrorsInATypeDeclaration) {
  Load({{"p.ads", Quillmoor + "package P is\n   type E is (Red, green);\nend P;\n"}});
  EXPECT_EQ(Classes("E"), std::vector<std::string>{"Enumeration_Type"});
  EXPECT_EQ(Classes("Red"), std::vector<std::string>{"Enumeration_Value"});
  Load({{"p.ads", Quillmoor + "package P is\n   type my_Type is (A);\nend P;\n"}});
  EXPECT_TRUE(Identifiers("my_Type").empty()) << "the error token takes its place";
  EXPECT_EQ(Classes("A"), std::vector<std::string>{"-"});
}

// Several names of one declaration: one object each, all in the region.
TEST_F(Units, ExceptionsOfOneDeclaration) {
  Load({{"p.ads", "package P is\n   A, B : exception;\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  const auto A = Identifiers("A");
  const auto B = Identifiers("B");
  EXPECT_EQ(Classes("A"), std::vector<std::string>{"Exception_Object"});
  EXPECT_EQ(Classes("B"), std::vector<std::string>{"Exception_Object"});
  EXPECT_NE(A.at(0)->Data, B.at(0)->Data);
  EXPECT_EQ(Data::Find_Visible(B.at(0), Unit), B.at(0)->Data);
  // A renaming with two names fails at "renames", both exceptions made.
  Load({{"p.ads", "package P is\n   A, B : exception renames E;\nend P;\n"}});
  EXPECT_EQ(Classes("A"), std::vector<std::string>{"Exception_Object"});
  EXPECT_EQ(Classes("B"), std::vector<std::string>{"Exception_Object"});
}

// A number's type is the root of its expression's type; several names make
// one full constant each, not used.
TEST_F(Units, NumberDeclarations) {
  Load({{"p.ads", "package P is\n   X : constant := 5;\n   Y, Z : aliased constant := 2.5;\n"
                  "end P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  const std::pair<const char*, Token::Data_Type*> Numbers[] = {
      {"X", Data::Root_Integer_Type()}, {"Y", Data::Root_Real_Type()}, {"Z", Data::Root_Real_Type()}};
  for (const auto& [Name, Root] : Numbers) {
    auto* Number = dynamic_cast<Data::Complete_Object*>(Identifiers(Name).at(0)->Data.Get());
    ASSERT_NE(Number, nullptr) << Name;
    EXPECT_EQ(Number->Type, Root) << Name;
    EXPECT_TRUE(Number->Has_Default) << Name;
    EXPECT_FALSE(Number->Used) << Name;
    EXPECT_EQ(Number->Partial, nullptr) << Name;
  }
}

// In the source of Standard an incomplete declaration declares a character
// type, and the parse of Standard makes its Boolean the model's; elsewhere
// "type Character;" is incomplete.
TEST_F(Units, StandardsCharacterAndBoolean) {
  const File Standard{"standard.ads",
                      "package Standard is\n   type Boolean is (False, True);\n   type Character;\nend Standard;\n"};
  Load({Standard});
  ASSERT_EQ(First_Error(), "none");
  EXPECT_EQ(Classes("Character"), std::vector<std::string>{"Character_Type"});
  auto* Character = static_cast<Data::Type_Declaration*>(Identifiers("Character").at(0)->Data.Get());
  EXPECT_EQ(Character->Parent_Type, Data::Root_Character_Type());
  EXPECT_EQ(Data::Boolean_Type(), Identifiers("Boolean").at(0)->Data);
  EXPECT_NE(Data::Boolean_Type(), nullptr);
  Load({Standard, {"p.ads", "package P is\n   type Character;\nend P;\n"}});
  EXPECT_EQ(Classes("Character"), std::vector<std::string>{"Incomplete_Type"});
}

// A subprogram body stub in a package body completes the specification's
// declaration: the stub's name leads to it.
TEST_F(Units, BodyStubCompletesItsDeclaration) {
  Load({{"p.ads", "package P is\n   procedure A;\nend P;\n"},
        {"p.adb", "package body P is\n   procedure A is separate;\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  Token::Identifier* const Stub = Identifiers("A").at(0);
  Token::Identifier* const Declaration = Token::Declaration_Token_Of(Stub);
  ASSERT_NE(Declaration, nullptr);
  EXPECT_NE(Declaration, Stub);
  EXPECT_TRUE(Token::File_Name_Of(Declaration).ends_with("p.ads")) << Token::File_Name_Of(Declaration);
  EXPECT_EQ(Token::Line_Of(Declaration), 2);
}

// Every prefix of a declarations fixture, cut after each character: no
// crash, no hang, no exception record, at most one error token.
TEST_F(Units, EveryPrefixOfDeclarations) {
  const std::string Text =
      "package P is\n   type T;\n   type T is (A, 'b', C);\n   X, Y : exception;\n   use type;\n"
      "   subtype S is;\nend P;\n";
  for (std::size_t Cut = 1; Cut <= Text.size(); ++Cut) {
    const auto Records = Load({{"p.ads", Text.substr(0, Cut)}});
    for (const auto& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << Cut << ": " << R;
    if (Unit != nullptr) {
      EXPECT_LE(Error_Tokens(), 1) << Cut;
    }
  }
}

}  // namespace

namespace {

using namespace Library_Test;

const File Standard_With_Integer{"standard.ads",
                                 "package Standard is\n   type Boolean is (False, True);\n"
                                 "   type Integer is range 0 .. 100;\nend Standard;\n"};

// Objects, subtypes and use clauses over names: the marks' types, the
// class-wide flag, deferred constants and their completions, used packages.
TEST_F(Units, DeclarationsOverNames) {
  Load({Standard_With_Integer,
        {"p.ads",
         "package P is\n   X, Y : Integer := 5;\n   subtype Small is Integer range 0 .. 9;\n   type R;\n"
         "   subtype Any is R'Class;\n   subtype Any2 is Any;\n   subtype Base is Integer'Base;\n"
         "   C : constant Integer;\n   package Inner is\n      V : Integer;\n   end Inner;\n   use Inner;\n"
         "   W : Integer renames V;\nprivate\n   C : constant Integer := 1;\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  Token::Data_Type* const Integer = Identifiers("Integer").at(0)->Data;
  ASSERT_NE(Integer, nullptr);
  for (const char* Name : {"X", "Y"}) {
    auto* Object = dynamic_cast<Data::Object*>(Identifiers(Name).at(0)->Data.Get());
    ASSERT_NE(Object, nullptr) << Name;
    EXPECT_EQ(Object->Type, Integer) << Name;
    EXPECT_TRUE(Object->Has_Default) << Name;
  }
  EXPECT_NE(Identifiers("X").at(0)->Data, Identifiers("Y").at(0)->Data);
  const auto Subtype = [this](const char* Name) {
    return dynamic_cast<Data::Sub_Type*>(Identifiers(Name).at(0)->Data.Get());
  };
  ASSERT_NE(Subtype("Small"), nullptr);
  EXPECT_EQ(Subtype("Small")->Parent_Type, Integer);
  EXPECT_FALSE(Subtype("Small")->Is_Class_Wide);
  // R is incomplete, so its name stops before the apostrophe: the mark reads
  // 'Class itself.
  ASSERT_NE(Subtype("Any"), nullptr);
  EXPECT_TRUE(Subtype("Any")->Is_Class_Wide);
  // A name never yields a subtype (the name rules reduce it to its type), so
  // a mark naming Any is R, not class-wide.
  EXPECT_FALSE(Subtype("Any2")->Is_Class_Wide);
  EXPECT_FALSE(Subtype("Base")->Is_Class_Wide);
  // The deferred constant and its completion lead to each other.
  const auto C = Identifiers("C");
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(Classes("C"), (std::vector<std::string>{"Incomplete_Object", "Complete_Object"}));
  EXPECT_EQ(Token::Declaration_Token_Of(C[0]), C[1]);
  EXPECT_EQ(static_cast<Data::Complete_Object*>(C[1]->Data.Get())->Partial, C[0]->Data.Get());
  // The used package's V is found from P.
  const auto V = Identifiers("V");
  ASSERT_EQ(V.size(), 2u);
  EXPECT_EQ(V[1]->Data, V[0]->Data);
  EXPECT_EQ(Classes("W"), std::vector<std::string>{"Object"});
}

// An object renaming names one object: with two, the token after "renames"
// is the error.
TEST_F(Units, RenamingOfTwoObjects) {
  Load({Standard_With_Integer, {"p.ads", "package P is\n   X : Integer;\n   A, B : Integer renames X;\nend P;\n"}});
  EXPECT_EQ(First_Error(), "SYNTAX_ERROR 'X' 3:27");
}

// A record's discriminants are found by the names of its component list
// only: after the record a discriminant's name denotes nothing. A private
// type completed by a record in the private part: the two names denote
// each other.
TEST_F(Units, RecordsAndTheirPartialViews) {
  Load({Standard_With_Integer,
        {"p.ads",
         "package P is\n   type T is private;\n   type R (D : Integer) is record\n      L : Integer := D;\n"
         "   end record;\n   X : Integer := D;\nprivate\n   type T is tagged record\n      C : Integer;\n"
         "   end record;\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  const auto D = Identifiers("D");
  ASSERT_EQ(D.size(), 3u);
  EXPECT_EQ(D[1]->Data, D[0]->Data) << "in the default";
  EXPECT_EQ(D[2]->Data, nullptr) << "after the record";
  const auto T = Identifiers("T");
  ASSERT_EQ(T.size(), 2u);
  EXPECT_EQ(Classes("T"), (std::vector<std::string>{"Tagged_Record_Type", "Private_Type"}));
  auto* Full = dynamic_cast<Data::Record_Type*>(T[0]->Data.Get());
  ASSERT_NE(Full, nullptr);
  EXPECT_EQ(Full->Components.Count, 1);
  EXPECT_EQ(Data::List::Element_At(1, Full->Components), Identifiers("C").at(0)->Data);
}

// Variant parts nested far past the nesting limit: the parse ends "Not
// Implemented" at the level past it and nothing fails.
TEST_F(Units, NestedVariantPartsEndAtTheNestingLimit) {
  std::string Text = "package P is\n   type R (D : Integer) is record\n";
  for (int I = 0; I < 5'000; ++I) Text += "case D is when 0 =>\n";
  Text += "null;\n";
  for (int I = 0; I < 5'000; ++I) Text += "end case;\n";
  const auto Records = Load({{"p.ads", Text + "end record;\nend P;\n"}});
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED ", 0), 0u) << First_Error();
  EXPECT_NE(std::find(Records.begin(), Records.end(), "!!! Nesting limit"), Records.end());
  for (const auto& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << R;
}

}  // namespace
