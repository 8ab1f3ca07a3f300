/*
 * Builds and drives the two reward boards. For each, setData() stores the record and calls init(),
 * toInit() loads the pictures, build() lays out the board, showOverHandler() connects the buttons
 * and update() moves it along. The boards steer each other through SommonTips::running: revealed()
 * clears it and opens the hero board, whose tapOK() sets it again through showIcon(). Both are
 * singletons that are used again for later summons, so onDispose() has to bring back the state in
 * which a new reveal starts. The prices come from SupplyView's record, not from the summon result.
 */
#include "game/recruit/summon_boards.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/tween/scale_center_show_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/role.h"
#include "game/home/home_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/supply_view.h"

namespace {
constexpr const char* AGAIN = "ui/game/icons/icon469.png";
constexpr const char* OK = "ui/game/icons/icon470.png";
constexpr const char* BACKING = "ui/game/icons/icon471.png";
constexpr const char* DIAMOND = "ui/game/icons/icon460.png";
constexpr const char* ITEM2 = "ui/game/icons/icon405.png";
constexpr const char* ITEM1 = "ui/game/icons/icon408.png";
constexpr const char* ITEM0 = "ui/game/icons/icon410.png";
constexpr const char* BACKGROUND = "map/map002.jpg";
constexpr const char* HERO_ATLAS = "ui/game/icons/hero_p";
constexpr const char* STAR_HIGH = "ui/game/icons/icon3_hero.png";
constexpr const char* STAR = "ui/game/icons/icon4_hero.png";
// Indexed by supply. build() clamps the index to 0..2, so a further supply would show the last
// heading until it gets an entry here.
constexpr const char* HEADINGS[] = {"购买25血清，赠送:", "购买250血清，赠送:", "购买2500血清，赠送:"};
constexpr double ICON_PITCH = 110, ROW_PITCH = 130, ICONS_Y = 80;
// Where the tutorial frames the hero board's OK beside its buy-again button.
constexpr double HERO_OK_X = 540, HERO_AGAIN_X = 290, HERO_BUTTONS_Y = 498;
constexpr double HERO_X = 480, HERO_Y = 400;

// The icon and count of the buy-again cost: 0 none, else the picture to show.
std::pair<const char*, std::string> againCost(int32_t supply, const SupplyRecord& r) {
    // Supply 0 has no diamond price: without items the picture is null, and setSpend() then places
    // the text alone.
    if (supply == 0) return r.ItemnumN != 0 ? std::pair{ITEM0, std::to_string(r.ItemnumN)} : std::pair{nullptr, ""};
    if (supply == 1) {
        // Owned items go before diamonds. Itemnum 3 gives the item picture with "3"; Itemnum 0 and
        // a needDiamon of 250 give the diamond with "250".
        return r.Itemnum != 0 ? std::pair{ITEM1, std::to_string(r.Itemnum)}
                              : std::pair{DIAMOND, std::to_string(r.needDiamon)};
    }
    // Whatever is neither 0 nor 1 lands here, and its diamond price is fixed at 2500 instead of
    // being read from the record.
    return r.ItemnumX != 0 ? std::pair{ITEM2, std::to_string(r.ItemnumX)} : std::pair{DIAMOND, std::string("2500")};
}
}  // namespace

ShownHero ShownHero::of(const SummonReward& r) {
    // Designated initializers must follow the order in which ShownHero declares its fields, so
    // reordering the struct means reordering this list.
    return {.quality = r.reward.quality,
            .figure = r.figure,
            .isPackExist = r.isPackExist,
            .starLv = r.starLv,
            .reward = r.reward};
}

SommonTips& SommonTips::getInstance() {
    // The static Ref holds a reference for the whole run, so the object outlives each disposal and
    // its fields carry over to the next summon unless onDispose() resets them.
    static Ref<SommonTips> instance = makeRef<SommonTips>();
    return *instance;
}

void SommonTips::setData(const SummonResult& record, int32_t supply) {
    // Both fields are set before init(), because build() reads them for the heading, the icons and
    // the price.
    data = record;
    type = supply;
    init();
}

void SommonTips::toInit() {
    id = SUPPLY_ID;
    addMaskBG(3);
    // The OK picture stands for the whole set: while it is loaded the list is left alone,
    // otherwise the list is emptied first so that no url is entered twice.
    if (!pictures_.get(OK)) {
        pictures_.clear();
        for (const char* url : {AGAIN, OK, DIAMOND, ITEM2, ITEM1, ITEM0}) pictures_.add(url);
    }
    pictures_.start([this] {
        // The board may have been closed while the pictures were loading; then nothing is built.
        if (initState == INITED) build();
    });
}

void SommonTips::build() {
    Ref<GBitmap> panel =
        GBitmap::getGBitmap(Util::getActionTopBG(static_cast<int>(BOARD_W), static_cast<int>(BOARD_H)));
    addChild(panel);
    kit::centredAt(*this, "F132", HEADINGS[std::clamp(type, 0, 2)], BOARD_W / 2, 24);
    TextFormat* label = FormatConfig::table().get("F121");
    againBtn_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    againBtn_->init2(pictures_.get(AGAIN), "再次购买", label);
    // The two buttons keep 30 from the middle on either side: buy-again ends at 320 and OK begins
    // at 380.
    againBtn_->setPosition(BOARD_W / 2 - againBtn_->faceWidth() - 30, BOARD_H - 70);
    okBtn_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    okBtn_->init2(pictures_.get(OK), kit::lanText("STR1019"), label);
    okBtn_->setPosition(BOARD_W / 2 + 30, BOARD_H - 70);
    addChild(againBtn_);
    addChild(okBtn_);
    // Comes after the buttons, because setSpend() takes its position from againBtn_ and returns at
    // once without it.
    setSpend();
    const size_t count = data.reward.size();
    for (size_t i = 0; i < count; ++i) {
        const SummonReward& r = data.reward[i];
        Ref<GSprite> icon = CorePool::getInstance().getInstanceFromPool<GSprite>();
        // Drawing from -43 puts the sprite's origin in the middle of the picture, so the position
        // set below is the icon's centre.
        item_parts::icon(r.reward.imageID, -43, -43, *icon);
        double x = 0, y = 0;
        if (count == 1) {
            x = BOARD_W / 2;
            y = ICONS_Y + 80;
        } else {
            // Rows of five around the middle of the board. The eighth reward, i = 7, falls in row
            // 1, column 2, and stands at x 350, y 260; column 0 is at 130 and column 4 at 570.
            const size_t row = i / 5, column = i % 5;
            x = BOARD_W / 2 + (static_cast<double>(column) - 2) * ICON_PITCH;
            y = ICONS_Y + 50 + row * ROW_PITCH;
        }
        icon->setPosition(x, y);
        auto marks = makeRef<display::Container>();
        Ref<GBitmap> badge = kit::pictureAt(*marks, Frames::getInstance().getCountImg(), -43, 24);
        Ref<GTextField> num = kit::textAt(*marks, "F117", std::to_string(r.reward.num), 0, 26);
        // The number's width is known once the text exists, so it is centred afterwards. With a
        // badge 40 wide and a number 20 wide, x becomes -43 + 10 = -33.
        num->setX(badge->x() + (badge->width() - num->width()) / 2);
        kit::pictureAt(*marks, Frames::getInstance().getIconLV(), -43, -43);
        std::vector<Ref<GBitmap>> cells;
        auto digit = CorePool::getInstance().getInstanceFromPool<GSprite>();
        Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13, "1", digit, cells);
        digit->setPosition(-13, -41);
        marks->addChild(digit);
        // Count and level marks are children of the icon but have their own visibility: they stay
        // hidden during the reveal until endStep() shows them together.
        marks->setVisible(false);
        icon->addChild(marks);
        icon->setVisible(false);
        addChild(icon);
        icons_.push_back(icon);
        counts_.push_back(marks);
    }
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
    addToLayer(3);
    show();
}

void SommonTips::setSpend() {
    // Without the button there is no built board to write on. Otherwise the old icon and text are
    // removed first, so the method can be called again when the owned counts have changed.
    if (!againBtn_) return;
    if (costIcon_) costIcon_->removeFromParent();
    if (costText_) costText_->removeFromParent();
    costIcon_ = nullptr;
    costText_ = nullptr;
    auto [picture, count] = againCost(type, SupplyView::getInstance().data);
    // Room for a four-digit price before the button.
    const double x = againBtn_->x() - 100, y = againBtn_->y() + 6;
    if (picture) costIcon_ = kit::pictureAt(*this, pictures_.get(picture), x, y);
    costText_ = kit::textAt(*this, "F117", count, x + 40, y + 4);
}

void SommonTips::showOverHandler() {
    kit::onTap(*okBtn_, [this] { tapOK(); });
    kit::onTap(*againBtn_, [this] { tapAgain(); });
    initLoadOver();
    // With no rewards reveal_ stays null; update() allows for that and opens the buttons at once.
    if (icons_.empty()) return;
    reveal_ = CorePool::getInstance().getInstanceFromPool<ScaleCenterShowController>();
    // revealed() finds its reward by counting calls, so the icons have to be added in the order of
    // data.reward, which is the order build() gave icons_.
    for (const Ref<GSprite>& icon : icons_) reveal_->addDisplay(icon);
    reveal_->startShow(
        3, 1, revealTime(type), [this] { endStep(); }, true, [this] { revealed(); });
}

void SommonTips::revealed() {
    // The index starts at -1, so the first call lands on reward 0. A call beyond the last reward
    // is ignored below.
    ++revealIndex;
    if (revealIndex < 0 || static_cast<size_t>(revealIndex) >= data.reward.size()) return;
    const SummonReward& r = data.reward[revealIndex];
    if (!r.isHero) return;
    // From here update() no longer steps reveal_, so the next icon waits until the hero board's OK
    // calls showIcon().
    running = false;
    ShowHeroTip::getInstance().setData(ShownHero::of(r), type, false);
}

void SommonTips::endStep() {
    countsShown_ = true;
    for (const Ref<display::Container>& marks : counts_) marks->setVisible(true);
}

void SommonTips::showIcon() {
    // Nothing is restarted: the next update() steps the same controller on from where it stopped.
    running = true;
}

bool SommonTips::buttonsTouchable() const {
    return okBtn_ && okBtn_->touchable();
}

void SommonTips::update() {
    BasePopBoard::update();
    if (!okBtn_) return;
    if (running) {
        // The buttons are locked first and may be opened again further down in the same call, so
        // the order matters. With ten rewards they stay locked until revealIndex reaches 9, and
        // they open then even if the tenth is a hero and the reveal is paused.
        okBtn_->setTouchable(false);
        againBtn_->setTouchable(false);
        if (reveal_) reveal_->update();
    }
    // From the last reward's reveal on, whatever the count, and at once when there is none.
    const int32_t last = static_cast<int32_t>(data.reward.size()) - 1;
    if (last < 0 || revealIndex >= last) {
        okBtn_->setTouchable(true);
        againBtn_->setTouchable(true);
    }
}

void SommonTips::tapOK() {
    hide();
    HuanLingHandler::getInstance().sendOpenZJHL();
}

void SommonTips::tapAgain() {
    // Copied before dispose(), so the request does not depend on what the teardown leaves in type.
    const int32_t supply = type;
    dispose();
    HuanLingHandler& handler = HuanLingHandler::getInstance();
    handler.sendOpenZJHL();
    handler.sendItemTravel(supply);
}

void SommonTips::onDispose() {
    pictures_.dispose();
    Util::disposeObject(reveal_);
    reveal_ = nullptr;
    Util::disposeObject(okBtn_);
    Util::disposeObject(againBtn_);
    okBtn_ = againBtn_ = nullptr;
    costIcon_ = nullptr;
    costText_ = nullptr;
    Util::disposeVec(icons_);
    // The marks hang under the icons disposed just before, so dropping the references is enough
    // here.
    counts_.clear();
    removeChildren();
    // Back to the start values: a leftover index would open the buttons too early, and a leftover
    // pause would keep the next reveal from running. data stays as it is, and ShowHeroTip::build()
    // reads its size.
    revealIndex = -1;
    running = true;
    countsShown_ = false;
    BasePopBoard::onDispose();
}

ShowHeroTip& ShowHeroTip::getInstance() {
    static Ref<ShowHeroTip> instance = makeRef<ShowHeroTip>();
    return *instance;
}

void ShowHeroTip::setData(const ShownHero& record, int32_t kind, bool sacrifice) {
    data = record;
    type = kind;
    // Has to be set before init(): build() uses it to decide on the buy-again button, and tapOK()
    // later picks the way out by it.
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
    // The list is made anew each time, because the figure and the effect change from hero to hero.
    pictures_.clear();
    for (const char* url : {BACKGROUND, AGAIN, OK, BACKING, DIAMOND, ITEM1, ITEM0}) pictures_.add(url);
    pictures_.add(figureUrl());
    pictures_.add(STAR_HIGH, HERO_ATLAS);
    pictures_.add(STAR, HERO_ATLAS);
    if (!effectUrl().empty()) pictures_.add(effectUrl());
    // Remembered apart from data, which a new setData() overwrites, so that onDispose() releases
    // the figure that was really loaded.
    loadedFigure_ = figureUrl();
    pictures_.start([this] {
        if (initState == INITED) build();
    });
}

void ShowHeroTip::build() {
    GBonePartAtlasManager::getInstance().generateTextureAtlas(std::vector<int32_t>{data.figure});
    // The whole visible screen, wider or taller than the design area included.
    Ref<GBitmap> background = kit::pictureAt(*this, pictures_.get(BACKGROUND), AppConfig::App_LEFT, AppConfig::App_TOP);
    background->setWidth(AppConfig::App_RIGHT - AppConfig::App_LEFT);
    background->setHeight(AppConfig::AppMAXH + AppConfig::App_TOP_2);
    background->setTouchable(true);
    kit::centredAt(*this, "F3", statusText(), AppConfig::AppHALFW, 120);
    if (!effectUrl().empty()) {
        effect_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
        effect_->init(effectUrl());
        effect_->setPosition(HERO_X, HERO_Y - 60);
        addChild(effect_);
    }
    figure_ = Role::getDupRole(figureUrl(), HERO_X, HERO_Y);
    runStarted_ = false;
    addChild(figure_);
    std::vector<Ref<GBitmap>> stars;
    // Seven stars draw five plain ones at x 410 to 530 and then two high ones at 410 and 440, over
    // the first two. Zero draws none, and anything above ten looks like ten.
    const int32_t shown = std::min(data.starLv, 5);
    for (int32_t i = 0; i < shown; ++i) {
        kit::pictureAt(*this, pictures_.get(STAR), HERO_X - 70 + i * 30, HERO_Y - 200);
    }
    // A sixth to tenth star lies over the first to fifth.
    for (int32_t i = 5; i < std::min(data.starLv, 10); ++i) {
        kit::pictureAt(*this, pictures_.get(STAR_HIGH), HERO_X - 70 + (i - 5) * 30, HERO_Y - 200);
    }
    TextFormat* label = FormatConfig::table().get("F121");
    okBtn_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    okBtn_->init2(pictures_.get(OK), kit::lanText("STR1019"), label);
    addChild(okBtn_);
    // Buying again is offered after a summon of at most one reward. A sacrifice, or a larger
    // summon whose reveal still has to go on, gets OK alone in the middle.
    if (!Mark && SommonTips::getInstance().data.size <= 1) {
        kit::pictureAt(*this, pictures_.get(BACKING), HERO_AGAIN_X - 120, HERO_BUTTONS_Y - 10);
        againBtn_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
        againBtn_->init2(pictures_.get(AGAIN), "再次购买", label);
        againBtn_->setPosition(HERO_AGAIN_X, HERO_BUTTONS_Y);
        addChild(againBtn_);
        const SupplyRecord& r = SupplyView::getInstance().data;
        const char* icon = nullptr;
        std::string count;
        // Supply 0 without items and supply 2 match neither branch, so no icon is placed and the
        // count stays empty.
        if (type == 0 && r.ItemnumN > 0) {
            icon = ITEM0;
            count = std::to_string(r.ItemnumN);
        } else if (type == 1) {
            icon = r.Itemnum > 0 ? ITEM1 : DIAMOND;
            count = std::to_string(r.Itemnum > 0 ? r.Itemnum : r.needDiamon);
        }
        if (icon) kit::pictureAt(*this, pictures_.get(icon), HERO_AGAIN_X - 110, HERO_BUTTONS_Y + 6);
        kit::textAt(*this, "F117", count, HERO_AGAIN_X - 70, HERO_BUTTONS_Y + 12);
        okBtn_->setPosition(HERO_OK_X, HERO_BUTTONS_Y);
    } else {
        okBtn_->setPosition(AppConfig::AppHALFW - okBtn_->faceWidth() / 2.0, HERO_BUTTONS_Y);
    }
    addToLayer(3);
    show(false);
    if (data.isPackExist) SystemPrompt::getInstance().addOneMessage("已拥有该英雄,自动转化为进化度");
}

void ShowHeroTip::showOverHandler() {
    kit::onTap(*okBtn_, [this] { tapOK(); });
    if (againBtn_) kit::onTap(*againBtn_, [this] { tapAgain(); });
    initLoadOver();
}

bool ShowHeroTip::guideFinOK() const {
    return okBtn_ && okBtn_->visible();
}

bool ShowHeroTip::guideOK() {
    if (!okBtn_) return false;
    tapOK();
    return true;
}

void ShowHeroTip::tapOK() {
    // Both are read before dispose(), since onDispose() sets Mark to false; read afterwards, a
    // sacrifice would take the summon's way out.
    const bool sacrifice = Mark;
    const int32_t kind = type;
    dispose();
    if (!sacrifice) {
        SommonTips& results = SommonTips::getInstance();
        // The results board is resumed if it is still open beneath this one.
        if (results.initState != NO_INIT) results.showIcon();
        HuanLingHandler::getInstance().sendOpenZJHL();
        return;
    }
    // After a sacrifice, a kind other than 1 just closes the board. Kind 1 goes on to clear the
    // selection and the shown pet before the sacrifice screen becomes the current view again.
    if (kind != 1) return;
    SacrificeUIView& screen = SacrificeUIView::getInstance();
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
    handler.sendItemTravel(supply);
}

void ShowHeroTip::update() {
    BasePopBoard::update();
    if (effect_) effect_->update();
    // The actor builds its figure once its skeleton has come; the run starts then.
    if (figure_ && !runStarted_ && figure_->getClipRole()) {
        figure_->setRun();
        // Keeps setRun() to a single call per figure; build() clears the flag when it makes a new
        // one.
        runStarted_ = true;
    }
    if (figure_) figure_->update();
}

bool ShowHeroTip::heroRunning() const {
    return figure_ && runStarted_ && figure_->getAction() == Role::RUN;
}

void ShowHeroTip::onDispose() {
    pictures_.dispose();
    if (effect_) effect_->dispose();
    effect_ = nullptr;
    if (figure_) figure_->dispose();
    figure_ = nullptr;
    Util::disposeObject(okBtn_);
    Util::disposeObject(againBtn_);
    okBtn_ = againBtn_ = nullptr;
    removeChildren();
    if (!loadedFigure_.empty()) CorePool::getInstance().disposeOneSourceByFilter(loadedFigure_);
    loadedFigure_.clear();
    LoadManager::getInstance().disposeByUrl(std::string(HERO_ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    data = ShownHero{};
    Mark = false;
    BasePopBoard::onDispose();
}
