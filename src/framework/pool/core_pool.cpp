#include "framework/pool/core_pool.h"

#include <utility>

CorePool& CorePool::getInstance() {
    static CorePool instance;
    return instance;
}

void CorePool::disposePool() {
    // Destructors run after the walk, so that one which reaches back into the pool sees whole lists.
    std::vector<Entry> forgotten;
    for (auto& [type, list] : pool) {
        for (size_t i = 0; i < list.size();) {
            if (*list[i].active) {
                forgotten.push_back(std::move(list[i]));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
}

void CorePool::disposeAttack() {
    std::vector<Entry> records;
    records.swap(attackPool);
    for (size_t i = records.size(); i-- > 0;) records[i].base->dispose();
}
