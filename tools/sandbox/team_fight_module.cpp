// Module 22, team fights: no control starts one, so a test pushes its first wave. Each wave report brings the next
// wave or, after the last or a lost one, the result; the result's OK asks for the team, and the map follows.
#include <map>

#include "sandbox/modules.h"

namespace sandbox {

namespace {
const FightRewards TEAM_REWARDS{.gold = 600, .playerExp = 30, .heroExp = 120, .drops = {}};
constexpr int32_t POINT_ID = 5001;
constexpr int32_t MAP_INDEX = 2;
constexpr int32_t WAVE_SECONDS = 90;

struct TeamFight {
    int32_t waves = 0;
    int32_t wave = 0;
};
std::map<std::string, TeamFight>& fights() {
    static std::map<std::string, TeamFight> byAccount;
    return byAccount;
}

PlayerState& stateOf(Sandbox& sandbox, Session& session) {
    return sandbox.account(session.account).player;
}

void writeWave(FieldWriter& w, const Sandbox& sandbox, const PlayerState* p, int32_t wave, int32_t waves) {
    // The first wave's own limits follow and replace these.
    w.i32(wave).i32(waves).i16(0).i32(wave == 1 ? WAVE_SECONDS / 2 : WAVE_SECONDS).i32(1).i32(0);
    if (wave == 1 && p) {
        w.i32(POINT_ID).i16(MAP_INDEX).i32(WAVE_SECONDS).i32(1).i32(0);
        w.i8(0);  // no badges
        writeLineUpFighters(w, sandbox, *p);
        w.i32(0);  // role resources
        w.i32(0);  // skill-effect resources
    }
    writeZombieWave(w, wave, wave == waves);
}
}  // namespace

void pushTeamFight(Sandbox& sandbox, int waves) {
    for (const auto& [name, account] : sandbox.accounts()) {
        if (!account.hasRole) continue;
        fights()[name] = {.waves = waves, .wave = 1};
        FieldWriter w;
        writeWave(w, sandbox, &account.player, 1, waves);
        // Every session sees it; tests run one.
        sandbox.pushToAll(wire::TEAM, wire::CMD_TEAM_FIGHT_START, w);
        return;
    }
}

bool handleTeamFightModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_TEAM_FIGHT_END: {
            const bool won = in.flag();
            in.i32();  // own life
            const int32_t monsters = in.i8();
            for (int32_t i = 0; i < monsters; ++i) {
                in.i32();
                in.i32();
            }
            in.end();
            TeamFight& fight = fights()[session.account];
            if (won && fight.wave > 0 && fight.wave < fight.waves) {
                fight.wave += 1;
                FieldWriter w;
                writeWave(w, sandbox, nullptr, fight.wave, fight.waves);
                session.send(wire::TEAM, wire::CMD_TEAM_FIGHT_START, w);
                return true;
            }
            // Only the last wave of a fight under way wins it; a result with none under way pays nothing.
            const bool wonAll = won && fight.waves > 0 && fight.wave == fight.waves;
            fight = {};
            FieldWriter w;
            writeFightResultBlock(w, sandbox, session, stateOf(sandbox, session), wonAll, wonAll ? 3 : 0, TEAM_REWARDS);
            session.send(wire::TEAM, wire::CMD_TEAM_FIGHT_END, w);
            return true;
        }
        case wire::CMD_TEAM_INFO:
            in.end();
            session.send(wire::TEAM, wire::CMD_TEAM_INFO);
            session.send(wire::PLAYER, wire::GOTOHOME);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
