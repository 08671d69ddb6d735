#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/sprite.h"

namespace quorix {

namespace {

constexpr SDL_Color kBackdrop{0x17, 0x0C, 0x2B, SDL_ALPHA_OPAQUE};
// In canvas units: too little to leave a pixel uncovered.
constexpr float kCoverTolerance = 0.05f;

SDL_Rect ToPixelRect(const Rect& rect, const Viewport& viewport) {
    const Vec2 topLeft = viewport.ToPixels(Vec2{rect.x, rect.Top()});
    const Vec2 bottomRight = viewport.ToPixels(Vec2{rect.Right(), rect.y});
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
            whole(bottomRight.y) - whole(topLeft.y)};
}

/// From the sprite's bottom left corner to its top right one.
Rect UvOf(const Sprite* sprite) {
    if (!sprite) return {};
    const Vec2 size = sprite->uvBottomRight - sprite->uvTopLeft;
    return {sprite->uvTopLeft.x, sprite->uvBottomRight.y, size.x, -size.y};
}

/// How many of a mesh's own units one design unit of its sprite covers, judged by the first triangle.
float MeshStretch(std::span<const MeshVertex> mesh, const Sprite& sprite) {
    const auto area = [](Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); };
    const float drawn = area(mesh[1].position - mesh[0].position, mesh[2].position - mesh[0].position);
    const float source =
        area(mesh[1].uv - mesh[0].uv, mesh[2].uv - mesh[0].uv) * sprite.size.x * sprite.size.y;
    return source > 0 && drawn > 0 ? std::sqrt(drawn / source) : 1;
}

/// The four lines that cut one axis of a nine-slice picture, where it is drawn and as fractions of the
/// sprite.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;
};

Cuts CutAxis(float start, float length, float spriteLength, float before, float after, float scale) {
    return {{start, start + before * scale, start + length - after * scale, start + length},
            {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

/// Both axes give way alike where the rectangle is too small for the border, so that corners stay round.
float FittedBorderScale(const DrawItem& item) {
    const SpriteBorder& border = item.sprite->border;
    float scale = item.borderScale;
    if (border.left + border.right > 0)
        scale = std::min(scale, item.rect.width / (border.left + border.right));
    if (border.top + border.bottom > 0)
        scale = std::min(scale, item.rect.height / (border.top + border.bottom));
    return scale;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::size_t textureBudget)
    : device_(target), textures_(device_, textureBudget), batches_(device_), text_(device_, batches_) {}

Renderer::Result Renderer::Draw(const DrawList& list, const Viewport& viewport) {
    const auto items = std::span(list.Items()).subspan(FirstVisibleItem(list, viewport));
    for (const DrawItem& item : items) Paint(list, item, viewport);

    SDL_SetRenderDrawColor(device_.renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(device_.renderer);
    const int drawCalls = batches_.Submit();
    textures_.Trim();
    return {static_cast<int>(items.size()), drawCalls, text_.EndFrame()};
}

Renderer::Material Renderer::MaterialOf(const DrawList& list, const DrawItem& item,
                                        const Viewport& viewport) {
    if (!item.sprite) return {};
    const Sprite& sprite = *item.sprite;
    float stretch =
        std::max(std::abs(item.rect.width) / sprite.size.x, std::abs(item.rect.height) / sprite.size.y);
    if (item.kind == DrawItem::Kind::Sliced && sprite.HasBorder()) stretch = item.borderScale;
    if (item.kind == DrawItem::Kind::Mesh) stretch = MeshStretch(list.Vertices(item), sprite);

    const auto& entry = textures_.Get(sprite, stretch * item.state.placement.Scale() * viewport.Scale());
    return {entry.texture.get(), entry.opaque, !entry.texture};
}

/// Screens are stacked, and nothing shows of those below one with an opaque background.
std::size_t Renderer::FirstVisibleItem(const DrawList& list, const Viewport& viewport) {
    for (std::size_t index = list.Items().size(); index-- > 0;) {
        const DrawItem& item = list.Items()[index];
        const bool isRectangle = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Sliced;
        if (!isRectangle || !item.state.placement.IsUpright()) continue;
        const Rect bounds = item.VisibleBounds();
        if (bounds.width < kCanvasRect.width - kCoverTolerance) continue;
        if (bounds.height < kCanvasRect.height - kCoverTolerance) continue;
        if (BlendOf(item, MaterialOf(list, item, viewport).opaque) == SDL_BLENDMODE_NONE) return index;
    }
    return 0;
}

SDL_BlendMode Renderer::BlendOf(const DrawItem& item, bool opaque) const {
    if (item.state.blend == Blend::Additive) return device_.additiveBlend;
    return opaque && item.state.tint.a >= 1 ? SDL_BLENDMODE_NONE : device_.normalBlend;
}

void Renderer::Paint(const DrawList& list, const DrawItem& item, const Viewport& viewport) {
    const SDL_Rect clip = ToPixelRect(item.state.clip.Intersection(kCanvasRect), viewport);
    if (SDL_RectEmpty(&clip)) return;
    batches_.SetClip(clip);
    if (item.kind == DrawItem::Kind::Text) return text_.Paint(item, viewport, BlendOf(item, false));

    const Material material = MaterialOf(list, item, viewport);
    if (material.missing) return;
    batches_.SetMaterial(material.texture,
                         BlendOf(item, material.opaque && item.kind != DrawItem::Kind::Mesh));

    const Placement toPixels = viewport.ToPixels(item.state.placement);
    const Rect uv = UvOf(item.sprite);
    if (item.kind == DrawItem::Kind::Sliced) {
        PaintSliced(item, toPixels);
    } else if (item.kind == DrawItem::Kind::Mesh) {
        for (const MeshVertex& vertex : list.Vertices(item)) {
            const Vec2 inTexture{uv.x + vertex.uv.x * uv.width, uv.y + vertex.uv.y * uv.height};
            batches_.AddVertex(toPixels.Apply(vertex.position), inTexture, vertex.color * item.state.tint);
        }
    } else {
        batches_.AddQuad(toPixels, item.rect, uv, item.state.tint, item.state.tint);
    }
}

void Renderer::PaintSliced(const DrawItem& item, const Placement& toPixels) {
    const Sprite& sprite = *item.sprite;
    const SpriteBorder& border = sprite.border;
    const float scale = FittedBorderScale(item);
    const Cuts across =
        CutAxis(item.rect.x, item.rect.width, sprite.size.x, border.left, border.right, scale);
    const Cuts up = CutAxis(item.rect.y, item.rect.height, sprite.size.y, border.bottom, border.top, scale);
    const Rect uv = UvOf(&sprite);

    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect rect = cell(across.positions, up.positions, column, row);
            if (rect.width <= 0 || rect.height <= 0) continue;
            const Rect part = cell(across.fractions, up.fractions, column, row);
            const Rect partUv{uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
                              part.height * uv.height};
            batches_.AddQuad(toPixels, rect, partUv, item.state.tint, item.state.tint);
        }
    }
}

}  // namespace quorix
