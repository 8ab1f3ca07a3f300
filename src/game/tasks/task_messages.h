#pragma once
// The game settings kept on the server: music, sound effects and chat, 0 off and anything else on.
#include <cstdint>

#include "framework/net/g_bytes_array.h"

struct GameSettings {
    int32_t music = 0;
    int32_t effects = 0;
    int32_t chat = 0;
};
GameSettings readGameSettings(GBytesArray& in);
// CMD_SET_GAMESET.
void writeGameSettings(GBytesArray& out, const GameSettings& settings);
