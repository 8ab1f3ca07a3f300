/*
 * Shows the chosen server and a drop-down list of the others, connects to the choice and sends the
 * login message. toInit() loads the pictures and onLoaded() builds the screen, restores the last
 * server and asks for the bulletin. From the enter button, control runs through enterGame() and
 * connectServer() to onConnect(). Two timers watch this road: bb limits the wait for the
 * connection, answerTimer_ the wait for the login answer. The getters and the connection all read
 * the choice through selected(), so curSelectIndex is the one place that holds it.
 */
#include "game/login/select_server_ui_view.h"

#include <utility>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_handler.h"
#include "game/login/login_parts.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/pre_to_net_manager.h"

namespace {
// The screen's pictures, one group in this order; each part takes its size from its picture.
enum Picture { LIST_BACK, SERVER_STRIP, ENTER, USER_CENTER, RED_DOT, PICTURES };
// The order must match Picture, because build() fetches each texture from the group's result by
// its enumerator.
const char* const FILES[PICTURES] = {"ui/login/icon0.png", "ui/game/icons/icon4.png", "ui/game/icons/icon201.png",
                                     "ui/game/icons/icon636.png", "ui/game/icons/icon11.png"};
constexpr double SERVER_BTN_Y = 420, ENTER_Y = 500;
constexpr double LIST_W = 340, LIST_H = 190, LIST_PAD = 10, LIST_GAP = 10;
constexpr const char* VERSION_LABEL = "STR1161";  // "版本号:"
constexpr int PLATE_PAD = 12;
constexpr double VERSION_MARGIN = 6;
}  // namespace

SelectServerUIView& SelectServerUIView::getInstance() {
    // In a Ref, so that its file group's answer is bound to this building of the screen.
    static Ref<SelectServerUIView> instance = makeRef<SelectServerUIView>();
    return *instance;
}

// Null when the index lies outside the list, which includes an empty list, where 0 >= 0 holds. The
// getters below then fall back to an empty string or 0, and enterGame() does nothing.
const ServerEntry* SelectServerUIView::selected() const {
    if (curSelectIndex < 0 || curSelectIndex >= static_cast<int>(data.servers.size())) return nullptr;
    return &data.servers[static_cast<size_t>(curSelectIndex)];
}

std::string SelectServerUIView::getServerID() const {
    return selected() ? selected()->id : "";
}
std::string SelectServerUIView::getServerName() const {
    return selected() ? selected()->name : "";
}
std::string SelectServerUIView::getServerIP() const {
    return selected() ? selected()->ip : "";
}
int SelectServerUIView::getServerPort() const {
    return selected() ? selected()->port : 0;
}
int SelectServerUIView::getServerOpenState() const {
    return selected() ? selected()->openState : 0;
}
// A sign that is absent and one that is empty both read as "0"; the platform id follows the same
// rule.
std::string SelectServerUIView::getServerSign() const {
    return data.sign && !data.sign->empty() ? *data.sign : "0";
}
std::string SelectServerUIView::getServerPlatformId() const {
    return data.platformId && !data.platformId->empty() ? *data.platformId : "0";
}
// The two parts are joined without a separator.
std::string SelectServerUIView::getDeviceCode() {
    return AppConfig::APP_IMEI + AppConfig::APP_IDENTIF;
}

// Empties the server data and puts the choice back on the first row. Until data.servers is filled
// again, selected() returns null.
void SelectServerUIView::updateData() {
    data = SelectServerData{};
    curSelectIndex = 0;
}

void SelectServerUIView::toInit() {
    keep(LoadFilesGroup::startFor(*this, &SelectServerUIView::onLoaded, FILES));
}

void SelectServerUIView::onLoaded(const Ref<LoadFile>& result) {
    // An answer that comes after this building of the screen has ended must create no widgets, but
    // the result is still passed to overLoadFile(). Inside, build() comes first because
    // restoreLastServer() writes into the label it creates.
    if (stillBuilding()) {
        build(result);
        initLoadOver();
        restoreLastServer();
        PreToNetManager::getInstance().requestAnnouncement();
    }
    overLoadFile(result);
}

void SelectServerUIView::build(const Ref<LoadFile>& result) {
    container = makeRef<display::Container>();
    // These three textures are kept in members because they are used again after build(): by the
    // list at each opening and by the red dot whenever it is switched on.
    listBack_ = result->result<GTexture>(LIST_BACK);
    serverStrip_ = result->result<GTexture>(SERVER_STRIP);
    redDot_ = result->result<GTexture>(RED_DOT);
    const bool publisher = CoreManager::isHalvoraChannel();
    // A picture button of the same kind as the agreement button under it.
    Ref<GBitmapSimpleButton> userCenter = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    userCenter->init2(result->result<GTexture>(USER_CENTER));
    userCenter->addTouchListener([](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended && CoreManager::hasManager()) CoreManager::enterUserCenter();
    });
    userCenterBtn_ = userCenter;
    userCenterBtn_->setPosition(16, 72);
    const bool android = AppConfig::PLATFORM_OS == AppConfig::ANDROID;
    // Shown on the publisher's channel on any system, otherwise only on Android with a manager
    // present.
    userCenterBtn_->setVisible(publisher || (android && CoreManager::hasManager()));
    container->addChild(userCenterBtn_);
    // The flag may have been set while no button existed, so it is applied again here. On other
    // channels this call also sets the stored flag to false.
    setShowUseCenterTip(hasUseCenterTip && publisher);

    // Must precede the positioning below: serverStripButton() stores the face width that
    // serverStripWidth() returns.
    serverBtn_ = keep(serverStripButton([this] { switchList(); }, serverText_));
    serverBtn_->setPosition(AppConfig::AppHALFW - serverStripWidth() / 2, SERVER_BTN_Y);
    container->addChild(serverBtn_);
    showSelected();

    Ref<GBitmapSimpleButton> enter = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    enter->labelMargin = kit::LABEL_MARGIN;
    enter->init2(result->result<GTexture>(ENTER), "进入游戏", FormatConfig::table().get("F8"));
    enter->setPosition(AppConfig::AppHALFW - enter->faceWidth() / 2.0, ENTER_Y);
    kit::onTap(*enter, [this] { enterGame(); });
    enterBtn_ = enter;
    container->addChild(enterBtn_);

    loadingTex_ = login_parts::centredText("F4", CONNECTING_TEXT, AppConfig::AppHALFW, ENTER_Y + 18);
    loadingLine_ = onLightPlate(loadingTex_, loadingPlate_);
    // Hidden until enterGame(). Its visibility also serves as state, since connectingShown() reads
    // it to tell whether an attempt is under way.
    loadingLine_->setVisible(false);
    container->addChild(loadingLine_);

    // Created at y = 0 because its height is known only once the text is set. The final y must be
    // in place before onLightPlate(), which copies the text's position to the plate.
    versionTex_ =
        login_parts::centredText("F106", kit::lanText(VERSION_LABEL) + AppConfig::AppVersion, AppConfig::AppHALFW, 0);
    // Its whole height stands above the bottom edge.
    versionTex_->setY(AppConfig::AppH - versionTex_->height() - VERSION_MARGIN);
    container->addChild(onLightPlate(versionTex_, versionPlate_));
    Scene::getInstance().layer[1]->addChild(container);
}

// Dark text is lost on the road's grey: the line stands on a light plate, which shows and hides with it.
Ref<display::Container> SelectServerUIView::onLightPlate(const Ref<display::TextField>& text, Ref<GTexture>& texture) {
    // The plate is wider than the text by PLATE_PAD on each side: a text 100 points wide gets a
    // plate of 124 that begins 12 to its left. The texture is returned through the reference
    // argument, so each line has its own member for it.
    texture = keep(
        Util::getActionWhiteTopBG(static_cast<int>(text->width()) + 2 * PLATE_PAD, static_cast<int>(text->height())));
    Ref<GBitmap> plate = GBitmap::getGBitmap(texture);
    plate->setTouchable(false);
    plate->setPosition(text->x() - PLATE_PAD, text->y());
    Ref<display::Container> line = makeRef<display::Container>();
    line->addChild(plate);
    line->addChild(text);
    return line;
}

double SelectServerUIView::serverStripWidth() const {
    return stripFaceW_;
}

// Makes both the strip on the screen and each row of the list. The label comes back empty through
// the reference argument; the caller sets its text and colour and then centres it, as its width is
// not known before.
Ref<display::Container> SelectServerUIView::serverStripButton(std::function<void()> onTap,
                                                              Ref<display::TextField>& label) {
    Ref<GSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    button->init2(serverStrip_);
    // The button shows one face of the two-face strip.
    stripFaceW_ = button->faceWidth();
    kit::onTap(*button, std::move(onTap));
    // A line of the format on the face's middle.
    const double lineH = kit::label("F44", "国")->textHeight();
    label = login_parts::centredText("F44", "", serverStripWidth() / 2, (button->faceHeight() - lineH) / 2);
    // Touches must reach the button beneath the label.
    label->setTouchable(false);
    button->addChild(label);
    return button;
}

// Brings the strip's label in line with the current choice. It has to be called after each change
// of curSelectIndex, and does nothing before the label exists.
void SelectServerUIView::showSelected() {
    if (!serverText_) return;
    serverText_->setText(getServerName());
    login_parts::colourServerState(*serverText_, getServerOpenState());
    kit::centreOn(*serverText_, serverStripWidth() / 2);
}

// Chooses the server that was entered last on this device. If its id is no longer in the list, the
// choice stays as it was, and enterGame() will store the new id because it differs from
// lastServerID. Should an id occur twice, the first entry wins.
void SelectServerUIView::restoreLastServer() {
    lastServerID = LoadManager::getInstance().readText(COOKIES);
    if (lastServerID.empty()) return;
    for (size_t i = 0; i < data.servers.size(); ++i) {
        if (data.servers[i].id == lastServerID) {
            curSelectIndex = static_cast<int>(i);
            showSelected();
            return;
        }
    }
}

void SelectServerUIView::switchList() {
    // An existing list_ means that the list is open, so a second tap on the strip closes it.
    if (list_) {
        closeList();
        return;
    }
    list_ = makeRef<display::Container>();
    Ref<GBitmap> back = GBitmap::getGBitmap(listBack_);
    listBackImg_ = back;
    list_->addChild(back);
    // The list opens upwards from the strip: with a background 200 points high, y is 420 - 200 -
    // 10 = 210.
    list_->setPosition(AppConfig::AppHALFW - back->width() / 2, SERVER_BTN_Y - back->height() - LIST_GAP);
    Ref<GSprite> rows = makeRef<GSprite>();
    for (size_t i = 0; i < data.servers.size(); ++i) {
        // Captured by value, so each row keeps its own index after the loop has moved on.
        const int index = static_cast<int>(i);
        Ref<display::TextField> label;
        auto row = serverStripButton([this, index] { selectRow(index); }, label);
        label->setText(data.servers[i].name);
        login_parts::colourServerState(*label, data.servers[i].openState);
        kit::centreOn(*label, serverStripWidth() / 2);
        // The rows stand in the middle of the scroll area, 50 points apart.
        row->setPosition((LIST_W - serverStripWidth()) / 2, ROW_PITCH * i);
        rows->addChild(row);
        // Remembered so that closeList() can dispose each row itself.
        serverListButton_.push_back(row);
    }
    scroll_ = makeRef<ScrollController>();
    scroll_->isShowBar = false;
    scroll_->init(rows, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // The height comes from the number of servers: at 50 points a row, ten servers make 500 points
    // to scroll within an area of 190, while three make 150 and fit.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * data.servers.size()));
    scroll_->setPosition((back->width() - LIST_W) / 2, LIST_PAD);
    list_->addChild(scroll_);
    if (container) container->addChild(list_);
}

// Can be called with no list open, as disposeResource() and onDispose() do. The rows and the
// scroller are disposed before the container that holds them, and list_ ends as null, which
// switchList() reads as closed.
void SelectServerUIView::closeList() {
    for (auto& row : serverListButton_) row->dispose();
    serverListButton_.clear();
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    listBackImg_ = nullptr;
    if (list_) {
        list_->removeFromParent();
        list_->dispose();
        list_ = nullptr;
    }
}

void SelectServerUIView::selectRow(int index) {
    // A touch that ends a drag of the list selects nothing.
    if (scroll_ && scroll_->isMoving()) return;
    if (index < 0 || index >= static_cast<int>(data.servers.size())) return;
    // The choice is only held in memory here; it is stored on the device when the player enters.
    curSelectIndex = index;
    closeList();
    showSelected();
}

bool SelectServerUIView::connectingShown() const {
    return loadingLine_ && loadingLine_->visible();
}

void SelectServerUIView::enterGame() {
    // Without a valid choice nothing changes on screen and the enter button stays usable.
    if (!selected()) return;
    // The file is written only when the choice differs from the stored one.
    if (getServerID() != lastServerID) {
        LoadManager::getInstance().writeText(getServerID(), COOKIES);
        lastServerID = getServerID();
    }
    if (enterBtn_) enterBtn_->setVisible(false);
    if (loadingLine_) loadingLine_->setVisible(true);
    // Only one connection timer may run; one left from an earlier attempt would cut the new
    // attempt short.
    platform::timers::cancel(bb);
    bb = platform::timers::after(CONNECT_TIMEOUT_MS, [this] {
        // Cleared first, since the id no longer names a running timer.
        bb = 0;
        onTimeout();
    });
    connectServer();
}

void SelectServerUIView::connectServer() {
    SocketManager& socket = SocketManager::getInstance();
    // A flag left from an earlier connection would make the login answer read as a reconnection.
    socket.isReConnect = false;
    // Replaces a NET_CLOSED left from an earlier connection, which update() would take for a loss
    // of this one once listening_ is false.
    socket.isClosed = SocketManager::NET_CONNECTING;
    // Removing before adding keeps a single listener when the player enters again before an
    // earlier attempt has connected; two would send the login message twice.
    socket.sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
    socket.sockeDispatcher.addEventListener(SocketManager::CONNECT, this, [this] { onConnect(); });
    // Set before the socket starts, so that onDispose() knows there is a listener to remove.
    listening_ = true;
    socket.initSocket(getServerIP(), getServerPort());
}

// Handles one connection and removes its own listener. From here on listening_ is false, so
// update() treats a closed socket as a lost connection and gives the enter button back.
void SelectServerUIView::onConnect() {
    SocketManager::getInstance().sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
    listening_ = false;
    platform::timers::cancel(bb);
    bb = 0;
    // The connection may come after onTimeout() has put up its dialog; the dialog is found by its
    // id and taken down, and the login goes on.
    if (TopUI* dialog = TopUI::getTop(BasePopBoard::CONNECTSERVER_ID)) dialog->hide();
    if (AppConfig::checkFirstInstall()) {
        CreateRoleHandler::getInstance().SendFirstActive(RoleActive{
            .activeTime = AppConfig::AppActiveTime,
            .deviceModel = AppConfig::APP_DEVICE_VERSION,
            .platformName = AppConfig::PLATFORM_OS,
            .systemVersion = AppConfig::APP_SYSTEM_VERSION,
            .deviceId = AppConfig::APP_IMEI,
            .deviceUdid = AppConfig::APP_DEVICE_UDID,
            .language = AppConfig::AppLanguageCode,
            .platformChannel = AppConfig::PlatformChannel,
            .appVersion = AppConfig::AppVersion,
        });
    }
    // The token is refreshed before the login message is sent.
    AppConfig::APP_DEVICE_PUSH_TOKEN = PlatformCore::getInstance().getPushDevId();
    LoginHandler::getInstance().sendLoginMessFromSelection();
    // Without an answer in the waiting overlay's time the player may enter again.
    platform::timers::cancel(answerTimer_);
    // A second wait begins here: bb covered the connection, this one covers the login answer. When
    // it runs out, only the button and the line change; the socket is not touched.
    answerTimer_ = platform::timers::after(SendNetLoadingUI::TIMEOUT_MS, [this] {
        answerTimer_ = 0;
        showEnterAgain();
    });
}

// Offers to leave the application but does not end the attempt: the listener stays, so a late
// connection still reaches onConnect().
void SelectServerUIView::onTimeout() {
    if (SocketManager::getInstance().isNetConnected()) return;
    showCommonPopBoard(TopUI::TYPE1, CommonPopBoard{.text = TIMEOUT_TEXT,
                                                    .leftLabel = "退出",
                                                    .leftHandler = [] { Engine::getInstance().exitApp(); },
                                                    .layer = 4,
                                                    .id = BasePopBoard::CONNECTSERVER_ID});
}

// Stops both waits, bb here and answerTimer_ through showEnterAgain(), so that neither fires
// behind the message.
void SelectServerUIView::clearTimeOutTipShowEnterBtn() {
    platform::timers::cancel(bb);
    bb = 0;
    showEnterAgain();
    showCommonPopBoard(TopUI::TYPE1, CommonPopBoard{.text = FULL_TEXT, .leftLabel = "确定", .width = FULL_WIDTH});
}

// Undoes the swap made by enterGame(): the button returns and the connecting line goes. The null
// checks let it run when the screen has not been built.
void SelectServerUIView::showEnterAgain() {
    platform::timers::cancel(answerTimer_);
    answerTimer_ = 0;
    if (enterBtn_) enterBtn_->setVisible(true);
    if (loadingLine_) loadingLine_->setVisible(false);
}

void SelectServerUIView::setShowUseCenterTip(bool flag) {
    // Stored even when there is no button yet; build() passes the flag in again once there is one.
    hasUseCenterTip = flag;
    if (!userCenterBtn_) return;
    // The dot is created only if none exists, so repeated calls with true add no second one. Its
    // right edge meets USER_CENTER_W.
    if (flag && !userCenterDot_ && redDot_) {
        userCenterDot_ = GBitmap::getGBitmap(redDot_);
        userCenterDot_->setPosition(USER_CENTER_W - userCenterDot_->width(), 0);
        userCenterDot_->setTouchable(false);
        userCenterBtn_->addChild(userCenterDot_);
    } else if (!flag && userCenterDot_) {
        // The member is emptied in the same step, so a later call with true creates a new dot.
        std::exchange(userCenterDot_, nullptr)->removeFromParent();
    }
}

void SelectServerUIView::update() {
    BaseView::update();
    if (scroll_) scroll_->update();
    // A connection that closes before the login answer gives the enter button back.
    if (connectingShown() && !listening_ && SocketManager::getInstance().isClosed == SocketManager::NET_CLOSED)
        showEnterAgain();
    // The login view's update is driven from here as well, if there is such a view.
    if (BaseView* login = PlatformCore::getInstance().getLoginView()) login->update();
}

void SelectServerUIView::disposeResource() {
    // An open list displays these two textures, so it is closed before they are released. The
    // other three pictures are not released here.
    closeList();
    for (const char* file : {FILES[LIST_BACK], FILES[SERVER_STRIP]}) LoadManager::getInstance().disposeByUrl(file);
}

void SelectServerUIView::onDispose() {
    // The listener and both timers call back into this screen, so they are ended before its parts
    // are taken down.
    if (listening_) SocketManager::getInstance().sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
    listening_ = false;
    platform::timers::cancel(bb);
    bb = 0;
    platform::timers::cancel(answerTimer_);
    answerTimer_ = 0;
    closeList();
    // Assigning an empty value to the base part resets every member declared in
    // SelectServerShowing at once and leaves the rest of the object alone. It follows closeList(),
    // which works through the list's members.
    static_cast<SelectServerShowing&>(*this) = {};
    LoginPlatformUIView::getInstance().disposeProtoBtn();
    BaseView::onDispose();
}
