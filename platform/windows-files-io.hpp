// Package Windows.Files.IO: buffered files.
//
// A Handle refers to one open file through a shared record with a 500-byte
// buffer; copies of a handle share the file, and the last copy to go closes
// it (a failure then is ignored). A handle made for writing appends at the
// end of the file, and bytes reach the file only when the buffer is full, at
// Flush and at Close. File offsets are 64-bit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/standard.hpp"

namespace Windows::Files::IO {

ADA95_EXCEPTION(Creation_Failure, "WINDOWS.FILES.IO.CREATION_FAILURE");
ADA95_EXCEPTION(File_Not_Found, "WINDOWS.FILES.IO.FILE_NOT_FOUND");
ADA95_EXCEPTION(Bad_Handle, "WINDOWS.FILES.IO.BAD_HANDLE");
ADA95_EXCEPTION(Wrong_Mode, "WINDOWS.FILES.IO.WRONG_MODE");
ADA95_EXCEPTION(End_Error, "WINDOWS.FILES.IO.END_ERROR");
ADA95_EXCEPTION(Unexpected_Error, "WINDOWS.FILES.IO.UNEXPECTED_ERROR");

constexpr std::int32_t Buffer_Size = 500;

struct File_Data;

class Handle {
 public:
  Handle() = default;  // refers to no file

  // True when the handle refers to a file that is not closed.
  bool Is_Open() const noexcept;

 private:
  std::shared_ptr<File_Data> data_;
  friend File_Data& Data_Of(const Handle& File);
  friend Handle Make_Handle(int fd, bool writable);
};

// Creates the file Name (as written) for writing. New_Only: fail when it
// exists; otherwise an existing file is emptied. Share_Read is kept for the
// callers' sake: others may always read the file here. Owner_Only: the file
// must be a regular file and its last component not a symbolic link; a new
// file gets mode 0600 and an existing one is set to 0600. Creation_Failure
// on failure.
Handle Create(std::string_view Name, bool New_Only, bool Share_Read, bool Owner_Only = false);

// Creates or opens the file Name (as written) for writing by one process at
// a time: made with mode 0600 when missing, never through a symbolic link, a
// regular file only, and held under an advisory lock of its own open file
// (not shared with the program's other opens of it) until the last copy of
// the handle closes or the process ends. Every write appends at the end,
// wherever another writer left it. When another open file holds the lock,
// nothing is changed and the result refers to no file, and so when Name no
// longer denotes the file that was locked (renamed away meanwhile); a file of
// another user is refused unchanged; otherwise the file is emptied.
// Creation_Failure on failure.
Handle Create_Held(std::string_view Name);

// Whether Name (as written, not followed through a symbolic link) denotes
// the very file that File has open: not deleted, renamed away or replaced
// since. False for a handle of no file. Never raises.
bool Denotes(std::string_view Name, const Handle& File) noexcept;

// Deletes the regular file Name (as written) unless an open file holds its
// lock (Create_Held) or the name comes to denote another file meanwhile; any
// other kind of file is left. True when it is gone (or was never there).
bool Delete_Unless_Held(std::string_view Name) noexcept;

// Opens the existing regular file Name (found without regard to letter
// case). Writable: read and write access, appending at the end; otherwise
// reading from the start. File_Not_Found on failure.
Handle Open(std::string_view Name, bool Writable = false);

// Appends Text to the buffer, writing each buffer to the file when it is
// full. A wide text goes as its UTF-16 code units, low byte first.
void Put(const Handle& File, std::string_view Text);
void Put(const Handle& File, std::u16string_view Text);
// Put of Text, then CR LF.
void Put_Line(const Handle& File, std::string_view Text);
void Put_Line(const Handle& File, std::u16string_view Text);

// The next line: the bytes up to the next LF, VT, FF or CR (a CR LF pair
// counts as one terminator), which is consumed.
std::string Get_Line(const Handle& File);
// The same over UTF-16 code units, the terminators being U+000A .. U+000D,
// U+0085, U+2028 and U+2029; exactly one terminator unit is consumed.
std::u16string Get_Wide_Line(const Handle& File);

// Up to Count bytes from the current position, fewer at the end of the file.
std::string Read(const Handle& File, std::size_t Count);

bool End_Of_File(const Handle& File);

// Positions a reading handle at the 1-based byte Index.
void Set_Index(const Handle& File, std::int64_t Index);
void Reset(const Handle& File);
// The 1-based index of the next byte.
std::int64_t Index(const Handle& File);

// Writes the buffer of a writing handle, then asks the system to put the
// file on disk.
void Flush(const Handle& File);
// Writes the buffer of a writing handle and closes the file; every later use
// of the handle or its copies raises Bad_Handle.
void Close(const Handle& File);

}  // namespace Windows::Files::IO
