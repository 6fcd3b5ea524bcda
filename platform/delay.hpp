// Delay: suspends the calling thread for a duration (the language's delay
// statement). A duration of zero or below returns at once. Signals that
// interrupt the wait do not shorten it.
#pragma once

#include "platform/standard.hpp"

void Delay(Duration D);
