#pragma once
// The ranking screen: prophet level, fighting power and normal stages cleared, each with the player's own line. It
// asks for its lists when it opens; the lists stay in data until the next replies replace them.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "game/ranking/ranking_messages.h"

class GBitmapTabButton;
class GSprite;
class ScrollController;

struct RankingData {
    RankList Petrank;
    RankList Level;
    RankList Main;
    RankList Sub;
};

// What one showing of the screen builds; the release starts the next from a fresh record.
struct RankingShowing {
    Ref<GBitmap> closeBtn_, backBtn_;
    Ref<GBitmapTabButton> tabs_;
    Ref<display::Container> ownLayer_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
};

class RankingUI : public BaseView, private RankingShowing {
  public:
    static constexpr int TYPE_LEVEL = 0, TYPE_PET = 1, TYPE_COMMON = 2;
    static constexpr double LIST_W = 600, LIST_H = 400, ROW_PITCH = 96, DIGIT_CELL = 24;
    static RankingUI& getInstance();

    RankingData data;
    int curTabIndex = TYPE_LEVEL;

    // Draws the selected tab from data; nothing while the screen is not built.
    void setInfo();
    // A list came: the shown tab is drawn again when it is that list's.
    void listArrived(int tab);
    void clickTabHandler(int32_t index);
    void tapClose();
    void tapBack();

    // The own line's rank as drawn.
    static std::string ownRankText(const RankList& list);

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void clearRows();
    const RankList* shownList() const;

    ScreenPictures pictures_;
    std::string ownLine_;
    std::vector<std::string> marks_;
    std::vector<Ref<GBitmap>> digits_;
    size_t rowCount_ = 0;
    bool received_[3] = {false, false, false};
};
