// Record, derived, private, tagged and abstract type definitions end to end:
// package specifications of the test's own analysed by ada95-server (a child
// process) over predefined/'s Standard; S's error lines, R's answers, A's
// unused declarations and the log read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};

class Type_Definitions : public Testing::Served_Tree {
 protected:
  Type_Definitions() : Served_Tree("Types") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root();
    Path = Root.string() + ";" ADA95_SOURCE_DIR "/predefined";
  }
  std::string File(const std::string& Name, const std::string& Text) const {
    Served_Tree::Write(Root / Name, Text);
    return (Root / Name).string();
  }
  // Writes package Name (in name.ads, lower case) with Items between its
  // "is" (line 1) and "end", and returns the file.
  std::string Package(const std::string& Name, const std::string& Items) const {
    std::string Lower;
    for (const char C : Name) Lower += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return File(Lower + ".ads", "package " + Name + " is\n" + Items + "\nend " + Name + ";\n");
  }
  // A client on the search path Root;predefined in language mode Mode (0 or
  // 2), one error line per reply.
  void Open(Client& C, int Mode = 0) const {
    EXPECT_EQ(C.Request(Mode == 2 ? "X Gnat_05" : "X Ada_95"), End);
    // The mode takes effect with a new path: each mode its own spelling.
    EXPECT_EQ(C.Request("P " + Path + (Mode == 0 ? "" : "/")), End);
    EXPECT_EQ(C.Request("E 1"), End);
  }
  fs::path Root;
  std::string Path;
};

struct Snippet {
  int Mode;
  const char* Items;  // package P's items, from line 2 on
  const char* Error;  // "none", or "Kind Words LINE/COLUMN"
};

// The first error of each form, at its token.
TEST_F(Type_Definitions, FirstErrors) {
  const Snippet Snippets[] = {
      {0, "   type T is tagged;", "Syntax Error 2/20"},
      {0, "   type T is private;\nprivate\n   type U is private;", "Syntax Error 4/14"},
      {0, "private\n   type T is tagged record A : Integer; end record;\n   type U is new T with private;", "none"},
      {0, "   type T is tagged null record;\n   type D is new T with A : Integer; end record;", "Syntax Error 3/25"},
      {0, "   type T is abstract private;", "Syntax Error 2/23"},
      {0, "   type T is abstract limited private;", "Syntax Error 2/23"},
      {0, "   type T is tagged with;", "Syntax Error 2/21"},
      {0, "   type T is limited tagged record null; end record;", "Syntax Error 2/22"},
      {0,
       "   type R (D : Integer) is record\n      case D is\n         when others => A : Integer;\n"
       "         when 1 => B : Integer;\n      end case;\n   end record;",
       "Syntax Error 5/10"},
      {0, "   type R is record\n      pragma Pack (R);\n      A : Integer;\n   end record;", "none"},
      {0, "   type R is record\n      pragma Pack (R);\n   end record;", "none"},
      {0, "   type R is record\n      A : Integer;\n      pragma Pack (R);\n      B : Integer;\n   end record;",
       "none"},
      {0, "   type R is record end record;", "Syntax Error 2/21"},
      {0, "   type R is record null end record;", "Syntax Error 2/26"},
      {0, "   type R is null;", "Syntax Error 2/18"},
      {0, "   type R (D : Boolean) is record\n      case D is when True => null; end case;\n      A : Integer;\n"
          "   end record;",
       "Syntax Error 4/7"},
      {0, "   type R (D : Boolean) is record\n      case 1 is when True => null; end case;\n   end record;",
       "Syntax Error 3/12"},
      {0, "   type D is new Unknown_Name;", "none"},
      {2, "   type T is tagged;", "none"},
      {2, "   type T is tagged;\n   type A is access T'Class;\n   type T is tagged null record;", "none"},
  };
  for (const int Mode : {0, 2}) {
    Client C("Types");
    Open(C, Mode);
    int N = 0;
    for (const Snippet& S : Snippets) {
      ++N;
      if (S.Mode != Mode) continue;
      const std::string File = Package("P" + std::to_string(N), S.Items);
      EXPECT_EQ(First_Line(C, File), Error_Line(File, S.Error)) << "mode " << Mode << ":\n" << S.Items;
    }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// A derived type of a name that denotes no type is declared all the same
// (of no parent): the trace names it, and a later use of its name answers it.
TEST_F(Type_Definitions, DerivedFromAnUnknownName) {
  const std::string F = Package("Unknown", "   type D is new Unknown_Name;\n   X : D;");
  {
    Client C("Types");
    Open(C);
    EXPECT_EQ(First_Line(C, F), "No errors found");
    EXPECT_EQ(R(C, F, 3, 8), At(F, 2, 9));
  }
  Stop();
  EXPECT_TRUE(Server->Logged("%%% new Derived_Type (FROM NULL)D"));
}

// A record with a variant part, a variant nested in a variant, components
// named from outside and a default naming a discriminant.
TEST_F(Type_Definitions, RecordsAndTheirDiscriminants) {
  const std::string F = Package("Recs",
                                "   type R (D : Boolean; K : Natural) is record\n"  // 2
                                "      case D is\n"                                 // 3
                                "         when True =>\n"                           // 4
                                "            A : Integer;\n"                        // 5
                                "         when False =>\n"                          // 6
                                "            B, E : Float;\n"                       // 7
                                "            case K is\n"                           // 8
                                "               when 0 => F : Integer;\n"           // 9
                                "               when others => null;\n"             // 10
                                "            end case;\n"                           // 11
                                "      end case;\n"                                 // 12
                                "   end record;\n"                                  // 13
                                "   X : R;\n"                                       // 14
                                "   Y : Float := X.E;\n"                            // 15
                                "   type R2 (D : Natural) is record\n"              // 16
                                "      L : Natural := D;\n"                         // 17
                                "   end record;");                                  // 18
  Client C("Types");
  Open(C);
  EXPECT_EQ(First_Line(C, F), "No errors found");
  EXPECT_EQ(R(C, F, 3, 12), At(F, 2, 12)) << "the D after case";
  EXPECT_EQ(R(C, F, 8, 18), At(F, 2, 25)) << "the nested variant's K";
  EXPECT_EQ(R(C, F, 15, 19), At(F, 7, 16)) << "E in X.E";
  EXPECT_EQ(R(C, F, 17, 22), At(F, 16, 13)) << "the discriminant in a default";
  // The discriminants that select the variants are used; the components
  // nothing names are not.
  const Replies Unused = C.Request("A " + F);
  const auto Lists = [&](int Line, int Column) {
    return std::find(Unused.begin(), Unused.end(), At(F, Line, Column)) != Unused.end();
  };
  EXPECT_FALSE(Lists(2, 12)) << "D";
  EXPECT_FALSE(Lists(2, 25)) << "K";
  EXPECT_TRUE(Lists(5, 13)) << "A";
  EXPECT_FALSE(Lists(7, 16)) << "E";
  EXPECT_TRUE(Lists(9, 26)) << "F";
}

// The fixtures of these definitions cut after every token: S answers the
// file's error line each time and no parse fails.
TEST_F(Type_Definitions, CutOffFiles) {
  const std::string Whole =
      "package Cut is\n"
      "   type TP is tagged private;\n   type LP is limited private;\n"
      "   type ATLP is abstract tagged limited private;\n   type TN is tagged null record;\n"
      "   type ATL is abstract tagged limited record X : Integer; end record;\n"
      "   type U is record C : Integer; pragma Pack (U); end record;\n"
      "   type NU is new U with null record;\n   type APE is abstract new TN with private;\n"
      "   type DI is new Integer range 1 .. 10;\n   type PD (D : Integer) is private;\n"
      "   type RE is new TN with record Z : Integer; end record;\n"
      "   type R (D : Boolean; K : Natural) is record\n"
      "      case D is when True => A : Integer := K; when False => B, E : Float;\n"
      "         case K is when 0 | 1 => F : Integer; when others => null; end case;\n"
      "      end case;\n   end record;\n"
      "end Cut;\n";
  const std::vector<std::size_t> Cuts = Token_Ends(Whole, Whole.find(" is"), Whole.rfind(';'));
  ASSERT_GT(Cuts.size(), 150u);
  {
    Client C("Types");
    Open(C);
    int N = 0;
    for (const std::size_t Cut : Cuts) {
      const std::string Name = "Cut" + std::to_string(++N);
      std::string Text = Whole.substr(0, Cut);
      Text.replace(Text.find("Cut"), 3, Name);
      const std::string F = File("cut" + std::to_string(N) + ".ads", Text);
      const std::string Line = First_Line(C, F);
      EXPECT_EQ(Line.rfind("<", 0), 0u) << Text << "\n" << Line;
    }
    std::string Renamed = Whole;
    for (std::size_t Pos = Renamed.find("Cut"); Pos != std::string::npos; Pos = Renamed.find("Cut", Pos)) {
      Renamed.replace(Pos, 3, "Whole");
    }
    const std::string Whole_File = File("whole.ads", Renamed);
    EXPECT_EQ(First_Line(C, Whole_File), "No errors found");
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace
