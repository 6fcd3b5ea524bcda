// Record components, discriminants, enclosing units and entries.
//
// Small resolution services for names that refer to something inside a type
// or a unit rather than to a declaration visible in the current region: a
// selector or named association naming a record component or discriminant,
// a positional association standing for the component or discriminant at a
// position, the entry that an accept statement names in the specification
// of the enclosing task body, and the family of an entry.
//
// Lookups by name compare name identities and take the first element of a
// list with that name. Missing things give null and write nothing. Where a
// service resolves a name it links the token (its Data) to what it found;
// which services mark what they find used is stated with each.
#pragma once

#include <cstdint>

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// The component or discriminant of Record (a record type) named like Name,
// searched in the record's components, then its discriminants, then the
// same in its parent records; Name is linked to it and it is marked used.
// The result is its type; null when nothing is found (Name then stays as it
// was), for a null Name, and for a Record that is no record type.
Data_Type* Resolve_Component(Identifier* Name, const Data_Type* Record);

// The type of the element at Position of Record: its discriminants counted
// first, then its components; parent records are not consulted. Null when
// there is no such element or it is not an object. Nothing is linked or
// marked.
Data_Type* Component_Type_At(std::int32_t Position, const Data_Type* Record);

// For a record or private Type, Name's Data := its first discriminant named
// like Name, or null (an earlier link is overwritten); for any other Type
// (null included) Name is not touched. The result is what Name denotes
// afterwards. Nothing is marked used. A null Name gives null.
Data_Type* Resolve_Discriminant(Identifier* Name, const Data_Type* Type);

// The type of the discriminant at Position of a record or private Type,
// which is marked used; null for any other Type, a position past the list,
// or a discriminant that is no object. Nothing is linked.
Data_Type* Discriminant_Type_At(std::int32_t Position, const Data_Type* Type);

// Name as seen from outside the specification of Body (for a task or
// protected type, in the declaration made with the type); null when Body is
// no body or has no specification. Nothing is linked. Constraint_Error for a
// task or protected type without a declaration.
Data_Type* Find_In_Specification(const Identifier* Name, const Data_Type* Body);

// The entry (or other unit) named Name in the specification of the nearest
// body enclosing Scope (along Parent); Name is linked to it and it is marked
// used. Null when there is no enclosing body or nothing of that name.
// Constraint_Error when the declaration found is not a unit.
Unit_Type* Resolve_In_Specification(Identifier* Name, const Data_Type* Scope);

// The Family of an entry body or entry declaration; null for any other item.
// Constraint_Error for null.
Data_Type* Entry_Family_Of(const Data_Type* Item);

}  // namespace Ada_95::Token::Data
