/*
 * Checks the Latin-1 text helpers: the case tables and conversions, equality and ordering with or
 * without case, index search in either direction, slicing and trimming, the word image of an
 * identifier, and the text list. Positions are 1-based, and an index of 0 means not found.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include "platform/strings.hpp"

namespace {

using Text::Direction;

TEST(Text, CaseMappingIsTheFixedLatin1Table) {
  // Capitals 192 .. 222 but 215 fold; 215 (multiplication sign), 223 (sharp
  // s), 247 (division sign) and 255 do not; nothing else changes.
  for (int c = 0; c < 256; ++c) {
    // A capital is A..Z or 0xC0..0xDE but not 0xD7; its lower case is 32 above it, so 0xC4 maps to
    // 0xE4.
    const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    EXPECT_EQ(Text::Lower_Case_Map[c], capital ? c + 32 : c) << c;
    if (capital) {
      EXPECT_EQ(Text::Upper_Case_Map[c + 32], c) << c;
    }
  }
  for (int c : {0xD7, 0xDF, 0xF7, 0xFF, 0x40, 0x5B, 0x60, 0x7B}) {
    EXPECT_EQ(Text::Upper_Case_Map[c], c) << c;
  }
  EXPECT_EQ(Text::To_Lower("\xC4pfel.ADB \xD7"), "\xE4pfel.adb \xD7");
  EXPECT_EQ(Text::To_Upper("\xE4pfel.adb \xFF\xDF"), "\xC4PFEL.ADB \xFF\xDF");
}

TEST(Text, EqualityWithAndWithoutCase) {
  EXPECT_TRUE(Text::Equal("Path", "PATH", false));
  EXPECT_FALSE(Text::Equal("Path", "PATH", true));
  EXPECT_TRUE(Text::Equal("", "", false));
  EXPECT_TRUE(Text::Equal("", "", true));
  EXPECT_FALSE(Text::Equal("Path", "Paths", false));
  // Ignoring case, Latin-1 letters match their pair byte by byte; 0xD7 and 0xF7 are no pair.
  EXPECT_TRUE(Text::Equal("\xC9t\xE9", "\xE9T\xC9", false));
  EXPECT_FALSE(Text::Equal("\xD7", "\xF7", false));

  EXPECT_EQ(Text::Compare_Ignoring_Case("abc", "ABC"), 0);
  // A prefix sorts before the longer text.
  EXPECT_LT(Text::Compare_Ignoring_Case("ab", "ABC"), 0);
  EXPECT_GT(Text::Compare_Ignoring_Case("b", "A"), 0);
  // Bytes compare unsigned: a Latin-1 letter sorts after ASCII.
  EXPECT_GT(Text::Compare_Ignoring_Case("\xC9", "z"), 0);
}

TEST(Text, IndexSearchesTheWholeTextOrPartOfIt) {
  struct Case {
    std::string_view Pattern, Source;
    std::size_t From;
    Direction Going;
    std::size_t Expected;
  } cases[] = {
      {"%r", "%f/%r/%c", 0, Direction::Forward, 4},
      {".", "a.b.c", 0, Direction::Backward, 4},
      {".", "a.b.c", 0, Direction::Forward, 2},
      {"%x", "%f/%r/%c", 0, Direction::Forward, 0},
      {"a", "abca", 2, Direction::Forward, 4},
      {"a", "abca", 3, Direction::Backward, 1},
      {"a", "abca", 5, Direction::Forward, 0},  // one past the end: nothing left
      {"ca", "abca", 3, Direction::Backward, 0},  // must lie within 1 .. From
      {"ca", "abca", 4, Direction::Backward, 3},
  };
  // From 0 searches the whole text; backward, a match must end by From, so "ca" in "abca" is found
  // from 4 but not from 3.
  for (const Case& c : cases) {
    EXPECT_EQ(Text::Index(c.Pattern, c.Source, c.From, c.Going), c.Expected)
        << c.Pattern << " in " << c.Source << " from " << c.From;
  }
  EXPECT_EQ(Text::Index('.', "a.b.c", 0, Direction::Backward), 4u);
  // Forward, From may be one past the end and finds nothing; beyond that, or backward past the
  // end, Index_Error is raised.
  EXPECT_THROW(Text::Index("", "abc"), Text::Pattern_Error);
  EXPECT_THROW(Text::Index("a", "abc", 5, Direction::Forward), Text::Index_Error);
  EXPECT_THROW(Text::Index("a", "abc", 4, Direction::Backward), Text::Index_Error);
}

TEST(Text, SliceAndTrim) {
  // The second argument is a length: start 3, length 3 of "x.log" is "log"; an empty slice may
  // start at 6, one past the end, but not at 7 or 0.
  EXPECT_EQ(Text::Slice("x.log", 1, 1), "x");
  EXPECT_EQ(Text::Slice("x.log", 3, 3), "log");
  EXPECT_EQ(Text::Slice("x.log", 6, 0), "");
  EXPECT_THROW(Text::Slice("x.log", 4, 3), Text::Index_Error);
  EXPECT_THROW(Text::Slice("x.log", 0, 1), Text::Index_Error);
  EXPECT_THROW(Text::Slice("x.log", 7, 0), Text::Index_Error);

  EXPECT_EQ(Text::Trimmed("  x y  "), "x y");
  EXPECT_EQ(Text::Trimmed("    "), "");
  // Only spaces are trimmed.
  EXPECT_EQ(Text::Trimmed("\tx \n"), "\tx \n");  // blanks only
  std::string s = "  a b ";
  Text::Trim(s);
  EXPECT_EQ(s, "a b");
  s = "   ";
  Text::Trim(s);
  EXPECT_TRUE(Text::Is_Empty(s));
}

TEST(Text, WordsOfAnImage) {
  // Words split at underscores and spaces, each capitalised then lower-cased, and are joined by
  // one space.
  EXPECT_EQ(Strings::Words_Of("END_OF_FILE"), "End Of File");
  EXPECT_EQ(Strings::Words_Of("SYNTAX_ERROR"), "Syntax Error");
  EXPECT_EQ(Strings::Words_Of("__A__b_"), "A B");
  EXPECT_EQ(Strings::Words_Of(""), "");
  EXPECT_EQ(Strings::Words_Of(" _ "), "");
  EXPECT_EQ(Strings::Words_Of("\xE9T\xC9"), "\xC9t\xE9");
}

TEST(TextList, ItemsAndPositions) {
  Text::List list = Text::List::To_List(std::vector<std::string_view>{"b", "A", "c", "a"});
  list.Prepend(std::vector<std::string>{"x", "y"});
  list.Append(std::string_view("z"));
  EXPECT_EQ(list.To_Array(), (std::vector<std::string>{"x", "y", "b", "A", "c", "a", "z"}));
  EXPECT_EQ(list.First(), "x");
  EXPECT_EQ(list.Last(), "z");
  EXPECT_EQ(list.Element(3), "b");
  // Element is 1-based, so 0 and Count + 1 raise Not_In_List.
  EXPECT_THROW(list.Element(0), Text::Not_In_List);
  EXPECT_THROW(list.Element(8), Text::Not_In_List);

  // True makes the search case-sensitive: ignoring case, "a" first matches "A" at 4.
  EXPECT_EQ(list.Index("a", 1, false), 4u);
  EXPECT_EQ(list.Index("a", 1, true), 6u);
  EXPECT_EQ(list.Index("a", 5, false), 6u);
  EXPECT_EQ(list.Index("q", 1, false), 0u);

  // Only the first of two equal items goes.
  list.Delete("a", false);
  EXPECT_EQ(list.To_Array(), (std::vector<std::string>{"x", "y", "b", "c", "a", "z"}));
  list.Delete("nothing", true);
  EXPECT_EQ(list.Count(), 6u);

  // Copies are deep.
  Text::List copy = list;
  // Appending a list to itself doubles it, and the original keeps its 6 items.
  copy.Append(copy);
  EXPECT_EQ(copy.Count(), 12u);
  EXPECT_EQ(list.Count(), 6u);
  Text::List upper = Text::List::To_List(std::vector<std::string>{"X", "Y", "B", "C", "A", "Z"});
  EXPECT_TRUE(Text::List::Equal(list, upper, false));
  EXPECT_FALSE(Text::List::Equal(list, upper, true));
  EXPECT_FALSE(Text::List::Equal(list, copy, false));

  Text::List empty = Text::List::New_List();
  // An empty list contains nothing, not even the empty item, and has no first or last.
  EXPECT_FALSE(empty.Contains("", false));
  EXPECT_TRUE(empty.Is_Empty());
  EXPECT_THROW(empty.First(), Text::Not_In_List);
  EXPECT_THROW(empty.Last(), Text::Not_In_List);
  list.Clear();
  EXPECT_TRUE(list.Is_Empty());
  EXPECT_EQ(copy.Count(), 12u);
}

}  // namespace
