/*
 * Turns an identifier-like image into capitalised words separated by single blanks.
 */
#include "platform/strings.hpp"

#include "platform/text.hpp"

namespace Strings {

std::string Words_Of(std::string_view Text) {
  std::string result;
  result.reserve(Text.size());
  bool word_start = true;
  for (char c : Text) {
    if (c == '_' || c == ' ') {
      if (!word_start) {
        result += ' ';
        word_start = true;
      }
    } else if (word_start) {
      result += Text::To_Upper(c);
      word_start = false;
    } else {
      result += Text::To_Lower(c);
    }
  }
  // A separator after the last word leaves one trailing blank: "A_" builds "A " and returns "A".
  if (!result.empty() && result.back() == ' ') {
    result.pop_back();
  }
  return result;
}

}  // namespace Strings
