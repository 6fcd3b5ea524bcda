// Helpers shared by the source files of the declaration model
// (declarations/ada_95-token-data-*.cpp); not part of its interface.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "declarations/ada_95-token-data.hpp"
#include "platform/pools.hpp"

namespace Ada_95::Token::Data::Internal {

// A set of names, as bits by name identity, that is only added to: a name
// whose bit is clear was never added (one whose bit is set may not have
// been). Shared by the analysing threads.
class Names_Seen {
 public:
  void Add(Compound_Names::Name Key) { Words_[Word_Of(Key)].fetch_or(Bit_Of(Key), std::memory_order_relaxed); }
  bool May_Hold(Compound_Names::Name Key) const {
    return (Words_[Word_Of(Key)].load(std::memory_order_relaxed) & Bit_Of(Key)) != 0;
  }

 private:
  static constexpr std::size_t Bits = 4096;
  static std::size_t Index_Of(Compound_Names::Name Key) { return static_cast<std::uint32_t>(Key->Id) % Bits; }
  static std::size_t Word_Of(Compound_Names::Name Key) { return Index_Of(Key) / 64; }
  static std::uint64_t Bit_Of(Compound_Names::Name Key) { return std::uint64_t{1} << (Index_Of(Key) % 64); }
  std::array<std::atomic<std::uint64_t>, Bits / 64> Words_{};
};

inline Compound_Names::Name Name_Of_Token(const Identifier* Token) {
  if (Token == nullptr) {
    throw Constraint_Error("null name token");
  }
  if (Token->Name == nullptr) {
    throw Constraint_Error("name token without a name");
  }
  return Token->Name;
}

inline const Unit_Type& Unit_Of(const Data_Type* Unit) { return To<Unit_Type>(Unit); }

// The identities of the names that some enumeration literal made since the
// library was last cleared (a superset of those of the literals loaded now:
// a released unit's stay). Find_Literal walks declarations only for such a
// name, so a name that no literal has costs no walk of the visible
// declarations. Noted by the constructor of literals; forgotten by
// Reset_Predefined and Release_Predefined, when no unit is loaded, with the
// names of objects named like literals (Note_Object_Named_Like_Literal).
void Note_Literal_Name(Compound_Names::Name Name);
void Forget_Literal_Names();

// Counts Declaration, entered in a region, in Literal_Declarations when it
// is a type that may declare literals.
void Note_Literal_Declaration(const Data_Type* Declaration);

// The enclosing unit of a declaration; null for anything else.
inline Unit_Type* Parent_Of(const Data_Type* Item) {
  return Is<Declaration_Type>(Item) ? static_cast<const Declaration_Type*>(Item)->Parent : nullptr;
}

// A new object of class C in the current bucket, named Name, in Parent.
template <class C>
C* Make(Identifier* Name, Unit_Type* Parent) {
  C* Item = Storage::New<C>(Pools::Object_Pool);
  Item->Name = Name;
  Item->Parent = Parent;
  return Item;
}

// Enters Item in Parent's region (the name's first declaration stays) and
// makes Name denote it.
inline void Declare(Identifier* Name, Unit_Type* Parent, Data_Type* Item) {
  Add_Declaration(Parent, Item);
  Name->Data = Item;
}

// The first parameter of the profile with that name, or null.
inline Data_Type* Find_Parameter(Compound_Names::Name Name, const Profile* P) {
  if (Name == nullptr) {
    throw Constraint_Error("name sought among parameters is null");
  }
  if (P == nullptr) {
    return nullptr;
  }
  for (std::int32_t I = 0; I < P->Count; ++I) {
    Data_Type* Item = P->Parameters[I];
    if (Item != nullptr && Item->Name != nullptr && Item->Name->Name != nullptr &&
        Item->Name->Name->Id == Name->Id) {
      return Item;
    }
  }
  return nullptr;
}

// Inserts Declaration in Tree unless its name is there; the node that holds
// the name afterwards. A declaration that is not overloadable takes the name
// from the use-clause views that hold it: a use-visible declaration never
// hides a direct one (the views are hidden in this region instead). An
// overloadable one is chained in front of them by its constructor.
inline Declaration_Trees::Node* Insert_In(Data_Type* Declaration, Declaration_Trees::Tree& Tree) {
  Declaration_Trees::Node* Node = nullptr;
  Declaration_Trees::Insert_Or_Find(Declaration, Tree, Node);
  Note_Literal_Declaration(Declaration);
  if (Node->Declaration != Declaration && Is<Used_Subprogram>(Node->Declaration) &&
      !Is_Subprogram_Like(Declaration)) {
    Node->Declaration = Declaration;
  }
  return Node;
}

// Own tree, then what the specification sees from inside.
inline Data_Type* Find_In_Body(Compound_Names::Name Name, const Unit_Body& B) {
  if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, B.Declarations)) {
    return Found;
  }
  return B.Specification == nullptr ? nullptr : B.Specification->Find_Inside(Name);
}

// The type of an object; null for anything else.
inline Data_Type* Type_Of(const Data_Type* Parameter) {
  return Is<Object>(Parameter) ? static_cast<const Object*>(Parameter)->Type : nullptr;
}

inline std::string Image_Of_Name(const Data_Type* Item) {
  return Item == nullptr || Item->Name == nullptr ? std::string() : Item->Name->Image();
}

inline const Data_Type* Parent_Type_Of(const Data_Type* Type) {
  return static_cast<const Type_Declaration*>(Type)->Parent_Type;
}

// Brent's test for the walks that end silently on a cycle (no record): a
// chain of links that comes back ends.
using Chain_Guard = Cycle_Guard::Chain_Guard<const Data_Type*>;

// The end of X's chain of Parent_Type links, X itself when the chain leaves
// the type declarations (a formal type, an instance view). Parent types are
// set to older objects, so the chain is finite; a repeat is taken as no end.
inline const Data_Type* Chain_End_Of(const Data_Type* X) {
  if (!Is<Type_Declaration>(X)) {
    return X;
  }
  // A chain that ends within a few links meets no type twice: followed
  // without the guard, which only a longer one needs.
  const Data_Type* Current = X;
  for (int Links = 0; Links < 16; ++Links) {
    const Data_Type* const Next = Parent_Type_Of(Current);
    if (Next == nullptr) {
      return Current;
    }
    if (!Is<Type_Declaration>(Next)) {
      return X;
    }
    Current = Next;
  }
  Current = X;
  Chain_Guard Guard(X);
  for (;;) {
    const Data_Type* Next = Parent_Type_Of(Current);
    if (Next == nullptr) {
      return Current;
    }
    if (!Is<Type_Declaration>(Next) || !Guard.Step(Next)) {
      return X;
    }
    Current = Next;
  }
}

}  // namespace Ada_95::Token::Data::Internal
