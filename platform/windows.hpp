// Package Windows: the operating-system services the system needs outside
// files, pipes and the registry: the time and its text in the user's locale,
// the calling thread's identity, the modules of the own process (to find the
// program's own file, name and directory), and starting processes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standard.hpp"

namespace Windows {

ADA95_EXCEPTION(No_Module_Information, "WINDOWS.NO_MODULE_INFORMATION");
ADA95_EXCEPTION(Process_Creation_Failure, "WINDOWS.PROCESS_CREATION_FAILURE");

// A point in time, field by field. Month 1 .. 12, Day_Of_Week 0 (Sunday)
// .. 6, Day 1 .. 31.
struct Time {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day_Of_Week = 0;
  std::uint16_t Day = 0;
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint16_t Milliseconds = 0;
  bool operator==(const Time&) const = default;
};

// The current local time.
Time Local_Time();
// The current time in UTC.
Time System_Time();

// The date and the time of T in the user's locale (LC_TIME from the
// environment; the global locale is never changed), joined by one blank.
// Each part is at most 49 characters; a part that cannot be made is empty.
std::string Image(const Time& T);

// The calling thread's identifier (the kernel's thread id).
std::uint32_t Thread_Id();

// The own process's identifier.
std::uint32_t Process_Id();

// A module (the program or a shared object) loaded in the own process.
struct Module_Entry {
  std::uintptr_t Base_Address = 0;
  std::size_t Size = 0;          // bytes from Base_Address to the end of its image
  std::string Name;              // file name without directory
  std::string Path;              // full path
};

// The module whose image contains Address; No_Module_Information when none.
Module_Entry Module_Of(const void* Address);
// The module's file name without its extension: the text before its last
// ".", or the whole name when it has none.
std::string Module_Name(const Module_Entry& Module);
std::string Module_Path(const Module_Entry& Module);
// The directory of the program's own file, ending in "/"; empty when it
// cannot be found.
std::string Program_Directory();
// The program's own file (from /proc/self/exe); empty when it cannot be found.
std::string Program_File();

// A file descriptor handed to a new process as its standard input, output or
// error. No_Handle: the child keeps the program's own one.
using Handle = int;
inline constexpr Handle No_Handle = -1;

// Starts the program Command and lets it run on unobserved (it is reaped
// when it ends, so it leaves no zombie).
// - Command is the program's path and the child's argv[0], taken as it is:
//   never split, never searched on PATH, never given to a shell.
// - Arguments is split at runs of blanks; a double-quoted run belongs to one
//   argument and loses its quotes ("" gives an empty argument, an unmatched
//   quote runs to the end); no other character is special. Empty Arguments
//   give the child argv = [Command].
// - Environment: empty means the caller's environment; otherwise the
//   variables separated by NUL characters.
// - Current_Directory: empty means the caller's.
// - The child inherits descriptors 0, 1 and 2 only, with the given handles
//   in their places; it starts with an empty signal mask and the default
//   action for every signal. Detached: the child gets a session of its own.
// Process_Creation_Failure when the program cannot be started (missing, not
// executable, a bad directory); nothing is left open then.
void Create_Process(std::string_view Command, std::string_view Arguments,
                    std::string_view Environment = {}, std::string_view Current_Directory = {},
                    Handle Std_Input = No_Handle, Handle Std_Output = No_Handle,
                    Handle Std_Error = No_Handle, bool Detached = false);

// The argument vector that Create_Process builds from Arguments (without
// argv[0]).
std::vector<std::string> Split_Arguments(std::string_view Arguments);

// Runs Procedure on a new thread whose stack holds Stack_Bytes (rounded up
// to whole pages; the memory is only reserved until it is touched) and waits
// for it to end. An exception that leaves Procedure is raised again in the
// caller. Deep analyses (nested unit loads, deeply nested source) run on such
// a thread, so their depth is bounded by the program's own limits, not by
// the size of the main thread's stack. Thread_Creation_Failure when the
// thread cannot be made (nothing ran then).
ADA95_EXCEPTION(Thread_Creation_Failure, "WINDOWS.THREAD_CREATION_FAILURE");
void Run_On_Own_Stack(std::size_t Stack_Bytes, const std::function<void()>& Procedure);

}  // namespace Windows
