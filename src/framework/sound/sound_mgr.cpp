/*
 * Plays effects through pooled players: PlaySoundEffect takes one from the pool, PlayFx starts the
 * clip and schedules its end, and OnFxPlayFinish gives the object back. The haveFinish flag lets
 * that return happen once per play, whether the end comes by time, by Stop or for want of a clip.
 */
#include "framework/sound/sound_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/layout.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(SoundPlay);

void SoundPlay::OnCreate() {
    mAudioPlayer = Owner()->GetComponent<AudioSource>();
}

void SoundPlay::PlayFx(const AudioClip* clip, float volume, bool loop) {
    // A reused player still has the flag set from its last sound.
    haveFinish = false;
    if (!clip) {
        OnFxPlayFinish();
        return;
    }
    clipName = clip->name;
    mAudioPlayer->SetVolume(volume);
    mAudioPlayer->loop = loop;
    mAudioPlayer->PlayOneShot(clip);
    // A looping sound schedules no end and keeps its player until it is stopped.
    if (!loop) Invoke(clip->length, [this] { OnFxPlayFinish(); });
}

void SoundPlay::Stop() {
    mAudioPlayer->Stop();
    OnFxPlayFinish();
}

void SoundPlay::OnFxPlayFinish() {
    if (std::exchange(haveFinish, true)) return;
    // After an early stop, the scheduled finish would cut off this player's next sound.
    CancelInvoke();
    mAudioPlayer->Stop();
    PoolMgr::Instance().ReuseGameObject(Owner());
}

SoundMgr::SoundMgr() : soundPrefab(Layouts::Load("Prefabs/SoundManager/SoundPrefab")) {}

SoundPlay* SoundMgr::PlaySoundEffect(const std::string& name, float volume) {
    const AudioClip* clip = AudioClips::Load("Audio/" + name);
    if (!clip || !soundPrefab) return nullptr;
    auto* player = PoolMgr::Instance().GetGameObject(soundPrefab, {})->GetComponent<SoundPlay>();
    player->PlayFx(clip, volume, false);
    return player;
}

}  // namespace quorix
