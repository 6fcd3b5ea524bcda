// Statements end to end: procedure bodies of the test's own analysed by
// ada95-server (a child process), S's error lines and the log read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Statements_Test : public Testing::Served_Tree {
 protected:
  Statements_Test() : Served_Tree("Statements") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root(Testing::Empty_Standard);
  }
  void Write(const std::string& Name, const std::string& Text) const { Served_Tree::Write(Root / Name, Text); }

  // Writes the body of procedure Name (in name.adb, lower case) with
  // Statements between "begin" (line 2) and "end" and returns the file. A
  // style directive that Statements begin with heads the file (then
  // "begin" is line 3).
  std::string Body(const std::string& Name, std::string Statements) const {
    std::string Directive;
    if (Statements.rfind("-->", 0) == 0) {
      Directive = Statements.substr(0, Statements.find('\n') + 1);
      Statements.erase(0, Directive.size());
    }
    std::string File;
    for (const char C : Name) File += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    File += ".adb";
    Write(File, Directive + "procedure " + Name + " is\nbegin\n" + Statements + "\nend " + Name + ";\n");
    return (Root / File).string();
  }

  fs::path Root;
};

struct Snippet {
  const char* Statements;  // from line 3 on
  const char* Error;       // "none", or "Kind Words LINE/COLUMN"
};

// Statement forms and their first errors; a label, goto and requeue are
// logged as what is not implemented.
TEST_F(Statements_Test, SnippetsAnswerTheirFirstError) {
  const Snippet Snippets[] = {
      {"", "Syntax Error 4/1"},
      {"   pragma Page;", "none"},
      {"   null", "Syntax Error 4/1"},
      {"   null;\nexception\n", "Syntax Error 6/1"},
      {"   null;\nexception\n   when others | Program_Error => null;", "Syntax Error 5/16"},
      {"   null;\nexception\n   when others => null;\n   when others => null;", "Syntax Error 6/4"},
      {"   case 1 is\n      when others => null;\n      when 2 => null;\n   end case;", "Syntax Error 5/7"},
      {"   N : if", "Syntax Error 3/8"},
      {"   delay ;", "Syntax Error 3/10"},
      {"   abort ;", "Syntax Error 3/10"},
      {"   delay until T;\n   abort T, U;\n   Outer : loop exit Outer when 1; end loop Outer;", "none"},
      {"   if 1 then null; else null; elsif 2 then null; end if;", "Syntax Error 3/31"},
      {"   loop null; end loop X;", "Syntax Error 3/24"},
      {"   Outer : loop null; end loop Inner;", "Designator Expected 3/32"},
      {"   Blk : begin null; end Other;", "Designator Expected 3/26"},
      {"   Outer : loop null; end loop;", "Syntax Error 3/31"},
      {"   Outer : loop exit; end loop outer;", "none"},
      {"   <<L>> null;", "Not Implemented 3/4"},
      {"   goto L;", "Not Implemented 3/4"},
      {"   requeue E;", "Not Implemented 3/4"},
      {"   exit;\n   loop exit when 1; end loop;", "none"},
      {"   if 1 then null; elsif 2 then null; else null; end if;", "none"},
      {"--> Style : Quillmoor\n   outer : loop null; end loop;", "Style Error 4/4"},
      {"--> Style : Quillmoor\n   null;\nexception\n   when e : others => null;", "Style Error 6/9"},
      {"--> Style : Quillmoor\n   for i in 1 .. 2 loop null; end loop;", "Style Error 4/8"},
      {"--> Style : Quillmoor\n   Outer : loop null; end loop outer;", "none"},
  };
  {
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Root.string()), End);
  EXPECT_EQ(C.Request("E 1"), End);
  int N = 0;
  for (const Snippet& S : Snippets) {
    const std::string File = Body("M" + std::to_string(++N), S.Statements);
    EXPECT_EQ(First_Line(C, File), Error_Line(File, S.Error)) << S.Statements;
  }
  }
  Stop();
  for (const char* Record : {"!!! Start_Label", "!!! Is_Goto", "!!! Is_Requeue"}) {
    EXPECT_TRUE(Server->Logged(Record)) << Record;
  }
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// A named block is reported unused under the style NONE and born used under
// TAVISH; a named loop is reported under both.
TEST_F(Statements_Test, UnusedNamedBlocksAndLoops) {
  {
    Client C("Statements");
    EXPECT_EQ(C.Request("P " + Root.string()), End);
    EXPECT_EQ(C.Request("E 0"), End);
    for (const std::string Directive : {"", "--> Style : Tavish\n"}) {
      const std::string Name = Directive.empty() ? "None" : "Tavish";
      const std::string File =
          Body(Name, Directive + "   Blk : begin null; end Blk;\n   Outer : loop exit; end loop Outer;");
      const int First = Directive.empty() ? 3 : 4;
      const Replies Reply = C.Request("A " + File);
      const auto Lists = [&](int Line) {
        return std::find(Reply.begin(), Reply.end(), "> " + File + "/" + std::to_string(Line) + "/4") != Reply.end();
      };
      EXPECT_EQ(Lists(First), Directive.empty()) << Name << ": the block";
      EXPECT_TRUE(Lists(First + 1)) << Name << ": the loop";
    }
  }
}

// A body holding the statement forms, cut after each of its tokens: S
// answers an error line each time, no parse fails, the server serves on.
TEST_F(Statements_Test, CutOffBodies) {
  const std::string Statements =
      "   null;\n   X := 1;\n   Put (1);\n   Blk : declare begin null; end Blk;\n"
      "   if 1 then null; elsif 2 then null; else null; end if;\n"
      "   case 1 is when 1 | 2 => null; when others => null; end case;\n"
      "   Outer : loop exit Outer when 1; end loop Outer;\n   while 1 loop exit; end loop;\n"
      "   for I in reverse 1 .. 2 loop null; end loop;\n   delay until 1;\n   delay 1.0;\n   abort T, U;\n"
      "   pragma Page;\n   raise Program_Error;\n   raise;\n   return;\n"
      "exception\n   when E : Constraint_Error | Program_Error => null;\n   when others => null;";
  const std::string Whole = "procedure Cut is\nbegin\n" + Statements + "\nend Cut;\n";
  const std::vector<std::size_t> Cuts = Token_Ends(Whole, Whole.find(" is"), Whole.size() - 6);
  {
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Root.string()), End);
  EXPECT_EQ(C.Request("E 1"), End);
  int N = 0;
  for (const std::size_t Cut : Cuts) {
    const std::string Name = "Cut" + std::to_string(++N);
    const std::string File = (Root / ("cut" + std::to_string(N) + ".adb")).string();
    std::string Text = Whole.substr(0, Cut);
    Text.replace(Text.find("Cut"), 3, Name);
    std::ofstream(File) << Text;
    const std::string Line = First_Line(C, File);
    EXPECT_EQ(Line.rfind("<", 0), 0u) << Text << "\n" << Line;
  }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// Blocks and loops nested far past the nesting limit: the block or loop past
// it is "Not Implemented", and the server serves the next request.
TEST_F(Statements_Test, NestingLimit) {
  constexpr int Levels = 100'000;
  std::string Statements;
  for (int I = 0; I < Levels; ++I) Statements += I % 2 == 0 ? "begin\n" : "loop\n";
  Statements += "null;\n";
  for (int I = Levels - 1; I >= 0; --I) Statements += I % 2 == 0 ? "end;\n" : "end loop;\n";
  {
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Root.string()), End);
  EXPECT_EQ(C.Request("E 1"), End);
  const std::string File = Body("Deep", Statements);
  // The body's "begin" is line 2: statement N is on line N + 2, and
  // statement 1001 is past the limit (a "begin").
  EXPECT_EQ(First_Line(C, File), "<Not Implemented> " + File + "/1003/1");
  EXPECT_EQ(First_Line(C, Body("After", "   null;")), "No errors found");
  }
  Stop();
  EXPECT_TRUE(Server->Logged("!!! Nesting limit"));
}


// -- Names resolved in statements ------------------------------------------------
//
// Over predefined/'s Standard and Ada.Exceptions: R's answer for names that
// the statements' regions (handlers, loops, blocks) and expected types
// decide.

class Statement_Names : public Statements_Test {
 protected:
  void SetUp() override {
    Statements_Test::SetUp();
    fs::remove(Root / "standard.ads");
  }
  // Writes the file and opens a client on the search path Root;predefined.
  std::string File(const std::string& Name, const std::string& Text, bool With_Predefined = true) {
    Write(Name, Text);
    Path = Root.string() + (With_Predefined ? ";" ADA95_SOURCE_DIR "/predefined" : "");
    return (Root / Name).string();
  }
  std::string Path;
};

// A handler's choice parameter is seen in its own handler only; its choices
// resolve in the enclosing region.
TEST_F(Statement_Names, HandlersAndTheirChoiceParameter) {
  const std::string H = File("h.adb",
                             "with Ada.Exceptions; use Ada.Exceptions;\n"
                             "procedure H is\n"
                             "   Y : Integer;\n"
                             "   procedure Put (S : String) is begin null; end Put;\n"
                             "begin\n"
                             "   null;\n"
                             "exception\n"
                             "   when E : Constraint_Error | Program_Error => Put (Exception_Message (E));\n"
                             "   when others => Y := E;\n"
                             "end H;\n");
  {
    Client C("Statements");
    EXPECT_EQ(C.Request("P " + Path), End);
    EXPECT_EQ(C.Request("E 1"), End);
    EXPECT_EQ(First_Line(C, H), "No errors found");
    EXPECT_EQ(R(C, H, 8, 73), At(H, 8, 9)) << "E in its handler";
    EXPECT_EQ(R(C, H, 9, 24), ".") << "E in the next handler";
    const std::string Standard = ADA95_SOURCE_DIR "/predefined/standard.ads";
    EXPECT_EQ(R(C, H, 8, 13).rfind("> ", 0), 0u);
    EXPECT_NE(R(C, H, 8, 13).find("standard.ads/214/"), std::string::npos) << R(C, H, 8, 13);
  }
}

// Without Ada.Exceptions the choice parameter has no type: no error, one
// record, and the names after the handler are still resolved.
TEST_F(Statement_Names, HandlerWithoutAdaExceptions) {
  Write("standard.ads", Testing::Empty_Standard);
  const std::string H = File("h.adb", "procedure H is\nbegin\n   null;\nexception\n   when E : others => null;\nend H;\n",
                             false);
  {
    Client C("Statements");
    EXPECT_EQ(C.Request("P " + Path), End);
    EXPECT_EQ(C.Request("E 1"), End);
    EXPECT_EQ(First_Line(C, H), "No errors found");
    EXPECT_EQ(R(C, H, 6, 5), At(H, 1, 11));
  }
  Stop();
  EXPECT_TRUE(Server->Logged("??? New_Handler_Block - Ada.Exceptions unavailable"));
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// Each for loop's parameter is its own; a loop's name is known in the loop
// and at its end.
TEST_F(Statement_Names, LoopsAndTheirNames) {
  const std::string L = File("l.adb",
                             "procedure L is\n"
                             "   X : Integer := 0;\n"
                             "   Done : Boolean := False;\n"
                             "   Outer : Integer;\n"
                             "   procedure Inner is\n"
                             "   begin\n"
                             "      Outer : loop\n"
                             "         exit Outer when Done;\n"
                             "      end loop Outer;\n"
                             "   end Inner;\n"
                             "begin\n"
                             "   for I in 1 .. 10 loop X := I; end loop;\n"
                             "   for I in 1 .. 10 loop X := I; end loop;\n"
                             "   X := I;\n"
                             "   Outer : loop\n"
                             "      exit Outer when Done;\n"
                             "   end loop Outer;\n"
                             "end L;\n");
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Path), End);
  EXPECT_EQ(C.Request("E 1"), End);
  EXPECT_EQ(First_Line(C, L), "No errors found");
  EXPECT_EQ(R(C, L, 12, 31), At(L, 12, 8));
  EXPECT_EQ(R(C, L, 13, 31), At(L, 13, 8));
  EXPECT_EQ(R(C, L, 14, 9), ".");
  EXPECT_EQ(R(C, L, 17, 13), At(L, 15, 4)) << "the end's name";
  EXPECT_EQ(R(C, L, 9, 16), At(L, 7, 7));
  // The name rules meet the own name of the loop's Block on their way out,
  // before the object Outer of the enclosing body.
  EXPECT_EQ(R(C, L, 16, 12), At(L, 15, 4));
  EXPECT_EQ(R(C, L, 8, 15), At(L, 7, 7));
  EXPECT_EQ(R(C, L, 4, 4), At(L, 4, 4));
}

// A named block: its declarations are its own, its name is known to its end.
TEST_F(Statement_Names, Blocks) {
  const std::string B = File("b.adb",
                             "procedure B is\n"
                             "begin\n"
                             "   Blk : declare\n"
                             "      X : Integer;\n"
                             "   begin\n"
                             "      X := 1;\n"
                             "   end Blk;\n"
                             "   X := 2;\n"
                             "end B;\n");
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Path), End);
  EXPECT_EQ(C.Request("E 1"), End);
  EXPECT_EQ(R(C, B, 6, 7), At(B, 4, 7));
  EXPECT_EQ(R(C, B, 8, 4), ".");
  EXPECT_EQ(R(C, B, 7, 8), At(B, 3, 4));
}

// Expected types decide between two literals Red: the target's type in an
// assignment, the function's result type in a return anywhere in its body,
// the selector's type in a case; an assignment to an overloaded call is
// read a second time expecting the value's type.
TEST_F(Statement_Names, ExpectedTypes) {
  const std::string T = File("t.adb",
                             "procedure T is\n"
                             "   type Color is (Red, Green);\n"
                             "   type Light is (Red, Off);\n"
                             "   type Color_Access is access Color;\n"
                             "   type Light_Access is access Light;\n"
                             "   C : Color;\n"
                             "   L : Light;\n"
                             "   function Get return Color_Access;\n"
                             "   function Get return Light_Access;\n"
                             "   function F return Light is\n"
                             "   begin\n"
                             "      begin return Red; end;\n"
                             "      loop return Red; end loop;\n"
                             "      return Red;\n"
                             "   exception\n"
                             "      when others => return Red;\n"
                             "   end F;\n"
                             "   procedure P is begin return Red; end P;\n"
                             "begin\n"
                             "   C := Red;\n"
                             "   L := Red;\n"
                             "   case L is when Red => null; when others => null; end case;\n"
                             "   Get.all := C;\n"
                             "end T;\n");
  Client C("Statements");
  EXPECT_EQ(C.Request("P " + Path), End);
  EXPECT_EQ(C.Request("E 1"), End);
  EXPECT_EQ(First_Line(C, T), "No errors found");
  const std::string Color_Red = At(T, 2, 19);
  const std::string Light_Red = At(T, 3, 19);
  EXPECT_EQ(R(C, T, 12, 20), Light_Red) << "in a block";
  EXPECT_EQ(R(C, T, 13, 19), Light_Red) << "in a loop";
  EXPECT_EQ(R(C, T, 14, 14), Light_Red);
  EXPECT_EQ(R(C, T, 16, 30), Light_Red) << "in a handler";
  EXPECT_EQ(R(C, T, 20, 9), Color_Red);
  EXPECT_EQ(R(C, T, 21, 9), Light_Red);
  EXPECT_EQ(R(C, T, 22, 19), Light_Red);
  EXPECT_EQ(R(C, T, 23, 4), At(T, 8, 13)) << "the second reading finds the first Get";
}

}  // namespace
