// Calls with access parameters, end to end (ada95-server as a child
// process). An access parameter "X : access D" is of an anonymous access
// type designating D (RM 3.10(12), 6.1(24)); an actual fits it when it is
// of an access type, named or anonymous (an access parameter of the
// caller, Y'Access), whose designated type is D'Class or is covered by D
// (RM 8.6(25), 3.10.2(24-27)). A subprogram with an access parameter
// designating a tagged type of its package is a primitive of that type
// (RM 3.2.3(7), 3.9.2(2)) that a derived type inherits with its own
// anonymous access type for the parent's and may override (RM 3.4(17-18),
// 8.3(9-13)). R answers the declaration the call denotes (an inherited
// one: the declaration it copies), as the compiler's cross-references do;
// A lists no overriding. Each call is in every form the rule applies to:
// positional and named, through a use clause and an expanded name, with
// each kind of actual; the homographs are met in both orders (two use
// clauses swapped, two tables of a package declared the other way round)
// and in the unit that declares them as well as in a client.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

// Fixture for the access-parameter tests: each test writes Ada sources with Put, opens a Client on
// the same tree name, and compares the declaration each call resolves to against a table of
// Choices built from Place values (file, line, name).
class Access_Parameter_Calls_Test : public Testing::Placed_Tree {
 protected:
  // The name given here is the one every test's Client passes, so the client and the fixture work
  // on the same tree.
  Access_Parameter_Calls_Test() : Placed_Tree("AccessParameterCalls") {}

  // Two clients of one body, Rest, each a unit of its own (UNIT in Rest
  // its name: Name_1, Name_2 in the files name_1.adb, name_2.adb), the
  // with and use clauses of With_First and With_Second on lines 1 and 2,
  // in that order in the first and the other way round in the second.
  void Put_Both_Orders(const std::string& Name, const std::string& With_First, const std::string& With_Second,
                       const std::string& Rest) {
    // Two passes write the two clients: N becomes the suffix of both the unit name and the file
    // name, and also decides which with clause goes first.
    for (const int N : {1, 2}) {
      // Each pass starts from a fresh copy of Rest, so the second pass still finds every UNIT,
      // which the first pass replaced only in its own copy.
      std::string Text = Rest;
      // Every UNIT is replaced, not just the first one, so a unit's header and its "end UNIT;" get
      // the same name. For example, with Name "Calls" and N 1, "procedure UNIT" and "end UNIT;"
      // become "procedure Calls_1" and "end Calls_1;". The search resumes where the replacement
      // began.
      for (std::size_t At = Text.find("UNIT"); At != std::string::npos; At = Text.find("UNIT", At)) {
        Text.replace(At, 4, Name + "_" + std::to_string(N));
      }
      // The file name is lower-cased ("Calls_1.adb" becomes "calls_1.adb") because the Choices and
      // Check_Choices use the lower-case names.
      std::string File = Name + "_" + std::to_string(N) + ".adb";
      // The cast to unsigned char keeps std::tolower from receiving a negative char, which the C
      // library leaves undefined.
      for (char& Each : File) Each = static_cast<char>(std::tolower(static_cast<unsigned char>(Each)));
      Put(File, (N == 1 ? With_First + "\n" + With_Second : With_Second + "\n" + With_First) + "\n" + Text);
    }
  }
};

// A primitive with an access parameter inherited by two types of two
// packages, both used: each call, whatever its actuals' access types, is
// the inherited operation, which R answers as the parent's declaration.
TEST_F(Access_Parameter_Calls_Test, AnInheritedOperationTakesEveryAccessActual) {
  Put("widgets.ads",
      "package Widgets is\n"                                                    // 1
      "   type Widget is tagged null record;\n"                                 // 2
      "   type Container is new Widget with null record;\n"                     // 3
      "   type Widget_Ptr is access all Widget'Class;\n"                        // 4
      "   procedure Add (C : access Container; W : access Widget'Class);\n"     // 5
      "end Widgets;\n");
  // Frame inherits Add with "access Frame" as C. Pack gives the body two kinds of actual: an
  // access parameter F and a value of the named type Frame_Access.
  Put("frames.ads",
      "with Widgets;\n"                                                         // 1
      "package Frames is\n"                                                     // 2
      "   type Frame is new Widgets.Container with null record;\n"              // 3
      "   type Frame_Access is access all Frame'Class;\n"                       // 4
      "   procedure Pack (F : access Frame; Other : Frame_Access);\n"           // 5
      "end Frames;\n");
  Put("frames.adb",
      "package body Frames is\n"                                                // 1
      "   procedure Pack (F : access Frame; Other : Frame_Access) is\n"         // 2
      "   begin\n"                                                              // 3
      "      Add (F, Other);\n"                                                 // 4
      "      Add (W => F, C => Other);\n"                                       // 5
      "   end Pack;\n"                                                          // 6
      "end Frames;\n");
  // Box is a second type that inherits Add. Once both Frames and Boxes are used, each of them
  // makes an inherited Add visible, and the type the first actual designates picks between them.
  Put("boxes.ads",
      "with Widgets;\n"                                                         // 1
      "package Boxes is\n"                                                      // 2
      "   type Box is new Widgets.Container with null record;\n"                // 3
      "   type Box_Access is access all Box'Class;\n"                           // 4
      "end Boxes;\n");
  Put_Both_Orders("Calls", "with Frames; use Frames;", "with Boxes; use Boxes;",
                  "with Widgets;\n"                                                                   // 3
                  "procedure UNIT (F : access Frame'Class; G : Frame_Access; P : Widgets.Widget_Ptr;\n"  // 4
                  "                 B : Box_Access; A : access Box'Class) is\n"                       // 5
                  "   X : aliased Frame;\n"                                                           // 6
                  "begin\n"                                                                           // 7
                  "   Add (F, B);\n"                                                                  // 8
                  "   Add (C => F, W => B);\n"                                                        // 9
                  "   Add (F, G);\n"                                                                  // 10
                  "   Add (F, A);\n"                                                                  // 11
                  "   Frames.Add (F, B);\n"                                                           // 12
                  "   Add (F, P);\n"                                                                  // 13
                  "   Add (X'Access, B);\n"                                                           // 14
                  "   Add (W => X'Access, C => G);\n"                                                 // 15
                  "   Boxes.Add (A, F);\n"                                                            // 16
                  "   Add (B, W => F);\n"                                                             // 17
                  "end UNIT;\n");
  // The Client's tree name matches the one given to the fixture's constructor.
  Client C("AccessParameterCalls");
  const Place Add{"widgets.ads", 5, "Add"};
  // Each Choice pairs the place of a name in a call, the place R must answer for it, and a note
  // shown when the check fails.
  std::vector<Choice> Choices{{{"frames.adb", 4, "Add"}, Add, "in the package of the derived type"},
                              {{"frames.adb", 5, "Add"}, Add, "named, there"}};
  // Both files are checked with the same expectations, so the order of the use clauses must not
  // change any answer.
  for (const std::string File : {"calls_1.adb", "calls_2.adb"}) {
    for (int Line = 8; Line <= 17; ++Line) {
      Choices.push_back({{File, Line, "Add"}, Add, "an access actual of the inheriting type"});
    }
  }
  // Check_Choices gets the files the calls are in, together with every expected answer.
  Check_Choices(C, {"frames.adb", "calls_1.adb", "calls_2.adb"}, Choices);
}

// Along a chain of derivations, the type of the actual's designated type
// inherits its nearest ancestor's overriding; the operation another type
// of the chain inherits (from further up) takes only actuals designating
// that type's class.
TEST_F(Access_Parameter_Calls_Test, TheInheritedOverridingIsTheNearestAncestors) {
  Put("adapters.ads",
      "package Adapters is\n"                                                   // 1
      "   type Obj_Adapter is abstract tagged limited null record;\n"          // 2
      "   procedure Find_Servant (OA : access Obj_Adapter; Id : Integer) is abstract;\n"  // 3
      "end Adapters;\n");
  // This Obj_Adapter has the same simple name as its parent's type in Adapters. It adds no
  // Find_Servant, so the operation it inherits copies the abstract one.
  Put("poa_types.ads",
      "with Adapters;\n"                                                        // 1
      "package POA_Types is\n"                                                  // 2
      "   type Obj_Adapter is abstract new Adapters.Obj_Adapter with null record;\n"  // 3
      "end POA_Types;\n");
  Put("poa.ads",
      "with POA_Types;\n"                                                       // 1
      "package POA is\n"                                                        // 2
      "   type Obj_Adapter is new POA_Types.Obj_Adapter with null record;\n"    // 3
      "   procedure Find_Servant (OA : access Obj_Adapter; Id : Integer);\n"    // 4
      "end POA;\n");
  // The overriding is not abstract, so it needs a body.
  Put("poa.adb",
      "package body POA is\n"                                                   // 1
      "   procedure Find_Servant (OA : access Obj_Adapter; Id : Integer) is\n"  // 2
      "   begin\n"                                                              // 3
      "      null;\n"                                                           // 4
      "   end Find_Servant;\n"                                                  // 5
      "end POA;\n");
  // RT_Obj_Adapter inherits POA's overriding without declaring anything itself.
  Put("rt_poa.ads",
      "with POA;\n"                                                             // 1
      "package RT_POA is\n"                                                     // 2
      "   type RT_Obj_Adapter is new POA.Obj_Adapter with null record;\n"       // 3
      "end RT_POA;\n");
  // Basic_Adapter is two derivations below POA, so the nearest overriding it can inherit is POA's.
  // Basic_Ptr adds a named access type as a kind of actual.
  Put("rt_poa-basic.ads",
      "package RT_POA.Basic is\n"                                               // 1
      "   type Basic_Adapter is new RT_Obj_Adapter with null record;\n"         // 2
      "   type Basic_Ptr is access all Basic_Adapter;\n"                        // 3
      "end RT_POA.Basic;\n");
  Put_Both_Orders(
      "Client", "with POA_Types; use POA_Types;", "with RT_POA.Basic; use RT_POA.Basic;",
      "procedure UNIT (B : access Basic_Adapter; T : access POA_Types.Obj_Adapter'Class; N : Basic_Ptr) is\n"  // 3
      "   X : aliased Basic_Adapter;\n"                                         // 4
      "begin\n"                                                                 // 5
      "   Find_Servant (B, 1);\n"                                               // 6
      "   Find_Servant (OA => B, Id => 2);\n"                                   // 7
      "   Find_Servant (N, 3);\n"                                               // 8
      "   Find_Servant (X'Access, 4);\n"                                        // 9
      "   RT_POA.Basic.Find_Servant (B, 5);\n"                                  // 10
      "   Find_Servant (T, 6);\n"                                               // 11
      "   Find_Servant (Id => 7, OA => T);\n"                                   // 12
      "end UNIT;\n");
  // POA's overriding is expected for actuals that designate Basic_Adapter. The abstract root
  // declaration is expected for actuals that designate POA_Types' class.
  Client C("AccessParameterCalls");
  const Place Overriding{"poa.ads", 4, "Find_Servant"};
  const Place Abstract{"adapters.ads", 3, "Find_Servant"};
  std::vector<Choice> Choices;
  // Each client file contributes seven Choices, one for each call in its body.
  for (const std::string File : {"client_1.adb", "client_2.adb"}) {
    for (int Line = 6; Line <= 10; ++Line) {
      Choices.push_back({{File, Line, "Find_Servant"}, Overriding, "Basic_Adapter inherits POA's overriding"});
    }
    // T designates POA_Types.Obj_Adapter'Class, so only the operation inherited through POA_Types
    // fits it.
    Choices.push_back({{File, 11, "Find_Servant"}, Abstract, "of POA_Types' class: its inherited one"});
    // The named call lists Id first, and the same choice must still be made.
    Choices.push_back({{File, 12, "Find_Servant"}, Abstract, "named, of POA_Types' class"});
  }
  Check_Choices(C, {"client_1.adb", "client_2.adb"}, Choices);
}

// Homographs of access parameters: the parent's operation and its
// overriding, chosen by the type the actual designates (a view conversion
// to the parent, Y'Access of either type, an access parameter, a named
// access type), and two tables of homographs of class-wide access
// parameters declared in the two orders. An overriding with an access
// parameter is not listed by A, as an "in out" one is not.
TEST_F(Access_Parameter_Calls_Test, TheActualsDesignatedTypeChoosesAmongHomographs) {
  Put("adapters.ads",
      "package Adapters is\n"                                                             // 1
      "   type Adapter is tagged limited null record;\n"                                  // 2
      "   type Adapter_Ptr is access all Adapter;\n"                                      // 3
      "   procedure Destroy (A : access Adapter);\n"                                      // 4
      "   procedure Reset (A : in out Adapter);\n"                                        // 5
      "   function Get_QoS (A : access Adapter'Class) return Integer;\n"                  // 6
      "   function Get_QoS (A : access Adapter'Class; Id : Integer) return Integer;\n"    // 7
      "   function Get_Id (A : access Adapter'Class; Id : Integer) return Integer;\n"     // 8
      "   function Get_Id (A : access Adapter'Class) return Integer;\n"                   // 9
      "end Adapters;\n");
  Put("adapters-simple.ads",
      "package Adapters.Simple is\n"                                                      // 1
      "   type Simple_Adapter is new Adapter with null record;\n"                         // 2
      "   type Simple_Access is access all Simple_Adapter;\n"                             // 3
      "   procedure Destroy (A : access Simple_Adapter);\n"                               // 4
      "   procedure Reset (A : in out Simple_Adapter);\n"                                 // 5
      "   procedure Draw (A : access Simple_Adapter);\n"                                  // 6
      "   type Child_Adapter is new Simple_Adapter with null record;\n"                   // 7
      "   procedure Draw (C : access Child_Adapter);\n"                                   // 8
      "end Adapters.Simple;\n");
  // In the body of the overriding, converting to Adapter and then taking 'Access designates the
  // parent type, so that call answers the parent's Destroy rather than the overriding.
  Put("adapters-simple.adb",
      "package body Adapters.Simple is\n"                                                 // 1
      "   procedure Destroy (A : access Simple_Adapter) is\n"                             // 2
      "   begin\n"                                                                        // 3
      "      Destroy (Adapter (A.all)'Access);\n"                                         // 4
      "      Reset (Adapter (A.all));\n"                                                  // 5
      "      if Get_QoS (A) > Get_Id (A, 1) then\n"                                       // 6
      "         Destroy (A => Adapter_Ptr'(Adapter (A.all)'Access));\n"                   // 7
      "      end if;\n"                                                                   // 8
      "   end Destroy;\n"                                                                 // 9
      "   procedure Reset (A : in out Simple_Adapter) is\n"                               // 10
      "   begin\n"                                                                        // 11
      "      Reset (Adapter (A));\n"                                                      // 12
      "   end Reset;\n"                                                                   // 13
      "   procedure Draw (A : access Simple_Adapter) is\n"                                // 14
      "   begin\n"                                                                        // 15
      "      null;\n"                                                                     // 16
      "   end Draw;\n"                                                                    // 17
      "   procedure Draw (C : access Child_Adapter) is\n"                                 // 18
      "   begin\n"                                                                        // 19
      "      null;\n"                                                                     // 20
      "   end Draw;\n"                                                                    // 21
      "end Adapters.Simple;\n");
  // The client passes actuals that designate Simple_Adapter, which pick the overriding, and an
  // expanded call with a view conversion, which picks the parent's Destroy.
  Put("client.adb",
      "with Adapters; use Adapters;\n"                                                    // 1
      "with Adapters.Simple; use Adapters.Simple;\n"                                      // 2
      "procedure Client (S : access Simple_Adapter; N : Simple_Access) is\n"              // 3
      "   X : aliased Simple_Adapter;\n"                                                  // 4
      "   I : Integer := Get_QoS (S);\n"                                                  // 5
      "begin\n"                                                                           // 6
      "   Destroy (X'Access);\n"                                                          // 7
      "   Destroy (A => X'Access);\n"                                                     // 8
      "   Destroy (S);\n"                                                                 // 9
      "   Destroy (N);\n"                                                                 // 10
      "   Adapters.Destroy (Adapter (X)'Access);\n"                                       // 11
      "   I := Get_QoS (S);\n"                                                            // 12
      "   I := Get_QoS (A => N);\n"                                                       // 13
      "   I := Get_QoS (S, 2) + Get_Id (N);\n"                                            // 14
      "   I := Adapters.Get_Id (A => X'Access, Id => 3);\n"                               // 15
      "   if Get_Id (S) = Get_QoS (X'Access) then\n"                                      // 16
      "      Destroy (S);\n"                                                              // 17
      "   end if;\n"                                                                      // 18
      "end Client;\n");
  // Places of the declarations R may answer: the parent's and the overriding's Destroy, and all
  // four homographs, named by their number of parameters.
  Client C("AccessParameterCalls");
  const Place Destroy{"adapters.ads", 4, "Destroy"};
  const Place Overriding{"adapters-simple.ads", 4, "Destroy"};
  const Place Get_QoS_1{"adapters.ads", 6, "Get_QoS"};
  const Place Get_QoS_2{"adapters.ads", 7, "Get_QoS"};
  const Place Get_Id_2{"adapters.ads", 8, "Get_Id"};
  const Place Get_Id_1{"adapters.ads", 9, "Get_Id"};
  // The body's calls and the client's calls are checked together. On lines where two functions are
  // called, each name has its own Choice.
  Check_Choices(C, {"adapters-simple.adb", "client.adb"},
                {{{"adapters-simple.adb", 4, "Destroy"}, Destroy, "a view conversion to the parent"},
                 {{"adapters-simple.adb", 5, "Reset"}, {"adapters.ads", 5, "Reset"}, "in out, beside it"},
                 {{"adapters-simple.adb", 6, "Get_QoS"}, Get_QoS_1, "an access parameter of the caller"},
                 {{"adapters-simple.adb", 6, "Get_Id"}, Get_Id_2, "the other order"},
                 {{"adapters-simple.adb", 7, "Destroy"}, Destroy, "named, a named access to the parent"},
                 {{"client.adb", 5, "Get_QoS"}, Get_QoS_1, "an initial value"},
                 {{"client.adb", 7, "Destroy"}, Overriding, "Y'Access of the derived type"},
                 {{"client.adb", 8, "Destroy"}, Overriding, "named"},
                 {{"client.adb", 9, "Destroy"}, Overriding, "an access parameter"},
                 {{"client.adb", 10, "Destroy"}, Overriding, "a named access type"},
                 {{"client.adb", 11, "Destroy"}, Destroy, "expanded, a view conversion"},
                 {{"client.adb", 12, "Get_QoS"}, Get_QoS_1, "an assignment"},
                 {{"client.adb", 13, "Get_QoS"}, Get_QoS_1, "named, a named access type"},
                 {{"client.adb", 14, "Get_QoS"}, Get_QoS_2, "an operand"},
                 {{"client.adb", 14, "Get_Id"}, Get_Id_1, "the other operand, the other order"},
                 {{"client.adb", 15, "Get_Id"}, Get_Id_2, "expanded, named, Y'Access"},
                 {{"client.adb", 16, "Get_Id"}, Get_Id_1, "a condition"},
                 {{"client.adb", 16, "Get_QoS"}, Get_QoS_1, "a condition, Y'Access"},
                 {{"client.adb", 17, "Destroy"}, Overriding, "in a condition's statements"}});
  Expect_Unused(C, "adapters-simple.ads", {{"adapters-simple.ads", 6, "Draw"}},
                {Overriding, {"adapters-simple.ads", 5, "Reset"}, {"adapters-simple.ads", 8, "Draw"}});
}

// Homographs of class-wide access parameters in two used packages, each
// declared in the other's order of use: the count of actuals chooses,
// whatever access type the first actual has.
TEST_F(Access_Parameter_Calls_Test, HomographsOfTwoPackagesTakeAccessActuals) {
  // The one-parameter Get_QoS is in Adapters; Adapter_Access adds an actual of a named access type
  // to the class.
  Put("adapters.ads",
      "package Adapters is\n"                                                             // 1
      "   type Adapter is abstract tagged limited null record;\n"                         // 2
      "   type Adapter_Access is access all Adapter'Class;\n"                             // 3
      "   function Get_QoS (A : access Adapter'Class) return Integer;\n"                  // 4
      "end Adapters;\n");
  // The two-parameter homograph is in a second package, with the same first parameter type.
  Put("qos.ads",
      "with Adapters;\n"                                                                  // 1
      "package QoS is\n"                                                                  // 2
      "   function Get_QoS (A : access Adapters.Adapter'Class; Kind : Integer) return Integer;\n"  // 3
      "end QoS;\n");
  // Simple_Adapter and Simple_Access give actuals that designate a type derived from Adapter,
  // which still fit the class-wide parameters.
  Put("simple.ads",
      "with Adapters;\n"                                                                  // 1
      "package Simple is\n"                                                               // 2
      "   type Simple_Adapter is new Adapters.Adapter with null record;\n"                // 3
      "   type Simple_Access is access all Simple_Adapter;\n"                             // 4
      "end Simple;\n");
  Put_Both_Orders("Client", "with Adapters; use Adapters;", "with QoS; use QoS;",
                  "with Simple; use Simple;\n"                                                          // 3
                  "procedure UNIT (S : access Simple_Adapter; N : Simple_Access; C : Adapter_Access) is\n"  // 4
                  "   X : aliased Simple_Adapter;\n"                                                    // 5
                  "   I : Integer := Get_QoS (S);\n"                                                    // 6
                  "begin\n"                                                                             // 7
                  "   I := Get_QoS (N);\n"                                                              // 8
                  "   I := Get_QoS (C);\n"                                                              // 9
                  "   I := Get_QoS (S, 2);\n"                                                           // 10
                  "   I := Get_QoS (Kind => 3, A => N);\n"                                              // 11
                  "   I := QoS.Get_QoS (X'Access, 4) + Get_QoS (X'Access);\n"                           // 12
                  "end UNIT;\n");
  Client C("AccessParameterCalls");
  const Place One{"adapters.ads", 4, "Get_QoS"};
  const Place Two{"qos.ads", 3, "Get_QoS"};
  std::vector<Choice> Choices;
  for (const std::string File : {"client_1.adb", "client_2.adb"}) {
    Choices.push_back({{File, 6, "Get_QoS"}, One, "an initial value, an access parameter"});
    Choices.push_back({{File, 8, "Get_QoS"}, One, "a named access type"});
    Choices.push_back({{File, 9, "Get_QoS"}, One, "a named access to the class"});
    // With a second actual present, only the QoS homograph matches, whatever the access type of
    // the first actual.
    Choices.push_back({{File, 10, "Get_QoS"}, Two, "two actuals"});
    Choices.push_back({{File, 11, "Get_QoS"}, Two, "named"});
    Choices.push_back({{File, 12, "Get_QoS"}, Two, "expanded, Y'Access"});
    Choices.push_back({{File, 12, "Get_QoS", 2}, One, "an operand, Y'Access"});
  }
  // The same table is checked against both client files.
  Check_Choices(C, {"client_1.adb", "client_2.adb"}, Choices);
}

}  // namespace
