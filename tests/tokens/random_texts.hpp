// Random texts for the seeded robustness tests of the lexer and the token
// queries: bytes of every value, pieces that stress the scanners, and
// mutations of a given text. Each is a function of the generator's stream
// only, so a seed names its text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kit/seeded_random.hpp"
#include "lexing.hpp"

namespace Random_Texts {

using Kit::Seeded_Random;

// Pieces that lead the scanners to their edges.
inline const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> Table = [] {
    std::vector<std::string> P = {
        "Abc", "x1", "\xC0\xFF\xDE", "\xD7", "\xF7", "_", "__", "a_", "_a", "a__b", "___b",
        "'", "''", "'''", "'('", "'('a')", "T'('x')", "'Access", "'Class", "'Base", "'Mod",
        "\"", "\"\"", "\"\"\"", "\"abc", "\"+\"", "\"and\"", "\"Or\"", "\"not\"(", "\"=\" =>",
        "(", ")", "=>", ";", ".", "..", ",", ":", ":=", "|", "&", "**", "/=", "<>", "<<", ">>",
        "<=", ">=", "+", "-", "*", "/", "<", ">", "=",
        "pragma", "is", "end", "procedure", "function", "renames", "interface", "overriding",
        "synchronized", "ABS", "Mod",
        "0", "123", "1_000", "1__0", "1_", "_1", "16#FF#", "16#ff_ff#E+2", "2#1#e-1", "16#",
        "16#.F#", "16#F.#", "16#F__F#", "16#F_#", "16#_F#", "16#1.8#", "16#1.8#E-3", "1.0E-5",
        "1.", "1..2", "1.0.0", "1E", "1E+", "1E-", "1e-5", "1E1_", "1E1__1", "37#1#", "1#0#",
        "1#", "2#2#", "1.5#1#", "16#G#", "8#7#8", "1E5E5", "16#1#_", "16#1#1", "1:2:",
        "16:FF:", "2:1.1:E1", "16:FF#", "16#FF:", "16:", "16::", "16:F_:", "%a%", "%a%%b%", "%%", "%a\"b%", "%+%",
        std::string(3000, '9'), "16#" + std::string(2000, 'F') + "#",
        "1E" + std::string(1000, '9'), "1_" + std::string(500, '0'),
        "#", "--", "-->", "-- x", "---", "--> Style : Tavish_95", "-->Style:", "--\r",
        "\r", "\n", "\r\n", "\n\r", "\f", "\n\f", "\f\n", "\n\n", " ", "\t", "\v",
        std::string(1, '\0'), "\x7F", "\xA0", "\x80", "\x9F", "\xFF", "@", "[", "]", "`", "~",
        "\\", "$", "%", "?", "!", "{", "}", "^",
        std::string(200, '_'), std::string(301, '\''), std::string(300, '"'),
        "a" + std::string(63, 'b'), "a" + std::string(64, 'b'),
    };
    std::string Words = "a";  // a name of 20 words, and one of 21
    for (int I = 2; I <= 20; ++I) Words += "_w";
    P.push_back(Words);
    P.push_back(Words + "_x");
    return P;
  }();
  return Table;
}

// A text of up to about Size bytes of any value, with line feeds often enough
// that most lines stay within the column limit.
inline std::string Random_Bytes(Seeded_Random& R, std::size_t Size) {
  std::string Text;
  while (Text.size() < Size) {
    const std::size_t Length = R.Percent(3) ? static_cast<std::size_t>(R.Between(4088, 4100)) : R.Below(100);
    for (std::size_t I = 0; I < Length; ++I) {
      Text += R.Byte();
    }
    Text += R.Percent(90) ? "\n" : R.Pick(std::vector<std::string>{"\r\n", "\n\f", "\f", "\r"});
  }
  return Text;
}

// Pieces joined by nothing, blanks or line ends; some lines padded to just
// below or above the column limit before their last piece.
inline std::string Random_Pieces(Seeded_Random& R, std::size_t Count) {
  static const std::vector<std::string> Joints = {"", "", " ", " ", "\n", "\r\n", "\t", "\n\f"};
  std::string Text;
  std::size_t Line_Start = 0;
  for (std::size_t I = 0; I < Count; ++I) {
    if (R.Percent(2)) {
      const std::size_t Column = Text.size() - Line_Start;
      const std::size_t Target = static_cast<std::size_t>(R.Between(4085, 4096));
      if (Column < Target) Text.append(Target - Column, R.Percent(50) ? ' ' : 'a');
    }
    Text += R.Pick(Pieces());
    Text += R.Pick(Joints);
    const std::size_t Feed = Text.rfind('\n');
    if (Feed != std::string::npos) Line_Start = Feed + 1;
  }
  return Text;
}

inline std::string Mutated(Seeded_Random& R, std::string Text) {
  const std::size_t Edits = 1 + R.Below(20);
  for (std::size_t E = 0; E < Edits && !Text.empty(); ++E) {
    const std::size_t At = R.Below(Text.size());
    switch (R.Below(6)) {
      case 0:  // flip a byte
        Text[At] = R.Byte();
        break;
      case 1:  // insert random bytes
        for (std::size_t I = R.Below(8) + 1; I > 0; --I) Text.insert(Text.begin() + static_cast<long>(At), R.Byte());
        break;
      case 2:  // insert a piece
        Text.insert(At, R.Pick(Pieces()));
        break;
      case 3:  // delete a run
        Text.erase(At, R.Below(64) + 1);
        break;
      case 4:  // truncate
        Text.resize(At);
        break;
      case 5:  // repeat a run
        Text.insert(At, Text.substr(At, R.Below(200) + 1));
        break;
    }
  }
  return Text;
}

inline std::string Escaped_Head(const std::string& Text) {
  std::string Head;
  for (const char C : Text.substr(0, 120)) {
    const auto U = static_cast<unsigned char>(C);
    if (U < 32 || U >= 127 || C == '\\') {
      char Hex[8];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", U);
      Head += Hex;
    } else {
      Head += C;
    }
  }
  return Head;
}

// The runtime sources under 200_000 bytes, the texts that are mutated.
inline std::vector<std::string> Runtime_Files() { return Lexing::Runtime_Files(200'000); }

using Lexing::Contents_Of;

}  // namespace Random_Texts
