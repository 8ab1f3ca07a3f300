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
#include "game/login/pre_load_ui.h"
#include "game/login/proto_tip.h"

LoadingStartView& LoadingStartView::getInstance() {
    static LoadingStartView instance;
    return instance;
}

void LoadingStartView::toInit() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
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
    removeTouchEveryHandler();
    if (isOpen()) {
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

LoadingStartAniView& LoadingStartAniView::getInstance() {
    static LoadingStartAniView instance;
    return instance;
}

void LoadingStartAniView::toInit() {
    const std::string& os = AppConfig::PLATFORM_OS;
    if (os != AppConfig::ANDROID && os != AppConfig::WIN && os != AppConfig::IOS) {
        finish();
        return;
    }
    loadGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    auto done = [this](const Ref<LoadFile>& result) {
        if (isOpen() && !clip_) {
            Engine::getInstance().setBGStyle(Engine::WHITE_STYLE);
            container = makeRef<display::Container>();
            container->setTouchable(false);
            Scene::getInstance().layer[2]->addChild(container);
            clip_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
            clip_->init(ANIMATION);
            clip_->setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH);
            clip_->playOnceFunc = [this] {
                if (clip_) clip_->stop();
                finish();
            };
            clip_->playFromFrame(1);
            container->addChild(clip_);
            background_ = result->result<GTexture>(1);
            initLoadOver();
        }
        result->dispose();
    };
    loadGroup_->addOneLoadFile(ANIMATION, done);
    loadGroup_->addOneLoadFile(BACKGROUND, done);
    loadGroup_->startLoad();
}

void LoadingStartAniView::update() {
    BaseView::update();
    if (clip_) clip_->update();
}

void LoadingStartAniView::directToResour() {
    if (clip_) clip_->stop();
    finish();
}

void LoadingStartAniView::finish() {
    if (!isOpen()) return;
    Engine& engine = Engine::getInstance();
    if (background_) engine.initBG(GBitmap::getGBitmap(background_));
    engine.setBGStyle(Engine::BLANK_STYLE);
    engine.setBGStyle(Engine::GRID_STYLE);
    dispose();
    CorePool::getInstance().disposeOneSourceByFilter(ANIMATION);
    PreLoadUI::getInstance().init();
}

void LoadingStartAniView::onDispose() {
    if (clip_) {
        clip_->playOnceFunc = nullptr;
        clip_->dispose();
    }
    clip_ = nullptr;
    if (loadGroup_) loadGroup_->dispose();
    loadGroup_ = nullptr;
    background_ = nullptr;
    BaseView::onDispose();
}
