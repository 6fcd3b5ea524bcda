// Visibility through with clauses and expanded names.
//
// Answers the questions of name resolution that involve library units:
// whether an identifier names a unit that the compilation unit with'es (the
// with clause is then used), which child unit a selector names after a
// library-unit prefix, what a selector denotes inside a package or a package
// seen through an instance, the expanded name of a declaration, and (for the
// unit library) whether one unit depends on another.
//
// A with clause counts as used when a name resolves through it: the mark
// lands on the With_Declaration written in the source, found by following
// Copied_From from a copy inherited from an ancestor or a specification, and
// the name token resolved is linked to that one. Only tokens of the unit
// being analysed are ever linked: the lookups keyed by the defining name of
// a prefix package (which lies in another unit's token list) mark and return
// what they find but link nothing, so no token of another unit refers into
// this unit's storage.
#pragma once

#include <cstdint>
#include <vector>

#include "declarations/ada_95-token-data-context.hpp"

namespace Ada_95::Token::Data {

// The with clause of Name at Level of Context (1 .. Depth; null Context or a
// level outside: null). Found: marked used and Name linked to it.
With_Declaration* Resolve_With(const Context* Context, std::int32_t Level, Identifier* Name);

// The with clause of Name among the next components under With (null With:
// null). Found: marked used and Name linked to it.
With_Declaration* Resolve_Child_With(const With_Declaration* With, Identifier* Name);

// The with clause of the child Name of the library unit Unit, Name being the
// selector of an expanded name whose prefix denotes Unit: at the level whose
// unit is Unit, else under the first With_Declaration of Unit in a level's
// tree; levels from the lowest. Null when Context is null or none is found.
With_Declaration* Declaration_From(const Context* Context, const Data_Type* Unit, Identifier* Name);

// What the selector Name of an expanded name denotes, Prefixes holding the
// declarations its prefix may denote in the parser's order (the list's
// cursor is left where the search ends). A subprogram-like declaration (the
// region's entry of its homographs) is returned unlinked; anything else
// found in a package is linked and marked used; failing that, the with
// clause of a child unit of a library package prefix. Null when nothing is
// found, or when an instance view of something other than a package comes
// first. Constraint_Error for a prefix that is neither a unit nor an
// instance view, or a view found where a declaration is expected.
Data_Type* Resolve_Selected_Name(List& Prefixes, const Context* Context, Identifier* Name);

// The Name tokens of Declaration's Parent chain, outermost first, its own
// last (null for a nameless region). Empty for null.
std::vector<Token::Object*> Expanded_Name_Of(const Data_Type* Declaration);

// Unit is By's parent or one of By's dependencies. Constraint_Error when By
// is null or no library unit.
bool Is_Imported(const Data_Type* Unit, const Data_Type* By);

}  // namespace Ada_95::Token::Data
