/*
 * Runs the recovery from a lost graphics context as a small state machine held in static members.
 * A blank texture sets isRestore; generateRestore turns that into a pass by tearing the screen
 * down, putting up the display and arming two timers. While the wait timer runs, tick writes the
 * percentage; once toReStore has created loadGroup, update writes it from the load's progress.
 * restoreOverTexture ends the pass, or asks for another when files still need loading. The work on
 * other layers goes through the slots, which must be filled before the first pass.
 */
#include "framework/resources/restore_texture_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/time_trigger.h"
#include "platform/completions.h"

namespace {

constexpr int SPOKES = 8;
// The loading screens' colours, and their tip plate as wide round the percentage line (y 486).
constexpr uint32_t BACKDROP_COLOUR = 0x1E2630, PLATE_COLOUR = 0x2B3440;
constexpr double PLATE_X = 287, PLATE_Y = 470, PLATE_W = 396, PLATE_H = 68;
// A full turn takes 48 calls of spin, 7.5 degrees each.
constexpr double SPIN_PER_FRAME = 2 * std::numbers::pi / 48;

// An empty slot is skipped, so a layer that has not filled its function simply takes no part.
template <class F, class... Args>
void call(const F& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}

// Accepts an empty reference, and clears the caller's one so that a timer is not stopped twice.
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

// Built on first use, so other static initialisers may fill it whatever order they run in.
RestoreTextureManager::Slots& RestoreTextureManager::slots() {
    static Slots instance;
    return instance;
}

void RestoreTextureManager::addRestoreGTexture(const std::optional<std::string>& textureUrl) {
    if (textureUrl && *textureUrl != "no") isRestore = true;
}

void RestoreTextureManager::generateRestore() {
    Slots& s = slots();
    // An unfilled slot counts as "does not handle a lost context": no pass starts and the request
    // stays set.
    if (!s.handlesLostContext || !s.handlesLostContext()) return;
    // isReStoring keeps a second pass from starting during the five seconds of waiting, when the
    // loader is still idle.
    if (!isRestore || isReStoring || LoadManager::getInstance().isloading) return;
    disposeAllModel();
    isRestore = false;
    isReStoring = true;
    curPer = 0;
    showRestoreDisplay();
    setRestoreText(TEXT + "1%");
    textShown_ = true;
    stopTimers();
    waitTimer_ = startTimer(WAIT_MS, [] {
        waitTimer_ = nullptr;  // a fired trigger is done
        toReStore();
    });
    tickTimer_ = startTimer(TICK_MS, tick);
}

void RestoreTextureManager::tick() {
    tickTimer_ = nullptr;
    if (!isReStoring) return;
    setRestoreText(TEXT + std::to_string(curPer) + "%");
    ++curPer;
    // Armed again between frames: a trigger armed inside the walk of the triggers would run in the same walk, and
    // a frame as long as the period would tick for ever.
    postCompletion([generation = tickGeneration_] {
        // A completion already posted cannot be withdrawn, so it carries the generation it was
        // made in. If tick posts with generation 4 and stopTick then raises it to 5, the
        // completion finds a mismatch and arms nothing. The tickTimer_ test keeps a second timer
        // from running beside one already armed.
        if (generation == tickGeneration_ && isReStoring && !tickTimer_) tickTimer_ = startTimer(TICK_MS, tick);
    });
}

void RestoreTextureManager::stopTick() {
    // Raised even when no timer is armed, because a completion from the last tick may still be
    // pending.
    ++tickGeneration_;
    stopTimer(tickTimer_);
}

void RestoreTextureManager::stopTimers() {
    stopTimer(waitTimer_);
    stopTick();
}

void RestoreTextureManager::showRestoreDisplay() {
    display::Stage* stage = display::currentStage();
    // Without a stage nothing is shown, but the pass goes on; the text and spin functions check
    // for the missing display.
    if (!stage) return;
    if (!animation_) {
        // Loaded once and held for later passes: the loading screens' backdrop, still, under a turning ring.
        animation_ = makeRef<display::Container>();
        animation_->setTouchable(false);
        backdrop_ = makeRef<display::Container>();
        // The whole visible screen, bands beside and below the design area included, in design coordinates.
        auto screen =
            makeRef<display::Quad>(AppConfig::AppMAXW, AppConfig::AppMAXH + AppConfig::App_TOP_2, BACKDROP_COLOUR);
        screen->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        backdrop_->addChild(screen);
        auto plate = makeRef<display::Quad>(PLATE_W, PLATE_H, PLATE_COLOUR);
        plate->setPosition(PLATE_X, PLATE_Y);
        backdrop_->addChild(plate);
        // The container is placed at the centre of the design area below. Shifting the backdrop
        // back by the same half sizes puts its origin at the design origin, while the ring stays
        // centred.
        backdrop_->setPosition(-AppConfig::AppHALFW, -AppConfig::AppHALFH);
        animation_->addChild(backdrop_);
        spinner_ = makeRef<display::Container>();
        for (int i = 0; i < SPOKES; ++i) {
            auto spoke = makeRef<display::Quad>(6, 18, 0xF0B040);
            const double angle = i * 2 * std::numbers::pi / SPOKES;
            // The spokes' positions lie on a circle of radius 26, less half the 6 by 18 quad:
            // spoke 0 goes to (-3, -35), spoke 2 to (23, -9).
            spoke->setPosition(std::sin(angle) * 26 - 3, -std::cos(angle) * 26 - 9);
            spoke->setRotation(angle);
            // Opacity climbs from 0.25 at spoke 0 to 1 at spoke 7, which gives the ring a tail
            // that shows its turning.
            spoke->setAlpha(0.25 + 0.75 * i / (SPOKES - 1));
            spinner_->addChild(spoke);
        }
        animation_->addChild(spinner_);
    }
    animation_->setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH);
    stage->overlay().addChildAt(animation_, 0);
    // After a second loss the display was never hidden, so the earlier line may still be on the
    // overlay and would show under the new one.
    if (text_) text_->removeFromParent();
    text_ = makeRef<display::TextField>();
    if (const TextFormat* format = AppConfig::getAppLanFormat().get("F12")) {
        display::TextFormat base;
        base.font = format->font;
        base.size = format->size;
        base.color = format->color;
        if (format->leading) base.leading = *format->leading;
        text_->setBaseFormat(base);
    }
    // Sized from the left in both directions, so that the line is never cut.
    text_->setAutoSize(display::AutoSize::Both);
    text_->setWordWrap(false);
    text_->setInput(false);
    text_->setPosition(AppConfig::AppHALFW - 120, 486);
    stage->overlay().addChild(text_);
}

void RestoreTextureManager::setRestoreText(const std::string& text) {
    if (text_) text_->setText(text);
}

void RestoreTextureManager::spin() {
    // spinner_ is created together with animation_, so testing the latter covers both.
    if (animation_ && animation_->parent()) spinner_->setRotation(spinner_->rotation() + SPIN_PER_FRAME);
}

void RestoreTextureManager::hideRestoreDisplay() {
    if (text_) text_->removeFromParent();
    text_ = nullptr;
    if (animation_) animation_->removeFromParent();
}

void RestoreTextureManager::disposeAllModel() {
    Slots& s = slots();
    call(s.pauseGame);
    call(s.setEnabledMouse, false);
    call(s.disposeCurrentView);
    // The login effects are left alone only when the top bar reports that it is set up; an
    // unfilled topBarInited counts as not set up.
    if (!s.topBarInited || !s.topBarInited()) call(s.disposeLoginEffects);
    call(s.clearGuideFrame);
    call(s.disposePrompts);
    call(s.disposeTopBar);
    call(s.disposeNetWait);
    call(s.disposeAllBoards);
    call(s.disposeLoadingUI);
}

void RestoreTextureManager::toReStore() {
    // From here update writes the percentage, and a late tick would overwrite it with its own
    // count.
    stopTick();
    loadGroup = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    LoadManager::getInstance().reLoadNeedResource(loadGroup, restoreOverTexture);
    loadGroup->startLoad();
}

void RestoreTextureManager::update() {
    spin();
    // loadGroup is null until the wait is over, which leaves the line to tick during that time.
    if (!isReStoring || !textShown_ || !loadGroup) return;
    const int32_t all = loadGroup->allCounts();
    // Widened before multiplying so that a large index cannot overflow. With 3 of 12 files done
    // this gives 25, shown as 30%; the 5 added below is capped at 100. An empty group counts as 0.
    const int64_t done = all > 0 ? int64_t(loadGroup->curIndex()) * 100 / all : 0;
    setRestoreText(TEXT + std::to_string(std::min<int64_t>(done + 5, 100)) + "%");
}

void RestoreTextureManager::restoreOverTexture(const Ref<LoadFile>& result) {
    Slots& s = slots();
    if (result) result->dispose();
    if (loadGroup) loadGroup->dispose();
    // A fresh group is filled only to learn whether anything still needs loading; it is never
    // started here.
    loadGroup = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    LoadManager::getInstance().reLoadAllResource(loadGroup, restoreOverTexture);
    if (loadGroup->allCounts() > 0) {
        // Lost again during the reload. The display stays up and touch off; a new pass must follow even when the
        // second loss was of textures that ask for nothing, or touch would stay off for good.
        stopTimer(waitTimer_);
        isReStoring = false;
        // generateRestore runs at the end of unpaused frames, so the game must run again for the
        // new pass to begin.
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
    // Comes last among the visible steps, so the display covers the screen while the slots rebuild
    // it.
    hideRestoreDisplay();
    textShown_ = false;
    loadGroup->dispose();
    loadGroup = nullptr;
    isReStoring = false;
    isRestore = false;
}
