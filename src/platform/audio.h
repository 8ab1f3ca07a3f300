#pragma once
// Sound playback: MP3 bytes decoded once, then played any number of times at once, each from a start position with
// a repeat count and a volume. With no sound device everything still works and stays silent.
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class Sound {
  public:
    virtual ~Sound() = default;
    virtual double lengthMs() const = 0;
};

class SoundChannel {
  public:
    virtual ~SoundChannel() = default;
    // Where in the sound this playback is, in milliseconds; after it ended or was stopped, where it was then.
    virtual double positionMs() const = 0;
    virtual bool playing() const = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;  // 0..1
};

namespace audio {
// Opens the sound device once; false when there is none (and then sounds are silent).
bool open();
bool available();
void close();

// nullptr when the bytes are not a sound. Without a device every non-empty file gives a silent sound.
std::shared_ptr<Sound> decode(std::span<const uint8_t> bytes);
// repeats: how many times it plays again from startMs after the first time; a negative count is for ever.
std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs, int repeats, double volume);
// Playbacks running now (tests).
int playingCount();
}  // namespace audio

}  // namespace platform
