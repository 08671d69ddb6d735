/*
 * Draws a list into an offscreen target in the constructor and keeps a copy of the pixels. At and
 * SavePng read that copy, so the target and its renderer live no longer than the constructor.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/offscreen_target.h"
#include "engine/render/renderer.h"

namespace quorix {

namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

Screenshot::Screenshot(const DrawList& list, float scale)
    : width_(static_cast<int>(std::lround(kCanvasRect.width * scale))),
      height_(static_cast<int>(std::lround(kCanvasRect.height * scale))) {
    const OffscreenTarget target(width_, height_);
    // Declared after the target, so that it is destroyed first, as Renderer requires.
    Renderer renderer(target.Get(), {});
    const Viewport viewport(Vec2(width_, height_));
    renderer.Draw(list, viewport);
    // Sharpens the texts that are scaled.
    renderer.Draw(list, viewport);
    pixels_ = target.ReadPixels();
}

Color Screenshot::At(Vec2 point) const {
    const Vec2 pixel = Viewport(Vec2(width_, height_)).ToPixels(point);
    // A point on the right edge of the canvas maps to width_, one past the last column, so it is
    // clamped back into the picture.
    const int x = std::clamp(static_cast<int>(pixel.x), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(pixel.y), 0, height_ - 1);
    const auto channel = [&](int index) {
        // In a picture 100 pixels wide, the red of pixel (3, 2) is at (2 * 100 + 3) * 4 = 812,
        // with green and blue after it.
        return pixels_[(y * width_ + x) * kBytesPerPixel + index] / 255.0f;
    };
    return {channel(0), channel(1), channel(2), 1};
}

void Screenshot::SavePng(const std::string& path) const {
    // A bare file name has an empty parent path; made absolute first, it yields the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // SDL takes no const pixels, but saving does not change them.
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels_.data()),
                                                                  width_, height_, 0, width_ * kBytesPerPixel,
                                                                  SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw SdlError("cannot write " + path);
}

}  // namespace quorix
