// Search paths over a big tree beside one flat folder, through the real
// server and pipe: the same 3,000 small packages (one per folder of a tree of
// 30 x 100 folders named by the entry "tree*", or all in one folder) and one
// main unit that withs every tenth of them, lying in the last folder of the
// tree's order (so a lookup of its file passes every folder before it).
// Predefined/ of the project comes last on both paths.
//
// Range 0 is the layout (0 flat, 1 tree), range 1 the request: 0 warm R (at
// a name of a withed package in the main unit), 1 warm S, 2 warm A (each
// after one of its kind has loaded everything), 3 the first S of a fresh
// server after P (the server's start and P are not timed). Beside the time
// at the client, the server's own CPU time per request ("server ms", from
// /proc/PID/schedstat): on a busy machine the first waits for a core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/server_kit.hpp"
#include "platform/windows-pipe-client.hpp"

namespace {

constexpr int Groups = 30;
constexpr int Per_Group = 100;
constexpr int Withed_Every = 10;

std::string Two(int N) { return (N < 10 ? "0" : "") + std::to_string(N); }
std::string Three(int N) { return (N < 100 ? "0" : "") + Two(N); }

// The two layouts, written once per run and removed at its end.
struct Layouts {
  Layouts() {
    char Template[] = "/tmp/ada95-search-paths-XXXXXX";
    Root = mkdtemp(Template);
    std::filesystem::create_directories(Root + "/flat");
    std::string Main;
    std::string Uses;
    for (int G = 0; G < Groups; ++G) {
      for (int P = 0; P < Per_Group; ++P) {
        const std::string Name = "P_" + Two(G) + "_" + Three(P);
        const std::string File = "p_" + Two(G) + "_" + Three(P) + ".ads";
        const std::string Text = "package " + Name + " is\n   V : Integer := " + std::to_string(P) + ";\nend " +
                                 Name + ";\n";
        const std::string Folder = Root + "/tree/g" + Two(G) + "/p" + Three(P);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder + "/" + File) << Text;
        std::ofstream(Root + "/flat/" + File) << Text;
        if ((G * Per_Group + P) % Withed_Every == 0) {
          Main += "with " + Name + ";\n";
          Uses += "   A_" + Two(G) + "_" + Three(P) + " : Integer := " + Name + ".V;\n";
        }
      }
    }
    Main += "package Main_Unit is\n" + Uses + "end Main_Unit;\n";
    Withs = Groups * Per_Group / Withed_Every;
    std::ofstream(Root + "/tree/g" + Two(Groups - 1) + "/p" + Three(Per_Group - 1) + "/main_unit.ads") << Main;
    std::ofstream(Root + "/flat/main_unit.ads") << Main;
    // As an existing project's: folders last changed an hour ago (the
    // resolver does not keep the listing of a folder changed just now).
    const auto Earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& Item : std::filesystem::recursive_directory_iterator(Root)) {
      if (Item.is_directory()) std::filesystem::last_write_time(Item.path(), Earlier);
    }
    std::filesystem::last_write_time(Root, Earlier);
  }
  ~Layouts() {
    std::error_code Ignored;
    std::filesystem::remove_all(Root, Ignored);
  }
  Layouts(const Layouts&) = delete;
  Layouts& operator=(const Layouts&) = delete;

  std::string Path(bool Tree) const {
    return (Tree ? Root + "/tree*" : Root + "/flat") + ";" + ADA95_SOURCE_DIR + "/predefined";
  }
  std::string Main_File(bool Tree) const {
    return Tree ? Root + "/tree/g" + Two(Groups - 1) + "/p" + Three(Per_Group - 1) + "/main_unit.ads"
                : Root + "/flat/main_unit.ads";
  }

  std::string Root;
  int Withs = 0;
};

const Layouts& The_Layouts() {
  static const Layouts Made;
  return Made;
}

// The CPU time that the threads of the process Pid have spent, in
// nanoseconds.
std::uint64_t Cpu_Ns(pid_t Pid) {
  std::uint64_t Total = 0;
  std::error_code Ignored;
  for (const auto& Task : std::filesystem::directory_iterator("/proc/" + std::to_string(Pid) + "/task", Ignored)) {
    std::uint64_t Ns = 0;
    std::ifstream(Task.path() / "schedstat") >> Ns;
    Total += Ns;
  }
  return Total;
}

// A server of its own with the search path Path set; ended with "T 0".
struct Served {
  explicit Served(const std::string& Path) : Pid(Bench::Start_Server()) {
    if (Pid >= 0) Client.Ask("P " + Path);
  }
  ~Served() {
    if (Pid < 0) return;
    Client.Ask("T 0");
    Client.Close();
    Bench::Await_Server(Pid);
  }
  Served(const Served&) = delete;
  Served& operator=(const Served&) = delete;
  const pid_t Pid;
  Windows::Pipe::Client::Session Client{"Bench"};
};

// Asks Request, timing it at the client (the iteration's time) and adding
// the server's CPU time to Server_Ns.
void Timed_Ask(benchmark::State& State, Windows::Pipe::Client::Session& Client, const std::string& Request,
               pid_t Pid, std::uint64_t& Server_Ns) {
  const std::uint64_t Cpu_Before = Cpu_Ns(Pid);
  const auto Start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(Client.Ask(Request));
  State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
  Server_Ns += Cpu_Ns(Pid) - Cpu_Before;
}

// The request of kind Kind on the main unit (R at the "V" of the first use).
std::string Request_Of(int Kind, const std::string& Main) {
  const Layouts& L = The_Layouts();
  switch (Kind) {
    case 0:
      return "R " + Main + "<" + std::to_string(L.Withs + 2) + ",36>";
    case 2:
      return "A " + Main;
    default:
      return "S " + Main;
  }
}

void BM_Search_Paths(benchmark::State& State) {
  const Layouts& L = The_Layouts();
  const bool Tree = State.range(0) == 1;
  const int Kind = static_cast<int>(State.range(1));
  const std::string Main = L.Main_File(Tree);
  const std::string Request = Request_Of(Kind, Main);
  Bench::Pipe_Directory Directory;
  std::uint64_t Server_Ns = 0;
  const auto Report = [&] {
    State.counters["server ms"] =
        static_cast<double>(Server_Ns) / 1e6 / static_cast<double>(std::max<std::int64_t>(State.iterations(), 1));
  };
  if (Kind == 3) {
    for (auto _ : State) {
      Served Server(L.Path(Tree));
      if (Server.Pid < 0) {
        State.SkipWithError("cannot start ada95-server");
        return;
      }
      Timed_Ask(State, Server.Client, Request, Server.Pid, Server_Ns);
    }
  } else {
    Served Server(L.Path(Tree));
    if (Server.Pid < 0) {
      State.SkipWithError("cannot start ada95-server");
      return;
    }
    const std::vector<std::string> First = Server.Client.Ask(Request);
    if (Kind == 0 && (First.empty() || First.front().rfind("> ", 0) != 0)) {
      const std::string Message = "R named no declaration: " + (First.empty() ? std::string() : First.front());
      State.SkipWithError(Message.c_str());
      return;
    }
    for (auto _ : State) Timed_Ask(State, Server.Client, Request, Server.Pid, Server_Ns);
  }
  Report();
}
BENCHMARK(BM_Search_Paths)
    ->ArgNames({"tree", "request"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
