/*
 * Shows a pop-up with the best rank, the current rank, the rise between them and the diamonds
 * granted, beside a slowly turning glow. toInit starts two picture loads, and the second answer
 * runs build, which reads data, lays out the lines and shows the board. showOverHandler needs the
 * button that build made. onDispose gives up the pictures and widgets but leaves data as it is.
 */
#include "game/arena/pvp_extrareward.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/arena/hight_ladder_ui_view.h"

namespace {
const std::string BUTTON = "ui/game/icons/icon27.png";
const std::string DIGITS = "ui/game/icons/icon84_highladder.png";
const std::string UP = "ui/game/icons/icon514.png";
const std::string GLOW = "ui/game/icons/icon76.png";
const std::string DIAMOND = "ui/game/icons/icon232.png";
constexpr int DIGIT_CELL = 24;
constexpr double LEFT = 50, FIRST_Y = 90, LINE_STEP = 50, GLOW_STEP_DEGREES = 2;
}  // namespace

PVPExtrareward& PVPExtrareward::getInstance() {
    static Ref<PVPExtrareward> instance = makeRef<PVPExtrareward>();
    return *instance;
}

void PVPExtrareward::toInit() {
    addMaskBG(3);
    // Zeroed before the loads start, so that an answer arriving at once is still counted.
    answered_ = 0;
    auto done = [this] {
        // Both loads share this callback, in whatever order they answer; a board closed meanwhile
        // is not built.
        if (++answered_ == 2 && isOpen()) build();
    };
    atlas_.load({DIGITS}, HightLadderUIView::ATLAS, done, false);
    plain_.load({BUTTON, UP, GLOW, DIAMOND}, "", done);
}

void PVPExtrareward::build() {
    const PVPExtrarewardData record = data.value_or(PVPExtrarewardData{});
    glow_ = plain_.image(GLOW);
    // The pivot moves to the middle so that update turns the picture in place.
    glow_->setPivot(glow_->width() / 2, glow_->height() / 2);
    kit::place(*this, glow_, PANEL_W / 2, 0);
    kit::boardFrame(*this, PANEL_W, PANEL_H, "历史最高", false);
    // Each number keeps its own pictures: drawing one releases the pictures held in its list.
    auto number = [this](int32_t value, std::vector<Ref<GBitmap>>& pictures) {
        auto box = makeRef<display::Container>();
        Util::getImgNumbers(atlas_.get(DIGITS), DIGIT_CELL, std::to_string(value), box, pictures);
        return box;
    };
    double y = FIRST_Y;
    double x = kit::place(*this, kit::text("F614", "历史最高排名 "), LEFT, y, 4);
    kit::place(*this, number(record.maxRank, maxDigits_), x, y - 4);
    y += LINE_STEP;
    x = kit::place(*this, kit::text("F615", "当前排名 "), LEFT, y, 4);
    x = kit::place(*this, number(record.newRank, newDigits_), x, y - 4, 8);
    // A smaller rank is the better one, so the rise is old minus new: from 120 to 95 it reads 25.
    Ref<GTextField> rise = kit::text("F613", "(   " + std::to_string(record.maxRank - record.newRank) + ")");
    kit::place(*this, rise, x, y);
    // The mark fills the blank after the parenthesis, scaled down so that it leaves the figure clear.
    const double from = kit::text("F613", "(")->textWidth(), to = kit::text("F613", "(   ")->textWidth();
    Ref<GBitmap> up = plain_.image(UP);
    // A picture 24 wide over a gap of 12 is halved; one that already fits keeps its size.
    const double scale = std::min(1.0, (to - from) / up->width());
    up->setScale(scale);
    kit::place(*this, up, x + from, y + (rise->textHeight() - up->height()) / 2);
    y += LINE_STEP;
    x = kit::place(*this, kit::text("F614", "获得奖励 "), LEFT, y, 4);
    x = kit::place(*this, plain_.image(DIAMOND), x, y - 6, 4);
    kit::place(*this, kit::text("F614", std::to_string(record.coin)), x, y);
    okBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    okBtn_->init2(plain_.get(BUTTON), "确定", FormatConfig::table().get("F8"));
    kit::place(*this, okBtn_, (PANEL_W - okBtn_->faceWidth()) / 2, PANEL_H - 70);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void PVPExtrareward::showOverHandler() {
    initLoadOver();
    kit::onTap(*okBtn_, [this] { hide(); });
}

void PVPExtrareward::update() {
    BasePopBoard::update();
    // Two degrees a call make a full turn in 180 calls; before build and after the close there is
    // no glow to turn.
    if (glow_) glow_->setRotation(glow_->getRotation() + GLOW_STEP_DEGREES);
}

void PVPExtrareward::onDispose() {
    atlas_.dispose();
    plain_.dispose();
    Util::disposeVec(maxDigits_);
    Util::disposeVec(newDigits_);
    // A board closed before both loads answered has no button yet.
    if (okBtn_) okBtn_->dispose();
    okBtn_ = nullptr;
    glow_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
