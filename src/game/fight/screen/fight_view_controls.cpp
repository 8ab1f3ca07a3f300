/*
 * Turns touches into fight orders and keeps the hero bar in step with the fight. The listeners
 * installed here lead to the tap handlers, which check the fight kind, the manual switch and the
 * running state before they select a hero, ask for a skill or pass on a point of the battlefield.
 * curSelectIndex ties the parts together: it indexes the fight manager's owners, and the same
 * number picks the icon in the bar. pveHandFightState decides whether manual orders count, so a
 * change to it has to be followed by a new pass over the touchable layers.
 */
#include "game/fight/screen/fight_view.h"

#include "display/image.h"
#include "display/text_field.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/player_role.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/pause_board.h"
#include "game/home/title_ui.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"

// The hero bar, the buttons and taps on the battlefield: selection, manual orders and the auto switch.
namespace {
// Borrowed pointer, which the layer may lack; callers test it before they use the ground or the
// bar.
display::Container* layer(int n) {
    return Scene::getInstance().layer[static_cast<size_t>(n)].get();
}
}  // namespace

// Each listener is noted with its node and id in listeners_, the only record removeTouches() works
// from. A listener added without that entry would outlive the removal.
void FightView::installTouches() {
    // Wraps a handler so that it runs when the finger lifts; the other phases of a touch are
    // dropped here.
    auto ended = [](auto fn) {
        return [fn](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) fn(touch);
        };
    };
    // The lambdas hold a handle instead of this and ask it again on every touch, so a touch that
    // comes after the screen is gone does nothing.
    Handle<FightView> self(this);
    for (const Ref<FightPlayerElement>& icon : icons) {
        const int index = icon->id;
        display::Node* node = icon.get();
        listeners_.emplace_back(node, node->addTouchListener(ended([self, index](display::TouchEvent& touch) {
            touch.stopPropagation();
            if (FightView* view = self.get()) view->onIconTap(index);
        })));
    }
    listeners_.emplace_back(pauseBtn.get(), pauseBtn->addTouchListener(ended([self](display::TouchEvent& touch) {
        touch.stopPropagation();
        if (FightView* view = self.get()) view->onPauseBtn();
    })));
    for (const Ref<PressButton>& face : {autoFightBtn, handFightBtn}) {
        listeners_.emplace_back(face.get(), face->addTouchListener(ended([self](display::TouchEvent& touch) {
            touch.stopPropagation();
            if (FightView* view = self.get()) view->onAutoBtn();
        })));
    }
    display::Container* root = Engine::getInstance().root().get();
    if (root) {
        listeners_.emplace_back(root, root->addTouchListener(ended([self](display::TouchEvent& touch) {
            FightView* view = self.get();
            display::Container* ground = layer(0);
            if (!view || !ground) return;
            // Only taps that reached the battlefield or a fighter give orders.
            if (touch.target && !ground->contains(touch.target) && !layer(1)->contains(touch.target)) return;
            // Stage coordinates become those of layer 0, the space in which the move sign is
            // placed.
            view->onBattlefieldTap(ground->globalToLocal(touch.stagePoint));
        })));
    }
}

// listeners_ holds plain node pointers, so this must run while the nodes still exist. Clearing the
// list makes a second call harmless.
void FightView::removeTouches() {
    for (auto [node, id] : listeners_) node->removeTouchListener(id);
    listeners_.clear();
}

void FightView::applyTouchLayers(bool enabled) {
    display::Container* ground = layer(0);
    display::Container* bar = layer(3);
    if (!ground || !bar) return;
    // The ground takes taps in a PVE fight under manual control; in any other case it stays off
    // even when enabled is true, while the bar follows enabled alone.
    const bool manual = pveHandFightState && isDuplicate == FightConfig::PVE;
    ground->setTouchable(enabled && manual);
    ground->setTouchGroup(true);
    layer(1)->setTouchable(false);
    layer(2)->setTouchable(false);
    bar->setTouchable(enabled);
    // A fallen hero's icon stays off when touch is switched back on.
    for (const Ref<FightPlayerElement>& icon : icons) icon->setTouchable(enabled && !icon->getIsDiedShow());
}

// PVP overrides the argument: changeAutoFight(true) there still stores false, shows autoFightBtn
// and hides handFightBtn. Both buttons may be null before the HUD is built.
void FightView::changeAutoFight(bool manual) {
    pveHandFightState = isDuplicate == FightConfig::PVP ? false : manual;
    handMode = pveHandFightState;
    if (handFightBtn) handFightBtn->setVisible(pveHandFightState);
    if (autoFightBtn) autoFightBtn->setVisible(!pveHandFightState);
    for (const Ref<FightPlayerElement>& icon : icons)
        icon->setAbleClickScale(pveHandFightState && !icon->getIsDiedShow());
    FightManager::getInstance().setOwnerHandReleaseSkillState(pveHandFightState);
    // Comes last because applyTouchLayers() reads the new pveHandFightState. It also switches
    // touch on again if it was off.
    setFightMouseEnabled(true);
}

void FightView::setFightMouseEnabled(bool enabled) {
    applyTouchLayers(enabled);
}

void FightView::onAutoBtn() {
    if (isDuplicate == FightConfig::PVP) return toast("PVP战斗中无法手动操作");
    changeAutoFight(!pveHandFightState);
}

void FightView::onPauseBtn() {
    // While this flag is set, onBattlefieldTap() drops every tap.
    isPauseBtn_ = true;
    Scene::getInstance().pauseGame();
    PauseBoard::getInstance().init();
}

// PVP taps are dropped silently, the other refusals tell the player why. The icon reacts only
// after all checks have passed, then the selection rule decides what the tap means.
void FightView::onIconTap(int index) {
    if (isDuplicate == FightConfig::PVP) return;
    FightManager& fight = FightManager::getInstance();
    if (!pveHandFightState) return toast("自动战斗时无法手动操作");
    if (fight.isFightBack) return toast("回防中无法使用技能");
    if (fight.isMaskShow()) return toast("技能释放中");
    if (index >= 0 && index < static_cast<int>(icons.size())) icons[static_cast<size_t>(index)]->clicked();
    selectionRule(index);
}

void FightView::onBattlefieldTap(display::Point layerPoint) {
    if (isGuide) return;
    if (FightManager::getInstance().isMaskShow()) return;
    if (isPauseBtn_) return;
    MoveSignHandler::getInstance().init(layerPoint.x, layerPoint.y);
}

// Null when the selected index has no owner, as with a negative index or an empty list.
IntelligentRole* FightView::getCurSelectRole() const {
    const RoleList& owners = FightManager::getInstance().owners;
    if (curSelectIndex < 0 || curSelectIndex >= static_cast<int>(owners.size())) return nullptr;
    return owners[static_cast<size_t>(curSelectIndex)].get();
}

// Passes over all owners so that at most one ring shows; an index without an owner hides them all.
void FightView::showRingOnly(int index) {
    const RoleList& owners = FightManager::getInstance().owners;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (static_cast<int>(i) == index) {
            owners[i]->showSelectRing();
        } else {
            owners[i]->hideSelectRing();
        }
    }
}

void FightView::addChestCount() {
    ++chestNum;
    if (chestTxt) chestTxt->setText(std::to_string(chestNum));
}

// A tap on another hero selects, a tap on the selected one asks for the skill. With curSelectIndex
// 0, index 2 first stores 2 and moves the ring; index 2 again reaches the last line and calls
// clickCheckActiveSkill() if that hero is alive.
void FightView::selectionRule(int index) {
    FightManager& fight = FightManager::getInstance();
    const RoleList& owners = fight.owners;
    IntelligentRole* role =
        index >= 0 && index < static_cast<int>(owners.size()) ? owners[static_cast<size_t>(index)].get() : nullptr;
    if (index != curSelectIndex) {
        // Stored before the calls below, so a report of the same index that comes back through
        // setSelectRole() takes the lower branch instead of selecting again.
        curSelectIndex = index;
        if (role && role->intellPojo().curIsKillSkill && role->state)
            setForbiddenSkillState(role->state->getIsFobiddenSkillState(), *role);
        showRingOnly(index);
        // The fighter's own pulse ends with it reporting itself selected, which asks for the skill.
        if (auto* hero = dynamic_cast<PlayerRole*>(role))
            hero->setSelectMe();
        else if (role)
            fight.setSelectByRole(*role);
        return;
    }
    if (isDuplicate == FightConfig::PVE && !pveHandFightState) return toast("自动战斗时无法手动操作");
    if (role && role->state && role->state->isAlive()) role->clickCheckActiveSkill();
}

void FightView::setSelectRole(int index) {
    selectionRule(index);
}

// Moves selection and ring without asking for a skill, unlike setSelectRole().
void FightView::setSelectPlay(int index) {
    if (index == curSelectIndex) return;
    curSelectIndex = index;
    showRingOnly(index);
}

// Has no early return, so the rings are set again even for the hero already selected.
void FightView::SelectRole(int index) {
    curSelectIndex = index;
    showRingOnly(index);
}

void FightView::setDieShow(IntelligentRole& fighter) {
    if (fighter.id < 0 || fighter.id >= static_cast<int>(icons.size())) return;
    FightPlayerElement& icon = *icons[static_cast<size_t>(fighter.id)];
    icon.setIsDied();
    icon.setTouchable(false);
    icon.setAbleClickScale(false);
    // The selection moves on only if the fallen hero held it. It goes to the first living owner in
    // list order: if 2 falls, 0 is dead and 1 lives, 1 is selected. With nobody alive it stays
    // where it was.
    if (fighter.id != curSelectIndex) return;
    const RoleList& owners = FightManager::getInstance().owners;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (owners[i]->state && owners[i]->state->isAlive()) return setSelectPlay(static_cast<int>(i));
    }
}

void FightView::setForbiddenSkillState(bool state, IntelligentRole& fighter) {
    // A dead fighter is skipped, so its icon keeps the look setDieShow() gave it. Ids beyond the
    // bar have no icon and are skipped too.
    if (!fighter.state || !fighter.state->isAlive()) return;
    if (fighter.id < 0 || fighter.id >= static_cast<int>(icons.size())) return;
    icons[static_cast<size_t>(fighter.id)]->setNoSkill(state);
}
