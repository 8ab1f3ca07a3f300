// Module 20: the server's rankings with the account's own line, and the all-server achievements with their finishers.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {

// Answers the ranking requests and keeps the all-server achievements of each account. The level
// and power rankings are built anew for each request from the arena's bots and the accounts with a
// role, while the two stage rankings send fixed figures. The achievements are created the first
// time an account's list is needed, whether for viewing, claiming or counting, and later calls
// work on that same stored list. A claim sets a flag in it, which allServerClaimable then reads to
// count what is still open.
constexpr int CMD_PET_RANK = 1, CMD_LEVEL_RANK = 2, CMD_MAIN_NUM_RANK = 3, CMD_SUB_NUM_RANK = 4, CMD_VIW_SERVER_AIM = 6,
              C_GET_ALLSERVER_AWARD = 7, C_GET_AllMOBAI_AWARD = 8;

// The longer stage ranking reads the first eight names, so the table must not get shorter than
// that.
const char* const BOTS[] = {"铁拳老王", "夜行者", "小雨", "丧尸猎人", "北风", "阿杰", "红狐", "大熊"};

std::vector<ServerAimState>& serverAims(Sandbox& sandbox, const std::string& account) {
    // Only a new entry is filled. An existing one keeps its collected and worshipped flags, and
    // also the player's name as it was when the list was made.
    auto [at, made] = serverAimStates(sandbox).try_emplace(account);
    if (made) {
        const std::string me = sandbox.account(account).player.name;
        at->second = {
            {.id = 1,
             .imageId = 1,
             .name = "首位30级",
             .content = "全服第一个达到30级",
             .finished = true,
             .finisher = me,
             .award1 = 11030001,
             .award2 = 10010005,
             .mine = true},
            {.id = 2,
             .imageId = 2,
             .name = "竞技之王",
             .content = "全服第一个登上竞技场第一",
             .finished = true,
             .finisher = "铁拳老王",
             .award1 = 11030001,
             .award2 = 10010005},
            {.id = 3,
             .imageId = 1,
             .name = "百战英雄",
             .content = "全服第一个拥有20名英雄",
             .award1 = 11030001,
             .award2 = 10010005},
        };
    }
    return at->second;
}

// One place of the level or power ranking: a player of the server and its figure.
struct Placed {
    std::string id, name;
    int32_t value = 0;
    bool own = false;
};

// The server's players by level or by power, the highest first: the ladder's bots, whose power is their level's
// team's as the arena shows it, and every account with a role, by its own line-up.
std::vector<Placed> serverPlayers(Sandbox& sandbox, const std::string& account, int command) {
    std::vector<Placed> all;
    for (const LadderBot& b : sandbox.arena.bots) {
        all.push_back({b.id, b.name, command == CMD_PET_RANK ? levelTeamPower(sandbox, b.level) : b.level});
    }
    for (const auto& [name, other] : sandbox.accounts()) {
        // An account left out here has no row of its own, even if it is the one asking;
        // pushRanking then sends -1 as its place.
        if (!other.hasRole || other.player.playerID.empty()) continue;
        const PlayerState& q = other.player;
        all.push_back({q.playerID, q.name, command == CMD_PET_RANK ? teamPower(sandbox, q) : q.level, name == account});
    }
    // The sort is stable, so equal figures keep the order of insertion: a bot at level 30 stands
    // before an account at level 30.
    std::ranges::stable_sort(all, [](const Placed& a, const Placed& b) { return a.value > b.value; });
    return all;
}

void pushRanking(Sandbox& sandbox, Session& session, const PlayerState& p, int command) {
    FieldWriter w;
    if (command == CMD_MAIN_NUM_RANK || command == CMD_SUB_NUM_RANK) {
        const int32_t n = command == CMD_MAIN_NUM_RANK ? 5 : 8;
        w.i32(n);
        // The figures fall by three from 120, so the fifth place has 108 and the eighth 99.
        for (int32_t i = 0; i < n; ++i) w.text("bot" + std::to_string(i)).text(BOTS[i]).i32(120 - i * 3);
        // The account is outside the stage rankings' places.
        w.i32(n + 3).i32(100).i32(40);
        session.push(wire::LIST, command, w);
        return;
    }
    constexpr size_t SHOWN = 8;
    // The whole list is kept and only the sending is cut to eight, as the account's own place may
    // lie further down.
    const std::vector<Placed> all = serverPlayers(sandbox, session.account, command);
    const size_t n = std::min(SHOWN, all.size());
    w.i32(static_cast<int32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        w.text(all[i].id).text(all[i].name);
        // The power ranking has one more text in each row, and the player's name in the own line
        // below; the level ranking has neither.
        if (command == CMD_PET_RANK) w.text("幸存者");
        w.i32(all[i].value);
    }
    // The own place among all of them; the level ranking counts only its listed places, -1 being unlisted.
    const auto own = std::ranges::find_if(all, [](const Placed& e) { return e.own; });
    const int32_t place = own == all.end() ? -1 : static_cast<int32_t>(own - all.begin()) + 1;
    // With twelve players and the account last, the power ranking sends place 12, but the level
    // ranking sends -1 because only eight are listed.
    w.i32(command == CMD_LEVEL_RANK && place > static_cast<int32_t>(n) ? -1 : place).i32(100);
    if (command == CMD_PET_RANK) w.text(p.name);
    // Taken from the player and not from the list, so the figure is right even when the account
    // has no row.
    w.i32(command == CMD_PET_RANK ? teamPower(sandbox, p) : p.level);
    session.push(wire::LIST, command, w);
}

void pushServerAims(Sandbox& sandbox, Session& session) {
    const std::vector<ServerAimState>& aims = serverAims(sandbox, session.account);
    FieldWriter w;
    w.i32(static_cast<int32_t>(aims.size()));
    for (const ServerAimState& a : aims) {
        w.i32(a.id).i32(a.imageId).text(a.name).text(a.content).flag(a.finished).flag(a.collected);
        w.text(a.finisher).i32(a.award1).i32(a.award2).flag(a.worshipped).flag(a.mine);
    }
    session.push(wire::LIST, CMD_VIW_SERVER_AIM, w);
}

}  // namespace

int32_t allServerClaimable(Sandbox& sandbox, const std::string& account) {
    int32_t n = 0;
    // A finished achievement counts once, by the flag that applies to the account: collected for
    // its own, worshipped for another's. With no flag set, the three starting entries give 2, as
    // the third is unfinished.
    for (const ServerAimState& a : serverAims(sandbox, account))
        n += a.finished && (a.mine ? !a.collected : !a.worshipped) ? 1 : 0;
    return n;
}

// The outer key is the sandbox's address, so two sandboxes alive in one process keep their lists
// apart even for equal account names.
std::map<std::string, std::vector<ServerAimState>>& serverAimStates(const Sandbox& sandbox) {
    static std::map<const Sandbox*, std::map<std::string, std::vector<ServerAimState>>> states;
    return states[&sandbox];
}

bool handleListModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case CMD_PET_RANK:
        case CMD_LEVEL_RANK:
        case CMD_MAIN_NUM_RANK:
        case CMD_SUB_NUM_RANK:
            in.end();
            pushRanking(sandbox, session, p, command);
            return true;
        case CMD_VIW_SERVER_AIM:
            in.end();
            pushServerAims(sandbox, session);
            return true;
        case C_GET_ALLSERVER_AWARD:
        case C_GET_AllMOBAI_AWARD: {
            const int32_t id = in.i32();
            in.end();
            Changes changes(sandbox, session);
            for (ServerAimState& a : serverAims(sandbox, session.account)) {
                if (a.id != id || !a.finished) continue;
                const bool collect = command == C_GET_ALLSERVER_AWARD;
                // Only the finisher collects, and only the others worship.
                bool& flag = collect ? a.collected : a.worshipped;
                // Worshipping one's own achievement or collecting another's is passed over, and so
                // is a repeated claim, so the 50 diamonds are paid once for each achievement.
                if (collect != a.mine || flag) continue;
                flag = true;
                changes.diamonds(50);
            }
            changes.push();
            // The reply goes out even when nothing was granted, as for an unknown id.
            session.push(wire::LIST, command, FieldWriter().i32(id));
            // Comes after the flag is set, so that counts read from the achievements no longer
            // include the one just claimed.
            pushAchieveCounts(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
