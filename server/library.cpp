#include "server/library.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "server/library-analysis.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token.hpp"

namespace Library {

namespace {

// -- The loader's state -------------------------------------------------------------

// Loads nested deeper than this fail with a Bound_Storage_Error, handled by
// the load that meets it.
constexpr std::size_t Deepest_Load = 256;

// A load in progress: the unit name and the kind of file being loaded, and
// the bucket it took (null until then).
struct Active_Load {
  Compound_Names::Name_Array Names;
  File_Search::File_Kind Kind;
  Storage::Bucket Bucket = nullptr;
};
std::vector<Active_Load> Active;

// Counts requests (Begin_Request): a unit left without a context by a load of
// the present request is not read again for it.
std::uint64_t Generation = 0;

// The last placeholder of a node whose file held no unit, and whether its
// pre-parse failed (then the file is read again at every request).
struct Placeholder {
  Data::Unit_Type* Unit;
  bool Failed;
};
struct Placeholder_Key {
  const Data::Library_Node* Node;
  File_Search::File_Kind Kind;
  bool operator==(const Placeholder_Key&) const = default;
};
struct Placeholder_Hash {
  std::size_t operator()(const Placeholder_Key& Key) const noexcept {
    return std::hash<const void*>()(Key.Node) ^ static_cast<std::size_t>(Key.Kind);
  }
};
std::unordered_map<Placeholder_Key, Placeholder, Placeholder_Hash> Placeholders;

// A unit whose parse ended before its context was prepared (the node does
// not hold it), with the generation of its load.
struct Unprepared_Unit {
  Data::Unit_Type* Unit;
  std::uint64_t Generation;
};
std::unordered_map<const Data::Library_Node*, Unprepared_Unit> Unprepared;

// Placeholders and units without a context that a later read of their file
// replaced. Units loaded since may import them, and a parse in progress may
// hold those units: they are dropped, with the units that import them, when
// the next request begins and no load is under way.
std::vector<Data::Unit_Type*> Superseded;

// Lookups made by the loader, so that a pre-parse that asked for another
// unit (a parent) is known.
std::uint64_t Lookups = 0;

std::unordered_map<Storage::Bucket, std::uint64_t> Bucket_Releases;
std::uint64_t Releases = 0;
std::uint64_t Clears = 0;

// Buckets of released units, emptied, for the next loads: a unit analysed
// again takes one of them instead of a new bucket record, so neither the
// pool's bucket list nor Bucket_Releases grows with re-analyses. Their
// release counts go on rising, so a stamp of a released unit never matches
// again. Forgotten at Clear (the pools are reset).
std::vector<Storage::Bucket> Spare_Buckets;

// A spare bucket that is still an empty bucket of the object pool (one made
// before a reset of the pools that no Clear followed is dropped), else a
// new one.
Storage::Bucket Take_Bucket() {
  while (!Spare_Buckets.empty()) {
    const Storage::Bucket Spare = Spare_Buckets.back();
    Spare_Buckets.pop_back();
    if (Spare == Pools::Current_Bucket() || Spare == Storage::Default_Bucket(Pools::Object_Pool)) continue;
    for (Storage::Bucket B = Storage::First_Bucket(Pools::Object_Pool); B != nullptr; B = B->Next) {
      if (B == Spare) {
        if (Storage::Block_Count(B) == 0) return B;
        break;
      }
    }
  }
  return Pools::New_Bucket();
}

// Bucket's blocks go back to the pool; the bucket waits for the next load.
void Spare_Bucket(Storage::Bucket Bucket) {
  Pools::Free_Bucket(Bucket);
  Spare_Buckets.push_back(Bucket);
}

std::string Image_Of(Compound_Names::Name_Span Names) { return Compound_Names::Expanded_Image_Of(Names, '.'); }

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

bool Is_In_Progress(Storage::Bucket Bucket) {
  for (const Active_Load& Load : Active) {
    if (Load.Bucket == Bucket) return true;
  }
  return false;
}

// The one release of a unit's storage. A body is first taken from its
// specification; a declaration's body goes first, so no body outlives the
// specification whose context it copied.
void Release(Data::Unit_Type* Unit) {
  if (auto* Body = Data::As<Data::Unit_Body>(Unit)) {
    if (auto* Spec = Data::As<Data::Unit_Declaration>(Body->Specification); Spec != nullptr && Spec->Body == Body) {
      Spec->Body = nullptr;
    }
  } else if (auto* Declaration = Data::As<Data::Unit_Declaration>(Unit)) {
    if (Data::Unit_Type* Its_Body = Declaration->Body) {
      Declaration->Body = nullptr;
      Release(Its_Body);
    }
  }
  Library_Entry& Entry = *Entry_Of(Unit);
  const Storage::Bucket Bucket = Entry.Storage_Mark;
  if (Is_In_Progress(Bucket)) throw Program_Error("Library: release of a unit being loaded");
  if (auto Found = Unprepared.find(Entry.Node); Found != Unprepared.end() && Found->second.Unit == Unit) {
    Unprepared.erase(Found);
  }
  if (auto Found = Placeholders.find({Entry.Node, Entry.Found}); Found != Placeholders.end() && Found->second.Unit == Unit) {
    Placeholders.erase(Found);
  }
  if (Entry.Node != nullptr && Entry.Node->Unit == Unit) Entry.Node->Unit = nullptr;
  Data::Forget_Unit(Unit);
  Analysis::Forget_Operand_Type();
  Spare_Bucket(Bucket);
  ++Bucket_Releases[Bucket];
  ++Releases;
}

// Release, for a unit whose load failed: a failure of the release itself
// changes nothing of the failure being reported.
void Release_Quietly(Data::Unit_Type* Unit) noexcept {
  try {
    Release(Unit);
  } catch (...) {
  }
}

// Makes the pool's current bucket current again on every way out.
class Bucket_Keeper {
 public:
  Bucket_Keeper() : Saved_(Pools::Current_Bucket()) {}
  ~Bucket_Keeper() { Pools::Set_Current_Bucket(Saved_); }
  Bucket_Keeper(const Bucket_Keeper&) = delete;
  Bucket_Keeper& operator=(const Bucket_Keeper&) = delete;

 private:
  Storage::Bucket Saved_;
};

// Registers a load in progress for its lifetime.
class Load_Registration {
 public:
  Load_Registration(const Compound_Names::Name_Array& Names, File_Search::File_Kind Kind) {
    Active.push_back({Names, Kind, nullptr});
  }
  ~Load_Registration() { Active.pop_back(); }
  Load_Registration(const Load_Registration&) = delete;
  Load_Registration& operator=(const Load_Registration&) = delete;
  void Take(Storage::Bucket Bucket) { Active.back().Bucket = Bucket; }
};

bool Is_Being_Loaded(const Compound_Names::Name_Array& Names, File_Search::File_Kind Kind) {
  for (const Active_Load& Load : Active) {
    if (Load.Kind == Kind && Load.Names == Names) return true;
  }
  return false;
}

// The node's unit is released: its dependants go first.
void Drop(Data::Unit_Type* Unit) {
  Invalidate_Dependants(Unit);
  Release(Unit);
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
    Drop(Old);
    return false;
  }
  if (Is_Same_File(*Entry_Of(Old), Location)) return true;
  Invalidate_Dependants(Old);
  Replaced = Old;
  return false;
}

// The change test of a body file. True: the result is Kept.
bool Is_Unchanged_Body(Data::Library_Node& Node, const File_Search::Source_Location& Location,
                       Data::Unit_Type*& Kept, Data::Unit_Type*& Replaced) {
  Data::Unit_Type* Old = Node.Unit;
  Data::Unit_Type* Spec = nullptr;
  if (auto* Declaration = Data::As<Data::Unit_Declaration>(Old)) {
    Spec = Declaration;
    Old = Declaration->Body;
    if (Old == nullptr) return false;
  } else if (auto* Body = Data::As<Data::Unit_Body>(Old)) {
    Spec = Body->Specification;
  }
  if (Is_Same_File(*Entry_Of(Old), Location)) {
    Kept = Old;
    return true;
  }
  if (Spec == nullptr) Invalidate_Dependants(Old);
  Replaced = Old;
  return false;
}

Data::Unit_Type* Parse_Unit(const Compound_Names::Name_Array& Names,
                            const File_Search::Source_Location& Location) {
  Data::Unit_Type* Parsed = nullptr;  // the pre-parse's unit while its parse runs
  try {
    if (Is_Being_Loaded(Names, Location.Kind)) {
      Log::Write("??? Library.Add - " + Image_Of(Names) + " is being loaded");
      return nullptr;
    }
    if (Active.size() >= Deepest_Load) throw Bound_Storage_Error("Library.Add: loads nested too deeply");
    Load_Registration Registration(Names, Location.Kind);

    Data::Library_Node* Node = nullptr;
    Data::Unit_Trees::Insert_Or_Find(Names, Unit_Tree, Node);
    if (auto Found = Placeholders.find({Node, Location.Kind}); Found != Placeholders.end()) {
      if (!Found->second.Failed && Is_Same_File(*Entry_Of(Found->second.Unit), Location)) {
        return Found->second.Unit;
      }
      Superseded.push_back(Found->second.Unit);
      Placeholders.erase(Found);
    }
    Data::Unit_Type* Replaced = nullptr;
    if (Node->Unit != nullptr) {
      if (Location.Kind == File_Search::File_Kind::Spec_Kind) {
        if (Is_Unchanged_Spec(*Node, Location, Replaced)) return Node->Unit;
      } else {
        Data::Unit_Type* Kept = nullptr;
        if (Is_Unchanged_Body(*Node, Location, Kept, Replaced)) return Kept;
      }
    } else {
      if (auto Found = Unprepared.find(Node); Found != Unprepared.end()) {
        if (Found->second.Generation == Generation && Is_Same_File(*Entry_Of(Found->second.Unit), Location)) {
          return Found->second.Unit;
        }
        Superseded.push_back(Found->second.Unit);
        Unprepared.erase(Found);
      }
    }
    if (Replaced != nullptr) Release(Replaced);

    const Storage::Bucket Bucket = Take_Bucket();
    Pools::Set_Current_Bucket(Bucket);
    Registration.Take(Bucket);
    Library_Entry* Entry = nullptr;
    try {
      Entry = Storage::New<Library_Entry>(Pools::Object_Pool);
      Entry->Node = Node;
      Entry->File = Location.Source->Copy_Into(Pools::Object_Pool);
      Entry->Found = Location.Kind;
      Entry->Path_Index = Location.Path_Index;
      Entry->Write_Time = Location.Time_Stamp;
      Entry->Storage_Mark = Bucket;
      // The file is read through the search's source; the entry keeps a
      // closed copy of it in the unit's bucket.
      Set_Tokens(*Entry, Ada_95::Lexer::Tokens_For(*Location.Source));
    } catch (...) {
      // Nothing refers to the bucket yet (a file that cannot be read, no
      // storage for the scan): its blocks go back to the pool at once.
      Spare_Bucket(Bucket);
      throw;
    }

    const std::uint64_t Lookups_Before = Lookups;
    const Analysis::Pre_Parse_Result Pre_Parse = Analysis::Pre_Parse(*Entry);
    if (Pre_Parse.Unit == nullptr) {
      // A file read into no unit keeps its placeholder, answered again while
      // the file is unchanged, unless its pre-parse depended on other units.
      Data::Unit_Type* Unknown = Data::New_Unknown_Library(Entry);
      Placeholders[{Node, Location.Kind}] = {Unknown, Pre_Parse.Failed || Lookups != Lookups_Before};
      return Unknown;
    }
    Parsed = Pre_Parse.Unit;
    Analysis::Parse(Pre_Parse.Unit, Mode);
    if (Node->Unit == nullptr) Unprepared[Node] = {Pre_Parse.Unit, Generation};
    return Pre_Parse.Unit;
  } catch (const std::exception& X) {
    if (Is_Allocation_Failure()) {
      // The failure fails the request. A unit whose parse it cut short is
      // not kept as analysed: the next request reads its file again.
      if (Parsed != nullptr) Release_Quietly(Parsed);
      throw;
    }
    Log::Write_Exception("??? Library.Add", X);
  } catch (...) {
    Log::Write("??? Library.Add");
  }
  return nullptr;
}

// -- The lookups ----------------------------------------------------------------------

Data::Unit_Type* Loaded_Unit(const Compound_Names::Name_Array& Names) {
  const Data::Unit_Trees::Node* Node = Data::Unit_Trees::Find(Names, Unit_Tree);
  return Node == nullptr ? nullptr : Node->Element.Unit;
}

class Own_Loader final : public Unit_Lookup {
 public:
  Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Names) override {
    ++Lookups;
    if (Data::Unit_Type* Unit = Loaded_Unit(Names)) return Unit;
    const File_Search::Source_Location Location =
        File_Search::Locate_Unit(Names, File_Search::File_Kind::No_Kind);
    switch (Location.Kind) {
      case File_Search::File_Kind::Spec_Kind:
        Log::Write("+++ add Library Unit - " + Image_Of(Names));
        return Add(Names, Location);
      case File_Search::File_Kind::Body_Kind:
        Log::Write("+++ add Main Body - " + Image_Of(Names));
        return Add(Names, Location);
      default:
        Log::Write("### add Library Unit - " + Image_Of(Names) + " not found");
        return nullptr;
    }
  }

  Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Names) override {
    ++Lookups;
    if (Data::Unit_Type* Unit = Loaded_Unit(Names)) return Unit;
    const File_Search::Source_Location Location =
        File_Search::Locate_Unit(Names, File_Search::File_Kind::Spec_Kind);
    if (Location.Kind == File_Search::File_Kind::Spec_Kind) {
      Log::Write("+++ add Library Spec - " + Image_Of(Names));
      return Add(Names, Location);
    }
    Log::Write("--- add Library Spec - " + Image_Of(Names) + " not found");
    return nullptr;
  }
};

Own_Loader The_Loader;

}  // namespace

Unit_Lookup& Loader() { return The_Loader; }

void Begin_Request() {
  ++Generation;
  std::vector<Data::Unit_Type*> Replaced;
  Replaced.swap(Superseded);
  for (Data::Unit_Type* Unit : Replaced) {
    try {
      Drop(Unit);
    } catch (const std::exception& X) {
      Log::Write_Exception("??? Library.Begin_Request", X);
    }
  }
}

void Initialize(Language_Mode New_Mode) {
  Mode = New_Mode;
  Ada_95::Lexer::Set_Language_Mode(New_Mode);
  Data::Reset_Predefined();
}

void Clear() {
  Analysis::Forget_Operand_Type();
  Data::Release_Predefined();
  Ada_95::Lexer::Release_Tokens();
  Data::Unit_Trees::Clear(Unit_Tree);
  // The name table is empty again: the vocabulary of the mode in force is
  // entered at once, so the library can lex after a clear.
  Ada_95::Lexer::Set_Language_Mode(Mode);
  Placeholders.clear();
  Unprepared.clear();
  Superseded.clear();
  Bucket_Releases.clear();
  Spare_Buckets.clear();
  ++Clears;
}

Data::Unit_Type* Add(const Compound_Names::Name_Array& Names, const File_Search::Source_Location& Location) {
  if (Location.Source == nullptr) throw Constraint_Error("Library.Add: a location without a source");
  if (Location.Path_Index == 0) {
    Log::Write("??? Library.Add - Unknown Location of File: " + std::string(Location.Source->Name()));
    return nullptr;
  }
  if (Location.Kind == File_Search::File_Kind::No_Kind) {
    Log::Write("??? Library.Add - file for " + Image_Of(Names) + " not found");
    return nullptr;
  }
  const Bucket_Keeper Keeper;
  Pools::Use_Default_Bucket();
  return Parse_Unit(Names, Location);
}

Data::Unit_Type* Added(const Ada_95::Source::Object& File) {
  const File_Search::Source_Location Location = File_Search::Locate_File(File);
  if (Location.Kind == File_Search::File_Kind::No_Kind) return nullptr;
  try {
    Log::Write("+++ add File - " + std::string(File.Name()));
    const File_Search::Unit_File Parts = File_Search::Unit_Of_File(File.Name());
    return Add(Parts.Parts, Location);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("??? Library.Added", X);
  }
  return nullptr;
}

Data::Unit_Type* Body_Of(Data::Unit_Type* Unit) {
  try {
    auto* Declaration = Data::As<Data::Unit_Declaration>(Unit);
    if (Declaration == nullptr) return Unit;
    if (Declaration->Body != nullptr) return Declaration->Body;
    const Library_Entry* Entry = Entry_Of(Unit);
    if (Entry == nullptr || Entry->Node == nullptr) throw Constraint_Error("Library.Body_Of: no library unit");
    const Compound_Names::Name_Array Names(Entry->Node->Unit_Name);
    const File_Search::Source_Location Location =
        File_Search::Locate_Unit(Names, File_Search::File_Kind::Body_Kind);
    if (Location.Kind != File_Search::File_Kind::Body_Kind) return nullptr;
    Log::Write("+++ add Library Body - " + Image_Of(Names));
    return Add(Names, Location);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("??? Library.Body_Of", X);
  }
  return nullptr;
}

Library_Entry* Entry_Of(const Data::Unit_Type* Unit) {
  if (Unit == nullptr) throw Constraint_Error("Library.Entry_Of: no unit");
  return Data::Library_Entry_Of(Unit);
}

void Clear_Marks(Data::Unit_Trees::Node* Root) {
  Data::Visit_In_Order(Root, [](Data::Unit_Trees::Node& N) {
    N.Element.Visit_Mark = false;
    return false;
  });
}

void Invalidate_Dependants(Data::Unit_Type* Changed) {
  Data::Visit_In_Order(Unit_Tree, [](Data::Unit_Trees::Node& N) {
    N.Element.Invalid_Mark = false;
    return false;
  });
  if (Library_Entry* Own = Entry_Of(Changed); Own != nullptr && Own->Node != nullptr) {
    Own->Node->Invalid_Mark = true;
  }
  // Units whose dependants are still to be looked for; what is dropped is
  // released once the walk is over, so the walk reads no released storage.
  std::vector<Data::Unit_Type*> Pending{Changed};
  std::vector<Data::Unit_Type*> Dropped;
  std::vector<Data::Unit_Type*> Lost_Bodies;
  while (!Pending.empty()) {
    Data::Unit_Type* Current = Pending.back();
    Pending.pop_back();
    Data::Visit_In_Order(Unit_Tree, [&](Data::Unit_Trees::Node& N) {
      Data::Library_Node& Node = N.Element;
      Data::Unit_Type* U = Node.Unit;
      if (Node.Invalid_Mark || U == nullptr) return false;
      // Instantiations and renamings are units like the others: dropped
      // when they depend on Current, with their own dependants.
      if (Is_In_Progress(Entry_Of(U)->Storage_Mark)) return false;
      if (Data::Is_Imported(Current, U)) {
        Node.Invalid_Mark = true;
        Pending.push_back(U);
        Dropped.push_back(U);
      } else if (auto* Declaration = Data::As<Data::Unit_Declaration>(U)) {
        Data::Unit_Type* Body = Declaration->Body;
        if (Body != nullptr && !Is_In_Progress(Entry_Of(Body)->Storage_Mark) && Data::Is_Imported(Current, Body)) {
          Declaration->Body = nullptr;
          Lost_Bodies.push_back(Body);
        }
      }
      return false;
    });
  }
  for (Data::Unit_Type* Body : Lost_Bodies) Release(Body);
  for (Data::Unit_Type* U : Dropped) Release(U);
}

Storage_Stamp Stamp_Of(const Library_Entry& Entry) {
  const auto Found = Bucket_Releases.find(Entry.Storage_Mark);
  return {Entry.Storage_Mark, Found == Bucket_Releases.end() ? 0 : Found->second, Clears};
}

bool Is_Live(const Storage_Stamp& Stamp) {
  if (Stamp.Bucket == nullptr || Stamp.Clears != Clears) return false;
  const auto Found = Bucket_Releases.find(Stamp.Bucket);
  return (Found == Bucket_Releases.end() ? 0 : Found->second) == Stamp.Releases;
}

std::uint64_t Release_Count() { return Releases; }
std::uint64_t Clear_Count() { return Clears; }

}  // namespace Library
