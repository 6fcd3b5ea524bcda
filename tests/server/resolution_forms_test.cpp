// Small forms of name and call resolution, end to end (ada95-server as a
// child process), each checked against the compiler's cross-references:
// what a use clause of a package makes visible, the formals of an
// instance's subprogram of a type declared outside the generic, ... Each
// unit is clean under S and R at each name answers the declaration the
// compiler gives.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Resolution_Forms_Test : public Testing::Placed_Tree {
 protected:
  Resolution_Forms_Test() : Placed_Tree("ResolutionForms") {}
  // S finds each of Clean clean and R at each name answers its choice.
  void Check(const std::vector<std::string>& Clean, const std::vector<Choice>& Choices) {
    Client C("ResolutionForms");
    Check_Choices(C, Clean, Choices);
  }
  // The location line of Word in the first line of File that holds Line
  // after the first that holds After.
  static std::string Predefined_Place(const std::string& File, const std::string& Line, const std::string& Word,
                                      const std::string& After = {}) {
    std::ifstream In(File);
    std::string Text;
    bool Seen = After.empty();
    for (int Number = 1; std::getline(In, Text); ++Number) {
      Seen = Seen || Text.find(After) != std::string::npos;
      if (Seen && Text.find(Line) != std::string::npos) {
        return "> " + File + "/" + std::to_string(Number) + "/" + std::to_string(Text.find(Word) + 1);
      }
    }
    ADD_FAILURE() << "no " << Line << " in " << File;
    return {};
  }
  // A on File lists none of Used.
  void Check_Used(const std::string& File, const std::vector<Place>& Used) {
    Client C("ResolutionForms");
    Connect(C);
    Expect_Unlisted(C, File, Used);
  }
};

// A use clause of a package makes visible what the package declares, not
// what its own use clauses (its context clause's) make visible in it:
// whichever package comes first in the use clause. And an instance's
// subprogram whose formal is of a private type declared outside the generic
// takes a function of that type, not its homograph of an access type,
// whatever their order.
TEST_F(Resolution_Forms_Test, UseClauseAndInstanceFormalOfAnOuterType) {
  Put("logger.ads",
      "package Logger is\n"                                          // 1
      "   procedure Log (Text : String);\n"                          // 2
      "   function Level return Integer;\n"                          // 3
      "end Logger;\n");
  Put("util.ads",
      "package Util is\n"                                            // 1
      "   procedure Log (Text : String);\n"                          // 2
      "   function Level return Integer;\n"                          // 3
      "end Util;\n");
  Put("defs.ads",
      "with Logger; use Logger;\n"                                   // 1
      "with Text_IO; use Text_IO;\n"                                 // 2
      "package Defs is\n"                                            // 3
      "   package TStr is new Text_IO.Integer_IO (Integer);\n"       // 4
      "   Total : Natural := 0;\n"                                   // 5
      "end Defs;\n");
  Put("main.adb",
      "with Defs, Util, Text_IO;\n"                                  // 1
      "procedure Main is\n"                                          // 2
      "   use Defs, Util, Text_IO;\n"                                // 3
      "   N : Integer := Level;\n"                                   // 4
      "begin\n"                                                      // 5
      "   Log (\"x\");\n"                                            // 6
      "   Total := Total + Level;\n"                                 // 7
      "   TStr.Put (Standard_Error, N);\n"                           // 8
      "end Main;\n");
  Put("files.ads",
      "package Files is\n"                                           // 1
      "   type File is limited private;\n"                           // 2
      "   type File_Ref is access constant File;\n"                  // 3
      "   function Std return File_Ref;\n"                           // 4
      "   function Std return File;\n"                               // 5
      "   generic\n"                                                 // 6
      "      type Item is private;\n"                                // 7
      "   package Item_IO is\n"                                      // 8
      "      procedure Put (F : File; X : Item);\n"                  // 9
      "      procedure Put (X : Item);\n"                            // 10
      "   end Item_IO;\n"                                            // 11
      "private\n"                                                    // 12
      "   type File is new Integer;\n"                               // 13
      "end Files;\n");
  Put("show.adb",
      "with Files; use Files;\n"                                     // 1
      "procedure Show is\n"                                          // 2
      "   package IIO is new Item_IO (Integer);\n"                   // 3
      "begin\n"                                                      // 4
      "   IIO.Put (Std, 1);\n"                                       // 5
      "end Show;\n");
  Check({"main.adb", "show.adb"},
        {{{"main.adb", 4, "Level"}, {"util.ads", 3, "Level"}, "Logger is used in Defs only"},
         {{"main.adb", 6, "Log"}, {"util.ads", 2, "Log"}, "Logger is used in Defs only"},
         {{"main.adb", 7, "Level"}, {"util.ads", 3, "Level"}, "Logger is used in Defs only"},
         {{"show.adb", 5, "Put"}, {"files.ads", 9, "Put"}, "Std gives a File"},
         {{"show.adb", 5, "Std"}, {"files.ads", 5, "Std"}, "Put's formal is a File, declared outside Item_IO"}});
  // The predefined Text_IO: TStr.Put's formal File_Type takes the
  // Standard_Error of that type, not the one of File_Access.
  Client C("ResolutionForms");
  Connect(C);
  const std::string Predefined = ADA95_SOURCE_DIR "/predefined/ada-text_io.ads";
  EXPECT_EQ(Ask_At(C, "R", {"main.adb", 8, "Standard_Error"}).front(),
            Predefined_Place(Predefined, "function Standard_Error  return File_Type;", "Standard_Error"));
  EXPECT_EQ(Ask_At(C, "R", {"main.adb", 8, "Put"}).front(),
            Predefined_Place(Predefined, "procedure Put (File  : in File_Type;", "Put", "package Integer_IO"));
}

// A renaming of an operation that a type extension inherits: of a parent
// type declared in a package (beside a homograph of as many parameters of
// another type), or in a generic whose instance the type extends, renamed
// by a direct name beside another homograph of it or selected from an
// instance of a generic that declares the extension. The renamed name
// denotes the parent's operation, which A then does not list.
TEST_F(Resolution_Forms_Test, RenamingOfAnInheritedOperation) {
  Put("plain.ads",
      "package Plain is\n"                                           // 1
      "   type Counted_Ptr is tagged record\n"                       // 2
      "      Count : Natural := 0;\n"                                // 3
      "   end record;\n"                                             // 4
      "   procedure Free (S : in out Counted_Ptr);\n"                // 5
      "   procedure Free (S : in out Integer);\n"                    // 6
      "   function Size (S : access Counted_Ptr) return Natural;\n"  // 7
      "end Plain;\n");
  Put("base.ads",
      "generic\n"                                                    // 1
      "   type Element is private;\n"                                // 2
      "package Base is\n"                                            // 3
      "   type Counted_Ptr is tagged record\n"                       // 4
      "      Value : Element;\n"                                     // 5
      "   end record;\n"                                             // 6
      "   procedure Free (S : in out Counted_Ptr);\n"                // 7
      "   function Get (S : Counted_Ptr) return Element;\n"          // 8
      "end Base;\n");
  Put("user.ads",
      "with Plain;\n"                                                // 1
      "package User is\n"                                            // 2
      "   type Managed_Ptr is new Plain.Counted_Ptr with null record;\n"  // 3
      "   procedure Free2 (S : in out Managed_Ptr) renames Free;\n"  // 4
      "   function Size2 (S : access Managed_Ptr) return Natural renames Size;\n"  // 5
      "end User;\n");
  Put("managed.ads",
      "with Base;\n"                                                 // 1
      "generic\n"                                                    // 2
      "   type Element is private;\n"                                // 3
      "package Managed is\n"                                         // 4
      "   package Inst is new Base (Element);\n"                     // 5
      "   type Managed_Ptr is new Inst.Counted_Ptr with null record;\n"  // 6
      "   procedure Free2 (S : in out Managed_Ptr) renames Free;\n"  // 7
      "   function Get2 (S : Managed_Ptr) return Element renames Get;\n"  // 8
      "end Managed;\n");
  Put("wrap.ads",
      "with Base, Managed;\n"                                        // 1
      "package Wrap is\n"                                            // 2
      "   package Inst is new Base (Integer);\n"                     // 3
      "   procedure Free (S : in out Inst.Counted_Ptr) renames Inst.Free;\n"  // 4
      "   type Managed_Ptr is new Inst.Counted_Ptr with null record;\n"  // 5
      "   procedure Free3 (S : in out Managed_Ptr) renames Free;\n"  // 6
      "   package M is new Managed (Integer);\n"                     // 7
      "   procedure Free (S : in out M.Managed_Ptr) renames M.Free;\n"  // 8
      "end Wrap;\n");
  Check({"user.ads", "managed.ads", "wrap.ads"},
        {{{"user.ads", 4, "Free"}, {"plain.ads", 5, "Free"}, "Managed_Ptr inherits Free"},
         {{"user.ads", 5, "Size"}, {"plain.ads", 7, "Size"}, "an access parameter of the parent type"},
         {{"managed.ads", 7, "Free"}, {"base.ads", 7, "Free"}, "inherited from an instance's type"},
         {{"managed.ads", 8, "Get"}, {"base.ads", 8, "Get"}, "the instance's Element is the generic's"},
         {{"wrap.ads", 4, "Free", 2}, {"base.ads", 7, "Free"}, "the instance's own Free"},
         {{"wrap.ads", 6, "Free"}, {"base.ads", 7, "Free"}, "Wrap.Free is of the parent type"},
         {{"wrap.ads", 8, "Free", 2}, {"base.ads", 7, "Free"}, "M.Managed_Ptr inherits Free"}});
  Check_Used("user.ads", {{"plain.ads", 5, "Free"}, {"plain.ads", 7, "Size"}});
}

// No aggregate is of a scalar type: a list with named associations, several
// positional ones or "others" fits only a formal of a composite type, also
// inside the body of the scalar homograph itself; one parenthesised
// expression keeps its own type.
TEST_F(Resolution_Forms_Test, AggregateFitsOnlyACompositeFormal) {
  Put("outp.adb",
      "procedure Outp is\n"                                          // 1
      "   procedure Put (Text : in String) is\n"                     // 2
      "   begin\n"                                                   // 3
      "      null;\n"                                                // 4
      "   end Put;\n"                                                // 5
      "   procedure Put (Text : in Character) is\n"                  // 6
      "   begin\n"                                                   // 7
      "      Put ((1 => Text));\n"                                   // 8
      "   end Put;\n"                                                // 9
      "   type Pair is record\n"                                     // 10
      "      A, B : Integer;\n"                                      // 11
      "   end record;\n"                                             // 12
      "   procedure Show (P : Pair) is begin null; end Show;\n"      // 13
      "   procedure Show (I : Integer) is begin null; end Show;\n"   // 14
      "   type Vec is array (1 .. 2) of Integer;\n"                  // 15
      "   procedure Draw (V : Vec) is begin null; end Draw;\n"       // 16
      "   procedure Draw (I : Integer) is begin null; end Draw;\n"   // 17
      "begin\n"                                                      // 18
      "   Put ('x');\n"                                              // 19
      "   Put ((1 => 'a', 2 => 'b'));\n"                             // 20
      "   Show ((A => 1, B => 2));\n"                                // 21
      "   Show ((1, 2));\n"                                          // 22
      "   Show ((1));\n"                                             // 23
      "   Draw ((1 => 1, 2 => 2));\n"                                // 24
      "   Draw ((1, 2));\n"                                          // 25
      "   Draw ((others => 0));\n"                                   // 26
      "   Draw (((1 + 2) * 3));\n"                                   // 27
      "end Outp;\n");
  Check({"outp.adb"}, {{{"outp.adb", 8, "Put"}, {"outp.adb", 2, "Put"}, "(1 => Text) is a String"},
                       {{"outp.adb", 19, "Put"}, {"outp.adb", 6, "Put"}, "a character"},
                       {{"outp.adb", 20, "Put"}, {"outp.adb", 2, "Put"}, "named, of a String"},
                       {{"outp.adb", 21, "Show"}, {"outp.adb", 13, "Show"}, "named, of a Pair"},
                       {{"outp.adb", 22, "Show"}, {"outp.adb", 13, "Show"}, "positional, of a Pair"},
                       {{"outp.adb", 23, "Show"}, {"outp.adb", 14, "Show"}, "a parenthesised Integer"},
                       {{"outp.adb", 24, "Draw"}, {"outp.adb", 16, "Draw"}, "named, of a Vec"},
                       {{"outp.adb", 25, "Draw"}, {"outp.adb", 16, "Draw"}, "positional, of a Vec"},
                       {{"outp.adb", 26, "Draw"}, {"outp.adb", 16, "Draw"}, "others, of a Vec"},
                       {{"outp.adb", 27, "Draw"}, {"outp.adb", 17, "Draw"}, "a parenthesised expression"}});
}

// A parenthesised expression that begins with a parenthesised operand, of
// a private type whose full view is not visible, keeps the type that the
// user's operators give it, at any depth of parentheses.
TEST_F(Resolution_Forms_Test, NestedParenthesesOfAPrivateType) {
  Put("multis.ads",
      "package Multis is\n"                                          // 1
      "   type Multi is private;\n"                                  // 2
      "   function \"*\" (L : Multi; R : Integer) return Multi;\n"     // 3
      "   function \"+\" (L : Multi; R : Integer) return Multi;\n"     // 4
      "   function To_Multi (I : Integer) return Multi;\n"           // 5
      "   procedure Fill (J : Integer; M : Multi);\n"                // 6
      "   procedure Fill (J : Integer; I : Integer);\n"              // 7
      "private\n"                                                    // 8
      "   type Multi is new Integer;\n"                              // 9
      "end Multis;\n");
  Put("fills.adb",
      "with Multis; use Multis;\n"                                   // 1
      "procedure Fills is\n"                                         // 2
      "   function Multi (I : Integer) return Multis.Multi renames To_Multi;\n"  // 3
      "   J : Integer := 1;\n"                                       // 4
      "begin\n"                                                      // 5
      "   Fill (J, ((Multi (56) * 100) * 10 + 88));\n"               // 6
      "   Fill (J, (Multi (56) * 100) * 10 + 88);\n"                 // 7
      "   Fill (J, ((Multi (56) * 100) * 10));\n"                    // 8
      "   Fill (J, (((Multi (56) * 100) * 10) + 88));\n"             // 9
      "   Fill (J, ((56 * 100) * 10 + 88));\n"                       // 10
      "end Fills;\n");
  std::vector<Choice> Choices;
  for (const int Line : {6, 7, 8, 9}) Choices.push_back({{"fills.adb", Line, "Fill"}, {"multis.ads", 6, "Fill"}, "a Multi"});
  Choices.push_back({{"fills.adb", 10, "Fill"}, {"multis.ads", 7, "Fill"}, "an Integer"});
  Check({"fills.adb"}, Choices);
}

// In the private part of a package, a type of the visible part named like
// the package hides the package's own name: a subprogram declared there
// before the full view takes the type, and its body completes it.
TEST_F(Resolution_Forms_Test, PrivateTypeNamedLikeItsPackage) {
  Put("root.ads",
      "package Root is\n"                                            // 1
      "   type Object is tagged null record;\n"                      // 2
      "end Root;\n");
  Put("root-impostor.ads",
      "package Root.Impostor is\n"                                   // 1
      "   type Impostor is new Object with private;\n"               // 2
      "   procedure Run (O : in out Impostor);\n"                    // 3
      "private\n"                                                    // 4
      "   function Size (O : in Impostor) return Natural;\n"         // 5
      "   type Impostor is new Object with record\n"                 // 6
      "      Count : Natural := 0;\n"                                // 7
      "   end record;\n"                                             // 8
      "end Root.Impostor;\n");
  Put("root-impostor.adb",
      "package body Root.Impostor is\n"                              // 1
      "   function Size (O : in Impostor) return Natural is\n"       // 2
      "   begin\n"                                                   // 3
      "      return O.Count;\n"                                      // 4
      "   end Size;\n"                                               // 5
      "   procedure Run (O : in out Impostor) is\n"                  // 6
      "   begin\n"                                                   // 7
      "      O.Count := Size (O);\n"                                 // 8
      "   end Run;\n"                                                // 9
      "end Root.Impostor;\n");
  Check({"root-impostor.ads", "root-impostor.adb"},
        {{{"root-impostor.ads", 5, "Impostor"}, {"root-impostor.ads", 2, "Impostor"}, "the type, not the package"},
         {{"root-impostor.ads", 5, "Size"}, {"root-impostor.adb", 2, "Size"}, "the body completes it"},
         {{"root-impostor.adb", 8, "Size"}, {"root-impostor.adb", 2, "Size"}, "the call"}});
}

// The components named in the representation clause of a type derived from
// a record type, at one or two derivations, are the record's: R answers
// them and A does not list them.
TEST_F(Resolution_Forms_Test, RepresentationOfADerivedRecordType) {
  Put("instrs.ads",
      "package Instrs is\n"                                          // 1
      "   type Code is range 0 .. 7;\n"                              // 2
      "   type Instruction is record\n"                              // 3
      "      Op_Code : Code;\n"                                      // 4
      "      Operand : Integer range 0 .. 31;\n"                     // 5
      "   end record;\n"                                             // 6
      "   type Packed is new Instruction;\n"                         // 7
      "   for Packed use record\n"                                   // 8
      "      Op_Code at 0 range 5 .. 7;\n"                           // 9
      "      Operand at 0 range 0 .. 4;\n"                           // 10
      "   end record;\n"                                             // 11
      "   type Twice is new Packed;\n"                               // 12
      "   for Twice use record\n"                                    // 13
      "      Op_Code at 0 range 0 .. 2;\n"                           // 14
      "   end record;\n"                                             // 15
      "end Instrs;\n");
  Check({"instrs.ads"}, {{{"instrs.ads", 9, "Op_Code"}, {"instrs.ads", 4, "Op_Code"}, "Packed's component"},
                         {{"instrs.ads", 10, "Operand"}, {"instrs.ads", 5, "Operand"}, "Packed's component"},
                         {{"instrs.ads", 14, "Op_Code"}, {"instrs.ads", 4, "Op_Code"}, "two derivations"}});
  Check_Used("instrs.ads", {{"instrs.ads", 4, "Op_Code"}, {"instrs.ads", 5, "Operand"}});
}

// A generic's formal operators used only in infix form in its body (adding,
// multiplying, relational where a Boolean is expected; of a generic package
// and of a generic function) are used: A does not list them.
TEST_F(Resolution_Forms_Test, FormalOperatorsUsedInInfixForm) {
  Put("sums.ads",
      "generic\n"                                                    // 1
      "   type Item is private;\n"                                   // 2
      "   Zero : Item;\n"                                            // 3
      "   with function \"+\" (L, R : Item) return Item;\n"            // 4
      "   with function \"*\" (L, R : Item) return Item is <>;\n"      // 5
      "   with function \"<\" (L, R : Item) return Boolean;\n"         // 6
      "package Sums is\n"                                            // 7
      "   type Vector is array (Positive range <>) of Item;\n"       // 8
      "   function Dot (A, B : Vector) return Item;\n"               // 9
      "   function Least (V : Vector) return Item;\n"                // 10
      "end Sums;\n");
  Put("sums.adb",
      "package body Sums is\n"                                       // 1
      "   function Dot (A, B : Vector) return Item is\n"             // 2
      "      Total : Item := Zero;\n"                                // 3
      "   begin\n"                                                   // 4
      "      for I in A'Range loop\n"                                // 5
      "         Total := Total + A (I) * B (I);\n"                   // 6
      "      end loop;\n"                                            // 7
      "      return Total;\n"                                        // 8
      "   end Dot;\n"                                                // 9
      "   function Least (V : Vector) return Item is\n"              // 10
      "      Result : Item := V (V'First);\n"                        // 11
      "   begin\n"                                                   // 12
      "      for I in V'Range loop\n"                                // 13
      "         if V (I) < Result then\n"                            // 14
      "            Result := V (I);\n"                               // 15
      "         end if;\n"                                           // 16
      "      end loop;\n"                                            // 17
      "      return Result;\n"                                       // 18
      "   end Least;\n"                                              // 19
      "end Sums;\n");
  Put("total.ads",
      "generic\n"                                                    // 1
      "   type Item is private;\n"                                   // 2
      "   with function \"+\" (L, R : Item) return Item;\n"            // 3
      "function Total (A, B, C : Item) return Item;\n");
  Put("total.adb",
      "function Total (A, B, C : Item) return Item is\n"             // 1
      "begin\n"                                                      // 2
      "   return A + B + C;\n"                                       // 3
      "end Total;\n");
  Check_Used("sums.adb", {{"sums.ads", 4, "\"+\""}, {"sums.ads", 5, "\"*\""}, {"sums.ads", 6, "\"<\""}});
  Check_Used("total.adb", {{"total.ads", 3, "\"+\""}});
}

}  // namespace
