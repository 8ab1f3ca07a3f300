/*
 * Draws a scrolling list of the sources held in obj.AllData, one row per source, and sends the
 * player to the chosen one. obj must be filled before the pictures finish loading, because the
 * load callback runs build, which reads it. rowText works out a row's words from obj and the world
 * map's lists; build lays them out, and showOverHandler then connects the taps to go. Drawing and
 * taps share the same row indexes, so AllData must keep its order while the board is open.
 */
#include "game/heroes/drop_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_ui_view.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"
#include "game/tasks/task_go_to.h"

namespace {
// An unlisted type gives an empty string, which leaves the row's source line with nothing after
// its heading.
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

bool isStage(int32_t type) {
    return type == GameConfig::FUN_GEN || type == GameConfig::FUN_HARD || type == GameConfig::FUN_ACTION;
}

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

// A row's plate is DROP_ROW - 8 = 102 high, so plates stand 8 apart. The list ends at 60 + 360 =
// 420, inside the 440 of the board.
constexpr double DROP_W = 640, DROP_H = 440, DROP_ROW = 110, LIST_TOP = 60, LIST_H = 360, DROP_ICON = 80;
constexpr const char* DROP_CLOSE = "ui/game/icons/icon458.png";
constexpr const char* DROP_BUTTON = "ui/game/icons/icon27_petTip.png";
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr int32_t CARD_ICON = 149;
}  // namespace

DropTip& DropTip::getInstance() {
    static Ref<DropTip> instance = makeRef<DropTip>();
    return *instance;
}

// A row past the end returns the default RowText: empty strings with buttonShown still true.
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
    // The three stage types share one phrase here; which of them it is appears in the brackets of
    // t.place. Both branches must start with the same heading, since build cuts it off by length.
    t.source = isStage(source.drop_type) ? "获得途径:关卡掉落" : "获得途径:" + sourceName(source.drop_type);
    t.button = card ? "使用" : "前往";
    if (card) {
        t.place = std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed);
        return t;
    }
    const int32_t kind = stageKind(source.drop_type);
    // Sources that are not stages stop here with an empty place and keep their button.
    if (kind < 0) return t;
    // Only stages the world map's lists know have a place; an activity stage never does.
    FightWorldMapView& map = FightWorldMapView::getInstance();
    Ref<StagePoint> stage = map.getDataByID(source.drop_id, kind);
    Ref<ChapterRecord> chapter = map.getMapDataByID(source.drop_id, kind);
    if (!stage || !chapter) return t;
    t.place = chapter->name + " " + chapter->name2 + " " + stage->mapName + "(" + sourceName(source.drop_type) + ")";
    // The one spot that can turn the button off; build then writes a "not open yet" text instead.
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
    pictures_.clear();
    pictures_.add(DROP_CLOSE);
    pictures_.add(DROP_BUTTON, PET_TIP_ATLAS);
    // The board may have been closed while the pictures were loading, and then nothing must be
    // built.
    pictures_.start(guarded(Handle<DropTip>(this), [](DropTip& board) {
        if (board.isOpen()) board.build();
    }));
}

void DropTip::build() {
    closeBtn_ = kit::boardFrame(*this, DROP_W, DROP_H, "", true, pictures_.get(DROP_CLOSE)).closeBtn;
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
        const double top = static_cast<double>(i) * DROP_ROW;
        hero_parts::plate(*backs, 0, top, DROP_W - 40, DROP_ROW - 8);
        // The icon is 80 high on a plate of 102, so an offset of 11 centres it.
        auto icon = item_parts::icon(card ? CARD_ICON : obj.imageID, 10, top + 11, *icons);
        icon->setWidth(DROP_ICON);
        icon->setHeight(DROP_ICON);
        kit::textAt(*texts_, "F200", t.name, 100, top + 8);
        kit::textAt(*texts_, "F118", t.text, 100, top + 38);
        auto label = kit::textAt(*texts_, "F203", "获得途径:", 100, top + 66);
        kit::textAt(*texts_, "F118", t.source.substr(std::string("获得途径:").size()), 100 + label->width(), top + 66);
        auto place = kit::textAt(*texts_, "F118", t.place, 0, top + 8);
        // Right-aligned after the text is set, because the width is known only then: a text 120
        // wide starts at 590 - 120 = 470.
        place->setX(DROP_W - 50 - place->width());
        if (card) cardCount_ = place;
        if (t.buttonShown) {
            auto button = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
            button->init2(pictures_.get(DROP_BUTTON), t.button, FormatConfig::table().get("F121"));
            button->setPosition(DROP_W - 40 - button->faceWidth() - 14, top + DROP_ROW - 8 - button->faceHeight() - 8);
            backs->addChild(button);
            buttons_.push_back(keep(button));
            // Grows in step with buttons_, as rows without a button leave gaps: if row 1 has none,
            // buttonRows_ is {0, 2} and the second button leads to row 2.
            buttonRows_.push_back(i);
        } else {
            kit::textAt(*texts_, "F128", "暂未开启", DROP_W - 150, top + 56);
        }
    }
    // Must follow the last textAt of the loop; a later change to a text has to unflatten the layer
    // first, as updateCard does.
    texts_->flatten();
    // The content is never shorter than the window: two rows need 220 but count as 360, while five
    // rows count as 550 and scroll.
    list_ = keep(item_parts::scrollList(rows, 20, LIST_TOP, DROP_W - 40, LIST_H,
                                        std::max(LIST_H, DROP_ROW * static_cast<double>(obj.AllData.size())), *this));
    setPosition(AppConfig::AppHALFW - DROP_W / 2, AppConfig::AppHALFH - DROP_H / 2);
    addToLayer(4);
    show();
}

void DropTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const size_t row = buttonRows_[i];
        kit::onTap(*buttons_[i], [this, row] {
            // A tap that lands while the list is still moving is ignored, so scrolling does not
            // send the player away.
            if (!list_ || !list_->isMoving()) go(row);
        });
    }
    initLoadOver();
}

void DropTip::update() {
    BasePopBoard::update();
    if (list_) list_->update();
}

// Rewrites the count in place without rebuilding the list. It does nothing before build, after
// disposal or when no row is a card. The text is aligned again because "9/10" and "10/10" differ
// in width.
void DropTip::updateCard() {
    if (!cardCount_ || !texts_) return;
    texts_->unflatten();
    cardCount_->setText(std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed));
    cardCount_->setX(DROP_W - 50 - cardCount_->width());
    texts_->flatten();
}

void DropTip::go(size_t row) {
    if (row >= obj.AllData.size()) return;
    // Copied, so the values stay valid even if obj is refilled during the calls below.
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
    list_ = nullptr;
    closeBtn_ = nullptr;
    cardCount_ = nullptr;
    texts_ = nullptr;
    buttons_.clear();
    // Emptied together with buttons_, so that the two start level at the next build.
    buttonRows_.clear();
    removeChildren();
    BasePopBoard::onDispose();
}
