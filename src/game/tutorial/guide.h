#pragma once
// The tutorial: a step machine that holds the screen while it leads a new player through the introductory fight and
// the first use of each feature. Steps live in a table keyed by id; each has an entry and, where its section says
// so, a poll (every frame), a tap action (a tap on the tutorial layer) and a dialogue-end action. Sections register
// their steps from their own files (the install functions at the end), mostly as rows of the common step kinds.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "platform/lifetime.h"

class GBitmap;
class GSprite;
class GuideRecord;
class IBaseGuide;
class JianTou;
class TimerBack;
class AlphaController;
namespace display {
struct TouchEvent;
}

class Guide;

// One step's operations; a step without a poll, tap or dialogue end leaves that one empty.
struct GuideStep {
    int id = 0;
    std::function<void(Guide&)> entry{};
    std::function<void(Guide&)> poll{};
    std::function<void(Guide&, int x, int y)> click{};
    std::function<void(Guide&, int)> back{};
    // Wait steps mask the screen; a masked wait that follows a tap gives up after MASKED_WAIT_MS.
    bool masked = false;
    // Tap steps: the tap action's frame; open waits and gates draw nothing.
    bool drawsNothing = false;
};

// A rectangle of a guided control in design points; x may count from the visible screen's left or right edge, and
// the top bar's rows and columns, which keep to the screen's top or bottom edge on a taller screen, move with it.
struct GuideRect {
    enum Edge : uint8_t { DESIGN, LEFT, RIGHT };
    enum Row : uint8_t { IN_DESIGN, TOP_BAR, BOTTOM_BAR };
    Edge edge = DESIGN;
    int x = 0, y = 0, w = 0, h = 0;
    Row row = IN_DESIGN;
    display::Rect resolve() const;
};

// The progress record a step opens: its section constant, name and counted steps.
struct GuideRecordSpec {
    int id = 0;
    const char* name = "";
    int max = 0;
};

// One line of a tutorial dialogue.
struct GuideLine {
    std::string text;
    int32_t portrait = 0;
    std::string speaker;
};

// A row of a guided section, in one of the common kinds.
struct GuideRow {
    enum Kind : uint8_t {
        WAIT,       // mask; on when the hook answers true
        OPEN_WAIT,  // nothing drawn, the screen stays usable; on when the hook answers true
        TAP,        // frame on the rectangle; on when a tap inside it finds the hook true
        GATE,       // counts, clears the running flag and arms the level-up board with the row's id
        HINT,       // frame in the hint form, nothing else
    };
    int id = 0;
    Kind kind = WAIT;
    std::function<bool()> hook{};  // readiness (waits) or action (taps)
    int next = -1;                 // -1: the section ends here
    GuideRect rect{};
    const char* bubble = nullptr;
    bool arrowRight = false;
    std::optional<GuideRecordSpec> record{};  // opened by the entry
    bool uncounted = false;
    bool closes = false;               // the tap action closes the open record
    std::vector<GuideLine> talk{};     // tap rows: a dialogue first, then the frame
    std::function<bool()> backHook{};  // open waits: checked first, leads back to backTo uncounted
    int backTo = -1;
};

class Guide : public BaseObject {
  public:
    // Step ids: the constant's value is the number in its name.
    static constexpr int G1 = 1, G2 = 2, G3 = 3, G4 = 4, G5 = 5, G6 = 6, G7 = 7, G8 = 8, G9 = 9, G10 = 10, G11 = 11,
                         G12 = 12, G13 = 13, G14 = 14, G15 = 15, G16 = 16, G17 = 17, G18 = 18, G19 = 19, G20 = 20,
                         G21 = 21, G22 = 22, G23 = 23, G24 = 24, G25 = 25, G26 = 26, G27 = 27, G28 = 28, G29 = 29,
                         G30 = 30, G31 = 31, G32 = 32, G33 = 33, G34 = 34, G35 = 35, G36 = 36, G37 = 37, G38 = 38,
                         G39 = 39, G40 = 40, G41 = 41, G42 = 42, G43 = 43, G44 = 44, G45 = 45, G46 = 46, G47 = 47,
                         G48 = 48, G49 = 49, G50 = 50, G51 = 51, G52 = 52, G53 = 53, G54 = 54, G55 = 55, G56 = 56,
                         G57 = 57, G58 = 58, G59 = 59, G60 = 60, G61 = 61, G62 = 62, G63 = 63, G64 = 64, G65 = 65,
                         G66 = 66, G67 = 67, G68 = 68, G71 = 71, G72 = 72, G73 = 73, G74 = 74, G75 = 75, G76 = 76,
                         G79 = 79, G80 = 80, G81 = 81, G82 = 82, G83 = 83, G84 = 84, G85 = 85, G86 = 86, G87 = 87,
                         G88 = 88, G89 = 89, G90 = 90, G91 = 91, G92 = 92, G93 = 93, G94 = 94, G95 = 95, G96 = 96,
                         G97 = 97, G98 = 98, G99 = 99, G100 = 100, G101 = 101, G102 = 102, G103 = 103, G104 = 104,
                         G105 = 105, G106 = 106, G107 = 107, G108 = 108, G109 = 109, G110 = 110, G111 = 111, G112 = 112,
                         G113 = 113, G114 = 114, G115 = 115, G116 = 116, G117 = 117, G118 = 118, G119 = 119, G120 = 120,
                         G121 = 121, G122 = 122, G123 = 123, G124 = 124, G125 = 125, G126 = 126;
    static constexpr int G1000 = 1000, G1001 = 1001, G1002 = 1002, G1003 = 1003, G1004 = 1004, G1005 = 1005,
                         G1006 = 1006, G1007 = 1007, G1008 = 1008, G1010 = 1010, G1012 = 1012, G1013 = 1013,
                         G1014 = 1014, G1015 = 1015, G1016 = 1016;
    static constexpr int G10000 = 10000, G10001 = 10001, G10002 = 10002, G10003 = 10003, G10004 = 10004, G10005 = 10005;
    static constexpr int G100000 = 100000, G100001 = 100001, G100002 = 100002, G100003 = 100003, G100004 = 100004,
                         G100005 = 100005, G100006 = 100006, G100007 = 100007;

    // Section constants; the same numbers are the ids of their progress records.
    static constexpr int STEP_1_CALL = 1000, STEP_1_TEAM = 2000, STEP_1_FIGHT = 3000, STEP_1_EQUIP = 4000,
                         STEP_1_FIGHT2 = 4010, STEP_1_FIGHT2_OK = 4011, STEP_1_LEVELUP3 = 4003, STEP_1_TEAM2 = 4004,
                         STEP_1_FIGHT3 = 4100, STEP_1_FIGHT3_OK = 4101, STEP_1_LEVELUP5 = 4002, STEP_1_CALL2 = 5000,
                         STEP_1_TEAM3 = 6000, STEP_1_FIGHT4 = 6002, STEP_1_FIGHT4_OK = 6003, STEP_1_LEVELUP = 7000,
                         STEP_1_PVP = 8000, STEP_1_PVP_OK = 9000, STEP_1_LEVELUP19 = 13000, STEP_1_XJ = 14000,
                         STEP_1_XJ_OK = 15000, STEP_1_LEVELUP12 = 9100, STEP_1_FRIEND = 9200, STEP_1_FRIEND_OK = 9300,
                         STEP_1_LEVELUP21 = 16000, STEP_1_HARDSTAGE = 17000, STEP_1_HARDSTAGE_OK = 18000,
                         STEP_1_LEVELUP17 = 10000, STEP_1_FARM = 11000, STEP_1_FARM_OK = 12000, STEP_NO_FIGHT = 999999,
                         STEP_NO_GUIDE = 99999;

    // The level-up board's feature button and the home screen's task button, framed by the board steps and hints.
    static constexpr GuideRect BOARD_BUTTON{GuideRect::DESIGN, 420, 560, 125, 50};
    static constexpr GuideRect TASK_BUTTON{GuideRect::RIGHT, -285, 545, 85, 90, GuideRect::BOTTOM_BAR};
    // A masked wait that follows a tap gives up when its screen has not come by then.
    static constexpr int64_t MASKED_WAIT_MS = 25000;

    static Guide& getInstance();

    int guideID = -1;
    bool isGuding = false;
    bool isGuidePause = false;
    bool G4_flag = false;  // the latch of the polls
    display::Rect targetRect{};
    int checkIndex = 0;  // milliseconds counted by the timed polls
    int curSection = -1;

    // Progress records of the whole run, in opening order; the open one takes counts and closings.
    std::vector<Ref<GuideRecord>> guideRecords;
    size_t recordIndex = 0;
    // The hint flags, one character each ("1" still to show); absent until the first login.
    std::vector<std::string> JiZaiRuoYin;
    std::string ruoYinSource;

    // Sections and steps.
    void start(int section, int sectionNumber);
    void end();
    void dealGuide();
    void update();
    void clearAll(bool again);
    void recevieGuideEvent(IBaseGuide& screen);
    // An armed level-up board has opened at this level: the level table's step, or nothing.
    void LevelHandler(IBaseGuide& board, int32_t level);
    void dispose();
    void rootRemoveEvent() {}
    // The level-up board's hints: startStep sets the running flag and shows the hint; removeHint takes its frame
    // away and, for a level-up hint, clears the flag again.
    void startStep(int step);
    void removeHint();
    static bool isLevelUpHint(int step);

    // Registration and the moves every step makes.
    void addStep(GuideStep step);
    void addRows(const std::vector<GuideRow>& rows);
    // Adds 1 to the open record unless told not to, makes next the current step and runs its entry.
    void advance(int next, bool counted = true);
    // Sets the latch; answers false when it was set already (the poll has fired for this entry).
    bool fire();
    bool tapInside(int x, int y) const;
    // A tap on the tutorial layer at a design point, as its listener hands it on.
    void tapAt(int x, int y);

    // Records and hint flags.
    void setBeginRecord(int id, const std::string& name, int max);
    void setEndRecord();
    void countStep();
    GuideRecord* openRecord() const;
    void JiZaiHandler(const std::string& flags);
    std::string DaBaoHandler() const;
    void sendFuWuQi();
    // Exit and the last exploration step: ROLE_GUIDE with every record of the run.
    void sendRecords();

    // Overlays.
    void showMask();
    void showFrame(bool flip = false);
    void hideFrame();
    void showHintFrame();
    void initContainer();
    void addMaskBG();
    void showYeFrame(bool flip);
    void hideYeFrame();
    bool frameShown() const { return static_cast<bool>(frame_); }
    // The bubble: text, then shows it sliding in from the left edge.
    void showBubble(const std::string& text);

    // Dialogues on the dialogue board, above the mask.
    void showTalk(const std::vector<GuideLine>& lines, std::function<void(int)> back, int layer = 3);
    void pauseFight(bool on);

    // The introductory fight.
    std::vector<std::string> addLoadFightImg();
    void clearGroup();
    void retGuide();
    void listenRoot(std::function<void(display::TouchEvent&)> listener);
    void stopRoot();
    // Unfreezes the fight and drops the root listener, the hand, the marker and the fight timer.
    void dropFightHolds();
    // The fight timer of the step that waits for the next dialogue.
    Ref<TimerBack> fightTimer;

  protected:
    // Its dispose is the logout's reset and the guide lives on after it, so the base never ends its use.
    void onDispose() override {}

  private:
    friend struct TestAccess;

    Guide();
    void onLayerTouch(display::TouchEvent& touch);
    GuideStep stepOf(const GuideRow& row);

    std::map<int, GuideStep> steps_;
    bool cameFromTap_ = false;
    int64_t enteredAtMs_ = 0;
    Ref<GSprite> layer_;
    Ref<GBitmap> mask_;
    Ref<GBitmap> frame_;
    Ref<JianTou> arrow_;
    Ref<AlphaController> pulse_;
    uint64_t layerListener_ = 0;
    uint64_t rootListener_ = 0;
};

// The sections' steps, one file each.
void installIntroFightSteps(Guide& guide);
void installFirstStartSteps(Guide& guide);
void installLaterSteps(Guide& guide);
