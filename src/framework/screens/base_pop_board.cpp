/*
 * Runs the life of a pop-up board from init through show and hide to dispose, and keeps the stack
 * of open boards. show() and hide() set a transitional state and start a tween; both tweens end in
 * onOverHandler, which reads that state to tell an opening from a closing. A finished closing
 * disposes the board, and onDispose puts its state back so that it can be built again. The stack
 * owns its boards, while boardClearVec only lists raw pointers to all living ones.
 */
#include "framework/screens/base_pop_board.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/screens/base_view.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "platform/timers.h"

namespace {
std::vector<Ref<BasePopBoard>>& stack() {
    static std::vector<Ref<BasePopBoard>> boards;
    return boards;
}
}  // namespace

// The range runs from 40000000 to 40000024, with 40000030 added. The COUNTRY ids 40000025 to
// 40000029 and NEWTASK_ID are therefore not exempt.
bool BasePopBoard::isExemptId(int boardId) {
    return (boardId >= RE_LOGIN_ID && boardId <= PVPBUY_ID) || boardId == PROTOTIP_ID;
}

BasePopBoard::BasePopBoard() {
    boardClearVec().push_back(this);
}

// The list holds raw pointers, so a board must leave it here or later walks would reach a dead
// object.
BasePopBoard::~BasePopBoard() {
    auto& all = boardClearVec();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Ref<BasePopBoard>>& BasePopBoard::openBoards() {
    return stack();
}

std::vector<BasePopBoard*>& BasePopBoard::boardClearVec() {
    // Never destroyed: boards held by the pool and other singletons leave it from their destructors at exit.
    static auto* boards = new std::vector<BasePopBoard*>();
    return *boards;
}

void BasePopBoard::add(BasePopBoard& board) {
    auto& boards = stack();
    // A board stands on the stack at most once, so showing it again does not move it to the top.
    if (std::any_of(boards.begin(), boards.end(), [&](const Ref<BasePopBoard>& b) { return b.get() == &board; })) {
        return;
    }
    auto self = std::static_pointer_cast<BasePopBoard>(board.selfRef());
    if (self) boards.push_back(self);
}

void BasePopBoard::remove(BasePopBoard& board) {
    auto& boards = stack();
    auto it = std::find_if(boards.begin(), boards.end(), [&](const Ref<BasePopBoard>& b) { return b.get() == &board; });
    if (it == boards.end()) return;
    // The stack may have been the last owner of a board that is still being called.
    keepUntilFrameEnd(*it);
    boards.erase(it);
}

void BasePopBoard::updateBoards() {
    // On a copy: a board may close itself or open another during its update.
    std::vector<Ref<BasePopBoard>> boards = stack();
    for (const Ref<BasePopBoard>& board : boards) {
        const auto& now = stack();
        // A board closed by an earlier one in this pass is skipped, though the copy still keeps it
        // alive. A board opened during the pass waits for the next call.
        if (std::find(now.begin(), now.end(), board) == now.end()) continue;
        board->update();
    }
}

void BasePopBoard::dispatchCEventBoards(display::TouchEvent& touch) {
    if (isGuding && isGuding()) return;
    auto& boards = stack();
    if (boards.empty()) return;
    // A reference of its own, since hide() without a tween disposes the board and takes it off the
    // stack before returning.
    Ref<BasePopBoard> top = boards.back();
    if (top->showState != SHOWED || top->stype != TYPE_0) return;
    if (top->isContainMeCenter(top->globalToLocal(touch.stagePoint))) return;
    if (!top->closesOnOutsideTap() || isExemptId(top->id)) return;
    top->hide(top->outsideTapCode());
}

void BasePopBoard::disposeAllBoards() {
    auto& boards = stack();
    // The top is read afresh each turn because dispose() reaches remove(), which erases from this
    // same vector and would invalidate an iterator.
    while (!boards.empty()) {
        Ref<BasePopBoard> top = boards.back();
        top->dispose();
        // A board that overrides dispose without reaching the base still leaves.
        if (!boards.empty() && boards.back() == top) boards.pop_back();
    }
}

void BasePopBoard::init() {
    if (initState != NO_INIT) return;
    // Set before toInit(), so an init() made from inside the build returns at once.
    initState = INITED;
    toInit();
}

void BasePopBoard::initLoadOver() {
    initLoadFinished = true;
    sendGuideEvent();
}

void BasePopBoard::overLoadFile(const Ref<BaseObject>& loadResult) {
    if (loadResult) loadResult->dispose();
}

void BasePopBoard::sendGuideEvent() {
    if (guideEventID != -1 && BaseView::guideReceiver) BaseView::guideReceiver(*this);
}

TweenCallback BasePopBoard::overHandler() {
    return guarded(Handle<BasePopBoard>(this), [](BasePopBoard& board) { board.onOverHandler(); });
}

void BasePopBoard::lockClosing() {
    isLockBuff = true;
    // Bound to this use: a later showing sets its own lock.
    platform::timers::after(LOCK_MS,
                            guarded(Handle<BasePopBoard>(this), [](BasePopBoard& board) { board.isLockBuff = false; }));
}

void BasePopBoard::show(bool tween) {
    SystemPrompt::endScreenToasts();
    isTween = tween;
    // Taken before the opening can end: with SHOW_MS at 150 the board is SHOWED after 150 ms, yet
    // hide() is refused until 300 ms. An untweened show also refuses a hide() made from its
    // showOverHandler.
    lockClosing();
    showState = SHOW_ING;
    if (tween) {
        toBackInit();
        setOrigitalScale(0, 1, SHOW_MS, overHandler(), true);
    } else {
        onOverHandler();
    }
    // Without a tween showOverHandler has already run here, so during that call the board is not
    // yet among openBoards().
    add(*this);
}

void BasePopBoard::hide(int code) {
    // Passes only in SHOWED, so a second hide() during the closing neither restarts the tween nor
    // replaces the first result code.
    if (!canHide()) return;
    param = code;
    showState = SHOW_NOING;
    if (isTween) {
        toBackInit();
        setOrigitalScale(1, 0.8, HIDE_MS, overHandler(), false);
    } else {
        onOverHandler();
    }
}

// The end of both directions. In SHOWED or SHOW_NO it does nothing, so a stray call cannot open or
// close the board twice.
void BasePopBoard::onOverHandler() {
    if (showState == SHOW_ING) {
        showState = SHOWED;
        showOverHandler();
    } else if (showState == SHOW_NOING) {
        showState = SHOW_NO;
        // The board disposes itself at the end of its own handler chain: keep it until the frame ends.
        if (auto self = weak_from_this().lock()) keepUntilFrameEnd(self);
        // Runs before dispose(), while the board's parts still exist and param has not been reset
        // to -1.
        hideOverHandler(param);
        dispose();
    }
}

display::Container* BasePopBoard::sceneLayer(int n) {
    if (n < 0 || n >= Scene::LAYER_COUNTS) return nullptr;
    return Scene::getInstance().layer[n].get();
}

void BasePopBoard::addToLayer(int n) {
    if (display::Container* layer = sceneLayer(n)) layer->addChild(selfRef());
}

// Does nothing while a mask exists, so repeated calls do not pile up masks. Without a scene layer
// the mask is still made and held, and onDispose clears it.
void BasePopBoard::addMaskBG(int layer, bool transparent) {
    if (mask) return;
    Frames& frames = Frames::getInstance();
    mask = makeRef<GBitmap>(transparent ? frames.getAlpha() : frames.getMaskData());
    // Stretched over the whole visible screen; it takes the touches meant for what lies below.
    mask->setQuadSize(AppConfig::AppMAXW, AppConfig::AppMAXH + AppConfig::App_TOP_2);
    mask->sampleCentre();
    mask->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    mask->setTouchable(true);
    if (display::Container* target = sceneLayer(layer)) target->addChild(mask);
}

// Puts the fields back to their starting values, with initState at NO_INIT so that init() builds
// again. guideEventID is kept, so an armed tutorial step outlives the showing.
void BasePopBoard::onDispose() {
    buildScope.dispose();
    showState = SHOW_NO;
    param = -1;
    initLoadFinished = false;
    initState = NO_INIT;
    isTween = true;
    isLockBuff = false;
    stype = TYPE_0;
    remove(*this);
    if (mask) {
        mask->removeFromParent();
        // The member is emptied before the mask is disposed, so nothing called from there finds a
        // half-disposed mask.
        std::exchange(mask, nullptr)->dispose();
    }
    ScaleCenterBuffAniamtion::onDispose();
    NavigateManager::getInstance().unLockView();
}
