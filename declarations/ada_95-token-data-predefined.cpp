/*
 * Keeps the predefined environment in file-scope state. There are seven pointers to singletons
 * allocated from the object pool, and four caches, each pairing a declaration with the unit it was
 * found in. Forget_Unit can therefore drop exactly the entries that came from a unit about to be
 * released. Boolean is filled only by Set_Standard. Tag, Exception_Occurrence and Address are
 * filled by Lazily on first request, through a library accessor. Reset_Predefined and
 * Release_Predefined clear the caches before they remake or forget the singletons.
 */
#include "declarations/ada_95-token-data-predefined.hpp"

#include "platform/pools.hpp"
#include "server/library.hpp"

namespace Ada_95::Token::Data {

namespace {

// A cached declaration and the unit it was taken from.
struct Cache {
  Data_Type* Declaration = nullptr;
  // Kept only for Forget_Unit, which compares it by address.
  const Unit_Type* Unit = nullptr;

  void Forget() { *this = Cache{}; }
};

// Filled only by Set_Standard. Clear_Predefined_Cache leaves it alone because it is tied to
// Standard.
Cache Boolean;
Cache Tag;
Cache Exception_Occurrence;
Cache Address;

Data_Type* The_Pragma = nullptr;
Data_Type* The_Operator = nullptr;
Data_Type* The_Root_Character = nullptr;
Data_Type* The_Root_Access = nullptr;
Data_Type* The_Root_Integer = nullptr;
Data_Type* The_Root_Real = nullptr;
Data_Type* The_Root_String = nullptr;

template <class T>
T* Make() {
  return Storage::New<T>(Pools::Object_Pool);
}

// A null singleton means Create_Predefined has not run since the last Release_Predefined.
Data_Type* Made(Data_Type* Singleton) {
  if (Singleton == nullptr) {
    throw Constraint_Error("the predefined environment is not made");
  }
  return Singleton;
}

// The declaration of Text in the visible part of Unit (a package
// specification), or null.
Data_Type* Visible_Declaration_Of(const Unit_Type* Unit, std::string_view Text) {
  // Unchecked cast: both callers test Is<Package_Specification> first.
  return Declaration_Trees::Find_Declaration(Compound_Names::Name_Of(Text),
                                             static_cast<const Package_Specification*>(Unit)->Visible_Part);
}

Data_Type* Lazily(Cache& Entry, Unit_Type* (*Unit_Of)(), std::string_view Text) {
  if (Entry.Declaration != nullptr) {
    return Entry.Declaration;
  }
  // The library accessor is called only on a cache miss. A lookup that finds nothing caches
  // nothing, so the unit is fetched again on the next call.
  const Unit_Type* Unit = Unit_Of();
  if (!Is<Package_Specification>(Unit)) {
    throw Constraint_Error(std::string("no package specification holds ") + std::string(Text));
  }
  Data_Type* Found = Visible_Declaration_Of(Unit, Text);
  if (Found != nullptr) {
    Entry = Cache{Found, Unit};
  }
  return Found;
}

}  // namespace

void Clear_Predefined_Cache() {
  Tag.Forget();
  Exception_Occurrence.Forget();
  Address.Forget();
}

void Create_Predefined() {
  The_Pragma = Make<Pragma_Type>();
  The_Operator = Make<Predefined_Operator_Type>();
  The_Root_Character = Make<Root_Character>();
  The_Root_Access = Make<Root_Access>();
  The_Root_Integer = Make<Root_Integer>();
  The_Root_Real = Make<Root_Real>();
  // Root_Character and Root_Integer must already be made, because the definition stores those
  // pointers. Parameters[0], the only slot of this count-1 definition, takes Root_Integer.
  Array_Definition* Definition = New_Profile(1, The_Root_Character);
  Definition->Parameters[0] = The_Root_Integer;
  auto* String = Make<Root_String>();
  String->Definition = Definition;
  The_Root_String = String;
}

void Reset_Predefined() {
  Boolean.Forget();
  Clear_Predefined_Cache();
  // The old singletons are not freed; they stay in their pool bucket and are only replaced.
  Create_Predefined();
}

void Forget_Unit(const Unit_Type* Unit) {
  // A single unit may have supplied several caches, so every entry is checked.
  for (Cache* Entry : {&Boolean, &Tag, &Exception_Occurrence, &Address}) {
    if (Entry->Unit == Unit) {
      Entry->Forget();
    }
  }
}

void Release_Predefined() {
  Boolean.Forget();
  Clear_Predefined_Cache();
  The_Pragma = The_Operator = nullptr;
  // After this, every singleton accessor throws through Made.
  The_Root_Character = The_Root_Access = The_Root_Integer = The_Root_Real = The_Root_String = nullptr;
}

void Set_Standard(Unit_Type* Standard) {
  if (!Is<Package_Specification>(Standard)) {
    throw Constraint_Error("Set_Standard: not a package specification");
  }
  Data_Type* Found = Visible_Declaration_Of(Standard, "Boolean");
  // Replaces an earlier Boolean even when Standard lacks the declaration, leaving an empty cache.
  Boolean = Found == nullptr ? Cache{} : Cache{Found, Standard};
}

// Not guarded by Made, because null is an ordinary result here.
Data_Type* Boolean_Type() { return Boolean.Declaration; }

Data_Type* Tag_Type() { return Lazily(Tag, Library::Ada_Tags_Unit, "Tag"); }

Data_Type* Exception_Occurrence_Type() {
  return Lazily(Exception_Occurrence, Library::Ada_Exceptions_Unit, "Exception_Occurrence");
}

Data_Type* Address_Type() { return Lazily(Address, Library::System_Unit, "Address"); }

Data_Type* Root_Integer_Type() { return Made(The_Root_Integer); }
Data_Type* Root_Real_Type() { return Made(The_Root_Real); }
Data_Type* Root_Character_Type() { return Made(The_Root_Character); }
Data_Type* Root_Access_Type() { return Made(The_Root_Access); }
Data_Type* Root_String_Type() { return Made(The_Root_String); }
Data_Type* Pragma_Object() { return Made(The_Pragma); }
Data_Type* Predefined_Operator() { return Made(The_Operator); }

}  // namespace Ada_95::Token::Data
