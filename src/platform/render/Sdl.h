#pragma once

/// Owning handles for SDL's objects, usable without including SDL.

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine
{

struct SdlDeleter
{
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
