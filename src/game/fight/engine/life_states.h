#pragma once

// A fighter's life states: the fight's record of a fighter and its figure on the field speak these codes.
struct LifeStates {
    static constexpr int IS_NO = 0;
    static constexpr int IS_LIFE = 1;
    static constexpr int IS_DIEING = 2;  // fading after the death animation
    static constexpr int IS_DIED = 3;
};
