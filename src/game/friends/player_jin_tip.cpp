/*
 * Shows a list of entries as tappable rows, lets one be selected and sends a removal request for
 * its id. The list stays as it is until the reply reaches updataHandler. Rows built in toInit get
 * their taps later, in showOverHandler; rows rebuilt once initLoadFinished is set get theirs
 * straight from buildRows.
 */
#include "game/friends/player_jin_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/scroll_controller.h"
#include "game/chat/chat_parts.h"
#include "game/friends/friend_handler.h"
#include "game/home/home_view.h"

namespace {
constexpr double LIST_X = 30, LIST_Y = 64, LIST_W = 420, LIST_H = 300, ROW_W = 300, ROW_INNER_H = 48;
constexpr double REMOVE_W = 100, REMOVE_H = 44;
}  // namespace

playerJinTip& playerJinTip::getInstance() {
    static Ref<playerJinTip> instance = makeRef<playerJinTip>();
    return *instance;
}

void playerJinTip::receiveList(std::vector<BlackEntry>&& list) {
    // Stored before init, because toInit builds its rows from arr.
    arr = std::move(list);
    if (initState == NO_INIT) {
        init();
        return;
    }
    // Open already: the rows follow the new list, so that a tap selects the entry it shows.
    if (!list_) return;
    // The button stands beside a row of the old list and selectedId names an entry of it, so both
    // are reset before the rows change.
    removeBtn_->setVisible(false);
    selectedId.clear();
    buildRows();
}

void playerJinTip::toInit() {
    addMaskBG(3);
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "禁言名单").closeBtn;
    addChild(kit::plainBox(LIST_W, LIST_H, 0x1D2A38, 0x4A627A));
    children().back()->setPosition(LIST_X, LIST_Y);
    content_ = makeRef<GSprite>();
    list_ = keep(makeRef<ScrollController>());
    list_->isShowBar = false;
    display::Container* layer = sceneLayer(3);
    list_->init(content_, LIST_W, LIST_H, layer ? layer->stage() : nullptr);
    list_->updateScroll();
    list_->setPosition(LIST_X, LIST_Y);
    addChild(list_);
    removeBtn_ = kit::button("移除", "F8", REMOVE_W, REMOVE_H);
    removeBtn_->setVisible(false);
    addChild(removeBtn_);
    buildRows();
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void playerJinTip::buildRows() {
    for (const Ref<display::Container>& row : rows_) row->removeFromParent();
    rows_.clear();
    for (size_t i = 0; i < arr.size(); ++i) {
        auto row = kit::plainBox(ROW_W, ROW_INNER_H, 0x27384A, 0x4A627A);
        // A 48-point row is centred in its 56-point pitch: row 0 sits at y 4, row 1 at y 60.
        row->setPosition(10, static_cast<double>(i) * ROW_H + (ROW_H - ROW_INNER_H) / 2);
        row->setTouchable(true);
        // Another player's long name stops at the row's edge.
        Ref<GTextField> name = chat_parts::fittedText("F139", arr[i].name, ROW_W - 32);
        name->setPosition(16, (ROW_INNER_H - name->height()) / 2);
        row->addChild(name);
        content_->addChild(row);
        rows_.push_back(row);
        if (initLoadFinished) onListTap(*row, [this, i] { tapRow(i); });
    }
    if (arr.empty()) {
        Ref<GTextField> none = kit::text("F139", "禁言名单为空");
        none->setPosition((LIST_W - none->width()) / 2, LIST_H / 2 - 14);
        auto holder = makeRef<display::Container>();
        holder->addChild(none);
        content_->addChild(holder);
        // The notice is kept in rows_ too, so that the next rebuild removes it like any row.
        rows_.push_back(holder);
    }
    // Ten entries make 560 points of content behind a 300-point window.
    list_->setScrollContainerH(static_cast<int32_t>(static_cast<double>(arr.size()) * ROW_H));
}

void playerJinTip::tapRow(size_t row) {
    if (row >= arr.size() || list_->isMoving()) return;
    selectedId = arr[row].id;
    // A row's y is measured in the content, so the scroll offset is taken off: row 6 at y 340,
    // scrolled by 100, puts the button at 64 + 340 - 100 = 304.
    removeBtn_->setPosition(LIST_X + ROW_W + 14, LIST_Y + rows_[row]->y() - list_->offset());
    removeBtn_->setVisible(true);
}

void playerJinTip::tapRemove() {
    FriendHandler::getInstance().SendDelPlayerJin(selectedId);
}

void playerJinTip::updataHandler(const std::string& playerID) {
    if (initState == NO_INIT || !list_) return;
    removeBtn_->setVisible(false);
    // Matched by the id in the reply, not by selectedId, which may have moved to another row since
    // the request.
    std::erase_if(arr, [&playerID](const BlackEntry& e) { return e.id == playerID; });
    buildRows();
}

void playerJinTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*removeBtn_, [this] { tapRemove(); });
    // The bound on arr leaves the empty-list notice, which is in rows_ without an entry,
    // untappable.
    for (size_t i = 0; i < rows_.size() && i < arr.size(); ++i) onListTap(*rows_[i], [this, i] { tapRow(i); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void playerJinTip::update() {
    BasePopBoard::update();
    if (!list_) return;
    list_->update();
    // Dragging the list lets go of the selection's button.
    if (list_->isMoving() && removeBtn_) removeBtn_->setVisible(false);
}

void playerJinTip::onDispose() {
    for (const Ref<display::Container>& row : rows_) row->removeFromParent();
    // Assigning a fresh record drops the widgets and makes list_ null, which receiveList,
    // updataHandler and update test for.
    static_cast<PlayerJinShowing&>(*this) = {};
    arr.clear();
    selectedId.clear();
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
