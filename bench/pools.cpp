// Allocation throughput of the region pools: small objects bumped in one
// bucket, mixed sizes, and a bucket filled and freed as a unit's analysis
// does; the general heap for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/pools.hpp"

namespace {

struct Token_Like {
  void* Next;
  void* Previous;
  std::int32_t Line;
  std::int32_t Column;
  void* Data;
};

void BM_Pool_Small_Objects(benchmark::State& state) {
  Storage::Pool pool;
  std::size_t count = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Storage::New<Token_Like>(pool));
    if (++count == 1'000'000) {  // keep the memory in use bounded
      state.PauseTiming();
      Storage::Reset(pool);
      count = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Pool_Small_Objects);

void BM_Heap_Small_Objects(benchmark::State& state) {
  std::vector<Token_Like*> objects;
  objects.reserve(1'000'000);
  for (auto _ : state) {
    objects.push_back(new Token_Like{});
    if (objects.size() == 1'000'000) {
      state.PauseTiming();
      for (Token_Like* object : objects) {
        delete object;
      }
      objects.clear();
      state.ResumeTiming();
    }
  }
  for (Token_Like* object : objects) {
    delete object;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Heap_Small_Objects);

// A unit's worth of mixed allocations (texts at alignment 1, objects at 4 and
// 8) in a fresh bucket, then the bucket freed.
void BM_Pool_Unit_Bucket(benchmark::State& state) {
  Storage::Pool pool;
  const auto objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Storage::Bucket bucket = Storage::New_Bucket(pool);
    Storage::Set_Current_Bucket(bucket);
    for (int i = 0; i < objects; ++i) {
      benchmark::DoNotOptimize(pool.Allocate(static_cast<std::size_t>(i % 13 + 1), 1));
      benchmark::DoNotOptimize(pool.Allocate(24, 4));
      benchmark::DoNotOptimize(Storage::New<Token_Like>(pool));
    }
    Storage::Use_Default_Bucket(pool);
    Storage::Free_Bucket(bucket);
  }
  state.SetItemsProcessed(state.iterations() * objects * 3);
}
BENCHMARK(BM_Pool_Unit_Bucket)->Arg(1'000)->Arg(100'000);

}  // namespace
