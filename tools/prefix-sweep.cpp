// prefix-sweep: analyses every prefix of Ada files, each cut after one of its
// lexical tokens, and checks that the analysis survives a file cut anywhere.
//
//   prefix-sweep [--shard K/N] [--predefined DIR] [--every N] [--max-lines L]
//                [--expected FILE] [--watchdog SECONDS] [--show K] [--full-only]
//                [--fixtures DIR]... [--copy DIR]... [FILE]...
//
// --fixtures DIR: every .ads, .adb and .ada file below DIR, each with its own
// folder on the path; --copy DIR: the files of the folder DIR (not below it)
// of at most L lines (default 600; 0: any), every Nth by name (default 50;
// 1: all), with DIR on the path; a FILE: that file with its own folder.
// predefined/ (--predefined) comes last on every path. The files are dealt
// out to N shards by their expected cost (the square of their size), the
// same way in every run;
// --shard K/N sweeps shard K (1 .. N) only.
//
// Each file: the library is set up afresh in language mode 2 with its path;
// the full text is analysed, then every prefix (the text up to the end of
// its first, second, ... lexical token) as a buffer source under the file's
// own name through Library::Added, as the server analyses a client's buffer.
// Checks, per prefix:
//  - the analysis ends (a watchdog ends the program when one prefix takes
//    longer than --watchdog seconds, default 30: a hang detector, no speed
//    check) and returns a unit;
//  - the token list has at most one error token of the analysis (beside the
//    lexer's own);
//  - a prefix that stops inside the file's library item (after its first
//    word, the context clause not counted, and before its last token:
//    pragmas that end the file do not count) has a first error, unless an
//    exception record ended its analysis (a handler's end, which leaves no
//    error token);
//  - no exception record (": Exception = ") in the log, unless the full
//    text gives one too.
// The whole run is on a thread with the server's analysis stack.
//
// --show K: prints the log records of the analysis of every file's K-th
// prefix (to look into a finding).
//
// --full-only: analyses the full texts alone, no prefix (no check fails):
// each file's line names the exception record of its full text, if any, and
// the last line counts the files with one.
//
// --expected FILE: lines "NAME CHECK reason" (CHECK one of unit, errors,
// cut-off, exception; NAME a file name without folder): findings of that
// check in that file are reported as expected and do not fail the run;
// an expected entry that no longer fails is reported as such. '#' starts a
// comment line.
//
// Exit status: 0 when every check held, 1 when one failed, 2 for a wrong
// command line or an unreadable input, 3 when the watchdog fired.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/command_line.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/windows.hpp"
#include "server/ada_95-server.hpp"
#include "server/command.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace fs = std::filesystem;
namespace Token = Ada_95::Token;

struct Item {
  std::string File;    // the file's path
  std::string Folder;  // the folder put first on the path
  std::uintmax_t Bytes = 0;
};

struct Options {
  int Shard = 1, Shards = 1;
  int Every = 50;
  int Max_Lines = 600;
  int Watchdog_Seconds = 30;
  int Show = 0;
  bool Full_Only = false;
  std::string Predefined;
  std::string Expected;
  std::vector<std::string> Fixture_Roots, Copies, Files;
};

constexpr const char* Usage_Line =
    "usage: prefix-sweep [--shard K/N] [--predefined DIR] [--every N] [--max-lines L]\n"
    "                    [--expected FILE] [--watchdog SECONDS] [--show K] [--full-only]\n"
    "                    [--fixtures DIR]... [--copy DIR]... [FILE]...\n";

[[noreturn]] void Usage(const std::string& Why) {
  std::cerr << "prefix-sweep: " << Why << "\n" << Usage_Line;
  std::exit(2);
}

void Print_Help() {
  std::cout << Usage_Line
            << "Analyses every prefix of Ada files (the text up to the end of each of its\n"
               "tokens) and checks that each analysis ends with a unit, at most one error\n"
               "and no exception record the full text does not give too.\n"
               "  --fixtures DIR    every Ada file below DIR, each with its own folder on the path\n"
               "  --copy DIR        the Ada files of the folder DIR, with DIR on the path\n"
               "  FILE              that file, with its own folder on the path\n"
               "  --predefined DIR  the predefined units, last on every path\n"
               "  --every N         of a --copy folder, every Nth file by name (default 50; 1: all)\n"
               "  --max-lines L     of a --copy folder, the files of at most L lines (default 600; 0: any)\n"
               "  --shard K/N       sweep the K-th of N shards only (dealt by expected cost)\n"
               "  --expected FILE   lines \"NAME CHECK reason\": findings listed there do not fail\n"
               "  --watchdog S      end the program when one prefix takes over S seconds (30)\n"
               "  --show K          print the log records of every file's K-th prefix\n"
               "  --full-only       analyse the full texts alone and count their exception records\n"
               "  -h, --help        print this and end\n";
}

int Integer_Of(const std::string& Text, const char* What) {
  try {
    std::size_t Used = 0;
    const int Value = std::stoi(Text, &Used);
    if (Used == Text.size() && Value >= 0) return Value;
  } catch (const std::exception&) {
  }
  Usage(std::string("bad ") + What + " '" + Text + "'");
}

Options Options_Of(int argc, char** argv) {
  Options O;
  for (int I = 1; I < argc; ++I) {
    const std::string A = argv[I];
    const auto Value = [&]() -> std::string {
      if (I + 1 >= argc) Usage(A + " needs a value");
      return argv[++I];
    };
    if (A == "--shard") {
      const std::string V = Value();
      const auto Slash = V.find('/');
      if (Slash == std::string::npos) Usage("--shard K/N");
      O.Shard = Integer_Of(V.substr(0, Slash), "shard");
      O.Shards = Integer_Of(V.substr(Slash + 1), "shard count");
      if (O.Shards < 1 || O.Shard < 1 || O.Shard > O.Shards) Usage("--shard K/N with 1 <= K <= N");
    } else if (A == "--predefined") {
      O.Predefined = Value();
    } else if (A == "--every") {
      O.Every = std::max(1, Integer_Of(Value(), "--every"));
    } else if (A == "--max-lines") {
      O.Max_Lines = Integer_Of(Value(), "--max-lines");
    } else if (A == "--watchdog") {
      O.Watchdog_Seconds = std::max(1, Integer_Of(Value(), "--watchdog"));
    } else if (A == "--show") {
      O.Show = Integer_Of(Value(), "--show");
    } else if (A == "--full-only") {
      O.Full_Only = true;
    } else if (A == "--expected") {
      O.Expected = Value();
    } else if (A == "--fixtures") {
      O.Fixture_Roots.push_back(Value());
    } else if (A == "--copy") {
      O.Copies.push_back(Value());
    } else if (A.starts_with("--")) {
      Usage("unknown option " + A);
    } else {
      O.Files.push_back(A);
    }
  }
  return O;
}

bool Is_Ada_File(const fs::path& P) {
  const std::string E = P.extension().string();
  return E == ".ads" || E == ".adb" || E == ".ada";
}

int Line_Count_Of(const fs::path& P) {
  std::ifstream In(P, std::ios::binary);
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>(), '\n'));
}

Item Item_Of(const fs::path& File, const fs::path& Folder) {
  return {File.string(), Folder.string(), fs::file_size(File)};
}

// Every file to sweep, in a fixed order.
std::vector<Item> Items_Of(const Options& O) {
  std::vector<Item> Items;
  for (const std::string& Root : O.Fixture_Roots) {
    std::vector<fs::path> Found;
    for (const auto& E : fs::recursive_directory_iterator(Root)) {
      if (E.is_regular_file() && Is_Ada_File(E.path())) Found.push_back(E.path());
    }
    std::sort(Found.begin(), Found.end());
    for (const fs::path& F : Found) Items.push_back(Item_Of(F, F.parent_path()));
  }
  for (const std::string& Copy : O.Copies) {
    std::vector<fs::path> Found;
    for (const auto& E : fs::directory_iterator(Copy)) {
      if (E.is_regular_file() && Is_Ada_File(E.path())) Found.push_back(E.path());
    }
    std::sort(Found.begin(), Found.end());
    int Index = 0;
    for (const fs::path& F : Found) {
      if (O.Max_Lines > 0 && Line_Count_Of(F) > O.Max_Lines) continue;
      if (Index++ % O.Every == 0) Items.push_back(Item_Of(F, Copy));
    }
  }
  for (const std::string& F : O.Files) Items.push_back(Item_Of(F, fs::path(F).parent_path()));
  return Items;
}

// The items of shard K of N: the largest cost first, each to the shard with
// the least cost so far (ties: the lower shard).
std::vector<Item> Shard_Of(std::vector<Item> Items, int K, int N) {
  std::stable_sort(Items.begin(), Items.end(), [](const Item& L, const Item& R) { return L.Bytes > R.Bytes; });
  std::vector<double> Load(N, 0.0);
  std::vector<Item> Mine;
  for (const Item& I : Items) {
    const auto Least = static_cast<int>(std::min_element(Load.begin(), Load.end()) - Load.begin());
    Load[Least] += double(I.Bytes) * double(I.Bytes) + 1.0;
    if (Least == K - 1) Mine.push_back(I);
  }
  std::sort(Mine.begin(), Mine.end(), [](const Item& L, const Item& R) { return L.File < R.File; });
  return Mine;
}

// -- Expected failures ----------------------------------------------------------

struct Expectation {
  std::string Reason;
  bool Met = false;
};
std::map<std::pair<std::string, std::string>, Expectation> Expected;

void Read_Expected(const std::string& File) {
  if (File.empty()) return;
  std::ifstream In(File);
  if (!In) {
    std::cerr << "prefix-sweep: cannot read " << File << "\n";
    std::exit(2);
  }
  std::string Line;
  while (std::getline(In, Line)) {
    if (Line.empty() || Line[0] == '#') continue;
    std::istringstream Words(Line);
    std::string Name, Check, Reason;
    Words >> Name >> Check;
    std::getline(Words, Reason);
    if (Check.empty()) continue;
    Expected[{Name, Check}] = {Reason, false};
  }
}

// -- The watchdog ------------------------------------------------------------------

std::mutex Watch_Lock;
std::condition_variable Watch_Signal;
std::uint64_t Progress = 0;  // prefixes begun
bool Finished = false;
std::string Current;  // what is being analysed

void Begin(std::string What) {
  const std::lock_guard Lock(Watch_Lock);
  ++Progress;
  Current = std::move(What);
  Watch_Signal.notify_all();
}

void Watch(int Seconds) {
  std::unique_lock Lock(Watch_Lock);
  while (!Finished) {
    const std::uint64_t Seen = Progress;
    if (!Watch_Signal.wait_for(Lock, std::chrono::seconds(Seconds), [&] { return Finished || Progress != Seen; })) {
      std::cerr << "HANG: no end within " << Seconds << " s: " << Current << std::endl;
      std::_Exit(3);
    }
  }
}

// -- The records of one analysis ---------------------------------------------------

std::vector<std::string> Records;
void Echo(std::string_view Text) noexcept {
  try {
    Records.emplace_back(Text);
  } catch (...) {
  }
}

std::string Exception_Record() {
  for (const std::string& R : Records) {
    if (R.find(": Exception = ") != std::string::npos) return R;
  }
  return {};
}

// -- One file -------------------------------------------------------------------------

bool Is_Analysis_Error(Token::Error_Kind K) {
  using enum Token::Error_Kind;
  switch (K) {
    case DESIGNATOR_EXPECTED:
    case END_OF_FILE_ERROR:
    case END_OF_FILE_EXPECTED:
    case NOT_IMPLEMENTED:
    case STYLE_ERROR:
    case SYNTAX_ERROR:
    case UNIT_KIND_ERROR:
    case UNIT_NAME_ERROR:
      return true;
    default:
      return false;
  }
}

std::string Read_File(const std::string& File) {
  std::ifstream In(File, std::ios::binary);
  if (!In) throw std::runtime_error("cannot read " + File);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The offsets just after each lexical token of Text, lexed on its own; the
// index of the first token of its library item (after the context clause:
// with and use clauses and pragmas); and per cut whether only pragmas
// follow it (configuration pragmas after the unit, as a file may end).
struct Cut_List {
  std::vector<std::size_t> Cuts;
  std::size_t Unit_Start = 0;
  std::vector<bool> Only_Pragmas_After;
};

Cut_List Cuts_Of(const std::string& Text, const std::string& Name) {
  std::vector<std::size_t> Line_Starts{0};
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\n') Line_Starts.push_back(I + 1);
  }
  const Storage::Bucket Saved = Pools::Current_Bucket();
  const Storage::Bucket Scratch = Pools::New_Bucket();
  Pools::Set_Current_Bucket(Scratch);
  std::vector<std::size_t> Cuts;
  std::vector<Lexeme_Kind> Kinds;
  std::size_t Unit_Start = 0;
  bool In_Context = true, In_Item = false;
  try {
    Ada_95::Source::Buffer::Set_Text(Text);
    const auto Source = Ada_95::Source::Buffer::Create(Name);
    const Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
    for (const Token::Object* T = List.First; T != nullptr; T = T->Next) {
      if (!Token::Is_Lexical(T) || Token::Is<Token::Error_Object>(T)) continue;
      const auto Line = static_cast<std::size_t>(Token::Line_Of(T));
      const std::size_t End = Line_Starts.at(Line - 1) + T->Span().Last_Column;
      if (End > Text.size() || (!Cuts.empty() && End <= Cuts.back())) {
        throw std::runtime_error("token end out of order at line " + std::to_string(Line));
      }
      const Lexeme_Kind Kind = static_cast<const Token::Lexical_Object*>(T)->Kind;
      Kinds.push_back(Kind);
      if (In_Context) {
        using enum Lexeme_Kind;
        if (In_Item) {
          In_Item = Kind != SEMICOLON;
        } else if (Kind == IS_WITH || Kind == IS_USE || Kind == IS_PRAGMA) {
          In_Item = true;
        } else {
          In_Context = false;
          Unit_Start = Cuts.size();
        }
      }
      Cuts.push_back(End);
    }
  } catch (...) {
    Pools::Set_Current_Bucket(Saved);
    Pools::Free_Bucket(Scratch);
    throw;
  }
  Pools::Set_Current_Bucket(Saved);
  Pools::Free_Bucket(Scratch);
  // Pragmas_From[I]: the tokens from I on are pragmas, each "pragma ... ;".
  const std::size_t N = Kinds.size();
  std::vector<std::size_t> Next_Semicolon(N + 1, N);
  for (std::size_t I = N; I-- > 0;) {
    Next_Semicolon[I] = Kinds[I] == Lexeme_Kind::SEMICOLON ? I : Next_Semicolon[I + 1];
  }
  std::vector<bool> Pragmas_From(N + 1, false);
  Pragmas_From[N] = true;
  for (std::size_t I = N; I-- > 0;) {
    Pragmas_From[I] = Kinds[I] == Lexeme_Kind::IS_PRAGMA && Next_Semicolon[I] < N && Pragmas_From[Next_Semicolon[I] + 1];
  }
  std::vector<bool> Only_Pragmas_After(N);
  for (std::size_t K = 0; K < N; ++K) Only_Pragmas_After[K] = Pragmas_From[K + 1];
  return {Cuts, In_Context ? Cuts.size() : Unit_Start, Only_Pragmas_After};
}

struct Analysis {
  bool Has_Unit = false;
  int Analysis_Errors = 0;
  bool Has_First_Error = false;
  std::string Exception;  // the first exception record, or ""
};

Analysis Analyse(const std::string& Name, std::string_view Text) {
  Ada_95::Source::Buffer::Set_Text(Text);
  const auto Source = Ada_95::Source::Buffer::Create(Name);
  Records.clear();
  Library::Begin_Request();
  Analysis A;
  Ada_95::Token::Data::Unit_Type* Unit = nullptr;
  try {
    Unit = Library::Added(*Source);
  } catch (const std::exception& X) {
    Records.push_back(std::string("Added: Exception = ") + X.what());
  }
  A.Exception = Exception_Record();
  if (Unit == nullptr) return A;
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  if (Entry == nullptr) return A;
  A.Has_Unit = true;
  A.Has_First_Error = Entry->Error != nullptr;
  for (const Token::Object* T = Entry->First_Token; T != nullptr; T = T->Next) {
    if (const auto* E = Token::As<Token::Error_Object>(T); E != nullptr && Is_Analysis_Error(E->Error)) {
      ++A.Analysis_Errors;
    }
  }
  return A;
}

int Failures = 0;
int Expected_Failures = 0;
std::set<std::string> Swept;  // the names of the files swept
long Ended_By_Exception = 0;   // prefixes whose analysis logged an exception
long Full_Exceptions = 0;      // files whose full text logged one

// One finding; at most a few are printed per file and check.
void Finding(const Item& I, const std::string& Check, std::size_t Cut_Index, std::size_t Cut,
             const std::string& Text, const std::string& What, std::map<std::string, int>& Shown) {
  const std::string Name = fs::path(I.File).filename().string();
  const auto E = Expected.find({Name, Check});
  const bool Is_Expected = E != Expected.end();
  if (Is_Expected) {
    E->second.Met = true;
    ++Expected_Failures;
  } else {
    ++Failures;
  }
  if (++Shown[Check] > 3) return;
  const std::size_t From = Cut > 60 ? Cut - 60 : 0;
  std::string Tail = Text.substr(From, Cut - From);
  std::replace(Tail.begin(), Tail.end(), '\n', '|');
  std::cout << (Is_Expected ? "expected " : "FAILED ") << Check << ": " << I.File << " cut " << Cut_Index + 1
            << " (byte " << Cut << ", ..." << Tail << "): " << What << "\n";
}

void Sweep(const Item& I, const std::string& Predefined, int Show, bool Full_Only) {
  const std::string Text = Read_File(I.File);
  Swept.insert(fs::path(I.File).filename().string());
  if (Text.size() > std::size_t(Ada_95::Source::Buffer::Max_Text_Length)) {
    std::cout << "skipped (longer than a buffer): " << I.File << "\n";
    return;
  }
  const std::string Name = fs::absolute(I.File).lexically_normal().string();
  const std::string Path = fs::absolute(I.Folder).lexically_normal().string() +
                           (Predefined.empty() ? "" : ";" + fs::absolute(Predefined).lexically_normal().string());
  Ada_95::Server::Clear_Library();
  Ada_95::Server::Set_Up(Path, "", "", 2);
  Begin(I.File + " (its tokens)");
  const Cut_List List = Cuts_Of(Text, Name);
  const std::vector<std::size_t>& Cuts = List.Cuts;
  Begin(I.File + " (the full text)");
  const Analysis Full = Analyse(Name, Text);
  if (!Full.Exception.empty()) ++Full_Exceptions;
  std::map<std::string, int> Shown;
  for (std::size_t K = 0; !Full_Only && K < Cuts.size(); ++K) {
    Begin(I.File + " cut " + std::to_string(K + 1) + " of " + std::to_string(Cuts.size()) + " (byte " +
          std::to_string(Cuts[K]) + ")");
    const Analysis A = Analyse(Name, std::string_view(Text).substr(0, Cuts[K]));
    if (K + 1 == std::size_t(Show)) {
      std::cout << "records of cut " << Show << ":\n";
      for (const std::string& R : Records) std::cout << "  " << R << "\n";
    }
    if (!A.Has_Unit && Full.Has_Unit) Finding(I, "unit", K, Cuts[K], Text, "no unit", Shown);
    if (A.Analysis_Errors > 1) {
      Finding(I, "errors", K, Cuts[K], Text, std::to_string(A.Analysis_Errors) + " error tokens", Shown);
    }
    // Inside the library item: after its first word, before its last token
    // (the file's, pragmas after the unit not counted). An analysis that an
    // exception ended has no error token (the exception check above speaks
    // for it).
    if (A.Has_Unit && K >= List.Unit_Start && !List.Only_Pragmas_After[K] && !A.Has_First_Error &&
        A.Exception.empty()) {
      Finding(I, "cut-off", K, Cuts[K], Text, "no first error", Shown);
    }
    if (!A.Exception.empty() && !Full.Exception.empty()) ++Ended_By_Exception;
    if (!A.Exception.empty() && Full.Exception.empty()) Finding(I, "exception", K, Cuts[K], Text, A.Exception, Shown);
  }
  std::cout << "swept " << I.File << ": " << (Full_Only ? 0 : Cuts.size()) << " prefixes" << (Full.Exception.empty() ? "" : " (full text: " + Full.Exception + ")") << "\n" << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    Print_Help();
    return 0;
  }
  const Options O = Options_Of(argc, argv);
  Read_Expected(O.Expected);
  std::vector<Item> Items;
  try {
    Items = Shard_Of(Items_Of(O), O.Shard, O.Shards);
  } catch (const std::exception& X) {
    std::cerr << "prefix-sweep: " << X.what() << "\n";
    return 2;
  }
  std::cout << "shard " << O.Shard << "/" << O.Shards << ": " << Items.size() << " files\n" << std::flush;

  Pools::Initialize();
  Library::Install(&Library::Loader());
  Server::Initialize();
  Log::Set_Echo(Echo);
  std::thread Watchdog(Watch, O.Watchdog_Seconds);
  int Status = 0;
  try {
    Windows::Run_On_Own_Stack(Command::Analysis_Stack_Bytes, [&] {
      for (const Item& I : Items) Sweep(I, O.Predefined, O.Show, O.Full_Only);
    });
  } catch (const std::exception& X) {
    std::cerr << "prefix-sweep: " << X.what() << " (in " << Current << ")\n";
    Status = 2;
  }
  {
    const std::lock_guard Lock(Watch_Lock);
    Finished = true;
    Watch_Signal.notify_all();
  }
  Watchdog.join();
  for (const auto& [Key, E] : Expected) {
    if (!E.Met && Swept.contains(Key.first)) std::cout << "note: expected failure no longer seen: " << Key.first << " " << Key.second << "\n";
  }
  std::cout << Failures << " failures, " << Expected_Failures << " expected; " << Ended_By_Exception
            << " prefixes logged an exception that their full text logs too; " << Full_Exceptions
            << " full texts logged one\n";
  if (Status != 0) return Status;
  return Failures == 0 ? 0 : 1;
}
