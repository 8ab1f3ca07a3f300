#pragma once
// The base of every pop-up board: build once, show with the pop tween, hide with a result code, dispose. The open
// boards form one stack that the frame loop updates; a tap outside the top board closes it unless the board is
// exempt. A board lives in a Ref (its singleton's or the pool's), which the stack holds while it is open.
#include <functional>
#include <optional>
#include <vector>

#include "framework/screens/build_scope.h"
#include "framework/screens/i_base_guide.h"
#include "framework/screens/scale_center_buff_aniamtion.h"
#include "framework/widgets/g_bitmap.h"

class BasePopBoard : public ScaleCenterBuffAniamtion, public IBaseGuide {
  public:
    static constexpr int SHOW_NO = 0;
    static constexpr int SHOW_ING = 1;
    static constexpr int SHOWED = 2;
    static constexpr int SHOW_NOING = 3;
    static constexpr int TYPE_0 = 0;  // scales in, may close on an outside tap
    static constexpr int TYPE_1 = 1;  // side panel
    static constexpr int NO_INIT = 0;
    static constexpr int INITED = 1;

    static constexpr int LOCK_MS = 300;  // closing refused for this long after show
    static constexpr int SHOW_MS = 150;
    static constexpr int HIDE_MS = 100;

    // Fixed board ids; the exempt ones never close on an outside tap.
    static constexpr int RE_LOGIN_ID = 40000000;
    static constexpr int PAUSE_ID = 40000001;
    static constexpr int ANNOUNCE_ID = 40000002;
    static constexpr int EXERCISE_ID = 40000003;
    static constexpr int SIGN_IN_ID = 40000004;
    static constexpr int SUPPLY_ID = 40000005;
    static constexpr int WIPEOUT_ID = 40000006;
    static constexpr int CONNECTSERVER_ID = 40000007;
    static constexpr int ACTION_ID = 40000008;
    static constexpr int ACTIVITIES_ID = 40000009;
    static constexpr int DROP_ID = 40000010;
    static constexpr int PLAYINFO_ID = 40000011;
    static constexpr int HANDSOFMIDAS_ID = 40000012;
    static constexpr int BUYAP_ID = 40000013;
    static constexpr int MAIL_ID = 40000014;
    static constexpr int FIGHTTIP_ID = 40000015;
    static constexpr int TOPCHANGE_ID = 40000016;
    static constexpr int HANDSOFMIDASHELP_ID = 40000017;
    static constexpr int MAIL_ID1 = 40000018;
    static constexpr int PVPREWARD_ID = 40000019;
    static constexpr int PVPRERECORD_ID = 40000020;
    static constexpr int TASK_ID = 40000021;
    static constexpr int CODETIP_ID = 40000022;
    static constexpr int OPTION_ID = 40000023;
    static constexpr int SHOP_ID = 40000023;
    static constexpr int PVPBUY_ID = 40000024;
    static constexpr int COUNTRY_ID = 40000025;
    static constexpr int COUNTRYBUYTIP_ID = 40000026;
    static constexpr int COUNTRYCOUNTRYMAP_ID = 40000027;
    static constexpr int COUNTRYREWARD_ID = 40000028;
    static constexpr int COUNTRYFINGHTRECORD_ID = 40000029;
    static constexpr int PROTOTIP_ID = 40000030;
    static constexpr int NEWTASK_ID = 40000031;
    static bool isExemptId(int boardId);

    BasePopBoard();
    ~BasePopBoard() override;

    int initState = NO_INIT;
    bool isOpen() const { return initState == INITED; }
    bool initLoadFinished = false;
    int stype = TYPE_0;
    int showState = SHOW_NO;
    int param = -1;
    bool isTween = true;
    bool isLockBuff = false;
    int guideEventID = -1;
    Ref<GBitmap> mask;

    // The open boards, bottom first; the last is the top board.
    static const std::vector<Ref<BasePopBoard>>& openBoards();
    // Every board ever made, in order of construction.
    static std::vector<BasePopBoard*>& boardClearVec();
    // Whether a tutorial section holds the screen; the game fills it.
    static inline std::function<bool()> isGuding;

    static void add(BasePopBoard& board);
    static void remove(BasePopBoard& board);
    // Every open board, bottom up; also while the game is paused.
    static void updateBoards();
    // A touch that ended on the root and that no control stopped: closes the top board if it allows that.
    static void dispatchCEventBoards(display::TouchEvent& touch);
    // Disposes every open board, top down.
    static void disposeAllBoards();

    // Build once; later calls do nothing until the board has been disposed.
    virtual void init();
    virtual void toInit() {}
    virtual void initLoadOver();
    // Gives a load result back.
    virtual void overLoadFile(const Ref<BaseObject>& loadResult);
    virtual void show(bool tween = true);
    virtual void hide(int code = -1);
    void addGuideEvent(int guideId) override { guideEventID = guideId; }
    void removeGuideEvent() override { guideEventID = -1; }
    int getGuideID() override { return guideEventID; }
    void sendGuideEvent() override;
    // When the opening has ended: boards register their touch handlers here and call initLoadOver().
    virtual void showOverHandler() {}
    // When the closing has ended, just before dispose.
    virtual void hideOverHandler(int code) {}
    // The full-screen mask on top of a layer; boards add it before themselves, so it lies under the board.
    virtual void addMaskBG(int layer = 3, bool transparent = false);
    // Logout and account switch: the board forgets what it shows.
    virtual void updateData() {}

    // The stage challenge board never closes on an outside tap; the story dialogue closes with 0 to run its end.
    virtual bool closesOnOutsideTap() const { return true; }
    virtual int outsideTapCode() const { return -1; }

    // Scene layer n, or null before the layers exist.
    static display::Container* sceneLayer(int n);
    // Puts this board on top of a scene layer.
    void addToLayer(int n);

  protected:
    // Ends what the board built (its scope first), then takes it off the stack with its mask.
    void onDispose() override;
    // Keeps a part the board built for this showing; onDispose disposes them all, newest first.
    template <class T>
    Ref<T> keep(Ref<T> part) {
        return buildScope.keep(std::move(part));
    }
    // The closing lock of show, cleared 300 ms later.
    void lockClosing();
    bool canHide() const { return !isLockBuff && showState == SHOWED; }
    // The end of an opening or a closing.
    virtual void onOverHandler();
    TweenCallback overHandler();

    BuildScope buildScope;
};

// A board whose data record is a plain struct, given to initData().
template <class Data>
class DataBoard : public BasePopBoard {
  public:
    std::optional<Data> data;
    void initData(std::optional<Data> value = std::nullopt) {
        if (initState != NO_INIT) return;
        initState = INITED;
        data = std::move(value);
        toInit();
    }
    void updateData() override { data.reset(); }
};
