// Name table throughput: looking up words and names already entered (the
// common case while lexing), entering new ones, and the name pool's use
// when the same identifiers are met again and again.
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "source/compound_names.hpp"
#include "source/keywords.hpp"

namespace {

// Identifiers as a unit of moderate size might hold.
std::vector<std::string> Identifiers(int Count) {
  std::vector<std::string> Result;
  const char* Stems[] = {"Text", "IO", "Put", "Line", "Buffer", "Index", "Count", "Node"};
  for (int I = 0; I < Count; ++I) {
    std::string Text = Stems[I % 8];
    if (I % 3 != 0) Text += std::string("_") + Stems[(I / 8) % 8];
    Text += std::to_string(I / 64);
    Result.push_back(Text);
  }
  return Result;
}

// The thread's processor time, in seconds: unlike the clock it does not
// count the time the machine gives to other work.
double Thread_Seconds() {
  timespec Now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + 1.0e-9 * static_cast<double>(Now.tv_nsec);
}

void Fresh_Table() {
  Pools::Initialize();
  Compound_Names::Clear();
  Pools::Reset();
  Keywords::Initialize(0);
}

void BM_Name_Of_Known(benchmark::State& State) {
  Fresh_Table();
  const std::vector<std::string> Texts = Identifiers(4096);
  for (const std::string& Text : Texts) Compound_Names::Name_Of(Text);
  const std::int32_t Used = Storage::Used(Storage::Current_Bucket(Pools::Name_Pool));
  std::size_t Index = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(Compound_Names::Name_Of(Texts[Index]));
    Index = (Index + 1) % Texts.size();
  }
  State.SetItemsProcessed(State.iterations());
  State.counters["pool_growth_bytes"] =
      Storage::Used(Storage::Current_Bucket(Pools::Name_Pool)) - Used;
}
BENCHMARK(BM_Name_Of_Known);

void BM_Name_Of_New(benchmark::State& State) {
  Fresh_Table();
  std::size_t Count = 0;
  for (auto _ : State) {
    State.PauseTiming();
    const std::string Text = "Word" + std::to_string(Count) + "_X" + std::to_string(Count % 97);
    if (++Count == 1'000'000) {
      Count = 0;
      Fresh_Table();
    }
    State.ResumeTiming();
    benchmark::DoNotOptimize(Compound_Names::Name_Of(Text));
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_Name_Of_New);

// A generated unit: N distinct identifiers in sorted order (Item_000001,
// Item_000002, ...), as tables written by programs are. Time per identifier
// must not grow with N: the counter per_identifier_ratio is the time per
// identifier over that of the 1,000 identifiers (run first), and stays near 1
// up to 100,000. Each timed table starts empty and grows as a unit's would;
// one untimed table before them warms the pool. The ratio and ms_per_table
// count the thread's processor time, so a loaded machine does not skew them.
void BM_Sorted_Identifiers(benchmark::State& State) {
  static double Per_Identifier_At_1000 = 0.0;
  const int Count = static_cast<int>(State.range(0));
  std::vector<std::string> Texts;
  for (int I = 0; I < Count; ++I) {
    std::string Number = std::to_string(I);
    Texts.push_back("Item_" + std::string(6 - Number.size(), '0') + Number);
  }
  // One untimed table first: the pool's blocks are then on its free lists,
  // so the timed tables take no fresh page (the name pool is reset between
  // tables and keeps its blocks).
  Fresh_Table();
  for (const std::string& Text : Texts) benchmark::DoNotOptimize(Compound_Names::Name_Of(Text));
  double Seconds = 0.0;
  for (auto _ : State) {
    State.PauseTiming();
    Fresh_Table();
    State.ResumeTiming();
    const double Start = Thread_Seconds();
    for (const std::string& Text : Texts) benchmark::DoNotOptimize(Compound_Names::Name_Of(Text));
    Seconds += Thread_Seconds() - Start;
  }
  State.SetItemsProcessed(State.iterations() * Count);
  const double Per_Identifier = Seconds / static_cast<double>(State.iterations() * Count);
  if (Count == 1000) Per_Identifier_At_1000 = Per_Identifier;
  if (Per_Identifier_At_1000 > 0.0) {
    State.counters["per_identifier_ratio"] = Per_Identifier / Per_Identifier_At_1000;
  }
  State.counters["ms_per_table"] = 1000.0 * Seconds / static_cast<double>(State.iterations());
}
BENCHMARK(BM_Sorted_Identifiers)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
