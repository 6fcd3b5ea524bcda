// Rules whose breaking a user sees, each through the real server on a small
// fixture that the compiler accepts: a subprogram declared in a generic's
// body hides the generic's formal of its profile (RM 8.3(8)); two
// instances of one generic that each declare an inner instance declare two
// types (RM 12.3(13)); a derived type inherits its parent's subprograms but
// those its parent overrides, and an overload of another profile overrides
// nothing (RM 3.4(17-18), 8.3(9-13)); the right operand's homographs give a
// relation's operands their one type (RM 4.5.2, 8.6); a type an instance
// declares fits no formal of another instance of its generic (RM
// 12.3(13)); a package's name hides in its body the used functions of that
// name (RM 8.3(16), 8.4(9)); a renamed expanded name denotes a declaration
// of the unit it is selected from (RM 4.1.3(13)); a name in an actual that
// the homographs of its call read again and again is used (RM 8.6); only an
// actual that is wholly a name of nothing fits any formal (RM 8.6); a
// stream clause in the private part names the subprogram of the partial
// view's item (RM 7.3(4), 13.13.2(36)). R
// answers the declaration, L at it lists the call and A does not list what
// a call uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Planted_Faults_Test : public Testing::Placed_Tree {
 protected:
  Planted_Faults_Test() : Placed_Tree("PlantedFaults") {}
};

// Show's own Image hides the formal Image of its profile wherever Show's
// region encloses the call (RM 8.3(8)): in an initial value, an assignment
// (through a slice), an actual positional and named, a relation's operand.
// Outside Show, in Twice, the formal is the one visible.
TEST_F(Planted_Faults_Test, ASubprogramOfAGenericsBodyHidesTheFormalOfItsProfile) {
  Put("gen.ads",
      "generic\n"                                                  // 1
      "   with function Image (X : Integer) return String;\n"      // 2
      "package Gen is\n"                                           // 3
      "   procedure Show (X : Integer);\n"                         // 4
      "   function Twice (X : Integer) return String;\n"           // 5
      "end Gen;\n");                                               // 6
  Put("gen.adb",
      "package body Gen is\n"                                      // 1
      "   procedure Put (S : String) is\n"                         // 2
      "   begin\n"                                                 // 3
      "      null;\n"                                              // 4
      "   end Put;\n"                                              // 5
      "   procedure Show (X : Integer) is\n"                       // 6
      "      function Image (X : Integer) return String is\n"      // 7
      "      begin\n"                                              // 8
      "         return Integer'Image (X);\n"                       // 9
      "      end Image;\n"                                         // 10
      "      S : constant String := Image (X);\n"                  // 11
      "      T : String (1 .. 2);\n"                               // 12
      "   begin\n"                                                 // 13
      "      T := Image (X) (1 .. 2);\n"                           // 14
      "      Put (Image (X));\n"                                   // 15
      "      Put (S => Image (X));\n"                              // 16
      "      if Image (X) = S then\n"                              // 17
      "         Put (T);\n"                                        // 18
      "      end if;\n"                                            // 19
      "   end Show;\n"                                             // 20
      "   function Twice (X : Integer) return String is\n"         // 21
      "   begin\n"                                                 // 22
      "      return Image (X) & Image (X);\n"                      // 23
      "   end Twice;\n"                                            // 24
      "end Gen;\n");                                               // 25
  const Place Formal{"gen.ads", 2, "Image"};
  const Place Local{"gen.adb", 7, "Image"};
  Client C("PlantedFaults");
  Check_Choices(C, {"gen.adb"},
                {{{"gen.adb", 11, "Image"}, Local, "an initial value"},
                 {{"gen.adb", 14, "Image"}, Local, "an assignment, sliced"},
                 {{"gen.adb", 15, "Image"}, Local, "a positional actual"},
                 {{"gen.adb", 16, "Image"}, Local, "a named actual"},
                 {{"gen.adb", 17, "Image"}, Local, "a relation's left operand"},
                 {{"gen.adb", 23, "Image", 1}, Formal, "outside Show"},
                 {{"gen.adb", 23, "Image", 2}, Formal, "outside Show, the right operand"}});
  EXPECT_EQ(L(C, Local), Sorted_Locations({{"gen.adb", 11, "Image"},
                                           {"gen.adb", 14, "Image"},
                                           {"gen.adb", 15, "Image"},
                                           {"gen.adb", 16, "Image"},
                                           {"gen.adb", 17, "Image"}}));
  EXPECT_EQ(L(C, Formal), Sorted_Locations({{"gen.adb", 23, "Image", 1}, {"gen.adb", 23, "Image", 2}}));
  Expect_Unused(C, "gen.adb", {}, {Local});
}

// Each instance of Outer declares an instance Inner of G of its own, so
// O1.Inner.T and O2.Inner.T are two types (RM 12.3(13)) and a Put of each
// is a homograph of the other's name only: the object's type chooses, with
// the Puts declared in either order, in the unit of the call and in
// another (RM 8.6).
TEST_F(Planted_Faults_Test, TheInnerInstancesOfTwoInstancesDeclareTwoTypes) {
  Put("g.ads",
      "generic\n"                             // 1
      "package G is\n"                        // 2
      "   type T is range 0 .. 10;\n"         // 3
      "end G;\n");                            // 4
  Put("outer.ads",
      "with G;\n"                             // 1
      "generic\n"                             // 2
      "package Outer is\n"                    // 3
      "   package Inner is new G;\n"          // 4
      "end Outer;\n");                        // 5
  Put("os.ads",
      "with Outer;\n"                         // 1
      "package Os is\n"                       // 2
      "   package O1 is new Outer;\n"         // 3
      "   package O2 is new Outer;\n"         // 4
      "   procedure Put (X : O1.Inner.T);\n"  // 5
      "   procedure Put (X : O2.Inner.T);\n"  // 6
      "   procedure Get (X : O2.Inner.T);\n"  // 7
      "   procedure Get (X : O1.Inner.T);\n"  // 8
      "end Os;\n");                           // 9
  Put("use_os.adb",
      "with Os; use Os;\n"                    // 1
      "procedure Use_Os is\n"                 // 2
      "   W : O1.Inner.T := 2;\n"             // 3
      "   V : O2.Inner.T := 3;\n"             // 4
      "begin\n"                               // 5
      "   Put (W);\n"                         // 6
      "   Put (V);\n"                         // 7
      "   Get (X => W);\n"                    // 8
      "   Os.Get (V);\n"                      // 9
      "end Use_Os;\n");                       // 10
  Put("use_outer.adb",
      "with Outer;\n"                                 // 1
      "procedure Use_Outer is\n"                      // 2
      "   package O1 is new Outer;\n"                 // 3
      "   package O2 is new Outer;\n"                 // 4
      "   procedure Put (X : O1.Inner.T) is\n"        // 5
      "   begin\n"                                    // 6
      "      null;\n"                                 // 7
      "   end Put;\n"                                 // 8
      "   procedure Put (X : O2.Inner.T) is\n"        // 9
      "   begin\n"                                    // 10
      "      null;\n"                                 // 11
      "   end Put;\n"                                 // 12
      "   procedure Get (X : O2.Inner.T) is\n"        // 13
      "   begin\n"                                    // 14
      "      null;\n"                                 // 15
      "   end Get;\n"                                 // 16
      "   procedure Get (X : O1.Inner.T) is\n"        // 17
      "   begin\n"                                    // 18
      "      null;\n"                                 // 19
      "   end Get;\n"                                 // 20
      "   W : O1.Inner.T := 2;\n"                     // 21
      "   V : O2.Inner.T := 3;\n"                     // 22
      "begin\n"                                       // 23
      "   Put (W);\n"                                 // 24
      "   Put (V);\n"                                 // 25
      "   Get (X => W);\n"                            // 26
      "   Get (V);\n"                                 // 27
      "end Use_Outer;\n");                            // 28
  Client C("PlantedFaults");
  Check_Choices(C, {"use_os.adb", "use_outer.adb"},
                {{{"use_os.adb", 6, "Put"}, {"os.ads", 5, "Put"}, "O1's, declared first"},
                 {{"use_os.adb", 7, "Put"}, {"os.ads", 6, "Put"}, "O2's, declared last"},
                 {{"use_os.adb", 8, "Get"}, {"os.ads", 8, "Get"}, "O1's, declared last, named"},
                 {{"use_os.adb", 9, "Get"}, {"os.ads", 7, "Get"}, "O2's, declared first, selected"},
                 {{"use_outer.adb", 24, "Put"}, {"use_outer.adb", 5, "Put"}, "O1's, declared first"},
                 {{"use_outer.adb", 25, "Put"}, {"use_outer.adb", 9, "Put"}, "O2's, declared last"},
                 {{"use_outer.adb", 26, "Get"}, {"use_outer.adb", 17, "Get"}, "O1's, declared last, named"},
                 {{"use_outer.adb", 27, "Get"}, {"use_outer.adb", 13, "Get"}, "O2's, declared first"}});
  EXPECT_EQ(L(C, {"os.ads", 5, "Put"}), Sorted_Locations({{"use_os.adb", 6, "Put"}}));
  EXPECT_EQ(L(C, {"os.ads", 8, "Get"}), Sorted_Locations({{"use_os.adb", 8, "Get"}}));
  Expect_Unused(C, "use_outer.adb", {},
                {{"use_outer.adb", 5, "Put"}, {"use_outer.adb", 9, "Put"}, {"use_outer.adb", 13, "Get"},
                 {"use_outer.adb", 17, "Get"}});
}

// Circle's Draw of two parameters is a new overload, no overriding of
// Shape's Draw, so Circle inherits Shape's and Ring, derived from Circle,
// inherits both (RM 3.4(17-18), 8.3(9-13)): Draw (R) is Shape's, Draw (R,
// 2) Circle's, with Ring derived in Circle's package and in another,
// through a use clause and an expanded name.
TEST_F(Planted_Faults_Test, AnOverloadOfAnotherProfileOverridesNothingInherited) {
  Put("shapes.ads",
      "package Shapes is\n"                                           // 1
      "   type Shape is tagged null record;\n"                        // 2
      "   procedure Draw (S : Shape);\n"                              // 3
      "   type Circle is new Shape with null record;\n"               // 4
      "   procedure Draw (C : Circle; Times : Integer);\n"            // 5
      "   type Disc is new Circle with null record;\n"                // 6
      "end Shapes;\n");                                               // 7
  Put("rings.ads",
      "with Shapes;\n"                                                // 1
      "package Rings is\n"                                            // 2
      "   type Ring is new Shapes.Circle with null record;\n"         // 3
      "end Rings;\n");                                                // 4
  Put("draw_ring.adb",
      "with Rings; use Rings;\n"                                      // 1
      "procedure Draw_Ring is\n"                                      // 2
      "   R : Ring;\n"                                                // 3
      "begin\n"                                                       // 4
      "   Draw (R);\n"                                                // 5
      "   Rings.Draw (R);\n"                                          // 6
      "   Draw (R, 2);\n"                                             // 7
      "   Draw (S => R);\n"                                           // 8
      "end Draw_Ring;\n");                                            // 9
  Put("draw_disc.adb",
      "with Shapes; use Shapes;\n"                                    // 1
      "procedure Draw_Disc is\n"                                      // 2
      "   D : Disc;\n"                                                // 3
      "begin\n"                                                       // 4
      "   Draw (D);\n"                                                // 5
      "   Shapes.Draw (D);\n"                                         // 6
      "   Draw (D, Times => 2);\n"                                    // 7
      "end Draw_Disc;\n");                                            // 8
  const Place Shapes_Draw{"shapes.ads", 3, "Draw"};
  const Place Circles_Draw{"shapes.ads", 5, "Draw"};
  Client C("PlantedFaults");
  Check_Choices(C, {"draw_ring.adb", "draw_disc.adb"},
                {{{"draw_ring.adb", 5, "Draw"}, Shapes_Draw, "Ring's, in another package"},
                 {{"draw_ring.adb", 6, "Draw"}, Shapes_Draw, "Ring's, selected"},
                 {{"draw_ring.adb", 7, "Draw"}, Circles_Draw, "Ring's other"},
                 {{"draw_ring.adb", 8, "Draw"}, Shapes_Draw, "Ring's, named"},
                 {{"draw_disc.adb", 5, "Draw"}, Shapes_Draw, "Disc's, in the same package"},
                 {{"draw_disc.adb", 6, "Draw"}, Shapes_Draw, "Disc's, selected"},
                 {{"draw_disc.adb", 7, "Draw"}, Circles_Draw, "Disc's other, named"}});
  EXPECT_EQ(L(C, Shapes_Draw), Sorted_Locations({{"draw_ring.adb", 5, "Draw"}, {"draw_ring.adb", 6, "Draw"},
                                                 {"draw_ring.adb", 8, "Draw"}, {"draw_disc.adb", 5, "Draw"},
                                                 {"draw_disc.adb", 6, "Draw"}}));
  Expect_Unused(C, "shapes.ads", {}, {Shapes_Draw, Circles_Draw});
}

// The operands of a predefined relation are of one type (RM 4.5.2(7-9),
// 8.6(22-24)): Make, which Count inherits from Num with a result of
// Count (RM 3.4(18)), and G or K of the Count result. Only the right
// operand's homographs return a Count (the inherited Make's declared
// result is a Num), whichever of G's and K's results is declared first: in
// an initial value, an assignment, a condition, an actual, beside an
// arithmetic operator, through expanded names, in the unit of the call and
// in another.
TEST_F(Planted_Faults_Test, TheRightOperandsHomographsGiveTheOperandsType) {
  Put("nums.ads",
      "package Nums is\n"                      // 1
      "   type Num is range 0 .. 100;\n"       // 2
      "   function Make return Num;\n"         // 3
      "   type Count is new Num;\n"            // 4
      "   function G return Float;\n"          // 5
      "   function G return Count;\n"          // 6
      "   function G return Boolean;\n"        // 7
      "   function K return Count;\n"          // 8
      "   function K return Float;\n"          // 9
      "   function K return Boolean;\n"        // 10
      "   procedure Check (B : Boolean);\n"    // 11
      "end Nums;\n");                          // 12
  Put("nums.adb",
      "package body Nums is\n"                   // 1
      "   function Make return Num is\n"         // 2
      "   begin\n"                               // 3
      "      return 1;\n"                        // 4
      "   end Make;\n"                           // 5
      "   function G return Float is\n"          // 6
      "   begin\n"                               // 7
      "      return 1.0;\n"                      // 8
      "   end G;\n"                              // 9
      "   function G return Count is\n"          // 10
      "   begin\n"                               // 11
      "      return 1;\n"                        // 12
      "   end G;\n"                              // 13
      "   function G return Boolean is\n"        // 14
      "   begin\n"                               // 15
      "      return True;\n"                     // 16
      "   end G;\n"                              // 17
      "   function K return Count is\n"          // 18
      "   begin\n"                               // 19
      "      return 2;\n"                        // 20
      "   end K;\n"                              // 21
      "   function K return Float is\n"          // 22
      "   begin\n"                               // 23
      "      return 2.0;\n"                      // 24
      "   end K;\n"                              // 25
      "   function K return Boolean is\n"        // 26
      "   begin\n"                               // 27
      "      return False;\n"                    // 28
      "   end K;\n"                              // 29
      "   procedure Check (B : Boolean) is\n"    // 30
      "      C : Boolean := Make = G;\n"         // 31
      "   begin\n"                               // 32
      "      C := Make /= K or B;\n"             // 33
      "      if Make < G then\n"                 // 34
      "         Check (Make > K);\n"             // 35
      "      end if;\n"                          // 36
      "   end Check;\n"                          // 37
      "end Nums;\n");                            // 38
  Put("use_nums.adb",
      "with Nums; use Nums;\n"                            // 1
      "procedure Use_Nums is\n"                           // 2
      "   B : Boolean := Make = G;\n"                     // 3
      "   C : Count := 3;\n"                              // 4
      "begin\n"                                           // 5
      "   B := Make /= K;\n"                              // 6
      "   if Make + G > C then\n"                         // 7
      "      Check (B => Make <= K);\n"                   // 8
      "   end if;\n"                                      // 9
      "   B := Nums.Make = Nums.G and Make - K < C;\n"    // 10
      "end Use_Nums;\n");                                 // 11
  const Place G_Count{"nums.ads", 6, "G"};
  const Place K_Count{"nums.ads", 8, "K"};
  const Place G_Body{"nums.adb", 10, "G"};
  const Place K_Body{"nums.adb", 18, "K"};
  Client C("PlantedFaults");
  Check_Choices(C, {"nums.adb", "use_nums.adb"},
                {{{"nums.adb", 31, "G"}, G_Body, "an initial value, here"},
                 {{"nums.adb", 33, "K"}, K_Body, "an assignment, here"},
                 {{"nums.adb", 34, "G"}, G_Body, "a condition, here"},
                 {{"nums.adb", 35, "K"}, K_Body, "an actual, here"},
                 {{"use_nums.adb", 3, "G"}, G_Count, "an initial value"},
                 {{"use_nums.adb", 6, "K"}, K_Count, "an assignment"},
                 {{"use_nums.adb", 7, "G"}, G_Count, "an arithmetic operand in a condition"},
                 {{"use_nums.adb", 8, "K"}, K_Count, "a named actual"},
                 {{"use_nums.adb", 10, "G"}, G_Count, "an expanded name"},
                 {{"use_nums.adb", 10, "K"}, K_Count, "an arithmetic operand in a logical chain"}});
  EXPECT_EQ(L(C, G_Count), Sorted_Locations({{"nums.adb", 31, "G"}, {"nums.adb", 34, "G"}, {"use_nums.adb", 3, "G"},
                                             {"use_nums.adb", 7, "G"}, {"use_nums.adb", 10, "G"}}));
  Expect_Unused(C, "nums.ads", {}, {G_Count, K_Count});
}

// Each instance of Lists declares a Cursor of its own (RM 12.3(13)): an
// Int_Lists cursor fits Int_Lists' Data only, though both instances' Data
// are use-visible (RM 8.4(8)), so Data (C) is an Integer and Data (D) a
// Float, and the Put of that type is called: in an actual positional and
// named, a relation's operands and an arithmetic operand, with the use
// clauses in both orders.
TEST_F(Planted_Faults_Test, ACursorOfOneInstanceFitsNoFormalOfAnother) {
  Put("lists.ads",
      "generic\n"                                                      // 1
      "   type Element_Type is private;\n"                             // 2
      "package Lists is\n"                                             // 3
      "   type Cursor is private;\n"                                   // 4
      "   function First return Cursor;\n"                             // 5
      "   procedure Show (Position : Cursor);\n"                       // 6
      "   function Data (Position : Cursor) return Element_Type;\n"    // 7
      "private\n"                                                      // 8
      "   type Cursor is new Integer;\n"                               // 9
      "end Lists;\n");                                                 // 10
  // The unit Name, with the use clause Uses on its line 5.
  const auto Lists_User = [](const std::string& Name, const std::string& Uses) {
    return "with Lists;\n"                                // 1
           "procedure " + Name + " is\n"                  // 2
           "   package Int_Lists is new Lists (Integer);\n"  // 3
           "   package Float_Lists is new Lists (Float);\n"  // 4
           "   " + Uses + "\n"                            // 5
           "   C : Int_Lists.Cursor := Int_Lists.First;\n"   // 6
           "   D : Float_Lists.Cursor := Float_Lists.First;\n"  // 7
           "   procedure Put (X : Integer) is\n"             // 8
           "   begin\n"                                      // 9
           "      null;\n"                                   // 10
           "   end Put;\n"                                   // 11
           "   procedure Put (X : Float) is\n"               // 12
           "   begin\n"                                      // 13
           "      null;\n"                                   // 14
           "   end Put;\n"                                   // 15
           "begin\n"                                         // 16
           "   Put (Data (C));\n"                            // 17
           "   Put (Data (D));\n"                            // 18
           "   Put (X => Data (Position => C));\n"           // 19
           "   if Data (C) = Data (C) then\n"                // 20
           "      Put (Data (D) + 1.0);\n"                   // 21
           "   end if;\n"                                    // 22
           "end " + Name + ";\n";                            // 23
  };
  Put("use_l1.adb", Lists_User("Use_L1", "use Int_Lists, Float_Lists;"));
  Put("use_l2.adb", Lists_User("Use_L2", "use Float_Lists, Int_Lists;"));
  Client C("PlantedFaults");
  for (const std::string Unit : {"use_l1.adb", "use_l2.adb"}) {
    const Place Of_Integer{Unit, 8, "Put"};
    const Place Of_Float{Unit, 12, "Put"};
    Check_Choices(C, {Unit},
                  {{{Unit, 17, "Put"}, Of_Integer, "Int_Lists' Data"},
                   {{Unit, 18, "Put"}, Of_Float, "Float_Lists' Data"},
                   {{Unit, 19, "Put"}, Of_Integer, "Int_Lists' Data, named"},
                   {{Unit, 21, "Put"}, Of_Float, "Float_Lists' Data, an operand"}});
    EXPECT_EQ(L(C, Of_Integer), Sorted_Locations({{Unit, 17, "Put"}, {Unit, 19, "Put"}})) << Unit;
    Expect_Unused(C, Unit, {}, {Of_Integer, Of_Float});
  }
}

// A package's name is directly visible in its body, so it hides the
// functions of that name that a use clause makes visible there (RM
// 8.3(16), 8.4(9)): Clock.Ticks selects from the package Clock, with the
// use clause in the body's own declarative part, in a subprogram's and in
// a block's.
TEST_F(Planted_Faults_Test, APackagesNameHidesTheUsedFunctionsOfThatNameInItsBody) {
  Put("clock.ads",
      "package Clock is\n"            // 1
      "   type TimeT is record\n"     // 2
      "      Year : Integer;\n"       // 3
      "   end record;\n"              // 4
      "   Ticks : Integer := 0;\n"    // 5
      "   procedure Tick;\n"          // 6
      "end Clock;\n");                // 7
  Put("timers.ads",
      "package Timers is\n"                                       // 1
      "   function Clock return Integer;\n"                       // 2
      "   function Clock (Offset : Integer) return Integer;\n"    // 3
      "end Timers;\n");                                           // 4
  Put("clock.adb",
      "with Timers;\n"                         // 1
      "package body Clock is\n"                // 2
      "   use Timers;\n"                       // 3
      "   N : Integer := Clock.Ticks;\n"       // 4
      "   procedure Tick is\n"                 // 5
      "      use Timers;\n"                    // 6
      "      M : Integer := Clock.Ticks;\n"    // 7
      "   begin\n"                             // 8
      "      declare\n"                        // 9
      "         use Timers;\n"                 // 10
      "      begin\n"                          // 11
      "         N := Clock.Ticks + M;\n"       // 12
      "      end;\n"                           // 13
      "   end Tick;\n"                         // 14
      "end Clock;\n");                         // 15
  const Place Ticks{"clock.ads", 5, "Ticks"};
  const Place Package_Body{"clock.adb", 2, "Clock"};
  Client C("PlantedFaults");
  Check_Choices(C, {"clock.adb"},
                {{{"clock.adb", 4, "Clock"}, Package_Body, "the body's use clause"},
                 {{"clock.adb", 4, "Ticks"}, Ticks, "the body's use clause"},
                 {{"clock.adb", 7, "Clock"}, Package_Body, "a subprogram's use clause"},
                 {{"clock.adb", 7, "Ticks"}, Ticks, "a subprogram's use clause"},
                 {{"clock.adb", 12, "Clock"}, Package_Body, "a block's use clause"},
                 {{"clock.adb", 12, "Ticks"}, Ticks, "a block's use clause"}});
  EXPECT_EQ(L(C, Ticks),
            Sorted_Locations({{"clock.adb", 4, "Ticks"}, {"clock.adb", 7, "Ticks"}, {"clock.adb", 12, "Ticks"}}));
}

// An expanded name denotes a declaration of the unit it is selected from
// (RM 4.1.3(13)), never one that a use clause of that unit makes visible
// there nor a homograph around the unit: a renaming of A.Phi renames the
// Phi its generic declares, not Hi's Phi that the generic's use clause
// sees, with the use clause after Phi and before it; C.Phi that of the
// generic Outer.G, not Outer's Phi of the renaming's very profile;
// P_After.Phi P_After's own, not Q's that its use clause sees, in another
// unit and in P_After itself.
TEST_F(Planted_Faults_Test, ARenamedExpandedNameDenotesADeclarationOfItsUnit) {
  Put("h.ads",
      "generic\n"                                            // 1
      "   type T is private;\n"                              // 2
      "package H is\n"                                       // 3
      "   function Phi (X : T) return Integer;\n"            // 4
      "end H;\n");                                           // 5
  Put("hi.ads",
      "with H;\n"                                            // 1
      "package Hi is new H (Integer);\n");                   // 2
  Put("q.ads",
      "package Q is\n"                                       // 1
      "   function Phi (X : Integer) return Integer;\n"      // 2
      "end Q;\n");                                           // 3
  // The generic Name with its Phi and the use clause of Hi, in either order.
  const auto Generic = [](const std::string& Name, bool Use_First) {
    const std::string Phi = "   function Phi (X : T) return Integer;\n";
    const std::string Use = "   use Hi;\n";
    return "with Hi;\n"                                      // 1
           "generic\n"                                       // 2
           "   type T is private;\n"                         // 3
           "package " + Name + " is\n" +                     // 4
           (Use_First ? Use + Phi : Phi + Use) +             // 5, 6
           "end " + Name + ";\n";                            // 7
  };
  Put("g_after.ads", Generic("G_After", false));
  Put("g_before.ads", Generic("G_Before", true));
  Put("outer.ads",
      "package Outer is\n"                                   // 1
      "   function Phi (X : Integer) return Integer;\n"      // 2
      "   generic\n"                                         // 3
      "      type T is private;\n"                           // 4
      "   package G is\n"                                    // 5
      "      function Phi (X : T) return Integer;\n"         // 6
      "   end G;\n"                                          // 7
      "end Outer;\n");                                       // 8
  Put("p_after.ads",
      "with Q;\n"                                                               // 1
      "package P_After is\n"                                                    // 2
      "   function Phi (X : Integer) return Integer;\n"                         // 3
      "   use Q;\n"                                                             // 4
      "   function Psi (X : Integer) return Integer renames P_After.Phi;\n"     // 5
      "end P_After;\n");                                                        // 6
  Put("p_before.ads",
      "with Q;\n"                                                               // 1
      "package P_Before is\n"                                                   // 2
      "   use Q;\n"                                                             // 3
      "   function Phi (X : Integer) return Integer;\n"                         // 4
      "   function Psi (X : Integer) return Integer renames P_Before.Phi;\n"    // 5
      "end P_Before;\n");                                                       // 6
  Put("insts.ads",
      "with G_After, G_Before, Outer;\n"                     // 1
      "package Insts is\n"                                   // 2
      "   package A is new G_After (Integer);\n"             // 3
      "   package B is new G_Before (Integer);\n"            // 4
      "   package C is new Outer.G (Integer);\n"             // 5
      "end Insts;\n");                                       // 6
  Put("r.ads",
      "with Insts, P_After, P_Before;\n"                                        // 1
      "use Insts;\n"                                                            // 2
      "package R is\n"                                                          // 3
      "   function F1 (X : Integer) return Integer renames A.Phi;\n"            // 4
      "   function F2 (X : Integer) return Integer renames B.Phi;\n"            // 5
      "   function F3 (X : Integer) return Integer renames Insts.C.Phi;\n"      // 6
      "   function F4 (X : Integer) return Integer renames P_After.Phi;\n"      // 7
      "   function F5 (X : Integer) return Integer renames P_Before.Phi;\n"     // 8
      "end R;\n");                                                              // 9
  const Place G_After_Phi{"g_after.ads", 5, "Phi"};
  const Place P_After_Phi{"p_after.ads", 3, "Phi"};
  Client C("PlantedFaults");
  Check_Choices(C, {"r.ads", "p_after.ads", "p_before.ads"},
                {{{"r.ads", 4, "Phi"}, G_After_Phi, "the generic's, its use clause after it"},
                 {{"r.ads", 5, "Phi"}, {"g_before.ads", 6, "Phi"}, "the generic's, its use clause before it"},
                 {{"r.ads", 6, "Phi"}, {"outer.ads", 6, "Phi"}, "the inner generic's, not Outer's"},
                 {{"r.ads", 7, "Phi"}, P_After_Phi, "the package's, its use clause after it"},
                 {{"r.ads", 8, "Phi"}, {"p_before.ads", 4, "Phi"}, "the package's, its use clause before it"},
                 {{"p_after.ads", 5, "Phi"}, P_After_Phi, "the package's, named in itself"},
                 {{"p_before.ads", 5, "Phi"}, {"p_before.ads", 4, "Phi"}, "the package's, named in itself"}});
  EXPECT_EQ(L(C, G_After_Phi), Sorted_Locations({{"r.ads", 4, "Phi"}}));
  EXPECT_EQ(L(C, P_After_Phi), Sorted_Locations({{"p_after.ads", 5, "Phi"}, {"r.ads", 7, "Phi"}}));
  Expect_Unused(C, "r.ads", {{"q.ads", 2, "Phi"}, {"h.ads", 4, "Phi"}, {"outer.ads", 2, "Phi"}},
                {G_After_Phi, P_After_Phi});
}

// A name in an actual is used when the call is resolved, however many
// homographs of the call and of the calls nested in it read that actual
// before (RM 8.6): H in F (G (H (1))) is used though the F of a C and an
// Integer read G (H (1)) first (for G of a C result, reading H (1) for an
// A), and the F of an A and an Integer read it again for an A before F (X
// : A) is chosen, each tried and taken back. A does not list H, K or M, L
// at each lists its call: in an initial value, a named actual of a
// procedure call and a condition, with the homographs declared in both
// orders, in another unit and in the unit of the calls.
TEST_F(Planted_Faults_Test, ANameInAnActualReadAgainAndAgainIsUsed) {
  // The declarations of H, K, M, G, F and Put (with one-line bodies when
  // With_Bodies), the F and Put that fail first or last: lines 4 to 14.
  const auto Declarations = [](bool Failing_First, bool With_Bodies) {
    const auto Declare = [With_Bodies](const std::string& Specification, const std::string& Body) {
      return "   " + Specification + (With_Bodies ? " is begin " + Body + " end;\n" : ";\n");
    };
    const std::string Failing = Declare("function F (X : C; Y : Integer) return Boolean", "return X = C (Y);") +
                                Declare("function F (X : A; Y : Integer) return Boolean", "return X = A (Y);") +
                                Declare("procedure Put (X : C; Y : Integer)", "null;") +
                                Declare("procedure Put (X : A; Y : Integer)", "null;");
    const std::string Fitting = Declare("function F (X : A) return Boolean", "return X = 0;") +
                                Declare("procedure Put (X : A)", "null;");
    return Declare("function H (X : Integer) return A", "return A (X);") +   // 4
           Declare("function K (X : Integer) return A", "return A (X);") +   // 5
           Declare("function M (X : Integer) return A", "return A (X);") +   // 6
           Declare("function G (X : A) return A", "return X;") +             // 7
           Declare("function G (X : A) return C", "return C (X);") +         // 8
           (Failing_First ? Failing + Fitting : Fitting + Failing);          // 9 .. 14
  };
  const std::string Types = "   type A is range 0 .. 10;\n"   // 2
                            "   type C is range 0 .. 10;\n";  // 3
  const std::string Calls = "   B : Boolean := F (G (H (1)));\n"  // 1
                            "begin\n"                             // 2
                            "   Put (X => G (K (2)));\n"          // 3
                            "   if F (G (M (3))) then\n"          // 4
                            "      null;\n"                       // 5
                            "   end if;\n";                       // 6
  const auto Package = [&](const std::string& Name, bool Failing_First) {
    return "package " + Name + " is\n" + Types + Declarations(Failing_First, false) + "end " + Name + ";\n";
  };
  const auto User = [&](const std::string& Name, const std::string& Package_Name) {
    return "with " + Package_Name + "; use " + Package_Name + ";\n"  // 1
           "procedure " + Name + " is\n" +                           // 2
           Calls +                                                   // 3 .. 8
           "end " + Name + ";\n";
  };
  const auto Local = [&](const std::string& Name, bool Failing_First) {
    return "procedure " + Name + " is\n" + Types + Declarations(Failing_First, true) +
           Calls +  // 15 .. 20
           "end " + Name + ";\n";
  };
  Put("first.ads", Package("First", true));
  Put("last.ads", Package("Last", false));
  Put("use_first.adb", User("Use_First", "First"));
  Put("use_last.adb", User("Use_Last", "Last"));
  Put("local_first.adb", Local("Local_First", true));
  Put("local_last.adb", Local("Local_Last", false));
  Client C("PlantedFaults");
  Use_Root_And_Predefined(C, Root);
  struct Unit {
    std::string Declaring;  // where H, K and M are declared
    std::string Calling;    // where the calls are, from line First_Call on
    int First_Call;
  };
  for (const Unit& Each : {Unit{"first.ads", "use_first.adb", 3}, Unit{"last.ads", "use_last.adb", 3},
                           Unit{"local_first.adb", "local_first.adb", 15},
                           Unit{"local_last.adb", "local_last.adb", 15}}) {
    EXPECT_EQ(First_Line(C, Path(Each.Calling)), "No errors found") << Each.Calling;
    const Place H{Each.Declaring, 4, "H"};
    const Place K{Each.Declaring, 5, "K"};
    const Place M{Each.Declaring, 6, "M"};
    EXPECT_EQ(L(C, H), Sorted_Locations({{Each.Calling, Each.First_Call, "H"}})) << Each.Calling;
    EXPECT_EQ(L(C, K), Sorted_Locations({{Each.Calling, Each.First_Call + 2, "K"}})) << Each.Calling;
    EXPECT_EQ(L(C, M), Sorted_Locations({{Each.Calling, Each.First_Call + 3, "M"}})) << Each.Calling;
    Expect_Unused(C, Each.Calling, {}, {H, K, M});
  }
}

// Only an actual that is wholly a name of nothing (a unit off the path)
// fits any formal; an expression of such names, or one that begins with
// such a name, is of a type the server cannot tell and fits no formal of a
// known type (RM 8.6). Given Missing (X, Y : Integer; T a record of an
// Integer Count), each call is of the Move or Moved that Circle inherits
// from Shape, of an Integer; Circle's own, of a Point, is never called, so
// L at them lists nothing: in an initial value, an actual positional and
// named, a condition and an assignment, with each operand a name of
// nothing, or only the first.
TEST_F(Planted_Faults_Test, AnExpressionOfNamesOfNothingIsNoNameOfNothing) {
  Put("shapes.ads",
      "package Shapes is\n"                                              // 1
      "   type Shape is tagged null record;\n"                           // 2
      "   type Point is record\n"                                        // 3
      "      X, Y : Integer;\n"                                          // 4
      "   end record;\n"                                                 // 5
      "   procedure Move (S : Shape; To : Integer);\n"                   // 6
      "   function Moved (S : Shape; To : Integer) return Natural;\n"    // 7
      "   type Circle is new Shape with null record;\n"                  // 8
      "   procedure Move (C : Circle; To : Point);\n"                    // 9
      "   function Moved (C : Circle; To : Point) return Natural;\n"     // 10
      "end Shapes;\n");                                                  // 11
  Put("move_circle.adb",
      "with Missing;\n"                                                  // 1
      "with Shapes; use Shapes;\n"                                       // 2
      "procedure Move_Circle is\n"                                       // 3
      "   C : Circle;\n"                                                 // 4
      "   O : Missing.T;\n"                                              // 5
      "   N : Natural := Moved (C, Missing.X - Missing.Y);\n"            // 6
      "begin\n"                                                          // 7
      "   Move (C, Missing.X * Missing.Y);\n"                            // 8
      "   Move (C, To => abs Missing.X);\n"                              // 9
      "   Move (C, Missing.X * O.Count);\n"                              // 10
      "   Move (C, To => Missing.X - O.Count);\n"                        // 11
      "   if Moved (C, -Missing.X) > N then\n"                           // 12
      "      N := Moved (C, Missing.X mod O.Count);\n"                   // 13
      "   end if;\n"                                                     // 14
      "end Move_Circle;\n");                                             // 15
  const Place Circles_Move{"shapes.ads", 9, "Move"};
  const Place Circles_Moved{"shapes.ads", 10, "Moved"};
  Client C("PlantedFaults");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("move_circle.adb")), "No errors found");
  EXPECT_EQ(L(C, Circles_Move), std::vector<std::string>{});
  EXPECT_EQ(L(C, Circles_Moved), std::vector<std::string>{});
}

// A stream attribute clause in the private part names its type's full
// view, and the subprogram whose item is of the type's partial view is the
// one of its type (RM 7.3(4), 13.13.2(36)): Token's Write, Read, Input and
// Output, not those of an Integer, declared before and after them; Mark's
// class-wide Write. R answers each, L at it lists the clause.
TEST_F(Planted_Faults_Test, AStreamClauseInThePrivatePartNamesTheSubprogramOfThePartialView) {
  Put("tokens.ads",
      "with Ada.Streams; use Ada.Streams;\n"                                             // 1
      "package Tokens is\n"                                                              // 2
      "   type Token is private;\n"                                                      // 3
      "   type Mark is tagged private;\n"                                                // 4
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Integer);\n"     // 5
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Token);\n"       // 6
      "   procedure Read (S : access Root_Stream_Type'Class; Item : out Token);\n"       // 7
      "   procedure Read (S : access Root_Stream_Type'Class; Item : out Integer);\n"     // 8
      "   function Input (S : access Root_Stream_Type'Class) return Integer;\n"          // 9
      "   function Input (S : access Root_Stream_Type'Class) return Token;\n"            // 10
      "   procedure Output (S : access Root_Stream_Type'Class; Item : in Token);\n"      // 11
      "   procedure Output (S : access Root_Stream_Type'Class; Item : in Integer);\n"    // 12
      "   procedure Write (S : access Root_Stream_Type'Class; Item : in Mark'Class);\n"  // 13
      "private\n"                                                                        // 14
      "   type Token is range 0 .. 10;\n"                                                // 15
      "   type Mark is tagged null record;\n"                                            // 16
      "   for Token'Write use Write;\n"                                                  // 17
      "   for Token'Read use Read;\n"                                                    // 18
      "   for Token'Input use Input;\n"                                                  // 19
      "   for Token'Output use Output;\n"                                                // 20
      "   for Mark'Class'Write use Write;\n"                                             // 21
      "end Tokens;\n");                                                                  // 22
  Client C("PlantedFaults");
  Check_Choices(C, {"tokens.ads"},
                {{{"tokens.ads", 17, "Write", 2}, {"tokens.ads", 6, "Write"}, "Token's Write, declared last"},
                 {{"tokens.ads", 18, "Read", 2}, {"tokens.ads", 7, "Read"}, "Token's Read, declared first"},
                 {{"tokens.ads", 19, "Input", 2}, {"tokens.ads", 10, "Input"}, "Token's Input, declared last"},
                 {{"tokens.ads", 20, "Output", 2}, {"tokens.ads", 11, "Output"}, "Token's Output, declared first"},
                 {{"tokens.ads", 21, "Write", 2}, {"tokens.ads", 13, "Write"}, "Mark's class-wide Write"}});
  EXPECT_EQ(L(C, {"tokens.ads", 6, "Write"}), Sorted_Locations({{"tokens.ads", 17, "Write", 2}}));
  EXPECT_EQ(L(C, {"tokens.ads", 5, "Write"}), std::vector<std::string>{});
}

}  // namespace
