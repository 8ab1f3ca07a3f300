/*
 * Loads one picture and shows it either as a text bubble that slides in or as a marker that bobs
 * in place. Both entry points claim the single instance by moving `state` from FREE to SHOWN
 * before the picture has arrived, so a second request is ignored until dispose. Once the picture
 * is loaded, a build method puts the parts together, update moves them, and onDispose returns
 * everything to FREE.
 */
#include "game/tutorial/guide_player.h"

#include <cmath>

#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/util.h"

namespace {
// Radians per update at normal time scale: a full bob takes about 31 updates, since 2π / 0.2 is
// 31.4.
constexpr double FLOAT_STEP = 0.2;
constexpr double FLOAT_RADIUS = 6;

Ref<GuidePlayer> selfRef(GuidePlayer& p) {
    // shared_from_this needs an object that a Ref already owns, which is why getInstance creates
    // it with makeRef.
    return std::static_pointer_cast<GuidePlayer>(p.shared_from_this());
}

void addToLayer(const Ref<display::Node>& node) {
    if (const Ref<display::Container>& layer = Scene::getInstance().layer[GuidePlayer::LAYER]) layer->addChild(node);
}
}  // namespace

GuidePlayer& GuidePlayer::getInstance() {
    static Ref<GuidePlayer> instance = [] {
        Ref<GuidePlayer> made = makeRef<GuidePlayer>();
        made->active = false;
        return made;
    }();
    return *instance;
}

void GuidePlayer::init(int y) {
    if (state != FREE) return;
    state = SHOWN;
    pictures_.clear();
    pictures_.add(BUBBLE_URL);
    pictures_.start(guarded(Handle<GuidePlayer>(this), [y](GuidePlayer& self) { self.buildBubble(y); }));
}

void GuidePlayer::buildBubble(int y) {
    picture_ = GBitmap::getGBitmap(pictures_.get(BUBBLE_URL));
    picture_->setTouchable(true);
    addChild(picture_);
    text_ = Util::getGBitmapTextField(TEXT_X, TEXT_Y, FormatConfig::table().get("F2"), selfRef(*this), Util::MORE_LINE,
                                      TEXT_W, 2);
    // The text is read here, after loading, so a change to `str` made while the picture loads
    // still shows.
    text_->setText(str);
    // The bubble starts just outside the left edge: a picture 300 wide begins at x -300 and slides
    // to 0.
    setPosition(-picture_->width(), y);
    addToLayer(selfRef(*this));
    slide_ = CorePool::getInstance().getInstanceFromPool<MoveController>();
    slide_->isBuff = false;
    slide_->isAlpha = false;
    // The slide drops itself when it is done, and update then has nothing left to move.
    slide_->addMoveController(selfRef(*this), 0, y, SLIDE_MS,
                              guarded(Handle<GuidePlayer>(this), [](GuidePlayer& p) { p.slide_.reset(); }));
    // A tap that ends on the bubble sends it away; under a mask it never arrives here.
    tapListener_ = addTouchListener([this](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        touch.stopPropagation();
        dispose();
    });
}

void GuidePlayer::initChick(int x, int y) {
    if (state != FREE) return;
    state = SHOWN;
    pictures_.clear();
    pictures_.add(MARKER_URL);
    pictures_.start(guarded(Handle<GuidePlayer>(this), [x, y](GuidePlayer& self) { self.buildMarker(x, y); }));
}

void GuidePlayer::buildMarker(int x, int y) {
    picture_ = GBitmap::getGBitmap(pictures_.get(MARKER_URL));
    addChild(picture_);
    setMouseEnabled(false);
    setPosition(x, y);
    // The resting height is kept apart, so each offset is taken from a fixed point and the marker
    // does not drift.
    floatBaseY_ = y;
    floatAngle_ = 0;
    floating_ = true;
    addToLayer(selfRef(*this));
}

void GuidePlayer::update() {
    if (state != SHOWN) return;
    if (slide_) slide_->update();
    if (floating_) {
        // With a base of 260 the marker moves between 254 and 266.
        setY(floatBaseY_ + FLOAT_RADIUS * std::sin(floatAngle_));
        floatAngle_ += FLOAT_STEP * Scene::passTimeScale;
    }
}

void GuidePlayer::onDispose() {
    // The same object is shown again later, so a listener left here would add up with the next
    // bubble's.
    if (tapListener_) removeTouchListener(tapListener_);
    tapListener_ = 0;
    pictures_.dispose();
    if (slide_) slide_->dispose();
    slide_.reset();
    if (text_) text_->dispose();
    text_.reset();
    if (picture_) picture_->dispose();
    picture_.reset();
    floating_ = false;
    floatAngle_ = 0;
    // From here on init and initChick accept a new request.
    state = FREE;
    GSprite::onDispose();
    // A singleton, never handed out by the pool.
    active = false;
}
