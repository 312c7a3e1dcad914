#pragma once

/// Pixels in main memory, rows from the top, with straight (not premultiplied) alpha.
/// Nothing here touches the renderer, so any thread may work on a bitmap of its own.

#include "platform/render/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine
{

/// Whole pixels, counted from the top left corner of an image.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Bitmap
{
public:
    /// In the byte order of SDL_PIXELFORMAT_BGRA32, which every renderer takes without converting.
    struct Pixel
    {
        std::uint8_t blue = 0;
        std::uint8_t green = 0;
        std::uint8_t red = 0;
        std::uint8_t alpha = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill);

    /// Decodes a PNG or JPEG file; the bitmap is empty when that fails.
    [[nodiscard]] static Bitmap load(const std::filesystem::path& file);

    /// The size that a PNG or JPEG file declares, without decoding it.
    [[nodiscard]] static std::optional<Size> peekSize(const std::filesystem::path& file);

    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    [[nodiscard]] int getWidth() const { return width; }
    [[nodiscard]] int getHeight() const { return height; }
    [[nodiscard]] int getPitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    [[nodiscard]] bool isEmpty() const { return pixels.empty(); }
    [[nodiscard]] bool isOpaque() const;
    [[nodiscard]] Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }

    /// A copy of a region; empty unless the region lies inside the bitmap.
    [[nodiscard]] Bitmap cropped(PixelRect region) const;

    /// Smaller by a factor below 1, each pixel the alpha-weighted mean of the area that it covers.
    [[nodiscard]] Bitmap shrunk(double factor) const;

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void bleedEdges();

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    [[nodiscard]] const Pixel* visibleNeighbour(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
