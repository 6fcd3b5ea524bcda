// Package Ada_95.Token.Parser: the rules of subprograms (chapter 6 of the
// Ada reference manual): parameter specifications and profiles, the frame of
// a subprogram body.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Parameter specifications
//
//   parameter_specification ::= defining_identifier_list ":"
//       ( [ null_exclusion ] access_definition | mode subtype_mark )
//       [ ":=" default_expression ]
//   mode ::= [ "in" ] | "in" "out" | "out"
//   null_exclusion ::= "not" "null"                  -- mode 2 only
//
// Current is the token before the names ("(" or ";", not tested) on entry;
// the first token after the specification on return. One Parameter per
// name, in order, each linked from its name and entered in no region; an
// access parameter's type is a new nameless access type designating the
// mark's type. The mode and a null exclusion are not recorded; the
// class-wide flag is the mark's (True, too, for a T'Class whose attribute
// the name rules read, an access parameter's "access T'Class" included:
// it designates the class, RM 3.10(12)), taken before a default is read.
//
// Errors: SYNTAX_ERROR at a missing ":", at a token after "not" other than
// "null", at a missing mark (Parse_Profile_Mark); the names' and the default
// expression's errors; END_OF_FILE_ERROR when no token is left. A mark that
// denotes no type gives parameters of no type and leaves its tokens to the
// caller.

Data::List Rules::Parse_Parameter_Specification(Data_Type* Region) {
  const Identifier_Array Names = Parse_Next_Defining_Identifier_List();
  Expect_And_Advance(Kind::COLON);
  if (Mode == 2 && Current_Is(Kind::IS_NOT)) {
    Advance();
    Expect_And_Advance(Kind::IS_NULL);
  }
  Data::Unit_Type* const Scope = &Needed<Data::Unit_Type>(Region, "Parse_Parameter_Specification");
  const bool Is_Access = Current_Is(Kind::IS_ACCESS);
  if (Is_Access) {
    Advance();
  } else {
    Parse_Mode();
  }
  Data_Type* Type = Parse_Profile_Mark(Region);
  // T'Class of a completed type: the name rules read the attribute, and
  // the mark leaves the flag False.
  const auto* const Read = Token::As<Attribute>(Previous_Lexical(Current));
  if (Type != nullptr && Read != nullptr && Read->Designator == Attribute_Kind::IS_CLASS) {
    Is_Class_Wide = true;
  }
  if (Is_Access) {
    Type = Data::New_Access_Type(nullptr, Scope, Type);
  }
  const bool Class_Wide = Is_Class_Wide;
  Expression_Context Context{Region, Type};
  const bool Has_Default = Parse_Default(Context);
  return Data::New_Parameters(Names, Type, Class_Wide, Has_Default, Scope);
}

// ---------------------------------------------------------------------------
// The marks of a profile
//
//   subtype_mark ::= name      -- of a parameter, of an access parameter,
//                              -- of a function's result (RM 6.1)
//
// The profile's marks are not optional: the mark is read by
// Parse_Subtype_Mark once its first token is found to be an identifier, as
// every name's is. A broken profile so ends the unit at its place whatever
// the body that follows (a generic's body, whose profile is matched against
// the generic's, included).
//
// Errors: SYNTAX_ERROR at a token that cannot begin the mark ("is" after
// "return", ")" after ":"); the mark's errors; END_OF_FILE_ERROR when no
// token is left.

Data_Type* Rules::Parse_Profile_Mark(Data_Type* Region) {
  if (Direct_Kind() != Kind::IDENTIFIER) {
    Syntax_Error();
  }
  return Parse_Subtype_Mark(Region);
}

// ---------------------------------------------------------------------------
// Modes (of parameters and formal objects)
//
//   mode ::= [ "in" ] | "in" "out" | "out"
//
// Errors: END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Mode() {
  if (Direct_Kind() == Kind::IS_IN) {
    Advance();
    if (Direct_Kind() == Kind::IS_OUT) {
      Advance();
    }
  } else if (Current->Kind == Kind::IS_OUT) {
    Advance();
  }
}

// ---------------------------------------------------------------------------
// Default expressions (of parameters, discriminants, components and formal
// objects)
//
//   [ ":=" default_expression ]
//
// Errors: the expression's.

bool Rules::Parse_Default(Expression_Context& Context) {
  if (!Current_Is(Kind::ASSIGNMENT)) {
    return false;
  }
  Advance();
  Last_Operand_Type = Parse_Expression(Context);
  return true;
}

// ---------------------------------------------------------------------------
// Parameter and result profiles
//
//   parameter_profile ::= [ formal_part ]
//   parameter_and_result_profile ::= [ formal_part ] "return" subtype_mark
//   formal_part ::= "(" parameter_specification { ";" parameter_specification } ")"
//
// Current is where a formal part may begin on entry; the token after ")"
// or after the result's mark on return. A new profile: the parameters in
// order and, for a function, the full type of the result's mark (subtypes
// and incomplete types reduced; none when it cannot be reduced). The profile
// records nothing class-wide; Is_Class_Wide is left as the result's mark set
// it.
//
// Errors: SYNTAX_ERROR at a missing ")" (so at a token a parameter's mark
// left unread) or "return", at a missing result mark; the specifications'
// errors; END_OF_FILE_ERROR when no token is left.

Data::Profile* Rules::Parse_Parameter_And_Result_Profile(Data_Type* Region, bool Is_Function) {
  Data::List Parameters;
  if (Direct_Kind() == Kind::LEFT_PARENTHESIS) {
    Parameters = Parse_Parameter_Specification(Region);
    while (Direct_Kind() == Kind::SEMICOLON) {
      Data::List::Append_List(Parse_Parameter_Specification(Region), Parameters);
    }
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  if (!Is_Function) {
    return Data::To_Profile(Parameters);
  }
  Expect_And_Advance(Kind::IS_RETURN);
  return Data::To_Function_Profile(Parameters, Data::Result_Type_Of(Parse_Profile_Mark(Region)));
}

// ---------------------------------------------------------------------------
// The start of a body (subprograms and packages)
//
//   "is" ( "separate" ";" | declarative_part )
//
// Errors: SYNTAX_ERROR at a missing "is", at a missing ";" after
// "separate"; END_OF_FILE_ERROR when no token is left.

bool Rules::Parse_Body_Declarations(Data::Unit_Type* Body) {
  Expect_And_Advance(Lexeme_Kind::IS_IS);
  if (Current_Is(Lexeme_Kind::IS_SEPARATE)) {
    Advance();
    Expect_And_Advance(Lexeme_Kind::SEMICOLON);
    return false;
  }
  Parse_Declarative_Part(Body, false);
  return true;
}

// ---------------------------------------------------------------------------
// Subprogram bodies
//
//   subprogram_body ::= ... "is" declarative_part "begin"
//                       handled_sequence_of_statements "end" [ designator ] ";"
//   subprogram_body_stub ::= ... "is" "separate" ";"
//
// Errors: SYNTAX_ERROR at a missing "is", "begin" or "end" (so at "null" of
// "is null" outside mode 2); the end name's errors; END_OF_FILE_ERROR where
// no token is left.

void Rules::Parse_Body_Part(Data::Unit_Type* Body) {
  if (!Parse_Body_Declarations(Body)) {
    return;
  }
  Expect_And_Advance(Lexeme_Kind::IS_BEGIN);
  Parse_Handled_Statements(Body);
  Expect_And_Advance(Lexeme_Kind::IS_END);
  Parse_End_Name(Body);
}

}  // namespace Ada_95::Token::Parser
