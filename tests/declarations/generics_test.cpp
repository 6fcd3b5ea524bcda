// Generic formals and actuals, and the profiles of subprogram instances.
//
//   generic
//      type T is private;                          -- 1
//      with procedure F (X : T);                   -- 2
//      with procedure F (X : T; Y : T);            -- 3
//   function Gen (X : T) return T;
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "platform/storage.hpp"
#include "model-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Every test starts from one generic function Gen in Standard, beside Integer, its subtype Small
// and Float. The formals are declared one after another into Gen's formal block, which is how T,
// F2 and F3 come to positions 1, 2 and 3.
class Generics : public Model {
 protected:
  void SetUp() override {
    Model::SetUp();
    Standard = Make<Package_Specification>("Standard");
    Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type(), Standard);
    Small = Type<Sub_Type>("Small", Integer, Standard);
    Float = Type<Floating_Point_Type>("Float", Root_Real_Type(), Standard);
    Gen = Make<Generic_Subprogram_Declaration>("Gen", Standard);
    Gen->Formal_Part = New_Formal_Block(Gen);
    New_Formal_Private_Type(Id("T"), Gen->Formal_Part);
    // The declaring call's result is not kept, so T is read back from the formal part by name.
    T = &To<Formal_Type>(Find_Inside(Id("T"), Gen->Formal_Part));
    New_Formal_Subprogram(Id("F"), nullptr, Kit::Profile_Of({Param("X", T)}), Gen->Formal_Part);
    // F2 must be read back before the second F is declared. After that, the same lookup by "F"
    // yields F3, because the region's entry then holds the later homograph.
    F2 = &To<Formal_Subprogram>(Find_Inside(Id("F"), Gen->Formal_Part));
    New_Formal_Subprogram(Id("F"), nullptr, Kit::Profile_Of({Param("X", T), Param("Y", T)}),
                          Gen->Formal_Part);
    F3 = &To<Formal_Subprogram>(Find_Inside(Id("F"), Gen->Formal_Part));
    // Gen returns the formal T. An instance profile replaces T by a full type of the actual.
    Gen->Profile = Kit::Profile_Of({Param("X", T)}, T);
  }

  // Views Elements as actuals with bounds 1 .. size. The middle field is an upper bound, not a
  // length (another fixture passes 2, 2 for one element), so three elements give 1 .. 3. The
  // result points into the vector, which must outlive it.
  static Instance_Actuals Actuals(std::vector<Data_Type*>& Elements) {
    return {1, static_cast<std::int32_t>(Elements.size()), Elements.data()};
  }

  // An instantiation in Standard with Elements as its actuals. Through is the instance it was
  // named through, which is asked next when its own actuals give no answer.
  Package_Instantiation* Instance(std::string_view Name, std::vector<Data_Type*> Elements,
                                  Data_Type* Through = nullptr) {
    auto* I = Make<Package_Instantiation>(Name, Standard);
    I->Actuals = New_Instance_Actuals(Actuals(Elements));
    I->Through = Through;
    return I;
  }

  Package_Specification* Standard;
  Type_Declaration *Integer, *Small, *Float;
  Generic_Subprogram_Declaration* Gen;
  Formal_Type* T;
  Formal_Subprogram *F2, *F3;
};

TEST_F(Generics, FormalsByNameAndByPositionHomographsIncluded) {
  ASSERT_EQ(T->Position, 1);
  ASSERT_EQ(F2->Position, 2);
  ASSERT_EQ(F3->Position, 3);
  // Asking for a formal by position marks it used. F2 is used after the query, while F3 is not
  // used until its own query below.
  EXPECT_EQ(Formal_Type_At(2, Gen->Formal_Part), F2);
  EXPECT_TRUE(F2->Used);
  EXPECT_FALSE(F3->Used);
  EXPECT_EQ(Formal_Type_At(3, Gen->Formal_Part), F3);
  EXPECT_TRUE(F3->Used);
  // For a formal type, the position yields the entity behind it (here a private type), not the
  // Formal_Type itself as it does for formal subprograms.
  EXPECT_EQ(Formal_Type_At(1, Gen->Formal_Part), T->Entity);
  EXPECT_TRUE(Is<Private_Type>(T->Entity));
  // Past the last position, or with no formal block, the answer is null.
  EXPECT_EQ(Formal_Type_At(4, Gen->Formal_Part), nullptr);
  EXPECT_EQ(Formal_Type_At(1, nullptr), nullptr);

  Identifier* Name = Id("f");
  // The lower-case name still finds F. Of the two homographs it resolves to F3 at position 3, and
  // the name is linked to it.
  EXPECT_EQ(Resolve_Formal(Name, Gen->Formal_Part), 3) << "the one the region's entry holds";
  EXPECT_EQ(Name->Data, F3);
  Name = Id("T");
  // Cleared so that the next check shows that resolving marks the formal used.
  T->Used = false;
  EXPECT_EQ(Resolve_Formal(Name, Gen->Formal_Part), 1);
  EXPECT_TRUE(T->Used);
  // Zero stands for no formal: an unknown name, a null name or a null block.
  EXPECT_EQ(Resolve_Formal(Id("None"), Gen->Formal_Part), 0);
  EXPECT_EQ(Resolve_Formal(nullptr, Gen->Formal_Part), 0);
  EXPECT_EQ(Resolve_Formal(Id("T"), nullptr), 0);
}

TEST_F(Generics, TheFormalPartThatAppliesToAUnitOrItsBody) {
  auto* Body = Make<Subprogram_Body>("Gen", Standard);
  Body->Specification = Gen;
  auto* Package = Make<Package_Specification>("P", Standard);
  auto* Package_Body_Object = Make<Package_Body>("P", Standard);
  Package_Body_Object->Specification = Package;
  auto* Generic_Package = Make<Generic_Package_Declaration>("GP", Standard);
  Generic_Package->Formal_Part = New_Formal_Block(Generic_Package);
  auto* Generic_Package_Body = Make<Package_Body>("GP", Standard);
  Generic_Package_Body->Specification = Generic_Package;
  auto* View = Make<Used_Generic_Subprogram>("Gen", Standard);
  View->Formal_Part = Gen->Formal_Part;

  // The formal part is found from the generic itself, from its body through Specification, and
  // from a used view that carries it. A plain package and its body have none.
  EXPECT_EQ(Generic_Declaration_Of(Gen), Gen->Formal_Part);
  EXPECT_EQ(Generic_Declaration_Of(Body), Gen->Formal_Part);
  EXPECT_EQ(Generic_Declaration_Of(View), Gen->Formal_Part);
  EXPECT_EQ(Generic_Declaration_Of(Generic_Package_Body), Generic_Package->Formal_Part);
  EXPECT_EQ(Generic_Declaration_Of(Package_Body_Object), nullptr);
  EXPECT_EQ(Generic_Declaration_Of(Package), nullptr);
  EXPECT_EQ(Generic_Declaration_Of(nullptr), nullptr);

  // Deep inside the body of a generic package, past other bodies.
  auto* Inner_Body = Make<Subprogram_Body>("Inner", Generic_Package_Body);
  Block* Deep = New_Block(nullptr, New_Block(nullptr, Inner_Body));
  // From two nested blocks, the search climbs past Inner_Body, an ordinary subprogram body, to the
  // generic package body and so to its declaration's formal part.
  EXPECT_EQ(Enclosing_Generic_Package(Deep), Generic_Package->Formal_Part);
  EXPECT_EQ(Enclosing_Generic_Package(Generic_Package_Body), Generic_Package->Formal_Part);
  EXPECT_EQ(Enclosing_Generic_Package(New_Block(nullptr, Generic_Package)), Generic_Package->Formal_Part)
      << "inside the generic package's declaration";
  EXPECT_EQ(Enclosing_Generic_Package(New_Block(nullptr, Package_Body_Object)), nullptr);
  EXPECT_EQ(Enclosing_Generic_Package(Body), nullptr) << "a generic subprogram's body";
}

TEST_F(Generics, ActualsAreTakenFromTheInstanceThenTheInstancesItWasNamedThrough) {
  // Nameless has no name, so as an actual it does not end the search: the instance it was named
  // through is asked next.
  auto* Nameless = Make<Signed_Integer_Type>();
  auto* I1 = Instance("I1", {Integer, Float, Small});
  auto* I2 = Instance("I2", {Small, Nameless}, I1);
  // I3 was named through I2, which was named through I1. I3's only actual is missing.
  auto* I3 = Instance("I3", {nullptr}, I2);
  Kit::Log_Capture Log;
  EXPECT_EQ(Actual_Handle_Of(T, I1), Integer);
  EXPECT_EQ(Actual_Handle_Of(T, I2), Small) << "a named actual of its own";
  // F2 is at position 2. I2 holds Nameless there, so I1 answers with its Float.
  EXPECT_EQ(Actual_Handle_Of(F2, I2), Float) << "a nameless actual is looked up where named";
  // F3 at 3 lies past I2's bounds 1 .. 2, so I1's third actual, Small, is taken.
  EXPECT_EQ(Actual_Handle_Of(F3, I2), Small) << "beyond its own actuals";
  EXPECT_EQ(Actual_Handle_Of(T, I3), Small) << "a missing actual";
  // With no instance to look further in, a nameless actual is the answer after all.
  EXPECT_EQ(Actual_Handle_Of(F2, Instance("Alone", {Integer, Nameless})), Nameless);
  // Position 3 against bounds 1 .. 1, with nowhere else to look, gives null and writes no record.
  EXPECT_EQ(Actual_Handle_Of(F3, Instance("Short", {Integer})), nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());

  auto* Broken = Make<Package_Instantiation>("Broken", Standard);
  // Broken has no actuals and Standard is no instantiation. Each yields null and leaves one
  // exception record rather than propagating.
  EXPECT_EQ(Actual_Handle_Of(T, Broken), nullptr);
  EXPECT_EQ(Actual_Handle_Of(T, Standard), nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre(StartsWith("!!! Data.Actual_Handle_Of: Exception = "),
                                         StartsWith("!!! Data.Actual_Handle_Of: Exception = ")));
}

TEST_F(Generics, AnInstanceProfileGivesParametersTheActualAndTheResultItsFullType) {
  std::vector<Data_Type*> Given{Small};
  Identifier* Name = Id("Gen");
  Profile* P = Instance_Profile_Of(Gen, Name, Actuals(Given));
  ASSERT_EQ(P->Count, 1);
  auto& X = To<Data::Object>(P->Parameter(1));
  EXPECT_NE(&X, Gen->Profile->Parameter(1)) << "a new object";
  EXPECT_EQ(X.Type, Small);
  EXPECT_EQ(X.Name, Gen->Profile->Parameter(1)->Name);
  EXPECT_FALSE(X.Used);
  EXPECT_EQ(X.Parent, nullptr);
  // The result is Integer, not Small: it gets the full type that the subtype Small belongs to,
  // while the parameter keeps the actual as given.
  EXPECT_EQ(P->Result, Integer);
  EXPECT_EQ(Name->Data, Gen);
  EXPECT_TRUE(Gen->Used);
  EXPECT_EQ(Gen->Profile->Result, T) << "the generic's profile is left as it was";
}

// The new parameter of an instance's profile takes storage: when the heap
// refuses it, the call fails (as the whole analysis then does), where a
// profile keeping the generic's formal type would be a wrong answer.
TEST_F(Generics, AnInstanceProfileWithoutStorageFailsAndIsNeverWrong) {
  std::vector<Data_Type*> Given{Small};
  // The reference extends the temporary's life to the end of the test, and the temporary points
  // into Given.
  const Instance_Actuals& With_Small = Actuals(Given);
  // A fresh bucket holds no block: the profile's first object needs one.
  const Storage::Bucket Bucket = Pools::New_Bucket();
  // Allocations now come from this empty bucket, so the profile's new parameter object needs a
  // fresh block from the heap.
  Pools::Set_Current_Bucket(Bucket);
  // Only the next heap request is refused. The first call therefore fails with Storage_Error
  // instead of returning a profile that still has T.
  Storage::Testing::Refuse_Heap_Requests(1);
  EXPECT_THROW(Instance_Profile_Of(Gen, nullptr, With_Small), Storage_Error);
  // With requests granted again, the same call succeeds and gives Small.
  Storage::Testing::Refuse_Heap_Requests(0);
  Profile* P = Instance_Profile_Of(Gen, nullptr, With_Small);
  EXPECT_EQ(To<Data::Object>(P->Parameter(1)).Type, Small);
  // The default bucket is made current again before this one is freed.
  Pools::Use_Default_Bucket();
  Pools::Free_Bucket(Bucket);
}

TEST_F(Generics, MissingActualsKeepTheGenericsTypesWithTwoTraceRecordsEach) {
  auto* Plain = Param("N", Integer);
  // X has the formal type T, N the ordinary Integer, and the result is T.
  Gen->Profile = Kit::Profile_Of({Param("X", T), Plain}, T);
  std::vector<Data_Type*> None;
  Kit::Log_Capture Log;
  Profile* P = Instance_Profile_Of(Gen, nullptr, Actuals(None));
  // With no actual for T, the generic's own parameter object is returned, and N's object too.
  EXPECT_EQ(P->Parameter(1), Gen->Profile->Parameter(1));
  EXPECT_EQ(P->Parameter(2), Plain);
  EXPECT_EQ(P->Result, T);
  // Only X and the result are looked up, with two records each. N, of no formal type, writes none.
  EXPECT_THAT(Log.Records(), ElementsAre("*** new Actual Component X for T",
                                         "%%% Formal parameter type not found",
                                         "*** new Actual Result for T",
                                         "%%% Formal result type not found"));
}

TEST_F(Generics, AFormalOfAnOuterGenericTakesTheActualOfTheInstanceNamedThrough) {
  // package Outer_I is new Outer (Float);  ...  Outer_I.Inner_Gen
  auto* Outer = Make<Generic_Package_Declaration>("Outer", Standard);
  Outer->Formal_Part = New_Formal_Block(Outer);
  New_Formal_Private_Type(Id("E"), Outer->Formal_Part);
  auto* E = &To<Formal_Type>(Find_Inside(Id("E"), Outer->Formal_Part));
  // Put is not generic itself. It is declared inside the generic Outer, and its profile uses
  // Outer's formal E.
  auto* Inner_Gen = Make<Subprogram_Declaration>("Put", Outer);
  Inner_Gen->Profile = Kit::Profile_Of({Param("Item", E)}, E);
  auto* Outer_I = Instance("Outer_I", {Float});
  Identifier* Name = Id("Put");
  // The name denotes the instance Outer_I, whose actual Float then stands for E in both the
  // parameter and the result.
  Name->Data = Outer_I;
  std::vector<Data_Type*> None;
  Profile* P = Instance_Profile_Of(Inner_Gen, Name, Actuals(None));
  EXPECT_EQ(To<Data::Object>(P->Parameter(1)).Type, Float);
  EXPECT_EQ(P->Result, Float);

  // Found in no instance: the generic's own.
  P = Instance_Profile_Of(Inner_Gen, nullptr, Actuals(None));
  EXPECT_EQ(P->Parameter(1), Inner_Gen->Profile->Parameter(1));
  EXPECT_EQ(P->Result, E);
}

TEST_F(Generics, TheProfileIsTakenFromTheEnclosingDeclarations) {
  auto* Inside = New_Block(nullptr, Gen);
  std::vector<Data_Type*> Given{Integer};
  // A block has no formal part of its own: the formal types stay.
  Profile* P = Instance_Profile_Of(Inside, nullptr, Actuals(Given));
  EXPECT_EQ(P->Result, T);
  EXPECT_EQ(P->Parameter(1), Gen->Profile->Parameter(1));
  auto* Package = Make<Package_Specification>("P", Standard);
  // A package specification has no profile, and neither does this declaration, so each raises
  // Constraint_Error.
  EXPECT_THROW(Instance_Profile_Of(Package, nullptr, Actuals(Given)), Constraint_Error);
  EXPECT_THROW(Instance_Profile_Of(Make<Subprogram_Declaration>("No_Profile", Standard), nullptr,
                                   Actuals(Given)),
               Constraint_Error);
}

TEST_F(Generics, TheFirstSpecificTypeOfAProfile) {
  auto* My_Int = Type<Derived_Type>("My_Int", Integer, Standard);
  auto* Natural = Type<Sub_Type>("Natural", Integer, Standard);
  auto* Positive = Type<Sub_Type>("Positive", Natural, Standard);
  auto* Extension = Type<Tagged_Record_Type>("Extension", Make<Tagged_Record_Type>("Root"), Standard);
  struct Case {
    const char* What;
    Data::Profile* Given;
    Data_Type* Result;
  };
  // Integer and Float, whose parents are root types, give no answer and are passed over. A type
  // derived from Integer, or a subtype of it, is taken. A parameter that is no object ends the
  // search with null.
  const Case Cases[] = {
      {"(Integer; My_Int)", Kit::Profile_Of({Param("X", Integer), Param("Y", My_Int)}), My_Int},
      {"(Integer) return Float", Kit::Profile_Of({Param("X", Integer)}, Float), nullptr},
      {"(Natural)", Kit::Profile_Of({Param("X", Natural)}), Natural},
      {"(Positive), through two subtypes", Kit::Profile_Of({Param("X", Positive)}), Positive},
      {"return Extension", Kit::Profile_Of({}, Extension), Extension},
      {"a subtype of a universal type", Kit::Profile_Of({Param("X", Type<Sub_Type>("U", Root_Integer_Type()))}), nullptr},
      {"no profile", nullptr, nullptr},
      {"a parameter that is no object", Kit::Profile_Of({Integer, Param("Y", My_Int)}), nullptr},
  };
  for (const Case& Each : Cases) {
    EXPECT_EQ(First_Specific_Type_Of(Each.Given), Each.Result) << Each.What;
  }
  // type L; subtype S1 is L; ... completed by subtype L is S1: an answer.
  auto* Late = Type<Incomplete_Type>("L", nullptr, Standard);
  auto* S1 = Type<Sub_Type>("S1", Late, Standard);
  auto* L2 = Type<Sub_Type>("L", S1, Standard);
  // The incomplete L's name now denotes its completion, and S1's parent is moved to that
  // completion. Following parents from S1 therefore runs S1, L, S1 and round again.
  Late->Name->Data = L2;
  S1->Parent_Type = L2;
  Kit::Log_Capture Log;
  EXPECT_EQ(First_Specific_Type_Of(Kit::Profile_Of({Param("X", S1)})), nullptr);
  EXPECT_THAT(Log.Starting_With("??? "), IsEmpty());  // the search ends on the cycle silently
}

}  // namespace
}  // namespace Model_Test
