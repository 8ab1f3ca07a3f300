#pragma once
// The hero pack screen: every owned hero as an icon with stars, level and marks, filtered by career in five tabs. A
// tap opens the side panel on a hero, from which the hero screen opens; the left strip leads to the sacrifice.
#include <cstdint>
#include <vector>

#include "framework/screens/base_view.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"

class ScrollController;
class GBitmapTabButton;
class MoveController;

class PetPackUIView : public BaseView {
  public:
    static PetPackUIView& getInstance();
    // Makes the screen current, with the view to go back to and return to.
    void open(BaseView* current);
    static constexpr int TYPE_QB = 0;
    static constexpr int COLUMNS = 4;
    static constexpr double CELL = 100;
    // A row holds the icon and the star row under it.
    static constexpr double ROW = 112;

    // The sacrifice dot flag, as the server reports it; kept across openings.
    bool isHave = false;
    int curTabIndex = TYPE_QB;
    int lastTabIndex = 0;

    // The careers of the tabs after "all", in tab order.
    static int32_t tabCareer(int tab);
    std::vector<Ref<HeroRecord>> tabHeroes(int tab) const;
    // A line-up hero that could wear better gear or take a partner.
    static bool upgradeHint(const HeroRecord& hero, const std::vector<Ref<ItemRecord>>& items,
                            const std::vector<int32_t>& petother);

    // The open screen rebuilds its list at once.
    void reload();
    // The screen's own operation for the tab to open on; nothing in the game calls it.
    void openPackType(int tab) { curTabIndex = tab; }

    void tapHero(size_t index);
    void selectTab(int tab);
    void tapClose();
    void tapSacrifice();

    bool guideFinOk() const { return initLoadFinished; }
    bool guideChickLeftBtn();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void build();
    void buildList();
    void dropList();
    void markSelected(int32_t gameID);
    item_parts::Pictures pictures_;
    std::vector<Ref<HeroRecord>> shown_;
    std::vector<Ref<GBitmap>> cells_;
    Ref<GSprite> grid_;
    Ref<ScrollController> list_;
    Ref<GBitmapTabButton> tabs_;
    Ref<display::Container> strip_;
    Ref<GBitmap> sacrificeBtn_, dot_;
    Ref<display::Node> closeBtn_;
    Ref<MoveController> stripSlide_;
    Ref<display::Container> selection_;
    int32_t selectedID_ = 0;
    bool reloading_ = false;
};
