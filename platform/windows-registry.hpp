// Package Windows.Registry: read-only configuration values, read through one
// current key at a time under a selectable root (the current user or the
// local machine).
//
// Each root is a text file in the registry-export format:
//   HKEY_CURRENT_USER  $XDG_CONFIG_HOME/quillmoor/user.reg (default ~/.config)
//   HKEY_LOCAL_MACHINE /etc/quillmoor/system.reg
// or user.reg and system.reg in $QUILLMOOR_REGISTRY_DIR when that is set.
// The file is read as bytes (a UTF-8 byte-order mark is skipped); its first
// non-empty line must be "Windows Registry Editor Version 5.00", else the
// root holds nothing. A section [HKEY_CURRENT_USER\Software\...] names a key
// of the file's own root (sections of the other root are ignored); in it,
//   "Name"="text"            a string (\\ and \" escapes)
//   "Name"=dword:0000000a    a double word (8 hex digits)
//   "Name"=hex(2):...        an expandable string
//   "Name"=anything else     a value of another type
// and "@" names the default value. Lines that do not parse are ignored.
// Key and value names match without regard to case (Latin-1).
//
// Not reentrant: one caller at a time (the log, under its lock).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/standard.hpp"

namespace Windows::Registry {

ADA95_EXCEPTION(Key_Not_Found, "WINDOWS.REGISTRY.KEY_NOT_FOUND");
ADA95_EXCEPTION(Entry_Not_Found, "WINDOWS.REGISTRY.ENTRY_NOT_FOUND");
ADA95_EXCEPTION(Wrong_Type, "WINDOWS.REGISTRY.WRONG_TYPE");
ADA95_EXCEPTION(Overflow, "WINDOWS.REGISTRY.OVERFLOW");

// Start-up: the root is the current user and the current key the root.
void Initialize();

// Root := the local machine when Machine, else the current user; the root
// becomes the current key.
void Set_Root(bool Machine);
bool Root_Is_Machine();

// Opens Name under the root (not under the current key) and makes it
// current; an empty Name makes the root current. Key_Not_Found when there is
// no such key; the current key then stays. The wide form takes UTF-16.
void Open_Key(std::string_view Name);
void Open_Key(std::u16string_view Name);

// Makes the root current (closing a root closes nothing).
void Close_Key();

// The current key's path relative to its root, as spelled in the file, in
// UTF-16; empty when the current key is the root. Open_Key of it opens the
// same key again.
std::u16string Key_Name();

// The double word Name of the current key. Entry_Not_Found when absent,
// Wrong_Type when the value has another type.
std::uint32_t Dword_Value(std::string_view Name);

// The text of the string value Name of the current key (at most 249 bytes).
// Entry_Not_Found when absent; Overflow when it needs more than 250 bytes
// with its terminating NUL; Wrong_Type for any other type (an expandable
// string included).
std::string String_Value(std::string_view Name);

// The file that stands in for a root.
std::string Root_File(bool Machine);

}  // namespace Windows::Registry
