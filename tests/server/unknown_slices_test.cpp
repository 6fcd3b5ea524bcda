// Slices of names whose type the model does not know, end to end
// (ada95-server as a child process): a slice is of a one-dimensional array
// type (RM 4.1.2(7)), so among homographs it fits only a formal of such a
// type, and the one left is called (RM 8.6); an indexed component, one
// value, is not so narrowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Unknown_Slices_Test : public Testing::Placed_Tree {
 protected:
  Unknown_Slices_Test() : Placed_Tree("Unknown_Slices") {}
};

// Inside a generic whose formal part the model does not read past its
// formal access-to-constant type, Line is of a type it does not know. The
// homographs take a scalar, a record, an access value, a two-dimensional
// array and a String: each slice of Line, in each place a call chooses
// with it, calls the String one; each indexed component of Line calls none
// of the String ones.
TEST_F(Unknown_Slices_Test, ASliceFitsOnlyAOneDimensionalArrayFormal) {
  Put("shows.ads",
      "package Shows is\n"
      "   type Point is record\n"
      "      X, Y : Integer := 0;\n"
      "   end record;\n"
      "   type Text_Access is access all String;\n"
      "   procedure Show (Item : Character);\n"
      "   procedure Show (Item : Point);\n"
      "   procedure Show (Item : String);\n"
      "   procedure Show (Item : Text_Access);\n"
      "   procedure Show (Item : Integer);\n"
      "   function Width (Item : Character) return Natural;\n"
      "   function Width (Item : String) return Natural;\n"
      "   function Width (Item : Point) return Natural;\n"
      "   function Trimmed (Item : Integer) return String;\n"
      "   function Trimmed (Item : String) return String;\n"
      "   type Grid is array (1 .. 2, 1 .. 2) of Character;\n"
      "   procedure Show (Item : Grid);\n"
      "end Shows;\n");
  Put("scan.ads",
      "generic\n"
      "   type Line_Ptr is access constant String;\n"
      "package Scan is\n"
      "   procedure Trace (Line : Line_Ptr; From, To : Positive);\n"
      "end Scan;\n");
  Put("scan.adb",
      "with Shows; use Shows;\n"
      "package body Scan is\n"
      "   procedure Trace (Line : Line_Ptr; From, To : Positive) is\n"
      "      N : Natural := Width (Line (From .. To));\n"
      "   begin\n"
      "      Show (Line (From .. To));\n"
      "      Show (Item => Line (From .. To));\n"
      "      N := Width (Line (From .. To));\n"
      "      if Width (Line (From .. To)) > N then null; end if;\n"
      "      Show (\"<\" & Trimmed (Line (From .. To)));\n"
      "      Show (Line (Line'Range));\n"
      "      Show (Line (Positive range From .. To));\n"
      "      Show (Line (From));\n"
      "      N := Width (Line (To));\n"
      "   end Trace;\n"
      "end Scan;\n");
  const Place Show_String{"shows.ads", 8, "Show"};
  const Place Width_String{"shows.ads", 12, "Width"};
  const Place Trimmed_String{"shows.ads", 15, "Trimmed"};
  const auto In_Body = [](int Line, const std::string& Word) { return Place{"scan.adb", Line, Word}; };
  Client C("Unknown_Slices");
  Check_Choices(C, {"scan.adb"},
                {{In_Body(4, "Width"), Width_String, "an initial value"},
                 {In_Body(6, "Show"), Show_String, "a call statement, the actual positional"},
                 {In_Body(7, "Show"), Show_String, "the actual named"},
                 {In_Body(8, "Width"), Width_String, "a function call, an assignment's source"},
                 {In_Body(9, "Width"), Width_String, "an operand of a relation"},
                 {In_Body(10, "Trimmed"), Trimmed_String, "an operand of \"&\""},
                 {In_Body(11, "Show"), Show_String, "a slice by an attribute Range"},
                 {In_Body(12, "Show"), Show_String, "a slice by a subtype indication"}});
  // Indexed components are of Line's component type, which the model does
  // not know (the compiler's answer is the Character homograph).
  EXPECT_NE(R(C, Path("scan.adb"), 13, Column(In_Body(13, "Show"))), Location(Show_String));
  EXPECT_NE(R(C, Path("scan.adb"), 14, Column(In_Body(14, "Width"))), Location(Width_String));
}

// GNAT.* is off the path: S is of a type the model does not know, and
// GNAT.Source_Info.File denotes nothing. Their slices fit the instance's
// formal array type, which the instance gives as String; an indexed
// component does not.
TEST_F(Unknown_Slices_Test, ASliceFitsAFormalArrayTypeThroughAnInstance) {
  Put("coder.ads",
      "generic\n"
      "   type Codes is array (Positive range <>) of Character;\n"
      "package Coder is\n"
      "   procedure Put_Codes (Item : Character);\n"
      "   procedure Put_Codes (Item : Codes);\n"
      "   procedure Put_Codes (Item : Integer);\n"
      "end Coder;\n");
  Put("use_coder.adb",
      "with GNAT.Source_Info;\n"
      "with GNAT.Strings;\n"
      "with Coder;\n"
      "procedure Use_Coder is\n"
      "   package Text_Coder is new Coder (String);\n"
      "   S : GNAT.Strings.String_Access := new String'(\"abc\");\n"
      "begin\n"
      "   Text_Coder.Put_Codes (S (1 .. 2));\n"
      "   Text_Coder.Put_Codes (GNAT.Source_Info.File (1 .. 2));\n"
      "   Text_Coder.Put_Codes (S (2));\n"
      "end Use_Coder;\n");
  const Place Put_Codes_Codes{"coder.ads", 5, "Put_Codes"};
  Client C("Unknown_Slices");
  Check_Choices(C, {},
                {{{"use_coder.adb", 8, "Put_Codes"}, Put_Codes_Codes, "a slice of an object of an unknown type"},
                 {{"use_coder.adb", 9, "Put_Codes"}, Put_Codes_Codes, "a slice of a name that denotes nothing"}});
  EXPECT_NE(R(C, Path("use_coder.adb"), 10, Column({"use_coder.adb", 10, "Put_Codes"})),
            Location(Put_Codes_Codes));
}

}  // namespace
