#pragma once
// One looping music track at a time and one-shot effects, each sound read once from "sound/<id>.mp3" in the package.
// Three gates: the player's options, the manager's own switches, and whether the application is in the foreground.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/sound/sound_backend.h"
#include "platform/lifetime.h"

class FSSound : public BaseObject {
  public:
    static constexpr int TYPE0 = 0;  // music
    static constexpr int TYPE1 = 1;  // effect

    int loadState = 0;  // 0 made, 1 loading, 2 loaded
    int id = -1;
    int typeBG = -1;
    std::shared_ptr<SoundChannel> soundChannel;
    double position = 0;  // milliseconds, saved by the last stop
    std::shared_ptr<LoadedSound> loaded;
};

class SoundManager {
  public:
    static constexpr int MUSIC_LOOPS = INT_MAX;

    static SoundManager& getInstance();

    void playBackGroundSound(int id, bool force = false);
    void stopBackgroundSound();
    void setBackGround(bool on);
    void setEffect(bool on);
    void setActiveOn(bool active);
    void playEffectSound(int id);
    void playSoundByEffect(int effectId);
    std::string getSoundID(const std::string& effectId) const;
    void stopEffectSound() {}  // effects already playing run to their end

    // The effect-sound table's rows as (eff_id, sound_id), in file order.
    void setSoundData(std::vector<std::pair<std::string, std::string>> rows) { soundData = std::move(rows); }

    // The player's music and effect options live with the settings of the game; the game fills these.
    static inline std::function<bool()> musicOption = [] { return false; };
    static inline std::function<bool()> effectOption = [] { return false; };
    // The platform's audio; the entry sets it before the first sound.
    static void setBackend(SoundBackend* backend);

    bool soundOff_OnBG = true;
    bool soundOff_OnEff = true;
    bool activeOn = true;
    int curBGID = -1;
    Ref<FSSound> groundSound;
    std::vector<Ref<FSSound>> BGSoundPool;
    std::vector<Ref<FSSound>> effectSoundPool;
    std::vector<std::pair<std::string, std::string>> soundData;
    bool soundDataLoaded = false;
    double musicVolume = 1;
    double effectVolume = 1;

  private:
    SoundManager();
    Ref<FSSound> getSound(int id, int type);
    void startMusic(FSSound& sound, double fromMs);
    void playEffect(FSSound& sound);
    void onLoaded(const Ref<FSSound>& sound, std::shared_ptr<LoadedSound> loaded);
};
