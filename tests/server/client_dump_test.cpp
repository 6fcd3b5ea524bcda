// The analysis seen two ways over the same small files: lexer-dump's parse
// mode tells what each identifier denotes and each file's first error;
// ada95-client, talking to ada95-server, must answer R on each identifier
// with the same declaration and S with the same first error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "platform/strings.hpp"
#include "platform/text.hpp"
#include "served_tree.hpp"
#include "server_process.hpp"

namespace {

namespace fs = std::filesystem;

struct Fixture_File {
  const char* Name;
  std::string Text;
};

// Declarations that need few names: types and their completions, literals,
// exceptions, Standard's Boolean and Character, records with a variant part,
// derived and private types, and errors.
const Fixture_File Files[] = {
    {"standard.ads",
     "package Standard is\n   type Boolean is (False, True);\n   type Character;\nend Standard;\n"},
    {"p.ads", "package P is\n   type T;\n   type T is (A, B);\n   X, Y : exception;\nend P;\n"},
    // R at a specification's defining name answers its completion in the
    // body, a body stub as well as a full body; the dump shows the name's own
    // declaration there.
    {"u.ads", "package U is\n   procedure Run;\n   procedure Go;\n   X : exception;\nend U;\n"},
    {"u.adb", "package body U is\n   procedure Run is separate;\n   procedure Go is\n   begin\n      null;\n"
              "   end Go;\nend U;\n"},
    {"t.ads",
     "package T is\n   type P is private;\n   type R (D : Boolean) is record\n      case D is\n"
     "         when True => A : Boolean;\n         when False => B, C : Boolean := D;\n      end case;\n"
     "   end record;\n   type N is new R;\n   X : R;\n   Y : Boolean := X.B;\nprivate\n"
     "   type P is new R with null record;\nend T;\n"},
    {"q.ads", "--> Style : Quillmoor\npackage Q is\n   type Color is (Red, 'x', Green);\n   type E is (Ok, bad);\nend Q;\n"},
    {"r.ads", "package R is\n   A, B : exception renames E;\nend R;\n"},
    {"s.ads", "package S is\n   type E is ();\nend S;\n"},
};

// One identifier line of the dump: its place and the place of what it
// denotes ("-" for none).
struct Link {
  std::string Place;  // LINE:COLUMN
  std::string Image;
  std::string Kind;
  std::string Declaration;  // FILE:LINE:COLUMN or "-"
};

struct Dumped_File {
  std::vector<Link> Links;
  std::string Error;  // "LINE:COLUMN KIND TEXT" or "none"
};

// The dump's sections by file.
std::map<std::string, Dumped_File> Read_Dump(const std::string& Output) {
  std::map<std::string, Dumped_File> Result;
  Dumped_File* Current = nullptr;
  std::istringstream In(Output);
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("== ")) {
      Current = &Result[Line.substr(3)];
    } else if (Current != nullptr && Line.starts_with("error ")) {
      Current->Error = Line.substr(6);
    } else if (Current != nullptr && !Line.empty() && Line[0] >= '0' && Line[0] <= '9') {
      std::istringstream Fields(Line);
      Link L;
      std::string Class;
      Fields >> L.Place >> L.Image >> Class >> L.Kind >> L.Declaration;
      Current->Links.push_back(L);
    }
  }
  return Result;
}

// What R answers at a defining name of a specification that the dump shows
// denoting itself (Declaration is Path:Place): the first name of the body's
// dump that denotes it and completes it (a package, subprogram, protected or
// task body, or an incomplete type), else the name itself.
std::string Completion_Of(const std::map<std::string, Dumped_File>& Dumped, const std::string& Path,
                          const std::string& Declaration) {
  if (!Path.ends_with(".ads")) return Declaration;
  const std::string Body = Path.substr(0, Path.size() - 1) + "b";
  if (!Dumped.contains(Body)) return Declaration;
  for (const Link& L : Dumped.at(Body).Links) {
    const bool Completes = L.Kind == "1" || L.Kind == "7" || L.Kind == "30" || L.Kind == "38" || L.Kind == "45";
    if (Completes && L.Declaration == Declaration) return Body + ":" + L.Place;
  }
  return Declaration;
}

// One server per test, and the agreement of the dump and the client over a
// tree of the test's files.
class Client_And_Dump : public ::testing::Test {
 protected:
  void SetUp() override {
    Server.emplace(std::vector<std::string>{"Dumped"});
    Server->Use_Pipe_Directory();
    Root = Testing::Source_Root(*Server);
  }
  void TearDown() override {
    Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/ada95-client Dumped 'T 0'");
    EXPECT_EQ(Server->Wait(), 0);
  }

  // Writes Files into the tree and dumps them, named in this order, with
  // the tree (then Extra_Path) as search path in language mode Mode; one
  // client then asks S for each file and R at each identifier of the dump:
  // S must answer the dump's first error (a file without one: "No errors
  // found", or the first error of another loaded unit), R the declaration
  // the dump shows (for a specification's own defining name, its completion
  // in the body), each followed by error lines only. Returns the dump's
  // sections, every line in lower case, with the tree's path as "$".
  std::map<std::string, std::vector<std::string>> Agree(const std::vector<Fixture_File>& Fixture,
                                                       const std::string& Extra_Path = "", int Mode = 0) {
    const std::string Path = Root.string() + (Extra_Path.empty() ? "" : ";" + Extra_Path);
    std::string Named;
    for (const Fixture_File& F : Fixture) {
      std::ofstream(Root / F.Name) << F.Text;
      Named += " " + (Root / F.Name).string();
    }
    int Status = -1;
    const std::string Dump = Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/lexer-dump -p '" + Path + "' -m " +
                                                std::to_string(Mode) + Named,
                                            &Status);
    EXPECT_EQ(Status, 0) << Dump;
    const auto Dumped = Read_Dump(Dump);

    std::string Requests = " 'X " + std::to_string(Mode) + "' 'P " + Path + "' 'F %f:%r:%c' 'E 1'";
    // Per request: what its reply must start with ("" for an R that finds
    // nothing), and for S the file's own error line. Lines after it are the
    // selected error lines (those of other loaded units when the file has
    // none).
    struct Expected_Reply {
      std::string Request;
      std::string First;
      bool Is_S = false;
    };
    std::vector<Expected_Reply> Expected(4, {"setting", ".", false});
    for (const Fixture_File& F : Fixture) {
      const std::string File = (Root / F.Name).string();
      EXPECT_TRUE(Dumped.contains(File)) << Dump;
      if (!Dumped.contains(File)) continue;
      const Dumped_File& D = Dumped.at(File);
      Requests += " 'S " + File + "'";
      // The first error line, which S answers first.
      std::string Error_Line;
      if (D.Error != "none") {
        std::istringstream Fields(D.Error);
        std::string Place, Kind;
        Fields >> Place >> Kind;
        Error_Line = "<" + Strings::Words_Of(Kind) + "> " + File + ":" + Place;
      }
      Expected.push_back({"S " + File, Error_Line, true});
      for (const Link& L : D.Links) {
        // An end-of-file error lies on the last character of the last token:
        // R there finds the error token, not the name below it.
        if (D.Error.starts_with(L.Place + " ")) continue;
        const std::size_t Colon = L.Place.find(':');
        Requests += " 'R " + File + "<" + L.Place.substr(0, Colon) + "," + L.Place.substr(Colon + 1) + ">'";
        std::string First;
        if (L.Declaration != "-") {
          First = "> " + (L.Declaration == File + ":" + L.Place ? Completion_Of(Dumped, File, L.Declaration)
                                                                : L.Declaration);
        }
        Expected.push_back({"R " + File + " " + L.Place, First, false});
      }
    }
    const std::string Replies =
        Kit::Output_Of(std::string(ADA95_BINARY_DIR) + "/ada95-client Dumped" + Requests, &Status);
    EXPECT_EQ(Status, 0);
    // The replies, each up to its "."; the dump names a unit loaded from the
    // search path by the lower-case name it was looked up by, the server by
    // its spelling on disk.
    std::vector<std::vector<std::string>> Got(1);
    std::istringstream In(Text::To_Lower(Replies));
    for (std::string Line; std::getline(In, Line);) {
      Got.back().push_back(Line);
      if (Line == ".") Got.emplace_back();
    }
    Got.pop_back();
    EXPECT_EQ(Got.size(), Expected.size()) << Dump;
    for (std::size_t I = 0; I < Got.size() && I < Expected.size(); ++I) {
      const std::vector<std::string>& Reply = Got[I];
      const std::string First = Text::To_Lower(Expected[I].First);
      std::size_t Next = 0;
      if (Expected[I].Is_S) {
        EXPECT_TRUE(First.empty() ? Reply[0] == "no errors found" || Reply[0].starts_with("<") : Reply[0] == First)
            << Expected[I].Request << ": " << Reply[0];
        Next = 1;
      } else if (!First.empty()) {
        EXPECT_EQ(Reply[0], First) << Expected[I].Request;
        Next = 1;
      }
      for (; Next + 1 < Reply.size(); ++Next) EXPECT_TRUE(Reply[Next].starts_with("<")) << Expected[I].Request << ": " << Reply[Next];
    }
    return Sections_Of(Dump);
  }

  // The lines of the dump's sections by file name (no directory), lower
  // case, the tree's path as "$".
  std::map<std::string, std::vector<std::string>> Sections_Of(const std::string& Dump) const {
    const std::string Tree = Text::To_Lower(Root.string());
    std::map<std::string, std::vector<std::string>> Result;
    std::vector<std::string>* Current = nullptr;
    std::istringstream In(Text::To_Lower(Dump));
    for (std::string Line; std::getline(In, Line);) {
      for (std::size_t At; (At = Line.find(Tree)) != std::string::npos;) Line.replace(At, Tree.size(), "$");
      if (Line.starts_with("== ")) {
        Current = &Result[fs::path(Line.substr(3)).filename().string()];
      } else if (Current != nullptr) {
        Current->push_back(Line);
      }
    }
    return Result;
  }

  std::optional<Testing::Server_Process> Server;
  fs::path Root;
};

// Whether Wanted are lines of Lines, in that order.
bool Has_In_Order(const std::vector<std::string>& Lines, const std::vector<std::string>& Wanted) {
  std::size_t Next = 0;
  for (const std::string& Line : Lines) {
    if (Next < Wanted.size() && Line == Wanted[Next]) ++Next;
  }
  return Next == Wanted.size();
}

std::string Joined(const std::vector<std::string>& Lines) {
  std::string Text;
  for (const std::string& Line : Lines) Text += Line + "\n";
  return Text;
}

// Expected lines per file, among the dump's lines in this order.
struct Dump_Row {
  std::string File;
  std::vector<std::string> Lines;
};

void Expect_Rows(const std::map<std::string, std::vector<std::string>>& Sections, const std::vector<Dump_Row>& Rows) {
  for (const Dump_Row& R : Rows) {
    ASSERT_TRUE(Sections.contains(R.File)) << R.File;
    const auto& Lines = Sections.at(R.File);
    EXPECT_TRUE(Has_In_Order(Lines, R.Lines)) << R.File << ":\n" << Joined(Lines);
    for (const std::string& Line : Lines) EXPECT_EQ(Line.find("parser exception"), std::string::npos) << R.File << ": " << Line;
  }
}

TEST_F(Client_And_Dump, AgreeOnEachIdentifierAndTheFirstError) {
  const std::vector<Fixture_File> Fixture(std::begin(Files), std::end(Files));
  const auto Sections = Agree(Fixture);
  int Identifiers = 0;
  for (const auto& [File, Lines] : Sections) {
    for (const std::string& Line : Lines) Identifiers += !Line.empty() && std::isdigit(Line[0]) && Line.find(" - - - -") == std::string::npos;
  }
  EXPECT_GE(Identifiers, 20);
}

const char* const Standard_Text =
    "package Standard is\n   type Boolean is (False, True);\n   type Integer is range -2147483648 .. 2147483647;\n"
    "   subtype Positive is Integer range 1 .. 2147483647;\n   type Character is ('A', 'B');\nend Standard;\n";

const std::string Predefined = ADA95_SOURCE_DIR "/predefined";

// Declarations over names: an expanded name as a subtype mark with a
// constraint (the discriminant named in it linked); an object renaming reads the renamed name with the declared
// type expected (a literal or a function of two types).
TEST_F(Client_And_Dump, MarksAndRenamingsOverNames) {
  const auto Sections = Agree({
      {"standard.ads", Standard_Text},
      {"p.ads", "package P is\n   type T (D : Integer);\n   X : Integer := 1;\n"
                "   type R (D : Integer) is record\n      C : Integer;\n   end record;\nend P;\n"},
      {"q.ads", "with P;\npackage Q is\n   subtype S is P.T (D => 3);\n   Y : Integer renames P.X;\n"
                "   subtype S2 is P.R (D => 3);\nend Q;\n"},
      {"r.ads",
       "package R is\n   type Color is (Red, Green);\n   type Light is (Red, Off);\n   function F return Color;\n"
       "   function F return Light;\n   A : Light renames Red;\n   B : Color renames Red;\n   C : Light renames F;\n"
       "   D : Color renames F;\nend R;\n"},
  });
  Expect_Rows(Sections, {
      {"q.ads",
       {"3:12 s sub_type 44 $/q.ads:3:12 unused", "3:17 p with_declaration 49 $/p.ads:1:9 used",
        "3:19 t incomplete_type 30 $/p.ads:2:9 used", "4:4 y object 33 $/q.ads:4:4 unused type integer parent q",
        "4:24 p with_declaration 49 $/p.ads:1:9 used", "4:26 x object 33 $/p.ads:3:4 used type integer parent p",
        "5:18 p with_declaration 49 $/p.ads:1:9 used", "5:20 r record_type 42 $/p.ads:4:9 used",
        "5:23 d object 33 $/p.ads:4:12 unused type integer parent p", "error none"}},
      {"r.ads",
       {"6:22 red enumeration_value 27 $/r.ads:3:19 used", "7:22 red enumeration_value 27 $/r.ads:2:19 used",
        "8:22 f subprogram_declaration 8 $/r.ads:5:13 used", "9:22 f subprogram_declaration 8 $/r.ads:4:13 used",
        "error none"}},
  });
}

// Names and expressions: re-reading with an expected type, lookup order,
// suffixes, aggregates, skipping and a cut-off file.
TEST_F(Client_And_Dump, NamesAndExpressions) {
  const auto Sections = Agree({
      {"standard.ads", Standard_Text},
      {"p.ads",
       "package P is\n   type Color is (Red, Blue);\n   C : Color;\n   N : Integer;\n   B1 : Boolean := Red = C;\n"
       "   B2 : Boolean := C in Red .. Blue;\n   B3 : Boolean := N in Color range Red .. Blue;\n"
       "   type Index is (Lo, Hi);\n   type Level is (Hi, Lo);\n   type Table is array (Index) of Level;\n"
       "   T : Table := (Hi, Lo);\n   X : Integer;\nend P;\n"},
      {"p.adb", "package body P is\n   Integer : Boolean;\n   Y : Boolean := Integer;\n"
                "   Z : Standard.Integer := P.X;\nend P;\n"},
      {"a.ads", "package A is\nend A;\n"},
      {"a-b.ads", "package A.B is\n   X : Integer;\nend A.B;\n"},
      {"a-b-c.ads", "package A.B.C is\n   Y : Integer := A.B.X;\nend A.B.C;\n"},
      {"w.ads", "with A.B;\nuse A.B;\npackage W is\n   Z : Integer := A.B.X;\nend W;\n"},
      {"e2.ads", "package E2 is\n   X : Integer := Foo.Bar.Baz;\nend E2;\n"},
      {"e1.ads", "package E1 is\n   type Matrix is array (1 .. 2, 1 .. 2) of Integer;\n   M : Matrix;\n"
                 "   X : Integer := M (1, 2, 3);\nend E1;\n"},
      {"e3.ads", "package E3 is\n   Y, Z : Integer;\n   X : Integer := Y + Z"},
      {"e4.ads", "package E4 is\n   type Vector is array (1 .. 10) of Integer;\n   A, B : Integer;\n"
                 "   V : Vector := (1 => A; 2 => B);\nend E4;\n"},
      {"e5.ads", "package E5 is\n   A, B : Integer;\n   V : Integer := (A | B);\nend E5;\n"},
      {"e6.ads", "package E6 is\n   type Matrix is array (1 .. 2, 1 .. 2) of Character;\n"
                 "   M : Matrix := (\"ab\", \"cd\");\nend E6;\n"},
      {"e7.ads", "package E7 is\n   type Matrix is array (1 .. 2, 1 .. 2) of Integer;\n"
                 "   M : Matrix := (\"ab\", \"cd\");\nend E7;\n"},
  });
  Expect_Rows(Sections, {
      // One reading leaves a literal before "=" unlinked; the reading again
      // with the other operand's type links it. A positional aggregate's
      // values are read as values only: Level's Hi and Lo, and neither of
      // Index's is used.
      {"p.ads",
       {"5:20 red enumeration_value 27 $/p.ads:2:19 used", "6:25 red enumeration_value 27 $/p.ads:2:19 used",
        "6:32 blue enumeration_value 27 $/p.ads:2:24 used", "7:37 red enumeration_value 27 $/p.ads:2:19 used",
        "8:19 lo enumeration_value 27 $/p.ads:8:19 unused", "8:23 hi enumeration_value 27 $/p.ads:8:23 unused",
        "11:18 hi enumeration_value 27 $/p.ads:9:19 used", "11:22 lo enumeration_value 27 $/p.ads:9:23 used",
        "error none"}},
      // A local Integer hides Standard's; P in P's body is the body.
      {"p.adb",
       {"3:19 integer object 33 $/p.adb:2:4 used type boolean parent p",
        "4:17 integer signed_integer_type 32 $/standard.ads:3:9 used",
        "4:28 p library_package_body 1 $/p.adb:1:14 used", "4:30 x object 33 $/p.ads:12:4 used type integer parent p",
        "error none"}},
      {"a-b-c.ads", {"2:19 a library_package_specification 2 $/a.ads:1:9 used",
                     "2:23 x object 33 $/a-b.ads:2:4 used type integer parent a.b"}},
      // A use clause's names denote the with clause.
      {"w.ads", {"2:5 a with_declaration 49 $/a.ads:1:9 used", "2:7 b with_declaration 49 $/a-b.ads:1:11 used",
                 "4:23 x object 33 $/a-b.ads:2:4 used type integer parent a.b"}},
      {"e1.ads", {"error 4:26 syntax_error ,"}},
      {"e2.ads", {"2:19 foo - - - -", "error none", "log %%% start skip", "log %%% skip token .",
                  "log %%% skip token bar", "log %%% skip token .", "log %%% skip token baz"}},
      {"e3.ads", {"3:23 z object 33 $/e3.ads:2:7 used type integer parent e3", "error 3:23 end_of_file_error  ",
                  "log !!! end_of_file_error"}},
      {"e4.ads", {"error 4:25 not_implemented ;", "log !!! associated array_aggregate (unknown)"}},
      {"e5.ads", {"error 3:22 not_implemented |", "log !!! aggregate: |"}},
      // String rows: of characters (Standard's Character has character
      // literals) they are read; of integers they stay a syntax error.
      {"e6.ads", {"3:4 m object 33 $/e6.ads:3:4 unused type e6.matrix parent e6", "error none"}},
      {"e7.ads", {"error 3:19 syntax_error \"ab\""}},
  });
}

// Faulty source whose type links loop: each cyclic reading ends with one
// cycle record, and the server answers every request after it.
TEST_F(Client_And_Dump, TypeCyclesEndWithOneRecord) {
  const auto Sections = Agree({
      {"standard.ads", Standard_Text},
      {"c1.ads", "package C1 is\n   type T is private;\nprivate\n   type T is new T;\nend C1;\n"},
      {"c1.adb", "package body C1 is\n   X : T;\n   Y : Integer := X.C;\nend C1;\n"},
      {"c2.ads", "package C2 is\n   type T;\n   type T is new T;\n   X : T := (others => 0);\nend C2;\n"},
  });
  Expect_Rows(Sections, {
      {"c1.adb", {"3:21 c - - - -", "error none", "log ??? name_of - type cycle at c1.c1.t"}},
      {"c2.ads", {"4:4 x object 33 $/c2.ads:4:4 unused type c2.t parent c2", "error none",
                  "log ??? derivation_root_of - type cycle at c2.t"}},
  });
  for (const char* File : {"c1.adb", "c2.ads"}) {
    const auto& Lines = Sections.at(File);
    EXPECT_EQ(std::count_if(Lines.begin(), Lines.end(),
                            [](const std::string& Line) { return Line.find("cycle") != std::string::npos; }),
              1)
        << File;
  }
}

// Calls: the order of preference among direct homographs and use-clause
// views, named associations, a call that no homograph fits; X'Address in a
// unit that withs nothing loads System in the middle of the parse, and is a
// System.Address; a component through an access result.
TEST_F(Client_And_Dump, CallsAndAttributes) {
  const auto Sections = Agree(
      {
          {"o.ads",
           "package O is\n   type Color is (Red, Blue);\n   type Shade is (Red, Dark);\n"
           "   function F (X : Shade) return Boolean;\n   function F (X : Color) return Integer;\n"
           "   B : Boolean := F (Red);\n   function G (X : Integer) return Integer;\n"
           "   function G (X : Integer) return Boolean;\n   B2 : Boolean := G (1);\n   I2 : Integer := G (1);\n"
           "   procedure P (A : Integer; B : Integer);\n   procedure P (A : Integer; B : Integer; C : Integer);\n"
           "end O;\n"},
          {"m.adb", "with O; use O;\nprocedure M is\nbegin\n   P (1, 2, 3);\n   P (A => 1, B => 2);\nend M;\n"},
          {"d.adb",
           "procedure D is\n   procedure P (A : Integer; B : Integer) is\n   begin\n      null;\n   end P;\n"
           "   procedure P (A : Integer; B : Integer; C : Integer) is\n   begin\n      null;\n   end P;\n"
           "   function H (A : Integer) return Integer is\n   begin\n      return 0;\n   end H;\n"
           "   function H (A : Float) return Integer is\n   begin\n      return 0;\n   end H;\n"
           "   I : Integer;\nbegin\n   P (1, 2, 3);\n   P (B => 2, A => 1);\n   I := H (A => \"x\");\nend D;\n"},
          {"s.adb", "procedure S is\n   X : Integer;\n   B : Boolean;\nbegin\n   B := X'Address = X'Address;\nend S;\n"},
          {"t.adb",
           "with System;\nprocedure T is\n   procedure Put (A : Integer) is\n   begin\n      null;\n   end Put;\n"
           "   procedure Put (A : System.Address) is\n   begin\n      null;\n   end Put;\n   X : Integer;\n"
           "begin\n   Put (X'Address);\n   Put (X);\nend T;\n"},
          {"f.ads",
           "package F is\n   type R is record\n      C : Integer;\n   end record;\n   type A is access R;\n"
           "   function Get (X : Integer) return A;\n   Y : Integer := Get (1).C;\nend F;\n"},
      },
      Predefined);
  Expect_Rows(Sections, {
      // The older F fits Red (as Shade's); Color's Red is marked by the
      // newer F's reading. The result type decides between the two G.
      {"o.ads",
       {"2:19 red enumeration_value 27 $/o.ads:2:19 used", "6:19 f subprogram_declaration 8 $/o.ads:4:13 used",
        "6:22 red enumeration_value 27 $/o.ads:3:19 used", "9:20 g subprogram_declaration 8 $/o.ads:8:13 used",
        "10:20 g subprogram_declaration 8 $/o.ads:7:13 used", "error none"}},
      // Calls through the use clause's views: the mark is the called P's.
      {"m.adb", {"4:4 p used_subprogram 12 $/o.ads:12:14 used", "5:4 p used_subprogram 12 $/o.ads:11:14 used"}},
      // The fitting homograph by the number of actuals; the selectors link
      // to its parameters; no H fits a string: H unlinked, and A too (no
      // callee to take a parameter of).
      {"d.adb",
       {"20:4 p subprogram_body 7 $/d.adb:6:14 used", "21:4 p subprogram_body 7 $/d.adb:2:14 used",
        "21:7 b parameter 33 $/d.adb:2:30 unused type integer parent d",
        "21:15 a parameter 33 $/d.adb:2:17 unused type integer parent d", "22:9 h - - - -",
        "22:12 a - - - -", "error none"}},
      {"s.adb",
       {"5:9 x object 33 $/s.adb:2:4 used type integer parent s", "error none",
        "log *** new library_subprogram_body s", "log *** new library_package_specification system"}},
      // X'Address is a System.Address.
      {"t.adb", {"13:4 put subprogram_body 7 $/t.adb:7:14 used", "14:4 put subprogram_body 7 $/t.adb:3:14 used"}},
      // A component selected through a function's access result.
      {"f.ads", {"7:19 get subprogram_declaration 8 $/f.ads:6:13 used",
                 "7:27 c object 33 $/f.ads:3:7 used type integer parent f", "error none"}},
  });
}

// Statements: loop parameters typed by their range, named loops and
// handlers as blocks in no region, with the body as their parent; a
// handler's choice parameter typed Exception_Occurrence.
TEST_F(Client_And_Dump, StatementsAndTheirBlocks) {
  const auto Sections = Agree(
      {{"h.adb",
        "with Ada.Exceptions; use Ada.Exceptions;\nprocedure H is\n   type Index is range 1 .. 5;\n"
        "   type Vector is array (Index) of Integer;\n   type Color is (Red, Green);\n   V : Vector;\n"
        "   X : Integer := 0;\nbegin\n   for I in Vector'Range loop\n      X := X + V (I);\n   end loop;\n"
        "   for C in reverse Color loop\n      null;\n   end loop;\n   Outer : loop\n      exit Outer when X > 0;\n"
        "   end loop Outer;\nexception\n   when E : Constraint_Error | Program_Error =>\n      X := 1;\n"
        "   when others =>\n      X := 2;\nend H;\n"}},
      Predefined);
  Expect_Rows(Sections, {{"h.adb",
                          {"9:8 i object 33 $/h.adb:9:8 used type h.index parent block@h",
                           "10:19 i object 33 $/h.adb:9:8 used type h.index parent block@h",
                           "12:8 c object 33 $/h.adb:12:8 unused type h.color parent block@h",
                           "15:4 outer block 17 $/h.adb:15:4 used parent h",
                           "17:13 outer end_identifier 0 $/h.adb:15:4 unused",
                           "19:9 e object 33 $/h.adb:19:9 unused type ada.exceptions.exception_occurrence parent block@h",
                           "19:13 constraint_error exception_object 29 " + Predefined + "/standard.ads:214:4 used",
                           "error none"}}});
}


// Records and instances over names: a record aggregate links its
// components and marks every component used, one that names no component
// links nothing; a positional association after a named one and a selector
// that is a number fail; a name of a generic package's item seen through
// an instance denotes the item in the generic.
TEST_F(Client_And_Dump, RecordsAndInstanceItems) {
  const std::string Record = "   type Rec is record\n      X, Y, Z : Integer;\n   end record;\n";
  const auto Sections = Agree({
      {"standard.ads", Standard_Text},
      {"ra.ads", "package RA is\n" + Record + "   A : Rec := (Y => 1, X => 2);\n   B : Rec := (W => 1);\n"
                 "   C : Integer := A.X;\nend RA;\n"},
      {"rb.ads", "package RB is\n" + Record + "   A : Rec := (X => 1, 2);\nend RB;\n"},
      {"rc.ads", "package RC is\n" + Record + "   R : Rec;\n   Y : Integer := R.5;\nend RC;\n"},
      {"gi.ads", "package GI is\n   generic\n   package G is\n      Item : Integer;\n   end G;\n"
                 "   package Inst is new G;\n   V : Integer := Inst.Item;\nend GI;\n"},
  });
  Expect_Rows(Sections, {
      // Z, named by no association, is marked used as well.
      {"ra.ads",
       {"3:7 x object 33 $/ra.ads:3:7 used type integer parent ra",
        "3:13 z object 33 $/ra.ads:3:13 used type integer parent ra",
        "5:16 y object 33 $/ra.ads:3:10 used type integer parent ra",
        "5:24 x object 33 $/ra.ads:3:7 used type integer parent ra", "6:16 w - - - -", "error none"}},
      {"rb.ads", {"5:16 x object 33 $/rb.ads:3:7 used type integer parent rb", "error 5:24 syntax_error 2"}},
      {"rc.ads", {"6:19 r object 33 $/rc.ads:5:4 used type rc.rec parent rc", "error 6:21 not_implemented 5",
                  "log !!! record element in name_of"}},
      {"gi.ads", {"7:19 inst package_instantiation 4 $/gi.ads:6:12 used generic generic_package_declaration:gi.g "
                  "through - actuals",
                  "7:24 item object 33 $/gi.ads:4:7 used type integer parent gi.g", "error none"}},
  });
}

// Calls through instances and entry families: under an instance of a
// generic named through another instance, an actual that does not fit is
// read again under the instance along Through (the formal type T of the
// outer generic is known only to I1), and the call resolves to the
// homograph that fits there; an entry family's index is read with the
// family's type expected, then the call's actuals; a family called without
// its index fails at the token after the name.
TEST_F(Client_And_Dump, ThroughInstancesAndEntryFamilies) {
  const auto Sections = Agree({
      {"standard.ads", Standard_Text},
      {"th.ads",
       "package TH is\n   type Color is (Red, Blue);\n   type Shade is (Red, Dark);\n   generic\n"
       "      type T is private;\n   package G is\n      generic\n      package Inner is\n"
       "         function F (X : T) return Boolean;\n         function F (X : Integer) return Boolean;\n"
       "      end Inner;\n   end G;\n   package I1 is new G (Color);\n   package J is new I1.Inner;\n"
       "   B : Boolean := J.F (Red);\nend TH;\n"},
      {"ef.adb",
       "procedure EF is\n   type Level is (Low, High);\n   type Rank is (High, Top);\n   task T is\n"
       "      entry E (Level) (X : Integer);\n      entry F (Rank);\n   end T;\n   task body T is\n   begin\n"
       "      accept E (High) (X : Integer);\n      accept F (High);\n   end T;\nbegin\n   T.E (High) (1);\n"
       "   T.F (High);\nend EF;\n"},
      {"eg.adb",
       "procedure EG is\n   task T is\n      entry E (1 .. 3);\n   end T;\n   task body T is\n   begin\n"
       "      null;\n   end T;\nbegin\n   T.E;\nend EG;\n"},
  });
  Expect_Rows(Sections, {
      // Under J (no actuals) Red is read with nothing expected and links
      // nothing, neither Red marked; read again under I1, T is Color.
      {"th.ads",
       {"2:19 red enumeration_value 27 $/th.ads:2:19 used", "3:19 red enumeration_value 27 $/th.ads:3:19 unused",
        "9:19 f subprogram_declaration 8 $/th.ads:9:19 used",
        "10:19 f subprogram_declaration 8 $/th.ads:10:19 unused",
        "14:12 j package_instantiation 4 $/th.ads:14:12 used generic generic_package_declaration:th.g.inner "
        "through package_instantiation:th.i1 actuals",
        "15:21 f subprogram_declaration 8 $/th.ads:9:19 used", "15:24 red enumeration_value 27 $/th.ads:2:19 used",
        "error none"}},
      // Each index is read with its family's type expected: the accepts'
      // and the calls' High are Level's and Rank's.
      {"ef.adb",
       {"10:14 e entry_declaration 25 $/ef.adb:5:13 used family ef.level profile (integer) overload - body -",
        "10:17 high enumeration_value 27 $/ef.adb:2:24 used",
        "11:17 high enumeration_value 27 $/ef.adb:3:18 used",
        "14:6 e entry_declaration 25 $/ef.adb:5:13 used family ef.level profile (integer) overload - body -",
        "14:9 high enumeration_value 27 $/ef.adb:2:24 used",
        "15:6 f entry_declaration 25 $/ef.adb:6:13 used family ef.rank profile () overload - body -",
        "15:9 high enumeration_value 27 $/ef.adb:3:18 used", "error none"}},
      {"eg.adb", {"10:6 e - - - -", "error 10:7 syntax_error ;"}},
  });
}


}  // namespace
