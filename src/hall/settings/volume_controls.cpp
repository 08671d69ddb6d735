/*
 * Keeps a volume slider, its switch and the profile in step. Each handler writes the profile
 * fields named by its VolumeFields and moves the other control, so the sound row and the music row
 * share this code. Moving a slider also confirms open drop-downs.
 */
#include "hall/settings/volume_controls.h"

#include "data/player/save_data.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/my_tool.h"
#include "hall/settings/fps_manager.h"
#include "hall/settings/language.h"

namespace quorix {

QUORIX_COMPONENT(AudioSlider);
QUORIX_COMPONENT(AudioSwitch);
QUORIX_COMPONENT(MusicSlider);
QUORIX_COMPONENT(MusicSwitch);

void VolumeSlider::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfSlider, LanguageInstance, FpsManagerInstance);
    fields.Add(switchField_, switch_);
}

void VolumeSlider::OnStart() {
    selfSlider->SetValue(SaveData::Profile().*stored_.value);
    // Added after the stored value is set, so that showing it does not count as a move and confirm
    // a drop-down.
    selfSlider->onValueChanged.Add(this, &VolumeSlider::OnMoved);
}

void VolumeSlider::OnMoved(float volume) {
    UserInfo& profile = SaveData::Profile();
    profile.*stored_.value = volume;
    if (volume > 0) profile.*stored_.lastValue = volume;
    switch_->SetOn(volume > 0);
    LanguageInstance->ConfirmIfOpen();
    FpsManagerInstance->ConfirmIfOpen();
}

void VolumeSwitch::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, selfToggle);
    fields.Add(sliderField_, slider_);
}

void VolumeSwitch::OnStart() {
    selfToggle->SetOn(SaveData::Profile().*stored_.switchState);
    selfToggle->onValueChanged.Add(this, &VolumeSwitch::OnSwitched);
}

void VolumeSwitch::OnSwitched(bool on) {
    MyTool::PlayAudio("Toggle");
    UserInfo& profile = SaveData::Profile();
    if (on) {
        slider_->SetValue(profile.*stored_.lastValue);
    } else {
        // Read before the slider drops to 0: switching off at 0.6 keeps 0.6 as the last value, and
        // switching on sets the slider to it.
        profile.*stored_.lastValue = slider_->Value();
        slider_->SetValue(0);
        profile.*stored_.value = 0;
    }
    profile.*stored_.switchState = on;
}

}  // namespace quorix
