/*
 * Shows a scrolling list of sign-in days and moves it up when a day is claimed. toInit starts two
 * picture loads, and the second answer runs build, which makes the layers and lets setQianDao fill
 * them from data. showOverHandler then attaches the taps. A claim tap just sends a code; the
 * screen changes when UpdataQianDao is called with a day's code. Rows and days share one index, so
 * a hidden day keeps an empty place in rows_. Layers 2 and 3 are baked, and code that changes
 * their children unbakes them first and bakes them again afterwards.
 */
#include "game/events/qian_dao_tip.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"

namespace {
const std::string BADGE = "ui/game/icons/icon2_reg.png";
const std::string CLAIM = "ui/game/icons/icon1_reg.png";
const std::string LABEL = "ui/game/icons/icon3_reg.png";
const std::string DIGITS = "ui/game/icons/icon4_reg.png";
const std::string CLOSE = "ui/game/icons/icon458.png";

// The list starts under the ribbon and the close, as on the other boards with a list.
constexpr double LIST_X = (QianDaoTip::W - QianDaoTip::LIST_W) / 2, LIST_Y = 64;
constexpr double ROW_W = 713, ROW_H = 116, ROW_X = 6, BADGE_X = 14, BADGE_Y = 12, LABEL_Y = 43, DIGITS_Y = 46;
constexpr double ICON_X = 125, ICON_Y = 15, REWARD_PITCH = 90, RIGHT_GAP = 24;
constexpr double CLAIM_Y = 27, MARKER_DY = 12, TEXT1_DY = 25, TEXT2_DY = 50, TEXT2_DX = 25;
constexpr double LABEL_SPAN = 93, WELL_PAD = 6;
}  // namespace

QianDaoTip& QianDaoTip::getInstance() {
    static Ref<QianDaoTip> instance = makeRef<QianDaoTip>();
    return *instance;
}

int32_t QianDaoTip::contentHeight(size_t shownRows) {
    // A row takes 118 points: from eight rows on the written 100 a row would hide the end of the list.
    const auto n = static_cast<int32_t>(shownRows);
    // For seven rows the first term wins, 830 against 826; for eight the second does, 944 against
    // 930. An empty list still gets 130.
    return std::max(80 + n * 100 + 50, static_cast<int32_t>(ROW_PITCH) * n);
}

void QianDaoTip::toInit() {
    id = SIGN_IN_ID;
    LoadingUI::getInstance().show();
    addMaskBG(3);
    // Zeroed before either load starts, so an answer that came at once would still be counted.
    answers_ = 0;
    auto answered = [this] {
        // The loads may finish in either order; the second answer builds, and a board closed in
        // the meantime builds nothing.
        if (++answers_ == 2 && isOpen()) build();
    };
    pictures_.load({BADGE, CLAIM, LABEL, DIGITS}, ATLAS, answered);
    closePicture_.load({CLOSE}, "", answered);
}

void QianDaoTip::build() {
    kit::listWell(*this, LIST_X - WELL_PAD, LIST_Y - WELL_PAD, LIST_W + 2 * WELL_PAD, LIST_H + 2 * WELL_PAD);

    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    // Layer 0 holds the panels, day badges, labels and digits, layer 1 the icons, the claim button
    // and the marker's badge, layer 2 the plates and layer 3 the texts. This keeps the parts that
    // take taps out of the two baked layers.
    for (int i = 0; i < 4; ++i) {
        layers_.push_back(keep(CorePool::getInstance().getInstanceFromPool<GSprite>()));
        content_->addChild(layers_.back());
    }
    scroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll_->isShowBar = false;
    display::Container* layer = sceneLayer(3);
    scroll_->init(content_, LIST_W, LIST_H, layer ? layer->stage() : nullptr);
    scroll_->updateScroll();
    scroll_->setPosition(LIST_X, LIST_Y);
    addChild(scroll_);
    setQianDao();
    // The page ends under the list, which holds every row.
    const kit::Frame frame = kit::fittedFrame(*this, W, 0, "签到", true, closePicture_.get(CLOSE));
    closeBtn_ = frame.closeBtn;
    setPosition(AppConfig::AppHALFW - W / 2, std::round(AppConfig::AppHALFH - frame.page->height() / 2));
    addToLayer(3);
    show();
    LoadingUI::getInstance().loadingComplete();
}

void QianDaoTip::setQianDao() {
    if (!data) data.emplace();
    const SignInList& list = *data;
    // One slot for each day, also for a day that is not drawn, so an index found in data->arr fits
    // rows_ as well.
    rows_.assign(list.arr.size(), Row{});
    // A list without a day has nowhere to put the claim button or the marker.
    if (list.arr.empty()) {
        Ref<GTextField> none = kit::text("F139", "暂无签到奖励");
        none->setPosition((LIST_W - none->textWidth()) / 2, (LIST_H - none->textHeight()) / 2);
        layers_[3]->addChild(none);
        dragHeight_ = contentHeight(0);
        scroll_->setScrollContainerH(dragHeight_);
        return;
    }
    const Ref<GTexture> badge = pictures_.get(BADGE);
    claimBtn_ = pictures_.image(CLAIM, true);
    // A claim is for the first day of the list; its code is kept here for LingQuCHandler.
    claimCode_ = list.arr.front().code;
    const double right = ROW_X + ROW_W - RIGHT_GAP;
    claimBtn_->setPosition(right - claimBtn_->width(), CLAIM_Y);
    layers_[1]->addChild(claimBtn_);

    double y = 0;
    for (size_t i = 0; i < list.arr.size(); ++i) {
        // A claimed first day is skipped without advancing y, so the second day takes the top at 0
        // instead of 118.
        if (i == 0 && list.isGet) continue;
        buildRow(rows_[i], list.arr[i], y);
        y += ROW_PITCH;
    }
    if (list.isGet) claimBtn_->setVisible(false);
    // The marker belongs to the second day of the list. That row starts at 118 while the first is
    // shown, giving 130, and at 0 once the first is claimed, giving 12.
    markerTop_ = list.isGet ? MARKER_DY : ROW_PITCH + MARKER_DY;
    markerBadge_ = kit::picture(badge);
    markerBadge_->setPosition(right - markerBadge_->width(), markerTop_);
    layers_[1]->addChild(markerBadge_);
    markerText1_ = kit::text("F202", "次日登录");
    markerText1_->setPosition(markerBadge_->x() + (markerBadge_->width() - markerText1_->textWidth()) / 2,
                              markerTop_ + TEXT1_DY);
    layers_[3]->addChild(markerText1_);
    markerText2_ = kit::text("F202", "领取");
    markerText2_->setPosition(markerText1_->x() + TEXT2_DX, markerTop_ + TEXT2_DY);
    layers_[3]->addChild(markerText2_);
    bake();
    // Seven days with the first one claimed show six rows: 80 + 600 + 50 = 730.
    dragHeight_ = contentHeight(list.isGet ? list.arr.size() - 1 : list.arr.size());
    scroll_->setScrollContainerH(dragHeight_);
}

void QianDaoTip::buildRow(Row& row, const SignInDay& day, double top) {
    row.shown = true;
    row.panel = kit::picture(Util::getActionWhiteTopBG(static_cast<int>(ROW_W), static_cast<int>(ROW_H)));
    row.panel->setPosition(ROW_X, top);
    layers_[0]->addChild(row.panel);
    row.badge = kit::picture(pictures_.get(BADGE));
    row.badge->setPosition(BADGE_X, top + BADGE_Y);
    layers_[0]->addChild(row.badge);
    row.label = kit::picture(pictures_.get(LABEL));
    row.label->setPosition(BADGE_X, top + LABEL_Y);
    layers_[0]->addChild(row.label);
    const std::string number = std::to_string(day.day);
    row.digits = makeRef<display::Container>();
    row.digits->setTouchable(false);
    // The digit pictures go into a container of their own, so the number moves as one piece. For
    // day 12 it starts at 14 + 46.5 - 20 = 40.5 and for day 7 at 50.5, both centred on 60.5.
    Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_W, number, row.digits, row.digitImages);
    // Centred on the label's span, whatever the number of digits.
    row.digits->setPosition(row.label->x() + LABEL_SPAN / 2 - DIGIT_W / 2.0 * static_cast<double>(number.size()),
                            top + DIGITS_Y);
    layers_[0]->addChild(row.digits);
    const Ref<GTexture> plateTexture = Frames::getInstance().getCountImg();
    for (size_t j = 0; j < day.PicArr.size(); ++j) {
        const SignInReward& reward = day.PicArr[j];
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(reward.imageID));
        icon->setTouchable(true);
        icon->setPosition(ICON_X + REWARD_PITCH * static_cast<double>(j), top + ICON_Y);
        layers_[1]->addChild(icon);
        // The icons keep the order of PicArr; showOverHandler relies on it to find the code behind
        // an icon.
        row.icons.push_back(icon);
        // The plate spans the icon's lower edge, as under every other item icon.
        Ref<GBitmap> plate = kit::picture(plateTexture);
        plate->setWidth(icon->width());
        plate->setPosition(icon->x(), icon->y() + icon->height() - plate->height());
        layers_[2]->addChild(plate);
        row.plates.push_back(plate);
        Ref<GTextField> count = kit::text("F113", std::to_string(reward.num));
        count->setPosition(plate->x() + (plate->width() - count->textWidth()) / 2,
                           plate->y() + (plate->height() - count->textHeight()) / 2);
        layers_[3]->addChild(count);
        row.counts.push_back(count);
    }
}

void QianDaoTip::bake() {
    // The plates and the counts take no touches: one batch each.
    for (int layer : {3, 2}) {
        // Undoing the old batch first lets the new one take in the current children and positions.
        layers_[static_cast<size_t>(layer)]->unflatten();
        layers_[static_cast<size_t>(layer)]->flatten();
    }
}

// Adds dy to the current y of the row's parts, so a negative dy moves the row up and the spacing
// inside it stays as built.
void QianDaoTip::moveRow(Row& row, double dy) {
    for (display::Node* part :
         {static_cast<display::Node*>(row.panel.get()), static_cast<display::Node*>(row.label.get()),
          static_cast<display::Node*>(row.digits.get()), static_cast<display::Node*>(row.badge.get())}) {
        part->setY(part->y() + dy);
    }
    for (const Ref<GBitmap>& icon : row.icons) icon->setY(icon->y() + dy);
    for (const Ref<GBitmap>& plate : row.plates) plate->setY(plate->y() + dy);
    for (const Ref<GTextField>& count : row.counts) count->setY(count->y() + dy);
}

void QianDaoTip::UpdataQianDao(int32_t code) {
    if (!data || !content_) return;
    const auto it =
        std::find_if(data->arr.begin(), data->arr.end(), [code](const SignInDay& d) { return d.code == code; });
    // A code that is not in the list leaves the screen as it is.
    if (it == data->arr.end()) return;
    const auto index = static_cast<size_t>(it - data->arr.begin());
    // The baked layers are undone before their children change.
    for (int layer : {3, 2}) layers_[static_cast<size_t>(layer)]->unflatten();
    Row& row = rows_[index];
    if (row.shown) {
        for (display::Node* part :
             {static_cast<display::Node*>(row.panel.get()), static_cast<display::Node*>(row.label.get()),
              static_cast<display::Node*>(row.digits.get()), static_cast<display::Node*>(row.badge.get())}) {
            part->removeFromParent();
        }
        for (const Ref<GBitmap>& icon : row.icons) {
            icon->removeTouchListeners();
            icon->removeFromParent();
        }
        for (const Ref<GBitmap>& plate : row.plates) plate->removeFromParent();
        for (const Ref<GTextField>& count : row.counts) count->removeFromParent();
        // The empty record clears shown, so the shift in CongXinPaiLie passes over this row, and
        // it drops the handles of the removed parts.
        row = Row{};
    }
    if (claimBtn_) {
        claimBtn_->removeTouchListeners();
        claimBtn_->removeFromParent();
        // Null tells showOverHandler and onDispose that there is no button left to bind or unbind.
        claimBtn_ = nullptr;
    }
    CongXinPaiLie(index);
}

// Moves the shown rows from index on, and the marker with them, up by one pitch. After a claim of
// the first day the second row goes from 118 to 0 and markerTop_ from 130 to 12, the same places
// setQianDao gives a list whose first day is already claimed.
void QianDaoTip::CongXinPaiLie(size_t index) {
    for (int layer : {3, 2}) layers_[static_cast<size_t>(layer)]->unflatten();
    for (size_t i = index; i < rows_.size(); ++i) {
        if (rows_[i].shown) moveRow(rows_[i], -ROW_PITCH);
    }
    markerTop_ -= ROW_PITCH;
    for (display::Node* part :
         {static_cast<display::Node*>(markerBadge_.get()), static_cast<display::Node*>(markerText1_.get()),
          static_cast<display::Node*>(markerText2_.get())}) {
        // An empty list has no marker, so these handles may be null.
        if (part) part->setY(part->y() - ROW_PITCH);
    }
    bake();
}

void QianDaoTip::LingQuCHandler() {
    // A touch that ends while the list is still moving is no claim.
    if (scroll_->isMoving()) return;
    ExerciseHandler::getInstance().sendGetQian(claimCode_);
}

void QianDaoTip::iconCHandler(int32_t code) {
    if (scroll_->isMoving()) return;
    DataConfig::getEquipByCode(code);
}

void QianDaoTip::closeCHandler() {
    hide();
}

void QianDaoTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { closeCHandler(); });
    // The claim button lies in the list: the end of its touch must reach the list too.
    if (claimBtn_ && claimBtn_->visible()) onListTap(*claimBtn_, [this] { LingQuCHandler(); });
    // A row that was skipped or removed has no icons, so the inner loop does nothing for it. The
    // code is copied into the closure, so a later tap does not look into data again.
    for (size_t i = 0; i < rows_.size(); ++i) {
        for (size_t j = 0; j < rows_[i].icons.size(); ++j) {
            const int32_t code = data->arr[i].PicArr[j].code;
            onListTap(*rows_[i].icons[j], [this, code] { iconCHandler(code); });
        }
    }
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void QianDaoTip::update() {
    BasePopBoard::update();
    if (scroll_ && initLoadFinished) scroll_->update();
}

void QianDaoTip::onDispose() {
    // Disposed before its pictures came: the loading indicator goes with it.
    if (!content_) LoadingUI::getInstance().loadingComplete();
    pictures_.dispose();
    closePicture_.dispose();
    // Listeners come off before the record is reset, because the reset drops the handles needed to
    // reach them.
    if (closeBtn_) closeBtn_->removeTouchListeners();
    if (claimBtn_) claimBtn_->removeTouchListeners();
    for (Row& row : rows_) {
        for (const Ref<GBitmap>& icon : row.icons) icon->removeTouchListeners();
    }
    // Clears handles, rows and counters in one step; data and claimCode_ are not part of the
    // record and stay.
    static_cast<QianDaoShowing&>(*this) = {};
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
