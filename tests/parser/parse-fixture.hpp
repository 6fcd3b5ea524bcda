// The parser's test fixture: a small source lexed into the list of a library
// entry, a library package specification over it, and runs of test rules
// guarded as a real parse is, with the "!!! " records they wrote.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/fake_library.hpp"
#include "kit/log_capture.hpp"
#include "kit/model_kit.hpp"
#include "parser/ada_95-token-parser.hpp"
#include "server/library/library.hpp"

namespace Parse_Test {

namespace Data = Ada_95::Token::Data;
namespace Parser = Ada_95::Token::Parser;
using Ada_95::Token::Error_Kind;
using Ada_95::Token::Error_Object;
using Ada_95::Token::Identifier;
using Parser::Rules;

class Fixture : public Kit::Model_Test {
 protected:
  void TearDown() override {
    Parser::Testing::Limit_Reading_Budget(0);
    Kit::Model_Test::TearDown();
  }

  // Lexes Text into a new entry and makes the unit over it: a library
  // package specification whose name token is the identifier Unit_Name of
  // the text, or a token of no list when the text has none.
  void Load(std::string_view Text, std::string_view Unit_Name = "P") {
    const Ada_95::Token::Token_List List = Kit::Lex(Text, "p.ads");
    Entry = Storage::New<Library::Library_Entry>(Pools::Object_Pool);
    Library::Set_Tokens(*Entry, List);
    Identifier* Name = Kit::Find_Identifier(List, Unit_Name);
    Unit = Kit::Define<Data::Library_Package_Specification>(Name != nullptr ? Name : Kit::Ident(Unit_Name));
    Unit->Library_Entry = Entry;
  }

  // Runs Rule after the start of the parse (style, unit name, Current on the
  // first token) as Process runs the compilation-unit rule; returns the
  // records that begin with "!!! ".
  std::vector<std::string> Run(const std::function<void(Rules&)>& Rule, Language_Mode Mode = 0) {
    const Kit::Log_Capture Capture;
    Parser::Testing::Run(Unit, Mode, [&](Rules& P) {
      P.Begin_Unit();
      Rule(P);
    });
    return Capture.Starting_With("!!! ");
  }

  // Load, then Run.
  std::vector<std::string> Parse(std::string_view Text, const std::function<void(Rules&)>& Rule,
                                 Language_Mode Mode = 0) {
    Load(Text);
    return Run(Rule, Mode);
  }

  // The file's first error as "KIND 'text' line:column", or "none".
  std::string First_Error() const {
    const Error_Object* E = Entry->Error;
    if (E == nullptr) {
      return "none";
    }
    return std::string(Ada_95::Token::Image_Of(E->Error)) + " '" + std::string(E->Text) + "' " +
           std::to_string(Ada_95::Token::Line_Of(E)) + ":" + std::to_string(Ada_95::Token::Column_Of(E));
  }

  Kit::Fake_Library Library;
  Library::Library_Entry* Entry = nullptr;
  Data::Library_Package_Specification* Unit = nullptr;
};

// The fixture with the predefined declarations made afresh for each test, so
// that no declaration an earlier test's model cached (the exception
// occurrence type, say) is read.
class Fresh_Predefined_Fixture : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Data::Reset_Predefined();
  }
  void TearDown() override {
    Data::Release_Predefined();
    Fixture::TearDown();
  }
};

// Moves Rules P on N times.
inline void Skip(Rules& P, int N) {
  for (int I = 0; I < N; ++I) {
    P.Advance();
  }
}

// The images of the tokens, joined by blanks.
inline std::string Images(const Parser::Identifier_Array& Names) {
  std::string Text;
  for (const Identifier* Name : Names) {
    Text += (Text.empty() ? "" : " ") + Name->Image();
  }
  return Text;
}

}  // namespace Parse_Test
