// Nested packages, and package, task and protected bodies linked to their
// specifications within one library unit and across units.
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "library-fixture.hpp"

namespace Model_Test {
namespace {

class Bodies : public Model {
 protected:
  // A task (or protected) type of that name in Scope, with the declaration
  // made together with it (entered in no region).
  template <class Type_Class, class Declaration_Class>
  Type_Class* Active(std::string_view Name, Unit_Type* Scope) {
    auto* T = Kit::Declare<Type_Class>(Name, Scope);
    auto* D = Make<Declaration_Class>("", Scope);
    D->Name = T->Name;
    T->Declaration = D;
    return T;
  }

  // A type named Worker with its declaration, declared in a library package
  // body or in the specification of another unit, and its body linked in
  // that package body.
  template <class Type_Class, class Declaration_Class, class Body_Class>
  void Link_Active(bool Same_Unit) {
    auto* Spec_Unit = Library_Unit<Library_Package_Specification>("Pool", nullptr);
    auto* Body_Unit = Library_Unit<Library_Package_Body>("Pool", nullptr);
    Body_Unit->Specification = Spec_Unit;
    auto* Type = Active<Type_Class, Declaration_Class>("Worker", Same_Unit ? static_cast<Unit_Type*>(Body_Unit) : Spec_Unit);
    Identifier* Type_Name = Type->Name;
    auto* Body = Make<Body_Class>("Worker", Body_Unit);
    EXPECT_EQ(Link_Body(Body->Name, Body_Unit, Body), Body);
    EXPECT_EQ(Body->Type, Type);
    EXPECT_EQ(Body->Specification, Type->Declaration);
    EXPECT_EQ(Body->Name->Data, Body);
    EXPECT_EQ(Type->Name, Same_Unit ? Body->Name : Type_Name);
    EXPECT_EQ(Type->Declaration->Body, Same_Unit ? Body : nullptr);
  }
};

TEST_F(Bodies, APackageDeclaredAndCompletedInOneUnitIsLinkedBothWays) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Spec = New_Package_Specification(Id("Inner"), Outer);
  EXPECT_FALSE(Spec->Used);
  EXPECT_EQ(Spec->Parent, Outer);
  EXPECT_EQ(Spec->Name->Data, Spec);
  auto* Body_Name = Id("Inner");
  auto* Body = New_Package_Body(Body_Name, Outer);
  EXPECT_EQ(Body->Specification, Spec);
  EXPECT_EQ(Spec->Body, Body);
  EXPECT_TRUE(Body->Used);
  EXPECT_EQ(Body_Name->Data, Body);
  // The specification keeps the name in the region.
  EXPECT_EQ(Find_Visible(Body_Name, Outer), Spec);
}

TEST_F(Bodies, APackageOfAnotherUnitIsNotLinkedBack) {
  auto* Spec_Unit = Library_Unit<Library_Package_Specification>("Outer", nullptr);
  auto* Spec = New_Package_Specification(Id("Inner"), Spec_Unit);
  auto* Body_Unit = Library_Unit<Library_Package_Body>("Outer", nullptr);
  Body_Unit->Specification = Spec_Unit;
  auto* Body = New_Package_Body(Id("Inner"), Body_Unit);
  EXPECT_EQ(Body->Specification, Spec);
  EXPECT_EQ(Spec->Body, nullptr);
  EXPECT_TRUE(Body->Used);
  // The declaration is found, so the body does not enter the region: the
  // name goes on denoting the package after its body.
  EXPECT_EQ(Find_Inside(Body->Name, Body_Unit), Spec);
}

TEST_F(Bodies, ABodyWithoutSpecificationStandsAlone) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Body = New_Package_Body(Id("Lonely"), Outer);
  EXPECT_EQ(Body->Specification, nullptr);
  EXPECT_TRUE(Body->Used);
  EXPECT_EQ(Find_Inside(Body->Name, Outer), Body);
  // A name that denotes an object leaves the body unlinked and outside.
  auto* Thing = Kit::Declare<Data::Object>("Thing", Outer);
  auto* Other = New_Package_Body(Id("Thing"), Outer);
  EXPECT_EQ(Other->Specification, nullptr);
  EXPECT_EQ(Find_Inside(Other->Name, Outer), Thing);
  EXPECT_EQ(Other->Name->Data, Other);
}

TEST_F(Bodies, AGenericPackageDeclarationIsEnteredWithItsFormalPart) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Formals = New_Formal_Block(Outer);
  auto* Generic = New_Generic_Package_Declaration(Id("Stacks"), Outer, Formals);
  EXPECT_EQ(Generic->Formal_Part, Formals);
  EXPECT_FALSE(Generic->Used);
  EXPECT_EQ(Generic->Name->Data, Generic);
  EXPECT_EQ(Find_Inside(Generic->Name, Outer), Generic);
  EXPECT_EQ(Generic->Kind_Of(), 3);
  // A second declaration of the name stays outside the region.
  auto* Again = New_Package_Specification(Id("Stacks"), Outer);
  EXPECT_EQ(Find_Inside(Again->Name, Outer), Generic);
  EXPECT_EQ(Again->Name->Data, Again);
}

TEST_F(Bodies, ATaskOrProtectedTypesNameBecomesItsBodysWithinOneUnitOnly) {
  for (bool Same_Unit : {true, false}) {
    SCOPED_TRACE(Same_Unit ? "type in the body's unit" : "type in another unit");
    Link_Active<Task_Type, Task_Declaration, Task_Body>(Same_Unit);
    Link_Active<Protected_Type, Protected_Declaration, Protected_Body>(Same_Unit);
  }
}

TEST_F(Bodies, ASingleTaskIsLinkedToItsDeclaration) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Single = Kit::Declare<Task_Declaration>("Single", Outer);
  auto* Body = Make<Task_Body>("Single", Outer);
  Link_Body(Body->Name, Outer, Body);
  EXPECT_EQ(Body->Type, nullptr);
  EXPECT_EQ(Body->Specification, Single);
  EXPECT_EQ(Single->Body, Body);
  EXPECT_EQ(Find_Inside(Body->Name, Outer), Single);
}

TEST_F(Bodies, NullArgumentsRaiseConstraintError) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  EXPECT_THROW(New_Package_Specification(nullptr, Outer), Constraint_Error);
  EXPECT_THROW(New_Package_Body(Id("B"), nullptr), Constraint_Error);
  EXPECT_THROW(Link_Body(Id("B"), Outer, nullptr), Constraint_Error);
}

}  // namespace
}  // namespace Model_Test
