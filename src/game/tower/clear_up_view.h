#pragma once
// The purification tower screen: a strip of floor pictures around the current floor with its number, the fight
// button, the clear reward, the sweep countdown, the action button (sweep, fast sweep or claim) and the reset. Only
// the tower state's reply opens it; its record and the sweep countdown outlast it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/tower/tower_messages.h"

class MoveScaleController;

// The tower state, written by the purification module's replies.
struct ClearUpState : CleanTowerValues {
    int32_t init = 1;
    int32_t size = 0;
    std::vector<Ref<CleanFloor>> stageData;  // reused in place, cut to size
    int32_t rewardSize = 0;
    std::vector<Ref<CleanReward>> reward;  // reused in place, cut to rewardSize
};

// What one showing of the screen builds; the release starts the next from a fresh record (the strip ends by its own
// release).
struct ClearUpShowing {
    std::vector<Ref<display::Container>> layers_;
    Ref<display::Container> stripClip_;
    Ref<GSimpleButton> fightBtn_, resetBtn_, actionBtn_;
    Ref<GSprite> closeBtn_;
    std::string actionLabel_;
    Ref<GBitmap> cdBox_, cdGlass_;
    Ref<GTextField> cdText_;
    std::vector<Ref<GBitmap>> rewardIcons_;
};

class ClearUpView : public DataView<ClearUpState>, private ClearUpShowing {
  public:
    static constexpr int REFRESH_FRAMES = 600;
    static constexpr int SLIDE_MS = 1000;
    static constexpr double REWARD_PITCH = 113;
    static inline const std::string ATLAS = "ui/game/icons/clearUp_p";
    static inline const std::string REWARD_TITLE = "通关奖励";
    static inline const std::string SWEEP = "扫荡";
    static inline const std::string FAST_SWEEP = "快速扫荡";
    static inline const std::string CLAIM = "领取奖励";
    static inline const std::string RESET = "重置";
    static inline const std::string TOP_FLOOR = "当前为可扫荡的最高层，请重置后再进行扫荡";

    static ClearUpView& getInstance();

    int64_t cdValue = 0;  // milliseconds, written before startUpdateCD
    bool wipebool = false;
    int32_t lastAttackFloor = -1;
    int32_t lastID = 0;
    int32_t moveMark = -1;
    int32_t mark = 0;

    // Arms the sweep countdown from cdValue; only forced once the screen has loaded. 0 leaves a running one alone.
    void startUpdateCD(bool force = false);
    void setBtnState();
    void setReward();
    void setTopAnimation();

    // Taps.
    void tapFight();
    void tapReset();
    void tapClose();
    void tapAction();
    void tapReward(size_t index);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // The logout's reset: the record, the strip's pending slide, and the sweep countdown, which must not ask in the
    // next account's name.
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void buildStrip();
    void buildLower();
    void buildBottom();
    bool slidePending() const;
    void stepSlide();
    void endSlide();
    void releaseStrip();
    Ref<GSimpleButton> button(const std::string& picture, const std::string& label = "");

    PictureGroup pictures_;
    std::array<Ref<GBitmap>, 4> strip_;
    std::array<int32_t, 4> stripFloors_{};
    std::array<Ref<MoveScaleController>, 4> moves_;
    bool slideBegun_ = false;
    Ref<display::Container> plate_;
    std::vector<Ref<GBitmap>> digits_;
    std::string plateText_;
};
