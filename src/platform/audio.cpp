/*
 * Plays decoded sounds through SDL_mixer and derives each playback's position from the bytes mixed
 * so far. Decoding opens the device on first use; playing takes a free channel and shares one
 * state between the slot table, the mixer's callback and the returned handle. Where there is no
 * device or no free channel, silent objects come back, so callers need no separate path.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/log.h"

namespace platform::audio {

namespace {

constexpr int CHANNELS = 64;

struct Device {
    // Stays set after a failed opening, so later calls don't try the device again until close()
    // clears it.
    bool tried = false;
    bool open = false;
    int frameBytes = 4;     // bytes of one sample frame, all channels
    double bytesPerMs = 0;  // of the device format
};
Device& device() {
    static Device d;
    return d;
}

class MixSound final : public Sound {
  public:
    // The mixer has converted the samples to the device format: at 176.4 bytes per ms, 176400
    // bytes last 1000 ms.
    MixSound(Mix_Chunk* chunk, double bytesPerMs) : chunk_(chunk), lengthMs_(chunk->alen / bytesPerMs) {}
    ~MixSound() override { Mix_FreeChunk(chunk_); }
    double lengthMs() const override { return lengthMs_; }
    const Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
    double lengthMs_;
};

class SilentSound final : public Sound {
  public:
    double lengthMs() const override { return 0; }
};

// One playback. The audio thread counts the bytes it mixes; everything else is the main thread's.
struct PlayState {
    // Keeps the samples alive while the view points into them.
    std::shared_ptr<const MixSound> sound;
    Mix_Chunk view{};  // the sound from the start position on, sharing its samples
    std::atomic<uint64_t> mixed{0};
    double startMs = 0;
    double bytesPerMs = 1;
    int repeats = 0;  // negative: for ever
};

// A slot holds its state until the channel is reused or the device closes, because the mixer has
// only a raw pointer to it, even after the caller drops the handle.
std::array<std::shared_ptr<PlayState>, CHANNELS>& slots() {
    static std::array<std::shared_ptr<PlayState>, CHANNELS> s;
    return s;
}

void countMixed(int, void*, int len, void* state) {
    static_cast<PlayState*>(state)->mixed.fetch_add(uint64_t(len), std::memory_order_relaxed);
}

double positionOf(const PlayState& p) {
    const uint64_t part = p.view.alen;
    if (part == 0) return p.startMs;
    const uint64_t mixed = p.mixed.load(std::memory_order_relaxed);
    // Past the last round the modulo below would jump back towards the start. With 1000 bytes and
    // 2 repeats, the end holds from 3000 on.
    if (p.repeats >= 0 && mixed >= part * (uint64_t(p.repeats) + 1)) return p.startMs + part / p.bytesPerMs;
    // Each repeat begins again at the start position, not at the sound's beginning.
    return p.startMs + double(mixed % part) / p.bytesPerMs;
}

class MixChannel final : public SoundChannel {
  public:
    MixChannel(int channel, std::shared_ptr<PlayState> state) : channel_(channel), state_(std::move(state)) {}

    double positionMs() const override { return stopped_ ? stoppedAt_ : positionOf(*state_); }
    bool playing() const override {
        // Once a later playback has taken the channel, the slot holds another state: the old
        // handle counts as ended and can't halt or change the newcomer.
        return !stopped_ && device().open && slots()[channel_] == state_ && Mix_Playing(channel_);
    }
    void stop() override {
        if (stopped_) return;
        stoppedAt_ = positionOf(*state_);
        if (playing()) Mix_HaltChannel(channel_);
        stopped_ = true;
    }
    void setVolume(double volume) override {
        if (playing()) Mix_Volume(channel_, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }

  private:
    int channel_;
    std::shared_ptr<PlayState> state_;
    bool stopped_ = false;
    double stoppedAt_ = 0;
};

class SilentChannel final : public SoundChannel {
  public:
    explicit SilentChannel(double at) : at_(at) {}
    double positionMs() const override { return at_; }
    bool playing() const override { return false; }
    void stop() override {}
    void setVolume(double) override {}

  private:
    double at_;
};

}  // namespace

bool open() {
    Device& d = device();
    if (d.tried) return d.open;
    d.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf("no sound device ({}): sound is off", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logf("no sound device ({}): sound is off", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(CHANNELS);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from what was asked for, so byte and time conversions use its actual
    // format.
    Mix_QuerySpec(&frequency, &format, &channels);
    d.frameBytes = std::max(1, channels * (SDL_AUDIO_BITSIZE(format) / 8));
    d.bytesPerMs = double(frequency) * d.frameBytes / 1000.0;
    d.open = d.bytesPerMs > 0;
    return d.open;
}

bool available() {
    return device().open;
}

void close() {
    Device& d = device();
    if (!d.open) {
        d.tried = false;
        return;
    }
    // Halting comes before the slots are emptied, since the audio thread may still be counting
    // into their states.
    Mix_HaltChannel(-1);
    for (auto& slot : slots()) slot.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d = Device{};
}

std::shared_ptr<Sound> decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    if (!open()) return std::make_shared<SilentSound>();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    // The mixer does not close the source on every failure: bytes that are no sound would leak it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return nullptr;
    return std::make_shared<MixSound>(chunk, device().bytesPerMs);
}

std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs, int repeats, double volume) {
    startMs = std::max(0.0, startMs);
    // A null or silent sound fails this cast and gets a silent channel.
    auto mix = std::dynamic_pointer_cast<const MixSound>(sound);
    if (!mix || !device().open) return std::make_shared<SilentChannel>(startMs);

    int channel = -1;
    for (int c = 0; c < CHANNELS && channel < 0; ++c)
        if (!Mix_Playing(c)) channel = c;
    if (channel < 0) return std::make_shared<SilentChannel>(startMs);  // every channel busy: this one is dropped

    // Takes the mixer's lock, so that the last playback of this channel is quite done before its state goes.
    Mix_UnregisterAllEffects(channel);
    auto state = std::make_shared<PlayState>();
    state->sound = mix;
    state->repeats = repeats;
    state->bytesPerMs = device().bytesPerMs;
    const Mix_Chunk* whole = mix->chunk();
    uint64_t offset = uint64_t(startMs * device().bytesPerMs);
    // A start inside a frame would mix up the channels. At 176.4 bytes per ms and 4-byte frames, 5
    // ms gives 882, cut to 880, and the start becomes about 4.99 ms.
    offset -= offset % uint64_t(device().frameBytes);
    // A start beyond the end leaves an empty view, answered below with a silent channel standing
    // at the sound's end.
    offset = std::min<uint64_t>(offset, whole->alen);
    state->startMs = offset / device().bytesPerMs;
    state->view.allocated = 0;
    state->view.abuf = whole->abuf + offset;
    state->view.alen = Uint32(whole->alen - offset);
    state->view.volume = MIX_MAX_VOLUME;
    slots()[channel] = state;
    if (state->view.alen == 0) return std::make_shared<SilentChannel>(state->startMs);

    // Registered before playback starts, so that the first bytes are counted too.
    Mix_RegisterEffect(channel, countMixed, nullptr, state.get());
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // The mixer counts extra rounds: 0 plays once, 2 plays three times, -1 loops without end.
    const int loops = repeats < 0 ? -1 : repeats;
    if (Mix_PlayChannel(channel, &state->view, loops) < 0) {
        Mix_UnregisterAllEffects(channel);
        slots()[channel].reset();
        return std::make_shared<SilentChannel>(state->startMs);
    }
    return std::make_shared<MixChannel>(channel, state);
}

int playingCount() {
    return device().open ? Mix_Playing(-1) : 0;
}

}  // namespace platform::audio
