/*
 * Builds exception information texts, tells whether the exception in hand is an allocation
 * failure, and converts seconds or milliseconds to Duration's 1/16384 s count with a range check.
 */
#include "platform/standard.hpp"

#include <cmath>
#include <new>

namespace Standard {

std::string Information_Of(const std::exception& X) {
  if (const auto* own = dynamic_cast<const Exception*>(&X)) {
    std::string text = own->Name();
    if (!own->Message().empty()) {
      text += ": ";
      text += own->Message();
    }
    return text;
  }
  return X.what();
}

}  // namespace Standard

bool Is_Allocation_Failure() noexcept {
  try {
    throw;
  } catch (const Bound_Storage_Error&) {
    return false;
  } catch (const Storage_Error&) {
    return true;
  } catch (const std::bad_alloc&) {
    return true;
  } catch (...) {
    return false;
  }
}

void Pass_Allocation_Failure() {
  if (Is_Allocation_Failure()) throw;
}

Duration Duration::From_Seconds(double seconds) {
  const double count = std::nearbyint(seconds * Small_Per_Second);
  // The negated form also rejects a NaN count, which fails both comparisons.
  if (!(count >= INT32_MIN && count <= INT32_MAX)) {
    throw Constraint_Error("Duration out of range");
  }
  return Duration(static_cast<std::int32_t>(count));
}

Duration Duration::From_Milliseconds(std::int64_t ms) {
  const std::int64_t count = ms * Small_Per_Second / 1000;
  if (count < INT32_MIN || count > INT32_MAX) {
    throw Constraint_Error("Duration out of range");
  }
  return Duration(static_cast<std::int32_t>(count));
}
