/*
 * Ties each kind of SDL object to the SDL call that frees it, so one deleter serves every
 * `SdlPtr`.
 */
#include "platform/render/Sdl.h"

#include <SDL.h>

namespace engine
{

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

} // namespace engine
