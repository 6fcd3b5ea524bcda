// Lexing the whole tree of Ada runtime sources of the installed compiler
// (about 1,500 files, ADA95_ADAINCLUDE_DIR), beside merely reading the same
// bytes through the same source objects.
//
// Reported: bytes per second (the source's megabytes), tokens per second,
// the pool blocks that the token lists and names of the whole tree hold at
// their peak (just before they are released), per byte of source, and the
// minor page faults
// of one steady-state pass (the lists of the previous pass released, the
// tree lexed again). One untimed pass comes first, so every timed pass is a
// steady-state one: it should take no page fault at all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "source/ada_95-source-file.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace {

struct Tree {
  std::vector<std::string> Files;
  std::int64_t Bytes = 0;
};

const Tree& Runtime_Tree() {
  static const Tree Sources = [] {
    Tree T;
    std::error_code Error;
    for (const auto& Entry : std::filesystem::directory_iterator(ADA95_ADAINCLUDE_DIR, Error)) {
      const std::string Extension = Entry.path().extension().string();
      if (Entry.is_regular_file() && (Extension == ".ads" || Extension == ".adb")) {
        T.Files.push_back(Entry.path().string());
        T.Bytes += static_cast<std::int64_t>(Entry.file_size());
      }
    }
    std::sort(T.Files.begin(), T.Files.end());
    return T;
  }();
  return Sources;
}

std::int64_t Minor_Faults() {
  struct rusage Usage {};
  ::getrusage(RUSAGE_SELF, &Usage);
  return static_cast<std::int64_t>(Usage.ru_minflt);
}

// The bytes of the blocks that the buckets of both pools hold.
std::int64_t Pool_Blocks_In_Use() {
  std::int64_t Bytes = 0;
  for (const Storage::Pool* P : {&Pools::Object_Pool, &Pools::Name_Pool}) {
    for (Storage::Bucket B = Storage::First_Bucket(*P); B != nullptr; B = B->Next) {
      Bytes += static_cast<std::int64_t>(Storage::Block_Bytes(B));
    }
  }
  return Bytes;
}

void BM_Read_Runtime_Sources(benchmark::State& State) {
  const Tree& Sources = Runtime_Tree();
  if (Sources.Files.empty()) {
    State.SkipWithError("no Ada runtime sources");
    return;
  }
  std::int64_t Lines = 0;
  for (auto _ : State) {
    for (const std::string& Name : Sources.Files) {
      auto Source = Ada_95::Source::File::Create(Name);
      Source->Open();
      while (!Source->End_Of_File()) {
        benchmark::DoNotOptimize(Source->Get_Line().size());
        ++Lines;
      }
      Source->Close();
    }
  }
  State.SetBytesProcessed(State.iterations() * Sources.Bytes);
  State.counters["files"] = static_cast<double>(Sources.Files.size());
  State.counters["lines/s"] = benchmark::Counter(static_cast<double>(Lines), benchmark::Counter::kIsRate);
}

void BM_Lex_Runtime_Sources(benchmark::State& State) {
  const Tree& Sources = Runtime_Tree();
  if (Sources.Files.empty()) {
    State.SkipWithError("no Ada runtime sources");
    return;
  }
  Pools::Initialize();
  std::int64_t Tokens = 0;
  const auto Lex_Tree = [&Sources, &Tokens] {
    for (const std::string& Name : Sources.Files) {
      auto Source = Ada_95::Source::File::Create(Name);
      const Ada_95::Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
      for (const Ada_95::Token::Object* T = List.First; T != nullptr; T = T->Next) {
        ++Tokens;
      }
    }
  };
  // The first pass, untimed.
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(1);
  Lex_Tree();
  Tokens = 0;
  double Peak_Per_Byte = 0.0;
  std::int64_t Faults = 0;
  for (auto _ : State) {
    State.PauseTiming();
    const std::int64_t Faults_Before = Minor_Faults();
    Ada_95::Lexer::Release_Tokens();
    Ada_95::Lexer::Set_Language_Mode(1);
    State.ResumeTiming();
    Lex_Tree();
    State.PauseTiming();
    Faults += Minor_Faults() - Faults_Before;
    Peak_Per_Byte = static_cast<double>(Pool_Blocks_In_Use()) / static_cast<double>(Sources.Bytes);
    State.ResumeTiming();
  }
  Ada_95::Lexer::Release_Tokens();
  State.counters["minor_faults/pass"] = static_cast<double>(Faults) / static_cast<double>(State.iterations());
  State.SetBytesProcessed(State.iterations() * Sources.Bytes);
  State.counters["files"] = static_cast<double>(Sources.Files.size());
  State.counters["tokens/s"] = benchmark::Counter(static_cast<double>(Tokens), benchmark::Counter::kIsRate);
  State.counters["pool/source"] = Peak_Per_Byte;
}

// A text of character literals alone (five a line, 'a' and 'A' among them,
// Lines lines) lexed from memory: each literal's token is a name of its own
// (Name_Of_Character), interned as the token is made.
void BM_Lex_Character_Literals(benchmark::State& State) {
  Pools::Initialize();
  std::string Text;
  for (std::int64_t I = 0; I < State.range(0); ++I) Text += "   S := ('a', 'A', '+', ''', ' ');\n";
  Ada_95::Source::Buffer::Set_Text(Text);
  std::int64_t Tokens = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Ada_95::Lexer::Release_Tokens();
    Ada_95::Lexer::Set_Language_Mode(0);
    auto Source = Ada_95::Source::Buffer::Create("literals.adb");
    State.ResumeTiming();
    const Ada_95::Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
    for (const Ada_95::Token::Object* T = List.First; T != nullptr; T = T->Next) ++Tokens;
  }
  Ada_95::Lexer::Release_Tokens();
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Text.size()));
  State.counters["tokens/s"] = benchmark::Counter(static_cast<double>(Tokens), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Read_Runtime_Sources)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lex_Character_Literals)->Arg(25'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lex_Runtime_Sources)->Unit(benchmark::kMillisecond);

}  // namespace
