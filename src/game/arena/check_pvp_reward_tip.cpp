/*
 * Shows the arena's rank rewards on a reused pop board: the player's own rank and reward above,
 * the rules and one row per rank band below, all in one scrolling sheet. toInit starts three
 * picture loads and the last answer runs build, which needs pictures from all of them. build reads
 * the data once, lays out the sheet from top to bottom with a running y, and shows the board. The
 * arena screen's own close button is hidden while the board stands and brought back on disposal.
 */
#include "game/arena/check_pvp_reward_tip.h"

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string ATLAS = "ui/game/icons/pvpReward_p.apj";
const std::string WORLDMAP = "ui/game/worldmap/worldmap_p.apj";
const std::string DIAMOND = "ui/game/icons/icon232_pvpReward.png";
const std::string CLOSE = "ui/game/icons/icon458_pvpReward.png";
const std::string OK = "ui/game/icons/icon2_pvpReward.png";
const std::string DIGITS = "ui/game/icons/icon84_pvpReward.png";
const std::string BAND_DIGITS = "ui/game/worldmap/icon11.png";
const std::string TAB = "ui/game/icons/icon472.png";
constexpr double UPPER_H = 188, PANEL_IN_W = 749, ITEM_PITCH = 117, ICON_SCALE = 0.45, BAR_H = 56;
}  // namespace

CheckPvpRewardTip& CheckPvpRewardTip::getInstance() {
    static Ref<CheckPvpRewardTip> instance = makeRef<CheckPvpRewardTip>();
    return *instance;
}

// A band of a single rank shows one number: 3 and 3 give "3", 4 and 10 give "4-10".
std::string CheckPvpRewardTip::bandLabel(const RankBand& band) {
    if (band.rankUp == band.rankDown) return std::to_string(band.rankUp);
    return std::to_string(band.rankUp) + "-" + std::to_string(band.rankDown);
}

void CheckPvpRewardTip::toInit() {
    id = PVPREWARD_ID;
    addMaskBG(3);
    // The instance is reused, so the count starts afresh, and it does so before the first load in
    // case one answers at once.
    answered_ = 0;
    auto done = [this] {
        // The three loads share this callback and may finish in any order; only the third answer
        // builds, and only if the board is still open.
        if (++answered_ == 3 && isOpen()) build();
    };
    atlas_.load({DIAMOND, CLOSE, OK, DIGITS}, ATLAS, done);
    worldmap_.load({BAND_DIGITS}, WORLDMAP, done);
    plain_.load({TAB}, "", done);
}

// Lays out one reward bar at the given y: gold, diamonds, then the items. It serves both the
// player's own reward and each band, and returns the y of the bar's lower edge.
double CheckPvpRewardTip::rewardRow(display::Container& parent, double y, int32_t gold, int32_t dim,
                                    const std::vector<RankReward>& items) {
    // A bar darker than the light panel, though not so dark that the red figures fade into it.
    auto bar = makeRef<display::Quad>(PANEL_IN_W - 40, BAR_H, 0xD9CDAF);
    bar->setTouchable(false);
    kit::place(parent, bar, 20, y);
    Ref<GBitmap> coin = GBitmap::getGBitmap(Frames::getInstance().getGoldImg());
    coin->setTouchable(false);
    // Clear of the band tab that stands at the bar's upper left.
    double x = kit::place(parent, coin, 160, y + 12, 6);
    // Each place call returns the x for the next piece, so longer numbers push the later ones to
    // the right.
    x = kit::place(parent, kit::text("F129", std::to_string(gold)), x, y + 14, 30);
    x = kit::place(parent, atlas_.image(DIAMOND), x, y + 10, 6);
    x = kit::place(parent, kit::text("F129", std::to_string(dim)), x, y + 14, 30);
    for (const RankReward& item : items) {
        // The icon side is 87 * 0.45, about 39, which fits the 56 high bar from 8 below its top.
        Ref<GBitmap> icon = shop_parts::icon(item.iconID, 87 * ICON_SCALE);
        kit::place(parent, icon, x, y + 8, 4);
        kit::place(parent, kit::text("F129", "x" + std::to_string(item.num)), x + icon->width() + 4, y + 14);
        // Items advance by a fixed step whatever the width of their count, so they stand in even
        // columns after the diamonds.
        x += ITEM_PITCH;
    }
    return y + BAR_H;
}

void CheckPvpRewardTip::build() {
    // Without data the board still opens, with zeros and no bands.
    const RewardRules rules = data.value_or(RewardRules{});
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "奖励", true, atlas_.get(CLOSE)).closeBtn;

    Ref<GSprite> content = makeRef<GSprite>();
    content->setTouchable(false);
    // 134 is the distance from the top of this panel to the first band: the panel starts at 196
    // and the running y below reaches 330. A change to the line steps there needs the same change
    // here.
    const double lowerH = 134 + BAND_PITCH * static_cast<double>(rules.ranklistInfo.size());
    // Light panels: every text on them is dark.
    Ref<GBitmap> upper =
        GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(PANEL_IN_W), static_cast<int>(UPPER_H)));
    Ref<GBitmap> lower =
        GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(PANEL_IN_W), static_cast<int>(lowerH)));
    kit::place(*content, upper, 0, 0);
    kit::place(*content, lower, 0, UPPER_H + 8);

    const std::string rank = std::to_string(rules.myCurrRank);
    const std::string line = "你的竞技场排名为第" + rank + "名，保持当前排名，可领奖励：";
    Ref<GTextField> rankLine = kit::text("F614", line);
    // "第", the rank and "名" stand out.
    rankLine->setTextFormat(FormatConfig::table().get("F615"), 8, 8 + 2 + static_cast<int32_t>(rank.size()));
    kit::place(*content, rankLine, 20, 12);
    double y = rewardRow(*content, 48, rules.mygetMoney, rules.mygetDim, rules.myRankReward);
    kit::place(*content, kit::text("F614", "以上奖励，每天晚上9点，通过邮箱发放。"), 20, y + 10);
    const double bestX = kit::place(*content, kit::text("F614", "你的历史最高排名："), 20, y + 46);
    auto best = makeRef<display::Container>();
    // Each picture number gets its own list, which getImgNumbers receives and onDispose later
    // disposes of.
    digits_.emplace_back();
    Util::getImgNumbers(atlas_.get(DIGITS), 24, std::to_string(rules.myMaxRank), best, digits_.back());
    kit::place(*content, best, bestX + 8, y + 42);

    // Four lines in the 124 points above the first band; the heading's larger face takes a little more.
    y = UPPER_H + 8 + 6;
    for (const char* rule : {"当玩家成功升至自己的历史最高排名时，发放一次性钻石奖励。",
                             "最高排名奖励根据幅度不同，每次至少获得1钻石，邮箱发放。"}) {
        kit::place(*content, kit::text("F48", rule), 20, y);
        y += 26;
    }
    kit::place(*content, kit::text("F611", "每日排名奖励规则："), 20, y);
    y += 32;
    kit::place(*content, kit::text("F48", "根据每天晚上9点的排名，发放奖励邮件。详细奖励规则如下："), 20, y);
    y += 44;
    for (const RankBand& band : rules.ranklistInfo) {
        // The returned y is not used here: bands advance by BAND_PITCH, which the panel height
        // above is also reckoned with.
        rewardRow(*content, y, band.gold, band.dim, band.item);
        Ref<GBitmap> tab = plain_.image(TAB);
        // Placed after the bar, so the tab lies over its upper left corner.
        kit::place(*content, tab, 20, y - 6);
        auto label = makeRef<display::Container>();
        digits_.emplace_back();
        Util::getImgNumbers(worldmap_.get(BAND_DIGITS), 20, bandLabel(band), label, digits_.back());
        // Every character is 20 wide, the dash included: "4-10" takes 80. The label is plain
        // ASCII, so its size in bytes is its number of characters.
        const double labelW = 20.0 * static_cast<double>(bandLabel(band).size());
        kit::place(*content, label, 20 + (tab->width() - labelW) / 2, y + 4);
        y += BAND_PITCH;
    }
    // Comes after the last band, so that the flattened sheet holds everything.
    content->flatten();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // The scroll height grows with the number of bands, so it is worked out from the data at each
    // build.
    scroll_->setScrollContainerH(static_cast<int32_t>(contentHeight(rules.ranklistInfo.size())));
    kit::place(*this, scroll_, (PANEL_W - LIST_W) / 2, 56);
    okBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    okBtn_->init2(atlas_.get(OK), "确定", FormatConfig::table().get("F121"));
    kit::place(*this, okBtn_, (PANEL_W - okBtn_->faceWidth()) / 2, PANEL_H - 62);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    // Its close lies where the arena's own stands under the mask: one close shows, not two.
    HightLadderUIView::getInstance().showClose(false);
    show();
}

void CheckPvpRewardTip::showOverHandler() {
    initLoadOver();
    // Both buttons are made in build, so this must run after it. Either one closes the board.
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*okBtn_, [this] { hide(); });
}

void CheckPvpRewardTip::update() {
    BasePopBoard::update();
    // The scroller exists only from build on; until the pictures have arrived there is nothing to
    // update.
    if (scroll_) scroll_->update();
}

void CheckPvpRewardTip::onDispose() {
    atlas_.dispose();
    worldmap_.dispose();
    plain_.dispose();
    // The digit lists are disposed of before the state is reset and the children are removed.
    for (auto& list : digits_) Util::disposeVec(list);
    // Assigns a fresh value to the base part that holds the state of one showing, which puts its
    // fields back to their defaults for the next opening of this same instance.
    static_cast<CheckPvpRewardShowing&>(*this) = {};
    removeChildren();
    // The counterpart of showClose(false) in build. It also runs when the board closes before it
    // was built.
    HightLadderUIView::getInstance().showClose(true);
    BasePopBoard::onDispose();
}
