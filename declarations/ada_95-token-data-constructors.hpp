// The constructors of the declaration model (package Ada_95.Token.Data).
//
// The parser never makes a model object itself: every nested program unit,
// type, object, literal, end name, instance view and generic formal that it
// meets is made here. Each constructor allocates its object in the current
// bucket of Pools::Object_Pool, fills its fields, declares it in the region
// the caller names (or in no region, where said below) and links its
// defining name token to it (Name->Data), with the Used marks, overload
// chaining and completions of partial views that each kind needs.
//
// Used at birth: every object is born unused except the body classes whose
// class says otherwise (entry, task and protected bodies), parameters and
// components with a default, and a full constant that completes a deferred
// one. Declarations (not bodies) store their profile through Profile_Used,
// so the parameters of a subprogram or entry declaration are used at once.
//
// Instance actuals (Instance_Actuals) of an instantiation or formal package
// are copied into the current bucket when the object is made: they live and
// go with the unit, and the caller's array is its own to change or drop.
//
// Failures: a null name, region or element where a constructor stores into
// it raises Constraint_Error before anything is changed; a region that takes
// no declarations (a subprogram declaration, an instantiation) raises
// Program_Error. The profile queries never raise (Actual_Type_Of logs).
#pragma once

#include <cstdint>
#include <span>

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// The actual parameters of a package instantiation or formal package,
// indexed by the formals' positions: element P is the actual given for the
// formal at Position P (a declaration or an instance view), null when none
// was given. First is 1 as the parser builds it; Last is the number of
// formals (0 when the generic has none).
struct Instance_Actuals {
  std::int32_t First = 1;
  std::int32_t Last = 0;
  Data_Type** Elements = nullptr;  // Length () of them

  // Last - First + 1, 0 when Last < First.
  std::int32_t Length() const;
  // The element at Index; Constraint_Error outside First .. Last.
  Data_Type* Element(std::int32_t Index) const;
};

// A copy of Temporary (bounds and elements) in the current bucket of the
// object pool. Constraint_Error when Temporary has elements but no storage
// for them.
Instance_Actuals* New_Instance_Actuals(const Instance_Actuals& Temporary);

// The names of one declaration (an identifier list), in the order written.
using Name_Array = std::span<Identifier* const>;

// -- Program units ----------------------------------------------------------------

// Subprogram-like units are declared through Add_Overloadable (homograph
// chains, completion of a declaration by a conforming body).
void New_Subprogram_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile);
void New_Generic_Subprogram_Declaration(Identifier* Name, Unit_Type* Parent,
                                        Formal_Block* Formal_Part, Profile* Profile);
// A nested subprogram body, unused until it completes a declaration.
Subprogram_Body* New_Subprogram_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile);
// When Target_Name is given, it is first made to denote the homograph along
// Target's chain whose profile is equivalent to Profile (marked used); the
// renaming's Renamed is Target itself. Target and Target_Name may be null.
void New_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                             Data_Type* Target, Identifier* Target_Name);
// Family: the discrete subtype of an entry family, null for a single entry.
void New_Entry_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family);
Entry_Body* New_Entry_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family);

// Through: the instance through which Generic was named, or null. The
// actuals are copied (New_Instance_Actuals).
void New_Package_Instantiation(Identifier* Name, Unit_Type* Parent, Data_Type* Generic,
                               Data_Type* Through, const Instance_Actuals& Actuals);
// Marks Target used when it is a declaration; Target may be null.
void New_Package_Renaming(Identifier* Name, Unit_Type* Parent, Data_Type* Target);

Protected_Declaration* New_Protected_Declaration(Identifier* Name, Unit_Type* Parent);
Task_Declaration* New_Task_Declaration(Identifier* Name, Unit_Type* Parent);
// Bodies linked to their declarations by Link_Body (born used).
Unit_Body* New_Protected_Body(Identifier* Name, Unit_Type* Parent);
Unit_Body* New_Task_Body(Identifier* Name, Unit_Type* Parent);

// The region of an accept statement's "do" part. Name is the entry name and
// keeps denoting the entry; the object is in no region.
Accept_Declaration* New_Accept_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile);

// The view through which Item, a subprogram-like declaration of a used
// package, becomes directly visible in Scope. Not entered when Scope holds a
// non-overloadable declaration of the name; otherwise chained in front of
// Scope's homographs or, for a name new in Scope, to the nearest homograph
// outside (the visible part first from a private part), never to Item.
void New_Used_Subprogram(Data_Type* Item, Unit_Type* Scope);

// -- Types ----------------------------------------------------------------------------

// Name is the type's defining name, null for an anonymous type (which is
// then only returned, in no region). A named type is declared in Scope and
// completes a partial view of its name: an incomplete type of Scope, a
// private type of the package whose private part Scope is, or (a record
// type in a package body) an incomplete type of the package's
// specification.
void New_Sub_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Subtype_Mark, bool Is_Class_Wide);
Enumeration_Type* New_Enumeration_Type(Identifier* Name, Unit_Type* Scope);
Character_Type* New_Character_Type(Identifier* Name, Unit_Type* Scope);
Signed_Integer_Type* New_Signed_Integer_Type(Identifier* Name, Unit_Type* Scope);
Modular_Integer_Type* New_Modular_Integer_Type(Identifier* Name, Unit_Type* Scope);
Floating_Point_Type* New_Floating_Point_Type(Identifier* Name, Unit_Type* Scope);
Fixed_Point_Type* New_Fixed_Point_Type(Identifier* Name, Unit_Type* Scope);
// Tagged when Is_Tagged, or when Parent_Type is a tagged record, a tagged
// private type or a private extension; abstract when Is_Abstract.
Record_Type* New_Record_Type(Identifier* Name, bool Is_Abstract, bool Is_Tagged, Unit_Type* Scope,
                             Data_Type* Parent_Type, const List& Discriminants);
// String-like (Parent_Type Root_String) when one-dimensional with a
// component type that leads to Root_Character.
Array_Type* New_Array_Type(Identifier* Name, Unit_Type* Scope, Array_Definition* Definition);
Subprogram_Access_Type* New_Subprogram_Access_Type(Identifier* Name, Unit_Type* Scope,
                                                   Profile* Profile);
Protected_Subprogram_Access_Type* New_Protected_Subprogram_Access_Type(Identifier* Name,
                                                                       Unit_Type* Scope,
                                                                       Profile* Profile);
Access_Type* New_Access_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Designated);
Class_Access_Type* New_Class_Access_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Designated);
// Null (with a trace record, the token left as it was) when Parent_Type is
// null.
Derived_Type* New_Derived_Type(Identifier* Name, Unit_Type* Scope, Data_Type* Parent_Type);
Private_Extension_Type* New_Private_Extension_Type(Identifier* Name, bool Is_Abstract,
                                                   Unit_Type* Scope, Data_Type* Parent_Type);
Incomplete_Type* New_Incomplete_Type(Identifier* Name, Unit_Type* Scope);
Private_Type* New_Private_Type(Identifier* Name, bool Is_Tagged, Unit_Type* Scope,
                               const List& Discriminants);
// The type and its declaration; the discriminants go into the declaration's
// region, which is returned (the parser reads the definition into it). The
// type is what Name denotes.
Protected_Declaration* New_Protected_Type(Identifier* Name, Unit_Type* Scope,
                                          const List& Discriminants);
Task_Declaration* New_Task_Type(Identifier* Name, Unit_Type* Scope, const List& Discriminants);

// The completions of partial views, run by every named type declaration.
// Node is the region node that held the name before Full was declared.
void Complete_Incomplete_Type(Identifier* Name, Data_Type* Full, Declaration_Trees::Node* Node);
void Complete_Private_Type(Identifier* Name, Private_Block* Private_Part, Data_Type* Full);
void Complete_Spec_Incomplete_Type(Identifier* Name, Unit_Type* Scope);

// -- Objects, literals, end names, views ---------------------------------------------

// Record components and discriminants, and parameters: in no region, born
// used when they have a default; the list holds them in name order.
List New_Components(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                    Unit_Type* Parent);
List New_Parameters(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                    Unit_Type* Parent);
void New_Object(Identifier* Name, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                Unit_Type* Scope);
void New_Objects(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                 Unit_Type* Scope);
// Deferred constants (no default) and full constants; a full constant in a
// private part completes the visible deferred constant of its name.
void New_Constants(Name_Array Names, Data_Type* Type, bool Is_Class_Wide, bool Has_Default,
                   Unit_Type* Scope);
void New_Exceptions(Name_Array Names, Unit_Type* Scope);
// The next literal of Type (an enumeration type), in its Literals tree.
void New_Enumeration_Value(Identifier* Name, Unit_Type* Parent, Data_Type* Type);
// Token (the name after "end") denotes an end name of Declaration.
void New_End_Identifier(Identifier* Token, Data_Type* Declaration);
// Item of a generic seen through Instance: an Instantiated_Type for a type
// (or formal type, or type view), else an Instantiated_Item. In no region.
Instantiated_Item* New_Instantiated_Item(Data_Type* Item, Data_Type* Instance);
// The nameless region of an exception handler with a choice parameter,
// which is declared in it as an object of type Exception_Occurrence.
Block* New_Handler_Block(Identifier* Choice_Name, Unit_Type* Parent);

// -- Profiles ---------------------------------------------------------------------------

Profile* To_Profile(const List& Parameters);
Profile* To_Function_Profile(const List& Parameters, Data_Type* Result);

// The position (1 ..) of the parameter named like Name, which then denotes
// it; 0 when there is none or the profile cannot be read.
std::int32_t Parameter_Position_Of(const Profile* Profile, Identifier* Name);
// The Has_Default of the parameter at Position; False when there is none.
bool Has_Default_At(const Profile* Profile, std::int32_t Position);
// The parameter at Position, or null; an element that is no object gives
// null and a trace record naming its class.
Object* Parameter_At(const Profile* Profile, std::int32_t Position);
// The actual that Instance gives for Formal, or null; a failure after the
// formal's position is read is logged. Constraint_Error when Formal is null
// or no formal.
Data_Type* Actual_Type_Of(const Data_Type* Formal, const Data_Type* Instance);

// -- Generic formals --------------------------------------------------------------------

// Each formal is numbered in its formal part (Position := ++Block.Count) and
// declared there; a formal type's name denotes the Formal_Type, whose Entity
// is a type object of the formal's class (in no region, no universal root).
void New_Formal_Discrete_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Signed_Integer_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Modular_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Floating_Point_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Fixed_Point_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Decimal_Fixed_Point_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Private_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Tagged_Or_Limited_Private_Type(Identifier* Name, Formal_Block* Block);
void New_Formal_Access_Type(Identifier* Name, Data_Type* Designated, Formal_Block* Block);
void New_Formal_Array_Type(Identifier* Name, Array_Definition* Definition, Formal_Block* Block);
void New_Formal_Objects(Name_Array Names, Data_Type* Type, bool Has_Default, Formal_Block* Block);
// Default: the last identifier of the default name, or null. A default that
// did not resolve is made to denote the formal itself. Homograph formal
// subprograms are chained newest first.
void New_Formal_Subprogram(Identifier* Name, Identifier* Default, Profile* Profile,
                           Formal_Block* Block);
// Actual_Part: null for a box; otherwise copied (New_Instance_Actuals).
void New_Formal_Package(Identifier* Name, Data_Type* Generic, const Instance_Actuals* Actual_Part,
                        Formal_Block* Block);

}  // namespace Ada_95::Token::Data
