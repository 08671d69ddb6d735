#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quorix {

/// Moves its object across the canvas under gravity. Speeds are in metres a second.
class Body2D : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Vec2 velocity{0};
    float gravity = 9.81f;
    float drag = 0;
    float unitsPerMetre = 100;
};

/// The rectangle of its object, as something that can enter a `Trigger2D`.
class Collider2D : public Component {
public:
    void OnShow() override;
    void OnHide() override;
};

/// Implemented by a component beside a `Trigger2D` to hear of the colliders that come and go.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider2D& other) = 0;
    /// Also when the collider or the zone is hidden, but not for a collider that was destroyed.
    virtual void OnTriggerExit(Collider2D& other) = 0;

protected:
    ~TriggerListener() = default;
};

/// A zone, the rectangle of its object, that looks for overlapping colliders at every fixed step.
class Trigger2D : public Component {
public:
    void OnFixedUpdate() override;
    void OnHide() override;

private:
    void SetInside(std::vector<Handle<Collider2D>> inside);

    std::vector<Handle<Collider2D>> inside_;
};

/// Moves its object through space at every fixed step, in units a second. Nothing stops it.
class Body : public Component {
public:
    void Bind(Fields& fields) override;
    void OnFixedUpdate() override;

    Vec3 velocity{0};
};

/// A sphere around its object that rays can hit.
class Collider : public Component {
public:
    void Bind(Fields& fields) override;

    float radius = 0.5f;
};

struct RaycastHit {
    GameObject* object;
    float distance;
};

/// The nearest shown `Collider` along the ray; one that holds the origin is passed over.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace quorix
