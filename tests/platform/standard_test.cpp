/*
 * Checks how exception information is formatted and how Duration counts time.
 */
#include "platform/standard.hpp"

#include <gtest/gtest.h>

TEST(Standard, InformationNamesTheExceptionAndItsMessage) {
  EXPECT_EQ(Standard::Information_Of(Constraint_Error("index 7")), "CONSTRAINT_ERROR: index 7");
  EXPECT_EQ(Standard::Information_Of(Program_Error()), "PROGRAM_ERROR");
  EXPECT_EQ(Standard::Information_Of(std::runtime_error("other")), "other");
}

TEST(Standard, DurationIsACountOfSixteenThousandthsOfASecond) {
  EXPECT_EQ(Duration::From_Seconds(1.0).Count(), 16384);
  // 0.2 s is 3276.8 counts, rounded to 3277; 50 ms is 819.2, giving 819.
  EXPECT_EQ(Duration::From_Seconds(0.2).Count(), 3277);
  EXPECT_EQ(Duration::From_Milliseconds(50).Count(), 819);
  EXPECT_TRUE(Duration().Is_Forever());
  // 2184 minutes is the longest time-out the type can hold; 2185 is not.
  EXPECT_NO_THROW(Duration::From_Seconds(2184.0 * 60));
  // 2184 minutes are 2,146,959,360 counts, under 2^31−1; 2185 give 2,147,942,400, over it.
  EXPECT_THROW(Duration::From_Seconds(2185.0 * 60), Constraint_Error);
  EXPECT_EQ(Duration::From_Seconds(2.5).Milliseconds(), 2500);
}
