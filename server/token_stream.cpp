/*
 * Keeps one global cursor over a unit's token list and turns its tokens into stream elements, each
 * with a class number, a column and a text. Start_Tokens resets all state with the cursor on
 * First, and each Advance moves to the token after Current, so First itself is never classified.
 * Between token steps, Advance also gives queued line breaks and the further lines of a comment
 * block, held in the shared state, so one token can yield several elements. Each query rechecks
 * the storage stamp, so a released unit reads as the end of the file.
 */
#include "server/token_stream.hpp"

#include <string_view>

#include "declarations/ada_95-token-data.hpp"
#include "platform/standard.hpp"
#include "tokens/ada_95-token.hpp"

namespace Token_Stream {

namespace {

namespace Token = Ada_95::Token;

// No stream yet: Current is null and the stamp names no live storage, so N
// answers as at the end of a file, as after End_Stream.
Token::Object* Current = nullptr;
Library::Storage_Stamp Stamp;
// Nothing_Yet until the first Advance produces an element.
std::int32_t Class = Classes::Nothing_Yet;
std::int32_t Column = 0;
// Line breaks still to give before the next comment line or token, from a run of blank lines or
// after a comment.
std::int32_t Pending_Line_Breaks = 0;
// Comment_Line is meaningful only while this is set; Advance clears it first, so Current_Text
// gives a comment's text only for the element that produced it.
bool Has_Comment_Line = false;
std::string_view Comment_Line;
const Token::Comment_Lines* Block = nullptr;
// 1-based index in Block of the comment line given last, and the count of its lines still to give.
std::int32_t Comment_Index = 0;
std::int32_t Comment_Remaining = 0;

// Queues one break, so that each comment line is followed by a line break; a block of 3 lines
// gives comment, break, comment, break, comment, break, all at the block token's column.
void Set_Comment(std::string_view Text, std::int32_t New_Class) {
  Has_Comment_Line = true;
  Comment_Line = Text;
  Class = New_Class;
  Pending_Line_Breaks = 1;
}

// The stream whose unit is gone stands at the end of its file.
bool Is_Gone() { return !Library::Is_Live(Stamp); }

}  // namespace

void Start_Tokens(Token::Object* First, const Library::Storage_Stamp& New_Stamp) {
  Current = First;
  Stamp = New_Stamp;
  Class = Classes::Nothing_Yet;
  Column = 0;
  Pending_Line_Breaks = 0;
  Comment_Remaining = 0;
  Has_Comment_Line = false;
  Block = nullptr;
}

// A null Current makes every Advance report the end of the file.
void End_Stream() { Start_Tokens(nullptr, {}); }

void Advance() {
  Has_Comment_Line = false;
  if (Current == nullptr || Is_Gone()) {
    Class = Classes::End_Of_File;
    Column = 0;
    return;
  }
  // Queued breaks come before the block's next line, so a comment line's break is given before the
  // line after it.
  if (Pending_Line_Breaks > 0) {
    --Pending_Line_Breaks;
    Class = Classes::Line_Break;
    return;
  }
  if (Comment_Remaining > 0) {
    --Comment_Remaining;
    ++Comment_Index;
    Set_Comment(Block->Text_Of(Comment_Index), Classes::Comment_Line);
    return;
  }
  // At the last token the cursor stays where it is and keeps the class and column of the last
  // element.
  if (Current->Next == nullptr) return;
  Current = Current->Next;
  Column = Current->Span().First_Column;
  Pending_Line_Breaks = 0;
  if (auto* Lexical = Token::As<Token::Lexical_Object>(Current)) {
    // Kind 0 gives class 4, kind 1 gives class 5.
    Class = Classes::First_Lexical + static_cast<std::int32_t>(Lexical->Kind);
  } else if (Token::As<Token::File_End>(Current) != nullptr) {
    Class = Classes::End_Of_File;
  } else if (Token::As<Token::Line_End>(Current) != nullptr) {
    Class = Classes::Line_Break;
  } else if (auto* Blank = Token::As<Token::Lines>(Current)) {
    Class = Classes::Line_Break;
    // A token of 3 blank lines gives this break now and 2 more on the next two Advances.
    Pending_Line_Breaks = Blank->Line_Count() - 1;
  } else if (auto* Comments = Token::As<Token::Comment_Lines>(Current)) {
    Block = Comments;
    // The first line is given now; Count - 1 lines follow, each through the Comment_Remaining
    // branch.
    Comment_Remaining = Comments->Count - 1;
    Comment_Index = 1;
    Set_Comment(Comments->Text_Of(1), Classes::Comment_Line);
  } else if (auto* Special = Token::As<Token::Special_Comment>(Current)) {
    Set_Comment(Special->Text, Classes::Special_Comment);
  } else if (auto* Comment = Token::As<Token::Line_End_Comment>(Current)) {
    Set_Comment(Comment->Text, Classes::Comment_Line);
  }
}

// The stamp is checked again here because the unit can be released after the last Advance.
std::int32_t Current_Class() { return Is_Gone() ? Classes::End_Of_File : Class; }
std::int32_t Current_Column() { return Is_Gone() ? 0 : Column; }

std::string Current_Text() {
  // A comment text of " note" gives "-- note".
  if (Has_Comment_Line) return "--" + std::string(Comment_Line);
  if (Current == nullptr || Is_Gone()) return "";
  // An identifier that is not an operator symbol is given in its declaration's spelling when a
  // declaration is found; otherwise it falls through to its own image.
  if (auto* Name = Token::As<Token::Identifier>(Current);
      Name != nullptr && Token::As<Token::Operator_Symbol>(Current) == nullptr) {
    if (const Token::Identifier* Declaration = Token::Declaration_Token_Of(Name)) return Declaration->Image();
  }
  if (Token::Is_Lexical(Current)) return Current->Image();
  return "";
}

}  // namespace Token_Stream
