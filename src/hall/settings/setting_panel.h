#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Slider;
class Text;

/// The settings screen. Its controls change the profile in memory, and the back button saves it.
class SettingPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnDestroy() override { fpsIsReset = languageIsReset = false; }

    /// The default frame rate is only stored: it applies from the next confirmation or the next start.
    void ResetBtnEvent();
    void BackEvents();

    /// While set, a change of that drop-down's entries is no choice of the player's.
    static inline bool fpsIsReset = false;
    static inline bool languageIsReset = false;

    Handle<Button> backBtn;
    /// Lies behind the controls; a tap on it closes the frame-rate list.
    Handle<Button> kuangBtn;
    Handle<Button> resetBtn;
    Handle<Slider> musicSlider;
    Handle<Slider> audioSlider;
    Handle<Text> languageShowTxt;
    Handle<Text> fpsShowTxt;
};

}  // namespace quorix
