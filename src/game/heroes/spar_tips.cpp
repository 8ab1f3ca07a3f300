/*
 * Shows the four crystal slots of the hero held by HeroUIView and acts on taps. setSimpleContent
 * takes the table of slot rules and rebuilds the list; buildRows draws each slot as filled, open
 * or locked, and tapSlot works out the same state again when a slot is tapped. Both rely on
 * hero_rules::sparSlotState, so picture and behaviour agree. A tap on an open slot leads to
 * ClothesTip, which gets its position, hero and label before it is opened or reloaded.
 */
#include "game/heroes/spar_tips.h"

#include <cmath>

#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "game/data/data_config.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/hero_value_tip.h"
#include "game/heroes/value_name_config.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"

namespace {
constexpr double ROW = 120, CELL = 80, HINT_H = 40;
}  // namespace

SparTips& SparTips::getInstance() {
    static Ref<SparTips> instance = makeRef<SparTips>();
    return *instance;
}

void SparTips::setSimpleContent(const SparList& table) {
    // The panel must be initialised first: a table that arrives earlier is ignored, not kept for
    // later.
    if (initState == NO_INIT) return;
    data = table;
    rebuild();
}

void SparTips::update() {
    HeroSidePanel::update();
    pulse_ += 0.2;
    // The open slots share one phase and so beat together, between 0.9 and 1.1 of their size.
    for (const Ref<display::Container>& cell : pulses_) cell->setScale(1 + 0.1 * std::sin(pulse_));
}

void SparTips::onDispose() {
    pulses_.clear();
    cells_.clear();
    hint_ = nullptr;
    HeroSidePanel::onDispose();
}

void SparTips::buildRows(display::Container& content) {
    // The lists are emptied before anything else, so update never scales cells of an earlier
    // build, even when there is no hero to show.
    pulses_.clear();
    cells_.clear();
    Ref<HeroRecord> hero = HeroUIView::getInstance().data;
    if (!hero) return;
    for (int k = 0; k < 4; ++k) {
        auto row = makeRef<display::Container>();
        // Rows start at 8, 128, 248 and 368; the backing is 6 shorter than the pitch, which leaves
        // a gap between them.
        row->setPosition(8, 8 + k * ROW);
        auto backing = kit::pictureAt(*row, picture(SPAR_CELL), 0, 0);
        backing->setWidth(W - 16);
        backing->setHeight(ROW - 6);
        // A table with fewer than four rules still gives four rows, the rest with a default rule.
        const SparInfo rule =
            static_cast<size_t>(k) < data.spar.size() ? data.spar[static_cast<size_t>(k)] : SparInfo{};
        const hero_rules::SparSlot state = hero_rules::sparSlotState(*hero, rule, k);
        // The crystals occupy entries 6 to 9 of the hero's equipment, so slot 2 reads entry 8.
        const int32_t code = hero->equItemID[static_cast<size_t>(6 + k)].code;
        auto cell = makeRef<display::Container>();
        Ref<GBitmap> face;
        if (state == hero_rules::SparSlot::Filled) {
            const TemplateData* crystal = DataConfig::getItemData(code);
            face = item_parts::icon(crystal ? crystal->imageID : 0, -CELL / 2, -CELL / 2, *cell);
            face->setWidth(CELL);
            face->setHeight(CELL);
        } else {
            const bool locked = state == hero_rules::SparSlot::Locked;
            face = kit::pictureAt(*cell, picture(locked ? SPAR_LOCKED : SPAR_OPEN), -CELL / 2, -CELL / 2);
            // An open slot invites with a pulse.
            if (!locked) pulses_.push_back(cell);
        }
        face->setTouchable(true);
        // The cell's origin is the middle of the icon, at (50, 54) in the row, so that the pulse
        // grows it evenly. An 80 wide icon ends at x 90, clear of the texts at 100.
        cell->setPosition(10 + CELL / 2, 14 + CELL / 2);
        row->addChild(cell);
        kit::onTap(*cell, [this, k] { tapSlot(k); });
        cells_.push_back(cell);
        if (state == hero_rules::SparSlot::Filled) {
            const EquipData* item = asEquipData(DataConfig::getItemData(code));
            // Without equipment data for the code, the number itself stands as the name and no
            // attributes follow.
            kit::textAt(*row, "F200", item ? item->name : std::to_string(code), 100, 10);
            double y = 36;
            if (item) {
                for (const EquipAttribute& a : item->equip) {
                    // No percentages on this board.
                    const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value, true);
                    auto name = kit::textAt(*row, "F118", line.name, 100, y);
                    kit::textAt(*row, "F208", line.rest, 100 + name->width(), y);
                    y += 20;
                }
            }
        } else if (state == hero_rules::SparSlot::Locked) {
            auto name = kit::textAt(*row, "F200", rule.name, 100, 10);
            kit::textAt(*row, "F201", "(未开)", 100 + name->width(), 10);
            // Only one unmet need is shown, quality first. The stars appear once the hero's
            // quality is high enough.
            if (hero_rules::sparHeroQuality(*hero) < rule.quality) {
                kit::textAt(*row, "F629", "英雄达到" + hero_rules::qualityWord(rule.quality) + "开启", 100, 40);
            } else {
                kit::textAt(*row, "F629", "需要达到星级", 100, 40);
                // The first five stars from the hero atlas, the rest the shared star.
                for (int i = 0; i < rule.star; ++i) {
                    // For a rule of 7 stars, five hero stars stand at x 100 to 196 and two shared
                    // ones at 220 and 244.
                    const Ref<GTexture> star = i < 5 ? picture(HERO_STAR) : Frames::getInstance().getStar();
                    kit::pictureAt(*row, star, 100 + i * 24, 66);
                }
            }
        } else {
            kit::textAt(*row, "F200", rule.name, 100, 10);
            kit::textAt(*row, "F118", "尚未装备对应晶石", 100, 40);
        }
        content.addChild(row);
    }
}

display::Rect SparTips::listArea() const {
    // The list ends 40 above the panel's bottom, which keeps that strip free for the hint from
    // buildFixed.
    return {0, 0, W, H - HINT_H};
}

void SparTips::buildFixed() {
    // The hint stays under the rows whatever the list's scroll, at the right, clear of the top bar's corner buttons.
    if (hint_) hint_->removeFromParent();
    hint_ = makeRef<display::Container>();
    hint_->setTouchable(false);
    hero_parts::plate(*hint_, 8, H - HINT_H + 2, W - 16, HINT_H - 8);
    auto text = kit::textAt(*hint_, "F10", "要装晶石需要先开脑洞哦！", 0, H - HINT_H + 8);
    // The text is placed by its measured width, so its right edge stays 20 from the panel's edge
    // whatever the wording.
    text->setX(W - text->width() - 20);
    addChild(hint_);
}

// The hero and the state are read at the time of the tap, since either may have changed after the
// rows were built.
void SparTips::tapSlot(int k) {
    Ref<HeroRecord> hero = HeroUIView::getInstance().data;
    if (!hero || k < 0 || k > 3) return;
    ClothesTip& chooser = ClothesTip::getInstance();
    chooser.equipType = 1;
    const SparInfo rule = static_cast<size_t>(k) < data.spar.size() ? data.spar[static_cast<size_t>(k)] : SparInfo{};
    switch (hero_rules::sparSlotState(*hero, rule, k)) {
        case hero_rules::SparSlot::Filled:
            // The chooser numbers the crystal slots 20 to 23, while the hero's equipment has them
            // at 6 to 9: slot 2 is position 22 there and entry 8 here.
            chooser.posID = 20 + k;
            chooser.gameID = hero->gameID;
            DataConfig::getEquipByCode(hero->equItemID[static_cast<size_t>(6 + k)].code);
            if (HeroValueTip::getInstance().isOpen()) HeroValueTip::getInstance().close();
            if (HeroSkillTip::getInstance().isOpen()) HeroSkillTip::getInstance().close();
            if (chooser.isOpen()) chooser.close();
            close();
            break;
        case hero_rules::SparSlot::Open:
            if (hero_rules::slotCandidates(20 + k).empty()) {
                if (chooser.isOpen()) chooser.close();
                if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
                SystemPrompt::getInstance().addOneMessage("没有合适位置的晶石", 1, false);
                // This leaves the switch only, so the buttons are still refreshed below.
                break;
            }
            chooser.posID = 20 + k;
            chooser.gameID = hero->gameID;
            chooser.functionTxt = "装备";
            // On a first opening the other panels and this one are closed before the chooser
            // appears. A chooser already open just loads the new slot, and this panel stays.
            if (chooser.initState == 0) {
                if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
                if (HeroValueTip::getInstance().isOpen()) HeroValueTip::getInstance().close();
                if (HeroSkillTip::getInstance().isOpen()) HeroSkillTip::getInstance().close();
                close();
                chooser.initData();
            } else {
                chooser.loadCur();
            }
            break;
        case hero_rules::SparSlot::Locked:
            break;
    }
    // Every tap that gets past the first check ends here, even on a locked slot, so HeroUIView's
    // buttons follow whatever panels were opened or closed.
    HeroUIView::getInstance().setBtnState();
}
