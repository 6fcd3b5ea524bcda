// With-clause contexts, imports and use clauses, over units answered by the
// fake unit library:
//
//   package Standard;  package Ada;  package Ada.Text_IO;  package A;
//   package A.B;  package A.C;  (each with its context prepared)
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "declarations/ada_95-token-data.hpp"
#include "library-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;

// Each test starts with the library model plus packages A, A.B and A.C. They are made in SetUp
// with A first, because A is the parent the two children are declared under.
class Contexts : public Library_Model {
 protected:
  void SetUp() override {
    Library_Model::SetUp();
    A = Spec("A", Standard);
    B = Spec("A.B", A);
    C = Spec("A.C", A);
  }

  // Import of a dotted name; its tokens are returned.
  std::vector<Ada_95::Token::Object*> With(std::string_view Name, Unit_Type* Unit) {
    // The dotted name is split into one token per component. Import then resolves the tokens in
    // Unit's context, and they are returned so a test can check what each token denotes.
    auto Names = Tokens(Name);
    Import(Names, Unit);
    return Names;
  }

  // Collects the expanded name of every node in the unit's Depends_On tree. It uses an explicit
  // stack, skips null children, and sorts the result so the expected lists do not depend on the
  // tree's shape.
  static std::vector<std::string> Dependencies(const Data_Type* Unit) {
    std::vector<std::string> Names;
    std::vector<Unit_Trees::Node*> Pending{Library_Entry_Of(Unit)->Depends_On};
    while (!Pending.empty()) {
      Unit_Trees::Node* N = Pending.back();
      Pending.pop_back();
      if (N != nullptr) {
        Names.push_back(Compound_Names::Expanded_Image_Of(N->Element.Unit_Name, '.'));
        Pending.push_back(N->Left);
        Pending.push_back(N->Right);
      }
    }
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  Library_Package_Specification *A, *B, *C;
};

TEST_F(Contexts, TablesHaveOneLevelPerUnitOfTheParentChain) {
  auto* P = Spec("P", Standard);
  const Context* Table = Context_Of(P);
  // A root unit has two levels: Standard at level 1 and the unit itself at level 2. A.B has three
  // levels (Standard, A, A.B), and asking P's table for level 3 raises Constraint_Error.
  ASSERT_EQ(Table->Depth, 2);
  EXPECT_EQ(Table->Level(1).Unit, Standard);
  EXPECT_EQ(Table->Level(2).Unit, P);
  EXPECT_EQ(Table->Level(2).Withs, nullptr);
  EXPECT_EQ(Context_Of(Standard)->Depth, 1);
  EXPECT_EQ(Context_Of(B)->Depth, 3);
  EXPECT_EQ(Library_Entry_Of(P)->Node->Unit, P);
  EXPECT_THROW(Context_Of(P)->Level(3), Constraint_Error);
}

TEST_F(Contexts, AWithClauseOfARootUnitRecordsEveryPrefix) {
  auto* P = Spec("P", Standard);
  // Names[0] is the token for Ada and Names[1] the token for Text_IO. Each is expected to denote
  // its own With_Declaration.
  auto Names = With("Ada.Text_IO", P);
  const Context* Table = Context_Of(P);
  // The whole clause is recorded at level 1 (Standard's level), with Text_IO nested under the Ada
  // entry.
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "Ada(Text_IO)");
  auto& Ada_With = To<With_Declaration>(Denoted(Names[0]));
  auto& Text_IO_With = To<With_Declaration>(Denoted(Names[1]));
  EXPECT_EQ(Ada_With.Unit, Ada);
  EXPECT_EQ(Text_IO_With.Unit, Text_IO);
  EXPECT_EQ(Ada_With.Parent, P);
  // Importing alone leaves both with declarations unused.
  EXPECT_FALSE(Ada_With.Used || Text_IO_With.Used);
  EXPECT_THAT(Dependencies(P), ElementsAre("Ada", "Ada.Text_IO"));
}

TEST_F(Contexts, AWithClauseOfAChildUnitStartsBelowItsAncestor) {
  auto* Foo = Spec("Ada.Foo", Ada);
  auto Names = With("Ada.Text_IO", Foo);
  const Context* Table = Context_Of(Foo);
  // For a child of Ada, the prefix names an ancestor already in the context. Its token denotes the
  // unit Ada itself, level 1 gains nothing, and only Text_IO is recorded at level 2.
  EXPECT_EQ(Denoted(Names[0]), Ada) << "an ancestor's name denotes the unit";
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "");
  EXPECT_EQ(Withs_Image(Table->Level(2).Withs), "Text_IO");
  EXPECT_EQ(To<With_Declaration>(Denoted(Names[1])).Unit, Text_IO);
  EXPECT_THAT(Dependencies(Foo), ElementsAre("Ada", "Ada.Text_IO"));
}

TEST_F(Contexts, ASharedPrefixBelongsToTheLastClauseThatNamesIt) {
  auto* P = Spec("P", Standard);
  auto First = With("A.B", P);
  auto Second = With("A.C", P);
  // Both clauses share one entry for A, with B and C under it.
  EXPECT_EQ(Withs_Image(Context_Of(P)->Level(1).Withs), "A(B C)");
  auto& A_With = To<With_Declaration>(Denoted(First[0]));
  // The shared entry keeps a single declaration. Its Name is the token from the later clause,
  // while the earlier token still denotes that declaration.
  EXPECT_EQ(A_With.Name, Second[0]);
  EXPECT_EQ(Denoted(Second[0]), A) << "the later prefix token denotes the unit";
  EXPECT_EQ(To<With_Declaration>(Denoted(Second[1])).Unit, C);
  EXPECT_THAT(Dependencies(P), ElementsAre("A", "A.B", "A.C"));
}

TEST_F(Contexts, TheSameUnitWithedTwiceGetsASecondDeclarationOutsideTheTree) {
  auto* P = Spec("P", Standard);
  auto First = With("A", P);
  auto Second = With("A", P);
  // With "A" twice, the level-1 tree keeps only the declaration made for the first clause.
  Declaration_Trees::Tree Roots = Context_Of(P)->Level(1).Withs;
  EXPECT_EQ(Withs_Image(Roots), "A");
  EXPECT_EQ(Roots->Declaration, Denoted(First[0]));
  // The second clause still gets its own With_Declaration for A. That declaration is not the
  // tree's node, so it is kept outside the tree.
  auto& Other = To<With_Declaration>(Denoted(Second[0]));
  EXPECT_NE(&Other, Roots->Declaration);
  EXPECT_EQ(Other.Unit, A);
}

TEST_F(Contexts, AMissingUnitRecordsNothingAndTheNextClauseIsDone) {
  auto* P = Spec("P", Standard);
  auto Missing = With("Missing.Unit", P);
  auto Next = With("A", P);
  EXPECT_EQ(Denoted(Missing[0]), nullptr);
  EXPECT_EQ(Denoted(Missing[1]), nullptr);
  EXPECT_EQ(Withs_Image(Context_Of(P)->Level(1).Withs), "A");
  EXPECT_EQ(To<With_Declaration>(Denoted(Next[0])).Unit, A);
  // The library is asked once, for "Missing". The clause stops at the first component that is not
  // found, so "Missing.Unit" is never asked for and both tokens stay unresolved.
  EXPECT_EQ(Library.Calls("Missing"), 1);
  EXPECT_EQ(Library.Calls("Missing.Unit"), 0);

  // Here A is found but A.Gone is not. A.Gone gets no declaration and is not added to the
  // dependencies, which still hold only A.
  auto Partly = With("A.Gone", P);
  EXPECT_EQ(Denoted(Partly[1]), nullptr);
  EXPECT_THAT(Dependencies(P), ElementsAre("A"));
}

TEST_F(Contexts, ChildUnitsInheritCopiesOfTheirAncestorsWithClauses) {
  With("Ada.Text_IO", A);
  const Context* Table = Context_Of(Spec("A.D", A));
  // A's with clause on Ada.Text_IO appears at level 1 of the new child A.D, in the form
  // Withs_Image gives for copied entries. Level 2 holds A itself.
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "Ada^(Text_IO^)");
  EXPECT_EQ(Table->Level(2).Unit, A);
}

TEST_F(Contexts, AnInheritedWithTreeIsTheParentsTreeNodeForNode) {
  // Makes 100 root packages and has A with each one, so the copied with tree has many nodes.
  for (int I = 0; I < 100; ++I) {
    const std::string Name = "P_" + std::to_string(I);
    Spec(Name, Standard);
    With(Name, A);
  }
  const Declaration_Trees::Tree Source = Context_Of(A)->Level(1).Withs;
  const Declaration_Trees::Tree Copy = Context_Of(Spec("A.D", A))->Level(1).Withs;
  // Preorder: each node's key, height and the declaration it stands for.
  auto Shape = [](Declaration_Trees::Tree Root, bool Copies) {
    std::vector<std::tuple<std::int32_t, std::int32_t, const Data_Type*>> Nodes;
    Visit_In_Preorder(Root, 0, [&](const Declaration_Trees::Node& N, int) {
      const auto& W = To<With_Declaration>(N.Declaration);
      Nodes.emplace_back(N.Key, N.Height, Copies ? W.Copied_From : &W);
      return std::pair{0, 0};
    });
    return Nodes;
  };
  // Equal lists mean the copy has the same shape as the source, with the same keys and heights,
  // and each node corresponds to the source node at the same position.
  EXPECT_EQ(Shape(Copy, true), Shape(Source, false));
  EXPECT_EQ(Shape(Copy, true).size(), 100U);
}

// A body whose specification is loaded through the library while the body's
// context is prepared.
class Lazy_Library : public Kit::Fake_Library {
 public:
  std::function<Unit_Type*()> Load;
  int Loads = 0;
  // Asks the fake library first. Load runs only when that lookup finds nothing and Load is set,
  // and each such load is counted.
  Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) override {
    Unit_Type* Unit = Kit::Fake_Library::Spec_Unit_For(Name);
    if (Unit == nullptr && Load) {
      ++Loads;
      Unit = Load();
    }
    return Unit;
  }
};

TEST_F(Contexts, ABodyLoadsItsSpecificationAndInheritsItsContext) {
  Lazy_Library Lazy;
  // P is not added to Lazy, so looking up the body's specification finds nothing and falls through
  // to Load.
  Lazy.Add("Standard", Standard);
  Lazy.Add("Ada", Ada);
  Lazy.Add("Ada.Text_IO", Text_IO);
  Lazy.Add("A", A);
  auto* Body = Library_Unit<Library_Package_Body>("P", Standard);
  Library_Package_Specification* P = nullptr;
  // Load makes P and gives it the body's library node, since one node serves each unit name. It
  // then prepares P's context, adds the with clause and the use of A, all before returning, so the
  // body can inherit them.
  Lazy.Load = [&]() -> Unit_Type* {
    P = Library_Unit<Library_Package_Specification>("P", Standard);
    P->Library_Entry->Node = Body->Library_Entry->Node;  // one node per unit name
    Prepare_Context(P);
    With("Ada.Text_IO", P);
    Use_Package(A, P);
    return P;
  };
  // Preparing the body's context is expected to load the specification exactly once and to link
  // the specification and the body in both directions.
  Prepare_Context(Body);
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(Lazy.Loads, 1);
  EXPECT_EQ(Body->Specification, P);
  EXPECT_EQ(P->Body, Body);
  // Once the specification is linked, the shared library node holds the specification rather than
  // the body.
  EXPECT_EQ(Body->Library_Entry->Node->Unit, P);
  EXPECT_THAT(Dependencies(Body), ElementsAre("Ada", "Ada.Text_IO"));
  const Context* Table = Context_Of(Body);
  EXPECT_EQ(Table->Level(2).Unit, Body);
  EXPECT_EQ(Withs_Image(Table->Level(1).Withs), "Ada^(Text_IO^)");
  // The body's level-1 with declaration is a copy whose Copied_From is P's own level-1
  // declaration.
  EXPECT_EQ(To<With_Declaration>(Table->Level(1).Withs->Declaration).Copied_From,
            Context_Of(P)->Level(1).Withs->Declaration);
  // The use of A made in the specification also appears in the body's Uses.
  ASSERT_NE(Body->Uses, nullptr);
  EXPECT_THAT(List::To_Array(*Body->Uses), ElementsAre(A));

  // Prepared again (the body analysed again): the node holds the specification.
  Prepare_Context(Body);
  EXPECT_EQ(Lazy.Loads, 1);
}

TEST_F(Contexts, ABodyWithoutSpecificationStandsAlone) {
  auto* Body = Library_Unit<Library_Package_Body>("Main", Standard);
  Prepare_Context(Body);
  // Without a specification the body stays unlinked, the node holds the body, and the body has two
  // context levels like any root unit.
  EXPECT_EQ(Body->Specification, nullptr);
  EXPECT_EQ(Body->Library_Entry->Node->Unit, Body);
  EXPECT_EQ(Context_Of(Body)->Depth, 2);
}

// The order is reversed: the body is prepared first, and the declaration made later shares the
// body's node. Preparing the declaration links both ways and makes the node hold the declaration.
TEST_F(Contexts, ASpecificationMadeAfterItsBodyIsLinkedToIt) {
  auto* Body = Library_Unit<Library_Subprogram_Body>("Run", Standard);
  Prepare_Context(Body);
  auto* Decl = Library_Unit<Library_Subprogram_Declaration>("Run", Standard);
  Decl->Library_Entry->Node = Body->Library_Entry->Node;
  Prepare_Context(Decl);
  EXPECT_EQ(Decl->Body, Body);
  EXPECT_EQ(Body->Specification, Decl);
  EXPECT_EQ(Decl->Library_Entry->Node->Unit, Decl);
}

TEST_F(Contexts, FailuresEndTheAnalysisBeforeTheNodeChanges) {
  // A body whose "specification" is a placeholder unit, and a child of a
  // unit without a context: Unusable_Unit at the unit's name (its dotted
  // name is in no token list here).
  auto* Placeholder = Library_Unit<Unknown_Library>("Odd", Standard, &Library);
  // The body Odd has a placeholder Unknown_Library as its specification, and Odd.Child has that
  // placeholder as its parent.
  auto* Body = Library_Unit<Library_Package_Body>("Odd", Standard);
  auto* Child = Library_Unit<Library_Package_Specification>("Odd.Child", Placeholder);
  for (Unit_Type* U : std::initializer_list<Unit_Type*>{Body, Child}) {
    try {
      Prepare_Context(U);
      ADD_FAILURE() << (U == Body ? "the body" : "the child");
    } catch (const Unusable_Unit& X) {
      // The error is reported at the unit's own name token.
      EXPECT_EQ(X.Where, U->Name);
    }
    // After the error the library node still holds no unit, so nothing was recorded before the
    // failure.
    EXPECT_EQ(Library_Entry_Of(U)->Node->Unit, nullptr);
  }
  // A with clause before the context; a unit that is no library unit.
  auto* Unprepared = Library_Unit<Library_Package_Specification>("Q", Standard);
  // Import on a unit whose context was never prepared raises Constraint_Error. Preparing a package
  // that is not a library unit raises it too.
  EXPECT_THROW(Import(Tokens("A"), Unprepared), Constraint_Error);
  EXPECT_THROW(Prepare_Context(Make<Package_Specification>("Nested", Standard)), Constraint_Error);
}

// Adds Integer and Float to Standard, and gives Ada.Text_IO two Put procedures, function F, object
// Count, and Hidden inside a private block. The use tests can then tell subprograms, objects and
// private declarations apart.
class Use_Clauses : public Contexts {
 protected:
  void SetUp() override {
    Contexts::SetUp();
    Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type(), Standard);
    Float = Type<Floating_Point_Type>("Float", Root_Real_Type(), Standard);
    Library_Package_Specification* Spec = Text_IO;
    New_Subprogram_Declaration(Id("Put"), Spec, Kit::Profile_Of({Param("X", Integer)}));
    New_Subprogram_Declaration(Id("Put"), Spec, Kit::Profile_Of({Param("X", Float)}));
    New_Subprogram_Declaration(Id("F"), Spec, Kit::Profile_Of({}, Integer));
    New_Object(Id("Count"), Integer, false, false, Spec);
    New_Subprogram_Declaration(Id("Hidden"), New_Private_Block(Spec), nullptr);
  }
  Type_Declaration *Integer, *Float;
};

TEST_F(Use_Clauses, EachVisibleSubprogramGetsAViewInTheUnit) {
  auto* Body = Library_Unit<Library_Package_Body>("Main", Standard);
  Prepare_Context(Body);
  Use_Package(Text_IO, Body);
  // Three views: both Put, chained, and F.
  int Views = 0;
  std::vector<Declaration_Trees::Node*> Pending{Body->Declarations};
  while (!Pending.empty()) {
    Declaration_Trees::Node* N = Pending.back();
    Pending.pop_back();
    if (N != nullptr) {
      for (Data_Type* X = N->Declaration; Is<Used_Subprogram>(X);
           X = Overload_Of(X)) {
        ++Views;
      }
      Pending.push_back(N->Left);
      Pending.push_back(N->Right);
    }
  }
  Data_Type* Put = Find_Inside(Id("Put"), Body);
  ASSERT_TRUE(Is<Used_Subprogram>(Put));
  // A view made through a package has no Instance.
  EXPECT_EQ(static_cast<Used_Subprogram*>(Put)->Instance, nullptr) << "a package's views go through no instance";
  EXPECT_TRUE(Is<Used_Subprogram>(Overload_Of(Put)));
  EXPECT_TRUE(Is<Used_Subprogram>(Find_Inside(Id("F"), Body)));
  EXPECT_EQ(Find_Inside(Id("Count"), Body), nullptr) << "only subprograms";
  EXPECT_EQ(Find_Inside(Id("Hidden"), Body), nullptr) << "not the private part";
  // Three views: the two Puts and F. Count is an object and Hidden is private, so neither gets a
  // view.
  EXPECT_EQ(Views, 3);
  // A second use of the same package adds Text_IO to Uses a second time.
  Use_Package(Text_IO, Body);
  ASSERT_NE(Body->Uses, nullptr);
  EXPECT_THAT(List::To_Array(*Body->Uses), ElementsAre(Text_IO, Text_IO)) << "once per use clause";
}

TEST_F(Use_Clauses, OnlyPackagesAndInstanceViewsAreRecorded) {
  auto* Body = Library_Unit<Library_Package_Body>("Main", Standard);
  auto* Instance = Make<Package_Instantiation>("Inst", Standard);
  auto* View = Make<Instantiated_Item>("Inner");
  View->Item = Text_IO;
  View->Instance = Instance;
  // A null pointer, a Package_Instantiation itself and a type declaration are each ignored, so
  // Uses stays null.
  Use_Package(nullptr, Body);
  Use_Package(Instance, Body);
  Use_Package(Integer, Body);
  EXPECT_EQ(Body->Uses, nullptr);
  // An Instantiated_Item whose Item is Text_IO is recorded. Each view then made from Text_IO
  // carries the item's Instance, including the chained second Put.
  Use_Package(View, Body);
  EXPECT_THAT(List::To_Array(*Body->Uses), ElementsAre(View));
  // The generic's subprograms are seen through the instance.
  const auto* Put = As<Used_Subprogram>(Find_Inside(Id("Put"), Body));
  ASSERT_NE(Put, nullptr);
  EXPECT_EQ(Put->Instance, Instance);
  ASSERT_TRUE(Is<Used_Subprogram>(Put->Overload));
  EXPECT_EQ(static_cast<const Used_Subprogram*>(Put->Overload)->Instance, Instance);
  EXPECT_EQ(Find_Inside(Id("Count"), Body), nullptr) << "only subprograms";
}

// with Ada.Text_IO; use Ada.Text_IO; package Int_IO is new Integer_IO (Integer);
TEST_F(Use_Clauses, AUnitWithoutARegionRecordsItsUseClauseWithoutFailing) {
  // An instantiation and a subprogram declaration get a use clause after a with clause. The use
  // clause is recorded in Uses and raises nothing.
  auto* Int_IO = Library_Unit<Library_Package_Instantiation>("Int_IO", Standard);
  auto* Main = Library_Unit<Library_Subprogram_Declaration>("Main", Standard);
  for (Unit_Type* Unit : {static_cast<Unit_Type*>(Int_IO), static_cast<Unit_Type*>(Main)}) {
    Prepare_Context(Unit);
    With("Ada.Text_IO", Unit);
    EXPECT_NO_THROW(Use_Package(Text_IO, Unit));
    ASSERT_NE(Unit->Uses, nullptr);
    EXPECT_THAT(List::To_Array(*Unit->Uses), ElementsAre(Text_IO));
  }
  // The other units without a region of their own.
  for (Unit_Type* Unit : std::initializer_list<Unit_Type*>{
           Make<Library_Package_Renaming>("R", Standard), Make<Unknown_Library>(),
           Make<Used_Subprogram>("Put", Standard),
           Make<Generic_Library_Subprogram_Declaration>("G", Standard)}) {
    // The failing unit's class name is shown in any failure report inside this loop.
    SCOPED_TRACE(Class_Name_Of(Unit));
    EXPECT_NO_THROW(Use_Package(Text_IO, Unit));
    ASSERT_NE(Unit->Uses, nullptr);
    EXPECT_THAT(List::To_Array(*Unit->Uses), ElementsAre(Text_IO));
  }
}

}  // namespace
}  // namespace Model_Test
