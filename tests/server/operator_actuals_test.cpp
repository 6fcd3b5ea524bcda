// Operator symbols given as generic actuals, end to end (ada95-server as a
// child process): a positional actual "+" for a formal function is the
// operator it spells, resolved as a named actual "+" => "+" or an
// identifier actual is, in package and subprogram instantiations alike; L
// at the operator lists the actual. Among homographs, the one that fits the
// formal with the instantiation's earlier actuals for its formal types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

class Operator_Actuals_Test : public Testing::Placed_Tree {
 protected:
  Operator_Actuals_Test() : Placed_Tree("OperatorActuals") {}

  void SetUp() override {
    Placed_Tree::SetUp();
    Put("ops.ads",
        "package Ops is\n"                                  // 1
        "   type T is record\n"                             // 2
        "      X : Integer;\n"                              // 3
        "   end record;\n"                                  // 4
        "   type U is new Integer;\n"                       // 5
        "   function \"+\" (A, B : T) return T;\n"          // 6
        "   function Add (A, B : T) return T;\n"            // 7
        "   function \"*\" (A, B : U) return U;\n"          // 8
        "end Ops;\n");
    Put("gen.ads",
        "generic\n"                                         // 1
        "   type E is private;\n"                           // 2
        "   with function \"+\" (A, B : E) return E;\n"     // 3
        "package Gen is\n"                                  // 4
        "   function Twice (X : E) return E;\n"             // 5
        "end Gen;\n");
    Put("gsum.ads",
        "generic\n"                                         // 1
        "   type E is private;\n"                           // 2
        "   with function Op (A, B : E) return E;\n"        // 3
        "function GSum (X : E) return E;\n");
    Put("sums.ads",
        "package Sums is\n"                                        // 1
        "   type T is record\n"                                    // 2
        "      X : Integer;\n"                                     // 3
        "   end record;\n"                                         // 4
        "   function \"+\" (A : T) return T;\n"                    // 5
        "   function \"+\" (A, B : T) return T;\n"                 // 6
        "   function \"+\" (A : T; B : Integer) return T;\n"       // 7
        "   function Less (A : T; B : Integer) return Boolean;\n"  // 8
        "   function Less (A, B : T) return Boolean;\n"            // 9
        "   function Less (A, B : Integer) return Boolean;\n"      // 10
        "   function \"=\" (A, B : T) return Boolean;\n"           // 11
        "   function \"=\" (A : T; B : Integer) return Boolean;\n"  // 12
        "   function \"*\" (A, B : T) return T;\n"                 // 13
        "   type D is new T;\n"                                    // 14
        "   type Acc is access T;\n"                               // 15
        "end Sums;\n");
    Put("sorting.ads",
        "generic\n"                                                // 1
        "   type E is private;\n"                                  // 2
        "   with function Less (A, B : E) return Boolean;\n"       // 3
        "package Sorting is\n"                                     // 4
        "end Sorting;\n");
    Put("loc.adb",
        "with Ops, Gen, GSum; use Ops;\n"                   // 1
        "procedure Loc is\n"                                // 2
        "   package I1 is new Gen (T, \"+\");\n"            // 3
        "   package I2 is new Gen (T, Add);\n"              // 4
        "   package I3 is new Gen (E => T, \"+\" => \"+\");\n"  // 5
        "   package I4 is new Gen (U, \"*\");\n"            // 6
        "   function S1 is new GSum (T, \"+\");\n"          // 7
        "   function S2 is new GSum (U, \"*\");\n"          // 8
        "begin\n"                                           // 9
        "   null;\n"                                        // 10
        "end Loc;\n");
  }

  std::string R(Client& C, const Place& P) const { return Served_Tree::R(C, Path(P.File), P.Line, Column(P)); }

  // Unused (the A reply) lists the declaration at P.
  bool Lists(const Replies& Unused, const Place& P) const {
    return std::find(Unused.begin(), Unused.end(), Location(P)) != Unused.end();
  }

  // A on File lists each of Listed and none of Chosen.
  void Expect_Unused(Client& C, const std::string& File, const std::vector<Place>& Listed,
                     const std::vector<Place>& Chosen) const {
    const Replies Unlisted = Unused(C, File);
    for (const Place& P : Listed) EXPECT_TRUE(Lists(Unlisted, P)) << P.File << " line " << P.Line;
    for (const Place& P : Chosen) EXPECT_FALSE(Lists(Unlisted, P)) << P.File << " line " << P.Line;
  }
};

// R at each actual answers the operator it names, as at a named actual or
// an identifier: in package and subprogram instantiations, for a formal
// function named "+" or otherwise.
TEST_F(Operator_Actuals_Test, APositionalOperatorActualIsTheOperatorItNames) {
  Client C("OperatorActuals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("loc.adb")), "No errors found");
  const struct {
    Place Actual;
    Place Declared;
  } Cases[] = {
      {{"loc.adb", 3, "\"+\""}, {"ops.ads", 6, "\"+\""}},
      {{"loc.adb", 4, "Add"}, {"ops.ads", 7, "Add"}},
      {{"loc.adb", 5, "\"+\"", 2}, {"ops.ads", 6, "\"+\""}},
      {{"loc.adb", 6, "\"*\""}, {"ops.ads", 8, "\"*\""}},
      {{"loc.adb", 7, "\"+\""}, {"ops.ads", 6, "\"+\""}},
      {{"loc.adb", 8, "\"*\""}, {"ops.ads", 8, "\"*\""}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Actual), Location(Case.Declared)) << "line " << Case.Actual.Line;
  }
  EXPECT_EQ(L(C, {"ops.ads", 6, "\"+\""}),
            (Replies{Location({"loc.adb", 3, "\"+\""}), Location({"loc.adb", 5, "\"+\"", 2}),
                     Location({"loc.adb", 7, "\"+\""})}));
}

// Among homographs the actual is the one whose profile fits the formal's
// with the actuals before it standing for the formal types (T for E): not
// the unary "+", not "+" (T, Integer), positional or named, an operator or
// an identifier, for a formal with a default too. A lists the homographs
// of Less no actual chose; L at the chosen "+" lists every actual.
TEST_F(Operator_Actuals_Test, AnActualAmongHomographsFitsTheFormalUnderTheEarlierActuals) {
  Put("boxed.ads",
      "generic\n"                                                     // 1
      "   type E is private;\n"                                       // 2
      "   with function \"+\" (A, B : E) return E is <>;\n"           // 3
      "package Boxed is\n"                                            // 4
      "end Boxed;\n");
  Put("loc2.adb",
      "with Sums, Gen, GSum, Sorting, Boxed; use Sums;\n"             // 1
      "procedure Loc2 is\n"                                           // 2
      "   package I1 is new Gen (T, \"+\");\n"                        // 3
      "   package I2 is new Gen (E => T, \"+\" => \"+\");\n"          // 4
      "   package I3 is new Sorting (T, Less);\n"                     // 5
      "   function S1 is new GSum (T, \"+\");\n"                      // 6
      "   package I4 is new Boxed (T, \"+\");\n"                      // 7
      "begin\n"                                                       // 8
      "   null;\n"                                                    // 9
      "end Loc2;\n");
  Client C("OperatorActuals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("loc2.adb")), "No errors found");
  const Place Binary{"sums.ads", 6, "\"+\""};
  const std::vector<Place> Plus_Actuals{
      {"loc2.adb", 3, "\"+\""}, {"loc2.adb", 4, "\"+\"", 2}, {"loc2.adb", 6, "\"+\""}, {"loc2.adb", 7, "\"+\""}};
  for (const Place& Actual : Plus_Actuals) {
    EXPECT_EQ(R(C, Actual), Location(Binary)) << "line " << Actual.Line;
  }
  EXPECT_EQ(R(C, {"loc2.adb", 5, "Less"}), Location({"sums.ads", 9, "Less"}));
  EXPECT_EQ(L(C, Binary), Sorted_Locations(Plus_Actuals));
  // Operators are never listed (an infix call names none); Less is.
  Expect_Unused(C, "loc2.adb", {{"sums.ads", 8, "Less"}, {"sums.ads", 10, "Less"}}, {{"sums.ads", 9, "Less"}});
}

// The choice is made with every actual for a formal type, wherever it
// stands: a named E => T after "+" => "+" counts, in package and subprogram
// instantiations. With no homograph fitting, the one an actual of a derived
// type inherits (D's "+", "*" and Less are T's; an access type to T
// inherits nothing), else the predefined operator: Integer's "+", not a
// user "+" on T, also beside a single user "*". A lists the Less no actual
// chose, not the one chosen after its E.
TEST_F(Operator_Actuals_Test, AnActualFitsTheFormalWithEveryActualOfTheInstantiation) {
  Put("loc3.adb",
      "with Sums, Gen, GSum, Sorting; use Sums;\n"                    // 1
      "procedure Loc3 is\n"                                           // 2
      "   package I1 is new Gen (\"+\" => \"+\", E => T);\n"          // 3
      "   package I2 is new Sorting (Less => Less, E => T);\n"        // 4
      "   function S1 is new GSum (Op => \"+\", E => T);\n"           // 5
      "   package I3 is new Gen (D, \"+\");\n"                        // 6
      "   package I4 is new Sorting (D, Less);\n"                     // 7
      "   package I5 is new Gen (Integer, \"+\");\n"                  // 8
      "   package I6 is new Gen (\"+\" => \"+\", E => Integer);\n"    // 9
      "   package I7 is new Sorting (Acc, \"=\");\n"                  // 10
      "   function S2 is new GSum (Op => \"*\", E => Float);\n"       // 11
      "   function S3 is new GSum (D, \"*\");\n"                      // 12
      "begin\n"                                                       // 13
      "   null;\n"                                                    // 14
      "end Loc3;\n");
  Client C("OperatorActuals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("loc3.adb")), "No errors found");
  const Place Binary{"sums.ads", 6, "\"+\""};
  const Place Less{"sums.ads", 9, "Less"};
  const struct {
    Place Actual;
    std::string Answer;
  } Cases[] = {
      {{"loc3.adb", 3, "\"+\"", 2}, Location(Binary)},
      {{"loc3.adb", 4, "Less", 2}, Location(Less)},
      {{"loc3.adb", 5, "\"+\""}, Location(Binary)},
      {{"loc3.adb", 6, "\"+\""}, Location(Binary)},
      {{"loc3.adb", 7, "Less"}, Location(Less)},
      {{"loc3.adb", 8, "\"+\""}, "."},
      {{"loc3.adb", 9, "\"+\"", 2}, "."},
      {{"loc3.adb", 10, "\"=\""}, "."},
      {{"loc3.adb", 11, "\"*\""}, "."},
      {{"loc3.adb", 12, "\"*\""}, Location({"sums.ads", 13, "\"*\""})},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Actual), Case.Answer) << "line " << Case.Actual.Line;
  }
  EXPECT_EQ(L(C, Binary),
            Sorted_Locations({{"loc3.adb", 3, "\"+\"", 2}, {"loc3.adb", 5, "\"+\""}, {"loc3.adb", 6, "\"+\""}}));
  EXPECT_EQ(L(C, Less), Sorted_Locations({{"loc3.adb", 4, "Less", 2}, {"loc3.adb", 7, "Less"}}));
  EXPECT_EQ(L(C, {"sums.ads", 13, "\"*\""}), Sorted_Locations({{"loc3.adb", 12, "\"*\""}}));
  Expect_Unused(C, "loc3.adb", {{"sums.ads", 8, "Less"}, {"sums.ads", 10, "Less"}}, {Less});
}

// The same through an instance whose generic declares the homographs over
// its private type: the earlier actual Inst.Box stands for E, seen as the
// generic's Box, for the operator selected from the instance and for the
// one a use clause of the instance makes visible.
TEST_F(Operator_Actuals_Test, AnInstancesOperatorAmongHomographsFitsOverItsPrivateType) {
  Put("boxes.ads",
      "generic\n"                                                     // 1
      "   type Real is digits <>;\n"                                  // 2
      "package Boxes is\n"                                            // 3
      "   type Box is private;\n"                                     // 4
      "   function \"+\" (A : Box) return Box;\n"                     // 5
      "   function \"+\" (A, B : Box) return Box;\n"                  // 6
      "   function \"+\" (A : Box; B : Real) return Box;\n"           // 7
      "private\n"                                                     // 8
      "   type Box is record\n"                                       // 9
      "      V : Real;\n"                                             // 10
      "   end record;\n"                                              // 11
      "end Boxes;\n");
  Put("vi.adb",
      "with Boxes, Gen;\n"                                            // 1
      "procedure Vi is\n"                                             // 2
      "   package Inst is new Boxes (Float);\n"                       // 3
      "   package I is new Gen (Inst.Box, Inst.\"+\");\n"              // 4
      "   use Inst;\n"                                                // 5
      "   package J is new Gen (Inst.Box, \"+\");\n"                   // 6
      "begin\n"                                                       // 7
      "   null;\n"                                                    // 8
      "end Vi;\n");
  Client C("OperatorActuals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("vi.adb")), "No errors found");
  EXPECT_EQ(R(C, {"vi.adb", 4, "\"+\""}), Location({"boxes.ads", 6, "\"+\""}));
  EXPECT_EQ(R(C, {"vi.adb", 6, "\"+\""}), Location({"boxes.ads", 6, "\"+\""}));
}

// A formal whose profile names a formal type of the parent generic, in an
// instantiation of a generic child named through an instance of the
// parent: the instance's actual stands for that type (Con gives Integer,
// Con3 an instance's type Ints.Item), named or positional; A lists the
// homographs no actual chose, not the one chosen.
TEST_F(Operator_Actuals_Test, AnActualFitsAParentGenericsFormalTypeThroughTheInstance) {
  Put("par.ads",
      "generic\n"                                                       // 1
      "   type Contained_Type is private;\n"                            // 2
      "package Par is\n"                                                // 3
      "end Par;\n");
  Put("par-graph.ads",
      "generic\n"                                                       // 1
      "   Size : Positive;\n"                                           // 2
      "   with function Do_Hash (Val : in Contained_Type) return Natural;\n"  // 3
      "package Par.Graph is\n"                                          // 4
      "end Par.Graph;\n");
  Put("wrap.ads",
      "generic\n"                                                       // 1
      "   type T is private;\n"                                         // 2
      "package Wrap is\n"                                               // 3
      "   type Item is record\n"                                        // 4
      "      V : T;\n"                                                  // 5
      "   end record;\n"                                                // 6
      "end Wrap;\n");
  Put("top.ads",
      "with Wrap;\n"                                                    // 1
      "package Top is\n"                                                // 2
      "   function Hash_Integer (Val : Integer) return Natural;\n"      // 3
      "   package Ints is new Wrap (Integer);\n"                        // 4
      "end Top;\n");
  Put("top-con.ads",
      "with Par;\n"
      "package Top.Con is new Par (Integer);\n");
  Put("top-con3.ads",
      "with Par;\n"
      "package Top.Con3 is new Par (Top.Ints.Item);\n");
  Put("top-child.ads",
      "with Par.Graph;\n"                                               // 1
      "with Top.Con, Top.Con3;\n"                                       // 2
      "package Top.Child is\n"                                          // 3
      "   function Hash_Integer (Val : Float) return Natural;\n"        // 4
      "   function Hash_Item (Val : Integer) return Natural;\n"         // 5
      "   function Hash_Item (Val : Ints.Item) return Natural;\n"       // 6
      "   package G1 is new Con.Graph (Do_Hash => Hash_Integer, Size => 10);\n"  // 7
      "   package G2 is new Con.Graph (10, Hash_Integer);\n"            // 8
      "   package G3 is new Con3.Graph (10, Hash_Item);\n"              // 9
      "end Top.Child;\n");
  Client C("OperatorActuals");
  Connect(C, {"top-child.ads"});
  const Place Used{"top.ads", 3, "Hash_Integer"};
  EXPECT_EQ(R(C, {"top-child.ads", 7, "Hash_Integer"}), Location(Used));
  EXPECT_EQ(R(C, {"top-child.ads", 8, "Hash_Integer"}), Location(Used));
  EXPECT_EQ(R(C, {"top-child.ads", 9, "Hash_Item"}), Location({"top-child.ads", 6, "Hash_Item"}));
  EXPECT_EQ(L(C, Used), Sorted_Locations({{"top-child.ads", 7, "Hash_Integer"}, {"top-child.ads", 8, "Hash_Integer"}}));
  Expect_Unused(C, "top.ads", {}, {Used});
  Expect_Unused(C, "top-child.ads", {{"top-child.ads", 4, "Hash_Integer"}, {"top-child.ads", 5, "Hash_Item"}},
                {{"top-child.ads", 6, "Hash_Item"}});
}

// The actual for a formal derived type stands for it in a formal
// subprogram's profile: among homographs of the formal's number of
// parameters, the one of that type (CB.Length; CC.Length of Coll, not of
// Integer).
TEST_F(Operator_Actuals_Test, AFormalDerivedTypesActualInAFormalsProfile) {
  Put("base.ads",
      "package Base is\n"                                               // 1
      "   type Root is abstract tagged null record;\n"                  // 2
      "end Base;\n");
  Put("base-sort.ads",
      "generic\n"                                                       // 1
      "   type Container (<>) is new Root with private;\n"              // 2
      "   with function Length (C : Container) return Natural is <>;\n"  // 3
      "package Base.Sort is\n"                                          // 4
      "end Base.Sort;\n");
  Put("cb.ads",
      "with Base;\n"                                                    // 1
      "package CB is\n"                                                 // 2
      "   type Coll is new Base.Root with null record;\n"               // 3
      "   function Length (A, B : Integer) return Natural;\n"           // 4
      "   function Length (C : Coll) return Natural;\n"                 // 5
      "   function Length (C : Coll; From : Natural) return Natural;\n"  // 6
      "end CB;\n");
  Put("cc.ads",
      "with Base;\n"                                                    // 1
      "package CC is\n"                                                 // 2
      "   type Coll is new Base.Root with null record;\n"               // 3
      "   function Length (C : Coll) return Natural;\n"                 // 4
      "   function Length (I : Integer) return Natural;\n"              // 5
      "end CC;\n");
  Put("sorts.ads",
      "with Base.Sort, CB, CC;\n"                                       // 1
      "package Sorts is\n"                                              // 2
      "   package S1 is new Base.Sort (Container => CB.Coll, Length => CB.Length);\n"  // 3
      "   package S2 is new Base.Sort (Container => CC.Coll, Length => CC.Length);\n"  // 4
      "end Sorts;\n");
  Client C("OperatorActuals");
  Connect(C, {"sorts.ads"});
  EXPECT_EQ(R(C, {"sorts.ads", 3, "Length", 2}), Location({"cb.ads", 5, "Length"}));
  EXPECT_EQ(R(C, {"sorts.ads", 4, "Length", 2}), Location({"cc.ads", 4, "Length"}));
  Expect_Unused(C, "sorts.ads", {{"cb.ads", 4, "Length"}, {"cb.ads", 6, "Length"}, {"cc.ads", 5, "Length"}},
                {{"cb.ads", 5, "Length"}, {"cc.ads", 4, "Length"}});
}

// Inside a generic, the generic's own formal subprograms are homographs of
// an actual like any other, whether the name finds a declaration of the
// generic first ("+" beside its unary "+") or a formal (the binary "-"
// beside the unary one, an identifier too): the one of the formal's
// profile, positional or named; L at the formal lists the actuals.
TEST_F(Operator_Actuals_Test, AnEnclosingGenericsFormalSubprogramIsAHomographOfAnActual) {
  Put("ert.ads",
      "generic\n"                                                       // 1
      "   type Elem is private;\n"                                      // 2
      "   with function \"+\" (A, B : Elem) return Elem;\n"             // 3
      "   with function \"-\" (A : Elem) return Elem;\n"                // 4
      "   with function Join (A, B : Elem) return Elem;\n"              // 5
      "package ERT is\n"                                                // 6
      "end ERT;\n");
  Put("outer.ads",
      "generic\n"                                                       // 1
      "   type Ring is private;\n"                                      // 2
      "   with function \"+\" (A, B : Ring) return Ring;\n"             // 3
      "   with function \"-\" (A : Ring) return Ring;\n"                // 4
      "   with function \"-\" (A, B : Ring) return Ring is <>;\n"       // 5
      "   with function Join (A, B : Ring) return Ring;\n"              // 6
      "   with function Join (A : Ring) return Ring;\n"                 // 7
      "package Outer is\n"                                              // 8
      "   function \"+\" (A : Ring) return Ring;\n"                     // 9
      "end Outer;\n");
  Put("outer.adb",
      "with ERT;\n"                                                     // 1
      "package body Outer is\n"                                         // 2
      "   package I is new ERT (Ring, \"+\", \"-\", Join);\n"           // 3
      "   package J is new ERT (Elem => Ring, \"+\" => \"+\", \"-\" => \"-\", Join => Join);\n"  // 4
      "   function \"+\" (A : Ring) return Ring is\n"                   // 5
      "   begin\n"                                                      // 6
      "      return A;\n"                                               // 7
      "   end \"+\";\n"                                                 // 8
      "end Outer;\n");
  Client C("OperatorActuals");
  Connect(C, {"outer.adb"});
  const Place Plus{"outer.ads", 3, "\"+\""};
  const Place Minus{"outer.ads", 4, "\"-\""};
  const Place Join{"outer.ads", 6, "Join"};
  const struct {
    Place Actual;
    Place Formal;
  } Cases[] = {
      {{"outer.adb", 3, "\"+\""}, Plus},      {{"outer.adb", 3, "\"-\""}, Minus},
      {{"outer.adb", 3, "Join"}, Join},       {{"outer.adb", 4, "\"+\"", 2}, Plus},
      {{"outer.adb", 4, "\"-\"", 2}, Minus},  {{"outer.adb", 4, "Join", 2}, Join},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(R(C, Case.Actual), Location(Case.Formal)) << Case.Actual.Word << " on line " << Case.Actual.Line;
  }
  EXPECT_EQ(L(C, Plus), Sorted_Locations({{"outer.adb", 3, "\"+\""}, {"outer.adb", 4, "\"+\"", 2}}));
}

// A string given for a formal that is no subprogram stays a string: the
// actual of a formal String object, beside an operator actual.
TEST_F(Operator_Actuals_Test, AStringForAFormalObjectStaysAString) {
  Put("labels.ads",
      "generic\n"                                           // 1
      "   Label : String;\n"                                // 2
      "   type E is private;\n"                             // 3
      "   with function \"+\" (A, B : E) return E;\n"       // 4
      "package Labels is\n"                                 // 5
      "end Labels;\n");
  Put("lab.adb",
      "with Ops, Labels; use Ops;\n"                        // 1
      "procedure Lab is\n"                                  // 2
      "   package L1 is new Labels (\"+\", T, \"+\");\n"    // 3
      "begin\n"                                             // 4
      "   null;\n"                                          // 5
      "end Lab;\n");
  Client C("OperatorActuals");
  Use_Root_And_Predefined(C, Root);
  EXPECT_EQ(First_Line(C, Path("lab.adb")), "No errors found");
  EXPECT_EQ(R(C, {"lab.adb", 3, "\"+\"", 1}), ".");
  EXPECT_EQ(R(C, {"lab.adb", 3, "\"+\"", 2}), Location({"ops.ads", 6, "\"+\""}));
}

}  // namespace
