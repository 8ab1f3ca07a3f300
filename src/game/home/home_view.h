#pragma once
// The home screen: the line-up standing on the camp background and chattering now and then, the exploration and
// purification entries drawn locked or open, and the top row of optional buttons (online award, seven-day plan,
// phone binding). home_view.cpp builds and releases it; home_view_chatter.cpp holds the speech bubble.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "framework/resources/load_file.h"
#include "framework/screens/base_view.h"
#include "platform/timers.h"

class GBitmap;
class GBitmapSimpleButton;
class BehaviorRole;
class GFrameClip;
class GSprite;
class GTextField;
class LoadFilesGroup;
class GetAward;
class OpenSpecially;

// What one showing of the home builds beside its scope; the release starts the next from a fresh record.
struct HomeShowing {
    std::vector<Ref<BehaviorRole>> owners;
    std::vector<Ref<GBitmap>> owners_shadow;
    std::vector<Ref<GFrameClip>> fireEff;
    std::vector<Ref<GFrameClip>> centerEff;
    Ref<GBitmapSimpleButton> bindPhoneBtn;
    Ref<GBitmap> talkBg;
    int cdT = 0;
    int random = 0;
    Ref<LoadFilesGroup> group_;
    std::vector<Ref<GBitmap>> lvNum, lvNum1;
    Ref<GTextField> heroTalk;
};

class HomeView : public BaseView, private HomeShowing {
  public:
    static HomeView& getInstance();
    // Closes the current screen straight onto home, whatever lay under it.
    static void closeToHome();

    static constexpr int MAX_FIGURES = 4;
    // The figures' feet, by line-up index, left to right in one row.
    static constexpr std::array<display::Point, MAX_FIGURES> OWNER_POS = {
        display::Point{140, 385}, display::Point{300, 385}, display::Point{460, 385}, display::Point{620, 385}};
    // The five fire loops: two in the upper part, either side of the camp, three in the middle band. None stands in
    // or under the top row, where a button comes and goes (award, seven-day, binding): a flame there shows alone
    // whenever its button is absent, or half hidden behind it.
    static constexpr std::array<display::Point, 5> EFF_POS = {display::Point{395, 260}, display::Point{565, 260},
                                                              display::Point{220, 480}, display::Point{480, 500},
                                                              display::Point{740, 480}};
    // Chatter: a tick every 450 counted frames, 180 ticks a cycle; the bubble stays 1000 ms.
    static constexpr int TALK_FRAMES = 450, TALK_CYCLE = 180, TALK_SHOW_MS = 1000;

    // The chatter table's rows, replaced at every build; the text of the last lookup that matched.
    static inline std::vector<std::map<std::string, std::string>> ROLE_IMG_CONFIG;
    static inline std::string roleTalk;

    // The heroes' chatter counts only while this is true; boards that cover home clear it and set it again.
    bool isMoving = true;
    // Members of the screen itself, so that a member pointer to them names HomeView; the release forgets them.
    Ref<GBitmapSimpleButton> exploreBtn;
    Ref<GBitmapSimpleButton> clearBtn;

    void toInit() override;
    void update() override;
    void showOverHandler() override;

    void showGetAward(bool show);
    void showOpenSpecially(bool show);
    void setNewTaskRed();
    void setExplorerRedBall();
    // The phone binding succeeded: it is offered no more.
    void hideBindBtn();
    // The line of the chatter table for a hero code, or the text of the last lookup that matched.
    std::string getOffsetByTalk(int32_t id, int line);
    // One chatter tick; the line a tick says: 1, 2, or 0 for silence.
    void run(int tick);
    static int lineOfTick(int tick);
    bool guideFinOK() const { return initLoadFinished; }
    bool guideOne();
    bool guideExplore();
    // An empty operation the screen offers; nothing calls it.
    void openAttribute() {}

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    int figureCount() const { return static_cast<int>(owners.size()); }
    display::Node* figure(int index) const;
    void loadComHandler(const Ref<LoadFile>& result);
    void build();
    Ref<GTexture> picture(const std::string& url, const std::string& atlas = "") const;
    void buildEntry(Ref<GBitmapSimpleButton>& btn, int32_t code, const std::string& picture, double x, int effect);
    void buildFigures();
    void buildBindButton();
    void heroHandler(int index);
    void tapEntry(int32_t code);
    void setTalk(int index, int line);
    void removeTalk();

    Ref<GetAward> getAward;
    Ref<OpenSpecially> openSpecially;
    platform::TimerId ltimeb = 0;
};
