/*
 * Picks the main camera by its tag and maps points in space to the canvas through the camera
 * object's own coordinates.
 */
#include "engine/scene/camera.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace quorix {

QUORIX_COMPONENT(Camera);

Camera* Camera::Main() {
    for (GameObject* object : World::FindAllWithTag("MainCamera")) {
        if (auto* camera = object->GetComponent<Camera>()) return camera;
    }
    return nullptr;
}

void Camera::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, orthographic, fieldOfView, orthographicSize, stack);
}

std::optional<Vec2> Camera::Project(Vec3 world) const {
    const Vec3 seen = Owner()->InverseTransformPoint(world);
    // Half the height in view at the point's depth. In perspective, 60 degrees at z = 10 gives 10
    // * tan(30°), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : seen.z * std::tan(glm::radians(fieldOfView) / 2);
    if (seen.z <= 0 || halfHeight <= 0) return std::nullopt;
    return Vec2(seen) * (kCanvasHeight / 2 / halfHeight);
}

}  // namespace quorix
