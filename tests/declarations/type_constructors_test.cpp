// Type declarations: the class chosen, the universal roots, the completion of
// incomplete and private views, and the cyclic mistakes that must not hang.
#include <gmock/gmock.h>

#include <string>

#include "constructors-fixture.hpp"
#include "kit/log_capture.hpp"

namespace Constructor_Test {
namespace {

using Type_Constructors = Constructors;

// Each scalar constructor sets Parent_Type to its universal root. Character types get the
// character root, signed and modular types the integer root, and floating and fixed point types
// the real root. An enumeration type gets no parent and starts with zero literals. Each type is
// entered in Spec unused, and its name token denotes it.
TEST_F(Type_Constructors, NewScalarTypesGetTheirUniversalRoot) {
  auto* Spec = Library_Package("Pack");
  EXPECT_EQ(New_Character_Type(Ident("C"), Spec)->Parent_Type, Root_Character_Type());
  EXPECT_EQ(New_Signed_Integer_Type(Ident("I"), Spec)->Parent_Type, Root_Integer_Type());
  EXPECT_EQ(New_Modular_Integer_Type(Ident("M"), Spec)->Parent_Type, Root_Integer_Type());
  EXPECT_EQ(New_Floating_Point_Type(Ident("F"), Spec)->Parent_Type, Root_Real_Type());
  EXPECT_EQ(New_Fixed_Point_Type(Ident("D"), Spec)->Parent_Type, Root_Real_Type());
  Enumeration_Type* E = New_Enumeration_Type(Ident("E"), Spec);
  EXPECT_EQ(E->Parent_Type, nullptr);
  EXPECT_EQ(E->Literal_Count, 0);
  for (const char* Name : {"C", "I", "M", "F", "D", "E"}) {
    Data_Type* T = Find_Visible(Ident(Name), Spec);
    ASSERT_NE(T, nullptr) << Name;
    EXPECT_FALSE(To<Declaration_Type>(T).Used) << Name;
    EXPECT_EQ(T->Name->Data, T) << Name;
  }
}

// Without a parent, the abstract and tagged flags pick the class directly. With a tagged record,
// tagged private or private extension parent, abstract or not, the record is tagged, and the
// abstract flag adds abstract. A plain record parent, a subtype of the tagged root or a type
// derived from it leaves a plain Record_Type.
TEST_F(Type_Constructors, RecordClassFollowsTheFlagsAndTheParent) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Tagged = New_Record_Type(Ident("Tagged_Root"), false, true, Spec, nullptr, List{});
  Data_Type* Tagged_Private = New_Private_Type(Ident("Hidden"), true, Spec, List{});
  Data_Type* Extension = New_Private_Extension_Type(Ident("Ext"), false, Spec, Tagged);
  Data_Type* Plain = New_Record_Type(Ident("Plain"), false, false, Spec, nullptr, List{});
  Identifier* Subtype_Name = Ident("Tagged_Sub");
  New_Sub_Type(Subtype_Name, Spec, Tagged, false);
  Data_Type* Tagged_Subtype = Subtype_Name->Data;
  Data_Type* Derived = New_Derived_Type(Ident("Tagged_Derived"), Spec, Tagged);
  Data_Type* Abstract_Tagged = New_Record_Type(Ident("Abstract_Root"), true, true, Spec, nullptr, List{});
  Data_Type* Abstract_Extension = New_Private_Extension_Type(Ident("Abstract_Ext"), true, Spec, Tagged);

  struct Case {
    bool Is_Abstract, Is_Tagged;
    Data_Type* Parent;
    Class_Id Expected;
  } const Cases[] = {
      {false, false, nullptr, Class_Id::Record_Type},
      {true, false, nullptr, Class_Id::Abstract_Record_Type},
      {false, true, nullptr, Class_Id::Tagged_Record_Type},
      {true, true, nullptr, Class_Id::Abstract_Tagged_Record_Type},
      {false, false, Tagged, Class_Id::Tagged_Record_Type},
      {true, false, Tagged, Class_Id::Abstract_Tagged_Record_Type},
      {false, false, Tagged_Private, Class_Id::Tagged_Record_Type},
      {false, false, Extension, Class_Id::Tagged_Record_Type},
      {false, false, Abstract_Tagged, Class_Id::Tagged_Record_Type},
      {false, false, Abstract_Extension, Class_Id::Tagged_Record_Type},
      {false, false, Plain, Class_Id::Record_Type},
      {false, false, Tagged_Subtype, Class_Id::Record_Type},
      {false, false, Derived, Class_Id::Record_Type},
  };
  int N = 0;
  for (const Case& C : Cases) {
    SCOPED_TRACE(N);
    // Each case gets a fresh name, R0, R1 and so on, so none collides with an earlier declaration
    // in Spec.
    Record_Type* R = New_Record_Type(Ident("R" + std::to_string(N++)), C.Is_Abstract, C.Is_Tagged, Spec,
                                     C.Parent, List{});
    EXPECT_EQ(Class_Of(R), C.Expected);
    // The parent is stored as given, whatever class it led to.
    EXPECT_EQ(R->Parent_Type, C.Parent);
    EXPECT_EQ(R->Components.Count, 0);
    EXPECT_FALSE(R->Used);
  }

  // The discriminant list is a copy of the header; the nodes are shared.
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Identifier* Names[] = {Ident("D1"), Ident("D2")};
  // Gives one discriminant per name, D1 and D2, of type Integer.
  List Discriminants = New_Components(Names, Integer, false, false, Spec);
  Record_Type* With = New_Record_Type(Ident("With_Discriminants"), false, false, Spec, nullptr, Discriminants);
  EXPECT_EQ(With->Discriminants.Count, 2);
  // The record's header has the same count and first node as the list passed in.
  EXPECT_EQ(With->Discriminants.First, Discriminants.First);
  // Discriminants do not change the class of an untagged private type.
  EXPECT_EQ(Class_Of(New_Private_Type(Ident("Opaque"), false, Spec, Discriminants)), Class_Id::Private_Type);
  EXPECT_EQ(Class_Of(New_Private_Extension_Type(Ident("Abs_Ext"), true, Spec, Tagged)),
            Class_Id::Abstract_Private_Extension_Type);
}

// An array type gets Root_String_Type as its parent only when it has one index and a character
// component. A subtype of a character type, or a derivation of such a subtype, also counts. Two
// indexes, an enumeration component, a formal discrete component or no component at all gives no
// parent.
TEST_F(Type_Constructors, OneDimensionalArraysOfCharactersAreStringLike) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Character = New_Character_Type(Ident("Character"), Spec);
  Identifier* Sub_Name = Ident("Letter");
  New_Sub_Type(Sub_Name, Spec, Character, false);
  Data_Type* Derived = New_Derived_Type(Ident("Byte_Char"), Spec, Sub_Name->Data);
  Data_Type* Enumeration = New_Enumeration_Type(Ident("Colour"), Spec);
  Data_Type* Integer = Integer_Named("Integer", Spec);
  // A formal block on Spec supplies a formal discrete type for the formal-component case.
  Formal_Block* Formals = New_Formal_Block(Spec);
  New_Formal_Discrete_Type(Ident("Element"), Formals);
  Data_Type* Formal = Find_Visible(Ident("Element"), Formals);

  struct Case {
    const char* Title;
    List Indexes;
    Data_Type* Component;
    bool String_Like;
  } const Cases[] = {
      {"character component", Kit::List_Of({Integer}), Character, true},
      {"subtype of a character type", Kit::List_Of({Integer}), Sub_Name->Data, true},
      {"derived from a subtype of one", Kit::List_Of({Integer}), Derived, true},
      {"two dimensions", Kit::List_Of({Integer, Integer}), Character, false},
      {"enumeration component", Kit::List_Of({Integer}), Enumeration, false},
      {"formal type component", Kit::List_Of({Integer}), Formal, false},
      {"no component", Kit::List_Of({Integer}), nullptr, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Title);
    Array_Definition* Definition = To_Function_Profile(C.Indexes, C.Component);
    Array_Type* A = New_Array_Type(nullptr, Spec, Definition);
    EXPECT_EQ(A->Parent_Type, C.String_Like ? Root_String_Type() : nullptr);
    EXPECT_EQ(A->Definition, Definition);
  }
  // A missing definition gives no parent rather than failing.
  EXPECT_EQ(New_Array_Type(nullptr, Spec, nullptr)->Parent_Type, nullptr);
}

// Deriving from an enumeration type, directly, from a derivation of one or from a subtype of one,
// gives a Derived_Enumeration_Type. Deriving from Integer gives a plain Derived_Type with Integer
// as its parent, entered in Spec.
TEST_F(Type_Constructors, DerivedTypes) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Enumeration = New_Enumeration_Type(Ident("Colour"), Spec);
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Derived_Type* From_Enumeration = New_Derived_Type(Ident("Shade"), Spec, Enumeration);
  EXPECT_TRUE(Is_Exactly<Derived_Enumeration_Type>(From_Enumeration));
  // Derived again, or from a subtype, it is still an enumeration type with
  // the literals (RM 3.4(7)).
  EXPECT_TRUE(Is_Exactly<Derived_Enumeration_Type>(New_Derived_Type(Ident("Tint"), Spec, From_Enumeration)));
  Identifier* Sub_Name = Ident("Primary");
  New_Sub_Type(Sub_Name, Spec, Enumeration, false);
  EXPECT_TRUE(Is_Exactly<Derived_Enumeration_Type>(New_Derived_Type(Ident("Hue"), Spec, Sub_Name->Data)));
  Derived_Type* Count = New_Derived_Type(Ident("Count"), Spec, Integer);
  EXPECT_TRUE(Is_Exactly<Derived_Type>(Count));
  EXPECT_EQ(Count->Parent_Type, Integer);
  EXPECT_EQ(Find_Visible(Ident("Count"), Spec), Count);

  // A parent that did not resolve (its unit not on the path): one trace
  // record, and a derived type of no parent declared all the same; the
  // walks along parents stop at it, and a type derived from it leads to it.
  Kit::Log_Capture Log;
  Identifier* Orphan_Name = Ident("Orphan");
  Derived_Type* Orphan = New_Derived_Type(Orphan_Name, Spec, nullptr);
  ASSERT_TRUE(Is_Exactly<Derived_Type>(Orphan));
  EXPECT_EQ(Orphan->Parent_Type, nullptr);
  EXPECT_EQ(Orphan_Name->Data, Orphan);
  EXPECT_EQ(Find_Visible(Ident("Orphan"), Spec), Orphan);
  // The single record names the missing parent and the new type.
  EXPECT_THAT(Log.Records(), testing::ElementsAre("%%% new Derived_Type (FROM NULL)Orphan"));
  Derived_Type* Child = New_Derived_Type(Ident("Child"), Spec, Orphan);
  // Child has no full view other than itself. Its derivation root is null, because the parent
  // chain ends at Orphan's null parent.
  EXPECT_EQ(Full_Type_Of(Child), Child);
  EXPECT_EQ(Derivation_Root_Of(Child), nullptr);
  // Inherited_Parent_Of gives the immediate parent, Orphan, and gives null for Orphan itself.
  EXPECT_EQ(Inherited_Parent_Of(Child, nullptr), Orphan);
  EXPECT_EQ(Inherited_Parent_Of(Orphan, nullptr), nullptr);
  EXPECT_TRUE(Is_Ancestor_Of(Orphan, Child));
  EXPECT_FALSE(Is_Ancestor_Of(Child, Orphan));
  // No chain reaches a common root, so neither pair is compatible.
  EXPECT_FALSE(Is_Compatible(Child, Orphan));
  EXPECT_FALSE(Is_Compatible(Orphan, Root_Integer_Type()));
}

// Anonymous access types are returned without being entered: after four of them, Spec's
// visible-part tree still has only Integer, with no children. A subtype or task type without a
// name, or a named type without a region, raises Constraint_Error.
TEST_F(Type_Constructors, AnonymousTypesAreOnlyReturned) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Access_Type* Anonymous = New_Access_Type(nullptr, Spec, Integer);
  EXPECT_EQ(Anonymous->Name, nullptr);
  EXPECT_EQ(Anonymous->Parent_Type, Integer);
  EXPECT_EQ(Anonymous->Parent, Spec);
  // A class access type with neither name nor region is accepted, and it still records Integer as
  // its parent.
  Class_Access_Type* Class_Wide = New_Class_Access_Type(nullptr, nullptr, Integer);
  EXPECT_EQ(Class_Wide->Parent_Type, Integer);
  Profile* P = Profile_Of({{"X", Integer}});
  EXPECT_EQ(New_Subprogram_Access_Type(nullptr, Spec, P)->Profile, P);
  EXPECT_TRUE(Is_Exactly<Protected_Subprogram_Access_Type>(New_Protected_Subprogram_Access_Type(nullptr, Spec, P)));
  EXPECT_EQ(Spec->Visible_Part->Left, nullptr);
  EXPECT_EQ(Spec->Visible_Part->Right, nullptr) << "only Integer is in the region";

  EXPECT_THROW(New_Sub_Type(nullptr, Spec, Integer, false), Constraint_Error);
  EXPECT_THROW(New_Access_Type(Ident("Named"), nullptr, Integer), Constraint_Error);
  EXPECT_THROW(New_Task_Type(nullptr, Spec, List{}), Constraint_Error);
}

// New_Task_Type returns the Task_Declaration and enters a Task_Type under the name that refers
// back to it. Both are unused. The discriminants are declared in the declaration's own region,
// where the second "Size" does not displace the first.
TEST_F(Type_Constructors, TaskAndProtectedTypesReturnTheirDeclarationWithTheDiscriminants) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Identifier* Discriminant_Names[] = {Ident("Size"), Ident("Size"), Ident("Id")};
  List Discriminants = New_Components(Discriminant_Names, Integer, false, false, Spec);

  Identifier* Name = Ident("Worker");
  Task_Declaration* Declaration = New_Task_Type(Name, Spec, Discriminants);
  auto* Type = As<Task_Type>(Name->Data);
  ASSERT_NE(Type, nullptr);
  EXPECT_EQ(Type->Declaration, Declaration);
  EXPECT_FALSE(Type->Used);
  EXPECT_EQ(Find_Visible(Ident("Worker"), Spec), Type);
  EXPECT_EQ(Declaration->Name, Name);
  EXPECT_EQ(Declaration->Parent, Spec);
  EXPECT_FALSE(Declaration->Used);
  EXPECT_EQ(Find_Visible(Ident("Size"), Declaration), Discriminant_Names[0]->Data)
      << "the first discriminant of a name is kept";
  EXPECT_EQ(Find_Visible(Ident("Id"), Declaration), Discriminant_Names[2]->Data);

  Identifier* Lock_Name = Ident("Lock");
  // With no discriminants, nothing is declared in the protected declaration's region, so its tree
  // stays null.
  Protected_Declaration* Lock = New_Protected_Type(Lock_Name, Spec, List{});
  EXPECT_TRUE(Is_Exactly<Protected_Type>(Lock_Name->Data));
  EXPECT_EQ(To<Protected_Type>(Lock_Name->Data).Declaration, Lock);
  EXPECT_EQ(Lock->Declarations, nullptr);
}

// When the full type completes the incomplete one in the same region, the region holds the full
// type. The two tokens are crossed: the first token denotes the full type and the second the
// incomplete one. Both types are marked used, and Full_Type_Of leads from the partial to the full.
TEST_F(Type_Constructors, IncompleteTypeCompletedInTheSameRegion) {
  auto* Spec = Library_Package("Pack");
  Identifier* First = Ident("Node");
  Incomplete_Type* Partial = New_Incomplete_Type(First, Spec);
  Identifier* Second = Ident("Node");
  Record_Type* Full = New_Record_Type(Second, false, false, Spec, nullptr, List{});

  EXPECT_EQ(Find_Visible(Ident("Node"), Spec), Full);
  EXPECT_EQ(First->Data, Full);
  EXPECT_EQ(Second->Data, Partial);
  EXPECT_TRUE(Partial->Used);
  EXPECT_TRUE(Full->Used);
  EXPECT_EQ(Full_Type_Of(Partial), Full);

  // A second full declaration of a name that is not incomplete changes
  // nothing in the region; its token still denotes it.
  Identifier* Third = Ident("Node");
  // The region finds Full, which is not incomplete, so it keeps Full. Only the new token denotes
  // the new record, which stays unused.
  Record_Type* Again = New_Record_Type(Third, false, false, Spec, nullptr, List{});
  EXPECT_EQ(Find_Visible(Ident("Node"), Spec), Full);
  EXPECT_EQ(Third->Data, Again);
  EXPECT_FALSE(Again->Used);
}

// A private type completed in the private part crosses the tokens in the same way, and both views
// are marked used. Looked up from Spec the name gives the partial view, and from the private block
// it gives the full type. The two views are compatible.
TEST_F(Type_Constructors, PrivateTypeCompletedInThePrivatePart) {
  auto* Spec = Library_Package("Pack");
  Identifier* Partial_Name = Ident("Handle");
  Private_Type* Partial = New_Private_Type(Partial_Name, false, Spec, List{});
  Private_Block* Private_Part = New_Private_Block(Spec);
  Data_Type* Full = Integer_Named("Handle", Private_Part);
  Identifier* Full_Name = Full->Name;

  EXPECT_EQ(Partial_Name->Data, Full);
  EXPECT_EQ(Full_Name->Data, Partial);
  EXPECT_TRUE(Partial->Used);
  EXPECT_TRUE(To<Declaration_Type>(Full).Used);
  EXPECT_EQ(Find_Visible(Ident("Handle"), Spec), Partial) << "the visible part keeps the partial view";
  EXPECT_EQ(Find_Visible(Ident("Handle"), Private_Part), Full);
  EXPECT_TRUE(Is_Compatible(Partial, Full));

  // A private extension is completed the same way; an incomplete type is not.
  Data_Type* Root = New_Record_Type(Ident("Root"), false, true, Spec, nullptr, List{});
  Identifier* Extension_Name = Ident("Child");
  Data_Type* Extension = New_Private_Extension_Type(Extension_Name, false, Spec, Root);
  // A record of the same name, declared in the private part with Root as its parent, completes the
  // extension.
  Record_Type* Child = New_Record_Type(Ident("Child"), false, false, Private_Part, Root, List{});
  EXPECT_EQ(Extension_Name->Data, Child);
  EXPECT_EQ(Child->Name->Data, Extension);
  // So are the tagged and abstract forms of the two partial views.
  Data_Type* const Tagged_Forms[] = {New_Private_Type(Ident("Tagged_Handle"), true, Spec, List{}),
                                     New_Private_Extension_Type(Ident("Abstract_Child"), true, Spec, Root)};
  for (Data_Type* Tagged_Partial : Tagged_Forms) {
    SCOPED_TRACE(Tagged_Partial->Name->Image());
    Record_Type* Tagged_Full =
        New_Record_Type(Ident(Tagged_Partial->Name->Image()), false, true, Private_Part, Root, List{});
    EXPECT_EQ(Tagged_Partial->Name->Data, Tagged_Full);
    EXPECT_EQ(Tagged_Full->Name->Data, Tagged_Partial);
    EXPECT_TRUE(Tagged_Full->Used);
  }
  Identifier* Other = Ident("Other");
  // Other is an object, not a partial view, so a type of that name in the private part stays
  // separate and unused.
  New_Object(Other, Root, false, false, Spec);
  Data_Type* Not_Partial = New_Signed_Integer_Type(Ident("Other"), Private_Part);
  EXPECT_EQ(Not_Partial->Name->Data, Not_Partial);
  EXPECT_FALSE(To<Declaration_Type>(Not_Partial).Used);
}

// A full record declared in the body completes an incomplete type of the private part. Only the
// body's token is redirected to the partial view. The full type is not marked used, and
// Full_Type_Of finds it by name through Spec->Body, which is set before the record is declared.
TEST_F(Type_Constructors, IncompleteTypeOfAPrivatePartCompletedInTheBody) {
  auto* Spec = Library_Package("Pack");
  Private_Block* Private_Part = New_Private_Block(Spec);
  Identifier* Partial_Name = Ident("Cell");
  Incomplete_Type* Partial = New_Incomplete_Type(Partial_Name, Private_Part);
  Identifier* Other_Name = Ident("Link");
  Incomplete_Type* Other = New_Incomplete_Type(Other_Name, Private_Part);
  Package_Body* Body = Library_Body(Spec);
  Spec->Body = Body;

  Identifier* Full_Name = Ident("Cell");
  Record_Type* Full = New_Record_Type(Full_Name, false, false, Body, nullptr, List{});
  EXPECT_EQ(Full_Name->Data, Partial);
  EXPECT_TRUE(Partial->Used);
  EXPECT_EQ(Partial_Name->Data, Partial) << "the incomplete type's own token is not redirected";
  EXPECT_FALSE(Full->Used);
  EXPECT_EQ(Full_Type_Of(Partial), Full) << "found by name through the body";

  // Only a record type completes it this way.
  Identifier* Access_Name = Ident("Link");
  Data_Type* Integer = Integer_Named("Integer", Body);
  // An access type named Link does not complete the incomplete Link: its token denotes the access
  // type, and Other stays unused.
  Access_Type* Access = New_Access_Type(Access_Name, Body, Integer);
  EXPECT_EQ(Access_Name->Data, Access);
  EXPECT_FALSE(Other->Used);
}

// The mistakes that make cyclic type links, made through the constructors as
// the parser makes them: each walk answers "no type" with one log record.
TEST_F(Type_Constructors, CyclicMistakesAnswerWithOneRecord) {
  {
    // The subtype takes T's place in the region, so X gets a Sub_Type whose mark is the incomplete
    // T completed by that same subtype. Full_Type_Of goes round this loop, returns null and logs
    // one record.
    SCOPED_TRACE("type T; subtype T is T; X : T;");
    auto* Spec = Library_Package("Pack");
    Incomplete_Type* Incomplete = New_Incomplete_Type(Ident("T"), Spec);
    New_Sub_Type(Ident("T"), Spec, Incomplete, false);
    Identifier* X[] = {Ident("X")};
    New_Objects(X, Find_Inside(Ident("T"), Spec), false, false, Spec);
    Data_Type* X_Type = To<Object>(X[0]->Data).Type;
    ASSERT_TRUE(Is<Sub_Type>(X_Type));

    // The capture starts after the declarations, so only the walk's record is seen.
    Kit::Log_Capture Log;
    EXPECT_EQ(Full_Type_Of(X_Type), nullptr);
    EXPECT_THAT(Log.Records(), testing::ElementsAre("??? Full_Type_Of - type cycle at T"));
  }
  {
    SCOPED_TRACE("type T; type T is new T;");
    auto* Spec = Library_Package("Pack");
    Incomplete_Type* Incomplete = New_Incomplete_Type(Ident("T"), Spec);
    // The derived T completes the incomplete T and also has it as its parent. Derivation_Root_Of
    // goes round, returns null and logs one record.
    Derived_Type* Derived = New_Derived_Type(Ident("T"), Spec, Incomplete);
    ASSERT_NE(Derived, nullptr);
    EXPECT_EQ(Incomplete->Name->Data, Derived);

    Kit::Log_Capture Log;
    EXPECT_EQ(Derivation_Root_Of(Derived), nullptr);
    EXPECT_THAT(Log.Records(), testing::ElementsAre("??? Derivation_Root_Of - type cycle at T"));
  }
}

}  // namespace
}  // namespace Constructor_Test
