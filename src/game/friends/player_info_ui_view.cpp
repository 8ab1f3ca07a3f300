#include "game/friends/player_info_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_parts.h"
#include "game/friends/friend_handler.h"
#include "game/friends/player_info_tip.h"
#include "game/home/title_ui.h"
#include "game/shop/shop_parts.h"

namespace {
// Right of the top bar's recruitment and shop buttons at the screen's left edge; rows are 680 wide.
constexpr double PANEL_X = 96, PANEL_Y = 76, PANEL_W = 800, PANEL_H = 556;
constexpr double LIST_X = PANEL_X + 20, LIST_Y = PANEL_Y + 60, LIST_W = 680, LIST_H = 410;
constexpr double GROUP_X = LIST_X + LIST_W + 4, BUTTON_Y = PANEL_Y + PANEL_H - 64;

Ref<GSimpleButton> button(const std::string& picture, const std::string& label) {
    Ref<GSimpleButton> b = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    b->init(picture, label, FormatConfig::table().get("F8"));
    return b;
}
}  // namespace

playerInfoUIView& playerInfoUIView::getInstance() {
    static Ref<playerInfoUIView> instance = makeRef<playerInfoUIView>();
    return *instance;
}

void playerInfoUIView::takeOwner() {
    // The board is the player's own when it carries the player's name.
    type = data.name == TitleUI::getInstance().data.name.value_or("") ? 0 : 1;
    // No message names another owner: an id left from the player's own board would send writes and deletions there.
    QiTaID = type == 0 ? TitleUI::getInstance().getMyPlayerID() : "";
}

void playerInfoUIView::drawTitle() {
    if (title_) title_->removeFromParent();
    // A long owner's name is cut, so that the title stays on the panel.
    title_ = chat_parts::fittedText("F35", data.name, PANEL_W - 300);
    title_->setText(title_->text() + "的留言板");
    kit::place(*container, title_, PANEL_X + (PANEL_W - title_->width()) / 2, PANEL_Y + 18);
}

void playerInfoUIView::initView(BaseView* previous) {
    takeOwner();
    BaseView::initView(previous);
}

void playerInfoUIView::receiveBoard(NoteBoard&& board) {
    data = std::move(board);
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getCurrentView() != this) {
        nav.setCurrentView(this, nav.getCurrentView());
        return;
    }
    // Already current: the rows and the owner follow the new record, so that a tap finds the note it shows.
    takeOwner();
    chatIndex = -1;
    if (container) drawTitle();
    updataInfoData();
}

void playerInfoUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    drawTitle();
    closeBtn_ = keep(button("30.png", ""));
    // In the top bar's row at the screen's right, as the friends screen's close: the bar's energy follows that edge,
    // so a close kept by the panel would lie under it on a wide screen.
    kit::place(*container, closeBtn_, AppConfig::App_RIGHT - 75, 13);
    writeBtn_ = keep(button("27.png", kit::lanText("STR31")));
    kit::place(*container, writeBtn_, PANEL_X + PANEL_W / 2 - 220, BUTTON_Y);
    blackBtn_ = keep(button("37.png", kit::lanText("STR68")));
    kit::place(*container, blackBtn_, PANEL_X + PANEL_W / 2 + 20, BUTTON_Y);

    list_ = keep(makeRef<ScrollController>());
    list_->isShowBar = false;
    content_ = makeRef<GSprite>();
    list_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    list_->updateScroll();
    list_->setPosition(LIST_X, LIST_Y);
    container->addChild(list_);

    group_ = makeRef<display::Container>();
    deleteBtn_ = keep(button("27.png", "删除"));
    blockBtn_ = keep(button("27.png", "禁言"));
    kit::place(*group_, deleteBtn_, 0, 0);
    kit::place(*group_, blockBtn_, 0, 50);
    group_->setVisible(false);
    container->addChild(group_);
    buildRows();
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void playerInfoUIView::clearRows() {
    for (const Ref<ChatElement>& row : rows_) row->dispose();
    rows_.clear();
    if (content_) content_->removeChildren();
}

void playerInfoUIView::buildRows() {
    clearRows();
    double y = 0;
    for (size_t i = 0; i < data.LiuMianArr.size(); ++i) {
        const BoardNote& note = data.LiuMianArr[i];
        Ref<ChatElement> row = CorePool::getInstance().getInstanceFromPool<ChatElement>();
        row->initChatElement(note.PlayerName, -1, note.PlayerDes, -1, 0, 0);
        row->setPosition(0, y);
        content_->addChild(row);
        onListTap(*row->bubble(), [this, i] { tapNote(i); });
        rows_.push_back(row);
        y += row->getHight();
    }
    list_->setScrollContainerH(static_cast<int32_t>(rows_.empty() ? 10 : y - 10));
}

void playerInfoUIView::updataInfoData() {
    if (!container) return;
    hideGroup();
    buildRows();
}

void playerInfoUIView::hideGroup() {
    if (group_) group_->setVisible(false);
}

void playerInfoUIView::tapNote(size_t row) {
    if (type == -1 || row >= data.LiuMianArr.size() || (list_ && list_->isMoving())) return;
    const BoardNote& note = data.LiuMianArr[row];
    const std::string me = TitleUI::getInstance().getMyPlayerID();
    const bool mine = note.PlayerId == me;
    if (type == 0) {
        chatId = me;
    } else {
        if (!mine) {
            hideGroup();
            return;
        }
        chatId = QiTaID;
    }
    chatIndex = note.index;
    chatId1 = note.PlayerId;
    chatName = note.PlayerName;
    // A writer can be blocked only from one's own board, and never oneself.
    blockBtn_->setVisible(type == 0 && !mine);
    group_->setPosition(GROUP_X, LIST_Y + rows_[row]->y() - list_->offset());
    group_->setVisible(true);
}

void playerInfoUIView::tapDelete() {
    FriendHandler::getInstance().SendPlayerDelLiu(chatIndex, chatId);
    hideGroup();
}

void playerInfoUIView::tapBlock() {
    FriendHandler::getInstance().SendInPlayerJin(chatId1, chatName);
    hideGroup();
}

void playerInfoUIView::tapClose() {
    NavigateManager::getInstance().closeCurModel();
}

void playerInfoUIView::tapWrite() {
    playerInfoTip& tip = playerInfoTip::getInstance();
    tip.setProperty({.name = data.name, .content = ""}, kit::lanText("STR31"));
    tip.init();
}

void playerInfoUIView::tapBlacklist() {
    FriendHandler::getInstance().SendPlayerJin();
}

void playerInfoUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*writeBtn_, [this] { tapWrite(); });
    kit::onTap(*blackBtn_, [this] { tapBlacklist(); });
    kit::onTap(*deleteBtn_, [this] { tapDelete(); });
    kit::onTap(*blockBtn_, [this] { tapBlock(); });
    initLoadOver();
}

void playerInfoUIView::update() {
    BaseView::update();
    if (list_) list_->update();
    for (const Ref<ChatElement>& row : rows_) row->update();
}

void playerInfoUIView::onDispose() {
    clearRows();
    static_cast<PlayerInfoShowing&>(*this) = {};
    chatIndex = -1;
    chatId.clear();
    chatId1.clear();
    chatName.clear();
    BaseView::onDispose();
}
