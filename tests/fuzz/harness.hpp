// The common part of the fuzzing harnesses (fuzz-source-file,
// fuzz-source-buffer, fuzz-requests): start-up as main does it, the
// analysis thread, the fixture tree, and the checks that make a finding
// besides a sanitizer report or a crash.
//
// Each harness is one entry point, LLVMFuzzerTestOneInput, with its set-up in
// LLVMFuzzerInitialize. The fuzz preset links it with libFuzzer; the test
// preset links it with replay.cpp, which runs it once per file of a folder
// (the committed inputs of tests/fuzz/<target>/).
//
// A finding is reported on standard error ("FUZZ FINDING: ...") and ends
// the process with abort(), which libFuzzer and the replay both take for a
// crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "source/keywords.hpp"

namespace Fuzz {

// The fixture tree of the request target, also behind the source targets'
// own directory on their search path (for with-ed units). It holds a link
// "predefined" to the predefined library.
std::string Tree_Directory();

// Start-up in main's order: pools, registry, the library's own lookup, the
// server's settings; then the log's echo, which watches every record for an
// unexpected failure (Check_Record). Once per process.
void Start_Up();

// Runs Procedure on a thread with the server's analysis stack (the stack on
// which main runs every request); an exception leaving it propagates.
void On_Analysis_Stack(const std::function<void()>& Procedure);

[[noreturn]] void Finding(std::string_view What);

// A finding when Text is a log record of a failure whose exception the
// project does not name ("...: Exception = " and anything but an upper-case
// dotted name such as CONSTRAINT_ERROR or SERVER.SYNTAX_ERROR): a
// std::out_of_range or std::bad_alloc caught by a handler is a fault of
// the code, never a failure path of the design. The records of requests
// and replies ("<-", "->"), which carry a client's text, are not read.
void Check_Record(std::string_view Text) noexcept;

// True for an exception information text that begins with a name of the
// project ("CONSTRAINT_ERROR", "STORAGE.NO_BUCKET: ...").
bool Is_Named(std::string_view Information);

// A finding unless every token list of the library's units (declarations
// and their bodies) runs, linked both ways, from its File_Begin to its
// File_End and holds its first error token. A list already found sound is
// walked again only when its ends, its first error or its storage changed.
void Check_Token_Lists();

// A source input: the header line "M NAME" (M a language mode digit 0 .. 2,
// NAME 1 .. 64 characters of [a-z0-9_.-], not "." or ".."), then the
// source bytes. Without a well-formed header the whole input is the source,
// in mode 0, named p.adb.
struct Source_Input {
  Language_Mode Mode = 0;
  std::string Name = "p.adb";
  std::string_view Text;
};
Source_Input Source_Input_Of(const std::uint8_t* Data, std::size_t Size);

// The source targets' library: search path Own_Directory, the fixture tree,
// the predefined library, in Mode; made afresh when the mode changes and
// every 1,000 inputs.
void Prepare_Library(const std::string& Own_Directory, Language_Mode Mode);

// Selects the errors of the file as S does and formats every line that S
// would send; the failures of the design (a named exception) are the
// request's end, any other is a finding. Select is the selection (a file's
// or a buffer's), run on the analysis stack.
void Analyse_As_S(const std::function<void()>& Select);

// A fresh directory of the process under the system's temporary directory,
// in lower case, removed at exit.
std::string Work_Directory();

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
