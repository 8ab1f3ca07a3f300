#pragma once
// What the action module keeps of an account for the events: the sign-in days, the activities with their attempts,
// the activity fight under way and the online reward's clock. Tests change it through eventsState().
#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

struct EventReward {
    int32_t icon = 0;
    std::string name;
    int32_t quality = 2;
    int32_t code = 0;
    int32_t num = 0;
};

struct SignInDayState {
    int32_t code = 0;
    int32_t day = 0;
    std::vector<EventReward> rewards;
};

struct DifficultyState {
    int32_t id = 0;
    bool open = true;
};

struct ActivityState {
    int32_t id = 0;
    std::string name;
    std::string descrip;
    int32_t left = 0;
    int32_t perDay = 0;
    std::vector<DifficultyState> difficulties;
};

struct AnnouncementState {
    int32_t id = 0;
    std::string name;
    std::string desp;
    int32_t toType = 0;
    std::vector<EventReward> awards;
};

struct EventsState {
    bool signedToday = false;
    std::vector<SignInDayState> days;  // today first
    bool isDouble = false;
    std::vector<ActivityState> activities;
    int32_t activityStage = 9001;
    // The activity fight under way: its activity, 0 for none.
    int32_t fightActivity = 0;
    // The online reward: shown, and the sandbox second from which it can be claimed; each claim starts the next.
    bool onlineAward = true;
    int64_t onlineAt = 0;
    int32_t onlineSeconds = 600;
    std::vector<AnnouncementState> announcements;
};

EventsState& eventsState(const std::string& account);

}  // namespace sandbox
