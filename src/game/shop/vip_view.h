#pragma once
// The VIP screen: the progress to the next level and, one level at a time, its gift with the claim button and its
// privileges. It opens through the server: an opener sets vipMark to 1 and asks for the VIP page.
#include <cstdint>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/events/action_messages.h"
#include "game/shop/shop_parts.h"

class GProgressBar;
class ScrollController;

// What one showing of the screen holds, reset by one assignment when it closes.
struct VipShowing {
    Ref<GBitmap> closeBtn_, backBtn_, leftArrow_, rightArrow_;
    Ref<display::Container> progress_, rewards_;
    Ref<GProgressBar> bar_;
    Ref<GTextField> rewardTitle_, privilegeTitle_;
    std::vector<Ref<GBitmap>> rewardIcons_;
    Ref<GSprite> lineContent_;
    Ref<ScrollController> scroll_;
    std::vector<Ref<GTextField>> lines_;
};

class VipView : public DataView<VipPage>, private VipShowing {
  public:
    static inline const std::string ATLAS = "ui/game/icons/vip_p.apj";
    static constexpr double LINE_PITCH = 23;

    static VipView& getInstance();

    // -1 at rest; a route that wants the screen opened sets 1 before asking for the page.
    int32_t vipMark = -1;
    // The position of the shown level entry.
    int32_t counts = 0;

    // Redraws the progress while the screen is built.
    void setUpInfo();
    // Makes the screen current, with the current view as its back screen.
    void open();
    // The gift and the privileges of the entry at a position.
    void setVip(int32_t position);
    void txtInfo(int32_t position);
    // The entry shown first: the player's level, the last entry when the list is shorter, none when it is empty.
    static int32_t firstPosition(const VipPage& page, int32_t vipLevel);
    // The privilege lines of a description: one per "$"-separated piece.
    static std::vector<std::string> privilegeLines(const std::string& description);

    // After the claim reply: every entry of the gift id claimed.
    void markClaimed(int32_t giftId);

    // Taps.
    void browse(int direction);
    void claim();
    void tapBack();
    void tapClose();

    Ref<GSimpleButton> lingquBtn;
    Ref<GBitmap> lingquGrey;
    Ref<GTextField> lingedInfo;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    bool hasEntry(int32_t position) const;

    shop_parts::Pictures pictures_, plain_;
    int answered_ = 0;
};
