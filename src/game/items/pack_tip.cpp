/*
 * Shows one item or hero record in a sliding side panel and turns taps on its two buttons into
 * requests or into other screens. initData stores the record and starts the picture load; build
 * then lays out the frame and buttons, and showOverHandler attaches the taps and draws the record.
 * After that setData swaps the record, and showRecord empties and refills only content_. The
 * labels functionTxt and functionTxt1 are also the commands: tapFirst and tapSecond compare them,
 * along with the current screen, to choose the action. isSell turns an item's panel into a count
 * picker whose held arrows are stepped from update. The panel is one shared instance, so onDispose
 * restores the defaults for the next opener.
 */
#include "game/items/pack_tip.h"
#include "game/items/item_parts.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/data/description_text.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/title_ui.h"
#include "game/items/descrip_control.h"
#include "game/items/exp_tip.h"
#include "game/items/pack_handler.h"
#include "game/items/pack_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "platform/utf8_text.h"

namespace {
constexpr const char* PANEL_BG = "ui/game/icons/icon264.png";
// The button, star, arrow, count and career pictures are requested with this atlas; the panel
// background is loaded without it.
constexpr const char* ATLAS = "ui/game/icons/petTip_p";
constexpr const char* BUTTON = "ui/game/icons/icon200_petTip.png";
constexpr const char* UPPER_STAR = "ui/game/icons/icon9_petTip.png";
constexpr const char* STAR = "ui/game/icons/icon4_petTip.png";
constexpr const char* COUNT_ARROW = "ui/game/icons/icon11_petTip.png";
constexpr const char* COUNT_BG = "ui/game/icons/icon12_petTip.png";
constexpr std::array<const char*, 4> CAREERS = {"ui/game/icons/icon816_petTip.png", "ui/game/icons/icon817_petTip.png",
                                                "ui/game/icons/icon818_petTip.png", "ui/game/icons/icon819_petTip.png"};

constexpr double ICON_X = 20, ICON_Y = 20, NAME_X = 118, NAME_Y = 22, SUB_Y = 56, POWER_Y = 84;
// The level or score tag on the icon's top-left corner stands inside its rounded rim, not on it.
constexpr double TAG_X = ICON_X + 6, TAG_Y = ICON_Y + 5;
// A hero's heading stands higher, between the power line and the white plate of its skills, a gap from each.
constexpr double HERO_TITLE_Y = 120;
// The text column is centred in the panel: 24 + 272 leaves 24 of the 320 points on the right.
constexpr double TITLE_Y = 128, DESC_X = 24, DESC_Y = 160, DESC_W = 272, BUTTON_Y = 438;
// Skill rows start at 168 and repeat every 130, so the second stands at 298.
constexpr double SKILL_Y0 = 168, SKILL_PITCH = 130, RUN_X = 30, RUN_LIMIT = 267, LINE_H = 20;
constexpr double COUNT_Y = 300, DIGIT_CELL = 13, STAR_SCALE = 0.6, STAR_GAP = 2;
// The panel stands right of the lists and slides in from the right edge.
constexpr double REST_X = 630;
constexpr double HERO_SCREENS_X = 467, HERO_SCREENS_Y = 90;

// Either test is enough. Items that pass get no score tag in showRecord.
bool isBadgeOrCrystal(const ItemRecord& item) {
    return item.stuffType == DataConfig::BADGE_STUFF_TYPE ||
           DataConfig::getPrefixByCode(item.code) == DataConfig::CRYSTAL_PREFIX;
}

// Compares addresses, which works because each view asked about here is reached through its own
// getInstance.
bool isCurrent(const BaseView& view) {
    return NavigateManager::getInstance().getCurrentView() == &view;
}
bool lineUpOpen() {
    return isCurrent(TeamUIView::getInstance());
}
bool partnerOpen() {
    return isCurrent(PartnerUIView::getInstance());
}
bool heroScreenOpen() {
    return isCurrent(HeroUIView::getInstance());
}

// The hero screen made current on the record, the current screen remembered to return to.
void openHeroScreen(const Ref<HeroRecord>& hero) {
    if (!hero) return;
    HeroUIView& screen = HeroUIView::getInstance();
    // Set before the check for the current screen, so a hero screen that is already current still
    // receives the new record. Navigation is then left alone; otherwise the screen would be
    // remembered as its own way back.
    screen.data = hero;
    NavigateManager& nav = NavigateManager::getInstance();
    BaseView* current = nav.getCurrentView();
    if (current == &screen) return;
    nav.setLastModel(current);
    nav.setCurrentView(&screen, current);
}

template <class Board>
void openOrReload(Board& board) {
    // Callers fill in the board's fields first; this only decides between a first start and a
    // reload of a board already begun.
    if (board.initState == 0) {
        board.initData();
    } else {
        board.loadCur();
    }
}

// The hero chooser for a line-up slot, or for the partner screen's hero.
void replaceInLineUp(int32_t posID, int32_t gameID) {
    ReplaceTip& chooser = ReplaceTip::getInstance();
    chooser.posID = posID;
    chooser.gameID = gameID;
    chooser.functionTxt = PackTip::REPLACE;
    openOrReload(chooser);
}

void replacePartner() {
    const Ref<HeroRecord>& main = PartnerUIView::getInstance().data;
    if (!main) return;
    ReplaceTip& chooser = ReplaceTip::getInstance();
    // The slot follows the partner screen's main hero: a ranged career gives 2, any other gives 1.
    // This agrees with tapFirst, where slots above 1 take ranged heroes.
    chooser.posID = GameConfig::isFarCarrer(main->career) ? 2 : 1;
    chooser.gameID = main->gameID;
    chooser.functionTxt = PackTip::REPLACE;
    openOrReload(chooser);
}

void levelTag(const Ref<GTexture>& label, int32_t value, double x, double y, display::Container& parent) {
    Ref<GBitmap> picture = kit::pictureAt(parent, label, x, y);
    auto digits = CorePool::getInstance().getInstanceFromPool<GSprite>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), DIGIT_CELL, std::to_string(value), digits, cells);
    // Right of the label, whichever it is: "评分" is wider than "LV".
    digits->setPosition(x + picture->width() + 2, y + 2);
    parent.addChild(digits);
}

// The skill text with the gear bonus of the worn pieces whose up_skill is this skill.
std::string skillTextWithGear(const HeroRecord& hero, const HeroSkillEntry& skill) {
    // Only the first six slots count, or fewer if the list is shorter. Bonuses add up: pieces
    // giving 2 and 3 to the same skill make a level 4 skill read as level 9.
    int32_t bonus = 0;
    for (size_t s = 0; s < 6 && s < hero.equItemID.size(); ++s) {
        if (hero.equItemID[s].code == 0) continue;
        // Null when the code's table row is not equipment; such a slot adds nothing.
        if (const EquipData* gear = asEquipData(DataConfig::getItemData(hero.equItemID[s].code))) {
            if (gear->up_skill == skill.skillID) bonus += gear->up_level;
        }
    }
    // Two different keys are in play: gear names a skill by skillID, while the table row is found
    // by id. Without a row the text already in the record is kept.
    const SkillData* row = DataConfig::getSkillByID(skill.id);
    if (!row) return skill.desp;
    return description_text::skill(*row, skill.level + bonus);
}
}  // namespace

PackTip& PackTip::getInstance() {
    static Ref<PackTip> instance = makeRef<PackTip>();
    return *instance;
}

// Only the single values 1, 2, 4 and 8 have their own text. Anything else, such as 0 or a sum like
// 3, reads as usable by all careers.
std::string PackTip::getCareerLogoIndex(int32_t career) {
    switch (career) {
        case 1:
            return kit::lanText("STR1205");
        case 2:
            return kit::lanText("STR1206");
        case 4:
            return kit::lanText("STR1207");
        case 8:
            return kit::lanText("STR1208");
        default:
            return "全职业通用";
    }
}

void PackTip::initData(Record record, int kind) {
    // A second call while the panel is in use is ignored, record included; setData is the way to
    // change what an open panel shows.
    if (initState != NO_INIT) return;
    initState = INITED;
    data = std::move(record);
    type = kind;
    toInit();
}

void PackTip::setData(Record record, int kind) {
    // Refused until showOverHandler has set loaded_, and for a record with neither item nor hero.
    // Labels and isSell are not touched here, so an opener that wants others sets them before
    // calling, as showRecord reads them at once.
    if (!loaded_ || (!record.item && !record.hero)) return;
    data = std::move(record);
    type = kind;
    showRecord();
}

void PackTip::close() {
    hide();
}

void PackTip::toInit() {
    // The background stands for the whole set: while it is held, the list is not drawn up again.
    if (pictures_.get(PANEL_BG) == nullptr) {
        pictures_.clear();
        pictures_.add(PANEL_BG);
        for (const char* url : {BUTTON, UPPER_STAR, STAR, COUNT_ARROW, COUNT_BG}) pictures_.add(url, ATLAS);
        for (const char* url : CAREERS) pictures_.add(url, ATLAS);
    }
    pictures_.start([this] {
        // The load may finish after the panel has been closed, and then nothing must be built.
        if (isOpen()) build();
    });
}

void PackTip::build() {
    frame_ = makeRef<display::Container>();
    kit::pictureAt(*frame_, pictures_.get(PANEL_BG), 0, 0);
    // 320 - 24 gives a plate 296 wide, which at x 12 leaves 12 on each side. It stays hidden until
    // buildHero shows it and is hidden again by buildItem.
    innerPanel_ = GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(PANEL_W - 24), 270));
    innerPanel_->setPosition(12, SKILL_Y0 - 10);
    innerPanel_->setVisible(false);
    frame_->addChild(innerPanel_);
    addChild(frame_);
    // Kept apart from the frame so that a new record can clear it without rebuilding the
    // background or the buttons.
    content_ = makeRef<display::Container>();
    addChild(content_);
    TextFormat* label = FormatConfig::table().get("F121");
    functionBtn = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    functionBtn->init2(pictures_.get(BUTTON), functionTxt, label);
    functionBtn1 = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    functionBtn1->init2(pictures_.get(BUTTON), functionTxt1, label);
    functionBtn1->setVisible(false);
    addChild(functionBtn);
    addChild(functionBtn1);
    // Beside the hero screens it comes out from under their panel, as their own side panels do.
    const bool heroScreens = lineUpOpen() || heroScreenOpen() || partnerOpen();
    if (heroScreens) {
        setPosition(HERO_SCREENS_X, HERO_SCREENS_Y);
    } else {
        // The start of the slide, not its end: one slide length right of the resting place, 630 +
        // 327 = 957.
        setPosition(REST_X + SLIDE, 70);
    }
    addToLayer(1);
    MoveBoard::show(true, L, static_cast<int>(SLIDE));
}

void PackTip::showOverHandler() {
    // The buttons do nothing before this point. The handlers stay on them for as long as the panel
    // lives, so they read the labels and the record at the time of the tap.
    kit::onTap(*functionBtn, [this] { tapFirst(); });
    kit::onTap(*functionBtn1, [this] { tapSecond(); });
    loaded_ = true;
    initLoadOver();
    showRecord();
}

void PackTip::clearContent() {
    // A pending hold must go first: if it fired after the rebuild it would set isTouchDown, and
    // update would start counting on the new record.
    platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
    isTouchDown = false;
    // The text runs come from the pool and are disposed through this list; removing the children
    // alone would not do that.
    Util::disposeVec(runs_);
    if (content_) content_->removeChildren();
    // These point into the content just removed. setCountText relies on a null countText_ to know
    // that no picker is shown.
    minusBtn_ = plusBtn_ = iconNode_ = nullptr;
    name_ = sub_ = title_ = descrip_ = power_ = countText_ = nullptr;
}

void PackTip::showRecord() {
    clearContent();
    // Null before build and after onDispose, when there is nothing to draw into.
    if (!content_) return;
    // A hero takes precedence over an item here and in the branches below; a record with neither
    // gives image 0.
    const int32_t imageID = data.hero ? data.hero->imageID : data.item ? data.item->imageID : 0;
    Ref<GBitmap> icon = item_parts::icon(imageID, ICON_X, ICON_Y, *content_);
    icon->setTouchable(true);
    iconNode_ = icon;
    if (data.hero) {
        levelTag(Frames::getInstance().getIconLV(), data.hero->level, TAG_X, TAG_Y, *content_);
    } else if (data.item && type == TYPE1 && !isBadgeOrCrystal(*data.item)) {
        levelTag(Frames::getInstance().getIconScore(), data.item->grade, TAG_X, TAG_Y, *content_);
    }
    // The opener may have changed the labels since build gave the buttons their first text.
    functionBtn->setButtonText(functionTxt);
    functionBtn1->setButtonText(functionTxt1);
    if (data.hero) {
        buildHero(*data.hero);
    } else if (data.item) {
        buildItem(*data.item);
    }
    placeButtons();
    // Attached on each rebuild because the icon is new each time. The tap opens the hero's own
    // screen only from the line-up.
    kit::onTap(*icon, [this] {
        if (data.hero && lineUpOpen()) openHeroScreen(data.hero);
    });
}

void PackTip::buildHero(const HeroRecord& hero) {
    innerPanel_->setVisible(true);
    FormatTable& formats = FormatConfig::table();
    name_ = kit::textAt(*content_, "F200", hero.name, NAME_X, NAME_Y);
    sub_ = kit::textAt(*content_, "F118", "", NAME_X, SUB_Y);
    title_ = kit::centredAt(*content_, "F204", "英雄属性", PANEL_W / 2, HERO_TITLE_Y);
    descrip_ = kit::textAt(*content_, "F118", "", DESC_X, DESC_Y, static_cast<int>(DESC_W));
    const std::string power = "战力 " + std::to_string(hero.fightPower);
    power_ = kit::textAt(*content_, "F201", power, NAME_X, POWER_Y);
    // Colours the number alone. The label is two characters and a space, so the number starts at
    // index 3; a power of 1200 gives the range 3 to 7. charCount is used because the Chinese
    // characters take several bytes each in UTF-8.
    power_->setTextFormat(formats.get("F202"), 3, static_cast<int32_t>(charCount(power)));
    // Under the icon and no wider: five stars at full size ran into the heading.
    item_parts::starRowUnder(*content_, hero.starUP, pictures_.get(UPPER_STAR), pictures_.get(STAR), STAR_SCALE, ICON_X,
                             ICON_Y, Util::ICON_W, STAR_GAP);
    std::vector<Ref<GBitmap>> logos;
    std::array<Ref<GTexture>, 4> careers;
    for (size_t i = 0; i < CAREERS.size(); ++i) careers[i] = pictures_.get(CAREERS[i]);
    GameConfig::setCareerLogobyGTexture(content_, logos, careers, PANEL_W - 56, NAME_Y, hero.career);
    // Both marks use the same place, so being in the team wins over being a partner.
    if (PackHandler::getIsInTeam(hero.isInTeam)) {
        kit::pictureAt(*content_, Frames::getInstance().getInTeamImg(), NAME_X, SUB_Y);
        kit::textAt(*content_, "F203", "队伍中", NAME_X + 50, SUB_Y);
    } else if (hero.petcode > 0) {
        kit::pictureAt(*content_, Frames::getInstance().getInLieutenantImg(), NAME_X, SUB_Y);
        kit::textAt(*content_, "F203", "搭档中", NAME_X + 50, SUB_Y);
    }
    for (size_t k = 0; k < hero.skill.size() && k < HeroRecord::SKILLITEM_MAX; ++k) {
        // The parameter is const but desp is rewritten below, so the entry is taken from
        // data.hero, the same record showRecord passed in. The new text stays in the record; the
        // bonus does not pile up, because it is worked out from skill.level, which is not changed.
        HeroSkillEntry& skill = data.hero->skill[k];
        const double y = SKILL_Y0 + k * SKILL_PITCH;
        Ref<GBitmap> icon = item_parts::icon(skill.imageID, 22, y, *content_);
        icon->setScale(0.7);
        levelTag(Frames::getInstance().getIconLV(), skill.level, 22, y, *content_);
        kit::textAt(*content_, "F205", skill.name, 90, y + 10);
        // The gear's bonus levels replace the text read with the record.
        skill.desp = skillTextWithGear(hero, skill);
        Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        // Under the skill icon, which stands 0.7 of its 87 points high.
        run->init(skill.desp, RUN_X, y + 66, LINE_H, RUN_LIMIT, LINE_H);
        content_->addChild(run);
        // Remembered so that clearContent can dispose it.
        runs_.push_back(run);
    }
}

void PackTip::buildItem(ItemRecord& item) {
    innerPanel_->setVisible(false);
    FormatTable& formats = FormatConfig::table();
    name_ = kit::textAt(*content_, "F200", item.name, NAME_X, NAME_Y);
    if (isSell) {
        // Each rebuild in selling mode starts again at 1. The upper bound is never below 1, so the
        // bounds stay in order even for a stack count of 0.
        count_ = 1;
        countMax_ = std::max(1, item.counts);
        PackUIView::getInstance().showBackBtn(true);
        Ref<GBitmap> bg = kit::pictureAt(*content_, pictures_.get(COUNT_BG), 0, COUNT_Y);
        bg->setX((PANEL_W - bg->width()) / 2);
        Ref<GBitmap> minus = kit::pictureAt(*content_, pictures_.get(COUNT_ARROW), bg->x() - 50, COUNT_Y);
        Ref<GBitmap> plus = kit::pictureAt(*content_, pictures_.get(COUNT_ARROW), 0, COUNT_Y);
        // Mirrored about its left edge, so that edge goes on its far side.
        Util::mirror(plus.get(), true);
        // A mirrored picture extends left from its x, hence the extra arrow width. With a
        // background 100 wide at x 110 and an arrow 30 wide, x becomes 250 and the arrow covers
        // 220 to 250, a gap of 10 from the background.
        plus->setX(bg->x() + bg->width() + 10 + minus->width());
        plus->setTouchable(true);
        minus->setTouchable(true);
        minusBtn_ = minus;
        plusBtn_ = plus;
        // The x of 0 is provisional; setCountText centres the field.
        countText_ = kit::textAt(*content_, "F130", "1", 0, COUNT_Y + 6);
        setCountText();
        kit::centredAt(*content_, "F119", "出售数量", PANEL_W / 2, COUNT_Y - 34);
        for (bool add : {false, true}) {
            display::Node& button = add ? *plusBtn_ : *minusBtn_;
            // add is captured by value, so each arrow keeps its own direction after the loop ends.
            // Touch down steps and arms the hold, touch up ends it.
            button.addTouchListener([this, add](display::TouchEvent& touch) {
                if (touch.phase == display::TouchPhase::Began) pressCount(add);
                if (touch.phase == display::TouchPhase::Ended) releaseCount();
            });
        }
    }
    sub_ = kit::textAt(*content_, "F118", subLine(), NAME_X, SUB_Y);
    power_ = kit::textAt(*content_, "F201", "", NAME_X, POWER_Y);
    double y = DESC_Y;
    if (type == TYPE1 && item.mainType == GameConfig::TYPE_ANTIQUE) {
        title_ = kit::centredAt(*content_, "F204", getCareerLogoIndex(item.profession), PANEL_W / 2, TITLE_Y);
        descrip_ = kit::textAt(*content_, "F118", isSell ? "" : description_text::lineBreaks(item.descrip), DESC_X, y,
                               static_cast<int>(DESC_W));
        // When selling, the description is blank and the attributes are skipped, which leaves the
        // middle of the panel to the count picker.
        if (isSell) return;
        // From here y is a running cursor: each block moves it by its measured height, so a
        // description that wraps pushes the rest down.
        y += descrip_->height() + 6;
        for (const ItemAttribute& a : item.equip) {
            const item_parts::AttributeLine line = item_parts::attributeLine(a.valueType, a.value);
            Ref<GTextField> field =
                kit::textAt(*content_, "F118", line.name + line.rest, DESC_X, y, static_cast<int>(DESC_W));
            // Only the part after the name gets the second format: a name of 2 characters followed
            // by 3 more gives the range 2 to 5.
            field->setTextFormat(formats.get("F208"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            y += field->height();
        }
        if (!item.skillName.empty()) {
            y += kit::textAt(*content_, "F118", item.skillName, DESC_X, y)->height();
            Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
            run->init(item.skillDescrip, 35, y, LINE_H, 270, LINE_H, formats.get("F118"), formats.get("F208"));
            content_->addChild(run);
            runs_.push_back(run);
        } else if (item.up_skill != -1 && item.up_skill != 0) {
            const SkillData* skill = DataConfig::getSkillBySkillID(item.up_skill);
            // A skill missing from the table leaves its name empty but still shows the level
            // bonus.
            const std::string line =
                "技能:" + (skill ? skill->skillName : std::string()) + " +" + std::to_string(item.up_level) + "级";
            kit::textAt(*content_, "F118", line, DESC_X, y + LINE_H);
        }
        return;
    }
    title_ = kit::centredAt(*content_, "F204", type == TYPE1 ? getCareerLogoIndex(item.profession) : "道具属性",
                            PANEL_W / 2, TITLE_Y);
    descrip_ = kit::textAt(*content_, "F118", "", DESC_X, y, static_cast<int>(DESC_W));
    kit::textAt(*content_, "F118", item_parts::parseStr(item.descrip), DESC_X, y, 234);
}

std::string PackTip::subLine() const {
    if (!data.item) return "";
    // Selling comes first, so the price replaces the owned count even over the pack screen. The
    // count is shown only there.
    if (isSell) return "价格 " + std::to_string(data.item->price);
    if (NavigateManager::getInstance().getCurrentView() == &PackUIView::getInstance()) {
        return "拥有 " + std::to_string(data.item->counts);
    }
    return "";
}

void PackTip::placeButtons() {
    bool second = false;
    if (data.item && type == TYPE2) {
        // A prop offers its second button only if it can be used and is not being sold.
        second = data.item->enableUse && !isSell;
    } else {
        // USE is the default label, so for anything but a prop it means that the opener asked for
        // no second button.
        second = functionTxt1 != USE;
    }
    functionBtn1->setVisible(second);
    const double w = functionBtn->faceWidth();
    if (second) {
        // With two buttons the first goes right and the second left. For a face 100 wide that is x
        // 190 and x 30; a lone button is centred at 110.
        functionBtn->setPosition(PANEL_W - w - 30, BUTTON_Y);
        functionBtn1->setPosition(30, BUTTON_Y);
    } else {
        functionBtn->setPosition((PANEL_W - w) / 2, BUTTON_Y);
    }
}

void PackTip::setCountText() {
    if (!countText_) return;
    countText_->setText(std::to_string(count_));
    // Centred anew after each change, as the width changes with the digits, for example from 9 to
    // 10.
    countText_->setX((PANEL_W - countText_->width()) / 2);
}

void PackTip::stepCount(bool add) {
    // Keeps count_ within 1 to countMax_; a step past either end does nothing.
    if (atBound(add)) return;
    count_ += add ? 1 : -1;
    setCountText();
}

void PackTip::pressCount(bool add) {
    lastAdd_ = add;
    // A press counts once straight away, so a short tap changes the number by exactly one and only
    // a longer hold repeats.
    stepCount(add);
    // Drops any earlier timer so that two holds can't run at once. None is armed when the step has
    // already reached the bound.
    platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
    if (atBound(add)) return;
    holdTimer_ = platform::timers::after(HOLD_MS, [this] {
        // The timer is spent, so its id is cleared; from here update does the repeating.
        holdTimer_ = 0;
        isTouchDown = true;
    });
}

// Covers both stages of a hold: a timer still waiting and a repeat already running.
void PackTip::releaseCount() {
    platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
    isTouchDown = false;
}

void PackTip::update() {
    // Runs on every call, held or not, so the base board's own work is not stopped by the early
    // return.
    MoveBoard::update();
    if (!isTouchDown) return;
    // One step per call while held. From 7 with a maximum of 10, three calls reach the bound, and
    // the third also ends the repeat.
    stepCount(lastAdd_);
    if (atBound(lastAdd_)) isTouchDown = false;
}

void PackTip::tapFirst() {
    // Copied first: what the button does may dispose the panel.
    const std::string label = functionTxt;
    const Record record = data;
    if (label == SELL && record.item) {
        // Selling takes two taps: the first only turns the panel into the count picker, the second
        // sends the chosen count.
        if (!isSell) {
            isSell = true;
            showRecord();
            return;
        }
        const int32_t count = count_;
        isSell = false;
        PackHandler::getInstance().sendSaleFromPack(record.item->gameID, count);
        close();
    } else if (label == REPLACE && record.hero && lineUpOpen()) {
        // Slots above 1 are the back row, which takes ranged heroes; the others take the rest.
        const bool backRow = record.hero->isInTeam > 1;
        int candidates = 0;
        // A hero list that is not there counts as empty and so ends in the message below. value_or
        // returns a copy, which the loop keeps alive.
        for (const Ref<HeroRecord>& hero :
             PackUIView::getInstance().data.pets.value_or(std::vector<Ref<HeroRecord>>{})) {
            const bool ranged = GameConfig::isFarCarrer(hero->career);
            // Left out are empty entries with gameID 0, heroes serving as partners, those already
            // in the line-up and those of the wrong range for the row.
            if (hero->gameID != 0 && hero->petcode == 0 && !PackUIView::inLineUp(hero->gameID) && ranged == backRow) {
                ++candidates;
            }
        }
        if (candidates == 0) {
            SystemPrompt::getInstance().addOneMessage("当前没有符合条件的英雄可上阵", 1, false);
            // Returns without closing, so the player keeps the panel when there is nobody to swap
            // in.
            return;
        }
        replaceInLineUp(record.hero->isInTeam, record.hero->gameID);
        close();
    } else if (label == REPLACE && partnerOpen()) {
        replacePartner();
        close();
    } else if (label == DETAIL && record.hero) {
        openHeroScreen(record.hero);
    } else if (label == UNLOAD && heroScreenOpen()) {
        if (const Ref<HeroRecord>& hero = HeroUIView::getInstance().data) {
            // The chooser's slot is sent one higher: posID 0 goes out as 1. The badge branch below
            // sends its posID unchanged.
            AttributeHandler::getInstance().sendUnloadItem(hero->gameID, ClothesTip::getInstance().posID + 1);
        }
    } else if (label == UNLOAD && lineUpOpen()) {
        XianZhiHandler::getInstance().sendGuangXie(BadgeTip::getInstance().posID);
    }
}

void PackTip::tapSecond() {
    const std::string label = functionTxt1;
    const Record record = data;
    if (label == USE && record.item) {
        // 0 uses one piece directly, two values lead to their own features, and any other value
        // sends nothing.
        switch (record.item->isUseModule) {
            case GameConfig::FUN_CALL:
                HuanLingHandler::getInstance().sendOpenZJHL();
                break;
            case GameConfig::USE_OPEN_EXP:
                ExpTip::getInstance().initData(record.item);
                break;
            case 0:
                PackHandler::getInstance().sendUsePropS(record.item->gameID, 1);
                break;
            default:
                break;
        }
    } else if (label == REPLACE && heroScreenOpen()) {
        openOrReload(ClothesTip::getInstance());
    } else if (label == REPLACE && lineUpOpen()) {
        openOrReload(BadgeTip::getInstance());
    } else if (label == DETAIL && record.hero) {
        openHeroScreen(record.hero);
    } else if (label == UNLOAD && partnerOpen()) {
        // The request needs both the main hero and the partner place chosen on that screen;
        // without a hero nothing is sent.
        PartnerUIView& partners = PartnerUIView::getInstance();
        if (partners.data) AttributeHandler::getInstance().sendUnloadOther(partners.data->gameID, partners.indexID);
    }
    // Unlike tapFirst, this closes the panel in every case, even when no branch matched.
    close();
}

void PackTip::onDispose() {
    // Must come before content_ is dropped, since it empties that container, and it also stops a
    // hold timer that would otherwise fire on a closed panel.
    clearContent();
    pictures_.dispose();
    functionBtn = functionBtn1 = nullptr;
    content_ = frame_ = nullptr;
    innerPanel_ = nullptr;
    removeChildren();
    loaded_ = false;
    // Openers may set just one label and rely on these defaults for the other, so nothing from the
    // last use may remain. The same goes for isSell: left true, it would open the next item in the
    // count picker.
    functionTxt = SELL;
    functionTxt1 = USE;
    isSell = false;
    count_ = countMax_ = 1;
    lastAdd_ = true;
    type = TYPE1;
    MoveBoard::onDispose();
}
