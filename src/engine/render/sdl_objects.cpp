/*
 * Chooses how a renderer blends and creates its textures. The constructor of RenderDevice finds
 * out whether premultiplied blending works and sets both blend modes to match.
 */
#include "engine/render/sdl_objects.h"

namespace quorix {

namespace {

SDL_BlendMode PremultipliedBlend(SDL_BlendFactor backdropFactor) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, backdropFactor, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, backdropFactor, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void RequestTrueColor() {
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

RenderDevice::RenderDevice(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {
    const SDL_BlendMode over = PremultipliedBlend(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    // Setting the mode doubles as the test, since SDL returns an error for one that the renderer
    // does not support.
    premultiplied = SDL_SetRenderDrawBlendMode(renderer, over) == 0;
    normalBlend = premultiplied ? over : SDL_BLENDMODE_BLEND;
    additiveBlend = premultiplied ? PremultipliedBlend(SDL_BLENDFACTOR_ONE) : SDL_BLENDMODE_ADD;
}

OwnedTexture RenderDevice::CreateTexture(int width, int height) const {
    OwnedTexture texture(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw SdlError("cannot create a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace quorix
