// Runs a shell command (a built tool) and gives back what it wrote to its
// standard output.
#pragma once

#include <string>

namespace Kit {

// The standard output of Command run by the shell; Status (when given)
// receives its exit status, -1 when it could not be run or did not exit.
std::string Output_Of(const std::string& Command, int* Status = nullptr);

}  // namespace Kit
