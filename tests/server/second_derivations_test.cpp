// A type derived from a derived type, end to end (ada95-server as a child
// process): it inherits, where it is declared, each primitive subprogram
// its parent has there, the parent's inherited ones as overridden at that
// place by what is visible there (RM 3.4(17-18), 8.3(9-13)). An overriding
// that no declaration of a subprogram makes (a renaming, an instance, a
// subprogram of the package's body) counts as one written as a declaration
// does; an overriding in a private part or a body counts only where it is
// visible (RM 7.3.1(6)): a type derived outside the package inherits the
// first ancestor's operation. R answers the declaration the inherited
// subprogram copies, in every context where a function's result type is
// expected, and A does not list the overriding. A derived enumeration
// type's literals are declared with it (RM 3.4(18)): beside an inherited
// function of their name they are named like any literal.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

class Second_Derivations_Test : public Testing::Placed_Tree {
 protected:
  Second_Derivations_Test() : Placed_Tree("SecondDerivations") {}

  // A new server for the next table of the same files: the one before ended.
  void Restart() {
    Stop();
    Stopped = false;
    SetUp();
  }

  // The ancestor: a function returning its type.
  void Put_Ancestor() {
    Put("p.ads",
        "package P is\n"                                                 // 1
        "   type T is range -100 .. 100;\n"                              // 2
        "   function F return T;\n"                                      // 3
        "end P;\n");
  }

  // The lines of a package body's declarations, from line First of File,
  // that call F, the function of the derived type Type_Name inherited as
  // Inherited, in every context where that type is expected of it: an
  // initial value, a return, an assignment, a positional and a named actual,
  // each operand of a relation and of an operator, a condition, an expanded
  // name of Package (Selected_F: the selection where no use clause is
  // needed). A Boolean F (Boolean_F, its body inside its package's body)
  // is called beside them. Adds R's choices to Choices; the expanded name's
  // only where Selected.
  static std::string Calls(const std::string& File, int First, const std::string& Package,
                           const std::string& Type_Name, const Place& Inherited, const Place& Boolean_F,
                           std::vector<Choice>& Choices, bool Selected = true) {
    const std::vector<std::string> Lines = {
        "   function Twice (X : " + Type_Name + ") return " + Type_Name + " is",  // 0
        "   begin",                                                               // 1
        "      return X;",                                                        // 2
        "   end Twice;",                                                          // 3
        "   function Get return " + Type_Name + " is",                            // 4
        "   begin",                                                               // 5
        "      return F;",                                                        // 6
        "   end Get;",                                                            // 7
        "   procedure Run is",                                                    // 8
        "      V : " + Type_Name + " := F;",                                      // 9
        "      B : Boolean;",                                                     // 10
        "   begin",                                                               // 11
        "      V := F;",                                                          // 12
        "      V := Twice (F);",                                                  // 13
        "      V := Twice (X => F);",                                             // 14
        "      B := F = V;",                                                      // 15
        "      B := V < F;",                                                      // 16
        "      V := F + 1;",                                                      // 17
        "      if F > V then",                                                    // 18
        "         V := " + Package + ".F;",                                       // 19
        "      end if;",                                                          // 20
        "      B := F;",                                                          // 21
        "   end Run;",                                                            // 22
    };
    const std::vector<std::pair<int, std::string>> Inherited_Calls = {
        {6, "a return"},          {9, "an initial value"},     {12, "an assignment"},
        {13, "a positional actual"}, {14, "a named actual"},   {15, "the left operand of ="},
        {16, "the right operand of <"}, {17, "the left operand of +"}, {18, "a condition"},
        {19, "an expanded name"}};
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + "\n";
    for (const auto& [Line, Why] : Inherited_Calls) {
      if (Line == 19 && !Selected) continue;
      Choices.push_back({{File, First + Line, "F"}, Inherited, Why + " in " + File});
    }
    Choices.push_back({{File, First + 21, "F"}, Boolean_F, "the Boolean F beside it in " + File});
    return Text;
  }

  // Package R, another package that derives RT from Q.QT under use Q:
  // R's choices at Z's initial value (Why) and at every call of F in R's
  // body (Calls), each answering Inherited, what RT inherits there.
  void Put_Other_Package(const Place& Inherited, const Place& Boolean_F, const std::string& Why,
                         std::vector<Choice>& Choices) {
    Put("r.ads",
        "with Q; use Q;\n"                                               // 1
        "package R is\n"                                                 // 2
        "   type RT is new QT;\n"                                        // 3
        "   Z : RT := F;\n"                                              // 4
        "   procedure Run;\n"                                            // 5
        "end R;\n");
    Choices.push_back({{"r.ads", 4, "F"}, Inherited, Why});
    Put("r.adb",
        "with Q; use Q;\n"                                               // 1
        "package body R is\n" +                                          // 2
            Calls("r.adb", 3, "R", "RT", Inherited, Boolean_F, Choices, false) +  // 3 ..
            "end R;\n");
  }
};

// The overriding in the visible part of the first derived type's package,
// a renaming beside a Boolean homograph (both orders): a second derivation
// there and one in another package inherit the renaming, and so does a
// type derived from the first in a unit with no use clause (an expanded
// name).
TEST_F(Second_Derivations_Test, TheVisibleOverridingIsInheritedAlongTheChain) {
  for (const bool Renaming_First : {true, false}) {
    SCOPED_TRACE(Renaming_First ? "the renaming first" : "the Boolean F first");
    if (!Renaming_First) Restart();
    Put_Ancestor();
    const std::string Renaming_Line = "   function F return QT renames G;\n";
    const std::string Boolean_Line = "   function F return Boolean;\n";
    Put("q.ads",
        "with P; use P;\n"                                               // 1
        "package Q is\n"                                                 // 2
        "   type QT is new T;\n"                                         // 3
        "   function G return QT;\n" +                                   // 4
            (Renaming_First ? Renaming_Line + Boolean_Line : Boolean_Line + Renaming_Line) +  // 5, 6
            "   type QS is new QT;\n"                                    // 7
            "   Z : QS := F;\n"                                          // 8
            "   procedure Run;\n"                                        // 9
            "end Q;\n");
    const Place Renaming{"q.ads", Renaming_First ? 5 : 6, "F"};
    const Place Boolean_F{"q.ads", Renaming_First ? 6 : 5, "F"};
    std::vector<Choice> Choices = {{{"q.ads", 8, "F"}, Renaming, "an initial value in the package"}};
    Put("q.adb",
        "package body Q is\n"                                            // 1
        "   function G return QT is\n"                                   // 2
        "   begin\n"                                                     // 3
        "      return 1;\n"                                              // 4
        "   end G;\n"                                                    // 5
        "   function F return Boolean is\n"                              // 6
        "   begin\n"                                                     // 7
        "      return True;\n"                                           // 8
        "   end F;\n" +                                                  // 9
            Calls("q.adb", 10, "Q", "QS", Renaming, {"q.adb", 6, "F"}, Choices) +  // 10 ..
            "end Q;\n");
    Put_Other_Package(Renaming, Boolean_F, "an initial value in another package", Choices);
    Put("u.adb",
        "with Q;\n"                                                      // 1
        "procedure U is\n"                                               // 2
        "   type UT is new Q.QT;\n"                                      // 3
        "   X : UT := F;\n"                                              // 4
        "   Y : Q.QS := Q.F;\n"                                          // 5
        "begin\n"                                                        // 6
        "   X := F;\n"                                                   // 7
        "   Y := Q.F;\n"                                                 // 8
        "end U;\n");
    Choices.push_back({{"u.adb", 4, "F"}, Renaming, "derived where no use clause is"});
    Choices.push_back({{"u.adb", 5, "F"}, Renaming, "an expanded name of the second derivation"});
    Choices.push_back({{"u.adb", 7, "F"}, Renaming, "derived where no use clause is, an assignment"});
    Choices.push_back({{"u.adb", 8, "F"}, Renaming, "an expanded name, an assignment"});
    Client C("SecondDerivations");
    Check_Choices(C, {"q.ads", "q.adb", "r.ads", "r.adb", "u.adb"}, Choices);
    Expect_Unused(C, "q.ads", {}, {Renaming, Boolean_F, {"q.ads", 4, "G"}});
  }
}

// The overriding in the package's body, a declaration, a renaming or an
// instance, beside a Boolean homograph (both orders): a type derived in the
// body after it inherits it; one derived in another package, where the
// body is not visible, inherits the ancestor's function.
TEST_F(Second_Derivations_Test, AnOverridingInTheBodyCountsInTheBodyAlone) {
  struct Form {
    std::string Name;
    std::string Line;
    std::string Word;  // the overriding's name on its line (F), or the instance's
  };
  const std::vector<Form> Forms = {
      {"a declaration", "   function F return QT is begin return 2; end F;\n", "F"},
      {"a renaming", "   function F return QT renames G;\n", "F"},
      {"an instance", "   function F is new Gen (QT);\n", "F"}};
  for (const Form& Each : Forms) {
    for (const bool Overriding_First : {true, false}) {
      SCOPED_TRACE(Each.Name + (Overriding_First ? ", the overriding first" : ", the Boolean F first"));
      if (&Each != &Forms.front() || !Overriding_First) Restart();
      Put_Ancestor();
      Put("q.ads",
          "with P; use P;\n"                                             // 1
          "package Q is\n"                                               // 2
          "   type QT is new T;\n"                                       // 3
          "   function F return Boolean;\n"                              // 4
          "   procedure Run;\n"                                          // 5
          "end Q;\n");
      const std::string Boolean_Body = "   function F return Boolean is begin return True; end F;\n";
      const Place Overriding{"q.adb", Overriding_First ? 10 : 11, Each.Word};
      const Place Boolean_F{"q.ads", 4, "F"};
      std::vector<Choice> Choices;
      Put("q.adb",
          "package body Q is\n"                                          // 1
          "   function G return QT is\n"                                 // 2
          "   begin\n"                                                   // 3
          "      return 1;\n"                                            // 4
          "   end G;\n"                                                  // 5
          "   generic\n"                                                 // 6
          "      type X is range <>;\n"                                  // 7
          "   function Gen return X;\n"                                  // 8
          "   function Gen return X is begin return X'First; end Gen;\n" +  // 9
              (Overriding_First ? Each.Line + Boolean_Body : Boolean_Body + Each.Line) +  // 10, 11
              "   type QS is new QT;\n"                                  // 12
              "   Z : QS := F;\n" +                                      // 13
              Calls("q.adb", 14, "Q", "QS", Overriding, {"q.adb", Overriding_First ? 11 : 10, "F"}, Choices) +  // 14 ..
              "end Q;\n");
      Choices.push_back({{"q.adb", 13, "F"}, Overriding, "an initial value"});
      const Place Ancestors{"p.ads", 3, "F"};
      Put_Other_Package(Ancestors, Boolean_F, "derived where the body is not visible", Choices);
      Client C("SecondDerivations");
      Check_Choices(C, {"q.adb", "r.ads", "r.adb"}, Choices);
      Expect_Unused(C, "q.adb", {}, {Overriding});
    }
  }
}

// The overriding in the package's private part, beside a homograph of
// other parameters (both orders): a type derived after it in the private
// part, or in the body, inherits it; one derived in another package, where
// the private part is not visible, inherits the ancestor's function, never
// the private one.
TEST_F(Second_Derivations_Test, AnOverridingInThePrivatePartIsNotInheritedOutside) {
  for (const bool Renaming_First : {true, false}) {
    SCOPED_TRACE(Renaming_First ? "the renaming first" : "the other homograph first");
    if (!Renaming_First) Restart();
    Put_Ancestor();
    const std::string Renaming_Line = "   function F return QT renames G;\n";
    const std::string Other_Line = "   function F (N : Integer) return QT;\n";
    Put("q.ads",
        "with P; use P;\n"                                               // 1
        "package Q is\n"                                                 // 2
        "   type QT is new T;\n"                                         // 3
        "   function F return Boolean;\n"                                // 4
        "   procedure Run;\n"                                            // 5
        "private\n"                                                      // 6
        "   function G return QT;\n" +                                   // 7
            (Renaming_First ? Renaming_Line + Other_Line : Other_Line + Renaming_Line) +  // 8, 9
            "   type QU is new QT;\n"                                    // 10
            "   Z : QU := F;\n"                                          // 11
            "end Q;\n");
    const Place Renaming{"q.ads", Renaming_First ? 8 : 9, "F"};
    const Place Boolean_F{"q.ads", 4, "F"};
    std::vector<Choice> Choices = {{{"q.ads", 11, "F"}, Renaming, "derived in the private part"}};
    Put("q.adb",
        "package body Q is\n"                                            // 1
        "   function G return QT is\n"                                   // 2
        "   begin\n"                                                     // 3
        "      return 1;\n"                                              // 4
        "   end G;\n"                                                    // 5
        "   function F (N : Integer) return QT is\n"                     // 6
        "   begin\n"                                                     // 7
        "      return QT (N);\n"                                         // 8
        "   end F;\n"                                                    // 9
        "   function F return Boolean is begin return True; end F;\n"    // 10
        "   type QS is new QT;\n" +                                      // 11
            Calls("q.adb", 12, "Q", "QS", Renaming, {"q.adb", 10, "F"}, Choices) +  // 12 ..
            "end Q;\n");
    const Place Ancestors{"p.ads", 3, "F"};
    Put_Other_Package(Ancestors, Boolean_F, "derived outside: the private one is not visible", Choices);
    Put("u.adb",
        "with Q;\n"                                                      // 1
        "procedure U is\n"                                               // 2
        "   type UT is new Q.QT;\n"                                      // 3
        "   X : UT := F;\n"                                              // 4
        "begin\n"                                                        // 5
        "   X := F;\n"                                                   // 6
        "end U;\n");
    Choices.push_back({{"u.adb", 4, "F"}, Ancestors, "derived outside, no use clause"});
    Choices.push_back({{"u.adb", 6, "F"}, Ancestors, "derived outside, no use clause, an assignment"});
    Client C("SecondDerivations");
    Check_Choices(C, {"q.ads", "q.adb", "r.ads", "r.adb", "u.adb"}, Choices);
    Expect_Unused(C, "q.ads", {}, {Renaming});
  }
}

// A derived enumeration type's literals are declared with it (RM 3.4(18)):
// beside the function of a literal's name that the type inherits, an
// expanded name of the literal, or a direct one through a use clause, is
// the literal where the derived type is expected of it, an actual of the
// inherited function included (the parent's literal answers, as the
// compiler's cross-references do), and the call is the inherited function.
TEST_F(Second_Derivations_Test, ADerivedLiteralBesideAnInheritedFunctionOfItsName) {
  Put("p.ads",
      "package P is\n"                                                   // 1
      "   type A is (Red, Blue);\n"                                      // 2
      "   function Red (X : Integer; Y : A) return A;\n"                 // 3
      "end P;\n");
  Put("q.ads",
      "with P;\n"                                                        // 1
      "package Q is\n"                                                   // 2
      "   type D is new P.A;\n"                                          // 3
      "end Q;\n");
  Put("u.adb",
      "with Q;\n"                                                        // 1
      "procedure U is\n"                                                 // 2
      "   V : Q.D := Q.Red (3, Q.Red);\n"                                // 3
      "   procedure Take (X : Q.D) is\n"                                 // 4
      "   begin\n"                                                       // 5
      "      null;\n"                                                    // 6
      "   end Take;\n"                                                   // 7
      "   function Get return Q.D is\n"                                  // 8
      "   begin\n"                                                       // 9
      "      return Q.Red (3, Q.Red);\n"                                 // 10
      "   end Get;\n"                                                    // 11
      "begin\n"                                                          // 12
      "   V := Q.Red (3, Q.Red);\n"                                      // 13
      "   V := Q.Red (Y => Q.Red, X => 3);\n"                            // 14
      "   Take (Q.Red (3, Q.Red));\n"                                    // 15
      "   Take (X => Q.Red (3, Y => Q.Red));\n"                          // 16
      "   if Q.\"=\" (Q.Red (3, Q.Red), V) then\n"                       // 17
      "      V := Q.Red;\n"                                              // 18
      "   end if;\n"                                                     // 19
      "end U;\n");
  Put("w.adb",
      "with Q; use Q;\n"                                                 // 1
      "procedure W is\n"                                                 // 2
      "   V : D := Red (3, Red);\n"                                      // 3
      "begin\n"                                                          // 4
      "   V := Red (3, Red);\n"                                          // 5
      "   V := Red (Y => Red, X => 3);\n"                                // 6
      "   if Red (3, Q.Red) = V then\n"                                  // 7
      "      V := Red;\n"                                                // 8
      "   end if;\n"                                                     // 9
      "end W;\n");
  const Place Literal{"p.ads", 2, "Red"};
  const Place Function{"p.ads", 3, "Red"};
  std::vector<Choice> Choices;
  for (const auto& [File, Line, Why] : std::vector<std::tuple<std::string, int, std::string>>{
           {"u.adb", 3, "an initial value"},
           {"u.adb", 10, "a return"},
           {"u.adb", 13, "an assignment"},
           {"u.adb", 14, "a named actual before the positional one's formal"},
           {"u.adb", 15, "a positional actual"},
           {"u.adb", 16, "a named actual"},
           {"u.adb", 17, "an operand"},
           {"w.adb", 3, "through a use clause, an initial value"},
           {"w.adb", 5, "through a use clause, an assignment"},
           {"w.adb", 6, "through a use clause, a named actual"},
           {"w.adb", 7, "through a use clause, an operand"}}) {
    Choices.push_back({{File, Line, "Red"}, Function, "the call: " + Why});
    Choices.push_back({{File, Line, "Red", 2}, Literal, "the literal: " + Why});
  }
  Choices.push_back({{"u.adb", 18, "Red"}, Literal, "the literal alone"});
  Choices.push_back({{"w.adb", 8, "Red"}, Literal, "the literal alone, through a use clause"});
  Client C("SecondDerivations");
  Check_Choices(C, {"u.adb", "w.adb"}, Choices);
}

}  // namespace
