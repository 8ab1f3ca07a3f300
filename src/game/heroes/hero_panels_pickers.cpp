/*
 * Runs three side panels that let the player fill a slot: with gear or a crystal, with a hero, or
 * with a badge. Each asks hero_rules for the candidates, keeps them in a member list and draws one
 * row per entry. A row's button remembers only its index, so that list and the drawn rows must
 * change together. A tap goes through pick(), which either sends a request through a handler or,
 * for the line-up, writes the hero straight into TeamUIView. The slot and hero ids must be set
 * before the rows are built, because candidates, layout and requests depend on them.
 */
#include "game/heroes/hero_panels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_parts.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/value_name_config.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_parts.h"
#include "game/items/descrip_control.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "platform/utf8_text.h"

namespace {
using hero_parts::careerIndex;
using hero_parts::levelTag;
using hero_parts::rowButton;
using hero_parts::scoreTag;
using hero_parts::text;
constexpr int kAttributeWrap = 234;
// Gear and badge icons are drawn 6 points smaller than a hero portrait, at 70 by 70.
constexpr double kButtonX = 102, kPortrait = 76;
// The choosers' lists: gear and crystals under a 38-point top, heroes under the line-up header.
constexpr double kGearListTop = 38, kGearListH = 495, kGearPitch = 245, kSparPitch = 165;
// The line-up header's plate covers y 10 to 46, so a list top of 56 leaves 10 points of air below
// it.
constexpr double kHeroListTop = 56, kHeroListH = 470, kHeroPitch = 388;
constexpr const char* BADGE_CARD = "ui/game/icons/icon1_petTip.png";
}  // namespace

// Gear and spar choice.

ClothesTip& ClothesTip::getInstance() {
    // The panel is created on first use and the static Ref keeps it for the whole run, so state
    // left from one opening is still there at the next unless onDispose() resets it.
    static Ref<ClothesTip> instance = makeRef<ClothesTip>();
    return *instance;
}

void ClothesTip::initData() {
    // A second call while the panel is already open does nothing, so the rows are not built twice.
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void ClothesTip::loadCur() {
    reload();
}

void ClothesTip::buildRows(display::Container& content) {
    // Slots count from 0 while an item's stuffType counts from 1: posID 0 lists the items with
    // stuffType 1, posID 20 those with 21. The list is refilled here, just before the rows that
    // index into it.
    items = hero_rules::slotCandidates(posID);
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    // Without a stored hero the level counts as 0, so a piece that requires level 1 or more gets a
    // grey button.
    const int32_t level = hero ? hero->level : 0;
    // The layout follows the slot being filled, whatever a spar slot's tap left in equipType.
    const bool spar = posID >= 20;
    const double pitch = spar ? kSparPitch : kGearPitch;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        // Placed so that the first row's button lies where the tutorial frames it.
        row->setPosition(8, static_cast<double>(i) * pitch);
        auto panel = item_parts::image(picture(spar ? SPAR_ROW : SKILL_FRAME), 0, 0, *row);
        if (!spar) {
            panel->setWidth(278);
            panel->setHeight(240);
        }
        auto icon = item_parts::icon(item.imageID, 10, 10, *row);
        icon->setWidth(kPortrait - 6);
        icon->setHeight(kPortrait - 6);
        text(*row, "F200", item.name, 90, 10);
        if (!spar) scoreTag(*row, item.grade, 90, 40);
        // Gear lines run under the icon across the row, crystal lines beside it.
        const double lineX = spar ? 90 : 10;
        // Gear lines start at y 86, just below the 70-point icon that ends at 80; crystal lines
        // start at 40, below the name.
        double y = spar ? 40 : 10 + kPortrait;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            // One field, so that a long line wraps at 234 points with the value keeping its own format.
            Ref<GTextField> field = item_parts::text("F118", line.name + line.rest, lineX, y, *row, kAttributeWrap);
            // The range covers the value only, counted in characters rather than bytes. With a
            // two-character name and a four-character rest it runs from 2 to 6, and the name keeps
            // F118.
            field->setTextFormat(FormatConfig::table().get("F208"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            // A wrapped field is taller than one line, so the next attribute moves down by the
            // real height and by LINE at the least.
            y += std::max(LINE, field->height());
        }
        std::string skillLine = item.skillName;
        // The item's own skill name wins. Only when it is empty is the raised skill looked up, and
        // an up_skill of -1 means that the piece raises none. An id without a table row leaves the
        // line out.
        if (skillLine.empty() && item.up_skill != -1) {
            if (const SkillData* s = DataConfig::getSkillBySkillID(item.up_skill)) {
                skillLine = "技能:" + s->skillName + " +" + std::to_string(item.up_level) + "级";
            }
        }
        if (!skillLine.empty()) {
            text(*row, "F206", skillLine, 10, y);
            y += LINE + 2;
        }
        // The description comes last because its start depends on how far the attributes and the
        // skill line have pushed y down.
        if (!item.skillDescrip.empty()) descrip(*row, item.skillDescrip, 10, y, 270);
        const bool unlocked = level >= item.requireLevel;
        // The first gear row's button lies where the tutorial frames it: (250, 308) once the panel has slid in.
        auto button = rowButton(*row, functionTxt, kButtonX, pitch - 5 - hero_parts::ROW_BUTTON_H - 10, unlocked);
        // A locked row gets no tap handler at all, so its button stays visible but can send
        // nothing.
        if (unlocked) {
            onListTap(*button, [this, i] {
                // A touch that ends on a button while the list is being scrolled must not count as
                // a choice.
                if (!scrolling()) pick(i);
            });
        }
        content.addChild(row);
    }
}

display::Rect ClothesTip::listArea() const {
    return {0, kGearListTop, W, kGearListH};
}

double ClothesTip::contentHeight() const {
    // The pitch must be chosen by the same test as in buildRows(), or the last rows could not be
    // scrolled into view. One gear row needs 253 points and is raised to the 495 of the visible
    // area; three rows need 743.
    const double pitch = posID >= 20 ? kSparPitch : kGearPitch;
    return std::max(kGearListH, static_cast<double>(items.size()) * pitch + 8);
}

void ClothesTip::pick(size_t row) {
    if (row >= items.size()) return;
    const ItemRecord& item = *items[row];
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    // The level is checked again at the moment of the choice, against the hero as the store has it
    // now.
    if (hero && hero->level < item.requireLevel) return;
    // From 20 upwards the slot is a crystal slot and has its own request. Both requests carry the
    // slot counted from 1, which equals the chosen item's stuffType.
    if (posID >= 20) {
        AttributeHandler::getInstance().sendSparItem(gameID, item.gameID, posID + 1);
    } else {
        AttributeHandler::getInstance().sendInstallItem(gameID, item.gameID, posID + 1);
    }
}

// Lets the tutorial put on the first listed piece without a tap. False means that nothing was
// sent, because the panel has not finished loading or has no candidates, so the caller can tell
// that the step is still to be done.
bool ClothesTip::guideClothes() {
    if (!initLoadFinished || items.empty()) return false;
    AttributeHandler::getInstance().sendInstallItem(gameID, items[0]->gameID, posID + 1);
    return true;
}

void ClothesTip::onDispose() {
    // The instance is reused, so the button label and equipType return to their defaults here;
    // otherwise the next opening would inherit them.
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

// The mode is read from the navigation state by comparing view addresses, so it can change between
// two openings without any setter being called.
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
    // The line-up's back button is shown only while this panel is open; onDispose() hides it
    // again. Both test that the line-up is up and has the button, since the panel also opens from
    // the partner screen.
    if (team.initState == 1 && team.backBtn) team.backBtn->setVisible(true);
    open();
}

void ReplaceTip::loadCur() {
    reload();
}

void ReplaceTip::buildFixed() {
    // The old header goes first, so a repeated call never stacks two. It also goes when the
    // line-up is not up, in which case no new one is made.
    if (header_) header_->removeFromParent();
    header_ = nullptr;
    // The header belongs to the line-up, as the pick does.
    if (TeamUIView::getInstance().initState != 1) return;
    header_ = makeRef<display::Container>();
    header_->setTouchable(false);
    auto plate = board_parts::frame(W - 2 * INSET + 4, 36, ROW_FILL, BORDER);
    plate->setPosition(8, 10);
    header_->addChild(plate);
    auto header = text(*header_, "F118", posID < 2 ? "前排可上阵" : "后排可上阵", INSET, 16);
    double x = header->x() + header->width() + 8;
    // The numbers are places in the career list as careerIndex() gives them. Slots 0 and 1 show 1
    // and 2, that is CAREER2 and CAREER4, the same pair that hero_rules::careerFitsSlot() accepts
    // there; slots 2 and 3 show the other two.
    for (int k : posID < 2 ? std::array<int, 2>{1, 2} : std::array<int, 2>{0, 3}) {
        auto logo = item_parts::image(picture(CAREER_LOGOS[k]), x, 10, *header_);
        logo->setScale(0.8);
        x += 30;
    }
    addChild(header_);
}

display::Rect ReplaceTip::listArea() const {
    return {0, kHeroListTop, W, kHeroListH};
}

double ReplaceTip::contentHeight() const {
    // One hero needs 396 points and is raised to the visible 470; two need 784 and make the list
    // scroll. The count comes from pets, so it is right only after buildRows() has filled that
    // list.
    return std::max(kHeroListH, static_cast<double>(pets.size()) * kHeroPitch + 8);
}

void ReplaceTip::buildRows(display::Container& content) {
    const bool partner = partnerMode();
    // The order of pets is the order of the rows, and pick() uses the row number as an index into
    // it.
    pets = hero_rules::heroCandidates(posID, partner, gameID);
    // The rows' pictures and buttons, then all their texts in one layer drawn as one, then the partners' shades.
    auto rows = makeRef<display::Container>();
    auto texts = makeRef<display::Container>();
    auto shades = makeRef<display::Container>();
    texts->setTouchable(false);
    // The first row's button stands where the tutorial frames it: (250, 470) on the screen once slid in, inside
    // the row's bottom edge.
    for (size_t i = 0; i < pets.size(); ++i) {
        const HeroRecord& hero = *pets[i];
        // Texts and shades are not children of the row, so they need the row's offset added by
        // hand: in the second row, top is 388 and the name lies at y 400. What goes into the row
        // itself uses plain row coordinates.
        const double left = 8, top = static_cast<double>(i) * kHeroPitch;
        auto row = makeRef<display::Container>();
        row->setPosition(left, top);
        item_parts::image(picture(ROW_PANEL), 0, 0, *row);
        auto portrait = item_parts::icon(hero.imageID, 10, 10, *row);
        portrait->setWidth(kPortrait);
        portrait->setHeight(kPortrait);
        levelTag(*row, hero.level, 10, 10);
        std::vector<Ref<GBitmap>> stars;
        Util::getLineStarGTexture(hero.starUP, stars, 10, 10 + kPortrait + 4, row.get(), picture(PET_UPPER_STAR),
                                  picture(PET_STAR));
        const int career = careerIndex(hero.career);
        // A career outside the four known ones gives -1, which must not be used as an index, so
        // the row then has no logo.
        if (career >= 0) item_parts::image(picture(CAREER_LOGOS[career]), 240, 8, *row);
        text(*texts, "F200", hero.name, left + 96, top + 12);
        auto power = text(*texts, "F201", "战力", left + 96, top + 42);
        text(*texts, "F202", " " + std::to_string(hero.fightPower), power->x() + power->width(), top + 42);
        double sy = 120;
        // The row has room for two skills: names at y 120 and 230, descriptions 28 points below
        // them. Further skills are not shown.
        for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
            text(*texts, "F200", hero.skill[k].name + " LV" + std::to_string(hero.skill[k].level), left + 10, top + sy);
            descrip(*row, hero.skill[k].desp, 10, sy + 28, 245);
            sy += 110;
        }
        auto button = rowButton(*row, functionTxt, kButtonX, 470 - Y - kHeroListTop, true);
        onListTap(*button, [this, i] {
            if (!scrolling()) pick(i);
        });
        // A petcode other than 0 marks a hero who already serves as a partner. The row stays in
        // the list, so the player can see why the hero is not available.
        if (hero.petcode != 0) {
            item_parts::image(Frames::getInstance().getInLieutenantImg(), 10 + kPortrait - 24, 8, *row);
            text(*texts, "F203", "搭档中", left + 180, top + 42);
            // The shade takes every touch on the row, so that its button cannot be tapped.
            auto shade = board_parts::frame(278, 382, 0x000000, 0x000000);
            shade->setAlpha(0.5);
            shade->setPosition(left, top);
            onListTap(*shade, [] {});
            shades->addChild(shade);
        }
        rows->addChild(row);
    }
    texts->flatten();
    // The order sets what lies on top: the shades come last so that they cover both the pictures
    // and the texts of their rows.
    content.addChild(rows);
    content.addChild(texts);
    content.addChild(shades);
}

// The choice has two targets. With the line-up up it only changes the positions held there and
// sends nothing from here; otherwise it asks the server to put the hero into the partner slot that
// PartnerUIView has selected.
void ReplaceTip::pick(size_t row) {
    if (row >= pets.size()) return;
    const HeroRecord& hero = *pets[row];
    if (TeamUIView::getInstance().initState == 1) {
        // The shade stops taps on such a row, but guideChick() calls this method directly, so the
        // test is needed here as well.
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
    // The check must come before the cast below: a slot of -1 would turn into a huge index into
    // the four positions.
    if (slot < 0 || slot > 3) return;
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(heroGameID);
    // A hero who is no longer in the store is still entered by id, with -1 as the resource id.
    team.curPosArray[static_cast<size_t>(slot)] = {heroGameID, hero ? hero->resID : -1};
    team.getLastPos(0);
    upPetGameID = heroGameID;
}

// The tutorial's way to choose a row; it skips the button and its scroll test. True means only
// that pick() ran, since pick() may still refuse a partner.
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
    // Slot, hero and label are cleared so that the next opening does not start with the old
    // choice. Dropping header_ lets buildFixed() begin anew.
    posID = 0;
    gameID = 0;
    functionTxt = "替换";
    pets.clear();
    header_ = nullptr;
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
    // Unlike in the other two panels, buildRows() here only reads the list, so it has to be
    // fetched before the panel opens.
    items = hero_rules::badgeCandidates();
    open();
}

void BadgeTip::loadCur() {
    // A refresh that arrives while the panel is closed is ignored; there are no rows to rebuild,
    // and the next opening fetches the list itself.
    if (initState == NO_INIT) return;
    items = hero_rules::badgeCandidates();
    rebuild();
}

void BadgeTip::buildRows(display::Container& content) {
    if (items.empty()) {
        text(content, "F119", "没有可装备的徽章", INSET, INSET);
        return;
    }
    text(content, "F203", "不可装备重复的徽章", INSET, 8);
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemRecord& item = *items[i];
        auto row = makeRef<display::Container>();
        // The first 38 points hold the notice above. Cards are 245 high on a pitch of 250, which
        // leaves 5 points between them.
        row->setPosition(8, 38 + static_cast<double>(i) * 250);
        auto card = item_parts::image(picture(BADGE_CARD), 0, 0, *row);
        card->setWidth(278);
        card->setHeight(245);
        auto icon = item_parts::icon(item.imageID, 10, 10, *row);
        icon->setWidth(kPortrait - 6);
        icon->setHeight(kPortrait - 6);
        text(*row, "F200", item.name, 90, 10);
        double y = 40;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            auto name = text(*row, "F118", line.name, 90, y);
            // The value starts where the measured name ends, so names of different lengths need no
            // fixed column.
            text(*row, "F208", line.rest, 90 + name->width(), y);
            y += LINE;
        }
        // The icon ends at y 80, and the skill name starts at the left edge below it. The minimum
        // of 90 keeps the two apart when a badge has few attributes or none.
        y = std::max(y, 90.0);
        text(*row, "F206", item.skillName, 10, y + 4);
        descrip(*row, item.skillDescrip, 10, y + 30, 267);
        auto button = rowButton(*row, functionTxt, (278 - hero_parts::ROW_BUTTON_W) / 2,
                                245 - hero_parts::ROW_BUTTON_H - 10, true);
        onListTap(*button, [this, i] {
            if (!scrolling()) pick(i);
        });
        content.addChild(row);
    }
}

void BadgeTip::pick(size_t row) {
    if (row >= items.size()) return;
    // The halo slot is sent just as it was set, without the +1 that the gear and crystal requests
    // add.
    XianZhiHandler::getInstance().sendGuangZhuang(items[row]->gameID, posID);
}
