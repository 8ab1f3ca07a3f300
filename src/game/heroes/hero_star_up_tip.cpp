/*
 * Shows a hero's icon and star row before and after a star-up, with the old and new figures listed
 * below. toInit loads the four pictures and build draws the whole board from heroData once they
 * are there. heroData therefore has to be filled before the pictures arrive; its starUP is the
 * count before the rise, and the second side adds one. The close button answers only after the
 * board has finished showing.
 */
#include "game/heroes/hero_star_up_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/items/item_parts.h"

namespace {
constexpr const char* STAR_CLOSE = "ui/game/icons/icon458.png";
constexpr const char* STAR_ARROW = "ui/game/icons/icon480.png";
constexpr const char* RAISED_STAR = "ui/game/icons/icon3.png";
constexpr const char* PLAIN_STAR = "ui/game/icons/icon12.png";
constexpr double STAR_W = 300, STAR_H = 332, STAR_ICON = 80, STAR_STEP = 23, STAR_SIZE = 21;
}  // namespace

HeroStarUPTip& HeroStarUPTip::getInstance() {
    static Ref<HeroStarUPTip> instance = makeRef<HeroStarUPTip>();
    return *instance;
}

// A second call while the board is up is ignored, so it does not redraw with changed data.
void HeroStarUPTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void HeroStarUPTip::toInit() {
    addMaskBG(4);
    pictures_.clear();
    for (const char* url : {STAR_CLOSE, STAR_ARROW, RAISED_STAR, PLAIN_STAR}) pictures_.add(url);
    pictures_.start(guarded(Handle<HeroStarUPTip>(this), [](HeroStarUPTip& board) {
        if (board.isOpen()) board.build();
    }));
}

void HeroStarUPTip::build() {
    closeBtn_ = kit::boardFrame(*this, STAR_W, STAR_H, "", true, pictures_.get(STAR_CLOSE)).closeBtn;
    inner_ = hero_parts::plate(*this, 15, 55, STAR_W - 30, STAR_H - 70);
    auto title = kit::label("F61", "进化");
    title->setTouchable(false);
    title->setPosition((STAR_W - title->width()) / 2, 14);
    addChild(title);
    // The hero before and after, each with its star row centred under the icon: up to five stars 23 points apart,
    // drawn a little smaller than their picture so that neighbours do not overlap and a row of five fits its half.
    starRows_.clear();
    auto side = [&](double centreX, int stars) {
        auto icon = item_parts::icon(heroData.imageID, centreX - STAR_ICON / 2, 66, *this);
        icon->setWidth(STAR_ICON);
        icon->setHeight(STAR_ICON);
        const int shown = std::min(stars, 5);
        // The stars above five replace plain ones from the left: 7 stars give 5 shown, 2 of them
        // raised, and 10 or more give 5 raised.
        const int raised = stars <= 5 ? 0 : std::min(stars - 5, 5);
        // The row is one step per gap plus the last star's width. Five stars take 23 * 4 + 21 =
        // 113 points, so around the left centre of 80 the row starts at 23.5.
        const double left = centreX - (STAR_STEP * (shown - 1) + STAR_SIZE) / 2;
        for (int i = 0; i < shown; ++i) {
            auto star = kit::pictureAt(*this, pictures_.get(i < raised ? RAISED_STAR : PLAIN_STAR),
                                       left + STAR_STEP * i, 66 + STAR_ICON + 4);
            star->setWidth(STAR_SIZE);
            star->setHeight(STAR_SIZE);
            star->setTouchable(false);
            starRows_.push_back(star);
        }
    };
    side(STAR_W / 4 + 5, heroData.starUP);
    side(STAR_W * 3 / 4 - 5, heroData.starUP + 1);
    auto arrow = kit::pictureAt(*this, pictures_.get(STAR_ARROW), 0, 0);
    arrow->setScale(1.5);
    arrow->setRotation(90);  // degrees: a quarter turn clockwise
    // Turned about its top left corner, the picture reaches left and down from its position. Half
    // its height is therefore added to x and half its width taken from y, which puts it midway
    // between the icons.
    arrow->setPosition(STAR_W / 2 + arrow->height() / 2, 66 + STAR_ICON / 2 - arrow->width() / 2);
    double y = 190;
    for (const StarUpRecord::Growth& g : heroData.data) {
        const std::string label = hero_rules::growthLabel(g.type) + ": ";
        auto name = kit::textAt(*this, "F203", label, 40, y);
        // The name, the old figure and the new one are separate texts in different styles, each
        // placed where the one before it ends, so a longer label pushes the figures to the right.
        auto old = kit::textAt(*this, "F617", std::to_string(g.oldVale) + " → ", 40 + name->width(), y);
        kit::textAt(*this, "F612", std::to_string(g.newVale), old->x() + old->width(), y);
        y += 25;
    }
    setPosition(AppConfig::AppHALFW - STAR_W / 2, AppConfig::AppHALFH - STAR_H / 2);
    addToLayer(4);
    show();
}

void HeroStarUPTip::showOverHandler() {
    // closeBtn_ exists only after build, and this handler runs after build's show().
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

void HeroStarUPTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = nullptr;
    inner_ = nullptr;
    starRows_.clear();
    removeChildren();
    BasePopBoard::onDispose();
}
