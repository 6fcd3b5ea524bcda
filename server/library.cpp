#include "server/library.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// A load in progress: the unit name and the kind of file being loaded, the
// bucket it took (null until then), and whether a load it asked for was
// refused by the bound on nesting (its unit is then incomplete).
struct Active_Load {
  Compound_Names::Name_Array Names;
  File_Search::File_Kind Kind;
  Storage::Bucket Bucket = nullptr;
  bool Cut_Short = false;
};
std::vector<Active_Load> Active;

// Every unit that holds a bucket, with its bucket: the units the nodes hold,
// the bodies of specifications, placeholders, units without a context, and
// units waiting for their release. The release rule is decided over these,
// not over the nodes: a node stands for one unit while earlier reads of its
// file may still hold storage that other units refer to.
std::unordered_map<Data::Unit_Type*, Storage::Bucket> Loaded;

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

// Units whose release waits for the next request (Begin_Request), when no
// load is under way: placeholders and units without a context that a later
// read of their file replaced, units dropped while a load was under way, and
// units whose loading the bound on nesting cut short (kept for the rest of
// the request that loaded them, then analysed again when next asked for).
std::vector<Data::Unit_Type*> Waiting;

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

// -- The release rule ----------------------------------------------------------------
//
// A unit's bucket is released only together with every loaded unit that
// keeps a link into it, and only while no load is under way (a parse in
// progress holds units that it has not recorded as imports yet). A unit
// keeps links into its parent unit, into the units of its with clauses and
// its ancestors' (Depends_On), into its specification when it is a body;
// a body is taken as linked to the specification that holds it; and every
// unit may refer to a unit that lent a predefined declaration (Boolean,
// Tag, Exception_Occurrence, Address) without importing it. Units dropped
// while a load is under way are detached at once (no lookup finds them)
// and released, with what links into them then, when the next request
// begins.

bool Is_Load_Under_Way() {
  for (const Active_Load& Load : Active) {
    if (Load.Bucket != nullptr) return true;
  }
  return false;
}

// For each loaded unit, the loaded units that keep a link into it.
using Importer_Map = std::unordered_map<const Data::Unit_Type*, std::vector<Data::Unit_Type*>>;
Importer_Map Importers_Of_Loaded_Units() {
  Importer_Map Importers;
  for (const auto& [Unit, Bucket] : Loaded) {
    const auto Link = [&Importers, U = Unit](const Data::Unit_Type* Into) {
      if (Into != nullptr && Into != U) Importers[Into].push_back(U);
    };
    Link(Unit->Parent);
    if (const auto* Body = Data::As<Data::Unit_Body>(Unit)) Link(Body->Specification);
    if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration != nullptr) {
      if (Declaration->Body != nullptr && Declaration->Body != Unit) Importers[Unit].push_back(Declaration->Body);
    }
    Data::Visit_In_Order(Entry_Of(Unit)->Depends_On, [&Link](const Data::Unit_Trees::Node& N) {
      Link(N.Element.Unit);
      return false;
    });
  }
  return Importers;
}

// Units with every loaded unit that keeps a link into one of them, in turn.
std::vector<Data::Unit_Type*> With_Importers(const std::vector<Data::Unit_Type*>& Units) {
  const Importer_Map Importers = Importers_Of_Loaded_Units();
  std::unordered_set<Data::Unit_Type*> Seen;
  std::vector<Data::Unit_Type*> Closure;
  const auto Take = [&](Data::Unit_Type* U) {
    if (Loaded.contains(U) && Seen.insert(U).second) Closure.push_back(U);
  };
  for (Data::Unit_Type* U : Units) Take(U);
  for (std::size_t I = 0; I < Closure.size(); ++I) {
    if (Data::Lends_Predefined(Closure[I])) {
      for (const auto& [U, Bucket] : Loaded) Take(U);
      break;
    }
    if (const auto Found = Importers.find(Closure[I]); Found != Importers.end()) {
      for (Data::Unit_Type* U : Found->second) Take(U);
    }
  }
  return Closure;
}

// Nothing finds Unit any more: not its node, not its specification, not the
// placeholders or the units without a context. Its storage stays.
void Detach(Data::Unit_Type* Unit) {
  if (auto* Body = Data::As<Data::Unit_Body>(Unit)) {
    if (auto* Spec = Data::As<Data::Unit_Declaration>(Body->Specification); Spec != nullptr && Spec->Body == Body) {
      Spec->Body = nullptr;
    }
  }
  const Library_Entry& Entry = *Entry_Of(Unit);
  if (auto Found = Unprepared.find(Entry.Node); Found != Unprepared.end() && Found->second.Unit == Unit) {
    Unprepared.erase(Found);
  }
  if (auto Found = Placeholders.find({Entry.Node, Entry.Found}); Found != Placeholders.end() && Found->second.Unit == Unit) {
    Placeholders.erase(Found);
  }
  if (Entry.Node != nullptr && Entry.Node->Unit == Unit) Entry.Node->Unit = nullptr;
}

// Releases the buckets of Units, a set closed under the links (With_Importers).
// Checked first: when one of them is being loaded, nothing changes.
void Release_All(const std::vector<Data::Unit_Type*>& Units) {
  std::vector<Storage::Bucket> Buckets;
  for (Data::Unit_Type* U : Units) {
    const Storage::Bucket Bucket = Entry_Of(U)->Storage_Mark;
    if (Is_In_Progress(Bucket)) throw Program_Error("Library: release of a unit being loaded");
    Buckets.push_back(Bucket);
  }
  for (Data::Unit_Type* U : Units) Detach(U);
  const std::unordered_set<const Data::Unit_Type*> Released(Units.begin(), Units.end());
  std::erase_if(Waiting, [&Released](const Data::Unit_Type* U) { return Released.contains(U); });
  for (std::size_t I = 0; I < Units.size(); ++I) {
    Loaded.erase(Units[I]);
    Data::Forget_Unit(Units[I]);
    Spare_Bucket(Buckets[I]);
    ++Bucket_Releases[Buckets[I]];
    ++Releases;
  }
  Analysis::Forget_Operand_Type();
}

// Drops Units with every loaded unit that keeps a link into one of them:
// released now when no load is under way, else detached now and released
// when the next request begins.
void Drop(const std::vector<Data::Unit_Type*>& Units) {
  if (Is_Load_Under_Way()) {
    for (Data::Unit_Type* U : Units) {
      Detach(U);
      Waiting.push_back(U);
    }
    return;
  }
  Release_All(With_Importers(Units));
}

// Drop, for a unit whose load failed: a failure of the release itself
// changes nothing of the failure being reported.
void Drop_Quietly(Data::Unit_Type* Unit) noexcept {
  try {
    Drop({Unit});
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

Data::Unit_Type* Parse_Unit(const Compound_Names::Name_Array& Names,
                            const File_Search::Source_Location& Location) {
  Data::Unit_Type* Parsed = nullptr;  // the pre-parse's unit while its parse runs
  try {
    if (Is_Being_Loaded(Names, Location.Kind)) {
      Log::Write("??? Library.Add - " + Image_Of(Names) + " is being loaded");
      return nullptr;
    }
    if (Active.size() >= Deepest_Load) {
      // The enclosing load goes on without this unit: its own unit is not
      // kept beyond the present request.
      Active.back().Cut_Short = true;
      throw Bound_Storage_Error("Library.Add: loads nested too deeply");
    }
    Load_Registration Registration(Names, Location.Kind);

    Data::Library_Node* Node = nullptr;
    Data::Unit_Trees::Insert_Or_Find(Names, Unit_Tree, Node);
    if (auto Found = Placeholders.find({Node, Location.Kind}); Found != Placeholders.end()) {
      if (!Found->second.Failed && Is_Same_File(*Entry_Of(Found->second.Unit), Location)) {
        return Found->second.Unit;
      }
      Waiting.push_back(Found->second.Unit);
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
        Waiting.push_back(Found->second.Unit);
        Unprepared.erase(Found);
      }
    }
    // The replaced unit goes with every unit that links into it (its body,
    // its children, the units that import it, in turn).
    if (Replaced != nullptr) Drop({Replaced});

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
      Loaded.emplace(Unknown, Bucket);
      Placeholders[{Node, Location.Kind}] = {Unknown, Pre_Parse.Failed || Lookups != Lookups_Before};
      return Unknown;
    }
    Parsed = Pre_Parse.Unit;
    Loaded.emplace(Parsed, Bucket);
    Analysis::Parse(Pre_Parse.Unit, Mode);
    if (Node->Unit == nullptr) Unprepared[Node] = {Pre_Parse.Unit, Generation};
    // A unit that lacks a unit the bound on nesting refused is answered for
    // the rest of this request, then dropped with its importers and
    // analysed again when a request reaches it.
    if (Active.back().Cut_Short) Waiting.push_back(Pre_Parse.Unit);
    return Pre_Parse.Unit;
  } catch (const std::exception& X) {
    if (Is_Allocation_Failure()) {
      // The failure fails the request. A unit whose parse it cut short is
      // not kept as analysed: the next request reads its file again.
      if (Parsed != nullptr) Drop_Quietly(Parsed);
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
  if (Waiting.empty()) return;
  std::vector<Data::Unit_Type*> Units;
  Units.swap(Waiting);
  try {
    Drop(Units);
  } catch (const std::exception& X) {
    Log::Write_Exception("??? Library.Begin_Request", X);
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
  Loaded.clear();
  Waiting.clear();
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
