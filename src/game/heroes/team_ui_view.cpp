/*
 * Loads, builds and runs the line-up screen. toInit starts a picture load whose callback builds
 * the screen, or, after a reply, rebuilds the slots from the hero records. curPosArray holds what
 * the slots show, and lastPos the line-up last read or sent. A drop swaps two figures; getLastPos
 * compares the arrays, sends the line-up if it changed and locks the slots. initPlayerObj unlocks
 * them, reached through reload when the reply comes or through lineUpRequestLost when the overlay
 * ends without one. Halo records come in through setHalo, which redraws the three halo layers.
 */
#include "game/heroes/team_ui_view.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/fight/engine/role.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/player_element.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr double PANEL_X = 467, PANEL_Y = 90, PANEL_W = 445, PANEL_H = 538;
constexpr double HALO_X = 520, HALO_Y = 480, HALO_SIZE = 90, BUTTON = 50;
// The advance of one digit. setHalo passes it to the digit layout and also computes the label's
// width from it, so both uses must keep the same value.
constexpr double DIGIT_CELL = 13;
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
// The five team pictures are loaded under this atlas, and onDispose frees it by this path plus the
// atlas suffix.
constexpr const char* TEAM_ATLAS = "ui/game/icons/team_p";
constexpr const char* BACKDROP = "ui/game/icons/icon1_team.png";
constexpr const char* PLUS = "ui/game/icons/icon2_team.png";
constexpr const char* HALO_FRAME = "ui/game/icons/icon3_team.png";
constexpr const char* OPEN_MARKER = "ui/game/icons/icon4_team.png";
constexpr const char* LOCK = "ui/game/icons/icon6_team.png";
constexpr const char* RING = "effect/mag205.cconfig";
}  // namespace

// The static handle keeps the one instance alive between showings, so whatever a showing leaves
// behind is still there at the next opening unless onDispose resets it.
TeamUIView& TeamUIView::getInstance() {
    static Ref<TeamUIView> instance = makeRef<TeamUIView>();
    return *instance;
}

void TeamUIView::open(BaseView* previous) {
    NavigateManager::getInstance().setCurrentView(this, previous);
}

// Reads the player record's list, not the isInTeam field of the hero records that the rest of this
// screen uses. Without a list no hero counts as being in the team.
bool TeamUIView::isInTeam(int32_t gameID) {
    const auto& team = TitleUI::getInstance().data.inTeamResIDS;
    if (!team) return false;
    return std::any_of(team->begin(), team->end(), [gameID](const TeamResEntry& e) { return e.gameID == gameID; });
}

// Appends to the list passed in and does not remove duplicates. Positions 4 and 5 are included
// too, although the screen draws only slots 0 to 3.
std::vector<int32_t> TeamUIView::getTeamRoleID(std::vector<int32_t> list) {
    for (const Ref<HeroRecord>& hero : hero_parts::storeHeroes()) {
        if (hero->isInTeam >= 0) list.push_back(hero->resID);
    }
    return list;
}

// The boxes of a rank's two slots overlap, so the loop runs on after a hit. Slot 0 covers x 548 to
// 668 and y 140 to 290, slot 1 x 560 to 680 and y 261 to 411: a drop at (600, 270) from slot 2
// hits both and gives 1. The same drop from slot 1 gives 0, because the slot it came from is
// skipped.
int TeamUIView::dropTarget(double x, double y, int fromSlot) {
    int target = -1;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == fromSlot) continue;
        const display::Point a = pos[static_cast<size_t>(slot)];
        const double left = a.x + posOff.x, top = a.y + posOff.y;
        if (x >= left && x <= left + posOff.width && y >= top && y <= top + posOff.height) target = slot;
    }
    return target;
}

void TeamUIView::toInit() {
    // The resource bar of the top bar, and the loading indicator, belong to the home feature's bar.
    loadFiles(false);
}

// The first load (again false) shows the loading indicator and ends in build; a reload keeps the
// screen up and only replaces the slots. The picture list is filled anew each time because a
// changed line-up can need other skeletons.
void TeamUIView::loadFiles(bool again) {
    if (!again) {
        TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
        LoadingUI::getInstance().show();
    }
    pictures_.clear();
    pictures_.add(BACK);
    pictures_.add(CLOSE);
    for (const char* url : {BACKDROP, PLUS, HALO_FRAME, LOCK, OPEN_MARKER}) pictures_.add(url, TEAM_ATLAS);
    pictures_.add(RING);
    for (const Ref<HeroRecord>& hero : hero_parts::storeHeroes()) {
        if (hero->isInTeam >= 0 && hero->resID > 0) pictures_.add(Role::skeletonUrl(hero->resID));
    }
    pictures_.start(guarded(Handle<TeamUIView>(this),
                            [again](TeamUIView& view) {
                                // The screen can be closed while its files are still loading, and
                                // then nothing may be built.
                                if (!view.isOpen()) return;
                                // The line-up's parts go into one texture before the figures are built.
                                GBonePartAtlasManager::getInstance().generateTextureAtlas(getTeamRoleID({}));
                                if (!again) {
                                    view.build();
                                    return;
                                }
                                // The rebuild makes new elements, so the hole effect has to be set
                                // after it. upPetGameID is used once and then set to -1; when the
                                // lookup finds no hero for the ID, cleanHoleEffect stays with
                                // proData.
                                view.initPlayerObj();
                                view.cleanHoleEffect(ReplaceTip::upPetGameID);
                                ReplaceTip::upPetGameID = -1;
                            }),
                    "lineUp");
}

void TeamUIView::build() {
    container = makeRef<display::Container>();
    pContainer = container;
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    auto backdrop = kit::pictureAt(*container, pictures_.get(BACKDROP), PANEL_X + 12, PANEL_Y + 60);
    backdrop->setTouchable(false);
    backBtn = makeRef<display::Container>();
    kit::pictureAt(*backBtn, pictures_.get(BACK), 0, 0)->setTouchable(true);
    backBtn->setPosition(AppConfig::App_LEFT + 25, 13);
    backBtn->setVisible(false);
    container->addChild(backBtn);
    auto close = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    close->init2(pictures_.get(CLOSE));
    // Scales the button to 50 units high whatever its picture's size: a face 100 high gets 0.5.
    // The lower bound of 1 prevents a division by zero.
    close->setScale(BUTTON / std::max(1, close->faceHeight()));
    closeBtn_ = close;
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    // Slot pictures, then markers and locks, then level labels; only the first layer takes touches.
    for (Ref<display::Container>& layer : haloLayers_) {
        layer = makeRef<display::Container>();
        layer->setTouchable(&layer == &haloLayers_[0]);
        container->addChild(layer);
    }
    // Asked for after the layers exist, since setHalo only stores the record while the first layer
    // is null.
    XianZhiHandler::getInstance().sendHalo();
    initPlayerObj();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

// The two buttons get their tap handlers only here, so they do nothing before the show step is
// over.
void TeamUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn, [this] { back(); });
    kit::onTap(*closeBtn_, [this] { closeScreen(); });
    initLoadOver();
    playAction();
}

// Rebuilds both arrays, the four figures and the power text from the hero records, dropping any
// swap shown but not confirmed. Without a container it still refreshes the arrays, then stops
// before making display objects.
void TeamUIView::initPlayerObj() {
    teamPower = 0;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->parent()) element->parent()->removeChild(element.get());
        element->dispose();
    }
    playerObj.clear();
    lastPos.fill(0);
    curPosArray.fill(LineUpEntry{});
    for (const Ref<HeroRecord>& hero : hero_parts::storeHeroes()) {
        // gameID 0 marks an empty entry in the arrays, and position 5 is the last index they have.
        // Positions 4 and 5 are kept, so they go out unchanged with a request, but they get no
        // figure and add nothing to the power.
        if (hero->gameID == 0 || hero->isInTeam < 0 || hero->isInTeam > 5) continue;
        const auto at = static_cast<size_t>(hero->isInTeam);
        lastPos[at] = hero->gameID;
        curPosArray[at] = {hero->gameID, hero->resID};
    }
    if (!container) return;
    for (int slot = 0; slot < 4; ++slot) {
        const LineUpEntry& entry = curPosArray[static_cast<size_t>(slot)];
        if (entry.gameID != 0) {
            if (Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(entry.gameID)) {
                teamPower += hero->fightPower;
            }
        }
        // Empty slots get an element too, with resID -1. chagePlayer needs one in the target slot,
        // so this is what allows a hero to be dropped on an empty place.
        auto element = makeRef<PlayerElement>();
        element->init(slot, entry.gameID, entry.gameID != 0 ? entry.resID : -1);
        element->setPosition(pos[static_cast<size_t>(slot)].x, pos[static_cast<size_t>(slot)].y);
        container->addChild(element);
        playerObj.push_back(element);
    }
    if (powerText_ && powerText_->parent()) powerText_->parent()->removeChild(powerText_.get());
    auto power = kit::label("F122", "团队战斗力 " + std::to_string(teamPower));
    power->setTouchable(false);
    power->setPosition(PANEL_X + (PANEL_W - power->width()) / 2, PANEL_Y + 20);
    container->addChild(power);
    powerText_ = power;
    // The slots now show the records, so the wait is over and dragging is allowed again.
    awaitingReply_ = false;
    setSlotsTouchable(true);
}

// Removing and adding again moves an element to the end of the container's children, so higher
// slots are drawn over lower ones. It works on a copy, leaving the order of playerObj alone, and
// needs the container to exist.
void TeamUIView::restack() {
    std::vector<Ref<PlayerElement>> order = playerObj;
    std::stable_sort(order.begin(), order.end(), [](const Ref<PlayerElement>& a, const Ref<PlayerElement>& b) {
        return a->curPosID < b->curPosID;
    });
    for (const Ref<PlayerElement>& element : order) {
        container->removeChild(element.get());
        container->addChild(element);
    }
}

void TeamUIView::setSlotsTouchable(bool on) {
    for (const Ref<PlayerElement>& element : playerObj) element->setTouchable(on);
}

// Handles the drop of the figure from fromSlot at (x, y). The drawing order is restored first, so
// that it is right even when the drop is refused. A swap needs a target in the same rank: 0 with
// 1, or 2 with 3.
void TeamUIView::chagePlayer(double x, double y, int fromSlot) {
    restack();
    PlayerElement* source = nullptr;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->curPosID == fromSlot) source = element.get();
    }
    if (!source) return;
    const int target = dropTarget(x, y, fromSlot);
    if (target < 0) return;
    if (!sameRank(fromSlot, target)) {
        SystemPrompt::getInstance().addOneMessage(kit::lanText("STR2023"), 1, false);
        return;
    }
    PlayerElement* other = nullptr;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->curPosID == target) other = element.get();
    }
    if (!other) return;
    const LineUpEntry from = curPosArray[static_cast<size_t>(fromSlot)];
    const LineUpEntry to = curPosArray[static_cast<size_t>(target)];
    // Elements keep their index in playerObj and change only curPosID. After a swap index and slot
    // differ, which is why the lookups compare curPosID. The figures move at once, ahead of the
    // reply.
    source->curPosID = target;
    other->curPosID = fromSlot;
    source->setPosition(pos[static_cast<size_t>(target)].x, pos[static_cast<size_t>(target)].y);
    other->setPosition(pos[static_cast<size_t>(fromSlot)].x, pos[static_cast<size_t>(fromSlot)].y);
    // Uses the copies taken above, so writing one slot cannot spoil the other's value.
    setMove(from.gameID, target, from.resID, to.gameID, fromSlot, to.resID);
    restack();
    getLastPos(0);
}

void TeamUIView::setMove(int32_t gameA, int slotA, int32_t resA, int32_t gameB, int slotB, int32_t resB) {
    curPosArray[static_cast<size_t>(slotA)] = {gameA, resA};
    curPosArray[static_cast<size_t>(slotB)] = {gameB, resB};
}

// Compares gameIDs only and makes the shown line-up the new baseline in the same pass. With heroes
// 11 and 22 in slots 0 and 1, a swap turns lastPos from 11, 22 into 22, 11 and sends all six
// entries. Swapping two empty slots changes nothing, so no request goes out and the slots stay
// touchable. Mode 1 selects the other send call.
void TeamUIView::getLastPos(int mode) {
    bool changed = false;
    for (size_t i = 0; i < lastPos.size(); ++i) {
        if (curPosArray[i].gameID != lastPos[i]) changed = true;
        lastPos[i] = curPosArray[i].gameID;
    }
    if (!changed) return;
    if (mode == 1) {
        AttributeHandler::getInstance().sendTeamChangeXiao(lastPos);
    } else {
        AttributeHandler::getInstance().sendTeamChange(lastPos);
    }
    setSlotsTouchable(false);
    awaitingReply_ = true;
    // Cleared for each request, so that an overlay seen for an earlier one cannot make this one
    // look lost.
    overlaySeen_ = false;
}

// A swap never touches the hero records, so building from them puts the figures and both arrays
// back to the line-up before the request.
void TeamUIView::lineUpRequestLost() {
    awaitingReply_ = false;
    initPlayerObj();
}

// Selects a hero: closes the two boards, shows the hero in the side panel and lights its slot. A
// gameID of 0 means the first occupied entry. If the lookup fails, the hero selected before stays;
// with none, only the old effects are cleared.
void TeamUIView::cleanHoleEffect(int32_t g) {
    for (const Ref<PlayerElement>& element : playerObj) element->setHoleEffect(false);
    if (g == 0) {
        for (const LineUpEntry& entry : curPosArray) {
            if (entry.gameID != 0) {
                g = entry.gameID;
                break;
            }
        }
    }
    if (Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(g)) proData = hero;
    if (!proData) return;
    if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
    if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
    hero_links::showHero(proData, "替换", "详情");
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->gameID == proData->gameID) element->setHoleEffect(true);
    }
}

void TeamUIView::reload() {
    // The reply came: the slots wait for the reload, not for the overlay.
    awaitingReply_ = false;
    if (!isOpen()) return;
    loadFiles(true);
}

// The record is stored even when the screen is not built. The argument may be badgeData itself, as
// the handler passes it, so badgeData must not be emptied before this copy.
void TeamUIView::setHalo(const HaloRecord& record) {
    badgeData = record;
    if (!haloLayers_[0]) return;
    disposeHalo();
    const int32_t level = TitleUI::getInstance().data.expLevel.value_or(0);
    for (size_t i = 0; i < 3 && i < badgeData.AllData.size(); ++i) {
        const HaloSlot& slot = badgeData.AllData[i];
        const double x = HALO_X + static_cast<double>(i) * HALO_PITCH;
        auto cell = makeRef<display::Container>();
        auto marks = makeRef<display::Container>();
        auto texts = makeRef<display::Container>();
        for (const Ref<display::Container>& part : {cell, marks, texts}) part->setPosition(x, HALO_Y);
        // A player record without a level counts as level 0. A filled slot shows its icon whatever
        // the level; only an empty one is drawn as open or locked.
        const bool open = level >= slot.openLevel;
        auto frame = kit::pictureAt(*cell, pictures_.get(HALO_FRAME), 0, 0);
        frame->setTouchable(true);
        if (slot.isHave) {
            auto icon = item_parts::icon(slot.imageID, 6, 6, *cell);
            icon->setWidth(HALO_SIZE - 12);
            icon->setHeight(HALO_SIZE - 12);
        } else if (open) {
            // The open marker pulses in scale about its centre.
            auto marker = makeRef<display::Container>();
            auto image = kit::pictureAt(*marker, pictures_.get(OPEN_MARKER), 0, 0);
            image->setPosition(-image->width() / 2, -image->height() / 2);
            marker->setPosition(HALO_SIZE / 2, HALO_SIZE / 2);
            marks->addChild(marker);
            haloMarkers_.push_back(marker);
        } else {
            Util::setBlank(frame.get());
            kit::pictureAt(*marks, pictures_.get(LOCK), (HALO_SIZE - 30) / 2, -12);
            auto label = kit::pictureAt(*texts, Frames::getInstance().getIconLV(), 0, HALO_SIZE + 4);
            auto digits = makeRef<display::Container>();
            std::vector<Ref<GBitmap>> cells;
            Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(DIGIT_CELL),
                                std::to_string(slot.openLevel), digits, cells);
            // Centres label and digits as one group in the 90-wide cell. With a label 24 wide and
            // level 30 the group is 24 + 2 * 13 = 50 wide and starts at x 20.
            const double width = label->width() + DIGIT_CELL * std::to_string(slot.openLevel).size();
            label->setX((HALO_SIZE - width) / 2);
            digits->setPosition(label->x() + label->width(), HALO_SIZE + 6);
            texts->addChild(digits);
        }
        kit::onTap(*cell, [this, i] { tapHalo(static_cast<int>(i)); });
        haloLayers_[0]->addChild(cell);
        haloLayers_[1]->addChild(marks);
        haloLayers_[2]->addChild(texts);
    }
}

void TeamUIView::disposeHalo() {
    haloMarkers_.clear();
    haloPulse_ = 0;
    for (const Ref<display::Container>& layer : haloLayers_) {
        if (layer) layer->removeChildren();
    }
}

// Slots still locked by level ignore the tap. An empty slot opens the picker or reloads it if it
// is already up; a filled one closes the picker and asks for the equipment's data by its code.
void TeamUIView::tapHalo(int index) {
    if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
    if (index < 0 || static_cast<size_t>(index) >= badgeData.AllData.size()) return;
    const HaloSlot& slot = badgeData.AllData[static_cast<size_t>(index)];
    if (TitleUI::getInstance().data.expLevel.value_or(0) < slot.openLevel) return;
    BadgeTip& picker = BadgeTip::getInstance();
    // Halo slots are numbered from 1 in the picker and in the messages, but from 0 here.
    picker.posID = index + 1;
    if (!slot.isHave) {
        if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
        picker.functionTxt = "装备";
        if (picker.initState == 0) {
            picker.initData();
        } else {
            picker.loadCur();
        }
        return;
    }
    picker.functionTxt = "替换";
    if (picker.isOpen()) picker.close();
    DataConfig::getEquipByCode(slot.code);
}

void TeamUIView::playAction() {
    for (const Ref<PlayerElement>& element : playerObj) element->playAction();
}

bool TeamUIView::guideOneGreen(int slot) {
    if (!initLoadFinished || slot < 0 || static_cast<size_t>(slot) >= playerObj.size()) return false;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->curPosID == slot) return element->guideOneGreen();
    }
    return false;
}

bool TeamUIView::guideClose() {
    if (!initLoadFinished) return false;
    closeScreen();
    return true;
}

void TeamUIView::back() {
    if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
    if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
    if (proData) hero_links::showHero(proData, "替换", "详情");
    if (backBtn) backBtn->setVisible(false);
}

// The boards are closed before navigating. The screen may be the current view or lie over another
// one, and each case has its own way out.
void TeamUIView::closeScreen() {
    if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getCurrentView() == this) {
        nav.back();
    } else {
        nav.closeCurModel();
    }
}

void TeamUIView::update() {
    BaseView::update();
    if (!initLoadFinished) return;
    // A refused or lost line-up request: the overlay is gone and no reply came, so show what the records say.
    // The overlay shows only once the request is written, so it is watched from then on.
    const bool shown = SendNetLoadingUI::getInstance().overlayShown();
    if (awaitingReply_ && shown) overlaySeen_ = true;
    if (awaitingReply_ && overlaySeen_ && !shown) lineUpRequestLost();
    for (size_t i = 0; i < playerObj.size(); ++i) playerObj[i]->update();
    // The phase grows by 0.2 per update, so the scale swings between 0.9 and 1.1 about once in 31
    // updates.
    haloPulse_ += 0.2;
    for (const Ref<display::Container>& marker : haloMarkers_) marker->setScale(1 + 0.1 * std::sin(haloPulse_));
}

void TeamUIView::onDispose() {
    // Disposed at once: a close asked within a board's first 300 ms would leave it over the next screen.
    ReplaceTip::getInstance().dispose();
    PackTip::getInstance().dispose();
    BadgeTip::getInstance().dispose();
    // Elements are disposed while playerObj still holds them, because the reset below only drops
    // the handles.
    for (const Ref<PlayerElement>& element : playerObj) element->dispose();
    pictures_.dispose();
    // The handles go before the ring's files, so that the pool finds the halo markers free.
    static_cast<TeamShowing&>(*this) = {};
    CorePool::getInstance().disposeOneSourceByFilter(RING);
    LoadManager::getInstance().disposeByUrl(std::string(TEAM_ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    BaseView::onDispose();
}
