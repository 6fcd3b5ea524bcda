// Package Library: the unit library.
//
// The model declares what it needs of the library (its per-unit record
// Library_Entry, the lookups Unit_For and Spec_Unit_For, the installable
// Unit_Lookup) in declarations/ada_95-token-data-library.hpp; this package
// implements it and makes those names its own.
//
// Initialize and Clear start the library afresh: the server calls them when
// a client sets a new search path.
//
// The loader (Loader (), installed by main) keeps every analysed unit, one
// per file, in Unit_Tree. Added, Unit_For, Spec_Unit_For and Body_Of find
// the file a request needs and hand it to Add, which lexes, pre-parses and
// parses it in a bucket of its own (made current only for the length of the
// load; loads nest inside parses) unless the loaded unit is unchanged (same
// file, same write time). A unit read again drops every loaded unit that
// links into it, in turn. One rule releases storage: a bucket goes only with
// every loaded unit that keeps a link into it, and only while no load is
// under way (library-release.cpp). Releases are counted per bucket; with
// the count of clears this tells a holder of a unit's token whether that
// token still exists (Storage_Stamp).
//
// The protocol's handlers (server/) use the library; the library uses none
// of them. Layout: this header is the package; the sources of
// server/library/ share their state through library-state.hpp, which no
// other source includes:
//   library.cpp          Initialize, Clear, Entry_Of, Units_By_Name,
//                        Clear_Marks
//   library-loading.cpp  the loader's lookups, Added, Body_Of and Add (one
//                        load: guards of nesting, bucket, tokens, analysis)
//   library-changes.cpp  the change test made before a file is read
//                        (unchanged units, placeholders, units without a
//                        context)
//   library-release.cpp  the release rule: a unit's dependants, Drop,
//                        Begin_Request
//   library-storage.cpp  the buckets of units and the storage stamps
//   library-analysis.*   Library.Analysis, the pre-parser and parser of a load
//
// Module state, unguarded: one thread serves everything.
#pragma once

#include <vector>

#include "declarations/ada_95-token-data-library.hpp"
#include "source/keywords.hpp"

namespace Library {

namespace Data = Ada_95::Token::Data;

// The model's view of the library, under the library's names.
using Data::Library::Ada_Exceptions_Unit;
using Data::Library::Ada_Tags_Unit;
using Data::Library::Install;
using Data::Library::Set_Tokens;
using Data::Library::Tokens_Of;
using Data::Library::Library_Entry;
using Data::Library::Spec_Unit_For;
using Data::Library::Standard_Unit;
using Data::Library::System_Unit;
using Data::Library::Unit_For;
using Data::Library::Unit_Lookup;

// The library's own lookup, installed by main at start-up (Install).
Unit_Lookup& Loader();

// Every unit name that a load has reached, ordered by expanded name
// (Data::Unit_Trees); null while the library is empty.
inline Data::Unit_Trees::Node* Unit_Tree = nullptr;

// The language mode of the last Initialize; every parse runs in it.
inline Language_Mode Mode = 0;

// Prepares the library for analyses in Mode: the reserved words and attribute
// names of the mode (the name table must be empty), and the predefined
// environment. Loaded units stay.
void Initialize(Language_Mode Mode);

// Drops every unit and all analysis storage: the parser's last operand type
// and the predefined environment are forgotten, the name tables and both
// pools are reset, and the unit tree is emptied. The vocabulary of Mode is
// then entered again, so files can be lexed after a clear (Initialize enters
// it afresh for its own mode).
void Clear();

// -- Loading ------------------------------------------------------------------

// Loads the unit Names from the file of Location unless the loaded one is
// unchanged; the unit that now stands for that file, or null. A location
// without a source raises Constraint_Error and an allocation failure
// (Pass_Allocation_Failure) propagates, so the request fails; every other
// failure, the library's bound on nested loads included, is logged
// ("??? Library.Add") and gives null. The caller's current bucket is current
// again on return.
Data::Unit_Type* Add(const Compound_Names::Name_Array& Names, const File_Search::Source_Location& Location);

// Marks the start of a client's request. A file whose unit's parse stopped
// before its context was prepared is read again at each request, but once
// only within one request; a file read into no unit is read again when it
// changed (or at every load, when its pre-parse asked for other units). The
// units such a read replaced, the units dropped while a load was under way
// and the units whose loading the bound on nested loads cut short are
// released here, when no load is under way, with every unit that links
// into them; so are the units whose file changed on disk since it was read,
// and the units that looked for a unit and did not find it when a file of
// that unit has appeared since, as the search's change notices tell
// (library-changes.cpp), so that no answer comes from an old reading of a
// file or from a reading made while a file was missing.
void Begin_Request();

// The unit of the file File (found on the search paths, analysed when new
// or changed), or null when the file is not found. A failure of the search
// raises, and so does an allocation failure; any other failure after it is
// logged ("??? Library.Added") and gives null.
Data::Unit_Type* Added(const Ada_95::Source::Object& File);

// The body of a library unit: Unit itself when it is no declaration, its
// loaded body, else the body file analysed; null when there is none.
// Raises only an allocation failure; any other failure is logged
// ("??? Library.Body_Of") and gives null.
Data::Unit_Type* Body_Of(Data::Unit_Type* Unit);

// Data::Library_Entry_Of (Unit); Constraint_Error for a null Unit.
Library_Entry* Entry_Of(const Data::Unit_Type* Unit);

// The error that stands for Unit's: along the units each was blocked by
// (Library_Entry::Blocked_By: a parent, a specification or Standard that
// could not be used), the first that was not blocked, when it is loaded:
// its first error, or the error of a file that holds no unit
// (Library_Entry::No_Unit); else Unit's own first error. So a unit is not
// blamed for the failure of a unit it needs. Unit: the unit whose list or
// file holds the error. Constraint_Error for a null Unit.
struct Failure {
  const Data::Unit_Type* Unit;
  Ada_95::Token::Error_Object* Error;  // null: none
};
Failure Failure_Of(const Data::Unit_Type* Unit);

// The units of the library tree (the nodes that hold one) in the order of
// their expanded names, compared component by component without regard to
// case: the same order in every run. The tree's own order is that of the
// names' identities, which follow the order in which names were first met.
// With_Errors_Only: only the units whose entry holds an error (so the error
// lines of a request sort the few units that have one, not every unit).
std::vector<Data::Unit_Type*> Units_By_Name(bool With_Errors_Only = false);

// Visit_Mark := False in every node of the tree Root.
void Clear_Marks(Data::Unit_Trees::Node* Root);

// -- Lifetimes of a unit's storage ----------------------------------------------

// What a holder of a unit's token keeps to know whether the token still
// exists: the unit's bucket, the releases of that bucket and the clears of
// the library at the time.
struct Storage_Stamp {
  Storage::Bucket Bucket = nullptr;
  std::uint64_t Releases = 0;
  std::uint64_t Clears = 0;
};

// The stamp of the storage of Entry's unit, now.
Storage_Stamp Stamp_Of(const Library_Entry& Entry);
// True while no release of the bucket and no clear happened since Stamp was
// taken (False for the stamp of no bucket).
bool Is_Live(const Storage_Stamp& Stamp);

// The releases of buckets and the clears of the library so far.
std::uint64_t Release_Count();
std::uint64_t Clear_Count();

}  // namespace Library
