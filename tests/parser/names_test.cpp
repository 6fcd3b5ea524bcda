// Names read by Parse_Name over models built by hand: the order of lookups,
// the links and marks they leave, the skipping of unresolved names, and the
// suffixes read by Name_Of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule-fixture.hpp"

namespace {

using Rule_Test::Reading;
using Rule_Test::Rule_Fixture;
using Rule_Test::Rules;
namespace Data = Ada_95::Token::Data;
namespace Parser = Ada_95::Token::Parser;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

using Names = Rule_Fixture;

TEST_F(Names, AnObjectGivesItsTypeAndIsLinkedAndUsed) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const X = Object("X", Integer);
  const Reading R = Read_Name("X + 1;");
  EXPECT_EQ(R.Result, Integer);
  EXPECT_EQ(R.Next, "+");
  EXPECT_TRUE(R.No_Name_Seen);  // the name denotes a value
  EXPECT_EQ(Link("X"), X);
  EXPECT_TRUE(Used(X));
  EXPECT_EQ(R.Error, "none");
}

TEST_F(Names, ATypeNameIsNoValue) {
  Data_Type* const Integer = Integer_Type("Integer");
  const Reading R = Read_Name("Integer;");
  EXPECT_EQ(R.Result, Integer);
  EXPECT_FALSE(R.No_Name_Seen);
  EXPECT_EQ(Link("Integer"), Integer);
  EXPECT_TRUE(Used(Integer));
}

TEST_F(Names, AnUnresolvedExpandedNameIsSkippedWithItsTraces) {
  const Reading R = Read_Name("Foo.Bar.Baz;");
  EXPECT_EQ(R.Result, nullptr);
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(R.Starting_With("%%% "),
            (std::vector<std::string>{"%%% START SKIP", "%%% SKIP TOKEN .", "%%% SKIP TOKEN Bar", "%%% SKIP TOKEN .",
                                      "%%% SKIP TOKEN Baz"}));
  EXPECT_EQ(R.Error, "none");
}

}  // namespace

namespace {

TEST_F(Names, TheInnermostDeclarationHidesStandardsAndStandardIsReachedLast) {
  Data_Type* const Outer = Integer_Type("Integer", Standard);
  Data_Type* const Natural = Integer_Type("Natural", Standard);
  Data_Type* const Inner = Integer_Type("Integer");
  EXPECT_EQ(Read_Name("Integer;").Result, Inner);
  EXPECT_FALSE(Used(Outer));
  EXPECT_EQ(Read_Name("Natural;").Result, Natural);
  EXPECT_EQ(Link("Natural"), Natural);
}

TEST_F(Names, AnEnumerationLiteralIsFoundThroughTheExpectedTypeOrItsOneVisibleType) {
  Data::Enumeration_Type* const Color = Enumeration_Type("Color", {"Red", "Blue"});
  Data::Enumeration_Type* const Light = Enumeration_Type("Light", {"Red", "Amber"});
  // No type expected: Amber has one visible meaning, Red two.
  const Reading Amber = Read_Name("Amber;");
  EXPECT_EQ(Amber.Result, Light);
  EXPECT_TRUE(Amber.No_Name_Seen);
  EXPECT_EQ(Data::Kind_Of(Link("Amber")), Data::Kinds::Enumeration_Value);
  EXPECT_TRUE(Used(Light));
  const Reading Untyped = Read_Name("Red;");
  EXPECT_EQ(Untyped.Result, nullptr);
  EXPECT_EQ(Link("Red"), nullptr);

  const Reading Typed = Read_Name("Red;", Color);
  EXPECT_EQ(Typed.Result, Color);
  EXPECT_TRUE(Typed.No_Name_Seen);
  ASSERT_NE(Link("Red"), nullptr);
  EXPECT_TRUE(Used(Link("Red")));

  // Through a type derived from it: the result is the derived type.
  Data_Type* const Shade = Data::New_Derived_Type(Kit::Ident("Shade"), Region, Color);
  EXPECT_TRUE(Data::Is<Data::Derived_Enumeration_Type>(Shade));
  const Reading Derived = Read_Name("Blue;", Shade);
  EXPECT_EQ(Derived.Result, Shade);
  EXPECT_EQ(Data::Kind_Of(Link("Blue")), Data::Kinds::Enumeration_Value);
}

TEST_F(Names, AnExpandedNameThroughTheOwnNamesOfEnclosingRegions) {
  Data::Package_Specification* const Inner = Package("Inner");
  Data_Type* const Integer = Integer_Type("Integer", Standard);
  Data_Type* const X = Object("X", Integer);  // in Q
  const Reading R = Read_Name("Q.X;", nullptr, Inner);
  EXPECT_EQ(R.Result, Integer);
  EXPECT_EQ(Link("Q"), Region);
  EXPECT_TRUE(Used(Region));
  EXPECT_EQ(Link("X"), X);
  // Q.Inner.X, read in Inner: down the chain of regions again, X not in Inner.
  const Reading Down = Read_Name("Q.Inner.X;", nullptr, Inner);
  EXPECT_EQ(Down.Result, nullptr);
  EXPECT_EQ(Link("Inner"), Inner);
  EXPECT_EQ(Down.Next, ";");
}

TEST_F(Names, RecordComponentsAndTheirErrors) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Rec = Record_Type("Rec", {{"C", Integer}});
  Object("R", Rec);
  const Reading R = Read_Name("R.C;");
  EXPECT_EQ(R.Result, Integer);
  ASSERT_NE(Link("C"), nullptr);
  EXPECT_TRUE(Used(Link("C")));

  const Reading Missing = Read_Name("R.D;");
  EXPECT_EQ(Missing.Result, nullptr);
  EXPECT_EQ(Missing.Next, ";");

  const Reading Literal = Read_Name("R.5;");
  EXPECT_EQ(Literal.Error, "NOT_IMPLEMENTED '5' 1:3");
  EXPECT_EQ(Literal.Starting_With("!!! ").front(), "!!! RECORD ELEMENT in Name_Of");
}

TEST_F(Names, AScalarTypeNameBeforeAnApostropheWithoutAttribute) {
  Integer_Type("Integer");
  const Reading Qualified = Read_Name("Integer'(1);");
  EXPECT_NE(Qualified.Result, nullptr);
  EXPECT_EQ(Qualified.Next, "'");
  EXPECT_EQ(Read_Name("Integer';").Error, "SYNTAX_ERROR ''' 1:8");
}

// A private type completed by a derivation of itself: the reading of a
// selector after an object of it would pass between the two views for ever.
TEST_F(Names, ACycleBetweenViewsEndsTheNameWithOneRecord) {
  Data::Private_Type* const T = Data::New_Private_Type(Kit::Ident("T"), false, Region, Data::List{});
  Data::Private_Block* const Private_Part = Data::New_Private_Block(Region);
  Identifier* const Full_Name = Kit::Ident("T");
  Data::Derived_Type* const Full = Data::New_Derived_Type(Full_Name, Private_Part, T);
  T->Name->Data = Full;  // the completion, as the private part's declaration leaves it
  Object("X", T);
  const Reading R = Read_Name("X.C;");
  EXPECT_EQ(R.Result, nullptr);
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(R.Starting_With("??? "), (std::vector<std::string>{"??? Name_Of - type cycle at Q.T"}));
  EXPECT_EQ(R.Error, "none");
}

TEST_F(Names, ParentTypesOfInheritedOperations) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Rec = Record_Type("Rec", {});
  Data_Type* const Child = Data::New_Derived_Type(Kit::Ident("Child"), Region, Rec);
  Data_Type* const Sub = Subtype("Sub", Child);
  Data_Type* const Grandchild = Data::New_Derived_Type(Kit::Ident("Grandchild"), Region, Sub);
  Data_Type* const Pointer = Data::New_Access_Type(Kit::Ident("Pointer"), Region, Rec);
  Data_Type* const String = Array_Type("String", {Integer}, Data::Root_Character_Type());
  struct Row {
    Data_Type* Type;
    Data_Type* Parent;
  } const Rows[] = {
      {nullptr, nullptr}, {Integer, nullptr}, {Rec, nullptr},  {Child, Rec},
      {Sub, Child},       {Grandchild, Child}, {Pointer, Rec}, {String, nullptr},
  };
  for (const Row& Each : Rows) {
    EXPECT_EQ(Rules::Parent_Type_Of(Each.Type), Each.Parent) << Data::Full_Name_Of(Each.Type);
  }
}

TEST_F(Names, ParentTypeOfACycleOfSubtypesIsNone) {
  Data::Sub_Type* const A = Kit::Make<Data::Sub_Type>("A", Region);
  Data::Sub_Type* const B = Kit::Make<Data::Sub_Type>("B", Region);
  Data_Type* const C = Data::New_Derived_Type(Kit::Ident("C"), Region, A);
  A->Parent_Type = B;
  B->Parent_Type = A;
  const Kit::Log_Capture Capture;
  EXPECT_EQ(Rules::Parent_Type_Of(C), nullptr);
  EXPECT_EQ(Capture.Starting_With("??? ").size(), 1U);
}

// Skip_Name after an unresolved name: what it skips, traces and stops on.
// A parenthesised list is read as values, not skipped (nothing traced for
// it); a box is skipped; an operator after the name is the caller's.
TEST_F(Names, SkippingTable) {
  struct Row {
    const char* Text;  // the first token stands for the unresolved name
    std::vector<std::string> Traces;
    const char* Stop;
  } const Rows[] = {
      {"N ;", {}, ";"},
      {"N . A . B := 1;", {"START SKIP", "SKIP TOKEN .", "SKIP TOKEN A", "SKIP TOKEN .", "SKIP TOKEN B"}, ":="},
      {"N (A, B);", {"START SKIP"}, ";"},
      {"N (1 .. K) ;", {"START SKIP"}, ";"},
      {"N (new Y'(1), (others => 0), X => A) ;", {"START SKIP"}, ";"},
      {"N (A) (B) . C'Last ;", {"START SKIP", "SKIP TOKEN .", "SKIP TOKEN C", "SKIP TOKEN Last"}, ";"},
      {"N . G (<>) ;", {"START SKIP", "SKIP TOKEN .", "SKIP TOKEN G", "SKIP TOKEN (", "SKIP TOKEN <>", "SKIP TOKEN )"},
       ";"},
      {"N'First;", {"SKIP TOKEN First"}, ";"},
      {"N'Image (A);", {"SKIP TOKEN Image"}, ";"},
      {"N'(1);", {}, "'"},
      {"N (A) + B;", {"START SKIP"}, "+"},
      {"N (A) * B;", {"START SKIP"}, "*"},
      {"N + B;", {}, "+"},
      {"N . (A);", {"START SKIP", "SKIP TOKEN ."}, "("},
  };
  for (const Row& Each : Rows) {
    const Reading R = Read(Each.Text, [](Rules& P) {
      P.Advance();
      P.Skip_Name(nullptr);
      return nullptr;
    });
    std::vector<std::string> Expected;
    for (const std::string& Trace : Each.Traces) {
      Expected.push_back("%%% " + Trace);
    }
    EXPECT_EQ(R.Starting_With("%%% "), Expected) << Each.Text;
    EXPECT_EQ(R.Next, Each.Stop) << Each.Text;
    EXPECT_EQ(R.Error, "none") << Each.Text;
  }
}

// The list after an unresolved name is read once: the search for an
// inherited operation reads it (its first value's type has a parent, so the
// search is made), and the name goes on after it. Thirty such calls nested
// fit a small budget; read again for the skip, they would take 2^30
// readings.
TEST_F(Names, TheValuesOfAnUnresolvedCallAreReadOnce) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Y = Object("Y", Data::New_Derived_Type(Kit::Ident("D"), Region, Integer));
  std::string Text = "Y";
  for (int I = 0; I < 30; ++I) Text = "F" + std::to_string(I) + " (Y, " + Text + ")";
  Parser::Testing::Limit_Reading_Budget(100'000);
  const Reading R = Read_Name(Text + ";");
  EXPECT_EQ(R.Error, "none");
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(Link("Y", 31), Y);
  EXPECT_TRUE(Used(Y));
}

TEST_F(Names, AListThatEndsInsideASkippedNameIsAnEndOfFileError) {
  const Reading R = Read("N (A", [](Rules& P) {
    P.Advance();
    P.Skip_Name(nullptr);
    return nullptr;
  });
  EXPECT_EQ(R.Error, "END_OF_FILE_ERROR ' ' 1:4");
  EXPECT_TRUE(R.Starting_With("!!! PARSER EXCEPTION").empty());
}

}  // namespace

namespace {

TEST_F(Names, WithedUnitsAndTheirChildren) {
  Data::Package_Specification* const Lib = Library_Package("Lib");
  Data::Package_Specification* const Child = Library_Package("Child", Lib);
  Data_Type* const Integer = Integer_Type("Integer", Standard);
  Data_Type* const R = Object("R", Integer, Child);
  Data::With_Declaration* const Lib_With = With({Lib});
  Data::With_Declaration* const Child_With = With({Lib, Child});

  // Named alone: the unit itself; the with declaration linked, both used.
  const Reading Alone = Read_Name("Lib;");
  EXPECT_EQ(Alone.Result, Lib);
  EXPECT_EQ(Link("Lib"), Lib_With);
  EXPECT_TRUE(Used(Lib_With));
  EXPECT_TRUE(Used(Lib));

  // No with clause names Lib.Child.R: the selector is read again inside
  // Lib.Child.
  const Reading Selected = Read_Name("Lib.Child.R;");
  EXPECT_EQ(Selected.Result, Integer);
  EXPECT_EQ(Selected.Next, ";");
  EXPECT_EQ(Link("Child"), Child_With);
  EXPECT_EQ(Link("R"), R);
  EXPECT_TRUE(Used(R));

  // A character literal after a unit, also after a with-ed unit's name (read
  // inside the unit, which is used); an operator symbol it does not declare.
  Package("Inner");
  EXPECT_EQ(Read_Name("Inner.'x';").Result, Data::Root_Character_Type());
  Lib->Used = false;
  const Reading Literal = Read_Name("Lib.'x';");
  EXPECT_EQ(Literal.Result, Data::Root_Character_Type());
  EXPECT_EQ(Literal.Next, ";");
  EXPECT_TRUE(Used(Lib));
  const Reading Operator = Read_Name("Lib.\"+\";");
  EXPECT_EQ(Operator.Result, nullptr);
  EXPECT_EQ(Operator.Next, ";");
}

TEST_F(Names, NamesThroughAnInstanceGiveViews) {
  Data::Formal_Block* const Formals = Data::New_Formal_Block(Region);
  Data::Generic_Package_Declaration* const Generic =
      Data::New_Generic_Package_Declaration(Kit::Ident("Gen"), Region, Formals);
  Data_Type* const Item = Integer_Type("Item", Generic);
  auto* const Inst = Kit::Declare<Data::Package_Instantiation>("Inst", Region);
  Inst->Generic = Generic;

  const Reading R = Read_Name("Inst.Item;");
  const auto* View = Data::As<Data::Instantiated_Item>(R.Result);
  ASSERT_NE(View, nullptr);
  EXPECT_EQ(View->Item, Item);
  EXPECT_EQ(View->Instance, Inst);
  EXPECT_EQ(Link("Inst"), Inst);
  EXPECT_EQ(Link("Item"), Item);

  const Reading Alone = Read_Name("Inst;");
  View = Data::As<Data::Instantiated_Item>(Alone.Result);
  ASSERT_NE(View, nullptr);
  EXPECT_EQ(View->Item, Generic);
}

// A generic unit's name in front of ";" (as after "is new"): for a generic
// procedure the declaration itself, Last_Identifier its token, which stays
// unlinked, and the reading past it.
TEST_F(Names, AGenericSubprogramNameBeforeTheSemicolon) {
  Data::New_Generic_Subprogram_Declaration(Kit::Ident("G"), Region, Data::New_Formal_Block(Region),
                                           Data::To_Profile(Data::List{}));
  Data_Type* const G = Declared("G");
  ASSERT_TRUE(Data::Is<Data::Generic_Subprogram_Declaration>(G));
  Identifier* Last = nullptr;
  const Reading R = Read("G;", [&](Rules& P) {
    Data_Type* const Found = P.Parse_Generic_Unit_Name(Region);
    Last = P.Last_Identifier;
    return Found;
  });
  EXPECT_EQ(R.Result, G);
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(R.Error, "none");
  EXPECT_EQ(Last, Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "G"));
  EXPECT_EQ(Link("G"), nullptr);
}

TEST_F(Names, ExceptionsAndTaskObjects) {
  auto* const Oops = Kit::Declare<Data::Exception_Object>("Oops", Region);
  const Reading Exception = Read_Name("Oops;");
  EXPECT_EQ(Exception.Result, Oops);
  EXPECT_FALSE(Exception.No_Name_Seen);

  Data::Task_Declaration* const Worker = Data::New_Task_Type(Kit::Ident("Worker"), Region, Data::List{});
  Data_Type* const Worker_Type = Declared("Worker");
  ASSERT_TRUE(Data::Is<Data::Task_Type>(Worker_Type));
  Identifier* const Start_Name = Kit::Ident("Start");
  Data::New_Entry_Declaration(Start_Name, Worker, Data::To_Profile(Data::List{}), nullptr);
  Object("T", Worker_Type);
  // T.Start: the task type, its declaration, the entry and its call.
  const Reading Entry_Name = Read_Name("T.Start;");
  EXPECT_EQ(Entry_Name.Error, "none");
  EXPECT_EQ(Entry_Name.Next, ";");
  EXPECT_EQ(Link("T"), Declared("T"));
  EXPECT_EQ(Link("Start"), Start_Name->Data);
}

}  // namespace

namespace {

TEST_F(Names, IndexingSlicesAndConversions) {
  Data_Type* const Integer = Integer_Type("Integer");
  Subtype("Small", Integer);
  Data_Type* const Vector = Array_Type("Vector", {Integer}, Integer);
  Data_Type* const Matrix = Array_Type("Matrix", {Integer, Integer}, Vector);
  Object("A", Vector);
  Object("M", Matrix);
  Object("I", Integer);
  struct Row {
    const char* Text;
    Data_Type* Result;
    const char* Next;
    const char* Error;
  } const Rows[] = {
      {"A (1);", Integer, ";", "none"},
      {"A (I);", Integer, ";", "none"},
      {"A (1 .. 3);", Vector, ";", "none"},
      {"A (Small);", Vector, ";", "none"},  // an index that is no value
      {"Vector (A);", Vector, ";", "none"},  // a type name: a conversion
      {"M (1, 2);", Vector, ";", "none"},
      {"M (1, 2) (3);", Integer, ";", "none"},
      {"A (1 .. 3) (2);", Integer, ";", "none"},
      {"M (1, 2, 3);", nullptr, "<end>", "SYNTAX_ERROR ',' 1:8"},
      {"A (1;", nullptr, "<end>", "SYNTAX_ERROR ';' 1:5"},
      {"Integer (I);", Integer, ";", "none"},
  };
  for (const Row& Each : Rows) {
    const Reading R = Read_Name(Each.Text);
    EXPECT_EQ(R.Error, Each.Error) << Each.Text;
    if (R.Error == "none") {
      EXPECT_EQ(R.Result, Each.Result) << Each.Text;
      EXPECT_EQ(R.Next, Each.Next) << Each.Text;
    }
  }
  EXPECT_EQ(Read_Name("A (1 .. 3);").Last_Operand, Data::Root_Integer_Type());
  EXPECT_TRUE(Read_Name("Integer (I);").No_Name_Seen);  // a conversion is a value
}

TEST_F(Names, AListCutRightAfterANameIsAnEndOfFileError) {
  Object("X", Integer_Type("Integer"));
  const Reading R = Read_Name("X");
  EXPECT_EQ(R.Error, "END_OF_FILE_ERROR ' ' 1:1");
  EXPECT_TRUE(R.Starting_With("!!! PARSER EXCEPTION").empty());
}

// Names nested in the index expressions of names: each level holds a level
// of the depth counter, so a deep nest ends the parse instead of the stack.
TEST_F(Names, NestedNamesAreBoundedByTheNestingLimit) {
  Data_Type* const Integer = Integer_Type("Integer");
  Object("A", Array_Type("Vector", {Integer}, Integer));
  const auto Nest = [](int Levels) {
    std::string Text;
    for (int I = 0; I < Levels; ++I) {
      Text += "A (";
    }
    Text += "1";
    Text += std::string(static_cast<std::size_t>(Levels), ')');
    return Text + ";";
  };
  const Reading Shallow = Read_Name(Nest(100));
  EXPECT_EQ(Shallow.Error, "none");
  EXPECT_EQ(Shallow.Result, Integer);
  EXPECT_EQ(Shallow.Next, ";");

  const Reading Deep = Read_Name(Nest(Parser::Nesting_Limit + 10));
  EXPECT_EQ(Deep.Error.rfind("NOT_IMPLEMENTED", 0), 0U) << Deep.Error;
  EXPECT_EQ(Deep.Starting_With("!!! ").front(), "!!! Nesting limit");
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

}  // namespace

namespace {

// A.B.X in the child unit A.B.C: outward to A through the parent units, then
// down the chain again to B, where X is.
TEST_F(Names, AnExpandedNameFromARootUnitDownToTheRegion) {
  Data::Package_Specification* const A = Library_Package("A");
  Data::Package_Specification* const B = Library_Package("B", A);
  Data::Package_Specification* const C = Library_Package("C", B);
  Data_Type* const Integer = Integer_Type("Integer", Standard);
  Data_Type* const X = Object("X", Integer, B);
  const Reading R = Read_Name("A.B.X;", nullptr, C);
  EXPECT_EQ(R.Result, Integer);
  EXPECT_EQ(Link("A"), A);
  EXPECT_EQ(Link("B"), B);
  EXPECT_EQ(Link("X"), X);
  EXPECT_TRUE(Used(X));
}

// Names in a context clause (no region): a with-ed unit is linked to its
// with declaration; the parent unit's name is linked but alone gives
// nothing, and nothing is skipped.
TEST_F(Names, NamesInAContextClause) {
  Data::Package_Specification* const Parent = Library_Package("Parent");
  Data::Package_Specification* const Other = Library_Package("Other");
  Data::With_Declaration* const Other_With = With({Other});
  Ancestors = {Parent};

  const Reading Withed = Read_Name_Without_Region("Other;");
  EXPECT_EQ(Withed.Result, Other);
  EXPECT_EQ(Link("Other"), Other_With);
  EXPECT_TRUE(Used(Other_With));

  const Reading Ancestor = Read_Name_Without_Region("Parent;");
  EXPECT_EQ(Ancestor.Result, nullptr);
  EXPECT_EQ(Link("Parent"), Parent);
  EXPECT_FALSE(Used(Parent));
  EXPECT_EQ(Ancestor.Next, ";");
  EXPECT_TRUE(Ancestor.Starting_With("%%% ").empty());
}

}  // namespace
