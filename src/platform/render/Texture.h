#pragma once

/// A bitmap that the renderer can draw. Its pixels move to the renderer the first time it is drawn,
/// so a texture may be made on any thread, but must not outlive the renderer that drew it.

#include "platform/render/Bitmap.h"
#include "platform/render/Sdl.h"

namespace engine
{

class Texture
{
public:
    explicit Texture(Bitmap pixels);

    [[nodiscard]] Size getSize() const { return size; }
    [[nodiscard]] bool isOpaque() const { return opaque; }

    /// The renderer's copy; null when the bitmap is empty or the renderer refuses it.
    [[nodiscard]] SDL_Texture* upload(SDL_Renderer& renderer);

private:
    Size size;
    bool opaque;
    Bitmap waiting;
    SdlPtr<SDL_Texture> uploaded;
};

} // namespace engine
