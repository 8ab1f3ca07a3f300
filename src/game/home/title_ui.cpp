#include "game/home/title_ui.h"

#include "platform/log.h"

TitleUI& TitleUI::getInstance() {
    static TitleUI instance;
    return instance;
}

void TitleUI::updateData() {
    notBuiltYet("home");
}

void TitleUI::dispose() {
    notBuiltYet("home");
}
