// The declaration model (Ada_95::Token::Data), part of its source:
// Libraries: library-unit objects in two steps.

#include "declarations/ada_95-token-data.hpp"

#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Libraries: library-unit objects in two steps
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace {

// The identifier of component I, one that carries a name; a null token, a token of another kind or
// an identifier without a name raises Constraint_Error.
Identifier* Unit_Name_Component(Token_Array Name, std::size_t I) {
  auto* N = Token::As<Identifier>(Name[I]);
  if (N == nullptr || N->Name == nullptr) {
    throw Constraint_Error("a component of a unit name is no identifier");
  }
  return N;
}

// The tokens' images joined by dots, for trace records and messages; a null token adds an empty
// component, so {A, null} gives "A.".
std::string Dotted_Image(Token_Array Name) {
  std::string Image;
  for (Token::Object* T : Name) {
    if (!Image.empty()) {
      Image += '.';
    }
    Image += T == nullptr ? std::string() : T->Image();
  }
  return Image;
}

// The constructor of every library-unit class.
template <class C>
C* New_Unit(Token_Array Name, Library::Library_Entry* Entry) {
  // The trace record comes first, so even a call with an empty name or a bad component writes one.
  Trace("*** new " + std::string(Classes::Of(C::Class_Tag).Simple_Name) + " " + Dotted_Image(Name));
  if (Name.empty()) {
    throw Constraint_Error("a library unit without a name");
  }
  // Only the last component is checked here; Parent_Unit_Of checks the others when it builds the
  // prefix.
  Identifier* Simple_Name = Unit_Name_Component(Name, Name.size() - 1);
  C* Unit = Storage::New<C>(Pools::Object_Pool);  // bodies are born used
  Unit->Name = Simple_Name;
  // May load the parent unit through the library, and links the prefix tokens to their units.
  Unit->Parent = Parent_Unit_Of(Name);
  Unit->Library_Entry = Entry;
  return Unit;
}

// The first step of every completing operation: the trace record, then the
// unit as a C.
template <class C>
C& Unit_As(Data_Type* Unit) {
  // The record is written before the class check, so a unit of the wrong class still leaves its
  // "*** add" line before To raises.
  Trace("*** add " + std::string(Classes::Of(C::Class_Tag).Simple_Name) + " " + Image_Of_Name(Unit));
  return To<C>(Unit);
}

// The last step: the defining name denotes the unit.
void Link_Name(Data_Type& Unit) {
  // The placeholder of a file without a unit has no name; nothing is linked then.
  if (Unit.Name != nullptr) {
    Unit.Name->Data = &Unit;
  }
}

}  // namespace

Unit_Type* Parent_Unit_Of(Token_Array Name) {
  if (Name.empty()) {
    throw Constraint_Error("a library unit without a name");
  }
  // A single component: only the exact spelling "Standard" has no parent, so "STANDARD" gets
  // Standard as its parent like any other root unit.
  if (Name.size() == 1) {
    if (Unit_Name_Component(Name, 0)->Image() == "Standard") {
      return nullptr;
    }
    Unit_Type* Standard = Library::Standard_Unit();
    // A Standard whose file held no unit cannot be anyone's parent; the error is raised at the
    // unit's own name token.
    if (Is<Unknown_Library>(Standard)) {
      throw Unusable_Unit(Name[0], Standard, "the file of Standard holds no unit");
    }
    return Standard;
  }
  // All components but the last, as names: A.B.C gives the prefix A.B.
  std::vector<Compound_Names::Name> Prefix;
  for (std::size_t I = 0; I + 1 < Name.size(); ++I) {
    Prefix.push_back(Unit_Name_Component(Name, I)->Name);
  }
  Unit_Type* Parent = Library::Unit_For(Compound_Names::Name_Array(Compound_Names::Name_Span(Prefix)));
  Unit_Type* Each = Parent;
  // Walks the tokens from the last prefix component back to the first while following Parent
  // links: for A.B.C, token B gets unit A.B, then token A gets unit A; the next step of the chain,
  // Standard, is never linked. A null parent ends the walk and leaves the remaining tokens
  // unlinked.
  for (std::size_t I = Name.size() - 1; I-- > 0 && Each != nullptr;) {
    Identifier* Component = Unit_Name_Component(Name, I);
    if (Is<Unknown_Library>(Each)) {
      // Its file held no unit that could be read.
      throw Unusable_Unit(Component, Each, "the parent " + Component->Image() + " of " + Dotted_Image(Name) +
                                         " holds no unit");
    }
    // A child's name names its ancestors (RM 10.1.1): a use of each.
    Component->Data = Each;
    Set_Used(Each);
    Each = Each->Parent;
  }
  // The unit of the whole prefix, not where the walk ended; null when the library has none.
  return Parent;
}

Library_Package_Specification* New_Library_Package_Specification(Token_Array Name,
                                                                  Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Specification>(Name, Entry);
}

Generic_Library_Package_Declaration* New_Generic_Library_Package_Declaration(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Package_Declaration>(Name, Entry);
}

Library_Package_Body* New_Library_Package_Body(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Body>(Name, Entry);
}

Library_Subprogram_Declaration* New_Library_Subprogram_Declaration(Token_Array Name,
                                                                   Library::Library_Entry* Entry) {
  return New_Unit<Library_Subprogram_Declaration>(Name, Entry);
}

Generic_Library_Subprogram_Declaration* New_Generic_Library_Subprogram_Declaration(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Subprogram_Declaration>(Name, Entry);
}

Library_Subprogram_Body* New_Library_Subprogram_Body(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Subprogram_Body>(Name, Entry);
}

Library_Package_Instantiation* New_Library_Package_Instantiation(Token_Array Name,
                                                                 Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Instantiation>(Name, Entry);
}

Library_Package_Renaming* New_Library_Package_Renaming(Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Library_Package_Renaming>(Name, Entry);
}

Generic_Library_Package_Renaming* New_Generic_Library_Package_Renaming(Token_Array Name,
                                                                       Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Package_Renaming>(Name, Entry);
}

Generic_Library_Subprogram_Renaming* New_Generic_Library_Subprogram_Renaming(
    Token_Array Name, Library::Library_Entry* Entry) {
  return New_Unit<Generic_Library_Subprogram_Renaming>(Name, Entry);
}

// Bypasses New_Unit and Parent_Unit_Of, so no library lookup is made here.
Unknown_Library* New_Unknown_Library(Library::Library_Entry* Entry) {
  auto* Unit = Storage::New<Unknown_Library>(Pools::Object_Pool);
  Unit->Library_Entry = Entry;
  return Unit;
}

void Add_Library_Package_Specification(Data_Type* Unit) {
  Link_Name(Unit_As<Library_Package_Specification>(Unit));
}

void Add_Generic_Library_Package_Declaration(Data_Type* Unit, Formal_Block* Formal_Part) {
  auto& U = Unit_As<Generic_Library_Package_Declaration>(Unit);
  U.Formal_Part = Formal_Part;
  Link_Name(U);
}

void Add_Library_Package_Body(Data_Type* Unit) { Link_Name(Unit_As<Library_Package_Body>(Unit)); }

// A library subprogram's declaration and its body have one profile (RM 6.1,
// 6.3(4)): the body's parameters are its own declarations, so uses there
// mark only those. The declaration's parameters are used at once, as a
// declaration's in a package specification are.
void Add_Library_Subprogram_Declaration(Data_Type* Unit, Profile* Profile) {
  auto& U = Unit_As<Library_Subprogram_Declaration>(Unit);
  // Profile_Used marks the parameters used at once; the profile stored is the one it returns.
  U.Profile = Profile_Used(Profile);
  Link_Name(U);
}

void Add_Generic_Library_Subprogram_Declaration(Data_Type* Unit, Formal_Block* Formal_Part,
                                                Profile* Profile) {
  auto& U = Unit_As<Generic_Library_Subprogram_Declaration>(Unit);
  U.Formal_Part = Formal_Part;
  U.Profile = Profile_Used(Profile);
  Link_Name(U);
}

void Add_Library_Subprogram_Body(Data_Type* Unit, Profile* Profile) {
  auto& U = Unit_As<Library_Subprogram_Body>(Unit);
  // Stored without Profile_Used, unlike the declaration's.
  U.Profile = Profile;
  Link_Name(U);
  // The check runs after Link_Name and only when the specification found for the body is a generic
  // subprogram declaration; the body of an ordinary subprogram skips it.
  if (Is<Generic_Subprogram_Declaration>(U.Specification)) {
    Generic_Body_Check(&U, U.Specification);
  }
}

void Add_Library_Package_Instantiation(Data_Type* Unit, Data_Type* Generic, Data_Type* Through,
                                       const Instance_Actuals& Actuals) {
  // Written here rather than by Unit_As so that the second record, naming the instance the generic
  // came through, follows it; both are written before To checks the class.
  Trace("*** add Library_Package_Instantiation " + Image_Of_Name(Unit));
  if (Through != nullptr) {
    Trace("        Parent Instantiation: " + Full_Name_Of(Through));
  }
  auto& U = To<Library_Package_Instantiation>(Unit);
  U.Generic = Generic;
  U.Through = Through;
  // A copy in the current bucket, so the caller's Actuals need not outlive the call.
  U.Actuals = New_Instance_Actuals(Actuals);
  Link_Name(U);
}

void Add_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Library_Package_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

void Add_Generic_Library_Package_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Generic_Library_Package_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

void Add_Generic_Library_Subprogram_Renaming(Data_Type* Unit, Data_Type* Renamed) {
  auto& U = Unit_As<Generic_Library_Subprogram_Renaming>(Unit);
  U.Renamed = Renamed;
  Link_Name(U);
}

}  // namespace Ada_95::Token::Data
