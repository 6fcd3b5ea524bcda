// Package Ada_95.Source.Buffer: a source read from the text that a client
// handed over, kept in one package text that every buffer object reads.
//
// Lines end at a line feed, which is not part of the line; a carriage return
// is an ordinary character and stays in the line. Reading one buffer object
// moves the shared position; only one buffer source can be read at a time.
#pragma once

#include <memory>
#include <string_view>

#include "source/ada_95-source.hpp"

namespace Ada_95::Source::Buffer {

// Longest package text, in characters.
inline constexpr int Max_Text_Length = 1'048'576;

// Text becomes the package text; the read position is not changed. A text
// of more than 1_048_576 characters raises Constraint_Error and leaves the
// package text as it was.
void Set_Text(std::string_view Text);

class Object final : public Source::Object {
 public:
  // A stamp taken now: the clock in whole milliseconds, but always at least
  // one millisecond after the previous buffer stamp, so that two texts
  // handed over in a row never look unchanged.
  Time Time_Stamp() const override;
  // Rewinds to the first character.
  void Open() override;
  // The empty line once the text is exhausted.
  std::string_view Get_Line() override;
  bool End_Of_File() const override;
  void Close() override;

  Source::Object* Copy_Into(Storage::Pool& Pool) const override;
  std::shared_ptr<Source::Object> Clone() const override;

 private:
  friend std::shared_ptr<Object> Create(std::string_view Name);
  using Source::Object::Object;
};

// A buffer source named Name.
std::shared_ptr<Object> Create(std::string_view Name);

}  // namespace Ada_95::Source::Buffer
