// Expressions, simple expressions, ranges, constraints and aggregates, read
// by one rule at a time over a small model: the type a rule yields, where it
// stops, Last_Operand_Type, the marks and links it leaves, and its errors.
#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;
using Parser::Expression_Context;
using Ada_95::Token::Data_Type;

// The fixture's model: Standard with Boolean; in P, an integer type Int, an
// enumeration type Color, a record type Rec (components X : Int, Y : Color),
// a record type Disc with discriminants D1 : Int, D2 : Color, and the array
// types Vector (Int => Color), Matrix (Int, Int => Int), Grid (Color, Int =>
// Int) and Text (Int, Int => Character, a character type of Standard).
class Expression_Test : public Fresh_Predefined_Fixture {
 protected:

  // Tests call this after Load, and it fills every type field of the fixture. Standard is built
  // first and installed with Set_Standard, then Int, Color, the records, the arrays and Hidden are
  // declared in Unit. Boolean and Character go into Standard, the rest into the unit under test.
  void Build_Model() {
    auto* Standard = Kit::Make<Data::Package_Specification>("Standard");
    Boolean = Kit::Declare<Data::Enumeration_Type>("Boolean", Standard);
    auto* Character = Kit::Declare<Data::Character_Type>("Character", Standard);
    // Character's parent is the root character type. The StringRowsOfCharacters, NamedStringRows
    // and StringAndParenthesizedRows cases read Text rows, whose component is this type, as string
    // literals; Matrix rows of Int in StringRows fail instead.
    Character->Parent_Type = Data::Root_Character_Type();
    Data::Set_Standard(Standard);
    Int = Kit::Declare<Data::Signed_Integer_Type>("Int", Unit);
    Color = Kit::Declare<Data::Enumeration_Type>("Color", Unit);
    Rec = Kit::Declare<Data::Record_Type>("Rec", Unit);
    // Components keep the order given, so X is element 1 and Y element 2. The RecordPositional
    // case reads "(1, 2.0)" against them in that order.
    Rec->Components = Components({"X", "Y"}, {Int, Color});
    Disc = Kit::Declare<Data::Record_Type>("Disc", Unit);
    // Discriminants D1 and D2 are at positions 1 and 2.
    // NamedDiscriminantLinksAndPositionCountsOnlyPositional checks the Used marks and the
    // identifier link by those positions.
    Disc->Discriminants = Components({"D1", "D2"}, {Int, Color});
    Vector = Array("Vector", {Int}, Color);
    Matrix = Array("Matrix", {Int, Int}, Int);
    Grid = Array("Grid", {Color, Int}, Int);
    Text = Array("Text", {Int, Int}, Character);
    // A private type completed by a record type: its name denotes the record.
    Hidden = Kit::Declare<Data::Private_Type>("Hidden", Unit);
    // The private type's name is pointed at Rec. PrivateRecord then expects no type from the
    // visible part, and AnAggregateOfAPrivateTypeReadsItsFullViewWhereThatIsSeen expects Hidden in
    // a private block.
    Hidden->Name->Data = Rec;
  }

  // Pairs each name with the type at the same position and appends an object to the result in name
  // order. Types must have at least as many entries as Names, because the iterator is advanced
  // without a check. Types beyond the last name are ignored.
  Data::List Components(std::initializer_list<const char*> Names, std::initializer_list<Data_Type*> Types) {
    Data::List Result;
    auto Type = Types.begin();
    for (const char* Name : Names) {
      auto* Component = Kit::Make<Data::Object>(Name, Unit);
      Component->Type = *Type++;
      // Appending keeps declaration order, so Element_At(1, Result) is the first name. The Used
      // helper relies on these 1-based positions.
      Data::List::Append(Component, Result);
    }
    return Result;
  }

  // Declares an array type whose Definition is a profile with one parameter per index type and the
  // component type as its result. For example, Matrix gets two parameters, Int and Int, and the
  // result Int; Grid gets Color then Int. EveryReadingCountsAgainstTheBudget passes a null index
  // and component and then patches both to the type itself.
  Data::Array_Type* Array(const char* Name, const std::vector<Data_Type*>& Indexes, Data_Type* Component) {
    auto* Type = Kit::Declare<Data::Array_Type>(Name, Unit);
    Type->Definition = Data::New_Profile(static_cast<std::int32_t>(Indexes.size()), Component);
    int I = 0;
    for (Data_Type* Index : Indexes) {
      // Index types are written into Parameters in the order listed, so the first dimension is
      // Parameters[0].
      Type->Definition->Parameters[I++] = Index;
    }
    return Type;
  }

  // The name of a type, its class name when it has none, "none" for null.
  static std::string Type_Name(const Data_Type* T) {
    if (T == nullptr) {
      return "none";
    }
    // Types without a name, such as the root types, print through Class_Name_Of. That is how
    // outcomes like Root_Integer and Root_String appear in the tables.
    return T->Name != nullptr ? T->Name->Image() : std::string(Data::Class_Name_Of(T));
  }

  // All fields stay null until Build_Model runs, so nothing that reads them may run before it.
  Data_Type* Boolean = nullptr;
  Data_Type* Int = nullptr;
  Data_Type* Color = nullptr;
  Data::Record_Type* Rec = nullptr;
  Data::Record_Type* Disc = nullptr;
  Data::Array_Type* Vector = nullptr;
  Data::Array_Type* Matrix = nullptr;
  Data::Array_Type* Grid = nullptr;
  Data::Array_Type* Text = nullptr;
  Data::Private_Type* Hidden = nullptr;
};

// -- One rule over one text, a line a case ----------------------------------------

enum class Rule { Simple, Expression, Range, Discrete, Choices, Constraint, Primary };

// One table row. Name becomes the gtest case suffix, Read selects the parser entry point, Text is
// the source loaded and Expected names a model type by its image.
struct Rule_Case {
  const char* Name;
  Rule Read;
  const char* Text;
  const char* Expected;  // the expected type's name, or "" for none
  // "result type @ stop token / last operand type", or the first error.
  const char* Outcome;
};

// gtest prints a failing parameter with this, showing only the source text rather than the raw
// bytes of the struct.
void PrintTo(const Rule_Case& C, std::ostream* Out) { *Out << C.Text; }

class Rule_Table : public Expression_Test, public ::testing::WithParamInterface<Rule_Case> {
 protected:
  // Maps a table's Expected string to a fixture type by comparing name images. An empty string
  // gives a null expected type, and an unknown name records a failure and also yields null. It
  // dereferences each field's Name, so it only works after Build_Model.
  Data_Type* Named(std::string_view Name) {
    if (Name.empty()) {
      return nullptr;
    }
    for (Data_Type* T : std::initializer_list<Data_Type*>{Boolean, Int, Color, Rec, Disc, Vector, Matrix, Grid, Text, Hidden}) {
      if (T->Name->Image() == Name) {
        return T;
      }
    }
    ADD_FAILURE() << "no type " << Name;
    return nullptr;
  }
};

// Each case loads its text, builds the model and runs one rule with the unit as scope and the
// named type as expected type. It then compares either "result @ stop token / last operand type"
// or, when any error was raised, the first error alone.
TEST_P(Rule_Table, ReadsAsTheTableSays) {
  const Rule_Case& C = GetParam();
  Load(C.Text);
  Build_Model();
  std::string Outcome;
  Run([&](Rules& P) {
    Expression_Context Context{P.Unit, Named(C.Expected)};
    // Last_Operand_Type is reset before every rule, so the "none" in an outcome means this reading
    // set no operand type rather than an earlier case leaving one behind.
    Parser::Last_Operand_Type = nullptr;
    std::string Result;
    switch (C.Read) {
      case Rule::Simple:
        Result = Type_Name(P.Parse_Simple_Expression(Context));
        break;
      case Rule::Expression:
        Result = Type_Name(P.Parse_Expression(Context));
        break;
      case Rule::Range:
        Result = Type_Name(P.Parse_Range(Context));
        break;
      case Rule::Discrete:
        Result = Type_Name(P.Parse_Discrete_Range(Context));
        break;
      case Rule::Choices:
        // The tables give True only for choice lists holding others: "1 | others => 0" and "others
        // => 0" yield True, while "1 | 2 .. 3.0 => 0" yields False.
        Result = P.Parse_Discrete_Choice_List(Context) ? "True" : "False";
        break;
      case Rule::Constraint:
        P.Conditional_Constraint(Context);
        // Conditional_Constraint returns no type, so "-" fills the result slot and the stop token
        // and operand type carry the check.
        Result = "-";
        break;
      case Rule::Primary:
        Result = Type_Name(P.Parse_Parenthesized_Primary(Context));
        break;
    }
    // The stop token is the image of the token the rule left current, or "end" when the reader ran
    // past the last token.
    Outcome = Result + " @ " + (P.Current == nullptr ? "end" : P.Current->Image()) + " / " +
              Type_Name(Parser::Last_Operand_Type);
    P.Current = nullptr;
  });
  // Any error replaces the whole outcome, so an error row holds only "KIND 'token' line:column"
  // for the first error. For example, "2 ** -1 ;" gives SYNTAX_ERROR at the '-' in column 6.
  if (First_Error() != "none") {
    Outcome = First_Error();
  }
  EXPECT_EQ(Outcome, C.Outcome);
}

// Simple expressions take the type of the later literal in an operation: "1.5 * 2" is Root_Integer
// and "(1.0 + 2) * 3.0" is Root_Real. A sign or abs is accepted only where a term begins, and one
// ** per factor is read, so "2 ** 2 ** 3" stops at the second **.
const Rule_Case Simple_Cases[] = {
    {"Sign", Rule::Simple, "- 5 ;", "", "Root_Integer @ ; / none"},
    {"SignedReal", Rule::Simple, "-5.0 ;", "", "Root_Real @ ; / none"},
    {"Null", Rule::Simple, "null ;", "", "Root_Access @ ; / none"},
    {"Character", Rule::Simple, "'a' ;", "", "Root_Character @ ; / none"},
    {"Concatenation", Rule::Simple, "'a' & 'b' ;", "", "Root_String @ ; / none"},
    {"StringAndCharacter", Rule::Simple, "\"ab\" & 'c' ;", "", "Root_String @ ; / none"},
    {"LaterLiteralWins", Rule::Simple, "1.5 * 2 ;", "", "Root_Integer @ ; / none"},
    {"PowerOfPower", Rule::Simple, "2 ** 2 ** 3 ;", "", "Root_Integer @ ** / none"},
    {"NotBeforePower", Rule::Simple, "not 1 ** 2 ;", "", "Root_Integer @ ** / none"},
    {"AbsBeforePower", Rule::Simple, "1 + abs 2 ** 2 ;", "", "Root_Integer @ ** / none"},
    {"NotIn", Rule::Simple, "1 not in 2 ;", "", "Root_Integer @ not / none"},
    {"PrimaryAfterPrimary", Rule::Simple, "1 2 ;", "", "Root_Integer @ 2 / none"},
    {"AddingNot", Rule::Simple, "1 + not 2 ;", "", "Root_Integer @ ; / none"},
    {"MultiplyingAbs", Rule::Simple, "1 * abs 2 ;", "", "Root_Integer @ ; / none"},
    {"Terms", Rule::Simple, "1 * 2 - 3 mod 4 rem 5 / 6 & 7 ;", "", "Root_Integer @ ; / none"},
    {"Parenthesized", Rule::Simple, "(1.0 + 2) * 3.0 ;", "", "Root_Real @ ; / none"},
    {"NegativeExponent", Rule::Simple, "2 ** -1 ;", "", "SYNTAX_ERROR '-' 1:6"},
    {"SignAfterMultiplying", Rule::Simple, "1 * -2 ;", "", "SYNTAX_ERROR '-' 1:5"},
    {"SignAfterAdding", Rule::Simple, "1 - -2 ;", "", "SYNTAX_ERROR '-' 1:5"},
    {"TwoSigns", Rule::Simple, "- -1 ;", "", "SYNTAX_ERROR '-' 1:3"},
    {"AbsAbs", Rule::Simple, "abs abs 1 ;", "", "SYNTAX_ERROR 'abs' 1:5"},
    {"NotNot", Rule::Simple, "not not 1 ;", "", "SYNTAX_ERROR 'not' 1:5"},
    {"PowerAfterAbs", Rule::Simple, "abs 2 ** 2 ** 2 ;", "", "Root_Integer @ ** / none"},
    {"Empty", Rule::Simple, ") ;", "", "SYNTAX_ERROR ')' 1:1"},
    {"ReservedWord", Rule::Simple, "range 1 ;", "", "SYNTAX_ERROR 'range' 1:1"},
    {"LeadingOperator", Rule::Simple, "* 1 ;", "", "SYNTAX_ERROR '*' 1:1"},
    {"CutAfterOperand", Rule::Simple, "1 + 2", "", "END_OF_FILE_ERROR ' ' 1:5"},
    {"CutAfterOperator", Rule::Simple, "1 +", "", "END_OF_FILE_ERROR ' ' 1:3"},
};
// Each case is named after its Name field. Names must be unique within one instantiation;
// "Unclosed" occurs in both Range and Aggregate, whose prefixes differ.
INSTANTIATE_TEST_SUITE_P(Simple, Rule_Table, ::testing::ValuesIn(Simple_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A relation yields Boolean and leaves its last operand's type in Last_Operand_Type, as in "1 in 1
// .. 10.0" giving Root_Real. A chain of one logical operator takes its last relation's type, and a
// second kind of operator ends the expression at that operator. "and then" after plain "and" is an
// error.
const Rule_Case Expression_Cases[] = {
    {"Relation", Rule::Expression, "1 > 0 ;", "", "Boolean @ ; / Root_Integer"},
    {"TwoRelations", Rule::Expression, "1 = 2 = 3 ;", "", "Boolean @ = / Root_Integer"},
    {"LastRelationWins", Rule::Expression, "1 > 0 and 2.0 ;", "", "Root_Real @ ; / Root_Integer"},
    {"AndChain", Rule::Expression, "1 and 2 and 3.0 ;", "", "Root_Real @ ; / none"},
    {"XorChain", Rule::Expression, "1 xor 2 xor 3.0 ;", "", "Root_Real @ ; / none"},
    {"OrElseChain", Rule::Expression, "1 or else 2 or else 3.0 ;", "", "Root_Real @ ; / none"},
    {"MixEndsExpression", Rule::Expression, "1 and 2 or 3 ;", "", "Root_Integer @ or / none"},
    {"ShortCircuitMix", Rule::Expression, "1 and then 2 or else 3 ;", "", "Root_Integer @ or / none"},
    {"AndThenAfterAnd", Rule::Expression, "1 and 2 and then 3 ;", "", "SYNTAX_ERROR 'then' 1:13"},
    {"PlainOrInOrElse", Rule::Expression, "1 or else 2 or 3 ;", "", "SYNTAX_ERROR '3' 1:16"},
    {"OrElseInOr", Rule::Expression, "1 or 2 or else 3 ;", "", "SYNTAX_ERROR 'else' 1:11"},
    {"NotWithoutIn", Rule::Expression, "1 not 2 ;", "", "SYNTAX_ERROR '2' 1:7"},
    {"CutAfterNot", Rule::Expression, "1 not", "", "END_OF_FILE_ERROR ' ' 1:5"},
    {"CutInAndThen", Rule::Expression, "1 and then 2 and", "", "END_OF_FILE_ERROR ' ' 1:16"},
    {"Membership", Rule::Expression, "1 in 1 .. 10.0 ;", "", "Boolean @ ; / Root_Real"},
    {"NotInMembership", Rule::Expression, "1 not in 1 .. 10.0 ;", "", "Boolean @ ; / Root_Real"},
    {"BooleanCondition", Rule::Expression, "1 /= 2 and 3 <= 4 ;", "", "Boolean @ ; / Root_Integer"},
};
INSTANTIATE_TEST_SUITE_P(Expression, Rule_Table, ::testing::ValuesIn(Expression_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Parse_Range yields the first bound's type ("1 .. 2.0" is Root_Integer), while
// Parse_Discrete_Range yields the later one (Root_Real). The constraint rows check the stop token
// and the last operand type; "(1 => 2)" with no expected type fails at the literal choice.
const Rule_Case Range_Cases[] = {
    {"Range", Rule::Range, "1 .. 2.0 ;", "", "Root_Integer @ ; / none"},
    {"SingleExpression", Rule::Range, "1.0 ;", "", "Root_Real @ ; / none"},
    {"DiscreteRange", Rule::Discrete, "1 .. 2.0 ;", "", "Root_Real @ ; / none"},
    {"DiscreteRangeConstraint", Rule::Discrete, "1 range 1 .. 2.0 ;", "", "Root_Integer @ ; / Root_Integer"},
    {"ChoicesOthers", Rule::Choices, "1 | others => 0", "", "True @ => / Root_Integer"},
    {"ChoicesOnlyOthers", Rule::Choices, "others => 0", "", "True @ => / none"},
    {"Choices", Rule::Choices, "1 | 2 .. 3.0 => 0", "", "False @ => / Root_Real"},
    {"NoConstraint", Rule::Constraint, "; X", "", "- @ ; / none"},
    {"RangeConstraint", Rule::Constraint, "range 1 .. 10 ;", "", "- @ ; / Root_Integer"},
    {"DigitsRange", Rule::Constraint, "digits 6.0 range 1 .. 2 ;", "", "- @ ; / Root_Integer"},
    {"Delta", Rule::Constraint, "delta 0.01 ;", "", "- @ ; / Root_Real"},
    {"IndexConstraint", Rule::Constraint, "(1 .. 10, 1 .. 20.0) ;", "", "- @ ; / Root_Real"},
    {"ChoiceValue", Rule::Constraint, "(1 | 2 => 3.0) ;", "", "- @ ; / Root_Real"},
    {"NamedLiteral", Rule::Constraint, "(1 => 2) ;", "", "SYNTAX_ERROR '1' 1:2"},
    {"Semicolon", Rule::Constraint, "(1; 2) ;", "", "NOT_IMPLEMENTED ';' 1:3"},
    {"Unclosed", Rule::Constraint, "(D1 => 2 ;", "Disc", "SYNTAX_ERROR ';' 1:10"},
    {"ChoicesWithoutArrow", Rule::Constraint, "(1 | 2 ;", "", "SYNTAX_ERROR ';' 1:8"},
    {"ValueUnclosed", Rule::Constraint, "(1 | 2 => 3 ;", "", "SYNTAX_ERROR ';' 1:13"},
};
INSTANTIATE_TEST_SUITE_P(Range, Rule_Table, ::testing::ValuesIn(Range_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// With no expected type, a positional aggregate takes its last element's type and a named one
// takes its first value's type, as in "(1 => 2.0, others => 3)" giving Root_Integer. With an array
// or record expected, the aggregate is of that type; with a scalar expected, only a parenthesised
// expression keeps a type.
const Rule_Case Aggregate_Cases[] = {
    {"UntypedPositional", Rule::Primary, "(1, 2, 3.0) ;", "", "Root_Real @ ; / none"},
    {"UntypedCharacters", Rule::Primary, "('a', 'b') ;", "", "Root_String @ ; / none"},
    // A character literal that an operator or a membership test follows
    // begins an expression: the parentheses hold a relation.
    {"UntypedRelationOfACharacter", Rule::Primary, "('c' not in 'a' .. 'z') ;", "", "Boolean @ ; / Root_Character"},
    {"UntypedComparisonOfACharacter", Rule::Primary, "('a' < 'b') ;", "", "Boolean @ ; / Root_Character"},
    {"UntypedCharacterChoice", Rule::Primary, "('a' => 1) ;", "", "Root_Integer @ ; / none"},
    {"UntypedRange", Rule::Primary, "(1 .. 10) ;", "", "Root_Integer @ ; / none"},
    {"UntypedNamed", Rule::Primary, "(1 => 2.0, others => 3) ;", "", "Root_Integer @ ; / none"},
    {"UntypedBar", Rule::Primary, "(1 | 2) ;", "", "NOT_IMPLEMENTED '|' 1:4"},
    {"ParenthesizedExpression", Rule::Primary, "(1 + 2) ;", "Int", "Root_Integer @ ; / none"},
    // No aggregate is of a scalar type; a parenthesised expression that
    // begins with "(" keeps its type.
    {"ScalarExpected", Rule::Primary, "(1, 2.0) ;", "Int", "none @ ; / none"},
    {"ScalarExpectedOthers", Rule::Primary, "(others => 1) ;", "Int", "none @ ; / none"},
    {"ScalarExpectedNested", Rule::Primary, "((1 + 2) * 3) ;", "Int", "Root_Integer @ ; / none"},
    {"Positional", Rule::Primary, "(1, 2, 3) ;", "Vector", "Vector @ ; / Root_Integer"},
    {"Named", Rule::Primary, "(1 => 2, 3 .. 4 => 5.0) ;", "Vector", "Vector @ ; / Root_Real"},
    {"ChoicesAndOthers", Rule::Primary, "(1 | 3 => 0, others => 1.0) ;", "Vector", "Vector @ ; / Root_Real"},
    {"OnlyOthers", Rule::Primary, "(others => 0) ;", "Vector", "Vector @ ; / Root_Integer"},
    {"PositionalOthers", Rule::Primary, "(1, others => 0.0) ;", "Vector", "Vector @ ; / Root_Real"},
    {"NamedThenPositional", Rule::Primary, "(1 => 2, 3) ;", "Vector", "NOT_IMPLEMENTED '=>' 1:4"},
    {"NamedSemicolon", Rule::Primary, "(1 => 2; 2 => 3) ;", "Vector", "NOT_IMPLEMENTED ';' 1:8"},
    {"PositionalSemicolon", Rule::Primary, "(1, 2; 3) ;", "Vector", "NOT_IMPLEMENTED ';' 1:6"},
    {"OthersWithoutArrow", Rule::Primary, "(others 1) ;", "Vector", "SYNTAX_ERROR '1' 1:9"},
    {"Rows", Rule::Primary, "((1, 2), (3, 4)) ;", "Matrix", "Matrix @ ; / Root_Integer"},
    {"RowsAndOthers", Rule::Primary, "((1, 2), others => (0, 0.0)) ;", "Matrix", "Matrix @ ; / Root_Real"},
    {"StringRows", Rule::Primary, "(\"ab\", \"cd\") ;", "Matrix", "SYNTAX_ERROR '\"ab\"' 1:2"},
    // Rows of characters may be string literals, named, positional or after others.
    {"StringRowsOfCharacters", Rule::Primary, "(\"ab\", \"cd\") ;", "Text", "Text @ ; / Root_String"},
    {"NamedStringRows", Rule::Primary, "(1 => \"ab\", others => \"cd\") ;", "Text", "Text @ ; / Root_String"},
    {"StringAndParenthesizedRows", Rule::Primary, "(('a', 'b'), \"cd\") ;", "Text", "Text @ ; / Root_String"},
    {"StringRowThenOperator", Rule::Primary, "(\"ab\" & \"c\", \"cd\") ;", "Text",
     "NOT_IMPLEMENTED '&' 1:7"},
    // A first row holding "others" or "|" is positional, not a choice of the index type.
    {"FirstRowWithOthers", Rule::Primary, "((1, others => 3), others => (2, 4)) ;", "Grid", "Grid @ ; / Root_Integer"},
    {"FirstRowWithChoices", Rule::Primary, "((1 | 2 => 0, others => 1), (others => 2)) ;", "Matrix",
     "Matrix @ ; / Root_Integer"},
    {"ParenthesizedChoiceStaysNamed", Rule::Primary, "((1) => (0, 0), others => (1, 1)) ;", "Matrix",
     "Matrix @ ; / Root_Integer"},
    {"Unclosed", Rule::Primary, "(1, 2 ;", "Vector", "NOT_IMPLEMENTED ';' 1:7"},
    {"RecordPositional", Rule::Primary, "(1, 2.0) ;", "Rec", "Rec @ ; / Root_Real"},
    {"RecordNullRecord", Rule::Primary, "(null record) ;", "Rec", "Rec @ ; / none"},
    {"RecordNullValue", Rule::Primary, "(null, 1) ;", "Rec", "Rec @ ; / Root_Integer"},
    {"RecordTooMany", Rule::Primary, "(1, 2, 3) ;", "Rec", "none @ ; / Root_Integer"},
    // Read from the visible part of its package: only the partial view is
    // seen, and no aggregate is of that type.
    {"PrivateRecord", Rule::Primary, "(1, 2.0) ;", "Hidden", "none @ ; / none"},
};
// Suite prefix Aggregate keeps these case names apart from the same names in other suites.
INSTANTIATE_TEST_SUITE_P(Aggregate, Rule_Table, ::testing::ValuesIn(Aggregate_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// -- Marks and links left by constraints and record aggregates ----------------------

bool Used(const Data::List& Items, int Position) {
  // Position is 1-based, as in Element_At. The element is read as a Declaration_Type to fetch its
  // Used mark.
  return static_cast<Data::Declaration_Type*>(Data::List::Element_At(Position, Items))->Used;
}

// "(D2 => 1, 2)" against Disc should stop at ";", link the identifier D2 to the second
// discriminant, and mark only the first discriminant, which the positional 2 is read against.
TEST_F(Expression_Test, NamedDiscriminantLinksAndPositionCountsOnlyPositional) {
  Load("(D2 => 1, 2) ;");
  Build_Model();
  EXPECT_TRUE(Run([&](Rules& P) {
                Expression_Context Context{P.Unit, Disc};
                P.Conditional_Constraint(Context);
                EXPECT_TRUE(P.Current_Is(Kind::SEMICOLON));
                P.Current = nullptr;
              }).empty());
  // The D2 token is found among the entry's tokens, and its Data must be the same object as
  // discriminant 2 of Disc.
  EXPECT_EQ(Kit::Find_Identifier(Data::Library::Tokens_Of(*Entry), "D2")->Data, Data::List::Element_At(2, Disc->Discriminants));
  // The positional 2 after a named association is read against the first
  // discriminant; naming one marks nothing.
  EXPECT_TRUE(Used(Disc->Discriminants, 1));
  EXPECT_FALSE(Used(Disc->Discriminants, 2));
}

TEST_F(Expression_Test, RecordAggregateMarksEveryComponentAndOthersTheDiscriminants) {
  Load("(others => 1) ;");
  Build_Model();
  // Mixed is declared after Build_Model so it is in Unit alongside the fixture types; it has one
  // discriminant, D, and two components, A and B.
  auto* Mixed = Kit::Declare<Data::Record_Type>("Mixed", Unit);
  Mixed->Discriminants = Components({"D"}, {Int});
  Mixed->Components = Components({"A", "B"}, {Int, Color});
  Data_Type* Result = nullptr;
  Run([&](Rules& P) {
    Expression_Context Context{P.Unit, Mixed};
    Result = P.Parse_Parenthesized_Primary(Context);
    P.Current = nullptr;
  });
  // "(others => 1)" alone should yield Mixed with no error and mark discriminant D and both
  // components Used.
  EXPECT_EQ(Result, Mixed);
  EXPECT_EQ(First_Error(), "none");
  EXPECT_TRUE(Used(Mixed->Discriminants, 1));
  EXPECT_TRUE(Used(Mixed->Components, 1));
  EXPECT_TRUE(Used(Mixed->Components, 2));
}

TEST_F(Expression_Test, AnAggregateOfAnObjectIsNotImplemented) {
  Load("(others => 1) ;");
  Build_Model();
  // Mistakes in the source: a subtype of an object, a private type whose
  // name was taken by an object.
  Data_Type* const Object = Kit::Declare<Data::Object>("O", Unit);
  // A subtype whose parent is an object rather than a type.
  auto* Odd = Kit::Declare<Data::Sub_Type>("Odd", Unit);
  Odd->Parent_Type = Object;
  auto* Taken = Kit::Declare<Data::Private_Type>("Taken", Unit);
  // A private type whose name denotes the object, so its full view is not a type.
  Taken->Name->Data = Object;
  // A private block of Unit serves as scope where the full view is seen, as the comment inside the
  // loop says.
  Data_Type* const Private_Part = Data::New_Private_Block(Unit);
  for (const auto& [Expected, Text] : {std::pair<Data_Type*, const char*>{Odd, "!!! Aggregate of OBJECT: others"},
                                       {Taken, "!!! Aggregate of private OBJECT: others"}}) {
    // Each pass reloads the same text, so both expected types are read from a fresh "(others => 1)
    // ;".
    Load("(others => 1) ;");
    const auto Records = Run([&](Rules& P) {
      // In the private part, where the full view is seen.
      Expression_Context Context{Private_Part, Expected};
      P.Parse_Parenthesized_Primary(Context);
    });
    // Records are the diagnostic lines Run collects. The first must name the kind of aggregate,
    // and the error must be NOT_IMPLEMENTED at others in column 2.
    ASSERT_FALSE(Records.empty());
    EXPECT_EQ(Records[0], Text);
    EXPECT_EQ(First_Error(), "NOT_IMPLEMENTED 'others' 1:2");
  }
}

// In the private part of its package the full view of a private type is
// seen: an aggregate of it is read as one of its completion and is of it.
TEST_F(Expression_Test, AnAggregateOfAPrivateTypeReadsItsFullViewWhereThatIsSeen) {
  Load("(1, 2.0) ;");
  Build_Model();
  Data_Type* const Private_Part = Data::New_Private_Block(Unit);
  Data_Type* Result = nullptr;
  Run([&](Rules& P) {
    // Reading in the private block with Hidden expected should give Hidden itself, not Rec, and
    // leave Root_Real from the 2.0 as the last operand type.
    Expression_Context Context{Private_Part, Hidden};
    Parser::Last_Operand_Type = nullptr;
    Result = P.Parse_Parenthesized_Primary(Context);
    P.Current = nullptr;
  });
  EXPECT_EQ(Result, Hidden);
  EXPECT_EQ(Parser::Last_Operand_Type, Data::Root_Real_Type());
  EXPECT_EQ(First_Error(), "none");
}

// -- The guards ------------------------------------------------------------------------

TEST_F(Expression_Test, DeepNestingEndsAtTheLimitAndUnwinds) {
  // Builds 1,000 lines of 100 "(" each, 100,000 in all, which is far past any depth the parser
  // reads.
  std::string Text;
  for (int Line = 0; Line < 1'000; ++Line) {
    Text += std::string(100, '(') + "\n";
  }
  Load(Text);
  Build_Model();
  const auto Records = Run([&](Rules& P) {
    Expression_Context Context{P.Unit, nullptr};
    P.Parse_Expression(Context);
  });
  // Exactly two records are expected, and the first is the nesting-limit line. The depth returning
  // to 0 shows every nested reading unwound its counter.
  ASSERT_EQ(Records.size(), 2u);
  EXPECT_EQ(Records[0], "!!! Nesting limit");
  // rfind at position 0 tests only the prefix, since the column of the "(" where reading stopped
  // is not fixed here.
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED '(' ", 0), 0u) << First_Error();
  EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
}

TEST_F(Expression_Test, HundredLevelsParseCompletely) {
  const int Levels = 100;
  // 100 outer parentheses around "1 + (2)" give 101 levels in all, which must read without
  // records. The result is Root_Integer even though Int is expected.
  Load(std::string(Levels, '(') + "1 + (2)" + std::string(Levels, ')') + " ;");
  Build_Model();
  Data_Type* Result = nullptr;
  const auto Records = Run([&](Rules& P) {
    Expression_Context Context{P.Unit, Int};
    Result = P.Parse_Expression(Context);
    EXPECT_TRUE(P.Current_Is(Kind::SEMICOLON));
    P.Current = nullptr;
  });
  EXPECT_TRUE(Records.empty());
  EXPECT_EQ(Type_Name(Result), "Root_Integer");
  EXPECT_EQ(First_Error(), "none");
}

TEST_F(Expression_Test, EveryReadingCountsAgainstTheBudget) {
  // Nested aggregates of an array type that is its own index and component
  // type, each level "(+(...), 1)": every Advance of the nested readings
  // counts, so a budget below the tokens of the nesting ends the reading.
  const int Levels = 30;
  std::string Text;
  for (int I = 0; I < Levels; ++I) Text += "(+";
  Text += "1";
  for (int I = 0; I < Levels; ++I) Text += ", 1)";
  Load(Text + " ;");
  Build_Model();
  // The index and component start as null and are then set to Nested itself, so every element of a
  // Nested aggregate is again a Nested aggregate.
  auto* Nested = Array("Nested", {nullptr}, nullptr);
  Nested->Definition->Parameters[0] = Nested;
  Nested->Definition->Result = Nested;
  // Each level contributes "(", "+", ",", "1" and ")", 5 tokens, so 30 levels plus the inner "1"
  // and ";" make 152 tokens. A budget of 100 therefore runs out partway through the nesting.
  Parser::Testing::Limit_Reading_Budget(100);
  const auto Records = Run([&](Rules& P) {
    Expression_Context Context{P.Unit, Nested};
    P.Parse_Parenthesized_Primary(Context);
  });
  // The first record must be the budget line, and the error only has to begin with
  // NOT_IMPLEMENTED, because the token where the budget ran out is not pinned.
  ASSERT_FALSE(Records.empty());
  EXPECT_EQ(Records[0], "!!! Reading budget");
  EXPECT_EQ(First_Error().rfind("NOT_IMPLEMENTED", 0), 0u) << First_Error();
}

}  // namespace
}  // namespace Parse_Test
