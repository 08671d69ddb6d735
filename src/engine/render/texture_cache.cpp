#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace quorix {

namespace {

constexpr std::array kLevelSuffixes{".png", ".half.png", ".quarter.png"};
// Levels that have no file are made by halving.
constexpr int kSmallestLevel = 3;
// Stretching a level by this little does not show, and saves loading one four times as large.
constexpr float kAllowedStretch = 1.1f;

int LevelFor(const Sprite& sprite, float pixelsPerUnit) {
    int level = 0;
    for (float next = sprite.pixelsPerUnit / 2; level < kSmallestLevel; next /= 2, ++level) {
        if (next * kAllowedStretch < pixelsPerUnit) break;
    }
    return level;
}

std::span<Uint32> PixelsOf(SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

OwnedSurface ReadPicture(const std::string& file) {
    const OwnedSurface stored(IMG_Load(file.c_str()));
    return OwnedSurface(stored ? SDL_ConvertSurfaceFormat(stored.get(), RenderDevice::kPixelFormat, 0)
                               : nullptr);
}

void Premultiply(SDL_Surface& surface) {
    SDL_PremultiplyAlpha(surface.w, surface.h, RenderDevice::kPixelFormat, surface.pixels, surface.pitch,
                         RenderDevice::kPixelFormat, surface.pixels, surface.pitch);
}

/// Filtering down to exactly half averages each four pixels.
OwnedSurface Halve(SDL_Surface& surface) {
    OwnedSurface half(SDL_CreateRGBSurfaceWithFormat(0, (surface.w + 1) / 2, (surface.h + 1) / 2, 0,
                                                     RenderDevice::kPixelFormat));
    if (!half || SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr) != 0) {
        throw SdlError("cannot scale a picture");
    }
    return half;
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(const Sprite& sprite, float pixelsPerUnit) {
    const std::pair key{sprite.picture, LevelFor(sprite, pixelsPerUnit)};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Load(*key.first, key.second)).first;
        bytes_ += found->second.bytes;
    }
    found->second.lastUse = frame_;
    return found->second;
}

void TextureCache::Trim() {
    while (bytes_ > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

TextureCache::Entry TextureCache::Load(const Sprite& picture, int level) const {
    int loadedLevel = std::min(level + 1, static_cast<int>(kLevelSuffixes.size()));
    OwnedSurface surface;
    while (!surface && loadedLevel > 0) {
        surface = ReadPicture(Resources::FullPath(picture.path + kLevelSuffixes[--loadedLevel]));
    }
    if (!surface) {
        Log::Error("Cannot read the picture {}: {}", picture.path, SDL_GetError());
        return {};
    }

    Entry entry;
    entry.opaque =
        std::ranges::all_of(PixelsOf(*surface), [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
    if (device_.premultiplied && !entry.opaque) Premultiply(*surface);
    for (; loadedLevel < level; ++loadedLevel) surface = Halve(*surface);

    entry.texture = device_.CreateTexture(surface->w, surface->h);
    entry.bytes = PixelsOf(*surface).size_bytes();
    SDL_UpdateTexture(entry.texture.get(), nullptr, surface->pixels, surface->pitch);
    return entry;
}

}  // namespace quorix
