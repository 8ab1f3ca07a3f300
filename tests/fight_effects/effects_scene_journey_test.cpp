// Every effect on a small battlefield of the real client: heroes and zombies of the package, the HUD texture put
// together from its pictures, and a shot in the middle of each performance.
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/far_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_host.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"
#include "game/fight/screen/pause_board.h"
#include "game/login/pre_load_ui.h"
#include "support/journey.h"
#include "support/test_access.h"

namespace {

constexpr int PHY = FightConfig::ATT_PHYSICS_SKILL_A;

// Where each HUD picture goes in the one HUD texture.
struct HudPlace {
    const char* url;
    // x and y are the target in the HUD texture; width and height are also the size cut from the
    // picture's top left corner.
    display::Rect at;
};
// An entry's index is also its index in the fixture's pictures. Each rectangle has to fit the 512
// by 2048 bitmap of buildHud(): the first one ends at 251 + 260 = 511 across, the last one at 905
// + 125 = 1030 down.
const HudPlace HUD[] = {
    {"ui/game/icons/icon9.png", {251, 257, 260, 37}},  {"ui/game/icons/icon8.png", {251, 296, 260, 37}},
    {"ui/game/icons/icon10.png", {207, 621, 260, 37}}, {"ui/game/icons/icon6.png", {100, 661, 340, 54}},
    {"ui/game/icons/icon5.png", {100, 717, 340, 54}},  {"ui/game/icons/icon52.png", {0, 409, 92, 32}},
    {"ui/game/icons/icon25t.png", {0, 777, 494, 125}}, {"ui/game/icons/icon26t.png", {0, 905, 494, 125}},
};
const int SHEETS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 36};

// Takes the place of the fight screen towards the fight manager: it hands out the textures the
// fixture has built and drops the fight's result.
struct StageHost : FightHost {
    Ref<GTexture> hud;
    Ref<GTexture> warning;
    StageHost() { figures = true; }
    Ref<GTexture> hudTexture() const override { return hud; }
    // Every index but the area warning's gets null.
    Ref<GTexture> bgTexture(int index) const override { return index == BG_WARNING_AREA ? warning : nullptr; }
    void sendFightResult(const FightResultReport&) override {}
};

// Builds one effect of a skill. The value goes into parame0, whose meaning depends on the type:
// the charge test passes -120 to the beat-back and 160 to the throw.
Ref<EffectPojo> effectOf(int type, int target, int area = 0, int area1 = 0, double value = 0) {
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->active = false;
    e->type = type;
    e->attackTargetType = target;
    e->attackRate = 1000;
    e->skillAttackArea = area;
    e->skillAttackArea1 = area1;
    e->attackTargetCounts = 6;
    e->parame0 = value;
    e->isAttackEffID = 2;
    return e;
}

// Builds a skill whose effects are numbered by their place in the list, from 0. The numbers are
// written into the shared objects, so one effect passed twice would keep only the later number.
Ref<SkillPojo> skillOf(int special, int targetType, std::vector<Ref<EffectPojo>> list) {
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->active = false;
    s->type = SkillPojo::SKILL_ISKILL;
    s->specialType = special;
    s->attackTargetType = targetType;
    // The numbering has to come before the move below, which leaves the list without its effects.
    for (size_t i = 0; i < list.size(); ++i) list[i]->orderIndex = static_cast<int>(i);
    s->effects = std::move(list);
    return s;
}

// Builds a fighter's record with full life of 9000, the figure the tests compare against to see
// who was hit. The role number also picks the figure's file: role 101 loads role/c101.fca.
Ref<IntelligentPojo> fighterRecord(int code, int slot, int role) {
    Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
    p->active = false;
    p->code = code;
    p->posNum = slot;
    p->posGridNum = slot;
    p->level = 1;
    p->setMaxLife(9000);
    p->setCurLife(9000);
    p->phyAttack = 300;
    p->resID = role;
    p->res_url = "role/c" + std::to_string(role) + ".fca";
    return p;
}

// SetUp loads the files, puts the HUD texture together and stages a fight of three heroes against
// three zombies. A test then places the fighters, builds a skill and an attack by hand, starts the
// effect through the manager and steps the client until the callback or a frame limit. The two
// managers are singletons, so TearDown has to leave them without a trace of the fixture.
class EffectsScene : public Journey {
  protected:
    StageHost host;
    FightManager& fm = FightManager::getInstance();
    EffectManager& effects = EffectManager::getInstance();
    // Sized beforehand with null entries, because the loads may finish in any order and each one
    // writes to its own index.
    std::vector<Ref<platform::Bitmap>> pictures{std::size(HUD)};
    Ref<GTexture> field;
    int loaded = 0;

    void SetUp() override {
        Journey::SetUp();
        // Loading hangs on the client's first screen, so it begins only when the client has come
        // that far.
        start({.firstScreen = [this] { load(); }});
        // 8 pictures, 16 sheets, the shared library and the backdrop make 26 files. Each callback
        // adds one, even for a picture that gave no pixels, so a bad picture shows up in
        // buildHud() by its address and not as a wait that runs out.
        until([this] { return loaded == static_cast<int>(std::size(HUD) + std::size(SHEETS) + 2); },
              "the scene's files");
        buildHud();
        stageFight();
    }
    void TearDown() override {
        // Null if the client never reached its first screen.
        if (library) library->dispose();
        fm.dispose();
        // The manager holds a plain pointer to a member of this fixture. It is cleared after
        // dispose(), which still runs with the host in place, and before the fixture is destroyed.
        fm.host = nullptr;
        Journey::TearDown();
    }

    Ref<LoadFilesGroup> library;
    void load() {
        // The shared library, as the start screens load it: the red block of the area warning, the shadows.
        library = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        PreLoadUI::getInstance().loadResource(*library, [this](const Ref<LoadFile>& r) {
            Frames::getInstance().initLib(r);
            ++loaded;
        });
        // Started after loadResource() has been given its callback.
        library->startLoad();
        for (size_t i = 0; i < std::size(HUD); ++i)
            Util::loadOneResource(
                HUD[i].url,
                [this, i](const Ref<LoadFile>& r) {
                    // The loader may answer with a bitmap or with a finished texture. In the
                    // second case the pixels are read back from the texture, as the HUD is put
                    // together on the bitmap level.
                    pictures[i] = r->result<platform::Bitmap>();
                    if (!pictures[i])
                        if (Ref<GTexture> t = r->result<GTexture>()) pictures[i] = t->getBitmapData();
                    ++loaded;
                    // Only after the pixels have been taken out of the result.
                    r->dispose();
                },
                -1, "", true);
        for (int id : SHEETS)
            Util::loadOneResource(Effect::sheetUrl(id), [this](const Ref<LoadFile>& r) {
                ++loaded;
                r->dispose();
            });
        Util::loadOneResource("test/backdrop.jpg", [this](const Ref<LoadFile>& r) {
            field = r->result<GTexture>();
            ++loaded;
            r->dispose();
        });
    }

    void buildHud() {
        platform::Bitmap hud(512, 2048, 0);
        for (size_t i = 0; i < std::size(HUD); ++i) {
            // A missing picture ends this method early and leaves the host's HUD texture null; the
            // message names the picture.
            ASSERT_TRUE(pictures[i]) << HUD[i].url;
            const display::Rect& at = HUD[i].at;
            hud.copyRect(*pictures[i], 0, 0, static_cast<int>(at.width), static_cast<int>(at.height),
                         static_cast<int>(at.x), static_cast<int>(at.y));
        }
        host.hud = GTexture::fromGTextrueByBitmapData(hud);
        // A small half-transparent square, with an alpha of 110 out of 255, serves as the area
        // warning's picture.
        host.warning = GTexture::fromGTextrueByBitmapData(platform::Bitmap(8, 8, platform::rgba(255, 200, 40, 110)));
        // Over the whole visible screen, as the fight screen lays its battlefield.
        Ref<GBitmap> ground = GBitmap::getGBitmap(field);
        ground->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        ground->setWidth(AppConfig::AppMAXW);
        ground->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2);
        Scene::getInstance().layer[0]->addChild(ground);
    }

    // Two heroes and three zombies of the package's roles, standing where the tests put them.
    void stageFight() {
        // The host goes in before init(), as do the records of both sides, so that the manager
        // starts with everything it has to ask for.
        fm.host = &host;
        FightConfig::initGridPos();
        Scene::getInstance().resetTimeScale(40);
        PauseBoard::getInstance().setArr = {1, 1, 1, 1, 1};
        fm.playerPojos = {fighterRecord(100, 0, 101), fighterRecord(101, 1, 103), fighterRecord(102, 2, 104)};
        // Codes 500, 501 and 502 in slots 0, 1 and 2, with roles 201, 202 and 201.
        for (int i = 0; i < 3; ++i) FightCountsManager::getInstance().addPojo(fighterRecord(500 + i, i, 201 + i % 2));
        FightCountsManager::getInstance().setEveryIndex(3);
        host.allFCounts = 1;
        fm.init();
        // The zombies are brought in by the fight, so this wait steps the fight manager along with
        // the client. The next one takes the base class's until(), which has no such switch.
        until([this] { return fm.monsters.size() == 3; }, "the zombies", 400, true);
        until(
            [this] {
                for (const Ref<IntelligentRole>& r : fm.allRoles)
                    if (!r->clip) return false;
                return true;
            },
            "the figures");
        // The figures' parts go into the one role texture, as the fight screen does once its roles have loaded.
        GBonePartAtlasManager::getInstance().generateTextureAtlas();
        for (const Ref<IntelligentRole>& r : fm.allRoles) {
            // Entering fighters may still be walking; stopped, they stay where the tests put them.
            r->stopMoveTo();
            // The figures go to layer 1. Effects live on layers 2 and 3, which is why a test can
            // count the children of those two after the fight.
            Scene::getInstance().layer[1]->addChild(r);
        }
    }
    // Waits up to the given number of frames and stops the test with what it was waiting for. The
    // condition is asked before each frame, so one that already holds costs no frame, and once
    // more after the last. The using line below keeps the base class's overloads visible, which
    // this one would otherwise hide.
    void until(const std::function<bool()>& done, const std::string& what, int frames, bool stepFight) {
        for (int i = 0; i < frames && !done(); ++i) {
            frame();
            if (stepFight) fm.update();
        }
        if (!done()) stop("never: " + what);
    }
    using Journey::until;

    FighterState& hero(size_t i) { return *fm.owners[i]->state; }
    FighterState& zombie(size_t i) { return *fm.monsters[i]->state; }
    // Places a fighter through its role, so that the figure and the position the fight reads move
    // together.
    void stand(FighterState& f, double x, double y, int facing) {
        IntelligentRole* r = fm.roleOf(f);
        r->setPos(x, y);
        r->setDirect(facing);
    }
    // Three lanes at y 330, 430 and 520, each with one hero on the right and one zombie on the
    // left, facing each other. A hero and a zombie of the same index share a lane.
    void placeAll() {
        stand(hero(0), 620, 330, Util::L);
        stand(hero(1), 760, 430, Util::L);
        stand(hero(2), 800, 520, Util::L);
        stand(zombie(0), 380, 330, Util::R);
        stand(zombie(1), 300, 430, Util::R);
        stand(zombie(2), 220, 520, Util::R);
    }
    // Frames of the client with one fight tick of the timers each.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            // Only the timers run, not the fight manager's update(), so the fighters start nothing
            // on their own and lost life comes from the effects the test has started.
            TimerBack::updateTimers();
        }
    }
    // The handle list names the targets outright and is empty in most calls. Callers often pass
    // .get() of the returned temporary, which holds the attack only until the end of that
    // statement.
    Ref<Attack> attackOf(FighterState& caster, FighterState* target, const Ref<SkillPojo>& skill,
                         std::vector<Handle<FighterState>> list = {}) {
        Ref<Attack> a = makeRef<Attack>();
        a->createAttack(&caster, target, skill, std::move(list));
        return a;
    }
};

TEST_F(EffectsScene, ClipsProjectilesNumbersTextsAndLoops) {
    placeAll();
    Ref<SkillPojo> bow = skillOf(0, SkillPojo::TARGET_TAR_OHTER, {effectOf(PHY, BuffEffect::B_ENEMY)});
    // Both stand at y 430, so the shot has a free lane from x 760 to x 300.
    Ref<Attack> a = attackOf(hero(1), &zombie(1), bow);
    int flights = 0;
    // The only effect of this test with a callback: flights counts this shot alone.
    ASSERT_TRUE(effects.addEffect(
        FightConfig::FAR_ATTACK, 3, &hero(1), Util::L, [&] { ++flights; }, a.get()));
    effects.addEffect(FightConfig::FAR_ATTACK, 13, &hero(2), Util::L, nullptr,
                      attackOf(hero(2), &zombie(2), bow).get());
    effects.addEffect(FightConfig::FAR_ATTACK, 5, &zombie(0), Util::R, nullptr,
                      attackOf(zombie(0), &hero(0), bow).get());
    effects.addEffect(FightConfig::NEAR_ATTACK, 2, &zombie(0), Util::L);
    effects.addEffect(FightConfig::NEAR_ATTACK, 11, &zombie(2), Util::R);
    effects.playLoopEffect(9, &hero(0), nullptr, Util::L, 2, true);
    effects.playLoopEffect(10, &zombie(1), nullptr, Util::R, 2, true);
    effects.playLoopEffect(15, &hero(2), nullptr, Util::L, 1, true);
    effects.addMissLifeEffect(&zombie(0), -1250, 0);
    effects.addMissLifeEffect(&hero(0), -86, 1);
    effects.addMissLifeEffect(&hero(1), 300, 1);
    effects.addMissLifeEffect(&zombie(2), 0, 2);
    effects.addCritEffect(&zombie(1), -2087, 0);
    effects.addTextEffect(&hero(2), 1, "物理免疫");
    effects.addTextEffect(&zombie(2), 0, "伤害免疫");
    // Early enough that flying shots, clips, numbers and texts are all still on the screen for the
    // picture.
    ticks(9);
    shot("effects_clips_numbers");
    ticks(30);
    EXPECT_GE(flights, 1) << "the shot at the middle lane hit or left the field";
    const int lost = 9000 - zombie(1).intellPojo->curLife();
    EXPECT_GT(lost, 0) << "the zombie of the middle lane took the shot";
    // TearDown disposes the fight once more, so a second dispose() has to be harmless. It is
    // called here so that the leftovers can be counted.
    fm.dispose();
    EXPECT_EQ(TestAccess::liveCount(effects), 0) << "nothing is left after the fight";
    EXPECT_EQ(Scene::getInstance().layer[2]->numChildren(), 0);
    EXPECT_EQ(Scene::getInstance().layer[3]->numChildren(), 0);
}

TEST_F(EffectsScene, ShotsHitTheFirstBodyOfTheirLaneAndPiercingOnesEachOnceInOrder) {
    placeAll();
    // Lane 330 now holds, from right to left, hero 1 at 860, hero 0 at 700, zombie 1 at 500 and
    // zombie 0 at 300. Zombie 2 waits in lane 430, out of the way of the first shot.
    stand(hero(0), 700, 330, Util::L);
    stand(hero(1), 860, 330, Util::L);
    stand(zombie(0), 300, 330, Util::R);
    stand(zombie(1), 500, 330, Util::R);
    stand(zombie(2), 400, 430, Util::R);
    Ref<SkillPojo> bow = skillOf(0, SkillPojo::TARGET_TAR_OHTER, {effectOf(PHY, BuffEffect::B_ENEMY)});
    int ends = 0;
    // The direction argument is Util::R for all three shots, yet the first two fly left: a shot's
    // way follows its attack and not this argument. The cast is unchecked and relies on a far
    // attack that has a target giving a FarEffect.
    auto fire = [&](FighterState& from, FighterState& at, bool piercing, int speed) {
        return std::static_pointer_cast<FarEffect>(effects.addEffect(
            FightConfig::FAR_ATTACK, 3, &from, Util::R, [&] { ++ends; }, attackOf(from, &at, bow).get(), piercing,
            false, speed));
    };
    auto life = [](FighterState& f) { return f.intellPojo->curLife(); };
    // Aimed at the zombie at 300, with another one standing in between at 500.
    fire(hero(0), zombie(0), false, 20);
    for (int i = 0; i < 60 && ends == 0; ++i) frame();
    EXPECT_EQ(ends, 1);
    EXPECT_LT(life(zombie(1)), 9000) << "the first body on the way, not the target";
    EXPECT_EQ(life(zombie(0)), 9000);

    // Moved into the lane between the other two, so a piercing shot from 700 meets bodies at 500,
    // 400 and 300.
    stand(zombie(2), 400, 330, Util::R);
    Ref<FarEffect> through = fire(hero(0), zombie(0), true, 30);
    std::vector<FighterState*> order;
    // The counter still stands at 1 from the first shot, so the loop runs until the second shot
    // brings it to 2.
    for (int i = 0; i < 60 && ends == 1; ++i) {
        frame();
        // The list is read only while the shot is in flight (active is false then). Noting the
        // last entry whenever the list has grown gives the order of the hits.
        if (!through->active && through->attackedList.size() > order.size())
            order.push_back(through->attackedList.back().get());
    }
    EXPECT_EQ(order, (std::vector<FighterState*>{&zombie(1), &zombie(2), &zombie(0)}));
    // Hitting the last body does not end a piercing shot; the callback comes when it leaves the
    // field.
    EXPECT_EQ(ends, 2) << "at the edge";

    // The lambda builds each attack from this same skill, so the change reaches the next shot. It
    // now looks for the caster's own side: from 520 it passes the enemy at 640 and should touch
    // only hero 1 at 860.
    bow->attackTargetType = SkillPojo::TARGET_TAR_OWNER;
    stand(hero(0), 520, 330, Util::R);
    stand(zombie(1), 640, 330, Util::L);
    Ref<FarEffect> friendly = fire(hero(0), hero(1), true, 20);
    EXPECT_DOUBLE_EQ(friendly->clip->getRotation(), 90);
    // Long enough to cover the 340 pixels from 520 to 860, short enough that the shot has not yet
    // reached the edge. The list has to be read before the shot ends.
    for (int i = 0; i < 18; ++i) frame();
    ASSERT_FALSE(friendly->active) << "still on its way to the edge";
    ASSERT_EQ(friendly->attackedList.size(), 1u) << "neither the enemy nor the caster it leaves through";
    EXPECT_EQ(friendly->attackedList[0].get(), &hero(1));
}

TEST_F(EffectsScene, AChargeWithItsCopiesThenKnocksBackAndThrows) {
    placeAll();
    // Both zombies stand in the hero's lane, 150 and 240 pixels in front of its start at 620.
    stand(zombie(0), 470, 330, Util::R);
    stand(zombie(1), 380, 330, Util::R);
    // The order of the effects counts, since skillOf() numbers them: two hits, the first with an
    // area of 320, then the push back and last the throw.
    Ref<SkillPojo> dash = skillOf(SkillPojo::SKILL_PERFORM_CHARGE, SkillPojo::TARGET_TAR_OHTER,
                                  {effectOf(PHY, BuffEffect::B_ENEMY, 0, 320), effectOf(PHY, BuffEffect::B_ENEMY),
                                   effectOf(FightConfig::ATT_BEAT_BACK, BuffEffect::B_ENEMY, 0, 0, -120),
                                   effectOf(FightConfig::ATT_THROW_EFFECT, BuffEffect::B_ENEMY, 0, 0, 160)});
    int ends = 0;
    effects.addForward(
        &hero(0), [&] { ++ends; }, Util::L, attackOf(hero(0), &zombie(0), dash).get());
    ticks(9);
    shot("effects_charge_dash");
    // One tick at a time, so that the measuring below starts right at the charge's end and not
    // somewhere in the middle of the push.
    for (int i = 0; i < 80 && ends == 0; ++i) ticks(1);
    ASSERT_EQ(ends, 1);
    const double before = zombie(1).intellPojo->posx;
    ticks(4);
    shot("effects_charge_knocked_and_thrown");
    EXPECT_LT(zombie(1).intellPojo->posx, before) << "pushed away from the hero";
    // The throw lifts the figure inside its role: the inner node goes above 0 while the role keeps
    // its place in the lane. In the air cut it is the role itself that rises.
    EXPECT_LT(fm.roleOf(zombie(1))->getClipRole()->y(), 0) << "its figure in the air";
    EXPECT_LT(zombie(0).intellPojo->curLife(), 9000);
}

TEST_F(EffectsScene, ClonesForEachTargetAndBlizzardWaves) {
    placeAll();
    Ref<SkillPojo> split =
        skillOf(SkillPojo::SKILL_PERFORM_SPARE, SkillPojo::TARGET_TAR_OHTER,
                {effectOf(PHY, BuffEffect::B_ENEMY, 260, 160), effectOf(PHY, BuffEffect::B_ENEMY, 260, 160)});
    // Marks the caster as carrying out its active skill. Clearing this flag is what a move order
    // amounts to further down.
    hero(2).isTriggerActiveSkill = true;
    int ends = 0;
    effects.addSeperate(
        &hero(2), [&] { ++ends; }, attackOf(hero(2), &zombie(1), split).get());
    ticks(2);
    shot("effects_clones_flying");
    for (int i = 0; i < 120 && ends == 0; ++i) ticks(1);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(zombie(1).intellPojo->curLife(), 9000);

    Ref<SkillPojo> storm = skillOf(SkillPojo::SKILL_PERFORM_BLIZZARD, SkillPojo::TARGET_TAR_OHTER,
                                   {effectOf(PHY, BuffEffect::B_ENEMY, 170, 150)});
    // Three waves, 800 ms apart.
    storm->lastReleaseCounts = 3;
    storm->lastReleaseEveryTime = 800;
    hero(1).isTriggerActiveSkill = true;
    // The counter and the zombie's life are taken anew, because the clones above have already
    // changed both.
    ends = 0;
    const int life = zombie(1).intellPojo->curLife();
    effects.addBlizzard(
        14, &hero(1), [&] { ++ends; }, Util::L, attackOf(hero(1), &zombie(1), storm).get());
    ticks(10);
    shot("effects_blizzard_wave");
    EXPECT_LT(zombie(1).intellPojo->curLife(), life);
    ticks(20);
    // Cleared after the first wave has struck. The life is read before another tick can run, so
    // any later loss would have to come from a further wave.
    hero(1).isTriggerActiveSkill = false;
    const int afterOrder = zombie(1).intellPojo->curLife();
    ticks(80);
    // The callback still comes, and only once, although the waves were cut short.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(zombie(1).intellPojo->curLife(), afterOrder) << "a move order stops further waves";
}

TEST_F(EffectsScene, AnAirCutThrowsItsTargetsAndAChantingZombieShowsItsArea) {
    placeAll();
    // Into the hero's lane, so that both named targets stand in front of it, at 560 and 380.
    stand(zombie(1), 560, 330, Util::R);
    Ref<SkillPojo> cut = skillOf(SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::TARGET_NO_TAR,
                                 {effectOf(PHY, BuffEffect::B_ENEMY, 200, 60, 1.5)});
    // show() is given only the fighter, so the skill whose area it draws has to be on the fighter
    // beforehand.
    zombie(2).curSkill = skillOf(SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::TARGET_NO_TAR,
                                 {effectOf(PHY, BuffEffect::B_ENEMY, 180, 50)});
    EffectAreaShow::getInstance().show(zombie(2));
    ASSERT_TRUE(EffectAreaShow::getInstance().isShow);
    int ends = 0;
    IntelligentRole& caster = *fm.owners[0];
    // vajj holds indices into the key times of vatt: index 1 of the three throws, index 2 is the
    // strike while the targets are up. The tick count below rests on this, so a skeleton with
    // other key times fails here and not in a puzzling picture.
    ASSERT_EQ(caster.vajj, (std::vector<int>{1})) << "the hero's skeleton throws on its second key time";
    ASSERT_EQ(caster.vatt.size(), 3u) << "and strikes once more while the targets are up";
    effects.addAirCut(
        -1, &hero(0), [&] { ++ends; }, Util::L,
        attackOf(hero(0), &zombie(0), cut, {handleOf(&zombie(0)), handleOf(&zombie(1))}).get());
    // The second key time throws: 620 ms of the clock, then a few frames of the rise.
    ticks(48);
    shot("effects_air_cut");
    // y grows downwards, so less than 330 means above the lane.
    EXPECT_LT(fm.roleOf(zombie(0))->y(), 330) << "thrown up";
    for (int i = 0; i < 200 && ends == 0; ++i) ticks(1);
    EXPECT_EQ(ends, 1);
    // An exact comparison: landing has to restore the lane's y and not merely come close, or
    // fighters would drift out of their lanes.
    EXPECT_EQ(fm.roleOf(zombie(0))->y(), 330) << "landed";
    EXPECT_LT(zombie(1).intellPojo->curLife(), 9000);
}

}  // namespace
