/*
 * Shows the splash picture, warms up the next screen's files behind it and starts the splash timer
 * once a warm-up result is in. onTimer() then opens LoadingStartAniView, while a tap goes to
 * PreLoadUI instead. The touch listener is not tied to the life of the view: onDispose() leaves it
 * in place, so a tap can still cut the animation short after the splash has closed.
 */
#include "game/login/loading_start_view.h"

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/login/loading_start_ani_view.h"
#include "game/login/pre_load_ui.h"
#include "game/login/proto_tip.h"

LoadingStartView& LoadingStartView::getInstance() {
    static LoadingStartView instance;
    return instance;
}

void LoadingStartView::toInit() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The callback holds its own reference to the group, which is a local variable here, so the
    // group lives until the picture has arrived.
    group->addOneLoadFile(SPLASH, [this, group](const Ref<LoadFile>& result) {
        if (isOpen()) {
            Engine::getInstance().setBGStyle(Engine::WHITE_STYLE);
            container = makeRef<display::Container>();
            if (Ref<GTexture> texture = result->result<GTexture>()) container->addChild(GBitmap::getGBitmap(texture));
            Scene::getInstance().layer[2]->addChild(container);
            // The start animation's files, so that it builds from the cache.
            warmGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
            auto warmed = [this](const Ref<LoadFile>& warm) {
                warm->dispose();
                if (warmGroup_) warmGroup_->dispose();
                warmGroup_ = nullptr;
                if (!isOpen()) return;
                timer_ = platform::timers::after(SPLASH_MS, [this] { onTimer(); });
                // The test on tapListener_ keeps a second listener from being added while one is
                // registered.
                if (ProtoTip::accepted() && Scene::getInstance().displayStage && !tapListener_) {
                    tapListener_ = Scene::getInstance().displayStage->addTouchListener([](display::TouchEvent& touch) {
                        if (touch.phase == display::TouchPhase::Ended) LoadingStartView::getInstance().onTap();
                    });
                }
            };
            warmGroup_->addOneLoadFile(LoadingStartAniView::ANIMATION, warmed);
            warmGroup_->addOneLoadFile(LoadingStartAniView::BACKGROUND, warmed);
            warmGroup_->startLoad();
            initLoadOver();
        }
        result->dispose();
        group->dispose();
    });
    group->startLoad();
}

void LoadingStartView::onTimer() {
    // The timer has fired, so its id is cleared before dispose() leads to the cancel in
    // onDispose().
    timer_ = 0;
    Engine::getInstance().setBGStyle(Engine::BLANK_STYLE);
    dispose();
    NavigateManager::getInstance().setCurrentView(&LoadingStartAniView::getInstance(), nullptr);
}

void LoadingStartView::removeTouchEveryHandler() {
    if (tapListener_ && Scene::getInstance().displayStage)
        Scene::getInstance().displayStage->removeTouchListener(tapListener_);
    tapListener_ = 0;
}

void LoadingStartView::onTap() {
    // Removed first, so that one tap leads to one jump. The view that is open decides the target:
    // the splash goes straight to the preload, the animation ends itself, and with neither open
    // nothing more happens.
    removeTouchEveryHandler();
    if (isOpen()) {
        // Closing the splash cancels its timer; otherwise onTimer() could still open the animation
        // over the preload.
        dispose();
        Engine::getInstance().setBGStyle(Engine::BLANK_STYLE);
        Engine::getInstance().setBGStyle(Engine::GRID_STYLE);
        PreLoadUI::getInstance().init();
    } else if (LoadingStartAniView::getInstance().isOpen()) {
        LoadingStartAniView::getInstance().directToResour();
    }
}

void LoadingStartView::onDispose() {
    platform::timers::cancel(timer_);
    timer_ = 0;
    if (warmGroup_) warmGroup_->dispose();
    warmGroup_ = nullptr;
    CorePool::getInstance().disposeOneSourceByFilter(SPLASH);
    BaseView::onDispose();
    Engine::getInstance().setBGStyle(Engine::GRID_STYLE);
}
