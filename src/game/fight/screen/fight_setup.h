#pragma once
// What a fight kind's set-up tells the fight before its screen opens: the kind, the waves, the stage, the map, the
// dialogues, the time limit and the PVP band. The fighters' records go to the battle controller's lists through the
// shared readers; this is the rest, handed over whole to FightView::begin.
#include <cstdint>
#include <optional>
#include <string>

#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/talk_record.h"

struct FightLimits {
    int32_t timeLimit = 0;  // seconds of a wave
    int32_t limitT = 0;     // the side that wins when it runs out
    int32_t fightPlayerRate = 0;
};

struct FightSetup {
    int isDuplicate = FightConfig::PVE;
    int duplicateModel = FightConfig::GENERAY;
    int curFCounts = 1;
    int allFCounts = 0;
    // A kind that names none keeps the value the fight before left.
    std::optional<int32_t> curPointID = std::nullopt;
    std::optional<int32_t> curMapUrlIndex = std::nullopt;
    // Only stages speak; every other kind clears the dialogues of an earlier fight.
    std::optional<TalkRecord> talk1 = std::nullopt;
    std::optional<TalkRecord> talk2 = std::nullopt;
    // An arena set-up without its own side sends none, and the values of the fight before stay.
    std::optional<FightLimits> limits = std::nullopt;
    std::string band = {};  // the PVP band's text, "" for none
};
