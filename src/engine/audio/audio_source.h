#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace quorix {

/// Plays sounds for its object, and falls silent when that is hidden.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    /// Plays `clip` each time the object is shown.
    bool playOnAwake = false;

    float Volume() const { return volume_; }
    /// From 0 to 1; also changes what is playing.
    void SetVolume(float volume);

    /// Plays `clip` from its start, in place of whatever this source is playing.
    void Play();
    /// Plays a clip once, on top of whatever this source is playing.
    void PlayOneShot(const AudioClip* oneShot);
    void Stop();
    bool IsPlaying() const;

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnHide() override { Stop(); }

private:
    void Start(const AudioClip* sound, bool looping);

    float volume_ = 1;
    std::vector<VoiceId> voices_;
};

}  // namespace quorix
