// Generic formal declarations: numbering, the two objects of a formal type,
// homograph formal subprograms, defaults and formal packages.
#include <functional>
#include <vector>

#include "constructors-fixture.hpp"

namespace Constructor_Test {
namespace {

// Each test gets a fresh library package Pack with an Integer type declared in it, and a formal
// block in Pack that holds the formals. Formal looks names up in that block.
class Formal_Constructors : public Constructors {
 protected:
  void SetUp() override {
    Constructors::SetUp();
    Spec = Library_Package("Pack");
    Integer = Integer_Named("Integer", Spec);
    Block = New_Formal_Block(Spec);
  }
  Data_Type* Formal(std::string_view Name) const { return Find_Visible(Ident(Name), Block); }
  std::int32_t Position_Of(std::string_view Name) const {
    return To<Formal_Declaration>(Formal(Name)).Position;
  }

  Library_Package_Specification* Spec = nullptr;
  Data_Type* Integer = nullptr;
  Formal_Block* Block = nullptr;
};

// One type, two objects and one subprogram are made in that order. The objects are numbered one by
// one, so positions run 1 to 4 and Count is 4.
TEST_F(Formal_Constructors, FormalsAreNumberedInTheOrderTheyAreMade) {
  New_Formal_Private_Type(Ident("T"), Block);
  Identifier* Objects[] = {Ident("A"), Ident("B")};
  New_Formal_Objects(Objects, Integer, true, Block);
  New_Formal_Subprogram(Ident("P"), nullptr, Profile_Of({}), Block);
  EXPECT_EQ(Position_Of("T"), 1);
  EXPECT_EQ(Position_Of("A"), 2);
  EXPECT_EQ(Position_Of("B"), 3);
  EXPECT_EQ(Position_Of("P"), 4);
  EXPECT_EQ(Block->Count, 4);

  // The objects' Data is the Formal_Object for that name. Its Entity is the given type, and the
  // true argument becomes Has_Default.
  const auto& A = To<Formal_Object>(Objects[0]->Data);
  EXPECT_EQ(A.Entity, Integer);
  EXPECT_TRUE(A.Has_Default);
  EXPECT_FALSE(A.Used);
  EXPECT_EQ(A.Parent, Block);

  // A formal that the region refuses (its name is taken) is numbered all
  // the same.
  Identifier* Clash = Ident("T");
  // The second T gets position 5 and raises Count to 5, yet lookup still finds the first T. The
  // numbering happens even when the region keeps the earlier formal.
  New_Formal_Discrete_Type(Clash, Block);
  EXPECT_EQ(To<Formal_Declaration>(Clash->Data).Position, 5);
  EXPECT_NE(Formal("T"), Clash->Data);
  EXPECT_EQ(Block->Count, 5);

  // Null names are refused before anything is numbered.
  Identifier* With_Hole[] = {Ident("C"), nullptr};
  // A null name in the array, a null name, a null block and null arguments all raise
  // Constraint_Error. Count stays 5 and C is not declared, so these checks run before any
  // numbering.
  EXPECT_THROW(New_Formal_Objects(With_Hole, Integer, false, Block), Constraint_Error);
  EXPECT_THROW(New_Formal_Private_Type(nullptr, Block), Constraint_Error);
  EXPECT_THROW(New_Formal_Private_Type(Ident("D"), nullptr), Constraint_Error);
  EXPECT_THROW(New_Formal_Subprogram(Ident("D"), nullptr, nullptr, nullptr), Constraint_Error);
  EXPECT_EQ(Block->Count, 5);
  EXPECT_EQ(Formal("C"), nullptr);
}

TEST_F(Formal_Constructors, AFormalTypeIsAFormalWrappingATypeObjectOfItsClass) {
  // Element is the designated type for the access formal, and Definition is the array definition
  // passed to the array formal.
  Data_Type* Element = New_Record_Type(Ident("Element"), false, false, Spec, nullptr, List{});
  Array_Definition* Definition = To_Function_Profile(Kit::List_Of({Integer}), New_Character_Type(Ident("Char"), Spec));
  // Each case makes one formal type. It also gives the class expected for the type object the
  // formal wraps and the Parent_Type expected for that object.
  struct Case {
    const char* Name;
    std::function<void(Identifier*)> Make;
    Class_Id Entity_Class;
    Data_Type* Parent_Type;
  } const Cases[] = {
      {"Discrete", [&](Identifier* N) { New_Formal_Discrete_Type(N, Block); }, Class_Id::Discrete_Type, nullptr},
      {"Signed", [&](Identifier* N) { New_Formal_Signed_Integer_Type(N, Block); }, Class_Id::Signed_Integer_Type, nullptr},
      {"Modular", [&](Identifier* N) { New_Formal_Modular_Type(N, Block); }, Class_Id::Modular_Integer_Type, nullptr},
      {"Float", [&](Identifier* N) { New_Formal_Floating_Point_Type(N, Block); }, Class_Id::Floating_Point_Type, nullptr},
      {"Fixed", [&](Identifier* N) { New_Formal_Fixed_Point_Type(N, Block); }, Class_Id::Fixed_Point_Type, nullptr},
      {"Decimal", [&](Identifier* N) { New_Formal_Decimal_Fixed_Point_Type(N, Block); }, Class_Id::Fixed_Point_Type, nullptr},
      {"Private", [&](Identifier* N) { New_Formal_Private_Type(N, Block); }, Class_Id::Private_Type, nullptr},
      {"Tagged", [&](Identifier* N) { New_Formal_Tagged_Or_Limited_Private_Type(N, Block); }, Class_Id::Private_Type, nullptr},
      {"Pointer", [&](Identifier* N) { New_Formal_Access_Type(N, Element, Block); }, Class_Id::Access_Type, Element},
      {"Vector", [&](Identifier* N) { New_Formal_Array_Type(N, Definition, Block); }, Class_Id::Array_Type, nullptr},
  };
  // Each case adds one formal to the fresh block, so the expected positions are 1 to 10 in table
  // order.
  std::int32_t Position = 0;
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    Identifier* Name = Ident(C.Name);
    C.Make(Name);
    auto* F = As<Formal_Type>(Name->Data);
    ASSERT_NE(F, nullptr);
    EXPECT_EQ(Formal(C.Name), F);
    EXPECT_EQ(F->Position, ++Position);
    EXPECT_FALSE(F->Used);
    EXPECT_EQ(F->Parent, Block);
    const auto& Type = To<Type_Declaration>(F->Entity);
    // Decimal yields a Fixed_Point_Type and Tagged a Private_Type, so several makers share one
    // class.
    EXPECT_EQ(Class_Of(&Type), C.Entity_Class);
    EXPECT_EQ(Type.Name, Name);
    EXPECT_EQ(Type.Parent, Block);
    // Only the access case has a Parent_Type, the designated Element. All the others have none.
    EXPECT_EQ(Type.Parent_Type, C.Parent_Type) << "no universal root for a formal type";
    EXPECT_FALSE(Type.Used);
  }
  EXPECT_EQ(To<Array_Type>(To<Formal_Type>(Formal("Vector")).Entity).Definition, Definition);
  // The Vector formal keeps the given definition, and the Tagged formal has no discriminants.
  EXPECT_EQ(To<Private_Type>(To<Formal_Type>(Formal("Tagged")).Entity).Discriminants.Count, 0);
}

TEST_F(Formal_Constructors, HomographFormalSubprogramsAreChainedNewestFirst) {
  Identifier* First = Ident("Image");
  // Two formals named Image with different parameter types. The second should not replace the
  // first but sit in front of it.
  New_Formal_Subprogram(First, nullptr, Profile_Of({{"X", Integer}}, Integer), Block);
  Identifier* Second = Ident("Image");
  New_Formal_Subprogram(Second, nullptr, Profile_Of({{"X", Root_Real_Type()}}, Integer), Block);
  auto* Newest = As<Formal_Subprogram>(Formal("Image"));
  ASSERT_NE(Newest, nullptr);
  EXPECT_EQ(Newest, Second->Data);
  EXPECT_EQ(Newest->Overload, First->Data);
  // A formal subprogram is its own Entity, unlike a formal type, which wraps a separate type
  // object.
  EXPECT_EQ(Newest->Entity, Newest);
  EXPECT_EQ(Newest->Position, 2);
  EXPECT_EQ(To<Formal_Subprogram>(First->Data).Position, 1);
  EXPECT_EQ(To<Formal_Subprogram>(First->Data).Overload, nullptr);

  // Another kind of formal keeps the name; the subprogram stays outside.
  New_Formal_Private_Type(Ident("Key"), Block);
  Identifier* Outside = Ident("Key");
  New_Formal_Subprogram(Outside, nullptr, Profile_Of({}), Block);
  EXPECT_TRUE(Is<Formal_Type>(Formal("Key")));
  EXPECT_EQ(To<Formal_Subprogram>(Outside->Data).Overload, nullptr);
  // Positions so far: the two Image formals are 1 and 2 and the type Key is 3, so the subprogram
  // Key is 4.
  EXPECT_EQ(To<Formal_Subprogram>(Outside->Data).Position, 4);
}

TEST_F(Formal_Constructors, AnUnresolvedDefaultDenotesTheFormalItself) {
  Identifier* Unresolved = Ident("Missing");
  Identifier* Name = Ident("Put");
  New_Formal_Subprogram(Name, Unresolved, Profile_Of({}), Block);
  // A default token with no Data is made to denote the formal being declared. The formal keeps the
  // token as its Default.
  EXPECT_EQ(Unresolved->Data, Name->Data);
  EXPECT_EQ(To<Formal_Subprogram>(Name->Data).Default, Unresolved);

  Identifier* Resolved = Ident("Integer");
  Resolved->Data = Integer;
  Identifier* Other = Ident("Get");
  // A default that already denotes something keeps its Data. The null profile is also accepted
  // here.
  New_Formal_Subprogram(Other, Resolved, nullptr, Block);
  EXPECT_EQ(Resolved->Data, Integer);
}

TEST_F(Formal_Constructors, AFormalPackageKeepsACopyOfItsActuals) {
  auto* Generic = Kit::Make<Generic_Package_Declaration>("G", Spec);
  Identifier* Boxed = Ident("Any");
  // A formal package without actuals has a null Actual_Part. It is its own Entity and takes
  // position 1 as the first formal in the block.
  New_Formal_Package(Boxed, Generic, nullptr, Block);
  const auto& Any = To<Formal_Package>(Boxed->Data);
  EXPECT_EQ(Any.Actual_Part, nullptr);
  EXPECT_EQ(Any.Generic, Generic);
  EXPECT_EQ(Any.Entity, &Any);
  EXPECT_EQ(Any.Position, 1);

  std::vector<Data_Type*> Temporary = {nullptr, Integer};
  // Given covers indices 1 to 2 over Temporary's storage, so Element(1) is Temporary[0] and
  // Element(2) is Temporary[1].
  Instance_Actuals Given{1, 2, Temporary.data()};
  Identifier* Named = Ident("Some");
  New_Formal_Package(Named, Generic, &Given, Block);
  // This change comes after the call. The kept actuals still give null at index 1, so the
  // constructor made its own copy and did not keep a pointer to Given.
  Temporary[0] = Integer;
  const Instance_Actuals* Kept = To<Formal_Package>(Named->Data).Actual_Part;
  ASSERT_NE(Kept, nullptr);
  EXPECT_NE(Kept, &Given);
  EXPECT_EQ(Kept->First, 1);
  EXPECT_EQ(Kept->Last, 2);
  EXPECT_EQ(Kept->Element(1), nullptr);
  EXPECT_EQ(Kept->Element(2), Integer);
  EXPECT_EQ(Formal("Some"), Named->Data);
}

}  // namespace
}  // namespace Constructor_Test
