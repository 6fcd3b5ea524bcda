// The operand of a relation or of a logical operator whose type a call
// among homographs decides through the operators around it, end to end
// (ada95-server as a child process): a predefined sign or "abs" keeps its
// operand's type, "**" gives its left operand's, a literal takes the other
// operand's (RM 4.5, 8.6(22-29)). Each table of homographs is declared in
// both orders, in a used package and in the unit of the call; R at each
// call answers the homograph the compiler chooses, L at it lists the calls,
// A lists the other homograph and not it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

// A text of lines, and the places of the calls written in it.
struct Lines {
  std::vector<std::string> Text;
  std::vector<std::pair<int, int>> Calls;  // line, occurrence of the name
  // Adds Line, which holds Calls_In calls of the name.
  void Add(const std::string& Line, int Calls_In = 0) {
    Text.push_back(Line);
    for (int Nth = 1; Nth <= Calls_In; ++Nth) Calls.emplace_back(static_cast<int>(Text.size()), Nth);
  }
  int Last() const { return static_cast<int>(Text.size()); }
  std::string Joined() const {
    std::string All;
    for (const std::string& Each : Text) All += Each + "\n";
    return All;
  }
};

// Where the homographs are declared: a used package, or the unit of the
// call; and which of the two comes first.
struct Layout {
  bool In_Package;
  bool Wanted_First;
};

std::string Name_Of(const Layout& Where) {
  return std::string(Where.In_Package ? "in a used package" : "in the unit of the call") +
         (Where.Wanted_First ? ", the chosen one first" : ", the chosen one last");
}

class Operand_Signs_Test : public Testing::Placed_Tree {
 protected:
  Operand_Signs_Test() : Placed_Tree("OperandSigns") {}

  // A table of two homographs of Name and the statements that call them.
  struct Table {
    std::string Name;
    std::vector<std::string> Before;        // declarations before the homographs
    std::vector<std::string> Private_Part;  // the package's, when it needs one
    // Each homograph's specification and its body's statements.
    std::pair<std::string, std::string> Wanted;
    std::pair<std::string, std::string> Other;
    std::vector<std::string> Locals;               // the client's declarations
    std::vector<std::pair<std::string, int>> Uses;  // each line and its calls of Name
    std::vector<std::string> Before_In_Unit = {};   // in place of Before there, if any
  };

  // The homographs of T in the package Homographs (declarations without
  // bodies), used by the procedure Client, or (with bodies) in Client's
  // declarative part, in the order L says; T's lines after them: R at each
  // call answers Wanted, L at Wanted lists the calls, A lists Other and not
  // Wanted.
  void Check(const Layout& Where, const Table& T) {
    SCOPED_TRACE(Name_Of(Where));
    const auto& First = Where.Wanted_First ? T.Wanted : T.Other;
    const auto& Second = Where.Wanted_First ? T.Other : T.Wanted;
    Lines Spec;
    Lines Client_Text;
    int First_Line = 0;
    int Second_Line = 0;
    std::string Unit_File;
    if (Where.In_Package) {
      Spec.Add("package Homographs is");
      for (const std::string& Each : T.Before) Spec.Add("   " + Each);
      Spec.Add("   " + First.first + ";");
      First_Line = Spec.Last();
      Spec.Add("   " + Second.first + ";");
      Second_Line = Spec.Last();
      if (!T.Private_Part.empty()) Spec.Add("private");
      for (const std::string& Each : T.Private_Part) Spec.Add("   " + Each);
      Spec.Add("end Homographs;");
      Put("homographs.ads", Spec.Joined());
      Client_Text.Add("with Homographs; use Homographs;");
      Client_Text.Add("procedure Client is");
      Unit_File = "homographs.ads";
    } else {
      Client_Text.Add("procedure Client is");
      for (const std::string& Each : T.Before_In_Unit.empty() ? T.Before : T.Before_In_Unit) {
        Client_Text.Add("   " + Each);
      }
      Client_Text.Add("   " + First.first + " is begin " + First.second + " end " + T.Name + ";");
      First_Line = Client_Text.Last();
      Client_Text.Add("   " + Second.first + " is begin " + Second.second + " end " + T.Name + ";");
      Second_Line = Client_Text.Last();
      Unit_File = "client.adb";
    }
    for (const std::string& Each : T.Locals) Client_Text.Add("   " + Each);
    for (const auto& [Text, Count] : T.Uses) Client_Text.Add(Text, Count);
    Client_Text.Add("end Client;");
    Put("client.adb", Client_Text.Joined());
    Client C("OperandSigns");
    Connect(C, {"client.adb"});
    const Place Wanted_Place{Unit_File, Where.Wanted_First ? First_Line : Second_Line, T.Name};
    const Place Other_Place{Unit_File, Where.Wanted_First ? Second_Line : First_Line, T.Name};
    std::vector<Place> Calls;
    for (const auto& [Line, Nth] : Client_Text.Calls) Calls.push_back({"client.adb", Line, T.Name, Nth});
    for (const Place& Call : Calls) {
      EXPECT_EQ(Ask_At(C, "R", Call), (std::vector<std::string>{Location(Wanted_Place), "."}))
          << T.Name << " (" << Call.Nth << ") on line " << Call.Line << ": " << Client_Text.Text[Call.Line - 1];
    }
    EXPECT_EQ(L(C, Wanted_Place), Sorted_Locations(Calls));
    Expect_Unused(C, Unit_File, {Other_Place}, {Wanted_Place});
  }
  void Check_Every_Layout(const Table& T) {
    for (const Layout& Each : {Layout{true, true}, Layout{true, false}, Layout{false, true}, Layout{false, false}}) {
      Check(Each, T);
    }
  }
};

// A sign or "abs" before a call of Get among an Integer and a Float result
// keeps its operand's type, and "**" gives its left operand's (RM 4.5.4,
// 4.5.6): beside an integer literal or an Integer, in every context and as
// each operand of a relation, of a logical operator and of an arithmetic
// one, only the Integer Get makes the relation legal.
TEST_F(Operand_Signs_Test, ASignAbsOrPowerKeepsTheTypeOfTheCallItApplies) {
  Check_Every_Layout({"Get",
                      {},
                      {},
                      {"function Get return Integer", "return 1;"},
                      {"function Get return Float", "return 1.0;"},
                      {"procedure Take (X : Boolean) is begin null; end Take;", "N : Integer := 1;"},
                      {
                          {"   B : Boolean := -Get > N;", 1},  // initial value
                          {"   function Check return Boolean is", 0},
                          {"   begin", 0},
                          {"      return abs Get >= 3;", 1},  // return
                          {"   end Check;", 0},
                          {"begin", 0},
                          {"   if -Get > 3 then", 1},  // condition
                          {"      null;", 0},
                          {"   elsif abs Get > 3 then", 1},
                          {"      null;", 0},
                          {"   end if;", 0},
                          {"   B := -Get = N;", 1},                    // assignment
                          {"   Take (-Get > 3);", 1},                  // positional actual
                          {"   Take (X => abs Get < 3);", 1},          // named actual
                          {"   B := -Get > 3 and then N > 0;", 1},     // a short-circuit form
                          {"   B := N > 0 or -Get > 3;", 1},           // a logical operator
                          {"   B := -Get + 1 > N;", 1},                // a sum with a literal
                          {"   B := N = -Get;", 1},                    // the right operand
                          {"   B := 3 < abs Get;", 1},
                          {"   B := (-Get > 3) = (abs Get < N);", 2},  // each operand of a relation
                          {"   N := Boolean'Pos (-Get > 3) + N;", 1},  // in an arithmetic operator's operand
                          {"   if Get ** 2 > 3 then", 1},              // "**"
                          {"      B := Get ** 3 >= 8;", 1},
                          {"   end if;", 0},
                          {"   while Get ** 2 /= 4 loop", 1},
                          {"      exit;", 0},
                          {"   end loop;", 0},
                          {"   B := Get ** 2 + 0 > 3;", 1},
                          {"   B := N < 2 * Get ** 2;", 1},
                      }});
}

// A literal beside a call takes the call's type only where an operator
// takes both (RM 4.5.3, 8.6(24)): no "<" takes an Integer sum and a Money,
// so Zero + 1 < M is the Money Zero with the user's "+".
TEST_F(Operand_Signs_Test, ALiteralBesideACallTakesTheTypeTheOperatorsTake) {
  const std::vector<std::pair<std::string, int>> Uses = {
      {"   B : Boolean := Zero + 1 < M;", 1},
      {"begin", 0},
      {"   if Zero + 1 < M then", 1},
      {"      B := M < Zero + 2;", 1},
      {"   end if;", 0},
      {"   Take (X => Zero + 3 < M);", 1},
  };
  const std::vector<std::string> Locals = {"procedure Take (X : Boolean) is begin null; end Take;"};
  for (const bool Wanted_First : {true, false}) {
    // A private type in a used package.
    std::vector<std::string> With_M = Locals;
    With_M.push_back("M : Money;");
    Check({true, Wanted_First},
          {"Zero",
           {"type Money is private;", "function \"+\" (L : Money; R : Integer) return Money;",
            "function \"<\" (L, R : Money) return Boolean;"},
           {"type Money is new Integer;"},
           {"function Zero return Money", ""},
           {"function Zero return Integer", ""},
           With_M,
           Uses});
    // A record type of the unit of the call.
    With_M = Locals;
    With_M.push_back("M : Money := (V => 1);");
    Check({false, Wanted_First},
          {"Zero",
           {"type Money is record V : Integer; end record;",
            "function \"+\" (L : Money; R : Integer) return Money is begin return (V => L.V + R); end \"+\";",
            "function \"<\" (L, R : Money) return Boolean is begin return L.V < R.V; end \"<\";"},
           {},
           {"function Zero return Money", "return (V => 0);"},
           {"function Zero return Integer", "return 0;"},
           With_M,
           Uses});
  }
}

// The predefined logical operators take Boolean, modular types and their
// one-dimensional arrays, their operands of one type (RM 4.5.1): C and 1 is
// a Cents, so no Len of an Integer takes it, and "not" of a modular type is
// of that type.
TEST_F(Operand_Signs_Test, ALogicalOperatorOfAModularTypeAndALiteralIsOfThatType) {
  Check_Every_Layout({"Len",
                      {"type Cents is mod 2 ** 16;"},
                      {},
                      {"function Len (V : Cents) return Natural", "return Natural (V mod 10);"},
                      {"function Len (V : Integer) return Natural", "return abs V;"},
                      {"procedure Take (X : Natural) is begin null; end Take;", "C : Cents := 3;"},
                      {
                          {"   N : Natural := Len (C and 1);", 1},  // initial value
                          {"   function Check return Natural is", 0},
                          {"   begin", 0},
                          {"      return Len (1 or C);", 1},  // return
                          {"   end Check;", 0},
                          {"begin", 0},
                          {"   N := Len (C and 1);", 1},                 // assignment
                          {"   N := Len (V => C xor 16#FF#);", 1},       // named actual
                          {"   Take (Len (C or 2 or 4));", 1},           // positional actual
                          {"   if Len (not C) > Len (C and 7) then", 2},  // each operand of a relation
                          {"      N := Len (C xor 1) + Len (not C);", 2},  // each operand of "+"
                          {"   end if;", 0},
                      }});
}

// Beside an actual of another modular type the homograph of the logical
// operator's operand's type is called.
TEST_F(Operand_Signs_Test, ALogicalOperatorIsOfItsModularOperandsType) {
  Check_Every_Layout({"W",
                      {"type Byte is mod 2 ** 8;", "type Ctl_Byte is mod 2 ** 8;"},
                      {},
                      {"procedure W (B : Integer; V : Ctl_Byte)", "null;"},
                      {"procedure W (B : Integer; V : Byte)", "null;"},
                      {"Ctl : Ctl_Byte := 1;"},
                      {
                          {"begin", 0},
                          {"   W (1, Ctl or 16#80#);", 1},
                          {"   W (V => 16#80# and Ctl, B => 2);", 1},
                          {"   W (1, not Ctl);", 1},
                      }});
}

// An operator of the user's decides the type of its operands (RM 8.6(22-29)):
// only an Integer F (1) is a left operand that "+" (Integer, Shade) takes,
// its result the Float that X expects.
TEST_F(Operand_Signs_Test, AnEnumerationLiteralOnTheRightOfAUsersOperatorChoosesTheCallOnTheLeft) {
  Check_Every_Layout({"F",
                      {"type Shade is (Red, Dark);",
                       "function \"+\" (L : Integer; R : Shade) return Float;"},
                      {},
                      {"function F (N : Integer) return Integer", "return N;"},
                      {"function F (N : Integer) return Float", "return Float (N);"},
                      {"procedure Take (Y : Float) is begin null; end Take;"},
                      {
                          {"   X : Float := F (1) + Dark;", 1},  // initial value
                          {"   function Check return Float is", 0},
                          {"   begin", 0},
                          {"      return F (2) + Red;", 1},  // return
                          {"   end Check;", 0},
                          {"begin", 0},
                          {"   X := F (1) + Dark;", 1},         // assignment
                          {"   Take (F (1) + Dark);", 1},       // positional actual
                          {"   Take (Y => F (3) + Red);", 1},   // named actual
                          {"   if F (1) + Dark > X then", 1},   // a relation's operand
                          {"      X := 2.0 * (F (4) + Dark);", 1},  // an arithmetic operator's
                          {"   end if;", 0},
                      },
                      {"type Shade is (Red, Dark);",
                       "function \"+\" (L : Integer; R : Shade) return Float is begin return Float (L); end \"+\";"}});
}

// A string literal joined to a Character is a String (RM 4.5.3(3-4)): the
// Wide_String homograph takes no "&" of a Character.
TEST_F(Operand_Signs_Test, AStringLiteralJoinedToACharacterIsAString) {
  Check_Every_Layout({"Put",
                      {},
                      {},
                      {"procedure Put (S : String)", "null;"},
                      {"procedure Put (S : Wide_String)", "null;"},
                      {"C : Character := 'c';", "Name : String := \"name\";"},
                      {
                          {"begin", 0},
                          {"   Put (\"ab\" & C);", 1},
                          {"   Put (S => C & \"ab\");", 1},
                          {"   Put (\"ab\" & C & \"cd\");", 1},
                          {"   Put (C & C);", 1},
                          {"   Put (Name & C & \"x\");", 1},
                      }});
}

// True is also a literal of Off, which is derived from Boolean (RM 3.4(18)):
// "=" of Off takes True and the Off G; none takes a Count.
TEST_F(Operand_Signs_Test, AnEnumerationLiteralOnTheLeftOfARelationChoosesTheCallOnTheRight) {
  Check_Every_Layout({"G",
                      {"type Off is new Boolean;", "type Count is range 0 .. 9;"},
                      {},
                      {"function G return Off", "return True;"},
                      {"function G return Count", "return 0;"},
                      {"procedure Take (X : Boolean) is begin null; end Take;"},
                      {
                          {"   B : Boolean := True = G;", 1},  // initial value
                          {"   function Check return Boolean is", 0},
                          {"   begin", 0},
                          {"      return False /= G;", 1},  // return
                          {"   end Check;", 0},
                          {"begin", 0},
                          {"   B := True = G;", 1},                 // assignment
                          {"   Take (True = G);", 1},               // positional actual
                          {"   Take (X => False /= G);", 1},        // named actual
                          {"   if True = G and B then", 1},         // condition, a logical operator's operand
                          {"      B := (True = G) = (G /= False);", 2},  // each operand of a relation
                          {"   end if;", 0},
                      }});
}

// In a generic, "not" of a formal modular type is the predefined operator,
// of that type (RM 4.5.6(3), 12.5.2): Make (not W) calls Make, whose
// parameter the generic's own "not", of another result, does not fit.
TEST_F(Operand_Signs_Test, NotOfAFormalModularTypeIsOfThatType) {
  Put("gen_word.ads",
      "generic\n"                                     // 1
      "   type Word is mod <>;\n"                     // 2
      "package Gen_Word is\n"                         // 3
      "   type Vec is array (1 .. 4) of Boolean;\n"   // 4
      "   function \"not\" (W : Word) return Vec;\n"  // 5
      "   function Make (W : Word) return Integer;\n"  // 6
      "   function Flip (W : Word) return Integer;\n"  // 7
      "end Gen_Word;\n");
  Put("gen_word.adb",
      "package body Gen_Word is\n"                                                                    // 1
      "   function \"not\" (W : Word) return Vec is\n"                                                 // 2
      "   begin\n"                                                                                    // 3
      "      return (others => W = 0);\n"                                                             // 4
      "   end \"not\";\n"                                                                            // 5
      "   function Make (W : Word) return Integer is begin return Integer (W mod 2); end Make;\n"      // 6
      "   function Flip (W : Word) return Integer is\n"                                                // 7
      "   begin\n"                                                                                    // 8
      "      return Make (not W) + Make (W => not W);\n"                                              // 9
      "   end Flip;\n"                                                                                // 10
      "end Gen_Word;\n");
  Client C("OperandSigns");
  Connect(C, {"gen_word.adb"});
  const Place Make_Place{"gen_word.adb", 6, "Make"};
  for (const int Nth : {1, 2}) {
    EXPECT_EQ(Ask_At(C, "R", {"gen_word.adb", 9, "Make", Nth}),
              (std::vector<std::string>{Location(Make_Place), "."}))
        << Nth;
  }
}

}  // namespace
