#pragma once
// The item pack screen singleton, and the inventory it holds for the whole client. The lookups are linear scans in
// list order; before a list exists they find nothing.
#include <cstdint>

#include "game/items/inventory_records.h"
#include "platform/log.h"
#include "platform/timers.h"

class BaseView;

class PackUIView {
  public:
    static PackUIView& getInstance();
    // Makes the item pack current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/items"); }

    Inventory data;

    // The hero record (heroes) or item record with that instance id.
    Ref<HeroRecord> getDataObjectByID(int32_t gameID) const;
    Ref<ItemRecord> findGoods(int32_t gameID) const;
    int32_t getDataIndexByID(int32_t gameID, bool heroes = true) const;
    // The first record with that template code: a record, never an index.
    Ref<HeroRecord> getDataIndexByCode(int32_t code) const;
    Ref<ItemRecord> getItemDataByCode(int32_t code) const;
    int32_t findCodeCount(int32_t code) const;

    // The screen's open tab: 0 closed, 1 props, 2 gear. The screen sets it.
    int32_t openTab = 0;
    // Asks the open screen to rebuild its tab 1000 ms after the last change of that kind.
    void reload(int32_t kind);
    bool rebuildPending() const;
    // Logout: the inventory starts again as {init: 1}.
    void updateData();

  private:
    void rebuildTab();
    platform::TimerId reloadTimer_ = 0;
};
