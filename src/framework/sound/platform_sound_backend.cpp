/*
 * Adapts the platform's audio to the interfaces the sound manager works with. load reads and
 * decodes a packaged file into a DecodedSound; play takes that object back, starts it and wraps
 * the running channel in a PlatformChannel.
 */
#include "framework/sound/platform_sound_backend.h"

#include "platform/audio.h"
#include "platform/files.h"

namespace {

class DecodedSound final : public LoadedSound {
  public:
    explicit DecodedSound(std::shared_ptr<platform::Sound> decoded) : sound(std::move(decoded)) {}
    std::shared_ptr<platform::Sound> sound;
};

class PlatformChannel final : public SoundChannel {
  public:
    explicit PlatformChannel(std::shared_ptr<platform::SoundChannel> channel) : channel_(std::move(channel)) {}
    double position() const override { return channel_->positionMs(); }
    bool playing() const override { return channel_->playing(); }
    void stop() override { channel_->stop(); }

  private:
    std::shared_ptr<platform::SoundChannel> channel_;
};

}  // namespace

void PlatformSoundBackend::load(const std::string& packagePath,
                                std::function<void(std::shared_ptr<LoadedSound>)> done) {
    platform::Files::readPackagedAsync(packagePath, [done = std::move(done)](std::optional<platform::Bytes> bytes) {
        std::shared_ptr<platform::Sound> sound;
        if (bytes) sound = platform::audio::decode(*bytes);
        // done is called on failure too: a file that cannot be read and one that cannot be decoded
        // both arrive as null.
        done(sound ? std::make_shared<DecodedSound>(std::move(sound)) : nullptr);
    });
}

std::shared_ptr<SoundChannel> PlatformSoundBackend::play(LoadedSound& sound, double startMs, int loops, double volume) {
    // The interface accepts any LoadedSound, but only one made by load carries platform data;
    // another kind yields no channel.
    auto* decoded = dynamic_cast<DecodedSound*>(&sound);
    if (!decoded) return nullptr;
    // The manager counts loops as the platform counts repeats: 0 plays once.
    auto channel = platform::audio::play(decoded->sound, startMs, loops, volume);
    // A null channel is passed on as null and never wrapped, because PlatformChannel uses its
    // pointer unchecked.
    return channel ? std::make_shared<PlatformChannel>(std::move(channel)) : nullptr;
}
