#include "harness.hpp"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/standard.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "tokens/ada_95-token.hpp"

namespace Fuzz {

namespace {

namespace Token = Ada_95::Token;
namespace Data = Ada_95::Token::Data;

// The server's analysis stack (main.cpp).
constexpr std::size_t Analysis_Stack_Bytes = std::size_t{512} << 20;
constexpr int Inputs_Per_Library = 1000;
// More tokens than any input of the fuzzer's length limits can make: a list
// that runs longer loops.
constexpr std::size_t Longest_List = std::size_t{1} << 26;

void Echo(std::string_view Text) noexcept { Check_Record(Text); }

void Remove_Work_Directory() {
  std::error_code Ignored;
  std::filesystem::remove_all(Work_Directory(), Ignored);
}

bool Is_Name_Character(char C) {
  return (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '.' || C == '-';
}

// A token list as it was when it was last found sound: its ends, its first
// error and the storage it lives in.
struct Checked_List {
  const Token::Object* First;
  const Token::Object* Last;
  const Token::Object* Error;
  Library::Storage_Stamp Stamp;
};

// The lists found sound since the library was last cleared, by entry. A list
// whose ends and first error are the same and whose bucket was neither
// released nor cleared since is not walked again: only the units that an
// input (re)loaded cost a walk, not every unit of the library at every input.
std::unordered_map<const Library::Library_Entry*, Checked_List> Checked_Lists;
std::uint64_t Checked_Clears = 0;

bool Is_Checked(const Library::Library_Entry& Entry) {
  const auto Found = Checked_Lists.find(&Entry);
  return Found != Checked_Lists.end() && Found->second.First == Entry.First_Token &&
         Found->second.Last == Entry.Last_Token && Found->second.Error == Entry.Error &&
         Library::Is_Live(Found->second.Stamp);
}

// Unit names the list's unit in a finding (made only then).
void Check_List(const Library::Library_Entry& Entry, const std::function<std::string()>& Unit) {
  if (Is_Checked(Entry)) return;
  const auto Where = [&] { return " (unit " + Unit() + ")"; };
  const Token::Object* First = Entry.First_Token;
  const Token::Object* Last = Entry.Last_Token;
  if (First == nullptr && Last == nullptr) return;  // nothing lexed yet
  if (First == nullptr || Last == nullptr) Finding("a token list with one end only" + Where());
  if (!Token::Is_Exactly<Token::File_Begin>(First) || First->Previous != nullptr) {
    Finding("a token list that does not start with File_Begin" + Where());
  }
  if (!Token::Is_Exactly<Token::File_End>(Last) || Last->Next != nullptr) {
    Finding("a token list that does not end with File_End" + Where());
  }
  bool Error_Seen = Entry.Error == nullptr;
  std::size_t Count = 0;
  for (const Token::Object* T = First; T != Last; T = T->Next) {
    if (T == Entry.Error) Error_Seen = true;
    if (T->Next == nullptr) Finding("a token list broken before its File_End" + Where());
    if (T->Next->Previous != T) Finding("a token list not linked both ways" + Where());
    if (++Count > Longest_List) Finding("a token list that loops" + Where());
  }
  if (Last == Entry.Error) Error_Seen = true;
  if (!Error_Seen) Finding("a first error token outside its list" + Where());
  Checked_Lists.insert_or_assign(&Entry, Checked_List{First, Last, Entry.Error, Library::Stamp_Of(Entry)});
}

void Check_Unit(const Data::Unit_Type* Unit, const std::function<std::string()>& Name) {
  if (Unit == nullptr) return;
  const Library::Library_Entry* Entry = Data::Library_Entry_Of(Unit);
  if (Entry != nullptr) Check_List(*Entry, Name);
}

}  // namespace

std::string Tree_Directory() { return ADA95_FUZZ_TREE; }

std::string Work_Directory() {
  // Never destroyed: the removal at exit still needs it.
  static const std::string* const Directory = new std::string([] {
    std::error_code Ignored;
    const std::filesystem::path Base = std::filesystem::temp_directory_path(Ignored);
    std::string Made;
    std::random_device Random;
    for (int Attempt = 0; Made.empty(); ++Attempt) {
      const std::filesystem::path Candidate = Base / ("ada95-fuzz-" + std::to_string(Random()));
      if (std::filesystem::create_directory(Candidate, Ignored)) Made = Candidate.string();
      if (Attempt > 1000) Finding("no work directory can be made under " + Base.string());
    }
    return Made;
  }());
  static const bool Removed_At_Exit = std::atexit(Remove_Work_Directory) == 0;
  static_cast<void>(Removed_At_Exit);
  return *Directory;
}

void Start_Up() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  Pools::Initialize();
  Windows::Registry::Initialize();
  Library::Install(&Library::Loader());
  Server::Initialize();
  Log::Set_Echo(Echo);
}

namespace {

// One thread with the analysis stack for the whole process, to which every
// input is handed: a thread per input would cost more than most inputs (the
// sanitizers clear the shadow of the whole stack at each thread's end).
class Analysis_Thread {
 public:
  Analysis_Thread()
      : Starter_([this] { Windows::Run_On_Own_Stack(Analysis_Stack_Bytes, [this] { Serve(); }); }) {}

  void Run(const std::function<void()>& Procedure) {
    std::unique_lock<std::mutex> Lock(Mutex_);
    Job_ = &Procedure;
    Done_ = false;
    Changed_.notify_all();
    Changed_.wait(Lock, [this] { return Done_; });
    if (Failure_) std::rethrow_exception(std::exchange(Failure_, nullptr));
  }

 private:
  [[noreturn]] void Serve() {
    for (;;) {
      std::unique_lock<std::mutex> Lock(Mutex_);
      Changed_.wait(Lock, [this] { return Job_ != nullptr; });
      const std::function<void()>* const Job = std::exchange(Job_, nullptr);
      Lock.unlock();
      std::exception_ptr Failure;
      try {
        (*Job)();
      } catch (...) {
        Failure = std::current_exception();
      }
      Lock.lock();
      Failure_ = Failure;
      Done_ = true;
      Changed_.notify_all();
    }
  }

  std::mutex Mutex_;
  std::condition_variable Changed_;
  const std::function<void()>* Job_ = nullptr;
  bool Done_ = false;
  std::exception_ptr Failure_;
  std::thread Starter_;  // waits for ever on the thread that serves
};

}  // namespace

void On_Analysis_Stack(const std::function<void()>& Procedure) {
  // Made once and never destroyed: its thread serves until the process ends.
  static Analysis_Thread* const Thread = new Analysis_Thread;
  Thread->Run(Procedure);
}

void Finding(std::string_view What) {
  std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(What.size()), What.data());
  std::fflush(stderr);
  std::abort();
}

namespace {

// The harness's own text searches compare byte by byte, never through the C
// library: libFuzzer watches every memcmp and strcmp of an input's run and
// keeps the latest in a small table from which it draws replacement words,
// and the harness's comparisons with its fixed marks would crowd out those of
// the code under test.
bool Is_At(std::string_view Text, std::size_t At, std::string_view Word) {
  if (At > Text.size() || Text.size() - At < Word.size()) return false;
  for (std::size_t I = 0; I < Word.size(); ++I) {
    if (Text[At + I] != Word[I]) return false;
  }
  return true;
}

std::size_t Position_Of(std::string_view Text, std::string_view Word) {
  for (std::size_t At = 0; At + Word.size() <= Text.size(); ++At) {
    if (Is_At(Text, At, Word)) return At;
  }
  return std::string_view::npos;
}

}  // namespace

bool Is_Named(std::string_view Information) {
  // One or more upper-case words joined by "." ...
  std::size_t I = 0;
  for (;;) {
    if (I >= Information.size() || Information[I] < 'A' || Information[I] > 'Z') return false;
    while (I < Information.size() && ((Information[I] >= 'A' && Information[I] <= 'Z') ||
                                      (Information[I] >= '0' && Information[I] <= '9') || Information[I] == '_')) {
      ++I;
    }
    if (I < Information.size() && Information[I] == '.') {
      ++I;
      continue;
    }
    break;
  }
  // ... then the end or the message.
  return I == Information.size() || Is_At(Information, I, ": ");
}

void Check_Record(std::string_view Text) noexcept {
  // Requests and replies are logged as they are: any text.
  if (Is_At(Text, 0, "<-") || Is_At(Text, 0, "->")) return;
  constexpr std::string_view Mark = ": Exception = ";
  const std::size_t At = Position_Of(Text, Mark);
  if (At == std::string_view::npos) {
    // The handlers' records of an occurrence they could not name.
    if (Position_Of(Text, "Unknown Exception") != std::string_view::npos ||
        Position_Of(Text, "Exception = unknown") != std::string_view::npos) {
      Finding(Text);
    }
    return;
  }
  if (!Is_Named(Text.substr(At + Mark.size()))) Finding(Text);
}

void Check_Token_Lists() {
  if (Library::Clear_Count() != Checked_Clears) {
    Checked_Lists.clear();
    Checked_Clears = Library::Clear_Count();
  }
  Data::Visit_In_Order(Library::Unit_Tree, [](Data::Unit_Trees::Node& N) {
    const auto Name = [&N] { return Compound_Names::Expanded_Image_Of(N.Element.Unit_Name, '.'); };
    const Data::Unit_Type* Unit = N.Element.Unit;
    Check_Unit(Unit, Name);
    if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration != nullptr) {
      Check_Unit(Declaration->Body, [&Name] { return Name() + " (body)"; });
    }
    return false;
  });
}

Source_Input Source_Input_Of(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view All(reinterpret_cast<const char*>(Data), Size);
  Source_Input Input;
  Input.Text = All;
  const std::size_t End = All.find('\n');
  if (End == std::string_view::npos || End < 3 || All[1] != ' ' || All[0] < '0' || All[0] > '2') return Input;
  const std::string_view Name = All.substr(2, End - 2);
  if (Name.size() > 64 || Name == "." || Name == "..") return Input;
  for (const char C : Name) {
    if (!Is_Name_Character(C)) return Input;
  }
  Input.Mode = static_cast<Language_Mode>(All[0] - '0');
  Input.Name = std::string(Name);
  Input.Text = All.substr(End + 1);
  return Input;
}

void Prepare_Library(const std::string& Own_Directory, Language_Mode Mode) {
  static int Inputs = 0;
  static bool Ready = false;
  static Language_Mode Current = 0;
  if (!Ready || Mode != Current || ++Inputs >= Inputs_Per_Library) {
    Ada_95::Server::Clear_Library();
    Ada_95::Server::Set_Up(Own_Directory + ";" + Tree_Directory() + ";" + Tree_Directory() + "/predefined", "", "",
                           Mode);
    Inputs = 0;
    Ready = true;
    Current = Mode;
  }
  // The input's own error line and those of a few other units are formatted.
  // Not every one: the units of earlier inputs stay loaded (their files gone),
  // and each line names its file as spelt on disk, a walk of the directories
  // that grew with the library and cost more than the input.
  Server::Max_Errors = 5;
}

void Analyse_As_S(const std::function<void()>& Select) {
  On_Analysis_Stack([&] {
    try {
      Library::Begin_Request();
      Select();
      while (Server::More_Errors()) Server::Next_Error_Line();
    } catch (const std::exception& X) {
      // A named failure ends the request, as the command loop would answer
      // it ("<Unexpected internal error"); any other is a fault.
      const std::string Information = Standard::Information_Of(X);
      if (!Is_Named(Information)) Finding("an unnamed exception: " + Information);
    } catch (...) {
      Finding("an exception of no class");
    }
  });
}

}  // namespace Fuzz
