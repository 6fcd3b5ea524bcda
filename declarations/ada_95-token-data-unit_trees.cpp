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

namespace {

// The place where Name is or would be hung.
Node** Place_Of(Compound_Names::Name_Span Name, Tree& Root) {
  Node** Place = &Root;
  while (*Place != nullptr) {
    switch (Compare_Unit_Name(Name, (*Place)->Element)) {
      case Relation::Equal:
        return Place;
      case Relation::Less:
        Place = &(*Place)->Left;
        break;
      case Relation::Greater:
        Place = &(*Place)->Right;
        break;
    }
  }
  return Place;
}

}  // namespace

void Insert(const Library_Node& Element, Tree& Root) {
  Node** Place = Place_Of(Element.Unit_Name, Root);
  if (*Place == nullptr) {
    *Place = New_Node(Element);
  }
}

void Insert_Or_Find(Compound_Names::Name_Span Name, Tree& Root, Library_Node*& Result) {
  Node** Place = Place_Of(Name, Root);
  if (*Place == nullptr) {
    *Place = New_Node(New_Library_Node(Name));
  }
  Result = &(*Place)->Element;
}

void Merge(const Tree From, Tree& Root) {
  Visit_In_Order(From, [&Root](const Node& N) {
    Insert(N.Element, Root);
    return false;
  });
}

Node* Find(Compound_Names::Name_Span Name, const Tree Root) {
  Tree R = Root;
  return *Place_Of(Name, R);
}

}  // namespace Unit_Trees
}  // namespace Ada_95::Token::Data
