/*
 * Lists the ranked players of the arena record in a scrolling panel, with the player's own rank on
 * a strip above. toInit takes a pointer to the arena screen's record and starts two picture loads;
 * the second answer runs build, which draws the strip and calls buildList for the rows. The rows
 * are drawn once per opening and are not refreshed while the screen stands. Tapping a row asks the
 * server for that player's line-up through HighLadderHandler, and onDispose lets go of the
 * pointer, the pictures and the rows.
 */
#include "game/arena/hight_ladder_rank_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/tool_tip.h"
#include "game/shop/shop_parts.h"
#include "platform/utf8_text.h"

namespace {
const std::string FRAME = "ui/game/icons/icon3771_highladder.png";
const std::string OVERLAY = "ui/game/icons/icon3770_highladder.png";
const std::string HEADER = "ui/game/icons/icon290_highladder.png";
const std::string DIGITS = "ui/game/icons/icon84_highladder.png";
const std::string FIRST = "ui/game/icons/icon308_highladder.png";
const std::string BACK = "ui/game/icons/icon33.png";
constexpr double PANEL_X = 160, PANEL_Y = 76, PANEL_W = 700, PANEL_H = 548;
// The list spans x 190 to 830 and y 156 to 606, inside a panel that ends at 860 and 624. RANK_W is
// the column at a row's left in which the badge or the digits are centred.
constexpr double LIST_X = 190, LIST_Y = 156, LIST_W = 640, LIST_H = 450, ROW_W = 632, RANK_W = 90;
constexpr double AVATAR = 87 * 0.9, HEADER_W = 520;
}  // namespace

HightLadderRankUIView& HightLadderRankUIView::getInstance() {
    static Ref<HightLadderRankUIView> instance = makeRef<HightLadderRankUIView>();
    return *instance;
}

void HightLadderRankUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // Taken at each opening because onDispose sets it back to null; build and buildList still
    // allow for null.
    data = &HightLadderUIView::getInstance().data;
    answered_ = 0;
    auto done = [this] {
        // The atlas and the single back picture answer separately, in either order. build needs
        // both, so it waits for the second answer and runs only if the screen is still being
        // opened.
        if (++answered_ == 2 && stillBuilding()) build();
    };
    // The arena's atlas stays cached for the arena screen.
    pictures_.load({FRAME, OVERLAY, HEADER, DIGITS, FIRST}, HightLadderUIView::ATLAS, done, false);
    plain_.load({BACK}, "", done);
}

void HightLadderRankUIView::build() {
    container = makeRef<display::Container>();
    // Set before buildList, which cuts the rank digits out of this texture.
    sortNumberBitmapdata = pictures_.get(DIGITS);
    Ref<GBitmap> panel = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    closeBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    closeBtn_->init("30.png");
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - 50, PANEL_Y - 16);
    backBtn_ = plain_.image(BACK, true);
    kit::place(*container, backBtn_, PANEL_X - 10, PANEL_Y - 16);
    // The strip stands clear of the back button, centred on the panel, and darkened so that the light label and
    // number read on it.
    Ref<GBitmap> header = header_ = pictures_.image(HEADER);
    header->setWidth(HEADER_W);
    header->setColor(HightLadderUIView::HEADER_TINT);
    kit::place(*container, header, PANEL_X + (PANEL_W - HEADER_W) / 2, PANEL_Y + 20);
    // Without a player record the strip shows rank 0.
    const int32_t own = data && data->selfInfo ? data->selfInfo->sortRank : 0;
    const std::string label = "我的排名", rank = label + " " + std::to_string(own);
    Ref<GTextField> rankText = kit::text("F627", rank);
    // The highlight's range counts characters, not bytes. For rank 15 the whole text has 7
    // characters and the label 4, so the range runs from 4 to 7 and covers the space and the
    // number; in UTF-8 the label alone would be 12 bytes.
    rankText->setTextFormat(FormatConfig::table().get("F35"), static_cast<int32_t>(charCount(label)),
                            static_cast<int32_t>(charCount(rank)));
    kit::place(*container, rankText, PANEL_X + (PANEL_W - rankText->textWidth()) / 2,
               PANEL_Y + 20 + (header->height() - rankText->textHeight()) / 2);
    buildList();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void HightLadderRankUIView::buildList() {
    // Rows, texts and badge count start empty together, so that they describe the same list.
    rows_.clear();
    rankTexts.clear();
    badges_ = 0;
    Ref<GSprite> content = makeRef<GSprite>();
    auto frames = makeRef<GSprite>(), avatars = makeRef<GSprite>(), texts = makeRef<GSprite>();
    avatars->setTouchable(false);
    texts->setTouchable(false);
    // Gives the reference below something to bind to when there is no record; being static, it
    // outlives the call.
    static const std::vector<Ref<LadderEntry>> none;
    const std::vector<Ref<LadderEntry>>& teams = data ? data->teams : none;
    const std::string power = kit::lanText("STR2028");
    for (size_t i = 0; i < teams.size(); ++i) {
        const LadderEntry& e = *teams[i];
        const double y = ROW_PITCH * static_cast<double>(i);
        // The row keeps a copy of the player's ID, so a later tap does not need the record's list,
        // which may have changed by then.
        Row row{.playerID = e.playerID, .frame = pictures_.image(FRAME, true), .digits = {}};
        row.frame->setWidth(ROW_W);
        kit::place(*frames, row.frame, 0, y);
        Ref<GBitmap> overlay = pictures_.image(OVERLAY);
        overlay->setWidth(ROW_W);
        // The overlay covers the frame, and the frame is what takes the row's tap, so the overlay
        // has to let touches through. The badge and the digits are made untouchable for the same
        // reason.
        overlay->setTouchable(false);
        kit::place(*frames, overlay, 0, y);
        // The rank is the entry's own, whatever its place in the list.
        if (e.sortRank == 1) {
            Ref<GBitmap> badge = pictures_.image(FIRST);
            badge->setTouchable(false);
            kit::place(*frames, badge, (RANK_W - badge->width()) / 2, y + (row.frame->height() - badge->height()) / 2);
            ++badges_;
            // First place has a badge instead of digits; the empty text keeps rankTexts in step
            // with rows_.
            rankTexts.emplace_back();
        } else {
            auto digits = makeRef<display::Container>();
            const std::string number = std::to_string(e.sortRank);
            Util::getImgNumbers(sortNumberBitmapdata, DIGIT_CELL, number, digits, row.digits);
            digits->setTouchable(false);
            // Each digit takes a cell of 24: rank 12 is 48 wide and starts at (90 - 48) / 2 = 21.
            // A longer number spreads evenly to both sides.
            const double w = DIGIT_CELL * static_cast<double>(number.size());
            kit::place(*frames, digits, (RANK_W - w) / 2, y + 38);
            rankTexts.push_back(number);
        }
        kit::place(*avatars, shop_parts::icon(e.iconID, AVATAR), RANK_W + 6, y + 14);
        kit::place(*texts, kit::text("F119", e.name), RANK_W + AVATAR + 20, y + 18);
        kit::place(*texts, kit::text("F118", "LV" + std::to_string(e.expLV)), RANK_W + AVATAR + 20, y + 58);
        kit::place(*texts, kit::text("F118", power + "：" + std::to_string(e.fightPower)), RANK_W + AVATAR + 120,
                   y + 58);
        rows_.push_back(std::move(row));
    }
    content->addChild(frames);
    content->addChild(avatars);
    content->addChild(texts);
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // Ten rows make a length of 1150; with a pitch of 115, the fourth row already reaches past the
    // 450 of the window.
    scrollLength_ = ROW_PITCH * static_cast<double>(rows_.size());
    scroll_->setScrollContainerH(static_cast<int32_t>(scrollLength_));
    kit::place(*container, scroll_, LIST_X, LIST_Y);
    if (rows_.empty()) ToolTip::getInstance().setDisplay(true, "内容为空");
    // The row texts never change once made.
    texts->flatten();
    // Wired only after the loop, when rows_ has its final size; the handler keeps the index and
    // not a pointer into the vector.
    for (size_t i = 0; i < rows_.size(); ++i) onListTap(*rows_[i].frame, [this, i] { tapRow(i); });
}

void HightLadderRankUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    initLoadOver();
}

void HightLadderRankUIView::tapRow(size_t index) {
    // The index is checked because it is bound to a tap that may come after the rows are gone, and
    // a touch that ends during a scroll is not a choice of row.
    if (index >= rows_.size() || (scroll_ && scroll_->isMoving())) return;
    HighLadderHandler::getInstance().sendOpenTeams(rows_[index].playerID);
}

void HightLadderRankUIView::tapBack() {
    NavigateManager::getInstance().back();
}

void HightLadderRankUIView::tapClose() {
    // The close button follows the arena's shared rule for where to go, while the back button
    // steps back in the navigator.
    HightLadderUIView::closeArenaScreen();
}

void HightLadderRankUIView::update() {
    BaseView::update();
    if (scroll_) scroll_->update();
}

void HightLadderRankUIView::onDispose() {
    ToolTip::getInstance().setDisplay(false, "");
    pictures_.dispose();
    plain_.dispose();
    // The digit pictures have to be released while rows_ still holds them; the reset on the next
    // line empties the vector.
    for (Row& row : rows_) Util::disposeVec(row.digits);
    static_cast<HightLadderRankShowing&>(*this) = {};
    rankTexts.clear();
    // The texture is a static member, so no reset of the instance would let go of it.
    sortNumberBitmapdata = nullptr;
    data = nullptr;
    BaseView::onDispose();
}
