#pragma once
// The layer lord: the boss that guards the player's exploration layer, with its figure, name, the layer number, a
// description and the fight button, or the finished mark once it is beaten. The exploration module's boss reply opens
// it; it never redraws while it stands.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"

class Role;

struct ExploreBossState {
    int32_t init = 1;
    bool isFinish = false;
    int32_t layerNum = 0;  // from 0; shown one higher
    std::string name;
    int32_t bossRole = 0;
    std::string desp;
};

// What one showing of the screen holds, reset by one assignment when it closes.
struct ExploreBossShowing {
    std::vector<Ref<display::Container>> layers_;
    Ref<GSprite> closeBtn_, backBtn_;
    Ref<GSimpleButton> fightBtn_;
    Ref<GBitmap> panel_;
    Ref<GBitmap> finished_;
    Ref<Role> figure_;
    std::vector<Ref<GBitmap>> digits_;
    int32_t loadedRole_ = 0;  // the skeleton of the load group
    int32_t figureID_ = 0;    // the skeleton whose parts are packed
    int32_t extraRole_ = 0;   // the skeleton that setBossInfo loaded on its own
};

class ExploreBossView : public DataView<ExploreBossState>, private ExploreBossShowing {
  public:
    static constexpr int DIGIT_CELL = 44;
    static inline const std::string HEADING = "层主属性";
    static inline const std::string FOOT = "战胜层主可提升探索层级，层级越高奖励越好";

    static ExploreBossView& getInstance();

    // The boss reply's ending: the record, then the screen over the current view. A reply while the screen stands
    // changes the record only.
    void open(const ExploreBossState& record);
    void setBossInfo();
    std::vector<int32_t> getBossRoleID(std::vector<int32_t> list) const;

    // Taps.
    void tapClose();
    void tapBack();
    void tapFight();

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void makeFigure();

    PictureGroup pictures_;
    PictureGroup figureFiles_;  // another lord's skeleton, when a reply changed it while the group loaded
    std::string layerText_;
};
