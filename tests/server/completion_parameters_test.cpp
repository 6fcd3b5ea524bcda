// L at a parameter of a subprogram that has a completion, end to end
// (ada95-server as a child process): the body repeats the profile, and its
// parameter of a name is the declaration's parameter of that name, so L at
// either lists the uses of both (named associations in calls included),
// while R at a use keeps answering the parameter it names. An entry's
// accept statements repeat its profile in the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;
using Replies = std::vector<std::string>;

const std::string Spec =
    "package CP is\n"
    "   type Pair is record V : Integer; end record;\n"
    "   procedure Run (Total : in out Integer; Listener : Integer);\n"
    "   function \"+\" (Left, Right : Pair) return Pair;\n"
    "   procedure Put (Item : Integer);\n"
    "   procedure Put (Item : Boolean);\n"
    "   generic\n"
    "      type Element is private;\n"
    "   procedure Swap (A, B : in out Element);\n"
    "   protected Guard is\n"
    "      entry Take (Amount : Integer);\n"
    "   private\n"
    "      Held : Integer := 0;\n"
    "   end Guard;\n"
    "   procedure Same (Width : Integer);\n"
    "end CP;\n";

const std::string Body =
    "package body CP is\n"
    "   procedure Run (Total : in out Integer; Listener : Integer) is\n"
    "   begin\n"
    "      Total := Total + Listener;\n"
    "   end Run;\n"
    "   function \"+\" (Left, Right : Pair) return Pair is\n"
    "   begin\n"
    "      return (V => Left.V + Right.V);\n"
    "   end \"+\";\n"
    "   procedure Put (Item : Integer) is\n"
    "      Copy : Integer := Item;\n"
    "   begin\n"
    "      Run (Total => Copy, Listener => Item);\n"
    "   end Put;\n"
    "   procedure Put (Item : Boolean) is\n"
    "   begin\n"
    "      if Item then\n"
    "         Put (Item => 1);\n"
    "      end if;\n"
    "   end Put;\n"
    "   procedure Swap (A, B : in out Element) is\n"
    "      C : constant Element := A;\n"
    "   begin\n"
    "      A := B;\n"
    "      B := C;\n"
    "   end Swap;\n"
    "   protected body Guard is\n"
    "      entry Take (Amount : Integer) when True is\n"
    "      begin\n"
    "         Held := Held + Amount;\n"
    "      end Take;\n"
    "   end Guard;\n"
    "   procedure Local (Depth : Integer);\n"
    "   procedure Local (Depth : Integer) is\n"
    "   begin\n"
    "      Put (Depth);\n"
    "   end Local;\n"
    "   procedure Other (Width : Integer) is\n"
    "   begin\n"
    "      Local (Depth => Width);\n"
    "   end Other;\n"
    "   procedure Same (Width : Integer) renames Other;\n"
    "end CP;\n";

const std::string User =
    "with CP;\n"
    "procedure CPUser is\n"
    "   V : Integer := 0;\n"
    "   P : CP.Pair := (V => 1);\n"
    "   use type CP.Pair;\n"
    "begin\n"
    "   CP.Run (Listener => 1, Total => V);\n"
    "   P := CP.\"+\" (Left => P, Right => P);\n"
    "   CP.Put (Item => True);\n"
    "   CP.Guard.Take (Amount => V);\n"
    "   CP.Same (Width => V);\n"
    "end CPUser;\n";

// A parameter in a declaration, the same in its completion, and the uses of
// either.
struct Parameter_Parts {
  std::string What;
  Place Declaration;
  Place Completion;
  std::vector<Place> Uses;
};

class Completion_Parameters_Test : public Testing::Placed_Tree {
 protected:
  Completion_Parameters_Test() : Placed_Tree("Parameters") {}
  void SetUp() override {
    Placed_Tree::SetUp();
    Put("cp.ads", Spec);
    Put("cp.adb", Body);
    Put("cpuser.adb", User);
  }
};

// Every kind of profile the model completes: a procedure, an operator, two
// overloads of one name (whose parameters of one name stay apart), a generic
// procedure, a protected entry and its entry body, a renaming-as-body, and a
// subprogram declared and completed in the package body.
TEST_F(Completion_Parameters_Test, ADeclarationsParameterIsItsCompletions) {
  Client C("Parameters");
  Connect(C, {"cpuser.adb", "cp.adb"});
  const std::vector<Parameter_Parts> Rows{
      {"Run.Total",
       {"cp.ads", 3, "Total"},
       {"cp.adb", 2, "Total"},
       {{"cp.adb", 4, "Total"}, {"cp.adb", 4, "Total", 2}, {"cp.adb", 13, "Total"}, {"cpuser.adb", 7, "Total"}}},
      {"Run.Listener",
       {"cp.ads", 3, "Listener"},
       {"cp.adb", 2, "Listener"},
       {{"cp.adb", 4, "Listener"}, {"cp.adb", 13, "Listener"}, {"cpuser.adb", 7, "Listener"}}},
      {"\"+\".Right", {"cp.ads", 4, "Right"}, {"cp.adb", 6, "Right"}, {{"cp.adb", 8, "Right"}, {"cpuser.adb", 8, "Right"}}},
      {"Put (Integer).Item",
       {"cp.ads", 5, "Item"},
       {"cp.adb", 10, "Item"},
       {{"cp.adb", 11, "Item"}, {"cp.adb", 13, "Item"}, {"cp.adb", 18, "Item"}}},
      {"Put (Boolean).Item",
       {"cp.ads", 6, "Item"},
       {"cp.adb", 15, "Item"},
       {{"cp.adb", 17, "Item"}, {"cpuser.adb", 9, "Item"}}},
      {"Swap.A", {"cp.ads", 9, "A"}, {"cp.adb", 21, "A"}, {{"cp.adb", 22, "A"}, {"cp.adb", 24, "A"}}},
      {"Guard.Take.Amount",
       {"cp.ads", 11, "Amount"},
       {"cp.adb", 28, "Amount"},
       {{"cp.adb", 30, "Amount"}, {"cpuser.adb", 10, "Amount"}}},
      {"Same.Width", {"cp.ads", 15, "Width"}, {"cp.adb", 42, "Width"}, {{"cpuser.adb", 11, "Width"}}},
      {"Local.Depth", {"cp.adb", 33, "Depth"}, {"cp.adb", 34, "Depth"}, {{"cp.adb", 36, "Depth"}, {"cp.adb", 40, "Depth"}}},
  };
  for (const Parameter_Parts& Row : Rows) {
    const Replies Uses = Sorted_Locations(Row.Uses);
    EXPECT_EQ(L(C, Row.Declaration), Uses) << Row.What << ": L at the declaration's parameter";
    EXPECT_EQ(L(C, Row.Completion), Uses) << Row.What << ": L at the completion's parameter";
  }
  // A body that completes nothing: its own uses alone.
  EXPECT_EQ(L(C, {"cp.adb", 38, "Width"}), Sorted_Locations({{"cp.adb", 40, "Width"}}));
  // R keeps naming the parameter of the part a use sees.
  EXPECT_EQ(Ask_At(C, "R", {"cp.adb", 4, "Listener"}), (Replies{Location({"cp.adb", 2, "Listener"}), "."}));
  EXPECT_EQ(Ask_At(C, "R", {"cpuser.adb", 7, "Listener"}), (Replies{Location({"cp.ads", 3, "Listener"}), "."}));
}

// Only the units already loaded count: with the body not read, L at the
// declaration's parameter lists the calls of the other units alone.
TEST_F(Completion_Parameters_Test, OnlyLoadedCompletionsCount) {
  Client C("Parameters");
  Connect(C, {"cpuser.adb"});
  EXPECT_EQ(L(C, {"cp.ads", 3, "Listener"}), Sorted_Locations({{"cpuser.adb", 7, "Listener"}}));
  EXPECT_EQ(C.Request("S " + Path("cp.adb")), (Replies{"No errors found", "."}));
  EXPECT_EQ(L(C, {"cp.ads", 3, "Listener"}),
            Sorted_Locations({{"cp.adb", 4, "Listener"}, {"cp.adb", 13, "Listener"}, {"cpuser.adb", 7, "Listener"}}));
}

// An entry's parameter and the parameter of that name in each accept
// statement of the entry are one, as a subprogram's and its body's are (RM
// 9.5.2, 8.3): L at any of them lists the uses inside every accept of the
// entry (of a family's member too) and the named associations of the calls;
// an accept of another entry, with a parameter of the same name, stays
// apart. R inside an accept keeps answering the accept's own parameter.
TEST_F(Completion_Parameters_Test, AnEntrysParameterIsItsAcceptsParameter) {
  Put("socks.ads",
      "package Socks is\n"                                                 // 1
      "   type Socket_FD is new Integer;\n"                                // 2
      "   task Server is\n"                                                // 3
      "      entry Start (FD : Socket_FD);\n"                              // 4
      "      entry Read (1 .. 2) (Count : Natural);\n"                     // 5
      "      entry Stop (FD : Socket_FD);\n"                               // 6
      "   end Server;\n"                                                   // 7
      "end Socks;\n");
  Put("socks.adb",
      "package body Socks is\n"                                            // 1
      "   task body Server is\n"                                           // 2
      "      Sock : Socket_FD := 0;\n"                                     // 3
      "      Total : Natural := 0;\n"                                      // 4
      "   begin\n"                                                         // 5
      "      accept Start (FD : Socket_FD) do\n"                           // 6
      "         Sock := FD;\n"                                             // 7
      "      end Start;\n"                                                 // 8
      "      select\n"                                                     // 9
      "         accept Start (FD : Socket_FD) do\n"                        // 10
      "            Sock := FD + 1;\n"                                      // 11
      "         end Start;\n"                                              // 12
      "      or\n"                                                         // 13
      "         accept Read (1) (Count : Natural) do\n"                    // 14
      "            Total := Count;\n"                                      // 15
      "         end Read;\n"                                               // 16
      "      or\n"                                                         // 17
      "         accept Stop (FD : Socket_FD);\n"                           // 18
      "      end select;\n"                                                // 19
      "   end Server;\n"                                                   // 20
      "end Socks;\n");
  Put("sockuser.adb",
      "with Socks;\n"                                                      // 1
      "procedure Sockuser is\n"                                            // 2
      "begin\n"                                                            // 3
      "   Socks.Server.Start (FD => 3);\n"                                 // 4
      "   Socks.Server.Read (2) (Count => 1);\n"                           // 5
      "end Sockuser;\n");
  Client C("Parameters");
  Connect(C, {"sockuser.adb", "socks.adb"});
  const Replies Start_Uses = Sorted_Locations({{"socks.adb", 7, "FD"}, {"socks.adb", 11, "FD"}, {"sockuser.adb", 4, "FD"}});
  const Replies Read_Uses = Sorted_Locations({{"socks.adb", 15, "Count"}, {"sockuser.adb", 5, "Count"}});
  const struct {
    Place At;
    const Replies& Uses;
  } Rows[] = {
      {{"socks.ads", 4, "FD"}, Start_Uses},   {{"socks.adb", 6, "FD"}, Start_Uses},
      {{"socks.adb", 10, "FD"}, Start_Uses},  {{"socks.ads", 5, "Count"}, Read_Uses},
      {{"socks.adb", 14, "Count"}, Read_Uses}, {{"socks.ads", 6, "FD"}, Replies{}},
      {{"socks.adb", 18, "FD"}, Replies{}},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(L(C, Row.At), Row.Uses) << Row.At.File << " line " << Row.At.Line;
  }
  EXPECT_EQ(Ask_At(C, "R", {"socks.adb", 7, "FD"}), (Replies{Location({"socks.adb", 6, "FD"}), "."}));
  EXPECT_EQ(Ask_At(C, "R", {"socks.adb", 11, "FD"}), (Replies{Location({"socks.adb", 10, "FD"}), "."}));
}

}  // namespace
