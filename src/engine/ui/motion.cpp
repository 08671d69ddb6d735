/*
 * Moves pictures by the real time since they were shown. `OnShow` stamps that time, `Cycles` turns
 * it into periods and `Wave` into a sine, and the `Decorate` methods apply these to the state they
 * are handed. No frame builds on the one before, so nothing drifts.
 */
#include "engine/ui/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace quorix {

QUORIX_COMPONENT(Spin);
QUORIX_COMPONENT(Pulse);
QUORIX_COMPONENT(Bob);
QUORIX_COMPONENT(PopIn);

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPopInStartScale = 0.8f;

void Scale(Placement& placement, float factor) {
    placement.xAxis *= factor;
    placement.yAxis *= factor;
}

}  // namespace

void Motion::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, seconds_, phase_, periods_);
}

void Motion::OnShow() {
    shownAt_ = Time::RealNow();
}

// Zero `seconds_` holds the motion at its phase and avoids a division by zero. The clamp has both
// signs because negative `seconds_` counts backwards: -12 gives -0.25 after 3 seconds.
float Motion::Cycles() const {
    if (seconds_ == 0) return phase_;
    const auto passed = static_cast<float>((Time::RealNow() - shownAt_) / seconds_);
    return phase_ + (periods_ > 0 ? std::clamp(passed, -periods_, periods_) : passed);
}

float Motion::Wave() const {
    return std::sin(Cycles() * kFullTurn);
}

void Spin::Decorate(DrawState& state) const {
    const float angle = -Cycles() * kFullTurn;
    // Both new axes need the old ones, hence the copy.
    const Placement unturned = state.placement;
    state.placement.xAxis = unturned.xAxis * std::cos(angle) + unturned.yAxis * std::sin(angle);
    state.placement.yAxis = unturned.yAxis * std::cos(angle) - unturned.xAxis * std::sin(angle);
}

void Pulse::Bind(Fields& fields) {
    Motion::Bind(fields);
    QUORIX_FIELDS(fields, amount_, fade_);
}

// With `fade_` at 0.4 the alpha factor is 1 at the crest, 0.8 midway and 0.6 at the trough.
void Pulse::Decorate(DrawState& state) const {
    Scale(state.placement, 1 + amount_ * Wave());
    state.tint.a *= 1 - fade_ * (1 - Wave()) / 2;
}

void Bob::Bind(Fields& fields) {
    Motion::Bind(fields);
    QUORIX_FIELDS(fields, offset_);
}

void Bob::Decorate(DrawState& state) const {
    state.placement.origin = state.placement.Apply(offset_ * Wave());
}

void PopIn::Decorate(DrawState& state) const {
    if (Cycles() < 1) Scale(state.placement, Lerp(kPopInStartScale, 1.0f, Eased(Ease::OutBack, Cycles())));
}

}  // namespace quorix
