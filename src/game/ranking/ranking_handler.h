#pragma once
// The rankings and all-server achievements module. The post-login state hands it the two achievement dot counts.
#include <cstdint>

#include <vector>

#include "game/tasks/task_messages.h"
#include "platform/log.h"

class BaseView;

struct AchievementCounts {
    int32_t personAchieveCount = 0;
    int32_t allServerAchieveCount = 0;
};

// The achievement screen; its data holds the dot counts that the top bar reads.
class AchievementUI {
  public:
    static AchievementUI& getInstance();
    // Makes the achievements current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/tasks"); }
    AchievementCounts data;
    // The personal achievements, finished ones first; the personal tab redraws when it is shown.
    std::vector<Achievement> PlayerAim;
    void setPlayerAim(std::vector<Achievement> list) {
        PlayerAim = std::move(list);
        notBuiltYet("game/tasks/achievement screen");
    }
};

class RankingHandler {
  public:
    static RankingHandler& getInstance();
    void getAchieveRedDotState(int32_t personal, int32_t allServer) {
        AchievementUI::getInstance().data = {.personAchieveCount = personal, .allServerAchieveCount = allServer};
    }
};
