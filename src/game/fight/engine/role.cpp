/*
 * Takes an actor from its record to a figure on the field and then plays its actions. init()
 * requests the skeleton, initLoadOver() receives it and initFigure() builds the clip and applies
 * the stored scale, position, facing and stop. After that setAction() records an action and
 * playClip() starts it, and the end notice reaches onPlayOver(), which picks the hook from the
 * recorded action. A figureless actor takes the same path, with stepFigureless() giving the end
 * notice instead of a clip.
 */
#include "game/fight/engine/role.h"

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "platform/numbers.h"

// Indexed by action code, so the order of the names must match the codes: STAND is 0 and plays
// "idle".
const char* const Role::ACTION_NAME[Role::ACTION_COUNT] = {
    "idle", "idle2", "run", "gattack1", "gattack2", "gattack3", "isattack", "isattack2", "die", "chant", "buff"};

Role::Role() = default;
Role::~Role() = default;

Ref<RolePojo> Role::makePojo() {
    return CorePool::getInstance().getInstanceFromPool<RolePojo>();
}

void Role::setUpDup(const std::string& path, double x, double y, std::function<void()> endOfBuff, bool withShadow) {
    pojo = makePojo();
    pojo->res_url = path;
    pojo->posx = x;
    pojo->posy = y;
    isShowShadow = withShadow;
    playOverBuffActionHandler = std::move(endOfBuff);
    // The sprite alone: whether its figure is one touch target stays the screen's choice, also across the load.
    setMouseEnabled(false);
}

std::string Role::skeletonUrl(int32_t resID) {
    return "role/c" + std::to_string(resID) + ".fca";
}

Ref<Role> Role::getDupRole(const std::string& path, double x, double y, std::function<void()> endOfBuff, bool,
                           bool withShadow) {
    Ref<Role> role = CorePool::getInstance().getInstanceFromPool<Role>();
    // The record has to be filled before init(), which reads the path from it and does nothing
    // without one.
    role->setUpDup(path, x, y, std::move(endOfBuff), withShadow);
    role->init();
    return role;
}

void Role::init() {
    if (!pojo) return;
    Util::loadOneResource(pojo->res_url, LoadFile::boundTo(Handle<Role>(this), [](Role& role, const Ref<LoadFile>& f) {
                              role.initLoadOver(f);
                          }));
}

void Role::initLoadOver(const Ref<LoadFile>& file) {
    // boundTo drops the answer of an actor that went back to the pool; the file is released either way.
    if (pojo) initFigure(file);
    file->dispose();
}

void Role::initFigure(const Ref<LoadFile>& file) {
    Ref<SkeletonExtendFactory> factory = file->result<SkeletonExtendFactory>();
    // Without a skeleton initLoadO stays false: later actions are recorded but not played, and the
    // hit test answers false.
    if (!factory) return;
    setMouseEnabled(true);
    clip = CorePool::getInstance().getGBoneClip<GBoneClip>();
    clip->playOnceFunc = [] {};
    Handle<Role> self(this);
    clip->playOverFunc = guarded(self, [](Role& role) { role.onPlayOver(); });
    clip->init(factory, pojo->res_url);
    vatt = clip->getMoreAttack();
    vajj = clip->getMoreJump();
    // Needs the clip to be set already, because the scale reaches the figure through
    // getClipRole().
    setScale(pojo->scaleRate);
    if (clip->getDisplay()) addChild(clip->getDisplay());
    pojo->width = clip->getInnerWidth();
    pojo->height = clip->getInnerHeight();
    if (isShowShadow) {
        shadow = GBitmap::getGBitmap(Frames::getInstance().getRoleShadow());
        // Centres the shadow on the actor's origin: one of 80 by 20 goes to (-40, -10). Index 0
        // below puts it behind the figure.
        shadow->setPosition(-shadow->width() / 2, -shadow->height() / 2);
        addChildAt(shadow, 0);
    }
    setPosition(pojo->posx, pojo->posy);
    initLoadO = true;
    // Called directly because setDirect() returns early when the facing is unchanged, and a facing
    // stored before the load still has to be shown.
    setDirectShow();
    // A stop requested during the load could only set the flag, so it takes effect here.
    if (actionStop) clip->stop();
}

void Role::setScale(double s) {
    scaleRate = s;
    if (pojo) pojo->scaleRate = s;
    if (display::Container* figure = getClipRole()) {
        // Only the figure is scaled, so the shadow keeps its size. With a resource rate of 2, a
        // scale of 1 gives the figure 0.5.
        figure->setScaleX(s / AppConfig::AppResScaleRate);
        figure->setScaleY(s / AppConfig::AppResScaleRate);
    }
}

void Role::setDirect(int facing) {
    if (facing == direct) return;
    direct = facing;
    setDirectShow();
}

void Role::setDirectShow() {
    display::Container* figure = getClipRole();
    if (!figure) return;
    if (direct == Util::L)
        Util::mirror(figure, true);
    else
        Util::mirrorBack(figure, true);
}

// Keeps the record in step with the sprite, because the hit test and initFigure() read the
// position from the record.
void Role::setPos(double x, double y) {
    setPosition(x, y);
    if (pojo) {
        pojo->posx = x;
        pojo->posy = y;
    }
}

void Role::playClip(int which, bool loop) {
    if (figureless) {
        // A one-shot action leaves an end to be delivered by stepFigureless(); a loop cancels an
        // end still waiting from the action it replaces.
        endPending_ = !loop;
        return;
    }
    if (!clip || which < 0 || which >= ACTION_COUNT) return;
    // A stopped figure (frozen, or held under the mask) keeps its pose; the recorded action starts when it resumes.
    if (actionStop) {
        clipPending_ = true;
        return;
    }
    clipPending_ = false;
    // A play count of 0 repeats endlessly and 1 plays once.
    if (skeleton::AnimationState* animation = clip->getAnimation()) animation->play(ACTION_NAME[which], loop ? 0 : 1);
}

void Role::setAction(int newAction, bool loop, bool force) {
    // A dying actor plays nothing else.
    if (action == DIE && newAction != DIE) return;
    // Nothing is recorded on this path, so a forced action that comes before the figure is ready
    // is dropped.
    if (force) {
        // The recorded action stays, so the forced animation's end runs the recorded action's hook.
        if (initLoadO) playClip(newAction, loop);
        return;
    }
    // Repeating the current action does not restart it, and its loop flag stays as it was.
    if (newAction == action) return;
    action = newAction;
    actionloop = loop;
    if (initLoadO) playClip(newAction, loop);
}

void Role::setDie() {
    setAction(DIE);
}

int Role::getWidth() const {
    return pojo ? pojo->width : 0;
}

int Role::getHeight() const {
    return pojo ? pojo->height : 0;
}

int Role::getTopy() const {
    return clip ? -clip->getInnerPosYDis() : 0;
}

display::Container* Role::getClipRole() const {
    return clip ? clip->getDisplay().get() : nullptr;
}

bool Role::isContainerMe(int x, int y) const {
    if (!initLoadO || !pojo) return false;
    // The position is the middle of the box's bottom edge, and the edges themselves do not count.
    // At posx 300 with width 81, left is 300 - 40 = 260, so x from 261 to 340 hits.
    const int left = toInt32(pojo->posx - (pojo->width >> 1));
    const int top = toInt32(pojo->posy + getTopy());
    return left < x && x < left + pojo->width && top < y && y < pojo->posy;
}

void Role::stopAction(bool stop) {
    if (stop == actionStop) return;
    // Set before the clip is touched, because playClip() only marks the action as pending while
    // this flag is true. On resume the held animation continues, unless an action was recorded
    // meanwhile; then that one starts.
    actionStop = stop;
    if (!clip) return;
    if (stop)
        clip->stop();
    else if (clipPending_)
        playClip(action, actionloop);
    else
        clip->play();
}

// Differs from stopAction() on resume: the recorded action starts again from its beginning instead
// of continuing from the held pose.
void Role::stopActionByLoop(bool stop) {
    if (stop == actionStop) return;
    actionStop = stop;
    if (!clip) return;
    if (stop)
        clip->stop();
    else
        playClip(action, actionloop);
}

void Role::standWithoutFigure() {
    figureless = true;
    // Lets setAction() reach playClip() although there is no clip, which is how a one-shot action
    // gets its pending end.
    initLoadO = true;
    if (pojo) setPosition(pojo->posx, pojo->posy);
}

void Role::stepFigureless() {
    if (!figureless || !endPending_ || actionStop) return;
    // Cleared before the hook runs, because the hook may start another one-shot action and set it
    // again.
    endPending_ = false;
    onPlayOver();
}

void Role::onPlayOver() {
    if (actionloop) return;
    switch (action) {
        case G_ATTACK1:
        case G_ATTACK2:
        case G_ATTACK3:
            return playOverGAttack();
        case RELEASE_BUFF:
            return playOverBuff();
        case ISATTACK:
        case ISATTACK2:
            return playOverIsAttack();
        case CHANT:
            return playOverChant();
        case DIE:
            return playOverDied();
        default:
            return;
    }
}

void Role::playOverGAttack() {
    // Standing comes before the callback, so an action that the callback starts is not
    // overwritten.
    if (!actionloop) setStand();
    // Calls a local copy, which stays alive even if the callback replaces the stored handler or
    // releases the actor.
    if (std::function<void()> back = generateActionBack_) back();
}

void Role::playOverBuff() {
    if (!actionloop) setStand();
    if (std::function<void()> back = playOverBuffActionHandler) back();
}

// Does not return to standing: the actor stays in CHANT until another action is set.
void Role::playOverChant() {
    if (std::function<void()> back = playOverChantActionHandler) back();
}

void Role::onDispose() {
    action = STAND;
    direct = Util::R;
    initLoadO = false;
    if (shadow) {
        shadow->removeFromParent();
        shadow->dispose();
    }
    if (pojo) pojo->dispose();
    if (clip) {
        if (display::Container* figure = getClipRole()) figure->removeFromParent();
        clip->dispose();
    }
    // Comes after the disposals, as it drops the references to the record, clip and shadow. The
    // cast limits the assignment to the per-use fields.
    static_cast<RoleUse&>(*this) = {};
    removeFromParent();
    GSprite::onDispose();
}
