// Generic formals and actuals, instance profiles.
//
// Services for generic instantiations and the names used inside instances:
// which formal a named association designates, what the formal at a
// position stands for, which formal part applies to a generic unit or its
// body, which actual an instance supplies for a formal (following the
// instances it was named through), the profile of a subprogram instance
// with the generic's formal types replaced by the actuals, and the first
// declared type of a profile whose parent type is itself declared.
//
// Not found is an ordinary answer (0 or null) and writes nothing. Formals
// found are marked used. Actual_Handle_Of logs its failures ("!!!
// Data.Actual_Handle_Of") and answers null; Instance_Profile_Of keeps the
// generic's own parameter or result where an actual is missing, with two
// trace records.
#pragma once

#include <cstdint>

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

struct Instance_Actuals;

// The Position of the formal of Formal_Part named like Name (the one that
// the region holds for a name shared by formal subprograms), which Name then
// denotes; 0 when Name or Formal_Part is null or there is none.
std::int32_t Resolve_Formal(Identifier* Name, const Formal_Block* Formal_Part);

// The Entity of the formal at Position in Formal_Part (homograph formal
// subprograms included), or null.
Data_Type* Formal_Type_At(std::int32_t Position, const Formal_Block* Formal_Part);

// The formal part that applies to Unit: its own for a generic package or
// subprogram declaration and a use-clause view of a generic subprogram, its
// generic specification's for a package or subprogram body; else null.
Formal_Block* Generic_Declaration_Of(const Data_Type* Unit);

// The formal part of the generic package whose body encloses Unit (Unit
// itself included, along Parent), or null.
Formal_Block* Enclosing_Generic_Package(const Data_Type* Unit);

// The actual that Instance (a package instantiation) supplies for Formal:
// its own, or (for a missing or nameless one) that of the instance it was
// named through, and so on. Null when there is none, or on any failure
// (logged).
Data_Type* Actual_Handle_Of(const Data_Type* Formal, const Data_Type* Instance);

// A new profile for the instance of Generic (a declaration with a profile,
// or one inside such a declaration) made with Actuals (indexed by formal
// position): parameters of the generic's formal types become new objects of
// their actuals' types, the result the full type of its actual. Name (null
// allowed), the generic's name in the instantiation, is linked to Generic,
// which is marked used. Constraint_Error when no profile is found.
Profile* Instance_Profile_Of(Data_Type* Generic, Identifier* Name, const Instance_Actuals& Actuals);

// The first declared type of the profile's parameters, then its result,
// whose parent type (seen through subtypes) is a declared type other than a
// universal one; null when there is none or on any failure.
Data_Type* First_Specific_Type_Of(const Profile* Profile);

}  // namespace Ada_95::Token::Data
