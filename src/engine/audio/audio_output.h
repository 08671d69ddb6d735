#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/platform/service.h"

namespace quorix {

/// One playing of a clip. It is never reused, so a voice that has ended is harmless to stop.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// Where sound goes. This base class is silent, and is in use until `OpenSpeakers` succeeds.
class AudioOutput : public Service<AudioOutput> {
public:
    static std::unique_ptr<AudioOutput> CreateDefault() { return std::make_unique<AudioOutput>(); }

    virtual VoiceId Play(const AudioClip&, float /*volume*/, bool /*loop*/) { return kNoVoice; }
    virtual void SetVolume(VoiceId, float /*volume*/) {}
    virtual void Stop(VoiceId) {}
    virtual bool IsPlaying(VoiceId) { return false; }
};

/// Sends sound to the machine's audio device. Without one it logs a line and the game stays silent.
void OpenSpeakers();

}  // namespace quorix
