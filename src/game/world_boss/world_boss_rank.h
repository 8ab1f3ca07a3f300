#pragma once
// The world boss damage ranking: the ranked players in the server's order, and the player's own rank and damage.
// The ranking reply fills it and makes it current over the screen that asked; it sends nothing.
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_sprite.h"
#include "game/world_boss/world_boss_messages.h"

class ScrollController;

struct WorldBossRankState {
    int32_t init = 1;
    int32_t size = 0;
    std::vector<Ref<BossHurtRow>> arr;  // reused in place, cut to size
    std::optional<int32_t> Myrank;
    std::optional<std::string> MyHurt;
};

class WorldBossRank : public DataView<WorldBossRankState> {
  public:
    static constexpr double ROW_H = 109;
    static inline const std::string EMPTY = "暂未有玩家排名";

    static WorldBossRank& getInstance();

    // Writes the rows and finds the player's own among them; a list without the player clears the own values.
    void applyRank(const std::vector<BossHurtRow>& rows, const std::string& myID);

    void tapBack();
    void tapClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildRow(display::Container& parent, const BossHurtRow& row, double y);

    PictureGroup pictures_;
    Ref<GSprite> backBtn_, closeBtn_;
    Ref<ScrollController> scroll_;
    Ref<GBitmap> firstPlace_;
    std::vector<std::vector<Ref<GBitmap>>> digits_;
};
