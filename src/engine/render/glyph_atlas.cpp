/*
 * Caches rasterised glyphs in textures. A glyph asked for the first time is rasterised, padded,
 * placed on a shelf of matching height and uploaded; later requests find its entry in the map.
 * Entries and shelves point to pages without owning them, so all three are emptied together.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace quorix {

namespace {

// Small, because the frame that needs a new page waits for the driver to clear it.
constexpr int kPageSize = 512;
// More pages than this can pile up during a frame; they go at the next trim.
constexpr std::size_t kMaxPages = 16;
// Shelves come in few heights, so that glyphs of similar sizes share them.
constexpr int kShelfStep = 8;
// Filtering reads one pixel beyond a glyph's quad, and the quad takes in one more to fade out smoothly.
constexpr int kGutter = 1;
constexpr int kPadding = kGutter + 1;

// Coverage 0x80 becomes 0x80808080 when premultiplied and 0x80FFFFFF otherwise.
Uint32 White(Uint32 alpha, bool premultiplied) {
    return premultiplied ? alpha * 0x01010101u : alpha << 24 | 0xFFFFFFu;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const GlyphShape& shape) {
    auto found = entries_.find(shape);
    // A glyph without pixels is stored as well, so it is not rasterised again.
    if (found == entries_.end()) found = entries_.emplace(shape, Add(Fonts::Rasterise(shape))).first;
    return found->second;
}

void GlyphAtlas::Trim() {
    if (pages_.size() <= kMaxPages) return;
    entries_.clear();
    shelves_.clear();
    pages_.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kPadding;
    const int height = bitmap.height + 2 * kPadding;
    if (bitmap.coverage.empty()) return {};

    // With straight alpha the empty pixels are still white, so filtering at a glyph's edge blends
    // in no dark colour.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, White(0, device_.premultiplied));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            pixels[(y + kPadding) * width + x + kPadding] =
                White(bitmap.coverage[y * bitmap.width + x], device_.premultiplied);
        }
    }
    Shelf& shelf = ShelfWithRoom(width, height);
    const SDL_Rect place{shelf.used, shelf.top, width, height};
    shelf.used += width;
    SDL_UpdateTexture(shelf.page, &place, pixels.data(), width * static_cast<int>(sizeof(Uint32)));

    // The quad reaches one pixel past the bitmap on each side. A 10 by 12 bitmap takes 14 by 16
    // pixels of the page and gets a 12 by 14 quad.
    constexpr int kMargin = kPadding - kGutter;
    const Vec2 size(width - 2 * kGutter, height - 2 * kGutter);
    const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    const auto side = static_cast<float>(shelf.pageSize);
    const Vec2 uvBottomLeft = Vec2(place.x + kGutter, place.y + height - kGutter) / side;
    // The uv height is negative because texture rows run down while the box has y up.
    return {shelf.page,
            {bottomLeft.x, bottomLeft.y, size.x, size.y},
            {uvBottomLeft.x, uvBottomLeft.y, size.x / side, -size.y / side}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfWithRoom(int width, int height) {
    // Rounds up to the step: 16 stays 16, 17 becomes 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= shelf.pageSize) return shelf;
    }
    // New shelves open below the newest one; older pages are filled through the shelves they
    // already have.
    if (!shelves_.empty()) {
        const Shelf last = shelves_.back();
        const int top = last.top + last.height;
        if (top + height <= last.pageSize && width <= last.pageSize) {
            return shelves_.emplace_back(Shelf{last.page, last.pageSize, top, height});
        }
    }
    // A glyph larger than a normal page gets a page of its own size.
    const int pageSize = std::max({kPageSize, width, height});
    pages_.push_back(device_.CreateTexture(pageSize, pageSize));
    return shelves_.emplace_back(Shelf{pages_.back().get(), pageSize, 0, height});
}

}  // namespace quorix
