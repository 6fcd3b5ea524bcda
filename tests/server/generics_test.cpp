// Generic units end to end: formal parts, generic declarations and
// instantiations in files of the test's own, with predefined/ on the path,
// seen through ada95-server (S's error lines, R's links, A's unused
// declarations, the log) and through lexer-dump's parse mode (each formal's
// class, Position, Entity and used mark; each instantiation's generic, the
// instance it was named through and its actuals by Position).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

const Replies End{"."};
const std::string Predefined = ADA95_SOURCE_DIR "/predefined";

struct Snippet {
  const char* Items;  // the declarations; a style directive line may head them
  const char* Error;  // "none", or "Kind Words LINE/COLUMN"
};

class Generics_Test : public Testing::Served_Tree {
 protected:
  Generics_Test() : Served_Tree("Generics") {}
  void SetUp() override {
    Served_Tree::SetUp();
    Root = Source_Root().string();
  }
  // Writes Name (in Root) and returns its path.
  std::string File(const std::string& Name, const std::string& Text) const {
    Write(Root + "/" + Name, Text);
    return Root + "/" + Name;
  }
  // Sets C's search path Root;predefined and one error line per reply.
  void Prepare(Client& C) const {
    EXPECT_EQ(C.Request("P " + Root + ";" + Predefined), End);
    EXPECT_EQ(C.Request("E 1"), End);
  }

  // lexer-dump's parse mode over Files (in Root) on the same search path,
  // with Root written "" and predefined/ "@" in its output.
  std::string Dump(const std::vector<std::string>& Files) const {
    std::string Command = std::string(ADA95_BINARY_DIR) + "/lexer-dump -p '" + Root + ";" + Predefined + "'";
    for (const std::string& Name : Files) Command += " " + Root + "/" + Name;
    std::string Output = Kit::Output_Of(Command);
    std::string Lower = Root;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
    for (const std::string& From : {Predefined, Root, Lower}) {
      const std::string To = From == Predefined ? "@" : "";
      for (std::size_t At = Output.find(From); At != std::string::npos; At = Output.find(From, At + To.size())) {
        Output.replace(At, From.size(), To);
      }
    }
    return Output;
  }

  // Whether A lists the declaration at Line, Column of File.
  static bool Listed(const Replies& Reply, const std::string& File, int Line, int Column) {
    return std::find(Reply.begin(), Reply.end(), At(File, Line, Column)) != Reply.end();
  }

  // Each snippet between Before and After in a package of its own (Prefix
  // and its number; the file in lower case), headed by the style directive
  // the snippet begins with: S answers its error. The log holds no parser
  // exception.
  void Expect_First_Errors(const std::string& Prefix, const std::vector<Snippet>& Snippets,
                           const std::string& Before, const std::string& After) {
    {
      Client C("Generics");
      Prepare(C);
      int Count = 0;
      for (const Snippet& Each : Snippets) {
        const std::string Name = Prefix + std::to_string(++Count);
        std::string Lower = Name;
        std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char Ch) { return std::tolower(Ch); });
        std::string Items = Each.Items;
        std::string Directive;
        if (Items.rfind("-->", 0) == 0) {
          Directive = Items.substr(0, Items.find('\n') + 1);
          Items.erase(0, Directive.size());
        }
        const std::string F = File(Lower + ".ads", Directive + "package " + Name + " is\n" + Before + Items + After +
                                                       "\nend " + Name + ";\n");
        EXPECT_EQ(First_Line(C, F), Error_Line(F, Each.Error)) << Each.Items;
      }
    }
    Stop();
    EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
  }

  std::string Root;
};

// The lines of the dump's section of File ("/name").
std::vector<std::string> Section(const std::string& Output, const std::string& File) {
  std::vector<std::string> Lines;
  std::istringstream In(Output);
  bool Inside = false;
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("== ")) {
      Inside = Line == "== " + File;
    } else if (Inside) {
      Lines.push_back(Line);
    }
  }
  return Lines;
}

// The line of the identifier at Place ("LINE:COLUMN NAME") in File's
// section, without that prefix; "(none)" when there is none.
std::string Denotes(const std::string& Output, const std::string& File, const std::string& Place) {
  for (const std::string& Line : Section(Output, File)) {
    if (Line.starts_with(Place + " ")) return Line.substr(Place.size() + 1);
  }
  return "(none)";
}

// The section's line that begins with Prefix ("error", "log ..."), or "(none)".
std::string Line_Starting(const std::string& Output, const std::string& File, const std::string& Prefix) {
  for (const std::string& Line : Section(Output, File)) {
    if (Line.starts_with(Prefix)) return Line;
  }
  return "(none)";
}

struct Denotation {
  const char* Place;  // "LINE:COLUMN NAME"
  std::string What;   // the rest of its dump line
};

// Each row's identifier in File's section of the dump has the row's line,
// and File's analysis met no error.
void Expect_Denotations(const std::string& Output, const std::string& File, std::span<const Denotation> Rows) {
  for (const Denotation& Row : Rows) {
    EXPECT_EQ(Denotes(Output, File, Row.Place), Row.What) << File << " " << Row.Place;
  }
  EXPECT_EQ(Line_Starting(Output, File, "error"), "error none") << File;
}

// -- Numbering ------------------------------------------------------------------------

// Formals are numbered across kinds; positional and named actuals land at the
// same Positions; the selectors denote their formals; A lists only the
// formals that nothing fills or names.
TEST_F(Generics_Test, FormalsAreNumberedAndActualsStoredByPosition) {
  const std::string N = File("n.ads",
                             "package N is\n"
                             "   procedure Foo;\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "      X : T;\n"
                             "      with procedure P;\n"
                             "      A, B : in Integer := 0;\n"
                             "   package G is\n"
                             "   end G;\n"
                             "   package I1 is new G (Integer, 5, Foo);\n"
                             "   package I2 is new G (P => Foo, X => 5, T => Integer);\n"
                             "end N;\n");
  const std::string Output = Dump({"n.ads"});
  const std::string Actuals =
      "generic Generic_Package_Declaration:N.G through - actuals 1:Signed_Integer_Type:Integer 2:Root_Integer "
      "3:Subprogram_Declaration:N.Foo 4:- 5:-";
  const Denotation Rows[] = {
      {"4:12 T", "Formal_Type 24 /n.ads:4:12 used position 1 entity Private_Type:N.T"},
      {"5:7 X", "Formal_Object 21 /n.ads:5:7 used position 2 entity Formal_Type:N.T"},
      {"6:22 P", "Formal_Subprogram 23 /n.ads:6:22 used position 3 entity Formal_Subprogram:N.P"},
      {"7:7 A", "Formal_Object 21 /n.ads:7:7 unused position 4 entity Signed_Integer_Type:Integer default"},
      {"7:10 B", "Formal_Object 21 /n.ads:7:10 unused position 5 entity Signed_Integer_Type:Integer default"},
      {"11:25 P", "Formal_Subprogram 23 /n.ads:6:22 used position 3 entity Formal_Subprogram:N.P"},
      {"11:35 X", "Formal_Object 21 /n.ads:5:7 used position 2 entity Formal_Type:N.T"},
      {"11:43 T", "Formal_Type 24 /n.ads:4:12 used position 1 entity Private_Type:N.T"},
      {"10:12 I1", "Package_Instantiation 4 /n.ads:10:12 unused " + Actuals},
      {"11:12 I2", "Package_Instantiation 4 /n.ads:11:12 unused " + Actuals},
  };
  Expect_Denotations(Output, "/n.ads", Rows);
  {
    Client C("Generics");
    Prepare(C);
    EXPECT_EQ(First_Line(C, N), "No errors found");
    EXPECT_EQ(R(C, N, 11, 25), At(N, 6, 22));
    EXPECT_EQ(R(C, N, 11, 35), At(N, 5, 7));
    EXPECT_EQ(R(C, N, 11, 43), At(N, 4, 12));
    const Replies Unused = C.Request("A " + N);
    EXPECT_TRUE(Listed(Unused, N, 7, 7) && Listed(Unused, N, 7, 10)) << "A and B are filled by nothing";
    EXPECT_FALSE(Listed(Unused, N, 4, 12)) << "T";
    EXPECT_FALSE(Listed(Unused, N, 5, 7)) << "X";
    EXPECT_FALSE(Listed(Unused, N, 6, 22)) << "P";
  }
}

// -- Actual parts and instantiations --------------------------------------------------

// Each snippet follows a generic G with the formals T, N and P in a package
// of its own: the first error of the instantiations.
TEST_F(Generics_Test, ActualPartsAnswerTheirFirstError) {
  const std::string Generic =
      "   procedure Foo;\n   generic\n      type T is private;\n      N : Integer;\n      with procedure P;\n"
      "   package G is\n   end G;\n";
  const std::vector<Snippet> Snippets = {
      {"   package I is new G (T => Integer, 10);", "Syntax Error 9/38"},
      {"   package I is new G (Integer, N => 10);", "none"},
      {"   package I is new G (Integer, 10, Foo, 20);", "none"},
      {"   package I is new G (X => 1);", "none"},
      {"   package I is new G;", "none"},
      {"   package I is new G (Integer, 10", "Syntax Error 10/1"},
      {"   package I is new G (Integer) X", "Syntax Error 9/33"},
      {"   package I is new G (1 => 2);", "Syntax Error 9/24"},
      {"   package I is new G (Integer =>);", "Syntax Error 9/34"},
      {"   procedure P is new Unknown (1);", "none"},
      {"   procedure P is new G (1);", "none"},
      {"   procedure P is new Foo", "Syntax Error 10/1"},
  };
  Expect_First_Errors("A", Snippets, Generic, "");
}

// What instantiations record: the actuals by Position, nulls kept, with
// surplus and misnamed actuals dropped; an unknown generic declares
// nothing; a subprogram instance has the generic's profile over its actuals;
// a generic named through an instance records that instance.
TEST_F(Generics_Test, InstantiationsRecordTheirActuals) {
  const std::string I = File("i.ads",
                             "package I is\n"
                             "   procedure Foo;\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "      N : Integer;\n"
                             "      with procedure P;\n"
                             "   package G is\n"
                             "      generic\n"
                             "         type U is private;\n"
                             "      package Inner is\n"
                             "         W : U;\n"
                             "      end Inner;\n"
                             "   end G;\n"
                             "   package I1 is new G (Integer, N => 10);\n"
                             "   package I2 is new G (Float, 10, Foo, 20);\n"
                             "   package I3 is new G (X => 1);\n"
                             "   package I4 is new G;\n"
                             "   procedure Q is new Unknown (1);\n"
                             "   package J is new I1.Inner (Float);\n"
                             "   V : J.W'Base;\n"
                             "   generic\n"
                             "      type Item is private;\n"
                             "   procedure Swap (L, R : in out Item);\n"
                             "   procedure Swap_Int is new Swap (Integer);\n"
                             "   procedure Swap_Int (L : Float);\n"
                             "end I;\n");
  const std::string Body = File("i.adb",
                                "package body I is\n"
                                "   procedure Foo is begin null; end Foo;\n"
                                "   procedure Swap (L, R : in out Item) is begin null; end Swap;\n"
                                "   procedure Swap_Int (L : Float) is begin null; end Swap_Int;\n"
                                "   A, B : Integer;\n"
                                "begin\n"
                                "   Swap_Int (A, B);\n"
                                "end I;\n");
  const std::string Output = Dump({"i.ads"});
  const std::string Instance = "Package_Instantiation 4 /i.ads:";
  const std::string Of_G = " generic Generic_Package_Declaration:I.G through - actuals ";
  const Denotation Rows[] = {
      {"14:12 I1", Instance + "14:12 used" + Of_G + "1:Signed_Integer_Type:Integer 2:Root_Integer 3:-"},
      {"15:12 I2", Instance + "15:12 unused" + Of_G + "1:Floating_Point_Type:Float 2:Root_Integer 3:Subprogram_Declaration:I.Foo"},
      {"16:12 I3", Instance + "16:12 unused" + Of_G + "1:- 2:- 3:-"},
      {"16:25 X", "- - - -"},
      {"17:12 I4", Instance + "17:12 unused" + Of_G + "1:- 2:- 3:-"},
      {"18:14 Q", "- - - -"},
      {"19:12 J", Instance + "19:12 used generic Generic_Package_Declaration:I.G.Inner through " +
                      "Package_Instantiation:I.I1 actuals 1:Floating_Point_Type:Float"},
      {"20:4 V", "Object 33 /i.ads:20:4 unused type Float parent I"},
      {"20:10 W", "Object 33 /i.ads:11:10 used type I.G.U parent I.G.Inner"},
  };
  Expect_Denotations(Output, "/i.ads", Rows);
  Client C("Generics");
  Prepare(C);
  EXPECT_EQ(First_Line(C, Body), "No errors found");
  EXPECT_EQ(R(C, Body, 7, 4), At(I, 24, 14)) << "the instance's profile is (Integer, Integer)";
  EXPECT_EQ(R(C, I, 24, 30), At(I, 23, 14)) << "the generic";
  EXPECT_EQ(R(C, I, 20, 10), At(I, 11, 10)) << "a name of Inner seen through J";
}

// -- Formal types -------------------------------------------------------------------------

struct Formal_Type_Case {
  const char* Definition;  // after "type T"
  const char* Entity;      // T's dump line after "position 1 entity "
  const char* Error;       // "none", or "Kind Words LINE/COLUMN"
  const char* Record;      // a log record of its analysis, or ""
};

// One generic package per form, "generic type T ...; X : T; package G is
// end G;" in a package of its own: the class of T's Entity, the traces, and
// the first error. The derived forms declare a derived type of their
// ancestor (the parent recorded): X takes Position 2.
TEST_F(Generics_Test, FormalTypesByForm) {
  const Formal_Type_Case Cases[] = {
      {" is private", "Private_Type:F1.T", "none", ""},
      {" is limited private", "Private_Type:F2.T", "none", ""},
      {" is tagged private", "Private_Type:F3.T", "none", "%%% formal parameter 'tagged'"},
      {" is tagged limited private", "Private_Type:F4.T", "none", "%%% formal parameter 'tagged limited'"},
      {" is abstract tagged private", "Private_Type:F5.T", "none", "%%% formal parameter 'abstract tagged'"},
      {" is abstract tagged limited private", "Private_Type:F6.T", "none",
       "%%% formal parameter 'abstract tagged limited'"},
      {" (<>) is private", "Private_Type:F7.T", "none", ""},
      {" (D : Integer) is private", "Private_Type:F8.T", "none", ""},
      {" is (<>)", "Discrete_Type:F9.T", "none", ""},
      {" is range <>", "Signed_Integer_Type:F10.T", "none", ""},
      {" is mod <>", "Modular_Integer_Type:F11.T", "none", ""},
      {" is digits <>", "Floating_Point_Type:F12.T", "none", ""},
      {" is delta <>", "Fixed_Point_Type:F13.T", "none", ""},
      {" is delta <> digits <>", "Fixed_Point_Type:F14.T", "none", ""},
      {" is array (Integer range <>) of Integer", "Array_Type:F15.T", "none", ""},
      {" is access Integer", "Access_Type:F16.T", "none", ""},
      {" is access all Integer", "Access_Type:F17.T", "none", ""},
      {" is new Integer", "Derived_Type:F18.T", "none", "%%% formal parameter 'new'"},
      {" is abstract new Integer with private", "Derived_Type:F19.T", "none", "%%% formal parameter 'abstract new'"},
      {" is tagged record", "", "Not Implemented 3/24", "!!! Generic_Formal_Part (tagged)"},
      {" is abstract tagged null record", "", "Not Implemented 3/33", "!!! Generic_Formal_Part (abstract tagged)"},
      {" is abstract private", "", "Not Implemented 3/26", "!!! Generic_Formal_Part (abstract)"},
      {" is access procedure", "", "Not Implemented 3/24",
       "!!! Generic_Formal_Part (formal_access_type_definition)"},
      {" is access constant Integer", "", "Not Implemented 3/24",
       "!!! Generic_Formal_Part (formal_access_type_definition)"},
      {" is record", "", "Syntax Error 3/17", ""},
      {" is limited", "", "Syntax Error 3/24", ""},
      {" is range", "", "Syntax Error 3/22", ""},
      {" is delta <> digits", "", "Syntax Error 3/32", ""},
      {" is (<>", "", "Syntax Error 3/20", ""},
      {" is new Integer with", "", "Syntax Error 3/33", ""},
      {" is", "", "Syntax Error 3/16", ""},
  };
  std::vector<std::string> Names;
  int Count = 0;
  for (const Formal_Type_Case& Case : Cases) {
    const std::string Name = std::to_string(++Count);
    Names.push_back("f" + Name + ".ads");
    File(Names.back(), "package F" + Name + " is\n   generic\n      type T" + Case.Definition +
                           ";\n      X : T;\n   package G is\n   end G;\nend F" + Name + ";\n");
  }
  const std::string Output = Dump(Names);
  Client C("Generics");
  Prepare(C);
  Count = 0;
  for (const Formal_Type_Case& Case : Cases) {
    const std::string File_Name = "/" + Names[static_cast<std::size_t>(Count++)];
    SCOPED_TRACE(Case.Definition);
    EXPECT_EQ(First_Line(C, Root + File_Name), Error_Line(Root + File_Name, Case.Error));
    const std::string T = Denotes(Output, File_Name, "3:12 T");
    const std::string X = Denotes(Output, File_Name, "4:7 X");
    if (std::string(Case.Error) != "none") {
      EXPECT_EQ(X, "- - - -") << "nothing read after the error";
    } else {
      EXPECT_EQ(T, "Formal_Type 24 " + File_Name + ":3:12 used position 1 entity " + Case.Entity);
      EXPECT_EQ(X, "Formal_Object 21 " + File_Name + ":4:7 unused position 2 entity Formal_Type:" +
                       std::string(Case.Entity).substr(std::string(Case.Entity).find(':') + 1));
    }
    if (*Case.Record != '\0') {
      EXPECT_EQ(Line_Starting(Output, File_Name, "log " + std::string(Case.Record)), "log " + std::string(Case.Record));
    }
  }
  // The discriminant of a formal type is linked all the same.
  EXPECT_EQ(Denotes(Output, "/f8.ads", "3:15 D").substr(0, 9), "Object 33");
}

// Class-wide marks: the formal keeps the type named; "'Class" is read by
// the name rules, the object's and the access type's marks alike.
TEST_F(Generics_Test, ClassWideMarksOfFormals) {
  const std::string K = File("k.ads",
                             "package K is\n"
                             "   generic\n"
                             "      type T is tagged private;\n"
                             "      X : T'Class;\n"
                             "      type A is access all T'Class;\n"
                             "      Y : T'Base;\n"
                             "   package G is\n"
                             "   end G;\n"
                             "end K;\n");
  const std::string Output = Dump({"k.ads"});
  const Denotation Rows[] = {
      {"4:7 X", "Formal_Object 21 /k.ads:4:7 unused position 2 entity Formal_Type:K.T"},
      {"5:12 A", "Formal_Type 24 /k.ads:5:12 unused position 3 entity Access_Type:K.A"},
      {"6:7 Y", "Formal_Object 21 /k.ads:6:7 unused position 4 entity Formal_Type:K.T"},
  };
  Expect_Denotations(Output, "/k.ads", Rows);
  Client C("Generics");
  Prepare(C);
  EXPECT_EQ(First_Line(C, K), "No errors found");
}

// -- Formal subprograms and packages ---------------------------------------------------

// Homograph formal subprograms each take their Position, the newer chained
// to the older; a default that names nothing denotes the formal; a formal
// package's actual part is read in the formal part (the mended lookup: the
// formal T, not the outer T), its generic from the enclosing region.
TEST_F(Generics_Test, FormalSubprogramsAndPackages) {
  const std::string S = File("s.ads",
                             "package S is\n"
                             "   type T is range 0 .. 1;\n"
                             "   generic\n"
                             "      type E is private;\n"
                             "   package Q is\n"
                             "   end Q;\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "      with function F (L, R : T) return Boolean;\n"
                             "      with function F (L : T) return Boolean;\n"
                             "      with function G return T is Nothing;\n"
                             "      with function \"<\" (L, R : T) return Boolean is <>;\n"
                             "      with package P1 is new Q (<>);\n"
                             "      with package P2 is new Q (T);\n"
                             "      with package P3 is new Q;\n"
                             "      with package P4 is new P1 (<>);\n"
                             "   procedure Sort;\n"
                             "end S;\n");
  const std::string Output = Dump({"s.ads"});
  const Denotation Rows[] = {
      {"9:21 F", "Formal_Subprogram 23 /s.ads:9:21 unused position 2 entity Formal_Subprogram:S.F"},
      {"10:21 F", "Formal_Subprogram 23 /s.ads:10:21 unused position 3 entity Formal_Subprogram:S.F overload 2"},
      {"11:35 Nothing", "Formal_Subprogram 23 /s.ads:11:21 unused position 4 entity Formal_Subprogram:S.G"},
      {"12:21 \"<\"", "Formal_Subprogram 23 /s.ads:12:21 unused position 5 entity Formal_Subprogram:S.\"<\""},
      {"13:20 P1", "Formal_Package 22 /s.ads:13:20 unused position 6 entity Formal_Package:S.P1 generic "
                   "Generic_Package_Declaration:S.Q actuals <>"},
      {"14:20 P2", "Formal_Package 22 /s.ads:14:20 unused position 7 entity Formal_Package:S.P2 generic "
                   "Generic_Package_Declaration:S.Q actuals 1:Formal_Type:S.T"},
      {"14:33 T", "Formal_Type 24 /s.ads:8:12 used position 1 entity Private_Type:S.T"},
      {"15:20 P3", "Formal_Package 22 /s.ads:15:20 unused position 8 entity Formal_Package:S.P3 generic "
                   "Generic_Package_Declaration:S.Q actuals 1:-"},
      {"16:20 P4", "Formal_Package 22 /s.ads:16:20 unused position 9 entity Formal_Package:S.P4 generic - actuals <>"},
  };
  Expect_Denotations(Output, "/s.ads", Rows);
  Client C("Generics");
  Prepare(C);
  EXPECT_EQ(First_Line(C, S), "No errors found");
  EXPECT_EQ(R(C, S, 11, 35), At(S, 11, 21)) << "an unresolved default";
  EXPECT_EQ(R(C, S, 14, 33), At(S, 8, 12)) << "the formal T, while an outer T exists";
}

// The defaults and modes of formals: a default name that denotes a
// subprogram is linked to it and marks it used (a box links nothing; of
// homographs, the one with the formal's profile); the modes "in", "in out"
// and "out" of formal objects are read alike, each formal numbered in turn.
TEST_F(Generics_Test, FormalDefaultsAndModes) {
  const std::string F = File("fd.ads",
                             "package FD is\n"
                             "   type T is range 0 .. 9;\n"
                             "   function Less (L, R : T) return Boolean;\n"
                             "   function Zero return T;\n"
                             "   generic\n"
                             "      type E is private;\n"
                             "      X : out E;\n"
                             "      Y : in out E;\n"
                             "      Z : in E := X;\n"
                             "      with function Zero return E is <>;\n"
                             "      with function Lt (L, R : E) return Boolean is Less;\n"
                             "   package G is\n"
                             "   end G;\n"
                             "   function Less (L : T) return Boolean;\n"
                             "   generic\n"
                             "      with function \"<\" (L, R : T) return Boolean is Less;\n"
                             "      with function Not_Less (L : T) return Boolean is Less;\n"
                             "   package H is\n"
                             "   end H;\n"
                             "end FD;\n");
  const std::string Output = Dump({"fd.ads"});
  const Denotation Rows[] = {
      {"3:13 Less", "Subprogram_Declaration 8 /fd.ads:3:13 used"},
      {"4:13 Zero", "Subprogram_Declaration 8 /fd.ads:4:13 unused"},
      {"7:7 X", "Formal_Object 21 /fd.ads:7:7 used position 2 entity Formal_Type:FD.E"},
      {"8:7 Y", "Formal_Object 21 /fd.ads:8:7 unused position 3 entity Formal_Type:FD.E"},
      {"9:7 Z", "Formal_Object 21 /fd.ads:9:7 unused position 4 entity Formal_Type:FD.E default"},
      {"9:19 X", "Formal_Object 21 /fd.ads:7:7 used position 2 entity Formal_Type:FD.E"},
      {"10:21 Zero", "Formal_Subprogram 23 /fd.ads:10:21 unused position 5 entity Formal_Subprogram:FD.Zero"},
      {"11:21 Lt", "Formal_Subprogram 23 /fd.ads:11:21 unused position 6 entity Formal_Subprogram:FD.Lt"},
      {"11:53 Less", "Subprogram_Declaration 8 /fd.ads:3:13 used"},
      {"14:13 Less", "Subprogram_Declaration 8 /fd.ads:14:13 used"},
      {"16:54 Less", "Subprogram_Declaration 8 /fd.ads:3:13 used"},
      {"17:56 Less", "Subprogram_Declaration 8 /fd.ads:14:13 used"},
  };
  Expect_Denotations(Output, "/fd.ads", Rows);
  Client C("Generics");
  Prepare(C);
  EXPECT_EQ(First_Line(C, F), "No errors found");
  EXPECT_EQ(R(C, F, 11, 53), At(F, 3, 13)) << "the default names Less";
  EXPECT_EQ(R(C, F, 16, 54), At(F, 3, 13)) << "the Less of \"<\"'s profile";
  EXPECT_EQ(R(C, F, 17, 56), At(F, 14, 13)) << "the Less of Not_Less's profile";
  EXPECT_EQ(R(C, F, 9, 19), At(F, 7, 7)) << "Z's default: the out formal X";
  const Replies Unused = C.Request("A " + F);
  EXPECT_FALSE(Listed(Unused, F, 3, 13)) << "Less, the default";
  EXPECT_FALSE(Listed(Unused, F, 14, 13)) << "the other Less, a default";
  EXPECT_TRUE(Listed(Unused, F, 4, 13)) << "Zero, no default (a box)";
}

// Errors of formal subprograms and packages, and the style of an operator
// designator.
TEST_F(Generics_Test, FormalSubprogramAndPackageErrors) {
  const std::string Head = "   generic\n      type E is private;\n   package Q is\n   end Q;\n   generic\n";
  const std::vector<Snippet> Snippets = {
      {"      with package P is new Q (X => Y, Z);", "Syntax Error 7/40"},
      {"      with package P is Q (<>);", "Syntax Error 7/25"},
      {"      with package P is new Q (<>;", "Syntax Error 7/34"},
      {"      with package P is new Q (<>", "Syntax Error 8/4"},
      {"      with package \"+\" is new Q;", "Syntax Error 7/20"},
      {"      with type T is private;", "Syntax Error 7/12"},
      {"      with procedure P is <>", "Syntax Error 8/4"},
      {"--> Style : Quillmoor\n      with function \"and\" (L, R : E) return Boolean is <>;", "none"},
      {"--> Style : Quillmoor\n      with function \"And\" (L, R : E) return Boolean is <>;", "Style Error 8/21"},
  };
  Expect_First_Errors("E", Snippets, Head, "\n   procedure G;");
}

// A use clause in a formal part acts on the enclosing region: the used
// package's names resolve after the generic.
TEST_F(Generics_Test, AUseClauseInAFormalPartServesTheEnclosingRegion) {
  const std::string U = File("u.ads",
                             "package U is\n"
                             "   package Inner is\n"
                             "      type Item is range 0 .. 1;\n"
                             "   end Inner;\n"
                             "   generic\n"
                             "      use Inner;\n"
                             "      pragma Page;\n"
                             "      type T is private;\n"
                             "   package G is\n"
                             "   end G;\n"
                             "   X : Item;\n"
                             "end U;\n");
  Client C("Generics");
  Prepare(C);
  EXPECT_EQ(First_Line(C, U), "No errors found");
  EXPECT_EQ(R(C, U, 11, 8), At(U, 3, 12));
  EXPECT_EQ(Denotes(Dump({"u.ads"}), "/u.ads", "8:12 T"),
            "Formal_Type 24 /u.ads:8:12 unused position 1 entity Private_Type:U.T")
      << "the use clause and the pragma number nothing";
}

// -- Generic declarations -------------------------------------------------------------

// Generic declarations in declarative parts: their errors.
TEST_F(Generics_Test, GenericDeclarationErrors) {
  const std::vector<Snippet> Snippets = {
      {"   generic\n      type T is private;\n   package P renames Q;", "Syntax Error 4/14"},
      {"   generic\n      type T is private;\n   procedure P renames Q;", "Syntax Error 4/16"},
      {"   generic\n   procedure P is\n   begin null; end P;", "Syntax Error 3/16"},
      {"   generic\n   generic\n   procedure P;", "Syntax Error 3/4"},
      {"   generic\n      type T is private;\n   subtype S is T;", "Syntax Error 4/4"},
      {"   generic\n   package P;", "Syntax Error 3/13"},
      {"   generic\n   package \"+\" is end;", "Syntax Error 3/12"},
      {"--> Style : Quillmoor\n   generic\n   package bad_Name is\n   end bad_Name;", "Style Error 4/12"},
      {"--> Style : Quillmoor\n   generic\n   package bad_Name renames Q;", "none"},
      {"   generic\n      use Q;\n      pragma Page;\n   package P renames Q;", "none"},
      {"--> Style : Quillmoor\n   generic\n   procedure bad_Name;", "Style Error 4/14"},
  };
  Expect_First_Errors("D", Snippets, "", "");
}

// A generic package completed by its body and a generic subprogram completed
// through the generic-body check, in one declarative part.
TEST_F(Generics_Test, GenericUnitsCompletedInOneDeclarativePart) {
  const std::string W = File("w.adb",
                             "procedure W is\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "   package GP is\n"
                             "      X : T;\n"
                             "   end GP;\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "   procedure Swap (A, B : in out T);\n"
                             "   package body GP is\n"
                             "   end GP;\n"
                             "   procedure Swap (A, B : in out T) is\n"
                             "   begin\n"
                             "      null;\n"
                             "   end Swap;\n"
                             "begin\n"
                             "   null;\n"
                             "end W;\n");
  const std::string Output = Dump({"w.adb"});
  const Denotation Rows[] = {
      {"9:20 A", "Parameter 33 /w.adb:9:20 used type W.T parent -"},
      {"9:34 T", "Formal_Type 24 /w.adb:8:12 used position 1 entity Private_Type:W.T"},
  };
  Expect_Denotations(Output, "/w.adb", Rows);
  {
    Client C("Generics");
    Prepare(C);
    EXPECT_EQ(First_Line(C, W), "No errors found");
    EXPECT_EQ(R(C, W, 10, 17), At(W, 4, 12)) << "the body's name: the generic package";
    EXPECT_EQ(R(C, W, 4, 12), At(W, 10, 17)) << "the generic package's name: its body";
    EXPECT_EQ(R(C, W, 12, 34), At(W, 8, 12)) << "T in the body's profile: the formal";
    EXPECT_EQ(R(C, W, 12, 14), At(W, 9, 14)) << "the body completes the generic Swap";
    const Replies Unused = C.Request("A " + W);
    EXPECT_FALSE(Listed(Unused, W, 9, 20) || Listed(Unused, W, 9, 23)) << "A and B of the declaration";
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// -- Generic renamings ----------------------------------------------------------------

// A generic subprogram renamed in a declarative part (no error, the renamed
// name linked) and instantiated through its renaming (the generic's
// instance profile; the name denotes the renaming, as in a renaming of the
// renaming); generic package renamings, library and nested, instantiated
// like the generic.
TEST_F(Generics_Test, GenericRenamings) {
  File("lg.ads", "generic\n   type T is private;\n   X : T;\npackage LG is\nend LG;\n");
  const std::string LR = File("lr.ads", "with LG;\ngeneric package LR renames LG;\n");
  File("lq.ads", "generic\n   type T is private;\nprocedure LQ (X : T);\n");
  const std::string LRQ = File("lrq.ads", "with LQ;\ngeneric procedure LRQ renames LQ;\n");
  const std::string M = File("m.adb",
                             "with LG, LR, LRQ;\n"
                             "procedure M is\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "   procedure Q (X : T);\n"
                             "   generic\n"
                             "      type T is private;\n"
                             "   function G return T;\n"
                             "   generic procedure R renames Q;\n"
                             "   generic function F renames G;\n"
                             "   procedure P is new R (Integer);\n"
                             "   procedure P (X : Float) is begin null; end P;\n"
                             "   package I1 is new LG (Integer, 1);\n"
                             "   package I2 is new LR (Integer, 1);\n"
                             "   procedure Q (X : T) is begin null; end Q;\n"
                             "   function G return T is begin return G; end G;\n"
                             "   procedure PQ is new LRQ (Float);\n"
                             "   procedure PQ (X : Integer) is begin null; end PQ;\n"
                             "   generic package NR renames LG;\n"
                             "   package I3 is new NR (Integer, 1);\n"
                             "   generic procedure R2 renames R;\n"
                             "   procedure P2 is new R2 (Float);\n"
                             "begin\n"
                             "   P (1);\n"
                             "   PQ (1.0);\n"
                             "end M;\n");
  const std::string Output = Dump({"m.adb", "lrq.ads"});
  // The renaming, used by M's instantiation, is not analysed again when its
  // own file is named after M.
  const Denotation Renaming_Rows[] = {
      {"2:19 LRQ", "Generic_Library_Subprogram_Renaming 11 /lrq.ads:2:19 used"},
      {"2:31 LQ", "Generic_Library_Subprogram_Declaration 9 /lq.ads:3:11 used"},
  };
  Expect_Denotations(Output, "/lrq.ads", Renaming_Rows);
  const std::string Of_LG =
      " unused generic Generic_Library_Package_Declaration:LG through - actuals 1:Signed_Integer_Type:Integer "
      "2:Root_Integer";
  const Denotation Rows[] = {
      {"9:22 R", "Generic_Subprogram_Renaming 11 /m.adb:9:22 used"},
      {"9:32 Q", "Generic_Subprogram_Declaration 9 /m.adb:5:14 used"},
      {"10:21 F", "Generic_Subprogram_Renaming 11 /m.adb:10:21 unused"},
      {"13:12 I1", "Package_Instantiation 4 /m.adb:13:12" + Of_LG},
      {"14:12 I2", "Package_Instantiation 4 /m.adb:14:12" + Of_LG},
      {"20:12 I3", "Package_Instantiation 4 /m.adb:20:12" + Of_LG},
      {"11:23 R", "Generic_Subprogram_Renaming 11 /m.adb:9:22 used"},
      {"17:24 LRQ", "Generic_Library_Subprogram_Renaming 11 /lrq.ads:2:19 used"},
      {"21:33 R", "Generic_Subprogram_Renaming 11 /m.adb:9:22 used"},
      {"22:24 R2", "Generic_Subprogram_Renaming 11 /m.adb:21:22 used"},
  };
  Expect_Denotations(Output, "/m.adb", Rows);
  EXPECT_EQ(Denotes(Output, "/m.adb", "19:20 NR").substr(0, 17), "Package_Renaming ");
  {
    Client C("Generics");
    Prepare(C);
    EXPECT_EQ(First_Line(C, M), "No errors found");
    EXPECT_EQ(First_Line(C, LR), "No errors found");
    EXPECT_EQ(R(C, M, 9, 32), At(M, 5, 14)) << "R renames Q";
    EXPECT_EQ(R(C, M, 11, 23), At(M, 9, 22)) << "the generic of P: the renaming R";
    EXPECT_EQ(R(C, M, 24, 4), At(M, 11, 14)) << "P (1) calls the instance, whose profile is (Integer)";
    EXPECT_EQ(R(C, M, 25, 4), At(M, 17, 14)) << "PQ (1.0) calls the instance through the library renaming";
    EXPECT_EQ(R(C, LRQ, 2, 31), At(Root + "/lq.ads", 3, 11));
    EXPECT_EQ(First_Line(C, LRQ), "No errors found");
    EXPECT_EQ(R(C, M, 25, 4), At(M, 17, 14)) << "after S on the renaming's file";
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
  // Its file named again, the renaming is unchanged: neither it nor M, which
  // depends on it, is analysed again.
  EXPECT_EQ(Server->Count_Starting("*** new Generic_Library_Subprogram_Renaming LRQ"), 1);
  EXPECT_EQ(Server->Count_Starting("*** new Library_Subprogram_Body M"), 1);
}

// -- Cut-off files ----------------------------------------------------------------------

// Generic declarations and instantiations cut after each token: S answers an
// error line each time, no parse fails, the server serves on.
TEST_F(Generics_Test, CutOffFiles) {
  const std::string Whole =
      "package Cut is\n"
      "   procedure Foo;\n"
      "   generic\n"
      "      type T (D : Integer) is private;\n"
      "      type E is (<>);\n"
      "      type A is array (E range <>) of T;\n"
      "      type P is access all T;\n"
      "      type N is new Integer with private;\n"
      "      type F is delta <> digits <>;\n"
      "      type L is abstract tagged limited private;\n"
      "      X, Y : in out T := 0;\n"
      "      with function \"<\" (L, R : T) return Boolean is <>;\n"
      "      with procedure Q (X : T) is Foo;\n"
      "      use Cut;\n"
      "      pragma Page;\n"
      "   package G is\n"
      "      generic\n"
      "         with package H is new G (<>);\n"
      "         with package K is new G (Integer, T => Float);\n"
      "      procedure S (Z : T);\n"
      "   end G;\n"
      "   package I is new G (Integer, Q => Foo);\n"
      "   procedure S is new I.S;\n"
      "   generic procedure R renames Foo;\n"
      "   function \"+\" is new G (X => 1);\n"
      "end Cut;\n";
  const std::vector<std::size_t> Cuts = Token_Ends(Whole, Whole.find(" is"), Whole.rfind(';'));
  {
    Client C("Generics");
    Prepare(C);
    EXPECT_EQ(First_Line(C, File("cut.ads", Whole)), "No errors found");
    int N = 0;
    for (const std::size_t Cut : Cuts) {
      const std::string Name = "Cut" + std::to_string(++N);
      std::string Text = Whole.substr(0, Cut);
      Text.replace(Text.find("Cut"), 3, Name);
      const std::string F = File("cut" + std::to_string(N) + ".ads", Text);
      const std::string Line = First_Line(C, F);
      EXPECT_EQ(Line.rfind("<", 0), 0u) << Text << "\n" << Line;
    }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

// A generic subprogram body whose profile is broken (a mark cut off after
// "return", ":", a mode or "access"; "is" where the result's mark stands) is
// a Syntax Error at its place, as the same body of a subprogram that is no
// generic is, whether the body is a library unit or stands in a package
// body. Matching the body against its generic never raises: the log holds no
// parser exception.
TEST_F(Generics_Test, BrokenProfilesOfGenericBodies) {
  struct Row {
    const char* Formals;  // the generic's formal part, after "generic"
    const char* Spec;     // the subprogram's declaration, "X" its name
    const char* Body;     // the body, "X" its name
    const char* Error;    // S's error in Body as written, "LINE/COLUMN"
  };
  const Row Rows[] = {
      {"", "function X return Integer;", "function X return is Integer\nbegin\n   return 1;\nend X;", "1/19"},
      {"", "procedure X (Times : Natural);", "procedure X (Times : ) is\nbegin\n   null;\nend X;", "1/22"},
      {"", "procedure X (T : in out Natural; P : access Integer);",
       "procedure X (T : in out ; P : access Integer) is\nbegin\n   null;\nend X;", "1/25"},
      {"", "procedure X (T : in out Natural; P : access Integer);",
       "procedure X (T : in out Natural; P : access ) is\nbegin\n   null;\nend X;", "1/45"},
      {"   type Item is private;\n", "function X (Y : Item) return Item;",
       "function X (Y : in) return Item is\nbegin\n   return Y;\nend X;", "1/19"},
      {"   type Item is range <>;\n", "procedure X (Y, Z : out Item);",
       "procedure X (Y, Z : out ) is\nbegin\n   null;\nend X;", "1/25"},
  };
  // Text with each "X" replaced by Name, each line indented by Indent.
  auto Named = [](std::string Text, const std::string& Name, const std::string& Indent) {
    for (std::size_t At = Text.find('X'); At != std::string::npos; At = Text.find('X', At + Name.size())) {
      Text.replace(At, 1, Name);
    }
    std::string Indented;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) Indented += Indent + Line + "\n";
    return Indented;
  };
  // The error's place, Lines further down and Columns further right.
  auto Moved = [](const std::string& Place, int Lines, int Columns) {
    const std::size_t Slash = Place.find('/');
    return std::to_string(std::stoi(Place.substr(0, Slash)) + Lines) + "/" +
           std::to_string(std::stoi(Place.substr(Slash + 1)) + Columns);
  };
  {
    Client C("Generics");
    Prepare(C);
    int N = 0;
    for (const Row& Each : Rows) {
      ++N;
      for (const bool Generic : {true, false}) {
        const std::string Formal_Part = Generic ? std::string("generic\n") + Each.Formals : "";
        // A library unit: its declaration and its body. Names of one length
        // keep the columns.
        const std::string Unit = (Generic ? "G" : "P") + std::to_string(N);
        const std::string Lower = (Generic ? "g" : "p") + std::to_string(N);
        File(Lower + ".ads", Formal_Part + Named(Each.Spec, Unit, ""));
        const std::string Body = File(Lower + ".adb", Named(Each.Body, Unit, ""));
        // The name, one character longer than X, stands before the error.
        const int Wider = std::string(Each.Error).starts_with("1/") ? static_cast<int>(Unit.size()) - 1 : 0;
        EXPECT_EQ(First_Line(C, Body), Error_Line(Body, "Syntax Error " + Moved(Each.Error, 0, Wider)))
            << Unit << ":\n" << Named(Each.Body, Unit, "");
        // The same in a package and its body.
        const std::string Package = "N" + Unit;
        File("n" + Lower + ".ads", "package " + Package + " is\n" + Named(Formal_Part + Each.Spec, "X", "   ") +
                                       "end " + Package + ";\n");
        const std::string Nested = File("n" + Lower + ".adb", "package body " + Package + " is\n" +
                                                                  Named(Each.Body, "X", "   ") + "end " + Package +
                                                                  ";\n");
        EXPECT_EQ(First_Line(C, Nested), Error_Line(Nested, "Syntax Error " + Moved(Each.Error, 1, 3))) << Package;
      }
    }
  }
  Stop();
  EXPECT_EQ(Server->Count_Starting("!!! PARSER EXCEPTION"), 0);
}

}  // namespace
