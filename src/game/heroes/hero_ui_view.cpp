/*
 * Shows one hero with model, gear slots, stars, experience and star-up materials, and steers the
 * side panels that open beside it. toInit loads the pictures, build lays the lasting controls and
 * opens the skill panel, and buildHeroParts draws what belongs to the hero in data, again for each
 * hero browsed to. Taps on parts made during the opening slide are queued and bound in
 * showOverHandler. The figures are computed into a shared place that the value panel reads by
 * pointer, so computeFigures has to run before that panel is filled.
 */
#include "game/heroes/hero_ui_view.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/fight/engine/role.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_value_tip.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/spar_tips.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "platform/numbers.h"

namespace {
using hero_parts::careerIndex;
constexpr double PANEL_X = 467, PANEL_Y = 90, PANEL_W = 445, PANEL_H = 538;
constexpr double SLOT = 85, SLOT_H = 88, BUTTON = 50, ARROW_GAP = 4;
constexpr uint32_t SLOT_FILL = 0x323A46, SLOT_BORDER = 0xC9B27A;
constexpr const char* TABS[] = {"属性", "技能", "晶石"};
constexpr double MODEL_X = 698, MODEL_Y = 372, MODEL_HIT_W = 150, MODEL_HIT_H = 190;
constexpr double PLATE_X = 588, PLATE_Y = 100, LEVEL_Y = 404, EXP_Y = 440, EVOLVE_Y = 470, TABS_Y = 574;
constexpr double BAR_W = 200, MATERIAL_PITCH = 74, ICON = 60;
constexpr int64_t STRIP_SLIDE_MS = 200;

constexpr const char* ATLAS = "ui/game/icons/hero_p";
constexpr const char* BG_ATLAS = "ui/game/icons/heroBG";
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
constexpr const char* TAB_OFF = "ui/game/icons/icon1_hero.png";
constexpr const char* TAB_ON = "ui/game/icons/icon2_hero.png";
constexpr const char* UPPER_STAR = "ui/game/icons/icon3_hero.png";
constexpr const char* STAR = "ui/game/icons/icon4_hero.png";
constexpr const char* PARTNER = "ui/game/icons/icon11_hero.png";
constexpr const char* STAR_UP = "ui/game/icons/icon12_hero.png";
constexpr const char* PLATES[] = {"ui/game/icons/icon13_hero.png", "ui/game/icons/icon14_hero.png",
                                  "ui/game/icons/icon15_hero.png"};
constexpr const char* LEVEL_PLATE = "ui/game/icons/icon16_hero.png";
constexpr const char* LOWER_BACKING = "ui/game/icons/icon17_hero.png";
constexpr const char* ARROW = "ui/game/icons/icon407_hero.png";
constexpr const char* SILHOUETTES[] = {"ui/game/icons/icon001.png", "ui/game/icons/icon002.png",
                                       "ui/game/icons/icon003.png", "ui/game/icons/icon004.png",
                                       "ui/game/icons/icon005.png", "ui/game/icons/icon006.png"};
constexpr const char* CAREERS[] = {"ui/game/icons/icon816_petTip.png", "ui/game/icons/icon817_petTip.png",
                                   "ui/game/icons/icon818_petTip.png", "ui/game/icons/icon819_petTip.png"};
constexpr const char* BACKGROUNDS[] = {"ui/game/icons/icon1_heroBG.png", "ui/game/icons/icon2_heroBG.png",
                                       "ui/game/icons/icon3_heroBG.png", "ui/game/icons/icon4_heroBG.png",
                                       "ui/game/icons/icon5_heroBG.png"};
constexpr const char* DOT = "ui/game/icons/icon19_hero.png";
constexpr const char* EXP_LABEL = "ui/game/icons/icon20_hero.png";
constexpr const char* GLOW = "ui/game/icons/icon21_hero.png";

// Gear slot anchors: 0 to 2 left of the model top to bottom, 3 to 5 right of it. Slot 0 lies where the tutorial
// frames it.
constexpr display::Point SLOT_AT[6] = {{500, 112}, {500, 208}, {500, 304}, {812, 112}, {812, 208}, {812, 304}};
}  // namespace

HeroUIView& HeroUIView::getInstance() {
    static Ref<HeroUIView> instance = makeRef<HeroUIView>();
    return *instance;
}

void HeroUIView::open(BaseView* previous) {
    NavigateManager::getInstance().setCurrentView(this, previous);
}

// The value panel receives the addresses of the two results, not copies. The next compute
// overwrites them in place, so a panel already open has to be told to redraw before it shows the
// new numbers.
void HeroUIView::computeFigures() {
    if (!data) return;
    figures.compute(*data);
    HeroValueTip::getInstance().heroData = &figures.attributePojo;
    HeroValueTip::getInstance().clothesData = &figures.additionalPojo;
}

void HeroUIView::onAttributesRead(const Ref<HeroRecord>& hero) {
    // A reply may arrive after the player has browsed on. It is matched by gameID, and one for
    // another hero is dropped, so it cannot replace the hero on show.
    if (!hero || !data || hero->gameID != data->gameID) return;
    data = hero;
    computeFigures();
    updataFightPower();
}

// The same test setEvolution makes for its button, but for a hero looked up by code: stars below
// the maximum, enough evolutionCurLV, and enough of each material. A hero needing 5 of one
// material with 4 owned fails. An unknown code gives false.
bool HeroUIView::findIsCanStarUP(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    if (!hero || hero->starUP >= hero->maxStar) return false;
    if (hero->evolutionCurLV < hero->evolutionMaxLV) return false;
    for (const RewardEntry& material : hero->star) {
        if (PackUIView::getInstance().findCodeCount(material.code) < material.num) return false;
    }
    return true;
}

std::vector<int32_t> HeroUIView::getRoleID(std::vector<int32_t> list) const {
    // An ID of 0 means there is no model, so it is not added. The caller's list is taken by value
    // and comes back extended.
    if (data && data->resID != 0) list.push_back(data->resID);
    return list;
}

std::string HeroUIView::powerLine() const {
    if (!data) return "";
    return "LV." + std::to_string(data->level) + "  战力" + std::to_string(data->fightPower);
}

void HeroUIView::addPictures(bool browsing) {
    pictures_.clear();
    if (!browsing) {
        pictures_.add(CLOSE);
        pictures_.add(BACK);
        for (const char* url :
             {TAB_OFF, TAB_ON, PARTNER, STAR_UP, LEVEL_PLATE, LOWER_BACKING, ARROW, DOT, EXP_LABEL, GLOW}) {
            pictures_.add(url, ATLAS);
        }
        for (const char* url : SILHOUETTES) pictures_.add(url, ATLAS);
        for (const char* url : CAREERS) pictures_.add(url, PET_TIP_ATLAS);
    }
    for (const char* url : PLATES) pictures_.add(url, ATLAS);
    for (const char* url : {UPPER_STAR, STAR}) pictures_.add(url, ATLAS);
    for (const char* url : BACKGROUNDS) pictures_.add(url, BG_ATLAS);
    // Only the first hero's skeleton travels with the screen's pictures; browse loads those of
    // later heroes into a group of its own.
    if (data && data->resID > 0) pictures_.add(Role::skeletonUrl(data->resID));
}

void HeroUIView::toInit() {
    obj = hero_parts::storeHeroes();
    // The position of the hero on show in the browsing list. If the hero is not in the list it
    // stays 0, and browsing then starts from the first entry.
    temporary = 0;
    for (size_t i = 0; i < obj.size(); ++i) {
        if (data && obj[i]->gameID == data->gameID) temporary = static_cast<int>(i);
    }
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // Every picture the screen and its browsing use stays in the one list, so a browse step finds them all.
    addPictures(false);
    pictures_.start(guarded(Handle<HeroUIView>(this), [](HeroUIView& view) {
        if (view.isOpen()) view.build();
    }));
}

void HeroUIView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    auto close = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    close->init2(pictures_.get(CLOSE));
    // Scales the face to 50 points high: a picture 100 high gets 0.5. The floor of 1 keeps a face
    // without height from dividing by zero.
    close->setScale(BUTTON / std::max(1, close->faceHeight()));
    closeBtn_ = close;
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    // The left strip waits outside the screen's left edge and slides in once the screen has.
    strip_ = makeRef<display::Container>();
    // From the top of a taller screen to its foot.
    Ref<display::Container> shade = kit::plainBox(110, 640 + AppConfig::App_TOP_2, 0x0B0D10, 0x0B0D10);
    shade->setY(AppConfig::App_TOP);
    strip_->addChild(shade);
    backBtn_ = makeRef<display::Container>();
    kit::pictureAt(*backBtn_, pictures_.get(BACK), 10, 13)->setTouchable(true);
    strip_->addChild(backBtn_);
    partnerBtn_ = makeRef<display::Container>();
    partnerBtn_->setPosition(15, 100);
    kit::pictureAt(*partnerBtn_, pictures_.get(PARTNER), 0, 0)->setTouchable(true);
    // -1 means the feature is open; any other value is what tapPartner passes on for the
    // opening-level message. The button is only dimmed and still takes the tap, so that the
    // message can be shown.
    if (TitleUI::getInstance().getModelOpen(GameConfig::FUN_OTHERPET) != -1) partnerBtn_->setAlpha(0.5);
    strip_->addChild(partnerBtn_);
    // The strip is 110 wide, so starting 120 left of the edge hides it completely.
    strip_->setPosition(AppConfig::App_LEFT - 120, 0);
    strip_->setVisible(false);
    container->addChild(strip_);
    for (int t = 0; t < 3; ++t) {
        auto tab = makeRef<display::Container>();
        tab->setPosition(PANEL_X + 30 + t * 132, TABS_Y);
        container->addChild(tab);
        tabs_[static_cast<size_t>(t)] = tab;
    }
    drawTabs();
    auto arrow = [&](bool right) {
        auto button = makeRef<display::Container>();
        auto image = kit::pictureAt(*button, pictures_.get(ARROW), 0, 0);
        image->setTouchable(true);
        if (right) {
            // Mirrored about its left edge, then moved back over its own box.
            const double width = image->width();
            image->setScaleX(-1);
            image->setX(width);
        }
        button->setVisible(false);
        return button;
    };
    // Between the two gear columns, beside the model: the panel's margins are too narrow to hold them clear of the
    // slots.
    leftArrow_ = arrow(false);
    // The left arrow stands at 500 + 85 + 4 = 589, just right of the first gear column. Neither
    // arrow is added to a parent here: resetScrollBtns does that when a side panel opens, so that
    // they lie above the panel.
    leftArrow_->setPosition(SLOT_AT[0].x + SLOT + ARROW_GAP, MODEL_Y - 150);
    rightArrow_ = arrow(true);
    rightArrow_->setPosition(SLOT_AT[3].x - ARROW_GAP - rightArrow_->width(), MODEL_Y - 150);
    heroParts_ = makeRef<display::Container>();
    container->addChild(heroParts_);
    buildHeroParts();
    Scene::getInstance().layer[2]->addChild(container);
    selectedTab_ = TAB_SKILL;
    drawTabs();
    // Opening this panel also brings the arrows, since the side panel's build calls
    // resetScrollBtns once it is on its layer.
    if (data) HeroSkillTip::getInstance().initData(data);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void HeroUIView::drawTabs() {
    for (int t = 0; t < 3; ++t) {
        const Ref<display::Container>& tab = tabs_[static_cast<size_t>(t)];
        if (!tab) continue;
        // Only the children are replaced. The tab container stays the same node, so the tap bound
        // to it in showOverHandler survives every redraw.
        tab->removeChildren();
        const bool on = t == selectedTab_;
        auto face = kit::pictureAt(*tab, pictures_.get(on ? TAB_ON : TAB_OFF), 0, 0);
        face->setTouchable(true);
        // Dark letters on the amber face of the open tab, light ones on the slate of the others.
        auto label = kit::label(on ? "F121" : "F35", TABS[t]);
        label->setAlpha(on ? 1 : 0.7);
        label->setTouchable(false);
        label->setPosition((face->width() - label->width()) / 2, (face->height() - label->height()) / 2);
        tab->addChild(label);
    }
}

// Draws everything that depends on the hero and can be called again at any time after build. It
// makes new gear and evolution layers each time, so setClothes and setEvolution find them empty.
void HeroUIView::buildHeroParts() {
    heroParts_->removeChildren();
    // The pool takes back only what is disposed: the bar of the hero browsed from goes before a new one is taken.
    if (expBar_) expBar_->dispose();
    expBar_ = nullptr;
    model_ = nullptr;
    if (!data) return;
    computeFigures();
    // cutBGID counts from 1 and picks the picture one place lower: 3 takes BACKGROUNDS[2]. Values
    // outside 1 to 5 draw no background.
    if (data->cutBGID >= 1 && data->cutBGID <= 5) {
        kit::pictureAt(*heroParts_, pictures_.get(BACKGROUNDS[data->cutBGID - 1]), PANEL_X + 10, PANEL_Y + 10);
    }
    // The model: a plain actor facing left, its parts packed first so that it draws from one texture.
    if (data->resID > 0) {
        GBonePartAtlasManager::getInstance().generateTextureAtlas(getRoleID({}));
        model_ = Role::getDupRole(Role::skeletonUrl(data->resID), MODEL_X, MODEL_Y);
        // A cached skeleton builds the figure at once, so the facing must reach a built figure too.
        model_->setDirect(Util::L);
        model_->setGenerateActionBack(guarded(Handle<Role>(model_.get()), [](Role& role) {
            role.setDirectShow();
            role.setStand();
        }));
        heroParts_->addChild(model_);
        // Tells browseLoaded which skeleton is in use. A hero without a model leaves it unchanged,
        // so the former skeleton's files are kept until a hero with a different model is shown.
        loadedResID_ = data->resID;
    }
    auto hit = makeRef<display::Container>();
    hit->addChild(kit::plainBox(MODEL_HIT_W, MODEL_HIT_H, 0, 0));
    hit->setAlpha(0.01);
    // The model's position is the middle of the box's lower edge: it covers x 623 to 773 and y 182
    // to 372. Taps go to this box, so they do not depend on the model's moving parts.
    hit->setPosition(MODEL_X - MODEL_HIT_W / 2, MODEL_Y - MODEL_HIT_H);
    tapOnceShown(hit, [this] { tapModel(); });
    modelArea_ = hit;
    heroParts_->addChild(hit);
    // Plates exist for qualities 3 to 5 only, at indexes 0 to 2; any other quality goes without
    // one.
    if (data->quality >= 3 && data->quality <= 5) {
        kit::pictureAt(*heroParts_, pictures_.get(PLATES[data->quality - 3]), PLATE_X, PLATE_Y);
    }
    const int career = careerIndex(data->career);
    if (career >= 0) kit::pictureAt(*heroParts_, pictures_.get(CAREERS[career]), PLATE_X + 8, PLATE_Y + 5);
    kit::centredAt(*heroParts_, "F200", data->name, PLATE_X + 118, PLATE_Y + 8);
    std::vector<Ref<GBitmap>> stars;
    const int shown = std::min(data->starUP, 5);
    // Each star moves the start 15 points to the left: three stars start at 698 - 45 = 653. From
    // five stars on the start stays at 623, because higher counts change the kind of star and not
    // the length of the row.
    const double starsX = MODEL_X - shown * 15;
    Util::getLineStarGTexture(data->starUP, stars, starsX, PLATE_Y + 46, heroParts_.get(), pictures_.get(UPPER_STAR),
                              pictures_.get(STAR));
    kit::pictureAt(*heroParts_, pictures_.get(LEVEL_PLATE), PLATE_X, LEVEL_Y);
    powerText_ = kit::centredAt(*heroParts_, "F130", powerLine(), PLATE_X + 110, LEVEL_Y + 5);
    kit::pictureAt(*heroParts_, pictures_.get(EXP_LABEL), PANEL_X + 40, EXP_Y);
    auto bar = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
    bar->init(GProgressBar::TYPE3, static_cast<int32_t>(BAR_W), nullptr, false);
    // The amounts are kept as text and parsed for the bar. The maximum is raised to at least 1, so
    // a hero with a maximum of 0 does not give the bar an empty range.
    bar->setBar(parseInt64(data->exp), std::max<int64_t>(1, parseInt64(data->maxExp)), "");
    bar->setPosition(PANEL_X + 100, EXP_Y + 6);
    heroParts_->addChild(bar);
    expBar_ = bar;
    kit::textAt(*heroParts_, "F117", data->exp + "/" + data->maxExp, PANEL_X + 110 + BAR_W, EXP_Y + 2);
    gearLayer_ = makeRef<display::Container>();
    heroParts_->addChild(gearLayer_);
    setClothes();
    evolutionLayer_ = makeRef<display::Container>();
    heroParts_->addChild(evolutionLayer_);
    setEvolution();
}

// Successive taps run through the first attack, the second attack and the release, then begin
// again. count is not reset by buildHeroParts, so the cycle carries on with the next hero browsed
// to.
void HeroUIView::tapModel() {
    if (!model_) return;
    switch (count) {
        case 0:
            model_->setGAttack1();
            break;
        case 1:
            model_->setGAttack2();
            break;
        default:
            model_->setReleaseBuff();
            break;
    }
    count = (count + 1) % 3;
}

// Adds six slots without removing what is there, so a redraw in the same layer needs
// disposeClothes first, or the old slots stay underneath with their taps.
void HeroUIView::setClothes() {
    if (!gearLayer_ || !data) return;
    for (int i = 0; i < 6; ++i) {
        const EquipSlot& worn = data->equItemID[static_cast<size_t>(i)];
        auto slot = makeRef<display::Container>();
        slot->setPosition(SLOT_AT[i].x, SLOT_AT[i].y);
        slot->addChild(kit::plainBox(SLOT, SLOT_H, SLOT_FILL, SLOT_BORDER));
        if (worn.code > 0) {
            auto icon = item_parts::icon(worn.imageID, 0, 0, *slot);
            icon->setWidth(SLOT - 12);
            icon->setHeight(SLOT_H - 12);
            icon->setPosition(6, 6);
        } else {
            auto silhouette = kit::pictureAt(*slot, pictures_.get(SILHOUETTES[i]), 0, 0);
            silhouette->setAlpha(0.45);
            silhouette->setPosition((SLOT - silhouette->width()) / 2, (SLOT_H - silhouette->height()) / 2);
        }
        // Added after the icon or silhouette so that it lies on top, in the slot's upper right
        // corner at x 85 - 20 = 65.
        if (hero_rules::gearSlotDot(*data, i)) kit::pictureAt(*slot, pictures_.get(DOT), SLOT - 20, 0);
        tapOnceShown(slot, [this, i] { tapGearSlot(i); });
        gearLayer_->addChild(slot);
    }
}

void HeroUIView::disposeClothes() {
    if (gearLayer_) gearLayer_->removeChildren();
}

// Draws the star-up row and settles whether its button is lit. Like setClothes it only adds, so a
// redraw in the same layer goes through disposeEvolution first.
void HeroUIView::setEvolution() {
    evolveIcon_ = nullptr;
    if (!evolutionLayer_ || !data) return;
    kit::pictureAt(*evolutionLayer_, pictures_.get(LOWER_BACKING), PANEL_X + 10, EVOLVE_Y - 6)->setHeight(100);
    bool short_ = data->evolutionCurLV < data->evolutionMaxLV;
    if (data->starUP >= data->maxStar) {
        kit::textAt(*evolutionLayer_, "F128", "星级已满", PANEL_X + 40, EVOLVE_Y + 30);
    } else {
        auto icon = makeRef<display::Container>();
        auto picture = item_parts::icon(data->imageID, 0, 0, *icon);
        picture->setWidth(ICON);
        picture->setHeight(ICON);
        picture->setTouchable(true);
        icon->setPosition(PANEL_X + 30, EVOLVE_Y);
        evolutionLayer_->addChild(icon);
        const int32_t code = data->code;
        tapOnceShown(icon, [this, code] { tapEvolveIcon(code); });
        evolveIcon_ = icon;
        countLine(*evolutionLayer_, data->evolutionCurLV, data->evolutionMaxLV, PANEL_X + 30 + ICON / 2,
                  EVOLVE_Y + ICON + 4);
        // The materials follow the hero's own icon: the first stands at 467 + 30 + 74 + 10 = 581,
        // the next at 655.
        double x = PANEL_X + 30 + MATERIAL_PITCH + 10;
        for (const RewardEntry& material : data->star) {
            const int32_t owned = PackUIView::getInstance().findCodeCount(material.code);
            if (owned < material.num) short_ = true;
            auto m = makeRef<display::Container>();
            auto mp = item_parts::icon(material.imageID, 0, 0, *m);
            mp->setWidth(ICON);
            mp->setHeight(ICON);
            mp->setTouchable(true);
            m->setPosition(x, EVOLVE_Y);
            evolutionLayer_->addChild(m);
            // The code is copied because the tap comes long after the loop, when the reference to
            // the record's entry may no longer hold.
            const int32_t materialCode = material.code;
            tapOnceShown(m, [this, materialCode] { tapEvolveIcon(materialCode); });
            countLine(*evolutionLayer_, owned, material.num, x + ICON / 2, EVOLVE_Y + ICON + 4);
            x += MATERIAL_PITCH;
        }
    }
    // Both halves are needed. At full stars the materials are not counted, so short_ can be false
    // there and only the second test keeps the button grey.
    starEnabled_ = !short_ && data->starUP < data->maxStar;
    starBtn_ = makeRef<display::Container>();
    starBtn_->setPosition(PANEL_X + PANEL_W - 150, EVOLVE_Y + 14);
    glow_ = kit::pictureAt(*starBtn_, pictures_.get(GLOW), -8, -8);
    glow_->setVisible(starEnabled_);
    auto face = kit::pictureAt(*starBtn_, pictures_.get(STAR_UP), 0, 0);
    face->setTouchable(true);
    // A greyed button still sends: the server decides. Greyed, not darkened as a locked feature is: its label
    // stays readable.
    if (!starEnabled_) face->setGray();
    evolutionLayer_->addChild(starBtn_);
    tapOnceShown(starBtn_, [this] { tapStarUp(); });
}

void HeroUIView::countLine(display::Container& parent, int32_t have, int32_t need, double centreX, double y) {
    // Only the part before the "/" turns red when it falls short.
    auto first = kit::label(have < need ? "F126" : "F127", std::to_string(have));
    auto rest = kit::label("F127", "/" + std::to_string(need));
    // The two labels are measured together and centred as one text. With widths 12 and 20 around x
    // 100, the first starts at 84 and the second at 96.
    const double width = first->width() + rest->width();
    first->setPosition(centreX - width / 2, y);
    rest->setPosition(centreX - width / 2 + first->width(), y);
    first->setTouchable(false);
    rest->setTouchable(false);
    parent.addChild(first);
    parent.addChild(rest);
}

void HeroUIView::disposeEvolution() {
    if (evolutionLayer_) evolutionLayer_->removeChildren();
    starBtn_ = nullptr;
    // update pulses glow_ whenever it is set, so the handle goes together with the button it
    // belongs to.
    glow_ = nullptr;
}

void HeroUIView::updataFightPower() {
    if (!powerText_) return;
    powerText_->setText(powerLine());
    // The new line may be wider or narrower than the old, and setText alone would leave it off the
    // plate's middle.
    kit::centreOn(*powerText_, PLATE_X + 110);
}

// Redraws the screen after the hero on show has changed its stars, and ends on the value tab. The
// value panel is the one left out of the closing: it is opened if it was shut, or refilled if it
// was up. The figures are computed before either, because the panel reads them.
void HeroUIView::updateStarUP() {
    if (!isOpen() || !container) return;
    closePanels(true, false, true, true, true);
    computeFigures();
    selectedTab_ = TAB_VALUE;
    drawTabs();
    HeroValueTip& values = HeroValueTip::getInstance();
    if (values.initState == 0) {
        values.initData(data);
    } else {
        values.setValue(data);
    }
    buildHeroParts();
}

void HeroUIView::setBtnState() {
    // No tab has the index -1, so drawTabs shows all three as closed. This is used while the gear
    // chooser, which has no tab, takes the place of the tab panels.
    selectedTab_ = -1;
    drawTabs();
}

void HeroUIView::showValueTab() {
    selectedTab_ = TAB_VALUE;
    drawTabs();
}

void HeroUIView::resetScrollBtns() {
    // The arrows stand above the side panels on layer 3.
    if (!leftArrow_ || !rightArrow_) return;
    display::Container* layer = Scene::getInstance().layer[3].get();
    if (!layer) return;
    layer->addChild(leftArrow_);
    layer->addChild(rightArrow_);
    leftArrow_->setVisible(true);
    rightArrow_->setVisible(true);
}

// Each flag closes one panel, in the order PackTip, values, skills, gear chooser, spar. Callers
// pass false for the one they want to keep, and panels that are not up are passed over.
void HeroUIView::closePanels(bool side, bool value, bool skill, bool clothes, bool spar) {
    if (side && PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    if (value && HeroValueTip::getInstance().isOpen()) HeroValueTip::getInstance().close();
    if (skill && HeroSkillTip::getInstance().isOpen()) HeroSkillTip::getInstance().close();
    if (clothes && ClothesTip::getInstance().isOpen()) ClothesTip::getInstance().close();
    if (spar && SparTips::getInstance().isOpen()) SparTips::getInstance().close();
}

// A tap ends in one of three ways. A worn item is looked up and the tab panels give way; an empty
// slot with nothing to fit it shows a message; an empty slot with candidates opens the chooser, or
// turns an open one to this slot.
void HeroUIView::tapGearSlot(int i) {
    if (!data || i < 0 || i > 5) return;
    ClothesTip& chooser = ClothesTip::getInstance();
    const EquipSlot& worn = data->equItemID[static_cast<size_t>(i)];
    if (worn.code > 0) {
        // Set for a worn item too, although the chooser is being closed, so that it holds the slot
        // and the hero this tap was about. PackTip is left out of the closing below.
        chooser.posID = i;
        chooser.gameID = data->gameID;
        DataConfig::getEquipByCode(worn.code);
        closePanels(false, true, true, true, true);
        setBtnState();
        return;
    }
    if (hero_rules::slotCandidates(i).empty()) {
        // The chooser may still be up for another slot, so it is closed before the message. An
        // open tab panel stays as it is, and so does its tab.
        if (chooser.isOpen()) chooser.close();
        if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
        SystemPrompt::getInstance().addOneMessage("当前没有符合条件的装备可穿戴");
        return;
    }
    setBtnState();
    // The slot and hero must be in place before initData or loadCur runs, as both are called
    // without arguments.
    chooser.posID = i;
    chooser.gameID = data->gameID;
    chooser.functionTxt = "装备";
    if (chooser.initState == 0) {
        closePanels(true, true, true, false, true);
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

void HeroUIView::tapTab(int tab) {
    if (!data) return;
    selectedTab_ = tab;
    drawTabs();
    // The tapped tab's own panel is spared, so tapping the tab of an open panel leaves it
    // standing; the initState tests below then keep it from being opened twice.
    closePanels(true, tab != TAB_VALUE, tab != TAB_SKILL, true, tab != TAB_SPAR);
    if (tab == TAB_VALUE && HeroValueTip::getInstance().initState == 0) {
        computeFigures();
        HeroValueTip::getInstance().initData(data);
    } else if (tab == TAB_SKILL && HeroSkillTip::getInstance().initState == 0) {
        HeroSkillTip::getInstance().initData(data);
    } else if (tab == TAB_SPAR && SparTips::getInstance().initState == 0) {
        SparTips::getInstance().init();
    }
}

void HeroUIView::tapStarUp() {
    if (!data) return;
    StarUpRecord& record = HeroStarUPTip::getInstance().heroData;
    // The result board adds one star to this count for its right side, so the picture and the
    // stars are noted before the request goes out, while the record still has the old values.
    record.imageID = data->imageID;
    record.starUP = data->starUP;
    AttributeHandler::getInstance().sendUPJinHua(data->code);
}

void HeroUIView::tapEvolveIcon(int32_t code) {
    XianZhiHandler::getInstance().sendEvolve(code);
}

void HeroUIView::tapPartner() {
    const int32_t open = TitleUI::getInstance().getModelOpen(GameConfig::FUN_OTHERPET);
    if (open != -1) {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(open));
        return;
    }
    closePanels(true, true, true, false, true);
    // Handed over before the view changes, so that the partner screen opens on the hero shown
    // here.
    PartnerUIView::getInstance().data = data;
    NavigateManager::getInstance().setCurrentView(&PartnerUIView::getInstance(), this);
}

void HeroUIView::browse(int step) {
    // A step is refused while the one before is still loading; browseLoaded clears the state. With
    // a single hero there is nowhere to go.
    if (obj.size() <= 1 || initChangeState != 0) return;
    lasttemporary = temporary;
    const int n = static_cast<int>(obj.size());
    // Wraps at both ends. C++ keeps the sign of the remainder, so n is added before the second
    // one: from 0 with step -1 and five heroes, (-1 % 5 + 5) % 5 = 4.
    const int next = ((temporary + step) % n + n) % n;
    if (static_cast<size_t>(next) >= obj.size()) return;
    temporary = next;
    // data changes at once, but the parts on screen still show the former hero until browseLoaded
    // redraws them.
    data = obj[static_cast<size_t>(next)];
    initChangeState = 1;
    browsePictures_.clear();
    if (data->resID > 0) browsePictures_.add(Role::skeletonUrl(data->resID));
    browsePictures_.start(guarded(Handle<HeroUIView>(this), [](HeroUIView& view) { view.browseLoaded(); }), "browse");
}

void HeroUIView::browseLoaded() {
    // The load may end after the screen has closed or with no step pending; then there is nothing
    // to draw.
    if (initChangeState != 1 || !isOpen()) return;
    // Needed ahead of the value panel's refill below, which reads these results.
    computeFigures();
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    HeroValueTip& values = HeroValueTip::getInstance();
    ClothesTip& chooser = ClothesTip::getInstance();
    if (skills.isOpen()) {
        skills.setSkill(data);
    } else if (values.isOpen()) {
        values.setValue(data);
    } else if (chooser.isOpen() || PackTip::getInstance().initState != 0) {
        // The gear chooser and PackTip belong to a slot of the former hero, so they make way for
        // the skill panel instead of being refilled.
        closePanels(true, false, false, true, false);
        selectedTab_ = TAB_SKILL;
        drawTabs();
        skills.initData(data);
    } else if (SparTips::getInstance().isOpen()) {
        SparTips::getInstance().setSimpleContent(SparTips::getInstance().data);
        selectedTab_ = TAB_SPAR;
        drawTabs();
    }
    // Read before buildHeroParts, which overwrites loadedResID_ with the new hero's model.
    const int32_t previousResID = loadedResID_;
    buildHeroParts();
    drawPartnerDot();
    // The former skeleton is released only once the new figure has been drawn, and only if the two
    // differ: heroes sharing a model would otherwise lose the files the new figure is using.
    if (previousResID > 0 && previousResID != loadedResID_) {
        CorePool::getInstance().disposeOneSourceByFilter(Role::skeletonUrl(previousResID));
    }
    initChangeState = 0;
}

void HeroUIView::closeScreen() {
    HomeView::closeToHome();
}

void HeroUIView::goBack() {
    NavigateManager::getInstance().back();
}

bool HeroUIView::guideOne() {
    // The tutorial's step is refused until the opening has finished, and the false result tells
    // the caller that nothing was tapped.
    if (!initLoadFinished) return false;
    tapGearSlot(0);
    return true;
}

bool HeroUIView::guideClose() {
    if (!initLoadFinished) return false;
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
    return true;
}

void HeroUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { closeScreen(); });
    kit::onTap(*backBtn_, [this] { goBack(); });
    kit::onTap(*partnerBtn_, [this] { tapPartner(); });
    for (int t = 0; t < 3; ++t) kit::onTap(*tabs_[static_cast<size_t>(t)], [this, t] { tapTab(t); });
    kit::onTap(*leftArrow_, [this] { browse(-1); });
    kit::onTap(*rightArrow_, [this] { browse(1); });
    // Binds the taps that tapOnceShown collected from the gear slots, the model and the star-up
    // row. The actions are moved out, so the list is emptied straight after.
    for (auto& [node, action] : pendingTaps_) kit::onTap(*node, std::move(action));
    pendingTaps_.clear();
    strip_->setVisible(true);
    // From here update moves the strip in; before this point it is hidden and does not move.
    stripMs_ = 0;
    drawPartnerDot();
    initLoadOver();
}

void HeroUIView::tapOnceShown(const Ref<display::Node>& node, std::function<void()> action) {
    // Parts built during the slide wait for its end, as the screen's other controls do.
    if (initLoadFinished) {
        kit::onTap(*node, std::move(action));
    } else {
        pendingTaps_.emplace_back(node, std::move(action));
    }
}

void HeroUIView::drawPartnerDot() {
    if (!partnerBtn_) return;
    // The old dot goes first, so repeated calls leave at most one.
    if (partnerDot_) partnerDot_->removeFromParent();
    partnerDot_ = nullptr;
    displayBall = data && hero_rules::partnerDot(*data);
    if (displayBall) partnerDot_ = kit::pictureAt(*partnerBtn_, pictures_.get(DOT), 60, 0);
}

void HeroUIView::update() {
    BaseView::update();
    if (strip_ && strip_->visible() && stripMs_ < STRIP_SLIDE_MS) {
        // Capped at 200 ms so the strip stops exactly at the screen's left edge: after 100 ms it
        // is 60 points short of it, after 200 ms it is there.
        stripMs_ = std::min<int64_t>(STRIP_SLIDE_MS, stripMs_ + AppConfig::curMillTime);
        const double start = AppConfig::App_LEFT - 120;
        strip_->setX(start + (AppConfig::App_LEFT - start) * static_cast<double>(stripMs_) / STRIP_SLIDE_MS);
    }
    if (glow_ && glow_->visible()) {
        pulse_ += 0.1;
        // The alpha swings between 0.2 and 1. The phase advances by a fixed 0.1 with each update,
        // so the speed follows the frame rate and not the clock.
        glow_->setAlpha(0.6 + 0.4 * std::sin(pulse_));
    }
}

// The close releases its panels, parts, figure and files one by one, in the order the pool needs them.
void HeroUIView::onDispose() {
    // The queued taps hold references to their nodes, so a screen closed during its slide lets go
    // of them here.
    pendingTaps_.clear();
    for (BaseObject* tip : std::initializer_list<BaseObject*>{&HeroValueTip::getInstance(),
                                                              &HeroSkillTip::getInstance(), &SparTips::getInstance(),
                                                              &ClothesTip::getInstance(), &PackTip::getInstance()})
        tip->dispose();
    // The arrows were placed on layer 3, outside the container, so removing the screen's own parts
    // would leave them standing.
    for (const auto& arrow : {leftArrow_, rightArrow_})
        if (arrow) arrow->removeFromParent();
    pictures_.dispose();
    browsePictures_.dispose();
    // The model's handle goes before its skeleton's files, so that the pool finds its parts free.
    if (model_) model_->dispose();
    model_ = nullptr;
    if (data && data->resID > 0) CorePool::getInstance().disposeOneSourceByFilter(Role::skeletonUrl(data->resID));
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    LoadManager::getInstance().disposeByUrl(std::string(BG_ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    // The quality glows of the hero-obtained board, which a recruitment from here may have left in the pool.
    for (const char* glow : {"effect/mag238", "effect/mag239", "effect/mag240"}) {
        CorePool::getInstance().disposeOneSourceByFilter(std::string(glow) + std::string(AppConfig::FILE_CCONFIG));
    }
    // The bar is drawn again for each hero browsed to, so it is not kept in the scope.
    if (expBar_) expBar_->dispose();
    // Puts the members of this base back to their initial state in one assignment. It follows the
    // disposals, because a handle cleared earlier could no longer be disposed.
    static_cast<HeroShowing&>(*this) = {};
    BaseView::onDispose();
}
