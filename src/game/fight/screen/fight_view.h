#pragma once
// The one screen on which every fight runs: the fight-kind flags and header values of the current fight, the HUD
// built from one texture, the hero bar, the controls, and the host the battle controller calls back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "framework/resources/load_file.h"
#include "framework/screens/base_view.h"
#include "game/fight/engine/fight_host.h"
#include "game/fight/screen/fight_setup.h"
#include "game/fight/screen/talk_record.h"

class FightPlayerElement;
class GBitmap;
class GBytesArray;
class GBitmapTextField;
class PressButton;
class GTexture;
class IntelligentRole;
class LoadFile;
class LoadFilesGroup;
namespace display {
class Image;
class Quad;
class TextField;
struct TouchEvent;
}  // namespace display

// What one fight of the screen builds and holds, at the values the release leaves. The release disposes the nodes,
// then starts the next fight from a fresh record by one assignment.
struct FightRound {
    int curMapUrlIndex = -1;
    std::optional<TalkRecord> talkRecord1;
    std::optional<TalkRecord> talkRecord2;
    // The pause board holds it while it is open and for 500 ms after; isPauseBtn() reads it.
    bool isPauseBtn_ = false;
    bool isGuide = false;
    int chestNum = 0;

    Ref<GTexture> uiTexture;
    std::vector<Ref<GTexture>> bgTextures;
    std::string readyEffectSheet;  // index 4 of the shared textures: a sheet, not a texture
    Ref<GBitmapTextField> chestTxt;
    Ref<PressButton> pauseBtn;
    Ref<PressButton> autoFightBtn;
    Ref<PressButton> handFightBtn;
    std::vector<Ref<FightPlayerElement>> icons;

    // The screen's own.
    bool pveHandFightState = true;
    std::string pvpMaskText;
    // A dialogue of this fight is open (the fight's own dialogue board, not the tutorial's).
    bool fightTalk_ = false;
    Ref<LoadFilesGroup> group_;
    std::vector<Ref<display::Node>> hud_;  // everything on the layers that the release takes away
    Ref<display::Quad> pvpBand_;
    Ref<display::Node> pvpText_;
    std::vector<Ref<display::Node>> waveDigits_;
    std::vector<Ref<display::Node>> timerDigits_;
    std::vector<std::pair<display::Node*, uint64_t>> listeners_;
};

class FightView : public BaseView, public FightHost, private FightRound {
  public:
    static constexpr int EFFECT_ID_0 = 200;
    static constexpr int EFFECT_ID_1 = 304;
    static constexpr int SUMMON_EFFECTID = 36;
    static constexpr int READY_EFFECT_ID = 244;
    static constexpr std::array<display::Rect, 4> PLAYER_ICON_REGION{
        display::Rect{0, 0, 124, 124}, display::Rect{248, 0, 124, 124}, display::Rect{0, 124, 124, 124},
        display::Rect{248, 124, 124, 124}};
    static constexpr int UI_TEXTURE_W = 512;
    static constexpr int UI_TEXTURE_H = 2048;
    // The HUD images cut from uiTexture, by the rectangle each was copied to.
    static constexpr display::Rect TIMER_DIGITS{0, 609, 204, 24};
    static constexpr display::Rect WAVE_DIGITS{0, 634, 187, 25};
    static constexpr display::Rect PAUSE_FACES{0, 446, 100, 50};
    static constexpr display::Rect AUTO_FACE{400, 517, 100, 50};
    static constexpr display::Rect HAND_FACE{400, 569, 100, 50};
    static constexpr display::Rect DEAD_MARK{320, 1035, 90, 90};
    static constexpr display::Rect CD_COVER{411, 1125, 100, 100};
    static constexpr display::Rect SILENCE_MARK{102, 440, 36, 35};
    static constexpr display::Rect HOLD_MARK{142, 441, 25, 24};
    static constexpr display::Rect OWN_LIFE_BAR{322, 513, 50, 4};
    static constexpr display::Rect OTHER_LIFE_BAR{322, 517, 50, 4};
    static constexpr display::Rect RED_LIFE_BAR{322, 521, 50, 4};
    static constexpr display::Rect LIFE_BAR_BG{322, 525, 52, 6};

    static FightView& getInstance();

    // A set-up's values (the side kind and fight kind live in FightHost); begin writes them. These stay from fight
    // to fight; those of FightRound go back to their first values when the screen is released.
    int curPointID = 0;
    using FightRound::curMapUrlIndex;
    using FightRound::talkRecord1;
    using FightRound::talkRecord2;
    std::string enemyID;
    int enemySortRank = -1;
    bool pvpEnemyFType = true;
    int exerciseID = 0;
    int exercisePointID = 0;
    using FightRound::isGuide;
    using FightRound::isPauseBtn_;
    bool guideStop = false;
    bool initedGridPos = false;
    using FightRound::chestNum;

    using FightRound::autoFightBtn;
    using FightRound::bgTextures;
    using FightRound::chestTxt;
    using FightRound::handFightBtn;
    using FightRound::icons;
    using FightRound::pauseBtn;
    using FightRound::readyEffectSheet;
    using FightRound::uiTexture;

    static inline std::vector<int32_t> allCountsRoleResIDs;
    static inline std::vector<int32_t> allCountsSkillResIDs;

    // Opening. Every fight kind's set-up comes through begin: its values written, then the screen made current.
    void begin(const FightSetup& setup);
    // The values alone, for the introductory fight, whose loading screen opens the fight when it has fetched it.
    void setUp(const FightSetup& setup);
    // A later wave of a team fight, for the running screen: its counters and limits, no new kind or map.
    void takeWave(const FightSetup& wave);
    void toInit() override;
    void loadFightNeedSource(const Ref<LoadFilesGroup>& group, const LoadHandler& handler);
    void addLoadFightImg(const Ref<LoadFilesGroup>& group, const LoadHandler& handler);
    void loadComHandler(const Ref<LoadFile>& result);
    // The same files as plain urls (an atlas part as its atlas), for the loading screens that fetch them ahead.
    std::vector<std::string> hudFileUrls();
    std::vector<std::string> needFileUrls();
    // The PVP set-ups name the band's text before they open the screen.
    void showMaskDesp(const std::string& text) { pvpMaskText = text; }
    void hideMaskDesp();

    // Running.
    bool isUpdate() override { return true; }
    void update() override;
    void activeFight();
    void deactiveFight();
    bool getPveHandFightState() const { return pveHandFightState; }
    void changeAutoFight(bool manual);
    void setDieShow(IntelligentRole& fighter) override;
    void setForbiddenSkillState(bool state, IntelligentRole& fighter) override;
    // The hero bar draws nothing for the selected hero's skill state and remaining uses.
    void setCurSelSkillState(bool, IntelligentRole&) override {}
    void addChestCount() override;
    void setActiveSkillCountsShow(IntelligentRole&) {}
    bool getCurCountIsMax() const { return curFCounts == allFCounts; }
    bool getCurCountIsMaxBefore() const { return curFCounts == allFCounts - 1; }
    void unPauseFight();
    void endFight();
    void exitFight();
    void resetFightResultOnBreakLine();
    void onPauseBtn();
    void onAutoBtn();
    void onIconTap(int index);
    void onBattlefieldTap(display::Point layerPoint);

    // Tutorial hooks.
    bool guideFinOK() const { return initLoadFinished; }
    bool chickRole(int index) const;
    std::optional<display::Point> getRolePos(int index) const;
    bool playSkill(display::Point point, int index);
    void SelectRole(int index);

    // FightHost
    bool isCurrentView() const override;
    Ref<GTexture> bgTexture(int index) const override;
    Ref<GTexture> lifeBarTexture(int region) const override;
    Ref<GTexture> hudTexture() const override { return uiTexture; }
    bool isPauseBtn() const override { return isPauseBtn_; }
    IntelligentRole* getCurSelectRole() const override;
    void setSelectPlay(int index) override;
    void setFBackTime(int seconds) override;
    void setNumCounts() override;
    void setFightMouseEnabled(bool enabled) override;
    void setSelectRole(int index) override;
    void showMessage(const std::string& text) override;
    void showTalk(const std::vector<std::string>& pages, std::function<void()> onEnd) override;
    void sendFightResult(const FightResultReport& report) override;
    int socketState() const override;
    void setSocketState(int state) override;
    void pauseScene(bool paused) override;
    void setGuding(bool running) override;
    bool tutorialRunning() const override;
    void removeAllTop() override;
    void showBoard(const std::string& text, const std::string& left, std::function<void()> onLeft,
                   const std::string& right, std::function<void()> onRight) override;
    void openSocket(std::function<void()> onConnect) override;
    void cancelConnectListener() override;
    void sendLogin() override;
    void showLoginView() override;
    bool shakeOn() const override;
    void dropQueuedResult() override;
    void startRealTimer(int ms, std::function<void()> fn) override;
    void cancelRealTimer() override;
    void startReleaseTimer(int ms, std::function<void()> fn) override;
    void cancelReleaseTimers() override;

    // The digits of the fight timer: minutes and seconds of the time left, whole hours dropped.
    static std::string timerText(int seconds);
    // Toasts shown at once, not queued.
    static void toast(const std::string& text);

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    FightView();
    // The controller sees only whether each dialogue has pages.
    void setTalks(std::optional<TalkRecord> first, std::optional<TalkRecord> last);
    void sendResultMessage(const FightResultReport& report);
    void buildHud(const Ref<LoadFile>& result);
    void buildUiTexture(const Ref<LoadFile>& result, size_t hudStart);
    void buildButtons();
    void installTouches();
    void removeTouches();
    void selectionRule(int index);
    void showRingOnly(int index);
    void applyTouchLayers(bool enabled);
    Ref<GTexture> cut(const display::Rect& rect) const;
    void drawDigits(std::vector<Ref<display::Node>>& digits, const std::string& text, const display::Rect& strip,
                    int cellH, double x0, double step, double y, double scale);

    void releaseRound();
    // Lets go of the fight's attacks, effects, sheets and role pictures.
    void releaseSources();

    int ownerCounts = 0;
    Handle<FightView> self_;
    uint64_t realTimer_ = 0;
    std::vector<uint64_t> releaseTimers_;
    // The final result's message while it waits in the send queue.
    Handle<GBytesArray> queuedResult_;
};
