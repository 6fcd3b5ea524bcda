// Calls of a generic's formal subprograms in its body, through the real
// server: an operator called in infix or prefix form, unary or binary, in a
// library generic subprogram, a generic package and a generic subprogram
// nested in a package; and a formal subprogram beside the generic's own
// homograph, whose actuals choose between them wherever the own one's body
// stands, beside a parent generic's homographs of other profiles, and beside
// the formals of a generic around the one the call is in. Each answer is the
// compiler's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

// Fixture shared by every test in this file: each test writes its Ada sources with Put and then
// queries them through a Client built with the same "FormalCalls" name.
class Generic_Formal_Calls : public Testing::Placed_Tree {
 protected:
  // The tree name passed here is the one each Client below is constructed with.
  Generic_Formal_Calls() : Placed_Tree("FormalCalls") {}
};

// The bodies call their formals only as operators, never by an ordinary name, so these
// expectations cover operator symbols in infix, prefix and function-call form.
TEST_F(Generic_Formal_Calls, FormalOperatorsUsedInTheBodyAreNotListed) {
  // The trailing numbers are the file's line numbers, which the places below use; the three
  // formals take box defaults, two unary and one binary.
  Put("neg.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with function \"abs\" (X : Item) return Item is <>;\n"        // 3
      "   with function \"-\" (X : Item) return Item is <>;\n"          // 4
      "   with function \"+\" (L, R : Item) return Item is <>;\n"       // 5
      "function Neg (X : Item) return Item;\n");                        // 6
  // Every formal is called: unary minus in an initial value, abs and then binary plus in the
  // assignment (abs binds tighter, so it reads (abs Y) + Y), and unary minus over a parenthesised
  // abs, plus Y, in the return.
  Put("neg.adb",
      "function Neg (X : Item) return Item is\n"                        // 1
      "   Y : Item := -X;\n"                                            // 2
      "begin\n"                                                         // 3
      "   Y := abs Y + Y;\n"                                           // 4
      "   return -(abs X) + Y;\n"                                       // 5
      "end Neg;\n");                                                    // 6
  Put("ops.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with function \"abs\" (X : Item) return Item is <>;\n"        // 3
      "   with function \"-\" (X : Item) return Item is <>;\n"          // 4
      "package Ops is\n"                                                // 5
      "   function Neg (X : Item) return Item;\n"                       // 6
      "end Ops;\n");                                                    // 7
  // The minus formal is called in function-call form, with the operator symbol in quotes as the
  // subprogram name, and abs in prefix form as its actual.
  Put("ops.adb",
      "package body Ops is\n"                                           // 1
      "   function Neg (X : Item) return Item is\n"                     // 2
      "   begin\n"                                                      // 3
      "      return \"-\" (abs X);\n"                                 // 4
      "   end Neg;\n"                                                   // 5
      "end Ops;\n");                                                    // 6
  Put("outer.ads",
      "package Outer is\n"                                              // 1
      "   generic\n"                                                    // 2
      "      type Item is private;\n"                                   // 3
      "      with function \"abs\" (X : Item) return Item is <>;\n"     // 4
      "      with function \"-\" (X : Item) return Item is <>;\n"       // 5
      "   function Neg (X : Item) return Item;\n"                       // 6
      "end Outer;\n");                                                  // 7
  // The nested generic's body lies in the package body and calls both formals in one unary
  // expression.
  Put("outer.adb",
      "package body Outer is\n"                                         // 1
      "   function Neg (X : Item) return Item is\n"                     // 2
      "   begin\n"                                                      // 3
      "      return -(abs X);\n"                                        // 4
      "   end Neg;\n"                                                   // 5
      "end Outer;\n");                                                  // 6
  Client C("FormalCalls");
  // Only the three bodies are passed to Connect, while the expectations below ask about the
  // specifications.
  Connect(C, {"neg.adb", "ops.adb", "outer.adb"});
  // A on the specification lists none of the formals the body calls.
  Expect_Unlisted(C, "neg.ads", {{"neg.ads", 3, "\"abs\""}, {"neg.ads", 4, "\"-\""}, {"neg.ads", 5, "\"+\""}});
  // Only two formals here, so only two places are given; a formal missing from this list would
  // simply go unchecked.
  Expect_Unlisted(C, "ops.ads", {{"ops.ads", 3, "\"abs\""}, {"ops.ads", 4, "\"-\""}});
  // The lines are shifted by one from ops.ads because of the enclosing package line.
  Expect_Unlisted(C, "outer.ads", {{"outer.ads", 4, "\"abs\""}, {"outer.ads", 5, "\"-\""}});
}

// Both Equal declarations have two parameters and a Boolean result, so only the types of the
// actuals, Item against List, separate the formal from the package's own homograph.
TEST_F(Generic_Formal_Calls, TheActualsChooseBetweenAFormalAndTheGenericsOwnHomograph) {
  Put("lists.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with function Equal (X, Y : Item) return Boolean;\n"          // 3
      "package Lists is\n"                                              // 4
      "   type List is private;\n"                                      // 5
      "   function Equal (L1, L2 : List) return Boolean;\n"             // 6
      "   function Has (L : List; X : Item) return Boolean;\n"          // 7
      "private\n"                                                       // 8
      "   type List is record\n"                                        // 9
      "      Head : Item;\n"                                            // 10
      "   end record;\n"                                                // 11
      "end Lists;\n");                                                  // 12
  // The own Equal's body stands below the calls of the formal.
  Put("lists.adb",
      "package body Lists is\n"                                         // 1
      "   function Has (L : List; X : Item) return Boolean is\n"        // 2
      "      Same : Boolean := Equal (L.Head, X);\n"                    // 3
      "   begin\n"                                                      // 4
      "      if Equal (X, L.Head) then\n"                               // 5
      "         return Same;\n"                                         // 6
      "      end if;\n"                                                 // 7
      "      return Equal (X => X, Y => L.Head);\n"                     // 8
      "   end Has;\n"                                                   // 9
      "\n"                                                              // 10
      "   function Equal (L1, L2 : List) return Boolean is\n"           // 11
      "   begin\n"                                                      // 12
      "      return Equal (L1.Head, L2.Head);\n"                        // 13
      "   end Equal;\n"                                                 // 14
      "end Lists;\n");                                                  // 15
  // Every call in the body passes Item values (X or a Head component) and never a List, so each
  // call is expected to resolve to this formal.
  const Place Formal{"lists.ads", 3, "Equal"};
  Client C("FormalCalls");
  Check_Choices(C, {"lists.adb"},
                {{{"lists.adb", 3, "Equal"}, Formal, "an initial value"},
                 {{"lists.adb", 5, "Equal"}, Formal, "a condition"},
                 {{"lists.adb", 8, "Equal"}, Formal, "a return, named actuals"},
                 {{"lists.adb", 13, "Equal"}, Formal, "in the own Equal's body"}});
  // The expected answer for the formal's place is exactly the four call places of the table above,
  // passed through Sorted_Locations so that their order does not matter.
  EXPECT_EQ(L(C, Formal), Sorted_Locations({{"lists.adb", 3, "Equal"},
                                            {"lists.adb", 5, "Equal"},
                                            {"lists.adb", 8, "Equal"},
                                            {"lists.adb", 13, "Equal"}}));
}

// Three Pop procedures meet in the child's body: the formal on Raw_Stack, the child's own on Box
// and the parent's on Stack'Class. The parameter types and the name S decide among them.
TEST_F(Generic_Formal_Calls, AChildGenericsFormalBesideItsOwnAndItsParentsHomographs) {
  // The parent's Pop takes Stack'Class, so a value of any type derived from Stack, Box included,
  // can be passed to it after conversion.
  Put("stacks.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "package Stacks is\n"                                             // 3
      "   type Stack is tagged record\n"                                // 4
      "      Top : Natural := 0;\n"                                     // 5
      "   end record;\n"                                                // 6
      "   procedure Pop (Container : in out Stack'Class);\n"            // 7
      "end Stacks;\n");                                                 // 8
  Put("stacks.adb",
      "package body Stacks is\n"                                        // 1
      "   procedure Pop (Container : in out Stack'Class) is\n"          // 2
      "   begin\n"                                                      // 3
      "      Container.Top := Container.Top - 1;\n"                     // 4
      "   end Pop;\n"                                                   // 5
      "end Stacks;\n");                                                 // 6
  Put("stacks-wrapped.ads",
      "generic\n"                                                       // 1
      "   type Raw_Stack is private;\n"                                 // 2
      "   with procedure Pop (S : in out Raw_Stack);\n"                 // 3
      "package Stacks.Wrapped is\n"                                     // 4
      "   type Box is new Stack with record\n"                          // 5
      "      Raw : Raw_Stack;\n"                                        // 6
      "   end record;\n"                                                // 7
      "   procedure Drop (Container : in out Box);\n"                   // 8
      "   procedure Pop (Container : in out Box);\n"                    // 9
      "end Stacks.Wrapped;\n");                                         // 10
  // The own Pop's body stands below the first calls.
  Put("stacks-wrapped.adb",
      "package body Stacks.Wrapped is\n"                                // 1
      "   procedure Drop (Container : in out Box) is\n"                 // 2
      "   begin\n"                                                      // 3
      "      Pop (Container.Raw);\n"                                    // 4
      "      Pop (Stack'Class (Container));\n"                          // 5
      "   end Drop;\n"                                                  // 6
      "\n"                                                              // 7
      "   procedure Pop (Container : in out Box) is\n"                  // 8
      "   begin\n"                                                      // 9
      "      Pop (S => Container.Raw);\n"                               // 10
      "   end Pop;\n"                                                   // 11
      "end Stacks.Wrapped;\n");                                         // 12
  const Place Formal{"stacks-wrapped.ads", 3, "Pop"};
  Client C("FormalCalls");
  Check_Choices(C, {"stacks-wrapped.adb"},
                {{{"stacks-wrapped.adb", 4, "Pop"}, Formal, "the formal's own type"},
                 {{"stacks-wrapped.adb", 5, "Pop"}, {"stacks.ads", 7, "Pop"}, "the parent's, class-wide"},
                 {{"stacks-wrapped.adb", 10, "Pop"}, Formal, "named, in the own Pop's body"}});
  EXPECT_EQ(L(C, Formal), Sorted_Locations({{"stacks-wrapped.adb", 4, "Pop"}, {"stacks-wrapped.adb", 10, "Pop"}}));
}

// A child generic with no homograph of its own: the formals' profiles do
// not take a value of the parent's tagged type, the parent's class-wide Pop
// does; a formal is chosen only where the actuals fit it.
TEST_F(Generic_Formal_Calls, AChildGenericsFormalsBesideItsParentsHomographsOfOtherProfiles) {
  // The parent declares a procedure and a function, both called Pop and both on Pile'Class, so a
  // call's context (statement or expression) decides between them.
  Put("piles.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "package Piles is\n"                                              // 3
      "   type Pile is tagged record\n"                                 // 4
      "      Top : Natural := 0;\n"                                     // 5
      "   end record;\n"                                                // 6
      "   procedure Pop (Container : in out Pile'Class);\n"             // 7
      "   function Pop (Container : Pile'Class) return Integer;\n"      // 8
      "end Piles;\n");                                                  // 9
  // The formals mirror the parent's pair over Raw_Pile, with parameter S. The child declares no
  // Pop of its own.
  Put("piles-boxes.ads",
      "generic\n"                                                       // 1
      "   type Raw_Pile is private;\n"                                  // 2
      "   with procedure Pop (S : in out Raw_Pile);\n"                  // 3
      "   with function Pop (S : Raw_Pile) return Integer;\n"           // 4
      "package Piles.Boxes is\n"                                        // 5
      "   type Box is new Pile with record\n"                           // 6
      "      Raw : Raw_Pile;\n"                                         // 7
      "   end record;\n"                                                // 8
      "   procedure Drop (Container : in out Box);\n"                   // 9
      "end Piles.Boxes;\n");                                            // 10
  // Box derives from Pile, so passing Container fits the parent's class-wide Pops, while
  // Container.Raw fits only the formals; whether a call is a statement or an operand then picks
  // the procedure or the function.
  Put("piles-boxes.adb",
      "package body Piles.Boxes is\n"                                   // 1
      "   procedure Drop (Container : in out Box) is\n"                 // 2
      "      N : Integer := Pop (Container);\n"                         // 3
      "   begin\n"                                                      // 4
      "      Pop (Container);\n"                                        // 5
      "      Pop (Container => Container);\n"                           // 6
      "      Pop (Container.Raw);\n"                                    // 7
      "      N := Pop (Container.Raw) + Pop (Container => Container);\n"  // 8
      "      if Pop (Container) > N then\n"                             // 9
      "         null;\n"                                                // 10
      "      end if;\n"                                                 // 11
      "   end Drop;\n"                                                  // 12
      "end Piles.Boxes;\n");                                            // 13
  const Place Parent_Procedure{"piles.ads", 7, "Pop"};
  // The parent's function, expected wherever a Box value is used for an Integer result: an initial
  // value, an operand, a relation.
  const Place Parent_Function{"piles.ads", 8, "Pop"};
  Client C("FormalCalls");
  Check_Choices(C, {"piles-boxes.adb"},
                {{{"piles-boxes.adb", 3, "Pop"}, Parent_Function, "an initial value"},
                 {{"piles-boxes.adb", 5, "Pop"}, Parent_Procedure, "a call statement"},
                 {{"piles-boxes.adb", 6, "Pop"}, Parent_Procedure, "a call statement, named"},
                 {{"piles-boxes.adb", 7, "Pop"}, {"piles-boxes.ads", 3, "Pop"}, "the formal's own type"},
                 {{"piles-boxes.adb", 8, "Pop", 1}, {"piles-boxes.ads", 4, "Pop"}, "the formal function"},
                 {{"piles-boxes.adb", 8, "Pop", 2}, Parent_Function, "an operand, named"},
                 {{"piles-boxes.adb", 9, "Pop"}, Parent_Function, "an operand of a relation"}});
  EXPECT_EQ(L(C, {"piles-boxes.ads", 3, "Pop"}), Sorted_Locations({{"piles-boxes.adb", 7, "Pop"}}));
}

// Inside a generic nested in a generic's body, the outer generic's formals
// are declared in a region that encloses the call: they are homographs
// beside the inner generic's formals of that name and the local ones, in the
// nested generic's body and in a subprogram nested in it; an outer formal
// of an inner one's profile is hidden by it.
TEST_F(Generic_Formal_Calls, AnOuterGenericsFormalsInANestedGeneric) {
  // Each of Outer's formals takes an Item parameter named X, which the named calls in the nested
  // body rely on.
  Put("outer.ads",
      "generic\n"                                                       // 1
      "   type Item is private;\n"                                      // 2
      "   with procedure Put (X : Item);\n"                             // 3
      "   with function Size (X : Item) return Natural;\n"              // 4
      "   with function Code (X : Item) return Natural;\n"              // 5
      "package Outer is\n"                                              // 6
      "   procedure Run (X : Item);\n"                                  // 7
      "end Outer;\n");                                                  // 8
  Put("outer.adb",
      "package body Outer is\n"                                         // 1
      "   generic\n"                                                    // 2
      "      type Elem is private;\n"                                   // 3
      "      with procedure Put (E : Elem);\n"                          // 4
      "      with function Size (E : Elem) return Natural;\n"           // 5
      "      with function Code (Y : Item) return Natural;\n"           // 6
      "   procedure Each (X : Item; E : Elem);\n"                       // 7
      "\n"                                                              // 8
      "   procedure Each (X : Item; E : Elem) is\n"                     // 9
      "      procedure Put (B : Boolean) is\n"                          // 10
      "      begin\n"                                                   // 11
      "         null;\n"                                                // 12
      "      end Put;\n"                                                // 13
      "      function Size (B : Boolean) return Natural is\n"           // 14
      "      begin\n"                                                   // 15
      "         return 0;\n"                                            // 16
      "      end Size;\n"                                               // 17
      "      function Code (B : Boolean) return Natural is\n"           // 18
      "      begin\n"                                                   // 19
      "         return 1;\n"                                            // 20
      "      end Code;\n"                                               // 21
      "      N : Natural := Size (X);\n"                                // 22
      "      procedure Show is\n"                                       // 23
      "      begin\n"                                                   // 24
      "         Put (X);\n"                                             // 25
      "         N := Size (E) + Size (X => X);\n"                       // 26
      "      end Show;\n"                                               // 27
      "   begin\n"                                                      // 28
      "      Put (X);\n"                                                // 29
      "      Put (X => X);\n"                                           // 30
      "      Put (E);\n"                                                // 31
      "      N := Code (X) + Code (True);\n"                            // 32
      "      if Size (X) > Size (E) then\n"                             // 33
      "         Show;\n"                                                // 34
      "      end if;\n"                                                 // 35
      "   end Each;\n"                                                  // 36
      "\n"                                                              // 37
      "   procedure Run (X : Item) is\n"                                // 38
      "      procedure Show (E : Integer) is\n"                         // 39
      "      begin\n"                                                   // 40
      "         null;\n"                                                // 41
      "      end Show;\n"                                               // 42
      "      function Count (E : Integer) return Natural is\n"          // 43
      "      begin\n"                                                   // 44
      "         return E;\n"                                            // 45
      "      end Count;\n"                                              // 46
      "      procedure Each_Int is new Each (Integer, Show, Count, Code);\n"  // 47
      "   begin\n"                                                      // 48
      "      Each_Int (X, 1);\n"                                        // 49
      "   end Run;\n"                                                   // 50
      "end Outer;\n");                                                  // 51
  // Outer's Put, expected for every Put call on an Item, both in Each's body and in the nested
  // Show.
  const Place Outer_Put{"outer.ads", 3, "Put"};
  const Place Outer_Size{"outer.ads", 4, "Size"};
  // Each's Size over Elem, expected wherever Size is passed E.
  const Place Inner_Size{"outer.adb", 5, "Size"};
  Client C("FormalCalls");
  Check_Choices(C, {"outer.adb"},
                {{{"outer.adb", 22, "Size"}, Outer_Size, "an initial value"},
                 {{"outer.adb", 25, "Put"}, Outer_Put, "in a nested subprogram"},
                 {{"outer.adb", 26, "Size", 1}, Inner_Size, "the inner formal, in a nested subprogram"},
                 {{"outer.adb", 26, "Size", 2}, Outer_Size, "an operand, named"},
                 {{"outer.adb", 29, "Put"}, Outer_Put, "a call statement"},
                 {{"outer.adb", 30, "Put"}, Outer_Put, "a call statement, named"},
                 {{"outer.adb", 31, "Put"}, {"outer.adb", 4, "Put"}, "the inner formal"},
                 {{"outer.adb", 32, "Code", 1}, {"outer.adb", 6, "Code"}, "the inner formal hides the outer"},
                 {{"outer.adb", 32, "Code", 2}, {"outer.adb", 18, "Code"}, "the local one"},
                 {{"outer.adb", 33, "Size", 1}, Outer_Size, "the left operand of a relation"},
                 {{"outer.adb", 33, "Size", 2}, Inner_Size, "the right operand of a relation"}});
  EXPECT_EQ(L(C, Outer_Put), Sorted_Locations({{"outer.adb", 25, "Put"}, {"outer.adb", 29, "Put"},
                                               {"outer.adb", 30, "Put"}}));
}

}  // namespace
