/*
 * Checks and reports sound requests before passing them to the mixer, which is absent in silent
 * mode. Whatever names a sound goes through withSound(), which resolves the path and then calls
 * the given mixer method. Playing, stopping, pausing and resuming tell the observer first, so it
 * hears of them even without a mixer.
 */
#include "platform/system/Audio.h"

#include "platform/system/Files.h"
#include "platform/system/Mixer.h"

namespace engine
{
Audio::Audio(Files& files, bool isSilent) : files(files), mixer(isSilent ? nullptr : Mixer::open()) {}

// Defined here because destroying the unique_ptr needs the complete Mixer type.
Audio::~Audio() = default;

void Audio::preloadMusic(const std::string& path)
{
    withSound(path, &Mixer::loadMusic);
}

void Audio::playMusic(const std::string& path)
{
    notify("playMusic", path);
    // Set before the attempt, so currentMusic() names what was asked for even when silent.
    music = path;
    withSound(path, &Mixer::loopMusic);
}

void Audio::stopMusic()
{
    notify("stopMusic");
    // Halting waits for the device, which the preloads keep busy at launch, when nothing is playing yet.
    if (mixer && !music.empty())
        mixer->stopMusic();
    music.clear();
}

void Audio::setMusicVolume(float volume)
{
    if (mixer)
        mixer->setMusicVolume(volume);
}

void Audio::preloadEffect(const std::string& path)
{
    withSound(path, &Mixer::preloadEffect);
}

void Audio::playEffect(const std::string& path)
{
    notify("playEffect", path);
    withSound(path, &Mixer::playEffect);
}

void Audio::pauseAll()
{
    notify("pauseAll");
    if (mixer)
        mixer->pause();
}

void Audio::resumeAll()
{
    notify("resumeAll");
    if (mixer)
        mixer->resume();
}

void Audio::withSound(const std::string& path, bool (Mixer::*use)(const std::string&))
{
    const auto file = files.resolve(path);
    // In silent mode a missing file is still reported.
    if (file.empty() || (mixer && !std::invoke(use, *mixer, file.string())))
        files.reportMissing(path);
}

void Audio::notify(const std::string& call, const std::string& path) const
{
    if (observer)
        observer(call, path);
}
} // namespace engine
