// Package Text: string and unbounded-string operations, and the fixed Latin-1
// case mapping that every case-insensitive comparison of the system uses
// (names, file names, command arguments). The C locale is never consulted.
//
// Strings are byte strings in Latin-1. Unbounded strings are std::string
// (value semantics); operations that read either take std::string_view.
// Positions are 1-based, 0 meaning "none".
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standard.hpp"

namespace Text {

ADA95_EXCEPTION(Not_In_List, "TEXT.NOT_IN_LIST");
// The errors of the string facility: an empty search pattern, and a position
// outside the string.
ADA95_EXCEPTION(Pattern_Error, "ADA.STRINGS.PATTERN_ERROR");
ADA95_EXCEPTION(Index_Error, "ADA.STRINGS.INDEX_ERROR");

enum class Direction { Forward, Backward };

namespace Detail {
constexpr std::array<unsigned char, 256> Make_Lower_Map() {
  std::array<unsigned char, 256> map{};
  for (int c = 0; c < 256; ++c) {
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215);
    map[c] = static_cast<unsigned char>(capital ? c + 32 : c);
  }
  return map;
}
constexpr std::array<unsigned char, 256> Make_Upper_Map() {
  std::array<unsigned char, 256> map{};
  for (int c = 0; c < 256; ++c) {
    const bool small = (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247);
    map[c] = static_cast<unsigned char>(small ? c - 32 : c);
  }
  return map;
}
}  // namespace Detail

// The Latin-1 case mapping: "A" .. "Z" and the capitals 192 .. 222 except
// 215 (the multiplication sign) map to the letter 32 codes higher; the upper
// map is its inverse (223, sharp s, and 255, y with diaeresis, stay).
inline constexpr std::array<unsigned char, 256> Lower_Case_Map = Detail::Make_Lower_Map();
inline constexpr std::array<unsigned char, 256> Upper_Case_Map = Detail::Make_Upper_Map();

constexpr char To_Lower(char C) {
  return static_cast<char>(Lower_Case_Map[static_cast<unsigned char>(C)]);
}
constexpr char To_Upper(char C) {
  return static_cast<char>(Upper_Case_Map[static_cast<unsigned char>(C)]);
}

std::string To_Lower(std::string_view Source);
std::string To_Upper(std::string_view Source);

// Equality of the texts; with Case_Sensitive false, of their lower-case forms.
bool Equal(std::string_view Left, std::string_view Right, bool Case_Sensitive);
// Equal (Left, Right, false), without making copies.
bool Equal_Ignoring_Case(std::string_view Left, std::string_view Right);
// Three-way comparison of the lower-case forms, byte by byte (negative, 0 or
// positive), without making copies.
int Compare_Ignoring_Case(std::string_view Left, std::string_view Right);

inline bool Is_Empty(std::string_view Source) { return Source.empty(); }

// Case-sensitive search. From = 0 searches the whole Source for the first
// (Forward) or last (Backward) occurrence; From > 0 restricts the search to
// Source(From .. Length) Forward and Source(1 .. From) Backward. Returns the
// 1-based position in Source, 0 when absent. Pattern_Error for an empty
// Pattern; Index_Error when From is more than one past the end (Forward) or
// past the end (Backward).
std::size_t Index(std::string_view Pattern, std::string_view Source, std::size_t From = 0,
                  Direction Going = Direction::Forward);
std::size_t Index(char Pattern, std::string_view Source, std::size_t From = 0,
                  Direction Going = Direction::Forward);

// Source(From .. From + Count - 1); Index_Error when that is not inside
// Source (From may be one past the end when Count is 0).
std::string Slice(std::string_view Source, std::size_t From, std::size_t Count);

// Leading and trailing blanks (the space character only) removed.
void Trim(std::string& Source);
std::string Trimmed(std::string_view Source);
// The same without a copy: a view into Source.
std::string_view Trimmed_View(std::string_view Source);

// A list of texts with value semantics (a copy copies every item).
class List {
 public:
  List() = default;

  static List New_List() { return List(); }
  static List To_List(const std::vector<std::string>& Items);
  static List To_List(const std::vector<std::string_view>& Items);

  // The item at 1-based Index; Not_In_List when there is none.
  const std::string& Element(std::size_t Index) const;
  std::vector<std::string> To_Array() const;

  void Clear() { items_.clear(); }
  void Prepend(std::string_view Item);
  // The array keeps its order at the head of the list.
  void Prepend(const std::vector<std::string>& Items);
  void Append(std::string_view Item);
  void Append(const std::vector<std::string>& Items);
  void Append(const List& Other);
  // Removes the first item Equal to Item; nothing when there is none.
  void Delete(std::string_view Item, bool Case_Sensitive);

  // Same count and pairwise Equal items in order.
  static bool Equal(const List& Left, const List& Right, bool Case_Sensitive);

  std::size_t Count() const { return items_.size(); }
  bool Is_Empty() const { return items_.empty(); }
  // Not_In_List when the list is empty.
  const std::string& First() const;
  const std::string& Last() const;
  // 1-based position of the first item at or after position From that is
  // Equal to Item; 0 when none.
  std::size_t Index(std::string_view Item, std::size_t From, bool Case_Sensitive) const;
  bool Contains(std::string_view Item, bool Case_Sensitive) const {
    return Index(Item, 1, Case_Sensitive) != 0;
  }

 private:
  std::list<std::string> items_;
};

}  // namespace Text
