// Package Ada_95.Token.Data.Unit_Trees: the search tree of library units by
// expanded unit name, whose element is the Library_Node record.
//
// The library keeps every loaded unit in one such tree, and every library
// entry keeps the units it depends on in another. Insert copies the element,
// so one unit may have a node in the library's tree and copies in the
// dependency trees of other units: the marks and the Unit of each copy are
// independent, while the Unit_Name storage is shared. Nodes live in the
// current bucket of Pools::Object_Pool; Unit_Name copies in Pools::Name_Pool.
// Trees are AVL trees, balanced as the declaration trees are (walks see the
// units in name order whatever the order of insertion; a node never moves,
// so an element handed out stays valid); nothing is removed from them.
#pragma once

#include <cstdint>

#include "source/compound_names.hpp"

namespace Ada_95::Token::Data {

class Unit_Type;

struct Library_Node {
  // The unit's expanded name: a copy of its components in Pools::Name_Pool.
  Compound_Names::Name_Span Unit_Name;
  bool Is_Standard = false;   // the name denotes the unit Standard
  bool Visit_Mark = false;    // the unused-declaration report's walks
  Unit_Type* Unit = nullptr;  // set when the unit's context is prepared
};

// Compound_Names::Compare_Expanded of the two unit names.
Relation Compare_Units(const Library_Node& Left, const Library_Node& Right);
// Compound_Names::Compare_Expanded of Name with the node's unit name.
Relation Compare_Unit_Name(Compound_Names::Name_Span Name, const Library_Node& Node);

// Unit_Name := a copy of Name in Pools::Name_Pool; Is_Standard :=
// File_Search::Is_Standard (Name); Visit_Mark False; Unit null.
Library_Node New_Library_Node(Compound_Names::Name_Span Name);

namespace Unit_Trees {

struct Node {
  Library_Node Element;
  Node* Left = nullptr;
  Node* Right = nullptr;
  std::int32_t Height = 1;  // of the subtree
};

using Tree = Node*;

// Root := null; the nodes stay in their pool.
inline void Clear(Tree& Root) { Root = nullptr; }
Node* New_Node(const Library_Node& Element);
// Places a copy of Element by Compare_Units; an equal name leaves the tree
// unchanged.
void Insert(const Library_Node& Element, Tree& Root);
// Result is the element of the node named Name; when there is none, a node
// holding New_Library_Node (Name) is inserted first.
void Insert_Or_Find(Compound_Names::Name_Span Name, Tree& Root, Library_Node*& Result);
// Inserts (by Insert) every element of From into Root, visiting From in
// preorder: node, left subtree, right subtree.
void Merge(const Tree From, Tree& Root);
// The node whose unit name equals Name, or null.
Node* Find(Compound_Names::Name_Span Name, const Tree Root);
inline void Find(Compound_Names::Name_Span Name, const Tree Root, Node*& Result) {
  Result = Find(Name, Root);
}

}  // namespace Unit_Trees
}  // namespace Ada_95::Token::Data
