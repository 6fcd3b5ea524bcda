/*
 * A singly linked list of model objects, with nodes in the object pool, tracked by First, Last,
 * Count and a Cursor used by Reset, Next and Current. Append_List splices Source's nodes into
 * Target without copying, so lists may share a chain; every walk stops at Count or at Last rather
 * than at a null link.
 */
#include "declarations/ada_95-token-data-list.hpp"

#include "platform/pools.hpp"

namespace Ada_95::Token::Data {

// New nodes for the first Count elements only: a Source whose chain runs on after a splice yields
// just its own, and Result shares no node with it.
List List::Copy(const List& Source) {
  List Result;
  const List_Node* N = Source.First;
  for (std::int32_t I = 0; I < Source.Count && N != nullptr; ++I, N = N->Next) {
    Append(N->Element, Result);
  }
  return Result;
}

void List::Append(Data_Type* Element, List& Target) {
  List_Node* N = Storage::New<List_Node>(Pools::Object_Pool);
  N->Element = Element;
  if (Target.Last == nullptr) {
    Target.First = N;
  } else {
    Target.Last->Next = N;
  }
  Target.Last = N;
  ++Target.Count;
}

void List::Append_List(const List& Source, List& Target) {
  if (Source.First == nullptr) {
    return;
  }
  if (Target.First == nullptr) {
    Target.First = Source.First;
    Target.Last = Source.Last;
    // An empty Target takes Source's nodes and its cursor position as they stand.
    Target.Cursor = Source.Cursor;
  } else {
    Target.Last->Next = Source.First;
    Target.Last = Source.Last;
  }
  Target.Count += Source.Count;
}

void List::Reset(List& L) { L.Cursor = L.First; }

void List::Next(List& L) {
  if (L.Cursor == nullptr) {
    // Calling Next with the cursor already past the end raises; Current answers null there
    // instead.
    throw At_End();
  }
  // The list ends at its own Last even when a shared chain runs on.
  L.Cursor = L.Cursor == L.Last ? nullptr : L.Cursor->Next;
}

Data_Type* List::Current(const List& L) { return L.Cursor == nullptr ? nullptr : L.Cursor->Element; }

Data_Type** List::Element_Slot_At(std::int32_t Index, const List& L) {
  // Bounded by Count as well: after Append_List a shared chain may run on
  // past this list's own last node.
  if (Index < 1 || Index > L.Count) {
    return nullptr;
  }
  // Positions are 1-based: with Count 3, Index 3 follows two links to the third node.
  List_Node* N = L.First;
  for (std::int32_t I = 1; N != nullptr && I < Index; ++I) {
    N = N->Next;
  }
  return N == nullptr ? nullptr : &N->Element;
}

Data_Type* List::Element_At(std::int32_t Index, const List& L) {
  Data_Type** Slot = Element_Slot_At(Index, L);
  return Slot == nullptr ? nullptr : *Slot;
}

std::vector<Data_Type*> List::To_Array(const List& L) {
  std::vector<Data_Type*> Result;
  Result.reserve(static_cast<std::size_t>(L.Count > 0 ? L.Count : 0));
  const List_Node* N = L.First;
  for (std::int32_t I = 0; I < L.Count && N != nullptr; ++I, N = N->Next) {
    Result.push_back(N->Element);
  }
  return Result;
}

}  // namespace Ada_95::Token::Data
