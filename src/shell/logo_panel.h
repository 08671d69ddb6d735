#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;

/// The first screen: fades the logo and then the health advice in and out, and starts the version check.
class LogoPanel : public Component {
public:
    /// More taps than this on the hidden target switch the log back on.
    static constexpr int kTapsToOpenLog = 5;

    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Switches the log off on phones, except in test builds.
    static void CloseDebug();
    void ShowLogo();
    void ShowAnti();
    void LodingData();

    Handle<Button> openLogBtn;
    int clickCount = 0;
    Handle<GameObject> LogoGo;
    Handle<GameObject> Anti_AddictionGo;
    /// The length of every fade.
    float animTime = 1;
    /// The wait before the logo, and the time for which the advice stands.
    float animDelay = 1.5f;

private:
    void CountTap();
};

}  // namespace quorix
