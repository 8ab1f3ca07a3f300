/*
 * Moves a figure towards a point or a followed actor, one step per update, and fades it out after
 * death. The life state picks the branch in update: a living figure walks, a dying one waits and
 * fades, and any other state does nothing. setTargetPos starts a walk and clears isArrived; walk
 * sets it again and calls arrive, which runs the stored intent. A followed actor re-aims the
 * target point before each step.
 */
#include "game/fight/engine/behavior_role.h"

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/timer_back.h"
#include "platform/numbers.h"

#include <cmath>

BehaviorRole::BehaviorRole() : chantTimer(makeRef<TimerBack>()) {}
BehaviorRole::~BehaviorRole() = default;

// The record must be a BehaviorPojo, because init and getDupRole cast pojo to that type without a
// check.
Ref<RolePojo> BehaviorRole::makePojo() {
    return CorePool::getInstance().getInstanceFromPool<BehaviorPojo>();
}

// The unnamed bool is ignored. The figure comes from the pool, so its state must have been reset
// by onDispose.
Ref<BehaviorRole> BehaviorRole::getDupRole(const std::string& path, double x, double y, std::function<void()> endOfBuff,
                                           bool, bool withShadow) {
    Ref<BehaviorRole> role = CorePool::getInstance().getInstanceFromPool<BehaviorRole>();
    role->setUpDup(path, x, y, std::move(endOfBuff), withShadow);
    // The record is seen as a walking record from here on, before init would set it.
    role->behavPojo = static_cast<BehaviorPojo*>(role->pojo.get());
    role->behavPojo->setMoveSpeed(20);
    role->setLifeState(IS_LIFE);
    role->init();
    return role;
}

void BehaviorRole::init() {
    behavPojo = static_cast<BehaviorPojo*>(pojo.get());
    Role::init();
}

void BehaviorRole::setAction(int newAction, bool loop, bool force) {
    // Any action but running clears isToM, which otherwise keeps walk from re-aiming at the
    // followed actor.
    if (newAction != RUN) isToM = false;
    Role::setAction(newAction, loop, force);
}

void BehaviorRole::setTargetRole(BehaviorRole* role) {
    targetRole = role ? Handle<BehaviorRole>(role) : Handle<BehaviorRole>();
}

bool BehaviorRole::setTargetPos(double x, double y, int arrival) {
    // Kept as a plain distance; walk squares it before comparing.
    disOffset = arrival;
    targetX = x;
    targetY = y;
    setRun();
    isArrived = false;
    return true;
}

void BehaviorRole::stopMoveTo() {
    isArrived = true;
    targetX = NO_POINT;
    targetY = NO_POINT;
    setStand();
}

// The target point takes precedence over the target actor. Only the x positions are compared, and
// a DEFAULT result leaves the facing as it was.
void BehaviorRole::setDirectByTarget() {
    if (!pojo) return;
    int facing = Util::DEFAULT;
    if (hasTargetPoint()) {
        facing = Util::getDirect(toInt32(pojo->posx), toInt32(targetX));
    } else if (BehaviorRole* target = getTargetRole(); target && target->pojo) {
        facing = Util::getDirect(toInt32(pojo->posx), toInt32(target->pojo->posx));
    }
    if (facing != Util::DEFAULT) setDirect(facing);
}

void BehaviorRole::update() {
    if (!initLoadO || !pojo) return;
    if (lifeState() == IS_LIFE)
        walk();
    else if (lifeState() == IS_DIEING)
        fade();
}

void BehaviorRole::walk() {
    if (isArrived) {
        if (action == RUN) setStand();
        return;
    }
    BehaviorRole* target = getTargetRole();
    if (isFollow && target && target->lifeState() == IS_LIFE && !isToM && target->pojo)
        setTargetPos(target->pojo->posx, target->pojo->posy, disOffset);
    // remainDis is a squared distance, which spares a square root. An arrival distance of 50 is
    // therefore met at 2500 or less.
    remainDis = Util::getDirectToPointNoSq(pojo->posx, pojo->posy, targetX, targetY);
    if (remainDis <= static_cast<double>(disOffset) * disOffset) {
        isArrived = true;
        arrive();
        return;
    }
    // Without this test the figure would head for the NO_POINT coordinate as if it were a real
    // place.
    if (!hasTargetPoint()) return;
    if (action != RUN) setRun();
    const double angle = Util::getDirectAngle(x(), y(), targetX, targetY);
    const double speed = behavPojo ? behavPojo->moveSpeed() : 0;
    // A move speed of 20 gives 20 * 0.1 = 2 units per step along the angle while passTimeScale is
    // 1.
    stepX = std::cos(angle) * speed * MOVE_RATE * Scene::passTimeScale;
    setX(x() + stepX);
    moveVector = stepX > 0 ? Util::R : (stepX < 0 ? Util::L : Util::DEFAULT);
    stepY = std::sin(angle) * speed * MOVE_RATE * Scene::passTimeScale;
    setY(y() + stepY);
    // A step longer on one axis than the whole remaining distance would overshoot: with 1.5 left,
    // a stepX of 2 gives 4 > 2.25. The figure is put exactly on the point instead of swinging
    // around it.
    if (stepX * stepX > remainDis || stepY * stepY > remainDis) {
        setPos(targetX, targetY);
        setDirectByTarget();
        isArrived = true;
        arrive();
        return;
    }
    // The next step measures its distance from the record, so the record has to follow the
    // displayed position.
    pojo->posx = x();
    pojo->posy = y();
    setDirectByTarget();
}

void BehaviorRole::arrive() {
    // Standing comes first so that an action started by backIntent is not overwritten by it.
    setStand();
    if (intent != 0) backIntent();
    MoveSign::getInstance().dispose();
}

void BehaviorRole::fade() {
    // The wait runs down by curMillTime per update. From then on each update takes 0.1 off the
    // alpha, so an opaque figure needs about ten updates before isDoDied.
    dieCounts -= AppConfig::curMillTime;
    if (dieCounts > 0) return;
    setAlpha(alpha() - 0.1);
    if (alpha() <= 0) isDoDied();
}

void BehaviorRole::playOverDied() {
    // From this state on, update calls fade instead of walk.
    setLifeState(IS_DIEING);
    dieCounts = DIE_WAIT_MS;
}

void BehaviorRole::isDoDied() {
    setLifeState(IS_DIED);
}

// Restores the values of a fresh figure, since the pool hands the same object out again. behavPojo
// is only a second view of pojo and is dropped before the base class cleans up.
void BehaviorRole::onDispose() {
    isArrived = true;
    targetRole = {};
    intent = 0;
    disOffset = 0;
    chantState = 0;
    remainDis = 0;
    stepX = stepY = 0;
    isFollow = true;
    isDied = IS_NO;
    targetX = targetY = NO_POINT;
    dieCounts = 0;
    moveVector = -1;
    isToM = false;
    behavPojo = nullptr;
    Role::onDispose();
}
