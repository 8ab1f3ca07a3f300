// Floating numbers and texts: which cells of the HUD texture they show, where, and how they grow, rise and go.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "game/fight/effects/buff_tip_effect.h"
#include "game/fight/effects/crit_effect.h"
#include "game/fight/effects/miss_life_effect.h"

namespace {
using effecttest::EffectScene;

struct Cell {
    double x, y, w, h;
    bool operator==(const Cell&) const = default;
};
Cell cellOf(const GBitmap& image) {
    const display::Rect& r = image.getGTextrue()->texture->region();
    return {r.x, r.y, r.width, r.height};
}

class Floating : public EffectScene {
  protected:
    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 1);
        stand(hero(0), 500, 400);
    }
    template <class T>
    Ref<T> last() {
        for (size_t i = effects.effects.size(); i-- > 0;)
            if (auto e = std::dynamic_pointer_cast<T>(effects.effects[i])) return e;
        return nullptr;
    }
};

TEST_F(Floating, LifeChangesTakeTheStripOfTheirKindCentredTwentyBelowTheTop) {
    struct Case {
        int value, type;
        double stripX, stripY;
        std::vector<int> digits;
    };
    const std::vector<Case> cases = {
        {-1250, 0, 207, 621, {1, 2, 5, 0}},
        {-1250, 1, 251, 296, {1, 2, 5, 0}},
        {300, 1, 251, 257, {3, 0, 0}},
        {300, 0, 251, 257, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        effects.addMissLifeEffect(&hero(0), c.value, c.type);
        Ref<MissLifeEffect> e = last<MissLifeEffect>();
        ASSERT_EQ(e->images.size(), c.digits.size()) << c.value;
        const double left = 500 - (26 * static_cast<int>(c.digits.size()) >> 1);
        for (size_t i = 0; i < c.digits.size(); ++i) {
            EXPECT_EQ(cellOf(*e->images[i]), (Cell{c.stripX + 26 * c.digits[i], c.stripY, 26, 37})) << c.value;
            EXPECT_EQ(e->images[i]->x(), left + 26.0 * i);
            EXPECT_EQ(e->images[i]->y(), 400 - 80 + 20);
        }
        e->dispose();
    }
    effects.addMissLifeEffect(&hero(0), 0, 1);
    Ref<MissLifeEffect> dodge = last<MissLifeEffect>();
    ASSERT_EQ(dodge->images.size(), 1u);
    EXPECT_EQ(cellOf(*dodge->images[0]), (Cell{0, 409, 92, 32}));
    EXPECT_EQ(dodge->images[0]->x(), 500 - 46);
    effects.addMissLifeEffect(&hero(0), -40, 5);
    EXPECT_TRUE(last<MissLifeEffect>()->images.empty()) << "a loss of another type shows no digits";
}

TEST_F(Floating, ALifeNumberRisesSixtyHoldsNineFramesAndEndsInItsFortyNinthFrame) {
    effects.addMissLifeEffect(&hero(0), -7, 0);
    Ref<MissLifeEffect> e = last<MissLifeEffect>();
    const Ref<GBitmap> digit = e->images[0];
    const double y0 = digit->y();
    std::vector<double> rises;
    double y = y0;
    for (int f = 1; f <= 48; ++f) {
        frame();
        rises.push_back(y - digit->y());
        y = digit->y();
        if (f == 10) {
            EXPECT_LT(e->scaleRate, 1) << "ten steps of 0.1 stay short of 1";
        }
        if (f == 11) {
            EXPECT_EQ(e->state, 2);
        }
    }
    EXPECT_FALSE(e->active);
    for (int f = 0; f < 10; ++f) EXPECT_EQ(rises[f], 6) << f;
    for (int f = 10; f < 19; ++f) EXPECT_EQ(rises[f], 0) << f;
    for (int f = 19; f < 48; ++f) EXPECT_EQ(rises[f], 4) << f;
    EXPECT_EQ(y0 - y, 176);
    frame();
    EXPECT_TRUE(e->active) << "the 49th frame spends the last 4 px";
}

TEST_F(Floating, AtTwiceTheFrameTimeOnlyTheLifeNumberGrowsAndRisesFaster) {
    Scene::passTimeScale = 2;
    effects.addMissLifeEffect(&hero(0), -7, 0);
    Ref<MissLifeEffect> life = last<MissLifeEffect>();
    effects.addCritEffect(&hero(0), -87, 1);
    Ref<CritEffect> crit = last<CritEffect>();
    const double lifeY = life->images[0]->y();
    const double critY = crit->container->y();
    frame();
    EXPECT_DOUBLE_EQ(life->scaleRate, 0.2);
    EXPECT_EQ(lifeY - life->images[0]->y(), 12);
    EXPECT_DOUBLE_EQ(crit->scaleRate, 0.2);
    EXPECT_EQ(critY - crit->container->y(), 6);
}

TEST_F(Floating, ACriticalNumberDoublesAndKeepsOverItsWalkingFighter) {
    effects.addCritEffect(&hero(0), -87, 1);
    Ref<CritEffect> e = last<CritEffect>();
    ASSERT_EQ(e->images.size(), 2u);
    EXPECT_EQ(cellOf(*e->images[0]), (Cell{100 + 34 * 8, 661, 34, 54}));
    EXPECT_EQ(cellOf(*e->images[1]), (Cell{100 + 34 * 7, 661, 34, 54}));
    EXPECT_EQ(e->container->y(), 400 - 80 - 50);
    effects.addCritEffect(&hero(0), -5, 0);
    EXPECT_EQ(cellOf(*last<CritEffect>()->images[0]), (Cell{100 + 34 * 5, 717, 34, 54}));
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_DOUBLE_EQ(e->container->scaleX(), 2);
    stand(hero(0), 560, 400);
    frame();
    EXPECT_EQ(e->container->x(), 560 - (static_cast<int>(e->container->width()) >> 1));
}

TEST_F(Floating, TextsTakeOneGlyphCellPerCharacterWithCdAsOne) {
    // 爱 is cell 1, 功 the last of the table's own cells, and 害 the cell added after it.
    EXPECT_EQ(BuffTipEffect::cellsOf("爱"), (std::vector<int>{1}));
    EXPECT_EQ(BuffTipEffect::cellsOf("功"), (std::vector<int>{77}));
    EXPECT_EQ(BuffTipEffect::cellsOf("CD加速"), (std::vector<int>{0, 26, 56}));
    EXPECT_EQ(BuffTipEffect::cellsOf("物理免疫"), (std::vector<int>{62, 37, 41, 69}));
    EXPECT_EQ(BuffTipEffect::cellsOf("伤害免疫"), (std::vector<int>{48, 78, 41, 69}));
    EXPECT_EQ(BuffTipEffect::cellsOf("D暴x"), (std::vector<int>{-1, 2, -1}));

    effects.addTextEffect(&hero(0), 1, "CD加速");
    Ref<BuffTipEffect> e = last<BuffTipEffect>();
    EXPECT_EQ(e->w, 78);
    EXPECT_EQ(e->container->pivotX(), 39);
    ASSERT_EQ(e->images.size(), 3u);
    EXPECT_EQ(cellOf(*e->images[0]), (Cell{0, 905, 26, 25}));
    EXPECT_EQ(cellOf(*e->images[1]), (Cell{26 * 7, 905 + 25, 26, 25}));
    EXPECT_EQ(e->images[2]->x(), 52);
    effects.addTextEffect(&hero(0), 0, "物理免疫");
    EXPECT_EQ(cellOf(*last<BuffTipEffect>()->images[0]), (Cell{26 * (62 % 19), 777 + 25 * 3, 26, 25}));
}

TEST_F(Floating, ATextHoldsLongerAndRisesSlowerThanANumber) {
    effects.addTextEffect(&hero(0), 0, "加速");
    Ref<BuffTipEffect> e = last<BuffTipEffect>();
    int frames = 0;
    while (!e->active && frames < 200) {
        frame();
        ++frames;
    }
    // 10 frames of 3 px, the full-size frame and 16 of holding, then 2 px a frame for the 150 px left.
    EXPECT_EQ(frames, 10 + 1 + 16 + 75);
}

}  // namespace
