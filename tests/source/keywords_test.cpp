/*
 * Tests that the keyword vocabulary gets fixed name identities in every language mode. Reserved
 * words take 1 to 72 in table order. Attribute designators start at 69, so the four words "range",
 * "access", "delta" and "digits" keep one identity in both tables. The extra words take 260 to
 * 318, and the first new source word gets 320. Each test starts from the empty tables of
 * Fresh_Tables and calls Keywords::Initialize itself before any lookup; Expect_Vocabulary is the
 * shared check run after that setup.
 */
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

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string Upper(std::string_view Text) {
  std::string Result(Text);
  for (char& C : Result) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return Result;
}

// Needs Keywords::Initialize to have run first. The check only looks names up, so the callers can
// also compare Names::Last_Id before and after to show that no identity was issued.
void Expect_Vocabulary() {
  for (int K = 0; K < Keywords::Reserved_Word_Count; ++K) {
    const std::string_view Word = Keywords::Reserved_Words[K];
    // Lookup ignores letter case: the upper-case spelling must reach the same entry.
    EXPECT_EQ(Name_Of(Word)->Id, K + 1) << Word;
    EXPECT_EQ(Name_Of(Upper(Word))->Id, K + 1) << Word;
    EXPECT_EQ(Keywords::Id_Of(static_cast<Lexeme_Kind>(K)), K + 1);
  }
  for (int A = 0; A < Keywords::Attribute_Count; ++A) {
    const std::string_view Designator = Keywords::Attribute_Designators[A];
    // Attribute A is at A + 69. For example, attribute 0, "range", gets 69, the same identity as
    // the 69th reserved word.
    EXPECT_EQ(Name_Of(Designator)->Id, A + 69) << Designator;
    EXPECT_EQ(Name_Of(Upper(Designator))->Id, A + 69) << Designator;
    EXPECT_EQ(Keywords::Id_Of(static_cast<Attribute_Kind>(A)), A + 69);
  }
  ASSERT_EQ(Extra_Words.size(), 59u);
  for (std::size_t I = 0; I < Extra_Words.size(); ++I) {
    EXPECT_EQ(Names::Id_Of(Extra_Words[I]), 260 + static_cast<std::int32_t>(I))
        << Extra_Words[I];
  }
  // Id_Base stays at the last extra-word identity, 260 + 58 = 318.
  EXPECT_EQ(Names::Id_Base, 318);
  EXPECT_EQ(Names::Id_State, 1);
}

TEST_F(Keywords_Test, TheVocabularyHasFixedIdentitiesInEveryMode) {
  for (Language_Mode Mode = 0; Mode <= Last_Language_Mode; ++Mode) {
    SCOPED_TRACE(Mode);
    // Clearing and resetting before each Initialize makes every mode start from empty tables, not
    // from the previous mode's names.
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
  // A mode past the accepted range raises instead of initializing.
  EXPECT_THROW(Keywords::Initialize(3), Constraint_Error);
}

TEST_F(Keywords_Test, SourceWordsTakeTheShiftRegisterIdentities) {
  Keywords::Initialize(0);
  // "Begin" is the 13th reserved word. New words do not take consecutive numbers: Alpha gets 320,
  // BETA 322 and Alpha_Beta 326. Both spellings of alpha share 320.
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
  // Because the earlier source names were cleared, "Other" again gets the first free identity,
  // 320.
  Keywords::Initialize(1);
  Expect_Vocabulary();
  EXPECT_EQ(Name_Of("Other")->Id, 320);
  // Without a clear first the table is emptied all the same.
  Keywords::Initialize(0);
  Expect_Vocabulary();
  EXPECT_EQ(Name_Of("Fresh")->Id, 320);
}

// The vocabulary word for word, each at its identity, written out here
// rather than taken from the package's own tables.
TEST_F(Keywords_Test, EveryWordHasTheIdentityOfItsPlaceInTheFixedTables) {
  // Splits on single blanks only. Two blanks in a row would yield an empty word and shift every
  // later identity by one.
  const auto Split = [](std::string_view Text) {
    std::vector<std::string> Words;
    for (std::size_t Start = 0; Start < Text.size();) {
      std::size_t End = Text.find(' ', Start);
      if (End == std::string_view::npos) End = Text.size();
      Words.emplace_back(Text.substr(Start, End - Start));
      Start = End + 1;
    }
    return Words;
  };
  const std::vector<std::string> Reserved = Split(
    "interface overriding synchronized in end is if return when out procedure then begin "
    "with function raise renames others package exception constant loop type new record "
    "else null case or for not and all private subtype elsif body declare use while "
    "array of exit accept at pragma entry do select abstract generic task delay aliased "
    "limited mod xor terminate reverse protected abs rem separate tagged abort requeue "
    "until goto range access delta digits");
  const std::vector<std::string> Attributes = Split(
    "range access delta digits image first last length value pos val position address "
    "size class tag version width write valid succ output read input pred identity max "
    "aft base caller fore min compose alignment fraction callable machine truncation "
    "model small terminated ceiling rounding adjacent constrained definite denorm "
    "exponent floor modulus remainder round scale scaling bit emax img tick large "
    "elaborated epsilon mantissa abort_signal address_size asm_input asm_output "
    "ast_entry bit_position code_address default_bit_order elab_body elab_spec enum_rep "
    "fixed_value has_access_value has_discriminants integer_value machine_size "
    "max_interrupt_priority max_priority maximum_alignment mechanism_code null_parameter "
    "object_size passed_by_reference range_length safe_emax safe_large storage_unit "
    "target_name to_address type_class uet_address unconstrained_array "
    "universal_literal_string unrestricted_access vads_sizs value_size wchar_t_size "
    "word_size first_bit unchecked_access last_bit storage_size storage_pool "
    "component_size bit_order body_version copy_sign external_tag leading_part "
    "machine_emax machine_emin machine_mantissa machine_overflows machine_radix "
    "machine_rounds max_size_in_storage_elements model_emin model_epsilon model_mantissa "
    "model_small partition_id safe_first safe_last signed_zeros unbiased_rounding "
    "wide_image wide_value");
  // These sizes guard the expected identities. A lost or doubled word would misnumber every word
  // after it, not only itself.
  ASSERT_EQ(Reserved.size(), 72u);
  ASSERT_EQ(Attributes.size(), 129u);
  Keywords::Initialize(2);
  for (std::size_t K = 0; K < Reserved.size(); ++K) {
    EXPECT_EQ(Name_Of(Reserved[K])->Id, static_cast<std::int32_t>(K) + 1) << Reserved[K];
  }
  for (std::size_t A = 0; A < Attributes.size(); ++A) {
    EXPECT_EQ(Name_Of(Attributes[A])->Id, static_cast<std::int32_t>(A) + 69) << Attributes[A];
  }
  // After every vocabulary lookup, the first new word still gets 320, so none of the lookups
  // consumed an identity.
  EXPECT_EQ(Name_Of("Fresh")->Id, 320) << "looking the vocabulary up issued identities";
}

}  // namespace
