/*
 * Sends the mail requests and takes in the mail module's messages. A request is written into an
 * array from takeBytesArray, command first, and goes out through send under TYPE_MAIL. On the way
 * in, receiveMessage switches on the leading command: a list goes into the store that MailTip owns
 * and then opens or redraws that board, while a state byte is stored and passed on to the top bar.
 */
#include "game/mail/mail_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/mail/mail_messages.h"
#include "game/mail/mail_tip.h"

MailHandler& MailHandler::getInstance() {
    static MailHandler instance;
    return instance;
}

void MailHandler::send(const Ref<GBytesArray>& body) {
    sendMessage(CommandConfig::TYPE_MAIL, body);
}

void MailHandler::sendOpenMail() {
    Ref<GBytesArray> out = takeBytesArray();
    writeMailRequest(*out, CommandConfig::CMD_MAILLIST);
    send(out);
}

void MailHandler::sendGetAllMail() {
    Ref<GBytesArray> out = takeBytesArray();
    writeMailRequest(*out, CommandConfig::CMD_GET_ALL);
    send(out);
}

void MailHandler::sendGetMail(const std::string& id) {
    Ref<GBytesArray> out = takeBytesArray();
    writeMailIdRequest(*out, CommandConfig::CMD_GET_MAIL, id);
    send(out);
}

void MailHandler::sendViewed(const std::string& id) {
    Ref<GBytesArray> out = takeBytesArray();
    writeMailIdRequest(*out, CommandConfig::CMD_MAIL_VIEW, id);
    send(out);
}

void MailHandler::ReciveMailStateData(int32_t state) {
    MailTip& board = MailTip::getInstance();
    board.store().mailState = state;
    board.dealMailState(state);
}

void MailHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::CMD_MAILLIST: {
            MailStore& store = MailTip::getInstance().store();
            readMailList(in, store.arr);
            store.size = static_cast<int32_t>(store.arr.size());
            MailTip& board = MailTip::getInstance();
            // A board already on its way or open must not be initialised again; updateMailContent
            // itself waits if the opening is still running.
            if (board.initState != BasePopBoard::NO_INIT) {
                board.updateMailContent();
            } else {
                board.init();
            }
            break;
        }
        case CommandConfig::S_MAIL_NEW_MAIL:
            ReciveMailStateData(in.readByte());
            break;
        default:
            break;
    }
    // Reached for unknown commands too, so the waiting overlay goes away whatever the reply was.
    SendNetLoadingUI::getInstance().hide();
}
