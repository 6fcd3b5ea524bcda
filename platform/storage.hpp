// Package Storage: region storage pools.
//
// A pool hands out storage by bumping an offset inside large heap blocks.
// Blocks belong to a bucket; a whole bucket (or the whole pool) is released
// at once, and nothing is ever freed one by one. Objects carry no header.
//
// Allocation in the pool's current bucket B, for Size bytes at Alignment:
//   1. B has no block: a block of capacity max(Size, 1024); Block_Size := 1024,
//      Used := Size; the object is at offset 0.
//   2. Size > Block_Size: a block of exactly Size bytes; Used := Size,
//      Block_Size unchanged; the rest of the previous block is abandoned.
//   3. Offset := Used rounded up to Alignment; if Offset + Size <= Block_Size,
//      Used := Offset + Size and the object is at Offset.
//   4. Otherwise Block_Size doubles (up to 4 MiB, then stays) and a new block
//      of Block_Size bytes holds the object at offset 0; Used := Size.
// The fit test compares with Block_Size, the regular capacity, not with the
// capacity of the block in hand. A failed allocation (Storage_Error) leaves
// the bucket as it was.
//
// Blocks are kept: a block's storage is a power of two of at least 1024
// bytes (its size class; the capacity handed out may be less, as for an
// oversized request). A bucket that is freed, or a pool that is reset, puts
// its blocks on the pool's free list of their class, and later blocks of
// that class are taken from there before the heap is asked. Storage goes
// back to the system only at Finalize. So a pool that is filled and emptied
// again and again touches no fresh page after the first round.
//
// Under AddressSanitizer a released block is poisoned until it is reused,
// and it first waits in the pool's quarantine (first in, first out, up to
// Quarantine_Bytes of storage) before it joins a free list: a read through
// a pointer kept into a released bucket is reported, instead of reading the
// live objects that a later bucket placed there. Other builds have no
// quarantine (Set_Quarantine can set one).
//
// Lifetimes: pool objects are never destroyed one by one, so a type placed
// in a pool must not own heap memory (no std::string or std::vector members)
// and its destructor never runs. Allocate typed objects with Storage::New,
// which uses the type's real alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "platform/standard.hpp"

namespace Storage {

ADA95_EXCEPTION(No_Bucket, "STORAGE.NO_BUCKET");

using Storage_Count = std::size_t;

// Capacity of a bucket's first regular block, and the cap of the doubling.
inline constexpr std::int32_t First_Block_Size = 1024;
inline constexpr std::int32_t Maximum_Block_Size = 4194304;
// Size classes 0 .. Class_Count - 1: First_Block_Size << Class bytes, enough
// for the largest request a block can hold (a capacity is a signed 32-bit
// count).
inline constexpr int Class_Count = 22;
// The data area of a block is aligned for any object; no larger alignment
// can be served.
inline constexpr Storage_Count Maximum_Alignment = alignof(std::max_align_t);
// The quarantine of released blocks that a pool starts with.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t Quarantine_Bytes = std::size_t(32) << 20;
#else
inline constexpr std::size_t Quarantine_Bytes = 0;
#endif

// One heap allocation: this header, directly followed by the data area of
// its size class.
struct alignas(std::max_align_t) Block {
  std::int32_t Last;   // capacity - 1: data bytes are indexed 0 .. Last
  std::int32_t Class;  // size class: the data area holds First_Block_Size << Class bytes
  Block* Previous;     // the block that was current before this one; on a
                       // free list, the next free block
  unsigned char* Data() noexcept { return reinterpret_cast<unsigned char*>(this + 1); }
  std::int32_t Capacity() const noexcept { return Last + 1; }
};

class Pool;

// A bucket record, owned by its pool. Buckets are handed around by pointer
// (Storage::Bucket); a null bucket is "no bucket".
struct Bucket_Record {
  Pool* Owner = nullptr;
  Block* Current_Block = nullptr;   // none before the first allocation and after Free_Bucket
  std::int32_t Block_Size = 0;      // capacity of a regular block
  std::int32_t Used = 0;            // bytes used in the current block
  Bucket_Record* Next = nullptr;    // next bucket in the pool's list
  // Unique among every bucket the program made, never given again (a record
  // freed by Reset may be made again at the same address, not with its
  // serial): who keeps a bucket across a reset keeps its serial.
  std::uint64_t Serial = 0;
};
using Bucket = Bucket_Record*;

// The abstract storage-pool interface through which allocators obtain storage.
class Root_Storage_Pool {
 public:
  constexpr Root_Storage_Pool() noexcept = default;
  Root_Storage_Pool(const Root_Storage_Pool&) = delete;
  Root_Storage_Pool& operator=(const Root_Storage_Pool&) = delete;
  virtual ~Root_Storage_Pool() = default;

  virtual void* Allocate(Storage_Count Size, Storage_Count Alignment) = 0;
  virtual void Deallocate(void* Address, Storage_Count Size, Storage_Count Alignment) = 0;
  virtual Storage_Count Storage_Size() const = 0;
};

class Pool final : public Root_Storage_Pool {
 public:
  // A pool made this way is initialised at once: one default bucket, current.
  Pool();
  // A pool that does no work when made (for objects of static storage
  // duration): it must be given Storage::Initialize before any use.
  struct Deferred_Initialization {};
  explicit constexpr Pool(Deferred_Initialization) noexcept {}
  // Finalize: every bucket and block goes.
  ~Pool() override;

  // Places Size bytes aligned to Alignment (a power of two, at most
  // Maximum_Alignment) in the current bucket. Storage_Error when the heap
  // refuses a block; Constraint_Error for an alignment that cannot be served;
  // Program_Error when the pool is not initialised.
  void* Allocate(Storage_Count Size, Storage_Count Alignment) override {
    Bucket B = Current_;
    if (B != nullptr && B->Current_Block != nullptr && Size <= Storage_Count(B->Block_Size) &&
        Alignment - 1 < Maximum_Alignment && (Alignment & (Alignment - 1)) == 0) {
      const std::int64_t Offset = (std::int64_t(B->Used) + std::int64_t(Alignment) - 1) &
                                  ~(std::int64_t(Alignment) - 1);
      if (Offset + std::int64_t(Size) <= B->Block_Size) {
        B->Used = std::int32_t(Offset + std::int64_t(Size));
        return B->Current_Block->Data() + Offset;
      }
    }
    return Allocate_Slow(Size, Alignment);
  }
  // Objects are never freed one by one: always Storage_Error.
  void Deallocate(void* Address, Storage_Count Size, Storage_Count Alignment) override;
  // Always Storage_Error.
  Storage_Count Storage_Size() const override;

 private:
  friend void Initialize(Pool&);
  friend void Finalize(Pool&);
  friend Bucket New_Bucket(Pool&);
  friend Bucket Current_Bucket(const Pool&);
  friend Bucket Default_Bucket(const Pool&);
  friend Bucket First_Bucket(const Pool&);
  friend void Use_Default_Bucket(Pool&);
  friend void Set_Current_Bucket(Bucket);
  friend Bucket Bucket_Of(const Pool&, std::uint64_t);

  void* Allocate_Slow(Storage_Count Size, Storage_Count Alignment);

  friend void Reset(Pool&);
  friend void Free_Bucket(Bucket);
  friend std::size_t Free_Block_Count(const Pool&);
  friend std::size_t Quarantined_Block_Count(const Pool&);
  friend void Set_Quarantine(Pool&, std::size_t);

  Block* Take_Block(Storage_Count Capacity, Block* Previous);
  void Keep_Blocks(Bucket B);
  void To_Free_List(Block* B);
  void Quarantine(Block* B);
  void Trim_Quarantine();

  Bucket Current_ = nullptr;  // where Allocate places objects
  Bucket Default_ = nullptr;  // made at initialisation
  Bucket Buckets_ = nullptr;  // every bucket of the pool, newest first
  // The same buckets oldest first, so in the order of their serials (which
  // only rise): Index_[0 .. Indexed_ - 1], room for Index_Room_; a heap
  // array of the pool's own, freed at Finalize.
  Bucket* Index_ = nullptr;
  std::size_t Indexed_ = 0;
  std::size_t Index_Room_ = 0;
  Block* Free_[Class_Count] = {};  // released blocks by size class, chained by Previous
  // Released blocks waiting before they join the free lists, oldest first,
  // chained by Previous towards the newest; their data areas in bytes.
  Block* Quarantine_Oldest_ = nullptr;
  Block* Quarantine_Newest_ = nullptr;
  std::size_t Quarantined_ = 0;
  std::size_t Quarantine_Limit_ = Quarantine_Bytes;
};

// Current := New_Bucket (Pool); Default := Current.
void Initialize(Pool& P);
// Frees every bucket with its blocks, and the free lists: all the pool's
// storage goes back to the system. The pool then has no bucket at all and
// must be given Initialize before it is used again.
void Finalize(Pool& P);
// Every bucket goes, its blocks to the free lists; then one fresh default
// bucket, current. Every bucket reference held elsewhere becomes invalid.
void Reset(Pool& P);
// A new empty bucket (no block, Block_Size 0, Used 0) at the head of the
// pool's list; it is not made current.
Bucket New_Bucket(Pool& P);
Bucket Current_Bucket(const Pool& P);
void Use_Default_Bucket(Pool& P);
// The bucket's own pool takes it as current; No_Bucket for a null bucket.
void Set_Current_Bucket(Bucket B);
// Releases every block of the bucket to the pool's free lists; the bucket
// stays in its pool and can be allocated from again (starting afresh). Used
// and Block_Size keep their values until then. No_Bucket for a null bucket.
void Free_Bucket(Bucket B);

// Introspection (tests, diagnostics).
Bucket Default_Bucket(const Pool& P);
Bucket First_Bucket(const Pool& P);       // head of the bucket list
std::size_t Bucket_Count(const Pool& P);  // length of the bucket list
bool Is_Initialized(const Pool& P);
std::int32_t Block_Size(Bucket B);        // No_Bucket for a null bucket
std::int32_t Used(Bucket B);
std::int32_t Block_Capacity(Bucket B);    // of the current block; 0 when none
std::size_t Block_Count(Bucket B);        // blocks in the bucket's chain
std::uint64_t Serial_Of(Bucket B);        // No_Bucket for a null bucket
// The bucket of the pool with that serial, null when the pool has none (a
// bucket of another pool, or one that a reset of the pool freed); found by
// halving, in a time that grows with the logarithm of the pool's buckets.
Bucket Bucket_Of(const Pool& P, std::uint64_t Serial);
std::size_t Block_Bytes(Bucket B);        // their capacities, summed
// The data area of the bucket's current block (null when none).
const unsigned char* Block_Data(Bucket B);
// Blocks on the pool's free lists.
std::size_t Free_Block_Count(const Pool& P);
// Blocks in the pool's quarantine.
std::size_t Quarantined_Block_Count(const Pool& P);
// The quarantine holds at most Bytes of released blocks' storage from now
// on (0: none); the oldest blocks beyond it join the free lists at once.
void Set_Quarantine(Pool& P, std::size_t Bytes);

// An object of type T made in the pool's current bucket with T's own size and
// alignment. Its destructor never runs: T must not own heap memory.
template <class T, class... Args>
T* New(Pool& P, Args&&... args) {
  static_assert(alignof(T) <= Maximum_Alignment, "over-aligned types cannot live in a pool");
  void* place = P.Allocate(sizeof(T), alignof(T));
  return ::new (place) T(std::forward<Args>(args)...);
}

// Count value-initialised objects of type T, contiguous.
template <class T>
T* New_Array(Pool& P, std::size_t Count) {
  static_assert(alignof(T) <= Maximum_Alignment, "over-aligned types cannot live in a pool");
  if (Count > SIZE_MAX / sizeof(T)) {
    throw Storage_Error("array too large for a storage pool");
  }
  T* first = static_cast<T*>(P.Allocate(sizeof(T) * Count, alignof(T)));
  std::uninitialized_value_construct_n(first, Count);
  return first;
}

// A copy of Text in the pool (alignment 1, no terminator); the view refers
// to the copy.
inline std::string_view New_Text(Pool& P, std::string_view Text) {
  auto* place = static_cast<char*>(P.Allocate(Text.size(), 1));
  if (!Text.empty()) {
    std::memcpy(place, Text.data(), Text.size());
  }
  return {place, Text.size()};
}

namespace Testing {
// Fault injection: after Granted_First more requests of the pools for a
// block or a bucket record, the next Count requests fail as if the heap were
// exhausted, also those that a free list would serve.
void Refuse_Heap_Requests(int Count, int Granted_First = 0);
}  // namespace Testing

}  // namespace Storage
