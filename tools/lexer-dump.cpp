// lexer-dump: lexes Ada source files and prints their tokens, one a line; or,
// in its parse mode, analyses them and prints what each identifier denotes.
//
//   lexer-dump [-m MODE] [-c] PATH...
//   lexer-dump -p SEARCH_PATH [-m MODE] [-u] [-r] PATH...
//
// A PATH that is a directory is walked with its subdirectories for files
// ending in .ads, .adb or .ada (in name order). Each file is announced by a
// line "== PATH". MODE is the language mode, by its number or by the word
// that the server's X takes for it (0 or Ada_95, the default; 1, Gnat or
// Gnat_95; 2 or Gnat_05).
//
// Token mode: the file's tokens as Ada_95::Token::Dump prints them:
//   LINE:COLUMN FIRST-LAST+BREAKS CLASS KIND [ERROR] [#IDENTITY] [IMAGE]
// -c prints the compact form (no span, no identity).
//
// Parse mode (-p): the files are analysed by the server's unit library, as
// the server's requests analyse them, each file a request of its own:
// SEARCH_PATH (directories separated by ";", "dir*" adding every directory
// below dir) is the search path, on which each file named must be found (a
// file of the same unit earlier on the path stands for it), and where the
// units that an analysis asks for (a child's parent, the package Standard,
// with-ed units) are found and analysed once, on first demand. Then come,
// one a line:
//   unit CLASS KIND NAME            the file's library unit ("unit none")
//   LINE:COLUMN IMAGE CLASS KIND DECLARATION USE
//                                   each identifier: what it denotes (its
//                                   class and kind; DECLARATION the place
//                                   FILE:LINE:COLUMN of its declaration's
//                                   token, "-" when none; USE "used" or
//                                   "unused", the declaration's mark, a
//                                   use-clause view's subprogram's for a
//                                   name that denotes it through the view),
//                                   "-" fields when nothing; and each
//                                   character literal that denotes a
//                                   literal of the model, the same way;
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
//     [position P entity ENTITY ...] for a formal, and
//     [generic G through I actuals P:ACTUAL ...] for an instantiation: see
//                                   Generic_Fields
//   error LINE:COLUMN KIND TEXT     the file's first error ("error none"),
//     [blocked PATH:LINE:COLUMN KIND] when the unit needs a unit that cannot
//                                   be read: that unit's error, which S
//                                   answers in the place of this one
//   log TEXT                        each log record the analysis wrote
// A file is analysed once, unless it holds a unit whose parse stopped before
// its context (the server reads such a file at each request): one that an
// earlier analysis loaded shows no log records of its own (they are in the
// section of the file whose analysis loaded it). -u adds, after the files,
// a section "== PATH (loaded)" in the same form for every other unit the
// library holds, in the order of unit names (a body after its
// specification). -r makes released storage serve the next analyses at once,
// as in an optimised build, where under the sanitizers it first waits in the
// pools' quarantine (so a new analysis takes a released one's addresses
// there too). This is the one parse-dump format: later fields go at the
// ends of these lines.
//
// A file that cannot be read (missing, unreadable, no regular file) is
// named on standard error ("lexer-dump: cannot read PATH"), and so is one
// that the search path does not reach ("lexer-dump: PATH is not found on
// the search path"); the others are dumped; the exit status is then 1 (2 for a wrong command line, 0
// otherwise).
//
// A development aid: not installed with the server; like the server, it
// reaches the operating system only through platform/.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/command_line.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/storage.hpp"
#include "platform/text.hpp"
#include "platform/windows-files-identity.hpp"
#include "platform/windows-files.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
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

constexpr const char* Usage_Text =
    "usage: lexer-dump [-m MODE] [-c] PATH...\n"
    "       lexer-dump -p SEARCH_PATH [-m MODE] [-u] [-r] PATH...\n"
    "  PATH  an Ada file, or a directory: its .ads, .adb and .ada files and\n"
    "        those below it\n"
    "  -m    the language mode, its number or the server's X word for it: 0 or\n"
    "        Ada_95 (default), 1 or Gnat_95 also the implementation-defined\n"
    "        attributes, 2 or Gnat_05 also the reserved words interface,\n"
    "        overriding and synchronized\n"
    "  -c    token mode: the compact form (no span, no identity)\n"
    "  -p    parse mode: analyse each file as the server does, with SEARCH_PATH as\n"
    "        its search path (the files must lie on it; put predefined/ last),\n"
    "        then print what each identifier denotes, the first error and the\n"
    "        log records\n"
    "  -u    also print every other unit the analyses loaded\n"
    "  -r    parse mode: released storage is reused at once, also where the\n"
    "        sanitizers' build would keep it in quarantine first\n"
    "  -h, --help  print this and end\n";

int Usage() {
  std::fputs(Usage_Text, stderr);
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

// The language mode of every analysis.
Language_Mode Analysis_Mode = 0;

// One analysed file: its entry (token list and first error) and its unit
// (null when the file holds none).
struct Analysis {
  std::string File;
  Library::Library_Entry* Entry = nullptr;
  Data::Unit_Type* Unit = nullptr;
};

// One analysis of a file: its entry's bucket with the releases of that
// bucket so far. An entry's address tells no analysis from another: a file
// analysed again may get the bucket, and the address, of an entry released
// before.
using Analysis_Key = std::pair<std::uintptr_t, std::uint64_t>;
Analysis_Key Key_Of(const Library::Library_Entry& Entry) {
  const Library::Storage_Stamp Stamp = Library::Stamp_Of(Entry);
  return {reinterpret_cast<std::uintptr_t>(Stamp.Bucket), Stamp.Releases};
}

// The analyses of every unit that the library holds now.
std::set<Analysis_Key> Held_Entries() {
  std::set<Analysis_Key> Held;
  Data::Visit_In_Order(Library::Unit_Tree, [&Held](Data::Unit_Trees::Node& N) {
    if (Data::Unit_Type* Unit = N.Element.Unit; Unit != nullptr) {
      Held.insert(Key_Of(*Library::Entry_Of(Unit)));
      if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration && Declaration->Body) {
        Held.insert(Key_Of(*Library::Entry_Of(Declaration->Body)));
      }
    }
    return false;
  });
  return Held;
}

// The units the library holds, in the order of its tree (a specification's
// body after it).
std::vector<Analysis> Held_Analyses() {
  std::vector<Analysis> Result;
  const auto Add = [&Result](Data::Unit_Type* Unit) {
    Library::Library_Entry* Entry = Library::Entry_Of(Unit);
    Result.push_back({Entry->File == nullptr ? std::string() : std::string(Entry->File->Name()), Entry, Unit});
  };
  Data::Visit_In_Order(Library::Unit_Tree, [&Add](Data::Unit_Trees::Node& N) {
    if (Data::Unit_Type* Unit = N.Element.Unit; Unit != nullptr) {
      Add(Unit);
      if (auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration && Declaration->Body) {
        Add(Declaration->Body);
      }
    }
    return false;
  });
  return Result;
}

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

// -- Generic formals and instantiations --

// A declaration as "CLASS:FULL_NAME" (only the class for a nameless one),
// "-" for none.
std::string Generic_Item_Image(const Token::Data_Type* Item) {
  if (Item == nullptr) {
    return "-";
  }
  const std::string Name = Data::Full_Name_Of(Item);
  return std::string(Data::Class_Name_Of(Item)) + (Name.empty() ? "" : ":" + Name);
}

// Actuals by Position: " P:ACTUAL" for each ("-" where none was given).
std::string Actuals_Image(const Data::Instance_Actuals* Actuals) {
  std::string Text;
  if (Actuals == nullptr) {
    return Text;
  }
  for (std::int32_t P = Actuals->First; P <= Actuals->Last; ++P) {
    Text += " " + std::to_string(P) + ":" + Generic_Item_Image(Actuals->Element(P));
  }
  return Text;
}

// The fields of a formal or an instantiation that an identifier denotes:
//   position P entity ENTITY [default] [overload P]
//                                            a formal (default: an object's
//                                            default; overload: the Position
//                                            of the homograph formal
//                                            subprogram chained after it)
//   [generic G] actuals [<>| P:ACTUAL...]    a formal package
//   generic G through I actuals P:ACTUAL...  a package instantiation
std::string Generic_Fields(const Token::Data_Type* Item) {
  std::string Text;
  if (const auto* F = Data::As<Data::Formal_Declaration>(Item)) {
    Text += " position " + std::to_string(F->Position) + " entity " + Generic_Item_Image(F->Entity);
    if (const auto* O = Data::As<Data::Formal_Object>(F)) {
      Text += O->Has_Default ? " default" : "";
    } else if (const auto* S = Data::As<Data::Formal_Subprogram>(F)) {
      if (const auto* Next = Data::As<Data::Formal_Declaration>(S->Overload)) {
        Text += " overload " + std::to_string(Next->Position);
      }
    } else if (const auto* P = Data::As<Data::Formal_Package>(F)) {
      Text += " generic " + Generic_Item_Image(P->Generic) + " actuals" +
              (P->Actual_Part == nullptr ? std::string(" <>") : Actuals_Image(P->Actual_Part));
    }
  } else if (const auto* I = Data::As<Data::Package_Instantiation>(Item)) {
    Text += " generic " + Generic_Item_Image(I->Generic) + " through " + Generic_Item_Image(I->Through) +
            " actuals" + Actuals_Image(I->Actuals);
  }
  return Text;
}

// -- Task and protected units in the parse dump -------------------------------

// A declaration as CLASS@FILE:LINE:COLUMN of its name token; "-" for none.
std::string Unit_Place(const Token::Data_Type* D) {
  if (D == nullptr) {
    return "-";
  }
  std::string Text(Data::Class_Name_Of(D));
  Text += "@";
  Text += D->Name == nullptr ? std::string("-") : Token::File_Name_Of(D->Name) + ":" + Place_Of(D->Name);
  return Text;
}

// "in" when the region of D's Parent answers D's name with D itself (the
// newest of homographs), else "out".
std::string Membership(const Token::Data_Type* D) {
  const auto* Declaration = Data::As<Data::Declaration_Type>(D);
  if (Declaration == nullptr || Declaration->Parent == nullptr || D->Name == nullptr) {
    return "out";
  }
  return Declaration->Parent->Find_Inside(D->Name->Name) == D ? "in" : "out";
}

// The names the region of a task or protected declaration holds, in the
// tree's order, joined by ","; "-" for none.
std::string Holdings(const Data::Active_Declaration& D) {
  std::string Text;
  Data::Visit_In_Order(D.Declarations, [&](const Data::Declaration_Trees::Node& N) {
    Text += (Text.empty() ? "" : ",") + (N.Declaration->Name == nullptr ? "?" : N.Declaration->Name->Image());
    return false;
  });
  return Text.empty() ? "-" : Text;
}

// The parameter types of a profile, "(T1,T2)"; "-" for none.
std::string Profile_Image(const Data::Profile* P) {
  if (P == nullptr) {
    return "-";
  }
  std::string Text = "(";
  for (std::int32_t I = 1; I <= P->Count; ++I) {
    const Data::Object* Parameter = Data::Parameter_At(P, I);
    const std::string Type = Parameter == nullptr ? std::string() : Data::Full_Name_Of(Parameter->Type);
    Text += (I > 1 ? "," : "") + (Type.empty() ? std::string("-") : Type);
  }
  return Text + ")";
}

// The fields of task and protected units, their entries and operations,
// and the bodies that complete them, at the end of an identifier line:
//   task or protected type:  region in|out declaration PLACE region in|out
//                            holds NAMES body PLACE
//   task or protected unit:  region in|out holds NAMES body PLACE
//   entry:                   family TYPE|?|- profile (TYPES) overload PLACE
//                            (a type without a name by its class; "?" a
//                            family whose type is unknown)
//   accept's region:         profile (TYPES)
//   subprogram or entry declaration: ... body PLACE
//   body:                    specification PLACE [type PLACE]
// (operations only when they belong to such a unit or its body).
std::string Task_Fields(const Token::Data_Type* D) {
  std::string Text;
  const auto* Declaration = Data::As<Data::Declaration_Type>(D);
  const bool In_A_Unit = Declaration != nullptr && (Data::Is<Data::Active_Declaration>(Declaration->Parent) ||
                                                     Data::Is<Data::Active_Body>(Declaration->Parent));
  if (!In_A_Unit && !Data::Is<Data::Active_Type>(D) && !Data::Is<Data::Active_Declaration>(D) &&
      !Data::Is<Data::Active_Body>(D) && !Data::Is<Data::Accept_Declaration>(D)) {
    return Text;
  }
  const Data::Active_Declaration* Active = Data::As<Data::Active_Declaration>(D);
  if (const auto* T = Data::As<Data::Active_Type>(D)) {
    Active = T->Declaration;
    Text += " region " + Membership(D) + " declaration " + Unit_Place(Active);
  }
  if (Active != nullptr) {
    Text += " region " + Membership(Active) + " holds " + Holdings(*Active) + " body " + Unit_Place(Active->Body);
  }
  if (Data::Is<Data::Entry_Declaration>(D) || Data::Is<Data::Entry_Body>(D)) {
    const Token::Data_Type* Family = Data::Entry_Family_Of(D);
    const std::string Name = Data::Full_Name_Of(Family);
    Text += " family " + (Family == nullptr ? std::string(Data::Is_Entry_Family(D) ? "?" : "-")
                          : Name.empty()    ? std::string(Data::Class_Name_Of(Family))
                                            : Name);
    Text += " profile " + Profile_Image(Data::Profile_Of(D));
    Text += " overload " + Unit_Place(Data::Overload_Of(D));
  } else if (Data::Is<Data::Accept_Declaration>(D)) {
    Text += " profile " + Profile_Image(Data::Profile_Of(D));
  }
  if (const auto* S = Data::As<Data::Subprogram_Declaration>(D)) {
    Text += " body " + Unit_Place(S->Body);
  }
  if (const auto* B = Data::As<Data::Unit_Body>(D)) {
    Text += " specification " + Unit_Place(B->Specification);
  }
  if (const auto* B = Data::As<Data::Active_Body>(D)) {
    Text += " type " + Unit_Place(B->Type);
  }
  return Text;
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

// The used mark of the declaration that T denotes: a subprogram made visible
// by a use clause is denoted through a view that has no mark of its own, so
// the subprogram's mark (its name token's) is the one.
bool Denotes_Used(const Token::Identifier& T) {
  if (const auto* View = Data::As<Data::Used_Subprogram>(T.Data); View != nullptr && View->Name != nullptr) {
    return Token::Is_Used(View->Name);
  }
  return Token::Is_Used(&T);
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
  Text += Denotes_Used(T) ? " used" : " unused";
  if (const auto* O = Data::As<Data::Object>(T.Data)) {
    const std::string Type = Data::Full_Name_Of(O->Type);
    Text += " type " + (Type.empty() ? "-" : Type) + " parent " + Region_Image(O->Parent);
  } else if (const auto* B = Data::As<Data::Block>(T.Data)) {
    Text += " parent " + Region_Image(B->Parent);
  }
  Text += Task_Fields(T.Data);
  Text += Type_Fields(T);
  Text += Generic_Fields(T.Data);
  return Text + "\n";
}

std::string Parse_Image(const Analysis& A, const std::string& Heading) {
  std::string Text = "== " + Heading + "\n";
  if (A.Unit == nullptr || Data::Is<Data::Unknown_Library>(A.Unit)) {
    Text += "unit none\n";
  } else {
    Text += "unit " + std::string(Data::Class_Name_Of(A.Unit)) + " " + std::to_string(Data::Kind_Of(A.Unit)) +
            " " + Data::Full_Name_Of(A.Unit) + "\n";
  }
  int Line = 1;
  for (const Token::Object* T = A.Entry->First_Token; T != nullptr; T = T->Next) {
    if (const auto* I = Token::As<Token::Identifier>(T)) {
      // A character literal that denotes nothing of the model (one of
      // Character's) has no line: it is no unresolved name.
      if (I->Data != nullptr || !Token::Is<Token::Character_Literal>(I)) Text += Identifier_Line(*I, Line);
    } else if (const auto* L = Token::As<Token::Line_Object>(T)) {
      Line += L->Line_Count();
    }
  }
  const Token::Error_Object* Error = A.Entry->Error;
  Text += Error == nullptr ? std::string("error none")
                           : "error " + Place_Of(Error) + " " + std::string(Token::Image_Of(Error->Error)) +
                                 " " + std::string(Error->Text);
  if (A.Unit != nullptr) {
    const Library::Failure Failed = Library::Failure_Of(A.Unit);
    if (Failed.Unit != A.Unit && Failed.Error != nullptr) {
      Text += " blocked " + Token::File_Name_Of(Failed.Error) + ":" + Place_Of(Failed.Error) + " " +
              std::string(Token::Image_Of(Failed.Error->Error));
    }
  }
  return Text + "\n";
}

// Whether the file Name can be opened and read.
bool Is_Readable(const std::string& Name) {
  try {
    auto Source = Ada_95::Source::File::Create(Name);
    Source->Open();
    Source->Close();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int Parse_Mode(const std::string& Search_Path, bool All_Units, const std::vector<std::string>& Files) {
  // The server's own loader: each file named is a request of its own.
  Library::Unit_Lookup* const Previous = Library::Install(&Library::Loader());
  Ada_95::Server::Set_Up(Search_Path, "", "", Analysis_Mode);
  std::set<Analysis_Key> Named;
  std::set<Analysis_Key> Shown;
  Log::Set_Echo(Keep_Record);
  for (const std::string& Name : Files) {
    if (!Is_Readable(Name)) {
      Report_Unreadable(Name);
      continue;
    }
    Records.clear();
    const std::set<Analysis_Key> Before = Held_Entries();
    Library::Begin_Request();
    Data::Unit_Type* Unit = Library::Added(*Ada_95::Source::File::Create(Name));
    if (Unit == nullptr) {
      std::fflush(stdout);
      std::fprintf(stderr, "lexer-dump: %s is not found on the search path\n", Name.c_str());
      Exit_Status = 1;
      continue;
    }
    Library::Library_Entry* Entry = Library::Entry_Of(Unit);
    // A unit that an earlier analysis loaded shows no records of its own.
    const Analysis_Key Key = Key_Of(*Entry);
    const bool Fresh = !Before.contains(Key) && !Shown.contains(Key);
    Named.insert(Key);
    Shown.insert(Key);
    std::string Text = Parse_Image({Name, Entry, Unit}, Name);
    for (const std::string& Record : Fresh ? Records : std::vector<std::string>{}) {
      Text += "log " + Log::Escaped(Record) + "\n";
    }
    Put(Text);
  }
  Log::Set_Echo(nullptr);
  if (All_Units) {
    for (const Analysis& A : Held_Analyses()) {
      if (!Named.contains(Key_Of(*A.Entry))) Put(Parse_Image(A, A.File + " (loaded)"));
    }
  }
  Library::Install(Previous);
  return Exit_Status;
}

}  // namespace

int main(int argc, char** argv) {
  if (Command_Line::Asks_For_Help(argc, argv)) {
    std::fputs(Usage_Text, stdout);
    return 0;
  }
  int Mode = 0;
  Ada_95::Token::Dump::Options How;
  bool Parse = false;
  bool All_Units = false;
  bool Reuse = false;
  std::string Search_Path;
  std::vector<std::string> Files;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "-m") == 0 && I + 1 < argc) {
      const std::optional<Language_Mode> Named = Server::Mode_Named(argv[++I]);
      if (!Named) {
        return Usage();
      }
      Mode = *Named;
    } else if (std::strcmp(argv[I], "-c") == 0) {
      How.Spans = false;
      How.Identities = false;
    } else if (std::strcmp(argv[I], "-p") == 0 && I + 1 < argc) {
      Parse = true;
      Search_Path = argv[++I];
    } else if (std::strcmp(argv[I], "-u") == 0) {
      All_Units = true;
    } else if (std::strcmp(argv[I], "-r") == 0) {
      Reuse = true;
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
  if (Files.empty() || ((All_Units || Reuse) && !Parse)) {
    return Usage();
  }
  try {
    Pools::Initialize();
    if (Reuse) {
      for (Storage::Pool* Pool : {&Pools::Object_Pool, &Pools::Name_Pool}) Storage::Set_Quarantine(*Pool, 0);
    }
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
