#pragma once

/// The index of a sprite sheet: which region of which image each named frame is.
/// It is read from a property list whose frames are upright and untrimmed.

#include "platform/render/Bitmap.h"

#include <string>

namespace engine
{

struct SpriteSheet
{
    /// Frames that can't be read are left out.
    [[nodiscard]] static SpriteSheet parse(const std::string& plist);

    std::string imageName;
    std::vector<std::string> frameNames;
    std::vector<PixelRect> regions;
};

} // namespace engine
