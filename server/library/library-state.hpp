// Package Library, inside: the state that the library's sources share and
// the operations one of them offers the others. Only the sources of
// server/library/ include this header; everything else reaches the library
// through server/library/library.hpp.
//
// Module state, unguarded: one thread serves everything. Clear (library.cpp)
// empties it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/storage.hpp"
#include "server/library/library.hpp"
#include "source/compound_names.hpp"
#include "source/file_search.hpp"

namespace Library {

// -- The loader's state -------------------------------------------------------------

// Loads nested deeper than this fail with a Bound_Storage_Error, handled by
// the load that meets it.
inline constexpr std::size_t Deepest_Load = 256;

// A load in progress: the unit name and the kind of file being loaded, the
// bucket it took (null until then), and whether a load it asked for was
// refused by the bound on nesting (its unit is then incomplete).
struct Active_Load {
  Compound_Names::Name_Array Names;
  File_Search::File_Kind Kind;
  Storage::Bucket Bucket = nullptr;
  bool Cut_Short = false;
};
// The loads in progress, the innermost last.
inline std::vector<Active_Load> Active;

// Every unit that holds a bucket, with its bucket: the units the nodes hold,
// the bodies of specifications, placeholders, units without a context, and
// units waiting for their release. The release rule is decided over these,
// not over the nodes: a node stands for one unit while earlier reads of its
// file may still hold storage that other units refer to.
inline std::unordered_map<Data::Unit_Type*, Storage::Bucket> Loaded;

// Numbers the readings (Library_Entry::Reading): the last one given; never
// reset, so a number names one reading of one file for the server's life.
inline std::uint64_t Readings = 0;

// Counts requests (Begin_Request): a unit left without a context by a load of
// the present request is not read again for it.
inline std::uint64_t Generation = 0;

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
inline std::unordered_map<Placeholder_Key, Placeholder, Placeholder_Hash> Placeholders;

// A unit whose parse ended before its context was prepared (the node does
// not hold it), with the generation of its load.
struct Unprepared_Unit {
  Data::Unit_Type* Unit;
  std::uint64_t Generation;
};
inline std::unordered_map<const Data::Library_Node*, Unprepared_Unit> Unprepared;

// Units whose release waits for the next request (Begin_Request), when no
// load is under way: placeholders and units without a context that a later
// read of their file replaced, units dropped while a load was under way, and
// units whose loading the bound on nesting cut short (kept for the rest of
// the request that loaded them, then analysed again when next asked for).
inline std::vector<Data::Unit_Type*> Waiting;

// Lookups made by the loader, so that a pre-parse that asked for another
// unit (a parent) is known.
inline std::uint64_t Lookups = 0;

// The unit names that loads looked for and did not get (no file, or none
// they could read: a with clause, a parent, a body's specification), with
// the kind of file looked for: when a file of such a name appears, the units
// that missed it are read again. Kept both ways: by the bucket of the load
// that looked (Misses), and by the missed name and kind, with the buckets
// that missed it (Missers), so that a load of a unit finds the units that
// missed its own name without a look at any other miss. Noted by Note_Miss,
// forgotten with the bucket (Forget_Misses, from Spare_Bucket and
// Release_Misses_Of) and at Clear.
struct Missed_Unit {
  Compound_Names::Name_Array Names;
  File_Search::File_Kind Kind;
  bool operator==(const Missed_Unit&) const = default;
};
struct Missed_Unit_Hash {
  std::size_t operator()(const Missed_Unit& Miss) const noexcept {
    std::size_t Hash = static_cast<std::size_t>(Miss.Kind);
    for (const Compound_Names::Name Name : Miss.Names) {
      Hash = Hash * 1000003u ^ static_cast<std::size_t>(static_cast<std::uint32_t>(Name->Id));
    }
    return Hash;
  }
};
inline std::unordered_map<Storage::Bucket, std::vector<Missed_Unit>> Misses;
inline std::unordered_map<Missed_Unit, std::unordered_set<Storage::Bucket>, Missed_Unit_Hash> Missers;

// The load that took Bucket looked for Miss and did not get it; noted once.
void Note_Miss(Storage::Bucket Bucket, const Missed_Unit& Miss);

// Forgets the misses of the load that took Bucket.
void Forget_Misses(Storage::Bucket Bucket);

// -- The storage of units (library-storage.cpp) ---------------------------------------

// The releases of each bucket, of all buckets, and the clears of the library.
inline std::unordered_map<Storage::Bucket, std::uint64_t> Bucket_Releases;
inline std::uint64_t Releases = 0;
inline std::uint64_t Clears = 0;

// Buckets of released units, emptied, for the next loads: a unit analysed
// again takes one of them instead of a new bucket record, so neither the
// pool's bucket list nor Bucket_Releases grows with re-analyses. Their
// release counts go on rising, so a stamp of a released unit never matches
// again. Kept by serial (Storage::Serial_Of), never by address: a reset of
// the pools frees the records, and a new one may be made where a spare was.
// Forgotten at Clear (the pools are reset).
inline std::vector<std::uint64_t> Spare_Buckets;

// A spare bucket that is still an empty bucket of the object pool, found by
// its serial (Storage::Bucket_Of: one made before a reset of the pools that
// no Clear followed is no longer there, and is dropped), else a new one.
// The spares are taken newest first.
Storage::Bucket Take_Bucket();

// Bucket's blocks go back to the pool; the bucket waits for the next load.
void Spare_Bucket(Storage::Bucket Bucket);

// -- The release rule and the dependants (library-release.cpp) ------------------------

// A load under way took Bucket for its unit.
bool Is_In_Progress(Storage::Bucket Bucket);

// Drops Units with every loaded unit that keeps a link into one of them:
// released now when no load is under way, else detached now and released
// when the next request begins.
void Drop(const std::vector<Data::Unit_Type*>& Units);

// Drop, for a unit whose load failed: a failure of the release itself
// changes nothing of the failure being reported; it is logged
// ("??? Library.Drop_Quietly").
void Drop_Quietly(Data::Unit_Type* Unit) noexcept;

// -- Change detection (library-changes.cpp) -------------------------------------------

// The change test of a load of Location into Node, made before the file is
// read: the unit that still stands for the file (the load's result), or
// null when the file is to be read, after the reads it replaces were
// dropped or set waiting for their release.
Data::Unit_Type* Unchanged_Unit(Data::Library_Node& Node, const File_Search::Source_Location& Location);

// The loaded units whose file changed on disk since it was read, as far as
// the search's change notices tell (File_Search::Take_Changes): a unit whose
// file a notice named; a unit for which a file of the same name changed
// elsewhere on the lists, or any unit when notices were lost, and whose
// file the search no longer finds as it was read (another file, another
// write time, none). Each is logged ("+++ changed File - " and its file).
// No notice: nothing is looked at. Units whose files the notices cannot
// vouch for (probed directories) are kept, as before.
std::vector<Data::Unit_Type*> Changed_On_Disk(const File_Search::Disk_Changes& Changes);

// The loaded units that looked for a unit and did not get it (Misses), for
// which a file of that unit's name has appeared since, as far as Changes
// tell: a file that a notice named and that the search now finds; when
// notices were lost, any missed unit that the search now finds. Each file
// is logged ("+++ appeared File - " and the file the search finds). Files
// in directories that the index probes are never named: the units that
// missed them are not read again for them.
std::vector<Data::Unit_Type*> Appeared_On_Disk(const File_Search::Disk_Changes& Changes);

// A load has just read the unit Names from a file of Kind (a unit, or a
// placeholder of a file that holds none): the loaded units that missed that
// unit (Misses: a lookup of either kind, or of Kind) are dropped (Drop),
// however the file came to be found (a notice, a probe of a folder that
// sends none, a request that named it), so no unit keeps a reading without
// a unit that is now there. Units whose load is still under way are left
// to it. Logged ("+++ found Missed Unit - " and the unit's name).
void Release_Misses_Of(const Compound_Names::Name_Array& Names, File_Search::File_Kind Kind);

}  // namespace Library
