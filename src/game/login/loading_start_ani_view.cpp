/*
 * Plays a start animation once and then hands over to PreLoadUI. toInit() loads the animation and
 * the background, the first result to arrive builds the screen, and update() advances the clip.
 * The clip's end, directToResour() and a platform without the animation all meet in finish(),
 * which closes the view.
 */
#include "game/login/loading_start_ani_view.h"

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
        // Both files share this callback; a set clip_ shows that the screen is built, so a later
        // result is just disposed, as is one that arrives after the view has closed.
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
    // This must come before dispose(), because onDispose() drops background_. It is null when
    // finish() runs before a file has been loaded, and initBG() is then skipped.
    if (background_) engine.initBG(GBitmap::getGBitmap(background_));
    engine.setBGStyle(Engine::BLANK_STYLE);
    engine.setBGStyle(Engine::GRID_STYLE);
    dispose();
    CorePool::getInstance().disposeOneSourceByFilter(ANIMATION);
    PreLoadUI::getInstance().init();
}

void LoadingStartAniView::onDispose() {
    if (clip_) {
        // The callback holds a bare pointer to this view, so it is taken off before the clip is
        // disposed.
        clip_->playOnceFunc = nullptr;
        clip_->dispose();
    }
    clip_ = nullptr;
    if (loadGroup_) loadGroup_->dispose();
    loadGroup_ = nullptr;
    background_ = nullptr;
    BaseView::onDispose();
}
