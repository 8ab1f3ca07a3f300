#pragma once
// The sacrifice screen: a target hero obtained for three assist heroes with enough stars and consumed items. The
// right half lists the targets, the left half shows what the selected one needs; the server decides.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "framework/screens/base_view.h"
#include "game/data/data_rows.h"
#include "game/items/item_parts.h"

class ScrollController;

class SacrificeUIView : public BaseView {
  public:
    static SacrificeUIView& getInstance();
    static constexpr int COLUMNS = 4;
    static constexpr double CELL = 100;

    // What the refining replies add to a target entry.
    struct EntryState {
        bool isHave = false;
        int32_t heroLevel = 0;
        int32_t starUP = 0;
    };

    // The code and icon of the selected target, -1 for none; the entry itself.
    int32_t indexID = -1;
    int32_t imageID = -1;
    SacrificePet* obj1 = nullptr;

    // The sacrifice table, whose entries live for the whole run.
    static SacrificeData& obj();
    SacrificePet* getDataIndexByCode(int32_t code) const;
    EntryState& stateOf(const SacrificePet& entry) { return states_[&entry]; }
    // Possible targets first, each group in its order.
    void reorder();
    SacrificePet& selectedOrScratch() { return obj1 ? *obj1 : scratch_; }

    // Marks every entry's needs against the stores.
    static void checkNeeds();
    // The targets drawn at the player's level, in list order.
    std::vector<SacrificePet*> listed() const;

    void setPet();
    void disposePet();
    void setLeft();
    void updateData() override;

    void selectTarget(SacrificePet& entry);
    void clearTarget();
    void tapSacrifice();
    void tapBack();
    void tapClose();

    bool guideFinOk() const { return initLoadFinished; }
    bool guideChickOne();
    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void disposeLeft();
    item_parts::Pictures pictures_;
    std::map<const SacrificePet*, EntryState> states_;
    SacrificePet scratch_;
    Ref<display::Container> left_;
    Ref<GSprite> grid_;
    Ref<ScrollController> list_;
    Ref<GTextField> emptyText_, targetName_;
    std::vector<Ref<GTextField>> hintLines_;
    Ref<GBitmap> targetFrame_;
    Ref<display::Node> backBtn_, closeBtn_, sacrificeBtn_;
};
