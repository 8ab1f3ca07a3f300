// Module 10, the events: sign-in, the activity stages with their fights, the online reward and the announcements.
#include <algorithm>
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int TICKET = 10020014;

// The reward lists' diamond picture.
EventReward diamonds(int32_t n) {
    return {.icon = 124, .name = "钻石", .quality = 4, .code = 0, .num = n};
}

// A stage missing from the table costs 0 energy, so the fight check then passes for a player with
// none and a win charges nothing. The check and the later charge both come through here with the
// same activityStage.
int32_t activityEnergy(const Sandbox& sandbox, int32_t stageID) {
    const StageRow* row = sandbox.tables.stage(stageID);
    return row ? row->energy : 0;
}

// Builds the state an account starts with, before anything is claimed or fought. Later requests
// change that account's copy, not this sample.
EventsState sampleEvents() {
    EventsState e;
    for (int32_t day = 1; day <= 7; ++day) {
        // The code, not the day number, is what a claim must send back: day 1 has code 101 and day
        // 7 has 107. Day 6 holds 6000 coins, the tickets and potions; day 7 is odd, so it gets no
        // potions but adds the diamonds.
        SignInDayState d{.code = 100 + day, .day = day, .rewards = {coinReward(1000 * day), ticketReward(day)}};
        if (day % 2 == 0) d.rewards.push_back(potionReward(2));
        if (day == 7) d.rewards.push_back(diamonds(100));
        e.days.push_back(d);
    }
    e.activities = {
        {.id = 1,
         .name = "尸潮来袭",
         .descrip = "抵挡三波尸潮$掉落大量金币",
         .left = 3,
         .perDay = 3,
         .difficulties = {{1, true}, {2, true}, {3, false}}},
        {.id = 2,
         .name = "经验特训",
         .descrip = "击败训练假人$获得经验药水",
         .left = 2,
         .perDay = 2,
         .difficulties = {{1, true}, {2, false}}},
        {.id = 3, .name = "装备试炼", .descrip = "夺回被抢的装备", .left = 1, .perDay = 1, .difficulties = {{1, true}}},
    };
    e.announcements = {
        {.id = 1,
         .name = "每日任务",
         .desp = "完成每日任务可获得丰厚奖励$每日零点刷新",
         .toType = 1,
         .awards = {coinReward(5000), diamonds(20), ticketReward(3)}},
        {.id = 2,
         .name = "世界BOSS",
         .desp = "世界BOSS全服合力讨伐$挑战它获得BOSS徽章",
         .toType = 5,
         .awards = {diamonds(50)}},
        {.id = 3, .name = "开服公告", .desp = "欢迎来到末路行者！", .toType = 0, .awards = {}},
    };
    return e;
}

// Gives null for an unknown id, which callers must test. The pointer leads into e.activities, so
// changes through it reach the account's state, and it must not be kept across anything that adds
// or removes activities.
ActivityState* activityOf(EventsState& e, int32_t id) {
    auto it =
        std::find_if(e.activities.begin(), e.activities.end(), [id](const ActivityState& a) { return a.id == id; });
    return it == e.activities.end() ? nullptr : &*it;
}

// The order of the writes is the message format: each list is preceded by its count, and a day's
// number comes after its rewards, not beside its code.
void sendSignIn(Session& session, const EventsState& e) {
    FieldWriter w;
    w.i32(0).flag(e.signedToday).text("").i32(static_cast<int32_t>(e.days.size()));
    for (const SignInDayState& d : e.days) {
        w.i32(d.code).i32(static_cast<int32_t>(d.rewards.size()));
        for (const EventReward& r : d.rewards) writeEventReward(w, r);
        w.i32(d.day);
    }
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW_REGIST_AWARD, w);
}

void sendActivities(Session& session, const EventsState& e) {
    FieldWriter w;
    w.flag(e.isDouble).i32(static_cast<int32_t>(e.activities.size()));
    for (const ActivityState& a : e.activities) w.i32(a.id).text(a.name).text(a.descrip).i32(a.left).i32(a.perDay);
    w.i8(1).text("12:00-12:30");
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW, w);
}

// The attempt counts go out as perDay then left, the reverse of the order in sendActivities, so
// the two layouts can't be swapped or shared.
void sendDifficulties(Session& session, const ActivityState& a) {
    FieldWriter w;
    w.i8(static_cast<int32_t>(a.difficulties.size()));
    // The middle number joins both ids: activity 2 with difficulty 1 gives 201. It stays unique
    // only while difficulty ids are below 100.
    for (const DifficultyState& d : a.difficulties) w.i32(d.id).i32(a.id * 100 + d.id).flag(d.open);
    w.i32(a.perDay).i32(a.left).text(a.name).i32(a.id);
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW_STAGE, w);
}

}  // namespace

// The map is created on the first call and lives until the program ends. Callers get the map
// itself, so an edit made through it is seen by every later lookup.
std::map<std::string, EventsState>& eventsStates() {
    static std::map<std::string, EventsState> states;
    return states;
}

// Creates the state on first use, and builds the sample only when the account isn't there yet. A
// std::map keeps its elements in place when others are inserted, so the reference stays valid
// until this account's entry is erased.
EventsState& eventsState(const std::string& account) {
    auto& states = eventsStates();
    auto it = states.find(account);
    if (it == states.end()) it = states.emplace(account, sampleEvents()).first;
    return it->second;
}

// Asking also starts the countdown: an onlineAt of 0 means none has begun, so the first call sets
// the deadline. With 300 seconds and a clock at 1000 the deadline is 1300; a call at 1100 gives
// 200, and one at 1400 gives 0 rather than a negative number.
int64_t onlineSecondsLeft(Sandbox& sandbox, const std::string& account) {
    EventsState& e = eventsState(account);
    if (e.onlineAt == 0) e.onlineAt = sandbox.now() + e.onlineSeconds;
    return std::max<int64_t>(0, e.onlineAt - sandbox.now());
}

namespace {
// Shared by the push and the direct request, so both send the same layout. An announcement without
// awards still writes its count of 0.
FieldWriter announcements(const EventsState& e) {
    FieldWriter w;
    w.i32(static_cast<int32_t>(e.announcements.size()));
    for (const AnnouncementState& a : e.announcements) {
        w.i32(a.id).text(a.name).text(a.desp).i32(a.toType).i32(static_cast<int32_t>(a.awards.size()));
        for (const EventReward& r : a.awards) writeEventReward(w, r);
    }
    return w;
}
}  // namespace

// False for an empty activity list as well as for one whose attempts are all spent.
bool activityAttemptsLeft(const EventsState& events) {
    return std::ranges::any_of(events.activities, [](const ActivityState& a) { return a.left > 0; });
}

// The message is built from the named account's list alone, and that one message is what pushToAll
// receives.
void pushAnnouncements(Sandbox& sandbox, const std::string& account) {
    sandbox.pushToAll(wire::ACTION, wire::CMD_ACTION_VIEW_MESSAGE, announcements(eventsState(account)));
}

// Each case here reads its whole request, up to in.end(), before it changes any state. A refusal
// also returns true, because the command was handled. Merely arriving here creates the account's
// events state, even for a command that is passed on at the end.
bool handleActionEvents(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    EventsState& e = eventsState(session.account);
    switch (command) {
        case wire::CMD_ACTION_VIEW_REGIST_AWARD:
            in.end();
            sendSignIn(session, e);
            return true;
        case wire::CMD_ACTION_CHOOSE_REGIST_AWARD: {
            const int32_t code = in.i32();
            in.end();
            // The test for an empty list must stand before front(), which is undefined on an empty
            // vector. Only the first day in the list can be claimed, so with the sample just code
            // 101 is accepted.
            if (e.signedToday || e.days.empty() || e.days.front().code != code) {
                refuseAction(sandbox, session, "今日已签到");
                return true;
            }
            // Set before the rewards are granted, so that a second claim is refused.
            e.signedToday = true;
            Changes changes(sandbox, session);
            grantRewards(changes, e.days.front().rewards);
            changes.push();
            session.send(wire::ACTION, wire::CMD_ACTION_CHOOSE_REGIST_AWARD, FieldWriter().i32(code));
            session.push(wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM, FieldWriter().i32(0));
            return true;
        }
        case wire::CMD_ACTION_VIEW:
            in.end();
            sendActivities(session, e);
            return true;
        case wire::CMD_ACTION_VIEW_STAGE: {
            const int32_t id = in.i32();
            in.end();
            if (const ActivityState* a = activityOf(e, id)) {
                sendDifficulties(session, *a);
            } else {
                refuseAction(sandbox, session, "活动尚未开启");
            }
            return true;
        }
        case wire::CMD_ACTION_AWARDS_VIEW: {
            const int32_t id = in.i32();
            const int32_t point = in.i32();
            in.end();
            const ActivityState* a = activityOf(e, id);
            if (!a) {
                refuseAction(sandbox, session, "活动尚未开启");
                return true;
            }
            FieldWriter w;
            w.i32(id).i32(point).i32(e.activityStage);
            // The stage block: its own counts, which the client replaces by the activity's.
            const FightRewards rewards = activityRewards(sandbox, e.activityStage, point);
            w.flag(a->left > 0).i32(0).i32(9).i32(0).i32(rewards.heroExp).i32(rewards.playerExp).i8(0);
            w.i32(static_cast<int32_t>(rewards.drops.size()));
            for (auto [code, count] : rewards.drops) w.i32(code).i32(count);
            session.send(wire::ACTION, wire::CMD_ACTION_AWARDS_VIEW, w);
            return true;
        }
        case wire::CMD_ACTION_FIGHT: {
            const int32_t id = in.i32();
            const int32_t point = in.i32();
            in.end();
            ActivityState* a = activityOf(e, id);
            // An unknown activity gets the same refusal as a spent one. The null test has to come
            // first, since the second half reads through the pointer.
            if (!a || a->left <= 0) {
                refuseAction(sandbox, session, "今日挑战次数已用完");
                return true;
            }
            // The list offers only open difficulties; a closed one would pay without being won.
            const bool open = std::any_of(a->difficulties.begin(), a->difficulties.end(),
                                          [&](const DifficultyState& d) { return d.id == point && d.open; });
            if (!open) {
                sandbox.problem("CMD_ACTION_FIGHT on a closed or unknown difficulty");
                refuseAction(sandbox, session, "该难度尚未开启");
                return true;
            }
            // The challenge board names the stage table's energy, as a stage's does: checked here, charged on a win.
            p.refreshEnergy(sandbox.now());
            // The energy is the player's life field. Nothing is deducted at this point, so a fight
            // that is lost or never reported costs no energy.
            if (p.life < activityEnergy(sandbox, e.activityStage)) {
                refuseAction(sandbox, session, "体力不足");
                return true;
            }
            // Remembers the fight for CMD_ACTION_FIGHT_AWARD, which accepts a result only for this
            // id and pays by this difficulty. There is one slot per account: starting another
            // fight replaces the first, whose result then no longer counts unless it has the same
            // activity id. The attempt isn't used until the result arrives.
            e.fightActivity = id;
            e.fightPoint = std::max(1, point);
            FieldWriter w;
            // As its description says: three waves.
            const int waves = 3;
            w.i32(waves).i32(e.activityStage).i16(3).i32(stageTimeLimit).i32(1).i32(0);
            w.i8(0);  // no badges
            writeLineUpFighters(w, sandbox, p);
            // Waves are numbered from 1, and only the last, wave 3, is written with true.
            for (int wave = 1; wave <= waves; ++wave) writeZombieWave(w, wave, wave == waves);
            const FightRewards rewards = activityRewards(sandbox, e.activityStage, e.fightPoint);
            // The drops as the difficulty promises them, with an empty entry between, as the server may send.
            w.i8(static_cast<int32_t>(rewards.drops.size()) + 1);
            for (size_t i = 0; i < rewards.drops.size(); ++i) {
                if (i == 1) w.i32(0);
                w.i32(rewards.drops[i].first).i32(rewards.drops[i].second);
            }
            session.send(wire::ACTION, wire::CMD_ACTION_FIGHT, w);
            return true;
        }
        case wire::CMD_ACTION_FIGHT_AWARD: {
            const int32_t id = in.i32();
            // Read only to reach the next field. The rewards use the difficulty stored when the
            // fight began, not a number from this request.
            in.i32();
            const int32_t result = in.i8();
            const int32_t grade = in.i8();
            skipFightRecords(in);
            in.i32();
            in.i32();
            in.end();
            // One result for the fight under way; an attempt is used whatever the outcome.
            const bool counts = e.fightActivity != 0 && e.fightActivity == id;
            // Cleared after counts is worked out, so a repeated result finds 0 and uses no attempt
            // or energy. A result with the wrong id clears the fight too.
            e.fightActivity = 0;
            if (ActivityState* a = activityOf(e, id); a && counts) a->left = std::max(0, a->left - 1);
            // A result of 2 or more is a win. Only a win costs energy, while the attempt above is
            // used either way.
            if (counts && result >= 2) {
                p.refreshEnergy(sandbox.now());
                // The floor of 0 matters if the energy has dropped since the fight began: 5 left
                // against a cost of 8 leaves 0, not -3.
                p.setLife(std::max(p.life - activityEnergy(sandbox, e.activityStage), 0), sandbox.now());
            }
            FieldWriter w;
            // An answer is written even when the result doesn't count; the block is then told the
            // fight was not won.
            writeFightResultBlock(w, sandbox, session, p, counts && result >= 2, grade,
                                  activityRewards(sandbox, e.activityStage, e.fightPoint));
            session.send(wire::ACTION, wire::CMD_ACTION_FIGHT_AWARD, w);
            return true;
        }
        case wire::CMD_ACTION_GET_ONLINE_AWARD:
            in.end();
            // The client reads nothing here; a claim in time brings the reward toast and the next countdown.
            if (e.onlineAward && onlineSecondsLeft(sandbox, session.account) == 0) {
                Changes changes(sandbox, session);
                changes.diamonds(20);
                changes.push();
                session.send(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, FieldWriter().i32(1).text("钻石").i32(20));
                // The next wait runs from the claim, not from the old deadline, so waiting doesn't
                // save up rewards: due at 1300 and claimed at 1500 with 300 seconds, the next is
                // due at 1800.
                e.onlineAt = sandbox.now() + e.onlineSeconds;
                session.push(wire::ACTION, wire::CMD_ACTION_UPDATE_ONLIE_DATA,
                             FieldWriter().flag(true).text(std::to_string(e.onlineSeconds)));
            }
            // Reached whether or not the reward was paid, so an early claim doesn't leave the
            // client waiting.
            removeWaitPanel(session);
            return true;
        // The client has writers for these three but no screen that sends them; the server pushes them itself.
        case wire::CMD_ACTION_VIEW_MESSAGE:
            in.end();
            session.send(wire::ACTION, command, announcements(e));
            return true;
        case wire::CMD_ACTION_NPC_VIEW_MESSAGE:
            in.i32();
            in.end();
            session.send(wire::ACTION, command, FieldWriter());
            return true;
        case wire::CMD_ACTION_ACTION_POINT:
            in.end();
            session.send(wire::ACTION, command, FieldWriter().flag(activityAttemptsLeft(e)));
            return true;
        default:
            // The reader is passed on with nothing read from it here, so the next handler parses
            // the request from where this one received it.
            return handlePromotions(sandbox, session, command, in);
    }
}

}  // namespace sandbox
