/*
 * Checks what differs between a hero and a monster in the fight: class and facing, hit reaction,
 * reports to the hero bar, counted skill releases, death while frozen and dropped icons. The tests
 * place fighters on an otherwise idle field, call one step of their behaviour directly and read
 * the result from the fighter or from a host that records the calls it gets. Time moves when a
 * test steps the fighters or the counts manager itself. The drop tests add fighters that carry
 * icons, which the counts manager then moves to the chest.
 */
#include "framework/tween/scale_center_back_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/drop_item.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "target_fixture.h"

#include <memory>

namespace {

// Stands in for the fight screen. Calls are kept in order, so a test can check that one came, came
// once or did not come; fight results are ignored.
struct BarHost : FightHost {
    std::vector<int> dead;
    std::vector<std::pair<bool, int>> skillStates;
    std::vector<int> selected;
    int chest = 0;
    void setDieShow(IntelligentRole& f) override { dead.push_back(f.id); }
    void setCurSelSkillState(bool ready, IntelligentRole& f) override { skillStates.emplace_back(ready, f.id); }
    void setSelectRole(int index) override { selected.push_back(index); }
    void addChestCount() override { ++chest; }
    void sendFightResult(const FightResultReport&) override {}
};

class Sides : public Field {
  protected:
    BarHost host;
    void SetUp() override {
        Field::SetUp();
        fm.host = &host;
    }
    void TearDown() override {
        Field::TearDown();
        // The host is a member of this fixture and is destroyed with it, so the manager must not
        // keep its address. It is cleared after the base teardown, which may still run with the
        // host in place.
        fm.host = nullptr;
    }
    static Ref<SkillPojo> skillOf(int kind) {
        Ref<SkillPojo> s = makeRef<SkillPojo>();
        // An object from makeRef is marked as in use by hand here; active = true is the mark of a
        // free pooled object.
        s->active = false;
        s->type = kind;
        s->maxSkillCD = 1000;
        return s;
    }
    // Steps the fighters alone, as the controller's loop does.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            // A copy, because an update may change allRoles while the loop walks it; the copied
            // references also keep a removed fighter alive until the pass is over.
            RoleList all = fm.allRoles;
            for (const Ref<IntelligentRole>& r : all) r->update();
            FightCountsManager::getInstance().update();
        }
    }
};

TEST_F(Sides, EachSideIsItsOwnClassAndFacesTheOther) {
    IntelligentRole& hero = stand(true, 700, 315);
    IntelligentRole& monster = stand(false, 300, 315);
    EXPECT_NE(dynamic_cast<PlayerRole*>(&hero), nullptr);
    EXPECT_NE(dynamic_cast<MonsterRole*>(&monster), nullptr);
    // The hero stands at x 700, to the right of the monster at 300, so facing each other means
    // left for the hero and right for the monster.
    EXPECT_EQ(hero.getDirect(), Util::L);
    EXPECT_EQ(monster.getDirect(), Util::R);
    EXPECT_TRUE(monster.state->isOnlyFront);
    EXPECT_EQ(hero.side(), FightConfig::GROUP_OWN);
    EXPECT_EQ(monster.side(), FightConfig::GROUP_OTHER);
}

TEST_F(Sides, AHeroTakesItsHitReactionOnlyWhenStanding) {
    struct Case {
        bool own;
        bool running;
        int action;  // after the hit
    } cases[] = {
        {true, false, Role::ISATTACK},
        {true, true, Role::RUN},
        {false, false, Role::ISATTACK},
        {false, true, Role::ISATTACK},
    };
    for (const Case& c : cases) {
        IntelligentRole& r = stand(c.own, 500, 315);
        // Sending the fighter to a far point makes it count as not arrived, which is what running
        // means in this table.
        if (c.running) r.setTargetPos(100, 315);
        r.state->playIsAttackAction();
        // Only the row of a running hero expects isArrived to stay false; a running monster is
        // stopped, so it counts as arrived even though it is far from its target point.
        EXPECT_EQ(r.action, c.action) << c.own << c.running;
        // A hero on its way keeps walking; a monster stops for the reaction.
        EXPECT_EQ(r.isArrived, !(c.own && c.running)) << c.own << c.running;
    }
}

TEST_F(Sides, TheHeroBarLearnsOfAReadySkillAndOfTheDeathOnce) {
    IntelligentRole& hero = stand(true, 700, 315);
    IntelligentRole& monster = stand(false, 300, 315);
    hero.intellPojo().curIsKillSkill = skillOf(SkillPojo::SKILL_ISKILL);
    monster.intellPojo().curIsKillSkill = skillOf(SkillPojo::SKILL_ISKILL);
    // One cooldown update must use up these 25 and report the skill as ready. The monster's update
    // right after it must add no second report.
    hero.intellPojo().curIsKillSkill->curSkillCD = 25;
    hero.updateSkillCD();
    monster.updateSkillCD();
    ASSERT_EQ(host.skillStates.size(), 1u);
    EXPECT_EQ(host.skillStates[0], std::make_pair(true, hero.id));

    hero.setSelActiveSkillState();
    EXPECT_EQ(host.skillStates.back(), std::make_pair(false, hero.id));

    hero.intellPojo().setCurLife(0);
    hero.setDie();
    steps(2);
    // The end of the death action comes after the death itself was handled, and must not report
    // the hero a second time.
    hero.playOverDied();
    EXPECT_EQ(host.dead, std::vector<int>{hero.id});
    // The bar shows heroes, so the count stays at the one hero although a monster has now fallen
    // too.
    monster.setDie();
    steps(2);
    EXPECT_EQ(host.dead.size(), 1u);
}

TEST_F(Sides, SelectingAHeroBouncesItAndTellsTheScreen) {
    stand(true, 700, 315);
    IntelligentRole& second = stand(true, 700, 460);
    auto& hero = static_cast<PlayerRole&>(second);
    hero.setSelectMe();
    // The index is the hero's place in the line-up counted from zero, so the second hero placed
    // gives 1.
    EXPECT_EQ(host.selected, std::vector<int>{1});
    ASSERT_TRUE(hero.scaleController);
    EXPECT_EQ(hero.scaleController->state, 1);
    steps(1);
    EXPECT_GT(hero.scaleX(), 1);
    // The bounce grows past 1.2 and shrinks back to rest.
    steps(20);
    EXPECT_EQ(hero.scaleController->state, 0);
    // An exact comparison: the bounce must end on the resting scale itself, with no remainder from
    // the steps left on the hero.
    EXPECT_EQ(hero.scaleX(), 1);
}

TEST_F(Sides, ReleasesCountByTheCastersCodeAndTheSkillKind) {
    IntelligentRole& hero = stand(true, 700, 315, 77);
    const struct {
        int kind;
        int general;
        int active;
    } cases[] = {
        {SkillPojo::SKILL_GENERAL, 1, 0},
        {SkillPojo::SKILL_ISKILL, 0, 1},
        {SkillPojo::SKILL_DEACTIVE, 0, 0},
    };
    for (const auto& c : cases) {
        // Fresh records for each row, so the expected counts do not add up over the loop. Code 77
        // is the caster's; 78 belongs to nobody here and must stay at zero.
        std::vector<AttackRecord> records{AttackRecord{.code = 77}, AttackRecord{.code = 78}};
        Ref<Attack> attack = makeRef<Attack>();
        Ref<SkillPojo> released = skillOf(c.kind);
        attack->createAttack(hero.state.get(), nullptr, released);
        hero.dealAttackCore(*attack, records);
        EXPECT_EQ(records[0].GeneralSkillNum, c.general) << c.kind;
        EXPECT_EQ(records[0].IsKillSkillNum, c.active) << c.kind;
        EXPECT_EQ(records[1].GeneralSkillNum + records[1].IsKillSkillNum, 0) << c.kind;
        attack->dispose();
    }
}

TEST_F(Sides, AFrozenFighterAtNoLifeEndsItsBuffsAndFalls) {
    IntelligentRole& caster = stand(true, 700, 315);
    IntelligentRole& monster = stand(false, 300, 315);
    Ref<EffectPojo> ice = makeRef<EffectPojo>();
    ice->active = false;
    ice->type = FightConfig::ATT_ICE_EFFECT;
    // Far longer than the single update below, so the buff cannot have run out by itself: its end
    // must come from the death.
    ice->lastTime = 10000;
    ice->attackRate = 1000;
    Ref<SkillPojo> from = skillOf(SkillPojo::SKILL_ISKILL);
    Ref<BuffEffect> buff = makeRef<BuffEffect>();
    buff->active = false;
    buff->skill = from;
    buff->init(*caster.state, *monster.state, *ice);
    ASSERT_TRUE(monster.state->getIsFreeze());
    // Below zero on purpose: the update must also bring the life back to 0, and must do so
    // although the fighter is frozen.
    monster.intellPojo().setCurLife(-5);
    monster.update();
    EXPECT_TRUE(monster.state->buffEffect.empty());
    EXPECT_FALSE(monster.state->getIsFreeze());
    EXPECT_EQ(monster.intellPojo().curLife(), 0);
    EXPECT_EQ(monster.action, Role::DIE);
}

class Drops : public Sides {
  protected:
    IntelligentRole& carrier(int icons, bool own = false) {
        IntelligentRole& r = stand(own, 300, 315);
        IntelligentPojo& p = r.intellPojo();
        p.width = 60;
        p.height = 100;
        for (int i = 0; i < icons; ++i) {
            Ref<DropItem> d = makeRef<DropItem>();
            d->imageID = 5;
            d->num = 1;
            p.dropItems.push_back(d);
        }
        // The manager moves the icons of the fighters it knows, so the carrier has to be added
        // before its fall for the icons to travel.
        FightCountsManager::getInstance().addPojo(r.state->intellPojo);
        return r;
    }
};

TEST_F(Drops, AFallingMonsterShowsItsIconsOnceAndEachReachesTheChest) {
    IntelligentRole& monster = carrier(3);
    monster.setDie();
    EXPECT_TRUE(monster.isChest);
    for (const Ref<DropItem>& d : monster.intellPojo().dropItems) {
        // The icons are spread over the carrier's width of 60 around its x of 300, so x runs from
        // 270 up to but not including 330.
        EXPECT_GE(d->x(), 270);
        EXPECT_LT(d->x(), 330);
        // From the carrier's y of 315, its height of 100 takes the icon to the head and 100 more
        // lifts it above: 115.
        EXPECT_EQ(d->this_y, 315 - 100 - 100);
        ASSERT_TRUE(d->imageBit);
        EXPECT_DOUBLE_EQ(d->imageBit->scaleX(), 0.8);
    }
    // 200 ms up, then 1000 ms and the sway to the chest: the counter counts icons.
    FightCountsManager::getInstance().update();
    EXPECT_EQ(host.chest, 0);
    for (int i = 0; i < 80; ++i) FightCountsManager::getInstance().update();
    EXPECT_EQ(host.chest, 3);
    // A second fall shows nothing again.
    monster.setDie();
    // As many updates as the first fall needed to bring its icons in, so a second set would have
    // reached the chest by now.
    for (int i = 0; i < 80; ++i) FightCountsManager::getInstance().update();
    EXPECT_EQ(host.chest, 3);
}

TEST_F(Drops, ASummonAndAnyFighterOfAPvpFightShowNone) {
    IntelligentRole& summon = carrier(2);
    // Set before the fall, since setDie is where the icons are shown or held back.
    summon.state->isSummon = true;
    summon.setDie();
    host.isDuplicate = FightConfig::PVP;
    IntelligentRole& pvp = carrier(2);
    pvp.setDie();
    // One run serves both falls: icons of either the summon or the PVP monster would raise the
    // same chest counter.
    for (int i = 0; i < 80; ++i) FightCountsManager::getInstance().update();
    EXPECT_EQ(host.chest, 0);
    EXPECT_FALSE(pvp.isChest);
    host.isDuplicate = FightConfig::PVE;
}

}  // namespace
