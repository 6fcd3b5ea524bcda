// The operands of an operator decide each other through the operator's
// declarations, end to end (ada95-server as a child process): a predefined
// operator takes two operands of one type, a function of the user's its
// parameters' types, whichever homograph of an operand is declared first
// (RM 4.5, 8.6(22-24)). Each row is a context the operator stands in; R at
// each operand answers the homograph the compiler chooses, and A and L
// agree with R, the homographs declared in another unit or in the unit of
// the call.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Operand_Rule_Test : public Testing::Placed_Tree {
 protected:
  Operand_Rule_Test() : Placed_Tree("OperandRule") {}

  // R at each of Uses answers Declared; L at Declared lists them all.
  void Expect_Denoted(Client& C, const std::vector<Place>& Uses, const Place& Declared) const {
    for (const Place& Use : Uses) {
      EXPECT_EQ(Ask_At(C, "R", Use), (std::vector<std::string>{Location(Declared), "."}))
          << Use.Word << " (" << Use.Nth << ") on line " << Use.Line << " of " << Use.File;
    }
    EXPECT_EQ(L(C, Declared), Sorted_Locations(Uses)) << Declared.Word << " of line " << Declared.Line;
  }
};

// Three types derived from Boolean, two of them from one parent, and
// functions that differ by their results alone: the only pair of one type is
// Bit's, declared first for F and last for E.
const std::string Bits_Spec =
    "package Bits is\n"                     // 1
    "   type Off is new Boolean;\n"         // 2
    "   type No is new Off;\n"              // 3
    "   type Bit is new Boolean;\n"         // 4
    "   function E return No;\n"            // 5
    "   function E return Bit;\n"           // 6
    "   function F return Bit;\n"           // 7
    "   function F return Off;\n"           // 8
    "end Bits;\n";

// The logical operators, the short-circuit forms, "=" and "/=" take two
// operands of one boolean type (RM 4.5.1, 4.5.2, 4.4(7)): under each, in
// each context, E and F are Bit's; A lists the No E and the Off F.
TEST_F(Operand_Rule_Test, OperandsOfTypesDerivedFromBooleanAreOfTheOneTypeBothReturn) {
  Put("bits.ads", Bits_Spec);
  Put("use_bits.adb",
      "with Bits; use Bits;\n"                                      // 1
      "procedure Use_Bits is\n"                                     // 2
      "   procedure Take (X : Boolean) is begin null; end Take;\n"  // 3
      "   V : Boolean := E /= F;\n"                                 // 4 initial value
      "   function Check return Boolean is\n"                       // 5
      "   begin\n"                                                  // 6
      "      return E = F;\n"                                       // 7 return
      "   end Check;\n"                                             // 8
      "   B : Boolean;\n"                                           // 9
      "begin\n"                                                     // 10
      "   B := E = F;\n"                                            // 11 assignment
      "   B := Boolean (E and F);\n"                                // 12 conversion
      "   B := Boolean'(E /= F);\n"                                 // 13 qualified expression
      "   Take (E = F);\n"                                          // 14 positional actual
      "   Take (X => E /= F);\n"                                    // 15 named actual
      "   if E and then F then\n"                                   // 16 condition
      "      null;\n"                                               // 17
      "   end if;\n"                                                // 18
      "   while E or else F loop\n"                                 // 19
      "      exit when E xor F;\n"                                  // 20
      "   end loop;\n"                                              // 21
      "   if E or F then\n"                                         // 22
      "      null;\n"                                               // 23
      "   end if;\n"                                                // 24
      "   B := (E and F) = (E or F);\n"                             // 25 each operand of a relation
      "end Use_Bits;\n");
  Client C("OperandRule");
  Connect(C, {"use_bits.adb"});
  std::vector<Place> Es;
  std::vector<Place> Fs;
  for (const int Line : {4, 7, 11, 12, 13, 14, 15, 16, 19, 20, 22, 25}) {
    Es.push_back({"use_bits.adb", Line, "E"});
    Fs.push_back({"use_bits.adb", Line, "F"});
  }
  Es.push_back({"use_bits.adb", 25, "E", 2});
  Fs.push_back({"use_bits.adb", 25, "F", 2});
  Expect_Denoted(C, Es, {"bits.ads", 6, "E"});
  Expect_Denoted(C, Fs, {"bits.ads", 7, "F"});
  Expect_Unused(C, "bits.ads", {{"bits.ads", 5, "E"}, {"bits.ads", 8, "F"}},
                {{"bits.ads", 6, "E"}, {"bits.ads", 7, "F"}});
}

// The same homographs in the unit of the call: what the readings with the
// other types marked is taken back there too.
TEST_F(Operand_Rule_Test, OperandsOfOneTypeAmongHomographsOfTheUnitOfTheCall) {
  Put("local_bits.adb",
      "procedure Local_Bits is\n"                                          // 1
      "   type Off is new Boolean;\n"                                      // 2
      "   type No is new Off;\n"                                           // 3
      "   type Bit is new Boolean;\n"                                      // 4
      "   function E return No is begin return True; end E;\n"             // 5
      "   function E return Bit is begin return True; end E;\n"            // 6
      "   function F return Bit is begin return True; end F;\n"            // 7
      "   function F return Off is begin return True; end F;\n"           // 8
      "   B : Boolean;\n"                                                  // 9
      "begin\n"                                                            // 10
      "   if E and then F then\n"                                          // 11
      "      B := E = F;\n"                                                // 12
      "   end if;\n"                                                       // 13
      "end Local_Bits;\n");
  Client C("OperandRule");
  Connect(C, {"local_bits.adb"});
  Expect_Denoted(C, {{"local_bits.adb", 11, "E"}, {"local_bits.adb", 12, "E"}}, {"local_bits.adb", 6, "E"});
  Expect_Denoted(C, {{"local_bits.adb", 11, "F"}, {"local_bits.adb", 12, "F"}}, {"local_bits.adb", 7, "F"});
  Expect_Unused(C, "local_bits.adb", {{"local_bits.adb", 5, "E"}, {"local_bits.adb", 8, "F"}},
                {{"local_bits.adb", 6, "E"}, {"local_bits.adb", 7, "F"}});
}

// An enumeration literal is of the type the operator's declaration asks for
// (RM 4.5.2, 8.6): right of "=" or "/=", expanded or under a use clause, it
// makes the call beside it Wait's of Event_List, as on the left. A lists
// the Boolean Wait and the procedure.
TEST_F(Operand_Rule_Test, AnEnumerationLiteralOnTheRightChoosesTheCallOnTheLeft) {
  Put("ev.ads",
      "package Ev is\n"                                               // 1
      "   type Event_List is (No_Event, Signal_Event, Timer_Event);\n"  // 2
      "   function Wait (Ms : Integer) return Event_List;\n"          // 3
      "   function Wait (Ms : Integer) return Boolean;\n"             // 4
      "   procedure Wait (Ms : Integer);\n"                           // 5
      "end Ev;\n");
  Put("use_ev.adb",
      "with Ev;\n"                                                       // 1
      "procedure Use_Ev is\n"                                            // 2
      "   use type Ev.Event_List;\n"                                     // 3
      "   procedure Take (X : Boolean) is begin null; end Take;\n"       // 4
      "   B : Boolean := Ev.Wait (100) = Ev.Signal_Event;\n"             // 5
      "begin\n"                                                          // 6
      "   if Ev.Wait (100) /= Ev.Timer_Event then\n"                     // 7
      "      Take (Ev.Wait (1) = Ev.No_Event);\n"                        // 8
      "   end if;\n"                                                     // 9
      "   declare\n"                                                     // 10
      "      use Ev;\n"                                                  // 11
      "   begin\n"                                                       // 12
      "      B := Wait (100) = Signal_Event;\n"                          // 13
      "      B := Signal_Event = Wait (100);\n"                          // 14
      "   end;\n"                                                        // 15
      "end Use_Ev;\n");
  Client C("OperandRule");
  Connect(C, {"use_ev.adb"});
  Expect_Denoted(C,
                 {{"use_ev.adb", 5, "Wait"},
                  {"use_ev.adb", 7, "Wait"},
                  {"use_ev.adb", 8, "Wait"},
                  {"use_ev.adb", 13, "Wait"},
                  {"use_ev.adb", 14, "Wait"}},
                 {"ev.ads", 3, "Wait"});
  Expect_Denoted(C, {{"use_ev.adb", 5, "Signal_Event"}, {"use_ev.adb", 13, "Signal_Event"},
                     {"use_ev.adb", 14, "Signal_Event"}},
                 {"ev.ads", 2, "Signal_Event"});
  Expect_Denoted(C, {{"use_ev.adb", 7, "Timer_Event"}}, {"ev.ads", 2, "Timer_Event"});
  Expect_Denoted(C, {{"use_ev.adb", 8, "No_Event"}}, {"ev.ads", 2, "No_Event"});
  Expect_Unused(C, "ev.ads", {{"ev.ads", 4, "Wait"}, {"ev.ads", 5, "Wait"}}, {{"ev.ads", 3, "Wait"}});
}

// A function of the user's for an operator takes its parameters' types:
// ">" (Integer, Float) makes Lvl (1) > 2.0 call the Integer Lvl, declared
// before the Boolean one or after it (Cnt), in each context. The right
// operand of "**" is an Integer and the left one decides (RM 4.5.6): Get **
// 2 > 3 calls the Integer Get. Each pair of homographs is declared in both
// orders.
TEST_F(Operand_Rule_Test, AFunctionOfTheUsersForAnOperatorTakesItsParametersTypes) {
  for (const bool Swapped : {false, true}) {
    SCOPED_TRACE(Swapped ? "each pair swapped" : "as written");
    // The line of the first or the second of a pair that begins on First.
    auto Line_Of = [&](int First, bool Second) { return Swapped != Second ? First + 1 : First; };
    auto Pair = [&](const std::string& One, const std::string& Two) {
      return Swapped ? Two + One : One + Two;
    };
    Put("levels.ads",
        "package Levels is\n" +                                                  // 1
            Pair("   function Lvl (N : Integer) return Integer;\n",               // 2
                 "   function Lvl (N : Integer) return Boolean;\n") +             // 3
            "   function \">\" (L : Integer; R : Float) return Boolean;\n" +  // 4
            Pair("   function Cnt (N : Integer) return Boolean;\n",               // 5
                 "   function Cnt (N : Integer) return Integer;\n") +             // 6
            Pair("   function Get return Float;\n",                               // 7
                 "   function Get return Integer;\n") +                           // 8
            "end Levels;\n");
    Put("use_levels.adb",
        "with Levels; use Levels;\n"                                  // 1
        "procedure Use_Levels is\n"                                   // 2
        "   procedure Take (X : Boolean) is begin null; end Take;\n"  // 3
        "   B : Boolean := Lvl (1) > 2.0;\n"                          // 4 initial value
        "   function Check return Boolean is\n"                       // 5
        "   begin\n"                                                  // 6
        "      return Cnt (1) > 2.0;\n"                               // 7 return
        "   end Check;\n"                                             // 8
        "begin\n"                                                     // 9
        "   B := Lvl (1) > 2.0;\n"                                    // 10 assignment
        "   if Cnt (2) > 2.0 then\n"                                  // 11 condition
        "      Take (Lvl (3) > 2.0);\n"                               // 12 positional actual
        "   end if;\n"                                                // 13
        "   Take (X => Cnt (3) > 1.5);\n"                             // 14 named actual
        "   B := Boolean'(Lvl (4) > 0.5);\n"                          // 15 qualified expression
        "   if Get ** 2 > 3 then\n"                                   // 16
        "      null;\n"                                               // 17
        "   end if;\n"                                                // 18
        "end Use_Levels;\n");
    Client C("OperandRule");
    Connect(C, {"use_levels.adb"});
    Expect_Denoted(C,
                   {{"use_levels.adb", 4, "Lvl"},
                    {"use_levels.adb", 10, "Lvl"},
                    {"use_levels.adb", 12, "Lvl"},
                    {"use_levels.adb", 15, "Lvl"}},
                   {"levels.ads", Line_Of(2, false), "Lvl"});
    Expect_Denoted(C, {{"use_levels.adb", 7, "Cnt"}, {"use_levels.adb", 11, "Cnt"}, {"use_levels.adb", 14, "Cnt"}},
                   {"levels.ads", Line_Of(5, true), "Cnt"});
    Expect_Denoted(C, {{"use_levels.adb", 16, "Get"}}, {"levels.ads", Line_Of(7, true), "Get"});
    Expect_Unused(C, "levels.ads",
                  {{"levels.ads", Line_Of(2, true), "Lvl"},
                   {"levels.ads", Line_Of(5, false), "Cnt"},
                   {"levels.ads", Line_Of(7, false), "Get"}},
                  {{"levels.ads", Line_Of(2, false), "Lvl"},
                   {"levels.ads", 4, "\">\""},
                   {"levels.ads", Line_Of(5, true), "Cnt"}});
  }
}

// The same operator and homographs in the unit of the call.
TEST_F(Operand_Rule_Test, AFunctionOfTheUsersForAnOperatorInTheUnitOfTheCall) {
  Put("local_levels.adb",
      "procedure Local_Levels is\n"                                                                      // 1
      "   function Lvl (N : Integer) return Integer is begin return N; end Lvl;\n"                       // 2
      "   function Lvl (N : Integer) return Boolean is begin return N > 0; end Lvl;\n"                   // 3
      "   function \">\" (L : Integer; R : Float) return Boolean is begin return Float (L) < R; end \">\";\n"  // 4
      "   B : Boolean;\n"                                                                                // 5
      "begin\n"                                                                                          // 6
      "   B := Lvl (1) > 2.0;\n"                                                                         // 7
      "end Local_Levels;\n");
  Client C("OperandRule");
  Connect(C, {"local_levels.adb"});
  Expect_Denoted(C, {{"local_levels.adb", 7, "Lvl"}}, {"local_levels.adb", 2, "Lvl"});
  Expect_Unused(C, "local_levels.adb", {{"local_levels.adb", 3, "Lvl"}}, {{"local_levels.adb", 2, "Lvl"}});
}

// Three types derived from Integer, two of them from one parent, and
// functions that differ by their results alone: the only pair of one type is
// Bit's, declared first for both.
const std::string Ints_Spec =
    "package Ints is\n"                 // 1
    "   type Off is new Integer;\n"     // 2
    "   type No is new Off;\n"          // 3
    "   type Bit is new Integer;\n"     // 4
    "   function E return Bit;\n"       // 5
    "   function E return No;\n"        // 6
    "   function F return Bit;\n"       // 7
    "   function F return Off;\n"       // 8
    "end Ints;\n";

// The predefined arithmetic operators take two operands of one numeric type
// (RM 4.5.3, 4.5.5): under each, in each context and as the left operand of
// a further operator, E and F are Bit's; A lists the No E and the Off F.
TEST_F(Operand_Rule_Test, OperandsOfArithmeticOperatorsAreOfTheOneTypeBothReturn) {
  Put("ints.ads", Ints_Spec);
  Put("use_ints.adb",
      "with Ints; use Ints;\n"                                  // 1
      "procedure Use_Ints is\n"                                 // 2
      "   procedure Take (X : Bit) is begin null; end Take;\n"  // 3
      "   X : Bit := E + F;\n"                                  // 4 initial value
      "   function Check return Bit is\n"                       // 5
      "   begin\n"                                              // 6
      "      return E * F;\n"                                   // 7 return
      "   end Check;\n"                                         // 8
      "   B : Boolean;\n"                                       // 9
      "   Y : Bit;\n"                                           // 10
      "begin\n"                                                 // 11
      "   Y := E - F;\n"                                        // 12 assignment
      "   Y := Bit (E / F);\n"                                  // 13 conversion
      "   Take (E rem F);\n"                                    // 14 positional actual
      "   Take (X => E mod F);\n"                               // 15 named actual
      "   if E + F > 0 then\n"                                  // 16 condition, left of a relation
      "      null;\n"                                           // 17
      "   end if;\n"                                            // 18
      "   B := E mod F = 0;\n"                                  // 19
      "   B := 1 < E * F;\n"                                    // 20 right of a relation
      "   Y := E + F + 1;\n"                                    // 21 left of a further operator
      "   Y := Bit'(E * F);\n"                                  // 22 qualified expression
      "end Use_Ints;\n");
  Client C("OperandRule");
  Connect(C, {"use_ints.adb"});
  std::vector<Place> Es;
  std::vector<Place> Fs;
  for (const int Line : {4, 7, 12, 13, 14, 15, 16, 19, 20, 21, 22}) {
    Es.push_back({"use_ints.adb", Line, "E"});
    Fs.push_back({"use_ints.adb", Line, "F"});
  }
  Expect_Denoted(C, Es, {"ints.ads", 5, "E"});
  Expect_Denoted(C, Fs, {"ints.ads", 7, "F"});
  Expect_Unused(C, "ints.ads", {{"ints.ads", 6, "E"}, {"ints.ads", 8, "F"}},
                {{"ints.ads", 5, "E"}, {"ints.ads", 7, "F"}});
}

// The same homographs in the unit of the call.
TEST_F(Operand_Rule_Test, ArithmeticOperandsOfOneTypeInTheUnitOfTheCall) {
  Put("local_ints.adb",
      "procedure Local_Ints is\n"                               // 1
      "   type Off is new Integer;\n"                           // 2
      "   type No is new Off;\n"                                // 3
      "   type Bit is new Integer;\n"                           // 4
      "   function E return Bit is begin return 1; end E;\n"    // 5
      "   function E return No is begin return 1; end E;\n"     // 6
      "   function F return Bit is begin return 1; end F;\n"    // 7
      "   function F return Off is begin return 1; end F;\n"    // 8
      "   Y : Bit;\n"                                           // 9
      "   B : Boolean;\n"                                       // 10
      "begin\n"                                                 // 11
      "   if E + F > 0 then\n"                                  // 12
      "      Y := Bit (E * F);\n"                               // 13
      "   end if;\n"                                            // 14
      "   B := E mod F = 0;\n"                                  // 15
      "   B := 1 < E - F;\n"                                    // 16
      "   Y := Bit'(E * F - 1);\n"                              // 17
      "end Local_Ints;\n");
  Client C("OperandRule");
  Connect(C, {"local_ints.adb"});
  std::vector<Place> Es;
  std::vector<Place> Fs;
  for (const int Line : {12, 13, 15, 16, 17}) {
    Es.push_back({"local_ints.adb", Line, "E"});
    Fs.push_back({"local_ints.adb", Line, "F"});
  }
  Expect_Denoted(C, Es, {"local_ints.adb", 5, "E"});
  Expect_Denoted(C, Fs, {"local_ints.adb", 7, "F"});
  Expect_Unused(C, "local_ints.adb", {{"local_ints.adb", 6, "E"}, {"local_ints.adb", 8, "F"}},
                {{"local_ints.adb", 5, "E"}, {"local_ints.adb", 7, "F"}});
}

}  // namespace
