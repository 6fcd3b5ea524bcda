// Names in legal Ada 95 that the name rules once read wrongly, end to end:
// small units of the test's own beside predefined/'s files, analysed by
// ada95-server (a child process). Each unit is clean under S, R answers
// where each name's declaration is, and A leaves out what the units use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

// The whole reply of a request that answers nothing but its closing "."; Connect checks both of
// its requests against it, so the P and E steps must give no other line.
const Replies End{"."};
// ADA95_SOURCE_DIR is a string macro joined to the literal at compile time, giving the folder of
// predefined units. Connect puts it second on the path, and Path sends every file a scene did not
// write there.
const std::string Predefined = ADA95_SOURCE_DIR "/predefined";

using Testing::Place;

// R at Name answers the place of Declared (nothing when Declared's file is
// empty).
struct Link {
  // The place R is asked at. Its file's text, word and optional occurrence number give the column
  // through Kit::Word_Place, so no column is written by hand.
  Place Name;
  // The declaration R must answer. An empty File means R must answer "." alone, and Check then
  // never calls Location for it.
  Place Declared;
  // Appended to the failure message only, to say which reading the link checks; it plays no part
  // in what is compared.
  std::string Why = "";
};

// A lists the declaration at Declared, or does not.
struct Unused_Check {
  // The declaration looked for among A's "> " lines, through Location, so its file, line and word
  // must match how A writes that place exactly.
  Place Declared;
  // True when A must list the declaration, false when it must not; either way a mismatch names the
  // word, line and file.
  bool Listed;
};

// Units written to the source tree, the files S finds clean, the links R
// answers and what A lists for the file A_Of.
struct Scene {
  // Name and text pairs, written under Root and stored in Texts in order. A later pair with a name
  // already written replaces both the file and its remembered text.
  std::vector<std::pair<std::string, std::string>> Files;
  // Files whose S reply must begin with "No errors found". They may be files of this scene, files
  // of an earlier Check in the same test, or predefined files, since Path resolves each name.
  std::vector<std::string> Clean;
  // The links R is asked for, in order, after every Clean file has gone through S on the same
  // client.
  std::vector<Link> Links;
  // The file A is asked about. When it is left empty, Check returns before A and Unused is never
  // looked at.
  std::string A_Of = "";
  // Declarations checked against A's reply for A_Of. The places may lie in other files than A_Of,
  // because a match compares whole location strings.
  std::vector<Unused_Check> Unused = {};
};

// Each test gets its own fixture object, so Texts and Root hold across every Check of one test but
// not between tests. A later Check with no Files can therefore still name files an earlier one
// wrote.
class Name_Links_Test : public Testing::Served_Tree {
 protected:
  // The name given to Served_Tree is the same one each Client in this fixture is made with.
  Name_Links_Test() : Served_Tree("NameLinks") {}
  // The base SetUp must run first, so that Source_Root has its value before Root copies it. Path,
  // Write and Connect all depend on Root being set.
  void SetUp() override {
    Served_Tree::SetUp();
    // Root must be set before any Check, since Path joins written file names onto it and Connect
    // puts it first on the path.
    Root = Source_Root();
  }

  // The path of File: the test's tree, or predefined/ for a file not written.
  std::string Path(const std::string& File) const {
    // A name counts as the test's own only if some Check of this test stored it in Texts. Any
    // other name, such as "ada-text_io.ads" or "standard.ads", is looked for under Predefined and
    // must be spelt as the file is named there.
    return Texts.count(File) != 0 ? (Root / File).string() : Predefined + "/" + File;
  }
  // Texts answers first, so a written file is never read back from disk. This keeps word columns
  // right even after the test changes or removes the file.
  std::string Text(const std::string& File) const {
    if (const auto Found = Texts.find(File); Found != Texts.end()) return Found->second;
    // A predefined file is read whole. If it cannot be opened, nothing is streamed and the text is
    // empty, so any word looked up in it will not be found.
    std::ifstream In(Path(File));
    std::stringstream Whole;
    Whole << In.rdbuf();
    return Whole.str();
  }
  // Builds the string R and A give for a place. Served_Tree::At receives the full path, the line,
  // and the column that Testing::Column_Of finds from P and the file's text. The same builder
  // serves both R's expected reply and the lines A lists.
  std::string Location(const Place& P) const {
    return Served_Tree::At(Path(P.File), P.Line, Testing::Column_Of(P, Text(P.File)));
  }
  // The path is Root then Predefined, joined by ';', so the test's files come before the
  // predefined ones. Both requests use EXPECT, not ASSERT, so a failure still lets the rest of
  // Check run.
  void Connect(Client& C) const {
    EXPECT_EQ(C.Request("P " + Root.string() + ";" + Predefined), End);
    // Sent after the path, and before any S, R or A of the scene.
    EXPECT_EQ(C.Request("E 1"), End);
  }

  // Writes the scene's files, then asks S, R and A through one client.
  void Check(const Scene& S) {
    // Every file is written and remembered before the client is made. Its requests therefore meet
    // the scene's files, and Text can find words in them for the links.
    for (const auto& [File, Content] : S.Files) {
      Texts[File] = Content;
      Write(Root / File, Content);
    }
    // One client per Check; it goes out of scope when Check returns, including the early return
    // when A_Of is empty.
    Client C("NameLinks");
    Connect(C);
    // Only the first line of S's reply for each file is compared. Each file's Path decides whether
    // it is looked for under Root or under Predefined.
    for (const std::string& File : S.Clean) EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
    for (const Link& L : S.Links) {
      // An empty declared file asks for "." as R's whole answer, meaning R finds no declaration at
      // that name.
      const std::string Expected = L.Declared.File.empty() ? "." : Location(L.Declared);
      // Picks the column of the Nth occurrence of Word on the line. For example, {"counter.adb",
      // 4, "Length", 3} on "Length := Length + Ada.Strings.Unbounded.Length (S);" chooses the
      // third Length, the one after the package prefix.
      const Kit::Marked_Text At = Kit::Word_Place(Text(L.Name.File), L.Name.Word, L.Name.Nth, L.Name.Line);
      // R is asked at the full path of the name's file, so a link may start in a predefined file
      // too.
      EXPECT_EQ(R(C, Path(L.Name.File), L.Name.Line, At.Column), Expected)
          << L.Name.Word << " on line " << L.Name.Line << " of " << L.Name.File << " " << L.Why;
    }
    // Without a file for A there is nothing more to check, and Unused is ignored even if it is
    // filled.
    if (S.A_Of.empty()) return;
    Replies Lines;
    // rfind with start position 0 succeeds only when the line begins with "> ", so it tests for a
    // prefix. Other lines of A's reply, such as the closing ".", are dropped.
    for (const std::string& Line : C.Request("A " + Path(S.A_Of))) {
      if (Line.rfind("> ", 0) == 0) Lines.push_back(Line);
    }
    for (const Unused_Check& U : S.Unused) {
      // A declaration counts as listed only when one kept line equals its Location string whole. A
      // line naming the same place in another form would not match.
      const bool Listed = std::find(Lines.begin(), Lines.end(), Location(U.Declared)) != Lines.end();
      EXPECT_EQ(Listed, U.Listed) << U.Declared.Word << " on line " << U.Declared.Line << " of " << U.Declared.File;
    }
  }

  // The folder the scene files are written to, taken from Source_Root in SetUp.
  fs::path Root;
  // The file name to text of every file written in this test. It outlives each Check, so later
  // scenes that write nothing (as for outer-child.ads or defaults.adb) still resolve places in
  // those files.
  std::map<std::string, std::string> Texts;
};

}  // namespace

namespace {

// -- Use clauses and local declarations -------------------------------------

// A local declaration named like a subprogram that a use clause makes
// visible (of the context clause, or of the declarative part before it)
// takes the name in its region: R at it answers the local, the used
// subprograms that take it as an actual resolve, A does not list it, and a
// slice of it is no call. Used subprograms whose profiles differ from a
// local homograph's stay callable; one with the same profile is hidden.
const std::string Get_Lines =
    "with Ada.Text_IO; use Ada.Text_IO;\n"        // 1
    "procedure GL is\n"                           // 2
    "   Line : String (1 .. 80);\n"               // 3
    "   Last : Natural;\n"                        // 4
    "begin\n"                                     // 5
    "   Get_Line (Line, Last);\n"                 // 6
    "   Put_Line (Line (1 .. Last));\n"           // 7
    "end GL;\n";
const std::string Slices =
    "with Ada.Text_IO; use Ada.Text_IO;\n"        // 1
    "procedure GP is\n"                           // 2
    "   Put : String (1 .. 3) := \"abc\";\n"      // 3
    "begin\n"                                     // 4
    "   Put (1 .. 2) := \"xy\";\n"                // 5
    "   Put_Line (Put);\n"                        // 6
    "   Put_Line (Put (2 .. 3));\n"               // 7
    "end GP;\n";
const std::string Declarative_Use =
    "with Ada.Text_IO;\n"                         // 1
    "procedure DU is\n"                           // 2
    "   use Ada.Text_IO;\n"                       // 3
    "   Line : String (1 .. 4) := \"abcd\";\n"    // 4
    "   type Put_Line is range 1 .. 3;\n"         // 5
    "   P : Put_Line := 1;\n"                     // 6
    "begin\n"                                     // 7
    "   Put (Line);\n"                            // 8
    "   P := Put_Line'Last;\n"                    // 9
    "end DU;\n";
const std::string Overloads =
    "with Ada.Text_IO; use Ada.Text_IO;\n"                // 1
    "procedure OV is\n"                                   // 2
    "   procedure Put (X : Integer) is\n"                 // 3
    "   begin\n"                                          // 4
    "      null;\n"                                       // 5
    "   end Put;\n"                                       // 6
    "   procedure Put_Line (Item : String) is\n"          // 7
    "   begin\n"                                          // 8
    "      Put (Item);\n"                                 // 9
    "      New_Line;\n"                                   // 10
    "   end Put_Line;\n"                                  // 11
    "begin\n"                                             // 12
    "   Put (1);\n"                                       // 13
    "   Put (\"abc\");\n"                                 // 14
    "   Put ('c');\n"                                     // 15
    "   Put_Line (\"abc\");\n"                            // 16
    "end OV;\n";
// The package objects Length and Index are named like subprograms of the used
// Ada.Strings.Unbounded. The body's uses must reach these objects, and A on this spec must not
// list them.
const std::string Counter_Spec =
    "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"  // 1
    "package Counter is\n"                                      // 2
    "   Length : Natural := 0;\n"                               // 3
    "   Index : Positive := 1;\n"                               // 4
    "   procedure Add (S : Unbounded_String);\n"                // 5
    "end Counter;\n";
const std::string Counter_Body =
    "package body Counter is\n"                                 // 1
    "   procedure Add (S : Unbounded_String) is\n"              // 2
    "   begin\n"                                                // 3
    "      Length := Length + Ada.Strings.Unbounded.Length (S);\n"  // 4
    "      Index := Index + 1;\n"                               // 5
    "   end Add;\n"                                             // 6
    "end Counter;\n";

// Two scenes in one test. The second reuses IO but writes its own files. Texts keeps gl.adb and
// the rest in place, but no link of the second scene names them.
TEST_F(Name_Links_Test, UseClausesDoNotHideLocalDeclarations) {
  // No scene writes this name, so Path finds it under Predefined. The line numbers paired with it
  // below are places in that predefined file.
  const std::string IO = "ada-text_io.ads";
  Check({{{"gl.adb", Get_Lines}, {"gp.adb", Slices}, {"du.adb", Declarative_Use}},
         {"gl.adb", "gp.adb", "du.adb"},
         {{{"gl.adb", 3, "Line"}, {"gl.adb", 3, "Line"}},
          {{"gl.adb", 6, "Line"}, {"gl.adb", 3, "Line"}, "the object, not the function"},
          {{"gl.adb", 6, "Get_Line"}, {IO, 144, "Get_Line"}},
          {{"gl.adb", 7, "Put_Line"}, {IO, 147, "Put_Line"}},
          {{"gl.adb", 7, "Line"}, {"gl.adb", 3, "Line"}},
          {{"gl.adb", 7, "Last"}, {"gl.adb", 4, "Last"}},
          {{"gp.adb", 5, "Put"}, {"gp.adb", 3, "Put"}, "a slice, not a call"},
          {{"gp.adb", 6, "Put_Line"}, {IO, 147, "Put_Line"}},
          {{"gp.adb", 6, "Put"}, {"gp.adb", 3, "Put"}},
          {{"gp.adb", 7, "Put"}, {"gp.adb", 3, "Put"}},
          {{"du.adb", 8, "Put"}, {IO, 139, "Put"}},
          {{"du.adb", 8, "Line"}, {"du.adb", 4, "Line"}},
          {{"du.adb", 6, "Put_Line"}, {"du.adb", 5, "Put_Line"}, "a type takes the name too"},
          {{"du.adb", 9, "Put_Line"}, {"du.adb", 5, "Put_Line"}}},
         "gl.adb",
         {{{"gl.adb", 3, "Line"}, false}, {{"gl.adb", 4, "Last"}, false}}});
  Check({{{"ov.adb", Overloads}, {"counter.ads", Counter_Spec}, {"counter.adb", Counter_Body}},
         {"ov.adb", "counter.ads", "counter.adb"},
         {{{"ov.adb", 13, "Put"}, {"ov.adb", 3, "Put"}},
          {{"ov.adb", 14, "Put"}, {IO, 139, "Put"}, "another profile: still callable"},
          {{"ov.adb", 15, "Put"}, {IO, 117, "Put"}},
          {{"ov.adb", 9, "Put"}, {IO, 139, "Put"}},
          {{"ov.adb", 10, "New_Line"}, {IO, 77, "New_Line"}},
          {{"ov.adb", 16, "Put_Line"}, {"ov.adb", 7, "Put_Line"}, "the same profile: the local one"},
          {{"counter.adb", 4, "Length"}, {"counter.ads", 3, "Length"}},
          {{"counter.adb", 4, "Length", 2}, {"counter.ads", 3, "Length"}},
          {{"counter.adb", 4, "Length", 3}, {"ada-strings-unbounded.ads", 9, "Length"}},
          {{"counter.adb", 5, "Index"}, {"counter.ads", 4, "Index"}},
          {{"counter.adb", 5, "Index", 2}, {"counter.ads", 4, "Index"}}},
         "counter.ads",
         {{{"counter.ads", 3, "Length"}, false}, {{"counter.ads", 4, "Index"}, false}}});
}

// -- Calls that look like other names --------------------------------------

// A function that a derived type inherits, named like one of its literals:
// followed by "(" the name is the call (expanded or direct), alone it is
// the literal.
const std::string Colors_Spec =
    "package Colors is\n"                                   // 1
    "   type E is (Red, Blue);\n"                           // 2
    "   function Red (X : Integer) return E;\n"             // 3
    "end Colors;\n";
const std::string Colors_Body =
    "package body Colors is\n"                              // 1
    "   function Red (X : Integer) return E is\n"           // 2
    "   begin\n"                                            // 3
    "      if X > 0 then\n"                                 // 4
    "         return Blue;\n"                               // 5
    "      end if;\n"                                       // 6
    "      return Red;\n"                                   // 7
    "   end Red;\n"                                         // 8
    "end Colors;\n";
const std::string Outer =
    "with Colors;\n"                                        // 1
    "procedure Outer is\n"                                  // 2
    "begin\n"                                               // 3
    "   B1 : declare\n"                                     // 4
    "      type D is new Colors.E;\n"                       // 5
    "      V : D;\n"                                        // 6
    "   begin\n"                                            // 7
    "      V := Outer.B1.Red (1);\n"                        // 8
    "      V := B1.Red (2);\n"                              // 9
    "      V := Red (3);\n"                                 // 10
    "      V := Red;\n"                                     // 11
    "      V := Outer.B1.Blue;\n"                           // 12
    "   end B1;\n"                                          // 13
    "end Outer;\n";
const std::string Shades =
    "with Colors;\n"                                        // 1
    "package Shades is\n"                                   // 2
    "   type D is new Colors.E;\n"                          // 3
    "   V : D := Shades.Red (1);\n"                         // 4
    "   W : D := Red;\n"                                    // 5
    "end Shades;\n";

// A library-level instance of a generic subprogram is a unit the server
// does not read (Not Implemented at the generic's name): a call of it is
// skipped like a call of a name found nowhere, and its caller is clean.
const std::string Bump_Generic =
    "generic\n"
    "procedure Bump (X : in out Integer);\n";
// The body of Bump is written too, so the generic is complete on disk. No link of this test points
// into it.
const std::string Bump_Body =
    "procedure Bump (X : in out Integer) is\n"
    "begin\n"
    "   X := X + 1;\n"
    "end Bump;\n";
// A generic function, beside the generic procedure, so that instances of both kinds appear.
const std::string Twice_Generic =
    "generic\n"
    "function Twice (X : Integer) return Integer;\n";
const std::string Twice_Body =
    "function Twice (X : Integer) return Integer is\n"
    "begin\n"
    "   return X * 2;\n"
    "end Twice;\n";
// The parent that the child instance Tools.Inc in tools-inc.ads needs.
const std::string Tools_Spec = "package Tools is\nend Tools;\n";
// Library-level instances of both generics. Tools_Inc is the same instance of Bump, declared as a
// child of Tools.
const std::string Inc = "with Bump;\nprocedure Inc is new Bump;\n";
const std::string Dbl = "with Twice;\nfunction Dbl is new Twice;\n";
const std::string Tools_Inc = "with Bump;\nprocedure Tools.Inc is new Bump;\n";
const std::string Main =
    "with Inc, Dbl, Tools.Inc;\n"                           // 1
    "procedure Main is\n"                                   // 2
    "   V : Integer := 0;\n"                                // 3
    "begin\n"                                               // 4
    "   Inc (V);\n"                                         // 5
    "   V := Dbl (V) + 1;\n"                                // 6
    "   Tools.Inc (V);\n"                                   // 7
    "   V := V + 1;\n"                                      // 8
    "end Main;\n";

// The first scene checks literals against inherited functions, and the second checks calls of
// unread instances. In the second, only main.adb must be clean.
TEST_F(Name_Links_Test, CallsNamedLikeLiteralsOrUnreadUnits) {
  Check({{{"colors.ads", Colors_Spec}, {"colors.adb", Colors_Body}, {"outer.adb", Outer}, {"shades.ads", Shades}},
         {"outer.adb", "shades.ads", "colors.adb"},
         {{{"outer.adb", 8, "Red"}, {"colors.ads", 3, "Red"}, "the inherited function"},
          {{"outer.adb", 9, "Red"}, {"colors.ads", 3, "Red"}},
          {{"outer.adb", 10, "Red"}, {"colors.ads", 3, "Red"}},
          {{"outer.adb", 11, "Red"}, {"colors.ads", 2, "Red"}, "the literal"},
          {{"outer.adb", 12, "Blue"}, {"colors.ads", 2, "Blue"}},
          {{"shades.ads", 4, "Red"}, {"colors.ads", 3, "Red"}},
          {{"shades.ads", 5, "Red"}, {"colors.ads", 2, "Red"}},
          {{"colors.adb", 7, "Red"}, {"colors.ads", 2, "Red"}}}});
  // Every file of the scene is written, but only main.adb goes through S, and its links cover only
  // V.
  Check({{{"bump.ads", Bump_Generic},
          {"bump.adb", Bump_Body},
          {"twice.ads", Twice_Generic},
          {"twice.adb", Twice_Body},
          {"tools.ads", Tools_Spec},
          {"inc.ads", Inc},
          {"dbl.ads", Dbl},
          {"tools-inc.ads", Tools_Inc},
          {"main.adb", Main}},
         {"main.adb"},
         {{{"main.adb", 6, "V"}, {"main.adb", 3, "V"}}, {{"main.adb", 8, "V"}, {"main.adb", 3, "V"}}}});
}

// -- Procedures and functions of one name and profile ----------------------

// A procedure beside a function of the same name and parameters, in every
// form a call reaches them: by a use clause and by an expanded name, declared
// in either order, without parameters, as renamings, as protected operations
// and entries, through an instance and its use clause, as operations a
// derived type inherits, and as formal subprograms. A call statement calls
// the procedure or entry; a name in an expression, the function; a
// statement that goes on past a function's call (Get (6).all) calls the
// function.
const std::string Chk_Spec =
    "package Chk is\n"                                              // 1
    "   procedure Check (Result : Integer);\n"                      // 2
    "   function Check (Result : Integer) return Integer;\n"        // 3
    "   function Last (Result : Integer) return Integer;\n"         // 4
    "   procedure Last (Result : Integer);\n"                       // 5
    "   procedure Tick;\n"                                          // 6
    "   function Tick return Integer;\n"                            // 7
    "   type Cell is access all Integer;\n"                         // 8
    "   procedure Get (I : Integer);\n"                             // 9
    "   function Get (I : Integer) return Cell;\n"                  // 10
    "   procedure Put (R : Integer) renames Check;\n"               // 11
    "   function Put (R : Integer) return Integer renames Check;\n" // 12
    "   protected type Guard is\n"                                  // 13
    "      procedure Op (V : Integer);\n"                           // 14
    "      function Op (V : Integer) return Integer;\n"             // 15
    "      entry Wait (V : Integer);\n"                             // 16
    "      function Wait (V : Integer) return Integer;\n"           // 17
    "   end Guard;\n"                                               // 18
    "   type Base is tagged null record;\n"                         // 19
    "   procedure Prim (B : Base; V : Integer);\n"                  // 20
    "   function Prim (B : Base; V : Integer) return Integer;\n"    // 21
    "   generic\n"                                                  // 22
    "   package Gen is\n"                                           // 23
    "      procedure Ig (X : Integer);\n"                           // 24
    "      function Ig (X : Integer) return Integer;\n"             // 25
    "   end Gen;\n"                                                 // 26
    "end Chk;\n";

const std::string Chk_User =
    "with Chk; use Chk;\n"              // 1
    "procedure Chk_User is\n"           // 2
    "   package I is new Gen;\n"        // 3
    "   use I;\n"                       // 4
    "   G : Guard;\n"                   // 5
    "   X : Integer;\n"                 // 6
    "begin\n"                           // 7
    "   Check (1);\n"                   // 8
    "   X := Check (2);\n"              // 9
    "   Chk.Check (X);\n"               // 10
    "   X := Chk.Check (X);\n"          // 11
    "   Last (3);\n"                    // 12
    "   X := Last (4);\n"               // 13
    "   Tick;\n"                        // 14
    "   X := Tick;\n"                   // 15
    "   Get (5);\n"                     // 16
    "   Get (6).all := 7;\n"            // 17
    "   Put (8);\n"                     // 18
    "   X := Put (9);\n"                // 19
    "   G.Op (1);\n"                    // 20
    "   X := G.Op (2);\n"               // 21
    "   G.Wait (3);\n"                  // 22
    "   X := G.Wait (4);\n"             // 23
    "   Ig (1);\n"                      // 24
    "   X := Ig (2);\n"                 // 25
    "   I.Ig (3);\n"                    // 26
    "   X := I.Ig (4);\n"               // 27
    "end Chk_User;\n";

const std::string Chk_Ext = "package Chk.Ext is\n   type Derived is new Base with null record;\nend Chk.Ext;\n";

const std::string Ext_User =
    "with Chk.Ext; use Chk.Ext;\n"      // 1
    "procedure Ext_User is\n"           // 2
    "   D : Derived;\n"                 // 3
    "   X : Integer;\n"                 // 4
    "begin\n"                           // 5
    "   Prim (D, 1);\n"                 // 6
    "   X := Prim (D, 2);\n"            // 7
    "end Ext_User;\n";

const std::string Both_Spec =
    "generic\n"                                              // 1
    "   with procedure Fc (X : Integer);\n"                  // 2
    "   with function Fc (X : Integer) return Integer;\n"    // 3
    "procedure Both (V : Integer);\n";

const std::string Both_Body =
    "procedure Both (V : Integer) is\n"  // 1
    "   Y : Integer;\n"                   // 2
    "begin\n"                             // 3
    "   Fc (V);\n"                        // 4
    "   Y := Fc (V);\n"                   // 5
    "   Fc (Y);\n"                        // 6
    "end Both;\n";

// Builds the links and A checks for chk_user.adb from a table, then runs a second scene. That
// scene relies on chk.ads, which the first scene wrote.
TEST_F(Name_Links_Test, CallStatementsCallProceduresExpressionsFunctions) {
  // The line of the procedure (or entry) and of the function that each
  // statement of chk_user.adb calls, by the name called.
  struct Pair {
    // The name called, searched for on both lines of the pair.
    std::string Word;
    // The line of chk_user.adb where the name is called as a statement.
    int Statement_Line;
    // The line of chk_user.adb where the name is called inside an expression.
    int Expression_Line;
    // The chk.ads line of the procedure or entry that the statement must reach.
    int Procedure;
    // The chk.ads line of the function that the expression must reach.
    int Function;
  };
  const std::vector<Pair> Pairs = {{"Check", 8, 9, 2, 3},  {"Check", 10, 11, 2, 3}, {"Last", 12, 13, 5, 4},
                                   {"Tick", 14, 15, 6, 7}, {"Put", 18, 19, 11, 12},  {"Op", 20, 21, 14, 15},
                                   {"Wait", 22, 23, 16, 17}, {"Ig", 24, 25, 24, 25}, {"Ig", 26, 27, 24, 25}};
  // Filled by the loop and then by the two Get links. Nine rows give eighteen links.
  std::vector<Link> Links;
  std::vector<Unused_Check> Unused;
  // Every row adds two links and two A checks. Both declarations of each row are called in
  // chk_user.adb, so A must list neither.
  for (const Pair& P : Pairs) {
    Links.push_back({{"chk_user.adb", P.Statement_Line, P.Word}, {"chk.ads", P.Procedure, P.Word}, "the statement"});
    Links.push_back({{"chk_user.adb", P.Expression_Line, P.Word}, {"chk.ads", P.Function, P.Word}, "the expression"});
    Unused.push_back({{"chk.ads", P.Procedure, P.Word}, false});
    Unused.push_back({{"chk.ads", P.Function, P.Word}, false});
  }
  // The statement Get (5) must reach the procedure.
  Links.push_back({{"chk_user.adb", 16, "Get"}, {"chk.ads", 9, "Get"}});
  Links.push_back({{"chk_user.adb", 17, "Get"}, {"chk.ads", 10, "Get"}, "the function's result dereferenced"});
  // A is asked about chk_user.adb while every Unused place lies in chk.ads. So the check is that
  // the user's reply holds no line equal to any of those declarations' locations.
  Check({{{"chk.ads", Chk_Spec}, {"chk_user.adb", Chk_User}}, {"chk_user.adb"}, Links, "chk_user.adb", Unused});
  // chk-ext.ads names Chk, whose file the first Check wrote; both the file on disk and its
  // remembered text remain for this scene.
  Check({{{"chk-ext.ads", Chk_Ext}, {"ext_user.adb", Ext_User}, {"both.ads", Both_Spec}, {"both.adb", Both_Body}},
         {"ext_user.adb", "both.adb"},
         {{{"ext_user.adb", 6, "Prim"}, {"chk.ads", 20, "Prim"}, "the inherited procedure"},
          {{"ext_user.adb", 7, "Prim"}, {"chk.ads", 21, "Prim"}, "the inherited function"},
          {{"both.adb", 4, "Fc"}, {"both.ads", 2, "Fc"}},
          {{"both.adb", 5, "Fc"}, {"both.ads", 3, "Fc"}},
          {{"both.adb", 6, "Fc"}, {"both.ads", 2, "Fc"}}},
         "both.adb",
         {{{"both.ads", 2, "Fc"}, false}, {{"both.ads", 3, "Fc"}, false}}});
}

// -- Discriminants in their own record --------------------------------------

// Within a record's definition its discriminants hide the outer declarations
// of their names (a function, a constant, a procedure, an enumeration-typed
// constant), in constraints, defaults, a variant part, an access
// discriminant's dereference, a private type's full view, a protected type
// and a child unit's record; a name that no discriminant takes (Size in the
// child's record) still answers the outer declaration.
const std::string Outer_Spec =
    "package Outer is\n"                                                        // 1
    "   function Length (X : Integer) return Integer;\n"                        // 2
    "   Size : constant Integer := 10;\n"                                       // 3
    "   type Kind is (A, B);\n"                                                 // 4
    "   Mode : constant Kind := A;\n"                                           // 5
    "   procedure Width (X : Integer);\n"                                       // 6
    "   type R (Length : Integer; Size : Integer; Mode : Kind) is record\n"     // 7
    "      S : String (1 .. Length);\n"                                         // 8
    "      N : Integer := Size + Length;\n"                                     // 9
    "      case Mode is\n"                                                      // 10
    "         when A => T : String (1 .. Size);\n"                              // 11
    "         when B => null;\n"                                                // 12
    "      end case;\n"                                                         // 13
    "   end record;\n"                                                          // 14
    "   type W (Width : Integer) is record\n"                                   // 15
    "      S : String (1 .. Width);\n"                                          // 16
    "   end record;\n"                                                          // 17
    "   type Handle (Size : access Integer) is limited record\n"                // 18
    "      V : Integer := Size.all;\n"                                          // 19
    "   end record;\n"                                                          // 20
    "   type P (Length : Integer) is private;\n"                                // 21
    "   protected type Box (Length : Integer) is\n"                             // 22
    "      function Get return Integer;\n"                                      // 23
    "   private\n"                                                              // 24
    "      S : String (1 .. Length);\n"                                         // 25
    "   end Box;\n"                                                             // 26
    "private\n"                                                                 // 27
    "   type P (Length : Integer) is record\n"                                  // 28
    "      S : String (1 .. Length);\n"                                         // 29
    "   end record;\n"                                                          // 30
    "end Outer;\n";

const std::string Outer_Child =
    "package Outer.Child is\n"                       // 1
    "   type C (Length : Integer) is record\n"       // 2
    "      S : String (1 .. Length);\n"              // 3
    "      M : Integer := Size;\n"                   // 4
    "   end record;\n"                               // 5
    "end Outer.Child;\n";

// A on outer.ads must list the function Length and the procedure Width, which are never used
// because discriminants took their names. It must not list the discriminants Length and Size of R,
// which are used.
TEST_F(Name_Links_Test, DiscriminantsHideOuterDeclarationsInTheirRecord) {
  // Both files go through S; each link checks one discriminant use within its own record or
  // protected type.
  Check({{{"outer.ads", Outer_Spec}, {"outer-child.ads", Outer_Child}},
         {"outer.ads", "outer-child.ads"},
         {{{"outer.ads", 8, "Length"}, {"outer.ads", 7, "Length"}, "not the function"},
          {{"outer.ads", 9, "Size"}, {"outer.ads", 7, "Size"}, "not the constant"},
          {{"outer.ads", 9, "Length"}, {"outer.ads", 7, "Length"}},
          {{"outer.ads", 10, "Mode"}, {"outer.ads", 7, "Mode"}},
          {{"outer.ads", 11, "Size"}, {"outer.ads", 7, "Size"}, "in a variant"},
          {{"outer.ads", 16, "Width"}, {"outer.ads", 15, "Width"}, "not the procedure"},
          {{"outer.ads", 19, "Size"}, {"outer.ads", 18, "Size"}},
          {{"outer.ads", 25, "Length"}, {"outer.ads", 22, "Length"}},
          {{"outer.ads", 29, "Length"}, {"outer.ads", 28, "Length"}, "the full view's own"},
          {{"outer-child.ads", 3, "Length"}, {"outer-child.ads", 2, "Length"}, "not the parent's function"},
          {{"outer-child.ads", 4, "Size"}, {"outer.ads", 3, "Size"}, "no discriminant of that name"}},
         "outer.ads",
         {{{"outer.ads", 2, "Length"}, true},
          {{"outer.ads", 6, "Width"}, true},
          {{"outer.ads", 7, "Length"}, false},
          {{"outer.ads", 7, "Size"}, false}}});
  Check({{}, {}, {}, "outer-child.ads", {{{"outer-child.ads", 2, "Length"}, false}}});
}

// -- Renamings and defaults that declare or link --------------------------

// An entry renamed as a procedure is declared with the entry's profile and
// called by its new name; the entry is used. A single entry of a task, of a
// task type's object and of a protected object.
const std::string Entries =
    "procedure Entries is\n"                                          // 1
    "   task T is\n"                                                  // 2
    "      entry E (X : Integer);\n"                                  // 3
    "      entry F;\n"                                                // 4
    "   end T;\n"                                                     // 5
    "   task type Worker is\n"                                        // 6
    "      entry Start;\n"                                            // 7
    "   end Worker;\n"                                                // 8
    "   protected Box is\n"                                           // 9
    "      entry Take (X : out Integer);\n"                           // 10
    "   private\n"                                                    // 11
    "      Full : Boolean := True;\n"                                 // 12
    "   end Box;\n"                                                   // 13
    "   W : Worker;\n"                                                // 14
    "   procedure R (X : Integer) renames T.E;\n"                     // 15
    "   procedure Q renames T.F;\n"                                   // 16
    "   procedure Go renames W.Start;\n"                              // 17
    "   procedure Get (X : out Integer) renames Box.Take;\n"          // 18
    "   V : Integer;\n"                                               // 19
    "   task body T is\n"                                             // 20
    "   begin\n"                                                      // 21
    "      accept E (X : Integer) do\n"                               // 22
    "         V := X;\n"                                              // 23
    "      end E;\n"                                                  // 24
    "      accept F;\n"                                               // 25
    "   end T;\n"                                                     // 26
    "   task body Worker is\n"                                        // 27
    "   begin\n"                                                      // 28
    "      accept Start;\n"                                           // 29
    "   end Worker;\n"                                                // 30
    "   protected body Box is\n"                                      // 31
    "      entry Take (X : out Integer) when Full is\n"               // 32
    "      begin\n"                                                   // 33
    "         X := 1;\n"                                              // 34
    "      end Take;\n"                                               // 35
    "   end Box;\n"                                                   // 36
    "begin\n"                                                         // 37
    "   R (1);\n"                                                     // 38
    "   Q;\n"                                                         // 39
    "   Go;\n"                                                        // 40
    "   Get (V);\n"                                                   // 41
    "end Entries;\n";

// A formal subprogram's default among homographs whose profiles differ only
// in types of one derivation root: the one with the formal's very types (a
// subtype of them counts as them), whatever the order of declaration.
const std::string Defaults =
    "procedure Defaults is\n"                                              // 1
    "   type T is new Integer;\n"                                          // 2
    "   subtype S is T;\n"                                                 // 3
    "   function Less (L, R : T) return Boolean;\n"                        // 4
    "   function Less (L, R : Integer) return Boolean;\n"                  // 5
    "   function More (L, R : Integer) return Boolean;\n"                  // 6
    "   function More (L, R : T) return Boolean;\n"                        // 7
    "   generic\n"                                                         // 8
    "      with function Cmp (L, R : T) return Boolean is Less;\n"         // 9
    "      with function Rev (L, R : S) return Boolean is More;\n"         // 10
    "   function Pick (A, B : T) return T;\n"                              // 11
    "   function Less (L, R : T) return Boolean is\n"                      // 12
    "   begin\n"                                                           // 13
    "      return L < R;\n"                                                // 14
    "   end Less;\n"                                                       // 15
    "   function Less (L, R : Integer) return Boolean is\n"                // 16
    "   begin\n"                                                           // 17
    "      return L < R;\n"                                                // 18
    "   end Less;\n"                                                       // 19
    "   function More (L, R : Integer) return Boolean is\n"                // 20
    "   begin\n"                                                           // 21
    "      return L > R;\n"                                                // 22
    "   end More;\n"                                                       // 23
    "   function More (L, R : T) return Boolean is\n"                      // 24
    "   begin\n"                                                           // 25
    "      return L > R;\n"                                                // 26
    "   end More;\n"                                                       // 27
    "   function Pick (A, B : T) return T is\n"                            // 28
    "   begin\n"                                                           // 29
    "      if Cmp (A, B) or Rev (B, A) then\n"                             // 30
    "         return A;\n"                                                 // 31
    "      end if;\n"                                                      // 32
    "      return B;\n"                                                    // 33
    "   end Pick;\n"                                                       // 34
    "   function Pick_T is new Pick;\n"                                    // 35
    "   X : T := Pick_T (1, 2);\n"                                         // 36
    "begin\n"                                                              // 37
    "   X := X + 1;\n"                                                     // 38
    "end Defaults;\n";

// The second Check writes nothing and asks only A on defaults.adb, whose text the first Check
// stored.
TEST_F(Name_Links_Test, RenamedEntriesAndDefaultsByProfile) {
  Check({{{"entries.adb", Entries}, {"defaults.adb", Defaults}},
         {"entries.adb", "defaults.adb"},
         {{{"entries.adb", 38, "R"}, {"entries.adb", 15, "R"}},
          {{"entries.adb", 39, "Q"}, {"entries.adb", 16, "Q"}},
          {{"entries.adb", 40, "Go"}, {"entries.adb", 17, "Go"}},
          {{"entries.adb", 41, "Get"}, {"entries.adb", 18, "Get"}},
          {{"entries.adb", 41, "V"}, {"entries.adb", 19, "V"}},
          {{"entries.adb", 15, "E"}, {"entries.adb", 3, "E"}},
          {{"entries.adb", 17, "Start"}, {"entries.adb", 7, "Start"}},
          {{"entries.adb", 18, "Take"}, {"entries.adb", 10, "Take"}},
          {{"defaults.adb", 9, "Less"}, {"defaults.adb", 4, "Less"}, "the one on T"},
          {{"defaults.adb", 10, "More"}, {"defaults.adb", 7, "More"}, "the one on T, declared last"}},
         "entries.adb",
         {{{"entries.adb", 15, "R"}, false},
          {{"entries.adb", 16, "Q"}, false},
          {{"entries.adb", 3, "E"}, false},
          {{"entries.adb", 10, "Take"}, false}}});
  // A lists the homographs on Integer, which nothing uses, and not those on T.
  Check({{}, {}, {}, "defaults.adb",
         {{{"defaults.adb", 4, "Less"}, false},
          {{"defaults.adb", 5, "Less"}, true},
          {{"defaults.adb", 6, "More"}, true},
          {{"defaults.adb", 7, "More"}, false}}});
}

// -- Use clauses of package instances -----------------------------------------

// A use clause naming an instance of a generic package (a library instance
// of the predefined library, a local one) makes its visible declarations
// use-visible as seen through the instance: a call is resolved by the
// actuals' types, formal types read as the actuals, beside the homographs
// of an ordinary used package; a named association denotes the parameter
// of the subprogram called. The types the instance declares carry the
// actuals too: an array indexed by a formal discrete type is indexed by the
// actual's literals, a formal parameter of such a type takes them.
const std::string Vecs =
    "package Vecs is\n"                                                  // 1
    "   type Color is (Red, Green, Blue);\n"                             // 2
    "end Vecs;\n";
// Three used packages and a used local instance of Enumeration_IO all offer Put. Each call must
// pick its Put by the actual's type, and each named association must link to the parameter of the
// Put picked.
const std::string Text_IO_Instances =
    "with Ada.Text_IO; use Ada.Text_IO;\n"                               // 1
    "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n"               // 2
    "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\n"                   // 3
    "with Vecs;\n"                                                       // 4
    "procedure TIO is\n"                                                 // 5
    "   package Color_IO is new Enumeration_IO (Vecs.Color);\n"          // 6
    "   use Color_IO;\n"                                                 // 7
    "   I : Integer := 1;\n"                                             // 8
    "   X : Float := 1.0;\n"                                             // 9
    "begin\n"                                                            // 10
    "   Put (I);\n"                                                      // 11
    "   Put (Item => I, Width => 3);\n"                                  // 12
    "   Put (X, Fore => 3, Aft => 2, Exp => 0);\n"                       // 13
    "   Put (Vecs.Red);\n"                                               // 14
    "   Put (Item => \"s\");\n"                                          // 15
    "   Put ('c');\n"                                                    // 16
    "   Get (I);\n"                                                      // 17
    "   Put (Item => Vecs.Blue, Width => 6);\n"                          // 18
    "end TIO;\n";
const std::string NIO =
    "generic\n"                                                          // 1
    "   type Num is range <>;\n"                                         // 2
    "package NIO is\n"                                                   // 3
    "   procedure Put (Item : Num; Width : Natural := 0);\n"             // 4
    "   procedure Put (S : String);\n"                                   // 5
    "   function Twice (Item : Num) return Num;\n"                       // 6
    "   procedure Reset (Item : out Num);\n"                             // 7
    "end NIO;\n";
const std::string Local_Instance =
    "with NIO;\n"                                                        // 1
    "procedure LIO is\n"                                                 // 2
    "   type Short is range -10 .. 10;\n"                                // 3
    "   package IIO is new NIO (Integer);\n"                             // 4
    "   package SIO is new NIO (Short);\n"                               // 5
    "   use IIO;\n"                                                      // 6
    "   I : Integer := 1;\n"                                             // 7
    "   S : Short := 2;\n"                                               // 8
    "begin\n"                                                            // 9
    "   Put (\"s\");\n"                                                  // 10
    "   IIO.Put (I);\n"                                                  // 11
    "   Put (I);\n"                                                      // 12
    "   I := Twice (I) + 1;\n"                                           // 13
    "   declare\n"                                                       // 14
    "      use SIO;\n"                                                   // 15
    "   begin\n"                                                         // 16
    "      Put (Width => 2, Item => S);\n"                               // 17
    "      if Twice (S) > 0 then\n"                                      // 18
    "         S := 0;\n"                                                 // 19
    "      end if;\n"                                                    // 20
    "   end;\n"                                                          // 21
    "end LIO;\n";
// Histogram is indexed by the formal discrete type Key, and Add and Count take a Key.
const std::string Histograms =
    "generic\n"                                                          // 1
    "   type Key is (<>);\n"                                             // 2
    "   type Counter is range <>;\n"                                     // 3
    "package Histograms is\n"                                            // 4
    "   type Histogram is array (Key) of Counter;\n"                     // 5
    "   procedure Add (H : in out Histogram; K : Key);\n"                // 6
    "   function Count (H : Histogram; K : Key) return Counter;\n"       // 7
    "end Histograms;\n";
const std::string Days =
    "with Histograms;\n"                                                 // 1
    "procedure Days is\n"                                                // 2
    "   type Day is (Mon, Tue, Wed, Thu, Fri, Sat, Sun);\n"              // 3
    "   package DH is new Histograms (Day, Integer);\n"                  // 4
    "   use DH;\n"                                                       // 5
    "   H : Histogram := (others => 0);\n"                               // 6
    "   G : DH.Histogram := (others => 0);\n"                            // 7
    "   N : Integer;\n"                                                  // 8
    "begin\n"                                                            // 9
    "   H (Tue) := 1;\n"                                                 // 10
    "   Add (H, Sun);\n"                                                 // 11
    "   DH.Add (G, Sun);\n"                                              // 12
    "   N := Count (H, K => Wed) + G (Thu);\n"                           // 13
    "end Days;\n";
// An ordinary package under the same rules: its homographs chosen by the
// actuals, each selector the parameter of the one called.
const std::string Plain_Spec =
    "package Plain is\n"                                                 // 1
    "   procedure Put (Item : Integer; Width : Natural := 0);\n"         // 2
    "   procedure Put (Item : Character; Width : Natural := 0);\n"       // 3
    "   procedure Put (Item : Boolean);\n"                               // 4
    "end Plain;\n";
const std::string Plain_User =
    "with Plain; use Plain;\n"                                           // 1
    "procedure Plain_User is\n"                                          // 2
    "begin\n"                                                            // 3
    "   Put (Item => 'c', Width => 2);\n"                                // 4
    "   Put (Item => 3, Width => 2);\n"                                  // 5
    "   Put (Item => True);\n"                                           // 6
    "   Put (Width => 1, Item => 4);\n"                                  // 7
    "end Plain_User;\n";

// Five scenes in one test. Each writes its own files, so none needs a file from another scene.
TEST_F(Name_Links_Test, UseClausesOfInstances) {
  // A predefined file name, resolved under Predefined. Its line numbers below are places in that
  // file.
  const std::string IO = "ada-text_io.ads";
  // tio.adb alone goes through S. Its links cover Integer_IO's, Float_IO's, Enumeration_IO's and
  // Text_IO's own Put, with their named parameters.
  Check({{{"vecs.ads", Vecs}, {"tio.adb", Text_IO_Instances}},
         {"tio.adb"},
         {{{"tio.adb", 11, "Put"}, {IO, 166, "Put"}, "Integer_IO's Put"},
          {{"tio.adb", 12, "Put"}, {IO, 166, "Put"}},
          {{"tio.adb", 12, "Item"}, {IO, 166, "Item"}, "the parameter of the Put called, not Text_IO's"},
          {{"tio.adb", 12, "Width"}, {IO, 167, "Width"}},
          {{"tio.adb", 13, "Put"}, {IO, 226, "Put"}, "Float_IO's Put"},
          {{"tio.adb", 13, "Fore"}, {IO, 227, "Fore"}},
          {{"tio.adb", 13, "Exp"}, {IO, 229, "Exp"}},
          {{"tio.adb", 14, "Put"}, {IO, 324, "Put"}, "Enumeration_IO's Put"},
          {{"tio.adb", 14, "Red"}, {"vecs.ads", 2, "Red"}},
          {{"tio.adb", 15, "Put"}, {IO, 139, "Put"}, "Text_IO's own Put stays callable"},
          {{"tio.adb", 15, "Item"}, {IO, 139, "Item"}},
          {{"tio.adb", 16, "Put"}, {IO, 117, "Put"}},
          {{"tio.adb", 17, "Get"}, {IO, 159, "Get"}},
          {{"tio.adb", 17, "I"}, {"tio.adb", 8, "I"}},
          {{"tio.adb", 18, "Put"}, {IO, 324, "Put"}},
          {{"tio.adb", 18, "Item"}, {IO, 324, "Item"}},
          {{"tio.adb", 18, "Width"}, {IO, 325, "Width"}},
          {{"tio.adb", 18, "Blue"}, {"vecs.ads", 2, "Blue"}}}});
  Check({{{"nio.ads", NIO}, {"lio.adb", Local_Instance}},
         {"lio.adb"},
         {{{"lio.adb", 10, "Put"}, {"nio.ads", 5, "Put"}},
          {{"lio.adb", 11, "Put"}, {"nio.ads", 4, "Put"}},
          {{"lio.adb", 12, "Put"}, {"nio.ads", 4, "Put"}, "as IIO.Put answers"},
          {{"lio.adb", 13, "Twice"}, {"nio.ads", 6, "Twice"}},
          {{"lio.adb", 17, "Put"}, {"nio.ads", 4, "Put"}, "through the inner instance"},
          {{"lio.adb", 17, "Item"}, {"nio.ads", 4, "Item"}},
          {{"lio.adb", 17, "Width"}, {"nio.ads", 4, "Width"}},
          {{"lio.adb", 17, "S"}, {"lio.adb", 8, "S"}},
          {{"lio.adb", 18, "Twice"}, {"nio.ads", 6, "Twice"}}},
         "lio.adb",
         {{{"nio.ads", 4, "Put"}, false},
          {{"nio.ads", 6, "Twice"}, false},
          {{"nio.ads", 7, "Reset"}, true}}});
  // The marks come from the calls through the use clause alone (a generic
  // of its own: the marks of the units loaded before stay).
  Check({{{"mio.ads", "generic\n"
                      "   type Num is range <>;\n"
                      "package MIO is\n"
                      "   procedure Put (Item : Num; Width : Natural := 0);\n"
                      "   procedure Put (S : String);\n"
                      "end MIO;\n"},
          {"mmain.adb", "with MIO;\n"
                        "procedure MMain is\n"
                        "   package IIO is new MIO (Integer);\n"
                        "   use IIO;\n"
                        "   I : Integer := 1;\n"
                        "begin\n"
                        "   Put (I);\n"
                        "end MMain;\n"}},
         {"mmain.adb"},
         {{{"mmain.adb", 7, "Put"}, {"mio.ads", 4, "Put"}}},
         "mmain.adb",
         {{{"mio.ads", 4, "Put"}, false}, {{"mio.ads", 5, "Put"}, true}}});
  Check({{{"histograms.ads", Histograms}, {"days.adb", Days}},
         {"days.adb"},
         {{{"days.adb", 6, "Histogram"}, {"histograms.ads", 5, "Histogram"}},
          {{"days.adb", 10, "Tue"}, {"days.adb", 3, "Tue"}, "an index of the actual's type"},
          {{"days.adb", 11, "Add"}, {"histograms.ads", 6, "Add"}},
          {{"days.adb", 11, "H"}, {"days.adb", 6, "H"}},
          {{"days.adb", 11, "Sun"}, {"days.adb", 3, "Sun"}, "a parameter of the actual's type"},
          {{"days.adb", 12, "Sun"}, {"days.adb", 3, "Sun"}},
          {{"days.adb", 13, "Count"}, {"histograms.ads", 7, "Count"}},
          {{"days.adb", 13, "K"}, {"histograms.ads", 7, "K"}},
          {{"days.adb", 13, "Wed"}, {"days.adb", 3, "Wed"}},
          {{"days.adb", 13, "Thu"}, {"days.adb", 3, "Thu"}}},
         "days.adb",
         {{{"days.adb", 3, "Tue"}, false}, {{"days.adb", 3, "Mon"}, true}}});
  Check({{{"plain.ads", Plain_Spec}, {"plain_user.adb", Plain_User}},
         {"plain_user.adb"},
         {{{"plain_user.adb", 4, "Put"}, {"plain.ads", 3, "Put"}},
          {{"plain_user.adb", 4, "Item"}, {"plain.ads", 3, "Item"}},
          {{"plain_user.adb", 4, "Width"}, {"plain.ads", 3, "Width"}},
          {{"plain_user.adb", 5, "Put"}, {"plain.ads", 2, "Put"}},
          {{"plain_user.adb", 5, "Item"}, {"plain.ads", 2, "Item"}},
          {{"plain_user.adb", 5, "Width"}, {"plain.ads", 2, "Width"}},
          {{"plain_user.adb", 6, "Put"}, {"plain.ads", 4, "Put"}},
          {{"plain_user.adb", 6, "Item"}, {"plain.ads", 4, "Item"}},
          {{"plain_user.adb", 7, "Item"}, {"plain.ads", 2, "Item"}},
          {{"plain_user.adb", 7, "Width"}, {"plain.ads", 2, "Width"}}}});
}

// -- Literals where no type is expected -----------------------------------------

// A range of two enumeration literals in a for loop, an index constraint or
// an entry family: the literals denote those of the one type that declares
// them (directly, through a use clause, by an expanded name, through a used
// instance) or the one that the other bound settles; the loop parameter has
// that type, so the choices and comparisons of its uses resolve, and A lists
// neither the type nor its literals.
const std::string Modes =
    "procedure En is\n"                                      // 1
    "   type Mode is (Block, Unblock, Ignore);\n"            // 2
    "   N : Integer := 0;\n"                                 // 3
    "begin\n"                                                // 4
    "   for I in Block .. Ignore loop\n"                     // 5
    "      case I is\n"                                      // 6
    "         when Unblock => N := N + 1;\n"                 // 7
    "         when others => null;\n"                        // 8
    "      end case;\n"                                      // 9
    "   end loop;\n"                                         // 10
    "end En;\n";
// Y is a literal of both A and B. In a range, the other bound decides which: X .. Y must be A's,
// and Y .. Z must be B's.
const std::string Day_Types =
    "package Days is\n"                                      // 1
    "   type Day is (Mon, Tue, Wed, Thu, Fri, Sat, Sun);\n"  // 2
    "   type A is (X, Y);\n"                                 // 3
    "   type B is (Y, Z);\n"                                 // 4
    "end Days;\n";
// Day's literals are reached through the use clause. They appear in an index constraint, a loop
// range, case choices and a comparison with the loop parameter D.
const std::string Week =
    "with Days; use Days;\n"                                 // 1
    "procedure Week is\n"                                    // 2
    "   type Hours is array (Mon .. Fri) of Integer;\n"      // 3
    "   H : Hours;\n"                                        // 4
    "   E : Day := Sun;\n"                                   // 5
    "   N : Integer := 0;\n"                                 // 6
    "begin\n"                                                // 7
    "   for D in Mon .. Fri loop\n"                          // 8
    "      H (D) := 1;\n"                                    // 9
    "      case D is\n"                                      // 10
    "         when Tue => N := 1;\n"                         // 11
    "         when Wed .. Thu => N := 2;\n"                  // 12
    "         when others => null;\n"                        // 13
    "      end case;\n"                                      // 14
    "      if D < Thu then E := Day'Succ (D); end if;\n"     // 15
    "   end loop;\n"                                         // 16
    "   for I in X .. Y loop\n"                              // 17
    "      if I = Y then N := 3; end if;\n"                  // 18
    "   end loop;\n"                                         // 19
    "   for I in Y .. Z loop\n"                              // 20
    "      if I /= Z then N := 4; end if;\n"                 // 21
    "   end loop;\n"                                         // 22
    "end Week;\n";
// No use of Days here: the literals are given as expanded names. Red and Green come through a use
// of a local instance, and False and True come from the predefined standard.ads.
const std::string Expanded =
    "with Days;\n"                                           // 1
    "procedure Expanded is\n"                                // 2
    "   type Tab is array (Days.Y .. Days.Z) of Integer;\n"  // 3
    "   T : Tab;\n"                                          // 4
    "   task Tk is\n"                                        // 5
    "      entry E (Days.Tue .. Days.Thu);\n"                // 6
    "   end Tk;\n"                                           // 7
    "   task body Tk is\n"                                   // 8
    "   begin\n"                                             // 9
    "      accept E (Days.Wed);\n"                           // 10
    "   end Tk;\n"                                           // 11
    "   generic\n"                                           // 12
    "   package G is\n"                                      // 13
    "      type Color is (Red, Green);\n"                    // 14
    "   end G;\n"                                            // 15
    "   package I is new G;\n"                               // 16
    "   use I;\n"                                            // 17
    "begin\n"                                                // 18
    "   for D in Days.Mon .. Days.Fri loop\n"                // 19
    "      case D is\n"                                      // 20
    "         when Days.Tue => null;\n"                      // 21
    "         when others => T (Days.Z) := 0;\n"             // 22
    "      end case;\n"                                      // 23
    "   end loop;\n"                                         // 24
    "   for K in Red .. Green loop\n"                        // 25
    "      if K = Red then null; end if;\n"                  // 26
    "   end loop;\n"                                         // 27
    "   for B in False .. True loop\n"                       // 28
    "      if B then null; end if;\n"                        // 29
    "   end loop;\n"                                         // 30
    "end Expanded;\n";

// The first scene has one file with a local type. The second has a library package and two users,
// one with a use clause and one with expanded names.
TEST_F(Name_Links_Test, RangesOfLiteralsWhereNoTypeIsExpected) {
  // A on en.adb must list neither Mode nor any of its three literals. Unblock appears only as a
  // case choice on the loop parameter.
  Check({{{"en.adb", Modes}},
         {"en.adb"},
         {{{"en.adb", 5, "Block"}, {"en.adb", 2, "Block"}},
          {{"en.adb", 5, "Ignore"}, {"en.adb", 2, "Ignore"}},
          {{"en.adb", 7, "Unblock"}, {"en.adb", 2, "Unblock"}, "the loop parameter has the type Mode"}},
         "en.adb",
         {{{"en.adb", 2, "Mode"}, false},
          {{"en.adb", 2, "Block"}, false},
          {{"en.adb", 2, "Unblock"}, false},
          {{"en.adb", 2, "Ignore"}, false}}});
  // A on week.adb must not list the types A and B, whose literals only the loop ranges name. It
  // must list Sat, which neither user names.
  Check({{{"days.ads", Day_Types}, {"week.adb", Week}, {"expanded.adb", Expanded}},
         {"days.ads", "week.adb", "expanded.adb"},
         {{{"week.adb", 3, "Mon"}, {"days.ads", 2, "Mon"}, "an index constraint"},
          {{"week.adb", 3, "Fri"}, {"days.ads", 2, "Fri"}},
          {{"week.adb", 8, "Mon"}, {"days.ads", 2, "Mon"}, "through the use clause"},
          {{"week.adb", 8, "Fri"}, {"days.ads", 2, "Fri"}},
          {{"week.adb", 11, "Tue"}, {"days.ads", 2, "Tue"}},
          {{"week.adb", 12, "Wed"}, {"days.ads", 2, "Wed"}},
          {{"week.adb", 12, "Thu"}, {"days.ads", 2, "Thu"}},
          {{"week.adb", 15, "Thu"}, {"days.ads", 2, "Thu"}},
          {{"week.adb", 17, "X"}, {"days.ads", 3, "X"}},
          {{"week.adb", 17, "Y"}, {"days.ads", 3, "Y"}, "A's Y: the lower bound settles it"},
          {{"week.adb", 18, "Y"}, {"days.ads", 3, "Y"}},
          {{"week.adb", 20, "Y"}, {"days.ads", 4, "Y"}, "B's Y: the upper bound settles it"},
          {{"week.adb", 20, "Z"}, {"days.ads", 4, "Z"}},
          {{"week.adb", 21, "Z"}, {"days.ads", 4, "Z"}},
          {{"expanded.adb", 3, "Y"}, {"days.ads", 4, "Y"}, "an expanded name"},
          {{"expanded.adb", 3, "Z"}, {"days.ads", 4, "Z"}},
          {{"expanded.adb", 6, "Tue"}, {"days.ads", 2, "Tue"}, "an entry family"},
          {{"expanded.adb", 6, "Thu"}, {"days.ads", 2, "Thu"}},
          {{"expanded.adb", 19, "Mon"}, {"days.ads", 2, "Mon"}},
          {{"expanded.adb", 19, "Fri"}, {"days.ads", 2, "Fri"}},
          {{"expanded.adb", 21, "Tue"}, {"days.ads", 2, "Tue"}},
          {{"expanded.adb", 25, "Red"}, {"expanded.adb", 14, "Red"}, "through a used instance"},
          {{"expanded.adb", 25, "Green"}, {"expanded.adb", 14, "Green"}},
          {{"expanded.adb", 26, "Red"}, {"expanded.adb", 14, "Red"}},
          {{"expanded.adb", 28, "False"}, {"standard.ads", 4, "False"}},
          {{"expanded.adb", 28, "True"}, {"standard.ads", 4, "True"}}},
         "week.adb",
         {{{"days.ads", 2, "Mon"}, false},
          {{"days.ads", 2, "Fri"}, false},
          {{"days.ads", 3, "A"}, false},
          {{"days.ads", 4, "B"}, false},
          {{"days.ads", 2, "Sat"}, true}}});
}

// -- Types derived from a type that is not on the path ----------------------

// A type derived from a unit the path does not hold (a compiler's own unit,
// a binding's missing child) is declared with no parent: its name
// resolves, its operations take it, its objects are of it, and a call with
// such an object chooses the operation that names it over a homograph of
// another type. So for a constraint, a derived type of it, a record or
// private extension, a nested package and a generic.
const std::string Sig_Spec =
    "with System.Interrupt_Management;\n"                               // 1
    "package Sig is\n"                                                  // 2
    "   type Signal is new System.Interrupt_Management.Interrupt_ID;\n" // 3
    "   function Image (S : Signal) return String;\n"                   // 4
    "   procedure Send (S : Signal);\n"                                 // 5
    "   Kill : constant Signal := 9;\n"                                 // 6
    "end Sig;\n";
// A type of its own with an Image homograph, so that each Image call must be chosen by its
// actual's type.
const std::string Other_Spec =
    "package Other is\n"                                                // 1
    "   type Error_Code is range 0 .. 100;\n"                           // 2
    "   function Image (E : Error_Code) return String;\n"               // 3
    "end Other;\n";
const std::string Sig_User =
    "with Sig, Other; use Sig, Other;\n"                                // 1
    "procedure Sig_User is\n"                                           // 2
    "   S : Signal := Kill;\n"                                          // 3
    "begin\n"                                                           // 4
    "   Send (S);\n"                                                    // 5
    "   if Image (S) = Image (Error_Code'(3)) then null; end if;\n"     // 6
    "end Sig_User;\n";
// Sys.Missing is written by no scene and is looked for on the path. Each type derived from it must
// still resolve. Thrice declares no Image of its own, so a call on it can only reach the Image of
// Small, from which it derives.
const std::string Shapes_Spec =
    "with Sys.Missing;\n"                                               // 1
    "package Shapes is\n"                                               // 2
    "   type Small is new Sys.Missing.Count range 0 .. 10;\n"           // 3
    "   function Image (S : Small) return String;\n"                    // 4
    "   type Root_Ext is new Sys.Missing.Shape with record\n"           // 5
    "      Side : Integer;\n"                                           // 6
    "   end record;\n"                                                  // 7
    "   procedure Draw (S : Root_Ext);\n"                               // 8
    "   type Hidden is new Sys.Missing.Shape with private;\n"           // 9
    "   procedure Draw (H : Hidden);\n"                                 // 10
    "   package Inner is\n"                                             // 11
    "      type Level is new Sys.Missing.Count;\n"                      // 12
    "      function Image (L : Level) return String;\n"                 // 13
    "   end Inner;\n"                                                   // 14
    "   type Twice is new Small;\n"                                     // 15
    "   function Image (T : Twice) return String;\n"                    // 16
    "   type Thrice is new Small;\n"                                    // 17
    "private\n"                                                         // 18
    "   type Hidden is new Sys.Missing.Shape with null record;\n"       // 19
    "end Shapes;\n";
// Objects of every derived type declared in Shapes, passed to Image or Draw beside Other's Image.
const std::string Shape_User =
    "with Shapes, Other; use Shapes, Other;\n"                          // 1
    "procedure Shape_User is\n"                                         // 2
    "   S : Small := 3;\n"                                              // 3
    "   R : Root_Ext;\n"                                                // 4
    "   H : Hidden;\n"                                                  // 5
    "   L : Inner.Level;\n"                                             // 6
    "   T : Twice := 1;\n"                                              // 7
    "   U : Thrice := 2;\n"                                             // 8
    "begin\n"                                                           // 9
    "   if Image (S) = Image (Error_Code'(3)) then null; end if;\n"     // 10
    "   Draw (R);\n"                                                    // 11
    "   Draw (H);\n"                                                    // 12
    "   if Inner.Image (L) = Image (T) then null; end if;\n"            // 13
    "   if Image (U) = \"\" then null; end if;\n"                       // 14
    "end Shape_User;\n";
// A generic package whose Code derives from the same Sys.Missing.Count as Shapes.
const std::string Codes_Generic =
    "with Sys.Missing;\n"                                               // 1
    "generic\n"                                                         // 2
    "package Codes is\n"                                                // 3
    "   type Code is new Sys.Missing.Count;\n"                          // 4
    "   function Image (C : Code) return String;\n"                     // 5
    "   procedure Show (C : Code);\n"                                   // 6
    "end Codes;\n";
// The body withs Other. This scene writes no other.ads; it relies on the file the first Check of
// this test wrote and Texts still holds.
const std::string Codes_Body =
    "with Other; use Other;\n"                                          // 1
    "package body Codes is\n"                                           // 2
    "   function Image (C : Code) return String is\n"                   // 3
    "   begin\n"                                                        // 4
    "      return \"\";\n"                                              // 5
    "   end Image;\n"                                                   // 6
    "   procedure Show (C : Code) is\n"                                 // 7
    "   begin\n"                                                        // 8
    "      if Image (C) = Image (Error_Code'(1)) then null; end if;\n"  // 9
    "   end Show;\n"                                                    // 10
    "end Codes;\n";

// Three scenes. The third names other.ads without writing it, so the order of the Check calls
// matters here.
TEST_F(Name_Links_Test, TypesDerivedFromATypeNotOnThePath) {
  // Both the user and the spec go through S, so the links inside sig.ads (a profile and a
  // constant's type) are asked after sig.ads has been analysed.
  Check({{{"sig.ads", Sig_Spec}, {"other.ads", Other_Spec}, {"sig_user.adb", Sig_User}},
         {"sig_user.adb", "sig.ads"},
         {{{"sig_user.adb", 3, "Signal"}, {"sig.ads", 3, "Signal"}},
          {{"sig.ads", 4, "Signal"}, {"sig.ads", 3, "Signal"}, "in a profile"},
          {{"sig.ads", 6, "Signal"}, {"sig.ads", 3, "Signal"}},
          {{"sig_user.adb", 5, "Send"}, {"sig.ads", 5, "Send"}},
          {{"sig_user.adb", 6, "Image"}, {"sig.ads", 4, "Image"}, "of the object's type"},
          {{"sig_user.adb", 6, "Image", 2}, {"other.ads", 3, "Image"}}},
         "sig_user.adb",
         {{{"sig.ads", 4, "Image"}, false}, {{"sig.ads", 5, "Send"}, false}, {{"other.ads", 3, "Image"}, false}}});
  // A on shape_user.adb must list neither of the two Draw declarations nor any of the three Image
  // declarations checked, since every one is called.
  Check({{{"shapes.ads", Shapes_Spec}, {"shape_user.adb", Shape_User}},
         {"shape_user.adb", "shapes.ads"},
         {{{"shape_user.adb", 3, "Small"}, {"shapes.ads", 3, "Small"}, "with a constraint"},
          {{"shapes.ads", 4, "Small"}, {"shapes.ads", 3, "Small"}},
          {{"shape_user.adb", 6, "Level"}, {"shapes.ads", 12, "Level"}, "in a nested package"},
          {{"shape_user.adb", 7, "Twice"}, {"shapes.ads", 15, "Twice"}},
          {{"shapes.ads", 15, "Small"}, {"shapes.ads", 3, "Small"}},
          {{"shape_user.adb", 10, "Image"}, {"shapes.ads", 4, "Image"}},
          {{"shape_user.adb", 10, "Image", 2}, {"other.ads", 3, "Image"}},
          {{"shape_user.adb", 11, "Draw"}, {"shapes.ads", 8, "Draw"}, "of the record extension"},
          {{"shape_user.adb", 12, "Draw"}, {"shapes.ads", 10, "Draw"}, "of the private extension"},
          {{"shape_user.adb", 13, "Image"}, {"shapes.ads", 13, "Image"}},
          {{"shape_user.adb", 13, "Image", 2}, {"shapes.ads", 16, "Image"}, "of the derived type's own"},
          {{"shape_user.adb", 14, "Image"}, {"shapes.ads", 4, "Image"}, "inherited from Small"}},
         "shape_user.adb",
         {{{"shapes.ads", 4, "Image"}, false},
          {{"shapes.ads", 13, "Image"}, false},
          {{"shapes.ads", 16, "Image"}, false},
          {{"shapes.ads", 8, "Draw"}, false},
          {{"shapes.ads", 10, "Draw"}, false}}});
  Check({{{"codes.ads", Codes_Generic}, {"codes.adb", Codes_Body}},
         {"codes.adb"},
         {{{"codes.adb", 7, "Code"}, {"codes.ads", 4, "Code"}, "in a generic"},
          {{"codes.adb", 9, "Image"}, {"codes.adb", 3, "Image"}},
          {{"codes.adb", 9, "Image", 2}, {"other.ads", 3, "Image"}}}});
}

// -- S on a file that is not found ---------------------------------------------

// Not on the path, deleted after it was analysed, or no file at all (a
// directory): S answers as O does, not that the file is clean.
TEST_F(Name_Links_Test, SOnAFileNotFound) {
  // gone.ads is written directly and never stored in Texts. Path is not used for it, and the full
  // path string is built here.
  const std::string Gone = (Root / "gone.ads").string();
  Write(Gone, "package Gone is\nend Gone;\n");
  // A directory named like a source file, so that a name ending in ".ads" is not enough to count
  // as a file.
  fs::create_directories(Root / "folder.ads");
  // The two-line reply that both S and O must give for each file not found.
  const Replies Unknown{"<File Unknown", "."};
  Client C("NameLinks");
  Connect(C);
  // gone.ads must first be analysed clean, so that the later S after its removal tests a file the
  // server has already read.
  EXPECT_EQ(C.Request("S " + Gone), (Replies{"No errors found", "."}));
  fs::remove(Gone);
  // Four cases: the removed file, the directory, a name never created under Root, and a name under
  // the directory Server reports, which Connect's path does not include.
  for (const std::string& File : {Gone, (Root / "folder.ads").string(), (Root / "nowhere.ads").string(),
                                   (fs::path(Server->Directory()) / "elsewhere.ads").string()}) {
    // S and O are both asked about every case, so their replies are compared against the same
    // Unknown value.
    EXPECT_EQ(C.Request("S " + File), Unknown) << File;
    EXPECT_EQ(C.Request("O " + File), Unknown) << File;
  }
}

}  // namespace
