#pragma once
// The enemy records of every wave of a fight, as the set-up delivered them, handed out one wave at a time.
#include "platform/lifetime.h"

#include <vector>

class IntelligentPojo;

class FightCountsManager {
  public:
    static FightCountsManager& getInstance();

    std::vector<Ref<IntelligentPojo>> monsterPojos;
    // Entry k: the number of records of waves 1 to k + 1 together.
    std::vector<int> everyCountsIndex;

    void addPojo(const Ref<IntelligentPojo>& pojo);
    void setEveryIndex(int total) { everyCountsIndex.push_back(total); }
    std::vector<Ref<IntelligentPojo>>& getPojos() { return monsterPojos; }
    // Appends wave n (from 1) to out; a wave the set-up did not store gives nothing.
    void getCountMonsterPojos(int wave, std::vector<Ref<IntelligentPojo>>& out) const;
    void update();
    // Disposes every record and empties both lists.
    void dispose();
};
