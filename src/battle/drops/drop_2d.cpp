/*
 * Makes a dropped object hop along a parabola, with ever smaller bounces, while it drifts
 * sideways.
 */
#include "battle/drops/drop_2d.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace quorix {
namespace {

constexpr float kFirstHopSeconds = 0.35f;
constexpr float kFirstHopHeight = 50;
constexpr int kBounces = 5;
constexpr float kDriftPerSecond = 60;

}  // namespace

QUORIX_COMPONENT(Drop2D);

void Drop2D::OnShow() {
    // Reset on each show, because the bounces halve these values.
    jumpDuration = kFirstHopSeconds;
    height = kFirstHopHeight;
    _curTime = 0;
    count = kBounces;
    _homePos = Owner()->LocalPosition();
    CalculateAAndB();
}

// Solves for a curve that is 0 at both ends and `height` halfway: 50 over 0.35 s gives 100 - 50 =
// 50 at 0.175 s.
void Drop2D::CalculateAAndB() {
    _a = -4 * height / (jumpDuration * jumpDuration);
    _b = -jumpDuration * _a;
}

void Drop2D::OnUpdate() {
    _tempPos = Owner()->LocalPosition();
    if (_curTime < jumpDuration) {
        _curTime += Time::Delta();
        // A frame that overshoots the hop would otherwise leave the object under the ground for good.
        const float lift = std::max(_b * _curTime + _a * _curTime * _curTime, 0.0f);
        _tempPos = {_tempPos.x, _homePos.y + lift, 0};
    } else if (count > 0) {
        _curTime = 0;
        // After the first hop come five bounces, of 25 down to about 1.6.
        --count;
        jumpDuration /= 2;
        height /= 2;
        CalculateAAndB();
    }
    _tempPos.x += kDriftPerSecond * Time::Delta();
    Owner()->SetLocalPosition(_tempPos);
}

}  // namespace quorix
