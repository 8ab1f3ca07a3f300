// The star-up result board, the sources list and the partner screen.
#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/data/data_config.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/tasks/task_go_to.h"
#include "platform/log.h"

namespace {
// kFill backs the partner panel and kRowFill the source rows; kBorder edges both.
constexpr uint32_t kFill = 0x262C35, kBorder = 0x5A6070, kRowFill = 0xEFE4C8;
}  // namespace

// Star-up result.

HeroStarUPTip& HeroStarUPTip::getInstance() {
    static Ref<HeroStarUPTip> instance = makeRef<HeroStarUPTip>();
    return *instance;
}

// Starts the board from its unopened state and does nothing in any other, so a repeated call
// cannot start a second load. heroData has to be in place before the pictures arrive, as build
// reads it.
void HeroStarUPTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

namespace {
constexpr const char* STAR_CLOSE = "ui/game/icons/icon458.png";
constexpr const char* STAR_ARROW = "ui/game/icons/icon480.png";
constexpr const char* RAISED_STAR = "ui/game/icons/icon3.png";
constexpr const char* PLAIN_STAR = "ui/game/icons/icon12.png";
// With a step of 23 and a size of 21, stars stand 2 apart, and five take 4 * 23 + 21 = 113 of the
// 150 that is half the board.
constexpr double kStarW = 300, kStarH = 332, kStarIcon = 80, kStarStep = 23, kStarSize = 21;
}  // namespace

void HeroStarUPTip::toInit() {
    addMaskBG(4);
    pictures_.clear();
    for (const char* url : {STAR_CLOSE, STAR_ARROW, RAISED_STAR, PLAIN_STAR}) pictures_.add(url);
    pictures_.start(guarded(Handle<HeroStarUPTip>(this), [](HeroStarUPTip& board) {
        // The load can finish after the board has been closed; the state check keeps it from
        // building then.
        if (board.initState == INITED) board.build();
    }));
}

void HeroStarUPTip::build() {
    closeBtn_ = kit::boardFrame(*this, kStarW, kStarH, "", true, pictures_.get(STAR_CLOSE)).closeBtn;
    // The inner panel spans x 15 to 285 and y 55 to 317. It is kept in inner_ because starsInside
    // measures the stars against it.
    auto inner = kit::plainBox(kStarW - 30, kStarH - 70, 0xFAF6EC, 0xC9B27A);
    inner->setPosition(15, 55);
    inner_ = inner;
    inner->setTouchable(false);
    addChild(inner);
    auto title = kit::label("F61", "进化");
    title->setTouchable(false);
    title->setPosition((kStarW - title->width()) / 2, 14);
    addChild(title);
    // The hero before and after, each with its star row centred under the icon: up to five stars 23 points apart,
    // drawn a little smaller than their picture so that neighbours do not overlap and a row of five fits its half.
    starRows_.clear();
    // Past five stars the row stays at five and the extra ones turn into raised stars from the
    // left: 7 gives shown 5 and raised 2, 3 gives shown 3 and raised 0, and 10 or more raises all
    // five. A row of three starts (2 * 23 + 21) / 2 = 33.5 left of the centre. With 0 stars the
    // loop draws nothing.
    auto side = [&](double centreX, int stars) {
        auto icon = item_parts::icon(heroData.imageID, centreX - kStarIcon / 2, 66, *this);
        icon->setWidth(kStarIcon);
        icon->setHeight(kStarIcon);
        const int shown = std::min(stars, 5);
        const int raised = stars <= 5 ? 0 : std::min(stars - 5, 5);
        const double left = centreX - (kStarStep * (shown - 1) + kStarSize) / 2;
        for (int i = 0; i < shown; ++i) {
            auto star = kit::pictureAt(*this, pictures_.get(i < raised ? RAISED_STAR : PLAIN_STAR),
                                       left + kStarStep * i, 66 + kStarIcon + 4);
            star->setWidth(kStarSize);
            star->setHeight(kStarSize);
            star->setTouchable(false);
            starRows_.push_back(star);
        }
    };
    // heroData holds the hero as it was before the rise, and the right side is derived by adding
    // one star. The centres are 80 and 220, moved 5 towards the middle, so rows of five span 23.5
    // to 136.5 and 163.5 to 276.5, both within the inner panel.
    side(kStarW / 4 + 5, heroData.starUP);
    side(kStarW * 3 / 4 - 5, heroData.starUP + 1);
    auto arrow = kit::pictureAt(*this, pictures_.get(STAR_ARROW), 0, 0);
    arrow->setScale(1.5);
    arrow->setRotation(90);  // degrees: a quarter turn clockwise
    // The quarter turn is about the picture's own corner and swings its height out to the left, so
    // the position is set from the swapped sides. An arrow of 30 by 20 goes to x 160 and covers
    // 140 to 160, which is centred on 150.
    arrow->setPosition(kStarW / 2 + arrow->height() / 2, 66 + kStarIcon / 2 - arrow->width() / 2);
    // Growth lines start at 190 and step by 25. The inner panel ends at 317, so five lines have
    // room and a sixth, at 315, would run over its edge.
    double y = 190;
    for (const StarUpRecord::Growth& g : heroData.data) {
        const std::string label = hero_rules::growthLabel(g.type) + ": ";
        auto name = kit::textAt(*this, "F203", label, 40, y);
        // The three parts of a line are chained by measured width, so a longer label or number
        // pushes the rest to the right instead of overlapping it.
        auto old = kit::textAt(*this, "F617", std::to_string(g.oldVale) + " → ", 40 + name->width(), y);
        kit::textAt(*this, "F612", std::to_string(g.newVale), old->x() + old->width(), y);
        y += 25;
    }
    setPosition(AppConfig::AppHALFW - kStarW / 2, AppConfig::AppHALFH - kStarH / 2);
    addToLayer(4);
    show();
}

// Uses closeBtn_, which build creates, so it must run after build.
void HeroStarUPTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

// Checks the finished layout: stars must lie within the inner panel's left and right edges and
// must not overlap a neighbour. It gives false when there is nothing to measure, which covers the
// time before build and after disposal as well as a board without stars.
bool HeroStarUPTip::starsInside() const {
    if (!inner_ || starRows_.empty()) return false;
    const display::Rect frame = inner_->boundsIn(this);
    for (size_t i = 0; i < starRows_.size(); ++i) {
        const display::Rect star = starRows_[i]->boundsIn(this);
        if (star.x < frame.x || star.right() > frame.right()) return false;
        // Neighbours in a row stand apart; a row's last star and the next row's first are far apart anyway.
        if (i > 0 && starRows_[i - 1]->boundsIn(this).right() > star.x && starRows_[i - 1]->y() == star.y) {
            return false;
        }
    }
    return true;
}

void HeroStarUPTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = nullptr;
    inner_ = nullptr;
    // Dropped along with inner_, so starsInside cannot measure stars of a closed board.
    starRows_.clear();
    removeChildren();
    BasePopBoard::onDispose();
}

// Sources list.

DropTip& DropTip::getInstance() {
    static Ref<DropTip> instance = makeRef<DropTip>();
    return *instance;
}

namespace {
// Serves two places in a row: the source line, and the bracketed word behind a stage's name, where
// FUN_HARD gives "(困难)".
std::string sourceName(int32_t type) {
    switch (type) {
        case GameConfig::FUN_GEN:
            return "普通";
        case GameConfig::FUN_HARD:
            return "困难";
        case GameConfig::FUN_ACTION:
            return "活动";
        case GameConfig::FUN_CALL:
            return "补给";
        case GameConfig::FUN_SHOP:
            return "商店";
        case 20:
            return "血清兑换";
        case GameConfig::FUN_OFFER:
            return "献祭";
        case GameConfig::FUN_UPCARD:
            return "商店、血清兑换、世界BOSS";
        case 22:
            return "竞技兑换";
        case GameConfig::FUN_WORLDBOSS:
            return "世界BOSS";
        default:
            return "";
    }
}

// Has to name the same types as stageKind below: rowText picks the wording by this test and the
// map lookup by that one.
bool isStage(int32_t type) {
    return type == GameConfig::FUN_GEN || type == GameConfig::FUN_HARD || type == GameConfig::FUN_ACTION;
}
}  // namespace

namespace {
// The world map's kind of a stage drop, -1 for every other drop type.
int32_t stageKind(int32_t dropType) {
    switch (dropType) {
        case GameConfig::FUN_GEN:
            return FightWorldMapView::TYPE_BASE;
        case GameConfig::FUN_HARD:
            return FightWorldMapView::TYPE_FIGHT;
        case GameConfig::FUN_ACTION:
            return FightWorldMapView::TYPE_ACTIVE;
        default:
            return -1;
    }
}

// Three rows take 330 of the list's 360, so a fourth makes it scroll. The list is placed 20 from
// the left and is kDropW - 40 = 600 wide, which leaves 20 free on the right too.
constexpr double kDropW = 640, kDropH = 440, kDropRow = 110, kListTop = 60, kListH = 360, kDropIcon = 80;
constexpr const char* DROP_CLOSE = "ui/game/icons/icon458.png";
constexpr const char* DROP_BUTTON = "ui/game/icons/icon27_petTip.png";
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr int32_t kCardIcon = 149;
}  // namespace

// Builds the words of one row without touching the display, so it can be called before the board
// is drawn. The card test comes first and outranks obj.type: a card row speaks of the card even
// when the sources were asked for a hero.
DropTip::RowText DropTip::rowText(size_t row) const {
    RowText t;
    if (row >= obj.AllData.size()) return t;
    const DropSource& source = obj.AllData[row];
    const bool card = source.drop_type == GameConfig::FUN_UPCARD;
    t.name = card ? "英雄进化卡" : obj.name;
    if (card) {
        t.text = "使用英雄进化卡获得" + std::to_string(obj.cardEvolve) + "点进化度";
    } else if (obj.type == 1) {
        t.text = "获得同名英雄增加" + std::to_string(obj.heroEvolve) + "点进化度";
    } else {
        t.text = "此物品用于英雄进化";
    }
    t.source = isStage(source.drop_type) ? "获得途径:关卡掉落" : "获得途径:" + sourceName(source.drop_type);
    t.button = card ? "使用" : "前往";
    if (card) {
        // For a card the place field carries a count instead of a location: cardNum 3 and cardNeed
        // 10 read "3/10". updateCard writes the same format and must be changed with it.
        t.place = std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed);
        return t;
    }
    const int32_t kind = stageKind(source.drop_type);
    if (kind < 0) return t;
    // Only stages the world map's lists know have a place; an activity stage never does.
    FightWorldMapView& map = FightWorldMapView::getInstance();
    Ref<StagePoint> stage = map.getDataByID(source.drop_id, kind);
    Ref<ChapterRecord> chapter = map.getMapDataByID(source.drop_id, kind);
    // Both lookups must succeed, since the place text is put together from the chapter and the
    // stage.
    if (!stage || !chapter) return t;
    t.place = chapter->name + " " + chapter->name2 + " " + stage->mapName + "(" + sourceName(source.drop_type) + ")";
    // isCanFight decides between the button and the "暂未开启" text in build.
    t.buttonShown = stage->isCanFight;
    return t;
}

void DropTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void DropTip::toInit() {
    id = DROP_ID;
    addMaskBG(3);
    // Emptied first so that reopening the board does not add the same pictures again to an old
    // group.
    pictures_.clear();
    pictures_.add(DROP_CLOSE);
    pictures_.add(DROP_BUTTON, PET_TIP_ATLAS);
    pictures_.start(guarded(Handle<DropTip>(this), [](DropTip& board) {
        // Skips building when the board was closed during the load.
        if (board.initState == INITED) board.build();
    }));
}

// Turns obj into display nodes. Positions in the loop are relative to the scrolled content, so row
// 2 starts at 2 * 110 = 220 whatever the list's own place on the board.
void DropTip::build() {
    closeBtn_ = kit::boardFrame(*this, kDropW, kDropH, "", true, pictures_.get(DROP_CLOSE)).closeBtn;
    buttons_.clear();
    auto rows = CorePool::getInstance().getInstanceFromPool<GSprite>();
    // Backings and buttons, icons, then every text in one layer that is drawn as one.
    auto backs = makeRef<display::Container>();
    auto icons = makeRef<display::Container>();
    texts_ = makeRef<display::Container>();
    rows->addChild(backs);
    rows->addChild(icons);
    rows->addChild(texts_);
    for (size_t i = 0; i < obj.AllData.size(); ++i) {
        const RowText t = rowText(i);
        const bool card = obj.AllData[i].drop_type == GameConfig::FUN_UPCARD;
        const double top = static_cast<double>(i) * kDropRow;
        auto backing = kit::plainBox(kDropW - 40, kDropRow - 8, kRowFill, kBorder);
        backing->setPosition(0, top);
        backs->addChild(backing);
        auto icon = item_parts::icon(card ? kCardIcon : obj.imageID, 10, top + 11, *icons);
        icon->setWidth(kDropIcon);
        icon->setHeight(kDropIcon);
        kit::textAt(*texts_, "F200", t.name, 100, top + 8);
        kit::textAt(*texts_, "F118", t.text, 100, top + 38);
        auto label = kit::textAt(*texts_, "F203", "获得途径:", 100, top + 66);
        // size() counts bytes, as substr does, so the cut falls exactly behind the heading even
        // though its characters take several bytes. The heading is drawn apart because it has
        // another text format.
        kit::textAt(*texts_, "F118", t.source.substr(std::string("获得途径:").size()), 100 + label->width(), top + 66);
        auto place = kit::textAt(*texts_, "F118", t.place, 0, top + 8);
        place->setX(kDropW - 50 - place->width());
        // Kept for updateCard; should the list hold several card rows, the last one is the one
        // that gets updated.
        if (card) cardCount_ = place;
        if (t.buttonShown) {
            auto button = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
            button->init2(pictures_.get(DROP_BUTTON), t.button, FormatConfig::table().get("F121"));
            // Measured from the plate's right and lower edges: 14 in from x 600 and 8 up from top
            // + 102. A button 120 wide therefore starts at 466.
            button->setPosition(kDropW - 40 - button->faceWidth() - 14, top + kDropRow - 8 - button->faceHeight() - 8);
            backs->addChild(button);
            buttons_.push_back(button);
            // Records which row the button belongs to, because rows without a button make the two
            // indexes drift apart.
            buttonRows_.push_back(i);
        } else {
            kit::textAt(*texts_, "F128", "暂未开启", kDropW - 150, top + 56);
        }
    }
    // Done once all rows have added their texts.
    texts_->flatten();
    list_ = item_parts::scrollList(rows, 20, kListTop, kDropW - 40, kListH,
                                   std::max(kListH, kDropRow * static_cast<double>(obj.AllData.size())), *this);
    setPosition(AppConfig::AppHALFW - kDropW / 2, AppConfig::AppHALFH - kDropH / 2);
    addToLayer(4);
    show();
}

void DropTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // The row number is copied into the handler; capturing i by reference would leave it
        // dangling once the loop ends.
        const size_t row = buttonRows_[i];
        kit::onTap(*buttons_[i], [this, row] {
            if (!list_ || !list_->isMoving()) go(row);
        });
    }
    initLoadOver();
}

void DropTip::update() {
    BasePopBoard::update();
    // list_ is null until build has run and again after disposal.
    if (list_) list_->update();
}

// The layer is opened, changed and flattened again in this order, because the texts are drawn as
// one. The right edge stays at kDropW - 50 = 590 however many digits the count has.
void DropTip::updateCard() {
    if (!cardCount_ || !texts_) return;
    texts_->unflatten();
    cardCount_->setText(std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed));
    cardCount_->setX(kDropW - 50 - cardCount_->width());
    texts_->flatten();
}

void DropTip::go(size_t row) {
    if (row >= obj.AllData.size()) return;
    // A copy rather than a reference into AllData, which would dangle if the list were replaced
    // while taskGoTo runs.
    const DropSource source = obj.AllData[row];
    if (source.drop_type == GameConfig::FUN_UPCARD) {
        // From the hero screen the card goes to the hero on show; from elsewhere to the owned hero asked about. The
        // list stays.
        const Ref<HeroRecord> hero = askedFromHeroScreen ? HeroUIView::getInstance().data
                                                         : PackUIView::getInstance().getDataObjectByID(askedCode);
        taskGoTo(GoToCaller::WhereToGet, source.drop_type, -1, hero);
        return;
    }
    // A gated feature shows the toast of the level that opens it; the list closes either way. A source the client
    // does not know leads nowhere.
    if (taskGoTo(GoToCaller::WhereToGet, source.drop_type, source.drop_id)) hide();
}

void DropTip::onDispose() {
    pictures_.dispose();
    // The buttons and the list are disposed before their references are dropped; list_ may be null
    // when the board is closed before its pictures arrive.
    for (const Ref<GBitmapSimpleButton>& button : buttons_) button->dispose();
    if (list_) list_->dispose();
    list_ = nullptr;
    closeBtn_ = nullptr;
    cardCount_ = nullptr;
    texts_ = nullptr;
    buttons_.clear();
    buttonRows_.clear();
    removeChildren();
    BasePopBoard::onDispose();
}

// Partners.

PartnerUIView& PartnerUIView::getInstance() {
    static Ref<PartnerUIView> instance = makeRef<PartnerUIView>();
    return *instance;
}

// A code with no hero behind it gives false; otherwise hero_rules decides.
bool PartnerUIView::findIsCanPartner(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    return hero && hero_rules::partnerSlotOpen(*hero);
}

namespace {
constexpr const char* PARTNER_ATLAS = "ui/game/icons/partner_p";
constexpr const char* P_CLOSE = "ui/game/icons/icon30.png";
constexpr const char* P_BACK = "ui/game/icons/icon33.png";
constexpr const char* P_ROW = "ui/game/icons/icon1_partner.png";
constexpr const char* P_UPPER_STAR = "ui/game/icons/icon3_partner.png";
constexpr const char* P_STAR = "ui/game/icons/icon7_partner.png";
constexpr const char* P_PLUS = "ui/game/icons/icon4_partner.png";
constexpr const char* P_SKILL_PLACE = "ui/game/icons/icon5_partner.png";
constexpr const char* P_LOCK = "ui/game/icons/icon6_partner.png";
// The four rows start at y 110, 220, 330 and 440 and end at 550, just above the first hint line at
// 556.
constexpr double kPartnerRowX = 501, kPartnerRowY = 110, kPartnerPitch = 110, kPortrait = 76, kSkillIcon = 56;
}  // namespace

void PartnerUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    // The loading cover goes up here and comes down at the end of build, so it stays for the whole
    // picture load.
    LoadingUI::getInstance().show();
    pictures_.clear();
    pictures_.add(P_CLOSE);
    pictures_.add(P_BACK);
    for (const char* url : {P_ROW, P_UPPER_STAR, P_STAR, P_PLUS, P_SKILL_PLACE, P_LOCK}) {
        pictures_.add(url, PARTNER_ATLAS);
    }
    pictures_.start(guarded(Handle<PartnerUIView>(this), [](PartnerUIView& view) {
        // A screen left during the load must not be built afterwards.
        if (view.initState == INITED) view.build();
    }));
}

void PartnerUIView::build() {
    container = makeRef<display::Container>();
    auto panel = kit::plainBox(445, 538, kFill, kBorder);
    panel->setPosition(467, 90);
    panel->setTouchable(false);
    container->addChild(panel);
    backBtn_ = makeRef<display::Container>();
    kit::pictureAt(*backBtn_, pictures_.get(P_BACK), 0, 0)->setTouchable(true);
    backBtn_->setPosition(AppConfig::App_LEFT + 25, 13);
    container->addChild(backBtn_);
    auto close = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    close->init2(pictures_.get(P_CLOSE));
    // Scales the picture to 50 high, for example by 0.625 for one of 80. The max keeps a height of
    // 0 from dividing by zero.
    close->setScale(50.0 / std::max(1, close->faceHeight()));
    closeBtn_ = close;
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    slots_ = makeRef<display::Container>();
    slots_->setPosition(kPartnerRowX, kPartnerRowY);
    container->addChild(slots_);
    // Needs slots_ and the loaded pictures, so it comes after both; later calls redraw the rows
    // alone.
    setPartner();
    kit::textAt(*container, "F211", "搭档英雄的被动技能将共享给主英雄", 500, 556);
    kit::textAt(*container, "F211", "点击头像更换搭档 点击技能可提升技能等级", 500, 584);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

// Redraws the four slots from data. A row takes one of three forms: locked by level, filled with a
// partner, or empty with a pulsing plus. Without a hero, or before build, it leaves everything as
// it is.
void PartnerUIView::setPartner() {
    if (!slots_ || !data) return;
    slots_->removeChildren();
    // The old plus signs go with the rows removed above; keeping them would make update scale
    // nodes no longer on show.
    pluses_.clear();
    const auto& levels = TitleUI::getInstance().data.petother;
    for (int k = 0; k < 4; ++k) {
        auto row = makeRef<display::Container>();
        row->setPosition(0, k * kPartnerPitch);
        kit::pictureAt(*row, pictures_.get(P_ROW), 0, 0);
        // A missing or short level list counts as level 0, so with three entries the fourth slot
        // has no level lock.
        const int32_t open = levels && static_cast<size_t>(k) < levels->size() ? (*levels)[static_cast<size_t>(k)] : 0;
        const int32_t code = data->petothercode[static_cast<size_t>(k)];
        // The lock is tested before the partner code, so a slot below its level shows the lock
        // even if it holds a code. A locked row gets no tap handler.
        if (data->level < open) {
            kit::pictureAt(*row, pictures_.get(P_LOCK), 30, 30);
            kit::textAt(*row, "F213", "主英雄" + std::to_string(open) + "级开启", 100, 38);
        } else if (code > 0) {
            // Can be null when the code matches no hero. The row is still drawn, with image 0 and
            // without skill icon, level or stars, so the slot remains visible and tappable.
            Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code);
            auto portrait = makeRef<display::Container>();
            auto face = item_parts::icon(partner ? partner->imageID : 0, 0, 0, *portrait);
            face->setWidth(kPortrait);
            face->setHeight(kPortrait);
            face->setTouchable(true);
            portrait->setPosition(10, 4);
            row->addChild(portrait);
            kit::onTap(*portrait, [this, k] { tapSlot(k); });
            auto skill = makeRef<display::Container>();
            kit::pictureAt(*skill, pictures_.get(P_SKILL_PLACE), 0, 0)->setTouchable(true);
            // The skill on show is the second in the list, index 1, hence the test for more than
            // one.
            if (partner && partner->skill.size() > 1) {
                auto icon = item_parts::icon(partner->skill[1].imageID, 2, 2, *skill);
                icon->setWidth(kSkillIcon);
                icon->setHeight(kSkillIcon);
                icon->setTouchable(true);
            }
            skill->setPosition(100, 20);
            row->addChild(skill);
            kit::onTap(*skill, [this, k] { tapSkill(k); });
            if (partner) {
                auto lv = kit::pictureAt(*row, Frames::getInstance().getIconLV(), 170, 14);
                auto digits = makeRef<display::Container>();
                std::vector<Ref<GBitmap>> cells;
                Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13, std::to_string(partner->level), digits,
                                    cells);
                digits->setPosition(lv->x() + lv->width() + 2, 16);
                row->addChild(digits);
                std::vector<Ref<GBitmap>> stars;
                Util::getLineStarGTexture(partner->starUP, stars, 170, 60, row.get(), pictures_.get(P_UPPER_STAR),
                                          pictures_.get(P_STAR));
            }
            kit::textAt(*row, "F212", "属性加成", 270, 10);
            // The bonuses are looked up by code in the pet table, not taken from the partner's
            // record, and read +0 when the table has no entry.
            const PetData* rowData = DataConfig::getPetByID(code);
            kit::textAt(*row, "F653", "物防 +" + std::to_string(rowData ? rowData->def : 0), 270, 40);
            kit::textAt(*row, "F653", "魔防 +" + std::to_string(rowData ? rowData->Mdef : 0), 270, 64);
        } else {
            auto slot = makeRef<display::Container>();
            auto frame = kit::pictureAt(*slot, Frames::getInstance().getItemFrame0(), 0, 0);
            frame->setWidth(kPortrait);
            frame->setHeight(kPortrait);
            frame->setTouchable(true);
            auto plus = makeRef<display::Container>();
            auto face = kit::pictureAt(*plus, pictures_.get(P_PLUS), 0, 0);
            // Shifts the picture by half its size so that the container's origin is the middle of
            // the plus. Scaling in update then swells it about its centre, which sits at 38, 38 in
            // the 76 wide frame.
            face->setPosition(-face->width() / 2, -face->height() / 2);
            plus->setPosition(kPortrait / 2, kPortrait / 2);
            plus->setTouchable(false);
            slot->addChild(plus);
            pluses_.push_back(plus);
            slot->setPosition(10, 4);
            row->addChild(slot);
            // The handler sits on the whole slot, and the plus is not touchable, so a tap on it
            // counts for the frame beneath.
            kit::onTap(*slot, [this, k] { tapSlot(k); });
            kit::pictureAt(*row, pictures_.get(P_SKILL_PLACE), 100, 20);
            kit::textAt(*row, "F213", "装备搭档提供", 180, 24);
            kit::textAt(*row, "F213", "技能和属性", 180, 50);
        }
        slots_->addChild(row);
    }
}

// Makes the plus signs breathe between 0.9 and 1.1 of their size. At 0.2 per call a full swing
// takes about 31 calls, and the shared pulse_ keeps all of them in step.
void PartnerUIView::update() {
    BaseView::update();
    pulse_ += 0.2;
    for (const Ref<display::Container>& plus : pluses_) plus->setScale(1 + 0.1 * std::sin(pulse_));
}

// Empties the rows but keeps slots_ itself, so setPartner can fill it again.
void PartnerUIView::disposePartner() {
    pluses_.clear();
    if (slots_) slots_->removeChildren();
}

// Stores the slot in indexID before anything opens, then branches: a filled slot shows its partner
// with replace and remove choices, an empty one opens the chooser. Boards that would compete with
// the one to be opened are closed first.
void PartnerUIView::tapSlot(int k) {
    if (!data) return;
    indexID = k;
    const int32_t code = data->petothercode[static_cast<size_t>(k)];
    if (code > 0) {
        if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
        if (HeroSkillTip::getInstance().initState == 1) HeroSkillTip::getInstance().close();
        if (Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code)) {
            hero_links::showHero(partner, "替换", "卸下");
        }
        // Returns even when the partner was not found, so the chooser never opens for a filled
        // slot.
        return;
    }
    if (HeroSkillTip::getInstance().initState == 1) HeroSkillTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    ReplaceTip& chooser = ReplaceTip::getInstance();
    // The chooser's fields must be set before initData or loadCur below, so that the list it loads
    // is for this hero.
    chooser.functionTxt = "加入";
    chooser.posID = GameConfig::isFarCarrer(data->career) ? 2 : 1;
    chooser.gameID = data->gameID;
    // An unopened chooser is started from scratch; one that is already up just reloads for the new
    // slot.
    if (chooser.initState == 0) {
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

// Shows the skills of the partner in slot k. The partner is looked up again at the tap, and if it
// is gone the open boards stay as they are.
void PartnerUIView::tapSkill(int k) {
    if (!data) return;
    Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(data->petothercode[static_cast<size_t>(k)]);
    if (!partner) return;
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    // The same split as for the chooser: start the board if it is unopened, otherwise swap the
    // hero it shows.
    if (skills.initState == 0) {
        skills.initData(partner);
    } else {
        skills.setSkill(partner);
    }
}

void PartnerUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn_, [] { NavigateManager::getInstance().back(); });
    kit::onTap(*closeBtn_, [] {
        // Set before closing, so the hero screen is already recorded as the last model when this
        // one goes.
        NavigateManager::getInstance().setLastModel(&HeroUIView::getInstance());
        NavigateManager::getInstance().closeCurModel();
    });
    initLoadOver();
}

void PartnerUIView::onDispose() {
    // The three helper boards opened over this screen are disposed with it, so none outlives the
    // slot it was opened for.
    ReplaceTip::getInstance().dispose();
    HeroSkillTip::getInstance().dispose();
    PackTip::getInstance().dispose();
    pictures_.dispose();
    pluses_.clear();
    // Back to no slot chosen, since 0 is a valid slot number.
    indexID = -1;
    slots_ = nullptr;
    backBtn_ = nullptr;
    // Null if the screen is left before build has made the button.
    if (closeBtn_) closeBtn_->dispose();
    closeBtn_ = nullptr;
    BaseView::onDispose();
}
