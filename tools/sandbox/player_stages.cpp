// Module 3, the stages: the checks before a stage fight and what a won one changes, chests, buying back attempts,
// sweeping and giving up a fight. A stage's daily limit comes from the stage table; 999 is unlimited.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
constexpr int32_t TICKET = 10020014;
constexpr int32_t RESET_COST = 50;
constexpr int32_t SWEEPS_PER_DAY = 20;
constexpr int CMD_UPDATE_PET_EXP = 9, CMD_MUCH_AWARD_INFO = 13, REWARD_ITEM = 1;

struct Found {
    ChapterState* chapter = nullptr;
    StageState* stage = nullptr;
    int kind = 0;
};

Found findStage(PlayerState& p, int32_t id) {
    for (int kind = 0; kind < 2; ++kind) {
        for (ChapterState& c : kind == 0 ? p.normal : p.hard) {
            for (StageState& s : c.stages) {
                if (s.id == id) return {&c, &s, kind};
            }
        }
    }
    return {};
}

// The stage table's attempts a day and energy; without a package, the sample's: hard stages are x1yy.
constexpr int32_t NO_LIMIT = 999;
int32_t dailyLimit(const Sandbox& sandbox, int32_t id) {
    if (const StageRow* row = sandbox.tables.stage(id)) return row->limit;
    return id % 1000 >= 100 ? 3 : NO_LIMIT;
}
int32_t energyOf(const Sandbox& sandbox, int32_t id) {
    if (const StageRow* row = sandbox.tables.stage(id)) return row->energy;
    return id % 1000 >= 100 ? 12 : 6;
}

void sendChestState(Session& session, int kind, int32_t chapter, int32_t state) {
    session.send(wire::PLAYER, wire::GET_WORLDMAP_AWARD, FieldWriter().i8(kind).i32(chapter).i8(state));
}

// A chest is claimed once, and only when it is earned; it gives the chapter's reward into the pack.
void claimChest(Sandbox& sandbox, Session& session, PlayerState& p, int32_t chapterID) {
    for (int kind = 0; kind < 2; ++kind) {
        for (ChapterState& c : kind == 0 ? p.normal : p.hard) {
            if (c.id != chapterID || c.chest != 1) continue;
            if (!chestEarned(c)) break;
            // The chapter table's reward, as the chest's tip shows it.
            const int32_t reward = sandbox.tables.chapterReward(chapterID);
            c.chest = 2;
            Changes changes(sandbox, session);
            changes.items(reward, 1);
            changes.push();
            sendChestState(session, kind, c.id, c.chest);
            if (reward != 0) {
                const ItemRow item = sandbox.tables.item(reward);
                session.send(wire::PACK, CMD_MUCH_AWARD_INFO,
                             FieldWriter()
                                 .i32(1)
                                 .i32(REWARD_ITEM)
                                 .i16(item.icon)
                                 .text(item.name)
                                 .i8(item.quality)
                                 .i32(reward)
                                 .i32(1));
            }
            return;
        }
    }
    // Not ready: the map is told the chest's true state, and why.
    int kind = 0;
    int32_t state = 0;
    for (int k = 0; k < 2; ++k) {
        for (const ChapterState& c : k == 0 ? p.normal : p.hard) {
            if (c.id == chapterID) {
                kind = k;
                state = c.chest == 1 && !chestEarned(c) ? 0 : c.chest;
            }
        }
        if (state != 0) break;
    }
    sendDialog(sandbox, session,
               PlainDialog{.body = state == 2 ? "该章节奖励已领取" : "全部关卡3星通关后才能领取", .leftLabel = "确定"});
    sendChestState(session, kind, chapterID, state);
}

}  // namespace

void writeStageUpdate(FieldWriter& w, const Sandbox& sandbox, int kind, const StageState& s) {
    w.i8(kind)
        .i32(s.id)
        .flag(s.open)
        .i32(dailyLimit(sandbox, s.id))
        .i32(s.used)
        .i32(s.clears)
        .i32(s.clears > 0 ? 0 : -1);
    w.i8(s.stars);
    writeStageRewardList(w, sandbox, s.id);
}

void countStageClear(Sandbox& sandbox, Session& session, int kind) {
    if (kind == 0) countDailyTask(sandbox, session, DAILY_NORMAL_CLEARS);
    if (kind == 1) countTask(sandbox, session, COUNT_HARD_CLEARS);
}

bool chestEarned(const ChapterState& c) {
    if (c.stages.empty()) return false;
    for (const StageState& s : c.stages) {
        if (s.stars < 3) return false;
    }
    return true;
}

bool beginStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID) {
    Found f = findStage(p, stageID);
    if (!f.stage || !f.stage->open || !f.chapter->open) {
        refuseAction(sandbox, session, "关卡尚未开启");
        return false;
    }
    if (f.stage->used >= dailyLimit(sandbox, stageID)) {
        refuseAction(sandbox, session, "今日挑战次数已用完");
        return false;
    }
    p.refreshEnergy(sandbox.now());
    if (p.life < energyOf(sandbox, stageID)) {
        refuseAction(sandbox, session, "体力不足");
        return false;
    }
    // Kept in the account, so that the result of a fight that outlives its connection still counts.
    p.fightStage = stageID;
    return true;
}

namespace {
// Opens the hard chapter at the index of a normal chapter just cleared, with its first stage; the index when that
// chapter was closed before, nothing when it was open already or there is none.
std::optional<size_t> openHardChapter(PlayerState& p, size_t index,
                                      std::vector<std::pair<int, const StageState*>>& updates) {
    if (index >= p.hard.size() || p.hard[index].stages.empty()) return std::nullopt;
    ChapterState& hard = p.hard[index];
    StageState& first = hard.stages.front();
    const bool chapterWasClosed = !hard.open;
    hard.open = true;
    if (!first.open) {
        first.open = true;
        updates.push_back({1, &first});
    }
    return chapterWasClosed ? std::optional<size_t>(index) : std::nullopt;
}
}  // namespace

bool endStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID, bool won, int32_t stars) {
    if (p.fightStage == 0 || p.fightStage != stageID) return false;
    p.fightStage = 0;
    if (!won) return false;
    Found f = findStage(p, stageID);
    if (!f.stage) return true;
    p.refreshEnergy(sandbox.now());
    p.setLife(std::max(p.life - energyOf(sandbox, stageID), 0), sandbox.now());
    StageState& stage = *f.stage;
    const bool first = stage.clears == 0;
    stage.used += 1;
    stage.clears += 1;
    countStageClear(sandbox, session, f.kind);
    stage.stars = std::max(stage.stars, std::clamp(stars, 0, 3));

    std::vector<std::pair<int, const StageState*>> updates{{f.kind, &stage}};
    std::optional<size_t> hardOpened;
    std::vector<ChapterState>& list = f.kind == 0 ? p.normal : p.hard;
    auto& stages = f.chapter->stages;
    const size_t at = static_cast<size_t>(&stage - stages.data());
    const ChapterState* next = nullptr;
    if (at + 1 < stages.size()) {
        if (!stages[at + 1].open) {
            stages[at + 1].open = true;
            updates.push_back({f.kind, &stages[at + 1]});
        }
    } else if (first) {
        // The chapter's last stage, cleared once: the next chapter opens, and a normal chapter opens its hard
        // chapter's first stage (the hard tab stays closed until the first one is).
        const size_t c = static_cast<size_t>(f.chapter - list.data());
        if (f.kind == 0) hardOpened = openHardChapter(p, c, updates);
        if (c + 1 < list.size()) {
            ChapterState& following = list[c + 1];
            following.open = true;
            if (!following.stages.empty() && !following.stages.front().open) {
                following.stages.front().open = true;
                updates.push_back({f.kind, &following.stages.front()});
            }
            next = &following;
        }
    }
    // The chest is earned by three stars on every stage of the chapter.
    const bool chestNow = f.chapter->chest == 0 && chestEarned(*f.chapter);
    if (chestNow) f.chapter->chest = 1;
    FieldWriter changed;
    changed.i32(static_cast<int32_t>(updates.size()));
    for (auto [kind, s] : updates) writeStageUpdate(changed, sandbox, kind, *s);
    session.send(wire::PLAYER, wire::UPDATE_NPC_CANSEE, changed);
    if (hardOpened && *hardOpened > 0) {
        // A later hard chapter opens through the message that opens chapters, named after the one before it.
        const ChapterState& before = p.hard[*hardOpened - 1];
        const ChapterState& opened = p.hard[*hardOpened];
        FieldWriter hard;
        hard.i8(1).i32(before.id).i8(before.chest).i32(opened.id).flag(opened.open);
        session.send(wire::PLAYER, wire::UPDATE_WORLDMAP_STAR, hard);
    }
    if (next || chestNow) {
        // The client takes the chest's state only together with a chapter of the same list; the last chapter names
        // itself, already open.
        const ChapterState& other = next ? *next : *f.chapter;
        FieldWriter chest;
        chest.i8(f.kind).i32(f.chapter->id).i8(f.chapter->chest).i32(other.id).flag(other.open);
        session.send(wire::PLAYER, wire::UPDATE_WORLDMAP_STAR, chest);
    }
    return true;
}

namespace {
// Sweeps as many as the stars, the attempts, the energy, the tickets and the day's sweeps allow; each brings what its
// summary lists, pushed before the answer so that the board's next limit reads the new energy.
void sweep(Sandbox& sandbox, Session& session, PlayerState& p, int32_t id, int32_t asked) {
    Found f = findStage(p, id);
    int32_t done = 0;
    const int32_t cost = energyOf(sandbox, id);
    p.refreshEnergy(sandbox.now());
    Changes changes(sandbox, session);
    if (f.stage && f.stage->stars == 3 && asked > 0) {
        const int32_t left = dailyLimit(sandbox, id) - f.stage->used;
        done = std::min({asked, left, p.life / cost, stackCount(p, TICKET), SWEEPS_PER_DAY - p.sweepsToday});
        done = std::max(done, 0);
    }
    // Each sweep brings what a win of the stage brings, bar the ticket that a fight gives to sweep with.
    FightRewards each = stageRewards(sandbox, p, id);
    std::erase_if(each.drops, [](const auto& drop) { return drop.first == TICKET; });
    if (done > 0) {
        changes.items(TICKET, -done);
        changes.energy(-done * cost);
        changes.gold(int64_t{done} * each.gold);
        for (auto [code, count] : each.drops) changes.items(code, done * count);
        f.stage->used += done;
        f.stage->clears += done;
        p.sweepsToday += done;
        countDailyTask(sandbox, session, DAILY_SWEEP);
        // The stage shows its attempts and clears anew, limited or not.
        changes.stage(f.kind, id);
        // Each sweep is a clear, for the tasks that count clears.
        for (int32_t k = 0; k < done; ++k) countStageClear(sandbox, session, f.kind);
        for (int32_t k = 0; k < done; ++k) gainExperience(changes, each.playerExp);
        for (HeroState& h : p.heroes) {
            if (h.isInTeam < 0 || h.isInTeam > 3) continue;
            const int32_t was = h.level;
            addHeroExp(h, done * each.heroExp, p.level);
            // A level changes the hero's figures and power: its record goes out as after a fight.
            if (h.level != was) changes.hero(h.code);
        }
    }
    changes.push();
    if (done > 0) {
        // The line-up's heroes' experience, as the summary lists it.
        FieldWriter heroes;
        int32_t n = 0;
        for (const HeroState& h : p.heroes) {
            if (h.isInTeam < 0 || h.isInTeam > 3) continue;
            heroes.i32(h.code).text(std::to_string(h.exp)).text(std::to_string(heroExpNeeded(h.level))).i16(h.level);
            ++n;
        }
        if (n > 0) session.send(wire::PACK, CMD_UPDATE_PET_EXP, FieldWriter().i8(n).raw(heroes.bytes()));
    }
    FieldWriter w;
    w.i32(SWEEPS_PER_DAY - p.sweepsToday).i32(0).i32(done);
    for (int32_t k = 0; k < done; ++k) {
        w.i32(k + 1).i32(each.heroExp).i32(each.gold).i32(each.playerExp).i32(static_cast<int32_t>(each.drops.size()));
        for (auto [code, count] : each.drops) {
            const ItemRow item = sandbox.tables.item(code);
            w.i32(code).text(item.name).i8(item.quality).i32(count).i16(item.icon);
        }
    }
    const int32_t left = f.stage ? dailyLimit(sandbox, id) - f.stage->used : 0;
    w.i32(cost).i32(left);
    session.send(wire::PLAYER, wire::FIGHT_KILL_AUTO, w);
}

// Resets a day allows: one a VIP level.
int32_t resetsPerDay(const PlayerState& p) {
    return std::max(p.vip, 0);
}

// Why a stage cannot be bought back now, empty when it can (the diamonds aside).
std::string resetRefusal(const Sandbox& sandbox, const PlayerState& p, const Found& f, int32_t id) {
    if (!f.stage || dailyLimit(sandbox, id) == NO_LIMIT) return "该关卡无需重置";
    if (f.stage->used < dailyLimit(sandbox, id)) return "挑战次数尚未用完";
    auto done = p.resetsToday.find(id);
    if ((done == p.resetsToday.end() ? 0 : done->second) >= resetsPerDay(p)) return "今日重置次数已用完";
    return {};
}

void resetStage(Sandbox& sandbox, Session& session, PlayerState& p, int32_t id) {
    Found f = findStage(p, id);
    if (const std::string why = resetRefusal(sandbox, p, f, id); !why.empty())
        return refuseAction(sandbox, session, why);
    Changes changes(sandbox, session);
    if (!changes.shortOf({.diamonds = RESET_COST}).empty()) return refuseForDiamonds(session);
    changes.charge({.diamonds = RESET_COST});
    f.stage->used = 0;
    ++p.resetsToday[id];
    changes.stage(f.kind, id);
    changes.push();
    session.send(wire::PLAYER, wire::RESET_STAGE_NUM, FieldWriter().i32(0).i32(f.stage->used));
}
}  // namespace

bool handlePlayerStages(Sandbox& sandbox, Session& session, PlayerState& p, int command, FieldReader& in) {
    switch (command) {
        case wire::GET_WORLDMAP_AWARD: {
            const int32_t chapter = in.i32();
            in.end();
            claimChest(sandbox, session, p, chapter);
            return true;
        }
        case wire::RESET_STAGE_NUM_TIP: {
            const int32_t id = in.i32();
            in.end();
            Found f = findStage(p, id);
            if (const std::string why = resetRefusal(sandbox, p, f, id); !why.empty()) {
                refuseAction(sandbox, session, why);
                return true;
            }
            auto done = p.resetsToday.find(id);
            const int32_t left = resetsPerDay(p) - (done == p.resetsToday.end() ? 0 : done->second);
            FieldWriter w;
            w.text("是否花费" + std::to_string(RESET_COST) + "钻石重置挑战次数？")
                .text("今日还可重置" + std::to_string(left) + "次");
            session.send(wire::PLAYER, wire::RESET_STAGE_NUM_TIP, w);
            return true;
        }
        case wire::RESET_STAGE_NUM: {
            const int32_t id = in.i32();
            in.end();
            resetStage(sandbox, session, p, id);
            return true;
        }
        case wire::FIGHT_KILL_AUTO: {
            const int32_t id = in.i32();
            const int32_t times = in.i32();
            in.end();
            sweep(sandbox, session, p, id, times);
            return true;
        }
        case wire::MAP_NPC_QUIT_FIGHT:
            in.end();
            p.fightStage = 0;
            eventsState(session.account).fightActivity = 0;
            session.send(wire::PLAYER, wire::MAP_NPC_QUIT_FIGHT);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
