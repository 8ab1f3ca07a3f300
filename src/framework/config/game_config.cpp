/*
 * Implements the lookups for server states, role image offsets and career bit masks; careerLogo
 * builds on getMoreCareer, whose lowest-first order decides the icon.
 */
#include "framework/config/game_config.h"

#include "platform/numbers.h"

std::string_view GameConfig::serverStateName(int state) {
    if (state < 0 || state >= static_cast<int>(SERVER_STATE_NAMES.size())) return {};
    return SERVER_STATE_NAMES[static_cast<size_t>(state)];
}

const GameConfig::Offset& GameConfig::getOffsetByImgID(int imgID) {
    static Offset point;
    // Reset first, so an unknown id does not return the previous call's offset; copy the result to
    // keep it past the next call.
    point = {};
    for (const auto& row : ROLE_IMG_CONFIG) {
        if (!row) continue;
        if (row->integer("id") == imgID) point = {row->integer("x"), row->integer("y")};
    }
    return point;
}

std::vector<int> GameConfig::getMoreCareer(int mask) {
    std::vector<int> careers;
    for (int bit : {CAREER1, CAREER2, CAREER4, CAREER8}) {
        if (mask & bit) careers.push_back(bit);
    }
    return careers;
}

int GameConfig::careerIconIndex(int career) {
    switch (career) {
        case CAREER1:
            return 0;
        case CAREER2:
            return 1;
        case CAREER4:
            return 2;
        case CAREER8:
            return 3;
        default:
            return -1;
    }
}

GameConfig::CareerLogo GameConfig::careerLogo(int mask) {
    // Bits above 8 are ignored: 31 counts as all careers, 10 gives {1, 2} and 16 gives {0, 0}.
    if ((mask & CAREER15) == CAREER15) return {7, 0};
    std::vector<int> careers = getMoreCareer(mask);
    if (careers.empty()) return {0, 0};
    return {1, careers.front()};
}
