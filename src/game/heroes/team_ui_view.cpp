#include "game/heroes/team_ui_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/board_parts.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/player_element.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_parts.h"
#include "game/home/title_ui.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr double kPanelX = 467, kPanelY = 90, kPanelW = 445, kPanelH = 538;
constexpr double kHaloX = 520, kHaloY = 480, kHaloSize = 90, kButton = 50;
constexpr uint32_t kPanelFill = 0x262C35, kPanelBorder = 0x5A6070;

const std::vector<Ref<HeroRecord>>& heroes() {
    static const std::vector<Ref<HeroRecord>> none;
    const auto& pets = PackUIView::getInstance().data.pets;
    return pets ? *pets : none;
}
}  // namespace

TeamUIView& TeamUIView::getInstance() {
    static Ref<TeamUIView> instance = makeRef<TeamUIView>();
    return *instance;
}

bool TeamUIView::isInTeam(int32_t gameID) {
    const auto& team = TitleUI::getInstance().data.inTeamResIDS;
    if (!team) return false;
    return std::any_of(team->begin(), team->end(), [gameID](const TeamResEntry& e) { return e.gameID == gameID; });
}

std::vector<int32_t> TeamUIView::getTeamRoleID(std::vector<int32_t> list) {
    for (const Ref<HeroRecord>& hero : heroes()) {
        if (hero->isInTeam >= 0) list.push_back(hero->resID);
    }
    return list;
}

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

void TeamUIView::loadFiles(bool again) {
    // Nothing of this screen is a file of its own yet: the slots and panels are drawn from the shared parts, so the
    // build follows at once, as a group that has everything cached would.
    if (!again) {
        build();
        return;
    }
    if (initState != INITED) return;
    initPlayerObj();
    cleanHoleEffect(ReplaceTip::upPetGameID);
    ReplaceTip::upPetGameID = -1;
}

void TeamUIView::build() {
    container = makeRef<display::Container>();
    pContainer = container;
    auto panel = board_parts::frame(kPanelW, kPanelH, kPanelFill, kPanelBorder);
    panel->setPosition(kPanelX, kPanelY);
    panel->setTouchable(false);
    container->addChild(panel);
    backBtn = board_parts::button("<", "F8", kButton, kButton);
    backBtn->setPosition(AppConfig::App_LEFT + 25, 13);
    backBtn->setVisible(false);
    container->addChild(backBtn);
    closeBtn_ = board_parts::button("X", "F8", kButton, kButton);
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    haloLayer_ = makeRef<display::Container>();
    container->addChild(haloLayer_);
    XianZhiHandler::getInstance().sendHalo();
    initPlayerObj();
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void TeamUIView::showOverHandler() {
    BaseView::showOverHandler();
    home_parts::onTap(*backBtn, [this] { back(); });
    home_parts::onTap(*closeBtn_, [this] { closeScreen(); });
    initLoadOver();
    playAction();
}

void TeamUIView::initPlayerObj() {
    teamPower = 0;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->parent()) element->parent()->removeChild(element.get());
        element->dispose();
    }
    playerObj.clear();
    lastPos.fill(0);
    curPosArray.fill(LineUpEntry{});
    for (const Ref<HeroRecord>& hero : heroes()) {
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
        auto element = makeRef<PlayerElement>();
        element->init(slot, entry.gameID, entry.gameID != 0 ? entry.resID : -1);
        element->setPosition(pos[static_cast<size_t>(slot)].x, pos[static_cast<size_t>(slot)].y);
        container->addChild(element);
        playerObj.push_back(element);
    }
    if (powerText_ && powerText_->parent()) powerText_->parent()->removeChild(powerText_.get());
    auto power = board_parts::formatText("F122", "团队战斗力 " + std::to_string(teamPower));
    power->setTouchable(false);
    power->setPosition(kPanelX + (kPanelW - power->width()) / 2, kPanelY + 20);
    container->addChild(power);
    powerText_ = power;
    awaitingReply_ = false;
    setSlotsTouchable(true);
}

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
        SystemPrompt::getInstance().addOneMessage(home_parts::lanText("STR2023"), 1, false);
        return;
    }
    PlayerElement* other = nullptr;
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->curPosID == target) other = element.get();
    }
    if (!other) return;
    const LineUpEntry from = curPosArray[static_cast<size_t>(fromSlot)];
    const LineUpEntry to = curPosArray[static_cast<size_t>(target)];
    source->curPosID = target;
    other->curPosID = fromSlot;
    source->setPosition(pos[static_cast<size_t>(target)].x, pos[static_cast<size_t>(target)].y);
    other->setPosition(pos[static_cast<size_t>(fromSlot)].x, pos[static_cast<size_t>(fromSlot)].y);
    setMove(from.gameID, target, from.resID, to.gameID, fromSlot, to.resID);
    restack();
    getLastPos(0);
}

void TeamUIView::setMove(int32_t gameA, int slotA, int32_t resA, int32_t gameB, int slotB, int32_t resB) {
    curPosArray[static_cast<size_t>(slotA)] = {gameA, resA};
    curPosArray[static_cast<size_t>(slotB)] = {gameB, resB};
}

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
    overlaySeen_ = false;
}

void TeamUIView::lineUpRequestLost() {
    awaitingReply_ = false;
    initPlayerObj();
}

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
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (BadgeTip::getInstance().initState == 1) BadgeTip::getInstance().close();
    hero_links::showHero(proData, "替换", "详情");
    for (const Ref<PlayerElement>& element : playerObj) {
        if (element->gameID == proData->gameID) element->setHoleEffect(true);
    }
}

void TeamUIView::reload() {
    if (initState != INITED) return;
    loadFiles(true);
}

void TeamUIView::setHalo(const HaloRecord& record) {
    badgeData = record;
    if (!haloLayer_) return;
    haloLayer_->removeChildren();
    const int32_t level = TitleUI::getInstance().data.expLevel.value_or(0);
    for (size_t i = 0; i < 3 && i < badgeData.AllData.size(); ++i) {
        const HaloSlot& slot = badgeData.AllData[i];
        auto cell = makeRef<display::Container>();
        cell->setPosition(kHaloX + static_cast<double>(i) * HALO_PITCH, kHaloY);
        const bool open = level >= slot.openLevel;
        uint32_t fill = slot.isHave ? 0x6B4FA0 : (open ? 0x2E3A48 : 0x444444);
        cell->addChild(board_parts::frame(kHaloSize, kHaloSize, fill, 0xC9B27A));
        std::string label;
        if (slot.isHave) {
            label = "徽章";
        } else if (open) {
            label = "+";
        } else {
            label = "LV" + std::to_string(slot.openLevel);
        }
        auto text = board_parts::formatText("F121", label);
        text->setTouchable(false);
        text->setPosition((kHaloSize - text->width()) / 2, (kHaloSize - text->height()) / 2);
        cell->addChild(text);
        home_parts::onTap(*cell, [this, i] { tapHalo(static_cast<int>(i)); });
        haloLayer_->addChild(cell);
    }
}

void TeamUIView::disposeHalo() {
    if (haloLayer_) haloLayer_->removeChildren();
}

void TeamUIView::tapHalo(int index) {
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (index < 0 || static_cast<size_t>(index) >= badgeData.AllData.size()) return;
    const HaloSlot& slot = badgeData.AllData[static_cast<size_t>(index)];
    if (TitleUI::getInstance().data.expLevel.value_or(0) < slot.openLevel) return;
    BadgeTip& picker = BadgeTip::getInstance();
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
    if (picker.initState == 1) picker.close();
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
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (BadgeTip::getInstance().initState == 1) BadgeTip::getInstance().close();
    if (proData) hero_links::showHero(proData, "替换", "详情");
    if (backBtn) backBtn->setVisible(false);
}

void TeamUIView::closeScreen() {
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    if (BadgeTip::getInstance().initState == 1) BadgeTip::getInstance().close();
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
}

void TeamUIView::onDispose() {
    ReplaceTip::getInstance().dispose();
    BadgeTip::getInstance().dispose();
    for (const Ref<PlayerElement>& element : playerObj) element->dispose();
    playerObj.clear();
    proData = nullptr;
    teamPower = 0;
    awaitingReply_ = false;
    backBtn = nullptr;
    closeBtn_ = nullptr;
    haloLayer_ = nullptr;
    powerText_ = nullptr;
    pContainer = nullptr;
    BaseView::onDispose();
}
