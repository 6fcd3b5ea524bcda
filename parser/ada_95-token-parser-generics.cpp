// Package Ada_95.Token.Parser: the rules of generic units (chapter 12 of the
// Ada reference manual). So far: the name of a generic unit.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Generic unit names
//
//   generic_unit_name ::= name      -- after "new", or after "renames"
//
// The name is read quietly (nothing skipped). A name of a subprogram stops
// in front of its last identifier, whose Data the name rules set to the
// instance it was reached through (or none): that identifier becomes
// Last_Identifier and is passed. The result is the unit the name denotes;
// a type, an object or nothing gives none.
//
// Errors: END_OF_FILE_ERROR when no token is left; the name's. A name rule
// leaving a token other than an identifier in front of a subprogram is an
// internal failure.

Data_Type* Rules::Parse_Generic_Unit_Name(Data_Type* Region) {
  Expression_Context Context{Region, nullptr};
  Data_Type* const Found = Parse_Name(Context, false, true);
  if (Data::Is_Subprogram_Like(Found)) {
    if (Current != nullptr && !Token::Is<Identifier>(Current)) {
      Internal_Failure("Parse_Generic_Unit_Name", "no identifier in front of the subprogram");
    }
    Last_Identifier = static_cast<Identifier*>(Current);
    Advance();
    return Found;
  }
  return Data::Is<Data::Unit_Type>(Found) ? Found : nullptr;
}

// Passes the word before the name ("renames"), then the name.
Data_Type* Rules::Parse_Next_Generic_Unit_Name(Data_Type* Region) {
  Advance();
  return Parse_Generic_Unit_Name(Region);
}

}  // namespace Ada_95::Token::Parser
