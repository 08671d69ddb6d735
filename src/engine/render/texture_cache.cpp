/*
 * Picks for a sprite the coarsest level of its picture that is sharp enough, and keeps textures by
 * picture and level. Request starts a read, and Collect turns the result into a texture, either
 * when CollectRequests finds it ready or when Get needs it and waits. Trim ends the frame: it
 * drops textures while the budget is exceeded, then moves on the frame number that marks each use.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace quorix {

namespace {

// Stretching a level by this little does not show, and saves loading one four times as large.
constexpr float kAllowedStretch = 1.1f;

int LevelFor(const Sprite& sprite, float pixelsPerUnit) {
    int level = 0;
    // Each level halves the resolution. With 4 pixels per unit and 2.1 wanted, level 1 will do,
    // since 2 * 1.1 is 2.2, but level 2 reaches only 1.1.
    for (float next = sprite.pixelsPerUnit / 2; level < PictureReader::kSmallestLevel; next /= 2, ++level) {
        if (next * kAllowedStretch < pixelsPerUnit) break;
    }
    return level;
}

}  // namespace

void TextureCache::Request(const Sprite& sprite, float pixelsPerUnit) {
    const Key key{sprite.picture, LevelFor(sprite, pixelsPerUnit)};
    if (entries_.contains(key) || requests_.contains(key)) return;
    requests_.emplace(key, reader_.Read(key.first->path, key.second));
}

std::size_t TextureCache::CollectRequests() {
    for (auto next = requests_.begin(); next != requests_.end();) {
        // Advanced before Collect, which takes the element out of requests_ and so invalidates its
        // iterator.
        const auto& [key, pixels] = *next++;
        if (pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Collect(key).awaitsFirstUse = true;
        }
    }
    return requests_.size();
}

const TextureCache::Entry& TextureCache::Get(const Sprite& sprite, float pixelsPerUnit) {
    const Key key{sprite.picture, LevelFor(sprite, pixelsPerUnit)};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUse = frame_;
        found->second.awaitsFirstUse = false;
        return found->second;
    }
    // It was loaded ahead for another size of the window, if at all.
    for (int level = 0; level <= PictureReader::kSmallestLevel; ++level) {
        const auto other = entries_.find({sprite.picture, level});
        if (other != entries_.end()) other->second.awaitsFirstUse = false;
    }
    Request(sprite, pixelsPerUnit);
    return Collect(key);
}

void TextureCache::Trim() {
    const auto worthKeeping = [this](const auto& keyAndEntry) {
        const Entry& entry = keyAndEntry.second;
        // Compared from left to right, so age decides only between entries that are alike in the
        // first two.
        return std::tuple(entry.lastUse == frame_, entry.awaitsFirstUse, entry.lastUse);
    };
    while (bytes_ > budget_) {
        const auto least = std::ranges::min_element(entries_, {}, worthKeeping);
        if (least->second.lastUse == frame_) break;
        bytes_ -= least->second.bytes;
        entries_.erase(least);
    }
    ++frame_;
}

TextureCache::Entry& TextureCache::Collect(Key key) {
    Entry& entry = entries_[key];
    entry.lastUse = frame_;
    PictureReader::Pixels pixels;
    try {
        // The request must exist, and it is gone even when get throws. The entry then stays
        // without a texture and with 0 bytes, so later calls find it instead of reading again.
        pixels = requests_.extract(key).mapped().get();
    } catch (const SdlError& error) {
        Log::Error("Cannot use the picture {}: {}", key.first->path, error.what());
        return entry;
    }

    const SDL_Surface& surface = *pixels.surface;
    entry.texture = device_.CreateTexture(surface.w, surface.h);
    SDL_UpdateTexture(entry.texture.get(), nullptr, surface.pixels, surface.pitch);
    entry.opaque = pixels.opaque;
    entry.bytes = static_cast<std::size_t>(surface.pitch) * surface.h;
    bytes_ += entry.bytes;
    return entry;
}

}  // namespace quorix
