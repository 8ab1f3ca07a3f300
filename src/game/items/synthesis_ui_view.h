#pragma once
// The equipment combination screen: five pieces of one combination level, below red, become one new piece that the
// server chooses. A second tab does the same for badges and crystals.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/screens/base_view.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"
#include "game/items/refine_messages.h"

class ScrollController;
class GFrameClip;

class SynthesisUIView : public BaseView {
  public:
    static SynthesisUIView& getInstance();
    static constexpr int Equipment = 0, Rune = 1;
    static constexpr int SLOTS = 5, COLUMNS = 4, LEVEL_MAX = 12;
    static constexpr double CELL = 100;

    int curTabIndex = Equipment;
    int lastTabIndex = -1;
    // Each filled slot holds the id of the stack one piece comes from; 0 is empty.
    std::array<int32_t, SLOTS> newArray{};
    int32_t com_level = 0;
    int32_t type = -1;  // in the Rune tab: 1 badges, 2 crystals, -1 none chosen
    std::vector<EquipCost> equipMoney;
    struct Data {
        std::vector<Ref<ItemRecord>> equip;
    } data;

    static bool isBadge(const ItemRecord& item);
    static bool isCrystal(const ItemRecord& item);
    // The stacks offered under the current tab and choice, in store order.
    std::vector<Ref<ItemRecord>> offered(bool withLevel) const;
    // A stack's pieces not yet in a slot.
    int32_t remaining(const ItemRecord& item) const;
    std::string costText() const;
    // The centre picture: 0 neutral, else the quality (2 to 5) of the filled slot that comes last.
    int centreQuality() const;

    void pick(int32_t gameID);
    void emptySlot(int slot);
    void oneClick();
    void combine();
    void selectTab(int tab);
    // The screen's own operation for the tab of the next opening; nothing in the game calls it.
    void openPackType(int tab) { curTabIndex = lastTabIndex = tab; }
    // The combination's answer: the picks are emptied and the list rebuilt without a level.
    void mix();
    void playEff();

    void tapBack();
    void tapClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void loadTab();
    void rebuild(bool withLevel);
    void drawList();
    void drawLeft();
    void dropDrawn();
    void clearPicks();
    item_parts::Pictures pictures_;
    Ref<display::Container> left_;
    Ref<GSprite> grid_;
    Ref<ScrollController> list_;
    Ref<GFrameClip> effect_;
    Ref<display::Container> tabs_;
    std::array<Ref<GBitmap>, 2> tabFaces_;
    Ref<display::Node> backBtn_, closeBtn_;
    bool tabLoading_ = false;
};
