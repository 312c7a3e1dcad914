#pragma once

/// One PNG or JPEG file and the regions cut from it: the whole image, or the frames of a sheet. It is decoded
/// ahead of time on a worker, or else when it is first drawn.
///
/// A small region is kept at full size and halved again and again, so that however it is shrunk it is drawn from a
/// size close by. A large one, a panel or a backdrop, is always shown at much the same share of the window and takes
/// most of the memory: it is kept once, no larger than the window needs.

#include "platform/render/Texture.h"

#include <mutex>

namespace engine
{

class ImageFile
{
public:
    /// How far large regions are shrunk.
    struct Detail
    {
        double scale = 1;
        double widest = 1e9;

        friend bool operator==(Detail, Detail) = default;
    };

    ImageFile(std::filesystem::path path, std::vector<PixelRect> regions);

    /// Safe from any thread. Does nothing, and answers false, if the file has been decoded in that detail already.
    bool decode(Detail detail);

    /// Puts what was last decoded to use. Like all that follows, it is for the main thread.
    void takeDecoded();
    [[nodiscard]] bool isInUse() const { return !copies.empty(); }

    /// Frees the pixels, as if the file had never been decoded.
    void release();

    /// Hands every copy to the renderer, and answers how many pixels that was.
    double upload(SDL_Renderer& renderer);

    /// The smallest copy of a region that is still as large as `pixels`.
    [[nodiscard]] Texture& textureFor(std::size_t region, Size pixels);

private:
    std::filesystem::path path;
    std::vector<PixelRect> regions;
    std::vector<std::vector<Texture>> copies;

    std::mutex decodeMutex;
    std::vector<std::vector<Texture>> decoded;
    std::optional<Detail> decodedDetail;
};

} // namespace engine
