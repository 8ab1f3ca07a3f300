#pragma once
// The fight's pause board and the keeper of the five local settings flags in "txt/PBSet.cok": screen shake, music,
// skill animations, sound effects and chat, one "0" or "1" each.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "platform/timers.h"

class GSelectButton;
class GTextField;
class LoadFile;
class LoadFilesGroup;

class PauseBoard : public BasePopBoard {
  public:
    static constexpr const char* SETTINGS_FILE = "txt/PBSet.cok";
    static constexpr const char* DEFAULT_FLAGS = "11111";
    static constexpr int FLAG_SHAKE = 0, FLAG_MUSIC = 1, FLAG_SKILL_SHOW = 2, FLAG_EFFECTS = 3, FLAG_CHAT = 4;
    static constexpr int CODE_RESUME = 0, CODE_GIVE_UP = 1;
    // Battlefield taps stay ignored this long after the board has gone.
    static constexpr int TAP_GUARD_MS = 500;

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

    void init() override;
    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    void tapSwitch(int index);
    void tapResume() { hide(CODE_RESUME); }
    void tapGiveUp() { hide(CODE_GIVE_UP); }
    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    void writeFlags();
    void flip(int index);

    Ref<LoadFilesGroup> group_;
    Ref<display::Container> giveUpBtn_, resumeBtn_;
    std::array<Ref<GSelectButton>, 4> switches_;
    std::vector<Ref<GTextField>> labels_;
    std::vector<Ref<display::Node>> parts_;
    bool closedByButton_ = false;
    platform::TimerId guardTimer_ = 0;
};
