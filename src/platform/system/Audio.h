#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Files;
class Mixer;

/// One piece of music and any number of effects, on separate channels. Without a sound device everything here
/// still works, silently. Sounds are named by their resource paths.
class Audio
{
public:
    /// Told of each call that changes what is heard: its name, and the sound's path if it has one.
    using Observer = std::function<void(const std::string& call, const std::string& path)>;

    Audio(Files& files, bool isSilent);
    ~Audio();

    void preloadMusic(const std::string& path);
    /// Loops, in place of the music that is playing.
    void playMusic(const std::string& path);
    void stopMusic();
    /// From 0 to 1.
    void setMusicVolume(float volume);
    /// The music last started and not stopped since; empty when there is none.
    const std::string& currentMusic() const { return music; }

    void preloadEffect(const std::string& path);
    void playEffect(const std::string& path);

    /// Holds the music and the effects where they are, until resumeAll().
    void pauseAll();
    void resumeAll();

    void setObserver(Observer newObserver) { observer = std::move(newObserver); }

private:
    /// Reports a sound that does not exist, or that the mixer fails to `use`.
    void withSound(const std::string& path, bool (Mixer::*use)(const std::string&));
    void notify(const std::string& call, const std::string& path = {}) const;

    Files& files;
    std::unique_ptr<Mixer> mixer; ///< Null when silent.
    std::string music;
    Observer observer;
};

Audio& audio();
} // namespace engine
