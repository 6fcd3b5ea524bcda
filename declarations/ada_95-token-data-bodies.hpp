// Nested packages, and package, task and protected bodies linked to the
// declarations they complete.
//
// A body is tied to its declaration by Link_Body: the body's name is looked
// up in the enclosing region; the body's Specification is set, and the
// declaration's Body too when both lie in one library unit (a declaration of
// another file is never linked back to a body). The body enters the region
// unless the name is taken there already (normally by its specification, so
// lookups keep finding the specification). Nothing is reported: a body
// without a specification simply stands alone.
//
// The objects are allocated in the current bucket of the object pool.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// A nested generic package declaration, entered in Parent's region unless
// the name is taken there; Name denotes it.
Generic_Package_Declaration* New_Generic_Package_Declaration(Identifier* Name, Unit_Type* Parent,
                                                             Formal_Block* Formal_Part);

// A nested package specification, entered like the generic form.
Package_Specification* New_Package_Specification(Identifier* Name, Unit_Type* Parent);

// A nested package body (born used), linked by Link_Body.
Package_Body* New_Package_Body(Identifier* Name, Unit_Type* Parent);

// Links Body (named Name, standing in Scope) to the declaration of that name
// that Scope shows from outside: for a task or protected type, the body gets
// the type, and the declaration made with the type is the one completed.
// Name denotes Body afterwards. Returns Body.
Unit_Body* Link_Body(Identifier* Name, Unit_Type* Scope, Unit_Body* Body);

// The library unit that holds X: X itself when it is a library unit, else
// the first of its Parent, the Parent's Parent and so on that is one; null
// when there is none.
const Unit_Type* Enclosing_Library_Unit_Of(const Data_Type* X);

}  // namespace Ada_95::Token::Data
