/*
 * Carries out what the fight engine asks of the world outside the battlefield. A finished fight's
 * report goes to the message handler of its kind, and the message is remembered while it waits in
 * the send queue so that it can be withdrawn after a broken connection. The reconnect steps
 * (board, socket, login) are thin calls that the engine puts in order; what is kept here is one
 * connect listener, one real timer and a list of release timers. The tutorial hooks work on the
 * hero bar's icons by index.
 */
#include "game/fight/screen/fight_view.h"

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/platform_core.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/arena/high_ladder_handler.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/team_fight_handler.h"
#include "game/events/exercise_handler.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/pause_board.h"
#include "game/home/title_ui.h"
#include "game/login/login_handler.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tower/purification_handler.h"
#include "game/tutorial/guide.h"
#include "game/world_boss/boss_fight_handler.h"
#include "game/world_boss/world_boss_view.h"
#include "platform/numbers.h"
#include "platform/timers.h"

// What the fight engine asks of the screen: the result message of each fight kind, the tutorial's holds, and the
// connection road while a fight runs.

void FightView::sendFightResult(const FightResultReport& report) {
    auto& queue = MessageHanlder::bytesQueue();
    // The senders return no message, so growth of the queue is the sign that one was left waiting.
    // With 2 entries before and 3 after, the last one is the result; with no growth the handle is
    // left alone, and queue.back() is not read on a queue that may be empty.
    const size_t queuedBefore = queue.size();
    sendResultMessage(report);
    // A result keeps its message in view until it is written, so that a reconnect can take it back: the fight
    // sends it again after the login.
    if (queue.size() > queuedBefore) queuedResult_ = Handle<GBytesArray>(queue.back());
}

// The route picks the handler, and the report is joined with the ids stored by the set-up:
// curPointID, exerciseID, exercisePointID, enemySortRank, enemyID. Those must still belong to the
// fight that ended. There is no default case, so a new route sends nothing until it gets a case
// here.
void FightView::sendResultMessage(const FightResultReport& report) {
    switch (report.route) {
        case FightResultRoute::Award:
            MyHomeHandler::getInstance().sendAward(curPointID, report.result, report.stars, report.playRecordS,
                                                   report.ownDamage, report.duration);
            break;
        // A wave reports the lives and whether it was won, with no play record or duration.
        case FightResultRoute::TeamWave:
            TeamFightHandler::getInstance().sendEndOneFight(report.lifeReport, report.won);
            break;
        case FightResultRoute::Explore:
            ExploreHandler::getInstance().sendRewardFight(report.result, report.playRecordS, report.ownDamage,
                                                          report.duration);
            break;
        case FightResultRoute::WorldBoss:
            // The boss id comes from the world boss screen, not from the set-up values of this
            // one.
            BossFightHandler::getInstance().sendAWardWorldBossFight(
                WorldBossView::getInstance().bossID, report.attackAllLife, report.result, report.playRecordS,
                report.ownDamage, report.duration);
            break;
        case FightResultRoute::Purification:
            PurificationHandler::getInstance().sendWardPuriFight(report.result, report.playRecordS, report.ownDamage,
                                                                 report.duration);
            break;
        case FightResultRoute::Exercise:
            ExerciseHandler::getInstance().sendFightResult(exerciseID, exercisePointID, report.result, report.stars,
                                                           report.playRecordS, report.ownDamage, report.duration);
            break;
        case FightResultRoute::Arena:
            HighLadderHandler::getInstance().sendToPVPFightResult(enemySortRank, report.result, report.playRecordS,
                                                                  report.monsterRecordS, report.duration);
            break;
        case FightResultRoute::Training:
            // enemyID is text, while this message takes a 32-bit number, so it is parsed here; the
            // country route passes the same text on unchanged.
            HighLadderHandler::getInstance().sendTrainingFightResult(
                static_cast<int32_t>(parseInt64(enemyID)), report.result, report.ownerLife, report.playRecordS,
                report.ownDamage, report.duration);
            break;
        case FightResultRoute::Country:
            CountryFightHandler::getInstance().sendCountryFightResult(enemyID, report.result);
            break;
    }
}

// Resumes the scene only. isPauseBtn_ is left as it is and has to be cleared elsewhere before
// battlefield taps count again.
void FightView::unPauseFight() {
    Scene::getInstance().unPauseGame();
}

void FightView::endFight() {
    // An unset map index of -1 becomes 0, any other value passes through. It is copied before the
    // switch of view because a release of this screen sets curMapUrlIndex back to -1.
    FightAccountView::getInstance().curMapUrlIndex = curMapUrlIndex == -1 ? 0 : curMapUrlIndex;
    NavigateManager::getInstance().setCurrentView(&FightAccountView::getInstance(), nullptr);
}

void FightView::exitFight() {
    enterFightFlag = false;
    // Leaving a team fight sends its result through the fight manager; the other kinds send the
    // exit message. No view is changed here.
    if (duplicateModel == FightConfig::TEAM) {
        FightManager::getInstance().sendServerTeamFightResultTo();
        return;
    }
    MyHomeHandler::getInstance().sendExitFight();
}

void FightView::resetFightResultOnBreakLine() {
    // After a broken line the result is reset only while this screen is current, so a break on
    // another screen leaves the fight manager alone.
    if (isCurrentView()) FightManager::getInstance().resetFightResultOnBreakLine();
}

// Can be called at any time: both references are empty after the first call, and a second one does
// nothing.
void FightView::hideMaskDesp() {
    if (pvpBand_) pvpBand_->removeFromParent();
    if (pvpText_) pvpText_->removeFromParent();
    pvpBand_.reset();
    pvpText_.reset();
}

// ---- tutorial hooks

bool FightView::chickRole(int index) const {
    // Icons count only once loading has finished; before that, or for an index outside the bar,
    // the answer is false.
    if (!initLoadFinished || index < 0 || index >= static_cast<int>(icons.size())) return false;
    return icons[static_cast<size_t>(index)]->getEffShow();
}

// This is the place of the hero's icon in its parent's coordinates, not of the fighter on the
// battlefield.
std::optional<display::Point> FightView::getRolePos(int index) const {
    if (index < 0 || index >= static_cast<int>(icons.size())) return std::nullopt;
    const FightPlayerElement& icon = *icons[static_cast<size_t>(index)];
    return display::Point{icon.x(), icon.y()};
}

bool FightView::playSkill(display::Point point, int index) {
    std::optional<display::Point> at = getRolePos(index);
    if (!at) return false;
    // The point is shifted by 48 and 50 and then tested against an 80 by 80 box that starts at the
    // icon's position, edges excluded. For an icon at (100, 500), x must lie between 52 and 132
    // and y between 450 and 530.
    const double px = point.x + 48;
    const double py = point.y + 50;
    if (!(px > at->x && px < at->x + 80 && py > at->y && py < at->y + 80)) return false;
    const RoleList& owners = FightManager::getInstance().owners;
    // The attack is ordered directly, without selectionRule() and its checks. A hit on an icon
    // returns true even when no owner has that index.
    if (index < static_cast<int>(owners.size())) owners[static_cast<size_t>(index)]->attackActiveTarget();
    return true;
}

// ---- the connection road during a fight

int FightView::socketState() const {
    return SocketManager::getInstance().isClosed;
}

void FightView::setSocketState(int state) {
    SocketManager::getInstance().isClosed = state;
}

void FightView::pauseScene(bool paused) {
    if (paused) {
        Scene::getInstance().pauseGame();
    } else {
        Scene::getInstance().unPauseGame();
    }
}

bool FightView::tutorialRunning() const {
    return Guide::getInstance().isGuding;
}

void FightView::setGuding(bool running) {
    Guide::getInstance().isGuding = running;
}

void FightView::removeAllTop() {
    TopUI::removeAllTop();
}

void FightView::showBoard(const std::string& text, const std::string& left, std::function<void()> onLeft,
                          const std::string& right, std::function<void()> onRight) {
    Util::showCommonPopBoard2({.text = text,
                               .leftLabel = left,
                               .leftHandler = std::move(onLeft),
                               .rightLabel = right,
                               .rightHandler = std::move(onRight)});
}

void FightView::openSocket(std::function<void()> onConnect) {
    SocketManager& socket = SocketManager::getInstance();
    // One listener: a later try replaces an earlier one, so one connection sends one login.
    socket.sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
    // The listener takes itself off before it calls onConnect, so a later connection does not run
    // the same callback again.
    socket.sockeDispatcher.addEventListener(SocketManager::CONNECT, this, [this, onConnect = std::move(onConnect)] {
        cancelConnectListener();
        if (onConnect) onConnect();
    });
    const SelectServerUIView& server = SelectServerUIView::getInstance();
    // The connection starts after the listener is in place, so its CONNECT event finds someone to
    // hear it.
    socket.initSocket(server.getServerIP(), server.getServerPort());
}

// Removes by event and owner, so it needs no id and also serves when an attempt to connect is
// given up.
void FightView::cancelConnectListener() {
    SocketManager::getInstance().sockeDispatcher.removeEventListener(SocketManager::CONNECT, this);
}

void FightView::sendLogin() {
    LoginHandler::getInstance().sendLoginMessFromSelection();
}

void FightView::showLoginView() {
    BaseView* login = PlatformCore::getInstance().getLoginView();
    // Without a login view nothing is reset and the current screen stays.
    if (!login) return;
    // Signing in again builds the top bar anew: one left standing would keep the home screen from opening.
    LoginPlatformUIView::getInstance().resetForNewLogin();
    NavigateManager::getInstance().setCurrentView(login, nullptr);
}

bool FightView::shakeOn() const {
    // Read at the fight's start; before any read the file's default holds, all on.
    const std::vector<int32_t>& flags = PauseBoard::getInstance().setArr;
    // A list too short to contain the flag, an empty one included, means shaking is on. Once the
    // entry exists, only the value 1 means on.
    return flags.size() <= static_cast<size_t>(PauseBoard::FLAG_SHAKE) || flags[PauseBoard::FLAG_SHAKE] == 1;
}

// Takes back a result that is still waiting, so that sending it again does not leave two in the
// queue. If the message is gone or no longer queued, nothing is removed.
void FightView::dropQueuedResult() {
    GBytesArray* queued = queuedResult_.get();
    // Forgotten before the search, so a second call returns at once whatever this one finds.
    queuedResult_ = {};
    if (!queued) return;
    auto& queue = MessageHanlder::bytesQueue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // Compared by identity, not content: other waiting messages keep their place even if they
        // hold the same bytes.
        if (it->get() != queued) continue;
        // This reference keeps the message alive once the queue has dropped its own, so that
        // dispose() still has an object to work on.
        Ref<GBytesArray> message = *it;
        queue.erase(it);
        message->dispose();
        return;
    }
}

// There is one real timer: starting it again cancels the one before, whose callback then does not
// run.
void FightView::startRealTimer(int ms, std::function<void()> fn) {
    platform::timers::cancel(realTimer_);
    realTimer_ = platform::timers::after(ms, std::move(fn));
}

void FightView::cancelRealTimer() {
    platform::timers::cancel(realTimer_);
    // Zero stands for no timer, the value the field starts with.
    realTimer_ = 0;
}

void FightView::startReleaseTimer(int ms, std::function<void()> fn) {
    // Fired ids are dropped as new ones come, so the list stays as short as the releases of one second.
    std::erase_if(releaseTimers_, [](uint64_t id) { return !platform::timers::pending(id); });
    // Unlike the real timer, release timers run side by side, and each id is kept so that all can
    // be cancelled together.
    releaseTimers_.push_back(platform::timers::after(ms, std::move(fn)));
}

// Callbacks still pending are dropped without being run; whatever they were to release is left to
// the caller.
void FightView::cancelReleaseTimers() {
    for (uint64_t id : releaseTimers_) platform::timers::cancel(id);
    releaseTimers_.clear();
}
