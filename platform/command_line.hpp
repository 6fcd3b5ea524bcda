// Package Command_Line: what every program of the project does with its
// arguments before it reads them: an argument "-h" or "--help", wherever it
// stands, asks for the program's usage, which the program prints on standard
// output before it touches anything (no file made, no log opened), then ends
// with status 0. No program takes "-h" or "--help" for a name or a value.
#pragma once

#include <string_view>

namespace Command_Line {

inline bool Asks_For_Help(int Count, const char* const* Arguments) {
  for (int Index = 1; Index < Count; ++Index) {
    const std::string_view Argument = Arguments[Index];
    if (Argument == "-h" || Argument == "--help") return true;
  }
  return false;
}

}  // namespace Command_Line
