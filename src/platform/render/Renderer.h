#pragma once

/// Draws textured and plain rectangles, into a window or into memory. Callers work in points: each
/// frame names the area to show, and the renderer fits it into the output in proportion.

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <functional>

struct SDL_Window;

namespace engine
{

/// Where and how a texture is drawn.
struct Quad
{
    Rect box{};
    Tint tint{};
    /// How much of the texture's width shows, from its left edge.
    double shownWidth = 1;
    bool mirrored = false;
    /// Edges on whole pixels are crisp and leave no seams; a growing or shrinking quad is smoother without.
    bool snapped = true;
};

class Renderer
{
public:
    /// Null when SDL can't draw there; SDL_GetError says why.
    [[nodiscard]] static std::unique_ptr<Renderer> forWindow(SDL_Window& window, bool vsync);

    /// Needs no display.
    [[nodiscard]] static std::unique_ptr<Renderer> offscreen(Size pixels);

    explicit Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> memory = nullptr);

    [[nodiscard]] SDL_Renderer& getSdlRenderer() const { return *renderer; }
    [[nodiscard]] Size getOutputSize() const;

    /// The part of the output that shows an area of this shape, in pixels. Black bars fill the rest.
    [[nodiscard]] Rect getPictureBox(Size area) const;

    void beginFrame(const Rect& area);
    void setClip(const Rect& area);
    void draw(Texture& texture, const Quad& quad);
    void fill(const Rect& box, Tint tint);

    /// Blends all that `drawLayer` draws over the frame as one picture.
    void blendLayer(int opacity, const std::function<void()>& drawLayer);

    /// The frame drawn so far; ask before `present`.
    [[nodiscard]] Bitmap capture() const;
    void present();

    [[nodiscard]] Vec2 getPixelsPerPoint() const { return pixelsPerPoint; }

    /// The nearest point that lies on a corner of a pixel.
    [[nodiscard]] Vec2 snapToPixel(Vec2 point) const;

private:
    [[nodiscard]] Vec2 toPixels(Vec2 point) const;
    [[nodiscard]] PixelRect toWholePixels(const Rect& box) const;
    void clear();

    SdlPtr<SDL_Surface> memory;
    SdlPtr<SDL_Renderer> renderer;
    Rect shownArea;
    Rect clip;
    Vec2 pixelsPerPoint{1, 1};
    Vec2 pictureCorner;
};

} // namespace engine
