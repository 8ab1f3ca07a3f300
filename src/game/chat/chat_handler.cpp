#include "game/chat/chat_handler.h"

#include "platform/log.h"

ChatView& ChatView::getInstance() {
    static ChatView instance;
    return instance;
}

void ChatView::disposeData() {
    notBuiltYet("game/chat");
}

ChatHandler& ChatHandler::getInstance() {
    static ChatHandler instance;
    return instance;
}
