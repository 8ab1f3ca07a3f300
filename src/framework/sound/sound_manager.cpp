/*
 * Plays music and effects by id through the backend, subject to the options, the switches and the
 * foreground state. A request takes its sound from a cache; one already loaded starts at once,
 * otherwise onLoaded starts it when the file arrives. The current track is held in groundSound and
 * its id in curBGID, so music held back or stopped can be started later. Stopping saves the
 * position from which the same track resumes.
 */
#include "framework/sound/sound_manager.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_manager.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace {
// Not owned: whoever sets it must keep it alive while sounds are played.
SoundBackend* backend = nullptr;
}

void SoundManager::setBackend(SoundBackend* b) {
    backend = b;
}

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

SoundManager::SoundManager() {
    // Until the effect-sound table arrives, fight effects are silent.
    Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    request->url = "txt/magsound.txb";
    // The handler can hold this because the single instance is a static that lives until the
    // program ends.
    request->loadCompHandler = [this](const Ref<LoadFile>& answer) {
        if (const std::string* text = answer->text()) {
            std::vector<std::pair<std::string, std::string>> rows;
            for (auto& row : LoadManager::parseMapObject(*text)) rows.emplace_back(row["eff_id"], row["sound_id"]);
            setSoundData(std::move(rows));
        }
        answer->dispose();
    };
    LoadManager::getInstance().addLoadFile(request);
}

// Music and effects have separate caches, so one id may be held once in each. The entry is cached
// before its file is read, and a repeated request finds it instead of reading again. Without a
// backend it is cached all the same and not read later, so the backend has to be set first.
Ref<FSSound> SoundManager::getSound(int id, int type) {
    auto& cache = type == FSSound::TYPE0 ? BGSoundPool : effectSoundPool;
    for (const Ref<FSSound>& s : cache) {
        if (s->id == id) return s;
    }
    auto sound = makeRef<FSSound>();
    sound->id = id;
    sound->typeBG = type;
    cache.push_back(sound);
    sound->loadState = 1;
    if (backend) {
        // An unreadable file leaves the sound loading for good: it is never read again and plays nothing.
        backend->load("sound/" + std::to_string(id) + ".mp3", [sound](std::shared_ptr<LoadedSound> loaded) {
            getInstance().onLoaded(sound, std::move(loaded));
        });
    }
    return sound;
}

void SoundManager::onLoaded(const Ref<FSSound>& sound, std::shared_ptr<LoadedSound> loaded) {
    if (!loaded) return;
    sound->loaded = std::move(loaded);
    sound->loadState = 2;
    if (sound->typeBG == FSSound::TYPE0) {
        // Music starts only if this track is still the current one; if another was chosen
        // meanwhile, it just stays loaded in the cache.
        if (sound == groundSound && activeOn && soundOff_OnBG) startMusic(*sound, 0);
    } else if (activeOn && soundOff_OnEff) {
        playEffect(*sound);
    }
}

void SoundManager::startMusic(FSSound& sound, double fromMs) {
    if (!backend || !sound.loaded) return;
    sound.soundChannel = backend->play(*sound.loaded, fromMs, MUSIC_LOOPS, musicVolume);
}

void SoundManager::playEffect(FSSound& sound) {
    if (!backend || !sound.loaded) return;
    sound.soundChannel = backend->play(*sound.loaded, 0, 0, effectVolume);
}

// A new id stops the old track and starts from 0. The same id continues from the live position, or
// from the saved one when stopped; without force, a track already held is left as it is.
void SoundManager::playBackGroundSound(int id, bool force) {
    if (id < 0) return;
    double from = 0;
    if (id != curBGID) {
        stopBackgroundSound();
        groundSound = nullptr;
    } else if (groundSound) {
        from = groundSound->soundChannel ? groundSound->soundChannel->position() : groundSound->position;
    }
    // Recorded before the gates below, so that setBackGround can start this track later even if it
    // is refused now.
    curBGID = id;
    if (groundSound && !force) return;
    if (!musicOption()) return;
    // In the background the track is only recorded; activation starts it.
    if (!activeOn) return;
    stopBackgroundSound();
    groundSound = getSound(id, FSSound::TYPE0);
    if (groundSound->loadState == 2) startMusic(*groundSound, from);
}

void SoundManager::stopBackgroundSound() {
    if (!groundSound || !groundSound->soundChannel) return;
    // The position must be read before the channel is dropped. A second stop returns early and so
    // keeps the saved value.
    groundSound->position = groundSound->soundChannel->position();
    groundSound->soundChannel->stop();
    groundSound->soundChannel = nullptr;
}

void SoundManager::setBackGround(bool on) {
    soundOff_OnBG = on;
    if (activeOn && soundOff_OnBG) {
        // A stopped track is still held in groundSound, and only force gets it past the early
        // return: stopped at 12000 ms, it resumes at 12000 ms. With no track held, force is not
        // needed.
        playBackGroundSound(curBGID, groundSound != nullptr);
    } else {
        stopBackgroundSound();
    }
}

void SoundManager::setEffect(bool on) {
    soundOff_OnEff = on;
    if (!activeOn || !soundOff_OnEff) stopEffectSound();
}

void SoundManager::setActiveOn(bool active) {
    activeOn = active;
    // Both switches are applied again with their own values, so the player's choice survives a
    // stay in the background.
    setBackGround(soundOff_OnBG);
    setEffect(soundOff_OnEff);
}

void SoundManager::playEffectSound(int id) {
    if (!effectOption()) return;
    if (!activeOn || !soundOff_OnEff) return;
    stopEffectSound();
    Ref<FSSound> sound = getSound(id, FSSound::TYPE1);
    if (sound->loadState == 2) playEffect(*sound);
}

void SoundManager::playSoundByEffect(int effectId) {
    std::string soundId = getSoundID(std::to_string(effectId));
    if (soundId == "-1") return;
    playEffectSound(static_cast<int>(parseInt64(soundId)));
}

// The first matching row wins. "-1" stands for no sound, whether the effect is absent or its row
// says so.
std::string SoundManager::getSoundID(const std::string& effectId) const {
    for (const auto& [eff, sound] : soundData) {
        if (eff == effectId) return sound;
    }
    return "-1";
}
