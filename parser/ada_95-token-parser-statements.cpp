// Package Ada_95.Token.Parser: the rules of statements (chapter 5 of the Ada
// reference manual, with the delay and abort statements of chapter 9 and the
// exception handlers of chapter 11): statement sequences and handlers,
// simple and named statements, blocks, if, case and loop statements, exit,
// delay, abort, raise and return.
//
// The statements build no tree. What they leave in the model: a Block for
// each block statement, named loop, for loop and handler with a choice
// parameter (entered in no region: reached only through its Parent link and
// the Data of its name tokens), the loop parameters and choice parameters
// as Objects in those Blocks, and the links of the name tokens they resolve.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Statement sequences
//
//   sequence_of_statements ::= statement { statement }
//   statement ::= null_statement | assignment_statement | procedure_call
//               | entry_call | block_statement | if_statement
//               | case_statement | loop_statement | exit_statement
//               | return_statement | raise_statement | delay_statement
//               | abort_statement | accept_statement | select_statement
//               | pragma
//     dispatched on the statement's first token; an identifier followed by
//     ":" names a block or loop, any other identifier begins a simple
//     statement. A pragma counts as a statement.
//
// Ends, consuming nothing, at the first token that begins no statement
// ("end", "when", "else", "elsif", "or", "exception", "then", ...). Each
// statement is read one nesting level deeper, so nested statements reach
// the nesting limit at the first token of the statement past it.
//
// Errors: SYNTAX_ERROR at the first token when it begins no statement and
// Statement_Seen is False; NOT_IMPLEMENTED "Start_Label" at "<<", "Is_Goto"
// at "goto", "Is_Requeue" at "requeue"; SYNTAX_ERROR at a token other than
// ";" after "null"; END_OF_FILE_ERROR when no token is left; the
// statements' errors.

namespace {

// The token after Current is ":" (a statement name, a choice parameter);
// Current does not move. The end-of-file check first. No nesting level is
// taken: the look-ahead reads one token and calls no rule.
bool Colon_Follows(Rules& P) {
  Lexical_Object* const Saved = P.Current;
  P.Advance();
  const bool Found = P.Current_Is(Kind::COLON);
  P.Current = Saved;
  return Found;
}

// How a statement is read: the row of the dispatch for the kind of its first
// token, null for a kind that begins no statement.
using Statement_Row = void (*)(Rules& P, Data::Unit_Type* Region);

Statement_Row Row_Of(Lexeme_Kind First) {
  switch (First) {
    case Kind::IS_NULL:
      return [](Rules& P, Data::Unit_Type*) {
        P.Advance();
        P.Expect_And_Advance(Kind::SEMICOLON);
      };
    case Kind::IDENTIFIER:
      return [](Rules& P, Data::Unit_Type* Region) {
        if (Colon_Follows(P)) {
          P.Parse_Named_Statement(Region);
        } else {
          P.Parse_Simple_Statement(Region);
        }
      };
    case Kind::IS_BEGIN:
    case Kind::IS_DECLARE:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Block_Statement(Region, nullptr); };
    case Kind::IS_IF:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_If_Statement(Region); };
    case Kind::IS_CASE:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Case_Statement(Region); };
    case Kind::IS_LOOP:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Loop_Statement(Region, false); };
    case Kind::IS_WHILE:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_While_Loop(Region, false); };
    case Kind::IS_FOR:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_For_Loop(Region, nullptr); };
    case Kind::IS_EXIT:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Exit_Statement(Region); };
    case Kind::IS_RETURN:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Return_Statement(Region); };
    case Kind::IS_RAISE:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Raise_Statement(Region); };
    case Kind::IS_DELAY:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Delay_Statement(Region); };
    case Kind::IS_ABORT:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Abort_Statement(Region); };
    case Kind::IS_ACCEPT:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Accept_Statement(Region); };
    case Kind::IS_SELECT:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Select_Statement(Region); };
    case Kind::IS_PRAGMA:
      return [](Rules& P, Data::Unit_Type* Region) { P.Parse_Pragma(Region); };
    case Kind::START_LABEL:
      return [](Rules& P, Data::Unit_Type*) { P.Not_Implemented("Start_Label"); };
    case Kind::IS_GOTO:
      return [](Rules& P, Data::Unit_Type*) { P.Not_Implemented("Is_Goto"); };
    case Kind::IS_REQUEUE:
      return [](Rules& P, Data::Unit_Type*) { P.Not_Implemented("Is_Requeue"); };
    default:
      return nullptr;
  }
}

}  // namespace

void Rules::Parse_Sequence_Of_Statements(Data::Unit_Type* Region, bool Statement_Seen) {
  for (bool Seen = Statement_Seen;; Seen = true) {
    const Statement_Row Row = Row_Of(Direct_Kind());
    if (Row == nullptr) {
      if (!Seen) {
        Syntax_Error();
      }
      return;
    }
    const Nesting Level(*this);
    Row(*this, Region);
  }
}

// ---------------------------------------------------------------------------
// Handled statements
//
//   handled_sequence_of_statements ::= sequence_of_statements
//                                      [ "exception" exception_handler { exception_handler } ]
//   exception_handler ::= "when" [ choice_parameter_specification ":" ]
//                         exception_choice { "|" exception_choice } "=>"
//                         sequence_of_statements
//   exception_choice ::= exception_name | "others"
//
// A handler with a choice parameter gets a nameless Block of its own
// (Data::New_Handler_Block) declaring the parameter; its statements are read
// in that Block, its choices in Region. "others" is recognised only as a
// handler's whole choice list, and no handler is read after it: a further
// "when" is left for the caller. Pragmas may stand before the first
// handler (the later ones are statements of the handler before them).
// Returns at the first token after the statements (of the last handler).
//
// Errors: SYNTAX_ERROR at the token after "exception" and its pragmas that
// is not "when", at the token after a choice parameter that is not ":", at
// a token after the choices that is not "=>" (so at "|" after "others");
// STYLE_ERROR at the choice parameter; END_OF_FILE_ERROR when no token is
// left; the pragmas' and sequences' errors.

void Rules::Parse_Handled_Statements(Data::Unit_Type* Region) {
  Parse_Sequence_Of_Statements(Region, false);
  if (!Current_Is(Kind::IS_EXCEPTION)) {
    return;
  }
  Advance();
  Parse_Pragmas(Region);
  Expect_And_Advance(Kind::IS_WHEN);
  while (Parse_Exception_Handler(Region)) {
    Advance();
  }
}

bool Rules::Parse_Exception_Handler(Data::Unit_Type* Region) {
  Data::Unit_Type* Handler_Region = Region;
  if (Colon_Follows(*this)) {
    Handler_Region = Data::New_Handler_Block(Parse_Defining_Identifier(), Region);
    Expect_And_Advance(Kind::COLON);
  }
  if (Current_Is(Kind::IS_OTHERS)) {
    Advance();
    Expect_And_Advance(Kind::ASSOCIATION);
    Parse_Sequence_Of_Statements(Handler_Region, false);
    return false;
  }
  Expression_Context Choices{Region, nullptr};
  for (;;) {
    Last_Operand_Type = Parse_Name(Choices, false, false);
    if (!Current_Is(Kind::VERTICAL_LINE)) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Kind::ASSOCIATION);
  Parse_Sequence_Of_Statements(Handler_Region, false);
  return Current_Is(Kind::IS_WHEN);
}

// ---------------------------------------------------------------------------
// Simple statements
//
//   assignment_statement ::= variable_name ":=" expression ";"
//   procedure_call_statement ::= procedure_name [ actual_parameter_part ] ";"
//   entry_call_statement ::= entry_name [ actual_parameter_part ] ";"
//     a call's arguments are read by the name rules, as part of the name
//
// The right side of an assignment is read expecting the target's type. When
// it yields a type that the target's is not compatible with (a target of no
// known type included), the statement is read a second time from its first
// token: the target expecting the right side's type, so that its names
// resolve against it and their tokens are linked anew; then the right side
// as the first time. A right side of no known type is never read again.
//
// Errors: SYNTAX_ERROR at the token after the name that is neither ":="
// nor ";", and at the token after the right side that is not ";";
// END_OF_FILE_ERROR when no token is left; the names' and expressions'
// errors.

void Rules::Parse_Simple_Statement(Data::Unit_Type* Region) {
  Lexical_Object* const Start = Current;
  Expression_Context Target_Context{Region, nullptr};
  Data_Type* const Target = Parse_Name_Primary(Target_Context, true);
  if (Current_Is(Kind::ASSIGNMENT)) {
    Advance();
    Expression_Context Value_Context{Region, Target};
    Data_Type* const Value = Parse_Expression(Value_Context);
    if (Value != nullptr && !Data::Is_Compatible(Value, Target)) {
      Current = Start;
      Expression_Context Second_Target{Region, Value};
      Parse_Name_Primary(Second_Target, true);
      if (Current_Is(Kind::ASSIGNMENT)) {
        Advance();
        Expression_Context Second_Value{Region, Target};
        Parse_Expression(Second_Value);
      }
    }
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Named statements
//
//   statement_identifier ":" ( block_statement | loop_statement )
//
// The statement name denotes the Block of the block or loop; it is entered
// in no region. A named "loop" or "while" loop is read in a Block of its
// own, born not used; a for loop makes its Block itself.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a token other
// than ":" after it, at a token after ":" that begins no block or loop;
// STYLE_ERROR at the name; END_OF_FILE_ERROR when no token is left; the
// block's and loops' errors.

void Rules::Parse_Named_Statement(Data::Unit_Type* Region) {
  Identifier* const Name = Parse_Defining_Identifier();
  Expect_And_Advance(Kind::COLON);
  switch (Direct_Kind()) {
    case Kind::IS_BEGIN:
    case Kind::IS_DECLARE:
      Parse_Block_Statement(Region, Name);
      return;
    case Kind::IS_LOOP:
      Parse_Loop_Statement(Data::New_Block(Name, Region), true);
      return;
    case Kind::IS_WHILE:
      Parse_While_Loop(Data::New_Block(Name, Region), true);
      return;
    case Kind::IS_FOR:
      Parse_For_Loop(Region, Name);
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Block statements
//
//   block_statement ::= [ block_statement_identifier ":" ]
//                       [ "declare" declarative_part ]
//                       "begin" handled_sequence_of_statements
//                       "end" [ block_identifier ] ";"
//
// The block's declarations and statements go into a Block of its own (also
// without "declare"). Under the styles TAVISH and TAVISH_95 the Block is
// born used (no unused-declaration report for a block), under the others not.
//
// Errors: SYNTAX_ERROR at a missing "begin" or "end"; the end designator's
// errors; END_OF_FILE_ERROR when no token is left; the parts' errors.

void Rules::Parse_Block_Statement(Data::Unit_Type* Region, Identifier* Name) {
  Data::Block* const Block = Data::New_Block(Name, Region);
  if (Style == Style_Kind::TAVISH || Style == Style_Kind::TAVISH_95) {
    Block->Used = true;
  }
  if (Current_Is(Kind::IS_DECLARE)) {
    Advance();
    Parse_Declarative_Part(Block, false);
  }
  Expect_And_Advance(Kind::IS_BEGIN);
  Parse_Handled_Statements(Block);
  Expect_And_Advance(Kind::IS_END);
  Parse_End_Designator(Block, Name != nullptr);
}

// ---------------------------------------------------------------------------
// The name after "end" of a block or loop
//
//   [ identifier ] ";"
//     the identifier when the block or loop is named, and then only
//
// The name is compared by identity (letter case ignored) and not checked
// for style; when it matches it denotes an end name of Declaration.
//
// Errors: DESIGNATOR_EXPECTED at a name other than the statement's;
// SYNTAX_ERROR at a token that is no identifier when Named (so at ";" of a
// named block or loop closed without its name), at a token other than ";"
// after it (so at the name that closes an unnamed block or loop);
// END_OF_FILE_ERROR when no token is left.

void Rules::Parse_End_Designator(Data_Type* Declaration, bool Named) {
  if (Named) {
    Identifier* const Designator = Expect_Identifier();
    if (!Data::Same_Name(Designator->Name, Declaration)) {
      Error(Error_Kind::DESIGNATOR_EXPECTED, Designator);
    }
    Data::New_End_Identifier(Designator, Declaration);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// If statements
//
//   if_statement ::= "if" condition "then" sequence_of_statements
//                    { "elsif" condition "then" sequence_of_statements }
//                    [ "else" sequence_of_statements ]
//                    "end" "if" ";"
//
// Every branch is read in Region. A condition is read expecting Boolean
// (so that a component's type chooses among functions whose results have
// it, as in an assignment); its type is not checked.
//
// Errors: SYNTAX_ERROR at a missing "then", "end", "if" or ";" (so at
// "elsif" after the "else" branch), at the token that ends a branch without
// a statement; END_OF_FILE_ERROR when no token is left; the conditions' and
// sequences' errors.

void Rules::Parse_If_Statement(Data::Unit_Type* Region) {
  do {
    Advance();
    Parse_Condition(Region);
    Expect_And_Advance(Kind::IS_THEN);
    Parse_Sequence_Of_Statements(Region, false);
  } while (Current_Is(Kind::IS_ELSIF));
  if (Current_Is(Kind::IS_ELSE)) {
    Advance();
    Parse_Sequence_Of_Statements(Region, false);
  }
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_IF);
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Parse_Condition(Data::Unit_Type* Region) {
  Expression_Context Context{Region, Data::Boolean_Type()};
  Last_Operand_Type = Parse_Expression(Context);
}

// ---------------------------------------------------------------------------
// Case statements
//
//   case_statement ::= "case" expression "is" case_statement_alternative
//                      { case_statement_alternative } "end" "case" ";"
//   case_statement_alternative ::= "when" discrete_choice_list "=>"
//                                  sequence_of_statements
//
// The selector is read with none expected, and again expecting the first
// choice's type where that is another (RM 5.4(4)). The choices are read
// expecting the selector's type; nothing checks their
// cover, overlap or staticness. No alternative is read after one whose
// choices hold "others". The statements are read in Region. Pragmas may
// stand before the first alternative (the later ones are statements of the
// alternative before them).
//
// Errors: SYNTAX_ERROR at a missing "is", "when", "=>", "end", "case" or
// ";" (so at a "when" after an "others" alternative); END_OF_FILE_ERROR when
// no token is left; the expressions', choices' and sequences' errors.

void Rules::Parse_Case_Statement(Data::Unit_Type* Region) {
  Advance();
  Lexical_Object* const Selector_First = Current;
  Expression_Context Selector_Context{Region, nullptr};
  Tentative_Reading Reading(*this);
  Data_Type* Selector = Parse_Expression(Selector_Context);
  if (Selector != nullptr && Current_Is(Kind::IS_IS) && Next_Is(Kind::IS_WHEN)) {
    // The selector is of the choices' type (RM 5.4(4), 8.6): where the
    // first choice, read ahead with none expected (its marks taken back),
    // is of another type, the selector is read again expecting that type
    // (functions of several results), and stands as first read when no
    // type of it matches.
    Lexical_Object* const Selector_End = Current;
    Tentative_Reading Ahead(*this);
    Data_Type* const Choice = Restoring_Look_Ahead([&] {
      Advance();
      Advance();
      Expression_Context Untyped{Region, nullptr};
      return Current_Is(Kind::IS_OTHERS) ? nullptr : Parse_Simple_Expression(Untyped);
    });
    Ahead.Take_Back();
    if (Choice != nullptr && !Data::Types_Match(Selector, Choice, nullptr)) {
      Reading.Take_Back();
      Tentative_Reading Again(*this);
      Current = Selector_First;
      Expression_Context Typed{Region, Choice};
      Data_Type* const Typed_Selector = Parse_Expression(Typed);
      if (Current == Selector_End && Data::Types_Match(Typed_Selector, Choice, nullptr)) {
        Selector = Typed_Selector;
      } else {
        Again.Take_Back();
        Current = Selector_First;
        Selector = Parse_Expression(Selector_Context);
      }
    }
  }
  Expect_And_Advance(Kind::IS_IS);
  Parse_Pragmas(Region);
  Expect_And_Advance(Kind::IS_WHEN);
  for (;;) {
    Expression_Context Choices{Region, Selector};
    const bool Others = Parse_Discrete_Choice_List(Choices);
    Expect_And_Advance(Kind::ASSOCIATION);
    Parse_Sequence_Of_Statements(Region, false);
    if (Others || !Current_Is(Kind::IS_WHEN)) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_CASE);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Loop statements
//
//   loop_statement ::= [ loop_statement_identifier ":" ]
//                      [ iteration_scheme ] "loop" sequence_of_statements
//                      "end" "loop" [ loop_identifier ] ";"
//   iteration_scheme ::= "while" condition
//                      | "for" defining_identifier "in" [ "reverse" ]
//                        discrete_subtype_definition
//
// Region is where the loop's statements are read: the enclosing region for
// an unnamed "loop" or "while" loop, the loop's Block for a named one (whose
// name is then Region's). A for loop always makes a Block of its own (named
// by Loop_Name, in no region) and declares its parameter there: an Object
// with a default, of the discrete subtype's type, or the first index
// subtype when that is an array type; "reverse" changes nothing.
//
// Errors: SYNTAX_ERROR at a missing "loop", "end", "in" or ";", at a loop
// parameter that is no identifier; STYLE_ERROR at the loop parameter; the
// end designator's errors; END_OF_FILE_ERROR when no token is left; the
// conditions', ranges' and sequences' errors.

void Rules::Parse_Loop_Statement(Data::Unit_Type* Region, bool Named) {
  Expect_And_Advance(Kind::IS_LOOP);
  Parse_Sequence_Of_Statements(Region, false);
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_LOOP);
  Parse_End_Designator(Region, Named);
}

void Rules::Parse_While_Loop(Data::Unit_Type* Region, bool Named) {
  Advance();
  Parse_Condition(Region);
  Parse_Loop_Statement(Region, Named);
}

void Rules::Parse_For_Loop(Data::Unit_Type* Region, Identifier* Loop_Name) {
  Data::Block* const Block = Data::New_Block(Loop_Name, Region);
  Advance();
  Identifier* const Parameter = Parse_Defining_Identifier();
  Expect_And_Advance(Kind::IS_IN);
  if (Direct_Kind() == Kind::IS_REVERSE) {
    Advance();
  }
  Data_Type* Type = Parse_Discrete_Subtype_Definition(Block);
  if (Data::Is<Data::Array_Type>(Type)) {
    const Data::Array_Definition* const Definition = static_cast<Data::Array_Type*>(Type)->Definition;
    Type = Definition != nullptr ? Definition->Parameter(1) : nullptr;
  }
  Data::New_Object(Parameter, Type, false, true, Block);
  Parse_Loop_Statement(Block, Loop_Name != nullptr);
}

// ---------------------------------------------------------------------------
// Exit statements
//
//   exit_statement ::= "exit" [ loop_name ] [ "when" condition ] ";"
//
// The loop name is read as any name in Region: a statement name is in no
// region, so it finds only a declaration of that name, if any. Nothing
// checks that the statement stands in a loop, nor the condition's type.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token
// is left; the name's and condition's errors.

void Rules::Parse_Exit_Statement(Data::Unit_Type* Region) {
  Advance();
  if (Direct_Kind() == Kind::IDENTIFIER) {
    Expression_Context Context{Region, nullptr};
    Last_Operand_Type = Parse_Name(Context, false, false);
  }
  if (Current_Is(Kind::IS_WHEN)) {
    Advance();
    Parse_Condition(Region);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Delay statements
//
//   delay_statement ::= "delay" [ "until" ] delay_expression ";"
//
// The form is not recorded; the expression's type is not checked.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token is
// left; the expression's errors (so at ";" of "delay ;").

void Rules::Parse_Delay_Statement(Data::Unit_Type* Region) {
  Advance();
  if (Direct_Kind() == Kind::IS_UNTIL) {
    Advance();
  }
  Expression_Context Context{Region, nullptr};
  Last_Operand_Type = Parse_Expression(Context);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Abort statements
//
//   abort_statement ::= "abort" task_name { "," task_name } ";"
//
// Nothing checks that the names denote tasks.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token is
// left; the names' errors (so at ";" of "abort ;").

void Rules::Parse_Abort_Statement(Data::Unit_Type* Region) {
  do {
    Last_Operand_Type = Parse_Next_Name(Region);
  } while (Direct_Kind() == Kind::COMMA);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Raise statements
//
//   raise_statement ::= "raise" [ exception_name ] ";"
//
// The name is resolved from Region outward and what it denotes is kept in
// Last_Operand_Type; nothing checks that it is an exception, nor that a
// raise without a name stands in a handler.
//
// Errors: SYNTAX_ERROR at a token other than ";" after the name (a "with",
// say); END_OF_FILE_ERROR when no token is left; the name's errors.

void Rules::Parse_Raise_Statement(Data::Unit_Type* Region) {
  Advance();
  if (Direct_Kind() != Kind::SEMICOLON) {
    Expression_Context Context{Region, nullptr};
    Last_Operand_Type = Parse_Name(Context, false, false);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Return statements
//
//   return_statement ::= "return" [ expression ] ";"
//
// The expression is read expecting the result type of the profile of the
// nearest enclosing subprogram body or declaration, renaming, use view,
// entry, accept statement or access-to-subprogram type (Data::Profile_Of,
// which passes blocks, loops, handlers, package and task bodies and generic
// subprogram renamings on to their Parent); with no such profile, or one
// without a result, no type is expected. Nothing checks the expression's
// presence or type against the profile.
//
// Errors: SYNTAX_ERROR at a token other than ";" after the expression;
// END_OF_FILE_ERROR when no token is left; the expression's errors.

void Rules::Parse_Return_Statement(Data::Unit_Type* Region) {
  const Data::Profile* const Profile = Data::Profile_Of(Region);
  Advance();
  if (Direct_Kind() != Kind::SEMICOLON) {
    Expression_Context Context{Region, Profile != nullptr ? Profile->Result : nullptr};
    Last_Operand_Type = Parse_Expression(Context);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

}  // namespace Ada_95::Token::Parser
