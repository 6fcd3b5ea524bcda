// lexer-dump: lexes Ada source files and prints their tokens, one a line; or,
// in its parse mode, analyses them and prints what each identifier denotes.
//
//   lexer-dump [-m MODE] [-c] PATH...
//   lexer-dump -p SEARCH_PATH [-m MODE] [-u] PATH...
//
// A PATH that is a directory is walked with its subdirectories for files
// ending in .ads, .adb or .ada (in name order). Each file is announced by a
// line "== PATH". MODE is the language mode (0, 1 or 2; default 0).
//
// Token mode: the file's tokens as Ada_95::Token::Dump prints them:
//   LINE:COLUMN FIRST-LAST+BREAKS CLASS KIND [ERROR] [#IDENTITY] [IMAGE]
// -c prints the compact form (no span, no identity).
//
// Parse mode (-p): each file is lexed, pre-parsed and parsed into a unit of
// its own. SEARCH_PATH (directories separated by ";", "dir*" adding every
// directory below dir) is where the units that an analysis asks for (a
// child's parent, the package Standard) are found: each is analysed
// once, on first demand, specification before body; a unit
// found nowhere is reported to the analysis as not found. Then come, one a
// line:
//   unit CLASS KIND NAME            the file's library unit ("unit none")
//   LINE:COLUMN IMAGE CLASS KIND DECLARATION USE
//                                   each identifier: what it denotes (its
//                                   class and kind; DECLARATION the place
//                                   FILE:LINE:COLUMN of its declaration's
//                                   token, "-" when none; USE "used" or
//                                   "unused"), "-" fields when nothing;
//     [type TYPE] [parent REGION]   after them, for an object its type (full
//                                   name, "-" when none) and for an object
//                                   or a block (of a block statement, loop
//                                   or handler) the region it lies in:
//                                   "block[:NAME]@" and the block's own
//                                   region for a block, else the full name
//     [parent_type TYPE discriminants NAMES components NAMES]
//                                   at the defining name of a record,
//                                   private, derived or private extension
//                                   type (of the full type, where the name
//                                   denotes the partial view it completes):
//                                   its parent type (full name), its
//                                   discriminants and its components (the
//                                   names joined by ",", in order; "-" for
//                                   none or for a field the class lacks)
//   error LINE:COLUMN KIND TEXT     the file's first error ("error none")
//   log TEXT                        each log record the analysis wrote
// A file is analysed once: one that an earlier analysis loaded shows no log
// records of its own (they are in the section of the file whose analysis
// loaded it), and a specification named on the command line answers the
// lookups of its unit. -u adds, after the files, a section
// "== PATH (loaded)" in the same form for every other unit loaded from the
// search path. This is the one parse-dump
// format: later fields go at the ends of these lines.
//
// A file that cannot be read (missing, unreadable, no regular file) is
// named on standard error ("lexer-dump: cannot read PATH") and the others
// are dumped; the exit status is then 1 (2 for a wrong command line, 0
// otherwise).
//
// A development aid: not installed with the server; like the server, it
// reaches the operating system only through platform/.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "parser/ada_95-token-parser.hpp"
#include "parser/ada_95-token-pre_parser.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "platform/windows-files-identity.hpp"
#include "platform/windows-files.hpp"
#include "server/library.hpp"
#include "source/ada_95-source-file.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token-dump.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace Token = Ada_95::Token;
namespace Data = Ada_95::Token::Data;

bool Is_Ada_File(const std::string& Name) {
  const std::string Lower = Text::To_Lower(Name);
  const auto Has = [&Lower](const char* Extension) {
    return Lower.size() > 4 && Lower.compare(Lower.size() - 4, 4, Extension) == 0;
  };
  return Has(".ads") || Has(".adb") || Has(".ada");
}

// The Ada files below Directory, each directory once (a directory reached
// again through a symbolic link is skipped).
void Collect(const std::string& Directory, std::vector<std::string>& Found,
             std::set<Windows::Files::Identity::File_Identity>& Seen) {
  const auto Identity = Windows::Files::Identity::Identity_Of(Directory);
  if (!Identity || !Seen.insert(*Identity).second) {
    return;
  }
  std::vector<Windows::Files::Directory_Entry> Entries;
  try {
    Entries = Windows::Files::Directory_Entries(Directory);
  } catch (const std::exception&) {
    return;  // an unreadable directory lists nothing
  }
  const std::string Prefix = Directory.back() == '/' ? Directory : Directory + "/";
  for (const auto& Entry : Entries) {
    if (Entry.Is_Directory) {
      Collect(Prefix + Entry.Name, Found, Seen);
    } else if (Is_Ada_File(Entry.Name)) {
      Found.push_back(Prefix + Entry.Name);
    }
  }
}

bool Is_Directory(const std::string& Path) {
  try {
    return Windows::Files::Is_Directory(Path);
  } catch (const std::exception&) {
    return false;  // a missing path is reported as a file that cannot be read
  }
}

int Usage() {
  std::fputs(
      "usage: lexer-dump [-m MODE] [-c] PATH...\n"
      "       lexer-dump -p SEARCH_PATH [-m MODE] [-u] PATH...\n"
      "  -p  parse mode: lex, pre-parse and parse each file, then print what each\n"
      "      identifier denotes, the first error and the log records; units the\n"
      "      analysis asks for are analysed the same way from SEARCH_PATH, once each\n"
      "      (specification first), or reported to it as not found\n"
      "  -u  also print every unit loaded from SEARCH_PATH\n",
      stderr);
  return 2;
}

void Put(const std::string& Text) { std::fwrite(Text.data(), 1, Text.size(), stdout); }

// 1 once a file could not be read.
int Exit_Status = 0;

// Names a file that cannot be read; the others go on.
void Report_Unreadable(const std::string& Name) {
  std::fflush(stdout);
  std::fprintf(stderr, "lexer-dump: cannot read %s\n", Name.c_str());
  Exit_Status = 1;
}

// -- Parse mode ---------------------------------------------------------------

// One analysed file: its entry (token list and first error) and its unit.
struct Analysis {
  std::string File;
  Library::Library_Entry* Entry = nullptr;
  Data::Unit_Type* Unit = nullptr;
};

// The language mode of every analysis.
Language_Mode Analysis_Mode = 0;

// The library nodes of the analysed units, by the unit name of their file
// (a specification and its body share one, as in the server's library).
Data::Unit_Trees::Tree Unit_Nodes = nullptr;

// Lexes, pre-parses and parses Source into an entry of its own.
Analysis Analyse(Ada_95::Source::Object& Source) {
  Analysis A;
  A.File = std::string(Source.Name());
  A.Entry = Storage::New<Library::Library_Entry>(Pools::Object_Pool);
  const File_Search::Unit_File Unit_Name = File_Search::Unit_Of_File(A.File);
  if (Unit_Name.Count > 0) {
    Data::Unit_Trees::Insert_Or_Find(Unit_Name.Parts, Unit_Nodes, A.Entry->Node);
  }
  const Token::Token_List List = Ada_95::Lexer::Tokens_For(Source);
  A.Entry->File = Source.Copy_Into(Pools::Name_Pool);
  A.Entry->First_Token = List.First;
  A.Entry->Last_Token = List.Last;
  A.Entry->Last_Line = List.Last_Line;
  A.Entry->Error = List.First_Error;
  A.Unit = Token::Pre_Parser::Process(A.Entry);
  if (A.Unit != nullptr) {
    Token::Parser::Process(A.Unit, Analysis_Mode);
  }
  return A;
}

// Every analysis of the run, of the files named and of the units that
// analyses ask for (found on the search path). A file is analysed once,
// however it is reached; a unit being analysed answers null to the lookups
// it causes itself.
class Search_Path_Lookup final : public Library::Unit_Lookup {
 public:
  Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name) override {
    return Load(Name, File_Search::File_Kind::No_Kind);
  }
  Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) override {
    return Load(Name, File_Search::File_Kind::Spec_Kind);
  }

  // The analysis of the file Path, made now unless an earlier one reached
  // it (Fresh tells which). A specification answers lookups of its name.
  const Analysis& Named(const std::string& Path, bool& Fresh) {
    const std::string File = File_Search::Normalized(Path);
    for (std::size_t I = 0; I < analyses_.size(); ++I) {
      if (File_Search::Normalized(analyses_[I].File) == File) {
        named_[I] = true;
        Fresh = false;
        return analyses_[I];
      }
    }
    const File_Search::Unit_File Unit = File_Search::Unit_Of_File(Path);
    const bool Is_Spec = Unit.Kind == File_Search::File_Kind::Spec_Kind && !Is_Known(Unit.Parts);
    const std::size_t Index = known_.size();
    if (Is_Spec) {
      known_.emplace_back(Unit.Parts, nullptr);
    }
    auto Source = Ada_95::Source::File::Create(Path);
    const std::size_t Slot = Add(*Source);
    named_[Slot] = true;
    if (Is_Spec) {
      known_[Index].second = analyses_[Slot].Unit;
    }
    Fresh = true;
    return analyses_[Slot];
  }

  // The analyses that no file named on the command line asked for.
  std::vector<Analysis> Loaded() const {
    std::vector<Analysis> Result;
    for (std::size_t I = 0; I < analyses_.size(); ++I) {
      // A file that could not be read left a slot without an entry.
      if (!named_[I] && analyses_[I].Entry != nullptr) {
        Result.push_back(analyses_[I]);
      }
    }
    return Result;
  }

 private:
  bool Is_Known(const Compound_Names::Name_Array& Name) const {
    return std::any_of(known_.begin(), known_.end(), [&Name](const auto& K) { return K.first == Name; });
  }

  // Analyses Source into the next slot, which it returns.
  std::size_t Add(Ada_95::Source::Object& Source) {
    const std::size_t Slot = analyses_.size();
    analyses_.emplace_back();
    named_.push_back(false);
    const Analysis Made = Analyse(Source);  // may analyse more units
    analyses_[Slot] = Made;
    return Slot;
  }

  Data::Unit_Type* Load(const Compound_Names::Name_Array& Name, File_Search::File_Kind Kind) {
    for (const auto& [Known_Name, Unit] : known_) {
      if (Known_Name == Name) {
        return Unit;
      }
    }
    const File_Search::Source_Location Where = File_Search::Locate_Unit(Name, Kind);
    if (!Where.Is_Found()) {
      return nullptr;
    }
    const std::size_t Index = known_.size();
    known_.emplace_back(Name, nullptr);
    const std::size_t Slot = Add(*Where.Source);
    known_[Index].second = analyses_[Slot].Unit;
    return analyses_[Slot].Unit;
  }

  std::vector<Analysis> analyses_;  // in the order they began
  std::vector<bool> named_;         // per analysis: a file named on the command line
  std::vector<std::pair<Compound_Names::Name_Array, Data::Unit_Type*>> known_;
};

// The records the log echoes while a file is analysed.
std::vector<std::string> Records;
void Keep_Record(std::string_view Text) noexcept {
  try {
    Records.emplace_back(Text);
  } catch (...) {
  }
}

std::string Place_Of(const Token::Object* T) {
  return std::to_string(Token::Line_Of(T)) + ":" + std::to_string(Token::Column_Of(T));
}

// Where a block or an object lies: the blocks inward out ("block", ":"
// and the name of a named one, "@"), then the full name of the first
// region that is no block ("-" for none or a nameless one).
std::string Region_Image(const Token::Data_Type* Region) {
  std::string Text;
  for (; Data::Is<Data::Block>(Region); Region = static_cast<const Data::Block*>(Region)->Parent) {
    Text += "block";
    if (Region->Name != nullptr) {
      Text += ":" + Region->Name->Image();
    }
    Text += "@";
  }
  const std::string Name = Data::Full_Name_Of(Region);
  return Text + (Name.empty() ? "-" : Name);
}

// The names of a list's elements joined by ",", "-" for none.
std::string Names_Image(const Data::List& Items) {
  std::string Text;
  for (const Token::Data_Type* Item : Data::List::To_Array(Items)) {
    Text += (Text.empty() ? "" : ",") + (Item == nullptr || Item->Name == nullptr ? std::string("?") : Item->Name->Image());
  }
  return Text.empty() ? "-" : Text;
}

// At the defining name of a record, private, derived or private extension
// type: its parent type, discriminants and components; nothing elsewhere.
// The name of a full type that completes a partial view denotes the partial
// view, whose own name denotes the full type: the fields are the full
// type's.
std::string Type_Fields(const Token::Identifier& T) {
  const Token::Data_Type* Type = T.Data;
  if (Type->Name != &T) {
    const Token::Identifier* Other = Type->Name;
    if (Other == nullptr || Other->Data == nullptr || Other->Data->Name != &T) {
      return {};
    }
    Type = Other->Data;
  }
  const Token::Data_Type* Parent = nullptr;
  std::string Discriminants = "-";
  std::string Components = "-";
  if (const auto* R = Data::As<Data::Record_Type>(Type)) {
    Parent = R->Parent_Type;
    Discriminants = Names_Image(R->Discriminants);
    Components = Names_Image(R->Components);
  } else if (const auto* P = Data::As<Data::Private_Type>(Type)) {
    Parent = P->Parent_Type;
    Discriminants = Names_Image(P->Discriminants);
  } else if (const auto* D = Data::As<Data::Derived_Type>(Type)) {
    Parent = D->Parent_Type;
  } else {
    return {};
  }
  const std::string Parent_Name = Parent == nullptr ? std::string() : Data::Full_Name_Of(Parent);
  return " parent_type " + (Parent_Name.empty() ? "-" : Parent_Name) + " discriminants " + Discriminants +
         " components " + Components;
}

// The identifier line: what T denotes.
std::string Identifier_Line(const Token::Identifier& T, int Line) {
  std::string Text = std::to_string(Line) + ":" + std::to_string(T.Column) + " " + T.Image();
  if (T.Data == nullptr) {
    return Text + " - - - -\n";
  }
  Text += " " + std::string(Data::Class_Name_Of(T.Data)) + " " + std::to_string(Data::Kind_Of(T.Data));
  const Token::Identifier* Declaration = Token::Declaration_Token_Of(&T);
  Text += Declaration == nullptr ? std::string(" -")
                                 : " " + Token::File_Name_Of(Declaration) + ":" + Place_Of(Declaration);
  Text += Token::Is_Used(&T) ? " used" : " unused";
  if (const auto* O = Data::As<Data::Object>(T.Data)) {
    const std::string Type = Data::Full_Name_Of(O->Type);
    Text += " type " + (Type.empty() ? "-" : Type) + " parent " + Region_Image(O->Parent);
  } else if (const auto* B = Data::As<Data::Block>(T.Data)) {
    Text += " parent " + Region_Image(B->Parent);
  }
  Text += Type_Fields(T);
  return Text + "\n";
}

std::string Parse_Image(const Analysis& A, const std::string& Heading) {
  std::string Text = "== " + Heading + "\n";
  if (A.Unit == nullptr) {
    Text += "unit none\n";
  } else {
    Text += "unit " + std::string(Data::Class_Name_Of(A.Unit)) + " " + std::to_string(Data::Kind_Of(A.Unit)) +
            " " + Data::Full_Name_Of(A.Unit) + "\n";
  }
  int Line = 1;
  for (const Token::Object* T = A.Entry->First_Token; T != nullptr; T = T->Next) {
    if (const auto* I = dynamic_cast<const Token::Identifier*>(T)) {
      Text += Identifier_Line(*I, Line);
    } else if (const auto* L = dynamic_cast<const Token::Line_Object*>(T)) {
      Line += L->Line_Count();
    }
  }
  const Token::Error_Object* Error = A.Entry->Error;
  Text += Error == nullptr ? std::string("error none\n")
                           : "error " + Place_Of(Error) + " " + std::string(Token::Image_Of(Error->Error)) +
                                 " " + std::string(Error->Text) + "\n";
  return Text;
}

int Parse_Mode(const std::string& Search_Path, bool All_Units, const std::vector<std::string>& Files) {
  File_Search::Set_Path_List(1, File_Search::Path_List_Of(Search_Path));
  Library::Initialize(Analysis_Mode);
  Search_Path_Lookup Lookup;
  Library::Unit_Lookup* const Previous = Library::Install(&Lookup);
  Log::Set_Echo(Keep_Record);
  for (const std::string& Name : Files) {
    Records.clear();
    bool Fresh = false;
    Analysis A;
    try {
      A = Lookup.Named(Name, Fresh);
    } catch (const Windows::Files::File_Not_Found&) {
      Report_Unreadable(Name);
      continue;
    }
    std::string Text = Parse_Image(A, Name);
    for (const std::string& Record : Fresh ? Records : std::vector<std::string>{}) {
      Text += "log " + Log::Escaped(Record) + "\n";
    }
    Put(Text);
  }
  Log::Set_Echo(nullptr);
  if (All_Units) {
    for (const Analysis& A : Lookup.Loaded()) {
      Put(Parse_Image(A, A.File + " (loaded)"));
    }
  }
  Library::Install(Previous);
  return Exit_Status;
}

}  // namespace

int main(int argc, char** argv) {
  int Mode = 0;
  Ada_95::Token::Dump::Options How;
  bool Parse = false;
  bool All_Units = false;
  std::string Search_Path;
  std::vector<std::string> Files;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "-m") == 0 && I + 1 < argc) {
      Mode = std::atoi(argv[++I]);
      if (Mode < 0 || Mode > 2) {
        return Usage();
      }
    } else if (std::strcmp(argv[I], "-c") == 0) {
      How.Spans = false;
      How.Identities = false;
    } else if (std::strcmp(argv[I], "-p") == 0 && I + 1 < argc) {
      Parse = true;
      Search_Path = argv[++I];
    } else if (std::strcmp(argv[I], "-u") == 0) {
      All_Units = true;
    } else if (argv[I][0] == '-') {
      return Usage();
    } else {
      const std::string Path = argv[I];
      if (Is_Directory(Path)) {
        std::vector<std::string> Found;
        std::set<Windows::Files::Identity::File_Identity> Seen;
        Collect(Path, Found, Seen);
        std::sort(Found.begin(), Found.end());
        Files.insert(Files.end(), Found.begin(), Found.end());
      } else {
        Files.push_back(Path);
      }
    }
  }
  if (Files.empty() || (All_Units && !Parse)) {
    return Usage();
  }
  try {
    Pools::Initialize();
    if (Parse) {
      Analysis_Mode = static_cast<Language_Mode>(Mode);
      return Parse_Mode(Search_Path, All_Units, Files);
    }
    Ada_95::Lexer::Set_Language_Mode(static_cast<Language_Mode>(Mode));
    for (const std::string& Name : Files) {
      auto Source = Ada_95::Source::File::Create(Name);
      Ada_95::Token::Token_List List;
      try {
        List = Ada_95::Lexer::Tokens_For(*Source);
      } catch (const Windows::Files::File_Not_Found&) {
        Report_Unreadable(Name);
        continue;
      }
      Put("== " + Name + "\n" + Ada_95::Token::Dump::Image_Of(List, How));
    }
  } catch (const std::exception& X) {
    std::fflush(stdout);
    std::fprintf(stderr, "lexer-dump: %s\n", Standard::Information_Of(X).c_str());
    return 1;
  }
  return Exit_Status;
}
