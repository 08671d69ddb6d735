#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/render/picture_reader.h"

namespace quorix {

struct Sprite;

/// The pixels of sprites: loaded when first drawn, at the smallest level that is sharp enough, and dropped
/// again, longest unused first, when they exceed a budget. What was loaded ahead outlasts the rest.
class TextureCache {
public:
    struct Entry {
        /// Null when the picture cannot be read, which is logged once.
        OwnedTexture texture;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        /// Loaded ahead for a screen that has not been opened yet, so it is dropped last.
        bool awaitsFirstUse = false;
    };

    TextureCache(const RenderDevice& device, std::size_t budgetBytes)
        : device_(device), reader_(device.premultiplied), budget_(budgetBytes) {}

    /// Starts reading, on another thread, what `Get` with the same arguments would have to wait for.
    void Request(const Sprite& sprite, float pixelsPerUnit);
    /// Makes textures of the requests that have been read. Returns how many are still under way.
    std::size_t CollectRequests();

    /// For drawing `sprite` with that many screen pixels to its design unit. Valid until the next `Trim`.
    const Entry& Get(const Sprite& sprite, float pixelsPerUnit);

    /// Call it after each frame. What that frame drew stays, whatever the budget.
    void Trim();

    std::size_t Bytes() const { return bytes_; }
    bool IsFull() const { return bytes_ >= budget_; }

private:
    /// A picture and one of its levels.
    using Key = std::pair<const Sprite*, int>;

    /// Waits for that request.
    Entry& Collect(Key key);

    const RenderDevice& device_;
    PictureReader reader_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> entries_;
    std::map<Key, std::future<PictureReader::Pixels>> requests_;
};

}  // namespace quorix
