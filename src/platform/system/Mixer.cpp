#include "platform/system/Mixer.h"

#include "platform/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <vector>

namespace engine
{
namespace
{
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 16;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

struct Free
{
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

template <typename Sound>
using Cache = std::map<std::string, std::shared_future<std::unique_ptr<Sound, Free>>>;

/// A file that fails to load is remembered too, as null.
template <typename Sound>
const auto& cached(Cache<Sound>& cache, const std::string& file, Sound* (*load)(const char*),
                   std::launch how = std::launch::deferred)
{
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew)
        entry->second = std::async(how, [file, load] { return std::unique_ptr<Sound, Free>(load(file.c_str())); });
    return entry->second;
}
/// With every channel busy the effect is dropped, which nobody would hear. The mixer locks the device itself, so
/// any thread may start one.
void play(Mix_Chunk* effect)
{
    if (effect)
        Mix_PlayChannel(ANY_CHANNEL, effect, 0);
}
} // namespace

struct Mixer::Sounds
{
    Cache<Mix_Music> music;
    Cache<Mix_Chunk> effects;
    /// Effects played while their preload was still decoding them, each waiting on a worker to start. They go
    /// before the effects they play.
    std::vector<std::future<void>> startsWhenDecoded;
};

std::unique_ptr<Mixer> Mixer::open()
{
    auto mixer = std::make_unique<Mixer>();
    if (!SDL_WasInit(SDL_INIT_AUDIO) || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0)
    {
        log(std::string("Playing without sound: ") + SDL_GetError());
        return nullptr;
    }
    // The decoder is set up here because its own first-use set-up is not safe between threads.
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(EFFECT_CHANNELS);
    return mixer;
}

Mixer::Mixer() : sounds(std::make_unique<Sounds>())
{
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer()
{
    sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadMusic(const std::string& file)
{
    return cached(sounds->music, file, Mix_LoadMUS).get() != nullptr;
}

bool Mixer::loopMusic(const std::string& file)
{
    return loadMusic(file) && Mix_PlayMusic(sounds->music[file].get().get(), FOREVER) == 0;
}

void Mixer::stopMusic()
{
    Mix_HaltMusic();
}

void Mixer::setMusicVolume(float volume)
{
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool Mixer::preloadEffect(const std::string& file)
{
    cached(sounds->effects, file, Mix_LoadWAV, std::launch::async);
    return true;
}

bool Mixer::playEffect(const std::string& file)
{
    const auto& decoding = cached(sounds->effects, file, Mix_LoadWAV);
    // The first effect of the game would otherwise hold up its first frame while the preloads share the cores.
    if (decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
    {
        std::erase_if(sounds->startsWhenDecoded, [](const std::future<void>& start)
                      { return start.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        sounds->startsWhenDecoded.push_back(std::async(std::launch::async, [decoding] { play(decoding.get().get()); }));
        return true;
    }
    const auto& effect = decoding.get();
    if (!effect)
        return false;
    play(effect.get());
    return true;
}

void Mixer::pause()
{
    Mix_PauseMusic();
    Mix_Pause(ALL_CHANNELS);
}

void Mixer::resume()
{
    Mix_ResumeMusic();
    Mix_Resume(ALL_CHANNELS);
}
} // namespace engine
