// Nested packages, and package, task and protected bodies linked to their
// specifications within one library unit and across units.
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data-bodies.hpp"
#include "model-fixture.hpp"

namespace Model_Test {
namespace {

class Bodies : public Model {
 protected:
  template <class T>
  T* Library_Unit(std::string_view Name, Library::Library_Entry* Entry) {
    auto* U = Make<T>(Name);
    U->Library_Entry = Entry;
    return U;
  }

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

  Library::Library_Entry Entry_1, Entry_2;
};

TEST_F(Bodies, APackageDeclaredAndCompletedInOneUnitIsLinkedBothWays) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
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
  auto* Spec_Unit = Library_Unit<Library_Package_Specification>("Outer", &Entry_1);
  auto* Spec = New_Package_Specification(Id("Inner"), Spec_Unit);
  auto* Body_Unit = Library_Unit<Library_Package_Body>("Outer", &Entry_2);
  Body_Unit->Specification = Spec_Unit;
  auto* Body = New_Package_Body(Id("Inner"), Body_Unit);
  EXPECT_EQ(Body->Specification, Spec);
  EXPECT_EQ(Spec->Body, nullptr);
  EXPECT_TRUE(Body->Used);
  // Not found in the body's own region, the body enters it.
  EXPECT_EQ(Find_Inside(Body->Name, Body_Unit), Body);
}

TEST_F(Bodies, ABodyWithoutSpecificationStandsAlone) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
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
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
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

TEST_F(Bodies, ATaskTypesNameBecomesItsBodysWithinOneUnitOnly) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
  auto* Worker = Active<Task_Type, Task_Declaration>("Worker", Outer);
  auto* Body = Make<Task_Body>("Worker", Outer);
  EXPECT_EQ(Link_Body(Body->Name, Outer, Body), Body);
  EXPECT_EQ(Body->Type, Worker);
  EXPECT_EQ(Worker->Name, Body->Name);
  EXPECT_EQ(Body->Specification, Worker->Declaration);
  EXPECT_EQ(Worker->Declaration->Body, Body);
  EXPECT_EQ(Body->Name->Data, Body);

  auto* Spec_Unit = Library_Unit<Library_Package_Specification>("Pool", &Entry_1);
  auto* Guard = Active<Protected_Type, Protected_Declaration>("Guard", Spec_Unit);
  Identifier* Type_Name = Guard->Name;
  auto* Body_Unit = Library_Unit<Library_Package_Body>("Pool", &Entry_2);
  Body_Unit->Specification = Spec_Unit;
  auto* Guard_Body = Make<Protected_Body>("Guard", Body_Unit);
  Link_Body(Guard_Body->Name, Body_Unit, Guard_Body);
  EXPECT_EQ(Guard_Body->Type, Guard);
  EXPECT_EQ(Guard_Body->Specification, Guard->Declaration);
  EXPECT_EQ(Guard->Name, Type_Name);
  EXPECT_EQ(Guard->Declaration->Body, nullptr);
}

TEST_F(Bodies, ASingleTaskIsLinkedToItsDeclaration) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
  auto* Single = Kit::Declare<Task_Declaration>("Single", Outer);
  auto* Body = Make<Task_Body>("Single", Outer);
  Link_Body(Body->Name, Outer, Body);
  EXPECT_EQ(Body->Type, nullptr);
  EXPECT_EQ(Body->Specification, Single);
  EXPECT_EQ(Single->Body, Body);
  EXPECT_EQ(Find_Inside(Body->Name, Outer), Single);
}

TEST_F(Bodies, NullArgumentsRaiseConstraintError) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", &Entry_1);
  EXPECT_THROW(New_Package_Specification(nullptr, Outer), Constraint_Error);
  EXPECT_THROW(New_Package_Body(Id("B"), nullptr), Constraint_Error);
  EXPECT_THROW(Link_Body(Id("B"), Outer, nullptr), Constraint_Error);
}

}  // namespace
}  // namespace Model_Test
