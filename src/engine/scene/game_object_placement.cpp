/*
 * Works out an object's size and world placement from values that are kept relative to its parent.
 * Sizes are stored, and RefreshSize pushes a change down the tree, while world positions,
 * rotations and scales are computed on request by walking up to the root. TransformPoint scales,
 * turns and then shifts a point at each level, and InverseTransformPoint undoes this from the root
 * down.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"

namespace quorix {

void GameObject::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshSize();
}

void GameObject::SetPivot(Vec2 pivot) {
    // The exchange stores the new pivot and returns the old one, so setting an equal pivot
    // notifies nobody.
    if (std::exchange(pivot_, pivot) == pivot) return;
    for (const auto& component : components_) component->OnRectChanged();
    if (parent_) parent_->NotifyChildrenChanged();
}

void GameObject::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    RefreshSize();
}

void GameObject::RefreshSize() {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, so a size delta of -20 gives a
    // width of 80. An unchanged size ends the walk here.
    const Vec2 size = AnchorSpan() + sizeDelta_;
    if (size == size_) return;
    // Stored before the walk down, because the children take their spans from it.
    size_ = size;
    for (const auto& child : children_) child->RefreshSize();
    for (const auto& component : components_) component->OnRectChanged();
    if (parent_) parent_->NotifyChildrenChanged();
}

void GameObject::SetLocalPosition(Vec3 position) {
    anchoredPosition_ = Vec2(position) - AnchorPoint();
    depth_ = position.z;
}

void GameObject::Rotate(Vec3 degrees) {
    // Normalized against rounding drift, since the conjugate serves as the inverse elsewhere and
    // is one only at unit length.
    rotation_ = glm::normalize(rotation_ * FromEuler(degrees));
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void GameObject::SetRotation(const Quat& rotation) {
    rotation_ = parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 GameObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Vec3 GameObject::Forward() const {
    return Rotation() * Vec3{0, 0, 1};
}

Vec3 GameObject::Up() const {
    return Rotation() * Vec3{0, 1, 0};
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec3 inParent = LocalPosition() + rotation_ * (local * scale_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(rotation_) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

std::array<Vec3, 4> GameObject::WorldCorners() const {
    const Rect rect = LocalRect();
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.Top(), 0}),
            TransformPoint({rect.Right(), rect.Top(), 0}), TransformPoint({rect.Right(), rect.y, 0})};
}

Rect GameObject::WorldRect() const {
    const auto corners = WorldCorners();
    // Starting from a real corner keeps the world origin from stretching the result.
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace quorix
