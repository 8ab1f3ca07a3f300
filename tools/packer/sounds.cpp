/*
 * Turns a sound's description into mono float samples and then into MP3 bytes. synthesise sums
 * decaying tones into one buffer sized from the length in seconds, and encodeMp3 runs such a
 * buffer through LAME. Both must be given the same rate, or pitch and length change. Note names
 * become frequencies in one parser, which also decides which names are valid.
 */
#include "packer/sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pack {
namespace {

// Gives 0 for a name it can't read. A letter's index in NAMES is its semitone above C, so the gaps
// stand for the black keys: "A4" gives 9, MIDI 12 * 5 + 9 = 69, hence 440 Hz.
double noteFrequency(const std::string& note) {
    static const char* NAMES = "C D EF G A B";  // semitone positions of the letters
    if (note.size() < 2) return 0;
    const char* at = std::strchr(NAMES, note[0]);
    if (!at || note[0] == ' ') return 0;
    int semitone = int(at - NAMES);
    size_t pos = 1;
    if (note[pos] == '#') ++semitone, ++pos;
    if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '8') return 0;
    const int midi = 12 * (note[pos] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds to what the buffer holds, so tones can overlap; whatever runs past the end is cut off.
void addTone(std::vector<float>& out, int rate, double start, double length, double frequency, double volume) {
    const size_t first = size_t(start * rate), count = size_t(length * rate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.01), release = std::min(1.0, (length - t) / 0.05);
        // The ramps at both ends bring the level to zero, which avoids a click where the tone
        // starts or stops.
        const double envelope = std::max(0.0, std::min(attack, release)) * std::exp(-2.5 * t / length);
        const double wave = std::sin(2 * M_PI * frequency * t) + 0.3 * std::sin(4 * M_PI * frequency * t);
        out[first + i] += float(volume * envelope * wave);
    }
}

}  // namespace

bool isSoundKind(const std::string& kind) {
    return kind == "click" || kind == "chime" || kind == "music";
}

bool isNoteName(const std::string& note) {
    return note == "-" || noteFrequency(note) > 0;
}

std::vector<float> synthesise(const SoundSpec& entry, int rate) {
    std::vector<float> out(size_t(entry.seconds * rate), 0.0f);
    if (entry.kind == "click") {
        addTone(out, rate, 0, std::min(entry.seconds, 0.06), 1800, 0.5);
        addTone(out, rate, 0, std::min(entry.seconds, 0.04), 900, 0.3);
    } else if (entry.kind == "chime") {
        const double step = entry.seconds / 3;
        // Each tone starts a third later and about four semitones higher (660, 832, 1048 Hz), and
        // all three end together.
        for (int k = 0; k < 3; ++k)
            addTone(out, rate, k * step, entry.seconds - k * step, 660 * std::pow(1.26, k), 0.3);
    } else {
        // The notes as a melody of equal beats over a soft drone of the first note, repeated to the length.
        const double beat = 0.3;
        // Needs at least one note. A tone lasts 0.48 s against a beat of 0.3 s, so it rings into
        // the next.
        for (size_t k = 0; k * beat < entry.seconds; ++k) {
            const std::string& note = entry.notes[k % entry.notes.size()];
            if (note != "-") addTone(out, rate, k * beat, beat * 1.6, noteFrequency(note), 0.28);
        }
        // An octave below the first note; if that is a rest, the frequency is 0 and the drone is
        // silent.
        const double drone = noteFrequency(entry.notes.front()) / 2;
        for (size_t i = 0; i < out.size(); ++i) out[i] += float(0.08 * std::sin(2 * M_PI * drone * double(i) / rate));
    }
    // Summed tones can pass full scale.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

Bytes encodeMp3(const std::vector<float>& samples, int rate) {
    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder would not start");
    }
    // LAME's worst case for one encode call, 1.25 bytes a sample plus 7200, with 8192 more for the
    // flush.
    Bytes out(samples.size() * 5 / 4 + 7200 + 8192);
    const int written =
        lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, int(samples.size()), out.data(), int(out.size()));
    if (written < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder failed");
    }
    const int flushed = lame_encode_flush(lame, out.data() + written, int(out.size()) - written);
    lame_close(lame);
    if (flushed < 0) throw std::runtime_error("the MP3 encoder failed");
    out.resize(size_t(written + flushed));
    return out;
}

}  // namespace pack
