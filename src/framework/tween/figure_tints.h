#pragma once
#include <cstdint>

// A figure's tints: the fight's record of a fighter names them, the colour controller draws them.
struct FigureTints {
    static constexpr int NO_EFFECT = 0;
    static constexpr int POISON_EFFECT = 1;
    static constexpr int BURN_EFFECT = 2;
    static constexpr int ICE_EFFECT = 3;
    static constexpr uint32_t POISON_VALUE = 0x00FF00;
    static constexpr uint32_t ICE_VALUE = 0x0000FF;
    static constexpr uint32_t BURN_VALUE = 0xFF0000;
    static constexpr uint32_t NO_VALUE = 0xFFFFFF;  // untinted
};
