// Cost of the constructors as the parser calls them: a declarative part of N
// distinct types and objects, and N homograph subprograms declared and then
// completed by their bodies (each body walks the region's overload chain, so
// this one grows with N per body).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_kit.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "source/compound_names.hpp"

namespace {

namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Identifier;

// As the library starts: empty tables, the vocabulary entered (so source
// words get identities from the shift register, as in a real analysis), the
// predefined singletons made.
void Fresh_Model() {
  Bench::Fresh_Tables();
  Data::Reset_Predefined();
}

Identifier* Ident(const std::string& Spelling) {
  return Storage::New<Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Spelling), 1);
}

Data::Package_Specification* New_Package() {
  auto* P = Storage::New<Data::Package_Specification>(Pools::Object_Pool);
  P->Name = Ident("Pack");
  P->Name->Data = P;
  return P;
}

// N integer types, a subtype, a record and an object of each.
void BM_Types_And_Objects(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  std::vector<std::string> Names;
  for (int I = 0; I < N; ++I) {
    Names.push_back("Name_" + std::to_string(I));
  }
  for (auto _ : State) {
    State.PauseTiming();
    Fresh_Model();
    auto* Spec = New_Package();
    State.ResumeTiming();
    for (const std::string& Name : Names) {
      Data::Signed_Integer_Type* T = Data::New_Signed_Integer_Type(Ident(Name + "_T"), Spec);
      Data::New_Sub_Type(Ident(Name + "_S"), Spec, T, false);
      Data::New_Record_Type(Ident(Name + "_R"), false, false, Spec, nullptr, Data::List{});
      Identifier* const Objects[] = {Ident(Name + "_X")};
      Data::New_Objects(Objects, T, false, true, Spec);
    }
  }
  State.SetItemsProcessed(State.iterations() * N * 4);
  State.SetComplexityN(N);
}
BENCHMARK(BM_Types_And_Objects)->Arg(64)->Arg(512)->Arg(4096)->Complexity();

// N procedures P (X : T_I) declared in a package, then their bodies in the
// package body, in the same order.
void BM_Homographs_And_Bodies(benchmark::State& State) {
  const int N = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    Fresh_Model();
    auto* Spec = New_Package();
    std::vector<Ada_95::Token::Data_Type*> Types;
    for (int I = 0; I < N; ++I) {
      Types.push_back(Data::New_Signed_Integer_Type(Ident("T_" + std::to_string(I)), Spec));
    }
    auto* Body = Storage::New<Data::Package_Body>(Pools::Object_Pool);
    Body->Name = Ident("Pack");
    Body->Specification = Spec;
    State.ResumeTiming();
    for (int Pass = 0; Pass < 2; ++Pass) {
      for (int I = 0; I < N; ++I) {
        Identifier* const Parameter[] = {Ident("X")};
        Data::Profile* Profile = Data::To_Profile(Data::New_Parameters(Parameter, Types[I], false, false, nullptr));
        if (Pass == 0) {
          Data::New_Subprogram_Declaration(Ident("P"), Spec, Profile);
        } else {
          Data::New_Subprogram_Body(Ident("P"), Body, Profile);
        }
      }
    }
  }
  State.SetItemsProcessed(State.iterations() * N * 2);
  State.SetComplexityN(N);
}
BENCHMARK(BM_Homographs_And_Bodies)->Arg(8)->Arg(64)->Arg(256)->Complexity();

}  // namespace
