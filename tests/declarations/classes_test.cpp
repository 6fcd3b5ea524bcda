// The class tree: kind codes, the Used mark at birth, family membership and
// the class names, for every concrete class.
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "kit/model_kit.hpp"

namespace {

using namespace Ada_95::Token::Data;
using Ada_95::Token::Data_Type;

// Checks the model's class tree from two sides. A table of the 83 concrete classes gives each
// one's factory, kind code, Used mark at birth and family letters, and the first test checks each
// made object against its row. A copy of the class tree written as indented text is parsed into a
// parent map; the list macro of the model's classes is then walked, and every membership and
// exact-class test is checked against walking up that map. Compile-time checks tie C++ inheritance
// to the same list, and the remaining tests cover lookalike classes, null, library entries and new
// formals.
struct Row {
  // Points to an instance of New<C>, so each row builds a fresh default object of its own class.
  Data_Type* (*Make)();
  const char* Name;
  // Compared with Kind_Of; several classes share a code, e.g. Access_Type and Root_Access both
  // give 15, so the kind alone does not tell a class.
  int Kind;
  char Used;  // '1', '0', or '-' for classes without the mark
  // Space-separated letters from the legend below; Letters splits them and the test compares sets
  // with Families_Of, so order is free but every family must be listed, and "" means no family
  // beyond Data_Type.
  const char* Families;
};

// A plain function template with no arguments, so its address fits the Make pointer of a row.
template <class C>
Data_Type* New() {
  return Kit::Make<C>();
}

// Families: D Declaration_Type, O Object, F Formal_Declaration,
// T Type_Declaration, AT Access_Type, AR Array_Type, SC Scalar_Type,
// DI Discrete_Type, IT Integer_Type, RT Root_Type, U Unit_Type,
// PR Package_Renaming, B Block_Type, UB Unit_Body, SB Subprogram_Body,
// UD Unit_Declaration, PS Package_Specification, SD Subprogram_Declaration.
const Row Rows[] = {
    {New<End_Identifier>, "End_Identifier", 0, '-', ""},
    {New<Pragma_Type>, "Pragma_Type", 34, '-', ""},
    {New<Predefined_Operator_Type>, "Predefined_Operator_Type", 34, '-', ""},
    {New<Instantiated_Item>, "Instantiated_Item", 31, '-', ""},
    {New<Instantiated_Type>, "Instantiated_Type", 31, '-', ""},
    {New<Inherited_Subprogram>, "Inherited_Subprogram", 34, '-', ""},
    {New<Enumeration_Value>, "Enumeration_Value", 27, '0', "D"},
    {New<Exception_Object>, "Exception_Object", 29, '0', "D"},
    {New<With_Declaration>, "With_Declaration", 49, '0', "D"},
    {New<Object>, "Object", 33, '0', "D O"},
    {New<Parameter>, "Parameter", 33, '0', "D O"},
    {New<Complete_Object>, "Complete_Object", 33, '0', "D O"},
    {New<Incomplete_Object>, "Incomplete_Object", 33, '0', "D O"},
    {New<Formal_Object>, "Formal_Object", 21, '0', "D F"},
    {New<Formal_Package>, "Formal_Package", 22, '0', "D F"},
    {New<Formal_Subprogram>, "Formal_Subprogram", 23, '0', "D F"},
    {New<Formal_Type>, "Formal_Type", 24, '0', "D F"},
    {New<Access_Type>, "Access_Type", 15, '0', "D T AT"},
    {New<Class_Access_Type>, "Class_Access_Type", 15, '0', "D T AT"},
    {New<Subprogram_Access_Type>, "Subprogram_Access_Type", 43, '0', "D T AT"},
    {New<Protected_Subprogram_Access_Type>, "Protected_Subprogram_Access_Type", 43, '0', "D T AT"},
    {New<Protected_Type>, "Protected_Type", 40, '0', "D T"},
    {New<Task_Type>, "Task_Type", 47, '0', "D T"},
    {New<Array_Type>, "Array_Type", 16, '0', "D T AR"},
    {New<Root_String>, "Root_String", 16, '0', "D T AR"},
    {New<Derived_Type>, "Derived_Type", 18, '0', "D T"},
    {New<Derived_Enumeration_Type>, "Derived_Enumeration_Type", 18, '0', "D T"},
    {New<Private_Extension_Type>, "Private_Extension_Type", 35, '0', "D T"},
    {New<Abstract_Private_Extension_Type>, "Abstract_Private_Extension_Type", 35, '0', "D T"},
    {New<Incomplete_Type>, "Incomplete_Type", 30, '0', "D T"},
    {New<Private_Type>, "Private_Type", 37, '0', "D T"},
    {New<Tagged_Private_Type>, "Tagged_Private_Type", 37, '0', "D T"},
    {New<Record_Type>, "Record_Type", 42, '0', "D T"},
    {New<Abstract_Record_Type>, "Abstract_Record_Type", 42, '0', "D T"},
    {New<Tagged_Record_Type>, "Tagged_Record_Type", 42, '0', "D T"},
    {New<Abstract_Tagged_Record_Type>, "Abstract_Tagged_Record_Type", 42, '0', "D T"},
    {New<Sub_Type>, "Sub_Type", 44, '0', "D T"},
    {New<Discrete_Type>, "Discrete_Type", 19, '0', "D T SC DI"},
    {New<Character_Type>, "Character_Type", 19, '0', "D T SC DI"},
    {New<Enumeration_Type>, "Enumeration_Type", 28, '0', "D T SC DI"},
    {New<Signed_Integer_Type>, "Signed_Integer_Type", 32, '0', "D T SC DI IT"},
    {New<Modular_Integer_Type>, "Modular_Integer_Type", 32, '0', "D T SC DI IT"},
    {New<Floating_Point_Type>, "Floating_Point_Type", 41, '0', "D T SC"},
    {New<Fixed_Point_Type>, "Fixed_Point_Type", 41, '0', "D T SC"},
    {New<Root_Integer>, "Root_Integer", 32, '0', "D T SC RT"},
    {New<Root_Real>, "Root_Real", 41, '0', "D T SC RT"},
    {New<Root_Character>, "Root_Character", 19, '0', "D T SC RT"},
    {New<Root_Access>, "Root_Access", 15, '0', "D T SC RT"},
    {New<Package_Instantiation>, "Package_Instantiation", 4, '0', "D U"},
    {New<Library_Package_Instantiation>, "Library_Package_Instantiation", 4, '0', "D U"},
    {New<Package_Renaming>, "Package_Renaming", 5, '0', "D U PR"},
    {New<Generic_Package_Renaming>, "Generic_Package_Renaming", 6, '0', "D U PR"},
    {New<Generic_Library_Package_Renaming>, "Generic_Library_Package_Renaming", 6, '0', "D U PR"},
    {New<Library_Package_Renaming>, "Library_Package_Renaming", 5, '0', "D U PR"},
    {New<Used_Subprogram>, "Used_Subprogram", 12, '0', "D U"},
    {New<Used_Generic_Subprogram>, "Used_Generic_Subprogram", 13, '0', "D U"},
    {New<Unknown_Library>, "Unknown_Library", 48, '0', "D U"},
    {New<Accept_Declaration>, "Accept_Declaration", 14, '0', "D U B"},
    {New<Block>, "Block", 17, '0', "D U B"},
    {New<Formal_Block>, "Formal_Block", 20, '0', "D U B"},
    {New<Private_Block>, "Private_Block", 36, '0', "D U B"},
    {New<Package_Body>, "Package_Body", 1, '1', "D U B UB"},
    {New<Library_Package_Body>, "Library_Package_Body", 1, '1', "D U B UB"},
    {New<Subprogram_Body>, "Subprogram_Body", 7, '0', "D U B UB SB"},
    {New<Entry_Body>, "Entry_Body", 26, '1', "D U B UB SB"},
    {New<Library_Subprogram_Body>, "Library_Subprogram_Body", 7, '1', "D U B UB SB"},
    {New<Subprogram_Renaming>, "Subprogram_Renaming", 10, '0', "D U B UB SB"},
    {New<Generic_Subprogram_Renaming>, "Generic_Subprogram_Renaming", 11, '0', "D U B UB SB"},
    {New<Generic_Library_Subprogram_Renaming>, "Generic_Library_Subprogram_Renaming", 11, '0',
     "D U B UB SB"},
    {New<Library_Subprogram_Renaming>, "Library_Subprogram_Renaming", 10, '0', "D U B UB SB"},
    {New<Protected_Body>, "Protected_Body", 38, '1', "D U B UB"},
    {New<Task_Body>, "Task_Body", 45, '1', "D U B UB"},
    {New<Package_Specification>, "Package_Specification", 2, '0', "D U UD PS"},
    {New<Generic_Package_Declaration>, "Generic_Package_Declaration", 3, '0', "D U UD PS"},
    {New<Generic_Library_Package_Declaration>, "Generic_Library_Package_Declaration", 3, '0',
     "D U UD PS"},
    {New<Library_Package_Specification>, "Library_Package_Specification", 2, '0', "D U UD PS"},
    {New<Subprogram_Declaration>, "Subprogram_Declaration", 8, '0', "D U UD SD"},
    {New<Entry_Declaration>, "Entry_Declaration", 25, '0', "D U UD SD"},
    {New<Generic_Subprogram_Declaration>, "Generic_Subprogram_Declaration", 9, '0', "D U UD SD"},
    {New<Generic_Library_Subprogram_Declaration>, "Generic_Library_Subprogram_Declaration", 9, '0',
     "D U UD SD"},
    {New<Library_Subprogram_Declaration>, "Library_Subprogram_Declaration", 8, '0', "D U UD SD"},
    {New<Protected_Declaration>, "Protected_Declaration", 39, '0', "D U UD"},
    {New<Task_Declaration>, "Task_Declaration", 46, '0', "D U UD"},
};

// The family tests, by the letters of the table.
std::set<std::string> Families_Of(const Data_Type* X) {
  std::set<std::string> F;
  // Asks one Is<> test per family, 18 in all; concrete classes used as families count their
  // descendants too, e.g. Root_String gets AR through Array_Type.
  auto Add = [&](bool Member, const char* Letter) {
    if (Member) F.insert(Letter);
  };
  Add(Is<Declaration_Type>(X), "D");
  Add(Is<Object>(X), "O");
  Add(Is<Formal_Declaration>(X), "F");
  Add(Is<Type_Declaration>(X), "T");
  Add(Is<Access_Type>(X), "AT");
  Add(Is<Array_Type>(X), "AR");
  Add(Is<Scalar_Type>(X), "SC");
  Add(Is<Discrete_Type>(X), "DI");
  Add(Is<Integer_Type>(X), "IT");
  Add(Is<Root_Type>(X), "RT");
  Add(Is<Unit_Type>(X), "U");
  Add(Is<Package_Renaming>(X), "PR");
  Add(Is<Block_Type>(X), "B");
  Add(Is<Unit_Body>(X), "UB");
  Add(Is<Subprogram_Body>(X), "SB");
  Add(Is<Unit_Declaration>(X), "UD");
  Add(Is<Package_Specification>(X), "PS");
  Add(Is<Subprogram_Declaration>(X), "SD");
  return F;
}

// Splits on whitespace by stream extraction; an empty text gives an empty set, which matches rows
// such as End_Identifier.
std::set<std::string> Letters(const char* Text) {
  std::set<std::string> F;
  std::istringstream In(Text);
  for (std::string W; In >> W;) F.insert(W);
  return F;
}

// Adds nothing to Kit::Model_Test; each test makes its objects through Kit::Make.
class Classes_Test : public Kit::Model_Test {};

TEST_F(Classes_Test, EveryConcreteClassHasItsKindBirthMarkFamiliesAndNames) {
  // 83 is the 98 classes of the tree minus its 15 starred ones; with the uniqueness check at 482
  // and the checks at 649 and 650, the rows must name every concrete class exactly once.
  ASSERT_EQ(std::size(Rows), 83u);
  std::set<std::string> Seen;
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    Data_Type* X = R.Make();
    // Catches a duplicated row, which the count check alone would let pass when another class is
    // missing.
    EXPECT_TRUE(Seen.insert(R.Name).second);
    EXPECT_EQ(Kind_Of(X), R.Kind);
    EXPECT_EQ(Class_Name_Of(X), R.Name);
    std::string Full = "ada_95.token.data.";
    for (const char* C = R.Name; *C != 0; ++C) Full += static_cast<char>(std::tolower(*C));
    EXPECT_EQ(Full_Class_Name_Of(X), Full);
    // As gives null outside the Declaration_Type family, which the table marks '-'; for the rest,
    // Used at birth is compared, which is '1' for most bodies but '0' for Subprogram_Body and the
    // subprogram renamings.
    const auto* D = As<Declaration_Type>(X);
    EXPECT_EQ(D == nullptr ? '-' : D->Used ? '1' : '0', R.Used);
    EXPECT_EQ(Families_Of(X), Letters(R.Families));
    EXPECT_TRUE(Is<Data_Type>(X));
  }
}

// The class tree of the model, one class a line, indented two blanks per
// level below its parent; "*" marks the abstract classes.
constexpr std::string_view Class_Tree = R"(
Data_Type *
  End_Identifier
  Pragma_Type
    Predefined_Operator_Type
  Instantiated_Item
    Instantiated_Type
  Inherited_Subprogram
  Declaration_Type *
    Enumeration_Value
    Exception_Object
    With_Declaration
    Object
      Parameter
      Complete_Object
      Incomplete_Object
    Formal_Declaration *
      Formal_Object
      Formal_Package
      Formal_Subprogram
      Formal_Type
    Type_Declaration *
      Access_Type
        Class_Access_Type
        Subprogram_Access_Type
          Protected_Subprogram_Access_Type
      Active_Type *
        Protected_Type
        Task_Type
      Array_Type
        Root_String
      Derived_Type
        Derived_Enumeration_Type
        Private_Extension_Type
          Abstract_Private_Extension_Type
      Incomplete_Type
      Private_Type
        Tagged_Private_Type
      Record_Type
        Abstract_Record_Type
        Tagged_Record_Type
          Abstract_Tagged_Record_Type
      Sub_Type
      Scalar_Type *
        Discrete_Type
          Character_Type
          Enumeration_Type
          Integer_Type *
            Signed_Integer_Type
            Modular_Integer_Type
        Real_Type *
          Floating_Point_Type
          Fixed_Point_Type
        Root_Type *
          Root_Integer
          Root_Real
          Root_Character
          Root_Access
    Unit_Type *
      Package_Instantiation
        Library_Package_Instantiation
      Package_Renaming
        Generic_Package_Renaming
          Generic_Library_Package_Renaming
        Library_Package_Renaming
      Used_Subprogram
        Used_Generic_Subprogram
      Unknown_Library
      Block_Type *
        Accept_Declaration
        Block
        Formal_Block
        Private_Block
        Unit_Body *
          Package_Body
            Library_Package_Body
          Subprogram_Body
            Entry_Body
            Library_Subprogram_Body
            Subprogram_Renaming
              Generic_Subprogram_Renaming
                Generic_Library_Subprogram_Renaming
              Library_Subprogram_Renaming
          Active_Body *
            Protected_Body
            Task_Body
      Unit_Declaration *
        Package_Specification
          Generic_Package_Declaration
            Generic_Library_Package_Declaration
          Library_Package_Specification
        Subprogram_Declaration
          Entry_Declaration
          Generic_Subprogram_Declaration
            Generic_Library_Subprogram_Declaration
          Library_Subprogram_Declaration
        Active_Declaration *
          Protected_Declaration
          Task_Declaration
)";

// One class of the parsed text tree: its parent's simple name and whether the line carries the "*"
// mark.
struct Tree_Entry {
  std::string Parent;  // "" for the root
  bool Abstract;
};

// Each non-blank line's indent divided by 2 gives its level, and Path is cut to that level so its
// last element is the parent. For example "    Object" has indent 4, level 2, Path cut to
// Data_Type and Declaration_Type, so its parent is Declaration_Type. A line without a mark leaves
// Mark empty, so the class is concrete.
std::map<std::string, Tree_Entry, std::less<>> Parse_Tree() {
  std::map<std::string, Tree_Entry, std::less<>> Classes;
  std::vector<std::string> Path;  // the classes on the way down, by level
  std::istringstream In{std::string(Class_Tree)};
  for (std::string Line; std::getline(In, Line);) {
    const std::size_t Indent = Line.find_first_not_of(' ');
    // Skips the empty first line that the raw string starts with after its opening quote.
    if (Indent == std::string::npos) continue;
    std::istringstream Words(Line);
    std::string Name, Mark;
    Words >> Name >> Mark;
    const std::size_t Level = Indent / 2;
    Path.resize(Level);
    Classes[Name] = {Level == 0 ? "" : Path.back(), Mark == "*"};
    Path.push_back(Name);
  }
  return Classes;
}

// Calls Visit.operator()<C> (simple name of C) for every class of the model.
template <class F>
void For_Each_Class(F&& Visit) {
// ADA95_DATA_CLASSES expands X once per class with four arguments, of which only the name is used;
// the explicit template call is needed because C cannot be deduced from the string argument of the
// generic lambda.
#define ADA95_X(Class_Name, Parent, Kind, Full) Visit.template operator()<Class_Name>(#Class_Name);
  ADA95_DATA_CLASSES(ADA95_X)
#undef ADA95_X
}

// The C++ classes inherit as the table of classes says, so that every
// operation dispatches along the same tree that the class tests follow.
#define ADA95_X(Class_Name, Parent, Kind, Full) \
  static_assert(std::is_base_of_v<Parent, Class_Name>, #Class_Name " derives from " #Parent);
// Expands to one static_assert per class, so a class that derives from anything other than its
// listed parent fails to compile.
ADA95_DATA_CLASSES(ADA95_X)
#undef ADA95_X

// Every class test ("is a member of C", "is exactly C") of every concrete
// class answers as the class tree says, for each of the 98 classes.
TEST_F(Classes_Test, EveryClassTestFollowsTheClassTree) {
  const auto Tree = Parse_Tree();
  // 98 lines: the 83 concrete classes of Rows plus the 15 abstract ones.
  ASSERT_EQ(Tree.size(), 98u);
  // Walks Parent links from X up to the root, whose parent is empty, and answers true if C is met
  // on the way, so a class is within itself. For example Root_String passes Array_Type,
  // Type_Declaration, Declaration_Type and Data_Type. The find assumes X is in the tree, which 649
  // checks for every row name.
  const auto Is_Within = [&](std::string_view X, std::string_view C) {
    for (std::string Walk(X); !Walk.empty(); Walk = Tree.find(Walk)->second.Parent) {
      if (Walk == C) return true;
    }
    return false;
  };
  std::vector<std::pair<std::string, Data_Type*>> Objects;
  for (const Row& R : Rows) {
    ASSERT_TRUE(Tree.contains(R.Name)) << R.Name;
    EXPECT_FALSE(Tree.find(R.Name)->second.Abstract) << R.Name;
    Objects.emplace_back(R.Name, R.Make());
  }
  int Visited = 0;
  For_Each_Class([&]<class C>(std::string_view Name) {
    ++Visited;
    SCOPED_TRACE(Name);
    const auto Entry = Tree.find(Name);
    ASSERT_NE(Entry, Tree.end());
    // Data_Type gets its tag directly, and if constexpr keeps C::Class_Tag from being named for
    // it.
    Class_Id Tag = Class_Id::Data_Type;
    if constexpr (!std::is_same_v<C, Data_Type>) Tag = C::Class_Tag;
    EXPECT_EQ(Classes::Of(Tag).Simple_Name, Name);
    EXPECT_EQ(Classes::Is_Abstract(Tag), Entry->second.Abstract);  // no kind code
    for (const auto& [X_Name, X] : Objects) {
      EXPECT_EQ(Is<C>(X), Is_Within(X_Name, Name)) << X_Name;
      EXPECT_EQ(As<C>(X) != nullptr, Is_Within(X_Name, Name)) << X_Name;
      // Is_Exactly is left out for Data_Type, which has no row of its own since it is abstract.
      if constexpr (!std::is_same_v<C, Data_Type>) {
        EXPECT_EQ(Is_Exactly<C>(X), X_Name == Name) << X_Name;
      }
    }
  });
  // Together with the find at 657, this shows the macro list and the text tree name the same 98
  // classes.
  EXPECT_EQ(Visited, 98);
}

TEST_F(Classes_Test, ExactlyTestsTellAClassFromItsDescendantsAndLookAlikes) {
  // Each object is a lookalike: a root type sharing a kind code, an array subclass, and a
  // block-like region that is not a Block.
  Data_Type* Root_Acc = Kit::Make<Root_Access>();
  Data_Type* Root_Str = Kit::Make<Root_String>();
  Data_Type* Priv = Kit::Make<Private_Block>();
  // Root_Access shares the kind of the access types but is none.
  EXPECT_EQ(Kind_Of(Root_Acc), Kind_Of(Kit::Make<Access_Type>()));
  EXPECT_FALSE(Is<Access_Type>(Root_Acc));
  EXPECT_TRUE(Is_Exactly<Root_Access>(Root_Acc));
  // Root_String is an array type, but not exactly one.
  EXPECT_TRUE(Is<Array_Type>(Root_Str));
  EXPECT_FALSE(Is_Exactly<Array_Type>(Root_Str));
  EXPECT_TRUE(Is_Exactly<Root_String>(Root_Str));
  // A private part is a block-like region, not a Block.
  EXPECT_TRUE(Is<Block_Type>(Priv));
  EXPECT_FALSE(Is<Block>(Priv));
  EXPECT_FALSE(Is_Exactly<Block>(Priv));
  // A subprogram renaming is a subprogram body.
  EXPECT_TRUE(Is<Subprogram_Body>(Kit::Make<Subprogram_Renaming>()));
  // Null belongs to no class; As gives null, To raises.
  Data_Type* const None = nullptr;
  // A null pointer fails every Is and Is_Exactly test instead of raising, unlike Kind_Of at 699.
  EXPECT_FALSE(Is<Data_Type>(None));
  EXPECT_FALSE(Is_Exactly<Block>(None));
  // As answers null for a wrong class, while To raises Constraint_Error both for a wrong class and
  // for null.
  EXPECT_EQ(As<Block>(Priv), nullptr);
  EXPECT_THROW(To<Block>(Priv), Constraint_Error);
  EXPECT_THROW(To<Block>(None), Constraint_Error);
  EXPECT_THROW(Kind_Of(None), Constraint_Error);
  EXPECT_EQ(Full_Class_Name_Of(Priv), "ada_95.token.data.private_block");
  EXPECT_EQ(Classes::Of(Class_Id::Data_Type).Full_Name, "ada_95.token.data_type");
  EXPECT_TRUE(Is_Null(None));
  EXPECT_FALSE(Is_Null(Priv));
}

TEST_F(Classes_Test, LibraryFormsAnswerTheirEntryAndOthersNull) {
  // Raw aligned bytes give a distinct address for an entry; the test only stores and compares the
  // pointer.
  alignas(8) static unsigned char Storage_For_Entry[8];
  auto* Entry = reinterpret_cast<::Library::Library_Entry*>(Storage_For_Entry);
  auto* Spec = Kit::Make<Library_Package_Specification>("P");
  Spec->Library_Entry = Entry;
  auto* Unknown = Kit::Make<Unknown_Library>();
  Unknown->Library_Entry = Entry;
  auto* Instance = Kit::Make<Library_Package_Instantiation>("I");
  Instance->Library_Entry = Entry;
  EXPECT_EQ(Library_Entry_Of(Spec), Entry);
  EXPECT_EQ(Library_Entry_Of(Unknown), Entry);
  // Set on any library form with an entry, whether specification, unknown library or
  // instantiation.
  EXPECT_TRUE(Is_Library_Unit(Instance));
  // A unit form that is not a library form answers null instead of raising.
  EXPECT_EQ(Library_Entry_Of(Kit::Make<Package_Specification>("N")), nullptr);
  EXPECT_FALSE(Is_Library_Unit(Kit::Make<Package_Body>("N")));
  // A library form whose entry is not set yet answers null.
  EXPECT_FALSE(Is_Library_Unit(Kit::Make<Library_Subprogram_Body>("S")));
  // Raises for null and for classes that are not units at all, such as Exception_Object.
  EXPECT_THROW(Library_Entry_Of(static_cast<Data_Type*>(nullptr)), Constraint_Error);
  EXPECT_THROW(Library_Entry_Of(Kit::Make<Exception_Object>("E")), Constraint_Error);
}

TEST_F(Classes_Test, FreshFormalsAreUnnumbered) {
  for (Data_Type* F : {New<Formal_Subprogram>(), New<Formal_Object>(), New<Formal_Package>(),
                       New<Formal_Type>()}) {
    // A new formal's Position is the largest 32-bit signed value, the mark that it has no number
    // yet.
    EXPECT_EQ(To<Formal_Declaration>(F).Position, 2147483647);
  }
}

}  // namespace
