// The common step kinds: a guided section is a table of rows, and each row becomes one step here.
#include "framework/screens/scene.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/screen/talk_ui.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"

namespace {
bool drawsNothing(GuideRow::Kind kind) {
    // The tap handler looks at this for the step that follows, to decide whether the mask and
    // frame must go.
    return kind == GuideRow::OPEN_WAIT || kind == GuideRow::GATE;
}

void openRecordOf(Guide& guide, const GuideRow& row) {
    if (row.record) guide.setBeginRecord(row.record->id, row.record->name, row.record->max);
}

void drawTapFrame(Guide& guide, const GuideRow& row) {
    // The rectangle is resolved first because showFrame lays out the frame and arrow from
    // targetRect.
    guide.targetRect = row.rect.resolve();
    guide.showFrame(row.arrowRight);
    if (row.bubble) guide.showBubble(row.bubble);
}
}  // namespace

void Guide::addRows(const std::vector<GuideRow>& rows) {
    for (const GuideRow& row : rows) addStep(stepOf(row));
}

// The handlers copy the row, because they run long after the table passed to addRows is gone.
GuideStep Guide::stepOf(const GuideRow& row) {
    GuideStep step;
    step.id = row.id;
    step.masked = row.kind == GuideRow::WAIT;
    step.drawsNothing = drawsNothing(row.kind);
    switch (row.kind) {
        case GuideRow::WAIT:
        case GuideRow::OPEN_WAIT:
            step.entry = [row](Guide& g) {
                openRecordOf(g, row);
                // Only WAIT blocks the screen; OPEN_WAIT polls in the same way but leaves it to
                // the player.
                if (row.kind == GuideRow::WAIT) g.showMask();
                g.G4_flag = false;
            };
            step.poll = [row](Guide& g) {
                if (g.G4_flag) return;
                // The way back is tested first and wins if both hooks hold. It is not counted as
                // progress.
                if (row.backHook && row.backHook()) {
                    if (g.fire()) g.advance(row.backTo, false);
                    return;
                }
                if (row.hook && row.hook() && g.fire()) g.advance(row.next, !row.uncounted);
            };
            break;
        case GuideRow::TAP:
            step.entry = [row](Guide& g) {
                openRecordOf(g, row);
                if (row.talk.empty()) return drawTapFrame(g, row);
                // The dialogue comes first, above the mask the previous step left; its end draws the frame.
                g.showTalk(
                    row.talk, [row](int) { drawTapFrame(Guide::getInstance(), row); }, 5);
            };
            step.click = [row](Guide& g, int x, int y) {
                // While an opening dialogue is still up there is no frame, so taps do nothing yet.
                if (!g.frameShown() || !g.tapInside(x, y)) return;
                // The hook carries out the button's action. If it returns false the step stays,
                // and the player can tap again.
                if (!row.hook || !row.hook()) return;
                if (row.bubble) GuidePlayer::getInstance().dispose();
                // The step is counted before the record closes, and both happen before advance, as
                // the next step's entry may open a record of its own. advance gets false because
                // the count is already taken.
                if (!row.uncounted) g.countStep();
                if (row.closes) g.setEndRecord();
                g.advance(row.next, false);
                // Nothing of the tutorial stays on a screen that the player now uses freely.
                auto next = g.steps_.find(row.next);
                // For example, G85 leads to the gate G60, which draws nothing, so mask and frame
                // are removed here. A WAIT or TAP step replaces them itself.
                if (row.next == -1 || next == g.steps_.end() || next->second.drawsNothing) g.hideFrame();
            };
            break;
        case GuideRow::GATE:
            step.entry = [row](Guide& g) {
                openRecordOf(g, row);
                // A gate counts as it is entered, since it has neither a poll nor a click to do so
                // later.
                g.countStep();
                // The road rests here: guiding is switched off, and the gate's id is handed to the
                // level-up board.
                g.isGuding = false;
                UpLevelUI::getInstance().addGuideEvent(row.id);
            };
            break;
        case GuideRow::HINT:
            step.entry = [row](Guide& g) {
                // A frame that a tap step left stands as it is, rectangle included; the hint only makes it untouchable.
                if (!g.frameShown()) g.targetRect = row.rect.resolve();
                g.showHintFrame();
            };
            break;
    }
    return step;
}

void Guide::showTalk(const std::vector<GuideLine>& lines, std::function<void(int)> back, int layer) {
    TalkUI& board = TalkUI::getInstance();
    TalkRecord record;
    record.NPC_ID = -1;
    record.NPC_url = -1;
    for (const GuideLine& line : lines) {
        record.talk.push_back(
            TalkEntry{.desp = line.text, .imageID = line.portrait, .npcName = line.speaker, .quality = 1});
    }
    // Lines, layer and callback are all in place before init opens the board.
    board.data = record;
    board.layer = layer;
    board.jumpBackCall = [back = std::move(back)](int32_t npc) {
        // An empty callback is allowed; the dialogue then simply ends.
        if (back) back(npc);
    };
    board.init();
}

void Guide::pauseFight(bool on) {
    // The flag and the scene's pause change together, so code that reads the flag agrees with the
    // scene.
    isGuidePause = on;
    if (on) {
        Scene::getInstance().pauseGame();
    } else {
        Scene::getInstance().unPauseGame();
    }
}
