// Package Standard: the language-defined exceptions and the Duration type.
//
// Every failure of the system is a C++ exception derived from
// Standard::Exception, named after its package and condition
// (Windows::Pipe::Timeout, Storage::No_Bucket, ...). Where the system relies
// on a language check (a null reference, an index out of range, a wrong
// class), the code throws Constraint_Error or Program_Error explicitly.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Standard {

// Root of the system's exceptions: an upper-case dotted name, as Ada images
// it ("CONSTRAINT_ERROR", "WINDOWS.PIPE.TIMEOUT"), and a message.
class Exception : public std::exception {
 public:
  Exception(const char* name, std::string message) : name_(name), message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.empty() ? name_ : message_.c_str(); }
  const char* Name() const noexcept { return name_; }
  const std::string& Message() const noexcept { return message_; }

 private:
  const char* name_;
  std::string message_;
};

// The full information text of an exception: its name, then ": " and the
// message when there is one. Any std::exception is accepted; one that is not
// ours is named by its what() text.
std::string Information_Of(const std::exception& X);

}  // namespace Standard

// Declares exception class Class whose image is Image, derived from Base.
#define ADA95_EXCEPTION(Class, Image)                                      \
  class Class : public ::Standard::Exception {                             \
   public:                                                                 \
    explicit Class(std::string message = {})                               \
        : ::Standard::Exception(Image, std::move(message)) {}              \
  }

ADA95_EXCEPTION(Constraint_Error, "CONSTRAINT_ERROR");
ADA95_EXCEPTION(Program_Error, "PROGRAM_ERROR");
ADA95_EXCEPTION(Storage_Error, "STORAGE_ERROR");

// A Storage_Error that reports a bound of the program's own (such as the
// depth of nested loads), not storage that the heap refused. Handlers that
// end a failed step quietly go on handling it, while an allocation failure
// passes them (Pass_Allocation_Failure).
class Bound_Storage_Error : public Storage_Error {
 public:
  using Storage_Error::Storage_Error;
};

// A Constraint_Error that reports a fixed width of the program's own
// exceeded by the input (a column, a line's length, a count of lines, a
// word's length, the words of a name): the lexer ends the file in hand
// there, while any other Constraint_Error is a failure of the scan.
class Bound_Constraint_Error : public Constraint_Error {
 public:
  using Constraint_Error::Constraint_Error;
};

// Inside a handler: whether the exception in hand is an allocation failure
// (a Storage_Error other than a Bound_Storage_Error, or a std::bad_alloc).
bool Is_Allocation_Failure() noexcept;
// Inside a handler: raises the exception in hand again when it is an
// allocation failure, so that it reaches the request as a failure of the
// request; any other exception is left to the handler.
void Pass_Allocation_Failure();

// Time-outs and delays: fixed-point seconds held as a signed 32-bit count of
// 1/16384 s (so the longest time-out is 2184 minutes); 0.0 means "forever".
class Duration {
 public:
  static constexpr std::int32_t Small_Per_Second = 16384;

  constexpr Duration() = default;
  static constexpr Duration From_Count(std::int32_t count) { return Duration(count); }
  // Seconds rounded to the nearest 1/16384; Constraint_Error when outside
  // the 32-bit range.
  static Duration From_Seconds(double seconds);
  static Duration From_Milliseconds(std::int64_t ms);

  constexpr std::int32_t Count() const { return count_; }
  constexpr double Seconds() const { return static_cast<double>(count_) / Small_Per_Second; }
  // Whole milliseconds, rounded down.
  constexpr std::int64_t Milliseconds() const {
    return (static_cast<std::int64_t>(count_) * 1000) / Small_Per_Second;
  }
  constexpr bool Is_Forever() const { return count_ == 0; }

  static constexpr Duration Last() { return Duration(INT32_MAX); }
  static constexpr Duration First() { return Duration(INT32_MIN); }

  friend constexpr auto operator<=>(Duration, Duration) = default;

 private:
  constexpr explicit Duration(std::int32_t count) : count_(count) {}
  std::int32_t count_ = 0;
};
