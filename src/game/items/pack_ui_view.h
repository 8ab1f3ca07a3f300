#pragma once
// The item pack screen, and the inventory's accessor for the whole client. The lookups are linear scans in list order;
// before a list exists they find nothing. The screen shows the stacks of its tab as a grid; a tap opens the side
// panel on a stack, from which it is sold or used.
#include <cstdint>
#include <vector>

#include "framework/screens/base_view.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"
#include "game/player/player_store.h"
#include "platform/timers.h"

class ScrollController;
class GBitmapTabButton;
class GSimpleButton;
class MoveController;

// What one showing of the screen holds, reset by one assignment when it closes (the grid goes by its own release).
struct PackShowing {
    platform::TimerId reloadTimer_ = 0;
    bool tabLoading_ = false;
    int32_t selectedID_ = 0;
    Ref<GBitmapTabButton> tabs_;
    Ref<display::Container> strip_;
    Ref<display::Node> closeBtn_, combineBtn_;
    Ref<GBitmap> backBtn_;
    Ref<GBitmap> combinePicture_;
    Ref<MoveController> stripSlide_;
};

class PackUIView : public BaseView, private PackShowing {
  public:
    static PackUIView& getInstance();
    // Makes the screen current, with the view to go back to and return to.
    void open(BaseView* current);
    static constexpr int TYPE_DJ = 0, TYPE_ZB = 1;
    static constexpr int COLUMNS = 4;
    static constexpr double CELL = 100;

    // The items and heroes, kept in the player's stores.
    Inventory& data = PlayerStore::pack();

    // The hero record (heroes) or item record with that instance id.
    Ref<HeroRecord> getDataObjectByID(int32_t gameID) const;
    Ref<ItemRecord> findGoods(int32_t gameID) const;
    // The first record with that template code: a record, never an index.
    Ref<HeroRecord> getDataIndexByCode(int32_t code) const;
    Ref<ItemRecord> getItemDataByCode(int32_t code) const;
    int32_t findCodeCount(int32_t code) const;
    // Whether the hero is among the player record's line-up heroes.
    static bool inLineUp(int32_t gameID);

    // The screen's open tab: 0 closed, 1 props, 2 gear. The screen sets it.
    int32_t openTab = 0;
    // Asks the open screen to rebuild its tab 1000 ms after the last change of that kind.
    void reload(int32_t kind);
    // Logout: the inventory starts again as {init: 1}.
    void updateData() override;

    // The stacks a tab shows, in list order, and the panel kind a stack opens with.
    static bool inTab(const ItemRecord& item, int tab);
    static int panelKind(const ItemRecord& item);
    std::vector<Ref<ItemRecord>> tabItems(int tab) const;

    int curTabIndex = TYPE_DJ;
    void showBackBtn(bool on);

    // What the controls do.
    void tapCell(int32_t gameID);
    void selectTab(int tab);
    void tapBack();
    void tapClose();
    void tapCombine();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void rebuildTab();
    void build();
    void loadTab();
    void buildGrid();
    void refreshPanel();
    void dropGrid();
    void addPictures();
    item_parts::Pictures pictures_;
    std::vector<int32_t> cellIDs_;
    Ref<GSprite> grid_;
    Ref<display::Container> selection_;
    void markSelected(int32_t gameID);
    Ref<ScrollController> list_;
    bool combineOpen_ = true;
};
