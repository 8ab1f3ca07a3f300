#include "game/events/double_bonus.h"

#include "framework/screens/board_kit.h"
#include "framework/widgets/g_text_field.h"
#include "game/events/splendid_activities_tip.h"

namespace {
constexpr double BANNER_DX = 4, BANNER_DY = 4, TEXT_Y = 280;
}  // namespace

DoubleBonus& DoubleBonus::getInstance() {
    static DoubleBonus instance;
    return instance;
}

void DoubleBonus::init(SplendidActivitiesTip& container) {
    dispose();
    container_ = &container;
    pictures_.load({BANNER}, "", [this] { build(); });
}

void DoubleBonus::build() {
    if (!container_) return;
    const display::Rect area = SplendidActivitiesTip::CONTENT;
    banner_ = pieces_.keep(pictures_.image(BANNER));
    banner_->setPosition(area.x + BANNER_DX, area.y + BANNER_DY);
    container_->addChild(banner_);
    // Shown as sent: only its own newlines and the width break it; "$" stays a character here.
    text_ = pieces_.keep(kit::text("F12", container_->showDouble, static_cast<int>(TEXT_W)));
    text_->setPosition(area.x + (area.width - TEXT_W) / 2, area.y + TEXT_Y);
    container_->addChild(text_);
}

void DoubleBonus::dispose() {
    // The banner's file stays cached for the next showing.
    pictures_.dispose();
    pieces_.dispose();
    banner_ = nullptr;
    text_ = nullptr;
    container_ = nullptr;
}
