// Library-unit objects: the one object of the model that every analysed
// compilation unit becomes, and the placeholder of a file without one.
//
// A library unit is made in two steps. The pre-parser calls the constructor
// of the unit's kind with the tokens of its dotted name and the file's
// Library_Entry: the object knows its defining name token, its parent unit
// (loaded through the unit library when needed) and its entry, but no token
// denotes it yet. The parser, once it has read the unit's header, calls the
// completing operation of the same kind, which stores what was read (formal
// part, profile, renamed unit, generic and actuals) and links the defining
// name token to the unit. Each step writes one trace record ("*** new ..."
// with the dotted name, "*** add ..." with the simple name).
//
// Library units are entered in no region: they are found through the
// library and through context clauses. Objects are made in the current
// bucket of the object pool (the unit's own while its file is analysed);
// the copy of an instantiation's actuals too.
//
// Failures: an empty name, a name component that is no identifier, or a
// parent chain that ends before the first component of the name (a prefix
// whose file held no unit) raise Constraint_Error out of the constructor;
// a completing operation given a unit of another class raises
// Constraint_Error after its trace record, before it stores anything.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

struct Instance_Actuals;

// -- Constructors (Name: the identifier tokens of the dotted name) ------------

Library_Package_Specification* New_Library_Package_Specification(Token_Array Name,
                                                                  Library::Library_Entry* Entry,
                                                                  bool Is_Private);
Generic_Library_Package_Declaration* New_Generic_Library_Package_Declaration(
    Token_Array Name, Library::Library_Entry* Entry);
Library_Package_Body* New_Library_Package_Body(Token_Array Name, Library::Library_Entry* Entry);
Library_Subprogram_Declaration* New_Library_Subprogram_Declaration(Token_Array Name,
                                                                   Library::Library_Entry* Entry);
Generic_Library_Subprogram_Declaration* New_Generic_Library_Subprogram_Declaration(
    Token_Array Name, Library::Library_Entry* Entry);
Library_Subprogram_Body* New_Library_Subprogram_Body(Token_Array Name, Library::Library_Entry* Entry);
Library_Package_Instantiation* New_Library_Package_Instantiation(Token_Array Name,
                                                                 Library::Library_Entry* Entry);
Library_Package_Renaming* New_Library_Package_Renaming(Token_Array Name, Library::Library_Entry* Entry);
Generic_Library_Package_Renaming* New_Generic_Library_Package_Renaming(Token_Array Name,
                                                                       Library::Library_Entry* Entry);
Generic_Library_Subprogram_Renaming* New_Generic_Library_Subprogram_Renaming(
    Token_Array Name, Library::Library_Entry* Entry);

// The placeholder of a file in which no library unit was found: nameless,
// unused, without parent. No trace record.
Unknown_Library* New_Unknown_Library(Library::Library_Entry* Entry);

// The parent unit of the library unit named Name: none for the one
// component spelt exactly "Standard" (letter case significant), the unit
// Standard for any other single component, else the unit of the prefix
// (none when the library has none), whose tokens are then linked from the
// last one backwards along the Parent chain.
Unit_Type* Parent_Unit_Of(Token_Array Name);

// -- Completing operations ------------------------------------------------------

void Add_Library_Package_Specification(Data_Type* Unit);
void Add_Generic_Library_Package_Declaration(Data_Type* Unit, Formal_Block* Formal_Part);
void Add_Library_Package_Body(Data_Type* Unit);
void Add_Library_Subprogram_Declaration(Data_Type* Unit, Profile* Profile);
void Add_Generic_Library_Subprogram_Declaration(Data_Type* Unit, Formal_Block* Formal_Part,
                                                Profile* Profile);
// Then, for the body of a generic subprogram (its Specification set when its
// context was prepared), the generic body check: parameters and result whose
// type marks name the generic's formal types take those types.
void Add_Library_Subprogram_Body(Data_Type* Unit, Profile* Profile);
// Through: the instance the generic was named through, or null (a second
// trace record names it). The actuals are copied.
void Add_Library_Package_Instantiation(Data_Type* Unit, Data_Type* Generic, Data_Type* Through,
                                       const Instance_Actuals& Actuals);
void Add_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed);
void Add_Generic_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed);
void Add_Generic_Library_Subprogram_Renaming(Data_Type* Unit, Data_Type* Renamed);

}  // namespace Ada_95::Token::Data
