#pragma once
// A new player's journey: from empty storage through the agreement and the server selection into the scripted
// first fight, with taps inside the tutorial's frames as the player makes them.
#include <string>

#include "framework/screens/navigate_manager.h"
#include "game/fight/screen/talk_ui.h"
#include "game/login/proto_tip.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_record.h"
#include "platform/native/native_services.h"
#include "support/journey.h"

class TutorialJourney : public Journey {
  protected:
    static Guide& guide() { return Guide::getInstance(); }
    static bool current(const BaseView& view) { return NavigateManager::getInstance().getCurrentView() == &view; }

    // The first start of the account `new`, up to the introductory fight's screen.
    void enterAsNewPlayer(int width = 960) {
        platform::native::kit().account = "new";
        JourneyStart how;
        how.width = width;
        start(how);
        until([&] { return shows("同意"); }, "the agreement board");
        frames(20);
        for (int page = 0; page < ProtoTip::getInstance().pageMax; ++page) {
            tapText("▶");
            frames(2);
        }
        tapText("同意");
        until([&] { return shows("确定"); }, "the bulletin");
        frames(20);
        tapText("确定");
        frames(20);
        tapText("进入游戏");
    }

    void untilStep(int step, const std::string& what, int maxFrames = 1200) {
        until([&] { return guide().guideID == step; }, what, maxFrames);
    }
    // Waits for the dialogue board and taps its text away, page by page.
    void readTalk(const std::string& firstWords, int pages = 1) {
        TalkUI& talk = TalkUI::getInstance();
        until([&] { return talk.initLoadFinished && shows(firstWords); }, "the dialogue \"" + firstWords + "\"");
        for (int page = 0; page < pages; ++page) {
            waitMs(350);
            const std::string line = talk.shownPages().talk[static_cast<size_t>(talk.pageIndex)].desp;
            tapText(line);
            frames(2);
        }
        until([&] { return talk.initState == BasePopBoard::NO_INIT; }, "the dialogue closes");
    }
    // A tap at the middle of the framed rectangle.
    void tapFrame() {
        const display::Rect r = guide().targetRect;
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    const GuideRecord* recordOf(int id) const {
        const GuideRecord* found = nullptr;
        for (const Ref<GuideRecord>& r : Guide::getInstance().guideRecords)
            if (r->tutorial_id == id) found = r.get();
        return found;
    }
};
