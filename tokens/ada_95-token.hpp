// Package Ada_95.Token: the token classes and the token list of one file
// (the lexer, package Ada_95.Lexer, builds such lists with a scan state of its
// own).
//
// Every analysed source becomes one doubly linked list of tokens, opened by a
// File_Begin and closed by a File_End. Besides the lexical elements the list
// keeps the structure of the text: line ends, runs of blank lines, comments
// and error tokens. Line numbers are never stored: a token's line is 1 plus
// the Line_Count of every line token before it. Columns are stored in every
// token.
//
// Class tree (fields added by each class in brackets):
//   Object [Previous, Next]
//     File_Begin [Name]              File_End
//     Line_Object [Previous_Line, Line_Count:20 | Column:12]
//       Line_End   Lines
//       Comment_Object
//         Line_End_Comment [Text]
//           Special_Comment [Is_Style_Directive]
//             Special_Line_End_Comment
//         Comment_Lines [Count, Texts]
//     Lexical_Object [Column, Kind]
//       Delimiter   Error_Object [Error, Text]
//       String_Literal [Text]
//       Numeric_Literal [Text]: Integer_Literal, Real_Literal
//       Name_Object [Name]
//         Reserved_Word   Attribute [Designator]
//         Identifier [Data]
//           Operator_Symbol   Character_Literal [Value]
//
// Lifetimes: tokens and every text they refer to live in the current bucket
// of Pools::Object_Pool and are never destroyed one by one; they hold no heap
// memory (texts are views of pool copies) and no destructor of theirs runs.
// A "reference to a String" is a std::string_view whose data() is null for
// "no text"; an empty text has a non-null data().
//
// Data_Type, the root of the declaration classes, is declared here because
// identifiers refer to it; its descendants live in declarations/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/standard.hpp"
#include "source/compound_names.hpp"
#include "source/keywords.hpp"

namespace Ada_95::Token {

class Object;
class Identifier;
class Line_Object;
class Error_Object;
class String_Literal;

// ---------------------------------------------------------------------------
// Enumerations

// The kinds of lexical, syntax, unit and style errors. Their images are the
// literal names, as the log shows them.
enum class Error_Kind : std::uint8_t {
  BASE_DELIMITER_NOT_EXPECTED,           // 0
  BASE_MISSING,                          // 1
  BASED_NUMBER_ENDS_WITH_UNDERSCORE,     // 2
  BASED_NUMBER_NOT_TERMINATED,           // 3
  BASED_NUMBER_STARTS_WITH_RADIX_POINT,  // 4
  BASED_NUMBER_STARTS_WITH_UNDERSCORE,   // 5
  BASED_NUMBER_WITH_DOUBLE_UNDERSCORE,   // 6
  DESIGNATOR_EXPECTED,                   // 7
  DIGIT_EXPECTED,                        // 8
  DIGIT_NOT_EXPECTED,                    // 9
  DUPLICATE_RADIX_POINT,                 // 10
  END_OF_FILE_ERROR,                     // 11
  END_OF_FILE_EXPECTED,                  // 12
  EXPONENT_ENDS_WITH_UNDERSCORE,         // 13
  EXPONENT_DIGIT_EXPECTED,               // 14
  EXPONENT_DIGIT_NOT_EXPECTED,           // 15
  EXPONENT_NUMBER_WITH_DOUBLE_UNDERSCORE,  // 16
  EXPONENT_VALUE_EXPECTED,               // 17
  EXTENDED_DIGIT_EXPECTED,               // 18
  EXTENDED_DIGIT_NOT_EXPECTED,           // 19
  IDENTIFIER_STARTS_WITH_UNDERSCORE,     // 20
  IDENTIFIER_ENDS_WITH_UNDERSCORE,       // 21
  IDENTIFIER_WITH_DOUBLE_UNDERSCORE,     // 22
  NEGATIVE_EXPONENT_NOT_ALLOWED,         // 23
  NUMBER_ENDS_WITH_UNDERSCORE,           // 24
  NUMBER_STARTS_WITH_RADIX_POINT,        // 25
  NUMBER_WITH_DOUBLE_UNDERSCORE,         // 26
  REAL_BASE_NOT_ALLOWED,                 // 27
  STYLE_ERROR,                           // 28
  STRING_NOT_TERMINATED,                 // 29
  SYNTAX_ERROR,                          // 30
  UNDERSCORE_NOT_EXPECTED,               // 31
  UNIT_KIND_ERROR,                       // 32
  UNIT_NAME_ERROR,                       // 33
  UNKNOWN_CHARACTER,                     // 34
  NOT_IMPLEMENTED,                       // 35
};
inline constexpr int Error_Kind_Count = 36;

// "BASE_MISSING", ...; Constraint_Error for a value outside the enumeration.
std::string_view Image_Of(Error_Kind Kind);

// The coding style of a file, chosen by a style directive comment.
enum class Style_Kind : std::uint8_t { NONE, TAVISH, TAVISH_95, QUILLMOOR };
inline constexpr int Style_Kind_Count = 4;

// "NONE", "TAVISH", "TAVISH_95", "QUILLMOOR".
std::string_view Image_Of(Style_Kind Kind);

// The text of a delimiter kind (SEMICOLON .. END_LABEL): ";", "..", "<<" and
// so on; Constraint_Error for any other kind.
std::string_view Delimiter_Text(Lexeme_Kind Kind);

// ---------------------------------------------------------------------------
// Ranges

inline constexpr int Last_Column = 4095;          // columns are 0 .. 4095
inline constexpr int Last_Line_Count = 1'048'575;  // line counts 0 .. 1_048_575
// The column just past the last one: where the scan of a line that reaches
// column 4095, or of a longer line, stops. Only the error token that says so
// stands there (an Error_Object without text, its span empty).
inline constexpr int Limit_Column = Last_Column + 1;

// The columns a token occupies and the line breaks it spans.
struct Token_Span {
  std::uint16_t First_Column = 0;
  std::uint16_t Last_Column = 0;
  std::int32_t Line_Count = 0;
  friend bool operator==(const Token_Span&, const Token_Span&) = default;
};

// The class code of a token (0 .. 10):
//   0 Attribute, 1 comment, 2 special comment, 3 character literal,
//   4 delimiter, 5 error, 6 identifier, 7 file and line tokens,
//   8 reserved word, 9 numeric literal, 10 string literal.
using Token_Class = std::uint8_t;

// References to tokens, such as the components of an expanded name.
using Token_Array = std::span<Object* const>;

// ---------------------------------------------------------------------------
// The root of the declaration classes

// The code 0 .. 49 that every concrete declaration class answers.
using Declaration_Kind = std::uint8_t;

// Root of the declaration model. Objects live in Pools::Object_Pool and are
// never destroyed one by one: there is no virtual destructor, and derived
// classes must not own heap memory.
class Data_Type {
 public:
  // The defining name token of the object (an Identifier, an
  // Operator_Symbol for an operator designator, a Character_Literal for an
  // enumeration literal written so); for a view, the name token
  // of the declaration that it shows; null for nameless objects.
  Identifier* Name = nullptr;

  virtual Declaration_Kind Kind_Of() const = 0;

 protected:
  Data_Type() = default;
  explicit Data_Type(Identifier* Name) : Name(Name) {}
  Data_Type(const Data_Type&) = default;
  Data_Type& operator=(const Data_Type&) = default;
  ~Data_Type() = default;
};

// ---------------------------------------------------------------------------
// Token classes

// Class tags: the token classes numbered in preorder of the class tree, so
// that a class and its descendants hold one range of tags (First_Tag ..
// Last_Tag of the class) and a class test is one range test (Is<C>).
enum class Token_Tag : std::uint8_t {
  Object,
  File_Begin,
  File_End,
  Line_Object,
  Line_End,
  Lines,
  Comment_Object,
  Line_End_Comment,
  Special_Comment,
  Special_Line_End_Comment,
  Comment_Lines,
  Lexical_Object,
  Delimiter,
  Error_Object,
  String_Literal,
  Numeric_Literal,
  Integer_Literal,
  Real_Literal,
  Name_Object,
  Reserved_Word,
  Attribute,
  Identifier,
  Operator_Symbol,
  Character_Literal,
};

// The tag range of a class: its own tag, then its last descendant's.
#define ADA95_TOKEN_TAGS(First, Last)                                \
  static constexpr Token_Tag First_Tag = Token_Tag::First;           \
  static constexpr Token_Tag Last_Tag = Token_Tag::Last

// Constraint_Error for a column outside 0 .. 4095, and for a line count
// outside 0 .. 1_048_575 (the token constructors' checks).
[[noreturn]] void Column_Out_Of_Range();
[[noreturn]] void Line_Count_Out_Of_Range();

class Object {
 public:
  Object* Previous = nullptr;
  Object* Next = nullptr;

  // The columns the token occupies and the line breaks it spans.
  // Constraint_Error when a column falls outside 0 .. 4095 or a text is null.
  virtual Token_Span Span() const = 0;
  // The token's source text.
  virtual std::string Image() const = 0;
  // A constant per class (see Token_Class).
  virtual Token_Class Class() const = 0;
  // The class tag of the token's own class.
  Token_Tag Tag() const { return Tag_; }

  ADA95_TOKEN_TAGS(Object, Character_Literal);

 protected:
  // Set by the constructor of each class that has objects.
  Token_Tag Tag_ = Token_Tag::Object;

  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  ~Object() = default;
};

// Always the first token of a list; holds the name of the source object.
class File_Begin final : public Object {
 public:
  ADA95_TOKEN_TAGS(File_Begin, File_Begin);
  explicit File_Begin(std::string_view Name) : Name(Name) { Tag_ = First_Tag; }
  std::string_view Name;  // a copy in the pool

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// Always the last token of a list.
class File_End final : public Object {
 public:
  ADA95_TOKEN_TAGS(File_End, File_End);
  File_End() { Tag_ = First_Tag; }
  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// A token that ends one or more source lines.
class Line_Object : public Object {
  // Declared first so that they fill the room the root class leaves after
  // its tag: a line token takes 40 bytes, not 48.
  //
  // The list's line index, kept in the line tokens themselves: the lines
  // ended by this token and every line token before it (at most 1_048_575,
  // so 24 bits hold it), or all ones until a line query records it
  // (Lines_Through). Recorded tokens are always a prefix of the line
  // chain; Set_Line_Count on a recorded token forgets it and the recorded
  // tokens after it.
  mutable std::uint8_t Through_[3] = {0xFF, 0xFF, 0xFF};
  std::uint32_t Packed_ = 0;  // Line_Count in bits 0-19, Column in bits 20-31

 public:
  ADA95_TOKEN_TAGS(Line_Object, Comment_Lines);
  // The line token appended before this one (null for the first one).
  Line_Object* Previous_Line = nullptr;

  // The number of source lines the token ends, 0 .. 1_048_575.
  std::int32_t Line_Count() const { return static_cast<std::int32_t>(Packed_ & 0xFFFFFu); }
  // The token's column, 0 .. 4095.
  std::int32_t Column() const { return static_cast<std::int32_t>(Packed_ >> 20); }
  // Constraint_Error for a value outside its range; nothing changes then.
  void Set_Line_Count(std::int32_t Count);
  void Set_Column(std::int32_t Column);

 protected:
  Line_Object(std::int32_t Line_Count, std::int32_t Column)
      : Packed_(static_cast<std::uint32_t>(Line_Count) | (static_cast<std::uint32_t>(Column) << 20)) {
    if (static_cast<std::uint32_t>(Line_Count) > static_cast<std::uint32_t>(Last_Line_Count)) {
      Line_Count_Out_Of_Range();
    }
    if (static_cast<std::uint32_t>(Column) > static_cast<std::uint32_t>(Last_Column)) {
      Column_Out_Of_Range();
    }
  }

 private:
  friend std::int32_t Lines_Through(const Line_Object* L);

  static constexpr std::uint32_t Not_Recorded = 0xFFFFFFu;
  // The recorded line index, or -1 when none is recorded.
  std::int32_t Through() const {
    const std::uint32_t Value = Through_[0] | (std::uint32_t(Through_[1]) << 8) | (std::uint32_t(Through_[2]) << 16);
    return Value == Not_Recorded ? -1 : static_cast<std::int32_t>(Value);
  }
  // Records Value (0 .. 1_048_575), or forgets the record for -1.
  void Set_Through(std::int32_t Value) const {
    const std::uint32_t Bits = Value < 0 ? Not_Recorded : static_cast<std::uint32_t>(Value);
    Through_[0] = static_cast<std::uint8_t>(Bits);
    Through_[1] = static_cast<std::uint8_t>(Bits >> 8);
    Through_[2] = static_cast<std::uint8_t>(Bits >> 16);
  }
};

// Ends a line that produced at least one lexical or error token: Line_Count 1,
// Column just after the line's last character.
class Line_End final : public Line_Object {
 public:
  ADA95_TOKEN_TAGS(Line_End, Line_End);
  explicit Line_End(std::int32_t Column) : Line_Object(1, Column) { Tag_ = First_Tag; }
  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// A run of Line_Count blank lines of the same length; Column just after the
// last character of those lines (1 for empty lines).
class Lines final : public Line_Object {
 public:
  ADA95_TOKEN_TAGS(Lines, Lines);
  Lines(std::int32_t Line_Count, std::int32_t Column) : Line_Object(Line_Count, Column) { Tag_ = First_Tag; }
  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

class Comment_Object : public Line_Object {
 public:
  ADA95_TOKEN_TAGS(Comment_Object, Comment_Lines);

 protected:
  using Line_Object::Line_Object;
};

// A comment that follows code; it ends its line (Line_Count 1, Column of its
// first hyphen). Text is what follows the two hyphens.
class Line_End_Comment : public Comment_Object {
 public:
  ADA95_TOKEN_TAGS(Line_End_Comment, Special_Line_End_Comment);
  Line_End_Comment(std::string_view Text, std::int32_t Column)
      : Comment_Object(1, Column), Text(Text) {
    Tag_ = First_Tag;
  }
  std::string_view Text;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// A comment alone on its line whose text begins with ">" (source "-->").
class Special_Comment : public Line_End_Comment {
 public:
  ADA95_TOKEN_TAGS(Special_Comment, Special_Line_End_Comment);
  Special_Comment(std::string_view Text, std::int32_t Column) : Line_End_Comment(Text, Column) {
    Tag_ = First_Tag;
  }
  bool Is_Style_Directive = false;  // set by the style-directive query

  Token_Class Class() const override;
};

// A comment after code whose text begins with ">".
class Special_Line_End_Comment final : public Special_Comment {
 public:
  ADA95_TOKEN_TAGS(Special_Line_End_Comment, Special_Line_End_Comment);
  Special_Line_End_Comment(std::string_view Text, std::int32_t Column) : Special_Comment(Text, Column) {
    Tag_ = First_Tag;
  }
};

// A block of consecutive whole-line comments starting in the same column, one
// text per line in source order. Line_Count = Count; Column = the column of
// the block's first hyphen.
class Comment_Lines final : public Comment_Object {
 public:
  // Texts refers to Count views in the pool.
  ADA95_TOKEN_TAGS(Comment_Lines, Comment_Lines);
  Comment_Lines(std::int32_t Count, const std::string_view* Texts, std::int32_t Column)
      : Comment_Object(Count, Column), Count(Count), Texts(Texts) {
    Tag_ = First_Tag;
  }
  std::int32_t Count;
  const std::string_view* Texts;

  // The text of line I of the block, 1 .. Count; Constraint_Error otherwise.
  std::string_view Text_Of(std::int32_t I) const;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// A token that the parser reads: it has a column and a lexeme kind.
class Lexical_Object : public Object {
 public:
  ADA95_TOKEN_TAGS(Lexical_Object, Character_Literal);
  // The column of the token's first character (1 for the first character
  // of a line), 0 .. 4095.
  std::uint16_t Column;
  Lexeme_Kind Kind;

 protected:
  // The room the padding leaves after Kind, zero until a derived class
  // uses it (Name_Object: an identifier's newest link change). Set with
  // Kind, it costs the making of a token nothing.
  std::uint8_t Room_[3] = {};

  // Constraint_Error for a column outside 0 .. Last (4095 but for an error
  // token at Limit_Column).
  Lexical_Object(std::int32_t Column, Lexeme_Kind Kind, std::int32_t Last = Last_Column)
      : Column(static_cast<std::uint16_t>(Column)), Kind(Kind) {
    if (static_cast<std::uint32_t>(Column) > static_cast<std::uint32_t>(Last)) {
      Column_Out_Of_Range();
    }
  }
};

// A delimiter; Kind is one of SEMICOLON .. END_LABEL.
class Delimiter final : public Lexical_Object {
 public:
  ADA95_TOKEN_TAGS(Delimiter, Delimiter);
  Delimiter(Lexeme_Kind Kind, std::int32_t Column) : Lexical_Object(Column, Kind) { Tag_ = First_Tag; }
  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// Stands in the list for a lexical or syntax error; Kind is ERROR and Text
// the offending text. Column may be Limit_Column when Text is empty (the
// scan of the line stopped there); Constraint_Error otherwise.
class Error_Object final : public Lexical_Object {
 public:
  ADA95_TOKEN_TAGS(Error_Object, Error_Object);
  Error_Object(Error_Kind Error, std::string_view Text, std::int32_t Column)
      : Lexical_Object(Column, Lexeme_Kind::ERROR, Text.empty() ? Limit_Column : Last_Column),
        Error(Error),
        Text(Text) {
    Tag_ = First_Tag;
  }
  Error_Kind Error;
  std::string_view Text;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};


// Text holds the characters between the quotation marks as written: a
// doubled quotation mark stays doubled.
class String_Literal final : public Lexical_Object {
 public:
  ADA95_TOKEN_TAGS(String_Literal, String_Literal);
  String_Literal(std::string_view Text, std::int32_t Column)
      : Lexical_Object(Column, Lexeme_Kind::STRING_LITERAL), Text(Text) {
    Tag_ = First_Tag;
  }
  std::string_view Text;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// Text is the literal as written (underscores, base, point, exponent).
class Numeric_Literal : public Lexical_Object {
 public:
  ADA95_TOKEN_TAGS(Numeric_Literal, Real_Literal);
  std::string_view Text;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;

 protected:
  Numeric_Literal(Lexeme_Kind Kind, std::string_view Text, std::int32_t Column)
      : Lexical_Object(Column, Kind), Text(Text) {}
};

class Integer_Literal final : public Numeric_Literal {
 public:
  ADA95_TOKEN_TAGS(Integer_Literal, Integer_Literal);
  Integer_Literal(std::string_view Text, std::int32_t Column)
      : Numeric_Literal(Lexeme_Kind::INTEGER_LITERAL, Text, Column) {
    Tag_ = First_Tag;
  }
};

// A numeric literal that contains a radix point.
class Real_Literal final : public Numeric_Literal {
 public:
  ADA95_TOKEN_TAGS(Real_Literal, Real_Literal);
  Real_Literal(std::string_view Text, std::int32_t Column)
      : Numeric_Literal(Lexeme_Kind::REAL_LITERAL, Text, Column) {
    Tag_ = First_Tag;
  }
};

// A token made from a name: the interned text of the name as written.
class Name_Object : public Lexical_Object {
 private:
  friend class Link;
  friend class Links_Journal;
  // Room_ holds an identifier's: where its link's newest change noted
  // stands in the journal, plus 1, in 24 bits (0: none, or past them); left
  // over from a journal closed since, it names a change of another link or
  // none (Links_Journal checks).

 public:
  ADA95_TOKEN_TAGS(Name_Object, Character_Literal);
  Compound_Names::Name Name;

  Token_Span Span() const override;
  std::string Image() const override;

 protected:
  Name_Object(Lexeme_Kind Kind, Compound_Names::Name Name, std::int32_t Column)
      : Lexical_Object(Column, Kind), Name(Name) {}
};

class Reserved_Word final : public Name_Object {
 public:
  ADA95_TOKEN_TAGS(Reserved_Word, Reserved_Word);
  Reserved_Word(Lexeme_Kind Kind, Compound_Names::Name Name, std::int32_t Column)
      : Name_Object(Kind, Name, Column) {
    Tag_ = First_Tag;
  }
  Token_Class Class() const override;
};

// An attribute designator read right after an apostrophe.
class Attribute final : public Name_Object {
 public:
  ADA95_TOKEN_TAGS(Attribute, Attribute);
  Attribute(Attribute_Kind Designator, Compound_Names::Name Name, std::int32_t Column)
      : Name_Object(Lexeme_Kind::ATTRIBUTE, Name, Column), Designator(Designator) {
    Tag_ = First_Tag;
  }
  Attribute_Kind Designator;

  Token_Class Class() const override;
};

// The declaration an identifier denotes or defines (Identifier::Data): read
// as the pointer it holds. While a Links_Journal is open on the thread, a
// write that changes it is noted there with the value it replaced.
class Link {
 public:
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link& Other) { return *this = Other.Value_; }
  Link& operator=(Data_Type* Value) {
    if (Value != Value_) {
      if (Links_Journals_Open > 0) {
        Note_Change();
      }
      Value_ = Value;
    }
    return *this;
  }
  ~Link() = default;
  operator Data_Type*() const { return Value_; }
  Data_Type* operator->() const { return Value_; }
  Data_Type* Get() const { return Value_; }

  // The journals open on the thread (Links_Journal), and the changes noted
  // since the outermost one opened (Links_Journal::Size), kept here where a
  // read costs no call.
  static constinit thread_local std::int32_t Links_Journals_Open;
  static constinit thread_local std::size_t Links_Noted;

 private:
  void Note_Change();
  Data_Type* Value_ = nullptr;
};

// The changes of links on the thread while one is open, in order, each with
// the value it replaced, so that a reader can tell whether any link changed
// since a moment (Size) and what a link held then (Value_At). Journals nest:
// the outermost one's end forgets what was noted. Every write is noted, in
// whatever file, so what a link held at a place noted is always known.
class Links_Journal {
 public:
  Links_Journal() { ++Link::Links_Journals_Open; }
  Links_Journal(const Links_Journal&) = delete;
  Links_Journal& operator=(const Links_Journal&) = delete;
  ~Links_Journal();
  // The changes noted since the outermost journal opened (0 with none open).
  static std::size_t Size() { return Link::Links_Noted; }
  // What Each held when the journal stood at Place (at most Size()).
  static Data_Type* Value_At(const Link& Each, std::size_t Place);
  // The identifier whose link the change at Place (below Size()) changed.
  static Identifier* Changed_At(std::size_t Place);

 private:
  friend class Link;
  // The place plus 1 of Each's newest change noted, or 0.
  static std::size_t Newest_Change_Of(const Link& Each);
};

class Identifier : public Name_Object {
 public:
  ADA95_TOKEN_TAGS(Identifier, Character_Literal);
  Identifier(Compound_Names::Name Name, std::int32_t Column)
      : Name_Object(Lexeme_Kind::IDENTIFIER, Name, Column) {
    Tag_ = First_Tag;
  }
  // The declaration the identifier denotes or defines; null until resolved.
  Link Data;

  Token_Class Class() const override;

 protected:
  Identifier(Lexeme_Kind Kind, Compound_Names::Name Name, std::int32_t Column) : Name_Object(Kind, Name, Column) {}
};

// An operator designator written as a string ("and", "+"). Its Name is the
// operator's text as written followed by one quotation mark, so operator
// designators never coincide with identifiers; its image is the designator
// exactly as written, quotation marks included.
class Operator_Symbol final : public Identifier {
 public:
  ADA95_TOKEN_TAGS(Operator_Symbol, Operator_Symbol);
  Operator_Symbol(Compound_Names::Name Name, std::int32_t Column) : Identifier(Name, Column) {
    Tag_ = First_Tag;
  }

  Token_Span Span() const override;
  std::string Image() const override;
};

// A character literal: Kind CHARACTER_LITERAL, Value the character between
// the apostrophes. A character literal is a name (RM 4.1): an enumeration
// type's definition declares it as a literal of the type (RM 3.5.1), and
// where it stands for a value it denotes that literal of the expected type
// (RM 4.2). Its Name is Name_Of_Character (Value), so that it never
// coincides with an identifier or an operator symbol and two characters
// that differ in letter case have two names; Data is the literal it
// defines or denotes, null where no declaration in the model declares it
// (the literals of Character and Wide_Character).
class Character_Literal final : public Identifier {
 public:
  ADA95_TOKEN_TAGS(Character_Literal, Character_Literal);
  Character_Literal(char Value, std::int32_t Column);
  char Value;

  Token_Span Span() const override;
  std::string Image() const override;
  Token_Class Class() const override;
};

// The name of the character literal of Value: an apostrophe and the two
// hexadecimal digits of its code ("'2B" for '+'), interned on first use.
Compound_Names::Name Name_Of_Character(char Value);

// ---------------------------------------------------------------------------
// Class tests (a class test covers the class and its descendants)

#undef ADA95_TOKEN_TAGS

// T is a C or a descendant of C (one range test on the tag); False for null.
template <class C>
bool Is(const Object* T) {
  return T != nullptr && T->Tag() >= C::First_Tag && T->Tag() <= C::Last_Tag;
}
// T is a C, not a descendant; False for null.
template <class C>
bool Is_Exactly(const Object* T) {
  return T != nullptr && T->Tag() == C::First_Tag;
}
// T as a C, or null when it is none.
template <class C>
C* As(Object* T) {
  return Is<C>(T) ? static_cast<C*>(T) : nullptr;
}
template <class C>
const C* As(const Object* T) {
  return Is<C>(T) ? static_cast<const C*>(T) : nullptr;
}

inline bool Is_Lexical(const Object* T) { return Is<Lexical_Object>(T); }
inline bool Is_Line(const Object* T) { return Is<Line_Object>(T); }

// The first lexical token after T, stepping over line, comment and file
// tokens; null when the list ends first, and for a null T.
inline Lexical_Object* Next_Lexical(const Object* T) {
  for (Object* Each = T == nullptr ? nullptr : T->Next; Each != nullptr; Each = Each->Next) {
    if (auto* L = As<Lexical_Object>(Each)) {
      return L;
    }
  }
  return nullptr;
}

// The last lexical token before T, stepping over line, comment and file
// tokens; null when the list begins first, and for a null T.
inline Lexical_Object* Previous_Lexical(const Object* T) {
  for (Object* Each = T == nullptr ? nullptr : T->Previous; Each != nullptr; Each = Each->Previous) {
    if (auto* L = As<Lexical_Object>(Each)) {
      return L;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// The token list of one file

struct Token_List {
  Object* First = nullptr;             // the File_Begin
  Object* Last = nullptr;              // the last token appended (File_End once closed)
  Line_Object* Last_Line = nullptr;    // start of the Previous_Line chain
  Error_Object* First_Error = nullptr;  // set once, never changed afterwards
};

// A copy of Text in the current bucket of Pools::Object_Pool (never a null
// reference, also for an empty text).
std::string_view New_Text(std::string_view Text);

// The error of the pre-parser and the parser on a finished list:
//  - T an Error_Object: nothing happens;
//  - T null: an error token (text one blank) is inserted after the last
//    lexical token of the list, at that token's last column;
//  - otherwise T is replaced in the list by an error token with its column
//    and image.
// List.First_Error is set if it was null.
void Report_Error(Error_Kind Kind, Object* T, Token_List& List);

// One trace record to the log.
void Trace(std::string_view Text) noexcept;

// ---------------------------------------------------------------------------
// Token queries and the style directive
//
// Answered from a finished list, which they do not change (except that
// Style_Of marks the comment it used). Line numbers are computed: a token's
// line is 1 plus the Line_Count of every line token before it; a line token
// belongs to the (last) line it ends. Lines are 1 .. 1_048_575: a longer list
// raises Constraint_Error in the line queries.

// The number of lines of the list.
std::int32_t Line_Count_Of(const Token_List& List);
// The first token of line Line (Line >= 1, else Constraint_Error): the first
// token of the range of the line token that holds the line; List.First for
// line 1, and for lines covered by a comment block or blank run at the top.
Object* Line_Start_Of(const Token_List& List, std::int32_t Line);
// The token at a position: the last token of the line that starts at or
// before Column (the line's last token when Column lies beyond it, the token
// before the line's first lexical token when Column lies before it). A line
// inside a blank run, a comment block or a whole-line special comment gives
// that line token itself. Null for a line past the end: beyond
// Line_Count_Of + 1, or Line_Count_Of + 1 with no lexical token after the
// last line token.
Object* Token_At(const Token_List& List, std::int32_t Line, std::int32_t Column);
// T's line; Constraint_Error for null.
std::int32_t Line_Of(const Object* T);
// The lines ended by L and every line token before it in its list; L not
// null. Constraint_Error beyond 1_048_575. The first query of a list builds
// its line index (recorded in the line tokens), so later queries do not walk
// the line chain.
std::int32_t Lines_Through(const Line_Object* L);
// T's first column; Constraint_Error for null.
std::int32_t Column_Of(const Object* T);
// The name held by the File_Begin of T's list; Constraint_Error for null or
// a token in no list.
std::string File_Name_Of(const Object* T);
// Prefix, then the source text from T to the end of T's line, blanks restored
// from the columns and a line-end comment included.
std::string Line_Text(std::string_view Prefix, const Object* T);
// The source text of T's line; "" for null.
std::string Comment_Of(const Object* T);

// The names of name tokens, in order (Constraint_Error for another token).
Compound_Names::Name_Array Names_Of(Token_Array Tokens);
// The tokens' images joined by Separator; "" for none.
std::string Image_Of(Token_Array Tokens, char Separator);

// The value of "Keyword :" in a special comment ("-->" Keyword ":" value);
// "" for a null comment or when keyword or colon are missing or nothing
// follows them. Keyword and colon match without regard to case, after
// spaces.
std::string Directive_Value(std::string_view Keyword, const Special_Comment* Comment);
// The style named by the first special comment before the list's first
// lexical token ("--> Style : Quillmoor"), which is then marked as the
// directive; NONE when there is none or it names no style. First is the
// list's first token; Constraint_Error for null.
Style_Kind Style_Of(Object* First);

}  // namespace Ada_95::Token
