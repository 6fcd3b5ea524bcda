// Package Ada_95.Token.Data.Declaration_Trees: the search tree of a
// declarative region, one node per name identity; and the balanced-tree
// operations shared with the unit trees.
//
// The key of a node is the identity (Compound_Names::Name Id) of its
// declaration's name token, stored in the node when it is made; names compare
// by identity, so all spellings of one identifier are one key. Trees are AVL
// trees: every walk sees the nodes in key order, whatever the order of
// insertion, and a tree of n nodes is at most about 1.44 log2 n deep. Nothing
// is removed, and a node, once made, holds its key for good (rebalancing moves
// links, never nodes), so a node handed out by Insert_Or_Find stays valid.
// Nodes live in the current bucket of Pools::Object_Pool. A caller may replace
// the Declaration of a node it got from Insert_Or_Find by one of the same name
// (overload chains, completions).
//
// A null declaration, or one without a name token, cannot be placed in or
// compared against a tree: Constraint_Error.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/standard.hpp"
#include "source/compound_names.hpp"

namespace Ada_95::Token {
class Data_Type;
}

namespace Ada_95::Token::Data {

// Compound_Names::Compare of New's name with Existing's.
Relation Compare_Declarations(const Data_Type* New, const Data_Type* Existing);
// Compound_Names::Compare of Name with Existing's name.
Relation Compare_Name(Compound_Names::Name Name, const Data_Type* Existing);

// -- Balanced trees -------------------------------------------------------------------
//
// A node type of these trees has the members Left, Right (its subtrees) and
// Height (of its subtree: 1 for a leaf). An AVL tree of height h has at least
// Fib (h + 2) - 1 nodes; 64 levels would take some 2.7e13 nodes of at least
// 24 bytes, more than an address space holds, so every walk keeps its pending
// nodes in a fixed array of Maximum_Height entries. A deeper tree (never made
// by these operations) raises Program_Error.

inline constexpr int Maximum_Height = 64;

namespace Balanced {

[[noreturn]] void Too_Deep();

template <class Node>
int Height_Of(const Node* N) {
  return N == nullptr ? 0 : N->Height;
}

template <class Node>
void Update_Height(Node* N) {
  const int Left = Height_Of(N->Left);
  const int Right = Height_Of(N->Right);
  N->Height = static_cast<decltype(N->Height)>(1 + (Left > Right ? Left : Right));
}

// The subtree N with its left child raised above it (Raise_Left) or its right
// child (not Raise_Left); answers the new top.
template <class Node>
Node* Rotate(Node* N, bool Raise_Left) {
  Node* Top = Raise_Left ? N->Left : N->Right;
  if (Raise_Left) {
    N->Left = Top->Right;
    Top->Right = N;
  } else {
    N->Right = Top->Left;
    Top->Left = N;
  }
  Update_Height(N);
  Update_Height(Top);
  return Top;
}

// N with its height brought up to date and the AVL balance restored, after
// one of its subtrees grew by one level.
template <class Node>
Node* Rebalance(Node* N) {
  const int Balance = Height_Of(N->Left) - Height_Of(N->Right);
  if (Balance > 1) {
    if (Height_Of(N->Left->Left) < Height_Of(N->Left->Right)) {
      N->Left = Rotate(N->Left, false);
    }
    return Rotate(N, true);
  }
  if (Balance < -1) {
    if (Height_Of(N->Right->Right) < Height_Of(N->Right->Left)) {
      N->Right = Rotate(N->Right, true);
    }
    return Rotate(N, false);
  }
  Update_Height(N);
  return N;
}

// The node for which Where (node) answers Equal, found by descending from Root
// (Less: left, Greater: right); when there is none, Make () is hung where it
// belongs and the tree rebalanced along the way down. Answers the node.
template <class Node, class Where, class Make>
Node* Insert_Or_Find(Node*& Root, Where&& Relation_To, Make&& New) {
  Node** Path[Maximum_Height];
  int Depth = 0;
  Node** Place = &Root;
  while (*Place != nullptr) {
    const Relation R = Relation_To(**Place);
    if (R == Relation::Equal) {
      return *Place;
    }
    if (Depth == Maximum_Height) {
      Too_Deep();
    }
    Path[Depth++] = Place;
    Place = R == Relation::Less ? &(*Place)->Left : &(*Place)->Right;
  }
  Node* Result = New();
  Result->Left = nullptr;
  Result->Right = nullptr;
  Result->Height = 1;
  *Place = Result;
  // Rotations move links, never nodes: the slots on the path stay valid. Once
  // a subtree is as high as before the insertion, the ones above are too.
  while (Depth > 0) {
    Node** Slot = Path[--Depth];
    const int Before = (*Slot)->Height;
    *Slot = Rebalance(*Slot);
    if ((*Slot)->Height == Before) {
      break;
    }
  }
  return Result;
}

}  // namespace Balanced

// Visits the nodes of a tree of the model (a declaration tree or a unit
// tree) in order: left subtree, node, right subtree, with a bounded stack and
// no allocation. Stops at the first node for which Each returns true and
// answers it; null when Each never does. Each must not insert into the tree.
template <class Node, class Visit>
Node* Visit_In_Order(Node* Root, Visit&& Each) {
  Node* Pending[Maximum_Height];
  int Count = 0;
  Node* N = Root;
  while (N != nullptr || Count > 0) {
    while (N != nullptr) {
      if (Count == Maximum_Height) {
        Balanced::Too_Deep();
      }
      Pending[Count++] = N;
      N = N->Left;
    }
    N = Pending[--Count];
    if (Each(*N)) {
      return N;
    }
    N = N->Right;
  }
  return nullptr;
}

// Visits every node before its subtrees (node, left subtree, right subtree),
// with a bounded stack. Each (Node, S) gets the state S that the node's parent
// handed down (Initial at the root) and answers the pair of states for the
// node's left and right subtrees. Each must not insert into the tree.
template <class Node, class State, class Visit>
void Visit_In_Preorder(Node* Root, State Initial, Visit&& Each) {
  std::pair<Node*, State> Pending[Maximum_Height];
  int Count = 0;
  Node* N = Root;
  State S = Initial;
  while (N != nullptr) {
    auto [Left_State, Right_State] = Each(*N, S);
    if (N->Left != nullptr && N->Right != nullptr) {
      if (Count == Maximum_Height) {
        Balanced::Too_Deep();
      }
      Pending[Count++] = {N->Right, Right_State};
    }
    if (N->Left != nullptr) {
      N = N->Left;
      S = Left_State;
    } else if (N->Right != nullptr) {
      N = N->Right;
      S = Right_State;
    } else if (Count > 0) {
      --Count;
      N = Pending[Count].first;
      S = Pending[Count].second;
    } else {
      N = nullptr;
    }
  }
}

namespace Declaration_Trees {

struct Node {
  Data_Type* Declaration = nullptr;
  Node* Left = nullptr;
  Node* Right = nullptr;
  std::int32_t Key = 0;     // the identity of the declaration's name
  std::int32_t Height = 1;  // of the subtree
};

// A tree is its root; null is the empty tree.
using Tree = Node*;

// A node holding Declaration, keyed by its name, in no tree.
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

// A copy of Source node for node, with its shape and balance, made in
// preorder: the copy of a node holds Each (its Declaration), which must bear
// the same name (Constraint_Error otherwise). Cheaper than inserting the
// copies one by one, and the same tree.
template <class Copy_Declaration>
Tree Copy(const Tree Source, Copy_Declaration&& Each) {
  Tree Target = nullptr;
  Visit_In_Preorder(Source, &Target, [&Each](const Node& From, Node** Slot) {
    Node* Made = New_Node(Each(From.Declaration));
    if (Made->Key != From.Key) {
      throw Constraint_Error("copy of a declaration tree node under another name");
    }
    Made->Height = From.Height;
    *Slot = Made;
    return std::pair{&Made->Left, &Made->Right};
  });
  return Target;
}

}  // namespace Declaration_Trees

using Declaration_Node = Declaration_Trees::Node;
using Declaration_Tree = Declaration_Trees::Tree;

}  // namespace Ada_95::Token::Data
