/*
 * Plays clips through SDL_mixer on a fixed number of channels. `OpenSpeakers` installs this output
 * only once the device is open. `Play` loads the samples on first use, picks a free channel and
 * notes the new voice there; later calls search those notes for the channel. Reusing a channel
 * overwrites its note, so an older voice is no longer found.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/platform/owned.h"
#include "engine/platform/quiet_terminal.h"

namespace quorix {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 Hz, 1024 samples are about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;

bool OpenDevice() {
    const QuietTerminal quiet;
    return Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
}

class Speakers : public AudioOutput {
public:
    Speakers() { Mix_AllocateChannels(kChannelCount); }

    ~Speakers() override {
        // Chunks must be freed while the mixer is open; the member's own destructor would run only
        // after `Mix_CloseAudio`.
        samples_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* samples = SamplesOf(clip);
        // -1 searches all channels. When every one is busy the result is -1 too, and the new sound
        // is dropped rather than cutting off another.
        const int channel = Mix_GroupAvailable(-1);
        if (!samples || channel < 0) return kNoVoice;
        // The voice is noted first because `SetVolume` looks it up, and the volume is set before
        // playing so that the sound does not start at the channel's previous level.
        voices_[channel] = ++lastVoice_;
        SetVolume(lastVoice_, volume);
        Mix_PlayChannel(channel, samples, loop ? kForever : 0);
        return lastVoice_;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
        }
    }

    void Stop(VoiceId voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    bool IsPlaying(VoiceId voice) override {
        const auto channel = ChannelOf(voice);
        return channel && Mix_Playing(*channel);
    }

private:
    Mix_Chunk* SamplesOf(const AudioClip& clip) {
        auto& samples = samples_[clip.path];
        // A failed load leaves the entry null, so the next play tries again.
        if (!samples) samples.reset(Mix_LoadWAV(Resources::FullPath(clip.File()).c_str()));
        return samples.get();
    }

    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(voices_, voice);
        // Unused channels hold `kNoVoice`, so without this check it would match the first of them.
        if (voice == kNoVoice || found == voices_.end()) return std::nullopt;
        return static_cast<int>(found - voices_.begin());
    }

    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> samples_;
    /// The voice that each channel played last.
    std::array<VoiceId, kChannelCount> voices_{};
    VoiceId lastVoice_ = kNoVoice;
};

}  // namespace

void OpenSpeakers() {
    if (OpenDevice()) {
        AudioOutput::Install<Speakers>();
    } else {
        Log::Warning("No audio device, so the game is silent ({})", SDL_GetError());
    }
}

}  // namespace quorix
