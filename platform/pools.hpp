// Package Pools: the program's two region storage pools.
//
// Object_Pool holds tokens and their texts, declarations and the other model
// objects, the library's entries, tree nodes and pool copies of sources; its
// buckets are managed by the unit library (one bucket per loaded unit).
// Name_Pool holds the name table's slots, words and interned names, and the
// unit names of the library tree. Search-path lists, the sources a search
// hands out and the server's error selection live on the general heap.
//
// Both pools are constant-initialised and do no work until Pools::Initialize,
// which main (and every test that allocates from them) calls first. They are
// finalised by Pools::Finalize, or at the latest at program exit.
#pragma once

#include "platform/storage.hpp"

namespace Pools {

extern Storage::Pool Object_Pool;
extern Storage::Pool Name_Pool;

// Initialises Object_Pool, then Name_Pool; a pool already initialised is
// left as it is, so calling it again does nothing.
void Initialize();
// Frees every bucket and block of both pools.
void Finalize();

// Bucket operations, all on Object_Pool.
Storage::Bucket New_Bucket();
Storage::Bucket Current_Bucket();
void Use_Default_Bucket();
void Set_Current_Bucket(Storage::Bucket B);  // Storage::No_Bucket for none
void Free_Bucket(Storage::Bucket B);         // Storage::No_Bucket for none

// Resets Object_Pool, then Name_Pool: each is left with one fresh default
// bucket, current. Every bucket and every object of both pools goes.
void Reset();

}  // namespace Pools
