/*
 * Adds up per-fighter fight statistics and writes one record out as bytes. The Record functions
 * scan the whole list, change each entry whose code matches and do nothing when none does. They
 * reduce the value to its magnitude first, so a loss passed as -50 and a gain of 50 count alike.
 */
#include "game/fight/engine/attack_record.h"

#include "game/fight/engine/skill_pojo.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Appends the high byte first: 258 goes out as 0, 0, 1, 2. Shifting the unsigned copy gives a
// negative value its two's complement bytes.
void put32(std::vector<uint8_t>& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// The absolute value without the overflow of INT_MIN.
int32_t magnitude(int value) {
    return value == INT32_MIN ? INT32_MAX : std::abs(value);
}

// Adding as unsigned makes an overflowing sum wrap around, where a signed overflow would be
// undefined behaviour.
int32_t plus(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

void AttackRecord::sendRecordBytes(std::vector<uint8_t>& out) const {
    // The order of this list is the byte layout. No field carries a tag, so a reader depends on
    // the position alone.
    for (int32_t v : {code, GeneralSkillNum, GeneralSkillMax, GeneralSkillSum, IsKillSkillNum, IsKillSkillMax,
                      IsKillSkillSum, GetHurtNum, GetHurtMax, RecoveryOutputMax, SurplusOutput})
        put32(out, v);
}

// Keeps the largest single value beside the sum: 30 and then -50 leave a maximum of 50 and a sum
// of 80. Other skill kinds change nothing.
void RecordMax(std::vector<AttackRecord>& records, int value, int fighterCode, int skillType) {
    int32_t v = magnitude(value);
    for (AttackRecord& r : records) {
        if (r.code != fighterCode) continue;
        if (skillType == SkillPojo::SKILL_ISKILL) {
            r.IsKillSkillMax = std::max(v, r.IsKillSkillMax);
            r.IsKillSkillSum = plus(r.IsKillSkillSum, v);
        } else if (skillType == SkillPojo::SKILL_GENERAL) {
            r.GeneralSkillMax = std::max(v, r.GeneralSkillMax);
            r.GeneralSkillSum = plus(r.GeneralSkillSum, v);
        }
    }
}

// Leaves the maximum alone, which suits repeated small damage such as poison ticks.
void RecordSum(std::vector<AttackRecord>& records, int value, int fighterCode, int skillType) {
    int32_t v = magnitude(value);
    for (AttackRecord& r : records) {
        if (r.code != fighterCode) continue;
        if (skillType == SkillPojo::SKILL_ISKILL)
            r.IsKillSkillSum = plus(r.IsKillSkillSum, v);
        else if (skillType == SkillPojo::SKILL_GENERAL)
            r.GeneralSkillSum = plus(r.GeneralSkillSum, v);
    }
}

void RecordGetHurtNum(std::vector<AttackRecord>& records, int value, int fighterCode) {
    int32_t v = magnitude(value);
    for (AttackRecord& r : records) {
        if (r.code != fighterCode) continue;
        // The count rises even for a value of 0, so a dodged or blocked hit still counts.
        r.GetHurtNum = plus(r.GetHurtNum, 1);
        r.GetHurtMax = plus(r.GetHurtMax, v);
    }
}

// Adds to the damage taken without counting another hit.
void RecordGetHurtMax(std::vector<AttackRecord>& records, int value, int fighterCode) {
    int32_t v = magnitude(value);
    for (AttackRecord& r : records)
        if (r.code == fighterCode) r.GetHurtMax = plus(r.GetHurtMax, v);
}

void RecordRecoveryOutput(std::vector<AttackRecord>& records, int value, int fighterCode) {
    int32_t v = magnitude(value);
    for (AttackRecord& r : records)
        if (r.code == fighterCode) r.RecoveryOutputMax = plus(r.RecoveryOutputMax, v);
}
