// What the fight rules show through the effect manager: hit and buff clips, buff loops, numbers, knock-backs,
// throws and the summon clip.
#include <map>

#include "framework/screens/shock_screen.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"

namespace {
constexpr int SUMMON_EFFECT_ID = 36;
// Clips and numbers only show on a fight screen; a fight without one runs as plain logic.
bool shown(const FightManager& fm) {
    return fm.host && fm.host->figures;
}
// Loop clips by token: a clip that ended (its fighter died) reads as gone, also when the pool reused it.
std::map<int, Handle<Effect>>& loops() {
    static std::map<int, Handle<Effect>> byToken;
    return byToken;
}
}  // namespace

void FightManager::addEffect(FighterState& fighter, int clipID, int direction, bool follow) {
    if (clipID == -1 || !shown(*this)) return;
    EffectManager::getInstance().addEffect(FightConfig::NEAR_ATTACK, clipID, &fighter, direction, nullptr, nullptr,
                                           false, follow);
}

void FightManager::addTextEffect(FighterState& fighter, int kind, const std::string& text) {
    if (!shown(*this)) return;
    EffectManager::getInstance().addTextEffect(&fighter, kind, text);
}

int FightManager::playLoopEffect(FighterState& fighter, int clipID, int direction) {
    static int lastToken = 0;
    if (!shown(*this)) return -1;
    Ref<Effect> clip = EffectManager::getInstance().playLoopEffect(clipID, &fighter, nullptr, direction, 2, true);
    if (!clip) return -1;
    std::erase_if(loops(), [](const auto& entry) { return !entry.second.get(); });
    loops()[++lastToken] = Handle<Effect>(clip);
    return lastToken;
}

void FightManager::stopLoopEffect(FighterState&, int token) {
    auto it = loops().find(token);
    if (it == loops().end()) return;
    if (Effect* clip = it->second.get()) EffectManager::getInstance().disposeOneEffect(clip);
    loops().erase(it);
}

void FightManager::addMissLifeEffect(FighterState& fighter, int value, int style) {
    if (!shown(*this)) return;
    EffectManager::getInstance().addMissLifeEffect(&fighter, value, style);
}

void FightManager::addCritEffect(FighterState& fighter, int value, int style) {
    if (!shown(*this)) return;
    EffectManager::getInstance().addCritEffect(&fighter, value, style);
}

void FightManager::shock() {
    // The whole scene shakes, not the fighters: the frame loop moves the root and puts it back.
    ShockScreen::getInstance().shock();
}

void FightManager::addThrowfly(FighterState& fighter, int distance) {
    EffectManager::getInstance().addThrowfly(&fighter, distance);
}

void FightManager::addMoveToEffect(FighterState& source, FighterState& target, int direction, int distance, int kind) {
    EffectManager::getInstance().addMoveToEffect(&source, &target, direction, distance, kind);
}

void FightManager::playSummonEff(FighterState& summon, bool follow) {
    if (!shown(*this)) return;
    EffectManager::getInstance().addEffect(FightConfig::NEAR_ATTACK, SUMMON_EFFECT_ID, &summon,
                                           FightManager::direct(summon), nullptr, nullptr, false, follow);
}
