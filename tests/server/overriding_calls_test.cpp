// Calls whose actual is of a type derived from the type of a homograph's
// formal, end to end (ada95-server as a child process): a formal of a
// specific type takes actuals of that type (or of its class, where the call
// dispatches), so the derived type's own primitive is called, declared or
// inherited, whichever package's use clause comes first, and wherever the
// overriding is declared (a private part of a child included). R answers
// the subprogram called, L at it lists the call, and A lists the homograph
// that no call calls, never the one called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

// Fixture for these tests. The constructor names the tree "OverridingCalls". Each test gives its
// Ada units to Put under file names, opens a Client with that same name, and checks R's answers
// with Check_Choices and the listings with Expect_Listed and Expect_Unused. A Place is a file, a
// line and the word on that line. Its line number is the one in the trailing comment of the Ada
// string, so adding or removing a line of Ada text shifts every Place that points below it.
class Overriding_Calls_Test : public Testing::Placed_Tree {
 protected:
  // Passes the same name that each test's Client is opened with.
  Overriding_Calls_Test() : Placed_Tree("OverridingCalls") {}

  // L at Declared lists each of Calls.
  void Expect_Listed(Client& C, const Place& Declared, const std::vector<Place>& Calls) const {
    // L is asked once, at the declaration, and its answer (a list of location strings) is searched
    // for each call in turn.
    const std::vector<std::string> Uses = L(C, Declared);
    for (const Place& Call : Calls) {
      // Each call must occur exactly once, so a call left out and a call listed twice both fail.
      // Locations not named in Calls are ignored, so the check still holds when L lists more than
      // these calls. The message names both the declaration and the call, since one Expect_Listed
      // checks several calls.
      EXPECT_EQ(std::count(Uses.begin(), Uses.end(), Location(Call)), 1)
          << "L at " << Declared.Word << " of " << Declared.File << " line " << Declared.Line << " and the "
          << Call.Word << " of " << Call.File << " line " << Call.Line;
    }
  }
};

// The root package and the derived type's package both used, in either
// order: the overriding is called. A subprogram of the derived type that
// is no primitive (declared in a third package) is called as well, and the
// root's homograph that nothing calls stays unused.
TEST_F(Overriding_Calls_Test, TheDerivedTypesOverridingIsCalledWhicheverUseComesFirst) {
  // Base's File is abstract, as are its New_Line and Put, so Test_File has to declare both. Flush
  // is concrete, and Test_File inherits it without any declaration in Handlers.
  Put("base.ads",
      "package Base is\n"                                                // 1
      "   type File is abstract tagged limited null record;\n"           // 2
      "   procedure New_Line (F : in out File) is abstract;\n"           // 3
      "   procedure Put (F : in out File; S : String) is abstract;\n"    // 4
      "   procedure Flush (F : in out File);\n"                          // 5
      "end Base;\n");
  // The New_Line and Put declared here take Test_File, the specific type of F in both clients.
  // Base's take File, so these two are the only ones that fit F.
  Put("handlers.ads",
      "with Base; use Base;\n"                                           // 1
      "package Handlers is\n"                                            // 2
      "   type Test_File is new File with record\n"                      // 3
      "      N : Natural := 0;\n"                                        // 4
      "   end record;\n"                                                 // 5
      "   procedure New_Line (F : in out Test_File);\n"                  // 6
      "   procedure Put (F : in out Test_File; S : String);\n"           // 7
      "end Handlers;\n");
  // Tools.Flush is no primitive of Test_File, being declared outside Handlers, yet its formal is
  // of Test_File itself.
  Put("tools.ads",
      "with Handlers; use Handlers;\n"                                   // 1
      "package Tools is\n"                                               // 2
      "   procedure Flush (F : in out Test_File);\n"                     // 3
      "end Tools;\n");
  Put("client.adb",
      "with Base; use Base;\n"                                           // 1
      "with Handlers; use Handlers;\n"                                   // 2
      "procedure Client is\n"                                            // 3
      "   F : Test_File;\n"                                              // 4
      "begin\n"                                                          // 5
      "   New_Line (F);\n"                                               // 6
      "   Put (F, \"x\");\n"                                             // 7
      "end Client;\n");
  Put("client_2.adb",
      "with Handlers; use Handlers;\n"                                   // 1
      "with Base; use Base;\n"                                           // 2
      "procedure Client_2 is\n"                                          // 3
      "   F : Test_File;\n"                                              // 4
      "begin\n"                                                          // 5
      "   New_Line (F);\n"                                               // 6
      "   Put (F, \"x\");\n"                                             // 7
      "end Client_2;\n");
  // Flusher uses Base and Tools but only withs Handlers, so the Flush that Test_File inherits
  // (declared implicitly in Handlers) is not use-visible here. The visible Flushes are Base's,
  // whose formal is a File, and Tools', whose formal is a Test_File. Since F is a Test_File,
  // Tools' Flush is the one called, and no unit in this tree calls Base's.
  Put("flusher.adb",
      "with Base; use Base;\n"                                           // 1
      "with Tools; use Tools;\n"                                         // 2
      "with Handlers;\n"                                                 // 3
      "procedure Flusher is\n"                                           // 4
      "   F : Handlers.Test_File;\n"                                     // 5
      "begin\n"                                                          // 6
      "   Flush (F);\n"                                                  // 7
      "end Flusher;\n");
  Client C("OverridingCalls");
  // These Places are used three times: as R's expected answers, as the declarations L is asked at,
  // and in the unused checks.
  const Place Own_New_Line{"handlers.ads", 6, "New_Line"};
  const Place Own_Put{"handlers.ads", 7, "Put"};
  const Place Tools_Flush{"tools.ads", 3, "Flush"};
  // Each choice is a call's Place, the declaration R should answer for it, and a reason string.
  // The file list names only the three calling units, not the specs the calls resolve into.
  Check_Choices(C, {"client.adb", "client_2.adb", "flusher.adb"},
                {{{"client.adb", 6, "New_Line"}, Own_New_Line, "Base used first"},
                 {{"client.adb", 7, "Put"}, Own_Put, "Base used first"},
                 {{"client_2.adb", 6, "New_Line"}, Own_New_Line, "Handlers used first"},
                 {{"client_2.adb", 7, "Put"}, Own_Put, "Handlers used first"},
                 {{"flusher.adb", 7, "Flush"}, Tools_Flush, "Base.Flush takes no Test_File"}});
  // One declaration, two calls, from files that use the packages in opposite orders.
  Expect_Listed(C, Own_New_Line, {{"client.adb", 6, "New_Line"}, {"client_2.adb", 6, "New_Line"}});
  Expect_Listed(C, Own_Put, {{"client.adb", 7, "Put"}, {"client_2.adb", 7, "Put"}});
  Expect_Listed(C, Tools_Flush, {{"flusher.adb", 7, "Flush"}});
  Expect_Unused(C, "client.adb", {}, {Own_New_Line, Own_Put});
  Expect_Unused(C, "flusher.adb", {{"base.ads", 5, "Flush"}}, {Tools_Flush});
}

// The neighbours: a function with a controlling result beside procedures
// and functions with a controlling operand; a primitive inherited through
// two derivations (the nearest ancestor's declaration is called) or from
// the root; a class-wide actual, whose call dispatches (the root's
// primitive); untagged derived types.
TEST_F(Overriding_Calls_Test, TheNearestPrimitiveOfTheActualsTypeIsCalled) {
  // Shapes holds two roots. The first is tagged Shape, with a controlling-result Make, two operand
  // primitives Scale and Area that Square will declare anew, and Paint, which it will not. The
  // second is untagged Count, whose Show is checked against Small's.
  Put("shapes.ads",
      "package Shapes is\n"                                              // 1
      "   type Shape is tagged record\n"                                 // 2
      "      W : Integer := 0;\n"                                        // 3
      "   end record;\n"                                                 // 4
      "   function Make (W : Integer) return Shape;\n"                   // 5
      "   procedure Scale (S : in out Shape; By : Integer);\n"           // 6
      "   function Area (S : Shape) return Integer;\n"                   // 7
      "   procedure Paint (S : Shape);\n"                                // 8
      "   type Count is new Integer;\n"                                  // 9
      "   procedure Show (C : Count);\n"                                 // 10
      "end Shapes;\n");
  // Square declares its own Make, Scale and Area but no Paint. Tile, derived from Square, declares
  // only Make, so its Scale and Area are inherited from Square and its Paint comes from Shape
  // through two derivations. Small declares a Show of its own beside the one it inherits from
  // Count.
  Put("squares.ads",
      "with Shapes; use Shapes;\n"                                       // 1
      "package Squares is\n"                                             // 2
      "   type Square is new Shape with null record;\n"                  // 3
      "   function Make (W : Integer) return Square;\n"                  // 4
      "   procedure Scale (S : in out Square; By : Integer);\n"          // 5
      "   function Area (S : Square) return Integer;\n"                  // 6
      "   type Tile is new Square with null record;\n"                   // 7
      "   function Make (W : Integer) return Tile;\n"                    // 8
      "   type Small is new Count;\n"                                    // 9
      "   procedure Show (C : Small);\n"                                 // 10
      "end Squares;\n");
  Put("draw.adb",
      "with Shapes; use Shapes;\n"                                       // 1
      "with Squares; use Squares;\n"                                     // 2
      "procedure Draw is\n"                                              // 3
      "   S : Square := Make (2);\n"                                     // 4
      "   T : Tile := Make (3);\n"                                       // 5
      "   N : Integer;\n"                                                // 6
      "   procedure Any (X : in out Shape'Class) is\n"                   // 7
      "   begin\n"                                                       // 8
      "      Scale (X, 2);\n"                                            // 9
      "      N := Area (X);\n"                                           // 10
      "   end Any;\n"                                                    // 11
      "begin\n"                                                          // 12
      "   Scale (S, 2);\n"                                               // 13
      "   N := Area (S);\n"                                              // 14
      "   Paint (S);\n"                                                  // 15
      "   Scale (T, 3);\n"                                               // 16
      "   N := Area (T);\n"                                              // 17
      "   Any (S);\n"                                                    // 18
      "   Show (Small (N));\n"                                           // 19
      "   Show (Count (N));\n"                                           // 20
      "end Draw;\n");
  Client C("OverridingCalls");
  // Square_Scale and Square_Area each answer two calls: one with a Square actual and one with a
  // Tile actual.
  const Place Square_Scale{"squares.ads", 5, "Scale"};
  const Place Square_Area{"squares.ads", 6, "Area"};
  Check_Choices(C, {"draw.adb"},
                {{{"draw.adb", 4, "Make"}, {"squares.ads", 4, "Make"}, "a controlling result"},
                 {{"draw.adb", 5, "Make"}, {"squares.ads", 8, "Make"}, "a controlling result"},
                 {{"draw.adb", 9, "Scale"}, {"shapes.ads", 6, "Scale"}, "a dispatching call"},
                 {{"draw.adb", 10, "Area"}, {"shapes.ads", 7, "Area"}, "a dispatching call"},
                 {{"draw.adb", 13, "Scale"}, Square_Scale, "the overriding"},
                 {{"draw.adb", 14, "Area"}, Square_Area, "the overriding function"},
                 {{"draw.adb", 15, "Paint"}, {"shapes.ads", 8, "Paint"}, "inherited from the root"},
                 {{"draw.adb", 16, "Scale"}, Square_Scale, "inherited from Square"},
                 {{"draw.adb", 17, "Area"}, Square_Area, "inherited from Square"},
                 {{"draw.adb", 19, "Show"}, {"squares.ads", 10, "Show"}, "untagged, the derived type's"},
                 {{"draw.adb", 20, "Show"}, {"shapes.ads", 10, "Show"}, "untagged, the parent's"}});
  Expect_Listed(C, Square_Scale, {{"draw.adb", 13, "Scale"}, {"draw.adb", 16, "Scale"}});
  Expect_Listed(C, Square_Area, {{"draw.adb", 14, "Area"}, {"draw.adb", 17, "Area"}});
}

// An overriding declared in the private part of a child: the calls with
// an actual of the parent type call the parent's primitive, in the
// overriding's own body (through a view conversion) as elsewhere, and the
// parent's primitive is used.
TEST_F(Overriding_Calls_Test, APrivateOverridingInAChildLeavesTheParentsCalls) {
  // FD is concrete, so its Open has a body and can be called with an FD.
  Put("base2.ads",
      "package Base2 is\n"                                               // 1
      "   type FD is tagged null record;\n"                              // 2
      "   procedure Open (S : out FD; Kind : Integer);\n"                // 3
      "end Base2;\n");
  // This Open, declared in the private part after the visible Run, takes Multi_FD, so it overrides
  // the Open that Multi_FD inherits from FD.
  Put("base2-multi.ads",
      "package Base2.Multi is\n"                                         // 1
      "   type Multi_FD is new FD with null record;\n"                   // 2
      "   procedure Run;\n"                                              // 3
      "private\n"                                                        // 4
      "   procedure Open (S : out Multi_FD; Kind : Integer);\n"          // 5
      "end Base2.Multi;\n");
  Put("base2-multi.adb",
      "package body Base2.Multi is\n"                                    // 1
      "   procedure Open (S : out Multi_FD; Kind : Integer) is\n"        // 2
      "   begin\n"                                                       // 3
      "      Open (FD (S), Kind);\n"                                     // 4
      "   end Open;\n"                                                   // 5
      "   procedure Run is\n"                                            // 6
      "      Plain : FD;\n"                                              // 7
      "      Many : Multi_FD;\n"                                         // 8
      "   begin\n"                                                       // 9
      "      Open (Plain, 1);\n"                                         // 10
      "      Open (Many, 2);\n"                                          // 11
      "   end Run;\n"                                                    // 12
      "end Base2.Multi;\n");
  Client C("OverridingCalls");
  const Place Parents_Open{"base2.ads", 3, "Open"};
  Check_Choices(C, {"base2-multi.adb"},
                {{{"base2-multi.adb", 4, "Open"}, Parents_Open, "FD (S) is an FD"},
                 {{"base2-multi.adb", 10, "Open"}, Parents_Open, "Plain is an FD"},
                 {{"base2-multi.adb", 11, "Open"}, {"base2-multi.adb", 2, "Open"}, "the overriding's body"}});
  Expect_Listed(C, Parents_Open, {{"base2-multi.adb", 4, "Open"}, {"base2-multi.adb", 10, "Open"}});
  Expect_Unused(C, "base2-multi.adb", {}, {Parents_Open});
}

// An explicit overriding hides the operation it overrides: a name selected
// from the derived type's package (a child of the root's) denotes that
// package's own function, never the root's homograph along the chain,
// wherever a class-wide value is wanted, with the root's function abstract
// or not, and as a generic's actual. In the child's body, where the root's
// function is visible by its own name, a value of the root's type calls it.
TEST_F(Overriding_Calls_Test, AnOverriddenOperationIsNoCandidate) {
  // Shape's Create has a controlling result, so the Create declared for Circle in the child
  // overrides the one Circle would inherit. Show takes Shape'Class, so a Circle fits its formal.
  Put("shapes.ads",
      "package Shapes is\n"                                              // 1
      "   type Shape is tagged record\n"                                 // 2
      "      X : Integer := 0;\n"                                        // 3
      "   end record;\n"                                                 // 4
      "   function Create (Side : Float) return Shape;\n"                // 5
      "   procedure Show (S : Shape'Class);\n"                           // 6
      "end Shapes;\n");
  Put("shapes-circles.ads",
      "package Shapes.Circles is\n"                                      // 1
      "   type Circle is new Shape with record\n"                        // 2
      "      R : Float := 1.0;\n"                                        // 3
      "   end record;\n"                                                 // 4
      "   function Create (Side : Float) return Circle;\n"               // 5
      "end Shapes.Circles;\n");
  Put("shapes-circles.adb",
      "package body Shapes.Circles is\n"                                 // 1
      "   function Create (Side : Float) return Circle is\n"             // 2
      "      S : Shape := Create (Side);\n"                              // 3
      "   begin\n"                                                       // 4
      "      return (S with R => Side);\n"                               // 5
      "   end Create;\n"                                                 // 6
      "end Shapes.Circles;\n");
  // Events repeats the Shapes pattern with an abstract root Create. The overriding must therefore
  // be chosen even where the function it overrides cannot be called at all.
  Put("events.ads",
      "package Events is\n"                                              // 1
      "   type Event is abstract tagged null record;\n"                  // 2
      "   function Create (Side : Float) return Event is abstract;\n"    // 3
      "end Events;\n");
  Put("events-ticks.ads",
      "package Events.Ticks is\n"                                        // 1
      "   type Tick is new Event with null record;\n"                    // 2
      "   function Create (Side : Float) return Tick;\n"                 // 3
      "end Events.Ticks;\n");
  // Length is abstract for Root and concrete for Unc. This carries the same pattern into a
  // generic's actual.
  Put("base.ads",
      "package Base is\n"                                                // 1
      "   type Root is abstract tagged null record;\n"                   // 2
      "   function Length (C : Root) return Natural is abstract;\n"      // 3
      "end Base;\n");
  Put("base-single.ads",
      "package Base.Single is\n"                                         // 1
      "   type Unc is new Root with null record;\n"                      // 2
      "   function Length (C : Unc) return Natural;\n"                   // 3
      "end Base.Single;\n");
  Put("base-sort.ads",
      "generic\n"                                                        // 1
      "   type Container is new Root with private;\n"                    // 2
      "   with function Length (C : Container) return Natural is <>;\n"  // 3
      "package Base.Sort is\n"                                           // 4
      "end Base.Sort;\n");
  Put("main_cw.adb",
      "with Shapes.Circles, Events.Ticks, Base.Single, Base.Sort;\n"     // 1
      "procedure Main_Cw is\n"                                           // 2
      "   Any : Shapes.Shape'Class := Shapes.Circles.Create (2.0);\n"    // 3
      "   Ev : Events.Event'Class := Events.Ticks.Create (2.0);\n"       // 4
      "   C : Shapes.Circles.Circle;\n"                                  // 5
      "   use type Shapes.Circles.Circle;\n"                             // 6
      "   function Make return Shapes.Shape'Class is\n"                  // 7
      "   begin\n"                                                       // 8
      "      return Shapes.Circles.Create (3.0);\n"                      // 9
      "   end Make;\n"                                                   // 10
      "   function Make return Events.Event'Class is\n"                  // 11
      "   begin\n"                                                       // 12
      "      return Events.Ticks.Create (3.0);\n"                        // 13
      "   end Make;\n"                                                   // 14
      "   procedure Take (S : Shapes.Shape'Class := Shapes.Circles.Create (4.0)) is\n"  // 15
      "   begin\n"                                                       // 16
      "      null;\n"                                                    // 17
      "   end Take;\n"                                                   // 18
      "   package Sorted is new Base.Sort (Container => Base.Single.Unc, Length => Base.Single.Length);\n"  // 19
      "begin\n"                                                          // 20
      "   Any := Shapes.Circles.Create (5.0);\n"                         // 21
      "   Ev := Events.Ticks.Create (5.0);\n"                            // 22
      "   C := Shapes.Circles.Circle'(Shapes.Circles.Create (6.0));\n"   // 23
      "   Any := Shapes.Shape'Class (Shapes.Circles.Create (7.0));\n"    // 24
      "   Shapes.Show (Shapes.Circles.Create (8.0));\n"                  // 25
      "   Shapes.Show (S => Shapes.Circles.Create (9.0));\n"             // 26
      "   if Shapes.Circles.Create (1.0) = C then\n"                     // 27
      "      Take;\n"                                                    // 28
      "   end if;\n"                                                     // 29
      "end Main_Cw;\n");
  Client C("OverridingCalls");
  // Circles or Ticks is the answer for every Create checked here except the one in the child's own
  // body.
  const Place Circles{"shapes-circles.ads", 5, "Create"};
  const Place Ticks{"events-ticks.ads", 3, "Create"};
  Check_Choices(C, {"shapes-circles.adb", "main_cw.adb"},
                {{{"main_cw.adb", 3, "Create"}, Circles, "an initial value"},
                 {{"main_cw.adb", 4, "Create"}, Ticks, "an initial value, the root's abstract"},
                 {{"main_cw.adb", 9, "Create"}, Circles, "a return"},
                 {{"main_cw.adb", 13, "Create"}, Ticks, "a return, the root's abstract"},
                 {{"main_cw.adb", 15, "Create"}, Circles, "a default"},
                 {{"main_cw.adb", 19, "Length", 2}, {"base-single.ads", 3, "Length"}, "a generic actual"},
                 {{"main_cw.adb", 21, "Create"}, Circles, "an assignment"},
                 {{"main_cw.adb", 22, "Create"}, Ticks, "an assignment, the root's abstract"},
                 {{"main_cw.adb", 23, "Create"}, Circles, "a qualified expression"},
                 {{"main_cw.adb", 24, "Create"}, Circles, "a conversion"},
                 {{"main_cw.adb", 25, "Create"}, Circles, "a positional actual"},
                 {{"main_cw.adb", 26, "Create"}, Circles, "a named actual"},
                 {{"main_cw.adb", 27, "Create"}, Circles, "an operand of a relation"},
                 {{"shapes-circles.adb", 3, "Create"}, {"shapes.ads", 5, "Create"}, "the root's own, by its name"}});
}

// Two packages used, each with an overriding Create of a type derived from
// another root (one root's Create abstract): where a root's class is
// expected, the function whose result that class covers is called, not the
// other, whichever use clause comes first: an initial value, a default, a
// return, a generic actual positional and named, an assignment; beside
// them the whole actual for a class-wide formal.
TEST_F(Overriding_Calls_Test, TheClassExpectedChoosesAmongUsedOverridings) {
  // Here the clients never use the roots Shapes and Events, only their children. The two
  // use-visible Creates are therefore Circle's and Tick's, which share the profile (Side : Float)
  // and differ only in result.
  Put("shapes.ads",
      "package Shapes is\n"                                              // 1
      "   type Shape is tagged null record;\n"                           // 2
      "   function Create (Side : Float) return Shape;\n"                // 3
      "end Shapes;\n");
  Put("shapes-circles.ads",
      "package Shapes.Circles is\n"                                      // 1
      "   type Circle is new Shape with null record;\n"                  // 2
      "   function Create (Side : Float) return Circle;\n"               // 3
      "end Shapes.Circles;\n");
  Put("events.ads",
      "package Events is\n"                                              // 1
      "   type Event is abstract tagged null record;\n"                  // 2
      "   function Create (Side : Float) return Event is abstract;\n"    // 3
      "end Events;\n");
  Put("events-ticks.ads",
      "package Events.Ticks is\n"                                        // 1
      "   type Tick is new Event with null record;\n"                    // 2
      "   function Create (Side : Float) return Tick;\n"                 // 3
      "end Events.Ticks;\n");
  Put("events-hold.ads",
      "generic\n"                                                        // 1
      "   O : Event'Class;\n"                                            // 2
      "package Events.Hold is\n"                                         // 3
      "end Events.Hold;\n");
  const std::string Body =
      "   Ev : Events.Event'Class := Create (2.0);\n"                    // 4
      "   Sh : Shapes.Shape'Class := Create (2.0);\n"                    // 5
      "   procedure Take (E : Events.Event'Class := Create (4.0)) is\n"  // 6
      "   begin\n"                                                       // 7
      "      null;\n"                                                    // 8
      "   end Take;\n"                                                   // 9
      "   function Make return Events.Event'Class is\n"                  // 10
      "   begin\n"                                                       // 11
      "      return Create (3.0);\n"                                     // 12
      "   end Make;\n"                                                   // 13
      "   package G is new Events.Hold (Create (1.0));\n"                // 14
      "   package H is new Events.Hold (O => Create (1.0));\n"           // 15
      "begin\n"                                                          // 16
      "   Ev := Create (5.0);\n"                                         // 17
      "   Take (Create (6.0));\n"                                        // 18
      "end ";
  // Each Uses string must stay a single line, or every line number in the choices below drifts.
  const std::string Uses_Shapes = "with Shapes.Circles; use Shapes.Circles;\n";
  const std::string Uses_Events = "with Events.Ticks, Events.Hold; use Events.Ticks;\n";
  // The two files differ only in the order of the two Uses strings and in the unit's name.
  Put("shapes_first.adb", Uses_Shapes + Uses_Events + "procedure Shapes_First is\n" + Body + "Shapes_First;\n");
  Put("events_first.adb", Uses_Events + Uses_Shapes + "procedure Events_First is\n" + Body + "Events_First;\n");
  const Place Ticks{"events-ticks.ads", 3, "Create"};
  Client C("OverridingCalls");
  // No choices are passed here. The choices below are built per file in the loop and asked of R
  // directly.
  Check_Choices(C, {"shapes_first.adb", "events_first.adb"}, {});
  for (const std::string File : {"shapes_first.adb", "events_first.adb"}) {
    // Both files share every line number, so the file name is attached to each failure in this
    // iteration.
    SCOPED_TRACE(File);
    for (const Choice& Each : std::vector<Choice>{{{File, 4, "Create"}, Ticks, "an initial value"},
                                                  {{File, 5, "Create"}, {"shapes-circles.ads", 3, "Create"},
                                                   "an initial value of the other class"},
                                                  {{File, 6, "Create"}, Ticks, "a default"},
                                                  {{File, 12, "Create"}, Ticks, "a return"},
                                                  {{File, 14, "Create"}, Ticks, "a generic actual"},
                                                  {{File, 15, "Create"}, Ticks, "a named generic actual"},
                                                  {{File, 17, "Create"}, Ticks, "an assignment"},
                                                  {{File, 18, "Create"}, Ticks, "a class-wide formal's actual"}}) {
      // R is asked at the call's path, line and column. Its answer must equal the declaration's
      // Location string, the same form Expect_Listed compares.
      EXPECT_EQ(R(C, Path(File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared))
          << Each.Call.Word << " on line " << Each.Call.Line << ": " << Each.Why;
    }
  }
}

// A type derived, outside its parent's package, from a private type whose
// full view is derived inherits the parent's operation as the parent has
// it: the overriding one, not the one it overrides (both are homographs
// along the chain of a grandchild package): in an initial value, a default,
// an assignment and actuals positional and named.
TEST_F(Overriding_Calls_Test, ADerivedTypeInheritsTheOverridingOperation) {
  // F is declared in P's visible part with a result of T, so it is a primitive of T and is
  // inherited by types derived from T.
  Put("p.ads",
      "package P is\n"                                                   // 1
      "   type T is range 1 .. 100;\n"                                   // 2
      "   function F return T;\n"                                        // 3
      "end P;\n");
  // QT's full view is derived from T, so QT inherits P's F in the private part. The visible F,
  // with the same profile returning QT, overrides that inherited F, and it is this F that RT
  // inherits.
  Put("p-q.ads",
      "package P.Q is\n"                                                 // 1
      "   type QT is private;\n"                                         // 2
      "   function F return QT;\n"                                       // 3
      "private\n"                                                        // 4
      "   type QT is new T;\n"                                           // 5
      "end P.Q;\n");
  // In the grandchild, P.F and P.Q.F are visible without a with or use clause. P.F returns T and
  // P.Q.F returns QT, so of the candidates only RT's inherited F returns RT, and R answers the
  // declaration it is inherited from.
  Put("p-q-r.ads",
      "package P.Q.R is\n"                                               // 1
      "   type RT is new QT;\n"                                          // 2
      "   Z : RT := F;\n"                                                // 3
      "   procedure Take (X : RT := F);\n"                               // 4
      "end P.Q.R;\n");
  Put("p-q-r.adb",
      "package body P.Q.R is\n"                                          // 1
      "   procedure Take (X : RT := F) is\n"                             // 2
      "      Y : RT;\n"                                                  // 3
      "   begin\n"                                                       // 4
      "      Y := F;\n"                                                  // 5
      "      Take (F);\n"                                                // 6
      "      Take (X => F);\n"                                           // 7
      "   end Take;\n"                                                   // 8
      "end P.Q.R;\n");
  Client C("OverridingCalls");
  const Place Overriding{"p-q.ads", 3, "F"};
  Check_Choices(C, {"p-q-r.adb"},
                {{{"p-q-r.ads", 3, "F"}, Overriding, "an initial value"},
                 {{"p-q-r.ads", 4, "F"}, Overriding, "a default"},
                 {{"p-q-r.adb", 5, "F"}, Overriding, "an assignment"},
                 {{"p-q-r.adb", 6, "F"}, Overriding, "a positional actual"},
                 {{"p-q-r.adb", 7, "F"}, Overriding, "a named actual"}});
}

// A type derived, outside its parent's package, from a private type whose
// full view is derived: its inherited functions are declared right after
// it, so where it is expected they are directly visible beside the parent's
// parent's homographs that a use clause makes visible, and the call
// denotes the operation inherited (the private type's own), in every place
// where the type is expected; where the use-visible one's type is expected
// it is called. The same from a nested subprogram of the body of the
// package that declares the derived type. An explicit declaration beside
// the derived type overrides the operation inherited, and a homograph in a
// region inside hides it: with an actual that denotes nothing (Missing is
// off the path; the compiler, given it, accepts R2) that declaration is
// still the one called.
TEST_F(Overriding_Calls_Test, AFunctionInheritedAroundTheCallIsItsCandidate) {
  // F and G are both primitives of T. G takes an Integer, so choices with an actual are checked
  // beside the parameterless F.
  Put("p.ads",
      "package P is\n"                                                   // 1
      "   type T is range 0 .. 100;\n"                                   // 2
      "   function F return T;\n"                                        // 3
      "   function G (N : Integer) return T;\n"                          // 4
      "end P;\n");
  // As in the previous test, QT's visible F and G override what its full view inherits from P.T. Q
  // is no child of P, so it has to with P.
  Put("q.ads",
      "with P;\n"                                                        // 1
      "package Q is\n"                                                   // 2
      "   type QT is private;\n"                                         // 3
      "   function F return QT;\n"                                       // 4
      "   function G (N : Integer) return QT;\n"                         // 5
      "private\n"                                                        // 6
      "   type QT is new P.T;\n"                                         // 7
      "end Q;\n");
  Put("r.adb",
      "with P; with Q;\n"                                                // 1
      "use P;\n"                                                         // 2
      "procedure R is\n"                                                 // 3
      "   type RT is new Q.QT;\n"                                        // 4
      "   subtype RS is RT;\n"                                           // 5
      "   Z : RT := F;\n"                                                // 6
      "   S : RS := G (1);\n"                                            // 7
      "   B : Boolean;\n"                                                // 8
      "   N : P.T := F;\n"                                               // 9
      "   procedure Take (X : RT) is\n"                                  // 10
      "   begin\n"                                                       // 11
      "      null;\n"                                                    // 12
      "   end Take;\n"                                                   // 13
      "   procedure Give (X : RT := F) is\n"                             // 14
      "   begin\n"                                                       // 15
      "      null;\n"                                                    // 16
      "   end Give;\n"                                                   // 17
      "   function Make return RT is\n"                                  // 18
      "   begin\n"                                                       // 19
      "      return F;\n"                                                // 20
      "   end Make;\n"                                                   // 21
      "begin\n"                                                          // 22
      "   Z := F;\n"                                                     // 23
      "   Z := RT'(F);\n"                                                // 24
      "   Take (F);\n"                                                   // 25
      "   Take (X => F);\n"                                              // 26
      "   B := Z = F;\n"                                                 // 27
      "   B := F /= Z;\n"                                                // 28
      "   Give;\n"                                                       // 29
      "end R;\n");
  // WT is declared in W's spec, which also uses P. Run, in the body, therefore sees P's F and G
  // beside WT's inherited ones, as R does.
  Put("w.ads",
      "with P; use P;\n"                                                 // 1
      "with Q;\n"                                                        // 2
      "package W is\n"                                                   // 3
      "   type WT is new Q.QT;\n"                                        // 4
      "   procedure Run;\n"                                              // 5
      "end W;\n");
  Put("w.adb",
      "package body W is\n"                                              // 1
      "   procedure Run is\n"                                            // 2
      "      V : WT := F;\n"                                             // 3
      "   begin\n"                                                       // 4
      "      V := G (2);\n"                                              // 5
      "   end Run;\n"                                                    // 6
      "end W;\n");
  Put("r2.adb",
      "with P; with Q; with Missing;\n"                                  // 1
      "use P;\n"                                                         // 2
      "procedure R2 is\n"                                                // 3
      "   type RT is new Q.QT;\n"                                        // 4
      "   type RT2 is new Q.QT;\n"                                       // 5
      "   function G (N : Integer) return RT;\n"                         // 6
      "   function G (N : Integer) return RT is\n"                       // 7
      "   begin\n"                                                       // 8
      "      return RT (Q.G (N));\n"                                     // 9
      "   end G;\n"                                                      // 10
      "   Z : RT := G (Missing.Count);\n"                                // 11
      "   Y : RT2;\n"                                                    // 12
      "   procedure Inner is\n"                                          // 13
      "      function G (N : Integer) return RT2 is\n"                   // 14
      "      begin\n"                                                    // 15
      "         return Y;\n"                                             // 16
      "      end G;\n"                                                   // 17
      "   begin\n"                                                       // 18
      "      Y := G (Missing.Count);\n"                                  // 19
      "   end Inner;\n"                                                  // 20
      "begin\n"                                                          // 21
      "   Z := G (N => Missing.Count);\n"                                // 22
      "   Inner;\n"                                                      // 23
      "end R2;\n");
  Client C("OverridingCalls");
  const Place Inherited_F{"q.ads", 4, "F"};
  // This one declaration answers the G inherited by RT in r.adb and the G inherited by WT in
  // w.adb.
  const Place Inherited_G{"q.ads", 5, "G"};
  Check_Choices(C, {"r.adb", "w.adb", "r2.adb"},
                {{{"r.adb", 6, "F"}, Inherited_F, "an initial value"},
                 {{"r.adb", 7, "G"}, Inherited_G, "an initial value of a subtype, with an actual"},
                 {{"r.adb", 9, "F"}, {"p.ads", 3, "F"}, "P.T expected: the use-visible one"},
                 {{"r.adb", 14, "F"}, Inherited_F, "a default"},
                 {{"r.adb", 20, "F"}, Inherited_F, "a return"},
                 {{"r.adb", 23, "F"}, Inherited_F, "an assignment"},
                 {{"r.adb", 24, "F"}, Inherited_F, "a qualified expression"},
                 {{"r.adb", 25, "F"}, Inherited_F, "a positional actual"},
                 {{"r.adb", 26, "F"}, Inherited_F, "a named actual"},
                 {{"r.adb", 27, "F"}, Inherited_F, "a relation's right operand"},
                 {{"r.adb", 28, "F"}, Inherited_F, "a relation's left operand"},
                 {{"w.adb", 3, "F"}, Inherited_F, "declared in the body's specification"},
                 {{"w.adb", 5, "G"}, Inherited_G, "declared in the body's specification, with an actual"},
                 {{"r2.adb", 11, "G"}, {"r2.adb", 6, "G"}, "the overriding, an unknown actual"},
                 {{"r2.adb", 22, "G"}, {"r2.adb", 6, "G"}, "the overriding, an unknown named actual"},
                 {{"r2.adb", 19, "G"}, {"r2.adb", 14, "G"}, "a homograph inside the region hides it"}});
  // Two derived types inherit G from the one declaration, and both of their calls are listed
  // there.
  Expect_Listed(C, Inherited_G, {{"r.adb", 7, "G"}, {"w.adb", 5, "G"}});
  Expect_Unused(C, "r.adb", {{"p.ads", 4, "G"}}, {Inherited_F, Inherited_G});
}

// The function the name finds itself, through a use clause or in its own
// package's body, is also the one the expected derived type inherits: read
// as that implicit declaration it returns the derived type, whatever the
// order of the homographs of other results beside it.
TEST_F(Overriding_Calls_Test, AFunctionTheNameFindsIsAlsoTheInheritedOne) {
  // Only the Top returning Level has Level in its profile. So only that Top is a primitive of
  // Level and inherited by Inner and Floor; the Boolean one is not.
  Put("levels.ads",
      "package Levels is\n"                                             // 1
      "   type Level is range 0 .. 10;\n"                               // 2
      "   function Top (N : Integer) return Level;\n"                   // 3
      "   function Top (N : Integer) return Boolean;\n"                 // 4
      "   procedure Run;\n"                                             // 5
      "end Levels;\n");
  Put("levels.adb",
      "package body Levels is\n"                                        // 1
      "   function Top (N : Integer) return Level is\n"                 // 2
      "   begin\n"                                                      // 3
      "      return Level (N);\n"                                       // 4
      "   end Top;\n"                                                   // 5
      "   function Top (N : Integer) return Boolean is\n"               // 6
      "   begin\n"                                                      // 7
      "      return N > 0;\n"                                           // 8
      "   end Top;\n"                                                   // 9
      "   type Inner is new Level;\n"                                   // 10
      "   procedure Run is\n"                                           // 11
      "      I : Inner := Top (2);\n"                                   // 12
      "   begin\n"                                                      // 13
      "      I := Top (1) + I;\n"                                       // 14
      "   end Run;\n"                                                   // 15
      "end Levels;\n");
  Put("floors.adb",
      "with Levels; use Levels;\n"                                      // 1
      "procedure Floors is\n"                                           // 2
      "   type Floor is new Level;\n"                                   // 3
      "   Roof : Floor := Top (1);\n"                                   // 4
      "   B : Boolean := Top (1);\n"                                    // 5
      "begin\n"                                                         // 6
      "   Roof := Top (3) + Roof;\n"                                    // 7
      "end Floors;\n");
  Client C("OverridingCalls");
  // Of_Level answers the four calls that expect an Inner or a Floor, each reported at the
  // declaration those types inherit.
  const Place Of_Level{"levels.ads", 3, "Top"};
  Check_Choices(C, {"levels.adb", "floors.adb"},
                {{{"floors.adb", 4, "Top"}, Of_Level, "through a use clause, an initial value"},
                 {{"floors.adb", 5, "Top"}, {"levels.ads", 4, "Top"}, "Boolean expected"},
                 {{"floors.adb", 7, "Top"}, Of_Level, "through a use clause, an operand"},
                 {{"levels.adb", 12, "Top"}, Of_Level, "in its package's body, an initial value"},
                 {{"levels.adb", 14, "Top"}, Of_Level, "in its package's body, an operand"}});
  // The four calls go through two derived types in two files, and all of them are listed at the
  // one Top of Level.
  Expect_Listed(C, Of_Level, {{"floors.adb", 4, "Top"}, {"floors.adb", 7, "Top"}, {"levels.adb", 12, "Top"},
                              {"levels.adb", 14, "Top"}});
}

// A call chosen as the nearest fit of an actual of a derived type: the
// names among its actuals denote what the chosen homograph's formals take,
// not what the homograph read last took (a literal of two enumeration
// types), positional or named, in the package's body and through a use
// clause; beside it, the other homograph's call.
TEST_F(Overriding_Calls_Test, TheActualsOfTheNearestFitAreReadWithItsFormals) {
  Put("paints.ads",
      "package Paints is\n"                                           // 1
      "   type T is tagged null record;\n"                            // 2
      "   type Color is (Red, Blue);\n"                               // 3
      "   type Mood is (Red, Calm);\n"                                // 4
      "   procedure P (C : Mood; X : Integer);\n"                     // 5
      "   procedure P (C : Color; X : T);\n"                          // 6
      "   type NT is new T with null record;\n"                       // 7
      "end Paints;\n");
  Put("paints.adb",
      "package body Paints is\n"                                      // 1
      "   procedure P (C : Mood; X : Integer) is\n"                   // 2
      "   begin\n"                                                    // 3
      "      null;\n"                                                 // 4
      "   end P;\n"                                                   // 5
      "   procedure P (C : Color; X : T) is\n"                        // 6
      "   begin\n"                                                    // 7
      "      null;\n"                                                 // 8
      "   end P;\n"                                                   // 9
      "   procedure Run is\n"                                         // 10
      "      N : NT;\n"                                               // 11
      "   begin\n"                                                    // 12
      "      P (Red, N);\n"                                           // 13
      "      P (X => N, C => Red);\n"                                 // 14
      "   end Run;\n"                                                 // 15
      "end Paints;\n");
  Put("painter.adb",
      "with Paints; use Paints;\n"                                    // 1
      "procedure Painter is\n"                                        // 2
      "   N : NT;\n"                                                  // 3
      "begin\n"                                                       // 4
      "   P (Red, N);\n"                                              // 5
      "   P (Red, 1);\n"                                              // 6
      "end Painter;\n");
  const Place Color_Red{"paints.ads", 3, "Red"};
  const Place Mood_Red{"paints.ads", 4, "Red"};
  const Place Of_T{"paints.ads", 6, "P"};
  Client C("OverridingCalls");
  Check_Choices(C, {"paints.ads", "paints.adb", "painter.adb"},
                {{{"paints.adb", 13, "P"}, {"paints.adb", 6, "P"}, "the nearest fit, its body"},
                 {{"paints.adb", 13, "Red"}, Color_Red, "its formal's literal"},
                 {{"paints.adb", 14, "X"}, {"paints.adb", 6, "X"}, "a selector of the nearest fit"},
                 {{"paints.adb", 14, "Red"}, Color_Red, "a named actual of the nearest fit"},
                 {{"painter.adb", 5, "P"}, Of_T, "the nearest fit through a use clause"},
                 {{"painter.adb", 5, "Red"}, Color_Red, "its formal's literal through a use clause"},
                 {{"painter.adb", 6, "P"}, {"paints.ads", 5, "P"}, "the other homograph"},
                 {{"painter.adb", 6, "Red"}, Mood_Red, "the other homograph's literal"}});
  // Color_Red is listed at the NT calls both inside and outside the package.
  Expect_Listed(C, Color_Red, {{"paints.adb", 13, "Red"}, {"painter.adb", 5, "Red"}});
}

// A dereference V.all of an access to T'Class is of T: T's own primitive is
// called, not the abstract one of T's abstract parent that it overrides,
// also where T was first declared incomplete before the access type (and
// the access type thus made to the incomplete view). Its neighbours: the
// same access type declared after T, V.all for a class-wide formal, a
// component through V.all, and an access to an incomplete specific type.
TEST_F(Overriding_Calls_Test, ADereferencedClassWideAccessCallsItsTypesOwnPrimitive) {
  // Visual's Pre is abstract, and none of the extensions below is declared abstract, so each
  // declares a Pre of its own.
  Put("visuals.ads",
      "package Visuals is\n"                                        // 1
      "   type Visual is abstract tagged null record;\n"            // 2
      "   procedure Pre (O : in out Visual) is abstract;\n"         // 3
      "end Visuals;\n");
  Put("shapes.ads",
      "with Visuals; use Visuals;\n"                                // 1
      "package Shapes is\n"                                         // 2
      "   type Object;\n"                                           // 3
      "   type P_Object is access all Object'Class;\n"              // 4
      "   type Object is new Visual with record\n"                  // 5
      "      Field : Integer := 0;\n"                               // 6
      "   end record;\n"                                            // 7
      "   procedure Pre (O : in out Object);\n"                     // 8
      "   procedure Show (O : in out Object'Class);\n"              // 9
      "   type Plain;\n"                                            // 10
      "   type P_Plain is access all Plain;\n"                      // 11
      "   type Plain is new Visual with record\n"                   // 12
      "      Count : Integer := 0;\n"                               // 13
      "   end record;\n"                                            // 14
      "   procedure Pre (O : in out Plain);\n"                      // 15
      "end Shapes;\n");
  Put("shapes.adb",
      "package body Shapes is\n"                                    // 1
      "   V : P_Object := new Object;\n"                            // 2
      "   procedure Pre (O : in out Object) is\n"                   // 3
      "   begin\n"                                                  // 4
      "      null;\n"                                               // 5
      "   end Pre;\n"                                               // 6
      "   procedure Show (O : in out Object'Class) is\n"            // 7
      "   begin\n"                                                  // 8
      "      null;\n"                                               // 9
      "   end Show;\n"                                              // 10
      "   procedure Pre (O : in out Plain) is\n"                    // 11
      "   begin\n"                                                  // 12
      "      Pre (V.all);\n"                                        // 13
      "   end Pre;\n"                                               // 14
      "end Shapes;\n");
  // Solids declares the access type after Solid's full declaration, the ordinary order, as a
  // counterpart to the incomplete order in Shapes.
  Put("solids.ads",
      "with Visuals; use Visuals;\n"                                // 1
      "package Solids is\n"                                         // 2
      "   type Solid is new Visual with record\n"                   // 3
      "      Mass : Integer := 0;\n"                                // 4
      "   end record;\n"                                            // 5
      "   type P_Solid is access all Solid'Class;\n"                // 6
      "   procedure Pre (O : in out Solid);\n"                      // 7
      "end Solids;\n");
  Put("client.adb",
      "with Visuals; use Visuals;\n"                                // 1
      "with Shapes; use Shapes;\n"                                  // 2
      "with Solids; use Solids;\n"                                  // 3
      "procedure Client is\n"                                       // 4
      "   V : P_Object := new Object;\n"                            // 5
      "   W : P_Plain := new Plain;\n"                              // 6
      "   S : P_Solid := new Solid;\n"                              // 7
      "   I : Integer;\n"                                           // 8
      "begin\n"                                                     // 9
      "   Pre (V.all);\n"                                           // 10
      "   Show (V.all);\n"                                          // 11
      "   Pre (W.all);\n"                                           // 12
      "   Pre (S.all);\n"                                           // 13
      "   I := V.all.Field + W.all.Count + S.all.Mass;\n"           // 14
      "end Client;\n");
  Client C("OverridingCalls");
  const Place Object_Pre{"shapes.ads", 8, "Pre"};
  Check_Choices(C, {"shapes.adb", "client.adb"},
                {{{"shapes.adb", 13, "Pre"}, {"shapes.adb", 3, "Pre"}, "the body of Object's Pre, directly visible"},
                 {{"client.adb", 10, "Pre"}, Object_Pre, "Object first declared incomplete"},
                 {{"client.adb", 11, "Show"}, {"shapes.ads", 9, "Show"}, "a class-wide formal"},
                 {{"client.adb", 12, "Pre"}, {"shapes.ads", 15, "Pre"}, "an access to an incomplete specific type"},
                 {{"client.adb", 13, "Pre"}, {"solids.ads", 7, "Pre"}, "the access type declared after Solid"},
                 {{"client.adb", 14, "Field"}, {"shapes.ads", 6, "Field"}, "a component through V.all"},
                 {{"client.adb", 14, "Count"}, {"shapes.ads", 13, "Count"}, "a component through W.all"},
                 {{"client.adb", 14, "Mass"}, {"solids.ads", 4, "Mass"}, "a component through S.all"}});
  Expect_Listed(C, Object_Pre, {{"client.adb", 10, "Pre"}});
  Expect_Unused(C, "client.adb", {}, {Object_Pre});
}

}  // namespace
