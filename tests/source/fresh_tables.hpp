// A test fixture that starts every test with empty name tables and fresh
// pools, in counter mode, as the program starts.
#pragma once

#include <gtest/gtest.h>

#include "platform/pools.hpp"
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
