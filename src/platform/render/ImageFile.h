#pragma once

/// One PNG or JPEG file and the regions cut from it: the whole image, or the frames of a sheet.
/// It is decoded once, ahead of time on a worker or else when it is first drawn. Each region is kept
/// at full size and halved again and again, so that a shrunken image is drawn from a size close by.

#include "platform/render/Texture.h"

#include <mutex>

namespace engine
{

class ImageFile
{
public:
    ImageFile(std::filesystem::path path, std::vector<PixelRect> regions);

    /// Safe from any thread. True when this very call did the work.
    bool decode();

    /// The smallest copy of a region that is still as large as `pixels`. Call `decode` first.
    [[nodiscard]] Texture& textureFor(std::size_t region, Size pixels);

private:
    std::filesystem::path path;
    std::vector<PixelRect> regions;
    std::once_flag decoded;
    std::vector<std::vector<Texture>> copies;
};

} // namespace engine
