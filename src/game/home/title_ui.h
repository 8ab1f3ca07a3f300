#pragma once
// The top bar singleton and the player record it holds: the unlock gate, the getters, the energy clock and the upload
// of the player's details. The bar's display lives in the title_ui_bar files; this header is the state every
// feature reads.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/home/player_record.h"
#include "platform/lifetime.h"
#include "platform/timers.h"

class GTextField;
class GTexture;
class GAtlass;
namespace display {
class Node;
}

class TitleUI {
  public:
    static TitleUI& getInstance();

    PlayerRecord data;

    // False until the bar's first build completes; logout leaves it set.
    static inline bool isInited = false;
    static inline Ref<GAtlass> ICON_ATLAS;
    static inline Ref<GAtlass> ICON_ATLAS2;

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
    int32_t getCityWarMoney() const;
    // The summed power of the line-up heroes in the hero store.
    int32_t getMyCapAbility() const;
    // Seconds until energy is full, 0 when full, -1 when it cannot be computed.
    int32_t getSecondsLifeFull() const;

    // The dot counts that handlers hand over; the bar's dots read them when it draws.
    void setTaskTipNum(int32_t count);
    void setHeroNum(bool sacrificeDot);

    // The bar's display mode; SHOW_TYPE1 keeps energy, diamonds and gold coins with their "+" buttons.
    static constexpr int32_t SHOW_TYPE1 = 1;
    // The dots of the shop button, the promotions button and the diamond "+", from the record's flags.
    void setWebShopRedBall();
    void setAnnounceNum();
    void setVipTipNum();
    // The arena button's dot and the camp-war button's dot.
    void setHightLadderNum();
    void setCountryRed();

    // Shows the energy value and starts or stops the countdown.
    void setLife();
    bool lifeCountdownRunning() const;
    // The record becomes empty, and the countdown stops with it.
    void updateData();
    // Builds the bar, which then opens the home screen.
    void init();
    // Releases the bar's display; the player record stays.
    void dispose();
    // Rebuilds the bar after a lost graphics context and reopens the current view.
    void restore();
    // The bar's display mode (hidden, resources, resources and menu), set by each screen that opens.
    void showType(int32_t mode);
    // Redraws level, energy and currencies from the record.
    void updateAllInfo();
    // Redraws the lock state of the feature buttons after a level change.
    void dealModelOpen();
    // The world button's ready-chest badge.
    void setFightWorldMapRewardState(bool ready);

    // The keys the platform kit gets on a channel, in the order they are set; empty for any other channel.
    std::vector<std::pair<std::string, std::string>> userInfoFor(std::string_view channel, const std::string& serverId,
                                                                 const std::string& serverName) const;

    // Passes the player's details to the platform kit; the bar runs it once after each completed first build.
    void setUserInfo();

    // The countdown text for a number of seconds: "MM:SS后恢复1点".
    static std::string backTimeText(int64_t seconds);

  private:
    void setBackTime();
    void tickBackTime();
    platform::TimerId lifeTimer_ = 0;
};
