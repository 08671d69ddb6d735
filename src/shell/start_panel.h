#pragma once

#include "engine/scene/component.h"

namespace quorix {

/// The title screen after the sign-in: prepares the run and goes on to the hall by itself.
class StartPanel : public Component {
public:
    static constexpr float kSecondsOnScreen = 4;

    void OnShow() override;

    static void StartGame();
};

/// What the start screen's animation calls.
class StartPanelAnimEvents : public Component {
public:
    void Bind(Fields& fields) override;

    static void PlayAudio();
};

}  // namespace quorix
