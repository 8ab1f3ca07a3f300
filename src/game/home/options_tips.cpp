/*
 * Runs the settings board around three static switches that live longer than any showing of it.
 * Opening reads the switches from PauseBoard's stored settings, applies them to the sound, and
 * then builds the rows and service buttons from them. A tap on a row flips one switch and passes
 * it on to the sound, the check box and the stored settings at once, while the server hears of all
 * three when the close button is tapped. Which service buttons appear, and where, is worked out in
 * layoutFor from plain platform facts, apart from the drawing. Taps are attached in
 * showOverHandler, after toInit has built every button they need.
 */
#include "game/home/options_tips.h"

#include "framework/config/app_config.h"
#include "framework/net/core_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_select_button.h"
#include "game/fight/screen/pause_board.h"
#include "game/home/customer_service_handler.h"
#include "game/home/home_view.h"
#include "game/home/ling_qu_li_pin_ma.h"
#include "game/login/select_server_ui_view.h"
#include "game/tasks/task_handler.h"

namespace {
constexpr double PANEL_W = 600, PANEL_H = 360;
constexpr double ROW_X = 50, ROW_Y = 95, ROW_PITCH = 70, CHECK_SIZE = 52;
// The cells form a grid of two columns and two rows. The right column starts at 290 + 145 = 435
// and ends at 565, inside the panel's width of 600.
constexpr double CELL_X = 290, CELL_Y = 95, CELL_W = 130, CELL_H = 48, CELL_PITCH_X = 145, CELL_PITCH_Y = 80;
constexpr double CHECK_X = 110;
const std::string CHECK_PICTURE = "466.png";
constexpr const char* ROW_LABELS[] = {"音乐", "音效", "聊天"};

// Any row other than 0 and 1 answers with the chat switch, so callers must bound the row
// themselves. The pointer leads to a static member and stays valid while the board is closed.
bool* switchOf(int row) {
    switch (row) {
        case 0:
            return &OptionsTips::selectSound;
        case 1:
            return &OptionsTips::selectSoundEffect;
        default:
            return &OptionsTips::selectChat;
    }
}

// The stored positions are 1, 3 and 4, not consecutive, so a row has to be mapped and cannot serve
// as the position. The row must be 0 to 2, as it indexes the array directly.
int filePositionOf(int row) {
    constexpr int positions[] = {OptionsTips::FILE_MUSIC, OptionsTips::FILE_EFFECTS, OptionsTips::FILE_CHAT};
    return positions[row];
}

void placeInCell(display::Node& node, OptionsTips::Cell cell) {
    // Hidden is the enum's 0, so A to D become 0 to 3 and Hidden becomes -1. D gives index 3:
    // column 1, row 1, hence x = 290 + 145 = 435 and y = 95 + 80 = 175.
    const int index = static_cast<int>(cell) - 1;
    node.setVisible(cell != OptionsTips::Cell::Hidden);
    if (index < 0) return;
    node.setPosition(CELL_X + (index % 2) * CELL_PITCH_X, CELL_Y + (index / 2) * CELL_PITCH_Y);
}
}  // namespace

OptionsTips& OptionsTips::getInstance() {
    static Ref<OptionsTips> instance = makeRef<OptionsTips>();
    return *instance;
}

// Values are reduced to on or off before they are stored, so a 7 is written back as 1. It is
// static and touches no part of the board, so it also works while the board is closed.
void OptionsTips::setOption(int32_t music, int32_t effects, int32_t chat) {
    selectSound = music != 0;
    selectSoundEffect = effects != 0;
    SoundManager::getInstance().setBackGround(selectSound);
    SoundManager::getInstance().setEffect(selectSoundEffect);
    PauseBoard::getInstance().setSound(FILE_MUSIC, selectSound ? 1 : 0);
    PauseBoard::getInstance().setSound(FILE_EFFECTS, selectSoundEffect ? 1 : 0);
    selectChat = chat != 0;
    PauseBoard::getInstance().setSound(FILE_CHAT, selectChat ? 1 : 0);
}

// Starts from the full layout (gift code A, service B, user centre C, log out D) and takes away or
// moves cells. The order matters: the iOS moves come last and override the earlier ones. For
// example, iOS with log out but neither a manager nor customer service first puts log out in B,
// then in C, and hides the other three.
OptionsTips::ServiceLayout OptionsTips::layoutFor(const Platform& platform) {
    ServiceLayout layout;
    const bool android = platform.os == AppConfig::ANDROID;
    const bool ios = platform.os == AppConfig::IOS;
    if (!platform.clientServer) layout.service = Cell::Hidden;
    // The same flag that hides log out shows the user centre further down, the channel on Android
    // and the manager elsewhere, so the two buttons never appear together.
    const bool logoutHidden = android ? platform.publisherChannel : platform.manager;
    if (logoutHidden) {
        layout.logout = Cell::Hidden;
    } else {
        // Log out moves up into the cell that customer service leaves empty. The next test can
        // still hide it when the platform has no log out.
        if (!platform.clientServer) layout.logout = Cell::B;
        if (!platform.logout) layout.logout = Cell::Hidden;
    }
    layout.userCentreDot = platform.publisherChannel && platform.userCentreTip;
    const bool userCentreShown = android ? platform.publisherChannel : platform.manager;
    if (!userCentreShown) layout.userCentre = Cell::Hidden;
    if (ios) {
        // With the gift code gone, the user centre takes its cell A and log out takes C. Hidden
        // buttons must stay hidden, hence the test before each move.
        layout.giftCode = Cell::Hidden;
        if (layout.logout != Cell::Hidden) layout.logout = Cell::C;
        if (layout.userCentre != Cell::Hidden) layout.userCentre = Cell::A;
    }
    return layout;
}

// Rows outside 0 to 2 are ignored, which keeps the lookups below within their range. Chat has no
// sound to switch, so row 2 changes just the value, the box and the stored setting.
void OptionsTips::flipSwitch(int row) {
    if (row < 0 || row > 2) return;
    bool& value = *switchOf(row);
    value = !value;
    if (row == 0) SoundManager::getInstance().setBackGround(value);
    if (row == 1) SoundManager::getInstance().setEffect(value);
    drawCheck(row);
    PauseBoard::getInstance().setSound(filePositionOf(row), value ? 1 : 0);
}

// All three values go out together. The stored settings need no write here, because each flip has
// already made its own.
void OptionsTips::closeAndSend() {
    TaskHandler::getInstance().sendOption(selectSound ? 1 : 0, selectSoundEffect ? 1 : 0, selectChat ? 1 : 0);
    hide();
}

// The dot exists from the build of the service buttons until the close; outside that time the call
// does nothing.
void OptionsTips::setShowUseCenterTip(bool show) {
    if (userDot) userDot->setVisible(show);
}

void OptionsTips::toInit() {
    id = OPTION_ID;
    addMaskBG(3);
    PauseBoard& file = PauseBoard::getInstance();
    // This has to come before buildSwitches, which draws the boxes from the switches. The stored
    // settings win here over whatever the switches held before.
    setOption(file.getSound(FILE_MUSIC), file.getSound(FILE_EFFECTS), file.getSound(FILE_CHAT));
    closeBtn = kit::boardFrame(*this, PANEL_W, PANEL_H, "系统设置").closeBtn;
    buildSwitches();
    buildServiceButtons();
    versionTxt = kit::label("F10", kit::lanText("STR1161") + AppConfig::AppVersion);
    versionTxt->setTouchable(false);
    // The text is placed by its measured size, so a longer version string grows to the left and
    // its right edge stays 24 from the panel's edge.
    versionTxt->setPosition(PANEL_W - versionTxt->width() - 24, PANEL_H - versionTxt->height() - 16);
    addChild(versionTxt);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void OptionsTips::buildSwitches() {
    for (int row = 0; row < 3; ++row) {
        // The row is the tap area: its label and its check box.
        auto& area = selectBtnContainer[static_cast<size_t>(row)];
        area = makeRef<display::Container>();
        area->setPosition(ROW_X, ROW_Y + row * ROW_PITCH);
        auto label = kit::label("F614", ROW_LABELS[row]);
        label->setTouchable(true);
        label->setPosition(0, (CHECK_SIZE - label->height()) / 2);
        area->addChild(label);
        Ref<GSelectButton>& box = selectBtn[static_cast<size_t>(row)];
        box = keep(CorePool::getInstance().getInstanceFromPool<GSelectButton>());
        // The row flips the switch and then draws the box, so that the two never disagree.
        box->isOpenHandler = false;
        box->init(CHECK_PICTURE);
        box->setPosition(CHECK_X, 0);
        area->addChild(box);
        addChild(area);
        // The box is already in selectBtn and initialised at this point, so the first drawing
        // takes the same path as every later flip.
        drawCheck(row);
    }
}

// The box always takes its look from the switch, never the other way round. Without a box, as when
// the board is closed, nothing is drawn.
void OptionsTips::drawCheck(int row) {
    if (const Ref<GSelectButton>& box = selectBtn[static_cast<size_t>(row)]) box->setCurSelected(*switchOf(row));
}

void OptionsTips::buildServiceButtons() {
    const ServiceLayout layout = layoutFor({.os = AppConfig::PLATFORM_OS,
                                            .publisherChannel = CoreManager::isHalvoraChannel(),
                                            .clientServer = CoreManager::hasClientServer(),
                                            .logout = CoreManager::hasLogout(),
                                            .manager = CoreManager::hasManager(),
                                            .userCentreTip = SelectServerUIView::getInstance().hasUseCenterTip});
    // The bind-account button of the layout is never shown, so it is not built.
    auto place = [this](Ref<display::Container>& btn, const std::string& label, Cell cell) {
        // Hidden buttons are built as well, just invisible. showOverHandler attaches taps to all
        // four without a null check, and the dot needs userBtn as its parent.
        btn = kit::button(label, "F8", CELL_W, CELL_H);
        placeInCell(*btn, cell);
        addChild(btn);
    };
    place(duiHuanBtn, kit::lanText("STR1151"), layout.giftCode);
    place(serviceBtn, "客服专区", layout.service);
    place(layOutBtn, "注销", layout.logout);
    place(userBtn, "用户中心", layout.userCentre);
    userDot = GBitmap::getGBitmap(Frames::getInstance().getRedBall());
    // The dot overlaps the button's top right corner and takes no touches itself.
    userDot->setTouchable(false);
    userDot->setPosition(CELL_W - 14, -6);
    userDot->setVisible(layout.userCentreDot);
    userBtn->addChild(userDot);
}

// Runs once the parts exist, since every handle is dereferenced. The row is captured by value, as
// the loop variable is gone by the time of a tap.
void OptionsTips::showOverHandler() {
    using kit::onTap;
    onTap(*closeBtn, [this] { closeAndSend(); });
    for (int row = 0; row < 3; ++row)
        onTap(*selectBtnContainer[static_cast<size_t>(row)], [this, row] { flipSwitch(row); });
    onTap(*duiHuanBtn, [] { LingQuLiPinMa::getInstance().init(); });
    onTap(*serviceBtn, [] { CustomerServiceHandler::getInstance().SendServiceTokenHttp(); });
    onTap(*layOutBtn, [] { CoreManager::logoutSdk(); });
    onTap(*userBtn, [] { CoreManager::enterUserCenter(); });
    initLoadOver();
    // Cleared while the board stands; onDispose sets it to true again.
    HomeView::getInstance().isMoving = false;
}

void OptionsTips::onDispose() {
    // Assigning an empty record drops every handle at once, including any added to OptionsShowing
    // later. After that drawCheck and setShowUseCenterTip find null and do nothing.
    static_cast<OptionsShowing&>(*this) = {};

    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
