#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/render/sdl_objects.h"

namespace quorix {

struct Sprite;

/// The pixels of sprites: loaded when first drawn, at the smallest level that is sharp enough, and dropped
/// again, longest unused first, when they exceed a budget.
class TextureCache {
public:
    struct Entry {
        /// Null when the picture cannot be read, which is logged once.
        OwnedTexture texture;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    TextureCache(const RenderDevice& device, std::size_t budgetBytes)
        : device_(device), budget_(budgetBytes) {}

    /// For drawing `sprite` with that many screen pixels to its design unit. Valid until the next `Trim`.
    const Entry& Get(const Sprite& sprite, float pixelsPerUnit);

    /// Call it after each frame. What that frame drew stays, whatever the budget.
    void Trim();

    std::size_t Bytes() const { return bytes_; }

private:
    Entry Load(const Sprite& picture, int level) const;

    const RenderDevice& device_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    /// By picture and level; each level has half the side of the one before.
    std::map<std::pair<const Sprite*, int>, Entry> entries_;
};

}  // namespace quorix
