// Line queries over one large file: Line_Of of every token of the list, in
// list order, for files of 1,000 to 50,000 lines (code lines, blank runs,
// comment blocks and line-end comments). The list is lexed once; the line
// index that the first query builds stays with it, so an iteration after
// the first measures the queries themselves.
//
// Reported: queries per second and lines of the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/pools.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace Token = Ada_95::Token;

std::string Text_Of(std::int64_t Lines) {
  std::string Text;
  for (std::int64_t I = 0; I < Lines; I += 8) {
    Text += "   X_" + std::to_string(I) + " : Integer := " + std::to_string(I) + ";\n";
    Text += "   Y := X_" + std::to_string(I) + " + 1; -- sum\n";
    Text += "\n\n";
    Text += "   -- a comment block\n   -- of two lines\n";
    Text += "   Call (Y, \"text\");\n";
    Text += "   null;\n";
  }
  return Text;
}

void BM_Line_Of_Every_Token(benchmark::State& State) {
  Pools::Initialize();
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(0);
  Ada_95::Source::Buffer::Set_Text(Text_Of(State.range(0)));
  auto Source = Ada_95::Source::Buffer::Create("large.adb");
  const Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
  std::int64_t Queries = 0;
  for (auto _ : State) {
    std::int64_t Sum = 0;
    for (const Token::Object* T = List.First; T != nullptr; T = T->Next) {
      Sum += Token::Line_Of(T);
      ++Queries;
    }
    benchmark::DoNotOptimize(Sum);
  }
  State.counters["queries/s"] = benchmark::Counter(static_cast<double>(Queries), benchmark::Counter::kIsRate);
  State.counters["lines"] = static_cast<double>(Token::Line_Count_Of(List));
  Ada_95::Lexer::Release_Tokens();
}
BENCHMARK(BM_Line_Of_Every_Token)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
