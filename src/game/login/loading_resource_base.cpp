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
constexpr double kPanelX = 287, kPanelY = 448, kPanelW = 396, kPanelH = 80;
constexpr double kTipX = 296, kTipY = 460, kTipW = 380;
constexpr double kBarBgX = 290, kBarBgY = 563;
constexpr double kBarX = kBarBgX + 14, kBarY = kBarBgY + 4;
constexpr int32_t kBarW = 357;
constexpr uint32_t kPanelColour = 0x2B3440;

}  // namespace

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
    auto panel = makeRef<display::Quad>(kPanelW, kPanelH, kPanelColour);
    panel->setPosition(kPanelX, kPanelY);
    container->addChild(panel);

    const TextFormat* format = AppConfig::getAppLanFormat().get("F35");
    auto tip = makeRef<display::TextField>(kTipW, 60, TIP, format ? format->font : "", format ? format->size : 18,
                                           format ? format->color : 0xFFFFFF);
    tip->setWordWrap(true);
    tip->setMultiline(true);
    tip->setAutoSize(display::AutoSize::Vertical);
    tip->setPosition(kTipX, kTipY);
    container->addChild(tip);

    if (Ref<GTexture> bg = LoadManager::getInstance().getObjectByUrlAs<GTexture>(BAR_BG); bg && bg->texture) {
        auto image = makeRef<display::Image>(bg->texture);
        image->setPosition(kBarBgX, kBarBgY);
        container->addChild(image);
    }
    bar_ = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
    bar_->init(GProgressBar::TYPE1, kBarW);
    bar_->setPosition(kBarX, kBarY);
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
    called_ = true;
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
    called_ = false;
    BaseView::onDispose();
}
