// With-clause contexts: recording the with clauses of a unit, a child unit
// inheriting copies of them, and the lookups that resolve names through
// them, for a unit with'ing many library packages; and the names a unit's
// use clauses are searched for, in every package used (its declarations,
// then its with'ed children).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_kit.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "server/library/library.hpp"

namespace {

namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Identifier;

Identifier* Token(std::string_view Spelling) {
  return Storage::New<Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Spelling), 1);
}

// A library package of that dotted name, with its entry and context.
Data::Library_Package_Specification* Unit(std::string_view Spelling, Data::Unit_Type* Parent) {
  auto* U = Storage::New<Data::Library_Package_Specification>(Pools::Object_Pool);
  U->Name = Token(Spelling.substr(Spelling.rfind('.') + 1));
  U->Name->Data = U;
  U->Parent = Parent;
  U->Library_Entry = Storage::New<::Library::Library_Entry>(Pools::Object_Pool);
  U->Library_Entry->Node = Storage::New<Data::Library_Node>(
      Pools::Object_Pool, Data::New_Library_Node(Compound_Names::Names_Of(Spelling, '.')));
  Data::Prepare_Context(U);
  return U;
}

// Root units by the identity of their one-word name.
class Lookup : public ::Library::Unit_Lookup {
 public:
  std::vector<std::pair<std::int32_t, Data::Unit_Type*>> Units;
  Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name) override {
    const Compound_Names::Name_Span Span = Name;
    if (Span.size() != 1) {
      return nullptr;
    }
    for (const auto& [Id, U] : Units) {
      if (Id == Span[0]->Id) {
        return U;
      }
    }
    return nullptr;
  }
  Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) override {
    return Unit_For(Name);
  }
};

struct World {
  Lookup Library;
  Data::Unit_Type* Standard = nullptr;
  std::vector<std::string> Names;

  explicit World(int Count) {
    Bench::Fresh_Tables();
    ::Library::Install(&Library);
    Standard = Unit("Standard", nullptr);
    for (int I = 0; I < Count; ++I) {
      Names.push_back("Package_" + std::to_string(I * 7919 % Count));
      Library.Units.emplace_back(Compound_Names::Name_Of(Names.back())->Id, Unit(Names.back(), Standard));
    }
  }
  ~World() { ::Library::Install(nullptr); }

  // A unit with'ing every package.
  Data::Unit_Type* Client() {
    Data::Unit_Type* M = Unit("Client", Standard);
    for (const std::string& Name : Names) {
      Ada_95::Token::Object* Tokens[] = {Token(Name)};
      Data::Import(Tokens, M);
    }
    return M;
  }
};

void BM_Import_With_Clauses(benchmark::State& State) {
  World W(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    Bench::In_Bucket([&] { benchmark::DoNotOptimize(W.Client()); });
  }
  State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_Import_With_Clauses)->Arg(16)->Arg(256);

void BM_Child_Inherits_Context(benchmark::State& State) {
  World W(static_cast<int>(State.range(0)));
  Data::Unit_Type* M = W.Client();
  for (auto _ : State) {
    Bench::In_Bucket([&] { benchmark::DoNotOptimize(Unit("Client.Child", M)); });
  }
  State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_Child_Inherits_Context)->Arg(16)->Arg(256);

void BM_Resolve_With(benchmark::State& State) {
  World W(static_cast<int>(State.range(0)));
  const Data::Context* Table = Data::Context_Of(W.Client());
  std::vector<Identifier*> Uses;
  for (const std::string& Name : W.Names) {
    Uses.push_back(Token(Name));
  }
  for (auto _ : State) {
    for (Identifier* Use : Uses) {
      benchmark::DoNotOptimize(Data::Resolve_With(Table, 1, Use));
    }
  }
  State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_Resolve_With)->Arg(16)->Arg(256);

// A direct name looked for through the use clauses of a client that withs
// and uses range 0 packages, none of which declares it or has it as a
// with'ed child (the common case: a name of the unit's own, a literal, an
// operator): each package used is searched for the name and for a child
// of that name.
void BM_Names_Through_Used_Packages(benchmark::State& State) {
  World W(static_cast<int>(State.range(0)));
  Data::Unit_Type* Client = W.Client();
  const Data::Context* Table = Data::Context_Of(Client);
  Data::List Used;
  for (const auto& [Id, Package] : W.Library.Units) {
    Data::List::Append(Package, Used);
  }
  std::vector<Identifier*> Names;
  for (const char* Spelling : {"False", "Count", "Item", "\"+\"", "Next", "Put_Line"}) {
    Names.push_back(Token(Spelling));
  }
  for (auto _ : State) {
    for (Identifier* Name : Names) {
      benchmark::DoNotOptimize(Data::Resolve_Selected_Name(Used, Table, Name));
    }
  }
  State.SetItemsProcessed(State.iterations() * State.range(0) * static_cast<std::int64_t>(Names.size()));
}
BENCHMARK(BM_Names_Through_Used_Packages)->Arg(16)->Arg(256);

}  // namespace
