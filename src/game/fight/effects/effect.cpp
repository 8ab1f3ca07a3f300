/*
 * Runs a clip effect from its start to its return to the pool. init notes the fighter and requests
 * the sheet, loadComHandler builds the clip from it and calls play, and update advances the clip
 * each frame. The end comes through passEnd, finish or a lost fighter, and each of these leads to
 * dispose. Since a callback may end the effect, the methods take a handle to themselves first and
 * check it before touching members again.
 */
#include "game/fight/effects/effect.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/screens/scene.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"

std::string Effect::sheetUrl(int id) {
    return "effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG;
}

void Effect::addToLayer(int layer, const Ref<display::Node>& node) {
    if (const Ref<display::Container>& shown = Scene::getInstance().layer[static_cast<size_t>(layer)])
        shown->addChild(node);
}

void Effect::init(FighterState* fighter, int effectId) {
    id = effectId;
    fromTarget = handleOf(fighter);
    if (fighter && fighter->intellPojo) fromPosx = FighterView::x(*fighter);
    setPosy();
    loadSheet();
}

void Effect::loadSheet() {
    Util::loadOneResource(sheetUrl(id), LoadFile::boundTo(Handle<Effect>(this), [](Effect& e, const Ref<LoadFile>& r) {
                              e.loadComHandler(r);
                          }));
}

// Refreshes fromPosy from the fighter; with y 500 and height 120, type 1 gives 440. Without a
// usable fighter the last value stays.
void Effect::setPosy() {
    FighterState* f = fromTarget.get();
    if (!f || !f->intellPojo) return;
    switch (posyType) {
        case 0:
            fromPosy = FighterView::y(*f);
            break;
        case 1:
            fromPosy = FighterView::y(*f) - (FighterView::height(*f) >> 1);
            break;
        case 2:
            fromPosy = FighterView::y(*f) + FighterView::topy(*f);
            break;
        default:
            break;
    }
}

void Effect::loadComHandler(const Ref<LoadFile>& file) {
    const std::string* url = file->text();
    // The sheet may arrive when the effect is already free; the file is then released and no clip
    // is made.
    if (active || !url) {
        file->dispose();
        return;
    }
    clip = CorePool::getInstance().getGFrameClip<GFrameClip>();
    clip->init(*url);
    // Takes x again because the fighter may have moved since init.
    if (FighterState* f = fromTarget.get(); f && f->intellPojo) fromPosx = FighterView::x(*f);
    clip->setPosition(fromPosx, fromPosy);
    setPosy();
    clip->setMouseEnable(false);
    setDirectShow();
    addToLayer(2, clip);
    play();
    file->dispose();
}

void Effect::setDirectShow() {
    if (clip && direct == Util::L) Util::mirror(clip.get(), true);
}

void Effect::play() {
    playSound();
    if (!clip) return;
    // Captures a handle because the effect owns the clip: a strong reference would make the two
    // hold each other.
    clip->playOnceFunc = [h = Handle<Effect>(this)] {
        if (Ref<Effect> e = h.lock()) e->passEnd();
    };
    clip->play();
}

void Effect::playSound() {
    SoundManager::getInstance().playSoundByEffect(id);
}

void Effect::passEnd() {
    Handle<Effect> self(this);
    // The callback may end the fight, and with it this effect.
    if (callbackFunc) {
        // Runs a copy, since a dispose inside the callback clears callbackFunc. The member itself
        // is kept, so a looping effect calls it after every pass.
        std::function<void()> fn = callbackFunc;
        fn();
    }
    if (!self.get() || isLoop) return;
    dispose();
}

void Effect::finish() {
    Handle<Effect> self(this);
    if (callbackFunc) {
        std::function<void()> fn = callbackFunc;
        // Cleared before the call, so a nested finish cannot run the callback a second time.
        callbackFunc = nullptr;
        fn();
    }
    if (self.get()) dispose();
}

void Effect::update() {
    if (active || !clip) return;
    Handle<Effect> self(this);
    clip->update();
    if (!self.get() || !isFollow) return;
    FighterState* f = fromTarget.get();
    // A follower whose fighter is gone or no longer alive ends without running its callback.
    if (!f || f->isDied != FighterState::IS_LIFE) {
        dispose();
        return;
    }
    setPosy();
    clip->setPosition(FighterView::x(*f), fromPosy);
}

void Effect::onDispose() {
    EffectManager::getInstance().removeAEffect(this);
    if (clip) {
        clip->dispose();
        clip.reset();
    }
    fromTarget.reset();
    callbackFunc = nullptr;
    fromPosx = fromPosy = 0;
    isLoop = isFollow = false;
    // These are the defaults the next use starts from; playNear, for one, never sets posyType and
    // relies on 1 here.
    posyType = 1;
    id = -1;
    direct = Util::R;
    active = true;
}
