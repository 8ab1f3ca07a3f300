// The tutorial's pieces above the guided screens: the touch-catching mask, the pulsing frame with its arrow, and
// the tap listener that hands a tap to the current step.
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/tween/alpha_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/util.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "game/tutorial/jian_tou.h"

namespace {
// One above GuidePlayer::LAYER, which is 4, so the mask covers the bubble and the marker.
constexpr int OVERLAY_LAYER = 5;
constexpr double FRAME_MARGIN = 4;
constexpr double ARROW_GAP = 70;
constexpr double ARROW_LIFT = 25;
}  // namespace

void Guide::initContainer() {
    if (!layer_) {
        layer_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
        layer_->setMouseEnabled(true);
    }
    // The parent is checked apart from creation, so a layer that exists but has been detached is
    // attached again.
    if (!layer_->parent()) {
        if (const Ref<display::Container>& top = Scene::getInstance().layer[OVERLAY_LAYER]) top->addChild(layer_);
    }
}

void Guide::addMaskBG() {
    // At most one mask stands at a time, and initContainer has to run first, since without a layer
    // nothing is added.
    if (mask_ || !layer_) return;
    mask_ = GBitmap::getGBitmap(Frames::getInstance().getGuideMask());
    mask_->setWidth(AppConfig::AppMAXW);
    mask_->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2);
    mask_->sampleCentre();
    mask_->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    mask_->setTouchable(true);
    // Index 0 keeps the mask beneath the frame and the arrow, in whatever order they are added.
    layer_->addChildAt(mask_, 0);
}

void Guide::showMask() {
    // Clearing first also removes the tap listener, so a step that shows only the mask blocks
    // touches without reacting to them.
    hideFrame();
    initContainer();
    addMaskBG();
}

void Guide::showFrame(bool flip) {
    // The old frame must go first: showYeFrame returns early while one stands, and the new
    // targetRect would be ignored.
    hideFrame();
    initContainer();
    addMaskBG();
    showYeFrame(flip);
    // The listener sits on the whole layer, so taps on the mask outside the frame arrive too; the
    // step's click handler tests the position.
    layerListener_ = layer_->addTouchListener([this](display::TouchEvent& touch) { onLayerTouch(touch); });
}

void Guide::showHintFrame() {
    // No mask and no listener: the player goes on using the screen, unless an earlier step's mask still stands.
    initContainer();
    showYeFrame(false);
    if (frame_) frame_->setTouchable(false);
}

void Guide::showYeFrame(bool flip) {
    if (frame_ || !layer_) return;
    // A target at (100, 200) of 80 by 50 gives a frame at (96, 196) of 88 by 58. The arrow's y is
    // 196 + 29 - 25 = 200; its x is 26 on the left, or 96 + 88 + 70 = 254 when flipped.
    const double left = targetRect.x - FRAME_MARGIN;
    const double top = targetRect.y - FRAME_MARGIN;
    const int w = static_cast<int>(targetRect.width + 2 * FRAME_MARGIN);
    const int h = static_cast<int>(targetRect.height + 2 * FRAME_MARGIN);
    frame_ = GBitmap::getGBitmap(Util::getGuideFrameBG(w, h));
    frame_->setPosition(left, top);
    layer_->addChild(frame_);
    arrow_ = CorePool::getInstance().getInstanceFromPool<JianTou>();
    arrow_->init();
    layer_->addChild(arrow_);
    const double y = top + h / 2.0 - ARROW_LIFT;
    if (flip) {
        arrow_->setScaleX(-1);
        arrow_->setPosition(left + w + ARROW_GAP, y);
    } else {
        arrow_->setPosition(left - ARROW_GAP, y);
    }
    pulse_ = CorePool::getInstance().getInstanceFromPool<AlphaController>();
    pulse_->addAlphaController(frame_, AlphaController::DEFAULT_SPEED);
}

void Guide::hideYeFrame() {
    // The pulse works on the frame, so it ends before the frame is disposed.
    if (pulse_) pulse_->dispose();
    pulse_.reset();
    if (arrow_) {
        // The arrow comes from a pool and the unflipped path never sets a scale, so a mirrored
        // arrow is turned back before it is let go.
        if (arrow_->scaleX() < 0) arrow_->setScaleX(1);
        arrow_->dispose();
        arrow_.reset();
    }
    if (frame_) {
        frame_->removeFromParent();
        frame_->dispose();
        frame_.reset();
    }
}

void Guide::hideFrame() {
    // The id belongs to this layer, so the listener is removed while the layer still exists.
    if (layer_ && layerListener_) layer_->removeTouchListener(layerListener_);
    layerListener_ = 0;
    if (mask_) {
        mask_->removeFromParent();
        mask_->dispose();
        mask_.reset();
    }
    if (layer_) {
        layer_->dispose();
        layer_.reset();
    }
    hideYeFrame();
}

void Guide::showBubble(const std::string& text) {
    GuidePlayer& bubble = GuidePlayer::getInstance();
    // The text is set before init because the bubble reads it when it is built. If a bubble or
    // marker is already showing, init does nothing and the old one stays.
    bubble.str = text;
    bubble.init();
}
