#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace quorix {

/// Where the canvas lies in a window: as large as fits, centred, on whole pixels. Pixels count from the
/// window's top left corner.
class Viewport {
public:
    explicit Viewport(Vec2 windowPixels) {
        const Vec2 canvas = kCanvasRect.Size();
        scale_ =
            std::min(std::max(windowPixels.x, 1.0f) / canvas.x, std::max(windowPixels.y, 1.0f) / canvas.y);
        size_ = {std::max(std::round(canvas.x * scale_), 1.0f),
                 std::max(std::round(canvas.y * scale_), 1.0f)};
        for (const int axis : {0, 1}) {
            const float bars = windowPixels[axis] - size_[axis];
            if (bars > 0 && bars <= kThinnestBars) size_[axis] += bars;
        }
        const Vec2 corner{std::floor((windowPixels.x - size_.x) / 2),
                          std::floor((windowPixels.y - size_.y) / 2)};
        centre_ = corner + size_ / 2.0f;
        axes_ = {size_.x / canvas.x, -size_.y / canvas.y};
    }

    /// Pixels per canvas unit.
    float Scale() const { return scale_; }
    Vec2 Size() const { return size_; }

    Vec2 ToPixels(Vec2 canvasPoint) const { return centre_ + canvasPoint * axes_; }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - centre_) / axes_; }
    Placement ToPixels(const Placement& placement) const {
        return {placement.xAxis * axes_, placement.yAxis * axes_, ToPixels(placement.origin)};
    }

    bool operator==(const Viewport&) const = default;

private:
    /// In pixels. What rounding leaves over is stretched across rather than shown as a line.
    static constexpr float kThinnestBars = 2;

    float scale_;
    Vec2 size_;
    Vec2 centre_;
    Vec2 axes_;
};

}  // namespace quorix
