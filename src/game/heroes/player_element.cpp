#include "game/heroes/player_element.h"

#include <cmath>

#include "framework/screens/board_parts.h"
#include "framework/screens/system_prompt.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/home_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr double kPlus = 65, kFigureX = 64, kFigureY = 40, kFigureW = 96, kFigureH = 120, kFollowBelow = 50;
constexpr double kPlusX = 28, kPlusY = -40;
constexpr double kPulseStep = 0.2, kPulseAmount = 0.1;
}  // namespace

void PlayerElement::init(int slot, int32_t heroGameID, int32_t resID) {
    curPosID = slot;
    gameID = heroGameID;
    palyerResID = resID;
    setTouchable(true);
    auto shadow = board_parts::frame(90, 18, 0x1B1F26, 0x1B1F26);
    shadow->setPosition(kPlusX - 12, kPlusY + kPlus + 4);
    shadow->setTouchable(false);
    addChild(shadow);
    plus_ = board_parts::button("+", "F121", kPlus, kPlus);
    plus_->setPosition(kPlusX, kPlusY);
    addChild(plus_);
    home_parts::onTap(*plus_, [this] { JiaHandler1(); });
    palyerContainer = makeRef<display::Container>();
    palyerContainer->setVisible(false);
    addChild(palyerContainer);
    if (palyerResID < 0) return;
    // The hero stands as a card with its name: the actor figures of the fight are not built.
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(gameID);
    auto figure = board_parts::frame(kFigureW, kFigureH, 0x3A4656, 0xE8A33C);
    palyerContainer->addChild(figure);
    auto name = board_parts::formatText("F121", hero ? hero->name : std::to_string(gameID));
    name->setTouchable(false);
    name->setPosition((kFigureW - name->width()) / 2, kFigureH / 2 - name->height() / 2);
    palyerContainer->addChild(name);
    ring_ = board_parts::frame(kFigureW + 12, 10, 0x7CFC7A, 0x7CFC7A);
    ring_->setPosition(-6, kFigureH + 2);
    ring_->setVisible(false);
    ring_->setTouchable(false);
    palyerContainer->addChild(ring_);
    palyerContainer->setPosition(kFigureX - kFigureW / 2, kFigureY - kFigureH);
    palyerContainer->setVisible(true);
    plus_->setVisible(false);
    shadow->setVisible(false);
    palyerContainer->addTouchListener([this](display::TouchEvent& touch) { pressed(touch); });
}

void PlayerElement::pressed(display::TouchEvent& touch) {
    TeamUIView& team = TeamUIView::getInstance();
    const display::Point at = touch.localPoint(*this);
    switch (touch.phase) {
        case display::TouchPhase::Began: {
            if (display::Container* parent = this->parent()) {
                Ref<display::Node> self = parent->removeChild(this);
                parent->addChild(self);
            }
            team.cleanHoleEffect(gameID);
            ReplaceTip::getInstance().posID = curPosID;
            ReplaceTip::getInstance().gameID = gameID;
            setHoleEffect(true);
            armed_ = true;
            break;
        }
        case display::TouchPhase::Moved:
            if (armed_) palyerContainer->setPosition(at.x - kFigureW / 2, at.y + kFollowBelow - kFigureH);
            break;
        case display::TouchPhase::Ended: {
            if (!armed_) break;
            touch.stopPropagation();
            const display::Point inScreen = team.pContainer->globalToLocal(touch.stagePoint);
            palyerContainer->setPosition(kFigureX - kFigureW / 2, kFigureY - kFigureH);
            team.chagePlayer(inScreen.x, inScreen.y, curPosID);
            break;
        }
        default:
            break;
    }
}

void PlayerElement::setHoleEffect(bool on) {
    ringOn_ = on;
    if (ring_) ring_->setVisible(on);
}

void PlayerElement::JiaHandler1() {
    if (hero_rules::eligibleForSlot(curPosID) == 0) {
        SystemPrompt::getInstance().addOneMessage("当前没有符合条件的英雄可上阵");
        return;
    }
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    if (BadgeTip::getInstance().initState == 1) BadgeTip::getInstance().close();
    ReplaceTip& chooser = ReplaceTip::getInstance();
    chooser.posID = curPosID;
    chooser.gameID = gameID;
    chooser.functionTxt = gameID == 0 ? "上阵" : "替换";
    if (chooser.initState == 0) {
        chooser.initData();
    } else {
        chooser.loadCur();
    }
    TeamUIView::getInstance().proData = nullptr;
    TeamUIView::getInstance().cleanHoleEffect(-1);
}

bool PlayerElement::guideOneGreen() {
    JiaHandler1();
    return true;
}

void PlayerElement::update() {
    if (!plus_ || !plus_->visible()) return;
    pulse_ += kPulseStep;
    plus_->setScale(1 + kPulseAmount * std::sin(pulse_));
}

void PlayerElement::onDispose() {
    removeChildren();
    plus_ = nullptr;
    ring_ = nullptr;
    palyerContainer = nullptr;
    ringOn_ = armed_ = false;
    curPosID = 0;
    gameID = 0;
    palyerResID = -1;
    display::Container::onDispose();
}
