#pragma once
// The sweep board: one sweep or up to ten of a stage won with three stars, the tickets held, and for every answer of
// the server a summary block of what the sweeps brought.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_point.h"
#include "game/campaign/world_map_store.h"
#include "game/home/player_record.h"
#include "platform/timers.h"

class GSimpleButton;
class GBitmapSimpleButton;
class GSprite;
class GTextField;
class LoadFilesGroup;
class LoadFile;
class ScrollController;
struct PlayerRecord;

// What one showing of the board builds; the close starts the next from a fresh record.
struct WipeOutShowing {
    struct Block {
        Ref<GSprite> sprite;
        // The reply that built it, for its tiles' details.
        std::vector<WipeOutEntry> sweeps;
        size_t tiles = 0;
    };
    Ref<LoadFilesGroup> group_;
    Ref<GTexture> buttonSkin_, sumsLabel_;
    Ref<GBitmap> closeBtn_;
    Ref<GSimpleButton> onceBtn_, tenBtn_;
    Ref<GTextField> hint_, ticketText_, noSweep_;
    // The ticket in the ticket text's gap, placed again with each new count.
    Ref<GTexture> ticketFace_;
    Ref<GBitmap> ticket_;
    // The hint's light letters stand on a dark strip, which goes with it.
    Ref<display::Node> hintBacking_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    std::vector<Block> blocks_;
    int32_t sumExp_ = 0, sumHeroExp_ = 0, sumGold_ = 0;
    double nextTop_ = 10;
    platform::TimerId timer_ = 0;
};

class WipeOut : public BasePopBoard, private WipeOutShowing {
  public:
    static constexpr int32_t AUTO_ITEM = 10020014;
    static constexpr double W = 760, H = 506, VIEW_W = 744, VIEW_H = 355, BLOCK_W = 713;
    static constexpr int BLOCK_MS = 800;

    static WipeOut& getInstance();

    int32_t NpcID = 0;
    int32_t fightCounts = 0;
    int32_t consumeValue = 0;
    int32_t curSwipeCounts = 1;
    int32_t vipCounts = 0;
    // The player record, where the sweep reply leaves its results.
    PlayerRecord* data = nullptr;
    std::vector<Ref<GPoint>> tempIntVector;

    // Opens the board for a stage; the caller sets fightCounts and consumeValue first.
    void setData(int32_t npcID);
    // The sweep reply has stored its results.
    void setResult();
    int32_t getMaxSwipeCounts();
    void checkMaxCounts();
    void addOnceSwipeReward(int32_t iconID, int32_t count);
    static Ref<StagePoint> getStageData(int32_t npcID);
    static Ref<StagePoint> getNomalStageData(int32_t npcID);
    static int32_t ticketCount();

    // The buttons, as a tap runs them: 1 for the once button, 10 for the ten button.
    void tapSweep(int32_t button);
    void tapTile(size_t block, int32_t iconID);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    // A block's height: its head, then a row for every eight tiles.
    static constexpr double HEAD_H = 45, ROW_H = 73;
    static constexpr int TILES_PER_ROW = 8;
    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    void applyTenRule();
    void refreshTickets();
    void setInfo();
    void buildBlock();
    void setButtonsEnabled(bool on);
};
