#include "game/heroes/hero_value_tip.h"

#include <cmath>

#include "framework/screens/board_kit.h"
#include "game/data/description_text.h"
#include "game/heroes/hero_parts.h"

HeroValueTip& HeroValueTip::getInstance() {
    static Ref<HeroValueTip> instance = makeRef<HeroValueTip>();
    return *instance;
}

void HeroValueTip::initData(const Ref<HeroRecord>& hero) {
    if (initState != NO_INIT) return;
    initState = INITED;
    data = hero;
    toInit();
}

void HeroValueTip::setValue(const Ref<HeroRecord>& hero) {
    if (initState == NO_INIT) return;
    data = hero;
    rebuild();
}

// The description stands fixed in the upper box; the seventeen rows scroll in the lower one, 94 points more than it
// shows, so that the arrow's one push brings the last rows in.
namespace {
constexpr double ABOUT_TOP = 14, ABOUT_H = 108, ROWS_TOP = 130, ROWS_H = 310, ROWS_CONTENT_H = 404;
constexpr double ROWS_INSET = 12, ARROW_HIDE_AT = 80;
}  // namespace

display::Rect HeroValueTip::listArea() const {
    return {ROWS_INSET, ROWS_TOP, W - 2 * ROWS_INSET, ROWS_H};
}

double HeroValueTip::contentHeight() const {
    return ROWS_CONTENT_H;
}

void HeroValueTip::buildFixed() {
    if (about_) about_->removeFromParent();
    about_ = makeRef<display::Container>();
    about_->setTouchable(false);
    hero_parts::plate(*about_, ROWS_INSET, ABOUT_TOP, W - 2 * ROWS_INSET, ABOUT_H);
    kit::pictureAt(*about_, picture(HERO_TITLE), INSET, ABOUT_TOP + 6);
    if (data) {
        auto about = kit::text("F118", description_text::lineBreaks(data->descrip), 267);
        about->setPosition(INSET + 5, ABOUT_TOP + 46);
        about_->addChild(about);
    }
    addChild(about_);
}

void HeroValueTip::showOverHandler() {
    // The arrow under the rows brings the last ones into view.
    arrow_ = makeRef<display::Container>();
    auto face = kit::pictureAt(*arrow_, picture(HERO_ARROW), 0, 0);
    face->setTouchable(true);
    face->setRotation(-90);  // degrees: the left arrow turned to point down
    face->setY(face->width());
    arrow_->setScale(0.75);
    arrow_->setPosition((W - face->height() * 0.75) / 2, ROWS_TOP + ROWS_H + 6);
    addChild(arrow_);
    kit::onTap(*arrow_, [this] {
        if (list_) list_->moveContentYBySpeed(-30);
    });
    HeroSidePanel::showOverHandler();
}

void HeroValueTip::update() {
    HeroSidePanel::update();
    if (!arrow_ || !content_) return;
    arrowPulse_ += 0.1;
    arrow_->setAlpha(0.5 + 0.2 * std::sin(arrowPulse_));
    arrow_->setVisible(content_->y() > -ARROW_HIDE_AT);
}

void HeroValueTip::onDispose() {
    arrow_ = nullptr;
    about_ = nullptr;
    HeroSidePanel::onDispose();
}

void HeroValueTip::buildRows(display::Container& content) {
    // One plate behind the first four rows, one behind the other thirteen, each with a margin above and below.
    constexpr double PAD = 6, FIRST_PLATE_H = 4 * LINE + 2 * PAD, GAP = 4;
    hero_parts::plate(content, 0, 0, W - 2 * ROWS_INSET, FIRST_PLATE_H);
    hero_parts::plate(content, 0, FIRST_PLATE_H + GAP, W - 2 * ROWS_INSET, ROWS_CONTENT_H - FIRST_PLATE_H - GAP);
    static const HeroFigures none;
    const HeroFigures& own = heroData ? *heroData : none;
    const HeroFigures& bonus = clothesData ? *clothesData : none;
    double y = PAD;
    for (size_t i = 0; i < FIGURE_ROWS.size(); ++i) {
        const FigureRowText row = figureRowText(FIGURE_ROWS[i], own, bonus);
        auto label = kit::textAt(content, i < 4 ? "F207" : "F123", row.text.substr(0, row.labelEnd), 12, y);
        auto figure = kit::textAt(content, "F127", row.text.substr(row.labelEnd, row.ownEnd - row.labelEnd),
                                  label->x() + label->width(), y);
        if (row.ownEnd < row.text.size()) {
            kit::textAt(content, "F125", row.text.substr(row.ownEnd), figure->x() + figure->width(), y);
        }
        y += LINE;
        if (i == 3) y += PAD + GAP + PAD;
    }
}
