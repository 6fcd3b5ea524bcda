// Package Log: the system's diagnostic log, configured from the registry.
// Writing never raises and does nothing while no log file is open.
#pragma once

#include <exception>
#include <string_view>

namespace Log {

// Configures and opens the log once (the command unit's start-up). Never raises.
void Open(bool Flush) noexcept;

// Writes one record; does nothing while the log is not open. Never raises.
void Write(std::string_view Text) noexcept;

// Writes Where & ": Exception = " & the exception's information text.
void Write_Exception(std::string_view Where, const std::exception& X) noexcept;

// Flushes and closes the log; later writes do nothing.
void Close() noexcept;

}  // namespace Log
