/*
 * Repaints the parts of the canvas where a new draw list differs from the last one drawn. Draw
 * turns the difference into a Damage, requests the pictures, paints each damaged area from its
 * topmost covering item upwards into shared batches, and submits them together. The last list, its
 * first visible item and the viewport are kept between calls. FindDamage updates the first two, so
 * it has to run before RequestPictures and PaintArea.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_geometry.h"

namespace quorix {

namespace {

constexpr unsigned kBackdrop = 0x170C2B;
constexpr float kRoundingPixels = 2;
// In canvas units: too little to leave a pixel uncovered.
constexpr float kCoverTolerance = 0.05f;

// The edges are rounded, not the size, so that neighbours sharing an edge meet without a gap.
// Edges at 10.4 and 20.6 pixels become 10 and 21, a width of 11, though the exact width is 10.2.
SDL_Rect ToPixelRect(const Rect& rect, const Viewport& viewport) {
    const Vec2 topLeft = viewport.ToPixels(Vec2{rect.x, rect.Top()});
    const Vec2 bottomRight = viewport.ToPixels(Vec2{rect.Right(), rect.y});
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
            whole(bottomRight.y) - whole(topLeft.y)};
}

/// Rounding to pixels can carry an item, and the edge of an area, a little beyond their bounds.
Rect WithRoundingMargin(const Rect& area, const Viewport& viewport) {
    // The margin is fixed in pixels, so in canvas units it shrinks as the scale grows: at 2 pixels
    // per unit it is 1 unit.
    return Grown(area, kRoundingPixels / viewport.Scale()).Intersection(kCanvasRect);
}

/// Only such an item has no soft edge of its own making.
bool IsUprightRectangle(const DrawItem& item) {
    const bool isRectangle = item.kind == DrawItem::Kind::Sprite || item.kind == DrawItem::Kind::Sliced;
    return isRectangle && item.state.placement.IsUpright();
}

}  // namespace

// The textures, batches and texts are built from device_, which therefore has to stay declared
// before them in the class.
Renderer::Renderer(SDL_Renderer* target, const Options& options)
    : device_(target),
      textures_(device_, options.textureBudgetBytes),
      batches_(device_),
      text_(device_, batches_),
      targetKeepsPicture_(options.targetKeepsPicture) {}

Renderer::Work Renderer::Draw(const DrawList& list, const Viewport& viewport) {
    // Another viewport moves the pixels of unchanged items too, which comparing the lists would
    // not notice.
    if (viewport != viewport_) Invalidate();
    // An equal list still needs work while a text waits to be sharpened.
    if (!invalid_ && text_.Stretched().empty() && list == drawn_) return {};
    viewport_ = viewport;

    Damage damage = FindDamage(list);
    if (!invalid_ && damage.Areas().empty()) return {};
    // Clearing also fills the bars beside the canvas, which no painted area reaches because
    // WithRoundingMargin cuts areas off at the canvas.
    if (invalid_ || !targetKeepsPicture_) {
        ClearTarget();
        damage.Add(kCanvasRect);
        invalid_ = false;
    }

    RequestPictures(list);
    Work work;
    batches_.Clear();
    for (const Rect& area : damage.Areas())
        work.items += PaintArea(list, WithRoundingMargin(area, viewport_));
    work.drawCalls = batches_.Arrange();
    batches_.Submit();
    // The batches hold plain pointers to the cache's textures, so trimming waits until they are
    // submitted.
    textures_.Trim();
    return work;
}

/// Also makes `list` the one that the next is compared with.
Damage Renderer::FindDamage(const DrawList& list) {
    // Items below this one are hidden by it, so changes among them cause no damage.
    const std::size_t first = FirstVisibleItem(list, kCanvasRect);
    Damage damage;
    damage.AddDifference(drawn_, firstDrawn_, list, first);
    for (const Rect& area : text_.Stretched()) damage.Add(area);

    text_.BeginFrame(std::span(list.Items()).subspan(first));
    drawn_ = list;
    firstDrawn_ = first;
    return damage;
}

/// A new screen's pictures are then read side by side, while this thread rasterises its texts.
void Renderer::RequestPictures(const DrawList& list) {
    // FindDamage has just set firstDrawn_ for this same list, so pictures of hidden items are not
    // requested here.
    for (const DrawItem& item : std::span(list.Items()).subspan(firstDrawn_)) {
        if (item.sprite) textures_.Request(*item.sprite, SpriteScale(list, item) * viewport_.Scale());
    }
}

void Renderer::ClearTarget() {
    SDL_SetRenderDrawColor(device_.renderer, kBackdrop >> 16, kBackdrop >> 8 & 0xFF, kBackdrop & 0xFF,
                           SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.renderer);
}

// Without a sprite the material is a null texture that counts as opaque, for a plain colour. A
// sprite whose texture is null is marked missing instead, and Paint skips it.
Renderer::Material Renderer::MaterialOf(const DrawList& list, const DrawItem& item) {
    if (!item.sprite) return {};
    const auto& entry = textures_.Get(*item.sprite, SpriteScale(list, item) * viewport_.Scale());
    return {entry.texture.get(), entry.opaque, !entry.texture};
}

// The cheap tests come first, so the cache is asked only about items that cover the area. For an
// area 100 units wide, 99.96 covered is enough and 99.9 is not.
bool Renderer::Hides(const DrawList& list, const DrawItem& item, const Rect& area) {
    if (!IsUprightRectangle(item)) return false;
    const Rect covered = item.VisibleBounds().Intersection(area);
    if (covered.width < area.width - kCoverTolerance || covered.height < area.height - kCoverTolerance)
        return false;
    return BlendOf(item, MaterialOf(list, item).opaque) == SDL_BLENDMODE_NONE;
}

/// Screens are stacked, and nothing shows of those below one with an opaque background.
std::size_t Renderer::FirstVisibleItem(const DrawList& list, const Rect& area) {
    // The condition tests the index before lowering it, so the unsigned value cannot wrap inside
    // the loop, and an empty list is never indexed.
    for (std::size_t index = list.Items().size(); index-- > 0;) {
        if (Hides(list, list.Items()[index], area)) return index;
    }
    // 0 can also mean that nothing hides the area, which is why PaintArea asks Hides again about
    // the first item.
    return 0;
}

SDL_BlendMode Renderer::BlendOf(const DrawItem& item, bool opaque) const {
    // Additive items need what lies below them, so they never count as hiding it.
    if (item.state.blend == Blend::Additive) return device_.additiveBlend;
    return opaque && item.state.tint.a >= 1 ? SDL_BLENDMODE_NONE : device_.normalBlend;
}

int Renderer::PaintArea(const DrawList& list, const Rect& area) {
    // Items are chosen by the larger area but clipped to the smaller one, so one that lies just
    // outside and rounds inwards is still painted.
    const Rect reached = WithRoundingMargin(area, viewport_);
    const auto items = std::span(list.Items()).subspan(FirstVisibleItem(list, reached));
    if (items.empty() || !Hides(list, items.front(), reached)) {
        batches_.BeginShape(ToPixelRect(area, viewport_));
        Paint(list, {.state = {.tint = Color::Hex(kBackdrop)}, .rect = kCanvasRect});
    }
    int count = 0;
    for (const DrawItem& item : items) {
        if (!item.VisibleBounds().Overlaps(reached)) continue;
        const SDL_Rect clip = ToPixelRect(item.state.clip.Intersection(area), viewport_);
        // A thin clip can round to nothing: edges at 10.1 and 10.4 pixels both become 10. Such an
        // item is neither painted nor counted.
        if (SDL_RectEmpty(&clip)) continue;
        batches_.BeginShape(clip);
        Paint(list, item);
        ++count;
    }
    return count;
}

void Renderer::Paint(const DrawList& list, const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Text) return text_.Paint(item, viewport_, BlendOf(item, false));

    const Material material = MaterialOf(list, item);
    if (material.missing) return;
    // Slanted items fade out at their edges through vertex alpha, and a mesh has colours of its
    // own, so both are blended even when the picture is opaque.
    batches_.SetMaterial(material.texture, BlendOf(item, material.opaque && IsUprightRectangle(item)));
    AddSpriteGeometry(list, item, viewport_.ToPixels(item.state.placement), batches_);
}

}  // namespace quorix
