// Objects, literals, end names, instance views, handler blocks, and the
// profile queries with their failure answers.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "constructors-fixture.hpp"
#include "kit/fake_library.hpp"
#include "kit/log_capture.hpp"

namespace Constructor_Test {
namespace {

using Object_Constructors = Constructors;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Each of the four pairings of default flag and parameter-or-component is built from the same two
// names, and every element must come back as a class-wide object of Integer owned by Spec, with
// Used equal to Has_Default.
TEST_F(Object_Constructors, ComponentsAndParametersAreListedInNameOrderUsedWhenTheyHaveADefault) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  for (bool Has_Default : {false, true}) {
    SCOPED_TRACE(Has_Default);
    // Both inner passes share these names, so each Data check runs right after its own list is
    // built, before the next pass makes the names point at new objects.
    Identifier* Names[] = {Ident("X"), Ident("Y")};
    for (bool Is_Parameter : {false, true}) {
      List L = Is_Parameter ? New_Parameters(Names, Integer, true, Has_Default, Spec)
                            : New_Components(Names, Integer, true, Has_Default, Spec);
      ASSERT_EQ(L.Count, 2);
      for (int I = 0; I < 2; ++I) {
        // Element_At counts from 1, so I = 0 reads the first element, X.
        Data_Type* Item = List::Element_At(I + 1, L);
        EXPECT_EQ(Item, Names[I]->Data);
        EXPECT_EQ(Class_Of(Item), Is_Parameter ? Class_Id::Parameter : Class_Id::Object);
        const auto& O = To<Object>(Item);
        EXPECT_EQ(O.Used, Has_Default);
        EXPECT_EQ(O.Has_Default, Has_Default);
        EXPECT_TRUE(O.Is_Class_Wide);
        EXPECT_EQ(O.Type, Integer);
        EXPECT_EQ(O.Parent, Spec);
      }
    }
  }
  EXPECT_EQ(Find_Visible(Ident("X"), Spec), nullptr) << "in no region";
  // An empty name list gives an empty list rather than an error.
  EXPECT_EQ(New_Parameters({}, Integer, false, false, Spec).Count, 0);
}

// Unlike parameters and components that have a default, plain objects start unused even with a
// default, as do a single object and exceptions, and all of them are entered in Spec.
TEST_F(Object_Constructors, ObjectsAndExceptionsAreDeclaredUnused) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Identifier* Names[] = {Ident("A"), Ident("B")};
  New_Objects(Names, Integer, false, true, Spec);
  Identifier* Single = Ident("C");
  // A null type is accepted for a single object.
  New_Object(Single, nullptr, false, false, Spec);
  Identifier* Errors[] = {Ident("Failed")};
  New_Exceptions(Errors, Spec);
  for (Identifier* N : {Names[0], Names[1], Single, Errors[0]}) {
    EXPECT_EQ(Find_Visible(N, Spec), N->Data);
    EXPECT_FALSE(To<Declaration_Type>(N->Data).Used);
  }
  EXPECT_TRUE(To<Object>(Names[1]->Data).Has_Default);
  EXPECT_TRUE(Is_Exactly<Exception_Object>(Errors[0]->Data));

  // A null name in the list is refused before anything is declared.
  Identifier* With_Hole[] = {Ident("D"), nullptr};
  // The list holding a null name raises, and the lookup for D afterwards still finds nothing, so
  // the whole list is checked before any name is entered.
  EXPECT_THROW(New_Objects(With_Hole, Integer, false, false, Spec), Constraint_Error);
  EXPECT_EQ(Find_Visible(Ident("D"), Spec), nullptr);
  // A null region raises as well.
  EXPECT_THROW(New_Object(Ident("E"), Integer, false, false, nullptr), Constraint_Error);
}

// Literals are numbered from 1 in the order they are added, so Blue, the third, gets Position 3.
TEST_F(Object_Constructors, EnumerationLiteralsAreNumberedInTheirType) {
  auto* Spec = Library_Package("Pack");
  Enumeration_Type* Colour = New_Enumeration_Type(Ident("Colour"), Spec);
  // The fourth literal differs from the first only in letter case.
  Identifier* Literals[] = {Ident("Red"), Ident("Green"), Ident("Blue"), Ident("red")};
  for (Identifier* L : Literals) {
    New_Enumeration_Value(L, Spec, Colour);
  }
  EXPECT_EQ(Colour->Literal_Count, 4) << "a repeated literal is counted";
  const auto& Blue = To<Enumeration_Value>(Literals[2]->Data);
  EXPECT_EQ(Blue.Position, 3);
  EXPECT_EQ(Blue.Type, Colour);
  EXPECT_FALSE(Blue.Used);
  // The repeat still gets its own data and is counted, but a lookup by its name in the type's
  // literal tree finds Red, so the tree keeps the first entry.
  EXPECT_EQ(Declaration_Trees::Find_Declaration(Literals[3]->Name, Colour->Literals), Literals[0]->Data)
      << "but not inserted";
  EXPECT_EQ(To<Enumeration_Value>(Literals[3]->Data).Position, 4);
  EXPECT_EQ(Find_Visible(Ident("Red"), Spec), nullptr) << "not in the region";
  // The third argument must be an enumeration type: a package or null raises Constraint_Error.
  EXPECT_THROW(New_Enumeration_Value(Ident("X"), Spec, Spec), Constraint_Error);
  EXPECT_THROW(New_Enumeration_Value(Ident("X"), Spec, nullptr), Constraint_Error);
}

// Without a default the constant in the visible part becomes an Incomplete_Object; the same name
// with a default in the private part becomes a Complete_Object linked to it both ways.
TEST_F(Object_Constructors, DeferredConstantsAreCompletedInThePrivatePartOnly) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Identifier* Deferred[] = {Ident("Limit")};
  New_Constants(Deferred, Integer, false, false, Spec);
  auto* Partial = As<Incomplete_Object>(Deferred[0]->Data);
  ASSERT_NE(Partial, nullptr);

  Private_Block* Private_Part = New_Private_Block(Spec);
  Identifier* Full_Names[] = {Ident("Limit"), Ident("Other")};
  New_Constants(Full_Names, Integer, false, true, Private_Part);
  auto* Full = As<Complete_Object>(Full_Names[0]->Data);
  ASSERT_NE(Full, nullptr);
  EXPECT_EQ(Full->Partial, Partial);
  // Only the completion is marked used, and the deferred token keeps naming the partial view.
  EXPECT_TRUE(Full->Used);
  EXPECT_EQ(Partial->Completion, Full);
  EXPECT_FALSE(Partial->Used);
  EXPECT_EQ(Deferred[0]->Data, Partial);
  // Other has no deferred view, so it gets no partial and stays unused.
  EXPECT_EQ(To<Complete_Object>(Full_Names[1]->Data).Partial, nullptr);
  EXPECT_FALSE(To<Complete_Object>(Full_Names[1]->Data).Used);

  // A constant of the same name in the body completes nothing.
  Identifier* Deferred_Too[] = {Ident("Size")};
  New_Constants(Deferred_Too, Integer, false, false, Spec);
  Package_Body* Body = Library_Body(Spec);
  Identifier* In_Body[] = {Ident("Size")};
  // A body is not the private part, so Size here becomes a separate unused Complete_Object and the
  // deferred Size keeps a null Completion.
  New_Constants(In_Body, Integer, false, true, Body);
  EXPECT_EQ(To<Complete_Object>(In_Body[0]->Data).Partial, nullptr);
  EXPECT_FALSE(To<Complete_Object>(In_Body[0]->Data).Used);
  EXPECT_EQ(To<Incomplete_Object>(Deferred_Too[0]->Data).Completion, nullptr);
}

TEST_F(Object_Constructors, EndNamesAndInstanceViews) {
  auto* Spec = Library_Package("Pack");
  Identifier* End_Name = Ident("Pack");
  // The end name takes the unit's name and reports kind 0.
  New_End_Identifier(End_Name, Spec);
  ASSERT_TRUE(Is_Exactly<End_Identifier>(End_Name->Data));
  EXPECT_EQ(End_Name->Data->Name, Spec->Name);
  EXPECT_EQ(End_Name->Data->Kind_Of(), 0);

  auto* Generic = Kit::Make<Generic_Package_Declaration>("G", Spec);
  Data_Type* Element = New_Record_Type(Ident("Element"), false, false, Generic, nullptr, List{});
  Identifier* Procedure = Ident("Clear");
  New_Subprogram_Declaration(Procedure, Generic, Profile_Of({}));
  Formal_Block* Formals = New_Formal_Block(Generic);
  New_Formal_Private_Type(Ident("Item"), Formals);
  auto* Instance = Kit::Make<Package_Instantiation>("I", Spec);

  // A type gives an Instantiated_Type that records the item and the instance under the item's
  // name, while the item's own name still points at the item.
  Instantiated_Item* Type_View = New_Instantiated_Item(Element, Instance);
  EXPECT_TRUE(Is_Exactly<Instantiated_Type>(Type_View));
  EXPECT_EQ(Type_View->Name, Element->Name);
  EXPECT_EQ(Type_View->Item, Element);
  EXPECT_EQ(Type_View->Instance, Instance);
  EXPECT_EQ(Element->Name->Data, Element);
  // Formal types and existing type views also give Instantiated_Type, while a subprogram gives a
  // plain Instantiated_Item; a null item raises.
  EXPECT_TRUE(Is_Exactly<Instantiated_Type>(New_Instantiated_Item(Find_Visible(Ident("Item"), Formals), Instance)));
  EXPECT_TRUE(Is_Exactly<Instantiated_Type>(New_Instantiated_Item(Type_View, Instance)));
  EXPECT_TRUE(Is_Exactly<Instantiated_Item>(New_Instantiated_Item(Procedure->Data, Instance)));
  EXPECT_THROW(New_Instantiated_Item(nullptr, Instance), Constraint_Error);
}

TEST_F(Object_Constructors, HandlerBlockDeclaresItsChoiceOfTheCachedOccurrenceType) {
  Kit::Fake_Library Library;
  auto* Exceptions = Library_Package("Exceptions");
  // The fake library hands out this package for the name Ada.Exceptions and counts how often it is
  // asked.
  Data_Type* Occurrence = New_Record_Type(Ident("Exception_Occurrence"), false, false, Exceptions, nullptr, List{});
  Library.Add("Ada.Exceptions", Exceptions);
  auto* Spec = Library_Package("Pack");
  Package_Body* Body = Library_Body(Spec);

  Identifier* Choice = Ident("E");
  // The handler block is nameless and unused, and its choice is an Object of Exception_Occurrence,
  // found by Find_Inside in the block only.
  Block* Handler = New_Handler_Block(Choice, Body);
  EXPECT_EQ(Handler->Name, nullptr);
  EXPECT_EQ(Handler->Parent, Body);
  EXPECT_FALSE(Handler->Used);
  const auto& Parameter = To<Object>(Choice->Data);
  EXPECT_TRUE(Is_Exactly<Object>(Choice->Data));
  EXPECT_EQ(Parameter.Type, Occurrence);
  EXPECT_FALSE(Parameter.Is_Class_Wide || Parameter.Has_Default || Parameter.Used);
  EXPECT_EQ(Find_Inside(Ident("E"), Handler), Choice->Data);
  EXPECT_EQ(Body->Declarations, nullptr) << "the block is not in its parent's region";

  New_Handler_Block(Ident("Other"), Body);
  // Two handler blocks cause one library request, because the occurrence type is kept after the
  // first lookup.
  EXPECT_EQ(Library.Calls("Ada.Exceptions"), 1) << "the second handler reuses the cached type";
}

// Ada.Exceptions missing, not a package specification, or failing to load:
// the choice parameter is declared without a type, one record each time,
// and nothing is raised; a package without the declaration gives no record.
TEST_F(Object_Constructors, HandlerBlockWithoutAdaExceptionsDeclaresAnUntypedChoice) {
  auto* Spec = Library_Package("Pack");
  Package_Body* Body = Library_Body(Spec);
  const char* const Unavailable = "??? New_Handler_Block - Ada.Exceptions unavailable";
  // Case 0 registers nothing, case 1 a subprogram under the name, case 2 a failing load, and case
  // 3 a package that lacks Exception_Occurrence.
  for (int Case = 0; Case < 4; ++Case) {
    SCOPED_TRACE(Case);
    Kit::Fake_Library Library;
    if (Case == 1) Library.Add("Ada.Exceptions", Kit::Make<Library_Subprogram_Declaration>("Exceptions"));
    if (Case == 2) Library.Fail("Ada.Exceptions");
    if (Case == 3) Library.Add("Ada.Exceptions", Library_Package("Exceptions"));
    Kit::Log_Capture Log;
    Identifier* Choice = Ident("E");
    Block* Handler = nullptr;
    ASSERT_NO_THROW(Handler = New_Handler_Block(Choice, Body));
    EXPECT_EQ(Handler->Parent, Body);
    EXPECT_EQ(Find_Inside(Ident("E"), Handler), Choice->Data);
    EXPECT_EQ(To<Object>(Choice->Data).Type, nullptr);
    const auto Records = Log.Starting_With("??? New_Handler_Block");
    EXPECT_EQ(Records.size(), Case == 3 ? 0u : 1u);
    EXPECT_THAT(Records, testing::Each(testing::Eq(Unavailable)));
    New_Handler_Block(Ident("F"), Body);
    // A failed lookup is not remembered, so the second handler in cases 0 to 2 logs a second
    // record, while case 3 stays silent both times.
    EXPECT_EQ(Log.Starting_With("??? New_Handler_Block").size(), Case == 3 ? 0u : 2u) << "asked again";
  }
}

TEST_F(Object_Constructors, ProfilesKeepTheListOrder) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Identifier* Names[] = {Ident("A"), Ident("B"), Ident("C")};
  List Parameters = New_Parameters(Names, Integer, false, false, Spec);
  // The profile copies the list order into a 0-based array, so A, B and C sit at 0, 1 and 2, and a
  // procedure profile has a null Result.
  Profile* Procedure = To_Profile(Parameters);
  EXPECT_EQ(Procedure->Count, 3);
  EXPECT_EQ(Procedure->Result, nullptr);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Procedure->Parameters[I], Names[I]->Data);
  }
  Profile* Function = To_Function_Profile(Parameters, Integer);
  EXPECT_EQ(Function->Result, Integer);
  EXPECT_EQ(Function->Parameters[2], Names[2]->Data);
  // An empty list gives a profile with no parameters.
  EXPECT_EQ(To_Profile(List{})->Count, 0);
}

TEST_F(Object_Constructors, ProfileQueriesAndTheirFailures) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Profile* Empty = Profile_Of({});
  // Left has no default; Right has one and is appended after it, so Two holds Left then Right.
  Profile* Two = To_Profile([&] {
    Identifier* First[] = {Ident("Left")};
    Identifier* Second[] = {Ident("Right")};
    List L = New_Parameters(First, Integer, false, false, Spec);
    List::Append_List(New_Parameters(Second, Integer, false, true, Spec), L);
    return L;
  }());

  // Named associations.
  EXPECT_EQ(Parameter_Position_Of(Empty, Ident("Left")), 0);
  // The upper-case spelling still finds Right at position 2 and points the token at that
  // parameter; a miss leaves the token's data null.
  Identifier* Named = Ident("RIGHT");
  EXPECT_EQ(Parameter_Position_Of(Two, Named), 2);
  EXPECT_EQ(Named->Data, Two->Parameters[1]);
  EXPECT_TRUE(To<Parameter>(Two->Parameters[1]).Used) << "from its default, not from the query";
  EXPECT_FALSE(To<Parameter>(Two->Parameters[0]).Used);
  Identifier* Missing = Ident("Middle");
  EXPECT_EQ(Parameter_Position_Of(Two, Missing), 0);
  EXPECT_EQ(Missing->Data, nullptr);
  EXPECT_EQ(Parameter_Position_Of(nullptr, Ident("Left")), 0);

  // Defaults.
  EXPECT_FALSE(Has_Default_At(Two, 1));
  EXPECT_TRUE(Has_Default_At(Two, 2));
  for (std::int32_t Outside : {0, 3, -1}) {
    EXPECT_FALSE(Has_Default_At(Two, Outside)) << Outside;
  }
  EXPECT_FALSE(Has_Default_At(nullptr, 1));

  // Parameters by position: failures are silent.
  Kit::Log_Capture Log;
  EXPECT_EQ(Parameter_At(Two, 1), Two->Parameters[0]);
  EXPECT_EQ(Parameter_At(Two, 3), nullptr);
  EXPECT_EQ(Parameter_At(Two, 0), nullptr);
  EXPECT_EQ(Parameter_At(nullptr, 1), nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());

  // A profile with a null element and a formal type in it (as instance
  // profiles can hold): the formal type is traced by its class name, and a
  // named search stops at the element that is no object.
  Formal_Block* Formals = New_Formal_Block(Spec);
  New_Formal_Private_Type(Ident("T"), Formals);
  // The profile is filled by hand: a null, a formal type, then Left at index 2.
  Profile* Odd = New_Profile(3);
  Odd->Parameters[0] = nullptr;
  Odd->Parameters[1] = Find_Visible(Ident("T"), Formals);
  Odd->Parameters[2] = Two->Parameters[0];
  // The null element gives null silently; the formal type at position 2 gives null and one record
  // naming its class.
  EXPECT_EQ(Parameter_At(Odd, 1), nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());
  EXPECT_EQ(Parameter_At(Odd, 2), nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre("%%% Parameter type: ada_95.token.data.formal_type"));
  EXPECT_FALSE(Has_Default_At(Odd, 2));
  // Left sits at index 2, behind the null and the formal type, yet the answer is 0.
  EXPECT_EQ(Parameter_Position_Of(Odd, Ident("Left")), 0);
}

TEST_F(Object_Constructors, ActualTypeOfReadsTheInstanceByPosition) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Data_Type* Float = New_Floating_Point_Type(Ident("Float"), Spec);
  Formal_Block* Formals = New_Formal_Block(Spec);
  New_Formal_Private_Type(Ident("A"), Formals);
  New_Formal_Private_Type(Ident("B"), Formals);
  // B is the second formal, so on Three it reads the second actual, Float.
  Data_Type* Second = Find_Visible(Ident("B"), Formals);
  std::vector<Data_Type*> Actuals = {Integer, Float, nullptr};
  New_Package_Instantiation(Ident("Three"), Spec, nullptr, nullptr, Instance_Actuals{1, 3, Actuals.data()});
  New_Package_Instantiation(Ident("None"), Spec, nullptr, nullptr, Instance_Actuals{1, 0, nullptr});
  Data_Type* Three = Find_Visible(Ident("Three"), Spec);
  Data_Type* None = Find_Visible(Ident("None"), Spec);

  Kit::Log_Capture Log;
  EXPECT_EQ(Actual_Type_Of(Second, Three), Float);
  // None has no actuals, so it gives null without a record, as does a formal made directly rather
  // than through New_Formal_Private_Type.
  EXPECT_EQ(Actual_Type_Of(Second, None), nullptr);
  auto* Unnumbered = Kit::Make<Formal_Type>("U", Formals);
  EXPECT_EQ(Actual_Type_Of(Unnumbered, Three), nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());

  // Failures after the position is read are logged and give null.
  EXPECT_EQ(Actual_Type_Of(Second, nullptr), nullptr);
  EXPECT_EQ(Actual_Type_Of(Second, Spec), nullptr);
  Unnumbered->Position = 0;
  EXPECT_EQ(Actual_Type_Of(Unnumbered, Three), nullptr);
  EXPECT_EQ(Log.Records().size(), 3u);
  for (const std::string& Record : Log.Records()) {
    EXPECT_THAT(Record, StartsWith("!!! Data.Actual_Type_Of : Exception = "));
  }
  // A null formal raises instead of logging.
  EXPECT_THROW(Actual_Type_Of(nullptr, Three), Constraint_Error);
}

}  // namespace
}  // namespace Constructor_Test
