#pragma once
// The sign-in board "签到": a column of day rows, today's with the claim button, and on the next day's row the
// marker "次日登录" over "领取". Every sign-in list opens it afresh; a claim removes today's row and closes the gap.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/action_messages.h"

class GSprite;
class GTextField;
class ScrollController;

// What one showing of the board builds; the close starts the next from a fresh record.
struct QianDaoShowing {
    struct Row {
        Ref<GBitmap> panel, badge, label;
        Ref<display::Container> digits;
        std::vector<Ref<GBitmap>> digitImages;
        std::vector<Ref<GBitmap>> icons, plates;
        std::vector<Ref<GTextField>> counts;
        bool shown = false;
    };
    Ref<GBitmap> closeBtn_, claimBtn_, markerBadge_;
    Ref<GTextField> markerText1_, markerText2_;
    Ref<GSprite> content_;
    std::vector<Ref<GSprite>> layers_;
    Ref<ScrollController> scroll_;
    std::vector<Row> rows_;
    double markerTop_ = 0;
    int32_t dragHeight_ = 0;
    int answers_ = 0;
};

class QianDaoTip : public BasePopBoard, private QianDaoShowing {
  public:
    static inline const std::string ATLAS = "ui/game/icons/reg_p.apj";
    static constexpr double W = 780, LIST_W = 725, LIST_H = 408, ROW_PITCH = 118;
    static constexpr int DIGIT_W = 20;

    static QianDaoTip& getInstance();

    // Created by the first sign-in list; logout clears it.
    std::optional<SignInList> data;

    // The drag height of a list of so many shown rows.
    static int32_t contentHeight(size_t shownRows);

    void setQianDao();
    void UpdataQianDao(int32_t code);
    void CongXinPaiLie(size_t index);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override { data.reset(); }
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();
    void buildRow(Row& row, const SignInDay& day, double top);
    void bake();
    void moveRow(Row& row, double dy);
    void LingQuCHandler();
    void iconCHandler(int32_t code);
    void closeCHandler();

    ScreenPictures pictures_, closePicture_;
    int32_t claimCode_ = 0;
};
