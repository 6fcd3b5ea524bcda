/*
 * Checks the name tables: how a spelling's letter casing is classified, how spellings that differ
 * only in letter case share one identity while each keeps its own word record, the length limits
 * checked before anything is entered, and how identities are handed out, either by a plain counter
 * or by a shift register that refuses to repeat a value. Every test after the first two reads
 * Last_Id, Shift_Count or an identity's value to show what was or was not entered.
 */
#include <string>
#include <vector>

#include "fresh_tables.hpp"
#include "kit/log_capture.hpp"

namespace {

using Names::Casing_Kind;

class Names_Test : public Fresh_Tables {};

TEST_F(Names_Test, CasingKindOfEveryKindOfSpelling) {
  // Each entry pairs a text with its expected casing; the Latin-1 bytes are classed by their own
  // upper, lower or caseless kind, and the empty text has no case.
  const struct {
    std::string Text;
    Casing_Kind Expected;
  } Cases[] = {
      {"IO", Casing_Kind::Upper_Case},      {"A", Casing_Kind::Upper_Case},
      {"A1", Casing_Kind::Upper_Case},      {"x", Casing_Kind::Lower_Case},
      {"x1", Casing_Kind::Lower_Case},      {"Ab1C", Casing_Kind::Mixed_Case},
      {"aB", Casing_Kind::Mixed_Case},      {"ABc", Casing_Kind::Mixed_Case},
      {"95", Casing_Kind::No_Case},         {"2nd", Casing_Kind::No_Case},
      {"2ND", Casing_Kind::Upper_Case},     {"2nD", Casing_Kind::Mixed_Case},
      {"Text", Casing_Kind::Capitalized},   {"T2x", Casing_Kind::Capitalized},
      {"\xC9", Casing_Kind::Upper_Case},    {"\xDF", Casing_Kind::Lower_Case},
      {"\xAA", Casing_Kind::No_Case},       {"\xC9t\xE9", Casing_Kind::Capitalized},
      {"\xD7x", Casing_Kind::No_Case},      {"\xF7X", Casing_Kind::Upper_Case},
      {"\xFFX", Casing_Kind::Mixed_Case},   {"", Casing_Kind::No_Case},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Names::Casing_Of(Case.Text), Case.Expected) << Case.Text;
    // The word record must carry the same casing the classifier gives, so both paths are checked
    // for each text.
    EXPECT_EQ(Names::Word_Of(Case.Text)->Casing, Case.Expected) << Case.Text;
  }
}

TEST_F(Names_Test, SpellingsShareOneIdentityButKeepTheirOwnRecord) {
  const Names::Word* Mixed = Names::Word_Of("Text");
  const Names::Word* Upper = Names::Word_Of("TEXT");
  const Names::Word* Lower = Names::Word_Of("text");
  // Three records for three spellings, yet all of them hold one identity.
  EXPECT_NE(Mixed, Upper);
  EXPECT_NE(Upper, Lower);
  EXPECT_EQ(Mixed->Id, Upper->Id);
  EXPECT_EQ(Lower->Id, Upper->Id);
  EXPECT_EQ(Mixed->Casing, Casing_Kind::Capitalized);
  EXPECT_EQ(Upper->Casing, Casing_Kind::Upper_Case);
  EXPECT_EQ(Lower->Casing, Casing_Kind::Lower_Case);
  EXPECT_EQ(Names::Word_Of(std::string("TEXT")), Upper);
  EXPECT_EQ(Upper->Text(), "TEXT");
  // A spelling not entered before still maps to the identity the others share.
  EXPECT_EQ(Names::Id_Of("tExT"), Upper->Id);
  // Latin-1 letters fold too: É and é are one identity; ß and ÿ have no
  // upper-case partner and stay apart from everything else.
  EXPECT_EQ(Names::Word_Of("\xC9t\xC9")->Id, Names::Word_Of("\xE9t\xE9")->Id);
  EXPECT_NE(Names::Word_Of("\xDF")->Id, Names::Word_Of("s")->Id);
}

// Sixty-four characters is the limit; an unchanged Last_Id after the throws shows no identity was
// taken for a refused word.
TEST_F(Names_Test, WordsOfMoreThan64CharactersAreRefusedBeforeAnythingIsEntered) {
  const std::string Longest(64, 'a');
  EXPECT_EQ(Names::Word_Of(Longest)->Length, 64);
  const std::int32_t Last = Names::Last_Id;
  EXPECT_THROW(Names::Word_Of(std::string(65, 'b')), Constraint_Error);
  EXPECT_THROW(Names::Enter_Word(std::string(65, 'b')), Constraint_Error);
  EXPECT_THROW(Names::Id_Of(std::string(65, 'b')), Constraint_Error);
  // Unlike Word_Of, Id_Of refuses the empty text.
  EXPECT_THROW(Names::Id_Of(""), Constraint_Error);
  EXPECT_EQ(Names::Last_Id, Last);
}

TEST_F(Names_Test, TheEmptyTextIsOneSharedWord) {
  const Names::Word* Empty = Names::Word_Of("");
  EXPECT_EQ(Empty->Length, 0);
  EXPECT_EQ(Empty->Id, 0);
  EXPECT_EQ(Empty->Casing, Casing_Kind::No_Case);
  EXPECT_EQ(Names::Word_Of(""), Empty);
  EXPECT_EQ(Names::Last_Id, 0);
}

// Counter mode numbers identities from 1 in order of first appearance; "Begin" reuses the identity
// of "begin".
TEST_F(Names_Test, CounterModeNumbersNewLowerCaseSpellingsInOrder) {
  EXPECT_EQ(Names::Word_Of("begin")->Id, 1);
  EXPECT_EQ(Names::Word_Of("end")->Id, 2);
  EXPECT_EQ(Names::Word_Of("Begin")->Id, 1);
  EXPECT_EQ(Names::Last_Id, 2);
  EXPECT_EQ(Names::Word_Of("loop")->Id, 3);
}

TEST_F(Names_Test, ShiftRegisterRunsTheFullPeriodFromBase) {
  Names::Id_Base = 1000;
  Names::Id_State = 1;
  Names::Shift_Count = 0;
  for (int Bit = 1; Bit <= 23; ++Bit) {
    // With the state at 1, step Bit returns the base plus 2 to the power Bit, so step 1 gives 1002
    // and step 23 gives 1000 + 8388608.
    ASSERT_EQ(Names::New_Id(), 1000 + (1 << Bit));
  }
  // Step 24 is the first whose value is not a plain power of two.
  EXPECT_EQ(Names::New_Id(), 1000 + 0x864CFB);
  // The register comes back to 1 after exactly the guarded number of steps,
  // and not before: every identity up to the limit is new.
  for (std::int32_t Step = 25; Step < Names::Shift_Limit; ++Step) {
    ASSERT_NE(Names::New_Id(), 1001) << Step;
  }
  EXPECT_EQ(Names::New_Id(), 1001);
  EXPECT_EQ(Names::Shift_Count, Names::Shift_Limit);
}

// Starting one step below the limit lets exactly one more New_Id succeed; the failing Word_Of and
// the failing New_Id each log one record.
TEST_F(Names_Test, TheIdentityThatWouldRepeatIsRefusedAndLogged) {
  const Kit::Log_Capture Log;
  Keywords::Initialize(0);
  Names::Shift_Count = Names::Shift_Limit - 1;
  const std::int32_t Last = Names::New_Id();
  EXPECT_GT(Last, Names::Id_Base);
  EXPECT_THROW(Names::Word_Of("Fresh"), Constraint_Error);
  EXPECT_THROW(Names::New_Id(), Constraint_Error);
  EXPECT_EQ(Names::Last_Id, Last);
  // Nothing half-made was entered: known words still answer.
  EXPECT_EQ(Names::Word_Of("begin")->Id, 13);
  EXPECT_EQ(Log.Records(), std::vector<std::string>(2, "??? Names.New_Id - identities exhausted"));
}

// After Compound_Names::Clear and Pools::Reset, the same spelling is entered again with a fresh
// identity, and its lower-case spelling shares that new one.
TEST_F(Names_Test, AfterClearASpellingIsEnteredAfreshWithANewIdentity) {
  Keywords::Initialize(0);
  const std::int32_t First = Names::Word_Of("Counter")->Id;
  Compound_Names::Clear();
  Pools::Reset();
  const std::int32_t Again = Names::Word_Of("Counter")->Id;
  EXPECT_NE(Again, First);
  EXPECT_EQ(Names::Word_Of("counter")->Id, Again);
}

}  // namespace
