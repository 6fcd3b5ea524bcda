// Calls whose callee is chosen among homographs by what surrounds the call,
// end to end (ada95-server as a child process): a call inside a
// subprogram's own body, where that subprogram is one homograph among the
// others, and a call whose name goes on after it (a selector, ".all"),
// which calls a function whose result has what follows, never a procedure,
// and among functions whose results both have the selected component, the
// one whose component has the expected type, whatever the order of the
// declarations. Each unit is clean under S, R at
// each call answers the homograph the compiler chooses, and A lists no
// function that such a call uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

// R at Call answers Declared.
struct Choice {
  Place Call;
  Place Declared;
  std::string Why;
};

class Call_Homographs_Test : public Testing::Placed_Tree {
 protected:
  Call_Homographs_Test() : Placed_Tree("CallHomographs") {}
  // S finds each of Clean clean, R at each call answers its choice, and A on
  // each of Clean lists none of Used.
  void Check(const std::vector<std::string>& Clean, const std::vector<Choice>& Choices,
             const std::vector<Place>& Used = {}) {
    Client C("CallHomographs");
    Use_Root_And_Predefined(C, Root);
    for (const std::string& File : Clean) EXPECT_EQ(First_Line(C, Path(File)), "No errors found") << File;
    for (const Choice& Each : Choices) {
      EXPECT_EQ(R(C, Path(Each.Call.File), Each.Call.Line, Column(Each.Call)), Location(Each.Declared))
          << Each.Call.Word << " on line " << Each.Call.Line << " of " << Each.Call.File << ": " << Each.Why;
    }
    for (const std::string& File : Clean) Expect_Unlisted(C, File, Used);
  }
};

// Inside a subprogram's body its own name is one homograph among the
// others: the actuals choose, whether the other homograph is use-visible,
// declared beside it or an instance of Unchecked_Deallocation, and whether
// the body completes a declaration of its own unit or of the specification.
// A call that does call the subprogram itself answers its body.
TEST_F(Call_Homographs_Test, OwnBodyIsOneHomographAmongOthers) {
  Put("bytes.ads",
      "package Bytes is\n"                                           // 1
      "   type Seq_Access is access String;\n"                       // 2
      "   procedure Free (X : in out Seq_Access);\n"                 // 3
      "   function Count (S : Seq_Access) return Integer;\n"         // 4
      "end Bytes;\n");
  Put("self_call.adb",
      "with Bytes; use Bytes;\n"                                     // 1
      "procedure Self_Call is\n"                                     // 2
      "   type Attribute is record\n"                                // 3
      "      URI : Seq_Access;\n"                                    // 4
      "   end record;\n"                                             // 5
      "   procedure Free (A : in out Attribute);\n"                  // 6
      "   function Count (N : Integer) return Integer;\n"            // 7
      "   procedure Free (A : in out Attribute) is\n"                // 8
      "   begin\n"                                                   // 9
      "      Free (A.URI);\n"                                        // 10
      "   end Free;\n"                                               // 11
      "   function Count (N : Integer) return Integer is\n"          // 12
      "   begin\n"                                                   // 13
      "      if N = 0 then\n"                                        // 14
      "         return Count (null);\n"                              // 15
      "      end if;\n"                                              // 16
      "      return Count (N - 1);\n"                                // 17
      "   end Count;\n"                                              // 18
      "   X : Attribute;\n"                                          // 19
      "begin\n"                                                      // 20
      "   Free (X);\n"                                               // 21
      "end Self_Call;\n");
  Put("pb.ads",
      "with Bytes; use Bytes;\n"                                     // 1
      "package PB is\n"                                              // 2
      "   type Attribute is record\n"                                // 3
      "      URI : Seq_Access;\n"                                    // 4
      "   end record;\n"                                             // 5
      "   procedure Free (A : in out Attribute);\n"                  // 6
      "end PB;\n");
  Put("pb.adb",
      "with Ada.Unchecked_Deallocation;\n"                           // 1
      "package body PB is\n"                                         // 2
      "   type Str_Access is access String;\n"                       // 3
      "   procedure Free is new Ada.Unchecked_Deallocation (String, Str_Access);\n"  // 4
      "   type Holder is record\n"                                   // 5
      "      S : Str_Access;\n"                                      // 6
      "   end record;\n"                                             // 7
      "   procedure Free (H : in out Holder);\n"                     // 8
      "   procedure Free (H : in out Holder) is\n"                   // 9
      "   begin\n"                                                   // 10
      "      Free (H.S);\n"                                          // 11
      "   end Free;\n"                                               // 12
      "   procedure Free (A : in out Attribute) is\n"                // 13
      "   begin\n"                                                   // 14
      "      Free (A.URI);\n"                                        // 15
      "   end Free;\n"                                               // 16
      "end PB;\n");
  Check({"self_call.adb", "pb.adb"},
        {{{"self_call.adb", 10, "Free"}, {"bytes.ads", 3, "Free"}, "A.URI is a Seq_Access, not an Attribute"},
         {{"self_call.adb", 15, "Count"}, {"bytes.ads", 4, "Count"}, "null is a Seq_Access"},
         {{"self_call.adb", 17, "Count"}, {"self_call.adb", 12, "Count"}, "a call of the body's own subprogram"},
         {{"self_call.adb", 21, "Free"}, {"self_call.adb", 6, "Free"}, "X is an Attribute"},
         {{"pb.adb", 11, "Free"}, {"pb.adb", 4, "Free"}, "the instance frees a Str_Access"},
         {{"pb.adb", 15, "Free"}, {"bytes.ads", 3, "Free"}, "A.URI is a Seq_Access"}});
}

// A function chosen by the selector after its call, inside the body of its
// homograph of the same profile: only the other one's result has the
// component.
TEST_F(Call_Homographs_Test, SelectorChoosesInsideOwnBody) {
  Put("sig.ads",
      "package Sig is\n"                                             // 1
      "   type Set is new Integer;\n"                                // 2
      "   type Timespec is new Integer;\n"                           // 3
      "   type Signal is new Integer;\n"                             // 4
      "   type Info is record\n"                                     // 5
      "      si_signo : Integer;\n"                                  // 6
      "   end record;\n"                                             // 7
      "   function Await (S : Set; T : Timespec) return Info;\n"     // 8
      "   function Await (S : Set; T : Timespec) return Signal;\n"   // 9
      "end Sig;\n");
  Put("sig.adb",
      "package body Sig is\n"                                        // 1
      "   function Await (S : Set; T : Timespec) return Info is\n"   // 2
      "   begin\n"                                                   // 3
      "      return (si_signo => Integer (S) + Integer (T));\n"      // 4
      "   end Await;\n"                                              // 5
      "   function Await (S : Set; T : Timespec) return Signal is\n" // 6
      "   begin\n"                                                   // 7
      "      return Signal (Await (S, T).si_signo);\n"               // 8
      "   end Await;\n"                                              // 9
      "end Sig;\n");
  Check({"sig.adb"},
        {{{"sig.adb", 8, "Await"}, {"sig.adb", 2, "Await"}, "only an Info has si_signo"},
         {{"sig.adb", 8, "si_signo"}, {"sig.ads", 6, "si_signo"}, "the component of the Info"}});
}

// A name that goes on after its call (".all", a selector, an entry of a
// task result) calls the function, never the procedure of the same
// parameters, in a statement as in an expression, the function declared
// before the procedure or after it; A lists neither the function nor the
// entry called through its result.
TEST_F(Call_Homographs_Test, NameGoingOnAfterTheCallCallsTheFunction) {
  const std::string Types =
      "   type Acc is access Integer;\n"                             // 2
      "   type Rec is record\n"                                      // 3
      "      W : Integer;\n"                                         // 4
      "   end record;\n"                                             // 5
      "   task type TT is\n"                                         // 6
      "      entry Start;\n"                                         // 7
      "   end TT;\n";                                                // 8
  const std::string Functions_First =
      "   function Get (N : Integer) return Acc;\n"                  // 9
      "   procedure Get (N : Integer);\n"                            // 10
      "   function Make (N : Integer) return Rec;\n"                 // 11
      "   procedure Make (N : Integer);\n"                           // 12
      "   function Get_Task (N : Integer) return TT;\n"              // 13
      "   procedure Get_Task (N : Integer);\n";                      // 14
  const std::string Procedures_First =
      "   procedure Get (N : Integer);\n"                            // 9
      "   function Get (N : Integer) return Acc;\n"                  // 10
      "   procedure Make (N : Integer);\n"                           // 11
      "   function Make (N : Integer) return Rec;\n"                 // 12
      "   procedure Get_Task (N : Integer);\n"                       // 13
      "   function Get_Task (N : Integer) return TT;\n";             // 14
  const std::string Bodies =
      "   Worker : TT;\n"                                            // 2
      "   task body TT is\n"                                         // 3
      "   begin\n"                                                   // 4
      "      accept Start;\n"                                        // 5
      "   end TT;\n"                                                 // 6
      "   function Get (N : Integer) return Acc is\n"                // 7
      "   begin\n"                                                   // 8
      "      return new Integer'(N);\n"                              // 9
      "   end Get;\n"                                                // 10
      "   procedure Get (N : Integer) is\n"                          // 11
      "   begin\n"                                                   // 12
      "      null;\n"                                                // 13
      "   end Get;\n"                                                // 14
      "   function Make (N : Integer) return Rec is\n"               // 15
      "   begin\n"                                                   // 16
      "      return (W => N);\n"                                     // 17
      "   end Make;\n"                                               // 18
      "   procedure Make (N : Integer) is\n"                         // 19
      "   begin\n"                                                   // 20
      "      null;\n"                                                // 21
      "   end Make;\n"                                               // 22
      "   function Get_Task (N : Integer) return TT is\n"            // 23
      "   begin\n"                                                   // 24
      "      return Worker;\n"                                       // 25
      "   end Get_Task;\n"                                           // 26
      "   procedure Get_Task (N : Integer) is\n"                     // 27
      "   begin\n"                                                   // 28
      "      null;\n"                                                // 29
      "   end Get_Task;\n";                                          // 30
  struct Order {
    std::string Unit;
    std::string Declarations;
    int Function_Line;  // of Get; Make's is 2 and Get_Task's 4 lines below
  };
  for (const Order& Each : {Order{"ord_fp", Functions_First, 9}, Order{"ord_pf", Procedures_First, 10}}) {
    SCOPED_TRACE(Each.Unit);
    const std::string User = "use_" + Each.Unit.substr(4);
    Put(Each.Unit + ".ads", "package " + Each.Unit + " is\n" + Types + Each.Declarations + "end " + Each.Unit + ";\n");
    Put(Each.Unit + ".adb", "package body " + Each.Unit + " is\n" + Bodies + "end " + Each.Unit + ";\n");
    Put(User + ".adb",
        "with " + Each.Unit + "; use " + Each.Unit + ";\n"           // 1
        "procedure " + User + " is\n"                                // 2
        "   X : Integer;\n"                                          // 3
        "begin\n"                                                    // 4
        "   Get (6).all := 7;\n"                                     // 5
        "   X := Make (1).W;\n"                                      // 6
        "   Get_Task (1).Start;\n"                                   // 7
        "end " + User + ";\n");
    const std::string Spec = Each.Unit + ".ads";
    const int F = Each.Function_Line;
    Check({User + ".adb"},
          {{{User + ".adb", 5, "Get"}, {Spec, F, "Get"}, ".all dereferences the function's access result"},
           {{User + ".adb", 6, "Make"}, {Spec, F + 2, "Make"}, "W is a component of the function's result"},
           {{User + ".adb", 6, "W"}, {Spec, 4, "W"}, "the component of Rec"},
           {{User + ".adb", 7, "Get_Task"}, {Spec, F + 4, "Get_Task"}, "Start is an entry of the function's task"},
           {{User + ".adb", 7, "Start"}, {Spec, 7, "Start"}, "the entry of the task returned"}},
          {{Spec, F, "Get"}, {Spec, F + 2, "Make"}, {Spec, F + 4, "Get_Task"}, {Spec, 7, "Start"}});
  }
}

// A component selected from the result of a call of an inherited function
// resolves in the result type; and a call of a function that a derived
// access type inherits, followed by a selector of the designated record's
// discriminant, answers the parent type's function.
TEST_F(Call_Homographs_Test, SelectorAfterInheritedFunction) {
  Put("base.ads",
      "package Base is\n"                                            // 1
      "   type Rec is record\n"                                      // 2
      "      Serial : Integer;\n"                                    // 3
      "   end record;\n"                                             // 4
      "   type T is tagged private;\n"                               // 5
      "   function The_ID (C : T) return Rec;\n"                     // 6
      "private\n"                                                    // 7
      "   type T is tagged record\n"                                 // 8
      "      X : Integer := 0;\n"                                    // 9
      "   end record;\n"                                             // 10
      "end Base;\n");
  Put("base-kid.ads",
      "package Base.Kid is\n"                                        // 1
      "   type T is new Base.T with private;\n"                      // 2
      "private\n"                                                    // 3
      "   type T is new Base.T with null record;\n"                  // 4
      "end Base.Kid;\n");
  Put("sel.adb",
      "with Base.Kid;\n"                                             // 1
      "procedure Sel is\n"                                           // 2
      "   C : Base.Kid.T;\n"                                         // 3
      "   N : Integer := Base.Kid.The_ID (C).Serial;\n"              // 4
      "begin\n"                                                      // 5
      "   N := Base.Kid.The_ID (C).Serial + N;\n"                    // 6
      "end Sel;\n");
  Put("acc.adb",
      "procedure Acc is\n"                                           // 1
      "   package P_D is\n"                                          // 2
      "      type Des (B : Boolean := True) is private;\n"           // 3
      "      function Create (B : Boolean) return Des;\n"            // 4
      "   private\n"                                                 // 5
      "      type Des (B : Boolean := True) is record\n"             // 6
      "         I : Integer := 2;\n"                                 // 7
      "      end record;\n"                                          // 8
      "   end P_D;\n"                                                // 9
      "   use P_D;\n"                                                // 10
      "   package P_P is\n"                                          // 11
      "      type Parent is access Des;\n"                           // 12
      "      function Create (B : Boolean; X : Parent) return Parent;\n"  // 13
      "   end P_P;\n"                                                // 14
      "   use P_P;\n"                                                // 15
      "   type T is new Parent;\n"                                   // 16
      "   X : T := null;\n"                                          // 17
      "   package body P_D is\n"                                     // 18
      "      function Create (B : Boolean) return Des is\n"          // 19
      "      begin\n"                                                // 20
      "         return (B => B, I => 1);\n"                          // 21
      "      end Create;\n"                                          // 22
      "   end P_D;\n"                                                // 23
      "   package body P_P is\n"                                     // 24
      "      function Create (B : Boolean; X : Parent) return Parent is\n"  // 25
      "      begin\n"                                                // 26
      "         return new Des'(Create (B));\n"                      // 27
      "      end Create;\n"                                          // 28
      "   end P_P;\n"                                                // 29
      "begin\n"                                                      // 30
      "   if Create (False, X) . B /= False then\n"                  // 31
      "      null;\n"                                                // 32
      "   end if;\n"                                                 // 33
      "end Acc;\n");
  Check({"sel.adb", "acc.adb"},
        {{{"sel.adb", 4, "The_ID"}, {"base.ads", 6, "The_ID"}, "Kid.T inherits The_ID"},
         {{"sel.adb", 4, "Serial"}, {"base.ads", 3, "Serial"}, "the component of the inherited function's Rec"},
         {{"sel.adb", 6, "Serial"}, {"base.ads", 3, "Serial"}, "the same in a statement's expression"},
         {{"acc.adb", 31, "Create"}, {"acc.adb", 13, "Create"}, "T inherits P_P's Create"}});
}

}  // namespace

// The same choice in a condition, which is Boolean: in if, elsif, while and
// exit when, an operand of "and then", "or else" and "not" each chooses the
// function of the Boolean component, in either declaration order. A
// relation is Boolean but its operands are not: before "=", "/=" or "in",
// in a condition and in an assignment alike, Boolean is not expected of the
// call. Before "in" the subtype mark's type is, whichever function is
// declared last; before "=" or "/=" a literal chooses nothing, so the Rec1
// function declared last stays chosen (with Rec2's declared last it is
// chosen there, as before). A lists neither function that is chosen.
TEST_F(Call_Homographs_Test, SelectedComponentInAConditionIsBoolean) {
  for (const bool Rec1_First : {true, false}) {
    const std::string Unit = Rec1_First ? "cond_12" : "cond_21";
    SCOPED_TRACE(Unit);
    const std::string Func1 =
        "   function Func (I : Integer) return Rec1 is\n"
        "   begin\n"
        "      return (A => I);\n"
        "   end Func;\n";
    const std::string Func2 =
        "   function Func (I : Integer) return Rec2 is\n"
        "   begin\n"
        "      return (A => I > 0);\n"
        "   end Func;\n";
    const std::string File = Unit + ".adb";
    Put(File, "procedure " + Unit + " is\n"                      // 1
              "   type Rec1 is record\n"                          // 2
              "      A : Integer;\n"                              // 3
              "   end record;\n"                                  // 4
              "   type Rec2 is record\n"                          // 5
              "      A : Boolean;\n"                              // 6
              "   end record;\n" +                                // 7
              (Rec1_First ? Func1 + Func2 : Func2 + Func1) +      // 8 .. 15
              "   N : Integer := 0;\n"                            // 16
              "   B : Boolean;\n"                                 // 17
              "begin\n"                                           // 18
              "   if Func (1).A then\n"                           // 19
              "      N := 1;\n"                                   // 20
              "   elsif Func (2).A and then not Func (3).A then\n"  // 21
              "      N := 2;\n"                                   // 22
              "   end if;\n"                                      // 23
              "   while N < 9 or else Func (4).A loop\n"          // 24
              "      exit when Func (5).A;\n"                     // 25
              "      exit when Func (6).A = 7;\n"                 // 26
              "      N := N + 1;\n"                               // 27
              "   end loop;\n"                                    // 28
              "   if Func (7).A in Natural then\n"                // 29
              "      B := Func (8).A /= 0;\n"                     // 30
              "   end if;\n"                                      // 31
              "end " + Unit + ";\n");
    const int F1 = Rec1_First ? 8 : 12;  // Func of Rec1
    const int F2 = Rec1_First ? 12 : 8;
    // The call, whether Rec1's Integer A is chosen, whether in either order.
    const std::vector<std::tuple<Place, bool, bool>> Calls = {
        {{File, 19, "Func"}, false, true}, {{File, 21, "Func"}, false, true}, {{File, 21, "Func", 2}, false, true},
        {{File, 24, "Func"}, false, true}, {{File, 25, "Func"}, false, true}, {{File, 26, "Func"}, true, false},
        {{File, 29, "Func"}, true, true},  {{File, 30, "Func"}, true, false}};
    std::vector<Choice> Choices;
    for (const auto& [Call, Integer_A, Either_Order] : Calls) {
      if (!Either_Order && Rec1_First) continue;
      const Place Selector{File, Call.Line, "A", Call.Nth};
      Choices.push_back({Call, {File, Integer_A ? F1 : F2, "Func"}, Integer_A ? "Rec1's Integer A" : "Rec2's Boolean A"});
      Choices.push_back({Selector, {File, Integer_A ? 3 : 6, "A"}, "the component of the function chosen"});
    }
    Check({File}, Choices, {{File, F1, "Func"}, {File, F2, "Func"}});
  }
}

// Two functions of one profile whose results both have the component (or
// discriminant) that the selector after the call names: the component's type
// against the type expected of the whole name chooses, through an access
// result (with ".all" or without) too, whichever function is declared last.
// A lists neither the function nor the component so chosen.
TEST_F(Call_Homographs_Test, SelectedComponentTypeChoosesTheFunction) {
  const std::string Types =
      "   type Rec1 (D : Integer) is record\n"                       // 2
      "      A : Integer;\n"                                         // 3
      "   end record;\n"                                             // 4
      "   type Rec2 (D : Boolean) is record\n"                       // 5
      "      A : Boolean;\n"                                         // 6
      "   end record;\n"                                             // 7
      "   type Acc1 is access Rec1;\n"                               // 8
      "   type Acc2 is access Rec2;\n";                              // 9
  const std::string Bodies =
      "   function Func (I : Integer) return Rec1 is\n"              // 2
      "   begin\n"                                                   // 3
      "      return (D => I, A => I);\n"                             // 4
      "   end Func;\n"                                               // 5
      "   function Func (I : Integer) return Rec2 is\n"              // 6
      "   begin\n"                                                   // 7
      "      return (D => I > 0, A => I > 0);\n"                     // 8
      "   end Func;\n"                                               // 9
      "   function Ref (I : Integer) return Acc1 is\n"               // 10
      "   begin\n"                                                   // 11
      "      return new Rec1'(D => I, A => I);\n"                    // 12
      "   end Ref;\n"                                                // 13
      "   function Ref (I : Integer) return Acc2 is\n"               // 14
      "   begin\n"                                                   // 15
      "      return new Rec2'(D => I > 0, A => I > 0);\n"            // 16
      "   end Ref;\n";                                               // 17
  for (const bool Rec1_First : {true, false}) {
    const std::string Unit = Rec1_First ? "comp_12" : "comp_21";
    SCOPED_TRACE(Unit);
    const std::string Func1 = "   function Func (I : Integer) return Rec1;\n";
    const std::string Func2 = "   function Func (I : Integer) return Rec2;\n";
    const std::string Ref1 = "   function Ref (I : Integer) return Acc1;\n";
    const std::string Ref2 = "   function Ref (I : Integer) return Acc2;\n";
    Put(Unit + ".ads", "package " + Unit + " is\n" + Types +
                           (Rec1_First ? Func1 + Func2 + Ref1 + Ref2 : Func2 + Func1 + Ref2 + Ref1) +  // 10 .. 13
                           "end " + Unit + ";\n");
    Put(Unit + ".adb", "package body " + Unit + " is\n" + Bodies + "end " + Unit + ";\n");
    const std::string User = "use_" + Unit.substr(5);
    Put(User + ".adb",
        "with " + Unit + "; use " + Unit + ";\n"                     // 1
        "procedure " + User + " is\n"                                // 2
        "   N : Integer;\n"                                          // 3
        "   B : Boolean;\n"                                          // 4
        "begin\n"                                                    // 5
        "   N := Func (3).A;\n"                                      // 6
        "   B := Func (3).A;\n"                                      // 7
        "   N := Func (3).D;\n"                                      // 8
        "   B := Func (3).D;\n"                                      // 9
        "   N := Ref (3).all.A;\n"                                   // 10
        "   B := Ref (3).all.A;\n"                                   // 11
        "   N := Ref (3).A + Ref (3).D;\n"                           // 12
        "   B := Ref (3).D;\n"                                       // 13
        "end " + User + ";\n");
    const std::string Spec = Unit + ".ads";
    const std::string U = User + ".adb";
    const int F1 = Rec1_First ? 10 : 11;  // Func of Rec1; Ref of Acc1 2 lines below
    const int F2 = Rec1_First ? 11 : 10;
    Check({U},
          {{{U, 6, "Func"}, {Spec, F1, "Func"}, "Rec1's A is an Integer"},
           {{U, 6, "A"}, {Spec, 3, "A"}, "the component of Rec1"},
           {{U, 7, "Func"}, {Spec, F2, "Func"}, "Rec2's A is a Boolean"},
           {{U, 7, "A"}, {Spec, 6, "A"}, "the component of Rec2"},
           {{U, 8, "Func"}, {Spec, F1, "Func"}, "Rec1's discriminant is an Integer"},
           {{U, 8, "D"}, {Spec, 2, "D"}, "the discriminant of Rec1"},
           {{U, 9, "Func"}, {Spec, F2, "Func"}, "Rec2's discriminant is a Boolean"},
           {{U, 9, "D"}, {Spec, 5, "D"}, "the discriminant of Rec2"},
           {{U, 10, "Ref"}, {Spec, F1 + 2, "Ref"}, ".all, then Rec1's Integer A"},
           {{U, 10, "A"}, {Spec, 3, "A"}, "the component of the Rec1 designated"},
           {{U, 11, "Ref"}, {Spec, F2 + 2, "Ref"}, ".all, then Rec2's Boolean A"},
           {{U, 11, "A"}, {Spec, 6, "A"}, "the component of the Rec2 designated"},
           {{U, 12, "Ref"}, {Spec, F1 + 2, "Ref"}, "Rec1's A through the access result"},
           {{U, 12, "Ref", 2}, {Spec, F1 + 2, "Ref"}, "Rec1's D through the access result"},
           {{U, 13, "Ref"}, {Spec, F2 + 2, "Ref"}, "Rec2's D through the access result"}});
  }
  // The shape in one unit: A lists the Rec2 function, which nothing
  // calls, and not the Rec1 one that the call chooses.
  Put("sel.adb",
      "procedure Sel is\n"                                           // 1
      "   type Rec1 is record\n"                                     // 2
      "      A : Integer;\n"                                         // 3
      "   end record;\n"                                             // 4
      "   type Rec2 is record\n"                                     // 5
      "      A : Boolean;\n"                                         // 6
      "   end record;\n"                                             // 7
      "   function Func (I : Integer) return Rec1 is\n"              // 8
      "   begin\n"                                                   // 9
      "      return (A => I);\n"                                     // 10
      "   end Func;\n"                                               // 11
      "   function Func (I : Integer) return Rec2 is\n"              // 12
      "   begin\n"                                                   // 13
      "      return (A => I > 0);\n"                                 // 14
      "   end Func;\n"                                               // 15
      "   N : Integer;\n"                                            // 16
      "begin\n"                                                      // 17
      "   N := Func (3).A;\n"                                        // 18
      "end Sel;\n");
  Check({"sel.adb"},
        {{{"sel.adb", 18, "Func"}, {"sel.adb", 8, "Func"}, "Rec1's A is an Integer"},
         {{"sel.adb", 18, "A"}, {"sel.adb", 3, "A"}, "the component of Rec1"}},
        {{"sel.adb", 8, "Func"}, {"sel.adb", 3, "A"}});
  // A discriminant that only the newer function's result has.
  Put("getd.adb",
      "procedure Getd is\n"                                          // 1
      "   type Other is record\n"                                    // 2
      "      W : Integer;\n"                                         // 3
      "   end record;\n"                                             // 4
      "   type Rec (D : Integer) is record\n"                        // 5
      "      W : Integer;\n"                                         // 6
      "   end record;\n"                                             // 7
      "   function Get (N : Integer) return Other is\n"              // 8
      "   begin\n"                                                   // 9
      "      return (W => N);\n"                                     // 10
      "   end Get;\n"                                                // 11
      "   function Get (N : Integer) return Rec is\n"                // 12
      "   begin\n"                                                   // 13
      "      return (D => N, W => N);\n"                             // 14
      "   end Get;\n"                                                // 15
      "   N : Integer;\n"                                            // 16
      "begin\n"                                                      // 17
      "   N := Get (1).D;\n"                                         // 18
      "end Getd;\n");
  Check({"getd.adb"}, {{{"getd.adb", 18, "Get"}, {"getd.adb", 12, "Get"}, "only Rec has the discriminant D"},
                       {{"getd.adb", 18, "D"}, {"getd.adb", 5, "D"}, "the discriminant of Rec"}});
  Client C("CallHomographs");
  Use_Root_And_Predefined(C, Root);
  const std::vector<std::string> Unused = C.Request("A " + Path("sel.adb"));
  EXPECT_EQ(std::count(Unused.begin(), Unused.end(), Location({"sel.adb", 12, "Func"})), 1);
}

// The function that the selector chooses is not always the homograph whose
// actuals were read last: here the selected component's type (Child, where
// Root'Class is expected) is not the expected type itself, and the older
// homograph, tried after it, read the actual Red as its own formal's
// literal (Light's). The call chosen answers its actual as its own formal's
// type: Red is Color's. A lists neither the function nor the literal so
// chosen.
TEST_F(Call_Homographs_Test, TheChosenFunctionsActualsAreItsOwn) {
  Put("maker.adb",
      "procedure Maker is\n"                                         // 1
      "   type Root is tagged null record;\n"                      // 2
      "   type Child is new Root with null record;\n"              // 3
      "   type Color is (Red, Green);\n"                           // 4
      "   type Light is (Red, Amber);\n"                           // 5
      "   type Holder is record\n"                                 // 6
      "      C : Child;\n"                                         // 7
      "   end record;\n"                                           // 8
      "   type Other is record\n"                                  // 9
      "      C : Integer;\n"                                       // 10
      "   end record;\n"                                           // 11
      "   function Make (X : Light) return Other is\n"             // 12
      "   begin\n"                                                 // 13
      "      return (C => 0);\n"                                   // 14
      "   end Make;\n"                                             // 15
      "   function Make (X : Color) return Holder is\n"            // 16
      "   begin\n"                                                 // 17
      "      return (C => (null record));\n"                       // 18
      "   end Make;\n"                                             // 19
      "   Obj : Root'Class := Make (Red).C;\n"                     // 20
      "begin\n"                                                    // 21
      "   null;\n"                                                 // 22
      "end Maker;\n");
  const Place Color_Make{"maker.adb", 16, "Make"};
  const Place Color_Red{"maker.adb", 4, "Red"};
  Check({"maker.adb"},
        {{{"maker.adb", 20, "Make"}, Color_Make, "only Holder's C is of a type in Root'Class"},
         {{"maker.adb", 20, "Red"}, Color_Red, "the literal of the chosen function's formal"},
         {{"maker.adb", 20, "C"}, {"maker.adb", 7, "C"}, "the component of Holder"}},
        {Color_Make, Color_Red});
}
