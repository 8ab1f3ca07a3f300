/*
 * Lists the badge candidates as cards on a side panel and sends the chosen one for the slot in
 * posID. initData opens the panel with a fresh list and loadCur redraws an open one; both fill
 * items first, because buildRows draws from it and gives each button an index into it. posID is
 * read at the tap, not when the cards are built.
 */
#include "game/heroes/badge_tip.h"

#include <algorithm>

#include "framework/screens/board_kit.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/value_name_config.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/items/item_parts.h"

namespace {
constexpr const char* BADGE_CARD = "ui/game/icons/icon1_petTip.png";
}  // namespace

BadgeTip& BadgeTip::getInstance() {
    static Ref<BadgeTip> instance = makeRef<BadgeTip>();
    return *instance;
}

void BadgeTip::initData() {
    // A panel already initialised is left alone; loadCur is the way to refresh it.
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void BadgeTip::toInit() {
    items = hero_rules::badgeCandidates();
    open();
}

void BadgeTip::loadCur() {
    if (initState == NO_INIT) return;
    items = hero_rules::badgeCandidates();
    rebuild();
}

void BadgeTip::buildRows(display::Container& content) {
    // The texts over the list stand on a plate of their own, as the line-up chooser's header does.
    hero_parts::plate(content, 8, 4, W - 16, 32);
    if (items.empty()) {
        kit::textAt(content, "F119", "没有可装备的徽章", INSET, 6);
        return;
    }
    kit::textAt(content, "F203", "不可装备重复的徽章", INSET, 8);
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        // Cards 245 points high on a 250-point pitch leave a 5-point gap, and the first starts at
        // 38, below the header plate; the third starts at 538.
        row->setPosition(8, 38 + static_cast<double>(i) * 250);
        auto card = kit::pictureAt(*row, picture(BADGE_CARD), 0, 0);
        card->setWidth(278);
        card->setHeight(245);
        auto icon = item_parts::icon(item.imageID, 10, 10, *row);
        icon->setWidth(PORTRAIT - 6);
        icon->setHeight(PORTRAIT - 6);
        kit::textAt(*row, "F200", item.name, 90, 10);
        double y = 40;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            auto name = kit::textAt(*row, "F118", line.name, 90, y);
            // The value begins where the measured name ends, so the name has to be placed first.
            kit::textAt(*row, "F208", line.rest, 90 + name->width(), y);
            y += LINE;
        }
        // With no attribute lines y is still 40; raising it to 90 puts the skill name at 94, level
        // with a card that has few lines.
        y = std::max(y, 90.0);
        kit::textAt(*row, "F206", item.skillName, 10, y + 4);
        descrip(*row, item.skillDescrip, 10, y + 30, 267);
        // The button is centred in the 278-point card and its lower edge stays 10 points above the
        // card's.
        addListButton(*row, functionTxt, (278 - hero_parts::ROW_BUTTON_W) / 2, 245 - hero_parts::ROW_BUTTON_H - 10,
                      true, [this, i] { pick(i); });
        content.addChild(row);
    }
}

void BadgeTip::pick(size_t row) {
    // The index was captured when the card was built, so it is checked against the list as it is
    // now.
    if (row >= items.size()) return;
    XianZhiHandler::getInstance().sendGuangZhuang(items[row]->gameID, posID);
}
