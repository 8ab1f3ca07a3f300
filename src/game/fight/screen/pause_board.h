#pragma once
// The fight's pause board and the keeper of the five local settings flags in "txt/PBSet.cok": screen shake, music,
// skill animations, sound effects and chat, one "0" or "1" each.
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"

class PauseBoard : public BasePopBoard {
  public:
    static constexpr const char* SETTINGS_FILE = "txt/PBSet.cok";
    static constexpr const char* DEFAULT_FLAGS = "11111";

    static PauseBoard& getInstance();

    // The flags by index, 1 on and 0 off; empty until the first loadGet.
    std::vector<int32_t> setArr;

    // Reads the file into setArr; a missing or empty file reads as all on. Flags past the text keep their value.
    void loadGet();
    // The flag at an index after a fresh read; a flag that is absent reads as 0.
    int32_t getSound(int index);
    // Sets one flag after a fresh read and writes all flags back.
    void setSound(int index, int32_t value);
    // Return to the login screen: the flags are forgotten until the next read.
    void updateData() override;
};
