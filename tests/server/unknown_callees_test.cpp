// Calls whose name denotes nothing (a unit that is not on the path), end to
// end (ada95-server as a child process): the callee stays unresolved, but
// each actual is read as an expression that expects no type, so the
// caller's own names in it answer and count as used; a name of several
// homographs that only the callee's profile could choose answers nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Unknown_Callees_Test : public Testing::Placed_Tree {
 protected:
  Unknown_Callees_Test() : Placed_Tree("UnknownCallees") {}
  // R at each of Places answers nothing.
  void Expect_Nothing(Client& C, const std::vector<Place>& Places) const {
    for (const Place& Each : Places) {
      EXPECT_EQ(R(C, Path(Each.File), Each.Line, Column(Each)), ".") << Each.Word << " on line " << Each.Line;
    }
  }
};

// Missing_Unit is not on the path (the compiler accepts the unit with it:
// two functions of Integer and of a record with a component Size, two
// procedures of two integers and of an access to Integer, an array object
// Buffer). Its calls, as a statement and in expressions, with positional and
// named actuals, nested in each other and in a call of the caller's own,
// followed by a selector, the index of its array object on the left of an
// assignment.
const std::string Unk_User =
    "with Missing_Unit;\n"                                                         // 1
    "procedure Unk_User is\n"                                                      // 2
    "   type Kind is (Alpha, Beta);\n"                                             // 3
    "   type Table is array (1 .. 3) of Integer;\n"                                // 4
    "   Local : Integer := 3;\n"                                                   // 5
    "   Values : Table := (others => 0);\n"                                        // 6
    "   function Twice (X : Integer) return Integer is\n"                          // 7
    "   begin\n"                                                                   // 8
    "      return 2 * X;\n"                                                        // 9
    "   end Twice;\n"                                                              // 10
    "   function Zero return Integer is begin return 0; end Zero;\n"               // 11
    "   function Zero return Float is begin return 0.0; end Zero;\n"               // 12
    "   Total : Integer := 0;\n"                                                   // 13
    "begin\n"                                                                      // 14
    "   Total := Missing_Unit.Convert (Twice (Local));\n"                          // 15
    "   Missing_Unit.Process (Local, Kind'Pos (Beta));\n"                          // 16
    "   Missing_Unit.Process (Y => Values (2), X => Zero);\n"                      // 17
    "   Total := Missing_Unit.Make (Local).Size + Kind'Pos (Alpha);\n"             // 18
    "   Missing_Unit.Buffer (Local) := Twice (Missing_Unit.Convert (Values (1)));\n"  // 19
    "   Missing_Unit.Keep (new Integer'(Total));\n"                                // 20
    "end Unk_User;\n";

// The caller's names among the actuals answer their declarations (the
// attribute's prefix and argument too, and the name after the "+" that
// follows the call); the callee, its unit, the selectors of the named
// actuals, the component after the call and Zero, which only the callee's
// profile could choose, answer nothing. A lists only the two Zeros, L on
// Local every call it is an actual of.
TEST_F(Unknown_Callees_Test, TheActualsOfACallOfNothingAnswer) {
  Put("unk_user.adb", Unk_User);
  Client C("UnknownCallees");
  Check_Choices(C, {"unk_user.adb"},
                {{{"unk_user.adb", 15, "Twice"}, {"unk_user.adb", 7, "Twice"}, "a call of the caller's"},
                 {{"unk_user.adb", 15, "Local"}, {"unk_user.adb", 5, "Local"}, "the actual of that call"},
                 {{"unk_user.adb", 16, "Local"}, {"unk_user.adb", 5, "Local"}, "a procedure call's actual"},
                 {{"unk_user.adb", 16, "Kind"}, {"unk_user.adb", 3, "Kind"}, "an attribute's prefix"},
                 {{"unk_user.adb", 16, "Beta"}, {"unk_user.adb", 3, "Beta"}, "an attribute's argument"},
                 {{"unk_user.adb", 17, "Values"}, {"unk_user.adb", 6, "Values"}, "a named actual"},
                 {{"unk_user.adb", 18, "Local"}, {"unk_user.adb", 5, "Local"}, "before a selector"},
                 {{"unk_user.adb", 18, "Alpha"}, {"unk_user.adb", 3, "Alpha"}, "after the call's +"},
                 {{"unk_user.adb", 19, "Local"}, {"unk_user.adb", 5, "Local"}, "an index of an unknown array"},
                 {{"unk_user.adb", 19, "Values"}, {"unk_user.adb", 6, "Values"}, "inside calls of both kinds"},
                 {{"unk_user.adb", 20, "Total"}, {"unk_user.adb", 13, "Total"}, "in an allocator"}});
  Expect_Nothing(C, {{"unk_user.adb", 15, "Missing_Unit"},
                     {"unk_user.adb", 15, "Convert"},
                     {"unk_user.adb", 17, "Y"},
                     {"unk_user.adb", 17, "X"},
                     {"unk_user.adb", 17, "Zero"},
                     {"unk_user.adb", 18, "Size"},
                     {"unk_user.adb", 19, "Buffer"},
                     {"unk_user.adb", 19, "Convert"},
                     {"unk_user.adb", 20, "Keep"}});
  EXPECT_EQ(Unused(C, "unk_user.adb"), Sorted_Locations({{"unk_user.adb", 11, "Zero"}, {"unk_user.adb", 12, "Zero"}}));
  EXPECT_EQ(L(C, {"unk_user.adb", 5, "Local"}),
            Sorted_Locations({{"unk_user.adb", 15, "Local"},
                              {"unk_user.adb", 16, "Local"},
                              {"unk_user.adb", 18, "Local"},
                              {"unk_user.adb", 19, "Local"}}));
}

// The same calls made visible by a use clause of the missing unit: a direct
// name that denotes nothing. Its actuals answer the same way. Among them a
// name of several homographs is decided by its own actuals alone (Half of
// an integer, Half of a real inside a conversion); Zero, which they cannot
// decide, answers nothing, also as the first actual (the one whose type the
// search for an inherited operation would take).
TEST_F(Unknown_Callees_Test, TheActualsOfADirectNameOfNothingAnswer) {
  Put("use_user.adb",
      "with Missing_Unit; use Missing_Unit;\n"                                        // 1
      "procedure Use_User is\n"                                                       // 2
      "   type Kind is (Alpha, Beta);\n"                                              // 3
      "   Local : Integer := 3;\n"                                                    // 4
      "   function Zero return Integer is begin return 0; end Zero;\n"                // 5
      "   function Zero return Float is begin return 0.0; end Zero;\n"                // 6
      "   function Half (X : Integer) return Integer is begin return X / 2; end Half;\n"  // 7
      "   function Half (X : Float) return Float is begin return X / 2.0; end Half;\n"    // 8
      "begin\n"                                                                       // 9
      "   Process (Local, Kind'Pos (Beta));\n"                                        // 10
      "   Process (Y => Local, X => Zero);\n"                                         // 11
      "   Process (Zero, Convert (Local));\n"                                         // 12
      "   Missing_Unit.Process (Half (Local), Integer (Half (2.0)));\n"               // 13
      "end Use_User;\n");
  Client C("UnknownCallees");
  Check_Choices(C, {"use_user.adb"},
                {{{"use_user.adb", 10, "Local"}, {"use_user.adb", 4, "Local"}, "a positional actual"},
                 {{"use_user.adb", 10, "Beta"}, {"use_user.adb", 3, "Beta"}, "an attribute's argument"},
                 {{"use_user.adb", 11, "Local"}, {"use_user.adb", 4, "Local"}, "a named actual"},
                 {{"use_user.adb", 12, "Local"}, {"use_user.adb", 4, "Local"}, "in a nested call of nothing"},
                 {{"use_user.adb", 13, "Half"}, {"use_user.adb", 7, "Half"}, "the homograph of an integer"},
                 {{"use_user.adb", 13, "Half", 2}, {"use_user.adb", 8, "Half"}, "the homograph of a real"}});
  Expect_Nothing(C, {{"use_user.adb", 11, "Zero"}, {"use_user.adb", 12, "Zero"}, {"use_user.adb", 12, "Convert"}});
  EXPECT_EQ(Unused(C, "use_user.adb"),
            Sorted_Locations({{"use_user.adb", 3, "Alpha"}, {"use_user.adb", 5, "Zero"}, {"use_user.adb", 6, "Zero"}}));
}

}  // namespace
