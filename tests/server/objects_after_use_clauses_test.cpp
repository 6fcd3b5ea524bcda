// Objects declared after a use clause, named like subprograms the used
// package declares, end to end (ada95-server as a child process): within
// the object's scope the used subprograms of its name are hidden (RM 8.3(8),
// 8.4(10)), and the object's name followed by "(" is an indexed component
// or a slice of it, also where the model does not know the object's type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Objects_After_Use_Clauses_Test : public Testing::Placed_Tree {
 protected:
  Objects_After_Use_Clauses_Test() : Placed_Tree("Objects_After_Use_Clauses") {}
};

// A generic child's body beside its parent generic, whose formal part the
// model does not read past its formal access-to-constant type: Line, Page
// and New_Line are of types it does not know, Col of a type it knows, and
// Get_Pointer is declared nowhere it reads. After "use Ada.Text_IO" they
// hide Text_IO's Line, Page, Col and New_Line; each name below answers the
// object, in each place a name followed by "(" is read, and the body reads
// to its end. The first statement is the parser framework's line that read
// as a call of Text_IO's Line and stopped at ".." (the package's own Put,
// a function, is a homograph of Text_IO's Put there).
TEST_F(Objects_After_Use_Clauses_Test, AnObjectHidesUsedSubprogramsOfItsNameWhateverItsType) {
  Put("srcs.ads",
      "with Ada.Text_IO;\n"
      "generic\n"
      "   type Source_Type (<>) is limited private;\n"
      "   type Line_Ptr_Type is access constant String;\n"
      "   type Counts is array (Positive range <>) of Ada.Text_IO.Positive_Count;\n"
      "   type Call_Ptr is access procedure (N : Integer);\n"
      "   with function Get_Pointer (Code : Source_Type) return Integer is <>;\n"
      "package Srcs is\n"
      "   procedure Skip (Code : in out Source_Type);\n"
      "end Srcs;\n");
  Put("srcs-pats.ads",
      "generic\n"
      "package Srcs.Pats is\n"
      "   type Pattern is private;\n"
      "   function Put (File : Ada.Text_IO.File_Access; Suffix : String := \"\") return Pattern;\n"
      "   procedure Trace (Source : access Source_Type; Text : Line_Ptr_Type; Call : Call_Ptr);\n"
      "private\n"
      "   type Pattern is null record;\n"
      "end Srcs.Pats;\n");
  const Place Line{"srcs-pats.adb", 10, "Line"};
  const Place Page{"srcs-pats.adb", 11, "Page"};
  const Place Col{"srcs-pats.adb", 12, "Col"};
  const Place New_Line{"srcs-pats.adb", 13, "New_Line"};
  struct Case {
    std::string Initial;    // N's initial value, line 15
    std::string Statement;  // line 17
    std::vector<std::pair<Place, Place>> Answers;
  };
  const auto In_Body = [](int Line_Number, const std::string& Word, int Nth = 1) {
    return Place{"srcs-pats.adb", Line_Number, Word, Nth};
  };
  const std::vector<Case> Cases{
      // Slices: as an actual, then an operand of "&" (the framework's line);
      // indexed in an assignment's source.
      {"1", "Put (Line (Get_Pointer (Source.all)..Last) & \"| \");", {{In_Body(17, "Line"), Line}}},
      {"1", "N := Page (Get_Pointer (Source.all)..Last) (Last) + Col (Get_Pointer (Source.all)..Last) (Last);",
       {{In_Body(17, "Page"), Page}, {In_Body(17, "Col"), Col}}},
      // Indexed components: initial value, assignment source and target,
      // each operand of a relation, actual positional and named.
      {"Page (Get_Pointer (Source.all))", "null;", {{In_Body(15, "Page"), Page}}},
      {"Col (Get_Pointer (Source.all))", "null;", {{In_Body(15, "Col"), Col}}},
      {"1", "N := Page (Get_Pointer (Source.all)) + Col (Last);", {{In_Body(17, "Page"), Page}, {In_Body(17, "Col"), Col}}},
      {"1", "Page (Get_Pointer (Source.all)) := Col (Last);", {{In_Body(17, "Page"), Page}, {In_Body(17, "Col"), Col}}},
      {"1", "if Page (Get_Pointer (Source.all)) = N or N /= Col (Get_Pointer (Source.all)) then null; end if;",
       {{In_Body(17, "Page"), Page}, {In_Body(17, "Col"), Col}}},
      {"1", "Set_Line (Page (Get_Pointer (Source.all))); Set_Line (To => Col (Get_Pointer (Source.all)));",
       {{In_Body(17, "Page"), Page}, {In_Body(17, "Col"), Col}}},
      // A call statement through an access-to-procedure object.
      {"1", "New_Line (Get_Pointer (Source.all));", {{In_Body(17, "New_Line"), New_Line}}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Statement + " / " + Each.Initial);
    Put("srcs-pats.adb",
        "package body Srcs.Pats is\n"
        "   function Put (File : Ada.Text_IO.File_Access; Suffix : String := \"\") return Pattern is\n"
        "      Result : Pattern;\n"
        "   begin\n"
        "      return Result;\n"
        "   end Put;\n"
        "   procedure Trace (Source : access Source_Type; Text : Line_Ptr_Type; Call : Call_Ptr) is\n"
        "      use Ada.Text_IO;\n"
        "      type Known is array (Positive range <>) of Positive_Count;\n"
        "      Line     : Line_Ptr_Type := Text;\n"
        "      Page     : Counts (1 .. 4) := (others => 1);\n"
        "      Col      : Known (1 .. 4) := (others => 1);\n"
        "      New_Line : Call_Ptr := Call;\n"
        "      Last     : Integer := 2;\n"
        "      N        : Positive_Count := " + Each.Initial + ";\n"
        "   begin\n"
        "      " + Each.Statement + "\n"
        "      Put (Line (Last .. Last));\n"
        "   end Trace;\n"
        "end Srcs.Pats;\n");
    Client C("Objects_After_Use_Clauses");
    std::vector<Choice> Choices;
    for (const auto& [Use, Declared] : Each.Answers) Choices.push_back({Use, Declared, "the object"});
    // The line after reads too.
    Choices.push_back({In_Body(18, "Line"), Line, "the line after"});
    Check_Choices(C, {"srcs-pats.adb"}, Choices);
    if (Each.Statement.rfind("Put (", 0) == 0) {
      // Text_IO's Put of a String, not the package's own function.
      EXPECT_EQ(R(C, Path("srcs-pats.adb"), 17, 7),
                At(ADA95_SOURCE_DIR "/predefined/ada-text_io.ads", 139, 14));
    }
    // The slice of Line after it is of some one-dimensional array type:
    // Text_IO's Put of a String again.
    EXPECT_EQ(R(C, Path("srcs-pats.adb"), 18, 7), At(ADA95_SOURCE_DIR "/predefined/ada-text_io.ads", 139, 14));
  }
}

}  // namespace
