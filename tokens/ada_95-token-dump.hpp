// Package Ada_95.Token.Dump: text images of token lists, one token a line,
// for the development tools and the tests.
//
// A token's line is counted from the line tokens before it (a line token
// belongs to the line it ends). Each token gives one line:
//   LINE:COLUMN FIRST-LAST+BREAKS CLASS KIND [ERROR] [#IDENTITY] [IMAGE]
// where CLASS is the token's class name, KIND its lexeme kind (lexical
// tokens only; an attribute adds "/" and its designator's kind number),
// ERROR the error kind of an error token and IDENTITY the name identity of
// a name token. A Lines token shows its count, a Comment_Lines token its
// count and its texts joined by " | ". The compact form leaves out the span and the identity.
#pragma once

#include <string>
#include <string_view>

#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token::Dump {

struct Options {
  bool Spans = true;       // the FIRST-LAST+BREAKS field
  bool Identities = true;  // the #IDENTITY field of name tokens
};

// "IS_BEGIN", "SEMICOLON", "IDENTIFIER", ...; Constraint_Error outside the
// enumeration.
std::string_view Image_Of(Lexeme_Kind Kind);

// The class name of a token ("Identifier", "Line_End", ...).
std::string_view Class_Name_Of(const Object& T);

// One line (without its line feed) for token T on line Line.
std::string Line_Of(const Object& T, int Line, const Options& How = {});

// Every token of the list from First along Next, one line each, each ended
// by a line feed.
std::string Image_Of(const Token_List& List, const Options& How = {});

}  // namespace Ada_95::Token::Dump
