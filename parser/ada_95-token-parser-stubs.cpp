// Package Ada_95.Token.Parser: the rules that later work builds. Each reports
// NOT_IMPLEMENTED with its own name at Current and consumes no token; where a
// rule reads nothing in some case (no constraint after a mark, no
// discriminant part, no formal part), that case is already built. The work
// that builds a rule moves it to the file of its chapter.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;



}  // namespace Ada_95::Token::Parser
