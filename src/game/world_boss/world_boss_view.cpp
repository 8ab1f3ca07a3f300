#include "game/world_boss/world_boss_view.h"
#include "game/items/item_parts.h"

#include <algorithm>
#include <array>
#include <climits>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/time_trigger.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/role.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/world_boss/boss_fight_handler.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace {
const std::string BACKDROP = "ui/game/icons/icon0_worldBoss.png";
const std::string BAND = "ui/game/icons/icon1_worldBoss.png";
const std::string REWARD = "ui/game/icons/icon2_worldBoss.png";
const std::string TEAM = "ui/game/icons/icon3_worldBoss.png";
const std::string RANK = "ui/game/icons/icon4_worldBoss.png";
const std::string FIGHT = "ui/game/icons/icon5_worldBoss.png";
const std::string GROUP = "ui/game/icons/icon6_worldBoss.png";
const std::string BAR_BASE = "ui/game/icons/icon465_worldBoss.png";
const std::string CLOSE = "ui/game/icons/icon30.png";

constexpr double PANEL_X = 150, PANEL_Y = 80, PANEL_W = 780, PANEL_H = 540;
// The boss on the left half, the texts and the fight on the right.
constexpr double BOSS_X = PANEL_X + 20, BOSS_Y = PANEL_Y + 20, BOSS_W = 360, BOSS_H = 300;
constexpr double FEET_Y = BOSS_Y + BOSS_H - 24;
constexpr double BAR_Y = BOSS_Y + BOSS_H + 12, BAR_W = 352, BAR_TEXT_W = BAR_W - 2 * WorldBossView::BAR_TEXT_MARGIN;
constexpr double DESP_Y = BAR_Y + 40, DESP_W = 360;
// The group keeps clear of the top bar's corner buttons at the bottom left.
constexpr double GROUP_X = BOSS_X + 30, GROUP_W = BOSS_W - 30, GROUP_Y = PANEL_Y + PANEL_H - 86;
constexpr double TEXT_X = PANEL_X + 400, TEXT_W = 360, BAND1_Y = PANEL_Y + 20, BAND1_H = 132, ROW_PITCH = 40;
// The damage lines right under the rows; the countdown band, shown only while a countdown runs, over the fight
// button whose return it counts: with none running, no gap opens between the rows and the lines.
constexpr double LINES_Y = BAND1_Y + BAND1_H + 22, LINE_PITCH = 38;
constexpr double FIGHT_Y = PANEL_Y + PANEL_H - 96;
constexpr double BAND2_H = 92, BAND2_Y = FIGHT_Y - 44 - BAND2_H;
constexpr double STRIP_W = 124, STRIP_SLIDE_MS = 200;
constexpr int LAYERS = 4;

Ref<TimeTrigger> countdown(int64_t ms, int id) {
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    trigger->init(static_cast<int>(std::min<int64_t>(ms, INT_MAX)), id, [] {
        WorldBossView::getInstance().isRedTip = true;
        TitleUI::getInstance().setActivityBall();
    });
    return trigger;
}

void arm(int64_t ms, int id) {
    TimeManager::removeTriggerByID(id);
    Ref<TimeTrigger> trigger = countdown(ms, id);
    if (!TimeManager::addTrigger(trigger)) trigger->dispose();
}
}  // namespace

WorldBossView& WorldBossView::getInstance() {
    static Ref<WorldBossView> instance = makeRef<WorldBossView>();
    return *instance;
}

void WorldBossView::applyBossView(const BossViewWire& v) {
    WorldBossState& d = data;
    d.init = 2;  // filled by its own reply: the login state no longer counts for the dot
    d.bossDesp = v.bossDesp;
    d.bossID = v.bossID;
    d.curNum = v.curNum;
    d.maxNum = v.maxNum;
    d.numCD = v.numCD;
    d.coldTime = v.coldTime;
    d.BossName = v.BossName;
    d.BossIcon = v.BossIcon;
    d.BossAvaterbr = v.BossAvaterbr;
    d.BossCurhp = v.BossCurhp;
    d.BossMaxhp = v.BossMaxhp;
    d.arr.resize(v.arr.size());
    for (size_t i = 0; i < v.arr.size(); ++i) {
        if (!d.arr[i]) d.arr[i] = makeRef<BossHurtRow>();
        *d.arr[i] = v.arr[i];
    }
    d.size = static_cast<int32_t>(v.arr.size());
    d.Myrank = v.Myrank;
    d.MyHurt = v.MyHurt;
}

void WorldBossView::startUpdateCD(bool force) {
    if (!force && initLoadFinished) return;
    if (cdValue1 > 0) arm(cdValue1, TimeManager::TRIGGER_ID6);
}

void WorldBossView::startUpdateCD4(bool force) {
    if (!force && initLoadFinished) return;
    if (cdValue > 0) {
        isRedTip = false;
        arm(cdValue, TimeManager::TRIGGER_ID7);
    } else {
        // A cooldown already running goes on.
        isRedTip = true;
    }
}

std::vector<int32_t> WorldBossView::getBossRoleID(std::vector<int32_t> list) const {
    if (data.BossAvaterbr != 0) list.push_back(data.BossAvaterbr);
    return list;
}

void WorldBossView::updateData() {
    DataView<WorldBossState>::updateData();
    // Their end handlers, like the flag itself, would light the next account's dot.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID6);
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID7);
    isRedTip = false;
}

void WorldBossView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.clear();
    for (const std::string* url : {&BACKDROP, &BAND, &REWARD, &TEAM, &RANK, &FIGHT, &GROUP, &BAR_BASE}) {
        pictures_.add(*url, ATLAS);
    }
    pictures_.add(CLOSE);
    loadedRole_ = data.BossAvaterbr;
    if (loadedRole_ != 0) pictures_.add(Role::skeletonUrl(loadedRole_));
    pictures_.start(guarded(Handle<WorldBossView>(this), [](WorldBossView& view) {
        if (view.stillBuilding()) view.build();
    }));
}

Ref<GSimpleButton> WorldBossView::button(const std::string& picture) {
    Ref<GSimpleButton> b = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    b->init2(pictures_.get(picture));
    return b;
}

void WorldBossView::build() {
    container = makeRef<display::Container>();
    kit::stackLayers(*container, layers_, LAYERS);
    // The group holds the skeleton of the boss at the opening; a refresh meanwhile brings another, which
    // setBossInfo loads and packs on its own.
    figureID_ = loadedRole_;
    std::vector<int32_t> packed = getBossRoleID({});
    if (loadedRole_ != data.BossAvaterbr) {
        packed.clear();
        if (loadedRole_ != 0) packed.push_back(loadedRole_);
    }
    GBonePartAtlasManager::getInstance().generateTextureAtlas(packed);
    buildBoss();
    buildRows();
    buildButtons();
    buildSideStrip();
    desp_->setText(data.bossDesp);
    setBossInfo();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void WorldBossView::buildBoss() {
    display::Container& back = *layers_[0];
    kit::panelBackground(back, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    Ref<GBitmap> backdrop = kit::pictureAt(back, pictures_.get(BACKDROP), BOSS_X, BOSS_Y);
    backdrop->setWidth(BOSS_W);
    backdrop->setHeight(BOSS_H);
    Ref<GBitmap> base = kit::pictureAt(*layers_[1], pictures_.get(BAR_BASE), BOSS_X, BAR_Y);
    base->setWidth(BOSS_W);
    lifeBar_ = keep(CorePool::getInstance().getInstanceFromPool<GProgressBar>());
    lifeBar_->init(GProgressBar::TYPE2, static_cast<int32_t>(BAR_W));
    lifeBar_->setPosition(BOSS_X + (BOSS_W - BAR_W) / 2, BAR_Y + (base->height() - lifeBar_->barH()) / 2);
    lifeBar_->setTouchable(false);
    layers_[1]->addChild(lifeBar_);
    // The name's band: the colour band shrunk to a strip at the top of the backdrop.
    Ref<GBitmap> nameBand = kit::pictureAt(back, pictures_.get(BAND), BOSS_X + 80, BOSS_Y + 10);
    nameBand->setWidth(BOSS_W - 160);
    nameBand->setHeight(36);
    // Dark on the amber band, where yellow would not read, as are the rows; set in the band's middle once named.
    name_ = kit::textAt(*layers_[3], "F121", "", 0, BOSS_Y + 10);
    desp_ = kit::textAt(*layers_[3], "F117", "", BOSS_X, DESP_Y, static_cast<int>(DESP_W));
}

void WorldBossView::buildRows() {
    for (const auto& [y, h] : {std::pair{BAND1_Y, BAND1_H}, std::pair{BAND2_Y, BAND2_H}}) {
        Ref<GBitmap> band = kit::pictureAt(*layers_[0], pictures_.get(BAND), TEXT_X, y);
        band->setWidth(TEXT_W);
        band->setHeight(h);
        timerBand_ = band;
    }
    // The second band carries only the two countdowns: with neither running it would be an empty box.
    timerBand_->setVisible(false);
    rows_.assign(ROW_COUNT, nullptr);
    const std::array<std::pair<const char*, double>, ROW_COUNT> rows = {
        std::pair{"我的排名：", BAND1_Y + 14},
        std::pair{"总伤害：", BAND1_Y + 14 + ROW_PITCH},
        std::pair{"今日可攻打次数：", BAND1_Y + 14 + 2 * ROW_PITCH},
        std::pair{"", BAND2_Y},
        std::pair{"", BAND2_Y},
        std::pair{"", BAND2_Y}};
    // Dark, as the name: yellow does not read on the amber bands.
    for (int r = 0; r < ROW_COUNT; ++r) {
        Ref<GTextField> label = kit::textAt(*layers_[3], "F121", rows[r].first, TEXT_X + 20, rows[r].second);
        rows_[static_cast<size_t>(r)] = label;
    }
    // The cooldown shows only while challenges are left and the challenge return only when none is: the band holds
    // one of them at a time, on its middle. The cooldown's value stands after its label.
    const double lineY = BAND2_Y + (BAND2_H - kit::label("F121", "国")->textHeight()) / 2;
    for (int r : {CD_LABEL, CD_VALUE, NUM_CD}) rows_[static_cast<size_t>(r)]->setY(lineY);
    rows_[CD_VALUE]->setX(TEXT_X + 80);
}

void WorldBossView::buildButtons() {
    display::Container& back = *layers_[0];
    Ref<GBitmap> group = kit::pictureAt(back, pictures_.get(GROUP), GROUP_X, GROUP_Y);
    group->setWidth(GROUP_W);
    buttonGroup_ = group;
    teamBtn_ = button(TEAM);
    rewardBtn_ = button(REWARD);
    const double buttonY = GROUP_Y + (group->height() - teamBtn_->faceHeight()) / 2;
    teamBtn_->setPosition(GROUP_X + GROUP_W / 4 - teamBtn_->faceWidth() / 2, buttonY);
    rewardBtn_->setPosition(GROUP_X + GROUP_W * 3 / 4 - rewardBtn_->faceWidth() / 2, buttonY);
    back.addChild(teamBtn_);
    back.addChild(rewardBtn_);
    fightBtn_ = button(FIGHT);
    fightBtn_->setPosition(TEXT_X + (TEXT_W - fightBtn_->faceWidth()) / 2, FIGHT_Y);
    back.addChild(fightBtn_);
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), PANEL_X + PANEL_W - 46, PANEL_Y - 16, back));
}

void WorldBossView::buildSideStrip() {
    sideStrip_ = makeRef<GSprite>();
    // The full height of the visible screen, bands above and below the design area included.
    auto shade = makeRef<display::Quad>(STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x000000);
    shade->setAlpha(0.6);
    shade->setPosition(0, AppConfig::App_TOP);
    sideStrip_->addChild(shade);
    rankBtn_ = button(RANK);
    rankBtn_->setPosition((STRIP_W - rankBtn_->faceWidth()) / 2, 240);
    sideStrip_->addChild(rankBtn_);
    sideStrip_->setVisible(false);
    sideStrip_->setPosition(AppConfig::App_LEFT - STRIP_W, 0);
    layers_[0]->addChild(sideStrip_);
}

void WorldBossView::setBossInfo() {
    if (rows_.empty()) return;
    buttonGroup_->setVisible(true);
    teamBtn_->setVisible(true);
    rewardBtn_->setVisible(true);
    fightBtn_->setVisible(true);
    showFigure();
    name_->setText(data.BossName);
    name_->setPosition(BOSS_X + (BOSS_W - name_->width()) / 2, BOSS_Y + 10 + (36 - name_->height()) / 2);
    desp_->setText(data.bossDesp);
    rows_[MY_RANK]->setText("我的排名：" + std::to_string(data.Myrank));
    // A damage that came empty reads as none, as the ranking screen shows it.
    rows_[MY_HURT]->setText("总伤害：" + (data.MyHurt.empty() ? std::string("0") : data.MyHurt));
    rows_[COUNTS]->setText("今日可攻打次数：" + std::to_string(data.challengesLeft()) + "/" +
                           std::to_string(data.maxNum));
    rows_[CD_LABEL]->setText("");
    rows_[CD_VALUE]->setText("");
    rows_[NUM_CD]->setText("");
    drawDamageLines();
    const int64_t cur = parseInt64(data.BossCurhp);
    const int64_t max = parseInt64(data.BossMaxhp);
    lifeBar_->setVisible(true);
    setLifeBar(cur, max);
    setFightUsable(cur > 0);
}

void WorldBossView::setLifeBar(int64_t cur, int64_t max) {
    const Ref<GSprite>& digits = lifeBar_->barTextSp;
    if (!digits) return lifeBar_->setBar(cur, max);
    // The bar centres its text by its drawn width, so the text is back at full size first.
    if (!lifeTextY_) lifeTextY_ = digits->y();
    digits->setScale(1);
    digits->setY(*lifeTextY_);
    lifeBar_->setBar(cur, max);
    // Life of a dozen digits and more would run past the bar or onto its rounded ends: the digits shrink to fit
    // between them (measured at full size: the bar has shrunk them only to its corners).
    const double barX = digits->x(), barScale = digits->scaleX();
    digits->setScale(1);
    const double w = digits->width();
    if (w <= BAR_TEXT_W) {
        digits->setScale(barScale);
        digits->setX(barX);
        return;
    }
    const double h = digits->height();
    const double scale = BAR_TEXT_W / w;
    digits->setScale(scale);
    digits->setX((BAR_W - BAR_TEXT_W) / 2);
    digits->setY(*lifeTextY_ + h * (1 - scale) / 2);
}

void WorldBossView::setFightUsable(bool usable) {
    fightUsable_ = usable;
    if (usable) {
        fightBtn_->backToColor();
    } else {
        fightBtn_->setGray();
    }
    fightBtn_->setMouseEnabled(usable);
}

void WorldBossView::drawDamageLines() {
    for (const Ref<GTextField>& line : damage_) line->removeFromParent();
    damage_.clear();
    if (data.size == 0 || data.arr.empty()) {
        Ref<GTextField> line = kit::textAt(*layers_[3], "F35", NO_RANK, 0, LINES_Y);
        line->setPosition(TEXT_X + (TEXT_W - line->width()) / 2, LINES_Y);
        damage_.push_back(line);
        return;
    }
    const size_t shown = std::min<size_t>({3, data.arr.size(), static_cast<size_t>(std::max(0, data.size))});
    for (size_t i = 0; i < shown; ++i) {
        const BossHurtRow& row = *data.arr[i];
        const std::string text = std::to_string(row.rank) + "  " + row.name + "  伤害：" + row.hurt;
        damage_.push_back(
            kit::textAt(*layers_[3], "F35", text, TEXT_X + 20, LINES_Y + LINE_PITCH * static_cast<double>(i)));
    }
}

void WorldBossView::showFigure() {
    if (data.BossAvaterbr == figureID_ || data.BossAvaterbr == 0) return makeFigure();
    // Another boss: its skeleton loads and packs before the figure is made.
    const int32_t id = data.BossAvaterbr;
    figureFiles_.clear();
    figureFiles_.add(Role::skeletonUrl(id));
    figureFiles_.start(guarded(Handle<WorldBossView>(this), [id](WorldBossView& view) {
        if (view.rows_.empty() || view.data.BossAvaterbr != id) return;
        GBonePartAtlasManager::getInstance().generateTextureAtlas(view.getBossRoleID({}));
        view.figureID_ = id;
        view.makeFigure();
    }));
}

void WorldBossView::makeFigure() {
    if (figure_) figure_->dispose();
    figure_ = nullptr;
    if (figureID_ == 0 || data.BossAvaterbr != figureID_) return;
    figure_ = Role::getDupRole(Role::skeletonUrl(figureID_), BOSS_X + BOSS_W / 2, FEET_Y);
    figure_->setScale(1);
    figure_->setMouseEnable(false);
    layers_[0]->addChild(figure_);
}

void WorldBossView::showOverHandler() {
    BaseView::showOverHandler();
    sideStrip_->setVisible(true);
    stripSlide_ = CorePool::getInstance().getInstanceFromPool<MoveController>();
    stripSlide_->isBuff = false;
    stripSlide_->addMoveController(sideStrip_, AppConfig::App_LEFT, 0, static_cast<int>(STRIP_SLIDE_MS),
                                   [this] { std::exchange(stripSlide_, nullptr)->dispose(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*rankBtn_, [this] { tapRank(); });
    kit::onTap(*teamBtn_, [this] { tapTeam(); });
    kit::onTap(*rewardBtn_, [this] { tapReward(); });
    kit::onTap(*fightBtn_, [this] { tapFight(); });
    initLoadOver();
    // The home screen keeps its heroes quiet meanwhile.
    HomeView::getInstance().isMoving = false;
}

void WorldBossView::tapClose() {
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getLastModel() == this) {
        nav.back();
    } else {
        nav.closeCurModel();
    }
}

void WorldBossView::tapRank() {
    BossFightHandler::getInstance().sendOpenBossRank();
}

void WorldBossView::tapTeam() {
    TeamUIView::getInstance().open(this);
    NavigateManager::getInstance().setLastModel(this);
}

void WorldBossView::tapReward() {
    BossFightHandler::getInstance().sendOpenWorldBossReward();
}

void WorldBossView::tapFight() {
    if (!fightUsable_) return;
    const platform::LocalTime now = platform::localNow();
    if (isRewardTime(now.hour * 100 + now.minute)) {
        SystemPrompt::getInstance().addOneMessage(BUSY, 1, false);
        return;
    }
    BossFightHandler::getInstance().sendEnterWorldBossFight(bossID);
}

void WorldBossView::update() {
    BaseView::update();
    if (stripSlide_) stripSlide_->update();
    if (rankBtn_) rankBtn_->update();
    if (++frameCount_ >= REFRESH_FRAMES) {
        frameCount_ = 0;
        BossFightHandler::getInstance().sendUpdateBoss();
    }
    if (rows_.empty()) return;
    const bool left = data.challengesLeft() > 0;
    const int cooldown = TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7);
    if (cooldown != TimeManager::VALID_VALUE && left) {
        rows_[CD_LABEL]->setText("CD");
        rows_[CD_VALUE]->setText(Util::formatDate3(cooldown / 1000));
    } else {
        rows_[CD_LABEL]->setText("");
        rows_[CD_VALUE]->setText("");
    }
    const int back = TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID6);
    if (back != TimeManager::VALID_VALUE && !left) {
        rows_[NUM_CD]->setText("次数冷却时间 " + Util::formatDate(back / 1000));
        fightBtn_->setVisible(false);
    } else {
        rows_[NUM_CD]->setText("");
        fightBtn_->setVisible(true);
    }
    if (timerBand_) timerBand_->setVisible(!rows_[CD_LABEL]->text().empty() || !rows_[NUM_CD]->text().empty());
}

void WorldBossView::onDispose() {
    if (stripSlide_) std::exchange(stripSlide_, nullptr)->dispose();
    pictures_.dispose();
    figureFiles_.dispose();
    if (figure_) figure_->dispose();
    static_cast<WorldBossShowing&>(*this) = {};
    const bool built = initLoadFinished;
    DataView<WorldBossState>::onDispose();
    if (built) HomeView::getInstance().isMoving = true;
    TitleUI::getInstance().setActivityBall();
}
