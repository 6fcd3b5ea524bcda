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

}  // namespace
