// Heroes and zombies of the package standing on the three lanes with their figures, shadows, life bars and the
// selection ring, drawn in depth order: a shot to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_file.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_host.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/player_role.h"
#include "support/journey.h"

namespace {

// The fight screen's ground textures and life bar regions, drawn here: the screen's own art is not part of the engine.
platform::Bitmap ellipse(int w, int h, uint32_t inside, double thickness) {
    // Zero pixels are fully transparent, so everything outside the band shows the ground beneath.
    platform::Bitmap b(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres and scales by the half axes, so the outline lies at d = 1
            // for any size; with w = 70, x = 0 gives -34.5 / 35 and x = 69 gives +34.5 / 35, which
            // keeps the shape symmetric.
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
            const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            // Thickness 1 accepts every d from 0 to 1 and gives a filled disc, the shadow; 0.22
            // keeps only 0.78 to 1 and gives a ring.
            if (d <= 1 && d >= 1 - thickness) b.at(x, y) = inside;
        }
    return b;
}

// Stands in for the fight screen: it hands the engine these textures and drops the fight's result.
// Until make has run, the texture getters return null.
struct LaneHost : FightHost {
    Ref<GTexture> shadow;
    Ref<GTexture> ring;
    Ref<GTexture> bars[4];
    // Textures need the client's renderer: made once it runs.
    void make() {
        shadow = GTexture::fromGTextrueByBitmapData(ellipse(70, 24, platform::rgba(0, 0, 0, 110), 1));
        ring = GTexture::fromGTextrueByBitmapData(ellipse(96, 34, platform::rgba(250, 210, 60, 230), 0.22));
        const uint32_t colours[4] = {platform::rgba(20, 20, 20, 220), platform::rgba(230, 200, 80, 255),
                                     platform::rgba(70, 210, 90, 255), platform::rgba(220, 60, 50, 255)};
        for (int i = 0; i < 4; ++i) bars[i] = GTexture::fromGTextrueByBitmapData(platform::Bitmap(8, 8, colours[i]));
    }
    LaneHost() { figures = true; }
    Ref<GTexture> bgTexture(int index) const override {
        return index == BG_SHADOW ? shadow : index == BG_SELECT_RING ? ring : nullptr;
    }
    Ref<GTexture> lifeBarTexture(int region) const override {
        return region >= 0 && region < 4 ? bars[region] : nullptr;
    }
    void sendFightResult(const FightResultReport&) override {}
};

// Builds a fighter's record at full life, 1000 of 1000. The slot serves as both position numbers,
// and the role number picks the figure file: 101 gives role/c101.fca.
Ref<IntelligentPojo> record(int code, int slot, int role) {
    Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
    p->active = false;
    p->code = code;
    p->posNum = slot;
    p->posGridNum = slot;
    p->level = 1;
    p->setMaxLife(1000);
    p->setCurLife(1000);
    p->setMoveSpeed(300);
    p->resID = role;
    p->res_url = "role/c" + std::to_string(role) + ".fca";
    return p;
}

class LanesScene : public Journey {
  protected:
    // The manager is a singleton and keeps a bare pointer to this member, so TearDown has to clear
    // that pointer before the fixture goes.
    LaneHost host;
    FightManager& fm = FightManager::getInstance();
    Ref<GTexture> field;

    void SetUp() override {
        Journey::SetUp();
        start({.firstScreen = [this] {
            Util::loadOneResource("test/backdrop.jpg", [this](const Ref<LoadFile>& r) {
                // The texture is taken before the loader is disposed; field being set is also the
                // signal the wait below looks for.
                field = r->result<GTexture>();
                r->dispose();
            });
        }});
        until([this] { return static_cast<bool>(field); }, "the backdrop");
        // Over the whole visible screen, as the fight screen lays its battlefield.
        Ref<GBitmap> ground = GBitmap::getGBitmap(field);
        ground->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        ground->setWidth(AppConfig::AppMAXW);
        ground->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2);
        Scene::getInstance().layer[0]->addChild(ground);
        host.make();
    }
    void TearDown() override {
        fm.dispose();
        fm.host = nullptr;
        Journey::TearDown();
    }
};

TEST_F(LanesScene, HeroesAndZombiesStandOnTheThreeLanesInDepthOrder) {
    fm.host = &host;
    FightConfig::initGridPos();
    fm.playerPojos = {record(100, 0, 101), record(101, 1, 103), record(102, 2, 104), record(103, 3, 105)};
    // Codes 500 to 505 stay clear of the heroes' 100 to 103; i % 2 alternates roles 201 and 202.
    for (int i = 0; i < 6; ++i) FightCountsManager::getInstance().addPojo(record(500 + i, i, 201 + i % 2));
    FightCountsManager::getInstance().setEveryIndex(6);
    host.allFCounts = 1;
    fm.init();
    // Monsters may join over several updates, so the loop steps until six are there; 400 frames
    // bound it if they never come.
    for (int i = 0; i < 400 && fm.monsters.size() < 6; ++i) {
        frame();
        fm.update();
    }
    ASSERT_EQ(fm.monsters.size(), 6u);
    until(
        [this] {
            for (const Ref<IntelligentRole>& r : fm.allRoles)
                if (!r->clip) return false;
            return true;
        },
        "the figures");
    GBonePartAtlasManager::getInstance().generateTextureAtlas();

    // Lane tops are 230, 331 and 432; each fighter stands on its lane's feet line.
    const double heroes[4][2] = {{620, 320}, {700, 410}, {760, 515}, {840, 320}};
    const double zombies[6][2] = {{380, 325}, {300, 300}, {420, 405}, {250, 420}, {340, 500}, {200, 525}};
    // Stops the fighter's walk before placing it, since a leftover target could carry it off the
    // spot, and puts it on layer 1, apart from the ground on layer 0.
    auto put = [](IntelligentRole& r, double x, double y) {
        r.stopMoveTo();
        r.setPos(x, y);
        Scene::getInstance().layer[1]->addChild(selfRef(&r));
    };
    for (size_t i = 0; i < 4; ++i) put(*fm.owners[i], heroes[i][0], heroes[i][1]);
    for (size_t i = 0; i < 6; ++i) put(*fm.monsters[i], zombies[i][0], zombies[i][1]);
    fm.owners[0]->showSelectRing();
    fm.monsters[0]->intellPojo().setCurLife(400);
    fm.monsters[0]->setLifeBar(false);
    fm.owners[2]->intellPojo().setCurLife(700);
    fm.owners[2]->setLifeBar(false);
    // put appended the fighters in list order, where the hero at y 515 comes before the one at
    // 320, so without this sort the child order would not follow depth.
    fm.sortAllRoles();
    // Steps of a decided fight: the fighters stand where they were put while their bars and the ring update.
    fm.fightResult = FightConfig::F_RESULT_SUCCSESS_ALL;
    for (int i = 0; i < 30; ++i) {
        frame();
        // Walks a copy, so a list that changes during update cannot invalidate the loop.
        RoleList all = fm.allRoles;
        for (const Ref<IntelligentRole>& r : all) r->update();
    }

    // Every lane holds fighters of both sides, and the layer draws the lower ones in front.
    int perLane[3][2] = {};
    for (const Ref<IntelligentRole>& r : fm.allRoles) {
        // By the lane tops given above, y 410 is (410 - 230) / 101 = 1 and y 525 is 295 / 101 = 2;
        // the bounds are asserted before the value indexes perLane.
        const int lane = (static_cast<int>(r->intellPojo().posy) - Grid::CENTERY) / Grid::GH;
        ASSERT_GE(lane, 0);
        ASSERT_LT(lane, 3);
        ++perLane[lane][r->side()];
    }
    for (auto& lane : perLane) {
        EXPECT_GT(lane[0], 0);
        EXPECT_GT(lane[1], 0);
    }
    display::Container& fighters = *Scene::getInstance().layer[1];
    // Compares each pair with strictly different y; fighters at the same height, such as heroes 0
    // and 3 at 320, may lie either way round.
    for (const Ref<IntelligentRole>& a : fm.allRoles)
        for (const Ref<IntelligentRole>& b : fm.allRoles)
            if (a->y() < b->y()) {
                EXPECT_LT(fighters.childIndex(a.get()), fighters.childIndex(b.get()));
            }
    EXPECT_TRUE(fm.owners[0]->selectRing);
    EXPECT_TRUE(fm.monsters[0]->lifeBar->visible());
    // 400 of 1000 life is 0.4, and 32 is 0.4 of 80; the cast drops any fraction.
    EXPECT_EQ(static_cast<int>(fm.monsters[0]->lifeBar->width()), 32);
    shot("engine_lanes");
}

TEST_F(LanesScene, TheRegroupsEndTurnsTheFigureToTheLeft) {
    fm.host = &host;
    FightConfig::initGridPos();
    fm.playerPojos = {record(100, 0, 101), record(101, 1, 103)};
    host.allFCounts = 2;
    fm.init();
    until(
        [this] {
            for (const Ref<IntelligentRole>& r : fm.owners)
                if (!r->clip) return false;
            return true;
        },
        "the figures");
    // Heroes that face right when the regroup ends, as one walking back to its place does.
    for (const Ref<IntelligentRole>& hero : fm.owners) {
        // Turned right first, so that the change to left below can come only from DelayOverFight.
        hero->setDirect(Util::R);
        ASSERT_GT(hero->getClipRole()->scaleX(), 0);
    }
    fm.DelayOverFight();
    for (const Ref<IntelligentRole>& hero : fm.owners) {
        EXPECT_EQ(hero->getDirect(), Util::L);
        EXPECT_LT(hero->getClipRole()->scaleX(), 0) << "the figure is mirrored with the facing";
    }
    // Each hero's healing shows in the own side's digits.
    std::vector<int> styles;
    // Other effects may be in the list; the cast keeps only the life numbers, and the exact
    // comparison demands one per hero.
    for (const Ref<Effect>& e : EffectManager::getInstance().effects)
        if (auto* number = dynamic_cast<MissLifeEffect*>(e.get())) styles.push_back(number->type);
    EXPECT_EQ(styles, (std::vector<int>{MissLifeEffect::OWNER_MISS_LIFE, MissLifeEffect::OWNER_MISS_LIFE}));
}

}  // namespace
