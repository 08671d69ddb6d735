#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quorix {

/// Lets its object bounce away to the right, each hop half as high and half as long as the last.
class Drop2D : public Component {
public:
    void OnShow() override;
    void OnUpdate() override;

    /// Fits the parabola to `height` and `jumpDuration`.
    void CalculateAAndB();

private:
    float _a = 0;
    float _b = 0;
    float jumpDuration = 1;
    float height = 80;
    float _curTime = 0;
    /// Bounces left.
    int count = 3;
    Vec3 _homePos{0};
    Vec3 _tempPos{0};
};

}  // namespace quorix
