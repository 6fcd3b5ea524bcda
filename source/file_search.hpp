// Package File_Search: finding the source file of a unit on the search paths,
// and the unit that a file name announces.
//
// Files are named after their units: the unit name in lower case with "-"
// between its components, followed by an extension that tells specification
// from body. They are looked for in the directories of three ordered lists;
// an entry that ends in "*" stands for a directory and every directory below
// it, read when the list is set.
//
// Texts that name files are compared in their normalised form: blanks trimmed
// from both ends, Latin-1 lower case, every "\" taken as "/". Directory names
// in the lists end in "/". The file system finds a normalised name whatever
// the letter case on disk (Windows::Files resolver).
//
// The lists live on the general heap: they survive the clearing of the
// library and its pools. A search asks each list's index of its directories
// (Windows::Files::Folder_Index), read when the list is set and kept current
// by the kernel's change notices: it finds the file that probing every
// candidate in order would find, at the cost of a lookup by name however
// many directories come first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "source/ada_95-source.hpp"
#include "source/compound_names.hpp"

namespace File_Search {

enum class File_Kind : std::uint8_t { No_Kind = 0, Spec_Kind = 1, Body_Kind = 2 };

// Directory names, each spelt as given (Directory_Of) and ending in "/".
// Empty: no list.
using Path_List = std::vector<std::string>;

// Where a unit's source was found. The source object belongs to the
// location (shared by its copies); one who keeps it beyond the location
// copies it into a pool (Ada_95::Source::Object::Copy_Into).
struct Source_Location {
  Ada_95::Source::Source_Pointer Source;   // none when nothing was found
  File_Kind Kind = File_Kind::No_Kind;     // Spec_Kind or Body_Kind when found
  std::uint8_t Path_Index = 0;             // 1 .. 3, the list that held the file
  Ada_95::Source::Version Version;         // the source's version when found (none: zero)

  bool Is_Found() const { return Source != nullptr; }
};

// The unit that a file name announces.
struct Unit_File {
  std::int32_t Count = 0;                // components; 0: the name names no unit
  File_Kind Kind = File_Kind::No_Kind;
  Compound_Names::Name_Array Parts;      // the unit-name components
};

// Blanks trimmed, Latin-1 lower case, "\" as "/": the form of a file name
// from which a unit name is read.
std::string Normalized(std::string_view Text);
// Blanks trimmed, "\" as "/", letter case kept: a folder keeps the spelling
// it was given, since two folders may differ only in case.
std::string Spelling_Of(std::string_view Path);
// A file's name as the search names what it finds: Spelling_Of (File_Name)
// with its last component in lower case (the file name derived from a unit
// name), its folders as spelt. Two names of one file compare equal in this
// form when they name the folder alike.
std::string Search_Name(std::string_view File_Name);
// Spelling_Of (Path) with a "/" appended unless it ends in one.
std::string Directory_Of(std::string_view Path);

// The list of directories of Text: entries separated by ";"; an entry
// ending in "*" after at least one non-blank character is the directory
// before the "*" followed by every directory below it (as spelt on disk),
// depth first, subdirectories in byte order of their lower-case names, then
// of their spellings, each directory
// once (a directory already listed, through a symbolic link, is skipped with
// what lies below it). An entry that names no directory (empty or blank, a
// trailing ";", or a "*" with nothing but blanks before it) adds none, so a
// blank text gives no list.
Path_List Path_List_Of(std::string_view Text);

// The list of that number := Path_List_Of (Text); when that raises, the list
// in force stays.
void Set_Path_1(std::string_view Text);
void Set_Path_2(std::string_view Text);
void Set_Path_3(std::string_view Text);
// The list of that number := List, a list made by Path_List_Of. Each of its
// folders that names no folder (Folder_Index::Missing_Folders) is logged:
// "--- path entry names no folder - FOLDER".
void Set_Path_List(int Index, Path_List List);
// List 1, 2 or 3 (Constraint_Error for another index).
const Path_List& List(int Index);

// The unit name and kind that File_Name announces; never raises.
Unit_File Unit_Of_File(std::string_view File_Name);

// Find_Source (Names, Kind, no preferred source).
Source_Location Locate_Unit(Compound_Names::Name_Span Names, File_Kind Kind);

// The unit and kind announced by Source's name, looked for on the lists with
// a copy of Source as the preferred source: when the file found is Source's
// own (same normalised name) the location holds that copy. Nothing is found
// when Source's name names another file than the one found
// (Names_Another_File).
Source_Location Locate_File(const Ada_95::Source::Object& Source);

// Name, given with a folder, names an existing file that is not the file
// Found: their identities (volume and index, symbolic links followed, found
// without regard to letter case) differ, at two looks in a row (a file
// replaced between the looks at the two is not taken for another). A name
// without a folder, or spelt as Found once normalised, names Found without
// a look at the disk; so does the same last name in the same folder (by
// identity: a folder reached through a link, or spelt otherwise); a name
// that names no existing file names no other file.
bool Names_Another_File(std::string_view Name, std::string_view Found);

// For tests, in their own process: Hook runs in Names_Another_File between
// its first look at the named file and its first look at the file found
// (where another program may replace the file), until the next call; an
// empty Hook: nothing runs.
void Between_Looks(std::function<void()> Hook);

// The first existing file of the unit Names on lists 1, 2, 3, directory by
// directory, extension by extension ("_.ada", ".ads", ".spc" for a
// specification; ".ada", ".adb", ".bdy" for a body); No_Kind tries every
// specification name first, then every body name. The source found is
// Preferred when its normalised name is the candidate, else a new file
// source named by the candidate (lower case, whatever the spelling on disk).
Source_Location Find_Source(Compound_Names::Name_Span Names, File_Kind Kind,
                            const Ada_95::Source::Source_Pointer& Preferred);

// The names of the files that Find_Source tries for the unit Names and
// Kind, in its order within one directory (lower case, "-" between the
// components; No_Kind: the specification names, then the body names).
std::vector<std::string> File_Names_Of(Compound_Names::Name_Span Names, File_Kind Kind);

// The files of the listed directories that changed on disk since the last
// call, as the indexes' change notices tell (Folder_Index::Take_Changes):
// Files holds their normalised names (a directory of a list and the file's
// name in lower case), Names their last components; Lost says that any file
// may have changed (notices were lost). A file in a directory that the
// index probes is never named.
struct Disk_Changes {
  bool Lost = false;
  std::unordered_set<std::string> Files;
  std::unordered_set<std::string> Names;
  bool Is_Empty() const { return !Lost && Files.empty(); }
};
Disk_Changes Take_Changes();

// Equal versions (time stamp, change time, size and index: a rewrite that
// keeps the write time is not the same) and equal normalised source names.
// Both must hold a source (else Constraint_Error).
bool Is_Same(const Source_Location& Left, const Source_Location& Right);

// One component whose identity is that of standard.
bool Is_Standard(Compound_Names::Name_Span Names);

// Spelt exactly "System" or "Standard".
bool Is_System_Or_Standard(Compound_Names::Name N);

}  // namespace File_Search
