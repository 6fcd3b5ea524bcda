// Package Ada_95.Token.Parser: expressions and simple expressions (chapter 4).
//
// A simple expression is read by a state machine whose transitions come from
// a constant table indexed by state and token kind; the table is built at
// compile time from the columns of the token groups, so the syntax of signs,
// operators and primaries lives in one place. An expression is relations
// joined by one kind of logical operator; a relation whose left operand has no
// type is typed by reading that operand again against the right operand's
// type.
#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

// The profile of a function that an infix operator calls: a formal
// subprogram's own ("with function "+" (L, R : Item) return Item").
const Data::Profile* Operator_Profile(const Data_Type* Item) {
  const auto* const Formal = Data::As<Data::Formal_Subprogram>(Item);
  return Formal != nullptr ? Formal->Profile : Data::Profile_Of(Item);
}

// The next homograph of such a function, along a formal subprogram's own
// chain too.
Data_Type* Operator_Overload(const Data_Type* Item) {
  const auto* const Formal = Data::As<Data::Formal_Subprogram>(Item);
  return Formal != nullptr ? Formal->Overload : Data::Overload_Of(Item);
}

// The unit that declares Item; null for anything else.
Data_Type* Enclosing_Unit(const Data_Type* Item) {
  const auto* const D = Data::As<Data::Declaration_Type>(Item);
  return D == nullptr ? nullptr : D->Parent;
}

// The primitive operators of the types of the use type clauses in scope at
// Region, each given to Visit until it answers True: a use type clause makes
// them use-visible (RM 8.4(8)), the operators of Symbol's designator declared
// in the visible part of the package that declares the type, whose profile
// has a parameter or result of the type (RM 3.2.3). Nothing is read where no
// use type clause applies. Answers whether Visit answered True.
template <class Visitor>
bool Use_Type_Operators(const char* Rule, Data_Type* Region, Operator_Symbol& Symbol, Visitor&& Visit) {
  for (Data_Type* R = Region; R != nullptr; R = Enclosing_Unit(R)) {
    const auto* const Unit = Data::As<Data::Unit_Type>(R);
    if (Unit == nullptr || Unit->Used_Types == nullptr) {
      continue;
    }
    const Data::List_Node* Node = Unit->Used_Types->First;
    for (std::int32_t I = 0; I < Unit->Used_Types->Count && Node != nullptr; ++I, Node = Node->Next) {
      Data_Type* const Type = Node->Element;
      const auto* const Package = Data::As<Data::Package_Specification>(Enclosing_Unit(Type));
      if (Package == nullptr) {
        continue;
      }
      Data_Type* const First = Data::Find_Visible(&Symbol, Package);
      if (First == nullptr || !Data::Is_Subprogram_Like(First)) {
        continue;
      }
      auto Mentions = [Type](const Data_Type* Each) {
        return Each != nullptr && Data::Types_Match(Each, Type, nullptr);
      };
      if (Data::Cycle_Guard::First_Along(Rule, "overload", First, Data::Overload_Of, [&](Data_Type* Each) {
            const Data::Profile* const P = Data::Profile_Of(Each);
            if (P == nullptr || Data::Is<Data::Used_Subprogram>(Each) || Enclosing_Unit(Each) != Package) {
              return false;
            }
            bool Primitive = Mentions(P->Result);
            for (std::int32_t J = 1; J <= P->Count && !Primitive; ++J) {
              const Data::Object* const Formal = Data::Parameter_At(P, J);
              Primitive = Formal != nullptr && Mentions(Formal->Type);
            }
            return Primitive && Visit(Each);
          }) != nullptr) {
        return true;
      }
    }
  }
  return false;
}

// The functions an operator's designator Symbol may call at Region, each
// given to Visit until it answers True: the visible declaration's
// homographs (Visible_Declaration, a formal subprogram's along its own
// chain), then, past a declaration that is no formal, the formal
// subprograms of the designator of the enclosing generics, then the
// primitive operators of the types of the use type clauses in scope
// (Use_Type_Operators). A formal is
// hidden only by its homographs (RM 8.3(8), 12.6): "<" of a generic's
// own type beside the formal "<" of its formal type leaves both callable,
// the own one first where both take the operands.
template <class Visitor>
void Operator_Candidates(const char* Rule, Data_Type* Region, Operator_Symbol& Symbol, Data_Type* First,
                         Visitor&& Visit) {
  const bool Formal = Data::Is<Data::Formal_Subprogram>(First);
  if (First != nullptr && (Formal || Data::Is_Subprogram_Like(First))) {
    if (Data::Cycle_Guard::First_Along(Rule, "overload", First, Operator_Overload, Visit) != nullptr) {
      return;
    }
    if (!Formal) {
      if (Data_Type* const Formals = Rules::Enclosing_Formal_Subprograms(First, &Symbol, Region)) {
        if (Data::Cycle_Guard::First_Along(Rule, "overload", Formals, Operator_Overload, Visit) != nullptr) {
          return;
        }
      }
    }
  }
  Use_Type_Operators(Rule, Region, Symbol, Visit);
}

// Marks Chosen, a function an operator calls, used: the declaration a
// use-clause view or a formal subprogram stands for.
void Set_Operator_Used(Data_Type* Chosen) {
  Data::Set_Used(Data::Is<Data::Used_Subprogram>(Chosen) || Data::Is<Data::Formal_Subprogram>(Chosen)
                     ? Data::Denoted_By_Name(Chosen)
                     : Chosen);
}

// ---------------------------------------------------------------------------
// The simple-expression state table

// What a transition does; the codes are the table's own.
enum class Action : std::uint8_t {
  Allocator = 0,      // "new": the result := the allocator's type
  Parenthesized = 1,  // "(": the result := the parenthesised primary's type
  Name = 2,           // an identifier: a name primary
  Operator = 3,       // an operator: character becomes string, then advance
  Character = 4,      // a character literal
  Integer = 5,        // an integer literal
  Real = 6,           // a real literal
  String = 7,         // a string literal
  Null = 8,           // "null"
  Error = 9,          // no primary or operator may stand here
  Return = 10,        // the token ends the simple expression
};

// The token groups whose columns of the table are equal.
enum class Group : std::uint8_t { Primary, Unary, Sign, Concatenation, Multiplying, Power, Other };
inline constexpr int Group_Count = 7;

inline constexpr int State_Count = 13;
inline constexpr int Kind_Count = static_cast<int>(Kind::ERROR) + 1;
static_assert(Kind_Count == 106, "the table has a column per token kind");

constexpr Group Group_Of(Kind K) {
  switch (K) {
    case Kind::IS_NEW:
    case Kind::LEFT_PARENTHESIS:
    case Kind::IDENTIFIER:
    case Kind::CHARACTER_LITERAL:
    case Kind::INTEGER_LITERAL:
    case Kind::REAL_LITERAL:
    case Kind::STRING_LITERAL:
    case Kind::IS_NULL:
      return Group::Primary;
    case Kind::IS_NOT:
    case Kind::IS_ABS:
      return Group::Unary;
    case Kind::PLUS:
    case Kind::MINUS:
      return Group::Sign;
    case Kind::AMPERSAND:
      return Group::Concatenation;
    case Kind::ASTERISK:
    case Kind::SLASH:
    case Kind::IS_MOD:
    case Kind::IS_REM:
      return Group::Multiplying;
    case Kind::EXPONENTIATION:
      return Group::Power;
    default:
      return Group::Other;
  }
}

// The action of a primary kind; every operator's is Operator.
constexpr Action Primary_Action(Kind K) {
  switch (K) {
    case Kind::IS_NEW:
      return Action::Allocator;
    case Kind::LEFT_PARENTHESIS:
      return Action::Parenthesized;
    case Kind::IDENTIFIER:
      return Action::Name;
    case Kind::CHARACTER_LITERAL:
      return Action::Character;
    case Kind::INTEGER_LITERAL:
      return Action::Integer;
    case Kind::REAL_LITERAL:
      return Action::Real;
    case Kind::STRING_LITERAL:
      return Action::String;
    default:
      return Action::Null;
  }
}

// A cell of the group table: the next state, or one of these two.
inline constexpr std::int8_t R = -1;  // return
inline constexpr std::int8_t E = -2;  // error

// Next states by state and group (Primary, Unary, Sign, Concatenation,
// Multiplying, Power, Other). States: 0 start; 1 after a leading sign; 2 after
// a binary adding operator; 3/5 after the primary of "not", "abs" or "**"
// (first term / later term); 4/6 after a multiplying operator; 7/10 after a
// primary; 8/11 after "not", "abs" or "**"; 9/12 after a primary that follows
// a multiplying operator. States 3, 4, 7, 8, 9 come before the first binary
// adding operator, the others after it.
constexpr std::int8_t Group_Table[State_Count][Group_Count] = {
    /* 0 */ {7, 8, 1, E, E, E, E},
    /* 1 */ {7, 8, E, E, E, E, E},
    /* 2 */ {10, 11, E, E, E, E, E},
    /* 3 */ {R, R, 2, 2, 4, R, R},
    /* 4 */ {9, 8, E, E, E, E, E},
    /* 5 */ {R, R, 2, 2, 6, R, R},
    /* 6 */ {12, 11, E, E, E, E, E},
    /* 7 */ {R, R, 2, 2, 4, 8, R},
    /* 8 */ {3, E, E, E, E, E, E},
    /* 9 */ {R, R, 2, 2, 4, 8, R},
    /* 10 */ {R, R, 2, 2, 6, 11, R},
    /* 11 */ {5, E, E, E, E, E, E},
    /* 12 */ {R, R, 2, 2, 6, 11, R},
};

struct Transition {
  std::uint8_t Next;
  Action Act;
};

constexpr std::array<Transition, State_Count * Kind_Count> Build_Expression_State_Table() {
  std::array<Transition, State_Count * Kind_Count> Table{};
  for (int State = 0; State < State_Count; ++State) {
    for (int Ordinal = 0; Ordinal < Kind_Count; ++Ordinal) {
      const auto K = static_cast<Kind>(Ordinal);
      const Group G = Group_Of(K);
      const std::int8_t Cell = Group_Table[State][static_cast<int>(G)];
      Transition& T = Table[State * Kind_Count + Ordinal];
      if (Cell == R) {
        T = {0, Action::Return};
      } else if (Cell == E) {
        T = {0, Action::Error};
      } else {
        T = {static_cast<std::uint8_t>(Cell), G == Group::Primary ? Primary_Action(K) : Action::Operator};
      }
    }
  }
  return Table;
}

// Entry State x 106 + Kind: the next state and the action.
constexpr auto Expression_State_Table = Build_Expression_State_Table();

static_assert(Expression_State_Table.size() == 1'378);
static_assert(Expression_State_Table[0 * Kind_Count + static_cast<int>(Kind::MINUS)].Next == 1);
static_assert(Expression_State_Table[7 * Kind_Count + static_cast<int>(Kind::IS_NOT)].Act == Action::Return);
static_assert(Expression_State_Table[3 * Kind_Count + static_cast<int>(Kind::EXPONENTIATION)].Act == Action::Return);
static_assert(Expression_State_Table[static_cast<int>(Kind::IDENTIFIER)].Act == Action::Name);

// The designator of an infix operator as its declaration's name token holds
// it: the operator's text and one quotation mark.
const char* Designator_Of(Kind K) {
  switch (K) {
    case Kind::EQUAL:
      return "=\"";
    case Kind::NOT_EQUAL:
      return "/=\"";
    case Kind::LESS:
      return "<\"";
    case Kind::LESS_OR_EQUAL:
      return "<=\"";
    case Kind::GREATER:
      return ">\"";
    case Kind::GREATER_OR_EQUAL:
      return ">=\"";
    case Kind::PLUS:
      return "+\"";
    case Kind::MINUS:
      return "-\"";
    case Kind::AMPERSAND:
      return "&\"";
    case Kind::ASTERISK:
      return "*\"";
    case Kind::SLASH:
      return "/\"";
    case Kind::IS_MOD:
      return "mod\"";
    case Kind::IS_ABS:
      return "abs\"";
    case Kind::IS_NOT:
      return "not\"";
    case Kind::IS_AND:
      return "and\"";
    case Kind::IS_OR:
      return "or\"";
    case Kind::IS_XOR:
      return "xor\"";
    default:
      return "rem\"";
  }
}

// The types of a simple expression's operands as the operators of the
// user's give them, beside the working type: a value per factor, per term
// (factors joined by multiplying operators) and for the sum of the terms,
// with the binary operator that waits for its right operand at each level.
// A unary operator of the user's gives its operand its result ("abs" and
// "not" the primary after them, a leading sign the first term); "**" leaves
// the factor its first primary's type. Each value keeps the first homograph
// of the call among homographs that decides its type, where one does: the
// call alone, the operand of a predefined sign or "abs" (which keeps its
// operand's type), the left operand of "**" (whose result is of its left
// operand's type, the right one an Integer) and the operand of a
// predefined adding or multiplying operator beside a literal (of a
// universal type, which takes the other operand's: RM 4.5.3-4.5.6, 8.6(24)).
// Another type of that call may be the value's, read again.
struct Operand_Typing {
  struct Value {
    Data_Type* Type = nullptr;
    bool By_User = false;  // the result of an operator of the user's
    Data_Type* Homographs = nullptr;
  };
  Value Sum;
  Value Term;
  Value Factor;
  Kind Adding = Kind::ERROR;       // none pending: ERROR
  Kind Multiplying = Kind::ERROR;  // none pending: ERROR
  Kind Unary = Kind::ERROR;        // "abs" or "not" before the primary
  Kind Sign = Kind::ERROR;         // the leading sign of the first term
  bool In_Exponent = false;        // after "**": the primary is the exponent
};

// Where no operator of the user's applies: the common type of operands of
// one type (the other when one is a universal type), else none.
Data_Type* Predefined_Result(Data_Type* Left, Data_Type* Right) {
  if (Left == nullptr || Right == nullptr || !Data::Is_Compatible(Left, Right)) {
    return nullptr;
  }
  return Data::Is<Data::Root_Type>(Left) ? Right : Left;
}

// The working type of operands of which one is Universal, a numeric
// literal's type or an expression of literals only, and the other is
// Other: a literal is of any type of its class, converted implicitly to the
// other operand's (RM 4.2, 8.6(24)): Total + 1 and 2 * Total are Amounts.
// Universal where Other is of another class, or unknown, or universal too.
Data_Type* Literal_Takes(Data_Type* Universal, Data_Type* Other) {
  if (!Data::Is<Data::Root_Type>(Universal) || Other == nullptr || Data::Is<Data::Root_Type>(Other) ||
      !Data::Is_Compatible(Other, Universal)) {
    return Universal;
  }
  return Other;
}

// Whether an operand of type Operand is of the type Wanted an operator's
// declaration takes: matching types, but not two enumeration types derived
// from one parent, which are two types (RM 3.4(1)) that Types_Match takes as
// one (Off and Bit, both new Boolean).
bool Of_Type(const Data_Type* Operand, const Data_Type* Wanted) {
  return Data::Types_Match(Operand, Wanted, nullptr) && !Data::Are_Distinct_Enumerations(Operand, Wanted);
}

bool Is_Numeric(const Data_Type* T) {
  return Data::Is_Compatible(T, Data::Root_Integer_Type()) || Data::Is_Compatible(T, Data::Root_Real_Type());
}

// Whether the predefined logical operators and "not" take operands of the
// type T (RM 4.5.1(2-3), 4.5.6(3)): a boolean type, a modular type (a
// formal one too) or a one-dimensional array of either.
bool Takes_Logical_Operators(const Data_Type* T) {
  const Data_Type* Root = Data::Derivation_Root_Of(T);
  if (const auto* const Array = Data::As<Data::Array_Type>(Root);
      Array != nullptr && Array->Definition != nullptr && Array->Definition->Count == 1) {
    Root = Data::Derivation_Root_Of(Array->Definition->Result);
  }
  if (const auto* const Formal = Data::As<Data::Formal_Type>(Root)) {
    Root = Formal->Entity;
  }
  return Root != nullptr &&
         (Data::Is<Data::Modular_Integer_Type>(Root) || Data::Is_Compatible(Root, Data::Boolean_Type()));
}

// The one-dimensional array type whose components are of the character
// type Element that "&" makes of an Element and a string or another Element
// (RM 4.5.3(3-4)): Expected where it is such a type, else Standard's String
// or Wide_String where it is; null for none, and where Element is no
// specific character type (a character literal's type is any).
Data_Type* String_Of_Element(Data_Type* Element, Data_Type* Expected) {
  if (Element == nullptr || Data::Is<Data::Root_Type>(Element) ||
      !Data::Is_Compatible(Element, Data::Root_Character_Type())) {
    return nullptr;
  }
  for (Data_Type* const Each : {Expected, Data::String_Type(), Data::Wide_String_Type()}) {
    const auto* const Array = Data::As<Data::Array_Type>(Data::Derivation_Root_Of(Each));
    if (Array != nullptr && Array->Definition != nullptr && Array->Definition->Count == 1 &&
        Data::Types_Match(Element, Array->Definition->Result, nullptr)) {
      return Each;
    }
  }
  return nullptr;
}

bool Is_String_Like(const Data_Type* T) {
  return Data::Is_Compatible(T, Data::Root_String_Type()) || Data::Is_Compatible(T, Data::Root_Character_Type());
}

// Whether a predefined operator K takes operands of the types Left and
// Right: numeric ones for the arithmetic operators, strings, characters or
// one type for "&".
bool Predefined_Takes(Kind K, const Data_Type* Left, const Data_Type* Right) {
  if (K == Kind::AMPERSAND) {
    return (Is_String_Like(Left) && Is_String_Like(Right)) || Data::Types_Match(Left, Right, nullptr);
  }
  return Is_Numeric(Left) && Is_Numeric(Right);
}

// Whether the tokens from First up to End are identifiers and periods only:
// a name without lists, whose reading again costs its own length.
bool Identifiers_Only(const Lexical_Object* First, const Lexical_Object* End) {
  for (const Lexical_Object* Each = First; Each != nullptr && Each != End; Each = Next_Lexical(Each)) {
    if (Each->Kind != Kind::IDENTIFIER && Each->Kind != Kind::PERIOD) {
      return false;
    }
  }
  return First != End;
}

// The character literal that the tokens from First up to End are, alone or
// selected (P.'x': identifiers and periods before it), when it denotes
// nothing of the model (one of a predefined character type, or one whose
// type was not known when it was read); else null.
const Character_Literal* Unlinked_Character_Literal(const Lexical_Object* First, const Lexical_Object* End) {
  const auto* const Literal = Token::As<Character_Literal>(static_cast<const Token::Object*>(Previous_Lexical(End)));
  if (Literal == nullptr || Literal->Data != nullptr) {
    return nullptr;
  }
  return Literal == First || Identifiers_Only(First, Literal) ? Literal : nullptr;
}

// Whether K is a binary adding or multiplying operator.
bool Binary_Operator(Kind K) {
  switch (K) {
    case Kind::PLUS:
    case Kind::MINUS:
    case Kind::AMPERSAND:
    case Kind::ASTERISK:
    case Kind::SLASH:
    case Kind::IS_MOD:
    case Kind::IS_REM:
      return true;
    default:
      return false;
  }
}

constexpr bool Is_Relational_Operator(Kind K) {
  switch (K) {
    case Kind::EQUAL:
    case Kind::NOT_EQUAL:
    case Kind::LESS:
    case Kind::LESS_OR_EQUAL:
    case Kind::GREATER:
    case Kind::GREATER_OR_EQUAL:
      return true;
    default:
      return false;
  }
}

// How the walk for a relational operator ahead takes a token of each kind.
enum class Ahead : std::uint8_t {
  Inside,      // may stand in a simple expression: walked over
  Semicolon,   // ends the walk at any depth
  Open,        // "("
  Close,       // ")"
  Operator,    // a relational operator or "in"
  Apostrophe,  // "'"
  Outside,     // may not stand in a simple expression
};

constexpr Ahead Ahead_Class(Kind K) {
  if (Is_Relational_Operator(K) || K == Kind::IS_IN) {
    return Ahead::Operator;
  }
  switch (K) {
    case Kind::SEMICOLON:
      return Ahead::Semicolon;
    case Kind::LEFT_PARENTHESIS:
      return Ahead::Open;
    case Kind::RIGHT_PARENTHESIS:
      return Ahead::Close;
    case Kind::APOSTROPHE:
      return Ahead::Apostrophe;
    case Kind::IDENTIFIER:
    case Kind::ATTRIBUTE:
    case Kind::CHARACTER_LITERAL:
    case Kind::INTEGER_LITERAL:
    case Kind::REAL_LITERAL:
    case Kind::STRING_LITERAL:
    case Kind::PERIOD:
    case Kind::PLUS:
    case Kind::MINUS:
    case Kind::AMPERSAND:
    case Kind::ASTERISK:
    case Kind::SLASH:
    case Kind::EXPONENTIATION:
    case Kind::IS_MOD:
    case Kind::IS_REM:
    case Kind::IS_ABS:
    case Kind::IS_NOT:
    case Kind::IS_NULL:
    case Kind::IS_NEW:
    case Kind::IS_ALL:
      return Ahead::Inside;
    default:
      return Ahead::Outside;
  }
}

constexpr std::array<Ahead, Kind_Count> Build_Ahead_Table() {
  std::array<Ahead, Kind_Count> Table{};
  for (int Ordinal = 0; Ordinal < Kind_Count; ++Ordinal) {
    Table[static_cast<std::size_t>(Ordinal)] = Ahead_Class(static_cast<Kind>(Ordinal));
  }
  return Table;
}

// Entry Kind: how the walk takes a token of that kind.
constexpr auto Ahead_Table = Build_Ahead_Table();

static_assert(Ahead_Table[static_cast<std::size_t>(Kind::IS_IN)] == Ahead::Operator);
static_assert(Ahead_Table[static_cast<std::size_t>(Kind::GREATER_OR_EQUAL)] == Ahead::Operator);
static_assert(Ahead_Table[static_cast<std::size_t>(Kind::IS_ALL)] == Ahead::Inside);
static_assert(Ahead_Table[static_cast<std::size_t>(Kind::IS_THEN)] == Ahead::Outside);

// The relational operator or "in" (of "in" or "not in") that follows the
// simple expression that begins at First, or null: the tokens are walked,
// without the cursor, to the first one outside parentheses that may not
// stand in a simple expression, each parenthesised list passed over to its
// ")" (Closing_Parenthesis: in one step where a scan of the parse found it,
// so a nest's levels each cost their own tokens). A ";" ends the walk at
// any depth.
Lexical_Object* Relational_Operator_Ahead(Lexical_Object* First) {
  for (Lexical_Object* Each = First; Each != nullptr; Each = Next_Lexical(Each)) {
    switch (Ahead_Table[static_cast<std::size_t>(Each->Kind)]) {
      case Ahead::Inside:
        break;
      case Ahead::Semicolon:
        return nullptr;
      case Ahead::Open:
        // To its ")" (in one step where a scan found it before).
        Each = const_cast<Lexical_Object*>(Closing_Parenthesis(Each));
        if (Each == nullptr) {
          return nullptr;
        }
        break;
      case Ahead::Close:
        return nullptr;
      case Ahead::Operator:
        return Each;
      case Ahead::Apostrophe:
        // An attribute's designator may be a reserved word ('Range,
        // 'Access); a qualified expression's "(" is counted as any.
        if (Lexical_Object* After = Next_Lexical(Each); After != nullptr && After->Kind != Kind::LEFT_PARENTHESIS) {
          Each = After;
        }
        break;
      case Ahead::Outside:
        return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

Compound_Names::Name Rules::Operator_Designator(Kind K) {
  Compound_Names::Name& Kept = Operator_Designators_[static_cast<std::size_t>(K)];
  if (Kept == nullptr) {
    Kept = Compound_Names::Name_Of(Designator_Of(K));
  }
  return Kept;
}

// ---------------------------------------------------------------------------
// A simple expression's reading under way: what its operators and operands
// share. The loop of Parse_Simple_Expression keeps the common path (one
// primary, no binary operator) inline; what only an operator, a later name
// or an aggregate after an operator needs is read out of line here.
struct Rules::Simple_Expression_Walk {
  using Value = Operand_Typing::Value;
  // A pending binary operator's token, where its left operand begins at
  // Start (else null), and that operand's homographs.
  struct Pending {
    Lexical_Object* Token = nullptr;
    Data_Type* Left_Homographs = nullptr;
  };
  Simple_Expression_Walk(Rules& Parser, Expression_Context& Context, Lexical_Object* Start, Tentative_Reading* Reading)
      : Parser(Parser), Context(Context), Start(Start), Reading(Reading) {}

  Rules& Parser;
  Expression_Context& Context;
  Lexical_Object* const Start;
  // Opened at Start where the expression begins with a name (else null):
  // what the first reading marked is then taken back.
  Tentative_Reading* const Reading;
  Data_Type* Result = nullptr;
  Data_Type* Other_Operand = nullptr;
  Operand_Typing Typing;
  Pending Adding_At;
  Pending Multiplying_At;
  bool First_Is_Name = false;
  bool Read_Again = false;  // once per simple expression: no nest reads twice

  // Op (ERROR: none) at At applied to Left and Right.
  Value Combine(Kind Op, const Pending& At, Value Left, Value Right) {
    return Op == Kind::ERROR ? Right : Combine_Operator(Op, At, Left, Right);
  }
  [[gnu::noinline]] Value Combine_Operator(Kind Op, const Pending& At, Value Left, Value Right);
  [[gnu::noinline]] bool Operands_Again(Kind Op, const Pending& At, Value& Left, Value& Right);
  // A unary operator Op applied to Operand.
  [[gnu::noinline]] Value Apply(Kind Op, const Value& Operand) {
    if (Data_Type* const By_User = Parser.Unary_Operator_Result(Context, Op, Operand.Type)) {
      return {By_User, true, nullptr};
    }
    return Operand;
  }
  void Close_Term() {
    Typing.Term = Combine(Typing.Multiplying, Multiplying_At, Typing.Term, Typing.Factor);
    Typing.Multiplying = Kind::ERROR;
    Typing.In_Exponent = false;
  }
  // The term before a binary adding operator or the end: a leading sign
  // applies to the whole first term.
  void Close_Adding_Operand() {
    Close_Term();
    if (Typing.Sign != Kind::ERROR) {
      Typing.Term = Apply(Typing.Sign, Typing.Term);
      Typing.Sign = Kind::ERROR;
    }
  }
  // A primary of the type Type; Homographs: the first homograph of the call
  // it is, alone (else null).
  void Operand(Data_Type* Type, Data_Type* Homographs = nullptr) {
    if (!Typing.In_Exponent) {
      Typing.Factor = {Type, false, Homographs};
      if (Typing.Unary != Kind::ERROR) {
        Typing.Factor = Apply(Typing.Unary, Typing.Factor);
        Typing.Unary = Kind::ERROR;
      }
    }
  }
  // Whether a binary operator waits for its right operand outside an
  // exponent.
  bool Operator_Pending() const {
    return !Typing.In_Exponent && (Typing.Multiplying != Kind::ERROR || Typing.Adding != Kind::ERROR);
  }
  // The types the declarations of the pending binary operator ask for of
  // its right operand, given the left operand's type (none while the left
  // operand's type is unknown or universal, and in an exponent).
  std::vector<Data_Type*> Asked_Of_Right_Operand() {
    const Kind Op = Typing.Multiplying != Kind::ERROR ? Typing.Multiplying : Typing.Adding;
    if (Op == Kind::ERROR || Typing.In_Exponent) {
      return {};
    }
    Data_Type* const Left = Typing.Multiplying != Kind::ERROR ? Typing.Term.Type : Typing.Sum.Type;
    return Parser.Right_Operand_Types(Context.Region, Op, Left, Context.Expected_Type);
  }
  [[gnu::noinline]] void Read_Parenthesized_Operand();
  [[gnu::noinline]] Data_Type* Read_First_Name_Untyped(Lexical_Object* Name_First, Data_Type* Region);
  [[gnu::noinline]] void Read_Later_Name(Expression_Context& Local);
  // The simple expression, read from Start to the cursor, is of the type of
  // Whole: a call among homographs that decides it is the operand's
  // (Homographs_Of_Operand).
  void Decided_By(const Value& Whole) {
    if (Whole.Homographs != nullptr) {
      Parser.Call_First = Start;
      Parser.Call_End = Parser.Current;
      Parser.Call_Homographs = Whole.Homographs;
    }
  }
};

// The operands of the arithmetic operator Op at At, of no one type as first
// read (Left and Right; the right one ends at Current), read again: whether
// a declaration of Op takes both, Left and Right then their types.
Rules::Simple_Expression_Walk::Value Rules::Simple_Expression_Walk::Combine_Operator(Kind Op, const Pending& At,
                                                                                     Value Left, Value Right) {
  for (;;) {
    if (Left.Type != nullptr && Right.Type != nullptr) {
      if (Data_Type* const By_User = Parser.Operator_Result(Context, Op, Left.Type, Right.Type)) {
        return {By_User, true, nullptr};
      }
    }
    if (Op == Kind::AMPERSAND && Is_String_Like(Left.Type) && Is_String_Like(Right.Type)) {
      // An element of a character type joined to a string or to another
      // element makes an array of that type.
      Data_Type* Joined = String_Of_Element(Right.Type, Context.Expected_Type);
      if (Joined == nullptr) {
        Joined = String_Of_Element(Left.Type, Context.Expected_Type);
      }
      if (Joined != nullptr) {
        return {Joined, false, nullptr};
      }
    }
    Data_Type* const Common = Predefined_Result(Left.Type, Right.Type);
    if (Common != nullptr) {
      // Beside a literal the other operand decides the type.
      Data_Type* const Homographs = Data::Is<Data::Root_Type>(Right.Type)  ? Left.Homographs
                                    : Data::Is<Data::Root_Type>(Left.Type) ? Right.Homographs
                                                                           : nullptr;
      return {Common, false, Homographs};
    }
    // An operand that the working type gave no type (F (1) + Dark, beside
    // a "+" of an Integer and a Shade) is read again as one of differing
    // types is; "&" joins operands as below.
    if (Op == Kind::AMPERSAND || (Left.Type == nullptr && Right.Type == nullptr)) {
      if (Left.Type == nullptr || Right.Type == nullptr) {
        return {nullptr, false, nullptr};
      }
      if (First_Is_Name && Other_Operand == nullptr) {
        // A character joined by "&" asks for a string.
        Other_Operand = Data::Is_Compatible(Right.Type, Data::Root_Character_Type()) ? Data::Root_String_Type()
                                                                                      : Right.Type;
      }
      return {nullptr, false, nullptr};
    }
    // Only a call among homographs can be read as another type: operands
    // of one type each (an object, an indexed component) are not read
    // again, so a nest of them costs its length.
    if (At.Token == nullptr || Read_Again || Reading == nullptr ||
        (At.Left_Homographs == nullptr && Right.Homographs == nullptr)) {
      return {nullptr, false, nullptr};
    }
    if (!Operands_Again(Op, At, Left, Right)) {
      return {nullptr, false, nullptr};
    }
    Result = Left.Type;
  }
}

bool Rules::Simple_Expression_Walk::Operands_Again(Kind Op, const Pending& At, Value& Left, Value& Right) {
  Read_Again = true;
  Lexical_Object*& Current = Parser.Current;
  Lexical_Object* const End = Current;
  Lexical_Object* const Right_First = Next_Lexical(At.Token);
  Operand_Pair Pair{Start, At.Token, Right_First, Left.Type, At.Left_Homographs, Right.Type, Right.Homographs};
  Pair.Right_End = End;
  if (Parser.Operands_Of_One_Type(Context.Region, Op, Pair, &Rules::Parse_Simple_Expression, *Reading)) {
    Last_Operand_Type = Pair.Right;
    Left = {Pair.Left, false, nullptr};
    Right = {Pair.Right, false, nullptr};
    return true;
  }
  if (Pair.Taken_Back) {
    // No declaration of the operator takes both: the first reading stands.
    Current = Start;
    Parser.Operand_Stop = At.Token;
    Expression_Context First_Left = Context;
    Parser.Parse_Simple_Expression(First_Left);
    Current = Right_First;
    Parser.Operand_Stop = End;
    Expression_Context First_Right{Context.Region, Left.Type};
    Parser.Parse_Simple_Expression(First_Right);
  }
  Current = End;
  return false;
}

// A parenthesised primary: an aggregate after a binary operator takes the
// type the operator's declaration asks for of its right operand.
void Rules::Simple_Expression_Walk::Read_Parenthesized_Operand() {
  Data_Type* Asked = nullptr;
  for (Data_Type* const Each : Asked_Of_Right_Operand()) {
    const Data_Type* const Form = Data::Derivation_Root_Of(Each);
    if (!Data::Is<Data::Scalar_Type>(Form) && !Data::Is<Data::Access_Type>(Form)) {
      Asked = Each;  // no aggregate is of an elementary type
      break;
    }
  }
  if (Asked != nullptr && Begins_Aggregate(Parser.Current)) {
    Expression_Context Typed{Context.Region, Asked};
    Operand(Parser.Parse_Parenthesized_Primary(Typed));
  } else {
    Result = Parser.Parse_Parenthesized_Primary(Context);
    Operand(Result);
  }
}

// The first operand of an operator is not itself of the type the context
// expects: where no reading of it has that type, the operator's
// declarations decide (RM 8.6(22-24), 4.5), so it is read with none
// expected (Head (Buf, 1) & "y" is an Unbounded_String).
Data_Type* Rules::Simple_Expression_Walk::Read_First_Name_Untyped(Lexical_Object* Name_First, Data_Type* Region) {
  Reading->Take_Back();
  Parser.Current = Name_First;
  Expression_Context Untyped_Name{Region, nullptr};
  return Parser.Parse_Name_Primary(Untyped_Name, false);
}

// A name after the first primary, read expecting the working type.
void Rules::Simple_Expression_Walk::Read_Later_Name(Expression_Context& Local) {
  Lexical_Object*& Current = Parser.Current;
  Local.Expected_Type = Result;
  Lexical_Object* const Name_First = Current;
  std::optional<Tentative_Reading> Working;
  if (Operator_Pending()) {
    Working.emplace(Parser);
  }
  Last_Operand_Type = Parser.Parse_Name_Primary(Local, false);
  if (Working.has_value() && Last_Operand_Type == nullptr && Identifiers_Only(Name_First, Current)) {
    // A literal, or a name of several homographs, that is of no type the
    // working type gives takes the type the operator's declaration asks
    // for of it (T + Tue beside a "+" of a Time and a Day_Name): each such
    // type is tried once.
    Lexical_Object* const After = Current;
    std::vector<Data_Type*> Asked_Types = Asked_Of_Right_Operand();
    std::erase(Asked_Types, Result);
    for (Data_Type* const Each : Asked_Types) {
      Working->Take_Back();
      Current = Name_First;
      Expression_Context Asked{Local.Region, Each};
      Last_Operand_Type = Parser.Parse_Name_Primary(Asked, false);
      if (Last_Operand_Type != nullptr) {
        break;
      }
    }
    if (Last_Operand_Type == nullptr && !Asked_Types.empty()) {
      Working->Take_Back();
      Current = Name_First;
      Last_Operand_Type = Parser.Parse_Name_Primary(Local, false);
    }
    if (Current != After) {
      Parser.Internal_Failure("Parse_Simple_Expression", "an operand read again ended elsewhere");
    }
  }
  if (!Typing.In_Exponent) {
    Result = Literal_Takes(Result, Last_Operand_Type);
  }
  Operand(Last_Operand_Type, Parser.Homographs_Of_Operand(Name_First));
}

// ---------------------------------------------------------------------------
//   simple_expression ::= [ unary_adding_operator ] term { binary_adding_operator term }
//   term ::= factor { multiplying_operator factor }
//   factor ::= primary [ "**" primary ] | "abs" primary | "not" primary
// Driven by Expression_State_Table. Literals, "null", allocators and
// parenthesised primaries set the result wherever they stand; a name sets it
// only while it is unknown, else the name is read expecting the result and
// its type goes to Last_Operand_Type. The operands of an arithmetic operator
// decide each other (RM 4.5.3, 4.5.5, 8.6(22-24)): at the first operator
// whose left operand begins the expression with a name (after a sign or a
// unary operator too) and whose operands
// are of no one type, the two are read again with the types a declaration
// of the operator takes for both (Operands_Of_One_Type, each bounded by
// where it ended first), once per simple expression; the right operand of
// "**" is an Integer and its left one decides (RM 4.5.6). Where a call
// among homographs decides the whole's type, the relation around may read
// it again as another of their results (Decided_By).
// "&" may join an element on either side (RM 4.5.3): with no type expected,
// a first name joined to a later operand of another type has the whole read
// again expecting that operand's type (a string for a character).
// Reading stops at the token Operand_Stop held at the call, as at an end.
// Errors: SYNTAX_ERROR at a token where no operand or operator may stand;
// END_OF_FILE_ERROR when the list ends inside or right after the expression;
// the nesting and reading guards.
Data_Type* Rules::Parse_Simple_Expression(Expression_Context& Context) {
  Tentative_Reading* const Handed = Take_Handed_Reading();
  const Nesting Level(*this);
  Lexical_Object* const Stop = std::exchange(Operand_Stop, nullptr);
  Lexical_Object* const Start = Current;
  // Operands that begin with a name, or with a sign or a unary operator
  // before a name (which keeps its operand's type), may be read again:
  // what the first reading marked is then taken back.
  const Kind First_Kind = Direct_Kind();
  const bool Name_First = First_Kind == Kind::IDENTIFIER;
  std::optional<Tentative_Reading> Own_Reading;
  Tentative_Reading* const Reading =
      Name_First || ((First_Kind == Kind::PLUS || First_Kind == Kind::MINUS || First_Kind == Kind::IS_ABS ||
                      First_Kind == Kind::IS_NOT) &&
                     Next_Lexical(Start) != nullptr && Next_Lexical(Start)->Kind == Kind::IDENTIFIER)
          ? &Reading_Here(Handed, Own_Reading)
          : nullptr;
  Simple_Expression_Walk Walk(*this, Context, Start, Reading);
  Data_Type*& Result = Walk.Result;
  Operand_Typing& Typing = Walk.Typing;
  Expression_Context Local = Context;
  int State = 0;
  if (Name_First && Start != Stop) {
    // The first primary is a name: the table's first step, taken here.
    Walk.First_Is_Name = Context.Expected_Type == nullptr;
    Result = Parse_Name_Primary(Local, false);
    if (Local.Expected_Type != nullptr && Result == nullptr && Binary_Operator(Direct_Kind()) &&
        (Unknown_Name_First != Start || Unknown_Name_End != Current)) {
      Result = Walk.Read_First_Name_Untyped(Start, Local.Region);
    }
    Walk.Operand(Result, Homographs_Of_Operand(Start));
    State = Expression_State_Table[static_cast<int>(Kind::IDENTIFIER)].Next;
  }
  for (;;) {
    const Kind K = Stop != nullptr && Current == Stop ? Kind::SEMICOLON : Direct_Kind();
    const Transition T = Expression_State_Table[State * Kind_Count + static_cast<int>(K)];
    const int Before = State;
    State = T.Next;
    switch (T.Act) {
      case Action::Allocator:
        Result = Parse_Allocator(Context);
        Walk.Operand(Result);
        break;
      case Action::Parenthesized:
        if (Walk.Operator_Pending()) {
          Walk.Read_Parenthesized_Operand();
        } else {
          Result = Parse_Parenthesized_Primary(Context);
          Walk.Operand(Result);
        }
        break;
      case Action::Name:
        if (Result == nullptr) {
          Walk.First_Is_Name = false;
          Lexical_Object* const Name_First = Current;
          Result = Parse_Name_Primary(Local, false);
          Walk.Operand(Result, Homographs_Of_Operand(Name_First));
        } else {
          Walk.Read_Later_Name(Local);
        }
        break;
      case Action::Operator:
        if (Data::Is_Compatible(Result, Data::Root_Character_Type())) {
          Result = Data::Root_String_Type();
        }
        switch (Group_Of(K)) {
          case Group::Multiplying:
            Walk.Close_Term();
            Typing.Multiplying = K;
            Walk.Multiplying_At = {Typing.Adding == Kind::ERROR ? Current : nullptr, Typing.Term.Homographs};
            break;
          case Group::Sign:
          case Group::Concatenation:
            if (Before != 0) {  // a binary adding operator, not a leading sign
              Walk.Close_Adding_Operand();
              Typing.Sum = Walk.Combine(Typing.Adding, Walk.Adding_At, Typing.Sum, Typing.Term);
              Typing.Adding = K;
              Walk.Adding_At = {Current, Typing.Sum.Homographs};
            } else if (K != Kind::AMPERSAND) {
              Typing.Sign = K;
            }
            break;
          case Group::Unary:
            Typing.Unary = K;
            break;
          case Group::Power:
            Typing.In_Exponent = true;
            break;
          default:
            break;
        }
        Advance();
        break;
      case Action::Character: {
        // The literal of the expected type, or of the working type after
        // an operator; else a character of a predefined type, and a
        // string after another operand.
        auto* const Literal = static_cast<Character_Literal*>(Current);
        Advance();
        if (Data_Type* const Typed =
                Resolve_Character_Literal(Literal, Result == nullptr ? Local.Expected_Type : Result)) {
          Walk.Operand(Typed);
          Result = Typed;
          break;
        }
        Walk.Operand(Data::Root_Character_Type());
        Result = Result == nullptr ? Data::Root_Character_Type() : Data::Root_String_Type();
        break;
      }
      case Action::Integer:
        Advance();
        if (Result == nullptr) {
          Result = Data::Root_Integer_Type();
        } else if (!Typing.In_Exponent) {
          Result = Literal_Takes(Data::Root_Integer_Type(), Result);
        }
        Walk.Operand(Data::Root_Integer_Type());
        break;
      case Action::Real:
        Advance();
        if (Result == nullptr) {
          Result = Data::Root_Real_Type();
        } else if (!Typing.In_Exponent) {
          Result = Literal_Takes(Data::Root_Real_Type(), Result);
        }
        Walk.Operand(Data::Root_Real_Type());
        break;
      case Action::String:
        Advance();
        Result = Data::Root_String_Type();
        Walk.Operand(Result);
        break;
      case Action::Null:
        Advance();
        Result = Data::Root_Access_Type();
        Walk.Operand(Result);
        break;
      case Action::Error:
        Syntax_Error();
      case Action::Return: {
        // An operator of the user's that joins the outermost operands types
        // the whole; otherwise the working type stands.
        if (Typing.Adding == Kind::ERROR && Typing.Multiplying == Kind::ERROR && Typing.Sign == Kind::ERROR) {
          // No binary operator nor sign: the factor is the whole (nothing
          // was combined, so no other operand's type was asked for).
          Walk.Decided_By(Typing.Factor);
          return Typing.Factor.By_User ? Typing.Factor.Type : Result;
        }
        Walk.Close_Adding_Operand();
        const Simple_Expression_Walk::Value Whole =
            Walk.Combine(Typing.Adding, Walk.Adding_At, Typing.Sum, Typing.Term);
        Walk.Decided_By(Whole);
        if (Walk.Other_Operand != nullptr) {
          Reading->Take_Back();
          Current = Start;
          Expression_Context Typed{Context.Region, Walk.Other_Operand};
          return Parse_Simple_Expression(Typed);
        }
        // A string literal is of the string type "&" joins it to.
        return Whole.By_User || (Result == Data::Root_String_Type() && Whole.Type != nullptr &&
                                 Data::Is_Compatible(Whole.Type, Result))
                   ? Whole.Type
                   : Result;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The operand that begins at Start read a second time, expecting Expected;
// the cursor then returns where it was. Nothing of the first reading is
// undone. The operand's type.
Data_Type* Rules::Read_Operand_Again(Data_Type* Region, Lexical_Object* Start, Data_Type* Expected) {
  Lexical_Object* const After = Current;
  Current = Start;
  Expression_Context Typed{Region, Expected};
  Data_Type* const Type = Parse_Simple_Expression(Typed);
  Current = After;
  return Type;
}

// ---------------------------------------------------------------------------
//   relation ::= simple_expression [ relational_operator simple_expression ]
//              | simple_expression [ "not" ] "in" ( range | subtype_mark )
// The type expected of a relation is not its operands': before a relational
// operator the left operand is read with none expected, before "in" with
// the type of the range or subtype mark after it (read first, with none
// expected, then again once the left operand is read), none when that is
// unknown or a universal type. The right operand of a relational operator
// expects the left one's type. The operands decide each other (RM 4.5.2,
// 8.6): where the right operand is not of the type the left one gave (a
// literal is of a type of its class, RM 4.2; two enumeration types derived
// from one parent are two types, RM 3.4(1)), the operator is not the one of
// the left operand's type: the relation is read again from its first token
// with the types a declaration of the operator takes for both, and the
// marks of the first reading are taken back (Relation_Operands_Again). A
// left operand that is a character literal, alone or selected, and denotes
// no literal of the model is read again expecting the right operand's type
// ('+' = Op, P.'+' = Op: RM 4.2, 8.6). A
// left operand without a type, before a right operand with one, is read a
// second time from its first token expecting the right operand's type;
// the cursor then returns behind the right operand, and nothing of the
// first reading is undone. So for a membership test (RM 4.5.2(3)): where
// the range read after the left operand is not of the left operand's type
// (a range of character literals beside a function of several results),
// the test is read again, the left operand expecting the range's type
// (Membership_Operands_Again).
// Errors: SYNTAX_ERROR at the token after "not" when it is no "in";
// END_OF_FILE_ERROR when the list ends there; those of the range read
// first come before the left operand's.
Data_Type* Rules::Parse_Relation(Expression_Context& Context) {
  Tentative_Reading* const Handed = Take_Handed_Reading();
  Lexical_Object* const First = Current;
  Lexical_Object* const Operator = Context.Expected_Type != nullptr ? Relational_Operator_Ahead(First) : nullptr;
  Expression_Context Operands{Context.Region, nullptr};
  if (Operator != nullptr && Operator->Kind == Kind::IS_IN) {
    Operands.Expected_Type = Membership_Type(Context.Region, Next_Lexical(Operator));
  }
  Expression_Context& Left = Operator != nullptr ? Operands : Context;
  std::optional<Tentative_Reading> Own_Reading;
  Tentative_Reading& Reading = Reading_Here(Handed, Own_Reading);
  Handed_Reading_ = &Reading;
  Data_Type* const Result = Parse_Simple_Expression(Left);
  const Kind K = Direct_Kind();
  if (!Is_Relational_Operator(K) && K != Kind::IS_NOT && K != Kind::IS_IN) {
    return Result;
  }
  return Parse_Relation_Operator(Context, Left, First, Result, K, Reading);
}

// The rest of a relation whose left operand, from First, read in Left, is
// of the type Result and is followed by the relational operator, "not" or
// "in" K (at Current).
Data_Type* Rules::Parse_Relation_Operator(Expression_Context& Context, Expression_Context& Left, Lexical_Object* First,
                                          Data_Type* Result, Kind K, Tentative_Reading& Reading) {
  if (Is_Relational_Operator(K)) {
    Data_Type* const Left_Homographs = Homographs_Of_Operand(First);
    Lexical_Object* const Between = Current;
    Advance();
    Data_Type* Right_Type = nullptr;
    if (Result != nullptr) {
      Lexical_Object* const Right_First = Current;
      Expression_Context Right{Context.Region, Result};
      Right_Type = Last_Operand_Type = Parse_Simple_Expression(Right);
      // Only a call among homographs can be read as another type: operands
      // of one type each are not read again, so a nest of them costs its
      // length.
      Data_Type* const Right_Homographs = Homographs_Of_Operand(Right_First);
      if (const Character_Literal* const Literal = Unlinked_Character_Literal(First, Between)) {
        // A character literal, of no type that declares it, is of the right
        // operand's type when that one declares it (RM 4.2(3-4),
        // 8.6(22-24)): '+' = Op, P.'+' = Op. Read again expecting it.
        Data_Type* const Typed = Read_Operand_Again(Context.Region, First, Right_Type);
        if (Literal->Data != nullptr) {
          Result = Typed;
        }
      }
      if (!Of_Type(Right_Type, Result) && (Left_Homographs != nullptr || Right_Homographs != nullptr)) {
        Operand_Pair Pair{First, Between, Right_First, Result, Left_Homographs, Right_Type, Right_Homographs};
        std::tie(Result, Right_Type) = Relation_Operands_Again(Left, K, Pair, Reading);
      }
    } else {
      Lexical_Object* const Right_First = Current;
      Right_Type = Parse_Simple_Expression(Left);
      Data_Type* const Right_Homographs = Homographs_Of_Operand(Right_First);
      if (Right_Type != nullptr) {
        Result = Read_Operand_Again(Context.Region, First, Right_Type);
      }
      if (Result == nullptr && Right_Homographs != nullptr && Identifiers_Only(First, Between)) {
        // A left operand of several types, a name without lists (True, a
        // literal of Boolean and of a type derived from it), is of one of
        // the right operand's.
        Operand_Pair Pair{First, Between, Right_First, nullptr, Left_Homographs, Right_Type, Right_Homographs};
        std::tie(Result, Right_Type) = Relation_Operands_Again(Left, K, Pair, Reading);
      }
    }
    return Relation_Type(Context, K, Result, Right_Type);
  }
  if (K == Kind::IS_NOT) {
    Advance();
    Expect(Kind::IS_IN);
  }
  Advance();
  if (Result == nullptr) {
    Last_Operand_Type = Parse_Discrete_Range(Left);
  } else {
    Lexical_Object* const Range_First = Current;
    Expression_Context Range{Context.Region, Result};
    Data_Type* const Range_Type = Last_Operand_Type = Parse_Discrete_Range(Range);
    if (Range_Type != nullptr && !Data::Types_Match(Result, Range_Type, nullptr)) {
      Reading.Take_Back();
      Membership_Operands_Again(Left, First, Range_First, Range_Type);
    }
  }
  return Data::Boolean_Type();
}

void Rules::Membership_Operands_Again(Expression_Context& Left, Lexical_Object* First, Lexical_Object* Range_First,
                                      Data_Type* Range_Type) {
  Data_Type* const Region = Left.Region;
  auto Read_Range = [&](Data_Type* Left_Type) {
    Current = Range_First;
    Expression_Context Range{Region, Left_Type};
    Last_Operand_Type = Parse_Discrete_Range(Range);
  };
  {
    Tentative_Reading Again(*this);
    Current = First;
    Expression_Context Typed{Region, Range_Type};
    Data_Type* const Left_Type = Parse_Simple_Expression(Typed);
    if (Left_Type != nullptr && Data::Types_Match(Left_Type, Range_Type, nullptr)) {
      Read_Range(Left_Type);
      return;
    }
    Again.Take_Back();
  }
  // No type of the left operand is the range's: the first reading stands.
  Current = First;
  Read_Range(Parse_Simple_Expression(Left));
}

Data_Type* Rules::Homographs_Of_Operand(const Lexical_Object* First) const {
  return Call_First == First && Call_End == Current ? Call_Homographs : nullptr;
}

bool Rules::Operands_Of_One_Type(Data_Type* Region, Kind K, Operand_Pair& Pair,
                                 Data_Type* (Rules::*Read)(Expression_Context&), Tentative_Reading& First_Reading) {
  // The types a declaration of the operator takes for the left and the
  // right operand; a null right one: the left operand's type as it reads.
  // The operands of a predefined operator are of one type (RM 4.5.1(2-3),
  // 4.5.2(7-9), 8.6(22-24)): the right operand's as it read, or a result of
  // either operand's homographs (E and F, of E and F returning Off, No and
  // Bit, are Bits); a function of the user's takes its parameters' (">"
  // (L : Integer; R : Float) takes Lvl (1) > 2.0 with the Integer Lvl).
  // The first reading's type is no candidate: it was read.
  std::vector<std::pair<Data_Type*, Data_Type*>> Tries;
  auto Add = [&](Data_Type* Left, Data_Type* Right) {
    if (Left == nullptr || (Right == nullptr && Of_Type(Left, Pair.Left) && Of_Type(Pair.Left, Left))) {
      return;
    }
    for (const auto& [L, R] : Tries) {
      if (L == Left && R == Right) {
        return;
      }
    }
    Tries.emplace_back(Left, Right);
  };
  auto Add_Results = [&](Data_Type* Homographs) {
    Data::Cycle_Guard::First_Along("Operands_Of_One_Type", "overload", Homographs, Data::Overload_Of,
                                   [&](Data_Type* Each) {
                                     if (const Data::Profile* const P = Data::Profile_Of(Each)) {
                                       Add(P->Result, nullptr);
                                     }
                                     return false;
                                   });
  };
  Add(Pair.Right, nullptr);
  Add_Results(Pair.Left_Homographs);
  Add_Results(Pair.Right_Homographs);
  if (Region != nullptr && K != Kind::IS_THEN && K != Kind::IS_ELSE) {
    Operator_Symbol Symbol(Operator_Designator(K), 0);
    Data_Type* const First = Visible_Declaration(Region, Symbol);
    auto Add_Profile = [&](Data_Type* Each) {
      const Data::Profile* const P = Operator_Profile(Each);
      if (P == nullptr || P->Count != 2 || P->Result == nullptr) {
        return false;
      }
      const Data::Object* const Left = Data::Parameter_At(P, 1);
      const Data::Object* const Right = Data::Parameter_At(P, 2);
      if (Left != nullptr && Right != nullptr && Right->Type != nullptr) {
        Add(Left->Type, Right->Type);
      }
      return false;
    };
    if (First != nullptr && (Data::Is<Data::Formal_Subprogram>(First) || Data::Is_Subprogram_Like(First))) {
      Data::Cycle_Guard::First_Along("Operands_Of_One_Type", "overload", First, Operator_Overload, Add_Profile);
    }
    Use_Type_Operators("Operands_Of_One_Type", Region, Symbol, Add_Profile);
  }
  if (Tries.empty()) {
    return false;
  }
  First_Reading.Take_Back();
  Pair.Taken_Back = true;
  for (const auto& [Left, Right] : Tries) {
    Tentative_Reading Again(*this);
    Current = Pair.Left_First;
    Expression_Context Left_Operand{Region, Left};
    Operand_Stop = Pair.Operator;
    Data_Type* const Left_Type = (this->*Read)(Left_Operand);
    if (Current == Pair.Operator && Of_Type(Left_Type, Left)) {
      Current = Pair.Right_First;
      Data_Type* const Wanted = Right != nullptr ? Right : Left_Type;
      Expression_Context Right_Operand{Region, Wanted};
      Operand_Stop = Pair.Right_End;
      Data_Type* const Right_Type = (this->*Read)(Right_Operand);
      if (Of_Type(Right_Type, Wanted) && (Pair.Right_End == nullptr || Current == Pair.Right_End)) {
        Pair.Left = Left_Type;
        Pair.Right = Right_Type;
        return true;
      }
    }
    Again.Take_Back();
  }
  return false;
}

std::pair<Data_Type*, Data_Type*> Rules::Relation_Operands_Again(Expression_Context& Left, Kind K, Operand_Pair& Pair,
                                                                 Tentative_Reading& First_Reading) {
  Lexical_Object* const End = Current;
  if (Operands_Of_One_Type(Left.Region, K, Pair, &Rules::Parse_Simple_Expression, First_Reading)) {
    Last_Operand_Type = Pair.Right;
    return {Pair.Left, Pair.Right};
  }
  if (!Pair.Taken_Back) {
    Current = End;
    return {Pair.Left, Pair.Right};
  }
  // No declaration of the operator takes the operands' types (an operand
  // denotes nothing, say): the first reading stands.
  Current = Pair.Left_First;
  Data_Type* const Left_Type = Parse_Simple_Expression(Left);
  Current = Pair.Right_First;
  Expression_Context Right_Operand{Left.Region, Left_Type};
  Last_Operand_Type = Parse_Simple_Expression(Right_Operand);
  return {Left_Type, Last_Operand_Type};
}

// Whether the range or subtype mark that begins at Start holds no "(" before
// its end (a "then", "loop", ";", ")", ",", "and", "or", "=>" or any other
// word that no range holds): no call or index whose reading without an
// expected type could choose among homographs.
bool Rules::Reads_No_Call(const Lexical_Object* Start) {
  for (const Lexical_Object* Each = Start; Each != nullptr; Each = Next_Lexical(Each)) {
    switch (Each->Kind) {
      case Kind::LEFT_PARENTHESIS:
        return false;
      case Kind::IDENTIFIER:
      case Kind::CHARACTER_LITERAL:
      case Kind::INTEGER_LITERAL:
      case Kind::REAL_LITERAL:
      case Kind::STRING_LITERAL:
      case Kind::PERIOD:
      case Kind::APOSTROPHE:
      case Kind::ATTRIBUTE:
      case Kind::IS_RANGE:
      case Kind::IS_ALL:
      case Kind::RANGE_DELIMITER:
      case Kind::PLUS:
      case Kind::MINUS:
      case Kind::ASTERISK:
      case Kind::SLASH:
      case Kind::AMPERSAND:
      case Kind::EXPONENTIATION:
      case Kind::IS_MOD:
      case Kind::IS_REM:
      case Kind::IS_ABS:
        continue;
      default:
        return true;
    }
  }
  return true;
}

// The type of the range or subtype mark of a membership test that begins at
// Start, read with none expected (the cursor then returns where it was, and
// what the reading marked is taken back: functions without parameters of
// several results, L .. R, are taken by the reading after the left operand);
// null when it has none or a universal one (a range of literals alone),
// when the list ends before it, when it holds a call or an index
// (Reads_No_Call: the left operand is then read with none expected, and the
// range with its type), and inside a range so read ahead: the memberships
// nested in it are not read ahead again (each level would double the
// readings of the levels inside it), only when the range is read after its
// left operand.
Data_Type* Rules::Membership_Type(Data_Type* Region, Lexical_Object* Start) {
  if (Start == nullptr || In_Membership_Range || !Reads_No_Call(Start)) {
    return nullptr;
  }
  const Scoped_Value<bool> Ahead(In_Membership_Range, true);
  Tentative_Reading Ahead_Reading(*this);
  Data_Type* const Type = Restoring_Look_Ahead([&] {
    Current = Start;
    Expression_Context Untyped{Region, nullptr};
    return Parse_Discrete_Range(Untyped);
  });
  Ahead_Reading.Take_Back();
  return Data::Is<Data::Root_Type>(Type) ? nullptr : Type;
}

// A relation is a Boolean, but where another type is expected: an operator
// of the user's declared with that result type, whose parameters take the
// operands (an operand of unknown type takes any), gives it; that operator
// is marked used. Without one, Boolean. Where Boolean is expected, an
// operand of a formal type marks the operator that takes the operands used
// (a formal subprogram "<" of the generic).
Data_Type* Rules::Relation_Type(Expression_Context& Context, Kind K, Data_Type* Left, Data_Type* Right) {
  Data_Type* const Expected = Context.Expected_Type;
  Data_Type* const Boolean = Data::Boolean_Type();
  if (Expected == nullptr || Data::Types_Match(Expected, Boolean, nullptr)) {
    // A formal type's operator is the generic's formal subprogram (no
    // predefined one there, "=" aside): marked used.
    if (Data::Is<Data::Formal_Type>(Data::Full_Type_Of(Left)) ||
        Data::Is<Data::Formal_Type>(Data::Full_Type_Of(Right))) {
      Infix_Operator(Context.Region, K, Left, Right, Boolean, false);
    }
    return Boolean;
  }
  Data_Type* const Chosen = Infix_Operator(Context.Region, K, Left, Right, Expected, false);
  return Chosen == nullptr ? Boolean : Operator_Profile(Chosen)->Result;
}

Data_Type* Rules::Operator_Result(Expression_Context& Context, Kind K, Data_Type* Left, Data_Type* Right) {
  Data_Type* const Chosen =
      Infix_Operator(Context.Region, K, Left, Right, Context.Expected_Type, !Predefined_Takes(K, Left, Right));
  return Chosen == nullptr ? nullptr : Operator_Profile(Chosen)->Result;
}

Data_Type* Rules::Unary_Operator_Result(Expression_Context& Context, Kind K, Data_Type* Operand) {
  // A unary operator calls a function of its designator with one parameter
  // (RM 4.5, 6.6), a generic's formal one among them (RM 12.6); the
  // predefined operators take numeric operands ("not": Boolean ones).
  if (Context.Region == nullptr || Operand == nullptr) {
    return nullptr;
  }
  Operator_Symbol Symbol(Operator_Designator(K), 0);
  Data_Type* const First = Visible_Declaration(Context.Region, Symbol);
  const bool Predefined = K == Kind::IS_NOT ? Takes_Logical_Operators(Operand) : Is_Numeric(Operand);
  Data_Type* const Expected = Context.Expected_Type;
  // As for a binary operator: one that takes the operand only as a type
  // derived from its parameter's specific type after every other; then a
  // result of the expected type first, then the nearest operand, then the
  // first in chain order.
  Data_Type* Chosen = nullptr;
  std::tuple<bool, bool, std::int32_t> Chosen_Rank{};
  Operator_Candidates(
      "Unary_Operator_Result", Context.Region, Symbol, First, [&](Data_Type* Candidate) {
        const Data::Profile* const P = Operator_Profile(Candidate);
        if (P == nullptr || P->Count != 1 || P->Result == nullptr) {
          return false;
        }
        const std::int32_t Distance = Data::Acceptance_Distance(Operand, Data::Parameter_At(P, 1), nullptr);
        if (Distance < 0) {
          return false;
        }
        const bool Other_Result = Expected == nullptr || !Data::Types_Match(P->Result, Expected, nullptr);
        const std::tuple<bool, bool, std::int32_t> Each{Distance > 0 && !Data::Is_Class_Wide_At(P, 1),
                                                        Other_Result, Distance};
        if (Chosen == nullptr || Each < Chosen_Rank) {
          Chosen = Candidate;
          Chosen_Rank = Each;
        }
        return Distance == 0 && !Other_Result;
      });
  if (Chosen == nullptr || (std::get<1>(Chosen_Rank) && Predefined)) {
    return nullptr;
  }
  Set_Operator_Used(Chosen);
  return Operator_Profile(Chosen)->Result;
}

std::vector<Data_Type*> Rules::Right_Operand_Types(Data_Type* Region, Kind K, Data_Type* Left, Data_Type* Expected) {
  std::vector<Data_Type*> Wanted;
  std::vector<Data_Type*> Others;
  if (Region == nullptr || Left == nullptr || Data::Is<Data::Root_Type>(Left)) {
    return Wanted;
  }
  Operator_Symbol Symbol(Operator_Designator(K), 0);
  Data_Type* const First = Visible_Declaration(Region, Symbol);
  Operator_Candidates(
      "Right_Operand_Types", Region, Symbol, First, [&](Data_Type* Candidate) {
        const Data::Profile* const P = Operator_Profile(Candidate);
        if (P == nullptr || P->Count != 2 || P->Result == nullptr ||
            Data::Acceptance_Distance(Left, Data::Parameter_At(P, 1), nullptr) < 0) {
          return false;
        }
        const Data::Object* const Formal = Data::Parameter_At(P, 2);
        Data_Type* const Right = Formal != nullptr ? Formal->Type : nullptr;
        auto& Into = Expected == nullptr || Data::Types_Match(P->Result, Expected, nullptr) ? Wanted : Others;
        if (Right != nullptr && std::find(Wanted.begin(), Wanted.end(), Right) == Wanted.end() &&
            std::find(Others.begin(), Others.end(), Right) == Others.end()) {
          Into.push_back(Right);
        }
        return false;
      });
  Wanted.insert(Wanted.end(), Others.begin(), Others.end());
  return Wanted;
}

Data_Type* Rules::Infix_Operator(Data_Type* Region, Kind K, Data_Type* Left, Data_Type* Right, Data_Type* Expected,
                                 bool Any_Result) {
  if (Region == nullptr || (Expected == nullptr && !Any_Result)) {
    return nullptr;
  }
  Operator_Symbol Symbol(Operator_Designator(K), 0);
  // A formal subprogram of an enclosing generic ("with function "+" (L, R :
  // Item) return Item") is one of the functions, its homographs along its
  // own chain (Operator_Candidates).
  Data_Type* const First = Visible_Declaration(Region, Symbol);

  // How far an operand's type is from a parameter's (Data::Acceptance_Distance):
  // 0 for its own type or an unknown operand, below 0 when it does not fit.
  auto Distance_Of = [](const Data::Profile* P, std::int32_t Position, const Data_Type* Operand) {
    return Operand == nullptr ? 0 : Data::Acceptance_Distance(Operand, Data::Parameter_At(P, Position), nullptr);
  };
  // A homograph that takes an operand only as a type derived from its
  // parameter's specific type ranks after every one that takes the operands
  // as their own types (or as their class), whatever the results: the
  // derived type's own operator, declared or inherited, is the one called.
  // Then a result of the expected type before another, then the nearer,
  // then the first in chain order.
  struct Rank {
    bool Derived;
    bool Other_Result;
    std::int32_t Distance;
    auto operator<=>(const Rank&) const = default;
  };
  Data_Type* Chosen = nullptr;
  Rank Chosen_Rank{};
  Operator_Candidates(
      "Infix_Operator", Region, Symbol, First, [&](Data_Type* Candidate) {
        const Data::Profile* const P = Operator_Profile(Candidate);
        if (P == nullptr || P->Count != 2 || P->Result == nullptr) {
          return false;
        }
        const std::int32_t Left_Distance = Distance_Of(P, 1, Left);
        const std::int32_t Right_Distance = Distance_Of(P, 2, Right);
        if (Left_Distance < 0 || Right_Distance < 0) {
          return false;
        }
        const std::int32_t Distance = Left_Distance + Right_Distance;
        const bool Derived = (Left_Distance > 0 && !Data::Is_Class_Wide_At(P, 1)) ||
                             (Right_Distance > 0 && !Data::Is_Class_Wide_At(P, 2));
        const Rank Each{Derived, Expected == nullptr || !Data::Types_Match(P->Result, Expected, nullptr),
                        Distance};
        if (Chosen == nullptr || Each < Chosen_Rank) {
          Chosen = Candidate;
          Chosen_Rank = Each;
        }
        return Each.Distance == 0 && !Each.Other_Result;
      });
  if (Chosen != nullptr && Chosen_Rank.Other_Result && !Any_Result) {
    Chosen = nullptr;
  }
  if (Chosen != nullptr) {
    Set_Operator_Used(Chosen);
  }
  return Chosen;
}

// ---------------------------------------------------------------------------
//   expression ::= relation { "and" relation } | relation { "and" "then" relation }
//                | relation { "or" relation } | relation { "or" "else" relation }
//                | relation { "xor" relation }
// The result is the last relation's; the later relations expect the first
// one's type (RM 4.5.1: the operands are of one type). Where the second is
// not of it, the first two are read again with the types a declaration of
// the operator takes for both (Operands_Of_One_Type). A chain continues
// only with its own operator; another operator word ends the expression
// for the caller.
// Errors: inside an "and then" / "or else" chain, SYNTAX_ERROR at the token
// after "and" / "or" that is no "then" / "else" (END_OF_FILE_ERROR when none
// is left).
Data_Type* Rules::Parse_Expression(Expression_Context& Context) {
  const Nesting Level(*this);
  No_Name_Seen = true;
  Lexical_Object* const First = Current;
  Tentative_Reading Reading(*this);
  Handed_Reading_ = &Reading;
  Data_Type* const Result = Parse_Relation(Context);
  const Kind Chain = Direct_Kind();
  if (Chain != Kind::IS_AND && Chain != Kind::IS_OR && Chain != Kind::IS_XOR) {
    return Result;
  }
  return Parse_Logical_Chain(Context, First, Result, Chain, Reading);
}

// The rest of an expression whose first relation, from First, is of the
// type Result and is followed by the logical operator Chain (at Current).
Data_Type* Rules::Parse_Logical_Chain(Expression_Context& Context, Lexical_Object* First, Data_Type* Result,
                                      Kind Chain, Tentative_Reading& Reading) {
  Data_Type* const Left_Homographs = Homographs_Of_Operand(First);
  Lexical_Object* const Operator = Current;
  Advance();
  // The word that must follow each operator of a short-circuit chain.
  Kind Short_Circuit = Kind::ERROR;
  if (Chain == Kind::IS_AND && Current_Is(Kind::IS_THEN)) {
    Short_Circuit = Kind::IS_THEN;
  } else if (Chain == Kind::IS_OR && Current_Is(Kind::IS_ELSE)) {
    Short_Circuit = Kind::IS_ELSE;
  }
  if (Short_Circuit != Kind::ERROR) {
    Advance();
  }
  // The operands of a logical operator are of one type (RM 4.5.1): the
  // later relations expect the first one's (a condition is of any boolean
  // type, RM 5.3).
  Expression_Context Later = Context;
  if (Result != nullptr && !Data::Is<Data::Root_Type>(Result)) {
    Later.Expected_Type = Result;
  }
  // Where the second relation is not of the first one's type, the two are
  // read again with the types a declaration of the operator takes (E and F
  // of types derived from Boolean), and the later relations expect that.
  Lexical_Object* const Right_First = Current;
  Data_Type* Right = Parse_Relation(Later);
  Data_Type* const Right_Homographs = Homographs_Of_Operand(Right_First);
  if (Result != nullptr && !Of_Type(Right, Result) && (Left_Homographs != nullptr || Right_Homographs != nullptr)) {
    Operand_Pair Pair{First, Operator, Right_First, Result, Left_Homographs, Right, Right_Homographs};
    Lexical_Object* const End = Current;
    if (Operands_Of_One_Type(Context.Region, Short_Circuit != Kind::ERROR ? Short_Circuit : Chain, Pair,
                             &Rules::Parse_Relation, Reading)) {
      Result = Pair.Left;
      Right = Later.Expected_Type = Pair.Right;
    } else if (Pair.Taken_Back) {
      // No declaration of the operator takes both: the first reading
      // stands.
      Current = First;
      Parse_Relation(Context);
      Current = Right_First;
      Right = Parse_Relation(Later);
    } else {
      Current = End;
    }
  }
  // The chain is of its operands' one type: a literal's universal type
  // takes the other operands' (C and 1 is a Cents, RM 4.5.1, 8.6(24)).
  for (Result = Literal_Takes(Right, Result); Current_Is(Chain);) {
    Advance();
    if (Short_Circuit != Kind::ERROR) {
      Expect_And_Advance(Short_Circuit);
    }
    Result = Literal_Takes(Parse_Relation(Later), Result);
  }
  return Result;
}

}  // namespace Ada_95::Token::Parser
