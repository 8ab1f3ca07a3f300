#pragma once
// The effect types as one table: what each does when a buff takes hold, at each interval tick, and when it ends.
class BuffEffect;

struct EffectTypeEntry {
    // v is parame0 at the apply step and the ticks, -parame0 at the revert.
    void (*apply)(BuffEffect& buff, double v);
    void (*tick)(BuffEffect& buff, double v);
    void (*revert)(BuffEffect& buff, double v);
};

// Types outside 0 to 74 (and 52) do nothing.
const EffectTypeEntry& effectTypeEntry(int type);

// The damage steps of the damage types.
void physicalOrMagicStep(BuffEffect& buff, bool magic);
void uniqueDamageStep(BuffEffect& buff);
void poisonTick(BuffEffect& buff);
