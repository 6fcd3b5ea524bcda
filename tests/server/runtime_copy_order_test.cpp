// The compiler's runtime copy (scripts/copy-runtime; the real one made by the
// test runtime-copy, on which the suite Runtime_Copy_Order depends, and one
// of a small folder of the compiler's naming) beside predefined/, through the
// real server, in the order that README.md gives: the project, predefined/,
// then the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/command_output.hpp"
#include "server_process.hpp"
#include "test_client.hpp"

namespace {

using Replies = std::vector<std::string>;

const std::string Predefined = ADA95_SOURCE_DIR "/predefined";
const std::string Copy = ADA95_RUNTIME_COPY_DIR;

// A clean unit of the project that uses predefined/'s Ada.Strings.Unbounded
// and GNAT.OS_Lib, which only the copy has.
const char* const Main_Text =
    "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"
    "with GNAT.OS_Lib;\n"
    "procedure Main is\n"
    "   U : Unbounded_String := To_Unbounded_String (\"x\");\n"
    "   S : String := To_String (U);\n"
    "   H : GNAT.OS_Lib.String_Access := GNAT.OS_Lib.Getenv (\"HOME\");\n"
    "begin\n"
    "   null;\n"
    "end Main;\n";

// The replies of a server in its own directory, with ./src holding Main, to
// P Path and then Requests.
std::vector<Replies> Replies_With(const std::string& Name, const std::string& Path,
                                  const std::vector<std::string>& Requests) {
  Testing::Server_Process Server({Name}, {}, {}, true);
  Server.Use_Pipe_Directory();
  std::filesystem::create_directories(Server.Directory() + "/src");
  std::ofstream(Server.Directory() + "/src/main.adb") << Main_Text;
  std::vector<Replies> Answers;
  {
    Testing::Client C(Name);
    EXPECT_EQ(C.Request("P " + Path), Replies{"."});
    for (const std::string& Request : Requests) Answers.push_back(C.Request(Request));
    EXPECT_EQ(C.Request("T 0"), Replies{"."});
  }
  EXPECT_EQ(Server.Wait(), 0);
  return Answers;
}

bool Starts_With(const Replies& R, const std::string& Prefix) { return !R.empty() && R[0].starts_with(Prefix); }

// Whether Line is the location of a file of the copy whose unit predefined/
// gives (same name, any extension).
bool In_A_Copy_File_Of_Predefined(const std::string& Line) {
  const std::string Prefix = "> " + Copy + "/";
  if (!Line.starts_with(Prefix)) return false;
  const std::string File = Line.substr(Prefix.size(), Line.find('/', Prefix.size()) - Prefix.size());
  return std::filesystem::exists(Predefined + "/" + File.substr(0, File.rfind('.')) + ".ads");
}

}  // namespace

// The copy leaves out the files of the units that predefined/ gives: with
// predefined/ before the copy, as README.md says, and in the other order
// too, Ada.* comes whole from predefined/ and GNAT.OS_Lib from the copy; A
// loads no body of the copy for predefined/'s specifications, and no reply
// carries an error of the copy.
TEST(Runtime_Copy_Order, PredefinedsUnitsComeWholeFromItAndTheOthersFromTheCopy) {
  if (!std::filesystem::exists(Copy + "/gnat-os_lib.ads")) {
    GTEST_SKIP() << "no runtime copy in " << Copy << ": ctest makes it first (test runtime-copy)";
  }
  EXPECT_FALSE(std::filesystem::exists(Copy + "/ada-strings-unbounded.adb"));
  const std::vector<std::string> Requests = {"S ./src/main.adb", "R ./src/main.adb<5,19>",
                                             "R ./src/main.adb<6,50>", "A ./src/main.adb", "S ./src/main.adb"};
  for (const std::string& Path : {"./src;" + Predefined + ";" + Copy, "./src;" + Copy + ";" + Predefined}) {
    const auto Answers = Replies_With("Order", Path, Requests);
    ASSERT_EQ(Answers.size(), 5u);
    EXPECT_EQ(Answers[0], (Replies{"No errors found", "."})) << Path;
    EXPECT_TRUE(Starts_With(Answers[1], "> " + Predefined + "/ada-strings-unbounded.ads/")) << Answers[1][0];
    EXPECT_EQ(Answers[1].size(), 2u);
    EXPECT_TRUE(Starts_With(Answers[2], "> " + Copy + "/")) << Answers[2][0];
    EXPECT_EQ(Answers[2].size(), 2u);
    for (const std::string& Line : Answers[3]) {
      EXPECT_FALSE(In_A_Copy_File_Of_Predefined(Line)) << Line;
      EXPECT_FALSE(Line.starts_with("<")) << Line;
    }
    EXPECT_EQ(Answers[4], Answers[0]) << Path;
  }
}

namespace {

void Write(const std::string& Path, const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

// The 1-based line and column of the first Word in the file Path.
std::string Place_Of(const std::string& Path, const std::string& Word) {
  std::ifstream In(Path);
  std::string Line;
  for (int Number = 1; std::getline(In, Line); ++Number) {
    const auto Column = Line.find(Word);
    if (Column != std::string::npos) return std::to_string(Number) + "," + std::to_string(Column + 2);
  }
  return "0,0";
}

}  // namespace

// The copy leaves out every file of a unit that predefined/ gives, so that
// such a unit comes whole from predefined/: the body of Ada.Text_IO in the
// compiler's folder is never read as the body of predefined/'s
// specification (A on a unit that withs it lists nothing of it, R at
// Put_Line answers no place in the copy), while the copy's own units
// (GNAT.OS_Lib) come from the copy. Other names in predefined/ make the copy
// anew; the same ones leave it as it is.
TEST(Runtime_Copy_Script, AUnitThatPredefinedGivesComesWholeFromIt) {
  if (std::string(ADA95_ADAINCLUDE_DIR).empty()) GTEST_SKIP() << "no compiler to name the files (gnat-12)";
  Testing::Server_Process Server({"Copy_Script"}, {}, {}, true);
  Server.Use_Pipe_Directory();
  const std::string Dir = Server.Directory();
  for (const char* Folder : {"/adainclude", "/adalib", "/src"}) std::filesystem::create_directories(Dir + Folder);
  Write(Dir + "/adainclude/a-textio.ads",
        "package Ada.Text_IO is\n   procedure Put_Line (Item : String);\nend Ada.Text_IO;\n");
  Write(Dir + "/adainclude/a-textio.adb",
        "package body Ada.Text_IO is\n   Unused_In_The_Copy : Integer := 0;\n"
        "   procedure Put_Line (Item : String) is\n   begin\n      null;\n   end Put_Line;\nend Ada.Text_IO;\n");
  Write(Dir + "/adainclude/g-os_lib.ads",
        "package GNAT.OS_Lib is\n   type String_Access is access all String;\n"
        "   function Getenv (Name : String) return String_Access;\nend GNAT.OS_Lib;\n");
  Write(Dir + "/adainclude/g-os_lib.adb",
        "package body GNAT.OS_Lib is\n   function Getenv (Name : String) return String_Access is\n   begin\n"
        "      return new String'(Name);\n   end Getenv;\nend GNAT.OS_Lib;\n");
  Write(Dir + "/adainclude/gnat.ads", "package GNAT is\n   pragma Pure (GNAT);\nend GNAT;\n");
  Write(Dir + "/src/hello.adb",
        "with Ada.Text_IO;\n"
        "with Ada.Strings.Unbounded; use Ada.Strings.Unbounded;\n"
        "with GNAT.OS_Lib;\n"
        "procedure Hello is\n"
        "   U : constant Unbounded_String := To_Unbounded_String (\"Hello\");\n"
        "   H : constant GNAT.OS_Lib.String_Access := GNAT.OS_Lib.Getenv (\"HOME\");\n"
        "begin\n"
        "   Ada.Text_IO.Put_Line (To_String (U) & H.all);\n"
        "end Hello;\n");
  const std::string Script = "ADA95_ADAINCLUDE_DIR=" + Dir + "/adainclude ADA95_ADALIB_DIR=" + Dir + "/adalib " +
                             ADA95_SOURCE_DIR "/scripts/copy-runtime " + Dir + "/copy 2>&1";
  int Status = -1;
  const std::string Made = Kit::Output_Of(Script, &Status);
  ASSERT_EQ(Status, 0) << Made;
  EXPECT_EQ(Made, "copy-runtime: 3 of 5 files copied to " + Dir + "/copy, 2 left out (listed in " + Dir +
                      "/copy/.left-out)\n");
  EXPECT_FALSE(std::filesystem::exists(Dir + "/copy/ada-text_io.adb"));

  const std::string Text_IO = Predefined + "/ada-text_io.ads";
  Replies S, A, S_After, R_Put_Line, R_Getenv;
  {
    Testing::Client C("Copy_Script");
    EXPECT_EQ(C.Request("P ./src;" + Predefined + ";./copy"), Replies{"."});
    S = C.Request("S ./src/hello.adb");
    A = C.Request("A ./src/hello.adb");
    S_After = C.Request("S ./src/hello.adb");
    R_Put_Line = C.Request("R " + Text_IO + "<" + Place_Of(Text_IO, "Put_Line") + ">");
    R_Getenv = C.Request("R ./src/hello.adb<6,60>");
    EXPECT_EQ(C.Request("T 0"), Replies{"."});
  }
  EXPECT_EQ(Server.Wait(), 0);
  EXPECT_EQ(S, (Replies{"No errors found", "."}));
  EXPECT_EQ(S_After, S);
  for (const Replies* Reply : {&A, &R_Put_Line}) {
    for (const std::string& Line : *Reply) {
      EXPECT_EQ(Line.find("copy/ada-"), std::string::npos) << Line;
      EXPECT_NE(Line.rfind("<Syntax Error>", 0), 0u) << Line;
    }
  }
  EXPECT_TRUE(Starts_With(R_Getenv, "> ./copy/gnat-os_lib.ads/3/")) << R_Getenv[0];

  // The left-out set follows predefined/'s names: a predefined folder that
  // gives GNAT.OS_Lib too makes the copy anew without it.
  std::filesystem::copy(Predefined, Dir + "/predefined");
  Write(Dir + "/predefined/gnat-os_lib.ads", "package GNAT.OS_Lib is\nend GNAT.OS_Lib;\n");
  const std::string With_More = "ADA95_PREDEFINED_DIR=" + Dir + "/predefined " + Script;
  EXPECT_EQ(Kit::Output_Of(With_More, &Status), "copy-runtime: 1 of 5 files copied to " + Dir +
                                                     "/copy, 4 left out (listed in " + Dir + "/copy/.left-out)\n");
  EXPECT_FALSE(std::filesystem::exists(Dir + "/copy/gnat-os_lib.ads"));
  EXPECT_EQ(Kit::Output_Of(With_More, &Status), "copy-runtime: " + Dir + "/copy is up to date (1 files)\n");
}
