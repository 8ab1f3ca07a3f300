#pragma once

// The actions of a fighter's figure: the fight's record of a fighter and its figure on the field speak these codes.
struct FigureActions {
    static constexpr int STAND = 0;
    static constexpr int STAND2 = 1;
    static constexpr int RUN = 2;
    static constexpr int G_ATTACK1 = 3;
    static constexpr int G_ATTACK2 = 4;
    static constexpr int G_ATTACK3 = 5;
    static constexpr int ISATTACK = 6;
    static constexpr int ISATTACK2 = 7;
    static constexpr int DIE = 8;
    static constexpr int CHANT = 9;
    static constexpr int RELEASE_BUFF = 10;
    static constexpr int ACTION_COUNT = 11;
};
