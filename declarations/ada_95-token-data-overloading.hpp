// Overloading in the declaration model: overload chains, the declaration of
// subprogram-like units with the completion of declarations by bodies, and
// subprogram renamings.
//
// A region holds one entry per name. Subprograms and entries may share a
// name: the newest subprogram-like declaration is the region's entry and
// links to the next older homograph through its Overload link, and the chain
// continues into the homographs of the enclosing regions (local first, outer
// after). A body that completes the entry itself leaves the entry in place.
//
// Nothing here reports an error to the analysed source: duplicates, bodies
// without a declaration and clashes with non-overloadable declarations are
// accepted silently. No operation links a declaration to itself; where a link
// would, the trace "%%% Overload Self" is written instead.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// Overload chains ---------------------------------------------------------

// True for subprogram bodies, declarations, generic declarations, renamings,
// use-clause views of subprograms and generic subprograms, entry declarations
// and entry bodies (kinds 7, 8, 9, 10, 12, 13, 25, 26); False for null.
bool Is_Subprogram_Like(const Data_Type* Item);

// The next homograph of Item, read by its kind; null for every kind that
// has no Overload link (generic subprogram renamings and formal subprograms
// included).
Data_Type* Overload_Of(const Data_Type* Item);

// Item's Overload := Next, written by Item's kind; Program_Error for a kind
// without the link. Where Next is Item, traces "%%% Overload Self" and links
// nothing.
void Set_Overload(Data_Type* Item, Data_Type* Next);

// Joins the chain of Item, declared in a unit declaration that is itself
// nested in a body, to the homograph that the enclosing body sees. Changes
// nothing when those conditions do not hold.
void Add_Overload(Data_Type* Item);

// Profiles ----------------------------------------------------------------

// The parameter profile of a subprogram-like declaration, accept statement
// or access-to-subprogram type; for another declaration the profile of its
// Parent; null for null and for objects that are not declarations.
Profile* Profile_Of(const Data_Type* Declaration);

// Marks every parameter of Profile used and returns Profile (null allowed).
Profile* Profile_Used(Profile* Profile);

// Profiles equal under Derivation_Root_Of of every type (result included);
// names, modes and defaults are not compared. Both null: True; one null:
// False.
bool Is_Equivalent(const Profile* Left, const Profile* Right);

// Declaring subprogram-like units -----------------------------------------

// The nearest homograph of Name outside the region Start: enclosing package
// and protected bodies are searched through their specifications, an
// enclosing subprogram of the same name is itself the homograph. Null when
// there is none, or when it would be Exclude.
Unit_Type* Outer_Homograph(const Identifier* Name, const Unit_Type* Start, const Data_Type* Exclude);

// Declares Item (a subprogram, generic subprogram or entry declaration, a
// subprogram body, renaming or entry body, fully built) named by Name in
// Scope: enters it in Scope's region, links Name to it, chains homographs,
// and completes the declaration that a body conforms to.
void Add_Overloadable(Identifier* Name, Unit_Type* Scope, Unit_Type* Item);

// The check of a generic subprogram body against its generic declaration:
// the body's parameters whose types were left unresolved (the generic's
// formal types are not visible where the body's profile is read) take the
// generic's parameter types when their type marks name them, and the mark
// tokens are linked; True when the body conforms. Changes made stay when the
// check fails later. Constraint_Error when a scan of the body's text runs off
// the token list, or the token after "return" is not an identifier.
bool Generic_Body_Check(Unit_Type* Body, const Unit_Type* Generic);

// Subprogram renamings ----------------------------------------------------

// Token (the name after "renames") := the first declaration along
// Candidate's overload chain whose profile is equivalent to Profile, marked
// used. With none, an operator symbol denotes the predefined operator;
// another token is left as it was.
void Resolve_Renamed(Data_Type* Candidate, const Profile* Profile, Identifier* Token);

}  // namespace Ada_95::Token::Data
