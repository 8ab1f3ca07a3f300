#pragma once
// The jump from a task or an achievement to the screen of its feature. Each caller handles its own set of codes with
// its own gates; a code it does not handle does nothing.
#include <cstdint>

enum class GoToCaller { DailyTask, SevenDay, Achievement, WhereToGet };

// Returns whether the code led anywhere (a request, a screen, or a refusal toast).
bool taskGoTo(GoToCaller caller, int32_t code, int32_t stageId = -1);
