// A with-ed package that declares a subprogram of its own name, end to end
// (ada95-server as a child process): the package and the subprogram are
// homographs (the same name, the package not overloadable), so where a with
// clause makes the package directly visible the subprogram is not use-
// visible, and the prefix of Scan.Scan denotes the package whether or not a
// use clause names it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Package_Named_Subprograms_Test : public Testing::Placed_Tree {
 protected:
  Package_Named_Subprograms_Test() : Placed_Tree("Package_Named_Subprograms") {}

  // Scan declares its procedures first, Parse its functions last: the
  // subprograms named like their package on either side of the objects.
  void Put_Packages() {
    Put("scan.ads",
        "package Scan is\n"
        "   procedure Scan;\n"
        "   procedure Scan (Times : Integer);\n"
        "   Current : Integer := 0;\n"
        "   Limit : Integer := 9;\n"
        "   Spare : Integer := 0;\n"
        "   function Next return Integer;\n"
        "end Scan;\n");
    Put("parse.ads",
        "package Parse is\n"
        "   Depth : Integer := 0;\n"
        "   Spare : Integer := 0;\n"
        "   function Ahead return Integer;\n"
        "   function Parse return Integer;\n"
        "   function Parse (Level : Integer) return Integer;\n"
        "end Parse;\n");
  }

  // A client File of the procedure Unit: Header (its context clause, its
  // first line and any use clause of its declarative part, Header_Lines
  // lines), then the same declarations and statements, each prefix and
  // selector of both packages in a renaming, an initial value, an actual
  // (named), a call statement, an assignment's target and value, each
  // operand of an operator and a condition. The last statement names
  // Current, Ahead and Depth with Prefix ("" where the packages are used).
  // R at every name answers its declaration (the prefix its package), and
  // L and A on the packages see every use.
  void Check_Client(const std::string& File, const std::string& Unit, const std::string& Header, int Header_Lines,
                    const std::string& Scan_Prefix, const std::string& Parse_Prefix) {
    Put_Packages();
    Put(File, Header +
                  "   procedure Again renames Scan.Scan;\n"
                  "   Cur : Integer renames Scan.Limit;\n"
                  "   function Top return Integer renames Parse.Parse;\n"
                  "   X : Integer := Scan.Next;\n"
                  "   Y : Integer := Parse.Parse (Level => Parse.Depth);\n"
                  "begin\n"
                  "   Scan.Scan;\n"
                  "   Scan.Scan (Times => 2);\n"
                  "   Scan.Current := Scan.Current + Cur;\n"
                  "   X := Scan.Next + Parse.Parse;\n"
                  "   if Parse.Parse > Scan.Limit then\n"
                  "      Scan.Scan (X);\n"
                  "   end if;\n"
                  "   Again;\n"
                  "   Y := Top;\n"
                  "   " + Scan_Prefix + "Current := " + Parse_Prefix + "Ahead + " + Parse_Prefix + "Depth;\n"
                  "end " + Unit + ";\n");
    const int B = Header_Lines;  // the line before the first of the body
    const Place Scan_Package{"scan.ads", 1, "Scan"};
    const Place Parse_Package{"parse.ads", 1, "Parse"};
    const Place Scan{"scan.ads", 2, "Scan"};
    const Place Scan_Times{"scan.ads", 3, "Scan"};
    const Place Current{"scan.ads", 4, "Current"};
    const Place Limit{"scan.ads", 5, "Limit"};
    const Place Next{"scan.ads", 7, "Next"};
    const Place Depth{"parse.ads", 2, "Depth"};
    const Place Ahead{"parse.ads", 4, "Ahead"};
    const Place Parse{"parse.ads", 5, "Parse"};
    const Place Parse_Level{"parse.ads", 6, "Parse"};
    const auto At = [&File, B](int Line, const std::string& Word, int Nth = 1) {
      return Place{File, B + Line, Word, Nth};
    };
    std::vector<std::pair<Place, Place>> Uses{
        {At(1, "Scan"), Scan_Package},      {At(1, "Scan", 2), Scan},
        {At(2, "Scan"), Scan_Package},      {At(2, "Limit"), Limit},
        {At(3, "Parse"), Parse_Package},    {At(3, "Parse", 2), Parse},
        {At(4, "Scan"), Scan_Package},      {At(4, "Next"), Next},
        {At(5, "Parse"), Parse_Package},    {At(5, "Parse", 2), Parse_Level},
        {At(5, "Parse", 3), Parse_Package}, {At(5, "Depth"), Depth},
        {At(7, "Scan"), Scan_Package},      {At(7, "Scan", 2), Scan},
        {At(8, "Scan"), Scan_Package},      {At(8, "Scan", 2), Scan_Times},
        {At(9, "Scan"), Scan_Package},      {At(9, "Current"), Current},
        {At(9, "Scan", 2), Scan_Package},   {At(9, "Current", 2), Current},
        {At(10, "Scan"), Scan_Package},     {At(10, "Next"), Next},
        {At(10, "Parse"), Parse_Package},   {At(10, "Parse", 2), Parse},
        {At(11, "Parse"), Parse_Package},   {At(11, "Parse", 2), Parse},
        {At(11, "Scan"), Scan_Package},     {At(11, "Limit"), Limit},
        {At(12, "Scan"), Scan_Package},     {At(12, "Scan", 2), Scan_Times},
        {At(16, "Current"), Current},       {At(16, "Ahead"), Ahead},
        {At(16, "Depth"), Depth}};
    Client C("Package_Named_Subprograms");
    Check_Uses(C, {File}, Uses);
    EXPECT_EQ(L(C, Scan), Sorted_Locations({At(1, "Scan", 2), At(7, "Scan", 2)}));
    EXPECT_EQ(L(C, Scan_Times), Sorted_Locations({At(8, "Scan", 2), At(12, "Scan", 2)}));
    EXPECT_EQ(L(C, Limit), Sorted_Locations({At(2, "Limit"), At(11, "Limit")}));
    EXPECT_EQ(L(C, Parse), Sorted_Locations({At(3, "Parse", 2), At(10, "Parse", 2), At(11, "Parse", 2)}));
    EXPECT_EQ(L(C, Parse_Level), Sorted_Locations({At(5, "Parse", 2)}));
    Expect_Unused(C, "scan.ads", {{"scan.ads", 6, "Spare"}}, {Scan, Scan_Times, Current, Limit, Next});
    Expect_Unused(C, "parse.ads", {{"parse.ads", 3, "Spare"}}, {Depth, Ahead, Parse, Parse_Level});
    Expect_Unused(C, File, {}, {{File, 1, "Scan"}, {File, 2, "Parse"}});
  }
};

TEST_F(Package_Named_Subprograms_Test, UsedInTheContextClause) {
  Check_Client("in_context.adb", "In_Context",
               "with Scan; use Scan;\n"
               "with Parse; use Parse;\n"
               "procedure In_Context is\n",
               3, "", "");
}

TEST_F(Package_Named_Subprograms_Test, UsedInTheDeclarativePart) {
  Check_Client("inside.adb", "Inside",
               "with Scan;\n"
               "with Parse;\n"
               "procedure Inside is\n"
               "   use Parse;\n"
               "   use Scan;\n",
               5, "", "");
}

TEST_F(Package_Named_Subprograms_Test, NotUsed) {
  Check_Client("not_used.adb", "Not_Used",
               "with Scan;\n"
               "with Parse;\n"
               "procedure Not_Used is\n",
               3, "Scan.", "Parse.");
}

// Another used package declares a procedure named like the with-ed package:
// the package's name still denotes the package, and the procedure is named
// in full.
TEST_F(Package_Named_Subprograms_Test, AnotherUsedPackagesSubprogramOfTheName) {
  Put_Packages();
  Put("tools.ads",
      "package Tools is\n"
      "   procedure Scan (Level : Integer);\n"
      "   Width : Integer := 0;\n"
      "end Tools;\n");
  Put("other.adb",
      "with Scan;\n"
      "with Tools; use Tools;\n"
      "procedure Other is\n"
      "begin\n"
      "   Scan.Scan;\n"
      "   Width := Scan.Limit + Scan.Next;\n"
      "   Tools.Scan (Width);\n"
      "end Other;\n");
  Client C("Package_Named_Subprograms");
  Check_Uses(C, {"other.adb"},
             {{{"other.adb", 5, "Scan"}, {"scan.ads", 1, "Scan"}},
              {{"other.adb", 5, "Scan", 2}, {"scan.ads", 2, "Scan"}},
              {{"other.adb", 6, "Width"}, {"tools.ads", 3, "Width"}},
              {{"other.adb", 6, "Scan"}, {"scan.ads", 1, "Scan"}},
              {{"other.adb", 6, "Limit"}, {"scan.ads", 5, "Limit"}},
              {{"other.adb", 6, "Scan", 2}, {"scan.ads", 1, "Scan"}},
              {{"other.adb", 6, "Next"}, {"scan.ads", 7, "Next"}},
              {{"other.adb", 7, "Scan"}, {"tools.ads", 2, "Scan"}}});
}

}  // namespace
