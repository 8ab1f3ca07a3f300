/*
 * Flattens a fight result into bytes: nine 32-bit fields, 36 bytes in all, followed by the
 * player's records and then the monsters'.
 */
#include "game/fight/engine/fight_host.h"

namespace {
void put(std::vector<uint8_t>& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Highest byte first: 258 goes out as 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(u >> shift));
}
}  // namespace

std::vector<uint8_t> FightResultReport::bytes() const {
    std::vector<uint8_t> out;
    for (int32_t v : {static_cast<int32_t>(route), result, stars, ownDamage, enemyDamage, duration, attackAllLife,
                      ownerLife, static_cast<int32_t>(won)})
        put(out, v);
    for (const AttackRecord& r : playRecordS) r.sendRecordBytes(out);
    for (const AttackRecord& r : monsterRecordS) r.sendRecordBytes(out);
    return out;
}
