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

// Each test writes its Ada sources with Put into the tree this fixture sets up, then asks one
// Client which declaration each chosen use resolves to; the fixture itself adds only the tree's
// name.
class Formal_Derived_Actuals : public Testing::Placed_Tree {
 protected:
  // The name "FormalDerived" is also the one each test below gives its Client.
  Formal_Derived_Actuals() : Placed_Tree("FormalDerived") {}
};

// Measure takes a tagged formal derived from Shape and Counter an untagged one derived from Count;
// main3.adb instantiates each with positional and named actuals in either order, then calls the
// Measure instance Len beside a renaming that is also called Len.
TEST_F(Formal_Derived_Actuals, TheActualStandsForTheFormalDerivedType) {
  // Shapes declares two Length homographs, one on Shape and one on Count, so only the parameter's
  // type can choose between them; the numbers at the line ends are the line numbers the Places
  // below use.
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
  // Counter is the untagged counterpart of Measure, a package instance whose Total is called
  // through C1, C2 and C3.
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
  // These are the expected declarations that several checks share: Length on Circle and Length on
  // Small in the child unit, and the instance Len.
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

// A formal derived type is derived from its ancestor (RM 12.5.1(5)), and in
// an instance its actual stands for it (RM 12.3(15)): a type derived from a
// type derived from the formal is covered by the ancestor's class, so the
// class-wide Push of the ancestor's instance takes it (RM 3.4.1, 8.6(21)),
// positional, named and through an access value; inside a generic, an
// object of a formal derived type has the ancestor's components.
TEST_F(Formal_Derived_Actuals, ATypeDerivedFromTheFormalIsCoveredByItsAncestorsClass) {
  Put("stacks.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   type Raw_Stack is limited private;\n"                         // 3
      "   with procedure Push (Container : in out Raw_Stack; X : Item) is <>;\n"  // 4
      "package Stacks is\n"                                             // 5
      "   type Stack is abstract tagged null record;\n"                 // 6
      "   procedure Push (Container : in out Stack'Class; X : Item);\n" // 7
      "end Stacks;\n");
  // Lexers takes an instance of Stacks and a formal type derived from that instance's Stack. Lexer
  // derives from that formal, and the nested generic Size takes a formal derived from Counted,
  // whose Count component the body reads.
  Put("lexers.ads",
      "with Stacks;\n"                                                  // 1
      "generic\n"                                                       // 2
      "   with package Ops is new Stacks (<>);\n"                       // 3
      "   type Operation_Stack is abstract new Ops.Stack with private;\n"  // 4
      "package Lexers is\n"                                             // 5
      "   type Lexer is abstract new Operation_Stack with null record;\n"  // 6
      "   type Counted is new Ops.Stack with record\n"                  // 7
      "      Count : Integer;\n"                                        // 8
      "   end record;\n"                                                // 9
      "   generic\n"                                                    // 10
      "      type Inner is new Counted with private;\n"                 // 11
      "   function Size (C : Inner) return Integer;\n"                  // 12
      "end Lexers;\n");
  Put("lexers.adb",
      "package body Lexers is\n"                                        // 1
      "   function Size (C : Inner) return Integer is\n"                // 2
      "      N : Integer := C.Count;\n"                                 // 3
      "   begin\n"                                                      // 4
      "      N := N + C.Count;\n"                                       // 5
      "      return N;\n"                                               // 6
      "   end Size;\n"                                                  // 7
      "end Lexers;\n");
  Put("raws.ads",
      "package Raws is\n"                                               // 1
      "   type Raw is limited null record;\n"                           // 2
      "   procedure Push (Container : in out Raw; X : Integer);\n"      // 3
      "end Raws;\n");
  // The actual that L gives for Operation_Stack is S.Stack, so Expr, derived from L.Lexer, is
  // derived from S.Stack and is covered by S.Stack'Class; Expr_Ptr gives client.adb a third way to
  // pass one.
  Put("inst.ads",
      "with Stacks, Lexers, Raws; use Raws;\n"                          // 1
      "package Inst is\n"                                               // 2
      "   package S is new Stacks (Integer, Raw);\n"                    // 3
      "   package L is new Lexers (S, S.Stack);\n"                      // 4
      "   type Expr is new L.Lexer with null record;\n"                 // 5
      "   type Expr_Ptr is access all Expr;\n"                          // 6
      "end Inst;\n");
  // The three calls pass an Expr positionally, by named association and as P.all, each to the
  // class-wide Push of S.
  Put("client.adb",
      "with Inst;\n"                                                    // 1
      "procedure Client is\n"                                           // 2
      "   E : Inst.Expr;\n"                                             // 3
      "   P : Inst.Expr_Ptr := new Inst.Expr;\n"                        // 4
      "begin\n"                                                         // 5
      "   Inst.S.Push (E, 1);\n"                                        // 6
      "   Inst.S.Push (Container => E, X => 2);\n"                      // 7
      "   Inst.S.Push (P.all, 3);\n"                                    // 8
      "end Client;\n");
  const Place Push{"stacks.ads", 7, "Push"};
  const Place Count{"lexers.ads", 8, "Count"};
  Client C("FormalDerived");
  Check_Choices(C, {"client.adb", "lexers.adb"},
                {{{"client.adb", 6, "Push"}, Push, "positional"},
                 {{"client.adb", 7, "Push"}, Push, "named"},
                 {{"client.adb", 7, "Container"}, {"stacks.ads", 7, "Container"}, "the formal named"},
                 {{"client.adb", 8, "Push"}, Push, "through an access value"},
                 {{"lexers.adb", 3, "Count"}, Count, "a component of the ancestor, an initial value"},
                 {{"lexers.adb", 5, "Count"}, Count, "an operand"}});
}

}  // namespace
