/*
 * Shows the phone binding board, where the player asks for a code by phone number and confirms it.
 * toInit() loads the pictures and build() lays out the board once they are there. requestCode()
 * sends the number and starts a countdown, which redraws the code button each second through
 * drawGetCode(). confirm() sends both fields and closes, and onDispose() stops the countdown and
 * empties the state.
 */
#include "game/home/mobile_bind_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "game/home/customer_service_handler.h"
#include "game/shop/shop_parts.h"
#include "platform/utf8_text.h"

namespace {
constexpr double PANEL_W = 600, PANEL_H = 340;
constexpr double LABEL_X = 40, FIELD_X = 200, FIELD_W = 200, FIELD_H = 46, PHONE_Y = 150, CODE_Y = 215;
constexpr double GET_CODE_X = 414, OK_H = 50;
const std::string OK_STRIP = "ui/game/icons/icon461.png", GET_CODE_STRIP = "ui/game/icons/icon37.png";
const std::string FIELD_FRAME = "ui/game/icons/icon644.png";

void addLabel(display::Container& board, std::string_view format, const std::string& text, double x, double y) {
    auto label = kit::label(format, text);
    label->setTouchable(false);
    label->setPosition(x, y);
    board.addChild(label);
}
}  // namespace

MobileBindTip& MobileBindTip::getInstance() {
    static Ref<MobileBindTip> instance = makeRef<MobileBindTip>();
    return *instance;
}

std::string MobileBindTip::getCodeLabel() const {
    return getCodeEnabled() ? "获取验证码" : std::to_string(backTime) + "s";
}

// A press during the countdown is ignored. The countdown starts as soon as the request is handed
// over, without waiting for an answer.
void MobileBindTip::requestCode() {
    if (!getCodeEnabled() || !inputPhone_) return;
    const std::string phone = inputPhone_->text();
    if (phone.empty()) {
        SystemPrompt::getInstance().addOneMessage("请输入手机号码", 1, false);
        return;
    }
    // Only the length is checked, as the server expects.
    if (charCount(phone) != PHONE_LENGTH) {
        SystemPrompt::getInstance().addOneMessage("手机号码不足11位", 1, false);
        return;
    }
    CustomerServiceHandler::getInstance().getMesIdentifyCodeHttp(phone);
    setBackTimeTxt(RESEND_SECONDS);
}

// One filled field is enough to send; with both empty the board just closes. The texts are copied
// before hide().
void MobileBindTip::confirm() {
    const std::string phone = inputPhone_ ? inputPhone_->text() : "";
    const std::string code = inputIdentCode_ ? inputIdentCode_->text() : "";
    if (!phone.empty() || !code.empty()) CustomerServiceHandler::getInstance().sendCheckIdentifyCodeHttp(phone, code);
    hide();
}

// The old timer is cancelled first, so two countdowns never run together. Started at 3, it draws 3
// at once, then 2 and 1 a second apart; at 0 the timer cancels itself and one last draw follows.
void MobileBindTip::setBackTimeTxt(int seconds) {
    backTime = seconds;
    platform::timers::cancel(timeUnit);
    drawGetCode();
    timeUnit = platform::timers::every(1000, [this] {
        --backTime;
        if (backTime <= 0) {
            platform::timers::cancel(timeUnit);
            timeUnit = 0;
        }
        drawGetCode();
    });
}

// Only the children of the outer container are replaced. The container itself stays, and with it
// the tap attached in showOverHandler(). Before build() there is nothing to draw.
void MobileBindTip::drawGetCode() {
    if (!getIdentCodeBtn) return;
    const Ref<display::Container> parent = getIdentCodeBtn;
    parent->removeChildren();
    parent->addChild(kit::labelButton(faceOf(GET_CODE_STRIP), getCodeLabel(), "F10"));
    // Grey while it rests; it takes no touches then.
    parent->setAlpha(getCodeEnabled() ? 1.0 : 0.5);
}

Ref<display::TextField> MobileBindTip::addField(double x, double y) {
    auto frame = makeRef<display::Container>();
    Ref<GBitmap> picture = kit::pictureAt(*frame, pictures_.get(FIELD_FRAME), 0, 0);
    picture->setWidth(FIELD_W);
    picture->setHeight(FIELD_H);
    // Margins of 8 and 6 leave an input of 184 by 34 inside the 200 by 46 frame.
    auto field = kit::inputField(8, 6, FIELD_W - 16, FIELD_H - 12, *frame);
    kit::place(*this, frame, x, y);
    return field;
}

Ref<GTexture> MobileBindTip::faceOf(const std::string& strip) const {
    // The strip's first face is the button at rest.
    return shop_parts::leftFace(pictures_.get(strip), false)->getGTextrue();
}

void MobileBindTip::toInit() {
    addMaskBG(3);
    pictures_.load({OK_STRIP, GET_CODE_STRIP, FIELD_FRAME}, "", [this] {
        // The board may have been closed while its pictures were loading; then nothing is built.
        if (isOpen()) build();
    });
}

void MobileBindTip::build() {
    closeBtn = kit::boardFrame(*this, PANEL_W, PANEL_H, "手机绑定").closeBtn;
    addLabel(*this, "F614", "绑定手机号,即可领取奖励", LABEL_X, 70);
    addLabel(*this, "F10", "手机号填写错误可能导致无法读取", LABEL_X, 105);
    addLabel(*this, "F614", "输入手机号:", LABEL_X, PHONE_Y + 10);
    addLabel(*this, "F614", "输入验证码:", LABEL_X, CODE_Y + 10);
    inputPhone_ = addField(FIELD_X, PHONE_Y);
    inputIdentCode_ = addField(FIELD_X, CODE_Y);
    getIdentCodeBtn = makeRef<display::Container>();
    getIdentCodeBtn->setPosition(GET_CODE_X, PHONE_Y);
    addChild(getIdentCodeBtn);
    drawGetCode();
    okBtn = kit::labelButton(faceOf(OK_STRIP), "确定", "F8");
    // Centred by the width the button really has, with its top at 340 - 50 - 20 = 270.
    okBtn->setPosition((PANEL_W - okBtn->width()) / 2, PANEL_H - OK_H - 20);
    addChild(okBtn);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void MobileBindTip::showOverHandler() {
    kit::onTap(*getIdentCodeBtn, [this] { requestCode(); });
    kit::onTap(*okBtn, [this] { confirm(); });
    // Besides a tap outside, the player expects the board's own close.
    kit::onTap(*closeBtn, [this] { hide(); });
    initLoadOver();
}

void MobileBindTip::onDispose() {
    // The timer's callback uses this object, so it stops before the state goes. With backTime at 0
    // a reopened board doesn't resume the old countdown.
    platform::timers::cancel(timeUnit);
    timeUnit = 0;
    backTime = 0;
    static_cast<MobileBindShowing&>(*this) = {};

    pictures_.dispose();
    removeChildren();
    BasePopBoard::onDispose();
}
