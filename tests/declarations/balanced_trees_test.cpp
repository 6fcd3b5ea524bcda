// The region and unit trees stay balanced whatever the order of insertion,
// and every walk sees their nodes in key order.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/model_kit.hpp"
#include "kit/seeded_random.hpp"

namespace {

using namespace Ada_95::Token::Data;
using Ada_95::Token::Data_Type;

class Balanced_Trees : public Kit::Model_Test {};

// Height of a tree, counted without trusting the nodes' own Height fields.
template <class Node>
int Depth_Of(const Node* N) {
  return N == nullptr ? 0 : 1 + std::max(Depth_Of(N->Left), Depth_Of(N->Right));
}

// The AVL bound of a tree of N nodes.
int Height_Bound(std::size_t N) {
  return static_cast<int>(1.4405 * std::log2(static_cast<double>(N) + 2.0));
}

// The nodes' keys (with their stored heights) in preorder: the shape.
std::vector<std::pair<std::int32_t, std::int32_t>> Shape_Of(const Declaration_Trees::Tree Root) {
  std::vector<std::pair<std::int32_t, std::int32_t>> Shape;
  Visit_In_Preorder(Root, 0, [&Shape](const Declaration_Trees::Node& N, int) {
    Shape.emplace_back(N.Key, N.Height);
    return std::pair{0, 0};
  });
  return Shape;
}

TEST_F(Balanced_Trees, RegionTreesAreWalkedInIdentityOrderAndStayShallow) {
  constexpr int Count = 4000;
  std::vector<Data_Type*> Items;
  for (int I = 0; I < Count; ++I) {
    Items.push_back(Kit::Make<Exception_Object>("Name_" + std::to_string(I)));
  }
  std::sort(Items.begin(), Items.end(),
            [](const Data_Type* L, const Data_Type* R) { return L->Name->Name->Id < R->Name->Name->Id; });
  std::vector<std::int32_t> Sorted_Keys;
  for (const Data_Type* D : Items) {
    Sorted_Keys.push_back(D->Name->Name->Id);
  }

  enum Order { Sorted, Reversed, Random };
  for (Order Each : {Sorted, Reversed, Random}) {
    SCOPED_TRACE(Each == Sorted ? "sorted" : Each == Reversed ? "reversed" : "random");
    std::vector<Data_Type*> Input = Items;
    if (Each == Reversed) {
      std::reverse(Input.begin(), Input.end());
    } else if (Each == Random) {
      Kit::Seeded_Random Random(13);
      for (std::size_t I = Input.size(); I > 1; --I) {
        std::swap(Input[I - 1], Input[Random.Below(I)]);
      }
    }
    Declaration_Trees::Tree Root = nullptr;
    for (Data_Type* D : Input) {
      Declaration_Trees::Insert(D, Root);
    }
    // A homograph finds the node of its name, which keeps the first
    // declaration; the tree is unchanged.
    Data_Type* Homograph = Kit::Make<Exception_Object>("NAME_17");
    Declaration_Trees::Node* Node = nullptr;
    Declaration_Trees::Insert_Or_Find(Homograph, Root, Node);
    EXPECT_EQ(Node, Declaration_Trees::Find(Homograph->Name->Name, Root));
    EXPECT_NE(Node->Declaration, Homograph);
    EXPECT_EQ(Node->Key, Homograph->Name->Name->Id);

    std::vector<std::int32_t> Walked;
    Visit_In_Order(Root, [&Walked](const Declaration_Trees::Node& N) {
      Walked.push_back(N.Key);
      EXPECT_EQ(N.Key, N.Declaration->Name->Name->Id);
      return false;
    });
    EXPECT_EQ(Walked, Sorted_Keys);
    EXPECT_LE(Depth_Of(Root), Height_Bound(Count));
    EXPECT_EQ(Depth_Of(Root), Root->Height);
    for (const Data_Type* D : Items) {
      ASSERT_EQ(Declaration_Trees::Find_Declaration(D->Name->Name, Root), D);
    }
    // The walk stops at the first node Each accepts.
    const std::int32_t Middle = Sorted_Keys[Count / 2];
    int Visited = 0;
    const Declaration_Trees::Node* Stop = Visit_In_Order(Root, [&](const Declaration_Trees::Node& N) {
      ++Visited;
      return N.Key == Middle;
    });
    ASSERT_NE(Stop, nullptr);
    EXPECT_EQ(Stop->Key, Middle);
    EXPECT_EQ(Visited, Count / 2 + 1);
  }
}

TEST_F(Balanced_Trees, ACopyHasTheSourcesShapeAndTheSameNames) {
  Declaration_Trees::Tree Root = nullptr;
  for (int I = 0; I < 100; ++I) {
    Declaration_Trees::Insert(Kit::Make<Exception_Object>("Name_" + std::to_string(I)), Root);
  }
  std::vector<Data_Type*> Copied;
  const Declaration_Trees::Tree Copy = Declaration_Trees::Copy(Root, [&Copied](Data_Type* D) {
    Copied.push_back(D);
    return Kit::Make<Exception_Object>(D->Name->Image());
  });
  EXPECT_EQ(Shape_Of(Copy), Shape_Of(Root));
  EXPECT_EQ(Kit::Dump_Tree(Copy), Kit::Dump_Tree(Root));
  EXPECT_EQ(Copied.size(), 100U);
  EXPECT_EQ(Copied.front(), Root->Declaration) << "made in preorder";

  // The copy is a tree like any other: inserting into it keeps it balanced.
  Declaration_Trees::Tree Grown = Copy;
  for (int I = 100; I < 1000; ++I) {
    Declaration_Trees::Insert(Kit::Make<Exception_Object>("Name_" + std::to_string(I)), Grown);
  }
  EXPECT_LE(Depth_Of(Grown), Height_Bound(1000));

  EXPECT_THROW(Declaration_Trees::Copy(Root, [](Data_Type*) { return Kit::Make<Exception_Object>("Other"); }),
               Constraint_Error);
  EXPECT_EQ(Declaration_Trees::Copy(nullptr, [](Data_Type* D) { return D; }), nullptr);
}

TEST_F(Balanced_Trees, AChainOfUnitsMergedGivesAShallowTreeInNameOrder) {
  // 4,000 units entered in name order (as a chain of units, each with'ing
  // the one before, hands them on), then merged into another unit's tree.
  constexpr int Count = 4000;
  std::vector<Library_Node> Units;
  for (int I = 0; I < Count; ++I) {
    Units.push_back(New_Library_Node(Compound_Names::Names_Of("Chain.Unit_" + std::to_string(I), '.')));
  }
  std::sort(Units.begin(), Units.end(),
            [](const Library_Node& L, const Library_Node& R) { return Compare_Units(L, R) == Relation::Less; });
  Unit_Trees::Tree Chain = nullptr;
  for (const Library_Node& U : Units) {
    Unit_Trees::Insert(U, Chain);
  }
  EXPECT_LE(Depth_Of(Chain), Height_Bound(Count));

  // Into an empty tree, and into one that holds some of them already.
  Unit_Trees::Tree Empty = nullptr;
  Unit_Trees::Tree Some = nullptr;
  for (int I = 0; I < Count; I += 7) {
    Unit_Trees::Insert(Units[static_cast<std::size_t>(I)], Some);
  }
  for (Unit_Trees::Tree* Into : {&Empty, &Some}) {
    Unit_Trees::Merge(Chain, *Into);
    EXPECT_LE(Depth_Of(*Into), Height_Bound(Count));
    std::vector<std::string> Walked;
    Visit_In_Order(*Into, [&Walked](const Unit_Trees::Node& N) {
      Walked.push_back(Compound_Names::Expanded_Image_Of(N.Element.Unit_Name, '.'));
      return false;
    });
    ASSERT_EQ(Walked.size(), Units.size());
    for (std::size_t I = 0; I < Units.size(); ++I) {
      ASSERT_EQ(Walked[I], Compound_Names::Expanded_Image_Of(Units[I].Unit_Name, '.'));
    }
    for (const Library_Node& U : Units) {
      ASSERT_NE(Unit_Trees::Find(U.Unit_Name, *Into), nullptr);
    }
  }
}

TEST_F(Balanced_Trees, AWalkOfATreeDeeperThanTheBoundRaises) {
  // Never made by the tree operations; a hand-made chain shows the walks
  // refuse it instead of overrunning their stacks.
  std::vector<Declaration_Trees::Node> Chain(Maximum_Height + 2);
  for (std::size_t I = 0; I + 1 < Chain.size(); ++I) {
    Chain[I].Left = &Chain[I + 1];
  }
  EXPECT_THROW(Visit_In_Order(Chain.data(), [](const Declaration_Trees::Node&) { return false; }),
               Program_Error);
  for (std::size_t I = 0; I + 1 < Chain.size(); ++I) {
    Chain[I].Right = &Chain[Chain.size() - 1];
  }
  EXPECT_THROW(Visit_In_Preorder(Chain.data(), 0, [](const Declaration_Trees::Node&, int) { return std::pair{0, 0}; }),
               Program_Error);
}

}  // namespace
