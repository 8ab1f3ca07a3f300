#include "game/login/create_role_ui_view.h"

#include <algorithm>

#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_parts.h"
#include "game/login/login_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/utf8_text.h"

namespace {
constexpr double FIELD_W = 320, FIELD_H = 56, FIELD_Y = 300;
constexpr double ENTER_W = 220, ENTER_H = 64;
constexpr double INPUT_W = 200, INPUT_H = 40, TEXT_GUTTER = 2;
}  // namespace

CreateRoleUIView& CreateRoleUIView::getInstance() {
    static CreateRoleUIView instance;
    return instance;
}

int CreateRoleUIView::gbByteCount(std::string_view text) {
    int bytes = 0;
    for (char32_t c : toCodepoints(text)) bytes += c < 0x80 ? 1 : 2;
    return bytes;
}

std::string CreateRoleUIView::withDrawableChars(const std::string& text) {
    std::string out;
    for (char32_t c : toCodepoints(text)) {
        std::string one = fromCodepoints({c});
        out += GBitmapTextField::getValideChar(one) ? one : GBitmapTextField::MISS_CHAR;
    }
    return out;
}

void CreateRoleUIView::toInit() {
    LoginUIView::getInstance().showEffect(false);
    LoginUIView::getInstance().showLoginBG(true);
    build();
    CreateRoleHandler::getInstance().SendRandomName();
    initLoadOver();
}

void CreateRoleUIView::build() {
    container = makeRef<display::Container>();
    selectIconSp_ = makeRef<display::Container>();
    selectIconSp_->addChild(kit::plainBox(FIELD_W, FIELD_H, 0x3A4452, 0xC9A45C));
    selectIconSp_->setPosition(AppConfig::AppHALFW - FIELD_W / 2, FIELD_Y);
    selectIconSp_->addTouchListener([this](display::TouchEvent& touch) {
        // To a finger the whole frame is the field, not only the text box in its middle.
        if (touch.phase == display::TouchPhase::Began && inputText_ && inputText_->stage())
            inputText_->stage()->setFocus(inputText_.get());
        if (touch.phase == display::TouchPhase::Ended) tapField();
    });
    inputText_ = kit::label("F108", "");
    inputText_->setAutoSize(display::AutoSize::None);
    inputText_->setFieldSize(INPUT_W, INPUT_H);
    display::TextFormat centred;
    centred.align = display::TextAlign::Center;
    inputText_->setBaseFormat(centred);
    inputText_->setInput(true);
    inputText_->setTouchable(true);
    inputText_->setMaxChars(MAX_CHARS);
    inputText_->setVeto([](const std::string& proposed) { return gbByteCount(proposed) <= MAX_GB_BYTES; });
    // The field draws its line from its top: it stands so that a line of its format sits on the frame's middle,
    // the whole 200 x 40 of it still inside the frame.
    const double lineH = kit::label("F108", "国")->textHeight();
    const double inputY = std::clamp(FIELD_H / 2 - TEXT_GUTTER - lineH / 2, 0.0, FIELD_H - INPUT_H);
    inputText_->setPosition((FIELD_W - INPUT_W) / 2, inputY);
    selectIconSp_->addChild(inputText_);
    container->addChild(selectIconSp_);

    randomNameBtn_ = login_parts::button("随机", "F8", 100, FIELD_H, [this] { randomName(); });
    randomNameBtn_->setPosition(AppConfig::AppHALFW + FIELD_W / 2 + 16, FIELD_Y);
    container->addChild(randomNameBtn_);

    enterGameBtn_ = login_parts::button("进入游戏", "F8", ENTER_W, ENTER_H, [this] { enterGame(); });
    enterGameBtn_->setPosition(AppConfig::AppHALFW - ENTER_W / 2, FIELD_Y + FIELD_H + 40);
    container->addChild(enterGameBtn_);
    Scene::getInstance().layer[3]->addChild(container);
}

std::string CreateRoleUIView::name() const {
    return inputText_ ? inputText_->text() : "";
}

void CreateRoleUIView::setRandomName(const std::string& name) {
    if (!inputText_) return;
    inputText_->setText(name);
}

bool CreateRoleUIView::typeText(const std::string& typed) {
    if (!inputText_) return false;
    const std::string before = inputText_->text();
    inputText_->typeText(typed);
    return inputText_->text() != before;
}

void CreateRoleUIView::tapField() {
    if (inputText_ && inputText_->text() == PROMPT) setRandomName("");
}

void CreateRoleUIView::update() {
    BaseView::update();
    if (!inputText_) return;
    const std::string drawable = withDrawableChars(inputText_->text());
    if (drawable != inputText_->text()) setRandomName(drawable);
}

void CreateRoleUIView::randomName() {
    CreateRoleHandler::getInstance().SendRandomName();
}

void CreateRoleUIView::enterGame() {
    const std::string roleName = name();
    if (roleName.empty() || roleName == PROMPT) {
        SystemPrompt::getInstance().addOneMessage(PROMPT);
        return;
    }
    const SelectServerUIView& server = SelectServerUIView::getInstance();
    CreateRoleHandler::getInstance().SendCreatePlayer(RoleCreate{
        .account = AppConfig::UserID,
        .serverId = server.getServerID(),
        .roleName = roleName,
        .deviceCode = SelectServerUIView::getDeviceCode(),
        .platformId = server.getServerPlatformId(),
        .deviceModel = AppConfig::APP_DEVICE_VERSION,
        .platformName = AppConfig::PLATFORM_OS,
        .systemVersion = AppConfig::APP_SYSTEM_VERSION,
        .deviceId = AppConfig::APP_IMEI,
        .deviceUdid = AppConfig::APP_DEVICE_UDID,
        .language = AppConfig::AppLanguageCode,
        .appChannel = AppConfig::SpreadChannel,
        .appVersion = AppConfig::AppVersion,
        .buyUserName = AppConfig::BuyUserName,
    });
}

void CreateRoleUIView::disposeResource() {
    for (const char* file :
         {"ui/login/icon1.png", "ui/game/icons/icon29.png", "ui/game/icons/icon250.png", "ui/game/icons/icon261.png"})
        LoadManager::getInstance().disposeByUrl(file);
    CorePool::getInstance().disposeRoleSource();
}

void CreateRoleUIView::onDispose() {
    selectIconSp_ = nullptr;
    inputText_ = nullptr;
    randomNameBtn_ = enterGameBtn_ = nullptr;
    BaseView::onDispose();
}
