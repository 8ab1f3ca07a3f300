/*
 * Runs an own-side fighter's selection bounce, its steps towards an enemy while it has no target,
 * and its reports to the fight screen. Skill readiness, skill use and death are passed to the host
 * when there is one, so a fight without a host runs the same code and skips the reports. Releases
 * are tallied into the records that the caller hands in.
 */
#include "game/fight/engine/player_role.h"

#include "framework/config/game_config.h"
#include "framework/tween/scale_center_back_controller.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/active_effect_show_scale.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
}  // namespace

void PlayerRole::init() {
    // Only stores the facing; the figure is mirrored when setDirectShow() finds one built.
    setDefaultDirect(Util::L);
    scaleController = takeRecord<ScaleCenterBackController>();
    scaleController->addController(selfRef<display::Node>(this));
    scaleController->setOrigitalScale();
    IntelligentRole::init();
}

void PlayerRole::update() {
    IntelligentRole::update();
    if (isInFight && scaleController) scaleController->update();
}

void PlayerRole::setSelectMe() {
    if (scaleController) scaleController->startScale();
    fm().setSelectByRole(*this);
}

void PlayerRole::playOverDied() {
    // A fighter whose record is already fading or dead stops here, so the host is not told of its
    // death again.
    if (!state || state->isDied != IS_LIFE) return;
    IntelligentRole::playOverDied();
    if (fm().host) fm().host->setDieShow(*this);
}

void PlayerRole::noTarIntent() {
    if (action == ISATTACK) return;
    const IntelligentPojo& me = intellPojo();
    FighterState* enemy = fm().checkHasEnemyPVEAllLine(side(), *state);
    if (!enemy) return;
    // Coming on screen takes priority over the enemy: the fighter first walks along its own row to
    // OWNER_LINEX_INNER. Once on screen, a ranged one at x 700 with an enemy at y 300 heads for
    // (700, 300), while a melee one heads for the enemy's own point.
    if (!FightManager::isInScreen(me.posx, me.posy))
        setTargetPos(FightManager::OWNER_LINEX_INNER, me.posy, 0);
    else if (isFar())
        setTargetPos(me.posx, enemy->intellPojo->posy, 0);
    else
        setTargetPos(enemy->intellPojo->posx, enemy->intellPojo->posy, 0);
}

void PlayerRole::checkIsSkillState() {
    if (!fm().isPVE() || !fm().host || !state || !state->intellPojo) return;
    const SkillPojo* skill = intellPojo().curIsKillSkill.get();
    // Testing for exactly 0 is enough, because the skill's clamp never leaves a cool-down below
    // it.
    if (skill && skill->curSkillCD == 0) fm().host->setCurSelSkillState(true, *this);
}

void PlayerRole::setSelActiveSkillState() {
    if (fm().host) fm().host->setCurSelSkillState(false, *this);
}

void PlayerRole::setActiveSkillState() {
    setSelActiveSkillState();
    ActiveEffectShowScale::getInstance().init(*state);
}

void PlayerRole::playIsAttackAction() {
    if (action != STAND) return;
    stopMoveTo();
    setIsAtt();
}

// Matches the caster to the records by code and does not stop at the first match. With records for
// codes 5 and 9, a SKILL_GENERAL release by code 9 adds 1 to the second record's GeneralSkillNum.
// A release without a caster, caster record or skill counts nowhere.
void PlayerRole::countRelease(const Attack& attack, std::vector<AttackRecord>& records) {
    const FighterState* caster = attack.hostRole.get();
    const SkillPojo* skill = attack.attackSkill.get();
    if (!caster || !caster->intellPojo || !skill) return;
    for (AttackRecord& r : records) {
        if (r.code != caster->intellPojo->code) continue;
        if (skill->type == SkillPojo::SKILL_ISKILL)
            r.IsKillSkillNum += 1;
        else if (skill->type == SkillPojo::SKILL_GENERAL)
            r.GeneralSkillNum += 1;
    }
}

void PlayerRole::dealAttackCore(const Attack& attack, std::vector<AttackRecord>& records) {
    countRelease(attack, records);
}

void PlayerRole::onDispose() {
    // Back to the field's initial value, since init() does not set it.
    startPosIndex = -1;
    if (scaleController) scaleController->dispose();
    scaleController = nullptr;
    IntelligentRole::onDispose();
}
