#pragma once
// How many nodes are alive in the process, pooled ones included: the checks that play does not pile them up read it.
#include <cstdint>

namespace display {
int64_t liveNodeCount();
}  // namespace display
