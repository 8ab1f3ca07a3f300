/*
 * Gives a display container mouse switches, rotation in degrees, a badge with an optional number,
 * and the release that puts a pooled sprite back to its free state. The badge is built by
 * setTipNumber and laid out by placeTip; checkTipNumberIndex brings it back to the top and is
 * meant to follow the adding of other children. Widgets built on this class release their own
 * parts first and then end in onDispose here.
 */
#include "framework/widgets/g_sprite.h"

#include "framework/config/app_config.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "platform/numbers.h"

GSprite::GSprite() = default;
GSprite::~GSprite() = default;

void GSprite::setMouseEnabled(bool on) {
    mouseEnabled_ = on;
    setTouchable(on);
}

void GSprite::setMouseChildren(bool on) {
    mouseChildren_ = on;
    setTouchGroup(!on);
}

void GSprite::setMouseEnable(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

void GSprite::setRotation(double degrees) {
    // Named with its class, since a plain setRotation would call this method again.
    display::Container::setRotation(Util::getDegreesByRadians(degrees));
}

double GSprite::getRotation() const {
    return Util::getRadiansByDegrees(rotation());
}

void GSprite::setTipNumber(const std::string& text, int32_t x, int32_t y, Ref<GTexture> texture, double scale) {
    tipShown_ = true;
    tipText_ = text;
    tipX_ = x;
    tipY_ = y;
    // texture and scale count only when the image is made; later calls change just text and
    // position until removeTipNumber.
    if (!tipImage_) {
        tipImage_ = GBitmap::getGBitmap(texture ? std::move(texture) : Frames::getInstance().getRedBall());
        tipImage_->setScale(scale);
    }
    if (!tipText_.empty() && !tipField_) {
        tipField_ = Util::getGTextField(0, 0, 0, 0, AppConfig::getAppLanFormat().get("F35"), this);
    }
    placeTip();
}

void GSprite::placeTip() {
    addChild(tipImage_);
    tipImage_->setPosition(tipX_, tipY_);
    if (tipText_.empty() || !tipField_) return;
    addChild(tipField_);
    tipField_->setText(tipText_);
    // Centres the number 17 to the right of tipX_: with tipX_ 40 and a text 10 wide it starts at
    // 52.
    tipField_->setPosition(toInt32(tipX_ + 17 - tipField_->textWidth() / 2), tipY_);
}

void GSprite::removeTipNumber() {
    if (tipField_) tipField_->dispose();
    tipField_ = nullptr;
    if (tipImage_) tipImage_->dispose();
    tipImage_ = nullptr;
    tipText_.clear();
    tipX_ = 0;
    tipY_ = 0;
    tipShown_ = false;
}

void GSprite::checkTipNumberIndex() {
    if (!tipShown_ || !tipImage_) return;
    addChild(tipImage_);
    if (!tipText_.empty() && tipField_) addChild(tipField_);
}

bool GSprite::isContainMeCenter(display::Point point) {
    for (const Ref<display::Node>& child : children()) {
        // Brings the point into the child's own space: for a child moved by 30, x 50 is tested as
        // 20.
        if (child->hitTest(child->transformationMatrix().inverted().apply(point), display::HitMode::Any)) return true;
    }
    return false;
}

void GSprite::onDispose() {
    // The parent's reference may be the last one: keep the sprite until the frame ends.
    if (auto self = weak_from_this().lock()) keepUntilFrameEnd(self);
    if (isFlattened()) unflatten();
    removeFromParent();
    removeChildren();
    removeTipNumber();
    static_cast<GSpriteMarks&>(*this) = {};
    resetTransform(*this);
    mouseEnabled_ = true;
    mouseChildren_ = true;
    setTouchGroup(false);
    setClipRect(std::nullopt);
    // Marks the sprite free; the buttons' load handlers test this flag.
    active = true;
    display::Container::onDispose();
}
