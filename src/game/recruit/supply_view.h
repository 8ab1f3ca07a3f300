#pragma once
// The recruitment screen: three supplies that sell serum with gifts, their free summons and cooldowns, and the way to
// the serum exchange. It opens only through its module's view reply; the record and the countdowns outlast it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "game/recruit/huan_ling_messages.h"

class GBitmapSimpleButton;
class MoveController;

class SupplyView : public BaseView {
  public:
    static SupplyView& getInstance();
    static constexpr int32_t VOUCHER = 10020004;
    static constexpr int32_t GATE_LEVEL = 5;

    SupplyRecord data;
    int32_t cdValue = 0, cdValue1 = 0, cdValue2 = 0;
    bool isRedTip = false;
    bool isRedTip1 = false;

    // The top bar's recruitment dot is to be looked at again; the bar hands over how (app/wiring.cpp).
    static inline std::function<void()> onDotChange;
    static inline std::function<void()> onDotClear;
    static void dotChanged();
    // The dot's rule over the player record, this record and the store.
    bool redDotWanted() const;

    void startUpdateCD(bool force);
    void startUpdateCD1(bool force);
    void startUpdateCD2(bool force);
    void refresh();
    void setRefreshBtn();
    void setExchangeBtnRed(bool on);
    int32_t itemCount() const;

    // The built labels, cost texts and countdowns of the three supplies.
    struct Column {
        std::string label, cost, countdown;
        int costIcon = 0;  // 0 none, 1 the supply's item, 2 diamonds
    };
    static Column columnOf(int supply, const SupplyRecord& r);
    std::string buttonLabel(int supply) const;
    const Ref<GBitmapSimpleButton>& button(int supply) const { return buttons_.at(static_cast<size_t>(supply)); }
    std::string countdownText(int supply) const;

    void tapSummon(int supply);
    void tapExchange();
    void tapClose();

    bool guideFinOK() const { return initLoadFinished; }
    bool guideSummon(int n = 0);
    bool guideClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void arm(int id, int32_t ms, bool& flag, bool setsFlag);
    PictureGroup pictures_;
    std::array<Ref<GBitmapSimpleButton>, 3> buttons_;
    std::array<Ref<GBitmap>, 3> costIcons_;
    std::array<Ref<GTextField>, 3> costTexts_, countdowns_;
    std::array<Ref<GBitmap>, 3> emblems_;
    std::array<Ref<GBitmap>, 2> notices_;
    std::array<int, 3> bob_{};
    Ref<display::Container> strip_;
    Ref<GBitmap> exchangeBtn_, exchangeDot_;
    Ref<display::Node> closeBtn_;
    Ref<MoveController> stripSlide_;
};
