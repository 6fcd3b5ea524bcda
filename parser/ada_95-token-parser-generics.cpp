// Package Ada_95.Token.Parser: the rules of generic units (chapter 12 of the
// Ada reference manual): formal parts and their formals, generic
// declarations in declarative parts, the names of generic units,
// instantiations and their actual parts.
//
// The formals of one formal part are numbered 1, 2, 3 ... in the order of
// their declaration, whatever their kind (the model's constructors number
// them); an instantiation keeps its actuals by those Positions, nulls kept.
// The Formal_Block being filled is passed to each formal rule: parses nest,
// so it is never kept anywhere else.
#include "parser/ada_95-token-parser.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "tokens/ada_95-lexer.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Generic formal parts
//
//   generic_formal_part ::= "generic" { generic_formal_parameter_declaration | use_clause | pragma }
//   generic_formal_parameter_declaration ::= formal_object_declaration
//       | formal_type_declaration | formal_subprogram_declaration
//       | formal_package_declaration
//
// Makes the Formal_Block (its Parent the region that encloses the generic
// declaration) and reads the formals into it. Use clauses and pragmas act on
// Parent and number nothing; a use clause's names are read in the formal
// part, so that it can name a formal package declared before it. Ends,
// consuming nothing, at the first token that begins no formal, use clause
// or pragma.
//
// Errors: SYNTAX_ERROR at the token after "with" that is neither
// "procedure", "function" nor "package"; END_OF_FILE_ERROR when no token is
// left; the formals' errors.

Data::Formal_Block* Rules::Parse_Generic_Formal_Part(Data::Unit_Type* Parent) {
  Data::Formal_Block* const Formal_Part = Data::New_Formal_Block(Parent);
  Advance();
  for (;;) {
    switch (Direct_Kind()) {
      case Kind::IDENTIFIER:
        Parse_Formal_Object_Declaration(Formal_Part);
        break;
      case Kind::IS_TYPE:
        Parse_Formal_Type_Declaration(Formal_Part);
        break;
      case Kind::IS_WITH:
        Advance();
        switch (Direct_Kind()) {
          case Kind::IS_FUNCTION:
            Parse_Formal_Subprogram_Declaration(Formal_Part, true);
            break;
          case Kind::IS_PROCEDURE:
            Parse_Formal_Subprogram_Declaration(Formal_Part, false);
            break;
          case Kind::IS_PACKAGE:
            Parse_Formal_Package_Declaration(Formal_Part);
            break;
          default:
            Syntax_Error();
        }
        break;
      case Kind::IS_USE:
        Parse_Use_Clause(Parent, false, Formal_Part);
        break;
      case Kind::IS_PRAGMA:
        Parse_Pragma(Parent);
        break;
      default:
        return Formal_Part;
    }
  }
}

// ---------------------------------------------------------------------------
// Formal objects
//
//   formal_object_declaration ::=
//       defining_identifier_list ":" mode subtype_mark [ ":=" default_expression ] ";"
//
// The mode ("in", "in out", "out" or none) is read and dropped; the mark is
// the shared subtype-mark step (a mark that denotes no type, or none at all,
// gives the formals no type: no error). The default is read with the
// formal's type expected and its type is not compared. One formal per name,
// numbered in the order of the names, all with the same type and default
// mark, made once ";" is read.
//
// Errors: SYNTAX_ERROR at a missing ":" or ";"; STYLE_ERROR at a name;
// END_OF_FILE_ERROR when no token is left; the mark's and default's.

void Rules::Parse_Formal_Object_Declaration(Data::Formal_Block* Formal_Part) {
  const Identifier_Array Names = Parse_Defining_Identifier_List();
  Expect_And_Advance(Kind::COLON);
  Parse_Mode();
  Data_Type* const Type = Parse_Subtype_Mark(Formal_Part);
  Expression_Context Context{Formal_Part, Type};
  const bool Has_Default = Parse_Default(Context);
  Expect_And_Advance(Kind::SEMICOLON);
  Data::New_Formal_Objects(Names, Type, Has_Default, Formal_Part);
}

// ---------------------------------------------------------------------------
// Formal types
//
//   formal_type_declaration ::= "type" defining_identifier [ discriminant_part ]
//                               "is" formal_type_definition ";"
//   formal_type_definition ::= [[ "abstract" ] "tagged" ] [ "limited" ] "private"
//       | [ "abstract" ] "new" subtype_mark [ "with" "private" ]
//       | "(" "<>" ")" | "range" "<>" | "mod" "<>" | "digits" "<>"
//       | "delta" "<>" [ "digits" "<>" ]
//       | array_type_definition | access_type_definition
//
// One Formal_Type per declaration, its Entity a type object of the class
// the form selects; every private form gives the same untagged private type
// and nothing records "tagged", "limited" or "abstract". A discriminant part
// is read (its names linked to their objects) and attached to nothing. The
// derived forms are traced, leave the ancestor's type in Last_Operand_Type
// and give a derived type of that ancestor.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is",
// "<>", ")" or ";", at "private" missing after "limited" or after "with" of
// a derived form, at a token after "is" that begins no form; STYLE_ERROR at
// the name; NOT_IMPLEMENTED "Generic_Formal_Part (tagged)", "(abstract
// tagged)", "(abstract)" and "(formal_access_type_definition)" at the token
// that ends the supported forms; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Formal_Type_Declaration(Data::Formal_Block* Formal_Part) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Parse_Discriminant_Part(Formal_Part);
  Expect_And_Advance(Kind::IS_IS);
  switch (Direct_Kind()) {
    case Kind::IS_PRIVATE:
      Advance();
      Data::New_Formal_Private_Type(Name, Formal_Part);
      break;
    case Kind::IS_LIMITED:
      Advance();
      Expect_And_Advance(Kind::IS_PRIVATE);
      Data::New_Formal_Tagged_Or_Limited_Private_Type(Name, Formal_Part);
      break;
    case Kind::IS_TAGGED:
      Advance();
      Parse_Formal_Tagged_Private(Name, Formal_Part, "'tagged", "Generic_Formal_Part (tagged)");
      break;
    case Kind::IS_ABSTRACT:
      Advance();
      switch (Direct_Kind()) {
        case Kind::IS_NEW:
          Trace("%%% formal parameter 'abstract new'");
          Parse_Formal_Derived_Type(Name, Formal_Part);
          break;
        case Kind::IS_TAGGED:
          Advance();
          Parse_Formal_Tagged_Private(Name, Formal_Part, "'abstract tagged",
                                      "Generic_Formal_Part (abstract tagged)");
          break;
        default:
          Not_Implemented("Generic_Formal_Part (abstract)");
      }
      break;
    case Kind::IS_NEW:
      Trace("%%% formal parameter 'new'");
      Parse_Formal_Derived_Type(Name, Formal_Part);
      break;
    case Kind::LEFT_PARENTHESIS:
      Advance();
      Expect_And_Advance(Kind::UNCONSTRAINED);
      Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
      Data::New_Formal_Discrete_Type(Name, Formal_Part);
      break;
    case Kind::IS_RANGE:
      Advance();
      Expect_And_Advance(Kind::UNCONSTRAINED);
      Data::New_Formal_Signed_Integer_Type(Name, Formal_Part);
      break;
    case Kind::IS_MOD:
      Advance();
      Expect_And_Advance(Kind::UNCONSTRAINED);
      Data::New_Formal_Modular_Type(Name, Formal_Part);
      break;
    case Kind::IS_DIGITS:
      Advance();
      Expect_And_Advance(Kind::UNCONSTRAINED);
      Data::New_Formal_Floating_Point_Type(Name, Formal_Part);
      break;
    case Kind::IS_DELTA:
      Advance();
      Expect_And_Advance(Kind::UNCONSTRAINED);
      if (Current_Is(Kind::IS_DIGITS)) {
        Advance();
        Expect_And_Advance(Kind::UNCONSTRAINED);
        Data::New_Formal_Decimal_Fixed_Point_Type(Name, Formal_Part);
      } else {
        Data::New_Formal_Fixed_Point_Type(Name, Formal_Part);
      }
      break;
    case Kind::IS_ARRAY:
      Data::New_Formal_Array_Type(Name, Parse_Array_Type_Definition(Formal_Part), Formal_Part);
      break;
    case Kind::IS_ACCESS:
      Advance();
      switch (Direct_Kind()) {
        case Kind::IS_ALL:
          Advance();
          [[fallthrough]];
        case Kind::IDENTIFIER:
          Parse_Formal_Access_Type(Name, Formal_Part);
          break;
        default:
          Not_Implemented("Generic_Formal_Part (formal_access_type_definition)");
      }
      break;
    default:
      Syntax_Error();
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// After "tagged" (the words before it passed): an optional "limited", traced
// with the words read (Words & "'" or Words & " limited'"), then "private"
// makes the formal; anything else is not implemented (What).
void Rules::Parse_Formal_Tagged_Private(Identifier* Name, Data::Formal_Block* Formal_Part,
                                        std::string_view Words, std::string_view What) {
  const bool Is_Limited = Current_Is(Kind::IS_LIMITED);
  if (Is_Limited) {
    Advance();
  }
  Trace("%%% formal parameter " + std::string(Words) + (Is_Limited ? " limited'" : "'"));
  if (!Current_Is(Kind::IS_PRIVATE)) {
    Not_Implemented(What);
  }
  Advance();
  Data::New_Formal_Tagged_Or_Limited_Private_Type(Name, Formal_Part);
}

// From "new": the ancestor's mark (its type left in Last_Operand_Type),
// then an optional "with private". A formal derived type is a formal like
// the others (RM 12.5.1): it takes its position among the formals, and its
// name denotes it, so that an instantiation's actual for it, positional or
// named, is read as the subtype mark of that formal and stands for it in
// the formals' profiles and the instance (RM 12.3(15)). It is derived from
// its ancestor (RM 12.5.1(5)): its entity records the ancestor, so a type
// derived from it is covered by the ancestor's class, and a selector of an
// object of it names a component of the ancestor. Nothing records "tagged".
void Rules::Parse_Formal_Derived_Type(Identifier* Name, Data::Formal_Block* Formal_Part) {
  Advance();
  Last_Operand_Type = Parse_Subtype_Mark(Formal_Part);
  if (Current_Is(Kind::IS_WITH)) {
    Advance();
    Expect_And_Advance(Kind::IS_PRIVATE);
  }
  Data::New_Formal_Derived_Type(Name, Last_Operand_Type, Formal_Part);
}

// From the designated subtype's mark (after "access" and an optional
// "all"): the mark, an optional constraint that leaves Is_Class_Wide as the
// mark set it, then the formal access type. The class-wide mark is not
// recorded in the type.
void Rules::Parse_Formal_Access_Type(Identifier* Name, Data::Formal_Block* Formal_Part) {
  Data_Type* const Designated = Parse_Subtype_Mark(Formal_Part);
  const bool Saved = Is_Class_Wide;
  Expression_Context Context{Formal_Part, Designated};
  Conditional_Constraint(Context);
  Is_Class_Wide = Saved;
  Data::New_Formal_Access_Type(Name, Designated, Formal_Part);
}

// ---------------------------------------------------------------------------
// Formal subprograms
//
//   formal_subprogram_declaration ::= "with" subprogram_specification [ "is" subprogram_default ] ";"
//   subprogram_default ::= default_name | "<>"
//
// Read from "procedure" or "function" ("with" passed). The profile is read
// in the formal part (formal types are found), its parameters marked used.
// The default's last identifier is kept (a box and no default are alike:
// none; a box is flagged, for the instantiations that omit the actual); a
// default that names nothing denotes the formal itself. A character literal
// default denotes the literal of the result type, and is kept, where that
// type declares it; else none is kept. A default
// naming homographs that the name rules leave unresolved (no call without
// parameters takes them) denotes the one with the formal's profile (the very
// types first, then types of one derivation root, as a renaming's name),
// read again quietly from its start. Homograph
// formal subprograms are chained in the formal part, newest first.
//
// Errors: SYNTAX_ERROR at a designator that is no identifier or operator
// symbol, at a missing ";"; STYLE_ERROR at the designator; the profile's
// and the default name's; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Formal_Subprogram_Declaration(Data::Formal_Block* Formal_Part, bool Is_Function) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Data::Profile* const Profile = Data::Profile_Used(Parse_Parameter_And_Result_Profile(Formal_Part, Is_Function));
  Identifier* Default = nullptr;
  bool Box_Default = false;
  if (Current_Is(Kind::IS_IS)) {
    Advance();
    if (Current_Is(Kind::UNCONSTRAINED)) {
      Box_Default = true;
      Advance();
    } else if (Current_Is(Kind::CHARACTER_LITERAL)) {
      // A character literal is a function without parameters of its type
      // (RM 3.5.1(6), 12.6): the literal of the result type.
      auto* const Literal = static_cast<Character_Literal*>(Current);
      if (Data::Link_Renamed_Literal(Profile, Literal)) {
        Default = Literal;
      }
      Advance();
    } else {
      Lexical_Object* const Start = Current;
      Expression_Context Context{Formal_Part, nullptr};
      Last_Operand_Type = Parse_Name(Context, false, false);
      Default = Last_Identifier;
      if (Default != nullptr && Default->Data == nullptr) {
        Resolve_Formal_Default(Start, Profile, Formal_Part);
      }
    }
  }
  Data::New_Formal_Subprogram(Name, Default, Profile, Formal_Part, Box_Default);
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Resolve_Formal_Default(Lexical_Object* Start, Data::Profile* Profile, Data::Formal_Block* Formal_Part) {
  Lexical_Object* const After = Current;
  Current = Start;
  Expression_Context Context{Formal_Part, nullptr};
  Data_Type* const Found = Parse_Name(Context, false, true);
  if (Data::Is_Subprogram_Like(Found) && Current_Is(Kind::IDENTIFIER)) {
    Data::Resolve_Default(Found, Profile, static_cast<Identifier*>(Current));
  }
  Current = After;
}

// ---------------------------------------------------------------------------
// Formal packages
//
//   formal_package_declaration ::= "with" "package" defining_identifier "is" "new"
//                                  generic_package_name formal_package_actual_part ";"
//   formal_package_actual_part ::= "(" "<>" ")" | [ generic_actual_part ]
//
// Read from "package" ("with" passed). The generic's name is looked up from
// the region that encloses the generic declaration (the formal part's
// Parent), so a name that only the formals declare is not found. The token
// after the current one decides the box; Current is put back either way. An
// actual part is read in the formal part, so that its names find the formals
// declared before it, and then the enclosing regions.
//
// Errors: SYNTAX_ERROR at a name that is no identifier, at a missing "is",
// "new", "(", "<>", ")" or ";"; STYLE_ERROR at the name; the generic name's
// and the actual part's; END_OF_FILE_ERROR when no token is left.

void Rules::Parse_Formal_Package_Declaration(Data::Formal_Block* Formal_Part) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  Expect_And_Advance(Kind::IS_IS);
  Expect_And_Advance(Kind::IS_NEW);
  Data_Type* const Generic = Parse_Generic_Unit_Name(Formal_Part->Parent);
  if (Next_Is(Kind::UNCONSTRAINED)) {
    Expect_And_Advance(Kind::LEFT_PARENTHESIS);
    Expect_And_Advance(Kind::UNCONSTRAINED);
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
    Data::New_Formal_Package(Name, Generic, nullptr, Formal_Part);
  } else {
    Generic_Actuals Actuals = Parse_Generic_Actual_Part(Generic, Formal_Part, nullptr);
    const Data::Instance_Actuals View = Actuals.View();
    Data::New_Formal_Package(Name, Generic, &View, Formal_Part);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

// ---------------------------------------------------------------------------
// Generic declarations in declarative parts
//
//   generic_declaration ::= generic_subprogram_declaration | generic_package_declaration
//   generic_subprogram_declaration ::= generic_formal_part subprogram_specification ";"
//   generic_package_declaration ::= generic_formal_part package_specification ";"
//   generic_renaming_declaration ::= "generic" "package" defining_program_unit_name
//       "renames" generic_package_name ";"
//     | "generic" ( "procedure" | "function" ) defining_program_unit_name
//       "renames" generic_subprogram_name ";"
//
// The formal part's Parent is Region, where the generic unit is declared.
// A generic subprogram's profile is read in the formal part; a generic
// package's specification in the package, whose lookups reach its formals.
// A renaming is read only after an empty formal part (use clauses and
// pragmas number nothing): a package renaming is an ordinary package
// renaming, with no style check of its name; a subprogram renaming links
// the renamed name's last identifier to the generic, marks it used and
// declares a generic subprogram renaming (none when the name denotes no
// unit).
//
// Errors: SYNTAX_ERROR at the token after the formal part that is neither
// "procedure", "function" nor "package", at a designator or name that is no
// identifier, at "renames" after formals, at "is" or any other token after a
// generic subprogram's profile, at a token after a generic package's name
// that is neither "is" nor "renames"; STYLE_ERROR at a generic subprogram's
// designator and at a generic package's name followed by "is";
// END_OF_FILE_ERROR when no token is left; the parts' errors.

void Rules::Parse_Generic_Declaration(Data::Unit_Type* Region) {
  Data::Formal_Block* const Formal_Part = Parse_Generic_Formal_Part(Region);
  switch (Direct_Kind()) {
    case Kind::IS_FUNCTION:
      Parse_Generic_Subprogram_Declaration(Region, Formal_Part, true);
      break;
    case Kind::IS_PROCEDURE:
      Parse_Generic_Subprogram_Declaration(Region, Formal_Part, false);
      break;
    case Kind::IS_PACKAGE:
      Parse_Generic_Package_Declaration(Region, Formal_Part);
      break;
    default:
      Syntax_Error();
  }
}

void Rules::Parse_Generic_Subprogram_Declaration(Data::Unit_Type* Region, Data::Formal_Block* Formal_Part,
                                                 bool Is_Function) {
  Advance();
  Identifier* const Name = Parse_Defining_Identifier();
  if (Current_Is(Kind::IS_RENAMES)) {
    if (Formal_Part->Count != 0) {
      Syntax_Error();
    }
    if (Data_Type* const Renamed = Parse_Renamed_Generic_Subprogram(Region)) {
      Data::New_Generic_Subprogram_Renaming(Name, Region, Renamed);
    }
  } else {
    Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Formal_Part, Is_Function);
    Data::New_Generic_Subprogram_Declaration(Name, Region, Formal_Part, Profile);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Parse_Generic_Package_Declaration(Data::Unit_Type* Region, Data::Formal_Block* Formal_Part) {
  Advance();
  Identifier* const Name = Expect_Identifier();
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      Check_Name_Style(Name);
      Parse_Package_Specification_Part(Data::New_Generic_Package_Declaration(Name, Region, Formal_Part));
      break;
    case Kind::IS_RENAMES:
      if (Formal_Part->Count != 0) {
        Syntax_Error();
      }
      Parse_Package_Renaming(Name, Region);
      break;
    default:
      Syntax_Error();
  }
}

// From "renames": the generic unit a generic subprogram renaming names, or
// none. The name rule leaves a subprogram's last identifier unlinked (it is
// overloadable): it is linked here, and the unit marked used. A name of
// another generic subprogram renaming is linked to that renaming; the unit
// returned is the generic it renames.
Data_Type* Rules::Parse_Renamed_Generic_Subprogram(Data_Type* Region) {
  Data_Type* const Renamed = Parse_Next_Generic_Unit_Name(Region);
  if (Renamed != nullptr) {
    if (Last_Identifier == nullptr) {
      Internal_Failure("Parse_Renamed_Generic_Subprogram", "no identifier for the renamed unit");
    }
    Last_Identifier->Data = Generic_Renaming != nullptr ? Generic_Renaming : Renamed;
    Data::Set_Used(Renamed);
  }
  return Renamed;
}

// ---------------------------------------------------------------------------
// Generic library units (after their formal part)
//
//   generic_subprogram_declaration | generic_package_declaration | generic_renaming_declaration
//
// The unit's dotted name is read, not used further: the pre-parser made the
// unit, of the class of its form, and the completing operation links its
// name. A subprogram's profile is read in the formal part. A renaming whose
// name denotes no unit completes nothing.
//
// Errors: SYNTAX_ERROR at a token after a package's name that is neither
// "is" nor "renames", at a missing ";"; END_OF_FILE_ERROR when no token is
// left; the parts' errors. A unit of another class than its form's is an
// internal failure of the completing operation.

void Rules::Parse_Generic_Library_Subprogram(bool Is_Function, Data::Formal_Block* Formal_Part) {
  Advance();
  Parse_Identifier_List(Kind::PERIOD, false);
  if (Direct_Kind() == Kind::IS_RENAMES) {
    if (Data_Type* const Renamed = Parse_Renamed_Generic_Subprogram(Unit)) {
      Data::Add_Generic_Library_Subprogram_Renaming(Unit, Renamed);
    }
  } else {
    Data::Profile* const Profile = Parse_Parameter_And_Result_Profile(Formal_Part, Is_Function);
    Data::Add_Generic_Library_Subprogram_Declaration(Unit, Formal_Part, Profile);
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Parse_Generic_Library_Package(Data::Formal_Block* Formal_Part) {
  Advance();
  Parse_Identifier_List(Kind::PERIOD, false);
  switch (Direct_Kind()) {
    case Kind::IS_IS:
      Data::Add_Generic_Library_Package_Declaration(Unit, Formal_Part);
      Parse_Package_Specification_Part(Unit);
      break;
    case Kind::IS_RENAMES:
      if (Data_Type* const Renamed = Parse_Next_Generic_Unit_Name(Unit)) {
        Data::Add_Generic_Library_Package_Renaming(Unit, Renamed);
      }
      Expect_And_Advance(Kind::SEMICOLON);
      break;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
// Generic unit names
//
//   generic_unit_name ::= name      -- after "new", or after "renames"
//
// The name is read quietly (nothing skipped). A name of a subprogram stops
// in front of its last identifier, whose Data the name rules set to the
// instance it was reached through (or none): that identifier becomes
// Last_Identifier and is passed. The result is the unit the name denotes;
// a type, an object or nothing gives none. A name of a generic subprogram
// renaming gives the generic it renames, and Generic_Renaming the renaming
// (null otherwise), so that the caller can link the name to the renaming.
//
// Errors: END_OF_FILE_ERROR when no token is left; the name's. A name rule
// leaving a token other than an identifier in front of a subprogram is an
// internal failure.

Data_Type* Rules::Parse_Generic_Unit_Name(Data_Type* Region) {
  Expression_Context Context{Region, nullptr};
  Generic_Renaming = nullptr;
  Data_Type* const Found = Parse_Name(Context, false, true);
  if (!Data::Is_Subprogram_Like(Found)) {
    Generic_Renaming = nullptr;
    return Data::Is<Data::Unit_Type>(Found) ? Found : nullptr;
  }
  if (Current != nullptr && !Token::Is<Identifier>(Current)) {
    Internal_Failure("Parse_Generic_Unit_Name", "no identifier in front of the subprogram");
  }
  Last_Identifier = static_cast<Identifier*>(Current);
  Advance();
  return Found;
}

// Passes the word before the name ("renames"), then the name.
Data_Type* Rules::Parse_Next_Generic_Unit_Name(Data_Type* Region) {
  Advance();
  return Parse_Generic_Unit_Name(Region);
}

// From "new": the name of a generic package, read (and skipped when it
// names nothing) as any name. A declaration seen through an instance gives
// that declaration, and the instance becomes Through (which is not written
// otherwise); Generic is the unit named, or none.
//
// Errors: END_OF_FILE_ERROR when no token is left; the name's.

void Rules::Parse_Generic_Unit_Reference(Data_Type* Region, Data_Type*& Generic, Data_Type*& Through) {
  Data_Type* Found = Parse_Next_Name(Region);
  if (const auto* View = Data::As<Data::Instantiated_Item>(Found)) {
    Through = View->Instance;
    Found = View->Item;
  }
  Generic = Data::Is<Data::Unit_Type>(Found) ? Found : nullptr;
}

// ---------------------------------------------------------------------------
// Generic actual parts
//
//   generic_actual_part ::= "(" generic_association { "," generic_association } ")"
//   generic_association ::= [ generic_formal_parameter_selector_name "=>" ] explicit_generic_actual_parameter
//
// One element per formal of the generic's formal part (of the declaration a
// body completes, for a body), all null at first: the actual for the formal
// at Position P goes to element P. Positional actuals fill Positions 1, 2,
// 3 ...; named ones, after them in any order, the Position of the formal
// they name (which the selector then denotes, marked used). A later actual
// for a Position overwrites an earlier one. Each actual is read with its
// formal as the expected entity (a formal object's type), a formal
// subprogram seen through Instance when there is one; a subprogram name
// among homographs given for a formal subprogram is chosen once the last
// actual is read, with every actual for a formal type standing for it, and
// Through's for its generic's (the instance a generic child is named
// through: Con of Con.Graph)
// (Subprogram_Actuals: "+" for "with function "+" (A, B : E) return E"
// beside T for E is the binary "+" on T, not a unary homograph, also after
// "+" => "+", E => T); a string literal given
// for a formal subprogram is read as the operator symbol it spells (the
// lexer makes one only before "=>" or "("); an actual that names
// nothing but ends in an operator symbol is the predefined operator. An
// actual with no formal (a surplus one, a selector that names no formal, a
// literal selector) is read and dropped. No actual is checked against its
// formal. Nothing is read when Current is not "(".
//
// Errors: SYNTAX_ERROR at a positional actual after a named one, at a
// selector that is no identifier or literal, at a missing "=>" or ")";
// END_OF_FILE_ERROR when no token is left; the actuals'.

Data::Instance_Actuals Rules::Generic_Actuals::View() {
  return Data::Instance_Actuals{1, static_cast<std::int32_t>(Elements.size()),
                                Elements.empty() ? nullptr : Elements.data()};
}

Rules::Generic_Actuals Rules::Parse_Generic_Actual_Part(Data_Type* Generic, Data_Type* Region,
                                                        Data_Type* Instance, const Data_Type* Through) {
  const Data::Formal_Block* const Formal_Part = Data::Generic_Declaration_Of(Generic);
  const std::int32_t Count = Formal_Part == nullptr ? 0 : Formal_Part->Count;
  Generic_Actuals Actuals;
  Actuals.Elements.assign(static_cast<std::size_t>(Count), nullptr);
  if (!Current_Is(Kind::LEFT_PARENTHESIS)) {
    return Actuals;
  }
  Advance();
  std::vector<Subprogram_Actual> Pending;
  const Scoped_Value<std::vector<Subprogram_Actual>*> Scope(Subprogram_Actuals, &Pending);
  // The subprogram actuals, chosen with the actuals read: at the end, or
  // where an actual's reading raises (those before it still answer).
  const auto Choose_Pending = [&Pending, &Actuals, Count, Through] {
    const Data::Instance_Actuals All = Actuals.View();
    for (const Subprogram_Actual& Name : Pending) {
      Data_Type* const Chosen = Chosen_Subprogram_Actual(Name, &All, Through);
      Name.Token->Data = Chosen;
      Data::Set_Used(Chosen);
      if (Name.Position >= 1 && Name.Position <= Count &&
          Actuals.Elements[static_cast<std::size_t>(Name.Position - 1)] == Name.First) {
        Actuals.Elements[static_cast<std::size_t>(Name.Position - 1)] = Chosen;
      }
    }
    Pending.clear();
  };
  try {
    Parse_Generic_Associations(Formal_Part, Region, Instance, Actuals);
  } catch (...) {
    Choose_Pending();
    throw;
  }
  Choose_Pending();
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  return Actuals;
}

// The type a formal object's actual is read with (RM 12.4(4)): a formal
// type of the same formal part stands for the type the instance gives it,
// its actual when one is given before Position; Expected otherwise.
Data_Type* Rules::Type_Given_Before(Data_Type* Expected, const Data::Formal_Block* Formal_Part,
                                    const Generic_Actuals& Actuals, std::int64_t Position) {
  const auto* const Type = Data::As<Data::Formal_Type>(Expected);
  if (Type == nullptr || Type->Parent != Formal_Part || Type->Position < 1 || Type->Position >= Position ||
      static_cast<std::size_t>(Type->Position) > Actuals.Elements.size()) {
    return Expected;
  }
  Data_Type* const Actual = Actuals.Elements[static_cast<std::size_t>(Type->Position - 1)];
  return Actual == nullptr ? Expected : Actual;
}

// The associations of an actual part, from the first to the token after
// the last (Current then ")" when the part is well formed). Named
// associations resolve as positional ones would (RM 12.3(9)): a formal
// object's actual named before the actual of its formal type (First =>
// Drive, T => Gear) is read once the part's other associations are, with
// that actual's type expected.
void Rules::Parse_Generic_Associations(const Data::Formal_Block* Formal_Part, Data_Type* Region, Data_Type* Instance,
                                       Generic_Actuals& Actuals) {
  const std::int32_t Count = Formal_Part == nullptr ? 0 : Formal_Part->Count;
  std::vector<Subprogram_Actual>& Pending = *Subprogram_Actuals;
  // The actual at Current for the formal at Position, read with Expected.
  const auto Read_Actual = [&](std::int64_t Position, Data_Type* Expected) {
    Expression_Context Context{Region, Expected};
    const std::size_t Pending_Before = Pending.size();
    Data_Type* Actual = Parse_Expression(Context);
    if (Pending.size() > Pending_Before) {
      Pending.back().Position = Position;
    }
    if (Position >= 1 && Position <= Count) {
      if (Actual == nullptr && Token::Is<Operator_Symbol>(Last_Identifier)) {
        Actual = Data::Predefined_Operator();
        Last_Identifier->Data = Actual;
      }
      Actuals.Elements[static_cast<std::size_t>(Position - 1)] = Actual;
    }
  };
  // The named actuals whose formal type's actual no association before
  // gives: where each begins, its formal's position and its formal type.
  struct Later_Actual {
    Lexical_Object* First;
    std::int64_t Position;
    Data_Type* Expected;
  };
  std::vector<Later_Actual> Later;
  std::int64_t Position = 0;
  bool Positional_Allowed = true;
  Data_Type* Expected = nullptr;
  for (;;) {
    bool Named_Object = false;  // a named association of a formal object
    if (Next_Is(Kind::ASSOCIATION)) {
      Positional_Allowed = false;
      if (Identifier* const Selector = Parse_Formal_Selector()) {
        Position = Data::Resolve_Formal(Selector, Formal_Part);
        Expected = Selector->Data;
        if (const auto* Object = Data::As<Data::Formal_Object>(Expected)) {
          Expected = Object->Entity;
          Named_Object = true;
        }
      } else {
        Position = 0;
      }
      Expect_And_Advance(Kind::ASSOCIATION);
    } else {
      if (!Positional_Allowed) {
        Syntax_Error();
      }
      ++Position;
      Expected = Position <= Count ? Data::Formal_Type_At(static_cast<std::int32_t>(Position), Formal_Part)
                                   : nullptr;
    }
    Expected = Type_Given_Before(Expected, Formal_Part, Actuals, Position);
    if (Data::Is<Data::Formal_Subprogram>(Expected)) {
      // A string given for a formal subprogram is an operator symbol, also
      // where the lexer could not tell (a positional actual: "+" before ","
      // or ")").
      if (auto* const Literal = Token::As<String_Literal>(static_cast<Token::Object*>(Current))) {
        if (Operator_Symbol* const Symbol = Lexer::Operator_Symbol_For(Literal)) {
          Current = Symbol;
        }
      }
      if (Instance != nullptr) {
        Expected = Data::New_Instantiated_Item(Expected, Instance);
      }
    }
    Lexical_Object* const End = Named_Object ? Awaited_Type_Actual_End(Expected, Formal_Part, Actuals) : nullptr;
    if (End != nullptr) {
      Later.push_back({Current, Position, Expected});
      Current = End;
    } else {
      Read_Actual(Position, Expected);
    }
    if (!Current_Is(Kind::COMMA)) {
      break;
    }
    Advance();
  }
  if (!Later.empty()) {
    Lexical_Object* const Part_End = Current;
    for (const Later_Actual& Each : Later) {
      Current = Each.First;
      Read_Actual(Each.Position, Type_Given_Before(Each.Expected, Formal_Part, Actuals, Count + 1));
    }
    Current = Part_End;
  }
}

Lexical_Object* Rules::Awaited_Type_Actual_End(const Data_Type* Expected, const Data::Formal_Block* Formal_Part,
                                               const Generic_Actuals& Actuals) const {
  const auto* const Type = Data::As<Data::Formal_Type>(Expected);
  if (Type == nullptr || Formal_Part == nullptr || Type->Parent != Formal_Part || Type->Position < 1 ||
      static_cast<std::size_t>(Type->Position) > Actuals.Elements.size() ||
      Actuals.Elements[static_cast<std::size_t>(Type->Position - 1)] != nullptr) {
    return nullptr;
  }
  std::int64_t Depth = 0;
  for (Lexical_Object* Each = Current; Each != nullptr; Each = Next_Lexical(Each)) {
    switch (Each->Kind) {
      case Kind::LEFT_PARENTHESIS:
        ++Depth;
        break;
      case Kind::RIGHT_PARENTHESIS:
        if (Depth == 0) {
          return Each;
        }
        --Depth;
        break;
      case Kind::COMMA:
        if (Depth == 0) {
          return Each;
        }
        break;
      case Kind::SEMICOLON:
        return nullptr;
      default:
        break;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Box defaults
//
//   subprogram_default ::= default_name | "<>"      -- of a formal subprogram
//
// An instantiation that gives no actual for a formal subprogram with a box
// default takes the subprogram of the formal's designator directly visible
// at the place of the instantiation whose profile is the formal's with the
// instantiation's actuals for the formal types (RM 12.6(10), 12.3(15)): the
// designator is looked up in Region as a direct name is
// (Visible_Declaration: the regions outward, then their use clauses;
// Enclosing_Formal_Subprograms: an enclosing generic's formals), through a
// token of its own, and its homographs weighed against the formal as for an
// actual written (Fitting_Subprogram_Actual), a single one too. The one
// that fits is used by the instantiation, at its name At
// (Data::Note_Default_Use); none fitting (a predefined operator, say) marks
// nothing. Instance and Through are Parse_Generic_Actual_Part's.
//
// Errors: the actual part's; the defaults add none.

Rules::Generic_Actuals Rules::Parse_Instance_Actual_Part(Identifier* At, Data_Type* Generic, Data_Type* Region,
                                                         Data_Type* Instance, const Data_Type* Through) {
  Generic_Actuals Actuals = Parse_Generic_Actual_Part(Generic, Region, Instance, Through);
  Take_Box_Defaults(At, Data::Generic_Declaration_Of(Generic), Region, Actuals, Instance, Through);
  return Actuals;
}

void Rules::Take_Box_Defaults(const Identifier* At, const Data::Formal_Block* Formal_Part, Data_Type* Region,
                              Generic_Actuals& Actuals, Data_Type* Instance, const Data_Type* Through) {
  if (At == nullptr || Entry == nullptr || Region == nullptr) {
    return;
  }
  const Data::Instance_Actuals Given = Actuals.View();
  for (Data::Formal_Subprogram* const Formal : Data::Omitted_Box_Defaults(Formal_Part, Given)) {
    if (Formal->Name == nullptr || Formal->Name->Name == nullptr) {
      continue;
    }
    // A token of the lookup's own: a use clause's lookup may link it.
    Identifier Designator(Formal->Name->Name, 0);
    Data_Type* First = Visible_Declaration(Region, Designator);
    if (First != nullptr && !Data::Is_Overloadable(First)) {
      continue;  // hidden by a declaration that is no subprogram
    }
    const Subprogram_Actual Default{&Designator, Formal, First, Instance,
                                    Enclosing_Formal_Subprograms(First, &Designator, Region), Formal->Position};
    if (Data_Type* const Taken = Fitting_Subprogram_Actual(Default, &Given, Through)) {
      Data::Note_Default_Use(*Entry, At, Taken);
    }
  }
}

// ---------------------------------------------------------------------------
// Instantiations in declarative parts
//
//   generic_instantiation ::= "package" defining_program_unit_name "is" "new" generic_package_name
//                             [ generic_actual_part ] ";"
//     | ( "procedure" | "function" ) defining_designator "is" "new" generic_subprogram_name
//       [ generic_actual_part ] ";"
//
// Read from "new". The actual part is followed by the box defaults it
// omits (Parse_Instance_Actual_Part). A package instance is made whatever
// its name denotes (no generic, no actuals when it denotes no generic
// unit), with the instance it was named through. A subprogram instance is an ordinary
// subprogram declaration whose profile is the generic's with the actuals
// put in for the formal types; the generic's name is linked to the generic.
// When the name denotes no unit with a profile nothing is declared and the
// designator stays unlinked; the actuals are read all the same.
//
// Errors: SYNTAX_ERROR at a missing ";"; END_OF_FILE_ERROR when no token is
// left; the name's and the actual part's.

void Rules::Parse_Package_Instantiation(Identifier* Name, Data::Unit_Type* Region) {
  Data_Type* Generic = nullptr;
  Data_Type* Through = nullptr;
  Parse_Generic_Unit_Reference(Region, Generic, Through);
  Generic_Actuals Actuals = Parse_Instance_Actual_Part(Name, Generic, Region, nullptr, Through);
  Data::New_Package_Instantiation(Name, Region, Generic, Through, Actuals.View());
  Expect_And_Advance(Kind::SEMICOLON);
}

void Rules::Parse_Subprogram_Instantiation(Identifier* Name, Data::Unit_Type* Region) {
  Advance();
  Data_Type* const Generic = Parse_Generic_Unit_Name(Region);
  Identifier* const Generic_Token = Last_Identifier;
  Data_Type* const Renaming = Generic_Renaming;
  Data_Type* const Instance = Generic_Token != nullptr && Data::Is<Data::Package_Instantiation>(Generic_Token->Data)
                                  ? Generic_Token->Data.Get()
                                  : nullptr;
  Generic_Actuals Actuals = Parse_Instance_Actual_Part(Name, Generic, Region, Instance);
  // A unit without a profile (a package named as a subprogram's generic)
  // has no instance profile: declared like a name that denotes nothing.
  if (Generic != nullptr && Data::Profile_Of(Generic) != nullptr) {
    Data::New_Subprogram_Declaration(Name, Region,
                                     Data::Instance_Profile_Of(Generic, Generic_Token, Actuals.View()));
    // The instance profile links the name to the generic; a name of a
    // renaming denotes the renaming.
    if (Renaming != nullptr && Generic_Token != nullptr) {
      Generic_Token->Data = Renaming;
    }
  }
  Expect_And_Advance(Kind::SEMICOLON);
}


// ---------------------------------------------------------------------------
// A subprogram name given as the actual of Formal (RM 12.6, 8.6): among its homographs and
// the formal subprograms of its name of the enclosing generic (a homograph
// like any other), the one whose profile matches the formal's (under
// Name.Suffix.Instance, or with the instantiation's actuals for the formal
// types), else the one the type of such an actual inherits, else the only
// one that fits where the formal's profile holds a type the model did not
// read, else the predefined operator (an operator symbol, also beside a
// single homograph) or nothing (an identifier among homographs; a single
// one stands); the subprogram token denotes it and it is marked used. In a
// generic actual part an operator symbol or a name among homographs is
// chosen when the part ends (a named actual for a formal type may follow):
// until then its token denotes the first homograph, which nothing marks
// used.
void Rules::Resolve_Subprogram_Actual(Name_State& Name, Data::Formal_Subprogram* Formal) {
  Identifier* const Token = Name.Suffix.Subprogram_Token;
  const Subprogram_Actual Actual{Token, Formal, Name.Result, Name.Suffix.Instance,
                                 Enclosing_Formal_Subprograms(Name.Result, Token, Name.Context.Region), 0};
  if (Subprogram_Actuals != nullptr && Token != nullptr &&
      (Has_Homographs(Actual) || Token::Is<Operator_Symbol>(Token))) {
    Subprogram_Actuals->push_back(Actual);
    Token->Data = Name.Result;
    return;
  }
  Name.Result = Chosen_Subprogram_Actual(Actual, nullptr, nullptr);
  if (Token != nullptr) {
    Token->Data = Name.Result;
  }
  Data::Set_Used(Name.Result);
}

namespace {

// The profile a candidate actual offers: a formal subprogram's own (the
// model's Profile_Of answers the enclosing declaration's for it).
const Data::Profile* Candidate_Profile(const Data_Type* Candidate) {
  if (const auto* F = Data::As<Data::Formal_Subprogram>(Candidate)) {
    return F->Profile;
  }
  return Data::Profile_Of(Candidate);
}

// The next candidate after Item along its own chain: a formal subprogram's
// among the formals, any other's among its homographs.
Data_Type* Next_Candidate(const Data_Type* Item) {
  return Data::Is<Data::Formal_Subprogram>(Item) ? Formal_Overload_Of(Item) : Data::Overload_Of(Item);
}

}  // namespace

Data_Type* Rules::Enclosing_Formal_Subprograms(const Data_Type* First, const Identifier* Token, Data_Type* Region) {
  if (Token == nullptr || !Data::May_Name_Formal_Subprogram(Token->Name) || Data::Is<Data::Formal_Subprogram>(First)) {
    return nullptr;
  }
  const Lexical_Object* const Before = Previous_Lexical(Token);
  if (Before != nullptr && Before->Kind == Kind::PERIOD) {
    return nullptr;
  }
  for (std::int32_t Depth = 0; Region != nullptr && Depth < 10'000; ++Depth) {
    if (const Data::Formal_Block* Formals = Data::Generic_Declaration_Of(Region)) {
      Data_Type* const Found = Formals->Find_Visible(Token->Name);
      if (Data::Is<Data::Formal_Subprogram>(Found)) {
        return Found;
      }
    }
    const auto* const Declaration = Data::As<Data::Declaration_Type>(Region);
    Region = Declaration == nullptr ? nullptr : Declaration->Parent;
  }
  return nullptr;
}

bool Rules::Has_Homographs(const Subprogram_Actual& Name) {
  return Next_Candidate(Name.First) != nullptr || Name.Formals != nullptr;
}

Data_Type* Rules::Chosen_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                           const Data_Type* Through) {
  const bool Operator = Token::Is<Operator_Symbol>(Name.Token);
  if (!Has_Homographs(Name) && (!Operator || Actuals == nullptr)) {
    return Name.First;
  }
  if (Data_Type* const Fitting = Fitting_Subprogram_Actual(Name, Actuals, Through)) {
    return Fitting;
  }
  return Operator ? Data::Predefined_Operator() : nullptr;
}

Data_Type* Rules::Fitting_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                            const Data_Type* Through) {
  const Data::Formal_Subprogram& Formal = *Name.Formal;
  const Data::Instance_Actuals None{1, 0, nullptr};
  const Data::Instance_Actuals& Given = Actuals != nullptr ? *Actuals : None;
  // The first candidate, First's chain then the Formals', that Fits.
  const auto First_Fitting = [&](auto&& Fits) -> Data_Type* {
    for (Data_Type* const Head : {Name.First, Name.Formals}) {
      if (Head == nullptr) {
        continue;
      }
      if (Data_Type* const Found =
              Data::Cycle_Guard::First_Along("Chosen_Subprogram_Actual", "overload", Head, Next_Candidate, Fits)) {
        return Found;
      }
    }
    return nullptr;
  };
  const auto Fits = [&](const Data_Type* Candidate, Data::Formal_Fit How) {
    if (Hidden_By_Overriding(Name.Token, Name.First, Candidate)) {
      return false;
    }
    const Data::Profile* const P = Candidate_Profile(Candidate);
    return (How == Data::Formal_Fit::Own && Data::Profiles_Match(Formal.Profile, P, Name.Instance)) ||
           Data::Fits_Formal(Formal, P, Given, Name.Instance, How, Through);
  };
  for (const Data::Formal_Fit How : {Data::Formal_Fit::Own, Data::Formal_Fit::Inherited}) {
    if (How == Data::Formal_Fit::Own || Actuals != nullptr) {
      if (Data_Type* const Match = First_Fitting([&](const Data_Type* C) { return Fits(C, How); })) {
        return Match;
      }
    }
  }
  // Where the formal's profile holds a type the model did not read, the
  // profile decides only when a single candidate fits with that type
  // fitting any.
  Data_Type* Only = nullptr;
  const Data_Type* const Second = First_Fitting([&](Data_Type* C) {
    if (!Fits(C, Data::Formal_Fit::Unread)) {
      return false;
    }
    if (Only != nullptr) {
      return true;
    }
    Only = C;
    return false;
  });
  return Second == nullptr ? Only : nullptr;
}

}  // namespace Ada_95::Token::Parser
