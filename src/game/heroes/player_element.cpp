/*
 * Builds one line-up slot and turns touches on it into selecting, dragging or choosing a hero.
 * init stores the ids and starts the picture load, whose callback runs build; until then the child
 * nodes are null, and the methods that can be called earlier test for that. A touch on the figure
 * goes to pressed, which hands the drop point to TeamUIView, while a tap on the "+" goes to
 * JiaHandler1, which fills the shared ReplaceTip and opens or reloads it.
 */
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
constexpr double PLUS_SIZE = 65, FIGURE_X = 64, FIGURE_Y = 40, FOLLOW_BELOW = 50;
constexpr double PLUS_X = 28, PLUS_Y = -40;
constexpr double PULSE_STEP = 0.2, PULSE_AMOUNT = 0.1;
constexpr double HIT_W = 100, HIT_H = 140;
constexpr const char* RING = "effect/mag205.cconfig";
constexpr const char* PLUS = "ui/game/icons/icon2_team.png";
constexpr const char* TEAM_ATLAS = "ui/game/icons/team_p";
}  // namespace

// A negative resID means an empty slot: build then stops after the shadow and the "+", and no
// model is made.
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
    shadow->setPosition(FIGURE_X - shadow->width() / 2, FIGURE_Y - shadow->height() / 2);
    addChild(shadow);
    shadow_ = shadow;
    // The "+" centred where the tutorial frames it.
    auto plus = makeRef<display::Container>();
    auto face = kit::pictureAt(*plus, pictures_.get(PLUS), -PLUS_SIZE / 2, -PLUS_SIZE / 2);
    face->setWidth(PLUS_SIZE);
    face->setHeight(PLUS_SIZE);
    face->setTouchable(true);
    // The face is drawn around the container's origin, so the pulse scales it about its centre.
    // The origin lands at (60.5, -7.5), which puts the unscaled face's top left corner at (28,
    // -40).
    plus->setPosition(PLUS_X + PLUS_SIZE / 2, PLUS_Y + PLUS_SIZE / 2);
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
    // playAction lets a figure stopped here move again.
    if (!TeamUIView::getInstance().initLoadFinished) model_->stopAction(true);
    palyerContainer->addChild(ring_);
    palyerContainer->addChild(model_);
    auto hit = kit::plainBox(HIT_W, HIT_H, 0, 0);
    // The nearly invisible box gives the figure a fixed touch area: x from -50 to 50 and y from
    // -130 to 10 around its origin.
    hit->setAlpha(0.01);
    hit->setPosition(-HIT_W / 2, -HIT_H + 10);
    palyerContainer->addChild(hit);
    palyerContainer->setPosition(FIGURE_X, FIGURE_Y);
    palyerContainer->setVisible(true);
    plus_->setVisible(false);
    shadow->setVisible(false);
    // setHoleEffect may have been called while the pictures were loading; it could only note the
    // wish in ringOn_, which is applied here.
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
                // Adding the slot again puts it last among its siblings, so the dragged figure is
                // drawn over the other slots. The Ref keeps the slot alive while it has no parent.
                Ref<display::Node> self = parent->removeChild(this);
                parent->addChild(self);
            }
            // This must come before setHoleEffect(true), so that the pressed slot ends up with its
            // ring lit.
            team.cleanHoleEffect(gameID);
            ReplaceTip::getInstance().posID = curPosID;
            ReplaceTip::getInstance().gameID = gameID;
            setHoleEffect(true);
            armed_ = true;
            break;
        }
        case display::TouchPhase::Moved:
            // The figure's origin sits 50 below the finger, which keeps the finger inside the
            // touch box.
            if (armed_) palyerContainer->setPosition(at.x, at.y + FOLLOW_BELOW);
            break;
        case display::TouchPhase::Ended: {
            if (!armed_ || !team.pContainer) break;
            touch.stopPropagation();
            const display::Point inScreen = team.pContainer->globalToLocal(touch.stagePoint);
            // The figure goes home before the swap is asked for, so a drop that changes nothing
            // leaves it in place. The point passed on is in pContainer's coordinates, not the
            // slot's.
            palyerContainer->setPosition(FIGURE_X, FIGURE_Y);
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

// The chooser's fields are set before initData or loadCur, because its rows, header and button
// label are made from them. With no eligible hero the method ends at the prompt and leaves open
// panels alone.
void PlayerElement::JiaHandler1() {
    if (hero_rules::eligibleForSlot(curPosID) == 0) {
        SystemPrompt::getInstance().addOneMessage("当前没有符合条件的英雄可上阵");
        return;
    }
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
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
    pulse_ += PULSE_STEP;
    // The scale swings between 0.9 and 1.1, and one full beat takes about 31 updates (2 pi / 0.2).
    plus_->setScale(1 + PULSE_AMOUNT * std::sin(pulse_));
}

// The ids return to their declared defaults, and the nodes are dropped, so update and
// setHoleEffect do nothing to them until build has run again.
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
