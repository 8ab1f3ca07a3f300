#pragma once
// The fight's pause board singleton. Here so far: the five local settings flags it keeps in "txt/PBSet.cok" (screen
// shake, music, skill animations, sound effects, chat), which the fight and the settings board read too.
#include <cstdint>
#include <vector>

class PauseBoard {
  public:
    static constexpr const char* SETTINGS_FILE = "txt/PBSet.cok";
    static constexpr const char* DEFAULT_FLAGS = "11111";

    static PauseBoard& getInstance();

    // 1 on, 0 off, by index.
    std::vector<int32_t> setArr;

    // Reads the file into setArr; a missing or empty file is "11111", and flags beyond the text keep their value.
    void loadGet();
    int32_t getSound(size_t index);
    void setSound(size_t index, int32_t value);
    // Back at the login screen: the flags are emptied and the next read refills them.
    void updateData() { setArr.clear(); }
};
