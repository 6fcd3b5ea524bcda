#include "source/file_search.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "platform/log.hpp"
#include "platform/standard.hpp"
#include "platform/text.hpp"
#include "platform/windows-files-identity.hpp"
#include "platform/windows-files-index.hpp"
#include "platform/windows-files.hpp"
#include "source/ada_95-source-file.hpp"

namespace File_Search {

namespace {

using Windows::Files::Identity::File_Identity;

Path_List List_1;
Path_List List_2;
Path_List List_3;

// The index of each list's directories by the files they hold, read when
// the list is set (none for an empty list).
std::array<std::unique_ptr<Windows::Files::Folder_Index>, 3> Indexes;

// What runs between the first two looks of Names_Another_File (tests).
std::function<void()> Look_Hook;

constexpr std::array<std::string_view, 3> Spec_Extensions = {"_.ada", ".ads", ".spc"};
constexpr std::array<std::string_view, 3> Body_Extensions = {".ada", ".adb", ".bdy"};

bool Ends_With(std::string_view Text, std::string_view Suffix) {
  return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
}

// Adds Root and every directory below it to List, depth first, the
// subdirectories of a directory in byte order of their lower-case names
// (two that differ only in letter case both, in byte order of their
// spellings).
// A directory already listed (the same volume and index, reached again
// through a symbolic link) is skipped with everything below it, so the walk
// ends on cycles.
void Add_Tree(const std::string& Root, Path_List& List) {
  std::set<File_Identity> Visited;
  std::vector<std::string> Pending{Root};
  while (!Pending.empty()) {
    const std::string Directory = std::move(Pending.back());
    Pending.pop_back();
    const std::optional<File_Identity> Identity = Windows::Files::Identity::Identity_Of(Directory);
    if (Identity && !Visited.insert(*Identity).second) continue;
    List.push_back(Directory);
    if (!Identity) continue;  // nothing there to enumerate
    std::vector<std::string> Below;
    try {
      for (const auto& Entry : Windows::Files::Directory_Entries(Directory)) {
        if (Entry.Is_Directory) Below.push_back(Directory_Of(Directory + Entry.Name));
      }
    } catch (const Windows::Files::File_Not_Found&) {
      // A directory whose enumeration cannot start contributes nothing.
    }
    // By name: the paths share Directory, and their final "/" must not
    // count ("lib/" would come after "lib.old/").
    std::sort(Below.begin(), Below.end(), [](std::string_view Left, std::string_view Right) {
      const std::string_view Left_Name = Left.substr(0, Left.size() - 1);
      const std::string_view Right_Name = Right.substr(0, Right.size() - 1);
      const int Folded = Text::To_Lower(Left_Name).compare(Text::To_Lower(Right_Name));
      return Folded != 0 ? Folded < 0 : Left_Name < Right_Name;
    });
    Below.erase(std::unique(Below.begin(), Below.end()), Below.end());
    // Pushed in reverse, so the first in order is walked first.
    for (auto Name = Below.rbegin(); Name != Below.rend(); ++Name) {
      Pending.push_back(std::move(*Name));
    }
  }
}

Path_List& List_Of(int Index) {
  switch (Index) {
    case 1:
      return List_1;
    case 2:
      return List_2;
    case 3:
      return List_3;
    default:
      throw Constraint_Error("File_Search: no search-path list " + std::to_string(Index));
  }
}

}  // namespace

void Set_Path_List(int Index, Path_List List) {
  Path_List& Target = List_Of(Index);
  Target = std::move(List);
  std::unique_ptr<Windows::Files::Folder_Index>& Folders = Indexes[static_cast<std::size_t>(Index - 1)];
  Folders.reset();
  if (Target.empty()) return;
  Folders = std::make_unique<Windows::Files::Folder_Index>(Target);
  Folders->Prepare();
  for (const std::size_t Folder : Folders->Missing_Folders()) {
    Log::Write("--- path entry names no folder - " + Target[Folder]);
  }
}

std::string Normalized(std::string_view Text) {
  std::string Result = Text::To_Lower(Text::Trimmed_View(Text));
  std::replace(Result.begin(), Result.end(), '\\', '/');
  return Result;
}

std::string Spelling_Of(std::string_view Path) {
  std::string Result(Text::Trimmed_View(Path));
  std::replace(Result.begin(), Result.end(), '\\', '/');
  return Result;
}

std::string Search_Name(std::string_view File_Name) {
  std::string Result = Spelling_Of(File_Name);
  const std::size_t Slash = Result.rfind('/');
  const std::size_t Start = Slash == std::string::npos ? 0 : Slash + 1;
  Result.replace(Start, std::string::npos, Text::To_Lower(std::string_view(Result).substr(Start)));
  return Result;
}

std::string Directory_Of(std::string_view Path) {
  std::string Result = Spelling_Of(Path);
  if (Result.empty() || Result.back() != '/') Result += '/';
  return Result;
}

Path_List Path_List_Of(std::string_view Text) {
  const std::string_view Trimmed = Text::Trimmed_View(Text);
  Path_List List;
  if (Trimmed.empty()) return List;
  std::size_t Start = 0;
  while (Start < Trimmed.size()) {
    std::size_t End = Trimmed.find(';', Start);
    if (End == std::string_view::npos) End = Trimmed.size();
    const std::string_view Entry = Text::Trimmed_View(Trimmed.substr(Start, End - Start));
    Start = End + 1;
    // An entry that names no folder (empty or blank, as an editor's list
    // with an empty item makes, or a "*" with nothing before it) adds none.
    const bool Is_Tree = !Entry.empty() && Entry.back() == '*';
    const std::string_view Folder = Is_Tree ? Text::Trimmed_View(Entry.substr(0, Entry.size() - 1)) : Entry;
    if (Folder.empty()) continue;
    if (Is_Tree) {
      Add_Tree(Directory_Of(Folder), List);
    } else {
      List.push_back(Directory_Of(Folder));
    }
  }
  return List;
}

void Set_Path_1(std::string_view Text) { Set_Path_List(1, Path_List_Of(Text)); }
void Set_Path_2(std::string_view Text) { Set_Path_List(2, Path_List_Of(Text)); }
void Set_Path_3(std::string_view Text) { Set_Path_List(3, Path_List_Of(Text)); }

const Path_List& List(int Index) { return List_Of(Index); }

Unit_File Unit_Of_File(std::string_view File_Name) {
  try {
    const std::string Name = Normalized(File_Name);
    const std::size_t Length = Name.size();
    if (Length <= 4) return {};
    std::size_t Base_End;
    File_Kind Kind;
    if (Name.compare(Length - 4, 3, ".ad") == 0) {
      switch (Name.back()) {
        case 's':
          Kind = File_Kind::Spec_Kind;
          Base_End = Length - 4;
          break;
        case 'b':
          Kind = File_Kind::Body_Kind;
          Base_End = Length - 4;
          break;
        case 'a':
          if (Name[Length - 5] == '_') {
            Kind = File_Kind::Spec_Kind;
            Base_End = Length - 5;
          } else {
            Kind = File_Kind::Body_Kind;
            Base_End = Length - 4;
          }
          break;
        default:
          return {};
      }
    } else if (Ends_With(Name, ".spc") || Ends_With(Name, ".dat")) {
      Kind = File_Kind::Spec_Kind;
      Base_End = Length - 4;
    } else if (Ends_With(Name, ".bdy")) {
      Kind = File_Kind::Body_Kind;
      Base_End = Length - 4;
    } else {
      return {};
    }
    const std::size_t Separator = Name.find_last_of('/', Base_End == 0 ? 0 : Base_End - 1);
    const std::size_t Base_Start =
        (Separator == std::string::npos || Base_End == 0) ? 0 : Separator + 1;
    Unit_File Result;
    Result.Parts = Compound_Names::Names_Of(
        std::string_view(Name).substr(Base_Start, Base_End - Base_Start), '-');
    Result.Count = static_cast<std::int32_t>(Result.Parts.size());
    Result.Kind = Kind;
    return Result;
  } catch (const std::exception&) {
    return {};
  }
}

Source_Location Locate_Unit(Compound_Names::Name_Span Names, File_Kind Kind) {
  return Find_Source(Names, Kind, nullptr);
}

Source_Location Locate_File(const Ada_95::Source::Object& Source) {
  const Unit_File Unit = Unit_Of_File(Source.Name());
  Source_Location Found = Find_Source(Unit.Parts, Unit.Kind, Source.Clone());
  if (Found.Is_Found() && Names_Another_File(Source.Name(), Found.Source->Name())) return {};
  return Found;
}

bool Names_Another_File(std::string_view Name, std::string_view Found) {
  using Windows::Files::Identity::Identity_Of;
  const std::string Named = Search_Name(Name);
  const std::string Found_Name = Search_Name(Found);
  const std::size_t Slash = Named.rfind('/');
  if (Slash == std::string::npos || Named == Found_Name) return false;
  // The same name in the same folder (reached through a link, or spelt
  // otherwise) is the same entry, whatever file it holds at the moment.
  const std::size_t Found_Slash = Found_Name.rfind('/');
  if (Found_Slash != std::string::npos &&
      std::string_view(Named).substr(Slash) == std::string_view(Found_Name).substr(Found_Slash)) {
    const std::optional<File_Identity> Folder = Identity_Of(std::string_view(Named).substr(0, Slash + 1));
    if (Folder && Folder == Identity_Of(std::string_view(Found_Name).substr(0, Found_Slash + 1))) return false;
  }
  // The two files are looked at one after the other: a file replaced in
  // between (a new one renamed over it) shows two identities, so a mismatch
  // is looked at once more.
  for (int Look = 0; Look < 2; ++Look) {
    const std::optional<File_Identity> Identity = Identity_Of(Named);
    if (Look == 0 && Look_Hook) Look_Hook();
    if (!Identity || Identity == Identity_Of(Found_Name)) return false;
  }
  return true;
}

void Between_Looks(std::function<void()> Hook) { Look_Hook = std::move(Hook); }

std::vector<std::string> File_Names_Of(Compound_Names::Name_Span Names, File_Kind Kind) {
  const std::string Base =
      Text::To_Lower(Text::Trimmed_View(Compound_Names::Expanded_Image_Of(Names, '-')));
  std::vector<std::string> Files;
  const auto Add = [&Files, &Base](const auto& Extensions) {
    for (const std::string_view Extension : Extensions) Files.push_back(Base + std::string(Extension));
  };
  if (Kind != File_Kind::Body_Kind) Add(Spec_Extensions);
  if (Kind != File_Kind::Spec_Kind) Add(Body_Extensions);
  return Files;
}

namespace {

// Whether Name names the file Candidate: spelt so, or with a folder spelt in
// another letter case that is the candidate's folder by identity (P spells a
// folder otherwise than the request does), not a sibling that differs from
// it only in case, nor a folder that does not exist.
bool Names_Candidate(std::string_view Name, const std::string& Candidate) {
  using Windows::Files::Identity::Identity_Of;
  const std::string Named = Search_Name(Name);
  if (Named == Candidate) return true;
  if (!Text::Equal_Ignoring_Case(Named, Candidate)) return false;
  const std::size_t Slash = Named.rfind('/');
  if (Slash == std::string::npos || Named.compare(Slash, std::string::npos, Candidate, Slash) != 0) return false;
  const std::optional<File_Identity> Folder = Identity_Of(std::string_view(Named).substr(0, Slash + 1));
  return Folder && Folder == Identity_Of(std::string_view(Candidate).substr(0, Slash + 1));
}

}  // namespace

Source_Location Find_Source(Compound_Names::Name_Span Names_Of_Unit, File_Kind Kind,
                            const Ada_95::Source::Source_Pointer& Preferred) {
  const File_Kind First = Kind == File_Kind::No_Kind ? File_Kind::Spec_Kind : Kind;
  for (File_Kind Tried = First;;) {
    const std::vector<std::string> Names = File_Names_Of(Names_Of_Unit, Tried);
    for (int Index = 1; Index <= 3; ++Index) {
      Windows::Files::Folder_Index* Folders = Indexes[static_cast<std::size_t>(Index - 1)].get();
      if (Folders == nullptr) continue;
      const auto Hit = Folders->First_Of(Names);
      if (!Hit) continue;
      const std::string Candidate = Folders->File_Name(Hit->Folder, Names[Hit->Name]);
      Source_Location Found;
      if (Preferred != nullptr && Names_Candidate(Preferred->Name(), Candidate)) {
        Found.Source = Preferred;
      } else {
        Found.Source = Ada_95::Source::File::Create(Candidate);
      }
      Found.Kind = Tried;
      Found.Path_Index = static_cast<std::uint8_t>(Index);
      Found.Version = Found.Source->Version_Of();
      return Found;
    }
    if (Kind != File_Kind::No_Kind || Tried == File_Kind::Body_Kind) return {};
    Tried = File_Kind::Body_Kind;
  }
}

Disk_Changes Take_Changes() {
  Disk_Changes Result;
  for (const std::unique_ptr<Windows::Files::Folder_Index>& Folders : Indexes) {
    if (Folders == nullptr) continue;
    Windows::Files::Folder_Index::Changes Taken = Folders->Take_Changes();
    Result.Lost = Result.Lost || Taken.Lost;
    for (std::string& File : Taken.Files) {
      Result.Names.insert(File.substr(File.rfind('/') + 1));
      Result.Files.insert(std::move(File));
    }
  }
  return Result;
}

bool Is_Same(const Source_Location& Left, const Source_Location& Right) {
  if (Left.Source == nullptr || Right.Source == nullptr) {
    throw Constraint_Error("File_Search.Is_Same: a location without a source");
  }
  return Left.Version == Right.Version &&
         Normalized(Left.Source->Name()) == Normalized(Right.Source->Name());
}

bool Is_Standard(Compound_Names::Name_Span Names) {
  return Compound_Names::Equal(Names, Compound_Names::Names_Of("Standard", '.'));
}

bool Is_System_Or_Standard(Compound_Names::Name N) {
  const std::string Image = Compound_Names::Image_Of(N);
  return Image == "System" || Image == "Standard";
}

}  // namespace File_Search
