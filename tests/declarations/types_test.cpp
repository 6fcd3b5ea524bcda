// Type compatibility, full types and the guard against cycles of type links.
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "model-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Types : public Scalar_Model {
 protected:
  void SetUp() override {
    Scalar_Model::SetUp();
    String = Type<Array_Type>("String", Root_String_Type());
    Name_Text = Type<Sub_Type>("Name_Text", String);
    Vector = Type<Array_Type>("Vector", nullptr);
    Node = Type<Record_Type>("Node", nullptr);
    Pointer = Type<Access_Type>("Pointer", Node);
    Other_Pointer = Type<Access_Type>("Other_Pointer", Node);
    Anonymous = Type<Access_Type>("", Node);
    Integer_Pointer = Type<Access_Type>("Integer_Pointer", Integer);
    R = Type<Tagged_Record_Type>("R", nullptr);
    A = Type<Abstract_Tagged_Record_Type>("A", R);
    D = Type<Tagged_Record_Type>("D", A);
    D_Class = Type<Class_Access_Type>("D_Class", D);
    Callback = Type<Subprogram_Access_Type>("Callback", nullptr);
  }

  Type_Declaration *String, *Name_Text, *Vector, *Node;
  Type_Declaration *Pointer, *Other_Pointer, *Anonymous, *Integer_Pointer, *R, *A, *D, *D_Class, *Callback;
};

TEST_F(Types, CompatibilityTable) {
  struct Case {
    const char* What;
    Data_Type* Left;
    Data_Type* Right;
    bool Expected;
  };
  Data_Type* Root_Integer = Root_Integer_Type();
  Data_Type* Root_Real = Root_Real_Type();
  Data_Type* Root_Access = Root_Access_Type();
  Data_Type* Root_String = Root_String_Type();
  const Case Cases[] = {
      {"null, null", nullptr, nullptr, true},
      {"type, null", Integer, nullptr, false},
      {"null, type", nullptr, Integer, false},
      {"integer, root integer", Integer, Root_Integer, true},
      {"root integer, integer", Root_Integer, Integer, true},
      {"subtype, root integer", Small, Root_Integer, true},
      {"root integer, derived type", Root_Integer, Count, true},
      {"root integer, root real", Root_Integer, Root_Real, false},
      {"float, root integer", Float, Root_Integer, false},
      {"root real, float", Root_Real, Float, true},
      {"character, root character", Character, Root_Character_Type(), true},
      {"string, root string", String, Root_String, true},
      {"root string, subtype of string", Root_String, Name_Text, true},
      {"array of integers, root string", Vector, Root_String, false},
      {"root access, named access", Root_Access, Pointer, true},
      {"anonymous access, root access", Anonymous, Root_Access, true},
      {"class-wide access, root access", D_Class, Root_Access, true},
      {"root access, subprogram access", Root_Access, Callback, true},
      {"protected subprogram access, root access",
       Type<Protected_Subprogram_Access_Type>("Handler", nullptr), Root_Access, true},
      {"root access, integer", Root_Access, Integer, false},
      {"record, root access", Node, Root_Access, false},
      {"access to integer, root integer", Integer_Pointer, Root_Integer, true},
      {"two named access types", Pointer, Other_Pointer, false},
      {"named, anonymous access", Pointer, Anonymous, true},
      {"anonymous, named access", Anonymous, Other_Pointer, true},
      {"anonymous access to another type", Anonymous, Integer_Pointer, false},
      {"access to D'Class, A", D_Class, A, true},
      {"R, access to D'Class", R, D_Class, true},
      {"access to D'Class, D", D_Class, D, false},
      {"D, access to D'Class", D, D_Class, false},
      {"subtype and its type", Small, Integer, false},
      {"derived type and its parent", Count, Integer, false},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Is_Compatible(C.Left, C.Right), C.Expected) << C.What;
  }
  EXPECT_TRUE(Is_Compatible(Full_Type_Of(Small), Full_Type_Of(Integer)));
}

TEST_F(Types, PrivateViewMatchesItsFullViewOnceCompleted) {
  auto* Partial = Type<Private_Type>("Key", nullptr);
  auto* Full = Type<Record_Type>("Key", nullptr);
  EXPECT_FALSE(Is_Compatible(Partial, Full));
  EXPECT_FALSE(Is_Compatible(Full, Partial));
  // The completion redirects the partial view's token to the full type.
  Partial->Name->Data = Full;
  EXPECT_TRUE(Is_Compatible(Partial, Full));
  EXPECT_TRUE(Is_Compatible(Full, Partial));
  auto* Extension = Type<Private_Extension_Type>("Ext", R);
  auto* Full_Extension = Type<Tagged_Record_Type>("Ext", R);
  Extension->Name->Data = Full_Extension;
  EXPECT_TRUE(Is_Compatible(Full_Extension, Extension));
}

TEST_F(Types, InstanceViewsMatchThroughTheSameInstanceOnly) {
  auto* First = Make<Package_Instantiation>("First");
  auto* Second = Make<Package_Instantiation>("Second");
  auto View = [](Data_Type* Item, Data_Type* Instance) {
    auto* V = Make<Instantiated_Type>();
    V->Name = Item->Name;
    V->Item = Item;
    V->Instance = Instance;
    return V;
  };
  auto* Element = Type<Private_Type>("Element", nullptr);
  EXPECT_TRUE(Is_Compatible(View(Element, First), View(Element, First)));
  EXPECT_FALSE(Is_Compatible(View(Element, First), View(Element, Second)));
  EXPECT_FALSE(Is_Compatible(View(Element, First), View(Integer, First)));
  // A view matches a type when the item it shows does, in either order; the
  // root types look at the view itself, which leads to no root.
  EXPECT_TRUE(Is_Compatible(View(Integer, First), Integer));
  EXPECT_FALSE(Is_Compatible(View(Integer, First), Root_Integer_Type()));
  EXPECT_TRUE(Is_Compatible(Integer, View(Integer, Second)));
  EXPECT_FALSE(Is_Compatible(Float, View(Integer, Second)));
}

TEST_F(Types, FullTypeReducesSubtypesAndDerivedEnumerationsOnly) {
  auto* Color = Type<Enumeration_Type>("Color", nullptr);
  auto* Shade = Type<Derived_Enumeration_Type>("Shade", Color);
  auto* Dark = Type<Sub_Type>("Dark", Shade);
  auto* Darker = Type<Sub_Type>("Darker", Dark);
  EXPECT_EQ(Full_Type_Of(Darker), Color);
  EXPECT_EQ(Full_Type_Of(Count), Count);
  EXPECT_EQ(Full_Type_Of(D), D);
  EXPECT_EQ(Full_Type_Of(nullptr), nullptr);
  EXPECT_EQ(Full_Type_Of(Type<Sub_Type>("Unresolved", nullptr)), nullptr);
  // Derivation_Root_Of reduces every derived type, not record extensions.
  EXPECT_EQ(Derivation_Root_Of(Type<Sub_Type>("S", Count)), Integer);
  EXPECT_EQ(Derivation_Root_Of(Darker), Color);
  EXPECT_EQ(Derivation_Root_Of(Type<Private_Extension_Type>("E", R)), R);
  EXPECT_EQ(Derivation_Root_Of(D), D);
  // An incomplete type completed in the same region: its token denotes the
  // full type.
  auto* Incomplete = Type<Incomplete_Type>("Cell", nullptr);
  auto* Cell = Type<Record_Type>("Cell", nullptr);
  Incomplete->Name->Data = Cell;
  EXPECT_EQ(Full_Type_Of(Type<Sub_Type>("Cell_View", Incomplete)), Cell);
}

TEST_F(Types, IncompleteTypeCompletedInTheBodyResolvesOnceTheBodyIsLinked) {
  // package P is ... private type T; end P;  package body P is type T is record ... end P;
  auto* P = Make<Package_Specification>("P");
  P->Private_Part = Make<Private_Block>("P", P);
  auto* T = Type<Incomplete_Type>("T", nullptr, P->Private_Part);
  auto* Body = Make<Package_Body>("P");
  auto* Full = Type<Record_Type>("T", nullptr, Body);
  Add_Declaration(Body, Full);
  EXPECT_EQ(Full_Type_Of(T), nullptr);
  P->Body = Body;
  EXPECT_EQ(Full_Type_Of(T), Full);
  EXPECT_EQ(Body_Completion_Of(T), Full);

  // The same package nested in package Q, P's body inside Q's body.
  auto* Q = Make<Package_Specification>("Q");
  auto* Nested = Make<Package_Specification>("P", Q);
  Nested->Private_Part = Make<Private_Block>("P", Nested);
  auto* Nested_T = Type<Incomplete_Type>("T", nullptr, Nested->Private_Part);
  auto* Q_Body = Make<Package_Body>("Q");
  Q->Body = Q_Body;
  EXPECT_EQ(Full_Type_Of(Nested_T), nullptr);
  auto* Nested_Body = Make<Package_Body>("P", Q_Body);
  Add_Declaration(Q_Body, Nested_Body);
  auto* Nested_Full = Type<Record_Type>("T", nullptr, Nested_Body);
  Add_Declaration(Nested_Body, Nested_Full);
  EXPECT_EQ(Full_Type_Of(Nested_T), Nested_Full);
  // Not declared in a private part: no body completion.
  EXPECT_EQ(Body_Completion_Of(Type<Incomplete_Type>("T", nullptr, Body)), nullptr);
  // Only an incomplete type has one to look for.
  EXPECT_THROW(Body_Completion_Of(nullptr), Constraint_Error);
  EXPECT_THROW(Body_Completion_Of(Full), Constraint_Error);
  EXPECT_THROW(Body_Completion_Of(P), Constraint_Error);
}

// What a name token denotes now, and the completion of an incomplete type
// through it and the package body: one rule for null and nameless items.
TEST_F(Types, DenotedByNameAndCompletionTable) {
  // package P is private type T; type U; type V; end P;
  // package body P is type T is record ... end P;  (V has no body)
  auto* P = Make<Package_Specification>("P");
  P->Private_Part = Make<Private_Block>("P", P);
  auto* T = Type<Incomplete_Type>("T", nullptr, P->Private_Part);
  auto* U = Type<Incomplete_Type>("U", nullptr, P->Private_Part);
  Add_Declaration(P->Private_Part, T);
  Add_Declaration(P->Private_Part, U);
  auto* Body = Make<Package_Body>("P");
  Body->Specification = P;
  P->Body = Body;
  auto* Full_T = Type<Record_Type>("T", nullptr, Body);
  Add_Declaration(Body, Full_T);
  auto* Q = Make<Package_Specification>("Q");
  Q->Private_Part = Make<Private_Block>("Q", Q);
  auto* V = Type<Incomplete_Type>("V", nullptr, Q->Private_Part);
  // type Cell; type Cell is record ... (completed in the same region)
  auto* Cell = Type<Incomplete_Type>("Cell", nullptr);
  auto* Full_Cell = Type<Record_Type>("Cell", nullptr);
  Cell->Name->Data = Full_Cell;
  auto* Key = Type<Private_Type>("Key", nullptr);
  auto* Full_Key = Type<Record_Type>("Key", nullptr);
  Key->Name->Data = Full_Key;
  struct Case {
    const char* What;
    Data_Type* Item;
    Data_Type* Denoted;
    Data_Type* Completion;
  };
  const Case Cases[] = {
      {"null", nullptr, nullptr, nullptr},
      {"nameless incomplete type", Type<Incomplete_Type>("", nullptr, P->Private_Part), nullptr, nullptr},
      {"nameless access type", Anonymous, nullptr, nullptr},
      {"named type", Integer, Integer, Integer},
      {"private view redirected to its full type", Key, Full_Key, Full_Key},
      {"incomplete type completed in its region", Cell, Full_Cell, Full_Cell},
      {"incomplete type completed in the body", T, T, Full_T},
      {"incomplete type the body does not complete", U, U, U},
      {"incomplete type of a package without a body", V, V, nullptr},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Denoted_By_Name(C.Item), C.Denoted) << C.What;
    EXPECT_EQ(Completion_Of(C.Item), C.Completion) << C.What;
  }
}

// The parent whose operations a type inherits, through its completion and
// past subtypes; a cycle of subtypes is recorded under the caller's name.
TEST_F(Types, InheritedParentThroughCompletionsAndSubtypes) {
  // package P is private type T; end P;  package body P is type T is new Node; end P;
  auto* P = Make<Package_Specification>("P");
  P->Private_Part = Make<Private_Block>("P", P);
  auto* T = Type<Incomplete_Type>("T", nullptr, P->Private_Part);
  auto* Body = Make<Package_Body>("P");
  P->Body = Body;
  Add_Declaration(Body, Type<Derived_Type>("T", Node, Body));
  // type Cell; type Cell is new Count;
  auto* Cell = Type<Incomplete_Type>("Cell", nullptr);
  Cell->Name->Data = Type<Derived_Type>("Cell", Count);
  struct Case {
    const char* What;
    Data_Type* Type;
    Data_Type* Parent;
  };
  const Case Cases[] = {
      {"null", nullptr, nullptr},
      {"derived type", Count, Integer},
      {"subtype of a subtype", Type<Sub_Type>("Smaller", Small), Integer},
      {"type of a root type", Integer, nullptr},
      {"string type", String, nullptr},
      {"incomplete type completed in its region", Cell, Count},
      {"incomplete type completed in the body", T, Node},
      {"incomplete type never completed", Type<Incomplete_Type>("Lost", nullptr, P->Private_Part), nullptr},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Inherited_Parent_Of(C.Type, nullptr), C.Parent) << C.What;
  }
  // type A; subtype B is A; subtype A is B; type C is new A;
  auto* A = Type<Sub_Type>("A", nullptr);
  auto* B = Type<Sub_Type>("B", A);
  A->Parent_Type = B;
  auto* C = Type<Derived_Type>("C", A);
  Kit::Log_Capture Log;
  EXPECT_EQ(Inherited_Parent_Of(C, nullptr), nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());
  EXPECT_EQ(Inherited_Parent_Of(C, "Walk"), nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre("??? Walk - type cycle at A"));
}

TEST_F(Types, AbstractAncestorsAreTheNearestAbstractThenTheTop) {
  auto* B = Type<Abstract_Tagged_Record_Type>("B", A);
  auto* E = Type<Tagged_Record_Type>("E", B);
  EXPECT_EQ(Abstract_Ancestor_Of(Type<Class_Access_Type>("E_Class", E)), B);
  EXPECT_EQ(Abstract_Ancestor_Of(B), A);
  EXPECT_EQ(Abstract_Ancestor_Of(A), R);
  EXPECT_EQ(Abstract_Ancestor_Of(R), nullptr);
  auto* E_Class = Type<Class_Access_Type>("E_Class", E);
  EXPECT_TRUE(Covers(B, E_Class));
  EXPECT_TRUE(Covers(A, E_Class));
  EXPECT_TRUE(Covers(R, E_Class));
  EXPECT_FALSE(Covers(E, E_Class));
}

// Cyclic states that mistakes in source make; each call answers "no type"
// with one log record.
TEST_F(Types, TypeCyclesAnswerNoTypeWithOneRecordPerCall) {
  // type T; subtype T is T;
  auto* T1 = Type<Incomplete_Type>("T", nullptr);
  auto* S1 = Type<Sub_Type>("T", T1);
  T1->Name->Data = S1;
  // type U; type U is new U;
  auto* U1 = Type<Incomplete_Type>("U", nullptr);
  auto* U2 = Type<Derived_Type>("U", U1);
  U1->Name->Data = U2;
  // type V; type V is access all V'Class;
  auto* V1 = Type<Incomplete_Type>("V", nullptr);
  auto* V2 = Type<Class_Access_Type>("V", V1);
  V1->Name->Data = V2;
  {
    Kit::Log_Capture Log;
    EXPECT_EQ(Full_Type_Of(S1), nullptr);
    EXPECT_THAT(Log.Records(), ElementsAre("??? Full_Type_Of - type cycle at T"));
  }
  {
    Kit::Log_Capture Log;
    EXPECT_EQ(Full_Type_Of(T1), nullptr);
    EXPECT_FALSE(Is_Compatible(Full_Type_Of(Type<Sub_Type>("X_Type", S1)), Root_Integer_Type()));
    EXPECT_THAT(Log.Records(), ElementsAre("??? Full_Type_Of - type cycle at T",
                                           "??? Full_Type_Of - type cycle at T"));
  }
  {
    Kit::Log_Capture Log;
    EXPECT_EQ(Full_Type_Of(U2), U2);  // a derived type is no subtype: no walk
    EXPECT_EQ(Derivation_Root_Of(U2), nullptr);
    EXPECT_EQ(Abstract_Ancestor_Of(U2), nullptr);
    EXPECT_THAT(Log.Records(), ElementsAre("??? Derivation_Root_Of - type cycle at U",
                                           "??? Abstract_Ancestor_Of - type cycle at U"));
  }
  {
    Kit::Log_Capture Log;
    EXPECT_FALSE(Is_Compatible(V2, R));
    EXPECT_FALSE(Is_Compatible(Node, V2));
    EXPECT_THAT(Log.Records(), ElementsAre("??? Abstract_Ancestor_Of - type cycle at V",
                                           "??? Abstract_Ancestor_Of - type cycle at V"));
  }
}

// A record reported outside any guarded operation must not latch the guard:
// the next walk still writes its own record.
TEST_F(Types, AReportOutsideAScopeLeavesTheNextWalkItsRecord) {
  auto* T1 = Type<Incomplete_Type>("T", nullptr);
  auto* S1 = Type<Sub_Type>("T", T1);
  T1->Name->Data = S1;
  Kit::Log_Capture Log;
  Cycle_Guard::Report("Outside", S1);
  Cycle_Guard::Report("Outside", S1);
  EXPECT_EQ(Full_Type_Of(S1), nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre("??? Outside - type cycle at T", "??? Outside - type cycle at T",
                                         "??? Full_Type_Of - type cycle at T"));
}

TEST_F(Types, ACycleOfAbstractAncestorsEndsTheCoverWalk) {
  auto* First = Type<Abstract_Tagged_Record_Type>("First", nullptr);
  auto* Second = Type<Abstract_Tagged_Record_Type>("Second", First);
  First->Parent_Type = Second;
  auto* Leaf_Class = Type<Class_Access_Type>("Leaf_Class", Type<Tagged_Record_Type>("Leaf", First));
  Kit::Log_Capture Log;
  EXPECT_TRUE(Is_Compatible(Leaf_Class, Second));
  EXPECT_THAT(Log.Records(), IsEmpty());
  EXPECT_FALSE(Is_Compatible(Leaf_Class, R));
  EXPECT_THAT(Log.Records(), ElementsAre("??? Covers - type cycle at First"));
}

TEST_F(Types, ACycleOfParentTypesAgainstARootTypeAnswers) {
  // The chain end walk of the root-type rules meets the cycle from either side.
  auto* First = Type<Abstract_Tagged_Record_Type>("First", nullptr);
  auto* Second = Type<Abstract_Tagged_Record_Type>("Second", First);
  First->Parent_Type = Second;
  EXPECT_FALSE(Is_Compatible(Second, Root_Integer_Type()));
  EXPECT_FALSE(Is_Compatible(Root_Integer_Type(), First));
}

TEST_F(Types, LongLegalChainsAreNotCut) {
  Type_Declaration* Top = Integer;
  for (int I = 0; I < 10000; ++I) {
    Top = Type<Sub_Type>("S", Top);
  }
  Kit::Log_Capture Log;
  EXPECT_EQ(Full_Type_Of(Top), Integer);
  EXPECT_TRUE(Is_Compatible(Top, Root_Integer_Type()));
  EXPECT_THAT(Log.Records(), IsEmpty());
}

}  // namespace
}  // namespace Model_Test
