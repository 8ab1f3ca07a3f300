#pragma once
// The one jump from a task, an achievement, the level-up board or a where-to-get row to the screen of its feature.
// Each caller handles its own set of codes with its own gates; a code it does not handle does nothing.
#include <cstdint>

#include "platform/lifetime.h"

struct HeroRecord;

enum class GoToCaller { DailyTask, SevenDay, Achievement, LevelUp, WhereToGet };

// Returns whether the code led anywhere (a request, a screen, or a refusal toast). The stage names a stage for the
// map codes (the seven-day board, the achievement rows, a where-to-get row); the hero is the one a star card of a
// where-to-get row goes to.
bool taskGoTo(GoToCaller caller, int32_t code, int32_t stageId = -1, const Ref<HeroRecord>& hero = nullptr);
