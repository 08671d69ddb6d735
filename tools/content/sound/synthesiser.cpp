/*
 * Turns rows of a notes table into mono samples, one buffer per clip name. Each row is checked and
 * rendered by itself, either as a sum of fading sines or as filtered noise. The result is scaled
 * by the row's gain and added to its clip at the start offset, so notes may overlap until their
 * sum passes the loudness limit.
 */
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorix::content {
namespace {

using std::numbers::pi;

constexpr double kLoudest = 0.8;
constexpr int kAttackSamples = kSampleRate * 3 / 1000;
constexpr double kHighestPitch = 6000;

/// One sine of a struck voice: its multiple of the pitch, and how many e-folds it fades over the note.
struct Partial {
    double ratio;
    double level;
    double decay;
};

const std::map<std::string, std::vector<Partial>> kStruckVoices = {
    {"wood", {{1, 0.8, 5}, {2.57, 0.3, 9}, {4.1, 0.1, 14}}},
    {"marimba", {{1, 0.9, 4}, {4, 0.18, 14}}},
    {"bell", {{1, 0.8, 3.5}, {2, 0.2, 6}, {3.01, 0.08, 9}}},
    {"thump", {{1, 0.9, 3}, {2, 0.15, 6}}},
};

struct Note {
    double pitch;
    double glide;
    int length;

    // The last sample gives exactly 1, which the fades rely on to end in silence. A length of 1
    // would divide by zero; Play asks for at least 10 ms, which is 441 samples.
    double Progress(int sample) const { return static_cast<double>(sample) / (length - 1); }
    // Glides by equal ratios, not by equal steps in hertz: from 400 to 100 Hz the halfway point is
    // 200.
    double RadiansPerSample(int sample) const {
        return 2 * pi * pitch * std::pow(glide / pitch, Progress(sample)) / kSampleRate;
    }
};

Samples Strike(const Note& note, const std::vector<Partial>& partials) {
    Samples samples(note.length);
    double phase = 0;
    for (int i = 0; i < note.length; ++i) {
        const double progress = note.Progress(i);
        for (const Partial& partial : partials) {
            samples[i] +=
                partial.level * std::exp(-partial.decay * progress) * std::sin(phase * partial.ratio);
        }
        const double attack = std::min(static_cast<double>(i) / kAttackSamples, 1.0);
        samples[i] *= attack * std::cos(progress * pi / 2);
        // The phase is summed step by step because the pitch moves. It is not wrapped, since
        // dropping a full turn would make partials with fractional ratios, such as 2.57, jump.
        phase += note.RadiansPerSample(i);
    }
    return samples;
}

/// Noise through a band-pass filter that follows the pitch, swelling and dying away.
Samples Whoosh(const Note& note) {
    constexpr double kDamping = 0.6;
    constexpr double kSmoothing = 0.35;
    // The standard fixes this generator's numbers, but not those of its distributions.
    std::minstd_rand random;
    Samples samples(note.length);
    double noise = 0;
    double low = 0;
    double band = 0;
    for (int i = 0; i < note.length; ++i) {
        noise = std::lerp(noise, 2.0 * random() / std::minstd_rand::max() - 1, kSmoothing);
        const double tuning = 2 * std::sin(note.RadiansPerSample(i) / 2);
        // The low state takes the old band value, and the band then takes the new low; swapping
        // the two lines changes the filter.
        low += tuning * band;
        band += tuning * (noise - low - kDamping * band);
        samples[i] = band * std::pow(std::sin(note.Progress(i) * pi), 2);
    }
    return samples;
}

int SampleCount(const Row& row, std::string_view column, int shortest) {
    constexpr int kLongest = 5000;
    const int milliseconds = row.Int(column);
    // Bounding the time first also keeps the product below within an int: 5000 * 44100 is
    // 220,500,000.
    if (milliseconds < shortest || milliseconds > kLongest) row.Fail("time out of range", row.Text(column));
    return milliseconds * kSampleRate / 1000;
}

double Pitch(const Row& row, std::string_view column) {
    const double hertz = row.Float(column);
    if (hertz <= 0 || hertz > kHighestPitch) row.Fail("pitch out of range", row.Text(column));
    return hertz;
}

Samples Play(const Row& row) {
    constexpr int kShortestNote = 10;
    // A dash under glide reads the pitch column again, so the ratio is 1 and the pitch holds
    // still.
    const Note note = {.pitch = Pitch(row, "pitch"),
                       .glide = Pitch(row, row.Text("glide") == "-" ? "pitch" : "glide"),
                       .length = SampleCount(row, "length", kShortestNote)};
    const std::string& voice = row.Text("voice");
    if (voice == "whoosh") return Whoosh(note);
    if (!kStruckVoices.contains(voice)) row.Fail("unknown voice", voice);
    return Strike(note, kStruckVoices.at(voice));
}

}  // namespace

std::map<std::string, Samples> SynthesiseClips(const Table& notes) {
    std::map<std::string, Samples> clips;
    for (const Row& row : notes) {
        const Samples note = Play(row);
        const std::size_t start = SampleCount(row, "start", 0);
        const double gain = row.Float("gain");
        Samples& clip = clips[row.Text("clip")];
        clip.resize(std::max(clip.size(), start + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i) {
            clip[start + i] += gain * note[i];
            // Checked on the running mix, so the row blamed is the one that pushed the sum over,
            // not necessarily the loudest. EncodeWav does not clamp and depends on this limit.
            if (std::abs(clip[start + i]) > kLoudest)
                row.Fail("this gain makes the clip too loud", row.Text("gain"));
        }
    }
    return clips;
}

}  // namespace quorix::content
