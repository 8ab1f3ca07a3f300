// The scripted introductory fight of a new account: the fight runs under the tutorial's mask, stops for short
// dialogues, makes the player release two heroes' skills from the hero bar and shows a move order with the hand,
// then leaves for role creation with the first guided section waiting.
#include "framework/resources/load_manager.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "game/fight/effects/hand_guide_effect.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/timer_back.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/options_tips.h"
#include "game/login/create_role_ui_view.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"

namespace {
// SELECT and skill calls in this file take these bar positions, while position lookups and move
// orders in the fight take MOVER_CODE, so the two kinds of number must not be swapped.
constexpr int SKILL_ICON_A = 1;  // hero-bar positions whose skills the player releases
constexpr int SKILL_ICON_B = 3;
constexpr int MOVER_CODE = 4003;  // the hero that the hand moves; it stands at bar position 3
constexpr int HAND_OFFSET = 100;
constexpr int BOSS_WAIT_MS = 2000;
constexpr int MOVE_DEMO_MS = 4000;
constexpr int LAST_WAIT_MS = 6000;

// One table serves both loading and release: addLoadFightImg hands it out and clearGroup walks it.
// icon154 and icon155 are the bubble and marker pictures that GuidePlayer draws.
const char* const FIGHT_IMAGES[] = {
    "ui/game/icons/icon221.png",
    "ui/game/icons/icon154.png",
    "ui/game/icons/icon155.png",
    "role/5008.png",
    "role/5010.png",
    "role/3001.png",
    "role/5031.png",
    "role/22.png",
};

const std::vector<GuideLine> CALL_TO_ARMS{{"尸王带着僵尸大军压境了！勇士们，拿起武器，随我击退它！", 5008, "天神"}};
const std::vector<GuideLine> SKILL_READY{{"英雄的技能已经就绪！点击下方闪光的头像，释放技能！", 5010, "女祭司"}};
const std::vector<GuideLine> BOSS_RAGE{{"愚蠢的人类，尝尝尸王的怒火吧！", 3001, "尸王"}};
const std::vector<GuideLine> MOVER_TALK{{"我的技能马上就要准备好了，再坚持一下！", 3, "游侠"},
                                        {"点击地面，我就会跑到那里。看好了，我去靠近尸王！", 3, "游侠"}};
const std::vector<GuideLine> FAREWELL{{"哼，今天算你们走运……我还会回来的！", 3001, "尸王"},
                                      {"尸王逃走了，但这片土地需要新的力量。去组建你自己的队伍吧！", 5033, "守望者"}};

FightView& fight() {
    return FightView::getInstance();
}

// The opening poll repeats this on each frame until the fight is ready. A button that does not
// exist yet is skipped and gets its turn on a later pass.
void hideTopButtons() {
    FightView& view = fight();
    for (const Ref<PressButton>* button : {&view.pauseBtn, &view.autoFightBtn, &view.handFightBtn}) {
        if (*button) (*button)->setVisible(false);
    }
}

// A dialogue that stops the whole game while it is open; its end resumes it and runs `then`.
void pausedTalk(Guide& g, const std::vector<GuideLine>& lines, std::function<void(Guide&)> then) {
    g.pauseFight(true);
    g.showTalk(
        lines,
        [then = std::move(then)](int) {
            Guide& guide = Guide::getInstance();
            // The game resumes before `then` runs, because `then` may enter a step that pauses
            // again; the other order would cancel that new pause.
            guide.pauseFight(false);
            then(guide);
        },
        5);
}

// The hand from below-right of a hero icon onto it.
void pointAtIcon(int index) {
    std::optional<display::Point> at = fight().getRolePos(index);
    // Without a position no hand is drawn, but the touch wait is set up separately and still
    // works.
    if (!at) return;
    const int x = static_cast<int>(at->x);
    const int y = static_cast<int>(at->y);
    HandGuideEffect::getInstance().init(x + HAND_OFFSET, y + HAND_OFFSET, x, y);
}

// Freezes the fight and waits for a touch that begins on the icon; that touch releases its skill.
void awaitIconTouch(Guide& g, int index, int next, bool removeHand) {
    fight().guideStop = true;
    // The listener outlives this call, so it holds its values by copy. It starts only after any
    // dialogue has closed, when awaitIconTouch is the dialogue's `then`.
    g.listenRoot([index, next, removeHand](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Began) return;
        const Ref<display::Container>& ground = Scene::getInstance().layer[0];
        // The touch is measured in the ground layer's own coordinates when that layer exists,
        // otherwise in stage coordinates.
        const display::Point p = ground ? touch.localPoint(*ground) : touch.stagePoint;
        // A touch that releases nothing leaves the listener and the freeze in place, so the player
        // can try again.
        if (!fight().playSkill(p, index)) return;
        Guide& guide = Guide::getInstance();
        guide.stopRoot();
        if (removeHand) HandGuideEffect::getInstance().dispose();
        // The freeze ends before the next step is entered, so that step is free to set its own.
        fight().guideStop = false;
        guide.advance(next);
    });
}

void openMoverTalk(Guide& g) {
    pausedTalk(g, MOVER_TALK, [](Guide& guide) {
        // G1007's timer opens this dialogue without entering G1008, so the id is set here by hand.
        // Both routes then leave from the same step.
        guide.guideID = Guide::G1008;
        guide.advance(Guide::G1010);
    });
}

// The second pass of the hand has arrived beside the hero: order the move that it showed.
void finishMoveDemo() {
    Guide& g = Guide::getInstance();
    double x = 0, y = 0;
    // The position is read again after both passes of the hand, and a hero that is gone by now
    // ends the script.
    if (!FightManager::getInstance().getRolePos(MOVER_CODE, x, y)) return g.retGuide();
    MoveSign& sign = MoveSign::getInstance();
    // A sign left by an earlier order is removed before the new one is set up.
    sign.dispose();
    sign.init();
    if (const Ref<display::Container>& ground = Scene::getInstance().layer[0]) ground->addChild(selfRef(&sign));
    // With the hero at (600, 300) the sign goes to (360, 380), the floating marker to (320, 260),
    // and the hero is ordered to (350, 380).
    sign.setPosition(x - 240, y + 80);
    // startMoveDemo froze the fight for the hand; it is released before the hero gets the order.
    fight().guideStop = false;
    GuidePlayer::getInstance().initChick(static_cast<int>(x - 280), static_cast<int>(y - 40));
    FightManager::getInstance().gotoRole(x - 250, y + 80, MOVER_CODE);
    // The step was already counted at the start of startMoveDemo, so the id is set and dealt with
    // directly instead of through advance.
    g.guideID = Guide::G1012;
    g.dealGuide();
}

void startMoveDemo(Guide& g) {
    g.countStep();
    fight().guideStop = true;
    g.showMask();
    double x = 0, y = 0;
    // A set-up without the hero leaves nothing to show: leave the fight as a lost context would.
    if (!FightManager::getInstance().getRolePos(MOVER_CODE, x, y)) return g.retGuide();
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    // Two passes: for a hero at x 600 the hand first goes from 660 to 600, onto the hero. Its
    // callback selects the hero and starts the second pass from 600 to 370, which ends in
    // finishMoveDemo.
    HandGuideEffect::getInstance().init(px + 60, py, px, py, [px, py] {
        fight().SelectRole(SKILL_ICON_B);
        HandGuideEffect& hand = HandGuideEffect::getInstance();
        hand.dispose();
        hand.init(
            px, py, px - 230, py, [] { finishMoveDemo(); }, true);
    });
}

// A poll that counts 25 ms of game time a frame and fires above `limit`.
void timedPoll(Guide& g, int limit, const std::function<void(Guide&)>& then) {
    if (g.G4_flag) return;
    // The count goes by calls, not by a clock, so slow frames stretch the wait.
    g.checkIndex += 25;
    // From zero, 160 polls reach 4000, which still waits; the 161st makes 4025 and passes a limit
    // of 4000. fire() is asked only after the limit is passed.
    if (g.checkIndex <= limit || !g.fire()) return;
    then(g);
}

// The polls return at once while G4_flag is set, so a flag left by the previous step would keep
// the new one waiting for good.
void openWait(Guide& g) {
    g.G4_flag = false;
}
}  // namespace

// Registers the script as one chain from G1000 to G1015. Entries open dialogues or clear the wait
// flag, and polls watch the fight until its state allows the next step. G1007 goes on through a
// timer and G1010 through the hand's callbacks, so neither moves on from a poll of its own.
void installIntroFightSteps(Guide& guide) {
    guide.addStep({.id = Guide::G1000,
                   .entry =
                       [](Guide& g) {
                           fight().isGuide = true;
                           // The 14 equals the eleven advance calls along the chain plus the three
                           // direct countStep calls in G1007, G1010 and G1015. A step added or
                           // removed changes that sum.
                           g.setBeginRecord(Guide::STEP_NO_FIGHT, "假战斗", 14);
                           g.showMask();
                           g.G4_flag = false;
                       },
                   .poll =
                       [](Guide& g) {
                           // The view has to be ready before its buttons are touched. They are
                           // then hidden on each pass, even while the fight itself is still not
                           // ready.
                           if (g.G4_flag || !fight().guideFinOK()) return;
                           hideTopButtons();
                           if (FightManager::getInstance().fightOK() && g.fire()) g.advance(Guide::G1001);
                       }});
    guide.addStep({.id = Guide::G1001, .entry = [](Guide& g) {
                       pausedTalk(g, CALL_TO_ARMS, [](Guide& next) { next.advance(Guide::G1002); });
                   }});
    guide.addStep({.id = Guide::G1002, .entry = openWait, .poll = [](Guide& g) {
                       if (!g.G4_flag && fight().chickRole(SKILL_ICON_A) && g.fire()) g.advance(Guide::G1003);
                   }});
    guide.addStep({.id = Guide::G1003, .entry = [](Guide& g) {
                       // The hand is set up while the dialogue is open, but the touch listener
                       // starts only when the dialogue ends. A tap that closes the dialogue
                       // therefore cannot release the skill.
                       pausedTalk(g, SKILL_READY,
                                  [](Guide& next) { awaitIconTouch(next, SKILL_ICON_A, Guide::G1004, false); });
                       pointAtIcon(SKILL_ICON_A);
                   }});
    guide.addStep({.id = Guide::G1004,
                   .entry =
                       [](Guide& g) {
                           g.showMask();
                           g.G4_flag = false;
                       },
                   .poll =
                       [](Guide& g) {
                           // The reverse of G1002's test: chickRole was true before the skill was
                           // released, and the step waits here until it is false.
                           if (g.G4_flag || !fight().guideFinOK() || fight().chickRole(SKILL_ICON_A)) return;
                           if (!g.fire()) return;
                           // The hand from G1003 is removed here because awaitIconTouch was told
                           // to leave it.
                           HandGuideEffect::getInstance().dispose();
                           g.advance(Guide::G1005);
                       }});
    guide.addStep({.id = Guide::G1005, .entry = openWait, .poll = [](Guide& g) {
                       if (!g.G4_flag && FightManager::getInstance().chickBoss() && g.fire()) g.advance(Guide::G1006);
                   }});
    guide.addStep({.id = Guide::G1006, .entry = [](Guide& g) {
                       pausedTalk(g, BOSS_RAGE, [](Guide& next) { next.advance(Guide::G1007); });
                   }});
    guide.addStep({.id = Guide::G1007, .entry = openWait, .poll = [](Guide& g) {
                       // The boss's line is followed by a wait for isReleaseSkill to clear, and
                       // only then does the two-second timer start.
                       if (g.G4_flag || FightManager::getInstance().isReleaseSkill || !g.fire()) return;
                       g.countStep();
                       // The timer counts fight steps only: a pause or a frozen fight holds it.
                       if (g.fightTimer) g.fightTimer->stop();
                       g.fightTimer = makeRef<TimerBack>();
                       g.fightTimer->start(BOSS_WAIT_MS, [] {
                           Guide& current = Guide::getInstance();
                           // The script may have moved on or ended before the time is up; the
                           // dialogue opens only if G1007 is still the current step.
                           if (current.guideID == Guide::G1007) openMoverTalk(current);
                       });
                   }});
    guide.addStep({.id = Guide::G1008, .entry = openMoverTalk});
    guide.addStep({.id = Guide::G1010, .entry = startMoveDemo});
    guide.addStep({.id = Guide::G1012, .entry = openWait, .poll = [](Guide& g) {
                       timedPoll(g, MOVE_DEMO_MS, [](Guide& next) {
                           HandGuideEffect::getInstance().dispose();
                           GuidePlayer::getInstance().dispose();
                           // G1014 uses the same counter. Left at 4025, it would pass 6000 on the
                           // 80th poll instead of the 241st.
                           next.checkIndex = 0;
                           next.advance(Guide::G1013);
                       });
                   }});
    guide.addStep({.id = Guide::G1013, .entry = openWait, .poll = [](Guide& g) {
                       if (g.G4_flag || !fight().chickRole(SKILL_ICON_B) || !g.fire()) return;
                       HandGuideEffect::getInstance().dispose();
                       pointAtIcon(SKILL_ICON_B);
                       // There is no dialogue here, so the fight freezes as soon as the skill is
                       // ready. The touch also removes the hand, since G1014 does not do so.
                       awaitIconTouch(g, SKILL_ICON_B, Guide::G1014, true);
                   }});
    guide.addStep({.id = Guide::G1014, .entry = openWait, .poll = [](Guide& g) {
                       timedPoll(g, LAST_WAIT_MS, [](Guide& next) {
                           next.checkIndex = 0;
                           next.advance(Guide::G1015);
                       });
                   }});
    guide.addStep({.id = Guide::G1015, .entry = [](Guide& g) {
                       pausedTalk(g, FAREWELL, [](Guide& next) {
                           // The last step is counted first, because retGuide begins by closing
                           // the record.
                           next.countStep();
                           next.retGuide();
                       });
                   }});
}

std::vector<std::string> Guide::addLoadFightImg() {
    // The dialogue board keeps its pictures from now on: the fight's dialogues reuse them.
    TalkUI::getInstance().isRealseBoardRes = false;
    return {std::begin(FIGHT_IMAGES), std::end(FIGHT_IMAGES)};
}

// Releases the pictures by the same names that were handed out for loading, including the two that
// GuidePlayer asks for again whenever it is shown.
void Guide::clearGroup() {
    for (const char* url : FIGHT_IMAGES) LoadManager::getInstance().disposeByUrl(url);
}

void Guide::listenRoot(std::function<void(display::TouchEvent&)> listener) {
    // Only one listener id is kept, so the old listener is removed first; otherwise nothing could
    // remove it later. Without a root the id stays zero.
    stopRoot();
    if (const Ref<display::Container>& root = Engine::getInstance().root())
        rootListener_ = root->addTouchListener(std::move(listener));
}

void Guide::stopRoot() {
    if (rootListener_) {
        if (const Ref<display::Container>& root = Engine::getInstance().root())
            root->removeTouchListener(rootListener_);
    }
    // The id is cleared even when the root is gone, so a stale id is never used on another root.
    rootListener_ = 0;
}

// The one way out, used by the farewell and by a move demo that finds no hero. It closes the
// record, takes down the overlays and holds, resumes the game, and deals with G1 before role
// creation becomes the current view.
void Guide::retGuide() {
    setEndRecord();
    clearGroup();
    hideFrame();
    dropFightHolds();
    pauseFight(false);
    guideID = G1;
    dealGuide();
    OptionsTips::selectSound = false;
    OptionsTips::selectSoundEffect = false;
    NavigateManager::getInstance().setCurrentView(&CreateRoleUIView::getInstance(), nullptr);
}

void Guide::dropFightHolds() {
    // A frozen fight, a waiting touch, the hand, the marker or a pending timer must not outlive the script.
    fight().guideStop = false;
    stopRoot();
    HandGuideEffect::getInstance().dispose();
    GuidePlayer::getInstance().dispose();
    if (fightTimer) fightTimer->stop();
    fightTimer.reset();
    // A script left in the middle of a timed wait must not shorten the next one.
    checkIndex = 0;
}
