// Package Library: change detection, the test that a load makes before it
// reads a file.
//
// A file is read again when its name or its write time differ from the
// loaded unit's (File_Search::Is_Same). Only a body read from a body file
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
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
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
  Location.Time_Stamp = Entry.Write_Time;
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

}  // namespace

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
