/*
 * Plays music through one audio source in a static handle, which OnStart looks up only while the
 * handle is empty; SwitchBgMusic needs that to have happened.
 */
#include "framework/sound/bg_music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"

namespace quorix {

QUORIX_COMPONENT(BgMuSicManager);

void BgMuSicManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, allBgMusicClip);
}

void BgMuSicManager::OnStart() {
    audioPlayManagerInstance = this;
    if (!bgAudioSurce) bgAudioSurce = Owner()->GetComponent<AudioSource>();
}

void BgMuSicManager::SwitchBgMusic(int audioIndex) {
    // curAudioIndex starts at 0, so a first call with 0 changes nothing.
    if (audioIndex < 0 || audioIndex >= std::ssize(allBgMusicClip) || audioIndex == curAudioIndex) return;
    curAudioIndex = audioIndex;
    bgAudioSurce->clip = allBgMusicClip[audioIndex];
    bgAudioSurce->Play();
}

}  // namespace quorix
