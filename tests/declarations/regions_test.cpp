// Declarative regions: where declarations go and the order in which each
// class of unit looks names up, over one small model:
//
//   package Standard is Integer ... end;           -- no parent
//   package P is X; Y; private X; Z; end P;        -- library unit
//   package body P is
//      B;
//      procedure S (A : Integer; X : Integer) is X; begin declare V; ... end S;
//   end P;
//   generic type T; package G is V; private W; end G;
//   generic type E; procedure GS;  procedure GS (K) is ... end GS;
//   task Worker is entry Go; end;  task body Worker is L; end;
//   package R renames P;  package RR renames R;  package RG renames G;
#include "kit/model_kit.hpp"

namespace {

using namespace Ada_95::Token::Data;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

class Regions_Test : public Kit::Model_Test {
 protected:
  void SetUp() override {
    Kit::Model_Test::SetUp();
    Standard = Kit::Make<Library_Package_Specification>("Standard");
    Integer = Kit::Declare<Signed_Integer_Type>("Integer", Standard);

    P = Kit::Make<Library_Package_Specification>("P", Standard);
    Visible_X = Kit::Declare<Object>("X", P);
    Visible_Y = Kit::Declare<Object>("Y", P);
    Private_Block* Private_P = New_Private_Block(P);
    Private_X = Kit::Declare<Object>("X", Private_P);
    Private_Z = Kit::Declare<Object>("Z", Private_P);

    P_Body = Kit::Make<Library_Package_Body>("P", Standard);
    P_Body->Specification = P;
    Body_B = Kit::Declare<Object>("B", P_Body);
    S = Kit::Declare<Subprogram_Body>("S", P_Body);
    Param_A = Kit::Param("A", Integer);
    Param_X = Kit::Param("X", Integer);
    S->Profile = Kit::Profile_Of({Param_A, Param_X});
    Local_X = Kit::Declare<Object>("x", S);
    Inner = New_Block(nullptr, S);
    Block_V = Kit::Declare<Object>("V", Inner);

    G = Kit::Make<Generic_Library_Package_Declaration>("G", Standard);
    G->Formal_Part = New_Formal_Block(G);
    Formal_T = Kit::Declare<Formal_Type>("T", G->Formal_Part);
    G_V = Kit::Declare<Object>("V", G);
    G_W = Kit::Declare<Object>("W", New_Private_Block(G));

    GS = Kit::Make<Generic_Subprogram_Declaration>("GS", P);
    GS->Formal_Part = New_Formal_Block(GS);
    Formal_E = Kit::Declare<Formal_Type>("E", GS->Formal_Part);
    GS_Body = Kit::Declare<Subprogram_Body>("GS", P_Body);
    GS_Body->Specification = GS;
    GS_Body->Profile = Kit::Profile_Of({Kit::Param("K", Integer)});

    Worker = Kit::Declare<Task_Declaration>("Worker", P);
    Go = Kit::Declare<Entry_Declaration>("Go", Worker);
    Worker_Body = Kit::Declare<Task_Body>("Worker", P_Body);
    Worker_Body->Specification = Worker;
    Task_L = Kit::Declare<Object>("L", Worker_Body);

    R = Kit::Make<Library_Package_Renaming>("R", Standard);
    R->Renamed = P;
    RR = Kit::Make<Library_Package_Renaming>("RR", Standard);
    RR->Renamed = R;
  }

  static Identifier* Name(std::string_view Spelling) { return Kit::Ident(Spelling); }

  Library_Package_Specification* Standard = nullptr;
  Data_Type* Integer = nullptr;
  Library_Package_Specification* P = nullptr;
  Data_Type *Visible_X = nullptr, *Visible_Y = nullptr, *Private_X = nullptr, *Private_Z = nullptr;
  Library_Package_Body* P_Body = nullptr;
  Data_Type* Body_B = nullptr;
  Subprogram_Body* S = nullptr;
  Data_Type *Param_A = nullptr, *Param_X = nullptr, *Local_X = nullptr, *Block_V = nullptr;
  Block* Inner = nullptr;
  Generic_Library_Package_Declaration* G = nullptr;
  Data_Type *Formal_T = nullptr, *G_V = nullptr, *G_W = nullptr;
  Generic_Subprogram_Declaration* GS = nullptr;
  Data_Type* Formal_E = nullptr;
  Subprogram_Body* GS_Body = nullptr;
  Task_Declaration* Worker = nullptr;
  Data_Type* Go = nullptr;
  Task_Body* Worker_Body = nullptr;
  Data_Type* Task_L = nullptr;
  Library_Package_Renaming *R = nullptr, *RR = nullptr;
};

TEST_F(Regions_Test, LookupsFollowTheOrderOfEachClassOfUnit) {
  struct Case {
    const char* What;
    Data_Type* Unit;
    const char* Name;
    Data_Type* Visible;
    Data_Type* Inside;
  };
  const Case Cases[] = {
      // A specification shows its visible part; from inside the private part
      // comes first.
      {"spec X", P, "X", Visible_X, Private_X},
      {"spec Y", P, "y", Visible_Y, Visible_Y},
      {"spec private-only Z", P, "Z", nullptr, Private_Z},
      // A body finds its own declarations, then what its specification sees
      // from inside, private part included.
      {"body B", P_Body, "B", Body_B, Body_B},
      {"body X via private part", P_Body, "X", Private_X, Private_X},
      {"body Z", P_Body, "Z", Private_Z, Private_Z},
      // A subprogram body: own declarations hide parameters.
      {"local hides parameter", S, "X", Local_X, Local_X},
      {"parameter", S, "A", Param_A, Param_A},
      {"subprogram sees no outer names", S, "B", nullptr, nullptr},
      {"block", Inner, "V", Block_V, Block_V},
      // A generic package shows its formals after its own declarations, from
      // outside as well.
      {"generic visible", G, "V", G_V, G_V},
      {"generic formal", G, "T", Formal_T, Formal_T},
      {"generic private", G, "W", nullptr, G_W},
      // The body of a generic subprogram finds the generic's formals after its
      // parameters.
      {"generic subprogram body formal", GS_Body, "E", Formal_E, Formal_E},
      {"generic subprogram body parameter", GS_Body, "K", GS_Body->Profile->Parameter(1),
       GS_Body->Profile->Parameter(1)},
      {"task body entry", Worker_Body, "Go", Go, Go},
      {"task body own", Worker_Body, "L", Task_L, Task_L},
      {"task declaration", Worker, "Go", Go, Go},
      // A renaming of a specification shows what the specification shows; a
      // renaming of a renaming shows nothing.
      {"renaming visible", R, "X", Visible_X, Private_X},
      {"renaming of renaming", RR, "X", nullptr, nullptr},
      // Units without a region find nothing.
      {"subprogram declaration", GS, "E", nullptr, nullptr},
      // The auxiliary regions search their own tree only.
      {"private part", P->Private_Part, "Z", Private_Z, Private_Z},
      {"private part without the visible part", P->Private_Part, "Y", nullptr, nullptr},
      {"formal part", G->Formal_Part, "T", Formal_T, Formal_T},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Find_Visible(Name(C.Name), C.Unit), C.Visible);
    EXPECT_EQ(Find_Inside(Name(C.Name), C.Unit), C.Inside);
  }
}

// A generic package searches its private part, then its visible part, and
// its formals last, from inside; from outside its visible part, then its
// formals. A renaming of it shows the same; a renaming of an instance, nothing.
TEST_F(Regions_Test, GenericPackagePartsComeBeforeItsFormals) {
  auto* Generic = Kit::Make<Generic_Package_Declaration>("H", P);
  Generic->Formal_Part = New_Formal_Block(Generic);
  Kit::Declare<Formal_Type>("N", Generic->Formal_Part);
  Data_Type* Formal_M = Kit::Declare<Formal_Type>("M", Generic->Formal_Part);
  Data_Type* Visible_M = Kit::Declare<Object>("M", Generic);
  Data_Type* Visible_N = Kit::Declare<Object>("N", Generic);
  Data_Type* Private_M = Kit::Declare<Object>("M", New_Private_Block(Generic));
  auto* Renaming = Kit::Make<Generic_Package_Renaming>("HR", P);
  Renaming->Renamed = Generic;
  for (Data_Type* Unit : {static_cast<Data_Type*>(Generic), static_cast<Data_Type*>(Renaming)}) {
    SCOPED_TRACE(Class_Name_Of(Unit));
    EXPECT_EQ(Find_Inside(Name("M"), Unit), Private_M);
    EXPECT_EQ(Find_Visible(Name("M"), Unit), Visible_M);
    EXPECT_EQ(Find_Inside(Name("N"), Unit), Visible_N);
  }
  Generic->Visible_Part = nullptr;
  EXPECT_EQ(Find_Visible(Name("M"), Generic), Formal_M);
  Renaming->Renamed = Kit::Make<Package_Instantiation>("I", P);
  EXPECT_EQ(Find_Visible(Name("M"), Renaming), nullptr);
  EXPECT_EQ(Find_Inside(Name("M"), Renaming), nullptr);
}

TEST_F(Regions_Test, AcceptStatementSeesOnlyItsParameters) {
  auto* Accept = Kit::Make<Accept_Declaration>("Go", Worker_Body);
  Data_Type* N = Kit::Param("N", Integer);
  Accept->Profile = Kit::Profile_Of({N});
  Data_Type* Own = Kit::Declare<Object>("M", Accept);
  EXPECT_EQ(Find_Inside(Name("N"), Accept), N);
  EXPECT_EQ(Find_Visible(Name("n"), Accept), N);
  EXPECT_EQ(Find_Inside(Name("M"), Accept), nullptr);
  EXPECT_NE(Own, nullptr);
  Accept->Profile = nullptr;
  EXPECT_EQ(Find_Inside(Name("N"), Accept), nullptr);
}

TEST_F(Regions_Test, SecondDeclarationOfANameLeavesTheRegionUnchanged) {
  Data_Type* Again = Kit::Make<Object>("Y", P);
  Declaration_Trees::Node* Node = nullptr;
  Insert_Declaration(P, Again, Node);
  ASSERT_NE(Node, nullptr);
  EXPECT_EQ(Node->Declaration, Visible_Y);
  Add_Declaration(P, Again);
  EXPECT_EQ(Find_Visible(Name("Y"), P), Visible_Y);
  // A new name gets a new node.
  Data_Type* Fresh = Kit::Make<Object>("Fresh", P);
  Insert_Declaration(P, Fresh, Node);
  EXPECT_EQ(Node->Declaration, Fresh);
}

TEST_F(Regions_Test, FailuresRaiseTheNamedExceptions) {
  Data_Type* D = Kit::Make<Object>("D");
  Declaration_Trees::Node* Node = nullptr;
  // Units without a region refuse insertions.
  for (Data_Type* Unit : std::initializer_list<Data_Type*>{
           GS, R, Kit::Make<Package_Instantiation>("I"), Kit::Make<Used_Subprogram>("U"),
           Kit::Make<Unknown_Library>(), Kit::Make<Entry_Declaration>("E")}) {
    SCOPED_TRACE(Class_Name_Of(Unit));
    EXPECT_THROW(Add_Declaration(Unit, D), Program_Error);
    EXPECT_THROW(Insert_Declaration(Unit, D, Node), Program_Error);
  }
  Data_Type* const No_Unit = nullptr;
  EXPECT_THROW(Add_Declaration(No_Unit, D), Constraint_Error);
  EXPECT_THROW(Find_Visible(Name("X"), No_Unit), Constraint_Error);
  EXPECT_THROW(Find_Inside(nullptr, P), Constraint_Error);
  EXPECT_THROW(Add_Declaration(P, nullptr), Constraint_Error);
  EXPECT_THROW(Add_Declaration(P, Kit::Make<Block>()), Constraint_Error);
  EXPECT_THROW(Add_Declaration(Visible_X, D), Constraint_Error);  // not a unit
  EXPECT_THROW(New_Private_Block(S), Constraint_Error);
  EXPECT_EQ(Find_Visible(Name("D"), P), nullptr);
}

TEST_F(Regions_Test, AuxiliaryRegions) {
  Block* Nameless = New_Block(nullptr, S);
  EXPECT_EQ(Nameless->Name, nullptr);
  EXPECT_EQ(Nameless->Parent, S);
  EXPECT_FALSE(Nameless->Used);
  Identifier* Label = Name("Outer");
  Block* Named = New_Block(Label, S);
  EXPECT_EQ(Label->Data, Named);
  EXPECT_EQ(Find_Inside(Label, S), nullptr);  // not entered in the parent

  EXPECT_EQ(P->Private_Part->Name, P->Name);
  EXPECT_EQ(P->Private_Part->Parent, P);
  EXPECT_EQ(G->Formal_Part->Name, nullptr);
  EXPECT_EQ(G->Formal_Part->Count, 0);
}

TEST_F(Regions_Test, MarksAndListSearches) {
  auto* View = Kit::Make<Instantiated_Item>("X");
  List Items = Kit::List_Of({Visible_X, View, Private_Z});
  Set_Used_All(List());
  Set_Used_All(Items);
  EXPECT_TRUE(To<Declaration_Type>(Visible_X).Used);
  EXPECT_TRUE(To<Declaration_Type>(Private_Z).Used);
  EXPECT_EQ(Kit::Dump(View), "31 Instantiated_Item X used=- parent=-");
  Set_Used(nullptr);

  EXPECT_EQ(Find_In_List(Compound_Names::Name_Of("x"), Items), Visible_X);
  EXPECT_EQ(Find_In_List(Compound_Names::Name_Of("Z"), Items), Private_Z);
  EXPECT_EQ(Find_In_List(Compound_Names::Name_Of("Q"), Items), nullptr);
  EXPECT_EQ(Find_In_List(Compound_Names::Name_Of("X"), List()), nullptr);
  EXPECT_TRUE(Same_Name(Compound_Names::Name_Of("B"), Body_B));
  EXPECT_FALSE(Same_Name(Compound_Names::Name_Of("X"), Body_B));
}

TEST_F(Regions_Test, FullNamesSkipStandardAndNamelessRegions) {
  auto* Q = Kit::Make<Library_Package_Specification>("Q", P);
  Data_Type* Plus = Kit::Declare<Subprogram_Declaration>("\"+\"", P);
  const std::pair<Data_Type*, const char*> Cases[] = {
      {Q, "P.Q"},
      {Visible_X, "P.X"},
      {Block_V, "P.S.V"},
      {Private_X, "P.P.X"},
      {Integer, "Integer"},
      {Standard, "Standard"},
      {Inner, ""},
      {Kit::Make<Root_Integer>(), ""},
      {nullptr, ""},
      {Formal_T, "G.T"},
      {Plus, "P.\"+\""},
      {Go, "P.Worker.Go"},
  };
  for (const auto& [Item, Expected] : Cases) {
    EXPECT_EQ(Full_Name_Of(Item), Expected);
  }
  EXPECT_EQ(Full_Name("Inner", Visible_X), "P.Inner");
}

TEST_F(Regions_Test, CanonicalDump) {
  EXPECT_EQ(Kit::Dump(Local_X), "33 Object P.S.x used=0 parent=P.S");
  EXPECT_EQ(Kit::Dump(P_Body), "1 Library_Package_Body P used=1 parent=Standard");
  EXPECT_EQ(Kit::Dump(Standard), "2 Library_Package_Specification Standard used=0 parent=-");
  auto* Older = Kit::Make<Subprogram_Declaration>("S", P);
  S->Overload = Older;
  EXPECT_EQ(Kit::Dump(S),
            "7 Subprogram_Body P.S used=0 parent=P overloads=Subprogram_Declaration:P.S");
  EXPECT_EQ(Kit::Dump(nullptr), "null");
  EXPECT_EQ(Kit::Dump_Tree(Worker->Declarations), "25 Entry_Declaration P.Worker.Go used=0 parent=P.Worker\n");
}

}  // namespace
