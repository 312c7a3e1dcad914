/*
 * Plays sounds through the audio system and asks SDL_mixer directly what is really playing. A test
 * first relaunches the system with a chosen SDL driver, since sound is otherwise off. Music and
 * effects are checked apart because the mixer keeps the music outside its channels.
 */
#include "platform/system/Audio.h"

#include "platform/system/Files.h"
#include "tests/support/SystemTest.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace engine;

namespace
{
constexpr int ALL_CHANNELS = -1;
constexpr auto MUSIC = "sounds/game_bg.mp3";
constexpr auto LONG_EFFECT = "sounds/race_start.mp3";

class Sound : public SystemTest
{
protected:
    // Both settings must be in place before the relaunch, which opens the device anew.
    void relaunchWithDevice(const char* sdlDriver)
    {
        setenv("SDL_AUDIODRIVER", sdlDriver, 1);
        options.isSilent = false;
        relaunch();
    }
};
} // namespace

TEST_F(Sound, MusicAndEffectsPlaySideBySideAndPauseTogether)
{
    relaunchWithDevice("dummy");
    audio().playMusic(MUSIC);
    audio().playEffect(LONG_EFFECT);
    audio().pauseAll();
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic());
    // For all channels together the mixer returns a count, so 1 means that the single effect is
    // paused.
    EXPECT_EQ(Mix_Paused(ALL_CHANNELS), 1);

    audio().stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    // A paused channel still counts as playing, so this shows that stopping the music left the
    // effect alone.
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);

    audio().playMusic(MUSIC);
    audio().resumeAll();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(ALL_CHANNELS), 0);
}

TEST_F(Sound, AnEffectPlayedWhileItIsStillDecodingStartsOnceItIsReady)
{
    relaunchWithDevice("dummy");
    audio().preloadEffect(LONG_EFFECT);
    audio().playEffect(LONG_EFFECT);
    // Waits up to 1000 * 5 ms for the decoding to finish. The request must be neither lost nor
    // played twice.
    for (int tries = 0; tries < 1000 && Mix_Playing(ALL_CHANNELS) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
}

TEST_F(Sound, AMissingOrUndecodableSoundIsReportedOnceByName)
{
    relaunchWithDevice("dummy");
    testing::internal::CaptureStderr();
    for (int time = 0; time < 2; ++time)
    {
        audio().playMusic("sounds/absent.mp3");
        // This file exists but holds no sound, and it is reported just like an absent one.
        audio().playEffect("strings/en.json");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Missing resource: sounds/absent.mp3\nMissing resource: strings/en.json\n");
}

TEST_F(Sound, WithoutADeviceTheGameGoesOnSilently)
{
    relaunchWithDevice("no such device");
    audio().playMusic(MUSIC);
    audio().playEffect(LONG_EFFECT);
    audio().pauseAll();
    // The music is remembered although nothing can play it, and the lack of a device is not
    // reported as a missing file.
    EXPECT_EQ(audio().currentMusic(), MUSIC);
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}
