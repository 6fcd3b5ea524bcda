// Package Ada_95.Token.Parser: parenthesised primaries and aggregates
// (chapter 4).
//
// What follows a "(" in an expression is decided by the expected type: a
// parenthesised expression is tried first; otherwise the expected type is
// reduced to the type that defines the aggregate's form (array, record with
// or without an ancestor part, enumeration) and that form's reader reads the
// associations; without a usable type an untyped reader reads the elements by
// their first token. Every attempt that is given up leaves what it did to the
// model: the next reading starts again from the noted token.
#include <string>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

// The kinds that may begin a parenthesised expression worth trying before an
// aggregate.
bool Begins_Parenthesized_Expression(Kind K) {
  switch (K) {
    case Kind::IS_NOT:
    case Kind::IS_ABS:
    case Kind::STRING_LITERAL:
    case Kind::REAL_LITERAL:
    case Kind::INTEGER_LITERAL:
    case Kind::IDENTIFIER:
    case Kind::MINUS:
    case Kind::PLUS:
    case Kind::CHARACTER_LITERAL:
      return true;
    default:
      return false;
  }
}

// Whether a character literal followed by the token After stands alone as
// an element ("," or ")" next) or as a choice ("=>" or "|" next); any other
// token after it continues an expression that the literal begins.
bool Stands_Alone(const Lexical_Object* After) {
  if (After == nullptr) {
    return true;
  }
  switch (After->Kind) {
    case Kind::COMMA:
    case Kind::RIGHT_PARENTHESIS:
    case Kind::ASSOCIATION:
    case Kind::VERTICAL_LINE:
      return true;
    default:
      return false;
  }
}

// The first ",", "=>" or "|" at the top level of the list that begins at
// Open (a "("), or its closing ")" when none comes before it: what ends the
// list's first association. Null when Open is no "(", and when a ";" or the
// end of the tokens comes first. A parenthesised expression has neither
// ",", "=>" nor "|" there; an association that ends at "=>" or "|" is a
// choice, one that ends at "," or ")" a positional value. Neither is read
// as what it is not (a literal beside a function of its name would be
// taken for the value where no value is meant).
const Lexical_Object* First_Association_End(const Lexical_Object* Open) {
  const Lexical_Object* Separator = nullptr;
  const Lexical_Object* const Close =
      Matching_Parenthesis(Open, [&Separator](const Lexical_Object* Each, std::int64_t Depth) {
        if (Depth == 1 && (Each->Kind == Kind::COMMA || Each->Kind == Kind::ASSOCIATION ||
                           Each->Kind == Kind::VERTICAL_LINE)) {
          Separator = Each;
          return false;
        }
        return true;
      });
  return Separator != nullptr ? Separator : Close;
}

// Whether the first association ends at End (above) as a value does: at
// "," or ")".
bool Ends_As_Value(const Lexical_Object* End) {
  return End != nullptr && (End->Kind == Kind::COMMA || End->Kind == Kind::RIGHT_PARENTHESIS);
}

}  // namespace

bool Begins_Aggregate(const Lexical_Object* Open) {
  const Lexical_Object* const End = First_Association_End(Open);
  return End != nullptr && End->Kind != Kind::RIGHT_PARENTHESIS;
}

namespace {

// Whether T is a character type: one that leads to the root character type
// (Character, Wide_Character, their subtypes and derived types), or an
// enumeration type with a character literal among its literals (RM
// 3.5.2(1)), derived ones included.
bool Is_Character_Type(Data_Type* T) {
  if (T == nullptr) {
    return false;
  }
  if (Data::Is_Compatible(T, Data::Root_Character_Type())) {
    return true;
  }
  const auto* const Full = Data::As<Data::Enumeration_Type>(Data::Derivation_Root_Of(T));
  return Full != nullptr && Full->Has_Character_Literal;
}

// Whether the full view of the private type Private is visible in Region:
// inside the private part or the body of the package that declares it, or of
// one of its child units (a private child's visible part too), and in what
// is nested there. A type whose package is not known is taken as visible.
bool Full_View_Visible(const Data_Type* Private, const Data_Type* Region) {
  auto Parent_Of = [](const Data_Type* Item) -> const Data_Type* {
    const auto* Declaration = Data::As<Data::Declaration_Type>(Item);
    return Declaration == nullptr ? nullptr : Declaration->Parent;
  };
  const Data_Type* Package = Parent_Of(Private);
  if (Data::Is<Data::Private_Block>(Package)) {
    Package = Parent_Of(Package);
  }
  if (!Data::Is<Data::Package_Specification>(Package)) {
    return true;
  }
  // Whether the walk came up through a private part or a body of the unit
  // it stands at (of a child unit: the parent's private part is visible
  // there).
  bool Inside = false;
  const Data_Type* Each = Region;
  for (int Depth = 0; Each != nullptr && Depth < 10'000; ++Depth) {
    if (Each == Package) {
      return Inside;
    }
    if (Data::Is<Data::Private_Block>(Each)) {
      Inside = true;
      Each = Parent_Of(Each);
    } else if (const auto* Body = Data::As<Data::Unit_Body>(Each); Body != nullptr && Data::Is_Library_Unit(Body)) {
      Inside = true;
      Each = Body->Specification != nullptr ? static_cast<const Data_Type*>(Body->Specification) : Parent_Of(Body);
    } else if (const auto* Nested = Data::As<Data::Unit_Body>(Each)) {
      // The body of a package declared in a subprogram or a block stands
      // beside its specification, not inside it.
      if (Nested->Specification == Package) {
        return true;
      }
      Inside = true;
      Each = Parent_Of(Each);
    } else if (Data::Is<Data::Unit_Declaration>(Each)) {
      // A nested declaration: where it stands decides. A library unit: its
      // parent's private part is visible in its own private part and body
      // (and everywhere in a private child).
      if (!Data::Is_Library_Unit(Each)) {
        Inside = false;
      } else if (Data::Is_Private_Child(Each)) {
        Inside = true;
      }
      Each = Parent_Of(Each);
    } else {
      Each = Parent_Of(Each);
    }
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
//   primary ::= "(" expression ")" | aggregate
//   aggregate ::= record_aggregate | extension_aggregate | array_aggregate
// A parenthesised expression is tried first where the list holds one
// positional association only (a token scan to the matching ")",
// First_Association_End) that begins as an expression does; one that begins
// with "(" ("((...))", "((A & B) & C)") is read as a parenthesised
// expression alone.
// The result is the expression's type for a parenthesised expression, else
// the caller's expected type itself (not the reduced one), except where the
// untyped reader replaces it or a record component without a type clears it.
// Errors: SYNTAX_ERROR where the closing ")" is expected; NOT_IMPLEMENTED
// "Aggregate of OBJECT: " / "Aggregate of private OBJECT: " & the current
// token when the defining type is an object; those of the readers;
// END_OF_FILE_ERROR when the list ends inside.
Data_Type* Rules::Parse_Parenthesized_Primary(Expression_Context& Context) {
  const Nesting Level(*this);
  Aggregate_Reading Reading{Context, Context.Expected_Type, nullptr};
  const Lexical_Object* const Open = Current;
  Advance();
  Data_Type* const Expected = Context.Expected_Type;
  if (!Data::Is<Data::Type_Declaration>(Expected) && !Data::Is<Data::Instantiated_Type>(Expected)) {
    Parse_Untyped_Aggregate(Reading);
  } else {
    // No aggregate holds a single positional association (RM 4.3.1,
    // 4.3.3): a list whose only association begins with "(", as
    // ((...)) or ((A & B) & C) does, is a parenthesised expression, read
    // once, as such, whatever type it has (read again as an aggregate, each
    // level of nesting would double the readings of the levels inside it).
    const Kind First_Kind = Direct_Kind();
    const bool Begins_Expression = Begins_Parenthesized_Expression(First_Kind);
    const bool Begins_Parenthesized = First_Kind == Kind::LEFT_PARENTHESIS;
    const Lexical_Object* const End =
        Begins_Expression || Begins_Parenthesized ? First_Association_End(Open) : nullptr;
    const bool Only_Expression = Begins_Parenthesized && End != nullptr && End->Kind == Kind::RIGHT_PARENTHESIS;
    if (Only_Expression || (Begins_Expression && (End == nullptr || End->Kind == Kind::RIGHT_PARENTHESIS))) {
      Lexical_Object* const Noted = Current;
      Data_Type* const T = Parse_Expression(Context);
      if ((Only_Expression || T != nullptr) && Current_Is(Kind::RIGHT_PARENTHESIS)) {
        Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
        return T;
      }
      Current = Noted;
    }
    Data_Type* Defining = Expected;
    if (const auto* View = Data::As<Data::Instantiated_Item>(Expected)) {
      Reading.Instance = View->Instance;
      Defining = View->Item;
    }
    Parse_Aggregate_Of(Reading, Data::Derivation_Root_Of(Defining), false);
  }
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  return Reading.Result;
}

// The associations of an aggregate whose defining type is T (null: none).
// A private type is read in the form of its full view (Full_View), where the
// ancestor-part form is not tried, where that view is visible; elsewhere the
// aggregate is read untyped and is of no type.
void Rules::Parse_Aggregate_Of(Aggregate_Reading& Reading, Data_Type* T, bool Full_View) {
  switch (T == nullptr ? Data::No_Kind : Data::Kind_Of(T)) {
    case Data::Kinds::Array_Type:
      Parse_Array_Type_Aggregate(Reading.Context, Definition_Of(T), Reading.Instance);
      return;
    case Data::Kinds::Enumeration_Type:
      Parse_Enumeration_Aggregate(Reading, T);
      Drop_Elementary_Result(Reading, T);
      return;
    case Data::Kinds::Record_Type: {
      auto& Record = Needed<Data::Record_Type>(T, "Parse_Parenthesized_Primary");
      if (Full_View || !Parse_Extension_Aggregate(Reading, Record)) {
        Parse_Record_Aggregate(Reading, Record);
      }
      return;
    }
    case Data::Kinds::Object:
      Direct_Kind();
      Not_Implemented((Full_View ? "Aggregate of private OBJECT: " : "Aggregate of OBJECT: ") + Current->Image());
    case Data::Kinds::Private_Type:
      if (!Full_View && !Full_View_Visible(T, Reading.Context.Region)) {
        // Where only the partial view is seen no aggregate is of the type;
        // a parenthesised expression ("((A * B) + C)") keeps its own.
        Parse_Untyped_Aggregate(Reading);
        if (Reading.Associations) {
          Reading.Result = nullptr;
        }
        return;
      }
      if (!Full_View) {
        // The full view (none for a nameless view: read untyped, as the
        // partial view itself would be).
        Parse_Aggregate_Of(Reading, Data::Denoted_By_Name(T), true);
        return;
      }
      [[fallthrough]];
    default:
      Parse_Untyped_Aggregate(Reading);
      Drop_Elementary_Result(Reading, T);
      return;
  }
}

// No aggregate is of an elementary type (a scalar or access type, T the
// type that defines the form): a list with associations read where one is
// expected (an enumeration representation clause's aggregate, an actual
// for a Character formal) is of no type, so that no call takes it for that
// type. A parenthesised expression read by the untyped reader keeps its
// type.
void Rules::Drop_Elementary_Result(Aggregate_Reading& Reading, const Data_Type* T) {
  if (Reading.Associations && (Data::Is<Data::Scalar_Type>(T) || Data::Is<Data::Access_Type>(T))) {
    Reading.Result = nullptr;
  }
}

// The definition of an array type; an internal failure when it has none.
Data::Array_Definition* Rules::Definition_Of(Data_Type* Array) {
  Data::Array_Definition* const Definition =
      Needed<Data::Array_Type>(Array, "Parse_Parenthesized_Primary").Definition;
  if (Definition == nullptr || Definition->Count < 1) {
    Internal_Failure("Parse_Parenthesized_Primary", "an array type without a definition");
  }
  return Definition;
}

// The elements read by their first token, each with the caller's context;
// the result is the type of the last thing read. A character literal that
// stands alone counts as a string's element; one that an operator, a
// membership test or a range follows begins an expression, read as such.
// "null record" is passed over; a subtype mark's range constraint is read
// against the mark.
// Errors: NOT_IMPLEMENTED "Aggregate: " & the token for a token it has no
// case for; SYNTAX_ERROR after "others" without "=>".
void Rules::Parse_Untyped_Aggregate(Aggregate_Reading& Reading) {
  Expression_Context& Context = Reading.Context;
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::CHARACTER_LITERAL:
        if (Stands_Alone(Next_Lexical(Current))) {
          Reading.Result = Data::Root_String_Type();
          Advance();
          break;
        }
        [[fallthrough]];
      case Kind::IS_NULL:
        if (Look_Ahead_For(Kind::IS_RECORD)) {
          Advance();  // (null record)
          Reading.Associations = true;
          break;
        }
        [[fallthrough]];
      case Kind::IS_NOT:
      case Kind::IS_AND:
      case Kind::IS_ABS:
      case Kind::PLUS:
      case Kind::MINUS:
      case Kind::LEFT_PARENTHESIS:
      case Kind::IDENTIFIER:
      case Kind::INTEGER_LITERAL:
      case Kind::REAL_LITERAL:
      case Kind::STRING_LITERAL:
        Reading.Result = Parse_Expression(Context);
        if (Current_Is(Kind::RANGE_DELIMITER)) {
          Advance();
          Expression_Context Upper{Context.Region, Reading.Result};
          Reading.Result = Parse_Expression(Upper);
        } else if (Current_Is(Kind::IS_RANGE)) {
          Mark_Constraint(Context, Reading.Result);  // a subtype mark with its range
        }
        break;
      case Kind::ASSOCIATION:
        Advance();
        Reading.Associations = true;
        Reading.Result = Parse_Expression(Context);
        break;
      case Kind::IS_OTHERS:
        Advance();
        Reading.Associations = true;
        Expect_And_Advance(Kind::ASSOCIATION);
        Reading.Result = Parse_Expression(Context);
        return;
      case Kind::IS_WITH:
      case Kind::COMMA:
        Reading.Associations = true;
        Advance();
        break;
      case Kind::IS_NEW:
      case Kind::EQUAL:
        Advance();
        break;
      case Kind::RIGHT_PARENTHESIS:
        return;
      default:
        Not_Implemented("Aggregate: " + Current->Image());
    }
  }
}

// The aggregate of an enumeration representation clause: choices of E, each
// with an optional "=>" value read with the caller's context.
void Rules::Parse_Enumeration_Aggregate(Aggregate_Reading& Reading, Data_Type* Enumeration) {
  Expression_Context Choice{Reading.Context.Region, Enumeration};
  for (;;) {
    Last_Operand_Type = Parse_Expression(Choice);
    if (Current_Is(Kind::ASSOCIATION)) {
      Advance();
      Reading.Associations = true;
      Last_Operand_Type = Parse_Expression(Reading.Context);
    }
    if (!Current_Is(Kind::COMMA)) {
      return;
    }
    Advance();
    Reading.Associations = true;
  }
}

//   extension_aggregate ::= "(" ancestor_part "with" record_component_association_list ")"
// True when an ancestor part and "with" were read; otherwise Current goes
// back to the first token and what the attempt did stays.
bool Rules::Parse_Extension_Aggregate(Aggregate_Reading& Reading, Data::Record_Type& Record) {
  if (Direct_Kind() != Kind::IDENTIFIER) {
    return false;
  }
  Lexical_Object* const Noted = Current;
  Last_Operand_Type = Parse_Expression(Reading.Context);
  if (Current_Is(Kind::IS_WITH)) {
    Advance();
    Parse_Record_Aggregate(Reading, Record);
    return true;
  }
  Current = Noted;
  return false;
}

//   record_aggregate ::= "(" record_component_association_list ")"
//   record_component_association_list ::= record_component_association { "," record_component_association }
//                                      | "null" "record"
//   record_component_association ::= [ component_choice_list "=>" ] expression
// Component names are resolved against the record (and its parents); every
// component of the record is marked used. A component without a type clears
// the result.
// Errors: SYNTAX_ERROR at a positional association after a named one, and
// after "others" without "=>".
void Rules::Parse_Record_Aggregate(Aggregate_Reading& Reading, Data::Record_Type& Record) {
  if (Direct_Kind() == Kind::IS_NULL) {
    Lexical_Object* const Null = Current;
    Advance();
    if (Current_Is(Kind::IS_RECORD)) {
      Advance();
      return;
    }
    Current = Null;
  }
  std::int32_t Next_Position = 1;
  std::int32_t Position = 1;
  Data_Type* Component_Type = nullptr;
  for (;;) {
    Lexical_Object* const First = Current;
    for (bool Scanning = true; Scanning;) {
      switch (Direct_Kind()) {
        case Kind::IDENTIFIER:
          Last_Identifier = static_cast<Identifier*>(Current);
          Advance();
          Component_Type = Data::Resolve_Component(Last_Identifier, &Record);
          break;
        case Kind::CHARACTER_LITERAL:
          Advance();
          Component_Type = Data::Root_Character_Type();
          break;
        case Kind::VERTICAL_LINE:
          Advance();
          break;
        case Kind::IS_OTHERS:
          Advance();
          Expect_And_Advance(Kind::ASSOCIATION);
          Component_Type = Data::Component_Type_At(Position, &Record);
          Data::Set_Used_All(Record.Discriminants);
          Scanning = false;
          break;
        case Kind::ASSOCIATION:
          Next_Position = 0;
          ++Position;
          Advance();
          Scanning = false;
          break;
        default:
          Current = First;
          if (Next_Position == 0) {
            Syntax_Error();
          }
          Component_Type = Data::Component_Type_At(Next_Position, &Record);
          ++Next_Position;
          Position = Next_Position;
          Scanning = false;
          break;
      }
    }
    Data::Set_Used_All(Record.Components);
    if (Component_Type == nullptr) {
      Reading.Result = nullptr;
    }
    Expression_Context Value{Reading.Context.Region, Component_Type};
    Last_Operand_Type = Parse_Expression(Value);
    if (!Current_Is(Kind::COMMA)) {
      return;
    }
    Advance();
  }
}

// ---------------------------------------------------------------------------
//   array_aggregate ::= positional_array_aggregate | named_array_aggregate
//   positional_array_aggregate ::= "(" expression "," expression { "," expression } ")"
//                                | "(" expression { "," expression } "," "others" "=>" expression ")"
//   named_array_aggregate ::= "(" array_component_association { "," array_component_association } ")"
//   array_component_association ::= discrete_choice_list "=>" expression
// Choices are read as ranges of the index type (a subtype mark with a range
// constraint as in a case statement), values with the component type (the
// actuals of an instance for formal types); each further dimension is a
// parenthesised row, or a string literal for the last row dimension of an
// array of a character type. A first association that a token scan finds
// ending at "," or ")" (First_Association_End) is positional at once: it is
// never read as a choice (a literal beside a function of its name is no
// index there, a row holding "others" or "|" no range of the index type).
// Any other is read as a choice first; when no "=>" or "|" follows, the
// dimension is read again from its first token as positional values.
// Errors: NOT_IMPLEMENTED "associated array_aggregate (unknown)" /
// "array_aggregate (unknown)" after a named / positional value followed by
// anything but "," or ")"; SYNTAX_ERROR after "others" or a "|" list without
// "=>", and at a row that is neither such a string literal nor starts with
// "(" and ends with ")".
void Rules::Parse_Array_Type_Aggregate(Expression_Context& Context, Data::Array_Definition* Definition,
                                       Data_Type* Instance) {
  if (Definition == nullptr || Definition->Count < 1) {
    Internal_Failure("Parse_Array_Type_Aggregate", "an array type without a definition");
  }
  Array_Reading Reading{Context.Region, *Definition, Instance};
  Reading.String_Rows = Definition->Count > 1 && Is_Character_Type(Reading.Actual(Definition->Result));
  Parse_Array_Aggregate(Reading, 1);
}

// The type T of a definition, or the instance's actual when T is a formal
// type seen through an instance.
Data_Type* Rules::Array_Reading::Actual(Data_Type* T) const {
  if (Instance != nullptr && Data::Is<Data::Formal_Type>(T)) {
    return Data::Actual_Handle_Of(T, Instance);
  }
  return T;
}

void Rules::Parse_Array_Aggregate(const Array_Reading& Reading, std::int32_t Dimension) {
  const Nesting Level(*this);
  if (Direct_Kind() == Kind::IS_OTHERS) {
    Parse_Others_Component(Reading, Dimension);
    return;
  }
  Lexical_Object* const First = Current;
  if (!Ends_As_Value(First_Association_End(Previous_Lexical(First))) &&
      Parse_Named_Array_Associations(Reading, Dimension)) {
    return;
  }
  Current = First;
  for (;;) {
    Parse_Array_Component(Reading, Dimension);
    switch (Direct_Kind()) {
      case Kind::COMMA:
        Advance();
        if (Current_Is(Kind::IS_OTHERS)) {
          Parse_Others_Component(Reading, Dimension);
          return;
        }
        break;
      case Kind::RIGHT_PARENTHESIS:
        return;
      default:
        Not_Implemented("array_aggregate (unknown)");
    }
  }
}

// The named associations of one dimension; False, with Current anywhere,
// when the first choice is followed by neither "=>" nor "|" (the aggregate
// is positional).
bool Rules::Parse_Named_Array_Associations(const Array_Reading& Reading, std::int32_t Dimension) {
  Expression_Context Choice{Reading.Region, Reading.Actual(Reading.Definition.Parameter(Dimension))};
  for (;;) {
    Last_Operand_Type = Parse_Array_Choice(Choice);
    switch (Direct_Kind()) {
      case Kind::ASSOCIATION:
        Advance();
        break;
      case Kind::VERTICAL_LINE:
        do {
          Advance();
          Last_Operand_Type = Parse_Array_Choice(Choice);
        } while (Direct_Kind() == Kind::VERTICAL_LINE);
        Expect_And_Advance(Kind::ASSOCIATION);
        break;
      default:
        return false;
    }
    Parse_Array_Component(Reading, Dimension);
    switch (Direct_Kind()) {
      case Kind::COMMA:
        Advance();
        if (Current_Is(Kind::IS_OTHERS)) {
          Parse_Others_Component(Reading, Dimension);
          return true;
        }
        break;
      case Kind::RIGHT_PARENTHESIS:
        return true;
      default:
        Not_Implemented("associated array_aggregate (unknown)");
    }
  }
}

//   discrete_choice ::= range | subtype_mark [ range_constraint ]
// One choice of a named association, read as a range of the index type
// (Choice's expected type); a subtype mark's range as a case statement's
// choice reads it. Returns the range's type.
Data_Type* Rules::Parse_Array_Choice(Expression_Context& Choice) {
  Data_Type* const T = Parse_Range(Choice);
  if (Direct_Kind() == Kind::IS_RANGE) {
    Mark_Constraint(Choice, T);
  }
  return T;
}

// From "others": "=>" and the component.
void Rules::Parse_Others_Component(const Array_Reading& Reading, std::int32_t Dimension) {
  Advance();
  Expect_And_Advance(Kind::ASSOCIATION);
  Parse_Array_Component(Reading, Dimension);
}

// The value of one association: an expression of the component type in the
// last dimension, a parenthesised row before it; a row of the last dimension
// may be a string literal when the component type is a character type.
void Rules::Parse_Array_Component(const Array_Reading& Reading, std::int32_t Dimension) {
  if (Dimension == Reading.Definition.Count) {
    Expression_Context Value{Reading.Region, Reading.Actual(Reading.Definition.Result)};
    Last_Operand_Type = Parse_Expression(Value);
    return;
  }
  if (Reading.String_Rows && Dimension + 1 == Reading.Definition.Count && Current_Is(Kind::STRING_LITERAL)) {
    Advance();
    Last_Operand_Type = Data::Root_String_Type();
    return;
  }
  Expect_And_Advance(Kind::LEFT_PARENTHESIS);
  Parse_Array_Aggregate(Reading, Dimension + 1);
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
}

}  // namespace Ada_95::Token::Parser
