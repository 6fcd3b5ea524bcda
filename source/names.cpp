#include "source/names.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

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

// One slot of the table, 16 bytes; Record null marks an empty slot. The
// record keeps the spelling right behind it, so a probe that finds its
// entry reads the slot and the record the caller wants anyway.
struct Slot {
  const void* Record;    // a Word_Node, Name_Node or Id_Node by Kind
  std::uint32_t Key;     // Key_Of the hash of the lower-case spelling
  std::uint16_t Length;  // of the spelling
  std::uint8_t Kind;     // see Entry_Kind
};

// Kinds of entries. Word and identity-of-word entries form the word family,
// name and identity-of-sequence entries the sequence family: identities of
// the two families never coincide, even for the same spelling.
enum Entry_Kind : std::uint8_t {
  Word_Entry = 0,         // a word by its exact spelling
  Name_Entry = 1,         // a name of two or more words by its exact spelling
  Word_Id_Entry = 2,      // an identity of a word spelling met only by Id_Of
  Sequence_Id_Entry = 3,  // an identity of a word sequence met only by Id_Of_Words
};
constexpr std::uint8_t Family_Of(std::uint8_t Kind) { return Kind & 1u; }

using Name = const Compound_Names::Name_Record*;
using Word_Ref = const Word*;

// A word record with its one-word name, followed by its characters. The
// record comes first, so the word handed out is the node's first member.
struct Word_Node {
  Word Item;
  Word_Ref Self;  // the one-word name's Parts array: this record
  Compound_Names::Name_Record Simple;
};

// A name of two or more words, followed by its Parts array and then its
// spelling (the words joined by "_").
struct Name_Node {
  Compound_Names::Name_Record Record;
  const char* Spelling;
};

// The identity of a spelling met only as an identity, followed by the
// spelling.
struct Id_Node {
  std::int32_t Id;
};

// Pool storage for a T followed by Extra bytes (aligned for T).
template <class T>
T* New_Node(std::size_t Extra) {
  return ::new (Pools::Name_Pool.Allocate(sizeof(T) + Extra, alignof(T))) T{};
}

const char* Spelling_Of(const Slot& Entry) {
  switch (Entry.Kind) {
    case Word_Entry: return static_cast<const Word_Node*>(Entry.Record)->Item.Characters;
    case Name_Entry: return static_cast<const Name_Node*>(Entry.Record)->Spelling;
    default: return reinterpret_cast<const char*>(static_cast<const Id_Node*>(Entry.Record) + 1);
  }
}

std::int32_t Id_Of_Entry(const Slot& Entry) {
  switch (Entry.Kind) {
    case Word_Entry: return static_cast<const Word_Node*>(Entry.Record)->Item.Id;
    case Name_Entry: return static_cast<const Name_Node*>(Entry.Record)->Record.Id;
    default: return static_cast<const Id_Node*>(Entry.Record)->Id;
  }
}

// The Length bytes at Left and Right are the same (both readable for
// Length bytes): eight at a time, the last eight overlapping.
bool Same_Spelling(const char* Left, const char* Right, std::size_t Length) {
  if (Length >= 8) {
    std::uint64_t A;
    std::uint64_t B;
    for (std::size_t At = 0; At + 8 < Length; At += 8) {
      std::memcpy(&A, Left + At, 8);
      std::memcpy(&B, Right + At, 8);
      if (A != B) return false;
    }
    std::memcpy(&A, Left + Length - 8, 8);
    std::memcpy(&B, Right + Length - 8, 8);
    return A == B;
  }
  return Tail_Bytes(Left, Length) == Tail_Bytes(Right, Length);
}

// What a probe for a spelling found: its entry of an exact kind, else the
// empty slot that ends its run; and the identity of its lower-case spelling
// in its family when an entry holds it (all case variants of a spelling
// probe from one home slot, so one walk answers both).
struct Probe {
  Slot* Exact = nullptr;
  Slot* Empty = nullptr;
  bool Has_Id = false;
  std::int32_t Id = 0;
};

// The one flat open-addressing table of spellings: a power-of-two number of
// slots in the name pool, linear probing, doubled when half full (the old
// slots stay in the pool, which is reset as a whole). A spelling's home slot
// comes from the hash of its lower-case form, so an exact spelling and the
// identity of its lower-case form are found on one walk, mostly in one cache
// line: a new word costs one walk, not one per table.
struct Table {
  Slot* Slots = nullptr;
  std::uint32_t Mask = 0;   // slots - 1
  std::uint32_t Count = 0;  // entries
  int Shift = 32;           // 32 - log2 (slots)

  // The top bits of the product: doubling sends a slot's entries to two
  // neighbouring slots, so a rehash writes the new slots in order.
  std::uint32_t Home(std::uint32_t Key) const {
    return static_cast<std::uint32_t>((Key * 0x9E3779B9u) >> Shift);
  }

  // Walks the run of Text's home slot. Exact_Kind is the kind of the entry
  // wanted for the exact spelling, or No_Exact for an identity only.
  static constexpr std::uint8_t No_Exact = 0xFF;
  Probe Find(std::uint32_t Key, std::string_view Text, std::uint8_t Family, std::uint8_t Exact_Kind) const {
    Probe Result;
    if (Slots == nullptr) return Result;
    for (std::uint32_t Index = Home(Key);; Index = (Index + 1) & Mask) {
      Slot* Place = &Slots[Index];
      if (Place->Record == nullptr) {
        Result.Empty = Place;
        return Result;
      }
      if (Place->Key != Key || Place->Length != Text.size() || Family_Of(Place->Kind) != Family) continue;
      const char* Spelling = Spelling_Of(*Place);
      if (Place->Kind == Exact_Kind && Same_Spelling(Spelling, Text.data(), Text.size())) {
        Result.Exact = Place;
        return Result;
      }
      if (!Result.Has_Id && ::Text::Equal_Ignoring_Case(Text, {Spelling, Text.size()})) {
        Result.Has_Id = true;
        Result.Id = Id_Of_Entry(*Place);
      }
    }
  }

  // The empty slot that ends the run of Key's home slot.
  Slot* Free_Slot(std::uint32_t Key) const {
    std::uint32_t Index = Home(Key);
    while (Slots[Index].Record != nullptr) Index = (Index + 1) & Mask;
    return &Slots[Index];
  }

  // Makes room for one more entry. True when the slots moved (a place found
  // before is then void). Storage_Error leaves the table as it was.
  bool Make_Room() {
    if (Slots != nullptr && 2 * (std::size_t(Count) + 1) <= std::size_t(Mask) + 1) return false;
    const std::uint32_t Size = Slots == nullptr ? 1024u : 2 * (Mask + 1);
    if (Size == 0) throw Storage_Error("Names: table full");
    Table Grown;
    Grown.Slots = Storage::New_Array<Slot>(Pools::Name_Pool, Size);
    Grown.Mask = Size - 1;
    Grown.Count = Count;
    Grown.Shift = 32 - std::countr_zero(Size);
    for (std::uint32_t Index = 0; Slots != nullptr && Index <= Mask; ++Index) {
      if (Slots[Index].Record == nullptr) continue;
      *Grown.Free_Slot(Slots[Index].Key) = Slots[Index];
    }
    *this = Grown;
    return true;
  }

  // Enters an entry that Find did not find; Place is the empty slot it
  // gave, or null when the table may have grown since.
  void Enter(Slot* Place, std::uint32_t Key, std::size_t Length, std::uint8_t Kind, const void* Record) {
    if (Place == nullptr) Place = Free_Slot(Key);
    *Place = {Record, Key, static_cast<std::uint16_t>(Length), Kind};
    ++Count;
  }

  // The longest probe among the entries.
  int Longest_Probe() const {
    int Longest = 0;
    for (std::uint32_t Index = 0; Slots != nullptr && Index <= Mask; ++Index) {
      if (Slots[Index].Record == nullptr) continue;
      const int Probe = static_cast<int>(((Index - Home(Slots[Index].Key)) & Mask) + 1);
      Longest = std::max(Longest, Probe);
    }
    return Longest;
  }
};

// Words, interned names and the identities of lower-case spellings.
Table Spellings;

// A small direct-mapped cache in front of the table for exact spellings
// found or made (words and names): a few hundred names make most of a
// source's identifiers, and their entries stay in the processor's caches
// while the table's slots and the records of rarer names do not (a lexed
// file's tokens pass through them). An entry only refers to a record of
// the table, so it never changes what a lookup answers; it is emptied with
// the table.
struct Cached {
  std::uint64_t Hash = 0;
  const char* Spelling = nullptr;  // null for an empty entry
  const void* Record = nullptr;    // the Word_Node or Name_Node
  std::uint32_t Length = 0;
  std::uint8_t Kind = 0;           // Word_Entry or Name_Entry
};
constexpr std::size_t Cache_Size = 2048;  // a power of two
std::array<Cached, Cache_Size> Cache{};

Cached& Cache_Entry(std::uint64_t Hash) { return Cache[(Hash >> 40) & (Cache_Size - 1)]; }

// The record that the cache holds for the exact spelling Text of kind Kind,
// or null.
const void* Cached_Record(std::uint64_t Hash, std::string_view Text, std::uint8_t Kind) {
  const Cached& Entry = Cache_Entry(Hash);
  if (Entry.Hash == Hash && Entry.Length == Text.size() && Entry.Kind == Kind && Entry.Spelling != nullptr &&
      Same_Spelling(Entry.Spelling, Text.data(), Text.size())) {
    return Entry.Record;
  }
  return nullptr;
}

void Remember(std::uint64_t Hash, const char* Spelling, std::size_t Length, std::uint8_t Kind, const void* Record) {
  Cache_Entry(Hash) = {Hash, Spelling, Record, static_cast<std::uint32_t>(Length), Kind};
}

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
    throw Bound_Constraint_Error("Names: word of more than 64 characters");
  }
}

// A word record of the spelling Text (copied behind it).
Word_Node* New_Word_Node(std::string_view Text, std::int32_t Id) {
  Word_Node* Node = New_Node<Word_Node>(Text.size());
  char* Spelling = reinterpret_cast<char*>(Node + 1);
  if (!Text.empty()) std::memcpy(Spelling, Text.data(), Text.size());
  Node->Item.Length = static_cast<std::int32_t>(Text.size());
  Node->Item.Id = Id;
  Node->Item.Casing = Casing_Of(Text);
  Node->Item.Characters = Spelling;
  Node->Item.Simple = &Node->Simple;
  Node->Self = &Node->Item;
  Node->Simple.Is_Simple = true;
  Node->Simple.Count = 1;
  Node->Simple.Id = Id;
  Node->Simple.Parts = &Node->Self;
  return Node;
}

// Makes room for one more entry before anything is made for it, so that a
// Storage_Error of the table issues no identity; P is found again when the
// slots moved.
void Make_Room_For(Probe& P, std::uint32_t Key, std::string_view Text, std::uint8_t Family,
                   std::uint8_t Exact_Kind) {
  if (Spellings.Make_Room()) P = Spellings.Find(Key, Text, Family, Exact_Kind);
}

// The identity of Text in Family: the one its lower-case spelling holds,
// else a new one entered as an identity entry with a copy of Text.
std::int32_t Id_Lookup(std::string_view Text, std::uint8_t Family) {
  const std::uint32_t Key = Key_Of(Hash_Of(Text));
  Probe P = Spellings.Find(Key, Text, Family, Table::No_Exact);
  if (P.Has_Id) return P.Id;
  Make_Room_For(P, Key, Text, Family, Table::No_Exact);
  const std::int32_t Id = New_Id();
  Id_Node* Node = New_Node<Id_Node>(Text.size());
  Node->Id = Id;
  if (!Text.empty()) std::memcpy(Node + 1, Text.data(), Text.size());
  const std::uint8_t Kind = Family == Family_Of(Word_Entry) ? Word_Id_Entry : Sequence_Id_Entry;
  Spellings.Enter(P.Empty, Key, Text.size(), Kind, Node);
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

const Word* Word_Of(std::string_view Text) { return Word_Of(Text, Hash_Of(Text)); }

const Word* Word_Of(std::string_view Text, std::uint64_t Hash) {
  if (Text.empty()) {
    if (Empty_Word == nullptr) Empty_Word = New_Word_Node({}, 0);
    return &Empty_Word->Item;
  }
  Check_Length(Text);
  if (const void* Known = Cached_Record(Hash, Text, Word_Entry)) return &static_cast<const Word_Node*>(Known)->Item;
  const std::uint32_t Key = Key_Of(Hash);
  Probe P = Spellings.Find(Key, Text, Family_Of(Word_Entry), Word_Entry);
  const Word_Node* Node;
  if (P.Exact != nullptr) {
    Node = static_cast<const Word_Node*>(P.Exact->Record);
  } else {
    Make_Room_For(P, Key, Text, Family_Of(Word_Entry), Word_Entry);
    // Made in this order: the identity, the record with its spelling, the entry.
    const std::int32_t Id = P.Has_Id ? P.Id : New_Id();
    Word_Node* Made = New_Word_Node(Text, Id);
    Spellings.Enter(P.Empty, Key, Text.size(), Word_Entry, Made);
    Node = Made;
  }
  Remember(Hash, Node->Item.Characters, Text.size(), Word_Entry, Node);
  return &Node->Item;
}

void Enter_Word(std::string_view Text) { Word_Of(Text); }

std::int32_t Id_Of(std::string_view Text) {
  if (Text.empty()) throw Constraint_Error("Names.Id_Of: empty text");
  Check_Length(Text);
  return Id_Lookup(Text, Family_Of(Word_Entry));
}

const Compound_Names::Name_Record* Find_Name(std::string_view Text, std::uint64_t Hash) {
  if (const void* Known = Cached_Record(Hash, Text, Name_Entry)) {
    return &static_cast<const Name_Node*>(Known)->Record;
  }
  const Probe P = Spellings.Find(Key_Of(Hash), Text, Family_Of(Name_Entry), Name_Entry);
  if (P.Exact == nullptr) return nullptr;
  const auto* Node = static_cast<const Name_Node*>(P.Exact->Record);
  Remember(Hash, Node->Spelling, Text.size(), Name_Entry, Node);
  return &Node->Record;
}

const Compound_Names::Name_Record* Name_Of_Words(std::string_view Text, std::uint64_t Hash,
                                                 std::span<const Word* const> Words) {
  const std::uint32_t Key = Key_Of(Hash);
  Probe P = Spellings.Find(Key, Text, Family_Of(Name_Entry), Name_Entry);
  if (P.Exact != nullptr) return &static_cast<const Name_Node*>(P.Exact->Record)->Record;
  Make_Room_For(P, Key, Text, Family_Of(Name_Entry), Name_Entry);
  // Made in this order: the identity, the record with its parts and its
  // spelling, the entry.
  const std::int32_t Id = P.Has_Id ? P.Id : New_Id();
  Name_Node* Node = New_Node<Name_Node>(Words.size() * sizeof(Word_Ref) + Text.size());
  auto* Parts = reinterpret_cast<Word_Ref*>(Node + 1);
  std::copy(Words.begin(), Words.end(), Parts);
  char* Spelling = reinterpret_cast<char*>(Parts + Words.size());
  if (!Text.empty()) std::memcpy(Spelling, Text.data(), Text.size());
  Node->Record = {false, static_cast<std::int32_t>(Words.size()), Id, Parts};
  Node->Spelling = Spelling;
  Spellings.Enter(P.Empty, Key, Text.size(), Name_Entry, Node);
  Remember(Hash, Spelling, Text.size(), Name_Entry, Node);
  return &Node->Record;
}

std::int32_t Sequence_Id_Of(std::string_view Text) { return Id_Lookup(Text, Family_Of(Name_Entry)); }

void Clear_All() {
  Spellings = {};
  Cache.fill({});
  Empty_Word = nullptr;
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

int Deepest_Path() { return Spellings.Longest_Probe(); }

}  // namespace Testing

}  // namespace Names
