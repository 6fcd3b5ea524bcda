// edit-soak: a differential soak of edits across units. A server lives
// through a run of random file edits between random requests, as a day of
// an editor's saves goes; at checkpoints every file is made valid again and
// the server's answers are compared with those of a fresh server given the
// same files.
//
//   edit-soak --server PROGRAM --predefined DIR --seed S --rounds N
//             [--checkpoint-every K] [--work DIR] [--keep] [--shrink SECONDS]
//   edit-soak --server PROGRAM --predefined DIR --replay SCRIPT [--work DIR] [--keep]
//
// The tree: a dozen units that depend on each other (a tagged type with a
// generic package, a child unit, a library instance of the generic, bodies
// that with units whose specifications with them back, main subprogram
// bodies without specifications, one of them named in a with clause).
// A round either writes one file or sends one request. A write gives the
// file one of: its valid text, a cut-off text, its text with a style error
// in the unit name or with another unit's name, another unit's text, an
// empty file (these texts now and then with one more with clause, so
// specifications come to with each other); or deletes it, or puts a folder
// in its place. Each write gets a write time one second after
// the previous one (a running clock, not the wall clock). Requests: S, R,
// L, A, O at files of the tree and places in them, N, P (the same path, or
// now and then another spelling of it, which clears the library), X, E and
// C. Every reply must end as the protocol says and have no empty message.
//
// A checkpoint (every K rounds, default 100, and after the last round)
// writes every file's valid text, then sends the same requests to the
// server and to a fresh one started for it: S at every file (dependencies
// first) to read them all, then, compared, S at every file again, R at
// every identifier of every file, A at every file (the unused declarations:
// no use that an edit took away may count), and O with N to the end of each
// file.
// Any difference fails. So do a malformed reply, a server that
// ended or stopped answering, and a report of AddressSanitizer or
// LeakSanitizer (their log_path is set to the work folder); the sanitizer
// build does not recover, so a report of UndefinedBehaviorSanitizer (on
// this program's standard error) ends the server.
//
// Prints the seed first. A failing run writes its actions as a script
// (WORK/failing.script) and, with --shrink, removes actions while the run
// still fails, for at most SECONDS (default 300), then writes and prints
// the shorter script (WORK/shrunk.script). --replay runs a script: the
// regression tests of tests/edit-soak are such scripts. Script lines:
//   write FILE TEXT     (TEXT with \n and \\ escapes; $T is the tree)
//   delete FILE
//   folder FILE
//   request TEXT        ($T stands for the tree's folder)
//   checkpoint
//   # a comment
// A script starts from the valid tree, with the server's path set.
//
// Exit status: 0 when everything held, 1 when a check failed, 2 for a wrong
// command line or a script that cannot be read.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/standard.hpp"
#include "platform/windows-pipe-client.hpp"
#include "platform/windows-pipe.hpp"
#include "platform/windows.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Windows::Pipe::Client::Session;

// -- The tree --------------------------------------------------------------------

struct Unit_File {
  std::string Name;   // file name
  std::string Unit;   // the unit's dotted name as written
  std::string Valid;  // the valid text
};

// Dependencies first: the order of a checkpoint's S requests.
const std::vector<Unit_File>& Tree_Files() {
  static const std::vector<Unit_File> Files = {
      {"p.ads", "P",
       "package P is\n"
       "   type T is tagged record\n"
       "      A : Integer;\n"
       "   end record;\n"
       "   procedure Op (X : T);\n"
       "   function \"+\" (L, R : T) return T;\n"
       "   generic\n"
       "      type E is private;\n"
       "   package G is\n"
       "      procedure Put (V : E);\n"
       "   end G;\n"
       "end P;\n"},
      {"p-c.ads", "P.C",
       "package P.C is\n"
       "   type D is new T with record\n"
       "      B : Integer;\n"
       "   end record;\n"
       "   procedure Op (Y : D);\n"
       "end P.C;\n"},
      {"q.ads", "Q",
       "with P;\n"
       "package Q is\n"
       "   package I is new P.G (Integer);\n"
       "   X : P.T;\n"
       "   procedure Run;\n"
       "end Q;\n"},
      {"r.ads", "R", "with P;\npackage R is new P.G (Boolean);\n"},
      {"h.adb", "H",
       "function H (N : Integer) return Integer is\n"
       "begin\n"
       "   return N + 1;\n"
       "end H;\n"},
      {"s.ads", "S",
       "with Q;\n"
       "with H;\n"
       "package S is\n"
       "   V : Integer := H (Q.X.A);\n"
       "   procedure Go;\n"
       "end S;\n"},
      {"p.adb", "P",
       "with Q;\n"
       "package body P is\n"
       "   procedure Op (X : T) is\n"
       "   begin\n"
       "      Q.Run;\n"
       "   end Op;\n"
       "   function \"+\" (L, R : T) return T is\n"
       "   begin\n"
       "      return (A => L.A + R.A);\n"
       "   end \"+\";\n"
       "   package body G is\n"
       "      procedure Put (V : E) is\n"
       "         W : E := V;\n"
       "      begin\n"
       "         null;\n"
       "      end Put;\n"
       "   end G;\n"
       "end P;\n"},
      {"p-c.adb", "P.C",
       "with S;\n"
       "package body P.C is\n"
       "   procedure Op (Y : D) is\n"
       "   begin\n"
       "      Op (T (Y));\n"
       "      S.Go;\n"
       "   end Op;\n"
       "end P.C;\n"},
      {"q.adb", "Q",
       "with P.C;\n"
       "package body Q is\n"
       "   procedure Run is\n"
       "      Y : P.C.D;\n"
       "   begin\n"
       "      P.C.Op (Y);\n"
       "      X := P.\"+\" (X, P.T (Y));\n"
       "      I.Put (Y.B);\n"
       "   end Run;\n"
       "end Q;\n"},
      {"s.adb", "S",
       "with R;\n"
       "package body S is\n"
       "   procedure Go is\n"
       "   begin\n"
       "      R.Put (True);\n"
       "      Q.Run;\n"
       "   end Go;\n"
       "end S;\n"},
      {"m.adb", "M",
       "with S;\n"
       "with P.C;\n"
       "procedure M is\n"
       "   Z : P.C.D;\n"
       "begin\n"
       "   S.Go;\n"
       "   P.C.Op (Z);\n"
       "end M;\n"},
      {"k.adb", "K",
       "with H;\n"
       "with M;\n"
       "procedure K is\n"
       "begin\n"
       "   M;\n"
       "   if H (1) = 2 then\n"
       "      null;\n"
       "   end if;\n"
       "end K;\n"},
  };
  return Files;
}

bool Is_Reserved(std::string Word) {
  static const std::set<std::string> Words = {
      "abort", "abs", "abstract", "accept", "access", "aliased", "all", "and", "array", "at", "begin", "body",
      "case", "constant", "declare", "delay", "delta", "digits", "do", "else", "elsif", "end", "entry",
      "exception", "exit", "for", "function", "generic", "goto", "if", "in", "is", "limited", "loop", "mod",
      "new", "not", "null", "of", "or", "others", "out", "package", "pragma", "private", "procedure",
      "protected", "raise", "range", "record", "rem", "renames", "requeue", "return", "reverse", "select",
      "separate", "subtype", "tagged", "task", "terminate", "then", "type", "until", "use", "when", "while",
      "with", "xor"};
  for (char& C : Word) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Words.contains(Word);
}

// Line and column (both from 1) of every identifier of Text that is no
// reserved word; comments and string literals are passed over.
std::vector<std::pair<int, int>> Identifier_Places(const std::string& Text) {
  std::vector<std::pair<int, int>> Places;
  int Line = 1;
  std::size_t Line_Start = 0;
  for (std::size_t I = 0; I < Text.size();) {
    const char C = Text[I];
    if (C == '\n') {
      ++Line;
      Line_Start = ++I;
    } else if (C == '-' && I + 1 < Text.size() && Text[I + 1] == '-') {
      while (I < Text.size() && Text[I] != '\n') ++I;
    } else if (C == '"') {
      ++I;
      while (I < Text.size() && Text[I] != '"' && Text[I] != '\n') ++I;
      ++I;
    } else if (std::isalpha(static_cast<unsigned char>(C))) {
      const std::size_t Start = I;
      while (I < Text.size() && (std::isalnum(static_cast<unsigned char>(Text[I])) || Text[I] == '_')) ++I;
      if (!Is_Reserved(Text.substr(Start, I - Start))) {
        Places.emplace_back(Line, static_cast<int>(Start - Line_Start) + 1);
      }
    } else {
      ++I;
    }
  }
  return Places;
}

// -- Scripts -----------------------------------------------------------------------

struct Action {
  enum Kind { Write, Delete, Folder, Request, Checkpoint } What;
  std::string File;  // Write, Delete, Folder
  std::string Text;  // Write: the text; Request: the request ($T for the tree)
};
using Script = std::vector<Action>;

std::string Escaped(const std::string& Text) {
  std::string S;
  for (const char C : Text) {
    if (C == '\\') {
      S += "\\\\";
    } else if (C == '\n') {
      S += "\\n";
    } else {
      S += C;
    }
  }
  return S;
}

std::string Unescaped(const std::string& Text) {
  std::string S;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\\' && I + 1 < Text.size()) {
      ++I;
      S += Text[I] == 'n' ? '\n' : Text[I];
    } else {
      S += Text[I];
    }
  }
  return S;
}

std::string Line_Of(const Action& A) {
  switch (A.What) {
    case Action::Write: return "write " + A.File + " " + Escaped(A.Text);
    case Action::Delete: return "delete " + A.File;
    case Action::Folder: return "folder " + A.File;
    case Action::Request: return "request " + A.Text;
    case Action::Checkpoint: return "checkpoint";
  }
  return "";
}

Script Read_Script(const std::string& Path) {
  std::ifstream In(Path);
  if (!In) throw std::runtime_error("cannot read " + Path);
  Script Actions;
  int Number = 0;
  for (std::string Line; std::getline(In, Line);) {
    ++Number;
    if (Line.empty() || Line[0] == '#') continue;
    const auto Blank = Line.find(' ');
    const std::string Word = Line.substr(0, Blank);
    const std::string Rest = Blank == std::string::npos ? "" : Line.substr(Blank + 1);
    const auto File_And_Text = [&Rest] {
      const auto B = Rest.find(' ');
      return std::pair{Rest.substr(0, B), B == std::string::npos ? std::string() : Rest.substr(B + 1)};
    };
    if (Word == "write") {
      const auto [File, Text] = File_And_Text();
      Actions.push_back({Action::Write, File, Unescaped(Text)});
    } else if (Word == "delete") {
      Actions.push_back({Action::Delete, Rest, {}});
    } else if (Word == "folder") {
      Actions.push_back({Action::Folder, Rest, {}});
    } else if (Word == "request") {
      Actions.push_back({Action::Request, {}, Rest});
    } else if (Word == "checkpoint") {
      Actions.push_back({Action::Checkpoint, {}, {}});
    } else {
      throw std::runtime_error(Path + ":" + std::to_string(Number) + ": unknown action " + Word);
    }
  }
  return Actions;
}

void Write_Script(const std::string& Path, const Script& Actions, const std::string& Heading) {
  std::ofstream Out(Path);
  Out << "# " << Heading << "\n";
  for (const Action& A : Actions) Out << Line_Of(A) << "\n";
}

std::string Replace_All(std::string Text, std::string_view From, std::string_view To) {
  for (std::size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size())) {
    Text.replace(At, From.size(), To);
  }
  return Text;
}

// -- The random run ----------------------------------------------------------------

struct Options {
  std::string Server, Predefined, Work, Replay;
  std::uint64_t Seed = 0;
  bool Have_Seed = false;
  long Rounds = 0;
  long Checkpoint_Every = 100;
  bool Keep = false;
  double Shrink_Seconds = -1;
};

class Generator {
 public:
  explicit Generator(std::uint64_t Seed) : Random_(Seed) {
    for (const Unit_File& F : Tree_Files()) Current_[F.Name] = F.Valid;
  }

  std::uint64_t Below(std::uint64_t N) { return N == 0 ? 0 : Random_() % N; }
  bool Chance(int Percent) { return Below(100) < std::uint64_t(Percent); }

  Action Next() {
    // As an editor's day goes, a few files are worked on at a time: every
    // 40 rounds three files are drawn, and most writes and requests go to
    // them (so their units come to with each other, and are read in turn).
    if (Round_++ % 40 == 0) {
      Hot_.clear();
      for (int I = 0; I < 3; ++I) Hot_.push_back(&Tree_Files()[Below(Tree_Files().size())]);
    }
    if (Chance(35)) return Edit();
    return {Action::Request, {}, Request()};
  }

 private:
  const Unit_File& Any_File() {
    if (!Hot_.empty() && Chance(80)) return *Hot_[Below(Hot_.size())];
    return Tree_Files()[Below(Tree_Files().size())];
  }

  Action Edit() {
    const Unit_File& F = Any_File();
    std::optional<std::string> Text;
    // Now and then the text withs one more unit, mostly one whose valid
    // text withs this one: specifications that with each other, a cycle
    // that valid texts do not have.
    const std::string Base = Chance(40) ? "with " + Cycle_Partner(F) + ";\n" + F.Valid : F.Valid;
    switch (Below(13)) {
      case 0: case 1: case 2:
        Text = Base;
        break;
      case 3: case 4:
        Text = Base.substr(0, 1 + Below(Base.size() - 1));
        break;
      case 12:
        // Cut off before the unit's name, or just after it: no unit.
        Text = Base.substr(0, std::min(Base.size(), Base.find(F.Unit) + Below(F.Unit.size() + 3)));
        break;
      case 9: {
        // Another unit's name after "package" or "procedure", the right one
        // after "end".
        const auto At = Base.find(" " + F.Unit + " is");
        Text = At == std::string::npos ? Base : Base.substr(0, At + 1 + F.Unit.size()) + "x" +
                                                    Base.substr(At + 1 + F.Unit.size());
        break;
      }
      case 5: {
        // The unit's name in lower case under the casing checks: the parse
        // stops at the name, before the unit's context is prepared.
        std::string Lower = F.Unit;
        for (char& C : Lower) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        Text = "--> Style : Quillmoor\n" + Replace_All(Base, " " + F.Unit + " is", " " + Lower + " is");
        break;
      }
      case 6:
        Text = Any_File().Valid;
        break;
      case 7:
        Text = "";
        break;
      case 8: case 10:
        Current_.erase(F.Name);
        return {Action::Delete, F.Name, {}};
      default:
        Current_.erase(F.Name);
        return {Action::Folder, F.Name, {}};
    }
    Current_[F.Name] = *Text;
    return {Action::Write, F.Name, *Text};
  }

  // A unit whose valid text withs F's unit, or any unit.
  std::string Cycle_Partner(const Unit_File& F) {
    std::vector<const Unit_File*> Users;
    for (const Unit_File& U : Tree_Files()) {
      if (U.Valid.find("with " + F.Unit + ";") != std::string::npos) Users.push_back(&U);
    }
    if (Users.empty() || Chance(30)) return Any_File().Unit;
    return Users[Below(Users.size())]->Unit;
  }

  // A place in the file as it stands: mostly a line and column within it.
  std::string Place(const std::string& Name) {
    const auto Found = Current_.find(Name);
    std::vector<int> Lengths;
    if (Found != Current_.end()) {
      std::istringstream In(Found->second);
      for (std::string Line; std::getline(In, Line);) Lengths.push_back(static_cast<int>(Line.size()));
    }
    const int Line = 1 + static_cast<int>(Below(Lengths.size() + 1));
    const int Column =
        1 + static_cast<int>(Below(Line <= static_cast<int>(Lengths.size()) ? Lengths[Line - 1] + 1 : 3));
    return "$T/" + Name + "<" + std::to_string(Line) + "," + std::to_string(Column) + ">";
  }

  std::string Request() {
    const std::string File = Any_File().Name;
    switch (Below(20)) {
      case 0: case 1: case 2: return "S $T/" + File;
      case 3: case 4: case 5: case 6: return "R " + Place(File);
      case 7: case 8: return "L " + Place(File);
      case 9: return "A $T/" + File;
      case 10: case 11: return "O $T/" + File;
      case 12: case 13: case 14: return "N";
      case 15: return Chance(90) ? "P $T;$D" : "P $T/;$D";
      case 16: {
        static const char* const Modes[] = {"Gnat_95", "Gnat_05", "Ada_95"};
        return std::string("X ") + Modes[Below(3)];
      }
      case 17: return "E " + std::to_string(Below(4));
      case 18: return "C";
      default: return "S $T/" + File;
    }
  }

  std::mt19937_64 Random_;
  std::map<std::string, std::string> Current_;
  long Round_ = 0;
  std::vector<const Unit_File*> Hot_;
};

Script Random_Script(std::uint64_t Seed, long Rounds, long Checkpoint_Every) {
  Generator Random(Seed);
  Script Actions;
  for (long N = 1; N <= Rounds; ++N) {
    Actions.push_back(Random.Next());
    if (N % Checkpoint_Every == 0 || N == Rounds) Actions.push_back({Action::Checkpoint, {}, {}});
  }
  return Actions;
}

// -- Running a script ----------------------------------------------------------------

const Duration Patience = Duration::From_Count(60 * 16384);

struct Figures {
  long Requests = 0, Writes = 0, Checkpoints = 0, Compared = 0;
};

class Run {
 public:
  Run(const Options& O, std::string Work) : Options_(O), Work_(std::move(Work)) {}

  // The first failure, or nothing when every check held.
  std::optional<std::string> Perform(const Script& Actions, Figures& Counted) {
    std::error_code Ignored;
    fs::remove_all(Work_, Ignored);
    fs::create_directories(Tree());
    fs::create_directories(Work_ + "/pipes");
    fs::permissions(Work_ + "/pipes", fs::perms::owner_all, Ignored);
    fs::create_directories(Work_ + "/registry");
    std::ofstream(Work_ + "/registry/user.reg") << Registry_Text();
    ::setenv("QUILLMOOR_PIPE_DIR", (Work_ + "/pipes").c_str(), 1);
    for (const Unit_File& F : Tree_Files()) Put(F.Name, F.Valid);
    Start("EditSoak");
    std::optional<std::string> Failed;
    {
      Session Server("EditSoak", Patience);
      Failed = Perform_Actions(Server, Actions, Counted);
      End(Server, "EditSoak");
    }
    // The servers' leak checks run as they end.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (Failed) return Failed;
    return Sanitizer_Report();
  }

  const std::string& Work() const { return Work_; }

 private:
  std::optional<std::string> Perform_Actions(Session& Server, const Script& Actions, Figures& Counted) {
    std::error_code Ignored;
    try {
      // A server left alone ends within two minutes, whatever becomes of
      // this program.
      if (auto Failed = Ask(Server, "T 2", nullptr)) return Failed;
      if (auto Failed = Ask(Server, "P " + Path(), nullptr)) return Failed;
      for (const Action& A : Actions) {
        std::optional<std::string> Failed;
        switch (A.What) {
          case Action::Write:
            Put(A.File, Replace_All(A.Text, "$T", Tree()));
            ++Counted.Writes;
            break;
          case Action::Delete:
            fs::remove_all(Tree() + "/" + A.File, Ignored);
            ++Counted.Writes;
            break;
          case Action::Folder:
            fs::remove_all(Tree() + "/" + A.File, Ignored);
            fs::create_directories(Tree() + "/" + A.File + "/inside");
            ++Counted.Writes;
            break;
          case Action::Request:
            Failed = Ask(Server, Expanded(A.Text), &Counted);
            break;
          case Action::Checkpoint:
            Failed = Checkpoint(Server, Counted);
            break;
        }
        if (Failed) return "after \"" + Line_Of(A) + "\": " + *Failed;
      }
    } catch (const std::exception& X) {
      return std::string("the exchange failed: ") + Standard::Information_Of(X);
    }
    return std::nullopt;
  }

  // Ends a server with T 0 on a connection of its own (its time-out ends one
  // that does not answer).
  static void End(Session& Server, const std::string& Pipe) {
    Server.Close();
    try {
      Session Last(Pipe, Duration::From_Count(2 * 16384));
      Last.Ask("T 0");
    } catch (const std::exception&) {
    }
  }

  std::string Tree() const { return Work_ + "/tree"; }
  std::string Path() const { return Tree() + ";" + Options_.Predefined; }
  std::string Expanded(const std::string& Request) const {
    return Replace_All(Replace_All(Request, "$D", Options_.Predefined), "$T", Tree());
  }

  std::string Registry_Text() const {
    std::string Reg = "Windows Registry Editor Version 5.00\r\n";
    for (const char* Key : {"Ada95 Server", "ada95-server"}) {
      Reg += std::string("\r\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\") + Key + "]\r\n";
      Reg += "\"Log\"=\"" + Work_ + "/server.log\"\r\n\"Log Limit\"=dword:00000000\r\n";
    }
    return Reg;
  }

  // Writes Text as File with the next write time of the running clock.
  void Put(const std::string& File, const std::string& Text) {
    const std::string Full = Tree() + "/" + File;
    std::error_code Ignored;
    if (fs::is_directory(Full)) fs::remove_all(Full, Ignored);
    std::ofstream(Full, std::ios::binary) << Text;
    Clock_ += std::chrono::seconds(1);
    fs::last_write_time(Full, Clock_);
  }

  void Start(const std::string& Pipe) {
    std::string Environment;
    for (char** E = environ; *E != nullptr; ++E) {
      const std::string_view Entry = *E;
      if (Entry.starts_with("QUILLMOOR_") || Entry.starts_with("ASAN_OPTIONS=") ||
          Entry.starts_with("UBSAN_OPTIONS=")) {
        continue;
      }
      Environment += Entry;
      Environment += '\0';
    }
    const std::string Log = Work_ + "/sanitizer";
    for (const std::string& Variable :
         {"QUILLMOOR_PIPE_DIR=" + Work_ + "/pipes", "QUILLMOOR_REGISTRY_DIR=" + Work_ + "/registry",
          "ASAN_OPTIONS=log_path=" + Log, std::string("UBSAN_OPTIONS=print_stacktrace=1")}) {
      Environment += Variable;
      Environment += '\0';
    }
    Windows::Create_Process(Options_.Server, Pipe + " 4096", Environment, Work_);
  }

  std::optional<std::string> Sanitizer_Report() const {
    for (const auto& E : fs::directory_iterator(Work_)) {
      if (E.path().filename().string().starts_with("sanitizer")) {
        std::ifstream In(E.path());
        std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        return "a sanitizer report (" + E.path().string() + "):\n" + Text.substr(0, 3000);
      }
    }
    return std::nullopt;
  }

  // Sends Request; a malformed reply or a sanitizer report is a failure.
  std::optional<std::string> Ask(Session& Server, const std::string& Request, Figures* Counted,
                                 std::vector<std::string>* Reply = nullptr) {
    std::vector<std::string> Got;
    try {
      Got = Server.Ask(Request);
    } catch (const std::exception& X) {
      if (auto Report = Sanitizer_Report()) return Report;
      return "\"" + Request + "\": the exchange failed (" + Standard::Information_Of(X) + ")";
    }
    if (Counted != nullptr) ++Counted->Requests;
    for (const std::string& Message : Got) {
      if (Message.empty()) return "\"" + Request + "\": an empty message in the reply";
    }
    if (Got.empty() && !(Request == "C" || Request == "c")) return "\"" + Request + "\": no reply";
    if (auto Report = Sanitizer_Report()) return Report;
    if (Reply != nullptr) *Reply = std::move(Got);
    return std::nullopt;
  }

  // Every file valid again, then the same requests to the server and to a
  // fresh one.
  std::optional<std::string> Checkpoint(Session& Server, Figures& Counted) {
    ++Counted.Checkpoints;
    for (const Unit_File& F : Tree_Files()) Put(F.Name, F.Valid);
    // Both servers first read every file: a unit loaded before the writes
    // is answered as loaded to its users until a request names its file.
    std::vector<std::string> Reads = {"E 20", "P " + Path()};
    for (const Unit_File& F : Tree_Files()) Reads.push_back("S " + Tree() + "/" + F.Name);
    std::vector<std::string> Requests;
    for (const Unit_File& F : Tree_Files()) Requests.push_back("S " + Tree() + "/" + F.Name);
    for (const Unit_File& F : Tree_Files()) {
      for (const auto& [Line, Column] : Identifier_Places(F.Valid)) {
        Requests.push_back("R " + Tree() + "/" + F.Name + "<" + std::to_string(Line) + "," +
                           std::to_string(Column) + ">");
      }
    }
    for (const Unit_File& F : Tree_Files()) Requests.push_back("A " + Tree() + "/" + F.Name);
    const std::string Fresh_Pipe = "EditSoakFresh" + std::to_string(Counted.Checkpoints);
    Start(Fresh_Pipe);
    Session Fresh(Fresh_Pipe, Patience);
    if (auto Failed = Ask(Fresh, "T 2", nullptr)) return "the fresh server: " + *Failed;
    const auto Compare = [&](const std::string& Request, std::vector<std::string>* Served) -> std::optional<std::string> {
      std::vector<std::string> Mine, Theirs;
      if (auto Failed = Ask(Server, Request, &Counted, &Mine)) return Failed;
      if (auto Failed = Ask(Fresh, Request, nullptr, &Theirs)) return "the fresh server: " + *Failed;
      ++Counted.Compared;
      if (Mine != Theirs) {
        std::string Text = "\"" + Request + "\" answered\n";
        for (const std::string& M : Mine) Text += "    " + M + "\n";
        Text += "  where a fresh server answers\n";
        for (const std::string& M : Theirs) Text += "    " + M + "\n";
        return Text;
      }
      if (Served != nullptr) *Served = std::move(Mine);
      return std::nullopt;
    };
    std::optional<std::string> Failed;
    for (const std::string& Request : Reads) {
      if ((Failed = Ask(Server, Request, &Counted))) break;
      if ((Failed = Ask(Fresh, Request, nullptr))) {
        Failed = "the fresh server: " + *Failed;
        break;
      }
    }
    for (std::size_t I = 0; !Failed && I < Requests.size(); ++I) {
      const std::string& Request = Requests[I];
      if ((Failed = Compare(Request, nullptr))) break;
    }
    for (std::size_t I = 0; !Failed && I < Tree_Files().size(); ++I) {
      std::vector<std::string> Reply;
      Failed = Compare("O " + Tree() + "/" + Tree_Files()[I].Name, nullptr);
      for (int Tokens = 0; !Failed && Tokens < 1000; ++Tokens) {
        if ((Failed = Compare("N", &Reply)) || (Reply.size() == 1 && Reply.front() == "0")) break;
      }
    }
    End(Fresh, Fresh_Pipe);
    return Failed;
  }

  const Options& Options_;
  std::string Work_;
  fs::file_time_type Clock_ = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
};

// -- Shrinking ---------------------------------------------------------------------

// Removes runs of actions while the script still fails, halving the runs
// down to single actions, within the time budget.
Script Shrunk(const Options& O, Script Actions, const std::string& Work) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(O.Shrink_Seconds);
  std::size_t Chunk = std::max<std::size_t>(1, Actions.size() / 2);
  long Tries = 0;
  while (std::chrono::steady_clock::now() < Deadline) {
    bool Removed = false;
    for (std::size_t Start = 0; Start < Actions.size() && std::chrono::steady_clock::now() < Deadline;) {
      Script Candidate = Actions;
      Candidate.erase(Candidate.begin() + static_cast<std::ptrdiff_t>(Start),
                      Candidate.begin() + static_cast<std::ptrdiff_t>(std::min(Actions.size(), Start + Chunk)));
      Figures Ignored;
      Run Attempt(O, Work);
      ++Tries;
      if (!Candidate.empty() && Attempt.Perform(Candidate, Ignored)) {
        Actions = std::move(Candidate);
        Removed = true;
        std::cout << "edit-soak: shrunk to " << Actions.size() << " actions" << std::endl;
      } else {
        Start += Chunk;
      }
    }
    if (!Removed) {
      if (Chunk == 1) break;
      Chunk = std::max<std::size_t>(1, Chunk / 2);
    }
  }
  std::cout << "edit-soak: " << Tries << " shrinking runs" << std::endl;
  return Actions;
}

constexpr const char* Usage_Text =
    "usage: edit-soak --server PROGRAM --predefined DIR --seed S --rounds N [--checkpoint-every K]\n"
    "                 [--work DIR] [--keep] [--shrink SECONDS]\n"
    "       edit-soak --server PROGRAM --predefined DIR --replay SCRIPT [--work DIR] [--keep]\n";

[[noreturn]] void Usage(const std::string& Why) {
  std::cerr << "edit-soak: " << Why << "\n" << Usage_Text;
  std::exit(2);
}

Options Options_Of(int argc, char** argv) {
  Options O;
  for (int I = 1; I < argc; ++I) {
    const std::string A = argv[I];
    if (A == "-h" || A == "--help") {
      std::cout << Usage_Text;
      std::exit(0);
    }
    if (A == "--keep") {
      O.Keep = true;
      continue;
    }
    if (I + 1 >= argc) Usage(A + " needs a value");
    const std::string V = argv[++I];
    try {
      if (A == "--server") {
        O.Server = fs::absolute(V).string();
      } else if (A == "--predefined") {
        O.Predefined = fs::absolute(V).string();
      } else if (A == "--work") {
        O.Work = fs::absolute(V).string();
      } else if (A == "--replay") {
        O.Replay = V;
      } else if (A == "--seed") {
        O.Seed = std::stoull(V);
        O.Have_Seed = true;
      } else if (A == "--rounds") {
        O.Rounds = std::stol(V);
      } else if (A == "--checkpoint-every") {
        O.Checkpoint_Every = std::max(1L, std::stol(V));
      } else if (A == "--shrink") {
        O.Shrink_Seconds = std::stod(V);
      } else {
        Usage("unknown option " + A);
      }
    } catch (const std::logic_error&) {
      Usage("bad value for " + A + ": " + V);
    }
  }
  if (O.Server.empty() || O.Predefined.empty()) Usage("--server and --predefined are needed");
  if (O.Replay.empty() && (!O.Have_Seed || O.Rounds <= 0)) Usage("--seed and --rounds, or --replay, are needed");
  return O;
}

}  // namespace

int main(int argc, char** argv) {
  const Options O = Options_Of(argc, argv);
  std::string Work = O.Work;
  if (Work.empty()) {
    Work = (fs::temp_directory_path() / ("ada95-edit-soak-" + std::to_string(std::chrono::steady_clock::now()
                                                                                   .time_since_epoch()
                                                                                   .count())))
               .string();
  }
  Script Actions;
  try {
    if (O.Replay.empty()) {
      std::cout << "edit-soak seed: " << O.Seed << " (" << O.Rounds << " rounds, a checkpoint every "
                << O.Checkpoint_Every << ")" << std::endl;
      Actions = Random_Script(O.Seed, O.Rounds, O.Checkpoint_Every);
    } else {
      std::cout << "edit-soak replay: " << O.Replay << std::endl;
      Actions = Read_Script(O.Replay);
    }
  } catch (const std::exception& X) {
    std::cerr << "edit-soak: " << X.what() << "\n";
    return 2;
  }
  Figures Counted;
  const auto Started = std::chrono::steady_clock::now();
  Run First(O, Work + "/run");
  const std::optional<std::string> Failed = First.Perform(Actions, Counted);
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
  std::cout << "edit-soak: " << Actions.size() << " actions, " << Counted.Writes << " writes, " << Counted.Requests
            << " requests, " << Counted.Checkpoints << " checkpoints (" << Counted.Compared
            << " requests compared with a fresh server), " << Seconds << " s" << std::endl;
  if (!Failed) {
    std::error_code Ignored;
    if (!O.Keep) fs::remove_all(Work, Ignored);
    std::cout << "edit-soak: passed" << std::endl;
    return 0;
  }
  std::cout << "edit-soak: FAILED " << *Failed << std::endl;
  const std::string Heading = O.Replay.empty() ? "edit-soak seed " + std::to_string(O.Seed) : "replay of " + O.Replay;
  Write_Script(Work + "/failing.script", Actions, Heading);
  std::cout << "edit-soak: the run's actions are in " << Work << "/failing.script" << std::endl;
  if (O.Shrink_Seconds > 0) {
    const Script Short = Shrunk(O, Actions, Work + "/shrink");
    Write_Script(Work + "/shrunk.script", Short, Heading + ", shrunk");
    std::cout << "edit-soak: the shrunk script (" << Work << "/shrunk.script):" << std::endl;
    for (const Action& A : Short) std::cout << Line_Of(A) << std::endl;
  }
  return 1;
}
