// Subprograms a derived type inherits, end to end (ada95-server as a child
// process): they are implicitly declared where the type is declared, with
// the type for its parent in their profiles (RM 3.4(17-18)), so they
// overload the declarations of that region and are found wherever the
// region is looked in: directly, through a selected name, through a use
// clause (RM 8.3, 8.4). An explicit declaration of the same profile, an
// instance included, overrides one (RM 8.3(9-13)); the call is the
// homograph whose profile fits (RM 8.6). R answers the parent's declaration
// the inherited one copies (as the compiler's cross-references do), L at it
// lists the call, and A does not list it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

// Fixture for these cases: each test writes its Ada sources with Put, then opens a Client on the
// same tree name and checks what the server answers.
class Inherited_Subprograms_Test : public Testing::Placed_Tree {
 protected:
  // "InheritedSubprograms" here is the same string every test below gives its Client.
  Inherited_Subprograms_Test() : Placed_Tree("InheritedSubprograms") {}
};

// The inherited procedures and functions beside the derived type's own
// homographs: in the derived type's package body (the parent-call idiom,
// a view conversion to the parent), through a selected name and through a
// use clause in a client.
TEST_F(Inherited_Subprograms_Test, InheritedOperationsOverloadTheOwnOnes) {
  // The trailing // N on each Ada line numbers that line, so the Places below can be checked by
  // eye. Root's two Attach differ only in the second parameter's type, Ptr or Float. The two Owner
  // share a name but differ in kind, one a function and one a procedure.
  Put("base.ads",
      "package Base is\n"                                                 // 1
      "   type Root is tagged null record;\n"                             // 2
      "   type Ptr is access all Root'Class;\n"                           // 3
      "   procedure Attach (This : in out Root; From : in Ptr);\n"        // 4
      "   procedure Attach (This : in out Root; From : in Float);\n"      // 5
      "   procedure Show (This : in out Root);\n"                         // 6
      "   function Owner (This : Root) return Ptr;\n"                     // 7
      "   procedure Owner (This : in out Root; To : Ptr);\n"              // 8
      "end Base;\n");
  // Kid inherits every Base subprogram, with Kid in place of Root. It adds its own Attach, whose
  // second parameter is Kid_Ptr, a third Attach beside the two inherited ones. Kid2 inherits all
  // of Kid's and declares only Show anew.
  Put("der.ads",
      "with Base;\n"                                                      // 1
      "package Der is\n"                                                  // 2
      "   type Kid is new Base.Root with null record;\n"                  // 3
      "   type Kid_Ptr is access all Kid;\n"                              // 4
      "   procedure Attach (This : in out Kid; P : in Kid_Ptr);\n"        // 5
      "   type Kid2 is new Kid with null record;\n"                       // 6
      "   procedure Show (This : in out Kid2);\n"                         // 7
      "end Der;\n");
  // Attach (This, X) has X of Base.Ptr, which the own Attach (Kid_Ptr) cannot take, so only the
  // inherited Ptr Attach fits. Attach (This, 1.0) is a real literal, so only the Float one fits.
  // Show (Kid (This)) converts to Kid so that Kid2's Show, which wants Kid2, drops out. Owner
  // (This).all needs a value, so the procedure Owner cannot be the call.
  Put("der.adb",
      "package body Der is\n"                                             // 1
      "   procedure Attach (This : in out Kid; P : in Kid_Ptr) is\n"      // 2
      "      X : Base.Ptr;\n"                                             // 3
      "   begin\n"                                                        // 4
      "      Attach (This, X);\n"                                         // 5
      "      Attach (This, 1.0);\n"                                       // 6
      "   end Attach;\n"                                                  // 7
      "   procedure Show (This : in out Kid2) is\n"                       // 8
      "   begin\n"                                                        // 9
      "      Show (Kid (This));\n"                                        // 10
      "      Base.Show (Owner (This).all);\n"                             // 11
      "   end Show;\n"                                                    // 12
      "end Der;\n");
  // Here the inherited subprograms are reached only by the selected name Der.X, with no use
  // clause. In Der.Show (K), K is a Kid, so Kid2's Show is no candidate, and the call is the
  // inherited Root Show.
  Put("client.adb",
      "with Base;\n"                                                      // 1
      "with Der;\n"                                                       // 2
      "procedure Client is\n"                                             // 3
      "   K : Der.Kid;\n"                                                 // 4
      "   X : Base.Ptr;\n"                                                // 5
      "begin\n"                                                           // 6
      "   Der.Attach (K, X);\n"                                           // 7
      "   Der.Attach (K, 2.0);\n"                                         // 8
      "   Der.Show (K);\n"                                                // 9
      "end Client;\n");
  // With use Der, the direct names gather Der's own and inherited subprograms together.
  // Base.Ptr'(null) qualifies null because null alone would fit both access parameters, Ptr and
  // Kid_Ptr. Attach (K, P) passes a Kid_Ptr, so Der's own Attach wins there. In Owner (L, Owner
  // (K)) the inner call must yield a Ptr and the outer one is a statement.
  Put("user.adb",
      "with Base;\n"                                                      // 1
      "with Der; use Der;\n"                                              // 2
      "procedure User is\n"                                               // 3
      "   K : Kid;\n"                                                     // 4
      "   L : Kid2;\n"                                                    // 5
      "   P : Kid_Ptr;\n"                                                 // 6
      "begin\n"                                                           // 7
      "   Attach (K, Base.Ptr'(null));\n"                                 // 8
      "   Attach (K, 3.0);\n"                                             // 9
      "   Attach (K, P);\n"                                               // 10
      "   Show (K);\n"                                                    // 11
      "   Show (L);\n"                                                    // 12
      "   Owner (L, Owner (K));\n"                                        // 13
      "end User;\n");
  Client C("InheritedSubprograms");
  // Each Place names a declaration by file, Ada line and word. All five here are the parent's,
  // because R is expected to answer the declaration an inherited call copies, not the derived
  // type.
  const Place Attach_Ptr{"base.ads", 4, "Attach"};
  const Place Attach_Float{"base.ads", 5, "Attach"};
  const Place Root_Show{"base.ads", 6, "Show"};
  const Place Owner_Function{"base.ads", 7, "Owner"};
  const Place Owner_Procedure{"base.ads", 8, "Owner"};
  // Each entry pairs a call with the declaration it must resolve to, plus a note. The fourth Place
  // field, 2, on the last entry picks the second Owner on that Ada line. That is the inner Owner
  // (K), the function, while the first is the procedure.
  Check_Choices(C, {"der.adb", "client.adb", "user.adb"},
                {{{"der.adb", 5, "Attach"}, Attach_Ptr, "the inherited one beside the own"},
                 {{"der.adb", 6, "Attach"}, Attach_Float, "the inherited one beside the own"},
                 {{"der.adb", 10, "Show"}, Root_Show, "a view conversion to the parent"},
                 {{"der.adb", 11, "Owner"}, Owner_Function, "the function beside the procedure"},
                 {{"client.adb", 7, "Attach"}, Attach_Ptr, "selected"},
                 {{"client.adb", 8, "Attach"}, Attach_Float, "selected"},
                 {{"client.adb", 9, "Show"}, Root_Show, "selected: Kid2's Show takes no Kid"},
                 {{"user.adb", 8, "Attach"}, Attach_Ptr, "used"},
                 {{"user.adb", 9, "Attach"}, Attach_Float, "used"},
                 {{"user.adb", 10, "Attach"}, {"der.ads", 5, "Attach"}, "used: the own one fits"},
                 {{"user.adb", 11, "Show"}, Root_Show, "used"},
                 {{"user.adb", 12, "Show"}, {"der.ads", 7, "Show"}, "used: the overriding"},
                 {{"user.adb", 13, "Owner"}, Owner_Procedure, "used: the procedure"},
                 {{"user.adb", 13, "Owner", 2}, Owner_Function, "used: the function"}});
  // L at the Float Attach must list exactly its three calls, one per file, each with a real
  // literal. The Ptr calls and the call to Der's own Attach share the name but must not appear.
  const std::vector<std::string> Uses = L(C, Attach_Float);
  EXPECT_EQ(Uses, Sorted_Locations({{"der.adb", 6, "Attach"}, {"client.adb", 8, "Attach"}, {"user.adb", 9, "Attach"}}));
  // Every Base subprogram is called only through inheritance in these files. So the empty braces
  // expect no Base declaration among A's unused, and all five must be absent from it.
  Expect_Unused(C, "base.ads", {}, {Attach_Ptr, Attach_Float, Root_Show, Owner_Function, Owner_Procedure});
}

// An inherited function in every context where a type is expected of it:
// one of the derived type's result (found through that type) and one of
// another result (found in the derived type's region), beside the derived
// type's own homograph of another profile, through a use clause.
TEST_F(Inherited_Subprograms_Test, InheritedFunctionsAreCalledInEveryContext) {
  // Shape is an integer type, not a tagged one, yet its derivation still inherits these functions.
  // The two Make differ only in arity, and so do the two Size.
  Put("shapes.ads",
      "package Shapes is\n"                                               // 1
      "   type Shape is range 0 .. 1000;\n"                               // 2
      "   function Make return Shape;\n"                                  // 3
      "   function Make (N : Integer) return Shape;\n"                    // 4
      "   function Size (S : Shape) return Integer;\n"                    // 5
      "   function Size (S : Shape; Scale : Integer) return Integer;\n"   // 6
      "end Shapes;\n");
  // Box inherits Make, Make (N), Size (S) and Size (S, Scale), each with Box for Shape; its own
  // Size takes a Float Scale. Take's default Size (Make) is resolved within Boxes itself. Make has
  // no actuals, so it is the parameterless one, and Size with one actual is the one-parameter one.
  Put("boxes.ads",
      "with Shapes;\n"                                                    // 1
      "package Boxes is\n"                                                // 2
      "   type Box is new Shapes.Shape;\n"                                // 3
      "   function Size (B : Box; Scale : Float) return Integer;\n"       // 4
      "   procedure Take (B : Box; N : Integer := Size (Make));\n"        // 5
      "end Boxes;\n");
  // The contexts vary while the rule stays the same: actuals and expected type choose. Size (B, 3)
  // and Size (B, Scale => 2) pass integer literals, so both go to the inherited two-parameter
  // Size. Size (B, 3.0) passes a real literal, so it goes to Box's own Size. In Take (N => ..., B
  // => Make (N)) the named actuals come in reverse order, and Make (N) still picks Make (N :
  // Integer).
  Put("use_boxes.adb",
      "with Boxes; use Boxes;\n"                                          // 1
      "procedure Use_Boxes is\n"                                          // 2
      "   B : Box := Make;\n"                                             // 3
      "   N : Integer := Size (B);\n"                                     // 4
      "   function Twice return Box is\n"                                 // 5
      "   begin\n"                                                        // 6
      "      return Make (2);\n"                                          // 7
      "   end Twice;\n"                                                   // 8
      "begin\n"                                                           // 9
      "   B := Make (1);\n"                                               // 10
      "   N := Size (B, 3);\n"                                            // 11
      "   N := Integer (Size (B, Scale => 2));\n"                         // 12
      "   B := Box'(Make);\n"                                             // 13
      "   Take (Make, Size (B) + 1);\n"                                   // 14
      "   Take (N => Size (Twice), B => Make (N));\n"                     // 15
      "   if Size (Make (3)) > N then\n"                                  // 16
      "      N := 0;\n"                                                   // 17
      "   end if;\n"                                                      // 18
      "   for I in 1 .. Size (B) loop\n"                                  // 19
      "      N := I;\n"                                                   // 20
      "   end loop;\n"                                                    // 21
      "   N := Size (B, 3.0);\n"                                          // 22
      "end Use_Boxes;\n");
  Client C("InheritedSubprograms");
  // Make_0 and Make_1 differ only in whether N is given, and Size_1 and Size_2 only in whether
  // Scale is given. So each expected choice follows from counting actuals, except the last entry,
  // which a real literal decides.
  const Place Make_0{"shapes.ads", 3, "Make"};
  const Place Make_1{"shapes.ads", 4, "Make"};
  const Place Size_1{"shapes.ads", 5, "Size"};
  const Place Size_2{"shapes.ads", 6, "Size"};
  Check_Choices(C, {"boxes.ads", "use_boxes.adb"},
                {{{"boxes.ads", 5, "Size"}, Size_1, "a default, in the derived type's region"},
                 {{"boxes.ads", 5, "Make"}, Make_0, "a default's actual"},
                 {{"use_boxes.adb", 3, "Make"}, Make_0, "an initial value"},
                 {{"use_boxes.adb", 4, "Size"}, Size_1, "an initial value"},
                 {{"use_boxes.adb", 7, "Make"}, Make_1, "a return"},
                 {{"use_boxes.adb", 10, "Make"}, Make_1, "an assignment"},
                 {{"use_boxes.adb", 11, "Size"}, Size_2, "an assignment"},
                 {{"use_boxes.adb", 12, "Size"}, Size_2, "a conversion, a named actual"},
                 {{"use_boxes.adb", 13, "Make"}, Make_0, "a qualified expression"},
                 {{"use_boxes.adb", 14, "Make"}, Make_0, "a positional actual"},
                 {{"use_boxes.adb", 14, "Size"}, Size_1, "an operand"},
                 {{"use_boxes.adb", 15, "Size"}, Size_1, "a named actual"},
                 {{"use_boxes.adb", 15, "Make"}, Make_1, "a named actual"},
                 {{"use_boxes.adb", 16, "Size"}, Size_1, "a relation's operand"},
                 {{"use_boxes.adb", 16, "Make"}, Make_1, "an actual of an inherited function"},
                 {{"use_boxes.adb", 19, "Size"}, Size_1, "a bound"},
                 {{"use_boxes.adb", 22, "Size"}, {"boxes.ads", 4, "Size"}, "the own one fits"}});
  // All four Shapes functions are called through Box, so nothing in shapes.ads is expected among
  // A's unused, and all four must be absent from it.
  Expect_Unused(C, "shapes.ads", {}, {Make_0, Make_1, Size_1, Size_2});
}

// A function inherited along two and three derivations, where a function
// of its name of another result is use-visible or declared beside the
// call, and one of another result beside the first ancestor's: the
// inherited one is called, the first ancestor's declaration, and A does not
// list it.
TEST_F(Inherited_Subprograms_Test, AFunctionInheritedTwiceAndThriceIsTheFirstAncestors) {
  // Only the F returning T has T in its profile, so only it is inherited by QT and every type
  // derived from QT. The Boolean F is not inherited, and no file calls it.
  Put("p.ads",
      "package P is\n"                                                    // 1
      "   type T is range 0 .. 100;\n"                                    // 2
      "   function F return T;\n"                                         // 3
      "   function F return Boolean;\n"                                   // 4
      "end P;\n");
  // QT's only F is the implicit one, returning QT. Q itself declares no subprogram.
  Put("q.ads",
      "with P;\n"                                                         // 1
      "package Q is\n"                                                    // 2
      "   type QT is new P.T;\n"                                          // 3
      "end Q;\n");
  // U's F returns Float. It shares only the name with the inherited ones, and main.adb makes it
  // use-visible, so each context's expected type must rule it in or out.
  Put("u.ads",
      "package U is\n"                                                    // 1
      "   function F return Float;\n"                                     // 2
      "end U;\n");
  // RT derives from QT and ST from RT, and each inherits F with its own type as result. In Z : RT
  // := F only RT's F fits, and in X : Float := F only U's does. For every RT and ST call the
  // expected answer is P's F, the first ancestor's declaration.
  Put("main.adb",
      "with Q;\n"                                                         // 1
      "with U; use U;\n"                                                  // 2
      "procedure Main is\n"                                               // 3
      "   type RT is new Q.QT;\n"                                         // 4
      "   type ST is new RT;\n"                                           // 5
      "   Z : RT := F;\n"                                                 // 6
      "   Y : ST := F;\n"                                                 // 7
      "   X : Float := F;\n"                                              // 8
      "begin\n"                                                           // 9
      "   Z := F;\n"                                                      // 10
      "   Y := F;\n"                                                      // 11
      "end Main;\n");
  // Here the Float F is declared locally, before RT and ST, in the same declarative part as their
  // inherited F. The functions sit side by side, and the result type still decides.
  Put("local.adb",
      "with Q;\n"                                                         // 1
      "procedure Local is\n"                                              // 2
      "   function F return Float is\n"                                   // 3
      "   begin\n"                                                        // 4
      "      return 1.0;\n"                                               // 5
      "   end F;\n"                                                       // 6
      "   type RT is new Q.QT;\n"                                         // 7
      "   type ST is new RT;\n"                                           // 8
      "   Z : RT := F;\n"                                                 // 9
      "   Y : ST := F;\n"                                                 // 10
      "begin\n"                                                           // 11
      "   Z := F;\n"                                                      // 12
      "   Y := F;\n"                                                      // 13
      "end Local;\n");
  Client C("InheritedSubprograms");
  // The same p.ads declaration is expected however many derivations lie between P.T and the call's
  // type: two for RT, three for ST.
  const Place Inherited{"p.ads", 3, "F"};
  Check_Choices(C, {"main.adb", "local.adb"},
                {{{"main.adb", 6, "F"}, Inherited, "derived twice, initial value"},
                 {{"main.adb", 7, "F"}, Inherited, "derived three times"},
                 {{"main.adb", 8, "F"}, {"u.ads", 2, "F"}, "the Float one"},
                 {{"main.adb", 10, "F"}, Inherited, "derived twice, assignment"},
                 {{"main.adb", 11, "F"}, Inherited, "derived three times, assignment"},
                 {{"local.adb", 9, "F"}, Inherited, "beside a local homograph"},
                 {{"local.adb", 10, "F"}, Inherited, "beside a local homograph, three times"},
                 {{"local.adb", 12, "F"}, Inherited, "beside a local homograph, assignment"},
                 {{"local.adb", 13, "F"}, Inherited, "beside a local homograph, three times"}});
  // The Boolean F is called nowhere, so it is the one expected unused in p.ads. The T one must be
  // absent, although its only calls are through RT and ST.
  Expect_Unused(C, "p.ads", {{"p.ads", 4, "F"}}, {Inherited});
}

// An instance of a generic function declared where the derived type is
// overrides the function the type inherits (it is an explicit declaration
// of its profile): the calls are the instance's, and A does not list it.
TEST_F(Inherited_Subprograms_Test, AnInstanceOverridesTheInheritedFunction) {
  // P.T is only the parent here; what matters is in c.adb, where QT inherits this F.
  Put("p.ads",
      "package P is\n"                                                    // 1
      "   type T is range 0 .. 100;\n"                                    // 2
      "   function F return T;\n"                                         // 3
      "end P;\n");
  // QT inherits F returning QT. The instance F of G with QT is declared later in the same
  // declarative part and has that same profile, so it overrides the inherited F. G's formal T is
  // G's own name, unrelated to P.T.
  Put("c.adb",
      "with P;\n"                                                         // 1
      "procedure C is\n"                                                  // 2
      "   type QT is new P.T;\n"                                          // 3
      "   generic\n"                                                      // 4
      "      type T is range <>;\n"                                       // 5
      "   function G return T;\n"                                         // 6
      "   function G return T is\n"                                       // 7
      "   begin\n"                                                        // 8
      "      return T'First;\n"                                           // 9
      "   end G;\n"                                                       // 10
      "   function F is new G (QT);\n"                                    // 11
      "   W : QT := F;\n"                                                 // 12
      "begin\n"                                                           // 13
      "   W := F;\n"                                                      // 14
      "end C;\n");
  Client C("InheritedSubprograms");
  // The expected declaration is the instantiation, not G's declaration or body, and not P's F.
  const Place Instance{"c.adb", 11, "F"};
  Check_Choices(C, {"c.adb"},
                {{{"c.adb", 12, "F"}, Instance, "an initial value"}, {{"c.adb", 14, "F"}, Instance, "an assignment"}});
  // The instance is called twice, so A must not list it as unused.
  Expect_Unused(C, "c.adb", {}, {Instance});
}

// A direct name that finds only subprograms a derived type inherits, none
// of which takes the actuals (an actual of a component the model does not
// know, as after a specification whose reading stopped early), denotes
// nothing: its actuals are read as such a name's, never a Syntax Error at
// the "(" of a call the file writes rightly.
TEST_F(Inherited_Subprograms_Test, InheritedSubprogramsThatTakeNoneOfTheActualsLeaveTheNameUnknown) {
  // Fin has S in its profile, so every type derived from S inherits it.
  Put("sup.ads",
      "package Sup is\n"                                                 // 1
      "   type S is tagged null record;\n"                               // 2
      "   procedure Fin (X : in out S);\n"                               // 3
      "end Sup;\n");
  // T inherits Fin from S. R's only component is Own, of type T, and R has nothing named Other.
  Put("hold.ads",
      "with Sup;\n"                                                      // 1
      "package Hold is\n"                                                // 2
      "   type T is new Sup.S with null record;\n"                       // 3
      "   type R is record\n"                                            // 4
      "      Own : T;\n"                                                 // 5
      "   end record;\n"                                                 // 6
      "   procedure Clear (V : in out R);\n"                             // 7
      "end Hold;\n");
  // Fin (V.Other) names a component R lacks, so the inherited Fin cannot be shown to take that
  // actual. Fin (V.Own) passes a T, which the inherited Fin takes.
  Put("hold.adb",
      "package body Hold is\n"                                           // 1
      "   procedure Clear (V : in out R) is\n"                           // 2
      "   begin\n"                                                       // 3
      "      Fin (V.Other);\n"                                           // 4
      "      Fin (V.Own);\n"                                             // 5
      "   end Clear;\n"                                                  // 6
      "end Hold;\n");
  Client C("InheritedSubprograms");
  // Only the second call has a declaration to find; the first is checked by R below.
  Check_Choices(C, {"hold.adb"}, {{{"hold.adb", 5, "Fin"}, {"sup.ads", 3, "Fin"}, "the inherited one fits"}});
  // Column 7 is the F of Fin after six spaces in the V.Other call. R must answer ".", denoting
  // nothing, and not report an error at that call.
  EXPECT_EQ(R(C, Path("hold.adb"), 4, 7), ".");
}

}  // namespace
