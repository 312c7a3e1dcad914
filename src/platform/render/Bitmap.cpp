/*
 * Loads, measures, saves, crops and shrinks images held as one run of pixels, row after row.
 * `load` and `savePng` leave the file formats to SDL, while `peekSize` finds the size in the first
 * bytes itself. `shrunk` first works out which original columns and rows each new pixel covers and
 * then blends them. A file that can't be read or a region that doesn't fit gives an empty result.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>

namespace engine
{
namespace
{

// The bytes 1 and 2 give 258. A double holds four bytes exactly. Past the end the value is
// meaningless, but the stream has then failed, which `peekSize` checks.
double readBigEndian(std::istream& in, int bytes)
{
    double value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value * 256 + in.get();
    return value;
}

Size readPngSize(std::istream& in)
{
    // Before the width stand the signature of 8 bytes and the first chunk's length and type, 4
    // bytes each.
    constexpr int SIZE_OFFSET = 16;
    in.seekg(SIZE_OFFSET);
    // A braced list is evaluated from left to right, so the width is read first.
    return {readBigEndian(in, 4), readBigEndian(in, 4)};
}

// Walks from segment to segment until it meets a frame header, which holds the size.
Size readJpegSize(std::istream& in)
{
    constexpr int MARKER = 0xFF;
    constexpr int BASELINE_FRAME = 0xC0;
    constexpr int PROGRESSIVE_FRAME = 0xC2;
    // Skips the two bytes that mark the start of the image.
    in.seekg(2);
    while (in.get() == MARKER)
    {
        const int segment = in.get();
        const auto length = static_cast<std::streamsize>(readBigEndian(in, 2));
        if (segment >= BASELINE_FRAME && segment <= PROGRESSIVE_FRAME)
        {
            // Skips the sample precision.
            in.ignore(1);
            // The height comes before the width in the file, so it has to be read first.
            const double height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        // The length counts its own two bytes, which are already read.
        in.ignore(length - 2);
    }
    // Reached at the end of the file or at a byte that isn't a marker; `peekSize` turns the empty
    // size into nothing.
    return {};
}

/// A weighted sum of pixels, in which the clear ones have no say in the colour.
class Blend
{
public:
    void add(Bitmap::Pixel pixel, float share)
    {
        // The shares of one new pixel add up to 1, so the summed weights are its mean alpha. Half
        // an opaque red pixel and half a clear one give full red at alpha 127.
        const float weight = share * static_cast<float>(pixel.alpha);
        blue += weight * static_cast<float>(pixel.blue);
        green += weight * static_cast<float>(pixel.green);
        red += weight * static_cast<float>(pixel.red);
        alpha += weight;
    }

    [[nodiscard]] Bitmap::Pixel mean() const
    {
        // If all covered pixels were clear there is no colour to average, and the division would
        // be by 0.
        if (alpha <= 0)
            return {};
        // Adding just under a half rounds, and never passes 255.
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.49F); };
        return {byte(blue / alpha), byte(green / alpha), byte(red / alpha), byte(alpha)};
    }

private:
    float blue = 0;
    float green = 0;
    float red = 0;
    float alpha = 0;
};

struct Source
{
    int index;
    float share;
};

/// For each pixel along a shortened side, the pixels of the original side that it covers.
std::vector<std::vector<Source>> sourcesAlong(int length, double factor)
{
    std::vector<std::vector<Source>> sources(static_cast<std::size_t>(std::max(1L, std::lround(length * factor))));
    // Taken from the rounded count, not from the factor, so that the new pixels cover the side
    // exactly. A length of 5 at factor 0.5 gives 3 pixels with a step of 1.667; the first takes
    // 0.6 of its value from pixel 0 and 0.4 from pixel 1.
    const double step = length / static_cast<double>(sources.size());
    double from = 0;
    for (std::vector<Source>& covered : sources)
    {
        const double to = from + step;
        for (auto i = static_cast<int>(from); i < to && i < length; ++i)
            covered.push_back(
                {i, static_cast<float>((std::min<double>(i + 1, to) - std::max<double>(i, from)) / step)});
        from = to;
    }
    return sources;
}

} // namespace

// `indexOf(0, height)` is width times height. It reads both members, so they must stay declared
// before `pixels`.
Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(indexOf(0, height), fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file)
{
    const SdlPtr<SDL_Surface> decoded(IMG_Load(file.c_str()));
    const SdlPtr<SDL_Surface> converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0)
                                                : nullptr);
    if (!converted)
        return {};
    Bitmap bitmap(converted->w, converted->h, {});
    // SDL may pad the rows of a surface, so the copy goes by both pitches instead of as one block.
    SDL_ConvertPixels(converted->w, converted->h, SDL_PIXELFORMAT_BGRA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.getPitch());
    return bitmap;
}

std::optional<Size> Bitmap::peekSize(const std::filesystem::path& file)
{
    constexpr double PNG_SIGNATURE = 0x8950;
    constexpr double JPEG_SIGNATURE = 0xFFD8;
    std::ifstream in(file, std::ios::binary);
    const double signature = readBigEndian(in, 2);
    Size size;
    if (signature == PNG_SIGNATURE)
        size = readPngSize(in);
    else if (signature == JPEG_SIGNATURE)
        size = readJpegSize(in);
    return in && !size.isEmpty() ? std::optional(size) : std::nullopt;
}

bool Bitmap::savePng(const std::filesystem::path& file) const
{
    std::vector<Pixel> copy = pixels; // SDL wants writable pixels even to read them.
    // The surface borrows the memory of `copy`, which therefore has to outlive it.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, getPitch(), SDL_PIXELFORMAT_BGRA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::isOpaque() const
{
    // Also true for an empty bitmap.
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

Bitmap Bitmap::cropped(PixelRect region) const
{
    // Subtracting from the bitmap's side avoids the overflow that adding `region.x` and
    // `region.width` could cause.
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 || region.width > width - region.x ||
        region.height > height - region.y)
        return {};
    Bitmap part(region.width, region.height, {});
    for (int y = 0; y < region.height; ++y)
        std::copy_n(&at(region.x, region.y + y), region.width, &part.at(0, y));
    return part;
}

// A side never shrinks below one pixel, so even an empty bitmap yields a single clear one.
Bitmap Bitmap::shrunk(double factor) const
{
    const auto columns = sourcesAlong(width, factor);
    const auto rows = sourcesAlong(height, factor);
    Bitmap smaller(static_cast<int>(columns.size()), static_cast<int>(rows.size()), {});
    auto pixel = smaller.pixels.begin();
    for (const auto& coveredRows : rows)
    {
        for (const auto& coveredColumns : columns)
        {
            Blend blend;
            // A share of 0.6 along the row side and 0.4 along the column side makes 0.24 of the
            // area.
            for (const Source row : coveredRows)
                for (const Source column : coveredColumns)
                    blend.add(at(column.index, row.index), row.share * column.share);
            *pixel++ = blend.mean();
        }
    }
    return smaller;
}

// Changed pixels keep alpha 0 and so don't count as visible later in the loop: the colour spreads
// by one pixel only.
void Bitmap::bleedEdges()
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const Pixel* visible = at(x, y).alpha == 0 ? visibleNeighbour(x, y) : nullptr)
                at(x, y) = {visible->blue, visible->green, visible->red, 0};
}

// Searches the 3 by 3 block around the pixel, cut off at the borders, and returns the first
// visible one in row order, or null.
const Bitmap::Pixel* Bitmap::visibleNeighbour(int x, int y) const
{
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
            if (at(column, row).alpha > 0)
                return &at(column, row);
    return nullptr;
}

} // namespace engine
