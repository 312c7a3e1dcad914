#include "platform/render/ImageFile.h"

namespace engine
{
namespace
{

std::vector<Texture> shrinkingCopies(Bitmap bitmap)
{
    constexpr int SMALLEST_SIDE = 8;
    std::vector<Texture> copies;
    while (true)
    {
        const bool isLast = std::min(bitmap.getWidth(), bitmap.getHeight()) < 2 * SMALLEST_SIDE;
        Bitmap half = isLast ? Bitmap() : bitmap.halved();
        bitmap.bleedEdges();
        copies.emplace_back(std::move(bitmap));
        if (isLast)
            return copies;
        bitmap = std::move(half);
    }
}

} // namespace

ImageFile::ImageFile(std::filesystem::path path, std::vector<PixelRect> regions)
    : path(std::move(path)), regions(std::move(regions))
{
}

bool ImageFile::decode()
{
    bool didWork = false;
    std::call_once(decoded,
                   [&]
                   {
                       const Bitmap whole = Bitmap::load(path);
                       for (const PixelRect& region : regions)
                           copies.push_back(shrinkingCopies(whole.cropped(region)));
                       didWork = true;
                   });
    return didWork;
}

Texture& ImageFile::textureFor(std::size_t region, Size pixels)
{
    std::vector<Texture>& sizes = copies[region];
    const auto isLargeEnough = [&](const Texture& copy)
    { return copy.getSize().width >= pixels.width && copy.getSize().height >= pixels.height; };
    std::size_t best = 0;
    while (best + 1 < sizes.size() && isLargeEnough(sizes[best + 1]))
        ++best;
    return sizes[best];
}

} // namespace engine
