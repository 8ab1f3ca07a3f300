#include "game/camp_war/get_reward_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/home/home_view.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string GOLD = "ui/game/icons/icon233.png";
const std::string DIAMOND = "ui/game/icons/icon232.png";
const std::string GLOW = "ui/game/icons/icon76.png";
constexpr size_t SHOWN_ITEMS = 3;
constexpr double WELL_X = 16, WELL_Y = 40, WELL_BOTTOM = 84, BUTTON_W = 200, BUTTON_H = 52;

// A text centred on x.
void centred(display::Container& board, const Ref<GTextField>& text, double cx, double y) {
    kit::place(board, text, cx - text->textWidth() / 2, y);
}
}  // namespace

GetRewardTip& GetRewardTip::getInstance() {
    static Ref<GetRewardTip> instance = makeRef<GetRewardTip>();
    return *instance;
}

std::string GetRewardTip::campName(int32_t country) {
    return country == CountryFightHandler::TYPE_CAMP1 ? "幸存兄弟会" : "变异者联盟";
}

std::string GetRewardTip::slogan(int32_t country) {
    return country == CountryFightHandler::TYPE_CAMP1 ? "奋战吧！兄弟！" : "一切为了联盟！";
}

void GetRewardTip::initData(const JoinReward& record) {
    // The record is refilled also while the board is open; only a closed board opens.
    data = record;
    init();
}

void GetRewardTip::toInit() {
    id = COUNTRYREWARD_ID;
    addMaskBG(3);
    pictures_.load({GOLD, DIAMOND, GLOW}, "", [this] {
        if (isOpen()) build();
    });
}

void GetRewardTip::build() {
    const JoinReward reward = data.value_or(JoinReward{});
    const double cx = PANEL_W / 2;
    Ref<GBitmap> glow = pictures_.image(GLOW);
    kit::place(*this, glow, cx - glow->width() / 2, -glow->height() / 3);
    // The kit's frame with its title; the board has no close button of its own. Its texts are light letters, so
    // they stand in the dark well.
    kit::boardFrame(*this, PANEL_W, PANEL_H, "加入阵营", false);
    kit::listWell(*this, WELL_X, WELL_Y, PANEL_W - 2 * WELL_X, PANEL_H - WELL_Y - WELL_BOTTOM);
    Ref<GTextField> welcome = kit::text("F35", "欢迎加入");
    Ref<GTextField> camp = kit::text("F683", campName(reward.country));
    const double w = welcome->textWidth() + 6 + camp->textWidth();
    const double after = kit::place(*this, welcome, cx - w / 2, 70, 6);
    kit::place(*this, camp, after, 70);
    centred(*this, kit::text("F35", slogan(reward.country)), cx, 106);

    centred(*this, kit::text("F627", "加入奖励"), cx, 162);
    const double x = kit::place(*this, pictures_.image(GOLD), 50, 196, 6);
    kit::place(*this, kit::text("F35", std::to_string(reward.monet)), x, 202);
    const double x2 = kit::place(*this, pictures_.image(DIAMOND), 180, 196, 6);
    kit::place(*this, kit::text("F35", std::to_string(reward.vcion)), x2, 202);
    // Up to three pictures from the left; places with no known item stay empty.
    const double side = ITEM_SIDE * ITEM_SCALE;
    const double left = cx - ITEM_GAP - side / 2;
    for (size_t i = 0; i < std::min(items.size(), SHOWN_ITEMS); ++i) {
        kit::place(*this, shop_parts::icon(items[i], side), left + ITEM_GAP * static_cast<double>(i), 246);
    }
    centred(*this, kit::text("F627", "开启新系统"), cx, 340);
    centred(*this, kit::text("F683", "城战"), cx, 372);

    goBtn_ = kit::button("立即前往", "F8", BUTTON_W, BUTTON_H);
    kit::place(*this, goBtn_, cx - BUTTON_W / 2, PANEL_H - WELL_BOTTOM + (WELL_BOTTOM - BUTTON_H) / 2);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(5);
    show();
}

void GetRewardTip::go() {
    hide(CODE_GO);
}

void GetRewardTip::showOverHandler() {
    kit::onTap(*goBtn_, [this] { go(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void GetRewardTip::hideOverHandler(int code) {
    // Only the button leads on; an outside tap closes with another code.
    if (code == CODE_GO) CountryFightHandler::getInstance().sendGotoMap();
}

void GetRewardTip::onDispose() {
    HomeView::getInstance().isMoving = true;
    pictures_.dispose();
    if (goBtn_) std::exchange(goBtn_, nullptr)->dispose();
    items.clear();
    removeChildren();
    BasePopBoard::onDispose();
}
