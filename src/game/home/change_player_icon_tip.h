#pragma once
// The avatar picker: the icons of all owned heroes, highest quality first, four a row; the pick shows at once in the
// information board and the top bar, and reaches the server when the information board closes.
#include <cstdint>
#include <string>
#include <vector>

#include "display/container.h"
#include "framework/screens/base_pop_board.h"

class GBitmap;
class GSprite;
class ScrollController;

// What one showing of the picker builds and holds; the close starts the next from a fresh record.
struct ChangePlayerIconShowing {
    Ref<ScrollController> scroll;
    Ref<GSprite> content;
    std::vector<Ref<GBitmap>> icons;
    std::vector<Ref<GBitmap>> frames;
    std::vector<int32_t> imageIDs_;  // by icon
    Ref<display::Container> confirmBtn;
};

class ChangePlayerIconTip : public BasePopBoard, private ChangePlayerIconShowing {
  public:
    static constexpr int COLUMNS = 4;

    static ChangePlayerIconTip& getInstance();

    // The picked icon id, 0 for none; it lasts the run, and a logout clears it so that it reaches no other account.
    static inline int32_t topitID = 0;
    static inline std::string topRes;

    // Picks icon i (what a tap on it does): the picture it shows, even if the store has changed since.
    void pick(int index);
    // Sorts the hero store's own list, highest quality first; the store keeps that order.
    static void sortHeroDataByQuality();
    int iconCount() const { return static_cast<int>(icons.size()); }
    display::Node* icon(int index) const;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;
};
