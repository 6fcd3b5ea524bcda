// Package Library: the unit library, as the declaration model sees it.
//
// The model loads the library units that a unit names (its parent, the units
// of its with clauses, the specification of a body, the predefined packages
// it needs) through Unit_For and Spec_Unit_For, and keeps a unit's context
// and dependencies in the library's per-unit record, Library_Entry.
//
// Lookups go to the installed Unit_Lookup: the library's own loader once it
// is set up, a prepared table in the model's tests. With none installed every
// lookup answers null. Lookups never raise: an exception inside is logged
// with "??? Library.Unit_For" and gives null.
//
// Initialize and Clear start the library afresh: the server calls them when
// a client sets a new search path.
//
// The loader (Loader (), installed by main) keeps every analysed unit, one
// per file, in Unit_Tree. Added, Unit_For, Spec_Unit_For and Body_Of find
// the file a request needs and hand it to Add, which lexes, pre-parses and
// parses it in a bucket of its own (made current only for the length of the
// load; loads nest inside parses) unless the loaded unit is unchanged (same
// file, same write time). A specification read again drops, walking without
// recursion, every unit that depends on it, in turn with its dependants.
// Every release of a unit goes through one helper, which counts releases per
// bucket; with the count of clears this tells a holder of a unit's token
// whether that token still exists (Storage_Stamp).
#pragma once

#include <cstdint>

#include "platform/storage.hpp"
#include "source/ada_95-source.hpp"
#include "source/compound_names.hpp"
#include "source/file_search.hpp"
#include "source/keywords.hpp"

namespace Ada_95::Token {
class Object;
class Line_Object;
class Error_Object;
namespace Data {
class Unit_Type;
struct Library_Node;
struct Context;
namespace Unit_Trees {
struct Node;
}
}  // namespace Data
}  // namespace Ada_95::Token

namespace Library {

namespace Data = Ada_95::Token::Data;

// The library's record of one loaded unit: made before the unit's file is
// pre-parsed and handed to the library unit's constructor, which keeps a
// reference to it (Data::Library_Entry_Of). It lives in the unit's bucket of
// Pools::Object_Pool and goes with it.
struct Library_Entry {
  Data::Library_Node* Node = nullptr;          // the unit's node in the library tree
  Ada_95::Source::Object* File = nullptr;      // the source that was analysed
  File_Search::File_Kind Found = File_Search::File_Kind::No_Kind;  // specification or body
  std::uint8_t Path_Index = 0;                 // the search-path list, 1 .. 3
  Ada_95::Source::Time Write_Time = 0;         // last-write time when located
  Storage::Bucket Storage_Mark = nullptr;      // the unit's bucket
  Ada_95::Token::Object* First_Token = nullptr;
  Ada_95::Token::Object* Last_Token = nullptr;
  Ada_95::Token::Line_Object* Last_Line = nullptr;
  Ada_95::Token::Error_Object* Error = nullptr;  // first error token, or null
  Data::Unit_Trees::Node* Depends_On = nullptr;  // units this unit depends on
  Data::Context* Context = nullptr;            // with-clause context, set by the model
};

// Where Unit_For and Spec_Unit_For look units up.
class Unit_Lookup {
 public:
  virtual ~Unit_Lookup() = default;
  // The unit of that dotted name, loading it when needed; null when none.
  virtual Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name) = 0;
  // As Unit_For, but a unit not yet loaded is taken from a specification only.
  virtual Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) = 0;
};

// Makes Lookup (null: none) the target of the lookups; returns the one it
// replaces.
Unit_Lookup* Install(Unit_Lookup* Lookup);

// The library unit of a dotted name (one element per component), or null.
// Never raises.
Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name);

// The unit of that name, a specification when not loaded yet, or null.
// Never raises.
Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name);

// Unit_For of "Standard", "System", "Ada.Tags" and "Ada.Exceptions". Nothing
// is cached: every call asks Unit_For again.
Data::Unit_Type* Standard_Unit();
Data::Unit_Type* System_Unit();
Data::Unit_Type* Ada_Tags_Unit();
Data::Unit_Type* Ada_Exceptions_Unit();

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
// without a source raises Constraint_Error; every other failure is logged
// ("??? Library.Add") and gives null. The caller's current bucket is current
// again on return.
Data::Unit_Type* Add(const Compound_Names::Name_Array& Names, const File_Search::Source_Location& Location);

// Marks the start of a client's request. A file whose unit's parse stopped
// before its context was prepared is read again at each request (its earlier
// storage released first), but once only within one request.
void Begin_Request();

// The unit of the file File (found on the search paths, analysed when new
// or changed), or null when the file is not found. A failure of the search
// raises; a failure after it is logged ("??? Library.Added") and gives null.
Data::Unit_Type* Added(const Ada_95::Source::Object& File);

// The body of a library unit: Unit itself when it is no declaration, its
// loaded body, else the body file analysed; null when there is none.
// Never raises ("??? Library.Body_Of").
Data::Unit_Type* Body_Of(Data::Unit_Type* Unit);

// Data::Library_Entry_Of (Unit); Constraint_Error for a null Unit.
Library_Entry* Entry_Of(const Data::Unit_Type* Unit);

// Visit_Mark := False in every node of the tree Root.
void Clear_Marks(Data::Unit_Trees::Node* Root);

// Drops every loaded unit that depends on Changed (its parent, or one of its
// dependencies), in turn with its own dependants; a unit that does not
// depend on it but whose body does loses only its body. Changed itself stays.
void Invalidate_Dependants(Data::Unit_Type* Changed);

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
