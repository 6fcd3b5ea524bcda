#include "platform/log.hpp"

// The log is opened by Log::Open; until its writer is built every call is a
// log that is not open, which writes nothing.
namespace Log {

void Open(bool) noexcept {}
void Write(std::string_view) noexcept {}
void Write_Exception(std::string_view, const std::exception&) noexcept {}
void Close() noexcept {}

}  // namespace Log
