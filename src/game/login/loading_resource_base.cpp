/*
 * Runs a two-stage load: toInit() fetches the bar's background picture, and its arrival in
 * onBarBg() draws the screen, asks the subclass for its file list and starts a second group for
 * those files. While that group runs, update() feeds its counts to the bar. onResources() and the
 * empty-list case both lead to runCallbackOnce(), which called_ keeps to one call per opening.
 * onDispose() resets the groups, bar, callback and flag, so the same object can be opened again.
 */
#include "game/login/loading_resource_base.h"

#include <algorithm>

#include <fmt/core.h>

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_texture.h"

namespace {
constexpr double PANEL_X = 287, PANEL_Y = 448, PANEL_W = 396, PANEL_H = 80;
constexpr double TIP_X = 296, TIP_Y = 460, TIP_W = 380;
constexpr double BAR_BG_X = 290, BAR_BG_Y = 563;
// The bar sits inside its background picture, 14 to the right and 4 down: 290 + 14 = 304 and 563 +
// 4 = 567, so moving the background moves the bar with it.
constexpr double BAR_X = BAR_BG_X + 14, BAR_Y = BAR_BG_Y + 4;
constexpr int32_t BAR_W = 357;

}  // namespace

// Both counts are 0 until onBarBg() creates resGroup_ and again after onDispose(), so they can be
// asked for at any time.
int LoadingResourceBase::started() const {
    return resGroup_ ? resGroup_->curIndex() : 0;
}

int LoadingResourceBase::requested() const {
    return resGroup_ ? resGroup_->allCounts() : 0;
}

void LoadingResourceBase::toInit() {
    called_ = false;
    firstGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    Handle<LoadingResourceBase> self(this);
    firstGroup_->addOneLoadFile(
        BAR_BG, LoadFile::boundTo(self, [](LoadingResourceBase& view, const Ref<LoadFile>& r) { view.onBarBg(r); }));
    firstGroup_->startLoad();
}

void LoadingResourceBase::onBarBg(const Ref<LoadFile>& result) {
    if (stillBuilding()) {
        showLoginPictures();
        build();
        std::vector<std::string> files = preloadFiles();
        resGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        Handle<LoadingResourceBase> self(this);
        for (const std::string& file : files) {
            resGroup_->addOneLoadFile(
                file, LoadFile::boundTo(
                          self, [](LoadingResourceBase& view, const Ref<LoadFile>& r) { view.onResources(r); }));
        }
        initLoadOver();
        // With no files, no load callback would arrive to finish the screen, so the opener is
        // called directly.
        if (files.empty()) {
            runCallbackOnce();
        } else {
            resGroup_->startLoad();
        }
    }
    overLoadFile(result);
}

void LoadingResourceBase::build() {
    container = makeRef<display::Container>();
    container->setTouchable(false);
    auto panel = makeRef<display::Quad>(PANEL_W, PANEL_H, LoadingResourceBase::PANEL_COLOUR);
    panel->setPosition(PANEL_X, PANEL_Y);
    container->addChild(panel);

    const TextFormat* format = AppConfig::getAppLanFormat().get("F35");
    auto tip = makeRef<display::TextField>(TIP_W, 60, TIP, format ? format->font : "", format ? format->size : 18,
                                           format ? format->color : 0xFFFFFF);
    tip->setWordWrap(true);
    tip->setMultiline(true);
    tip->setAutoSize(display::AutoSize::Vertical);
    tip->setPosition(TIP_X, TIP_Y);
    container->addChild(tip);

    // firstGroup_ has requested this picture, so it is looked up by its path here; if there is
    // none, the bar is drawn without a background.
    if (Ref<GTexture> bg = LoadManager::getInstance().getObjectByUrlAs<GTexture>(BAR_BG); bg && bg->texture) {
        auto image = makeRef<display::Image>(bg->texture);
        image->setPosition(BAR_BG_X, BAR_BG_Y);
        container->addChild(image);
    }
    bar_ = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
    bar_->init(GProgressBar::TYPE1, BAR_W);
    bar_->setPosition(BAR_X, BAR_Y);
    container->addChild(bar_);
    Scene::getInstance().layer[2]->addChild(container);
}

void LoadingResourceBase::update() {
    BaseView::update();
    if (!resGroup_ || !bar_ || requested() == 0) return;
    // The bar caps the fill at one itself.
    bar_->setBar(started(), requested(), barLabel());
}

void LoadingResourceBase::onResources(const Ref<LoadFile>& result) {
    overLoadFile(result);
    runCallbackOnce();
}

void LoadingResourceBase::runCallbackOnce() {
    // The reconnection's early finish and the group's own completion must not both send the login-funnel times.
    if (called_ || !loadOverCoreHandler) return;
    // The flag is set before the call, so a nested call made by the callback returns at once.
    called_ = true;
    // The local copy keeps the function alive while it runs: a callback that closes this screen
    // reaches onDispose(), which sets loadOverCoreHandler to null.
    std::function<void()> callback = loadOverCoreHandler;
    callback();
}

void LoadingResourceBase::onDispose() {
    if (firstGroup_) firstGroup_->dispose();
    if (resGroup_) resGroup_->dispose();
    firstGroup_ = resGroup_ = nullptr;
    if (bar_) bar_->dispose();
    bar_ = nullptr;
    loadOverCoreHandler = nullptr;
    // If this stayed true, runCallbackOnce() would return at once on the next opening and its
    // callback would not run.
    called_ = false;
    BaseView::onDispose();
}
