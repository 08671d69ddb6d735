/*
 * Plays clips through the current audio output and remembers the voices it started, so that a
 * volume change or a stop reaches all of them. `Play` and `PlayOneShot` both end in `Start`; only
 * `Play` stops the earlier voices first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(AudioSource);

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    for (const VoiceId voice : voices_) AudioOutput::Get().SetVolume(voice, volume_);
}

void AudioSource::Play() {
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    Start(oneShot, false);
}

void AudioSource::Stop() {
    for (const VoiceId voice : voices_) AudioOutput::Get().Stop(voice);
    voices_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_, [](VoiceId voice) { return AudioOutput::Get().IsPlaying(voice); });
}

void AudioSource::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, clip, loop, playOnAwake, volume_);
}

void AudioSource::OnShow() {
    if (playOnAwake) Play();
}

void AudioSource::Start(const AudioClip* sound, bool looping) {
    // `Play` has already stopped everything by now, so with no clip it just silences the source.
    if (!sound) return;
    AudioOutput& output = AudioOutput::Get();
    // Ended voices are dropped here, or the list would grow with each one-shot.
    std::erase_if(voices_, [&](VoiceId voice) { return !output.IsPlaying(voice); });
    voices_.push_back(output.Play(*sound, volume_, looping));
}

}  // namespace quorix
