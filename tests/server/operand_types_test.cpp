// The type of an operand that decides among homographs, end to end
// (ada95-server as a child process): an expression joined by an adding or
// multiplying operator of the user's, an allocator. Each unit is clean
// under S, and R at each call answers the homograph the compiler chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Operand_Types_Test : public Testing::Placed_Tree {
 protected:
  Operand_Types_Test() : Placed_Tree("OperandTypes") {}
};

// A package of a private type with adding and multiplying operators of its
// own that mix it with integers, and two homographs that take either.
const std::string MI_Spec =
    "package MI is\n"                                                      // 1
    "   type Multi is private;\n"                                          // 2
    "   subtype Basic is Integer;\n"                                       // 3
    "   function \"+\" (A : Multi; B : Basic) return Multi;\n"             // 4
    "   function \"+\" (A, B : Multi) return Multi;\n"                     // 5
    "   function \"*\" (A : Basic; B : Multi) return Multi;\n"             // 6
    "   function \"/\" (A : Multi; B : Basic) return Multi;\n"             // 7
    "   function \"-\" (A : Multi; B : Basic) return Basic;\n"             // 8
    "   procedure Fill (What : out Multi; With_Smaller : Multi);\n"        // 9
    "   procedure Fill (What : out Multi; With_Basic : Basic);\n"          // 10
    "private\n"                                                            // 11
    "   type Multi is record\n"                                            // 12
    "      N : Integer := 0;\n"                                            // 13
    "   end record;\n"                                                     // 14
    "end MI;\n";

// Where a visible function of the user's for an adding or multiplying
// operator takes the operands' types, its result is the expression's type:
// an integer beside a Multi makes a Multi (through nested terms, a
// parenthesised one and a power too), and a "-" that gives a Basic makes a
// Basic; where none does, the predefined operator's integer stands. Each
// operator so called is used: A lists none of them.
TEST_F(Operand_Types_Test, AnOperatorOfTheUsersGivesItsResultType) {
  Put("mi.ads", MI_Spec);
  Put("use_mi.adb",
      "with MI; use MI;\n"                                                 // 1
      "procedure Use_MI is\n"                                              // 2
      "   I, J : Multi;\n"                                                 // 3
      "   N : Integer := 2;\n"                                             // 4
      "begin\n"                                                            // 5
      "   Fill (J, I + 1);\n"                                              // 6
      "   Fill (J, 3 * I);\n"                                              // 7
      "   Fill (J, (3 * I + 1) / 2);\n"                                    // 8
      "   Fill (J, I + I);\n"                                              // 9
      "   Fill (J, N + 1);\n"                                              // 10
      "   Fill (J, 2 * N * I + N * 4);\n"                                  // 11
      "   Fill (J, I - 1);\n"                                              // 12
      "   Fill (J, N ** 2 * I);\n"                                         // 13
      "end Use_MI;\n");
  Client C("OperandTypes");
  Check_Choices(C, {"use_mi.adb"},
                {{{"use_mi.adb", 6, "Fill"}, {"mi.ads", 9, "Fill"}, "a Multi plus an integer"},
                 {{"use_mi.adb", 7, "Fill"}, {"mi.ads", 9, "Fill"}, "an integer times a Multi"},
                 {{"use_mi.adb", 8, "Fill"}, {"mi.ads", 9, "Fill"}, "a parenthesised Multi divided"},
                 {{"use_mi.adb", 9, "Fill"}, {"mi.ads", 9, "Fill"}, "two Multis added"},
                 {{"use_mi.adb", 10, "Fill"}, {"mi.ads", 10, "Fill"}, "integers added"},
                 {{"use_mi.adb", 11, "Fill"}, {"mi.ads", 9, "Fill"}, "terms of integers and a Multi"},
                 {{"use_mi.adb", 12, "Fill"}, {"mi.ads", 10, "Fill"}, "an operator that gives a Basic"},
                 {{"use_mi.adb", 13, "Fill"}, {"mi.ads", 9, "Fill"}, "a power times a Multi"}});
  EXPECT_EQ(Unused(C, "mi.ads"), Replies{});
}

// An allocator fits an access type only when the type it designates covers
// the allocated type: the same type, or a class-wide type of an ancestor.
// The homograph that takes such an access type is called, whichever is
// declared last.
TEST_F(Operand_Types_Test, AnAllocatorFitsTheAccessTypesThatCoverItsType) {
  Put("tests_base.ads",
      "package Tests_Base is\n"                                            // 1
      "   type Test is abstract tagged null record;\n"                     // 2
      "   type Test_Class_Access is access all Test'Class;\n"              // 3
      "   type Suite is new Test with null record;\n"                      // 4
      "   type Suite_Access is access all Suite;\n"                        // 5
      "   type Case_T is abstract new Test with null record;\n"            // 6
      "   procedure Add (S : in out Suite; T : Test_Class_Access);\n"      // 7
      "   procedure Add (S : in out Suite; T : Suite_Access);\n"           // 8
      "   procedure Put (S : in out Suite; T : Suite_Access);\n"           // 9
      "   procedure Put (S : in out Suite; T : Test_Class_Access);\n"      // 10
      "   type Int_Access is access Integer;\n"                            // 11
      "   type Real_Access is access Float;\n"                             // 12
      "   procedure Keep (X : Int_Access);\n"                              // 13
      "   procedure Keep (X : Real_Access);\n"                             // 14
      "end Tests_Base;\n");
  Put("my_case.ads",
      "with Tests_Base;\n"                                                 // 1
      "package My_Case is\n"                                               // 2
      "   type T is new Tests_Base.Case_T with null record;\n"             // 3
      "end My_Case;\n");
  Put("use_alloc.adb",
      "with Tests_Base; use Tests_Base;\n"                                 // 1
      "with My_Case;\n"                                                    // 2
      "procedure Use_Alloc is\n"                                           // 3
      "   S : Suite;\n"                                                    // 4
      "begin\n"                                                            // 5
      "   Add (S, new My_Case.T);\n"                                       // 6
      "   Put (S, new My_Case.T);\n"                                       // 7
      "   Keep (new Integer'(3));\n"                                       // 8
      "   Keep (new Float);\n"                                             // 9
      "end Use_Alloc;\n");
  Client C("OperandTypes");
  Check_Choices(C, {"use_alloc.adb"},
                {{{"use_alloc.adb", 6, "Add"}, {"tests_base.ads", 7, "Add"}, "class-wide access declared first"},
                 {{"use_alloc.adb", 7, "Put"}, {"tests_base.ads", 10, "Put"}, "class-wide access declared last"},
                 {{"use_alloc.adb", 8, "Keep"}, {"tests_base.ads", 13, "Keep"}, "an integer allocated"},
                 {{"use_alloc.adb", 9, "Keep"}, {"tests_base.ads", 14, "Keep"}, "a float allocated"}});
}

// Where the allocated type, or one of its ancestors, is of a unit that is
// not on the path (Framework and Mid_Missing are not: the compiler takes
// both as types derived from Tests_Base.Test), the access types it fits
// are not known: a call among homographs that only that type could decide
// is left unresolved, without an error, as a call whose actual denotes
// nothing; a call of a single homograph is still that homograph's, and
// every other name of the file answers.
TEST_F(Operand_Types_Test, AnAllocatorOfATypeNotReadDecidesNoCall) {
  Put("tests_base.ads",
      "package Tests_Base is\n"                                            // 1
      "   type Test is abstract tagged null record;\n"                     // 2
      "   type Test_Class_Access is access all Test'Class;\n"              // 3
      "   type Suite is new Test with null record;\n"                      // 4
      "   type Suite_Access is access all Suite;\n"                        // 5
      "   procedure Add (S : in out Suite; T : Test_Class_Access);\n"      // 6
      "   procedure Add (S : in out Suite; T : Suite_Access);\n"           // 7
      "   procedure Add_One (S : in out Suite; T : Test_Class_Access);\n"  // 8
      "end Tests_Base;\n");
  Put("kit.ads",
      "with Mid_Missing;\n"                                                // 1
      "package Kit is\n"                                                   // 2
      "   type Case_T is new Mid_Missing.Mid with private;\n"              // 3
      "private\n"                                                          // 4
      "   type Case_T is new Mid_Missing.Mid with null record;\n"          // 5
      "end Kit;\n");
  Put("my_case.ads",
      "with Framework;\n"                                                  // 1
      "with Kit;\n"                                                        // 2
      "package My_Case is\n"                                               // 3
      "   type T is new Framework.Case_T with null record;\n"              // 4
      "   type K is new Kit.Case_T with null record;\n"                    // 5
      "end My_Case;\n");
  Put("use_alloc.adb",
      "with Tests_Base; use Tests_Base;\n"                                 // 1
      "with Framework;\n"                                                  // 2
      "with My_Case;\n"                                                    // 3
      "procedure Use_Alloc is\n"                                           // 4
      "   S : Suite;\n"                                                    // 5
      "begin\n"                                                            // 6
      "   Add (S, new My_Case.T);\n"                                       // 7
      "   Add (S, new My_Case.K);\n"                                       // 8
      "   Add (S, new Framework.Case_T);\n"                                // 9
      "   Add_One (S, new My_Case.T);\n"                                   // 10
      "end Use_Alloc;\n");
  Client C("OperandTypes");
  Check_Choices(C, {"use_alloc.adb"},
                {{{"use_alloc.adb", 5, "Suite"}, {"tests_base.ads", 4, "Suite"}, "a name before the calls"},
                 {{"use_alloc.adb", 7, "S"}, {"use_alloc.adb", 5, "S"}, "an actual beside the allocator"},
                 {{"use_alloc.adb", 8, "K"}, {"my_case.ads", 5, "K"}, "the allocated type"},
                 {{"use_alloc.adb", 10, "Add_One"}, {"tests_base.ads", 8, "Add_One"}, "a single homograph"},
                 {{"use_alloc.adb", 10, "S"}, {"use_alloc.adb", 5, "S"}, "a name after the calls"}});
  for (const int Line : {7, 8, 9}) {
    EXPECT_EQ(R(C, Path("use_alloc.adb"), Line, 4), ".") << "Add on line " << Line;
  }
}

// A package of a private type with an operator "<" that makes one of a
// string and an integer, and homographs that tell a Pair from a list of
// them, a String from a Wide_String.
const std::string Pairs_Spec =
    "package Pairs is\n"                                                  // 1
    "   type Pair is private;\n"                                          // 2
    "   type List is array (Natural range <>) of Pair;\n"                 // 3
    "   function \"<\" (A : String; V : Integer) return Pair;\n"          // 4
    "   procedure Start (Tag : String; A : List);\n"                      // 5
    "   procedure Start (Tag : String; A : Pair);\n"                      // 6
    "   procedure To_Text (S : String);\n"                                // 7
    "   procedure To_Text (S : Wide_String);\n"                           // 8
    "private\n"                                                           // 9
    "   type Pair is record\n"                                            // 10
    "      A, V : Integer := 0;\n"                                        // 11
    "   end record;\n"                                                    // 12
    "end Pairs;\n";

// A relational operator of the user's whose operands are of two types
// makes its result where that is expected: each operand is taken by its own
// parameter. Under the GNAT mode 'Img is a String, so the String homograph
// is called, not the Wide_String one.
TEST_F(Operand_Types_Test, ARelationOfTwoTypesAndImgGiveTheirTypes) {
  Put("pairs.ads", Pairs_Spec);
  Put("pairs_user.adb",
      "with Pairs; use Pairs;\n"                                          // 1
      "procedure Pairs_User is\n"                                         // 2
      "   N : Integer := 1;\n"                                            // 3
      "begin\n"                                                           // 4
      "   Start (\"b\", \"k\" < N);\n"                                    // 5
      "   To_Text (N'Img);\n"                                             // 6
      "end Pairs_User;\n");
  Client C("OperandTypes");
  EXPECT_EQ(C.Request("X Gnat_95"), Replies{"."});
  Check_Choices(C, {"pairs_user.adb"},
                {{{"pairs_user.adb", 5, "Start"}, {"pairs.ads", 6, "Start"}, "a string less than an integer"},
                 {{"pairs_user.adb", 6, "To_Text"}, {"pairs.ads", 7, "To_Text"}, "'Img is a String"}});
}

// A membership test's left operand is of the type of its range or subtype
// mark, not the Boolean that the condition expects of the whole test: two
// homographs that differ only in their result (a record whose component A
// is an Integer, a Boolean or a Color) are told apart by it, in the
// condition of an if, an elsif, a while, an exit, with "not in", a subtype
// mark, a range of literals, beside a relational operator or "or else". R
// answers the homograph the compiler chooses; A lists the others.
TEST_F(Operand_Types_Test, AMembershipsLeftOperandIsOfItsRangesType) {
  Put("recs.ads",
      "package Recs is\n"                                                 // 1
      "   type Color is (Red, Green, Blue);\n"                            // 2
      "   subtype Warm is Color range Red .. Green;\n"                    // 3
      "   type Int_Rec is record\n"                                       // 4
      "      A : Integer;\n"                                              // 5
      "   end record;\n"                                                  // 6
      "   type Bool_Rec is record\n"                                      // 7
      "      A : Boolean;\n"                                              // 8
      "   end record;\n"                                                  // 9
      "   type Color_Rec is record\n"                                     // 10
      "      A : Color;\n"                                                // 11
      "   end record;\n"                                                  // 12
      "   function Func (X : Integer) return Int_Rec;\n"                  // 13
      "   function Func (X : Integer) return Bool_Rec;\n"                 // 14
      "   function Pick (X : Integer) return Color_Rec;\n"                // 15
      "   function Pick (X : Integer) return Int_Rec;\n"                  // 16
      "end Recs;\n");
  Put("tests.adb",
      "with Recs; use Recs;\n"                                            // 1
      "procedure Tests (N : Integer) is\n"                                // 2
      "   B : Boolean;\n"                                                 // 3
      "begin\n"                                                           // 4
      "   if Func (3).A in 1 .. N then\n"                                 // 5
      "      null;\n"                                                     // 6
      "   elsif Pick (N).A in Red .. Green then\n"                        // 7
      "      null;\n"                                                     // 8
      "   end if;\n"                                                      // 9
      "   while Func (N).A not in Positive loop\n"                        // 10
      "      exit when Pick (2).A not in Warm;\n"                         // 11
      "   end loop;\n"                                                    // 12
      "   loop\n"                                                         // 13
      "      exit when Func (1).A in Natural and N > 2;\n"                // 14
      "   end loop;\n"                                                    // 15
      "   B := Pick (4).A in Blue .. Blue or else N = Func (6).A;\n"      // 16
      "end Tests;\n");
  const Place Int_Func{"recs.ads", 13, "Func"};
  const Place Color_Pick{"recs.ads", 15, "Pick"};
  const Place Int_A{"recs.ads", 5, "A"};
  const Place Color_A{"recs.ads", 11, "A"};
  Client C("OperandTypes");
  Check_Choices(C, {"tests.adb"},
                {{{"tests.adb", 5, "Func"}, Int_Func, "in a range whose upper bound is an Integer"},
                 {{"tests.adb", 5, "A"}, Int_A, "its component"},
                 {{"tests.adb", 7, "Pick"}, Color_Pick, "in a range of literals, an elsif"},
                 {{"tests.adb", 7, "A"}, Color_A, "its component"},
                 {{"tests.adb", 10, "Func"}, Int_Func, "not in a subtype mark, a while"},
                 {{"tests.adb", 11, "Pick"}, Color_Pick, "not in a subtype of an enumeration type, an exit"},
                 {{"tests.adb", 14, "Func"}, Int_Func, "in a subtype mark, and a relation beside"},
                 {{"tests.adb", 16, "Pick"}, Color_Pick, "in a range of one literal, an assignment"},
                 {{"tests.adb", 16, "Func"}, Int_Func, "the right operand of a relation"}});
  EXPECT_EQ(Unused(C, "tests.adb"), Sorted_Locations({{"recs.ads", 8, "A"},
                                                      {"recs.ads", 14, "Func"},
                                                      {"recs.ads", 16, "Pick"}}));
}

// The operands of a relation decide each other: of homographs that differ
// only in their result, the one whose result makes the relation legal is
// called, on either side of the operator, against a string, character,
// integer or real literal, "null", or an object of a known type, wherever a
// relation stands (an initial value, a default, a return, an assignment, a
// qualified expression, a condition of an if, a while or an exit, an
// actual positional and named, beside "and" and "or else", a membership's
// left operand). The homographs only tried are never marked used: A lists
// them all, and an object named in such a relation inside the actual of
// homographs is used.
TEST_F(Operand_Types_Test, TheOperandsOfARelationDecideEachOther) {
  Put("rel.ads",
      "package Rel is\n"                                                    // 1
      "   type List is private;\n"                                          // 2
      "   type Cell is access Integer;\n"                                   // 3
      "   function Get_Element (L : List; Index : Positive) return String;\n"  // 4
      "   function Get_Element (L : List; Index : Positive) return List;\n"    // 5
      "   function Get return Integer;\n"                                   // 6
      "   function Get return Float;\n"                                     // 7
      "   function Val return Float;\n"                                     // 8
      "   function Val return Integer;\n"                                   // 9
      "   function Ch return Character;\n"                                  // 10
      "   function Ch return Integer;\n"                                    // 11
      "   function Ptr return Cell;\n"                                      // 12
      "   function Ptr return Integer;\n"                                   // 13
      "private\n"                                                           // 14
      "   type List is null record;\n"                                      // 15
      "end Rel;\n");
  Put("rel_use.adb",
      "with Rel; use Rel;\n"                                                  // 1
      "procedure Rel_Use is\n"                                                // 2
      "   A : List;\n"                                                        // 3
      "   I : Integer := 0;\n"                                                // 4
      "   X : Float := 0.0;\n"                                                // 5
      "   B : Boolean := Get_Element (A, 1) = \"use\";\n"                     // 6
      "   procedure Take (Flag : Boolean) is\n"                               // 7
      "   begin\n"                                                            // 8
      "      B := Flag;\n"                                                    // 9
      "   end Take;\n"                                                        // 10
      "   procedure Take (N : Integer) is\n"                                  // 11
      "   begin\n"                                                            // 12
      "      B := N > 0;\n"                                                   // 13
      "   end Take;\n"                                                        // 14
      "   Only : List;\n"                                                     // 15
      "   procedure Dflt (Flag : Boolean := Ch = 'x') is\n"                   // 16
      "   begin\n"                                                            // 17
      "      B := Flag;\n"                                                    // 18
      "   end Dflt;\n"                                                        // 19
      "   function Ret return Boolean is\n"                                   // 20
      "   begin\n"                                                            // 21
      "      return Ptr = null;\n"                                            // 22
      "   end Ret;\n"                                                         // 23
      "begin\n"                                                               // 24
      "   B := Get > 2;\n"                                                    // 25
      "   B := 2.5 < Val;\n"                                                  // 26
      "   B := Rel.Get_Element (A, 1) /= \"use\";\n"                          // 27
      "   if Get > 2 then\n"                                                  // 28
      "      null;\n"                                                         // 29
      "   end if;\n"                                                          // 30
      "   while Val <= 2.5 loop\n"                                            // 31
      "      exit when Ch = 'x';\n"                                           // 32
      "      exit when null = Ptr;\n"                                         // 33
      "   end loop;\n"                                                        // 34
      "   Take (Get >= I);\n"                                                 // 35
      "   Take (Flag => X < Val);\n"                                          // 36
      "   Take (Get_Element (A, 1) = \"use\" and I = Get);\n"                 // 37
      "   Take (Ch = 'x' or else X /= Val);\n"                                // 38
      "   B := I = Get;\n"                                                    // 39
      "   B := Boolean'(Val = X);\n"                                          // 40
      "   B := Get in 0 .. I;\n"                                              // 41
      "   B := Val not in Float;\n"                                           // 42
      "   Take (Get_Element (Only, 1) = \"use\");\n"                          // 43
      "end Rel_Use;\n");                                                      // 44
  const Place String_Element{"rel.ads", 4, "Get_Element"};
  const Place Integer_Get{"rel.ads", 6, "Get"};
  const Place Float_Val{"rel.ads", 8, "Val"};
  const Place Character_Ch{"rel.ads", 10, "Ch"};
  const Place Cell_Ptr{"rel.ads", 12, "Ptr"};
  Client C("OperandTypes");
  Check_Choices(
      C, {"rel_use.adb"},
      {{{"rel_use.adb", 6, "Get_Element"}, String_Element, "left of a string literal, an initial value"},
       {{"rel_use.adb", 16, "Ch"}, Character_Ch, "left of a character literal, a default"},
       {{"rel_use.adb", 22, "Ptr"}, Cell_Ptr, "left of null, a return"},
       {{"rel_use.adb", 25, "Get"}, Integer_Get, "left of an integer literal, an assignment"},
       {{"rel_use.adb", 26, "Val"}, Float_Val, "right of a real literal"},
       {{"rel_use.adb", 27, "Get_Element"}, String_Element, "a selected name, /="},
       {{"rel_use.adb", 28, "Get"}, Integer_Get, "an if's condition"},
       {{"rel_use.adb", 31, "Val"}, Float_Val, "a while's condition, <="},
       {{"rel_use.adb", 32, "Ch"}, Character_Ch, "an exit's condition"},
       {{"rel_use.adb", 33, "Ptr"}, Cell_Ptr, "right of null"},
       {{"rel_use.adb", 35, "Get"}, Integer_Get, "left of an Integer object, a positional actual"},
       {{"rel_use.adb", 36, "Val"}, Float_Val, "right of a Float object, a named actual"},
       {{"rel_use.adb", 37, "Get_Element"}, String_Element, "before \"and\""},
       {{"rel_use.adb", 37, "Get"}, Integer_Get, "after \"and\", right of an Integer object"},
       {{"rel_use.adb", 38, "Ch"}, Character_Ch, "before \"or else\""},
       {{"rel_use.adb", 38, "Val"}, Float_Val, "after \"or else\", /="},
       {{"rel_use.adb", 39, "Get"}, Integer_Get, "right of an Integer object"},
       {{"rel_use.adb", 40, "Val"}, Float_Val, "left of a Float object, a qualified expression"},
       {{"rel_use.adb", 41, "Get"}, Integer_Get, "a membership's left operand, an Integer range"},
       {{"rel_use.adb", 42, "Val"}, Float_Val, "a membership's left operand, a subtype mark"},
       {{"rel_use.adb", 43, "Get_Element"}, String_Element, "the actual of homographs"}});
  const std::vector<std::string> Unused_Lines = Unused(C, "rel_use.adb");
  for (const Place& Tried : std::vector<Place>{{"rel.ads", 5, "Get_Element"},
                                               {"rel.ads", 7, "Get"},
                                               {"rel.ads", 9, "Val"},
                                               {"rel.ads", 11, "Ch"},
                                               {"rel.ads", 13, "Ptr"}}) {
    EXPECT_EQ(std::count(Unused_Lines.begin(), Unused_Lines.end(), Location(Tried)), 1)
        << "A lists " << Tried.Word << " of line " << Tried.Line;
  }
  // Only is named in no reading but those of the actual of line 43.
  Expect_Unlisted(C, "rel_use.adb",
                  {String_Element, Integer_Get, Float_Val, Character_Ch, Cell_Ptr, {"rel_use.adb", 15, "Only"}});
}

// A membership test's left operand is of its range's type (RM 4.5.2): of
// homographs that differ only in their result, a range of character
// literals takes the Character one, in an assignment and an exit's
// condition, with "not in"; a range holding a call takes the one of the
// call's type. A discriminant constraint's value is an expression, a
// relation or a membership test among others, read with the
// discriminant's type expected, positional or named.
TEST_F(Operand_Types_Test, AMembershipsRangeAndADiscriminantDecideTheOperands) {
  Put("marks.ads",
      "package Marks is\n"                                       // 1
      "   function Ch return Character;\n"                       // 2
      "   function Ch return Integer;\n"                         // 3
      "   function Get return Integer;\n"                        // 4
      "   function Get return Float;\n"                          // 5
      "   type Flagged (On : Boolean) is null record;\n"         // 6
      "end Marks;\n");
  Put("marks_use.adb",
      "with Marks; use Marks;\n"                                 // 1
      "procedure Marks_Use (B : out Boolean) is\n"               // 2
      "begin\n"                                                  // 3
      "   B := Ch in 'a' .. 'z';\n"                              // 4
      "   loop\n"                                                // 5
      "      exit when Ch not in 'a' .. 'z';\n"                  // 6
      "   end loop;\n"                                           // 7
      "   B := Get in 0 .. Integer'Last;\n"                      // 8
      "   B := Get not in Float'(0.0) .. 1.0;\n"                 // 9
      "end Marks_Use;\n");
  Put("flags_use.adb",
      "with Marks; use Marks;\n"                                 // 1
      "procedure Flags_Use is\n"                                 // 2
      "   X : Flagged (Ch = 'x');\n"                             // 3
      "   Y : Flagged (On => Get > 2);\n"                        // 4
      "   Z : Flagged (Get in 1 .. Integer'(3));\n"              // 5
      "begin\n"                                                  // 6
      "   null;\n"                                               // 7
      "end Flags_Use;\n");
  const Place Character_Ch{"marks.ads", 2, "Ch"};
  const Place Integer_Get{"marks.ads", 4, "Get"};
  Client C("OperandTypes");
  Check_Choices(C, {"marks_use.adb", "flags_use.adb"},
                {{{"marks_use.adb", 4, "Ch"}, Character_Ch, "a range of character literals, an assignment"},
                 {{"marks_use.adb", 6, "Ch"}, Character_Ch, "not in, an exit's condition"},
                 {{"marks_use.adb", 8, "Get"}, Integer_Get, "an Integer range"},
                 {{"marks_use.adb", 9, "Get"}, {"marks.ads", 5, "Get"}, "a Float range, not in"},
                 {{"flags_use.adb", 3, "Ch"}, Character_Ch, "a positional discriminant"},
                 {{"flags_use.adb", 4, "Get"}, Integer_Get, "a named discriminant"},
                 {{"flags_use.adb", 5, "Get"}, Integer_Get, "a membership as a discriminant"}});
}

// The operands of an arithmetic operator or of "&" decide each other as a
// relation's do: a first operand that chose among its homographs with no
// type expected is read again with the type of a later operand it shares
// no operator with (a literal is of a type of its class; a character joined
// by "&" asks for a string), wherever no type is expected: a relation's
// operand on either side, a membership's, a conversion's, a condition.
TEST_F(Operand_Types_Test, TheOperandsOfAnOperatorDecideEachOther) {
  Put("pairs.ads",
      "package Pairs is\n"                                                 // 1
      "   function Get return Integer;\n"                                  // 2
      "   function Get return Float;\n"                                    // 3
      "   type List is private;\n"                                         // 4
      "   function Element (L : List; Index : Positive) return String;\n"  // 5
      "   function Element (L : List; Index : Positive) return List;\n"    // 6
      "private\n"                                                          // 7
      "   type List is null record;\n"                                     // 8
      "end Pairs;\n");
  Put("pairs_use.adb",
      "with Pairs; use Pairs;\n"                                           // 1
      "procedure Pairs_Use (A : List; B : out Boolean; I : out Integer) is\n"  // 2
      "begin\n"                                                            // 3
      "   B := Get * 2 = 4;\n"                                             // 4
      "   B := Get * 2 in 1 .. 2;\n"                                       // 5
      "   I := Integer (Get * 2);\n"                                       // 6
      "   if Get - 1 > 0 then\n"                                           // 7
      "      B := 4 = Get * 2;\n"                                          // 8
      "   end if;\n"                                                       // 9
      "   B := Get + I /= 3;\n"                                            // 10
      "   B := Element (A, 1) & \"x\" = \"usex\";\n"                         // 11
      "   B := Element (A, 1) & 'x' = \"usex\";\n"                          // 12
      "end Pairs_Use;\n");
  const Place Integer_Get{"pairs.ads", 2, "Get"};
  const Place String_Element{"pairs.ads", 5, "Element"};
  Client C("OperandTypes");
  Check_Choices(C, {"pairs_use.adb"},
                {{{"pairs_use.adb", 4, "Get"}, Integer_Get, "a relation's left operand, an integer literal"},
                 {{"pairs_use.adb", 5, "Get"}, Integer_Get, "a membership's left operand"},
                 {{"pairs_use.adb", 6, "Get"}, Integer_Get, "a conversion's operand"},
                 {{"pairs_use.adb", 7, "Get"}, Integer_Get, "an if's condition"},
                 {{"pairs_use.adb", 8, "Get"}, Integer_Get, "a relation's right operand"},
                 {{"pairs_use.adb", 10, "Get"}, Integer_Get, "an Integer object as the other operand"},
                 {{"pairs_use.adb", 11, "Element"}, String_Element, "a string joined by &"},
                 {{"pairs_use.adb", 12, "Element"}, String_Element, "a character joined by &"}});
  // What the first readings tried is taken back: A lists the homographs
  // nothing calls.
  EXPECT_EQ(Unused(C, "pairs_use.adb"), Sorted_Locations({{"pairs.ads", 3, "Get"}, {"pairs.ads", 6, "Element"}}));
}

// A membership's range of functions without parameters is read ahead with
// no type expected, for the left operand's type; that reading marks
// nothing: the range read after the left operand takes the homographs of
// its type, and A lists the others (ACATS c87b34b).
TEST_F(Operand_Types_Test, ARangeReadAheadMarksNothing) {
  Put("ends.ads",
      "package Ends is\n"                                        // 1
      "   function L return Float;\n"                            // 2
      "   function R return Float;\n"                            // 3
      "   function L return Character;\n"                        // 4
      "   function R return Character;\n"                        // 5
      "end Ends;\n");
  Put("mem.adb",
      "with Ends; use Ends;\n"                                   // 1
      "procedure Mem (Y : Float; B : out Boolean) is\n"          // 2
      "begin\n"                                                  // 3
      "   if Y in L .. R then\n"                                 // 4
      "      B := Y not in L .. R;\n"                            // 5
      "   end if;\n"                                             // 6
      "end Mem;\n");
  Client C("OperandTypes");
  Check_Choices(C, {"mem.adb"},
                {{{"mem.adb", 4, "L"}, {"ends.ads", 2, "L"}, "a condition"},
                 {{"mem.adb", 4, "R"}, {"ends.ads", 3, "R"}, "a condition"},
                 {{"mem.adb", 5, "L"}, {"ends.ads", 2, "L"}, "not in, an assignment"},
                 {{"mem.adb", 5, "R"}, {"ends.ads", 3, "R"}, "not in, an assignment"}});
  EXPECT_EQ(Unused(C, "mem.adb"), Sorted_Locations({{"ends.ads", 4, "L"}, {"ends.ads", 5, "R"}}));
  EXPECT_EQ(L(C, {"ends.ads", 4, "L"}), std::vector<std::string>{});
}

// No aggregate holds one positional association: a list whose only
// association begins with "(" is a parenthesised expression of the type
// its operators give, and a call takes it for that type, not for an array
// or a record type whose aggregate it is not. A list of two associations
// so begun stays an aggregate.
TEST_F(Operand_Types_Test, AParenthesisedExpressionThatBeginsWithAParenthesis) {
  Put("app.adb",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"   // 1
      "procedure App is\n"                                         // 2
      "   type Pair is record\n"                                   // 3
      "      A, B : Integer;\n"                                    // 4
      "   end record;\n"                                           // 5
      "   procedure Show (P : Pair) is\n"                          // 6
      "   begin\n"                                                 // 7
      "      null;\n"                                              // 8
      "   end Show;\n"                                             // 9
      "   procedure Show (N : Integer) is\n"                       // 10
      "   begin\n"                                                 // 11
      "      null;\n"                                              // 12
      "   end Show;\n"                                             // 13
      "   U : Unbounded_String;\n"                                 // 14
      "   N : Integer := 1;\n"                                     // 15
      "begin\n"                                                    // 16
      "   Append (U, ((To_Unbounded_String (\"ab\") & \"cd\") & 'e'));\n"  // 17
      "   Append (U, ((U) & 'e'));\n"                              // 18
      "   Append (U, (((U & \"cd\") & U)));\n"                     // 19
      "   Append (U, ((\"ab\") & \"cd\"));\n"                      // 20
      "   Show (((N) + 1));\n"                                     // 21
      "   Show (((N), 1));\n"                                      // 22
      "end App;\n");
  const std::string Unbounded = ADA95_SOURCE_DIR "/predefined/ada-strings-unbounded.ads";
  const std::string Of_Unbounded = Served_Tree::At(Unbounded, 22, 14);
  const std::string Of_String = Served_Tree::At(Unbounded, 25, 14);
  Client C("OperandTypes");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("app.adb")), "No errors found");
  for (const auto& [Line, Declared] : std::vector<std::pair<int, std::string>>{
           {17, Of_Unbounded}, {18, Of_Unbounded}, {19, Of_Unbounded}, {20, Of_String}}) {
    EXPECT_EQ(R(C, Path("app.adb"), Line, 4), Declared) << "Append on line " << Line;
  }
  EXPECT_EQ(R(C, Path("app.adb"), 21, 4), Location({"app.adb", 10, "Show"})) << "an Integer";
  EXPECT_EQ(R(C, Path("app.adb"), 22, 4), Location({"app.adb", 6, "Show"})) << "a Pair's aggregate";
}

// A call in parentheses is one positional association, so a parenthesised
// expression, though its own actuals hold "," or "=>": it is of the type
// wanted there (a record or an array type), and the homograph of that
// result is called, not the one of the first component's type, in an
// initial value, an assignment, a return, a qualified expression and an
// actual. A list of two associations stays an aggregate.
TEST_F(Operand_Types_Test, ACallInParenthesesWithActualsIsNoAggregate) {
  Put("shapes.ads",
      "package Shapes is\n"                                         // 1
      "   type Point is record\n"                                   // 2
      "      X : Integer;\n"                                        // 3
      "   end record;\n"                                            // 4
      "   type Pair is array (1 .. 2) of Integer;\n"                // 5
      "   function Make (X, Y : Integer) return Point;\n"           // 6
      "   function Make (X, Y : Integer) return Integer;\n"         // 7
      "   function Both (X, Y : Integer) return Pair;\n"            // 8
      "   function Both (X, Y : Integer) return Integer;\n"         // 9
      "   procedure Show (P : Point);\n"                            // 10
      "end Shapes;\n");
  Put("draw.adb",
      "with Shapes; use Shapes;\n"                                  // 1
      "procedure Draw is\n"                                         // 2
      "   P : Point := (Make (1, 2));\n"                            // 3
      "   Q : Pair := (Both (X => 1, Y => 2));\n"                   // 4
      "   function Twice return Pair is\n"                          // 5
      "   begin\n"                                                  // 6
      "      return (Both (3, 4));\n"                               // 7
      "   end Twice;\n"                                             // 8
      "begin\n"                                                     // 9
      "   P := (Make (Y => 3, X => 4));\n"                          // 10
      "   Q := Pair'(Both (5, 6));\n"                               // 11
      "   Show ((Make (7, 8)));\n"                                  // 12
      "   Q := (Both (1, 2), Make (3, 4));\n"                       // 13
      "end Draw;\n");
  const Place Make_Point{"shapes.ads", 6, "Make"};
  const Place Both_Pair{"shapes.ads", 8, "Both"};
  Client C("OperandTypes");
  Check_Choices(C, {"draw.adb"},
                {{{"draw.adb", 3, "Make"}, Make_Point, "a record's initial value"},
                 {{"draw.adb", 4, "Both"}, Both_Pair, "an array's initial value, named actuals"},
                 {{"draw.adb", 7, "Both"}, Both_Pair, "a return"},
                 {{"draw.adb", 10, "Make"}, Make_Point, "an assignment, named actuals"},
                 {{"draw.adb", 11, "Both"}, Both_Pair, "a qualified expression"},
                 {{"draw.adb", 12, "Make"}, Make_Point, "an actual in parentheses"},
                 {{"draw.adb", 13, "Both"}, {"shapes.ads", 9, "Both"}, "a component of an aggregate"},
                 {{"draw.adb", 13, "Make"}, {"shapes.ads", 7, "Make"}, "a component of an aggregate"}});
}

// A range that holds calls is not read ahead for the left operand's type:
// read with no type expected, its calls would choose a homograph (the
// newest) and mark it used, though the range read after the left operand
// takes the other.
TEST_F(Operand_Types_Test, ARangeOfCallsMarksOnlyTheHomographsItTakes) {
  Put("bounds.ads",
      "package Bounds is\n"                                      // 1
      "   type C1 is (A1, B1);\n"                                // 2
      "   type C2 is (A2, B2);\n"                                // 3
      "   function F (N : Integer) return C2;\n"                 // 4
      "   function F (N : Integer) return C1;\n"                 // 5
      "end Bounds;\n");
  Put("test_bounds.adb",
      "with Bounds; use Bounds;\n"                               // 1
      "procedure Test_Bounds (B : out Boolean) is\n"             // 2
      "   X : C2 := B2;\n"                                       // 3
      "begin\n"                                                  // 4
      "   B := X in F (1) .. F (2);\n"                           // 5
      "end Test_Bounds;\n");
  const Place C2_F{"bounds.ads", 4, "F"};
  Client C("OperandTypes");
  Check_Choices(C, {"test_bounds.adb"},
                {{{"test_bounds.adb", 5, "F"}, C2_F, "a lower bound of the left operand's type"}});
  EXPECT_EQ(Unused(C, "test_bounds.adb"),
            Sorted_Locations({{"bounds.ads", 2, "A1"}, {"bounds.ads", 2, "B1"}, {"bounds.ads", 3, "A2"},
                              {"bounds.ads", 5, "F"}}));
}

// A membership test whose range is of literals alone: the range is of a
// universal type, whose values every integer (real) type of the left
// operand takes (RM 4.5.2, 4.6), a generic's formal integer and modular
// types too (RM 12.5.2): the call on the left is chosen by its actuals like
// any other, and R at each call in the generic's body answers the body
// above it.
TEST_F(Operand_Types_Test, ALiteralRangeLeavesTheLeftOperandToItsActuals) {
  Put("gauges.ads",
      "generic\n"                                                         // 1
      "   type Level is range <>;\n"                                      // 2
      "   type Word is mod <>;\n"                                         // 3
      "package Gauges is\n"                                               // 4
      "   function Read (Port : Integer) return Level;\n"                 // 5
      "   function Read (Port : Boolean) return Float;\n"                 // 6
      "   function Mask (Port : Integer) return Word;\n"                  // 7
      "   function Mask (Port : Boolean) return Float;\n"                 // 8
      "   function Safe (Port : Integer) return Boolean;\n"               // 9
      "end Gauges;\n");
  Put("gauges.adb",
      "package body Gauges is\n"                                          // 1
      "   function Read (Port : Integer) return Level is\n"               // 2
      "   begin\n"                                                        // 3
      "      return Level'First;\n"                                       // 4
      "   end Read;\n"                                                    // 5
      "   function Read (Port : Boolean) return Float is\n"               // 6
      "   begin\n"                                                        // 7
      "      return 0.0;\n"                                               // 8
      "   end Read;\n"                                                    // 9
      "   function Mask (Port : Integer) return Word is\n"                // 10
      "   begin\n"                                                        // 11
      "      return Word'Last;\n"                                         // 12
      "   end Mask;\n"                                                    // 13
      "   function Mask (Port : Boolean) return Float is\n"               // 14
      "   begin\n"                                                        // 15
      "      return 0.0;\n"                                               // 16
      "   end Mask;\n"                                                    // 17
      "   function Safe (Port : Integer) return Boolean is\n"             // 18
      "      Low : constant Level := Read (Port);\n"                      // 19
      "   begin\n"                                                        // 20
      "      return Read (Port) in 1 .. 10\n"                             // 21
      "        and then Read (Port) + Low not in 0 .. 1\n"                // 22
      "        and then Mask (Port) in 1 .. 2 ** 4\n"                     // 23
      "        and then Read (Port > 0) in 0.0 .. 1.0;\n"                 // 24
      "   end Safe;\n"                                                    // 25
      "end Gauges;\n");
  const Place Read_Level{"gauges.adb", 2, "Read"};
  const Place Read_Float{"gauges.adb", 6, "Read"};
  Client C("OperandTypes");
  Check_Choices(C, {"gauges.adb"},
                {{{"gauges.adb", 21, "Read"}, Read_Level, "a call of the formal integer type's result"},
                 {{"gauges.adb", 22, "Read"}, Read_Level, "an operand of \"+\", not in"},
                 {{"gauges.adb", 23, "Mask"}, {"gauges.adb", 10, "Mask"}, "the formal modular type's result"},
                 {{"gauges.adb", 24, "Read"}, Read_Float, "a Boolean actual, a range of real literals"}});
}

// What a reading only tried marks is taken back, the first mark it made
// too, whether the homographs are declared in the unit of the call (whose
// marks are its own) or in a package it uses (noted for the reading): a
// relation of a user's operator of two types, read again with the right
// operand's type, then as first read; a product inside a relation, read
// again with the literal's type. A lists the homograph no call takes.
TEST_F(Operand_Types_Test, WhatATriedReadingMarkedIsTakenBackInEveryUnit) {
  Put("levels.adb",
      "procedure Levels is\n"                                                                 // 1
      "   function Lvl (N : Integer) return Boolean is begin return True; end Lvl;\n"         // 2
      "   function Lvl (N : Integer) return Integer is begin return N; end Lvl;\n"            // 3
      "   function \">\" (L : Integer; R : Float) return Boolean is begin return True; end \">\";\n"  // 4
      "   B : Boolean;\n"                                                                     // 5
      "begin\n"                                                                               // 6
      "   B := Lvl (1) > 2.0;\n"                                                              // 7
      "end Levels;\n");
  Put("counts.adb",
      "procedure Counts is\n"                                                                 // 1
      "   function Cnt (N : Integer) return Integer is begin return N; end Cnt;\n"            // 2
      "   function Cnt (N : Integer) return Float is begin return 1.0; end Cnt;\n"            // 3
      "   B : Boolean;\n"                                                                     // 4
      "begin\n"                                                                               // 5
      "   B := Cnt (1) * 2 > 2;\n"                                                            // 6
      "end Counts;\n");
  Put("lv.ads",
      "package Lv is\n"                                                    // 1
      "   function Lvl (N : Integer) return Boolean;\n"                    // 2
      "   function Lvl (N : Integer) return Integer;\n"                    // 3
      "   function \">\" (L : Integer; R : Float) return Boolean;\n"       // 4
      "   function Cnt (N : Integer) return Integer;\n"                    // 5
      "   function Cnt (N : Integer) return Float;\n"                      // 6
      "end Lv;\n");
  Put("lv_use.adb",
      "with Lv; use Lv;\n"                                                 // 1
      "procedure Lv_Use is\n"                                              // 2
      "   B : Boolean;\n"                                                  // 3
      "begin\n"                                                            // 4
      "   B := Lvl (1) > 2.0;\n"                                           // 5
      "   B := Cnt (1) * 2 > 2;\n"                                         // 6
      "end Lv_Use;\n");
  Client C("OperandTypes");
  Check_Choices(C, {"levels.adb", "counts.adb", "lv_use.adb"},
                {{{"levels.adb", 7, "Lvl"}, {"levels.adb", 3, "Lvl"}, "the Integer Lvl \">\" takes, same unit"},
                 {{"counts.adb", 6, "Cnt"}, {"counts.adb", 2, "Cnt"}, "the Integer Cnt, same unit"},
                 {{"lv_use.adb", 5, "Lvl"}, {"lv.ads", 3, "Lvl"}, "the Integer Lvl \">\" takes, used"},
                 {{"lv_use.adb", 6, "Cnt"}, {"lv.ads", 5, "Cnt"}, "the Integer Cnt, used"}});
  // Listed: 1, or not: 0 (the parameters, unused in the bodies, aside).
  const std::vector<std::pair<Place, long>> Listed = {
      {{"levels.adb", 2, "Lvl"}, 1}, {{"levels.adb", 3, "Lvl"}, 0}, {{"levels.adb", 4, "\">\""}, 0},
      {{"counts.adb", 2, "Cnt"}, 0}, {{"counts.adb", 3, "Cnt"}, 1},
      {{"lv.ads", 2, "Lvl"}, 1},     {{"lv.ads", 3, "Lvl"}, 0},     {{"lv.ads", 4, "\">\""}, 0},
      {{"lv.ads", 5, "Cnt"}, 0},     {{"lv.ads", 6, "Cnt"}, 1}};
  for (const auto& [Declared, Count] : Listed) {
    const Replies Lines = Unused(C, Declared.File);
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), Location(Declared)), Count)
        << Declared.Word << " of line " << Declared.Line << " of " << Declared.File;
  }
}

// A numeric literal is of any type of its class: beside an operand of a
// type of the user's it takes that type (Total + 1 and 2 * Total are
// Amounts), before or after it, under every operator and in every context
// a call's actual stands in: so of homographs for Amount and Integer (and
// for Float and a type of the user's digits), the one of the other
// operand's type is called, and L at it lists every such call.
TEST_F(Operand_Types_Test, ANumericLiteralTakesTheOtherOperandsType) {
  Put("amounts.ads",
      "package Amounts is\n"                                  // 1
      "   type Amount is new Integer;\n"                      // 2
      "   procedure Put (A : Amount);\n"                      // 3
      "   function Half (A : Amount) return Amount;\n"        // 4
      "   function Half (N : Integer) return Integer;\n"      // 5
      "   type Ratio is digits 6;\n"                          // 6
      "   procedure Show (F : Float);\n"                      // 7
      "   procedure Show (R : Ratio);\n"                      // 8
      "end Amounts;\n");
  Put("amount_use.adb",
      "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n"                 // 1
      "with Amounts; use Amounts;\n"                                         // 2
      "procedure Amount_Use is\n"                                            // 3
      "   Total : Amount := 4;\n"                                            // 4
      "   F : Float := 1.0;\n"                                               // 5
      "   R : Ratio := 1.0;\n"                                               // 6
      "   X : Integer := Integer (Half (Total + 1));\n"                      // 7
      "   Y : Amount := Half (Total + 1);\n"                                 // 8
      "   B : Boolean := Half (Total + 1) > 3;\n"                            // 9
      "   function Ret return Amount is\n"                                   // 10
      "   begin\n"                                                           // 11
      "      return Half (2 * Total);\n"                                     // 12
      "   end Ret;\n"                                                        // 13
      "   procedure Dflt (D : Amount := Half (Total - 1)) is\n"              // 14
      "   begin\n"                                                           // 15
      "      null;\n"                                                        // 16
      "   end Dflt;\n"                                                       // 17
      "   subtype Bounded is Amount range 0 .. Half (Total * 2);\n"          // 18
      "begin\n"                                                              // 19
      "   Put (Total + 1);\n"                                                // 20
      "   Put (2 * Total);\n"                                                // 21
      "   Put (A => Total + 1);\n"                                           // 22
      "   Put (Half (Total + 1) + Half (1 + Total));\n"                      // 23
      "   Show (F * 2.0);\n"                                                 // 24
      "   Show (2.0 * R);\n"                                                 // 25
      "   Y := Amount'(Half (Total / 2));\n"                                 // 26
      "   if Half (Total + 1) = Half (Total mod 3) then\n"                   // 27
      "      null;\n"                                                        // 28
      "   end if;\n"                                                         // 29
      "end Amount_Use;\n");
  const Place Amount_Put{"amounts.ads", 3, "Put"};
  const Place Amount_Half{"amounts.ads", 4, "Half"};
  Client C("OperandTypes");
  Check_Choices(C, {"amount_use.adb"},
                {{{"amount_use.adb", 7, "Half"}, Amount_Half, "a conversion's operand"},
                 {{"amount_use.adb", 8, "Half"}, Amount_Half, "an initial value"},
                 {{"amount_use.adb", 9, "Half"}, Amount_Half, "a relation's left operand"},
                 {{"amount_use.adb", 12, "Half"}, Amount_Half, "a return, the literal first"},
                 {{"amount_use.adb", 14, "Half"}, Amount_Half, "a default, \"-\""},
                 {{"amount_use.adb", 18, "Half"}, Amount_Half, "a bound, \"*\""},
                 {{"amount_use.adb", 20, "Put"}, Amount_Put, "a positional actual"},
                 {{"amount_use.adb", 21, "Put"}, Amount_Put, "the literal first"},
                 {{"amount_use.adb", 22, "Put"}, Amount_Put, "a named actual"},
                 {{"amount_use.adb", 23, "Half", 1}, Amount_Half, "an operand of \"+\""},
                 {{"amount_use.adb", 23, "Half", 2}, Amount_Half, "an operand of \"+\", the literal first"},
                 {{"amount_use.adb", 24, "Show"}, {"amounts.ads", 7, "Show"}, "a Float times a real literal"},
                 {{"amount_use.adb", 25, "Show"}, {"amounts.ads", 8, "Show"}, "a real literal times a Ratio"},
                 {{"amount_use.adb", 26, "Half"}, Amount_Half, "a qualified expression, \"/\""},
                 {{"amount_use.adb", 27, "Half", 1}, Amount_Half, "a relation's left operand, an if's condition"},
                 {{"amount_use.adb", 27, "Half", 2}, Amount_Half, "a relation's right operand, \"mod\""}});
  std::vector<Place> Calls;
  for (const int Line : {20, 21, 22, 23}) Calls.push_back({"amount_use.adb", Line, "Put"});
  EXPECT_EQ(L(C, Amount_Put), Sorted_Locations(Calls));
  EXPECT_EQ(Unused(C, "amounts.ads"), Sorted_Locations({{"amounts.ads", 5, "Half"}}));
}

// The operands of a logical operator are of one type (RM 4.5.1): where
// none is expected, the first relation's type is expected of the later
// ones, so of homographs for Integer and Long_Long_Integer beside a user's
// "and" of each, the one of the first operand's type is called, in a
// relation's operand, an initial value and a chain of three.
TEST_F(Operand_Types_Test, TheOperandsOfALogicalOperatorAreOfOneType) {
  Put("bits.ads",
      "package Bits is\n"                                                                     // 1
      "   function \"and\" (Left, Right : Integer) return Integer;\n"                         // 2
      "   function Shl (Val : Integer; Bits : Integer) return Integer;\n"                     // 3
      "   function \"and\" (Left, Right : Long_Long_Integer) return Long_Long_Integer;\n"     // 4
      "   function Shl (Val : Long_Long_Integer; Bits : Integer) return Long_Long_Integer;\n" // 5
      "end Bits;\n");
  Put("bits_use.adb",
      "with Bits; use Bits;\n"                                  // 1
      "procedure Bits_Use is\n"                                 // 2
      "   Rights : Natural := 3;\n"                             // 3
      "   Wide : Long_Long_Integer := 3;\n"                     // 4
      "   B : Boolean;\n"                                       // 5
      "   N : Integer := Rights and Shl (1, 2);\n"              // 6
      "begin\n"                                                 // 7
      "   B := (Rights and Shl (1, 8)) /= 0;\n"                 // 8
      "   B := (Wide and Shl (1, 8)) /= 0;\n"                   // 9
      "   B := (Rights + Shl (1, 2)) /= 0;\n"                   // 10
      "   N := Rights and Shl (1, 2) and Shl (2, 3);\n"         // 11
      "end Bits_Use;\n");
  const Place Integer_Shl{"bits.ads", 3, "Shl"};
  Client C("OperandTypes");
  Check_Choices(C, {"bits_use.adb"},
                {{{"bits_use.adb", 6, "Shl"}, Integer_Shl, "an initial value"},
                 {{"bits_use.adb", 8, "Shl"}, Integer_Shl, "a relation's operand"},
                 {{"bits_use.adb", 9, "Shl"}, {"bits.ads", 5, "Shl"}, "a Long_Long_Integer's"},
                 {{"bits_use.adb", 10, "Shl"}, Integer_Shl, "an operand of \"+\""},
                 {{"bits_use.adb", 11, "Shl", 1}, Integer_Shl, "a chain, the second operand"},
                 {{"bits_use.adb", 11, "Shl", 2}, Integer_Shl, "a chain, the third operand"}});
}

}  // namespace
