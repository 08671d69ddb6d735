#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace quorix {

/// An output that notes what is played: `auto& sounds = AudioOutput::Install<SoundRecorder>();`.
/// A voice plays until it is stopped.
class SoundRecorder : public AudioOutput {
public:
    struct Sound {
        VoiceId voice;
        std::string name;
        float volume;
        bool loop;
        bool stopped = false;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;

    std::vector<std::string> Names() const;

    /// Oldest first. Clear it at will.
    std::vector<Sound> played;

private:
    Sound* Find(VoiceId voice);

    VoiceId lastVoice_ = kNoVoice;
};

}  // namespace quorix
