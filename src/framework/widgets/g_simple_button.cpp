/*
 * Builds a button from one texture, swaps its look on touch and plays the click sound. PressButton
 * runs the common path: init2 or a finished load gives the texture to setUp, which measures the
 * face, places label and mirror and adds the listener; the subclasses supply the face size, the
 * two looks and the mirror. Label, grey state and selection are kept as fields, so they can be set
 * before the picture arrives and are applied in setUp.
 */
#include "framework/widgets/g_simple_button.h"

#include <cmath>

#include "framework/resources/load_file.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/util.h"

namespace {
constexpr uint32_t PRESSED_TINT = 0x333333;
constexpr uint32_t NO_TINT = 0xFFFFFF;
}  // namespace

void PressButton::init2(const Ref<GTexture>& texture, const std::string& label, TextFormat* labelFormat) {
    buttonText = label;
    format = labelFormat;
    setUp(texture);
}

void PressButton::init(const std::string& name, const std::string& label, TextFormat* labelFormat, bool embed) {
    buttonText = label;
    format = labelFormat;
    isEmbed = embed;
    // Bound to this use: a file that arrives after a dispose (even once the pool handed the button out again) is
    // dropped, and the request still goes back.
    Util::loadOneResource("ui/game/icons/icon" + name,
                          LoadFile::boundTo(Handle<PressButton>(this),
                                            [](PressButton& self, const Ref<LoadFile>& r) { self.loadComHandler(r); }));
}

void PressButton::loadComHandler(const Ref<LoadFile>& request) {
    Ref<GTexture> texture = request->result<GTexture>();
    if (!active && texture) setUp(texture);
    request->dispose();
}

void PressButton::setUp(const Ref<GTexture>& texture) {
    if (upState) {  // a second set-up replaces the picture
        upState->dispose();
        upState = nullptr;
    }
    upState = GBitmap::getGBitmap(texture);
    upState->setTouchable(true);
    // Must precede the label and the mirror, which use the face size it stores.
    measure();
    addChildAt(upState, 0);
    upState->isGray = isGray;
    upState->checkGray();
    if (!buttonText.empty()) makeLabel();
    applyMirror();
    scalePre();
    applySelection();
    if (!isProxy && listener_ == 0) {
        listener_ = addTouchListener([this](display::TouchEvent& e) { onTouch(e); });
    }
}

void PressButton::makeLabel() {
    if (w_ <= 0) return;
    if (!text) {
        text = Util::getGTextField(0, 0, w_, h_, format, this, "left");
        text->setTouchableDefault(false);
    }
    text->setText(buttonText);
    // Measured at its own size: a label given again may still carry the scale of the one before.
    text->setScale(1);
    const double width = text->textWidth();
    const double room = w_ - 2 * labelMargin;
    // A face 100 wide with margin 12 leaves 76: a label 95 wide gets scale 0.8 and x (100 - 76) /
    // 2 = 12.
    const double scale = labelMargin > 0 && room > 0 && width > room ? room / width : 1;
    text->setScale(scale);
    text->setX(toInt32(w_ - width * scale) >> 1);
    text->setY(sety != INT_MAX ? sety : toInt32(h_ - text->textHeight()) >> 1);
}

void PressButton::setButtonText(const std::string& label) {
    buttonText = label;
    if (!label.empty() && upState) makeLabel();
}

void PressButton::setGray() {
    isGray = true;
    if (upState) upState->setGray();
}

void PressButton::backToColor() {
    isGray = false;
    if (upState) upState->backToColor();
}

void PressButton::setSelectBtn(bool selected) {
    isSelected = selected ? 1 : 2;
    if (upState) applySelection();
}

void PressButton::applySelection() {
    // Mode 0 draws nothing here, so a caller that needs the free look must show it first.
    if (isSelected == 1) showPressed();
    if (isSelected == 2) showFree();
}

void PressButton::playCustomSound(int soundID) {
    SoundManager::getInstance().playEffectSound(soundID);
}

// Moves picture and label so that the origin is their centre, which lets a scale act about the
// middle. The shift rounds down: a face 61 wide goes to -31.
void PressButton::setScalePre() {
    if (upState) {
        upState->setX((-w_) >> 1);
        upState->setY((-h_) >> 1);
    }
    if (text) {
        text->setX((-toInt32(text->textWidth())) >> 1);
        text->setY(sety != INT_MAX ? sety : (-toInt32(text->textHeight())) >> 1);
    }
}

void PressButton::onTouch(display::TouchEvent& event) {
    if (forbiddenClick || !upState) return;
    if (event.phase == display::TouchPhase::Began) {
        isDowmMe = true;
        // The held modes 1 and 2 keep their look under the finger.
        if (isSelected == 0) showPressed();
    } else if (event.phase == display::TouchPhase::Ended) {
        // A touch that began here ends here wherever the finger is: the release is not tested against the area.
        if (isAutoPlaySound && isDowmMe) {
            isDowmMe = false;
            playCustomSound(BUTTON_SOUND);
        }
        // Free first, since applySelection has no look for mode 0; mode 1 then goes back to
        // pressed at once.
        showFree();
        applySelection();
        clicked();
    }
}

void PressButton::onDispose() {
    // The listener captures this button, so it must not outlive the use.
    if (listener_ != 0) removeTouchListener(listener_);
    listener_ = 0;
    if (text) text->dispose();
    if (upState) upState->dispose();
    removeFromParent();
    static_cast<PressButtonUse&>(*this) = {};
    ScaleClickAnimation::onDispose();
}

void GSimpleButton::measure() {
    // A strip 120 by 40 has faces of 60 by 40.
    w_ = toInt32(upState->quadWidth()) >> 1;
    h_ = toInt32(upState->quadHeight());
    scrollrect = {0, 0, double(w_), double(h_)};
    showFace(0);
}

// u0 is a texture coordinate, 0 for the left face and 0.5 for the right. Setting the scale back to
// 1 drops the mirror, so applyMirror has to run again at the end.
void GSimpleButton::showFace(double u0) {
    scrollrect.x = u0;
    upState->setScaleX(1);
    upState->setScaleY(1);
    upState->setCoordinateByNumber(u0, 0, u0 + 0.5, 1, w_, h_);
    applyMirror();
}

void GSimpleButton::applyMirror() {
    if (isReversex == 0) {
        // Two face widths, so the mirrored face covers w to 2w.
        upState->setScaleX(-std::abs(upState->scaleX()));
        upState->setX(2 * w_);
    } else if (isReversex == 1) {
        upState->setScaleY(-std::abs(upState->scaleY()));
        upState->setY(h_);
    }
}

void GSimpleButton::backSelectBtn() {
    isSelected = 0;
    if (upState) showFace(0);
}

void GBitmapSimpleButton::measure() {
    w_ = toInt32(upState->quadWidth());
    h_ = toInt32(upState->quadHeight());
    scrollrect = {0, 0, double(w_), double(h_)};
}

void GBitmapSimpleButton::showFree() {
    Util::setBlank(upState.get(), false);
    applyMirror();
}

void GBitmapSimpleButton::showPressed() {
    Util::setBlank(upState.get(), true);
    applyMirror();
}

void GBitmapSimpleButton::applyMirror() {
    if (isReversex == 0) {
        upState->setScaleX(-std::abs(upState->scaleX()));
        // Mirrored about x 0 the picture lies from -w to 0; moving it by its width brings it back
        // to 0 to w.
        upState->setX(w_);
    } else if (isReversex == 1) {
        upState->setScaleY(-std::abs(upState->scaleY()));
        upState->setY(h_);
    }
}

void GBitmapSimpleButton::setBlank() {
    if (upState) Util::setBlank(upState.get(), true);
}

void GBitmapSimpleButton::backToBlankColor() {
    if (upState) Util::setBlank(upState.get(), false);
}

void GBitmapSimpleButton::onDispose() {
    // Undoes the darkening while upState is still there; the base release gives the picture up.
    if (upState) upState->setColor(NO_TINT);
    PressButton::onDispose();
}
