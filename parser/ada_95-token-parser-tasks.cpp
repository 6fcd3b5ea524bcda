// Package Ada_95.Token.Parser: the rules of task and protected units
// (chapter 9 of the Ada reference manual): their declarations, definitions
// and entry declarations, task bodies, protected bodies and entry bodies.
//
// What they leave in the model. A single unit is one Task_Declaration or
// Protected_Declaration entered in the region. A type form is two objects:
// the declaration, entered in no region, which holds the discriminants, the
// entries, the operations and the components, and the Task_Type or
// Protected_Type, the only one entered in the region and the one the name
// denotes. A body completes its unit through Data::Link_Body and sees the
// declaration's items through its Specification; entry and subprogram
// bodies complete their declarations through Data::Add_Overloadable.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Single task declarations
//
//   single_task_declaration ::= "task" defining_identifier
//                               [ "is" task_definition ] ";"
//
// Current is the name on entry. The Task_Declaration is entered in Region
// and denoted by the name; without "is" it has no entries (and goes to
// Last_Operand_Type, unused).
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a token after
// the name (or the definition) other than ";"; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the definition's errors.

void Rules::Parse_Single_Task_Declaration(Data::Unit_Type* Region) {
  Identifier* const Name = Parse_Defining_Identifier();
  if (Current_Is(Kind::IS_IS)) {
    Advance();
    Parse_Task_Definition(Data::New_Task_Declaration(Name, Region), Region);
  } else {
    Last_Operand_Type = Data::New_Task_Declaration(Name, Region);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Task type declarations
//
//   task_type_declaration ::= "task" "type" defining_identifier
//       [ known_discriminant_part ] [ "is" task_definition ] ";"
//
// Current is "type" on entry. The discriminants (Parent Region) go into the
// declaration's region, where the definition and the body see them, never
// into Region; the type completes an incomplete or private type of its name.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing ")",
// at a token after the name or discriminant part that is neither "is" nor
// ";", at a missing ";" after the definition; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the discriminants' and the
// definition's errors.

void Rules::Parse_Task_Type_Declaration(Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Data::List Discriminants;
  if (Direct_Kind() == Kind::LEFT_PARENTHESIS) {
    Advance();
    Discriminants = Parse_Discriminant_Specifications(Region);
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      Advance();
      Parse_Task_Definition(Data::New_Task_Type(Name, Region, Discriminants), Region);
      Expect_And_Advance(Kind::SEMICOLON);
      return;
    case Kind::SEMICOLON:
      Advance();
      Last_Operand_Type = Data::New_Task_Type(Name, Region, Discriminants);
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Single protected declarations
//
//   single_protected_declaration ::= "protected" defining_identifier "is"
//                                    protected_definition ";"
//
// Current is the name on entry. The Protected_Declaration is entered in
// Region and denoted by the name. A protected unit without "is" is a form
// this system does not read.
//
// Errors: NOT_IMPLEMENTED "Incomplete protected definition" at the token
// after the name when it is not "is" (after the last token when none is
// left); SYNTAX_ERROR at a name that is no identifier, at a missing ";";
// STYLE_ERROR at the name; END_OF_FILE_ERROR when no token is left; the
// definition's errors.

void Rules::Parse_Single_Protected_Declaration(Data::Unit_Type* Region, bool In_Specification) {
  Identifier* const Name = Parse_Defining_Identifier();
  if (!Current_Is(Kind::IS_IS)) {
    Not_Implemented("Incomplete protected definition");
  }
  Advance();
  Parse_Protected_Definition(Data::New_Protected_Declaration(Name, Region), Region, In_Specification);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Protected type declarations
//
//   protected_type_declaration ::= "protected" "type" defining_identifier
//       [ known_discriminant_part ] "is" protected_definition ";"
//
// Current is "type" on entry. The objects as for a task type.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a token after
// the name that is neither "is" nor "(", at a missing ")" or "is" after the
// discriminant part, at a missing ";"; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the discriminants' and the
// definition's errors.

void Rules::Parse_Protected_Type_Declaration(Data::Unit_Type* Region, bool In_Specification) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Data::List Discriminants;
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      Advance();
      break;
    case Kind::LEFT_PARENTHESIS:
      Advance();
      Discriminants = Parse_Discriminant_Specifications(Region);
      Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
      Expect_And_Advance(Kind::IS_IS);
      break;
    default:
      Syntax_Error();
  }
  Parse_Protected_Definition(Data::New_Protected_Type(Name, Region, Discriminants), Region,
                             In_Specification);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Task definitions
//
//   task_definition ::= { task_item } [ "private" { task_item } ]
//                       "end" [ task_identifier ]
//   task_item ::= entry_declaration | aspect_clause | pragma
//
// Current is the first item on entry; the token after the end designator
// (the declaration's ";") on return. The private items share the visible
// region.
//
// Errors: SYNTAX_ERROR at an item of another kind (a subprogram, a type,
// "new" of an interface list), at the token after a second "private";
// DESIGNATOR_EXPECTED at a designator that is not the unit's name;
// END_OF_FILE_ERROR when no token is left; the items' errors.

void Rules::Parse_Task_Definition(Data::Active_Declaration* Declaration, Data::Unit_Type* Region) {
  Parse_Definition_Items(Declaration, Region, false, false);
}

// ---------------------------------------------------------------------------
// Protected definitions
//
//   protected_definition ::= { protected_operation_declaration }
//       [ "private" { protected_element_declaration } ] "end" [ protected_identifier ]
//   protected_operation_declaration ::= subprogram_declaration
//       | entry_declaration | aspect_clause | pragma
//   protected_element_declaration ::= protected_operation_declaration
//       | component_declaration
//
// Current is the first item on entry; the token after the end designator on
// return. Components (after "private" only) are read in the declaration,
// which holds the discriminants; a subprogram body among the items is read
// as a body unless the definition stands in a package specification.
//
// Errors: SYNTAX_ERROR at an item of another kind, at a component before
// "private" (its first name), at the token after a second "private", at "is"
// of a subprogram body in a package specification; DESIGNATOR_EXPECTED at a
// designator that is not the unit's name; END_OF_FILE_ERROR when no token
// is left; the items' errors.

void Rules::Parse_Protected_Definition(Data::Active_Declaration* Declaration, Data::Unit_Type* Region,
                                       bool In_Specification) {
  Parse_Definition_Items(Declaration, Region, In_Specification, true);
}

// The items of both definitions; operations and components only in a
// protected one.
void Rules::Parse_Definition_Items(Data::Active_Declaration* Declaration, Data::Unit_Type* Region,
                                   bool In_Specification, bool Is_Protected) {
  bool Private_Seen = false;
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IS_PROCEDURE:
      case Kind::IS_FUNCTION:
        if (!Is_Protected) {
          Syntax_Error();
        }
        Parse_Protected_Operation(Declaration, Region, In_Specification, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_ENTRY:
        Parse_Entry_Declaration(Declaration, Region);
        break;
      case Kind::IDENTIFIER:
        if (!Is_Protected || !Private_Seen) {
          Syntax_Error();
        }
        Parse_Protected_Component_Declaration(Declaration);
        break;
      case Kind::IS_FOR:
        Parse_Representation_Clause(Declaration);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(Declaration);
        break;
      case Kind::IS_PRIVATE:
        Advance();
        if (Private_Seen) {
          Syntax_Error();
        }
        Private_Seen = true;
        break;
      case Kind::IS_END:
        Parse_Definition_End(Declaration);
        return;
      default:
        Syntax_Error();
    }
  }
}

// ---------------------------------------------------------------------------
// The end of a task or protected definition
//
//   "end" [ identifier ]
//
// The identifier, compared with the unit's name by identity (letter case
// ignored), denotes an end name of what the unit's name denotes: the
// declaration of a single unit, the type of a type form.
//
// Errors: SYNTAX_ERROR at a missing "end"; DESIGNATOR_EXPECTED at another
// name; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Definition_End(const Data::Active_Declaration* Declaration) {
  Expect_And_Advance(Kind::IS_END);
  if (Direct_Kind() != Kind::IDENTIFIER) {
    return;
  }
  auto* const Designator = static_cast<Identifier*>(Current);
  Identifier* const Unit_Name = Declaration->Name;
  if (Unit_Name == nullptr || !Data::Same_Name(Designator->Name, Declaration)) {
    Error(Error_Kind::DESIGNATOR_EXPECTED, Designator);
  }
  Data::New_End_Identifier(Designator, Unit_Name->Data);
  Advance();
}

// ---------------------------------------------------------------------------
// Protected operations (in definitions and bodies)
//
//   subprogram_declaration ::= subprogram_specification ";"
//   subprogram_body ::= subprogram_specification "is" ... "end" [ designator ] ";"
//
// Current is "procedure" or "function" on entry; the token after the ";"
// on return. The profile's names are resolved in Profile_Region; the
// declaration or body is declared in Scope (Add_Overloadable: homographs
// chained, a conforming declaration completed by a body).
//
// Errors: SYNTAX_ERROR at a designator that is no identifier, at a token
// after the profile that is neither "is" nor ";", at "is" when
// In_Specification; STYLE_ERROR at the designator; END_OF_FILE_ERROR when no
// token is left; the profile's and the body's errors.

void Rules::Parse_Protected_Operation(Data::Unit_Type* Scope, Data::Unit_Type* Profile_Region,
                                      bool In_Specification, bool Is_Function) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Profile_Region, Is_Function);
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      if (In_Specification) {
        Syntax_Error();
      }
      Parse_Body_Part(Data::New_Subprogram_Body(Name, Scope, Profile));
      return;
    case Kind::SEMICOLON:
      Data::New_Subprogram_Declaration(Name, Scope, Profile);
      Advance();
      return;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Entry declarations
//
//   entry_declaration ::= "entry" defining_identifier
//       [ "(" discrete_subtype_definition ")" ] parameter_profile ";"
//
// Current is "entry" on entry; the token after ";" on return. A first "("
// is read as a family; when no ")" closes the discrete subtype definition,
// Current goes back to the "(" and the parentheses are read as the formal
// part (what the first reading linked or logged stays). A family stays one
// when its subtype is unknown (literal bounds have no type without an
// expected type: False .. True); its index is then read expecting none.
// Families and profiles are resolved in Region (the unit's discriminants
// are not seen); the entry goes into Declaration, homographs chained newest
// first.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing ")"
// of the formal part, at a missing ";"; STYLE_ERROR at the name;
// END_OF_FILE_ERROR when no token is left; the family's and the profile's
// errors.

void Rules::Parse_Entry_Declaration(Data::Active_Declaration* Declaration, Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Lexical_Object* const Saved = Current;
  Data_Type* Family = nullptr;
  bool Is_Family = false;
  if (Current_Is(Kind::LEFT_PARENTHESIS)) {
    Advance();
    Family = Parse_Discrete_Subtype_Definition(Region);
    if (Current_Is(Kind::RIGHT_PARENTHESIS)) {
      Advance();
      Is_Family = true;
    } else {
      Current = Saved;
      Family = nullptr;
    }
  }
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Region, false);
  Data::New_Entry_Declaration(Name, Declaration, Profile, Family, Is_Family);
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Task bodies
//
//   task_body ::= "task" "body" defining_identifier "is" declarative_part
//                 "begin" handled_sequence_of_statements "end" [ task_identifier ] ";"
//   task_body_stub ::= "task" "body" defining_identifier "is" "separate" ";"
//
// Current is "body" on entry. The Task_Body completes the task declaration
// or type of its name (Data::Link_Body); its parts are read in it, so they
// see the entries and discriminants through its Specification.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is",
// "begin", "end" or ";"; STYLE_ERROR at the name; DESIGNATOR_EXPECTED at a
// designator that is not the body's name; END_OF_FILE_ERROR when no token
// is left; the parts' errors.

void Rules::Parse_Task_Body(Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Expect(Kind::IS_IS);
  Parse_Body_Part(Data::New_Task_Body(Name, Region));
}

// ---------------------------------------------------------------------------
// Protected bodies
//
//   protected_body ::= "protected" "body" defining_identifier "is"
//       { protected_operation_item } "end" [ protected_identifier ] ";"
//   protected_operation_item ::= subprogram_declaration | subprogram_body
//       | entry_body | aspect_clause | pragma
//   protected_body_stub ::= "protected" "body" defining_identifier "is" "separate" ";"
//
// Current is "body" on entry. The Protected_Body completes the protected
// declaration or type of its name (Data::Link_Body); its items are declared
// in it, profiles resolved from it (so the unit's items are seen).
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is",
// at an item of another kind (an object, a type, "begin"), at a missing ";";
// STYLE_ERROR at the name; DESIGNATOR_EXPECTED at a designator that is not
// the body's name; END_OF_FILE_ERROR when no token is left; the items'
// errors.

void Rules::Parse_Protected_Body(Data::Unit_Type* Region) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Expect_And_Advance(Kind::IS_IS);
  Data::Unit_Type* const New_Body = Data::New_Protected_Body(Name, Region);
  if (Current_Is(Kind::IS_SEPARATE)) {
    Advance();
    Expect_And_Advance(Kind::SEMICOLON);
    return;
  }
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IS_ENTRY:
        Parse_Entry_Body(New_Body);
        break;
      case Kind::IS_PROCEDURE:
      case Kind::IS_FUNCTION:
        Parse_Protected_Operation(New_Body, New_Body, false, Current->Kind == Kind::IS_FUNCTION);
        break;
      case Kind::IS_FOR:
        Parse_Representation_Clause(New_Body);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(New_Body);
        break;
      case Kind::IS_END:
        Advance();
        Parse_End_Name(New_Body);
        return;
      default:
        Syntax_Error();
    }
  }
}

// ---------------------------------------------------------------------------
// Entry bodies
//
//   entry_body ::= "entry" defining_identifier
//       [ "(" "for" defining_identifier "in" discrete_subtype_definition ")" ]
//       parameter_profile [ "when" condition ] "is" declarative_part
//       "begin" handled_sequence_of_statements "end" [ entry_identifier ] ";"
//
// Current is "entry" on entry; the token after ";" on return. The second
// token after the name decides the family form ("for"). The Entry_Body
// (born used) completes the conforming entry of the unit; the family's
// index is declared in it after it, and the barrier is read in it. There is
// no "is separate" form.
//
// Errors: SYNTAX_ERROR at a name or index that is no identifier, at a
// missing "(", "for", "in", ")", "is", "begin", "end" or ";"; STYLE_ERROR
// at the name or the index; DESIGNATOR_EXPECTED at a designator that is not
// the entry's name; END_OF_FILE_ERROR when no token is left; the parts'
// errors.

void Rules::Parse_Entry_Body(Data::Unit_Type* Protected_Body) {
  Advance();
  Identifier* const Entry_Name = Parse_Defining_Identifier();
  Identifier* Index_Name = nullptr;
  Data_Type* Index_Type = nullptr;
  if (Next_Is(Kind::IS_FOR)) {
    Expect_And_Advance(Kind::LEFT_PARENTHESIS);
    Expect_And_Advance(Kind::IS_FOR);
    Index_Name = Parse_Defining_Identifier();
    Expect_And_Advance(Kind::IS_IN);
    Index_Type = Parse_Discrete_Subtype_Definition(Protected_Body);
    if (Is_Class_Wide) {
      Trace("%%% Is_Class_Wide ENTRY");
    }
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Protected_Body, false);
  Data::Entry_Body* const New_Entry =
      Data::New_Entry_Body(Entry_Name, Protected_Body, Profile, Index_Type, Index_Name != nullptr);
  if (Index_Name != nullptr) {
    Data::New_Object(Index_Name, Index_Type, false, false, New_Entry);
  }
  if (Current_Is(Kind::IS_WHEN)) {
    Advance();
    Parse_Condition(New_Entry);
  }
  Expect_And_Advance(Kind::IS_IS);
  Parse_Declarative_Part(New_Entry, false);
  Expect_And_Advance(Kind::IS_BEGIN);
  Parse_Handled_Statements(New_Entry);
  Expect_And_Advance(Kind::IS_END);
  Parse_End_Name(New_Entry);
}

}  // namespace Ada_95::Token::Parser
