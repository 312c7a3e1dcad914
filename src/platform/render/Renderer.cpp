/*
 * Maps points, with y up, to output pixels, with y down, and draws through SDL. `beginFrame` fixes
 * the mapping in `shownArea`, `pictureCorner` and `pixelsPerPoint`, so it comes before any
 * drawing; `toPixels` applies it for quads, fills, clips and snapping alike. `clip` remembers the
 * last clip area in points to spare SDL repeated calls, and has to be emptied whenever SDL's own
 * clip changes by another route.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cmath>

namespace engine
{
namespace
{

SDL_Rect toSdl(PixelRect box)
{
    return {box.x, box.y, box.width, box.height};
}

SDL_FRect toSdl(double x, double y, double width, double height)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// Halves go up on both sides of zero: -2.5 gives -2, where std::round would give -3. Edges left of
// or above the output thus round like those inside it.
int nearest(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window& window, bool vsync)
{
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    return renderer ? std::make_unique<Renderer>(std::move(renderer)) : nullptr;
}

std::unique_ptr<Renderer> Renderer::offscreen(Size pixels)
{
    // The renderer draws into this surface, which must outlive it; `memory` is declared before
    // `renderer` and so is destroyed after it.
    SdlPtr<SDL_Surface> memory(
        SDL_CreateRGBSurfaceWithFormat(0, nearest(pixels.width), nearest(pixels.height), 32, SDL_PIXELFORMAT_BGRA32));
    SdlPtr<SDL_Renderer> renderer(memory ? SDL_CreateSoftwareRenderer(memory.get()) : nullptr);
    return renderer ? std::make_unique<Renderer>(std::move(renderer), std::move(memory)) : nullptr;
}

Renderer::Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> memory)
    : memory(std::move(memory)), renderer(std::move(renderer))
{
    // Lets `fill` honour a tint's opacity. The parameter of the same name has been moved from,
    // hence `this`.
    SDL_SetRenderDrawBlendMode(this->renderer.get(), SDL_BLENDMODE_BLEND);
}

Size Renderer::getOutputSize() const
{
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Rect Renderer::getPictureBox(Size area) const
{
    const Size output = getOutputSize();
    // An area of 480 by 320 in an output of 1000 by 600 is scaled by 1.875, the smaller ratio, to
    // 900 by 600, with 50 pixels free on either side.
    const Size fitted = area * std::min(output.width / area.width, output.height / area.height);
    const Size size{std::round(fitted.width), std::round(fitted.height)};
    return {{std::floor((output.width - size.width) / 2), std::floor((output.height - size.height) / 2)}, size};
}

void Renderer::beginFrame(const Rect& area)
{
    const Rect picture = getPictureBox(area.size);
    shownArea = area;
    pictureCorner = picture.origin;
    // Taken from the rounded box, so that the area's edges fall exactly on the picture's; the two
    // axes may differ slightly. `clear` needs the new mapping for its clip.
    pixelsPerPoint = {picture.width() / area.width(), picture.height() / area.height()};
    clear();
}

void Renderer::setClip(const Rect& area)
{
    if (area == clip)
        return;
    clip = area;
    const SDL_Rect pixels = toSdl(toWholePixels(area));
    SDL_RenderSetClipRect(renderer.get(), &pixels);
}

void Renderer::draw(Texture& texture, const Quad& quad)
{
    SDL_Texture* source = texture.upload(*renderer);
    if (!source || quad.shownWidth <= 0)
        return;

    const auto [color, opacity] = quad.tint;
    SDL_SetTextureColorMod(source, color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(source, static_cast<Uint8>(opacity));
    SDL_SetTextureBlendMode(source, texture.isOpaque() && opacity == OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Texture and box are cut by the same share, so the picture is cropped and not squeezed: 0.25
    // of a texture 200 wide shows 50 columns in a quarter of the box.
    const Size shown = texture.getSize().part(quad.shownWidth, 1);
    const SDL_Rect from{0, 0, std::max(1, nearest(shown.width)), nearest(shown.height)};
    const Rect box{quad.box.origin, quad.box.part(quad.shownWidth, 1)};
    const PixelRect whole = toWholePixels(box);
    const Vec2 corner = toPixels(box.at(0, 1));
    const SDL_FRect to =
        quad.snapped ? toSdl(whole.x, whole.y, whole.width, whole.height)
                     : toSdl(corner.x, corner.y, box.width() * pixelsPerPoint.x, box.height() * pixelsPerPoint.y);
    if (quad.mirrored)
        SDL_RenderCopyExF(renderer.get(), source, &from, &to, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else
        SDL_RenderCopyF(renderer.get(), source, &from, &to);
}

void Renderer::fill(const Rect& box, Tint tint)
{
    const SDL_Rect pixels = toSdl(toWholePixels(box));
    SDL_SetRenderDrawColor(renderer.get(), tint.color.red, tint.color.green, tint.color.blue,
                           static_cast<Uint8>(tint.opacity));
    SDL_RenderFillRect(renderer.get(), &pixels);
}

// Overlapping parts of the layer don't show through one another, since the opacity is applied once
// to the finished layer. It starts out opaque black, so the frame also darkens where `drawLayer`
// draws nothing. `drawLayer` must not call this itself: the inner call would make the frame the
// target again.
void Renderer::blendLayer(int opacity, const std::function<void()>& drawLayer)
{
    const Size output = getOutputSize();
    const SdlPtr<SDL_Texture> layer(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET,
                                                      nearest(output.width), nearest(output.height)));
    SDL_SetRenderTarget(renderer.get(), layer.get());
    clear();
    drawLayer();
    SDL_SetRenderTarget(renderer.get(), nullptr);

    // `clip` still describes the layer, not the frame. Emptied, it can't make `setClip` skip the
    // call.
    clip = {};
    setClip(shownArea);
    SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(layer.get(), static_cast<Uint8>(opacity));
    SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
}

Bitmap Renderer::capture() const
{
    const Size output = getOutputSize();
    Bitmap frame(nearest(output.width), nearest(output.height), {});
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_BGRA32, &frame.at(0, 0), frame.getPitch());
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
            frame.at(x, y).alpha = OPAQUE;
    return frame;
}

void Renderer::present()
{
    SDL_RenderPresent(renderer.get());
}

// Moves the point by its rounding error, turned back into points. At 2 pixels a point, with no
// offset, 10.3 lies at 20.6, is rounded to 21 and becomes 10.5. The sign differs for y because
// pixels count downwards.
Vec2 Renderer::snapToPixel(Vec2 point) const
{
    const Vec2 pixel = toPixels(point);
    return {point.x + (nearest(pixel.x) - pixel.x) / pixelsPerPoint.x,
            point.y - (nearest(pixel.y) - pixel.y) / pixelsPerPoint.y};
}

Vec2 Renderer::toPixels(Vec2 point) const
{
    return pictureCorner + Vec2{point.x - shownArea.left(), shownArea.top() - point.y} * pixelsPerPoint;
}

PixelRect Renderer::toWholePixels(const Rect& box) const
{
    // The nudge keeps two quads that share an edge from rounding it apart. A hairline keeps one pixel.
    constexpr Vec2 NUDGE{1e-4, 1e-4};
    // Rounds both corners and not the size, so that neighbours meet: edges at 10.4 and 12.6 become
    // 10 and 13, and a box that starts at 12.6 starts at 13 too.
    const Vec2 from = toPixels(box.at(0, 1)) + NUDGE;
    const Vec2 to = toPixels(box.at(1, 0)) + NUDGE;
    const int x = nearest(from.x);
    const int y = nearest(from.y);
    return {x, y, std::max(1, nearest(to.x) - x), std::max(1, nearest(to.y) - y)};
}

void Renderer::clear()
{
    // SDL's clip is dropped next, so the remembered one must go too, or `setClip` could take
    // `shownArea` for already set.
    clip = {};
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, OPAQUE);
    SDL_RenderClear(renderer.get());
    setClip(shownArea);
}

} // namespace engine
