#include <string>
#include <vector>

#include "fresh_tables.hpp"

namespace {

using Compound_Names::Name_Of;

class Keywords_Test : public Fresh_Tables {};

const std::vector<std::string> Extra_Words = {
    "signal", "asm", "ast", "code", "default", "order", "elab", "spec", "enum",
    "rep", "fixed", "has", "discriminants", "integer", "interrupt", "priority", "maximum",
    "mechanism", "parameter", "object", "passed", "by", "reference", "safe", "storage",
    "unit", "target", "name", "to", "uet", "unconstrained", "universal", "literal",
    "string", "unrestricted", "vads", "sizs", "wchar", "t", "word", "unchecked", "pool",
    "component", "copy", "sign", "external", "leading", "part", "emin", "overflows",
    "radix", "rounds", "elements", "partition", "id", "signed", "zeros", "unbiased", "wide"};

std::string Upper(std::string_view Text) {
  std::string Result(Text);
  for (char& C : Result) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return Result;
}

void Expect_Vocabulary() {
  for (int K = 0; K < Keywords::Reserved_Word_Count; ++K) {
    const std::string_view Word = Keywords::Reserved_Words[K];
    EXPECT_EQ(Name_Of(Word)->Id, K + 1) << Word;
    EXPECT_EQ(Name_Of(Upper(Word))->Id, K + 1) << Word;
    EXPECT_EQ(Keywords::Id_Of(static_cast<Lexeme_Kind>(K)), K + 1);
  }
  for (int A = 0; A < Keywords::Attribute_Count; ++A) {
    const std::string_view Designator = Keywords::Attribute_Designators[A];
    EXPECT_EQ(Name_Of(Designator)->Id, A + 69) << Designator;
    EXPECT_EQ(Name_Of(Upper(Designator))->Id, A + 69) << Designator;
    EXPECT_EQ(Keywords::Id_Of(static_cast<Attribute_Kind>(A)), A + 69);
  }
  ASSERT_EQ(Extra_Words.size(), 59u);
  for (std::size_t I = 0; I < Extra_Words.size(); ++I) {
    EXPECT_EQ(Names::Id_Of(Extra_Words[I]), 260 + static_cast<std::int32_t>(I))
        << Extra_Words[I];
  }
  EXPECT_EQ(Names::Id_Base, 318);
  EXPECT_EQ(Names::Id_State, 1);
}

TEST_F(Keywords_Test, TheVocabularyHasFixedIdentitiesInEveryMode) {
  for (Language_Mode Mode = 0; Mode <= Last_Language_Mode; ++Mode) {
    SCOPED_TRACE(Mode);
    Compound_Names::Clear();
    Pools::Reset();
    Keywords::Initialize(Mode);
    EXPECT_EQ(Keywords::Current_Mode, Mode);
    const std::int32_t Last = Names::Last_Id;
    Expect_Vocabulary();
    EXPECT_EQ(Names::Last_Id, Last) << "looking the vocabulary up issued identities";
  }
  EXPECT_EQ(Keywords::Reserved_Words[static_cast<int>(Lexeme_Kind::IS_DIGITS)], "digits");
  EXPECT_EQ(Keywords::Attribute_Designators[static_cast<int>(Attribute_Kind::IS_VADS_SIZS)],
            "vads_sizs");
  EXPECT_EQ(static_cast<int>(Lexeme_Kind::ERROR), 105);
  EXPECT_THROW(Keywords::Initialize(3), Constraint_Error);
}

TEST_F(Keywords_Test, SourceWordsTakeTheShiftRegisterIdentities) {
  Keywords::Initialize(0);
  EXPECT_EQ(Name_Of("Alpha")->Id, 320);
  EXPECT_EQ(Name_Of("Begin")->Id, 13);
  EXPECT_EQ(Name_Of("BETA")->Id, 322);
  EXPECT_EQ(Name_Of("alpha")->Id, 320);
  EXPECT_EQ(Name_Of("Alpha_Beta")->Id, 326);
  EXPECT_EQ(Names::Last_Id, 326);
}

TEST_F(Keywords_Test, ClearAndInitializeAgainKeepTheVocabulary) {
  Keywords::Initialize(2);
  Name_Of("Some_Source_Name");
  Name_Of("Other");
  Compound_Names::Clear();
  Pools::Reset();
  Keywords::Initialize(1);
  Expect_Vocabulary();
  EXPECT_EQ(Name_Of("Other")->Id, 320);
  // Without a clear first the table is emptied all the same.
  Keywords::Initialize(0);
  Expect_Vocabulary();
  EXPECT_EQ(Name_Of("Fresh")->Id, 320);
}

}  // namespace
