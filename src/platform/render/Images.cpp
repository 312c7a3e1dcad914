#include "platform/render/Images.h"

#include "platform/render/SpriteSheet.h"
#include "platform/system/Files.h"

#include <SDL_image.h>

namespace engine
{

Images::Images(bool decodesAhead)
{
    // Done here because the decoders' own first-use set-up is not safe between threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (decodesAhead)
        worker = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
}

const Picture& Images::get(const std::string& name)
{
    const auto [entry, isNew] = pictures.try_emplace(name);
    Picture& picture = entry->second;
    if (!isNew)
        return picture;

    picture.name = name;
    const std::filesystem::path path = files().resolve(name);
    if (const std::optional<Size> size = Bitmap::peekSize(path))
    {
        const PixelRect whole{0, 0, static_cast<int>(size->width), static_cast<int>(size->height)};
        picture.pixels = *size;
        picture.file = &imageFiles.emplace_back(path, std::vector{whole});
    }
    else
    {
        files().reportMissing(name);
    }
    return picture;
}

void Images::loadSheet(const std::string& plist)
{
    const SpriteSheet sheet = SpriteSheet::parse(files().readText(plist));
    const std::filesystem::path image = files().resolve(plist).replace_filename(sheet.imageName);
    if (!Bitmap::peekSize(image))
    {
        files().reportMissing(plist);
        return;
    }

    ImageFile& file = imageFiles.emplace_back(image, sheet.regions);
    for (std::size_t i = 0; i < sheet.regions.size(); ++i)
    {
        const Size size{static_cast<double>(sheet.regions[i].width), static_cast<double>(sheet.regions[i].height)};
        pictures[sheet.frameNames[i]] = {sheet.frameNames[i], size, &file, i};
    }
    enqueue(file);
}

void Images::preload(const std::string& name)
{
    if (ImageFile* file = get(name).file)
        enqueue(*file);
}

void Images::finishPreloading()
{
    std::unique_lock lock(queueMutex);
    queueChanged.wait(lock, [this] { return queue.empty(); });
}

Texture* Images::textureFor(const Picture& picture, Size pixels)
{
    if (!picture.file)
        return nullptr;
    if (picture.file->decode())
        decodedLate.push_back(picture.name);
    Texture& texture = picture.file->textureFor(picture.region, pixels);
    if (texture.getSize().isEmpty())
        files().reportMissing(picture.name);
    return &texture;
}

void Images::enqueue(ImageFile& file)
{
    if (!worker.joinable())
        return;
    const std::scoped_lock lock(queueMutex);
    queue.push_back(&file);
    queueChanged.notify_all();
}

void Images::decodeQueued(const std::stop_token& stop)
{
    std::unique_lock lock(queueMutex);
    while (queueChanged.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested())
    {
        ImageFile* file = queue.front();
        lock.unlock();
        file->decode();
        lock.lock();
        queue.pop_front();
        queueChanged.notify_all();
    }
}

} // namespace engine
