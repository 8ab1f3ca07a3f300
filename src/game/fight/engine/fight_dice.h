#pragma once
// The fight's chance rolls: a uniform real from [0, n) truncated toward zero, so 0 to n - 1, and 0 or below once
// n is 0 or less. Drawn from a settable source, so a seeded fight repeats.
#include "platform/clock.h"
#include "platform/numbers.h"

inline int rollBelow(platform::Random& source, double n) {
    return toInt32(source.unit() * n);
}
