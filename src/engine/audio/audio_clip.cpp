/*
 * Turns resource paths into clip records that are measured once and then shared. `Load` answers
 * from its cache if it can; otherwise it checks that the file exists, decodes it for its length
 * and stores the record. A failure is not stored, so the next call tries again.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace quorix {

namespace {

std::optional<float> ReadLength(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(Resources::FullPath(file).c_str(), &format, &samples, &bytes)) return std::nullopt;
    SDL_FreeWAV(samples);
    // For 44100 Hz, 2 channels and 16 bits this is 176400, so 352800 bytes last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace

const AudioClip* AudioClips::Load(std::string_view path) {
    // Map nodes stay put when others are added, so the pointers handed out remain valid.
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(path); known != clips.end()) return &known->second;

    AudioClip clip{std::string(path.substr(path.rfind('/') + 1)), std::string(path)};
    if (!Resources::Exists(clip.File())) return nullptr;
    const std::optional<float> length = ReadLength(clip.File());
    if (!length) {
        Log::Error("Cannot use the sound {}: {}", path, SDL_GetError());
        return nullptr;
    }
    clip.length = *length;
    return &clips.emplace(path, std::move(clip)).first->second;
}

}  // namespace quorix
