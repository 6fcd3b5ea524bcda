// Package Library: the storage of units. Each loaded unit lives in a bucket
// of its own of the object pool; a released unit's bucket is emptied and
// kept for the next load. The releases of each bucket and the clears of the
// library are counted, so a holder of a unit's token can tell whether the
// token still exists (Storage_Stamp).
#include "platform/pools.hpp"
#include "server/library/library-state.hpp"
#include "server/library/library.hpp"

namespace Library {

Storage::Bucket Take_Bucket() {
  while (!Spare_Buckets.empty()) {
    const Storage::Bucket B = Storage::Bucket_Of(Pools::Object_Pool, Spare_Buckets.back());
    Spare_Buckets.pop_back();
    if (B != nullptr && B != Pools::Current_Bucket() && B != Storage::Default_Bucket(Pools::Object_Pool) &&
        Storage::Block_Count(B) == 0) {
      return B;
    }
  }
  return Pools::New_Bucket();
}

void Spare_Bucket(Storage::Bucket Bucket) {
  Pools::Free_Bucket(Bucket);
  Forget_Misses(Bucket);
  Spare_Buckets.push_back(Storage::Serial_Of(Bucket));
}

Storage_Stamp Stamp_Of(const Library_Entry& Entry) {
  const auto Found = Bucket_Releases.find(Entry.Storage_Mark);
  return {Entry.Storage_Mark, Found == Bucket_Releases.end() ? 0 : Found->second, Clears};
}

bool Is_Live(const Storage_Stamp& Stamp) {
  if (Stamp.Bucket == nullptr || Stamp.Clears != Clears) return false;
  const auto Found = Bucket_Releases.find(Stamp.Bucket);
  return (Found == Bucket_Releases.end() ? 0 : Found->second) == Stamp.Releases;
}

std::uint64_t Release_Count() { return Releases; }
std::uint64_t Clear_Count() { return Clears; }

}  // namespace Library
