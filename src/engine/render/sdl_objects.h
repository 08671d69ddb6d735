#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/owned.h"

namespace quorix {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// A failure with SDL's own account of it.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Makes the next OpenGL window one of eight bits a channel, and without a depth buffer to clear.
void RequestTrueColor();

/// What we draw into, and how its textures hold transparency.
struct RenderDevice {
    /// As a PNG file holds its pixels, so that they need no converting.
    static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

    explicit RenderDevice(SDL_Renderer* sdlRenderer);

    /// Smoothly filtered and not yet filled. Throws SdlError.
    OwnedTexture CreateTexture(int width, int height) const;

    SDL_Renderer* renderer;
    /// Colours multiplied by their alpha filter without dark fringes. SDL's own rasteriser cannot blend them.
    bool premultiplied;
    SDL_BlendMode normalBlend;
    SDL_BlendMode additiveBlend;
};

}  // namespace quorix
