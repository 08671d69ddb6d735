#pragma once

#include "engine/render/triangle_batches.h"

namespace quorix {

/// How many canvas units one design unit of the item's sprite covers. The item must have a sprite.
float SpriteScale(const DrawList& list, const DrawItem& item);

/// Adds the triangles of a plain sprite, a nine-slice or a mesh.
void AddSpriteGeometry(const DrawList& list, const DrawItem& item, const Placement& toPixels,
                       TriangleBatches& batches);

}  // namespace quorix
