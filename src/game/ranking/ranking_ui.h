#pragma once
// The ranking screen's records: the three rankings (and the fourth, which no tab shows) as the last replies left them.
#include "game/ranking/ranking_messages.h"
#include "platform/log.h"

struct RankingData {
    RankList Petrank;
    RankList Level;
    RankList Main;
    RankList Sub;
};

class RankingUI {
  public:
    static constexpr int TYPE_LEVEL = 0, TYPE_PET = 1, TYPE_COMMON = 2;
    static RankingUI& getInstance() {
        static RankingUI instance;
        return instance;
    }
    RankingData data;
    // Draws the selected tab from data.
    void setInfo() { notBuiltYet("game/ranking/ranking screen"); }
};
