// The model's search trees: N declarations entered into one region tree in
// identity order, in reverse and in a random order (what the parser does with
// a declarative part, whose identities arrive in any order), and a
// dependency tree of N units, built in name order and merged into the
// dependency tree of a unit that imports them all (what a with clause of a
// unit at the end of a long chain costs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_kit.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "source/compound_names.hpp"

namespace {

namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

enum Order : std::int64_t { Sorted = 0, Reversed = 1, Random = 2 };

// N exceptions of distinct names, in the order asked for by identity.
std::vector<Data_Type*> Declarations(int N, std::int64_t Wanted) {
  std::vector<Data_Type*> Items;
  for (int I = 0; I < N; ++I) {
    auto* E = Storage::New<Data::Exception_Object>(Pools::Object_Pool);
    E->Name = Storage::New<Identifier>(Pools::Object_Pool,
                                       Compound_Names::Name_Of("Name_" + std::to_string(I)), 1);
    E->Name->Data = E;
    Items.push_back(E);
  }
  std::sort(Items.begin(), Items.end(), [](const Data_Type* L, const Data_Type* R) {
    return L->Name->Name->Id < R->Name->Name->Id;
  });
  if (Wanted == Reversed) {
    std::reverse(Items.begin(), Items.end());
  } else if (Wanted == Random) {
    std::shuffle(Items.begin(), Items.end(), std::mt19937(12345));
  }
  return Items;
}

void BM_Region_Tree_Insert(benchmark::State& State) {
  Bench::Fresh_Tables();
  const int N = static_cast<int>(State.range(1));
  const std::vector<Data_Type*> Items = Declarations(N, State.range(0));
  for (auto _ : State) {
    Bench::In_Bucket([&] {
      Data::Declaration_Trees::Tree Root = nullptr;
      for (Data_Type* D : Items) {
        Data::Declaration_Trees::Insert(D, Root);
      }
      benchmark::DoNotOptimize(Root);
    });
  }
  State.SetItemsProcessed(State.iterations() * N);
  State.SetLabel(State.range(0) == Sorted ? "sorted" : State.range(0) == Reversed ? "reversed" : "random");
}
BENCHMARK(BM_Region_Tree_Insert)->ArgsProduct({{Sorted, Reversed, Random}, {1000, 4000, 16000}});

// Lookups of every name in a region tree whose names were entered in
// identity order.
void BM_Region_Tree_Find(benchmark::State& State) {
  Bench::Fresh_Tables();
  const int N = static_cast<int>(State.range(0));
  const std::vector<Data_Type*> Items = Declarations(N, Sorted);
  Data::Declaration_Trees::Tree Root = nullptr;
  for (Data_Type* D : Items) {
    Data::Declaration_Trees::Insert(D, Root);
  }
  for (auto _ : State) {
    for (const Data_Type* D : Items) {
      benchmark::DoNotOptimize(Data::Declaration_Trees::Find(D->Name->Name, Root));
    }
  }
  State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(BM_Region_Tree_Find)->Arg(1000)->Arg(16000);

// A dependency tree of N units entered in name order (as a chain of units,
// each with'ing the one before, hands them on), merged into an empty one.
void BM_Merge_Dependencies(benchmark::State& State) {
  Bench::Fresh_Tables();
  const int N = static_cast<int>(State.range(0));
  std::vector<Data::Library_Node> Units;
  for (int I = 0; I < N; ++I) {
    Units.push_back(Data::New_Library_Node(Compound_Names::Names_Of("Chain.Unit_" + std::to_string(I), '.')));
  }
  std::sort(Units.begin(), Units.end(), [](const Data::Library_Node& L, const Data::Library_Node& R) {
    return Data::Compare_Units(L, R) == Relation::Less;
  });
  Data::Unit_Trees::Tree From = nullptr;
  for (const Data::Library_Node& U : Units) {
    Data::Unit_Trees::Insert(U, From);
  }
  for (auto _ : State) {
    Bench::In_Bucket([&] {
      Data::Unit_Trees::Tree Into = nullptr;
      Data::Unit_Trees::Merge(From, Into);
      benchmark::DoNotOptimize(Data::Unit_Trees::Find(Units.back().Unit_Name, Into));
    });
  }
  State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(BM_Merge_Dependencies)->Arg(1000)->Arg(4000);

}  // namespace
