// Package Token_Stream: one cursor over the elements of a unit's token list,
// for commands O and N: tokens, comment lines and line breaks, each with a
// class number, a column and a text.
//
// Classes: 0 the end of the file, 1 a comment line, 2 a special comment
// ("-->"), 3 a line break, 4 + k a lexical token of Lexeme_Kind k, 110
// nothing produced yet. A block of comment lines gives each line followed by
// a break; a run of n blank lines n breaks; a comment at the end of a line
// the comment, then the break. Further lines of a block and the breaks keep
// the column of the token they come from.
//
// The cursor keeps the storage stamp of its unit: once that unit's storage
// is released or the library cleared, the stream answers as at the end of
// the file (class 0, column 0) and reads no token, until Start_Tokens. So
// does a stream that End_Stream ended (an O that started no stream), and the
// cursor before any stream was started.
#pragma once

#include <cstdint>
#include <string>

#include "server/library/library.hpp"

namespace Ada_95::Token {
class Object;
}

namespace Token_Stream {

// The class numbers of the stream's elements.
namespace Classes {
inline constexpr std::int32_t End_Of_File = 0;
inline constexpr std::int32_t Comment_Line = 1;
inline constexpr std::int32_t Special_Comment = 2;
inline constexpr std::int32_t Line_Break = 3;
// A lexical token of Lexeme_Kind k has the class First_Lexical + k.
inline constexpr std::int32_t First_Lexical = 4;
inline constexpr std::int32_t Nothing_Yet = 110;
}  // namespace Classes

// Starts the stream before First, the first token of a unit's list; Stamp is
// the stamp of that unit's storage.
void Start_Tokens(Ada_95::Token::Object* First, const Library::Storage_Stamp& Stamp);

// Ends the stream: it answers as at the end of the file until Start_Tokens.
void End_Stream();

// Moves to the next element; without a stream, stays at the end of a file.
void Advance();

std::int32_t Current_Class();
std::int32_t Current_Column();
// The text of the current element: "--" and the comment's text for a
// comment line; the image of a lexical token, an identifier that denotes a
// declaration in its declaration's spelling; "" otherwise.
std::string Current_Text();

}  // namespace Token_Stream
