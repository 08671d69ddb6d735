#pragma once

#include <vector>

#include "engine/render/sdl_objects.h"

namespace quorix {

/// Something to draw into that needs no display. With OpenGL it gives the pixels of a window; without, and
/// under the sanitizers, which find fault with GL drivers, SDL's own rasteriser stands in.
class OffscreenTarget {
public:
    /// Throws SdlError.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();

    SDL_Renderer* Get() const { return renderer_.get(); }

    /// RGBA, top row first.
    std::vector<unsigned char> ReadPixels() const;

private:
    void TryOpenGl();

    int width_;
    int height_;
    bool startedVideo_ = false;
    OwnedWindow window_;
    OwnedSurface surface_;
    OwnedRenderer renderer_;
};

}  // namespace quorix
