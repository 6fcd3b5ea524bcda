// Package Server: the settings that clients give with one-letter commands and
// the handlers of the settings commands P, E, F, X, U and I.
//
// The settings are package state: one set for the whole program. They outlive
// every connection; the next client finds them as the last one left them.
// Handlers take the request's argument, already trimmed of blanks, and report
// a malformed argument by raising Server::Syntax_Error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/standard.hpp"
#include "platform/windows-pipe.hpp"
#include "source/keywords.hpp"

namespace Server {

ADA95_EXCEPTION(Syntax_Error, "SERVER.SYNTAX_ERROR");

// The search-path text of the last P that changed it, as written.
inline std::string Source_Path;
// The language mode chosen by X; put into force by the next P with a new path.
inline Language_Mode Mode = 0;
// The number of error lines sent after a request (not negative).
inline std::int32_t Max_Errors = 3;
// The format of location lines; "%f", "%r" and "%c" stand for file, line, column.
inline std::string Location_Format;
// The index-server argument; empty: reports go to the client.
inline std::string Index_Argument;
// The pipe of the client being served; set by the command loop after each read.
inline Windows::Pipe::Handle Client_Pipe = nullptr;

// Gives every setting its initial value. Called once at start-up, before the
// first request (and by tests that need a fresh state).
void Initialize();

// Text read as an integer: an optional sign, then the syntax of an Ada
// integer literal (underscores between digits, based notation with "#" or
// ":", an exponent without minus sign), blanks around it ignored. The value
// must lie in -2**31 .. 2**31 - 1. Constraint_Error otherwise.
std::int32_t Integer_Of(std::string_view Text);

// P: sets the first search-path list and starts the library afresh when Path
// differs, without regard to case, from the current path. A path text that
// the search paths refuse changes nothing and raises.
void Set_Source_Path(std::string_view Path);
// E: Max_Errors := Argument read as an integer; Syntax_Error when it is not
// one or is negative.
void Set_Maximum_Errors(std::string_view Argument);
// F: Location_Format := Format, unchecked.
void Set_Format(std::string_view Format);
// True when Argument is Name or Name & ";", without regard to case.
bool Is_Mode_Name(std::string_view Argument, std::string_view Name);
// X: "Gnat" and "Gnat_95" choose mode 1, "Gnat_05" mode 2, anything else 0.
void Set_Mode(std::string_view Argument);
// U: Argument must be "matching" (any case); Syntax_Error otherwise.
void Check_Matching(std::string_view Argument);
// I: Index_Argument := Argument.
void Set_Index_Argument(std::string_view Argument);
void Set_Client_Pipe(Windows::Pipe::Handle Pipe) noexcept;

}  // namespace Server
