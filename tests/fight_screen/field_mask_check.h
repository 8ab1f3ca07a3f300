// What the dark layer of an active skill looks like on the real fight screen: its place among the fighters and
// what it does to the picture. Shared by the fight screen's and the performances' journeys.
#pragma once

#include <gtest/gtest.h>

#include "display/container.h"
#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"
#include "framework/screens/shock_screen.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "game/fight/engine/behavior_role.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/screen/fight_view.h"
#include "platform/bitmap.h"

namespace field_mask {

// Open sky of the battlefield background in design coordinates, away from fighters, effects and controls.
constexpr double SKY_X = 480, SKY_Y = 100;

inline int light(const platform::Bitmap& b, display::Point at) {
    const uint32_t p = b.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return platform::red(p) + platform::green(p) + platform::blue(p);
}

// Shots are in screen pixels, so both places go through the layout of whatever window the journey runs in.
inline display::Point skyOnScreen() {
    return Engine::getInstance().root()->localToGlobal({SKY_X, SKY_Y});
}

// The middle of the pause button on layer 4, which the dark layer never covers.
inline display::Point pauseOnScreen() {
    const display::Rect r = FightView::getInstance().pauseBtn->boundsIn(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The dark layer lies in the fighters' layer over the whole background, with every unlit fighter below it and the
// lit ones (the caster, an air cut's targets) above it.
inline void expectLaidUnderTheLit(const FightManager& fm) {
    ASSERT_TRUE(fm.tempMask) << "no dark layer";
    display::Container* fighters = Scene::getInstance().layer[1].get();
    ASSERT_EQ(fm.tempMask->parent(), fighters) << "the dark layer is not in the fighters' layer";
    // Over the whole background, and past it by a shake's reach.
    const display::Point reach = ShockScreen::reach();
    EXPECT_EQ(fm.tempMask->width(), AppConfig::AppMAXW + 2 * reach.x);
    EXPECT_EQ(fm.tempMask->height(), AppConfig::AppMAXH + AppConfig::App_TOP_2 + 2 * reach.y);
    const int at = fighters->childIndex(fm.tempMask.get());
    int lit = 0;
    for (const Ref<IntelligentRole>& r : fm.showListRoles) {
        if (r->parent() != fighters || r->lifeState() != BehaviorRole::IS_LIFE) continue;
        if (r->skillMaskIndex == 1) {
            ++lit;
            EXPECT_GT(fighters->childIndex(r.get()), at) << "a lit fighter under the dark layer";
        } else {
            EXPECT_LT(fighters->childIndex(r.get()), at) << "an unlit fighter over the dark layer";
        }
    }
    EXPECT_GE(lit, 1) << "the caster stays lit";
}

// The background under the mask is blended with the mask colour 0x880D0E0E (0x88 of 0xFF opaque); the pause
// button above it keeps its light.
inline void expectDimmed(const platform::Bitmap& before, const platform::Bitmap& under) {
    constexpr double alpha = 0x88 / 255.0;
    const display::Point sky = skyOnScreen(), pause = pauseOnScreen();
    const double expected = light(before, sky) * (1 - alpha) + (0x0D + 0x0E + 0x0E) * alpha;
    EXPECT_NEAR(light(under, sky), expected, 6) << "the background under the mask";
    EXPECT_NEAR(light(under, pause), light(before, pause), 6) << "the pause button";
    // As evenly at the screen's edges and foot: no neighbour of the mask's block glows in along them.
    const double w = under.width, h = under.height;
    for (const display::Point edge :
         {display::Point{1, sky.y}, display::Point{w - 2, sky.y}, display::Point{2, h - 2}}) {
        const double there = light(before, edge) * (1 - alpha) + (0x0D + 0x0E + 0x0E) * alpha;
        EXPECT_NEAR(light(under, edge), there, 8)
            << "the mask at the screen's edge (" << edge.x << ", " << edge.y << ")";
    }
}

}  // namespace field_mask
