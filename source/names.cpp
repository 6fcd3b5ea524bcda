#include "source/names.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "source/compound_names.hpp"

namespace Names {

namespace {

// The 32-bit key of a spelling's hash: the hash folded and mixed, so every
// bit of it counts.
std::uint32_t Key_Of(std::uint64_t Hash) {
  Hash ^= Hash >> 29;
  Hash *= 0xBF58476D1CE4E5B9u;
  return static_cast<std::uint32_t>(Hash >> 32);
}

// One slot of a flat table; Text null marks an empty slot.
template <class Value>
struct Slot {
  const char* Text;
  Value Item;
  std::uint32_t Key;     // Key_Of the spelling's hash
  std::uint16_t Length;  // of Text
  std::uint8_t Kind;     // entries of different kinds never match
};

// A flat open-addressing table: a power-of-two number of slots in the name
// pool, linear probing, doubled when half full (the old slots stay in the
// pool, which is reset as a whole).
template <class Value>
struct Table {
  Slot<Value>* Slots = nullptr;
  std::uint32_t Mask = 0;   // slots - 1
  std::uint32_t Count = 0;  // entries
  int Shift = 32;           // 32 - log2 (slots)

  std::uint32_t Home(std::uint32_t Key) const {
    return static_cast<std::uint32_t>((Key * 0x9E3779B9u) >> Shift);
  }

  // The slot of the entry that Same accepts, or the empty slot where it
  // would go; null while the table has no slots.
  template <class Same_Entry>
  Slot<Value>* Find(std::uint32_t Key, std::size_t Length, std::uint8_t Kind, Same_Entry Same) const {
    if (Slots == nullptr) return nullptr;
    for (std::uint32_t Index = Home(Key);; Index = (Index + 1) & Mask) {
      Slot<Value>* Place = &Slots[Index];
      if (Place->Text == nullptr) return Place;
      if (Place->Key == Key && Place->Length == Length && Place->Kind == Kind && Same(Place->Text)) {
        return Place;
      }
    }
  }

  // Makes room for one more entry. True when the slots moved (a place found
  // before is then void). Storage_Error leaves the table as it was.
  bool Make_Room() {
    if (Slots != nullptr && 2 * (std::size_t(Count) + 1) <= std::size_t(Mask) + 1) return false;
    const std::uint32_t Size = Slots == nullptr ? 1024u : 2 * (Mask + 1);
    if (Size == 0) throw Storage_Error("Names: table full");
    Table Grown;
    Grown.Slots = Storage::New_Array<Slot<Value>>(Pools::Name_Pool, Size);
    Grown.Mask = Size - 1;
    Grown.Count = Count;
    Grown.Shift = 32 - std::countr_zero(Size);
    for (std::uint32_t Index = 0; Slots != nullptr && Index <= Mask; ++Index) {
      if (Slots[Index].Text == nullptr) continue;
      std::uint32_t Target = Grown.Home(Slots[Index].Key);
      while (Grown.Slots[Target].Text != nullptr) Target = (Target + 1) & Grown.Mask;
      Grown.Slots[Target] = Slots[Index];
    }
    *this = Grown;
    return true;
  }

  // Fills the empty slot Place (found for Key) with an entry.
  void Fill(Slot<Value>* Place, const char* Text, std::size_t Length, std::uint8_t Kind,
            std::uint32_t Key, Value Item) {
    *Place = {Text, Item, Key, static_cast<std::uint16_t>(Length), Kind};
    ++Count;
  }

  // The longest probe among the entries.
  int Longest_Probe() const {
    int Longest = 0;
    for (std::uint32_t Index = 0; Slots != nullptr && Index <= Mask; ++Index) {
      if (Slots[Index].Text == nullptr) continue;
      const int Probe = static_cast<int>(((Index - Home(Slots[Index].Key)) & Mask) + 1);
      Longest = std::max(Longest, Probe);
    }
    return Longest;
  }
};

// Kinds of the spelling table's entries and of the folded table's.
constexpr std::uint8_t Word_Entry = 0;
constexpr std::uint8_t Name_Entry = 1;
constexpr std::uint8_t Sequence_Entry = 1;

using Name = const Compound_Names::Name_Record*;

// Words and interned names by exact spelling; a word's entry holds its
// one-word name.
Table<Name> Spellings;
// Identities by lower-case spelling.
Table<std::int32_t> Folded;

// A word record with its one-word name. The record comes first, so the word
// handed out is the node's first member.
struct Word_Node {
  Word Item;
  const Word* Self;  // the one-word name's Parts array: this record
  Compound_Names::Name_Record Simple;
};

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

Word_Node* New_Word_Node(std::string_view Spelling, std::int32_t Id) {
  Word_Node* Node = Storage::New<Word_Node>(Pools::Name_Pool);
  Node->Item.Length = static_cast<std::int32_t>(Spelling.size());
  Node->Item.Id = Id;
  Node->Item.Casing = Casing_Of(Spelling);
  Node->Item.Characters = Spelling.data();
  Node->Item.Simple = &Node->Simple;
  Node->Self = &Node->Item;
  Node->Simple.Is_Simple = true;
  Node->Simple.Count = 1;
  Node->Simple.Id = Id;
  Node->Simple.Parts = &Node->Self;
  return Node;
}

std::uint64_t Folded_Hash(std::string_view Text) {
  std::uint64_t Hash = Hash_Start;
  for (char C : Text) Hash = Hash_Step(Hash, Lower_Of(C));
  return Hash;
}

// The identity of Text (of Kind) in the folded table. A new entry keeps Text
// itself when it lies in the name pool already (Pooled), else a copy.
std::int32_t Id_Lookup(std::string_view Text, std::uint8_t Kind, bool Pooled) {
  const std::uint32_t Key = Key_Of(Folded_Hash(Text));
  const auto Same = [Text](const char* Entry) {
    return ::Text::Equal_Ignoring_Case(Text, {Entry, Text.size()});
  };
  Slot<std::int32_t>* Place = Folded.Find(Key, Text.size(), Kind, Same);
  if (Place != nullptr && Place->Text != nullptr) return Place->Item;
  if (Folded.Make_Room()) Place = Folded.Find(Key, Text.size(), Kind, Same);
  const std::int32_t Id = New_Id();
  const char* Kept = Pooled ? Text.data() : Storage::New_Text(Pools::Name_Pool, Text).data();
  Folded.Fill(Place, Kept, Text.size(), Kind, Key, Id);
  return Id;
}

// The spelling table's place for Text (of Kind): its entry, or the empty slot
// where it would go (null while the table has no slots).
Slot<Name>* Spelling_Place(std::string_view Text, std::uint64_t Hash, std::uint8_t Kind) {
  return Spellings.Find(Key_Of(Hash), Text.size(), Kind, [Text](const char* Entry) {
    return std::memcmp(Entry, Text.data(), Text.size()) == 0;
  });
}

void Enter_Spelling(std::string_view Text, std::uint64_t Hash, std::uint8_t Kind, Name Item) {
  Spellings.Make_Room();
  Slot<Name>* Place = Spelling_Place(Text, Hash, Kind);
  Spellings.Fill(Place, Text.data(), Text.size(), Kind, Key_Of(Hash), Item);
}

}  // namespace

std::uint64_t Hash_Of(std::string_view Text) {
  std::uint64_t Hash = Hash_Start;
  for (char C : Text) Hash = Hash_Step(Hash, C);
  return Hash;
}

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

const Word* Word_Of(std::string_view Text) { return Word_Of(Text, Hash_Of(Text)); }

const Word* Word_Of(std::string_view Text, std::uint64_t Hash) {
  if (Text.empty()) {
    if (Empty_Word == nullptr) Empty_Word = New_Word_Node({}, 0);
    return &Empty_Word->Item;
  }
  Check_Length(Text);
  const Slot<Name>* Place = Spelling_Place(Text, Hash, Word_Entry);
  if (Place != nullptr && Place->Text != nullptr) return Place->Item->Parts[0];
  // Made in this order: the spelling, its identity, the record, the entry.
  const std::string_view Spelling = Storage::New_Text(Pools::Name_Pool, Text);
  const std::int32_t Id = Id_Lookup(Spelling, Word_Entry, true);
  Word_Node* Node = New_Word_Node(Spelling, Id);
  Enter_Spelling(Spelling, Hash, Word_Entry, &Node->Simple);
  return &Node->Item;
}

void Enter_Word(std::string_view Text) { Word_Of(Text); }

std::int32_t Id_Of(std::string_view Text) {
  if (Text.empty()) throw Constraint_Error("Names.Id_Of: empty text");
  Check_Length(Text);
  return Id_Lookup(Text, Word_Entry, false);
}

const Compound_Names::Name_Record* Find_Name(std::string_view Text, std::uint64_t Hash) {
  const Slot<Name>* Place = Spelling_Place(Text, Hash, Name_Entry);
  return Place != nullptr && Place->Text != nullptr ? Place->Item : nullptr;
}

void Enter_Name(std::string_view Text, std::uint64_t Hash, const Compound_Names::Name_Record* Name) {
  Enter_Spelling(Text, Hash, Name_Entry, Name);
}

std::int32_t Sequence_Id_Of(std::string_view Text, bool Pooled) {
  return Id_Lookup(Text, Sequence_Entry, Pooled);
}

void Clear_Words() {
  Spellings = {};
  Empty_Word = nullptr;
}

void Clear_Ids() { Folded = {}; }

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

int Deepest_Path() { return std::max(Spellings.Longest_Probe(), Folded.Longest_Probe()); }

}  // namespace Testing

}  // namespace Names
