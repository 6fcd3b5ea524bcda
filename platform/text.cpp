/*
 * Text operations with 1-based positions, built on the Latin-1 case maps of the header, and a List
 * of texts kept in a std::list. Case-insensitive comparisons map byte by byte without lowered
 * copies. Bad arguments raise Pattern_Error, Index_Error or Not_In_List before any search or
 * access.
 */
#include "platform/text.hpp"

#include <algorithm>

namespace Text {

std::string To_Lower(std::string_view Source) {
  std::string result(Source);
  for (char& c : result) {
    c = To_Lower(c);
  }
  return result;
}

std::string To_Upper(std::string_view Source) {
  std::string result(Source);
  for (char& c : result) {
    c = To_Upper(c);
  }
  return result;
}

bool Equal(std::string_view Left, std::string_view Right, bool Case_Sensitive) {
  return Case_Sensitive ? Left == Right : Equal_Ignoring_Case(Left, Right);
}

bool Equal_Ignoring_Case(std::string_view Left, std::string_view Right) {
  if (Left.size() != Right.size()) {
    return false;
  }
  for (std::size_t i = 0; i < Left.size(); ++i) {
    if (To_Lower(Left[i]) != To_Lower(Right[i])) {
      return false;
    }
  }
  return true;
}

int Compare_Ignoring_Case(std::string_view Left, std::string_view Right) {
  // Bytes compare by their mapped unsigned values, so Latin-1 letters above 127 sort after every
  // ASCII letter; a prefix sorts first, as "abc" against "ABCD" gives -1.
  const std::size_t common = std::min(Left.size(), Right.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int l = Lower_Case_Map[static_cast<unsigned char>(Left[i])];
    const int r = Lower_Case_Map[static_cast<unsigned char>(Right[i])];
    if (l != r) {
      return l < r ? -1 : 1;
    }
  }
  return Left.size() == Right.size() ? 0 : (Left.size() < Right.size() ? -1 : 1);
}

std::size_t Index(std::string_view Pattern, std::string_view Source, std::size_t From,
                  Direction Going) {
  if (Pattern.empty()) {
    throw Pattern_Error("empty search pattern");
  }
  if (Going == Direction::Forward) {
    if (From > Source.size() + 1) {
      throw Index_Error("search from position " + std::to_string(From));
    }
    // From 0 and From 1 both start at byte 0; From = size + 1 starts at the end, where a non-empty
    // pattern is never found. With Source "abcab", Pattern "ab" and From 2, find starts at byte 1,
    // finds byte 3 and returns 4.
    const std::size_t start = From == 0 ? 0 : From - 1;
    const std::size_t found = Source.find(Pattern, start);
    return found == std::string_view::npos ? 0 : found + 1;
  }
  if (From > Source.size()) {
    throw Index_Error("search from position " + std::to_string(From));
  }
  // Only occurrences lying wholly inside Source(1 .. From) count: "abcab" with From 4 keeps "abca"
  // and returns 1.
  const std::string_view range = From == 0 ? Source : Source.substr(0, From);
  const std::size_t found = range.rfind(Pattern);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::size_t Index(char Pattern, std::string_view Source, std::size_t From, Direction Going) {
  // The one-character view points at the by-value parameter, which lives until the call returns.
  return Index(std::string_view(&Pattern, 1), Source, From, Going);
}

std::string Slice(std::string_view Source, std::size_t From, std::size_t Count) {
  // Count is compared with size + 1 - From only once From <= size + 1 holds, so the subtraction
  // cannot wrap; size 5, From 6, Count 0 gives "".
  if (From == 0 || From > Source.size() + 1 || Count > Source.size() + 1 - From) {
    throw Index_Error("slice " + std::to_string(From) + " of " + std::to_string(Count) +
                      " in a text of " + std::to_string(Source.size()));
  }
  return std::string(Source.substr(From - 1, Count));
}

std::string_view Trimmed_View(std::string_view Source) {
  const std::size_t first = Source.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = Source.find_last_not_of(' ');
  return Source.substr(first, last - first + 1);
}

void Trim(std::string& Source) {
  const std::string_view kept = Trimmed_View(Source);
  // An empty kept view may carry no pointer into Source, so the offset is taken only when it is
  // non-empty; the new string is built before the assignment replaces Source.
  const std::size_t first = kept.empty() ? 0 : static_cast<std::size_t>(kept.data() - Source.data());
  Source = std::string(Source, first, kept.size());
}

std::string Trimmed(std::string_view Source) { return std::string(Trimmed_View(Source)); }

// ---------------------------------------------------------------- List

List List::To_List(const std::vector<std::string>& Items) {
  List result;
  result.Append(Items);
  return result;
}

List List::To_List(const std::vector<std::string_view>& Items) {
  List result;
  for (std::string_view item : Items) {
    result.Append(item);
  }
  return result;
}

const std::string& List::Element(std::size_t Index) const {
  if (Index == 0 || Index > items_.size()) {
    throw Not_In_List("no item " + std::to_string(Index) + " in a list of " +
                      std::to_string(items_.size()));
  }
  // std::next walks node by node, so the cost grows with Index.
  return *std::next(items_.begin(), static_cast<std::ptrdiff_t>(Index - 1));
}

std::vector<std::string> List::To_Array() const { return {items_.begin(), items_.end()}; }

void List::Prepend(std::string_view Item) { items_.emplace_front(Item); }

void List::Prepend(const std::vector<std::string>& Items) {
  items_.insert(items_.begin(), Items.begin(), Items.end());
}

void List::Append(std::string_view Item) { items_.emplace_back(Item); }

void List::Append(const std::vector<std::string>& Items) {
  items_.insert(items_.end(), Items.begin(), Items.end());
}

void List::Append(const List& Other) {
  // Copy first: Other may be this very list.
  std::list<std::string> copy(Other.items_);
  // splice moves the copy's nodes without copying the strings again.
  items_.splice(items_.end(), copy);
}

void List::Delete(std::string_view Item, bool Case_Sensitive) {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const std::string& item) {
    return Text::Equal(item, Item, Case_Sensitive);
  });
  if (found != items_.end()) {
    // Only the first match goes; later equal items stay.
    items_.erase(found);
  }
}

bool List::Equal(const List& Left, const List& Right, bool Case_Sensitive) {
  // The four-iterator form also returns false when the lengths differ.
  return std::equal(Left.items_.begin(), Left.items_.end(), Right.items_.begin(), Right.items_.end(),
                    [&](const std::string& l, const std::string& r) {
                      return Text::Equal(l, r, Case_Sensitive);
                    });
}

const std::string& List::First() const {
  if (items_.empty()) {
    throw Not_In_List("the list is empty");
  }
  return items_.front();
}

const std::string& List::Last() const {
  if (items_.empty()) {
    throw Not_In_List("the list is empty");
  }
  return items_.back();
}

std::size_t List::Index(std::string_view Item, std::size_t From, bool Case_Sensitive) const {
  std::size_t position = 0;
  for (const std::string& item : items_) {
    ++position;
    // Positions count from 1, so From 0 and From 1 both search the whole list.
    if (position >= From && Text::Equal(item, Item, Case_Sensitive)) {
      return position;
    }
  }
  return 0;
}

}  // namespace Text
