// Package Ada_95.Source.File: a source read from a file on disk.
//
// The file is found without regard to letter case (Windows::Files). Text
// rules, applied to the bytes of the file:
//   - a UTF-8 byte-order mark (EF BB BF) as the file's first bytes is
//     dropped, so the first line's columns start after it;
//   - a line feed ends a line and is not part of it; the last line needs none;
//   - every carriage return is dropped, except one that is the file's very
//     last byte, which stays in the last line;
//   - a form feed right after a line feed, or as the file's first byte, is a
//     page break and belongs to no line; any other form feed is an ordinary
//     character;
//   - End_Of_File is True at the end and also when nothing but one line feed
//     (possibly followed by one form feed) remains, so a file ending in two
//     line feeds gives no empty last line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "source/ada_95-source.hpp"

namespace Ada_95::Source::File {

class Object final : public Source::Object {
 public:
  ~Object() override;

  // The last-write time of the file; Windows::Files::File_Not_Found when it
  // is missing.
  Time Time_Stamp() const override;
  // The last-write time, change time, size and index of the file, taken at
  // once; Windows::Files::File_Not_Found when it is missing.
  Version Version_Of() const override;
  // Opens the file, which is then read in pieces as its lines are taken
  // (so a huge file costs no more than what the lexer takes of it), no
  // further than its size at the open: lines another program appends
  // meanwhile are not read;
  // Windows::Files::File_Not_Found when it cannot be opened, Program_Error
  // for a pool copy (Copy_Into), which must own no heap memory.
  void Open() override;
  // Ada_95::Source::End_Error past the last line, or when not open; a line
  // of more than 4095 characters raises Bound_Constraint_Error and ends the
  // reading there (End_Of_File is then True). Get_Line and End_Of_File
  // raise Windows::Files::File_Not_Found when a read fails.
  std::string_view Get_Line() override;
  bool End_Of_File() const override;
  void Close() override;

  Source::Object* Copy_Into(Storage::Pool& Pool) const override;
  std::shared_ptr<Source::Object> Clone() const override;

 private:
  friend std::shared_ptr<Object> Create(std::string_view Name);
  struct Reader;
  using Source::Object::Object;
  Reader* reader_ = nullptr;  // while open
};

// A closed file source named Name; the file is not touched.
std::shared_ptr<Object> Create(std::string_view Name);

// A file of that name, letter case aside, exists and is not a directory.
bool Exists(std::string_view Name);

}  // namespace Ada_95::Source::File
