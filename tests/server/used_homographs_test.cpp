// Homographs that the use clauses of several packages make visible, end to
// end (ada95-server as a child process): every package's subprograms of a
// name are use-visible together and overload each other, so the place of
// the call chooses among them (a function of the expected type, no actual
// missing, a procedure only from a call statement) and the order of the use
// clauses never does; a package used twice gives its subprograms once; a
// generic's formal subprogram hides the used subprograms it is a homograph
// of. Each answer is the compiler's, and each unit is clean under S.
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

class Used_Homographs_Test : public Testing::Placed_Tree {
 protected:
  Used_Homographs_Test() : Placed_Tree("Used_Homographs") {}
  // R's line for Line, Column of the predefined file File.
  static std::string Predefined(const std::string& File, int Line, int Column) {
    // ADA95_SOURCE_DIR has to expand to a string literal, because it joins "/predefined/" by
    // literal concatenation before the std::string operator+ appends File; Served_Tree::At then
    // turns that path, line and column into the text the answers are compared with.
    return Served_Tree::At(ADA95_SOURCE_DIR "/predefined/" + File, Line, Column);
  }
};

// The predefined text package beside a package of the user's own whose
// functions Get and Name are homographs of none of its subprograms, used in
// either order: the user's functions answer in every place of a value, the
// text package's procedure Get in a call statement; L at the user's Get
// lists every call and A lists neither function.
TEST_F(Used_Homographs_Test, TheTextPackageAndAUsersPackageInEitherOrder) {
  // None of Vecs' subprograms shares a profile with a subprogram of Ada.Text_IO: Get and Name take
  // no parameters, and Put takes a Vec. So both packages' subprograms of a name stay use-visible
  // together, and only the place of each call chooses. The trailing numbers are the lines that the
  // Places below name.
  Put("vecs.ads",
      "package Vecs is\n"                                                     // 1
      "   type Vec is record\n"                                               // 2
      "      X, Y : Integer := 0;\n"                                          // 3
      "   end record;\n"                                                      // 4
      "   function Get return Integer;\n"                                     // 5
      "   function Name return String;\n"                                     // 6
      "   procedure Put (V : Vec);\n"                                         // 7
      "end Vecs;\n");
  const std::string Body =
      "   V : Vec;\n"                                                         // 4
      "   N : Integer := Get;\n"                                              // 5
      "   subtype Small is Integer range 0 .. Get;\n"                         // 6
      "   C : Character;\n"                                                   // 7
      "   procedure Take (K : Integer) is\n"                                  // 8
      "   begin\n"                                                            // 9
      "      null;\n"                                                         // 10
      "   end Take;\n"                                                        // 11
      "   procedure Given (K : Integer := Get) is\n"                          // 12
      "   begin\n"                                                            // 13
      "      null;\n"                                                         // 14
      "   end Given;\n"                                                       // 15
      "   function Back return Integer is\n"                                  // 16
      "   begin\n"                                                            // 17
      "      return Get;\n"                                                   // 18
      "   end Back;\n"                                                        // 19
      "begin\n"                                                               // 20
      "   Put (V);\n"                                                         // 21
      "   Put_Line (Name);\n"                                                 // 22
      "   V.X := Get;\n"                                                      // 23
      "   Take (Get);\n"                                                      // 24
      "   Take (K => Get);\n"                                                 // 25
      "   if Get > N then\n"                                                  // 26
      "      Get (C);\n"                                                      // 27
      "   end if;\n"                                                          // 28
      "end ";
  // Each context string ends in a newline, so each takes exactly one line and the body's line
  // numbers hold in both units.
  const std::string Text_IO = "with Ada.Text_IO; use Ada.Text_IO;\n";
  const std::string Vecs = "with Vecs; use Vecs;\n";
  // The two units differ only in which use clause comes first and in their names, so every
  // line-based expectation below applies to both.
  Put("io_first.adb", Text_IO + Vecs + "procedure IO_First is\n" + Body + "IO_First;\n");
  Put("vecs_first.adb", Vecs + Text_IO + "procedure Vecs_First is\n" + Body + "Vecs_First;\n");
  const Place Get{"vecs.ads", 5, "Get"};
  const Place Name{"vecs.ads", 6, "Name"};
  Client C("Used_Homographs");
  // Both units go to Check_Choices with an empty list of choices. Their choices depend on File, so
  // they are checked in the loop below, where SCOPED_TRACE names the unit.
  Check_Choices(C, {"io_first.adb", "vecs_first.adb"}, {});
  // The loop variable is a std::string built from each string literal of the braced list, so it
  // can be passed wherever a file name is taken below.
  for (const std::string File : {"io_first.adb", "vecs_first.adb"}) {
    SCOPED_TRACE(File);
    for (const Choice& Each : std::vector<Choice>{{{File, 5, "Get"}, Get, "an initial value"},
                                                  {{File, 6, "Get"}, Get, "a bound"},
                                                  {{File, 12, "Get"}, Get, "a default"},
                                                  {{File, 18, "Get"}, Get, "a return"},
                                                  {{File, 21, "Put"}, {"vecs.ads", 7, "Put"}, "by its actual"},
                                                  {{File, 22, "Name"}, Name, "no actual left missing"},
                                                  {{File, 23, "Get"}, Get, "an assignment"},
                                                  {{File, 24, "Get"}, Get, "a positional actual"},
                                                  {{File, 25, "Get"}, Get, "a named actual"},
                                                  {{File, 26, "Get"}, Get, "an operand of a relation"}}) {
      // Column finds the called word on its line, and R's answer at that line and column must
      // equal the Location of the expected declaration.
      EXPECT_EQ(R(C, Path(File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared))
          << Each.Call.Word << " on line " << Each.Call.Line << ": " << Each.Why;
    }
    EXPECT_EQ(R(C, Path(File), 27, Column({File, 27, "Get"})), Predefined("ada-text_io.ads", 114, 14))
        << "a call statement: the text package's procedure";
  }
  std::vector<Place> Calls;
  for (const std::string File : {"io_first.adb", "vecs_first.adb"}) {
    for (const int Line : {5, 6, 12, 18, 23, 24, 25, 26}) Calls.push_back({File, Line, "Get"});
  }
  EXPECT_EQ(L(C, Get), Sorted_Locations(Calls));
  // Neither Vecs function may be in A's list for either unit, because each is called in both.
  for (const std::string File : {"io_first.adb", "vecs_first.adb"}) Expect_Unlisted(C, File, {Get, Name});
}

// Packages of the user's own, each used in either order: a procedure and a
// function Get, functions Size of two result types, a procedure and a
// function Show (Show (Show) calls the one with the other). A membership's
// range and a case's choices tell the Size of their type.
TEST_F(Used_Homographs_Test, UsersPackagesInEitherOrder) {
  // P1 and P2 each declare a Get, one a procedure with an out Integer and one a parameterless
  // function, so a call's place alone tells them apart.
  Put("p1.ads", "package P1 is\n   procedure Get (X : out Integer);\nend P1;\n");
  Put("p2.ads", "package P2 is\n   function Get return Integer;\nend P2;\n");
  // Qa's and Qb's Size differ only in result type, so the expected type picks one. Qb's procedure
  // Show (X : Integer) and Qc's function Show return Integer make "Show (Show)" resolvable only as
  // the procedure called with the function.
  Put("qa.ads", "package Qa is\n   function Size return Integer;\nend Qa;\n");
  Put("qb.ads",
      "package Qb is\n"
      "   function Size return Float;\n"
      "   procedure Show (X : Integer);\n"
      "end Qb;\n");
  Put("qc.ads", "package Qc is\n   function Show return Integer;\nend Qc;\n");
  const std::string Body =
      "   N : Integer := Get;\n"                                              // 5
      "   X : Float := Size;\n"                                               // 6
      "   Y : Integer := Size;\n"                                             // 7
      "   subtype Small is Integer range 0 .. Size;\n"                        // 8
      "   function Back return Float is\n"                                    // 9
      "   begin\n"                                                            // 10
      "      return Size;\n"                                                  // 11
      "   end Back;\n"                                                        // 12
      "   procedure Given (K : Integer := Get; F : Float := Size) is\n"       // 13
      "   begin\n"                                                            // 14
      "      null;\n"                                                         // 15
      "   end Given;\n"                                                       // 16
      "begin\n"                                                               // 17
      "   Get (N);\n"                                                         // 18
      "   N := Get + Size;\n"                                                 // 19
      "   Show (Show);\n"                                                     // 20
      "   X := Size;\n"                                                       // 21
      "   if N = Show then\n"                                                 // 22
      "      Show (X => Get);\n"                                              // 23
      "   end if;\n"                                                          // 24
      "   if Size in 0.0 .. Float'(1.0) then\n"                               // 25
      "      null;\n"                                                         // 26
      "   end if;\n"                                                          // 27
      "   case Size is\n"                                                     // 28
      "      when 0 => null;\n"                                               // 29
      "      when others => null;\n"                                          // 30
      "   end case;\n"                                                        // 31
      "end ";
  // Forward uses the packages in the order P1, P2 and Qa, Qb, Qc. Backward reverses both the
  // context clause's order and the declarative part's order. Each of the two differing lines is
  // exactly one line, so the body keeps the same line numbers in both units.
  Put("forward.adb", "with P1, P2, Qa, Qb, Qc;\nuse P1, P2;\nprocedure Forward is\n   use Qa; use Qb; use Qc;\n" +
                         Body + "Forward;\n");
  Put("backward.adb", "with P1, P2, Qa, Qb, Qc;\nuse P2, P1;\nprocedure Backward is\n   use Qc; use Qb; use Qa;\n" +
                          Body + "Backward;\n");
  // One Place per declaration. The file and line of each tell the two homographs of a name apart,
  // since they share the word.
  const Place Procedure_Get{"p1.ads", 2, "Get"};
  const Place Function_Get{"p2.ads", 2, "Get"};
  const Place Integer_Size{"qa.ads", 2, "Size"};
  const Place Float_Size{"qb.ads", 2, "Size"};
  const Place Procedure_Show{"qb.ads", 3, "Show"};
  const Place Function_Show{"qc.ads", 2, "Show"};
  Client C("Used_Homographs");
  Check_Choices(C, {"forward.adb", "backward.adb"}, {});
  for (const std::string File : {"forward.adb", "backward.adb"}) {
    SCOPED_TRACE(File);
    for (const Choice& Each :
         std::vector<Choice>{{{File, 5, "Get"}, Function_Get, "an initial value"},
                             {{File, 6, "Size"}, Float_Size, "an initial value of a Float"},
                             {{File, 7, "Size"}, Integer_Size, "an initial value of an Integer"},
                             {{File, 8, "Size"}, Integer_Size, "a bound"},
                             {{File, 11, "Size"}, Float_Size, "a return"},
                             {{File, 13, "Get"}, Function_Get, "a default"},
                             {{File, 13, "Size"}, Float_Size, "a default of a Float"},
                             {{File, 18, "Get"}, Procedure_Get, "a call statement"},
                             {{File, 19, "Get"}, Function_Get, "an operand"},
                             {{File, 19, "Size"}, Integer_Size, "an operand of an Integer sum"},
                             {{File, 20, "Show"}, Procedure_Show, "a call statement"},
                             {{File, 20, "Show", 2}, Function_Show, "its actual"},
                             {{File, 21, "Size"}, Float_Size, "an assignment"},
                             {{File, 22, "Show"}, Function_Show, "an operand of a relation"},
                             {{File, 23, "Show"}, Procedure_Show, "a call statement with a named actual"},
                             {{File, 23, "Get"}, Function_Get, "a named actual"},
                             {{File, 25, "Size"}, Float_Size, "a membership's left operand"},
                             {{File, 28, "Size"}, Integer_Size, "a case selector"}}) {
      EXPECT_EQ(R(C, Path(File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared))
          << Each.Call.Word << " (" << Each.Call.Nth << ") on line " << Each.Call.Line << ": " << Each.Why;
    }
  }
}

// A package used twice in one context clause, again in the unit's
// declarative part, and in a body as in its specification: its function is
// one declaration, and the call whose actual names a unit off the path
// answers it.
TEST_F(Used_Homographs_Test, APackageUsedTwiceGivesItsSubprogramsOnce) {
  // World's one function takes a Boolean and returns Unbounded_String. Every call below passes it
  // the result of GNAT.OS_Lib.Is_Regular_File.
  Put("world.ads",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"             // 1
      "package World is\n"                                                   // 2
      "   function To_Bush_Boolean (B : Boolean) return Unbounded_String;\n"  // 3
      "end World;\n");
  Put("cmd.ads",
      "with World; use World;\n"                                             // 1
      "package Cmd is\n"                                                     // 2
      "   procedure Run;\n"                                                  // 3
      "end Cmd;\n");
  // GNAT.OS_Lib is withed but not used, so Is_Regular_File is written as an expanded name. That
  // actual names a unit that is not on the tree's path.
  Put("cmd.adb",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"             // 1
      "with GNAT.OS_Lib;\n"                                                  // 2
      "with World; use World;\n"                                             // 3
      "package body Cmd is\n"                                                // 4
      "   procedure Run is\n"                                                // 5
      "      F : Unbounded_String;\n"                                        // 6
      "   begin\n"                                                           // 7
      "      F := To_Bush_Boolean (GNAT.OS_Lib.Is_Regular_File (\"x\"));\n"  // 8
      "   end Run;\n"                                                        // 9
      "end Cmd;\n");
  Put("shell.adb",
      "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"             // 1
      "with GNAT.OS_Lib;\n"                                                  // 2
      "with World; use World; use World;\n"                                  // 3
      "procedure Shell is\n"                                                 // 4
      "   use World;\n"                                                      // 5
      "   F : Unbounded_String := To_Bush_Boolean (GNAT.OS_Lib.Is_Regular_File (\"x\"));\n"  // 6
      "begin\n"                                                              // 7
      "   F := To_Bush_Boolean (GNAT.OS_Lib.Is_Regular_File (\"x\"));\n"     // 8
      "end Shell;\n");
  // All three calls should answer this single declaration, however many use clauses made it
  // visible.
  const Place Function{"world.ads", 3, "To_Bush_Boolean"};
  Client C("Used_Homographs");
  // No file is passed in the first list. The three choices, including one in cmd.adb where the
  // specification's use also applies, each have to answer World's one function.
  Check_Choices(C, {},
                {{{"cmd.adb", 8, "To_Bush_Boolean"}, Function, "used in the body and its specification"},
                 {{"shell.adb", 6, "To_Bush_Boolean"}, Function, "used three times, an initial value"},
                 {{"shell.adb", 8, "To_Bush_Boolean"}, Function, "used three times, an assignment"}});
}

// A generic that uses a package declaring Emit (N : Integer) and has a
// formal procedure Emit (N : Integer): within the generic the formal hides
// the used procedure, its homograph, so that a call in the body answers the
// formal, also beside a procedure Emit (X : Float) of the body, and A lists
// the formal of neither. So in the generic's declaration, and in a nested
// generic whose body has the use clause.
TEST_F(Used_Homographs_Test, AGenericsFormalSubprogramHidesTheUsedHomograph) {
  // Out_Pkg's Emit (N : Integer) and Size (N : Integer) have the same profiles as the generics'
  // formals below, which makes them homographs of those formals.
  Put("out_pkg.ads",
      "package Out_Pkg is\n"                                                 // 1
      "   procedure Emit (N : Integer);\n"                                   // 2
      "   function Size (N : Integer) return Integer;\n"                     // 3
      "end Out_Pkg;\n");
  Put("gen_s.ads",
      "with Out_Pkg; use Out_Pkg;\n"                                         // 1
      "generic\n"                                                            // 2
      "   with function Size (N : Integer) return Integer;\n"                // 3
      "package Gen_S is\n"                                                   // 4
      "   Z : Integer := Size (2);\n"                                        // 5
      "end Gen_S;\n");
  Put("gen_n.ads",
      "with Out_Pkg;\n"                                                      // 1
      "package Gen_N is\n"                                                   // 2
      "   generic\n"                                                         // 3
      "      with procedure Emit (N : Integer);\n"                           // 4
      "   package Inner is\n"                                                // 5
      "      procedure Run;\n"                                               // 6
      "   end Inner;\n"                                                      // 7
      "end Gen_N;\n");
  Put("gen_n.adb",
      "package body Gen_N is\n"                                              // 1
      "   package body Inner is\n"                                           // 2
      "      use Out_Pkg;\n"                                                 // 3
      "      procedure Run is\n"                                             // 4
      "      begin\n"                                                        // 5
      "         Emit (1);\n"                                                 // 6
      "      end Run;\n"                                                     // 7
      "   end Inner;\n"                                                      // 8
      "end Gen_N;\n");
  // Gen_A and Gen_B have the same specification, apart from the name. The lowercase unit name also
  // serves as the package name, and Ada names are case-insensitive, so "package gen_a" matches the
  // body's "Gen_A".
  for (const std::string Unit : {"gen_a", "gen_b"}) {
    Put(Unit + ".ads",
        "with Out_Pkg; use Out_Pkg;\n"                                       // 1
        "generic\n"                                                          // 2
        "   with procedure Emit (N : Integer);\n"                            // 3
        "package " + Unit + " is\n"                                          // 4
        "   procedure Run;\n"                                                // 5
        "end " + Unit + ";\n");
  }
  Put("gen_a.adb",
      "package body Gen_A is\n"                                              // 1
      "   procedure Run is\n"                                                // 2
      "   begin\n"                                                           // 3
      "      Emit (1);\n"                                                    // 4
      "   end Run;\n"                                                        // 5
      "end Gen_A;\n");
  Put("gen_b.adb",
      "package body Gen_B is\n"                                              // 1
      "   procedure Emit (X : Float) is\n"                                   // 2
      "   begin\n"                                                           // 3
      "      null;\n"                                                        // 4
      "   end Emit;\n"                                                       // 5
      "   procedure Run is\n"                                                // 6
      "   begin\n"                                                           // 7
      "      Emit (1);\n"                                                    // 8
      "      Emit (1.0);\n"                                                  // 9
      "   end Run;\n"                                                        // 10
      "end Gen_B;\n");
  Client C("Used_Homographs");
  // The four files with calls are checked with five choices. Each call inside a generic should
  // answer the formal, or the body's own Emit where only its Float profile fits, and never
  // Out_Pkg's used homograph.
  Check_Choices(C, {"gen_a.adb", "gen_b.adb", "gen_s.ads", "gen_n.adb"},
                {{{"gen_a.adb", 4, "Emit"}, {"gen_a.ads", 3, "Emit"}, "the formal, not the used homograph"},
                 {{"gen_b.adb", 8, "Emit"}, {"gen_b.ads", 3, "Emit"}, "the formal beside the body's own"},
                 {{"gen_b.adb", 9, "Emit"}, {"gen_b.adb", 2, "Emit"}, "the body's own by its actual"},
                 {{"gen_s.ads", 5, "Size"}, {"gen_s.ads", 3, "Size"}, "the formal in the generic's declaration"},
                 {{"gen_n.adb", 6, "Emit"}, {"gen_n.ads", 4, "Emit"}, "the nested generic's formal"}});
  // Each formal is called in its generic, so A must not list it. Gen_N has no such check here.
  Expect_Unlisted(C, "gen_a.adb", {{"gen_a.ads", 3, "Emit"}});
  Expect_Unlisted(C, "gen_b.adb", {{"gen_b.ads", 3, "Emit"}});
  Expect_Unlisted(C, "gen_s.ads", {{"gen_s.ads", 3, "Size"}});
}

// A call is one homograph's (RM 8.6): what reading the actuals for a
// homograph whose profile they do not fit marked is no use. The first
// positional actual read for Put_Line (S : String) or Close (F :
// File_Access) chooses a Std_Error or a Spare that the call does not call:
// A still lists those, L at them lists nothing; the same with the
// homographs in the unit of the call.
TEST_F(Used_Homographs_Test, AHomographOnlyTriedForACallIsNotUsed) {
  // Std_Error and Spare are each overloaded only on their result, File or File_Access. Put_Line
  // and Close each have one two-parameter profile and one one-parameter profile, so a call's
  // actuals settle both names together.
  Put("files.ads",
      "package Files is\n"                                                 // 1
      "   type File is limited private;\n"                                 // 2
      "   type File_Access is access all File;\n"                          // 3
      "   function Std_Error return File;\n"                               // 4
      "   function Std_Error return File_Access;\n"                        // 5
      "   procedure Put_Line (F : File; S : String);\n"                    // 6
      "   procedure Put_Line (S : String);\n"                              // 7
      "   function Spare return File;\n"                                   // 8
      "   function Spare return File_Access;\n"                            // 9
      "   procedure Close (F : File; Keep : Boolean);\n"                   // 10
      "   procedure Close (F : File_Access);\n"                            // 11
      "private\n"                                                          // 12
      "   type File is null record;\n"                                     // 13
      "end Files;\n");
  // Put_Line (Std_Error, "file") has two actuals, so only Put_Line (F : File; S : String) fits and
  // Std_Error has to be the File one. In the same way, Close (Spare, True) fits only Close (F :
  // File; Keep : Boolean), which leaves Spare the File one.
  Put("log_user.adb",
      "with Files; use Files;\n"                                           // 1
      "procedure Log_User is\n"                                            // 2
      "begin\n"                                                            // 3
      "   Put_Line (Std_Error, \"file\");\n"                               // 4
      "   Close (Spare, True);\n"                                          // 5
      "end Log_User;\n");
  Put("own_log.adb",
      "procedure Own_Log is\n"                                                                // 1
      "   type File is limited null record;\n"                                                // 2
      "   type File_Access is access all File;\n"                                             // 3
      "   Shared : aliased File;\n"                                                           // 4
      "   function Std_Error return File_Access is begin return Shared'Access; end Std_Error;\n"  // 5
      "   function Std_Error return Integer is begin return 2; end Std_Error;\n"              // 6
      "   procedure Put_Line (F : Integer; S : String) is begin null; end Put_Line;\n"        // 7
      "   procedure Put_Line (S : String) is begin null; end Put_Line;\n"                     // 8
      "begin\n"                                                                               // 9
      "   Put_Line (Std_Error, \"file\");\n"                                                  // 10
      "end Own_Log;\n");
  Client C("Used_Homographs");
  // Five choices are checked, one for each name called in the two units, each with the homograph
  // whose profile the whole call fits.
  Check_Choices(C, {"log_user.adb", "own_log.adb"},
                {{{"log_user.adb", 4, "Std_Error"}, {"files.ads", 4, "Std_Error"}, "the File one"},
                 {{"log_user.adb", 4, "Put_Line"}, {"files.ads", 6, "Put_Line"}, "of a file and a string"},
                 {{"log_user.adb", 5, "Spare"}, {"files.ads", 8, "Spare"}, "the File one"},
                 {{"log_user.adb", 5, "Close"}, {"files.ads", 10, "Close"}, "of a file and a Boolean"},
                 {{"own_log.adb", 10, "Std_Error"}, {"own_log.adb", 6, "Std_Error"}, "the Integer one"}});
  // A's list for each file is read once, and the loop below refers to it through a pointer,
  // because a std::pair cannot hold a reference in a std::vector.
  const std::vector<std::string> Unused_Files = Unused(C, "files.ads");
  const std::vector<std::string> Unused_Own = Unused(C, "own_log.adb");
  // Each pair is a homograph that is only tried for a call, together with A's list for the file
  // that declares it.
  for (const auto& [Tried, Listed] : std::vector<std::pair<Place, const std::vector<std::string>*>>{
           {{"files.ads", 5, "Std_Error"}, &Unused_Files},
           {{"files.ads", 9, "Spare"}, &Unused_Files},
           {{"own_log.adb", 5, "Std_Error"}, &Unused_Own}}) {
    // Counting the occurrences checks that the uncalled homograph is listed exactly once: missing
    // it gives 0, and listing it twice gives 2.
    EXPECT_EQ(std::count(Listed->begin(), Listed->end(), Location(Tried)), 1)
        << "A lists " << Tried.Word << " of line " << Tried.Line << " of " << Tried.File;
    // L at each uncalled homograph should find no reference at all, even though some homograph of
    // its name is called.
    EXPECT_EQ(L(C, Tried), std::vector<std::string>{}) << Tried.Word << " of line " << Tried.Line;
  }
  // The homographs that the calls do choose, the File-returning Std_Error and Spare, must stay out
  // of A's list for files.ads.
  Expect_Unlisted(C, "files.ads", {{"files.ads", 4, "Std_Error"}, {"files.ads", 8, "Spare"}});
}

}  // namespace
