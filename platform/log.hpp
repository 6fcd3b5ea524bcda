// Package Log: the system's diagnostic log, configured from the registry.
// Writing never raises and does nothing while no log file is open.
//
// Configuration (registry key "Software\Quillmoor\" & the product name, under
// the current user, else the local machine): the string "Log" names the file,
// the double word "Log Limit" the records per file (absent: 100000; 0: no
// limit). At the limit the file moves to its overflow name (Overflow_Name_Of)
// and a new file starts with two notice lines; a file whose name no longer
// denotes it (deleted or replaced under the process) is never moved: the log
// goes on in the first of its names that no live process holds.
//
// A log file is written by one process at a time: it holds the file's lock
// while it writes it, and every record is appended. A process that finds the
// file held by another live one writes the file beside it that its instance
// names (Beside_Name_Of: the server's pipe name), else the one that its
// instance and process id name; each is emptied when taken, as the
// configured one is.
//
// A record is: a blank, the seconds since local midnight with 4 decimals,
// " (", the thread id's low 16 bits as 4 upper-case hex digits, ") => ", the
// text, CR LF. Bytes below 0x20 and 0x7F of the text are written as "\x" and
// two upper-case hex digits, so no text can split or forge a record.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Log {

// Configures and opens the log once (the command unit's start-up); Instance
// names this process among those that may share the configured file (the
// server's pipe name; empty: none). Never raises.
void Open(bool Flush, std::string_view Instance = {}) noexcept;

// Writes one record; does nothing while the log is not open. Never raises.
void Write(std::string_view Text) noexcept;

// Writes Where & ": Exception = " & the exception's information text.
void Write_Exception(std::string_view Where, const std::exception& X) noexcept;

// An echo of the records: while one is set, every record's text (as given to
// Write, before escaping) is also handed to it, whether a log file is open
// or not, under the log's lock. For the development tools, which show what an
// analysis logged; null: none. Returns the echo it replaces.
using Echo_Procedure = void (*)(std::string_view Text) noexcept;
Echo_Procedure Set_Echo(Echo_Procedure Echo) noexcept;

// Flushes and closes the log; later writes do nothing.
void Close() noexcept;

// The file that a full log file moves to: "_2" goes before the last "." of
// the name's last component unless that "." is its first character;
// otherwise "_2" is appended. "/var/log/x.log" gives "/var/log/x_2.log",
// "/home/u/.srvlog" gives "/home/u/.srvlog_2".
std::string Overflow_Name_Of(std::string_view File_Name);

// The file beside File_Name for Tag: "-" and Tag (each "/", "\" and NUL of
// it as "_") where Overflow_Name_Of puts "_2": "/var/log/x.log" and "one"
// give "/var/log/x-one.log". Its overflow file is the one beside the
// overflow file ("/var/log/x_2-one.log"), so that no overflow name is ever
// the name of a file beside.
std::string Beside_Name_Of(std::string_view File_Name, std::string_view Tag);

// Text with each byte below 0x20, and 0x7F, written as "\x" and two
// upper-case hex digits.
std::string Escaped(std::string_view Text);

}  // namespace Log
