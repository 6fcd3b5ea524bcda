#include "source/ada_95-source-file.hpp"

#include <algorithm>
#include <cstring>

#include "platform/windows-files.hpp"

namespace Ada_95::Source::File {

namespace {

constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";

}  // namespace

// The text of an open file: its bytes with the carriage returns dropped
// (except a final one), and the index of the next byte to read.
struct Object::Reader {
  std::string Text;
  std::size_t Position = 0;
};

Object::~Object() { Close(); }

Time Object::Time_Stamp() const { return Windows::Files::Information(Name()).Last_Write_Time; }

void Object::Open() {
  if (Is_Pool_Copy()) {
    throw Program_Error("Ada_95.Source.File.Open: a pool copy cannot be opened: " + std::string(Name()));
  }
  Close();
  auto* Opened = new Reader{Windows::Files::Read_All(Name()), 0};
  std::string& Text = Opened->Text;
  // A UTF-8 byte-order mark at the very start is no source text.
  if (Text.starts_with(Byte_Order_Mark)) Text.erase(0, Byte_Order_Mark.size());
  // Most files have no carriage return at all: the search is cheaper than
  // the copy that drops them.
  if (!Text.empty() && std::memchr(Text.data(), '\r', Text.size() - 1) != nullptr) {
    const auto Kept_End =
        std::remove(Text.begin(), Text.end() - 1, '\r');  // a final CR stays
    Text.erase(Kept_End, Text.end() - 1);
  }
  // A form feed as the file's first byte is a page break.
  if (!Text.empty() && Text[0] == '\f') Opened->Position = 1;
  reader_ = Opened;
}

std::string_view Object::Get_Line() {
  if (reader_ == nullptr || reader_->Position >= reader_->Text.size()) {
    throw End_Error("Ada_95.Source.File.Get_Line: no line left in " + std::string(Name()));
  }
  const std::string& Text = reader_->Text;
  const std::size_t Start = reader_->Position;
  std::size_t End = Text.find('\n', Start);
  if (End == std::string::npos) {
    End = Text.size();
    reader_->Position = End;
  } else {
    reader_->Position = End + 1;
    // A form feed right after a line feed is a page break.
    if (reader_->Position < Text.size() && Text[reader_->Position] == '\f') {
      ++reader_->Position;
    }
  }
  if (End - Start > static_cast<std::size_t>(Max_Line_Length)) {
    throw Constraint_Error("Ada_95.Source.File.Get_Line: line of more than 4095 characters");
  }
  return std::string_view(Text).substr(Start, End - Start);
}

bool Object::End_Of_File() const {
  if (reader_ == nullptr) return true;
  const std::string& Text = reader_->Text;
  const std::size_t Left = Text.size() - reader_->Position;
  if (Left == 0) return true;
  // Nothing but one line feed, possibly with one form feed, remains.
  const char* Rest = Text.data() + reader_->Position;
  return Rest[0] == '\n' && (Left == 1 || (Left == 2 && Rest[1] == '\f'));
}

void Object::Close() {
  delete reader_;
  reader_ = nullptr;
}

Source::Object* Object::Copy_Into(Storage::Pool& Pool) const { return Pool_Copy_Of(*this, Pool); }

std::shared_ptr<Source::Object> Object::Clone() const { return Heap_Copy_Of(*this); }

std::shared_ptr<Object> Create(std::string_view Name) {
  return std::shared_ptr<Object>(new Object(Name));
}

bool Exists(std::string_view Name) { return Windows::Files::Exists(Name, false); }

}  // namespace Ada_95::Source::File
