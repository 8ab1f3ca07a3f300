#include "game/events/splendid_activities_tip.h"

SplendidActivitiesTip& SplendidActivitiesTip::getInstance() {
    static SplendidActivitiesTip instance;
    return instance;
}

AllFund& AllFund::getInstance() {
    static AllFund instance;
    return instance;
}
