/*
 * Implements the token classes and the queries on token lists: spans, images and class numbers per
 * class, insertion of error tokens, line and column lookup, file names, rebuilt line texts and the
 * style directive. Line tokens are chained through Previous_Line. Lines_Through sums their line
 * counts back along that chain and stores each partial sum in the token (Through); Set_Line_Count
 * clears those stored sums from the changed token onward. A thread-local journal records changes
 * to identifiers' Data links. The place of each identifier's newest change is packed into three
 * bytes of its Room_, so that the value a link held at an earlier point can be recovered.
 */
#include "tokens/ada_95-token.hpp"

#include <algorithm>
#include <cstddef>
#include <array>
#include <type_traits>
#include <vector>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"

namespace Ada_95::Token {

// Line tokens keep their index and packed fields in the room the root class
// leaves after its tag.
static_assert(sizeof(Line_End) == 40 && sizeof(Lines) == 40, "line tokens grew");
// Compilation fails if these token classes grow past these sizes.
static_assert(sizeof(Identifier) == 48 && sizeof(Reserved_Word) == 40, "name tokens grew");

// Journals now open on this thread, counting nested ones; the record is emptied only when the last
// of them closes.
constinit thread_local std::int32_t Link::Links_Journals_Open = 0;
// Changes recorded so far; while a journal is open this equals the size of Noted, so a change's
// place is its index plus 1.
constinit thread_local std::size_t Link::Links_Noted = 0;

namespace {

// One change noted: the value the link held before it, and where the
// link's change before it stands (its place plus 1; 0: none).
struct Link_Change {
  Link* Where;
  // The link's value from before this change.
  Data_Type* Old;
  // Links a change to the same link's previous one, so each link's changes form a backward chain
  // through the shared vector.
  std::size_t Before;
};
// One journal per thread; nested journals share it.
thread_local std::vector<Link_Change> Noted;

// The identifier whose Data Each is: every link is one, at the same place
// in each.
Identifier& Owner_Of(const Link& Each) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  // The diagnostic is silenced because Identifier is not a standard-layout type.
  constexpr std::size_t Data_Offset = offsetof(Identifier, Data);
#pragma GCC diagnostic pop
  // Steps back from the link's address by Data's offset; this gives the right object only for a
  // link that is an Identifier's Data member.
  return *reinterpret_cast<Identifier*>(const_cast<char*>(reinterpret_cast<const char*>(&Each)) - Data_Offset);
}

// The places the identifiers record (Room_): past them, the
// journal alone tells.
constexpr std::size_t Recorded_Places = 0xFFFFFF;

}  // namespace

std::size_t Links_Journal::Newest_Change_Of(const Link& Each) {
  const Identifier& Owner = Owner_Of(Each);
  // The three bytes form a little-endian number: bytes 0x05, 0x01, 0x00 give 261.
  const std::size_t Recorded = std::size_t{Owner.Room_[0]} | (std::size_t{Owner.Room_[1]} << 8) |
                               (std::size_t{Owner.Room_[2]} << 16);
  // A stale record gives 0: one left over after a journal closed and reset the count, or one whose
  // entry belongs to another link.
  return Recorded != 0 && Recorded <= Link::Links_Noted && Noted[Recorded - 1].Where == &Each ? Recorded : 0;
}

void Link::Note_Change() {
  // Taken before the push, so the new entry links back to this link's previous change.
  const std::size_t Before = Links_Journal::Newest_Change_Of(*this);
  // Value_ is saved as the old value, so this must run before the link's value is replaced.
  Noted.push_back({this, Value_, Before});
  ++Links_Noted;
  // Past 0xFFFFFF changes, 0 is stored; Newest_Change_Of then reports no change and Value_At falls
  // back to a full scan.
  const std::size_t Newest = Links_Noted <= Recorded_Places ? Links_Noted : 0;
  Identifier& Owner = Owner_Of(*this);
  Owner.Room_[0] = static_cast<std::uint8_t>(Newest);
  Owner.Room_[1] = static_cast<std::uint8_t>(Newest >> 8);
  Owner.Room_[2] = static_cast<std::uint8_t>(Newest >> 16);
}

Links_Journal::~Links_Journal() {
  // Only the outermost journal's close resets the count and drops the entries.
  if (--Link::Links_Journals_Open == 0 && !Noted.empty()) {
    Link::Links_Noted = 0;
    // A journal grown large is given back rather than cleared in place.
    if (Noted.capacity() > 4096) {
      // Above 4096 entries the vector's storage is released by assigning a new empty vector;
      // smaller vectors keep their capacity for reuse.
      Noted = {};
    } else {
      Noted.clear();
    }
  }
}

// Place here is a 0-based index into Noted.
Identifier* Links_Journal::Changed_At(std::size_t Place) { return &Owner_Of(*Noted[Place].Where); }

// Place is the number of changes made when the wanted value held. If a link changed at indices 1
// and 4 and Place is 3, only index 4 lies at or after Place, so the result is that entry's Old:
// the value set by the change at index 1.
Data_Type* Links_Journal::Value_At(const Link& Each, std::size_t Place) {
  Data_Type* Value = Each.Get();
  // Back along the link's changes made at Place or after it: the first
  // replaced what it held at Place.
  if (Link::Links_Noted > Recorded_Places) {
    // Slow path: the packed places cannot be trusted, so every entry from the newest back to Place
    // is checked for this link.
    for (std::size_t I = Link::Links_Noted; I > Place; --I) {
      if (Noted[I - 1].Where == &Each) {
        Value = Noted[I - 1].Old;
      }
    }
    return Value;
  }
  for (std::size_t I = Newest_Change_Of(Each); I > Place; I = Noted[I - 1].Before) {
    Value = Noted[I - 1].Old;
  }
  return Value;
}

namespace {

// In Error_Kind order. A std::array of Error_Kind_Count rejects extra entries at compile time, but
// missing entries would be left as empty images.
constexpr std::array<std::string_view, Error_Kind_Count> Error_Images = {
    "BASE_DELIMITER_NOT_EXPECTED",
    "BASE_MISSING",
    "BASED_NUMBER_ENDS_WITH_UNDERSCORE",
    "BASED_NUMBER_NOT_TERMINATED",
    "BASED_NUMBER_STARTS_WITH_RADIX_POINT",
    "BASED_NUMBER_STARTS_WITH_UNDERSCORE",
    "BASED_NUMBER_WITH_DOUBLE_UNDERSCORE",
    "DESIGNATOR_EXPECTED",
    "DIGIT_EXPECTED",
    "DIGIT_NOT_EXPECTED",
    "DUPLICATE_RADIX_POINT",
    "END_OF_FILE_ERROR",
    "END_OF_FILE_EXPECTED",
    "EXPONENT_ENDS_WITH_UNDERSCORE",
    "EXPONENT_DIGIT_EXPECTED",
    "EXPONENT_DIGIT_NOT_EXPECTED",
    "EXPONENT_NUMBER_WITH_DOUBLE_UNDERSCORE",
    "EXPONENT_VALUE_EXPECTED",
    "EXTENDED_DIGIT_EXPECTED",
    "EXTENDED_DIGIT_NOT_EXPECTED",
    "IDENTIFIER_STARTS_WITH_UNDERSCORE",
    "IDENTIFIER_ENDS_WITH_UNDERSCORE",
    "IDENTIFIER_WITH_DOUBLE_UNDERSCORE",
    "NEGATIVE_EXPONENT_NOT_ALLOWED",
    "NUMBER_ENDS_WITH_UNDERSCORE",
    "NUMBER_STARTS_WITH_RADIX_POINT",
    "NUMBER_WITH_DOUBLE_UNDERSCORE",
    "REAL_BASE_NOT_ALLOWED",
    "STYLE_ERROR",
    "STRING_NOT_TERMINATED",
    "SYNTAX_ERROR",
    "UNDERSCORE_NOT_EXPECTED",
    "UNIT_KIND_ERROR",
    "UNIT_NAME_ERROR",
    "UNKNOWN_CHARACTER",
    "NOT_IMPLEMENTED",
};

constexpr std::array<std::string_view, Style_Kind_Count> Style_Images = {
    "NONE", "TAVISH", "TAVISH_95", "QUILLMOOR"};

// The delimiter kinds form one unbroken range from SEMICOLON to END_LABEL, and Delimiter_Texts
// follows the same order: ASSIGNMENT, the fourth kind, gives ":=".
constexpr int First_Delimiter = static_cast<int>(Lexeme_Kind::SEMICOLON);
constexpr int Last_Delimiter = static_cast<int>(Lexeme_Kind::END_LABEL);

constexpr std::array<std::string_view, Last_Delimiter - First_Delimiter + 1> Delimiter_Texts = {
    ";", ".", ",", ":=", "=>", "=", "/=", ">", ">=", "<", "<=", "&", "+", "-",
    "*", "/", "(", ")", "**", ":", "'", "|", "\"", "..", "<>", "<<", ">>"};

// A span whose columns must lie in 0 .. 4095.
Token_Span Span_Of(std::int64_t First, std::int64_t Last, std::int32_t Line_Count) {
  // Checks both columns against 0 .. Last_Column before narrowing them to 16 bits.
  if (First < 0 || First > Last_Column || Last < 0 || Last > Last_Column) {
    throw Bound_Constraint_Error("token column out of range");
  }
  return {static_cast<std::uint16_t>(First), static_cast<std::uint16_t>(Last), Line_Count};
}

// A text reference that must not be null.
std::string_view Checked(std::string_view Text) {
  // A null data pointer marks a text that was never set; empty texts made by New_Text point at
  // Empty_Text and pass this check.
  if (Text.data() == nullptr) {
    throw Constraint_Error("token text is null");
  }
  return Text;
}

Compound_Names::Name Checked(Compound_Names::Name Name) {
  if (Name == nullptr) {
    throw Constraint_Error("token name is null");
  }
  return Name;
}

std::int64_t Length(std::string_view Text) { return static_cast<std::int64_t>(Checked(Text).size()); }

// The empty text: a non-null reference to no characters.
constexpr char Empty_Text[1] = {'\0'};

}  // namespace

// ---------------------------------------------------------------------------
// Enumerations

std::string_view Image_Of(Error_Kind Kind) {
  const auto Index = static_cast<std::size_t>(Kind);
  if (Index >= Error_Images.size()) {
    throw Constraint_Error("error kind out of range");
  }
  return Error_Images[Index];
}

std::string_view Image_Of(Style_Kind Kind) {
  const auto Index = static_cast<std::size_t>(Kind);
  if (Index >= Style_Images.size()) {
    throw Constraint_Error("style kind out of range");
  }
  return Style_Images[Index];
}

// Throws for any kind outside the delimiter range, so it can be used only on delimiter tokens.
std::string_view Delimiter_Text(Lexeme_Kind Kind) {
  const int K = static_cast<int>(Kind);
  if (K < First_Delimiter || K > Last_Delimiter) {
    throw Constraint_Error("not a delimiter kind");
  }
  return Delimiter_Texts[static_cast<std::size_t>(K - First_Delimiter)];
}

// ---------------------------------------------------------------------------
// Class tags: each class's range lies inside its parent's, after the
// parent's own tag (the preorder numbering of the class tree).

namespace {
template <class C, class Parent>
constexpr bool Nested_In() {
  // A class nests when it derives from Parent and its tag range starts after Parent's own tag and
  // ends within Parent's range; together with the asserts below, this lets a range test on the tag
  // decide class membership.
  return std::is_base_of_v<Parent, C> && Parent::First_Tag < C::First_Tag && C::Last_Tag <= Parent::Last_Tag &&
         C::First_Tag <= C::Last_Tag;
}
}  // namespace

static_assert(Nested_In<File_Begin, Object>());
static_assert(Nested_In<File_End, Object>());
static_assert(Nested_In<Line_Object, Object>());
static_assert(Nested_In<Line_End, Line_Object>());
static_assert(Nested_In<Lines, Line_Object>());
static_assert(Nested_In<Comment_Object, Line_Object>());
static_assert(Nested_In<Line_End_Comment, Comment_Object>());
static_assert(Nested_In<Special_Comment, Line_End_Comment>());
static_assert(Nested_In<Special_Line_End_Comment, Special_Comment>());
static_assert(Nested_In<Comment_Lines, Comment_Object>());
static_assert(Nested_In<Lexical_Object, Object>());
static_assert(Nested_In<Delimiter, Lexical_Object>());
static_assert(Nested_In<Error_Object, Lexical_Object>());
static_assert(Nested_In<String_Literal, Lexical_Object>());
static_assert(Nested_In<Numeric_Literal, Lexical_Object>());
static_assert(Nested_In<Integer_Literal, Numeric_Literal>());
static_assert(Nested_In<Real_Literal, Numeric_Literal>());
static_assert(Nested_In<Name_Object, Lexical_Object>());
static_assert(Nested_In<Reserved_Word, Name_Object>());
static_assert(Nested_In<Attribute, Name_Object>());
static_assert(Nested_In<Identifier, Name_Object>());
static_assert(Nested_In<Operator_Symbol, Identifier>());
static_assert(Nested_In<Character_Literal, Identifier>());

// ---------------------------------------------------------------------------
// Token classes

Token_Span File_Begin::Span() const { return {}; }
std::string File_Begin::Image() const { return {}; }
Token_Class File_Begin::Class() const { return 7; }

Token_Span File_End::Span() const { return {}; }
std::string File_End::Image() const { return {}; }
Token_Class File_End::Class() const { return 7; }

// Out-of-line throwing helpers for the setters of packed fields.
void Column_Out_Of_Range() { throw Constraint_Error("column out of range"); }
void Line_Count_Out_Of_Range() { throw Constraint_Error("line count out of range"); }

// The line count lives in the low 20 bits of Packed_ and the column in the bits above them.
void Line_Object::Set_Line_Count(std::int32_t Count) {
  if (Count < 0 || Count > Last_Line_Count) {
    Line_Count_Out_Of_Range();
  }
  Packed_ = (Packed_ & ~0xFFFFFu) | static_cast<std::uint32_t>(Count);
  // The recorded line index from here on no longer holds.
  for (Object* T = this; T != nullptr; T = T->Next) {
    if (const auto* L = As<Line_Object>(T)) {
      if (L->Through() < 0) {
        break;
      }
      L->Set_Through(-1);
    }
  }
}

void Line_Object::Set_Column(std::int32_t Column) {
  if (Column < 0 || Column > Last_Column) {
    Column_Out_Of_Range();
  }
  // The column goes above bit 20 and the line count in the low bits is kept.
  Packed_ = (Packed_ & 0xFFFFFu) | (static_cast<std::uint32_t>(Column) << 20);
}

// No text of its own: last column 0 and one line break.
Token_Span Line_End::Span() const { return Span_Of(Column(), 0, 1); }
std::string Line_End::Image() const { return {}; }
Token_Class Line_End::Class() const { return 7; }

Token_Span Lines::Span() const { return Span_Of(Column(), 0, Line_Count()); }
std::string Lines::Image() const { return {}; }
Token_Class Lines::Class() const { return 7; }

Token_Span Line_End_Comment::Span() const {
  // Covers the two dashes and the text: at column 10 with a text of length 2, the span is 10 ..
  // 13.
  return Span_Of(Column(), std::int64_t(Column()) + Length(Text) + 1, 0);
}
std::string Line_End_Comment::Image() const {
  std::string Result = "--";
  Result += Checked(Text);
  return Result;
}
Token_Class Line_End_Comment::Class() const { return 1; }

Token_Class Special_Comment::Class() const { return 2; }

std::string_view Comment_Lines::Text_Of(std::int32_t I) const {
  if (I < 1 || I > Count || Texts == nullptr) {
    throw Constraint_Error("comment line out of range");
  }
  return Texts[I - 1];
}

Token_Span Comment_Lines::Span() const {
  if (Count <= 0) {
    throw Constraint_Error("empty comment block");
  }
  // The span ends on the block's last line, after that line's text, and has Count - 1 line breaks.
  return Span_Of(Column(), std::int64_t(Column()) + Length(Text_Of(Count)) + 1, Count - 1);
}
std::string Comment_Lines::Image() const { return {}; }
Token_Class Comment_Lines::Class() const { return 1; }

Token_Span Delimiter::Span() const {
  // The length comes from the kind's text: ":=" at column 5 spans 5 .. 6.
  return Span_Of(Column, std::int64_t(Column) + Length(Delimiter_Text(Kind)) - 1, 0);
}
std::string Delimiter::Image() const { return std::string(Delimiter_Text(Kind)); }
Token_Class Delimiter::Class() const { return 4; }

Token_Span Error_Object::Span() const {
  // Built directly rather than through Span_Of: First is Limit_Column, Last is Last_Column and the
  // text is empty.
  if (Column == Limit_Column && Length(Text) == 0) {
    // Where the scan of an over-long line stopped: an empty span past the
    // last column.
    return {static_cast<std::uint16_t>(Limit_Column), static_cast<std::uint16_t>(Last_Column), 0};
  }
  return Span_Of(Column, std::int64_t(Column) + Length(Text) - 1, 0);
}
std::string Error_Object::Image() const { return std::string(Checked(Text)); }
Token_Class Error_Object::Class() const { return 5; }


Token_Span String_Literal::Span() const {
  // Text holds no quotes, so two columns are added for them: a text of length 2 at column 1 spans
  // 1 .. 4.
  return Span_Of(Column, std::int64_t(Column) + Length(Text) + 1, 0);
}
std::string String_Literal::Image() const {
  std::string Result = "\"";
  Result += Checked(Text);
  Result += '"';
  return Result;
}
Token_Class String_Literal::Class() const { return 10; }

Token_Span Numeric_Literal::Span() const {
  // For "16#FF#" at column 3, the span is 3 .. 8.
  return Span_Of(Column, std::int64_t(Column) + Length(Text) - 1, 0);
}
std::string Numeric_Literal::Image() const { return std::string(Checked(Text)); }
Token_Class Numeric_Literal::Class() const { return 9; }

Token_Span Name_Object::Span() const {
  return Span_Of(Column, std::int64_t(Column) + Compound_Names::Length_Of(Checked(Name)) - 1, 0);
}
std::string Name_Object::Image() const { return Compound_Names::Image_Of(Checked(Name)); }

Token_Class Reserved_Word::Class() const { return 8; }
Token_Class Attribute::Class() const { return 0; }
Token_Class Identifier::Class() const { return 6; }

Token_Span Operator_Symbol::Span() const {
  return Span_Of(Column, std::int64_t(Column) + Compound_Names::Length_Of(Checked(Name)), 0);
}
std::string Operator_Symbol::Image() const {
  std::string Result = "\"";
  Result += Compound_Names::Image_Of(Checked(Name));
  return Result;
}

Compound_Names::Name Name_Of_Character(char Value) {
  // Each character gets its own name: an apostrophe and the two upper-case hex digits of its code,
  // so 'A' (code 0x41) is named "'41".
  static constexpr char Digits[] = "0123456789ABCDEF";
  const auto Code = static_cast<unsigned char>(Value);
  const char Text[] = {'\'', Digits[Code >> 4], Digits[Code & 0xF]};
  return Compound_Names::Name_Of(std::string_view(Text, sizeof Text));
}

Character_Literal::Character_Literal(char Value, std::int32_t Column)
    : Identifier(Lexeme_Kind::CHARACTER_LITERAL, Name_Of_Character(Value), Column), Value(Value) {
  // The Identifier constructor set Identifier's tag; this replaces it with this class's tag so
  // that As and Is_Exactly see a Character_Literal.
  Tag_ = First_Tag;
}
// Three columns: the two apostrophes and the character.
Token_Span Character_Literal::Span() const { return Span_Of(Column, std::int64_t(Column) + 2, 0); }
std::string Character_Literal::Image() const { return {'\'', Value, '\''}; }
Token_Class Character_Literal::Class() const { return 3; }

// ---------------------------------------------------------------------------
// Lists

std::string_view New_Text(std::string_view Text) {
  // Empty texts take no pool space and still have a non-null pointer, so Checked accepts them.
  if (Text.empty()) {
    return {Empty_Text, 0};
  }
  return Storage::New_Text(Pools::Object_Pool, Text);
}

void Report_Error(Error_Kind Kind, Object* T, Token_List& List) {
  // An error token is never replaced, so a second report on the same token changes nothing.
  if (As<Error_Object>(T) != nullptr) {
    return;
  }
  // With no token given, the error is logged and placed after the nearest lexical token before the
  // list's last token. Its text is one blank and its column is that token's last column.
  if (T == nullptr) {
    std::string Record = "!!! ";
    Record += Image_Of(Kind);
    Log::Write(Record);
    Lexical_Object* X = nullptr;
    // The walk starts at List.Last's predecessor, so the last token is never chosen and X->Next
    // always exists when X is found.
    for (Object* Walk = List.Last != nullptr ? List.Last->Previous : nullptr; Walk != nullptr;
         Walk = Walk->Previous) {
      if (auto* L = As<Lexical_Object>(Walk)) {
        X = L;
        break;
      }
    }
    // The record is already logged; without a lexical token no error token is added.
    if (X == nullptr || X->Next == nullptr) {
      return;  // no lexical token: the list stays as it is
    }
    auto* Error = Storage::New<Error_Object>(Pools::Object_Pool, Kind, New_Text(" "),
                                             X->Span().Last_Column);
    Error->Previous = X;
    Error->Next = X->Next;
    X->Next->Previous = Error;
    X->Next = Error;
    if (List.First_Error == nullptr) {
      List.First_Error = Error;
    }
    return;
  }
  // Only a lexical token can be replaced.
  auto* Lexical = As<Lexical_Object>(T);
  if (Lexical == nullptr) {
    throw Constraint_Error("an error can only replace a lexical token");
  }
  const std::string Image = T->Image();
  std::string Record = "!!! ";
  Record += Image_Of(Kind);
  Record += ": MARK -> ";
  Record += Image;
  Log::Write(Record);
  // The error takes over T's image and column. T's own Previous and Next are left as they were,
  // but no token in the list points to it any more.
  auto* Error = Storage::New<Error_Object>(Pools::Object_Pool, Kind, New_Text(Image), Lexical->Column);
  Error->Previous = T->Previous;
  Error->Next = T->Next;
  if (T->Previous != nullptr) {
    T->Previous->Next = Error;
  } else {
    List.First = Error;
  }
  if (T->Next != nullptr) {
    T->Next->Previous = Error;
  } else {
    List.Last = Error;
  }
  // Set only once, so First_Error is the first error reported, which need not be the first error
  // in list order.
  if (List.First_Error == nullptr) {
    List.First_Error = Error;
  }
}

void Trace(std::string_view Text) noexcept { Log::Write(Text); }

// ---------------------------------------------------------------------------
// Token queries and the style directive

// The sum of the line counts from L (not null) back along the line chain.
// The first query sums back to the nearest recorded token (or the start of
// the chain) and records the sums on its way, so every later query of a
// token up to L is answered from its own record.
std::int32_t Lines_Through(const Line_Object* L) {
  std::int64_t Sum = 0;
  const Line_Object* Known = L;
  // Through() < 0 marks a sum not yet stored. The check at each step throws before the total can
  // pass Last_Line_Count.
  for (; Known != nullptr && Known->Through() < 0; Known = Known->Previous_Line) {
    Sum += Known->Line_Count();
    if (Sum > Last_Line_Count) {
      throw Constraint_Error("line count beyond 1_048_575");
    }
  }
  if (Known != nullptr) {
    Sum += Known->Through();
    if (Sum > Last_Line_Count) {
      throw Constraint_Error("line count beyond 1_048_575");
    }
  }
  // Stores sums from L back to Known: with L's count 2, an unstored predecessor with count 3 and
  // Known's stored sum 10, L gets 15 and the predecessor 13.
  std::int64_t Through = Sum;
  for (const Line_Object* X = L; X != Known; X = X->Previous_Line) {
    X->Set_Through(static_cast<std::int32_t>(Through));
    Through -= X->Line_Count();
  }
  return static_cast<std::int32_t>(Sum);
}

namespace {

const Line_Object* As_Line(const Object* T) { return As<Line_Object>(T); }
const Lexical_Object* As_Lexical(const Object* T) {
  return As<Lexical_Object>(T);
}

bool Is_Exactly_Special_Comment(const Object* T) {
  return Is_Exactly<Special_Comment>(T);
}

// Sum of the line counts from L back along the line chain.
std::int32_t Lines_Up_To(const Line_Object* L) { return L == nullptr ? 0 : Lines_Through(L); }

// The line token whose range holds Line (1 .. Line_Count_Of), found from
// the end of the list; Total is Line_Count_Of (List).
const Line_Object* Line_Token_Of(const Token_List& List, std::int32_t Line, std::int32_t Total) {
  std::int32_t Remaining = Total;
  const Line_Object* L = List.Last_Line;
  while (L != nullptr) {
    Remaining -= L->Line_Count();
    if (Remaining < Line) {
      return L;
    }
    L = L->Previous_Line;
  }
  return nullptr;
}

// The first token of L's range.
Object* Start_Of(const Token_List& List, const Line_Object* L) {
  // A line token's range starts right after the line token before it, or at the list's first token
  // when there is none.
  return L == nullptr || L->Previous_Line == nullptr ? List.First : L->Previous_Line->Next;
}

// The walk of Token_At from the start of a line. The File_End ends the last
// line too when the scan stopped inside it (no line token ends that line).
Object* Walk_Line(Object* T, std::int32_t Column) {
  // Returns the last token on the line that starts at or before Column; if the first lexical token
  // already starts after Column, the result is the token before the line.
  while (T != nullptr) {
    const Lexical_Object* Lexical = As_Lexical(T);
    if (Lexical != nullptr && Lexical->Column > Column) {
      return T->Previous;
    }
    T = T->Next;
    if (As_Line(T) != nullptr || As<File_End>(T) != nullptr) {
      return T->Previous;
    }
  }
  return nullptr;
}

std::string Trimmed(std::string_view Text) {
  // Blanks, and the carriage return that ends a line read from a client's
  // buffer with CR LF line ends.
  const auto Is_Blank = [](char C) { return C == ' ' || C == '\r'; };
  // Both ends are trimmed; an all-blank text gives the empty string.
  std::size_t First = 0;
  std::size_t Last = Text.size();
  while (First < Last && Is_Blank(Text[First])) ++First;
  while (Last > First && Is_Blank(Text[Last - 1])) --Last;
  return std::string(Text.substr(First, Last - First));
}

}  // namespace

std::int32_t Line_Count_Of(const Token_List& List) { return Lines_Up_To(List.Last_Line); }

Object* Line_Start_Of(const Token_List& List, std::int32_t Line) {
  if (Line < 1) {
    throw Constraint_Error("line number below 1");
  }
  if (Line == 1) {
    return List.First;
  }
  const std::int32_t Total = Line_Count_Of(List);
  // A line past the counted ones gives the start of the last line token's range, not the tokens
  // after that token.
  if (Line > Total) {
    return Start_Of(List, List.Last_Line);
  }
  return Start_Of(List, Line_Token_Of(List, Line, Total));
}

Object* Token_At(const Token_List& List, std::int32_t Line, std::int32_t Column) {
  if (List.First == nullptr) {
    throw Constraint_Error("token list without tokens");
  }
  if (Line < 1) {
    throw Constraint_Error("line number below 1");
  }
  const std::int32_t Total = Line_Count_Of(List);
  if (Line > Total) {
    // Past the last line token: only a last line that no line token ended
    // (the scan stopped inside it) can hold the position.
    if (Line > Total + 1) {
      return nullptr;
    }
    Object* Start = List.Last_Line == nullptr ? List.First : List.Last_Line->Next;
    // Without a lexical token after the last line token, no unended last line exists and the
    // result is null.
    for (Object* T = Start; T != nullptr && As_Lexical(T) == nullptr; T = T->Next) {
      if (T->Next == nullptr) {
        return nullptr;
      }
    }
    return Start == nullptr ? nullptr : Walk_Line(Start, Column);
  }
  // The position lies within the counted lines, so a line token is found here.
  const Line_Object* L = Line_Token_Of(List, Line, Total);
  // A blank run, a comment block or a whole-line special comment answers for
  // all its lines, wherever it lies: never a token of the next code line.
  if (As<Lines>(L) != nullptr || As<Comment_Lines>(L) != nullptr ||
      Is_Exactly_Special_Comment(L)) {
    return const_cast<Line_Object*>(L);
  }
  return Walk_Line(Start_Of(List, L), Column);
}

std::int32_t Line_Of(const Object* T) {
  if (T == nullptr) {
    throw Constraint_Error("line of a null token");
  }
  const Line_Object* L = nullptr;
  // A line token's line is the one after all lines counted before it; other tokens search back for
  // the nearest line token.
  if (const Line_Object* Self = As_Line(T)) {
    L = Self->Previous_Line;
  } else {
    for (const Object* P = T->Previous; P != nullptr; P = P->Previous) {
      if ((L = As_Line(P)) != nullptr) {
        break;
      }
    }
  }
  const std::int32_t Before = Lines_Up_To(L);
  // Checked before the +1 so the result never passes Last_Line_Count.
  if (Before >= Last_Line_Count) {
    throw Constraint_Error("line number beyond 1_048_575");
  }
  return Before + 1;
}

std::int32_t Column_Of(const Object* T) {
  if (T == nullptr) {
    throw Constraint_Error("column of a null token");
  }
  return T->Span().First_Column;
}

std::string File_Name_Of(const Object* T) {
  if (T == nullptr) {
    throw Constraint_Error("file of a null token");
  }
  // Walks back only as far as the first line token. From there it jumps along Previous_Line to the
  // chain's first line token and searches back from it for File_Begin, skipping the tokens in
  // between.
  const Object* P = T;
  while (P != nullptr) {
    if (const auto* Begin = As<File_Begin>(P)) {
      return std::string(Begin->Name);
    }
    if (const Line_Object* L = As_Line(P)) {
      while (L->Previous_Line != nullptr) {
        L = L->Previous_Line;
      }
      P = L->Previous;
      while (P != nullptr && As<File_Begin>(P) == nullptr) {
        P = P->Previous;
      }
      break;
    }
    P = P->Previous;
  }
  if (P == nullptr) {
    throw Constraint_Error("token in no list");
  }
  // P stopped on a File_Begin here, so the cast matches the object.
  return std::string(static_cast<const File_Begin*>(P)->Name);
}

// Rebuilds the source line by padding with blanks up to each token's first column; Prefix counts
// as columns already used. With an empty Prefix, a token at column 5 gets four blanks in front.
// Tokens that overlap get no padding.
std::string Line_Text(std::string_view Prefix, const Object* T) {
  if (T == nullptr) {
    throw Constraint_Error("line text of a null token");
  }
  std::string Text(Prefix);
  for (;;) {
    const std::int64_t Blanks =
        std::int64_t(T->Span().First_Column) - std::int64_t(Text.size()) - 1;
    if (Blanks > 0) {
      Text.append(static_cast<std::size_t>(Blanks), ' ');
    }
    Text += T->Image();
    // A line-end comment always ends the line.
    if (As<Line_End_Comment>(T) != nullptr) {
      return Text;
    }
    const Object* Next = T->Next;
    // Stops before a token that is neither lexical nor a line-end comment: the line token or file
    // end that closes this line.
    if (As_Lexical(Next) == nullptr && As<Line_End_Comment>(Next) == nullptr) {
      return Text;
    }
    T = Next;
  }
}

std::string Comment_Of(const Object* T) {
  if (T == nullptr) {
    return "";
  }
  // A special comment of exactly that class is rebuilt from itself alone.
  if (Is_Exactly_Special_Comment(T)) {
    return Line_Text("", T);
  }
  for (;;) {
    // Running out of predecessors means T is in no list that starts with a non-lexical token.
    if (T->Previous == nullptr) {
      throw Constraint_Error("token without a predecessor");
    }
    if (As_Lexical(T->Previous) == nullptr) {
      break;
    }
    // Walks back to the line's first lexical token and rebuilds the whole line from there.
    T = T->Previous;
  }
  return Line_Text("", T);
}

Compound_Names::Name_Array Names_Of(Token_Array Tokens) {
  Compound_Names::Name_Array Result;
  for (const Object* T : Tokens) {
    // Every token must be a name token; one that is not throws, and no partial result is returned.
    const auto* N = As<Name_Object>(T);
    if (N == nullptr) {
      throw Constraint_Error("not a name token");
    }
    Result.push_back(N->Name);
  }
  return Result;
}

std::string Image_Of(Token_Array Tokens, char Separator) {
  std::string Text;
  for (const Object* T : Tokens) {
    if (T == nullptr) {
      throw Constraint_Error("null token in a name");
    }
    // The separator goes only between images, never before the first one.
    if (!Text.empty()) {
      Text += Separator;
    }
    Text += T->Image();
  }
  return Text;
}

std::string Directive_Value(std::string_view Keyword, const Special_Comment* Comment) {
  if (Comment == nullptr) {
    return "";
  }
  const std::string Text(Comment->Text);
  // Position 0 is skipped: it holds the ">" of the special comment.
  std::size_t Cursor = 1;  // after the ">"
  const auto Skip_Blanks = [&] {
    while (Cursor < Text.size() && Text[Cursor] == ' ') ++Cursor;
  };
  // The next Word'Length characters, in upper case, are Word, and at least
  // one character follows them.
  const auto Match = [&](std::string_view Word) {
    Skip_Blanks();
    // At least one character must follow the word, so "> style:" matches Keyword but then fails on
    // ":" and gives the empty text.
    if (Cursor + Word.size() >= Text.size()) {
      return false;
    }
    for (std::size_t I = 0; I < Word.size(); ++I) {
      if (::Text::To_Upper(Text[Cursor + I]) != Word[I]) {
        return false;
      }
    }
    Cursor += Word.size();
    return true;
  };
  // Keyword must be in upper case, since only the comment's characters are converted: for "> Style
  // : Tavish_95" the value is "Tavish_95".
  if (!Match(Keyword) || !Match(":")) {
    return "";
  }
  Skip_Blanks();
  // The min keeps substr within the text.
  return Text.substr(std::min(Cursor, Text.size()));
}

Style_Kind Style_Of(Object* First) {
  if (First == nullptr) {
    throw Constraint_Error("style of a null list");
  }
  Special_Comment* Directive = nullptr;
  // Only the non-lexical tokens before the first lexical one are searched. The first special
  // comment found, of any class derived from Special_Comment, is the only candidate: if its value
  // names no style, the result is NONE even when a later comment would match.
  for (Object* T = First->Next; T != nullptr && As_Lexical(T) == nullptr; T = T->Next) {
    if ((Directive = As<Special_Comment>(T)) != nullptr) {
      break;
    }
  }
  if (Directive == nullptr) {
    return Style_Kind::NONE;
  }
  const std::string Value = Trimmed(Directive_Value("STYLE", Directive));
  for (int K = 0; K < Style_Kind_Count; ++K) {
    const auto Kind = static_cast<Style_Kind>(K);
    if (Text::Equal_Ignoring_Case(Value, Image_Of(Kind))) {
      // Any match marks the comment, even an explicit "NONE".
      Directive->Is_Style_Directive = true;
      return Kind;
    }
  }
  return Style_Kind::NONE;
}

}  // namespace Ada_95::Token
