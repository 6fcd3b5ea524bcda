// Package Library: change detection, the test that a load makes before it
// reads a file.
//
// A file is read again when its name or its version (write time, change
// time, size, inode) differ from the loaded unit's (File_Search::Is_Same). Only a body read from a body file
// (a main body) gives way to a specification file; a generic subprogram
// renaming, a body read from a specification file, is tested like a
// specification.
//
// A file read into no unit keeps its placeholder (per node and file kind),
// answered again while the file is unchanged, unless its pre-parse failed or
// asked the library for another unit (it may then turn out otherwise). A
// unit whose parse stopped before its context was prepared is not held by
// its node: it is read again at each request, once only within one request.
// The earlier read that a new read replaces (placeholder or unit without a
// context) waits for its release: the new read may be a nested load inside a
// parse that already holds units importing the old one.
//
// A loaded unit is answered without a look at its file, but not after its
// file changed on disk: at the start of each request the files that the
// search's change notices name are taken, and the units read from them go
// with every unit that links into them (Begin_Request), to be read again
// when next needed. A unit read while a unit it looked for was not found
// (Misses) goes too once a file of that unit appears, and once a load reads
// that unit, however its file was found (Release_Misses_Of). Without
// notices nothing is looked at.
#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <unordered_set>

#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "platform/standard.hpp"
#include "server/library/library-state.hpp"
#include "server/library/library.hpp"

namespace Library {

namespace {

// The location that Entry's load was given, its source not owned.
File_Search::Source_Location Location_Of(const Library_Entry& Entry) {
  File_Search::Source_Location Location;
  Location.Source = Ada_95::Source::Source_Pointer(Ada_95::Source::Source_Pointer(), Entry.File);
  Location.Kind = Entry.Found;
  Location.Path_Index = Entry.Path_Index;
  Location.Version = Entry.Version;
  return Location;
}

bool Is_Same_File(const Library_Entry& Entry, const File_Search::Source_Location& Location) {
  return Entry.File != nullptr && File_Search::Is_Same(Location_Of(Entry), Location);
}

// The change test of a specification file. True: the result is Old.
// False: Replaced (when not null) is still to be released.
bool Is_Unchanged_Spec(Data::Library_Node& Node, const File_Search::Source_Location& Location,
                       Data::Unit_Type*& Replaced) {
  Data::Unit_Type* Old = Node.Unit;
  // A main body gives way to the specification. A generic subprogram
  // renaming is a body read from a specification file: tested as one.
  auto* Body = Data::As<Data::Unit_Body>(Old);
  if (Body != nullptr && Entry_Of(Old)->Found != File_Search::File_Kind::Spec_Kind) {
    if (Body->Specification != nullptr) {
      Log::Write("???       - not first specification");
      throw Program_Error("Library.Add: a specification file for a body with a specification");
    }
    Drop({Old});
    return false;
  }
  if (Is_Same_File(*Entry_Of(Old), Location)) return true;
  Replaced = Old;
  return false;
}

// The change test of a body file. True: the result is Kept. A replaced
// body goes with what links into it: nothing for the body of a
// specification, the importers of a main body.
bool Is_Unchanged_Body(Data::Library_Node& Node, const File_Search::Source_Location& Location,
                       Data::Unit_Type*& Kept, Data::Unit_Type*& Replaced) {
  Data::Unit_Type* Old = Node.Unit;
  if (auto* Declaration = Data::As<Data::Unit_Declaration>(Old)) {
    Old = Declaration->Body;
    if (Old == nullptr) return false;
  }
  if (Is_Same_File(*Entry_Of(Old), Location)) {
    Kept = Old;
    return true;
  }
  Replaced = Old;
  return false;
}

// The last component of a normalised file name.
std::string_view Last_Component(std::string_view Path) { return Path.substr(Path.rfind('/') + 1); }

// The loaded units that hold one of Buckets.
std::vector<Data::Unit_Type*> Units_In(const std::unordered_set<Storage::Bucket>& Buckets) {
  std::vector<Data::Unit_Type*> Units;
  for (const auto& [Unit, Bucket] : Loaded) {
    if (Buckets.contains(Bucket)) Units.push_back(Unit);
  }
  return Units;
}

}  // namespace

std::vector<Data::Unit_Type*> Changed_On_Disk(const File_Search::Disk_Changes& Changes) {
  std::vector<Data::Unit_Type*> Changed;
  if (Changes.Is_Empty()) return Changed;
  if (Changes.Lost) Log::Write("+++ check Loaded Units - change notices lost");
  for (const auto& [Unit, Bucket] : Loaded) {
    const Library_Entry* Entry = Entry_Of(Unit);
    if (Entry == nullptr || Entry->File == nullptr || Entry->Node == nullptr) continue;
    const std::string File = File_Search::Search_Name(Entry->File->Name());
    bool Is_Changed = Changes.Files.contains(File);
    if (!Is_Changed && (Changes.Lost || Changes.Names.contains(std::string(Last_Component(File))))) {
      // Another file of that name may now come first, or the notices that
      // named this one were lost: the search tells (a file that goes while
      // it looks is gone).
      try {
        const File_Search::Source_Location Now =
            File_Search::Locate_Unit(Entry->Node->Unit_Name, Entry->Found);
        Is_Changed = !Now.Is_Found() || !Is_Same_File(*Entry, Now);
      } catch (const std::exception&) {
        Pass_Allocation_Failure();
        Is_Changed = true;
      }
    }
    if (Is_Changed) Changed.push_back(Unit);
  }
  // Logged in the order of file names, not of the units' addresses, so that
  // the same changes log the same records in every run.
  std::sort(Changed.begin(), Changed.end(), [](Data::Unit_Type* Left, Data::Unit_Type* Right) {
    return Entry_Of(Left)->File->Name() < Entry_Of(Right)->File->Name();
  });
  for (Data::Unit_Type* Unit : Changed) {
    Log::Write("+++ changed File - " + std::string(Entry_Of(Unit)->File->Name()));
  }
  return Changed;
}

std::vector<Data::Unit_Type*> Appeared_On_Disk(const File_Search::Disk_Changes& Changes) {
  std::vector<Data::Unit_Type*> Appeared;
  if (Changes.Is_Empty() || Missers.empty()) return Appeared;
  // Each missed name and kind is looked for once, when a notice named one
  // of its files: the file the search now finds for it.
  std::set<std::string> Files;
  const auto Is_Found = [&](const Missed_Unit& Miss) {
    bool Named = Changes.Lost;
    for (const std::string& Name : File_Search::File_Names_Of(Miss.Names, Miss.Kind)) {
      Named = Named || Changes.Names.contains(Name);
    }
    if (!Named) return false;
    try {
      const File_Search::Source_Location Now = File_Search::Locate_Unit(Miss.Names, Miss.Kind);
      if (!Now.Is_Found()) return false;
      Files.insert(std::string(Now.Source->Name()));
    } catch (const std::exception&) {
      // A search that fails cannot tell that the file is not there.
      Pass_Allocation_Failure();
    }
    return true;
  };
  std::unordered_set<Storage::Bucket> Missing;
  for (const auto& [Miss, Buckets] : Missers) {
    if (Is_Found(Miss)) Missing.insert(Buckets.begin(), Buckets.end());
  }
  Appeared = Units_In(Missing);
  for (const std::string& File : Files) Log::Write("+++ appeared File - " + File);
  return Appeared;
}

void Note_Miss(Storage::Bucket Bucket, const Missed_Unit& Miss) {
  if (Missers[Miss].insert(Bucket).second) Misses[Bucket].push_back(Miss);
}

void Forget_Misses(Storage::Bucket Bucket) {
  const auto Noted = Misses.find(Bucket);
  if (Noted == Misses.end()) return;
  for (const Missed_Unit& Miss : Noted->second) {
    const auto Found = Missers.find(Miss);
    if (Found == Missers.end()) continue;
    Found->second.erase(Bucket);
    if (Found->second.empty()) Missers.erase(Found);
  }
  Misses.erase(Noted);
}

void Release_Misses_Of(const Compound_Names::Name_Array& Names, File_Search::File_Kind Kind) {
  // The misses of this name, of either kind or of Kind: nothing else is
  // looked at.
  std::unordered_set<Storage::Bucket> Missing;
  for (const File_Search::File_Kind Missed_Kind : {File_Search::File_Kind::No_Kind, Kind}) {
    const auto Found = Missers.find({Names, Missed_Kind});
    if (Found == Missers.end()) continue;
    for (const Storage::Bucket Bucket : Found->second) {
      if (!Is_In_Progress(Bucket)) Missing.insert(Bucket);
    }
  }
  if (Missing.empty()) return;
  // Met once: the units go, and their misses with them.
  for (const Storage::Bucket Bucket : Missing) Forget_Misses(Bucket);
  Log::Write("+++ found Missed Unit - " + Compound_Names::Expanded_Image_Of(Names, '.'));
  Drop(Units_In(Missing));
}

Data::Unit_Type* Unchanged_Unit(Data::Library_Node& Node, const File_Search::Source_Location& Location) {
  if (auto Found = Placeholders.find({&Node, Location.Kind}); Found != Placeholders.end()) {
    if (!Found->second.Failed && Is_Same_File(*Entry_Of(Found->second.Unit), Location)) {
      return Found->second.Unit;
    }
    Waiting.push_back(Found->second.Unit);
    Placeholders.erase(Found);
  }
  Data::Unit_Type* Replaced = nullptr;
  if (Node.Unit != nullptr) {
    if (Location.Kind == File_Search::File_Kind::Spec_Kind) {
      if (Is_Unchanged_Spec(Node, Location, Replaced)) return Node.Unit;
    } else {
      Data::Unit_Type* Kept = nullptr;
      if (Is_Unchanged_Body(Node, Location, Kept, Replaced)) return Kept;
    }
  } else {
    if (auto Found = Unprepared.find(&Node); Found != Unprepared.end()) {
      if (Found->second.Generation == Generation && Is_Same_File(*Entry_Of(Found->second.Unit), Location)) {
        return Found->second.Unit;
      }
      Waiting.push_back(Found->second.Unit);
      Unprepared.erase(Found);
    }
  }
  // The replaced unit goes with every unit that links into it (its body,
  // its children, the units that import it, in turn).
  if (Replaced != nullptr) Drop({Replaced});
  return nullptr;
}

}  // namespace Library
