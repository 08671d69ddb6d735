/*
 * Fits a camera to the screen once at start, and separately lets a camera trail a pair of objects.
 * A follow begins by storing the camera's offset from the first object; each late update then
 * eases the position and the field of view towards goals computed afresh. Both components use the
 * Camera on their own object without a check, so one must be there.
 */
#include "framework/camera/framing.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/application.h"
#include "engine/scene/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace quorix {
namespace {

/// The camera trails its subject this much more slowly than it zooms.
constexpr float kFollowLag = 0.2f;

}  // namespace

QUORIX_ENUM_NAMES(CameraAdjust::CameraType, Orthographic, Perspective)
QUORIX_COMPONENT(CameraAdjust);
QUORIX_COMPONENT(FollowTarget);

void CameraAdjust::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, curScreenWidth, curScreenHeight, cameraType);
}

void CameraAdjust::OnStart() {
    Camera& camera = *Owner()->GetComponent<Camera>();
    const Vec2 screen = Application::ScreenSize();
    const Vec2 design(curScreenWidth, curScreenHeight);
    if (cameraType == CameraType::Orthographic) {
        // With a 1920x1080 design on a 1440x1080 screen the factor is 1920/1080 * 1080/1440 =
        // 1.33; a screen wider than the design gives a factor below 1.
        camera.orthographicSize *= design.x / design.y * screen.y / screen.x;
    } else if (screen.y / screen.x > design.y / design.x) {
        // Reached only when the screen is relatively taller than the design; otherwise the angle
        // stays as it was set.
        camera.fieldOfView *= std::round(design.x / screen.x * screen.y) / design.y;
    }
}

void FollowTarget::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, moveSpeed, fieldOffest, minValue, maxValue);
}

void FollowTarget::OnCreate() {
    _camera = Owner()->GetComponent<Camera>();
}

void FollowTarget::StartFollow(GameObject& first, GameObject& second) {
    player1 = &first;
    player2 = &second;
    offset = Owner()->Position() - first.Position();
    isFollow = true;
}

void FollowTarget::StopFollow() {
    player1 = player2 = nullptr;
    offset = {};
    isFollow = false;
}

void FollowTarget::OnLateUpdate() {
    if (!isFollow) return;
    if (!player1 || !player2) return StopFollow();
    const float step = Time::Delta() * moveSpeed;
    // Clamping the factor keeps a long frame from carrying the camera past its goal.
    Owner()->SetPosition(Lerp(Owner()->Position(), player1->Position() + offset, Clamp01(step * kFollowLag)));
    const float apart = Length(player1->Position() - player2->Position());
    // At 10 degrees a unit, 4 units apart give 40, 1 unit is raised to 25 and 8 units are cut to
    // 65. `minValue` must not exceed `maxValue`, as std::clamp requires.
    const float goal = std::clamp(apart * fieldOffest, minValue, maxValue);
    _camera->fieldOfView = Lerp(_camera->fieldOfView, goal, Clamp01(step));
}

}  // namespace quorix
