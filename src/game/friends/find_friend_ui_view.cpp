/*
 * Draws a player search screen whose results live in the friends screen's data, not here. toInit
 * loads the pictures, build makes the fixed parts and the scroll list, and showResults fills the
 * list and can be called again whenever the results change. Searches and invitations go out
 * through FriendHandler. ids_ links a row's button to its player, so it is rebuilt together with
 * the rows.
 */
#include "game/friends/find_friend_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_parts.h"
#include "game/friends/friend_handler.h"
#include "game/friends/friend_ui_view.h"
#include "game/home/title_ui.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon30_friend.png";
const std::string PLATE = "ui/game/icons/icon459_friend.png";
const std::string SEARCH = "ui/game/icons/icon612_friend.png";
const std::string FIELD = "ui/game/icons/icon613_friend.png";
const std::string ADD = "ui/game/icons/icon32_friend.png";
constexpr double PANEL_X = 120, PANEL_Y = 72, PANEL_W = 760, PANEL_H = 564, LIST_X = 175, LIST_Y = 232;
constexpr double LIST_W = 650, LIST_H = 390, ROW_H = 120, BACK_W = 100, BACK_H = 48;
}  // namespace

FindFriendUIView& FindFriendUIView::getInstance() {
    static Ref<FindFriendUIView> instance = makeRef<FindFriendUIView>();
    return *instance;
}

void FindFriendUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    // Stays up until build calls loadingComplete.
    LoadingUI::getInstance().show();
    pictures_.load({CLOSE, PLATE, SEARCH, FIELD, ADD}, FriendUIView::ATLAS, [this] {
        // The screen may have been left while the pictures were loading; then nothing is built.
        if (stillBuilding()) build();
    });
}

void FindFriendUIView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, AppConfig::App_RIGHT - 72, 16);
    // The game's amber button with its label centred, as every other screen's buttons.
    backBtn_ = kit::button("返回", "F135", BACK_W, BACK_H);
    kit::place(*container, backBtn_, PANEL_X + 20, PANEL_Y + 20);
    field_ = pictures_.image(FIELD, true);
    kit::place(*container, field_, LIST_X, PANEL_Y + 90);
    findTxt = keep(makeRef<display::TextField>(field_->width() - 24, 30));
    findTxt->setBaseFormat({.size = 22.0, .color = 0xFFFFFFu});
    findTxt->setInput(true);
    findTxt->setMultiline(false);
    findTxt->setMaxChars(MAX_CHARS);
    findTxt->setTouchable(true);
    // The prompt is ordinary text in the input, which is why tapField compares against the same
    // string.
    findTxt->setText(kit::lanText("STR26"));
    // The input lies over the field picture with 12 free on either side and is centred in height:
    // a picture 50 high puts it 10 lower.
    kit::place(*container, findTxt, LIST_X + 12, field_->y() + (field_->height() - 30) / 2);
    searchBtn_ = pictures_.image(SEARCH, true);
    kit::place(*container, searchBtn_, LIST_X + LIST_W - searchBtn_->width(), field_->y());
    list_ = keep(makeRef<ScrollController>());
    list_->isShowBar = false;
    content_ = makeRef<GSprite>();
    list_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    list_->updateScroll();
    list_->setPosition(LIST_X, LIST_Y);
    container->addChild(list_);
    // Needs content_, list_ and the loaded pictures, so it comes after all of them.
    showResults();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void FindFriendUIView::showResults() {
    // Results can arrive while the screen is not built; there is no list to fill then.
    if (!content_) return;
    content_->removeChildren();
    // Buttons and ids go with the old rows; a leftover id would shift the numbering and invite the
    // wrong player.
    addButtons_.clear();
    ids_.clear();
    const FriendData& found = FriendUIView::getInstance().data;
    for (size_t i = 0; i < found.findArr.size(); ++i) {
        const PlayerEntry& p = *found.findArr[i];
        const double y = ROW_H * static_cast<double>(i);
        kit::place(*content_, pictures_.image(PLATE), 0, y + 4);
        Ref<GBitmap> face = GBitmap::getGBitmap(TitleUI::getIconGTexture(p.imageId));
        face->setTouchable(false);
        kit::place(*content_, face, 16, y + 16);
        // x runs along the line: each call returns where the next text begins, so the VIP mark and
        // the level follow the name whatever its width.
        double x = kit::place(*content_, chat_parts::fittedText("F130", p.name, 150), 118, y + 10, 16);
        x = kit::place(*content_, kit::text("F634", "VIP" + std::to_string(p.vipLevel)), x, y + 12, 12);
        kit::place(*content_, kit::text("F142", "LV" + std::to_string(p.level)), x, y + 12);
        kit::place(*content_, kit::text("F136", "战力" + std::to_string(p.fightingPower)), 118, y + 46);
        kit::place(*content_, kit::text("F136", "竞技场最高排名：" + std::to_string(p.pvpscoremax)), 118, y + 78);
        Ref<GBitmap> add = pictures_.image(ADD, true);
        kit::place(*content_, add, LIST_W - add->width() - 20, y + 34);
        Ref<GTextField> label = kit::text("F135", "添加好友");
        kit::place(*content_, label, add->x() + (add->width() - label->width()) / 2,
                   add->y() + (add->height() - label->height()) / 2);
        addButtons_.push_back(add);
        ids_.push_back(p.id);
        // The tap keeps the row number and not the entry, because p refers into the friends
        // screen's data, which a later search may replace.
        onListTap(*add, [this, i] { tapAdd(i); });
    }
    // Three results make 360, less than the 390 of the window; from the fourth, at 480, there is
    // more than fits.
    list_->setScrollContainerH(static_cast<int32_t>(ROW_H * static_cast<double>(found.findArr.size())));
}

void FindFriendUIView::tapField() {
    // Only the untouched prompt is cleared, so a second tap on the field keeps what the player
    // typed.
    if (findTxt && findTxt->text() == kit::lanText("STR26")) findTxt->setText("");
}

void FindFriendUIView::tapSearch() {
    if (findTxt) FriendHandler::getInstance().SendFind(findTxt->text());
}

void FindFriendUIView::tapAdd(size_t row) {
    // A tap while the list is moving belongs to the scrolling and must not send an invitation.
    if (row >= ids_.size() || (list_ && list_->isMoving())) return;
    FriendHandler::getInstance().sendInviteFriend(ids_[row]);
}

void FindFriendUIView::tapClose() {
    // Closing names the friends screen as its target, while tapBack leaves the choice to
    // NavigateManager.
    NavigateManager::getInstance().setCurrentView(&FriendUIView::getInstance(), this);
}

void FindFriendUIView::tapBack() {
    NavigateManager::getInstance().back();
}

void FindFriendUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*searchBtn_, [this] { tapSearch(); });
    // The picture is 24 wider than the input, so taps on its rim have to clear the prompt too.
    kit::onTap(*field_, [this] { tapField(); });
    kit::onTap(*findTxt, [this] { tapField(); });
    initLoadOver();
}

void FindFriendUIView::update() {
    BaseView::update();
    // The list exists only between build and the release.
    if (list_) list_->update();
}

void FindFriendUIView::onDispose() {
    pictures_.dispose();
    // findTxt is a public member outside FindFriendShowing, so the reset below does not reach it.
    findTxt = nullptr;
    // Assigning an empty record drops the references, rows and ids together; a field added to
    // FindFriendShowing is reset without a change here.
    static_cast<FindFriendShowing&>(*this) = {};
    BaseView::onDispose();
}
