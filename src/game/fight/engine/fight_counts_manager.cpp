#include "game/fight/engine/fight_counts_manager.h"

#include "game/fight/engine/drop_item.h"
#include "game/fight/engine/intelligent_pojo.h"

#include <algorithm>

FightCountsManager& FightCountsManager::getInstance() {
    static FightCountsManager instance;
    return instance;
}

void FightCountsManager::addPojo(const Ref<IntelligentPojo>& pojo) {
    if (pojo) monsterPojos.push_back(pojo);
}

void FightCountsManager::getCountMonsterPojos(int wave, std::vector<Ref<IntelligentPojo>>& out) const {
    // The wave number comes from the wire for team fights: outside the stored waves there is no range.
    if (wave < 1 || wave > static_cast<int>(everyCountsIndex.size())) return;
    int end = std::min(everyCountsIndex[static_cast<size_t>(wave - 1)], static_cast<int>(monsterPojos.size()));
    int start = wave > 1 ? everyCountsIndex[static_cast<size_t>(wave - 2)] : 0;
    for (int i = std::max(start, 0); i < end; ++i) out.push_back(monsterPojos[static_cast<size_t>(i)]);
}

void FightCountsManager::update() {
    // The drop icons in flight; one that has flown stays in its record, released, until the fight ends.
    for (const Ref<IntelligentPojo>& pojo : monsterPojos)
        for (const Ref<DropItem>& drop : pojo->dropItems) drop->update();
}

void FightCountsManager::dispose() {
    std::vector<Ref<IntelligentPojo>> all;
    all.swap(monsterPojos);
    for (const Ref<IntelligentPojo>& pojo : all) pojo->dispose();
    everyCountsIndex.clear();
}
