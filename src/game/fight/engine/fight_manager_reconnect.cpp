// Connection loss during a fight: the fight stops behind a board; the player signs in again or reconnects.
#include "framework/net/socket_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/timer_back.h"

void FightManager::closeSocketTip() {
    if (!host) return;
    guding_ = true;
    host->setGuding(true);
    host->pauseScene(true);
    host->removeAllTop();
    host->showBoard(
        "       网络已经中断", "重新登陆", [this] { reSignIn(); }, "尝试重连", [this] { tryToReconnect(); });
}

void FightManager::reSignIn() {
    if (!host) return;
    // The pending check and the connect listener would reopen the board over the login screen or send a login.
    host->cancelRealTimer();
    host->cancelConnectListener();
    guding_ = false;
    host->setGuding(false);
    host->pauseScene(false);
    host->showLoginView();
}

void FightManager::tryToReconnect() {
    if (!host) return;
    if (host->socketState() == SocketManager::NET_CLOSED) {
        // A final result still waiting would go out with the old connection's queue and again after the login.
        resultTimer_->stop();
        resultPending_ = false;
        // A report still queued is taken back too: it would reach the new connection before the login.
        resendWaveReport_ = resendWaveReport_ || waveReportUnanswered_;
        host->dropQueuedResult();
        host->startRealTimer(3000, [this] { ableReconnect(); });
        host->setSocketState(SocketManager::NET_CONNECTING);
        host->openSocket([this] { host->sendLogin(); });
    }
    int s = host->socketState();
    if (s == SocketManager::NET_CONNECTED || s == SocketManager::NET_VALIDE) {
        guding_ = false;
        host->setGuding(false);
        host->pauseScene(false);
    } else if (s == SocketManager::NET_CONNECTING) {
        guding_ = true;
        host->setGuding(true);
        host->pauseScene(true);
        host->showBoard(
            "     网络连接中...请稍等", "重新登陆", [this] { reSignIn(); }, "", nullptr);
    }
}

void FightManager::ableReconnect() {
    if (!host) return;
    int s = host->socketState();
    if (s == SocketManager::NET_CONNECTED || s == SocketManager::NET_VALIDE) {
        guding_ = false;
        host->setGuding(false);
        host->pauseScene(false);
        host->removeAllTop();
    } else if (s == SocketManager::NET_CLOSED) {
        closeSocketTip();
    } else if (s == SocketManager::NET_CONNECTING) {
        host->setSocketState(SocketManager::NET_CLOSED);
        closeSocketTip();
    }
}
