/*
 * Implements the unit search tree declared in the header: elements are ordered by
 * Compound_Names::Compare_Expanded of their unit names, nodes come from Pools::Object_Pool, and
 * Insert, Insert_Or_Find and Merge all go through Balanced::Insert_Or_Find, so one ordering and
 * one balancing serve every operation while Find only descends.
 */
#include "declarations/ada_95-token-data-unit_trees.hpp"

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "platform/pools.hpp"
#include "source/file_search.hpp"

namespace Ada_95::Token::Data {

Relation Compare_Units(const Library_Node& Left, const Library_Node& Right) {
  return Compound_Names::Compare_Expanded(Left.Unit_Name, Right.Unit_Name);
}

Relation Compare_Unit_Name(Compound_Names::Name_Span Name, const Library_Node& Node) {
  return Compound_Names::Compare_Expanded(Name, Node.Unit_Name);
}

Library_Node New_Library_Node(Compound_Names::Name_Span Name) {
  Library_Node Result;
  Result.Unit_Name = Compound_Names::New_Array(Pools::Name_Pool, Name);
  Result.Is_Standard = File_Search::Is_Standard(Name);
  return Result;
}

namespace Unit_Trees {

Node* New_Node(const Library_Node& Element) {
  Node* N = Storage::New<Node>(Pools::Object_Pool);
  N->Element = Element;
  return N;
}

void Insert(const Library_Node& Element, Tree& Root) {
  // The node factory runs only when no node compares Equal, so an existing node keeps its element,
  // its Visit_Mark and its Unit.
  Balanced::Insert_Or_Find(
      Root, [&Element](const Node& N) { return Compare_Units(Element, N.Element); },
      [&Element] { return New_Node(Element); });
}

void Insert_Or_Find(Compound_Names::Name_Span Name, Tree& Root, Library_Node*& Result) {
  Node* N = Balanced::Insert_Or_Find(
      Root, [Name](const Node& Other) { return Compare_Unit_Name(Name, Other.Element); },
      [Name] { return New_Node(New_Library_Node(Name)); });
  // Result points into the node itself; since nodes never move, a caller may keep it and set
  // Visit_Mark or Unit in place later.
  Result = &N->Element;
}

void Merge(const Tree From, Tree& Root) {
  // In preorder: each node's copy goes in before the nodes of its subtrees,
  // which is cheap whatever the trees' shapes.
  Visit_In_Preorder(From, 0, [&Root](const Node& N, int) {
    Insert(N.Element, Root);
    return std::pair{0, 0};
  });
}

// A plain binary descent with no rebalancing, so its length is bounded by the AVL height.
Node* Find(Compound_Names::Name_Span Name, const Tree Root) {
  Node* N = Root;
  while (N != nullptr) {
    switch (Compare_Unit_Name(Name, N->Element)) {
      case Relation::Equal:
        return N;
      case Relation::Less:
        N = N->Left;
        break;
      case Relation::Greater:
        N = N->Right;
        break;
    }
  }
  return nullptr;
}

}  // namespace Unit_Trees
}  // namespace Ada_95::Token::Data
