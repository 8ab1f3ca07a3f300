/*
 * Turns one battlefield tap into one of three results: free ground places the marker and gives a
 * move order, an own hero becomes the selection, and an enemy is tinted and becomes the attack
 * target. The marker is a single shared sprite, torn down and rebuilt for each accepted ground
 * tap, and the handler's update() drives its pulse.
 */
#include "game/fight/engine/move_sign.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/tween/alpha_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

#include <algorithm>

MoveSign& MoveSign::getInstance() {
    static Ref<MoveSign> instance = makeRef<MoveSign>();
    return *instance;
}

void MoveSign::init() {
    FightHost* host = FightManager::getInstance().host;
    signBit = GBitmap::getGBitmap(host ? host->bgTexture(FightHost::BG_MOVE_SIGN) : nullptr);
    // Pivot at the middle, so the sprite's position is the marker's centre.
    signBit->setPivot(signBit->width() / 2, signBit->height() / 2);
    addChild(signBit);
    scaleControl = CorePool::getInstance().getInstanceFromPool<AlphaController>();
    scaleControl->addScaleController(signBit);
}

void MoveSign::update() {
    if (scaleControl) scaleControl->update();
}

void MoveSign::onDispose() {
    if (scaleControl) scaleControl->dispose();
    // With the references cleared, update() and a repeated disposal skip these parts.
    scaleControl = nullptr;
    if (signBit) {
        signBit->removeFromParent();
        signBit->dispose();
    }
    signBit = nullptr;
    removeFromParent();
    setPosition(0, 0);
    setScale(1);
    GSprite::onDispose();
}

MoveSignHandler& MoveSignHandler::getInstance() {
    static MoveSignHandler instance;
    return instance;
}

bool MoveSignHandler::orderGate(const IntelligentRole& hero) {
    if (!hero.getIsTriggerActiveSkill()) return true;
    return hero.getIsTriggerActiveSkillType() == SkillPojo::SKILL_PERFORM_BLIZZARD;
}

void MoveSignHandler::init(double x, double y) {
    FightManager& fm = FightManager::getInstance();
    FightHost* host = fm.host;
    // Returns before anything is recorded, so selPos and both handles keep the values of the
    // previous tap.
    if (host && host->isPauseBtn()) return;
    selPos = {x, y};
    IntelligentRole* hero = host ? host->getCurSelectRole() : nullptr;
    selPlayer = hero ? Handle<IntelligentRole>(hero) : Handle<IntelligentRole>();
    IntelligentRole* hit = nullptr;
    for (const Ref<IntelligentRole>& role : fm.showListRoles) {
        // Where hit boxes overlap, the first role in list order takes the tap. The cast cuts
        // fractions, so x 310.9 is tested as 310.
        if (role->isContainerMe(static_cast<int>(x), static_cast<int>(y))) {
            hit = role.get();
            break;
        }
    }
    demoSel = hit ? Handle<IntelligentRole>(hit) : Handle<IntelligentRole>();
    if (!hit) {
        // Both edges belong to the band: y 200 and y 480 pass, 199.5 and 480.5 do not.
        if (y > GROUND_BOTTOM || y < GROUND_TOP) return;
        MoveSign& sign = MoveSign::getInstance();
        // init() adds a new bitmap without removing the old one, so the previous marker has to go
        // first. The marker is shown even when no hero is selected or the gate refuses the order.
        sign.dispose();
        sign.init();
        if (Scene::getInstance().layer[0]) Scene::getInstance().layer[0]->addChild(selfRef(&sign));
        sign.setPosition(x, y);
        if (hero && orderGate(*hero)) hero->setDragTargetDefine(x, y);
        return;
    }
    if (hit->side() == FightConfig::GROUP_OWN) {
        if (hit->isSummon()) return;
        auto it = std::find_if(fm.owners.begin(), fm.owners.end(),
                               [hit](const Ref<IntelligentRole>& r) { return r.get() == hit; });
        // The host selects by position in owners: a hit on the third entry passes 2.
        if (it != fm.owners.end() && host) host->setSelectPlay(static_cast<int>(it - fm.owners.begin()));
        return;
    }
    if (!hero) return;
    MoveSign::getInstance().dispose();
    hit->state->setBurnEffect(true);
    // The callback runs after the tap has ended, when the enemy may have lost its state, hence the
    // handle and the check. The tint appears even if the gate below refuses the order.
    TimerBack::startPooled(ENEMY_TINT_MS, guarded(Handle<IntelligentRole>(hit), [](IntelligentRole& enemy) {
                               if (enemy.state) enemy.state->setBurnEffect(false);
                           }));
    if (orderGate(*hero)) hero->setDragTargetAttack(hit);
}

void MoveSignHandler::update() {
    MoveSign::getInstance().update();
}

void MoveSignHandler::dispose() {
    selPos = {};
    selPlayer = {};
    demoSel = {};
}
