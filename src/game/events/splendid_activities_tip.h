#pragma once
// The promotions panel and the fund tabs: the dots and switches that the post-login state copies to them.
#include <string>

#include "game/events/action_messages.h"
#include "platform/log.h"

class SplendidActivitiesTip {
  public:
    static SplendidActivitiesTip& getInstance();
    // Opens the events board.
    void init() { notBuiltYet("game/events"); }
    bool ER_isRed = false;
    bool AF_isRed = false;  // either fund dot
    bool CR_isRed = false;
    bool showRecharge = false;
    std::string showDouble;
    // Sets or removes the dots of the tabs from the flags.
    void showRed();
};

class AllFund {
  public:
    static AllFund& getInstance();
    bool isRed1 = false;
    bool isRed2 = false;
    // The personal and the all-server fund pages, each replaced by its reply.
    FundPage typeObj0;
    FundPage typeObj1;
    // Redraws the page shown from its record.
    void setContainer();
    // After a purchase: the buy button goes and the buyer count shows one higher.
    void updateBuy();
    // After a claim: asks again for the page shown.
    void setSend();
    // Redraws the dots of the two pages.
    void setRed();
};
