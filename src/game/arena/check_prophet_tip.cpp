/*
 * Shows a player's prophet on a pop board that exists once and is reused. toInit loads the button
 * picture, its callback runs build, which lays out the data and shows the board, and
 * showOverHandler then makes the button close it. onDispose undoes a showing, so that the next one
 * starts from an empty board.
 */
#include "game/arena/check_prophet_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string BUTTON = "ui/game/icons/icon27.png";
constexpr double LEFT = 40, PROPERTY_W = 120, SLOT_PITCH = 64, SLOT_SIDE = 48;
}  // namespace

CheckProphetTip& CheckProphetTip::getInstance() {
    static Ref<CheckProphetTip> instance = makeRef<CheckProphetTip>();
    return *instance;
}

void CheckProphetTip::toInit() {
    addMaskBG(3);
    plain_.load({BUTTON}, "", [this] {
        // The board may have been closed while the picture was loading; then nothing is built.
        if (isOpen()) build();
    });
}

void CheckProphetTip::build() {
    // Without data an empty value is shown, with zero powers and no properties, instead of
    // failing.
    const ProphetLookUp p = data.value_or(ProphetLookUp{});
    kit::boardFrame(*this, PANEL_W, PANEL_H, "先知", false);
    kit::place(*this, shop_parts::icon(p.fighterImage, 87), LEFT, 56);
    kit::place(*this, kit::text("F4", "对方战斗力 " + std::to_string(p.fightPower)), LEFT + 110, 66);
    kit::place(*this, kit::text("F4", "我方战斗力 " + std::to_string(p.selfPower)), LEFT + 110, 104);
    double y = 160;
    for (size_t i = 0; i < p.property.size(); ++i) {
        const double x = LEFT + PROPERTY_W * static_cast<double>(i % 4);
        // A new row starts at every fourth property but not at the first: index 5 lands in column
        // 1 at x 160, with y at 190.
        if (i > 0 && i % 4 == 0) y += 30;
        kit::place(*this, kit::text("F4", p.property[i].name + " " + std::to_string(p.property[i].plusvalue)), x, y);
    }
    y += 44;
    // The war line, then the pendants and the halos that are set, each with its level.
    struct Shown {
        int32_t imageID, lv;
    };
    // Unset places are left out, so the icons close up without gaps. All set, they make 1 + 6 + 3
    // = 10.
    std::vector<Shown> slots;
    if (p.warline.warlineID != 0) slots.push_back({p.warline.warlineImageId, p.warline.warlineLV});
    for (const Pendant& s : p.pendant) {
        if (s.pendantID > 0) slots.push_back({s.pendantImageID, s.pendantLV});
    }
    for (const Halo& s : p.halo) {
        if (s.haloID > 0) slots.push_back({s.haloImageID, s.haloLV});
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        // Seven to a row: slot 7 starts the second row, at x 40 and 80 lower.
        const double x = LEFT + SLOT_PITCH * static_cast<double>(i % 7);
        const double top = y + 80 * static_cast<double>(i / 7);
        kit::place(*this, shop_parts::icon(slots[i].imageID, SLOT_SIDE), x, top);
        kit::place(*this, kit::text("F4", "LV" + std::to_string(slots[i].lv)), x + 4, top + SLOT_SIDE + 2);
    }
    okBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    okBtn_->init2(plain_.get(BUTTON), "确定", FormatConfig::table().get("F8"));
    // The width is asked for after init2 has given the button its picture.
    kit::place(*this, okBtn_, (PANEL_W - okBtn_->faceWidth()) / 2, PANEL_H - 62);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void CheckProphetTip::showOverHandler() {
    initLoadOver();
    // Needs the button made in build, so it must not run earlier.
    kit::onTap(*okBtn_, [this] { hide(); });
}

void CheckProphetTip::onDispose() {
    plain_.dispose();
    if (okBtn_) okBtn_->dispose();
    // Cleared so that a later disposal does not dispose the same button again.
    okBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
