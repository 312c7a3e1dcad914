/*
 * Maps names to pictures and takes their files through decoding and upload. `enqueue` puts a file
 * in `queue`, the worker decodes it and passes it to `awaitingUpload`, and `keepUp` uploads it
 * from there on the main thread. A picture that is drawn sooner is decoded on the spot by
 * `textureFor`. `queueMutex` guards both queues and the worker's reading of `detail`.
 */
#include "platform/render/Images.h"

#include "platform/render/SpriteSheet.h"
#include "platform/system/Files.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine
{

Images::Images(bool decodesAhead)
{
    // Done here because the decoders' own first-use set-up is not safe between threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#ifdef __GLIBC__
    // Left to itself the C library would keep the memory of freed bitmaps, about as much again as the textures take.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    // `worker` is the last member, so it is stopped and joined before the queues and files it uses
    // are destroyed.
    if (decodesAhead)
        worker = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
}

void Images::fitDetail(double windowWidth, double fullWidth)
{
    const std::scoped_lock lock(queueMutex);
    // A window of 960 against a full width of 1920 gives a scale of 0.5.
    detail = {windowWidth / fullWidth, windowWidth};
}

void Images::keepUp(SDL_Renderer& renderer, double pictureWidth)
{
    constexpr double MOST_STRETCH = 1.1;
    // Fitted to 960, this triggers above 1056. The default detail is so wide that it doesn't
    // trigger again, and because it differs from the fitted one, `decode` loads the files afresh.
    if (pictureWidth > detail.widest * MOST_STRETCH)
    {
        const std::scoped_lock lock(queueMutex);
        detail = {};
        queue.insert(queue.end(), preloaded.begin(), preloaded.end());
        queueChanged.notify_all();
    }

    constexpr double PIXELS_A_FRAME = 500'000;
    // The budget is checked between files, so a big file may overshoot it but is not split.
    for (double pixels = 0; pixels < PIXELS_A_FRAME;)
    {
        ImageFile* file = takeAwaitingUpload();
        if (!file)
            break;
        file->takeDecoded();
        pixels += file->upload(renderer);
    }
}

const Picture& Images::get(const std::string& name)
{
    // A missing name keeps its entry too, so it is looked up and reported here just once.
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

void Images::release(const std::string& name)
{
    if (ImageFile* file = get(name).file)
    {
        // For a frame of a sheet this frees the whole sheet. Left in `preloaded`, the file could
        // be queued again by `keepUp`.
        file->release();
        std::erase(preloaded, file);
    }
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
    if (!picture.file->isInUse())
    {
        // If the worker is busy with this very file, `decode` waits for it and then answers false,
        // so the picture doesn't count as late.
        if (picture.file->decode(detail))
            decodedLate.push_back(picture.name);
        picture.file->takeDecoded();
    }
    Texture& texture = picture.file->textureFor(picture.region, pixels);
    if (texture.getSize().isEmpty())
        files().reportMissing(picture.name);
    return &texture;
}

void Images::enqueue(ImageFile& file)
{
    if (!worker.joinable())
        return;
    preloaded.push_back(&file);
    const std::scoped_lock lock(queueMutex);
    queue.push_back(&file);
    queueChanged.notify_all();
}

ImageFile* Images::takeAwaitingUpload()
{
    const std::scoped_lock lock(queueMutex);
    if (awaitingUpload.empty())
        return nullptr;
    ImageFile* file = awaitingUpload.front();
    awaitingUpload.pop_front();
    return file;
}

void Images::decodeQueued(const std::stop_token& stop)
{
    std::unique_lock lock(queueMutex);
    // The wait can also succeed after a stop request if files are still queued, hence the second
    // check.
    while (queueChanged.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested())
    {
        ImageFile* file = queue.front();
        const ImageFile::Detail wanted = detail;
        lock.unlock();
        // Runs unlocked so that the main thread can go on queueing. The file stays at the front
        // meanwhile, because `finishPreloading` takes an empty queue to mean that all decoding is
        // done.
        file->decode(wanted);
        lock.lock();
        awaitingUpload.push_back(file);
        queue.pop_front();
        queueChanged.notify_all();
    }
}

} // namespace engine
