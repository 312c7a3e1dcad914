/*
 * Holds a bitmap until the first `upload`, which copies it into an SDL texture and lets the bitmap
 * go.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <utility>

namespace engine
{

Texture::Texture(Bitmap pixels)
    : size{static_cast<double>(pixels.getWidth()), static_cast<double>(pixels.getHeight())}, opaque(pixels.isOpaque()),
      waiting(std::move(pixels))
{
}

SDL_Texture* Texture::upload(SDL_Renderer& renderer)
{
    if (waiting.isEmpty())
        return uploaded.get();

    // Emptying `waiting` first makes this a single attempt: if SDL refuses the texture, later
    // calls answer null without trying again.
    const Bitmap pixels = std::exchange(waiting, {});
    uploaded.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, pixels.getWidth(),
                                     pixels.getHeight()));
    if (uploaded)
    {
        SDL_UpdateTexture(uploaded.get(), nullptr, &pixels.at(0, 0), pixels.getPitch());
        SDL_SetTextureScaleMode(uploaded.get(), SDL_ScaleModeLinear);
    }
    return uploaded.get();
}

} // namespace engine
