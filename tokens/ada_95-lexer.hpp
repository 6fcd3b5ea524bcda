// Package Ada_95.Lexer: turns one source object into its token list.
//
// Tokens_For reads the source line by line and scans each line once, left to
// right: blanks are skipped, names, numbers and strings go to their scanners,
// delimiters and character literals are made on the spot, comments are sorted
// into line-end comments, special comments ("-->") and blocks of whole-line
// comments, blank lines are counted into runs, and every line that produced
// code ends with a line token. The tokens go into the list that
// Ada_95::Token builds (Begin_File .. End_File), in the current bucket of
// Pools::Object_Pool.
//
// The replacement characters of the language are read as the characters
// they replace: "!" as "|", "%" as the quotation mark of a string that holds
// no '"', ":" as "#" at both ends of a based literal.
//
// Lexical errors are data: each one becomes an error token (and two log
// records) and the scan goes on. A malformed name or number gives no token of
// its own: the scan resumes after the character at which the error was found,
// at the first character that cannot continue the malformed text (or past the
// end of the line), so nothing of it is read again as a token.
//
// Limits end the scan of the file in hand with the tokens made so far and
// the error token NOT_IMPLEMENTED where the scan stopped, closed by the
// pending lines and a File_End, and the log record "!!! Lexer.Tokens_For":
// a line that reaches column 4096 (a line is scanned whole only up to 4094
// characters; a comment may run to column 4095) and a source line of more
// than 4095 characters (the error at Token::Limit_Column of that line), a
// word of more than 64 characters (at its first character), a name of more
// than 20 words (at its first character), a file of more than 1_048_575
// lines (at column 1 of line 1_048_575, which is read only when it is the
// file's last) (each a Bound_Constraint_Error). Every other failure
// (Storage_Error when the pools get no block, any other Constraint_Error, a
// file that cannot be read) propagates, with the source closed: never a
// shorter file. The unit library then logs it ("??? Library.Add") and holds
// no unit for the file; an allocation failure fails the request.
//
// Not reentrant: one scan at a time, on the server's one thread.
#pragma once

#include <string_view>

#include "source/ada_95-source.hpp"
#include "source/keywords.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Lexer {

// The token list of the whole source, from File_Begin to File_End (a list
// that is returned always ends with File_End). A limit ends the scan as
// described above; other failures propagate. Program_Error, before anything
// is read, when the vocabulary is not entered (Set_Language_Mode): ordinary
// identifiers would take the reserved words' identities.
Token::Token_List Tokens_For(Source::Object& Source);

// The reserved words and attributes recognised from now on
// (Keywords::Initialize): the name table must be empty.
void Set_Language_Mode(Language_Mode Mode);

// Every token, text, name and source object made so far goes: the name table
// is emptied and both pools are reset. The vocabulary goes with the names:
// Set_Language_Mode must follow before the next Tokens_For.
void Release_Tokens();

// Text when it spells one of the 19 operator symbols of Ada 95 (the
// reserved-word operators in any letter case), else the empty text.
std::string_view Operator_Text(std::string_view Text);

// Where Literal spells an operator symbol: Literal is replaced in its list
// by the operator symbol of its text and column (made in the current bucket
// of Pools::Object_Pool), which is returned. Null otherwise, the list
// unchanged. Where the lexer cannot tell a designator from a string (a
// string before "=>" or "(" is mended as it is read), the parser mends it
// so once its context says it names an operator.
Token::Operator_Symbol* Operator_Symbol_For(Token::String_Literal* Literal);

}  // namespace Ada_95::Lexer
