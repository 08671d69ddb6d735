#pragma once

#include "art/art_library.h"
#include "common/sprite_writer.h"

namespace quorix::content {

struct RenderedSprite {
    Picture picture;
    SpriteInfo info;
};

/// Rasterises a drawing, and describes it by its symbol's `scale`, `border` and `cells`.
RenderedSprite RenderSprite(const ArtLibrary& library, const Drawing& drawing);

}  // namespace quorix::content
