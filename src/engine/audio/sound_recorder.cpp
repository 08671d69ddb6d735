/*
 * Stands in for a real output by keeping a list: `Play` appends an entry, and the other calls look
 * it up by voice. Numbering goes on after `played` is cleared, so an old voice cannot match a
 * newer entry.
 */
#include "engine/audio/sound_recorder.h"

#include <algorithm>

namespace quorix {

VoiceId SoundRecorder::Play(const AudioClip& clip, float volume, bool loop) {
    // Incrementing first makes the first voice 1, which keeps it apart from `kNoVoice`.
    played.push_back({++lastVoice_, clip.name, volume, loop});
    return lastVoice_;
}

void SoundRecorder::SetVolume(VoiceId voice, float volume) {
    if (IsPlaying(voice)) Find(voice)->volume = volume;
}

void SoundRecorder::Stop(VoiceId voice) {
    if (Sound* sound = Find(voice)) sound->stopped = true;
}

bool SoundRecorder::IsPlaying(VoiceId voice) {
    const Sound* sound = Find(voice);
    return sound && !sound->stopped;
}

std::vector<std::string> SoundRecorder::Names() const {
    std::vector<std::string> names;
    for (const Sound& sound : played) names.push_back(sound.name);
    return names;
}

// The pointer goes into `played`, so it is good only until that list changes.
SoundRecorder::Sound* SoundRecorder::Find(VoiceId voice) {
    const auto found = std::ranges::find(played, voice, &Sound::voice);
    return found == played.end() ? nullptr : &*found;
}

}  // namespace quorix
