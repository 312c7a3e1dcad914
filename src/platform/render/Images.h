#pragma once

/// Every picture the game has asked for, by name: image files under the search path and the frames of
/// loaded sprite sheets. Asking for a picture reads only its size; the pixels come when they are needed.

#include "platform/render/ImageFile.h"

#include <condition_variable>
#include <deque>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine
{

/// An image file or a frame of a sheet. A missing one has no file and draws nothing.
struct Picture
{
    std::string name;
    Size pixels{1, 1};
    ImageFile* file = nullptr;
    std::size_t region = 0;
};

class Images
{
public:
    /// Without `decodesAhead` a preload does nothing, which suits a host that hardly ever draws.
    explicit Images(bool decodesAhead);

    /// Large pictures are drawn for a window `fullWidth` pixels wide; for a narrower one they are kept smaller.
    void fitDetail(double windowWidth, double fullWidth);

    /// Once a frame: hands some of what has been decoded to the renderer, and restores full detail if the picture
    /// has grown wider than it was fitted for.
    void keepUp(SDL_Renderer& renderer, double pictureWidth);

    /// The sheet frame or image file of that name. It stays valid as long as this cache.
    [[nodiscard]] const Picture& get(const std::string& name);

    /// Makes the frames of a .plist sprite sheet known by their names, and preloads them.
    void loadSheet(const std::string& plist);

    /// Has a worker decode the picture, so that its first appearance costs no frame. First asked, first done.
    void preload(const std::string& name);

    /// Frees the pixels of a picture that is unlikely to be shown again.
    void release(const std::string& name);

    /// Blocks until every preload asked for so far is done.
    void finishPreloading();

    /// What to draw a picture with at this size in pixels; null for a missing one.
    [[nodiscard]] Texture* textureFor(const Picture& picture, Size pixels);

    /// The pictures that had to be decoded in the middle of a frame.
    [[nodiscard]] const std::vector<std::string>& getDecodedLate() const { return decodedLate; }

private:
    void enqueue(ImageFile& file);
    [[nodiscard]] ImageFile* takeAwaitingUpload();
    void decodeQueued(const std::stop_token& stop);

    std::deque<ImageFile> imageFiles;
    std::unordered_map<std::string, Picture> pictures;
    std::vector<std::string> decodedLate;
    std::vector<ImageFile*> preloaded;

    std::mutex queueMutex;
    std::condition_variable_any queueChanged;
    std::deque<ImageFile*> queue;
    std::deque<ImageFile*> awaitingUpload;
    /// Only the main thread changes it.
    ImageFile::Detail detail;
    std::jthread worker;
};

} // namespace engine
