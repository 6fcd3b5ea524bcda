/*
 * Sleeps through nanosleep, resuming with the time left whenever a signal interrupts the wait.
 */
#include "platform/delay.hpp"

#include <cerrno>
#include <ctime>

void Delay(Duration D) {
  if (D.Count() <= 0) return;
  // A count of 8192 gives 500,000,000 nanoseconds.
  const std::int64_t Nanoseconds =
      static_cast<std::int64_t>(D.Count()) * 1'000'000'000 / Duration::Small_Per_Second;
  timespec Remaining{static_cast<time_t>(Nanoseconds / 1'000'000'000),
                     static_cast<long>(Nanoseconds % 1'000'000'000)};
  timespec Left{};
  while (nanosleep(&Remaining, &Left) != 0 && errno == EINTR) Remaining = Left;
}
