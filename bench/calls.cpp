// Overload resolution of nested calls: F has H homographs of which only the
// oldest fits an actual of type I; the call F (F (... F (X) ...)) nested D
// deep is read as a name. Every homograph of every level is tried, but an
// actual already read with a type expected is not read again, so the
// readings grow with D, not as H^D; the counter "advances per level"
// stands beside the time per name (range 0: H, range 1: D). Range 2 the
// form: 0 the calls of F; the predefined "+" called by its name,
// "+" ("+" (... "+" (X, 1) ..., 1), 1), as an expression of type I (1),
// qualified, I'(...) (2), and as the actual of a call of a unit off the
// path, Nowhere.P (...) (3), where H does not count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_kit.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "parser/ada_95-token-parser.hpp"
#include "source/ada_95-source-buffer.hpp"

namespace {

namespace Data = Ada_95::Token::Data;
namespace Parser = Ada_95::Token::Parser;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

Identifier* Name_Token(const char* Spelling) {
  return Storage::New<Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Spelling), 1);
}

template <class C>
C* Declare(const char* Spelling, Data::Unit_Type* Region) {
  C* Item = Storage::New<C>(Pools::Object_Pool);
  Item->Name = Name_Token(Spelling);
  Item->Name->Data = Item;
  Item->Parent = Region;
  Data::Add_Declaration(Region, Item);
  return Item;
}

// The function F (A : Parameter) return Result, newer than those before.
void Declare_F(Data::Unit_Type* Region, Data_Type* Parameter, Data_Type* Result) {
  Identifier* const Names[] = {Name_Token("A")};
  auto* F = Storage::New<Data::Subprogram_Declaration>(Pools::Object_Pool);
  F->Name = Name_Token("F");
  F->Parent = Region;
  F->Profile = Data::To_Function_Profile(Data::New_Parameters(Names, Parameter, false, false, Region), Result);
  Data::Add_Overloadable(F->Name, Region, F);
}

// The nested call of Form, Depth deep, and ";".
std::string Nested_Call(int Depth, int Form) {
  std::string Text;
  if (Form == 0) {
    for (int I = 0; I < Depth; ++I) {
      Text += "F (";
    }
    Text += "X";
    Text += std::string(static_cast<std::size_t>(Depth), ')');
    return Text + " ;\n";
  }
  for (int I = 0; I < Depth; ++I) {
    Text += "\"+\" (";
  }
  Text += "X";
  for (int I = 0; I < Depth; ++I) {
    Text += ", 1)";
  }
  if (Form == 2) {
    Text = "I'(" + Text + ")";
  } else if (Form == 3) {
    Text = "Nowhere.P (" + Text + ")";
  }
  return Text + " ;\n";
}

void BM_Nested_Overloaded_Calls(benchmark::State& State) {
  const int Homographs = static_cast<int>(State.range(0));
  const int Depth = static_cast<int>(State.range(1));
  const int Form = static_cast<int>(State.range(2));
  Bench::Fresh_Tables();
  Data::Reset_Predefined();
  Ada_95::Source::Buffer::Set_Text(Nested_Call(Depth, Form));
  const auto Source = Ada_95::Source::Buffer::Create("calls.adb");
  const Ada_95::Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
  auto* Entry = Storage::New<Data::Library::Library_Entry>(Pools::Object_Pool);
  Data::Library::Set_Tokens(*Entry, List);
  auto* Unit = Storage::New<Data::Library_Package_Specification>(Pools::Object_Pool);
  Unit->Name = Name_Token("P");
  Unit->Name->Data = Unit;
  Unit->Library_Entry = Entry;

  auto* I = Declare<Data::Signed_Integer_Type>("I", Unit);
  Data::New_Object(Name_Token("X"), I, false, false, Unit);
  // The oldest fits; the newer ones take a type of their own.
  Declare_F(Unit, I, I);
  for (int H = 1; H < Homographs; ++H) {
    const std::string Other = "Other_" + std::to_string(H);
    Declare_F(Unit, Declare<Data::Signed_Integer_Type>(Other.c_str(), Unit), I);
  }

  bool Resolved = false;
  std::int64_t Advances = 0;
  for (auto _ : State) {
    Resolved = false;
    Parser::Testing::Run(Unit, 0, [&](Parser::Rules& P) {
      P.Begin_Unit();
      if (Form == 0) {
        Parser::Expression_Context Context{Unit, nullptr};
        Resolved = P.Parse_Name(Context, false, false) == I;
      } else {
        // Read to its end, the type of an assignment's target expected.
        Parser::Expression_Context Context{Unit, I};
        P.Parse_Expression(Context);
        Resolved = P.Current_Is(Lexeme_Kind::SEMICOLON);
      }
      P.Advance();
      Advances = P.Advances();
    });
  }
  if (!Resolved) {
    State.SkipWithError("the nested call did not resolve");
  }
  State.counters["advances per level"] = static_cast<double>(Advances) / Depth;
}
BENCHMARK(BM_Nested_Overloaded_Calls)->ArgsProduct({{2, 3, 4}, {1, 8, 16, 32, 64}, {0}});
BENCHMARK(BM_Nested_Overloaded_Calls)->ArgsProduct({{1}, {1, 8, 16, 24, 32, 64}, {1, 2, 3}});

}  // namespace
