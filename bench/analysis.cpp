// The whole analysis in process, over real corpora: cold analysis of every
// unit file of a corpus through Library::Added (the library cleared before
// each pass), and the questions of S and R (First_Error_Of, Reference_At)
// over the loaded corpus, without the pipe; units that nest calls of
// overloaded functions in operands (BM_Nests_In_Operands, below), and calls
// of inherited subprograms beside their homographs
// (BM_Calls_Beside_Inherited_Homographs).
//
// Corpora: range 0 the generated project that bench/run writes
// (build/bench-run/generated, or $ADA95_BENCH_GENERATED), range 1 the
// runtime copy of scripts/copy-runtime (build/runtime, or
// $ADA95_BENCH_RUNTIME), analysed in language mode 2. A corpus that is
// missing skips its benchmark. predefined/ comes last on the path.
//
// Reported: lines per second (lines as newline characters) over all passes
// and over the first pass alone with the page faults it took per line (the
// later passes reuse the blocks that the pools kept, so only the first
// touches fresh memory, as a fresh server does), the units that stopped at
// an error of their own, the highest ratio of Advances to lexical
// tokens that a parse reached (its file as the label), and for S and R
// requests per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "parser/ada_95-token-parser.hpp"
#include "platform/pools.hpp"
#include "platform/windows.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-file.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace fs = std::filesystem;
namespace Token = Ada_95::Token;

// The analysis runs on a stack as large as the server's (on a thread of its
// own, so the timings are real time, not the main thread's CPU time).
constexpr std::size_t Stack_Bytes = std::size_t{512} << 20;
// Requests per timed batch (one thread per batch).
constexpr int Batch = 1000;

struct Corpus {
  std::string Folder;
  std::vector<std::string> Files;
  std::int64_t Lines = 0;
  Language_Mode Mode = 0;
};

const Corpus& Corpus_Of(std::int64_t Which) {
  static Corpus Corpora[2];
  static bool Made = false;
  if (!Made) {
    Made = true;
    const char* Generated = getenv("ADA95_BENCH_GENERATED");
    const char* Runtime = getenv("ADA95_BENCH_RUNTIME");
    Corpora[0].Folder = Generated ? Generated : ADA95_BINARY_DIR "/../bench-run/generated";
    Corpora[1].Folder = Runtime ? Runtime : ADA95_BINARY_DIR "/../runtime";
    Corpora[1].Mode = 2;
    for (Corpus& C : Corpora) {
      std::error_code Error;
      for (const auto& Entry : fs::directory_iterator(C.Folder, Error)) {
        const std::string Extension = Entry.path().extension().string();
        if (Entry.is_regular_file() && (Extension == ".ads" || Extension == ".adb")) {
          C.Files.push_back(Entry.path().string());
          std::ifstream In(Entry.path(), std::ios::binary);
          C.Lines += std::count(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>(), '\n');
        }
      }
      std::sort(C.Files.begin(), C.Files.end());
    }
  }
  return Corpora[Which];
}

// The server's set-up as main makes it, once.
void Start() {
  static bool Started = false;
  if (Started) return;
  Started = true;
  Pools::Initialize();
  Library::Install(&Library::Loader());
  Server::Initialize();
}

// Clears the library, sets the corpus's path and analyses every file; the
// files whose unit has an error of its own.
std::int64_t Analyse(const Corpus& C) {
  std::int64_t Stopped = 0;
  Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
    Ada_95::Server::Clear_Library();
    Ada_95::Server::Set_Up(C.Folder + ";" ADA95_SOURCE_DIR "/predefined", "", "", C.Mode);
    for (const std::string& Name : C.Files) {
      Library::Begin_Request();
      const auto Unit = Library::Added(*Ada_95::Source::File::Create(Name));
      if (Unit == nullptr || Library::Entry_Of(Unit)->Error != nullptr) ++Stopped;
    }
  });
  return Stopped;
}

void BM_Cold_Analysis(benchmark::State& State) {
  const Corpus& C = Corpus_Of(State.range(0));
  if (C.Files.empty()) {
    State.SkipWithError(("no corpus in " + C.Folder).c_str());
    return;
  }
  Start();
  std::int64_t Stopped = 0;
  Ada_95::Token::Parser::Reset_Highest_Reading();
  bool First = true;
  double First_Seconds = 0;
  long First_Faults = 0;
  for (auto _ : State) {
    rusage Before {};
    getrusage(RUSAGE_SELF, &Before);
    const auto Start_Time = std::chrono::steady_clock::now();
    Stopped = Analyse(C);
    if (First) {
      First = false;
      First_Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start_Time).count();
      rusage After {};
      getrusage(RUSAGE_SELF, &After);
      First_Faults = After.ru_minflt - Before.ru_minflt;
    }
  }
  const Ada_95::Token::Parser::Reading_Peak& Peak = Ada_95::Token::Parser::Highest_Reading();
  State.counters["advances/token"] = Peak.Ratio();
  State.SetLabel(Peak.File);
  State.counters["units"] = static_cast<double>(C.Files.size());
  State.counters["stopped"] = static_cast<double>(Stopped);
  State.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(C.Lines * State.iterations()), benchmark::Counter::kIsRate);
  State.counters["first pass lines/s"] = First_Seconds > 0 ? static_cast<double>(C.Lines) / First_Seconds : 0;
  State.counters["first pass faults/line"] = static_cast<double>(First_Faults) / static_cast<double>(C.Lines);
  Ada_95::Server::Clear_Library();
}
BENCHMARK(BM_Cold_Analysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

struct Position {
  std::string File;
  std::int32_t Line, Column;
};

// Range 0: S (the first error of a file), range 1: R (the declaration at an
// identifier), over the generated project, loaded once.
void BM_Warm_Request(benchmark::State& State) {
  const Corpus& C = Corpus_Of(0);
  if (C.Files.empty()) {
    State.SkipWithError(("no corpus in " + C.Folder).c_str());
    return;
  }
  Start();
  Analyse(C);
  std::vector<Position> Positions;
  Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
    for (std::size_t I = 0; I < C.Files.size(); I += 7) {
      Library::Begin_Request();
      const auto Unit = Library::Added(*Ada_95::Source::File::Create(C.Files[I]));
      if (Unit == nullptr) continue;
      int Taken = 0;
      for (Token::Object* T = Library::Entry_Of(Unit)->First_Token; T != nullptr && Taken < 64; T = T->Next) {
        if (Token::Is<Token::Identifier>(T)) {
          Positions.push_back({C.Files[I], Token::Line_Of(T), Token::Column_Of(T)});
          ++Taken;
        }
      }
    }
  });
  std::size_t Next = 0;
  for (auto _ : State) {
    Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
      for (int I = 0; I < Batch; ++I) {
        Library::Begin_Request();
        if (State.range(0) == 0) {
          benchmark::DoNotOptimize(Ada_95::Server::First_Error_Of(C.Files[Next % C.Files.size()]));
        } else {
          const Position& P = Positions[Next % Positions.size()];
          benchmark::DoNotOptimize(Ada_95::Server::Reference_At(P.File, P.Line, P.Column));
        }
        ++Next;
      }
    });
  }
  State.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(State.iterations() * Batch), benchmark::Counter::kIsRate);
  Ada_95::Server::Clear_Library();
}
BENCHMARK(BM_Warm_Request)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Calls of overloaded functions nested in the operands of operators, a
// unit written to a folder of its own analysed as the corpora are:
// B := F (F (... F (True) <op> ...) <op>) <op>, range 1 levels deep, where each level's operands are read again with the type the other
// operand gives (range 0 the form: 0 a relation with a literal, "= 1",
// between two F of Integer and Float; 1 a user's "=" of Integer and Float
// with a single F, "= 1.0"; 2 a product in a relation, "* 2 = 4"; 3 a
// catenation in a relation, "& 'x' = "abx"", between F of String and of
// Integer; 4 a membership, "in 1 .. Z"; 5 the nest on the right, "1 = F
// (...)"; 8 a sum of two types in a relation, "+ G > 0.0" with G of Float,
// the sum's operands read again with the type "+" takes for both; 7 a catenation whose first operand, a call of K of a record
// type's result, is no String, "V := K (K (... K (V) & "x" ...) & "x")"
// with K of that type and of String, each level's first operand read
// with none expected where the String reading gives it no type), and form
// 6: an aggregate of range 1 components H (F (True) = 1) as the actual of
// a procedure; 9 F of two used instances of one generic (of Integer and of
// Float) in a relation with a real literal, "= 1.0"; and nests of a single
// F, read once: 10 with a literal, "= 1", 11 with an aggregate, "= (1, 2)"
// (F of an array type), 12 with an enumeration literal, "= Red" (F of an
// enumeration type). An operand is read at most once per type
// asked of it, and what a kept reading marked is marked again at each
// taking without what the levels below it marked, and only the links
// changed since it was last in place are put back, so the time follows the
// levels (and the components). The
// counter "stopped" is 1 where the unit ended at an error (the reading
// budget) instead of its end.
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
    case 8:
      Declarations += "   function G return Float is begin return 1.0; end G;\n";
      After = ") + G > 0.0";
      break;
    case 9:
      Declarations = "   generic\n      type T is private;\n      V : T;\n   package Gen is\n"
                     "      function F (A : Boolean) return T;\n   end Gen;\n"
                     "   package body Gen is\n"
                     "      function F (A : Boolean) return T is begin return V; end F;\n   end Gen;\n"
                     "   package I1 is new Gen (Integer, 1);\n   package I2 is new Gen (Float, 1.0);\n"
                     "   use I1, I2;\n";
      After = ") = 1.0";
      break;
    case 10:
      Declarations = Integer_F;
      After = ") = 1";
      break;
    case 11:
      Declarations = "   type Pair is array (1 .. 2) of Integer;\n"
                     "   function F (A : Boolean) return Pair is begin return (1, 2); end F;\n";
      After = ") = (1, 2)";
      break;
    case 12:
      Declarations = "   type Color is (Red, Green);\n"
                     "   function F (A : Boolean) return Color is begin return Red; end F;\n";
      After = ") = Red";
      break;
    default:
      After = ") = 1";
      break;
  }
  std::string Statement;
  if (Form == 7) {
    Declarations = "   type U is record N : Integer; end record;\n"
                   "   function \"&\" (L : U; R : String) return U is begin return L; end \"&\";\n"
                   "   function K (A : U) return U is begin return A; end K;\n"
                   "   function K (A : String) return U is begin return (N => 1); end K;\n"
                   "   V : U := (N => 0);\n";
    std::string Nest = "V";
    for (int I = 0; I < Size; ++I) Nest = "K (" + Nest + ") & \"x\"";
    Statement = "   V := " + Nest + ";\n";
  } else if (Form == 6) {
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

// The first S of a fresh library on File, in Folder (then predefined/) as
// the path: whether the unit stopped at an error instead of its end.
bool Analyse_Alone(const fs::path& Folder, const std::string& File) {
  bool Stopped = false;
  Windows::Run_On_Own_Stack(Stack_Bytes, [&] {
    Ada_95::Server::Clear_Library();
    Ada_95::Server::Set_Up(Folder.string() + ";" ADA95_SOURCE_DIR "/predefined", "", "", 0);
    Library::Begin_Request();
    const auto Unit = Library::Added(*Ada_95::Source::File::Create(File));
    Stopped = Unit == nullptr || Library::Entry_Of(Unit)->Error != nullptr;
  });
  return Stopped;
}

void BM_Nests_In_Operands(benchmark::State& State) {
  const int Form = static_cast<int>(State.range(0));
  const int Size = static_cast<int>(State.range(1));
  Start();
  const fs::path Folder = fs::temp_directory_path() / ("ada95-bench-nests-" + std::to_string(Form));
  fs::create_directories(Folder);
  const std::string File = (Folder / "nest.adb").string();
  std::ofstream(File) << Unit_Text(Form, Size);
  bool Stopped = false;
  for (auto _ : State) {
    Stopped = Analyse_Alone(Folder, File);
  }
  State.counters["stopped"] = Stopped ? 1 : 0;
  fs::remove_all(Folder);
}
BENCHMARK(BM_Nests_In_Operands)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 7, 8}, {4, 8, 12, 16, 20, 200}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Nests_In_Operands)->ArgsProduct({{6}, {2000, 8000}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Nests_In_Operands)
    ->ArgsProduct({{0, 9, 10, 11, 12}, {50, 100, 200}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Calls of subprograms a derived type inherits beside the homographs they
// derive from: a package declares K integer types I1 .. IK, K functions
// F (A : T0; B : Ik) return T0 and type T1 is new T0 (which inherits the K
// functions, RM 3.4(17)); its body makes 400 calls X := F (X, Ik'(1)) with
// X of T1. No direct homograph fits, so every call takes the inherited
// candidates, and each is asked whether a homograph the name found hides
// it (range 0: K; the name's homographs are walked once a call).
void BM_Calls_Beside_Inherited_Homographs(benchmark::State& State) {
  const int K = static_cast<int>(State.range(0));
  Start();
  const fs::path Folder = fs::temp_directory_path() / ("ada95-bench-inherited-" + std::to_string(K));
  fs::create_directories(Folder);
  std::string Spec = "package P is\n   type T0 is range 0 .. 10;\n";
  std::string Body = "package body P is\n";
  for (int I = 1; I <= K; ++I) {
    const std::string Type = "I" + std::to_string(I);
    Spec += "   type " + Type + " is range 0 .. 10;\n";
    Spec += "   function F (A : T0; B : " + Type + ") return T0;\n";
    Body += "   function F (A : T0; B : " + Type + ") return T0 is begin return A; end F;\n";
  }
  Spec += "   type T1 is new T0;\n   procedure Run;\nend P;\n";
  Body += "   procedure Run is\n      X : T1 := 1;\n   begin\n";
  for (int I = 0; I < 400; ++I) {
    Body += "      X := F (X, I" + std::to_string(I % K + 1) + "'(1));\n";
  }
  Body += "   end Run;\nend P;\n";
  std::ofstream(Folder / "p.ads") << Spec;
  std::ofstream(Folder / "p.adb") << Body;
  bool Stopped = false;
  for (auto _ : State) {
    Stopped = Analyse_Alone(Folder, (Folder / "p.adb").string());
  }
  State.counters["stopped"] = Stopped ? 1 : 0;
  fs::remove_all(Folder);
}
BENCHMARK(BM_Calls_Beside_Inherited_Homographs)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
