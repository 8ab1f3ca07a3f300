#include "game/home/title_ui.h"

#include "platform/log.h"

void TitleUI::init() {
    notBuiltYet("home");
}

void TitleUI::dispose() {
    notBuiltYet("home");
}

void TitleUI::restore() {
    notBuiltYet("home");
}
