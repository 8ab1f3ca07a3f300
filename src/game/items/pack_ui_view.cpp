/*
 * Answers lookups by instance id or template code through one shared scan, findBy, which returns
 * the first match or null, and empties the inventory at logout.
 */
#include "game/items/pack_ui_view.h"

#include "game/home/title_ui.h"

namespace {
template <class Record>
Ref<Record> findBy(const std::optional<std::vector<Ref<Record>>>& list, int32_t Record::*field, int32_t value) {
    if (!list) return nullptr;
    for (const Ref<Record>& record : *list) {
        if ((*record).*field == value) return record;
    }
    return nullptr;
}
}  // namespace

PackUIView& PackUIView::getInstance() {
    static Ref<PackUIView> instance = makeRef<PackUIView>();
    return *instance;
}

bool PackUIView::inLineUp(int32_t gameID) {
    const auto& team = TitleUI::getInstance().data.inTeamResIDS;
    if (!team) return false;
    for (const TeamResEntry& entry : *team) {
        if (entry.gameID == gameID) return true;
    }
    return false;
}

Ref<HeroRecord> PackUIView::getDataObjectByID(int32_t gameID) const {
    return findBy(data.pets, &HeroRecord::gameID, gameID);
}

Ref<ItemRecord> PackUIView::findGoods(int32_t gameID) const {
    return findBy(data.items, &ItemRecord::gameID, gameID);
}

Ref<HeroRecord> PackUIView::getDataIndexByCode(int32_t code) const {
    return findBy(data.pets, &HeroRecord::code, code);
}

Ref<ItemRecord> PackUIView::getItemDataByCode(int32_t code) const {
    return findBy(data.items, &ItemRecord::code, code);
}

int32_t PackUIView::findCodeCount(int32_t code) const {
    Ref<ItemRecord> item = getItemDataByCode(code);
    // Counts one stack only: with two stacks of a code holding 30 and 5 in that order, the answer
    // is 30.
    return item ? item->counts : 0;
}

void PackUIView::updateData() {
    // data refers to the player's store, so this assignment clears the store itself and not a
    // copy. The timer is cancelled before its id is zeroed, or it could no longer be stopped.
    data = Inventory{};
    platform::timers::cancel(reloadTimer_);
    reloadTimer_ = 0;
}
