// The sounds of the package in bad copies: a patch can replace any of them. Each is cut short, has bytes changed or
// a frame header laid over its middle, then decoded and played from a start past its end, as the sound manager does.
// None may crash; a copy that decodes plays and stops like any other.
//
// LASTLANE_BAD_REPLIES=N takes 8 x N bad copies of each sound (default 8) and LASTLANE_BAD_REPLIES_SEED another seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::vector<std::pair<std::string, Bytes>> packageSounds() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    if (!dir) throw std::runtime_error("LASTLANE_PACKAGE is not set: run through ./test");
    std::vector<std::pair<std::string, Bytes>> sounds;
    for (const auto& entry : fs::directory_iterator(fs::path(dir) / "sound")) {
        std::ifstream in(entry.path(), std::ios::binary);
        sounds.emplace_back(entry.path().filename().string(),
                            Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    return sounds;
}

Bytes badCopy(const Bytes& good, int kind, std::mt19937& random) {
    Bytes bad = good;
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0; };
    switch (kind) {
        case 0:  // cut short
            bad.resize(pick(good.size()));
            break;
        case 1:  // bytes changed
            for (int n = 1 + static_cast<int>(pick(16)); n > 0; --n) bad[pick(bad.size())] = uint8_t(random());
            break;
        default: {  // a frame header of the largest bit rate and the smallest sample rate in the middle
            const uint8_t header[] = {0xFF, 0xFB, 0xE8, 0xC4};
            const size_t at = pick(bad.size() > 4 ? bad.size() - 4 : 1);
            for (size_t i = 0; i < 4 && at + i < bad.size(); ++i) bad[at + i] = header[i];
            break;
        }
    }
    return bad;
}

TEST(BadSounds, NoSoundOfAPatchBreaksThePlayerCutShortOrChanged) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(platform::audio::open());
    const auto sounds = packageSounds();
    ASSERT_FALSE(sounds.empty());
    const uint32_t seed = static_cast<uint32_t>(envInt("LASTLANE_BAD_REPLIES_SEED", 20261229));
    const int perSound = 8 * envInt("LASTLANE_BAD_REPLIES", 8);
    std::mt19937 random(seed);
    int decoded = 0;
    for (const auto& [name, good] : sounds) {
        ASSERT_TRUE(platform::audio::decode(good)) << name;
        for (int i = 0; i < perSound; ++i) {
            SCOPED_TRACE(name + ", seed " + std::to_string(seed) + ", copy " + std::to_string(i));
            const Bytes bad = badCopy(good, i % 3, random);
            std::shared_ptr<platform::Sound> sound = platform::audio::decode(bad);
            if (!sound) continue;
            ++decoded;
            EXPECT_GE(sound->lengthMs(), 0);
            auto channel = platform::audio::play(sound, sound->lengthMs() + 1000, 0, 1.0);
            channel->stop();
            platform::audio::play(sound, 0, 0, 1.0)->stop();
        }
    }
    platform::audio::close();
    EXPECT_GT(decoded, 0) << "no bad copy reached the player";
}

}  // namespace
