// Expressions, ranges, constraints, allocators and aggregates with real
// names: what re-reading links and marks (the last reading's links stand,
// every reading's marks stay), the rows of the rule tables whose operands
// are names, and the reading budget against re-readings that compound on
// nested operands with unknown names.
#include <string>
#include <vector>

#include "rule-fixture.hpp"

namespace Rule_Test {
namespace {

using Parser::Expression_Context;

class Expressions : public Rule_Fixture {
 protected:
  // An enumeration literal of Type in Region, the declaration made.
  Data_Type* Literal(std::string_view Name, Data_Type* Type) {
    Identifier* const Token = Kit::Ident(Name);
    Data::New_Enumeration_Value(Token, Region, Type);
    return Token->Data;
  }

  Reading Read_Expression(std::string_view Text, Data_Type* Expected = nullptr) {
    return Read(Text, [&](Rules& P) {
      Expression_Context Context{Region, Expected};
      return P.Parse_Expression(Context);
    });
  }
  Reading Read_Simple(std::string_view Text, Data_Type* Expected = nullptr) {
    return Read(Text, [&](Rules& P) {
      Expression_Context Context{Region, Expected};
      return P.Parse_Simple_Expression(Context);
    });
  }
  Reading Read_Primary(std::string_view Text, Data_Type* Expected) {
    return Read(Text, [&](Rules& P) {
      Expression_Context Context{Region, Expected};
      return P.Parse_Parenthesized_Primary(Context);
    });
  }
};

// -- The rows of the tables whose operands are names ----------------------------------

TEST_F(Expressions, SimpleExpressionsWithNames) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Long = Integer_Type("Long");
  Object("X", Integer);
  Object("Y", Long);
  Object("S", Data::Root_String_Type());

  // A numeric literal takes the other operand's type, after it or before.
  const Reading Literal_Takes = Read_Simple("X + 1;");
  EXPECT_EQ(Literal_Takes.Result, Integer);
  EXPECT_EQ(Literal_Takes.Last_Operand, nullptr);
  const Reading Literal_First = Read_Simple("1 + X;");
  EXPECT_EQ(Literal_First.Result, Integer);
  EXPECT_EQ(Literal_First.Last_Operand, Integer);

  const Reading First_Name_Wins = Read_Simple("X + Y;");
  EXPECT_EQ(First_Name_Wins.Result, Integer);
  EXPECT_EQ(First_Name_Wins.Last_Operand, Long);

  // An operator after a character operand makes the result a string, and
  // the name after it is read expecting one.
  const Reading Concatenation = Read_Simple("'a' & S;");
  EXPECT_EQ(Concatenation.Result, Data::Root_String_Type());
  EXPECT_EQ(Concatenation.Last_Operand, Data::Root_String_Type());

  struct Row {
    const char* Text;
    const char* Error;  // or the token the expression stops on
  };
  for (const Row& R : {Row{"X * -Y;", "SYNTAX_ERROR '-' 1:5"}, Row{"- -X;", "SYNTAX_ERROR '-' 1:3"},
                       Row{"abs abs X;", "SYNTAX_ERROR 'abs' 1:5"}, Row{"not not X;", "SYNTAX_ERROR 'not' 1:5"},
                       Row{"X ** 2 ** 3;", "**"}, Row{"not X ** 2;", "**"}, Row{"X not in Integer;", "not"},
                       Row{"X + not Y;", ";"}}) {
    const Reading Read = Read_Simple(R.Text);
    EXPECT_EQ(Read.Error == "none" ? Read.Next : Read.Error, R.Error) << R.Text;
  }
}

TEST_F(Expressions, ExpressionsWithNames) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Byte = Modular_Type("Byte");
  Object("X", Integer);
  Object("M", Byte);
  EXPECT_EQ(Read_Expression("X > 0 and M;").Result, Byte);
  // The operands' one type, not Boolean: a literal is of the other
  // operand's (RM 4.5.1, 8.6(24)), on either side.
  EXPECT_EQ(Read_Expression("M and 16#FF#;").Result, Byte);
  EXPECT_EQ(Read_Expression("16#FF# or M;").Result, Byte);
  EXPECT_EQ(Read_Expression("X and M and then X;").Error, "SYNTAX_ERROR 'then' 1:13");
  EXPECT_EQ(Read_Expression("X or else M or X;").Error, "SYNTAX_ERROR 'X' 1:16");
  // The right operand is read expecting the left's type.
  const Reading Relation = Read_Expression("X = M;");
  EXPECT_EQ(Relation.Last_Operand, Byte);
}

TEST_F(Expressions, RangesAndChoicesWithNames) {
  const Reading Range = Read("X .. 10;", [&](Rules& P) {
    Expression_Context Context{Region, nullptr};
    return P.Parse_Range(Context);
  });
  EXPECT_EQ(Range.Result, nullptr);
  const Reading Discrete = Read("X .. 10;", [&](Rules& P) {
    Expression_Context Context{Region, nullptr};
    return P.Parse_Discrete_Range(Context);
  });
  EXPECT_EQ(Discrete.Result, Data::Root_Integer_Type());

  bool Others = false;
  const Reading Choices = Read("A | others => 0;", [&](Rules& P) -> Data_Type* {
    Expression_Context Context{Region, nullptr};
    Others = P.Parse_Discrete_Choice_List(Context);
    return nullptr;
  });
  EXPECT_TRUE(Others);
  EXPECT_EQ(Choices.Next, "=>");
}

// -- Re-reading: the last link wins, every mark stays ------------------------------------

TEST_F(Expressions, ARelationReadsItsUntypedLeftOperandAgain) {
  Data::Enumeration_Type* const Color = Enumeration_Type("Color", {});
  Data_Type* const Red = Literal("Red", Color);
  Data_Type* const Blue = Literal("Blue", Color);
  Object("C", Color);
  Data_Type* const Integer = Integer_Type("Integer");
  Object("N", Integer);

  const Reading Equal = Read_Expression("Red = C;");
  EXPECT_EQ(Equal.Next, ";");
  EXPECT_EQ(Link("Red"), Red);
  EXPECT_EQ(Equal.Result, Data::Boolean_Type());

  Read_Expression("C in Red .. Blue;");
  EXPECT_EQ(Link("Red"), Red);
  EXPECT_EQ(Link("Blue"), Blue);

  // The membership range is read against the mark Color, not N's type.
  const Reading Membership = Read_Expression("N in Color range Red .. Blue;");
  EXPECT_EQ(Membership.Next, ";");
  EXPECT_EQ(Link("Red"), Red);
  EXPECT_EQ(Link("Blue"), Blue);
}

// A positional aggregate's first value is read as a value only, never as
// a choice first: the literal of the component type, no literal of the
// index type marked used.
TEST_F(Expressions, AnArrayAggregatesPositionalFirstValueIsNoChoice) {
  Data::Enumeration_Type* const Index = Enumeration_Type("Index", {});
  Data_Type* const Index_Lo = Literal("Lo", Index);
  Data_Type* const Index_Hi = Literal("Hi", Index);
  Data::Enumeration_Type* const Level = Enumeration_Type("Level", {});
  Data_Type* const Level_Hi = Literal("Hi", Level);
  Data_Type* const Level_Lo = Literal("Lo", Level);
  Data_Type* const Table = Array_Type("Table", {Index}, Level);

  const Reading R = Read_Primary("(Hi, Lo);", Table);
  EXPECT_EQ(R.Result, Table);
  EXPECT_EQ(R.Error, "none");
  EXPECT_EQ(Link("Hi"), Level_Hi);
  EXPECT_EQ(Link("Lo"), Level_Lo);
  EXPECT_FALSE(Used(Index_Hi));
  EXPECT_FALSE(Used(Index_Lo));
}

// -- Aggregates ------------------------------------------------------------------------

TEST_F(Expressions, RecordAggregates) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data::Record_Type* const Rec = Record_Type("Rec", {{"X", Integer}, {"Y", Integer}, {"Z", Integer}});
  const Reading Named = Read_Primary("(Y => 1, X => 2);", Rec);
  EXPECT_EQ(Named.Result, Rec);
  EXPECT_EQ(Link("X"), Data::List::Element_At(1, Rec->Components));
  EXPECT_EQ(Link("Y"), Data::List::Element_At(2, Rec->Components));
  for (Data_Type* Component : Data::List::To_Array(Rec->Components)) {
    EXPECT_TRUE(Used(Component));
  }
  EXPECT_EQ(Read_Primary("(X => 1, 2);", Rec).Error, "SYNTAX_ERROR '2' 1:10");
  EXPECT_EQ(Read_Primary("(W => 1);", Rec).Result, nullptr);
  // Through a subtype: read against the record, the subtype is the result.
  Data_Type* const Short = Subtype("Short", Rec);
  EXPECT_EQ(Read_Primary("(1, 2, 3);", Short).Result, Short);
}

TEST_F(Expressions, EnumerationAndUntypedAggregates) {
  Data::Enumeration_Type* const E = Enumeration_Type("E", {"A", "B"});
  // An enumeration representation clause's aggregate: its choices are E's
  // literals, and no aggregate is of E (nor of any elementary type).
  const Reading Representation = Read_Primary("(A => 1, B => 2);", E);
  EXPECT_EQ(Representation.Result, nullptr);
  EXPECT_NE(Link("A"), nullptr);

  const Reading Bar = Read_Primary("(A | B);", nullptr);
  EXPECT_EQ(Bar.Error, "NOT_IMPLEMENTED '|' 1:4");
  EXPECT_EQ(Bar.Starting_With("!!! ").front(), "!!! Aggregate: |");
}

// -- Constraints and allocators -----------------------------------------------------------

TEST_F(Expressions, AllocatorsYieldTheUniversalAccessType) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data::Record_Type* const Rec = Record_Type("Rec", {{"X", Integer}, {"Y", Integer}});
  const Reading Plain = Read_Simple("new Rec;");
  EXPECT_EQ(Plain.Result, Data::Root_Access_Type());
  EXPECT_EQ(Link("Rec"), Rec);

  const Reading Unknown = Read_Simple("new Unknown;");
  EXPECT_EQ(Unknown.Result, Data::Root_Access_Type());
  EXPECT_EQ(Unknown.Next, ";");

  // A qualified aggregate is read expecting the mark.
  const Reading Qualified = Read_Simple("new Rec'(1, 2);");
  EXPECT_EQ(Qualified.Result, Data::Root_Access_Type());
  EXPECT_EQ(Qualified.Last_Operand, Rec);
  EXPECT_EQ(Qualified.Next, ";");
}

// -- The guards ---------------------------------------------------------------------------

TEST_F(Expressions, CompoundingReReadingsEndWithTheReadingBudget) {
  // Each level of (U + ( ... )) against an expected type is read as a
  // parenthesised expression, which yields no type, and then again as an
  // aggregate: about 2^40 readings without the budget.
  Data_Type* const Integer = Integer_Type("Integer");
  const int Levels = 40;
  std::string Text;
  for (int I = 0; I < Levels; ++I) {
    Text += "(U +\n";
  }
  Text += "(U + V)" + std::string(Levels, ')') + ";";
  Load(Text, "Rule_Fixture_Unit");
  std::int64_t Advances = 0;
  std::int64_t Budget = 0;
  // Without a log file: the skip traces of millions of readings are not the
  // point here.
  Parser::Testing::Run(Unit, 0, [&](Rules& P) {
    P.Begin_Unit();
    Expression_Context Context{Region, Integer};
    struct Count {
      Rules& P;
      std::int64_t& Advances;
      std::int64_t& Budget;
      ~Count() {
        Advances = P.Advances();
        Budget = P.Reading_Budget();
      }
    } Counting{P, Advances, Budget};
    P.Parse_Simple_Expression(Context);
  });
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED", 0), 0u) << First_Error();
  EXPECT_EQ(Budget, Parser::Minimum_Reading_Budget);
  EXPECT_EQ(Advances, Budget + 1);
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

TEST_F(Expressions, NestedNamesOfNothingAreReadOnce) {
  // Names that denote nothing, nested as a file being typed nests them: a
  // parenthesised primary alone in parentheses, upper and lower bounds of
  // membership ranges inside the values of an unknown name. Each level read
  // twice would take about 2^24 readings.
  Data_Type* const Integer = Integer_Type("Integer");
  Data::Enumeration_Type* const Color = Enumeration_Type("Color", {});
  Literal("Red", Color);
  const int Levels = 24;
  const auto Nested = [](const std::string& Before, const std::string& Inner, const std::string& After) {
    std::string Text = Inner;
    for (int I = 0; I < Levels; ++I) Text = Before + Text + After;
    return Text + ";";
  };
  const struct {
    std::string Text;
    Data_Type* Expected;
  } Cases[] = {
      {Nested("(\n", "Nothing", ")"), Integer},
      {Nested("Nx in 1 .. Nf (\n", "1", ")"), nullptr},
      {Nested("Nx in Nf (\n", "Red", ") .. Red"), nullptr},
  };
  for (const auto& Case : Cases) {
    Parser::Testing::Limit_Reading_Budget(100'000);
    const Reading R = Read_Expression(Case.Text, Case.Expected);
    EXPECT_EQ(R.Error, "none") << Case.Text.substr(0, 40);
    EXPECT_EQ(R.Next, ";") << Case.Text.substr(0, 40);
  }
}

TEST_F(Expressions, NestedMembershipRangesAreReadAheadOnce) {
  // A membership test's range is read ahead for its type, then again after
  // the left operand; a membership inside that range, an index where a type
  // is expected, is not read ahead again while the outer range is: 24
  // levels each reading the next twice would take about 2^24 readings.
  Data_Type* const Integer = Integer_Type("Integer");
  Object("X", Integer);
  Object("V", Array_Type("Vector", {Integer}, Integer));
  const int Levels = 24;
  std::string Text = "1";
  for (int I = 0; I < Levels; ++I) Text = "X in 1 .. V (\n" + Text + ")";
  Parser::Testing::Limit_Reading_Budget(100'000);
  const Reading R = Read_Expression(Text + ";", Data::Boolean_Type());
  EXPECT_EQ(R.Error, "none");
  EXPECT_EQ(R.Next, ";");
}

}  // namespace
}  // namespace Rule_Test
