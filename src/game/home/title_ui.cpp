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

void TitleUI::restore() {
    notBuiltYet("home");
}

OptionsTips& OptionsTips::getInstance() {
    static OptionsTips instance;
    return instance;
}

void OptionsTips::dispose() {
    notBuiltYet("home");
}
