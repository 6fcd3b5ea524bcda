// Sources for the tests: the places at which a source can be cut right
// after one of its tokens, and a place marked in a source.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Kit {

// The offsets just after each token of Text: words and numbers (letters,
// digits, "_" and "."-free), and delimiters ("..", "=>", ":=", "/=", "<=",
// ">=", "**", "<>" as one). Comments and literals are not expected.
std::vector<std::size_t> Token_Ends(const std::string& Text);

// A text with "@" before one place: the text without it, and that place
// (line and column from 1, offset from 0); Line 0 when there is no "@".
struct Marked_Text {
  std::string Text;
  int Line = 0;
  int Column = 0;
  std::size_t Offset = 0;
};
Marked_Text Marked(std::string Text);

// The place of the Nth (from 1) occurrence of Word standing alone (no
// letter, digit or "_" beside it) in Text, or on its line Line only when
// Line is not 0, as Marked gives a place; Line 0 when there is none.
Marked_Text Word_Place(const std::string& Text, const std::string& Word, int Nth = 1, int Line = 0);

// The token of Text that begins at Offset (a word, a two-character
// delimiter of Token_Ends, or one character).
std::string Token_At(const std::string& Text, std::size_t Offset);

}  // namespace Kit
