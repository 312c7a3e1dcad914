/*
 * Turns the regions of an image into textures in two steps, so that the slow one can run on a
 * worker. `decode` fills `decoded` under the mutex, and `takeDecoded` moves that into `copies`,
 * which `upload` and `textureFor` then use without a lock.
 */
#include "platform/render/ImageFile.h"

#include <utility>

namespace engine
{
namespace
{

constexpr int LARGE_PIXELS = 200'000;
constexpr int SMALLEST_SIDE = 8;

// Largest first, an order `textureFor` relies on. A region of 100 by 40 also gets 50 by 20 and 25
// by 10, and stops there because 10 is below 16.
std::vector<Texture> copiesOf(Bitmap bitmap, ImageFile::Detail detail)
{
    const bool isLarge = bitmap.getWidth() * bitmap.getHeight() >= LARGE_PIXELS;
    if (const double scale = std::min(detail.scale, detail.widest / std::max(1, bitmap.getWidth()));
        isLarge && scale < 1)
        bitmap = bitmap.shrunk(scale);

    std::vector<Texture> copies;
    while (true)
    {
        const bool isLast = isLarge || std::min(bitmap.getWidth(), bitmap.getHeight()) < 2 * SMALLEST_SIDE;
        // Must come before the edges are bled and the bitmap is moved away.
        Bitmap half = isLast ? Bitmap() : bitmap.shrunk(0.5);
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

bool ImageFile::decode(Detail detail)
{
    const std::scoped_lock lock(decodeMutex);
    // Noted before loading, so further calls with the same detail return at once until `release`
    // resets it.
    if (std::exchange(decodedDetail, detail) == detail)
        return false;
    decoded.clear();
    const Bitmap whole = Bitmap::load(path);
    for (const PixelRect& region : regions)
        decoded.push_back(copiesOf(whole.cropped(region), detail));
    return true;
}

void ImageFile::takeDecoded()
{
    const std::scoped_lock lock(decodeMutex);
    if (!decoded.empty())
        copies = std::exchange(decoded, {});
}

void ImageFile::release()
{
    const std::scoped_lock lock(decodeMutex);
    copies.clear();
    decoded.clear();
    decodedDetail.reset();
}

double ImageFile::upload(SDL_Renderer& renderer)
{
    double pixels = 0;
    for (std::vector<Texture>& sizes : copies)
        for (Texture& copy : sizes)
            if (copy.upload(renderer))
                pixels += copy.getSize().width * copy.getSize().height;
    return pixels;
}

Texture& ImageFile::textureFor(std::size_t region, Size pixels)
{
    std::vector<Texture>& sizes = copies[region];
    const auto isLargeEnough = [&](const Texture& copy)
    { return copy.getSize().width >= pixels.width && copy.getSize().height >= pixels.height; };
    // For 45 by 18, copies of 100, 50 and 25 across give the one of 50. A request beyond full size
    // gets full size.
    std::size_t best = 0;
    while (best + 1 < sizes.size() && isLargeEnough(sizes[best + 1]))
        ++best;
    return sizes[best];
}

} // namespace engine
