// L and A over declarations and their completions, end to end (ada95-server
// as a child process): a use of a completion (a body, a full type, a full
// constant) is a use of the declaration it completes, so A does not list the
// declaration, and L at either part lists the uses of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

using Testing::Place;

// A declaration, its completion and every use of either.
struct Parts {
  std::string What;
  Place Declaration;
  Place Completion;
  std::vector<Place> Uses;
};

class Completion_Uses_Test : public Testing::Placed_Tree {
 protected:
  Completion_Uses_Test() : Placed_Tree("Completions") {}
  // L at both parts of each row lists the row's uses; A on A_Of lists
  // exactly Unused (no part of a row).
  void Check(Client& C, const std::vector<Parts>& Rows, const std::string& A_Of, const std::vector<Place>& Unused) {
    for (const Parts& Row : Rows) {
      const Replies Uses = Sorted_Locations(Row.Uses);
      EXPECT_EQ(L(C, Row.Declaration), Uses) << Row.What << ": L at the declaration";
      EXPECT_EQ(L(C, Row.Completion), Uses) << Row.What << ": L at the completion";
    }
    EXPECT_EQ(Sorted_Lines(C.Request("A " + Path(A_Of))), Sorted_Locations(Unused)) << "A " << A_Of;
  }

  // R at each row's declaration answers its completion, and R at the
  // completion answers the declaration.
  void Check_Linked(Client& C, const std::vector<Parts>& Rows) const {
    for (const Parts& Row : Rows) {
      EXPECT_EQ(R(C, Row.Declaration), (Replies{Location(Row.Completion), "."})) << Row.What << ": R at the declaration";
      EXPECT_EQ(R(C, Row.Completion), (Replies{Location(Row.Declaration), "."})) << Row.What << ": R at the completion";
    }
  }
  Replies R(Client& C, const Place& P) const { return Ask_At(C, "R", P); }
};

// A procedure of a package specification called only in the package body,
// after its own body (so the call denotes the body), and one called from
// another unit: A on any of the three units lists nothing, and L at
// either part lists the calls.
TEST_F(Completion_Uses_Test, ADeclarationUsedInItsOwnBody) {
  Put("lp.ads", "package LP is procedure P; procedure Q; end LP;\n");
  Put("lp.adb",
      "package body LP is\n   procedure P is begin null; end P;\n   procedure Q is begin P; end Q;\nend LP;\n");
  Put("lmain.adb", "with LP; procedure LMain is begin LP.Q; end LMain;\n");
  Client C("Completions");
  Connect(C, {"lp.adb", "lmain.adb"});
  for (const std::string File : {"lp.ads", "lp.adb", "lmain.adb"}) {
    EXPECT_EQ(C.Request("A " + Path(File)), End) << File;
  }
  Check(C,
        {{"P", {"lp.ads", 1, "P"}, {"lp.adb", 2, "P"}, {{"lp.adb", 3, "P"}}},
         // The body of Q lies in the body of LP; the call in another unit.
         {"Q", {"lp.ads", 1, "Q"}, {"lp.adb", 3, "Q"}, {{"lmain.adb", 1, "Q"}}},
         // The with clause, and the prefix of LP.Q.
         {"LP", {"lp.ads", 1, "LP"}, {"lp.adb", 1, "LP"}, {{"lmain.adb", 1, "LP"}, {"lmain.adb", 1, "LP", 2}}}},
        "lmain.adb", {});
  // A use, and the name after "end", are no defining names: nothing.
  EXPECT_EQ(L(C, {"lp.adb", 3, "P"}), Replies{});
  EXPECT_EQ(L(C, {"lp.adb", 2, "P", 2}), Replies{});
}

// Every kind of completion the model links, in a specification completed in
// its body (another unit) and inside one subprogram body. Each declaration
// is used only through its completion, or through both.
TEST_F(Completion_Uses_Test, EveryKindOfCompletion) {
  Put("ck.ads",
      "package CK is\n"
      "   type Priv is private;\n"
      "   type Lim;\n"
      "   type Lim_Ptr is access Lim;\n"
      "   type Lim is record X : Integer; end record;\n"
      "   Deferred : constant Priv;\n"
      "   task Worker is\n"
      "      entry Start;\n"
      "   end Worker;\n"
      "   protected Guard is\n"
      "      entry Wait;\n"
      "      entry Again;\n"
      "      procedure Signal;\n"
      "   private\n"
      "      Open : Boolean := False;\n"
      "   end Guard;\n"
      "   task type Worker_Type;\n"
      "   package Inner is\n"
      "      procedure Run;\n"
      "   end Inner;\n"
      "   procedure Proc;\n"
      "   procedure Last;\n"
      "private\n"
      "   type Priv is new Integer;\n"
      "   Deferred : constant Priv := 0;\n"
      "   type Hidden;\n"
      "   type Hidden_Ptr is access Hidden;\n"
      "end CK;\n");
  Put("ck.adb",
      "package body CK is\n"
      "   type Hidden is record Y : Integer; end record;\n"
      "   H : Hidden;\n"
      "   task body Worker is\n"
      "   begin\n"
      "      accept Start;\n"
      "   end Worker;\n"
      "   protected body Guard is\n"
      "      entry Wait when Open is\n"
      "      begin\n"
      "         null;\n"
      "      end Wait;\n"
      "      procedure Signal is\n"
      "      begin\n"
      "         Open := True;\n"
      "      end Signal;\n"
      "      entry Again when Wait'Count = 0 is\n"
      "      begin\n"
      "         Signal;\n"
      "      end Again;\n"
      "   end Guard;\n"
      "   task body Worker_Type is\n"
      "   begin\n"
      "      null;\n"
      "   end Worker_Type;\n"
      "   W : Worker_Type;\n"
      "   package body Inner is\n"
      "      procedure Run is\n"
      "      begin\n"
      "         null;\n"
      "      end Run;\n"
      "   end Inner;\n"
      "   procedure Proc is\n"
      "      V : Priv := Deferred;\n"
      "      L : Lim;\n"
      "      G : Integer := Guard'Size;\n"
      "   begin\n"
      "      if Worker'Terminated then\n"
      "         Inner.Run;\n"
      "      end if;\n"
      "      H.Y := 1;\n"
      "   end Proc;\n"
      "   procedure Last is\n"
      "   begin\n"
      "      Proc;\n"
      "   end Last;\n"
      "end CK;\n");
  Put("ckuser.adb", "with CK;\nprocedure CKUser is\nbegin\n   CK.Last;\nend CKUser;\n");
  Put("locmain.adb",
      "procedure LocMain is\n"
      "   task type TT;\n"
      "   task Single;\n"
      "   procedure Early;\n"
      "   package Pk is\n"
      "      type Priv is private;\n"
      "      C : constant Priv;\n"
      "      procedure Op;\n"
      "   private\n"
      "      type Priv is new Integer;\n"
      "      C : constant Priv := 0;\n"
      "   end Pk;\n"
      "   task body TT is\n"
      "   begin\n"
      "      null;\n"
      "   end TT;\n"
      "   task body Single is\n"
      "   begin\n"
      "      null;\n"
      "   end Single;\n"
      "   procedure Early is\n"
      "   begin\n"
      "      null;\n"
      "   end Early;\n"
      "   package body Pk is\n"
      "      procedure Op is\n"
      "         X : Priv := C;\n"
      "      begin\n"
      "         null;\n"
      "      end Op;\n"
      "   end Pk;\n"
      "   T : TT;\n"
      "begin\n"
      "   Early;\n"
      "   Pk.Op;\n"
      "   if Single'Terminated then\n"
      "      null;\n"
      "   end if;\n"
      "end LocMain;\n");
  Client C("Completions");
  Connect(C, {"ck.adb", "ckuser.adb", "locmain.adb"});
  Check(C,
        {{"private type and full view", {"ck.ads", 2, "Priv"}, {"ck.ads", 24, "Priv"},
          {{"ck.ads", 6, "Priv"}, {"ck.ads", 25, "Priv"}, {"ck.adb", 34, "Priv"}}},
         {"incomplete type and full type", {"ck.ads", 3, "Lim"}, {"ck.ads", 5, "Lim"},
          {{"ck.ads", 4, "Lim"}, {"ck.adb", 35, "Lim"}}},
         {"deferred constant", {"ck.ads", 6, "Deferred"}, {"ck.ads", 25, "Deferred"}, {{"ck.adb", 34, "Deferred"}}},
         {"incomplete type of the private part, full type in the body", {"ck.ads", 26, "Hidden"},
          {"ck.adb", 2, "Hidden"}, {{"ck.ads", 27, "Hidden"}, {"ck.adb", 3, "Hidden"}}},
         {"single task", {"ck.ads", 7, "Worker"}, {"ck.adb", 4, "Worker"}, {{"ck.adb", 38, "Worker"}}},
         {"single protected object", {"ck.ads", 10, "Guard"}, {"ck.adb", 8, "Guard"}, {{"ck.adb", 36, "Guard"}}},
         {"entry body", {"ck.ads", 11, "Wait"}, {"ck.adb", 9, "Wait"}, {{"ck.adb", 17, "Wait"}}},
         {"protected procedure", {"ck.ads", 13, "Signal"}, {"ck.adb", 13, "Signal"}, {{"ck.adb", 19, "Signal"}}},
         {"task type", {"ck.ads", 17, "Worker_Type"}, {"ck.adb", 22, "Worker_Type"}, {{"ck.adb", 26, "Worker_Type"}}},
         {"nested package", {"ck.ads", 18, "Inner"}, {"ck.adb", 27, "Inner"}, {{"ck.adb", 39, "Inner"}}},
         {"procedure of a nested package", {"ck.ads", 19, "Run"}, {"ck.adb", 28, "Run"}, {{"ck.adb", 39, "Run"}}},
         {"procedure", {"ck.ads", 21, "Proc"}, {"ck.adb", 33, "Proc"}, {{"ck.adb", 45, "Proc"}}},
         {"procedure called from another unit", {"ck.ads", 22, "Last"}, {"ck.adb", 43, "Last"},
          {{"ckuser.adb", 4, "Last"}}},
         {"library package",
          {"ck.ads", 1, "CK"},
          {"ck.adb", 1, "CK"},
          {{"ckuser.adb", 1, "CK"}, {"ckuser.adb", 4, "CK"}}}},
        "ck.adb",
        {{"ck.ads", 4, "Lim_Ptr"}, {"ck.ads", 5, "X"}, {"ck.ads", 12, "Again"}, {"ck.ads", 27, "Hidden_Ptr"},
         {"ck.adb", 34, "V"}, {"ck.adb", 35, "L"}, {"ck.adb", 36, "G"}});
  Check(C,
        {{"task type", {"locmain.adb", 2, "TT"}, {"locmain.adb", 13, "TT"}, {{"locmain.adb", 32, "TT"}}},
         {"single task", {"locmain.adb", 3, "Single"}, {"locmain.adb", 17, "Single"}, {{"locmain.adb", 36, "Single"}}},
         {"procedure", {"locmain.adb", 4, "Early"}, {"locmain.adb", 21, "Early"}, {{"locmain.adb", 34, "Early"}}},
         {"package", {"locmain.adb", 5, "Pk"}, {"locmain.adb", 25, "Pk"}, {{"locmain.adb", 35, "Pk"}}},
         {"private type", {"locmain.adb", 6, "Priv"}, {"locmain.adb", 10, "Priv"},
          {{"locmain.adb", 7, "Priv"}, {"locmain.adb", 11, "Priv"}, {"locmain.adb", 27, "Priv"}}},
         {"deferred constant", {"locmain.adb", 7, "C"}, {"locmain.adb", 11, "C"}, {{"locmain.adb", 27, "C"}}},
         {"procedure of a package", {"locmain.adb", 8, "Op"}, {"locmain.adb", 26, "Op"}, {{"locmain.adb", 35, "Op"}}}},
        "locmain.adb", {{"locmain.adb", 27, "X"}});
}

// A renaming in the body completes a declaration of the specification as a
// body does: R at either names the other, and L and A count them as one.
// Functions, procedures, an operator, a procedure of a nested package and
// one declared in the private part.
TEST_F(Completion_Uses_Test, RenamingsAsBodies) {
  Put("rn.ads",
      "package Rn is\n"
      "   function Get return Integer;\n"
      "   function Max return Integer;\n"
      "   procedure Put (X : Integer);\n"
      "   procedure Show (X : Integer);\n"
      "   type T is range 0 .. 10;\n"
      "   function Add (L, R : T) return T;\n"
      "   function \"+\" (L, R : T) return T;\n"
      "   package Inner is\n"
      "      procedure Run;\n"
      "      procedure Go;\n"
      "   end Inner;\n"
      "   procedure Call_Hidden;\n"
      "private\n"
      "   procedure Hidden;\n"
      "end Rn;\n");
  Put("rn.adb",
      "package body Rn is\n"
      "   function Get return Integer is begin return 1; end Get;\n"
      "   function Max return Integer renames Get;\n"
      "   procedure Put (X : Integer) is begin if X = 0 then null; end if; end Put;\n"
      "   procedure Show (X : Integer) renames Put;\n"
      "   function Add (L, R : T) return T is begin return T'Max (L, R); end Add;\n"
      "   function \"+\" (L, R : T) return T renames Add;\n"
      "   package body Inner is\n"
      "      procedure Run is begin null; end Run;\n"
      "      procedure Go renames Run;\n"
      "   end Inner;\n"
      "   procedure Hidden renames Inner.Run;\n"
      "   procedure Call_Hidden is begin Hidden; end Call_Hidden;\n"
      "end Rn;\n");
  Put("rn_user.adb",
      "with Rn;\n"
      "procedure Rn_User is\n"
      "   X : Integer := Rn.Max;\n"
      "   Y : Rn.T := Rn.\"+\" (1, 2);\n"
      "begin\n"
      "   Rn.Show (X + Integer (Y));\n"
      "   Rn.Inner.Go;\n"
      "   Rn.Call_Hidden;\n"
      "end Rn_User;\n");
  Client C("Completions");
  Connect(C, {"rn_user.adb"});
  const std::vector<Parts> Rows{
      {"function", {"rn.ads", 3, "Max"}, {"rn.adb", 3, "Max"}, {{"rn_user.adb", 3, "Max"}}},
      {"procedure", {"rn.ads", 5, "Show"}, {"rn.adb", 5, "Show"}, {{"rn_user.adb", 6, "Show"}}},
      {"operator", {"rn.ads", 8, "\"+\""}, {"rn.adb", 7, "\"+\""}, {{"rn_user.adb", 4, "\"+\""}}},
      {"procedure of a nested package", {"rn.ads", 11, "Go"}, {"rn.adb", 10, "Go"}, {{"rn_user.adb", 7, "Go"}}},
      {"procedure of the private part", {"rn.ads", 15, "Hidden"}, {"rn.adb", 12, "Hidden"}, {{"rn.adb", 13, "Hidden"}}}};
  Check_Linked(C, Rows);
  Check(C, Rows, "rn_user.adb", {});
}

// A renaming in the private part completes a declaration of the visible
// part as one in the body does, whether its target's unit is not on the
// path (OSL) or read (Near).
TEST_F(Completion_Uses_Test, RenamingsAsBodiesInAPrivatePart) {
  Put("near.ads", "package Near is\n   procedure Reset;\nend Near;\n");
  Put("pr.ads",
      "with OSL;\n"                                               // 1
      "with Near;\n"                                              // 2
      "package Pr is\n"                                           // 3
      "   function Errno return Integer;\n"                       // 4
      "   procedure Reset;\n"                                     // 5
      "   procedure Check;\n"                                     // 6
      "private\n"                                                 // 7
      "   function Errno return Integer renames OSL.Errno;\n"     // 8
      "   procedure Reset renames Near.Reset;\n"                  // 9
      "end Pr;\n");
  Put("pr.adb",
      "package body Pr is\n"                                      // 1
      "   procedure Check is\n"                                   // 2
      "      E : Integer := Errno;\n"                             // 3
      "   begin\n"                                                // 4
      "      E := E + 1;\n"                                       // 5
      "   end Check;\n"                                           // 6
      "end Pr;\n");
  Put("pr_user.adb",
      "with Pr;\n"                                                // 1
      "procedure Pr_User is\n"                                    // 2
      "   E : constant Integer := Pr.Errno;\n"                    // 3
      "begin\n"                                                   // 4
      "   Pr.Reset;\n"                                            // 5
      "   if E = 0 then\n"                                        // 6
      "      Pr.Check;\n"                                         // 7
      "   end if;\n"                                              // 8
      "end Pr_User;\n");
  Client C("Completions");
  Connect(C);
  EXPECT_EQ(First_Line(C, Path("pr_user.adb")), "No errors found");
  EXPECT_EQ(First_Line(C, Path("pr.adb")), "No errors found");
  const std::vector<Parts> Rows{
      {"a function renaming one of a unit not read",
       {"pr.ads", 4, "Errno"},
       {"pr.ads", 8, "Errno"},
       {{"pr.adb", 3, "Errno"}, {"pr_user.adb", 3, "Errno"}}},
      {"a procedure renaming one of a unit read",
       {"pr.ads", 5, "Reset"},
       {"pr.ads", 9, "Reset"},
       {{"pr_user.adb", 5, "Reset"}}}};
  Check_Linked(C, Rows);
  Check(C, Rows, "pr_user.adb", {});
  EXPECT_EQ(Sorted_Lines(C.Request("A " + Path("pr.ads"))), Replies{});
}

// A body beside a use of a package completes its declaration whatever that
// package's own use clauses make visible inside it: a use clause reaches no
// further than its own region (a context clause's, the unit), so System's
// "<" on Address, used in a child's context clause or visible part or in a
// nested package, is not among what the parent's body sees through a use
// of them.
TEST_F(Completion_Uses_Test, CompletionsBesideAUseOfAPackageThatUsesAnother) {
  const auto Spec = [](const std::string& Unit) {
    return "package " + Unit +
           " is\n"
           "   type Set is private;\n"
           "   function \"+\" (L, R : Set) return Set;\n"
           "   function \"<\" (L, R : Set) return Boolean;\n"
           "private\n"
           "   type Set is mod 256;\n"
           "end " +
           Unit + ";\n";
  };
  const std::string Bodies =
      "   function \"+\" (L, R : Set) return Set is begin return L or R; end \"+\";\n"
      "   function \"<\" (L, R : Set) return Boolean is\n"
      "   begin return (L and not R) = 0 and L /= R; end \"<\";\n";
  // A child whose context clause uses System.
  Put("sets.ads", Spec("Sets"));
  Put("sets-ct.ads", "with System; use System;\npackage Sets.Ct is\n   type Short is range -10 .. 10;\nend Sets.Ct;\n");
  Put("sets.adb", "with Sets.Ct;\npackage body Sets is\n   use Sets.Ct;\n" + Bodies + "end Sets;\n");
  // A child whose visible part uses System.
  Put("sets2.ads", Spec("Sets2"));
  Put("sets2-ct.ads", "with System;\npackage Sets2.Ct is\n   use System;\n   type Short is range -10 .. 10;\nend Sets2.Ct;\n");
  Put("sets2.adb", "with Sets2.Ct;\npackage body Sets2 is\n   use Sets2.Ct;\n" + Bodies + "end Sets2;\n");
  // A package of the body that uses System.
  Put("sets3.ads", Spec("Sets3"));
  Put("sets3.adb",
      "with System;\npackage body Sets3 is\n   package Inner is\n      use System;\n   end Inner;\n   use Inner;\n" +
          Bodies + "end Sets3;\n");
  Put("sets_user.adb",
      "with Sets, Sets2, Sets3;\n"
      "procedure Sets_User is\n"
      "   A : Sets.Set;\n"
      "   B : Sets2.Set;\n"
      "   C : Sets3.Set;\n"
      "begin\n"
      "   A := Sets.\"+\" (Sets.\"+\" (A, A), A);\n"
      "   B := Sets2.\"+\" (B, B);\n"
      "   C := Sets3.\"+\" (C, C);\n"
      "   if Sets.\"<\" (A, A) or Sets2.\"<\" (B, B) or Sets3.\"<\" (C, C) then\n"
      "      null;\n"
      "   end if;\n"
      "end Sets_User;\n");
  Client C("Completions");
  Connect(C, {"sets_user.adb"});
  const std::vector<Parts> Rows{
      {"context clause: +", {"sets.ads", 3, "\"+\""}, {"sets.adb", 4, "\"+\""},
       {{"sets_user.adb", 7, "\"+\""}, {"sets_user.adb", 7, "\"+\"", 2}}},
      {"context clause: <", {"sets.ads", 4, "\"<\""}, {"sets.adb", 5, "\"<\""}, {{"sets_user.adb", 10, "\"<\""}}},
      {"visible part: <", {"sets2.ads", 4, "\"<\""}, {"sets2.adb", 5, "\"<\""}, {{"sets_user.adb", 10, "\"<\"", 2}}},
      {"nested package: <", {"sets3.ads", 4, "\"<\""}, {"sets3.adb", 8, "\"<\""}, {{"sets_user.adb", 10, "\"<\"", 3}}}};
  Check_Linked(C, Rows);
  Check(C, Rows, "sets_user.adb", {{"sets-ct.ads", 3, "Short"}, {"sets2-ct.ads", 4, "Short"}});
}

}  // namespace
