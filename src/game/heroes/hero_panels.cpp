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
using hero_parts::text;
constexpr uint32_t kFill = 0x262C35, kBorder = 0x5A6070, kRowFill = 0xEFE4C8, kGrey = 0x666666;
constexpr const char* BACKGROUND = "ui/game/icons/icon265.png";
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr const char* SPAR_ATLAS = "ui/game/icons/spar_p";
constexpr const char* HERO_ATLAS = "ui/game/icons/hero_p";
constexpr int kAttributeWrap = 234;
constexpr double kInset = 20, kLine = 22, kButtonW = 100, kButtonH = 50, kButtonX = 102;
// The choosers' lists: gear and crystals under a 38-point top, heroes under the line-up header.
constexpr double kGearListTop = 38, kGearListH = 495, kGearPitch = 245, kSparPitch = 165;
constexpr double kHeroListTop = 56, kHeroListH = 470, kHeroPitch = 388;

constexpr double kPortrait = 76, kDigitCell = 13, kBlockPitch = 250, kSkillIcon = 64;
constexpr const char* SKILL_FRAME = "ui/game/icons/icon1_petTip.png";
constexpr const char* COST_PLATE = "ui/game/icons/icon12_petTip.png";
constexpr const char* COST_ICON = "ui/game/icons/icon233_petTip.png";
constexpr const char* SKILL_EFFECT = "effect/mag241.cconfig";
constexpr const char* SPAR_ROW = "ui/game/icons/icon608.png";
constexpr const char* BADGE_CARD = "ui/game/icons/icon1_petTip.png";

// The shared "LV" label with the level in the shared digits, at a portrait's corner.
void levelTag(display::Container& parent, int32_t level, double x, double y) {
    auto label = item_parts::image(Frames::getInstance().getIconLV(), x, y, parent);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(kDigitCell), std::to_string(level),
                        digits, cells);
    digits->setPosition(x + label->width() + 2, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

// The shared score label with the gear score in the shared digits.
void scoreTag(display::Container& parent, int32_t score, double x, double y) {
    auto label = item_parts::image(Frames::getInstance().getIconScore(), x, y, parent);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(kDigitCell), std::to_string(score),
                        digits, cells);
    digits->setPosition(x + label->width() + 4, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

// A row button; a grey one takes no action.
Ref<display::Container> rowButton(display::Container& parent, const std::string& text, double x, double y,
                                  bool active) {
    auto button = board_parts::button(text, "F121", kButtonW, kButtonH);
    // A grey button is inert: its owner sends nothing for it.
    if (!active) {
        button->addChild(board_parts::frame(kButtonW, kButtonH, kGrey, kGrey));
        auto label = board_parts::formatText("F117", text);
        label->setTouchable(false);
        label->setPosition((kButtonW - label->width()) / 2, (kButtonH - label->height()) / 2);
        button->addChild(label);
    }
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}
}  // namespace

// The shared side panel shape.

void HeroSidePanel::open() {
    // One group serves every panel here; after the first opening it is answered from the cache.
    addPictures(pictures_);
    pictures_.start(guarded(Handle<HeroSidePanel>(this), [](HeroSidePanel& panel) {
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
        LoadingUI::getInstance().loadingComplete();
        if (panel.initState == INITED) panel.rebuild();
    }));
}

void HeroSidePanel::build() {
    removeChildren();
    auto background = item_parts::image(pictures_.get(BACKGROUND), 0, 0, *this);
    background->setWidth(W);
    background->setHeight(H);
    buildFixed();
    content_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    buildRows(*content_);
    const display::Rect area = listArea();
    list_ = item_parts::scrollList(content_, area.x, area.y, area.width, area.height, contentHeight(), *this);
    setPosition(X, Y);
    addToLayer(1);
    HeroUIView::getInstance().resetScrollBtns();
    show(true, L, static_cast<int>(SLIDE));
}

double HeroSidePanel::contentHeight() const {
    double bottom = listArea().height;
    if (!content_) return bottom;
    for (int i = 0; i < content_->numChildren(); ++i) {
        const display::Node& child = *content_->childAt(i);
        bottom = std::max(bottom, child.y() + child.height() + kInset);
    }
    return bottom;
}

void HeroSidePanel::rebuild() {
    if (!content_) return;
    disposeRuns();
    buildFixed();
    content_->removeChildren();
    buildRows(*content_);
    if (list_) {
        list_->setScrollContainerH(static_cast<int32_t>(contentHeight()));
        list_->setContentY(0);
    }
}

Ref<GTexture> HeroSidePanel::picture(std::string_view url) const {
    return pictures_.get(url);
}

void HeroSidePanel::descrip(display::Container& parent, const std::string& text, double x, double y, double limit) {
    Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
    run->init(text, x, y, kLine, limit, kLine);
    parent.addChild(run);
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
    return kRowsContentH;
}

void HeroValueTip::buildFixed() {
    if (about_) about_->removeFromParent();
    about_ = makeRef<display::Container>();
    about_->setTouchable(false);
    auto box = board_parts::frame(W - 2 * kRowsInset, kAboutH, kRowFill, kBorder);
    box->setPosition(kRowsInset, kAboutTop);
    about_->addChild(box);
    item_parts::image(picture(HERO_TITLE), kInset, kAboutTop + 6, *about_);
    if (data) {
        auto about = board_parts::sharedText("F118", data->descrip, 267);
        about->setPosition(kInset + 5, kAboutTop + 46);
        about_->addChild(about);
    }
    addChild(about_);
}

void HeroValueTip::showOverHandler() {
    // The arrow under the rows brings the last ones into view.
    arrow_ = makeRef<display::Container>();
    auto face = item_parts::image(picture(HERO_ARROW), 0, 0, *arrow_);
    face->setTouchable(true);
    face->setRotation(-90);  // degrees: the left arrow turned to point down
    face->setY(face->width());
    arrow_->setScale(0.75);
    arrow_->setPosition((W - face->height() * 0.75) / 2, kRowsTop + kRowsH + 6);
    addChild(arrow_);
    home_parts::onTap(*arrow_, [this] {
        if (list_) list_->moveContentYBySpeed(-30);
    });
    HeroSidePanel::showOverHandler();
}

void HeroValueTip::update() {
    HeroSidePanel::update();
    if (!arrow_ || !content_) return;
    arrowPulse_ += 0.1;
    arrow_->setAlpha(0.5 + 0.2 * std::sin(arrowPulse_));
    arrow_->setVisible(content_->y() > -kArrowHideAt);
}

void HeroValueTip::onDispose() {
    arrow_ = nullptr;
    about_ = nullptr;
    HeroSidePanel::onDispose();
}

void HeroValueTip::buildRows(display::Container& content) {
    // One plate behind the first four rows, one behind the other thirteen.
    constexpr double kFirstPlateH = 4 * kLine + 4, kGap = 6;
    auto plate = [&](double top, double height) {
        auto backing = board_parts::frame(W - 2 * kRowsInset, height, kRowFill, kBorder);
        backing->setTouchable(false);
        backing->setPosition(0, top);
        content.addChild(backing);
    };
    plate(0, kFirstPlateH);
    plate(kFirstPlateH + kGap, kRowsContentH - kFirstPlateH - kGap);
    static const HeroFigures none;
    const HeroFigures& own = heroData ? *heroData : none;
    const HeroFigures& bonus = clothesData ? *clothesData : none;
    double y = 2;
    for (size_t i = 0; i < FIGURE_ROWS.size(); ++i) {
        const FigureRowText row = figureRowText(FIGURE_ROWS[i], own, bonus);
        auto label = text(content, i < 4 ? "F207" : "F123", row.text.substr(0, row.labelEnd), 12, y);
        auto figure = text(content, "F127", row.text.substr(row.labelEnd, row.ownEnd - row.labelEnd),
                           label->x() + label->width(), y);
        if (row.ownEnd < row.text.size()) {
            text(content, "F125", row.text.substr(row.ownEnd), figure->x() + figure->width(), y);
        }
        y += kLine;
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
    const bool partnerMode = PartnerUIView::getInstance().initState == 1;
    const double blockY = kInset + (partnerMode || upSkillIndex == 1 ? 0 : kBlockPitch);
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
    auto gain = board_parts::formatText("F208", arr.front());
    arr.erase(arr.begin());
    gain->setTouchable(false);
    gain->setPosition((W - gain->width()) / 2, floatLine_);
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
        gain->setAlpha(gain->alpha() + (0.8 - gain->alpha()) * 0.02);
        gain->setY(gain->y() + (top - gain->y()) * 0.03);
        if (std::abs(gain->alpha() - 0.8) < 0.1) gain->setVisible(false);
    }
    if (arr.empty() && std::abs(gains_.back()->alpha() - 0.8) < 0.1) {
        isMove = false;
        for (const Ref<display::TextField>& gain : gains_) gain->removeFromParent();
        gains_.clear();
        return;
    }
    if (floatMs_ > 400) {
        floatMs_ = 0;
        nextGain();
    }
    floatMs_ += AppConfig::curMillTime;
}

void HeroSkillTip::buildRows(display::Container& content) {
    if (!data) return;
    const bool partnerMode = PartnerUIView::getInstance().initState == 1;
    const auto [g1, g2] = hero_rules::skillGearLevels(*data);
    skillUP1 = skillUP2 = nullptr;
    double y = kInset;
    for (size_t k = 0; k < data->skill.size() && k < 2; ++k) {
        if (partnerMode && k == 0) continue;
        HeroSkillEntry& skill = data->skill[k];
        const int32_t gear = k == 0 ? g1 : g2;
        skill.desp = hero_rules::skillDescription(skill, gear);
        auto block = makeRef<display::Container>();
        block->setPosition(10, y);
        auto frame = item_parts::image(picture(SKILL_FRAME), 0, 0, *block);
        frame->setWidth(W - 20);
        frame->setHeight(kBlockPitch - 10);
        auto icon = item_parts::icon(skill.imageID, 10, 10, *block);
        icon->setWidth(kSkillIcon);
        icon->setHeight(kSkillIcon);
        // The level digits show the skill's own level; the description counts the gear's levels too.
        levelTag(*block, skill.level, 10, 10 + kSkillIcon - 16);
        text(*block, "F119", skill.name, 20 + kSkillIcon, 16);
        descrip(*block, skill.desp, 10, 84, 267);
        const std::string limit = hero_rules::skillLimitText(skill, data->level);
        text(*block, "F126", limit, 10, 150);
        if (gear > 0) text(*block, "F126", "装备附加等级 +" + std::to_string(gear), 10, 172);
        // The cost at the frame's bottom left, far enough in that the top bar's corner buttons leave it readable.
        constexpr double kCostX = 70;
        item_parts::image(picture(COST_PLATE), kCostX, 192, *block);
        item_parts::image(picture(COST_ICON), kCostX + 4, 199, *block);
        text(*block, "F653", std::to_string(skill.money), kCostX + 36, 200);
        const int slot = static_cast<int>(k) + 1;
        auto button = rowButton(*block, "提升", W - 20 - kButtonW - 10, 185, limit.empty());
        (k == 0 ? skillUP1 : skillUP2) = button;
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
    reload();
}

void ClothesTip::buildRows(display::Container& content) {
    items = hero_rules::slotCandidates(posID);
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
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
        double y = spar ? 40 : 10 + kPortrait;
        for (const ItemAttribute& a : item.equip) {
            const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
            // One field, so that a long line wraps at 234 points with the value keeping its own format.
            Ref<GTextField> field = item_parts::text("F118", line.name + line.rest, lineX, y, *row, kAttributeWrap);
            field->setTextFormat(FormatConfig::table().get("F208"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            y += std::max(kLine, field->height());
        }
        std::string skillLine = item.skillName;
        if (skillLine.empty() && item.up_skill != -1) {
            if (const SkillData* s = DataConfig::getSkillBySkillID(item.up_skill)) {
                skillLine = "技能:" + s->skillName + " +" + std::to_string(item.up_level) + "级";
            }
        }
        if (!skillLine.empty()) {
            text(*row, "F206", skillLine, 10, y);
            y += kLine + 2;
        }
        if (!item.skillDescrip.empty()) descrip(*row, item.skillDescrip, 10, y, 270);
        const bool active = level >= item.requireLevel;
        // The first gear row's button lies where the tutorial frames it: (250, 308) once the panel has slid in.
        auto button = rowButton(*row, functionTxt, kButtonX, pitch - 5 - kButtonH - 10, active);
        if (active) {
            onListTap(*button, [this, i] {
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
    const double pitch = posID >= 20 ? kSparPitch : kGearPitch;
    return std::max(kGearListH, static_cast<double>(items.size()) * pitch + 8);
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
    reload();
}

void ReplaceTip::buildFixed() {
    if (header_) header_->removeFromParent();
    header_ = nullptr;
    // The header belongs to the line-up, as the pick does.
    if (TeamUIView::getInstance().initState != 1) return;
    header_ = makeRef<display::Container>();
    header_->setTouchable(false);
    auto plate = board_parts::frame(W - 2 * kInset + 4, 36, kRowFill, kBorder);
    plate->setPosition(8, 10);
    header_->addChild(plate);
    auto header = text(*header_, "F118", posID < 2 ? "前排可上阵" : "后排可上阵", kInset, 16);
    double x = header->x() + header->width() + 8;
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
    return std::max(kHeroListH, static_cast<double>(pets.size()) * kHeroPitch + 8);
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
        if (career >= 0) item_parts::image(picture(CAREER_LOGOS[career]), 240, 8, *row);
        text(*texts, "F200", hero.name, left + 96, top + 12);
        auto power = text(*texts, "F201", "战力", left + 96, top + 42);
        text(*texts, "F202", " " + std::to_string(hero.fightPower), power->x() + power->width(), top + 42);
        double sy = 120;
        for (size_t k = 0; k < hero.skill.size() && k < 2; ++k) {
            text(*texts, "F200", hero.skill[k].name + " LV" + std::to_string(hero.skill[k].level), left + 10, top + sy);
            descrip(*row, hero.skill[k].desp, 10, sy + 28, 245);
            sy += 110;
        }
        auto button = rowButton(*row, functionTxt, kButtonX, 470 - Y - kHeroListTop, true);
        onListTap(*button, [this, i] {
            if (!scrolling()) pick(i);
        });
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
    content.addChild(rows);
    content.addChild(texts);
    content.addChild(shades);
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
            text(*row, "F208", line.rest, 90 + name->width(), y);
            y += kLine;
        }
        y = std::max(y, 90.0);
        text(*row, "F206", item.skillName, 10, y + 4);
        descrip(*row, item.skillDescrip, 10, y + 30, 267);
        auto button = rowButton(*row, functionTxt, (278 - kButtonW) / 2, 245 - kButtonH - 10, true);
        onListTap(*button, [this, i] {
            if (!scrolling()) pick(i);
        });
        content.addChild(row);
    }
}

void BadgeTip::pick(size_t row) {
    if (row >= items.size()) return;
    XianZhiHandler::getInstance().sendGuangZhuang(items[row]->gameID, posID);
}
