// Type and profile matching for the resolution of calls, actual parameters,
// conversions and accept statements.
//
// Built on Is_Compatible and Full_Type_Of. Inside the declarations of a
// generic unit seen through an instance a parameter may be of a generic
// formal type, which matches whatever actual the instance (or an instance it
// was named through) gave for that formal.
//
// These operations only read the model, except that Resolve_Entry_Overload
// sets the Data of a name token; none sets a Used mark. Null arguments are
// ordinary inputs where stated. Only Is_Associated writes to the log (a
// record "!!! Data.Is_Associated " with the exception, for an instance
// without its actuals array or an index outside its bounds), and
// Is_Ancestor_Of writes the type-cycle record of the cycle guard when a walk
// upward meets a type twice.
#pragma once

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// Type (null allowed) matches the actual that Instance, or an instance along
// its chain of Through links, gives for Formal (a formal declaration, not
// null): compatible full types. False without an instance.
bool Is_Associated(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance);

// Compatible full types, or (under an instance) one side a formal type
// associated with the other. Two null types match.
bool Types_Match(const Data_Type* Left, const Data_Type* Right, const Data_Type* Instance);

// Both null, or the same count with matching results and parameter types in
// order.
bool Profiles_Match(const Profile* Left, const Profile* Right, const Data_Type* Instance);

// An actual of type Type (null: False) is acceptable for the formal
// parameter Formal (an object): compatible full types, a formal type of the
// instance associated with it, or (for a class-wide or tagged formal) a type
// derived from the formal's type. Instance views are seen through their
// items; a formal of an instance view takes that view's instance.
bool Is_Acceptable(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance);

// Type (null: False) is Ancestor, or leads to it along Parent_Type links
// (subtypes, derivations, extensions, designated types), incomplete types
// seen through their completions.
bool Is_Ancestor_Of(const Data_Type* Ancestor, const Data_Type* Type);

// When Entry is exactly an entry declaration with homographs, Name denotes
// the first entry of its overload chain whose profile matches Profile;
// otherwise, and when none matches, Name keeps its link.
void Resolve_Entry_Overload(Identifier* Name, const Data_Type* Entry, const Profile* Profile);

}  // namespace Ada_95::Token::Data
