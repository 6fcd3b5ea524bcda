// Package Ada_95.Source: the text of one compilation, read line by line.
//
// A source object has a name (the file name under which the text is known)
// and is read with Open, Get_Line until End_Of_File, then Close. Two classes
// exist: Ada_95::Source::File::Object reads a file on disk and
// Ada_95::Source::Buffer::Object reads the text that a client handed over.
//
// Ownership: Create makes an object on the heap, owned by the shared pointer
// it returns (the search for sources hands such objects out in a
// File_Search::Source_Location). Whoever keeps a source in a region pool
// copies it there with Copy_Into: the copy is closed, its name lies in the
// same pool and it owns no heap memory, so it simply goes with its bucket.
// A pool copy of a file source cannot be opened (Program_Error): its text
// would live on the heap; a buffer source's copy reads the shared text.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "platform/standard.hpp"
#include "platform/storage.hpp"

namespace Ada_95::Source {

// Reading past the last line of a file source.
ADA95_EXCEPTION(End_Error, "ADA_95.SOURCE.END_ERROR");

// 100-nanosecond intervals since 1601-01-01 UTC.
using Time = std::uint64_t;

// What a change of a text changes: its time stamp and, for a file, what a
// rewrite that keeps the write time (a copy that keeps times, two writes
// within one clock tick) still changes: the change time, which no program
// sets, the size, and the index on its volume (a new file renamed over it).
struct Version {
  Time Time_Stamp = 0;
  Time Change_Time = 0;
  std::uint64_t Size = 0;
  std::uint64_t Index = 0;
  friend bool operator==(const Version&, const Version&) = default;
};

// Longest line, in characters (the column range of the lexer).
inline constexpr int Max_Line_Length = 4095;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // The file name, as given when the object was made.
  std::string_view Name() const { return {name_, static_cast<std::size_t>(name_length_)}; }

  // The time stamp of the text.
  virtual Time Time_Stamp() const = 0;
  // The version of the text: its time stamp alone, unless the class knows
  // more.
  virtual Version Version_Of() const { return {Time_Stamp()}; }
  // Prepares reading from the first line.
  virtual void Open() = 0;
  // The next line without its terminator. The view stays valid until the
  // next Get_Line, Open or Close of this object (or, for a buffer source,
  // the next Ada_95::Source::Buffer::Set_Text). A line of more than 4095
  // characters raises Bound_Constraint_Error: a buffer source has then
  // passed the line, a file source stops reading where the line passed the
  // limit (so a huge file costs no more than its first long line's start).
  virtual std::string_view Get_Line() = 0;
  // True when no line is left.
  virtual bool End_Of_File() const = 0;
  // Ends reading; closing a closed source does nothing.
  virtual void Close() = 0;

  // A closed copy of the same class and name, placed with its name in Pool.
  virtual Object* Copy_Into(Storage::Pool& Pool) const = 0;
  // A closed copy of the same class and name on the heap.
  virtual std::shared_ptr<Object> Clone() const = 0;

 protected:
  // Takes Name into storage of its own (heap), released with the object.
  explicit Object(std::string_view Name);
  // Refers to Name, which lies in a pool and lives as long as the object.
  struct In_Pool {};
  Object(In_Pool, std::string_view Name);

  // Copy_Into and Clone of each class: a closed object of Self's class and
  // name, in Pool with its name, or on the heap.
  template <class Derived>
  static Object* Pool_Copy_Of(const Derived& Self, Storage::Pool& Pool) {
    const std::string_view Kept = Storage::New_Text(Pool, Self.Name());
    return ::new (Pool.Allocate(sizeof(Derived), alignof(Derived))) Derived(In_Pool{}, Kept);
  }
  template <class Derived>
  static std::shared_ptr<Object> Heap_Copy_Of(const Derived& Self) {
    return std::shared_ptr<Derived>(new Derived(Self.Name()));
  }
  // True for a copy made by Copy_Into: it must never come to own heap
  // memory, since its destructor never runs.
  bool Is_Pool_Copy() const { return owned_name_ == nullptr; }

 private:
  const char* name_ = nullptr;
  std::int32_t name_length_ = 0;
  char* owned_name_ = nullptr;  // heap copy of the name; none for a pool copy
};

using Source_Pointer = std::shared_ptr<Object>;

}  // namespace Ada_95::Source
