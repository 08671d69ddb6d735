/*
 * Moves the camera's object towards a point beside a shown object, and can fly it back to its
 * starting pose. `Play` sets the target that `OnLateUpdate` then approaches, while `LookAtObjs`
 * takes one such step per call for a list. `MoveToTran` ends the following and hands the object to
 * tweens, which `Play` pauses in turn, so that the two do not pull at it together.
 */
#include "framework/camera/close_up_view.h"

#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace quorix {
namespace {

constexpr const char* kFlightId = "MoveToTran";
/// From this close on, what stands in the way is hidden.
constexpr float kClearingDistance = 2;
constexpr float kArrivalTolerance = 1e-5f;
constexpr float kAlignmentTolerance = 1e-6f;

}  // namespace

QUORIX_COMPONENT(CloseUpView);

void CloseUpView::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, target, num, distance, distance_x, height, moveSpeed, isRotateCamera,
                  smppthRotation, rotationSpeed, targetLookAtOffset, bumperDistanceCheck, bumperCameraHeight,
                  bumperRayOffset);
}

void CloseUpView::OnCreate() {
    // The object must carry a `Camera`. The view and pose taken here are what `ResetFieldOfView`
    // and `MoveToOrign` go back to.
    originfieldOfView = Owner()->GetComponent<Camera>()->fieldOfView;
    orignPosision = Owner()->Position();
    orignRotate = Owner()->Rotation();
}

void CloseUpView::OnLateUpdate() {
    isPlay = isPlay && target;
    if (isPlay) LookAtTarget(*target);
}

void CloseUpView::Play(GameObject* shown) {
    // Comes before the null check, so `Play(nullptr)` still halts a flight but leaves the current
    // target alone.
    Tweens::Pause(kFlightId);
    if (!shown) return;
    target = shown;
    // The point is worked out once, here. If the object moves later, the camera still turns
    // towards it but does not travel after it.
    AimAt(*shown);
    isPlay = true;
}

void CloseUpView::Stop() {
    isPlay = false;
    target = nullptr;
}

void CloseUpView::LookAtTarget(const GameObject& shown) {
    Approach();
    if (isRotateCamera) TurnTo(shown);
}

void CloseUpView::LookAtObjs(const std::vector<GameObject*>& objects) {
    if (objects.empty()) return;
    const GameObject& first = *objects.front();
    AimAt(first);
    Approach();
    const Quat look = TurnTo(first);

    const float remaining = Length(targetVector3 - Owner()->Position());
    if (remaining <= kClearingDistance) {
        const auto hit = Raycast(Owner()->Position(), Owner()->Forward());
        if (hit && hit->object->Name() != first.Name()) hit->object->SetActive(false);
    }
    // Two quaternions of opposite sign are the same rotation, hence the absolute value of the dot
    // product.
    if (remaining < kArrivalTolerance &&
        std::abs(glm::dot(look, Owner()->Rotation())) > 1 - kAlignmentTolerance) {
        // Wraps around: with three objects, 2 is followed by 0.
        num = (num + 1) % static_cast<int>(objects.size());
        objects.at(num)->SetActive(true);
    }
}

void CloseUpView::AimAt(const GameObject& shown) {
    targetVector3 = shown.TransformPoint({distance_x, height, -distance});
}

void CloseUpView::Approach() const {
    // Covers a share of what remains, so the approach slows down near the end: a speed of 5 and a
    // frame of 0.02 s cover a tenth. The clamp keeps a long frame from overshooting.
    Owner()->SetPosition(Lerp(Owner()->Position(), targetVector3, Clamp01(Time::Delta() * moveSpeed)));
}

Quat CloseUpView::TurnTo(const GameObject& shown) const {
    const Quat look = LookRotation(shown.Position() - Owner()->Position(), shown.Up());
    Owner()->SetRotation(smppthRotation ? Lerp(Owner()->Rotation(), look, Time::Delta() * rotationSpeed)
                                        : look);
    // The full rotation and not the smoothed one, so that `LookAtObjs` can tell how far the turn
    // still has to go.
    return look;
}

void CloseUpView::MoveToTran(Vec3 position, Quat rotation, float time, Action action) {
    Stop();
    Tweens::Move(Owner(), position, time).SetId(kFlightId);
    // Only the rotation carries `action`, so that it runs once for the pair.
    Tweens::Rotate(Owner(), rotation, time).SetId(kFlightId).OnComplete(std::move(action));
    ResetFieldOfView(time);
}

void CloseUpView::MoveToOrign(float time, Action action) {
    MoveToTran(orignPosision, orignRotate, time, std::move(action));
}

void CloseUpView::ResetFieldOfView(float time) {
    Camera* camera = Owner()->GetComponent<Camera>();
    // Has no flight id, so `Play` does not pause it with the movement.
    Tweens::To(
        camera, [camera] { return camera->fieldOfView; },
        [camera](float value) { camera->fieldOfView = value; }, originfieldOfView, time);
}

}  // namespace quorix
