#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quorix {

/// A viewpoint that looks along its object's +z. The canvas is drawn without one.
class Camera : public Component {
public:
    /// The first active camera tagged "MainCamera", or null.
    static Camera* Main();

    void Bind(Fields& fields) override;
    /// Where on the canvas a point in space appears; nothing for a point behind the camera.
    std::optional<Vec2> Project(Vec3 world) const;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of the orthographic view.
    float orthographicSize = 5;
    /// The overlay cameras that follow this one, in order.
    std::vector<Handle<Camera>> stack;
};

}  // namespace quorix
