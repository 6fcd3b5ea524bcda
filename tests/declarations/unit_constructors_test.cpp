// Constructors of program units: what each makes, where it is declared, its
// Used mark at birth, the actuals of instances, and the views of use clauses.
#include <functional>
#include <string>

#include "constructors-fixture.hpp"
#include "kit/log_capture.hpp"

namespace Constructor_Test {
namespace {

using Unit_Constructors = Constructors;

// One row of the birth table: a constructor call wrapped in Make, and what the unit must look like
// right after it returns, before any later step marks or links it.
struct Birth_Case {
  const char* Title;
  // Makes the unit named Name in Region with Profile (parameters without
  // defaults) and returns it.
  std::function<Data_Type*(Identifier* Name, Package_Body* Region, Profile* Profile)> Make;
  // The class the new unit must report through Class_Of.
  Class_Id Class;
  // The Used mark the unit must carry at birth; only the entry body, task declaration, protected
  // body and task body rows expect true.
  bool Used;
  bool In_Region;         // the region holds it under its name
  bool Token_Denotes;     // its name token denotes it
  bool Parameters_Used;   // the profile's parameters are marked used
};

// Each row checks class, Used mark, parent region, name token, membership in the region and the
// marks on the two parameters; the accept statement is the one row that is neither in its region
// nor denoted by its token.
TEST_F(Unit_Constructors, EachConstructorMakesItsClassWithItsUsedMarkAtBirth) {
  const Birth_Case Cases[] = {
      {"subprogram declaration",
       [](Identifier* N, Package_Body* R, Profile* P) {
         // The constructor's return value is not used; the unit is read back through the name
         // token, which the row expects to be relinked to it.
         New_Subprogram_Declaration(N, R, P);
         return N->Data.Get();
       },
       Class_Id::Subprogram_Declaration, false, true, true, true},
      {"generic subprogram declaration",
       [](Identifier* N, Package_Body* R, Profile* P) {
         // The generic needs its own formal block, made in the same region before the declaration.
         New_Generic_Subprogram_Declaration(N, R, New_Formal_Block(R), P);
         return N->Data.Get();
       },
       Class_Id::Generic_Subprogram_Declaration, false, true, true, true},
      {"subprogram body without declaration",
       [](Identifier* N, Package_Body* R, Profile* P) -> Data_Type* { return New_Subprogram_Body(N, R, P); },
       Class_Id::Subprogram_Body, false, true, true, false},
      {"subprogram renaming",
       [](Identifier* N, Package_Body* R, Profile* P) {
         // Null target and null target name: the row tests only what the renaming is at birth, not
         // what it renames.
         New_Subprogram_Renaming(N, R, P, nullptr, nullptr);
         return N->Data.Get();
       },
       Class_Id::Subprogram_Renaming, false, true, true, true},
      // Renames a generic subprogram declared beside it; no profile of its own.
      {"generic subprogram renaming",
       [](Identifier* N, Package_Body* R, Profile*) {
         // A generic Q declared beside the unit gives the renaming something to rename;
         // Find_Inside fetches it back from the region.
         New_Generic_Subprogram_Declaration(Ident("Q"), R, New_Formal_Block(R), Profile_Of({}));
         Data_Type* Q = Find_Inside(Ident("Q"), R);
         New_Generic_Subprogram_Renaming(N, R, Q);
         EXPECT_EQ(To<Generic_Subprogram_Renaming>(N->Data).Renamed, Q);
         // The renaming has no profile of its own, so the P passed in is never attached and its
         // parameters stay unmarked, as the row's last flag expects.
         EXPECT_EQ(To<Generic_Subprogram_Renaming>(N->Data).Profile, nullptr);
         return N->Data.Get();
       },
       Class_Id::Generic_Subprogram_Renaming, false, true, true, false},
      {"entry declaration",
       [](Identifier* N, Package_Body* R, Profile* P) {
         // The last argument is null; only the birth state is checked.
         New_Entry_Declaration(N, R, P, nullptr);
         return N->Data.Get();
       },
       Class_Id::Entry_Declaration, false, true, true, true},
      {"entry body",
       [](Identifier* N, Package_Body* R, Profile* P) -> Data_Type* { return New_Entry_Body(N, R, P, nullptr); },
       Class_Id::Entry_Body, true, true, true, false},
      {"package instantiation",
       [](Identifier* N, Package_Body* R, Profile*) {
         // No generic, no instance and empty actuals: the row needs only the unit and its name.
         New_Package_Instantiation(N, R, nullptr, nullptr, Instance_Actuals{});
         return N->Data.Get();
       },
       Class_Id::Package_Instantiation, false, true, true, false},
      {"package renaming",
       [](Identifier* N, Package_Body* R, Profile*) {
         New_Package_Renaming(N, R, nullptr);
         return N->Data.Get();
       },
       Class_Id::Package_Renaming, false, true, true, false},
      {"protected declaration",
       [](Identifier* N, Package_Body* R, Profile*) -> Data_Type* { return New_Protected_Declaration(N, R); },
       Class_Id::Protected_Declaration, false, true, true, false},
      {"task declaration",
       [](Identifier* N, Package_Body* R, Profile*) -> Data_Type* { return New_Task_Declaration(N, R); },
       Class_Id::Task_Declaration, true, true, true, false},
      {"protected body without declaration",
       [](Identifier* N, Package_Body* R, Profile*) -> Data_Type* { return New_Protected_Body(N, R); },
       Class_Id::Protected_Body, true, true, true, false},
      {"task body without declaration",
       [](Identifier* N, Package_Body* R, Profile*) -> Data_Type* { return New_Task_Body(N, R); },
       Class_Id::Task_Body, true, true, true, false},
      {"accept statement",
       [](Identifier* N, Package_Body* R, Profile* P) -> Data_Type* { return New_Accept_Declaration(N, R, P); },
       Class_Id::Accept_Declaration, false, false, false, false},
  };
  // Every row runs against a freshly reset model, so the declarations of one row cannot be found
  // by the next.
  for (const Birth_Case& C : Cases) {
    SCOPED_TRACE(C.Title);
    Kit::Reset_Model();
    Reset_Predefined();
    auto* Spec = Library_Package("Pack");
    Package_Body* Region = Library_Body(Spec);
    Data_Type* Integer = Integer_Named("Integer", Spec);
    // Both parameters are of Integer, which lets the loop check that marking the parameters never
    // reaches their type.
    Profile* P = Profile_Of({{"A", Integer}, {"B", Integer}});
    Identifier* Name = Ident("Unit");

    Data_Type* Made = C.Make(Name, Region, P);
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Class_Of(Made), C.Class);
    // Every class in the table is expected to be a Declaration_Type, so the Used mark and Parent
    // are read the same way for all rows.
    const auto& D = To<Declaration_Type>(Made);
    EXPECT_EQ(D.Used, C.Used);
    EXPECT_EQ(D.Parent, Region);
    EXPECT_EQ(Made->Name, Name);
    // An equality compared with the flag rather than an assertion, because the accept statement
    // row expects the region not to hold it.
    EXPECT_EQ(Find_Inside(Name, Region) == Made, C.In_Region);
    EXPECT_EQ(Name->Data == Made, C.Token_Denotes);
    EXPECT_EQ(To<Declaration_Type>(P->Parameters[0]).Used, C.Parameters_Used);
    EXPECT_EQ(To<Declaration_Type>(P->Parameters[1]).Used, C.Parameters_Used);
    EXPECT_EQ(To<Declaration_Type>(Integer).Used, false) << "the parameters' type is not marked";
  }
}

// An operator designator is marked used at birth, while an ordinary subprogram declaration is not,
// as the birth table shows for "Unit".
TEST_F(Unit_Constructors, OperatorDesignatorsAreUsedAtBirthAndBodiesOnlyOnceTheyComplete) {
  auto* Spec = Library_Package("Pack");
  Package_Body* Region = Library_Body(Spec);
  Data_Type* Integer = Integer_Named("Integer", Spec);

  Identifier* Plus = Kit::Operator("+");
  New_Subprogram_Declaration(Plus, Spec, Profile_Of({{"L", Integer}, {"R", Integer}}, Integer));
  EXPECT_TRUE(To<Declaration_Type>(Plus->Data).Used);

  // A declaration and its body in one package body: the body completes it.
  Identifier* Declared = Ident("Q");
  // The declaration and the body share one region and conforming profiles, which is what lets the
  // body complete it.
  New_Subprogram_Declaration(Declared, Region, Profile_Of({{"X", Integer}}));
  auto* Declaration = As<Subprogram_Declaration>(Declared->Data);
  Subprogram_Body* Completing = New_Subprogram_Body(Ident("Q"), Region, Profile_Of({{"X", Integer}}));
  // Completion links both ways and marks only the body; the declaration keeps its false mark.
  EXPECT_TRUE(Completing->Used);
  EXPECT_EQ(Completing->Specification, Declaration);
  EXPECT_EQ(Declaration->Body, Completing);
  EXPECT_FALSE(Declaration->Used);
  // Unlike a declaration's parameters in the birth table, a body's parameters are born unmarked.
  EXPECT_FALSE(To<Declaration_Type>(Completing->Profile->Parameters[0]).Used)
      << "a body's parameters keep their own mark";

  // A body whose profile does not conform completes nothing.
  Subprogram_Body* Alone = New_Subprogram_Body(Ident("Q"), Region, Profile_Of({{"X", Root_Real_Type()}}));
  EXPECT_FALSE(Alone->Used);
  EXPECT_EQ(Alone->Specification, nullptr);
}

// Instance_Actuals carries First, Last and Elements; the constructor keeps its own copy of the
// elements so the caller's storage can change afterwards.
TEST_F(Unit_Constructors, InstantiationCopiesItsActualsIntoTheUnitAwayFromTheCallersArray) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Data_Type* Float = New_Floating_Point_Type(Ident("Float"), Spec);
  auto* Generic = Kit::Make<Generic_Package_Declaration>("G", Spec);

  // Three actuals for bounds 1 to 3, the middle one null.
  std::vector<Data_Type*> Temporary = {Integer, nullptr, Float};
  New_Package_Instantiation(Ident("I"), Spec, Generic, nullptr,
                            Instance_Actuals{1, 3, Temporary.data()});
  auto* Instance = As<Package_Instantiation>(Find_Visible(Ident("I"), Spec));
  ASSERT_NE(Instance, nullptr);
  EXPECT_EQ(Instance->Generic, Generic);
  EXPECT_EQ(Instance->Through, nullptr);
  const Instance_Actuals* Actuals = Instance->Actuals;
  ASSERT_NE(Actuals, nullptr);
  EXPECT_EQ(Actuals->First, 1);
  EXPECT_EQ(Actuals->Last, 3);
  // A different pointer, and the reassignment of Temporary below leaves every copied element
  // unchanged.
  EXPECT_NE(Actuals->Elements, Temporary.data());
  Temporary = {Float, Float, Integer};  // the caller reuses its array
  EXPECT_EQ(Actuals->Element(1), Integer);
  EXPECT_EQ(Actuals->Element(2), nullptr) << "a formal without an actual";
  EXPECT_EQ(Actuals->Element(3), Float);
  // An index past Last is refused with Constraint_Error.
  EXPECT_THROW(Actuals->Element(4), Constraint_Error);

  // A generic without formals: bounds 1 and 0, nothing to copy.
  New_Package_Instantiation(Ident("Empty"), Spec, Generic, Instance, Instance_Actuals{1, 0, nullptr});
  const auto* Empty = As<Package_Instantiation>(Find_Visible(Ident("Empty"), Spec));
  ASSERT_NE(Empty, nullptr);
  EXPECT_EQ(Empty->Through, Instance);
  EXPECT_EQ(Empty->Actuals->First, 1);
  EXPECT_EQ(Empty->Actuals->Last, 0);
  // Bounds 1 and 0 give a length of zero, so a null Elements pointer is accepted here.
  EXPECT_EQ(Empty->Actuals->Length(), 0);

  // Elements announced but not given: refused before anything is made.
  EXPECT_THROW(New_Package_Instantiation(Ident("Bad"), Spec, Generic, nullptr, Instance_Actuals{1, 2, nullptr}),
               Constraint_Error);
  EXPECT_EQ(Find_Visible(Ident("Bad"), Spec), nullptr);
}

// A renaming marks its target as used but stays unmarked itself.
TEST_F(Unit_Constructors, RenamingsMarkWhatTheyRename) {
  auto* Spec = Library_Package("Pack");
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Data_Type* Float = New_Floating_Point_Type(Ident("Float"), Spec);

  // A package renaming marks its package, not itself.
  auto* Target = Kit::Make<Package_Specification>("Inner", Spec);
  New_Package_Renaming(Ident("Short"), Spec, Target);
  EXPECT_TRUE(Target->Used);
  auto* Renaming = As<Package_Renaming>(Find_Visible(Ident("Short"), Spec));
  ASSERT_NE(Renaming, nullptr);
  EXPECT_FALSE(Renaming->Used);
  EXPECT_EQ(Renaming->Renamed, Target);
  // An instance view is no declaration and stays as it is.
  Instantiated_Item* View = New_Instantiated_Item(Target, nullptr);
  New_Package_Renaming(Ident("Seen"), Spec, View);
  EXPECT_EQ(As<Package_Renaming>(Find_Visible(Ident("Seen"), Spec))->Renamed, View);

  // A subprogram renaming: the name after "renames" denotes the homograph
  // with the equivalent profile; Renamed keeps the target it was given.
  New_Subprogram_Declaration(Ident("P"), Spec, Profile_Of({{"X", Float}}));
  // Two homographs P, on Float and on Integer; the head found by Find_Visible leads through
  // Overload to the Float one.
  New_Subprogram_Declaration(Ident("P"), Spec, Profile_Of({{"X", Integer}}));
  auto* Head = As<Subprogram_Declaration>(Find_Visible(Ident("P"), Spec));
  ASSERT_NE(Head, nullptr);
  auto* On_Float = As<Subprogram_Declaration>(Head->Overload);
  ASSERT_NE(On_Float, nullptr);
  Identifier* Target_Name = Ident("P");
  // The target name is pre-resolved to the head, as a parser would leave it; the constructor moves
  // it to the homograph whose profile matches the renaming's Float profile.
  Target_Name->Data = Head;
  Identifier* Name = Ident("R");
  New_Subprogram_Renaming(Name, Spec, Profile_Of({{"Y", Float}}), Head, Target_Name);
  EXPECT_EQ(Target_Name->Data, On_Float);
  EXPECT_TRUE(On_Float->Used);
  EXPECT_FALSE(Head->Used);
  auto* R = As<Subprogram_Renaming>(Name->Data);
  ASSERT_NE(R, nullptr);
  // Renamed stays at the head it was given, while only the matching homograph is marked used.
  EXPECT_EQ(R->Renamed, Head);
  EXPECT_FALSE(R->Used);
  // The renaming's own parameters are marked, as for declarations in the birth table.
  EXPECT_TRUE(To<Declaration_Type>(R->Profile->Parameters[0]).Used);
}

// A task or protected body of the same name in the same region completes the declaration already
// there.
TEST_F(Unit_Constructors, TaskAndProtectedBodiesCompleteTheirDeclarations) {
  auto* Spec = Library_Package("Pack");
  Package_Body* Region = Library_Body(Spec);
  Task_Declaration* Task = New_Task_Declaration(Ident("Worker"), Region);
  Unit_Body* Task_Done = New_Task_Body(Ident("Worker"), Region);
  EXPECT_EQ(Task_Done->Specification, Task);
  EXPECT_EQ(Task->Body, Task_Done);
  // The body does not take the declaration's place under the name in the region.
  EXPECT_EQ(Find_Inside(Ident("Worker"), Region), Task) << "the declaration keeps the name";

  Protected_Declaration* Lock = New_Protected_Declaration(Ident("Lock"), Region);
  Identifier* Body_Name = Ident("Lock");
  Unit_Body* Lock_Done = New_Protected_Body(Body_Name, Region);
  EXPECT_EQ(Lock_Done->Specification, Lock);
  // The body's own name token is relinked to the body, not to the declaration.
  EXPECT_EQ(Body_Name->Data, Lock_Done);
}

TEST_F(Unit_Constructors, AcceptStatementKeepsItsEntryAndSeesOnlyItsParameters) {
  auto* Spec = Library_Package("Pack");
  Package_Body* Region = Library_Body(Spec);
  Data_Type* Integer = Integer_Named("Integer", Spec);
  Task_Declaration* Task = New_Task_Declaration(Ident("Worker"), Region);
  New_Entry_Declaration(Ident("Put"), Task, Profile_Of({{"Item", Integer}}), nullptr);
  Data_Type* Entry = Find_Visible(Ident("Put"), Task);
  ASSERT_NE(Entry, nullptr);

  Unit_Body* Body = New_Task_Body(Ident("Worker"), Region);
  Identifier* Name = Ident("Put");
  // The token already denotes the entry; the accept statement must leave it so.
  Name->Data = Entry;  // resolved by the parser
  Accept_Declaration* Accept = New_Accept_Declaration(Name, Body, Profile_Of({{"Item", Integer}}));
  EXPECT_EQ(Name->Data, Entry);
  // The accept statement is not added to the task body's declarations.
  EXPECT_EQ(Declaration_Trees::Find_Declaration(Name->Name, To<Task_Body>(Body).Declarations), nullptr)
      << "in no region";
  EXPECT_NE(Find_Inside(Ident("Item"), Accept), nullptr);
  // Integer is declared in Spec, so Find_Inside on the accept sees only its own parameters, not
  // names outside it.
  EXPECT_EQ(Find_Inside(Ident("Integer"), Accept), nullptr);
}

// Null names, regions or targets throw Constraint_Error; a unit that cannot hold declarations as a
// parent throws Program_Error.
TEST_F(Unit_Constructors, NullNamesAndRegionsAreRefusedAndRegionlessParentsRaiseProgramError) {
  auto* Spec = Library_Package("Pack");
  Profile* P = Profile_Of({});
  EXPECT_THROW(New_Subprogram_Declaration(nullptr, Spec, P), Constraint_Error);
  EXPECT_THROW(New_Subprogram_Body(Ident("Q"), nullptr, P), Constraint_Error);
  EXPECT_THROW(New_Package_Renaming(nullptr, Spec, nullptr), Constraint_Error);
  EXPECT_THROW(New_Generic_Subprogram_Renaming(Ident("G"), Spec, nullptr), Constraint_Error);
  // Arguments are name, region, renamed: here the region is null and Spec stands as the target.
  EXPECT_THROW(New_Generic_Subprogram_Renaming(Ident("G"), nullptr, Spec), Constraint_Error);
  // Neither refused call leaves a G in Spec.
  EXPECT_EQ(Find_Visible(Ident("G"), Spec), nullptr) << "nothing made";
  EXPECT_THROW(New_Task_Body(Ident("T"), nullptr), Constraint_Error);
  EXPECT_THROW(New_Used_Subprogram(nullptr, Spec), Constraint_Error);

  New_Subprogram_Declaration(Ident("Q"), Spec, P);
  auto* Regionless = As<Unit_Type>(Find_Visible(Ident("Q"), Spec));
  ASSERT_NE(Regionless, nullptr);
  // A subprogram declaration is a Unit_Type but holds no region for declarations, so nesting in it
  // raises Program_Error rather than Constraint_Error.
  EXPECT_THROW(New_Subprogram_Declaration(Ident("Inner"), Regionless, P), Program_Error);
  EXPECT_THROW(New_Task_Declaration(Ident("Inner"), Regionless), Program_Error);
}

// -- Views made by use clauses --------------------------------------------------------

class Used_Views : public Constructors {
 protected:
  // Each test starts with a library package Lib, the package whose use clause is being modelled,
  // holding Integer.
  void SetUp() override {
    Constructors::SetUp();
    Used_Package = Library_Package("Lib");
    Integer = Integer_Named("Integer", Used_Package);
  }
  // A procedure Name (one Integer parameter) declared in the used package.
  Data_Type* Used_Procedure(std::string_view Name) {
    Identifier* Token = Ident(Name);
    New_Subprogram_Declaration(Token, Used_Package, Profile_Of({{"X", Integer}}));
    // The declaration is returned through the token the constructor relinks to it.
    return Token->Data;
  }
  // The homograph chained behind a use view, or null when it has none.
  static Data_Type* Overload(Data_Type* View) { return To<Used_Subprogram>(View).Overload; }

  Library_Package_Specification* Used_Package = nullptr;
  Data_Type* Integer = nullptr;
};

TEST_F(Used_Views, AViewStandsForItsItemWithoutRelinkingItsToken) {
  Data_Type* Q = Used_Procedure("Q");
  auto* Client = Library_Package("Client");
  // Makes in Client a view of Q, as a use of Lib would.
  New_Used_Subprogram(Q, Client);
  Data_Type* View = Find_Visible(Ident("Q"), Client);
  ASSERT_TRUE(Is_Exactly<Used_Subprogram>(View));
  EXPECT_EQ(View->Name, Q->Name);
  // The view shares Q's token, but the token still denotes Q itself.
  EXPECT_EQ(Q->Name->Data, Q);
  // The view's Parent is the used package, not the region it was made in.
  EXPECT_EQ(To<Used_Subprogram>(View).Parent, Used_Package);
  EXPECT_EQ(To<Used_Subprogram>(View).Profile, To<Subprogram_Declaration>(Q).Profile);
  EXPECT_FALSE(To<Used_Subprogram>(View).Used);

  // A generic subprogram gives a generic view with its formal part.
  Formal_Block* Formals = New_Formal_Block(Used_Package);
  Identifier* G = Ident("Convert");
  New_Generic_Subprogram_Declaration(G, Used_Package, Formals, Profile_Of({}));
  New_Used_Subprogram(G->Data, Client);
  auto* Generic_View = As<Used_Generic_Subprogram>(Find_Visible(Ident("Convert"), Client));
  ASSERT_NE(Generic_View, nullptr);
  EXPECT_EQ(Generic_View->Formal_Part, Formals);
}

// An object named Q in Client keeps the name, so no view enters; a local procedure R is instead
// chained behind the new view.
TEST_F(Used_Views, AnObjectOfTheNameKeepsItAndAHomographIsChainedBehindTheView) {
  Data_Type* Q = Used_Procedure("Q");
  Data_Type* R = Used_Procedure("R");
  auto* Client = Library_Package("Client");
  Identifier* Object_Name = Ident("Q");
  New_Object(Object_Name, Integer, false, false, Client);
  Data_Type* Local_R = nullptr;
  {
    Identifier* Token = Ident("R");
    New_Subprogram_Declaration(Token, Client, Profile_Of({}));
    Local_R = Token->Data;
  }

  New_Used_Subprogram(Q, Client);
  EXPECT_TRUE(Is<Object>(Find_Visible(Ident("Q"), Client)));
  // The name still denotes the object: the view never replaced it.
  EXPECT_EQ(Object_Name->Data, Find_Visible(Ident("Q"), Client));

  New_Used_Subprogram(R, Client);
  Data_Type* Head = Find_Visible(Ident("R"), Client);
  ASSERT_TRUE(Is<Used_Subprogram>(Head));
  // The view heads the chain found by Find_Visible, with the local R reached through Overload.
  EXPECT_EQ(Overload(Head), Local_R);
}

TEST_F(Used_Views, FromAPrivatePartTheViewIsChainedToTheVisibleHomograph) {
  Data_Type* Q = Used_Procedure("Q");
  auto* Client = Library_Package("Client");
  Identifier* Visible_Name = Ident("Q");
  New_Subprogram_Declaration(Visible_Name, Client, Profile_Of({}));
  Private_Block* Private_Part = New_Private_Block(Client);

  // Made in Client's private part, the view is chained to Q in Client's visible part.
  New_Used_Subprogram(Q, Private_Part);
  Data_Type* View = Find_Inside(Ident("Q"), Private_Part);
  ASSERT_TRUE(Is<Used_Subprogram>(View));
  EXPECT_EQ(Overload(View), Visible_Name->Data);

  // With no homograph in the visible part, the search goes on outward from
  // the package (not from its private part, which holds the view itself).
  Data_Type* T = Used_Procedure("T");
  auto* Outer = Library_Package("Outer");
  Identifier* Outer_Name = Ident("T");
  New_Subprogram_Declaration(Outer_Name, Outer, Profile_Of({}));
  Package_Specification* Nested = New_Package_Specification(Ident("Nested"), Outer);
  Private_Block* Nested_Private = New_Private_Block(Nested);
  New_Used_Subprogram(T, Nested_Private);
  EXPECT_EQ(Overload(Find_Inside(Ident("T"), Nested_Private)), Outer_Name->Data);

  // An object of the name in the visible part hides the view: it stays out.
  Data_Type* S = Used_Procedure("S");
  New_Object(Ident("S"), Integer, false, false, Client);
  // Client's visible object S hides the name, so no view is put in the private part.
  New_Used_Subprogram(S, Private_Part);
  EXPECT_EQ(Find_Inside(Ident("S"), Private_Part), nullptr);

  // A use of the package in its own private part: the visible homograph is
  // the item itself, and the view is not chained back to it.
  Private_Block* Own_Private = New_Private_Block(Used_Package);
  New_Used_Subprogram(Q, Own_Private);
  EXPECT_EQ(Overload(Find_Inside(Ident("Q"), Own_Private)), nullptr);
}

// A view made inside a subprogram body of the same name is chained to that enclosing body.
TEST_F(Used_Views, InABodyTheViewIsChainedToTheEnclosingSubprogramOfItsName) {
  Data_Type* P = Used_Procedure("P");
  auto* Client = Library_Package("Client");
  Package_Body* Client_Body = Library_Body(Client);
  Subprogram_Body* Enclosing = New_Subprogram_Body(Ident("P"), Client_Body, Profile_Of({}));

  New_Used_Subprogram(P, Enclosing);
  Data_Type* View = Find_Inside(Ident("P"), Enclosing);
  ASSERT_TRUE(Is<Used_Subprogram>(View));
  EXPECT_EQ(Overload(View), Enclosing);
}

TEST_F(Used_Views, InAPackageBodyTheViewIsChainedToTheSpecificationsHomograph) {
  Data_Type* Q = Used_Procedure("Q");
  auto* Client = Library_Package("Client");
  Identifier* Spec_Q = Ident("Q");
  New_Subprogram_Declaration(Spec_Q, Client, Profile_Of({}));
  Package_Body* Client_Body = Library_Body(Client);
  // A block of the body first: the search climbs to the body, then to its
  // specification.
  for (Unit_Type* Scope : {static_cast<Unit_Type*>(New_Block(nullptr, Client_Body)),
                           static_cast<Unit_Type*>(Client_Body)}) {
    SCOPED_TRACE(Class_Name_Of(Scope));
    New_Used_Subprogram(Q, Scope);
    Data_Type* View = Find_Inside(Ident("Q"), Scope);
    ASSERT_TRUE(Is<Used_Subprogram>(View));
    EXPECT_EQ(Overload(View), Spec_Q->Data);
  }
}

// An object of the name declared outside the view's region hides the view
// there: the package's object in its body and in a block of the body, the
// parent's object in a child's body.
TEST_F(Used_Views, AnObjectOutsideTheRegionHidesTheView) {
  Data_Type* Q = Used_Procedure("Q");
  auto* Client = Library_Package("Client");
  Identifier* Object_Name = Ident("Q");
  New_Object(Object_Name, Integer, false, false, Client);
  Package_Body* Client_Body = Library_Body(Client);
  auto* Child = Library_Package("Child");
  // Both the child and its body get Client as parent, so the outward search from the child's body
  // reaches Client's object.
  Child->Parent = Client;
  Package_Body* Child_Body = Library_Body(Child);
  Child_Body->Parent = Client;
  for (Unit_Type* Scope : {static_cast<Unit_Type*>(Client_Body),
                           static_cast<Unit_Type*>(New_Block(nullptr, Client_Body)),
                           static_cast<Unit_Type*>(Child_Body)}) {
    SCOPED_TRACE(Class_Name_Of(Scope));
    New_Used_Subprogram(Q, Scope);
    EXPECT_FALSE(Is<Used_Subprogram>(Find_Inside(Ident("Q"), Scope)));
    // The object is what the outward search yields for the name, confirming it is what keeps the
    // view out.
    EXPECT_EQ(Declaration_Outside(Ident("Q"), Scope), Object_Name->Data);
  }
}

// A block of Lib's own body searches outward to Lib, where Q itself is the homograph; the view is
// left with no Overload rather than one pointing back to its item.
TEST_F(Used_Views, TheOutwardSearchNeverLeadsTheViewBackToItsItem) {
  Data_Type* Q = Used_Procedure("Q");
  Package_Body* Own_Body = Library_Body(Used_Package);
  Block* Inner = New_Block(nullptr, Own_Body);

  New_Used_Subprogram(Q, Inner);
  Data_Type* View = Find_Inside(Ident("Q"), Inner);
  ASSERT_TRUE(Is<Used_Subprogram>(View));
  EXPECT_EQ(Overload(View), nullptr);
}

}  // namespace
}  // namespace Constructor_Test
