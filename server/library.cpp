#include "server/library.hpp"

#include "tokens/ada_95-lexer.hpp"

namespace Library {

namespace {

// The predefined environment (the root types and the predefined units' caches)
// is reset here once the declaration model offers it; until then there is
// nothing to reset.
void Reset_Predefined_Environment() {}

// The predefined environment's singletons and caches live in the pools that
// a clear resets: they are forgotten here once the declaration model offers
// them.
void Release_Predefined_Environment() {}

}  // namespace

void Initialize(Language_Mode New_Mode) {
  Mode = New_Mode;
  Ada_95::Lexer::Set_Language_Mode(New_Mode);
  Reset_Predefined_Environment();
}

void Clear() {
  Ada_95::Lexer::Release_Tokens();
  Release_Predefined_Environment();
  Ada_95::Token::Data::Unit_Trees::Clear(Unit_Tree);
}

}  // namespace Library
