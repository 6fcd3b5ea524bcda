// Instances declared inside generics, nested D deep: generic G1 instantiates
// G2 with its formal, G2 instantiates G3, ..., and GD declares a record of
// its formal and an object of it. A main instantiates G1 with a record and
// names the innermost component through the whole chain,
// Top.I.I. ... .I.B.C.Left, on Lines lines; each step of such a name reads
// the inner instance as its copy in the instance before it, with the
// actuals of that one, so a name costs in proportion to D, never more.
// Range 0: D; the analysis of the main and the D generics, cold (the
// library cleared before each pass), with its complexity fit over D.
//
// Instances that take box defaults: a generic of a formal type and three
// formal subprograms declared "is <>", and a main that declares a function
// of each name (one of them beside a homograph that does not fit) and then
// N instances that give only the type. Each instance looks the three
// defaults up where it stands, so the analysis costs in proportion to N.
// Range 0: N; the analysis of the main and the generic, cold, with its
// complexity fit over N.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pools.hpp"
#include "platform/windows.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Stack_Bytes = std::size_t{512} << 20;
constexpr int Lines = 50;

// Writes G1 .. GD and main.adb into a fresh folder; its path.
std::string Write_Chain(int Depth) {
  const fs::path Folder = fs::temp_directory_path() / ("ada95-bench-instances-" + std::to_string(Depth));
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  for (int K = 1; K <= Depth; ++K) {
    const std::string Name = "G" + std::to_string(K);
    std::ofstream Out(Folder / ("g" + std::to_string(K) + ".ads"));
    if (K < Depth) Out << "with G" << K + 1 << ";\n";
    Out << "generic\n   type T is private;\npackage " << Name << " is\n";
    if (K < Depth) {
      Out << "   package I is new G" << K + 1 << " (T);\n";
    } else {
      Out << "   type Box is record\n      C : T;\n   end record;\n   B : Box;\n";
    }
    Out << "end " << Name << ";\n";
  }
  std::string Chain = "Top";
  for (int K = 1; K < Depth; ++K) Chain += ".I";
  std::ofstream Main(Folder / "main.adb");
  Main << "with G1;\nprocedure Main is\n   type Pair is record\n      Left : Integer;\n   end record;\n"
       << "   package Top is new G1 (Pair);\n   N : Integer := 0;\nbegin\n";
  for (int L = 0; L < Lines; ++L) Main << "   N := N + " << Chain << ".B.C.Left;\n";
  Main << "end Main;\n";
  return Folder.string();
}

// Writes gd.ads and main.adb of Count instances into a fresh folder; its
// path.
std::string Write_Box_Default_Instances(int Count) {
  const fs::path Folder = fs::temp_directory_path() / ("ada95-bench-box-defaults-" + std::to_string(Count));
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  std::ofstream(Folder / "gd.ads") << "generic\n   type T is private;\n"
                                   << "   with function Same (L, R : T) return Boolean is <>;\n"
                                   << "   with function Image (X : T) return String is <>;\n"
                                   << "   with procedure Put (X : T) is <>;\n"
                                   << "package Gd is\n   Count : Natural := 0;\nend Gd;\n";
  std::ofstream Main(Folder / "main.adb");
  Main << "with Gd;\nprocedure Main is\n   type Pair is record\n      Left : Integer;\n   end record;\n"
       << "   function Same (L, R : Pair) return Boolean is\n   begin\n      return L.Left = R.Left;\n"
       << "   end Same;\n"
       << "   function Same (L, R : Integer) return Boolean is\n   begin\n      return L = R;\n   end Same;\n"
       << "   function Image (X : Pair) return String is\n   begin\n      return \"p\";\n   end Image;\n"
       << "   procedure Put (X : Pair) is\n   begin\n      null;\n   end Put;\n";
  for (int K = 1; K <= Count; ++K) Main << "   package I" << K << " is new Gd (Pair);\n";
  Main << "begin\n   null;\nend Main;\n";
  return Folder.string();
}

// The analysis of Folder's main.adb, cold, at each pass of State; the folder
// goes at the end.
void Analyse_Main(benchmark::State& State, const std::string& Folder) {
  static bool Started = false;
  if (!Started) {
    Started = true;
    Pools::Initialize();
    Library::Install(&Library::Loader());
    Server::Initialize();
  }
  bool Clean = false;
  for (auto _ : State) {
    Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
      Ada_95::Server::Clear_Library();
      Ada_95::Server::Set_Up(Folder + ";" ADA95_SOURCE_DIR "/predefined", "", "", 0);
      Library::Begin_Request();
      const auto Unit = Library::Added(*Ada_95::Source::File::Create(Folder + "/main.adb"));
      Clean = Unit != nullptr && Library::Entry_Of(Unit)->Error == nullptr;
    });
  }
  if (!Clean) State.SkipWithError("main.adb did not analyse clean");
  Ada_95::Server::Clear_Library();
  fs::remove_all(Folder);
}

void BM_Nested_Instance_Chain(benchmark::State& State) {
  const int Depth = static_cast<int>(State.range(0));
  Analyse_Main(State, Write_Chain(Depth));
  State.SetComplexityN(Depth);
}
BENCHMARK(BM_Nested_Instance_Chain)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

void BM_Box_Default_Instances(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  Analyse_Main(State, Write_Box_Default_Instances(Count));
  State.SetComplexityN(Count);
}
BENCHMARK(BM_Box_Default_Instances)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace
