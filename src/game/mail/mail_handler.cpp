#include "game/mail/mail_handler.h"

MailHandler& MailHandler::getInstance() {
    static MailHandler instance;
    return instance;
}
