#include "platform/render/Bitmap.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

namespace engine
{
namespace
{

double readBigEndian(std::istream& in, int bytes)
{
    double value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value * 256 + in.get();
    return value;
}

Size readPngSize(std::istream& in)
{
    constexpr int SIZE_OFFSET = 16;
    in.seekg(SIZE_OFFSET);
    return {readBigEndian(in, 4), readBigEndian(in, 4)};
}

Size readJpegSize(std::istream& in)
{
    constexpr int MARKER = 0xFF;
    constexpr int BASELINE_FRAME = 0xC0;
    constexpr int PROGRESSIVE_FRAME = 0xC2;
    in.seekg(2);
    while (in.get() == MARKER)
    {
        const int segment = in.get();
        const auto length = static_cast<std::streamsize>(readBigEndian(in, 2));
        if (segment >= BASELINE_FRAME && segment <= PROGRESSIVE_FRAME)
        {
            in.ignore(1);
            const double height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        in.ignore(length - 2);
    }
    return {};
}

Bitmap::Pixel meanOf(const std::array<Bitmap::Pixel, 4>& block)
{
    unsigned blue = 0;
    unsigned green = 0;
    unsigned red = 0;
    unsigned alpha = 0;
    for (const Bitmap::Pixel pixel : block)
    {
        blue += unsigned{pixel.blue} * pixel.alpha;
        green += unsigned{pixel.green} * pixel.alpha;
        red += unsigned{pixel.red} * pixel.alpha;
        alpha += pixel.alpha;
    }
    if (alpha == 0)
        return {};
    const auto mean = [](unsigned sum, unsigned weight)
    { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
    return {mean(blue, alpha), mean(green, alpha), mean(red, alpha), mean(alpha, 4)};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height), pixels(indexOf(0, height), fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file)
{
    const SdlPtr<SDL_Surface> decoded(IMG_Load(file.c_str()));
    const SdlPtr<SDL_Surface> converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0)
                                                : nullptr);
    if (!converted)
        return {};
    Bitmap bitmap(converted->w, converted->h, {});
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
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, getPitch(), SDL_PIXELFORMAT_BGRA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

Bitmap Bitmap::cropped(PixelRect region) const
{
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 || region.width > width - region.x ||
        region.height > height - region.y)
        return {};
    Bitmap part(region.width, region.height, {});
    for (int y = 0; y < region.height; ++y)
        std::copy_n(&at(region.x, region.y + y), region.width, &part.at(0, y));
    return part;
}

Bitmap Bitmap::halved() const
{
    Bitmap half((width + 1) / 2, (height + 1) / 2, {});
    for (int y = 0; y < half.height; ++y)
    {
        const int upper = 2 * y;
        const int lower = std::min(upper + 1, height - 1);
        for (int x = 0; x < half.width; ++x)
        {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            half.at(x, y) = meanOf({at(left, upper), at(right, upper), at(left, lower), at(right, lower)});
        }
    }
    return half;
}

void Bitmap::bleedEdges()
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const Pixel* visible = at(x, y).alpha == 0 ? visibleNeighbour(x, y) : nullptr)
                at(x, y) = {visible->blue, visible->green, visible->red, 0};
}

const Bitmap::Pixel* Bitmap::visibleNeighbour(int x, int y) const
{
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
            if (at(column, row).alpha > 0)
                return &at(column, row);
    return nullptr;
}

} // namespace engine
