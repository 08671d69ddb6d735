/// The small components that the two scenes carry.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Camera;

/// Starts the application by opening the logo screen.
class LogoSceneManger : public Component {
public:
    void OnStart() override;
};

/// Switches the log on or off when it is created.
class DebugManager : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    bool openDebugIs = true;
};

/// Marks the main scene, whose screens are all panels of the persistent root.
class MainSceneManager : public Component {
public:
    void Active(bool /*isOn*/) {}
};

/// Puts the panels' camera first on the main camera's stack, unless it is there already.
class CameraMainAddStack : public Component {
public:
    void OnShow() override;

    std::vector<Handle<Camera>> stackList;
};

class GameRoot : public Component {
public:
    void Bind(Fields& fields) override;

    /// Copies the time scale into `Speed`.
    void SetSpeed();

    float Speed = 1;
};

}  // namespace quorix
