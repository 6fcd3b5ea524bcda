// Record components and discriminants, entries named by accept statements,
// over one small model:
//
//   type R (D : Integer; K : Integer) is record K : Float; C : Integer; end record;
//   type E is new R with record X : Float; end record;
//   type PT (Q : Integer) is private;   type A is access R;
//   task type T is entry Go; entry Fam (Integer); end;  task body T is ... end;
#include <gtest/gtest.h>

#include "declarations/ada_95-token-data.hpp"
#include "kit/model_kit.hpp"

namespace {

using namespace Ada_95::Token::Data;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;
using Kit::Ident;
using Kit::Make;

// Each test gets a fresh copy of the model in the header comment; the fields keep direct pointers
// so that tests compare against the exact declarations expected.
class Records : public Kit::Model_Test {
 protected:
  void SetUp() override {
    Kit::Model_Test::SetUp();
    Standard = Make<Library_Package_Specification>("Standard");
    Integer = Kit::Declare<Signed_Integer_Type>("Integer", Standard);
    Float = Kit::Declare<Floating_Point_Type>("Float", Standard);

    R = Kit::Declare<Record_Type>("R", Standard);
    // R has a discriminant and a component both named K, and they are distinct objects so that
    // tests can tell which one a lookup chose.
    D = Component("D", Integer, R);
    K_Discriminant = Component("K", Integer, R);
    // Discriminants and components are kept in separate lists, and position lookups count the
    // discriminants first.
    R->Discriminants = Kit::List_Of({D, K_Discriminant});
    K = Component("K", Float, R);
    C = Component("C", Integer, R);
    R->Components = Kit::List_Of({K, C});

    E = Kit::Declare<Tagged_Record_Type>("E", Standard);
    // E extends R through Parent_Type, which the component search follows upward.
    E->Parent_Type = R;
    X = Component("X", Float, E);
    E->Components = Kit::List_Of({X});

    PT = Kit::Declare<Private_Type>("PT", Standard);
    Q = Component("Q", Integer, PT);
    PT->Discriminants = Kit::List_Of({Q});
    A = Kit::Declare<Access_Type>("A", Standard);
    // A's Parent_Type points at R, but A is no record, so record lookups through it find nothing.
    A->Parent_Type = R;
  }

  // The third parameter is unused, and every object is made in Standard; only the list a caller
  // puts it in ties it to a type.
  Object* Component(std::string_view Name, Data_Type* Type, Data_Type*) {
    Object* O = Make<Object>(Name, Standard);
    O->Type = Type;
    return O;
  }

  Library_Package_Specification* Standard = nullptr;
  Signed_Integer_Type* Integer = nullptr;
  Floating_Point_Type* Float = nullptr;
  Record_Type* R = nullptr;
  Tagged_Record_Type* E = nullptr;
  Private_Type* PT = nullptr;
  Access_Type* A = nullptr;
  Object *D = nullptr, *K_Discriminant = nullptr, *K = nullptr, *C = nullptr, *X = nullptr,
         *Q = nullptr;
};

TEST_F(Records, ComponentsAreFoundInTheRecordThenItsParentsAndComponentsHideDiscriminants) {
  // Each case gives the identifier text, the declaration expected in its Data and the type
  // expected back.
  struct Case {
    const char* Name;
    Object* Found;
    Data_Type* Type;
  };
  const Case Cases[] = {
      {"X", X, Float},        // the extension's own component
      {"c", C, Integer},      // the parent's component, letter case ignored
      {"D", D, Integer},      // the parent's discriminant
      {"K", K, Float},        // a component hides a discriminant of its name
  };
  // Each lookup on E must return the component's type, link the identifier to the declaration and
  // mark it used.
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    Identifier* Name = Ident(Each.Name);
    EXPECT_EQ(Resolve_Component(Name, E), Each.Type);
    EXPECT_EQ(Name->Data, Each.Found);
    EXPECT_TRUE(Each.Found->Used);
  }
  // The component K hides the discriminant K, so the discriminant is never reached or marked.
  EXPECT_FALSE(K_Discriminant->Used);

  // A failed lookup keeps the earlier link on the name, and a null name or a null type gives null.
  Identifier* Missing = Ident("Z");
  Missing->Data = Integer;
  EXPECT_EQ(Resolve_Component(Missing, E), nullptr);
  EXPECT_EQ(Missing->Data, Integer) << "a name not found stays as it was";
  EXPECT_EQ(Resolve_Component(nullptr, E), nullptr);
  EXPECT_EQ(Resolve_Component(Ident("X"), nullptr), nullptr);
  // PT is private, not a record, so no search happens even for a discriminant.
  EXPECT_EQ(Resolve_Component(Ident("D"), PT), nullptr) << "no record";
}

TEST_F(Records, AnExtensionOfAPrivateTypeDoesNotSearchIt) {
  // With a private parent the search stops at E, so PT's discriminant Q is neither returned nor
  // linked.
  E->Parent_Type = PT;
  Identifier* Name = Ident("Q");
  EXPECT_EQ(Resolve_Component(Name, E), nullptr);
  EXPECT_EQ(Name->Data, nullptr);
}

TEST_F(Records, ARecordChainThatComesBackEndsTheSearch) {
  Record_Type* Loop = Kit::Declare<Record_Type>("Loop", Standard);
  // Loop names itself as its parent, and the search must stop instead of cycling forever.
  Loop->Parent_Type = Loop;
  EXPECT_EQ(Resolve_Component(Ident("None"), Loop), nullptr);
}

TEST_F(Records, PositionsCountDiscriminantsFirstAndNeitherLinkNorMarkForComponents) {
  // Positions start at 1 and run over discriminants and then components: D is 1, the discriminant
  // K is 2, the component K is 3 and C is 4, so 0 and 5 are out of range.
  EXPECT_EQ(Component_Type_At(1, R), Integer);   // D
  EXPECT_EQ(Component_Type_At(2, R), Integer);   // K, the discriminant
  EXPECT_EQ(Component_Type_At(3, R), Float);     // K, the component
  EXPECT_EQ(Component_Type_At(4, R), Integer);   // C
  EXPECT_EQ(Component_Type_At(5, R), nullptr);
  EXPECT_EQ(Component_Type_At(0, R), nullptr);
  // For E only its own list counts, so position 1 is X and 2 is past the end; position lookups
  // also mark nothing.
  EXPECT_EQ(Component_Type_At(1, E), Float) << "parent records are not consulted";
  EXPECT_EQ(Component_Type_At(2, E), nullptr);
  EXPECT_FALSE(D->Used || K->Used || C->Used);
}

TEST_F(Records, DiscriminantsByNameAreLinkedButNotMarkedByPositionMarkedButNotLinked) {
  Identifier* Name = Ident("Q");
  // A lookup by name links the identifier but leaves the discriminant unmarked.
  EXPECT_EQ(Resolve_Discriminant(Name, PT), Q);
  EXPECT_EQ(Name->Data, Q);
  EXPECT_FALSE(Q->Used);

  Identifier* Component_Name = Ident("C");
  Component_Name->Data = Integer;
  // A name that is not a discriminant overwrites the earlier link with null.
  EXPECT_EQ(Resolve_Discriminant(Component_Name, R), nullptr) << "components are no discriminants";
  EXPECT_EQ(Component_Name->Data, nullptr) << "an earlier link is overwritten";

  Identifier* Through_Access = Ident("D");
  Through_Access->Data = Float;
  // For a type without discriminants, such as the access type A, or for null, the token's current
  // Data is returned untouched.
  EXPECT_EQ(Resolve_Discriminant(Through_Access, A), Float) << "other types leave the token";
  EXPECT_EQ(Resolve_Discriminant(Through_Access, nullptr), Float);

  Identifier* Untouched = Ident("D");
  // A lookup by position marks the discriminant used but links no identifier; out of range,
  // non-record or null types give null.
  EXPECT_EQ(Discriminant_Type_At(1, R), Integer);
  EXPECT_TRUE(D->Used);
  EXPECT_EQ(Untouched->Data, nullptr);
  EXPECT_EQ(Discriminant_Type_At(1, PT), Integer);
  EXPECT_TRUE(Q->Used);
  EXPECT_EQ(Discriminant_Type_At(3, R), nullptr);
  EXPECT_EQ(Discriminant_Type_At(1, A), nullptr);
  EXPECT_EQ(Discriminant_Type_At(1, nullptr), nullptr);
}

// This fixture adds task type T, whose declaration holds entry Go, family Fam indexed by Integer
// and an object; Inner is a block nested in the task body.
class Entries : public Records {
 protected:
  void SetUp() override {
    Records::SetUp();
    Task = Kit::Declare<Task_Type>("T", Standard);
    Task->Declaration = Make<Task_Declaration>("T", Standard);
    Go = Kit::Declare<Entry_Declaration>("Go", Task->Declaration);
    Family = Kit::Declare<Entry_Declaration>("Fam", Task->Declaration);
    Family->Family = Integer;
    Not_An_Entry = Kit::Declare<Object>("Item", Task->Declaration);
    Task_Body_Object = Make<Task_Body>("T", Standard);
    // The body's Specification is linked by hand, and the lookup reaches the entries only through
    // this link.
    Task_Body_Object->Specification = Task->Declaration;  // as bodies are linked
    Inner = New_Block(nullptr, Task_Body_Object);
  }
  Task_Type* Task = nullptr;
  Entry_Declaration *Go = nullptr, *Family = nullptr;
  Object* Not_An_Entry = nullptr;
  Task_Body* Task_Body_Object = nullptr;
  Block* Inner = nullptr;
};

TEST_F(Entries, AnAcceptStatementFindsItsEntryInTheEnclosingTaskBodysSpecification) {
  // Both the body and a block nested in it reach the task declaration, and letter case is ignored.
  for (Unit_Type* Scope : {static_cast<Unit_Type*>(Task_Body_Object), static_cast<Unit_Type*>(Inner)}) {
    Identifier* Name = Ident("go");
    EXPECT_EQ(Resolve_In_Specification(Name, Scope), Go);
    EXPECT_EQ(Name->Data, Go);
    EXPECT_FALSE(Go->Used) << "the caller marks the homograph the profile selects";
  }
  EXPECT_EQ(Find_In_Specification(Ident("Fam"), Task_Body_Object), Family);
  EXPECT_EQ(Resolve_In_Specification(Ident("Other"), Inner), nullptr);
  // Standard encloses no body, and the task type itself is not a body, so both lookups find
  // nothing.
  EXPECT_EQ(Resolve_In_Specification(Ident("Go"), Standard), nullptr) << "no body around";
  EXPECT_EQ(Find_In_Specification(Ident("Go"), Task), nullptr) << "no body";
}

TEST_F(Entries, APackageBodySearchesTheVisiblePartOfItsSpecificationOnly) {
  auto* P = Make<Package_Specification>("P", Standard);
  Object* Visible = Kit::Declare<Object>("V", P);
  Kit::Declare<Object>("H", New_Private_Block(P));
  auto* Body = Make<Package_Body>("P", Standard);
  Body->Specification = P;
  // Only the visible part is searched, so H in the private block is missed, and a body with no
  // specification finds nothing.
  EXPECT_EQ(Find_In_Specification(Ident("V"), Body), Visible);
  EXPECT_EQ(Find_In_Specification(Ident("H"), Body), nullptr);
  Body->Specification = nullptr;
  EXPECT_EQ(Find_In_Specification(Ident("V"), Body), nullptr);
}

// A name of the specification that denotes no unit (an object, a
// discriminant) is no entry: nothing is linked or marked.
TEST_F(Entries, ANameThatDenotesNoUnitIsNotFound) {
  Identifier* Name = Ident("Item");
  EXPECT_EQ(Resolve_In_Specification(Name, Inner), nullptr);
  EXPECT_EQ(Name->Data, nullptr);
  EXPECT_FALSE(Not_An_Entry->Used);
  // Entry_Family_Of raises on null instead of returning null.
  EXPECT_THROW(Entry_Family_Of(nullptr), Constraint_Error);
}

TEST_F(Entries, EntryFamilies) {
  // An entry body's own Family is read, while a single entry or a subprogram has none.
  auto* Body = Make<Entry_Body>("Fam", Task_Body_Object);
  Body->Family = Float;
  EXPECT_EQ(Entry_Family_Of(Family), Integer);
  EXPECT_EQ(Entry_Family_Of(Go), nullptr);
  EXPECT_EQ(Entry_Family_Of(Body), Float);
  EXPECT_EQ(Entry_Family_Of(Make<Subprogram_Declaration>("Proc", Standard)), nullptr);
}

// A family is one whether its subtype is known or not (False .. True has no
// type without an expected one); a single entry and other items are none.
TEST_F(Entries, AFamilyOfAnUnknownSubtypeIsStillAFamily) {
  Identifier* const Unknown = Ident("Unknown");
  Identifier* const Single = Ident("Single");
  Identifier* const Known = Ident("Known");
  // The last argument flags a family and the fourth gives its subtype: Unknown passes only the
  // flag, and Known passes only the subtype.
  New_Entry_Declaration(Unknown, Task->Declaration, nullptr, nullptr, true);
  New_Entry_Declaration(Single, Task->Declaration, nullptr, nullptr);
  New_Entry_Declaration(Known, Task->Declaration, nullptr, Integer);
  ASSERT_TRUE(Is<Entry_Declaration>(Unknown->Data));
  EXPECT_TRUE(Is_Entry_Family(Unknown->Data));
  EXPECT_EQ(Entry_Family_Of(Unknown->Data), nullptr);
  EXPECT_FALSE(Is_Entry_Family(Single->Data));
  EXPECT_TRUE(Is_Entry_Family(Known->Data));
  EXPECT_TRUE(Is_Entry_Family(Family)) << "a Family set directly counts";
  EXPECT_FALSE(Is_Entry_Family(Go));
  // Entry bodies follow the same rule, the object Item is no family, and null raises.
  EXPECT_TRUE(Is_Entry_Family(New_Entry_Body(Ident("Indexed"), Task_Body_Object, nullptr, nullptr, true)));
  EXPECT_FALSE(Is_Entry_Family(New_Entry_Body(Ident("Plain"), Task_Body_Object, nullptr, nullptr)));
  EXPECT_FALSE(Is_Entry_Family(Not_An_Entry));
  EXPECT_THROW(Is_Entry_Family(nullptr), Constraint_Error);
}

}  // namespace
