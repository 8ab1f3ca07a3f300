// Floating numbers and texts: which cells of the HUD texture they show, where, and how they grow, rise and go.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "effect_fixture.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "game/fight/effects/buff_tip_effect.h"
#include "game/fight/effects/crit_effect.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/effects/rising_text_effect.h"

namespace {
using effecttest::EffectScene;

// The defaulted comparison is exact on doubles, which suits cells whose corners are whole pixels.
struct Cell {
    double x, y, w, h;
    bool operator==(const Cell&) const = default;
};
// Reads which part of the shared texture an image shows, so a test can tell digits and glyphs
// apart without comparing pixels. The image must already have its texture.
Cell cellOf(const GBitmap& image) {
    const display::Rect& r = image.getGTextrue()->texture->region();
    return {r.x, r.y, r.width, r.height};
}

// The hero's place (500, 400) runs through the expected positions below: 500 is the centre the
// floats are laid around, and 400 - 80 = 320 the height their offsets count from.
class Floating : public EffectScene {
  protected:
    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 1);
        stand(hero(0), 500, 400);
    }
    template <class T>
    Ref<T> last() {
        // Walks back from the newest entry, so with several floats of one kind the one just added
        // is found. The test i-- > 0 compares before it decrements, which keeps the unsigned index
        // from wrapping on an empty list. A base class as T matches every kind derived from it,
        // and null comes back when nothing matches.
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
    // The sign of the value picks healing or loss. The type changes the strip only for a loss:
    // both healing rows expect the same cells.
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
        // Half the row's width goes left of the fighter: four digits are 104 px wide and start at
        // 500 - 52 = 448, three are 78 px wide and start at 461. The size is cast to int so that
        // the shift works on a signed number.
        const double left = 500 - (26 * static_cast<int>(c.digits.size()) >> 1);
        for (size_t i = 0; i < c.digits.size(); ++i) {
            // A digit's own value is its column in the strip: a 5 in the first case is the cell at
            // 207 + 26 * 5 = 337.
            EXPECT_EQ(cellOf(*e->images[i]), (Cell{c.stripX + 26 * c.digits[i], c.stripY, 26, 37})) << c.value;
            EXPECT_EQ(e->images[i]->x(), left + 26.0 * i);
            EXPECT_EQ(e->images[i]->y(), 400 - 80 + 20);
        }
        // A number still on screen would push the next one off its usual height, and the check for
        // y 340 would fail.
        e->dispose();
    }
    // A change of zero is shown as a dodge: one picture 92 px wide instead of digits, centred by
    // its half, 46.
    effects.addMissLifeEffect(&hero(0), 0, 1);
    Ref<MissLifeEffect> dodge = last<MissLifeEffect>();
    ASSERT_EQ(dodge->images.size(), 1u);
    EXPECT_EQ(cellOf(*dodge->images[0]), (Cell{0, 409, 92, 32}));
    EXPECT_EQ(dodge->images[0]->x(), 500 - 46);
    effects.addMissLifeEffect(&hero(0), -40, 5);
    EXPECT_TRUE(last<MissLifeEffect>()->images.empty()) << "a loss of another type shows no digits";
}

// The course in numbers: 10 frames of 6 px make 60, then 9 frames stand still, then 4 px a frame
// cover the last 120. After frame 48 that is 60 + 29 * 4 = 176 px, so one step is left for frame
// 49.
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
        // Adding 0.1 ten times in doubles gives slightly less than 1, so the growth needs an
        // eleventh frame to reach full size. That frame no longer rises and is the first of the
        // nine still ones.
        if (f == 10) {
            EXPECT_LT(e->scaleRate, 1) << "ten steps of 0.1 stay short of 1";
        }
        if (f == 11) {
            EXPECT_EQ(e->state, 2);
        }
    }
    // The flag reads the other way round from its name: false while the float runs, true once it
    // has ended.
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
    // Both start heights are read only after both floats exist, because the second may be placed
    // off its usual height to clear the first.
    const double lifeY = life->images[0]->y();
    const double critY = crit->container->y();
    frame();
    EXPECT_DOUBLE_EQ(life->scaleRate, 0.2);
    EXPECT_EQ(lifeY - life->images[0]->y(), 12);
    // A critical number grows by 0.2 at normal frame time too, reaching 2 in ten frames, so the
    // same step here shows that it ignores the time scale.
    EXPECT_DOUBLE_EQ(crit->scaleRate, 0.2);
    EXPECT_EQ(critY - crit->container->y(), 6);
}

TEST_F(Floating, ACriticalNumberDoublesAndKeepsOverItsWalkingFighter) {
    effects.addCritEffect(&hero(0), -87, 1);
    Ref<CritEffect> e = last<CritEffect>();
    ASSERT_EQ(e->images.size(), 2u);
    // Digits are 34 px wide from x 100, so the 8 is at 372 and the 7 at 338. The type picks the
    // row: 661 for type 1, 717 for type 0.
    EXPECT_EQ(cellOf(*e->images[0]), (Cell{100 + 34 * 8, 661, 34, 54}));
    EXPECT_EQ(cellOf(*e->images[1]), (Cell{100 + 34 * 7, 661, 34, 54}));
    EXPECT_EQ(e->container->y(), 400 - 80 - 50);
    effects.addCritEffect(&hero(0), -5, 0);
    EXPECT_EQ(cellOf(*last<CritEffect>()->images[0]), (Cell{100 + 34 * 5, 717, 34, 54}));
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_DOUBLE_EQ(e->container->scaleX(), 2);
    // The fighter moves while the number is up; one more frame must bring the container over the
    // new x, as the position is taken again while it runs.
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
    // A D without its C is no glyph, nor is x. Each gives -1 and keeps its place in the list
    // instead of being dropped.
    EXPECT_EQ(BuffTipEffect::cellsOf("D暴x"), (std::vector<int>{-1, 2, -1}));

    effects.addTextEffect(&hero(0), 1, "CD加速");
    Ref<BuffTipEffect> e = last<BuffTipEffect>();
    EXPECT_EQ(e->w, 78);
    EXPECT_EQ(e->container->pivotX(), 39);
    ASSERT_EQ(e->images.size(), 3u);
    EXPECT_EQ(cellOf(*e->images[0]), (Cell{0, 905, 26, 25}));
    // Cells run 19 to a row. Cell 26 is column 26 % 19 = 7 in the second row, hence 25 px further
    // down.
    EXPECT_EQ(cellOf(*e->images[1]), (Cell{26 * 7, 905 + 25, 26, 25}));
    EXPECT_EQ(e->images[2]->x(), 52);
    effects.addTextEffect(&hero(0), 0, "物理免疫");
    // Type 0 uses another block of the same layout, starting at y 777: cell 62 is column 5 of the
    // fourth row, at (130, 852).
    EXPECT_EQ(cellOf(*last<BuffTipEffect>()->images[0]), (Cell{26 * (62 % 19), 777 + 25 * 3, 26, 25}));
}

TEST_F(Floating, ATextHoldsLongerAndRisesSlowerThanANumber) {
    effects.addTextEffect(&hero(0), 0, "加速");
    Ref<BuffTipEffect> e = last<BuffTipEffect>();
    int frames = 0;
    // The cap of 200 frames turns a text that never ends into a failed count instead of a hang.
    while (!e->active && frames < 200) {
        frame();
        ++frames;
    }
    // 10 frames of 3 px, the full-size frame and 16 of holding, then 2 px a frame for the 150 px left.
    EXPECT_EQ(frames, 10 + 1 + 16 + 75);
}

// Floats that start together over one fighter stand apart: each later one moves by the least that keeps it clear of
// those still on screen, for the whole of both courses; a lone float keeps its place.
TEST_F(Floating, FloatsThatStartTogetherStayApartForTheirWholeCourse) {
    struct Case {
        const char* what;
        std::function<void()> add;
    };
    // The inner lambda outlives the call that makes it, so it copies the parameter; captured by
    // reference, value would be gone by the time add runs.
    auto life = [&](int value) { return [&, value] { effects.addMissLifeEffect(&hero(0), value, 1); }; };
    auto crit = [&](int value) { return [&, value] { effects.addCritEffect(&hero(0), value, 1); }; };
    auto text = [&](const char* t) { return [&, t] { effects.addTextEffect(&hero(0), 1, t); }; };
    const std::vector<std::vector<Case>> groups = {
        {{"damage", life(-235)}, {"the same damage", life(-235)}, {"healing", life(300)}},
        {{"critical", crit(-29)}, {"damage", life(-136)}, {"immunity", text("物理免疫")}},
        {{"immunity", text("物理免疫")}, {"dodge", life(0)}, {"critical", crit(-226)}, {"damage", life(-19)}},
    };
    for (const std::vector<Case>& group : groups) {
        std::vector<Ref<RisingTextEffect>> shown;
        for (size_t i = 0; i < group.size(); ++i) {
            group[i].add();
            // Asking for the common base finds the newest float of whatever kind was just added.
            shown.push_back(last<RisingTextEffect>());
            // Three frames apart, as hits of one volley land.
            if (i + 1 < group.size()) frame(3);
        }
        // Checking before each frame includes the moment the last float appears. Sixty frames
        // outlast a life number's 49.
        for (int f = 0; f < 60; ++f) {
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t k = i + 1; k < shown.size(); ++k) {
                    const RisingTextEffect& a = *shown[i];
                    const RisingTextEffect& b = *shown[k];
                    // An ended or fully faded float can't be seen, so it may overlap.
                    if (a.active || b.active || a.alphaRate <= 0 || b.alphaRate <= 0) continue;
                    const display::Rect boxA = a.boxAt(0, a.scaleRate), boxB = b.boxAt(0, b.scaleRate);
                    // Boxes that only touch give an intersection without width or height and count
                    // as apart.
                    const display::Rect both = boxA.intersection(boxB);
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                        << group[i].what << " and " << group[k].what << " meet in frame " << f;
                }
            frame();
        }
        // A text runs for 102 frames and is still up after the loop; left there, it would shift
        // the floats of the next group.
        for (const Ref<RisingTextEffect>& e : shown) e->dispose();
    }
    // Alone, a float stands where its kind stands; one that starts after the last has gone does too.
    effects.addMissLifeEffect(&hero(0), -7, 1);
    Ref<MissLifeEffect> first = last<MissLifeEffect>();
    EXPECT_EQ(first->images[0]->y(), 400 - 80 + 20);
    // Sixty frames are more than the 49 a life number lasts, so the first one no longer claims its
    // place.
    frame(60);
    effects.addMissLifeEffect(&hero(0), -7, 1);
    EXPECT_EQ(last<MissLifeEffect>()->images[0]->y(), 400 - 80 + 20);
}

// The least move: a second number started at once goes a row down or up, not further.
TEST_F(Floating, ASecondNumberAtOnceMovesOneRowAway) {
    effects.addMissLifeEffect(&hero(0), -235, 1);
    // The height is read before the frame runs, so the second number is measured from where the
    // first started, not from where it has risen to. The absolute value accepts a move either way.
    const double y0 = last<MissLifeEffect>()->images[0]->y();
    frame();
    effects.addMissLifeEffect(&hero(0), -235, 1);
    const double moved = std::abs(last<MissLifeEffect>()->images[0]->y() - y0);
    EXPECT_GE(moved, 37) << "clear of the first, a digit high";
    EXPECT_LE(moved, 37 + 2 + 12) << "no further than the first's rise and the gap";
}
}  // namespace

// Stood apart, floats still start on the screen: over a fighter near the top or the bottom edge, a newcomer takes
// the other side rather than a start beyond the edge.
TEST_F(Floating, FloatsStoodApartStartOnTheScreen) {
    for (double feet : {100.0, 620.0}) {
        hero(0).intellPojo->posy = feet;
        std::vector<Ref<MissLifeEffect>> shown;
        // Six numbers start with no frame between them, so none has risen out of the way and each
        // must find a row of its own. With feet at 100 a lone number starts at y 40, where little
        // room is left above.
        for (int i = 0; i < 6; ++i) {
            effects.addMissLifeEffect(&hero(0), -235, 1);
            shown.push_back(last<MissLifeEffect>());
        }
        for (const Ref<MissLifeEffect>& e : shown) {
            // The box is taken at full size, larger than the number is when it starts to grow.
            const display::Rect box = e->boxAt(0, 1);
            EXPECT_GE(box.y, AppConfig::App_TOP) << "feet at " << feet;
            EXPECT_LE(box.y + box.height, AppConfig::App_TOP + AppConfig::AppMAXH) << "feet at " << feet;
        }
        for (const Ref<MissLifeEffect>& e : shown) e->dispose();
    }
}
