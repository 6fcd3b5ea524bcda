/*
 * Serves source text from a single package string set by Set_Text, with one read position that all
 * buffer objects share. Open rewinds that position, Get_Line cuts the next line at a line feed and
 * moves past it, and End_Of_File compares the position with the text's length. Time_Stamp hands
 * out stamps that strictly increase from call to call.
 */
#include "source/ada_95-source-buffer.hpp"

#include <algorithm>
#include <string>

#include "platform/windows-files.hpp"

namespace Ada_95::Source::Buffer {

namespace {

// The package text that every buffer object reads, and the index of the
// next character to read (shared by all buffer objects).
std::string Package_Text;
std::size_t Position = 0;
// The stamp handed out last.
Time Last_Stamp = 0;

// File-time units per millisecond.
constexpr Time Millisecond = 10'000;

}  // namespace

void Set_Text(std::string_view Text) {
  if (Text.size() > static_cast<std::size_t>(Max_Text_Length)) {
    throw Constraint_Error("Ada_95.Source.Buffer.Set_Text: text of more than 1_048_576 characters");
  }
  Package_Text.assign(Text);
}

Time Object::Time_Stamp() const {
  const Time Now = Windows::Files::Current_Time();
  // The clock is rounded down to a whole millisecond: if Now is 12_345_678 it becomes 12_340_000,
  // and if Last_Stamp was already 12_340_000 the stamp becomes 12_350_000.
  Last_Stamp = std::max(Now - Now % Millisecond, Last_Stamp + Millisecond);
  return Last_Stamp;
}

void Object::Open() { Position = 0; }

std::string_view Object::Get_Line() {
  if (Position >= Package_Text.size()) return {};
  const std::size_t Start = Position;
  std::size_t End = Package_Text.find('\n', Start);
  if (End == std::string::npos) {
    End = Package_Text.size();
    Position = End;
  } else {
    Position = End + 1;
  }
  // Position has already moved past the line, so the over-long line is skipped when the exception
  // is raised.
  if (End - Start > static_cast<std::size_t>(Max_Line_Length)) {
    throw Bound_Constraint_Error("Ada_95.Source.Buffer.Get_Line: line of more than 4095 characters");
  }
  return std::string_view(Package_Text).substr(Start, End - Start);
}

bool Object::End_Of_File() const { return Position >= Package_Text.size(); }

void Object::Close() {}

Source::Object* Object::Copy_Into(Storage::Pool& Pool) const { return Pool_Copy_Of(*this, Pool); }

std::shared_ptr<Source::Object> Object::Clone() const { return Heap_Copy_Of(*this); }

std::shared_ptr<Object> Create(std::string_view Name) {
  return std::shared_ptr<Object>(new Object(Name));
}

}  // namespace Ada_95::Source::Buffer
