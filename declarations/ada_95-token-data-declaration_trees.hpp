// Package Ada_95.Token.Data.Declaration_Trees: the search tree of a
// declarative region, one node per name identity.
//
// The key of a node is the Compound_Names::Name of its declaration's name
// token; names compare by identity, so all spellings of one identifier are
// one key. Trees are never rebalanced and nothing is removed; their shape is
// the order of insertion. Nodes live in the current bucket of
// Pools::Object_Pool. A caller may replace the Declaration of a node it got
// from Insert_Or_Find by one of the same name (overload chains, completions).
//
// A null declaration, or one without a name token, cannot be placed in or
// compared against a tree: Constraint_Error.
#pragma once

#include <vector>

#include "source/compound_names.hpp"

namespace Ada_95::Token {
class Data_Type;
}

namespace Ada_95::Token::Data {

// Compound_Names::Compare of New's name with Existing's.
Relation Compare_Declarations(const Data_Type* New, const Data_Type* Existing);
// Compound_Names::Compare of Name with Existing's name.
Relation Compare_Name(Compound_Names::Name Name, const Data_Type* Existing);

namespace Declaration_Trees {

struct Node {
  Data_Type* Declaration = nullptr;
  Node* Left = nullptr;
  Node* Right = nullptr;
};

// A tree is its root; null is the empty tree.
using Tree = Node*;

Node* New_Node(Data_Type* Declaration);
// Places Declaration under its name; a name already present leaves the tree
// unchanged.
void Insert(Data_Type* Declaration, Tree& Root);
// As Insert; Result is the node that holds the name afterwards (the one found
// or the new one).
void Insert_Or_Find(Data_Type* Declaration, Tree& Root, Node*& Result);
// The node holding Name, or null.
Node* Find(Compound_Names::Name Name, const Tree Root);
inline void Find(Compound_Names::Name Name, const Tree Root, Node*& Result) {
  Result = Find(Name, Root);
}
// The declaration of the node holding Name, or null.
Data_Type* Find_Declaration(Compound_Names::Name Name, const Tree Root);

}  // namespace Declaration_Trees

using Declaration_Node = Declaration_Trees::Node;
using Declaration_Tree = Declaration_Trees::Tree;

// Visits the nodes of a tree of the model (a declaration tree or a unit
// tree) in order: left subtree, node, right subtree. Without recursion, since
// the trees are never rebalanced and may be as deep as they have nodes.
// Stops at the first node for which Each returns true and answers it; null
// when Each never does.
template <class Node, class Visit>
Node* Visit_In_Order(Node* Root, Visit&& Each) {
  std::vector<Node*> Pending;
  Node* N = Root;
  while (N != nullptr || !Pending.empty()) {
    while (N != nullptr) {
      Pending.push_back(N);
      N = N->Left;
    }
    N = Pending.back();
    Pending.pop_back();
    if (Each(*N)) {
      return N;
    }
    N = N->Right;
  }
  return nullptr;
}

}  // namespace Ada_95::Token::Data
