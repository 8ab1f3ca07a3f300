#include "game/items/pack_ui_view.h"

#include "platform/log.h"

namespace {
// A burst of item pushes gives one rebuild, this long after the last.
constexpr int64_t kReloadDelayMs = 1000;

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
    static PackUIView instance;
    return instance;
}

Ref<HeroRecord> PackUIView::getDataObjectByID(int32_t gameID) const {
    return findBy(data.pets, &HeroRecord::gameID, gameID);
}

Ref<ItemRecord> PackUIView::findGoods(int32_t gameID) const {
    return findBy(data.items, &ItemRecord::gameID, gameID);
}

int32_t PackUIView::getDataIndexByID(int32_t gameID, bool heroes) const {
    auto indexIn = [gameID](const auto& list) -> int32_t {
        if (!list) return -1;
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]->gameID == gameID) return static_cast<int32_t>(i);
        }
        return -1;
    };
    return heroes ? indexIn(data.pets) : indexIn(data.items);
}

Ref<HeroRecord> PackUIView::getDataIndexByCode(int32_t code) const {
    return findBy(data.pets, &HeroRecord::code, code);
}

Ref<ItemRecord> PackUIView::getItemDataByCode(int32_t code) const {
    return findBy(data.items, &ItemRecord::code, code);
}

int32_t PackUIView::findCodeCount(int32_t code) const {
    Ref<ItemRecord> item = getItemDataByCode(code);
    return item ? item->counts : 0;
}

void PackUIView::reload(int32_t kind) {
    if (openTab == 0 || kind != openTab) return;
    platform::timers::cancel(reloadTimer_);
    reloadTimer_ = platform::timers::after(kReloadDelayMs, [this] {
        reloadTimer_ = 0;
        rebuildTab();
    });
}

bool PackUIView::rebuildPending() const {
    return platform::timers::pending(reloadTimer_);
}

void PackUIView::rebuildTab() {
    notBuiltYet("game/items/pack screen");
}

void PackUIView::updateData() {
    data = Inventory{};
    platform::timers::cancel(reloadTimer_);
    reloadTimer_ = 0;
}
