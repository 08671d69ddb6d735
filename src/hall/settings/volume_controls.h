/// The sound row and the music row of the settings: a slider and a switch that keep each other in step.
#pragma once

#include "data/player/user_info.h"
#include "engine/scene/component.h"

namespace quorix {

class FpsManager;
class Language;
class Slider;
class Toggle;

/// Where the profile keeps one row.
struct VolumeFields {
    float UserInfo::*value;
    /// What the switch brings back.
    float UserInfo::*lastValue;
    bool UserInfo::*switchState;
};

inline constexpr VolumeFields kSoundVolume{&UserInfo::audioSliderValue, &UserInfo::audioSliderLastValue,
                                           &UserInfo::audioSwitchState};
inline constexpr VolumeFields kMusicVolume{&UserInfo::musicSliderValue, &UserInfo::musicSliderLastValue,
                                           &UserInfo::musicSwitchState};

class VolumeSlider : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    Handle<Slider> selfSlider;
    Handle<Language> LanguageInstance;
    Handle<FpsManager> FpsManagerInstance;

protected:
    /// `switchField` is what layouts call the row's switch.
    VolumeSlider(VolumeFields stored, const char* switchField) : stored_(stored), switchField_(switchField) {}

private:
    void OnMoved(float volume);

    VolumeFields stored_;
    const char* switchField_;
    Handle<Toggle> switch_;
};

class VolumeSwitch : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    Handle<Toggle> selfToggle;

protected:
    /// `sliderField` is what layouts call the row's slider.
    VolumeSwitch(VolumeFields stored, const char* sliderField) : stored_(stored), sliderField_(sliderField) {}

private:
    void OnSwitched(bool on);

    VolumeFields stored_;
    const char* sliderField_;
    Handle<Slider> slider_;
};

class AudioSlider : public VolumeSlider {
public:
    AudioSlider() : VolumeSlider(kSoundVolume, "audioToggle") {}
};

class AudioSwitch : public VolumeSwitch {
public:
    AudioSwitch() : VolumeSwitch(kSoundVolume, "audioSlider") {}
};

class MusicSlider : public VolumeSlider {
public:
    MusicSlider() : VolumeSlider(kMusicVolume, "musicToggle") {}
};

class MusicSwitch : public VolumeSwitch {
public:
    MusicSwitch() : VolumeSwitch(kMusicVolume, "musicSlider") {}
};

}  // namespace quorix
