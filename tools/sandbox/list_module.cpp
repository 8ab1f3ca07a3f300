// Module 20: three bot rankings with the account's own line, and the all-server achievements with their finishers.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {

constexpr int CMD_PET_RANK = 1, CMD_LEVEL_RANK = 2, CMD_MAIN_NUM_RANK = 3, CMD_SUB_NUM_RANK = 4, CMD_VIW_SERVER_AIM = 6,
              C_GET_ALLSERVER_AWARD = 7, C_GET_AllMOBAI_AWARD = 8;

const char* const BOTS[] = {"铁拳老王", "夜行者", "小雨", "丧尸猎人", "北风", "阿杰", "红狐", "大熊"};

std::vector<ServerAimState>& serverAims(Sandbox& sandbox, const std::string& account) {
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

void pushRanking(const Sandbox& sandbox, Session& session, const PlayerState& p, int command) {
    FieldWriter w;
    const int32_t n = command == CMD_MAIN_NUM_RANK ? 5 : 8;
    w.i32(n);
    for (int32_t i = 0; i < n; ++i) {
        w.text("bot" + std::to_string(i)).text(BOTS[i]);
        if (command == CMD_PET_RANK) w.text("幸存者");
        const int32_t base = command == CMD_PET_RANK ? 90000 : command == CMD_LEVEL_RANK ? 60 : 120;
        w.i32(base - i * (command == CMD_PET_RANK ? 5000 : 3));
    }
    // The account is outside the level ranking's places and inside the others.
    if (command == CMD_LEVEL_RANK) {
        w.i32(-1).i32(100);
    } else {
        w.i32(n + 3).i32(100);
    }
    if (command == CMD_PET_RANK) w.text(p.name);
    w.i32(command == CMD_PET_RANK ? teamPower(sandbox, p) : command == CMD_LEVEL_RANK ? p.level : 40);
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
    for (const ServerAimState& a : serverAims(sandbox, account))
        n += a.finished && (a.mine ? !a.collected : !a.worshipped) ? 1 : 0;
    return n;
}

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
                if (collect != a.mine || flag) continue;
                flag = true;
                changes.diamonds(50);
            }
            changes.push();
            session.push(wire::LIST, command, FieldWriter().i32(id));
            pushAchieveCounts(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
