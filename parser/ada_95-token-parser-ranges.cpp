// Package Ada_95.Token.Parser: ranges, discrete ranges, choice lists,
// constraints and allocators (chapters 3 and 4).
//
// None of these rules makes a model object: the names inside are resolved by
// the expression rules, and the type of every operand that does not decide
// the construct's type goes to Last_Operand_Type.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

// Whether the tokens from First up to Stop (not included), or up to the
// first ".." when Stop is null, are a name alone: identifiers joined by
// periods, or a character literal. A bound read again is such a name (a
// literal, a function named like one): one with lists inside would be read
// again at every level of the ranges nested in it.
bool Is_Plain_Name(const Lexical_Object* First, const Lexical_Object* Stop) {
  const auto Ends = [Stop](const Lexical_Object* Each) {
    return Each != nullptr && (Each == Stop || (Stop == nullptr && Each->Kind == Kind::RANGE_DELIMITER));
  };
  if (First != nullptr && First->Kind == Kind::CHARACTER_LITERAL) {
    return Ends(Next_Lexical(First));
  }
  bool Identifier_Next = true;
  for (const Lexical_Object* Each = First; Each != nullptr; Each = Next_Lexical(Each)) {
    if (Ends(Each)) {
      return !Identifier_Next;
    }
    if (Each->Kind != (Identifier_Next ? Kind::IDENTIFIER : Kind::PERIOD)) {
      return false;
    }
    Identifier_Next = !Identifier_Next;
  }
  return false;
}

bool Is_Enumeration(const Data_Type* T) {
  return Data::Is<Data::Enumeration_Type>(T) || Data::Is<Data::Derived_Enumeration_Type>(T);
}

// Whether an allocator of the type Mark may be of the type Expected: False
// where Expected is a declared access-to-object type whose designated type
// is known and covers no Mark: Mark is neither that type nor derived from
// it, as far as its ancestry is read. A type whose ancestry leads into a
// unit that is not read, or a Mark that denotes nothing, may be covered or
// not: the allocator fits none such access type, as a name that denotes
// nothing fits no formal, so a call that only the type not read could
// decide is left unresolved. (The model does
// not tell an access to a class-wide type from one to the specific type,
// so a type derived from the designated one is taken as covered.)
bool Allocator_Fits(const Data_Type* Expected, const Data_Type* Mark) {
  const Data_Type* const Access = Data::Full_Type_Of(Expected);
  if (!Data::Is<Data::Access_Type>(Access) || Data::Is<Data::Subprogram_Access_Type>(Access)) {
    return true;
  }
  if (Mark == nullptr) {
    return false;
  }
  const Data_Type* const Designated = Data::Full_Type_Of(static_cast<const Data::Access_Type*>(Access)->Parent_Type);
  const Data_Type* const Allocated = Data::Full_Type_Of(Mark);
  if (!Data::Is<Data::Type_Declaration>(Designated) || Data::Is<Data::Incomplete_Type>(Designated) ||
      !Data::Is<Data::Type_Declaration>(Allocated) || Data::Is<Data::Incomplete_Type>(Allocated)) {
    return true;
  }
  return Data::Is_Compatible(Allocated, Designated) || Data::Is_Ancestor_Of(Designated, Allocated);
}

}  // namespace

// A lower bound (from Start) that is a name alone and had no type, or one of
// another type (Lower) than the upper bound's, where the context expects
// none: read again expecting the upper bound's type Upper when that is an
// enumeration type, so a literal that two types declare, or one named like
// a function, is settled by the other bound (Y in Y .. Z). Answers the
// bound's type: as read again, else Lower.
Data_Type* Rules::Lower_Bound_Again(Expression_Context& Context, Lexical_Object* Start, Data_Type* Lower,
                                    Data_Type* Upper) {
  if (Context.Expected_Type != nullptr || !Is_Enumeration(Upper) ||
      (Lower != nullptr && Data::Types_Match(Lower, Upper, nullptr)) || !Is_Plain_Name(Start, nullptr)) {
    return Lower;
  }
  Data_Type* const Again = Read_Operand_Again(Context.Region, Start, Upper);
  return Again != nullptr ? Again : Lower;
}

// An upper bound (from Mark, Current after it) that is a name alone and had
// no type when read expecting the lower bound's type Lower, where the
// context expects none: read again expecting none, an enumeration type it
// has then is its type (the lower bound, a function named like a literal of
// it, is read again by Lower_Bound_Again). Answers the bound's type: Upper,
// or that one.
Data_Type* Rules::Upper_Bound_Again(Expression_Context& Context, Data_Type* Lower, Lexical_Object* Mark,
                                    Data_Type* Upper) {
  if (Context.Expected_Type != nullptr || Upper != nullptr || Lower == nullptr || !Is_Plain_Name(Mark, Current)) {
    return Upper;
  }
  Data_Type* const Untyped = Read_Operand_Again(Context.Region, Mark, nullptr);
  return Is_Enumeration(Untyped) ? Untyped : nullptr;
}

// ---------------------------------------------------------------------------
//   range ::= simple_expression [ ".." simple_expression ]
// A right operand without a type is read again from its first token
// expecting the left operand's type; a left one without a type, as said at
// Lower_Bound_Again. The result is the left operand's type.
// Errors: END_OF_FILE_ERROR when the list ends at the look for "..".
Data_Type* Rules::Parse_Range(Expression_Context& Context) {
  Lexical_Object* const Start = Current;
  Data_Type* const Left = Parse_Simple_Expression(Context);
  if (Direct_Kind() != Kind::RANGE_DELIMITER) {
    return Left;
  }
  Advance();
  Lexical_Object* const Mark = Current;
  Data_Type* const Right = Parse_Simple_Expression(Context);
  if (Right != nullptr) {
    return Lower_Bound_Again(Context, Start, Left, Right);
  }
  Current = Mark;
  Expression_Context Typed{Context.Region, Left};
  Last_Operand_Type = Parse_Simple_Expression(Typed);
  return Left;
}

//   range_constraint ::= "range" range
Data_Type* Rules::Parse_Range_Constraint(Expression_Context& Context) {
  Advance();
  return Parse_Range(Context);
}

//   digits_constraint ::= "digits" expression [ range_constraint ]
//   delta_constraint ::= "delta" expression [ range_constraint ]
void Rules::Parse_Accuracy_Constraint(Expression_Context& Context) {
  Advance();
  Last_Operand_Type = Parse_Expression(Context);
  if (Direct_Kind() == Kind::IS_RANGE) {
    Last_Operand_Type = Parse_Range_Constraint(Context);
  }
}

//   discrete_range ::= simple_expression ".." simple_expression
//                    | subtype_mark [ constraint ]
// The right operand is read once, expecting the left one's type, and gives
// the result; a left one without a type, as said at Lower_Bound_Again. A
// mark's constraint expects the mark's type when the caller
// expects none or the mark is an enumeration type.
Data_Type* Rules::Parse_Discrete_Range(Expression_Context& Context) {
  Lexical_Object* const Start = Current;
  Data_Type* const Left = Parse_Simple_Expression(Context);
  if (Direct_Kind() == Kind::RANGE_DELIMITER) {
    Advance();
    Lexical_Object* const Mark = Current;
    Expression_Context Right{Context.Region, Left};
    Data_Type* const Upper = Upper_Bound_Again(Context, Left, Mark, Parse_Simple_Expression(Right));
    Lower_Bound_Again(Context, Start, Left, Upper);
    return Upper;
  }
  Mark_Constraint(Context, Left);
  return Left;
}

// The constraint after the subtype mark of a discrete range: read against
// the mark when no type is expected or the mark is an enumeration type (its
// literals), else against the expected type.
void Rules::Mark_Constraint(Expression_Context& Context, Data_Type* Mark) {
  if (Context.Expected_Type == nullptr || Is_Enumeration(Mark)) {
    Expression_Context Constrained{Context.Region, Mark};
    Conditional_Constraint(Constrained);
  } else {
    Conditional_Constraint(Context);
  }
}

Data_Type* Rules::Parse_Discrete_Subtype_Definition(Data_Type* Region) {
  Expression_Context Context{Region, nullptr};
  return Parse_Discrete_Range(Context);
}

//   discrete_choice_list ::= discrete_choice { "|" discrete_choice }
//   discrete_choice ::= discrete_range | "others"
// True when the list ended with "others"; Current on the token after the
// last choice.
bool Rules::Parse_Discrete_Choice_List(Expression_Context& Context) {
  for (;;) {
    if (Current_Is(Kind::IS_OTHERS)) {
      Advance();
      return true;
    }
    Last_Operand_Type = Parse_Discrete_Range(Context);
    if (!Current_Is(Kind::VERTICAL_LINE)) {
      return false;
    }
    Advance();
  }
}

// ---------------------------------------------------------------------------
//   constraint ::= range_constraint | digits_constraint | delta_constraint
//                | index_constraint | discriminant_constraint
//   index_constraint ::= "(" discrete_range { "," discrete_range } ")"
//   discriminant_constraint ::= "(" discriminant_association { "," discriminant_association } ")"
//   discriminant_association ::= [ selector_name { "|" selector_name } "=>" ] expression
// Reads nothing when no constraint follows. Named associations resolve their
// discriminant against the expected type (the constrained type); positional
// ones take the discriminant at their position (only a positional
// association followed by "," counts one), or for an array type the index
// subtype at their position, the type of the bounds.
// Errors: SYNTAX_ERROR at a named association's first token that is no
// identifier, after a "|" list that does not end with "=>", and where ")" is
// expected; NOT_IMPLEMENTED "Conditional_Constraint (unknown)" after an
// association that is followed by none of "=>", "|", ",", ")";
// END_OF_FILE_ERROR when the list ends inside.
void Rules::Conditional_Constraint(Expression_Context& Context) {
  switch (Direct_Kind()) {
    case Kind::IS_RANGE:
      Last_Operand_Type = Parse_Range_Constraint(Context);
      return;
    case Kind::IS_DIGITS:
    case Kind::IS_DELTA:
      Parse_Accuracy_Constraint(Context);
      return;
    case Kind::LEFT_PARENTHESIS:
      break;
    default:
      return;
  }
  const Nesting Level(*this);
  std::int32_t Position = 1;
  for (bool Next_Association = true; Next_Association;) {
    Advance();
    Lexical_Object* const First = Current;
    Advance();
    const bool Named = Current_Is(Kind::ASSOCIATION);
    Current = First;
    Data_Type* Discriminant_Type = nullptr;
    bool Value_Follows = false;
    if (Named) {
      Expect_Identifier();
      Data_Type* const D = Data::Resolve_Discriminant(Last_Identifier, Context.Expected_Type);
      if (Data::Is<Data::Object>(D)) {
        Discriminant_Type = static_cast<Data::Object*>(D)->Type;
      }
      if (Discriminant_Type == nullptr) {
        Current = First;
        Last_Operand_Type = Parse_Discrete_Range(Context);
      }
    } else {
      Discriminant_Type = Data::Discriminant_Type_At(Position, Context.Expected_Type);
      // The bounds of an index constraint are of the index subtype's type
      // (RM 3.6.1(4)), read with it expected.
      Data_Type* const Index = Discriminant_Type == nullptr ? Data::Index_Type_At(Position, Context.Expected_Type)
                                                            : nullptr;
      if (Index != nullptr) {
        Expression_Context Indexed{Context.Region, Index};
        Last_Operand_Type = Parse_Discrete_Range(Indexed);
      } else if (Discriminant_Type == nullptr) {
        Last_Operand_Type = Parse_Discrete_Range(Context);
      } else {
        // A discriminant association's value is an expression (RM 3.7.1),
        // a relation among others.
        Expression_Context Typed{Context.Region, Discriminant_Type};
        Last_Operand_Type = Parse_Expression(Typed);
      }
    }
    switch (Direct_Kind()) {
      case Kind::ASSOCIATION:
        Advance();
        Value_Follows = true;
        break;
      case Kind::VERTICAL_LINE:
        do {
          Advance();
          Last_Operand_Type = Parse_Expression(Context);
        } while (Direct_Kind() == Kind::VERTICAL_LINE);
        Expect_And_Advance(Kind::ASSOCIATION);
        Value_Follows = true;
        break;
      case Kind::COMMA:
        ++Position;
        break;
      case Kind::RIGHT_PARENTHESIS:
        Next_Association = false;
        break;
      default:
        Not_Implemented("Conditional_Constraint (unknown)");
    }
    if (Value_Follows) {
      if (Discriminant_Type == nullptr) {
        Last_Operand_Type = Parse_Expression(Context);
      } else {
        Expression_Context Typed{Context.Region, Discriminant_Type};
        Last_Operand_Type = Parse_Expression(Typed);
      }
      Next_Association = Direct_Kind() == Kind::COMMA;
    }
  }
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
}

// ---------------------------------------------------------------------------
//   allocator ::= "new" subtype_indication | "new" qualified_expression
// The universal access type, or none where the caller expects an access
// type whose designated type is not known to cover the mark's
// (Allocator_Fits), so that such an allocator fits no formal of that type.
// A qualified
// expression is read expecting the mark; a constraint expects the mark
// unless the caller expects a type and the mark is neither an enumeration
// nor a record type.
// Errors: those of the name, the constraint and the qualified expression.
Data_Type* Rules::Parse_Allocator(Expression_Context& Context) {
  const Nesting Level(*this);
  Advance();
  Data_Type* const Mark = Parse_Name(Context, false, false);
  Expression_Context Marked{Context.Region, Mark};
  if (Current_Is(Kind::APOSTROPHE)) {
    Advance();
    Last_Operand_Type = Parse_Parenthesized_Primary(Marked);
  } else if (Context.Expected_Type == nullptr ||
             (Mark != nullptr && (Is_Enumeration(Mark) || Data::Is<Data::Record_Type>(Mark)))) {
    Conditional_Constraint(Marked);
  } else {
    Conditional_Constraint(Context);
  }
  return Allocator_Fits(Context.Expected_Type, Mark) ? Data::Root_Access_Type() : nullptr;
}

}  // namespace Ada_95::Token::Parser
