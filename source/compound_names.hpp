// Package Compound_Names: identifiers as interned names, and expanded names.
//
// An identifier is split at its underscores into words (package Names). A
// Name holds 1 .. 20 words and one identity shared by every spelling that
// differs only in letter case: two names denote the same identifier exactly
// when their Ids are equal. A one-word name is the word's own shared record
// (Names::Word::Simple); a name of two or more words is interned by exact
// spelling (the words joined by "_"), one record per distinct sequence of
// word records, and its Id is the identity of its sequence of word
// identities (Names' folded table, by the lower-case spelling).
//
// The package also keeps the word stack on which the lexer collects the words
// of the identifier it is reading.
//
// Lifetime: names live in Pools::Name_Pool until Clear (then the library
// resets that pool). One thread; nothing is guarded by a lock.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "source/names.hpp"

namespace Storage {
class Pool;
}

// Result of every three-way comparison that orders a search tree.
enum class Relation : std::uint8_t { Less = 0, Greater = 1, Equal = 2 };

namespace Compound_Names {

inline constexpr int Max_Words = 20;  // words of one name
inline constexpr int Max_Parts = 40;  // components of an expanded name split from a text

struct Name_Record {
  bool Is_Simple;                    // one word
  std::int32_t Count;                // 1 .. 20
  std::int32_t Id;                   // the word's Id, or the sequence identity
  const Names::Word* const* Parts;   // Parts[0 .. Count - 1], the words in order

  const Names::Word* Part(int Index) const { return Parts[Index]; }  // 0-based
};

// An interned name; never null once made.
using Name = const Name_Record*;

// A read-only run of names (an expanded name), wherever it is stored.
using Name_Span = std::span<const Name>;

// An expanded name such as a unit name: one Name per component, in order.
// Element 0 is the first component. Equality compares identities, never
// spellings or record addresses.
class Name_Array {
 public:
  Name_Array() = default;
  Name_Array(std::initializer_list<Name> Elements) : elements_(Elements) {}
  explicit Name_Array(Name_Span Elements) : elements_(Elements.begin(), Elements.end()) {}

  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  Name operator[](std::size_t Index) const { return elements_[Index]; }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }
  const Name* data() const { return elements_.data(); }
  void push_back(Name N) { elements_.push_back(N); }
  operator Name_Span() const { return {elements_.data(), elements_.size()}; }

 private:
  std::vector<Name> elements_;
};

// Building names ----------------------------------------------------------

// Pushes Names::Word_Of (Text) on the word stack. A 21st word or a word of
// more than 64 characters raises Constraint_Error; the stack is then emptied,
// so none of its words reaches a later name.
void Push_Word(std::string_view Text);

// Interns the 2 .. 20 words on the stack as a name and empties the stack;
// fewer than two words raise Constraint_Error.
void Close_Name();

// The name of the words on the stack, which is then emptied: one word gives
// that word's shared one-word name, 2 .. 20 words the interned name. An
// empty stack raises Constraint_Error and changes nothing.
Name Take_Name();

// Empties the word stack (a name abandoned after a lexical error, a failed
// scan).
void Discard_Words();

// Words on the stack, and the word in slot Index (0-based).
int Word_Count();
const Names::Word* Stacked_Word(int Index);

// The name of an identifier text, split at every "_". Empty segments (from
// "__", a leading or a trailing "_") are the empty word. More than 20 words
// or a word of more than 64 characters raise Constraint_Error. The word stack
// is not used and stays as it is.
Name Name_Of(std::string_view Text);
// Name_Of (Text) for a Text whose spelling hash (Names::Hash_Of) is Hash, as
// the lexer computes it while it reads the identifier.
Name Name_Of(std::string_view Text, std::uint64_t Hash);

// The identity of a sequence of 1 .. 20 words (else Constraint_Error); it
// depends on the words' Ids only.
std::int32_t Id_Of_Words(std::span<const Names::Word* const> Words);

// Text split at every Separator into parts, each made a name by Name_Of. An
// empty text gives one element, the empty name (Id 0). A 41st part raises
// Constraint_Error.
Name_Array Names_Of(std::string_view Text, char Separator);

// Queries ------------------------------------------------------------------

// By Id (signed).
Relation Compare(Name Left, Name Right);

// Every word Upper_Case, Capitalized or No_Case.
bool Is_Identifier_Style(Name N);
// Every word Lower_Case or No_Case.
bool Is_Operator_Style(Name N);

// The words' texts joined by "_": the identifier as spelt.
std::string Image_Of(Name N);
// The length of Image_Of (N).
int Length_Of(Name N);

// The components' images joined by Separator; empty for no component.
std::string Expanded_Image_Of(Name_Span Names, char Separator);

// Same length and equal Ids element by element.
bool Equal(Name_Span Left, Name_Span Right);
inline bool operator==(const Name_Array& Left, const Name_Array& Right) {
  return Equal(Left, Right);
}

// Element by element by Id; a proper prefix is Less, a longer name with the
// same leading Ids Greater. The order of the unit trees (not alphabetical).
Relation Compare_Expanded(Name_Span Left, Name_Span Right);

// A copy of the elements of Names in Pool (for pool records that keep an
// expanded name); the span refers to the copy.
Name_Span New_Array(Storage::Pool& Pool, Name_Span Names);

// Lifetime -----------------------------------------------------------------

// Names::Clear_All (every word, name and identity) and empties the word
// stack. Every name made before is invalid afterwards, and the vocabulary is
// no longer entered.
void Clear();

// True while the tables hold the vocabulary: set by Keywords::Initialize once
// every reserved word and attribute is entered, cleared by Clear. Lexing
// needs it, or ordinary identifiers would get the reserved words' identities.
inline bool Vocabulary_Entered = false;

namespace Testing {
// The longest probe of the name tables (Names::Testing::Deepest_Path).
int Deepest_Path();
}  // namespace Testing

}  // namespace Compound_Names
