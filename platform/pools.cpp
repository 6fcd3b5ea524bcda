/*
 * Holds the program's two region pools and forwards bucket operations to Storage. Current and
 * default calls act on Object_Pool, while setting or freeing a bucket reaches its pool through the
 * bucket's owner.
 */
#include "platform/pools.hpp"

namespace Pools {

constinit Storage::Pool Object_Pool{Storage::Pool::Deferred_Initialization{}};
constinit Storage::Pool Name_Pool{Storage::Pool::Deferred_Initialization{}};

void Initialize() {
  // Storage::Initialize makes a new bucket on every call, so this check keeps a second call from
  // replacing the default bucket.
  if (!Storage::Is_Initialized(Object_Pool)) {
    Storage::Initialize(Object_Pool);
  }
  if (!Storage::Is_Initialized(Name_Pool)) {
    Storage::Initialize(Name_Pool);
  }
}

void Finalize() {
  Storage::Finalize(Object_Pool);
  Storage::Finalize(Name_Pool);
}

Storage::Bucket New_Bucket() { return Storage::New_Bucket(Object_Pool); }

Storage::Bucket Current_Bucket() { return Storage::Current_Bucket(Object_Pool); }

void Use_Default_Bucket() { Storage::Use_Default_Bucket(Object_Pool); }

void Set_Current_Bucket(Storage::Bucket B) { Storage::Set_Current_Bucket(B); }

void Free_Bucket(Storage::Bucket B) { Storage::Free_Bucket(B); }

void Reset() {
  Storage::Reset(Object_Pool);
  Storage::Reset(Name_Pool);
}

}  // namespace Pools
