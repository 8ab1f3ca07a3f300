#pragma once
// The stage challenge board: one stage before the player commits to it, with its cost, attempts, what a win brings
// and what it can drop; from here the fight starts, the sweep board opens or the day's attempts are bought back.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/campaign/world_map_store.h"

class GBitmapSimpleButton;
class GTextField;
class LoadFilesGroup;
class LoadFile;
namespace display {
class Container;
}

class TalkUI2 : public BasePopBoard {
  public:
    static constexpr int CODE_CLOSE = -1, CODE_FIGHT = 0, CODE_SWEEP = 2, CODE_VIP = 4;
    static constexpr double W = 758, H = 495;
    static inline const std::string ATLAS = "ui/game/icons/task2_p.apj";
    static constexpr int32_t AUTO_ITEM = 10020014;

    static TalkUI2& getInstance();

    // The stage shown: the opener's own record, which the reset reply writes into.
    Ref<StagePoint> data;

    // Opens the board for a stage; ignored while it is open or loading.
    void initData(const Ref<StagePoint>& record);
    // Redraws the attempts line and hides the reset button.
    void setFightNum();
    // The reset confirmation, with the server's two texts joined.
    void resetTip(const std::string& text);
    bool guideTalkOK() const { return initLoadFinished && showState == SHOWED; }
    bool guideFightBtn();

    // The controls, as a tap runs them.
    void tapFight() { hide(CODE_FIGHT); }
    void tapSweep() { hide(CODE_SWEEP); }
    void tapReset();
    void tapClose() { hide(CODE_CLOSE); }

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;
    // The stage challenge board never closes on an outside tap, whatever its id.
    bool closesOnOutsideTap() const override { return false; }
    void updateData() override { data = nullptr; }

    // The name line of a stage: its name and the kind's mark.
    static std::string nameLine(const StagePoint& stage);
    static bool sweepAllowed(const StagePoint& stage);
    static bool showsFirstLabel(const StagePoint& stage);
    // Counts of the last inventory entry with the ticket's code, 0 when there is none.
    static int32_t ticketCount();

  protected:
    void onDispose() override;

  private:
    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    void buildUpper(const Ref<LoadFile>& result);
    void buildLower(const Ref<LoadFile>& result);
    void buildRewards();
    void buildRight(const Ref<LoadFile>& result);

    Ref<LoadFilesGroup> group_;
    std::vector<Ref<GTexture>> ownTextures_;
    Ref<GBitmap> closeBtn_;
    Ref<GBitmapSimpleButton> fightBtn_, sweepBtn_, resetBtn_;
    Ref<GTextField> nameText_, attemptsText_, ticketText_;
    std::vector<Ref<GBitmap>> rewardIcons_;
    double costEndX_ = 0;
};
