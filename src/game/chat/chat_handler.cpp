/*
 * Sends the chat module's requests and routes its incoming messages to the screens that show them.
 * A request takes a byte array, has a writer from chat_messages fill it, and goes out under the
 * chat type. Replies and pushes all arrive in receiveMessage, which reads the command and passes
 * the decoded record on. The chat screen is opened here, by the reply to sendFreeCount and not by
 * the request.
 */
#include "game/chat/chat_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "game/campaign/team_fight_handler.h"
#include "game/chat/chat_friend_tip.h"
#include "game/chat/chat_messages.h"
#include "game/chat/chat_view.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

using C = CommandConfig;

ChatHandler& ChatHandler::getInstance() {
    static ChatHandler instance;
    return instance;
}

void ChatHandler::send(const Ref<GBytesArray>& body) {
    sendMessage(C::TYPE_CHAT, body);
}

void ChatHandler::sendFreeCount() {
    Ref<GBytesArray> out = takeBytesArray();
    writeChatCommand(*out, C::CMD_VIEW_CHAT);
    send(out);
}

void ChatHandler::sendChatMessage(int32_t channel, const std::string& text, const std::string& toId) {
    Ref<GBytesArray> out = takeBytesArray();
    writeChatMessage(*out, channel, text, toId);
    send(out);
}

void ChatHandler::sendChatFriendMessage(const std::string& id) {
    Ref<GBytesArray> out = takeBytesArray();
    writeFindFriend(*out, id);
    send(out);
}

void ChatHandler::sendViewPrivateChat() {
    Ref<GBytesArray> out = takeBytesArray();
    writeChatCommand(*out, C::CMD_VIEW_PERSONAL_CHAT);
    send(out);
}

// Stores the flag only; the push case below redraws the tip number itself after calling this.
void ChatHandler::getChatRedPointState(bool waiting) {
    ChatView::getInstance().data.isExistPrivate = waiting;
}

// The leading short picks the case, and each case must read its fields in wire order. Cases that
// break reach the hide() at the end, which takes the loading indicator down, even for an unknown
// command.
void ChatHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case C::CMD_VIEW_CHAT: {
            const ChatCounts counts = readChatCounts(in);
            ChatView& view = ChatView::getInstance();
            view.receiveLabaCount(counts);
            NavigateManager& nav = NavigateManager::getInstance();
            // With the chat screen already current, the reply only refreshes its counters;
            // otherwise the screen is opened in place of the current one.
            if (nav.getCurrentView() != &view) nav.setCurrentView(&view, nav.getCurrentView());
            break;
        }
        case C::CMD_CHAT: {
            const int32_t channel = in.readByte();
            // Team lines leave before the chat switch is tested, so switching chat off does not
            // stop them. The handler receives the message with everything after the channel byte
            // still unread.
            if (channel == chat_channel::TEAM) {
                TeamFightHandler::getInstance().reciveTeamChat(in);
                break;
            }
            // With chat switched off a line is dropped unread, for good.
            if (!OptionsTips::selectChat) break;
            const ChatLine line = readChatLine(in, channel);
            if (channel == chat_channel::WORLD || channel == chat_channel::PRIVATE) {
                // The view counts tabs from 0, so wire channel 1 goes to tab 0 and channel 2 to
                // tab 1. A line of another channel is read and then dropped.
                ChatView::getInstance().receiveInfo(line, channel - 1);
            }
            break;
        }
        case C::CMD_CLEAR_CHAT: {
            const std::string id = sanitizeUtf8(in.readUTF());
            ChatView::getInstance().deleteOnePlayerChatContent(id);
            break;
        }
        case C::CMD_FIND_FRIEND: {
            const PlayerCard card = readPlayerCard(in);
            ChatFriendTip::getInstance().initData(card);
            break;
        }
        case C::CMD_PERSONAL_RED_POINT:
            getChatRedPointState(in.readBoolean());
            TitleUI::getInstance().setChatTipNum();
            break;
        case C::CMD_ANOUNCEMENT:
            SystemAnouncement::getInstance().addOneMessage(sanitizeUtf8(in.readUTF()));
            // A notice returns instead of breaking, so it leaves the loading indicator of a
            // pending request standing.
            return;
        case C::CMD_CENTERINFO:
            SystemPrompt::getInstance().addOneMessage(sanitizeUtf8(in.readUTF()), 1, false);
            return;
        default:
            break;
    }
    SendNetLoadingUI::getInstance().hide();
}
