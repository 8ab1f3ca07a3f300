#pragma once
// The sound manager's backend over the platform's audio: files read from the package between frames, decoded once,
// played on the platform's channels.
#include "framework/sound/sound_backend.h"

class PlatformSoundBackend final : public SoundBackend {
  public:
    void load(const std::string& packagePath, std::function<void(std::shared_ptr<LoadedSound>)> done) override;
    std::shared_ptr<SoundChannel> play(LoadedSound& sound, double startMs, int loops, double volume) override;
};
