#include "source/names.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "source/compound_names.hpp"

namespace Names {

namespace {

// The trees are never rebalanced. So that text met in sorted order (the
// identifiers of generated tables: Item_000001, Item_000002, ...) does not
// make them lists, a tree is ordered by a scrambled key of the text first and
// by the text itself only among equal keys: its depth stays logarithmic
// whatever the order of the words.
std::uint64_t Key_Of(std::string_view Text, bool Folded) {
  std::uint64_t Key = 0xCBF29CE484222325u;  // FNV-1a, then a final mix
  for (char C : Text) {
    Key ^= static_cast<unsigned char>(Folded ? Lower_Of(C) : C);
    Key *= 0x100000001B3u;
  }
  Key ^= Key >> 33;
  Key *= 0xFF51AFD7ED558CCDu;
  Key ^= Key >> 33;
  return Key;
}

// A word record with its place in the word table. The record comes first, so
// the word handed out is the node's first member.
struct Word_Node {
  Word Item;
  std::uint64_t Key;  // Key_Of the spelling
  Word_Node* Left;
  Word_Node* Right;
  const Word* Self;  // the one-word name's Parts array: this record
  Compound_Names::Name_Record Simple;
};

struct Id_Node {
  std::int32_t Length;
  std::int32_t Id;
  std::uint64_t Key;  // Key_Of the lower-case spelling
  Id_Node* Left;
  Id_Node* Right;
  const char* Text;  // the spelling that first produced the identity
};

// Roots indexed by (first character, length - 1) and by (length - 1).
std::array<std::array<Word_Node*, Max_Word_Length>, 256> Word_Table{};
std::array<Id_Node*, Max_Word_Length> Id_Table{};
// The shared empty word, made on first use.
Word_Node* Empty_Word = nullptr;

bool Is_Upper(unsigned char C) {
  return (C >= 0x41 && C <= 0x5A) || (C >= 0xC0 && C <= 0xD6) || (C >= 0xD8 && C <= 0xDE);
}

bool Is_Lower(unsigned char C) {
  return (C >= 0x61 && C <= 0x7A) || (C >= 0xDF && C <= 0xF6) || C >= 0xF8;
}

bool Has_Upper(std::string_view Text) {
  for (char C : Text) {
    if (Is_Upper(static_cast<unsigned char>(C))) return true;
  }
  return false;
}

bool Has_Lower(std::string_view Text) {
  for (char C : Text) {
    if (Is_Lower(static_cast<unsigned char>(C))) return true;
  }
  return false;
}

void Check_Length(std::string_view Text) {
  if (Text.size() > static_cast<std::size_t>(Max_Word_Length)) {
    throw Constraint_Error("Names: word of more than 64 characters");
  }
}

Word_Node* New_Word_Node(std::string_view Spelling, std::uint64_t Key, std::int32_t Id) {
  Word_Node* Node = Storage::New<Word_Node>(Pools::Name_Pool);
  Node->Key = Key;
  Node->Item.Length = static_cast<std::int32_t>(Spelling.size());
  Node->Item.Id = Id;
  Node->Item.Casing = Casing_Of(Spelling);
  Node->Item.Characters = Spelling.data();
  Node->Item.Simple = &Node->Simple;
  Node->Left = nullptr;
  Node->Right = nullptr;
  Node->Self = &Node->Item;
  Node->Simple.Is_Simple = true;
  Node->Simple.Count = 1;
  Node->Simple.Id = Id;
  Node->Simple.Parts = &Node->Self;
  return Node;
}

// The identity of Text (1 .. 64 characters). A new node keeps Text itself
// when it lies in the name pool already (Pooled), else a copy.
std::int32_t Id_Lookup(std::string_view Text, bool Pooled) {
  const std::uint64_t Key = Key_Of(Text, true);
  Id_Node** Place = &Id_Table[Text.size() - 1];
  while (*Place != nullptr) {
    Id_Node* Node = *Place;
    if (Key != Node->Key) {
      Place = Key < Node->Key ? &Node->Left : &Node->Right;
      continue;
    }
    const int Difference = ::Text::Compare_Ignoring_Case(
        Text, {Node->Text, static_cast<std::size_t>(Node->Length)});
    if (Difference == 0) return Node->Id;
    Place = Difference < 0 ? &Node->Left : &Node->Right;
  }
  const std::int32_t Id = New_Id();
  const char* Kept = Pooled ? Text.data() : Storage::New_Text(Pools::Name_Pool, Text).data();
  Id_Node* Node = Storage::New<Id_Node>(Pools::Name_Pool);
  *Node = {static_cast<std::int32_t>(Text.size()), Id, Key, nullptr, nullptr, Kept};
  *Place = Node;
  return Id;
}

}  // namespace

Casing_Kind Casing_Of(std::string_view Text) {
  if (Text.empty()) return Casing_Kind::No_Case;
  const auto First = static_cast<unsigned char>(Text[0]);
  const std::string_view Rest = Text.substr(1);
  if (Is_Lower(First)) {
    return Has_Upper(Rest) ? Casing_Kind::Mixed_Case : Casing_Kind::Lower_Case;
  }
  std::size_t Index = 0;
  while (Index < Rest.size() && !Is_Upper(static_cast<unsigned char>(Rest[Index])) &&
         !Is_Lower(static_cast<unsigned char>(Rest[Index]))) {
    ++Index;
  }
  if (Index == Rest.size()) {
    return Is_Upper(First) ? Casing_Kind::Upper_Case : Casing_Kind::No_Case;
  }
  const std::string_view Later = Rest.substr(Index + 1);
  if (Is_Upper(static_cast<unsigned char>(Rest[Index]))) {
    return Has_Lower(Later) ? Casing_Kind::Mixed_Case : Casing_Kind::Upper_Case;
  }
  // The first letter after c1 is lower case.
  if (Is_Upper(First)) {
    return Has_Upper(Later) ? Casing_Kind::Mixed_Case : Casing_Kind::Capitalized;
  }
  return Has_Upper(Later) ? Casing_Kind::Mixed_Case : Casing_Kind::No_Case;
}

const Word* Word_Of(std::string_view Text) {
  if (Text.empty()) {
    if (Empty_Word == nullptr) Empty_Word = New_Word_Node({}, 0, 0);
    return &Empty_Word->Item;
  }
  Check_Length(Text);
  const std::uint64_t Key = Key_Of(Text, false);
  Word_Node** Place = &Word_Table[static_cast<unsigned char>(Text[0])][Text.size() - 1];
  while (*Place != nullptr) {
    Word_Node* Node = *Place;
    if (Key != Node->Key) {
      Place = Key < Node->Key ? &Node->Left : &Node->Right;
      continue;
    }
    // The first character is the tree's own; compare from the second.
    const int Difference =
        std::memcmp(Text.data() + 1, Node->Item.Characters + 1, Text.size() - 1);
    if (Difference == 0) return &Node->Item;
    Place = Difference < 0 ? &Node->Left : &Node->Right;
  }
  const std::string_view Spelling = Storage::New_Text(Pools::Name_Pool, Text);
  const std::int32_t Id = Id_Lookup(Spelling, true);
  Word_Node* Node = New_Word_Node(Spelling, Key, Id);
  *Place = Node;
  return &Node->Item;
}

void Enter_Word(std::string_view Text) { Word_Of(Text); }

std::int32_t Id_Of(std::string_view Text) {
  if (Text.empty()) throw Constraint_Error("Names.Id_Of: empty text");
  Check_Length(Text);
  return Id_Lookup(Text, false);
}

void Clear_Words() {
  for (auto& Row : Word_Table) Row.fill(nullptr);
  Empty_Word = nullptr;
}

void Clear_Ids() { Id_Table.fill(nullptr); }

void Clear_All() {
  Clear_Words();
  Clear_Ids();
}

std::int32_t New_Id() {
  if (Id_Base == 0) {
    if (Last_Id == INT32_MAX) throw Constraint_Error("Names.New_Id: identities exhausted");
    Last_Id = Last_Id + 1;
    return Last_Id;
  }
  if (Shift_Count >= Shift_Limit) {
    // The next state would repeat an identity issued since the vocabulary
    // was entered: refuse rather than merge two identifiers.
    Log::Write("??? Names.New_Id - identities exhausted");
    throw Constraint_Error("Names.New_Id: identities exhausted");
  }
  if (Id_State < 0x800000) {
    Id_State = (Id_State * 2) & 0xFFFFFF;
  } else {
    Id_State = ((Id_State ^ 0xC3267D) * 2 + 1) & 0xFFFFFF;
  }
  ++Shift_Count;
  Last_Id = Id_State + Id_Base;
  return Last_Id;
}

namespace Testing {

int Deepest_Path() {
  int Deepest = 0;
  for (const auto& Row : Word_Table) {
    for (const Word_Node* Root : Row) Deepest = std::max(Deepest, Depth_Of(Root));
  }
  for (const Id_Node* Root : Id_Table) Deepest = std::max(Deepest, Depth_Of(Root));
  return Deepest;
}

}  // namespace Testing

}  // namespace Names
