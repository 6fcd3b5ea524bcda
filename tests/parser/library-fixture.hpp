// The parser's test fixture over the real unit library: small files of the
// test's own in a directory of their own (with a small standard.ads unless
// the test writes its own), the last one loaded as the server loads a file,
// and what its parse left: the first error, the error tokens, the
// identifiers and what they denote.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "parser/ada_95-token-parser.hpp"
#include "platform/pools.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-file.hpp"
#include "source/compound_names.hpp"
#include "tokens/ada_95-token.hpp"

namespace Library_Test {

namespace fs = std::filesystem;
namespace Data = Ada_95::Token::Data;
namespace Token = Ada_95::Token;

struct File {
  const char* Name;
  std::string Text;
};

class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    Pools::Initialize();
    Server::Initialize();
    Ada_95::Server::Clear_Library();
    char Template[] = "/tmp/ada95-units-XXXXXX";
    Directory_ = mkdtemp(Template);
    Previous_Lookup_ = Library::Install(&Library::Loader());
    Previous_Chain_ = Library::Analysis::Install(nullptr);
  }
  void TearDown() override {
    Ada_95::Server::Clear_Library();
    Library::Analysis::Install(Previous_Chain_);
    Library::Install(Previous_Lookup_);
    std::error_code Ignored;
    fs::remove_all(Directory_, Ignored);
  }

  // Writes standard.ads and the files (which may replace it), sets the library up in Mode and
  // loads the last file; returns its "!!! " records.
  std::vector<std::string> Load(const std::vector<File>& Files, Language_Mode Mode = 0) {
    Ada_95::Server::Clear_Library();
    Write("standard.ads", "package Standard is\nend Standard;\n");
    for (const File& F : Files) Write(F.Name, F.Text);
    Ada_95::Server::Set_Up(Directory_.string(), "", "", Mode);
    const Kit::Log_Capture Capture;
    Library::Begin_Request();
    Unit = Library::Added(*Ada_95::Source::File::Create((Directory_ / Files.back().Name).string()));
    return Capture.Starting_With("!!! ");
  }

  // The loaded file's first error as "KIND 'text' line:column", or "none".
  std::string First_Error() const {
    if (Unit == nullptr) return "no unit";
    const Token::Error_Object* E = Library::Entry_Of(Unit)->Error;
    if (E == nullptr) return "none";
    return std::string(Token::Image_Of(E->Error)) + " '" + std::string(E->Text) + "' " +
           std::to_string(Token::Line_Of(E)) + ":" + std::to_string(Token::Column_Of(E));
  }

  // The error tokens of the loaded file.
  int Error_Tokens() const {
    int Count = 0;
    for (Token::Object* T = Library::Entry_Of(Unit)->First_Token; T != nullptr; T = T->Next) {
      Count += dynamic_cast<Token::Error_Object*>(T) != nullptr ? 1 : 0;
    }
    return Count;
  }

  // The identifier tokens of the loaded file spelt Text, in order; a
  // character literal's spelling is its image ("'x'").
  std::vector<Token::Identifier*> Identifiers(std::string_view Text) const {
    std::vector<Token::Identifier*> Found;
    for (Token::Object* T = Library::Entry_Of(Unit)->First_Token; T != nullptr; T = T->Next) {
      auto* I = dynamic_cast<Token::Identifier*>(T);
      if (I == nullptr) continue;
      const std::string Spelling =
          Token::Is<Token::Character_Literal>(I) ? I->Image() : Compound_Names::Image_Of(I->Name);
      if (Spelling == Text) Found.push_back(I);
    }
    return Found;
  }

  // What each identifier spelt Text denotes, in order: the class of its
  // declaration, "-" when it denotes none.
  std::vector<std::string> Classes(std::string_view Text) const {
    std::vector<std::string> Found;
    for (const Token::Identifier* I : Identifiers(Text)) {
      Found.emplace_back(I->Data == nullptr ? "-" : Data::Class_Name_Of(I->Data));
    }
    return Found;
  }

  void Write(const std::string& Name, const std::string& Text) { std::ofstream(Directory_ / Name) << Text; }

  Data::Unit_Type* Unit = nullptr;
  fs::path Directory_;

 private:
  Library::Unit_Lookup* Previous_Lookup_ = nullptr;
  Library::Analysis::Chain* Previous_Chain_ = nullptr;
};

const std::string Quillmoor = "--> Style : Quillmoor\n";

}  // namespace Library_Test
