// Package Windows.Version: string values of the version record of a program
// file, the product name and version of the program's own file first.
//
// The version record is a section of the executable, added by the build
// after linking (section ".ada95.version"). It holds one entry a line,
//   \StringFileInfo\040904E4\ProductName=Ada95 Server
// after a first line "VS_VERSION_INFO"; the sub-block before "=" is matched
// without regard to case. A file without the section, or one that cannot be
// read as an ELF file, has no version record.
#pragma once

#include <string>
#include <string_view>

#include "platform/standard.hpp"

namespace Windows::Version {

ADA95_EXCEPTION(No_Version_Info, "WINDOWS.VERSION.NO_VERSION_INFO");

// The name of the section that holds the version record.
inline constexpr std::string_view Section_Name = ".ada95.version";

// Start-up: keeps the path of the file that holds the program's code.
void Initialize();
// The same with a given file (for tests and tools).
void Initialize(std::string_view Program_File);

// Value_Of ("ProductName") and Value_Of ("ProductVersion") of the program's
// own file.
std::string Product_Name();
std::string Product_Version();

// The string value Key of the string table "040904E4" of File's version
// record (the program's own file when File is empty). No_Version_Info when
// File has no version record or the entry is not there; Constraint_Error for
// a value of more than 1000 characters.
std::string Value_Of(std::string_view Key, std::string_view File = {});

// The bytes of the entry Sub_Block of File's version record, with their
// terminating NUL. No_Version_Info when there is none.
std::string Read_Info(std::string_view Sub_Block, std::string_view File);

}  // namespace Windows::Version
