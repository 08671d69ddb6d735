/*
 * Moves bodies by their velocity, reports colliders that enter and leave trigger zones, and casts
 * rays against spheres. Shown 2D colliders put themselves in a shared list, which a trigger scans
 * at its fixed step. The difference from its previous scan becomes exit and enter calls on a
 * listener beside it. `Raycast` works on the separate `Collider` spheres, which it finds through
 * the world.
 */
#include "engine/scene/physics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace quorix {
namespace {
// Holds raw pointers, so a collider has to pass through `OnHide` before it is destroyed.
std::vector<Collider2D*> shownColliders;
}

QUORIX_COMPONENT(Body2D);
QUORIX_COMPONENT(Collider2D);
QUORIX_COMPONENT(Trigger2D);
QUORIX_COMPONENT(Body);
QUORIX_COMPONENT(Collider);

void Body2D::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, velocity, gravity, drag, unitsPerMetre);
}

// Every frame rather than every fixed step, which would show as judder.
void Body2D::OnUpdate() {
    velocity.y -= gravity * Time::Delta();
    // Dividing by at least 1 slows the body without reversing it, however long the frame, provided
    // drag is not negative.
    velocity /= 1 + drag * Time::Delta();
    Owner()->SetAnchoredPosition(Owner()->AnchoredPosition() + velocity * unitsPerMetre * Time::Delta());
}

void Collider2D::OnShow() {
    shownColliders.push_back(this);
}

void Collider2D::OnHide() {
    std::erase(shownColliders, this);
}

void Trigger2D::OnFixedUpdate() {
    const Rect zone = Owner()->WorldRect();
    std::vector<Handle<Collider2D>> inside;
    for (Collider2D* collider : shownColliders) {
        if (zone.Overlaps(collider->Owner()->WorldRect())) inside.emplace_back(collider);
    }
    SetInside(std::move(inside));
}

void Trigger2D::OnHide() {
    SetInside({});
}

void Trigger2D::SetInside(std::vector<Handle<Collider2D>> inside) {
    // Stored before the listener is called, so a callback that hides the zone finds the new list.
    // The loops below run over local copies.
    const auto before = std::exchange(inside_, inside);
    auto* listener = Owner()->GetComponent<TriggerListener>();
    if (!listener) return;
    const auto holds = [](const auto& list, Collider2D* collider) {
        return std::ranges::find(list, collider, &Handle<Collider2D>::Get) != list.end();
    };
    // Going from {A, B} to {B, C}, A exits, then C enters, and B is not reported.
    for (Collider2D* collider : before) {
        if (collider && !holds(inside, collider)) listener->OnTriggerExit(*collider);
    }
    for (Collider2D* collider : inside) {
        if (collider && !holds(before, collider)) listener->OnTriggerEnter(*collider);
    }
}

void Body::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, velocity);
}

void Body::OnFixedUpdate() {
    Owner()->SetPosition(Owner()->Position() + velocity * Time::Delta());
}

void Collider::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, radius);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    direction = Normalized(direction);
    std::optional<RaycastHit> nearest;
    for (const Collider* collider : World::FindAll<Collider>()) {
        const Vec3 toCentre = collider->Owner()->Position() - origin;
        // Positive when the origin is outside the sphere. With radius 5 and the centre 10 along
        // and 3 beside the ray, this is 109 - 25 = 84, the squared half chord is 100 - 84 = 16 and
        // the hit lies at 10 - 4 = 6.
        const float outside = glm::dot(toCentre, toCentre) - collider->radius * collider->radius;
        const float along = glm::dot(toCentre, direction);
        const float halfChordSquared = along * along - outside;
        // Passes over spheres that hold the origin, lie behind it or are missed by the ray; the
        // last test also keeps the square root real.
        if (!collider->IsShown() || outside <= 0 || along <= 0 || halfChordSquared < 0) continue;
        const float distance = along - std::sqrt(halfChordSquared);
        if (distance <= (nearest ? nearest->distance : maxDistance)) nearest = {collider->Owner(), distance};
    }
    return nearest;
}

}  // namespace quorix
