#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/singleton.h"

namespace quorix {

class AudioSource;
class Layout;
struct AudioClip;

/// A pooled player of one sound, which goes back to the pool after the clip's length in game time.
class SoundPlay : public Component {
public:
    void OnCreate() override;

    void PlayFx(const AudioClip* clip, float volume, bool loop);
    void Stop();
    void OnFxPlayFinish();

    Handle<AudioSource> mAudioPlayer;
    std::string clipName;
    bool haveFinish = false;
};

/// Plays sound effects by name, any number at once. Screens go through `MyTool::PlayAudio`.
class SoundMgr : public Singleton<SoundMgr> {
public:
    SoundMgr();

    /// Null, and silent, when there is no such clip.
    SoundPlay* PlaySoundEffect(const std::string& name, float volume);

private:
    const Layout* soundPrefab;
};

}  // namespace quorix
