// Package Windows.Files: the file-system services of the system.
//
// File names are found without regard to letter case. Every lookup of an
// existing file (Exists, Information, Real_Name, Real_Path, opening a file to
// read, directory listings) goes through one resolver: each component of the
// path is matched exactly first, else against the directory's entries folded
// to lower case by the Latin-1 table of package Text, and among several
// folded matches the first in byte order wins. "*" and "?" are ordinary
// characters, never wildcards. Create, Rename and Delete take the path as
// written. "\" in a path is taken as "/".
//
// Times are 64-bit file times: counts of 100 ns since 1601-01-01 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standard.hpp"

namespace Windows::Files {

ADA95_EXCEPTION(File_Not_Found, "WINDOWS.FILES.FILE_NOT_FOUND");
ADA95_EXCEPTION(Access_Denied, "WINDOWS.FILES.ACCESS_DENIED");

using File_Time = std::uint64_t;

// Attribute bits, as the system tests them.
constexpr std::uint32_t Read_Only_Attribute = 0x01;
constexpr std::uint32_t Hidden_Attribute = 0x02;
constexpr std::uint32_t Directory_Attribute = 0x10;
constexpr std::uint32_t Normal_Attribute = 0x80;

struct File_Information {
  std::uint32_t Attributes = 0;
  File_Time Creation_Time = 0;
  File_Time Last_Access_Time = 0;
  File_Time Last_Write_Time = 0;
  File_Time Change_Time = 0;  // of the last change of content or status (ctime); no program sets it
  std::uint64_t Size = 0;
  std::uint64_t Index = 0;    // the file's index on its volume (inode)
};

// The path of an existing file or directory as it is spelled on disk, found
// by the case-insensitive resolver; nothing when a component is missing.
// "." and ".." components are kept as written; a path starting with "/"
// keeps it; repeated separators collapse.
std::optional<std::string> Resolve(std::string_view Name);

// The on-disk spelling of the entry Component of the directory Directory
// ("" is the current one) as the resolver picks it: Component itself when
// an entry is spelt so, else the first in byte order of the entries that
// fold to it; nothing when there is none or the lookup fails.
std::optional<std::string> Spelling_In(const std::string& Directory, std::string_view Component);

// True when Name denotes an existing file that is not a directory; with
// Exact_Case, also its last component must be spelled exactly as on disk.
// Never raises.
bool Exists(std::string_view Name, bool Exact_Case = false) noexcept;

// Moves From to To (both as written), replacing an existing To;
// File_Not_Found on failure.
void Rename(std::string_view From, std::string_view To);

// Deletes the file Name (as written); a missing file is no error, any other
// failure raises Access_Denied.
void Delete(std::string_view Name);

// Attributes, times and size of a file or directory; File_Not_Found when it
// cannot be found.
File_Information Information(std::string_view Name);

bool Is_Directory(std::string_view Name);
constexpr bool Is_Set(std::uint32_t Value, std::uint32_t Mask) { return (Value & Mask) == Mask; }
constexpr bool Has_Directory_Attribute(std::uint32_t Attributes) {
  return Is_Set(Attributes, Directory_Attribute);
}

// The current UTC time as a file time.
File_Time Current_Time();

// The on-disk name of the last component of Path; "?" when nothing is found.
std::string Real_Name(std::string_view Path);

// Path with each component in its on-disk spelling, separated by "/"; "?"
// for each component that cannot be found; "." and ".." kept; a leading "/"
// kept, a relative path stays relative.
std::string Real_Path(std::string_view Path);

// One entry of a directory listing.
struct Directory_Entry {
  std::string Name;  // as on disk
  bool Is_Directory = false;
};

// The entries of the directory Path (found by the resolver), without "." and
// "..", in byte order of their names; hidden entries included.
// File_Not_Found when Path is not a readable directory.
std::vector<Directory_Entry> Directory_Entries(std::string_view Path);

// The whole content of the file Name (found by the resolver; a regular
// file), as far as its size when it was opened; File_Not_Found when it cannot
// be opened or read.
std::string Read_All(std::string_view Name);

// The file Name read from its start piece by piece, for a text that is
// taken as it is consumed: only what is read is ever held. The text is the
// file as it was when opened: nothing past the size it had then is read, so
// a file that another program appends to meanwhile ends where it ended (one
// that shrinks ends earlier). File_Not_Found when it cannot be opened or is
// no regular file; closed when the object goes.
class Sequential_Reader {
 public:
  explicit Sequential_Reader(std::string_view Name);
  ~Sequential_Reader();
  Sequential_Reader(const Sequential_Reader&) = delete;
  Sequential_Reader& operator=(const Sequential_Reader&) = delete;

  // The next bytes of the file, at most Count, at Into; 0 at the end.
  // File_Not_Found when the read fails.
  std::size_t Read(char* Into, std::size_t Count);

  // The file's size when it was opened: the most that is read.
  std::uint64_t Size() const { return size_; }

 private:
  std::string name_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t left_ = 0;  // of size_, not read yet
};

}  // namespace Windows::Files
