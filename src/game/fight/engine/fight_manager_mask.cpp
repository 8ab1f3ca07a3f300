// The pause mask that holds the battlefield while an active skill is cast, the fighters' drawing order, and the
// nudge that steps apart fighters standing on each other.
#include "framework/config/app_config.h"
#include "framework/screens/shock_screen.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace {
// A dying fighter still counts, so it keeps its place in the drawing order. The parent test also
// lets callers use the parent without checking it again.
bool shown(const IntelligentRole& r) {
    const int life = r.lifeState();
    return (life == BehaviorRole::IS_LIFE || life == BehaviorRole::IS_DIEING) && r.parent();
}
// Ice holds a figure still whatever the mask does; the mask only adds its own hold.
bool frozen(const IntelligentRole& r) {
    return r.state && r.state->isFreeze;
}
}  // namespace

// With no holder, or one that is gone, each code matches and any fighter may lift the mask. A
// holder that has lost its pojo matches no code.
bool FightManager::isTempInt(int code) const {
    IntelligentRole* holder = tempIntelligentRole.get();
    return !holder || (holder->state && holder->state->intellPojo && holder->state->intellPojo->code == code);
}

void FightManager::setTempEffect(const Ref<Effect>& effect) {
    tempEffect = effect ? Handle<Effect>(effect) : Handle<Effect>();
}

// The first caster wins: while a mask stands, further calls return at once. skillMaskIndex 1 marks
// those who act on above the mask, 0 those who are held; the indexes must be set before the sort
// and the final loop, which both read them.
void FightManager::addPauseMask(IntelligentRole& caster) {
    if (isTempMask || !caster.parent()) return;
    isTempMask = true;
    if (std::none_of(noPauseQueues.begin(), noPauseQueues.end(),
                     [&](const Handle<IntelligentRole>& h) { return h.get() == &caster; }))
        noPauseQueues.emplace_back(&caster);
    for (const Ref<IntelligentRole>& r : showListRoles) r->skillMaskIndex = 0;
    caster.skillMaskIndex = 1;
    SkillPojo* skill = caster.state ? caster.state->curSkill.get() : nullptr;
    if (skill && skill->type == SkillPojo::SKILL_ISKILL) {
        bool sort = true;
        if (skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) {
            const std::vector<Handle<FighterState>>& targets = caster.airCutTargets();
            // An air cut without targets skips the sort, so no mask picture is placed, yet the
            // other fighters are still held below.
            sort = !targets.empty();
            for (const Handle<FighterState>& h : targets) {
                if (IntelligentRole* r = h.get() ? roleOf(*h.get()) : nullptr) {
                    r->setStand();
                    // Targets share the caster's index, so they are drawn above the mask and the
                    // last loop does not hold them, unless ice does.
                    r->skillMaskIndex = 1;
                }
            }
        }
        if (sort) maskSkillSort();
    }
    RoleList list = showListRoles;
    for (const Ref<IntelligentRole>& r : list) r->stopActionByLoop(r->skillMaskIndex != 1 || frozen(*r));
}

// Held fighters come first, then the mask, then those acting. With A at 0, B at 1 and C at 0, the
// stable sort gives A, C, B, and the layer gets A at 0, C at 1, the mask at 2 and B at 3.
void FightManager::maskSkillSort() {
    std::stable_sort(showListRoles.begin(), showListRoles.end(),
                     [](const Ref<IntelligentRole>& a, const Ref<IntelligentRole>& b) {
                         return a->skillMaskIndex < b->skillMaskIndex;
                     });
    int at = 0;
    bool maskPlaced = false;
    RoleList list = showListRoles;
    for (const Ref<IntelligentRole>& r : list) {
        // Fighters not shown take no number, which keeps the child indexes without gaps.
        if (!shown(*r)) continue;
        display::Container* layer = r->parent();
        if (r->skillMaskIndex == 1 && !maskPlaced) {
            showTempMask(*layer, at++);
            maskPlaced = true;
        }
        layer->setChildIndex(r.get(), at++);
    }
}

void FightManager::showTempMask(display::Container& layer, int index) {
    // The old mask goes first, so that two are never in the layer together.
    hideTempMask();
    tempMask = GBitmap::getGBitmap(Frames::getInstance().getMaskData());
    // The whole background, and as far past it as a shake (a critical hit under the mask) moves the field.
    const display::Point reach = ShockScreen::reach();
    // A reach.x of 10 moves the left edge 10 outwards; the width grows by 20, so the right edge
    // moves out by 10 as well.
    tempMask->setPosition(AppConfig::AppOFFSETX - reach.x, AppConfig::App_TOP - reach.y);
    tempMask->setWidth(AppConfig::AppMAXW + 2 * reach.x);
    tempMask->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2 + 2 * reach.y);
    // Drawn without smoothing: stretched seventy times, the block's neighbours would glow along the screen's edges.
    tempMask->sampleCentre();
    tempMask->setTouchable(false);
    layer.addChildAt(tempMask, index);
}

void FightManager::hideTempMask() {
    if (!tempMask) return;
    tempMask->removeFromParent();
    tempMask->dispose();
    tempMask = nullptr;
}

void FightManager::removePauseMaskByRole(FighterState* fighter) {
    // A fighter with another code than the holder's leaves the mask standing. Null, or a fighter
    // without a pojo, passes the test and lifts it.
    if (fighter && fighter->intellPojo && !isTempInt(fighter->intellPojo->code)) return;
    noPauseQueues.clear();
    hideTempMask();
    tempEffect = {};
    RoleList shownList = showListRoles;
    // Fighters held by ice stay stopped; the others move again.
    for (const Ref<IntelligentRole>& r : shownList) r->stopActionByLoop(frozen(*r));
    // Chant timers are resumed over allRoles, so fighters outside showListRoles are reached too.
    for (const Ref<IntelligentRole>& r : allRoles) r->chantTimer->setRun(true);
    isTempMask = false;
    tempIntelligentRole = {};
}

void FightManager::updateNoPauseQueue() {
    // The cast visual plays on under the mask; the effect manager steps it too, so it runs faster while it holds.
    if (Ref<Effect> cast = tempEffect.lock()) cast->update();
    // An update may end the cast and lift the mask, which clears noPauseQueues, so the loop runs
    // on a copy. Handles whose fighter is gone read as null and are skipped.
    std::vector<Handle<IntelligentRole>> running = noPauseQueues;
    for (const Handle<IntelligentRole>& h : running)
        if (IntelligentRole* r = h.get()) r->update();
}

// A smaller y is drawn first, so a fighter at y 240 covers one at 200. The stable sort keeps
// fighters at equal y from swapping places between calls.
void FightManager::sortAllRoles() {
    std::stable_sort(showListRoles.begin(), showListRoles.end(),
                     [](const Ref<IntelligentRole>& a, const Ref<IntelligentRole>& b) { return a->y() < b->y(); });
    int at = 0;
    RoleList list = showListRoles;
    for (const Ref<IntelligentRole>& r : list) {
        if (!shown(*r)) continue;
        display::Container* layer = r->parent();
        if (layer->childIndex(r.get()) != at) layer->setChildIndex(r.get(), at);
        ++at;
    }
}

// The fighter must have a pojo. The result refers to the shared member gp, which the next call
// overwrites, so use or copy it at once.
GridPoint& FightManager::getRandomPos(const IntelligentRole& fighter) {
    const IntelligentPojo& p = *fighter.state->intellPojo;
    for (int tries = 0; tries < 101; ++tries) {
        double degrees = 0;
        if (fighter.getDirect() == Util::L) {
            // Facing left, the angle starts at 90 and spans the left half circle: a draw of 90000
            // gives 180 degrees, a step of 20 straight left. Otherwise the two branches below
            // cover the right half, from -90 to 90.
            degrees = 90 + getRandomValue(180000) / 1000.0;
        } else if (getRandomValue(2) == 0) {
            degrees = -(getRandomValue(90000) / 1000.0);
        } else {
            degrees = getRandomValue(90000) / 1000.0;
        }
        const double radians = Util::getDegreesByRadians(degrees);
        const double sx = 20 * std::cos(radians);
        const double sy = 20 * std::sin(radians);
        if (Grid::checkIsSameLine(p.posy + sy, p.posy) && isInScreen(p.posx + sx, p.posy + sy)) {
            gp = {.x = p.posx + sx, .y = p.posy + sy};
            return gp;
        }
    }
    // After 101 failed tries the step is fixed, 10 right and 10 down, whichever way the fighter
    // faces.
    gp = {.x = p.posx + 10, .y = p.posy + 10};
    return gp;
}

// Each pair is met twice, with the roles of mover and obstacle exchanged, so either fighter may be
// the one to step aside. The copy keeps both loops valid if a move order changes showListRoles.
void FightManager::checkAddIn() {
    RoleList list = showListRoles;
    for (size_t b = list.size(); b-- > 0;) {
        IntelligentRole& obstacle = *list[b];
        if (!obstacle.state || !obstacle.state->intellPojo) continue;
        for (size_t a = list.size(); a-- > 0;) {
            if (a == b) continue;
            IntelligentRole& mover = *list[a];
            if (!mover.state || !mover.state->intellPojo) continue;
            // Vertigo is tested for the mover only: a stunned fighter is not moved, but another
            // may step away from it.
            if (mover.state->getIsVertigo() || mover.action == Role::RUN || obstacle.action == Role::RUN) continue;
            if (mover.isToM || obstacle.isToM || mover.intent >= IntelligentRole::INTENT202) continue;
            const IntelligentPojo& pa = *mover.state->intellPojo;
            const IntelligentPojo& pb = *obstacle.state->intellPojo;
            const int dx = static_cast<int>(pa.posx) - static_cast<int>(pb.posx);
            const int dy = static_cast<int>(pa.posy) - static_cast<int>(pb.posy);
            // Compares squares to avoid a root; closer than 10 counts as overlapping. Offsets of 6
            // and 7 give 85 and a nudge, 6 and 8 give 100 and none.
            if (dx * dx + dy * dy >= 100) continue;
            const GridPoint& to = getRandomPos(mover);
            mover.setMoveToPos(IntelligentRole::INTENT201, to.x, to.y);
        }
    }
}

void FightManager::releaseDisplayParts(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->releaseFighterDisplay();
}
