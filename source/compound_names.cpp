#include "source/compound_names.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/pools.hpp"
#include "platform/standard.hpp"

namespace Compound_Names {

namespace {

using Word_Ref = const Names::Word*;

// The trees are never rebalanced. So that names made in sorted order do not
// make them lists, a tree is ordered by a scrambled key of its elements
// first (word record addresses, or word Ids) and element by element only
// among equal keys.
std::uint64_t Mix(std::uint64_t Key, std::uint64_t Value) {
  Key = (Key ^ Value) * 0x100000001B3u;
  Key ^= Key >> 29;
  Key *= 0xBF58476D1CE4E5B9u;
  return Key ^ (Key >> 32);
}

std::uint64_t Address_Key(const Word_Ref* Words, int Count) {
  std::uint64_t Key = 0xCBF29CE484222325u;
  for (int I = 0; I < Count; ++I) Key = Mix(Key, reinterpret_cast<std::uintptr_t>(Words[I]));
  return Key;
}

std::uint64_t Id_Key(const Word_Ref* Words, int Count) {
  std::uint64_t Key = 0xCBF29CE484222325u;
  for (int I = 0; I < Count; ++I) Key = Mix(Key, static_cast<std::uint32_t>(Words[I]->Id));
  return Key;
}

struct Bucket_Node {
  Name_Record Record;
  std::uint64_t Key;  // Address_Key of the words
  Bucket_Node* Left;
  Bucket_Node* Right;
};

struct Sequence_Node {
  std::int32_t Count;
  std::int32_t Id;
  std::uint64_t Key;  // Id_Key of the words
  Sequence_Node* Left;
  Sequence_Node* Right;
  const Word_Ref* Words;  // Count word references, in the name pool
};

// Names of 2 .. 20 words, by (low 8 bits of the second word's Id, count - 2).
std::array<std::array<Bucket_Node*, Max_Words - 1>, 256> Buckets{};
// Sequence identities by count - 1.
std::array<Sequence_Node*, Max_Words> Sequence_Table{};

std::array<Word_Ref, Max_Words> Word_Stack{};
int Stack_Count = 0;

// Relation of two word sequences of one length, by their Ids.
int Compare_Ids(const Word_Ref* Left, const Word_Ref* Right, int Count) {
  for (int I = 0; I < Count; ++I) {
    if (Left[I]->Id != Right[I]->Id) return Left[I]->Id < Right[I]->Id ? -1 : 1;
  }
  return 0;
}

// The sequence identity of Words; Pooled tells that Words lies in the name
// pool already and may be kept by a new node.
std::int32_t Sequence_Id(const Word_Ref* Words, int Count, bool Pooled) {
  if (Count < 1 || Count > Max_Words) {
    throw Constraint_Error("Compound_Names.Id_Of_Words: 1 .. 20 words expected");
  }
  const std::uint64_t Key = Id_Key(Words, Count);
  Sequence_Node** Place = &Sequence_Table[Count - 1];
  while (*Place != nullptr) {
    if (Key != (*Place)->Key) {
      Place = Key < (*Place)->Key ? &(*Place)->Left : &(*Place)->Right;
      continue;
    }
    const int Difference = Compare_Ids(Words, (*Place)->Words, Count);
    if (Difference == 0) return (*Place)->Id;
    Place = Difference < 0 ? &(*Place)->Left : &(*Place)->Right;
  }
  const std::int32_t Id = Names::New_Id();
  const Word_Ref* Kept = Words;
  if (!Pooled) {
    Word_Ref* Copy = Storage::New_Array<Word_Ref>(Pools::Name_Pool, Count);
    std::copy(Words, Words + Count, Copy);
    Kept = Copy;
  }
  *Place = Storage::New<Sequence_Node>(Pools::Name_Pool,
                                       Sequence_Node{Count, Id, Key, nullptr, nullptr, Kept});
  return Id;
}

// The interned name of 2 .. 20 words.
Name Intern(const Word_Ref* Words, int Count) {
  const std::uint64_t Key = Address_Key(Words, Count);
  Bucket_Node** Place = &Buckets[Words[1]->Id & 0xFF][Count - 2];
  const std::less<Word_Ref> Before;
  while (*Place != nullptr) {
    Bucket_Node* Node = *Place;
    if (Key != Node->Key) {
      Place = Key < Node->Key ? &Node->Left : &Node->Right;
      continue;
    }
    int Difference = 0;
    for (int I = 0; I < Count; ++I) {
      if (Words[I] != Node->Record.Parts[I]) {
        Difference = Before(Words[I], Node->Record.Parts[I]) ? -1 : 1;
        break;
      }
    }
    if (Difference == 0) return &Node->Record;
    Place = Difference < 0 ? &Node->Left : &Node->Right;
  }
  Word_Ref* Parts = Storage::New_Array<Word_Ref>(Pools::Name_Pool, Count);
  std::copy(Words, Words + Count, Parts);
  const std::int32_t Id = Sequence_Id(Parts, Count, true);
  Bucket_Node* Node = Storage::New<Bucket_Node>(Pools::Name_Pool);
  Node->Record = {false, Count, Id, Parts};
  Node->Key = Key;
  Node->Left = nullptr;
  Node->Right = nullptr;
  *Place = Node;
  return &Node->Record;
}

Name Name_Of_Words(const Word_Ref* Words, int Count) {
  return Count == 1 ? Words[0]->Simple : Intern(Words, Count);
}

bool All_Words(Name N, bool (*Accepted)(Names::Casing_Kind)) {
  for (int I = 0; I < N->Count; ++I) {
    if (!Accepted(N->Parts[I]->Casing)) return false;
  }
  return true;
}

}  // namespace

void Push_Word(std::string_view Text) {
  try {
    if (Stack_Count == Max_Words) {
      throw Constraint_Error("Compound_Names.Push_Word: more than 20 words");
    }
    Word_Stack[Stack_Count] = Names::Word_Of(Text);
    ++Stack_Count;
  } catch (...) {
    Stack_Count = 0;
    throw;
  }
}

void Close_Name() {
  if (Stack_Count < 2) {
    throw Constraint_Error("Compound_Names.Close_Name: fewer than two words");
  }
  Take_Name();
}

Name Take_Name() {
  if (Stack_Count < 1) throw Constraint_Error("Compound_Names.Take_Name: no word");
  const Name Result = Name_Of_Words(Word_Stack.data(), Stack_Count);
  Stack_Count = 0;
  return Result;
}

void Discard_Words() { Stack_Count = 0; }

int Word_Count() { return Stack_Count; }

const Names::Word* Stacked_Word(int Index) {
  if (Index < 0 || Index >= Stack_Count) {
    throw Constraint_Error("Compound_Names.Stacked_Word: no such word");
  }
  return Word_Stack[Index];
}

Name Name_Of(std::string_view Text) {
  std::array<Word_Ref, Max_Words> Words;
  int Count = 0;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Underscore = Text.find('_', Start);
    const std::size_t End = Underscore == std::string_view::npos ? Text.size() : Underscore;
    if (Count == Max_Words) {
      throw Constraint_Error("Compound_Names.Name_Of: more than 20 words");
    }
    Words[Count++] = Names::Word_Of(Text.substr(Start, End - Start));
    if (Underscore == std::string_view::npos) break;
    Start = Underscore + 1;
  }
  return Name_Of_Words(Words.data(), Count);
}

std::int32_t Id_Of_Words(std::span<const Names::Word* const> Words) {
  return Sequence_Id(Words.data(), static_cast<int>(std::min<std::size_t>(Words.size(), 21)),
                     false);
}

Name_Array Names_Of(std::string_view Text, char Separator) {
  Name_Array Result;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Found = Text.find(Separator, Start);
    const std::size_t End = Found == std::string_view::npos ? Text.size() : Found;
    if (Result.size() == static_cast<std::size_t>(Max_Parts)) {
      throw Constraint_Error("Compound_Names.Names_Of: more than 40 parts");
    }
    Result.push_back(Name_Of(Text.substr(Start, End - Start)));
    if (Found == std::string_view::npos) break;
    Start = Found + 1;
  }
  return Result;
}

Relation Compare(Name Left, Name Right) {
  if (Left->Id < Right->Id) return Relation::Less;
  if (Left->Id > Right->Id) return Relation::Greater;
  return Relation::Equal;
}

bool Is_Identifier_Style(Name N) {
  return All_Words(N, [](Names::Casing_Kind C) {
    return C == Names::Casing_Kind::Upper_Case || C == Names::Casing_Kind::Capitalized ||
           C == Names::Casing_Kind::No_Case;
  });
}

bool Is_Operator_Style(Name N) {
  return All_Words(N, [](Names::Casing_Kind C) {
    return C == Names::Casing_Kind::Lower_Case || C == Names::Casing_Kind::No_Case;
  });
}

std::string Image_Of(Name N) {
  std::string Image;
  Image.reserve(static_cast<std::size_t>(Length_Of(N)));
  for (int I = 0; I < N->Count; ++I) {
    if (I > 0) Image += '_';
    Image += N->Parts[I]->Text();
  }
  return Image;
}

int Length_Of(Name N) {
  int Length = N->Count - 1;
  for (int I = 0; I < N->Count; ++I) Length += N->Parts[I]->Length;
  return Length;
}

std::string Expanded_Image_Of(Name_Span Names, char Separator) {
  std::string Image;
  for (Name N : Names) {
    if (Image.empty()) {
      Image = Image_Of(N);
    } else {
      Image += Separator;
      Image += Image_Of(N);
    }
  }
  return Image;
}

bool Equal(Name_Span Left, Name_Span Right) {
  if (Left.size() != Right.size()) return false;
  for (std::size_t I = 0; I < Left.size(); ++I) {
    if (Left[I]->Id != Right[I]->Id) return false;
  }
  return true;
}

Relation Compare_Expanded(Name_Span Left, Name_Span Right) {
  const std::size_t Common = std::min(Left.size(), Right.size());
  for (std::size_t I = 0; I < Common; ++I) {
    if (Left[I]->Id != Right[I]->Id) {
      return Left[I]->Id < Right[I]->Id ? Relation::Less : Relation::Greater;
    }
  }
  if (Left.size() < Right.size()) return Relation::Less;
  if (Left.size() > Right.size()) return Relation::Greater;
  return Relation::Equal;
}

Name_Span New_Array(Storage::Pool& Pool, Name_Span Names) {
  Name* Copy = Storage::New_Array<Name>(Pool, Names.size());
  std::copy(Names.begin(), Names.end(), Copy);
  return {Copy, Names.size()};
}

void Clear() {
  Vocabulary_Entered = false;
  Names::Clear_All();
  for (auto& Row : Buckets) Row.fill(nullptr);
  Sequence_Table.fill(nullptr);
  Stack_Count = 0;
}

namespace Testing {

using Names::Testing::Depth_Of;

int Deepest_Path() {
  int Deepest = 0;
  for (const auto& Row : Buckets) {
    for (const Bucket_Node* Root : Row) Deepest = std::max(Deepest, Depth_Of(Root));
  }
  for (const Sequence_Node* Root : Sequence_Table) Deepest = std::max(Deepest, Depth_Of(Root));
  return Deepest;
}

}  // namespace Testing

}  // namespace Compound_Names
