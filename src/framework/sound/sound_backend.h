#pragma once
// What the sound manager needs of the platform's audio: sounds decoded from the package, played on channels.
#include <functional>
#include <memory>
#include <string>

class SoundChannel {
  public:
    virtual ~SoundChannel() = default;
    virtual double position() const = 0;  // milliseconds into the sound
    virtual bool playing() const = 0;
    virtual void stop() = 0;
};

class LoadedSound {
  public:
    virtual ~LoadedSound() = default;
};

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Reads a packaged file; done runs between frames with the sound, or null when it cannot be read.
    virtual void load(const std::string& packagePath, std::function<void(std::shared_ptr<LoadedSound>)> done) = 0;
    // loops 0 plays once.
    virtual std::shared_ptr<SoundChannel> play(LoadedSound& sound, double startMs, int loops, double volume) = 0;
};
