#pragma once

#include <map>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/sdl_objects.h"

namespace quorix {

/// Glyphs rasterised on first use and packed, in white, into a few textures.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph that draws nothing.
        SDL_Texture* texture = nullptr;
        /// In pixels from the pen, y up.
        Rect box;
        Rect uv;
    };

    explicit GlyphAtlas(const RenderDevice& device) : device_(device) {}

    /// Valid until the next `Trim`.
    const Entry& Get(const GlyphShape& shape);

    /// Starts afresh when too many glyphs have gathered. Call it between frames.
    void Trim();

private:
    struct Shelf {
        SDL_Texture* page;
        int pageSize;
        int top;
        int height;
        int used = 0;
    };

    Entry Add(const GlyphBitmap& bitmap);
    Shelf& ShelfWithRoom(int width, int height);

    const RenderDevice& device_;
    std::map<GlyphShape, Entry> entries_;
    std::vector<OwnedTexture> pages_;
    std::vector<Shelf> shelves_;
};

}  // namespace quorix
