#include <gtest/gtest.h>

#include <signal.h>
#include <pthread.h>

#include <chrono>
#include <thread>

#include "platform/delay.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void Ignore(int) {}

double Seconds_Of(Duration D) {
  const auto Start = Clock::now();
  Delay(D);
  return std::chrono::duration<double>(Clock::now() - Start).count();
}

TEST(Delay, WaitsAtLeastTheDurationEvenWhenInterrupted) {
  // No wait at all for a duration of 0 or below (-16384 is a second); the
  // bound leaves room for a thread of a loaded machine that waits for a CPU.
  EXPECT_LT(Seconds_Of(Duration()), 0.5);
  EXPECT_LT(Seconds_Of(Duration::From_Count(-16384)), 0.5);
  EXPECT_GE(Seconds_Of(Duration::From_Count(1638)), 0.1);

  struct sigaction Action {};
  struct sigaction Previous {};
  Action.sa_handler = Ignore;
  sigaction(SIGUSR1, &Action, &Previous);
  const pthread_t Sleeper = pthread_self();
  std::thread Interrupter([Sleeper] {
    for (int I = 0; I < 5; ++I) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pthread_kill(Sleeper, SIGUSR1);
    }
  });
  EXPECT_GE(Seconds_Of(Duration::From_Count(4096)), 0.25);
  Interrupter.join();
  sigaction(SIGUSR1, &Previous, nullptr);
}

}  // namespace
