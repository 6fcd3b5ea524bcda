// soak-client: a long run of random requests against a running server, from
// a seed, to show that nothing a client does crashes it, hangs it or makes
// it grow. tools/soak starts the server and this client.
//
//   soak-client --pipe NAME --tree DIR --seed S --requests N
//               [--server-pid PID] [--size BYTES] [--probe FILE:LINE:COLUMN=REPLY]
//               [--rss-warm N] [--rss-every N] [--rss-growth PERCENT]
//
// The requests, drawn from the seed (the same seed gives the same requests):
// S, R, L, A, O and N at random files of the tree and random positions
// (sometimes past the end, sometimes malformed), D, E, F, X, U and I with
// random arguments, P among the tree's paths and refused ones, unknown
// letters, random bytes, messages over the server's SIZE; never T. Many
// connections: the client leaves at random points (after sending a request,
// after the first message of a reply, in the middle of a request message,
// right after connecting) and sends C now and then. Now and then it touches
// a file of the tree (its write time), so the server analyses it again.
//
// Every reply that is read must end as the protocol says (Session::Ask);
// a request over SIZE must end the connection. Every --rss-every requests
// (default 1,000) a probe connection sets the location format and the
// tree's path and asks the probe's R, whose first message must be REPLY;
// and, with --server-pid, the server's resident memory (VmRSS) is sampled:
// no sample after the first --rss-warm requests (default 10,000) may exceed
// the sample taken then by more than --rss-growth percent (default 10).
// At the end the client sends T 0 on a connection of its own, so the server
// ends once it closes.
//
// Prints the seed first, then a line per sample. Exit status 0 when every
// check held, 1 when one failed (the first failures are printed), 2 for a
// wrong command line.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.hpp"
#include "platform/standard.hpp"
#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"

namespace {

namespace fs = std::filesystem;
using Windows::Pipe::Client::Session;

struct Options {
  std::string Pipe, Tree, Probe_File, Probe_Reply;
  int Probe_Line = 0, Probe_Column = 0;
  std::uint64_t Seed = 0;
  long Requests = 0;
  long Server_Pid = 0;
  long Size = 1024;
  long Rss_Warm = 10'000, Rss_Every = 1'000;
  double Rss_Growth = 10.0;
};

constexpr const char* Usage_Line =
    "usage: soak-client --pipe NAME --tree DIR --seed S --requests N [--server-pid PID]\n"
    "                   [--size BYTES] [--probe FILE:LINE:COLUMN=REPLY] [--rss-warm N]\n"
    "                   [--rss-every N] [--rss-growth PERCENT]\n";

[[noreturn]] void Usage(const std::string& Why) {
  std::cerr << "soak-client: " << Why << "\n" << Usage_Line;
  std::exit(2);
}

void Print_Help() {
  std::cout << Usage_Line
            << "Sends N random requests, drawn from the seed S, to the server on the pipe\n"
               "NAME and checks its replies (tools/soak starts the server and this client).\n"
               "  --tree DIR           the Ada files the requests name (below DIR)\n"
               "  --size BYTES         the server's SIZE (default 1024): longer requests must\n"
               "                       close the connection\n"
               "  --probe F:L:C=REPLY  every --rss-every requests, R at F<L,C> must answer REPLY\n"
               "  --server-pid PID     sample the server's resident memory (VmRSS) then too\n"
               "  --rss-warm N         the sample after N requests is the base (default 10000)\n"
               "  --rss-every N        requests between two probes (default 1000)\n"
               "  --rss-growth P       no later sample may exceed the base by more than P%\n"
               "                       (default 10)\n"
               "  -h, --help           print this and end\n"
               "Exit status 0 when every check held, 1 when one failed, 2 for a wrong command line.\n";
}

Options Options_Of(int argc, char** argv) {
  Options O;
  bool Have_Seed = false;
  for (int I = 1; I < argc; ++I) {
    const std::string A = argv[I];
    if (I + 1 >= argc) Usage(A + " needs a value");
    const std::string V = argv[++I];
    try {
      if (A == "--pipe") {
        O.Pipe = V;
      } else if (A == "--tree") {
        O.Tree = V;
      } else if (A == "--seed") {
        O.Seed = std::stoull(V);
        Have_Seed = true;
      } else if (A == "--requests") {
        O.Requests = std::stol(V);
      } else if (A == "--server-pid") {
        O.Server_Pid = std::stol(V);
      } else if (A == "--size") {
        O.Size = std::stol(V);
      } else if (A == "--rss-warm") {
        O.Rss_Warm = std::stol(V);
      } else if (A == "--rss-every") {
        O.Rss_Every = std::max(1L, std::stol(V));
      } else if (A == "--rss-growth") {
        O.Rss_Growth = std::stod(V);
      } else if (A == "--probe") {
        // FILE:LINE:COLUMN=REPLY
        const auto Equal = V.find('=');
        const auto Column_Colon = V.rfind(':', Equal);
        const auto Line_Colon = V.rfind(':', Column_Colon - 1);
        if (Equal == std::string::npos || Column_Colon == std::string::npos || Line_Colon == std::string::npos) {
          Usage("--probe FILE:LINE:COLUMN=REPLY");
        }
        O.Probe_File = V.substr(0, Line_Colon);
        O.Probe_Line = std::stoi(V.substr(Line_Colon + 1, Column_Colon - Line_Colon - 1));
        O.Probe_Column = std::stoi(V.substr(Column_Colon + 1, Equal - Column_Colon - 1));
        O.Probe_Reply = V.substr(Equal + 1);
      } else {
        Usage("unknown option " + A);
      }
    } catch (const std::logic_error&) {
      Usage("bad value for " + A + ": " + V);
    }
  }
  if (O.Pipe.empty() || O.Tree.empty() || !Have_Seed || O.Requests <= 0) Usage("--pipe, --tree, --seed and --requests are needed");
  return O;
}

// -- What the requests are made of ------------------------------------------------

struct Source_File {
  std::string Path;
  std::vector<int> Line_Lengths;
};

std::vector<Source_File> Files_Of(const std::string& Tree) {
  std::vector<Source_File> Files;
  for (const auto& E : fs::recursive_directory_iterator(Tree)) {
    const std::string X = E.path().extension().string();
    if (!E.is_regular_file() || (X != ".ads" && X != ".adb")) continue;
    Source_File F{E.path().string(), {}};
    std::ifstream In(E.path());
    for (std::string Line; std::getline(In, Line);) F.Line_Lengths.push_back(static_cast<int>(Line.size()));
    Files.push_back(std::move(F));
  }
  std::sort(Files.begin(), Files.end(), [](const Source_File& L, const Source_File& R) { return L.Path < R.Path; });
  return Files;
}

class Generator {
 public:
  Generator(std::uint64_t Seed, const Options& O, std::vector<Source_File> Files)
      : Random_(Seed), Options_(O), Files_(std::move(Files)) {
    for (const auto& E : fs::recursive_directory_iterator(O.Tree)) {
      if (E.is_directory() && !E.is_symlink()) Folders_.push_back(E.path().string());
    }
    std::sort(Folders_.begin(), Folders_.end());
  }

  std::uint64_t Below(std::uint64_t N) { return N == 0 ? 0 : Random_() % N; }
  bool Chance(int Percent) { return Below(100) < std::uint64_t(Percent); }

  const Source_File& Any_File() { return Files_[Below(Files_.size())]; }
  const std::vector<Source_File>& Files() const { return Files_; }

  // A file name as a client would give it: mostly a file of the tree, now
  // and then one that does not exist or names no unit.
  std::string File_Name() {
    switch (Below(20)) {
      case 0: return Options_.Tree + "/missing.adb";
      case 1: return "no_unit.txt";
      case 2: return Random_Text(1 + Below(12));
      default: {
        // The style fixture, whose parse stops at its unit's name, is asked
        // for again and again.
        if (Chance(15)) {
          for (const Source_File& F : Files_) {
            if (F.Path.ends_with("style_stop.ads")) return F.Path;
          }
        }
        return Any_File().Path;
      }
    }
  }

  // file<line,column>: mostly within the file, sometimes past its end or malformed.
  std::string Position() {
    const Source_File& F = Any_File();
    const int Lines = static_cast<int>(F.Line_Lengths.size());
    int Line = 1 + static_cast<int>(Below(Lines + 2));
    int Column = 1 + static_cast<int>(Below(Line <= Lines ? F.Line_Lengths[Line - 1] + 2 : 4));
    switch (Below(25)) {
      case 0: return F.Path + "<" + std::to_string(Line) + ">";
      case 1: return F.Path + "<0,0>";
      case 2: return F.Path + "<" + std::to_string(Line) + "," + std::to_string(100000 + Below(5000000)) + ">";
      case 3: return F.Path + "<-1," + std::to_string(Column) + ">";
      case 4: return F.Path;
      default: return F.Path + "<" + std::to_string(Line) + "," + std::to_string(Column) + ">";
    }
  }

  std::string Random_Text(std::uint64_t Length) {
    static constexpr std::string_view Letters = "abcXYZ_019 .;*-/<>,\\\"'%";
    std::string T;
    for (std::uint64_t I = 0; I < Length; ++I) T += Letters[Below(Letters.size())];
    return T;
  }
  std::string Random_Bytes(std::uint64_t Length) {
    std::string T;
    for (std::uint64_t I = 0; I < Length; ++I) T += static_cast<char>(Below(256));
    return T;
  }
  std::string Integer_Text() {
    static const char* const Edges[] = {"0", "1", "-1", "2147483647", "2147483648", "-2147483648", "16#FF#",
                                       "1_000", "99999999999999999999", "3", "x", ""};
    return Below(3) == 0 ? std::to_string(Below(50)) : Edges[Below(std::size(Edges))];
  }

  std::string Path() {
    const std::string& Root = Options_.Tree;
    switch (Below(12)) {
      case 0: return "";
      case 1: return "a;;b";
      case 2: return "*";
      case 3: return Root + "/does-not-exist";
      case 4: return Root;
      case 5: return Root + "*";
      case 6: return Folders_.empty() ? Root : Folders_[Below(Folders_.size())];
      case 7: {
        // Never a tree entry outside the tree: no "*", no folder separators.
        std::string T = Random_Text(1 + Below(20));
        std::erase_if(T, [](char C) { return C == '*' || C == '/' || C == '\\'; });
        return T;
      }
      default: return Root + "*";
    }
  }

  // One request; never T (a time-out of zero would end the server).
  std::string Request() {
    std::string R = Any_Request();
    if (!R.empty() && (R[0] == 'T' || R[0] == 't')) R[0] = '#';
    return R;
  }

 private:
  std::string Any_Request() {
    switch (Below(100)) {
      case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
        return "S " + File_Name();
      case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23:
        return (Chance(50) ? "R " : "r ") + Position();
      case 24: case 25: case 26: case 27: case 28: case 29:
        return "L " + Position();
      case 30: case 31: case 32:
        return "A " + File_Name();
      case 33: case 34: case 35: case 36: case 37:
        return "O " + File_Name();
      case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 45: case 46: case 47: case 48: case 49:
        return Chance(80) ? "N" : "n " + Random_Text(Below(4));
      case 50: case 51: return "D " + Random_Text(Below(8));
      case 52: case 53: case 54: return "E " + Integer_Text();
      case 55: case 56: case 57: {
        static const char* const Formats[] = {"%f/%r/%c", "%f:%r:%c", "%c%r%f", "%%f%", "", "%f", "x%r%r%c%c"};
        return "F " + std::string(Formats[Below(std::size(Formats))]);
      }
      case 58: case 59: {
        static const char* const Modes[] = {"Gnat_95", "Gnat", "Gnat_05", "0", "zz", ""};
        return "X " + std::string(Modes[Below(std::size(Modes))]);
      }
      case 60: case 61: return "U " + Random_Text(Below(10));
      case 62: case 63: {
        // The index argument is mostly empty: with one set, L and A try to
        // start the index server.
        return Chance(80) ? "I" : "I " + Random_Text(1 + Below(10));
      }
      case 64: case 65: case 66: case 67: case 68: return "P " + Path();
      case 69: case 70: case 71: {
        std::string Letter(1, static_cast<char>("BGHJKMQVWYZbz?!#0 \t"[Below(19)]));
        return Letter + Random_Text(Below(10));
      }
      case 72: case 73: case 74: return Random_Bytes(Below(40));
      case 75: return "";
      case 76: case 77: return "C";
      case 78: return std::string(static_cast<std::size_t>(Options_.Size) + 1 + Below(3000), 'S');
      default: return (Chance(50) ? "S " : "O ") + Any_File().Path;
    }
  }

  std::mt19937_64 Random_;
  const Options& Options_;
  std::vector<Source_File> Files_;
  std::vector<std::string> Folders_;
};

// -- Checks ------------------------------------------------------------------------

int Failures = 0;
void Fail(long Request, const std::string& What) {
  ++Failures;
  if (Failures <= 20) std::cout << "FAILED at request " << Request << ": " << What << std::endl;
}

long Resident_Kilobytes(long Pid) {
  std::ifstream In("/proc/" + std::to_string(Pid) + "/status");
  for (std::string Line; std::getline(In, Line);) {
    if (Line.starts_with("VmRSS:")) return std::stol(Line.substr(6));
  }
  return -1;
}

std::string Shown(const std::string& Text) {
  std::string S;
  for (const char C : Text.substr(0, 80)) S += (static_cast<unsigned char>(C) < 32 || C == 127) ? '?' : C;
  return Text.size() > 80 ? S + "..." : S;
}

const Duration Patience = Duration::From_Count(60 * 16384);

}  // namespace

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    Print_Help();
    return 0;
  }
  const Options O = Options_Of(argc, argv);
  std::cout << "soak seed: " << O.Seed << " (" << O.Requests << " requests)" << std::endl;
  std::vector<Source_File> Files = Files_Of(O.Tree);
  if (Files.empty()) Usage("no source files below " + O.Tree);
  Generator Random(O.Seed, O, std::move(Files));

  long Warm_Rss = -1, Peak_Rss = 0;
  long Connections = 0, Dropped = 0, Oversized = 0, Touched = 0;
  Session Client(O.Pipe, Patience);
  const auto Started = std::chrono::steady_clock::now();
  for (long N = 1; N <= O.Requests; ++N) {
    try {
      if (!Client.Is_Open()) {
        Client.Connect();
        ++Connections;
      }
      const std::string Request = Random.Request();
      const bool Over_Size = static_cast<long>(Request.size()) > O.Size;
      const std::uint64_t Drop = Random.Below(100);
      if (Over_Size) {
        // The server reads it to its end and closes the connection.
        ++Oversized;
        Client.Send(Request);
        bool Closed = false;
        try {
          Client.Receive();
        } catch (const Windows::Pipe::Broken&) {
          Closed = true;
        }
        if (!Closed) Fail(N, "a request over SIZE was answered");
        Client.Close();
      } else if (Drop == 0) {
        // Leaves after sending the request.
        Client.Send(Request);
        Client.Close();
        ++Dropped;
      } else if (Drop == 1) {
        // Leaves after the first message of the reply.
        Client.Send(Request);
        if (Windows::Pipe::Client::Reply_End_Of(Request) != Windows::Pipe::Client::Reply_End::Nothing) {
          Client.Receive();
        }
        Client.Close();
        ++Dropped;
      } else if (Drop == 2 && Request.size() > 1) {
        // Leaves in the middle of the request message.
        Client.Send_Cut(Request, 1 + Random.Below(Request.size() - 1));
        ++Dropped;
      } else if (Drop == 3) {
        // Leaves right after connecting.
        Client.Close();
        ++Dropped;
      } else {
        Client.Ask(Request);
        if (Random.Chance(2)) Client.Close();  // many connections
      }
    } catch (const std::exception& X) {
      Fail(N, std::string("the exchange failed: ") + Standard::Information_Of(X));
      Client.Close();
    }

    if (Random.Below(500) == 0) {
      const Source_File& F = Random.Any_File();
      std::error_code Ignored;
      fs::last_write_time(F.Path, fs::file_time_type::clock::now(), Ignored);
      ++Touched;
    }

    if (N % O.Rss_Every == 0) {
      // The probe, on a connection of its own.
      Client.Close();
      if (!O.Probe_File.empty()) {
        try {
          Session Probe(O.Pipe, Patience);
          Probe.Ask("F %f/%r/%c");
          Probe.Ask("P " + O.Tree);
          const auto Reply = Probe.Ask("R " + O.Probe_File + "<" + std::to_string(O.Probe_Line) + "," +
                                       std::to_string(O.Probe_Column) + ">");
          if (Reply.empty() || Reply.front() != O.Probe_Reply) {
            Fail(N, "the probe got '" + (Reply.empty() ? std::string("nothing") : Shown(Reply.front())) + "'");
          }
        } catch (const std::exception& X) {
          Fail(N, std::string("the probe failed: ") + Standard::Information_Of(X));
        }
      }
      if (O.Server_Pid > 0) {
        const long Rss = Resident_Kilobytes(O.Server_Pid);
        if (Rss < 0) {
          Fail(N, "the server is gone");
          break;
        }
        Peak_Rss = std::max(Peak_Rss, Rss);
        if (N == O.Rss_Warm) Warm_Rss = Rss;
        const bool Too_Much = Warm_Rss > 0 && Rss * 100.0 > Warm_Rss * (100.0 + O.Rss_Growth);
        std::cout << "requests " << N << ": VmRSS " << Rss << " kB" << (Too_Much ? " (over the limit)" : "")
                  << std::endl;
        if (Too_Much) Fail(N, "VmRSS " + std::to_string(Rss) + " kB, warm " + std::to_string(Warm_Rss) + " kB");
      } else {
        std::cout << "requests " << N << std::endl;
      }
    }
  }
  Client.Close();
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
  try {
    Session Last(O.Pipe, Patience);
    Last.Ask("T 0");
  } catch (const std::exception& X) {
    Fail(O.Requests, std::string("the final T 0 failed: ") + Standard::Information_Of(X));
  }
  std::cout << "soak: " << O.Requests << " requests in " << Seconds << " s, " << Connections << " connections, "
            << Dropped << " dropped, " << Oversized << " over SIZE, " << Touched << " files touched";
  if (Warm_Rss > 0) std::cout << ", VmRSS warm " << Warm_Rss << " kB, peak " << Peak_Rss << " kB";
  std::cout << "; " << Failures << " failures" << std::endl;
  return Failures == 0 ? 0 : 1;
}
