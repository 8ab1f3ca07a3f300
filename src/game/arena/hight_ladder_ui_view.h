#pragma once
// The arena: the player's rank, attempts and team power, the opponents to challenge and, while a challenge cooldown
// runs, its countdown with the button that clears it for diamonds. The ladder reply fills data and opens it.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/arena/arena_records.h"

class MoveController;
class ScrollController;

// What one showing of the screen builds beside its rows; the release starts the next from a fresh record.
struct HightLadderShowing {
    Ref<GBitmap> closeBtn_;
    Ref<GSprite> tabs_;
    Ref<MoveController> tabSlide_;
    Ref<GSimpleButton> rankTab_, exchangeTab_, resetBtn_, clearBtn_, recordBtn_, rewardBtn_;
    Ref<GTextField> rankText_, countsText_, powerText_, cdText_, cdCost_;
    Ref<GBitmap> cdBack_;
    Ref<ScrollController> scroll_;
};

class HightLadderUIView : public DataView<ArenaState>, private HightLadderShowing {
  public:
    static constexpr int32_t MAP_ID = 13;
    static constexpr int TYPE0 = 0, TYPE2 = 2, TYPE3 = 3;
    static inline const std::string ATLAS = "ui/game/icons/highLadder_p.apj";
    // The own-rank strips of the ladder and of its ranking are darkened, so that their light label and white rank
    // both read on them.
    static constexpr uint32_t HEADER_TINT = 0x48505E;

    static HightLadderUIView& getInstance();

    int32_t cdValue = 0;  // milliseconds, written before startUpdateCD
    bool isRedTip = false;
    Ref<GTexture> sortNumberBitmapdata;

    // A crush row for an opponent ranked below the player, else a challenge row.
    static int rowKind(int32_t opponentRank, int32_t myRank) { return opponentRank > myRank ? TYPE3 : TYPE2; }
    // "CD " and the minutes within the hour and the seconds of what is left.
    // The server's cooldown seconds in milliseconds, clamped to 32 bits.
    static int32_t cdMilliseconds(int32_t seconds);
    static std::string cdText(int32_t milliseconds);
    // The power of the line-up: the heroes of the store that the player record lists.
    static int32_t teamPower();
    // Closes the current arena screen: back onto the ladder when the ladder lies under it, else as any screen closes.
    static void closeArenaScreen();

    void startUpdateCD(bool restart);
    void setTimeState(bool show);
    void updateIntegrateShow();
    void setRecordBtn(bool on);
    // The reward rules board's close lands on this screen's own: the screen's goes while that board stands.
    void showClose(bool on);
    // Opens the best rank board once after a new best rank was announced.
    void showBestRankReward();

    bool guideFinOK() const { return initLoadFinished; }
    bool guideFight();
    bool guideExchange();

    // Taps.
    void challenge(size_t row);
    void lookUp(size_t row);
    void askClearCD();
    void tapClose();

    struct Row {
        int kind = TYPE2;
        Ref<LadderEntry> entry;
        Ref<GBitmap> background;
        Ref<GSimpleButton> button;
        Ref<GBitmap> portrait;
        std::vector<Ref<GBitmap>> rankDigits;
    };
    const std::vector<Row>& rows() const { return rows_; }

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildHeader();
    void buildList();
    void buildCooldown();
    void buildTabs();
    Ref<GSimpleButton> button(const std::string& picture, const std::string& label = "");

    ScreenPictures pictures_;
    std::vector<Row> rows_;
};
