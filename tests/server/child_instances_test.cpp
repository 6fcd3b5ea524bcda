// A library unit that is a child of a library-level package instance, end to
// end (ada95-server as a child process): the child sees the instance's
// declarations as a child of a package sees its parent's, read through the
// instance (its formal types stand for the actuals), by their names alone
// and as expanded names of the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Child_Instances_Test : public Testing::Placed_Tree {
 protected:
  Child_Instances_Test() : Placed_Tree("ChildInstances") {}
};

TEST_F(Child_Instances_Test, AChildInstanceSeesItsParentInstance) {
  Put("frac.ads",
      "generic\n"                                                  // 1
      "   type Ring is private;\n"                                 // 2
      "   Zero, One : Ring;\n"                                     // 3
      "package Frac is\n"                                          // 4
      "   type Frac_Elt is record\n"                               // 5
      "      A, B : Ring;\n"                                       // 6
      "   end record;\n"                                           // 7
      "   Frac_0 : constant Frac_Elt := (Zero, One);\n"            // 8
      "   function Make (X : Ring) return Frac_Elt;\n"             // 9
      "   function Make (X : Frac_Elt) return Frac_Elt;\n"         // 10
      "end Frac;\n");
  Put("frac.adb",
      "package body Frac is\n"
      "   function Make (X : Ring) return Frac_Elt is\n"
      "   begin\n"
      "      return (X, One);\n"
      "   end Make;\n"
      "   function Make (X : Frac_Elt) return Frac_Elt is\n"
      "   begin\n"
      "      return X;\n"
      "   end Make;\n"
      "end Frac;\n");
  Put("poly.ads",
      "generic\n"
      "   type Field is private;\n"
      "   Zero : Field;\n"
      "package Poly is\n"
      "   type Polynomial is array (Natural range <>) of Field;\n"
      "end Poly;\n");
  Put("rat.ads", "with Frac;\npackage Rat is new Frac (Integer, 0, 1);\n");
  Put("rat-rpoly.ads", "with Poly;\npackage Rat.RPoly is new Poly (Frac_Elt, Frac_0);\n");
  // Make (1) calls the Make of the instance's Ring, which is Integer.
  Put("rat-rpoly2.ads",
      "with Poly;\npackage Rat.RPoly2 is new Poly (Field => Rat.Frac_Elt, Zero => Make (1));\n");
  Client C("ChildInstances");
  Use_Root_And_Predefined(C, Root);
  for (const std::string File : {"rat-rpoly.ads", "rat-rpoly2.ads"}) {
    EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
  }
  const std::vector<std::pair<Place, Place>> Names = {
      {{"rat-rpoly.ads", 2, "Frac_Elt"}, {"frac.ads", 5, "Frac_Elt"}},
      {{"rat-rpoly.ads", 2, "Frac_0"}, {"frac.ads", 8, "Frac_0"}},
      {{"rat-rpoly2.ads", 2, "Frac_Elt"}, {"frac.ads", 5, "Frac_Elt"}},
      {{"rat-rpoly2.ads", 2, "Make"}, {"frac.ads", 9, "Make"}},
  };
  for (const auto& [Name, Declared] : Names) {
    EXPECT_EQ(R(C, Path(Name.File), Name.Line, Column(Name)), Location(Declared))
        << Name.Word << " in " << Name.File;
  }
}

}  // namespace
