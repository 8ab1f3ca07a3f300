/*
 * Builds the view of one exploration boss from a record: figure, name, text, layer number and
 * fight button. open stores the record and switches views, toInit loads the pictures together with
 * the boss skeleton, and build lays out the layers before setBossInfo fills in what comes from
 * data. The record can change while files load, so loadedRole_, figureID_ and data.bossRole are
 * kept apart, and makeFigure draws when the last two agree. Taps are attached in showOverHandler,
 * and onDispose releases the figure before its files.
 */
#include "game/explore/explore_boss_view.h"

#include <array>

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/util.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/role.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"

namespace {
const std::string BOSS_ATLAS = "ui/game/icons/worldBoss_p";
const std::string OWN_ATLAS = "ui/game/icons/exploreBoss_p";
const std::string BACKDROP = "ui/game/icons/icon0_worldBoss.png";
const std::string BAND = "ui/game/icons/icon1_worldBoss.png";
// Loaded with the group and not drawn.
const std::vector<std::string> BOSS_SPARE = {"ui/game/icons/icon4_worldBoss.png", "ui/game/icons/icon6_worldBoss.png"};
const std::vector<std::string> OWN_SPARE = {"ui/game/icons/icon2_exploreBoss.png",
                                            "ui/game/icons/icon3_exploreBoss.png"};
const std::string LAYER_BG = "ui/game/icons/icon477_exploreBoss.png";
const std::string DIGITS = "ui/game/icons/icon512_exploreBoss.png";
const std::string CLOSE = "ui/game/icons/icon30_exploreBoss.png";
const std::string BACK = "ui/game/icons/icon33_exploreBoss.png";
const std::string FIGHT = "ui/game/icons/icon4_exploreBoss.png";
const std::string FINISHED = "ui/game/icons/icon5_exploreBoss.png";

// Wide enough that the fight button beside the figure stays on the panel.
constexpr double PANEL_X = 150, PANEL_Y = 96, PANEL_W = 660, PANEL_H = 520, MID_X = PANEL_X + PANEL_W / 2;
// With the panel at 150 and 660 wide, MID_X is 480 and the backdrop spans 330 to 630.
constexpr double BOSS_W = 300, BOSS_H = 210, BOSS_X = MID_X - BOSS_W / 2, BOSS_Y = PANEL_Y + 44;
// The lines hang from one another: feet at 332, name at 356, heading band at 402, text at 448.
constexpr double FEET_Y = BOSS_Y + BOSS_H - 18, NAME_Y = BOSS_Y + BOSS_H + 6;
constexpr double HEAD_Y = NAME_Y + 46, DESP_Y = HEAD_Y + 46, DESP_W = 300, FOOT_Y = PANEL_Y + PANEL_H - 58;
// SIDE_X comes to 638, so a button up to 172 wide still ends within the panel's right edge at 810.
constexpr double BAND_W = 520, BAND_H = 36, SIDE_X = BOSS_X + BOSS_W + 8;
constexpr int LAYERS = 4;

Ref<GTextField> centred(const std::string& format, const std::string& text, double y, display::Container& parent,
                        int wrap = 0) {
    // Placed at 0 first, since the width that centres it is known once the field has its text.
    Ref<GTextField> field = kit::textAt(parent, format, text, 0, y, wrap);
    field->setPosition(MID_X - field->width() / 2, y);
    return field;
}

// In the middle of a band both ways; a dark text on the amber band reads where the yellow one did not.
Ref<GTextField> onBand(const std::string& text, double bandY, double bandH, display::Container& parent,
                       const std::string& format = "F121") {
    Ref<GTextField> field = centred(format, text, bandY, parent);
    // A text 20 high on a band of 36 starts 8 below the band's top.
    field->setY(bandY + (bandH - field->height()) / 2);
    return field;
}
}  // namespace

ExploreBossView& ExploreBossView::getInstance() {
    static Ref<ExploreBossView> instance = makeRef<ExploreBossView>();
    return *instance;
}

void ExploreBossView::open(const ExploreBossState& record) {
    // Stored before the switch, because toInit reads data.bossRole to choose the skeleton it
    // loads.
    data = record;
    NavigateManager& nav = NavigateManager::getInstance();
    nav.setCurrentView(this, nav.getCurrentView());
}

std::vector<int32_t> ExploreBossView::getBossRoleID(std::vector<int32_t> list) const {
    // Role 0 means no lord, and the list comes back as it was given.
    if (data.bossRole != 0) list.push_back(data.bossRole);
    return list;
}

void ExploreBossView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.clear();
    pictures_.add(BACKDROP, BOSS_ATLAS);
    pictures_.add(BAND, BOSS_ATLAS);
    for (const std::string& url : BOSS_SPARE) pictures_.add(url, BOSS_ATLAS);
    for (const std::string& url : OWN_SPARE) pictures_.add(url, OWN_ATLAS);
    for (const std::string* url : {&LAYER_BG, &DIGITS, &CLOSE, &BACK, &FIGHT, &FINISHED})
        pictures_.add(*url, OWN_ATLAS);
    // Remembers which skeleton this load asks for; data.bossRole may be another one by the time
    // build runs.
    loadedRole_ = data.bossRole;
    if (loadedRole_ != 0) pictures_.add(Role::skeletonUrl(loadedRole_));
    pictures_.start(guarded(Handle<ExploreBossView>(this), [](ExploreBossView& view) {
        if (view.stillBuilding()) view.build();
    }));
}

void ExploreBossView::build() {
    // The group holds the skeleton of the lord at the opening; a reply meanwhile may bring another, which setBossInfo
    // loads and packs on its own.
    figureID_ = loadedRole_;
    // The list must name the skeleton that was loaded and no other. If role 5 was loaded and the
    // record now says 8, getBossRoleID gives 8, so the list is emptied and 5 put in; with
    // loadedRole_ at 0 it stays empty.
    std::vector<int32_t> packed = getBossRoleID({});
    if (loadedRole_ != data.bossRole) {
        packed.clear();
        if (loadedRole_ != 0) packed.push_back(loadedRole_);
    }
    GBonePartAtlasManager::getInstance().generateTextureAtlas(packed);
    container = makeRef<display::Container>();
    // Layer 0 takes the panel, buttons and figure, layer 1 the name band and the layer plate,
    // layer 3 the texts, digits and finished mark, so the writing stays above the figure.
    kit::stackLayers(*container, layers_, LAYERS);
    display::Container& back = *layers_[0];
    panel_ = kit::panelBackground(back, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    Ref<GBitmap> backdrop = kit::pictureAt(back, pictures_.get(BACKDROP), BOSS_X, BOSS_Y);
    backdrop->setWidth(BOSS_W);
    backdrop->setHeight(BOSS_H);
    for (double y : {HEAD_Y, FOOT_Y}) {
        Ref<GBitmap> band = kit::pictureAt(back, pictures_.get(BAND), MID_X - BAND_W / 2, y);
        band->setWidth(BAND_W);
        band->setHeight(BAND_H);
    }
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), PANEL_X + PANEL_W - 46, PANEL_Y - 16, back));
    backBtn_ = keep(kit::labelButton(pictures_.get(BACK), "", "F35"));
    backBtn_->setPosition(PANEL_X - 10, PANEL_Y - 20);
    back.addChild(backBtn_);
    fightBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    fightBtn_->init2(pictures_.get(FIGHT));
    fightBtn_->setPosition(SIDE_X, BOSS_Y + (BOSS_H - fightBtn_->faceHeight()) / 2);
    back.addChild(fightBtn_);
    // The mark takes the button's place beside the figure; the hidden button also gets no tap in
    // showOverHandler.
    if (data.isFinish) {
        fightBtn_->setVisible(false);
        finished_ = kit::pictureAt(*layers_[3], pictures_.get(FINISHED), SIDE_X, BOSS_Y + BOSS_H / 2 - 40);
    }
    onBand(HEADING, HEAD_Y, BAND_H, *layers_[3]);
    onBand(FOOT, FOOT_Y, BAND_H, *layers_[3]);
    setBossInfo();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void ExploreBossView::setBossInfo() {
    // No layers means the view is not built yet or already disposed, so there is nowhere to draw.
    if (layers_.empty()) return;
    // Role 0 goes this way too: makeFigure then removes the old figure and makes none.
    if (data.bossRole == figureID_ || data.bossRole == 0) {
        makeFigure();
    } else {
        // Another lord: its skeleton loads and packs before the figure is made.
        const int32_t id = data.bossRole;
        extraRole_ = id;
        figureFiles_.clear();
        figureFiles_.add(Role::skeletonUrl(id));
        figureFiles_.start(guarded(Handle<ExploreBossView>(this), [id](ExploreBossView& view) {
            // Another reply may have come during the load: if role 8 was asked for and the record
            // now says 9, this answer is dropped.
            if (view.layers_.empty() || view.data.bossRole != id) return;
            GBonePartAtlasManager::getInstance().generateTextureAtlas(view.getBossRoleID({}));
            // Must change before makeFigure, which refuses to draw while figureID_ and
            // data.bossRole differ.
            view.figureID_ = id;
            view.makeFigure();
        }));
    }
    Ref<GBitmap> nameBand = kit::pictureAt(*layers_[1], pictures_.get(BAND), MID_X - 110, NAME_Y);
    nameBand->setWidth(220);
    nameBand->setHeight(34);
    onBand(data.name, NAME_Y, 34, *layers_[3]);
    centred("F117", data.desp, DESP_Y, *layers_[3], static_cast<int>(DESP_W));
    Ref<GBitmap> layerBg = kit::pictureAt(*layers_[1], pictures_.get(LAYER_BG), 0, PANEL_Y - 30);
    layerBg->setPosition(MID_X - layerBg->width() / 2, PANEL_Y - 30);
    // layerNum is shown one higher, so 11 appears as "12". Widening before the addition keeps the
    // largest 32-bit value from overflowing.
    layerText_ = std::to_string(static_cast<int64_t>(data.layerNum) + 1);
    auto number = makeRef<display::Container>();
    number->setTouchable(false);
    Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_CELL, layerText_, number, digits_);
    const double w = DIGIT_CELL * static_cast<double>(layerText_.size());
    const Ref<GTexture> strip = pictures_.get(DIGITS);
    // A missing strip counts as height 0, so no texture is read through a null handle.
    const double h = strip && strip->texture ? strip->texture->height() : 0;
    number->setPosition(MID_X - w / 2, PANEL_Y - 30 + (layerBg->height() - h) / 2);
    layers_[3]->addChild(number);
}

void ExploreBossView::makeFigure() {
    // The old figure goes before the check below, so a call never leaves two figures on the layer.
    if (figure_) figure_->dispose();
    figure_ = nullptr;
    if (figureID_ == 0 || data.bossRole != figureID_) return;
    figure_ = Role::getDupRole(Role::skeletonUrl(figureID_), MID_X, FEET_Y);
    figure_->setScale(1);
    figure_->setMouseEnable(false);
    layers_[0]->addChild(figure_);
}

void ExploreBossView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    // The button as built decides: a reply since then changes the record, not the screen.
    if (fightBtn_->visible()) kit::onTap(*fightBtn_, [this] { tapFight(); });
    initLoadOver();
    // The home screen keeps its heroes quiet meanwhile.
    HomeView::getInstance().isMoving = false;
}

void ExploreBossView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
}

void ExploreBossView::tapBack() {
    // Sends the request and leaves this view as it is; the switch is not made here.
    ExploreHandler::getInstance().sendOpenJungleDefault();
}

void ExploreBossView::tapFight() {
    ExploreHandler::getInstance().sendEnterFight();
}

void ExploreBossView::update() {
    BaseView::update();
}

void ExploreBossView::onDispose() {
    pictures_.dispose();
    figureFiles_.dispose();
    if (figure_) figure_->dispose();
    Util::disposeVec(digits_);
    // The handles go before the files, so that the pool finds the figure's parts free.
    const std::array<int32_t, 2> roles{loadedRole_, extraRole_};
    // roles was filled before this reset, so the release below does not depend on what the record
    // still holds.
    static_cast<ExploreBossShowing&>(*this) = {};
    for (const std::string& atlas : {OWN_ATLAS, BOSS_ATLAS})
        LoadManager::getInstance().disposeByUrl(atlas + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    // A skeleton that the line-up still uses stays.
    for (int32_t role : roles)
        if (role != 0) CorePool::getInstance().disposeOneSourceByFilter(Role::skeletonUrl(role));
    // Read before the base dispose and used after it: a view left during loading never set
    // isMoving to false, so it does not set it back.
    const bool built = initLoadFinished;
    DataView<ExploreBossState>::onDispose();
    if (built) HomeView::getInstance().isMoving = true;
}
