// A long-running server analyses the same files again and again. What the
// analysis keeps in the name pool (words, interned names) must be made on the
// first pass only, or the server grows without end.
#include <string>

#include "fresh_tables.hpp"
#include "platform/pools.hpp"
#include "source/ada_95-source-file.hpp"
#include "temporary_directory.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace {

TEST(Name_Pool, LexingTheSameFileAgainDoesNotGrowIt) {
  Temporary_Directory Directory;
  const std::string File = Directory.Write(
      "growth.adb",
      "with Ada.Text_IO; use Ada.Text_IO;\r\n"
      "procedure Growth is\n"
      "   function \"and\" (L, R : Integer) return Integer renames Standard.\"+\";\n"
      "   X, Y_Two : Integer := 1;\n"
      "   _Alpha : Integer;  -- leading underscore\n"
      "   A__B : Integer;    -- double underscore\n"
      "   Trailing_ : Integer;\n"
      "begin\n"
      "   Put_Line (Integer'Image (X \"and\" Y_Two) & \"text\");\n"
      "   pragma Inline (\"xor\");\n"
      "end Growth;\n");
  Pools::Initialize();
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(0);
  const auto Source = Ada_95::Source::File::Create(File);
  const auto Pass = [&Source] {
    const Storage::Bucket Saved = Pools::Current_Bucket();
    const Storage::Bucket Unit = Pools::New_Bucket();
    Pools::Set_Current_Bucket(Unit);
    const Ada_95::Token::Token_List List = Ada_95::Lexer::Tokens_For(*Source);
    EXPECT_NE(List.First, nullptr);
    Pools::Set_Current_Bucket(Saved);
    Pools::Free_Bucket(Unit);
  };
  Expect_Name_Pool_Steady(Pass);
  Ada_95::Lexer::Release_Tokens();
}

}  // namespace
