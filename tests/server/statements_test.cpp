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
    Root = fs::path(Server->Directory()) / "src";
    fs::create_directories(Root);
    Write("standard.ads", "package Standard is\nend Standard;\n");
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

  // S's error line for File itself (the first of the reply, when it names
  // File), or "No errors found" when it has none; the lines of the other
  // loaded units are not File's.
  static std::string First_Line(Client& C, const std::string& File) {
    const Replies Reply = C.Request("S " + File);
    if (Reply.empty()) return "(nothing)";
    if (Reply.front().find("> " + File + "/") != std::string::npos) return Reply.front();
    for (const std::string& Line : Reply) {
      if (Line.find("> " + File + "/") != std::string::npos) return "(not first) " + Line;
    }
    return "No errors found";
  }

  fs::path Root;
};

struct Snippet {
  const char* Statements;  // from line 3 on
  const char* Error;       // "none", or "Kind Words LINE/COLUMN"
};

// The error line S answers for a snippet's body.
std::string Expected_Line(const std::string& File, const std::string& Error) {
  if (Error == "none") return "No errors found";
  const auto Blank = Error.rfind(' ');
  return "<" + Error.substr(0, Blank) + "> " + File + "/" + Error.substr(Blank + 1);
}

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
    EXPECT_EQ(First_Line(C, File), Expected_Line(File, S.Error)) << S.Statements;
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
  // The cuts: after each token (a blank, a line end or a delimiter follows).
  std::vector<std::size_t> Cuts;
  for (std::size_t I = Whole.find(" is"); I < Whole.size() - 6; ++I) {
    const char Here = Whole[I - 1];
    const char Next = Whole[I];
    const bool Word = std::isalnum(static_cast<unsigned char>(Here)) || Here == '_';
    const bool Next_Word = std::isalnum(static_cast<unsigned char>(Next)) || Next == '_';
    if ((Word && !Next_Word) || (!Word && Here != ' ' && Here != '\n' && Here != '.' && Here != ':' &&
                                 Here != '<' && Here != '=')) {
      Cuts.push_back(I);
    }
  }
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

}  // namespace
