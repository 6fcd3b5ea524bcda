// Package Ada_95.Token.Data.List: a singly linked list of model objects with
// a count and one cursor.
//
// The header is a value (held inside a model object or on the stack); its
// nodes are allocated in the current bucket of Pools::Object_Pool and never
// freed one by one. Invariants kept by every operation: First and Last are
// both null or both set, Last->Next is null, and Count is the number of
// nodes reachable from First.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/standard.hpp"

namespace Ada_95::Token {
class Data_Type;
}

namespace Ada_95::Token::Data {

struct List_Node {
  Data_Type* Element = nullptr;
  List_Node* Next = nullptr;
};

struct List {
  List_Node* First = nullptr;
  List_Node* Last = nullptr;
  List_Node* Cursor = nullptr;  // the current node; null at the end
  std::int32_t Count = 0;

  // Next with the cursor already at the end.
  ADA95_EXCEPTION(At_End, "ADA_95.TOKEN.DATA.LIST.AT_END");

  // A new list with new nodes holding the same elements in the same order;
  // its cursor is null. Walks exactly Source.Count nodes.
  static List Copy(const List& Source);
  // A new node at the end; the cursor does not move.
  static void Append(Data_Type* Element, List& Target);
  // Links Source's nodes (not copies) to the end of Target; Target.Count
  // grows by Source.Count. An empty Target takes Source's First, Last and
  // cursor; otherwise Target's cursor stays. Afterwards both lists share
  // nodes, so callers hand a temporary list or a Copy.
  static void Append_List(const List& Source, List& Target);
  // Cursor := First.
  static void Reset(List& L);
  // Cursor := the node after the cursor; At_End when the cursor is null.
  static void Next(List& L);
  // The element at the cursor, null when the cursor is null.
  static Data_Type* Current(const List& L);
  // The element of the Index-th node (first = 1); null for Index below 1 or
  // above the number of nodes.
  static Data_Type* Element_At(std::int32_t Index, const List& L);
  // The slot of that element, for callers that replace it; null as above.
  static Data_Type** Element_Slot_At(std::int32_t Index, const List& L);
  // The elements in list order (Count of them).
  static std::vector<Data_Type*> To_Array(const List& L);
};

}  // namespace Ada_95::Token::Data
