/*
 * Puts a dark mask and the shared animation on scene layer 6 and takes them off again. show moves
 * the state from HIDDEN through BUILDING to SHOWN, update advances the animation while it is
 * SHOWN, and disposal returns to HIDDEN so that the same instance can be shown again.
 */
#include "framework/net/loading_ui.h"

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_texture.h"

LoadingUI& LoadingUI::getInstance() {
    static Ref<LoadingUI> instance = makeRef<LoadingUI>();
    return *instance;
}

void LoadingUI::show() {
    // A second show while one is up does nothing, so there is one mask at most.
    if (state_ != HIDDEN) return;
    state_ = BUILDING;
    const Ref<display::Container>& layer = Scene::getInstance().layer[6];
    Ref<display::Quad> mask;
    if (Ref<GTexture> dark = Frames::getInstance().getMaskData(); dark && dark->texture) {
        auto image = makeRef<display::Image>(dark->texture);
        image->sampleCentre();  // drawn without smoothing
        mask = image;
    } else {
        // Without the mask texture a half-transparent black quad stands in, stretched to the same
        // size below.
        mask = makeRef<display::Quad>(1, 1, 0x000000);
        mask->setAlpha(0.5);
    }
    mask->setQuadSize(AppConfig::AppMAXW, AppConfig::AppMAXH + AppConfig::App_TOP_2);
    mask->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    mask_ = mask;
    if (layer) layer->addChild(mask_);
    if (loadingClip) {
        loadingClip->setPosition(AppConfig::AppHALFW - 120, AppConfig::AppHALFH - 90);
        if (layer) layer->addChild(loadingClip);
        loadingClip->play();
    }
    state_ = SHOWN;
}

void LoadingUI::update() {
    if (state_ == SHOWN && loadingClip) loadingClip->update();
}

void LoadingUI::onDispose() {
    if (loadingClip) {
        loadingClip->stop();
        // The clip is shared and kept for the next show, so it is just detached; the mask is built
        // anew each time and is disposed.
        loadingClip->removeFromParent();
    }
    if (mask_) {
        mask_->removeFromParent();
        mask_->dispose();
        mask_ = nullptr;
    }
    state_ = HIDDEN;
    BaseObject::onDispose();
}
