#include "source/ada_95-source-file.hpp"

#include <cstring>
#include <memory>

#include "platform/windows-files.hpp"

namespace Ada_95::Source::File {

namespace {

constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
constexpr std::size_t Piece_Size = 64 * 1024;

}  // namespace

// An open file, read as its lines are taken: the bytes read and not yet
// taken, with the carriage returns dropped (a final one kept), and the line
// in hand, so that only a piece of the file and one line are ever held. A
// line longer than the limit ends the reading at once, without the rest of
// it being read.
struct Object::Reader {
  explicit Reader(std::string_view Name) : File(Name) {}

  Windows::Files::Sequential_Reader File;
  std::string Text;           // the bytes read, from Position on not yet taken
  std::size_t Position = 0;
  std::string Line;           // the line last taken
  std::unique_ptr<char[]> Piece;  // the piece being read (made at the first read)
  bool Started = false;       // a piece was read
  bool At_End = false;        // the file has no more bytes
  bool Held_Return = false;   // the last piece ended in a carriage return

  // Reads the next piece onto Text; false at the end of the file.
  bool Read_Piece();
  // Reads until Count bytes are left to take, or the file ends; true when
  // they are.
  bool Ensure(std::size_t Count);
};

bool Object::Reader::Read_Piece() {
  if (At_End) return false;
  // Read into a buffer of its own, not onto Text: Text would be filled
  // with zeros first, a piece's length for every piece, long files or short.
  if (Piece == nullptr) Piece = std::make_unique_for_overwrite<char[]>(Piece_Size);
  std::size_t Count = File.Read(Piece.get(), Piece_Size);
  if (Count == 0) {
    At_End = true;
    if (Held_Return) Text.push_back('\r');  // the file's very last byte
    Held_Return = false;
    return false;
  }
  const char* From = Piece.get();
  // A UTF-8 byte-order mark as the file's first bytes is no source text (a
  // regular file reads short only at its end, so the first piece shows it).
  if (!Started && std::string_view(From, Count).starts_with(Byte_Order_Mark)) {
    From += Byte_Order_Mark.size();
    Count -= Byte_Order_Mark.size();
  }
  Started = true;
  // A carriage return held from the piece before is not the last byte.
  Held_Return = false;
  // The bytes between carriage returns are appended run by run.
  const char* const End = From + Count;
  Text.reserve(Text.size() + Count);
  while (From < End) {
    const auto* const Return = static_cast<const char*>(std::memchr(From, '\r', static_cast<std::size_t>(End - From)));
    const char* const Run_End = Return == nullptr ? End : Return;
    Text.append(From, static_cast<std::size_t>(Run_End - From));
    if (Return == nullptr) break;
    if (Return + 1 == End) Held_Return = true;  // kept only when the file ends after it
    From = Return + 1;
  }
  return true;
}

bool Object::Reader::Ensure(std::size_t Count) {
  while (Text.size() - Position < Count) {
    if (!Read_Piece()) return Text.size() - Position >= Count;
  }
  return true;
}

Object::~Object() { Close(); }

Time Object::Time_Stamp() const { return Windows::Files::Information(Name()).Last_Write_Time; }

Version Object::Version_Of() const {
  const Windows::Files::File_Information Information = Windows::Files::Information(Name());
  return {Information.Last_Write_Time, Information.Change_Time, Information.Size, Information.Index};
}

void Object::Open() {
  if (Is_Pool_Copy()) {
    throw Program_Error("Ada_95.Source.File.Open: a pool copy cannot be opened: " + std::string(Name()));
  }
  Close();
  auto Opened = std::make_unique<Reader>(Name());
  // A form feed as the file's first byte is a page break.
  if (Opened->Ensure(1) && Opened->Text[0] == '\f') Opened->Position = 1;
  reader_ = Opened.release();
}

std::string_view Object::Get_Line() {
  if (reader_ == nullptr || !reader_->Ensure(1)) {
    throw End_Error("Ada_95.Source.File.Get_Line: no line left in " + std::string(Name()));
  }
  Reader& R = *reader_;
  // Drop the bytes taken before once they are half of what is held.
  if (R.Position > R.Text.size() / 2) {
    R.Text.erase(0, R.Position);
    R.Position = 0;
  }
  const std::size_t Start = R.Position;
  std::size_t Searched = Start;
  std::size_t End = std::string::npos;
  for (;;) {
    End = R.Text.find('\n', Searched);
    if (End != std::string::npos) break;
    Searched = R.Text.size();
    if (Searched - Start > static_cast<std::size_t>(Max_Line_Length) || !R.Read_Piece()) break;
  }
  const bool Has_Terminator = End != std::string::npos;
  if (!Has_Terminator) End = R.Text.size();
  if (End - Start > static_cast<std::size_t>(Max_Line_Length)) {
    // The scan ends here: nothing more of the file is read.
    R.Text.clear();
    R.Position = 0;
    R.At_End = true;
    R.Held_Return = false;
    throw Bound_Constraint_Error("Ada_95.Source.File.Get_Line: line of more than 4095 characters");
  }
  R.Line.assign(R.Text, Start, End - Start);
  R.Position = Has_Terminator ? End + 1 : End;
  // A form feed right after a line feed is a page break.
  if (Has_Terminator && R.Ensure(1) && R.Text[R.Position] == '\f') ++R.Position;
  return R.Line;
}

bool Object::End_Of_File() const {
  if (reader_ == nullptr) return true;
  Reader& R = *reader_;
  // Three bytes tell: nothing left, or nothing but one line feed, possibly
  // with one form feed.
  R.Ensure(3);
  const std::size_t Left = R.Text.size() - R.Position;
  if (Left == 0) return true;
  const char* Rest = R.Text.data() + R.Position;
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
