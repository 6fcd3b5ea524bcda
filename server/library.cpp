#include "server/library.hpp"

#include "declarations/ada_95-token-data.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "parser/ada_95-token-parser.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace Library {

void Initialize(Language_Mode New_Mode) {
  Mode = New_Mode;
  Ada_95::Lexer::Set_Language_Mode(New_Mode);
  Data::Reset_Predefined();
}

void Clear() {
  Ada_95::Token::Parser::Forget_Operand_Type();
  Data::Release_Predefined();
  Ada_95::Lexer::Release_Tokens();
  Data::Unit_Trees::Clear(Unit_Tree);
  // The name table is empty again: the vocabulary of the mode in force is
  // entered at once, so the library can lex after a clear.
  Ada_95::Lexer::Set_Language_Mode(Mode);
}

}  // namespace Library
