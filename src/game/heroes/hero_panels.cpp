#include "game/heroes/hero_panels.h"

#include "framework/screens/board_parts.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/value_name_config.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr uint32_t kFill = 0x262C35, kBorder = 0x5A6070, kRowFill = 0xEFE4C8, kGrey = 0x666666;
constexpr double kInset = 20, kLine = 22, kButtonW = 100, kButtonH = 50, kRowTop = 38, kButtonX = 102;

Ref<display::TextField> text(display::Container& parent, std::string_view format, const std::string& value, double x,
                             double y) {
    auto field = board_parts::formatText(format, value);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

// A row button; a grey one takes no action.
Ref<display::Container> rowButton(display::Container& parent, const std::string& label, double x, double y,
                                  bool active) {
    auto button = board_parts::button(label, "F121", kButtonW, kButtonH);
    if (!active) button->addChildAt(board_parts::frame(kButtonW, kButtonH, kGrey, kGrey), 1);
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}
}  // namespace

// The shared side panel shape.

void HeroSidePanel::open() {
    removeChildren();
    addChild(board_parts::frame(W, H, kFill, kBorder));
    content_ = makeRef<display::Container>();
    content_->setClipRect(display::Rect{0, 0, W, H});
    addChild(content_);
    buildRows(*content_);
    setPosition(X, Y);
    addToLayer(1);
    HeroUIView::getInstance().resetScrollBtns();
    show(true, L, static_cast<int>(SLIDE));
}

void HeroSidePanel::rebuild() {
    if (!content_) return;
    content_->removeChildren();
    buildRows(*content_);
}

void HeroSidePanel::showOverHandler() {
    initLoadOver();
}

void HeroSidePanel::onDispose() {
    removeChildren();
    content_ = nullptr;
    MoveBoard::onDispose();
}

// Attributes.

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

void HeroValueTip::buildRows(display::Container& content) {
    double y = kInset;
    auto plate = [&](double top, double height) {
        auto backing = board_parts::frame(W - 2 * kInset, height, kRowFill, kBorder);
        backing->setTouchable(false);
        backing->setPosition(kInset, top);
        content.addChild(backing);
    };
    if (data) {
        auto about = board_parts::sharedText("F118", data->descrip, 267);
        about->setTouchable(false);
        plate(y, about->height() + 12);
        about->setPosition(kInset + 5, y + 6);
        content.addChild(about);
        y += about->height() + 22;
    }
    // One plate behind the first four rows, one behind the rest.
    plate(y - 4, 4 * kLine + 8);
    plate(y + 4 * kLine + 8, (FIGURE_ROWS.size() - 4) * kLine + 8);
    static const HeroFigures none;
    const HeroFigures& own = heroData ? *heroData : none;
    const HeroFigures& bonus = clothesData ? *clothesData : none;
    for (size_t i = 0; i < FIGURE_ROWS.size(); ++i) {
        const FigureRowText row = figureRowText(FIGURE_ROWS[i], own, bonus);
        auto label = text(content, i < 4 ? "F207" : "F123", row.text.substr(0, row.labelEnd), kInset + 5, y);
        auto figure = text(content, "F127", row.text.substr(row.labelEnd, row.ownEnd - row.labelEnd),
                           label->x() + label->width(), y);
        if (row.ownEnd < row.text.size()) {
            text(content, "F125", row.text.substr(row.ownEnd), figure->x() + figure->width(), y);
        }
        y += kLine;
        if (i == 3) y += 16;
    }
}

// Skills.

HeroSkillTip& HeroSkillTip::getInstance() {
    static Ref<HeroSkillTip> instance = makeRef<HeroSkillTip>();
    return *instance;
}

void HeroSkillTip::initData(const Ref<HeroRecord>& hero) {
    if (initState != NO_INIT) return;
    initState = INITED;
    data = hero;
    toInit();
}

void HeroSkillTip::setSkill(const Ref<HeroRecord>& hero) {
    if (initState == NO_INIT) return;
    data = hero;
    rebuild();
}

bool HeroSkillTip::findSkillUP(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    if (!hero) return false;
    for (const HeroSkillEntry& s : hero->skill) {
        if (s.level < hero->level && s.level < s.levelMAX) return true;
    }
    return false;
}

void HeroSkillTip::raise(int slot) {
    if (!data || slot < 1 || static_cast<size_t>(slot) > data->skill.size()) return;
    if (!hero_rules::skillLimitText(data->skill[static_cast<size_t>(slot - 1)], data->level).empty()) return;
    upSkillIndex = slot;
    AttributeHandler::getInstance().sendSkillUPlevel(data->gameID, slot);
}

void HeroSkillTip::playEff() {
    if (!data || upSkillIndex < 1 || static_cast<size_t>(upSkillIndex) > data->skill.size()) return;
    // The gains of one level, read before the reply's values replace the entry.
    arr = hero_rules::skillGainTexts(data->skill[static_cast<size_t>(upSkillIndex - 1)]);
    isMove = !arr.empty();
}

void HeroSkillTip::buildRows(display::Container& content) {
    if (!data) return;
    const bool partnerMode = PartnerUIView::getInstance().initState == 1;
    const auto [g1, g2] = hero_rules::skillGearLevels(*data);
    double y = kInset;
    for (size_t k = 0; k < data->skill.size() && k < 2; ++k) {
        if (partnerMode && k == 0) continue;
        HeroSkillEntry& skill = data->skill[k];
        const int32_t gear = k == 0 ? g1 : g2;
        skill.desp = hero_rules::skillDescription(skill, gear);
        auto block = makeRef<display::Container>();
        block->setPosition(10, y);
        block->addChild(board_parts::frame(W - 20, 240, kRowFill, kBorder));
        text(*block, "F119", skill.name + " LV" + std::to_string(skill.level), 10, 10);
        auto about = board_parts::sharedText("F118", skill.desp, 267);
        about->setTouchable(false);
        about->setPosition(10, 40);
        block->addChild(about);
        const std::string limit = hero_rules::skillLimitText(skill, data->level);
        text(*block, "F126", limit, 10, 150);
        if (gear > 0) text(*block, "F126", "装备附加等级 +" + std::to_string(gear), 10, 172);
        text(*block, "F653", std::to_string(skill.money), 10, 200);
        const int slot = static_cast<int>(k) + 1;
        auto button = rowButton(*block, "提升", W - 20 - kButtonW - 10, 185, limit.empty());
        if (limit.empty()) home_parts::onTap(*button, [this, slot] { raise(slot); });
        content.addChild(block);
        y += 250;
    }
}

void HeroSkillTip::onDispose() {
    arr.clear();
    isMove = false;
    upSkillIndex = 0;
    HeroSidePanel::onDispose();
}

// Gear and spar choice.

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
    if (initState == NO_INIT) return;
    rebuild();
}

void ClothesTip::buildRows(display::Container& content) {
    items = hero_rules::slotCandidates(posID);
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    const int32_t level = hero ? hero->level : 0;
    // The layout follows the slot being filled, whatever a spar slot's tap left in equipType.
    const bool spar = posID >= 20;
    const double pitch = spar ? 165 : 245;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        // Placed so that the first row's button lies where the tutorial frames it.
        row->setPosition(8, kRowTop + static_cast<double>(i) * pitch);
        row->addChild(board_parts::frame(278, pitch - 5, kRowFill, kBorder));
        double y = 10;
        text(*row, "F200", item.name, 90, y);
        if (!spar) text(*row, "F201", "评分 " + std::to_string(item.grade), 90, y + 24);
        y += 50;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            auto name = text(*row, "F118", line.name, 10, y);
            text(*row, "F208", line.rest, 10 + name->width(), y);
            y += kLine;
        }
        std::string skillLine = item.skillName;
        if (skillLine.empty() && item.up_skill != -1) {
            if (const SkillData* s = DataConfig::getSkillBySkillID(item.up_skill)) {
                skillLine = "技能:" + s->skillName + " +" + std::to_string(item.up_level) + "级";
            }
        }
        if (!skillLine.empty()) text(*row, "F206", skillLine, 10, y);
        const bool active = level >= item.requireLevel;
        // The first gear row's button lies where the tutorial frames it: (250, 308) once the panel has slid in.
        auto button = rowButton(*row, functionTxt, kButtonX, pitch - 5 - kButtonH - 10, active);
        if (active) home_parts::onTap(*button, [this, i] { pick(i); });
        content.addChild(row);
    }
}

void ClothesTip::pick(size_t row) {
    if (row >= items.size()) return;
    const ItemRecord& item = *items[row];
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    if (hero && hero->level < item.requireLevel) return;
    if (posID >= 20) {
        AttributeHandler::getInstance().sendSparItem(gameID, item.gameID, posID + 1);
    } else {
        AttributeHandler::getInstance().sendInstallItem(gameID, item.gameID, posID + 1);
    }
}

bool ClothesTip::guideClothes() {
    if (!initLoadFinished || items.empty()) return false;
    AttributeHandler::getInstance().sendInstallItem(gameID, items[0]->gameID, posID + 1);
    return true;
}

void ClothesTip::onDispose() {
    functionTxt = "替换";
    equipType = 0;
    items.clear();
    HeroSidePanel::onDispose();
}

// Hero choice for a line-up or a partner slot.

ReplaceTip& ReplaceTip::getInstance() {
    static Ref<ReplaceTip> instance = makeRef<ReplaceTip>();
    return *instance;
}

bool ReplaceTip::partnerMode() const {
    return NavigateManager::getInstance().getCurrentView() == &PartnerUIView::getInstance();
}

void ReplaceTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void ReplaceTip::toInit() {
    TeamUIView& team = TeamUIView::getInstance();
    if (team.initState == 1 && team.backBtn) team.backBtn->setVisible(true);
    open();
}

void ReplaceTip::loadCur() {
    if (initState == NO_INIT) return;
    rebuild();
}

void ReplaceTip::buildRows(display::Container& content) {
    const bool partner = partnerMode();
    pets = hero_rules::heroCandidates(posID, partner, gameID);
    if (!partner) text(content, "F118", posID < 2 ? "前排可上阵" : "后排可上阵", kInset, 8);
    // The first row's button stands where the tutorial frames it: (250, 470) on the screen once slid in.
    for (size_t i = 0; i < pets.size(); ++i) {
        const HeroRecord& hero = *pets[i];
        auto row = makeRef<display::Container>();
        row->setPosition(8, kRowTop + static_cast<double>(i) * 388);
        row->addChild(board_parts::frame(278, 382, kRowFill, kBorder));
        text(*row, "F200", hero.name, 90, 10);
        text(*row, "F201", "战力 " + std::to_string(hero.fightPower), 90, 36);
        text(*row, "F201", "LV" + std::to_string(hero.level), 10, 10);
        double sy = 80;
        for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
            text(*row, "F200", hero.skill[k].name + " LV" + std::to_string(hero.skill[k].level), 10, sy);
            sy += 110;
        }
        auto button = rowButton(*row, functionTxt, kButtonX, 470 - Y - kRowTop, true);
        home_parts::onTap(*button, [this, i] { pick(i); });
        if (hero.petcode != 0) {
            text(*row, "F203", "搭档中", 200, 10);
            // The shade takes every touch on the row, so that its button cannot be tapped.
            auto shade = board_parts::frame(278, 382, 0x000000, 0x000000);
            shade->setAlpha(0.5);
            home_parts::onTap(*shade, [] {});
            row->addChild(shade);
        }
        content.addChild(row);
    }
}

void ReplaceTip::pick(size_t row) {
    if (row >= pets.size()) return;
    const HeroRecord& hero = *pets[row];
    if (TeamUIView::getInstance().initState == 1) {
        if (hero.petcode != 0) {
            SystemPrompt::getInstance().addOneMessage("搭档不能上阵");
            return;
        }
        setBack(hero.gameID, posID, hero.imageID);
        return;
    }
    AttributeHandler::getInstance().sendInstallOther(gameID, hero.gameID, PartnerUIView::getInstance().indexID);
}

void ReplaceTip::setBack(int32_t heroGameID, int slot, int32_t) {
    TeamUIView& team = TeamUIView::getInstance();
    if (slot < 0 || slot > 3) return;
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(heroGameID);
    team.curPosArray[static_cast<size_t>(slot)] = {heroGameID, hero ? hero->resID : -1};
    team.getLastPos(0);
    upPetGameID = heroGameID;
}

bool ReplaceTip::guideChick(size_t row) {
    if (!initLoadFinished || row >= pets.size()) return false;
    pick(row);
    return true;
}

void ReplaceTip::showOverHandler() {
    initLoadOver();
}

void ReplaceTip::onDispose() {
    TeamUIView& team = TeamUIView::getInstance();
    if (team.initState == 1 && team.backBtn) team.backBtn->setVisible(false);
    posID = 0;
    gameID = 0;
    functionTxt = "替换";
    pets.clear();
    HeroSidePanel::onDispose();
}

// Badges for a halo slot.

BadgeTip& BadgeTip::getInstance() {
    static Ref<BadgeTip> instance = makeRef<BadgeTip>();
    return *instance;
}

void BadgeTip::initData() {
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
    if (items.empty()) {
        text(content, "F119", "没有可装备的徽章", kInset, kInset);
        return;
    }
    text(content, "F203", "不可装备重复的徽章", kInset, 8);
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        row->setPosition(8, 38 + static_cast<double>(i) * 250);
        row->addChild(board_parts::frame(278, 245, kRowFill, kBorder));
        text(*row, "F200", item.name, 90, 10);
        double y = 40;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            auto name = text(*row, "F118", line.name, 90, y);
            text(*row, "F208", line.rest, 90 + name->width(), y);
            y += kLine;
        }
        text(*row, "F206", item.skillName, 10, y + 8);
        auto button = rowButton(*row, functionTxt, (278 - kButtonW) / 2, 245 - kButtonH - 10, true);
        home_parts::onTap(*button, [this, i] { pick(i); });
        content.addChild(row);
    }
}

void BadgeTip::pick(size_t row) {
    if (row >= items.size()) return;
    XianZhiHandler::getInstance().sendGuangZhuang(items[row]->gameID, posID);
}
