/*
 * Lets the player type a gift code and passes it to ExerciseHandler. toInit() builds and shows the
 * board, showOverHandler() attaches the taps, and onDispose() drops the nodes. The placeholder is
 * ordinary text in the field, so codeToSend() and clickField() recognise it by comparing with the
 * same language string.
 */
#include "game/home/ling_qu_li_pin_ma.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "game/events/exercise_handler.h"

namespace {
constexpr double PANEL_W = 460, PANEL_H = 250, FIELD_W = 360, FIELD_H = 50;
}  // namespace

LingQuLiPinMa& LingQuLiPinMa::getInstance() {
    static Ref<LingQuLiPinMa> instance = makeRef<LingQuLiPinMa>();
    return *instance;
}

std::string LingQuLiPinMa::codeToSend() const {
    if (!inputTxt) return "";
    // A field that was never clicked still shows the placeholder, which is no code.
    return inputTxt->text() == kit::lanText("STR1152") ? std::string() : inputTxt->text();
}

// The code is read and sent before the board hides. An untouched field sends an empty string.
void LingQuLiPinMa::claim() {
    ExerciseHandler::getInstance().SendLiPinMa(codeToSend());
    hide();
}

void LingQuLiPinMa::clickField() {
    if (inputTxt && inputTxt->text() == kit::lanText("STR1152")) inputTxt->setText("");
}

void LingQuLiPinMa::toInit() {
    id = CODETIP_ID;
    addMaskBG(3);
    closeBtn = kit::boardFrame(*this, PANEL_W, PANEL_H, kit::lanText("STR1151")).closeBtn;
    frame = kit::plainBox(FIELD_W, FIELD_H, 0xFFFFFF, 0x9C8F6E);
    frame->setPosition((PANEL_W - FIELD_W) / 2, 80);
    // The margins of 10 and 7 leave an input of 340 by 36 centred in the 360 by 50 box.
    inputTxt = kit::inputField(10, 7, FIELD_W - 20, FIELD_H - 14, *frame);
    inputTxt->setText(kit::lanText("STR1152"));
    inputTxt->setMaxChars(MAX_CHARS);
    addChild(frame);
    claimBtn = kit::button(kit::lanText("STR1153"), "F8", 150, 46);
    claimBtn->setPosition((PANEL_W - 150) / 2, 165);
    addChild(claimBtn);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void LingQuLiPinMa::showOverHandler() {
    kit::onTap(*claimBtn, [this] { claim(); });
    kit::onTap(*closeBtn, [this] { hide(); });
    kit::onTap(*frame, [this] { clickField(); });
    initLoadOver();
}

// Once inputTxt is null, codeToSend() returns an empty string and clickField() does nothing.
void LingQuLiPinMa::onDispose() {
    frame = nullptr;
    inputTxt = nullptr;
    claimBtn = nullptr;
    closeBtn = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
