#include "framework/net/send_net_loading_ui.h"

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/net/http_manager.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/tools.h"

namespace {
constexpr uint32_t TOAST_BG = 0x1E2630;

std::string tableText(std::string_view key) {
    const std::string* text = AppConfig::getAppLanString().get(key);
    return text ? *text : std::string();
}

Ref<display::TextField> formatted(std::string_view key, const std::string& text) {
    const TextFormat* format = AppConfig::getAppLanFormat().get(key);
    auto field = makeRef<display::TextField>(400, 40, "", format ? format->font : "", format ? format->size : 20,
                                             format ? format->color : 0xFFFFFF);
    field->setAutoSize(display::AutoSize::Both);
    field->setMultiline(true);
    field->setText(text);
    field->setTouchable(false);
    return field;
}

// A touchable sheet that catches every touch; alpha 0 is the fully transparent mask.
Ref<display::Quad> mask(double x, double y, double w, double h) {
    auto quad = makeRef<display::Quad>(w, h, 0x000000);
    quad->setAlpha(0);
    quad->setPosition(x, y);
    return quad;
}

Ref<display::Quad> wholeScreenMask() {
    return mask(AppConfig::AppOFFSETX, AppConfig::App_TOP, AppConfig::AppMAXW,
                AppConfig::AppMAXH + AppConfig::App_TOP_2);
}

void release(Ref<display::Node>& node) {
    if (!node) return;
    node->removeFromParent();
    node->dispose();
    node = nullptr;
}

// Before the layers exist (start-up, logic tests) the overlay keeps its state and timers and draws nothing.
void addOnTop(const Ref<display::Node>& node) {
    if (const Ref<display::Container>& layer = Scene::getInstance().layer[7]) layer->addChild(node);
}
}  // namespace

SendNetLoadingUI& SendNetLoadingUI::getInstance() {
    static Ref<SendNetLoadingUI> instance = makeRef<SendNetLoadingUI>();
    return *instance;
}

void SendNetLoadingUI::show(bool flag) {
    if (state_ != 0 || button_) return;
    state_ = 1;
    timeout_ = platform::timers::after(TIMEOUT_MS, [this] { onTimeout(); });
    mask_ = wholeScreenMask();
    addOnTop(mask_);
    isShowFailNet = flag;
    textTimer_ = platform::timers::after(TEXT_DELAY_MS, [this] { showWaitingText(); });
}

void SendNetLoadingUI::showWaitingText() {
    textTimer_ = 0;
    if (state_ != 1 || textBox_) return;
    textBox_ = makeRef<display::Container>();
    textBox_->setTouchable(false);
    if (!Scene::getInstance().layer[7]) return;
    auto text = formatted("F35", tableText("STR1098"));
    // The background is 40 wider than the text, the text counting as at least 50 wide.
    const double width = std::max(50.0, text->width()) + 40;
    const double height = std::max(40.0, text->height() + 16);
    Ref<display::Quad> background;
    if (Ref<platform::Bitmap> strip = Frames::getInstance().getSystemPromptBG()) {
        // Columns 0-29 the left end, 30-59 repeated, the rest the right end; the texture is the overlay's own.
        const platform::Bitmap sliced =
            Tools::getInstance().getCurBitmapData_X(*strip, static_cast<int>(width), strip->height, 30, 60);
        textTexture_ = GTexture::fromGTextrueByBitmapData(sliced);
        background = makeRef<display::Image>(textTexture_->texture);
    } else {
        // The shared library is not loaded yet (the start road): a plain strip of its colour.
        background = makeRef<display::Quad>(width, height, TOAST_BG);
        background->setAlpha(0.85);
    }
    background->setPosition(-background->width() / 2, -background->height() / 2);
    text->setPosition(-text->width() / 2, -text->height() / 2);
    textBox_->addChild(background);
    textBox_->addChild(text);
    textBox_->setPosition(AppConfig::AppHALFW, AppConfig::AppH - 300);
    addOnTop(textBox_);
}

void SendNetLoadingUI::onTimeout() {
    timeout_ = 0;
    if (isShowFailNet && slots.toast) slots.toast(tableText("STR1097"));
    hide();
}

void SendNetLoadingUI::hide() {
    release(mask_);
    if (textBox_) {
        Ref<display::Node> box = textBox_;
        textBox_ = nullptr;
        release(box);
    }
    if (textTexture_) {
        textTexture_->dispose();
        textTexture_ = nullptr;
    }
    platform::timers::cancel(textTimer_);
    platform::timers::cancel(timeout_);
    textTimer_ = timeout_ = 0;
    HttpManager::getInstance().isHide = false;
    state_ = 0;
}

void SendNetLoadingUI::showReconnectBtn() {
    if (button_) return;
    if (slots.viewExcludesReconnect && slots.viewExcludesReconnect()) return;
    hide();
    reconnectMask_ = mask(0, 0, AppConfig::AppW, AppConfig::AppH);
    addOnTop(reconnectMask_);

    Ref<GSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    button->setPosition(AppConfig::AppHALFW - 218, AppConfig::AppH - 295);
    button_ = button;
    addOnTop(button);
    button->addTouchListener([this](display::TouchEvent& touch) { reconnectCHandler(touch); });
    // Before the layers exist there is nothing to draw, and no file is asked for.
    if (!Scene::getInstance().layer[7]) return;
    button->init("78.png");
    const bool english = AppConfig::AppLanguageCode == AppConfig::EN;
    buttonText_ = formatted("F44", tableText("STR1164"));
    // Inside the button, above its picture, so that it moves and goes with it.
    buttonText_->setPosition(english ? 173 : 178, english ? 21 : 18);
    button->addChild(buttonText_);
}

void SendNetLoadingUI::hideReconnectBtn() {
    if (!button_) return;
    release(reconnectMask_);
    // The text first: the button goes back to the pool without it.
    if (buttonText_) {
        Ref<display::Node> text = buttonText_;
        buttonText_ = nullptr;
        release(text);
    }
    release(button_);
}

void SendNetLoadingUI::reconnectCHandler(display::TouchEvent& touch) {
    if (touch.phase != display::TouchPhase::Ended) return;
    SocketManager& socket = SocketManager::getInstance();
    if (isConnecting) {
        if (slots.toast) slots.toast(tableText("STR1096"));
    } else if (socket.isClosed == SocketManager::NET_CLOSED && socket.isReConnect) {
        isConnecting = true;
        // The lock cannot be cancelled, and a second press does not restart it.
        platform::timers::after(RECONNECT_LOCK_MS, [this] { isConnecting = false; });
        // A listener left from a failed attempt stays the only one: one connection queues one login message.
        if (!socket.sockeDispatcher.hasEventListener(SocketManager::CONNECT, this)) {
            socket.sockeDispatcher.addEventListener(SocketManager::CONNECT, this, [this] { onConnect(); });
        }
        socket.initSocket(slots.serverIP ? slots.serverIP() : "", slots.serverPort ? slots.serverPort() : 0);
    }
    hideReconnectBtn();
}

void SendNetLoadingUI::onConnect() {
    SocketManager::getInstance().sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
    if (slots.sendLoginMess) slots.sendLoginMess();
}

void SendNetLoadingUI::restore() {
    const SocketManager& socket = SocketManager::getInstance();
    if (socket.isClosed != SocketManager::NET_CLOSED || !socket.isReConnect) return;
    if (auto* button = dynamic_cast<GSimpleButton*>(button_.get())) {
        // The button stays, but the file of its picture came back empty with the context: it takes the reloaded one.
        button->init("78.png");
        return;
    }
    showReconnectBtn();
}
