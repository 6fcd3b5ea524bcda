// Actuals for a generic's formal derived types, through the real server: the
// formal is one of the generic's formals (RM 12.5.1), so a positional actual
// after it and a named one for it go where they belong; the actual is the
// subtype mark that stands for the formal (RM 12.3), in the profile of a
// formal subprogram (the actual subprogram given for it) and in the
// instance's own profile (a call of the instance among homographs). Tagged
// ("with private") and untagged forms, package and subprogram instances.
// Each answer is the compiler's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Formal_Derived_Actuals : public Testing::Placed_Tree {
 protected:
  Formal_Derived_Actuals() : Placed_Tree("FormalDerived") {}
};

TEST_F(Formal_Derived_Actuals, TheActualStandsForTheFormalDerivedType) {
  Put("shapes.ads",
      "package Shapes is\n"                                             // 1
      "   type Shape is tagged record\n"                                // 2
      "      X : Integer := 0;\n"                                       // 3
      "   end record;\n"                                                // 4
      "   function Length (S : Shape) return Natural;\n"                // 5
      "   type Count is range 0 .. 100;\n"                              // 6
      "   function Length (C : Count) return Natural;\n"                // 7
      "end Shapes;\n");                                                 // 8
  Put("shapes-circles.ads",
      "package Shapes.Circles is\n"                                     // 1
      "   type Circle is new Shape with record\n"                       // 2
      "      R : Integer := 1;\n"                                       // 3
      "   end record;\n"                                                // 4
      "   function Length (C : Circle) return Natural;\n"               // 5
      "   type Small is new Count range 0 .. 10;\n"                     // 6
      "   function Length (S : Small) return Natural;\n"                // 7
      "end Shapes.Circles;\n");                                         // 8
  Put("measure.ads",
      "with Shapes;\n"                                                  // 1
      "generic\n"                                                       // 2
      "   type Item is new Shapes.Shape with private;\n"                // 3
      "   with function Length (C : Item) return Natural is <>;\n"      // 4
      "function Measure (C : Item) return Natural;\n");                 // 5
  Put("counter.ads",
      "with Shapes;\n"                                                  // 1
      "generic\n"                                                       // 2
      "   type Item is new Shapes.Count;\n"                             // 3
      "   with function Length (C : Item) return Natural is <>;\n"      // 4
      "package Counter is\n"                                            // 5
      "   function Total (C : Item) return Natural;\n"                  // 6
      "end Counter;\n");                                                // 7
  Put("main3.adb",
      "with Shapes.Circles; use Shapes.Circles;\n"                      // 1
      "with Measure, Counter;\n"                                        // 2
      "procedure Main3 is\n"                                            // 3
      "   function M1 is new Measure (Shapes.Circles.Circle, Shapes.Circles.Length);\n"  // 4
      "   function M2 is new Measure (Item => Circle, Length => Shapes.Circles.Length);\n"  // 5
      "   function M3 is new Measure (Length => Length, Item => Shapes.Circles.Circle);\n"  // 6
      "   package C1 is new Counter (Small);\n"                         // 7
      "   package C2 is new Counter (Item => Small, Length => Length);\n"  // 8
      "   package C3 is new Counter (Shapes.Circles.Small, Length);\n"  // 9
      "   function Len is new Measure (Circle);\n"                      // 10
      "   function Len (S : Small) return Natural renames Length;\n"    // 11
      "   C : Circle;\n"                                                // 12
      "   N : Natural := Len (C);\n"                                    // 13
      "begin\n"                                                         // 14
      "   N := Len (C) + M1 (C) + M2 (C) + M3 (C) + C1.Total (3) + C2.Total (4) + C3.Total (5);\n"  // 15
      "   if Len (C) > Len (Small'(4)) then\n"                          // 16
      "      N := Len (C => C);\n"                                      // 17
      "   end if;\n"                                                    // 18
      "end Main3;\n");                                                  // 19
  const Place Circle_Length{"shapes-circles.ads", 5, "Length"};
  const Place Small_Length{"shapes-circles.ads", 7, "Length"};
  const Place Instance{"main3.adb", 10, "Len"};
  Client C("FormalDerived");
  Check_Choices(C, {"main3.adb"},
                {{{"main3.adb", 4, "Length"}, Circle_Length, "positional, after the tagged formal"},
                 {{"main3.adb", 5, "Item"}, {"measure.ads", 3, "Item"}, "the tagged formal named"},
                 {{"main3.adb", 5, "Length", 2}, Circle_Length, "named"},
                 {{"main3.adb", 6, "Length", 2}, Circle_Length, "named, before the formal type's"},
                 {{"main3.adb", 6, "Item"}, {"measure.ads", 3, "Item"}, "named after the subprogram's"},
                 {{"main3.adb", 8, "Item"}, {"counter.ads", 3, "Item"}, "the untagged formal named"},
                 {{"main3.adb", 8, "Length", 2}, Small_Length, "use-visible, named"},
                 {{"main3.adb", 9, "Length"}, Small_Length, "use-visible, positional"},
                 {{"main3.adb", 13, "Len"}, Instance, "the instance's call, an initial value"},
                 {{"main3.adb", 15, "Len"}, Instance, "an operand"},
                 {{"main3.adb", 16, "Len", 1}, Instance, "the left operand of a relation"},
                 {{"main3.adb", 16, "Len", 2}, {"main3.adb", 11, "Len"}, "the right operand of a relation"},
                 {{"main3.adb", 17, "Len"}, Instance, "named"}});
}

}  // namespace
