// The showcase stage as a player meets it: the hard stage 1-2 from the world map, whose monsters stun, charm,
// freeze, call summons and carry an aura, fought on auto on the real fight screen to its one result; afterwards
// the pool has every fight object back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/net/command_config.h"
#include "framework/pool/core_pool.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/campaign/chapter_point.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/effects/buff_tip_effect.h"
#include "game/fight/effects/crit_effect.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/far_effect.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/monster_role.h"
#include "game/fight/engine/player_role.h"
#include "game/fight/engine/timer_back.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

constexpr int FIGHT_FRAMES = 40 * 240;
constexpr int32_t LORD = 214, IMP = 215, HEALER = 216;
constexpr int GUNNER_ROLE = 103, STONE_SKIN_LOOP = 9;

class Showcase : public VeteranJourney {
  protected:
    FightManager& fight = FightManager::getInstance();
    FightView& view = FightView::getInstance();

    // From the world map's hard chapters, as a player goes: the second stage of the first chapter.
    void enterShowcase(const JourneyStart& how = {}) {
        enterAsVeteran(how);
        FightWorldMapView& map = FightWorldMapView::getInstance();
        map.open(nullptr);
        until([&] { return map.initLoadFinished; }, "the world map");
        frames(20);
        tapNode(*TestAccess::tab(map, FightWorldMapView::TYPE_FIGHT), "the hard tab");
        until([&] { return map.initLoadFinished && map.curSelectType == 1; }, "the hard map");
        until([&] { return !TestAccess::chapterTiles(map).empty(); }, "the chapter tiles");
        frames(30);
        tapNode(*TestAccess::chapterTiles(map).front(), "the first chapter");
        frames(15);
        until([&] { return TestAccess::stageTiles(map).size() > 1; }, "the stage tiles");
        tapNode(*TestAccess::stageTiles(map)[1], "the second stage");
        until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
        waitMs(300);
        tapNode(*TestAccess::fightButton(TalkUI2::getInstance()), "the board's fight button");
        until([&] { return view.initLoadFinished; }, "the fight screen");
        until([&] { return fight.fightState == FightConfig::F_START_ONE; }, "the wave", FIGHT_FRAMES);
    }
    IntelligentRole* monster(int32_t code) {
        for (const Ref<IntelligentRole>& r : fight.monsters)
            if (r->state && r->state->intellPojo && r->state->intellPojo->code == code) return r.get();
        return nullptr;
    }
    // The effects alive now, of one class.
    template <class T>
    static std::vector<T*> live() {
        std::vector<T*> found;
        for (const Ref<Effect>& e : EffectManager::getInstance().effects)
            if (auto* p = dynamic_cast<T*>(e.get()); p && !p->active) found.push_back(p);
        return found;
    }
    // Whether every pooled T is free: taking as many as the pool holds makes no new one. They go back at once.
    template <class T>
    static bool allFree() {
        CorePool& pool = CorePool::getInstance();
        const size_t held = pool.pooledCount<T>();
        std::vector<Ref<T>> taken;
        for (size_t i = 0; i < held; ++i) taken.push_back(pool.getInstanceFromPool<T>());
        const bool free = pool.pooledCount<T>() == held;
        for (const Ref<T>& t : taken) t->dispose();
        return free;
    }
    static bool allAttacksFree() {
        CorePool& pool = CorePool::getInstance();
        const size_t held = pool.attackCount();
        std::vector<Ref<Attack>> taken;
        for (size_t i = 0; i < held; ++i) taken.push_back(pool.getAttackFromPool<Attack>());
        const bool free = pool.attackCount() == held;
        for (const Ref<Attack>& t : taken) t->dispose();
        return free;
    }
    template <class Test>
    bool anyHero(Test test) {
        for (const Ref<IntelligentRole>& r : fight.owners)
            if (r->state && r->state->intellPojo && !r->state->isSummon && r->state->isAlive() && test(*r)) return true;
        return false;
    }
};

TEST_F(Showcase, MonstersStunCharmFreezeAndSummonThenTheFightGivesEverythingBack) {
    // The battlefield's cells are as wide as the visible screen, so a wider window plays another fight; the stage's
    // balance, and so the order of the falls and the win below, is that of the 960-point field.
    JourneyStart designWidth;
    designWidth.width = 960;
    designWidth.height = 640;
    enterShowcase(designWidth);
    until([&] { return fight.monsters.size() == 5; }, "five monsters", 400);
    IntelligentRole* lord = monster(LORD);
    ASSERT_TRUE(lord);
    EXPECT_GE(fight.getSummonPojos().size(), 2u) << "the set-up registers both summons";
    tapNode(FightView::getInstance().getPveHandFightState() ? *FightView::getInstance().handFightBtn
                                                            : *FightView::getInstance().autoFightBtn,
            "the auto switch");
    ASSERT_FALSE(view.getPveHandFightState());

    // The aura takes hold with the wave's skills: the lord's own attack is raised, once.
    until([&] { return !lord->state->buffRingEffect.empty(); }, "the lord's aura", 400);
    EXPECT_EQ(lord->intellPojo().phyAttackAdd, 20);

    // Each status shows at some moment of the fight; shoot the first frame of each.
    std::set<std::string> seen;
    std::vector<Handle<FighterState>> summons;
    auto look = [&] {
        auto mark = [&](const std::string& what, bool now) {
            if (now && seen.insert(what).second) shot("showcase_" + what);
        };
        mark("stun", anyHero([](IntelligentRole& r) { return r.state->getIsVertigo(); }));
        mark("charm", anyHero([&](IntelligentRole& r) {
                 const bool charmed = r.intellPojo().isBetray;
                 if (charmed) {
                     EXPECT_EQ(r.state->groupType(), FightConfig::GROUP_OTHER) << "a charmed hero fights for them";
                     EXPECT_TRUE(std::any_of(fight.betrays.begin(), fight.betrays.end(),
                                             [&](const Ref<IntelligentRole>& b) { return b.get() == &r; }));
                 }
                 return charmed;
             }));
        mark("freeze", anyHero([](IntelligentRole& r) { return r.state->getIsFreeze(); }));
        if (lord->state && lord->state->isAlive())
            for (const Ref<FighterState>& s : lord->state->summonList)
                if (std::none_of(summons.begin(), summons.end(), [&](auto& h) { return h.get() == s.get(); }))
                    summons.emplace_back(s.get());
        mark("summon", summons.size() >= 2);
        return seen.size() == 4;
    };
    until(look, "stun, charm, freeze and two summons", 40 * 60);
    EXPECT_GE(CorePool::getInstance().pooledCount<MonsterRole>(), 6u) << "four monsters and two summons";
    for (const Handle<FighterState>& s : summons) {
        ASSERT_TRUE(s.get());
        EXPECT_EQ(s.get()->intellPojo->code, IMP);
        EXPECT_TRUE(s.get()->isSummon);
    }

    // The summons die with their summoner: in the frame the lord falls, none of its summons stands. The line-up,
    // fighting by its heroes' table careers, may clear the imps first; Summons.SummonsDieWithTheirSummoner... shows
    // the rule with a summon standing.
    std::vector<Handle<FighterState>> standing;
    until(
        [&] {
            if (!lord->state || !lord->state->isAlive()) return true;
            standing.clear();
            for (const Ref<FighterState>& s : lord->state->summonList)
                if (s && s->isAlive()) standing.emplace_back(s.get());
            return false;
        },
        "the lord's fall", FIGHT_FRAMES);
    for (const Handle<FighterState>& s : standing) {
        if (FighterState* summon = s.get()) {
            EXPECT_FALSE(summon->isAlive()) << "a summon outlived its summoner";
        }
    }
    shot("showcase_lord_down");

    const sandbox::Request& award =
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
    sandbox::FieldReader in(award.fields);
    EXPECT_EQ(in.i32(), sandbox::SHOWCASE_STAGE);
    EXPECT_EQ(in.i8(), FightConfig::F_RESULT_SUCCSESS);
    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    frames(5);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD), 1);

    // Nothing of the fight stays taken: fighters, buffs, their queue records, timers, attacks and effects. (The
    // fight screen's end also lets the pool forget what is free, so what it still lists is what is taken.)
    EXPECT_TRUE(allFree<PlayerRole>());
    EXPECT_TRUE(allFree<MonsterRole>());
    EXPECT_TRUE(allFree<BuffEffect>());
    EXPECT_TRUE(allFree<BuffEffQueuePojo>());
    EXPECT_TRUE(allFree<BuffTipPojo>());
    EXPECT_TRUE(allFree<BuffConditionPojo>());
    EXPECT_TRUE(allFree<TimerBack>());
    EXPECT_TRUE(allAttacksFree());
    EXPECT_EQ(TestAccess::liveCount(EffectManager::getInstance()), 0);
    EXPECT_TRUE(fight.allRoles.empty());
    EXPECT_TRUE(fight.getSummonPojos().empty());
}

TEST_F(Showcase, TheGunnersShotsFlyAndEveryKindOfNumberAndTextRises) {
    enterShowcase();
    until([&] { return fight.monsters.size() == 5; }, "five monsters", 400);
    tapNode(FightView::getInstance().getPveHandFightState() ? *FightView::getInstance().handFightBtn
                                                            : *FightView::getInstance().autoFightBtn,
            "the auto switch");
    FighterState* gunner = nullptr;
    for (const Ref<IntelligentRole>& r : fight.owners)
        if (r->intellPojo().resID == GUNNER_ROLE) gunner = r->state.get();
    ASSERT_TRUE(gunner) << "the line-up's gunner";
    IntelligentRole* healer = monster(HEALER);
    ASSERT_TRUE(healer);
    FighterState* healerState = healer->state.get();

    std::set<std::string> seen;
    std::map<std::string, int> shootIn;  // a shot in flight is taken a few frames after its first sight
    bool loopWhileImmune = false;
    // A float is shot once it has grown in and holds, at its full size and opacity, as it is meant to be read.
    auto holding = [](const RisingTextEffect& e) { return e.state == 2 && e.alphaRate > 0.99; };
    auto look = [&] {
        for (auto it = shootIn.begin(); it != shootIn.end();) {
            if (--it->second > 0) {
                ++it;
                continue;
            }
            shot("ranged_" + it->first);
            it = shootIn.erase(it);
        }
        auto mark = [&](const std::string& what, bool now, int delay = 1) {
            if (now && seen.insert(what).second) shootIn[what] = delay;
        };
        bool projectile = false, damage = false, dodge = false, heal = false, immunity = false, loop = false;
        bool critical = false;
        for (FarEffect* e : live<FarEffect>()) projectile |= e->fromTarget.get() == gunner;
        for (MissLifeEffect* e : live<MissLifeEffect>()) {
            if (!holding(*e)) continue;
            damage |= e->value < 0;
            dodge |= e->value == 0;
            heal |= e->value > 0;
        }
        for (CritEffect* e : live<CritEffect>()) critical |= holding(*e);
        // "物理免疫": four glyphs in the second text style, over the healer whose skin has turned to stone.
        for (BuffTipEffect* e : live<BuffTipEffect>())
            immunity |=
                holding(*e) && e->fromTarget.get() == healerState && e->effectType == 1 && e->images.size() == 4;
        for (Effect* e : live<Effect>())
            loop |= e->isLoop && e->id == STONE_SKIN_LOOP && e->fromTarget.get() == healerState;
        const bool immune = healerState->isAlive() && healerState->getIsImmune() == 1;

        if (immune && loop) loopWhileImmune = true;
        // The stone skin's loop plays exactly while its buff runs.
        if (!immune && healerState->isAlive()) {
            EXPECT_FALSE(loop) << "the loop outlived its buff";
        }
        mark("projectile", projectile, 5);
        mark("damage", damage);
        mark("critical", critical);
        mark("dodge", dodge);
        mark("healing", heal);
        mark("immunity", immunity);
        return seen.size() == 6 && shootIn.empty() && loopWhileImmune;
    };
    until(look, "shots, damage, critical, dodge, healing and immunity, and the stone skin's loop", 40 * 120);

    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
    until([] { return FightAccountView::getInstance().initLoadFinished; }, "the result screen");
    EXPECT_EQ(TestAccess::liveCount(EffectManager::getInstance()), 0) << "no effect is left after the fight";
    EXPECT_TRUE(allFree<Effect>());
    EXPECT_TRUE(allFree<FarEffect>());
    EXPECT_TRUE(allFree<MissLifeEffect>());
    EXPECT_TRUE(allFree<BuffTipEffect>());
}

}  // namespace
