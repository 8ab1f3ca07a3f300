#include "game/ranking/ranking_handler.h"

AchievementUI& AchievementUI::getInstance() {
    static AchievementUI instance;
    return instance;
}

RankingHandler& RankingHandler::getInstance() {
    static RankingHandler instance;
    return instance;
}
