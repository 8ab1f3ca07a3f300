#include "game/heroes/player_element.h"

#include <cmath>

#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/role.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr double kPlus = 65, kFigureX = 64, kFigureY = 40, kFollowBelow = 50;
constexpr double kPlusX = 28, kPlusY = -40;
constexpr double kPulseStep = 0.2, kPulseAmount = 0.1;
constexpr double kHitW = 100, kHitH = 140;
constexpr const char* RING = "effect/mag205.cconfig";
constexpr const char* PLUS = "ui/game/icons/icon2_team.png";
constexpr const char* TEAM_ATLAS = "ui/game/icons/team_p";
}  // namespace

void PlayerElement::init(int slot, int32_t heroGameID, int32_t resID) {
    curPosID = slot;
    gameID = heroGameID;
    palyerResID = resID;
    setTouchable(true);
    pictures_.clear();
    pictures_.add(RING);
    pictures_.add(PLUS, TEAM_ATLAS);
    pictures_.start(guarded(Handle<PlayerElement>(this), [](PlayerElement& element) { element.build(); }),
                    "lineUpSlot");
}

void PlayerElement::build() {
    auto shadow = GBitmap::getGBitmap(Frames::getInstance().getRoleShadow());
    shadow->setTouchable(false);
    shadow->setPosition(kFigureX - shadow->width() / 2, kFigureY - shadow->height() / 2);
    addChild(shadow);
    shadow_ = shadow;
    // The "+" centred where the tutorial frames it.
    auto plus = makeRef<display::Container>();
    auto face = kit::pictureAt(*plus, pictures_.get(PLUS), -kPlus / 2, -kPlus / 2);
    face->setWidth(kPlus);
    face->setHeight(kPlus);
    face->setTouchable(true);
    plus->setPosition(kPlusX + kPlus / 2, kPlusY + kPlus / 2);
    addChild(plus);
    plus_ = plus;
    kit::onTap(*plus_, [this] { JiaHandler1(); });
    palyerContainer = makeRef<display::Container>();
    palyerContainer->setVisible(false);
    addChild(palyerContainer);
    ring_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
    ring_->init(RING);
    ring_->setMouseEnable(false);
    ring_->setVisible(false);
    if (palyerResID < 0) return;
    // The hero's model, facing left and still until the screen has slid in.
    model_ = Role::getDupRole(Role::skeletonUrl(palyerResID), 0, 0, nullptr, false, false);
    // The skeleton may be cached and the figure built already: setDirect mirrors it either way.
    model_->setDirect(Util::L);
    if (!TeamUIView::getInstance().initLoadFinished) model_->stopAction(true);
    palyerContainer->addChild(ring_);
    palyerContainer->addChild(model_);
    auto hit = kit::plainBox(kHitW, kHitH, 0, 0);
    hit->setAlpha(0.01);
    hit->setPosition(-kHitW / 2, -kHitH + 10);
    palyerContainer->addChild(hit);
    palyerContainer->setPosition(kFigureX, kFigureY);
    palyerContainer->setVisible(true);
    plus_->setVisible(false);
    shadow->setVisible(false);
    ring_->setVisible(ringOn_);
    if (ringOn_) ring_->play();
    palyerContainer->addTouchListener([this](display::TouchEvent& touch) { pressed(touch); });
}

void PlayerElement::playAction() {
    if (model_) model_->stopAction(false);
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
            if (armed_) palyerContainer->setPosition(at.x, at.y + kFollowBelow);
            break;
        case display::TouchPhase::Ended: {
            if (!armed_ || !team.pContainer) break;
            touch.stopPropagation();
            const display::Point inScreen = team.pContainer->globalToLocal(touch.stagePoint);
            palyerContainer->setPosition(kFigureX, kFigureY);
            team.chagePlayer(inScreen.x, inScreen.y, curPosID);
            break;
        }
        default:
            break;
    }
}

void PlayerElement::setHoleEffect(bool on) {
    ringOn_ = on;
    if (!ring_) return;
    ring_->setVisible(on);
    if (on) {
        ring_->play();
    } else {
        ring_->stop();
    }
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
    if (ring_ && ringOn_) ring_->update();
    if (!plus_ || !plus_->visible()) return;
    pulse_ += kPulseStep;
    plus_->setScale(1 + kPulseAmount * std::sin(pulse_));
}

void PlayerElement::onDispose() {
    pictures_.dispose();
    if (model_) model_->dispose();
    if (ring_) ring_->dispose();
    model_ = nullptr;
    removeChildren();
    plus_ = nullptr;
    ring_ = nullptr;
    shadow_ = nullptr;
    palyerContainer = nullptr;
    ringOn_ = armed_ = false;
    curPosID = 0;
    gameID = 0;
    palyerResID = -1;
    display::Container::onDispose();
}
