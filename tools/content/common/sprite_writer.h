#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/picture.h"

namespace quorix::content {

/// Pixels per design unit of a sprite that says nothing else.
inline constexpr double kSpriteScale = 2;

struct SheetSprite {
    std::string name;
    Rect area;
};

struct SpriteInfo {
    double scale = kSpriteScale;
    /// Nine-slice border in design units: left, top, right, bottom.
    std::optional<std::array<double, 4>> border;
    std::vector<SheetSprite> sprites;
};

void WritePng(const Path& path, const Picture& picture);

/// Writes the files that the engine reads for the sprite `path` (which has no extension): the picture, the
/// half and quarter sizes of a large one, and the description unless all of `info` is the default.
void WriteSprite(const Path& path, Picture picture, const SpriteInfo& info = {});

}  // namespace quorix::content
