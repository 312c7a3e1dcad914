/*
 * Plays effects and music through the engine's audio, finding each file by using an enum value as
 * an index. The player's switches are checked in `playEffect` and `playBGM`, while preloading and
 * stopping ignore them.
 */
#include "shell/Sound.h"

#include "data/Keys.h"
#include "platform/system/Audio.h"

#include <array>

namespace
{
// The order must match `EFFECT_TYPE`: `EFFECT_FAIL` is 3 and picks "sounds/fail.mp3". A new effect
// needs its entry at the same place in both.
constexpr std::array EFFECT_FILES{
    "sounds/logo.mp3",      "sounds/btt_click.mp3",  "sounds/gratification.mp3",   "sounds/fail.mp3",
    "sounds/upgrade.mp3",   "sounds/race_start.mp3", "sounds/race_start_bell.mp3", "sounds/race_lead.mp3",
    "sounds/h_sound_1.mp3", "sounds/coin.mp3"};

struct Music
{
    const char* file;
    float volume;
};

// In the order of `BGM_TYPE`, with a volume for each track.
constexpr std::array MUSIC{Music{"sounds/game_bg.mp3", 0.4F}, Music{"sounds/race_gallery.mp3", 1}};
} // namespace

void Utils::preloadSounds()
{
    for (const Music& music : MUSIC)
        engine::audio().preloadMusic(music.file);
    for (const EFFECT_TYPE effect :
         {EFFECT_BUTTON_CLICK, EFFECT_FAIL, EFFECT_GRATIFICATION, EFFECT_HORSE_SOUND, EFFECT_LOGO, EFFECT_RACE_LEAD,
          EFFECT_RACE_START_BELL, EFFECT_RACE_START, EFFECT_UPGRADE})
        engine::audio().preloadEffect(EFFECT_FILES[effect]);
}

void Utils::playEffect(EFFECT_TYPE effect)
{
    if (KEY_SOUND_EFFECTS_ON.get() && effect < EFFECT_FILES.size())
        engine::audio().playEffect(EFFECT_FILES[effect]);
}

void Utils::playBGM(BGM_TYPE music)
{
    // Leaves before `stopBGM`, so with the switch off this call doesn't silence music that is
    // already playing.
    if (!KEY_MUSIC_ON.get())
        return;
    stopBGM();
    engine::audio().playMusic(MUSIC[music].file);
    engine::audio().setMusicVolume(MUSIC[music].volume);
}

void Utils::stopBGM()
{
    engine::audio().stopMusic();
}

void Utils::endRaceBGM()
{
    if (engine::audio().currentMusic() == MUSIC[BGM_RACE].file)
        playBGM(BGM_GAME);
}
