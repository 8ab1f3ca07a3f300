#pragma once
// The achievement screen: personal achievements (module 8) on one tab, all-server ones (module 20) on the other, a
// red ball on the hidden tab when it has something to collect, and a strip at the left edge with the rankings button.
// Its lists live on the singleton for the whole run; each opening asks for both again.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "game/ranking/ranking_messages.h"
#include "game/tasks/task_messages.h"

class GBitmapTabButton;
class ScaleClickAnimation;
class GSprite;
class ScrollController;
class PersonAchElement;

struct AchievementCounts {
    int32_t personAchieveCount = 0;
    int32_t allServerAchieveCount = 0;
};

// What one showing of the screen builds; the release starts the next from a fresh record.
struct AchievementShowing {
    Ref<GBitmap> closeBtn_, rankBtn_, ball_, panel_;
    Ref<GBitmapTabButton> tabs_;
    Ref<ScaleClickAnimation> rankPulse_;  // the rankings button's press animation
    Ref<display::Container> strip_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    bool firstShow_ = true;
    int stripFrames_ = -1;  // frames of the strip's slide so far; -1 before it starts
};

class AchievementUI : public BaseView, private AchievementShowing {
  public:
    static constexpr int TYPE_PERSON = 0, TYPE_ALLSERVER = 1;
    static constexpr int TYPE_AWARD_MATERIAL = 1, TYPE_AWARD_PET = 2, TYPE_AWARD_GOLD = 3, TYPE_AWARD_DIAMOND = 4,
                         TYPE_AWARD_POWER = 5, TYPE_AWARD_EXP = 6;
    static constexpr double LIST_W = 630, LIST_H = 500, ROW_PITCH = 112, STRIP_W = 124;
    static const std::string ATLAS;
    // The pictures the personal rows use; the screen loads them before it builds any row.
    static const std::vector<std::string>& rowPictures();

    static AchievementUI& getInstance();
    // Makes the achievements current, with the view to go back to.
    void open(BaseView* current);

    AchievementCounts data;
    // The personal achievements, finished ones first; the personal tab redraws when it is shown.
    std::vector<Achievement> PlayerAim;
    // The all-server achievements in screen order.
    std::vector<AllServerAim> ServerAim;
    int curTabIndex = TYPE_PERSON;
    // Whether the screen has slid in; claim replies change nothing before that.
    bool shown = false;

    void setPlayerAim(std::vector<Achievement> list);
    // The all-server list came: the shown rows act by index, so a shown all-server page is drawn again.
    void setServerAim(std::vector<AllServerAim> list);
    // A claim reply: kind 1 the finisher's award, kind 2 the worship award.
    void modifyAllServerInfor(int32_t id, int kind);
    void loadCurTab();
    void clickTabHandler(int32_t index);
    // A tap on the all-server row at that index.
    void tapServerRow(size_t index);
    void tapRankings();
    void tapClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    display::Node* tab(int index) const;
    void build();
    void disposePage();
    void drawServerPage();
    void firstShow();

    ScreenPictures pictures_;
    std::vector<Ref<PersonAchElement>> personRows_;
    std::vector<Ref<GBitmap>> serverRows_;
    size_t rowCount_ = 0;
    bool serverAimReceived_ = false;
};
