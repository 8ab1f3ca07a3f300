/*
 * Shows the rewards of a summon as icons that appear one after another, with buttons to close or
 * buy again. setData opens the board, build creates the icons hidden, and showOverHandler starts
 * the reveal once the board stands. For each icon revealed advances revealIndex; a hero stops the
 * reveal and opens the hero board, whose OK calls showIcon to continue. update moves the reveal on
 * and keeps the buttons locked until the last reward is reached. The icons, their count marks and
 * data.reward share one order.
 */
#include "game/recruit/sommon_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/tween/scale_center_show_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/items/item_parts.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/show_hero_tip.h"
#include "game/recruit/supply_view.h"

namespace {
constexpr const char* AGAIN = "ui/game/icons/icon469.png";
constexpr const char* OK = "ui/game/icons/icon470.png";
constexpr const char* DIAMOND = "ui/game/icons/icon460.png";
constexpr const char* ITEM2 = "ui/game/icons/icon405.png";
constexpr const char* ITEM1 = "ui/game/icons/icon408.png";
constexpr const char* ITEM0 = "ui/game/icons/icon410.png";
constexpr const char* HEADINGS[] = {"购买25血清，赠送:", "购买250血清，赠送:", "购买2500血清，赠送:"};
constexpr double ICON_PITCH = 110, ROW_PITCH = 130, ICONS_Y = 80;

// The icon and count of the buy-again cost: 0 none, else the picture to show.
std::pair<const char*, std::string> againCost(int32_t supply, const SupplyRecord& r) {
    // Without stock this supply shows neither picture nor text, while the two others fall back to
    // a diamond price.
    if (supply == 0) return r.ItemnumN != 0 ? std::pair{ITEM0, std::to_string(r.ItemnumN)} : std::pair{nullptr, ""};
    if (supply == 1) {
        // Itemnum 3 gives the item picture with "3"; Itemnum 0 and needDiamon 280 give the diamond
        // with "280".
        return r.Itemnum != 0 ? std::pair{ITEM1, std::to_string(r.Itemnum)}
                              : std::pair{DIAMOND, std::to_string(r.needDiamon)};
    }
    return r.ItemnumX != 0 ? std::pair{ITEM2, std::to_string(r.ItemnumX)} : std::pair{DIAMOND, std::string("2500")};
}
}  // namespace

SommonTips& SommonTips::getInstance() {
    static Ref<SommonTips> instance = makeRef<SommonTips>();
    return *instance;
}

void SommonTips::setData(const SummonResult& record, int32_t supply) {
    data = record;
    type = supply;
    init();
}

void SommonTips::toInit() {
    id = SUPPLY_ID;
    addMaskBG(3);
    // OK stands for the whole group: only when it can't be had are the pictures listed anew.
    if (!pictures_.get(OK)) {
        pictures_.clear();
        for (const char* url : {AGAIN, OK, DIAMOND, ITEM2, ITEM1, ITEM0}) pictures_.add(url);
    }
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void SommonTips::build() {
    Ref<GBitmap> panel =
        GBitmap::getGBitmap(Util::getActionTopBG(static_cast<int>(BOARD_W), static_cast<int>(BOARD_H)));
    addChild(panel);
    // The clamp keeps the index within the three headings, whatever type holds.
    kit::centredAt(*this, "F132", HEADINGS[std::clamp(type, 0, 2)], BOARD_W / 2, 24);
    TextFormat* label = FormatConfig::table().get("F121");
    againBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    againBtn_->init2(pictures_.get(AGAIN), "再次购买", label);
    againBtn_->setPosition(BOARD_W / 2 - againBtn_->faceWidth() - 30, BOARD_H - 70);
    okBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    okBtn_->init2(pictures_.get(OK), kit::lanText("STR1019"), label);
    okBtn_->setPosition(BOARD_W / 2 + 30, BOARD_H - 70);
    addChild(againBtn_);
    addChild(okBtn_);
    // Needs the buy-again button in its final place, since the cost is positioned from its x and
    // y.
    setSpend();
    const size_t count = data.reward.size();
    for (size_t i = 0; i < count; ++i) {
        const SummonReward& r = data.reward[i];
        Ref<GSprite> icon = CorePool::getInstance().getInstanceFromPool<GSprite>();
        // The offset puts the middle of the picture at the sprite's origin, so that scaling grows
        // it from the centre.
        item_parts::icon(r.reward.imageID, -43, -43, *icon);
        double x = 0, y = 0;
        if (count == 1) {
            x = BOARD_W / 2;
            y = ICONS_Y + 80;
        } else {
            // Five to a row, with column 2 in the middle. Icon 7 is row 1, column 2: x = BOARD_W /
            // 2, y = 80 + 50 + 130 = 260.
            const size_t row = i / 5, column = i % 5;
            x = BOARD_W / 2 + (static_cast<double>(column) - 2) * ICON_PITCH;
            y = ICONS_Y + 50 + row * ROW_PITCH;
        }
        icon->setPosition(x, y);
        auto marks = makeRef<display::Container>();
        Ref<GBitmap> badge = kit::pictureAt(*marks, Frames::getInstance().getCountImg(), -43, 24);
        Ref<GTextField> num = kit::textAt(*marks, "F117", std::to_string(r.reward.num), 0, 26);
        // Centres the number on its badge, which has to wait until the text has its width.
        num->setX(badge->x() + (badge->width() - num->width()) / 2);
        kit::pictureAt(*marks, Frames::getInstance().getIconLV(), -43, -43);
        std::vector<Ref<GBitmap>> cells;
        auto digit = CorePool::getInstance().getInstanceFromPool<GSprite>();
        Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13, "1", digit, cells);
        digit->setPosition(-13, -41);
        marks->addChild(digit);
        // The marks are children of the icon but hidden on their own, so they stay away while the
        // icons pop up; endStep shows them all together.
        marks->setVisible(false);
        icon->addChild(marks);
        icon->setVisible(false);
        addChild(icon);
        icons_.push_back(icon);
        counts_.push_back(marks);
    }
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
    addToLayer(3);
    show();
}

// Called by build and by the handler for each new recruitment view. It removes the old cost first,
// so repeated calls don't stack pictures, and does nothing before the buttons exist.
void SommonTips::setSpend() {
    if (!againBtn_) return;
    if (costIcon_) costIcon_->removeFromParent();
    if (costText_) costText_->removeFromParent();
    costIcon_ = nullptr;
    costText_ = nullptr;
    auto [picture, count] = againCost(type, SupplyView::getInstance().data);
    // Room for a four-digit price before the button.
    const double x = againBtn_->x() - 100, y = againBtn_->y() + 6;
    if (picture) costIcon_ = kit::pictureAt(*this, pictures_.get(picture), x, y);
    costText_ = kit::textAt(*this, "F117", count, x + 40, y + 4);
}

void SommonTips::showOverHandler() {
    kit::onTap(*okBtn_, [this] { tapOK(); });
    kit::onTap(*againBtn_, [this] { tapAgain(); });
    initLoadOver();
    // An empty result has nothing to reveal; update then frees the buttons at once.
    if (icons_.empty()) return;
    reveal_ = CorePool::getInstance().getInstanceFromPool<ScaleCenterShowController>();
    for (const Ref<GSprite>& icon : icons_) reveal_->addDisplay(icon);
    // Two callbacks drive the board: endStep shows the count marks, and revealed steps to the next
    // reward.
    reveal_->startShow(
        3, 1, revealTime(type), [this] { endStep(); }, true, [this] { revealed(); });
}

void SommonTips::revealed() {
    // Starts at -1, so the first call leads to reward 0. The range check below guards the access
    // to data.reward.
    ++revealIndex;
    if (revealIndex < 0 || static_cast<size_t>(revealIndex) >= data.reward.size()) return;
    const SummonReward& r = data.reward[revealIndex];
    if (!r.isHero) return;
    // update advances the reveal only while running is set, so the next icons wait until the hero
    // board is closed.
    running = false;
    ShowHeroTip::getInstance().setData(ShownHero::of(r), type, false);
}

void SommonTips::endStep() {
    countsShown_ = true;
    for (const Ref<display::Container>& marks : counts_) marks->setVisible(true);
}

void SommonTips::showIcon() {
    running = true;
}

void SommonTips::update() {
    BasePopBoard::update();
    if (!okBtn_) return;
    if (running) {
        okBtn_->setTouchable(false);
        againBtn_->setTouchable(false);
        // May call revealed and raise revealIndex, so the check below can free the buttons in the
        // same frame.
        if (reveal_) reveal_->update();
    }
    // From the last reward's reveal on, whatever the count, and at once when there is none.
    const int32_t last = static_cast<int32_t>(data.reward.size()) - 1;
    // Comes after the lock so that it wins: with 10 rewards the buttons open at revealIndex 9,
    // even if running is still set.
    if (last < 0 || revealIndex >= last) {
        okBtn_->setTouchable(true);
        againBtn_->setTouchable(true);
    }
}

void SommonTips::tapOK() {
    hide();
    HuanLingHandler::getInstance().sendOpenZJHL();
}

void SommonTips::tapAgain() {
    const int32_t supply = type;
    dispose();
    HuanLingHandler& handler = HuanLingHandler::getInstance();
    handler.sendOpenZJHL();
    handler.sendItemTravel(supply);
}

void SommonTips::onDispose() {
    pictures_.dispose();
    // The reveal goes before the icons, which it was given to display.
    Util::disposeObject(reveal_);
    reveal_ = nullptr;
    okBtn_ = againBtn_ = nullptr;
    costIcon_ = nullptr;
    costText_ = nullptr;
    Util::disposeVec(icons_);
    counts_.clear();
    removeChildren();
    // The instance is used again, so the next reveal must begin before the first reward and
    // running. data stays, as the hero board still reads its size.
    revealIndex = -1;
    running = true;
    countsShown_ = false;
    BasePopBoard::onDispose();
}
