/*
 * Shows how a fight ended and, on OK, sends the player on to the screen that suits the fight kind.
 * toInit picks the victory or loss layout and queues its pictures; build then indexes them by URL,
 * lays the screen out and calls toShow, and showOverHandler attaches the button and panel
 * listeners. After that update drives the motion: the turning light, the star pop-in, the
 * experience bars once centerMove is set, and the drops. State of one showing sits in the
 * FightAccountShowing base, which onDispose replaces with a fresh one because a single instance
 * serves every fight.
 */
#include "game/fight/screen/fight_account_view.h"

#include <algorithm>
#include <cmath>

#include "display/container.h"
#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/sound/sound_manager.h"
#include "framework/tween/scale_center_show_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/util.h"
#include "game/arena/high_ladder_handler.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/team_fight_handler.h"
#include "game/data/data_config.h"
#include "game/events/activities_ui_view.h"
#include "game/events/exercise_handler.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_view.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/partner_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace {
// The two atlas names are also the keys onDispose releases them by, so loading and release must
// keep using the same strings.
const std::string WIN_ATLAS = "ui/game/icons/fightReward_p.apj";
const std::string LOSS_ATLAS = "ui/game/icons/fightRewardFail_p.apj";
const std::string ICONS = "ui/game/icons/";
const std::vector<std::string> WIN_PARTS = {"icon49_faccount.png", "icon2_faccount.png",  "icon13_faccount.png",
                                            "icon16_faccount.png", "icon12_faccount.png", "icon0_faccount.png"};
const std::vector<std::string> WIN_PARTS2 = {"icon3_faccount.png", "icon4_faccount.png"};
const std::string BAR_FILL = "ui/game/icons/icon468.png";
const std::vector<std::string> LOSS_PARTS = {"icon17_fail.png", "icon21_fail.png", "icony2_fail.png",
                                             "icony3_fail.png", "icony4_fail.png", "icony5_fail.png"};
// With the icony pictures above, these cover all five kinds of advice. Only two are shown, but the
// choice is made in build, after loading, so each candidate has to be there already.
const std::vector<std::string> LOSS_PICTURES = {"ui/game/icons/icon605.png", "ui/game/icons/icon606.png"};
const std::string OK_BUTTON = "ui/game/icons/icon478.png";
const std::string EXP_ICON = "ui/game/icons/icon50.png";
constexpr int WIN_SOUND = 211, LOSS_SOUND = 212, HOME_MUSIC = 101;
constexpr int STAR_POP_IN_MS = 1000;
constexpr int MARK_RISE = 4, MARK_FRAMES = 24;
// Both are offsets from BANNER_Y, which is 86: the title's centre rises to 54 and the stars sit at
// 124.
constexpr double TITLE_RISE = 32, STAR_DROP = 38;
// A risen level-up mark ends 96 points above its start, clear of the banner's foot.
constexpr double COLUMNS_Y = 262, BANNER_Y = 86, REWARD_Y = 430, DROPS_Y = 520;
// The world boss's damage line: its 40-point box ends 12 points above the bottom edge, clear of the OK button to its
// right.
constexpr double FOOT_LINE_Y = 640 - 40 - 12;

// Gives "map/map3.jpg" for the present MAP_INDEX. The same string queues the picture, finds it in
// pics_ and releases it in onDispose.
std::string mapUrl() {
    return "map/map" + std::to_string(FightAccountView::MAP_INDEX) + ".jpg";
}

// Hero records keep experience as text; 64 bits leave room for totals beyond the int32_t used in
// the fight answers.
int64_t wholeNumber(const std::string& text) {
    return parseInt64(text);
}

// The pack seen as what the sacrifice rule asks of it.
class PackHoldings : public SacrificeHoldings {
  public:
    // An empty optional means the pack has no hero of this code, which stays distinct from a held
    // hero with zero stars.
    std::optional<int> heroStars(int code) const override {
        if (Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code)) return hero->starUP;
        return std::nullopt;
    }
    int itemCount(int code) const override { return PackUIView::getInstance().findCodeCount(code); }
};

// Does nothing when the pack finds no hero for the id, as can happen when rightAdvice had no
// line-up to choose from and left the id at 0. The record is set before open so that the screen
// has its hero when it starts.
void openHeroScreen(int32_t gameID) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    if (!hero) return;
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = hero;
    screen.open(&HomeView::getInstance());
}
}  // namespace

// Built on the first call and then kept by the static reference for the rest of the program.
// Closing the screen therefore never resets members by destruction; onDispose has to do it.
FightAccountView& FightAccountView::getInstance() {
    static Ref<FightAccountView> instance = makeRef<FightAccountView>();
    return *instance;
}

// Returns null for a URL that was not requested for the current layout. Some callers test for that
// and leave the picture out; the layout's main parts are passed on untested and so must be in the
// lists toInit queues.
Ref<GTexture> FightAccountView::pic(const std::string& url) const {
    auto it = pics_.find(url);
    return it == pics_.end() ? nullptr : it->second;
}

// Chooses the layout from the result record and from FightView's current fight kind, so both must
// be set before the screen opens. A world boss fight gets the victory layout even when it was not
// won, because its outcome is the damage dealt. The choice is stored in victory_, which build and
// update follow later.
void FightAccountView::toInit() {
    // The bar hides here too: after a restore the screen is built again with the bar back in its home mode.
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE3);
    TitleUI::getInstance().updateAllInfo();
    curMapUrlIndex = MAP_INDEX;
    const bool worldBoss = FightView::getInstance().duplicateModel == FightConfig::WORLD_BOSS;
    victory_ = data.isSuccess || worldBoss;
    group_ = keep(CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>());
    Handle<FightAccountView> self(this);
    // Loading may finish after the screen was closed, so build runs only while the view is open.
    // overLoadFile is called in either case, since the load result has to be handed back whether
    // it was used or not.
    auto done = LoadFile::boundTo(self, [](FightAccountView& view, const Ref<LoadFile>& result) {
        if (view.isOpen()) view.build(result);
        view.overLoadFile(result);
    });
    // build matches results to URLs by position alone, so each URL is recorded in the same step
    // that queues it. Adding a file to the group without going through add would shift every later
    // picture onto the wrong URL.
    requested_.clear();
    auto add = [&](const std::string& url, const std::string& atlas) {
        requested_.push_back(url);
        group_->addOneLoadFile(url, done, false, atlas);
    };
    if (victory_) {
        for (const std::string& p : WIN_PARTS) add(ICONS + p, WIN_ATLAS);
        add(BAR_FILL, "");
        for (const std::string& p : WIN_PARTS2) add(ICONS + p, WIN_ATLAS);
    } else {
        for (const std::string& p : LOSS_PARTS) add(ICONS + p, LOSS_ATLAS);
        for (const std::string& p : LOSS_PICTURES) add(p, "");
    }
    add(mapUrl(), "");
    add(OK_BUTTON, "");
    add(EXP_ICON, "");
    group_->startLoad();
}

// Layers stack in the order of creation and are found again by index. In a victory 0 is the base,
// 1 the icons, 2 the count badges and 3 the texts; a loss has only 0 and 1. Inserting a layer in
// buildVictory means changing the indexes in buildColumns, buildStars and revealDrops.
Ref<display::Container> FightAccountView::subLayer(bool touchable) {
    auto layer = makeRef<display::Container>();
    layer->setTouchable(touchable);
    container->addChild(layer);
    layers_.push_back(layer);
    return layer;
}

// A width of 0 gives a plain field 300 wide and 40 high; a positive width turns on word wrap and
// makes the field 80 high. Positions lose their fraction on the way to the field, so 330.5 becomes
// 330.
void FightAccountView::addText(display::Container& to, const std::string& text, const std::string& format, double x,
                               double y, double width) {
    Ref<GTextField> field = Util::getGTextField(static_cast<int32_t>(x), static_cast<int32_t>(y),
                                                static_cast<int32_t>(width > 0 ? width : 300), 40,
                                                FormatConfig::table().get(format), &to, "left");
    if (width > 0) {
        field->setWordWrap(true);
        field->setFieldSize(width, 80);
    }
    field->setText(text);
    field->setTouchable(false);
}

// Runs once per showing, when the load group is done. toShow comes last because showOverHandler
// uses okBtn_, the advice panels and starPopIn_, which must exist by then.
void FightAccountView::build(const Ref<LoadFile>& result) {
    for (size_t i = 0; i < requested_.size(); ++i) pics_[requested_[i]] = result->result<GTexture>(i);
    container = makeRef<display::Container>();
    if (Ref<GTexture> map = pic(mapUrl())) {
        Ref<GBitmap> bg = GBitmap::getGBitmap(map);
        bg->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        // The factors are the area to cover divided by 1024 and 512, so a map picture of exactly
        // that size fills it edge to edge. The height includes the top margin and 2 points more.
        bg->setScaleX(AppConfig::AppMAXW / 1024.0);
        bg->setScaleY((640.0 + AppConfig::App_TOP_2 + 2) / 512.0);
        container->addChild(bg);
    }
    okBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    okBtn_->init2(pic(OK_BUTTON), "确定", FormatConfig::table().get("F121"));
    okBtn_->setPosition(727, 500);
    container->addChild(okBtn_);
    const bool worldBoss = FightView::getInstance().duplicateModel == FightConfig::WORLD_BOSS;
    if (victory_) {
        buildVictory(worldBoss);
    } else {
        buildDefeat();
    }
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(0, 0, 0, 0, "", false);
}

// Creates the four layers first, because buildColumns and buildStars reach them through layers_
// rather than through parameters. The columns are added after the dark strip so that their frames
// and bars, which share the base layer, lie on top of it.
void FightAccountView::buildVictory(bool worldBoss) {
    Ref<display::Container> base = subLayer(false);
    Ref<display::Container> icons = subLayer(true);
    subLayer(false);  // count badges
    Ref<display::Container> texts = subLayer(false);
    light_ = GBitmap::getGBitmap(pic(ICONS + "icon13_faccount.png"));
    // With the pivot in the middle, the rotation added in update turns the light about its own
    // centre, and setPosition places that centre instead of the corner.
    light_->setPivot(light_->width() / 2, light_->height() / 2);
    light_->setPosition(480, BANNER_Y);
    base->addChild(light_);
    Ref<GBitmap> banner = GBitmap::getGBitmap(pic(ICONS + "icon16_faccount.png"));
    banner->setPosition(480 - banner->width() / 2, BANNER_Y - banner->height() / 2);
    base->addChild(banner);
    banner_ = banner;
    Ref<GBitmap> title = GBitmap::getGBitmap(pic(ICONS + "icon4_faccount.png"));
    title_ = title;
    // With stars the title fills the banner's upper half and the stars its lower half, so neither covers the other;
    // without, the title stands in the banner's middle rather than over an empty band.
    const double rise = shownStars() > 0 ? TITLE_RISE : 0;
    title->setPosition(480 - title->width() / 2, BANNER_Y - title->height() / 2 - rise);
    base->addChild(title);

    FightView& fight = FightView::getInstance();
    if (worldBoss) {
        addText(*texts, "本次对BOSS造成 " + std::to_string(data.attackBossValue) + " 点伤害", "F12", 300, FOOT_LINE_Y);
    } else if (fight.isDuplicate == FightConfig::PVE &&
               (fight.duplicateModel == FightConfig::GENERAY || fight.duplicateModel == FightConfig::CONSTRUCTION)) {
        addText(*texts, "获得3星评价可扫荡关卡", "F50", 330, 600);
    }
    // The half-transparent band runs from y 192 to 372 and backs the hero columns, whose lowest
    // text starts at 366.
    auto strip = makeRef<display::Quad>(AppConfig::AppMAXW, 180, 0x000000);
    strip->setAlpha(0.5);
    strip->setPosition(AppConfig::AppOFFSETX, COLUMNS_Y - 70);
    base->addChild(strip);
    buildColumns();
    Ref<GBitmap> rewards = GBitmap::getGBitmap(pic(ICONS + "icon12_faccount.png"));
    rewards->setPosition(480 - rewards->width() / 2, REWARD_Y);
    base->addChild(rewards);
    addText(*texts, std::to_string(data.dropExp), "F19", 480 - rewards->width() / 2 + 60, REWARD_Y + 8);
    addText(*texts, std::to_string(data.dropMoney), "F19", 480 + 60, REWARD_Y + 8);
    buildStars();
}

// Builds one column per hero of the result and starts its bar. The bars do not move yet: update
// steps them only after centerMove is set, when the stars have finished.
void FightAccountView::buildColumns() {
    display::Container& base = *layers_[0];
    display::Container& icons = *layers_[1];
    display::Container& texts = *layers_[3];
    const double n = static_cast<double>(data.team.size());
    // Centres the row on x 480. Three heroes give 480 - 2 * 132 / 2 = 348, so the columns stand at
    // 348, 480 and 612. An empty team leaves the loop below unentered.
    const double x0 = 480 - (n - 1) * COLUMN_STEP / 2;
    columns_.clear();
    for (size_t i = 0; i < data.team.size(); ++i) {
        const FightTeamExp& entry = data.team[i];
        const double cx = x0 + COLUMN_STEP * static_cast<double>(i);
        Column col;
        col.entry = &entry;
        // Compares for difference, not for growth; the flag selects the two-part bar run and
        // allows the level-up mark.
        col.levelled = entry.oldLevel != entry.curLevel;
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(entry.urlID));
        icon->setScale(1.25);
        icon->setPosition(cx - icon->width() / 2, COLUMNS_Y - 60);
        icons.addChild(icon);
        if (Ref<GTexture> lv = Frames::getInstance().getIconLV()) {
            Ref<GBitmap> lvImage = GBitmap::getGBitmap(lv);
            lvImage->setPosition(cx - 40, COLUMNS_Y + 52);
            icons.addChild(lvImage);
        }
        if (Ref<GTexture> digits = Frames::getInstance().getIconLVNum()) {
            auto level = makeRef<display::Container>();
            std::vector<Ref<GBitmap>> glyphs;
            Util::getImgNumbers(digits, 13, std::to_string(entry.curLevel), level, glyphs);
            level->setPosition(cx, COLUMNS_Y + 54);
            icons.addChild(level);
        }
        Ref<GBitmap> frame = GBitmap::getGBitmap(pic(ICONS + "icon3_faccount.png"));
        frame->setPosition(cx - frame->width() / 2, COLUMNS_Y + 78);
        base.addChild(frame);
        col.bar = keep(CorePool::getInstance().getInstanceFromPool<GProgressBar>());
        col.bar->initByGTexture(BAR_W, pic(BAR_FILL));
        col.bar->setPosition(cx - BAR_W / 2.0, COLUMNS_Y + 80);
        base.addChild(col.bar);
        // The pack's record supplies the experience and the bar's total, while the fight result
        // supplies only the gain and the levels. The total is held at 1 or more so that the bar is
        // never given an empty range.
        if (Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(entry.code)) {
            col.known = true;
            col.exp = wholeNumber(hero->exp);
            col.maxExp = std::max<int64_t>(1, wholeNumber(hero->maxExp));
        }
        if (!col.known) {
            // A hero the pack does not hold has no experience to show: an empty bar that stays.
            col.bar->setBar(0, 1, "");
        } else if (!col.levelled) {
            // One run from the value before the fight to the present one: with 300 of 1000 now and
            // 120 gained, the bar goes from 180 to 300. The absolute value keeps the start from
            // being negative.
            col.bar->setBar(std::llabs(col.exp - entry.obtainExp), col.maxExp, "");
            col.bar->startToValue(col.exp, col.maxExp, 500);
        } else {
            // First of two runs, filling the bar to its end. With a total of 1000 and a gain of
            // 200 it goes from 800 to 1000; update then empties it and runs it from 0 to the
            // hero's present experience. Both runs measure against the total the pack holds now.
            col.bar->setBar(col.maxExp - entry.obtainExp, col.maxExp, "");
            col.bar->startToValue(col.maxExp, col.maxExp, 600);
        }
        if (Ref<GTexture> expIcon = pic(EXP_ICON)) {
            Ref<GBitmap> e = GBitmap::getGBitmap(expIcon);
            e->setScale(0.8);
            e->setPosition(cx - 50, COLUMNS_Y + 100);
            icons.addChild(e);
        }
        addText(texts, std::to_string(entry.obtainExp), "F639", cx - 15, COLUMNS_Y + 104);
        col.levelMark = GBitmap::getGBitmap(pic(ICONS + "icon2_faccount.png"));
        col.levelMark->setPosition(cx - col.levelMark->width() / 2, COLUMNS_Y);
        // Stays hidden until update sees the first run of a levelled bar end; being visible is
        // also what lets it rise.
        col.levelMark->setVisible(false);
        icons.addChild(col.levelMark);
        columns_.push_back(std::move(col));
    }
}

// The && binds tighter than the ?:, so an unrated fight kind and a rating of -1 both give 0. Other
// negative ratings are raised to 0 as well; there is no upper limit. buildVictory uses the result
// to place the title, buildStars to count the stars, so the two agree.
int FightAccountView::shownStars() const {
    const int model = FightView::getInstance().duplicateModel;
    const bool rated =
        model == FightConfig::PURIFICATION || model == FightConfig::GENERAY || model == FightConfig::EXERCISE;
    return rated && data.completeStar != -1 ? std::max(0, data.completeStar) : 0;
}

void FightAccountView::buildStars() {
    // Taken even when there are no stars: showOverHandler reads its element count to release the
    // bars at once, and without a controller centerMove would stay false and the bars would never
    // run.
    starPopIn_ = keep(CorePool::getInstance().getInstanceFromPool<ScaleCenterShowController>());
    const int n = shownStars();
    display::Container& icons = *layers_[1];
    for (int i = 0; i < n; ++i) {
        Ref<GBitmap> star = GBitmap::getGBitmap(pic(ICONS + "icon0_faccount.png"));
        star->setPivot(star->width() / 2, star->height() / 2);
        // Spreads the stars evenly about x 480. Three get offsets of -38, 0 and 38, two get -19
        // and 19. Only an odd count has a middle star, which stands 6 points higher, at y 118
        // against 124.
        const double offset = (i - (n - 1) / 2.0) * STAR_SPACING;
        const bool middle = n % 2 == 1 && i == n / 2;
        star->setPosition(480 + offset, BANNER_Y + STAR_DROP - (middle ? 6 : 0));
        star->setScale(1.3);
        icons.addChild(star);
        stars_.push_back(star);
        starPopIn_->addDisplay(star);
    }
}

// Lays out the light, the banner and two panels of advice. The panels go into advicePanels_ left
// first, since showOverHandler tells the sides apart by index alone.
void FightAccountView::buildDefeat() {
    Ref<display::Container> base = subLayer(true);
    Ref<display::Container> texts = subLayer(false);
    light_ = GBitmap::getGBitmap(pic(ICONS + "icon17_fail.png"));
    light_->setPivot(light_->width() / 2, light_->height() / 2);
    light_->setPosition(480, BANNER_Y);
    base->addChild(light_);
    Ref<GBitmap> banner = GBitmap::getGBitmap(pic(ICONS + "icon21_fail.png"));
    banner->setPosition(480 - banner->width() / 2, BANNER_Y - banner->height() / 2);
    base->addChild(banner);
    // Needed only for the call; the id is dropped here because tapAdvice works it out again when a
    // panel is tapped.
    int32_t heroID = 0;
    const Advice left = leftAdvice();
    const Advice right = rightAdvice(heroID);
    struct PanelText {
        std::string picture, title, text;
    };
    // Skill leaves the switch and takes the return below it, which also gives the function a
    // result on every path.
    auto textOf = [](Advice a) -> PanelText {
        switch (a) {
            case Advice::Recruit:
                return {ICONS + "icony3_fail.png", "更强补给", "打不过！？去补给一下，弄个更强力的英雄吧！"};
            case Advice::Sacrifice:
                return {"ui/game/icons/icon606.png", "更强英雄", "有更强力的英雄可以获得了，快去献祭吧！"};
            case Advice::StarUp:
                return {"ui/game/icons/icon605.png", "英雄升星", "有英雄可以变强了，快去升星吧！"};
            case Advice::Partner:
                return {ICONS + "icony4_fail.png", "选择搭档", "想打赢需要更多的小伙伴，去选择搭档吧！"};
            case Advice::Skill:
                break;
        }
        return {ICONS + "icony5_fail.png", "技能升级", "打不过！？升级技能是必然的选择！"};
    };
    advicePanels_.clear();
    for (int side = 0; side < 2; ++side) {
        const PanelText t = textOf(side == 0 ? left : right);
        auto panel = makeRef<display::Container>();
        panel->setTouchGroup(true);
        Ref<GBitmap> frame = GBitmap::getGBitmap(pic(ICONS + "icony2_fail.png"));
        frame->setTouchable(true);
        panel->addChild(frame);
        if (Ref<GTexture> picture = pic(t.picture)) {
            Ref<GBitmap> p = GBitmap::getGBitmap(picture);
            p->setPosition((frame->width() - p->width()) / 2, 56);
            panel->addChild(p);
        }
        const double px = side == 0 ? 250 : 500;
        panel->setPosition(px, 200);
        base->addChild(panel);
        // The texts live in their own untouchable layer, not inside the panel, so their positions
        // are in screen coordinates and have to include the panel's x.
        Ref<GTextField> title = Util::getGTextField(static_cast<int32_t>(px), 214, static_cast<int32_t>(frame->width()),
                                                    36, FormatConfig::table().get("F132"), texts.get());
        title->setText(t.title);
        // Centred only after setText, because the field's width is part of the sum.
        title->setX(px + (frame->width() - title->width()) / 2);
        title->setTouchable(false);
        addText(*texts, t.text, "F653", px + (frame->width() - 172) / 2, 380, 172);
        advicePanels_.push_back(panel);
    }
    texts->flatten();
}

// Sacrifice wins whenever the pack meets the rule's conditions; otherwise the advice is to
// recruit. The answer follows the pack at the moment of the call, so it can differ between
// building the panel and tapping it.
FightAccountView::Advice FightAccountView::leftAdvice() {
    return DataConfig::findIsCanSacrifice(PackHoldings{}) ? Advice::Sacrifice : Advice::Recruit;
}

FightAccountView::Advice FightAccountView::rightAdvice(int32_t& heroGameID) {
    // A hero's gameID is its code, so the line-up's ids serve the hero screens' code lookups.
    heroGameID = 0;
    const auto& lineup = TitleUI::getInstance().data.inTeamResIDS;
    if (!lineup || lineup->empty()) return Advice::Skill;
    // Star-up is checked for the whole line-up before partners are considered at all. If the first
    // hero could take a partner and the last could gain a star, the last one is chosen. Within one
    // check the earliest hero wins.
    for (const TeamResEntry& entry : *lineup) {
        if (!HeroUIView::findIsCanStarUP(entry.gameID)) continue;
        heroGameID = entry.gameID;
        return Advice::StarUp;
    }
    for (const TeamResEntry& entry : *lineup) {
        if (!PartnerUIView::findIsCanPartner(entry.gameID)) continue;
        heroGameID = entry.gameID;
        return Advice::Partner;
    }
    // Skill advice has no test of its own, so it points at the first hero of the line-up. Only a
    // missing or empty line-up leaves the id at 0.
    heroGameID = lineup->front().gameID;
    return Advice::Skill;
}

// Asks for the advice again instead of remembering it, so the target fits the pack and line-up as
// they are now. On the right the kind of advice does not matter, since all three lead to the hero
// screen; only the hero is used.
void FightAccountView::tapAdvice(bool left) {
    if (left) {
        if (leftAdvice() == Advice::Recruit) return HuanLingHandler::getInstance().sendOpenZJHL();
        // A result of -1 means sacrifice is open to the player. Anything else is the level it
        // opens at, which is shown as a message while the result screen stays.
        const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::FUN_OFFER);
        if (level != -1) return SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level));
        return NavigateManager::getInstance().setCurrentView(&SacrificeUIView::getInstance(), &HomeView::getInstance());
    }
    int32_t hero = 0;
    rightAdvice(hero);
    openHeroScreen(hero);
}

void FightAccountView::showOverHandler() {
    BaseView::showOverHandler();
    // The listeners hold a handle instead of a reference or pointer, so they neither keep the view
    // alive nor use it once it is gone; get() then gives null and the touch is ignored.
    Handle<FightAccountView> self(this);
    okBtn_->addTouchListener([self](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        if (FightAccountView* view = self.get()) view->OKHanlder();
    });
    for (size_t i = 0; i < advicePanels_.size(); ++i) {
        advicePanels_[i]->addTouchListener([self, i](display::TouchEvent& touch) {
            if (touch.phase != display::TouchPhase::Ended) return;
            if (FightAccountView* view = self.get()) view->tapAdvice(i == 0);
        });
    }
    SoundManager::getInstance().stopBackgroundSound();
    // Follows the result itself, not the layout: a world boss fight that was not won plays the
    // loss sound over the victory layout.
    SoundManager::getInstance().playEffectSound(data.isSuccess ? WIN_SOUND : LOSS_SOUND);
    initLoadOver();
    // Only a victory has this controller. Its finish sets centerMove, which lets update run the
    // experience bars; with no stars to wait for, the flag is set right away.
    if (starPopIn_) {
        Handle<FightAccountView> me(this);
        starPopIn_->startShow(3, 1.3, STAR_POP_IN_MS,
                              guarded(me, [](FightAccountView& view) { view.centerMove = true; }));
        if (starPopIn_->elementCount() == 0) centerMove = true;
    }
}

// Gives the update count at which the drops appear, with -1000 standing for never. The base is 40
// if the last hero levelled and 76 if not, less 60 when there is no rating. That makes -20 or 16
// without a rating, and since the count is at least 1 when compared, -20 means at once.
int FightAccountView::revealFrame() const {
    if (data.drops.empty() || data.team.empty()) return -1000;
    const FightTeamExp& last = data.team.back();
    int frame = last.oldLevel != last.curLevel ? 40 : 76;
    if (data.completeStar == -1) frame -= 60;
    return frame;
}

// One step of the screen. The counter rises before the check for finished loading, so updates
// spent loading count toward the reveal of the drops.
void FightAccountView::update() {
    ++rewardTimeIndex;
    if (!initLoadFinished) return;
    if (light_) light_->setRotation(light_->getRotation() + 2);
    if (starPopIn_) starPopIn_->update();
    if (centerMove) {
        for (Column& col : columns_) {
            if (!col.known) continue;
            // The state is read before and after the step to catch the one update in which a run
            // ends, with 1 for running and 0 for done. secondBar keeps the end of the second run
            // from starting a third. Heroes missing from the pack are skipped above, so their mark
            // never shows.
            const bool running = col.bar->state == 1;
            col.bar->update();
            if (running && col.bar->state == 0 && col.levelled && !col.secondBar) {
                col.levelMark->setVisible(true);
                col.secondBar = true;
                col.bar->setBar(0, col.maxExp, "");
                col.bar->startToValue(col.exp, col.maxExp, 600);
            }
            if (col.levelMark->visible() && col.markFrames < MARK_FRAMES) {
                col.levelMark->setY(col.levelMark->y() - MARK_RISE);
                ++col.markFrames;
            }
        }
    }
    // A loss has no dropPopIn_ and just leaves here. After a reveal this branch steps the drops'
    // pop-in, whose first step therefore comes one update after revealDrops.
    if (!victory_ || dropsShown_) {
        if (dropPopIn_) {
            dropPopIn_->update();
            ++dropFrames_;
        }
        return;
    }
    const int reveal = revealFrame();
    if (reveal != -1000 && rewardTimeIndex >= reveal) revealDrops();
}

// Sets dropsShown_ first, which keeps update from calling this again in the same showing. The
// caller has already ruled out an empty drop list through revealFrame.
void FightAccountView::revealDrops() {
    dropsShown_ = true;
    display::Container& icons = *layers_[1];
    display::Container& badges = *layers_[2];
    dropPopIn_ = keep(CorePool::getInstance().getInstanceFromPool<ScaleCenterShowController>());
    const size_t n = data.drops.size();
    // Centres the row on x 480 as in buildColumns: two drops stand at 430 and 530. The icons have
    // their pivot in the middle, so these are their centres.
    const double x0 = 480 - (static_cast<double>(n) - 1) * DROP_STEP / 2;
    for (size_t i = 0; i < n; ++i) {
        const FightDrop& drop = data.drops[i];
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(drop.urlID));
        icon->setPivot(icon->width() / 2, icon->height() / 2);
        icon->setTouchable(true);
        icon->setPosition(x0 + DROP_STEP * static_cast<double>(i), DROPS_Y);
        // Copied so that the listener holds no reference into data.drops, which a later fight
        // answer may rewrite.
        const int32_t code = drop.id;
        icon->addTouchListener([code](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) DataConfig::getEquipByCode(code);
        });
        icons.addChild(icon);
        Ref<GTextField> count =
            Util::getGTextField(static_cast<int32_t>(x0 + DROP_STEP * static_cast<double>(i)),
                                static_cast<int32_t>(DROPS_Y + 18), 40, 24, FormatConfig::table().get("F640"), &badges);
        count->setText(std::to_string(drop.counts));
        count->setVisible(false);
        count->setTouchable(false);
        dropCounts_.push_back(count);
        if (n <= 4) {
            dropPopIn_->addDisplay(icon);
        }
    }
    // Indexed by the number of drops, so three drops take 400 ms. The table ends at four, and the
    // range check below keeps longer rows from reading past it.
    static constexpr int TOTALS[] = {0, 100, 280, 400, 600};
    if (n >= 1 && n <= 4) {
        Handle<FightAccountView> me(this);
        // The counts wait for the icons to finish popping in. The guarded callback works on the
        // view only through its handle, as the listeners do.
        dropPopIn_->startShow(4, 1, TOTALS[n], guarded(me, [](FightAccountView& view) {
                                  for (const Ref<display::Node>& c : view.dropCounts_) c->setVisible(true);
                                  view.countsShown_ = true;
                                  view.layers_[3]->flatten();
                              }));
    } else {
        // A longer row stands at full size at once, its counts shown beside it.
        for (const Ref<display::Node>& c : dropCounts_) c->setVisible(true);
        countsShown_ = true;
    }
}

// Sends the player on by fight kind. The same model can lead to different places: GENERAY in a PVE
// fight goes through the home handler, otherwise to the ladder. Every PVE case returns, so the
// second switch sees only other fights, and a model listed in neither does nothing.
void FightAccountView::OKHanlder() {
    FightView& fight = FightView::getInstance();
    const int model = fight.duplicateModel;
    if (fight.isDuplicate == FightConfig::PVE) {
        switch (model) {
            case FightConfig::GENERAY:
            case FightConfig::CONSTRUCTION:
                if (data.isSuccess) {
                    if (model == FightConfig::GENERAY)
                        MyHomeHandler::getInstance().sendToFightOver(FightWorldMapView::getInstance().curSelectNpcID);
                } else {
                    // After a loss the fight is resumed before it is left; no message goes to the
                    // home handler in this case.
                    fight.unPauseFight();
                    fight.exitFight();
                }
                return;
            case FightConfig::WORLD_BOSS:
                return BossFightHandler::getInstance().sendOpenWorldBossUI();
            case FightConfig::PURIFICATION:
                return PurificationHandler::getInstance().SendPurificationView();
            case FightConfig::TEAM:
                return TeamFightHandler::getInstance().sendViewTeamInfo();
            case FightConfig::JUNGLE:
                return ExploreHandler::getInstance().sendJungleBoss();
            case FightConfig::EXERCISE:
                // Back to the activity screen with the picker of the activity just fought.
                ExerciseHandler::getInstance().sendNewAction();
                return ExerciseHandler::getInstance().sendNewActionPoint(ActivitiesUIView::curSelectNpcID);
            default:
                return;
        }
    }
    switch (model) {
        case FightConfig::GENERAY:
            return HighLadderHandler::getInstance().sendOpenLadder();
        case FightConfig::TRAIN:
            return HighLadderHandler::getInstance().backFromTrialFight();
        case FightConfig::COUNTRYFIGHT:
            // Won or lost, back to the city.
            return CountryFightHandler::getInstance().sendGotoCountry();
        default:
            return;
    }
}

// Lets the guide press OK in code. Returns false while loading is unfinished or when there is no
// button, and true once the handler has run.
bool FightAccountView::guideFightBtn() {
    if (!initLoadFinished || !okBtn_) return false;
    OKHanlder();
    return true;
}

// Also works when the screen closes before build ran, hence the checks on the button and
// container. Listeners come off first, while the nodes are still referenced here.
void FightAccountView::onDispose() {
    if (okBtn_) okBtn_->removeTouchListeners();
    for (const Ref<display::Node>& p : advicePanels_) p->removeTouchListeners();
    // Ended before the screen's pictures are let go.
    buildScope.dispose();
    // Replaces the whole base record, which drops every picture and node reference and resets the
    // flags in one go. A member added to FightAccountShowing is reset with it, while one added to
    // the view itself, like centerMove and rewardTimeIndex, needs its own line below.
    static_cast<FightAccountShowing&>(*this) = {};
    if (container) container->removeFromParent();
    LoadManager& loader = LoadManager::getInstance();
    loader.disposeByUrl(mapUrl());
    loader.disposeByUrl(WIN_ATLAS);
    loader.disposeByUrl(LOSS_ATLAS);
    centerMove = false;
    rewardTimeIndex = 0;
    BaseView::onDispose();
    // showOverHandler stopped the background music, so the home track is started here once the
    // screen is down.
    SoundManager::getInstance().playBackGroundSound(HOME_MUSIC, true);
}
