// Package Library: loading. The lookups that the model and the server make
// (Own_Loader's Unit_For and Spec_Unit_For, Added, Body_Of) find the file a
// request needs and hand it to Add, which runs one load: the change test
// (library-changes.cpp), then a bucket of the unit's own made current for
// the entry, the tokens, the pre-parse and the parse (Library::Analysis),
// and the caller's bucket current again on every way out.
//
// Guards of nested loads: a load of a unit name and file kind that an
// enclosing load is loading answers null ("??? Library.Add - NAME is being
// loaded"; "package STANDARD is" names Standard as its parent); a load
// nested deeper than Deepest_Load fails with Bound_Storage_Error (a
// Storage_Error by its image, but no allocation failure) before it takes a
// bucket, and the load that meets it logs it and answers null. The unit
// whose with clause asked then lacks that unit: it is answered for the rest
// of the request, then waits for its release like a replaced read, so the
// next request drops it with every unit that imports it, and a request that
// reaches it analyses it afresh (from itself, within the bound). No answer
// of a later request rests on an analysis that the bound cut short, so
// answers do not depend on the order of requests; the price is that a chain
// deeper than the bound is analysed again by each request that reaches its
// end.
//
// Allocation failures pass every handler that would answer null: the
// request fails. A load that fails so frees its bucket when the scan failed
// (nothing refers to it yet), and releases its unit when the parse was cut
// short, so the next request reads the file again.
#include <exception>
#include <string>

#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library-state.hpp"
#include "server/library/library.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace Library {

namespace {

std::string Image_Of(Compound_Names::Name_Span Names) { return Compound_Names::Expanded_Image_Of(Names, '.'); }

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

// Makes a load's reading the one whose marks are noted, for its lifetime.
class Marking_Keeper {
 public:
  explicit Marking_Keeper(Library_Entry* Reading) : Saved_(Data::Library::Set_Marking_Reading(Reading)) {}
  ~Marking_Keeper() { Data::Library::Set_Marking_Reading(Saved_); }
  Marking_Keeper(const Marking_Keeper&) = delete;
  Marking_Keeper& operator=(const Marking_Keeper&) = delete;

 private:
  Library_Entry* Saved_;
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
    if (Data::Unit_Type* Unchanged = Unchanged_Unit(*Node, Location)) return Unchanged;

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
      Entry->Version = Location.Version;
      Entry->Storage_Mark = Bucket;
      Entry->Reading = ++Readings;
      // The file is read through the search's source; the entry keeps a
      // closed copy of it in the unit's bucket.
      Set_Tokens(*Entry, Ada_95::Lexer::Tokens_For(*Location.Source));
    } catch (...) {
      // Nothing refers to the bucket yet (a file that cannot be read, no
      // storage for the scan): its blocks go back to the pool at once.
      Spare_Bucket(Bucket);
      throw;
    }

    const Marking_Keeper Marking(Entry);
    const std::uint64_t Lookups_Before = Lookups;
    const Analysis::Pre_Parse_Result Pre_Parse = Analysis::Pre_Parse(*Entry);
    if (Pre_Parse.Unit == nullptr) {
      // A file read into no unit keeps its placeholder, answered again while
      // the file is unchanged, unless its pre-parse depended on other units.
      Data::Unit_Type* Unknown = Data::New_Unknown_Library(Entry);
      Loaded.emplace(Unknown, Bucket);
      Placeholders[{Node, Location.Kind}] = {Unknown, Pre_Parse.Failed || Lookups != Lookups_Before};
      Release_Misses_Of(Names, Location.Kind);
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
    Release_Misses_Of(Names, Location.Kind);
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

// The innermost load under way looked for the unit Names in files of Kind
// and got nothing: it is read again when such a file appears (Misses). A
// file of that kind being loaded (a unit that names itself as its parent)
// is there: no miss. Null.
Data::Unit_Type* Missed(const Compound_Names::Name_Array& Names, File_Search::File_Kind Kind) {
  if (Active.empty() || Active.back().Bucket == nullptr) return nullptr;
  for (const Active_Load& Load : Active) {
    if (Load.Names == Names && (Kind == File_Search::File_Kind::No_Kind || Load.Kind == Kind)) return nullptr;
  }
  Note_Miss(Active.back().Bucket, {Names, Kind});
  return nullptr;
}

// A unit the tree holds is answered without a look at its file; otherwise
// its file is located and loaded.
class Own_Loader final : public Unit_Lookup {
 public:
  Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Names) override {
    ++Lookups;
    if (Data::Unit_Type* Unit = Loaded_Unit(Names)) return Unit;
    const File_Search::Source_Location Location =
        File_Search::Locate_Unit(Names, File_Search::File_Kind::No_Kind);
    Data::Unit_Type* Unit = nullptr;
    switch (Location.Kind) {
      case File_Search::File_Kind::Spec_Kind:
        Log::Write("+++ add Library Unit - " + Image_Of(Names));
        Unit = Add(Names, Location);
        break;
      case File_Search::File_Kind::Body_Kind:
        Log::Write("+++ add Main Body - " + Image_Of(Names));
        Unit = Add(Names, Location);
        break;
      default:
        Log::Write("### add Library Unit - " + Image_Of(Names) + " not found");
        break;
    }
    return Unit != nullptr ? Unit : Missed(Names, File_Search::File_Kind::No_Kind);
  }

  Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Names) override {
    ++Lookups;
    if (Data::Unit_Type* Unit = Loaded_Unit(Names)) return Unit;
    const File_Search::Source_Location Location =
        File_Search::Locate_Unit(Names, File_Search::File_Kind::Spec_Kind);
    Data::Unit_Type* Unit = nullptr;
    if (Location.Kind == File_Search::File_Kind::Spec_Kind) {
      Log::Write("+++ add Library Spec - " + Image_Of(Names));
      Unit = Add(Names, Location);
    } else {
      Log::Write("--- add Library Spec - " + Image_Of(Names) + " not found");
    }
    return Unit != nullptr ? Unit : Missed(Names, File_Search::File_Kind::Spec_Kind);
  }
};

Own_Loader The_Loader;

}  // namespace

Unit_Lookup& Loader() { return The_Loader; }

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

}  // namespace Library
