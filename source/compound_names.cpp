/*
 * Builds interned compound names out of words joined by "_". A parser pushes words one at a time
 * onto a shared stack of at most 20 entries, and Take_Name or Close_Name turns them into a name
 * and empties the stack; Name_Of instead splits a spelling at its underscores. A single word
 * yields that word's simple name, while longer names are spelt into a stack buffer and interned
 * through Names. Comparisons go by each name's Id, and the style checks test the casing of every
 * part.
 */
#include "source/compound_names.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/pools.hpp"
#include "platform/standard.hpp"

namespace Compound_Names {

namespace {

using Word_Ref = const Names::Word*;

std::array<Word_Ref, Max_Words> Word_Stack{};
int Stack_Count = 0;

// The longest spelling of a name: 20 words of 64 characters and 19 "_".
constexpr std::size_t Max_Spelling = Max_Words * (Names::Max_Word_Length + 1);

// The words' spellings joined by "_" into Buffer.
std::string_view Spelling_Of(const Word_Ref* Words, int Count, char* Buffer) {
  // Buffer must hold Max_Spelling characters; the words "Ada" and "Text" give "Ada_Text", of
  // length 8. A word of length 0 still gets its separator.
  std::size_t Length = 0;
  for (int I = 0; I < Count; ++I) {
    if (I > 0) Buffer[Length++] = '_';
    const std::size_t Size = static_cast<std::size_t>(Words[I]->Length);
    if (Size > 0) std::memcpy(Buffer + Length, Words[I]->Characters, Size);
    Length += Size;
  }
  return {Buffer, Length};
}

void Check_Count(int Count) {
  // Id_Of_Words clamps the span's size to 21 first, so an oversized span still fails this check
  // and its size never has to fit in an int.
  if (Count < 1 || Count > Max_Words) {
    throw Constraint_Error("Compound_Names.Id_Of_Words: 1 .. 20 words expected");
  }
}

// The interned name of 2 .. 20 words spelt Spelling (Hash its hash).
Name Intern(const Word_Ref* Words, int Count, std::string_view Spelling, std::uint64_t Hash) {
  return Names::Name_Of_Words(Spelling, Hash, {Words, static_cast<std::size_t>(Count)});
}

Name Name_Of_Words(const Word_Ref* Words, int Count) {
  // A single word needs no spelling and no interning.
  if (Count == 1) return Words[0]->Simple;
  char Buffer[Max_Spelling];
  const std::string_view Spelling = Spelling_Of(Words, Count, Buffer);
  return Intern(Words, Count, Spelling, Names::Hash_Of(Spelling));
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
    // On this error or a failing Word_Of the stack is emptied, so the words of a half-built name
    // are never continued.
    if (Stack_Count == Max_Words) {
      throw Bound_Constraint_Error("Compound_Names.Push_Word: more than 20 words");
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
  // The name is only entered; the result is dropped.
  Take_Name();
}

Name Take_Name() {
  if (Stack_Count < 1) throw Constraint_Error("Compound_Names.Take_Name: no word");
  const Name Result = Name_Of_Words(Word_Stack.data(), Stack_Count);
  // The stack is emptied only after success; if Name_Of_Words throws, the words stay stacked.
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

Name Name_Of(std::string_view Text) { return Name_Of(Text, Names::Hash_Of(Text)); }

Name Name_Of(std::string_view Text, std::uint64_t Hash) {
  const std::size_t First_Underscore = Text.find('_');
  // A text without an underscore is a single word.
  if (First_Underscore == std::string_view::npos) return Names::Word_Of(Text, Hash)->Simple;
  // A name already interned is found by its hash, so no word lookups are needed for it.
  if (const Name Found = Names::Find_Name(Text, Hash)) return Found;
  std::array<Word_Ref, Max_Words> Words;
  int Count = 0;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Underscore = Text.find('_', Start);
    const std::size_t End = Underscore == std::string_view::npos ? Text.size() : Underscore;
    // The check comes before the store, so a text of 21 parts throws at its 21st part. An empty
    // part, as in "A__B", becomes an empty word.
    if (Count == Max_Words) {
      throw Bound_Constraint_Error("Compound_Names.Name_Of: more than 20 words");
    }
    Words[Count++] = Names::Word_Of(Text.substr(Start, End - Start));
    if (Underscore == std::string_view::npos) break;
    Start = Underscore + 1;
  }
  return Intern(Words.data(), Count, Text, Hash);
}

std::int32_t Id_Of_Words(std::span<const Names::Word* const> Words) {
  const int Count = static_cast<int>(std::min<std::size_t>(Words.size(), Max_Words + 1));
  Check_Count(Count);
  char Buffer[Max_Spelling];
  return Names::Sequence_Id_Of(Spelling_Of(Words.data(), Count, Buffer));
}

Name_Array Names_Of(std::string_view Text, char Separator) {
  Name_Array Result;
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Found = Text.find(Separator, Start);
    const std::size_t End = Found == std::string_view::npos ? Text.size() : Found;
    // The 41st part throws before anything is added to Result.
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
  // The order goes by interned Id, not by spelling.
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
  // Count - 1 underscores plus the parts' lengths: "Ada_Text" gives 1 + 3 + 4 = 8.
  int Length = N->Count - 1;
  for (int I = 0; I < N->Count; ++I) Length += N->Parts[I]->Length;
  return Length;
}

std::string Expanded_Image_Of(Name_Span Names, char Separator) {
  std::string Image;
  for (Name N : Names) {
    // A separator goes only between images; an empty span gives "".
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

// Compares part by part by Id; when one name list is a prefix of the other, the shorter one is
// Less, as (A) is less than (A, B).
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
  // Only the name pointers are copied into the pool; the names themselves are shared.
  Name* Copy = Storage::New_Array<Name>(Pool, Names.size());
  std::copy(Names.begin(), Names.end(), Copy);
  return {Copy, Names.size()};
}

void Clear() {
  // Also empties the word stack, whose entries refer to words that Clear_All has dropped.
  Vocabulary_Entered = false;
  Names::Clear_All();
  Stack_Count = 0;
}

namespace Testing {

int Deepest_Path() { return Names::Testing::Deepest_Path(); }

}  // namespace Testing

}  // namespace Compound_Names
