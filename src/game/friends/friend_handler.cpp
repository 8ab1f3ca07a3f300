/*
 * Sends the friend module's requests and routes its replies. A request is one byte array, a 16-bit
 * command followed by its fields, sent under a single message type; a reply starts with such a
 * command too, and it picks the case that reads the rest. The cases pass what they read to the
 * friends screen, the title bar, the message board or the blacklist, which hold the state, while
 * the handler itself keeps none. Sending changes no local record, so a screen shows the result of
 * a tap only once the reply has come.
 */
#include "game/friends/friend_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "game/friends/find_friend_ui_view.h"
#include "game/friends/friend_messages.h"
#include "game/friends/friend_ui_view.h"
#include "game/friends/player_info_ui_view.h"
#include "game/friends/player_jin_tip.h"
#include "game/home/title_ui.h"

using C = CommandConfig;

FriendHandler& FriendHandler::getInstance() {
    static FriendHandler instance;
    return instance;
}

// The body must already hold the command and its fields in wire order; nothing is added to it here
// but the message type.
void FriendHandler::send(const Ref<GBytesArray>& body) {
    sendMessage(C::TYPE_FRIEND, body);
}

void FriendHandler::sendBare(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFriendCommand(*out, command);
    send(out);
}

// One string follows the command. For most callers it is a player id, for SendFind the text to
// look for.
void FriendHandler::sendText(int32_t command, const std::string& text) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFriendText(*out, command, text);
    send(out);
}

void FriendHandler::SendOpenFriend() {
    sendBare(C::FRIEND_VIEW);
}
void FriendHandler::sendRecommendFriend() {
    sendBare(C::RECOMMEND_FRIEND);
}
void FriendHandler::SendFind(const std::string& text) {
    sendText(C::FRIEND_SEARCH_VIEW, text);
}
// The same command travels with one string here and with two in SendInvite, id first.
void FriendHandler::sendInviteFriend(const std::string& id) {
    sendText(C::FRIEND_SEND, id);
}
void FriendHandler::SendInvite(const std::string& id, const std::string& name) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFriendTexts(*out, C::FRIEND_SEND, id, name);
    send(out);
}
void FriendHandler::SendOKInvite(const std::string& id) {
    sendText(C::FRIEND_SEND_ACCEPT, id);
}
void FriendHandler::SendDel(const std::string& id) {
    sendText(C::FRIEND_DEL, id);
}
void FriendHandler::sendEnergyToFriend(const std::string& id) {
    sendText(C::FRIEND_SEND_ENERGY, id);
}
void FriendHandler::SendGet(const std::string& id) {
    sendText(C::FRIEND_ACCEPT_ENERGY, id);
}
void FriendHandler::sendRefuseInvite(const std::string& id) {
    sendText(C::FRIEND_REFUSE, id);
}
void FriendHandler::sendChangeRecommendFriend() {
    sendBare(C::CHANGE_RECOMMEND_FRIEND);
}
void FriendHandler::acceptRobotEnergy() {
    sendBare(C::FRIEND_SPE_EGY_ACCEPT);
}
void FriendHandler::argeeRobotBeFriend() {
    sendBare(C::FRIEND_SPE_FRIEND_ACCEPT);
}
void FriendHandler::SendPlayerInfoLiu(const std::string& ownerId, const std::string& text) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFriendTexts(*out, C::PLAYER_NOTE_WRITE, ownerId, text);
    send(out);
}
// The index goes out before the id. The reply names the note by its index alone.
void FriendHandler::SendPlayerDelLiu(int32_t index, const std::string& id) {
    Ref<GBytesArray> out = takeBytesArray();
    writeNoteDelete(*out, index, id);
    send(out);
}
void FriendHandler::SendPlayerJin() {
    sendBare(C::PLAYER_NOTE_BLACK_VIEW);
}
void FriendHandler::SendInPlayerJin(const std::string& id, const std::string& name) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFriendTexts(*out, C::PLAYER_NOTE_BLACK_ADD, id, name);
    send(out);
}
void FriendHandler::SendDelPlayerJin(const std::string& id) {
    sendText(C::PLAYER_NOTE_BLACK_DEL, id);
}

// The leading short selects the case, and each case has to read its fields in the order they were
// written, because nothing in the stream marks them.
void FriendHandler::receiveMessage(GBytesArray& in) {
    FriendUIView& view = FriendUIView::getInstance();
    NavigateManager& nav = NavigateManager::getInstance();
    switch (in.readShort()) {
        case C::FRIEND_VIEW: {
            // The records are replaced before the screen is opened or redrawn, since both draw
            // from them.
            view.applyFriendList(readFriendList(in));
            // From another screen the reply opens this one and passes the current view on as the
            // previous one. If the friends screen is already current, only its tab is redrawn.
            if (nav.getCurrentView() != &view) {
                nav.setCurrentView(&view, nav.getCurrentView());
            } else {
                view.updateFriendView();
            }
            break;
        }
        case C::FRIEND_SEARCH_VIEW: {
            std::vector<PlayerEntry> found = readPlayerList(in);
            view.data.findSize = static_cast<int32_t>(found.size());
            applyInPlace(view.data.findArr, std::move(found));
            for (const Ref<PlayerEntry>& p : view.data.findArr) p->sendRequest = 0;
            // Two screens can show a search: the friends screen reacts only with its search tab
            // open, while the find screen is told in either case.
            view.showSearchView();
            FindFriendUIView::getInstance().showResults();
            break;
        }
        case C::FRIEND_SEND:
            view.updateSendFriend(readText(in));
            break;
        case C::FRIEND_SEND_ACCEPT:
            // The rest of the reply is not read. A new list request brings the invitations and
            // friends together, and its reply opens the friends screen if another one is current
            // by then.
            SendOpenFriend();
            break;
        case C::FRIEND_DEL:
            view.deleteFriend(readText(in));
            break;
        case C::FRIEND_SEND_ENERGY:
            view.updateFriendSendState(readText(in));
            break;
        case C::FRIEND_ACCEPT_ENERGY: {
            const EnergyAccepted accepted = readEnergyAccepted(in);
            // The count is the new total of accepted gifts, not an increase.
            view.receiveEnergyUpdateView(accepted.id, accepted.count);
            break;
        }
        case C::FRIEND_REFUSE:
            view.deleteRefuseFriend(readText(in));
            break;
        case C::RECOMMEND_FRIEND: {
            std::vector<PlayerEntry> group = readPlayerList(in);
            RecommendGroup& recommend = view.recommend();
            recommend.len = static_cast<int32_t>(group.size());
            applyInPlace(recommend.player, std::move(group));
            for (const Ref<PlayerEntry>& p : recommend.player) p->sendRequest = 0;
            view.changeOneGroupRecommendFriend();
            break;
        }
        // 10 and 13 coming in are always the message board's.
        case C::PLAYER_NOTE_VIEW: {
            playerInfoUIView::getInstance().receiveBoard(readNoteBoard(in));
            break;
        }
        case C::FRIEND_TIP: {
            // Two separate statements fix the order, requests first and gifts second, and both
            // counts are stored before the dot is refreshed.
            const int32_t requests = in.readInt();
            const int32_t gifts = in.readInt();
            TitleUI& bar = TitleUI::getInstance();
            bar.data.friendRequestNum = requests;
            bar.data.canGetApNum = gifts;
            bar.setSocialTipNum();
            break;
        }
        case C::PLAYER_NOTE_WRITE: {
            BoardNote note = readNewNote(in);
            playerInfoUIView& board = playerInfoUIView::getInstance();
            // A new note goes to the front of the list, ahead of those already there.
            board.data.LiuMianArr.insert(board.data.LiuMianArr.begin(), std::move(note));
            board.updataInfoData();
            break;
        }
        case C::PLAYER_NOTE_DEL: {
            const int32_t index = in.readInt();
            playerInfoUIView& board = playerInfoUIView::getInstance();
            // Matches the note's own index, not its place in the list: with notes 4, 7 and 9, a
            // reply of 7 leaves 4 and 9. An unknown index removes nothing.
            std::erase_if(board.data.LiuMianArr, [index](const BoardNote& n) { return n.index == index; });
            board.updataInfoData();
            break;
        }
        case C::PLAYER_NOTE_BLACK_VIEW: {
            playerJinTip::getInstance().receiveList(readBlacklist(in));
            break;
        }
        case C::PLAYER_NOTE_BLACK_DEL:
            playerJinTip::getInstance().updataHandler(readText(in));
            break;
        default:
            break;
    }
    // Reached after known and unknown commands alike, because the cases leave by break; a return
    // inside one would skip the hiding.
    SendNetLoadingUI::getInstance().hide();
}
