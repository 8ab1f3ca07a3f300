/*
 * Shows the name entry for a new role and sends the create request. toInit starts loading three
 * pictures; onLoaded builds the parts once the load has answered and asks the server for a first
 * name, which comes back through setRandomName. update replaces characters that the font cannot
 * draw, and enterGame checks the name before sending it. inputText_ is null before build and after
 * onDispose, so the methods that read or change the name test it first.
 */
#include "game/login/create_role_ui_view.h"

#include <algorithm>

#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_texture.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/utf8_text.h"

namespace {
// The screen's pictures, one group in this order; each part takes its size from its picture.
enum Picture { FIELD_BACK, RANDOM_STRIP, ENTER, PICTURES };
// The order must match the Picture enum, since build picks each texture by that index.
const char* const FILES[PICTURES] = {"ui/login/icon1.png", "ui/game/icons/icon202.png", "ui/game/icons/icon201.png"};
constexpr double FIELD_Y = 300, RANDOM_GAP = 16, ENTER_GAP = 40;
constexpr double INPUT_W = 200, INPUT_H = 40, TEXT_GUTTER = 2;
}  // namespace

CreateRoleUIView& CreateRoleUIView::getInstance() {
    // In a Ref, so that its file group's answer is bound to this building of the screen.
    static Ref<CreateRoleUIView> instance = makeRef<CreateRoleUIView>();
    return *instance;
}

int CreateRoleUIView::gbByteCount(std::string_view text) {
    int bytes = 0;
    // Counting goes by code point, not by UTF-8 byte: "国a1" gives 2 + 1 + 1 = 4, although it takes
    // 5 bytes in UTF-8.
    for (char32_t c : toCodepoints(text)) bytes += c < 0x80 ? 1 : 2;
    return bytes;
}

std::string CreateRoleUIView::withDrawableChars(const std::string& text) {
    std::string out;
    // Each character is tested by itself, and one that fails turns into a single MISS_CHAR, so the
    // text keeps its number of characters.
    for (char32_t c : toCodepoints(text)) {
        std::string one = fromCodepoints({c});
        out += GBitmapTextField::getValideChar(one) ? one : GBitmapTextField::MISS_CHAR;
    }
    return out;
}

void CreateRoleUIView::toInit() {
    LoginUIView::getInstance().showEffect(false);
    LoginUIView::getInstance().showLoginBG(true);
    keep(LoadFilesGroup::startFor(*this, &CreateRoleUIView::onLoaded, FILES));
}

void CreateRoleUIView::onLoaded(const Ref<LoadFile>& result) {
    // The answer may come when the screen is no longer being built; then no parts are made, but
    // overLoadFile still gets the result.
    if (stillBuilding()) {
        build(result);
        // Asked for only after build, because setRandomName drops a name while there is no field
        // to put it in.
        CreateRoleHandler::getInstance().SendRandomName();
        initLoadOver();
    }
    overLoadFile(result);
}

void CreateRoleUIView::build(const Ref<LoadFile>& result) {
    container = makeRef<display::Container>();
    selectIconSp_ = makeRef<display::Container>();
    inputImg_ = keep(GBitmap::getGBitmap(result->result<GTexture>(FIELD_BACK)));
    inputImg_->setTouchable(true);
    selectIconSp_->addChild(inputImg_);
    const double fieldW = inputImg_->width(), fieldH = inputImg_->height();
    selectIconSp_->setPosition(AppConfig::AppHALFW - fieldW / 2, FIELD_Y);
    selectIconSp_->addTouchListener([this](display::TouchEvent& touch) {
        // To a finger the whole frame is the field, not only the text box in its middle.
        if (touch.phase == display::TouchPhase::Began && inputText_ && inputText_->stage())
            inputText_->stage()->setFocus(inputText_.get());
        // tapField clears the field only if it still holds the prompt, so a name already typed
        // survives a tap on the frame.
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
    // For Chinese text this limit is stricter than MAX_CHARS: six such characters fill the 12
    // bytes, while ASCII reaches both limits at twelve.
    inputText_->setVeto([](const std::string& proposed) { return gbByteCount(proposed) <= MAX_GB_BYTES; });
    // The field draws its line from its top: it stands so that a line of its format sits on the frame's middle,
    // the whole 200 x 40 of it still inside the frame.
    const double lineH = kit::label("F108", "国")->textHeight();
    const double inputY = std::clamp(fieldH / 2 - TEXT_GUTTER - lineH / 2, 0.0, fieldH - INPUT_H);
    inputText_->setPosition((fieldW - INPUT_W) / 2, inputY);
    selectIconSp_->addChild(inputText_);
    container->addChild(selectIconSp_);

    TextFormat* labels = FormatConfig::table().get("F8");
    Ref<GSimpleButton> random = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    random->labelMargin = kit::LABEL_MARGIN;
    random->init2(result->result<GTexture>(RANDOM_STRIP), "随机", labels);
    // One face of the strip stands beside the field, on its line.
    random->setPosition(AppConfig::AppHALFW + fieldW / 2 + RANDOM_GAP, FIELD_Y + (fieldH - random->faceHeight()) / 2);
    kit::onTap(*random, [this] { randomName(); });
    randomNameBtn_ = random;
    container->addChild(randomNameBtn_);

    Ref<GBitmapSimpleButton> enter = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    enter->labelMargin = kit::LABEL_MARGIN;
    enter->init2(result->result<GTexture>(ENTER), "进入游戏", labels);
    enter->setPosition(AppConfig::AppHALFW - enter->faceWidth() / 2.0, FIELD_Y + fieldH + ENTER_GAP);
    kit::onTap(*enter, [this] { enterGame(); });
    enterGameBtn_ = enter;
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
    // The field may refuse the input, so success is judged by whether its text changed, and the
    // earlier text has to be copied first.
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
    // Written back only on a difference, so a text that can be drawn as it is does not get set
    // again on each update.
    if (drawable != inputText_->text()) setRandomName(drawable);
}

void CreateRoleUIView::randomName() {
    CreateRoleHandler::getInstance().SendRandomName();
}

void CreateRoleUIView::enterGame() {
    const std::string roleName = name();
    // The prompt counts as no name: it could stand in the field as ordinary text and would
    // otherwise be sent as the role's name.
    if (roleName.empty() || roleName == PROMPT) {
        SystemPrompt::getInstance().addOneMessage(PROMPT);
        return;
    }
    // The server and platform ids are read at the moment of sending. needSend, rooted and emulator
    // are not set here because SendCreatePlayer fills them.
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
    // Once inputText_ is null, update, typeText and setRandomName do nothing more to the name, and
    // name() returns an empty text.
    selectIconSp_ = nullptr;
    inputImg_ = nullptr;
    inputText_ = nullptr;
    randomNameBtn_ = enterGameBtn_ = nullptr;
    BaseView::onDispose();
}
