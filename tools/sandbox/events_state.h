#pragma once
// What the action module keeps of an account for the events: the sign-in days, the activities with their attempts,
// the activity fight under way and the online reward's clock. Tests change it through eventsState().
#include <cstdint>
#include <map>
#include <set>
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

class FieldWriter;

// The rewards the events and the promotions hand out alike; each has its own diamond picture.
EventReward coinReward(int32_t n);
EventReward ticketReward(int32_t n);
EventReward potionReward(int32_t n);
EventReward giftReward(int32_t n);
// Icon, name, quality, code, count: how every reward list of the two modules writes one.
void writeEventReward(FieldWriter& w, const EventReward& r);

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
    int32_t fightPoint = 1;  // its difficulty
    // The online reward: shown, and the sandbox second from which it can be claimed; each claim starts the next.
    bool onlineAward = true;
    int64_t onlineAt = 0;
    int32_t onlineSeconds = 600;
    std::vector<AnnouncementState> announcements;
};

EventsState& eventsState(const std::string& account);
std::map<std::string, EventsState>& eventsStates();

// The promotions panel's side: the daily first recharge, the fund with its server-wide buyer count, the welfare that
// opens with that count, and the gifts of the cumulative recharge (in yuan, a tenth of the recharged diamonds).
struct FundRowState {
    int32_t id = 0;
    int32_t lev = 0;  // the player level that opens it
    int32_t vcoin = 0;
};
struct WelfareRowState {
    int32_t id = 0;
    int32_t buyers = 0;  // the buyer count that opens it
    std::vector<EventReward> items;
};
struct ChargeGiftState {
    int32_t id = 0;
    int32_t yuan = 0;
    std::vector<EventReward> items;
};
struct FundOffer {
    int32_t vip = 2;
    int32_t price = 500;
    int32_t buyers = 1086;
    std::vector<FundRowState> rows;
    std::vector<WelfareRowState> welfare;
    std::vector<ChargeGiftState> gifts;
    std::vector<EventReward> dayRewards, cardRewards;
};
// One for the server; tests change it.
FundOffer& fundOffer();
struct PromotionsState {
    bool rechargedToday = false;
    bool dayClaimed = false;
    bool cardClaimed = false;
    bool fundBought = false;
    std::set<int32_t> fundClaimed, welfareClaimed, giftsClaimed;
};
PromotionsState& promotionsState(const std::string& account);
std::map<std::string, PromotionsState>& promotionsStates();

}  // namespace sandbox
