/*
 * Presents one obtained hero over the whole screen, with effect, stars and buttons. setData stores
 * the record and opens the board, toInit loads the pictures for that hero and build places them;
 * update then drives the effect and the figure. The board serves a single summon, a hero within a
 * larger result, and a sacrifice, and Mark and type decide which buttons appear and where OK
 * leads. When the result board waits underneath, OK lets its reveal go on.
 */
#include "game/recruit/show_hero_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/role.h"
#include "game/home/home_view.h"
#include "game/items/item_parts.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/sommon_tips.h"
#include "game/recruit/supply_view.h"

namespace {
constexpr const char* AGAIN = "ui/game/icons/icon469.png";
constexpr const char* OK = "ui/game/icons/icon470.png";
constexpr const char* BACKING = "ui/game/icons/icon471.png";
constexpr const char* DIAMOND = "ui/game/icons/icon460.png";
constexpr const char* ITEM1 = "ui/game/icons/icon408.png";
constexpr const char* ITEM0 = "ui/game/icons/icon410.png";
constexpr const char* BACKGROUND = "map/map002.jpg";
constexpr const char* HERO_ATLAS = "ui/game/icons/hero_p";
constexpr const char* STAR_HIGH = "ui/game/icons/icon3_hero.png";
constexpr const char* STAR = "ui/game/icons/icon4_hero.png";
// Where the tutorial frames the hero board's OK beside its buy-again button.
constexpr double HERO_OK_X = 540, HERO_AGAIN_X = 290, HERO_BUTTONS_Y = 498;
// The backing hugs the button row, under the tutorial's bubble that stands at the left just above it.
constexpr double BACKING_RIM = 2;
// The hero stands just over the button row, below where every toast rises (from y AppH - 300 up), so that the
// owned hero's toast passes above it and its stars.
constexpr double HERO_X = 480, HERO_Y = 496, STAR_PITCH = 30;
// The stars stand a little above the head of a figure of the common rig.
constexpr double STAR_Y = HERO_Y - 136;
}  // namespace

ShownHero ShownHero::of(const SummonReward& r) {
    return {.quality = r.reward.quality,
            .figure = r.figure,
            .isPackExist = r.isPackExist,
            .starLv = r.starLv,
            .reward = r.reward};
}

ShowHeroTip& ShowHeroTip::getInstance() {
    static Ref<ShowHeroTip> instance = makeRef<ShowHeroTip>();
    return *instance;
}

// The fields are set before init because toInit already derives the figure and effect files from
// them.
void ShowHeroTip::setData(const ShownHero& record, int32_t kind, bool sacrifice) {
    data = record;
    type = kind;
    Mark = sacrifice;
    init();
}

std::string ShowHeroTip::figureUrl() const {
    return Role::skeletonUrl(data.figure);
}

std::string ShowHeroTip::effectUrl() const {
    switch (data.quality) {
        case GameConfig::ORANGE_COLOR:
            return "effect/mag240.cconfig";
        case GameConfig::VIOLET_COLOR:
            return "effect/mag239.cconfig";
        case GameConfig::BLUE_COLOR:
            return "effect/mag238.cconfig";
        default:
            // Other qualities have no effect of their own.
            return "";
    }
}

std::string ShowHeroTip::statusText() const {
    return data.isPackExist ? "拥有该英雄,已转化为进化度" : "获得了一个新英雄";
}

void ShowHeroTip::toInit() {
    pictures_.clear();
    for (const char* url : {BACKGROUND, AGAIN, OK, BACKING, DIAMOND, ITEM1, ITEM0}) pictures_.add(url);
    pictures_.add(figureUrl());
    pictures_.add(STAR_HIGH, HERO_ATLAS);
    pictures_.add(STAR, HERO_ATLAS);
    // Qualities without an effect give an empty path, which must not enter the group; build makes
    // the same test before it creates the clip.
    if (!effectUrl().empty()) pictures_.add(effectUrl());
    // onDispose frees the skeleton by this copy, as figureUrl follows data, which may describe
    // another hero by then.
    loadedFigure_ = figureUrl();
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void ShowHeroTip::build() {
    GBonePartAtlasManager::getInstance().generateTextureAtlas(std::vector<int32_t>{data.figure});
    // The whole visible screen, wider or taller than the design area included.
    Ref<GBitmap> background = kit::pictureAt(*this, pictures_.get(BACKGROUND), AppConfig::App_LEFT, AppConfig::App_TOP);
    background->setWidth(AppConfig::App_RIGHT - AppConfig::App_LEFT);
    background->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2);
    // Lies behind the other widgets and takes the touches that miss the buttons.
    background->setTouchable(true);
    kit::centredAt(*this, "F3", statusText(), AppConfig::AppHALFW, 120);
    if (!effectUrl().empty()) {
        effect_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
        effect_->init(effectUrl());
        effect_->setPosition(HERO_X, HERO_Y - 60);
        addChild(effect_);
    }
    figure_ = Role::getDupRole(figureUrl(), HERO_X, HERO_Y);
    // Reset for each new figure, or update would never start the run of a second hero.
    runStarted_ = false;
    addChild(figure_);
    // The row of stars stands over the hero's middle, whatever their count.
    stars_.clear();
    const int32_t shown = std::min(data.starLv, 5);
    // A star picture that has no texture counts as width 0, so the row is then centred by its
    // pitch alone.
    const double starW =
        pictures_.get(STAR) && pictures_.get(STAR)->texture ? pictures_.get(STAR)->texture->width() : 0;
    // Centres the row: 3 stars 28 wide span 60 + 28 = 88, so the first starts at 480 - 44 = 436
    // and the last ends at 524.
    const double starX = HERO_X - (STAR_PITCH * (shown - 1) + starW) / 2;
    for (int32_t i = 0; i < shown; ++i) {
        stars_.push_back(kit::pictureAt(*this, pictures_.get(STAR), starX + i * STAR_PITCH, STAR_Y));
    }
    // A sixth to tenth star lies over the first to fifth.
    for (int32_t i = 5; i < std::min(data.starLv, 10); ++i) {
        stars_.push_back(kit::pictureAt(*this, pictures_.get(STAR_HIGH), starX + (i - 5) * STAR_PITCH, STAR_Y));
    }
    TextFormat* label = FormatConfig::table().get("F121");
    okBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    okBtn_->init2(pictures_.get(OK), kit::lanText("STR1019"), label);
    addChild(okBtn_);
    // Buying again is offered only for a single summon. A hero shown out of a larger result leaves
    // that to the result board, and a sacrifice has nothing to buy again.
    if (!Mark && SommonTips::getInstance().data.size <= 1) {
        kit::pictureAt(*this, pictures_.get(BACKING), HERO_AGAIN_X - 120, HERO_BUTTONS_Y - BACKING_RIM);
        againBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        againBtn_->init2(pictures_.get(AGAIN), "再次购买", label);
        againBtn_->setPosition(HERO_AGAIN_X, HERO_BUTTONS_Y);
        addChild(againBtn_);
        const SupplyRecord& r = SupplyView::getInstance().data;
        const char* icon = nullptr;
        std::string count;
        // The first kind shows its cost only while items are left; otherwise icon stays null and
        // the count empty.
        if (type == 0 && r.ItemnumN > 0) {
            icon = ITEM0;
            count = std::to_string(r.ItemnumN);
        } else if (type == 1) {
            // Stock comes before diamonds: with Itemnum 2 the item picture and "2" are shown, with
            // Itemnum 0 the diamond and needDiamon.
            icon = r.Itemnum > 0 ? ITEM1 : DIAMOND;
            count = std::to_string(r.Itemnum > 0 ? r.Itemnum : r.needDiamon);
        }
        if (icon) kit::pictureAt(*this, pictures_.get(icon), HERO_AGAIN_X - 110, HERO_BUTTONS_Y + 6);
        kit::textAt(*this, "F117", count, HERO_AGAIN_X - 70, HERO_BUTTONS_Y + 12);
        okBtn_->setPosition(HERO_OK_X, HERO_BUTTONS_Y);
    } else {
        // With no button beside it, OK stands in the middle: its x is the left edge, hence half
        // the face width off.
        okBtn_->setPosition(AppConfig::AppHALFW - okBtn_->faceWidth() / 2.0, HERO_BUTTONS_Y);
    }
    addToLayer(3);
    show(false);
    if (data.isPackExist) SystemPrompt::getInstance().addOneMessage("已拥有该英雄,自动转化为进化度");
}

void ShowHeroTip::showOverHandler() {
    kit::onTap(*okBtn_, [this] { tapOK(); });
    // build makes this button only for a single summon, so it can be null here, unlike OK.
    if (againBtn_) kit::onTap(*againBtn_, [this] { tapAgain(); });
    initLoadOver();
}

bool ShowHeroTip::guideFinOK() const {
    return okBtn_ && okBtn_->visible();
}

// Lets the guide press OK by code; false means that the board isn't built and nothing was done.
bool ShowHeroTip::guideOK() {
    if (!okBtn_) return false;
    tapOK();
    return true;
}

void ShowHeroTip::tapOK() {
    // Copied before dispose, because onDispose sets Mark back to false and a sacrifice would then
    // be handled as a summon.
    const bool sacrifice = Mark;
    const int32_t kind = type;
    dispose();
    if (!sacrifice) {
        SommonTips& results = SommonTips::getInstance();
        // revealed stopped the result board's reveal when it opened this hero. Without showIcon it
        // would stand still and keep its buttons locked if rewards remain.
        if (results.initState != NO_INIT) results.showIcon();
        // Asks for the view again, so that the stock and countdowns reflect the summon.
        HuanLingHandler::getInstance().sendOpenZJHL();
        return;
    }
    // For a sacrifice of another kind, closing the board is all that happens.
    if (kind != 1) return;
    SacrificeUIView& screen = SacrificeUIView::getInstance();
    // The selection is cleared before the pet and the left side are rebuilt, so that both start
    // without a chosen entry.
    screen.indexID = -1;
    screen.imageID = -1;
    screen.disposePet();
    screen.setPet();
    screen.setLeft();
    NavigateManager::getInstance().setCurrentView(&screen, &HomeView::getInstance());
}

void ShowHeroTip::tapAgain() {
    const int32_t supply = type;
    dispose();
    HuanLingHandler& handler = HuanLingHandler::getInstance();
    handler.sendOpenZJHL();
    // Goes out after the view request and sets supplyType again, which applySummon cleared with
    // the last result.
    handler.sendItemTravel(supply);
}

void ShowHeroTip::update() {
    BasePopBoard::update();
    if (effect_) effect_->update();
    // The actor builds its figure once its skeleton has come; the run starts then.
    if (figure_ && !runStarted_ && figure_->getClipRole()) {
        figure_->setRun();
        runStarted_ = true;
    }
    if (figure_) figure_->update();
}

void ShowHeroTip::onDispose() {
    pictures_.dispose();
    if (effect_) effect_->dispose();
    effect_ = nullptr;
    // The figure is disposed before its skeleton is released from the pool further down, so it
    // never outlives the source it draws from.
    if (figure_) figure_->dispose();
    figure_ = nullptr;
    okBtn_ = againBtn_ = nullptr;
    stars_.clear();
    removeChildren();
    if (!loadedFigure_.empty()) CorePool::getInstance().disposeOneSourceByFilter(loadedFigure_);
    loadedFigure_.clear();
    LoadManager::getInstance().disposeByUrl(std::string(HERO_ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    // type keeps its value, but setData overwrites it at the next opening.
    data = ShownHero{};
    Mark = false;
    BasePopBoard::onDispose();
}
