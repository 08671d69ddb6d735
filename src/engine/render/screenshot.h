#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quorix {

class DrawList;

/// A frame drawn without a window, by the same renderer that draws the window.
class Screenshot {
public:
    /// `scale` is in pixels per canvas unit. Throws std::runtime_error when nothing can draw.
    explicit Screenshot(const DrawList& list, float scale = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The colour at a point of the canvas.
    Color At(Vec2 point) const;
    /// Creates the folder when it is missing. Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    /// RGBA, top row first.
    std::vector<unsigned char> pixels_;
};

}  // namespace quorix
