#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace quorix {

struct Sprite;
struct TextLayout;

/// Takes an object's own coordinates to the canvas.
struct Placement {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The larger of the two axes' scales.
    float Scale() const;
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool operator==(const Placement&) const = default;
};

inline Rect Grown(const Rect& rect, float margin) {
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

enum class Blend : std::uint8_t { Normal, Additive };

/// How and where something is drawn.
struct DrawState {
    Placement placement;
    /// Multiplies every colour, a text's outline included.
    Color tint{1, 1, 1, 1};
    /// On the canvas.
    Rect clip = kCanvasRect;
    Blend blend = Blend::Normal;

    bool operator==(const DrawState&) const = default;
};

struct MeshVertex {
    Vec2 position{0, 0};
    /// (0, 0) is the sprite's bottom left corner and (1, 1) its top right.
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};

    bool operator==(const MeshVertex&) const = default;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Sliced, Mesh, Text };

    Kind kind = Kind::Sprite;
    DrawState state;
    /// The bounds in the item's own coordinates.
    Rect rect;
    const Sprite* sprite = nullptr;
    float borderScale = 1;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::shared_ptr<const TextLayout> text;
    Vec2 textOrigin{0, 0};

    /// The upright box on the canvas outside which the item changes nothing; empty when it is clipped away.
    Rect VisibleBounds() const;
    bool operator==(const DrawItem&) const = default;
};

/// One frame's picture, back to front. Equal lists give equal pixels. What is transparent or clipped away
/// is not recorded. A null sprite stands for plain white.
class DrawList {
public:
    /// Keeps the memory for the next frame.
    void Clear();

    void AddSprite(const DrawState& state, const Sprite* sprite, const Rect& rect);
    /// Nine-slice. The border is `borderScale` times its design size, and less where `rect` is too small.
    void AddSliced(const DrawState& state, const Sprite* sprite, const Rect& rect, float borderScale = 1);
    /// Three vertices for each triangle.
    void AddMesh(const DrawState& state, const Sprite* sprite, std::span<const MeshVertex> triangles);
    /// `topLeft` is the corner of the box that the text was set in. Texts compare by pointer.
    void AddText(const DrawState& state, const std::shared_ptr<const TextLayout>& text, Vec2 topLeft);

    const std::vector<DrawItem>& Items() const { return items_; }
    std::span<const MeshVertex> Vertices(const DrawItem& mesh) const;

    bool operator==(const DrawList&) const = default;

private:
    bool Add(DrawItem&& item);

    std::vector<DrawItem> items_;
    std::vector<MeshVertex> vertices_;
};

}  // namespace quorix
