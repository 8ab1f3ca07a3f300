#pragma once
// The player information board, opened from the top bar's player block: portrait, name, VIP, display id, level,
// experience, line-up power and limits, with the ways to the avatar picker, the settings and the gift code. Closing
// it sends a picked avatar.
#include <string>

#include "display/container.h"
#include "framework/screens/base_pop_board.h"
#include "game/home/player_record.h"

class GBitmap;
class GProgressBar;
class GTextField;

// What one showing of the board builds and holds; the close starts the next from a fresh record.
struct PlayerInformationShowing {
    Ref<GBitmap> portrait;
    Ref<display::Node> changeText;
    Ref<display::Node> closeBtn;
    Ref<display::Container> optionBtn, giftBtn;
    Ref<GProgressBar> expBar;
    Ref<GBitmap> optionDot_;
};

class PlayerInformationTip : public BasePopBoard, private PlayerInformationShowing {
  public:
    static PlayerInformationTip& getInstance();

    const PlayerRecord* data = nullptr;

    // Opens the board for the record unless it is open: an open board keeps what it shows.
    void setData(const PlayerRecord& record);
    // Redraws the portrait from the pick, else the record's avatar.
    void changeTopit();
    void setShowOptionTip(bool show);

    // "可上阵英雄数量：" n "/4" "    英雄等级上限：" level.
    std::string lineUpText() const;
    // The summed power of the line-up heroes found in the hero store.
    // 64 bits: the powers come from the server, and their sum must not overflow.
    int64_t linePower() const;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void buildTexts();
    void buildButtons();
    int32_t portraitID() const;
};
