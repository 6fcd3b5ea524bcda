// Type and profile matching: formal types through instances, acceptable
// actual parameters, ancestors and homograph entries.
//
//   generic type T; type U; package G is ... end G;     -- T at 1, U at 2
//   package I1 is new G (Integer, Float);
//   package I2 is new G (Character) named through I1;   -- one actual only
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "model-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A tagged chain R, D1, D2, with R_Sub a subtype of R, and a generic package G. I1 gives actuals
// for both T and U; I2 gives only the first and was named through I1.
class Matching : public Scalar_Model {
 protected:
  void SetUp() override {
    Scalar_Model::SetUp();
    R = Type<Tagged_Record_Type>("R", nullptr);
    R_Sub = Type<Sub_Type>("R_Sub", R);
    D1 = Type<Tagged_Record_Type>("D1", R);
    D2 = Type<Private_Extension_Type>("D2", D1);

    G = Make<Generic_Package_Declaration>("G");
    G->Formal_Part = New_Formal_Block(G);
    T = Formal("T", 1);
    U = Formal("U", 2);
    I1 = Instance("I1", {Integer, Float}, nullptr);
    I2 = Instance("I2", {Character}, I1);
  }

  // Declares the formal in G's block and sets its position by hand.
  Formal_Type* Formal(std::string_view Name, std::int32_t Position) {
    auto* F = Kit::Declare<Formal_Type>(Name, G->Formal_Part);
    F->Position = Position;
    return F;
  }

  // Actuals get bounds 1 .. n, the middle field being the upper bound.
  Package_Instantiation* Instance(std::string_view Name, std::initializer_list<Data_Type*> Actuals,
                                  Package_Instantiation* Through) {
    auto* I = Make<Package_Instantiation>(Name);
    I->Generic = G;
    I->Through = Through;
    std::vector<Data_Type*> Elements(Actuals);
    I->Actuals = New_Instance_Actuals(
        {1, static_cast<std::int32_t>(Elements.size()), Elements.data()});
    return I;
  }

  // A parameter named X of the given type, marked class-wide when asked, as in X : R'Class.
  static Parameter* Formal_Parameter(Data_Type* Type, bool Class_Wide = false) {
    Parameter* P = Param("X", Type);
    P->Is_Class_Wide = Class_Wide;
    return P;
  }

  Type_Declaration *R, *R_Sub, *D1, *D2;
  Generic_Package_Declaration* G;
  Formal_Type *T, *U;
  Package_Instantiation *I1, *I2;
};

TEST_F(Matching, AFormalTypeMatchesTheActualOfTheInstanceOrOfTheInstanceItWasNamedThrough) {
  struct Case {
    const char* What;
    Data_Type* Left;
    Data_Type* Right;
    Data_Type* Instance;
    bool Matches;
  };
  // T and U are matched against the actual at their position in the instance, then in the instance
  // it was named through. With no instance, a formal matches only itself. Under I2, T matches
  // Character and, through I1, Integer.
  const Case Cases[] = {
      {"the actual", T, Integer, I1, true},
      {"a subtype of the actual", Small, T, I1, true},
      {"another type", T, Float, I1, false},
      {"no instance", T, Integer, nullptr, false},
      {"the formal itself", T, T, nullptr, true},
      {"nulls", nullptr, nullptr, I1, true},
      {"one null", nullptr, Integer, nullptr, false},
      {"the own actual first", T, Character, I2, true},
      {"then the outer instance's", T, Integer, I2, true},
      {"U beyond I2's actuals, found in I1", U, Float, I2, true},
      {"a derived type is another type", T, Count, I1, false},
  };
  for (const Case& Each : Cases) {
    EXPECT_EQ(Types_Match(Each.Left, Each.Right, Each.Instance), Each.Matches) << Each.What;
  }
}

TEST_F(Matching, AMissingActualIsAssociatedOnlyWithNoType) {
  // Gap's first actual is missing, so only no type at all is associated with T, while U still
  // finds Float.
  auto* Gap = Instance("Gap", {nullptr, Float}, nullptr);
  EXPECT_TRUE(Is_Associated(nullptr, T, Gap));
  EXPECT_FALSE(Is_Associated(Integer, T, Gap));
  EXPECT_TRUE(Is_Associated(Float, U, Gap));
  auto* Unnumbered = Kit::Declare<Formal_Type>("V", G->Formal_Part);
  // V is given no position, so it is associated with nothing, even in I1.
  EXPECT_FALSE(Is_Associated(Integer, Unnumbered, I1));
}

TEST_F(Matching, AnInstanceWithoutUsableActualsIsLoggedAndEndsTheSearch) {
  auto* Broken = Make<Package_Instantiation>("Broken");
  Broken->Through = I1;
  std::vector<Data_Type*> One{Float};
  auto* Shifted = Instance("Shifted", {}, I1);
  // One actual with bounds 2 .. 2, so T at position 1 lies below the bounds.
  Shifted->Actuals = New_Instance_Actuals({2, 2, One.data()});  // bounds 2 .. 2, length 1
  Kit::Log_Capture Log;
  // Neither instance answers, and the search does not go on to I1, although I1 would give Integer.
  // Each call leaves one exception record.
  EXPECT_FALSE(Is_Associated(Integer, T, Broken));
  EXPECT_FALSE(Is_Associated(Integer, T, Shifted));
  EXPECT_THAT(Log.Records(), ElementsAre(StartsWith("!!! Data.Is_Associated : Exception = "),
                                         StartsWith("!!! Data.Is_Associated : Exception = ")));
}

TEST_F(Matching, ProfilesMatchByCountResultAndParameterTypes) {
  // The parameter names A, B and C differ: only the count, the parameter types and the result are
  // compared.
  Profile* Of_T = Kit::Profile_Of({Param("A", T)}, T);
  Profile* Of_Integer = Kit::Profile_Of({Param("B", Small)}, Integer);
  Profile* Of_Float = Kit::Profile_Of({Param("C", Integer)}, Float);
  // Under I1, T stands for Integer, so T matches Small and the result T matches Integer.
  EXPECT_TRUE(Profiles_Match(Of_T, Of_Integer, I1));
  EXPECT_FALSE(Profiles_Match(Of_T, Of_Integer, nullptr));
  EXPECT_FALSE(Profiles_Match(Of_T, Of_Float, I1)) << "result";
  EXPECT_FALSE(Profiles_Match(Of_Integer, Kit::Profile_Of({}, Integer), nullptr)) << "count";
  EXPECT_FALSE(Profiles_Match(nullptr, Of_T, I1));
  EXPECT_FALSE(Profiles_Match(Of_T, nullptr, nullptr));
  // Two missing profiles match each other; a single missing profile does not.
  EXPECT_TRUE(Profiles_Match(nullptr, nullptr, I1));
}

TEST_F(Matching, ActualParametersAreAcceptableForClassWideTaggedAndInstanceFormals) {
  // T_Of_I1 and R_Of_I1 are views of T and R taken in I1.
  auto* T_Of_I1 = Make<Instantiated_Type>("T");
  T_Of_I1->Item = T;
  T_Of_I1->Instance = I1;
  auto* R_Of_I1 = Make<Instantiated_Type>("R");
  R_Of_I1->Item = R;
  R_Of_I1->Instance = I1;
  struct Case {
    const char* What;
    Data_Type* Actual;
    Parameter* Formal;
    Data_Type* Instance;
    bool Acceptable;
  };
  // Class-wide formals take the type and anything derived below it. A specific tagged formal also
  // takes its descendants, but an untagged one takes only its subtypes.
  const Case Cases[] = {
      {"R'Class takes R", R, Formal_Parameter(R, true), nullptr, true},
      {"R'Class takes a subtype of R", R_Sub, Formal_Parameter(R, true), nullptr, true},
      {"R'Class takes D2, two levels down", D2, Formal_Parameter(R, true), nullptr, true},
      {"R'Class does not take Integer", Integer, Formal_Parameter(R, true), nullptr, false},
      {"D1'Class does not take R", R, Formal_Parameter(D1, true), nullptr, false},
      {"tagged R takes D2", D2, Formal_Parameter(R), nullptr, true},
      {"tagged D1 does not take R", R, Formal_Parameter(D1), nullptr, false},
      {"untagged Integer does not take a derived type", Count, Formal_Parameter(Integer), nullptr,
       false},
      {"Integer takes Small", Small, Formal_Parameter(Integer), nullptr, true},
      {"no actual type", nullptr, Formal_Parameter(Integer), nullptr, false},
      {"no formal type", Integer, Formal_Parameter(nullptr), nullptr, false},
      {"T under I1 takes Integer", Integer, Formal_Parameter(T), I1, true},
      {"T without an instance does not", Integer, Formal_Parameter(T), nullptr, false},
      {"a view's formal takes the view's instance", Integer, Formal_Parameter(T_Of_I1), I2, true},
      {"... and not another type", Float, Formal_Parameter(T_Of_I1), nullptr, false},
      {"an actual view is seen through its item", R_Of_I1, Formal_Parameter(R), nullptr, true},
  };
  // The view case passes I2, where T would be Character, yet Integer is accepted: the view's own
  // instance, I1, decides.
  for (const Case& Each : Cases) {
    EXPECT_EQ(Is_Acceptable(Each.Actual, Each.Formal, Each.Instance), Each.Acceptable) << Each.What;
  }
}

// How far an acceptable actual lies from its formal: what a call's
// overload resolution ranks homographs by (the nearest ancestor's
// primitive is the one a derived type inherits).
TEST_F(Matching, AcceptanceDistanceCountsTheDerivationsUpToTheFormalsType) {
  struct Case {
    const char* What;
    Data_Type* Actual;
    Parameter* Formal;
    Data_Type* Instance;
    std::int32_t Distance;
  };
  // Subtypes count 0 and each derivation counts 1, whether the formal is class-wide or not. -1
  // means not acceptable.
  const Case Cases[] = {
      {"R takes R as it is", R, Formal_Parameter(R), nullptr, 0},
      {"and R_Sub, a subtype", R_Sub, Formal_Parameter(R), nullptr, 0},
      {"D1 is one derivation below R", D1, Formal_Parameter(R), nullptr, 1},
      {"D2 two", D2, Formal_Parameter(R), nullptr, 2},
      {"and one below D1", D2, Formal_Parameter(D1), nullptr, 1},
      {"R'Class counts the same", D2, Formal_Parameter(R, true), nullptr, 2},
      {"D1 does not take R", R, Formal_Parameter(D1), nullptr, -1},
      {"T under I1 takes Integer as it is", Integer, Formal_Parameter(T), I1, 0},
      {"untagged Integer does not take Count", Count, Formal_Parameter(Integer), nullptr, -1},
      {"no actual type", nullptr, Formal_Parameter(R), nullptr, -1},
  };
  for (const Case& Each : Cases) {
    EXPECT_EQ(Acceptance_Distance(Each.Actual, Each.Formal, Each.Instance), Each.Distance) << Each.What;
  }
}

TEST_F(Matching, AncestorsAlongParentTypesAndCompletions) {
  auto* Incomplete = Type<Incomplete_Type>("Late", nullptr);
  // Full completes Late and derives from D1, so Pointer, which designates Late, has R as an
  // ancestor through D1.
  auto* Full = Type<Tagged_Record_Type>("Late", D1);
  Incomplete->Name->Data = Full;
  auto* Pointer = Type<Access_Type>("Pointer", Incomplete);
  Kit::Log_Capture Log;
  EXPECT_TRUE(Is_Ancestor_Of(R, D2));
  EXPECT_TRUE(Is_Ancestor_Of(R, R));
  EXPECT_FALSE(Is_Ancestor_Of(D2, R));
  EXPECT_FALSE(Is_Ancestor_Of(R, nullptr));
  EXPECT_TRUE(Is_Ancestor_Of(R, Pointer)) << "through the designated incomplete type";
  auto* Unfinished = Type<Incomplete_Type>("Unfinished", nullptr);
  // An incomplete type with no completion has no ancestors.
  EXPECT_FALSE(Is_Ancestor_Of(R, Unfinished));
  // None of these searches writes a record.
  EXPECT_THAT(Log.Records(), IsEmpty());
}

// type V; type V is access V;  then V given for a formal of type R'Class.
TEST_F(Matching, ATypeCompletingAnIncompleteTypeThatDesignatesItselfGetsAnAnswer) {
  auto* V1 = Type<Incomplete_Type>("V", nullptr);
  auto* V2 = Type<Access_Type>("V", V1);
  // V1 completes to V2, which designates V1 again, so the search comes back to V.
  V1->Name->Data = V2;
  Kit::Log_Capture Log;
  EXPECT_FALSE(Is_Acceptable(V2, Formal_Parameter(R, true), nullptr));
  EXPECT_FALSE(Is_Ancestor_Of(R, V1));
  // Each call meets the cycle once, writes one record and answers false.
  EXPECT_THAT(Log.Records(), ElementsAre("??? Is_Ancestor_Of - type cycle at V",
                                         "??? Is_Ancestor_Of - type cycle at V"));
}

TEST_F(Matching, AnAcceptStatementChoosesAmongHomographEntriesByProfile) {
  auto* Task = Make<Task_Declaration>("Worker");
  // Only E_Integer is declared in the task; E_Float reaches it through Overload.
  auto* E_Integer = Kit::Declare<Entry_Declaration>("E", Task);
  E_Integer->Profile = Kit::Profile_Of({Param("X", Integer)});
  auto* E_Float = Make<Entry_Declaration>("E", Task);
  E_Float->Profile = Kit::Profile_Of({Param("X", Float)});
  E_Float->Overload = E_Integer;
  auto* Single = Kit::Declare<Entry_Declaration>("Single", Task);
  Single->Profile = Kit::Profile_Of({Param("X", Integer)});

  struct Case {
    const char* What;
    Entry_Declaration* Resolved;
    Data_Type* Parameter_Type;
    Data_Type* Linked;
  };
  // A resolved E is replaced by the homograph whose profile takes the parameter type, so Small
  // goes to E_Integer. With no taker the link stays, as does a single entry's.
  const Case Cases[] = {
      {"Float", E_Float, Float, E_Float},
      {"Integer", E_Float, Small, E_Integer},
      {"neither: unchanged", E_Float, Character, E_Float},
      {"a single entry keeps its link", Single, Float, Single},
  };
  for (const Case& Each : Cases) {
    Identifier* Name = Id("E");
    Name->Data = Each.Resolved;
    Resolve_Entry_Overload(Name, Each.Resolved, Kit::Profile_Of({Param("Y", Each.Parameter_Type)}));
    EXPECT_EQ(Name->Data, Each.Linked) << Each.What;
  }
  // Choosing an entry does not mark it used.
  EXPECT_FALSE(E_Integer->Used || E_Float->Used);
  Identifier* Name = Id("E");
  // With no entry, or a declaration that is not an entry, the name is left as it was: null.
  Resolve_Entry_Overload(Name, nullptr, nullptr);
  Resolve_Entry_Overload(Name, Make<Subprogram_Declaration>("E"), nullptr);
  EXPECT_EQ(Name->Data, nullptr);
}

}  // namespace
}  // namespace Model_Test
