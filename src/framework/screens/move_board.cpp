/*
 * Moves a side panel by handing each opening or closing to a fresh MoveController, which update()
 * steps. onOverHandler drops that controller before the base class finishes the change of state.
 * Without a tween, show and hide call onOverHandler directly.
 */
#include "framework/screens/move_board.h"

#include "framework/tween/move_controller.h"

void MoveBoard::show(bool tween, int dir, int dist) {
    stype = TYPE_1;
    isTween = tween;
    direction = dir;
    distance = dist;
    lockClosing();
    showState = SHOW_ING;
    if (tween) {
        setAlpha(FADE_FROM);
        slide(direction == L ? x() - distance : x() + distance, FADE_FROM, 1);
    } else {
        onOverHandler();
    }
    add(*this);
}

void MoveBoard::hide(int code) {
    if (!canHide()) return;
    param = code;
    showState = SHOW_NOING;
    if (isTween) {
        // The mirror of the opening move: with L and distance 300, show goes from x 900 to 600 and
        // hide back to 900.
        slide(direction == L ? x() + distance : x() - distance, alpha(), FADE_FROM);
    } else {
        onOverHandler();
    }
}

void MoveBoard::slide(double toX, double fromAlpha, double toAlpha) {
    dropMove();
    moveController = makeRef<MoveController>();
    moveController->isBuff = false;
    moveController->falpha = fromAlpha;
    moveController->talpha = toAlpha;
    moveController->addMoveController(selfRef(), toX, y(), SLIDE_MS, overHandler());
}

void MoveBoard::update() {
    // A side panel has no pop tween; the completion may end this board, so the controller is held for the step.
    if (Ref<MoveController> move = moveController) move->update();
}

void MoveBoard::onOverHandler() {
    dropMove();
    BasePopBoard::onOverHandler();
}

void MoveBoard::dropMove() {
    // The field is emptied before dispose, so a nested call finds nothing to drop.
    if (moveController) std::exchange(moveController, nullptr)->dispose();
}

void MoveBoard::onDispose() {
    dropMove();
    direction = L;
    distance = 0;
    BasePopBoard::onDispose();
}
