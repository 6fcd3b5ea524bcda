/*
 * Implements declaration trees: comparing declarations by name, making nodes, inserting through
 * the shared balanced-tree template, and looking up by name identity. Insert_Or_Find keys on the
 * Id of the declaration's name, and Find descends in the same order (smaller keys go left), so a
 * name placed by one is found by the other.
 */
#include "declarations/ada_95-token-data-declaration_trees.hpp"

#include "declarations/ada_95-token-data.hpp"
#include "platform/pools.hpp"

namespace Ada_95::Token::Data {

Relation Compare_Declarations(const Data_Type* New, const Data_Type* Existing) {
  return Compound_Names::Compare(Key_Of(New), Key_Of(Existing));
}

Relation Compare_Name(Compound_Names::Name Name, const Data_Type* Existing) {
  if (Name == nullptr) {
    throw Constraint_Error("name of a declaration tree key is null");
  }
  return Compound_Names::Compare(Name, Key_Of(Existing));
}

namespace Balanced {

void Too_Deep() {
  throw Program_Error("search tree deeper than its bound");
}

}  // namespace Balanced

namespace Declaration_Trees {

Node* New_Node(Data_Type* Declaration) {
  // The key is read before the node is allocated, so an exception from Key_Of leaves nothing in
  // the pool.
  const std::int32_t Key = Key_Of(Declaration)->Id;
  Node* N = Storage::New<Node>(Pools::Object_Pool);
  N->Declaration = Declaration;
  N->Key = Key;
  return N;
}

void Insert_Or_Find(Data_Type* Declaration, Tree& Root, Node*& Result) {
  const std::int32_t Key = Key_Of(Declaration)->Id;
  Result = Balanced::Insert_Or_Find(
      Root,
      [Key](const Node& N) {
        // A sought key of 5 against a node keyed 9 answers Less, so the descent goes left.
        return Key == N.Key ? Relation::Equal : Key < N.Key ? Relation::Less : Relation::Greater;
      },
      [Declaration] { return New_Node(Declaration); });
}

void Insert(Data_Type* Declaration, Tree& Root) {
  // Insert discards which node holds the name, so a duplicate name keeps the declaration already
  // there.
  Node* Ignored = nullptr;
  Insert_Or_Find(Declaration, Root, Ignored);
}

Node* Find(Compound_Names::Name Name, const Tree Root) {
  if (Name == nullptr) {
    throw Constraint_Error("name sought in a declaration tree is null");
  }
  const std::int32_t Key = Name->Id;
  Node* N = Root;
  // The descent stops at the matching key, or at an empty link, which makes the result null.
  while (N != nullptr && N->Key != Key) {
    N = Key < N->Key ? N->Left : N->Right;
  }
  return N;
}

Data_Type* Find_Declaration(Compound_Names::Name Name, const Tree Root) {
  Node* N = Find(Name, Root);
  return N == nullptr ? nullptr : N->Declaration;
}

}  // namespace Declaration_Trees
}  // namespace Ada_95::Token::Data
