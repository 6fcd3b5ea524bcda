// A test fixture that starts every test with empty name tables and fresh
// pools, in counter mode, as the program starts; and the check that work done
// again leaves the name pool as it was.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pools.hpp"
#include "platform/storage.hpp"
#include "source/compound_names.hpp"
#include "source/keywords.hpp"
#include "source/names.hpp"

class Fresh_Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    Pools::Initialize();
    Compound_Names::Clear();
    Pools::Reset();
    Names::Last_Id = 0;
    Names::Id_Base = 0;
    Names::Id_State = 0;
    Names::Shift_Count = 0;
  }
  void TearDown() override {
    Compound_Names::Clear();
    Pools::Reset();
  }
};

// A long-running server analyses the same files again and again: after a
// first Pass, a thousand more may take no room in the name pool and issue no
// identity.
template <class Pass>
void Expect_Name_Pool_Steady(const Pass& Run) {
  Run();
  const Storage::Bucket Bucket = Storage::Current_Bucket(Pools::Name_Pool);
  const std::int32_t Used = Storage::Used(Bucket);
  const std::size_t Blocks = Storage::Block_Count(Bucket);
  const std::int32_t Last_Id = Names::Last_Id;
  for (int I = 0; I < 1000; ++I) Run();
  EXPECT_EQ(Storage::Used(Bucket), Used);
  EXPECT_EQ(Storage::Block_Count(Bucket), Blocks);
  EXPECT_EQ(Names::Last_Id, Last_Id);
}
