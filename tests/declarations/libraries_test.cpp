// Library-unit objects: the two steps of making a unit with their trace
// records, parents found through the library, the placeholder unit, and the
// generic body check of a library subprogram body.
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "library-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;

// Standard, A and A.B are library package specifications, each with an entry of its own. They are
// registered in the fake library so that parent lookups by dotted name find them.
class Libraries : public Model {
 protected:
  void SetUp() override {
    Model::SetUp();
    Standard = Library_Unit<Library_Package_Specification>("Standard", nullptr, &Library);
    A = Library_Unit<Library_Package_Specification>("A", Standard, &Library);
    B = Library_Unit<Library_Package_Specification>("A.B", A, &Library);
  }

  Kit::Fake_Library Library;
  Library_Package_Specification *Standard, *A, *B;
};

TEST_F(Libraries, UnitsAreMadeThenCompletedWithOneTraceRecordEach) {
  Kit::Log_Capture Log;
  auto Name = Tokens("A.B.Leaf");
  auto* Entry = New_Entry("A.B.Leaf");
  Entry->Is_Private = true;
  // Making the unit looks up its parent by the name's prefix, A.B, and links the prefix tokens to
  // their units. The last token stays unlinked.
  Library_Package_Specification* Leaf = New_Library_Package_Specification(Name, Entry);
  EXPECT_EQ(Leaf->Parent, B);
  EXPECT_EQ(Leaf->Name, Name[2]);
  EXPECT_EQ(Library_Entry_Of(Leaf), Entry);
  // Whether the unit is a private child comes from the entry's flag set above.
  EXPECT_TRUE(Is_Private_Child(Leaf));
  EXPECT_FALSE(Leaf->Used);
  EXPECT_EQ(Denoted(Name[1]), B);
  EXPECT_EQ(Denoted(Name[0]), A);
  EXPECT_EQ(Denoted(Name[2]), nullptr) << "linked only when completed";
  // Only adding the unit links its own name token to it.
  Add_Library_Package_Specification(Leaf);
  EXPECT_EQ(Denoted(Name[2]), Leaf);

  auto* Body = New_Library_Package_Body(Tokens("A.B"), New_Entry("A.B"));
  // A body is marked used at once, unlike a specification.
  EXPECT_TRUE(Body->Used);
  Add_Library_Package_Body(Body);
  // Making a unit writes its full dotted name; adding it writes only the simple name.
  EXPECT_THAT(Log.Records(), ElementsAre("*** new Library_Package_Specification A.B.Leaf",
                                         "*** add Library_Package_Specification Leaf",
                                         "*** new Library_Package_Body A.B",
                                         "*** add Library_Package_Body B"));
}

TEST_F(Libraries, EveryKindStoresWhatItsHeaderGave) {
  // One formal block with no owner serves both generics below.
  Formal_Block* Formals = New_Formal_Block(nullptr);
  Profile* P = Kit::Profile_Of({});
  auto* Generic = New_Generic_Library_Package_Declaration(Tokens("G"), New_Entry("G"));
  Add_Generic_Library_Package_Declaration(Generic, Formals);
  EXPECT_EQ(Generic->Formal_Part, Formals);
  auto* Procedure = New_Library_Subprogram_Declaration(Tokens("Run"), New_Entry("Run"));
  Add_Library_Subprogram_Declaration(Procedure, P);
  EXPECT_EQ(Procedure->Profile, P);
  auto* Generic_Procedure =
      New_Generic_Library_Subprogram_Declaration(Tokens("Swap"), New_Entry("Swap"));
  Add_Generic_Library_Subprogram_Declaration(Generic_Procedure, Formals, P);
  EXPECT_EQ(Generic_Procedure->Formal_Part, Formals);
  EXPECT_EQ(Generic_Procedure->Profile, P);
  auto* Renaming = New_Library_Package_Renaming(Tokens("R"), New_Entry("R"));
  Add_Library_Package_Renaming(Renaming, A);
  EXPECT_EQ(Renaming->Renamed, A);
  auto* Generic_Renaming = New_Generic_Library_Package_Renaming(Tokens("GR"), New_Entry("GR"));
  Add_Generic_Library_Package_Renaming(Generic_Renaming, Generic);
  EXPECT_EQ(Generic_Renaming->Renamed, Generic);
  auto* Subprogram_Renaming =
      New_Generic_Library_Subprogram_Renaming(Tokens("SR"), New_Entry("SR"));
  Add_Generic_Library_Subprogram_Renaming(Subprogram_Renaming, Generic_Procedure);
  EXPECT_EQ(Subprogram_Renaming->Renamed, Generic_Procedure);
  // Each of these one-token names gets Standard as parent, has its name linked once added, and
  // starts unused.
  for (Unit_Type* U : std::initializer_list<Unit_Type*>{Generic, Procedure, Generic_Procedure,
                                                        Renaming, Generic_Renaming,
                                                        Subprogram_Renaming}) {
    EXPECT_EQ(U->Parent, Standard);
    EXPECT_EQ(U->Name->Data, U);
    EXPECT_FALSE(U->Used);
  }
  // A subprogram body, like a package body, starts used.
  EXPECT_TRUE(New_Library_Subprogram_Body(Tokens("Go"), New_Entry("Go"))->Used);
  // A placeholder made from an entry has neither name nor parent, and it shares the entry it was
  // made from.
  auto* Placeholder = New_Unknown_Library(Procedure->Library_Entry);
  EXPECT_EQ(Placeholder->Name, nullptr);
  EXPECT_EQ(Placeholder->Parent, nullptr);
  EXPECT_EQ(Library_Entry_Of(Placeholder), Procedure->Library_Entry);
  EXPECT_EQ(Kind_Of(Placeholder), 48);
}

TEST_F(Libraries, AnInstantiationNamedThroughAnotherInstanceTracesItAndCopiesItsActuals) {
  auto* Outer = New_Library_Package_Instantiation(Tokens("A.Outer"), New_Entry("A.Outer"));
  auto* Generic = Make<Generic_Package_Declaration>("G", Standard);
  // Inner is declared inside the library instantiation A.Outer, so its trace record names it
  // A.Outer.Inner.
  auto* Inner = Make<Package_Instantiation>("Inner", Outer);
  auto* Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type());
  std::vector<Data_Type*> Given{Integer, nullptr};
  Kit::Log_Capture Log;
  auto* Unit = New_Library_Package_Instantiation(Tokens("Leaf"), New_Entry("Leaf"));
  // Bounds 1 .. 2 over Given, whose second actual is missing.
  Add_Library_Package_Instantiation(Unit, Generic, Inner, {1, 2, Given.data()});
  // Given is overwritten after the call. The unit must not depend on it, and the expectations
  // below show it still holds Integer.
  Given[0] = nullptr;
  // Adding an instantiation named through another instance writes a third, indented record that
  // names that instance in full.
  EXPECT_THAT(Log.Records(), ElementsAre("*** new Library_Package_Instantiation Leaf",
                                         "*** add Library_Package_Instantiation Leaf",
                                         "        Parent Instantiation: A.Outer.Inner"));
  EXPECT_EQ(Unit->Generic, Generic);
  EXPECT_EQ(Unit->Through, Inner);
  ASSERT_EQ(Unit->Actuals->Length(), 2);
  EXPECT_EQ(Unit->Actuals->Element(1), Integer) << "the copy keeps the actuals given";
  EXPECT_EQ(Unit->Actuals->Element(2), nullptr);
}

TEST_F(Libraries, ParentsOfLibraryUnits) {
  // The unit Standard (exactly so spelt) has no parent; other spellings do.
  EXPECT_EQ(Parent_Unit_Of(Tokens("Standard")), nullptr);
  EXPECT_EQ(Parent_Unit_Of(Tokens("STANDARD")), Standard);
  EXPECT_EQ(Parent_Unit_Of(Tokens("standard")), Standard);
  // Any single name other than the exact spelling "Standard" gets the unit Standard as parent,
  // whatever its case.
  EXPECT_EQ(Parent_Unit_Of(Tokens("Main")), Standard);

  // A missing parent: the unit is still made, without parent, P unlinked.
  Kit::Log_Capture Log;
  auto Name = Tokens("P.Q");
  // P is not in the library. The body is still made, with no parent and no exception, and only its
  // creation record appears.
  auto* Orphan = New_Library_Package_Body(Name, New_Entry("P.Q"));
  EXPECT_EQ(Orphan->Parent, nullptr);
  EXPECT_EQ(Denoted(Name[0]), nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre("*** new Library_Package_Body P.Q"));

  // An ancestor the library has none of: the chain ends quietly, the tokens
  // before it unlinked.
  auto* Lone = Library_Unit<Library_Package_Specification>("M.N", nullptr, &Library);
  auto Under_Lone = Tokens("M.N.Leaf");
  EXPECT_EQ(New_Library_Package_Body(Under_Lone, New_Entry("M.N.Leaf"))->Parent, Lone);
  EXPECT_EQ(Denoted(Under_Lone[1]), Lone);
  EXPECT_EQ(Denoted(Under_Lone[0]), nullptr);

  // A placeholder on the chain (a file that held no unit): Unusable_Unit at
  // the token that names it, which stays unlinked; so for Standard, at the
  // unit's own name.
  auto* Unread = New_Unknown_Library(New_Entry("A.X"));
  // A placeholder stands in the library for A.X, and A.X.Y is a real unit under it.
  Library.Add("A.X", Unread);
  Library_Unit<Library_Package_Specification>("A.X.Y", Unread, &Library);
  // In both names X is the second token. For A.X.Leaf the placeholder is the direct parent; for
  // A.X.Y.Leaf it is met going up from Y. Either way, Unusable_Unit points at X's token.
  for (const char* Dotted : {"A.X.Leaf", "A.X.Y.Leaf"}) {
    const auto Name = Tokens(Dotted);
    const auto Placeholder_Token = Name[1];
    try {
      New_Library_Package_Specification(Name, New_Entry(Dotted));
      // Reached only if no exception was raised.
      ADD_FAILURE() << Dotted;
    } catch (const Unusable_Unit& X) {
      EXPECT_EQ(X.Where, Placeholder_Token) << Dotted;
    }
    EXPECT_EQ(Denoted(Placeholder_Token), nullptr) << Dotted;
  }
  // Standard itself is now a placeholder. Main's parent is Standard, which has no token in the
  // name, so the exception points at Main's own token.
  Library.Add("Standard", New_Unknown_Library(New_Entry("Standard")));
  const auto Main = Tokens("Main");
  try {
    Parent_Unit_Of(Main);
    ADD_FAILURE() << "Main";
  } catch (const Unusable_Unit& X) {
    EXPECT_EQ(X.Where, Main[0]);
  }
  // An empty name is refused with Constraint_Error.
  EXPECT_THROW(Parent_Unit_Of({}), Constraint_Error);
}

TEST_F(Libraries, ACompletingOperationGivenAnotherClassFailsAfterItsTraceRecord) {
  auto* Body = New_Library_Package_Body(Tokens("Q"), New_Entry("Q"));
  Kit::Log_Capture Log;
  // The trace record is written before the unit's class is checked, so the failing calls still
  // leave theirs. A null unit is traced with an empty name.
  EXPECT_THROW(Add_Library_Subprogram_Declaration(Body, Kit::Profile_Of({})), Constraint_Error);
  EXPECT_THROW(Add_Library_Package_Renaming(nullptr, A), Constraint_Error);
  EXPECT_THAT(Log.Records(), ElementsAre("*** add Library_Subprogram_Declaration Q",
                                         "*** add Library_Package_Renaming "));
  // The failed call did not link the body's name.
  EXPECT_EQ(Body->Name->Data, nullptr);
}

// generic type Item is private; procedure Swap (X, Y : in out Item);
// and its body, read without the formal types visible.
class Library_Generic_Bodies : public Libraries {
 protected:
  // Swap is a generic library procedure with one formal type, Item, and parameters X and Y of that
  // type.
  void SetUp() override {
    Libraries::SetUp();
    Generic = Make<Generic_Library_Subprogram_Declaration>("Swap", Standard);
    Generic->Formal_Part = New_Formal_Block(Generic);
    Item = Kit::Declare<Formal_Type>("Item", Generic->Formal_Part);
    Generic->Profile = Kit::Profile_Of({Param("X", Item), Param("Y", Item)});
  }

  // The body read from Text: its parameters named as written, of no type.
  Library_Subprogram_Body* Body_Of(std::string_view Text, std::initializer_list<const char*> Names) {
    // Source stays in the fixture so that tests can inspect its tokens after the call.
    Source = Kit::Lex(Text);
    auto* Body = New_Library_Subprogram_Body(std::vector<Ada_95::Token::Object*>{
                                                 Kit::Find_Identifier(Source, "Swap")},
                                             New_Entry("Swap"));
    // Points the body at the generic, which is what makes the body check run.
    Body->Specification = Generic;
    // Cleared so that each call's profile lists only its own parameters.
    Parameters.clear();
    for (const char* Name : Names) {
      Parameters.push_back(Make<Parameter>());
      // Each parameter is named by its identifier in the text and has no type, like a body read
      // without the formals visible.
      Parameters.back()->Name = Kit::Find_Identifier(Source, Name);
    }
    Body_Profile = Kit::Profile_Of({});
    Body_Profile->Count = static_cast<std::int32_t>(Parameters.size());
    // The profile's parameter array is reinterpreted over the Parameter pointers. It points into
    // Parameters, which must not grow afterwards.
    Body_Profile->Parameters = reinterpret_cast<Data_Type**>(Parameters.data());
    return Body;
  }

  Generic_Library_Subprogram_Declaration* Generic;
  Formal_Type* Item;
  Ada_95::Token::Token_List Source;
  std::vector<Parameter*> Parameters;
  Profile* Body_Profile = nullptr;
};

TEST_F(Library_Generic_Bodies, ParametersNamedAfterFormalTypesTakeTheGenericsTypes) {
  auto* Body = Body_Of("procedure Swap (X, Y : in out Item) is", {"X", "Y"});
  Add_Library_Subprogram_Body(Body, Body_Profile);
  EXPECT_EQ(Body->Name->Data, Body);
  // Names matching the generic's X and Y take Item, and the first Item mark in the text is linked
  // to it.
  EXPECT_EQ(Parameters[0]->Type, Item);
  EXPECT_EQ(Parameters[1]->Type, Item);
  EXPECT_EQ(Kit::Find_Identifier(Source, "Item")->Data, Item);
}

TEST_F(Library_Generic_Bodies, TheFirstMismatchingParameterNameStopsTheCheck) {
  // A differs from the generic's first parameter, X.
  auto* Body = Body_Of("procedure Swap (A : in out Item; Y : in out Item) is", {"A", "Y"});
  Add_Library_Subprogram_Body(Body, Body_Profile);
  EXPECT_EQ(Parameters[0]->Type, nullptr);
  EXPECT_EQ(Parameters[1]->Type, nullptr) << "nothing changes after the mismatch";
  // The second Item mark stays unlinked as well.
  EXPECT_EQ(Kit::Find_Identifier(Source, "Item", 2)->Data, nullptr);
}

TEST_F(Library_Generic_Bodies, AFunctionsUnresolvedResultMarkIsLinkedToTheGenericsResult) {
  Generic->Profile = Kit::Profile_Of({Param("X", Item)}, Item);
  auto* Body = Body_Of("function Swap (X : Item) return Item is", {"X"});
  Add_Library_Subprogram_Body(Body, Body_Profile);
  // For a function, the second Item token (the result mark) is linked to the generic's result
  // Item, but the body's profile keeps a null result.
  EXPECT_EQ(Parameters[0]->Type, Item);
  EXPECT_EQ(Kit::Find_Identifier(Source, "Item", 2)->Data, Item);
  EXPECT_EQ(Body_Profile->Result, nullptr);
}

// An access parameter takes the generic's access type, its mark the formal;
// after a mismatching parameter, or once the parser resolved the result, the
// result mark keeps what it had.
TEST_F(Library_Generic_Bodies, AccessParametersAndResultMarksAfterTheParameters) {
  // An access type to Item, standing for the generic's access parameter.
  auto* Access = Type<Access_Type>("", Item);
  auto* Other = Type<Private_Type>("Item", nullptr, Standard);  // another type of the name
  struct Case {
    const char* Text;
    const char* Parameter;
    Data::Profile* Generic_Profile;
    Data_Type* Body_Result;  // as the parser left it; also what its mark denotes
    Data_Type* Parameter_Type;
    Data_Type* First_Mark;
  };
  // An access parameter gets Access, and its mark gets Item. A mismatching name A sets nothing. A
  // result the parser already resolved to Other stays Other, in the mark and in the profile, while
  // X still gets Item.
  const Case Cases[] = {
      {"procedure Swap (X : access Item) is", "X", Kit::Profile_Of({Param("X", Access)}), nullptr,
       Access, Item},
      {"function Swap (A : Item) return Item is", "A", Kit::Profile_Of({Param("X", Item)}, Item),
       nullptr, nullptr, nullptr},
      {"function Swap (X : Item) return Item is", "X", Kit::Profile_Of({Param("X", Item)}, Item),
       Other, Item, Item},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Text);
    Generic->Profile = Each.Generic_Profile;
    auto* Body = Body_Of(Each.Text, {Each.Parameter});
    Body_Profile->Result = Each.Body_Result;
    // Only the function texts have a second Item. The parser's result is put on that mark before
    // the check.
    if (Identifier* Result_Mark = Kit::Find_Identifier(Source, "Item", 2)) {
      Result_Mark->Data = Each.Body_Result;
    }
    Add_Library_Subprogram_Body(Body, Body_Profile);
    EXPECT_EQ(Parameters[0]->Type, Each.Parameter_Type);
    EXPECT_EQ(Kit::Find_Identifier(Source, "Item")->Data, Each.First_Mark);
    if (Identifier* Result_Mark = Kit::Find_Identifier(Source, "Item", 2)) {
      EXPECT_EQ(Result_Mark->Data, Each.Body_Result);
      EXPECT_EQ(Body_Profile->Result, Each.Body_Result);
    }
  }
}

TEST_F(Library_Generic_Bodies, ABodyOfAnOrdinarySubprogramIsNotChecked) {
  // With Generic null, Body_Of leaves no generic behind. The specification is then replaced by an
  // ordinary declaration.
  Generic = nullptr;
  auto* Body = Body_Of("procedure Swap (X, Y : in out Item) is", {"X", "Y"});
  Body->Specification = Make<Subprogram_Declaration>("Swap", Standard);
  Add_Library_Subprogram_Body(Body, Body_Profile);
  // Only bodies of generic declarations are checked.
  EXPECT_EQ(Parameters[0]->Type, nullptr);
}

}  // namespace
}  // namespace Model_Test
