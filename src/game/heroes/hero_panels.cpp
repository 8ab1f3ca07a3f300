/*
 * Builds the sliding side panels around one hero, with the attribute and skill panels as two
 * concrete cases. open loads the pictures and then build lays out the fixed part, the rows and the
 * scroll list; later changes go through rebuild, which redraws fixed part and rows from the
 * current data. Each panel is a singleton that outlives its closing, so onDispose has to drop
 * whatever belongs to one showing. In the skill panel raise sends the request and remembers the
 * slot, and playEff later shows the effect and the floating gains for that slot.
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
#include "framework/screens/board_kit.h"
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
#include "game/items/descrip_control.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "platform/utf8_text.h"

namespace {
using hero_parts::levelTag;
using hero_parts::rowButton;
constexpr const char* BACKGROUND = "ui/game/icons/icon265.png";
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr const char* SPAR_ATLAS = "ui/game/icons/spar_p";
constexpr const char* HERO_ATLAS = "ui/game/icons/hero_p";
// A skill frame is 10 points shorter than the pitch, so two blocks start at 20 and 270 with a gap
// of 10 between their frames.
constexpr double kBlockPitch = 250, kSkillIcon = 64;
constexpr const char* COST_PLATE = "ui/game/icons/icon12_petTip.png";
constexpr const char* COST_ICON = "ui/game/icons/icon233_petTip.png";
constexpr const char* SKILL_EFFECT = "effect/mag241.cconfig";
}  // namespace

// The shared side panel shape.

void HeroSidePanel::open() {
    // One group serves every panel here; after the first opening it is answered from the cache.
    addPictures(pictures_);
    pictures_.start(guarded(Handle<HeroSidePanel>(this), [](HeroSidePanel& panel) {
        // The panel may have been closed while the pictures were loading; then nothing is built.
        if (panel.initState == INITED) panel.build();
    }));
}

void HeroSidePanel::addPictures(item_parts::Pictures& pictures) {
    pictures.clear();
    pictures.add(BACKGROUND);
    for (const char* url : {ROW_BUTTON, PET_STAR, PET_UPPER_STAR, SKILL_FRAME, COST_PLATE, COST_ICON, ROW_PANEL}) {
        pictures.add(url, PET_TIP_ATLAS);
    }
    pictures.add(SKILL_EFFECT);
    pictures.add(SPAR_ROW);
    for (const char* url : CAREER_LOGOS) pictures.add(url, PET_TIP_ATLAS);
    for (const char* url : {SPAR_CELL, SPAR_OPEN, SPAR_LOCKED}) pictures.add(url, SPAR_ATLAS);
    for (const char* url : {HERO_TITLE, HERO_ARROW, HERO_STAR}) pictures.add(url, HERO_ATLAS);
}

void HeroSidePanel::reload() {
    if (initState == NO_INIT) return;
    if (!content_) {
        // Still loading its first group: that load builds from the current choice.
        return;
    }
    disposeRuns();
    content_->removeChildren();
    LoadingUI::getInstance().show();
    reload_.dispose();
    addPictures(reload_);
    reload_.start(guarded(Handle<HeroSidePanel>(this), [](HeroSidePanel& panel) {
        // The indicator comes down before the state is checked, so it does not stay up when the
        // panel is no longer open.
        LoadingUI::getInstance().loadingComplete();
        if (panel.initState == INITED) panel.rebuild();
    }));
}

void HeroSidePanel::build() {
    removeChildren();
    auto background = kit::pictureAt(*this, pictures_.get(BACKGROUND), 0, 0);
    background->setWidth(W);
    background->setHeight(H);
    buildFixed();
    content_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    // The rows must stand before the list is made, because the default contentHeight measures the
    // children of content_.
    buildRows(*content_);
    const display::Rect area = listArea();
    list_ = item_parts::scrollList(content_, area.x, area.y, area.width, area.height, contentHeight(), *this);
    setPosition(X, Y);
    addToLayer(1);
    HeroUIView::getInstance().resetScrollBtns();
    show(true, L, static_cast<int>(SLIDE));
}

double HeroSidePanel::contentHeight() const {
    // The list's own height is the lower limit, so short content never gives a smaller scroll
    // range. In a 539-point list, a last child at 500 with height 100 gives 500 + 100 + 20 = 620.
    double bottom = listArea().height;
    if (!content_) return bottom;
    for (int i = 0; i < content_->numChildren(); ++i) {
        const display::Node& child = *content_->childAt(i);
        bottom = std::max(bottom, child.y() + child.height() + INSET);
    }
    return bottom;
}

void HeroSidePanel::rebuild() {
    // Before the first build there is nothing to redraw. Data set in the meantime is not lost,
    // since build reads it when the pictures arrive.
    if (!content_) return;
    disposeRuns();
    buildFixed();
    content_->removeChildren();
    buildRows(*content_);
    if (list_) {
        list_->setScrollContainerH(static_cast<int32_t>(contentHeight()));
        // New rows start at the top; an old offset could lie beyond the end of shorter content.
        list_->setContentY(0);
    }
}

Ref<GTexture> HeroSidePanel::picture(std::string_view url) const {
    return pictures_.get(url);
}

void HeroSidePanel::descrip(display::Container& parent, const std::string& text, double x, double y, double limit) {
    Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
    run->init(text, x, y, LINE, limit, LINE);
    parent.addChild(run);
    // The panel keeps its own reference because removing the rows from content_ does not dispose a
    // run; disposeRuns does that before each redraw and on closing.
    runs_.push_back(run);
}

void HeroSidePanel::disposeRuns() {
    for (const Ref<DescripControl>& run : runs_) run->dispose();
    runs_.clear();
}

void HeroSidePanel::update() {
    MoveBoard::update();
    if (list_) list_->update();
}

void HeroSidePanel::showOverHandler() {
    initLoadOver();
}

void HeroSidePanel::onDispose() {
    // A reload cut short would leave the indicator up.
    if (reload_.loading()) LoadingUI::getInstance().loadingComplete();
    reload_.dispose();
    pictures_.dispose();
    disposeRuns();
    removeChildren();
    if (list_) list_->dispose();
    if (content_) content_->dispose();
    list_ = nullptr;
    content_ = nullptr;
    // The base class comes last, after the panel has let go of its list and rows. Derived panels
    // follow the same order and call this method at their end.
    MoveBoard::onDispose();
}

// Attributes.

HeroValueTip& HeroValueTip::getInstance() {
    static Ref<HeroValueTip> instance = makeRef<HeroValueTip>();
    return *instance;
}

void HeroValueTip::initData(const Ref<HeroRecord>& hero) {
    // Only a closed panel is opened here. For one that is already open the call changes nothing,
    // not even data; setValue is the way to switch the hero.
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

// The description stands fixed in the upper box; the seventeen rows scroll in the lower one, 84 points more than it
// shows, so that the arrow's one push brings the last rows in.
namespace {
constexpr double kAboutTop = 14, kAboutH = 108, kRowsTop = 130, kRowsH = 310, kRowsContentH = 394;
constexpr double kRowsInset = 12, kArrowHideAt = 80;
}  // namespace

display::Rect HeroValueTip::listArea() const {
    return {kRowsInset, kRowsTop, W - 2 * kRowsInset, kRowsH};
}

double HeroValueTip::contentHeight() const {
    // A fixed height instead of a measured one: the first plate takes 92, the gap 6 and the second
    // plate 296, together 394. A change in the number of rows or in LINE must be carried over to
    // kRowsContentH.
    return kRowsContentH;
}

void HeroValueTip::buildFixed() {
    // This runs again on each rebuild, and without the removal the old description would stay
    // under the new one.
    if (about_) about_->removeFromParent();
    about_ = makeRef<display::Container>();
    about_->setTouchable(false);
    auto box = kit::plainBox(W - 2 * kRowsInset, kAboutH, ROW_FILL, BORDER);
    box->setPosition(kRowsInset, kAboutTop);
    about_->addChild(box);
    kit::pictureAt(*about_, picture(HERO_TITLE), INSET, kAboutTop + 6);
    if (data) {
        auto about = kit::text("F118", data->descrip, 267);
        about->setPosition(INSET + 5, kAboutTop + 46);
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
    // The turn swings the picture above its origin; moving it down by its width brings it back.
    // Its height now lies across, which is why the centring below uses height.
    face->setY(face->width());
    arrow_->setScale(0.75);
    arrow_->setPosition((W - face->height() * 0.75) / 2, kRowsTop + kRowsH + 6);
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
    // The alpha swings between 0.3 and 0.7, one full cycle in about 63 updates.
    arrow_->setAlpha(0.5 + 0.2 * std::sin(arrowPulse_));
    // The rows can travel 394 - 310 = 84 points, so the arrow goes 4 points before the end and
    // need not wait for an exact stop.
    arrow_->setVisible(content_->y() > -kArrowHideAt);
}

void HeroValueTip::onDispose() {
    arrow_ = nullptr;
    about_ = nullptr;
    HeroSidePanel::onDispose();
}

void HeroValueTip::buildRows(display::Container& content) {
    // One plate behind the first four rows, one behind the other thirteen.
    constexpr double kFirstPlateH = 4 * LINE + 4, kGap = 6;
    auto plate = [&](double top, double height) {
        auto backing = kit::plainBox(W - 2 * kRowsInset, height, ROW_FILL, BORDER);
        backing->setTouchable(false);
        backing->setPosition(0, top);
        content.addChild(backing);
    };
    plate(0, kFirstPlateH);
    plate(kFirstPlateH + kGap, kRowsContentH - kFirstPlateH - kGap);
    static const HeroFigures none;
    // The panel does not own the two figure records. They must stay alive as long as a rebuild can
    // happen; a null pointer shows zeros, and a null bonus therefore writes no bonus text.
    const HeroFigures& own = heroData ? *heroData : none;
    const HeroFigures& bonus = clothesData ? *clothesData : none;
    double y = 2;
    for (size_t i = 0; i < FIGURE_ROWS.size(); ++i) {
        const FigureRowText row = figureRowText(FIGURE_ROWS[i], own, bonus);
        auto label = kit::textAt(content, i < 4 ? "F207" : "F123", row.text.substr(0, row.labelEnd), 12, y);
        // The row is cut at its byte offsets into label, figure and bonus, each placed where the
        // previous one ends, so the three styles read as one line.
        auto figure = kit::textAt(content, "F127", row.text.substr(row.labelEnd, row.ownEnd - row.labelEnd),
                                  label->x() + label->width(), y);
        if (row.ownEnd < row.text.size()) {
            kit::textAt(content, "F125", row.text.substr(row.ownEnd), figure->x() + figure->width(), y);
        }
        y += LINE;
        // After four rows y is 90; the extra 10 sets the fifth row at 100, 2 points inside the
        // second plate, which starts at 98.
        if (i == 3) y += kGap + 4;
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
        // Both limits are strict: a level 10 skill of a level 10 hero does not count. One skill
        // that can rise is enough, and the cost is not looked at.
        if (s.level < hero->level && s.level < s.levelMAX) return true;
    }
    return false;
}

void HeroSkillTip::raise(int slot) {
    if (!data || slot < 1 || static_cast<size_t>(slot) > data->skill.size()) return;
    // An empty limit text means the skill may rise, the same test that enables the button in
    // buildRows. The slot counts from 1.
    if (!hero_rules::skillLimitText(data->skill[static_cast<size_t>(slot - 1)], data->level).empty()) return;
    upSkillIndex = slot;
    AttributeHandler::getInstance().sendSkillUPlevel(data->gameID, slot);
}

void HeroSkillTip::playEff() {
    if (!data || upSkillIndex < 1 || static_cast<size_t>(upSkillIndex) > data->skill.size()) return;
    const bool partnerMode = PartnerUIView::getInstance().initState == 1;
    // Slot 2 normally stands at 270, but in partner mode it is the only block and moves up to 20.
    // floatLine_ follows the same choice with 60 or 310.
    const double blockY = INSET + (partnerMode || upSkillIndex == 1 ? 0 : kBlockPitch);
    // A running effect is dropped; the new one plays once on the block's frame corner.
    if (effect_) effect_->dispose();
    effect_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
    effect_->init(SKILL_EFFECT);
    effect_->setMouseEnable(false);
    effect_->setPosition(10 + 40, blockY + 40);
    Handle<GFrameClip> clip(effect_.get());
    effect_->playOnceFunc = guarded(clip, [](GFrameClip& played) {
        played.stop();
        played.setVisible(false);
    });
    effect_->playFromFrame(1);
    // The effect and the gains are children of the panel, not of content_, so a rebuild during the
    // animation leaves them running.
    addChild(effect_);
    // The gains of one level, read before the reply's values replace the entry.
    arr = hero_rules::skillGainTexts(data->skill[static_cast<size_t>(upSkillIndex - 1)]);
    for (const Ref<display::TextField>& gain : gains_) gain->removeFromParent();
    gains_.clear();
    floatMs_ = 0;
    floatLine_ = partnerMode || upSkillIndex == 1 ? 60 : 310;
    isMove = !arr.empty();
    if (isMove) nextGain();
}

void HeroSkillTip::nextGain() {
    if (arr.empty()) return;
    auto gain = kit::label("F208", arr.front());
    arr.erase(arr.begin());
    gain->setTouchable(false);
    gain->setPosition((W - gain->width()) / 2, floatLine_);
    // It stays hidden until update first moves it.
    gain->setVisible(false);
    addChild(gain);
    gains_.push_back(gain);
}

void HeroSkillTip::update() {
    HeroSidePanel::update();
    if (effect_) effect_->update();
    if (!isMove || gains_.empty()) return;
    // Each text drifts up and fades towards 0.8, and hides once it is nearly there.
    const double top = floatLine_ - 85;
    for (const Ref<display::TextField>& gain : gains_) {
        gain->setVisible(true);
        // Each update covers 2% of the remaining alpha and 3% of the remaining way. From alpha 1
        // the text hides after about 35 updates, having risen some 56 of its 85 points.
        gain->setAlpha(gain->alpha() + (0.8 - gain->alpha()) * 0.02);
        gain->setY(gain->y() + (top - gain->y()) * 0.03);
        if (std::abs(gain->alpha() - 0.8) < 0.1) gain->setVisible(false);
    }
    // The gains start one after another and fade at the same rate, so the last one is the last to
    // finish; once it has, and none is waiting, the run is over.
    if (arr.empty() && std::abs(gains_.back()->alpha() - 0.8) < 0.1) {
        isMove = false;
        for (const Ref<display::TextField>& gain : gains_) gain->removeFromParent();
        gains_.clear();
        return;
    }
    if (floatMs_ > 400) {
        floatMs_ = 0;
        // This adds to gains_, so it has to stay outside the loop above, whose iterators it could
        // invalidate.
        nextGain();
    }
    floatMs_ += AppConfig::curMillTime;
}

void HeroSkillTip::buildRows(display::Container& content) {
    if (!data) return;
    const bool partnerMode = PartnerUIView::getInstance().initState == 1;
    const auto [g1, g2] = hero_rules::skillGearLevels(*data);
    // In partner mode the first block is skipped, and its button must then be null rather than one
    // from an earlier layout.
    skillUP1 = skillUP2 = nullptr;
    double y = INSET;
    for (size_t k = 0; k < data->skill.size() && k < 2; ++k) {
        // Skipping leaves y alone, so the second skill takes the first place while its slot number
        // remains 2.
        if (partnerMode && k == 0) continue;
        HeroSkillEntry& skill = data->skill[k];
        const int32_t gear = k == 0 ? g1 : g2;
        // The text is written back into the hero's record, since skill is a reference, and is
        // recomputed on each redraw because the gear's levels enter into it.
        skill.desp = hero_rules::skillDescription(skill, gear);
        auto block = makeRef<display::Container>();
        block->setPosition(10, y);
        auto frame = kit::pictureAt(*block, picture(SKILL_FRAME), 0, 0);
        frame->setWidth(W - 20);
        frame->setHeight(kBlockPitch - 10);
        auto icon = item_parts::icon(skill.imageID, 10, 10, *block);
        icon->setWidth(kSkillIcon);
        icon->setHeight(kSkillIcon);
        // The level digits show the skill's own level; the description counts the gear's levels too.
        levelTag(*block, skill.level, 10, 10 + kSkillIcon - 16);
        kit::textAt(*block, "F119", skill.name, 20 + kSkillIcon, 16);
        descrip(*block, skill.desp, 10, 84, 267);
        const std::string limit = hero_rules::skillLimitText(skill, data->level);
        kit::textAt(*block, "F126", limit, 10, 150);
        if (gear > 0) kit::textAt(*block, "F126", "装备附加等级 +" + std::to_string(gear), 10, 172);
        // The cost at the frame's bottom left, far enough in that the top bar's corner buttons leave it readable.
        constexpr double kCostX = 70;
        kit::pictureAt(*block, picture(COST_PLATE), kCostX, 192);
        kit::pictureAt(*block, picture(COST_ICON), kCostX + 4, 199);
        kit::textAt(*block, "F653", std::to_string(skill.money), kCostX + 36, 200);
        const int slot = static_cast<int>(k) + 1;
        auto button = rowButton(*block, "提升", W - 20 - hero_parts::ROW_BUTTON_W - 10, 185, limit.empty());
        (k == 0 ? skillUP1 : skillUP2) = button;
        // A blocked skill still gets its button, but no tap handler.
        if (limit.empty()) {
            onListTap(*button, [this, slot] {
                if (!scrolling()) raise(slot);
            });
        }
        content.addChild(block);
        y += kBlockPitch;
    }
}

void HeroSkillTip::onDispose() {
    skillUP1 = skillUP2 = nullptr;
    if (effect_) effect_->dispose();
    effect_ = nullptr;
    gains_.clear();
    arr.clear();
    isMove = false;
    // With the slot back at 0, a playEff that comes after closing finds no block to play on and
    // returns.
    upSkillIndex = 0;
    HeroSidePanel::onDispose();
}
