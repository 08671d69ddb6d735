#pragma once

#include <string_view>

#include "common/picture.h"

namespace quorix::content {

/// Rasterises an SVG document at `scale` pixels per unit of its `width` and `height`; throws when it is not
/// one. The reader knows shapes, groups and gradients, and ignores clipPath, mask, filter, use, pattern and
/// text.
Picture RenderSvg(std::string_view svg, double scale);

}  // namespace quorix::content
