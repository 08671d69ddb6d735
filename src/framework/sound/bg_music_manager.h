#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class AudioSource;
struct AudioClip;

/// Switches the audio source of its object between a list of music clips.
class BgMuSicManager : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    /// Does nothing for the current clip and for an index that the list lacks.
    void SwitchBgMusic(int audioIndex);

    static BgMuSicManager* GetBgMusicPlayManagerInstance() { return audioPlayManagerInstance; }
    static AudioSource* GetBgMusicAudioSurce() { return bgAudioSurce; }

    std::vector<const AudioClip*> allBgMusicClip;
    int curAudioIndex = 0;

private:
    static inline Handle<AudioSource> bgAudioSurce;
    static inline Handle<BgMuSicManager> audioPlayManagerInstance;
};

}  // namespace quorix
