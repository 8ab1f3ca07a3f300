#pragma once
// The line-up's resources as the pool and the loader want them: the record's entries in the pool's shape, and the
// files of the line-up that the bar loads after its own.
#include <string>
#include <vector>

#include "framework/pool/core_pool.h"
#include "game/home/player_record.h"

TeamResList lineupOf(const PlayerRecord& record);
// Skeletons, icons and effects of the line-up (the fight's two fixed effects included), then the map background.
std::vector<std::string> lineupFiles(const PlayerRecord& record);
