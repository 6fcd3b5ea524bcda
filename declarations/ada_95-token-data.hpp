// Package Ada_95.Token.Data: the declaration model's classes.
//
// Every declaration, declarative region, view and predefined entity that the
// parser meets is one object of a class of this package; there is no syntax
// tree. Identifier tokens refer to these objects through their Data field and
// each object refers back to its defining name token through Name.
//
// Class tree and tests
//   Single inheritance, rooted at Ada_95::Token::Data_Type (declared beside
//   the token classes). Every class of the model derives from it through
//   Model_Object, which stores the object's class tag: the tags number the
//   class tree in preorder, so "is a member of C" (C or a descendant) is one
//   range test on the tag, and "is exactly C" one comparison. No dynamic_cast.
//   A class marked abstract has only protected constructors. Each class knows
//   its simple name ("Library_Package_Body") and its full lower-case name
//   ("ada_95.token.data.library_package_body"; "ada_95.token.data_type" for
//   the root).
//
// Storage and lifetimes
//   Objects, list nodes, tree nodes and profiles are allocated in the current
//   bucket of Pools::Object_Pool (Storage::New) and never destroyed one by
//   one; they go with the bucket of the unit that made them. So no class owns
//   heap memory: no std::string, no std::vector members. References between
//   objects (and from tokens to objects) are plain non-owning pointers and
//   may cross units; null means none.
//
// Failures
//   Where the model relies on a check (a null reference where an object is
//   required, an object of the wrong class), the operations below throw
//   Constraint_Error; an insertion into a unit without a region throws
//   Program_Error. The parser's failure handler ends the analysis of the file
//   on either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-list.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "platform/pools.hpp"
#include "platform/standard.hpp"
#include "source/compound-names.hpp"
#include "tokens/ada_95-token.hpp"

namespace Library {
// The unit library's record of one loaded unit (declared by the library).
struct Library_Entry;
}  // namespace Library

namespace Ada_95::Token::Data {

// Declaration_Kind (declared with Data_Type) is the code 0 .. 49 that Kind_Of
// gives for every concrete class; 1 .. 13 are the kinds of packages and
// subprograms. The "code" of an abstract class, which has no objects.
inline constexpr Declaration_Kind No_Kind = 255;

// The class tree in preorder: X (class, parent, kind code, full name).
#define ADA95_DATA_CLASSES(X) \
  X(Data_Type, Data_Type, No_Kind, "ada_95.token.data_type") \
  X(End_Identifier, Data_Type, 0, "ada_95.token.data.end_identifier") \
  X(Pragma_Type, Data_Type, 34, "ada_95.token.data.pragma_type") \
  X(Predefined_Operator_Type, Pragma_Type, 34, "ada_95.token.data.predefined_operator_type") \
  X(Instantiated_Item, Data_Type, 31, "ada_95.token.data.instantiated_item") \
  X(Instantiated_Type, Instantiated_Item, 31, "ada_95.token.data.instantiated_type") \
  X(Declaration_Type, Data_Type, No_Kind, "ada_95.token.data.declaration_type") \
  X(Enumeration_Value, Declaration_Type, 27, "ada_95.token.data.enumeration_value") \
  X(Exception_Object, Declaration_Type, 29, "ada_95.token.data.exception_object") \
  X(With_Declaration, Declaration_Type, 49, "ada_95.token.data.with_declaration") \
  X(Object, Declaration_Type, 33, "ada_95.token.data.object") \
  X(Parameter, Object, 33, "ada_95.token.data.parameter") \
  X(Complete_Object, Object, 33, "ada_95.token.data.complete_object") \
  X(Incomplete_Object, Object, 33, "ada_95.token.data.incomplete_object") \
  X(Formal_Declaration, Declaration_Type, No_Kind, "ada_95.token.data.formal_declaration") \
  X(Formal_Object, Formal_Declaration, 21, "ada_95.token.data.formal_object") \
  X(Formal_Package, Formal_Declaration, 22, "ada_95.token.data.formal_package") \
  X(Formal_Subprogram, Formal_Declaration, 23, "ada_95.token.data.formal_subprogram") \
  X(Formal_Type, Formal_Declaration, 24, "ada_95.token.data.formal_type") \
  X(Type_Declaration, Declaration_Type, No_Kind, "ada_95.token.data.type_declaration") \
  X(Access_Type, Type_Declaration, 15, "ada_95.token.data.access_type") \
  X(Class_Access_Type, Access_Type, 15, "ada_95.token.data.class_access_type") \
  X(Subprogram_Access_Type, Access_Type, 43, "ada_95.token.data.subprogram_access_type") \
  X(Protected_Subprogram_Access_Type, Subprogram_Access_Type, 43, "ada_95.token.data.protected_subprogram_access_type") \
  X(Active_Type, Type_Declaration, No_Kind, "ada_95.token.data.active_type") \
  X(Protected_Type, Active_Type, 40, "ada_95.token.data.protected_type") \
  X(Task_Type, Active_Type, 47, "ada_95.token.data.task_type") \
  X(Array_Type, Type_Declaration, 16, "ada_95.token.data.array_type") \
  X(Root_String, Array_Type, 16, "ada_95.token.data.root_string") \
  X(Derived_Type, Type_Declaration, 18, "ada_95.token.data.derived_type") \
  X(Derived_Enumeration_Type, Derived_Type, 18, "ada_95.token.data.derived_enumeration_type") \
  X(Private_Extension_Type, Derived_Type, 35, "ada_95.token.data.private_extension_type") \
  X(Abstract_Private_Extension_Type, Private_Extension_Type, 35, "ada_95.token.data.abstract_private_extension_type") \
  X(Incomplete_Type, Type_Declaration, 30, "ada_95.token.data.incomplete_type") \
  X(Private_Type, Type_Declaration, 37, "ada_95.token.data.private_type") \
  X(Tagged_Private_Type, Private_Type, 37, "ada_95.token.data.tagged_private_type") \
  X(Record_Type, Type_Declaration, 42, "ada_95.token.data.record_type") \
  X(Abstract_Record_Type, Record_Type, 42, "ada_95.token.data.abstract_record_type") \
  X(Tagged_Record_Type, Record_Type, 42, "ada_95.token.data.tagged_record_type") \
  X(Abstract_Tagged_Record_Type, Tagged_Record_Type, 42, "ada_95.token.data.abstract_tagged_record_type") \
  X(Sub_Type, Type_Declaration, 44, "ada_95.token.data.sub_type") \
  X(Scalar_Type, Type_Declaration, No_Kind, "ada_95.token.data.scalar_type") \
  X(Discrete_Type, Scalar_Type, 19, "ada_95.token.data.discrete_type") \
  X(Character_Type, Discrete_Type, 19, "ada_95.token.data.character_type") \
  X(Enumeration_Type, Discrete_Type, 28, "ada_95.token.data.enumeration_type") \
  X(Integer_Type, Discrete_Type, No_Kind, "ada_95.token.data.integer_type") \
  X(Signed_Integer_Type, Integer_Type, 32, "ada_95.token.data.signed_integer_type") \
  X(Modular_Integer_Type, Integer_Type, 32, "ada_95.token.data.modular_integer_type") \
  X(Real_Type, Scalar_Type, No_Kind, "ada_95.token.data.real_type") \
  X(Floating_Point_Type, Real_Type, 41, "ada_95.token.data.floating_point_type") \
  X(Fixed_Point_Type, Real_Type, 41, "ada_95.token.data.fixed_point_type") \
  X(Root_Type, Scalar_Type, No_Kind, "ada_95.token.data.root_type") \
  X(Root_Integer, Root_Type, 32, "ada_95.token.data.root_integer") \
  X(Root_Real, Root_Type, 41, "ada_95.token.data.root_real") \
  X(Root_Character, Root_Type, 19, "ada_95.token.data.root_character") \
  X(Root_Access, Root_Type, 15, "ada_95.token.data.root_access") \
  X(Unit_Type, Declaration_Type, No_Kind, "ada_95.token.data.unit_type") \
  X(Package_Instantiation, Unit_Type, 4, "ada_95.token.data.package_instantiation") \
  X(Library_Package_Instantiation, Package_Instantiation, 4, "ada_95.token.data.library_package_instantiation") \
  X(Package_Renaming, Unit_Type, 5, "ada_95.token.data.package_renaming") \
  X(Generic_Package_Renaming, Package_Renaming, 6, "ada_95.token.data.generic_package_renaming") \
  X(Generic_Library_Package_Renaming, Generic_Package_Renaming, 6, "ada_95.token.data.generic_library_package_renaming") \
  X(Library_Package_Renaming, Package_Renaming, 5, "ada_95.token.data.library_package_renaming") \
  X(Used_Subprogram, Unit_Type, 12, "ada_95.token.data.used_subprogram") \
  X(Used_Generic_Subprogram, Used_Subprogram, 13, "ada_95.token.data.used_generic_subprogram") \
  X(Unknown_Library, Unit_Type, 48, "ada_95.token.data.unknown_library") \
  X(Block_Type, Unit_Type, No_Kind, "ada_95.token.data.block_type") \
  X(Accept_Declaration, Block_Type, 14, "ada_95.token.data.accept_declaration") \
  X(Block, Block_Type, 17, "ada_95.token.data.block") \
  X(Formal_Block, Block_Type, 20, "ada_95.token.data.formal_block") \
  X(Private_Block, Block_Type, 36, "ada_95.token.data.private_block") \
  X(Unit_Body, Block_Type, No_Kind, "ada_95.token.data.unit_body") \
  X(Package_Body, Unit_Body, 1, "ada_95.token.data.package_body") \
  X(Library_Package_Body, Package_Body, 1, "ada_95.token.data.library_package_body") \
  X(Subprogram_Body, Unit_Body, 7, "ada_95.token.data.subprogram_body") \
  X(Entry_Body, Subprogram_Body, 26, "ada_95.token.data.entry_body") \
  X(Library_Subprogram_Body, Subprogram_Body, 7, "ada_95.token.data.library_subprogram_body") \
  X(Subprogram_Renaming, Subprogram_Body, 10, "ada_95.token.data.subprogram_renaming") \
  X(Generic_Subprogram_Renaming, Subprogram_Renaming, 11, "ada_95.token.data.generic_subprogram_renaming") \
  X(Generic_Library_Subprogram_Renaming, Generic_Subprogram_Renaming, 11, "ada_95.token.data.generic_library_subprogram_renaming") \
  X(Library_Subprogram_Renaming, Subprogram_Renaming, 10, "ada_95.token.data.library_subprogram_renaming") \
  X(Active_Body, Unit_Body, No_Kind, "ada_95.token.data.active_body") \
  X(Protected_Body, Active_Body, 38, "ada_95.token.data.protected_body") \
  X(Task_Body, Active_Body, 45, "ada_95.token.data.task_body") \
  X(Unit_Declaration, Unit_Type, No_Kind, "ada_95.token.data.unit_declaration") \
  X(Package_Specification, Unit_Declaration, 2, "ada_95.token.data.package_specification") \
  X(Generic_Package_Declaration, Package_Specification, 3, "ada_95.token.data.generic_package_declaration") \
  X(Generic_Library_Package_Declaration, Generic_Package_Declaration, 3, "ada_95.token.data.generic_library_package_declaration") \
  X(Library_Package_Specification, Package_Specification, 2, "ada_95.token.data.library_package_specification") \
  X(Subprogram_Declaration, Unit_Declaration, 8, "ada_95.token.data.subprogram_declaration") \
  X(Entry_Declaration, Subprogram_Declaration, 25, "ada_95.token.data.entry_declaration") \
  X(Generic_Subprogram_Declaration, Subprogram_Declaration, 9, "ada_95.token.data.generic_subprogram_declaration") \
  X(Generic_Library_Subprogram_Declaration, Generic_Subprogram_Declaration, 9, "ada_95.token.data.generic_library_subprogram_declaration") \
  X(Library_Subprogram_Declaration, Subprogram_Declaration, 8, "ada_95.token.data.library_subprogram_declaration") \
  X(Active_Declaration, Unit_Declaration, No_Kind, "ada_95.token.data.active_declaration") \
  X(Protected_Declaration, Active_Declaration, 39, "ada_95.token.data.protected_declaration") \
  X(Task_Declaration, Active_Declaration, 46, "ada_95.token.data.task_declaration")

enum class Class_Id : std::uint8_t {
#define ADA95_X(Class_Name, Parent, Kind, Full) Class_Name,
  ADA95_DATA_CLASSES(ADA95_X)
#undef ADA95_X
};

namespace Classes {

struct Info {
  Class_Id Parent;
  Declaration_Kind Kind;  // No_Kind for an abstract class
  std::string_view Simple_Name;
  std::string_view Full_Name;
};

inline constexpr Info Table[] = {
#define ADA95_X(Class_Name, Parent, Kind, Full) {Class_Id::Parent, Kind, #Class_Name, Full},
    ADA95_DATA_CLASSES(ADA95_X)
#undef ADA95_X
};

inline constexpr int Count = sizeof(Table) / sizeof(Table[0]);

constexpr const Info& Of(Class_Id C) { return Table[static_cast<int>(C)]; }

// C is Ancestor or one of its descendants.
constexpr bool Is_Within(Class_Id C, Class_Id Ancestor) {
  for (Class_Id I = C;; I = Of(I).Parent) {
    if (I == Ancestor) {
      return true;
    }
    if (I == Class_Id::Data_Type) {
      return false;
    }
  }
}

// The last class of C's subtree in preorder: C's members are the tags
// C .. Last_Of (C).
constexpr Class_Id Last_Of(Class_Id C) {
  int I = static_cast<int>(C) + 1;
  while (I < Count && Is_Within(static_cast<Class_Id>(I), C)) {
    ++I;
  }
  return static_cast<Class_Id>(I - 1);
}

constexpr bool Is_Abstract(Class_Id C) { return Of(C).Kind == No_Kind; }

}  // namespace Classes

class Unit_Type;
class Block_Type;
class Formal_Block;
class Private_Block;
class Active_Declaration;
class With_Declaration;
struct Instance_Actuals;  // the actuals of an instantiation or formal package

// A parameter profile: Count parameters (0 or more), the result type (null
// for procedures, entries and accept statements) and the Parameter
// declarations in the order written, Parameters[0 .. Count - 1]. A null
// profile reference means that no profile was given. Made in
// Pools::Object_Pool and not changed once a declaration holds it.
struct Profile {
  std::int32_t Count = 0;
  Data_Type* Result = nullptr;
  Data_Type** Parameters = nullptr;

  // Parameter Index, 1 .. Count; null outside.
  Data_Type* Parameter(std::int32_t Index) const {
    return Index >= 1 && Index <= Count ? Parameters[Index - 1] : nullptr;
  }
};

// Index subtypes and component subtype of an array type, laid out as a
// profile: Count indexes in Parameters, the component subtype in Result.
using Array_Definition = Profile;

// A profile of Count null parameters in the current bucket; Constraint_Error
// for a negative Count.
Profile* New_Profile(std::int32_t Count, Data_Type* Result = nullptr);

// -- The class tree ---------------------------------------------------------

// The root of the model's classes below Data_Type: holds the class tag.
// Every object that a Data_Type reference designates is a Model_Object.
class Model_Object : public Data_Type {
 public:
  static constexpr Class_Id Class_Tag = Class_Id::Data_Type;
  Class_Id Tag;  // set by the constructor, never changed

  // The kind code of the object's class.
  Declaration_Kind Kind_Of() const override { return Classes::Of(Tag).Kind; }

 protected:
  explicit Model_Object(Class_Id T) : Tag(T) {}
};

#define ADA95_DATA_ABSTRACT(Class_Name, Base)           \
 public:                                                \
  static constexpr Class_Id Class_Tag = Class_Id::Class_Name; \
                                                        \
 protected:                                             \
  explicit Class_Name(Class_Id T) : Base(T) {}          \
                                                        \
 public:

#define ADA95_DATA_CONCRETE(Class_Name, Base) \
  ADA95_DATA_ABSTRACT(Class_Name, Base)       \
  Class_Name() : Class_Name(Class_Id::Class_Name) {}

// A concrete class whose objects are born used (constructor body sets it).
#define ADA95_DATA_CONCRETE_USED(Class_Name, Base)            \
 public:                                                      \
  static constexpr Class_Id Class_Tag = Class_Id::Class_Name; \
  Class_Name() : Class_Name(Class_Id::Class_Name) {}          \
                                                              \
 protected:                                                   \
  explicit Class_Name(Class_Id T) : Base(T) { Used = true; }  \
                                                              \
 public:

// The name repeated after "end": its Name is the declaration's name token.
class End_Identifier : public Model_Object {
  ADA95_DATA_CONCRETE(End_Identifier, Model_Object)
};

class Pragma_Type : public Model_Object {
  ADA95_DATA_CONCRETE(Pragma_Type, Model_Object)
};

class Predefined_Operator_Type : public Pragma_Type {
  ADA95_DATA_CONCRETE(Predefined_Operator_Type, Pragma_Type)
};

// A declaration of a generic seen through an instance.
class Instantiated_Item : public Model_Object {
  ADA95_DATA_CONCRETE(Instantiated_Item, Model_Object)
  Data_Type* Item = nullptr;      // the declaration inside the generic
  Data_Type* Instance = nullptr;  // the instantiation it is seen through
};

class Instantiated_Type : public Instantiated_Item {
  ADA95_DATA_CONCRETE(Instantiated_Type, Instantiated_Item)
};

class Declaration_Type : public Model_Object {
  ADA95_DATA_ABSTRACT(Declaration_Type, Model_Object)
  bool Used = false;
  // The enclosing unit or region; for a library unit its parent unit
  // (Standard for a root unit); null for Standard itself.
  Unit_Type* Parent = nullptr;
};

class Enumeration_Value : public Declaration_Type {
  ADA95_DATA_CONCRETE(Enumeration_Value, Declaration_Type)
  Data_Type* Type = nullptr;   // its Enumeration_Type
  std::int32_t Position = 0;   // 1 for the first literal
};

class Exception_Object : public Declaration_Type {
  ADA95_DATA_CONCRETE(Exception_Object, Declaration_Type)
};

class With_Declaration : public Declaration_Type {
  ADA95_DATA_CONCRETE(With_Declaration, Declaration_Type)
  Unit_Type* Unit = nullptr;  // the library unit named at this level
  Declaration_Trees::Tree Children = nullptr;  // the next name component's
  With_Declaration* Copied_From = nullptr;     // null for the unit's own
};

class Object : public Declaration_Type {
  ADA95_DATA_CONCRETE(Object, Declaration_Type)
  Data_Type* Type = nullptr;  // the subtype mark's declaration
  bool Is_Class_Wide = false;
  bool Has_Default = false;
};

class Parameter : public Object {
  ADA95_DATA_CONCRETE(Parameter, Object)
};

class Complete_Object : public Object {
  ADA95_DATA_CONCRETE(Complete_Object, Object)
  Data_Type* Partial = nullptr;  // the deferred constant it completes
};

class Incomplete_Object : public Object {
  ADA95_DATA_CONCRETE(Incomplete_Object, Object)
  Data_Type* Completion = nullptr;  // the full constant declaration
};

class Formal_Declaration : public Declaration_Type {
  ADA95_DATA_ABSTRACT(Formal_Declaration, Declaration_Type)
  static constexpr std::int32_t Unnumbered = 2147483647;
  Data_Type* Entity = nullptr;
  std::int32_t Position = Unnumbered;  // 1-based place in the formal part
};

class Formal_Object : public Formal_Declaration {
  ADA95_DATA_CONCRETE(Formal_Object, Formal_Declaration)
  bool Has_Default = false;
};

class Formal_Package : public Formal_Declaration {
  ADA95_DATA_CONCRETE(Formal_Package, Formal_Declaration)
  Data_Type* Generic = nullptr;
  Instance_Actuals* Actual_Part = nullptr;  // null for a box
};

class Formal_Subprogram : public Formal_Declaration {
  ADA95_DATA_CONCRETE(Formal_Subprogram, Formal_Declaration)
  Identifier* Default = nullptr;  // the default name after "is"
  Data::Profile* Profile = nullptr;
  Data_Type* Overload = nullptr;
};

class Formal_Type : public Formal_Declaration {
  ADA95_DATA_CONCRETE(Formal_Type, Formal_Declaration)
};

class Type_Declaration : public Declaration_Type {
  ADA95_DATA_ABSTRACT(Type_Declaration, Declaration_Type)
  Data_Type* Parent_Type = nullptr;
};

class Access_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Access_Type, Type_Declaration)
};

class Class_Access_Type : public Access_Type {
  ADA95_DATA_CONCRETE(Class_Access_Type, Access_Type)
};

class Subprogram_Access_Type : public Access_Type {
  ADA95_DATA_CONCRETE(Subprogram_Access_Type, Access_Type)
  Data::Profile* Profile = nullptr;
};

class Protected_Subprogram_Access_Type : public Subprogram_Access_Type {
  ADA95_DATA_CONCRETE(Protected_Subprogram_Access_Type, Subprogram_Access_Type)
};

class Active_Type : public Type_Declaration {
  ADA95_DATA_ABSTRACT(Active_Type, Type_Declaration)
  // The task or protected declaration made with the type.
  Active_Declaration* Declaration = nullptr;
};

class Protected_Type : public Active_Type {
  ADA95_DATA_CONCRETE(Protected_Type, Active_Type)
};

class Task_Type : public Active_Type {
  ADA95_DATA_CONCRETE(Task_Type, Active_Type)
};

class Array_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Array_Type, Type_Declaration)
  Array_Definition* Definition = nullptr;
};

class Root_String : public Array_Type {
  ADA95_DATA_CONCRETE(Root_String, Array_Type)
};

class Derived_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Derived_Type, Type_Declaration)
};

class Derived_Enumeration_Type : public Derived_Type {
  ADA95_DATA_CONCRETE(Derived_Enumeration_Type, Derived_Type)
};

class Private_Extension_Type : public Derived_Type {
  ADA95_DATA_CONCRETE(Private_Extension_Type, Derived_Type)
};

class Abstract_Private_Extension_Type : public Private_Extension_Type {
  ADA95_DATA_CONCRETE(Abstract_Private_Extension_Type, Private_Extension_Type)
};

class Incomplete_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Incomplete_Type, Type_Declaration)
};

class Private_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Private_Type, Type_Declaration)
  List Discriminants;
};

class Tagged_Private_Type : public Private_Type {
  ADA95_DATA_CONCRETE(Tagged_Private_Type, Private_Type)
};

class Record_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Record_Type, Type_Declaration)
  List Discriminants;
  List Components;
};

class Abstract_Record_Type : public Record_Type {
  ADA95_DATA_CONCRETE(Abstract_Record_Type, Record_Type)
};

class Tagged_Record_Type : public Record_Type {
  ADA95_DATA_CONCRETE(Tagged_Record_Type, Record_Type)
};

class Abstract_Tagged_Record_Type : public Tagged_Record_Type {
  ADA95_DATA_CONCRETE(Abstract_Tagged_Record_Type, Tagged_Record_Type)
};

class Sub_Type : public Type_Declaration {
  ADA95_DATA_CONCRETE(Sub_Type, Type_Declaration)
  bool Is_Class_Wide = false;
};

class Scalar_Type : public Type_Declaration {
  ADA95_DATA_ABSTRACT(Scalar_Type, Type_Declaration)
};

class Discrete_Type : public Scalar_Type {
  ADA95_DATA_CONCRETE(Discrete_Type, Scalar_Type)
};

class Character_Type : public Discrete_Type {
  ADA95_DATA_CONCRETE(Character_Type, Discrete_Type)
};

class Enumeration_Type : public Discrete_Type {
  ADA95_DATA_CONCRETE(Enumeration_Type, Discrete_Type)
  Declaration_Trees::Tree Literals = nullptr;  // its Enumeration_Values
  std::int32_t Literal_Count = 0;
};

class Integer_Type : public Discrete_Type {
  ADA95_DATA_ABSTRACT(Integer_Type, Discrete_Type)
};

class Signed_Integer_Type : public Integer_Type {
  ADA95_DATA_CONCRETE(Signed_Integer_Type, Integer_Type)
};

class Modular_Integer_Type : public Integer_Type {
  ADA95_DATA_CONCRETE(Modular_Integer_Type, Integer_Type)
};

class Real_Type : public Scalar_Type {
  ADA95_DATA_ABSTRACT(Real_Type, Scalar_Type)
};

class Floating_Point_Type : public Real_Type {
  ADA95_DATA_CONCRETE(Floating_Point_Type, Real_Type)
};

class Fixed_Point_Type : public Real_Type {
  ADA95_DATA_CONCRETE(Fixed_Point_Type, Real_Type)
};

class Root_Type : public Scalar_Type {
  ADA95_DATA_ABSTRACT(Root_Type, Scalar_Type)
};

class Root_Integer : public Root_Type {
  ADA95_DATA_CONCRETE(Root_Integer, Root_Type)
};

class Root_Real : public Root_Type {
  ADA95_DATA_CONCRETE(Root_Real, Root_Type)
};

class Root_Character : public Root_Type {
  ADA95_DATA_CONCRETE(Root_Character, Root_Type)
};

class Root_Access : public Root_Type {
  ADA95_DATA_CONCRETE(Root_Access, Root_Type)
};

// A program unit or declarative region. The five region operations dispatch
// here; the default is a unit without a region: insertions raise
// Program_Error and lookups find nothing.
class Unit_Type : public Declaration_Type {
  ADA95_DATA_ABSTRACT(Unit_Type, Declaration_Type)
  List* Uses = nullptr;  // packages of the use clauses that apply here

  // The unit library's record, for the library forms; null otherwise.
  virtual Library::Library_Entry* Library_Entry_Of() const { return nullptr; }
  // Inserts Declaration in the region; a name already present is kept.
  virtual void Add_Declaration(Data_Type* Declaration);
  // As Add_Declaration; the result is the region's node for the name (the
  // one already there, or the new one).
  virtual Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration);
  // Lookup of Name as seen from outside the unit.
  virtual Data_Type* Find_Visible(Compound_Names::Name Name) const;
  // Lookup of Name as seen from inside the unit and its completion.
  virtual Data_Type* Find_Inside(Compound_Names::Name Name) const;
};

class Package_Instantiation : public Unit_Type {
  ADA95_DATA_CONCRETE(Package_Instantiation, Unit_Type)
  Data_Type* Generic = nullptr;
  Data_Type* Through = nullptr;  // the instance the generic was named through
  Instance_Actuals* Actuals = nullptr;
};

class Library_Package_Instantiation : public Package_Instantiation {
  ADA95_DATA_CONCRETE(Library_Package_Instantiation, Package_Instantiation)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// No region of its own: lookups go to Renamed when it is a unit declaration.
class Package_Renaming : public Unit_Type {
  ADA95_DATA_CONCRETE(Package_Renaming, Unit_Type)
  Data_Type* Renamed = nullptr;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Generic_Package_Renaming : public Package_Renaming {
  ADA95_DATA_CONCRETE(Generic_Package_Renaming, Package_Renaming)
};

class Generic_Library_Package_Renaming : public Generic_Package_Renaming {
  ADA95_DATA_CONCRETE(Generic_Library_Package_Renaming, Generic_Package_Renaming)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Library_Package_Renaming : public Package_Renaming {
  ADA95_DATA_CONCRETE(Library_Package_Renaming, Package_Renaming)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// A subprogram made visible by a use clause.
class Used_Subprogram : public Unit_Type {
  ADA95_DATA_CONCRETE(Used_Subprogram, Unit_Type)
  Data::Profile* Profile = nullptr;
  Data_Type* Overload = nullptr;
};

class Used_Generic_Subprogram : public Used_Subprogram {
  ADA95_DATA_CONCRETE(Used_Generic_Subprogram, Used_Subprogram)
  Formal_Block* Formal_Part = nullptr;
};

class Unknown_Library : public Unit_Type {
  ADA95_DATA_CONCRETE(Unknown_Library, Unit_Type)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// A region with one tree of its own.
class Block_Type : public Unit_Type {
  ADA95_DATA_ABSTRACT(Block_Type, Unit_Type)
  Declaration_Trees::Tree Declarations = nullptr;
  void Add_Declaration(Data_Type* Declaration) override;
  Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration) override;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

// Sees its parameters only; its own tree is not searched.
class Accept_Declaration : public Block_Type {
  ADA95_DATA_CONCRETE(Accept_Declaration, Block_Type)
  Data::Profile* Profile = nullptr;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Block : public Block_Type {
  ADA95_DATA_CONCRETE(Block, Block_Type)
};

class Formal_Block : public Block_Type {
  ADA95_DATA_CONCRETE(Formal_Block, Block_Type)
  std::int32_t Count = 0;  // formals numbered so far
};

class Private_Block : public Block_Type {
  ADA95_DATA_CONCRETE(Private_Block, Block_Type)
};

class Unit_Body : public Block_Type {
  ADA95_DATA_ABSTRACT(Unit_Body, Block_Type)
  Unit_Type* Specification = nullptr;  // the declaration it completes
};

// Own declarations first, then what the specification sees from inside.
class Package_Body : public Unit_Body {
  ADA95_DATA_CONCRETE_USED(Package_Body, Unit_Body)
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Library_Package_Body : public Package_Body {
  ADA95_DATA_CONCRETE(Library_Package_Body, Package_Body)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// Own declarations, then the parameters, then a generic's formals.
class Subprogram_Body : public Unit_Body {
  ADA95_DATA_CONCRETE(Subprogram_Body, Unit_Body)
  Data::Profile* Profile = nullptr;
  Data_Type* Overload = nullptr;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Entry_Body : public Subprogram_Body {
  ADA95_DATA_CONCRETE_USED(Entry_Body, Subprogram_Body)
  Data_Type* Family = nullptr;  // the discrete subtype of an entry family
};

class Library_Subprogram_Body : public Subprogram_Body {
  ADA95_DATA_CONCRETE_USED(Library_Subprogram_Body, Subprogram_Body)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Subprogram_Renaming : public Subprogram_Body {
  ADA95_DATA_CONCRETE(Subprogram_Renaming, Subprogram_Body)
  Data_Type* Renamed = nullptr;
};

class Generic_Subprogram_Renaming : public Subprogram_Renaming {
  ADA95_DATA_CONCRETE(Generic_Subprogram_Renaming, Subprogram_Renaming)
};

class Generic_Library_Subprogram_Renaming : public Generic_Subprogram_Renaming {
  ADA95_DATA_CONCRETE(Generic_Library_Subprogram_Renaming, Generic_Subprogram_Renaming)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Library_Subprogram_Renaming : public Subprogram_Renaming {
  ADA95_DATA_CONCRETE(Library_Subprogram_Renaming, Subprogram_Renaming)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// Task and protected bodies: born used, found like a package body.
class Active_Body : public Unit_Body {
 public:
  static constexpr Class_Id Class_Tag = Class_Id::Active_Body;

 protected:
  explicit Active_Body(Class_Id T) : Unit_Body(T) { Used = true; }

 public:
  Data_Type* Type = nullptr;  // the task or protected type completed
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Protected_Body : public Active_Body {
  ADA95_DATA_CONCRETE(Protected_Body, Active_Body)
};

class Task_Body : public Active_Body {
  ADA95_DATA_CONCRETE(Task_Body, Active_Body)
};

class Unit_Declaration : public Unit_Type {
  ADA95_DATA_ABSTRACT(Unit_Declaration, Unit_Type)
  Unit_Type* Body = nullptr;  // set only within one library unit
};

// Inserts in the visible part; from inside, the private part is searched
// before the visible part.
class Package_Specification : public Unit_Declaration {
  ADA95_DATA_CONCRETE(Package_Specification, Unit_Declaration)
  Declaration_Trees::Tree Visible_Part = nullptr;
  Private_Block* Private_Part = nullptr;
  void Add_Declaration(Data_Type* Declaration) override;
  Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration) override;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

// Its formals are found after its own declarations, from outside too.
class Generic_Package_Declaration : public Package_Specification {
  ADA95_DATA_CONCRETE(Generic_Package_Declaration, Package_Specification)
  Formal_Block* Formal_Part = nullptr;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Generic_Library_Package_Declaration : public Generic_Package_Declaration {
  ADA95_DATA_CONCRETE(Generic_Library_Package_Declaration, Generic_Package_Declaration)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Library_Package_Specification : public Package_Specification {
  ADA95_DATA_CONCRETE(Library_Package_Specification, Package_Specification)
  Library::Library_Entry* Library_Entry = nullptr;
  bool Is_Private = false;  // declared "private"; stored, never read
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Subprogram_Declaration : public Unit_Declaration {
  ADA95_DATA_CONCRETE(Subprogram_Declaration, Unit_Declaration)
  Data::Profile* Profile = nullptr;
  Data_Type* Overload = nullptr;
};

class Entry_Declaration : public Subprogram_Declaration {
  ADA95_DATA_CONCRETE(Entry_Declaration, Subprogram_Declaration)
  Data_Type* Family = nullptr;
};

class Generic_Subprogram_Declaration : public Subprogram_Declaration {
  ADA95_DATA_CONCRETE(Generic_Subprogram_Declaration, Subprogram_Declaration)
  Formal_Block* Formal_Part = nullptr;
};

class Generic_Library_Subprogram_Declaration : public Generic_Subprogram_Declaration {
  ADA95_DATA_CONCRETE(Generic_Library_Subprogram_Declaration, Generic_Subprogram_Declaration)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

class Library_Subprogram_Declaration : public Subprogram_Declaration {
  ADA95_DATA_CONCRETE(Library_Subprogram_Declaration, Subprogram_Declaration)
  Library::Library_Entry* Library_Entry = nullptr;
  Library::Library_Entry* Library_Entry_Of() const override { return Library_Entry; }
};

// Task and protected declarations: their entries and operations.
class Active_Declaration : public Unit_Declaration {
  ADA95_DATA_ABSTRACT(Active_Declaration, Unit_Declaration)
  Declaration_Trees::Tree Declarations = nullptr;
  void Add_Declaration(Data_Type* Declaration) override;
  Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration) override;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
  Data_Type* Find_Inside(Compound_Names::Name Name) const override;
};

class Protected_Declaration : public Active_Declaration {
  ADA95_DATA_CONCRETE(Protected_Declaration, Active_Declaration)
};

class Task_Declaration : public Active_Declaration {
  ADA95_DATA_CONCRETE(Task_Declaration, Active_Declaration)
};

#undef ADA95_DATA_ABSTRACT
#undef ADA95_DATA_CONCRETE
#undef ADA95_DATA_CONCRETE_USED

// -- Class tests --------------------------------------------------------------

// The class of a model object; Constraint_Error for null.
inline Class_Id Class_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("class of a null model object");
  }
  return static_cast<const Model_Object*>(Item)->Tag;
}

// Item is not null and a member of C (C or one of its descendants).
template <class C>
inline bool Is(const Data_Type* Item) {
  if constexpr (std::is_same_v<C, Data_Type>) {
    return Item != nullptr;
  } else {
    constexpr auto First = static_cast<unsigned>(C::Class_Tag);
    constexpr auto Span = static_cast<unsigned>(Classes::Last_Of(C::Class_Tag)) - First;
    return Item != nullptr &&
           static_cast<unsigned>(static_cast<const Model_Object*>(Item)->Tag) - First <= Span;
  }
}

// Item is not null and of class C itself.
template <class C>
inline bool Is_Exactly(const Data_Type* Item) {
  return Item != nullptr && static_cast<const Model_Object*>(Item)->Tag == C::Class_Tag;
}

// Item as a C when it is a member of C, else null.
template <class C>
inline C* As(Data_Type* Item) {
  return Is<C>(Item) ? static_cast<C*>(Item) : nullptr;
}
template <class C>
inline const C* As(const Data_Type* Item) {
  return Is<C>(Item) ? static_cast<const C*>(Item) : nullptr;
}

// Item as a C; Constraint_Error when it is null or not a member of C.
template <class C>
inline C& To(Data_Type* Item) {
  if (!Is<C>(Item)) {
    throw Constraint_Error(Item == nullptr ? "null model object" : "model object of a wrong class");
  }
  return *static_cast<C*>(Item);
}
template <class C>
inline const C& To(const Data_Type* Item) {
  return To<C>(const_cast<Data_Type*>(Item));
}

// The simple name of the object's class ("Library_Package_Body") and its full
// lower-case name ("ada_95.token.data.library_package_body"); Constraint_Error
// for null.
inline std::string_view Class_Name_Of(const Data_Type* Item) {
  return Classes::Of(Class_Of(Item)).Simple_Name;
}
inline std::string_view Full_Class_Name_Of(const Data_Type* Item) {
  return Classes::Of(Class_Of(Item)).Full_Name;
}

// -- Dispatching operations, with the checks of their callers -------------------

// Kind_Of (Item); Constraint_Error for null.
Declaration_Kind Kind_Of(const Data_Type* Item);
// The unit's library record or null; Constraint_Error when Unit is null or no
// unit.
Library::Library_Entry* Library_Entry_Of(const Data_Type* Unit);
// Region insertions: Constraint_Error for a null unit (or no unit) or
// declaration, Program_Error for a unit without a region.
void Add_Declaration(Data_Type* Unit, Data_Type* Declaration);
void Insert_Declaration(Data_Type* Unit, Data_Type* Declaration, Declaration_Trees::Node*& Node);
// Lookups of the name of a name token; Constraint_Error for a null token, a
// token without a name, or a null unit (or no unit).
Data_Type* Find_Visible(const Identifier* Name, const Data_Type* Unit);
Data_Type* Find_Inside(const Identifier* Name, const Data_Type* Unit);

// -- Other operations ----------------------------------------------------------

// Item is null.
inline bool Is_Null(const Data_Type* Item) { return Item == nullptr; }
// Library_Entry_Of (Unit) is not null; Constraint_Error as Library_Entry_Of.
bool Is_Library_Unit(const Data_Type* Unit);

// The name of an object's name token; Constraint_Error when the object is
// null or nameless. The key of every region tree.
Compound_Names::Name Key_Of(const Data_Type* Item);

// The region of a block statement, a loop or a named statement; Name (which
// may be null) then denotes the block. Not inserted in Parent.
Block* New_Block(Identifier* Name, Unit_Type* Parent);
// The region of Spec's private part: Spec's name, Spec as parent; becomes
// Spec's Private_Part. Constraint_Error when Spec is no package specification.
Private_Block* New_Private_Block(Data_Type* Spec);
// The region of a generic formal part: nameless, Count 0.
Formal_Block* New_Formal_Block(Unit_Type* Parent);

// Marks Item used when it is a declaration; other objects stay as they are.
void Set_Used(Data_Type* Item);
// Set_Used on every element, in list order.
void Set_Used_All(const List& Items);
// Name has the identity of Declaration's name; Constraint_Error when
// Declaration is null or nameless.
bool Same_Name(Compound_Names::Name Name, const Data_Type* Declaration);
// The first element of Items with that name, or null.
Data_Type* Find_In_List(Compound_Names::Name Name, const List& Items);

// The expanded name used in reports and traces ("" for null or nameless):
// the enclosing units' names, outermost first, joined by "."; a nameless
// region and the unit Standard (no parent) contribute nothing.
std::string Full_Name_Of(const Data_Type* Declaration);
// The recursive step: Suffix prefixed with the names of D's enclosing units.
std::string Full_Name(std::string_view Suffix, const Data_Type* Declaration);

}  // namespace Ada_95::Token::Data
