// A fighter's career in every set-up is the hero table's, the one the hero screens show, whatever figure it wears:
// the player's heroes, the ladder's bots and the introductory fight's stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/arena/arena_messages.h"
#include "game/campaign/fight_setup_messages.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;

class FightCareers : public SandboxFrames {
  protected:
    void SetUp() override {
        if (!server.tables.loaded()) GTEST_SKIP() << "no package: run through ./test";
    }
    // The table's career of a fighter: by its code, else by the hero drawn with its figure.
    int32_t tableCareer(const FighterWire& f) const {
        if (const sandbox::HeroRow* row = server.tables.hero(f.code)) return row->career;
        const sandbox::HeroRow* row = server.tables.heroOfFigure(f.resID);
        return row ? row->career : -1;
    }
    // Each fighter's career is the table's, and its general attack the one its career fights with.
    void expectTableCareers(const std::vector<FighterWire>& fighters, const std::string& what) const {
        ASSERT_FALSE(fighters.empty()) << what;
        for (const FighterWire& f : fighters) {
            EXPECT_EQ(f.career, tableCareer(f)) << what << ": fighter " << f.code << " figure " << f.resID;
            ASSERT_FALSE(f.skills.empty()) << what;
            EXPECT_EQ(f.skills.front().id, sandbox::generalAttackOf(f.career)) << what << ": fighter " << f.code;
        }
    }
};

TEST_F(FightCareers, EverySetUpTakesItsFightersCareersFromTheHeroTable) {
    // 律政佳人, drawn as figure 101, is a warrior in the table; the fight once called it a gunner from its figure.
    const sandbox::HeroRow* lawyer = server.tables.heroOfFigure(101);
    ASSERT_TRUE(lawyer);
    EXPECT_EQ(lawyer->name, "律政佳人");
    EXPECT_EQ(lawyer->career, 2);

    request(session, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(1001));
    const StageFightSetup stage =
        readStageFightSetup(*bodyOf(sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT));
    expectTableCareers(stage.heroes, "the veteran's stage fight");

    out.clear();
    request(session, sandbox::wire::PVP, sandbox::wire::PVP_FIGHT, FieldWriter().i32(49));
    const PvpFightSetup arena = readPvpFightSetup(*bodyOf(sandbox::wire::PVP, sandbox::wire::PVP_FIGHT));
    ASSERT_FALSE(arena.waves.empty());
    expectTableCareers(arena.waves.front(), "the ladder bot's team");
    expectTableCareers(arena.heroes, "the veteran's arena side");

    out.clear();
    sandbox::PlayerModule::sendIntroFight(server, session);
    const StageFightSetup intro = readStageFightSetup(*bodyOf(sandbox::wire::LOGIN, sandbox::wire::CREATE_FIGHT));
    expectTableCareers(intro.heroes, "the introductory fight");
}

}  // namespace
