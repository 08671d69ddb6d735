/// Two components that set how much the camera on their object sees.
#pragma once

#include "engine/scene/game_object.h"

namespace quorix {

class Camera;

/// Keeps the design's width in view on a screen of another shape.
class CameraAdjust : public Component {
public:
    enum class CameraType { Orthographic, Perspective };

    void Bind(Fields& fields) override;
    void OnStart() override;

    int curScreenWidth = static_cast<int>(kCanvasWidth);
    int curScreenHeight = static_cast<int>(kCanvasHeight);
    CameraType cameraType = CameraType::Perspective;
};

/// Follows the first of two objects, and widens the view as they part.
class FollowTarget : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void StartFollow(GameObject& first, GameObject& second);
    void StopFollow();

    float moveSpeed = 1.2f;
    /// Degrees of view for each unit between the two, from `minValue` to `maxValue`.
    float fieldOffest = 10;
    float minValue = 25;
    float maxValue = 65;

private:
    Handle<GameObject> player1;
    Handle<GameObject> player2;
    Vec3 offset;
    Handle<Camera> _camera;
    bool isFollow = false;
};

}  // namespace quorix
