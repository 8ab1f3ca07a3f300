#pragma once
// What a shot of a fight should hold: an enemy standing on the screen, not one still waiting off its edge.
#include "display/stage.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_role.h"

namespace fight_field {

// A living enemy's whole figure lies inside the visible screen.
inline bool enemyInView(const display::Stage& stage) {
    const display::Rect screen{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    for (const Ref<IntelligentRole>& enemy : FightManager::getInstance().monsters) {
        if (!enemy->hasFigure() || !enemy->state || !enemy->state->isAlive() || !enemy->visible()) continue;
        const display::Rect figure = enemy->getClipRole()->boundsIn(nullptr);
        if (!figure.empty() && screen.intersection(figure).width >= figure.width) return true;
    }
    return false;
}

}  // namespace fight_field
