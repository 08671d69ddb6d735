#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quorix {

/// The edges of a nine-slice picture that keep their size when it is stretched, in design units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture, or one part of a sheet. It holds no pixels: the renderer loads those when it first draws it.
struct Sprite {
    /// The file's name without folder and extension, or the name that the sheet gives the part.
    std::string name;
    /// What `Sprites::Load` takes to find this sprite again.
    std::string path;
    /// In design units.
    Vec2 size{0, 0};
    SpriteBorder border;

    /// The whole picture that holds the pixels: the sheet for one of its parts, otherwise the sprite itself.
    const Sprite* picture = nullptr;
    /// Where the sprite lies in that picture, as fractions from its top left corner.
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{1, 1};
    float pixelsPerUnit = 2;

    bool HasBorder() const { return border != SpriteBorder{}; }
};

/// Sprites by resource path. A pointer stays valid for the whole run. Main thread only.
namespace Sprites {

/// "UI/button_primary", or "Number/digits#7" for a part of a sheet. Null when there is no such sprite.
const Sprite* Load(std::string_view path);

/// The paths of the pictures in and below `folder`, in order.
std::vector<std::string> List(std::string_view folder);

/// Every sprite in and below `folder`, in path order. A sheet comes first and is followed by its parts.
std::vector<const Sprite*> LoadAll(std::string_view folder);

}  // namespace Sprites

}  // namespace quorix
