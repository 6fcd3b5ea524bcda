// Package Ada_95.Token.Pre_Parser: finds, checks and creates the one library
// unit of a file's token list before the file is parsed.
//
// Process skips the context clause (with, use and pragma items), recognises
// the unit's form from its first words (package specification or body,
// instantiation, renaming, subprogram declaration or body, generic
// declaration or renaming), reads the unit's dotted name, checks kind and
// name against the unit that the file's name announces
// (File_Search::Unit_Of_File), and makes the library unit through the
// model's New_Library_... constructor of that form. The rest of the file is
// left to the parser, which reads the list again from its start.
//
// Errors in the source are data: the first one becomes an error token in the
// entry's token list (Ada_95::Token::Report_Error) and ends the pre-parse,
// which then answers null:
//   SYNTAX_ERROR      an unexpected word where a form is decided
//   UNIT_KIND_ERROR   a specification in a body file or the reverse, at the
//                     last component of the unit's name
//   UNIT_NAME_ERROR   a name that is not the file's, at the first component
//                     that differs (or where a missing one would stand); a
//                     parent that cannot be used (its file holds no unit),
//                     at the component that names it
//   NOT_IMPLEMENTED   subunits, library subprogram instantiations and
//                     renamings (after a record "!!! PREPARSER: " and the
//                     construct), and a list that ends inside a unit (no
//                     token: the error lands after the last lexical token)
// A list that ends inside the context clause, or a unit's first words, is
// reported like any other cut-off file: NOT_IMPLEMENTED without a token. A
// list of nothing but comments and complete context items holds no unit:
// null, and no error.
//
// An allocation failure inside the walk propagates (it fails the request).
// A constructor refusing the unit's parent chain is that UNIT_NAME_ERROR.
// Any other failure inside the walk is logged as "!!! PRE-PARSER EXCEPTION"
// with its description; the answer is null and no error token is made. Failures before the walk (no entry, a list that does
// not begin with its File_Begin) propagate as Constraint_Error.
//
// Each call keeps its state to itself (the cursor, the expected unit), so
// pre-parses may nest; the unit-name array handed to the constructor lives
// in the current bucket of Pools::Object_Pool, the unit's own.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Pre_Parser {

// The library unit of Entry's token list, made in the current bucket of
// Pools::Object_Pool, or null (no unit, or an error: see above).
Data::Unit_Type* Process(Data::Library::Library_Entry* Entry);

}  // namespace Ada_95::Token::Pre_Parser
