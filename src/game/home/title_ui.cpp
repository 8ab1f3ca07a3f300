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

void TitleUI::setWebShopRedBall() {
    notBuiltYet("home");
}

void TitleUI::setAnnounceNum() {
    notBuiltYet("home");
}

void TitleUI::setVipTipNum() {
    notBuiltYet("home");
}

void TitleUI::setHightLadderNum() {
    notBuiltYet("home");
}

void TitleUI::setCountryRed() {
    notBuiltYet("home");
}

void TitleUI::showType(int32_t) {
    notBuiltYet("home");
}

void TitleUI::updateAllInfo() {
    notBuiltYet("home");
}

void TitleUI::dealModelOpen() {
    notBuiltYet("home");
}

void TitleUI::setFightWorldMapRewardState(bool) {
    notBuiltYet("home");
}
