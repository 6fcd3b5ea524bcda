// Package Ada_95.Token.Parser: the rules of declarations and types (chapter 3
// of the Ada reference manual): identifier lists, defining names, declarative
// parts, object, number and exception declarations, type declarations with
// the scalar type definitions, subtype declarations and the subtype mark.
#include "parser/ada_95-token-parser.hpp"

#include <algorithm>

#include "platform/canary.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Identifier lists
//
//   identifier_list ::= identifier { separator identifier }
//     separator: "," for defining_identifier_list, "." for the dotted names
//     compared after "end" and the unit names of context clauses and units
//
// Errors: END_OF_FILE_ERROR when no token is left at the start or after a
// separator; SYNTAX_ERROR at a first element that is no identifier;
// STYLE_ERROR at the first defining name that breaks the file's style. A
// separator not followed by an identifier is left for the caller.
//
// Two passes: the first counts the elements without checking the first one,
// the second reads them into an array of that size.

Identifier_Array Rules::Parse_Identifier_List(Lexeme_Kind Separator, bool Is_Defining) {
  Lexical_Object* const Start = Current;
  std::size_t Count = 1;
  for (;;) {
    Advance();
    if (!Current_Is(Separator)) {
      break;
    }
    Advance();
    if (Direct_Kind() != Lexeme_Kind::IDENTIFIER) {
      break;
    }
    ++Count;
  }
  Current = Start;
  Identifier_Array Names;
  Names.reserve(Count);
  for (std::size_t I = 1; I <= Count; ++I) {
    Names.push_back(Is_Defining ? Parse_Defining_Identifier() : Expect_Identifier());
    if (I < Count) {
      Advance();
    }
  }
  return Names;
}

Identifier_Array Rules::Parse_Defining_Identifier_List() {
  return Parse_Identifier_List(Lexeme_Kind::COMMA, true);
}

Identifier_Array Rules::Parse_Next_Defining_Identifier_List() {
  Advance();
  return Parse_Defining_Identifier_List();
}

// ---------------------------------------------------------------------------
// Defining names
//
//   defining_identifier ::= identifier
//   defining_operator_symbol ::= operator_symbol
//
// Errors: END_OF_FILE_ERROR when no token is left; SYNTAX_ERROR at a token
// that is no identifier; under the style QUILLMOOR, STYLE_ERROR at a name
// with a word in lower or mixed case (every word Upper_Case, Capitalized or
// without case), or at an operator symbol with a letter in upper case.

void Rules::Check_Name_Style(Identifier* T) {
  if (Style != Style_Kind::QUILLMOOR) {
    return;
  }
  if (T == nullptr) {
    Internal_Failure("Check_Name_Style", "no name");
  }
  const bool Passes = Token::As<Operator_Symbol>(T) != nullptr
                          ? Compound_Names::Is_Operator_Style(T->Name)
                          : Compound_Names::Is_Identifier_Style(T->Name);
  if (!Passes) {
    Error(Error_Kind::STYLE_ERROR, T);
  }
}

Identifier* Rules::Parse_Defining_Identifier() {
  Expect(Lexeme_Kind::IDENTIFIER);
  auto* const T = static_cast<Identifier*>(Current);
  Check_Name_Style(T);
  Last_Identifier = T;
  Advance();
  return T;
}

// ---------------------------------------------------------------------------
// Declarative parts
//
//   declarative_part ::= { declarative_item }
//   declarative_item ::= basic_declarative_item | body
//     dispatched on its first token; subprogram and package items are read
//     here, every other item by its own rule
//
// Ends, consuming nothing, at the first token that begins no item ("begin",
// "end", "private", a statement, ...). Holds one nesting level: nested
// packages re-enter it.
//
// Errors: SYNTAX_ERROR at "overriding" outside mode 2 and at a token after it
// that is neither "procedure" nor "function", at "body" of a task or
// protected body in a specification; END_OF_FILE_ERROR when no token is
// left; the items' errors.

void Rules::Parse_Declarative_Part(Data::Unit_Type* Region, bool In_Specification) {
  using Kind = Lexeme_Kind;
  const Nesting Level(*this);
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IS_TYPE:
        Parse_Type_Declaration(Region, In_Specification);
        break;
      case Kind::IS_SUBTYPE:
        Parse_Subtype_Declaration(Region);
        break;
      case Kind::IDENTIFIER:
        Parse_Object_Declaration(Region);
        break;
      case Kind::IS_PROCEDURE:
      case Kind::IS_FUNCTION:
        Parse_Subprogram_Item(Region, In_Specification, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_OVERRIDING:
        if (Mode != 2) {
          Syntax_Error();
        }
        Advance();
        if (Direct_Kind() != Kind::IS_PROCEDURE && Current->Kind != Kind::IS_FUNCTION) {
          Syntax_Error();
        }
        Parse_Subprogram_Item(Region, In_Specification, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_PACKAGE:
        Parse_Package_Item(Region);
        break;
      case Kind::IS_PROTECTED:
      case Kind::IS_TASK: {
        const bool Is_Task = Current->Kind == Kind::IS_TASK;
        Advance();
        switch (Direct_Kind()) {
          case Kind::IS_BODY:
            if (In_Specification) {
              Syntax_Error();
            }
            Is_Task ? Parse_Task_Body(Region) : Parse_Protected_Body(Region);
            break;
          case Kind::IS_TYPE:
            Is_Task ? Parse_Task_Type_Declaration(Region)
                    : Parse_Protected_Type_Declaration(Region, In_Specification);
            break;
          default:
            Is_Task ? Parse_Single_Task_Declaration(Region)
                    : Parse_Single_Protected_Declaration(Region, In_Specification);
        }
        break;
      }
      case Kind::IS_GENERIC:
        Parse_Generic_Declaration(Region);
        break;
      case Kind::IS_FOR:
        Parse_Representation_Clause(Region);
        break;
      case Kind::IS_USE:
        Parse_Use_Clause(Region, false);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(Region);
        break;
      default:
        return;
    }
  }
}

// ---------------------------------------------------------------------------
// Subprogram items
//
//   subprogram_declaration ::= subprogram_specification ";"
//   abstract_subprogram_declaration ::= subprogram_specification "is" "abstract" ";"
//   null_procedure_declaration ::= subprogram_specification "is" "null" ";"   -- mode 2
//   subprogram_body | subprogram_body_stub | generic_instantiation
//   subprogram_renaming_declaration
//
// The declaration after "abstract" or "null" is made before its ";" is
// checked. Where the designator names a generic subprogram declared in
// Region (or its package's specification), the profile is read in that
// generic's body, made first (Data::New_Generic_Subprogram_Body), so that
// its names see the formals, as the body's declarations do (RM 8.1, 12.1).
//
// Errors: SYNTAX_ERROR at a designator that is no identifier or operator
// symbol, at a token after the profile that is neither "is", ";" nor
// "renames", at a missing ";" after "abstract" or "null", at "is" of a body
// in a specification (so at "is" of "is null" there outside mode 2);
// STYLE_ERROR at the designator; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Subprogram_Item(Data::Unit_Type* Region, bool In_Specification, bool Is_Function) {
  using Kind = Lexeme_Kind;
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  if (Direct_Kind() == Kind::IS_IS && Look_Ahead_For(Kind::IS_NEW)) {
    Parse_Subprogram_Instantiation(Name, Region);
    return;
  }
  Data::Subprogram_Body* const Generic_Body = Data::New_Generic_Subprogram_Body(Name, Region);
  Data::Profile* const Profile =
      Parse_Parameter_And_Result_Profile(Generic_Body != nullptr ? Generic_Body : Region, Is_Function);
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      if (Look_Ahead_For(Kind::IS_ABSTRACT) || (Mode == 2 && Look_Ahead_For(Kind::IS_NULL))) {
        Data::New_Subprogram_Declaration(Name, Region, Profile);
        Advance();
        Expect_And_Advance(Kind::SEMICOLON);
        return;
      }
      if (In_Specification) {
        Syntax_Error();
      }
      Parse_Body_Part(Generic_Body != nullptr ? Data::Add_Generic_Subprogram_Body(Generic_Body, Profile)
                                              : Data::New_Subprogram_Body(Name, Region, Profile));
      return;
    case Kind::SEMICOLON:
      Data::New_Subprogram_Declaration(Name, Region, Profile);
      Advance();
      return;
    case Kind::IS_RENAMES:
      Parse_Subprogram_Renaming(Name, Region, Data::Profile_Used(Profile));
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Package items
//
//   package_declaration | package_body | package_body_stub
//   generic_instantiation | package_renaming_declaration
//
// In a private part no "body" is looked for: "package body" there fails at
// "body". A package body in a visible part is read like one in a body.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at the token after
// the name that is neither "is" nor "renames"; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the frames' errors.

void Rules::Parse_Package_Item(Data::Unit_Type* Region) {
  using Kind = Lexeme_Kind;
  if (!Data::Is<Data::Private_Block>(Region) && Look_Ahead_For(Kind::IS_BODY)) {
    Advance();
    Identifier* const Name = Parse_Defining_Identifier();
    Parse_Package_Body_Part(Data::New_Package_Body(Name, Region));
    return;
  }
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      if (Look_Ahead_For(Kind::IS_NEW)) {
        Parse_Package_Instantiation(Name, Region);
        return;
      }
      Parse_Package_Specification_Part(Data::New_Package_Specification(Name, Region));
      return;
    case Kind::IS_RENAMES:
      Parse_Package_Renaming(Name, Region);
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Object, number and exception declarations
//
//   object_declaration ::=
//       defining_identifier_list ":" [ "aliased" ] [ "constant" ] subtype_indication
//         [ ":=" expression ] ";"
//     | defining_identifier_list ":" [ "aliased" ] [ "constant" ] array_type_definition
//         [ ":=" expression ] ";"
//   number_declaration ::= defining_identifier_list ":" "constant" ":=" expression ";"
//   exception_declaration ::= defining_identifier_list ":" "exception" ";"
//   exception_renaming_declaration ::= defining_identifier ":" "exception" "renames" name ";"
//   object_renaming_declaration ::= defining_identifier ":" subtype_mark "renames" name ";"
//
// One object per name, entered in Region: constants with an initial value
// are full constants, without one deferred constants; a number's type is the
// root of its expression's type. A renamed exception makes a new exception;
// a renamed object an object without a default. Types are recorded, never
// checked; "aliased" is recorded nowhere.
//
// Errors: SYNTAX_ERROR at a missing ":", at ":=" right after ":" or
// "aliased", at "renames" after several exception names (";" is expected
// there), at the token after "renames" of several object names, at a missing
// ";"; STYLE_ERROR at a name; END_OF_FILE_ERROR when no token is left; the
// errors of the mark, constraint, array definition, names and expressions.

void Rules::Parse_Object_Declaration(Data::Unit_Type* Region) {
  using Kind = Lexeme_Kind;
  const Identifier_Array Names = Parse_Defining_Identifier_List();
  ADA95_CANARY_TRIP(std::any_of(Names.begin(), Names.end(), [](const Identifier* Name) {
    return Name != nullptr && Canary::Is(Name->Image(), "Canary_Fault", false);
  }));
  Expect_And_Advance(Kind::COLON);
  bool Is_Constant = false;
  bool Class_Wide = false;
  bool Has_Default = false;
  Data_Type* Type = nullptr;
  switch (Direct_Kind()) {
    case Kind::IS_CONSTANT:
      Advance();
      Is_Constant = true;
      break;
    case Kind::IS_ALIASED:
      Advance();
      if (Current_Is(Kind::IS_CONSTANT)) {
        Advance();
        Is_Constant = true;
      }
      break;
    case Kind::IS_EXCEPTION:
      Advance();
      if (Names.size() == 1 && Current_Is(Kind::IS_RENAMES)) {
        Advance();
        Expression_Context Renamed{Region, nullptr};
        Last_Operand_Type = Parse_Name(Renamed, false, false);
      }
      Data::New_Exceptions(Names, Region);
      Expect_And_Advance(Kind::SEMICOLON);
      return;
    default:
      break;
  }
  switch (Direct_Kind()) {
    case Kind::IS_ARRAY:
      Type = Data::New_Array_Type(nullptr, Region, Parse_Array_Type_Definition(Region));
      break;
    case Kind::ASSIGNMENT: {
      if (!Is_Constant) {
        Syntax_Error();
      }
      Advance();
      Expression_Context Context{Region, nullptr};
      Data_Type* const Number = Number_Type_Of(Parse_Expression(Context));
      Data::New_Constants(Names, Number, false, true, Region);
      Expect_And_Advance(Kind::SEMICOLON);
      return;
    }
    default: {
      Expression_Context Context{Region, nullptr};
      Type = Parse_Subtype_Mark_And_Constraint(Context);
      Class_Wide = Is_Class_Wide;
      if (Current_Is(Kind::IS_RENAMES)) {
        Advance();
        if (Names.size() > 1) {
          Syntax_Error();
        }
        Expression_Context Renamed{Region, Type};
        Last_Operand_Type = Parse_Name(Renamed, false, false);
        Data::New_Objects(Names, Type, Class_Wide, false, Region);
        Expect_And_Advance(Kind::SEMICOLON);
        return;
      }
    }
  }
  if (Current_Is(Kind::ASSIGNMENT)) {
    Advance();
    Has_Default = true;
    Expression_Context Context{Region, Type};
    Last_Operand_Type = Parse_Expression(Context);
    if (Type == nullptr) {
      Type = Last_Operand_Type;
    }
  }
  if (Is_Constant) {
    Data::New_Constants(Names, Type, Class_Wide, Has_Default, Region);
  } else {
    Data::New_Objects(Names, Type, Class_Wide, Has_Default, Region);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// The type of a number whose expression has type Value: the first type
// without a parent on Value's chain of parent types (the universal type of
// a literal or scalar type); Value itself when it is no type declaration or
// its chain leaves the type declarations; null for null and for a chain
// that loops (a mistake in the source, reported once by the guard).
Data_Type* Rules::Number_Type_Of(Data_Type* Value) {
  if (!Data::Is<Data::Type_Declaration>(Value)) {
    return Value;
  }
  return Data::Cycle_Guard::Walk("Number_Type_Of", Value, [Value](const Data_Type* Type) {
    Data_Type* const Parent = static_cast<const Data::Type_Declaration*>(Type)->Parent_Type;
    if (Parent == nullptr) {
      return Data::Cycle_Guard::Answer(Type);
    }
    if (!Data::Is<Data::Type_Declaration>(Parent)) {
      return Data::Cycle_Guard::Answer(Value);
    }
    return Data::Cycle_Guard::Next(Parent);
  });
}

// ---------------------------------------------------------------------------
// Type declarations
//
//   full_type_declaration ::= "type" defining_identifier [ known_discriminant_part ]
//                               "is" type_definition ";"
//   incomplete_type_declaration ::= "type" defining_identifier [ discriminant_part ] ";"
//   type_definition ::= enumeration_type_definition | integer_type_definition
//     | real_type_definition | array_type_definition | record_type_definition
//     | access_type_definition | derived_type_definition
//     | private_type_declaration's "private" forms
//
// The definition rules make the type (declared in Region, completing an
// earlier partial view of its name) before they read its body, so after an
// error inside a definition the type and the literals read stay. A
// discriminant part is kept only by the record and private forms. In the
// source of Standard an incomplete declaration declares a character type.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a token after the
// name and discriminant part that is neither ";" nor "is", at a definition's
// first token that begins none (so "interface", "synchronized"), at a
// missing ";"; STYLE_ERROR at the name, before anything is declared;
// END_OF_FILE_ERROR when no token is left; the definitions' errors.

void Rules::Parse_Type_Declaration(Data::Unit_Type* Region, bool In_Specification) {
  using Kind = Lexeme_Kind;
  Advance();
  Type_Declaration_State Type{.Name = Parse_Defining_Identifier(), .Region = Region,
                              .In_Specification = In_Specification};
  Type.Discriminants = Parse_Discriminant_Part(Region);
  if (Direct_Kind() == Kind::SEMICOLON) {
    Declare_Incomplete_Type(Type);
  } else {
    Expect_And_Advance(Kind::IS_IS);
    switch (Direct_Kind()) {
      case Kind::LEFT_PARENTHESIS:
        Parse_Enumeration_Type_Definition(Type);
        break;
      case Kind::IS_RANGE:
        Parse_Signed_Integer_Type_Definition(Type);
        break;
      case Kind::IS_MOD:
        Parse_Modular_Type_Definition(Type);
        break;
      case Kind::IS_DELTA:
        Parse_Fixed_Point_Definition(Type);
        break;
      case Kind::IS_DIGITS:
        Parse_Floating_Point_Definition(Type);
        break;
      case Kind::IS_ARRAY:
        Type.Declared_Type = Data::New_Array_Type(Type.Name, Region, Parse_Array_Type_Definition(Region));
        break;
      case Kind::IS_ACCESS:
        Declare_Access_Type(Type);
        break;
      case Kind::IS_RECORD:
        Parse_Record_Definition(Type, false, false, nullptr);
        break;
      case Kind::IS_NULL:
        Parse_Null_Record_Definition(Type, false, false, nullptr);
        break;
      case Kind::IS_NEW:
        Parse_Derived_Type_Definition(Type, false);
        break;
      case Kind::IS_PRIVATE:
        Parse_Private_Type_Definition(Type, false);
        break;
      case Kind::IS_LIMITED:
        Parse_Limited_Type_Definition(Type, false, false);
        break;
      case Kind::IS_TAGGED:
        Parse_Tagged_Type_Definition(Type, false);
        break;
      case Kind::IS_ABSTRACT:
        Parse_Abstract_Type_Definition(Type);
        break;
      default:
        Syntax_Error();
    }
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// "type" name [ discriminant_part ] ";": consumes nothing.
void Rules::Declare_Incomplete_Type(Type_Declaration_State& Type) {
  if (Is_Standard_Unit()) {
    Type.Declared_Type = Data::New_Character_Type(Type.Name, Type.Region);
  } else {
    Type.Declared_Type = Data::New_Incomplete_Type(Type.Name, Type.Region);
  }
}

//   enumeration_type_definition ::=
//       "(" enumeration_literal_specification { "," enumeration_literal_specification } ")"
//   enumeration_literal_specification ::= defining_identifier | defining_character_literal
//
// Each literal, an identifier or a character literal alike (RM 3.5.1(3-6)),
// becomes one of the type's literals, numbered from 1 in the order written
// (RM 3.5.1(7): the position numbers count both kinds), in no region: the
// type's own tree.
// Errors: SYNTAX_ERROR at a literal that is neither, at a missing ")";
// STYLE_ERROR at an identifier literal, after the type and earlier literals
// were made.
void Rules::Parse_Enumeration_Type_Definition(Type_Declaration_State& Type) {
  using Kind = Lexeme_Kind;
  Type.Declared_Type = Data::New_Enumeration_Type(Type.Name, Type.Region);
  do {
    Advance();
    switch (Direct_Kind()) {
      case Kind::CHARACTER_LITERAL:
        Data::New_Enumeration_Value(static_cast<Character_Literal*>(Current), Type.Region, Type.Declared_Type);
        Advance();
        break;
      case Kind::IDENTIFIER:
        Data::New_Enumeration_Value(Parse_Defining_Identifier(), Type.Region, Type.Declared_Type);
        break;
      default:
        Syntax_Error();
    }
  } while (Direct_Kind() == Kind::COMMA);
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
}

//   range_constraint's bounds: simple_expression ".." simple_expression
// Both read with Context (the type being declared expected).
// Errors: SYNTAX_ERROR at a missing "..".
void Rules::Parse_Type_Bounds(Expression_Context& Context) {
  Last_Operand_Type = Parse_Simple_Expression(Context);
  Expect_And_Advance(Lexeme_Kind::RANGE_DELIMITER);
  Last_Operand_Type = Parse_Simple_Expression(Context);
}

//   signed_integer_type_definition ::= "range" simple_expression ".." simple_expression
void Rules::Parse_Signed_Integer_Type_Definition(Type_Declaration_State& Type) {
  Advance();
  Type.Declared_Type = Data::New_Signed_Integer_Type(Type.Name, Type.Region);
  Expression_Context Context{Type.Region, Type.Declared_Type};
  Parse_Type_Bounds(Context);
}

//   modular_type_definition ::= "mod" expression
void Rules::Parse_Modular_Type_Definition(Type_Declaration_State& Type) {
  Advance();
  Type.Declared_Type = Data::New_Modular_Integer_Type(Type.Name, Type.Region);
  Expression_Context Context{Type.Region, Type.Declared_Type};
  Last_Operand_Type = Parse_Expression(Context);
}

//   ordinary_fixed_point_definition ::= "delta" expression real_range_specification
//   decimal_fixed_point_definition ::= "delta" expression "digits" expression
//                                      [ real_range_specification ]
// Both make a fixed point type.
// Errors: SYNTAX_ERROR at the token after the delta that is neither "range"
// nor "digits".
void Rules::Parse_Fixed_Point_Definition(Type_Declaration_State& Type) {
  using Kind = Lexeme_Kind;
  Advance();
  Type.Declared_Type = Data::New_Fixed_Point_Type(Type.Name, Type.Region);
  Expression_Context Context{Type.Region, Type.Declared_Type};
  Last_Operand_Type = Parse_Expression(Context);
  switch (Direct_Kind()) {
    case Kind::IS_RANGE:
      Advance();
      Parse_Type_Bounds(Context);
      return;
    case Kind::IS_DIGITS:
      Advance();
      Last_Operand_Type = Parse_Expression(Context);
      if (Direct_Kind() == Kind::IS_RANGE) {
        Advance();
        Parse_Type_Bounds(Context);
      }
      return;
    default:
      Syntax_Error();
  }
}

//   floating_point_definition ::= "digits" expression [ real_range_specification ]
void Rules::Parse_Floating_Point_Definition(Type_Declaration_State& Type) {
  Advance();
  Type.Declared_Type = Data::New_Floating_Point_Type(Type.Name, Type.Region);
  Expression_Context Context{Type.Region, Type.Declared_Type};
  Last_Operand_Type = Parse_Expression(Context);
  if (Direct_Kind() == Lexeme_Kind::IS_RANGE) {
    Advance();
    Parse_Type_Bounds(Context);
  }
}

//   access_type_definition, read from "access" by the access rule, which
//   makes and declares the type.
void Rules::Declare_Access_Type(Type_Declaration_State& Type) {
  Expression_Context Context{Type.Region, nullptr};
  Type.Declared_Type = Parse_Access_Type_Definition(Type.Name, Context);
}

// ---------------------------------------------------------------------------
// Subtype declarations
//
//   subtype_declaration ::= "subtype" defining_identifier "is" subtype_indication ";"
//
// A subtype of the mark's type (none when the mark denotes no type: no
// error), class-wide as the mark; declared in Region, completing an earlier
// partial view of its name.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is" or
// ";"; STYLE_ERROR at the name, before anything is declared;
// END_OF_FILE_ERROR when no token is left; the mark's and constraint's.

void Rules::Parse_Subtype_Declaration(Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Expect_And_Advance(Lexeme_Kind::IS_IS);
  Expression_Context Context{Region, nullptr};
  Data_Type* const Mark = Parse_Subtype_Mark_And_Constraint(Context);
  Data::New_Sub_Type(Name, Region, Mark, Is_Class_Wide);
  Expect_And_Advance(Lexeme_Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Subtype marks and indications
//
//   subtype_indication ::= [ "aliased" ] subtype_mark [ constraint ]
//   subtype_mark ::= name [ "'" attribute_designator ]
//
// The one place that decides what a mark denotes and whether it is
// class-wide: a type (a type declaration, a formal type, a type seen
// through an instance); a task or protected body stands for its type;
// anything else, or no identifier at all (nothing read), gives none.
// Is_Class_Wide: after an attribute, whether it is Class (T'Base gives T);
// without one, the flag of a class-wide subtype or access-to-class-wide
// type. A constraint is read with the mark's type expected, or with the
// caller's expected type when it has one and the mark is no enumeration
// type; it leaves Is_Class_Wide as the mark set it. The name rules read most
// attributes themselves: the apostrophe is seen here only when the name
// stops before it (an incomplete type, a task or protected body).
//
// Errors: none of their own; the name's and the constraint's;
// END_OF_FILE_ERROR when no token is left.

Data_Type* Rules::Parse_Subtype_Mark(Data_Type* Region) {
  using Kind = Lexeme_Kind;
  Data_Type* Type = nullptr;
  if (Direct_Kind() == Kind::IDENTIFIER) {
    Expression_Context Context{Region, nullptr};
    Type = Type_Denoted_By(Parse_Name(Context, false, false));
  }
  if (Direct_Kind() == Kind::APOSTROPHE && Look_Ahead_For(Kind::ATTRIBUTE)) {
    const auto* const Designator = Token::As<Attribute>(Current);
    if (Designator == nullptr) {
      Internal_Failure("Parse_Subtype_Mark", "an attribute token of a wrong class");
    }
    Is_Class_Wide = Designator->Designator == Attribute_Kind::IS_CLASS;
    Advance();
  } else if (const auto* Subtype = Data::As<Data::Sub_Type>(Type)) {
    Is_Class_Wide = Subtype->Is_Class_Wide;
  } else {
    Is_Class_Wide = Data::Is<Data::Class_Access_Type>(Type);
  }
  return Type;
}

Data_Type* Rules::Parse_Subtype_Mark_And_Constraint(Expression_Context& Context) {
  Data_Type* const Type = Parse_Subtype_Mark(Context.Region);
  const bool Saved = Is_Class_Wide;
  if (Context.Expected_Type == nullptr || Data::Is<Data::Enumeration_Type>(Type) ||
      Data::Is<Data::Derived_Enumeration_Type>(Type)) {
    Expression_Context Own{Context.Region, Type};
    Conditional_Constraint(Own);
  } else {
    Conditional_Constraint(Context);
  }
  Is_Class_Wide = Saved;
  return Type;
}

Data_Type* Rules::Parse_Subtype_Indication(Expression_Context& Context) {
  if (Direct_Kind() == Lexeme_Kind::IS_ALIASED) {
    Advance();
  }
  return Parse_Subtype_Mark_And_Constraint(Context);
}

// The type Found stands for as a subtype mark: Found when it is a type, a
// task or protected body's type, else none.
Data_Type* Rules::Type_Denoted_By(Data_Type* Found) {
  if (Is_Type(Found)) {
    return Found;
  }
  if (const auto* Body = Data::As<Data::Active_Body>(Found)) {
    return Body->Type;
  }
  return nullptr;
}

bool Rules::Is_Type(const Data_Type* Item) {
  return Data::Is<Data::Type_Declaration>(Item) || Data::Is<Data::Formal_Type>(Item) ||
         Data::Is<Data::Instantiated_Type>(Item);
}

}  // namespace Ada_95::Token::Parser
