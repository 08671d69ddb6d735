/*
 * Rectangle, vector and rotation helpers built on glm, with one small threshold below which a
 * length counts as zero.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace quorix {
namespace {
constexpr float kTiny = 1e-6f;
}

Rect Rect::Intersection(const Rect& o) const {
    const Vec2 min = glm::max(Min(), o.Min());
    // Raising the upper corner to `min` prevents negative sizes: spans 0 to 10 and 20 to 30 give
    // 20 to 20, width 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), o.Max())));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Length(Vec3 v) {
    return glm::length(v);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length < kTiny ? Vec3{} : v / length;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3{0, 1, 0}) * glm::angleAxis(angle.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angle.z, Vec3{0, 0, 1});
}

// Undoes the y·x·z product of `FromEuler`, so the two must change together. The clamp keeps
// rounding from pushing the sine past 1, where `asin` gives NaN.
Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return glm::degrees(Vec3{std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                             std::atan2(m[0][1], m[1][1])});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (Length(forward) < kTiny) return kNoRotation;
    forward = Normalized(forward);
    // A parallel `up` leaves the roll undefined; for a forward of (0, 1, 0) it becomes (1, 0, 0).
    if (Length(glm::cross(forward, up)) < kTiny) up = {forward.y, forward.z, -forward.x};
    return glm::quatLookAtLH(forward, up);
}

}  // namespace quorix
