#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorix::content {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle in pixels from the top left.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// RGBA pixels with straight alpha, in rows from the top.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }

    Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// Lays `top` over `canvas` with its top left corner at (x, y); what falls outside is dropped.
void Draw(Picture& canvas, const Picture& top, int x = 0, int y = 0);

/// The part of `picture` in `area`, transparent where the area reaches outside.
Picture Crop(const Picture& picture, Rect area);

/// Multiplies the alpha of `picture` by that of `mask`, which has the same size.
void Mask(Picture& picture, const Picture& mask);

/// Scales by averaging the covered area, so it is meant for shrinking.
Picture Resize(const Picture& picture, int width, int height);

/// Half the size, rounded up.
Picture Halve(const Picture& picture);

/// Gives transparent pixels near an edge the colour of their neighbours, so that filtering draws no dark
/// fringe.
void BleedColour(Picture& picture);

}  // namespace quorix::content
