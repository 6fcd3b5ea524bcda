#include "platform/storage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "platform/pools.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using Storage::Bucket;

// Offset of Address in the current block of the pool's current bucket.
std::ptrdiff_t Offset_Of(Storage::Pool& P, const void* Address) {
  return static_cast<const unsigned char*>(Address) - Storage::Block_Data(Storage::Current_Bucket(P));
}

struct Bucket_State {
  const unsigned char* Data;
  std::int32_t Capacity, Block_Size, Used;
  std::size_t Blocks;
  bool operator==(const Bucket_State&) const = default;
};

Bucket_State State_Of(Bucket B) {
  return {Storage::Block_Data(B), Storage::Block_Capacity(B), Storage::Block_Size(B), Storage::Used(B),
          Storage::Block_Count(B)};
}

TEST(Storage, SmallObjectsAreBumpedAtAlignedOffsets) {
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  EXPECT_EQ(Storage::Block_Count(B), 0u);

  EXPECT_EQ(Offset_Of(P, P.Allocate(10, 4)), 0);
  EXPECT_EQ(Storage::Block_Capacity(B), 1024);
  EXPECT_EQ(Storage::Block_Size(B), 1024);
  EXPECT_EQ(Offset_Of(P, P.Allocate(8, 4)), 12);
  EXPECT_EQ(Storage::Used(B), 20);

  Storage::Pool Q;
  Q.Allocate(10, 4);
  EXPECT_EQ(Offset_Of(Q, Q.Allocate(9, 1)), 10);
  EXPECT_EQ(Storage::Used(Storage::Current_Bucket(Q)), 19);
}

TEST(Storage, OversizedRequestsGetABlockOfTheirOwn) {
  // A first request above 1024 bytes: one block of exactly that size, and
  // the next request opens a regular block of twice the regular size.
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  P.Allocate(5000, 4);
  EXPECT_EQ(State_Of(B).Capacity, 5000);
  EXPECT_EQ(Storage::Block_Size(B), 1024);
  EXPECT_EQ(Storage::Used(B), 5000);
  EXPECT_EQ(Offset_Of(P, P.Allocate(4, 4)), 0);
  EXPECT_EQ(Storage::Block_Capacity(B), 2048);
  EXPECT_EQ(Storage::Block_Size(B), 2048);
  EXPECT_EQ(Storage::Used(B), 4);
  EXPECT_EQ(Storage::Block_Count(B), 2u);

  // In a partly used bucket: exactly that size; the rest of the earlier
  // block is abandoned and the next small request doubles Block_Size.
  P.Allocate(100, 4);
  const unsigned char* regular = Storage::Block_Data(B);
  void* big = P.Allocate(3000, 4);
  EXPECT_EQ(Offset_Of(P, big), 0);
  EXPECT_NE(Storage::Block_Data(B), regular);
  EXPECT_EQ(Storage::Block_Capacity(B), 3000);
  EXPECT_EQ(Storage::Block_Size(B), 2048);
  EXPECT_EQ(Storage::Used(B), 3000);
  void* small = P.Allocate(8, 4);
  EXPECT_EQ(Offset_Of(P, small), 0);
  EXPECT_EQ(Storage::Block_Capacity(B), 4096);
  EXPECT_EQ(Storage::Block_Size(B), 4096);
  EXPECT_EQ(Storage::Block_Count(B), 4u);
}

TEST(Storage, BlockSizeDoublesUpToFourMebibytesThenStays) {
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  std::vector<std::int32_t> sizes;
  for (int i = 0; i < 16; ++i) {
    // A request of the whole regular size never fits in the block in hand.
    P.Allocate(std::size_t(Storage::Block_Size(B) == 0 ? 1024 : Storage::Block_Size(B)), 4);
    sizes.push_back(Storage::Block_Size(B));
    EXPECT_EQ(Storage::Block_Capacity(B), Storage::Block_Size(B));
  }
  const std::vector<std::int32_t> expected{1024,    2048,    4096,    8192,    16384,   32768,
                                           65536,   131072,  262144,  524288,  1048576, 2097152,
                                           4194304, 4194304, 4194304, 4194304};
  EXPECT_EQ(sizes, expected);
}

TEST(Storage, RequestsOfNothingConsumeNothingAndNeverFail) {
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  P.Allocate(1023, 1);
  // Rounded to the end of the full block: served there.
  void* none = P.Allocate(0, 4);
  EXPECT_EQ(Offset_Of(P, none), 1024);
  EXPECT_EQ(Storage::Used(B), 1024);
  EXPECT_EQ(Storage::Block_Count(B), 1u);
  EXPECT_EQ(Offset_Of(P, P.Allocate(0, 1)), 1024);
  EXPECT_EQ(Storage::Block_Count(B), 1u);

  Storage::Pool Q;
  EXPECT_EQ(Offset_Of(Q, Q.Allocate(0, 4)), 0);
  EXPECT_EQ(Storage::Block_Capacity(Storage::Current_Bucket(Q)), 1024);
  EXPECT_EQ(Storage::Used(Storage::Current_Bucket(Q)), 0);
}

TEST(Storage, FreeBucketEmptiesItAndTheNextAllocationStartsAfresh) {
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  for (int i = 0; i < 10; ++i) {
    P.Allocate(700, 4);
  }
  const std::int32_t size = Storage::Block_Size(B);
  const std::int32_t used = Storage::Used(B);
  ASSERT_GT(size, 1024);
  Storage::Free_Bucket(B);
  EXPECT_EQ(Storage::Block_Count(B), 0u);
  EXPECT_EQ(Storage::Block_Size(B), size);
  EXPECT_EQ(Storage::Used(B), used);
  EXPECT_EQ(Storage::Bucket_Count(P), 1u);

  EXPECT_EQ(Offset_Of(P, P.Allocate(16, 4)), 0);
  EXPECT_EQ(Storage::Block_Capacity(B), 1024);
  EXPECT_EQ(Storage::Block_Size(B), 1024);
  EXPECT_EQ(Storage::Used(B), 16);
  EXPECT_EQ(Storage::Block_Count(B), 1u);
}

TEST(Storage, BucketsAreMadeSelectedAndResetAsThePoolSays) {
  Storage::Pool P;
  const Bucket Default = Storage::Current_Bucket(P);
  EXPECT_EQ(Storage::Default_Bucket(P), Default);

  const Bucket Unit = Storage::New_Bucket(P);
  EXPECT_EQ(Storage::Current_Bucket(P), Default);  // not made current
  EXPECT_EQ(Storage::First_Bucket(P), Unit);       // newest first
  EXPECT_EQ(Storage::Block_Size(Unit), 0);
  EXPECT_EQ(Storage::Used(Unit), 0);

  Storage::Set_Current_Bucket(Unit);
  P.Allocate(40, 4);
  EXPECT_EQ(Storage::Used(Unit), 40);
  EXPECT_EQ(Storage::Block_Count(Default), 0u);
  Storage::Use_Default_Bucket(P);
  P.Allocate(8, 4);
  EXPECT_EQ(Storage::Used(Default), 8);
  EXPECT_EQ(Storage::Used(Unit), 40);

  Storage::New_Bucket(P);
  EXPECT_EQ(Storage::Bucket_Count(P), 3u);
  Storage::Reset(P);
  EXPECT_EQ(Storage::Bucket_Count(P), 1u);
  EXPECT_EQ(Storage::Current_Bucket(P), Storage::Default_Bucket(P));
  EXPECT_EQ(Storage::First_Bucket(P), Storage::Current_Bucket(P));
  EXPECT_EQ(Storage::Block_Count(Storage::Current_Bucket(P)), 0u);
}

TEST(Storage, MisuseRaisesTheNamedExceptions) {
  Storage::Pool P;
  EXPECT_THROW(Storage::Set_Current_Bucket(nullptr), Storage::No_Bucket);
  EXPECT_THROW(Storage::Free_Bucket(nullptr), Storage::No_Bucket);
  void* x = P.Allocate(8, 4);
  EXPECT_THROW(P.Deallocate(x, 8, 4), Storage_Error);
  EXPECT_THROW((void)P.Storage_Size(), Storage_Error);
  for (std::size_t bad : {std::size_t(0), std::size_t(3), std::size_t(32)}) {
    EXPECT_THROW(P.Allocate(8, bad), Constraint_Error) << bad;
  }
  EXPECT_EQ(Storage::Used(Storage::Current_Bucket(P)), 8);

  Storage::Pool Later{Storage::Pool::Deferred_Initialization{}};
  EXPECT_THROW(Later.Allocate(8, 4), Program_Error);
  Storage::Initialize(Later);
  EXPECT_NO_THROW(Later.Allocate(8, 4));
  Storage::Finalize(Later);
  EXPECT_EQ(Storage::Bucket_Count(Later), 0u);
  EXPECT_THROW(Later.Allocate(8, 4), Program_Error);
}

TEST(Storage, AFailedAllocationLeavesTheBucketAsItWas) {
  Storage::Pool P;
  Bucket B = Storage::Current_Bucket(P);
  // Step by step: no block yet, an oversized request, a request that needs a
  // new regular block.
  for (std::size_t size : {std::size_t(16), std::size_t(5000), std::size_t(1000)}) {
    const Bucket_State before = State_Of(B);
    Storage::Testing::Refuse_Heap_Requests(1);
    EXPECT_THROW(P.Allocate(size, 4), Storage_Error) << size;
    EXPECT_EQ(State_Of(B), before) << size;
    P.Allocate(size, 4);  // the heap serves again
    EXPECT_NE(State_Of(B), before) << size;
  }
  // A new bucket record that cannot be had leaves the list alone.
  Storage::Testing::Refuse_Heap_Requests(1);
  EXPECT_THROW(Storage::New_Bucket(P), Storage_Error);
  EXPECT_EQ(Storage::Bucket_Count(P), 1u);
  // A request no block can hold.
  EXPECT_THROW(P.Allocate(std::size_t(1) << 31, 4), Storage_Error);
  Storage::Testing::Refuse_Heap_Requests(0);
}

// Released blocks stay with the pool and serve later requests of their size
// class; only Finalize gives them back.
TEST(Storage, ReleasedBlocksAreReusedByLaterAllocations) {
  Storage::Pool P;
  Storage::Set_Quarantine(P, 0);  // the free lists alone
  const Bucket Unit = Storage::New_Bucket(P);
  Storage::Set_Current_Bucket(Unit);
  std::vector<const unsigned char*> Blocks;
  for (int i = 0; i < 40; ++i) {
    P.Allocate(700, 4);
    if (Blocks.empty() || Blocks.back() != Storage::Block_Data(Unit)) Blocks.push_back(Storage::Block_Data(Unit));
  }
  P.Allocate(20000, 8);  // oversized: a block of its own
  Blocks.push_back(Storage::Block_Data(Unit));
  const std::size_t Count = Storage::Block_Count(Unit);
  ASSERT_EQ(Count, Blocks.size());
  Storage::Free_Bucket(Unit);
  EXPECT_EQ(Storage::Free_Block_Count(P), Count);

  // Filled again the same way, the bucket gets the same blocks back, and
  // the oversized request a kept block of its class.
  for (int i = 0; i < 40; ++i) {
    P.Allocate(700, 4);
    EXPECT_NE(std::find(Blocks.begin(), Blocks.end(), Storage::Block_Data(Unit)), Blocks.end()) << i;
  }
  EXPECT_EQ(Storage::Block_Capacity(Unit), Storage::Block_Size(Unit));
  void* Big = P.Allocate(17000, 8);
  EXPECT_EQ(Big, Blocks.back());
  EXPECT_EQ(Storage::Block_Capacity(Unit), 17000);
  EXPECT_EQ(Storage::Free_Block_Count(P), 0u);

  // A reset keeps every block of every bucket; the fault injection refuses
  // a kept block too; Finalize gives all of them back.
  Storage::Use_Default_Bucket(P);
  P.Allocate(100, 4);
  Storage::Reset(P);
  EXPECT_EQ(Storage::Free_Block_Count(P), Count + 1);
  Storage::Testing::Refuse_Heap_Requests(1);
  EXPECT_THROW(P.Allocate(16, 4), Storage_Error);
  EXPECT_EQ(Storage::Block_Count(Storage::Current_Bucket(P)), 0u);
  EXPECT_EQ(Storage::Free_Block_Count(P), Count + 1);
  P.Allocate(16, 4);
  EXPECT_EQ(Storage::Free_Block_Count(P), Count);
  Storage::Finalize(P);
  EXPECT_EQ(Storage::Free_Block_Count(P), 0u);
}

// A quarantine keeps released blocks from reuse, first in, first out, up to
// its size; under AddressSanitizer they stay poisoned all the while, so a
// read through a pointer kept into a released bucket is reported even after
// later buckets have been filled.
TEST(Storage, ReleasedBlocksWaitInTheQuarantine) {
  Storage::Pool P;
  Storage::Set_Quarantine(P, 4 * 1024);  // four blocks of the first class
  const auto Released_Block = [&P] {
    const Bucket B = Storage::New_Bucket(P);
    Storage::Set_Current_Bucket(B);
    auto* Object = static_cast<unsigned char*>(P.Allocate(64, 8));
    std::memset(Object, 1, 64);
    Storage::Free_Bucket(B);
    Storage::Use_Default_Bucket(P);
    return Object;
  };
  std::vector<unsigned char*> Released;
  for (int I = 0; I < 4; ++I) Released.push_back(Released_Block());
  EXPECT_EQ(Storage::Quarantined_Block_Count(P), 4u);
  EXPECT_EQ(Storage::Free_Block_Count(P), 0u);
  // New buckets get fresh blocks while the released ones wait.
  const Bucket Later = Storage::New_Bucket(P);
  Storage::Set_Current_Bucket(Later);
  auto* Fresh = static_cast<unsigned char*>(P.Allocate(64, 8));
  EXPECT_EQ(std::find(Released.begin(), Released.end(), Fresh), Released.end());
#if defined(__SANITIZE_ADDRESS__)
  for (unsigned char* Object : Released) EXPECT_TRUE(__asan_address_is_poisoned(Object));
#endif
  // A fifth release pushes the oldest block out to the free list: the next
  // block of its class is that one.
  Storage::Use_Default_Bucket(P);
  Released.push_back(Released_Block());
  EXPECT_EQ(Storage::Quarantined_Block_Count(P), 4u);
  EXPECT_EQ(Storage::Free_Block_Count(P), 1u);
  const Bucket Reuse = Storage::New_Bucket(P);
  Storage::Set_Current_Bucket(Reuse);
  EXPECT_EQ(P.Allocate(64, 8), Released.front());
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_FALSE(__asan_address_is_poisoned(Released.front()));
  EXPECT_TRUE(__asan_address_is_poisoned(Released[1]));
#endif
  // No quarantine: the waiting blocks join the free lists at once.
  Storage::Set_Quarantine(P, 0);
  EXPECT_EQ(Storage::Quarantined_Block_Count(P), 0u);
  EXPECT_EQ(Storage::Free_Block_Count(P), 4u);
  Storage::Finalize(P);
  EXPECT_EQ(Storage::Free_Block_Count(P), 0u);
}

// A pool quarantines released blocks by default in the sanitizer build only.
TEST(Storage, TheSanitizerBuildQuarantinesByDefault) {
  Storage::Pool P;
  P.Allocate(64, 8);
  Storage::Reset(P);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(Storage::Quarantined_Block_Count(P), 1u);
#else
  EXPECT_EQ(Storage::Free_Block_Count(P), 1u);
#endif
}

template <std::size_t Size, std::size_t Align>
struct alignas(Align) Sample {
  unsigned char Bytes[Size];
};

TEST(Storage, TypedObjectsAreAlignedForTheirType) {
  Storage::Pool P;
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    switch (random() % 6) {
      case 0: {
        const std::string_view text = Storage::New_Text(P, "odd");
        EXPECT_EQ(text, "odd");
        break;
      }
      case 1:
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Storage::New<Sample<2, 2>>(P)) % 2, 0u);
        break;
      case 2:
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Storage::New<std::int64_t>(P, 5)) % alignof(std::int64_t), 0u);
        break;
      case 3:
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Storage::New<Sample<24, 16>>(P)) % 16, 0u);
        break;
      case 4: {
        auto* values = Storage::New_Array<double>(P, random() % 40);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values) % alignof(double), 0u);
        break;
      }
      default:
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Storage::New<long double>(P, 1.5L)) % alignof(long double), 0u);
    }
  }
  auto* zeros = Storage::New_Array<int>(P, 50);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(zeros[i], 0);
  }
}

// Many buckets filled, freed, refilled and reset: every byte handed out is
// written (the sanitizers see any overrun past a block), and nothing leaks.
TEST(Storage, LongRunsOfAllocationAndReleaseStayClean) {
  Storage::Pool P;
  std::mt19937 random(11);
  std::vector<Bucket> buckets;
  for (int round = 0; round < 30; ++round) {
    for (int b = 0; b < 8; ++b) {
      const Bucket B = Storage::New_Bucket(P);
      buckets.push_back(B);
      Storage::Set_Current_Bucket(B);
      for (int i = 0; i < 300; ++i) {
        const std::size_t size = random() % 8 == 0 ? random() % 9000 : random() % 64;
        const std::size_t align = std::size_t(1) << (random() % 5);
        auto* place = static_cast<unsigned char*>(P.Allocate(size, align));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(place) % align, 0u);
        std::memset(place, 0xA5, size);
      }
      Storage::Use_Default_Bucket(P);
    }
    // Free half of the buckets, some of them twice.
    for (std::size_t i = 0; i < buckets.size(); i += 2) {
      Storage::Free_Bucket(buckets[i]);
    }
    if (round % 10 == 9) {
      Storage::Reset(P);
      buckets.clear();
    }
  }
}

TEST(Pools, TheProgramPoolsWorkOnTheObjectPoolAndResetTogether) {
  Pools::Initialize();
  Pools::Initialize();  // again: nothing changes
  Pools::Reset();
  EXPECT_EQ(Storage::Bucket_Count(Pools::Object_Pool), 1u);
  EXPECT_EQ(Storage::Bucket_Count(Pools::Name_Pool), 1u);

  const Bucket Saved = Pools::Current_Bucket();
  const Bucket Unit = Pools::New_Bucket();
  EXPECT_EQ(Unit->Owner, &Pools::Object_Pool);
  Pools::Use_Default_Bucket();
  Pools::Set_Current_Bucket(Unit);
  auto* value = Storage::New<int>(Pools::Object_Pool, 42);
  EXPECT_EQ(*value, 42);
  EXPECT_EQ(Storage::Used(Unit), 4);
  Storage::New_Text(Pools::Name_Pool, "Ada.Text_IO");
  EXPECT_EQ(Storage::Used(Storage::Current_Bucket(Pools::Name_Pool)), 11);
  Pools::Set_Current_Bucket(Saved);
  Pools::Free_Bucket(Unit);
  EXPECT_EQ(Storage::Block_Count(Unit), 0u);
  EXPECT_THROW(Pools::Set_Current_Bucket(nullptr), Storage::No_Bucket);
  EXPECT_THROW(Pools::Free_Bucket(nullptr), Storage::No_Bucket);

  Pools::Reset();
  for (Storage::Pool* P : {&Pools::Object_Pool, &Pools::Name_Pool}) {
    EXPECT_EQ(Storage::Bucket_Count(*P), 1u);
    EXPECT_EQ(Storage::Current_Bucket(*P), Storage::Default_Bucket(*P));
  }
}

// A bucket's serial is never given again, in any pool, across resets: a
// record made where a freed one was is still another bucket.
TEST(Pools, EveryBucketHasASerialOfItsOwnAcrossResets) {
  Pools::Initialize();
  std::set<std::uint64_t> Serials;
  for (int Round = 0; Round < 3; ++Round) {
    for (int I = 0; I < 20; ++I) Serials.insert(Storage::Serial_Of(Pools::New_Bucket()));
    for (Storage::Pool* P : {&Pools::Object_Pool, &Pools::Name_Pool}) {
      Serials.insert(Storage::Serial_Of(Storage::Default_Bucket(*P)));
    }
    Pools::Reset();
  }
  EXPECT_EQ(Serials.size(), 3u * (20 + 2));
  EXPECT_EQ(Serials.count(0), 0u);
  EXPECT_THROW(Storage::Serial_Of(nullptr), Storage::No_Bucket);
}

// A pool finds each of its buckets by serial, among buckets of two pools
// made in turn (their serials interleave) and past the growth of its index;
// no bucket of the other pool, none that a reset freed (a record made again
// at the same address has a serial of its own), none by a serial no bucket
// has.
TEST(Pools, APoolFindsItsOwnBucketsBySerial) {
  Storage::Pool Left;
  Storage::Pool Right;
  std::vector<Bucket> Lefts{Storage::Default_Bucket(Left)};
  std::vector<Bucket> Rights{Storage::Default_Bucket(Right)};
  for (int I = 0; I < 300; ++I) {
    Lefts.push_back(Storage::New_Bucket(Left));
    if (I % 3 == 0) Rights.push_back(Storage::New_Bucket(Right));
  }
  for (const auto& [Own, Other, Buckets] : {std::tuple{&Left, &Right, &Lefts}, std::tuple{&Right, &Left, &Rights}}) {
    for (const Bucket B : *Buckets) {
      EXPECT_EQ(Storage::Bucket_Of(*Own, Storage::Serial_Of(B)), B);
      EXPECT_EQ(Storage::Bucket_Of(*Other, Storage::Serial_Of(B)), nullptr);
    }
  }
  const std::uint64_t Newest = Storage::Serial_Of(Lefts.back());
  EXPECT_EQ(Storage::Bucket_Of(Left, 0), nullptr);
  EXPECT_EQ(Storage::Bucket_Of(Left, Newest + 1), nullptr);

  std::vector<std::uint64_t> Freed;
  for (const Bucket B : Lefts) Freed.push_back(Storage::Serial_Of(B));
  Storage::Reset(Left);
  for (const Bucket B : Rights) EXPECT_EQ(Storage::Bucket_Of(Right, Storage::Serial_Of(B)), B);
  const Bucket Again = Storage::New_Bucket(Left);
  for (const std::uint64_t Serial : Freed) EXPECT_EQ(Storage::Bucket_Of(Left, Serial), nullptr) << Serial;
  EXPECT_EQ(Storage::Bucket_Of(Left, Storage::Serial_Of(Again)), Again);
  EXPECT_EQ(Storage::Bucket_Of(Left, Storage::Serial_Of(Storage::Default_Bucket(Left))),
            Storage::Default_Bucket(Left));
}

}  // namespace
