#include "platform/storage.hpp"

#include <algorithm>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(Address, Size) ((void)(Address), (void)(Size))
#define ASAN_UNPOISON_MEMORY_REGION(Address, Size) ((void)(Address), (void)(Size))
#endif

namespace Storage {

namespace {

// The serial of the last bucket made, in any pool (Bucket_Record::Serial).
std::uint64_t Bucket_Serials = 0;

int Refused_Heap_Requests = 0;
int Granted_Before_Refusal = 0;

// Fault injection: Storage_Error for a request that is to be refused.
void Check_Refusal() {
  if (Refused_Heap_Requests > 0 && Granted_Before_Refusal > 0) {
    --Granted_Before_Refusal;
  } else if (Refused_Heap_Requests > 0) {
    --Refused_Heap_Requests;
    throw Storage_Error("storage pool: the heap refused a request");
  }
}

// Bytes from the heap; Storage_Error when the heap refuses them.
void* System_Request(std::size_t Bytes) {
  void* place = std::malloc(Bytes);
  if (place == nullptr) {
    throw Storage_Error("storage pool: the heap refused a request");
  }
  return place;
}

void* Heap_Request(std::size_t Bytes) {
  Check_Refusal();
  return System_Request(Bytes);
}

// The smallest size class whose data area holds Capacity bytes.
int Class_Of(Storage_Count Capacity) {
  int Class = 0;
  while ((Storage_Count(First_Block_Size) << Class) < Capacity) {
    ++Class;
  }
  return Class;
}

std::size_t Data_Length(int Class) { return std::size_t(First_Block_Size) << Class; }

// A block on a free list is out of use: under AddressSanitizer any access to
// its data area is reported, as an access to freed storage would be.
void Retire(Block* B) {
  ASAN_POISON_MEMORY_REGION(B->Data(), Data_Length(B->Class));
}

void Revive(Block* B) {
  ASAN_UNPOISON_MEMORY_REGION(B->Data(), Data_Length(B->Class));
}

void Free_Chain(Block* B) {
  while (B != nullptr) {
    Block* previous = B->Previous;
    std::free(B);
    B = previous;
  }
}

Bucket Checked(Bucket B) {
  if (B == nullptr) {
    throw No_Bucket();
  }
  return B;
}

bool Is_Servable(Storage_Count Alignment) {
  return Alignment != 0 && Alignment <= Maximum_Alignment && (Alignment & (Alignment - 1)) == 0;
}

}  // namespace

// A block of Capacity data bytes chained to Previous: from the free list of
// its class when one is there, else from the heap.
Block* Pool::Take_Block(Storage_Count Capacity, Block* Previous) {
  Check_Refusal();
  const int Class = Class_Of(Capacity);
  Block* block = Free_[Class];
  if (block != nullptr) {
    Free_[Class] = block->Previous;
    Revive(block);
  } else {
    block = static_cast<Block*>(System_Request(sizeof(Block) + Data_Length(Class)));
    block->Class = Class;
  }
  block->Last = static_cast<std::int32_t>(Capacity) - 1;
  block->Previous = Previous;
  return block;
}

void Pool::To_Free_List(Block* B) {
  B->Previous = Free_[B->Class];
  Free_[B->Class] = B;
}

// B waits at the end of the quarantine; the oldest blocks beyond the limit
// join the free lists (still poisoned).
void Pool::Quarantine(Block* B) {
  B->Previous = nullptr;
  if (Quarantine_Newest_ != nullptr) {
    Quarantine_Newest_->Previous = B;
  } else {
    Quarantine_Oldest_ = B;
  }
  Quarantine_Newest_ = B;
  Quarantined_ += Data_Length(B->Class);
  Trim_Quarantine();
}

// The oldest blocks of the quarantine beyond its limit join the free lists.
void Pool::Trim_Quarantine() {
  while (Quarantined_ > Quarantine_Limit_ && Quarantine_Oldest_ != nullptr) {
    Block* oldest = Quarantine_Oldest_;
    Quarantine_Oldest_ = oldest->Previous;
    if (Quarantine_Oldest_ == nullptr) {
      Quarantine_Newest_ = nullptr;
    }
    Quarantined_ -= Data_Length(oldest->Class);
    To_Free_List(oldest);
  }
}

// Retires every block of B, newest first: to the quarantine when the pool
// keeps one, else to the free lists.
void Pool::Keep_Blocks(Bucket B) {
  Block* block = B->Current_Block;
  while (block != nullptr) {
    Block* previous = block->Previous;
    Retire(block);
    if (Quarantine_Limit_ > 0) {
      Quarantine(block);
    } else {
      To_Free_List(block);
    }
    block = previous;
  }
  B->Current_Block = nullptr;
}

Pool::Pool() { Initialize(*this); }

Pool::~Pool() { Finalize(*this); }

void* Pool::Allocate_Slow(Storage_Count Size, Storage_Count Alignment) {
  Bucket B = Current_;
  if (B == nullptr) {
    throw Program_Error("storage pool used before its initialisation");
  }
  if (!Is_Servable(Alignment)) {
    throw Constraint_Error("storage pool: alignment " + std::to_string(Alignment) + " cannot be served");
  }
  // A block's capacity is a signed 32-bit count.
  if (Size > Storage_Count(INT32_MAX) - 3) {
    throw Storage_Error("storage pool: request of " + std::to_string(Size) + " bytes");
  }
  const auto size = static_cast<std::int32_t>(Size);

  if (B->Current_Block == nullptr) {
    Block* block = Take_Block(size > First_Block_Size ? Size : Storage_Count(First_Block_Size), nullptr);
    B->Current_Block = block;
    B->Block_Size = First_Block_Size;
    B->Used = size;
    return block->Data();
  }
  if (size > B->Block_Size) {
    Block* block = Take_Block(Size, B->Current_Block);
    B->Current_Block = block;
    B->Used = size;
    return block->Data();
  }
  const std::int64_t Offset =
      (std::int64_t(B->Used) + std::int64_t(Alignment) - 1) & ~(std::int64_t(Alignment) - 1);
  if (Offset + size <= B->Block_Size) {
    B->Used = static_cast<std::int32_t>(Offset + size);
    return B->Current_Block->Data() + Offset;
  }
  const std::int32_t block_size =
      B->Block_Size < Maximum_Block_Size ? 2 * B->Block_Size : B->Block_Size;
  Block* block = Take_Block(Storage_Count(block_size), B->Current_Block);
  B->Current_Block = block;
  B->Block_Size = block_size;
  B->Used = size;
  return block->Data();
}

void Pool::Deallocate(void*, Storage_Count, Storage_Count) {
  throw Storage_Error("storage pool objects are never freed one by one");
}

Storage_Count Pool::Storage_Size() const {
  throw Storage_Error("storage pool has no fixed size");
}

void Initialize(Pool& P) {
  P.Current_ = New_Bucket(P);
  P.Default_ = P.Current_;
}

void Finalize(Pool& P) {
  while (P.Buckets_ != nullptr) {
    Bucket B = P.Buckets_;
    Free_Chain(B->Current_Block);
    P.Buckets_ = B->Next;
    std::free(B);
  }
  std::free(P.Index_);
  P.Index_ = nullptr;
  P.Indexed_ = P.Index_Room_ = 0;
  for (Block*& Free : P.Free_) {
    Free_Chain(Free);
    Free = nullptr;
  }
  Free_Chain(P.Quarantine_Oldest_);
  P.Quarantine_Oldest_ = P.Quarantine_Newest_ = nullptr;
  P.Quarantined_ = 0;
  // Using the pool before the next Initialize is a Program_Error, not a
  // use of freed memory.
  P.Current_ = nullptr;
  P.Default_ = nullptr;
}

void Reset(Pool& P) {
  while (P.Buckets_ != nullptr) {
    Bucket B = P.Buckets_;
    P.Keep_Blocks(B);
    P.Buckets_ = B->Next;
    std::free(B);
  }
  P.Indexed_ = 0;
  P.Current_ = nullptr;
  P.Default_ = nullptr;
  Initialize(P);
}

Bucket New_Bucket(Pool& P) {
  // Room in the index first: a failure leaves the pool as it was.
  if (P.Indexed_ == P.Index_Room_) {
    const std::size_t Room = P.Index_Room_ == 0 ? 64 : 2 * P.Index_Room_;
    auto* Index = static_cast<Bucket*>(System_Request(Room * sizeof(Bucket)));
    if (P.Indexed_ > 0) std::memcpy(Index, P.Index_, P.Indexed_ * sizeof(Bucket));
    std::free(P.Index_);
    P.Index_ = Index;
    P.Index_Room_ = Room;
  }
  auto* B = ::new (Heap_Request(sizeof(Bucket_Record))) Bucket_Record;
  B->Owner = &P;
  B->Serial = ++Bucket_Serials;
  B->Next = P.Buckets_;
  P.Buckets_ = B;
  P.Index_[P.Indexed_++] = B;
  return B;
}

Bucket Bucket_Of(const Pool& P, std::uint64_t Serial) {
  Bucket* const End = P.Index_ + P.Indexed_;
  Bucket* const Found =
      std::lower_bound(P.Index_, End, Serial, [](Bucket B, std::uint64_t S) { return B->Serial < S; });
  return Found != End && (*Found)->Serial == Serial ? *Found : nullptr;
}

Bucket Current_Bucket(const Pool& P) { return P.Current_; }

Bucket Default_Bucket(const Pool& P) { return P.Default_; }

Bucket First_Bucket(const Pool& P) { return P.Buckets_; }

void Use_Default_Bucket(Pool& P) { P.Current_ = P.Default_; }

void Set_Current_Bucket(Bucket B) { Checked(B)->Owner->Current_ = B; }

void Free_Bucket(Bucket B) { Checked(B)->Owner->Keep_Blocks(B); }

std::size_t Bucket_Count(const Pool& P) {
  std::size_t count = 0;
  for (Bucket B = First_Bucket(P); B != nullptr; B = B->Next) {
    ++count;
  }
  return count;
}

bool Is_Initialized(const Pool& P) { return Default_Bucket(P) != nullptr; }

std::int32_t Block_Size(Bucket B) { return Checked(B)->Block_Size; }

std::int32_t Used(Bucket B) { return Checked(B)->Used; }

std::int32_t Block_Capacity(Bucket B) {
  const Block* block = Checked(B)->Current_Block;
  return block == nullptr ? 0 : block->Capacity();
}

std::size_t Block_Count(Bucket B) {
  std::size_t count = 0;
  for (const Block* block = Checked(B)->Current_Block; block != nullptr; block = block->Previous) {
    ++count;
  }
  return count;
}

std::uint64_t Serial_Of(Bucket B) { return Checked(B)->Serial; }

std::size_t Block_Bytes(Bucket B) {
  std::size_t bytes = 0;
  for (const Block* block = Checked(B)->Current_Block; block != nullptr; block = block->Previous) {
    bytes += static_cast<std::size_t>(block->Capacity());
  }
  return bytes;
}

const unsigned char* Block_Data(Bucket B) {
  Block* block = Checked(B)->Current_Block;
  return block == nullptr ? nullptr : block->Data();
}

std::size_t Free_Block_Count(const Pool& P) {
  std::size_t count = 0;
  for (const Block* Free : P.Free_) {
    for (const Block* block = Free; block != nullptr; block = block->Previous) {
      ++count;
    }
  }
  return count;
}

std::size_t Quarantined_Block_Count(const Pool& P) {
  std::size_t count = 0;
  for (const Block* block = P.Quarantine_Oldest_; block != nullptr; block = block->Previous) {
    ++count;
  }
  return count;
}

void Set_Quarantine(Pool& P, std::size_t Bytes) {
  P.Quarantine_Limit_ = Bytes;
  P.Trim_Quarantine();
}

namespace Testing {
void Refuse_Heap_Requests(int Count, int Granted_First) {
  Refused_Heap_Requests = Count;
  Granted_Before_Refusal = Granted_First;
}
}  // namespace Testing

}  // namespace Storage
