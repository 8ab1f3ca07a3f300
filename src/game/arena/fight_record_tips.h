#pragma once
// The player's recent ladder fights: the opponent, the outcome, the rank change and when. Rows have no actions.
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/arena/arena_messages.h"

class ScrollController;

class FightRecordTips : public BasePopBoard {
  public:
    static FightRecordTips& getInstance();
    static constexpr double LIST_W = 357, LIST_H = 493, ROW_PITCH = 118;

    std::optional<std::vector<FightRecord>> data;

    // The rank line of a record.
    static std::string rankLine(const FightRecord& record);

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures pictures_;
    Ref<GBitmap> closeBtn_;
    Ref<ScrollController> scroll_;
};
