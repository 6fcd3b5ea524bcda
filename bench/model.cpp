// The questions the parser asks the declaration model constantly: class
// tests over mixed objects (the tag range test beside dynamic_cast, for
// comparison) and name lookups in a region and through a body into its
// specification; and the marks of use every name resolved asks for, alone
// and in a journal that may take them back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_kit.hpp"
#include "declarations/ada_95-token-data.hpp"

namespace {

namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

template <class C>
Data_Type* Make(std::string_view Spelling = "") {
  C* Item = Storage::New<C>(Pools::Object_Pool);
  if (!Spelling.empty()) {
    Item->Name = Storage::New<Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Spelling), 1);
    Item->Name->Data = Item;
  }
  return Item;
}

std::vector<Data_Type*> Mixed_Objects() {
  std::vector<Data_Type*> Items;
  for (int I = 0; I < 256; ++I) {
    switch (I % 8) {
      case 0: Items.push_back(Make<Data::Subprogram_Body>()); break;
      case 1: Items.push_back(Make<Data::Object>()); break;
      case 2: Items.push_back(Make<Data::Subprogram_Renaming>()); break;
      case 3: Items.push_back(Make<Data::Package_Specification>()); break;
      case 4: Items.push_back(Make<Data::Root_Access>()); break;
      case 5: Items.push_back(Make<Data::Entry_Body>()); break;
      case 6: Items.push_back(Make<Data::Tagged_Record_Type>()); break;
      default: Items.push_back(Make<Data::Instantiated_Item>()); break;
    }
  }
  return Items;
}

void BM_Class_Test_Tag(benchmark::State& State) {
  Bench::Fresh_Tables();
  const std::vector<Data_Type*> Items = Mixed_Objects();
  for (auto _ : State) {
    int Count = 0;
    for (const Data_Type* X : Items) Count += Data::Is<Data::Subprogram_Body>(X) ? 1 : 0;
    benchmark::DoNotOptimize(Count);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Items.size()));
}
BENCHMARK(BM_Class_Test_Tag);

void BM_Class_Test_Dynamic_Cast(benchmark::State& State) {
  Bench::Fresh_Tables();
  const std::vector<Data_Type*> Items = Mixed_Objects();
  for (auto _ : State) {
    int Count = 0;
    for (const Data_Type* X : Items) Count += dynamic_cast<const Data::Subprogram_Body*>(X) ? 1 : 0;
    benchmark::DoNotOptimize(Count);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Items.size()));
}
BENCHMARK(BM_Class_Test_Dynamic_Cast);

// Lookups of every name of a package specification with N visible
// declarations, from inside its body (own tree miss, then private part,
// then visible part).
void BM_Find_Inside_Through_Body(benchmark::State& State) {
  Bench::Fresh_Tables();
  const int N = static_cast<int>(State.range(0));
  auto* Spec = static_cast<Data::Package_Specification*>(Make<Data::Package_Specification>("P"));
  Data::New_Private_Block(Spec);
  auto* Body = static_cast<Data::Package_Body*>(Make<Data::Package_Body>("P"));
  Body->Specification = Spec;
  std::vector<Identifier*> Names;
  for (int I = 0; I < N; ++I) {
    Data_Type* D = Make<Data::Object>("Name_" + std::to_string(I));
    Data::Add_Declaration(Spec, D);
    Names.push_back(D->Name);
  }
  for (auto _ : State) {
    for (const Identifier* Name : Names) benchmark::DoNotOptimize(Data::Find_Inside(Name, Body));
  }
  State.SetItemsProcessed(State.iterations() * N);
}
BENCHMARK(BM_Find_Inside_Through_Body)->Arg(16)->Arg(256)->Arg(4096);

// Mark_Used of declarations already marked (most marks: a name used
// again), with no journal open (range 0 = 0) and inside a journal opened
// per mark, as each tried reading opens one (range 0 = 1).
void BM_Mark_Used(benchmark::State& State) {
  Bench::Fresh_Tables();
  std::vector<Data::Declaration_Type*> Items;
  for (int I = 0; I < 256; ++I) {
    Items.push_back(static_cast<Data::Object*>(Make<Data::Object>()));
    Data::Mark_Used(Items.back());
  }
  const bool Journals = State.range(0) == 1;
  for (auto _ : State) {
    for (Data::Declaration_Type* D : Items) {
      if (Journals) {
        Data::Marks_Journal Journal;
        Data::Mark_Used(D);
      } else {
        Data::Mark_Used(D);
      }
    }
    benchmark::ClobberMemory();
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Items.size()));
}
BENCHMARK(BM_Mark_Used)->Arg(0)->Arg(1);

}  // namespace
