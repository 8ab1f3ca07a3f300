/*
 * Draws the friends screen with its two tabs, the friend list and the search or recommendations,
 * and turns taps into requests. Replies change the records in data, and then the open tab is
 * rebuilt from them or a single row is patched. Rows and records are tied by index: a tap carries
 * the number its row got when it was built and looks the record up again, so a record that is
 * removed calls for a rebuild. Texts lie in one flattened layer, which has to be opened before a
 * label changes and flattened again afterwards.
 */
#include "game/friends/friend_ui_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_parts.h"
#include "game/friends/friend_handler.h"
#include "game/friends/friend_tip.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon30_friend.png";
const std::string FRIEND_TAB = "ui/game/icons/icon610_friend.png";
const std::string SEARCH_TAB = "ui/game/icons/icon611_friend.png";
const std::string HEADER = "ui/game/icons/icon608_friend.png";
const std::string PLATE = "ui/game/icons/icon459_friend.png";
const std::string VITALITY = "ui/game/icons/icon474_friend.png";
const std::string SEARCH = "ui/game/icons/icon612_friend.png";
const std::string FIELD = "ui/game/icons/icon613_friend.png";
const std::string HEADING = "ui/game/icons/icon472_friend.png";
const std::string ACTION = "ui/game/icons/icon461_friend.png";
const std::string ADD = "ui/game/icons/icon32_friend.png";
const std::string REFUSE = "ui/game/icons/icon27_friend.png";

constexpr double PANEL_X = 120, PANEL_Y = 72, PANEL_W = 760, PANEL_H = 564;
constexpr double TAB_X = PANEL_X + 14, TAB_Y = PANEL_Y + 40, TAB_PITCH = 104;
constexpr double LIST_X = 250, LIST_W = 610, FRIEND_LIST_Y = 180, SEARCH_LIST_Y = 222;
constexpr double TOP_Y = 128, HEADING_Y = 180, CHANGE_Y = 588;
// The tutorial frames the helper robot's button at (760, 200) and the close button 72 from the right edge.
constexpr double ACTION_X = 760 - LIST_X, ACTION_Y = 200 - FRIEND_LIST_Y, CLOSE_FROM_RIGHT = 72, CLOSE_Y = 16;
// In list coordinates the action button stands at (510, 20) from the row's top left, so the refuse
// button lands at x 400, to its left.
constexpr double REFUSE_X = ACTION_X - 110;
constexpr double PICTURE_X = 16, PICTURE_Y = 16, TEXT_X = 118, LINE_PITCH = 26, FIRST_LINE_Y = 10;
// The helper's welcome ends left of the tutorial's arrow beside the helper's button: two lines of 17 characters.
constexpr int WELCOME_WRAP = 306;
constexpr double NAME_W = 150;

std::string number(int64_t n) {
    return std::to_string(n);
}

// The entry of a list with the player id, or the list's end.
template <class Entry>
auto byId(std::vector<Ref<Entry>>& list, const std::string& id) {
    // Dereferences each entry up to the first match, so the list may hold no null; applyInPlace
    // fills every slot it makes.
    return std::find_if(list.begin(), list.end(), [&id](const Ref<Entry>& e) { return e->id == id; });
}

// Drops the entry with that id from a list and from the count the server sent with it.
template <class Entry>
void eraseCounted(std::vector<Ref<Entry>>& list, int32_t& count, const std::string& id) {
    auto at = byId(list, id);
    // An unknown id leaves both the list and the count alone, so the same reply twice takes a
    // count of 5 to 4 and no further.
    if (at == list.end()) return;
    list.erase(at);
    --count;
}

// Gift counts come from the server; their energy is worked out in 64 bits so that no count overflows.
int64_t gifted(int32_t gifts) {
    // One factor is widened before the multiplication; widening the product would come too late.
    return int64_t{gifts} * FriendUIView::ENERGY_PER_GIFT;
}
// A row's action button with its vitality icon and label, made once.
void makeActionButton(ScreenPictures& pictures, GSprite& plates, GSprite& texts, FriendUIView::Row& row) {
    // A row that is patched later keeps its nodes, and only showAction changes what they show.
    if (row.button) return;
    row.button = pictures.image(ACTION, true);
    // Recovers the row's top from the plate, which makeRow centres in the row: a plate 10 lower
    // than the row and standing at 305 gives 300.
    const double y = row.plate->y() - (FriendUIView::ROW_H - row.plate->height()) / 2;
    kit::place(plates, row.button, ACTION_X, y + ACTION_Y);
    // Small enough that the label beside it fits the rest of the button.
    row.vitality = pictures.image(VITALITY);
    row.vitality->setScale(0.8);
    kit::place(plates, row.vitality, ACTION_X + 3, y + ACTION_Y + (row.button->height() - 24) / 2);
    // Starts empty, because showAction sets the text, format and position.
    row.label = kit::text("F8", "");
    texts.addChild(row.label);
}

// What the action button shows; its label is centred in the room the icon leaves.
void showAction(GSprite& texts, FriendUIView::Row& row, const std::string& label, bool shown, bool icon,
                double iconRoom) {
    row.button->setVisible(shown);
    row.vitality->setVisible(icon);
    // One label changes inside the flattened text layer.
    const bool flat = texts.isFlattened();
    // While setFriend is still adding rows the layer is not flat and has to stay open for the next
    // ones. A later patch finds it flat and must leave it so. Hence the state is remembered rather
    // than assumed.
    texts.unflatten();
    row.label->setText(label);
    // With its button hidden the label stands on the dark row plate: the light format of a sent request.
    row.label->setTextFormat(FormatConfig::table().get(shown ? "F8" : "F139"));
    // A label wider than the room the icon leaves shrinks, keeping the kit's margin inside the face.
    const double left = iconRoom > 0 ? iconRoom : kit::LABEL_MARGIN;
    const double room = row.button->width() - left - kit::LABEL_MARGIN;
    // Reset before measuring, or the shrink of an earlier label would carry over. A label 80 wide
    // in a room of 60 then gets a scale of 0.75.
    row.label->setScale(1);
    if (shown && row.label->width() > room) row.label->setScale(room / row.label->width());
    row.label->setPosition(row.button->x() + left + (room - row.label->width()) / 2,
                           row.button->y() + (row.button->height() - row.label->height()) / 2);
    if (flat) texts.flatten();
}
}  // namespace

FriendUIView& FriendUIView::getInstance() {
    static Ref<FriendUIView> instance = makeRef<FriendUIView>();
    return *instance;
}

SmallHelper& FriendUIView::smallhelper() {
    // Created on first use, so that a tab can be drawn or a reply applied before any list has
    // arrived. friends() and recommend() do the same.
    if (!data.smallhelper) data.smallhelper.emplace();
    return *data.smallhelper;
}

FriendSection& FriendUIView::friends() {
    if (!data.friends) data.friends.emplace();
    return *data.friends;
}

RecommendGroup& FriendUIView::recommend() {
    if (!data.recommend) data.recommend.emplace();
    return *data.recommend;
}

// Replaces the whole record, the helper's two states included. The lengths are set together with
// the lists because row numbers are worked out from inviteArrLen.
void FriendUIView::applyFriendList(FriendListMessage&& list) {
    SmallHelper& helper = smallhelper();
    helper.smallhelperisfriend = list.smallhelperisfriend;
    helper.getEnergy = list.helperGetEnergy;
    FriendSection& f = friends();
    f.inviteArrLen = static_cast<int32_t>(list.inviteArr.size());
    applyInPlace(f.inviteArr, std::move(list.inviteArr));
    f.giveEnergyMaxNum = list.giveEnergyMaxNum;
    f.giveEnergyCurNum = list.giveEnergyCurNum;
    f.acceptEnergyMaxNum = list.acceptEnergyMaxNum;
    f.acceptEnergyCurNum = list.acceptEnergyCurNum;
    f.friendMaxNum = list.friendMaxNum;
    f.friendCurNum = static_cast<int32_t>(list.friendArr.size());
    applyInPlace(f.friendArr, std::move(list.friendArr));
}

// The helper has no player entry in the list message, so its row is filled from constants.
// getEnergy and smallhelperisfriend come from the server and are left as they are.
void FriendUIView::setHelperFields() {
    SmallHelper& h = smallhelper();
    h.id = HELPER_ID;
    h.imageId = 10;
    h.name = HELPER_NAME;
    h.level = 0;
    h.fightingPower = -1;
    h.welcome = HELPER_WELCOME;
    h.vipLevel = 0;
    h.send = 0;
}

void FriendUIView::initView(BaseView* previous) {
    // Reset ahead of the base call, so that a newly opened screen offers recommendations and not
    // the results of an earlier search.
    data.isSearched = false;
    BaseView::initView(previous);
}

void FriendUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.load(
        {CLOSE, FRIEND_TAB, SEARCH_TAB, HEADER, PLATE, VITALITY, SEARCH, FIELD, HEADING, ACTION, ADD, REFUSE}, ATLAS,
        [this] {
            // The screen may have been left while the pictures were loading.
            if (stillBuilding()) build();
        });
}

void FriendUIView::build() {
    container = makeRef<display::Container>();
    panel_ = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, AppConfig::App_RIGHT - CLOSE_FROM_RIGHT, CLOSE_Y);
    friendTab_ = pictures_.image(FRIEND_TAB, true);
    searchTab_ = pictures_.image(SEARCH_TAB, true);
    kit::place(*container, friendTab_, TAB_X, TAB_Y);
    kit::place(*container, searchTab_, TAB_X, TAB_Y + TAB_PITCH);
    // The tabs answer from here on, while the close button is connected only in showOverHandler.
    kit::onTap(*friendTab_, [this] { clickTabHandler(TYPE_FRIEND); });
    kit::onTap(*searchTab_, [this] { clickTabHandler(TYPE_SEARCH); });
    list_ = keep(makeRef<ScrollController>());
    list_->isShowBar = false;
    content_ = makeRef<GSprite>();
    list_->init(content_, LIST_W, FRIEND_LIST_H, Scene::getInstance().displayStage);
    list_->updateScroll();
    container->addChild(list_);
    setHelperFields();
    // The tab draws into the list and its content, so it comes after both are made. On opening
    // through a list reply the records are already in place.
    loadCurTab();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void FriendUIView::placeList(double y, double height) {
    list_->setPosition(LIST_X, y);
    list_->setScrollMaskHeight(height);
    // Each rebuild of a tab passes here and therefore starts at the top of the list again.
    list_->setContentY(0);
}

void FriendUIView::loadCurTab() {
    if (!built()) return;
    friendTab_->setAlpha(curTabIndex == TYPE_FRIEND ? 1 : 0.55);
    searchTab_->setAlpha(curTabIndex == TYPE_SEARCH ? 1 : 0.55);
    if (curTabIndex == TYPE_FRIEND) {
        setFriend();
    } else {
        setSearchFriend();
    }
}

// Empties the tab but leaves the panel, the tab buttons, the close button and the list itself. The
// pointers are nulled so that later replies find no old nodes. A second call in a row finds
// nothing left to remove, which matters because clickTabHandler clears and the tab's own setup
// then clears again.
void FriendUIView::clearTab() {
    if (texts_) texts_->unflatten();
    rows_.clear();
    if (content_) content_->removeChildren();
    // These parts hang directly on the container beside the permanent ones, so they are removed
    // one by one.
    for (const Ref<display::Node>& part : tabParts_) part->removeFromParent();
    tabParts_.clear();
    header_ = nullptr;
    if (searchField_) searchField_->dispose();
    searchField_ = nullptr;
    searchBtn_ = changeBtn_ = nullptr;
    plates_ = faces_ = texts_ = nullptr;
}

void FriendUIView::addLine(const std::string& text, double x, double y, int wrap) {
    kit::place(*texts_, kit::text("F136", text, wrap), x, y);
}

// Spreads one row over three shared layers, plates, faces and texts, which the caller adds in that
// order, so texts lie on top. The index is the number that taps report, and y is the row's top
// within the list. Needs the three layers to exist.
FriendUIView::Row FriendUIView::makeRow(const PlayerEntry& p, int index, double y) {
    Row row;
    row.index = index;
    row.plate = pictures_.image(PLATE);
    kit::place(*plates_, row.plate, (LIST_W - row.plate->width()) / 2, y + (ROW_H - row.plate->height()) / 2);
    row.picture = GBitmap::getGBitmap(TitleUI::getIconGTexture(p.imageId));
    row.picture->setTouchable(true);
    kit::place(*faces_, row.picture, PICTURE_X, y + PICTURE_Y);
    kit::place(*texts_, chat_parts::fittedText("F130", p.name, NAME_W), TEXT_X, y + FIRST_LINE_Y);
    // place returns the x after the node plus the gap given last, so the level follows the VIP
    // text at a distance of 12 however wide that text is.
    const double vipAfter = kit::place(*texts_, kit::text("F634", "VIP" + number(p.vipLevel)), TEXT_X + NAME_W + 16,
                                       y + FIRST_LINE_Y + 2, 12);
    kit::place(*texts_, kit::text("F142", "LV" + number(p.level)), vipAfter, y + FIRST_LINE_Y + 2);
    return row;
}

void FriendUIView::setFriend() {
    clearTab();
    placeList(FRIEND_LIST_Y, FRIEND_LIST_H);
    // A reference to the live record, not a copy: the rows below are built from what the last
    // reply left.
    const FriendSection& f = friends();
    Ref<GBitmap> strip = pictures_.image(HEADER);
    strip->setWidth(LIST_W);
    kit::place(*container, strip, LIST_X, TOP_Y);
    tabParts_.push_back(strip);
    auto headerRow = makeRef<display::Container>();
    headerRow->setTouchable(false);
    double x = kit::place(*headerRow, kit::text("F131", "本日已接受体力赠送："), 0, 4, 4);
    x = kit::place(*headerRow, pictures_.image(VITALITY), x, 0, 4);
    // The server counts gifts, while the header shows energy. The field is kept so that an
    // accepted gift can change this text without rebuilding the tab.
    header_ = kit::text("F120", number(gifted(f.acceptEnergyCurNum)) + "/" + number(gifted(f.acceptEnergyMaxNum)));
    x = kit::place(*headerRow, header_, x, 4, 40);
    kit::place(*headerRow, kit::text("F131", "好友  " + number(f.friendCurNum) + "/" + number(f.friendMaxNum)), x, 4);
    kit::place(*container, headerRow, LIST_X + 16, TOP_Y + (strip->height() - 30) / 2);
    tabParts_.push_back(headerRow);

    plates_ = makeRef<GSprite>();
    faces_ = makeRef<GSprite>();
    texts_ = makeRef<GSprite>();
    setHelperFields();
    SmallHelper& helper = smallhelper();
    {
        // The helper takes the first row whatever the lists hold, so the others start one row
        // height down.
        Row row = makeRow(helper, HELPER_INDEX, 0);
        kit::place(*texts_, kit::text("F140", helper.welcome, WELCOME_WRAP), TEXT_X, LINE_PITCH + FIRST_LINE_Y + 8);
        applyHelperButton(row);
        rows_.push_back(std::move(row));
    }
    double y = ROW_H;
    // Bounded by the stored count and by the real size, so that the smaller one decides.
    for (int i = 0; i < f.inviteArrLen && i < static_cast<int>(f.inviteArr.size()); ++i, y += ROW_H) {
        const PlayerEntry& p = *f.inviteArr[static_cast<size_t>(i)];
        Row row = makeRow(p, i, y);
        addLine("战力" + number(p.fightingPower), TEXT_X, y + FIRST_LINE_Y + LINE_PITCH + 6);
        addLine("请求添加你为好友", TEXT_X, y + FIRST_LINE_Y + 2 * LINE_PITCH + 12);
        // Only invitations have a second button; on other rows it stays null, and the loop that
        // connects taps tests for that.
        row.second = pictures_.image(REFUSE, true);
        kit::place(*plates_, row.second, REFUSE_X, y + ACTION_Y);
        Ref<GTextField> refuse = kit::text("F8", "拒绝");
        kit::place(*texts_, refuse, REFUSE_X + (row.second->width() - refuse->width()) / 2,
                   y + ACTION_Y + (row.second->height() - refuse->height()) / 2);
        row.button = pictures_.image(ACTION, true);
        kit::place(*plates_, row.button, ACTION_X, y + ACTION_Y);
        row.label = kit::text("F8", "同意");
        kit::place(*texts_, row.label, ACTION_X + (row.button->width() - row.label->width()) / 2,
                   y + ACTION_Y + (row.button->height() - row.label->height()) / 2);
        rows_.push_back(std::move(row));
    }
    for (int j = 0; j < f.friendCurNum && j < static_cast<int>(f.friendArr.size()); ++j, y += ROW_H) {
        const FriendEntry& p = *f.friendArr[static_cast<size_t>(j)];
        // Friends are numbered on from the invitations: with 2 invitations the first friend is row
        // 2 and the second row 3. tapAction and tapPicture subtract inviteArrLen to get back to
        // the friend.
        Row row = makeRow(p, f.inviteArrLen + j, y);
        addLine("战力" + number(p.fightingPower), TEXT_X, y + FIRST_LINE_Y + LINE_PITCH + 2);
        addLine("竞技场最高排名：" + number(p.pvpscoremax), TEXT_X, y + FIRST_LINE_Y + 2 * LINE_PITCH + 2);
        addLine(p.isOnLine ? "在线" : "离线时间:" + p.timeToNow, TEXT_X, y + FIRST_LINE_Y + 3 * LINE_PITCH + 2);
        applyFriendButton(row, p);
        rows_.push_back(std::move(row));
    }
    content_->addChild(plates_);
    content_->addChild(faces_);
    content_->addChild(texts_);
    // The leading 1 is the helper's row: 2 invitations and 3 friends make 6 rows.
    list_->setScrollContainerH(static_cast<int32_t>((1 + f.inviteArrLen + f.friendCurNum) * ROW_H));
    // Flattened once all rows have added their texts.
    texts_->flatten();
    for (const Row& row : rows_) {
        // The handlers capture the number and not the row, because rows_ is cleared at the next
        // rebuild and a reference into it would dangle.
        const int index = row.index;
        if (row.index != HELPER_INDEX) onListTap(*row.picture, [this, index] { tapPicture(index); });
        if (row.button) onListTap(*row.button, [this, index] { tapAction(index); });
        if (row.second) onListTap(*row.second, [this, index] { tapRefuse(index); });
    }
}

// Maps the helper's two states to its button: not yet a friend shows the agree label without the
// icon, a friend with energy left to take shows the collect label, and after that the button
// disappears and only the text remains. tapAction tests the same states and has to change along
// with this.
void FriendUIView::applyHelperButton(Row& row) {
    const SmallHelper& h = smallhelper();
    makeActionButton(pictures_, *plates_, *texts_, row);
    std::string label;
    bool shown = true, icon = true;
    if (h.smallhelperisfriend == 0) {
        label = "同意";
        icon = false;
    } else if (h.smallhelperisfriend == 1 && h.getEnergy == 0) {
        label = "收取";
    } else if (h.smallhelperisfriend == 1 && h.getEnergy == 1) {
        label = "已收取";
        shown = icon = false;
    }
    // The icon reserves 28 of the button's width; without it the label is centred between the
    // margins.
    showAction(*texts_, row, label, shown, icon, icon ? 28 : 0);
}

void FriendUIView::applyFriendButton(Row& row, const FriendEntry& f) {
    makeActionButton(pictures_, *plates_, *texts_, row);
    std::string label;
    bool shown = true;
    // A waiting gift comes before everything else. A friend with send 1 and getEnergy 1 first
    // shows the collect label, and once that gift is taken the row falls through to the text for a
    // gift already given.
    if (f.getEnergy == 1) {
        label = "收取";
    } else if (f.send == 0 && f.getEnergy == 0) {
        label = "赠送";
    } else if (f.send == 1) {
        label = "已赠送";
        shown = false;
    }
    showAction(*texts_, row, label, shown, shown, shown ? 30 : 0);
}

const std::vector<Ref<PlayerEntry>>& FriendUIView::searchList() const {
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call when no recommendations exist.
    static const std::vector<Ref<PlayerEntry>> none;
    // One switch decides which list the tab shows, so drawing, taps and replies work on the same
    // rows as long as all of them ask here.
    if (data.isSearched) return data.findArr;
    return data.recommend ? data.recommend->player : none;
}

void FriendUIView::setSearchFriend() {
    clearTab();
    placeList(SEARCH_LIST_Y, SEARCH_LIST_H);
    Ref<GBitmap> plate = pictures_.image(FIELD, true);
    kit::place(*container, plate, LIST_X, TOP_Y);
    tabParts_.push_back(plate);
    searchField_ = makeRef<display::TextField>(plate->width() - 24, 30);
    searchField_->setBaseFormat({.size = 22.0, .color = 0xFFFFFFu});
    searchField_->setInput(true);
    searchField_->setMultiline(false);
    searchField_->setTouchable(true);
    // The hint is ordinary text in the field, which tapField recognises by comparing it.
    searchField_->setText(SEARCH_HINT);
    kit::place(*container, searchField_, LIST_X + 12, TOP_Y + (plate->height() - 30) / 2);
    tabParts_.push_back(searchField_);
    // The field is 24 narrower than its plate, so the plate takes taps as well and its rim reacts
    // like the field.
    kit::onTap(*plate, [this] { tapField(); });
    kit::onTap(*searchField_, [this] { tapField(); });
    searchBtn_ = pictures_.image(SEARCH, true);
    kit::place(*container, searchBtn_, LIST_X + LIST_W - searchBtn_->width(), TOP_Y);
    tabParts_.push_back(searchBtn_);
    kit::onTap(*searchBtn_, [this] { tapSearch(); });

    Ref<GBitmap> heading = pictures_.image(HEADING);
    kit::place(*container, heading, LIST_X, HEADING_Y);
    tabParts_.push_back(heading);
    Ref<GTextField> title = kit::text("F35", data.isSearched ? "搜索结果" : "推荐好友");
    kit::place(*container, title, LIST_X + (heading->width() - title->width()) / 2,
               HEADING_Y + (heading->height() - title->height()) / 2);
    tabParts_.push_back(title);
    // Only recommendations can be exchanged for another group. For search results changeBtn_ stays
    // null.
    if (!data.isSearched) {
        changeBtn_ = pictures_.image(ACTION, true);
        kit::place(*container, changeBtn_, LIST_X + (LIST_W - changeBtn_->width()) / 2, CHANGE_Y);
        tabParts_.push_back(changeBtn_);
        Ref<GTextField> label = kit::text("F135", "换一组");
        label->setTouchable(false);
        kit::place(*container, label, changeBtn_->x() + (changeBtn_->width() - label->width()) / 2,
                   CHANGE_Y + (changeBtn_->height() - label->height()) / 2);
        tabParts_.push_back(label);
        kit::onTap(*changeBtn_, [this] { tapChange(); });
    }

    plates_ = makeRef<GSprite>();
    faces_ = makeRef<GSprite>();
    texts_ = makeRef<GSprite>();
    const std::vector<Ref<PlayerEntry>>& players = searchList();
    // An empty list still gets a tab, with a notice that tells a fruitless search from a lack of
    // recommendations.
    if (players.empty()) {
        Ref<GTextField> notice =
            kit::text("F35", data.isSearched ? "没有搜索到符合条件的玩家" : "当前没有推荐好友，请搜索玩家昵称后添加");
        kit::place(*texts_, notice, (LIST_W - notice->width()) / 2, SEARCH_LIST_H / 2 - 20);
    }
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerEntry& p = *players[i];
        const double y = ROW_H * static_cast<double>(i);
        Row row = makeRow(p, static_cast<int>(i), y);
        addLine("战力" + number(p.fightingPower), TEXT_X, y + FIRST_LINE_Y + LINE_PITCH + 10);
        addLine("竞技场最高排名：" + number(p.pvpscoremax), TEXT_X, y + FIRST_LINE_Y + 2 * LINE_PITCH + 16);
        // Made even for a player who was already asked and then hidden: the label is placed by its
        // measures, and updateSendFriend and the tap loop use the button without a null test.
        row.button = pictures_.image(ADD, true);
        kit::place(*plates_, row.button, LIST_W - row.button->width() - 24, y + ACTION_Y + 4);
        row.label = kit::text(p.sendRequest == 1 ? "F139" : "F135", p.sendRequest == 1 ? "已发送请求" : "添加好友");
        kit::place(*texts_, row.label, row.button->x() + (row.button->width() - row.label->width()) / 2,
                   row.button->y() + (row.button->height() - row.label->height()) / 2);
        row.button->setVisible(p.sendRequest != 1);
        rows_.push_back(std::move(row));
    }
    content_->addChild(plates_);
    content_->addChild(faces_);
    content_->addChild(texts_);
    list_->setScrollContainerH(static_cast<int32_t>(ROW_H * static_cast<double>(players.size())));
    texts_->flatten();
    for (size_t i = 0; i < rows_.size(); ++i) {
        // In this tab a row's number is simply its position in searchList().
        const int index = static_cast<int>(i);
        onListTap(*rows_[i].picture, [this, index] { tapPicture(index); });
        onListTap(*rows_[i].button, [this, i] { tapAdd(i); });
    }
}

bool FriendUIView::moving() const {
    return list_ && list_->isMoving();
}

FriendUIView::Row* FriendUIView::rowOf(int index) {
    // The result points into rows_ and holds only until the tab is rebuilt. It is null when no row
    // has that number.
    for (Row& row : rows_) {
        if (row.index == index) return &row;
    }
    return nullptr;
}

void FriendUIView::tapAction(int row) {
    // A tap during scrolling is not taken as a choice.
    if (moving() || curTabIndex != TYPE_FRIEND) return;
    FriendHandler& handler = FriendHandler::getInstance();
    const FriendSection& f = friends();
    if (row == HELPER_INDEX) {
        const SmallHelper& h = smallhelper();
        // The state is read again at the tap, not at the time of drawing. A helper whose energy is
        // already collected matches neither branch, and nothing is sent.
        if (h.smallhelperisfriend == 0) {
            handler.argeeRobotBeFriend();
        } else if (h.smallhelperisfriend == 1 && h.getEnergy == 0) {
            handler.acceptRobotEnergy();
        }
        return;
    }
    if (row >= 0 && row < f.inviteArrLen) {
        tapAgree(row);
        return;
    }
    // With 2 invitations, row 3 is friend 1.
    const int j = row - f.inviteArrLen;
    if (j < 0 || j >= static_cast<int>(f.friendArr.size())) return;
    const FriendEntry& friendEntry = *f.friendArr[static_cast<size_t>(j)];
    // The two conditions exclude each other. A friend already given to, with no gift waiting,
    // sends nothing.
    if (friendEntry.send == 0 && friendEntry.getEnergy == 0) {
        handler.sendEnergyToFriend(friendEntry.id);
    } else if (friendEntry.getEnergy == 1) {
        handler.SendGet(friendEntry.id);
    }
}

void FriendUIView::tapAgree(int row) {
    const FriendSection& f = friends();
    // Checks the range itself against the real list, whatever the caller has tested.
    if (moving() || row < 0 || row >= static_cast<int>(f.inviteArr.size())) return;
    FriendHandler::getInstance().SendOKInvite(f.inviteArr[static_cast<size_t>(row)]->id);
}

void FriendUIView::tapRefuse(int row) {
    const FriendSection& f = friends();
    if (moving() || row < 0 || row >= static_cast<int>(f.inviteArr.size())) return;
    FriendHandler::getInstance().sendRefuseInvite(f.inviteArr[static_cast<size_t>(row)]->id);
}

void FriendUIView::tapPicture(int row) {
    if (moving() || row == HELPER_INDEX) return;
    // Asked first because row numbers mean different things in the two tabs: here a place in
    // searchList(), below an invitation or a friend.
    if (curTabIndex == TYPE_SEARCH) {
        const std::vector<Ref<PlayerEntry>>& players = searchList();
        if (row < 0 || row >= static_cast<int>(players.size())) return;
        FriendTip::getInstance().initData(*players[static_cast<size_t>(row)], FriendTip::TYPE_SEARCH);
        return;
    }
    const FriendSection& f = friends();
    if (row >= 0 && row < static_cast<int>(f.inviteArr.size()) && row < f.inviteArrLen) {
        FriendTip::getInstance().initData(*f.inviteArr[static_cast<size_t>(row)], FriendTip::TYPE_INVITE);
        return;
    }
    const int j = row - f.inviteArrLen;
    if (j < 0 || j >= static_cast<int>(f.friendArr.size())) return;
    // The card takes a PlayerEntry, so only the player part of the friend is copied and the gift
    // states stay behind.
    FriendTip::getInstance().initData(*f.friendArr[static_cast<size_t>(j)], FriendTip::TYPE_FRIEND);
}

void FriendUIView::tapAdd(size_t row) {
    const std::vector<Ref<PlayerEntry>>& players = searchList();
    if (moving() || row >= players.size()) return;
    // The row is not marked yet; that happens in updateSendFriend when the reply names this id.
    FriendHandler::getInstance().sendInviteFriend(players[row]->id);
}

void FriendUIView::tapField() {
    // Compares the whole text, so that a name already typed survives another tap.
    if (searchField_ && searchField_->text() == SEARCH_HINT) searchField_->setText("");
}

void FriendUIView::tapSearch() {
    // The text goes as typed, the untouched hint included: the server reads it as a name or a level.
    if (searchField_) FriendHandler::getInstance().SendFind(searchField_->text());
}

void FriendUIView::tapChange() {
    FriendHandler::getInstance().sendChangeRecommendFriend();
}

void FriendUIView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), this);
}

void FriendUIView::clickTabHandler(int index) {
    // Tapping the open tab does nothing, which keeps its scroll position and any typed text.
    if (index == curTabIndex || !built()) return;
    clearTab();
    curTabIndex = index;
    loadCurTab();
}

void FriendUIView::updateFriendView() {
    if (built() && curTabIndex == TYPE_FRIEND) setFriend();
}

void FriendUIView::showSearchView() {
    // With the friends tab open the results stay in data, but isSearched is not touched.
    if (!initLoadFinished || curTabIndex != TYPE_SEARCH) return;
    // Stays set across tab changes until the screen is opened anew or disposed, so a return to
    // this tab shows the results again.
    data.isSearched = true;
    setSearchFriend();
}

// Marks the record and patches its one row instead of rebuilding, so the scroll position and the
// typed text are kept. The mark on the record lets a later rebuild draw the row the same way. An
// id that is not in the list shown changes nothing.
void FriendUIView::updateSendFriend(const std::string& id) {
    if (!built() || curTabIndex != TYPE_SEARCH) return;
    const std::vector<Ref<PlayerEntry>>& players = searchList();
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]->id != id) continue;
        players[i]->sendRequest = 1;
        // The same position serves for record and row, since setSearchFriend adds the rows in list
        // order.
        if (i < rows_.size()) {
            Row& row = rows_[i];
            row.button->setVisible(false);
            texts_->unflatten();
            row.label->setText("已发送请求");
            row.label->setTextFormat(FormatConfig::table().get("F139"));
            // The new text has another width, so it is centred again on the button, which keeps
            // its place while hidden.
            row.label->setX(row.button->x() + (row.button->width() - row.label->width()) / 2);
            texts_->flatten();
        }
        return;
    }
}

void FriendUIView::deleteFriend(const std::string& id) {
    // The record follows every reply; only the redraw waits for the friends tab.
    FriendSection& f = friends();
    eraseCounted(f.friendArr, f.friendCurNum, id);
    // A full rebuild, because the rows below move up and their numbers change: with 2 invitations,
    // removing the first friend turns row 3 into row 2.
    if (built() && curTabIndex == TYPE_FRIEND) setFriend();
}

void FriendUIView::deleteRefuseFriend(const std::string& id) {
    FriendSection& f = friends();
    // Lowering inviteArrLen also shifts the number of every friend row, not only those of the
    // invitations.
    eraseCounted(f.inviteArr, f.inviteArrLen, id);
    // The rows answer taps from their build, during the slide-in too: they follow the record from then on.
    if (built() && curTabIndex == TYPE_FRIEND) setFriend();
}

void FriendUIView::updateFriendSendState(const std::string& id) {
    FriendSection& f = friends();
    auto at = byId(f.friendArr, id);
    // The reply may name a player who is no longer in the list, and then nothing is changed.
    if (at == f.friendArr.end()) return;
    (*at)->send = 1;
    if (built() && curTabIndex == TYPE_FRIEND) setFriend();
}

void FriendUIView::receiveEnergyUpdateView(const std::string& id, int32_t count) {
    FriendSection& f = friends();
    // Assigned, not added, because the server sends the total.
    f.acceptEnergyCurNum = count;
    const bool shown = built() && curTabIndex == TYPE_FRIEND;
    if (shown && header_) {
        header_->setText(number(gifted(f.acceptEnergyCurNum)) + "/" + number(gifted(f.acceptEnergyMaxNum)));
    }
    if (id == HELPER_ID) {
        // The flag has opposite senses: for the helper 1 means collected, while for a friend,
        // below, 0 means that no gift waits any more.
        smallhelper().getEnergy = 1;
        if (shown) {
            if (Row* row = rowOf(HELPER_INDEX)) applyHelperButton(*row);
        }
        return;
    }
    for (size_t j = 0; j < f.friendArr.size(); ++j) {
        if (f.friendArr[j]->id != id) continue;
        f.friendArr[j]->getEnergy = 0;
        if (shown) {
            // Turns the friend's position into a row number as setFriend does, so that a single
            // button is patched and the list stays where it was scrolled to.
            if (Row* row = rowOf(f.inviteArrLen + static_cast<int>(j))) applyFriendButton(*row, *f.friendArr[j]);
        }
        return;
    }
}

void FriendUIView::changeOneGroupRecommendFriend() {
    // The group is already stored when this runs. If search results are showing, they are drawn
    // again and the group waits.
    if (initLoadFinished && curTabIndex == TYPE_SEARCH) setSearchFriend();
}

void FriendUIView::showSearchText(bool visible) {
    // The field exists only in the search tab, so in the friends tab the call does nothing.
    if (searchField_) searchField_->setVisible(visible);
}

bool FriendUIView::guideFinOk() {
    return initLoadFinished;
}

// A false result means that no request was sent. Otherwise this sends what a tap on the helper's
// agree button would, without going through tapAction.
bool FriendUIView::guideOK() {
    if (!initLoadFinished) return false;
    FriendHandler::getInstance().argeeRobotBeFriend();
    return true;
}

bool FriendUIView::guideAccept() {
    if (!initLoadFinished) return false;
    FriendHandler::getInstance().acceptRobotEnergy();
    return true;
}

bool FriendUIView::guideClose() {
    if (!initLoadFinished) return false;
    tapClose();
    return true;
}

void FriendUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    initLoadOver();
}

void FriendUIView::update() {
    BaseView::update();
    // The list is null until build has run and again after onDispose.
    if (list_) list_->update();
}

void FriendUIView::onDispose() {
    pictures_.dispose();
    // Runs while the list and content still exist, because it removes the rows from the content.
    clearTab();
    list_ = nullptr;
    content_ = nullptr;
    panel_ = closeBtn_ = friendTab_ = searchTab_ = nullptr;
    // The next opening starts on the friends tab.
    curTabIndex = TYPE_FRIEND;
    data.isSearched = false;
    DataView<FriendData>::onDispose();
}
