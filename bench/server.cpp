// Requests per second through the whole server: ada95-server runs as a child
// process and one client connection asks T requests (logged, dispatched,
// answered with "."), beside the bare round trip of one request and one
// one-byte reply over the same kind of pipe with an in-process echo, so that
// the loop's own cost is visible; and warm S and R round trips over a loaded
// library (every unit analysed before the timing starts, so each request
// finds its unit unchanged).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_kit.hpp"
#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"

namespace {

using Bench::Pipe_Directory;
using Bench::Start_Server;

void BM_Timeout_Request(benchmark::State& State) {
  Pipe_Directory Directory;
  const pid_t Pid = Start_Server();
  if (Pid < 0) {
    State.SkipWithError("cannot start ada95-server");
    return;
  }
  {
    Windows::Pipe::Client::Session Client("Bench");
    for (auto _ : State) {
      benchmark::DoNotOptimize(Client.Ask("T 10"));
    }
    Client.Ask("T 0");
  }
  int Status = 0;
  waitpid(Pid, &Status, 0);
  State.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Timeout_Request)->UseRealTime();

// Range 0: S on a unit that withs 20 others; range 1: R at a name in it.
void BM_Warm_Analysis(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Directory.Path + "/src";
  std::filesystem::create_directories(Source);
  std::ofstream(Source + "/standard.ads") << "package Standard is\n   type Integer is range -9 .. 9;\nend Standard;\n";
  std::string Withs;
  for (int I = 1; I <= 20; ++I) {
    const std::string Number = std::to_string(I);
    std::ofstream(Source + "/u" + Number + ".ads")
        << "package U" << Number << " is\n   X : Integer;\nend U" << Number << ";\n";
    Withs.append("with U").append(Number).append(";\n");
  }
  std::ofstream(Source + "/m.ads") << Withs << "package M is\n   Y : Integer;\nend M;\n";
  const pid_t Pid = Start_Server();
  if (Pid < 0) {
    State.SkipWithError("cannot start ada95-server");
    return;
  }
  {
    Windows::Pipe::Client::Session Client("Bench");
    Client.Ask("P " + Source);
    std::string Request(State.range(0) == 0 ? "S " : "R ");
    Request.append(Source).append("/m.ads");
    if (State.range(0) != 0) Request.append("<22,4>");
    Client.Ask(Request);
    for (auto _ : State) {
      benchmark::DoNotOptimize(Client.Ask(Request));
    }
    Client.Ask("T 0");
  }
  int Status = 0;
  waitpid(Pid, &Status, 0);
  State.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Warm_Analysis)->Arg(0)->Arg(1)->UseRealTime();

void BM_Bare_Round_Trip(benchmark::State& State) {
  Pipe_Directory Directory;
  std::thread Echo([] {
    Windows::Pipe::Handle Pipe = nullptr;
    try {
      Windows::Pipe::Open(Pipe, "Echo", true, Windows::Pipe::Direction::Duplex, 1024, Duration());
      char Buffer[1024];
      for (;;) {
        std::size_t Last = 0;
        Windows::Pipe::Read(Pipe, Buffer, Last, Duration());
        Windows::Pipe::Write(Pipe, ".", 1);
      }
    } catch (const std::exception&) {
    }
    Windows::Pipe::Close(Pipe);
  });
  {
    Windows::Pipe::Client::Session Client("Echo");
    Client.Connect();
    for (auto _ : State) {
      Client.Send("T 10");
      benchmark::DoNotOptimize(Client.Receive());
    }
  }
  Echo.join();
  State.counters["round trips/s"] =
      benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Bare_Round_Trip)->UseRealTime();

}  // namespace
