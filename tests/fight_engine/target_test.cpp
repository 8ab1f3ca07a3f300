/*
 * Checks the geometry of the battlefield and the searches that pick targets on it. The first tests
 * pin lanes, cells and screen limits; the others stand fighters by hand and ask the manager for a
 * single target, an area of targets or a collision. Fighters are appended to their side's list and
 * the searches walk it from the end, so the one stood last is offered first, and the order of the
 * stand calls decides ties. Positions are chosen around the grid top at 230 and lanes 101 high, so
 * moving a fighter by a few pixels can put it in another lane.
 */
#include "target_fixture.h"

#include "framework/widgets/util.h"
#include "game/fight/engine/buff_effect.h"

#include <set>

namespace {

// The lane is (y - 230) / 101 without its fraction. For 431 this is 201 / 101, so lane 1, and for
// 432 it is 202 / 101, so lane 2. Truncation toward zero also puts values just above the grid into
// lane 0: 130 gives -100 / 101, which becomes 0, and -1 starts at 129. The function does not limit
// its result, as 533 gives lane 3, below the three lanes of the grid.
TEST(Lanes, ALaneIsTheOffsetFromTheGridTopTruncatedTowardZero) {
    const struct {
        double y;
        int lane;
    } cases[] = {{129, -1}, {130, 0}, {200, 0}, {300.9, 0}, {330, 0}, {331, 1}, {431, 1}, {432, 2}, {532, 2}, {533, 3}};
    for (const auto& c : cases) EXPECT_EQ(Grid::laneOf(c.y), c.lane) << c.y;
    EXPECT_TRUE(Grid::checkIsSameLine(130, 330));
    EXPECT_FALSE(Grid::checkIsSameLine(330, 331));
}

// The grid is six columns wide and centred on a 960 wide stage. With left at -88 the visible width
// is 960 + 176 = 1136, so a column is 189 and the grid 1134, starting at (960 - 1134) / 2 = -87.
// The offset is that start plus 60, the owner line is the right edge at 1047, and the inner line
// is half a column further in, 1047 - 94 = 953.
TEST(Geometry, TheGridFollowsTheVisibleWidth) {
    const struct {
        int left, gw, boundX, boundW, offset, line, inner;
    } cases[] = {{0, 160, 0, 960, 60, 960, 880}, {-88, 189, -87, 1134, -27, 1047, 953}};
    for (const auto& c : cases) {
        AppConfig::App_LEFT = c.left;
        FightConfig::initGridPos();
        EXPECT_EQ(Grid::GW, c.gw);
        EXPECT_EQ(Grid::BOUND.x, c.boundX);
        EXPECT_EQ(Grid::BOUND.y, 230);
        EXPECT_EQ(Grid::BOUND.width, c.boundW);
        EXPECT_EQ(Grid::BOUND.height, 303);
        EXPECT_EQ(Grid::BOUND_OFFSETX, c.offset);
        EXPECT_EQ(FightManager::OWNER_LINEX, c.line);
        EXPECT_EQ(FightManager::OWNER_LINEX_INNER, c.inner);
    }
    // The grid values are static and this test has no fixture to reset them, so the default width
    // is put back for whatever runs next.
    AppConfig::App_LEFT = 0;
    FightConfig::initGridPos();
}

// The x test leaves out 60 and takes in 960. getInScreenPosx uses another range, 60 to 880, and
// drops the fraction, so its lower limit of 60 is a position that isInScreen rejects.
TEST_F(Field, ThePlayfieldIsOpenOnTheLeftAndAboveTwo) {
    EXPECT_FALSE(FightManager::isInScreen(60, 300));
    EXPECT_TRUE(FightManager::isInScreen(61, 300));
    EXPECT_TRUE(FightManager::isInScreen(960, 300));
    EXPECT_FALSE(FightManager::isInScreen(961, 300));
    EXPECT_FALSE(FightManager::isInScreen(500, 2));
    EXPECT_EQ(FightManager::getInScreenPosx(55), 60);
    EXPECT_EQ(FightManager::getInScreenPosx(900), 880);
    EXPECT_EQ(FightManager::getInScreenPosx(300.7), 300);
}

TEST_F(Field, CellsAndTheirEdges) {
    Grid& grid = Grid::getInstance();
    // x = CENTERX lies in own-side column 0, yet counts as the other half.
    EXPECT_EQ(grid.getGridNumByPos(480, 300), 0);
    EXPECT_EQ(Grid::getGridGroupByPos(480, 300), FightConfig::GROUP_OTHER);
    // Columns are counted outward from the centre: (480 - 100) / 160 gives 2, and (440 - 230) /
    // 101 gives lane 2.
    EXPECT_EQ(grid.getGridNumByPos(100, 440), 8);  // other side, column 2, lane 2
    // The flag chooses the lane edge to measure to: 300 is 70 below the top of lane 0 at 230 and
    // 31 above its end at 331.
    EXPECT_EQ(grid.getGridDis(480, 300, false), 70);
    EXPECT_EQ(grid.getGridDis(479, 300, false), 70);
    EXPECT_EQ(grid.getGridDis(480, 300, true), 31);
    // One pixel above the grid there is no cell, although laneOf would still give 0 for 229.
    // Callers have to check for -1 and -10000 before they use the results.
    EXPECT_EQ(grid.getGridNumByPos(480, 229), -1);
    EXPECT_EQ(grid.getGridDis(480, 229, false), -10000);
}

// The sides have different rows: 5 exists for the other side, while 4 is already missing for the
// own side. A number without a row gives an empty result, not a default position.
TEST_F(Field, FormationRowsByTableAndSide) {
    EXPECT_EQ(FightConfig::getPosByGridNum(1, FightConfig::GROUP_OWN)->standX, 688);
    EXPECT_EQ(FightConfig::getPosByGridNum(5, FightConfig::GROUP_OTHER)->entryX, -234);  // PVE monsters
    EXPECT_FALSE(FightConfig::getPosByGridNum(4, FightConfig::GROUP_OWN));
    EXPECT_FALSE(FightConfig::getPosByGridNum(6, FightConfig::GROUP_OTHER));
    EXPECT_FALSE(FightConfig::getPosByGridNum(0, 2));
}

// The far enemy is 400 away but shares lane 0 with the hero, and the near one is in lane 1 because
// (350 - 230) / 101 is 1. Distance is compared only after the lane has been settled. The last
// argument set to true keeps the search in the seeker's lane.
TEST_F(Field, TheOwnLaneWinsOverANearerEnemyElsewhere) {
    IntelligentRole& hero = stand(true, 700, 300);
    IntelligentRole& far = stand(false, 300, 310);
    stand(false, 700, 350);  // 50 away, lane 1
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, false), far.state.get());
    // Nobody in range in the lane: the other lanes are looked at when the caller allows them.
    IntelligentRole& near = *fm.monsters[1];
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 60, false), near.state.get());
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 60, true), nullptr);
}

// The distances 99.8 and 99.6 both become 99 before they are compared, and an equal distance does
// not replace the candidate already held.
TEST_F(Field, EqualTruncatedDistancesGiveTheOneOfferedFirst) {
    IntelligentRole& hero = stand(true, 700, 300);
    stand(false, 600.2, 300);
    IntelligentRole& last = stand(false, 600.4, 300);
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true), last.state.get());
}

// With a career priority the distance counts the other way round: of the two fighters of career 4,
// the one 300 away is taken and not the one 50 away.
TEST_F(Field, CareerPriorityTakesTheFarthestMatch) {
    IntelligentRole& hero = stand(true, 700, 300);
    stand(false, 600, 300, 0, 2);
    IntelligentRole& farMatch = stand(false, 400, 300, 0, 4);
    stand(false, 650, 300, 0, 4);
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true, false, true, SkillPojo::PRIORITY_TYPE_CARRER, 4),
              farMatch.state.get());
    // No match: the first candidate offered (the end of the list).
    IntelligentRole& first = *fm.monsters.back();
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true, false, true, SkillPojo::PRIORITY_TYPE_CARRER, 8),
              first.state.get());
}

// Ratios in the order offered are 0.5, 0.2 and 0.2. The low search moves to the second and stays
// there, since an equal ratio does not replace it. The high search keeps the first.
TEST_F(Field, LifePriorityTakesTheLowestRatioFirstOfferedOnTies) {
    IntelligentRole& hero = stand(true, 700, 300);
    stand(false, 600, 300, 0, 2, 20);                         // offered third
    IntelligentRole& tie = stand(false, 610, 300, 0, 2, 20);  // offered second
    stand(false, 620, 300, 0, 2, 50);                         // offered first
    EXPECT_EQ(
        fm.findAttackTarOther(*hero.state, 1000, true, false, true, SkillPojo::PRIORITY_TYPE_LIFE, SkillPojo::LIFE_LOW),
        tie.state.get());
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true, false, true, SkillPojo::PRIORITY_TYPE_LIFE,
                                    SkillPojo::LIFE_HIGH),
              fm.monsters[2]->state.get());
}

TEST_F(Field, ACharmedFighterIsFoundByItsCurrentSideFirst) {
    IntelligentRole& hero = stand(true, 700, 300);
    IntelligentRole& low = stand(false, 600, 300, 0, 2, 10);
    // Stood on the own side and then charmed, so its current side differs from the one it was
    // placed on.
    IntelligentRole& charmed = stand(true, 650, 300, 0, 2, 90);
    charmed.state->setIsBetray(true);
    ASSERT_EQ(charmed.side(), FightConfig::GROUP_OTHER);
    ASSERT_EQ(fm.betrays.size(), 1u);
    // The charmed fighter wins with 90 life against 10, so the life priority does not compare it
    // with the regular enemies: a match among the charmed ends the search.
    EXPECT_EQ(
        fm.findAttackTarOther(*hero.state, 1000, true, false, true, SkillPojo::PRIORITY_TYPE_LIFE, SkillPojo::LIFE_LOW),
        charmed.state.get());
    (void)low;
    // The charmed seeker finds its former allies as enemies.
    EXPECT_EQ(fm.findAttackTarOther(*charmed.state, 1000, true), hero.state.get());
    // Any lane: the first candidate that is not on the seeker's side, not the charmed ally.
    EXPECT_EQ(fm.checkHasEnemyPVEAllLine(FightConfig::GROUP_OWN, *hero.state), charmed.state.get());
    EXPECT_EQ(fm.checkHasEnemyPVEAllLine(FightConfig::GROUP_OTHER, *charmed.state), hero.state.get());
}

// Fighters are added one at a time, so each result can be put down to one test. The hidden one and
// the one at x 50, outside the playfield, are both within range and lane, and neither is found.
TEST_F(Field, TheCandidateTestsOfASearch) {
    IntelligentRole& hero = stand(true, 500, 300);
    IntelligentRole& hidden = stand(false, 490, 300);
    hidden.state->isHideSelf = true;
    IntelligentRole& offField = stand(false, 50, 300);
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true), nullptr);
    (void)offField;
    IntelligentRole& behind = stand(false, 450, 300);
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 1000, true, true), nullptr);     // forward only
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 50, true), behind.state.get());  // range inclusive
    EXPECT_EQ(fm.findAttackTarOther(*hero.state, 49, true), nullptr);
    // The own-side search has a flag that lets the seeker find itself; with nobody else on its
    // side, the flag alone decides the result.
    EXPECT_EQ(fm.findAttackTarOwner(*hero.state, 10, true, false, true), hero.state.get());
    EXPECT_EQ(fm.findAttackTarOwner(*hero.state, 10, true, false, false), nullptr);
}

// The five fighters at 400 to 440 lie within 50 of the centre at 420. The count is an upper limit:
// 9 still gives five, and 0 gives none.
TEST_F(Field, AreasCollectAShuffledCount) {
    IntelligentRole& hero = stand(true, 700, 300);
    for (int i = 0; i < 5; ++i) stand(false, 400 + i * 10, 300);
    stand(false, 100, 300);  // outside
    auto area = [&](int count) {
        return fm.getAreaTargetsNoTar(FightConfig::GROUP_OTHER, 50, 50, count, false, *hero.state, 420, 300,
                                      BuffEffect::B_ENEMY, SkillPojo::TARGET_TAR_OHTER, -1, -1);
    };
    FighterList three = area(3);
    EXPECT_EQ(three.size(), 3u);
    // A set drops repeats, so a size of 3 shows that no fighter was picked twice.
    EXPECT_EQ(std::set<FighterState*>({three[0].get(), three[1].get(), three[2].get()}).size(), 3u);
    EXPECT_EQ(area(9).size(), 5u);
    EXPECT_TRUE(area(0).empty());
    std::set<FighterState*> firsts;
    // One shuffle may leave the order as it was, so thirty are drawn; the fixture seeds the
    // generator, which makes the outcome the same on each run.
    for (int i = 0; i < 30; ++i) firsts.insert(area(5).front().get());
    EXPECT_GT(firsts.size(), 1u);  // the order is shuffled
    EXPECT_TRUE(fm.getAreaTargetsNoTar(FightConfig::GROUP_OTHER, 50, 50, 5, false, *hero.state, 420, 300, 7,
                                       SkillPojo::TARGET_TAR_OHTER, -1, -1)
                    .empty());  // not an effect kind
}

// Forward is measured from the reference point at 600 and not from the caster. Facing left, the
// fighter at 560 is ahead; the one at 640 is in front of the caster but behind the point. With the
// other target kind the area reaches both ways and finds the two.
TEST_F(Field, ANoTargetAreaReachesForwardOnly) {
    IntelligentRole& caster = stand(true, 700, 300);
    caster.setDirect(Util::L);
    IntelligentRole& ahead = stand(false, 560, 300);
    stand(false, 640, 300);  // behind the reference point, within the half-width
    FighterList got = fm.getAreaTargetsNoTar(FightConfig::GROUP_OTHER, 50, 50, 5, false, *caster.state, 600, 300,
                                             BuffEffect::B_ENEMY, SkillPojo::TARGET_NO_TAR, -1, -1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].get(), ahead.state.get());
    EXPECT_EQ(fm.getAreaTargetsNoTar(FightConfig::GROUP_OTHER, 50, 50, 5, false, *caster.state, 600, 300,
                                     BuffEffect::B_ENEMY, SkillPojo::TARGET_TAR_OHTER, -1, -1)
                  .size(),
              2u);
}

// A width and height of 0 skip the collection. The target comes back although it is dead, is on
// the other side from the one asked for and meets no known condition, so the caller must test it
// if that matters.
TEST_F(Field, AnAreaOfNothingGivesTheTargetUntested) {
    IntelligentRole& caster = stand(true, 700, 300);
    IntelligentRole& target = stand(false, 600, 300);
    target.state->isDied = FighterState::IS_DIED;
    FighterList got = fm.getAreaTargets(FightConfig::GROUP_OWN, target.state.get(), 0, 0, 1, true, *caster.state,
                                        BuffEffect::B_OWNER, 1, -1, 12345);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].get(), target.state.get());
}

// The condition type is -1 for none. A type the collection does not know rejects the candidate
// instead of being ignored, as the 5 shows.
TEST_F(Field, ConditionTypesOfTheAreaCollection) {
    IntelligentRole& caster = stand(true, 700, 300);
    stand(false, 600, 300);
    auto count = [&](int type) {
        return fm
            .getAreaTargetsNoTar(FightConfig::GROUP_OTHER, 100, 100, 5, false, *caster.state, 600, 300,
                                 BuffEffect::B_ENEMY, 1, 77, type)
            .size();
    };
    EXPECT_EQ(count(-1), 1u);
    EXPECT_EQ(count(BuffEffect::B_TCT), 1u);
    EXPECT_EQ(count(BuffEffect::B_ONEFFECT), 0u);  // neither the mark nor the buff
    EXPECT_EQ(count(5), 0u);
}

// The list is filtered in place, which is why the test works on a copy first. A fighter that is
// still dying is removed as well as a dead one would be, but null entries pass through, so callers
// must check for them.
TEST_F(Field, NoFightKeepsNullEntriesAndOffFieldOnesWhenAsked) {
    IntelligentRole& live = stand(false, 600, 300);
    IntelligentRole& off = stand(false, 30, 300);
    IntelligentRole& dead = stand(false, 500, 300);
    dead.state->isDied = FighterState::IS_DIEING;
    FighterList list = {live.state, nullptr, off.state, dead.state};
    FighterList keep = list;
    fm.NoFight(keep, false);
    EXPECT_EQ(keep, (FighterList{live.state, nullptr, off.state}));
    fm.NoFight(list, true);
    EXPECT_EQ(list, (FighterList{live.state, nullptr}));
}

// The effect with order 0 is passed over because it aims at the own side, leaving orders 2 and 5.
// The skill's effects stay sorted after the call, so an index taken before it may point to another
// effect.
TEST_F(Field, TheFirstEnemyDamageEffectInOrder) {
    Ref<SkillPojo> skill = makeRef<SkillPojo>();
    auto effect = [&](int type, int target, int order) {
        Ref<EffectPojo> e = makeRef<EffectPojo>();
        e->type = type;
        e->attackTargetType = target;
        e->orderIndex = order;
        skill->effects.push_back(e);
        return e.get();
    };
    effect(FightConfig::ATT_PHYSICS_SKILL_A, BuffEffect::B_OWNER, 0);
    EffectPojo* later = effect(FightConfig::ATT_SKILL_HURT, BuffEffect::B_ENEMY, 5);
    EffectPojo* first = effect(FightConfig::ATT_MAGIC_SKILL_A, BuffEffect::B_ENEMY, 2);
    EXPECT_EQ(fm.getFightEffPojo(*skill), first);
    EXPECT_EQ(skill->effects[2].get(), later);  // sorted in place
    Ref<SkillPojo> none = makeRef<SkillPojo>();
    EXPECT_EQ(fm.getFightEffPojo(*none), nullptr);
}

// A fighter is met within half its width. At 395 the charge is inside a, which spans 380 to 420,
// but not b, which starts at 400. At 445 the extra reach of 5 just touches b's edge at 440.
// Excluding b leaves nobody, since a ends at 420.
TEST_F(Field, AChargeMeetsTheFirstFighterOfItsLaneFromTheEnd) {
    IntelligentRole& a = stand(false, 400, 300);
    IntelligentRole& b = stand(false, 420, 300);
    stand(false, 410, 400);  // another lane
    a.state->intellPojo->width = 40;
    b.state->intellPojo->width = 40;
    EXPECT_EQ(fm.getCollideRoleByLine(FightConfig::GROUP_OTHER, 395, 0, 0, 300, {}), a.state.get());
    EXPECT_EQ(fm.getCollideRoleByLine(FightConfig::GROUP_OTHER, 445, 0, 5, 300, {}), b.state.get());
    EXPECT_EQ(fm.getCollideRoleByLine(FightConfig::GROUP_OTHER, 445, 0, 5, 300, {b.state}), nullptr);
    // Headless fighters have no figure, so no hit box for a projectile's corners.
    EXPECT_EQ(fm.getCollideRoleByRect(FightConfig::GROUP_OTHER, 390, 280, 110, 60, 300, {}), nullptr);
}

}  // namespace
