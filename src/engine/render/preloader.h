#pragma once

#include <deque>
#include <string>

#include "engine/render/texture_cache.h"

namespace quorix {

/// Loads the folders of pictures that the resource `preload.txt` lists, a little in each frame, before a
/// screen needs them. What does not fit the cache's budget is left out.
class Preloader {
public:
    explicit Preloader(TextureCache& textures);

    /// For drawing them at their design size in a window of that scale. False once there is nothing left to
    /// do.
    bool Continue(float pixelsPerUnit);

private:
    TextureCache& textures_;
    std::deque<std::string> wanted_;
};

}  // namespace quorix
