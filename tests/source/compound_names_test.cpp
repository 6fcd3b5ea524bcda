/*
 * Tests the interning of underscore-joined identifiers by Compound_Names. Name_Of returns one
 * shared record per spelling, with a word count, a simple flag and an identity that ignores letter
 * case. A word stack, filled by Push_Word and turned into a name by Take_Name, has to yield the
 * same records as the whole text. A refused push empties that stack. Expanded names split at a
 * separator into Name_Arrays that compare by identity, then by length. Before each test the
 * fixture runs Fresh_Tables::SetUp and then Keywords::Initialize(0).
 */
#include <string>

#include "fresh_tables.hpp"

namespace {

using Compound_Names::Name;
using Compound_Names::Name_Of;

class Compound_Names_Test : public Fresh_Tables {
 protected:
  void SetUp() override {
    Fresh_Tables::SetUp();
    Keywords::Initialize(0);
  }
};

// A text of Count words W1_W2_..., each word its own.
std::string Words(int Count) {
  // An underscore goes only before the second and later words, so Words(3) is "W1_W2_W3" and
  // Words(1) is "W1".
  std::string Text;
  for (int I = 1; I <= Count; ++I) {
    if (I > 1) Text += '_';
    Text += "W" + std::to_string(I);
  }
  return Text;
}

TEST_F(Compound_Names_Test, SpellingsOfOneIdentifierAreRecordsWithOneIdentity) {
  // Two spellings of one identifier: each spelling keeps its own record, and with it its own
  // image, but both share one Id. Asking again for "Text_IO" returns the very same record.
  const Name Mixed = Name_Of("Text_IO");
  const Name Upper = Name_Of("TEXT_IO");
  EXPECT_NE(Mixed, Upper);
  EXPECT_EQ(Mixed->Id, Upper->Id);
  EXPECT_FALSE(Mixed->Is_Simple);
  EXPECT_EQ(Mixed->Count, 2);
  EXPECT_EQ(Name_Of("Text_IO"), Mixed);
  EXPECT_EQ(Compound_Names::Image_Of(Mixed), "Text_IO");
  EXPECT_EQ(Compound_Names::Image_Of(Upper), "TEXT_IO");
  // The length counts the underscores too: "Ada", "Text" and "IO" are 9 letters, and the two
  // underscores make 11.
  EXPECT_EQ(Compound_Names::Length_Of(Name_Of("Ada_Text_IO")), 11);
  // A sequence identity is unique among all identities, word ones included.
  EXPECT_NE(Mixed->Id, Name_Of("Text")->Id);
  EXPECT_NE(Mixed->Id, Name_Of("IO")->Id);
  EXPECT_NE(Mixed->Id, Name_Of("IO_Text")->Id);
}

TEST_F(Compound_Names_Test, OneWordNamesAreTheWordsSharedRecord) {
  const Name Put = Name_Of("Put");
  EXPECT_TRUE(Put->Is_Simple);
  EXPECT_EQ(Put->Count, 1);
  EXPECT_EQ(Put, Name_Of("Put"));
  EXPECT_EQ(Put->Id, Names::Word_Of("Put")->Id);
  EXPECT_EQ(Compound_Names::Compare(Put, Name_Of("PUT")), Relation::Equal);
  EXPECT_EQ(Compound_Names::Image_Of(Put), "Put");
}

TEST_F(Compound_Names_Test, NamesWithEmptyWordsAreInternedToo) {
  const struct {
    const char* Text;
    int Count;
  } Cases[] = {{"A__B", 3}, {"_Alpha", 2}, {"Omega_", 2}, {"_", 2}, {"", 1}};
  for (const auto& Case : Cases) {
    const Name First = Name_Of(Case.Text);
    EXPECT_EQ(First->Count, Case.Count) << Case.Text;
    EXPECT_EQ(Name_Of(Case.Text), First) << Case.Text;
    EXPECT_EQ(Compound_Names::Image_Of(First), Case.Text);
  }
  // The empty text gets identity 0, and letter case does not split names that contain empty words.
  EXPECT_EQ(Name_Of("")->Id, 0);
  EXPECT_EQ(Name_Of("a__b")->Id, Name_Of("A__B")->Id);
}

TEST_F(Compound_Names_Test, TwentyWordsAreANameAndTwentyOneAreRefused) {
  // The word limit is exactly 20. A 21-word text and a word of 65 characters both raise
  // Constraint_Error.
  EXPECT_EQ(Name_Of(Words(20))->Count, 20);
  EXPECT_THROW(Name_Of(Words(21)), Constraint_Error);
  EXPECT_THROW(Name_Of("A_" + std::string(65, 'b')), Constraint_Error);

  // Twenty pushes fill the stack, and the twenty-first push is refused and empties the stack,
  // which is what Word_Count 0 shows.
  for (int I = 1; I <= 20; ++I) Compound_Names::Push_Word("W" + std::to_string(I));
  EXPECT_THROW(Compound_Names::Push_Word("W21"), Constraint_Error);
  EXPECT_EQ(Compound_Names::Word_Count(), 0);
  // None of the abandoned words reaches the next name.
  Compound_Names::Push_Word("Next");
  Compound_Names::Push_Word("Name");
  const Name Next = Compound_Names::Take_Name();
  EXPECT_EQ(Compound_Names::Image_Of(Next), "Next_Name");
  EXPECT_EQ(Next, Name_Of("Next_Name"));

  Compound_Names::Push_Word("A");
  // The refused long word also drops the "A" pushed before it, so the stack is empty again and not
  // left with one word.
  EXPECT_THROW(Compound_Names::Push_Word(std::string(65, 'b')), Constraint_Error);
  EXPECT_EQ(Compound_Names::Word_Count(), 0);
}

TEST_F(Compound_Names_Test, TheWordStackMakesTheSameNamesAsTheText) {
  // A leading underscore: the lexer pushes the empty word first.
  Compound_Names::Push_Word("");
  Compound_Names::Push_Word("Alpha");
  EXPECT_EQ(Compound_Names::Take_Name(), Name_Of("_Alpha"));
  Compound_Names::Push_Word("Single");
  EXPECT_EQ(Compound_Names::Take_Name(), Name_Of("Single"));
  // Take_Name on an empty stack raises. Close_Name with a single word raises as well, but leaves
  // that word on the stack until Discard_Words clears it.
  EXPECT_THROW(Compound_Names::Take_Name(), Constraint_Error);
  Compound_Names::Push_Word("Lonely");
  EXPECT_THROW(Compound_Names::Close_Name(), Constraint_Error);
  EXPECT_EQ(Compound_Names::Word_Count(), 1);
  Compound_Names::Discard_Words();
  EXPECT_EQ(Compound_Names::Word_Count(), 0);
  // Name_Of leaves the stack of the name being read alone.
  Compound_Names::Push_Word("");
  EXPECT_EQ(Compound_Names::Image_Of(Name_Of("Other_Name")), "Other_Name");
  EXPECT_EQ(Compound_Names::Word_Count(), 1);
}

TEST_F(Compound_Names_Test, SequenceIdentitiesDependOnWordIdentitiesOnly) {
  const Names::Word* Lower[] = {Names::Word_Of("ada"), Names::Word_Of("text")};
  const Names::Word* Upper[] = {Names::Word_Of("ADA"), Names::Word_Of("TEXT")};
  // The identity of a word sequence follows only from its words' identities, so sequences that
  // differ in case agree, and they agree with Name_Of's Id for the joined text. An empty sequence
  // and one of 21 words both raise.
  EXPECT_EQ(Compound_Names::Id_Of_Words(Lower), Compound_Names::Id_Of_Words(Upper));
  EXPECT_EQ(Compound_Names::Id_Of_Words(Lower), Name_Of("Ada_Text")->Id);
  EXPECT_THROW(Compound_Names::Id_Of_Words({}), Constraint_Error);
  std::vector<const Names::Word*> Many(21, Lower[0]);
  EXPECT_THROW(Compound_Names::Id_Of_Words(Many), Constraint_Error);
}

TEST_F(Compound_Names_Test, ExpandedNamesSplitAtTheSeparator) {
  // Names_Of splits at the given separator, and Expanded_Image_Of joins with its own separator.
  // The two Name_Arrays are equal when their parts have equal identities and their counts agree.
  const Compound_Names::Name_Array Unit = Compound_Names::Names_Of("Ada.Text_IO", '.');
  ASSERT_EQ(Unit.size(), 2u);
  EXPECT_EQ(Compound_Names::Expanded_Image_Of(Unit, '-'), "Ada-Text_IO");
  EXPECT_TRUE(Unit == Compound_Names::Names_Of("ADA.text_io", '.'));
  EXPECT_FALSE(Unit == Compound_Names::Names_Of("Ada", '.'));

  // Empty text is still one component, the empty name with Id 0. "A..B" gives an empty middle
  // component and keeps its image.
  const Compound_Names::Name_Array Empty = Compound_Names::Names_Of("", '.');
  ASSERT_EQ(Empty.size(), 1u);
  EXPECT_EQ(Empty[0]->Id, 0);
  const Compound_Names::Name_Array Gap = Compound_Names::Names_Of("A..B", '.');
  ASSERT_EQ(Gap.size(), 3u);
  EXPECT_EQ(Gap[1]->Id, 0);
  EXPECT_EQ(Compound_Names::Expanded_Image_Of(Gap, '.'), "A..B");
  // No leading separator, even for an empty first component.
  EXPECT_EQ(Compound_Names::Expanded_Image_Of(Compound_Names::Names_Of(".B", '.'), '-'), "B");
  EXPECT_EQ(Compound_Names::Expanded_Image_Of({}, '.'), "");

  std::string Forty = "P1";
  // Forty components are accepted and the forty-first raises. A component of 21 words also raises,
  // as Name_Of does for such a text.
  for (int I = 2; I <= 40; ++I) Forty += ".P" + std::to_string(I);
  EXPECT_EQ(Compound_Names::Names_Of(Forty, '.').size(), 40u);
  EXPECT_THROW(Compound_Names::Names_Of(Forty + ".P41", '.'), Constraint_Error);
  EXPECT_THROW(Compound_Names::Names_Of("A." + Words(21), '.'), Constraint_Error);
}

TEST_F(Compound_Names_Test, ExpandedNamesAreOrderedByIdentityThenLength) {
  const auto N = [](const char* Text) { return Compound_Names::Names_Of(Text, '.'); };
  // In shift-register mode A, B, C get 320, 322, 326, so the order by identity
  // is A < B < C; Z, entered later, has a larger identity still.
  const struct {
    const char* Left;
    const char* Right;
    Relation Expected;
  } Cases[] = {
      {"A.B", "A.B.C", Relation::Less},    {"A.B.C", "A.B", Relation::Greater},
      {"A.B", "a.b", Relation::Equal},     {"A.C", "A.B.C", Relation::Greater},
      {"B", "A.B", Relation::Greater},     {"A.Z", "B", Relation::Less},
  };
  // One case shows the order: "A.C" is greater than "A.B.C" because C's identity is greater than
  // B's, and identity decides before length does.
  for (const auto& Case : Cases) {
    EXPECT_EQ(Compound_Names::Compare_Expanded(N(Case.Left), N(Case.Right)), Case.Expected)
        << Case.Left << " : " << Case.Right;
  }
  EXPECT_EQ(Compound_Names::Compare(Name_Of("A"), Name_Of("B")), Relation::Less);
  EXPECT_EQ(Compound_Names::Compare(Name_Of("C"), Name_Of("B")), Relation::Greater);
}

TEST_F(Compound_Names_Test, StylePredicatesOfDefiningNames) {
  const struct {
    const char* Text;
    bool Identifier_Style;
    bool Operator_Style;
  } Cases[] = {
      {"Text_IO", true, false}, {"Ada_95", true, false}, {"ADA", true, false},
      {"TextIO", false, false}, {"text_io", false, true}, {"and\"", false, true},
      {"xor\"", false, true},   {"+\"", true, true},     {"And\"", true, false},
      {"A__B", true, false},
  };
  // Both predicates are checked for every case. "+\"" is the only case for which both are true.
  for (const auto& Case : Cases) {
    EXPECT_EQ(Compound_Names::Is_Identifier_Style(Name_Of(Case.Text)), Case.Identifier_Style)
        << Case.Text;
    EXPECT_EQ(Compound_Names::Is_Operator_Style(Name_Of(Case.Text)), Case.Operator_Style)
        << Case.Text;
  }
}

TEST_F(Compound_Names_Test, PoolCopiesOfExpandedNames) {
  const Compound_Names::Name_Array Unit = Compound_Names::Names_Of("Ada.Tags", '.');
  // New_Array copies into Pools::Name_Pool: the copy's data is a different buffer, but it equals
  // the source and compares Equal with it.
  const Compound_Names::Name_Span Copy = Compound_Names::New_Array(Pools::Name_Pool, Unit);
  EXPECT_NE(Copy.data(), Unit.data());
  EXPECT_TRUE(Compound_Names::Equal(Copy, Unit));
  EXPECT_EQ(Compound_Names::Compare_Expanded(Copy, Unit), Relation::Equal);
}

// The tables' trees are never rebalanced; identifiers met in sorted order,
// as in generated tables, must not turn them into lists (each lookup would
// then walk every entry, and a large generated unit would take hours).
TEST_F(Compound_Names_Test, TreesStayShallowForIdentifiersInSortedOrder) {
  // The zero padding keeps the text order equal to the numeric order. For example, 7 becomes
  // "Item_000007", so 8192 names of each kind arrive sorted, 16384 in all, and both trees have to
  // stay under 80 deep.
  for (int I = 0; I < 8192; ++I) {
    std::string Number = std::to_string(I);
    Name_Of("Item_" + std::string(6 - Number.size(), '0') + Number);
    Name_Of("X" + std::string(6 - Number.size(), '0') + Number);
  }
  EXPECT_LT(Names::Testing::Deepest_Path(), 80);
  EXPECT_LT(Compound_Names::Testing::Deepest_Path(), 80);
}

}  // namespace
