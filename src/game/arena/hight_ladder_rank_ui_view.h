#pragma once
// The arena's ranking: the ranked players of the last ladder state as they stood when the screen opened, the
// player's own rank above them, and a line-up look-up for any row. It sends nothing else.
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/arena_records.h"

class ScrollController;

// What one showing of the screen builds and counts; the release starts the next from a fresh record.
struct HightLadderRankShowing {
    struct Row {
        std::string playerID;
        Ref<GBitmap> frame;
        std::vector<Ref<GBitmap>> digits;
    };
    int answered_ = 0;
    std::vector<Row> rows_;
    size_t badges_ = 0;
    double scrollLength_ = 0;
    Ref<ScrollController> scroll_;
    Ref<GSimpleButton> closeBtn_;
    Ref<GBitmap> backBtn_, header_;
};

class HightLadderRankUIView : public BaseView, private HightLadderRankShowing {
  public:
    static HightLadderRankUIView& getInstance();
    static constexpr double ROW_PITCH = 115;
    static constexpr int DIGIT_CELL = 24;
    static inline Ref<GTexture> sortNumberBitmapdata;

    // The arena screen's own record, taken anew at each opening.
    ArenaState* data = nullptr;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

    void tapRow(size_t index);
    void tapBack();
    void tapClose();

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    // The digits drawn for a row, as text; empty for the first place.
    std::vector<std::string> rankTexts;
    void build();
    void buildList();
    ScreenPictures pictures_, plain_;
};
