/*
 * Lists the items that can go into one slot of one hero and sends the chosen one. gameID and the
 * zero-based posID have to be set before the rows are built: posID decides the candidates, the
 * layout, the list height and the kind of request, with 20 and up meaning spar slots, and gameID
 * gives the level that unlocks the buttons. buildRows fetches the candidates itself, so a reload
 * is enough to refresh them, and pick and guideClothes use that same list.
 */
#include "game/heroes/clothes_tip.h"

#include <algorithm>

#include "framework/config/format_config.h"
#include "framework/screens/board_kit.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/value_name_config.h"
#include "game/items/pack_ui_view.h"
#include "platform/utf8_text.h"

namespace {
using hero_parts::scoreTag;
constexpr int ATTRIBUTE_WRAP = 234;
// The gear and crystal lists under a 38-point top.
constexpr double GEAR_LIST_TOP = 38, GEAR_LIST_H = 495, GEAR_PITCH = 245, SPAR_PITCH = 165;
}  // namespace

ClothesTip& ClothesTip::getInstance() {
    static Ref<ClothesTip> instance = makeRef<ClothesTip>();
    return *instance;
}

void ClothesTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void ClothesTip::loadCur() {
    reload();
}

void ClothesTip::buildRows(display::Container& content) {
    // Fetched on each build; contentHeight counts these items too.
    items = hero_rules::slotCandidates(posID);
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    // A hero that is not found counts as level 0, which locks every row with a higher requirement.
    const int32_t level = hero ? hero->level : 0;
    // The layout follows the slot being filled, whatever a spar slot's tap left in equipType.
    const bool spar = posID >= 20;
    const double pitch = spar ? SPAR_PITCH : GEAR_PITCH;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        // Placed so that the first row's button lies where the tutorial frames it.
        row->setPosition(8, static_cast<double>(i) * pitch);
        auto panel = kit::pictureAt(*row, picture(spar ? SPAR_ROW : SKILL_FRAME), 0, 0);
        if (!spar) {
            panel->setWidth(278);
            panel->setHeight(240);
        }
        auto icon = item_parts::icon(item.imageID, 10, 10, *row);
        icon->setWidth(PORTRAIT - 6);
        icon->setHeight(PORTRAIT - 6);
        kit::textAt(*row, "F200", item.name, 90, 10);
        if (!spar) scoreTag(*row, item.grade, 90, 40);
        // Gear lines run under the icon across the row, crystal lines beside it.
        const double lineX = spar ? 90 : 10;
        double y = spar ? 40 : 10 + PORTRAIT;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            // One field, so that a long line wraps at 234 points with the value keeping its own format.
            Ref<GTextField> field = kit::textAt(*row, "F118", line.name + line.rest, lineX, y, ATTRIBUTE_WRAP);
            // The range is counted in characters, not bytes: a name of two Chinese characters
            // takes six bytes in UTF-8, but the value's format starts at 2.
            field->setTextFormat(FormatConfig::table().get("F208"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            // A wrapped line pushes the next one down by its full height; a short line still takes
            // at least LINE.
            y += std::max(LINE, field->height());
        }
        std::string skillLine = item.skillName;
        // Only an item without a skill name of its own gets a line made from up_skill and
        // up_level; an up_skill of -1 means there is none.
        if (skillLine.empty() && item.up_skill != -1) {
            if (const SkillData* s = DataConfig::getSkillBySkillID(item.up_skill)) {
                skillLine = "技能:" + s->skillName + " +" + std::to_string(item.up_level) + "级";
            }
        }
        if (!skillLine.empty()) {
            kit::textAt(*row, "F206", skillLine, 10, y);
            y += LINE + 2;
        }
        if (!item.skillDescrip.empty()) descrip(*row, item.skillDescrip, 10, y, 270);
        const bool unlocked = level >= item.requireLevel;
        // The first gear row's button lies where the tutorial frames it: (250, 308) once the panel has slid in.
        addListButton(*row, functionTxt, BUTTON_X, pitch - 5 - hero_parts::ROW_BUTTON_H - 10, unlocked,
                      [this, i] { pick(i); });
        content.addChild(row);
    }
}

display::Rect ClothesTip::listArea() const {
    return {0, GEAR_LIST_TOP, W, GEAR_LIST_H};
}

double ClothesTip::contentHeight() const {
    const double pitch = posID >= 20 ? SPAR_PITCH : GEAR_PITCH;
    // A short list still fills the window: two spar rows need 338 points and get 495, while three
    // gear rows need 743 and scroll.
    return std::max(GEAR_LIST_H, static_cast<double>(items.size()) * pitch + 8);
}

void ClothesTip::pick(size_t row) {
    if (row >= items.size()) return;
    const ItemRecord& item = *items[row];
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    // The rule that greys the button is applied again at the tap, with the hero's level at that
    // moment.
    if (hero && hero->level < item.requireLevel) return;
    if (posID >= 20) {
        // Requests count slots from one: posID 20 goes out as 21, and in the gear branch posID 0
        // goes out as 1.
        AttributeHandler::getInstance().sendSparItem(gameID, item.gameID, posID + 1);
    } else {
        AttributeHandler::getInstance().sendInstallItem(gameID, item.gameID, posID + 1);
    }
}

bool ClothesTip::guideClothes() {
    // Before loading ends, or with no candidates, nothing is sent and false tells the caller so;
    // true means that a request for the first row's item went out.
    if (!initLoadFinished || items.empty()) return false;
    AttributeHandler::getInstance().sendInstallItem(gameID, items[0]->gameID, posID + 1);
    return true;
}

void ClothesTip::onDispose() {
    // The label and equipType return to their defaults for the next showing. posID and gameID keep
    // their last values, so whoever opens the panel sets them.
    functionTxt = "替换";
    equipType = 0;
    items.clear();
    HeroSidePanel::onDispose();
}
