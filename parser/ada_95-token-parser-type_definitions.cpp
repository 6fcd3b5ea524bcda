// Package Ada_95.Token.Parser: the parts of type declarations that other
// rules share (chapter 3 of the Ada reference manual, with the components of
// protected units from chapter 9): discriminant parts, component
// declarations, access type definitions and array type definitions.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Discriminant parts
//
//   discriminant_part ::= [ "(" ( "<>" | discriminant_specification
//                                 { ";" discriminant_specification } ) ")" ]
//
// Nothing is consumed without "("; unknown discriminants give the empty
// list, as no discriminant part does.
//
// Errors: SYNTAX_ERROR at a missing ")" (so at a constraint after a
// discriminant's mark); the specifications' errors; END_OF_FILE_ERROR when
// no token is left.

Data::List Rules::Parse_Discriminant_Part(Data_Type* Region) {
  Data::List Discriminants;
  if (Direct_Kind() == Kind::LEFT_PARENTHESIS) {
    Advance();
    if (Current_Is(Kind::UNCONSTRAINED)) {
      Advance();
    } else {
      Discriminants = Parse_Discriminant_Specifications(Region);
    }
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  return Discriminants;
}

// ---------------------------------------------------------------------------
// Discriminant specifications
//
//   discriminant_specification { ";" discriminant_specification }
//   discriminant_specification ::= defining_identifier_list ":"
//       ( subtype_mark | access_definition ) [ ":=" default_expression ]
//
// Current is the first name on entry; the first token after the last
// specification on return. One Object per name, in order, linked from its
// name, Parent Region, in no region, used when it has a default. An access
// discriminant's type is a new nameless access type designating the mark's
// type (never a class-wide access type); the class-wide flag is the mark's.
// A mark takes no constraint here.
//
// Errors: SYNTAX_ERROR at a missing ":"; the names' and the defaults'
// errors; END_OF_FILE_ERROR when no token is left.

Data::List Rules::Parse_Discriminant_Specifications(Data_Type* Region) {
  Data::List Discriminants = Parse_Discriminant_Specification(Region);
  while (Current_Is(Kind::SEMICOLON)) {
    Advance();
    Data::List::Append_List(Parse_Discriminant_Specification(Region), Discriminants);
  }
  return Discriminants;
}

Data::List Rules::Parse_Discriminant_Specification(Data_Type* Region) {
  const Identifier_Array Names = Parse_Defining_Identifier_List();
  Expect_And_Advance(Kind::COLON);
  const bool Is_Access = Current_Is(Kind::IS_ACCESS);
  if (Is_Access) {
    Advance();
  }
  Data::Unit_Type* const Scope = &Needed<Data::Unit_Type>(Region, "Parse_Discriminant_Specification");
  Data_Type* const Mark = Parse_Subtype_Mark(Region);
  Data_Type* const Type = Is_Access ? Data::New_Access_Type(nullptr, Scope, Mark) : Mark;
  const bool Class_Wide = Is_Class_Wide;
  Expression_Context Context{Region, Type};
  const bool Has_Default = Parse_Default(Context);
  return Data::New_Components(Names, Type, Class_Wide, Has_Default, Scope);
}

// ---------------------------------------------------------------------------
// Record components
//
//   component_declaration ::= defining_identifier_list ":" component_definition
//                             [ ":=" default_expression ] ";"
//   component_definition ::= [ "aliased" ] subtype_indication
//
// Current is the first name on entry; the token after ";" on return. The
// subtype indication is read in the caller's Context (the record type
// expected); the default with the component type expected, or in the
// caller's Context when the type is unknown. One Object per name, in order,
// linked from its name, Parent Context.Region, in no region (the returned
// list only), used when it has a default; made only once ";" is there.
//
// Errors: SYNTAX_ERROR at a missing ":" or ";"; the names' and the
// default's errors; END_OF_FILE_ERROR when no token is left.

Data::List Rules::Parse_Component_Declaration(Expression_Context& Context) {
  const Identifier_Array Names = Parse_Defining_Identifier_List();
  Expect_And_Advance(Kind::COLON);
  Data_Type* const Type = Parse_Subtype_Indication(Context);
  const bool Class_Wide = Is_Class_Wide;
  Expression_Context Typed{Context.Region, Type};
  const bool Has_Default = Parse_Default(Type == nullptr ? Context : Typed);
  Expect_And_Advance(Kind::SEMICOLON);
  return Data::New_Components(Names, Type, Class_Wide, Has_Default,
                              &Needed<Data::Unit_Type>(Context.Region, "Parse_Component_Declaration"));
}

// ---------------------------------------------------------------------------
// Protected components
//
//   component_declaration ::= defining_identifier_list ":" component_definition
//                             [ ":=" default_expression ] ";"
//
// In the private part of a protected unit. Current is the first name on
// entry; the token after ";" on return. The subtype indication and the
// default are read in Region with no type expected beyond the component's.
// One Object per name, added to Region and linked from its name, unused;
// made before ";" is checked, so a missing ";" leaves them in Region.
//
// Errors: SYNTAX_ERROR at a missing ":" or ";"; the names' and the
// default's errors; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Protected_Component_Declaration(Data::Unit_Type* Region) {
  const Identifier_Array Names = Parse_Defining_Identifier_List();
  Expect_And_Advance(Kind::COLON);
  Expression_Context Context{Region, nullptr};
  Data_Type* const Type = Parse_Subtype_Indication(Context);
  const bool Class_Wide = Is_Class_Wide;
  Expression_Context Typed{Region, Type};
  const bool Has_Default = Parse_Default(Typed);
  Data::New_Objects(Names, Type, Class_Wide, Has_Default, Region);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Access type definitions
//
//   access_type_definition ::= access_to_object_definition
//                            | access_to_subprogram_definition
//   access_to_object_definition ::= "access" [ "all" | "constant" ] subtype_indication
//   access_to_subprogram_definition ::= "access" [ "protected" ] "procedure" parameter_profile
//                                     | "access" [ "protected" ] "function" parameter_and_result_profile
//
// Current is "access" on entry (not tested); the first token after the
// definition on return. Makes and declares (in Context.Region, named Name)
// an Access_Type designating the mark's type, a Class_Access_Type when the
// mark was class-wide, or an access-to-subprogram type holding the profile
// (its parameters marked used, except in the protected form). "all" and
// "constant" are not recorded; after them no mark need follow (the type
// designates nothing). No null exclusion in any mode.
//
// Errors: SYNTAX_ERROR at a token after "access" that begins none of the
// forms ("not" included), at a token after "protected" other than
// "procedure" or "function"; the profile's errors; END_OF_FILE_ERROR when no
// token is left.

Data_Type* Rules::Parse_Access_Type_Definition(Identifier* Name, Expression_Context& Context) {
  Advance();
  Data::Unit_Type* const Scope = &Needed<Data::Unit_Type>(Context.Region, "Parse_Access_Type_Definition");
  switch (Direct_Kind()) {
    case Kind::IDENTIFIER:
      break;
    case Kind::IS_CONSTANT:
    case Kind::IS_ALL:
      Advance();
      break;
    case Kind::IS_PROTECTED: {
      Advance();
      if (Direct_Kind() != Kind::IS_PROCEDURE && Current->Kind != Kind::IS_FUNCTION) {
        Syntax_Error();
      }
      const bool Is_Function = Current->Kind == Kind::IS_FUNCTION;
      Advance();
      return Data::New_Protected_Subprogram_Access_Type(
          Name, Scope, Parse_Parameter_And_Result_Profile(Context.Region, Is_Function));
    }
    case Kind::IS_PROCEDURE:
    case Kind::IS_FUNCTION: {
      const bool Is_Function = Current->Kind == Kind::IS_FUNCTION;
      Advance();
      return Data::New_Subprogram_Access_Type(
          Name, Scope, Data::Profile_Used(Parse_Parameter_And_Result_Profile(Context.Region, Is_Function)));
    }
    default:
      Syntax_Error();
  }
  Data_Type* const Designated = Parse_Subtype_Mark_And_Constraint(Context);
  if (Is_Class_Wide) {
    return Data::New_Class_Access_Type(Name, Scope, Designated);
  }
  return Data::New_Access_Type(Name, Scope, Designated);
}

// ---------------------------------------------------------------------------
// Array type definitions
//
//   array_type_definition ::= "array" "(" index_position { "," index_position } ")"
//                             "of" component_definition
//   index_position ::= subtype_mark "range" "<>"          -- index_subtype_definition
//                    | discrete_subtype_definition
//
// Current is "array" on entry (not tested); the first token after the
// component's subtype indication on return. Returns a new definition: the
// index types in order (none for a position whose type cannot be told,
// still counted) and the component type; constrained and unconstrained
// arrays give the same record. A position that begins with the name of a
// type is a mark ("range" "<>", or a constraint), or the lower bound of a
// range when ".." follows (the upper bound read against the name's type);
// any other position is read again from its first token as a range.
//
// Errors: SYNTAX_ERROR at a missing "(", ")" or "of", at the token after a
// type name that "<>" follows when it is not "range"; the positions' and the
// component's errors; END_OF_FILE_ERROR when no token is left.

Data::Array_Definition* Rules::Parse_Array_Type_Definition(Data_Type* Region) {
  Data::List Indexes;
  Advance();
  Expect_And_Advance(Kind::LEFT_PARENTHESIS);
  for (;;) {
    Lexical_Object* const Start = Current;
    Data_Type* Index = nullptr;
    if (Direct_Kind() == Kind::IDENTIFIER) {
      Expression_Context Names{Region, nullptr};
      Index = Parse_Name(Names, false, false);
    }
    const bool Is_Mark = Direct_Kind() != Kind::APOSTROPHE && Is_Type(Index);
    Expression_Context Of_Index{Region, Index};
    if (Is_Mark) {
      Lexical_Object* const Noted = Current;
      Advance();
      const bool Box_Follows = Current_Is(Kind::UNCONSTRAINED);
      Current = Noted;
      if (Box_Follows) {
        Expect_And_Advance(Kind::IS_RANGE);
        Expect_And_Advance(Kind::UNCONSTRAINED);
      } else if (Current_Is(Kind::RANGE_DELIMITER)) {
        Advance();
        Last_Operand_Type = Parse_Simple_Expression(Of_Index);
      } else {
        Conditional_Constraint(Of_Index);
      }
    } else {
      Current = Start;
      Expression_Context Untyped{Region, nullptr};
      Index = Parse_Range(Untyped);
      Expression_Context Untyped_Constraint{Region, nullptr};
      Conditional_Constraint(Untyped_Constraint);
    }
    Data::List::Append(Index, Indexes);
    if (!Current_Is(Kind::COMMA)) {
      break;
    }
    Advance();
  }
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  Expect_And_Advance(Kind::IS_OF);
  Expression_Context Component_Context{Region, nullptr};
  Data_Type* const Component = Parse_Subtype_Indication(Component_Context);
  return Data::To_Function_Profile(Indexes, Component);
}

}  // namespace Ada_95::Token::Parser
