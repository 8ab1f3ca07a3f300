#pragma once
// Short synthesised sounds, encoded as MP3.
#include <string>
#include <vector>

#include "packer/file_writers.h"

namespace pack {

struct SoundSpec {
    int id = 0;
    std::string kind;  // "click", "chime" or "music"
    double seconds = 0;
    std::vector<std::string> notes;  // for music: note names such as "C4", "E4", "-" for a rest
};

bool isSoundKind(const std::string& kind);
bool isNoteName(const std::string& note);
std::vector<float> synthesise(const SoundSpec& entry, int sampleRate);
Bytes encodeMp3(const std::vector<float>& samples, int sampleRate);

}  // namespace pack
