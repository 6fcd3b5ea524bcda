// Subprogram renamings whose target is no subprogram declaration the server
// holds, end to end (ada95-server as a child process): a renamed attribute
// or enumeration literal, a renaming-as-body of an attribute, a subprogram
// of a unit that is not on the path. Each still declares a subprogram of
// the renaming's own profile: R at its calls answers it, L at it lists
// them, A lists it only while nothing calls it. And a subprogram of a
// package instance, renamed by its homograph under the instance's actuals:
// over a private type of the instance or a subtype of it, and in a generic
// body whose instance takes the enclosing generic's formal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

const Replies End{"."};
const std::string Predefined = ADA95_SOURCE_DIR "/predefined";

class Renamed_Subprograms_Test : public Testing::Placed_Tree {
 protected:
  Renamed_Subprograms_Test() : Placed_Tree("Renamed_Subprograms") {}

  // Sets C's path (Root, then Extra, then predefined/) and E 0; S finds
  // each of Clean clean.
  void Connect(Client& C, const std::vector<std::string>& Clean, const std::string& Extra = {}) const {
    EXPECT_EQ(C.Request("P " + Root.string() + ";" + (Extra.empty() ? "" : Extra + ";") + Predefined), End);
    EXPECT_EQ(C.Request("E 0"), End);
    for (const std::string& File : Clean) {
      EXPECT_EQ(C.Request("S " + Path(File)), (Replies{"No errors found", "."})) << File;
    }
  }
  std::string Request_At(const std::string& Letter, const Place& P) const {
    return Letter + " " + Path(P.File) + "<" + std::to_string(P.Line) + "," + std::to_string(Column(P)) + ">";
  }
  // R's location line at P, or "." when it answers nothing.
  std::string R(Client& C, const Place& P) const {
    const Replies Reply = C.Request(Request_At("R", P));
    return !Reply.empty() && Reply.front().rfind("> ", 0) == 0 ? Reply.front() : ".";
  }
  Replies L(Client& C, const Place& P) const { return Sorted_Lines(C.Request(Request_At("L", P))); }
  Replies A(Client& C, const std::string& File) const { return Sorted_Lines(C.Request("A " + Path(File))); }

  // A name and the declaration R must answer at it.
  struct Link {
    Place Name;
    Place Declaration;
  };
  void Expect_Links(Client& C, const std::vector<Link>& Links) const {
    for (const Link& Each : Links) {
      EXPECT_EQ(R(C, Each.Name), Location(Each.Declaration))
          << Each.Name.Word << " on line " << Each.Name.Line << " of " << Each.Name.File;
    }
  }
};

bool Lists(const Replies& Lines, const std::string& Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// -- Renamed attributes and literals ------------------------------------------

const std::string Local_Attributes =
    "procedure MM is\n"                                                          // 1
    "   function Max (A, B : Integer) return Integer renames Integer'Max;\n"    // 2
    "   function Img (X : Integer) return String renames Integer'Image;\n"      // 3
    "   function Min (A, B : Integer) return Integer renames Integer'Min;\n"    // 4
    "   type Color is (Red, Green);\n"                                           // 5
    "   function First return Color renames Red;\n"                              // 6
    "   N : Integer := Max (1, 2);\n"                                            // 7
    "   S : constant String := Img (N);\n"                                       // 8
    "   C : Color := First;\n"                                                   // 9
    "begin\n"                                                                    // 10
    "   N := Max (N, 3);\n"                                                      // 11
    "   C := Green;\n"                                                           // 12
    "end MM;\n";

// Local renamings of attributes and of a literal: each call answers its
// renaming, L lists the calls, A lists only the one nothing calls.
TEST_F(Renamed_Subprograms_Test, RenamedAttributesAreDeclared) {
  Put("mm.adb", Local_Attributes);
  Client C("Renamed_Subprograms");
  Connect(C, {"mm.adb"});
  Expect_Links(C, {{{"mm.adb", 7, "Max"}, {"mm.adb", 2, "Max"}},
                   {{"mm.adb", 11, "Max"}, {"mm.adb", 2, "Max"}},
                   {{"mm.adb", 8, "Img"}, {"mm.adb", 3, "Img"}},
                   {{"mm.adb", 9, "First"}, {"mm.adb", 6, "First"}},
                   {{"mm.adb", 2, "Max"}, {"mm.adb", 2, "Max"}},
                   {{"mm.adb", 6, "Red"}, {"mm.adb", 5, "Red"}}});
  EXPECT_EQ(L(C, {"mm.adb", 2, "Max"}), Sorted_Locations({{"mm.adb", 7, "Max"}, {"mm.adb", 11, "Max"}}));
  EXPECT_EQ(L(C, {"mm.adb", 3, "Img"}), Sorted_Locations({{"mm.adb", 8, "Img"}}));
  const Replies Unused = A(C, "mm.adb");
  for (const Place& Called : std::vector<Place>{{"mm.adb", 2, "Max"}, {"mm.adb", 3, "Img"}, {"mm.adb", 6, "First"}}) {
    EXPECT_FALSE(Lists(Unused, Location(Called))) << Called.Word;
  }
  EXPECT_TRUE(Lists(Unused, Location({"mm.adb", 4, "Min"}))) << "Min is called nowhere";
}

const std::string Spec_With_Attributes =
    "package Pk is\n"                                                             // 1
    "   type T is (A, B);\n"                                                      // 2
    "   type U is (C, D);\n"                                                      // 3
    "   function Image (X : T) return String;\n"                                  // 4
    "   function Max (A, B : Integer) return Integer renames Integer'Max;\n"     // 5
    "   function Succ (X : T) return T renames T'Succ;\n"                        // 6
    "   function Image (X : U) return String;\n"                                  // 7
    "end Pk;\n";
const std::string Body_With_Attributes =
    "package body Pk is\n"                                                        // 1
    "   function Image (X : T) return String renames T'Image;\n"                 // 2
    "   function Image (X : U) return String renames U'Image;\n"                 // 3
    "end Pk;\n";
const std::string Client_Of_Attributes =
    "with Pk; use Pk;\n"                                                          // 1
    "procedure UsePk is\n"                                                        // 2
    "   N : Integer := Max (1, 2);\n"                                             // 3
    "   S : String := Image (A) & Image (D);\n"                                   // 4
    "   V : T := Succ (A);\n"                                                     // 5
    "begin\n"                                                                     // 6
    "   N := Pk.Max (N, 3);\n"                                                    // 7
    "   S (1) := Pk.Image (V) (1);\n"                                             // 8
    "end UsePk;\n";

// In a package specification used by another unit, and as bodies that
// complete declarations of the specification (one of two homographs each).
TEST_F(Renamed_Subprograms_Test, RenamedAttributesInASpecificationAndAsBodies) {
  Put("pk.ads", Spec_With_Attributes);
  Put("pk.adb", Body_With_Attributes);
  Put("usepk.adb", Client_Of_Attributes);
  Client C("Renamed_Subprograms");
  Connect(C, {"pk.adb", "usepk.adb"});
  Expect_Links(C, {{{"usepk.adb", 3, "Max"}, {"pk.ads", 5, "Max"}},
                   {{"usepk.adb", 7, "Max"}, {"pk.ads", 5, "Max"}},
                   {{"usepk.adb", 5, "Succ"}, {"pk.ads", 6, "Succ"}},
                   {{"usepk.adb", 4, "Image"}, {"pk.ads", 4, "Image"}},
                   {{"usepk.adb", 4, "Image", 2}, {"pk.ads", 7, "Image"}},
                   {{"usepk.adb", 8, "Image"}, {"pk.ads", 4, "Image"}},
                   // The renamings-as-bodies complete their own homographs.
                   {{"pk.adb", 2, "Image"}, {"pk.ads", 4, "Image"}},
                   {{"pk.adb", 3, "Image"}, {"pk.ads", 7, "Image"}},
                   {{"pk.ads", 4, "Image"}, {"pk.adb", 2, "Image"}}});
  const Replies Image_Uses = Sorted_Locations({{"usepk.adb", 4, "Image"}, {"usepk.adb", 8, "Image"}});
  EXPECT_EQ(L(C, {"pk.ads", 4, "Image"}), Image_Uses);
  EXPECT_EQ(L(C, {"pk.adb", 2, "Image"}), Image_Uses);
  EXPECT_EQ(L(C, {"pk.ads", 5, "Max"}), Sorted_Locations({{"usepk.adb", 3, "Max"}, {"usepk.adb", 7, "Max"}}));
  const Replies Unused = A(C, "usepk.adb");
  for (const Place& Called : std::vector<Place>{{"pk.ads", 4, "Image"}, {"pk.ads", 5, "Max"}, {"pk.ads", 6, "Succ"},
                                                {"pk.ads", 7, "Image"}, {"pk.adb", 2, "Image"}}) {
    EXPECT_FALSE(Lists(Unused, Location(Called))) << Called.Word << " on line " << Called.Line;
  }
  EXPECT_TRUE(Lists(Unused, Location({"pk.ads", 3, "C"}))) << "A answers";
}

// -- Renamings of a unit the server cannot read -------------------------------

// Missing is on no folder of the path: the renaming of its function is a
// subprogram of its own profile all the same, and the calls choose between
// it and its homograph by that profile.
const std::string Renames_Unread =
    "with Missing;\n"                                                                   // 1
    "package Ren is\n"                                                                  // 2
    "   function V (Source : String) return Integer renames Missing.To_V;\n"           // 3
    "   function V (Num : Integer) return Integer;\n"                                   // 4
    "   procedure Put (Item : String) renames Missing.Put;\n"                           // 5
    "end Ren;\n";
const std::string Uses_Unread =
    "with Ren; use Ren;\n"                                                              // 1
    "procedure Use_Ren is\n"                                                            // 2
    "   X : Integer := V (\"abc\");\n"                                                  // 3
    "   Y : Integer := V (3);\n"                                                        // 4
    "begin\n"                                                                           // 5
    "   X := Ren.V (\"d\") + Y;\n"                                                      // 6
    "end Use_Ren;\n";

TEST_F(Renamed_Subprograms_Test, RenamingsOfAnUnreadUnit) {
  Put("ren.ads", Renames_Unread);
  Put("use_ren.adb", Uses_Unread);
  Client C("Renamed_Subprograms");
  Connect(C, {"ren.ads", "use_ren.adb"});
  Expect_Links(C, {{{"use_ren.adb", 3, "V"}, {"ren.ads", 3, "V"}},
                   {{"use_ren.adb", 4, "V"}, {"ren.ads", 4, "V"}},
                   {{"use_ren.adb", 6, "V"}, {"ren.ads", 3, "V"}},
                   {{"ren.ads", 3, "V"}, {"ren.ads", 3, "V"}}});
  EXPECT_EQ(L(C, {"ren.ads", 3, "V"}), Sorted_Locations({{"use_ren.adb", 3, "V"}, {"use_ren.adb", 6, "V"}}));
  EXPECT_EQ(L(C, {"ren.ads", 4, "V"}), Sorted_Locations({{"use_ren.adb", 4, "V"}}));
  const Replies Unused = A(C, "use_ren.adb");
  EXPECT_FALSE(Lists(Unused, Location({"ren.ads", 3, "V"})));
  EXPECT_TRUE(Lists(Unused, Location({"ren.ads", 5, "Put"}))) << "Put is called nowhere";
}

// -- Renamings of a subprogram of an instance -------------------------------------

const std::string Generic_Functions =
    "generic\n"                                                                   // 1
    "   type Real is digits <>;\n"                                                // 2
    "package G is\n"                                                              // 3
    "   function Phi (X : Real) return Real;\n"                                   // 4
    "   function Phi (X : Integer) return Real;\n"                                // 5
    "   function Psi (X : Real) return Real;\n"                                   // 6
    "end G;\n";
const std::string Renames_In_Instance =
    "with G;\n"                                                                   // 1
    "procedure U is\n"                                                            // 2
    "   package Inst is new G (Float);\n"                                         // 3
    "   function F2 (X : Float) return Float renames Inst.Phi;\n"                 // 4
    "   function F3 (N : Integer) return Float renames Inst.Phi;\n"               // 5
    "   Z : Float := F2 (2.0) + F3 (1);\n"                                        // 6
    "begin\n"                                                                     // 7
    "   null;\n"                                                                  // 8
    "end U;\n";

// The selector of the renamed name is the homograph whose profile matches
// the renaming's with the instance's actual for the formal type, and the
// renaming is a use of it.
TEST_F(Renamed_Subprograms_Test, RenamingsOfSubprogramsOfAnInstance) {
  Put("g.ads", Generic_Functions);
  Put("u.adb", Renames_In_Instance);
  Client C("Renamed_Subprograms");
  Connect(C, {"u.adb"});
  Expect_Links(C, {{{"u.adb", 4, "Phi"}, {"g.ads", 4, "Phi"}},
                   {{"u.adb", 5, "Phi"}, {"g.ads", 5, "Phi"}},
                   {{"u.adb", 4, "Inst"}, {"u.adb", 3, "Inst"}},
                   {{"u.adb", 6, "F2"}, {"u.adb", 4, "F2"}},
                   {{"u.adb", 6, "F3"}, {"u.adb", 5, "F3"}}});
  EXPECT_EQ(L(C, {"g.ads", 4, "Phi"}), Sorted_Locations({{"u.adb", 4, "Phi"}}));
  const Replies Unused = A(C, "u.adb");
  EXPECT_FALSE(Lists(Unused, Location({"g.ads", 4, "Phi"})));
  EXPECT_FALSE(Lists(Unused, Location({"g.ads", 5, "Phi"})));
  EXPECT_TRUE(Lists(Unused, Location({"g.ads", 6, "Psi"}))) << "Psi is renamed nowhere";
}

// A direct name that use clauses of instances make visible: each
// homograph is read through the instance of its own use clause, of two
// instances of one generic (F3's profile is Long's Phi's only) and of a
// generic declared in the same unit (RM 8.4(8), 8.5.4(4-5), 12.3(15)).
TEST_F(Renamed_Subprograms_Test, RenamingsOfSubprogramsThatAUseClauseOfAnInstanceMakesVisible) {
  Put("g.ads", Generic_Functions);
  Put("v.adb",
      "with G;\n"                                                                 // 1
      "procedure V is\n"                                                          // 2
      "   package Inst is new G (Float);\n"                                       // 3
      "   package Long is new G (Long_Float);\n"                                  // 4
      "   use Inst, Long;\n"                                                      // 5
      "   function F2 (X : Float) return Float renames Phi;\n"                    // 6
      "   function F3 (N : Integer) return Long_Float renames Phi;\n"             // 7
      "   function F4 (X : Long_Float) return Long_Float renames Psi;\n"          // 8
      "   generic\n"                                                              // 9
      "      type Real is digits <>;\n"                                           // 10
      "   package H is\n"                                                         // 11
      "      function Chi (X : Real) return Real;\n"                              // 12
      "   end H;\n"                                                               // 13
      "   package body H is\n"                                                    // 14
      "      function Chi (X : Real) return Real is\n"                            // 15
      "      begin\n"                                                             // 16
      "         return X;\n"                                                      // 17
      "      end Chi;\n"                                                          // 18
      "   end H;\n"                                                               // 19
      "   package Local is new H (Float);\n"                                      // 20
      "   use Local;\n"                                                           // 21
      "   function F5 (X : Float) return Float renames Chi;\n"                    // 22
      "   Z : Float := F2 (2.0) + F5 (1.0);\n"                                    // 23
      "begin\n"                                                                   // 24
      "   Z := Z + Float (F3 (1) + F4 (2.0));\n"                                  // 25
      "end V;\n");
  Client C("Renamed_Subprograms");
  Connect(C, {"v.adb"});
  Expect_Links(C, {{{"v.adb", 6, "Phi"}, {"g.ads", 4, "Phi"}},
                   {{"v.adb", 7, "Phi"}, {"g.ads", 5, "Phi"}},
                   {{"v.adb", 8, "Psi"}, {"g.ads", 6, "Psi"}},
                   {{"v.adb", 22, "Chi"}, {"v.adb", 12, "Chi"}},
                   {{"v.adb", 25, "F3"}, {"v.adb", 7, "F3"}}});
  EXPECT_EQ(L(C, {"g.ads", 5, "Phi"}), Sorted_Locations({{"v.adb", 7, "Phi"}}));
  const Replies Unused = A(C, "v.adb");
  EXPECT_FALSE(Lists(Unused, Location({"g.ads", 6, "Psi"})));
  EXPECT_FALSE(Lists(Unused, Location({"v.adb", 12, "Chi"})));
}

const std::string Generic_With_Private =
    "generic\n"                                                                   // 1
    "   type Real is digits <>;\n"                                                // 2
    "package G is\n"                                                              // 3
    "   type Box is private;\n"                                                   // 4
    "   function Phi (X : Real) return Real;\n"                                   // 5
    "   function Phi (B : Box) return Real;\n"                                    // 6
    "   procedure Clear (B : in out Box);\n"                                      // 7
    "   procedure Clear (X : in out Real);\n"                                     // 8
    "   procedure Reset (B : in out Box);\n"                                      // 9
    "   function Copy (B : Box) return Box;\n"                                    // 10
    "private\n"                                                                   // 11
    "   type Box is record\n"                                                     // 12
    "      V : Real;\n"                                                           // 13
    "   end record;\n"                                                            // 14
    "end G;\n";
const std::string Renames_Over_Private =
    "with G;\n"                                                                   // 1
    "package Pk is\n"                                                             // 2
    "   package Inst is new G (Float);\n"                                         // 3
    "   subtype Box_T is Inst.Box;\n"                                             // 4
    "   procedure C2 (B : in out Inst.Box) renames Inst.Clear;\n"                 // 5
    "   procedure C3 (B : in out Box_T) renames Inst.Clear;\n"                    // 6
    "   procedure C4 (X : in out Float) renames Inst.Clear;\n"                    // 7
    "end Pk;\n";
const std::string Generic_Over_Instance_Spec =
    "generic\n"                                                                   // 1
    "   type Real is digits <>;\n"                                                // 2
    "package GRF is\n"                                                            // 3
    "   function Normal_CDF (X : Real) return Real;\n"                            // 4
    "end GRF;\n";
const std::string Generic_Over_Instance_Body =
    "with G;\n"                                                                   // 1
    "package body GRF is\n"                                                       // 2
    "   package RPhF is new G (Real);\n"                                          // 3
    "   function Normal_CDF (X : Real) return Real renames RPhF.Phi;\n"           // 4
    "end GRF;\n";

// A private type of the instance, named through the instance or a subtype
// of it, and a generic body's formal given as the instance's actual: the
// renamed name is still the homograph whose profile matches. A lists the
// homographs renamed nowhere, not the ones renamed.
TEST_F(Renamed_Subprograms_Test, RenamingsOverAPrivateTypeAndInAGenericBody) {
  Put("g.ads", Generic_With_Private);
  Put("pk.ads", Renames_Over_Private);
  Put("grf.ads", Generic_Over_Instance_Spec);
  Put("grf.adb", Generic_Over_Instance_Body);
  Client C("Renamed_Subprograms");
  Connect(C, {"pk.ads", "grf.adb"});
  Expect_Links(C, {{{"pk.ads", 5, "Clear"}, {"g.ads", 7, "Clear"}},
                   {{"pk.ads", 6, "Clear"}, {"g.ads", 7, "Clear"}},
                   {{"pk.ads", 7, "Clear"}, {"g.ads", 8, "Clear"}},
                   {{"grf.adb", 4, "Phi"}, {"g.ads", 5, "Phi"}}});
  EXPECT_EQ(L(C, {"g.ads", 7, "Clear"}), Sorted_Locations({{"pk.ads", 5, "Clear"}, {"pk.ads", 6, "Clear"}}));
  EXPECT_EQ(L(C, {"g.ads", 5, "Phi"}), Sorted_Locations({{"grf.adb", 4, "Phi"}}));
  const Replies Of_Pk = A(C, "pk.ads");
  EXPECT_FALSE(Lists(Of_Pk, Location({"g.ads", 7, "Clear"})));
  EXPECT_FALSE(Lists(Of_Pk, Location({"g.ads", 8, "Clear"})));
  EXPECT_TRUE(Lists(Of_Pk, Location({"g.ads", 9, "Reset"}))) << "Reset is renamed nowhere";
  const Replies Of_GRF = A(C, "grf.adb");
  EXPECT_FALSE(Lists(Of_GRF, Location({"g.ads", 5, "Phi"})));
  EXPECT_TRUE(Lists(Of_GRF, Location({"g.ads", 6, "Phi"}))) << "Phi on Box is renamed nowhere";
}

// The same matching chooses the calls of an instance's subprograms that use
// clauses of two instances make visible: the function whose result is the
// instance's private type is eligible where a value of that type is
// expected, and the generic's subprogram is used.
TEST_F(Renamed_Subprograms_Test, CallsThroughUseClausesOfTwoInstancesOverAPrivateType) {
  Put("g.ads", Generic_With_Private);
  Put("two.adb",
      "with G;\n"                                                                 // 1
      "procedure Two is\n"                                                        // 2
      "   package L1 is new G (Float);\n"                                         // 3
      "   package L2 is new G (Long_Float);\n"                                    // 4
      "   use L1, L2;\n"                                                          // 5
      "   P : L2.Box;\n"                                                          // 6
      "begin\n"                                                                   // 7
      "   P := Copy (P);\n"                                                       // 8
      "   Clear (P);\n"                                                           // 9
      "end Two;\n");
  Client C("Renamed_Subprograms");
  Connect(C, {"two.adb"});
  Expect_Links(C, {{{"two.adb", 8, "Copy"}, {"g.ads", 10, "Copy"}}, {{"two.adb", 9, "Clear"}, {"g.ads", 7, "Clear"}}});
  const Replies Unused = A(C, "two.adb");
  EXPECT_FALSE(Lists(Unused, Location({"g.ads", 10, "Copy"})));
  EXPECT_FALSE(Lists(Unused, Location({"g.ads", 7, "Clear"})));
  EXPECT_TRUE(Lists(Unused, Location({"g.ads", 9, "Reset"}))) << "Reset is called nowhere";
}

}  // namespace
