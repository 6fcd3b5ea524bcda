// With-clause context, imports and use clauses of a compilation unit.
//
// Before the parser reads a unit's context clauses, Prepare_Context gives the
// unit a context table: one level per unit of its parent chain (level 1 the
// root, normally Standard; the last level the unit itself), each with a tree
// of the With_Declarations whose names, after any leading components naming
// ancestors of the unit, begin at that level. A child unit inherits copies
// of its ancestors' with clauses; a body inherits the context, dependencies
// and use clauses of its specification, which is loaded through the unit
// library when needed, and body and specification are linked both ways.
// Import records each with'ed name (every prefix gets its own
// With_Declaration, loaded on demand) and the unit's dependencies, which the
// library reads to find the units to analyse again. Use_Package records a
// used package and makes the subprograms of its visible part directly
// visible in the unit.
//
// Storage: the table, its With_Declarations, copies and list cells are made
// in the current bucket of the object pool (the unit's) and go with it. A
// copy refers to the With_Declaration it was copied from (Copied_From), in
// the specification's or an ancestor's bucket: the library analyses a unit
// again only together with the units that depend on it.
#pragma once

#include <cstdint>
#include <vector>

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token::Data {

// Visits the nodes of a search tree (a declaration or a unit tree) in order:
// left subtree, node, right subtree. Without recursion: trees are never
// rebalanced, so their height is the number of their names. The walk ends at
// the first node for which Visit returns true, and then returns true.
template <class Node, class Visit>
bool Walk_In_Order(Node* Root, Visit&& Each) {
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
      return true;
    }
    N = N->Right;
  }
  return false;
}

// One level of a context table: a unit of the parent chain and the with
// clauses relative to it.
struct Context_Level {
  Unit_Type* Unit = nullptr;
  Declaration_Trees::Tree Withs = nullptr;
};

// The context table of one library unit, kept in its Library_Entry.
struct Context {
  std::int32_t Depth = 0;
  Context_Level* Levels = nullptr;  // Levels[0 .. Depth - 1] are levels 1 .. Depth

  // Level I, 1 .. Depth; Constraint_Error outside.
  Context_Level& Level(std::int32_t I) const;
};

// The context table of a library unit; null when none has been prepared.
// Constraint_Error when Unit is null or no library unit.
Context* Context_Of(const Data_Type* Unit);

// Builds Unit's context table (Unit a library unit) and sets its library
// node's Unit: for a body, its specification (loaded through the library
// when not loaded yet), with which it is then linked; else Unit itself.
// Constraint_Error when Unit is no library unit, when its parent has no
// context table, or when the specification found for a body is no unit
// declaration (or a specification's node holds something other than a
// body); the node is not changed then.
void Prepare_Context(Unit_Type* Unit);

// Records one with'ed name of Unit (Names: its identifier tokens in order).
// A component whose unit the library cannot supply ends the name quietly,
// the components before it recorded. Constraint_Error when Unit has no
// context table.
void Import(Token_Array Names, Unit_Type* Unit);

// Records a package named by a use clause of Unit (Package null, or neither
// a package specification nor an instance view: nothing happens). A package
// specification's visible subprograms get use-clause views in Unit when
// Unit has a region of its own; units without one (subprogram declarations,
// instantiations, renamings) record the package only.
void Use_Package(Data_Type* Package, Unit_Type* Unit);

// A copy of the library node of Imported enters Into's dependencies.
// Constraint_Error when either is no library unit or Imported has no node.
void Add_Import(const Data_Type* Imported, Data_Type* Into);
// Every dependency of From enters Into's.
void Add_Imports_Of(const Data_Type* From, Data_Type* Into);

}  // namespace Ada_95::Token::Data
