// Package Names: the name table of words, identities and casing.
//
// A word is one piece of an identifier between underscores (Text_IO is the
// words Text and IO). Every distinct spelling of a word, letter case included,
// is stored once as a Names::Word record in Pools::Name_Pool; spellings that
// are equal after Latin-1 lower-case mapping share one identity. The rest of
// the system compares identities, never spellings.
//
// Identities come from one generator: a counter while the vocabulary is
// entered (Keywords::Initialize), then a 24-bit Galois shift register with
// the feedback mask 0x864CFB offset by Id_Base, so that identities of source
// words are unique but not in alphabetical order. The library tree and the
// error lines come out in identity order, so these numbers are observable.
//
// Table: one flat open-addressing table (a power-of-two number of slots,
// linear probing, the slot array in Pools::Name_Pool, doubled when half
// full) holds every word and every interned name of two or more words
// (package Compound_Names) by its exact spelling, and the identities of
// spellings met only as identities (Id_Of, Id_Of_Words). A spelling's home
// slot comes from the hash of its lower-case form, and the slot keeps that
// hash: every case variant of a spelling lies on one run of slots, so one
// walk finds the exact spelling or else the identity that a case variant
// holds. The lexer hashes an identifier (Hash_Of) once it has read it and
// hands the hash over, so a name met again costs one probe.
//
// Lifetime: every record lives in Pools::Name_Pool until that pool is reset.
// Clear_All empties the tables (the library resets the pool right after);
// no word, name or text obtained before a clear may be used after it.
//
// One thread uses the table; nothing here is guarded by a lock.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/text.hpp"

namespace Compound_Names {
struct Name_Record;
}

namespace Names {

// Longest word, in characters.
inline constexpr int Max_Word_Length = 64;

enum class Casing_Kind : std::uint8_t {
  Lower_Case = 0,
  Upper_Case = 1,
  Capitalized = 2,
  Mixed_Case = 3,
  No_Case = 4,
};

// One record per distinct spelling. Never freed one by one.
struct Word {
  std::int32_t Length;        // 0 .. 64
  std::int32_t Id;            // shared by all spellings equal after lower-case mapping
  Casing_Kind Casing;         // computed once from the spelling
  const char* Characters;     // the spelling, Length characters, no terminator
  // The one-word name of this word: every one-word name of this spelling is
  // this one record, so using a word again costs no storage.
  const Compound_Names::Name_Record* Simple;

  std::string_view Text() const { return {Characters, static_cast<std::size_t>(Length)}; }
};

// The hash of a spelling, the same for every case variant: the spelling is
// read eight bytes at a time, each byte with its bit 0x20 set (a Latin-1
// capital and its lower-case letter differ only in that bit), so a word
// costs one or two multiplications rather than one per character. The
// lexer hashes an identifier once it has found its end.
// The Count (Width .. 2 * Width) bytes at Text as one number, the first
// byte lowest, by two loads of Width bytes that may overlap.
template <class Unsigned>
std::uint64_t Two_Loads(const char* Text, std::size_t Count) {
  Unsigned Low;
  Unsigned High;
  std::memcpy(&Low, Text, sizeof(Unsigned));
  std::memcpy(&High, Text + Count - sizeof(Unsigned), sizeof(Unsigned));
  return Low | (std::uint64_t(High) << (8 * (Count - sizeof(Unsigned))));
}

// The Count (0 .. 7) bytes at Text as one number, the first byte lowest.
inline std::uint64_t Tail_Bytes(const char* Text, std::size_t Count) {
  if (Count >= 4) return Two_Loads<std::uint32_t>(Text, Count);
  if (Count >= 2) return Two_Loads<std::uint16_t>(Text, Count);
  return Count == 1 ? static_cast<unsigned char>(Text[0]) : 0;
}

inline std::uint64_t Hash_Of(std::string_view Text) {
  constexpr std::uint64_t Fold = 0x2020202020202020u;
  constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15u;
  const char* Next = Text.data();
  std::size_t Left = Text.size();
  std::uint64_t Hash = 0xCBF29CE484222325u ^ Left;
  while (Left >= 8) {
    std::uint64_t Chunk;
    std::memcpy(&Chunk, Next, 8);
    Hash = (Hash ^ (Chunk | Fold)) * Multiplier;
    Hash ^= Hash >> 29;
    Next += 8;
    Left -= 8;
  }
  if (Left > 0) {
    Hash = (Hash ^ (Tail_Bytes(Next, Left) | (Fold >> (8 * (8 - Left))))) * Multiplier;
  }
  return Hash;
}

// The record of the spelling Text, made and entered on first use. The empty
// text gives one shared empty word (Length 0, Id 0, No_Case). A text of more
// than 64 characters raises Constraint_Error before anything is entered.
const Word* Word_Of(std::string_view Text);
// Word_Of (Text) for a Text whose hash (Hash_Of) is Hash.
const Word* Word_Of(std::string_view Text, std::uint64_t Hash);

// Word_Of without the result.
void Enter_Word(std::string_view Text);

// The identity of Text (1 .. 64 characters, else Constraint_Error), issuing a
// new one for a lower-case spelling not met before.
std::int32_t Id_Of(std::string_view Text);

// Empties the table (words, interned names, identities) and drops the
// shared empty word. The generator state is not changed.
void Clear_All();

// The table's interned names of two or more words (for package
// Compound_Names): the name spelt Text (whose hash is Hash), or null.
const Compound_Names::Name_Record* Find_Name(std::string_view Text, std::uint64_t Hash);
// The interned name of the 2 .. 20 Words, spelt Text (the words joined by
// "_"; its hash is Hash): made on a miss, with the identity that a case
// variant holds, else a new one.
const Compound_Names::Name_Record* Name_Of_Words(std::string_view Text, std::uint64_t Hash,
                                                 std::span<const Word* const> Words);
// The identity of a sequence of words spelt Text (the words joined by "_"),
// issuing a new one for a lower-case spelling not met before (its entry keeps
// a copy of Text). Sequence identities never coincide with word identities,
// even for one word.
std::int32_t Sequence_Id_Of(std::string_view Text);

// The next identity. Counter mode (Id_Base = 0): Last_Id + 1. Shift-register
// mode: the register steps once and Last_Id := Id_State + Id_Base. The
// register repeats after 8_388_607 steps: the step that would repeat an
// identity issued since Keywords::Initialize writes the log record
// "??? Names.New_Id - identities exhausted" and raises Constraint_Error, so
// two identifiers are never merged silently.
std::int32_t New_Id();

// Casing kind of a spelling (letters are Latin-1 letters).
Casing_Kind Casing_Of(std::string_view Text);

// Latin-1 lower-case mapping (the table of package Text): 0x41..0x5A,
// 0xC0..0xD6 and 0xD8..0xDE map to the code plus 0x20; every other code maps
// to itself.
constexpr char Lower_Of(char C) { return Text::To_Lower(C); }

// Identity generator state; all 0 at program start. Written by
// Keywords::Initialize.
inline std::int32_t Last_Id = 0;   // the identity issued last
inline std::int32_t Id_Base = 0;   // 0 selects counter mode
inline std::int32_t Id_State = 0;  // 24-bit shift-register state
// Shift-register identities issued since Keywords::Initialize; at
// Shift_Limit the register would repeat.
inline std::int32_t Shift_Count = 0;
inline constexpr std::int32_t Shift_Limit = 8'388'607;

namespace Testing {
// The longest probe among all entries of the table: the slots examined to
// find an entry (1 when it lies in its home slot).
int Deepest_Path();

// The depth of the tree at Root, of nodes with Left and Right.
template <class Node>
int Depth_Of(const Node* Root) {
  if (Root == nullptr) return 0;
  const int Left = Depth_Of(Root->Left);
  const int Right = Depth_Of(Root->Right);
  return 1 + (Left > Right ? Left : Right);
}
}  // namespace Testing

}  // namespace Names
