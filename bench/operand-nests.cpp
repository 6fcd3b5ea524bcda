// Calls of overloaded functions nested in the operands of operators,
// analysed in process (Library::Added) from a unit written to a folder of
// its own: B := F (F (... F (True) <op> ...) <op>) <op>, range 1 levels
// deep, where each level's operands are read again with the type the other
// operand gives (range 0 the form: 0 a relation with a literal, "= 1",
// between two F of Integer and Float; 1 a user's "=" of Integer and Float
// with a single F, "= 1.0"; 2 a product in a relation, "* 2 = 4"; 3 a
// catenation in a relation, "& 'x' = "abx"", between F of String and of
// Integer; 4 a membership, "in 1 .. Z"; 5 the nest on the right, "1 = F
// (...)"), and form 6: an aggregate of range 1 components H (F (True) = 1)
// as the actual of a procedure. An operand is read at most once per type
// asked of it, so the time follows the levels (and the components). The
// counter "stopped" is 1 where the unit ended at an error (the reading
// budget) instead of its end.
#include <benchmark/benchmark.h>

#include <cstdint>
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

const char* const Integer_F = "   function F (A : Boolean) return Integer is begin return 1; end F;\n";
const char* const Float_F = "   function F (A : Boolean) return Float is begin return 1.0; end F;\n";

std::string Unit_Text(int Form, int Size) {
  std::string Declarations = std::string(Integer_F) + Float_F;
  std::string Before;
  std::string After;
  switch (Form) {
    case 1:
      Declarations = std::string(Integer_F) +
                     "   function \"=\" (L : Integer; R : Float) return Boolean is begin return True; end \"=\";\n";
      After = ") = 1.0";
      break;
    case 2:
      After = ") * 2 = 4";
      break;
    case 3:
      Declarations = "   function F (A : Boolean) return String is begin return \"a\"; end F;\n" + std::string(Integer_F);
      After = ") & 'x' = \"abx\"";
      break;
    case 4:
      After = ") in 1 .. Z";
      break;
    case 5:
      Before = "1 = ";
      After = ")";
      break;
    default:
      After = ") = 1";
      break;
  }
  std::string Statement;
  if (Form == 6) {
    Declarations += "   function H (A : Boolean) return Integer is begin return 1; end H;\n"
                    "   type Arr is array (Positive range <>) of Integer;\n"
                    "   procedure Q (X : Arr) is begin null; end Q;\n";
    Statement = "   Q ((";
    for (int I = 0; I < Size; ++I) Statement += std::string(I == 0 ? "" : ",\n       ") + "H (F (True) = 1)";
    Statement += "));\n";
  } else {
    std::string Nest = "True";
    for (int I = 0; I < Size; ++I) Nest = Before + "F (" + Nest + After;
    Statement = "   B := " + Nest + ";\n";
  }
  return "procedure Nest is\n" + Declarations +
         "   B : Boolean;\n   Z : Integer := 2;\n   Y : Integer := 0;\nbegin\n" + Statement +
         "   Y := Z;\nend Nest;\n";
}

void Start() {
  static bool Started = false;
  if (Started) return;
  Started = true;
  Pools::Initialize();
  Library::Install(&Library::Loader());
  Server::Initialize();
}

void BM_Nests_In_Operands(benchmark::State& State) {
  const int Form = static_cast<int>(State.range(0));
  const int Size = static_cast<int>(State.range(1));
  Start();
  const fs::path Folder = fs::temp_directory_path() / ("ada95-operand-nests-" + std::to_string(Form));
  fs::create_directories(Folder);
  const std::string File = (Folder / "nest.adb").string();
  std::ofstream(File) << Unit_Text(Form, Size);
  bool Stopped = false;
  for (auto _ : State) {
    Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
      Ada_95::Server::Clear_Library();
      Ada_95::Server::Set_Up(Folder.string() + ";" ADA95_SOURCE_DIR "/predefined", "", "", 0);
      Library::Begin_Request();
      const auto Unit = Library::Added(*Ada_95::Source::File::Create(File));
      Stopped = Unit == nullptr || Library::Entry_Of(Unit)->Error != nullptr;
    });
  }
  State.counters["stopped"] = Stopped ? 1 : 0;
  fs::remove_all(Folder);
}
BENCHMARK(BM_Nests_In_Operands)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {4, 8, 12, 16, 20, 200}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Nests_In_Operands)->ArgsProduct({{6}, {2000, 8000}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
