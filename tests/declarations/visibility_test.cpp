// Visibility through with clauses: which with clause a name resolves through
// (and is marked used), selectors of expanded names, expanded names of
// declarations and dependencies between units.
#include <gmock/gmock.h>

#include "declarations/ada_95-token-data.hpp"
#include "library-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;

class Visibility : public Library_Model {
 protected:
  void SetUp() override {
    Library_Model::SetUp();
    P = Spec("P", Standard);
    Q = Spec("P.Q", P);
  }

  Library_Package_Specification *P, *Q;
};

TEST_F(Visibility, ABodyResolvesThroughItsSpecificationsWithClause) {
  auto* S = Spec("S", Standard);
  auto Names = Tokens("P");
  Import(Names, S);
  auto* Written = &To<With_Declaration>(Denoted(Names[0]));
  auto* Body = Library_Unit<Library_Package_Body>("S", Standard);
  Body->Library_Entry->Node = S->Library_Entry->Node;
  Prepare_Context(Body);

  Identifier* Use = Id("p");
  EXPECT_EQ(Resolve_With(Context_Of(Body), 1, Use), Written);
  EXPECT_EQ(Use->Data, Written);
  EXPECT_TRUE(Written->Used);
  EXPECT_FALSE(To<With_Declaration>(Context_Of(Body)->Level(1).Withs->Declaration).Used)
      << "the copy stays unmarked";

  EXPECT_EQ(Resolve_With(Context_Of(Body), 1, Id("Other")), nullptr);
  EXPECT_EQ(Resolve_With(Context_Of(Body), 7, Id("P")), nullptr);
  EXPECT_EQ(Resolve_With(nullptr, 1, Id("P")), nullptr);
  EXPECT_EQ(Resolve_Child_With(nullptr, Id("P")), nullptr);
}

TEST_F(Visibility, AChildUnitSelectorIsFoundUnderItsPrefixUnit) {
  // In a root unit with'ing Ada.Text_IO: under the With_Declaration of Ada.
  auto* Main = Spec("Main", Standard);
  Import(Tokens("Ada.Text_IO"), Main);
  Identifier* Selector = Id("Text_IO");
  With_Declaration* Found = Declaration_From(Context_Of(Main), Ada, Selector);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(Found->Unit, Text_IO);
  EXPECT_EQ(Selector->Data, Found);
  EXPECT_TRUE(Found->Used);

  // In a child of Ada with'ing Text_IO: at the level whose unit is Ada.
  auto* Foo = Spec("Ada.Foo", Ada);
  Import(Tokens("Ada.Text_IO"), Foo);
  Identifier* Again = Id("Text_IO");
  Found = Declaration_From(Context_Of(Foo), Ada, Again);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(Found->Parent, Foo);
  EXPECT_EQ(Found->Unit, Text_IO);

  EXPECT_EQ(Declaration_From(Context_Of(Main), P, Id("Q")), nullptr);
  EXPECT_EQ(Declaration_From(nullptr, Ada, Id("Text_IO")), nullptr);
}

TEST_F(Visibility, SelectorsOfExpandedNames) {
  auto* Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type(), P);
  Add_Declaration(P, Integer);
  auto* Put = Kit::Declare<Subprogram_Declaration>("Put", P);  // the region's entry
  auto* Put_2 = Make<Subprogram_Declaration>("Put", P);
  auto* Put_3 = Make<Subprogram_Declaration>("Put", P);
  Put->Overload = Put_2;
  Put_2->Overload = Put_3;
  auto* Main = Spec("Main", Standard);

  List Prefixes = Kit::List_Of({P});
  Identifier* Name = Id("Put");
  EXPECT_EQ(Resolve_Selected_Name(Prefixes, Context_Of(Main), Name), Put);
  EXPECT_EQ(Name->Data, nullptr) << "the caller chooses among the homographs";
  EXPECT_FALSE(Put->Used);

  Name = Id("Integer");
  EXPECT_EQ(Resolve_Selected_Name(Prefixes, Context_Of(Main), Name), Integer);
  EXPECT_EQ(Name->Data, Integer);
  EXPECT_TRUE(Integer->Used);

  // A package seen through an instance view: the type inside the generic.
  auto* Generic = Make<Generic_Package_Declaration>("G", Standard);
  auto* Element = Kit::Declare<Private_Type>("Element", Generic);
  auto* View = Make<Instantiated_Item>("I");
  View->Item = Generic;
  List Through_View = Kit::List_Of({View});
  Name = Id("Element");
  EXPECT_EQ(Resolve_Selected_Name(Through_View, nullptr, Name), Element);
  EXPECT_EQ(Name->Data, Element);
  EXPECT_TRUE(Element->Used);

  // An instance view of a generic subprogram first ends the search.
  auto* Subprogram_View = Make<Instantiated_Item>("Swap");
  Subprogram_View->Item = Make<Generic_Subprogram_Declaration>("Swap", Standard);
  List Mixed = Kit::List_Of({Subprogram_View, P});
  EXPECT_EQ(Resolve_Selected_Name(Mixed, nullptr, Id("Integer")), nullptr);

  // The second prefix is tried when the first has nothing.
  List Two = Kit::List_Of({Ada, P});
  EXPECT_EQ(Resolve_Selected_Name(Two, nullptr, Id("Integer")), Integer);

  List Not_A_Unit = Kit::List_Of({Integer});
  EXPECT_THROW(Resolve_Selected_Name(Not_A_Unit, nullptr, Id("X")), Constraint_Error);
}

TEST_F(Visibility, AChildUnitOfALibraryPackagePrefixMarksTheWithClausesButLinksNoOtherUnitsToken) {
  auto* Main = Spec("Main", Standard);
  Import(Tokens("P.Q"), Main);
  Import(Tokens("Ada.Text_IO"), Main);
  const Context* Table = Context_Of(Main);

  List Prefixes = Kit::List_Of({P});
  Identifier* Name = Id("Q");
  Data_Type* Found = Resolve_Selected_Name(Prefixes, Table, Name);
  ASSERT_TRUE(Is<With_Declaration>(Found));
  EXPECT_EQ(To<With_Declaration>(Found).Unit, Q);
  EXPECT_EQ(Name->Data, Found);
  EXPECT_EQ(P->Name->Data, P) << "the package's defining name keeps denoting it";
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "Ada(Text_IO) P*(Q*)");
  EXPECT_TRUE(To<With_Declaration>(Found).Used);

  // A child prefix: found under its parent's with clause.
  auto* Deeper = Spec("Ada.Text_IO.Deeper", Text_IO);
  Import(Tokens("Ada.Text_IO.Deeper"), Main);
  List Child_Prefix = Kit::List_Of({Text_IO});
  Found = Resolve_Selected_Name(Child_Prefix, Table, Id("Deeper"));
  ASSERT_TRUE(Is<With_Declaration>(Found));
  EXPECT_EQ(To<With_Declaration>(Found).Unit, Deeper);
  EXPECT_EQ(Text_IO->Name->Data, Text_IO);
  EXPECT_EQ(Ada->Name->Data, Ada);
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "Ada*(Text_IO*(Deeper*)) P*(Q*)");
}

TEST_F(Visibility, ExpandedNamesRunFromStandard) {
  auto* Proc = Kit::Declare<Subprogram_Declaration>("Proc", P);
  auto Names = Expanded_Name_Of(Proc);
  ASSERT_EQ(Names.size(), 3u);
  EXPECT_EQ(Names[0], Standard->Name);
  EXPECT_EQ(Names[1], P->Name);
  EXPECT_EQ(Names[2], Proc->Name);
  EXPECT_THAT(Expanded_Name_Of(New_Block(nullptr, P)),
              ElementsAre(Standard->Name, P->Name, nullptr));
  EXPECT_TRUE(Expanded_Name_Of(nullptr).empty());
}

TEST_F(Visibility, UnitsImportTheirParentsAndTheirDependencies) {
  EXPECT_TRUE(Is_Imported(P, Q)) << "through the parent, with no with clauses";
  EXPECT_FALSE(Is_Imported(Ada, Q));
  auto* Main = Spec("Main", Standard);
  Import(Tokens("Ada.Text_IO"), Main);
  EXPECT_TRUE(Is_Imported(Ada, Main));
  EXPECT_TRUE(Is_Imported(Text_IO, Main));
  EXPECT_FALSE(Is_Imported(P, Main));

  auto* Body = Library_Unit<Library_Package_Body>("Main", Standard);
  Body->Library_Entry->Node = Main->Library_Entry->Node;
  Prepare_Context(Body);
  EXPECT_TRUE(Is_Imported(Text_IO, Body)) << "the specification's dependencies";
  EXPECT_FALSE(Is_Imported(Main, Body)) << "a body does not import its own specification";
  EXPECT_THROW(Is_Imported(P, nullptr), Constraint_Error);
  EXPECT_THROW(Is_Imported(Ada, New_Package_Specification(Id("Nested"), Main)), Constraint_Error)
      << "a unit that is no library unit has no dependencies";
}

}  // namespace
}  // namespace Model_Test

namespace Model_Test {
namespace {

// Each unit in a bucket of its own, as the library keeps them: after a
// unit's bucket is freed, the tokens of the other units denote nothing of
// it. (Run under the sanitizers, a token left pointing into the freed
// bucket is a use after free.)
class Unit_Storage : public Visibility {
 protected:
  // Makes a bucket current for the next unit; its tokens are recorded.
  Storage::Bucket Begin_Unit() {
    Storage::Bucket B = Pools::New_Bucket();
    Pools::Set_Current_Bucket(B);
    return B;
  }
  void Free(Storage::Bucket B) {
    Pools::Use_Default_Bucket();
    Pools::Free_Bucket(B);
  }
  static void Expect_Safe(const std::vector<Identifier*>& Tokens) {
    for (Identifier* T : Tokens) {
      if (T->Data != nullptr) {
        EXPECT_NE(Kind_Of(T->Data), 49) << T->Image() << " denotes a with clause of another unit";
      }
    }
  }
};

TEST_F(Unit_Storage, NoTokenOfAnotherUnitDenotesTheWithClausesOfAFreedUnit) {
  const std::vector<Identifier*> Kept{Standard->Name, Ada->Name, Text_IO->Name, P->Name, Q->Name};

  // A unit M with'ing P.Q names P.Q: P's defining name is the key.
  Storage::Bucket M_Bucket = Begin_Unit();
  auto* M = Spec("M", Standard);
  Import(Tokens("P.Q"), M);
  List Prefixes = Kit::List_Of({P});
  ASSERT_TRUE(Is<With_Declaration>(Resolve_Selected_Name(Prefixes, Context_Of(M), Id("Q"))));
  Free(M_Bucket);
  Expect_Safe(Kept);

  // The body of S, S with'ing P: the with clause reached is S's, in S's
  // bucket; S and its body then go.
  Storage::Bucket S_Bucket = Begin_Unit();
  auto* S = Spec("S", Standard);
  Import(Tokens("P.Q"), S);
  Storage::Bucket Body_Bucket = Begin_Unit();
  auto* Body = Library_Unit<Library_Package_Body>("S", Standard);
  Body->Library_Entry->Node = S->Library_Entry->Node;
  Prepare_Context(Body);
  List From_Body = Kit::List_Of({Q});
  Resolve_Selected_Name(From_Body, Context_Of(Body), Id("Missing"));
  List Parent_Prefix = Kit::List_Of({P});
  ASSERT_TRUE(Is<With_Declaration>(Resolve_Selected_Name(Parent_Prefix, Context_Of(Body), Id("Q"))));
  Free(Body_Bucket);
  Free(S_Bucket);
  Expect_Safe(Kept);
  EXPECT_EQ(P->Name->Data, P);
  EXPECT_EQ(Q->Name->Data, Q);
}

}  // namespace
}  // namespace Model_Test
