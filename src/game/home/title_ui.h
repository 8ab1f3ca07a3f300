#pragma once
// The top bar singleton and its name for the player record. title_ui_state.cpp: the gate, the getters, the energy clock
// and the upload of the player's details; title_ui.cpp: loading, building, modes, restore and release;
// title_ui_layout.cpp: the regions of the bar; title_ui_menu.cpp: the bottom menu; title_ui_dots.cpp: the gates on
// the buttons, the dots, the taps and the tutorial's hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/resources/load_file.h"
#include "framework/screens/base_simple_init.h"
#include "framework/screens/build_scope.h"
#include "game/home/player_record.h"
#include "game/player/player_store.h"
#include "platform/lifetime.h"
#include "platform/timers.h"

class GTextField;
class GTexture;
class GAtlass;
class GBitmap;
class GSprite;
class GFrameClip;
class GBitmapSimpleButton;
class LoadFilesGroup;
class MoveAndBackController;
class BaseView;
namespace display {
class Node;
}

// What one build of the bar holds: its parts' handles, kept by the bar's scope, and the state they show. The bar's
// release resets it by one assignment.
struct TitleUIParts {
    static constexpr int LEFT_BUTTONS = 5, RIGHT_BUTTONS = 4, MENU_COUNT = 5, MOVES = 7;
    Ref<LoadFilesGroup> group_;
    std::array<int, 6> bottomDots_{-1, -1, -1, -1, -1, -1};
    Ref<GTexture> vipStrip_, openTexture_, closeTexture_;
    std::vector<Ref<GFrameClip>> effects_;
    Ref<GBitmap> playerBg_, portrait_, photoTip_, vipBadge_;
    Ref<GSprite> portraitBox_, vipBox_;
    std::vector<Ref<GBitmap>> vipDigits_;
    Ref<GTextField> nameText_, levelText_, moneyText_, goldText_;
    Ref<GBitmapSimpleButton> lifeBtn_, moneyBtn_, goldBtn_, supplyBtn_, shopBtn_, toggle_;
    std::array<Ref<GBitmapSimpleButton>, LEFT_BUTTONS> leftBtns_{};
    std::array<Ref<GBitmapSimpleButton>, RIGHT_BUTTONS> rightBtns_{};
    std::array<Ref<GBitmapSimpleButton>, MENU_COUNT> menuBtns_{};
    std::array<Ref<MoveAndBackController>, MOVES> moves_{};
    Ref<GBitmap> mask_;
};

class TitleUI : public BaseSimpleInit, private TitleUIParts {
  public:
    static TitleUI& getInstance();
    // The sheets of the three effect clips over recruitment, shop and the diamonds ("effect/mag" + id).
    static constexpr std::array<int32_t, 3> EFFECT_IDS = {246, 247, 248};

    // The player record, kept in the player's stores.
    PlayerRecord& data = PlayerStore::record();

    // Display modes: 0 home, 1 most screens, 2 world map, 3 fights (nothing), 4 the camp war (resources only).
    static constexpr int SHOW_TYPE0 = 0;
    static constexpr int SHOW_TYPE1 = 1;
    static constexpr int SHOW_TYPE2 = 2;
    static constexpr int SHOW_TYPE3 = 3;
    static constexpr int SHOW_TYPE4 = 4;
    static constexpr int BTN_COUNTS_G0 = MOVES;
    static constexpr int BTN_COUNTS_L = LEFT_BUTTONS;
    static constexpr int BTN_COUNTS_R = RIGHT_BUTTONS;
    static constexpr int MENU_BUTTONS = MENU_COUNT;
    static inline const std::array<const char*, MENU_BUTTONS> FIRST_BTN_NAME = {"英雄", "物资", "战队", "任务", "成就"};
    static constexpr int POS_X = 90;
    // The bottom row's place in the design area and its buttons' height.
    static constexpr double BOTTOM_ROW_Y = 545, BOTTOM_ROW_H = 90;
    // Where a part of the bottom row stands in this mode: its top and its scale.
    struct RowPlace {
        double y = BOTTOM_ROW_Y;
        double scale = 1;
    };
    static RowPlace bottomRowPlace(int mode, double x, double width);
    // The design height that a screen taller than the design area shows under it (0 on wide screens).
    static double belowDesign();
    static inline const std::string TITLE_ATLAS = "ui/game/icons/title_p.apj";

    // False until the bar's first build completes; logout leaves it set.
    static inline bool isInited = false;
    static inline Ref<GAtlass> ICON_ATLAS;
    static inline Ref<GAtlass> ICON_ATLAS2;
    // Whether a view is the fight screen: a restore there returns home. Filled by the wiring.
    static inline std::function<bool(const BaseView*)> isFightView;

    // "role/" + imageID + ".png", set when the bar is built and when another avatar is picked.
    std::string topID;
    int32_t TaskTipNum = 0;
    // -1 until the training or purification screen asks for the player's own heroes; nothing sets it back.
    int32_t isTipMark = -1;
    int32_t vipLevel = 0;
    Ref<GTexture> tipRedBallTexture;

    // The bar's texts that the energy clock writes, and the energy button whose visibility the tick checks. The bar
    // sets them when it builds and clears them when it is disposed.
    Ref<GTextField> lifeText;
    Ref<GTextField> lifeTimeText;
    Ref<display::Node> lifeButton;

    // -1 when the feature is open at the player's level, else the level that opens it.
    int32_t getModelOpen(int32_t code) const;
    // The toast text of a refusal: the level's digits, then STR2070.
    static std::string openLevelText(int32_t level);
    static Ref<GTexture> getIconGTexture(int32_t id);

    std::string getMyPlayerID() const;
    std::string getMyPlayerName() const;
    int32_t getMyPlayerLevel() const;
    int32_t getMyVipLevel() const;
    int32_t getMyGold() const;
    int32_t getBossMoney() const;
    int32_t getPurilMoney() const;
    // The summed power of the line-up heroes in the hero store.
    // 64 bits: the powers come from the server, and their sum must not overflow.
    int64_t getMyCapAbility() const;
    // Seconds until energy is full, 0 when full, -1 when it cannot be computed.
    int32_t getSecondsLifeFull() const;

    // Shows the energy value and starts or stops the countdown.
    void setLife();
    // The record becomes empty, and the countdown stops with it.
    void updateData();

    // ---- the bar
    // First build after login: loads the bar's files, builds it and opens home. A second call does nothing.
    void init() override;
    void toInit() override;
    // The bar's files in load order, with the line-up's skeletons, icons and effects.
    std::vector<std::string> resourceFiles() const;
    void loadResource(LoadFilesGroup& group, const LoadHandler& handler) const;
    // Rebuilds the bar after a lost graphics context and reopens the current view.
    void restore();
    void showType(int mode = SHOW_TYPE0);
    void update();
    void updateAllInfo();
    void setTopit(const std::string& path);
    void setPhotoTipShow(bool shown);

    // ---- gates, dots and taps
    void dealModelOpen();
    void setTaskTipNum(int32_t count);
    void setAchieveTipNum();
    void setSocialTipNum();
    void setActivityBall();
    void setWebShopRedBall();
    void setChatTipNum();
    void setSupplyRedBall();
    void removeSupplyRedBall();
    void setHeroNum(bool flag);
    // The heroes dot without the server's flag: a line-up hero could wear better gear or take a partner.
    bool heroCondition() const;
    void setSignInNum(int32_t count);
    void setAnnounceNum();
    void setVipTipNum();
    void setHightLadderNum();
    void setCountryRed();
    void setMailTipState(int32_t state);
    void setFightWorldMapRewardState(bool flag);
    // The tutorial's hooks: each acts once home is built and says whether it did.
    bool supplyGuide();
    bool guideClickTeamBtn();
    bool guideClickHeroBtn();
    bool worldGuide();
    bool guideFriend();

    // The bar's toggle: opens or closes the bottom menu unless it is moving.
    void openDeal();
    // 0 closed, 1 opening, 3 open, 2 closing.
    int menuState() const;

    // Buttons by role, for the gates, the dots and the tests; null before the build.
    enum class Button {
        Announce,
        Mail,
        SignIn,
        Friends,
        Chat,  // the left column
        WorldMap,
        Activities,
        Arena,
        CampWar,  // the right column
        Supply,
        Shop,
        Life,
        Money,
        Gold,
        Toggle,
        PlayerBlock,
        Heroes,
        Items,
        Team,
        Tasks,
        Achievements  // the bottom menu
    };
    display::Node* button(Button which) const;

    // The keys the platform kit gets on a channel, in the order they are set; empty for any other channel.
    std::vector<std::pair<std::string, std::string>> userInfoFor(std::string_view channel, const std::string& serverId,
                                                                 const std::string& serverName) const;
    // Passes the player's details to the platform kit; the bar runs it once after each completed first build.
    void setUserInfo();
    // The countdown text for a number of seconds: "MM:SS后恢复1点".
    static std::string backTimeText(int64_t seconds);

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void setBackTime();
    void tickBackTime();
    platform::TimerId lifeTimer_ = 0;

    void startLoad(bool first);
    // The line-up's skeletons, icons and effects, after the bar's own files.
    void loadOwnerHeroResource(LoadFilesGroup& group, const LoadHandler& handler) const;
    // The first build after login opens home; the restore's reopens the current view.
    void loadOverHandler(const Ref<LoadFile>& result);
    void restoreLoadOverHandler(const Ref<LoadFile>& result);
    // The build; openMenu runs the toggle once, as home's first build and its restore do.
    void loadOverResource(bool openMenu = true);
    Ref<GTexture> picture(const std::string& url) const;
    Ref<GBitmapSimpleButton> makeButton(const std::string& url, double x, double y, double w, double h, bool pulse);
    void setUpContent();
    void setDownContent();
    void setLightContent();
    void setRightContent();
    void addEffects();
    void placeEffects();
    void addListeners();
    void setExpLevel();
    void setVipCounts();
    void setMoneyOr();
    void resetPosion(double offset);
    // Recruitment and shop: side by side at the bottom left on the home screen; on feature screens, whose panels
    // reach the bottom left, one above the other at the left edge, where the hidden left column stood.
    void placeSupplyShop(int mode);
    void showAll(bool shown);
    void setColumnsVisible(bool shown);
    void setBtnisShow();
    void setBtnDisplay();
    void openMenu();
    void closeMenu();
    void placeToggle(bool open);
    void fitToggle();
    void isShowOpenBall();
    void modelOpen();
    void setGate(display::Node* node, bool locked);
    void setDot(Button which, bool shown);
    // Loads the world map's atlas for the world button's badge, once at a time, and draws the badge when it is in.
    void loadWorldMapReward();
    bool worldMapRewardLoading_ = false;
    void setMenuDot(Button which, int memory, bool shown);
    bool refused(int32_t code);
    void tap(Button which);
    void tapMenu(int index);

    // What a build makes is kept here and ended together, newest first, by the release.
    template <class T>
    Ref<T> keep(Ref<T> part) {
        return buildScope.keep(std::move(part));
    }
    BuildScope buildScope;
    int isShowingType = SHOW_TYPE0;
    std::array<double, 6> resourceX_{};
};
