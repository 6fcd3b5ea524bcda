// Package Ada_95.Token.Parser: the parts of type declarations that other
// rules share (chapter 3 of the Ada reference manual, with the components of
// protected units from chapter 9): discriminant parts, component
// declarations, access type definitions and array type definitions; and the
// type definitions that begin with "record", "null", "new", "private",
// "limited", "tagged" and "abstract": records with their variant parts,
// derived types, record and private extensions, private types.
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
// range when ".." follows (the upper bound read against the name's type,
// then both settled as a discrete range's where no type is expected: a
// function named like a literal gives a type too); any other position is
// read again from its first token as a range.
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
        Lexical_Object* const Mark = Current;
        Expression_Context Untyped{Region, nullptr};
        Last_Operand_Type = Upper_Bound_Again(Untyped, Index, Mark, Parse_Simple_Expression(Of_Index));
        Index = Lower_Bound_Again(Untyped, Start, Index, Last_Operand_Type);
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

// ---------------------------------------------------------------------------
// Record type definitions
//
//   record_type_definition ::= [ [ "abstract" ] "tagged" ] [ "limited" ] record_definition
//   record_definition ::= "record" component_list "end" "record" | "null" "record"
//   record_extension_part ::= "with" record_definition
//
// Current is "record" on entry (not tested); the token after "end" "record"
// on return. The record type is made and declared (completing a partial
// view of its name) before its components are read: its class from the
// flags and the parent (tagged also when the parent is a tagged record, a
// tagged private type or a private extension), the declaration's
// discriminants kept. Current_Record is the new record while the component
// list is read, so a default or constraint naming a discriminant resolves;
// the record receives its components, one flat list in source order across
// every variant, once the list is over, and Current_Record is null again.
//
// Errors: those of the component list; SYNTAX_ERROR at a token after the
// list other than "end" "record"; END_OF_FILE_ERROR when no token is left.
// After an error the record stays declared, without components.

void Rules::Parse_Record_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged,
                                    Data_Type* Parent_Type) {
  Advance();
  Data::Record_Type* const Record =
      Data::New_Record_Type(Type.Name, Is_Abstract, Is_Tagged, Type.Region, Parent_Type, Type.Discriminants);
  Type.Declared_Type = Record;
  Current_Record = Record;
  Record->Components = Parse_Record_Components(Type);
  Current_Record = nullptr;
}

// The form "null" "record": the record type of the flags and parent,
// without components, made before any token is consumed; Current_Record is
// not touched.
//
// Errors: SYNTAX_ERROR at a token after "null" other than "record";
// END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Null_Record_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged,
                                         Data_Type* Parent_Type) {
  Type.Declared_Type =
      Data::New_Record_Type(Type.Name, Is_Abstract, Is_Tagged, Type.Region, Parent_Type, Type.Discriminants);
  Advance();
  Expect_And_Advance(Kind::IS_RECORD);
}

// The component list and "end" "record": the components collected.
Data::List Rules::Parse_Record_Components(Type_Declaration_State& Type) {
  Data::List Components;
  Parse_Component_List(Type, Components);
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_RECORD);
  return Components;
}

// ---------------------------------------------------------------------------
// Component lists
//
//   component_list ::= component_item { component_item }
//                    | { component_item } variant_part
//                    | "null" ";"
//   component_item ::= component_declaration | representation_clause
//
// Current is the list's first token on entry; the first token that
// continues no list on return. Items (component declarations, whose
// objects are appended to Components, and representation clauses, read in
// the enclosing region) and pragmas before, among and after them; a
// variant part ends the list (no pragma after it). A list of pragmas alone
// is accepted; "null" ";" stands alone, with pragmas after it only.
//
// Errors: SYNTAX_ERROR at a first token that is none of an identifier,
// "for", "case", "null", "pragma" (so at "end" in "record end record"), at
// a token after "null" other than ";"; the items' errors;
// END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Component_List(Type_Declaration_State& Type, Data::List& Components) {
  switch (Direct_Kind()) {
    case Kind::IDENTIFIER:
    case Kind::IS_FOR:
    case Kind::IS_PRAGMA:
      for (;;) {
        switch (Direct_Kind()) {
          case Kind::IDENTIFIER:
          case Kind::IS_FOR:
            Parse_Component_Item(Type, Components);
            break;
          case Kind::IS_PRAGMA:
            Parse_Pragma(Type.Region);
            break;
          case Kind::IS_CASE:
            Parse_Variant_Part(Type, Components);
            return;
          default:
            return;
        }
      }
    case Kind::IS_CASE:
      Parse_Variant_Part(Type, Components);
      return;
    case Kind::IS_NULL:
      Advance();
      Expect_And_Advance(Kind::SEMICOLON);
      Parse_Pragmas(Type.Region);
      return;
    default:
      Syntax_Error();
  }
}

// One component declaration (with the record expected) or representation
// clause (in the enclosing region, adding nothing to Components).
void Rules::Parse_Component_Item(Type_Declaration_State& Type, Data::List& Components) {
  switch (Direct_Kind()) {
    case Kind::IDENTIFIER: {
      Expression_Context Context{Type.Region, Type.Declared_Type};
      Data::List::Append_List(Parse_Component_Declaration(Context), Components);
      return;
    }
    case Kind::IS_FOR:
      Parse_Representation_Clause(Type.Region);
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Variant parts
//
//   variant_part ::= "case" discriminant_direct_name "is" variant { variant }
//                    "end" "case" ";"
//   variant ::= "when" discrete_choice_list "=>" component_list
//
// Current is "case" on entry (not tested); the token after ";" on return.
// The name is linked to the record's discriminant of that name and marks it
// used (it selects the variants); the choices are read with the
// discriminant's type expected (none when the name names no discriminant:
// no error). Every variant's components go to Components; a variant may
// hold a variant part of its own, one nesting level each. Pragmas may
// stand before the first variant; the later ones belong to the variants'
// component lists.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is",
// "when", "=>", "end", "case" or ";", at a "when" after a "when others"
// variant; the choices' and the lists' errors; END_OF_FILE_ERROR when no
// token is left.

void Rules::Parse_Variant_Part(Type_Declaration_State& Type, Data::List& Components) {
  const Nesting Level(*this);
  Advance();
  Identifier* const Name = Expect_Identifier();
  Data_Type* const Discriminant = Data::Resolve_Discriminant(Name, Type.Declared_Type);
  if (Discriminant != nullptr) {
    Data::Set_Used(Discriminant);
  }
  Expect_And_Advance(Kind::IS_IS);
  Parse_Pragmas(Type.Region);
  const auto* const Object = Data::As<Data::Object>(Discriminant);
  Expression_Context Choices{Type.Region, Object == nullptr ? nullptr : Object->Type};
  for (;;) {
    Expect_And_Advance(Kind::IS_WHEN);
    const bool Others_Seen = Parse_Discrete_Choice_List(Choices);
    Expect_And_Advance(Kind::ASSOCIATION);
    Parse_Component_List(Type, Components);
    if (Direct_Kind() != Kind::IS_WHEN) {
      break;
    }
    if (Others_Seen) {
      Syntax_Error();
    }
  }
  Expect_And_Advance(Kind::IS_END);
  Expect_And_Advance(Kind::IS_CASE);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Derived types and extensions
//
//   derived_type_definition ::= [ "abstract" ] "new" parent_subtype_indication
//                               [ record_extension_part ]
//   private_extension_declaration's definition ::=
//       [ "abstract" ] "new" ancestor_subtype_indication "with" "private"
//
// Current is "new" on entry (not tested); the first token after the
// definition on return. The parent is the mark (with its attribute and its
// constraint, read with the mark's type expected, where the declaration's
// own discriminants are seen), or none when no
// identifier follows "new". Without "with": a derived type of the parent (a
// derived enumeration type for an enumeration parent), of no parent when
// the mark denotes no type (a trace record; the type is declared still).
// With "with": a private extension (abstract after "abstract"), or a tagged
// record whose parent is the mark's type (also for an untagged parent).
// The declaration's discriminants are dropped, except by a record.
//
// Errors: SYNTAX_ERROR at a token after "with" other than "private", "null",
// "record"; the mark's and the record's errors; END_OF_FILE_ERROR when no
// token is left.

void Rules::Parse_Derived_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract) {
  Advance();
  Expression_Context Context{Type.Region, nullptr};
  Data_Type* Parent = nullptr;
  {
    // The parent's constraint may name the new type's discriminants.
    const Scoped_Value<decltype(Own_Discriminants)> Own(Own_Discriminants, &Type.Discriminants);
    Parent = Parse_Subtype_Mark_And_Constraint(Context);
  }
  if (Direct_Kind() != Kind::IS_WITH) {
    Type.Declared_Type = Data::New_Derived_Type(Type.Name, Type.Region, Parent);
    return;
  }
  Advance();
  switch (Direct_Kind()) {
    case Kind::IS_PRIVATE:
      Advance();
      Type.Declared_Type = Data::New_Private_Extension_Type(Type.Name, Is_Abstract, Type.Region, Parent);
      return;
    case Kind::IS_NULL:
      Parse_Null_Record_Definition(Type, Is_Abstract, true, Parent);
      return;
    case Kind::IS_RECORD:
      Parse_Record_Definition(Type, Is_Abstract, true, Parent);
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Private types
//
//   private_type_declaration's definition ::= [ [ "abstract" ] "tagged" ] [ "limited" ] "private"
//
// Current is "private" on entry (not tested); the token after it on
// return. A private type (tagged after "tagged"; there is no abstract
// private class and "limited" leaves no trace) keeping the declaration's
// discriminants.
//
// Errors: SYNTAX_ERROR at "private" in the private part of a package (a
// private extension is accepted there).

void Rules::Parse_Private_Type_Definition(Type_Declaration_State& Type, bool Is_Tagged) {
  if (Data::Is<Data::Private_Block>(Type.Region)) {
    Syntax_Error();
  }
  Advance();
  Type.Declared_Type = Data::New_Private_Type(Type.Name, Is_Tagged, Type.Region, Type.Discriminants);
}

// ---------------------------------------------------------------------------
// "limited", "tagged" and "abstract" before a definition
//
//   after "limited":  "private" | record_definition
//   after "tagged":   "limited" ... | "private" | record_definition | ";" (mode 2)
//   after "abstract": "tagged" ... | "new" ...
//
// Current is the word on entry (not tested); each passes it and goes on
// with the definition that follows, handing on its flags. "tagged" ";"
// (an incomplete tagged type, mode 2 only) consumes nothing after "tagged".
//
// Errors: SYNTAX_ERROR at the token after the word that begins none of its
// forms (so at ";" after "tagged" in modes 0 and 1); the definitions'
// errors; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Limited_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged) {
  Advance();
  switch (Direct_Kind()) {
    case Kind::IS_PRIVATE:
      Parse_Private_Type_Definition(Type, Is_Tagged);
      return;
    case Kind::IS_RECORD:
      Parse_Record_Definition(Type, Is_Abstract, Is_Tagged, nullptr);
      return;
    case Kind::IS_NULL:
      Parse_Null_Record_Definition(Type, Is_Abstract, Is_Tagged, nullptr);
      return;
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Tagged_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract) {
  Advance();
  switch (Direct_Kind()) {
    case Kind::IS_RECORD:
      Parse_Record_Definition(Type, Is_Abstract, true, nullptr);
      return;
    case Kind::IS_NULL:
      Parse_Null_Record_Definition(Type, Is_Abstract, true, nullptr);
      return;
    case Kind::IS_LIMITED:
      Parse_Limited_Type_Definition(Type, Is_Abstract, true);
      return;
    case Kind::IS_PRIVATE:
      Parse_Private_Type_Definition(Type, true);
      return;
    case Kind::SEMICOLON:
      if (Mode == 2) {
        Declare_Incomplete_Type(Type);
        return;
      }
      Syntax_Error();
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Abstract_Type_Definition(Type_Declaration_State& Type) {
  Advance();
  switch (Direct_Kind()) {
    case Kind::IS_TAGGED:
      Parse_Tagged_Type_Definition(Type, true);
      return;
    case Kind::IS_NEW:
      Parse_Derived_Type_Definition(Type, true);
      return;
    default:
      Syntax_Error();
  }
}

}  // namespace Ada_95::Token::Parser
