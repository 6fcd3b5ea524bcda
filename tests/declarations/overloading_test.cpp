// Overload chains, declaring subprogram-like units with the completion of
// declarations by bodies, the generic-body check and subprogram renamings.
#include <gmock/gmock.h>

#include <map>
#include <sstream>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "library-fixture.hpp"

namespace Model_Test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The overload chain from X, as the objects themselves.
std::vector<Data_Type*> Chain_Of(Data_Type* X) {
  std::vector<Data_Type*> Chain;
  for (; X != nullptr && Chain.size() < 20; X = Overload_Of(X)) {
    Chain.push_back(X);
  }
  return Chain;
}

// A unit of class T named Name in Scope, of that profile, declared through
// Add_Overloadable.
template <class T>
T* Declare_Overloadable(std::string_view Name, Unit_Type* Scope, Data::Profile* P) {
  auto* Item = Make<T>(Name, Scope);
  Item->Profile = P;
  Add_Overloadable(Item->Name, Scope, Item);
  return Item;
}

class Overloading : public Model {
 protected:
  void SetUp() override {
    Model::SetUp();
    Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type());
    Float = Type<Floating_Point_Type>("Float", Root_Real_Type());
    Small = Type<Sub_Type>("Small", Integer);
    Count = Type<Derived_Type>("Count", Integer);
  }

  // A profile of one parameter X of type T (a fresh parameter each time).
  Data::Profile* One(Data_Type* T, std::string_view Parameter_Name = "X") {
    return Kit::Profile_Of({Param(Parameter_Name, T)});
  }

  Type_Declaration *Integer, *Float, *Small, *Count;
};

// package Pkg is procedure P (X : Integer); procedure P (X : Float); end;
// package body Pkg is procedure P (X : Integer) is ...; procedure P (X : Float) is ...; end;
TEST_F(Overloading, BodiesCompleteTheirDeclarationsAlongTheOuterChain) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Pkg = Kit::Declare<Package_Specification>("Pkg", Outer);
  auto* P_Integer = Declare_Overloadable<Subprogram_Declaration>("P", Pkg, One(Integer));
  auto* P_Float = Declare_Overloadable<Subprogram_Declaration>("P", Pkg, One(Float));
  EXPECT_THAT(Chain_Of(Find_Visible(P_Float->Name, Pkg)), ElementsAre(P_Float, P_Integer));

  auto* Pkg_Body = Make<Package_Body>("Pkg", Outer);
  Pkg_Body->Specification = Pkg;
  Pkg->Body = Pkg_Body;
  auto* B_Integer = Declare_Overloadable<Subprogram_Body>("P", Pkg_Body, One(Integer));
  EXPECT_EQ(B_Integer->Specification, P_Integer);
  EXPECT_TRUE(B_Integer->Used);
  EXPECT_EQ(P_Integer->Body, B_Integer);
  EXPECT_FALSE(P_Integer->Used);
  EXPECT_EQ(B_Integer->Name->Data, B_Integer);

  auto* B_Float = Declare_Overloadable<Subprogram_Body>("P", Pkg_Body, One(Float));
  EXPECT_EQ(B_Float->Specification, P_Float);
  EXPECT_EQ(P_Float->Body, B_Float);
  EXPECT_THAT(Chain_Of(Find_Inside(B_Float->Name, Pkg_Body)), ElementsAre(B_Float, B_Integer, P_Float, P_Integer));
}

TEST_F(Overloading, ADeclarationOfAnotherLibraryUnitIsNotLinkedBack) {
  auto* Spec = Library_Unit<Library_Package_Specification>("Pkg", nullptr);
  auto* P_Integer = Declare_Overloadable<Subprogram_Declaration>("P", Spec, One(Integer));
  auto* Pkg_Body = Library_Unit<Library_Package_Body>("Pkg", nullptr);
  Pkg_Body->Specification = Spec;
  auto* B_Integer = Declare_Overloadable<Subprogram_Body>("P", Pkg_Body, One(Integer));
  EXPECT_EQ(B_Integer->Specification, P_Integer);
  EXPECT_TRUE(B_Integer->Used);
  EXPECT_EQ(P_Integer->Body, nullptr);
}

TEST_F(Overloading, ABodyCompletesOnlyAConformingDeclaration) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* R_Integer = Declare_Overloadable<Subprogram_Declaration>("R", Outer, One(Integer));
  // A body of another profile: no completion, chained in front, not used.
  auto* R_Float = Declare_Overloadable<Subprogram_Body>("R", Outer, One(Float));
  EXPECT_EQ(R_Float->Specification, nullptr);
  EXPECT_FALSE(R_Float->Used);
  EXPECT_THAT(Chain_Of(Find_Inside(R_Float->Name, Outer)), ElementsAre(R_Float, R_Integer));
  // A derived type is another type; a subtype is its type.
  auto* R_Count = Declare_Overloadable<Subprogram_Body>("R", Outer, One(Count));
  EXPECT_EQ(R_Count->Specification, nullptr);
  auto* R_Small = Declare_Overloadable<Subprogram_Body>("R", Outer, One(Small));
  EXPECT_EQ(R_Small->Specification, R_Integer);
  EXPECT_EQ(R_Integer->Body, R_Small);

  // A body right after its declaration completes the region's entry, which
  // stays the declaration, and is not chained.
  auto* S_Decl = Declare_Overloadable<Subprogram_Declaration>("S", Outer, One(Integer));
  auto* S_Body = Declare_Overloadable<Subprogram_Body>("S", Outer, One(Integer));
  EXPECT_EQ(S_Body->Specification, S_Decl);
  EXPECT_EQ(Find_Inside(S_Decl->Name, Outer), S_Decl);
  EXPECT_EQ(S_Body->Overload, nullptr);
  EXPECT_EQ(S_Body->Name->Data, S_Body);
  // A function conforms only with the same result type.
  auto* F_Decl = Declare_Overloadable<Subprogram_Declaration>("F", Outer, Kit::Profile_Of({}, Integer));
  auto* F_Body = Declare_Overloadable<Subprogram_Body>("F", Outer, Kit::Profile_Of({}, Float));
  EXPECT_EQ(F_Body->Specification, nullptr);
  EXPECT_EQ(F_Decl->Body, nullptr);
}

TEST_F(Overloading, ANestedBodyWithoutDeclarationChainsToTheEnclosingSubprogram) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Main = Declare_Overloadable<Subprogram_Body>("Main", Outer, One(Integer));
  auto* Inner = Declare_Overloadable<Subprogram_Body>("Main", Main, One(Float));
  EXPECT_EQ(Inner->Specification, nullptr);
  EXPECT_FALSE(Inner->Used);
  EXPECT_EQ(Inner->Overload, Main);
  // An object of the name in between does not stop the outward search.
  auto* Block_1 = Make<Block>("", Main);
  Kit::Declare<Data::Object>("Q", Block_1);
  auto* Block_2 = Make<Block>("", Block_1);
  auto* Q_Decl = Declare_Overloadable<Subprogram_Declaration>("Q", Main, One(Integer));
  auto* Q_Body = Declare_Overloadable<Subprogram_Body>("Q", Block_2, One(Integer));
  EXPECT_EQ(Q_Body->Specification, Q_Decl);
  EXPECT_EQ(Q_Body->Overload, nullptr);  // the completed one leads nowhere: not chained
}

TEST_F(Overloading, OnlyPackageAndProtectedBodiesSearchThroughTheirSpecifications) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Guard = Kit::Declare<Protected_Declaration>("Guard", Outer);
  auto* Seize = Declare_Overloadable<Entry_Declaration>("Seize", Guard, One(Integer));
  auto* Guard_Body = Make<Protected_Body>("Guard", Outer);
  Guard_Body->Specification = Guard;
  auto* Seize_Body = Declare_Overloadable<Entry_Body>("Seize", Guard_Body, One(Integer));
  EXPECT_EQ(Seize_Body->Specification, Seize);
  EXPECT_EQ(Seize->Body, Seize_Body);

  auto* Worker = Kit::Declare<Task_Declaration>("Worker", Outer);
  auto* Start = Declare_Overloadable<Entry_Declaration>("Start", Worker, One(Integer));
  auto* Worker_Body = Make<Task_Body>("Worker", Outer);
  Worker_Body->Specification = Worker;
  auto* Start_Body = Declare_Overloadable<Subprogram_Body>("Start", Worker_Body, One(Integer));
  EXPECT_EQ(Start_Body->Specification, nullptr);
  EXPECT_EQ(Start_Body->Overload, nullptr);
  EXPECT_EQ(Start->Body, nullptr);
}

TEST_F(Overloading, AClashWithAnObjectOrTypeLeavesTheRegionAlone) {
  auto* Region = Make<Block>("", nullptr);
  auto* V = Kit::Declare<Data::Object>("V", Region);
  Kit::Log_Capture Log;
  auto* V_Decl = Declare_Overloadable<Subprogram_Declaration>("V", Region, One(Integer));
  EXPECT_EQ(Find_Inside(V_Decl->Name, Region), V);
  EXPECT_EQ(V_Decl->Name->Data, V_Decl);
  EXPECT_EQ(V_Decl->Overload, nullptr);
  EXPECT_THAT(Log.Records(), IsEmpty());
}

TEST_F(Overloading, OperatorDesignatorsAreUsedAtBirth) {
  auto* Region = Make<Block>("", nullptr);
  auto* Plus = Make<Subprogram_Declaration>("\"+\"", Region);
  Plus->Profile = Kit::Profile_Of({Param("L", Integer), Param("R", Integer)}, Integer);
  Add_Overloadable(Plus->Name, Region, Plus);
  EXPECT_TRUE(Plus->Used);
  auto* Named = Declare_Overloadable<Subprogram_Declaration>("Plus", Region, One(Integer));
  EXPECT_FALSE(Named->Used);
}

// package Pkg is procedure P (X : Integer); private procedure P (X : Float); procedure Q; end;
// The private Q has no homograph in the visible part: it is chained past
// the package to the Q outside, as a visible one is.
TEST_F(Overloading, PrivatePartDeclarationsChainToTheVisiblePartFirst) {
  auto* Outer = Library_Unit<Library_Package_Body>("Outer", nullptr);
  auto* Outer_Q = Declare_Overloadable<Subprogram_Declaration>("Q", Outer, One(Integer));
  auto* Pkg = Kit::Declare<Package_Specification>("Pkg", Outer);
  auto* Visible_P = Declare_Overloadable<Subprogram_Declaration>("P", Pkg, One(Integer));
  Pkg->Private_Part = Make<Private_Block>("Pkg", Pkg);
  auto* Private_P = Declare_Overloadable<Subprogram_Declaration>("P", Pkg->Private_Part, One(Float));
  EXPECT_EQ(Private_P->Overload, Visible_P);
  auto* Private_Q = Declare_Overloadable<Subprogram_Declaration>("Q", Pkg->Private_Part, One(Float));
  EXPECT_EQ(Private_Q->Overload, Outer_Q);
  auto* Visible_Q = Declare_Overloadable<Subprogram_Declaration>("Q", Pkg, One(Float));
  EXPECT_EQ(Visible_Q->Overload, Outer_Q);
}

// package body Body_Pkg is package Inner is procedure P (X : Integer); end; procedure P (X : Float); ...
TEST_F(Overloading, AddOverloadLeadsANestedPackagesChainToTheBodysHomograph) {
  auto* Body_Pkg = Library_Unit<Library_Package_Body>("Body_Pkg", nullptr);
  auto* Inner = Kit::Declare<Package_Specification>("Inner", Body_Pkg);
  auto* Inner_P = Declare_Overloadable<Subprogram_Declaration>("P", Inner, One(Integer));
  auto* Body_P = Declare_Overloadable<Subprogram_Declaration>("P", Body_Pkg, One(Float));
  EXPECT_EQ(Inner_P->Overload, nullptr);
  Add_Overload(Inner_P);
  EXPECT_EQ(Inner_P->Overload, Body_P);
  Add_Overload(Inner_P);
  EXPECT_THAT(Chain_Of(Inner_P), ElementsAre(Inner_P, Body_P));
  EXPECT_EQ(Body_P->Overload, nullptr);

  // Directly in a body, or in a library-level specification: nothing.
  Add_Overload(Body_P);
  EXPECT_EQ(Body_P->Overload, nullptr);
  auto* Spec = Library_Unit<Library_Package_Specification>("Spec", nullptr);
  auto* Spec_P = Declare_Overloadable<Subprogram_Declaration>("P", Spec, One(Integer));
  Add_Overload(Spec_P);
  EXPECT_EQ(Spec_P->Overload, nullptr);
  // A non-subprogram of the name in the body: nothing is linked.
  auto* Other = Kit::Declare<Package_Specification>("Other", Body_Pkg);
  auto* Other_V = Declare_Overloadable<Subprogram_Declaration>("V", Other, One(Integer));
  Kit::Declare<Data::Object>("V", Body_Pkg);
  Add_Overload(Other_V);
  EXPECT_EQ(Other_V->Overload, nullptr);
}

TEST_F(Overloading, LinksAreWrittenByKindAndNeverToThemselves) {
  struct Case {
    Data_Type* Item;
    bool Subprogram_Like;
  };
  const Case Cases[] = {
      {nullptr, false},
      {Make<Subprogram_Body>("A"), true},
      {Make<Subprogram_Declaration>("A"), true},
      {Make<Generic_Subprogram_Declaration>("A"), true},
      {Make<Subprogram_Renaming>("A"), true},
      {Make<Used_Subprogram>("A"), true},
      {Make<Used_Generic_Subprogram>("A"), true},
      {Make<Entry_Declaration>("A"), true},
      {Make<Entry_Body>("A"), true},
      {Make<Generic_Subprogram_Renaming>("A"), false},
      {Make<Accept_Declaration>("A"), false},
      {Make<Formal_Subprogram>("A"), false},
      {Make<Subprogram_Access_Type>("A"), false},
      {Make<Data::Object>("A"), false},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Is_Subprogram_Like(C.Item), C.Subprogram_Like) << (C.Item ? Kit::Dump(C.Item) : "null");
  }
  auto* Renaming = Make<Generic_Subprogram_Renaming>("G");
  Renaming->Overload = Make<Subprogram_Declaration>("G");
  EXPECT_EQ(Overload_Of(Renaming), nullptr);
  EXPECT_THROW(Set_Overload(Renaming, nullptr), Program_Error);
  EXPECT_THROW(Set_Overload(Make<Formal_Subprogram>("G"), nullptr), Program_Error);

  auto* Entry = Make<Entry_Declaration>("E");
  Kit::Log_Capture Log;
  Set_Overload(Entry, Entry);
  EXPECT_EQ(Entry->Overload, nullptr);
  EXPECT_THAT(Log.Records(), ElementsAre("%%% Overload Self"));
}

// Token chains of subprogram headers ---------------------------------------

// The tokens of Text, words separated by blanks, linked in one list:
// reserved words, delimiters, identifiers, and "|" for a line end.
class Header {
 public:
  explicit Header(std::string_view Text) {
    static const std::map<std::string, Lexeme_Kind> Reserved = {
        {"procedure", Lexeme_Kind::IS_PROCEDURE}, {"function", Lexeme_Kind::IS_FUNCTION},
        {"in", Lexeme_Kind::IS_IN},               {"out", Lexeme_Kind::IS_OUT},
        {"access", Lexeme_Kind::IS_ACCESS},       {"is", Lexeme_Kind::IS_IS},
        {"return", Lexeme_Kind::IS_RETURN}};
    static const std::map<std::string, Lexeme_Kind> Delimiters = {
        {"(", Lexeme_Kind::LEFT_PARENTHESIS}, {")", Lexeme_Kind::RIGHT_PARENTHESIS},
        {":", Lexeme_Kind::COLON},            {";", Lexeme_Kind::SEMICOLON},
        {".", Lexeme_Kind::PERIOD}};
    std::istringstream Words{std::string(Text)};
    std::string Word;
    int Column = 1;
    while (Words >> Word) {
      Ada_95::Token::Object* T;
      if (Word == "|") {
        T = Storage::New<Line_End>(Pools::Object_Pool, Column);
      } else if (Reserved.count(Word)) {
        T = Storage::New<Reserved_Word>(Pools::Object_Pool, Reserved.at(Word), Compound_Names::Name_Of(Word), Column);
      } else if (Delimiters.count(Word)) {
        T = Storage::New<Delimiter>(Pools::Object_Pool, Delimiters.at(Word), Column);
      } else {
        T = Kit::Ident(Word, Column);
      }
      if (!Tokens.empty()) {
        Tokens.back()->Next = T;
        T->Previous = Tokens.back();
      }
      Tokens.push_back(T);
      Column += static_cast<int>(Word.size()) + 1;
    }
  }

  // The Index-th token (0-based), an identifier.
  Identifier* operator[](int Index) const { return dynamic_cast<Identifier*>(Tokens.at(Index)); }

  std::vector<Ada_95::Token::Object*> Tokens;
};

class Generic_Bodies : public Overloading {
 protected:
  void SetUp() override {
    Overloading::SetUp();
    Region = Library_Unit<Library_Package_Body>("Region", nullptr);
    Formals = Make<Formal_Block>("", Region);
    Item = Kit::Declare<Formal_Type>("Item", Formals);
  }

  // generic type Item is private; procedure Swap (X : Item; Y : access Item);
  Generic_Subprogram_Declaration* Generic_Swap() {
    auto* G = Make<Generic_Subprogram_Declaration>("Swap", Region);
    G->Formal_Part = Formals;
    Item_Access = Type<Access_Type>("", Item);
    G->Profile = Kit::Profile_Of({Param("X", Item), Param("Y", Item_Access)});
    Add_Overloadable(G->Name, Region, G);
    return G;
  }

  // A body named by H[Name_At] whose parameters are named by the tokens at
  // the given places, of the given types, and that result type.
  Subprogram_Body* Body_Of(const Header& H, int Name_At, std::initializer_list<std::pair<int, Data_Type*>> Parameters,
                           Data_Type* Result = nullptr) {
    auto* B = Make<Subprogram_Body>("", Region);
    B->Name = H[Name_At];
    std::vector<Data_Type*> List;
    for (auto [At, T] : Parameters) {
      auto* P = Make<Parameter>("", B);
      P->Name = H[At];
      P->Name->Data = P;
      P->Type = T;
      List.push_back(P);
    }
    B->Profile = New_Profile(static_cast<std::int32_t>(List.size()), Result);
    for (std::size_t I = 0; I < List.size(); ++I) {
      B->Profile->Parameters[I] = List[I];
    }
    return B;
  }

  Library_Package_Body* Region;
  Formal_Block* Formals;
  Formal_Type* Item;
  Access_Type* Item_Access = nullptr;
};

TEST_F(Generic_Bodies, FormalTypeParametersAreRetypedAndTheirMarksLinked) {
  auto* G = Generic_Swap();
  //           0       1   2 3 4 5  6   7   8 9 10 11   12    13 14 15
  Header H("procedure Swap ( X : in out Item ; Y : access Item | ) is");
  auto* B = Body_Of(H, 1, {{3, nullptr}, {9, Float}});
  Add_Overloadable(B->Name, Region, B);
  EXPECT_EQ(B->Specification, G);
  EXPECT_EQ(G->Body, B);
  EXPECT_EQ(static_cast<Parameter*>(B->Profile->Parameter(1))->Type, Item);
  EXPECT_EQ(static_cast<Parameter*>(B->Profile->Parameter(2))->Type, Item_Access);
  EXPECT_EQ(H[7]->Data, Item);
  EXPECT_EQ(H[12]->Data, Item);
}

TEST_F(Generic_Bodies, AReturnMarkNamingTheFormalResultMatches) {
  auto* G = Make<Generic_Subprogram_Declaration>("Make_One", Region);
  G->Formal_Part = Formals;
  G->Profile = Kit::Profile_Of({}, Item);
  Add_Overloadable(G->Name, Region, G);
  //             0        1       2     3   4
  Header Good("function Make_One return Item is");
  auto* B = Body_Of(Good, 1, {});
  Add_Overloadable(B->Name, Region, B);
  EXPECT_EQ(B->Specification, G);
  EXPECT_EQ(Good[3]->Data, Item);

  //              0        1       2    3 4  5   6
  Header Other("function Make_One return P . Item is");
  auto* C = Body_Of(Other, 1, {});
  Add_Overloadable(C->Name, Region, C);
  EXPECT_EQ(C->Specification, nullptr);
  EXPECT_EQ(Other[3]->Data, nullptr);
  EXPECT_EQ(Other[5]->Data, nullptr);
}

// A function body with a result type fails the generic-body check, which
// retypes its parameter all the same; the second test of the region's entry
// then finds the profiles conforming.
TEST_F(Generic_Bodies, AFunctionBodyConformsOnTheSecondTestAfterRetyping) {
  auto* G = Make<Generic_Subprogram_Declaration>("Get", Region);
  G->Formal_Part = Formals;
  G->Profile = Kit::Profile_Of({Param("X", Item)}, Item);
  Add_Overloadable(G->Name, Region, G);
  //        0      1  2 3 4  5  6     7    8  9
  Header H("function Get ( X : Item ) return Item is");
  auto* B = Body_Of(H, 1, {{3, nullptr}}, Item);
  Add_Overloadable(B->Name, Region, B);
  EXPECT_EQ(static_cast<Parameter*>(B->Profile->Parameter(1))->Type, Item);
  EXPECT_EQ(H[5]->Data, Item);
  EXPECT_EQ(B->Specification, G);
  EXPECT_EQ(G->Body, B);
  EXPECT_THAT(Chain_Of(Find_Inside(B->Name, Region)), ElementsAre(B, G));
}

TEST_F(Generic_Bodies, AnExpandedTypeMarkOrAnotherParameterNameDoesNotMatch) {
  auto* G = Generic_Swap();
  //                0      1   2 3 4 5 6  7   8 9 10  11   12 13
  Header Expanded("procedure Swap ( X : P . Item ; Y : access Item ) is");
  auto* B = Body_Of(Expanded, 1, {{3, nullptr}, {9, nullptr}});
  EXPECT_TRUE(Generic_Body_Check(B, G));  // the header ends in "is"
  EXPECT_EQ(static_cast<Parameter*>(B->Profile->Parameter(1))->Type, nullptr);
  EXPECT_EQ(Expanded[5]->Data, nullptr);
  EXPECT_EQ(Expanded[7]->Data, nullptr);
  EXPECT_EQ(Expanded[12]->Data, Item);

  //               0       1   2 3 4  5  6 7 8  9     10   11 12
  Header Renamed("procedure Swap ( Z : Item ; Y : access Item ) is");
  auto* C = Body_Of(Renamed, 1, {{3, nullptr}, {7, nullptr}});
  Add_Overloadable(C->Name, Region, C);
  EXPECT_EQ(C->Specification, nullptr);
  EXPECT_EQ(static_cast<Parameter*>(C->Profile->Parameter(1))->Type, nullptr);
  EXPECT_EQ(Renamed[5]->Data, nullptr);
  // A body with a result type does not match a generic procedure.
  auto* D = Body_Of(Renamed, 1, {{3, Item}, {7, Item_Access}}, Item);
  EXPECT_FALSE(Generic_Body_Check(D, G));
}

// A text that does not read as a profile (a scan that runs off the tokens,
// no identifier after "return") does not conform, and raises nothing.
TEST_F(Generic_Bodies, AScanRunningOffTheTokensDoesNotConform) {
  auto* G = Generic_Swap();
  Header Cut("procedure Swap ( X : in");
  auto* B = Body_Of(Cut, 1, {{3, nullptr}, {3, nullptr}});
  EXPECT_FALSE(Generic_Body_Check(B, G));
  auto* F = Make<Generic_Subprogram_Declaration>("F", Region);
  F->Profile = Kit::Profile_Of({}, Item);
  Header No_Mark("function F return ( is");
  EXPECT_FALSE(Generic_Body_Check(Body_Of(No_Mark, 1, {}), F));
}

// Subprogram renamings ------------------------------------------------------

TEST_F(Overloading, ARenamingSelectsTheHomographOfAnEquivalentProfile) {
  auto* Region = Make<Block>("", nullptr);
  auto* P_Integer = Declare_Overloadable<Subprogram_Declaration>("P", Region, One(Integer, "X"));
  auto* P_Float = Declare_Overloadable<Subprogram_Declaration>("P", Region, One(Float, "X"));
  P_Integer->Used = P_Float->Used = false;
  auto* Token = Id("P");
  Token->Data = P_Float;
  Resolve_Renamed(P_Float, One(Integer, "Y"), Token);
  EXPECT_EQ(Token->Data, P_Integer);
  EXPECT_TRUE(P_Integer->Used);
  EXPECT_FALSE(P_Float->Used);

  // Subtypes and derived types count as their parents.
  auto* G = Declare_Overloadable<Subprogram_Declaration>("G", Region, Kit::Profile_Of({Param("X", Integer)}, Integer));
  for (Data_Type* T : {Small, static_cast<Type_Declaration*>(Count)}) {
    auto* Name = Id("G");
    Resolve_Renamed(G, Kit::Profile_Of({Param("A", T)}, Integer), Name);
    EXPECT_EQ(Name->Data, G);
  }
  // A procedure never matches a function; nothing matched leaves the token.
  auto* Name = Id("G");
  Resolve_Renamed(G, One(Integer), Name);
  EXPECT_EQ(Name->Data, nullptr);
}

TEST_F(Overloading, ARenamedOperatorWithoutMatchIsThePredefinedOne) {
  auto* Region = Make<Block>("", nullptr);
  auto* Plus = Make<Subprogram_Declaration>("\"+\"", Region);
  Plus->Profile = Kit::Profile_Of({Param("L", Float), Param("R", Float)}, Float);
  Add_Overloadable(Plus->Name, Region, Plus);
  auto* Token = Kit::Operator("+");
  Resolve_Renamed(Plus, Kit::Profile_Of({Param("L", Integer), Param("R", Integer)}, Integer), Token);
  EXPECT_EQ(Token->Data, Predefined_Operator());
  Resolve_Renamed(nullptr, nullptr, Token = Kit::Operator("-"));
  EXPECT_EQ(Token->Data, Predefined_Operator());
}

TEST_F(Overloading, AnAcceptOrAccessCandidateIsComparedAndEndsTheSearch) {
  auto* Entry = Make<Entry_Declaration>("E");
  Entry->Profile = One(Integer);
  auto* Accept = Make<Accept_Declaration>("E");
  Accept->Profile = One(Float);
  auto* Name = Id("E");
  Resolve_Renamed(Entry, One(Small), Name);
  EXPECT_EQ(Name->Data, Entry);
  Name = Id("E");
  Resolve_Renamed(Accept, One(Integer), Name);
  EXPECT_EQ(Name->Data, nullptr);
  Resolve_Renamed(Accept, One(Float), Name);
  EXPECT_EQ(Name->Data, Accept);
  // A declaration without a profile of its own compares its parent's.
  auto* Local = Make<Data::Object>("L", Accept);
  EXPECT_EQ(Profile_Of(Local), Accept->Profile);
  EXPECT_EQ(Profile_Of(Make<Instantiated_Item>("I")), nullptr);
}

TEST_F(Overloading, ProfileEquivalenceAndUse) {
  EXPECT_TRUE(Is_Equivalent(nullptr, nullptr));
  EXPECT_FALSE(Is_Equivalent(nullptr, Kit::Profile_Of({})));
  EXPECT_FALSE(Is_Equivalent(One(Integer), Kit::Profile_Of({Param("X", Integer), Param("Y", Integer)})));
  EXPECT_TRUE(Is_Equivalent(One(Count), One(Small)));
  EXPECT_FALSE(Is_Equivalent(One(Float), One(Small)));

  auto* Result = Make<Signed_Integer_Type>("T");
  auto* P = Kit::Profile_Of({Param("A", Integer), Param("B", Integer), Param("C", Integer)}, Result);
  EXPECT_EQ(Profile_Used(P), P);
  for (int I = 1; I <= 3; ++I) {
    EXPECT_TRUE(static_cast<Parameter*>(P->Parameter(I))->Used);
  }
  EXPECT_FALSE(Result->Used);
  EXPECT_EQ(Profile_Used(nullptr), nullptr);
}

}  // namespace
}  // namespace Model_Test
