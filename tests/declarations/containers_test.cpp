// Declaration trees, unit trees and lists of the model.
#include <functional>

#include "kit/model_kit.hpp"

namespace {

using namespace Ada_95::Token::Data;
using Ada_95::Token::Data_Type;

class Containers_Test : public Kit::Model_Test {};

// Declarations are inserted out of name order, and First and Second differ only in letter case.
// The lookups below, with "text_io" and "PUT", show that names match regardless of case. Second
// therefore lands on the node First already holds.
TEST_F(Containers_Test, DeclarationTreeKeepsOneNodePerIdentityAndTheFirstDeclaration) {
  Declaration_Trees::Tree Root = nullptr;
  Data_Type* First = Kit::Make<Exception_Object>("Text_IO");
  Data_Type* Second = Kit::Make<Exception_Object>("TEXT_IO");
  Data_Type* Other = Kit::Make<Exception_Object>("Put");
  Declaration_Trees::Insert(First, Root);
  Declaration_Trees::Insert(Other, Root);
  Declaration_Trees::Insert(Second, Root);
  EXPECT_EQ(Declaration_Trees::Find_Declaration(Compound_Names::Name_Of("text_io"), Root), First);
  EXPECT_EQ(Declaration_Trees::Find_Declaration(Compound_Names::Name_Of("PUT"), Root), Other);
  EXPECT_EQ(Declaration_Trees::Find(Compound_Names::Name_Of("Get"), Root), nullptr);
  // The tree's dump is as long as the dumps of its two declarations plus two characters, so the
  // tree holds only the two nodes for First and Other, and Second was not added.
  EXPECT_EQ(Kit::Dump_Tree(Root).size(), Kit::Dump(First).size() + Kit::Dump(Other).size() + 2);

  // Insert_Or_Find hands back the existing node; what the caller puts there is
  // what Find answers afterwards.
  Declaration_Trees::Node* Node = nullptr;
  // With a name already present, Insert_Or_Find adds nothing and reports the existing node through
  // its out parameter. That node still holds First.
  Declaration_Trees::Insert_Or_Find(Second, Root, Node);
  ASSERT_NE(Node, nullptr);
  EXPECT_EQ(Node->Declaration, First);
  // Only the node's Declaration field is replaced; its position in the tree stays the same, since
  // Second compares equal to First.
  Node->Declaration = Second;
  EXPECT_EQ(Declaration_Trees::Find_Declaration(Compound_Names::Name_Of("Text_IO"), Root), Second);

  // A nameless or null declaration cannot be placed.
  EXPECT_THROW(Declaration_Trees::Insert(Kit::Make<Block>(), Root), Constraint_Error);
  // Both a declaration without a name (the Block) and a null pointer raise Constraint_Error
  // instead of being placed.
  EXPECT_THROW(Declaration_Trees::Insert(nullptr, Root), Constraint_Error);
  // Compare_Declarations orders by name alone, so its relation is the one Compound_Names::Compare
  // gives for the two names.
  EXPECT_EQ(Compare_Declarations(First, Other), Compound_Names::Compare(First->Name->Name, Other->Name->Name));
  EXPECT_EQ(Compare_Name(Compound_Names::Name_Of("TEXT_io"), First), Relation::Equal);
}

// Counts the nodes recursively through Left and Right. An empty tree counts 0, and the recursion
// depth equals the tree's height.
int Node_Count(const Unit_Trees::Tree Root) {
  return Root == nullptr ? 0 : 1 + Node_Count(Root->Left) + Node_Count(Root->Right);
}

TEST_F(Containers_Test, UnitTreeFindsNodesByExpandedNameAndMarksStandard) {
  Unit_Trees::Tree Root = nullptr;
  Library_Node* Standard = nullptr;
  Library_Node* Again = nullptr;
  Library_Node* Child = nullptr;
  {
    // The node keeps its own copy of the name: the caller's array goes away.
    Compound_Names::Name_Array Name = Compound_Names::Names_Of("Standard", '.');
    // Name is destroyed when this block ends. The later lookups still work, so the tree cannot
    // depend on the caller's array.
    Unit_Trees::Insert_Or_Find(Name, Root, Standard);
  }
  // "STANDARD" differs only in case, so it finds the existing node: Again ends up equal to
  // Standard, and no node is added.
  Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("STANDARD", '.'), Root, Again);
  Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("Standard.Text_IO", '.'), Root, Child);
  EXPECT_EQ(Again, Standard);
  // Is_Standard is set for the one-name unit Standard and not for its child Standard.Text_IO.
  EXPECT_TRUE(Standard->Is_Standard);
  EXPECT_FALSE(Child->Is_Standard);
  EXPECT_FALSE(Standard->Visit_Mark);
  EXPECT_EQ(Standard->Unit, nullptr);
  EXPECT_EQ(Compound_Names::Expanded_Image_Of(Standard->Unit_Name, '.'), "Standard");
  // Two nodes, Standard and Standard.Text_IO. The upper-case lookup above reused the first node.
  EXPECT_EQ(Node_Count(Root), 2);

  Unit_Trees::Node* Found = Unit_Trees::Find(Compound_Names::Names_Of("standard.text_io", '.'), Root);
  ASSERT_NE(Found, nullptr);
  EXPECT_EQ(&Found->Element, Child);
  // A name that is only a prefix of a stored component ("Text" against "Text_IO") finds nothing;
  // matching is on whole names.
  EXPECT_EQ(Unit_Trees::Find(Compound_Names::Names_Of("Standard.Text", '.'), Root), nullptr);
  // The one-name "Standard" sorts before "Standard.Text_IO", so the comparison gives Less, and
  // comparing the units in the other order gives Greater.
  EXPECT_EQ(Compare_Unit_Name(Compound_Names::Names_Of("Standard", '.'), *Child), Relation::Less);
  EXPECT_EQ(Compare_Units(*Child, *Standard), Relation::Greater);
}

TEST_F(Containers_Test, MergeCopiesOnlyNamesNotYetPresentAndCopiesAreIndependent) {
  Unit_Trees::Tree Library = nullptr;
  Unit_Trees::Tree Depends = nullptr;
  Library_Node* A = nullptr;
  Library_Node* Ignored = nullptr;
  Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("A", '.'), Library, A);
  Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("A.B", '.'), Library, Ignored);
  Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of("C", '.'), Library, Ignored);

  // Merging from an empty source leaves an empty target empty.
  Unit_Trees::Merge(nullptr, Depends);
  EXPECT_EQ(Depends, nullptr);
  Unit_Trees::Insert(*A, Depends);
  // Depends already holds A, so the merge adds only A.B and C, giving 3 nodes. Merging again adds
  // nothing, so the count stays at 3.
  Unit_Trees::Merge(Library, Depends);
  EXPECT_EQ(Node_Count(Depends), 3);
  Unit_Trees::Merge(Library, Depends);
  EXPECT_EQ(Node_Count(Depends), 3);

  // The copy in the dependency tree shares the name, not the marks.
  Unit_Trees::Node* Copy = Unit_Trees::Find(A->Unit_Name, Depends);
  ASSERT_NE(Copy, nullptr);
  EXPECT_NE(&Copy->Element, A);
  // Setting the mark on the library node leaves the copy's mark false, so the two nodes are
  // separate objects.
  A->Visit_Mark = true;
  EXPECT_FALSE(Copy->Element.Visit_Mark);
  // Both nodes point at the same name storage, so the copy made by Insert does not duplicate the
  // name array.
  EXPECT_EQ(Copy->Element.Unit_Name.data(), A->Unit_Name.data());

  // Clear empties the tree and sets the root back to null.
  Unit_Trees::Clear(Depends);
  EXPECT_EQ(Depends, nullptr);
}

TEST_F(Containers_Test, AppendListSharesNodesAndEachListKeepsItsOwnCount) {
  Data_Type* E[5];
  for (auto& X : E) X = Kit::Make<Exception_Object>("E");

  // Two elements appended to an empty list.
  List Two = Kit::List_Of({E[0], E[1]});
  List Target;
  // Append_List links Two's nodes into Target rather than copying them. Target's first node is
  // Two's first node, and Target's count becomes 2.
  List::Append_List(Two, Target);
  EXPECT_EQ(Target.Count, 2);
  EXPECT_EQ(Target.First, Two.First);

  // An empty list appended to a list of three.
  List Three = Kit::List_Of({E[0], E[1], E[2]});
  List_Node* Last = Three.Last;
  // Appending an empty list changes neither the count nor the last node.
  List::Append_List(List(), Three);
  EXPECT_EQ(Three.Count, 3);
  EXPECT_EQ(Three.Last, Last);

  // Appending to Target now runs on past Two's last node, which it shares:
  // Two still has two elements, wherever it is walked.
  List::Append(E[3], Target);
  EXPECT_EQ(Target.Count, 3);
  EXPECT_EQ(List::Copy(Two).Count, 2);
  EXPECT_EQ(List::To_Array(Two), (std::vector<Data_Type*>{E[0], E[1]}));
  // Element_At counts positions from 1 and stops at the list's Count. Position 3 is null for Two
  // but is E[3] for Target, which shares the same nodes.
  EXPECT_EQ(List::Element_At(3, Two), nullptr);
  EXPECT_EQ(List::Element_At(3, Target), E[3]);
  List::Reset(Two);
  List::Next(Two);
  List::Next(Two);
  // Reset then two Nexts go from E[0] to E[1] and then to the end, not on to E[3]. The cursor walk
  // is bounded by Two's own last node.
  EXPECT_EQ(List::Current(Two), nullptr);

  // Copy builds new nodes: the first node differs and the cursor is unset. The elements and their
  // order are the same as Target's.
  List Copy = List::Copy(Target);
  EXPECT_EQ(Copy.Count, 3);
  EXPECT_EQ(Copy.Cursor, nullptr);
  EXPECT_NE(Copy.First, Target.First);
  EXPECT_EQ(List::To_Array(Copy), List::To_Array(Target));
}

TEST_F(Containers_Test, CursorAndIndexingStopAtTheEnds) {
  Data_Type* A = Kit::Make<Exception_Object>("A");
  Data_Type* B = Kit::Make<Exception_Object>("B");
  List L = Kit::List_Of({A, B});
  // A new list has no cursor until Reset places it on the first node.
  EXPECT_EQ(List::Current(L), nullptr);  // cursor starts null
  List::Reset(L);
  EXPECT_EQ(List::Current(L), A);
  List::Next(L);
  EXPECT_EQ(List::Current(L), B);
  List::Next(L);  // from the last node: end, no exception
  EXPECT_EQ(List::Current(L), nullptr);
  // Next at the last node moves to the end without error, but calling Next again at the end raises
  // List::At_End.
  EXPECT_THROW(List::Next(L), List::At_End);

  // Positions start at 1. Position 0 and positions past Count give null instead of raising.
  EXPECT_EQ(List::Element_At(0, L), nullptr);
  EXPECT_EQ(List::Element_At(1, L), A);
  EXPECT_EQ(List::Element_At(2, L), B);
  EXPECT_EQ(List::Element_At(3, L), nullptr);
  *List::Element_Slot_At(2, L) = A;
  EXPECT_EQ(List::Element_At(2, L), A);
  EXPECT_TRUE(List::To_Array(List()).empty());
  // The exception reports its fully qualified name in upper case.
  EXPECT_STREQ(List::At_End().Name(), "ADA_95.TOKEN.DATA.LIST.AT_END");
}

}  // namespace
