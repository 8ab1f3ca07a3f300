#pragma once
// The achievement screen's records: the personal and all-server lists and the two dot counts the top bar reads.
#include <cstdint>
#include <vector>

#include "game/ranking/ranking_messages.h"
#include "game/tasks/task_messages.h"
#include "platform/log.h"

class BaseView;

struct AchievementCounts {
    int32_t personAchieveCount = 0;
    int32_t allServerAchieveCount = 0;
};

class AchievementUI {
  public:
    static constexpr int TYPE_PERSON = 0, TYPE_ALLSERVER = 1;
    static AchievementUI& getInstance();
    // Makes the achievements current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/ranking/achievement screen"); }
    AchievementCounts data;
    // The personal achievements, finished ones first; the personal tab redraws when it is shown.
    std::vector<Achievement> PlayerAim;
    // The all-server achievements in screen order.
    std::vector<AllServerAim> ServerAim;
    int curTabIndex = TYPE_PERSON;
    // Whether the screen has slid in; claim replies change nothing before that.
    bool shown = false;

    void setPlayerAim(std::vector<Achievement> list);
    // A claim reply: kind 1 the finisher's award, kind 2 the worship award.
    void modifyAllServerInfor(int32_t id, int kind);
    void loadCurTab() { notBuiltYet("game/ranking/achievement screen"); }
};
