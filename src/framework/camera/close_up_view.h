#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace quorix {

/// Flies the camera on its object close to a target, and back to where it began.
class CloseUpView : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Closes in on the target from now on. Null only halts a flight of `MoveToTran`.
    void Play(GameObject* shown);
    void Stop();
    /// One frame's approach to the goal point.
    void LookAtTarget(const GameObject& shown);
    /// One frame of a tour: approaches the first object and hides what stands in the way; on arrival, shows
    /// the objects in turn.
    void LookAtObjs(const std::vector<GameObject*>& objects);
    void MoveToTran(Vec3 position, Quat rotation, float time, Action action = {});
    void MoveToOrign(float time, Action action = {});
    void ResetFieldOfView(float time);

    Handle<GameObject> target;
    int num = 0;
    /// The goal point, in the target's own frame: behind it, to its side and above it.
    float distance = 3;
    float distance_x = 0;
    float height = 1;
    float moveSpeed = 5;
    bool isRotateCamera = false;
    bool smppthRotation = true;
    float rotationSpeed = 10;
    Vec3 targetLookAtOffset;
    float bumperDistanceCheck = 2.5f;
    float bumperCameraHeight = 1;
    Vec3 bumperRayOffset;

private:
    void AimAt(const GameObject& shown);
    void Approach() const;
    /// Answers the rotation that it turns towards.
    Quat TurnTo(const GameObject& shown) const;

    bool isPlay = false;
    float originfieldOfView = 0;
    Vec3 orignPosision;
    Quat orignRotate = kNoRotation;
    Vec3 targetVector3;
};

}  // namespace quorix
