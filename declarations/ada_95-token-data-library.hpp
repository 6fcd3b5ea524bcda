// Package Ada_95.Token.Data.Library: the unit library as the declaration
// model sees it.
//
// The model loads the library units that a unit names (its parent, the units
// of its with clauses, the specification of a body, the predefined packages
// it needs) through Unit_For and Spec_Unit_For, and keeps a unit's context
// and dependencies in the library's per-unit record, Library_Entry.
//
// The model declares this interface; the unit library
// (server/library/library.hpp) implements it. Lookups go to the installed
// Unit_Lookup: the library's own loader once it is set up, a prepared table
// in the model's tests. With none installed every lookup answers null.
// Lookups raise only an allocation failure (Pass_Allocation_Failure), which
// fails the request; any other exception inside is logged with
// "??? Library.Unit_For" and gives null.
#pragma once

#include <cstdint>

#include "platform/storage.hpp"
#include "source/ada_95-source.hpp"
#include "source/compound_names.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token {
class Object;
class Line_Object;
class Error_Object;
namespace Data {
class Unit_Type;
class Declaration_Type;
struct Library_Node;
struct Context;
namespace Unit_Trees {
struct Node;
}
}  // namespace Data
}  // namespace Ada_95::Token

namespace Ada_95::Token::Data::Library {

// The library's record of one loaded unit: made before the unit's file is
// pre-parsed and handed to the library unit's constructor, which keeps a
// reference to it (Data::Library_Entry_Of). It lives in the unit's bucket of
// Pools::Object_Pool and goes with it.
struct Library_Entry {
  Data::Library_Node* Node = nullptr;          // the unit's node in the library tree
  Ada_95::Source::Object* File = nullptr;      // the source that was analysed
  File_Search::File_Kind Found = File_Search::File_Kind::No_Kind;  // specification or body
  std::uint8_t Path_Index = 0;                 // the search-path list, 1 .. 3
  Ada_95::Source::Version Version;             // the file's version when located
  Storage::Bucket Storage_Mark = nullptr;      // the unit's bucket
  Ada_95::Token::Object* First_Token = nullptr;
  Ada_95::Token::Object* Last_Token = nullptr;
  Ada_95::Token::Line_Object* Last_Line = nullptr;
  Ada_95::Token::Error_Object* Error = nullptr;  // first error token, or null
  Data::Unit_Trees::Node* Depends_On = nullptr;  // units this unit depends on
  Data::Context* Context = nullptr;            // with-clause context, set by the model
  // The unit is a library item declared "private" (RM 10.1.1(12)): a
  // private child, of any form (Is_Private_Child). Set by the pre-parse.
  bool Is_Private = false;
  // The unit that this unit needed and could not use (its parent, the
  // specification of its body, Standard: a file read into no unit, or a
  // unit whose analysis stopped before its context), whose failure this
  // unit's error stands for; null otherwise. Set with that error.
  Data::Unit_Type* Blocked_By = nullptr;
  // For a file in which the pre-parse found no unit and no error (empty,
  // comments or a context clause only): the error that a unit needing the
  // unit of the file's name is answered, UNIT_NAME_ERROR at line 1, column
  // 1 of the file. It stands in no list (only its Previous, the File_Begin,
  // is set), so the file's own errors stay none. Null otherwise.
  Ada_95::Token::Error_Object* No_Unit = nullptr;
  // The reading that this entry records, numbered by the library from 1 on,
  // never twice; 0 for an entry that no library load made (then the marks
  // of its unit's analysis stay, as with no reading under way).
  std::uint64_t Reading = 0;
  // The marks that this unit's analysis set on declarations of other
  // library units (Mark_Note); taken back when the unit is released.
  struct Mark_Note* Marks = nullptr;
  // The subprograms that this unit's instantiations take for formal
  // subprograms whose actuals they omit (Default_Use), newest first.
  struct Default_Use* Default_Uses = nullptr;
};

// A subprogram that an instantiation takes as the actual of a formal
// subprogram with a box default whose actual it omits (RM 12.6(10)): the
// instantiation, whose name is At, uses it there. Made in the reading's
// bucket, so it goes with that reading.
struct Default_Use {
  const Ada_95::Token::Identifier* At = nullptr;
  Data::Declaration_Type* Subprogram = nullptr;
  Default_Use* Next = nullptr;
};

// A mark of use that one unit's analysis (the marking reading) set on a
// declaration of another library unit, Home: one note per declaration and
// reading, mostly (a note may repeat; each counts once). Made in the marking
// reading's bucket, so it goes with that reading; it counts in the
// declaration's Used_Elsewhere until the library takes it back, when the
// marking reading is released (Take_Back_Marks).
struct Mark_Note {
  Data::Declaration_Type* Declaration = nullptr;
  const Data::Unit_Type* Home = nullptr;  // the library unit holding Declaration
  std::uint64_t Home_Reading = 0;         // Home's entry's Reading at the mark
  Mark_Note* Next = nullptr;
};

// The reading whose analysis is under way (the library's innermost load,
// whose bucket is current), or null: the marks that the analysis sets on
// declarations of other library units are noted in its entry. With none (no
// load under way, or the model's tests), and for a declaration of the
// reading's own unit or of no library unit that a load made, a mark stays
// while the declaration exists. Returns the reading it replaces.
Library_Entry* Set_Marking_Reading(Library_Entry* Reading);
Library_Entry* Marking_Reading();

// Takes back the notes of Entry's reading: each counts no more in its
// declaration's Used_Elsewhere, when Is_Live (Home, Home_Reading) says that
// the declaration's unit still holds its storage (a note of a unit since
// released is passed over). Entry keeps no note afterwards.
using Reading_Test = bool (*)(const Data::Unit_Type* Home, std::uint64_t Home_Reading);
void Take_Back_Marks(Library_Entry& Entry, Reading_Test Is_Live);

// The entry's token list as the token operations take it.
inline Ada_95::Token::Token_List Tokens_Of(const Library_Entry& Entry) {
  return {Entry.First_Token, Entry.Last_Token, Entry.Last_Line, Entry.Error};
}
// Stores List in the entry: after the lexer made it, and after an error
// report changed it (an error token may replace the first or last token).
inline void Set_Tokens(Library_Entry& Entry, const Ada_95::Token::Token_List& List) {
  Entry.First_Token = List.First;
  Entry.Last_Token = List.Last;
  Entry.Last_Line = List.Last_Line;
  Entry.Error = List.First_Error;
}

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
// Raises only an allocation failure.
Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name);

// The unit of that name, a specification when not loaded yet, or null.
// Raises only an allocation failure.
Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name);

// Unit_For of "Standard", "System", "Ada.Tags", "Ada.Exceptions" and
// "Ada.Task_Identification". Nothing is cached: every call asks Unit_For
// again.
Data::Unit_Type* Standard_Unit();
Data::Unit_Type* System_Unit();
Data::Unit_Type* Ada_Tags_Unit();
Data::Unit_Type* Ada_Exceptions_Unit();
Data::Unit_Type* Ada_Task_Identification_Unit();

}  // namespace Ada_95::Token::Data::Library
