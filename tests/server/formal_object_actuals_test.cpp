// The actual of a generic formal object of a formal type, end to end
// (ada95-server as a child process): it is read with the type the instance
// gives the formal type, the actual before it (RM 12.4(4)), so an
// enumeration literal there denotes its literal and is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Formal_Object_Actuals_Test : public Testing::Placed_Tree {
 protected:
  Formal_Object_Actuals_Test() : Placed_Tree("Formal_Object_Actuals") {}
};

// Positional, named and expanded literals for a private and a discrete
// formal type: R at each answers the literal, A lists none of them but the
// literal nothing names.
TEST_F(Formal_Object_Actuals_Test, ALiteralGivenForAFormalObjectOfAFormalType) {
  Put("pb.ads",
      "package Pb is\n"
      "   type Light is (Red, Amber, Green, Blue);\n"
      "end Pb;\n");
  Put("gp.ads",
      "generic\n"
      "   type Item is private;\n"
      "   Null_Item : Item;\n"
      "package Gp is\n"
      "   function Get return Item;\n"
      "end Gp;\n");
  Put("gp.adb",
      "package body Gp is\n"
      "   function Get return Item is\n"
      "   begin\n"
      "      return Null_Item;\n"
      "   end Get;\n"
      "end Gp;\n");
  Put("gl.ads",
      "generic\n"
      "   type T is (<>);\n"
      "   First : T;\n"
      "package Gl is\n"
      "   function Get return T;\n"
      "end Gl;\n");
  Put("gl.adb",
      "package body Gl is\n"
      "   function Get return T is\n"
      "   begin\n"
      "      return First;\n"
      "   end Get;\n"
      "end Gl;\n");
  Put("user.adb",
      "with Gp, Gl, Pb; use Pb;\n"
      "procedure User is\n"
      "   package P1 is new Gp (Light, Amber);\n"
      "   package P2 is new Gp (Item => Light, Null_Item => Red);\n"
      "   package P3 is new Gl (Light, Pb.Green);\n"
      "   X : Light := P1.Get;\n"
      "begin\n"
      "   X := P2.Get;\n"
      "   X := P3.Get;\n"
      "end User;\n");
  Client C("Formal_Object_Actuals");
  const Place Red{"pb.ads", 2, "Red"};
  const Place Amber{"pb.ads", 2, "Amber"};
  const Place Green{"pb.ads", 2, "Green"};
  Check_Uses(C, {"user.adb"},
             {{{"user.adb", 3, "Amber"}, Amber}, {{"user.adb", 4, "Red"}, Red}, {{"user.adb", 5, "Green"}, Green}});
  Expect_Unlisted(C, "user.adb", {Red, Amber, Green});
  const std::vector<std::string> Unused = this->Unused(C, "user.adb");
  EXPECT_EQ(std::count(Unused.begin(), Unused.end(), Location({"pb.ads", 2, "Blue"})), 1);
}

}  // namespace
