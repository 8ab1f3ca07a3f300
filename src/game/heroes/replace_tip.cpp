/*
 * Lists the heroes that may fill a slot and carries out the pick. A caller sets posID, gameID and
 * functionTxt, then calls initData on a closed panel or loadCur on an open one; buildRows fills
 * pets, and each button passes its row index to pick. With the line-up open, pick writes the hero
 * into TeamUIView's position array through setBack; otherwise it sends a partner request through
 * AttributeHandler. Closing resets the caller's fields, so they must be set again for the next
 * opening.
 */
#include "game/heroes/replace_tip.h"

#include <algorithm>
#include <array>

#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace {
using hero_parts::careerIndex;
using hero_parts::levelTag;
// The hero list under the line-up header.
constexpr double HERO_LIST_TOP = 56, HERO_LIST_H = 470, HERO_PITCH = 388;
}  // namespace

ReplaceTip& ReplaceTip::getInstance() {
    static Ref<ReplaceTip> instance = makeRef<ReplaceTip>();
    return *instance;
}

// This decides which candidates are listed; pick and buildFixed go by whether the line-up is open
// instead.
bool ReplaceTip::partnerMode() const {
    return NavigateManager::getInstance().getCurrentView() == &PartnerUIView::getInstance();
}

// The state changes before toInit runs, so a second call does nothing. An open panel is refreshed
// through loadCur.
void ReplaceTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void ReplaceTip::toInit() {
    TeamUIView& team = TeamUIView::getInstance();
    if (team.isOpen() && team.backBtn) team.backBtn->setVisible(true);
    open();
}

void ReplaceTip::loadCur() {
    reload();
}

void ReplaceTip::buildFixed() {
    // The old header is taken off first, so building again never leaves two on the panel.
    if (header_) header_->removeFromParent();
    header_ = nullptr;
    // The header belongs to the line-up, as the pick does.
    if (!TeamUIView::getInstance().isOpen()) return;
    header_ = makeRef<display::Container>();
    header_->setTouchable(false);
    constexpr double PLATE_Y = 10, PLATE_H = 36;
    hero_parts::plate(*header_, 8, PLATE_Y, W - 2 * INSET + 4, PLATE_H);
    auto header = kit::textAt(*header_, "F118", posID < 2 ? "前排可上阵" : "后排可上阵", INSET, 16);
    // The text and the logos share the plate's middle line.
    header->setY(PLATE_Y + (PLATE_H - header->height()) / 2);
    double x = header->x() + header->width() + 8;
    // Slots 0 and 1 are the front rank and show logos 1 and 2; slots 2 and 3 are the back rank and
    // show logos 0 and 3.
    for (int k : posID < 2 ? std::array<int, 2>{1, 2} : std::array<int, 2>{0, 3}) {
        auto logo = kit::pictureAt(*header_, picture(CAREER_LOGOS[k]), x, PLATE_Y);
        logo->setScale(0.8);
        // On the plate's middle line, as the text beside them.
        logo->setY(PLATE_Y + (PLATE_H - logo->height()) / 2);
        x += 30;
    }
    addChild(header_);
}

display::Rect ReplaceTip::listArea() const {
    return {0, HERO_LIST_TOP, W, HERO_LIST_H};
}

double ReplaceTip::contentHeight() const {
    // The height follows pets as last filled by buildRows. One hero needs 396, so the minimum of
    // 470 holds; two need 784 and the list scrolls.
    return std::max(HERO_LIST_H, static_cast<double>(pets.size()) * HERO_PITCH + 8);
}

void ReplaceTip::buildRows(display::Container& content) {
    const bool partner = partnerMode();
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
        const double left = 8, top = static_cast<double>(i) * HERO_PITCH;
        auto row = makeRef<display::Container>();
        row->setPosition(left, top);
        kit::pictureAt(*row, picture(ROW_PANEL), 0, 0);
        auto portrait = item_parts::icon(hero.imageID, 10, 10, *row);
        portrait->setWidth(PORTRAIT);
        portrait->setHeight(PORTRAIT);
        levelTag(*row, hero.level, 10, 10);
        std::vector<Ref<GBitmap>> stars;
        Util::getLineStarGTexture(hero.starUP, stars, 10, 10 + PORTRAIT + 4, row.get(), picture(PET_UPPER_STAR),
                                  picture(PET_STAR));
        const int career = careerIndex(hero.career);
        // A career without a logo gives a negative index, which must not reach CAREER_LOGOS.
        if (career >= 0) kit::pictureAt(*row, picture(CAREER_LOGOS[career]), 240, 8);
        kit::textAt(*texts, "F200", hero.name, left + 96, top + 12);
        auto power = kit::textAt(*texts, "F201", "战力", left + 96, top + 42);
        kit::textAt(*texts, "F202", " " + std::to_string(hero.fightPower), power->x() + power->width(), top + 42);
        double sy = 120;
        // At most two skills fit: their names stand at 120 and 230 below the row's top, their
        // descriptions 28 lower.
        for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
            kit::textAt(*texts, "F200", hero.skill[k].name + " LV" + std::to_string(hero.skill[k].level), left + 10,
                        top + sy);
            descrip(*row, hero.skill[k].desp, 10, sy + 28, 245);
            sy += 110;
        }
        // The button keeps the index, not the hero, so it is only meaningful for the current pets;
        // pick checks the range.
        addListButton(*row, functionTxt, BUTTON_X, 470 - Y - HERO_LIST_TOP, true, [this, i] { pick(i); });
        if (hero.petcode != 0) {
            kit::pictureAt(*row, Frames::getInstance().getInLieutenantImg(), 10 + PORTRAIT - 24, 8);
            kit::textAt(*texts, "F203", "搭档中", left + 180, top + 42);
            // The shade takes every touch on the row, so that its button cannot be tapped.
            auto shade = kit::plainBox(278, 382, 0x000000, 0x000000);
            shade->setAlpha(0.5);
            shade->setPosition(left, top);
            onListTap(*shade, [] {});
            shades->addChild(shade);
        }
        rows->addChild(row);
    }
    texts->flatten();
    content.addChild(rows);
    content.addChild(texts);
    content.addChild(shades);
}

void ReplaceTip::pick(size_t row) {
    if (row >= pets.size()) return;
    const HeroRecord& hero = *pets[row];
    if (TeamUIView::getInstance().isOpen()) {
        // The shade blocks taps only. guideChick calls pick directly, so a hero serving as a
        // partner has to be refused here too.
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
    // The slot indexes curPosArray, so anything outside 0 to 3 is dropped before a write.
    if (slot < 0 || slot > 3) return;
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(heroGameID);
    // A hero not found in the pack is stored with resID -1, the value for which PlayerElement
    // builds no figure.
    team.curPosArray[static_cast<size_t>(slot)] = {heroGameID, hero ? hero->resID : -1};
    team.getLastPos(0);
    upPetGameID = heroGameID;
}

// False means nothing was picked, because the panel is still loading or the row does not exist.
// True means only that pick ran, which may have ended in the refusal of a partner.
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
    // This undoes toInit, which showed the line-up's back button for as long as the chooser is
    // open.
    if (team.isOpen() && team.backBtn) team.backBtn->setVisible(false);
    posID = 0;
    gameID = 0;
    functionTxt = "替换";
    pets.clear();
    header_ = nullptr;
    HeroSidePanel::onDispose();
}
