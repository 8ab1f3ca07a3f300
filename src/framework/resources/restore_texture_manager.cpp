#include "framework/resources/restore_texture_manager.h"

#include <algorithm>

#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/time_trigger.h"
#include "platform/completions.h"

namespace {

template <class F, class... Args>
void call(const F& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}

void stopTimer(Ref<TimeTrigger>& timer) {
    if (timer) timer->stop();
    timer = nullptr;
}

Ref<TimeTrigger> startTimer(int ms, std::function<void()> fn) {
    Ref<TimeTrigger> timer = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    timer->start(ms, std::move(fn));
    return timer;
}

}  // namespace

RestoreTextureManager::Slots& RestoreTextureManager::slots() {
    static Slots instance;
    return instance;
}

void RestoreTextureManager::addRestoreGTexture(const std::optional<std::string>& textureUrl) {
    if (textureUrl && *textureUrl != "no") isRestore = true;
}

void RestoreTextureManager::generateRestore() {
    Slots& s = slots();
    if (!s.handlesLostContext || !s.handlesLostContext()) return;
    if (!isRestore || isReStoring || LoadManager::getInstance().isloading) return;
    disposeAllModel();
    isRestore = false;
    isReStoring = true;
    curPer = 0;
    call(s.showRestoreDisplay);
    call(s.setRestoreText, kText + "1%");
    textShown_ = true;
    stopTimers();
    waitTimer_ = startTimer(kWaitMs, [] {
        waitTimer_ = nullptr;  // a fired trigger is done
        toReStore();
    });
    tickTimer_ = startTimer(kTickMs, tick);
}

void RestoreTextureManager::tick() {
    tickTimer_ = nullptr;
    if (!isReStoring) return;
    call(slots().setRestoreText, kText + std::to_string(curPer) + "%");
    ++curPer;
    // Armed again between frames: a trigger armed inside the walk of the triggers would run in the same walk, and
    // a frame as long as the period would tick for ever.
    postCompletion([generation = tickGeneration_] {
        if (generation == tickGeneration_ && isReStoring && !tickTimer_) tickTimer_ = startTimer(kTickMs, tick);
    });
}

void RestoreTextureManager::stopTick() {
    ++tickGeneration_;
    stopTimer(tickTimer_);
}

void RestoreTextureManager::stopTimers() {
    stopTimer(waitTimer_);
    stopTick();
}

void RestoreTextureManager::disposeAllModel() {
    Slots& s = slots();
    call(s.pauseGame);
    call(s.setEnabledMouse, false);
    call(s.disposeCurrentView);
    if (!s.topBarInited || !s.topBarInited()) call(s.disposeLoginEffects);
    call(s.clearGuideFrame);
    call(s.disposePrompts);
    call(s.disposeTopBar);
    call(s.disposeNetWait);
    call(s.disposeAllBoards);
    call(s.disposeLoadingUI);
}

void RestoreTextureManager::toReStore() {
    stopTick();
    loadGroup = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    LoadManager::getInstance().reLoadNeedResource(loadGroup, restoreOverTexture);
    loadGroup->startLoad();
}

void RestoreTextureManager::update() {
    if (!isReStoring || !textShown_ || !loadGroup) return;
    const int32_t all = loadGroup->allCounts();
    const int64_t done = all > 0 ? int64_t(loadGroup->curIndex()) * 100 / all : 0;
    call(slots().setRestoreText, kText + std::to_string(std::min<int64_t>(done + 5, 100)) + "%");
}

void RestoreTextureManager::restoreOverTexture(const Ref<LoadFile>& result) {
    Slots& s = slots();
    if (result) result->dispose();
    if (loadGroup) loadGroup->dispose();
    loadGroup = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    LoadManager::getInstance().reLoadAllResource(loadGroup, restoreOverTexture);
    if (loadGroup->allCounts() > 0) {
        // Lost again during the reload. The display stays up and touch off; a new pass must follow even when the
        // second loss was of textures that ask for nothing, or touch would stay off for good.
        stopTimer(waitTimer_);
        isReStoring = false;
        call(s.unPauseGame);
        loadGroup->dispose();
        loadGroup = nullptr;
        isRestore = true;
        return;
    }
    call(s.setEnabledMouse, true);
    call(s.restoreGlyphCache);
    call(s.preloadRestore);
    GBonePartAtlasManager::getInstance().generateTextureAtlas();
    call(s.hideRestoreDisplay);
    textShown_ = false;
    loadGroup->dispose();
    loadGroup = nullptr;
    isReStoring = false;
    isRestore = false;
}
