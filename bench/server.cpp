// Requests per second through the whole server: ada95-server runs as a child
// process and one client connection asks T requests (logged, dispatched,
// answered with "."), beside the bare round trip of one request and one
// one-byte reply over the same kind of pipe with an in-process echo, so that
// the loop's own cost is visible; and warm S and R round trips over a loaded
// library (every unit analysed before the timing starts, so each request
// finds its unit unchanged).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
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

// Runs Work (Client, Pid) over one connection to a server started with
// requests of at most Size bytes, then lets the server end (T 0) and waits
// for it; the benchmark is skipped when the server cannot be started.
template <class Work>
void With_Server(benchmark::State& State, const std::string& Size, Work&& Run) {
  const pid_t Pid = Start_Server("Bench", Size);
  if (Pid < 0) {
    State.SkipWithError("cannot start ada95-server");
    return;
  }
  {
    Windows::Pipe::Client::Session Client("Bench");
    Run(Client, Pid);
    Client.Ask("T 0");
  }
  Bench::Await_Server(Pid);
}

void BM_Timeout_Request(benchmark::State& State) {
  Pipe_Directory Directory;
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    for (auto _ : State) {
      benchmark::DoNotOptimize(Client.Ask("T 10"));
    }
  });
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
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    std::string Request(State.range(0) == 0 ? "S " : "R ");
    Request.append(Source).append("/m.ads");
    if (State.range(0) != 0) Request.append("<22,4>");
    Client.Ask(Request);
    for (auto _ : State) {
      benchmark::DoNotOptimize(Client.Ask(Request));
    }
  });
  State.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Warm_Analysis)->Arg(0)->Arg(1)->UseRealTime();

// The source folder of a benchmark in Directory, with a small Standard.
std::string Source_With_Standard(const Pipe_Directory& Directory) {
  const std::string Source = Directory.Path + "/src";
  std::filesystem::create_directories(Source);
  std::ofstream(Source + "/standard.ads") << "package Standard is\n   type Integer is range -9 .. 9;\nend Standard;\n";
  return Source;
}

// The peak resident memory of process Pid in MB (VmHWM), 0 when unknown.
double Peak_Megabytes(pid_t Pid) {
  std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
  for (std::string Line; std::getline(Status, Line);) {
    if (Line.starts_with("VmHWM:")) return std::stod(Line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// In each iteration File's write time moved on (untimed), so that the
// server reads it afresh, then Request (by default S on File).
void Ask_S_Afresh(benchmark::State& State, Windows::Pipe::Client::Session& Client, const std::string& File,
                  const std::string& Request = "") {
  namespace fs = std::filesystem;
  const std::string Asked = Request.empty() ? "S " + File : Request;
  auto Stamp = fs::last_write_time(File);
  for (auto _ : State) {
    State.PauseTiming();
    Stamp += std::chrono::seconds(1);
    fs::last_write_time(File, Stamp);
    State.ResumeTiming();
    benchmark::DoNotOptimize(Client.Ask(Asked));
  }
}

// S on a file read afresh each time (its modification time moves on): range
// 0 gives its size in MiB, a sparse file of zero bytes without a line feed
// beyond a first line, so the lexer stops at its second line. The time and
// the server's peak memory must not grow with the size: the file is read
// only as far as the lexer goes.
void BM_Huge_File(benchmark::State& State) {
  namespace fs = std::filesystem;
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::string File = Source + "/huge.ads";
  std::ofstream(File) << "package Huge is\n";
  fs::resize_file(File, static_cast<std::uintmax_t>(State.range(0)) << 20);
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t Pid) {
    Client.Ask("P " + Source);
    Ask_S_Afresh(State, Client, File);
    State.counters["peak MB"] = Peak_Megabytes(Pid);
  });
}
BENCHMARK(BM_Huge_File)->Arg(0)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// S on a main body of range 0 statements that name what nothing declares,
// beside a used package of range 0 declarations and an enumeration type,
// read afresh each time. Range 1: 0, each statement a call of an unknown
// name; 1, each compares an unknown name with the literal Block (read with
// no expected type). The time must grow in proportion to the lines, not to
// the lines times the package's declarations.
void BM_Names_Beside_A_Large_Used_Package(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::int64_t Lines = State.range(0);
  {
    std::ofstream Package(Source + "/big.ads");
    Package << "package Big is\n   type Mode is (Block, Unblock, Ignore);\n";
    for (std::int64_t I = 0; I < Lines; ++I) Package << "   X_" << I << " : Integer := 0;\n";
    Package << "end Big;\n";
  }
  const std::string File = Source + "/user.adb";
  {
    std::ofstream User(File);
    User << "with Big; use Big;\nprocedure User is\nbegin\n";
    for (std::int64_t I = 0; I < Lines; ++I) {
      if (State.range(1) == 0) {
        User << "   Missing_" << I << ";\n";
      } else {
        User << "   if M_" << I << " = Block then null; end if;\n";
      }
    }
    User << "end User;\n";
  }
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    Ask_S_Afresh(State, Client, File);
  });
  State.SetComplexityN(Lines);
}
BENCHMARK(BM_Names_Beside_A_Large_Used_Package)
    ->ArgsProduct({{2'000, 8'000, 32'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// S on a main body of range 0 loops over the literals Mon .. Fri, read with
// no expected type, beside `use Big, Days` (Big: 20,000 constants; Days: the
// type of the literals), read afresh each time. Each literal's search walks
// Big once for the parse, not once a line: the time follows the lines.
void BM_Repeated_Literals_Beside_A_Large_Used_Package(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  {
    std::ofstream Package(Source + "/big.ads");
    Package << "package Big is\n";
    for (int I = 0; I < 20'000; ++I) Package << "   C_" << I << " : constant Integer := 0;\n";
    Package << "end Big;\n";
  }
  std::ofstream(Source + "/days.ads") << "package Days is\n   type Day is (Mon, Tue, Wed, Thu, Fri);\nend Days;\n";
  const std::string File = Source + "/week.adb";
  {
    std::ofstream Week(File);
    Week << "with Big, Days; use Big, Days;\nprocedure Week is\nbegin\n";
    for (std::int64_t I = 0; I < State.range(0); ++I) Week << "   for D in Mon .. Fri loop null; end loop;\n";
    Week << "end Week;\n";
  }
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    Ask_S_Afresh(State, Client, File);
  });
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_Repeated_Literals_Beside_A_Large_Used_Package)
    ->Arg(1'500)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Writes in Source Units packages U0, U1 ... that each with the unit
// Withed, and root.ads, a package Root that withs them all; its path.
std::string Root_Of_Units(const std::string& Source, std::int64_t Units, const std::string& Withed) {
  const std::string Root = Source + "/root.ads";
  std::ofstream Withs(Root);
  for (std::int64_t I = 0; I < Units; ++I) {
    std::ofstream(Source + "/u" + std::to_string(I) + ".ads")
        << "with " << Withed << ";\npackage U" << I << " is\nend U" << I << ";\n";
    Withs << "with U" << I << ";\n";
  }
  Withs << "package Root is\nend Root;\n";
  return Root;
}

// The first S of a fresh server (its start and P not timed) on a root
// package that withs range 0 packages, each of which withs Gone: range 1
// says whether gone.ads is there (1) or the withs all miss it (0). Every
// load looks up the misses of its own unit's name, not every miss recorded
// before it: without Gone the time stays within a small factor of the time
// with it, at any count.
void BM_Units_That_Missed_A_Unit(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::int64_t Units = State.range(0);
  if (State.range(1) != 0) std::ofstream(Source + "/gone.ads") << "package Gone is\nend Gone;\n";
  const std::string Root = Root_Of_Units(Source, Units, "Gone");
  for (auto _ : State) {
    With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
      Client.Ask("P " + Source);
      const auto Start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(Client.Ask("S " + Root));
      State.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    });
  }
}
BENCHMARK(BM_Units_That_Missed_A_Unit)
    ->ArgNames({"units", "present"})
    ->ArgsProduct({{2'000, 16'000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// S on a root that withs range 0 packages, each of which withs Common, after
// each edit of common.ads (its write time moved on, untimed): the request
// releases Common with every unit that links into it and reads them all
// again. Releasing the units and taking their emptied buckets again costs
// what loading them does: the time follows the units, as the first S of the
// server (counter "first S ms") does.
void BM_Units_That_With_An_Edited_Unit(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::int64_t Units = State.range(0);
  std::ofstream(Source + "/common.ads") << "package Common is\nend Common;\n";
  const std::string Root = Root_Of_Units(Source, Units, "Common");
  double First_S = 0.0;
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    const auto Start = std::chrono::steady_clock::now();
    Client.Ask("S " + Root);
    First_S = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
    Ask_S_Afresh(State, Client, Source + "/common.ads", "S " + Root);
  });
  State.counters["first S ms"] = First_S;
}
BENCHMARK(BM_Units_That_With_An_Edited_Unit)
    ->ArgName("units")
    ->Arg(2'000)
    ->Arg(8'000)
    ->Arg(32'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// S on main.adb after each edit of it (its write time moved on, untimed): a
// main that calls every one of range 0 procedures of a package Lib (warm:
// Lib and the main are loaded before the timing starts). Each read of the
// main marks range 0 declarations of Lib, and the read that replaces it
// takes those marks back: the time follows the calls, as reading the main
// does.
void BM_Edits_Of_A_Unit_That_Uses_Many(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::int64_t Calls = State.range(0);
  {
    std::ofstream Lib(Source + "/lib.ads");
    Lib << "package Lib is\n";
    for (std::int64_t I = 0; I < Calls; ++I) Lib << "   procedure P" << I << ";\n";
    Lib << "end Lib;\n";
    std::ofstream Main(Source + "/main.adb");
    Main << "with Lib;\nprocedure Main is\nbegin\n";
    for (std::int64_t I = 0; I < Calls; ++I) Main << "   Lib.P" << I << ";\n";
    Main << "end Main;\n";
  }
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    Client.Ask("S " + Source + "/main.adb");
    Ask_S_Afresh(State, Client, Source + "/main.adb");
  });
  State.SetComplexityN(Calls);
}
BENCHMARK(BM_Edits_Of_A_Unit_That_Uses_Many)
    ->ArgName("calls")
    ->Arg(2'000)
    ->Arg(8'000)
    ->Arg(32'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A on a unit that withs a package of a tagged type T0000 and range 0
// derivations, Tk new Tk-1 with a procedure Op (X : Tk) each (warm: the
// package is loaded before the timing starts). Each Op overrides its
// parent's, found by its type in the ancestor's region, not by a walk of the
// homographs declared after it: the time follows the derivations.
void BM_Unused_Over_A_Deep_Derivation(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  {
    std::ofstream Chain(Source + "/chain.ads");
    Chain << "package Chain is\n   type T0 is tagged null record;\n   procedure Op (X : T0);\n";
    for (std::int64_t K = 1; K <= State.range(0); ++K) {
      Chain << "   type T" << K << " is new T" << K - 1 << " with null record;\n   procedure Op (X : T" << K
            << ");\n";
    }
    Chain << "end Chain;\n";
  }
  const std::string File = Source + "/main.adb";
  std::ofstream(File) << "with Chain;\nprocedure Main is\nbegin\n   null;\nend Main;\n";
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    Client.Ask("P " + Source);
    Client.Ask("A " + File);
    for (auto _ : State) benchmark::DoNotOptimize(Client.Ask("A " + File));
  });
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_Unused_Over_A_Deep_Derivation)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first S of a fresh library on the body of a package that declares
// T0 with two functions F returning it and range 0 derivations, Tk new
// Tk-1, and whose body declares range 0 objects Xk : T<range 0> := F: each
// call takes the functions its expected type inherits from that type's own
// inherited subprograms, declared once with the type, not by a walk of the
// derivations: the time follows the derivations and the calls, each call
// costing alike whatever the length of the chain.
void BM_Calls_Of_Functions_Inherited_Along_A_Chain(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::int64_t N = State.range(0);
  {
    std::ofstream Spec(Source + "/p.ads");
    Spec << "package P is\n   type T0 is range 0 .. 10;\n   function F return T0;\n"
            "   function F (A : Integer) return T0;\n";
    for (std::int64_t K = 1; K <= N; ++K) Spec << "   type T" << K << " is new T" << K - 1 << ";\n";
    Spec << "end P;\n";
    std::ofstream Body(Source + "/p.adb");
    Body << "package body P is\n   function F return T0 is\n   begin\n      return 0;\n   end F;\n"
            "   function F (A : Integer) return T0 is\n   begin\n      return T0 (A);\n   end F;\n";
    for (std::int64_t K = 1; K <= N; ++K) Body << "   X" << K << " : T" << N << " := F;\n";
    Body << "end P;\n";
  }
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t) {
    bool Slash = false;
    for (auto _ : State) {
      // Another spelling of the folder: a fresh library, read again.
      State.PauseTiming();
      Slash = !Slash;
      Client.Ask("P " + Source + (Slash ? "/" : ""));
      State.ResumeTiming();
      benchmark::DoNotOptimize(Client.Ask("S " + Source + "/p.adb"));
    }
  });
  State.SetComplexityN(N);
}
BENCHMARK(BM_Calls_Of_Functions_Inherited_Along_A_Chain)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first S after P with a search-path entry of range 0 KB ("/a" after
// "/a", missing) before the source folder: every unit looked up tries a
// candidate under it. The time must grow in proportion to the entry, and the
// server's peak memory with it (the folder index holds each component of the
// entry once, not every prefix of it).
void BM_Long_Path_Entry(benchmark::State& State) {
  namespace fs = std::filesystem;
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  std::ofstream(Source + "/m.adb") << "with Ada.Text_IO;\nprocedure M is\nbegin\n   null;\nend M;\n";
  std::string Entry = Directory.Path + "/none";
  while (Entry.size() < static_cast<std::size_t>(State.range(0)) * 1024) Entry += "/a";
  std::chrono::steady_clock::duration P_Time{};
  With_Server(State, "1048576", [&](Windows::Pipe::Client::Session& Client, pid_t Pid) {
    bool Slash = false;
    for (auto _ : State) {
      // Another spelling of the same folders: a new path, a fresh library
      // (the P request, which reads the folders, is timed apart).
      State.PauseTiming();
      Slash = !Slash;
      const auto Start = std::chrono::steady_clock::now();
      Client.Ask("P " + Entry + ";" + Source + (Slash ? "/" : ""));
      P_Time += std::chrono::steady_clock::now() - Start;
      State.ResumeTiming();
      benchmark::DoNotOptimize(Client.Ask("S " + Source + "/m.adb"));
    }
    State.counters["peak MB"] = Peak_Megabytes(Pid);
  });
  State.counters["P ms"] = State.iterations() == 0
                               ? 0.0
                               : std::chrono::duration<double, std::milli>(P_Time).count() /
                                     static_cast<double>(State.iterations());
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_Long_Path_Entry)->Arg(1)->Arg(50)->Arg(100)->Arg(200)->Complexity()->Unit(benchmark::kMillisecond)->UseRealTime();

// Whether process Pid holds the file Path open (its descriptors in /proc).
bool Holds_Open(pid_t Pid, const std::string& Path) {
  namespace fs = std::filesystem;
  std::error_code Error;
  for (fs::directory_iterator It("/proc/" + std::to_string(Pid) + "/fd", Error), End; !Error && It != End;
       It.increment(Error)) {
    std::error_code Ignored;
    if (fs::read_symlink(It->path(), Ignored) == Path) return true;
  }
  return false;
}

// S on a package of range 0 KB (declarations, no end yet) to which, when
// range 1 is 1, another thread appends declarations as fast as it can from
// the moment the server has opened the file until the reply comes, as a
// generator writing on would: the server reads the file as it was when
// opened, so the time and its peak memory follow that size, not what the
// writer adds meanwhile (range 1 = 0: the same file left alone, for
// comparison). The writer stops after 64 MiB, the bound of a regression
// where the server reads on.
void BM_Growing_File(benchmark::State& State) {
  Pipe_Directory Directory;
  const std::string Source = Source_With_Standard(Directory);
  const std::string File = Source + "/grow.ads";
  const std::string Line = "   V : Integer := 1;\n";
  std::string Text = "package Grow is\n";
  while (Text.size() < static_cast<std::size_t>(State.range(0)) * 1024) Text += Line;
  std::string Block;
  for (int I = 0; I < 1000; ++I) Block += Line;
  constexpr std::size_t Writer_Bound = std::size_t{64} << 20;
  std::size_t Appended = 0;
  std::size_t Rounds = 0;
  std::size_t Written_To = 0;  // requests during which the writer wrote
  With_Server(State, "1024", [&](Windows::Pipe::Client::Session& Client, pid_t Pid) {
    Client.Ask("P " + Source);
    for (auto _ : State) {
      State.PauseTiming();
      std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
      std::atomic<bool> Answered = false;
      std::size_t Written = 0;
      State.ResumeTiming();
      std::thread Writer([&] {
        if (State.range(1) == 0) return;
        while (!Holds_Open(Pid, File)) {
          if (Answered) return;
        }
        std::ofstream Out(File, std::ios::binary | std::ios::app);
        while (!Answered && Written < Writer_Bound) {
          Out << Block;
          Out.flush();
          Written += Block.size();
        }
      });
      benchmark::DoNotOptimize(Client.Ask("S " + File));
      Answered = true;
      Writer.join();
      Appended += Written;
      if (Written > 0) ++Written_To;
      ++Rounds;
    }
    State.counters["peak MB"] = Peak_Megabytes(Pid);
  });
  State.counters["appended MB/request"] = Rounds == 0 ? 0.0 : static_cast<double>(Appended) / Rounds / (1 << 20);
  State.counters["requests written to"] = static_cast<double>(Written_To);
}
BENCHMARK(BM_Growing_File)->Args({330, 0})->Args({330, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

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
