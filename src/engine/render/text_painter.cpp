/*
 * Chooses a glyph size for each text and writes its glyphs as textured quads into the shared
 * batches. BeginFrame must run before Paint: it records the scaled texts of this frame and keeps
 * the record of the last one, from which both tell whether a text is at rest. A text whose scale
 * has just changed is drawn from a fixed size, others from the size they have on screen. The clip
 * is whatever the caller has set on the batches.
 */
#include "engine/render/text_painter.h"

#include <algorithm>
#include <cmath>

namespace quorix {

namespace {

constexpr float kScaleTolerance = 0.001f;
// From here on a growing text is stretched down from twice its size rather than up from its own.
constexpr float kLargeScale = 1.3f;
constexpr float kMaxPixelSize = 400;
// Sizes and pen positions are rounded to these fractions of a pixel, so that glyphs are shared.
constexpr float kSizeSteps = 4;
constexpr float kShiftSteps = 3;
// How far from its pen a glyph can draw, in text sizes.
constexpr float kGlyphReach = 2;
// Where a gradient starts and ends, in text sizes above the baseline.
constexpr float kGradientTop = 0.77f;
constexpr float kGradientBottom = -0.03f;

bool IsOne(float scale) {
    return std::abs(scale - 1) < kScaleTolerance;
}

float RoundTo(float value, float steps) {
    return std::round(value * steps) / steps;
}

Color FillAt(const TextStyle& style, const PlacedGlyph& glyph, float height) {
    if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * style.color.a);
    if (!style.gradientBottom) return style.color;
    // At 0.37 above the baseline the depth is 0.4 / 0.8 = 0.5, halfway between the two colours.
    const float depth = (kGradientTop - height) / (kGradientTop - kGradientBottom);
    return Lerp(style.color, *style.gradientBottom, Clamp01(depth));
}

}  // namespace

void TextPainter::BeginFrame(std::span<const DrawItem> items) {
    atlas_.Trim();
    // Last frame's record has to be in place before IsAtRest is asked below. A text that jumps to
    // scale 1.5 is stretched in that frame and at rest in the next, if it keeps exactly that
    // scale.
    scaledBefore_ = std::exchange(scaledNow_, {});
    stretched_.clear();
    for (const DrawItem& item : items) {
        if (!item.text || IsOne(item.state.placement.Scale())) continue;
        scaledNow_.insert({item.text.get(), item.state.placement.Scale()});
        if (!IsAtRest(item)) stretched_.push_back(item.VisibleBounds());
    }
}

void TextPainter::Paint(const DrawItem& item, const Viewport& viewport, SDL_BlendMode blend) {
    const Pen pen = ChoosePen(item, viewport, blend);
    // The whole outline goes first, so that no glyph's outline covers its neighbour's fill.
    if (item.text->style.outline && item.text->style.outlineWidth > 0) PaintGlyphs(item, pen, true);
    PaintGlyphs(item, pen, false);
}

bool TextPainter::IsAtRest(const DrawItem& item) const {
    const float scale = item.state.placement.Scale();
    return IsOne(scale) || scaledBefore_.contains({item.text.get(), scale});
}

TextPainter::Pen TextPainter::ChoosePen(const DrawItem& item, const Viewport& viewport,
                                        SDL_BlendMode blend) const {
    const Placement& placement = item.state.placement;
    const float scale = placement.Scale();
    const bool atRest = IsAtRest(item);
    const float fixedScale = scale > kLargeScale ? 2.0f : 1.0f;
    const float size = item.text->style.size;
    // With size 25 and a viewport scale of 2, a text in motion wants 50 pixels up to scale 1.3 and
    // 100 beyond it. At rest at scale 1.5 it wants 75.
    const float wanted = size * viewport.Scale() * (atRest ? scale : fixedScale);
    const float pixelSize = std::clamp(RoundTo(wanted, kSizeSteps), 1.0f, kMaxPixelSize);

    const bool undistorted =
        placement.IsUpright() && IsOne(placement.xAxis.x / scale) && IsOne(placement.yAxis.y / scale);
    // Above the largest pixel size the glyphs have to be stretched, so they cannot be set pixel
    // for pixel.
    return {viewport.ToPixels(placement), pixelSize / size, atRest && undistorted && wanted <= kMaxPixelSize,
            blend};
}

void TextPainter::PaintGlyphs(const DrawItem& item, const Pen& pen, bool asOutline) {
    const TextStyle& style = item.text->style;
    // Rounded again, because dividing and multiplying by the size can leave a slightly different
    // number, and equal sizes should give equal shapes.
    GlyphShape shape{.face = style.face, .pixelSize = RoundTo(style.size * pen.resolution, kSizeSteps)};
    if (asOutline) shape.outlineWidth = shape.pixelSize * style.outlineWidth;

    // A long text in a scroll view shows only a few of its lines.
    const Rect near = Grown(item.VisibleBounds(), kGlyphReach * style.size * item.state.placement.Scale());

    for (const PlacedGlyph& glyph : item.text->glyphs) {
        if (!near.Contains(item.state.placement.Apply(item.textOrigin + glyph.position))) continue;
        Placement toPixels{pen.toPixels.xAxis / pen.resolution, pen.toPixels.yAxis / pen.resolution,
                           pen.toPixels.Apply(item.textOrigin + glyph.position)};
        if (pen.onWholePixels) {
            // An x of 10.4 gives 31 steps, column 10 and a shift of 1/3. Rounding the column down
            // keeps the shift between 0 and 2/3 for negative positions too: -0.4 gives column -1
            // and a shift of 2/3.
            const float steps = std::round(toPixels.origin.x * kShiftSteps);
            const float column = std::floor(steps / kShiftSteps);
            shape.shift = (steps - column * kShiftSteps) / kShiftSteps;
            // Glyph boxes have y up while pixels count downwards, hence the -1.
            toPixels = {{1, 0}, {0, -1}, {column, std::round(toPixels.origin.y)}};
        }
        shape.character = glyph.character;
        shape.italic = glyph.italic;
        const GlyphAtlas::Entry& entry = atlas_.Get(shape);
        if (!entry.texture) continue;

        const auto colorAt = [&](float pixelsUp) {
            if (!asOutline) return FillAt(style, glyph, pixelsUp / shape.pixelSize) * item.state.tint;
            return style.outline->WithAlpha(style.outline->a * style.color.a) * item.state.tint;
        };
        batches_.SetMaterial(entry.texture, pen.blend);
        batches_.AddQuad(toPixels, entry.box, entry.uv, colorAt(entry.box.Top()), colorAt(entry.box.y));
    }
}

}  // namespace quorix
