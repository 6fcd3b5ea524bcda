// The types of attributes and what their prefixes denote, end to end
// (ada95-server as a child process), each answer checked against the
// compiler's cross-references: an attribute has the type its RM clause
// gives, and a call among homographs is chosen with it; the prefix of an
// attribute denotes what its name denotes, a function called without
// actuals and a single subprogram before 'Access included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;

class Attribute_Types_Test : public Testing::Placed_Tree {
 protected:
  Attribute_Types_Test() : Placed_Tree("AttributeTypes") {}
};

// E'Identity of an exception is an Ada.Exceptions.Exception_Id (RM
// 11.4.1), T'Identity of a task an Ada.Task_Identification.Task_Id (RM
// C.7.1); the universal integer, universal real and Boolean attributes are
// of those types whatever their prefix's type. Each chooses among
// homographs as an initial value, a default, a return, an assignment, an
// actual positional and named.
TEST_F(Attribute_Types_Test, AnAttributesTypeChoosesAmongHomographs) {
  Put("lock.ads",
      "with Ada.Exceptions; use Ada.Exceptions;\n"                                       // 1
      "with Ada.Task_Identification; use Ada.Task_Identification;\n"                     // 2
      "package Lock is\n"                                                                // 3
      "   Failed : exception;\n"                                                         // 4
      "   protected Interp is\n"                                                         // 5
      "      procedure Raise_Exception (E : in Exception_Id);\n"                         // 6
      "      procedure Raise_Exception (E : in Exception_Id; Message : in String);\n"    // 7
      "   end Interp;\n"                                                                 // 8
      "   procedure Note (Id : Task_Id);\n"                                              // 9
      "   procedure Note (N : Integer);\n"                                               // 10
      "   procedure Show (X : Integer);\n"                                               // 11
      "   procedure Show (X : Float);\n"                                                 // 12
      "   procedure Show (X : Boolean);\n"                                               // 13
      "   function Name_Of (Id : Exception_Id) return String;\n"                         // 14
      "   function Name_Of (N : Integer) return String;\n"                               // 15
      "end Lock;\n");
  Put("user.adb",
      "with Ada.Exceptions; use Ada.Exceptions;\n"                                       // 1
      "with Lock; use Lock;\n"                                                           // 2
      "procedure User is\n"                                                              // 3
      "   type Fix is delta 0.01 range 0.0 .. 1.0;\n"                                    // 4
      "   type Byte is mod 256;\n"                                                       // 5
      "   Name : constant String := Exception_Name (Failed'Identity);\n"                 // 6
      "   task Worker is\n"                                                              // 7
      "      entry Start;\n"                                                             // 8
      "   end Worker;\n"                                                                 // 9
      "   task body Worker is\n"                                                         // 10
      "   begin\n"                                                                       // 11
      "      accept Start;\n"                                                            // 12
      "   end Worker;\n"                                                                 // 13
      "   procedure Log (Text : String := Name_Of (Failed'Identity)) is\n"               // 14
      "   begin\n"                                                                       // 15
      "      null;\n"                                                                    // 16
      "   end Log;\n"                                                                    // 17
      "   function Last return String is\n"                                              // 18
      "   begin\n"                                                                       // 19
      "      return Name_Of (Failed'Identity);\n"                                        // 20
      "   end Last;\n"                                                                   // 21
      "   S : String (1 .. 3);\n"                                                        // 22
      "begin\n"                                                                          // 23
      "   Interp.Raise_Exception (Failed'Identity, \"no such file\");\n"                 // 24
      "   Interp.Raise_Exception (Failed'Identity);\n"                                   // 25
      "   Interp.Raise_Exception (E => Failed'Identity);\n"                              // 26
      "   Note (Worker'Identity);\n"                                                     // 27
      "   Note (Id => Worker'Identity);\n"                                               // 28
      "   S := Name_Of (Failed'Identity);\n"                                             // 29
      "   Show (Fix'Small);\n"                                                           // 30
      "   Show (Fix'Delta);\n"                                                           // 31
      "   Show (Byte'Modulus);\n"                                                        // 32
      "   Show (Float'Machine_Radix);\n"                                                 // 33
      "   Show (Float'Machine_Rounds);\n"                                                // 34
      "   Log;\n"                                                                        // 35
      "end User;\n");
  const std::string Exceptions = ADA95_SOURCE_DIR "/predefined/ada-exceptions.ads";
  Client C("AttributeTypes");
  Check_Choices(C, {"user.adb"},
                {{{"user.adb", 24, "Raise_Exception"}, {"lock.ads", 7, "Raise_Exception"}, "an Id and a message"},
                 {{"user.adb", 25, "Raise_Exception"}, {"lock.ads", 6, "Raise_Exception"}, "an Id alone"},
                 {{"user.adb", 26, "Raise_Exception"}, {"lock.ads", 6, "Raise_Exception"}, "an Id named"},
                 {{"user.adb", 27, "Note"}, {"lock.ads", 9, "Note"}, "a task's Identity is a Task_Id"},
                 {{"user.adb", 28, "Note"}, {"lock.ads", 9, "Note"}, "a Task_Id named"},
                 {{"user.adb", 14, "Name_Of"}, {"lock.ads", 14, "Name_Of"}, "a default"},
                 {{"user.adb", 20, "Name_Of"}, {"lock.ads", 14, "Name_Of"}, "a return"},
                 {{"user.adb", 29, "Name_Of"}, {"lock.ads", 14, "Name_Of"}, "an assignment"},
                 {{"user.adb", 30, "Show"}, {"lock.ads", 12, "Show"}, "Small is universal real"},
                 {{"user.adb", 31, "Show"}, {"lock.ads", 12, "Show"}, "Delta is universal real"},
                 {{"user.adb", 32, "Show"}, {"lock.ads", 11, "Show"}, "Modulus is universal integer"},
                 {{"user.adb", 33, "Show"}, {"lock.ads", 11, "Show"}, "Machine_Radix is universal integer"},
                 {{"user.adb", 34, "Show"}, {"lock.ads", 13, "Show"}, "Machine_Rounds is Boolean"}});
  // Exception_Name of an Exception_Id, not of an Exception_Occurrence.
  EXPECT_EQ(Ask_At(C, "R", {"user.adb", 6, "Exception_Name"}).front(),
            Served_Tree::At(Exceptions, 5, 13));
}

// A function without parameters as the prefix of 'Img (read in the GNAT
// modes) is called: its name denotes it, the homograph that needs no
// actuals among several, as an initial value, a default, a return, an
// assignment, an operand of "&" and of a relation, an actual positional and
// named. The prefix of 'Access with one declaration of its name denotes it
// whatever the call around it: here one of a unit off the path, whose
// formal's type the model cannot know.
TEST_F(Attribute_Types_Test, APrefixDenotesWhatItsNameDenotes) {
  Put("errs.ads",
      "package Errs is\n"                                                 // 1
      "   function C_Errno return Integer;\n"                             // 2
      "   function Tally (From : Integer) return Integer;\n"              // 3
      "   function Tally return Integer;\n"                               // 4
      "   procedure Move (From, To : Natural);\n"                         // 5
      "   function Lt (Op1, Op2 : Natural) return Boolean;\n"             // 6
      "end Errs;\n");
  Put("errs_user.adb",
      "with Ada.Text_IO; use Ada.Text_IO;\n"                              // 1
      "with GNAT.Bubble_Sort_A;\n"                                        // 2
      "with Errs; use Errs;\n"                                            // 3
      "procedure Errs_User is\n"                                          // 4
      "   S : constant String := C_Errno'Img;\n"                          // 5
      "   T : String (1 .. 4);\n"                                         // 6
      "   M : GNAT.Bubble_Sort_A.Move_Procedure := Move'Access;\n"        // 7
      "   function Image return String is\n"                              // 8
      "   begin\n"                                                        // 9
      "      return C_Errno'Img;\n"                                       // 10
      "   end Image;\n"                                                   // 11
      "   procedure Log (Text : String := Tally'Img) is\n"                // 12
      "   begin\n"                                                        // 13
      "      Put_Line (Text);\n"                                          // 14
      "   end Log;\n"                                                     // 15
      "begin\n"                                                           // 16
      "   Put_Line (\"error \" & C_Errno'Img);\n"                         // 17
      "   Put_Line (Item => Tally'Img);\n"                                // 18
      "   T := C_Errno'Img;\n"                                            // 19
      "   if C_Errno'Img = S then\n"                                      // 20
      "      Log;\n"                                                      // 21
      "   end if;\n"                                                      // 22
      "   GNAT.Bubble_Sort_A.Sort (10, Move'Access, Lt'Access);\n"        // 23
      "   GNAT.Bubble_Sort_A.Sort (N => 10, Move => Move'Access, Lt => Lt'Access);\n"  // 24
      "end Errs_User;\n");
  Client C("AttributeTypes");
  EXPECT_EQ(C.Request("X Gnat_95"), std::vector<std::string>{"."});
  std::vector<Choice> Choices;
  for (const int Line : {5, 10, 17, 19, 20}) {
    Choices.push_back({{"errs_user.adb", Line, "C_Errno"}, {"errs.ads", 2, "C_Errno"}, "C_Errno'Img"});
  }
  for (const int Line : {12, 18}) {
    Choices.push_back({{"errs_user.adb", Line, "Tally"}, {"errs.ads", 4, "Tally"}, "the Tally without actuals"});
  }
  Choices.push_back({{"errs_user.adb", 7, "Move"}, {"errs.ads", 5, "Move"}, "an initial value"});
  Choices.push_back({{"errs_user.adb", 23, "Move"}, {"errs.ads", 5, "Move"}, "positional"});
  Choices.push_back({{"errs_user.adb", 23, "Lt"}, {"errs.ads", 6, "Lt"}, "positional"});
  Choices.push_back({{"errs_user.adb", 24, "Move", 2}, {"errs.ads", 5, "Move"}, "named"});
  Choices.push_back({{"errs_user.adb", 24, "Lt", 2}, {"errs.ads", 6, "Lt"}, "named"});
  Check_Choices(C, {"errs_user.adb"}, Choices);
  Expect_Unlisted(C, "errs.ads",
                  {{"errs.ads", 2, "C_Errno"}, {"errs.ads", 4, "Tally"}, {"errs.ads", 5, "Move"}, {"errs.ads", 6, "Lt"}});
}

// An attribute's prefix may be an attribute reference (RM 4.1.4(2)): S'Base
// denotes the base subtype of S (RM 3.5(15)), so S'Base'First, 'Last and
// 'Val are of S's type and choose among homographs by it, as an initial
// value, a bound, a default, a return, an assignment, an actual positional
// and named, an operand of a relation, in a qualified expression and in a
// conversion.
TEST_F(Attribute_Types_Test, AChainedAttributesPrefixIsTheAttributeBeforeIt) {
  Put("shades.ads",
      "package Shades is\n"                                   // 1
      "   type Color is (Red, Green, Blue);\n"                // 2
      "   procedure Show (X : Integer);\n"                    // 3
      "   procedure Show (X : Float);\n"                      // 4
      "   procedure Show (X : Color);\n"                      // 5
      "   function Code (X : Integer) return Integer;\n"      // 6
      "   function Code (X : Float) return Integer;\n"        // 7
      "   function Code (X : Color) return Integer;\n"        // 8
      "end Shades;\n");
  Put("base_user.adb",
      "with Shades; use Shades;\n"                                      // 1
      "procedure Base_User is\n"                                        // 2
      "   N : Integer := Code (Color'Base'First);\n"                    // 3
      "   subtype Few is Integer range 0 .. Code (Color'Base'Last);\n"  // 4
      "   procedure Log (K : Integer := Code (Color'Base'Val (1))) is\n"  // 5
      "   begin\n"                                                      // 6
      "      null;\n"                                                   // 7
      "   end Log;\n"                                                   // 8
      "   function Top return Integer is\n"                             // 9
      "   begin\n"                                                      // 10
      "      return Code (Float'Base'Last);\n"                          // 11
      "   end Top;\n"                                                   // 12
      "begin\n"                                                         // 13
      "   N := Code (Color'Base'Last);\n"                               // 14
      "   Show (Color'Base'First);\n"                                   // 15
      "   Show (X => Float'Base'First);\n"                              // 16
      "   if Code (Color'Base'First) = N then\n"                        // 17
      "      Log;\n"                                                    // 18
      "   end if;\n"                                                    // 19
      "   N := Integer'(Code (Color'Base'Last)) + Few'Last;\n"          // 20
      "   Show (Float (Code (Float'Base'Last)));\n"                     // 21
      "end Base_User;\n");
  const Testing::Place Of_Color{"shades.ads", 8, "Code"};
  const Testing::Place Of_Float{"shades.ads", 7, "Code"};
  Client C("AttributeTypes");
  Check_Choices(C, {"base_user.adb"},
                {{{"base_user.adb", 3, "Code"}, Of_Color, "an initial value"},
                 {{"base_user.adb", 4, "Code"}, Of_Color, "a bound"},
                 {{"base_user.adb", 5, "Code"}, Of_Color, "a default, Val"},
                 {{"base_user.adb", 11, "Code"}, Of_Float, "a return"},
                 {{"base_user.adb", 14, "Code"}, Of_Color, "an assignment"},
                 {{"base_user.adb", 15, "Show"}, {"shades.ads", 5, "Show"}, "an actual"},
                 {{"base_user.adb", 16, "Show"}, {"shades.ads", 4, "Show"}, "a named actual"},
                 {{"base_user.adb", 17, "Code"}, Of_Color, "an operand of a relation"},
                 {{"base_user.adb", 20, "Code"}, Of_Color, "a qualified expression"},
                 {{"base_user.adb", 21, "Code"}, Of_Float, "a conversion"}});
}

// A'First (N), A'Last (N) and A'Range (N) of an array object or subtype are
// of the N-th index's type, A'First of the first's (RM 3.6.2(3-8)): each
// chooses among homographs by it, as an initial value, a bound, a default,
// a return, an assignment, an actual positional and named, an operand of a
// relation, a loop parameter's range and in a qualified expression.
TEST_F(Attribute_Types_Test, AnArraysBoundIsOfItsDimensionsIndexType) {
  Put("grids.ads",
      "package Grids is\n"                                                  // 1
      "   type Day is (Sun, Mon, Tue, Wed);\n"                              // 2
      "   type Row is new Day;\n"                                           // 3
      "   type Col is new Day;\n"                                           // 4
      "   type Grid is array (Row range <>, Col range <>) of Integer;\n"    // 5
      "   subtype Small is Grid (Mon .. Tue, Sun .. Mon);\n"                // 6
      "   procedure Show (X : Row);\n"                                      // 7
      "   procedure Show (X : Col);\n"                                      // 8
      "   function Code (X : Row) return Integer;\n"                        // 9
      "   function Code (X : Col) return Integer;\n"                        // 10
      "end Grids;\n");
  Put("grid_user.adb",
      "with Grids; use Grids;\n"                                                 // 1
      "procedure Grid_User (G : Small) is\n"                                     // 2
      "   N : Integer := Code (G'First (2));\n"                                  // 3
      "   subtype Few is Integer range 0 .. Code (Small'Last (2));\n"            // 4
      "   procedure Log (K : Integer := Code (G'Last (1))) is\n"                 // 5
      "   begin\n"                                                               // 6
      "      null;\n"                                                            // 7
      "   end Log;\n"                                                            // 8
      "   function Top return Integer is\n"                                      // 9
      "   begin\n"                                                               // 10
      "      return Code (G'First);\n"                                           // 11
      "   end Top;\n"                                                            // 12
      "begin\n"                                                                  // 13
      "   N := Code (G'Last (2));\n"                                             // 14
      "   Show (G'First (2));\n"                                                 // 15
      "   Show (X => Small'Last (1));\n"                                         // 16
      "   if Code (G'First (2)) = N then\n"                                      // 17
      "      Log;\n"                                                             // 18
      "   end if;\n"                                                             // 19
      "   for I in G'Range (2) loop\n"                                           // 20
      "      Show (I);\n"                                                        // 21
      "   end loop;\n"                                                           // 22
      "   N := Integer'(Code (G'Last (2))) + Few'Last;\n"                        // 23
      "end Grid_User;\n");
  const Testing::Place Of_Row{"grids.ads", 9, "Code"};
  const Testing::Place Of_Col{"grids.ads", 10, "Code"};
  Client C("AttributeTypes");
  Check_Choices(C, {"grid_user.adb"},
                {{{"grid_user.adb", 3, "Code"}, Of_Col, "an initial value"},
                 {{"grid_user.adb", 4, "Code"}, Of_Col, "a bound, of a subtype"},
                 {{"grid_user.adb", 5, "Code"}, Of_Row, "a default"},
                 {{"grid_user.adb", 11, "Code"}, Of_Row, "a return, no dimension"},
                 {{"grid_user.adb", 14, "Code"}, Of_Col, "an assignment"},
                 {{"grid_user.adb", 15, "Show"}, {"grids.ads", 8, "Show"}, "an actual"},
                 {{"grid_user.adb", 16, "Show"}, {"grids.ads", 7, "Show"}, "a named actual, of a subtype"},
                 {{"grid_user.adb", 17, "Code"}, Of_Col, "an operand of a relation"},
                 {{"grid_user.adb", 21, "Show"}, {"grids.ads", 8, "Show"}, "a loop parameter"},
                 {{"grid_user.adb", 23, "Code"}, Of_Col, "a qualified expression"}});
}

// A derived type has its parent's attributes for its own values (RM
// 3.4(8)): a derived scalar type's First, Last, Val, Value, Succ, Pred and
// Base are of the derived type (RM 3.5), not of its parent nor universal,
// so among homographs for two types derived from one parent they choose
// its own: as an initial value, a bound, a default, a return, an
// assignment, an actual positional and named, an operand of a relation, a
// loop parameter's range and in a qualified expression.
TEST_F(Attribute_Types_Test, ADerivedScalarTypesAttributesAreOfThatType) {
  Put("kinds.ads",
      "package Kinds is\n"                                    // 1
      "   type Day is (Sun, Mon, Tue, Wed);\n"                // 2
      "   type Day1 is new Day;\n"                            // 3
      "   type Day2 is new Day;\n"                            // 4
      "   type Int1 is new Integer;\n"                        // 5
      "   type Int2 is new Integer range 0 .. 100;\n"         // 6
      "   type Real1 is new Float;\n"                         // 7
      "   type Real2 is new Float;\n"                         // 8
      "   procedure Show (X : Day1);\n"                       // 9
      "   procedure Show (X : Day2);\n"                       // 10
      "   procedure Show (X : Int1);\n"                       // 11
      "   procedure Show (X : Int2);\n"                       // 12
      "   procedure Show (X : Real1);\n"                      // 13
      "   procedure Show (X : Real2);\n"                      // 14
      "   function Code (X : Day1) return Integer;\n"         // 15
      "   function Code (X : Day2) return Integer;\n"         // 16
      "   function Code (X : Int1) return Integer;\n"         // 17
      "   function Code (X : Int2) return Integer;\n"         // 18
      "end Kinds;\n");
  Put("kinds_user.adb",
      "with Kinds; use Kinds;\n"                                        // 1
      "procedure Kinds_User is\n"                                       // 2
      "   N : Integer := Code (Day1'First);\n"                          // 3
      "   subtype Few is Integer range 0 .. Code (Int1'Last);\n"        // 4
      "   procedure Log (K : Integer := Code (Day1'Val (1))) is\n"      // 5
      "   begin\n"                                                      // 6
      "      null;\n"                                                   // 7
      "   end Log;\n"                                                   // 8
      "   function Top return Integer is\n"                             // 9
      "   begin\n"                                                      // 10
      "      return Code (Int1'Value (\"7\"));\n"                       // 11
      "   end Top;\n"                                                   // 12
      "begin\n"                                                         // 13
      "   N := Code (Day1'Succ (Mon));\n"                               // 14
      "   Show (Int1'First);\n"                                         // 15
      "   Show (X => Real1'Last);\n"                                    // 16
      "   if Code (Day1'Last) = N then\n"                               // 17
      "      Log;\n"                                                    // 18
      "   end if;\n"                                                    // 19
      "   N := Integer'(Code (Int1'Base'First)) + Few'Last;\n"          // 20
      "   for D in Day1'Range loop\n"                                   // 21
      "      Show (D);\n"                                               // 22
      "   end loop;\n"                                                  // 23
      "   Show (Real1'Pred (1.0));\n"                                   // 24
      "end Kinds_User;\n");
  const Testing::Place Of_Day1{"kinds.ads", 15, "Code"};
  const Testing::Place Of_Int1{"kinds.ads", 17, "Code"};
  Client C("AttributeTypes");
  Check_Choices(C, {"kinds_user.adb"},
                {{{"kinds_user.adb", 3, "Code"}, Of_Day1, "an initial value"},
                 {{"kinds_user.adb", 4, "Code"}, Of_Int1, "a bound"},
                 {{"kinds_user.adb", 5, "Code"}, Of_Day1, "a default, Val"},
                 {{"kinds_user.adb", 11, "Code"}, Of_Int1, "a return, Value"},
                 {{"kinds_user.adb", 14, "Code"}, Of_Day1, "an assignment, Succ"},
                 {{"kinds_user.adb", 15, "Show"}, {"kinds.ads", 11, "Show"}, "an actual"},
                 {{"kinds_user.adb", 16, "Show"}, {"kinds.ads", 13, "Show"}, "a named actual, a real type"},
                 {{"kinds_user.adb", 17, "Code"}, Of_Day1, "an operand of a relation"},
                 {{"kinds_user.adb", 20, "Code"}, Of_Int1, "a qualified expression, Base"},
                 {{"kinds_user.adb", 22, "Show"}, {"kinds.ads", 9, "Show"}, "a loop parameter"},
                 {{"kinds_user.adb", 24, "Show"}, {"kinds.ads", 13, "Show"}, "Pred"}});
}

// An attribute's argument is of the type its parameter has: S'Val takes a
// value of any integer type (RM 3.5.5(5)), S'Value a String (RM 3.5(52)),
// S'Pos and S'Succ one of S's type (RM 3.5): among homographs of a
// character, a real and an integer type the integer one is S'Val's
// argument whatever S (a derived, a range or an enumeration type) and
// whatever the attribute's own context (an initial value, a return, an
// operand of a relation and of "+", an assignment, an actual); of a String
// subtype and a type derived from String, the String one is S'Value's.
// The same with the homographs in the unit of the call and through a use
// clause.
TEST_F(Attribute_Types_Test, AnAttributesArgumentIsOfItsParametersType) {
  Put("attrs.ads",
      "package Attrs is\n"                                    // 1
      "   type Count is new Integer;\n"                       // 2
      "   type Whole is new Integer;\n"                       // 3
      "   type Small is range 0 .. 10;\n"                     // 4
      "   type Hue is (Red, Green, Blue);\n"                  // 5
      "   type Text is new String;\n"                         // 6
      "   subtype Line is String (1 .. 3);\n"                 // 7
      "   function F return Character;\n"                     // 8
      "   function F return Float;\n"                         // 9
      "   function F return Count;\n"                         // 10
      "   function G return Text;\n"                          // 11
      "   function G return Line;\n"                          // 12
      "   function H (N : Integer) return Character;\n"       // 13
      "   function H (N : Integer) return Integer;\n"         // 14
      "   function K return Character;\n"                     // 15
      "   function K return Hue;\n"                           // 16
      "   procedure Show (W : Whole);\n"                      // 17
      "   procedure Run;\n"                                   // 18
      "end Attrs;\n");
  // The uses, from the line after "procedure ... is".
  const std::string Uses =
      "   W : Whole := Whole'Val (F);\n"                                // 1
      "   S : Small;\n"                                                 // 2
      "   C : Hue;\n"                                                   // 3
      "   B : Boolean;\n"                                               // 4
      "   function Pick return Hue is\n"                                // 5
      "   begin\n"                                                      // 6
      "      return Hue'Val (H (2));\n"                                 // 7
      "   end Pick;\n"                                                  // 8
      "begin\n"                                                         // 9
      "   B := Whole'Val (F) /= 1;\n"                                   // 10
      "   S := Small'Val (H (1));\n"                                    // 11
      "   Show (Whole'Val (F));\n"                                      // 12
      "   W := Whole'Value (G);\n"                                      // 13
      "   S := Small'Value (G) + 1;\n"                                  // 14
      "   C := Hue'Value (G);\n"                                        // 15
      "   B := Hue'Succ (K) = Blue;\n"                                  // 16
      "   B := Hue'Pos (K) > Small'Pos (Small'Val (F));\n";             // 17
  Put("attrs.adb",
      "package body Attrs is\n"                                                      // 1
      "   function F return Character is begin return 'a'; end F;\n"                 // 2
      "   function F return Float is begin return 1.0; end F;\n"                     // 3
      "   function F return Count is begin return 1; end F;\n"                       // 4
      "   function G return Text is begin return \"abc\"; end G;\n"                  // 5
      "   function G return Line is begin return \"abc\"; end G;\n"                  // 6
      "   function H (N : Integer) return Character is begin return 'a'; end H;\n"   // 7
      "   function H (N : Integer) return Integer is begin return N; end H;\n"       // 8
      "   function K return Character is begin return 'a'; end K;\n"                 // 9
      "   function K return Hue is begin return Red; end K;\n"                       // 10
      "   procedure Show (W : Whole) is begin null; end Show;\n"                     // 11
      "   procedure Run is\n"                                                        // 12
      + Uses + "end Run;\nend Attrs;\n");
  Put("use_attrs.adb", "with Attrs; use Attrs;\nprocedure Use_Attrs is\n" + Uses + "end Use_Attrs;\n");
  struct Use {
    int Line;  // in Uses
    std::string Word;
    int Nth;
    int Declared;  // the line of attrs.ads
    std::string Why;
  };
  const std::vector<Use> Table = {{1, "F", 1, 10, "Val of a derived type, an initial value"},
                                  {7, "H", 1, 14, "Val of an enumeration type, a return"},
                                  {10, "F", 1, 10, "Val, an operand of a relation"},
                                  {11, "H", 1, 14, "Val of a range type, an assignment"},
                                  {12, "F", 1, 10, "Val, an actual"},
                                  {13, "G", 1, 12, "Value of a derived type"},
                                  {14, "G", 1, 12, "Value of a range type, an operand of +"},
                                  {15, "G", 1, 12, "Value of an enumeration type"},
                                  {16, "K", 1, 16, "Succ takes its prefix's type"},
                                  {17, "K", 1, 16, "Pos takes its prefix's type"},
                                  {17, "F", 1, 10, "Val inside Pos"}};
  std::vector<Choice> Choices;
  for (const Use& Each : Table) {
    // In the package's body R answers the body of the declaration.
    Choices.push_back({{"attrs.adb", 12 + Each.Line, Each.Word, Each.Nth},
                       {"attrs.adb", Each.Declared - 6, Each.Word},
                       Each.Why + ", in the unit"});
    Choices.push_back({{"use_attrs.adb", 2 + Each.Line, Each.Word, Each.Nth},
                       {"attrs.ads", Each.Declared, Each.Word},
                       Each.Why + ", through a use clause"});
  }
  Client C("AttributeTypes");
  Check_Choices(C, {"attrs.adb", "use_attrs.adb"}, Choices);
}

}  // namespace
