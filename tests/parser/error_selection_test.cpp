// The selection of error tokens over the real parser and library: errors
// selected for one request, then a unit analysed again, are passed over
// without reading the released tokens.
#include <chrono>

#include "parser/library-fixture.hpp"

namespace Library_Test {
namespace {

using Error_Selection = Units;

TEST_F(Error_Selection, AUnitAnalysedAgainIsPassedOverWithoutReadingItsTokens) {
  Load({{"a.ads", "package A is\n   X :$ 1;\nend A;\n"},
        {"b.ads", "package B is\n   Y : Integer;\n   Y2 :$ 2;\nend B;\n"},
        {"c.ads", "with A; with B;\npackage C is\n   Z :$ 3;\nend C;\n"}});
  const auto Path = [&](const char* Name) { return (Directory_ / Name).string(); };
  Library::Begin_Request();
  Token::Error_Object* Error = Ada_95::Server::First_Error_Of(Path("c.ads"));
  ASSERT_NE(Error, nullptr);
  EXPECT_EQ(Token::Line_Of(Error), 3);
  // A is analysed again (its file changed): A and C, which withs it, are
  // released; B's error is the only one left.
  const fs::path A = Directory_ / "a.ads";
  fs::last_write_time(A, fs::last_write_time(A) + std::chrono::seconds(5));
  Library::Begin_Request();
  Data::Unit_Type* New_A = Ada_95::Server::Unit_Of(Path("a.ads"));
  ASSERT_NE(New_A, nullptr);
  Error = Ada_95::Server::Current_Error();
  ASSERT_NE(Error, nullptr);
  EXPECT_EQ(Token::Line_Of(Error), 3);
  EXPECT_EQ(Token::Column_Of(Error), 8);
  EXPECT_EQ(Ada_95::Server::Next_Error(), nullptr);
  EXPECT_EQ(Ada_95::Server::Current_Error(), nullptr);
  // A new selection reads the new A.
  Error = Ada_95::Server::First_Error_Of(Path("a.ads"));
  ASSERT_NE(Error, nullptr);
  EXPECT_EQ(Library::Entry_Of(New_A)->Error, Error);
}

}  // namespace
}  // namespace Library_Test
