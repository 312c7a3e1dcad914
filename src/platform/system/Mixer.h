#pragma once

#include <memory>
#include <string>

namespace engine
{
/// The open sound device, with the sounds decoded for it. Sounds are named by their full paths, and an operation
/// on one returns false if it cannot be decoded.
class Mixer
{
public:
    /// Null, after a line in the log, when there is no sound device.
    static std::unique_ptr<Mixer> open();

    Mixer();
    ~Mixer();

    bool loadMusic(const std::string& file);
    bool loopMusic(const std::string& file);
    void stopMusic();
    void setMusicVolume(float volume);

    /// Decodes on a worker, so a failure shows only when the effect is played.
    bool preloadEffect(const std::string& file);
    bool playEffect(const std::string& file);

    void pause();
    void resume();

private:
    struct Sounds;

    std::unique_ptr<Sounds> sounds;
};
} // namespace engine
