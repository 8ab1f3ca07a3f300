/*
 * Lists the heroes free to explore, lets the player tick some and hands the ticked codes to
 * ExploreDefaultView. Opening runs from toInit, which loads the pictures, through build, which
 * lays out the panel, to showOverHandler, which makes the start button live. setInfo may come
 * earlier: it refreshes the list and draws rows once there is a content sprite. functionBtn and
 * rowCodes_ run in parallel, one entry per row, so they are filled and cleared together. A start
 * reads the ticks from these two, not from the hero records.
 */
#include "game/explore/explore_pet_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_parts.h"
#include "game/explore/explore_default_view.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace {
const std::string ATLAS = "ui/game/icons/exploreTip_p";
const std::string BACKGROUND = "ui/game/icons/icon0_exploreTip.png";
const std::string ROW = "ui/game/icons/icon1_exploreTip.png";
const std::string TOGGLE = "ui/game/icons/icon2_exploreTip.png";
const std::string START_FACE = "ui/game/icons/icon3_exploreTip.png";
// Shared with the hero screens' panels.
const std::string PET_ATLAS = "ui/game/icons/petTip_p";
const std::string STAR = "ui/game/icons/icon4_petTip.png";
const std::string UPPER_STAR = "ui/game/icons/icon9_petTip.png";
const std::array<std::string, 4> CAREER_LOGOS = {"ui/game/icons/icon816_petTip.png", "ui/game/icons/icon817_petTip.png",
                                                 "ui/game/icons/icon818_petTip.png",
                                                 "ui/game/icons/icon819_petTip.png"};

// The list ends at 12 + 436 = 448, ten above the start button.
constexpr double LIST_X = 10, LIST_Y = 12, LIST_W = 297, LIST_H = 436, START_X = 87, START_Y = 458;
// Inside a row.
constexpr double ICON_X = 8, ICON_Y = 8, TEXT_X = 104, LOGO_Y = 6, NAME_Y = 4, STAR_Y = 42, STAR_PITCH = 20;
// The toggle stands at the right below the name's line, so that a name has the row's width up to its right margin;
// the power takes the level's old place left of it and the level goes onto the portrait's corner.
constexpr double POWER_X = TEXT_X, POWER_Y = 72, TOGGLE_X = 223, TOGGLE_Y = 38, LEVEL_X = ICON_X, LEVEL_Y = ICON_Y;
constexpr double NAME_MARGIN = 8;
constexpr int MAX_STARS = 5, DIGIT_CELL = 13;

// The first career bit of the hero, as the logo's place.
int careerLogo(int32_t career) {
    // Bits are tried from the lowest: career 6 has bits 1 and 2 set, so it gives 1, the second
    // logo. With none of the four bits set the result is -1 and the row is drawn without a logo.
    for (int bit = 0; bit < 4; ++bit) {
        if (career & (1 << bit)) return bit;
    }
    return -1;
}
}  // namespace

ExplorePetTip& ExplorePetTip::getInstance() {
    static Ref<ExplorePetTip> instance = makeRef<ExplorePetTip>();
    return *instance;
}

// Builds the list anew on every call and stores it in data1.pets. The returned reference is to
// that member, so a loop over it must not call this method again.
const std::vector<Ref<HeroRecord>>& ExplorePetTip::heroData() {
    std::vector<Ref<HeroRecord>> list;
    const auto& pets = PackUIView::getInstance().data.pets;
    const ExploreDefaultView& view = ExploreDefaultView::getInstance();
    if (pets) {
        for (const Ref<HeroRecord>& hero : *pets) {
            // Heroes already out are told by their icon, so two heroes with the same imageID are
            // left out together.
            if (!hero || hero->gameID == 0 || view.isInTeam(hero->imageID)) continue;
            list.push_back(hero);
        }
    }
    // The sort is stable, so heroes of equal power keep their order in the pack: 900, 1200, 900
    // come out as 1200, then the two 900s as they stood.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<HeroRecord>& a, const Ref<HeroRecord>& b) { return a->fightPower > b->fightPower; });
    data1.pets = std::move(list);
    return data1.pets;
}

void ExplorePetTip::toInit() {
    // The panel is a singleton that can open many times; without the clear, the same pictures
    // would be added again to those of the last opening.
    pictures_.clear();
    for (const std::string* url : {&BACKGROUND, &ROW, &TOGGLE, &START_FACE}) pictures_.add(*url, ATLAS);
    pictures_.add(STAR, PET_ATLAS);
    pictures_.add(UPPER_STAR, PET_ATLAS);
    for (const std::string& url : CAREER_LOGOS) pictures_.add(url, PET_ATLAS);
    // The pictures may arrive after the player has closed the panel, hence the isOpen test.
    pictures_.start(guarded(Handle<ExplorePetTip>(this), [](ExplorePetTip& tip) {
        if (tip.isOpen()) tip.build();
    }));
}

void ExplorePetTip::build() {
    removeChildren();
    back_ = keep(kit::pictureAt(*this, pictures_.get(BACKGROUND), 0, 0));
    back_->setWidth(W);
    back_->setHeight(H);
    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    list_ = keep(item_parts::scrollList(content_, LIST_X, LIST_Y, LIST_W, LIST_H, LIST_H, *this));
    startBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    startBtn_->init2(pictures_.get(START_FACE), START, AppConfig::getAppLanFormat().get("F121"));
    startBtn_->setPosition(START_X, START_Y);
    addChild(startBtn_);
    // The rows must wait until here, because setInfo needs both content_ and list_.
    setInfo();
    setPosition(X, Y);
    addToLayer(3);
    show(true, L, static_cast<int>(SLIDE));
}

// Drops the toggles and codes along with the rows, since tapToggle and startExplore match them by
// index.
void ExplorePetTip::disposeRows() {
    for (const Ref<BaseObject>& part : rowScope_) part->dispose();
    rowScope_.clear();
    functionBtn.clear();
    rowCodes_.clear();
    if (content_) content_->removeChildren();
}

void ExplorePetTip::setInfo() {
    heroData();
    // Still loading: the build draws the rows for the region chosen last.
    if (!content_) return;
    disposeRows();
    double y = 0;
    for (const Ref<HeroRecord>& hero : data1.pets) {
        buildRow(*content_, *hero, y);
        y += ROW_H;
    }
    // The scroll height never falls below the visible one: three rows take 330 and give 436, five
    // give 550. The list then starts again from its top.
    list_->setScrollContainerH(static_cast<int32_t>(std::max(LIST_H, y)));
    list_->setContentY(0);
    // During the guide the first four rows, which are the strongest heroes, start out ticked. With
    // fewer than four rows none is ticked.
    if (isGuideIng && functionBtn.size() >= MAX_HEROES) {
        for (size_t i = 0; i < MAX_HEROES; ++i) functionBtn[i]->setCurSelected(true);
    }
}

void ExplorePetTip::buildRow(display::Container& content, const HeroRecord& hero, double y) {
    auto row = CorePool::getInstance().getInstanceFromPool<GSprite>();
    row->setPosition(0, y);
    content.addChild(row);
    rowScope_.push_back(row);
    rowScope_.push_back(kit::pictureAt(*row, pictures_.get(ROW), 0, 0));
    rowScope_.push_back(item_parts::icon(hero.imageID, ICON_X, ICON_Y, *row));
    // The level on the portrait's corner.
    Ref<GBitmap> lv = kit::pictureAt(*row, Frames::getInstance().getIconLV(), LEVEL_X, LEVEL_Y);
    rowScope_.push_back(lv);
    auto digits = makeRef<display::Container>();
    digits->setTouchable(false);
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), DIGIT_CELL, std::to_string(hero.level), digits, cells);
    for (const Ref<GBitmap>& c : cells) rowScope_.push_back(c);
    digits->setPosition(LEVEL_X + lv->width() + 2, LEVEL_Y + 2);
    row->addChild(digits);
    double nameX = TEXT_X;
    // Without a logo the name starts at 104 and has 297 - 104 - 8 = 185 to fill; a logo moves the
    // start to the right and shrinks that width.
    if (const int logo = careerLogo(hero.career); logo >= 0) {
        Ref<GBitmap> mark =
            kit::pictureAt(*row, pictures_.get(CAREER_LOGOS[static_cast<size_t>(logo)]), TEXT_X, LOGO_Y);
        rowScope_.push_back(mark);
        nameX += mark->width() + 6;
    }
    // A name longer than the row is cut short of its right edge.
    Ref<GTextField> name = chat_parts::fittedText("F35", hero.name, LIST_W - nameX - NAME_MARGIN);
    kit::place(*row, name, nameX, NAME_Y);
    rowScope_.push_back(name);
    // Up to five stars; past five the first ones turn to the upper star.
    const int stars = std::min(hero.starUP, MAX_STARS);
    // A starUP of 7 draws five stars, the first 7 - 5 = 2 of them upper stars; a starUP of 3 draws
    // three plain ones. From 10 up all five are upper stars.
    for (int s = 0; s < stars; ++s) {
        const std::string& url = s < hero.starUP - MAX_STARS ? UPPER_STAR : STAR;
        rowScope_.push_back(kit::pictureAt(*row, pictures_.get(url), TEXT_X + STAR_PITCH * s, STAR_Y));
    }
    rowScope_.push_back(kit::textAt(*row, "F18", POWER + std::to_string(hero.fightPower), POWER_X, POWER_Y));
    Ref<GSelectButton> toggle = CorePool::getInstance().getInstanceFromPool<GSelectButton>();
    // The picker flips it, so that a drag of the list never ticks a row.
    toggle->isOpenHandler = false;
    toggle->initByGTexture(pictures_.get(TOGGLE));
    toggle->setPosition(TOGGLE_X, TOGGLE_Y);
    row->addChild(toggle);
    rowScope_.push_back(toggle);
    // Taken before the push, so it equals the new toggle's place. The tap handler holds this
    // index, which stays right because the rows are rebuilt as a whole.
    const size_t index = functionBtn.size();
    functionBtn.push_back(toggle);
    rowCodes_.push_back(hero.code);
    onListTap(*toggle, [this, index] { tapToggle(index); });
}

void ExplorePetTip::loadCur() {
    if (initState == NO_INIT || !content_) return;
    disposeRows();
    pictures_.dispose();
    pictures_.start(guarded(Handle<ExplorePetTip>(this), [](ExplorePetTip& tip) {
        if (tip.content_) tip.setInfo();
    }));
}

bool ExplorePetTip::scrolling() const {
    return list_ && list_->isMoving();
}

void ExplorePetTip::tapToggle(size_t row) {
    if (row >= functionBtn.size() || scrolling()) return;
    GSelectButton& toggle = *functionBtn[row];
    // Flipped first and counted after, so a fifth tick makes the count 5, is taken back and brings
    // the prompt. Taking a tick away lowers the count and passes.
    toggle.setCurSelected(!toggle.isSelected);
    const auto count = std::count_if(functionBtn.begin(), functionBtn.end(),
                                     [](const Ref<GSelectButton>& t) { return t->isSelected; });
    if (count > MAX_HEROES) {
        toggle.setCurSelected(false);
        SystemPrompt::getInstance().addOneMessage(TOO_MANY);
    }
}

// The number of ticks decides: 0 prompts for a hero, 1 to 3 ask for confirmation, 4 starts at
// once. The guide goes straight to startExplore without the question.
void ExplorePetTip::tapStart() {
    if (!initLoadFinished || scrolling()) return;
    if (isGuideIng) return startExplore();
    const auto count = std::count_if(functionBtn.begin(), functionBtn.end(),
                                     [](const Ref<GSelectButton>& t) { return t->isSelected; });
    if (count == 0) {
        SystemPrompt::getInstance().addOneMessage(CHOOSE);
    } else if (count < MAX_HEROES) {
        Util::showCommonPopBoard0({.text = ASK_TEXT,
                                   .leftLabel = "取消",
                                   .rightLabel = "确定",
                                   .rightHandler = [] { ExplorePetTip::getInstance().startExplore(); },
                                   .title = ASK_TITLE});
    } else if (count == MAX_HEROES) {
        startExplore();
    } else {
        SystemPrompt::getInstance().addOneMessage(TOO_MANY);
    }
}

// False tells the caller that the panel is not ready yet and that nothing was done, so the step
// can be tried again.
bool ExplorePetTip::guideGoHero() {
    if (!initLoadFinished) return false;
    startExplore();
    return true;
}

void ExplorePetTip::startExplore() {
    ExploreDefaultView& view = ExploreDefaultView::getInstance();
    // exploreID indexes saveCode and saveIndex below, so its initial -1 and any position past the
    // last region must stop here.
    if (exploreID < 0 || exploreID >= ExploreDefaultView::REGIONS || !initLoadFinished) return;
    std::vector<int32_t> codes;
    // rowCodes_ holds the heroes as drawn; data1.pets may have been rebuilt by heroData since then
    // and no longer match the toggles.
    for (size_t i = 0; i < functionBtn.size() && i < rowCodes_.size(); ++i) {
        if (functionBtn[i]->isSelected) codes.push_back(rowCodes_[i]);
    }
    // Nothing ticked changes and sends nothing; a start replaces what an earlier start left for the region.
    if (codes.empty()) return;
    const auto region = static_cast<size_t>(exploreID);
    view.saveCode[region] = codes;
    // Filled with -1 first: after an earlier team of four, a team of two would otherwise keep two
    // old icons in the later places.
    view.saveIndex[region].fill(-1);
    for (size_t k = 0; k < codes.size() && k < ExploreDefaultView::PLACES; ++k) {
        view.saveIndex[region][k] = ExploreDefaultView::searchImageID(codes[k]);
    }
    view.setTeamIcon(exploreID);
    view.setBtn(exploreID);
}

void ExplorePetTip::showOverHandler() {
    // Attached here rather than in build, so the button has no tap handler until the panel has
    // been shown.
    kit::onTap(*startBtn_, [this] { tapStart(); });
    initLoadOver();
}

void ExplorePetTip::update() {
    MoveBoard::update();
    // List and button do not exist until build has run, and are gone again after onDispose.
    if (list_) list_->update();
    if (startBtn_) startBtn_->update();
}

void ExplorePetTip::onDispose() {
    pictures_.dispose();
    // Must come before content_ is let go, because disposeRows still empties that sprite.
    disposeRows();
    list_ = nullptr;
    content_ = nullptr;
    startBtn_ = nullptr;
    back_ = nullptr;
    removeChildren();
    // The next opening is an ordinary one unless the flag is set again.
    isGuideIng = false;
    MoveBoard::onDispose();
}
