#include "game/events/splendid_activities_tip.h"

#include "platform/log.h"

SplendidActivitiesTip& SplendidActivitiesTip::getInstance() {
    static SplendidActivitiesTip instance;
    return instance;
}

void SplendidActivitiesTip::showRed() {
    notBuiltYet("game/events");
}

AllFund& AllFund::getInstance() {
    static AllFund instance;
    return instance;
}

void AllFund::setContainer() {
    notBuiltYet("game/events");
}

void AllFund::updateBuy() {
    notBuiltYet("game/events");
}

void AllFund::setSend() {
    notBuiltYet("game/events");
}

void AllFund::setRed() {
    notBuiltYet("game/events");
}
