// Smaller forms of overload resolution and use, end to end (ada95-server as
// a child process): a generic's formal operator called infix beside the
// generic's own operator of another profile, arrays of task objects, a
// formal object's actual named before its type's, a renaming of a formal
// subprogram, and instances of one generic function that differ in their
// result type.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Smaller_Forms_Test : public Testing::Placed_Tree {
 protected:
  Smaller_Forms_Test() : Placed_Tree("Smaller_Forms") {}
};

// A formal subprogram is hidden only by its homographs (RM 8.3(8), 12.6):
// the generic's own "<" of its record type Pair leaves the formal "<" of
// the formal type Item callable, and A < B on two Items calls the formal,
// which A then does not list. Each context of the call in a generic of its
// own (a condition, an initial value, an assignment, a positional and a
// named actual), the own "<" declared before and after the subprogram
// whose body calls the formal.
TEST_F(Smaller_Forms_Test, FormalOperatorCalledInfixBesideTheGenericsOwnOperator) {
  const std::vector<std::pair<std::string, std::string>> Contexts{
      {"a condition",
       "   function Min (A, B : Item) return Item is\n"
       "   begin\n"
       "      if A < B then\n"
       "         return A;\n"
       "      end if;\n"
       "      return B;\n"
       "   end Min;\n"},
      {"an initial value",
       "   function Min (A, B : Item) return Item is\n"
       "      Flag : constant Boolean := A < B;\n"
       "   begin\n"
       "      return Pick (Flag, A, B);\n"
       "   end Min;\n"},
      {"an assignment",
       "   function Min (A, B : Item) return Item is\n"
       "      Flag : Boolean;\n"
       "   begin\n"
       "      Flag := A < B;\n"
       "      return Pick (Flag, A, B);\n"
       "   end Min;\n"},
      {"a positional actual",
       "   function Min (A, B : Item) return Item is\n"
       "   begin\n"
       "      return Pick (A < B, A, B);\n"
       "   end Min;\n"},
      {"a named actual",
       "   function Min (A, B : Item) return Item is\n"
       "   begin\n"
       "      return Pick (Cond => A < B, Yes => A, No => B);\n"
       "   end Min;\n"}};
  const std::string Own = "   function \"<\" (L, R : Pair) return Boolean;\n";
  std::vector<std::string> Bodies;
  std::vector<std::string> Whats;
  int Count = 0;
  for (const auto& [What, Min_Body] : Contexts) {
    for (const bool Own_First : {true, false}) {
      const std::string Name = "Sorts_" + std::to_string(++Count);
      const std::string File = "sorts_" + std::to_string(Count);
      Put(File + ".ads", "generic\n"
                         "   type Item is private;\n"
                         "   with function \"<\" (L, R : Item) return Boolean is <>;\n"
                         "package " + Name + " is\n"
                         "   type Pair is record\n"
                         "      A, B : Item;\n"
                         "   end record;\n" +
                             (Own_First ? Own : "") + "   function Min (A, B : Item) return Item;\n" +
                             (Own_First ? "" : Own) + "end " + Name + ";\n");
      Put(File + ".adb", "package body " + Name + " is\n"
                         "   function Pick (Cond : Boolean; Yes, No : Item) return Item is\n"
                         "   begin\n"
                         "      if Cond then\n"
                         "         return Yes;\n"
                         "      end if;\n"
                         "      return No;\n"
                         "   end Pick;\n"
                         "   function \"<\" (L, R : Pair) return Boolean is\n"
                         "   begin\n"
                         "      return L.A = R.A;\n"
                         "   end \"<\";\n" +
                             Min_Body + "end " + Name + ";\n");
      Bodies.push_back(File + ".adb");
      Whats.push_back(What + (Own_First ? ", the own \"<\" first" : ", the own \"<\" last"));
    }
  }
  Client C("Smaller_Forms");
  Connect(C, Bodies);
  for (std::size_t I = 0; I < Bodies.size(); ++I) {
    SCOPED_TRACE(Whats[I]);
    const std::string Spec = "sorts_" + std::to_string(I + 1) + ".ads";
    Expect_Unused(C, Spec, {}, {{Spec, 3, "\"<\""}});
  }
}

// The tasks of an array of task objects run from their activation, as a
// single task object's do (RM 9.2, 9.3): the array is used by its
// declaration, whether its type is anonymous, named, a subtype of one, an
// array of such arrays or an unconstrained array constrained there; an
// array of Integers or Booleans beside them is listed.
TEST_F(Smaller_Forms_Test, ArraysOfTaskObjectsAreNotListed) {
  Put("fleet.adb",
      "procedure Fleet is\n"
      "   task type Drone;\n"
      "   task body Drone is\n"
      "   begin\n"
      "      null;\n"
      "   end Drone;\n"
      "   type Squad is array (1 .. 3) of Drone;\n"
      "   subtype Trio is Squad;\n"
      "   type Wing is array (1 .. 2) of Squad;\n"
      "   Fleet_Of : array (1 .. 2) of Drone;\n"
      "   Group : Squad;\n"
      "   Three : Trio;\n"
      "   Flight : Wing;\n"
      "   Nested : array (1 .. 2) of Squad;\n"
      "   Counts : array (1 .. 2) of Integer;\n"
      "begin\n"
      "   null;\n"
      "end Fleet;\n");
  Put("crew.ads",
      "package Crew is\n"
      "   task type Worker;\n"
      "   type Shift is array (Positive range <>) of Worker;\n"
      "   Team : array (1 .. 4) of Worker;\n"
      "   Night : Shift (1 .. 2);\n"
      "   Spare : array (1 .. 4) of Boolean;\n"
      "end Crew;\n");
  Put("crew.adb",
      "package body Crew is\n"
      "   task body Worker is\n"
      "   begin\n"
      "      null;\n"
      "   end Worker;\n"
      "end Crew;\n");
  Client C("Smaller_Forms");
  Connect(C, {"fleet.adb", "crew.adb"});
  Expect_Unused(C, "fleet.adb", {{"fleet.adb", 15, "Counts"}},
                {{"fleet.adb", 10, "Fleet_Of"},
                 {"fleet.adb", 11, "Group"},
                 {"fleet.adb", 12, "Three"},
                 {"fleet.adb", 13, "Flight"},
                 {"fleet.adb", 14, "Nested"}});
  Expect_Unused(C, "crew.ads", {{"crew.ads", 6, "Spare"}}, {{"crew.ads", 4, "Team"}, {"crew.ads", 5, "Night"}});
}

// Named generic associations resolve as positional ones (RM 12.3(9)): a
// formal object's actual is read with its formal type's actual expected,
// also where that actual is named after it. Drive is a literal of Gear and
// of Mode, the two types declared in either order.
class Named_Generic_Actuals_Test : public Smaller_Forms_Test,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(Named_Generic_Actuals_Test, AFormalObjectsActualNamedBeforeItsTypes) {
  const bool Gear_First = GetParam();
  const std::string Gear = "   type Gear is (Park, Drive, Neutral);\n";
  const std::string Mode = "   type Mode is (Sport, Drive, Eco);\n";
  Put("modes.ads", "package Modes is\n" + (Gear_First ? Gear + Mode : Mode + Gear) + "end Modes;\n");
  Put("ranges.ads",
      "generic\n"
      "   type T is (<>);\n"
      "   First : T;\n"
      "   Last : T;\n"
      "package Ranges is\n"
      "   Low : T := First;\n"
      "   High : T := Last;\n"
      "end Ranges;\n");
  Put("insts.ads",
      "with Ranges;\n"
      "with Modes; use Modes;\n"
      "package Insts is\n"
      "   package R1 is new Ranges (Gear, Park, Drive);\n"
      "   package R2 is new Ranges (First => Drive, Last => Neutral, T => Gear);\n"
      "   package R3 is new Ranges (First => Drive, T => Mode, Last => Eco);\n"
      "   package R4 is new Ranges (Last => Drive, First => Drive, T => Gear);\n"
      "   package R5 is new Ranges (Last => Modes.Drive, T => Modes.Mode, First => Modes.Sport);\n"
      "   package R6 is new Ranges (T => Mode, First => Drive, Last => Drive);\n"
      "end Insts;\n");
  const int Gear_Line = Gear_First ? 2 : 3;
  const int Mode_Line = Gear_First ? 3 : 2;
  const Place Gear_Drive{"modes.ads", Gear_Line, "Drive"};
  const Place Mode_Drive{"modes.ads", Mode_Line, "Drive"};
  Client C("Smaller_Forms");
  Check_Uses(C, {"insts.ads"},
             {{{"insts.ads", 4, "Drive"}, Gear_Drive},
              {{"insts.ads", 5, "Drive"}, Gear_Drive},
              {{"insts.ads", 5, "Neutral"}, {"modes.ads", Gear_Line, "Neutral"}},
              {{"insts.ads", 6, "Drive"}, Mode_Drive},
              {{"insts.ads", 6, "Eco"}, {"modes.ads", Mode_Line, "Eco"}},
              {{"insts.ads", 7, "Drive"}, Gear_Drive},
              {{"insts.ads", 7, "Drive", 2}, Gear_Drive},
              {{"insts.ads", 8, "Drive"}, Mode_Drive},
              {{"insts.ads", 8, "Sport"}, {"modes.ads", Mode_Line, "Sport"}},
              {{"insts.ads", 9, "Drive"}, Mode_Drive},
              {{"insts.ads", 9, "Drive", 2}, Mode_Drive}});
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Named_Generic_Actuals_Test, ::testing::Values(true, false));

// A renaming of a formal subprogram renames that formal (RM 8.5.4, 12.6):
// "<" and Before are the generic's formals of Item, beside its own "<" and
// Before of Pair, declared after the renamings or before them; the body's
// calls of the renamings answer the renamings.
TEST_F(Smaller_Forms_Test, RenamingsOfFormalSubprograms) {
  const std::string Formals =
      "generic\n"
      "   type Item is private;\n"
      "   with function \"<\" (L, R : Item) return Boolean is <>;\n"
      "   with function Before (L, R : Item) return Boolean;\n";
  const std::string Own =
      "   type Pair is record\n"
      "      A, B : Item;\n"
      "   end record;\n"
      "   function \"<\" (L, R : Pair) return Boolean;\n"
      "   function Before (P : Pair) return Boolean;\n";
  const std::string Renamings =
      "   function Less (L, R : Item) return Boolean renames \"<\";\n"
      "   function Earlier (L, R : Item) return Boolean renames Before;\n";
  for (const std::string Name : {"Gless", "Gmore"}) {
    const bool Own_First = Name == "Gless";
    std::string File = Name;
    File[0] = 'g';
    Put(File + ".ads",
        Formals + "package " + Name + " is\n" + (Own_First ? Own + Renamings : Renamings + Own) + "end " + Name + ";\n");
    Put(File + ".adb",
        "package body " + Name + " is\n"
        "   function \"<\" (L, R : Pair) return Boolean is\n"
        "   begin\n"
        "      return Less (L.A, R.A);\n"
        "   end \"<\";\n"
        "   function Before (P : Pair) return Boolean is\n"
        "   begin\n"
        "      return Earlier (P.A, P.B);\n"
        "   end Before;\n"
        "end " + Name + ";\n");
  }
  Client C("Smaller_Forms");
  Check_Uses(C, {"gless.adb", "gmore.adb"},
             {{{"gless.ads", 11, "\"<\""}, {"gless.ads", 3, "\"<\""}},
              {{"gless.ads", 12, "Before"}, {"gless.ads", 4, "Before"}},
              {{"gless.adb", 4, "Less"}, {"gless.ads", 11, "Less"}},
              {{"gless.adb", 8, "Earlier"}, {"gless.ads", 12, "Earlier"}},
              {{"gmore.ads", 6, "\"<\""}, {"gmore.ads", 3, "\"<\""}},
              {{"gmore.ads", 7, "Before"}, {"gmore.ads", 4, "Before"}},
              {{"gmore.adb", 4, "Less"}, {"gmore.ads", 6, "Less"}},
              {{"gmore.adb", 8, "Earlier"}, {"gmore.ads", 7, "Earlier"}}});
}

// An instance's function is overloaded like any declaration (RM 12.3,
// 8.6), its result of the actual's type, a derived enumeration type one of
// its own (RM 3.4(1)): F of Boolean beside F of New_Bool, H of Integer
// beside H of Count, each pair declared in either order, called as an
// initial value, a return, each operand of "and then" and "or else", an
// operand of "+" and "*", a condition and an actual (positional and named).
TEST_F(Smaller_Forms_Test, InstancesThatDifferInTheirResultType) {
  const auto Unit = [](const std::string& Name, bool Bool_First) {
    const std::string F_Bool = "   function F is new Make (Boolean, False);\n";
    const std::string F_New = "   function F is new Make (New_Bool, True);\n";
    const std::string H_Int = "   function H is new Make (Integer, 3);\n";
    const std::string H_Count = "   function H is new Make (Count, 4);\n";
    return "procedure " + Name + " is\n" +
           "   type New_Bool is new Boolean;\n"
           "   type Count is range 0 .. 9;\n"
           "   generic\n"
           "      type T is private;\n"
           "      Arg : T;\n"
           "   function Make return T;\n"
           "   function Make return T is\n"
           "   begin\n"
           "      return Arg;\n"
           "   end Make;\n" +
           (Bool_First ? F_Bool + F_New + H_Int + H_Count : F_New + F_Bool + H_Count + H_Int) +
           "   B : Boolean := F;\n"
           "   N : New_Bool := F;\n"
           "   I : Integer := H;\n"
           "   C : Count := H;\n"
           "   procedure Take (X : New_Bool; Y : Count) is\n"
           "   begin\n"
           "      null;\n"
           "   end Take;\n"
           "   function Back return Boolean is\n"
           "   begin\n"
           "      return F;\n"
           "   end Back;\n"
           "begin\n"
           "   B := F and then F;\n"
           "   N := F or else F;\n"
           "   C := H + 1;\n"
           "   I := H * 2;\n"
           "   if F and then B then\n"
           "      Take (F, H);\n"
           "      Take (Y => H, X => F);\n"
           "   end if;\n"
           "   B := Back;\n"
           "end " + Name + ";\n";
  };
  Put("bool_first.adb", Unit("Bool_First", true));
  Put("bool_last.adb", Unit("Bool_Last", false));
  std::vector<std::pair<Place, Place>> Uses;
  for (const bool Bool_First : {true, false}) {
    const std::string File = Bool_First ? "bool_first.adb" : "bool_last.adb";
    const Place F_Bool{File, Bool_First ? 12 : 13, "F"};
    const Place F_New{File, Bool_First ? 13 : 12, "F"};
    const Place H_Int{File, Bool_First ? 14 : 15, "H"};
    const Place H_Count{File, Bool_First ? 15 : 14, "H"};
    const std::vector<std::pair<Place, Place>> Each{
        {{File, 16, "F"}, F_Bool},  {{File, 17, "F"}, F_New},     {{File, 18, "H"}, H_Int},
        {{File, 19, "H"}, H_Count}, {{File, 26, "F"}, F_Bool},    {{File, 29, "F"}, F_Bool},
        {{File, 29, "F", 2}, F_Bool}, {{File, 30, "F"}, F_New},   {{File, 30, "F", 2}, F_New},
        {{File, 31, "H"}, H_Count}, {{File, 32, "H"}, H_Int},     {{File, 33, "F"}, F_Bool},
        {{File, 34, "F"}, F_New},   {{File, 34, "H"}, H_Count},   {{File, 35, "H"}, H_Count},
        {{File, 35, "F"}, F_New}};
    Uses.insert(Uses.end(), Each.begin(), Each.end());
  }
  Client C("Smaller_Forms");
  Check_Uses(C, {"bool_first.adb", "bool_last.adb"}, Uses);
}

}  // namespace
