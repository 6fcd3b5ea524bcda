// Helpers of the token and lexer tests: a fresh name table and pools in a
// given language mode, lexing of an in-memory text, and compact dumps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token-dump.hpp"
#include "tokens/ada_95-token.hpp"

namespace Lexing {

// Drops every token and name and enters the vocabulary of Mode.
inline void Start(Language_Mode Mode) {
  Pools::Initialize();
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(Mode);
}

// The token list of Text, read as the client's buffer named "buffer.adb".
inline Ada_95::Token::Token_List Lex(std::string_view Text) {
  Ada_95::Source::Buffer::Set_Text(Text);
  auto Source = Ada_95::Source::Buffer::Create("buffer.adb");
  return Ada_95::Lexer::Tokens_For(*Source);
}

// The tokens strictly between File_Begin and File_End, one line each
// ("LINE:COLUMN CLASS KIND [ERROR] [IMAGE]"), each ended by a line feed.
inline std::string Compact(const Ada_95::Token::Token_List& List) {
  const Ada_95::Token::Dump::Options How{.Spans = false, .Identities = false};
  std::string Text;
  int Line = 1;
  for (const Ada_95::Token::Object* T = List.First; T != nullptr; T = T->Next) {
    if (T != List.First && T != List.Last) {
      Text += Ada_95::Token::Dump::Line_Of(*T, Line, How);
      Text += '\n';
    }
    if (const auto* L = dynamic_cast<const Ada_95::Token::Line_Object*>(T)) {
      Line += L->Line_Count();
    }
  }
  return Text;
}

// The full dump of the list (spans and identities included).
inline std::string Full(const Ada_95::Token::Token_List& List) {
  return Ada_95::Token::Dump::Image_Of(List);
}

// The runtime sources of the installed compiler (ADA95_ADAINCLUDE_DIR): its
// files ending in .ads or .adb of fewer than Size_Below bytes, in byte order
// of their paths; none when the directory is missing.
inline std::vector<std::string> Runtime_Files(
    std::uintmax_t Size_Below = std::numeric_limits<std::uintmax_t>::max()) {
  std::vector<std::string> Files;
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(ADA95_ADAINCLUDE_DIR, Error)) {
    const std::string Extension = Entry.path().extension().string();
    if (Entry.is_regular_file() && (Extension == ".ads" || Extension == ".adb") &&
        Entry.file_size() < Size_Below) {
      Files.push_back(Entry.path().string());
    }
  }
  std::sort(Files.begin(), Files.end());
  return Files;
}

// The bytes of the file at Path.
inline std::string Contents_Of(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

class Test : public ::testing::Test {
 protected:
  void SetUp() override { Start(0); }
};

}  // namespace Lexing
