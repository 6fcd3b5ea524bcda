// The predefined environment of the declaration model.
//
// Seven singletons made in code stand for what no analysed file provides in
// a usable form: the universal types of literals (Root_Integer, Root_Real,
// Root_Character), the type of null and allocators (Root_Access), the type of
// string literals (Root_String), and what pragma names and predefined
// operators denote. Everything else predefined comes from source: four
// declarations of the units Standard, System, Ada.Tags and Ada.Exceptions are
// cached here (Boolean when Standard has been parsed; Tag,
// Exception_Occurrence and Address on first use, through the unit library).
//
// Lifetimes: the singletons live in the pool bucket that was current when
// they were made (the default bucket: the library is initialised outside any
// unit's analysis) until the pools are reset; Release_Predefined forgets them
// with the caches, and their accessors raise Constraint_Error until
// Reset_Predefined makes them again. A cached declaration lives in its unit's
// bucket: the library calls Forget_Unit before it frees a unit's bucket, so a
// cache never refers to released storage.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// Forgets the four cached declarations, then Create_Predefined. Called when
// the library is initialised.
void Reset_Predefined();

// Makes the seven singletons anew, in the current bucket of the object pool.
void Create_Predefined();

// Tag, Exception_Occurrence and Address := null.
void Clear_Predefined_Cache();

// Forgets the caches taken from Unit (Boolean when Unit is Standard, and so
// on): called before the unit's storage is released.
void Forget_Unit(const Unit_Type* Unit);

// Forgets the four caches and the seven singletons: called when the pools are
// reset (the library is cleared).
void Release_Predefined();

// Boolean := the declaration named Boolean in the visible part of Standard
// (a package specification), null when there is none.
void Set_Standard(Unit_Type* Standard);

// The declaration of Boolean in package Standard, null until Standard has
// been parsed (or after its unit was forgotten).
Data_Type* Boolean_Type();

// The lazily cached declarations Ada.Tags.Tag, Ada.Exceptions.
// Exception_Occurrence and System.Address: null when the unit lacks the
// declaration (asked again next time); Constraint_Error when the library
// cannot supply the unit or it is not a package specification.
Data_Type* Tag_Type();
Data_Type* Exception_Occurrence_Type();
Data_Type* Address_Type();

// The singletons; Constraint_Error while they are not made.
Data_Type* Root_Integer_Type();
Data_Type* Root_Real_Type();
Data_Type* Root_Character_Type();
Data_Type* Root_Access_Type();
Data_Type* Root_String_Type();
Data_Type* Pragma_Object();
Data_Type* Predefined_Operator();

}  // namespace Ada_95::Token::Data
