#include "declarations/ada_95-token-data-bodies.hpp"

#include "platform/pools.hpp"

namespace Ada_95::Token::Data {

namespace {

template <class Package>
Package* New_Package(Identifier* Name, Unit_Type* Parent) {
  if (Name == nullptr || Parent == nullptr) {
    throw Constraint_Error("a nested package needs a name and a region");
  }
  auto* Unit = Storage::New<Package>(Pools::Object_Pool);
  Unit->Name = Name;
  Unit->Parent = Parent;
  Add_Declaration(Parent, Unit);
  Name->Data = Unit;
  return Unit;
}

}  // namespace

Generic_Package_Declaration* New_Generic_Package_Declaration(Identifier* Name, Unit_Type* Parent,
                                                             Formal_Block* Formal_Part) {
  auto* Unit = New_Package<Generic_Package_Declaration>(Name, Parent);
  Unit->Formal_Part = Formal_Part;
  return Unit;
}

Package_Specification* New_Package_Specification(Identifier* Name, Unit_Type* Parent) {
  return New_Package<Package_Specification>(Name, Parent);
}

Package_Body* New_Package_Body(Identifier* Name, Unit_Type* Parent) {
  if (Name == nullptr || Parent == nullptr) {
    throw Constraint_Error("a nested package body needs a name and a region");
  }
  auto* Body = Storage::New<Package_Body>(Pools::Object_Pool);
  Body->Name = Name;
  Body->Parent = Parent;
  Body->Used = true;
  Link_Body(Name, Parent, Body);
  return Body;
}

const Unit_Type* Enclosing_Library_Unit_Of(const Data_Type* X) {
  const Unit_Type* U = Is<Unit_Type>(X) ? static_cast<const Unit_Type*>(X)
                       : Is<Declaration_Type>(X) ? static_cast<const Declaration_Type*>(X)->Parent
                                                 : nullptr;
  while (U != nullptr && !Is_Library_Unit(U)) {
    U = U->Parent;
  }
  return U;
}

Unit_Body* Link_Body(Identifier* Name, Unit_Type* Scope, Unit_Body* Body) {
  if (Name == nullptr || Scope == nullptr || Body == nullptr) {
    throw Constraint_Error("Link_Body: null argument");
  }
  Data_Type* D = Find_Visible(Name, Scope);
  Name->Data = Body;
  if (Is<Active_Type>(D)) {
    auto* Type = static_cast<Active_Type*>(D);
    if (Is<Active_Body>(Body)) {
      static_cast<Active_Body*>(Body)->Type = Type;
    }
    if (Enclosing_Library_Unit_Of(Type) == Enclosing_Library_Unit_Of(Body)) {
      Type->Name = Body->Name;
    }
    D = Type->Declaration;
  }
  if (Is<Unit_Declaration>(D)) {
    auto* Declaration = static_cast<Unit_Declaration*>(D);
    Body->Specification = Declaration;
    if (Enclosing_Library_Unit_Of(Declaration) == Enclosing_Library_Unit_Of(Body)) {
      Declaration->Body = Body;
      Body->Used = true;
    }
  }
  Add_Declaration(Scope, Body);
  return Body;
}

}  // namespace Ada_95::Token::Data
