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
//
// Sections
//   After the classes and the region operations come the rest of the
//   package's operations, one section per topic under a banner comment, in
//   the same order here and across the sources (ada_95-token-data-<topic>.cpp,
//   one file per group of sections): types, predefined environment, bodies,
//   overloading, constructors, records, matching, generics, context,
//   visibility, libraries, token queries. The nested packages List,
//   Declaration_Trees and Unit_Trees have files of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data-cycle_guard.hpp"
#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-list.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "platform/pools.hpp"
#include "platform/standard.hpp"
#include "source/compound_names.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token::Data::Library {
// The unit library's record of one loaded unit
// (declarations/ada_95-token-data-library.hpp).
struct Library_Entry;
struct Mark_Note;
}  // namespace Ada_95::Token::Data::Library

namespace Ada_95::Token::Data {

// Declaration_Kind (declared with Data_Type) is the code 0 .. 49 that Kind_Of
// gives for every concrete class; 1 .. 13 are the kinds of packages and
// subprograms. The "code" of an abstract class, which has no objects.
inline constexpr Declaration_Kind No_Kind = 255;

// The kind codes by name: each is named after the class whose objects (and
// whose descendants' objects, unless they have a code of their own) have it.
namespace Kinds {
inline constexpr Declaration_Kind End_Identifier = 0;
inline constexpr Declaration_Kind Package_Body = 1;
inline constexpr Declaration_Kind Package_Specification = 2;
inline constexpr Declaration_Kind Generic_Package_Declaration = 3;
inline constexpr Declaration_Kind Package_Instantiation = 4;
inline constexpr Declaration_Kind Package_Renaming = 5;
inline constexpr Declaration_Kind Generic_Package_Renaming = 6;
inline constexpr Declaration_Kind Subprogram_Body = 7;
inline constexpr Declaration_Kind Subprogram_Declaration = 8;
inline constexpr Declaration_Kind Generic_Subprogram_Declaration = 9;
inline constexpr Declaration_Kind Subprogram_Renaming = 10;
inline constexpr Declaration_Kind Generic_Subprogram_Renaming = 11;
inline constexpr Declaration_Kind Used_Subprogram = 12;
inline constexpr Declaration_Kind Used_Generic_Subprogram = 13;
inline constexpr Declaration_Kind Accept_Declaration = 14;
inline constexpr Declaration_Kind Access_Type = 15;
inline constexpr Declaration_Kind Array_Type = 16;
inline constexpr Declaration_Kind Block = 17;
inline constexpr Declaration_Kind Derived_Type = 18;
inline constexpr Declaration_Kind Discrete_Type = 19;
inline constexpr Declaration_Kind Formal_Block = 20;
inline constexpr Declaration_Kind Formal_Object = 21;
inline constexpr Declaration_Kind Formal_Package = 22;
inline constexpr Declaration_Kind Formal_Subprogram = 23;
inline constexpr Declaration_Kind Formal_Type = 24;
inline constexpr Declaration_Kind Entry_Declaration = 25;
inline constexpr Declaration_Kind Entry_Body = 26;
inline constexpr Declaration_Kind Enumeration_Value = 27;
inline constexpr Declaration_Kind Enumeration_Type = 28;
inline constexpr Declaration_Kind Exception_Object = 29;
inline constexpr Declaration_Kind Incomplete_Type = 30;
inline constexpr Declaration_Kind Instantiated_Item = 31;
inline constexpr Declaration_Kind Integer_Type = 32;
inline constexpr Declaration_Kind Object = 33;
inline constexpr Declaration_Kind Pragma_Type = 34;
inline constexpr Declaration_Kind Private_Extension_Type = 35;
inline constexpr Declaration_Kind Private_Block = 36;
inline constexpr Declaration_Kind Private_Type = 37;
inline constexpr Declaration_Kind Protected_Body = 38;
inline constexpr Declaration_Kind Protected_Declaration = 39;
inline constexpr Declaration_Kind Protected_Type = 40;
inline constexpr Declaration_Kind Real_Type = 41;
inline constexpr Declaration_Kind Record_Type = 42;
inline constexpr Declaration_Kind Subprogram_Access_Type = 43;
inline constexpr Declaration_Kind Sub_Type = 44;
inline constexpr Declaration_Kind Task_Body = 45;
inline constexpr Declaration_Kind Task_Declaration = 46;
inline constexpr Declaration_Kind Task_Type = 47;
inline constexpr Declaration_Kind Unknown_Library = 48;
inline constexpr Declaration_Kind With_Declaration = 49;
}  // namespace Kinds

// The class tree in preorder: X (class, parent, kind code, full name).
#define ADA95_DATA_CLASSES(X) \
  X(Data_Type, Data_Type, No_Kind, "ada_95.token.data_type") \
  X(End_Identifier, Data_Type, Kinds::End_Identifier, "ada_95.token.data.end_identifier") \
  X(Pragma_Type, Data_Type, Kinds::Pragma_Type, "ada_95.token.data.pragma_type") \
  X(Predefined_Operator_Type, Pragma_Type, Kinds::Pragma_Type, "ada_95.token.data.predefined_operator_type") \
  X(Instantiated_Item, Data_Type, Kinds::Instantiated_Item, "ada_95.token.data.instantiated_item") \
  X(Instantiated_Type, Instantiated_Item, Kinds::Instantiated_Item, "ada_95.token.data.instantiated_type") \
  X(Inherited_Subprogram, Data_Type, Kinds::Pragma_Type, "ada_95.token.data.inherited_subprogram") \
  X(Declaration_Type, Data_Type, No_Kind, "ada_95.token.data.declaration_type") \
  X(Enumeration_Value, Declaration_Type, Kinds::Enumeration_Value, "ada_95.token.data.enumeration_value") \
  X(Exception_Object, Declaration_Type, Kinds::Exception_Object, "ada_95.token.data.exception_object") \
  X(With_Declaration, Declaration_Type, Kinds::With_Declaration, "ada_95.token.data.with_declaration") \
  X(Object, Declaration_Type, Kinds::Object, "ada_95.token.data.object") \
  X(Parameter, Object, Kinds::Object, "ada_95.token.data.parameter") \
  X(Complete_Object, Object, Kinds::Object, "ada_95.token.data.complete_object") \
  X(Incomplete_Object, Object, Kinds::Object, "ada_95.token.data.incomplete_object") \
  X(Formal_Declaration, Declaration_Type, No_Kind, "ada_95.token.data.formal_declaration") \
  X(Formal_Object, Formal_Declaration, Kinds::Formal_Object, "ada_95.token.data.formal_object") \
  X(Formal_Package, Formal_Declaration, Kinds::Formal_Package, "ada_95.token.data.formal_package") \
  X(Formal_Subprogram, Formal_Declaration, Kinds::Formal_Subprogram, "ada_95.token.data.formal_subprogram") \
  X(Formal_Type, Formal_Declaration, Kinds::Formal_Type, "ada_95.token.data.formal_type") \
  X(Type_Declaration, Declaration_Type, No_Kind, "ada_95.token.data.type_declaration") \
  X(Access_Type, Type_Declaration, Kinds::Access_Type, "ada_95.token.data.access_type") \
  X(Class_Access_Type, Access_Type, Kinds::Access_Type, "ada_95.token.data.class_access_type") \
  X(Subprogram_Access_Type, Access_Type, Kinds::Subprogram_Access_Type, "ada_95.token.data.subprogram_access_type") \
  X(Protected_Subprogram_Access_Type, Subprogram_Access_Type, Kinds::Subprogram_Access_Type, "ada_95.token.data.protected_subprogram_access_type") \
  X(Active_Type, Type_Declaration, No_Kind, "ada_95.token.data.active_type") \
  X(Protected_Type, Active_Type, Kinds::Protected_Type, "ada_95.token.data.protected_type") \
  X(Task_Type, Active_Type, Kinds::Task_Type, "ada_95.token.data.task_type") \
  X(Array_Type, Type_Declaration, Kinds::Array_Type, "ada_95.token.data.array_type") \
  X(Root_String, Array_Type, Kinds::Array_Type, "ada_95.token.data.root_string") \
  X(Derived_Type, Type_Declaration, Kinds::Derived_Type, "ada_95.token.data.derived_type") \
  X(Derived_Enumeration_Type, Derived_Type, Kinds::Derived_Type, "ada_95.token.data.derived_enumeration_type") \
  X(Private_Extension_Type, Derived_Type, Kinds::Private_Extension_Type, "ada_95.token.data.private_extension_type") \
  X(Abstract_Private_Extension_Type, Private_Extension_Type, Kinds::Private_Extension_Type, "ada_95.token.data.abstract_private_extension_type") \
  X(Incomplete_Type, Type_Declaration, Kinds::Incomplete_Type, "ada_95.token.data.incomplete_type") \
  X(Private_Type, Type_Declaration, Kinds::Private_Type, "ada_95.token.data.private_type") \
  X(Tagged_Private_Type, Private_Type, Kinds::Private_Type, "ada_95.token.data.tagged_private_type") \
  X(Record_Type, Type_Declaration, Kinds::Record_Type, "ada_95.token.data.record_type") \
  X(Abstract_Record_Type, Record_Type, Kinds::Record_Type, "ada_95.token.data.abstract_record_type") \
  X(Tagged_Record_Type, Record_Type, Kinds::Record_Type, "ada_95.token.data.tagged_record_type") \
  X(Abstract_Tagged_Record_Type, Tagged_Record_Type, Kinds::Record_Type, "ada_95.token.data.abstract_tagged_record_type") \
  X(Sub_Type, Type_Declaration, Kinds::Sub_Type, "ada_95.token.data.sub_type") \
  X(Scalar_Type, Type_Declaration, No_Kind, "ada_95.token.data.scalar_type") \
  X(Discrete_Type, Scalar_Type, Kinds::Discrete_Type, "ada_95.token.data.discrete_type") \
  X(Character_Type, Discrete_Type, Kinds::Discrete_Type, "ada_95.token.data.character_type") \
  X(Enumeration_Type, Discrete_Type, Kinds::Enumeration_Type, "ada_95.token.data.enumeration_type") \
  X(Integer_Type, Discrete_Type, No_Kind, "ada_95.token.data.integer_type") \
  X(Signed_Integer_Type, Integer_Type, Kinds::Integer_Type, "ada_95.token.data.signed_integer_type") \
  X(Modular_Integer_Type, Integer_Type, Kinds::Integer_Type, "ada_95.token.data.modular_integer_type") \
  X(Real_Type, Scalar_Type, No_Kind, "ada_95.token.data.real_type") \
  X(Floating_Point_Type, Real_Type, Kinds::Real_Type, "ada_95.token.data.floating_point_type") \
  X(Fixed_Point_Type, Real_Type, Kinds::Real_Type, "ada_95.token.data.fixed_point_type") \
  X(Root_Type, Scalar_Type, No_Kind, "ada_95.token.data.root_type") \
  X(Root_Integer, Root_Type, Kinds::Integer_Type, "ada_95.token.data.root_integer") \
  X(Root_Real, Root_Type, Kinds::Real_Type, "ada_95.token.data.root_real") \
  X(Root_Character, Root_Type, Kinds::Discrete_Type, "ada_95.token.data.root_character") \
  X(Root_Access, Root_Type, Kinds::Access_Type, "ada_95.token.data.root_access") \
  X(Unit_Type, Declaration_Type, No_Kind, "ada_95.token.data.unit_type") \
  X(Package_Instantiation, Unit_Type, Kinds::Package_Instantiation, "ada_95.token.data.package_instantiation") \
  X(Library_Package_Instantiation, Package_Instantiation, Kinds::Package_Instantiation, "ada_95.token.data.library_package_instantiation") \
  X(Package_Renaming, Unit_Type, Kinds::Package_Renaming, "ada_95.token.data.package_renaming") \
  X(Generic_Package_Renaming, Package_Renaming, Kinds::Generic_Package_Renaming, "ada_95.token.data.generic_package_renaming") \
  X(Generic_Library_Package_Renaming, Generic_Package_Renaming, Kinds::Generic_Package_Renaming, "ada_95.token.data.generic_library_package_renaming") \
  X(Library_Package_Renaming, Package_Renaming, Kinds::Package_Renaming, "ada_95.token.data.library_package_renaming") \
  X(Used_Subprogram, Unit_Type, Kinds::Used_Subprogram, "ada_95.token.data.used_subprogram") \
  X(Used_Generic_Subprogram, Used_Subprogram, Kinds::Used_Generic_Subprogram, "ada_95.token.data.used_generic_subprogram") \
  X(Unknown_Library, Unit_Type, Kinds::Unknown_Library, "ada_95.token.data.unknown_library") \
  X(Block_Type, Unit_Type, No_Kind, "ada_95.token.data.block_type") \
  X(Accept_Declaration, Block_Type, Kinds::Accept_Declaration, "ada_95.token.data.accept_declaration") \
  X(Block, Block_Type, Kinds::Block, "ada_95.token.data.block") \
  X(Formal_Block, Block_Type, Kinds::Formal_Block, "ada_95.token.data.formal_block") \
  X(Private_Block, Block_Type, Kinds::Private_Block, "ada_95.token.data.private_block") \
  X(Unit_Body, Block_Type, No_Kind, "ada_95.token.data.unit_body") \
  X(Package_Body, Unit_Body, Kinds::Package_Body, "ada_95.token.data.package_body") \
  X(Library_Package_Body, Package_Body, Kinds::Package_Body, "ada_95.token.data.library_package_body") \
  X(Subprogram_Body, Unit_Body, Kinds::Subprogram_Body, "ada_95.token.data.subprogram_body") \
  X(Entry_Body, Subprogram_Body, Kinds::Entry_Body, "ada_95.token.data.entry_body") \
  X(Library_Subprogram_Body, Subprogram_Body, Kinds::Subprogram_Body, "ada_95.token.data.library_subprogram_body") \
  X(Subprogram_Renaming, Subprogram_Body, Kinds::Subprogram_Renaming, "ada_95.token.data.subprogram_renaming") \
  X(Generic_Subprogram_Renaming, Subprogram_Renaming, Kinds::Generic_Subprogram_Renaming, "ada_95.token.data.generic_subprogram_renaming") \
  X(Generic_Library_Subprogram_Renaming, Generic_Subprogram_Renaming, Kinds::Generic_Subprogram_Renaming, "ada_95.token.data.generic_library_subprogram_renaming") \
  X(Library_Subprogram_Renaming, Subprogram_Renaming, Kinds::Subprogram_Renaming, "ada_95.token.data.library_subprogram_renaming") \
  X(Active_Body, Unit_Body, No_Kind, "ada_95.token.data.active_body") \
  X(Protected_Body, Active_Body, Kinds::Protected_Body, "ada_95.token.data.protected_body") \
  X(Task_Body, Active_Body, Kinds::Task_Body, "ada_95.token.data.task_body") \
  X(Unit_Declaration, Unit_Type, No_Kind, "ada_95.token.data.unit_declaration") \
  X(Package_Specification, Unit_Declaration, Kinds::Package_Specification, "ada_95.token.data.package_specification") \
  X(Generic_Package_Declaration, Package_Specification, Kinds::Generic_Package_Declaration, "ada_95.token.data.generic_package_declaration") \
  X(Generic_Library_Package_Declaration, Generic_Package_Declaration, Kinds::Generic_Package_Declaration, "ada_95.token.data.generic_library_package_declaration") \
  X(Library_Package_Specification, Package_Specification, Kinds::Package_Specification, "ada_95.token.data.library_package_specification") \
  X(Subprogram_Declaration, Unit_Declaration, Kinds::Subprogram_Declaration, "ada_95.token.data.subprogram_declaration") \
  X(Entry_Declaration, Subprogram_Declaration, Kinds::Entry_Declaration, "ada_95.token.data.entry_declaration") \
  X(Generic_Subprogram_Declaration, Subprogram_Declaration, Kinds::Generic_Subprogram_Declaration, "ada_95.token.data.generic_subprogram_declaration") \
  X(Generic_Library_Subprogram_Declaration, Generic_Subprogram_Declaration, Kinds::Generic_Subprogram_Declaration, "ada_95.token.data.generic_library_subprogram_declaration") \
  X(Library_Subprogram_Declaration, Subprogram_Declaration, Kinds::Subprogram_Declaration, "ada_95.token.data.library_subprogram_declaration") \
  X(Active_Declaration, Unit_Declaration, No_Kind, "ada_95.token.data.active_declaration") \
  X(Protected_Declaration, Active_Declaration, Kinds::Protected_Declaration, "ada_95.token.data.protected_declaration") \
  X(Task_Declaration, Active_Declaration, Kinds::Task_Declaration, "ada_95.token.data.task_declaration")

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

// A subprogram a derived type inherits, implicitly declared with the type
// (RM 3.4(17-18)): Copied's profile with Derived for Ancestor, a type of
// that profile. Copied is the explicit declaration the inheritance began
// with (what a call of this one denotes); Name is its name.
class Inherited_Subprogram : public Model_Object {
  ADA95_DATA_CONCRETE(Inherited_Subprogram, Model_Object)
  Data_Type* Copied = nullptr;
  Data_Type* Ancestor = nullptr;
  Data_Type* Derived = nullptr;
  // The instance Copied's profile is read through where the parent is a
  // type of a generic seen through it (its formals stand for the actuals,
  // RM 12.3(16)); null for any other parent.
  Data_Type* Instance = nullptr;
  Inherited_Subprogram* Next_Homograph = nullptr;  // in its region's index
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
  // Marked used by the analysis of its own library unit, or born so: the
  // mark stays while the declaration exists. Is_Marked tells whether it is
  // used at all.
  bool Used = false;
  // The marks that other units' analyses still loaded set on it (their
  // notes, Library::Mark_Note): each analysis that is released takes its
  // marks back (Library::Take_Back_Marks).
  std::uint32_t Used_Elsewhere = 0;
  // The enclosing unit or region; for a library unit its parent unit
  // (Standard for a root unit); null for Standard itself.
  Unit_Type* Parent = nullptr;
};

class Enumeration_Value : public Declaration_Type {
  ADA95_DATA_CONCRETE(Enumeration_Value, Declaration_Type)
  Data_Type* Type = nullptr;   // its Enumeration_Type
  std::int32_t Position = 0;   // 1 for the first literal, character literals counted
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
  // "is <>": an instantiation that gives no actual takes the subprogram of
  // the formal's designator and profile visible there (RM 12.6(10)).
  bool Box_Default = false;
};

class Formal_Type : public Formal_Declaration {
  ADA95_DATA_CONCRETE(Formal_Type, Formal_Declaration)
};

class Type_Declaration : public Declaration_Type {
  ADA95_DATA_ABSTRACT(Type_Declaration, Declaration_Type)
  Data_Type* Parent_Type = nullptr;
  List Primitives;  // its subprograms declared beside it (RM 3.2.3), in order
  List Inherited;   // its Inherited_Subprograms, declared with it (RM 3.4(17))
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
  // One of its literals is a character literal: it is a character type
  // (RM 3.5.2(1)).
  bool Has_Character_Literal = false;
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

// A program unit or declarative region. The region operations dispatch here;
// the default is a unit without a region: insertions raise Program_Error and
// lookups find nothing. A region whose inside sees no more than its outside
// overrides Find_Visible only.
class Unit_Type : public Declaration_Type {
  ADA95_DATA_ABSTRACT(Unit_Type, Declaration_Type)
  List* Uses = nullptr;  // packages of the use clauses that apply here
  List* Used_Types = nullptr;  // types of the use type clauses that apply here
  // The subprograms implicitly declared here for the derived types declared
  // here, by name (each node's declaration the newest, Next_Homograph on).
  Declaration_Trees::Tree Inherited_Subprograms = nullptr;

  // The unit library's record, for the library forms; null otherwise.
  virtual Library::Library_Entry* Library_Entry_Of() const { return nullptr; }
  // Inserts Declaration in the region; a name already present is kept. The
  // result is the region's node for the name (the one already there, or the
  // new one).
  virtual Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration);
  // Lookup of Name as seen from outside the unit.
  virtual Data_Type* Find_Visible(Compound_Names::Name Name) const;
  // Lookup of Name as seen from inside the unit and its completion; by
  // default as Find_Visible.
  virtual Data_Type* Find_Inside(Compound_Names::Name Name) const;
};

class Package_Instantiation : public Unit_Type {
  ADA95_DATA_CONCRETE(Package_Instantiation, Unit_Type)
  Data_Type* Generic = nullptr;
  Data_Type* Through = nullptr;  // the instance the generic was named through
  Instance_Actuals* Actuals = nullptr;
  // A copy that Instance_Within makes (in no region): the instantiation
  // declared inside a generic package that it copies, and the instance of
  // that package it is seen in; both null for an instantiation declared.
  Data_Type* Copy_Of = nullptr;
  Data_Type* Within = nullptr;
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

// A subprogram made visible by a use clause. Its profile is the
// subprogram's own; a subprogram of a generic package made visible by a use
// clause of an instance keeps that instance, through which the formal types
// of its profile read as the actuals.
class Used_Subprogram : public Unit_Type {
  ADA95_DATA_CONCRETE(Used_Subprogram, Unit_Type)
  Data::Profile* Profile = nullptr;
  Data_Type* Overload = nullptr;
  Data_Type* Instance = nullptr;  // the package instantiation, or null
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
  Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration) override;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
};

// Sees its parameters only; its own tree is not searched.
class Accept_Declaration : public Block_Type {
  ADA95_DATA_CONCRETE(Accept_Declaration, Block_Type)
  Data::Profile* Profile = nullptr;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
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
};

class Entry_Body : public Subprogram_Body {
  ADA95_DATA_CONCRETE_USED(Entry_Body, Subprogram_Body)
  Data_Type* Family = nullptr;  // the discrete subtype of an entry family
  bool Is_Family = false;       // also when that subtype is unknown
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
  bool Is_Family = false;  // also when Family is unknown (null)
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
  Declaration_Trees::Node* Insert_Declaration(Data_Type* Declaration) override;
  Data_Type* Find_Visible(Compound_Names::Name Name) const override;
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
// The kind code of the object's class, read from the class table without
// the dispatching call (Model_Object::Kind_Of reads it there too);
// Constraint_Error for null.
inline Declaration_Kind Class_Kind_Of(const Data_Type* Item) { return Classes::Of(Class_Of(Item)).Kind; }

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
// Unit is the declaration of a private child (RM 10.1.1(12)): a package, a
// subprogram, a generic unit or an instance declared "private"; its
// declaration is in the scope of its parent's private part (RM 8.2(4)).
// False for a body, for any other unit and for null.
bool Is_Private_Child(const Data_Type* Unit);

// The name of an object's name token; Constraint_Error when the object is
// null or nameless. The key of every region tree.
Compound_Names::Name Key_Of(const Data_Type* Item);
// What the defining name token of Item denotes now: Item itself, or the
// full view once a completion has redirected the token of a private or
// incomplete type. Null for a null Item and for a nameless one.
Data_Type* Denoted_By_Name(const Data_Type* Item);

// The region of a block statement, a loop or a named statement; Name (which
// may be null) then denotes the block. Not inserted in Parent.
Block* New_Block(Identifier* Name, Unit_Type* Parent);
// The region of Spec's private part: Spec's name, Spec as parent; becomes
// Spec's Private_Part. Constraint_Error when Spec is no package specification.
Private_Block* New_Private_Block(Data_Type* Spec);
// The region of a generic formal part: nameless, Count 0.
Formal_Block* New_Formal_Block(Unit_Type* Parent);

// The declaration that Item completes: a body's specification (for a task
// or protected body, the task or protected type when it has one), a full
// constant's deferred constant, a full type's private or incomplete view.
// Null when Item completes nothing (and for null).
Data_Type* Completed_Declaration_Of(const Data_Type* Item);
// Marks D used (null: nothing): for the reading under way
// (Library::Marking_Reading), a declaration of another library unit is
// noted in the reading's entry and counts in D's Used_Elsewhere until the
// reading is released; any other mark sets D's Used. Every mark of use goes
// through here.
void Mark_Used(Declaration_Type* D);
// D is used: marked by its own unit's analysis (or born so), or by another
// unit's analysis that is still loaded.
inline bool Is_Marked(const Declaration_Type& D) { return D.Used || D.Used_Elsewhere > 0; }
// Marks Item used when it is a declaration (a use-clause view: its
// subprogram) and the declaration it completes (Completed_Declaration_Of): a
// use of a completion is a use of what it completes. Other objects stay as
// they are.
void Set_Used(Data_Type* Item);
// Set_Used on every element, in list order.
void Set_Used_All(const List& Items);
// The instantiation named At, read in Entry's reading, takes Subprogram (a
// use-clause view: its subprogram) for a formal subprogram whose actual it
// omits: Subprogram is marked used and the use at At is recorded in Entry
// (Library::Default_Use). Nothing for a Subprogram that is no declaration.
void Note_Default_Use(Library::Library_Entry& Entry, const Identifier* At, Data_Type* Subprogram);

// Marks that a reading may take back. While a journal is open, each
// declaration that Mark_Used marks anew (it was unmarked) is noted, and the
// marking reading's notes on other units' declarations are kept in order;
// Take_Back unmarks those noted since the journal opened and takes back
// those notes. Journals nest:
// what an inner one notes and keeps is its outer one's too. A barrier hides
// the open journals for its extent: a unit parsed meanwhile (a with-ed unit
// loaded on first use) keeps its marks.
class Marks_Journal {
 public:
  Marks_Journal();
  Marks_Journal(const Marks_Journal&) = delete;
  Marks_Journal& operator=(const Marks_Journal&) = delete;
  ~Marks_Journal();
  void Take_Back();

 private:
  std::size_t First_;
  Library::Library_Entry* Reader_;     // the marking reading at the opening
  Library::Mark_Note* First_Note_;     // its newest note then
  std::uint64_t Record_;               // the Marks_Record open at the opening (0: none)
  std::size_t Record_Place_;           // where the opening stands in it
};
// What a reading asked to mark while a record is open, so that a reading
// kept past the taking back of its marks can make them again. The record
// holds, in order, every mark asked for (Mark_Used, of a declaration marked
// already or not), the openings of journals and the places where the
// recorder notes a reading of its own (Note_Reading: one it ends, with
// where that reading's part of the record began, or one it takes again);
// beside them, the takings back of those journals (each cancels what was
// recorded since its journal's opening). Collect(First, End) gives what [First, End)
// holds that no journal opened there took back: the marks asked for, and
// the readings noted, each reading that ended there in place of its own
// marks. It walks the range from its end and passes over a reading that
// ended there, and over what a taking back cancelled, in one step, so it
// costs what the range holds at its own level, not what the readings in it
// hold. Mark_Again marks again what was collected, recording nothing.
// Records nest; the outermost one's end drops what was recorded. A barrier
// hides them as it hides the journals.
class Marks_Record {
 public:
  // One thing recorded: a mark asked for (Declaration), a reading's note
  // (Reading; First: where an ended reading's part began) or, with
  // neither, the opening of a journal.
  struct Entry {
    Declaration_Type* Declaration;
    std::size_t First;
    std::size_t Reading;
    bool Ended;
  };
  // A journal's taking back: what was recorded at [Opening, End) is
  // cancelled (Opening: the place of its opening).
  struct Taking_Back {
    std::size_t End;
    std::size_t Opening;
  };
  struct Reading_Note {
    std::size_t Reading;
    bool Ended;         // the reading ended there; else it was taken again there
    std::size_t First;  // an ended reading's: where its part of the record began
  };
  Marks_Record();
  Marks_Record(const Marks_Record&) = delete;
  Marks_Record& operator=(const Marks_Record&) = delete;
  ~Marks_Record();
  static std::size_t Size();
  static void Note_Reading(Reading_Note Note);
  // Appends what [First, End) holds to Marks and the numbers of the
  // readings noted there to Readings.
  static void Collect(std::size_t First, std::size_t End, std::vector<Declaration_Type*>& Marks,
                      std::vector<std::size_t>& Readings);
  static void Mark_Again(std::span<Declaration_Type* const> Marks);
};
class Marks_Barrier {
 public:
  Marks_Barrier();
  Marks_Barrier(const Marks_Barrier&) = delete;
  Marks_Barrier& operator=(const Marks_Barrier&) = delete;
  ~Marks_Barrier();

 private:
  std::vector<Declaration_Type*> Noted_;
  std::int32_t Open_;
  std::vector<Marks_Record::Entry> Recorded_;
  std::vector<Marks_Record::Taking_Back> Taken_Back_;
  std::int32_t Recording_;
  std::uint64_t Record_;
};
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

// =============================================================================
// Types: walks along type links and the cycle guard
// =============================================================================
// Type compatibility and full types of the declaration model.
//
// The model has no type system of its own: a type is a declaration object
// (a Type_Declaration, a root singleton, an instance view, a formal type).
// Is_Compatible decides whether two such objects denote the same type for
// resolution; Full_Type_Of reduces incomplete types to their completions and
// subtypes (and derived enumeration types) to the types they constrain;
// Derivation_Root_Of reduces every derived type as well.
//
// Everything here only reads the model: no Used mark, no allocation, no error
// in the analysed source. The walks along type links are guarded against
// cycles that mistakes in the source can make (a subtype or derived type of
// an incomplete type of the same name): a walk that meets a type twice
// answers "no type" and writes one log record per outermost call,
// "??? <operation> - type cycle at <full name of that type>".

namespace Ada_95::Token::Data {

// The compatibility test. With Right null it is True exactly when Left is
// null too (the model's null test of type references). A universal type is
// compatible with the types it covers, a formal numeric type of its class
// among them. One object is compatible with itself where it is asked; the
// others are compared out of line (Are_Compatible_Apart).
bool Are_Compatible_Apart(const Data_Type* Left, const Data_Type* Right);
inline bool Is_Compatible(const Data_Type* Left, const Data_Type* Right) {
  return Left == Right || Are_Compatible_Apart(Left, Right);
}

// Whether Type is one of the successive abstract ancestors of the designated
// type of Class_Access (see Abstract_Ancestor_Of). Used by Is_Compatible.
bool Covers(const Data_Type* Type, const Data_Type* Class_Access);

// The nearest abstract tagged type above Type (starting at its Parent_Type),
// else the top of its derivation chain; null when the chain is broken.
Data_Type* Abstract_Ancestor_Of(const Data_Type* Type);

// The parent type whose operations Type inherits: through completions
// (Completion_Of) and past subtypes, the first parent that is a declared
// type; null for none, for a root type or Root_String, and for a chain of
// subtypes that closes on itself. Operation names that cycle in a log record
// ("??? <Operation> - type cycle at ..."); null: the walk ends silently.
// With Instance (not null), a parent that is a view of a generic's type
// through an instance is that type, and *Instance := the innermost instance
// it is seen through (RM 12.3(16)); without, such a parent is none.
Data_Type* Inherited_Parent_Of(const Data_Type* Type, const char* Operation, Data_Type** Instance = nullptr);

// The walks of Full_Type_Of and Derivation_Root_Of from a type they replace.
Data_Type* Full_Type_Walk(const Data_Type* Type);
Data_Type* Derivation_Root_Walk(const Data_Type* Type);

// The full type: incomplete types replaced by their completions, subtypes and
// derived enumeration types by their parents; null in, null out. Most types
// are their own full type: that test is made where it is asked, the walk
// only where a type is replaced.
inline Data_Type* Full_Type_Of(const Data_Type* Type) {
  if (!Is<Incomplete_Type>(Type) && !Is<Sub_Type>(Type) && !Is<Derived_Enumeration_Type>(Type)) {
    return const_cast<Data_Type*>(Type);
  }
  return Full_Type_Walk(Type);
}

// As Full_Type_Of, but every derived type (private extensions included) is
// replaced by its parent.
inline Data_Type* Derivation_Root_Of(const Data_Type* Type) {
  if (!Is<Incomplete_Type>(Type) && !Is<Sub_Type>(Type) && !Is<Derived_Type>(Type)) {
    return const_cast<Data_Type*>(Type);
  }
  return Derivation_Root_Walk(Type);
}

// The full declaration, in the package body, of an incomplete type declared
// in a private part; null when not found. Constraint_Error when Incomplete
// is null or no incomplete type.
Data_Type* Body_Completion_Of(const Data_Type* Incomplete);

// The completion of an incomplete type: what its name token denotes now
// (Denoted_By_Name) and, when that is still an incomplete type, its
// Body_Completion_Of. Null for null, for a nameless type, and when no body
// is linked; the incomplete type itself when the body does not declare the
// name (the body's lookup goes on into the specification).
Data_Type* Completion_Of(const Data_Type* Incomplete);

// The guard of the walks along type links: declarations/ada_95-token-data-cycle_guard.hpp.

}  // namespace Ada_95::Token::Data

// =============================================================================
// Predefined environment: singletons and cached declarations
// =============================================================================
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

namespace Ada_95::Token::Data {

// Forgets the six cached declarations, then Create_Predefined. Called when
// the library is initialised.
void Reset_Predefined();

// Makes the seven singletons anew, in the current bucket of the object pool.
void Create_Predefined();

// Tag, Exception_Occurrence, Exception_Id, Task_Id and Address := null.
void Clear_Predefined_Cache();

// Forgets the caches taken from Unit (Boolean when Unit is Standard, and so
// on): called before the unit's storage is released.
void Forget_Unit(const Unit_Type* Unit);

// True when one of the cached declarations was taken from Unit: every unit
// analysed since may then refer to Unit's storage without importing it.
bool Lends_Predefined(const Unit_Type* Unit);

// Forgets the eight caches and the seven singletons: called when the pools are
// reset (the library is cleared).
void Release_Predefined();

// Boolean, String and Wide_String := the declarations of those names in the
// visible part of Standard (a package specification), each null when there
// is none.
void Set_Standard(Unit_Type* Standard);

// The declarations of Boolean, String and Wide_String in package Standard,
// null until Standard has been parsed (or after its unit was forgotten).
Data_Type* Boolean_Type();
Data_Type* String_Type();
Data_Type* Wide_String_Type();

// The lazily cached declarations Ada.Tags.Tag, Ada.Exceptions.
// Exception_Occurrence and Exception_Id, Ada.Task_Identification.Task_Id
// and System.Address: null when the unit lacks the declaration (asked again
// next time). When the library cannot supply the unit or it is not a
// package specification, all but Exception_Occurrence are null too (an
// attribute whose type is unknown, the analysis goes on), while
// Exception_Occurrence raises Constraint_Error.
Data_Type* Tag_Type();
Data_Type* Exception_Occurrence_Type();
Data_Type* Exception_Id_Type();
Data_Type* Task_Id_Type();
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

// =============================================================================
// Bodies: nested packages and the linking of bodies
// =============================================================================
// Nested packages, and package, task and protected bodies linked to the
// declarations they complete.
//
// A body is tied to its declaration by Link_Body: the body's name is looked
// up in the enclosing region; the body's Specification is set, and the
// declaration's Body too when both lie in one library unit (a declaration of
// another file is never linked back to a body). A body whose declaration is
// found does not enter the region, so lookups keep finding the declaration
// after the body, also where it stands in another region (a package of a
// library package's specification, completed in the library body); a body
// without one enters it. Nothing is reported: a body without a specification
// simply stands alone.
//
// The objects are allocated in the current bucket of the object pool.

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

// =============================================================================
// Overloading: chains, homographs and body conformance
// =============================================================================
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

namespace Ada_95::Token::Data {

// Overload chains ---------------------------------------------------------

// True for subprogram bodies, declarations, generic declarations, renamings,
// use-clause views of subprograms and generic subprograms, entry declarations
// and entry bodies (kinds 7, 8, 9, 10, 12, 13, 25, 26); False for null.
bool Is_Subprogram_Like(const Data_Type* Item);

// True for what Is_Subprogram_Like covers and for formal subprograms (which
// overload but are chained to nothing); False for null.
bool Is_Overloadable(const Data_Type* Item);

// The next homograph of Item, read by its kind; null for every kind that
// has no Overload link (generic subprogram renamings and formal subprograms
// included). A subprogram declaration's link (the most read) is read where
// it is asked; the others by their kind, Overload_By_Kind.
Data_Type* Overload_By_Kind(const Data_Type* Item);
inline Data_Type* Overload_Of(const Data_Type* Item) {
  if (Is<Subprogram_Declaration>(Item)) {
    return static_cast<const Subprogram_Declaration*>(Item)->Overload;
  }
  return Overload_By_Kind(Item);
}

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
// Parent; null for null and for objects that are not declarations. A
// subprogram declaration's own (the most asked) is read where it is asked;
// the others by the walk, Profile_Along.
Profile* Profile_Along(const Data_Type* Declaration);
inline Profile* Profile_Of(const Data_Type* Declaration) {
  if (Is<Subprogram_Declaration>(Declaration)) {
    return static_cast<const Subprogram_Declaration*>(Declaration)->Profile;
  }
  return Profile_Along(Declaration);
}

// Marks every parameter of Profile used and returns Profile (null allowed).
Profile* Profile_Used(Profile* Profile);

// Profiles equal under Derivation_Root_Of of every type (result included);
// names, modes and defaults are not compared. Both null: True; one null:
// False.
bool Is_Equivalent(const Profile* Left, const Profile* Right);

// Whether Inherited, the profile of an operation that the type Derived
// inherits from its ancestor Ancestor (a renaming of it, say), is Declared's
// with Derived for Ancestor: a type of Declared that is Ancestor (an
// anonymous access type's designated type too) pairs with Derived or a view
// of it through an instance, the others as Is_Equivalent pairs them or, for
// an Ancestor of an instance (not null) of its generic, as they match under
// it (Types_Match). Null profiles: False.
bool Is_Inherited_Profile(const Profile* Inherited, const Profile* Declared, const Data_Type* Derived,
                          const Data_Type* Ancestor, const Data_Type* Instance = nullptr);

// Whether Explicit, a subprogram declared in a package beside a type of its
// profile (its primitive), overrides the operation that type inherits from
// Inherited, a primitive of one of its ancestors declared in another
// package: Inherited's profile with that type for the ancestor
// (Is_Inherited_Profile) is Explicit's (RM 8.3(9-13)). The overridden
// operation is hidden from all visibility within the scope of Explicit
// (RM 8.3(15)). False for null and for what has no profile.
bool Overrides(const Data_Type* Explicit, const Data_Type* Inherited);

// Whether Candidate, a homograph along First's overload chain declared
// outside First's package, is overridden by a homograph of that package
// before it on the chain (Overrides). Where a name is selected from that
// package, such a homograph is there only as the operation a type of the
// package inherits, and so is no candidate (RM 4.1.3(13), 8.3(15)).
bool Overridden_Along(const Data_Type* First, const Data_Type* Candidate);

// Inherited subprograms ---------------------------------------------------

// Notes Subprogram, just declared in Region, as a primitive subprogram of
// each type of its profile (a parameter not written T'Class, an access
// parameter's designated type, the result) declared in the same package
// specification, visible or private part (RM 3.2.3(2-7)); nothing for a
// subprogram declared elsewhere.
void Note_Primitive(const Unit_Type* Region, Data_Type* Subprogram);

// Declares, with Derived just declared in Region, the subprograms it
// inherits (RM 3.4(17-18)): one for each primitive subprogram its parent
// has at this place, the parent's own (Primitives) visible here and those
// the parent inherits, each as overridden here: a homograph of its profile
// declared beside the parent (a declaration, a body, a renaming, an
// instance) in a part visible here replaces it (RM 7.3.1(6), 8.3(9-13)).
// Each is put in
// Derived's Inherited, and in Region's index unless it is a function
// returning Derived (found through the type expected of its call). Nothing
// for a type without a parent that has primitive subprograms.
void Declare_Inherited_Subprograms(Unit_Type* Region, Type_Declaration* Derived);

// The newest subprogram named Name implicitly declared in Region (the
// others along Next_Homograph); null when none, or for null.
Inherited_Subprogram* Inherited_Subprograms_Of(const Data_Type* Region, Compound_Names::Name Name);

// False when no subprogram named Name was ever declared inherited (anywhere,
// by any analysis so far): none is found by that name, in a region or in a
// type's Inherited. True may be either. False for null.
bool May_Be_Inherited(Compound_Names::Name Name);

// Declaring subprogram-like units -----------------------------------------

// The nearest homograph of Name outside the region Start: enclosing package
// and protected bodies are searched through their specifications, an
// enclosing subprogram of the same name is itself the homograph. Null when
// there is none, or when it would be Exclude.
Unit_Type* Outer_Homograph(const Identifier* Name, const Unit_Type* Start, const Data_Type* Exclude);

// The homograph that a declaration of Name new in the region Scope is
// chained to. In a private part: the declaration of the name in the
// package's visible part when there is one (null when it is no
// subprogram), else the nearest homograph outside the package (the
// package's own lookup would meet the private part again). Elsewhere:
// Outer_Homograph from Scope. Never Exclude.
Data_Type* Homograph_Outside(const Identifier* Name, const Unit_Type* Scope, const Data_Type* Exclude);

// The nearest declaration of Name outside the region Scope, of any kind, on
// Homograph_Outside's walk, except that from a public child's visible part
// (or a region in it) only its parent's visible part is seen; past the
// outermost region, a library unit of the name that a with clause of
// Scope's compilation unit makes directly visible (Withed_Unit_Named: a
// library unit is declared in Standard's region, RM 10.1.1, 10.1.6); null
// when there is none.
Data_Type* Declaration_Outside(const Identifier* Name, const Unit_Type* Scope);

// Whether a walk outward that has stayed in the visible part of a public
// child unit (or a region in it) still does past the region From: not past
// a body, a private part or the declaration of a private child. While it
// does, the parent unit is seen as far as its visible part only (RM 8.2,
// 10.1.1: the private part of a parent is not visible in the visible part
// of a public child; a private child's declaration, whatever its form,
// sees its parent's private part). True for null. A block, an accept
// statement, a formal part or a private part has no library entry (of the
// block regions only the library bodies have one), so it is told by its
// class alone.
inline bool Keeps_Public_View(const Data_Type* From) {
  if (Is<Block_Type>(From)) {
    return !Is<Unit_Body>(From) && !Is<Private_Block>(From);
  }
  return !Is_Private_Child(From);
}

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
// check fails later. A text that does not read as a profile (a scan off the
// token list, no identifier after "return") does not conform, never raises.
bool Generic_Body_Check(Unit_Type* Body, const Unit_Type* Generic);

// Subprogram renamings ----------------------------------------------------

// Token (the name after "renames") := the first declaration along
// Candidate's overload chain whose profile is equivalent to Profile, marked
// used; else the first whose profile matches Profile read through the
// instance it is seen in (Matches_Through_Instance). With none, an operator
// symbol denotes the predefined operator; another token is left as it was.
// True when Token was linked. An expanded name denotes only a declaration
// of the unit it is selected from (RM 4.1.3(13)): with Selected_From, that
// unit, the chain's other members (Declared_By says which) are no
// candidates.
bool Resolve_Renamed(Data_Type* Candidate, const Profile* Profile, Identifier* Token,
                     const Data_Type* Instance = nullptr, const Data_Type* Selected_From = nullptr);

// The unit whose declarations Region's are: a private part and a body stand
// for their specification; any other region for itself.
const Data_Type* Declarative_Home(const Data_Type* Region);
// Whether Candidate, a member of a chain of homographs found in Unit's
// visible part, is a declaration of Unit: the chain also holds the views of
// Unit's own use clauses and runs on into the homographs around Unit, none
// of which a name selected from Unit denotes (RM 4.1.3(13), 8.4(8)).
bool Declared_By(const Data_Type* Candidate, const Data_Type* Unit);

// Whether Candidate's profile matches Profile with the actuals of the
// instance it is seen in for its formal types (Profiles_Match, RM 12.3(15)):
// a use-clause view of an instance's subprogram is seen in the instance its
// use clause names (RM 8.4(8)); any other declaration in Instance, the
// instance its name is selected from. False when there is none.
bool Matches_Through_Instance(const Profile* Profile, const Data_Type* Candidate, const Data_Type* Instance);
// The instance Candidate's profile is read through: a use-clause view of an
// instance's subprogram keeps the instance its use clause names (RM 8.4(8),
// 12.3(15)); any other declaration, Otherwise (the instance its name is
// selected from, or null).
template <typename Instance_Type>
Instance_Type* Instance_Of_View(const Data_Type* Candidate, Instance_Type* Otherwise) {
  const auto* const View = As<Used_Subprogram>(Candidate);
  return View != nullptr && View->Instance != nullptr ? View->Instance : Otherwise;
}

// The same for the default name of a formal subprogram, but a declaration
// whose profile has the very types of Profile (as a body's must have, see
// Add_Overloadable) is taken before one whose profile is only equivalent:
// of Less (L, R : T) and Less (L, R : Integer), with T derived from Integer,
// a formal on T gets the first.
void Resolve_Default(Data_Type* Candidate, const Profile* Profile, Identifier* Token);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Constructors: every model object the parser makes
// =============================================================================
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
// Program_Error. The profile queries answer 0, False or null on a failure,
// except Actual_Type_Of given no formal (Constraint_Error).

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
// The body of the generic subprogram that Name declares in Parent's own
// declarative region (with its specification's, for a package body), made
// before its profile is read, as a library unit's is, and not yet declared:
// the generic is its Specification, so that the names of its profile, read
// in it, see the formals as its declarations do (the body is in the
// generic's declarative region, RM 8.1, 12.1). Null when Name declares no
// generic subprogram there.
Subprogram_Body* New_Generic_Subprogram_Body(Identifier* Name, Unit_Type* Parent);
// Declares Body (New_Generic_Subprogram_Body's) with its Profile as
// New_Subprogram_Body declares a new one; returns it.
Subprogram_Body* Add_Generic_Subprogram_Body(Subprogram_Body* Body, Profile* Profile);
// When Target_Name is given, it is first made to denote the homograph along
// Target's chain whose profile is equivalent to Profile (marked used; under
// Instance, the instance Target is named in, and of Selected_From's own
// declarations only, as Resolve_Renamed says); the renaming's Renamed is
// Target itself. When none is, the renaming may rename a literal
// (Link_Renamed_Literal: function L return Way renames Send, beside a
// procedure Send), and has no Renamed then. Target, Target_Name, Instance
// and Selected_From may be null.
void New_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Profile* Profile, Data_Type* Target,
                             Identifier* Target_Name, const Data_Type* Instance = nullptr,
                             const Data_Type* Selected_From = nullptr);
// A nested generic subprogram renaming of Renamed (a generic unit, never
// null): unused, no profile; entered in Parent like any declaration (it is
// not overloadable) and denoted by Name.
void New_Generic_Subprogram_Renaming(Identifier* Name, Unit_Type* Parent, Data_Type* Renamed);
// Family: the discrete subtype of an entry family, null for a single entry
// and for a family whose subtype is unknown, which Is_Family tells apart
// (an entry with a Family is a family whatever Is_Family says).
void New_Entry_Declaration(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family, bool Is_Family = false);
Entry_Body* New_Entry_Body(Identifier* Name, Unit_Type* Parent, Profile* Profile,
                           Data_Type* Family, bool Is_Family = false);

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
// Instance: the package instantiation through which Item is seen (Item a
// subprogram of its generic), or null.
void New_Used_Subprogram(Data_Type* Item, Unit_Type* Scope, Data_Type* Instance = nullptr);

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
// A derived enumeration type when Parent_Type is an enumeration type (a
// derived one or a subtype of one included), else a derived type. A null Parent_Type (the parent's name did not resolve) makes
// a derived type of no parent, declared all the same, and a trace record.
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
// The next literal of Type (an enumeration type), in its Literals tree: Name
// is its defining identifier or defining character literal; its Position
// is 1 + the literals made before it, of either kind (RM 3.5.1(7)).
void New_Enumeration_Value(Identifier* Name, Unit_Type* Parent, Data_Type* Type);
// Token (the name after "end") denotes an end name of Declaration.
void New_End_Identifier(Identifier* Token, Data_Type* Declaration);
// Item of a generic seen through Instance: an Instantiated_Type for a type
// (or formal type, or type view), else an Instantiated_Item. In no region.
Instantiated_Item* New_Instantiated_Item(Data_Type* Item, Data_Type* Instance);
// The nameless region of an exception handler with a choice parameter,
// which is declared in it as an object of type Exception_Occurrence; of no
// type, with the record "??? New_Handler_Block - Ada.Exceptions
// unavailable", when the library cannot supply Ada.Exceptions.
Block* New_Handler_Block(Identifier* Choice_Name, Unit_Type* Parent);

// -- Profiles ---------------------------------------------------------------------------

Profile* To_Profile(const List& Parameters);
Profile* To_Function_Profile(const List& Parameters, Data_Type* Result);

// The position (1 ..) of the parameter named like Name, which then denotes
// it; 0 when there is none or the profile cannot be read.
std::int32_t Parameter_Position_Of(const Profile* Profile, Identifier* Name);
// The Has_Default of the parameter at Position; False when there is none.
bool Has_Default_At(const Profile* Profile, std::int32_t Position);
// The Is_Class_Wide of the parameter at Position (a formal written T'Class);
// False when there is none.
bool Is_Class_Wide_At(const Profile* Profile, std::int32_t Position);
// The parameter at Position, or null; an element that is no object gives
// null and a trace record naming its class.
Object* Parameter_At(const Profile* Profile, std::int32_t Position);
// The actual that Instance gives for Formal, or null; a failure after the
// formal's position is read is logged, except an allocation failure, which
// propagates. Constraint_Error when Formal is null or no formal.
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
// A formal derived type, with or without "with private": its Entity is a
// derived type whose parent is Ancestor, the type its mark denotes (null
// when unknown): the formal is derived from its ancestor (RM 12.5.1(5)).
void New_Formal_Derived_Type(Identifier* Name, Data_Type* Ancestor, Formal_Block* Block);
void New_Formal_Array_Type(Identifier* Name, Array_Definition* Definition, Formal_Block* Block);
void New_Formal_Objects(Name_Array Names, Data_Type* Type, bool Has_Default, Formal_Block* Block);
// Default: the last identifier of the default name, or null. A default that
// did not resolve is made to denote the formal itself. Box_Default: the
// default is a box ("is <>"). Homograph formal subprograms are chained
// newest first.
void New_Formal_Subprogram(Identifier* Name, Identifier* Default, Profile* Profile, Formal_Block* Block,
                           bool Box_Default = false);
// False when no formal subprogram named Name was ever declared (anywhere, by
// any analysis so far): no formal part holds one of that name. True may be
// either. False for null.
bool May_Name_Formal_Subprogram(Compound_Names::Name Name);
// Actual_Part: null for a box; otherwise copied (New_Instance_Actuals).
void New_Formal_Package(Identifier* Name, Data_Type* Generic, const Instance_Actuals* Actual_Part,
                        Formal_Block* Block);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Records: components, discriminants and entries
// =============================================================================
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

// The index subtype at Position of an array Type (through its subtypes and
// derivations): the type the bounds of an index constraint are of (RM
// 3.6.1(4)); null for any other Type or a position past its indexes.
Data_Type* Index_Type_At(std::int32_t Position, const Data_Type* Type);

// The type of a function's result of the subtype Mark: Full_Type_Of (Mark),
// but a derived enumeration type past Mark's subtypes stays, a type of its
// own (RM 3.4(1)).
Data_Type* Result_Type_Of(const Data_Type* Mark);

// Whether Left and Right, past their subtypes, are two enumeration types of
// which one at least is derived: distinct types (RM 3.4(1)) that
// Types_Match takes as one when they come from one parent.
bool Are_Distinct_Enumerations(const Data_Type* Left, const Data_Type* Right);

// Name as seen from outside the specification of Body (for a task or
// protected type, in the declaration made with the type); null when Body is
// no body or has no specification. Nothing is linked. Constraint_Error for a
// task or protected type without a declaration.
Data_Type* Find_In_Specification(const Identifier* Name, const Data_Type* Body);

// The entry (or other unit) named Name in the specification of the nearest
// body enclosing Scope (along Parent); Name is linked to it, nothing is
// marked used (the caller marks the homograph it settles on). Null, with
// Name left as it was, when there is no enclosing body, nothing of that
// name, or a declaration that is no unit (a discriminant, an object).
Unit_Type* Resolve_In_Specification(Identifier* Name, const Data_Type* Scope);

// The Family of an entry body or entry declaration; null for any other item.
// Constraint_Error for null.
Data_Type* Entry_Family_Of(const Data_Type* Item);
// Whether Item is an entry body or entry declaration of a family, its
// Family known or not. Constraint_Error for null.
bool Is_Entry_Family(const Data_Type* Item);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Matching: types and profiles for calls and accepts
// =============================================================================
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

namespace Ada_95::Token::Data {

// Type (null allowed) matches the actual that Instance, or an instance along
// its chain of Through links, gives for Formal (a formal declaration, not
// null): compatible full types. False without an instance.
bool Is_Associated(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance);

// Compatible full types, or (under an instance) compatible once a view
// through the instance of its generic's type (Inst.Box, a subtype of it)
// is seen as that type, or one side a formal type associated with the
// other. Two null types match.
bool Types_Match(const Data_Type* Left, const Data_Type* Right, const Data_Type* Instance);

// Both null, or the same count with matching results and parameter types in
// order.
bool Profiles_Match(const Profile* Left, const Profile* Right, const Data_Type* Instance);

// Candidate (null allowed) fits the profile of Formal, a formal subprogram
// of an instantiation being read whose actuals so far are Actuals (indexed
// by formal position): Profiles_Match under Instance (the instance the
// candidate is seen through, or null) with each formal type of Formal's
// formal part (Parent) that has an actual in Actuals replaced by it, as in
// the instance's profile. "+" (A : T) does not fit "with function "+" (A,
// B : E) return E" after the actual T for E; "+" (A, B : T) does, and so
// does Inst."+" (A, B : Box) after Inst.Box. With Inherited, a candidate's
// type from which the actual standing for a formal type derives (along
// subtypes and derivations, not from an access type to its designated type)
// fits it too: the operation the actual's type inherits, "+" (A, B : T) for
// the actual D of "type D is new T". With Unread, a parameter of Formal
// whose type the model did not read (null: a mark that names nothing, a
// type of a unit off the path) fits a parameter of any type. A formal type of another formal
// part (the parent generic's, for a generic child named through an instance
// of its parent: Con.Graph) is the actual that Through, or an instance it
// was named through, gives for it.
enum class Formal_Fit { Own, Inherited, Unread };
bool Fits_Formal(const Formal_Subprogram& Formal, const Profile* Candidate, const Instance_Actuals& Actuals,
                 const Data_Type* Instance, Formal_Fit How = Formal_Fit::Own, const Data_Type* Through = nullptr);

// Tagged record types, tagged private types and private extensions, abstract
// or not (a full type: Full_Type_Of first where Type may be a subtype).
bool Is_Tagged(const Data_Type* Type);

// The designated type of an access parameter's type, the nameless access
// type that "X : access D" declares (RM 3.10(12), 6.1(24)): D; null for any
// other type and for null.
inline Data_Type* Designated_By_Access_Parameter(const Data_Type* Type) {
  return Is_Exactly<Access_Type>(Type) && Type->Name == nullptr ? static_cast<const Access_Type*>(Type)->Parent_Type
                                                                 : nullptr;
}

// An actual of type Type (null: False) is acceptable for the formal
// parameter Formal (an object): compatible full types, a formal type of the
// instance associated with it, or (for a class-wide or tagged formal) a type
// derived from the formal's type. Instance views are seen through their
// items; a formal of an instance view takes that view's instance.
bool Is_Acceptable(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance);

// How far an actual of type Type is from the formal parameter Formal, as
// Is_Acceptable takes it: 0 when it is acceptable as it is (compatible full
// types, a formal type of the instance associated with it), the number of
// steps up to the formal's type (Ancestor_Distance) when it is acceptable as
// a type derived from it, 1 for an enumeration type derived from the same
// parent as the formal's (Are_Distinct_Enumerations); -1 when it is not
// acceptable. A view through one instance of a type its generic package
// declares is not acceptable for a formal read under another instance of
// that generic: each instance declares a type of its own (RM 12.3(13)).
std::int32_t Acceptance_Distance(const Data_Type* Type, const Data_Type* Formal, const Data_Type* Instance);

// Type (null: False) is Ancestor, or leads to it along Parent_Type links
// (subtypes, derivations, extensions, designated types), incomplete types
// seen through their completions.
bool Is_Ancestor_Of(const Data_Type* Ancestor, const Data_Type* Type);

// The number of Parent_Type links that Is_Ancestor_Of follows from Type up
// to Ancestor: 0 when Type is Ancestor, -1 when
// Ancestor is not reached.
std::int32_t Ancestor_Distance(const Data_Type* Ancestor, const Data_Type* Type);

// When Entry is exactly an entry declaration with homographs, Name denotes
// the first entry of its overload chain whose profile matches Profile;
// otherwise, and when none matches, Name keeps its link.
void Resolve_Entry_Overload(Identifier* Name, const Data_Type* Entry, const Profile* Profile);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Generics: formals, actuals and instance profiles
// =============================================================================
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
// trace records. An allocation failure is never answered so: it propagates
// (Pass_Allocation_Failure), and the analysis in hand fails.

namespace Ada_95::Token::Data {

struct Instance_Actuals;

// The Position of the formal of Formal_Part named like Name (the one that
// the region holds for a name shared by formal subprograms), which Name then
// denotes; 0 when Name or Formal_Part is null or there is none.
std::int32_t Resolve_Formal(Identifier* Name, const Formal_Block* Formal_Part);

// The Entity of the formal at Position in Formal_Part (homograph formal
// subprograms included), or null.
Data_Type* Formal_Type_At(std::int32_t Position, const Formal_Block* Formal_Part);

// The formal subprograms of Formal_Part (null: none) with a box default
// whose element in Actuals is null (no actual given), in the order of their
// names (homographs newest first).
std::vector<Formal_Subprogram*> Omitted_Box_Defaults(const Formal_Block* Formal_Part, const Instance_Actuals& Actuals);

// The formal part that applies to Unit: its own for a generic package or
// subprogram declaration and a use-clause view of a generic subprogram, its
// generic specification's for a package or subprogram body; else null.
Formal_Block* Generic_Declaration_Of(const Data_Type* Unit);

// The formal part of the generic package whose declaration or body
// encloses Unit (Unit itself included, along Parent), or null.
Formal_Block* Enclosing_Generic_Package(const Data_Type* Unit);

// The actual that Instance (a package instantiation) supplies for Formal:
// its own, or (for a missing or nameless one) that of the instance it was
// named through, and so on. Null when there is none, or on any failure
// (logged) but an allocation failure.
Data_Type* Actual_Handle_Of(const Data_Type* Formal, const Data_Type* Instance);

// The actuals that give Formal's actual in Instance (a package
// instantiation): Instance's own; but where Formal is a formal of the
// generic that a formal package of Instance's generic instantiates ("with
// package CT is new G (<>)", Formal a formal type of G), those of the
// instance Instance gives for that formal package, where the formal stands
// for that instance's actual. Null when Instance has none.
const Instance_Actuals* Actuals_Giving(const Data_Type* Formal, const Package_Instantiation& Instance);

// The instance that Inner, an instantiation declared inside the generic
// package that Outer instantiates (in its specification, private part or
// body, at any depth of nested regions), is in Outer: an instance's copy of
// an instance declared in its generic is an instance with the outer actuals
// (RM 12.3(13-16)). Each actual of Inner that is a formal of Outer's generic
// stands for Outer's actual for it (kept where Outer gives none), a type
// declared inside that generic for its view through Outer, an instance
// declared there (or a view through one) for its copy in Outer; so through a
// chain of such copies an inner formal stands for the outermost actual, at
// any depth. The copy is a new Package_Instantiation in no region (named,
// parented and of the generic of Inner, Copy_Of Inner, Within Outer).
// Inner itself when Outer is null or no package instantiation, Inner no
// package instantiation, or declared outside Outer's generic.
Data_Type* Instance_Within(Data_Type* Inner, Data_Type* Outer);

// Whether Left and Right are one instance: the same object, or copies of
// one instantiation (Instance_Within) within one instance. Copies made
// apart, by two units' readings of one name, are so one instance.
bool Same_Instance(const Data_Type* Left, const Data_Type* Right);

// Whether Left and Right, each seen in Outer (Instance_Within), are one
// instance: an instance of Outer's generic sees a type declared in an
// instance made inside that generic as the type of its own copy of that
// instance (RM 12.3(13-16)), so the view of Outer.Inner.T that Outer's
// profiles name and a client's view of Inst.Inner.T are of one type. The
// copies are not made. Same_Instance when Outer is null.
bool Same_Instance_Within(const Data_Type* Left, const Data_Type* Right, const Data_Type* Outer);

// A new profile for the instance of Generic (a declaration with a profile,
// or one inside such a declaration) made with Actuals (indexed by formal
// position): parameters of the generic's formal types become new objects of
// their actuals' types, the result of its actual's type (Result_Type_Of: a
// derived enumeration type stays a type of its own). Name (null
// allowed), the generic's name in the instantiation, is linked to Generic,
// which is marked used (with the generic it stands for, when it is a
// use-clause view). Constraint_Error when no profile is found.
Profile* Instance_Profile_Of(Data_Type* Generic, Identifier* Name, const Instance_Actuals& Actuals);

// The first declared type of the profile's parameters, then its result,
// whose parent type (seen through subtypes) is a declared type other than a
// universal one; null when there is none or on any failure but an
// allocation failure.
Data_Type* First_Specific_Type_Of(const Profile* Profile);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Context: with clauses, imports and use clauses of a unit
// =============================================================================
// With-clause context, imports and use clauses of a compilation unit.
//
// Before the parser reads a unit's context clauses, Prepare_Context gives the
// unit a context table: one level per unit of its parent chain (level 1 the
// root, normally Standard; the last level the unit itself), each with a tree
// of the With_Declarations whose names, after any leading components naming
// ancestors of the unit, begin at that level. A child unit inherits copies
// of its ancestors' with clauses; a body inherits the context, dependencies
// and use clauses of its specification, which is loaded through the unit
// library when needed, and body and specification are linked both ways.
// Import records each with'ed name (every prefix gets its own
// With_Declaration, loaded on demand) and the unit's dependencies, which the
// library reads to find the units to analyse again. Use_Package records a
// used package and makes the subprograms of its visible part directly
// visible in the unit.
//
// Storage: the table, its With_Declarations, copies and list cells are made
// in the current bucket of the object pool (the unit's) and go with it. A
// copy refers to the With_Declaration it was copied from (Copied_From), in
// the specification's or an ancestor's bucket: the library analyses a unit
// again only together with the units that depend on it.

namespace Ada_95::Token::Data {

// One level of a context table: a unit of the parent chain and the with
// clauses relative to it. Renamed_Parents holds the library units whose
// children those with clauses name through a library renaming of them (with
// GUI.Button, GUI renaming Lib: Lib), keyed by their names; a use clause of
// a unit of such a name looks for its children among the with clauses then,
// and only then (Resolve_Selected_Name).
struct Context_Level {
  Unit_Type* Unit = nullptr;
  Declaration_Trees::Tree Withs = nullptr;
  Declaration_Trees::Tree Renamed_Parents = nullptr;
};

// The context table of one library unit, kept in its Library_Entry.
struct Context {
  std::int32_t Depth = 0;
  Context_Level* Levels = nullptr;  // Levels[0 .. Depth - 1] are levels 1 .. Depth

  // Level I, 1 .. Depth; Constraint_Error outside.
  Context_Level& Level(std::int32_t I) const;
};

// The context table of a library unit; null when none has been prepared.
// Constraint_Error when Unit is null or no library unit.
Context* Context_Of(const Data_Type* Unit);

// Builds Unit's context table (Unit a library unit) and sets its library
// node's Unit: for a body, its specification (loaded through the library
// when not loaded yet), with which it is then linked; else Unit itself.
// Unusable_Unit when its parent has no context table (at the component of
// Unit's name that names the parent, else at Unit's name) or when the
// specification found for a body is no unit declaration, a placeholder
// among them (at the body's name); Constraint_Error when Unit is no library
// unit or a specification's node holds something other than a body. The
// node is not changed then.
void Prepare_Context(Unit_Type* Unit);

// Records one with'ed name of Unit (Names: its identifier tokens in order).
// A component whose unit the library cannot supply ends the name quietly,
// the components before it recorded. Constraint_Error when Unit has no
// context table.
void Import(Token_Array Names, Unit_Type* Unit);

// Records a package named by a use clause of Unit (Package null, or neither
// a package specification nor an instance view: nothing happens). The
// visible subprograms of a package specification, or of the generic package
// of an instance view (seen through its instance), get use-clause views in
// Unit when Unit has a region of its own; units without one (subprogram
// declarations, instantiations, renamings) record the package only.
void Use_Package(Data_Type* Package, Unit_Type* Unit);

// Records a type named by a use type clause of Unit (Type null: nothing
// happens). Its primitive operators become use-visible there (RM 8.4(8)):
// the operator lookup reads Used_Types; nothing is declared.
void Use_Type(Data_Type* Type, Unit_Type* Unit);

// Body's used packages gain those of the use clauses of its declaration
// Specification, its private part's included, and so do its used types
// (Used_Types): the scope of a use clause
// extends to the end of its declarative region, the body included
// (RM 8.4(7), 8.2). For library and nested bodies alike.
void Inherit_Uses(Unit_Body* Body, const Unit_Type* Specification);

// A copy of the library node of Imported enters Into's dependencies.
// Constraint_Error when either is no library unit or Imported has no node.
void Add_Import(const Data_Type* Imported, Data_Type* Into);
// Every dependency of From enters Into's.
void Add_Imports_Of(const Data_Type* From, Data_Type* Into);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Visibility: with clauses and expanded names
// =============================================================================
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

namespace Ada_95::Token::Data {

// The with clause of Name at Level of Context (1 .. Depth; null Context or a
// level outside: null). Found: marked used and Name linked to it.
With_Declaration* Resolve_With(const Context* Context, std::int32_t Level, Identifier* Name);

// The with clause of the child Name of the library package (or generic
// package, or library package instance) Package that a with clause of the
// unit of Context names (null Context or none: null). Found: marked used,
// with the with clauses it is named through, and Name linked to it.
With_Declaration* Resolve_Withed_Child(const Context* Context, const Unit_Type& Package, Identifier* Name);

// The with clause of Name among the next components under With (null With:
// null). Found: marked used and Name linked to it.
With_Declaration* Resolve_Child_With(const With_Declaration* With, Identifier* Name);

// The with clause of the child Name of the library unit Unit, Name being the
// selector of an expanded name whose prefix denotes Unit: at the level whose
// unit is Unit, else under the first With_Declaration in a level's tree
// that names Unit (itself or through a library renaming of it) and has the
// child Name; levels from the lowest. Null when Context is null or none is
// found.
With_Declaration* Declaration_From(const Context* Context, const Data_Type* Unit, Identifier* Name);

// The library unit named Name that a with clause of the compilation unit
// holding Scope makes directly visible there (its name alone, at any level
// of the unit's context: a root unit, or a child of an ancestor of the
// unit), or null when there is none. Nothing is marked used.
Unit_Type* Withed_Unit_Named(const Identifier* Name, const Data_Type* Scope);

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

// What a search for an enumeration literal by its name alone has found: the
// first literal met (Literal), the type that declares it (Type: a derived
// enumeration type declares its parent's literals anew) with the package
// instance it is seen through (Instance, null when none), and whether a
// literal of that name declared by another type was met too (Ambiguous).
// Allowance: the declarations the walks may still look at; once it is spent
// a walk stops and Exhausted is set (what was found then settles nothing).
struct Literal_Search {
  Data_Type* Literal = nullptr;
  Data_Type* Type = nullptr;
  Data_Type* Instance = nullptr;
  bool Ambiguous = false;
  std::int64_t Allowance = INT64_MAX;
  bool Exhausted = false;
};

// Adds to Search the literals named Name that the enumeration types declared
// in Unit's region declare: the types of its own declarations, of the
// specification a body completes, and of a package's private part when seen
// from inside (Inside); a renamed package's as the package's. Instance: the
// instance through which Unit is seen, or null. A Unit that is no region
// (null included) adds nothing; the walk ends once Search is ambiguous or
// its allowance is spent. A name that no enumeration literal made since the
// library was last cleared has no walk at all.
// Constraint_Error for a null Name or one without a name.
void Find_Literal(const Identifier* Name, const Data_Type* Unit, bool Inside, Data_Type* Instance,
                  Literal_Search& Search);

// The enumeration literal named Name of Type's enumeration type (through
// subtypes, derived enumeration types at any depth of derivation and an
// instance's view of a type), or null.
Data_Type* Literal_Of_Type(Compound_Names::Name Name, const Data_Type* Type);

// An object Name of Type (an object, a constant, a renaming, a parameter,
// a component or discriminant, a loop parameter, a formal object) named
// like a literal of Type: Name is noted, so that where a name like a
// literal is read the declarations visible there are looked at for an
// object first (an object is not overloadable and hides the literal, RM
// 8.3, 8.4). Called by the constructors of those declarations. Nothing for
// a null Name or a Type without such a literal.
void Note_Object_Named_Like_Literal(const Identifier* Name, const Data_Type* Type);

// Whether an object named Name like a literal of its type has been made
// since the library was last cleared (a released unit's stay noted).
bool May_Name_Object_Like_Literal(Compound_Names::Name Name);

// The renamed name Token of a subprogram renaming of Profile as a literal:
// when Profile is that of a function without parameters whose result type
// has a literal named like Token (a literal is such a function), Token
// denotes it, marked used. False, Token left, otherwise (null Profile or
// Token included).
bool Link_Renamed_Literal(const Profile* Profile, Identifier* Token);

// The enumeration literals made and the types that may declare literals
// (enumeration types, derived ones, instance views of types) entered in a
// region so far: what Find_Literal finds for a name in a region stays the
// same while this count does.
std::uint64_t Literal_Declarations();

// The Name tokens of Declaration's Parent chain, outermost first, its own
// last (null for a nameless region). Empty for null.
std::vector<Token::Object*> Expanded_Name_Of(const Data_Type* Declaration);

// Unit is By's parent or one of By's dependencies. Constraint_Error when By
// is null or no library unit.
bool Is_Imported(const Data_Type* Unit, const Data_Type* By);

}  // namespace Ada_95::Token::Data

// =============================================================================
// Libraries: library-unit objects in two steps
// =============================================================================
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
// Failures: an empty name or a name component that is no identifier raise
// Constraint_Error out of the constructor; a parent that cannot be used
// raises Unusable_Unit (below); a completing operation given a unit of
// another class raises Constraint_Error after its trace record, before it
// stores anything.

namespace Ada_95::Token::Data {

struct Instance_Actuals;

// A unit that the unit being made or prepared needs cannot be used: its
// parent (named by a component of its dotted name, or Standard) or, for a
// body, its specification is a placeholder (a file in which no unit could
// be read), a unit whose analysis ended before its context was prepared, or
// (for a body) no unit declaration. Where is the token of the name that
// needs it: the component naming the parent, else the unit's own name. The
// pre-parser and the parser report it there as UNIT_NAME_ERROR; to any
// other handler it is a Constraint_Error. Cause is the unit that cannot be
// used; the one who reports the error records it in the entry of the unit
// that needed it (Library_Entry::Blocked_By).
class Unusable_Unit : public Constraint_Error {
 public:
  Unusable_Unit(Token::Object* Where, Unit_Type* Cause, std::string message)
      : Constraint_Error(std::move(message)), Where(Where), Cause(Cause) {}
  Token::Object* Where;
  Unit_Type* Cause;
};

// -- Constructors (Name: the identifier tokens of the dotted name) ------------

Library_Package_Specification* New_Library_Package_Specification(Token_Array Name,
                                                                  Library::Library_Entry* Entry);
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
// last one backwards along the Parent chain; a chain that ends before the
// first token (an ancestor the library had none of) leaves the tokens
// before it unlinked. Unusable_Unit when a unit of the chain is a
// placeholder, at the token that names it (for Standard: Name's only
// token); the tokens after it stay linked.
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

// =============================================================================
// Token queries: what an identifier token denotes or defines
// =============================================================================
//
// Queries of the token package that read the model, so they live here
// (declarations/ada_95-token-data-token_queries.cpp).

namespace Ada_95::Token {

// Identifier queries; each accepts null and any token (null or False for a
// token that is no identifier or denotes nothing).
//
// The declaration's defining name for a use (null for an end name); for a
// with clause's unit name, and for a name that denotes the unit through it,
// the unit's own name token.
Identifier* Defining_Token_Of(const Object* T);
// T denotes or defines a declaration that is used.
bool Is_Used(const Object* T);
// T is the defining name of a declaration that is not used.
bool Is_Unused_Declaration(const Object* T);
// For a defining name, the name of the declaration's other part (body and
// specification, deferred constant and full constant); otherwise the name of
// the declaration T denotes (for a with clause, the unit's).
Identifier* Declaration_Token_Of(const Object* T);

}  // namespace Ada_95::Token
