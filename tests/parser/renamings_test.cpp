// Subprogram renamings read by their rule over a model made by hand: the
// names of no unit end at their own ";".
#include <string>

#include "rule-fixture.hpp"

namespace Rule_Test {
namespace {

class Renamings : public Rule_Fixture {
 protected:
  // The profile (X : Type).
  static Data::Profile* Profile_Of_X(Data_Type* Type) {
    Identifier* const X[] = {Kit::Ident("X")};
    return Data::To_Profile(Data::New_Parameters(X, Type, false, false, nullptr));
  }
  // "procedure Do_It (X : Integer)" followed by Text (from "renames"), read
  // in Scope.
  Reading Rename(std::string_view Text, Data::Unit_Type* Scope, Data_Type* Integer) {
    return Read(Text, [&](Rules& P) -> Data_Type* {
      P.Parse_Subprogram_Renaming(Kit::Ident("Do_It"), Scope, Profile_Of_X(Integer));
      return nullptr;
    });
  }
};

// A formal subprogram (whose name gives nothing here), an object and an
// attribute are no units: the renaming is declared with no Renamed (a
// subprogram of its own profile). Each ends after the ";" that follows the
// name.
TEST_F(Renamings, NamesOfNoUnitEndAtTheirSemicolon) {
  Data_Type* const Integer = Integer_Type("Integer");
  Object("V", Integer);
  for (const char* Text : {"renames Action; Y", "renames V; Y", "renames Integer'Succ; Y"}) {
    Data::Formal_Block* const Formals = Data::New_Formal_Block(Region);
    Data::New_Formal_Subprogram(Kit::Ident("Action"), nullptr, Profile_Of_X(Integer), Formals);
    const Reading R = Rename(Text, Formals, Integer);
    EXPECT_EQ(R.Next, "Y") << Text;
    EXPECT_EQ(R.Error, "none") << Text;
    const auto* Item = Data::As<Data::Subprogram_Renaming>(Declared("Do_It", Formals));
    ASSERT_NE(Item, nullptr) << Text;
    EXPECT_EQ(Item->Renamed, nullptr) << Text;
  }
}

}  // namespace
}  // namespace Rule_Test
