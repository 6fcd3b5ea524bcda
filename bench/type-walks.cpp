// Cost of the walks along type links that the parser asks for constantly:
// Full_Type_Of through chains of subtypes of growing length (the cycle guard
// steps each chain one and a half times), Is_Compatible of a subtype with a
// root type, and the ancestor walk of a class-wide access type.
#include <benchmark/benchmark.h>

#include "declarations/ada_95-token-data.hpp"
#include "source/compound_names.hpp"

namespace {

namespace Data = Ada_95::Token::Data;

template <class T>
T* Make_Type(std::string_view Name, Ada_95::Token::Data_Type* Parent_Type) {
  auto* X = Storage::New<T>(Pools::Object_Pool);
  X->Name = Storage::New<Ada_95::Token::Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Name), 1);
  X->Name->Data = X;
  X->Parent_Type = Parent_Type;
  return X;
}

// A chain of Length subtypes over an integer type.
Ada_95::Token::Data_Type* Subtype_Chain(int Length) {
  Pools::Initialize();
  Compound_Names::Clear();
  Pools::Reset();
  Data::Reset_Predefined();
  Ada_95::Token::Data_Type* Top = Make_Type<Data::Signed_Integer_Type>("Integer", Data::Root_Integer_Type());
  for (int I = 0; I < Length; ++I) {
    Top = Make_Type<Data::Sub_Type>("S", Top);
  }
  return Top;
}

void BM_Full_Type_Of(benchmark::State& State) {
  auto* Top = Subtype_Chain(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    benchmark::DoNotOptimize(Data::Full_Type_Of(Top));
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_Full_Type_Of)->Arg(1)->Arg(4)->Arg(16)->Arg(256)->Complexity();

void BM_Is_Compatible_With_Root(benchmark::State& State) {
  auto* Top = Subtype_Chain(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    benchmark::DoNotOptimize(Data::Is_Compatible(Top, Data::Root_Integer_Type()));
  }
}
BENCHMARK(BM_Is_Compatible_With_Root)->Arg(1)->Arg(16);

void BM_Covers(benchmark::State& State) {
  Subtype_Chain(0);
  Ada_95::Token::Data_Type* Top = Make_Type<Data::Tagged_Record_Type>("Root", nullptr);
  auto* Root = Top;
  for (int I = 0; I < State.range(0); ++I) {
    Top = I % 2 == 0 ? static_cast<Ada_95::Token::Data_Type*>(Make_Type<Data::Abstract_Tagged_Record_Type>("A", Top))
                     : Make_Type<Data::Tagged_Record_Type>("T", Top);
  }
  auto* Class_Access = Make_Type<Data::Class_Access_Type>("Access_Class", Top);
  for (auto _ : State) {
    benchmark::DoNotOptimize(Data::Covers(Root, Class_Access));
  }
}
BENCHMARK(BM_Covers)->Arg(2)->Arg(16);

}  // namespace
